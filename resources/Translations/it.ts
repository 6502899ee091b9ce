<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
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
        <translation>Filtro privacy</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Apri Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>Apri accesso rapido</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Rilevamento presenza</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Overlay dello sguardo</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>Selezione finestra</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>Puntatore multischermo</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>Salto del puntatore</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Oscura</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfoca</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>La webcam verrà usata per il tracciamento oculare in tempo reale. L&apos;elaborazione avviene in locale per proteggere la tua privacy.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>Vuoi salvare le modifiche prima di chiudere la finestra delle impostazioni?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>Vuoi applicare o annullare le modifiche prima di lasciare questa scheda?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez è ancora in esecuzione nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>Vuoi davvero eliminare &quot;{}&quot;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>Il nome di un profilo non può contenere i seguenti caratteri: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>Il nome di un profilo deve contenere da {} a {} caratteri</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>Esiste già un profilo con questo nome</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>La descrizione è troppo lunga. Rimuovi parte del testo o alcune interruzioni di riga.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>Il nuovo profilo copierà le impostazioni dal profilo &apos;{}&apos;.</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>Informazioni sulla modifica.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Configura le impostazioni di sistema di Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>Cambia la videocamera da usare, lo schermo principale per le funzioni di Orvel Eye Zevarez o la posizione della videocamera per un tracciamento ottimale.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configurazione rapida</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Avvia la procedura guidata passo passo per configurare Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>Calibrazione e filtraggio</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>Filtraggio dello sguardo</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>Livellamento tracciamento testa</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>Configurazione del tracker</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>Guida alla configurazione del tracker</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>Guida alla configurazione del tracker.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>Connessione di gioco attuale</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>Connessione di gioco attuale: tracker</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>Connessione di gioco attuale: attiva</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>Connessione di gioco attuale: non attiva</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>Impostazioni della telecamera immersiva</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>Impostazioni di connessione ai giochi</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>Apre le impostazioni della telecamera immersiva, dove scegli il profilo che muove la telecamera del gioco.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>Apre le impostazioni di connessione ai giochi, dove scegli come i dati di tracciamento arrivano ai tuoi giochi.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>Connessione di gioco attuale del tracker.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Camera immersiva</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

Fai clic per visualizzare e selezionare i profili.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>Duplica profilo</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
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
        <translation>📤Pubblica</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤Ripubblica</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍Sfoglia</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>Descrizione del suggerimento Scopri profili (Steam).</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>Descrizione del suggerimento Scopri profili (demo Steam).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Download dal Workshop</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Descrizione del suggerimento del pulsante di download dal Workshop (demo Steam).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>Sezione base</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>Sezione base.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>Pulsante Mostra impostazioni avanzate</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>Pulsante Mostra impostazioni avanzate.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Guida alla configurazione di Opentrack</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Usa l&apos;applicazione Opentrack come tramite tra Orvel Eye Zevarez e il gioco. È consigliato quando ti serve un metodo di connessione al gioco che non sia un&apos;integrazione nativa di Orvel Eye Zevarez o il protocollo {freetrack_protocol}. Lo svantaggio è che l&apos;applicazione Opentrack deve restare in esecuzione mentre giochi.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>Stabilità del tracciamento della testa</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>Determina se la telecamera resta ferma in risposta a piccoli movimenti della testa.

Suggerimento: per ridurre i tremolii rapidi della telecamera dovuti al rumore della webcam o alla scarsa illuminazione, o per rallentare la risposta della telecamera, prova ad aumentare l&apos;impostazione `Livellamento tracciamento testa`. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>Stabilità del tracciamento oculare</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>Stabilisce se la telecamera resta ferma in risposta a piccoli movimenti degli occhi, ad esempio mentre leggi vicino al centro dello schermo.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>Tracciamento della testa</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>Tracciamento oculare</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>Sensibilità del tracciamento della testa</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>Quanto ruota e si sposta la telecamera con lo stesso movimento della testa: valori alti amplificano di più i tuoi movimenti.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>Sensibilità del tracciamento oculare</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>Quanto ruota la telecamera con lo stesso movimento degli occhi: valori alti la ruotano di più quando guardi verso i bordi dello schermo.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>Reattività del tracciamento oculare</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Quanto rapidamente la telecamera segue i movimenti degli occhi: valori alti la fanno reagire più in fretta, valori bassi la muovono con più calma.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>Reattività del tracciamento della testa</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Quanto rapidamente la telecamera segue i movimenti della testa: valori alti la fanno reagire più in fretta, valori bassi la muovono con più calma.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>Informazioni sulla sezione.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>Regola con precisione come la telecamera segue la testa: zone morte, rotazione e spostamento massimi, morbidezza della risposta e direzione di ogni asse.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>Regola con precisione come ruota la telecamera quando guardi lo schermo: zone morte, rotazione massima, morbidezza della risposta e direzione di ogni asse.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>Se attivo, la telecamera si sposta nella direzione in cui è rivolta la testa, quindi sporgendoti in avanti si muove verso dove guardi. Se disattivo, si sposta lungo assi fissi.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>Imbardata della testa</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>Imbardata della testa.</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>Beccheggio della testa</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>Beccheggio della testa.</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>Rollio della testa</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>Rollio della testa.</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>Testa X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>Testa X.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>Testa Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>Testa Y.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>Testa Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>Testa Z.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>Imbardata degli occhi</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>Imbardata degli occhi.</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>Beccheggio degli occhi</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>Beccheggio degli occhi.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>Uscita max</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>Zona morta rotazione testa</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>Zona morta posizione testa</translation>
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
        <translation>DoF attivo</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>Inverti DoF</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Produttività e privacy</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Configura come usare le funzioni di Orvel Eye Zevarez per migliorare la produttività, ad esempio il salto del puntatore tra più schermi o lo spostamento con il touchpad, e per proteggere la privacy, ad esempio sfocando lo schermo o bloccandolo quando ti allontani dal dispositivo.</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>Rotazione max telecamera</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>Rotazione max testa</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>Definisce la rotazione della testa necessaria per raggiungere la Rotazione max telecamera</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>La rotazione massima della telecamera di gioco. Viene raggiunta quando arrivi alla Rotazione max testa.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>Ripristina gruppo</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>Ripristina i valori predefiniti del gruppo.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- Giochi:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- Generi:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>Profilo di sola lettura. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Scaricato dallo Steam Workshop (iscrizione).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>Hai pubblicato questo profilo nella community di Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Aggiorna il profilo dello Steam Workshop #{}</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>Pulsante Ripubblica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Tag Steam Workshop per la pubblicazione del profilo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Visibilità pubblica:&lt;/b&gt; pubblicando, accetti di rendere questo profilo pubblico su Steam e disponibile per gli utenti di Orvel Eye Zevarez &lt;b&gt;al di fuori di Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Sincronizzazione:&lt;/b&gt; per evitare discrepanze nel titolo, nella descrizione o nei tag, modifica il profilo solo dall&apos;app e poi ripubblicalo &lt;b&gt;qui&lt;/b&gt;, non sul sito dello Steam Workshop.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; includi solo informazioni che ti va bene rendere &lt;b&gt;visibili pubblicamente&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>Per pubblicare il profilo è necessario almeno un tag di gioco.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>Per pubblicare il profilo è necessario almeno un tag di genere.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>Sono supportate solo immagini JPG, PNG e GIF inferiori a 1 MB.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Preparazione del caricamento...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Creazione dell&apos;elemento del Workshop...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Caricamento nello Steam Workshop...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>Profilo caricato correttamente nello Steam Workshop.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>Profilo caricato correttamente nello Steam Workshop (ID: {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>Impossibile creare l&apos;elemento del Workshop. Riprova.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>Impossibile caricare o aggiornare l&apos;elemento del Workshop. Riprova.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>Impossibile preparare la cartella di caricamento. Riprova.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Le tue impostazioni per Opentrack</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>Le tue impostazioni della beta aperta</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>Questo profilo è stato convertito automaticamente dalle tue impostazioni di Orvel Eye Zevarez versione 2.4.5 o precedente</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>Questo profilo è stato convertito automaticamente dalle tue impostazioni di Orvel Eye Zevarez Open Beta 2.5.2</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Profilo predefinito per Opentrack</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>Questo profilo contiene le impostazioni consigliate per quando ti colleghi a un gioco tramite l&apos;applicazione Opentrack.

