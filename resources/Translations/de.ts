<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Sichtschutzfilter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez öffnen</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>Schnellzugriff öffnen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Anwesenheitserkennung</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Eye-Tracking-Overlay</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>Fensterauswahl</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>Mehrbildschirm-Zeiger</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>Mauszeigersprung</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>Ihre Webcam wird für Eye-Tracking in Echtzeit verwendet. Die Verarbeitung erfolgt lokal, um Ihre Privatsphäre zu schützen.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>Möchten Sie Ihre Änderungen speichern, bevor Sie das Einstellungsfenster schließen?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>Möchten Sie Ihre Änderungen übernehmen oder verwerfen, bevor Sie diesen Tab verlassen?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez läuft weiterhin im Infobereich.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>Möchten Sie „{}“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>Ein Profilname darf die folgenden Zeichen nicht enthalten: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>Ein Profilname muss zwischen {} und {} Zeichen lang sein</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>Ein Profil mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>Die Beschreibung ist zu lang. Bitte entfernen Sie etwas Text oder einige Zeilenumbrüche.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>Ihr neues Profil übernimmt die Einstellungen des Profils „{}“.</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>Über das Bearbeiten.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Konfigurieren Sie die Systemeinstellungen von Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>Wählen Sie die verwendete Kamera, den Hauptbildschirm für die Funktionen von Orvel Eye Zevarez oder die Kameraposition für ein optimales Tracking.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Schnelleinrichtung</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Starten Sie die Schritt-für-Schritt-Anleitung zur Einrichtung von Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>Kalibrierung und Filterung</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>Blickfilterung</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>Head-Tracking-Glättung</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>Tracker-Einrichtung</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>Anleitung zur Tracker-Einrichtung</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>Anleitung zur Tracker-Einrichtung.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>Aktuelle Spielverbindung des Trackers</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>Tracker der aktuellen Spielverbindung</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>Aktuelle Spielverbindung ein</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>Aktuelle Spielverbindung aus</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>Einstellungen der immersiven Kamera</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>Einstellungen der Spielverbindung</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>Öffnet die Einstellungen der immersiven Kamera, in denen Sie das Profil wählen, das die Spielkamera bewegt.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>Öffnet die Einstellungen der Spielverbindung, in denen Sie wählen, wie die Tracking-Daten Ihre Spiele erreichen.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>Aktuelle Spielverbindung des Trackers.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Immersive Kamera</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

Klicken Sie hier, um Profile anzuzeigen und auszuwählen.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>Profil duplizieren</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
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
        <translation>📤Veröffentlichen</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤Erneut veröff.</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍Durchsuchen</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>Entdecken Sie Profile im Steam Workshop.</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>Entdecken Sie Profile im Steam Workshop (Demo).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Workshop-Download</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Profile aus dem Steam Workshop herunterladen (Demo).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>Bereich „Einfach“</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>Einfache Einstellungen.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>Schaltfläche „Erweiterte Einstellungen anzeigen“</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>Erweiterte Einstellungen anzeigen.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Opentrack-Einrichtungsanleitung</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Verwenden Sie die Opentrack-Anwendung als Schnittstelle zwischen Orvel Eye Zevarez und Ihrem Spiel. Dies wird empfohlen, wenn Sie eine Spielverbindungsmethode benötigen, die weder eine native Orvel-Eye-Zevarez-Integration noch das {freetrack_protocol}-Protokoll ist. Der Nachteil ist, dass die Opentrack-Anwendung während des Spielens laufen muss.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>Head-Tracking-Stabilität</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>Legt fest, ob die Kamera bei kleinen Kopfbewegungen ruhig bleibt.

Tipp: Um schnelles Kamerazittern durch Webcam-Rauschen oder schwache Beleuchtung zu verringern oder die Kamerareaktion zu verlangsamen, erhöhen Sie die Einstellung `Head-Tracking-Glättung`. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>Eye-Tracking-Stabilität</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>Legt fest, ob die Kamera bei kleinen Augenbewegungen ruhig bleibt, etwa beim Lesen nahe der Bildschirmmitte.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>Head-Tracking</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>Eye-Tracking</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>Head-Tracking-Empfindlichkeit</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>Wie weit sich die Kamera bei derselben Kopfbewegung dreht und bewegt: Höhere Werte verstärken Ihre Kopfbewegungen stärker.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>Eye-Tracking-Empfindlichkeit</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>Wie weit sich die Kamera bei derselben Augenbewegung dreht: Höhere Werte drehen sie weiter, wenn Sie zu den Bildschirmrändern blicken.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>Eye-Tracking-Reaktionsfähigkeit</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Wie schnell die Kamera Ihren Augenbewegungen folgt: Höhere Werte lassen sie schneller reagieren, niedrigere Werte bewegen sie ruhiger.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>Head-Tracking-Reaktionsfähigkeit</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Wie schnell die Kamera Ihren Kopfbewegungen folgt: Höhere Werte lassen sie schneller reagieren, niedrigere Werte bewegen sie ruhiger.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>Über diesen Bereich.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>Stellen Sie fein ein, wie die Kamera Ihrem Kopf folgt: Totzonen, maximale Drehung und Bewegung, Weichheit der Reaktion und Richtung für jede Achse.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>Stellen Sie fein ein, wie sich die Kamera dreht, wenn Sie über den Bildschirm blicken: Totzonen, maximale Drehung, Weichheit der Reaktion und Richtung für jede Achse.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>Wenn aktiviert, bewegt sich die Kamera in die Richtung, in die Ihr Kopf zeigt, sodass sie sich beim Vorbeugen dorthin bewegt, wohin Sie blicken. Wenn deaktiviert, bewegt sie sich entlang fester Achsen.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>Kopf-Gieren</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>Gieren des Kopfes (Drehung nach links/rechts).</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>Kopf-Nicken</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>Nicken des Kopfes (Neigung nach oben/unten).</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>Kopf-Rollen</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>Rollen des Kopfes (seitliche Neigung).</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>Kopf X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>Kopf X.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>Kopf Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>Kopf Y.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>Kopf Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>Kopf Z.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>Augen-Gieren</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>Gieren der Augen (Blick nach links/rechts).</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>Augen-Nicken</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>Nicken der Augen (Blick nach oben/unten).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>Max. Ausgabe</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>Totzone Kopfdrehung</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>Totzone Kopfposition</translation>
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
        <translation>DoF aktiviert</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>DoF invertiert</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Produktivität &amp; Datenschutz</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Legen Sie fest, wie Sie die Funktionen von Orvel Eye Zevarez zur Steigerung Ihrer Produktivität nutzen möchten, etwa den Mauszeigersprung auf mehrere Bildschirme oder das Versetzen des Zeigers per Touchpad, und wie Sie sie zum Schutz Ihrer Privatsphäre nutzen möchten, etwa durch Weichzeichnen des Bildschirms oder Sperren des Bildschirms, wenn Sie Ihr Gerät verlassen.</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>Max. Kameradrehung</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>Max. Kopfdrehung</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>Legt die Kopfdrehung fest, die nötig ist, um die max. Kameradrehung zu erreichen</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>Die stärkste Drehung der Spielkamera. Sie wird erreicht, sobald Sie die max. Kopfdrehung erreichen.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>Gruppe zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>Setzt diese Gruppe auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- Spiele:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- Genres:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>Schreibgeschütztes Profil. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Aus dem Steam Workshop heruntergeladen (abonniert).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>Sie haben dieses Profil in der Orvel-Eye-Zevarez-Community veröffentlicht.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Steam-Workshop-Profil #{} aktualisieren</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>Erneut veröffentlichen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Steam-Workshop-Tag für Profil-Upload</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Öffentlichkeit:&lt;/b&gt; Mit der Veröffentlichung stimmen Sie zu, dieses Profil auf Steam öffentlich zu machen und Orvel-Eye-Zevarez-Nutzern &lt;b&gt;außerhalb von Steam&lt;/b&gt; zur Verfügung zu stellen.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Synchronisierung:&lt;/b&gt; Um Abweichungen bei Titel, Beschreibung oder Tags zu vermeiden, bearbeiten Sie Ihr Profil nur in der App und veröffentlichen Sie es dann &lt;b&gt;hier&lt;/b&gt; erneut, nicht auf der Steam-Workshop-Website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Datenschutz:&lt;/b&gt; Geben Sie nur Informationen an, die Sie problemlos &lt;b&gt;öffentlich sichtbar&lt;/b&gt; machen möchten.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Zustimmung</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>Zum Veröffentlichen des Profils ist mindestens ein Spiel-Tag erforderlich.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>Zum Veröffentlichen des Profils ist mindestens ein Genre-Tag erforderlich.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>Es werden nur JPG-, PNG- und GIF-Bilder unter 1 MB unterstützt.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Upload wird vorbereitet...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Workshop-Objekt wird erstellt...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Wird in den Steam Workshop hochgeladen...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>Profil erfolgreich in den Steam Workshop hochgeladen.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>Profil erfolgreich in den Steam Workshop hochgeladen (ID: {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>Das Workshop-Objekt konnte nicht erstellt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>Das Workshop-Objekt konnte nicht hochgeladen oder aktualisiert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>Der Upload-Ordner konnte nicht vorbereitet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Ihre Einstellungen für Opentrack</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>Ihre Open-Beta-Einstellungen</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>Dieses Profil wurde automatisch aus Ihren Einstellungen von Orvel Eye Zevarez Version 2.4.5 oder älter übernommen</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>Dieses Profil wurde automatisch aus Ihren Einstellungen von Orvel Eye Zevarez Open Beta Release 2.5.2 übernommen</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Standardprofil für Opentrack</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>Dieses Profil enthält empfohlene Einstellungen für die Verbindung mit einem Spiel über die Opentrack-Anwendung.

