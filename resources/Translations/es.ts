<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>global</name>
    <message>
        <source>Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Orvel Virtual Camera</source>
        <translation>Orvel Virtual Camera</translation>
    </message>
    <message>
        <source>Privacy Filter</source>
        <translation>Filtro de privacidad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Abrir Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>Abrir acceso rápido</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Detección de presencia</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Superposición de mirada</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>Selección de ventana</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>Puntero multipantalla</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>Salto del ratón</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Atenuar</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>Tu cámara web se usará para el seguimiento ocular en tiempo real. El procesamiento se realiza en local para proteger tu privacidad.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>¿Quieres guardar los cambios antes de cerrar la ventana de configuración?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>¿Quieres aplicar o revertir los cambios antes de salir de esta pestaña?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez sigue ejecutándose en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>¿Seguro que quieres eliminar &quot;{}&quot;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>El nombre de un perfil no puede contener los siguientes caracteres: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>El nombre de un perfil debe tener entre {} y {} caracteres</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>Ya existe un perfil con este nombre</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>La descripción es demasiado larga. Elimina parte del texto o algunos saltos de línea.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>Tu nuevo perfil copiará la configuración del perfil &apos;{}&apos;.</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>Acerca de la edición.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Configura las opciones del sistema de Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>Cambia la cámara de entrada que quieres usar, la pantalla principal para las funciones de Orvel Eye Zevarez o la ubicación de la cámara para lograr un seguimiento óptimo.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configuración rápida</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Inicia la guía paso a paso que te ayudará a configurar Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>Calibración y filtrado</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>Filtrado de la mirada</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>Suavizado del rastreo de cabeza</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>Configuración del rastreador</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>Guía de configuración del rastreador</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>Guía de configuración del rastreador.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>Conexión actual del rastreador con el juego</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>Rastreador de la conexión actual con el juego</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>Conexión actual con el juego activada</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>Conexión actual con el juego desactivada</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>Ajustes de la cámara inmersiva</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>Ajustes de conexión con juegos</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>Abre los ajustes de la cámara inmersiva, donde eliges el perfil que mueve la cámara del juego.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>Abre los ajustes de conexión con juegos, donde eliges cómo llegan los datos de seguimiento a tus juegos.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>Conexión actual del rastreador con el juego.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Cámara inmersiva</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

Haz clic para ver y seleccionar perfiles.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>Duplicar perfil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>🔍</source>
        <translation>🔍</translation>
    </message>
    <message>
        <source>📤</source>
        <translation>📤</translation>
    </message>
    <message>
        <source>🔗</source>
        <translation>🔗</translation>
    </message>
    <message>
        <source>🔒</source>
        <translation>🔒</translation>
    </message>
    <message>
        <source>📤Publish</source>
        <translation>📤Publicar</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤Republicar</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍Explorar</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>Descripción emergente de Descubrir perfiles (Steam).</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>Descripción emergente de Descubrir perfiles (demo de Steam).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Descarga del Workshop</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Descripción emergente del botón de descarga del Workshop (demo de Steam).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>Sección básica</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>Sección básica.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>Botón Mostrar configuración avanzada</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>Botón para mostrar la configuración avanzada.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Guía de configuración de Opentrack</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Usa la aplicación Opentrack como intermediaria entre Orvel Eye Zevarez y tu juego. Se recomienda cuando necesitas un método de conexión con juegos que no sea una integración nativa de Orvel Eye Zevarez ni el protocolo {freetrack_protocol}. El inconveniente es que tienes que tener abierta la aplicación Opentrack mientras juegas.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>Estabilidad del seguimiento de cabeza</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>Controla si la cámara permanece quieta ante pequeños movimientos de la cabeza.

Consejo: Para reducir las vibraciones rápidas de la cámara causadas por el ruido de la cámara web o la poca iluminación, o para ralentizar la respuesta de la cámara, prueba a aumentar el ajuste `Suavizado del seguimiento de cabeza`. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>Estabilidad del seguimiento ocular</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>Determina si la cámara se mantiene quieta ante pequeños movimientos de los ojos, como al leer cerca del centro de la pantalla.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>Seguimiento de cabeza</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>Seguimiento ocular</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>Sensibilidad del seguimiento de cabeza</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>Cuánto gira y se desplaza la cámara con el mismo movimiento de la cabeza: los valores altos amplifican más sus movimientos.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>Sensibilidad del seguimiento ocular</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>Cuánto gira la cámara con el mismo movimiento de los ojos: los valores altos la giran más al mirar hacia los bordes de la pantalla.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>Respuesta del seguimiento ocular</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Con qué rapidez sigue la cámara los movimientos de los ojos: los valores altos la hacen reaccionar más rápido y los bajos la mueven con más calma.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>Respuesta del seguimiento de cabeza</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Con qué rapidez sigue la cámara los movimientos de la cabeza: los valores altos la hacen reaccionar más rápido y los bajos la mueven con más calma.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>Acerca de la sección.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>Ajuste con precisión cómo sigue la cámara a su cabeza: zonas muertas, rotación y movimiento máximos, suavidad de respuesta y dirección de cada eje.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>Ajuste con precisión cómo gira la cámara al mirar por la pantalla: zonas muertas, rotación máxima, suavidad de respuesta y dirección de cada eje.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>Si está activado, la cámara se desplaza en la dirección hacia la que mira su cabeza, de modo que al inclinarse hacia delante se mueve hacia donde mira. Si está desactivado, se desplaza sobre ejes fijos.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>Guiñada de cabeza</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>Guiñada de cabeza.</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>Cabeceo de cabeza</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>Cabeceo de cabeza.</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>Alabeo de cabeza</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>Alabeo de cabeza.</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>Cabeza X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>Cabeza X.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>Cabeza Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>Cabeza Y.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>Cabeza Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>Cabeza Z.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>Guiñada ocular</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>Guiñada ocular.</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>Cabeceo ocular</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>Cabeceo ocular.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>Salida máxima</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>Zona muerta de rotación de cabeza</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>Zona muerta de posición de cabeza</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>DoF Enabled</source>
        <translation>DoF activado</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>Invertir DoF</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Productividad y privacidad</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Configura cómo quieres usar las funciones de Orvel Eye Zevarez para mejorar tu productividad, como el salto del ratón entre varias pantallas o el desplazamiento con el panel táctil, y para proteger tu privacidad, como desenfocar la pantalla o bloquearla cuando te alejas del dispositivo.</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>Rotación máx. de la cámara</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>Rotación máx. de la cabeza</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>Define la rotación de la cabeza necesaria para alcanzar la rotación máxima de la cámara</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>Lo máximo que girará la cámara del juego. Se alcanza al llegar a la rotación máxima de la cabeza.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>Restablecer valores del grupo</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>Restablece los valores predeterminados de este grupo.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- Juegos:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- Géneros:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>Perfil de solo lectura. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Descargado del Steam Workshop (suscrito).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>Has publicado este perfil en la comunidad de Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Actualizar el perfil #{} del Steam Workshop</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>Botón Republicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Etiqueta de Steam Workshop para perfiles subidos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Visibilidad:&lt;/b&gt; Al publicar, aceptas que este perfil sea público en Steam y esté disponible para los usuarios de Orvel Eye Zevarez &lt;b&gt;fuera de Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Sincronización:&lt;/b&gt; Para evitar discrepancias en el título, la descripción o las etiquetas, edita tu perfil solo desde la aplicación y vuelve a publicarlo &lt;b&gt;aquí&lt;/b&gt;, no en el sitio web del Steam Workshop.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacidad:&lt;/b&gt; Asegúrate de incluir solo información que no te importe que sea &lt;b&gt;visible públicamente&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Acuerdo</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>Se necesita al menos una etiqueta de juego para publicar el perfil.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>Se necesita al menos una etiqueta de género para publicar el perfil.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>Solo se admiten imágenes JPG, PNG y GIF de menos de 1 MB.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Preparando la subida...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Creando el elemento del Workshop...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Subiendo al Steam Workshop...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>El perfil se ha subido correctamente al Steam Workshop.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>El perfil se ha subido correctamente al Steam Workshop (id: {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>No se pudo crear el elemento del Workshop. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>No se pudo subir o actualizar el elemento del Workshop. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>No se pudo preparar la carpeta de subida. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Tu configuración para Opentrack</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>Tu configuración de la beta abierta</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>Este perfil se ha convertido automáticamente a partir de tu configuración de Orvel Eye Zevarez de la versión 2.4.5 o anterior</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>Este perfil se ha convertido automáticamente a partir de tu configuración de la versión beta abierta 2.5.2 de Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Perfil predeterminado para Opentrack</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>Este perfil contiene la configuración recomendada para cuando te conectas a un juego a través de la aplicación Opentrack.

