<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>global</name>
    <message>
        <source>Orvel Eye Zevarez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Phone Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Virtual Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Abrir o Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>Abrir acesso rápido</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Sobreposição de rastreamento ocular</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>Deseja salvar as alterações antes de fechar a janela de configurações?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Settings Quick Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Settings Quick Setup Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Immersive Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Game Connections Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker current game connection immersive camera settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker current game connection game connections settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Câmera imersiva</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open profiles folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload To Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workshop Download Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye tracking stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head tracking sensitivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye tracking sensitivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye tracking responsiveness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head tracking responsiveness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head tracking section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye tracking section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position linked to view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoF Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Produtividade e privacidade</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Recalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows System Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows system scope impact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game specific scope impact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared scope impact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvel Phone Tracker app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Phone Tracker app
as your input device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dGPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EULA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To preview the Orvel Phone Tracker app video feed, please Save first to attempt connecting to the Orvel Phone Tracker app. Then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick recalibration hotkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Calibration Overlay Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One point calibration overlay opacity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaze Filtering Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaze filtering widget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking Filtering Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head tracking filtering widget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start tracker at app launch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video selection resolution and framerate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics Device Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics device widget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Phone Tracker app. Note: Select &quot;Streaming&quot; on the Orvel Phone Tracker app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Phone Tracker app. The IP is displayed on the Orvel Phone Tracker application main screen, under &quot;My IP is:&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Settings Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reddit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Twitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produtividade</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Iniciar Zevarez</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Parar Zevarez</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>powered by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>Configuração guiada</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Conexão com jogos</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Suporte e feedback</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Ocultar sobreposição ao gravar/transmitir</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Point Calibration Overlay Opacity %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