Es sendet kaum veränderte Head- und Eye-Tracking-Daten mit geringer Filterung an Opentrack, sodass Sie Filterung und Zuordnungen stattdessen in Opentrack konfigurieren können.

Das Freetrack-2.0-Protokoll ist deaktiviert, da Opentrack es verwendet.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Standardprofil</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Mein Profil für Opentrack</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>Dieses Profil wurde automatisch aus „{}“ dupliziert, das nicht bearbeitet werden kann. Diese Kopie können Sie frei bearbeiten.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Kopie</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>Das Standardprofil enthält cockpittaugliche Grundeinstellungen für die direkte Steuerung der Spielkamera, damit Sie sofort loslegen können.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Leistungseinstellungen</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>Leistungseinstellungen.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>Tastenkürzel-Einstellungen</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Konfigurieren Sie die Tastenkürzel für verschiedene Aktionen in Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Rechtliche Informationen zu Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (Build {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>Drittanbieter-Danksagungen sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>Schweizer Software</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>Schnellstart-Schaltfläche der Einstellungen</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>Sie werden nicht erfasst
Stellen Sie sicher, dass Ihr Gesicht sichtbar ist</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>Tastenkürzel zuweisen</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>Weichzeichnerstärke (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>Weichzeichner-Übergang (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>Abdunkelungsstärke (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>Abdunkelungs-Übergang (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Breite (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>Höhe (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>Durchmesser (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>Systemsperre nach (Sekunden)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>Farbe (Hex) &amp; Deckkraft (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>Radius (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>Verzögerung (Millisekunden)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>Dieses AppImage erhält {}-Updates.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>Der Update-Kanal dieses AppImage ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Version {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>Update-Metadaten wurden nicht geladen.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Nach Updates für Orvel Eye Zevarez suchen.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>Update-Metadaten werden aktualisiert...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Update wird gestartet...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>Update-Metadaten geladen.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>Updatesuche fehlgeschlagen: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>Update verfügbar: {} (Build {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>Aktuell: {} (Build {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>Neue Version {} ist verfügbar.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>Wird heruntergeladen... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} ist bereit zur Installation.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} ist bereit zum Neustart.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>Das Update wird beim nächsten Start übernommen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>Suche momentan nicht möglich. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>Update konnte nicht vorbereitet werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>Download des Updates fehlgeschlagen. Später erneut versuchen.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>Die Update-Funktion ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>Nicht unterstützte Update-Plattform: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Die Windows-Update-Metadaten enthalten keine Appcast-URL.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>Die macOS-Update-Metadaten enthalten keine Appcast-URL.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>Orvel muss für Updates aus einem installierten macOS-App-Bundle ausgeführt werden.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>Das WinUpdrift-Hilfsprogramm ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>Das Updrift-Hilfsprogramm ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>In diesem Build fehlt der öffentliche WinUpdrift-Schlüssel.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Die Windows-Update-Metadaten sind unvollständig.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>Dauerhafter Speicher für Updates ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>Das vorbereitete Update ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>WinUpdrift-Updatesuche gestartet.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Updrift-Updatesuche gestartet.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>Linux-AppImage-Updates erfordern die Ausführung aus einem AppImage.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>Das Tool AppImageUpdate wurde im PATH nicht gefunden.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>AppImageUpdate gestartet.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>Update-Installationsprogramm gestartet. Orvel wird geschlossen...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>Das Update wurde nicht installiert.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>Update-Vorgang abgeschlossen.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>Update installiert. Orvel wird neu gestartet...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>Über den Kanal.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>Metadaten aktualisieren</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>Update vorbereiten</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>Version {} wurde erfolgreich installiert.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - Update verfügbar</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - Update bereit</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>Version {} wird installiert, wenn Sie Orvel schließen.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>Version {} wird installiert, wenn Sie Orvel beenden.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel wurde auf Version {} aktualisiert. Starten Sie neu, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>Aktivieren Sie Benachrichtigungen für Update-Hinweise.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>Über die Methoden.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel wandelt Ihre Kopf- und Augenbewegungen in Kamerasteuerung um. Die Spielverbindungsmethode ist der Weg, auf dem diese Steuerdaten das Spiel erreichen.&lt;/p&gt;&lt;p&gt;Verschiedene Spiele empfangen Kamerasteuerung auf unterschiedliche Weise. Wählen Sie die Methode, die das Spiel erwartet, oder das Tool, das Sie zwischen Orvel und das Spiel schalten möchten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verwenden Sie diese Methode für viele TrackIR*-/Opentrack-kompatible Spiele.&lt;/p&gt;&lt;p&gt;Orvel kombiniert Head- und Eye-Tracking zu einem Kamerasignal für das Spiel und stellt es über die konfigurierte Geräteemulations-Schnittstelle bereit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel sollte nativ auf Ihrem Betriebssystem laufen, diese Schnittstelle setzt jedoch voraus, dass das Spiel in einer Kompatibilitätsumgebung wie Wine, Steam Proton, Lutris oder CrossOver läuft und der Treiber installiert ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verwenden Sie diesen Weg für Spiele, die das OpenTrack-UDP-Posenprotokoll direkt lesen.&lt;/p&gt;&lt;p&gt;Orvel sendet die gefilterte Pose der immersiven Kamera an den konfigurierten UDP-Port. Unterstützt werden u. a. X4: Foundations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verwenden Sie diesen Weg, wenn die externe OpenTrack-Anwendung die Spielverbindung übernimmt.&lt;/p&gt;&lt;p&gt;Orvel sendet die Tracking-Daten an OpenTrack; OpenTrack wendet dann seine eigene Konfiguration an und leitet das Ergebnis an das Spiel weiter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>UDP-Port</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>Verwenden Sie denselben Port in den OpenTrack-UDP-Eingabeeinstellungen des Spiels. Der Standard-UDP-Port von OpenTrack ist 4242.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>In jeder Kompatibilitätsumgebung muss ein Treiber installiert sein. Orvel versucht, Umgebungen automatisch zu finden und zu konfigurieren, die Einrichtung kann jedoch 30–60 Sekunden pro Installation dauern. Sie können auch eigene Umgebungen hinzufügen oder die Treiberoption wählen:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>Erforderliche Schnittstellenregistrierung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>Kompatibilitätsumgebungen</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>Keine Kompatibilitätsumgebungen gefunden</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>Kompatibilitätsumgebungen werden gesucht...

Dies kann pro neu gefundener Umgebung 30–60 Sekunden dauern.</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton: {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>Diese benutzerdefinierte Kompatibilitätsumgebung entfernen?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>Runner für Umgebung hinzufügen</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>Bearbeiten Sie dieses Profil, um einen gültigen Wine-Runner festzulegen.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>Diese Kompatibilitätsumgebung ist bereits aufgeführt.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Wählen Sie einen Wine-Präfix-Ordner.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>Der gewählte Ort ist kein Ordner.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>Der gewählte Ort sieht nicht wie ein Wine-Präfix aus: drive_c fehlt.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>Der gewählte Ort sieht nicht wie ein Wine-Präfix aus: user.reg fehlt.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Wählen Sie eine ausführbare Wine-Runner-Datei.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>Der gewählte Runner ist keine Datei.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>Der gewählte Runner ist nicht ausführbar.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel kann diesen Runner nicht verwenden: Sein Pfad ist nicht UTF-8. Benennen Sie den Ordner um oder wählen Sie einen anderen Runner: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>Diese Schnittstelle ist derzeit nicht auf Ihrem System installiert, daher können kompatible Spiele keine Steuerung der immersiven Kamera empfangen.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>Schließen Sie das Spiel und alle Apps, die diese Kompatibilitätsumgebung verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>Bearbeiten Sie diese Umgebung, wählen Sie einen gültigen Runner und klicken Sie erneut auf „Installieren“.</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel konnte diese Umgebung nicht konfigurieren. Schließen Sie das Spiel, falls es läuft, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel kann diese Umgebung nicht einrichten: Der Name ihres Ordners ist nicht UTF-8. Benennen Sie den Ordner um und klicken Sie dann auf „Aktualisieren“: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel hat die OpenTrack-Kompatibilitätsdateien noch nicht heruntergeladen. Prüfen Sie die Internetverbindung und klicken Sie in einer Minute auf „Aktualisieren“, oder wählen Sie den Treiber „Optimiert“.</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>Treiber konnte nicht konfiguriert werden</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel konnte diese Kompatibilitätsumgebung nicht konfigurieren. Schließen Sie das Spiel und alle Apps, die diese Kompatibilitätsumgebung, dieses Wine-Präfix, diese CrossOver-Bottle oder den wineserver noch verwenden könnten. Klicken Sie dann erneut auf „Installieren“. Wenn dies weiterhin fehlschlägt, bearbeiten Sie die Umgebung und prüfen Sie, ob der Runner gültig ist.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Opentrack-Anwendung</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie, welche Schnittstelle für dieses System installiert wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kompatibilität&lt;/b&gt;&lt;br&gt;Verwendet die bewährte OpenTrack/FreeTrack-2.0-Schnittstelle. Einige Spiele wie Elite Dangerous unterstützen nur diese Methode, sie kann jedoch Probleme verursachen, etwa gesperrte Maussteuerung in Spielen wie Euro Truck Simulator 2, wenn das Tracking nicht aktiv ist.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimiert&lt;/b&gt;&lt;br&gt;Verwendet die für Orvel Eye Zevarez optimierte Schnittstelle, die in Kompatibilitätsumgebungen wie Wine, Proton, Lutris oder CrossOver eine noch flüssigere Darstellung und geringere Latenz erreicht. Einige Spiele wie Elite Dangerous unterstützen sie jedoch nicht.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Nicht installiert&lt;/b&gt;&lt;br&gt;Entfernt die Treiberinstallation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>Warnung: Die Treiberinstallation dauert 30–60 Sekunden pro Umgebung und kann in einer aktiven Umgebung fehlschlagen. Das Spiel bzw. der Spiele-Launcher darf also nicht laufen.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>Tracker beim App-Start starten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Nur links</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Nur rechts</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>Erfasste Augen</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>Wählen Sie, ob das linke, das rechte oder beide Augen erfasst werden, um zu bestimmen, wohin Sie auf dem Bildschirm blicken. Wählen Sie nach Möglichkeit „Beide“ für das robusteste Tracking. Wählen Sie „Nur links“ oder „Nur rechts“, wenn Sie ein deutlich dominantes Auge haben.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>Videovorschau</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>Speichern &amp;&amp; verbinden</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>Verbinden Sie Ihr iOS-Gerät mit der gewählten Methode mit Ihrem PC.
Öffnen Sie die App und aktivieren Sie „Streaming“.</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Ihre Kamera muss mittig am Monitor (oben/unten) angebracht sein, damit Orvel Eye Zevarez optimal funktioniert.</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>Kameraneigung (Grad)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(Nicht verfügbar) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>Ungeeigneter Bildschirm</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>Dieser Bildschirm wird von den Funktionen von Orvel Eye Zevarez bei der aktuellen Kameraposition nicht unterstützt.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>Dieser Bildschirm wird nur eingeschränkt unterstützt, da er weit von der Webcam entfernt oder größer als 30&apos;&apos; ist, was zu unzuverlässigem Tracking führen kann.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>Energiesparplan</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>Grafikgeräteeinstellungen</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>Grafikgeräteauswahl</translation>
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
        <translation>Allgemeine Tastenkürzel</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>TASTE ODER KÜRZEL DRÜCKEN</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>Dieses Tastenkürzel war zuvor „{}“ zugewiesen </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>Dieses Tastenkürzel kollidiert mit einem Kürzel einer anderen Anwendung.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>KLICKEN, UM KÜRZEL ZUZUWEISEN</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(Kein Tastenkürzel zugewiesen)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>Tastenkürzel hinzufügen</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>Dieser Aktion ein weiteres Tastenkürzel zuweisen.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Standard festlegen</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>Dieser Aktion das Standard-Tastenkürzel zuweisen.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Zuweisung aufheben</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>Die Zuweisung des Tastenkürzels zu dieser Aktion aufheben.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>GAMEPAD</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>ARCADE-STICK</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>FLIGHTSTICK</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>LENKRAD</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>MAUS</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>CONTROLLER</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>Diese Belegung gilt nur für das Gerät mit Hersteller-ID: VID_{:04X} und Produkt-ID: PID_{:04X}</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Warnung: Aufgrund Ihrer aktuellen Systemkonfiguration werden Tastatur-Tastenkürzel nur erkannt, wenn die App Orvel Eye Zevarez im Vordergrund läuft. Wie Sie das beheben, erfahren Sie unter &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Um Tastatur-Tastenkürzel in Spielen mit exklusiver Eingabeerfassung bestmöglich zu erkennen, aktivieren Sie den Modus für maximale Kompatibilität: siehe &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>Kein Zugriff auf Tastatureingaben. Öffnen Sie zum Aktivieren „Einstellungen &gt; Datenschutz &amp; Sicherheit &gt; Eingabeüberwachung“ und schalten Sie die Berechtigung für Orvel Eye Zevarez ein.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Kein Zugriff auf Gamepad-Eingaben. Wie Sie das beheben, erfahren Sie unter &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>Tastenkürzel funktionieren jetzt systemweit.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>Tastenkürzel funktionieren nur, solange Orvel im Fokus ist. Mit installiertem Tastaturzugriff funktionieren sie überall, auch in Spielen und anderen Apps.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>Tastenkürzel funktionieren in Ihren Apps und den meisten Spielen. Manche Wayland-Spiele im Vollbild können sie blockieren. Mit installiertem Tastaturzugriff funktionieren sie in Spielen am zuverlässigsten.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>Tastenkürzel funktionieren auf diesem System bereits überall, auch in Vollbildspielen. Die Installation des Tastaturzugriffs ist optional – sie verlagert die Tastaturerkennung von Orvel in einen eigenen Hintergrunddienst, wie unter Wayland und im SteamOS-Spielmodus.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>Der SteamOS-Spielmodus unterstützt Tastenkürzel von Desktop-Apps nur eingeschränkt. Mit installiertem Tastaturzugriff erkennt Orvel Tastenkürzel im Spielmodus zuverlässig.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>Tastenkürzel funktionieren nicht in Spielen oder anderen Apps. Erteilen Sie in den Systemeinstellungen Zugriff auf die Bedienungshilfen, um systemweite Tastenkürzel zu aktivieren.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel kann die Tasten Ihres Controllers nicht lesen. Mit installiertem Gamepad-Zugriff funktionieren die Tasten, die Sie als Tastenkürzel belegt haben.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>Wenn Sie eine Controller-Taste als Tastenkürzel belegen, benötigen Sie Gamepad-Zugriff. Die Installation ist jetzt optional.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>Wenn Sie sich bereits ab- und wieder angemeldet haben, Orvel Eye Zevarez aber weiterhin die Installation des Tastaturzugriffs vorschlägt, starten Sie Ihren Computer neu und starten Sie Orvel erneut.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>Tastenkürzel funktionieren nur, solange Orvel im Fokus ist, und Orvel kann die Tasten Ihres Controllers nicht lesen. Mit installiertem Tastatur- und Gamepad-Zugriff funktioniert beides überall.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>Tastenkürzel funktionieren in Ihren Apps und den meisten Spielen, aber Orvel kann die Tasten Ihres Controllers nicht lesen. Manche Wayland-Spiele im Vollbild können zudem Tastatur-Tastenkürzel blockieren. Mit installiertem Tastatur- und Gamepad-Zugriff funktioniert alles am zuverlässigsten.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>Klicken Sie auf das Banner, um mehr über Corvane und die Orvel-App für Gaming und Streaming zu erfahren.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Mehr von Corvane</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>Über Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>Keine Verbindung zu YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>YouTube-Video wird geladen</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Helfen Sie uns, Orvel Eye Zevarez zu verbessern</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>Wie wahrscheinlich ist es auf einer Skala von 0 bis 10, dass Sie Orvel Eye Zevarez anderen Gamern und Streamern empfehlen?</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>Datenschutzhinweis</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez verarbeitet Ihr Kamerabild lokal, um Ihre Privatsphäre zu schützen. Weitere Informationen finden Sie in unserer Datenschutzerklärung.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>Konfiguration erforderlich</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Richten Sie ein Kameragerät ein und kalibrieren Sie, um Orvel Eye Zevarez zu verwenden.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>Kalibrierung erforderlich</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Schließen Sie die Kalibrierung ab, um Orvel Eye Zevarez zu verwenden.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez ist deaktiviert</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>Ihre Systemkonfiguration hat sich geändert. Passen Sie die Tracker-Einstellungen an, um neu zu konfigurieren</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>Die Webcam wird gerade von einer anderen Anwendung verwendet. Wählen Sie in der anderen Anwendung „Orvel Virtual Camera“ als Eingabegerät oder passen Sie die Kameraeinstellungen an, um Orvel Eye Zevarez neu zu konfigurieren.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>Die gewählte Webcam ist nicht kompatibel. Wenn sie gerade von einer anderen Anwendung verwendet wird, stellen Sie dort ein kompatibles Webcam-Format ein oder wählen Sie „Orvel Virtual Camera“ als Eingabegerät.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>Die gewählte Webcam ist derzeit nicht kompatibel. Wenn sie gerade von einer anderen Anwendung verwendet wird, stellen Sie dort ein kompatibles Webcam-Format ein oder wählen Sie „Orvel Virtual Camera“ als Eingabegerät.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Die Webcam wird gerade von einer anderen Anwendung verwendet. Wählen Sie in der anderen Anwendung „Orvel Virtual Camera“ als Eingabegerät, wenn beide Anwendungen diese Kamera nutzen sollen.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Die gewählte Webcam ist nicht kompatibel. Wenn sie gerade von einer anderen Anwendung verwendet wird, stellen Sie dort ein kompatibles Webcam-Format ein oder wählen Sie in der anderen Anwendung „Orvel Virtual Camera“ als Eingabegerät, wenn beide Anwendungen diese Kamera nutzen sollen.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>Das Gerät ist derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>Der API-Server konnte nicht gestartet werden. Wahrscheinlich verwendet eine andere Anwendung genau denselben Kommunikationskanal und muss zuerst geschlossen werden.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>Kameraneigung</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>Platzieren Sie Ihre Kamera oben oder unten mittig an dem Bildschirm, den Sie kalibrieren möchten (z. B. Ihrem Haupt-Gaming-Monitor).&lt;br&gt;
Klicken Sie zur Bestätigung unten auf das passende Kamerasymbol. Wir gleichen aus, wenn Ihre Kamera nicht genau mittig sitzt.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>Wählen Sie die Neigung Ihrer Kamera. Wählen Sie bei einer eingebauten Webcam &lt;b&gt;Keine Neigung&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>Schalten Sie den Tracker ein, um die immersive Kamera zu aktivieren.  Sie können jetzt Ihr Spiel starten. &lt;br&gt;
Starten Sie das Spiel neu, falls es schon vor der Installation von {} lief. Hier finden Sie alle &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;unterstützten Spiele&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>Auf dieser Website finden Sie kompatible Spiele und spielspezifische Anleitungen.
Schalten Sie das Tracking nach Bedarf EIN oder AUS.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez ist bereit!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>Um die immersive Kamera zu nutzen, starten Sie Ihr Spiel (neu) und steuern Sie die Spielkamera mit Augen- und Kopfbewegungen.&lt;br&gt;
Einige Ausnahmen (z. B. Star Citizen, F1, Farming Simulator) erfordern eine kurze Änderung in den Spieleinstellungen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>Einstellungen erkunden</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>Kalibrierung nicht möglich.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez ist jetzt eingerichtet</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>Einrichtung abgeschlossen.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>Schalten Sie den Sichtschutzfilter bei Bedarf per Tastenkürzel ein und aus.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>Schnelle Neukalibrierung.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>Greifen Sie über das Menü im Infobereich schnell auf die Funktionen von Orvel Eye Zevarez zu.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 Grad</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 Grad</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 Grad</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>Immersion einrichten – Schritt 0</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>Immersion einrichten</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>Steuern Sie die Spielkamera ganz natürlich mit Ihren Kopf- und Augenbewegungen. &lt;br&gt; Installieren Sie das erforderliche „{}“ und
aktivieren Sie die direkte Steuerung in über 200 kompatiblen Spielen (die Opentrack-Anwendung ist nicht erforderlich).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>Installieren &amp;&amp; konfigurieren</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>Diesen Schritt überspringen</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>Fehlgeschlagen – Verbindung prüfen</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installation erfolgreich</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>Das Eye-Tracking-Overlay zeigt, wohin Sie blicken. Nutzen Sie es für Aufnahmen oder als Echtzeit-Feedback.
Keine Sorge, wenn es nicht perfekt ist – Ihr Spielerlebnis wird trotzdem großartig.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>Zum Zentrieren halten Sie bei aktivem Tracking das Tastenkürzel gedrückt. Ein Mittelpunkt erscheint. Sehen Sie auf den Punkt und lassen Sie dann los.&lt;br&gt;
So zentrieren Sie die immersive Kamera während des Spiels neu!</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez kalibrieren</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. Richten Sie den Blick auf die Mitte des Punkts.
2. Bewegen Sie bei Bedarf den Kopf, aber lassen Sie die Augen die meiste Arbeit machen.
3. Klicken Sie mit der Maus auf die Mitte des Punkts.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>Sie werden nicht erfasst.
Stellen Sie sicher, dass Ihr Gesicht sichtbar und gut beleuchtet ist.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>Video spiegeln</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>Bei Webcams, die ein gespiegeltes Videobild liefern, können Sie mit dieser Option die Spiegelung in die ursprüngliche Ausrichtung zurücksetzen.

Das ist wichtig, da Orvel Eye Zevarez ein nicht gespiegeltes Videobild benötigt, damit Head- und Eye-Tracking wie vorgesehen funktionieren.

Wenn Sie nicht wissen, ob die Spiegelung Ihrer Webcam aufgehoben werden muss, führen Sie eine Kalibrierung durch. War die Webcam gespiegelt, stellt Orvel Eye Zevarez diese Option automatisch richtig ein.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>Unbekannter Grund. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen, weil Sie nicht erfasst wurden.
Stellen Sie sicher, dass Ihr Gesicht sichtbar und gut beleuchtet ist.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>Startet die Kalibrierung: Sehen Sie auf die Punkte auf Ihrem Bildschirm, damit der Tracker lernt, wohin Sie blicken.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>Tastenkürzel für schnelle Neukalibrierung</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>Das Tastenkürzel, das das Tracking neu zentriert: Sehen Sie auf die Mitte Ihres Bildschirms und drücken Sie es.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>Wie deckend die Einblendung ist, die beim Neuzentrieren des Trackings auf Ihrem Bildschirm erscheint.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>Wie stark der Blickpunkt geglättet wird: Mehr Filterung beruhigt den Punkt, weniger lässt ihn Ihren Augen schneller folgen.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>Wie stark Kopfbewegungen geglättet werden: Mehr Glättung beruhigt die Kopfhaltung, weniger lässt sie schneller reagieren.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>Modus des Sichtschutzfilters</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>Sichtbarer Bereich des Sichtschutzfilters</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Legen Sie fest, nach welcher Zeit Ihr Bildschirm automatisch gesperrt wird, wenn Orvel Eye Zevarez Ihr Gesicht nicht erkennt.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>Blick-Overlay</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>Einstellungen des Blick-Overlays.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>Overlay bei Aufnahme/
Streaming ausblenden</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>Aktivieren Sie diese Option, um das Overlay auf Ihrem Bildschirm auszublenden. Das Overlay steht in Streaming- oder Aufnahmesoftware wie OBS als zusätzliche Quelle namens „Eye Tracking Overlay“ zur Verfügung.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>„Overlay bei Aufnahme/Streaming ausblenden“ ist in Ihren Einstellungen EIN. Das Overlay steht in Software wie OBS als Quelle „Eye Tracking Overlay“ zur Verfügung.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>Mit dem Tastenkürzel springt der Mauszeiger in den Bereich, auf den Sie blicken. Klicken Sie, um im Bereich „Tastenkürzel“ ein neues Tastenkürzel zuzuweisen.

Profi-Tipp: Legen Sie das Tastenkürzel auf eine Zusatztaste Ihrer externen Maus, um noch schneller darauf zuzugreifen.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>Bei Berührung</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>Legen Sie den Finger auf das Touchpad und bewegen Sie ihn, oder verwenden Sie ein Tastenkürzel. Der Mauszeiger springt in den Bereich, auf den Sie blicken.

Hinweis: Diese Funktion ist nur auf dem Kamerabildschirm (d. h. dem Kalibrierungsbildschirm) verfügbar, wie in den Kameraeinstellungen festgelegt.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>Das Protokoll „FreeTrack 2.0“ muss auf Ihrem System installiert sein, damit kompatible Spiele es erkennen.

Deinstallieren Sie es nur, wenn Sie es systemweit vollständig deaktivieren möchten, z. B. damit Spiele wie ETS2 wieder vollständig zur Maussteuerung zurückkehren oder wenn Sie eine andere Anwendung nutzen möchten, die dasselbe Protokoll verwendet, etwa Opentrack.

Starten Sie das Spiel neu, damit Änderungen an der Installation wirksam werden.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>Mit aktivierter FreeTrack-2.0-Ausgabe kann Orvel Eye Zevarez die Spielkamera in über 200 kompatiblen Spielen direkt steuern.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>Dieses Protokoll ist derzeit nicht auf Ihrem System installiert, daher funktionieren kompatible Spiele nicht mit Orvel Eye Zevarez. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>Zum erneuten Aktivieren neu installieren.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>Eine externe Anwendung überschreibt die Installation dieses Protokolls. Kompatible Spiele funktionieren erst nach einer Neuinstallation wieder direkt mit Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0 ist nicht installiert</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>Setup-Anleitung</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>Startet die Anwendung automatisch, wenn Sie sich an Ihrem Computer anmelden.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>Schaltet den Tracker ein, sobald die Anwendung startet.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Videoauswahl</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>Exklusiv
Wählen Sie „Exklusiv“, damit Orvel Eye Zevarez die Kameraeinstellungen steuert und die Tracking-Leistung bei der gewählten Bildrate und Auflösung optimiert. Manche Apps können die Kamera dann nicht direkt nutzen. Sie können das Videobild aber weiterhin empfangen, indem sie „Orvel Virtual Camera“ als Eingabegerät wählen.

Gemeinsam
Wählen Sie „Gemeinsam“, damit andere Apps die Kamera steuern. Orvel empfängt das Videobild in den meisten Fällen trotzdem. Die Tracking-Leistung hängt davon ab, wie diese Apps Auflösung und Bildrate einstellen. Diese Einstellung minimiert das Risiko von Konflikten mit anderen Anwendungen. Ist das Kamerabild nicht verfügbar, schließen Sie andere Apps, die die Kamera nutzen, und wechseln Sie zu „Exklusiv“.
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>Die Auflösung und Bildrate, die die Kamera liefert. Höhere Werte verfolgen genauer, brauchen aber mehr Rechenleistung.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>Grafikgerät</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>Das Grafikgerät, auf dem das Tracking läuft.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>Mit diesem Tastenkürzel kalibrieren Sie den Eye-Tracker schnell neu und zentrieren gleichzeitig die immersive Kamera auf Ihre aktuelle Kopfhaltung:

1) gedrückt halten, um einen Kalibrierungspunkt anzuzeigen;
2) Kopf bequem und nach vorne gerichtet halten;
3) auf den Punkt sehen;
4) loslassen.

Wirkt nur, solange Zevarez aktiv ist. Der Vorgang geht schnell.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>Schalten Sie den Sichtschutzfilter per Tastendruck ein oder aus und steuern Sie, wie Ihre Privatsphäre geschützt wird.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>Eye-Tracking-Overlay ein- oder ausschalten.

Das Eye-Tracking-Overlay ist nur sichtbar, solange Zevarez aktiv ist.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION} ein- oder ausschalten. Gilt nur für das aktuelle Profil der immersiven Kamera.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION} ein- oder ausschalten. Gilt nur für das aktuelle Profil der immersiven Kamera.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>Ihre Anwesenheit wird nicht erkannt</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>Sitzung wird in 5 Sekunden gesperrt</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>Sitzung wird in 4 Sekunden gesperrt</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>Sitzung wird in 3 Sekunden gesperrt</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>Sitzung wird in 2 Sekunden gesperrt</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>Sitzung wird in 1 Sekunde gesperrt</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>Sitzung wird jetzt gesperrt...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB – Apple iTunes erforderlich</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Persönlicher Hotspot</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>Videovorschau des Netzwerkgeräts</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(verbunden)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(getrennt)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Legen Sie Ihre bevorzugte Sprache für Orvel Eye Zevarez fest (erfordert einen Neustart). Diese Funktion befindet sich in der Betaphase, und wir arbeiten aktiv an Verbesserungen. Wenn Ihnen Übersetzungsfehler oder Probleme auffallen, teilen Sie uns dies bitte mit, damit wir nachbessern können!</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>Demo – Kopfbewegungen – Schnell</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Dieses Profil zeigt, wie die Kamera schnell auf Ihre Kopfbewegungen reagiert, was für schnelle Actionkämpfe geeignet sein kann.

Dazu wird „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}“ erhöht und „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}“ leicht verringert, sodass die Kamera auch auf feine Kopfbewegungen schneller reagiert. „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}“ wurde verringert, damit die Kamerabewegungen kleiner ausfallen.

Die Reaktion auf Augenbewegungen ist deaktiviert.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>Demo – Kopfbewegungen – Entspannt</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Dieses Profil zeigt, wie die Kamera sanft auf Ihre Kopfbewegungen reagiert – geeignet für ein entspannteres immersives Erlebnis.

Dazu wird lediglich „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}“ verringert, sodass die Kamera langsam auf Ihre Kopfbewegungen reagiert. „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}“ wurde verringert, damit die Kamerabewegungen kleiner ausfallen.

Die Reaktion auf Augenbewegungen ist deaktiviert.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>Demo – Augenbewegungen – Direkt</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>Dieses Profil zeigt, wie die Kamera schnell auf Ihre Augenbewegungen reagiert.

Probieren Sie es aus, indem Sie beim Spielen den Kopf still halten und zwischen der Mitte und den Rändern des Bildschirms hin- und herblicken. 

Die Kamera wechselt abrupt von der Vorwärtsposition zur gewünschten Kameradrehung, wenn Sie von der Mitte zu den Bildschirmrändern blicken. Dazu werden „{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}“ und „{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}“ maximiert und „{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}“ minimiert. „{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}“ wurde verringert, um zu große Kameraverschiebungen zu vermeiden, die manche Nutzer desorientieren können.

Die Reaktion auf Kopfbewegungen ist deaktiviert.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>Demo – Augenbewegungen – Sanft</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>Dieses Profil zeigt, wie die Kamera sanft und kontinuierlich auf Ihre Augenbewegungen reagiert.

Probieren Sie es aus, indem Sie beim Spielen den Kopf still halten und sich auf dem Bildschirm umsehen. So reagiert die Kamera dezent und ohne viel Ablenkung.

Dazu wird eine kontinuierliche Reaktion erzeugt, indem „{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}“ auf 0 gesetzt wird, während „{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}“ und „{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}“ auf ihren ausgewogenen Werten bleiben, die eine lineare Reaktion liefern. „{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}“ bleibt auf dem Standardwert, der langsame Kamerabewegungen liefert.

Die Reaktion auf Kopfbewegungen ist deaktiviert.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Profile öffnen</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>Tastenkürzel</translation>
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
        <translation>&lt;p&gt;HIER BEGINNEN&lt;/p&gt;

&lt;p&gt;Probieren Sie jedes Demo-Profil beim Spielen aus ({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;Diese Profile zeigen, wie Kopf- und Augenbewegungen die Kamera unabhängig voneinander steuern können und wie sich unterschiedliche Reaktionsgeschwindigkeiten auswirken. Verwenden Sie nach jedem Wechsel „{QUICK_RECALIBRATE_ACTION}“ per {DEMO_PROFILE_RECENTER_HOTKEY_TEXT}.&lt;/p&gt;

&lt;p&gt;Wenn Sie so weit sind, probieren Sie das „{PROFILE_NAME_DEFAULT}“ als Beispiel für kombinierte Kopf- und Augensteuerung oder eines der vielen {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Mit {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK} können Sie jede Bewegungsart im gewählten Profil feinabstimmen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Eye- und Head-Tracking per Webcam</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>AGB</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>Sie können das Overlay für sich selbst ausblenden und trotzdem in Aufnahmen oder beim Streamen mit Tools wie OBS oder Streamlabs erfassen. Fügen Sie es als Quelle „Fensteraufnahme“ namens „Eye Tracking Overlay“ hinzu und wählen Sie die Aufnahmemethode „Windows 10 (1903 und höher)“.</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>Ihr Feedback wurde gesendet. Vielen Dank!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>Sehr wahrscheinlich</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>Unwahrscheinlich</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>Lassen Sie den Mauszeiger per Tastenkürzel dorthin springen, wohin Sie blicken.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>Berühren Sie das Touchpad, um den Zeiger dorthin zu bringen, wohin Sie blicken.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>Bewegen Sie den Zeiger auf den Bildschirm, den Sie ansehen.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>Zeichnen Sie die Bildschirmbereiche weich oder dunkeln Sie sie ab, die Sie nicht ansehen.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=Ich+nutze+diesen+Webcam-Eye-Tracker+für+Simulationsspiele.+Funktioniert+super,+viel+günstiger+als+Hardware-Tracker,+und+es+gibt+eine+kostenlose+Demo.+Sehr+zu+empfehlen.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=Ich+nutze+diesen+Webcam-Eye-Tracker+für+Simulationsspiele.+Funktioniert+super,+viel+günstiger+als+Hardware-Tracker,+und+es+gibt+eine+kostenlose+Demo.+Sehr+zu+empfehlen.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>Ich nutze diesen Webcam-Eye-Tracker für Simulationsspiele. Funktioniert super, viel günstiger als Hardware-Tracker, und es gibt eine kostenlose Demo. Sehr zu empfehlen.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>Empfehlen &amp;&amp; verdienen</translation>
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
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivität</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>In Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>Der Anmeldeserver ist nicht erreichbar. Bitte prüfen Sie, ob der Zugriff durch ein VPN, einen Virenschutz oder eine Firewall blockiert wird.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>Schließen Sie die Anmeldung im Browser ab. Warten</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>Ihr Konto konnte nicht überprüft werden. Bitte prüfen Sie Ihre Verbindung (VPN, Firewall) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>Ihr Konto konnte nicht überprüft werden. Bitte versuchen Sie es später erneut. Falls das Problem weiterhin besteht, wenden Sie sich an support@orvel.example.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>Ein Fehler ist aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>E-Mail-Adresse oder Passwort falsch.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Melden Sie sich an, um Orvel zu nutzen</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>Keine Internetverbindung. Bitte prüfen Sie Ihr Netzwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>Sie wurden abgemeldet.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>Stabilität bei kleinen Kopfbewegungen</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>Stabilität bei kleinen Augenbewegungen</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>Totzone in der Bildschirmmitte</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>Weichheit der Reaktion</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>Verschiebung zum Bildschirmrand</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>Max. Kamerabewegung</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>Max. Kopfposition</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>Legt die Kopfposition fest, die nötig ist, um die max. Kamerabewegung zu erreichen</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>Die stärkste Bewegung der Spielkamera. Sie wird erreicht, sobald Sie die max. Kopfposition erreichen.</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Zevarez starten</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Zevarez stoppen</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Automatische Updates</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>Halten Sie Orvel mit den neuesten Verbesserungen und Fehlerbehebungen auf dem aktuellen Stand. Updates werden im Hintergrund heruntergeladen und sind installationsbereit, wenn Sie Orvel schließen.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Beta-Updates</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>Testen Sie neue Orvel-Funktionen und Verbesserungen vor ihrer allgemeinen Veröffentlichung. Beta-Updates können weniger stabil sein als reguläre Updates.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>Neuigkeiten ansehen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Benachrichtigungseinstellungen öffnen</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>bereitgestellt von</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>Overlay für Aufnahme/Streaming</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Support auf Discord</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>Feedback geben</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>Support &amp; Community</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuchen</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Mit Freunden teilen</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>Geführte Einrichtung</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Zevarez-Einstellungen</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ALLGEMEIN</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>Eye-Tracking-Overlay-Einstellungen</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>Konfigurieren Sie die Einstellungen des Eye-Tracking-Overlays.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>Wählen Sie ein Profil und passen Sie die Einstellungen der immersiven Kamera nach Ihren Wünschen an.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Spielverbindung</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Legen Sie fest, wie Orvel mit Spielen und Kompatibilitätsumgebungen kommuniziert.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>Produktivitäts- &amp; Datenschutzeinstellungen</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Support &amp; Feedback</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>Probleme beheben, mit anderen teilen oder uns Feedback geben.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>Hauptbildschirm &amp; Kameraposition</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>Klicken Sie auf das passende Kamerasymbol, um anzugeben, wo sich Ihr Gerät an den verfügbaren Bildschirmen befindet.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>Wählen Sie die Neigung Ihrer Kamera:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>Bitte wählen Sie ein Eingabegerät.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>Eingeschränkt unterstützter Bildschirm</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>Kalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>Ihr Eye-Tracking wurde aktualisiert. Klicken Sie irgendwo, um fortzufahren.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exklusiv</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>Extern gesteuert</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>In Einstellungen neu installieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Overlay bei Aufnahme/Streaming ausblenden</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>Drittanbieter-Software</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>Danksagungen für Drittanbieter-Software</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>Aufnahme &amp; Streaming</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>Overlay-Farbe (Hex) &amp; Deckkraft (%)</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>Legen Sie Farbe (Hex) und Deckkraft (%) des Eye-Tracking-Overlays fest.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>Overlay-Radius</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>Legen Sie den Radius des Eye-Tracking-Overlays in Prozent der Bildschirmgröße fest.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>Hilfe bei der Einrichtung?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>Video ansehen</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Auf Discord beitreten</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>Haben Sie Feedback oder Vorschläge?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>Ihre Kommentare</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>Jetzt Zugang erhalten</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>Sie haben Orvel noch nicht?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>Wählen Sie Ihre Kamera</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>Kamera wählen</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>Kamera positionieren</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>Kameraneigung anpassen</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>Neigung anpassen</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>Wählen Sie die Kamera, die Sie für das Tracking verwenden möchten.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>Folgen Sie zum Kalibrieren den Anweisungen auf dem nächsten Bildschirm.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>Nicht unterstützte Bildschirmgröße</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>Spiel-Einrichtungsanleitungen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>Keine Neigung</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>Tracking zentrieren</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>Tastenkürzel gedrückt halten</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>Tracking zentrieren (halten)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Kamerazugriff</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>Auflösung &amp; Bildrate</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>Spiegelung aufheben</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>Verbindungsmethode des Geräts</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Neues Profil erstellen</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>Profilinfos bearbeiten</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>Ihr neues Profil startet mit den empfohlenen Einstellungen für die direkte Steuerung der Spielkamera.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>Wählen Sie das Einstellungsprofil, das auf das Verhalten der immersiven Kamera angewendet werden soll.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>Community-Profile</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>Erweiterte Steuerung anzeigen</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>Erweiterte Steuerung ausblenden</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>Spielverbindungsmethoden</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>Kamerareaktion auf Kopfbewegungen</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>Kamerareaktion auf Augenbewegungen</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>Kameraposition an Kopfausrichtung koppeln</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>Horizontale Drehung (Gieren)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>Vertikale Drehung (Nicken)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>Seitliche Neigung (Rollen)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>Horizontale Position (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>Vertikale Position (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>Vorwärtsposition (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>Legt den Bereich der Kopfdrehung um die Mittelstellung fest, in dem sich die Kamera nicht dreht.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>Legt den Bereich der Kopfposition um die Mittelposition fest, in dem sich die Kamera nicht bewegt.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>Wie weit sich die Augen horizontal von der Bildschirmmitte entfernen können, bevor die Kamera reagiert.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>Wie weit sich die Augen vertikal von der Bildschirmmitte entfernen können, bevor die Kamera reagiert.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Legt fest, wie abrupt sich der Kamerawinkel ändert, wenn Sie von der Bildschirmmitte zu den Bildschirmrändern blicken.
• Niedrig: scharfe, abrupte Bewegung
• Hoch: sanfte, allmähliche Reaktion</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Legt fest, wie abrupt sich der Kamerawinkel ändert, wenn Sie den Kopf von der Mittelstellung bis zur maximalen Drehung drehen.
• Niedrig: scharfe, abrupte Bewegung
• Hoch: sanfte, allmähliche Reaktion</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Legt fest, wie abrupt sich der Kamerawinkel ändert, wenn Sie den Kopf von der Mittelposition bis zur maximalen Position bewegen.
• Niedrig: scharfe, abrupte Bewegung
• Hoch: sanfte, allmähliche Reaktion</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>Legt fest, ob sich die Kamerareaktion eher auf die Bildschirmmitte oder auf die Bildschirmränder konzentriert.

• Niedrig: Die Kamera reagiert stärker nahe der Bildschirmmitte.
• Hoch: Die Kamera reagiert stärker nahe den Bildschirmrändern.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>Totzone am Bildschirmrand</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>Bereich nahe dem linken oder rechten Bildschirmrand, in dem Augenbewegungen die Kamera nicht mehr beeinflussen.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>Bereich nahe dem oberen oder unteren Bildschirmrand, in dem Augenbewegungen die Kamera nicht mehr beeinflussen.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>Maximale horizontale Kameradrehung, die durch einen Blick zu den seitlichen Bildschirmrändern erreicht wird.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>Maximale vertikale Kameradrehung, die durch einen Blick zum oberen oder unteren Bildschirmrand erreicht wird.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>Kehrt die Richtung der Kameradrehung um.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>Kehrt die Richtung der Kameraposition um.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>Systemeinstellung verwenden (Standard)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Verwendet die in Windows festgelegten Energiemodus-Einstellungen</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausbalanciert</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>Gleicht Leistung und Energieverbrauch automatisch aus</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>Verringert die Leistung für höchste Energieeffizienz</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Höchstleistung</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>Beste Leistung, kann aber mehr Energie verbrauchen</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>Tray-Fenster öffnen</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>Pausieren (aktuell)</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>Pausieren (Mitte)</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Mehr erfahren...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>Das Videobild dieser Webcam wurde als gespiegelt erkannt.
Die Einstellung „Spiegelung aufheben“ wurde automatisch richtig gesetzt. Bitte kalibrieren Sie erneut.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>Wenn aktiviert, werden die Bereiche, die Sie nicht ansehen, zum Schutz Ihrer Privatsphäre verborgen.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>Wählen Sie den visuellen Effekt, der Ihre Privatsphäre schützt und die Bereiche verbirgt, die Sie nicht ansehen.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>Weichzeichnerstärke</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>Legen Sie fest, wie stark die Bildschirmbereiche, die Sie nicht ansehen, weichgezeichnet werden. Eine höhere Stärke erschwert es anderen, den weichgezeichneten Inhalt zu erkennen.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>Weichzeichner-Übergang</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>Legen Sie fest, wie weich der Übergang von scharfen zu weichgezeichneten Bereichen ist.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>Abdunkelungsstärke</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>Legen Sie fest, wie stark die Bildschirmbereiche, die Sie nicht ansehen, abgedunkelt werden. Eine höhere Stärke erschwert es anderen, den darunterliegenden Inhalt zu sehen.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>Abdunkelungs-Übergang</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>Legen Sie fest, wie weich der Übergang von normalen zu abgedunkelten Bereichen ist.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>Wählen Sie die Form des sichtbaren Bereichs: ein Kreis oder Rechteck um den Punkt, auf den Sie blicken, oder das gesamte Fenster, das Sie ansehen.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Rechteckbreite</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>Legen Sie die Breite des rechteckigen sichtbaren Bereichs fest.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Rechteckhöhe</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>Legen Sie die Höhe des rechteckigen sichtbaren Bereichs fest.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Kreisdurchmesser</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>Legen Sie den Durchmesser des kreisförmigen sichtbaren Bereichs fest.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>Aktivieren Sie diese Option, um Ihren Bildschirm automatisch zu sperren, wenn Sie Ihr Gerät verlassen, und so Ihre Daten zu schützen.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>Zeit bis zur Systemsperre</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>Aktivieren Sie diese Option, um eine Anwendung im Hintergrund nach vorne zu holen, wenn Sie sie ansehen.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>Legen Sie fest, nach welcher Zeit das angesehene Fenster aktiviert wird.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>Aktivieren Sie diese Option, um die Maussteuerung automatisch auf den Bildschirm zu verschieben, den Sie ansehen. Stellen Sie für beste Ergebnisse sicher, dass die in den Einstellungen ``Kameraposition`` (Tab „Kamera“) angezeigten Bildschirme ihrer tatsächlichen Anordnung entsprechen. Passen Sie andernfalls die Anordnung im Bereich ``Bildschirme neu anordnen`` der Windows-Einstellungen an.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>Wählen Sie, wie sich der Zeiger beim Wechsel zwischen Bildschirmen verhält: ob er in die Bildschirmmitte springt oder genau dorthin zurückkehrt, wo er vorher war (Vorherige).</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>Wählen Sie, ob und wie mehrere Zeiger (einer pro Bildschirm) dargestellt werden.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>Tastenkürzel festlegen</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>Legen Sie den Finger auf das Touchpad und bewegen Sie ihn. Der Zeiger erscheint dort, wohin Sie blicken.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>Erforderliche Protokollregistrierung</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>Öffnet oder verbirgt das Tray-Fenster zur Steuerung der Hauptfunktionen.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>Löst den Mauszeigersprung aus.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>An aktueller Position pausieren</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>Pausiert die immersive Kamera und hält die Spielkamera an ihrer aktuellen Position. Erneut drücken, um fortzufahren.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>In der Mittelposition pausieren</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>Pausiert die immersive Kamera, während die Spielkamera nach vorne in die Mittelposition zeigt. Erneut drücken, um fortzufahren.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>Reaktion auf Augenbewegungen</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>Reaktion auf Kopfbewegungen</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>Schaltet den Tracker ein oder aus (EIN/AUS).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>Prüfen Sie, worauf Sie sich konzentrieren, und steigen Sie schneller auf</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>Nutzen Sie das Eye-Tracking-Overlay bei der Aufnahme Ihres Gameplays, um zu sehen, worauf Sie sich konzentrieren und was Ihnen entgeht, und lernen Sie, schneller besser zu werden. Passen Sie Farbe und Transparenz des Overlays an. Zentrieren Sie bei Bedarf mit dem Tastenkürzel für die schnelle Neukalibrierung neu.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>In Einstellungen anpassen</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>Ohne Ablenkung aufnehmen oder streamen</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Profil im Steam Workshop veröffentlichen</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>Profildetails (zur Überprüfung)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>Veröffentlichungsoptionen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>AUTOR</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Für den Eintrag im Steam Workshop wird Ihr Steam-Profilname verwendet.
Überall sonst, auch in der App Orvel Eye Zevarez und in der Community außerhalb von Steam, werden diese Angaben verwendet.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>SPIELE</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>GENRES</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>VORSCHAUBILD</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>Standardbild</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Aktuelles beibehalten</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>ÄNDERUNGSHINWEIS</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>Beschreiben Sie, was sich geändert hat...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>Veröffentlichen Sie Ihr aktuelles Profil, um es mit der Orvel-Eye-Zevarez-Community zu teilen.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>Teilen Sie Ihr aktuelles Profil erneut, damit Abonnenten Ihre neuesten Änderungen erhalten.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Durchsuchen Sie von der Community geteilte Profile im Steam Workshop als Ausgangspunkt für Ihre Einrichtung.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>Der Steam Workshop wird in Ihrem Webbrowser geöffnet. 

So laden Sie herunter: Kopieren Sie die URL oder Objekt-ID aus der Adressleiste Ihres Browsers, fügen Sie sie in das Feld unten ein und klicken Sie auf „Herunterladen“. Nach dem Download wird das Profil der Liste oben hinzugefügt.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>Fügen Sie eine gültige Steam-Workshop-URL oder Objekt-ID in das Feld ein und klicken Sie, um das Community-Profil herunterzuladen. Nach dem Download wird das Profil der Liste oben hinzugefügt.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>Tipp: Kopieren Sie die URL oder Objekt-ID direkt aus der Adressleiste Ihres Browsers.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Wählen Sie, wie Orvel mit Ihrem Spiel kommuniziert</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>Head-Tracking-Geräteemulation</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Spiele mit Wine, Proton usw.)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>Sendet Steuerdaten der immersiven Kamera an eine Schnittstelle, die viele Spiele erkennen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel steht in keiner Verbindung zu NaturalPoint und wird von NaturalPoint weder unterstützt noch gesponsert. Orvel Eye Zevarez ist ein unabhängiges Produkt, das OpenTrack-Komponenten oder eigene Implementierungen nutzt, um mit Spielen zusammenzuarbeiten. TrackIR® ist eine eingetragene Marke von NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>UDP über Netzwerk</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>Sendet OpenTrack-UDP-Posendaten an Spiele wie X4: Foundations</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>Über die OpenTrack-Anwendung</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>Nutzt die OpenTrack-App als Brücke zwischen Orvel und dem Spiel</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>Konfiguration der Kompatibilitätsumgebungen</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilität</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Optimiert</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>Kompatibilitätsumgebungen suchen (Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Erneut nach Steam Proton, Wine, Lutris, CrossOver und anderen unterstützten Kompatibilitätsumgebungen suchen.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Fügen Sie eine Kompatibilitätsumgebung hinzu, die Orvel nicht automatisch gefunden hat. Sie wählen den Speicherort des Präfixes und bei Bedarf den Runner, mit dem es aktualisiert wird.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>Kompatibilitätsumgebung hinzufügen</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>Speicherort (Präfix)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>Runner wählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>Kein Runner gewählt</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>OpenTrack-Anwendung</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>Treiber für Head-Tracking-Geräteemulation</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Verwenden Sie diese Anleitung, wenn Sie statt der von Orvel verwalteten Geräteemulation die externe OpenTrack-Anwendung konfigurieren möchten.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>Erstellen Sie ein neues Profil, das mit den empfohlenen Einstellungen für die direkte Steuerung der Spielkamera beginnt.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>Das ausgewählte Profil löschen.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>Das ausgewählte Profil duplizieren.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>Profilname und -infos bearbeiten</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>Name und Informationen des ausgewählten Profils bearbeiten.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>Profile importieren/exportieren</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>Öffnet den Profilordner im Datei-Explorer.

Importieren: Kopieren Sie Profildateien in diesen Ordner.
Exportieren: Kopieren Sie Profildateien aus diesem Ordner.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Teilen und entdecken Sie Profile aus der Orvel-Eye-Zevarez-Community.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>Ihr Profil veröffentlichen</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>Community-Profile durchsuchen</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>Profil herunterladen</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Ihr System</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>Änderungen betreffen Spiele, die die TrackIR-Verbindung des Windows-Systems verwenden.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>Änderungen gelten nur für die Kompatibilitätsumgebung dieses Spiels.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>Änderungen betreffen Spiele, die diese gemeinsame Kompatibilitätsumgebung verwenden.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>Die App Orvel Eye Zevarez iOS macht Ihr iPad/iPhone zum Eye-Tracker. Eine ausführliche Einrichtungsanleitung finden Sie unter &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Schließen Sie Ihre Webcam an oder wählen Sie die App Orvel Eye Zevarez iOS
als Eingabegerät.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Um das Video der App Orvel Eye Zevarez iOS in der Vorschau anzuzeigen, klicken Sie zuerst auf „Speichern“, um die Verbindung zur App Orvel Eye Zevarez iOS herzustellen. Versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Legen Sie fest, wie die Verbindung zum iOS-Gerät mit der App Orvel Eye Zevarez iOS hergestellt wird. Hinweis: Wählen Sie vor dem Verbinden in der App Orvel Eye Zevarez iOS „Streaming“. 

Persönlicher Hotspot
Erstellen Sie mit der Funktion „Persönlicher Hotspot“ Ihres iOS-Geräts ein lokales Netzwerk und verbinden Sie Ihren PC damit. Funktioniert drahtlos oder kabelgebunden (empfohlen), wenn Sie das Gerät per USB mit dem PC verbinden. Wenn Ihr PC auf das Internet zugreift, können Datengebühren anfallen.

IP-Adresse eingeben
Verbinden Sie sich manuell mit Ihrem iOS-Gerät, indem Sie seine IP-Adresse eingeben. Gerät und PC müssen sich im selben lokalen Netzwerk befinden.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Geben Sie die IP-Adresse des Geräts mit der App Orvel Eye Zevarez iOS ein. Die IP wird im Hauptbildschirm der App Orvel Eye Zevarez iOS unter „My IP is:“ angezeigt</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>Profil der immersiven Kamera</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>Spielverbindungsmethode</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>Deckkraft beim Zentrieren (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>Deckkraft beim Zentrieren</translation>
    </message>
</context>
</TS>