Envía a Opentrack los datos de seguimiento de cabeza y ocular mínimamente modificados y con poco filtrado, para que puedas filtrarlos y configurar las asignaciones en Opentrack.

El protocolo Freetrack 2.0 está desactivado, ya que lo usará Opentrack.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Perfil predeterminado</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Mi perfil</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Mi perfil para Opentrack</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>Este perfil se ha duplicado automáticamente de &quot;{}&quot;, que no se puede editar. Puedes editar esta copia libremente.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Copia</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>El perfil predeterminado incluye una configuración base lista para cabina, con control directo de la cámara del juego, para que puedas empezar.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Configuración de rendimiento</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>Configuración de rendimiento.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>Configuración de atajos</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Configura los atajos de teclado para diversas acciones de Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Información legal de Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (compilación {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>Los créditos de terceros no están disponibles.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>Software suizo</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>Botón de inicio rápido de la configuración</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>No se te detecta
Asegúrate de que tu cara sea visible</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>Asignar atajo</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>Intensidad de desenfoque (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>Transición de desenfoque (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>Intensidad de atenuación (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>Transición de atenuación (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Ancho (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>Alto (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>Diámetro (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>Tiempo de bloqueo (segundos)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>Color (hex) y opacidad (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>Radio (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>Retardo (milisegundos)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Ejecutar al iniciar</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>Esta AppImage recibe actualizaciones {}.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>El canal de actualizaciones de esta AppImage no está disponible.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versión {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>No se han cargado los metadatos de actualización.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Buscar actualizaciones de Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>Actualizando los metadatos de actualización...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Iniciando la actualización...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>Metadatos de actualización cargados.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>Error al buscar actualizaciones: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>Actualización disponible: {} (compilación {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>Actualizado: {} (compilación {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez está actualizado.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>La nueva versión {} está disponible.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>Descargando... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} está listo para instalarse.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} está listo para reiniciarse.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>La actualización estará lista en el próximo inicio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>No se ha podido comprobar ahora. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>No se ha podido preparar la actualización. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>Error al descargar la actualización. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>El actualizador de software no está disponible.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>Plataforma no compatible con el actualizador: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Los metadatos de actualización de Windows no tienen URL de appcast.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>Los metadatos de actualización de macOS no tienen URL de appcast.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>Orvel debe ejecutarse desde un paquete de aplicación de macOS instalado para poder actualizarse.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>El asistente WinUpdrift no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>El asistente Updrift no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>Falta la clave pública de WinUpdrift en esta compilación.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Los metadatos de actualización de Windows están incompletos.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>El almacenamiento persistente de actualizaciones no está disponible.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>La actualización preparada ya no está disponible.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>Se ha iniciado la búsqueda de actualizaciones de WinUpdrift.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Se ha iniciado la búsqueda de actualizaciones de Updrift.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>Para actualizar la AppImage de Linux, Orvel debe ejecutarse desde una AppImage.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>No se ha encontrado la herramienta AppImageUpdate en el PATH.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>Se ha iniciado AppImageUpdate.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>Se ha iniciado el instalador de la actualización. Cerrando Orvel...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>No se ha instalado la actualización.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>El proceso de actualización ha finalizado.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>Actualización instalada. Reiniciando Orvel...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>Acerca del canal.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>Actualizar metadatos</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>Preparar actualización</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>La versión {} se ha instalado correctamente.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - Actualización disponible</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - Actualización lista</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>La versión {} se instalará cuando cierres Orvel.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>La versión {} se instalará cuando salgas de Orvel.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel se ha actualizado a la versión {}. Reinícialo para usarla.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>Activa las notificaciones para recibir avisos de actualizaciones.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>Acerca de los métodos.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel convierte los movimientos de tu cabeza y tus ojos en controles de cámara. El método de conexión con juegos es la vía que usan esos controles para llegar al juego.&lt;/p&gt;&lt;p&gt;Cada juego recibe los controles de cámara de una forma distinta. Elige el método que corresponda a lo que espera el juego o a la herramienta que quieras situar entre Orvel y el juego.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usa este método con muchos juegos compatibles con TrackIR* / Opentrack.&lt;/p&gt;&lt;p&gt;Orvel combina el seguimiento de cabeza y el ocular en una única señal de cámara para el juego y la presenta a través de la interfaz de emulación de dispositivo configurada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se recomienda ejecutar Orvel de forma nativa en tu sistema operativo, pero esta interfaz requiere que el juego se ejecute en un entorno de compatibilidad como Wine, Steam Proton, Lutris o CrossOver y que el controlador esté instalado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usa esta vía con juegos que leen directamente el protocolo de pose UDP de OpenTrack.&lt;/p&gt;&lt;p&gt;Orvel envía la pose filtrada de la cámara inmersiva al puerto UDP configurado. Entre los juegos compatibles está X4: Foundations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usa esta vía cuando la aplicación externa OpenTrack gestione la conexión con el juego.&lt;/p&gt;&lt;p&gt;Orvel envía los datos de seguimiento a OpenTrack; después, OpenTrack aplica su propia configuración y reenvía el resultado al juego.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>Puerto UDP</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>Usa el mismo puerto en la configuración de entrada UDP de OpenTrack del juego. El puerto UDP predeterminado de OpenTrack es 4242.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>Cada entorno de compatibilidad necesita tener un controlador instalado. Orvel intentará detectar y configurar los entornos automáticamente, pero la configuración puede tardar entre 30 y 60 segundos por instalación. También puedes añadir entornos personalizados o elegir la opción de controlador:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>Registro de interfaz necesario</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>Entornos de compatibilidad</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>No se han encontrado entornos de compatibilidad</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>Buscando entornos de compatibilidad...

Puede tardar entre 30 y 60 segundos por cada entorno nuevo encontrado.</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton: {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>¿Quitar este entorno de compatibilidad personalizado?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>Añadir ejecutor al entorno</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>Edita este perfil para definir un ejecutor de Wine válido.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>Este entorno de compatibilidad ya está en la lista.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Selecciona una carpeta de prefijo de Wine.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>La ubicación seleccionada no es una carpeta.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>La ubicación seleccionada no parece un prefijo de Wine: falta drive_c.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>La ubicación seleccionada no parece un prefijo de Wine: falta user.reg.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Selecciona un ejecutable de ejecutor de Wine.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>El ejecutor seleccionado no es un archivo.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>El ejecutor seleccionado no es ejecutable.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel no puede usar este ejecutor: su ruta no está en UTF-8. Cambia el nombre de la carpeta o elige otro ejecutor: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>Esta interfaz no está instalada en tu sistema y los juegos compatibles no podrán recibir los controles de la cámara inmersiva.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>Cierra el juego y cualquier aplicación que use este entorno de compatibilidad y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>Edita este entorno, elige un ejecutor válido y vuelve a hacer clic en Instalar.</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel no ha podido configurar este entorno. Cierra el juego si se está ejecutando y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel no puede configurar este entorno: el nombre de su carpeta no está en UTF-8. Cambia el nombre de la carpeta y pulsa Actualizar: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel aún no ha descargado los archivos de compatibilidad de OpenTrack. Comprueba la conexión a Internet y pulsa Actualizar dentro de un minuto, o elige el controlador Optimizado.</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>No se pudo configurar el controlador</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel no ha podido configurar este entorno de compatibilidad. Cierra el juego y cualquier aplicación que aún pueda estar usando este entorno de compatibilidad, prefijo de Wine, botella de CrossOver o wineserver. Después, vuelve a hacer clic en Instalar. Si sigue fallando, edita el entorno y comprueba que el ejecutor sea válido.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Aplicación Opentrack</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elige qué interfaz se instala en este sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Compatibilidad&lt;/b&gt;&lt;br&gt;Usa la interfaz consolidada OpenTrack/FreeTrack 2.0. Algunos juegos, como Elite Dangerous, solo admiten este método, pero puede causar problemas, como bloquear los controles del ratón en juegos como Euro Truck Simulator 2 cuando el seguimiento no está activo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimizado&lt;/b&gt;&lt;br&gt;Usa la interfaz optimizada para Orvel Eye Zevarez, que logra una representación aún más fluida y una latencia menor en entornos de compatibilidad como Wine, Proton, Lutris o CrossOver. Sin embargo, algunos juegos, como Elite Dangerous, no la admiten.&lt;/p&gt;&lt;p&gt;&lt;b&gt;No instalado&lt;/b&gt;&lt;br&gt;Elimina la instalación del controlador.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>Advertencia: La instalación del controlador tarda entre 30 y 60 segundos por entorno y puede fallar en un entorno activo. Esto significa que el juego o su lanzador no pueden estar en ejecución.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>Iniciar rastreador al abrir la app</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólida</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>Ojos seguidos</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>Elige si quieres seguir el ojo izquierdo, el derecho o ambos para determinar adónde miras en la pantalla. Selecciona &apos;Ambos&apos; para obtener el seguimiento más robusto siempre que sea posible. Elige &apos;Izquierdo&apos; o &apos;Derecho&apos; si tienes un ojo dominante muy marcado.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>Vista previa del vídeo</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>Guardar &amp;&amp; conectar</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>Conecta tu dispositivo iOS al PC con el método seleccionado.
Abre la aplicación y activa &apos;Streaming&apos;.</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Tu cámara debe estar situada en el centro del monitor (arriba o abajo) para que Orvel Eye Zevarez funcione mejor.</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>Inclinación de la cámara (grados)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(No disponible) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>Pantalla no válida</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>Las funciones de Orvel Eye Zevarez no admiten esta pantalla con la ubicación actual de la cámara.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>La compatibilidad de esta pantalla es limitada porque está lejos de la cámara web o porque mide más de 30&apos;&apos;, lo que puede provocar un seguimiento poco fiable.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>Plan de energía</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>Configuración del dispositivo gráfico</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>Selección del dispositivo gráfico</translation>
    </message>
    <message>
        <source>APU</source>
        <translation>APU</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>dGPU</source>
        <translation>dGPU</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>General Hotkeys</source>
        <translation>Atajos generales</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>PULSA UNA TECLA O COMBINACIÓN</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>Este atajo estaba asignado antes a &quot;{}&quot; </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>Este atajo entra en conflicto con un atajo de otra aplicación.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>HAZ CLIC PARA ASIGNAR UN ATAJO</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(Sin atajo asignado)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>Añadir atajo</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>Asigna un atajo adicional a esta acción.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Usar predeterminado</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>Asigna el atajo predeterminado a esta acción.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Desasignar</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>Quita el atajo asignado a esta acción.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>MANDO</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>STICK ARCADE</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>JOYSTICK DE VUELO</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>VOLANTE</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>RATÓN</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>CONTROLADOR</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>Esta asignación es específica del dispositivo con vendorID: VID_{:04X} y productID: PID_{:04X}</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>Abrir configuración del sistema (cuadro de información de atajos)</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Advertencia: Debido a la configuración actual de tu sistema, los atajos de teclado no se detectarán fuera de Orvel Eye Zevarez cuando no esté en primer plano. Para saber cómo solucionarlo, visita &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Para detectar mejor los atajos de teclado en juegos que capturan la entrada en exclusiva, plantéate activar el modo de máxima compatibilidad: visita &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>El acceso a la entrada del teclado no está disponible. Para activarlo, ve a &quot;Configuración &gt; Privacidad y seguridad &gt; Monitorización de entrada&quot; y activa el permiso para Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>El acceso a la entrada del mando no está disponible. Para saber cómo solucionarlo, visita &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>Los atajos ya funcionan en todo el sistema.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>Los atajos solo funcionan cuando Orvel tiene el foco. Si instalas el acceso al teclado, funcionarán en todas partes, también en juegos y otras aplicaciones.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>Los atajos funcionan en tus aplicaciones y en la mayoría de los juegos. Algunos juegos de Wayland a pantalla completa pueden bloquearlos. Instalar el acceso al teclado ofrece la experiencia más fiable dentro del juego.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>Los atajos ya funcionan en todas partes en este sistema, también en juegos a pantalla completa. Instalar el acceso al teclado es opcional: traslada la detección del teclado de Orvel a un servicio en segundo plano dedicado, la misma configuración que se usa en Wayland y en el modo Juego de SteamOS.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>El modo Juego de SteamOS tiene una compatibilidad limitada con los atajos de aplicaciones de escritorio. Instalar el acceso al teclado permite a Orvel detectar los atajos de forma fiable en el modo Juego.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>Los atajos no funcionarán en juegos ni en otras aplicaciones. Si concedes acceso de Accesibilidad en Ajustes del Sistema, los atajos funcionarán en todo el sistema.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel no puede leer los botones de tu mando. Instalar el acceso al mando activa los botones que hayas asignado como atajos.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>Si asignas un botón del mando como atajo, necesitarás acceso al mando. Instalarlo ahora es opcional.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>Si ya has cerrado sesión y la has vuelto a iniciar, pero Orvel Eye Zevarez sigue sugiriendo instalar el acceso al teclado, reinicia el ordenador y vuelve a abrir Orvel.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>Los atajos solo funcionan cuando Orvel tiene el foco, y Orvel no puede leer los botones de tu mando. Instalar el acceso al teclado y al mando hace que ambos funcionen en todas partes.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>Los atajos funcionan en tus aplicaciones y en la mayoría de los juegos, pero Orvel no puede leer los botones de tu mando. Algunos juegos de Wayland a pantalla completa también pueden bloquear los atajos de teclado. Instalar el acceso al teclado y al mando ofrece la experiencia más fiable.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>Haz clic en el banner para saber más sobre Corvane y la aplicación Orvel para jugar y hacer streaming.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Más de Corvane</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>Acerca de Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>Sin conexión con YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>Cargando vídeo de YouTube</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Ayúdanos a mejorar Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>En una escala del 0 al 10, ¿qué probabilidad hay de que recomiendes Orvel Eye Zevarez a otros jugadores y streamers?</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>Aviso de privacidad</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez procesa la imagen de tu cámara en local para proteger tu privacidad. Para más información, consulta nuestra política de privacidad.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>Configuración necesaria</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Termina de configurar una cámara y calibra para empezar a usar Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>Calibración necesaria</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Completa la calibración para empezar a usar Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez está desactivado</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>La configuración de tu sistema ha cambiado. Gestiona la configuración del rastreador para volver a configurarlo</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>Otra aplicación está usando la cámara web. Selecciona &quot;Orvel Virtual Camera&quot; como dispositivo de entrada en esa aplicación o gestiona la configuración de la cámara para volver a configurar Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>La cámara web seleccionada no es compatible. Si otra aplicación la está usando, ve a esa aplicación y configura un formato de cámara compatible o selecciona &quot;Orvel Virtual Camera&quot; como dispositivo de entrada.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>La cámara web seleccionada no es compatible en este momento. Si otra aplicación la está usando, ve a esa aplicación y configura un formato de cámara compatible o selecciona &quot;Orvel Virtual Camera&quot; como dispositivo de entrada.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Otra aplicación está usando la cámara web. Selecciona &quot;Orvel Virtual Camera&quot; como dispositivo de entrada en esa aplicación si quieres que ambas aplicaciones usen esta cámara.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>La cámara web seleccionada no es compatible. Si otra aplicación la está usando, ve a esa aplicación y configura un formato de cámara compatible o selecciona &quot;Orvel Virtual Camera&quot; como dispositivo de entrada en ella si quieres que ambas aplicaciones usen esta cámara.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>El dispositivo no está disponible en este momento.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>No se ha podido iniciar el servidor de la API. Probablemente otra aplicación esté usando el mismo canal de comunicación y haya que cerrarla primero.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestionar</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>Inclinación de la cámara</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Iniciar juego</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>Coloca la cámara en el centro de la parte superior o inferior de la pantalla que quieres calibrar (por ejemplo, tu pantalla principal de juego).&lt;br&gt;
Haz clic en el icono de cámara correspondiente para confirmarlo. Si la cámara no está perfectamente centrada, lo compensamos.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>Selecciona la inclinación de tu cámara. Si es una cámara web integrada, selecciona &lt;b&gt;Sin inclinación&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>Activa el rastreador para activar la cámara inmersiva.  Ya puedes iniciar tu juego. &lt;br&gt;
Reinicia el juego si ya estaba abierto antes de instalar {}. Haz clic aquí para ver todos los &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;juegos compatibles&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>Visita este sitio web para encontrar juegos compatibles e instrucciones específicas para cada juego.
Activa o desactiva el seguimiento cuando quieras.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ ¡Zevarez está listo!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>Para usar la cámara inmersiva, inicia o reinicia tu juego y controla la cámara del juego con los movimientos de tus ojos y tu cabeza.&lt;br&gt;
Algunas excepciones (p. ej., Star Citizen, F1, Farming Simulator) requieren cambiar rápidamente un ajuste dentro del juego.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>Explorar la configuración</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>No se puede calibrar.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez ya está configurado</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>Cuadro de diálogo de finalización.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>Usa un atajo para activar o desactivar el filtro de privacidad cuando lo necesites.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>Recalibración rápida.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>Accede rápidamente a las funciones de Orvel Eye Zevarez desde el menú de la bandeja.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 grados</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 grados</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 grados</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>Paso 0 de la configuración de inmersión</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>Configurar la inmersión</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>Controla de forma natural la cámara del juego con los movimientos de tu cabeza y tus ojos. &lt;br&gt; Instala el &quot;{}&quot; necesario y
activa el control directo en más de 200 juegos compatibles (no se necesita la aplicación Opentrack).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>Instalar &amp;&amp; configurar</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>Omitir este paso</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>Error - Comprueba la conexión</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Instalación correcta</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>La superposición de seguimiento ocular muestra adónde miras. Úsala en grabaciones o para obtener información en tiempo real.
No te preocupes si no es perfecta: igualmente disfrutarás de una gran experiencia de juego.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>Para recentrar, mantén pulsado el atajo mientras el seguimiento está activo. Aparecerá un punto central. Mira el punto y suelta el atajo.&lt;br&gt;
¡Así es como se recentra la cámara inmersiva durante la partida!</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Calibrar Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. Fija la mirada en el centro del punto.
2. Mueve la cabeza si es necesario, pero deja que tus ojos hagan la mayor parte del trabajo.
3. Haz clic con el ratón en el centro del punto.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>No se te detecta.
Asegúrate de que tu cara sea visible y esté bien iluminada.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>Reflejar vídeo</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>Para cámaras web que envían una imagen reflejada, esta opción te permite revertir el reflejo a la orientación original.

Esto es importante porque Orvel Eye Zevarez necesita una imagen sin reflejar para que el seguimiento de cabeza y ocular funcione correctamente.

Si no sabes si tu cámara web necesita revertir el reflejo, prueba a hacer una calibración. Si la imagen de la cámara estaba reflejada, Orvel Eye Zevarez ajustará esta opción automáticamente al valor correcto.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>Motivo desconocido. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>La calibración ha fallado porque no se te estaba detectando.
Asegúrate de que tu cara sea visible y esté bien iluminada.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>Inicia la calibración: mira los puntos que aparecen en la pantalla para que el seguidor aprenda hacia dónde miras.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>Atajo de recalibración rápida</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>El atajo que vuelve a centrar el seguimiento: mira al centro de la pantalla y púlsalo.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>La opacidad de la superposición que aparece en la pantalla mientras se vuelve a centrar el seguimiento.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>Cuánto se suaviza el punto de la mirada: más filtrado lo estabiliza, menos filtrado hace que siga tus ojos más rápido.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>Cuánto se suavizan los movimientos de la cabeza: más suavizado estabiliza la postura, menos hace que reaccione más rápido.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>Modo del filtro de privacidad</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>Área visible del filtro de privacidad</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Configura cuánto tiempo pasa hasta que la pantalla se bloquea automáticamente cuando Orvel Eye Zevarez no detecta tu cara.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>Widget de superposición de la mirada</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>Widget de superposición de la mirada.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>Ocultar la superposición al
grabar/transmitir</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>Actívalo para ocultar la superposición en tu pantalla. La superposición está disponible como una entrada adicional llamada &apos;Eye Tracking Overlay&apos; en programas de streaming o grabación como OBS.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>La opción Ocultar la superposición al grabar/transmitir está ACTIVADA en tu configuración. La superposición está disponible como la entrada &apos;Eye Tracking Overlay&apos; en programas como OBS.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>Usa el atajo para que el puntero del ratón salte a la zona que estás mirando. Haz clic para asignar un nuevo atajo en el panel de atajos.

Consejo: Asigna el atajo a un botón adicional de tu ratón externo para acceder aún más rápido.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>Saltar al tocar</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>Coloca el dedo en el panel táctil y empieza a moverlo, o usa un atajo. El puntero del ratón saltará a la zona que estás mirando.

Nota: Esta función solo está disponible en la pantalla de la cámara (es decir, la pantalla de calibración), según la configuración de la cámara.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>Es necesario instalar el protocolo &quot;FreeTrack 2.0&quot; en tu sistema para que los juegos compatibles lo detecten.

Desinstálalo solo si quieres desactivarlo por completo en todo el sistema. Por ejemplo, para que juegos como ETS2 vuelvan por completo al control con el ratón, o si quieres usar otra aplicación que dependa del mismo protocolo, como Opentrack.

Reinicia el juego para que se apliquen los cambios de la instalación.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>Activar la salida FreeTrack 2.0 permite que Orvel Eye Zevarez controle directamente la cámara en más de 200 juegos compatibles.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>Este protocolo no está instalado en tu sistema, por lo que los juegos compatibles no funcionarán con Orvel Eye Zevarez. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>Vuelve a instalarlo para reactivarlo.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>Una aplicación externa está sobrescribiendo la instalación de este protocolo. Los juegos compatibles no funcionarán directamente con Orvel Eye Zevarez hasta que lo vuelvas a instalar.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0 no está instalado</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>Guía de inicio</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>Inicia la aplicación automáticamente al iniciar sesión en tu ordenador.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>Activa el seguidor en cuanto se inicia la aplicación.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Selección de vídeo</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>Exclusivo
Selecciona &apos;Exclusivo&apos; para que Orvel Eye Zevarez controle los ajustes de la cámara y optimice el rendimiento del seguimiento con la frecuencia de imagen y la resolución que elijas. Algunas aplicaciones no podrán usar la cámara directamente, aunque pueden acceder a la imagen eligiendo &apos;Orvel Virtual Camera&apos; como dispositivo de entrada.

Compartido
Elige &apos;Compartido&apos; para que otras aplicaciones controlen la cámara. En la mayoría de los casos, Orvel seguirá recibiendo la imagen. El rendimiento del seguimiento variará según cómo esas aplicaciones configuren la resolución y la frecuencia de imagen. Este ajuste minimiza el riesgo de conflictos con otras aplicaciones. Si la imagen de la cámara no está disponible, cierra las demás aplicaciones que usen la cámara y cambia a &apos;Exclusivo&apos;.
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>La resolución y la velocidad de fotogramas de la cámara. Los valores altos siguen con más precisión, pero requieren más potencia.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>Dispositivo gráfico</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>El dispositivo gráfico que ejecuta el seguimiento.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>Usa este atajo para recalibrar rápidamente el rastreador ocular y, a la vez, recentrar la cámara inmersiva según la posición actual de tu cabeza, de esta forma:

1) mantén pulsado para mostrar un punto de calibración;
2) coloca la cabeza en una posición cómoda, mirando al frente;
3) mira el punto;
4) suelta.

Solo tiene efecto mientras Zevarez está activo. El proceso es muy rápido.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>Activa o desactiva el filtro de privacidad y controla cómo se protege tu privacidad con una rápida acción de teclado.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>Activa o desactiva la superposición de seguimiento ocular.

Ten en cuenta que la superposición de seguimiento ocular solo es visible mientras Zevarez está activo.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Activa o desactiva la {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Solo se aplica al perfil actual de la cámara inmersiva.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Activa o desactiva la {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Solo se aplica al perfil actual de la cámara inmersiva.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>No se detecta tu presencia</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>La sesión se bloqueará en 5 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>La sesión se bloqueará en 4 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>La sesión se bloqueará en 3 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>La sesión se bloqueará en 2 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>La sesión se bloqueará en 1 segundo</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>La sesión se va a bloquear...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - Requiere Apple iTunes</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Punto de acceso personal</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>Introducir dirección IP</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>Vista previa del vídeo del dispositivo de red</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(conectado)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(desconectado)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Establece tu idioma preferido para Orvel Eye Zevarez (es necesario reiniciar para aplicarlo). Esta función está en fase beta y estamos trabajando activamente para mejorarla. Si encuentras errores de traducción u otros problemas, ¡avísanos para que podamos corregirlos!</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>Demo - Movimientos de cabeza - Rápido</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Este perfil muestra cómo conseguir que la cámara responda rápidamente a los movimientos de tu cabeza, lo que puede ser adecuado para combates de acción rápida.

Se consigue aumentando &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; y reduciendo ligeramente &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; para que la cámara también responda más rápido a los movimientos sutiles de la cabeza. Se ha reducido &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; para que experimentes movimientos de cámara más pequeños.

La respuesta a los movimientos oculares está desactivada.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>Demo - Movimientos de cabeza - Relajado</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Este perfil muestra la cámara respondiendo con suavidad a los movimientos de tu cabeza, adecuado para una experiencia inmersiva más relajada.

Se consigue simplemente reduciendo &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; para que la cámara responda lentamente a los movimientos de tu cabeza. Se ha reducido &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; para que experimentes movimientos de cámara más pequeños.

La respuesta a los movimientos oculares está desactivada.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>Demo - Movimientos oculares - Ágil</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>Este perfil muestra la cámara respondiendo rápidamente a los movimientos de tus ojos.

Pruébalo manteniendo la cabeza quieta mientras miras alternativamente al centro y a los bordes de la pantalla durante la partida. 

La cámara responde cambiando bruscamente de la posición frontal a la rotación de cámara deseada cuando pasas la mirada del centro a los bordes de la pantalla. Esto se consigue maximizando los parámetros &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; y &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; y minimizando &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot;. Se ha reducido &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; para evitar desplazamientos de cámara demasiado grandes, que pueden desorientar a algunos usuarios.

La respuesta a los movimientos de la cabeza está desactivada.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>Demo - Movimientos oculares - Suave</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>Este perfil muestra cómo conseguir que la cámara responda de forma suave y continua a los movimientos de tus ojos.

Pruébalo manteniendo la cabeza quieta mientras recorres la pantalla con la mirada durante la partida. Así la cámara puede responder de forma sutil sin distraer demasiado.

Esto se consigue creando una respuesta continua al establecer &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; en 0, mientras se mantienen &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; y &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; en sus valores equilibrados, que proporcionan una respuesta lineal. &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; se mantiene en el valor predeterminado, que produce movimientos de cámara lentos.

La respuesta a los movimientos de la cabeza está desactivada.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfiles</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>atajo</translation>
    </message>
    <message>
        <source>&lt;p&gt;START HERE&lt;/p&gt;

&lt;p&gt;Try each of the Demo profiles during gameplay ({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;These profiles show how head and eye movements can control the camera independently, and how different response speeds affect the experience. Use the &quot;{QUICK_RECALIBRATE_ACTION}&quot; {DEMO_PROFILE_RECENTER_HOTKEY_TEXT} after each switch.&lt;/p&gt;

&lt;p&gt;When ready, try the &quot;{PROFILE_NAME_DEFAULT}&quot; as an example combining head and eye control, or try one of the many {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Use {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK} to fine-tune each type of movement in the selected profile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;EMPIEZA AQUÍ&lt;/p&gt;

&lt;p&gt;Prueba cada uno de los perfiles Demo durante la partida ({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;Estos perfiles muestran cómo los movimientos de la cabeza y de los ojos pueden controlar la cámara de forma independiente y cómo afectan a la experiencia las distintas velocidades de respuesta. Usa el {DEMO_PROFILE_RECENTER_HOTKEY_TEXT} de &quot;{QUICK_RECALIBRATE_ACTION}&quot; después de cada cambio.&lt;/p&gt;

&lt;p&gt;Cuando quieras, prueba el &quot;{PROFILE_NAME_DEFAULT}&quot; como ejemplo que combina el control con la cabeza y con los ojos, o prueba alguno de los muchos {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Usa {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK} para ajustar con precisión cada tipo de movimiento en el perfil seleccionado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Seguimiento ocular y de cabeza con cámara web</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>Puedes ocultar la superposición de tu propia vista y aun así capturarla en tus grabaciones, o incluso al hacer streaming con herramientas como OBS o Streamlabs. Añádela como fuente &apos;Captura de ventana&apos; llamada &apos;Eye Tracking Overlay&apos; y selecciona el método de captura &apos;Windows 10 (1903 y posteriores)&apos;.</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>Se han enviado tus comentarios. ¡Gracias!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>Muy probable</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>Poco probable</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>Haz que el puntero del ratón salte adonde miras con un atajo.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>Toca el panel táctil para llevar el puntero adonde miras.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>Mueve el puntero a la pantalla que estás mirando.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>Desenfoca o atenúa las partes de la pantalla que no estás mirando.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=Uso+este+rastreador+ocular+por+webcam+para+juegos+de+simulaci%C3%B3n.+Funciona+genial,+es+mucho+m%C3%A1s+barato+que+los+rastreadores+por+hardware+y+hay+una+demo+gratuita.+Muy+recomendable.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=Uso+este+rastreador+ocular+por+webcam+para+juegos+de+simulaci%C3%B3n.+Funciona+genial,+es+mucho+m%C3%A1s+barato+que+los+rastreadores+por+hardware+y+hay+una+demo+gratuita.+Muy+recomendable.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>Uso este rastreador ocular por webcam para juegos de simulación. Funciona genial, es mucho más barato que los rastreadores por hardware y hay una demo gratuita. Muy recomendable.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>Invita &amp;&amp; gana</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Reddit</source>
        <translation>Reddit</translation>
    </message>
    <message>
        <source>X/Twitter</source>
        <translation>X/Twitter</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productividad</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>No se ha podido conectar con el servidor de inicio de sesión. Comprueba si una VPN, un antivirus o un cortafuegos están bloqueando el acceso.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>Completa el inicio de sesión en el navegador. Esperando</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>No hemos podido verificar tu cuenta. Comprueba tu conexión (VPN, cortafuegos) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>No hemos podido verificar tu cuenta. Inténtalo de nuevo más tarde. Si sigue ocurriendo, ponte en contacto con support@orvel.example.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>Se ha producido un error. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>Correo electrónico o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Inicia sesión para usar Orvel</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>No hay conexión a internet. Comprueba tu red y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>Se ha cerrado tu sesión.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>Estabilidad ante pequeños movimientos de cabeza</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>Estabilidad ante pequeños movimientos oculares</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>Amplificación</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>Zona muerta en el centro</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>Suavidad de la respuesta</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>Desplazamiento hacia el borde</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>Movimiento máx. de la cámara</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>Posición máx. de la cabeza</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>Define la posición de la cabeza necesaria para alcanzar el movimiento máximo de la cámara</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>Lo máximo que se moverá la cámara del juego. Se alcanza al llegar a la posición máxima de la cabeza.</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Iniciar Zevarez</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Detener Zevarez</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>Mantén Orvel al día con las últimas mejoras y correcciones. Las actualizaciones se descargan en segundo plano y quedan listas para instalarse cuando cierras Orvel.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Actualizaciones beta</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>Prueba las nuevas funciones y mejoras de Orvel antes de su lanzamiento general. Las actualizaciones beta pueden ser menos estables que las normales.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Instalar y reiniciar</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>Ver novedades</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Abrir configuración de notificaciones</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>con la tecnología de</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>Superposición para grabar/transmitir</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Obtener ayuda en Discord</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>Envíanos tus comentarios</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>Soporte y comunidad</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visitar</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Compartir con amigos</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>Configuración guiada</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Configuración de Zevarez</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNCIONES</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERALES</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>Configuración de la superposición de seguimiento ocular</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>Configura la superposición de seguimiento ocular.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>Selecciona un perfil y ajusta la configuración de la cámara inmersiva a tu gusto.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Conexión con juegos</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Configura cómo se comunica Orvel con los juegos y los entornos de compatibilidad.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>Configuración de productividad y privacidad</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Soporte y comentarios</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>Soluciona problemas, comparte con otras personas o envíanos tus comentarios.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>Pantalla principal y ubicación de la cámara</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>Haz clic en el icono de cámara correcto para indicar dónde está situado tu dispositivo respecto a las pantallas disponibles.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>Selecciona la inclinación de tu cámara:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>Selecciona un dispositivo de entrada.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>Pantalla con compatibilidad limitada</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>Calibración completada</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>Tu seguimiento ocular se ha actualizado. Haz clic en cualquier lugar para continuar.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>Error de calibración</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exclusivo</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>Controlado externamente</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>Reinstalar en Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Ocultar la superposición al grabar/transmitir</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>Software de terceros</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Ver créditos</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>Créditos de software de terceros</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>Grabación y streaming</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>Color (hex) y opacidad (%) de la superposición</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>Establece el color (hex) y la opacidad (%) de la superposición de seguimiento ocular.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>Radio de la superposición</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>Establece el radio de la superposición de seguimiento ocular como porcentaje del tamaño de la pantalla.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>¿Necesitas ayuda con la configuración?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Introduce tu correo electrónico</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>Ver vídeo</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Únete a nuestro Discord</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>¿Tienes comentarios o sugerencias?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>Tus comentarios</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>Obtener acceso ahora</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>¿Todavía no tienes Orvel?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>Elige tu cámara</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>Elegir cámara</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>Colocar cámara</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>Ajustar la inclinación de la cámara</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>Ajustar inclinación</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>Selecciona la cámara que quieres usar para el seguimiento.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>Sigue las instrucciones de la siguiente pantalla para calibrar.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>Tamaño de pantalla no compatible</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>Ver guías de juegos</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>Hacia abajo</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>Sin inclinación</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>Recentrar seguimiento</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>Mantén pulsado el atajo</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>Recentrar (mantener)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Acceso a la cámara</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>Resolución y FPS</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>Revertir reflejo</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>Método de conexión del dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Crear nuevo perfil</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>Editar información del perfil</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>Tu nuevo perfil empezará con la configuración recomendada para el control directo de la cámara del juego.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>Selecciona el perfil de configuración que quieres aplicar al comportamiento de la cámara inmersiva.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>Perfiles de la comunidad</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>Mostrar controles avanzados</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>Ocultar controles avanzados</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>Métodos de conexión con juegos</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>Respuesta de la cámara a los movimientos de cabeza</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>Respuesta de la cámara a los movimientos oculares</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>Vincular la respuesta de posición de la cámara a la orientación de la cabeza</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>Rotación horizontal (guiñada)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>Rotación vertical (cabeceo)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>Rotación lateral (alabeo)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>Posición horizontal (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>Posición vertical (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>Posición frontal (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Eje horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Eje vertical</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>Controla el rango de rotación de la cabeza alrededor de la rotación central en el que la cámara no gira.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>Controla el rango de posición de la cabeza alrededor de la posición central en el que la cámara no se mueve.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>Hasta qué distancia del centro de la pantalla pueden moverse los ojos en horizontal antes de que la cámara responda.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>Hasta qué distancia del centro de la pantalla pueden moverse los ojos en vertical antes de que la cámara responda.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controla la brusquedad con la que cambia el ángulo de la cámara al mirar desde el centro de la pantalla hacia los bordes.
• Bajo: movimiento brusco y repentino
• Alto: respuesta suave y gradual</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controla la brusquedad con la que cambia el ángulo de la cámara al girar la cabeza desde la posición central hasta la rotación máxima.
• Bajo: movimiento brusco y repentino
• Alto: respuesta suave y gradual</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controla la brusquedad con la que cambia el ángulo de la cámara al mover la cabeza desde la posición central hasta la posición máxima.
• Bajo: movimiento brusco y repentino
• Alto: respuesta suave y gradual</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>Controla si la respuesta de la cámara se concentra más cerca del centro o hacia los bordes de la pantalla.

• Bajo: La cámara responde más activamente cerca del centro de la pantalla.
• Alto: La cámara responde más activamente cerca de los bordes de la pantalla.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>Zona muerta en el borde</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>Franja cerca de los bordes izquierdo y derecho de la pantalla en la que el movimiento ocular deja de afectar a la cámara.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>Franja cerca de los bordes superior e inferior de la pantalla en la que el movimiento ocular deja de afectar a la cámara.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>Rotación horizontal máxima de la cámara que se alcanza al mirar hacia los bordes horizontales de la pantalla.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>Rotación vertical máxima de la cámara que se alcanza al mirar hacia los bordes verticales de la pantalla.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>Invierte el sentido de la rotación de la cámara.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>Invierte el sentido del movimiento de la posición de la cámara.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>Usar configuración del sistema (predeterminado)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Usará la configuración del modo de energía aplicada en Windows</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>Equilibra automáticamente el rendimiento y el consumo de energía</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Ahorro de energía</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>Reduce el rendimiento para lograr la máxima eficiencia energética</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Alto rendimiento</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>El máximo rendimiento, aunque puede consumir más energía</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>Abrir ventana de la bandeja</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>Pausar en posición actual</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>Pausar en el centro</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Más información...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir configuración del sistema</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>Se ha detectado que la imagen de esta cámara web está reflejada.
El ajuste &quot;Revertir reflejo&quot; se ha cambiado automáticamente al valor correcto. Vuelve a intentar la calibración.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>Cuando está activado, las zonas que no estás mirando se ocultan para proteger tu privacidad.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>Selecciona el efecto visual que se usa para proteger tu privacidad y ocultar las zonas que no estás mirando.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>Intensidad de desenfoque</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>Controla cuánto desenfoque se usa para ocultar las zonas de la pantalla que no estás mirando. Una intensidad mayor dificulta que otras personas entiendan el contenido desenfocado.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>Transición de desenfoque</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>Controla la suavidad de la transición entre las zonas sin desenfocar y las desenfocadas.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>Intensidad de atenuación</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>Controla cuánta atenuación se usa para ocultar las zonas de la pantalla que no estás mirando. Una intensidad mayor dificulta que otras personas vean el contenido subyacente.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>Transición de atenuación</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>Controla la suavidad de la transición entre las zonas sin atenuar y las atenuadas.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>Selecciona la forma del área visible: un círculo o un rectángulo alrededor del punto que estás mirando, o toda la ventana que estás mirando.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>Establece el ancho del área visible rectangular.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Alto del rectángulo</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>Establece el alto del área visible rectangular.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diámetro del círculo</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>Establece el diámetro del área visible circular.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>Actívalo para bloquear automáticamente la pantalla cuando te alejes del dispositivo y proteger así tus datos.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>Tiempo de bloqueo del sistema</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>Actívalo para traer al frente una aplicación en segundo plano cuando la mires.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>Configura cuánto tiempo tarda en activarse la ventana que estás mirando.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>Actívalo para mover automáticamente el control del ratón a la pantalla que estás mirando. Para obtener el mejor rendimiento, asegúrate de que las pantallas que aparecen en el ajuste ``Ubicación de la cámara`` (pestaña Cámara) representen correctamente la posición física de tus pantallas. Si no es así, ajústalas en la sección ``Reorganiza las pantallas`` de la Configuración de Windows.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>Selecciona cómo se comporta el puntero al pasar de una pantalla a otra: si se mueve al centro de la pantalla o si vuelve justo adonde estaba antes (Anterior).</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>Selecciona si quieres visualizar varios punteros (uno por pantalla) y cómo.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>Configurar un atajo</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Panel táctil</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>Coloca el dedo en el panel táctil y empieza a moverlo. El cursor aparecerá donde mires.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>Registro de protocolo necesario</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>Abre u oculta la ventana de la bandeja para controlar las funciones principales.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>Activa la acción de salto del ratón.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>Pausar en la posición actual</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>Pausa la cámara inmersiva manteniendo la cámara del juego en la posición actual. Vuelve a pulsar para reanudar.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>Pausar en la posición central</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>Pausa la cámara inmersiva mientras la cámara del juego apunta al frente, a la posición central. Vuelve a pulsar para reanudar.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>Respuesta a los movimientos oculares</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>Respuesta a los movimientos de cabeza</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>Activa o desactiva el rastreador (ENCENDIDO/APAGADO).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>Revisa en qué te fijas para subir de rango más rápido</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>Usa la superposición de seguimiento ocular al grabar tus partidas para descubrir en qué te fijas y qué se te escapa, y aprende a acelerar tu progreso. Personaliza la superposición ajustando el color y la transparencia. Usa el atajo de recalibración rápida para recentrar cuando lo necesites.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>Personalizar en Configuración</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>Graba o transmite sin distracciones</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Publicar perfil en el Steam Workshop</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>Detalles del perfil (para revisión)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>Opciones de publicación</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>AUTOR</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Tu nombre de perfil de Steam se usa para la publicación en el Steam Workshop.
En todos los demás sitios, incluida la aplicación Orvel Eye Zevarez y la comunidad fuera de Steam, se usará esta información.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>JUEGOS</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>GÉNEROS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>MINIATURA</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>Imagen predeterminada</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Mantener la actual</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>NOTA DE CAMBIOS</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>Describe qué ha cambiado...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>Publica tu perfil actual para compartirlo con la comunidad de Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>Vuelve a compartir tu perfil actual para que los suscriptores tengan tus últimas modificaciones.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Explora los perfiles compartidos por la comunidad en el Steam Workshop para poner en marcha tu configuración.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>El Steam Workshop se abrirá en tu navegador web. 

Cómo descargar: Copia la URL o el ID del elemento de la barra de direcciones del navegador y pégalo en el campo de abajo. Después, haz clic en el botón &quot;Descargar&quot;. Una vez descargado, el perfil se añadirá a la lista de arriba.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>Pega en el campo una URL o un ID de elemento válidos del Steam Workshop y haz clic para descargar el perfil de la comunidad. Una vez descargado, el perfil se añadirá a la lista de arriba.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>Consejo: Copia la URL o el ID del elemento directamente de la barra de direcciones del navegador.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Selecciona cómo se comunica Orvel con tu juego</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>Emulación de rastreador de cabeza</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Juegos con Wine, Proton, etc.)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>Envía datos de la cámara inmersiva a una interfaz que reconocen muchos juegos</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel no está afiliado, respaldado, patrocinado ni asociado con NaturalPoint. Orvel Eye Zevarez es un producto independiente que utiliza componentes de OpenTrack o implementaciones propias para interoperar con juegos. TrackIR® es una marca registrada de NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>UDP por red</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>Envía datos de pose UDP de OpenTrack a juegos como X4: Foundations</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>A través de la aplicación OpenTrack</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>Usa la aplicación OpenTrack como puente entre Orvel y el juego</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>Configuración de entornos de compatibilidad</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Optimizado</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>Buscar entornos de compatibilidad (Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Vuelve a buscar Steam Proton, Wine, Lutris, CrossOver y otros entornos de compatibilidad admitidos.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Añade un entorno de compatibilidad que Orvel no haya encontrado automáticamente. Elegirás la ubicación del prefijo y, cuando sea necesario, el ejecutor que se usa para actualizarlo.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>Añadir entorno de compatibilidad</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>Ubicación (prefijo)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>Seleccionar ejecutor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>Ningún ejecutor seleccionado</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>Aplicación OpenTrack</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>Controlador de emulación de dispositivo de seguimiento de cabeza</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Usa esta guía si quieres configurar la aplicación externa OpenTrack en lugar de la configuración de emulación de dispositivo gestionada por Orvel.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>Crea un nuevo perfil que parte de la configuración recomendada para el control directo de la cámara del juego.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>Elimina el perfil seleccionado.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>Duplica el perfil seleccionado.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>Editar nombre e información del perfil</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>Edita el nombre y la información del perfil seleccionado.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>Importar/exportar perfiles</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>Abre la carpeta de perfiles en el Explorador de archivos.

Importar: copia archivos de perfil en esta carpeta.
Exportar: copia archivos de perfil desde esta carpeta.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Comparte y descubre perfiles creados por la comunidad de Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>Publicar tu perfil</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>Explorar perfiles de la comunidad</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>Descargar perfil</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Tu sistema</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>Los cambios afectan a los juegos que usan la conexión TrackIR del sistema Windows.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>Los cambios solo se aplican a este entorno de compatibilidad del juego.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>Los cambios afectan a los juegos que usan este entorno de compatibilidad compartido.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>La aplicación Orvel Eye Zevarez iOS convierte tu iPad/iPhone en un rastreador ocular. Visita &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; para ver instrucciones de configuración detalladas.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Conecta tu cámara web o selecciona la aplicación Orvel Eye Zevarez iOS
como dispositivo de entrada.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Para ver la vista previa del vídeo de la aplicación Orvel Eye Zevarez iOS, primero pulsa Guardar para intentar conectarte a la aplicación Orvel Eye Zevarez iOS. Después, vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Especifica cómo quieres conectarte al dispositivo iOS que ejecuta la aplicación Orvel Eye Zevarez iOS. Nota: Selecciona &quot;Streaming&quot; en la aplicación Orvel Eye Zevarez iOS antes de conectarte. 

Punto de acceso personal
Usa la función Punto de acceso personal de tu dispositivo iOS para crear una red local y conecta tu PC a ella. Funciona de forma inalámbrica o por cable (recomendado), si conectas el dispositivo al PC por USB. Puede haber cargos por datos si tu PC accede a internet.

Introducir dirección IP
Conéctate manualmente a tu dispositivo iOS introduciendo su dirección IP. El dispositivo y el PC deben estar en la misma red local.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Especifica la dirección IP del dispositivo que ejecuta la aplicación Orvel Eye Zevarez iOS. La IP aparece en la pantalla principal de la aplicación Orvel Eye Zevarez iOS, debajo de &quot;My IP is:&quot;</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>Perfil de cámara inmersiva</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>Método de conexión al juego</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>Opacidad al recentrar (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>Opacidad al recentrar</translation>
    </message>
</context>
</TS>