Invia a Opentrack dati di tracciamento della testa e degli occhi modificati al minimo, con un filtraggio basso, così puoi filtrare e configurare le mappature direttamente in Opentrack.

Il protocollo Freetrack 2.0 è disattivato perché lo userà Opentrack.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Profilo predefinito</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Il mio profilo</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Il mio profilo per Opentrack</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>Questo profilo è stato duplicato automaticamente da &quot;{}&quot;, che non è modificabile. Puoi modificare liberamente questa copia.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>Il profilo predefinito include impostazioni di base per il controllo diretto della telecamera di gioco, pronte per l&apos;abitacolo, per iniziare subito.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Impostazioni prestazioni</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>Impostazioni delle prestazioni.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tasti di scelta rapida</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>Impostazioni tasti rapidi</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Configura i tasti di scelta rapida per le varie operazioni di Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Informazioni legali su Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (build {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>I riconoscimenti di terze parti non sono disponibili.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>Software svizzero</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>Pulsante di avvio rapido</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>Non vieni tracciato
Assicurati che il tuo viso sia visibile</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>Assegna tasto rapido</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>Intensità sfocatura (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>Sfumatura sfocatura (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>Intensità oscuramento (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>Sfumatura oscuramento (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Larghezza (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>Altezza (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>Diametro (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>Timeout blocco sistema (secondi)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>Colore (hex) e opacità (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>Raggio (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>Ritardo (millisecondi)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Esegui all&apos;avvio</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>Questa AppImage riceve gli aggiornamenti {}.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>Il canale di aggiornamento di questa AppImage non è disponibile.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installata</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versione {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>I metadati di aggiornamento non sono stati caricati.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Controlla gli aggiornamenti di Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>Aggiornamento dei metadati in corso...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Avvio dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>Metadati di aggiornamento caricati.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>Controllo degli aggiornamenti non riuscito: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>Aggiornamento disponibile: {} (build {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>Aggiornato: {} (build {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez è aggiornato.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>È disponibile la nuova versione {}.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>Download in corso... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} è pronto per l&apos;installazione.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} è pronto per il riavvio.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>L&apos;aggiornamento è pronto per il prossimo avvio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>Impossibile controllare ora. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>Impossibile preparare l&apos;aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>Download dell&apos;aggiornamento non riuscito. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>Il programma di aggiornamento non è disponibile.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>Piattaforma di aggiornamento non supportata: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>I metadati di aggiornamento per Windows non contengono un URL appcast.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>I metadati di aggiornamento per macOS non contengono un URL appcast.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>Per aggiornarsi, Orvel deve essere eseguito da un pacchetto applicazione macOS installato.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>L&apos;helper WinUpdrift non è disponibile in questa build.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>L&apos;helper Updrift non è disponibile in questa build.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>La chiave pubblica WinUpdrift manca in questa build.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>I metadati di aggiornamento per Windows sono incompleti.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>L&apos;archivio persistente degli aggiornamenti non è disponibile.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>L&apos;aggiornamento preparato non è più disponibile.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>Controllo aggiornamenti WinUpdrift avviato.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Controllo aggiornamenti Updrift avviato.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>L&apos;aggiornamento dell&apos;AppImage Linux richiede l&apos;esecuzione da un&apos;AppImage.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>Lo strumento AppImageUpdate non è stato trovato nel PATH.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>AppImageUpdate avviato.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>Programma di installazione dell&apos;aggiornamento avviato. Chiusura di Orvel...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>L&apos;aggiornamento non è stato installato.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>Processo di aggiornamento terminato.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>Aggiornamento installato. Riavvio di Orvel...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>Informazioni sul canale.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>Aggiorna metadati</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>Prepara aggiornamento</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>Versione {} installata correttamente.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - Aggiornamento pronto</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>La versione {} verrà installata alla chiusura di Orvel.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>La versione {} verrà installata quando esci da Orvel.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel è stato aggiornato alla versione {}. Riavvialo per usarla.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>Attiva le notifiche per ricevere gli avvisi di aggiornamento.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metodi</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>Informazioni sui metodi.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel trasforma i movimenti della testa e degli occhi in comandi della telecamera. Il metodo di connessione al gioco è il percorso che questi comandi seguono per raggiungere il gioco.&lt;/p&gt;&lt;p&gt;Ogni gioco riceve i comandi della telecamera in modo diverso. Scegli il metodo che corrisponde a ciò che il gioco si aspetta, oppure lo strumento che vuoi inserire tra Orvel e il gioco.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usa questo metodo per molti giochi compatibili con TrackIR* / Opentrack.&lt;/p&gt;&lt;p&gt;Orvel combina il tracciamento della testa e quello oculare in un unico segnale per la telecamera di gioco e lo trasmette tramite l&apos;interfaccia di emulazione del dispositivo configurata.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;È consigliabile eseguire Orvel in modo nativo nel tuo sistema operativo, ma questa interfaccia richiede che il gioco sia eseguito in un ambiente di compatibilità come Wine, Steam Proton, Lutris o CrossOver e che il driver sia installato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usa questo metodo per i giochi che leggono direttamente il protocollo di posa OpenTrack UDP.&lt;/p&gt;&lt;p&gt;Orvel invia la posa filtrata della telecamera immersiva alla porta UDP configurata. Tra i giochi supportati c&apos;è X4: Foundations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usa questo metodo quando è l&apos;applicazione esterna OpenTrack a gestire la connessione al gioco.&lt;/p&gt;&lt;p&gt;Orvel invia i dati di tracciamento a OpenTrack, che applica la propria configurazione e inoltra il risultato al gioco.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>Porta UDP</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>Usa la stessa porta nelle impostazioni di input OpenTrack UDP del gioco. La porta OpenTrack UDP predefinita è 4242.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>In ogni ambiente di compatibilità deve essere installato un driver. Orvel cercherà di rilevare e configurare automaticamente gli ambienti, ma la configurazione può richiedere 30-60 secondi per installazione. Puoi anche aggiungere ambienti personalizzati o scegliere l&apos;opzione del driver:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>Registrazione dell&apos;interfaccia richiesta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>Ambienti di compatibilità</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>Nessun ambiente di compatibilità trovato</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>Ricerca degli ambienti di compatibilità...

Può richiedere fino a 30-60 secondi per ogni nuovo ambiente rilevato.</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton: {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>Rimuovere questo ambiente di compatibilità personalizzato?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>Aggiungi runner all&apos;ambiente</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>Modifica questo profilo per impostare un runner Wine valido.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>Questo ambiente di compatibilità è già nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Seleziona una cartella di prefisso Wine.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>La posizione selezionata non è una cartella.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>La posizione selezionata non sembra un prefisso Wine: manca drive_c.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>La posizione selezionata non sembra un prefisso Wine: manca user.reg.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Seleziona l&apos;eseguibile di un runner Wine.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>Il runner selezionato non è un file.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>Il runner selezionato non è eseguibile.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel non può usare questo runner: il suo percorso non è in UTF-8. Rinomina la cartella o scegli un altro runner: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>Questa interfaccia non è attualmente installata nel sistema e i giochi compatibili non potranno ricevere i comandi della telecamera immersiva.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>Chiudi il gioco e qualsiasi app che usa questo ambiente di compatibilità, poi riprova.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>Modifica questo ambiente e scegli un runner valido, poi fai di nuovo clic su Installa.</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel non è riuscito a configurare questo ambiente. Chiudi il gioco se è in esecuzione, poi riprova.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel non può configurare questo ambiente: il nome della sua cartella non è in UTF-8. Rinomina la cartella, poi fai clic su Aggiorna: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel non ha ancora scaricato i file di compatibilità di OpenTrack. Controlla la connessione a Internet e fai clic su Aggiorna tra un minuto, oppure scegli il driver Ottimizzato.</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>Impossibile configurare il driver</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel non è riuscito a configurare questo ambiente di compatibilità. Chiudi il gioco e qualsiasi app che potrebbe ancora usare questo ambiente di compatibilità, il prefisso Wine, la bottiglia CrossOver o wineserver. Poi fai di nuovo clic su Installa. Se il problema persiste, modifica l&apos;ambiente e verifica che il runner sia valido.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Applicazione Opentrack</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Scegli quale interfaccia installare per questo sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Compatibilità&lt;/b&gt;&lt;br&gt;Usa la collaudata interfaccia OpenTrack/FreeTrack 2.0. Alcuni giochi come Elite Dangerous supportano solo questo metodo, ma può causare problemi, ad esempio il blocco dei controlli del mouse in giochi come Euro Truck Simulator 2 quando il tracciamento non è attivo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ottimizzata&lt;/b&gt;&lt;br&gt;Usa l&apos;interfaccia ottimizzata per Orvel Eye Zevarez, che offre un rendering ancora più fluido e una latenza inferiore negli ambienti di compatibilità come Wine, Proton, Lutris o CrossOver. Tuttavia, alcuni giochi come Elite Dangerous non la supportano.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Non installata&lt;/b&gt;&lt;br&gt;Rimuove l&apos;installazione del driver.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>Attenzione: l&apos;installazione del driver richiede 30-60 secondi per ambiente e può non riuscire in un ambiente attivo, cioè se il gioco o il suo launcher sono in esecuzione.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>Avvia il tracker all&apos;avvio dell&apos;app</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>Occhi tracciati</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>Scegli se tracciare l&apos;occhio sinistro, l&apos;occhio destro o entrambi per determinare dove stai guardando sullo schermo. Seleziona &apos;Entrambi&apos; per la massima affidabilità del tracciamento, quando possibile. Scegli &apos;Sinistro&apos; o &apos;Destro&apos; se hai un occhio nettamente dominante.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>Anteprima video</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>Salva &amp;&amp; connetti</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>Collega il dispositivo iOS al PC con il metodo selezionato.
Apri l&apos;app e attiva &apos;Streaming&apos;.</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Per un funzionamento ottimale di Orvel Eye Zevarez, la videocamera deve essere posizionata al centro del monitor (in alto o in basso).</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>Inclinazione videocamera (gradi)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(Non disponibile) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>Schermo non idoneo</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>Questo schermo non è supportato dalle funzioni di Orvel Eye Zevarez con l&apos;attuale posizione della videocamera.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>Il supporto di questo schermo è limitato perché è troppo lontano dalla webcam o perché è più grande di 30&apos;&apos;, il che può rendere il tracciamento poco affidabile.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>Modalità di alimentazione</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>Impostazioni dispositivo grafico</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>Selezione dispositivo grafico</translation>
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
        <translation>Tasti rapidi generali</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>PREMI UN TASTO O UNA COMBINAZIONE</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>Questo tasto di scelta rapida era assegnato in precedenza a &quot;{}&quot; </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>Questo tasto di scelta rapida è in conflitto con una scorciatoia usata da un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>FAI CLIC PER ASSEGNARE UN TASTO</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(Nessun tasto rapido assegnato)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>Aggiungi tasto rapido</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>Assegna un tasto di scelta rapida aggiuntivo a questa azione.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>Assegna il tasto di scelta rapida predefinito a questa azione.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>Rimuovi il tasto di scelta rapida da questa azione.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>GAMEPAD</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>ARCADE STICK</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>JOYSTICK DI VOLO</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>VOLANTE</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>MOUSE</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>CONTROLLER</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>Questa associazione è specifica del dispositivo con vendorID: VID_{:04X} e productID: PID_{:04X}</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>Apri impostazioni di sistema</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Attenzione: a causa dell&apos;attuale configurazione del sistema, i tasti di scelta rapida della tastiera non verranno rilevati se l&apos;app Orvel Eye Zevarez non è in primo piano. Per sapere come risolvere, vai su &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Per massimizzare il rilevamento dei tasti di scelta rapida nei giochi che acquisiscono l&apos;input in modo esclusivo, valuta di attivare la modalità di massima compatibilità: vai su &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>L&apos;accesso all&apos;input della tastiera non è disponibile. Per attivarlo, vai in &quot;Impostazioni &gt; Privacy e sicurezza &gt; Monitoraggio dell&apos;input&quot; e attiva l&apos;autorizzazione per Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>L&apos;accesso all&apos;input del gamepad non è disponibile. Per sapere come risolvere, vai su &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>I tasti di scelta rapida ora funzionano in tutto il sistema.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>I tasti di scelta rapida funzionano solo quando Orvel è in primo piano. Installando l&apos;accesso alla tastiera funzioneranno ovunque, anche nei giochi e nelle altre app.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>I tasti di scelta rapida funzionano nelle app e nella maggior parte dei giochi. Alcuni giochi Wayland a schermo intero possono bloccarli. Installando l&apos;accesso alla tastiera ottieni l&apos;esperienza più affidabile nei giochi.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>I tasti di scelta rapida funzionano già ovunque su questo sistema, anche nei giochi a schermo intero. L&apos;installazione dell&apos;accesso alla tastiera è facoltativa: sposta il rilevamento della tastiera di Orvel in un servizio in background dedicato, la stessa configurazione usata su Wayland e nella modalità Gioco di SteamOS.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>La modalità Gioco di SteamOS supporta in modo limitato i tasti di scelta rapida delle app desktop. Installando l&apos;accesso alla tastiera, Orvel rileverà i tasti di scelta rapida in modo affidabile nella modalità Gioco.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>I tasti di scelta rapida non funzioneranno nei giochi o nelle altre app. Concedi l&apos;accesso Accessibilità in Impostazioni di Sistema per attivare i tasti di scelta rapida in tutto il sistema.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel non riesce a leggere i pulsanti del controller. Installando l&apos;accesso al gamepad attiverai i pulsanti che hai associato come tasti di scelta rapida.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>Se associ un pulsante del controller come tasto di scelta rapida, ti servirà l&apos;accesso al gamepad. Installarlo ora è facoltativo.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>Se hai già effettuato la disconnessione e il nuovo accesso ma Orvel Eye Zevarez suggerisce ancora di installare l&apos;accesso alla tastiera, riavvia il computer e avvia di nuovo Orvel.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>I tasti di scelta rapida funzionano solo quando Orvel è in primo piano e Orvel non riesce a leggere i pulsanti del controller. Installando l&apos;accesso a tastiera e gamepad funzioneranno entrambi ovunque.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>I tasti di scelta rapida funzionano nelle app e nella maggior parte dei giochi, ma Orvel non riesce a leggere i pulsanti del controller. Alcuni giochi Wayland a schermo intero possono anche bloccare i tasti di scelta rapida della tastiera. Installando l&apos;accesso a tastiera e gamepad ottieni l&apos;esperienza più affidabile.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>Fai clic sul banner per scoprire di più su Corvane e sull&apos;app Orvel per il gaming e lo streaming.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Sezione &quot;Altro da Corvane&quot;</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>Informazioni su Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>Nessuna connessione a YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>Caricamento del video YouTube</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Aiutaci a migliorare Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>Su una scala da 0 a 10, con quale probabilità consiglieresti Orvel Eye Zevarez ad altri giocatori e streamer?</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>Informativa privacy</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez elabora il feed della videocamera in locale per proteggere la tua privacy. Per maggiori informazioni consulta la nostra informativa sulla privacy.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>Configurazione necessaria</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Completa la configurazione di una videocamera ed esegui la calibrazione per iniziare a usare Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>Calibrazione necessaria</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Completa la calibrazione per iniziare a usare Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez è disattivato</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>La configurazione del sistema è cambiata. Gestisci le impostazioni del tracker per riconfigurare</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>La webcam è attualmente in uso da un&apos;altra applicazione. Seleziona &quot;Orvel Virtual Camera&quot; come dispositivo di ingresso nell&apos;altra applicazione oppure gestisci le impostazioni della videocamera per riconfigurare Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>La webcam selezionata non è compatibile. Se è attualmente in uso da un&apos;altra applicazione, vai in quell&apos;applicazione e imposta un formato webcam compatibile oppure seleziona &quot;Orvel Virtual Camera&quot; come dispositivo di ingresso.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>La webcam selezionata al momento non è compatibile. Se è in uso da un&apos;altra applicazione, vai in quell&apos;applicazione e imposta un formato webcam compatibile oppure seleziona &quot;Orvel Virtual Camera&quot; come dispositivo di ingresso.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>La webcam è attualmente in uso da un&apos;altra applicazione. Seleziona &quot;Orvel Virtual Camera&quot; come dispositivo di ingresso nell&apos;altra applicazione se vuoi che entrambe le applicazioni usino questa videocamera.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>La webcam selezionata non è compatibile. Se è attualmente in uso da un&apos;altra applicazione, vai in quell&apos;applicazione e imposta un formato webcam compatibile oppure seleziona &quot;Orvel Virtual Camera&quot; come dispositivo di ingresso nell&apos;altra applicazione se vuoi che entrambe le applicazioni usino questa videocamera.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>Il dispositivo non è al momento disponibile.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>Impossibile avviare il server API. Probabilmente un&apos;altra applicazione sta usando esattamente lo stesso canale di comunicazione e deve essere chiusa prima.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>Inclinazione videocamera</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Avvia il gioco</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>Posiziona la videocamera al centro, in alto o in basso, dello schermo che vuoi calibrare (ad esempio lo schermo principale di gioco).&lt;br&gt;
Fai clic sull&apos;icona della videocamera corrispondente qui sotto per confermare. Se la videocamera non è perfettamente centrata, compenseremo noi.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>Seleziona l&apos;inclinazione della videocamera. Per una webcam integrata, seleziona &lt;b&gt;Nessuna inclinazione&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>Attiva il tracker per attivare la telecamera immersiva. Ora puoi avviare il gioco. &lt;br&gt;
Riavvia il gioco se era in esecuzione prima dell&apos;installazione di {}. Fai clic qui per vedere tutti i &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;giochi supportati&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>Visita questo sito web per trovare giochi compatibili e istruzioni specifiche per ciascun gioco.
Attiva o disattiva il tracciamento quando vuoi.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez è pronto!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>Per usare la funzione Telecamera immersiva, avvia o riavvia il gioco e controlla la telecamera di gioco con i movimenti degli occhi e della testa.&lt;br&gt;
Alcune eccezioni (ad es. Star Citizen, F1, Farming Simulator) richiedono una rapida modifica delle impostazioni di gioco.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>Esplora le impostazioni</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>Impossibile calibrare.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez è ora configurato</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>Finestra di completamento.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>Usa una scorciatoia per attivare o disattivare il filtro privacy quando ti serve.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>Ricalibrazione rapida.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>Accedi rapidamente alle funzioni di Orvel Eye Zevarez dal menu nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 gradi</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 gradi</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 gradi</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>Configurazione immersione - passaggio 0</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>Configura l&apos;immersione</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>Controlla in modo naturale la telecamera di gioco con i movimenti della testa e degli occhi. &lt;br&gt; Installa il componente richiesto &quot;{}&quot; e
attiva il controllo diretto in oltre 200 giochi compatibili (l&apos;applicazione Opentrack non è necessaria).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>Installa &amp;&amp; configura</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>Salta questo passaggio</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>Non riuscito - Controlla la connessione</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>L&apos;overlay di tracciamento oculare mostra dove stai guardando. Usalo per le registrazioni o come riscontro in tempo reale.
Non preoccuparti se non è perfetto: avrai comunque un&apos;ottima esperienza di gioco.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>Per ricentrare, tieni premuto il tasto di scelta rapida mentre il tracciamento è attivo. Apparirà un punto centrale. Guarda il punto e poi rilascia.&lt;br&gt;
Ecco come ricentrare la telecamera immersiva durante il gioco!</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Calibra Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. Fissa lo sguardo sul centro del punto.
2. Muovi la testa se necessario, ma lascia che siano gli occhi a fare la maggior parte del lavoro.
3. Fai clic con il mouse al centro del punto.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>Non vieni tracciato.
Assicurati che il tuo viso sia visibile e ben illuminato.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>Video a specchio</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>Per le webcam che forniscono un feed video a specchio, questa opzione permette di annullare l&apos;effetto specchio e ripristinare l&apos;orientamento originale.

È importante perché Orvel Eye Zevarez richiede un feed video non specchiato affinché il tracciamento della testa e quello oculare funzionino come previsto.

Se non sai se la tua webcam richiede di annullare l&apos;effetto specchio, prova a eseguire una calibrazione. Se la webcam era specchiata, Orvel Eye Zevarez imposterà automaticamente questa opzione sul valore corretto.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>Motivo sconosciuto. Riprova.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>La calibrazione non è riuscita perché non venivi tracciato.
Assicurati che il tuo viso sia visibile e ben illuminato.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>Avvia la calibrazione: guarda i punti mostrati sullo schermo, così il tracker impara dove stai guardando.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>Tasto per ricalibrazione rapida</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>Il tasto di scelta rapida che ricentra il tracciamento: guarda il centro dello schermo e premilo.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>L&apos;opacità della sovrapposizione che compare sullo schermo mentre il tracciamento viene ricentrato.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>Quanto viene levigato il punto dello sguardo: più filtro lo stabilizza, meno filtro gli fa seguire gli occhi più in fretta.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>Quanto vengono levigati i movimenti della testa: più levigatura stabilizza la posa, meno la rende più reattiva.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>Modalità del filtro privacy</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>Area visibile del filtro privacy</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Configura il tempo dopo il quale lo schermo viene bloccato automaticamente quando Orvel Eye Zevarez non rileva il tuo viso.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>Widget dell&apos;overlay dello sguardo</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>Widget dell&apos;overlay dello sguardo.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>Nascondi l&apos;overlay durante
registrazione/streaming</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>Attiva per nascondere l&apos;overlay sul tuo schermo. L&apos;overlay è disponibile come input aggiuntivo chiamato &apos;Overlay dello sguardo&apos; nei software di registrazione o streaming come OBS.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>L&apos;opzione Nascondi l&apos;overlay durante registrazione/streaming è attiva nelle impostazioni. L&apos;overlay è disponibile come input &apos;Overlay dello sguardo&apos; in software come OBS.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>Usa il tasto di scelta rapida per far saltare il puntatore del mouse nell&apos;area che stai guardando. Fai clic per assegnare un nuovo tasto di scelta rapida nel pannello dei tasti di scelta rapida.

Suggerimento: assegna il tasto di scelta rapida a un pulsante extra del tuo mouse esterno per un accesso ancora più rapido.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>Salto al tocco</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>Appoggia il dito sul touchpad e inizia a muoverlo, oppure usa un tasto di scelta rapida. Il puntatore del mouse salterà nell&apos;area che stai guardando.

Nota: questa funzione è disponibile solo per lo schermo della videocamera (ovvero lo schermo di calibrazione), come configurato nelle impostazioni della videocamera.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>L&apos;installazione del protocollo &quot;FreeTrack 2.0&quot; nel sistema è necessaria affinché i giochi compatibili possano rilevarlo.

Disinstallalo solo se vuoi disattivarlo completamente in tutto il sistema, ad esempio per far tornare completamente ai controlli del mouse giochi come ETS2, oppure se vuoi attivare un&apos;altra applicazione che si basa sullo stesso protocollo, come Opentrack.

Riavvia il gioco per rendere effettive le modifiche all&apos;installazione.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>Attivando l&apos;output FreeTrack 2.0, Orvel Eye Zevarez potrà controllare direttamente la telecamera di gioco in oltre 200 giochi compatibili.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>Questo protocollo non è attualmente installato nel sistema, quindi i giochi compatibili non funzioneranno con Orvel Eye Zevarez. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>Reinstallalo per riattivarlo.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>Un&apos;applicazione esterna sta sovrascrivendo l&apos;installazione di questo protocollo. I giochi compatibili non funzioneranno direttamente con Orvel Eye Zevarez finché non lo reinstalli.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0 non è installato</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>Avvia l&apos;applicazione automaticamente quando accedi al computer.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>Attiva il tracker non appena si avvia l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Selezione video</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>Esclusivo
Seleziona &apos;Esclusivo&apos; per consentire a Orvel Eye Zevarez di controllare le impostazioni della videocamera, ottimizzando le prestazioni di tracciamento alla frequenza fotogrammi e alla risoluzione scelte. Alcune app non potranno usare direttamente la videocamera, ma potranno comunque accedere al feed video scegliendo &apos;Orvel Virtual Camera&apos; come dispositivo di ingresso.

Condiviso
Scegli &apos;Condiviso&apos; per consentire ad altre app di controllare la videocamera. Nella maggior parte dei casi Orvel riceverà comunque il feed video. Le prestazioni di tracciamento varieranno in base a come quelle app impostano la risoluzione e la frequenza fotogrammi. Questa impostazione riduce al minimo il rischio di conflitti con altre applicazioni. Se il feed della videocamera non è disponibile, chiudi le altre app che usano la videocamera e passa a &apos;Esclusivo&apos;.
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>La risoluzione e la frequenza dei fotogrammi della telecamera. Valori più alti tracciano meglio ma richiedono più potenza.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>Dispositivo grafico</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>Il dispositivo grafico che esegue il tracciamento.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>Usa questo tasto di scelta rapida per ricalibrare rapidamente l&apos;eye tracker e contemporaneamente ricentrare la telecamera immersiva sulla posizione attuale della testa, come segue:

1) tieni premuto per visualizzare un punto di calibrazione;
2) posiziona la testa in modo comodo, rivolta in avanti;
3) guarda il punto;
4) rilascia.

Funziona solo mentre Zevarez è attivo. L&apos;operazione richiede pochi istanti.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>Attiva o disattiva il filtro privacy e controlla come viene protetta la tua privacy con un rapido comando da tastiera.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>Attiva o disattiva l&apos;overlay di tracciamento oculare.

L&apos;overlay di tracciamento oculare è visibile solo mentre Zevarez è attivo.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Attiva o disattiva l&apos;opzione &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}&quot;. Si applica solo al profilo attuale della telecamera immersiva.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Attiva o disattiva l&apos;opzione &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}&quot;. Si applica solo al profilo attuale della telecamera immersiva.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>La tua presenza non è rilevata</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>La sessione verrà bloccata tra 5 secondi</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>La sessione verrà bloccata tra 4 secondi</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>La sessione verrà bloccata tra 3 secondi</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>La sessione verrà bloccata tra 2 secondi</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>La sessione verrà bloccata tra 1 secondo</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>Blocco della sessione in corso...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - richiede Apple iTunes</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Hotspot personale</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>Inserimento indirizzo IP</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>Anteprima video del dispositivo di rete</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(connesso)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(disconnesso)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Imposta la lingua che preferisci per Orvel Eye Zevarez (richiede il riavvio per l&apos;aggiornamento). Questa funzione è attualmente in fase beta e stiamo lavorando attivamente per migliorarla. Se noti errori di traduzione o altri problemi, faccelo sapere così potremo apportare miglioramenti!</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>Demo - Movimenti della testa - Veloce</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Questo profilo mostra come ottenere una telecamera che risponde rapidamente ai movimenti della testa, adatta ad esempio ai combattimenti frenetici.

Si ottiene aumentando il parametro &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; e riducendo leggermente il parametro &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot;, in modo che la telecamera risponda più velocemente anche ai movimenti sottili della testa. Il parametro &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; è stato ridotto per offrirti movimenti della telecamera più contenuti.

La risposta ai movimenti degli occhi è disattivata.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>Demo - Movimenti della testa - Rilassato</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Questo profilo mostra una telecamera che risponde in modo fluido ai movimenti della testa, adatta a un&apos;esperienza immersiva più rilassata.

Si ottiene semplicemente riducendo il parametro &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot;, in modo che la telecamera risponda lentamente ai movimenti della testa. Il parametro &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; è stato ridotto per offrirti movimenti della telecamera più contenuti.

La risposta ai movimenti degli occhi è disattivata.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>Demo - Movimenti degli occhi - Scattante</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>Questo profilo mostra una telecamera che risponde rapidamente ai movimenti degli occhi.

Provalo tenendo ferma la testa e spostando lo sguardo tra il centro e i bordi dello schermo mentre giochi. 

La telecamera risponde passando bruscamente dalla posizione frontale alla rotazione desiderata quando sposti lo sguardo dal centro ai bordi dello schermo. Si ottiene massimizzando i parametri &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; e &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; e minimizzando il parametro &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot;. Il parametro &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; è stato ridotto per evitare spostamenti eccessivi della telecamera, che possono risultare disorientanti per alcuni utenti.

La risposta ai movimenti della testa è disattivata.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>Demo - Movimenti degli occhi - Fluido</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>Questo profilo mostra come ottenere una telecamera che risponde in modo fluido e continuo ai movimenti degli occhi.

Provalo tenendo ferma la testa mentre guardi lo schermo durante il gioco. In questo modo la telecamera può rispondere in modo discreto, senza distrarti troppo.

Si ottiene creando una risposta continua, impostando il parametro &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; a 0 e mantenendo i parametri &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; e &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; ai loro valori bilanciati, che forniscono una risposta lineare. Il parametro &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; resta al valore predefinito, che produce movimenti lenti della telecamera.

La risposta ai movimenti della testa è disattivata.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Apri profili</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>tasto di scelta rapida</translation>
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
        <translation>&lt;p&gt;INIZIA DA QUI&lt;/p&gt;

&lt;p&gt;Prova ciascuno dei profili demo durante il gioco ({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;Questi profili mostrano come i movimenti della testa e degli occhi possono controllare la telecamera in modo indipendente e come diverse velocità di risposta influenzano l&apos;esperienza. Usa il {DEMO_PROFILE_RECENTER_HOTKEY_TEXT} &quot;{QUICK_RECALIBRATE_ACTION}&quot; dopo ogni cambio.&lt;/p&gt;

&lt;p&gt;Quando sei pronto, prova il &quot;{PROFILE_NAME_DEFAULT}&quot; come esempio che combina il controllo con la testa e con gli occhi, oppure prova uno dei tanti {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Usa {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK} per perfezionare ogni tipo di movimento nel profilo selezionato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Tracciamento oculare e della testa tramite webcam</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>Puoi nascondere l&apos;overlay dalla tua vista ma acquisirlo comunque nelle registrazioni o persino in streaming con strumenti come OBS o Streamlabs. Aggiungilo come sorgente &apos;Cattura finestra&apos; chiamata &apos;Overlay dello sguardo&apos; e seleziona il metodo di acquisizione &apos;Windows 10 (1903 e successivi)&apos;.</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>Il tuo feedback è stato inviato. Grazie!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>Molto probabile</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>Poco probabile</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>Fai saltare il puntatore del mouse dove guardi con un tasto di scelta rapida.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>Tocca il touchpad per portare il puntatore dove guardi.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>Sposta il puntatore sullo schermo che stai guardando.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>Sfoca o oscura le parti dello schermo che non stai guardando.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=Uso+questo+eye+tracker+per+webcam+nei+giochi+di+simulazione.+Funziona+benissimo,+costa+molto+meno+dei+tracker+hardware+e+c&apos;%C3%A8+una+demo+gratuita.+Lo+consiglio+vivamente.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=Uso+questo+eye+tracker+per+webcam+nei+giochi+di+simulazione.+Funziona+benissimo,+costa+molto+meno+dei+tracker+hardware+e+c&apos;%C3%A8+una+demo+gratuita.+Lo+consiglio+vivamente.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>Uso questo eye tracker per webcam nei giochi di simulazione. Funziona benissimo, costa molto meno dei tracker hardware e c&apos;è una demo gratuita. Lo consiglio vivamente.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gaming</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>Invita &amp;&amp; guadagna</translation>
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
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produttività</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>Impossibile raggiungere il server di accesso. Verifica che l&apos;accesso non sia bloccato da una VPN, un antivirus o un firewall.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>Completa l&apos;accesso nel browser. In attesa</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>Non è stato possibile verificare il tuo account. Controlla la connessione (VPN, firewall) e riprova.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>Non è stato possibile verificare il tuo account. Riprova più tardi. Se il problema persiste, contatta support@orvel.example.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>Si è verificato un errore. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>Email o password non corretti.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Resta connesso</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Accedi per usare Orvel</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>Nessuna connessione a Internet. Controlla la rete e riprova.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>Sei stato disconnesso.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OPPURE</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>Stabilità sui piccoli movimenti della testa</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>Stabilità sui piccoli movimenti degli occhi</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>Amplificazione</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>Zona morta al centro dello schermo</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>Morbidezza della risposta</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>Spostamento verso il bordo dello schermo</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>Movimento max telecamera</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>Posizione max testa</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>Definisce la posizione della testa necessaria per raggiungere il Movimento max telecamera</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>Il movimento massimo della telecamera di gioco. Viene raggiunto quando arrivi alla Posizione max testa.</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Avvia Zevarez</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Ferma Zevarez</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Aggiornamenti automatici</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>Mantieni Orvel aggiornato con i miglioramenti e le correzioni più recenti. Gli aggiornamenti vengono scaricati in background e sono pronti per l&apos;installazione quando chiudi Orvel.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Aggiornamenti beta</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>Prova le nuove funzioni e i miglioramenti di Orvel prima del rilascio generale. Gli aggiornamenti beta potrebbero essere meno stabili di quelli normali.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installa e riavvia</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>Scopri le novità</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Apri impostazioni notifiche</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>con tecnologia</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versione attuale</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>Overlay per registrazione/streaming</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Ottieni supporto su Discord</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>Lasciaci un feedback</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>Supporto e community</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Condividi con gli amici</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>Configurazione guidata</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Impostazioni di Zevarez</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNZIONI</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERALE</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>Impostazioni dell&apos;overlay di tracciamento oculare</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>Configura le impostazioni dell&apos;overlay di tracciamento oculare.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>Seleziona un profilo e regola le impostazioni della telecamera immersiva secondo le tue preferenze.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Connessione ai giochi</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Configura il modo in cui Orvel comunica con i giochi e gli ambienti di compatibilità.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>Impostazioni di produttività e privacy</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Supporto e feedback</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>Risolvi i problemi, condividi con altri o inviaci un feedback.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>Schermo principale e posizione della videocamera</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>Fai clic sull&apos;icona della videocamera corretta per indicare dove è posizionato il dispositivo rispetto agli schermi disponibili.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>Seleziona l&apos;inclinazione della videocamera:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>Seleziona un dispositivo di ingresso.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>Schermo con supporto limitato</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>Calibrazione completata</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>Il tracciamento oculare è stato aggiornato. Fai clic in un punto qualsiasi per continuare.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>Calibrazione non riuscita</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Esclusivo</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condiviso</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>Controllato esternamente</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>Reinstalla nelle impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Nascondi l&apos;overlay durante registrazione/streaming</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>Software di terze parti</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>Riconoscimenti del software di terze parti</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>Registrazione e streaming</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>Colore (hex) e opacità (%) dell&apos;overlay</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>Imposta il colore (hex) e l&apos;opacità (%) dell&apos;overlay di tracciamento oculare.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>Raggio dell&apos;overlay</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>Imposta il raggio dell&apos;overlay di tracciamento oculare come percentuale delle dimensioni dello schermo.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>Serve aiuto con la configurazione?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Inserisci la tua email</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>Guarda il video</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Unisciti a noi su Discord</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>Hai commenti o suggerimenti?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>I tuoi commenti</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>Ottieni l&apos;accesso ora</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>Non hai ancora Orvel?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>Scegli la videocamera</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>Scegli videocamera</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>Posiziona la videocamera</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Avvia la calibrazione</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>Regola l&apos;inclinazione della videocamera</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>Seleziona la videocamera da usare per il tracciamento.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>Segui le istruzioni nella schermata successiva per eseguire la calibrazione.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>Dimensioni dello schermo non supportate</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>Guide di configurazione dei giochi</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>Verso il basso</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>Non inclinata</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>Verso l&apos;alto</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>Ricentra il tracciamento</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>Tieni premuto il tasto</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>Ricentra (tieni premuto)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Accesso alla videocamera</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>Risoluzione e frame rate</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>Annulla effetto specchio</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>Metodo di connessione del dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Crea nuovo profilo</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>Modifica informazioni profilo</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>Il nuovo profilo partirà con le impostazioni consigliate per il controllo diretto della telecamera di gioco.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>Seleziona il profilo di impostazioni da applicare al comportamento della telecamera immersiva.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>Profili della community</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>Mostra controlli avanzati</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>Nascondi controlli avanzati</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>Metodi di connessione ai giochi</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>Risposta della telecamera ai movimenti della testa</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>Risposta della telecamera ai movimenti degli occhi</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>Collega la risposta di posizione della telecamera all&apos;orientamento della testa</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>Rotazione orizzontale (imbardata)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>Rotazione verticale (beccheggio)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>Rotazione laterale (rollio)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>Posizione orizzontale (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>Posizione verticale (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>Posizione in avanti (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>Controlla l&apos;ampiezza della rotazione della testa attorno alla rotazione centrale entro la quale la telecamera non ruota.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>Controlla l&apos;ampiezza dello spostamento della testa attorno alla posizione centrale entro la quale la telecamera non si muove.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>Quanto gli occhi possono spostarsi orizzontalmente dal centro dello schermo prima che la telecamera risponda.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>Quanto gli occhi possono spostarsi verticalmente dal centro dello schermo prima che la telecamera risponda.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controlla quanto bruscamente cambia l&apos;angolazione della telecamera quando sposti lo sguardo dal centro ai bordi dello schermo.
• Bassa: movimento netto e brusco
• Alta: risposta dolce e graduale</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controlla quanto bruscamente cambia l&apos;angolazione della telecamera quando ruoti la testa dalla posizione centrale alla rotazione massima.
• Bassa: movimento netto e brusco
• Alta: risposta dolce e graduale</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controlla quanto bruscamente cambia l&apos;angolazione della telecamera quando sposti la testa dalla posizione centrale alla posizione massima.
• Bassa: movimento netto e brusco
• Alta: risposta dolce e graduale</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>Controlla se la risposta della telecamera è più concentrata vicino al centro o verso i bordi dello schermo.

• Bassa: la telecamera risponde più attivamente vicino al centro dello schermo.
• Alta: la telecamera risponde più attivamente vicino ai bordi dello schermo.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>Zona morta al bordo dello schermo</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>Porzione vicino ai bordi sinistro e destro dello schermo in cui il movimento degli occhi smette di influire sulla telecamera.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>Porzione vicino ai bordi superiore e inferiore dello schermo in cui il movimento degli occhi smette di influire sulla telecamera.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>Rotazione orizzontale massima della telecamera, raggiunta guardando verso i bordi sinistro e destro dello schermo.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>Rotazione verticale massima della telecamera, raggiunta guardando verso i bordi superiore e inferiore dello schermo.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>Inverte la direzione di rotazione della telecamera.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>Inverte la direzione di spostamento della telecamera.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>Usa impostazione di sistema (predefinita)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Userà le impostazioni della modalità di alimentazione applicate in Windows</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>Bilancia automaticamente le prestazioni con il consumo energetico</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Risparmio energia</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>Riduce le prestazioni per la massima efficienza energetica</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Prestazioni elevate</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>Prestazioni migliori, ma può consumare più energia</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>Apri finestra di accesso rapido</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>Pausa in posizione attuale</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>Pausa al centro</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Ulteriori informazioni...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Apri impostazioni di sistema</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>È stato rilevato che il feed video di questa webcam è a specchio.
L&apos;impostazione &quot;Annulla effetto specchio&quot; è stata impostata automaticamente sul valore corretto. Riprova a calibrare.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>Se attivo, le aree che non stai guardando verranno nascoste per proteggere la tua privacy.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>Seleziona l&apos;effetto visivo usato per proteggere la tua privacy e nascondere le aree che non stai guardando.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>Intensità sfocatura</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>Controlla quanta sfocatura viene usata per nascondere le aree dello schermo che non stai guardando. Un&apos;intensità maggiore rende più difficile per gli altri capire il contenuto sfocato.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>Sfumatura sfocatura</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>Controlla quanto è graduale la transizione dalle aree nitide a quelle sfocate.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>Intensità oscuramento</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>Controlla quanto oscuramento viene usato per nascondere le aree dello schermo che non stai guardando. Un&apos;intensità maggiore rende più difficile per gli altri vedere il contenuto sottostante.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>Sfumatura oscuramento</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>Controlla quanto è graduale la transizione dalle aree non oscurate a quelle oscurate.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>Seleziona la forma dell&apos;area visibile: un cerchio o un rettangolo attorno al punto che stai guardando, oppure l&apos;intera finestra che stai guardando.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Larghezza rettangolo</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>Imposta la larghezza dell&apos;area visibile rettangolare.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Altezza rettangolo</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>Imposta l&apos;altezza dell&apos;area visibile rettangolare.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diametro cerchio</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>Imposta il diametro dell&apos;area visibile circolare.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>Attiva per bloccare automaticamente lo schermo quando ti allontani dal dispositivo e proteggere i tuoi dati.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>Timeout blocco sistema</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>Attiva per portare in primo piano un&apos;applicazione in background quando la guardi.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>Configura il tempo necessario per attivare la finestra che stai guardando.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>Attiva per spostare automaticamente il controllo del mouse sullo schermo che stai guardando. Per prestazioni ottimali, assicurati che gli schermi mostrati nelle impostazioni ``Posizione della videocamera`` (scheda Videocamera) rappresentino correttamente la disposizione fisica dei tuoi schermi. In caso contrario, modificala nella sezione ``Ridisponi gli schermi`` delle Impostazioni di Windows.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>Seleziona come si comporta il puntatore quando passa da uno schermo all&apos;altro: se spostarsi al centro dello schermo o tornare esattamente dov&apos;era prima (Precedente).</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>Seleziona se e come visualizzare più puntatori (uno per schermo).</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tasto rapido</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>Imposta un tasto rapido</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>Appoggia il dito sul touchpad e inizia a muoverlo. Il cursore apparirà dove guardi.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>Registrazione del protocollo richiesta</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>Apri o nascondi la finestra di accesso rapido per controllare le funzioni principali.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>Attiva l&apos;azione di salto del puntatore.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>Pausa in posizione attuale</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>Mette in pausa la telecamera immersiva mantenendo la telecamera di gioco nella posizione attuale. Premi di nuovo per riprendere.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>Pausa in posizione centrale</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>Mette in pausa la telecamera immersiva con la telecamera di gioco rivolta in avanti, in posizione centrale. Premi di nuovo per riprendere.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>Risposta ai movimenti degli occhi</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>Risposta ai movimenti della testa</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>Attiva o disattiva il tracker (ON/OFF).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>Analizza ciò su cui ti concentri per salire di livello più in fretta</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>Usa l&apos;overlay di tracciamento oculare quando registri le tue partite per scoprire su cosa ti concentri, cosa ti sfugge e come accelerare i tuoi progressi. Personalizza l&apos;overlay regolandone colore e trasparenza. Usa il tasto di scelta rapida della ricalibrazione rapida per ricentrare quando necessario.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>Personalizza nelle impostazioni</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>Registra o trasmetti senza distrazioni</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Pubblica il profilo nello Steam Workshop</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>Dettagli del profilo (da verificare)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>Opzioni di pubblicazione</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITOLO</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>AUTORE</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Il nome del tuo profilo Steam viene usato per la scheda nello Steam Workshop.
Ovunque altrove, anche nell&apos;app Orvel Eye Zevarez e nella community esterna a Steam, verranno usate queste informazioni.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>GIOCHI</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>GENERI</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>MINIATURA</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>Immagine predefinita</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Mantieni attuale</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>NOTA DELLE MODIFICHE</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>Descrivi cosa è cambiato...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>Pubblica il profilo attuale per condividerlo con la community di Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>Condividi di nuovo il profilo attuale, così gli iscritti avranno le tue ultime modifiche.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Sfoglia i profili condivisi dalla community nello Steam Workshop per avviare rapidamente la tua configurazione.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>Lo Steam Workshop si aprirà nel browser web. 

Come scaricare: copia l&apos;URL o l&apos;ID dell&apos;elemento dalla barra degli indirizzi del browser e incollalo nel campo qui sotto, poi fai clic sul pulsante &quot;Scarica&quot;. Una volta scaricato, il profilo verrà aggiunto all&apos;elenco qui sopra.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>Incolla nel campo un URL o un ID elemento valido dello Steam Workshop, poi fai clic per scaricare il profilo della community. Una volta scaricato, il profilo verrà aggiunto all&apos;elenco qui sopra.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>Suggerimento: copia l&apos;URL o l&apos;ID dell&apos;elemento direttamente dalla barra degli indirizzi del browser.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Seleziona come Orvel comunica con il gioco</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>Emulazione tracciamento della testa</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Giochi con Wine, Proton, ecc.)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>Invia i comandi della telecamera immersiva a un&apos;interfaccia supportata da molti giochi</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel non è affiliato, approvato, sponsorizzato né associato in alcun modo a NaturalPoint. Orvel Eye Zevarez è un prodotto indipendente che utilizza componenti OpenTrack o implementazioni proprie per interagire con i giochi. TrackIR® è un marchio registrato di NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>UDP su rete</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>Invia dati di posa OpenTrack UDP a giochi come X4: Foundations</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>Tramite l&apos;applicazione OpenTrack</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>Usa l&apos;app OpenTrack come ponte tra Orvel e il gioco</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>Configurazione degli ambienti di compatibilità</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilità</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Ottimizzato</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>Cerca ambienti di compatibilità (Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Cerca di nuovo Steam Proton, Wine, Lutris, CrossOver e gli altri ambienti di compatibilità supportati.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Aggiungi un ambiente di compatibilità che Orvel non ha trovato automaticamente. Sceglierai la posizione del prefisso e, se necessario, il runner usato per aggiornarlo.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>Aggiungi ambiente di compatibilità</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>Posizione (prefisso)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>Seleziona runner</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>Nessun runner selezionato</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>Applicazione OpenTrack</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>Driver di emulazione dispositivo di tracciamento della testa</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Usa questa guida se vuoi configurare l&apos;applicazione esterna OpenTrack invece della configurazione di emulazione del dispositivo gestita da Orvel.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>Crea un nuovo profilo partendo dalle impostazioni consigliate per il controllo diretto della telecamera di gioco.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>Elimina il profilo selezionato.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>Duplica il profilo selezionato.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>Modifica nome e informazioni del profilo</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>Modifica il nome e le informazioni del profilo selezionato.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>Importa/esporta profili</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>Apri la cartella dei profili in Esplora file.

Importa: copia i file dei profili in questa cartella.
Esporta: copia i file dei profili da questa cartella.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Condividi e scopri i profili creati dalla community di Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>Pubblica il tuo profilo</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>Sfoglia i profili della community</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>Scarica profilo</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Il tuo sistema</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>Le modifiche riguardano i giochi che usano la connessione TrackIR di sistema di Windows.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>Le modifiche si applicano solo all&apos;ambiente di compatibilità di questo gioco.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>Le modifiche riguardano i giochi che usano questo ambiente di compatibilità condiviso.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>L&apos;app Orvel Eye Zevarez iOS trasforma il tuo iPad/iPhone in un eye tracker. Visita &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; per istruzioni di configurazione dettagliate.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Collega la webcam o seleziona l&apos;app Orvel Eye Zevarez iOS
come dispositivo di ingresso.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Per visualizzare l&apos;anteprima del feed video dell&apos;app Orvel Eye Zevarez iOS, fai prima clic su Salva per tentare la connessione all&apos;app Orvel Eye Zevarez iOS. Poi riprova.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Specifica come vuoi connetterti al dispositivo iOS su cui è in esecuzione l&apos;app Orvel Eye Zevarez iOS. Nota: seleziona &quot;Streaming&quot; nell&apos;app Orvel Eye Zevarez iOS prima di connetterti. 

Hotspot personale
Usa la funzione Hotspot personale del dispositivo iOS per creare una rete locale e connettervi il PC. Funziona in modalità wireless o via cavo (consigliato), se colleghi il dispositivo al PC tramite USB. Se il PC accede a Internet potrebbero essere applicati costi per il traffico dati.

Inserimento indirizzo IP
Connettiti manualmente al dispositivo iOS inserendo il suo indirizzo IP. Il dispositivo e il PC devono trovarsi sulla stessa rete locale.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Specifica l&apos;indirizzo IP del dispositivo su cui è in esecuzione l&apos;app Orvel Eye Zevarez iOS. L&apos;IP è visualizzato nella schermata principale dell&apos;applicazione Orvel Eye Zevarez iOS, sotto &quot;My IP is:&quot;</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>Profilo telecamera immersiva</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>Metodo di connessione al gioco</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>Opacità overlay di ricentraggio (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>Opacità dell&apos;overlay di ricentraggio</translation>
    </message>
</context>
</TS>
