<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>Filtre de confidentialité</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Ouvrir Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>Ouvrir l&apos;accès rapide</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Détection de présence</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Superposition du regard</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>Sélection de fenêtre</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>Pointeur multi-écran</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>Saut du pointeur</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circulaire</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flouter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>Votre webcam sera utilisée pour le suivi oculaire en temps réel. Le traitement est effectué localement pour protéger votre vie privée.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>Voulez-vous enregistrer vos modifications avant de fermer la fenêtre des paramètres ?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>Voulez-vous appliquer ou annuler vos modifications avant de quitter cet onglet ?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez est toujours en cours d&apos;exécution dans la zone de notification.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>Voulez-vous vraiment supprimer « {} » ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>Un nom de profil ne peut pas contenir les caractères suivants : {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>Un nom de profil doit comporter entre {} et {} caractères</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>Un profil portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>La description est trop longue. Supprimez du texte ou des sauts de ligne.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>Votre nouveau profil reprendra les paramètres du profil « {} ».</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>À propos de la modification.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Configurez les paramètres système d&apos;Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>Choisissez la caméra à utiliser, l&apos;écran principal des fonctionnalités d&apos;Orvel Eye Zevarez ou l&apos;emplacement de la caméra pour un suivi optimal.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configuration rapide</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Lancez le guide pas à pas pour configurer Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>Calibrage et filtrage</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>Filtrage du regard</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>Lissage du suivi de la tête</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>Configuration du suivi</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>Guide de configuration du suivi</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>Guide de configuration du suivi.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>Connexion au jeu actuelle</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>Connexion au jeu actuelle : suivi</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>Connexion au jeu actuelle : activée</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>Connexion au jeu actuelle : désactivée</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>Réglages de la caméra immersive</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>Réglages de connexion aux jeux</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>Ouvre les réglages de la caméra immersive, où vous choisissez le profil qui déplace la caméra du jeu.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>Ouvre les réglages de connexion aux jeux, où vous choisissez comment les données de suivi parviennent à vos jeux.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>Connexion au jeu actuelle du suivi.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Caméra immersive</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

Cliquez pour afficher et sélectionner les profils.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>Dupliquer le profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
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
        <translation>📤Publier</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤Republier</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍Parcourir</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>Description de l&apos;info-bulle Découvrir des profils (Steam).</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>Description de l&apos;info-bulle Découvrir des profils (démo Steam).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Téléchargement Workshop</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Description de l&apos;info-bulle du bouton de téléchargement Workshop (démo Steam).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>Section basique</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>Section basique.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>Bouton Afficher les paramètres avancés</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>Bouton Afficher les paramètres avancés.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Guide de configuration d&apos;Opentrack</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Utilisez l&apos;application Opentrack comme intermédiaire entre Orvel Eye Zevarez et votre jeu. Cette option est recommandée lorsque vous avez besoin d&apos;une méthode de connexion au jeu qui n&apos;est ni une intégration native d&apos;Orvel Eye Zevarez, ni le protocole {freetrack_protocol}. L&apos;inconvénient est que l&apos;application Opentrack doit rester ouverte pendant que vous jouez.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>Stabilité du suivi de la tête</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>Détermine si la caméra reste immobile lors de petits mouvements de la tête.

Astuce : pour réduire les tremblements rapides de la caméra dus au bruit de la webcam ou à un faible éclairage, ou pour ralentir la réponse de la caméra, augmentez le paramètre `Lissage du suivi de la tête`. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>Stabilité du suivi oculaire</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>Détermine si la caméra reste immobile lors de petits mouvements des yeux, par exemple quand vous lisez près du centre de l&apos;écran.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>Suivi de la tête</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>Suivi oculaire</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>Sensibilité du suivi de la tête</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>L&apos;amplitude de rotation et de déplacement de la caméra pour un même mouvement de la tête : des valeurs élevées amplifient davantage vos mouvements.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>Sensibilité du suivi oculaire</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>L&apos;amplitude de rotation de la caméra pour un même mouvement des yeux : des valeurs élevées la font tourner davantage quand vous regardez vers les bords de l&apos;écran.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>Réactivité du suivi oculaire</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>La vitesse à laquelle la caméra suit les mouvements de vos yeux : des valeurs élevées la font réagir plus vite, des valeurs basses la déplacent plus calmement.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>Réactivité du suivi de la tête</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>La vitesse à laquelle la caméra suit les mouvements de votre tête : des valeurs élevées la font réagir plus vite, des valeurs basses la déplacent plus calmement.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>À propos de la section.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>Réglez finement la façon dont la caméra suit votre tête : zones mortes, rotation et déplacement maximaux, douceur de la réponse et sens de chaque axe.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>Réglez finement la rotation de la caméra lorsque vous parcourez l&apos;écran du regard : zones mortes, rotation maximale, douceur de la réponse et sens de chaque axe.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>Activé, la caméra se déplace dans la direction vers laquelle votre tête est tournée : en vous penchant en avant, elle avance vers l&apos;endroit que vous regardez. Désactivé, elle se déplace selon des axes fixes.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>Lacet de la tête</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>Lacet de la tête.</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>Tangage de la tête</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>Tangage de la tête.</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>Roulis de la tête</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>Roulis de la tête.</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>Tête X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>Tête X.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>Tête Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>Tête Y.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>Tête Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>Tête Z.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>Lacet des yeux</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>Lacet des yeux.</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>Tangage des yeux</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>Tangage des yeux.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zone morte</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>Sortie max.</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>Zone morte de rotation de la tête</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>Zone morte de position de la tête</translation>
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
        <translation>DoF activé</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>Inverser DoF</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Productivité et vie privée</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Configurez la manière dont les fonctionnalités d&apos;Orvel Eye Zevarez améliorent votre productivité, comme le saut du pointeur entre plusieurs écrans ou le déplacement du pointeur avec votre pavé tactile, et protègent votre confidentialité, comme le floutage de l&apos;écran ou son verrouillage lorsque vous quittez votre appareil.</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>Rotation max. de la caméra</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>Rotation max. de la tête</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>Définit la rotation de la tête nécessaire pour atteindre la Rotation max. de la caméra</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>Rotation maximale de la caméra en jeu. Elle est atteinte lorsque vous atteignez la Rotation max. de la tête.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>Réinitialiser le groupe</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>Réinitialiser le groupe aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- Jeux :</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- Genres :</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>Profil en lecture seule. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Téléchargé depuis le Steam Workshop (abonnement).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>Vous avez publié ce profil dans la communauté Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Mettre à jour le profil du Steam Workshop #{}</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>Bouton Republier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Tag Steam Workshop de publication du profil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Visibilité :&lt;/b&gt; en publiant, vous acceptez de rendre ce profil public sur Steam et disponible pour les utilisateurs d&apos;Orvel Eye Zevarez &lt;b&gt;en dehors de Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Synchronisation :&lt;/b&gt; pour éviter les incohérences de titre, de description ou de tags, modifiez votre profil uniquement dans l&apos;application, puis republiez-le &lt;b&gt;ici&lt;/b&gt; et non sur le site du Steam Workshop.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Confidentialité :&lt;/b&gt; n&apos;incluez que des informations que vous acceptez de rendre &lt;b&gt;publiquement visibles&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>Au moins un tag de jeu est requis pour publier le profil.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>Au moins un tag de genre est requis pour publier le profil.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>Seules les images JPG, PNG et GIF de moins de 1 Mo sont prises en charge.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Préparation de l&apos;envoi...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Création de l&apos;élément Workshop...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Envoi vers le Steam Workshop...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>Profil envoyé avec succès sur le Steam Workshop.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>Profil envoyé avec succès sur le Steam Workshop (ID : {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>Impossible de créer l&apos;élément Workshop. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>Impossible d&apos;envoyer ou de mettre à jour l&apos;élément Workshop. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>Impossible de préparer le dossier d&apos;envoi. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Vos paramètres pour Opentrack</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>Vos paramètres de la bêta ouverte</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>Ce profil a été converti automatiquement à partir de vos paramètres d&apos;Orvel Eye Zevarez version 2.4.5 ou antérieure</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>Ce profil a été converti automatiquement à partir de vos paramètres d&apos;Orvel Eye Zevarez bêta ouverte 2.5.2</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Profil par défaut pour Opentrack</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>Ce profil contient les paramètres recommandés lorsque vous vous connectez à un jeu via l&apos;application Opentrack.

Il envoie à Opentrack des données de suivi de la tête et des yeux très peu modifiées, avec un filtrage faible, afin que vous puissiez filtrer et configurer les correspondances directement dans Opentrack.

Le protocole Freetrack 2.0 est désactivé, car Opentrack l&apos;utilisera.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Profil par défaut</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Mon profil pour Opentrack</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>Ce profil a été dupliqué automatiquement à partir de « {} », qui n&apos;est pas modifiable. Vous pouvez modifier librement cette copie.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>Le profil par défaut comprend des réglages de base pour contrôler directement la caméra du jeu, adaptés au cockpit, afin de bien démarrer.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Paramètres de performances</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>Paramètres de performances.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>Paramètres des raccourcis</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Configurez les raccourcis des différentes actions d&apos;Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Informations légales sur Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (compilation {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>Les crédits des logiciels tiers ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>Logiciel suisse</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>Bouton de démarrage rapide</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>Vous n&apos;êtes pas suivi
Assurez-vous que votre visage est visible</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>Attribuer un raccourci</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>Intensité du flou (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>Fondu du flou (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>Intensité d&apos;assombrissement (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>Fondu d&apos;assombrissement (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Largeur (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>Hauteur (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>Diamètre (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>Délai de verrouillage (secondes)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>Couleur (hex) et opacité (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>Rayon (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>Délai (millisecondes)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>Cette AppImage reçoit les mises à jour {}.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>Le canal de mise à jour de cette AppImage n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Version {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>Les métadonnées de mise à jour n&apos;ont pas été chargées.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Recherchez les mises à jour d&apos;Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>Actualisation des métadonnées de mise à jour...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Démarrage de la mise à jour...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>Métadonnées de mise à jour chargées.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>Échec de la recherche de mises à jour : {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>Mise à jour disponible : {} (compilation {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>À jour : {} (compilation {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez est à jour.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>La nouvelle version {} est disponible.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>Téléchargement... ({} %)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} est prêt à être installé.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} est prêt à être relancé.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>La mise à jour sera appliquée au prochain lancement.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>Vérification impossible pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>Impossible de préparer la mise à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>Échec du téléchargement de la mise à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>Le programme de mise à jour n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>Plateforme de mise à jour non prise en charge : {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Les métadonnées de mise à jour Windows ne contiennent pas d&apos;URL appcast.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>Les métadonnées de mise à jour macOS ne contiennent pas d&apos;URL appcast.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>Pour se mettre à jour, Orvel doit être exécuté depuis un paquet d&apos;application macOS installé.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>L&apos;assistant WinUpdrift n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>L&apos;assistant Updrift n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>La clé publique WinUpdrift est absente de cette version.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Les métadonnées de mise à jour Windows sont incomplètes.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>Le stockage persistant des mises à jour n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>La mise à jour préparée n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>Recherche de mises à jour WinUpdrift lancée.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Recherche de mises à jour Updrift lancée.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>La mise à jour de l&apos;AppImage Linux nécessite d&apos;exécuter l&apos;application depuis une AppImage.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>L&apos;outil AppImageUpdate est introuvable dans le PATH.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>AppImageUpdate lancé.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>Programme d&apos;installation de la mise à jour lancé. Fermeture d&apos;Orvel...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>La mise à jour n&apos;a pas été installée.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>Processus de mise à jour terminé.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>Mise à jour installée. Redémarrage d&apos;Orvel...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>À propos du canal.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>Actualiser les métadonnées</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>Préparer la mise à jour</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>Version {} installée avec succès.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - Mise à jour disponible</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - Mise à jour prête</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>La version {} sera installée à la fermeture d&apos;Orvel.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>La version {} sera installée lorsque vous quitterez Orvel.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel a été mis à jour vers la version {}. Relancez-le pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>Activez les notifications pour être averti des mises à jour.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>À propos des méthodes.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel transforme les mouvements de votre tête et de vos yeux en commandes de caméra. La méthode de connexion au jeu est le chemin qu&apos;empruntent ces commandes pour atteindre le jeu.&lt;/p&gt;&lt;p&gt;Les jeux reçoivent les commandes de caméra de différentes manières. Choisissez la méthode qui correspond à ce que le jeu attend, ou à l&apos;outil que vous souhaitez placer entre Orvel et le jeu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Utilisez cette méthode pour de nombreux jeux compatibles TrackIR* / Opentrack.&lt;/p&gt;&lt;p&gt;Orvel combine le suivi de la tête et le suivi oculaire en un seul signal de caméra de jeu et le transmet via l&apos;interface d&apos;émulation de périphérique configurée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il est recommandé d&apos;exécuter Orvel nativement sur votre système d&apos;exploitation, mais cette interface nécessite que le jeu s&apos;exécute dans un environnement de compatibilité comme Wine, Steam Proton, Lutris ou CrossOver, et que le pilote soit installé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Utilisez cette méthode pour les jeux qui lisent directement le protocole de pose OpenTrack UDP.&lt;/p&gt;&lt;p&gt;Orvel envoie la pose filtrée de la caméra immersive au port UDP configuré. Parmi les jeux pris en charge : X4: Foundations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Utilisez cette méthode lorsque l&apos;application externe OpenTrack gère la connexion au jeu.&lt;/p&gt;&lt;p&gt;Orvel envoie les données de suivi à OpenTrack, qui applique sa propre configuration et transmet le résultat au jeu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>Port UDP</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>Utilisez le même port dans les paramètres d&apos;entrée OpenTrack UDP du jeu. Le port OpenTrack UDP par défaut est 4242.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>Un pilote doit être installé dans chaque environnement de compatibilité. Orvel tente de détecter et de configurer automatiquement les environnements, mais la configuration peut prendre 30 à 60 secondes par installation. Vous pouvez aussi ajouter des environnements personnalisés ou choisir l&apos;option de pilote :</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>Enregistrement de l&apos;interface requis</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>Environnements de compatibilité</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>Aucun environnement de compatibilité trouvé</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>Recherche des environnements de compatibilité...

Cela peut prendre 30 à 60 secondes par nouvel environnement détecté.</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton : {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>Supprimer cet environnement de compatibilité personnalisé ?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>Ajouter un exécuteur à l&apos;environnement</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>Modifiez ce profil pour définir un exécuteur Wine valide.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>Cet environnement de compatibilité figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Sélectionnez un dossier de préfixe Wine.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>L&apos;emplacement sélectionné n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>L&apos;emplacement sélectionné ne semble pas être un préfixe Wine : drive_c est absent.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>L&apos;emplacement sélectionné ne semble pas être un préfixe Wine : user.reg est absent.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Sélectionnez le fichier exécutable de l&apos;exécuteur Wine.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>L&apos;exécuteur sélectionné n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>L&apos;exécuteur sélectionné n&apos;est pas exécutable.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel ne peut pas utiliser cet exécuteur : son chemin n&apos;est pas en UTF-8. Renommez le dossier ou choisissez un autre exécuteur : {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>Cette interface n&apos;est actuellement pas installée sur votre système : les jeux compatibles ne pourront pas recevoir les commandes de la caméra immersive.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>Fermez le jeu et toute application utilisant cet environnement de compatibilité, puis réessayez.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>Modifiez cet environnement et choisissez un exécuteur valide, puis cliquez de nouveau sur Installer.</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel n&apos;a pas pu configurer cet environnement. Fermez le jeu s&apos;il est en cours d&apos;exécution, puis réessayez.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel ne peut pas configurer cet environnement : le nom de son dossier n&apos;est pas en UTF-8. Renommez le dossier, puis cliquez sur Actualiser : {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel n&apos;a pas encore téléchargé les fichiers de compatibilité OpenTrack. Vérifiez la connexion Internet et cliquez sur Actualiser dans une minute, ou choisissez le pilote Optimisé.</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>Impossible de configurer le pilote</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel n&apos;a pas pu configurer cet environnement de compatibilité. Fermez le jeu et toute application susceptible d&apos;utiliser encore cet environnement de compatibilité, ce préfixe Wine, cette bouteille CrossOver ou wineserver. Cliquez ensuite de nouveau sur Installer. Si l&apos;échec persiste, modifiez l&apos;environnement et vérifiez que l&apos;exécuteur est valide.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Application Opentrack</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez l&apos;interface à installer pour ce système.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Compatibilité&lt;/b&gt;&lt;br&gt;Utilise l&apos;interface éprouvée OpenTrack/FreeTrack 2.0. Certains jeux comme Elite Dangerous ne prennent en charge que cette méthode, mais elle peut causer des problèmes, comme le blocage des commandes de la souris dans des jeux comme Euro Truck Simulator 2 lorsque le suivi n&apos;est pas actif.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimisé&lt;/b&gt;&lt;br&gt;Utilise l&apos;interface optimisée pour Orvel Eye Zevarez, qui offre un rendu encore plus fluide et une latence plus faible dans les environnements de compatibilité comme Wine, Proton, Lutris ou CrossOver. Cependant, certains jeux comme Elite Dangerous ne la prennent pas en charge.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Non installé&lt;/b&gt;&lt;br&gt;Supprime l&apos;installation du pilote.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>Attention : l&apos;installation du pilote prend 30 à 60 secondes par environnement et peut échouer dans un environnement actif, c&apos;est-à-dire si le jeu ou son lanceur est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>Démarrer le suivi au lancement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>Yeux suivis</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>Choisissez de suivre l&apos;œil gauche, l&apos;œil droit ou les deux yeux pour déterminer où vous regardez à l&apos;écran. Sélectionnez « Les deux » pour un suivi le plus robuste possible. Choisissez « Œil gauche » ou « Œil droit » si vous avez un œil nettement dominant.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>Aperçu vidéo</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>Enregistrer &amp;&amp; connecter</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>Connectez votre appareil iOS à votre PC avec la méthode sélectionnée.
Ouvrez l&apos;application et activez « Streaming ».</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Pour un fonctionnement optimal d&apos;Orvel Eye Zevarez, votre caméra doit être placée au centre du moniteur (en haut ou en bas).</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>Inclinaison de la caméra (degrés)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(Indisponible) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>Écran incompatible</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>Cet écran n&apos;est pas pris en charge par les fonctionnalités d&apos;Orvel Eye Zevarez avec l&apos;emplacement actuel de la caméra.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>La prise en charge de cet écran est limitée en raison de son éloignement de la webcam ou de sa taille supérieure à 30 pouces, ce qui peut rendre le suivi peu fiable.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>Mode d&apos;alimentation</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>Paramètres du périphérique graphique</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>Sélection du périphérique graphique</translation>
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
        <translation>Raccourcis généraux</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>APPUYEZ SUR UNE TOUCHE OU UN RACCOURCI</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>Ce raccourci était précédemment attribué à « {} » </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>Ce raccourci est en conflit avec un raccourci utilisé par une autre application.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>CLIQUEZ POUR UN RACCOURCI</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(Aucun raccourci attribué)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>Ajouter un raccourci</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>Attribuer un raccourci supplémentaire à cette action.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>Attribuer le raccourci par défaut à cette action.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>Retirer le raccourci de cette action.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>MANETTE</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>STICK ARCADE</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>JOYSTICK DE VOL</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>VOLANT</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>SOURIS</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>CONTRÔLEUR</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>Ce raccourci est propre au périphérique dont l&apos;identifiant fabricant est VID_{:04X} et l&apos;identifiant produit PID_{:04X}</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Attention : en raison de la configuration actuelle de votre système, les raccourcis clavier ne seront détectés que lorsque l&apos;application Orvel Eye Zevarez est au premier plan. Pour savoir comment y remédier, rendez-vous sur &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Pour optimiser la détection des raccourcis clavier dans les jeux qui capturent les entrées en mode exclusif, activez le mode de compatibilité maximale : rendez-vous sur &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>L&apos;accès aux entrées du clavier n&apos;est pas disponible. Pour l&apos;activer, accédez à « Réglages &gt; Confidentialité et sécurité &gt; Surveillance de l&apos;entrée » et activez l&apos;autorisation pour Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>L&apos;accès aux entrées de la manette n&apos;est pas disponible. Pour savoir comment y remédier, rendez-vous sur &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>Les raccourcis fonctionnent désormais dans tout le système.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>Les raccourcis ne fonctionnent que lorsqu&apos;Orvel est au premier plan. Installer l&apos;accès clavier permet de les utiliser partout, y compris dans les jeux et les autres applications.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>Les raccourcis fonctionnent dans vos applications et la plupart des jeux. Certains jeux Wayland en plein écran peuvent les bloquer. Installer l&apos;accès clavier offre l&apos;expérience la plus fiable en jeu.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>Les raccourcis fonctionnent déjà partout sur ce système, y compris dans les jeux en plein écran. L&apos;installation de l&apos;accès clavier est facultative : elle transfère la détection du clavier d&apos;Orvel vers un service d&apos;arrière-plan dédié, la même configuration que sous Wayland et en mode Jeu de SteamOS.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>Le mode Jeu de SteamOS prend en charge de façon limitée les raccourcis des applications de bureau. Installer l&apos;accès clavier permet à Orvel de détecter les raccourcis de manière fiable en mode Jeu.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>Les raccourcis ne fonctionneront pas dans les jeux ni dans les autres applications. Accordez l&apos;accès Accessibilité dans les Réglages Système pour activer les raccourcis dans tout le système.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel ne peut pas lire les boutons de votre manette. Installer l&apos;accès manette active les boutons que vous avez définis comme raccourcis.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>Si vous définissez un bouton de manette comme raccourci, vous aurez besoin de l&apos;accès manette. Vous pouvez l&apos;installer dès maintenant, mais c&apos;est facultatif.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>Si vous vous êtes déjà déconnecté puis reconnecté mais qu&apos;Orvel Eye Zevarez suggère toujours d&apos;installer l&apos;accès clavier, redémarrez votre ordinateur et relancez Orvel.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>Les raccourcis ne fonctionnent que lorsqu&apos;Orvel est au premier plan, et Orvel ne peut pas lire les boutons de votre manette. Installer l&apos;accès clavier et manette permet aux deux de fonctionner partout.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>Les raccourcis fonctionnent dans vos applications et la plupart des jeux, mais Orvel ne peut pas lire les boutons de votre manette. Certains jeux Wayland en plein écran peuvent aussi bloquer les raccourcis clavier. Installer l&apos;accès clavier et manette offre l&apos;expérience la plus fiable.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>Cliquez sur la bannière pour en savoir plus sur Corvane et l&apos;application Orvel pour le jeu et le streaming.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Section « Plus de Corvane »</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>À propos d&apos;Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>Aucune connexion à YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>Chargement de la vidéo YouTube</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Aidez-nous à améliorer Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>De 0 à 10, recommanderiez-vous Orvel Eye Zevarez à d&apos;autres joueurs ?</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>Avis de confidentialité</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez traite localement le flux de votre caméra pour protéger votre vie privée. Pour en savoir plus, consultez notre politique de confidentialité.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Terminez la configuration d&apos;une caméra et effectuez le calibrage pour commencer à utiliser Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>Calibrage requis</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Effectuez le calibrage pour commencer à utiliser Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez est désactivé</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>La configuration de votre système a changé. Gérez les paramètres de suivi pour reconfigurer</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>La webcam est actuellement utilisée par une autre application. Sélectionnez « Orvel Virtual Camera » comme périphérique d&apos;entrée dans l&apos;autre application ou gérez les paramètres de la caméra pour reconfigurer Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>La webcam sélectionnée est incompatible. Si elle est actuellement utilisée par une autre application, accédez-y et définissez un format de webcam compatible, ou sélectionnez « Orvel Virtual Camera » comme périphérique d&apos;entrée.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>La webcam sélectionnée est actuellement incompatible. Si elle est utilisée par une autre application, accédez-y et définissez un format de webcam compatible, ou sélectionnez « Orvel Virtual Camera » comme périphérique d&apos;entrée.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>La webcam est actuellement utilisée par une autre application. Sélectionnez « Orvel Virtual Camera » comme périphérique d&apos;entrée dans l&apos;autre application si vous souhaitez que les deux applications utilisent cette caméra.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>La webcam sélectionnée est incompatible. Si elle est actuellement utilisée par une autre application, accédez-y et définissez un format de webcam compatible, ou sélectionnez « Orvel Virtual Camera » comme périphérique d&apos;entrée dans l&apos;autre application si vous souhaitez que les deux applications utilisent cette caméra.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>Le périphérique est actuellement indisponible.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>Impossible de démarrer le serveur API. Une autre application utilise probablement exactement le même canal de communication et doit d&apos;abord être fermée.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>Inclinaison de la caméra</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Lancer le jeu</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>Placez votre caméra au centre, en haut ou en bas de l&apos;écran que vous souhaitez calibrer (par exemple, votre écran de jeu principal).&lt;br&gt;
Cliquez sur l&apos;icône de caméra correspondante ci-dessous pour confirmer. Nous compensons si votre caméra n&apos;est pas parfaitement centrée.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>Sélectionnez l&apos;inclinaison de votre caméra. Pour une webcam intégrée, sélectionnez &lt;b&gt;Pas d&apos;inclinaison&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>Activez le suivi pour activer la caméra immersive. Vous pouvez maintenant lancer votre jeu. &lt;br&gt;
Redémarrez le jeu s&apos;il était en cours d&apos;exécution avant l&apos;installation de {}. Cliquez ici pour voir tous les &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;jeux pris en charge&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>Consultez ce site web pour trouver des jeux compatibles et des instructions propres à chaque jeu.
Activez ou désactivez le suivi selon vos besoins.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez est prêt !</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>Pour utiliser la fonctionnalité Caméra immersive, lancez ou relancez votre jeu afin de contrôler la caméra en jeu avec les mouvements de vos yeux et de votre tête.&lt;br&gt;
Quelques exceptions (par ex. Star Citizen, F1, Farming Simulator) nécessitent de modifier rapidement un paramètre dans le jeu.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>Explorer les paramètres</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>Calibrage impossible.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez est maintenant configuré</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>Boîte de dialogue de fin.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>Utilisez un raccourci pour activer ou désactiver le filtre de confidentialité dès que vous en avez besoin.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>Recalibrage rapide.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>Accédez rapidement aux fonctionnalités d&apos;Orvel Eye Zevarez depuis le menu de la zone de notification.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 degrés</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 degré</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 degrés</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>Configuration de l&apos;immersion - étape 0</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>Configurer l&apos;immersion</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>Contrôlez naturellement la caméra en jeu avec les mouvements de votre tête et de vos yeux. &lt;br&gt; Installez le composant requis « {} » et
activez le contrôle direct dans plus de 200 jeux compatibles (l&apos;application Opentrack n&apos;est pas nécessaire).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>Installer &amp;&amp; configurer</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>Ignorer cette étape</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>Échec - vérifiez la connexion</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Installation réussie</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>La superposition de suivi oculaire indique où vous regardez. Utilisez-la pour vos enregistrements ou comme retour en temps réel.
Ne vous inquiétez pas si elle n&apos;est pas parfaite : vous profiterez quand même d&apos;une excellente expérience de jeu.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>Pour recentrer, maintenez le raccourci enfoncé pendant que le suivi est actif. Un point central apparaît. Regardez-le, puis relâchez.&lt;br&gt;
C&apos;est ainsi que vous recentrez la caméra immersive en cours de partie !</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Calibrer Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. Fixez du regard le centre du point.
2. Bougez la tête si nécessaire, mais laissez vos yeux faire l&apos;essentiel du travail.
3. Cliquez avec la souris au centre du point.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>Vous n&apos;êtes pas suivi.
Assurez-vous que votre visage est visible et bien éclairé.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>Vidéo en miroir</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>Pour les webcams qui fournissent un flux vidéo en miroir, cette option permet d&apos;annuler l&apos;effet miroir et de rétablir l&apos;orientation d&apos;origine.

C&apos;est important, car Orvel Eye Zevarez a besoin d&apos;un flux vidéo non inversé pour que le suivi de la tête et le suivi oculaire fonctionnent correctement.

Si vous ne savez pas si votre webcam nécessite d&apos;annuler l&apos;effet miroir, effectuez un calibrage. Si la webcam était en miroir, Orvel Eye Zevarez réglera automatiquement cette option sur la bonne valeur.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>Raison inconnue. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>Le calibrage a échoué, car vous n&apos;étiez pas suivi.
Assurez-vous que votre visage est visible et bien éclairé.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>Lance le calibrage : regardez les points affichés à l&apos;écran pour que le tracker apprenne où vous regardez.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>Raccourci de recalibrage rapide</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>Le raccourci qui recentre le suivi : regardez le centre de votre écran et appuyez dessus.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>L&apos;opacité de la superposition affichée à l&apos;écran pendant le recentrage du suivi.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>Le degré de lissage du point de regard : plus de filtrage le stabilise, moins de filtrage le fait suivre vos yeux plus vite.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>Le degré de lissage des mouvements de la tête : plus de lissage stabilise la pose, moins de lissage la rend plus réactive.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>Mode du filtre de confidentialité</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>Zone visible du filtre de confidentialité</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Configurez le délai au bout duquel votre écran est automatiquement verrouillé lorsqu&apos;Orvel Eye Zevarez ne détecte plus votre visage.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>Widget de superposition du regard</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>Widget de superposition du regard.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>Masquer la superposition pendant
l&apos;enregistrement/le streaming</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>Activez cette option pour masquer la superposition sur votre écran. La superposition est disponible comme source supplémentaire nommée « Superposition du regard » dans les logiciels d&apos;enregistrement ou de streaming comme OBS.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>L&apos;option « Masquer la superposition (enregistrement/streaming) » est activée dans vos paramètres. La superposition est disponible comme source « Superposition du regard » dans des logiciels comme OBS.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>Utilisez le raccourci pour faire sauter le pointeur de la souris vers la zone que vous regardez. Cliquez pour attribuer un nouveau raccourci dans le panneau des raccourcis.

Astuce de pro : attribuez le raccourci à un bouton supplémentaire de votre souris externe pour un accès encore plus rapide.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>Saut au toucher</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>Posez votre doigt sur le pavé tactile et commencez à le déplacer, ou utilisez un raccourci. Le pointeur de la souris saute vers la zone que vous regardez.

Remarque : cette fonctionnalité n&apos;est disponible que pour l&apos;écran de la caméra (c.-à-d. l&apos;écran de calibrage), tel que configuré dans les paramètres de la caméra.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>L&apos;installation du protocole « FreeTrack 2.0 » sur votre système est nécessaire pour que les jeux compatibles le détectent.

Ne le désinstallez que si vous souhaitez le désactiver entièrement sur tout le système, par exemple pour que des jeux comme ETS2 reviennent entièrement aux commandes de la souris, ou si vous souhaitez utiliser une autre application qui repose sur le même protocole, comme Opentrack.

Relancez le jeu pour que les modifications de l&apos;installation prennent effet.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>Activer la sortie FreeTrack 2.0 permet à Orvel Eye Zevarez de contrôler directement la caméra du jeu dans plus de 200 jeux compatibles.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>Ce protocole n&apos;est actuellement pas installé sur votre système : les jeux compatibles ne fonctionneront donc pas avec Orvel Eye Zevarez. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>Réinstallez-le pour le réactiver.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>Une application externe remplace l&apos;installation de ce protocole. Les jeux compatibles ne fonctionneront pas directement avec Orvel Eye Zevarez tant que vous ne l&apos;aurez pas réinstallé.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>Lance l&apos;application automatiquement lorsque vous ouvrez une session sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>Active le tracker dès le démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Sélection vidéo</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>Exclusif
Sélectionnez « Exclusif » pour laisser Orvel Eye Zevarez contrôler les paramètres de la caméra et optimiser les performances de suivi selon la fréquence d&apos;images et la résolution choisies. Certaines applications ne pourront pas utiliser directement la caméra. Elles pourront toutefois accéder au flux vidéo en choisissant « Orvel Virtual Camera » comme périphérique d&apos;entrée.

Partagé
Choisissez « Partagé » pour laisser d&apos;autres applications contrôler la caméra. Dans la plupart des cas, Orvel recevra toujours le flux vidéo. Les performances de suivi varieront selon la résolution et la fréquence d&apos;images définies par ces applications. Ce paramètre réduit le risque de conflit avec d&apos;autres applications. Si le flux de la caméra n&apos;est pas disponible, fermez les autres applications qui utilisent la caméra et passez en mode « Exclusif ».
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>La résolution et la fréquence d&apos;images de la caméra. Des valeurs élevées suivent plus précisément mais demandent plus de puissance.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>Périphérique graphique</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>Le périphérique graphique qui exécute le suivi.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>Utilisez ce raccourci pour recalibrer rapidement le suivi oculaire tout en recentrant la caméra immersive sur la position actuelle de votre tête, comme suit :

1) maintenez-le enfoncé pour afficher un point de calibrage ;
2) placez votre tête confortablement, face à l&apos;écran ;
3) regardez le point ;
4) relâchez.

Ne fonctionne que lorsque Zevarez est actif. L&apos;opération ne prend que quelques instants.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>Activez ou désactivez le filtre de confidentialité et contrôlez la protection de votre vie privée d&apos;une simple touche.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>Activer ou désactiver la superposition de suivi oculaire.

Notez que la superposition de suivi oculaire n&apos;est visible que lorsque Zevarez est actif.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Activer ou désactiver l&apos;option « {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION} ». S&apos;applique uniquement au profil actuel de la caméra immersive.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Activer ou désactiver l&apos;option « {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION} ». S&apos;applique uniquement au profil actuel de la caméra immersive.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>Votre présence n&apos;est pas détectée</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>La session sera verrouillée dans 5 secondes</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>La session sera verrouillée dans 4 secondes</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>La session sera verrouillée dans 3 secondes</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>La session sera verrouillée dans 2 secondes</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>La session sera verrouillée dans 1 seconde</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>Verrouillage de la session...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - Apple iTunes requis</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Partage de connexion</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>Saisie de l&apos;adresse IP</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>Aperçu vidéo de l&apos;appareil réseau</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(connecté)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(déconnecté)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Définissez votre langue préférée pour Orvel Eye Zevarez (un redémarrage est nécessaire pour l&apos;appliquer). Cette fonctionnalité est actuellement en version bêta et nous travaillons activement à l&apos;améliorer. Si vous rencontrez des erreurs de traduction ou d&apos;autres problèmes, faites-le-nous savoir afin que nous puissions les corriger !</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>Démo - Mouvements de la tête - Rapide</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Ce profil montre comment faire réagir rapidement la caméra aux mouvements de votre tête, ce qui peut convenir aux combats rapides.

Pour cela, le paramètre « {IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER} » est augmenté et le paramètre « {IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER} » légèrement réduit, afin que la caméra réagisse aussi plus vite aux mouvements subtils de la tête. Le paramètre « {IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER} » a été réduit pour que les mouvements de la caméra soient plus petits.

La réponse aux mouvements des yeux est désactivée.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>Démo - Mouvements de la tête - Détendu</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Ce profil montre une caméra qui réagit en douceur aux mouvements de votre tête, pour une expérience immersive plus détendue.

Pour cela, il suffit de réduire le paramètre « {IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER} » afin que la caméra réagisse lentement aux mouvements de votre tête. Le paramètre « {IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER} » a été réduit pour que les mouvements de la caméra soient plus petits.

La réponse aux mouvements des yeux est désactivée.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>Démo - Mouvements des yeux - Vif</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>Ce profil montre une caméra qui réagit rapidement aux mouvements de vos yeux.

Essayez-le en gardant la tête immobile et en regardant alternativement le centre et les bords de l&apos;écran pendant que vous jouez. 

La caméra réagit en passant brusquement de la position avant à la rotation voulue lorsque votre regard passe du centre aux bords de l&apos;écran. Pour cela, les paramètres « {IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER} » et « {IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER} » sont maximisés, tandis que le paramètre « {IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER} » est minimisé. Le paramètre « {IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER} » a été réduit pour éviter des déplacements de caméra trop importants, qui peuvent désorienter certains utilisateurs.

La réponse aux mouvements de la tête est désactivée.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>Démo - Mouvements des yeux - Fluide</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>Ce profil montre comment faire réagir la caméra de manière fluide et continue aux mouvements de vos yeux.

Essayez-le en gardant la tête immobile pendant que vous regardez autour de l&apos;écran en jouant. La caméra peut ainsi réagir de façon subtile, sans trop vous distraire.

Pour obtenir une réponse continue, le paramètre « {IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER} » est réglé sur 0, tandis que les paramètres « {IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER} » et « {IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER} » restent à leurs valeurs équilibrées, qui donnent une réponse linéaire. Le paramètre « {IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER} » reste à sa valeur par défaut, qui produit des mouvements de caméra lents.

La réponse aux mouvements de la tête est désactivée.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Ouvrir les profils</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>raccourci</translation>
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
        <translation>&lt;p&gt;COMMENCEZ ICI&lt;/p&gt;

&lt;p&gt;Essayez chacun des profils de démo pendant que vous jouez ({DEMO_PROFILES_OPEN_PROFILES_LINK}) :&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;Ces profils montrent comment les mouvements de la tête et des yeux peuvent contrôler la caméra indépendamment, et comment différentes vitesses de réponse influencent l&apos;expérience. Utilisez le {DEMO_PROFILE_RECENTER_HOTKEY_TEXT} « {QUICK_RECALIBRATE_ACTION} » après chaque changement.&lt;/p&gt;

&lt;p&gt;Quand vous êtes prêt, essayez le « {PROFILE_NAME_DEFAULT} », qui combine le contrôle par la tête et par les yeux, ou essayez l&apos;un des nombreux {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Utilisez {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK} pour affiner chaque type de mouvement dans le profil sélectionné.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Suivi des yeux et de la tête par webcam</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>Vous pouvez masquer la superposition de votre propre vue tout en la capturant dans vos enregistrements, ou même en streaming avec des outils comme OBS ou Streamlabs. Ajoutez-la comme source « Capture de fenêtre » nommée « Superposition du regard » et sélectionnez la méthode de capture « Windows 10 (1903 et versions ultérieures) ».</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>Vos commentaires ont été envoyés. Merci !</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>Très probable</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>Peu probable</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>Faites sauter le pointeur de la souris là où vous regardez grâce à un raccourci.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>Touchez votre pavé tactile pour amener le pointeur là où vous regardez.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>Déplacez le pointeur vers l&apos;écran que vous regardez.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>Floutez ou assombrissez les parties de l&apos;écran que vous ne regardez pas.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=J&apos;utilise+cet+eye+tracker+webcam+pour+les+jeux+de+simulation.+Il+fonctionne+tr%C3%A8s+bien,+co%C3%BBte+bien+moins+cher+que+les+trackers+mat%C3%A9riels+et+propose+une+d%C3%A9mo+gratuite.+Je+le+recommande+vivement.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=J&apos;utilise+cet+eye+tracker+webcam+pour+les+jeux+de+simulation.+Il+fonctionne+tr%C3%A8s+bien,+co%C3%BBte+bien+moins+cher+que+les+trackers+mat%C3%A9riels+et+propose+une+d%C3%A9mo+gratuite.+Je+le+recommande+vivement.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>J&apos;utilise cet eye tracker webcam pour les jeux de simulation. Il fonctionne très bien, coûte bien moins cher que les trackers matériels et propose une démo gratuite. Je le recommande vivement.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>Parrainer &amp;&amp; gagner</translation>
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
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productivité</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>Impossible de joindre le serveur de connexion. Vérifiez si l&apos;accès est bloqué par un VPN, un antivirus ou un pare-feu.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>Terminez la connexion dans votre navigateur. En attente</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>Nous n&apos;avons pas pu vérifier votre compte. Vérifiez votre connexion (VPN, pare-feu) et réessayez.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>Nous n&apos;avons pas pu vérifier votre compte. Veuillez réessayer plus tard. Si le problème persiste, contactez support@orvel.example.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>Une erreur s&apos;est produite. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>Adresse e-mail ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Connectez-vous pour utiliser Orvel</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>Aucune connexion Internet. Vérifiez votre réseau et réessayez.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>Vous avez été déconnecté.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>Stabilité sur les petits mouvements de la tête</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>Stabilité sur les petits mouvements des yeux</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>Amplification</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>Zone morte au centre de l&apos;écran</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>Douceur de la réponse</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>Décalage vers le bord de l&apos;écran</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>Déplacement max. de la caméra</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>Position max. de la tête</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>Définit la position de la tête nécessaire pour atteindre le Déplacement max. de la caméra</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>Déplacement maximal de la caméra en jeu. Il est atteint lorsque vous atteignez la Position max. de la tête.</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Démarrer Zevarez</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Arrêter Zevarez</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>Gardez Orvel à jour avec les dernières améliorations et corrections. Les mises à jour sont téléchargées en arrière-plan et prêtes à être installées lorsque vous fermez Orvel.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Mises à jour bêta</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>Essayez les nouvelles fonctionnalités et améliorations d&apos;Orvel avant leur sortie officielle. Les mises à jour bêta peuvent être moins stables que les mises à jour standard.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installer et relancer</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>Voir les nouveautés</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Ouvrir les paramètres de notification</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>propulsé par</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Version actuelle</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>Superposition pour l&apos;enregistrement/le streaming</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Obtenir de l&apos;aide sur Discord</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>Donner votre avis</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>Assistance et communauté</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visiter</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Partager avec des amis</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>Configuration guidée</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Paramètres de Zevarez</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FONCTIONNALITÉS</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>Paramètres de la superposition de suivi oculaire</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>Configurez les paramètres de la superposition de suivi oculaire.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>Sélectionnez un profil et ajustez les paramètres de la caméra immersive selon vos préférences.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Connexion aux jeux</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Configurez la manière dont Orvel communique avec les jeux et les environnements de compatibilité.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>Paramètres de productivité et de confidentialité</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Assistance et commentaires</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>Résolvez les problèmes, partagez avec d&apos;autres ou envoyez-nous vos commentaires.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>Écran principal et emplacement de la caméra</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>Cliquez sur l&apos;icône de caméra correspondante pour indiquer où votre appareil est placé par rapport aux écrans disponibles.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>Sélectionnez l&apos;inclinaison de votre caméra :</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>Choisissez un périphérique d&apos;entrée.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>Écran à prise en charge limitée</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>Calibrage terminé</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>Votre suivi oculaire a été mis à jour. Cliquez n&apos;importe où pour continuer.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>Échec du calibrage</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exclusif</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>Contrôlé en externe</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>Réinstaller dans les paramètres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Masquer la superposition (enregistrement/streaming)</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>Logiciels tiers</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Voir les crédits</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>Crédits des logiciels tiers</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>Enregistrement et streaming</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>Couleur (hex) et opacité (%) de la superposition</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>Définissez la couleur (hex) et l&apos;opacité (%) de la superposition de suivi oculaire.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>Rayon de la superposition</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>Définissez le rayon de la superposition de suivi oculaire en pourcentage de la taille de l&apos;écran.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>Besoin d&apos;aide pour la configuration ?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Saisissez votre adresse e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>Regarder la vidéo</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Rejoignez-nous sur Discord</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>Des commentaires ou suggestions ?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>Vos commentaires</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>Obtenir l&apos;accès</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>Vous n&apos;avez pas encore Orvel ?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>Choisissez votre caméra</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>Choisir la caméra</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>Placer la caméra</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Démarrer le calibrage</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>Régler l&apos;inclinaison de la caméra</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>Sélectionnez la caméra à utiliser pour le suivi.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>Suivez les instructions de l&apos;écran suivant pour effectuer le calibrage.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>Taille d&apos;écran non prise en charge</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>Voir les guides des jeux</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>Pas d&apos;inclinaison</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>Recentrer le suivi</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>Maintenez le raccourci enfoncé</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>Recentrer le suivi (maintenir)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Accès à la caméra</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>Résolution et fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>Annuler l&apos;effet miroir</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>Méthode de connexion de l&apos;appareil</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Créer un profil</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>Modifier les infos du profil</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>Votre nouveau profil démarrera avec les paramètres recommandés pour le contrôle direct de la caméra du jeu.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>Sélectionnez le profil de paramètres à appliquer au comportement de la caméra immersive.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>Profils de la communauté</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>Afficher les commandes avancées</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>Masquer les commandes avancées</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>Méthodes de connexion aux jeux</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>Réponse de la caméra aux mouvements de la tête</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>Réponse de la caméra aux mouvements des yeux</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>Lier la réponse en position de la caméra à l&apos;orientation de la tête</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>Rotation horizontale (lacet)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>Rotation verticale (tangage)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>Rotation latérale (roulis)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>Position horizontale (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>Position verticale (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>Position avant (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>Détermine l&apos;amplitude de rotation de la tête autour de la rotation centrale dans laquelle la caméra ne tourne pas.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>Détermine l&apos;amplitude de déplacement de la tête autour de la position centrale dans laquelle la caméra ne bouge pas.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>Distance horizontale jusqu&apos;à laquelle les yeux peuvent s&apos;écarter du centre de l&apos;écran avant que la caméra ne réagisse.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>Distance verticale jusqu&apos;à laquelle les yeux peuvent s&apos;écarter du centre de l&apos;écran avant que la caméra ne réagisse.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Détermine la soudaineté avec laquelle l&apos;angle de la caméra change lorsque votre regard passe du centre aux bords de l&apos;écran.
• Faible : mouvement vif et brusque
• Élevée : réponse douce et progressive</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Détermine la soudaineté avec laquelle l&apos;angle de la caméra change lorsque vous tournez la tête de la position centrale jusqu&apos;à la rotation maximale.
• Faible : mouvement vif et brusque
• Élevée : réponse douce et progressive</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Détermine la soudaineté avec laquelle l&apos;angle de la caméra change lorsque vous déplacez la tête de la position centrale jusqu&apos;à la position maximale.
• Faible : mouvement vif et brusque
• Élevée : réponse douce et progressive</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>Détermine si la réponse de la caméra est plus concentrée près du centre ou vers les bords de l&apos;écran.

• Faible : la caméra réagit davantage près du centre de l&apos;écran.
• Élevée : la caméra réagit davantage près des bords de l&apos;écran.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>Zone morte au bord de l&apos;écran</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>Partie proche des bords gauche et droit de l&apos;écran où le mouvement des yeux n&apos;a plus d&apos;effet sur la caméra.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>Partie proche des bords haut et bas de l&apos;écran où le mouvement des yeux n&apos;a plus d&apos;effet sur la caméra.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>Rotation horizontale maximale de la caméra, atteinte en regardant vers les bords gauche et droit de l&apos;écran.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>Rotation verticale maximale de la caméra, atteinte en regardant vers les bords haut et bas de l&apos;écran.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>Inverse le sens de rotation de la caméra.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>Inverse le sens de déplacement de la caméra.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>Utiliser le paramètre système (par défaut)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Utilise les paramètres de mode d&apos;alimentation appliqués dans Windows</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>Équilibre automatiquement les performances et la consommation d&apos;énergie</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>Réduit les performances pour une efficacité énergétique optimale</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Performances élevées</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>Meilleures performances, mais consommation d&apos;énergie parfois plus élevée</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>Ouvrir la fenêtre d&apos;accès rapide</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>Pause (position actuelle)</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>Pause (position centrée)</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>En savoir plus...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>Le flux vidéo de cette webcam a été détecté comme étant en miroir.
Le paramètre « Annuler l&apos;effet miroir » a été automatiquement réglé sur la bonne valeur. Veuillez relancer le calibrage.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>Lorsque cette option est activée, les zones que vous ne regardez pas sont masquées pour protéger votre vie privée.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>Sélectionnez l&apos;effet visuel utilisé pour protéger votre vie privée et masquer les zones que vous ne regardez pas.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>Intensité du flou</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>Détermine le niveau de flou utilisé pour masquer les zones de l&apos;écran que vous ne regardez pas. Une intensité plus élevée rend le contenu flouté plus difficile à comprendre pour les autres.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>Fondu du flou</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>Détermine la douceur de la transition entre les zones nettes et les zones floutées.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>Intensité d&apos;assombrissement</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>Détermine le niveau d&apos;assombrissement utilisé pour masquer les zones de l&apos;écran que vous ne regardez pas. Une intensité plus élevée rend le contenu sous-jacent plus difficile à voir pour les autres.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>Fondu d&apos;assombrissement</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>Détermine la douceur de la transition entre les zones non assombries et les zones assombries.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>Choisissez la forme de la zone visible : un cercle ou un rectangle autour du point que vous regardez, ou toute la fenêtre regardée.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Largeur du rectangle</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>Définissez la largeur de la zone visible rectangulaire.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Hauteur du rectangle</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>Définissez la hauteur de la zone visible rectangulaire.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diamètre du cercle</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>Définissez le diamètre de la zone visible circulaire.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>Activez cette option pour verrouiller automatiquement votre écran lorsque vous quittez votre appareil et protéger vos données.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>Délai de verrouillage</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>Activez cette option pour mettre au premier plan une application en arrière-plan lorsque vous la regardez.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>Configurez le délai avant l&apos;activation de la fenêtre regardée.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>Activez cette option pour déplacer automatiquement le contrôle de la souris vers l&apos;écran que vous regardez. Pour des performances optimales, assurez-vous que les écrans affichés dans les paramètres ``Emplacement de la caméra`` (onglet Caméra) correspondent bien à la disposition physique de vos écrans. Sinon, ajustez-la dans la section ``Réorganiser vos écrans`` des Paramètres de Windows.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>Choisissez le comportement du pointeur lorsqu&apos;il passe d&apos;un écran à l&apos;autre : se placer au centre de l&apos;écran ou revenir exactement là où il se trouvait auparavant (Précédent).</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>Choisissez si et comment visualiser plusieurs pointeurs (un par écran).</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>Définir un raccourci</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Pavé tactile</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>Posez votre doigt sur le pavé tactile et commencez à le déplacer. Le curseur apparaîtra là où vous regardez.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>Enregistrement du protocole requis</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>Ouvrir ou masquer la fenêtre d&apos;accès rapide pour contrôler les fonctionnalités principales.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>Déclencher le saut du pointeur.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>Pause à la position actuelle</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>Met en pause la caméra immersive en conservant la caméra en jeu dans sa position actuelle. Appuyez de nouveau pour reprendre.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>Pause à la position centrée</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>Met en pause la caméra immersive en orientant la caméra en jeu vers l&apos;avant, en position centrée. Appuyez de nouveau pour reprendre.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>Réponse aux mouvements des yeux</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>Réponse aux mouvements de la tête</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>Activer ou désactiver le suivi (activé/désactivé).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>Analysez ce que vous regardez pour progresser plus vite</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>Utilisez la superposition de suivi oculaire lorsque vous enregistrez vos parties pour révéler ce sur quoi vous vous concentrez et ce que vous manquez, et apprendre à progresser plus rapidement. Personnalisez la superposition en ajustant sa couleur et sa transparence. Utilisez le raccourci de recalibrage rapide pour recentrer si nécessaire.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>Personnaliser dans les paramètres</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>Enregistrez ou streamez sans distractions</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Publier le profil sur le Steam Workshop</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>Détails du profil (à vérifier)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>Options de publication</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>AUTEUR</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Votre nom de profil Steam est utilisé pour la fiche sur le Steam Workshop.
Partout ailleurs, y compris dans l&apos;application Orvel Eye Zevarez et la communauté hors Steam, ce sont ces informations qui seront utilisées.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>JEUX</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>GENRES</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>MINIATURE</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>Image par défaut</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Conserver l&apos;actuelle</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>NOTE DE MODIFICATION</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>Décrivez les modifications...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>Publiez votre profil actuel pour le partager avec la communauté Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>Partagez de nouveau votre profil actuel pour que les abonnés profitent de vos dernières modifications.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Parcourez les profils partagés par la communauté sur le Steam Workshop pour bien démarrer votre configuration.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>Le Steam Workshop va s&apos;ouvrir dans votre navigateur web. 

Comment télécharger : copiez l&apos;URL ou l&apos;ID de l&apos;élément depuis la barre d&apos;adresse de votre navigateur et collez-le dans le champ ci-dessous, puis cliquez sur le bouton « Télécharger ». Une fois téléchargé, le profil sera ajouté à la liste ci-dessus.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>Collez une URL ou un ID d&apos;élément Steam Workshop valide dans le champ, puis cliquez pour télécharger le profil de la communauté. Une fois téléchargé, le profil sera ajouté à la liste ci-dessus.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>Astuce : copiez l&apos;URL ou l&apos;ID de l&apos;élément directement depuis la barre d&apos;adresse de votre navigateur.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Choisissez comment Orvel communique avec votre jeu</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>Émulation de suivi de la tête</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Jeux sous Wine, Proton, etc.)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>Envoie le contrôle de caméra immersive à une interface lue par de nombreux jeux</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel n&apos;est ni affilié ni associé à NaturalPoint, et n&apos;est ni approuvé ni sponsorisé par celle-ci. Orvel Eye Zevarez est un produit indépendant qui utilise des composants OpenTrack ou ses propres implémentations pour interagir avec les jeux. TrackIR® est une marque déposée de NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>UDP sur le réseau</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>Envoie des données de pose OpenTrack UDP à des jeux comme X4: Foundations</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>Via l&apos;application OpenTrack</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>Utilise l&apos;application OpenTrack comme passerelle entre Orvel et le jeu</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>Configuration des environnements de compatibilité</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Optimisé</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>Rechercher des environnements de compatibilité (Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Rechercher à nouveau Steam Proton, Wine, Lutris, CrossOver et les autres environnements de compatibilité pris en charge.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Ajoutez un environnement de compatibilité qu&apos;Orvel n&apos;a pas trouvé automatiquement. Vous choisirez l&apos;emplacement du préfixe et, si nécessaire, l&apos;exécuteur utilisé pour le mettre à jour.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>Ajouter un environnement de compatibilité</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>Emplacement (préfixe)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>Choisir l&apos;exécuteur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>Aucun exécuteur sélectionné</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>Application OpenTrack</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>Pilote d&apos;émulation de périphérique de suivi de la tête</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Utilisez ce guide si vous souhaitez configurer l&apos;application externe OpenTrack plutôt que la configuration d&apos;émulation de périphérique gérée par Orvel.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>Créer un profil qui part des paramètres recommandés pour le contrôle direct de la caméra du jeu.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>Supprimer le profil sélectionné.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>Dupliquer le profil sélectionné.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>Modifier le nom et les infos du profil</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>Modifier le nom et les informations du profil sélectionné.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>Importer/exporter des profils</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>Ouvrir le dossier des profils dans l&apos;Explorateur de fichiers.

Importer : copiez des fichiers de profil dans ce dossier.
Exporter : copiez des fichiers de profil depuis ce dossier.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Partagez et découvrez des profils créés par la communauté Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>Publier votre profil</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>Parcourir les profils de la communauté</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>Télécharger le profil</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Votre système</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>Les modifications concernent les jeux qui utilisent la connexion TrackIR du système Windows.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>Les modifications s&apos;appliquent uniquement à l&apos;environnement de compatibilité de ce jeu.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>Les modifications concernent les jeux qui utilisent cet environnement de compatibilité partagé.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>L&apos;application Orvel Eye Zevarez iOS transforme votre iPad/iPhone en dispositif de suivi oculaire. Consultez &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; pour des instructions de configuration détaillées.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Connectez votre webcam ou sélectionnez l&apos;application Orvel Eye Zevarez iOS
comme périphérique d&apos;entrée.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Pour afficher l&apos;aperçu du flux vidéo de l&apos;application Orvel Eye Zevarez iOS, cliquez d&apos;abord sur Enregistrer pour tenter de vous connecter à l&apos;application Orvel Eye Zevarez iOS, puis réessayez.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Indiquez comment vous souhaitez vous connecter à l&apos;appareil iOS qui exécute l&apos;application Orvel Eye Zevarez iOS. Remarque : sélectionnez « Streaming » dans l&apos;application Orvel Eye Zevarez iOS avant de vous connecter. 

Partage de connexion
Utilisez la fonction Partage de connexion de votre appareil iOS pour créer un réseau local et y connecter votre PC. Fonctionne sans fil ou avec un câble (recommandé) si vous connectez votre appareil au PC en USB. Des frais de données peuvent s&apos;appliquer si votre PC accède à Internet.

Saisie de l&apos;adresse IP
Connectez-vous manuellement à votre appareil iOS en saisissant son adresse IP. Votre appareil et votre PC doivent être sur le même réseau local.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Indiquez l&apos;adresse IP de l&apos;appareil qui exécute l&apos;application Orvel Eye Zevarez iOS. L&apos;adresse IP s&apos;affiche sur l&apos;écran principal de l&apos;application Orvel Eye Zevarez iOS, sous « My IP is: »</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>Profil de caméra immersive</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>Méthode de connexion au jeu</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>Opacité du recentrage (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>Opacité de la superposition de recentrage</translation>
    </message>
</context>
</TS>
