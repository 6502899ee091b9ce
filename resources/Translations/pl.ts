<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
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
        <translation>Filtr prywatności</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Otwórz Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>Otwórz szybki dostęp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Wykrywanie obecności</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Nakładka śledzenia wzroku</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>Wybieranie okien</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>Kursor wieloekranowy</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>Skok kursora</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Skalibruj</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Przyciemnienie</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>Kamera internetowa będzie używana do śledzenia wzroku w czasie rzeczywistym. Przetwarzanie odbywa się lokalnie, aby chronić Twoją prywatność.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>Czy chcesz zapisać zmiany przed zamknięciem okna ustawień?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>Czy chcesz zastosować lub cofnąć zmiany przed opuszczeniem tej karty?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez nadal działa w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>Czy na pewno chcesz usunąć „{}”?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nieprawidłowa nazwa</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>Nazwa profilu nie może zawierać następujących znaków: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>Nazwa profilu musi mieć od {} do {} znaków</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>Profil o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>Opis jest za długi. Usuń część tekstu lub podziałów wierszy.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopia</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>Nowy profil skopiuje ustawienia z profilu „{}”.</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>Informacje o edycji.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Ustawienia systemowe</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Skonfiguruj ustawienia systemowe Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>Zmień używaną kamerę, ekran główny dla funkcji Orvel Eye Zevarez lub położenie kamery, aby uzyskać optymalne śledzenie.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Szybka konfiguracja</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Uruchom przewodnik krok po kroku, który pomoże Ci skonfigurować Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>Kalibracja i filtrowanie</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>Filtrowanie spojrzenia</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>Wygładzanie śledzenia głowy</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>Konfiguracja śledzenia</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>Przewodnik konfiguracji śledzenia</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>Przewodnik konfiguracji śledzenia.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>Bieżące połączenie z grą</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>Śledzenie bieżącego połączenia z grą</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>Bieżące połączenie z grą włączone</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>Bieżące połączenie z grą wyłączone</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>Ustawienia kamery immersyjnej</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>Ustawienia połączenia z grą</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>Otwiera ustawienia kamery immersyjnej, w których wybierasz profil poruszający kamerą w grze.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>Otwiera ustawienia połączenia z grą, w których wybierasz, jak dane śledzenia trafiają do gier.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>Bieżące połączenie śledzenia z grą.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Kamera immersyjna</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

Kliknij, aby wyświetlić i wybrać profile.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>Duplikuj profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Edytuj profil</translation>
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
        <translation>📤Opublikuj</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤Opublikuj ponownie</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍Przeglądaj</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>Odkrywaj profile w Steam Workshop.</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>Odkrywaj profile w Steam Workshop (wersja demo).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Pobieranie z Workshop</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Pobieraj profile ze Steam Workshop (wersja demo).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>Sekcja podstawowa</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>Ustawienia podstawowe.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>Przycisk „Pokaż ustawienia zaawansowane”</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>Pokaż ustawienia zaawansowane.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Przewodnik konfiguracji Opentrack</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Użyj aplikacji Opentrack jako pośrednika między Orvel Eye Zevarez a grą. Jest to zalecane, gdy potrzebujesz metody połączenia z grą, która nie jest natywną integracją Orvel Eye Zevarez ani protokołem {freetrack_protocol}. Wadą jest konieczność uruchomienia aplikacji Opentrack podczas grania.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>Stabilność śledzenia głowy</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>Określa, czy kamera pozostaje nieruchoma przy drobnych ruchach głowy.

Wskazówka: aby ograniczyć szybkie drgania kamery spowodowane szumem kamery internetowej lub słabym oświetleniem albo spowolnić reakcję kamery, zwiększ ustawienie `Wygładzanie śledzenia głowy`. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>Stabilność śledzenia wzroku</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>Określa, czy kamera pozostaje nieruchoma przy drobnych ruchach oczu, na przykład podczas czytania blisko środka ekranu.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>Śledzenie głowy</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>Śledzenie wzroku</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>Czułość śledzenia głowy</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>Jak bardzo kamera obraca się i przesuwa przy tym samym ruchu głowy: wyższe wartości mocniej wzmacniają ruchy głowy.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>Czułość śledzenia wzroku</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>Jak bardzo kamera obraca się przy tym samym ruchu oczu: wyższe wartości obracają ją dalej, gdy patrzysz w stronę krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>Szybkość reakcji śledzenia wzroku</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Jak szybko kamera podąża za ruchami oczu: wyższe wartości przyspieszają jej reakcję, niższe sprawiają, że porusza się spokojniej.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>Szybkość reakcji śledzenia głowy</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Jak szybko kamera podąża za ruchami głowy: wyższe wartości przyspieszają jej reakcję, niższe sprawiają, że porusza się spokojniej.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sekcja</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>Informacje o sekcji.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>Dostosuj dokładnie, jak kamera podąża za głową: martwe strefy, maksymalny obrót i przesunięcie, miękkość reakcji i kierunek każdej osi.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>Dostosuj dokładnie, jak kamera obraca się, gdy patrzysz po ekranie: martwe strefy, maksymalny obrót, miękkość reakcji i kierunek każdej osi.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>Po włączeniu kamera przesuwa się w kierunku, w którym zwrócona jest głowa, więc pochylenie się do przodu przesuwa ją tam, gdzie patrzysz. Po wyłączeniu porusza się wzdłuż stałych osi.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>Odchylenie głowy</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>Obrót głowy w lewo/prawo (yaw).</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>Pochylenie głowy</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>Pochylenie głowy w górę/dół (pitch).</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>Przechylenie głowy</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>Przechylenie głowy na boki (roll).</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>Głowa X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>Głowa X.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>Głowa Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>Głowa Y.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>Głowa Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>Głowa Z.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>Odchylenie oczu</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>Ruch oczu w lewo/prawo (yaw).</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>Pochylenie oczu</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>Ruch oczu w górę/dół (pitch).</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Martwa strefa</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>Maks. wyjście</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>Martwa strefa obrotu głowy</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>Martwa strefa pozycji głowy</translation>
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
        <translation>DoF włączony</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>DoF odwrócony</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Wydajność i prywatność</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Skonfiguruj, jak chcesz używać funkcji Orvel Eye Zevarez do zwiększenia produktywności, np. skoku kursora między wieloma ekranami lub przenoszenia kursora za pomocą touchpada, oraz jak chcesz ich używać do ochrony prywatności, np. rozmywania ekranu lub blokowania ekranu, gdy odchodzisz od urządzenia.</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>Maks. obrót kamery</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>Maks. obrót głowy</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>Określa obrót głowy potrzebny do osiągnięcia maks. obrotu kamery</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>Największy obrót kamery w grze. Jest osiągany, gdy osiągniesz maks. obrót głowy.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>Przywróć domyślne w grupie</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>Przywraca wartości domyślne tej grupy.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- Gry:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- Gatunki:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>Profil tylko do odczytu. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Pobrano ze Steam Workshop (subskrybowany).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>Ten profil został przez Ciebie opublikowany w społeczności Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Aktualizuj profil Steam Workshop nr {}</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>Opublikuj ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Tag Steam Workshop dla przesyłanego profilu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Publiczność:&lt;/b&gt; publikując, zgadzasz się, aby ten profil był publiczny na Steam i dostępny dla użytkowników Orvel Eye Zevarez &lt;b&gt;poza Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Synchronizacja:&lt;/b&gt; aby uniknąć niezgodności tytułu, opisu lub tagów, edytuj profil tylko w aplikacji, a następnie publikuj go ponownie &lt;b&gt;tutaj&lt;/b&gt;, a nie na stronie Steam Workshop.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Prywatność:&lt;/b&gt; podawaj tylko informacje, które mogą być &lt;b&gt;publicznie widoczne&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Zgoda</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>Do opublikowania profilu wymagany jest co najmniej jeden tag gry.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>Do opublikowania profilu wymagany jest co najmniej jeden tag gatunku.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>Obsługiwane są tylko obrazy JPG, PNG i GIF poniżej 1 MB.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Obrazy (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Przygotowywanie przesyłania...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Tworzenie elementu Workshop...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Przesyłanie do Steam Workshop...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>Profil został przesłany do Steam Workshop.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>Profil został przesłany do Steam Workshop (id: {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>Nie udało się utworzyć elementu Workshop. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>Nie udało się przesłać ani zaktualizować elementu Workshop. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>Nie udało się przygotować folderu do przesłania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Twoje ustawienia dla Opentrack</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>Twoje ustawienia z otwartej bety</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>Ten profil został automatycznie przekonwertowany z Twoich ustawień Orvel Eye Zevarez w wersji 2.4.5 lub starszej</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>Ten profil został automatycznie przekonwertowany z Twoich ustawień Orvel Eye Zevarez z otwartej bety 2.5.2</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Profil domyślny dla Opentrack</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>Ten profil zawiera zalecane ustawienia do łączenia się z grą przez aplikację Opentrack.

Wysyła do Opentrack minimalnie zmienione dane śledzenia głowy i wzroku z niskim filtrowaniem, dzięki czemu filtrowanie i mapowanie możesz skonfigurować w Opentrack.

Protokół Freetrack 2.0 jest wyłączony, ponieważ będzie go używać Opentrack.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Profil domyślny</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Mój profil</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Mój profil dla Opentrack</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>Ten profil został automatycznie zduplikowany z profilu „{}”, którego nie można edytować. Tę kopię możesz dowolnie edytować.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> – kopia</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>Profil domyślny zawiera gotowe do kokpitu ustawienia bazowe bezpośredniego sterowania kamerą w grze na dobry początek.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Ustawienia wydajności</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>Ustawienia wydajności.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>Ustawienia skrótów klawiszowych</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Skonfiguruj skróty klawiszowe dla różnych operacji w Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Informacje prawne dotyczące Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (kompilacja {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>Podziękowania dla oprogramowania innych firm są niedostępne.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>Ze Szwajcarii</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>Przycisk szybkiego startu w ustawieniach</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>Brak śledzenia
Upewnij się, że Twoja twarz jest widoczna</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>Przypisz skrót</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>Siła rozmycia (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>Przejście rozmycia (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>Siła przyciemnienia (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>Przejście przyciemnienia (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Szerokość (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>Wysokość (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>Średnica (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>Czas do blokady systemu (sekundy)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>Kolor (hex) i krycie (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>Promień (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>Opóźnienie (milisekundy)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Uruchamiaj przy starcie</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>Ten AppImage otrzymuje aktualizacje z kanału {}.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>Kanał aktualizacji tego AppImage jest niedostępny.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowana</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Wersja {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>Metadane aktualizacji nie zostały wczytane.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Sprawdź dostępność aktualizacji Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>Odświeżanie metadanych aktualizacji...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Rozpoczynanie aktualizacji...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>Metadane aktualizacji wczytane.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>Dostępna aktualizacja: {} (kompilacja {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>Aktualna wersja: {} (kompilacja {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez jest aktualny.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>Dostępna jest nowa wersja {}.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>Pobieranie... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} jest gotowy do instalacji.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} jest gotowy do ponownego uruchomienia.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>Aktualizacja zostanie zastosowana przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>Nie można teraz sprawdzić. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>Nie można przygotować aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>Pobieranie aktualizacji nie powiodło się. Spróbuj później.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>Aktualizator oprogramowania jest niedostępny.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>Nieobsługiwana platforma aktualizatora: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Metadane aktualizacji dla Windows nie zawierają adresu URL appcast.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>Metadane aktualizacji dla macOS nie zawierają adresu URL appcast.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>Aby można było zaktualizować Orvel, musi on działać z zainstalowanego pakietu aplikacji macOS.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>Pomocnik WinUpdrift nie jest dostępny w tej kompilacji.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>Pomocnik Updrift nie jest dostępny w tej kompilacji.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>W tej kompilacji brakuje klucza publicznego WinUpdrift.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Metadane aktualizacji dla Windows są niekompletne.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>Trwała pamięć aktualizacji jest niedostępna.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>Przygotowana aktualizacja nie jest już dostępna.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>Rozpoczęto sprawdzanie aktualizacji WinUpdrift.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Rozpoczęto sprawdzanie aktualizacji Updrift.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>Aktualizacja AppImage w systemie Linux wymaga uruchomienia z pliku AppImage.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>Nie znaleziono narzędzia AppImageUpdate w ścieżce PATH.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>Uruchomiono AppImageUpdate.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>Uruchomiono instalator aktualizacji. Zamykanie Orvel...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>Aktualizacja nie została zainstalowana.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>Proces aktualizacji zakończony.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>Aktualizacja zainstalowana. Ponowne uruchamianie Orvel...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>Informacje o kanale.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>Odśwież metadane</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>Przygotuj aktualizację</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>Wersja {} została zainstalowana.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - aktualizacja gotowa</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>Wersja {} zostanie zainstalowana po zamknięciu Orvel.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>Wersja {} zostanie zainstalowana po zakończeniu Orvel.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel został zaktualizowany do wersji {}. Uruchom ponownie, aby jej używać.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>Włącz powiadomienia, aby otrzymywać alerty o aktualizacjach.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metody</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>Informacje o metodach.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel zamienia ruchy głowy i oczu na sterowanie kamerą. Metoda połączenia z grą to droga, którą te dane sterujące docierają do gry.&lt;/p&gt;&lt;p&gt;Różne gry odbierają sterowanie kamerą na różne sposoby. Wybierz metodę zgodną z tym, czego oczekuje gra, lub narzędzie, które chcesz umieścić między Orvel a grą.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Użyj tej metody w przypadku wielu gier zgodnych z TrackIR* / Opentrack.&lt;/p&gt;&lt;p&gt;Orvel łączy śledzenie głowy i wzroku w jeden sygnał kamery dla gry i udostępnia go przez skonfigurowany interfejs emulacji urządzenia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zalecamy natywne uruchamianie Orvel w Twoim systemie, ale ten interfejs wymaga, aby gra działała w środowisku zgodności, takim jak Wine, Steam Proton, Lutris lub CrossOver, oraz aby zainstalowany był sterownik.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Użyj tej drogi w przypadku gier, które bezpośrednio odczytują protokół pozycji OpenTrack UDP.&lt;/p&gt;&lt;p&gt;Orvel wysyła przefiltrowaną pozycję kamery immersyjnej na skonfigurowany port UDP. Obsługiwane gry to m.in. X4: Foundations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Użyj tej drogi, gdy połączeniem z grą zajmuje się zewnętrzna aplikacja OpenTrack.&lt;/p&gt;&lt;p&gt;Orvel wysyła dane śledzenia do OpenTrack, a OpenTrack stosuje własną konfigurację i przekazuje wynik do gry.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>Port UDP</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>Użyj tego samego portu w ustawieniach wejścia OpenTrack UDP w grze. Domyślny port UDP OpenTrack to 4242.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>W każdym środowisku zgodności musi być zainstalowany sterownik. Orvel spróbuje automatycznie wykryć i skonfigurować środowiska, ale konfiguracja może potrwać 30–60 sekund na instalację. Możesz też dodać własne środowiska lub wybrać opcję sterownika:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>Wymagana rejestracja interfejsu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>Środowiska zgodności</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>Nie znaleziono środowisk zgodności</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>Wykrywanie środowisk zgodności...

Może to potrwać 30–60 sekund na każde nowo wykryte środowisko.</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton: {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Środowisko</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>Usunąć to niestandardowe środowisko zgodności?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>Dodaj program uruchamiający środowiska</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>Edytuj ten profil, aby ustawić prawidłowy program uruchamiający Wine.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>To środowisko zgodności jest już na liście.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Wybierz folder prefiksu Wine.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>Wybrana lokalizacja nie jest folderem.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>Wybrana lokalizacja nie wygląda na prefiks Wine: brak drive_c.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>Wybrana lokalizacja nie wygląda na prefiks Wine: brak user.reg.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Wybierz plik wykonywalny programu uruchamiającego Wine.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>Wybrany program uruchamiający nie jest plikiem.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>Wybrany program uruchamiający nie jest plikiem wykonywalnym.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel nie może użyć tego programu uruchamiającego: jego ścieżka nie jest w UTF-8. Zmień nazwę folderu lub wybierz inny program uruchamiający: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>Ten interfejs nie jest obecnie zainstalowany w systemie, więc zgodne gry nie będą mogły odbierać sterowania kamerą immersyjną.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>Zamknij grę i wszystkie aplikacje używające tego środowiska zgodności, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>Edytuj to środowisko i wybierz prawidłowy program uruchamiający, a następnie ponownie kliknij Zainstaluj.</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel nie może skonfigurować tego środowiska. Zamknij grę, jeśli jest uruchomiona, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel nie może skonfigurować tego środowiska: nazwa jego folderu nie jest w UTF-8. Zmień nazwę folderu, a następnie kliknij Odśwież: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel nie pobrał jeszcze plików zgodności OpenTrack. Sprawdź połączenie z internetem i za minutę kliknij Odśwież albo wybierz sterownik Zoptymalizowany.</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>Nie można skonfigurować sterownika</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel nie może skonfigurować tego środowiska zgodności. Zamknij grę i wszystkie aplikacje, które mogą nadal używać tego środowiska zgodności, prefiksu Wine, butelki CrossOver lub wineserver. Następnie ponownie kliknij Zainstaluj. Jeśli błąd się powtarza, edytuj środowisko i sprawdź, czy program uruchamiający jest prawidłowy.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Aplikacja Opentrack</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wybierz, który interfejs ma być zainstalowany w tym systemie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zgodność&lt;/b&gt;&lt;br&gt;Używa sprawdzonego interfejsu OpenTrack/FreeTrack 2.0. Niektóre gry, np. Elite Dangerous, obsługują tylko tę metodę, ale może ona powodować problemy, np. blokowanie sterowania myszą w grach takich jak Euro Truck Simulator 2, gdy śledzenie nie jest aktywne.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Zoptymalizowany&lt;/b&gt;&lt;br&gt;Używa interfejsu zoptymalizowanego dla Orvel Eye Zevarez, który zapewnia jeszcze płynniejsze renderowanie i mniejsze opóźnienia w środowiskach zgodności, takich jak Wine, Proton, Lutris lub CrossOver. Niektóre gry, np. Elite Dangerous, go jednak nie obsługują.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Niezainstalowany&lt;/b&gt;&lt;br&gt;Usuwa instalację sterownika.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>Ostrzeżenie: instalacja sterownika trwa 30–60 sekund na środowisko i może się nie powieść w aktywnym środowisku. Oznacza to, że gra ani launcher gry nie mogą być uruchomione.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>Włączaj śledzenie przy starcie aplikacji</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Lewe</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Prawe</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>Śledzone oczy</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>Wybierz, czy śledzić lewe oko, prawe oko czy oba, aby określić, gdzie patrzysz na ekranie. Jeśli to możliwe, wybierz „Oba”, aby uzyskać najbardziej niezawodne śledzenie. Wybierz „Lewe” lub „Prawe”, jeśli masz wyraźnie dominujące oko.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>Podgląd wideo</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>Zapisz &amp;&amp; połącz</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>Połącz urządzenie z iOS z komputerem wybraną metodą.
Otwórz aplikację i włącz „Streaming”.</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Aby Orvel Eye Zevarez działał najlepiej, kamera musi być umieszczona na środku monitora (u góry lub u dołu).</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>Nachylenie kamery (stopnie)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stopnie</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(Niedostępna) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>Nieobsługiwany ekran</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>Ten ekran nie jest obsługiwany przez funkcje Orvel Eye Zevarez przy obecnym położeniu kamery.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>Obsługa tego ekranu jest ograniczona, ponieważ znajduje się on daleko od kamery internetowej lub ma przekątną większą niż 30&apos;&apos;, co może powodować zawodne śledzenie.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>Plan zasilania</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>Ustawienia urządzenia graficznego</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>Wybór urządzenia graficznego</translation>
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
        <translation>Ogólne skróty klawiszowe</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>NACIŚNIJ KLAWISZ LUB SKRÓT</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>Ten skrót był wcześniej przypisany do „{}” </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>Ten skrót koliduje ze skrótem używanym przez inną aplikację.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>KLIKNIJ, ABY PRZYPISAĆ SKRÓT</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(Nie przypisano skrótu)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>Dodaj skrót</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>Przypisz dodatkowy skrót do tej akcji.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Ustaw domyślny</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>Przypisz domyślny skrót do tej akcji.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Usuń przypisanie</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>Usuń przypisanie skrótu do tej akcji.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>GAMEPAD</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>DRĄŻEK ARCADE</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>JOYSTICK</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>KIEROWNICA</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>MYSZ</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>KONTROLER</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>To przypisanie dotyczy tylko urządzenia o identyfikatorze producenta: VID_{:04X} i identyfikatorze produktu: PID_{:04X}</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>Otwórz ustawienia systemowe</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Ostrzeżenie: z powodu bieżącej konfiguracji systemu skróty klawiaturowe nie będą wykrywane, gdy aplikacja Orvel Eye Zevarez nie działa na pierwszym planie. Aby dowiedzieć się, jak to naprawić, przejdź do &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Aby zmaksymalizować wykrywanie skrótów klawiaturowych w grach przechwytujących wejście na wyłączność, rozważ włączenie trybu maksymalnej zgodności: przejdź do &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>Brak dostępu do wejścia z klawiatury. Aby go włączyć, przejdź do „Ustawienia &gt; Prywatność i ochrona &gt; Monitorowanie wprowadzania” i włącz uprawnienie dla Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Brak dostępu do wejścia z gamepada. Aby dowiedzieć się, jak to naprawić, przejdź do &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>Skróty klawiszowe działają teraz w całym systemie.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Przycisk</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>Skróty działają tylko wtedy, gdy Orvel jest aktywnym oknem. Zainstalowanie dostępu do klawiatury sprawi, że będą działać wszędzie, także w grach i innych aplikacjach.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>Skróty działają w Twoich aplikacjach i większości gier. Niektóre pełnoekranowe gry w Wayland mogą je blokować. Zainstalowanie dostępu do klawiatury zapewnia najbardziej niezawodne działanie w grach.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>Skróty działają już wszędzie w tym systemie, także w grach pełnoekranowych. Instalacja dostępu do klawiatury jest opcjonalna — przenosi wykrywanie klawiatury przez Orvel do osobnej usługi działającej w tle, tak jak w Wayland i trybie gry SteamOS.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>Tryb gry SteamOS ma ograniczoną obsługę skrótów z aplikacji pulpitowych. Zainstalowanie dostępu do klawiatury zapewnia Orvel niezawodne wykrywanie skrótów w trybie gry.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>Skróty nie będą działać w grach ani innych aplikacjach. Przyznanie dostępu w sekcji Dostępność w Ustawieniach systemowych włącza skróty w całym systemie.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel nie może odczytać przycisków Twojego kontrolera. Zainstalowanie dostępu do gamepada włącza przyciski przypisane jako skróty.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>Jeśli przypiszesz przycisk kontrolera jako skrót, potrzebny będzie dostęp do gamepada. Jego instalacja teraz jest opcjonalna.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>Jeśli po wylogowaniu i ponownym zalogowaniu Orvel Eye Zevarez nadal proponuje instalację dostępu do klawiatury, uruchom ponownie komputer i ponownie uruchom Orvel.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>Skróty działają tylko wtedy, gdy Orvel jest aktywnym oknem, a Orvel nie może odczytać przycisków Twojego kontrolera. Zainstalowanie dostępu do klawiatury i gamepada sprawi, że jedno i drugie będzie działać wszędzie.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>Skróty działają w Twoich aplikacjach i większości gier, ale Orvel nie może odczytać przycisków Twojego kontrolera. Niektóre pełnoekranowe gry w Wayland mogą też blokować skróty klawiaturowe. Zainstalowanie dostępu do klawiatury i gamepada zapewnia najbardziej niezawodne działanie.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>Kliknij baner, aby dowiedzieć się więcej o Corvane i aplikacji Orvel do grania i streamowania.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Więcej od Corvane</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>O Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>Brak połączenia z YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>Wczytywanie filmu z YouTube</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Pomóż nam ulepszyć Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>Czy polecisz Orvel Eye Zevarez innym graczom? Oceń w skali 0–10.</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>Informacja o prywatności</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez przetwarza obraz z kamery lokalnie, aby chronić Twoją prywatność. Więcej informacji znajdziesz w naszej polityce prywatności.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>Wymagana konfiguracja</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Dokończ konfigurację kamery i przeprowadź kalibrację, aby zacząć korzystać z Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>Wymagana kalibracja</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Przeprowadź kalibrację, aby zacząć korzystać z Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez jest wyłączony</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>Konfiguracja systemu uległa zmianie. Przejdź do ustawień śledzenia, aby skonfigurować ponownie</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>Kamera internetowa jest obecnie używana przez inną aplikację. Wybierz „Orvel Virtual Camera” jako urządzenie wejściowe w tej aplikacji lub przejdź do ustawień kamery, aby ponownie skonfigurować Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>Wybrana kamera internetowa jest niezgodna. Jeśli jest obecnie używana przez inną aplikację, ustaw w niej zgodny format obrazu lub wybierz „Orvel Virtual Camera” jako urządzenie wejściowe.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>Wybrana kamera internetowa jest obecnie niezgodna. Jeśli jest używana przez inną aplikację, ustaw w niej zgodny format obrazu lub wybierz „Orvel Virtual Camera” jako urządzenie wejściowe.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Kamera internetowa jest obecnie używana przez inną aplikację. Jeśli chcesz, aby obie aplikacje korzystały z tej kamery, wybierz „Orvel Virtual Camera” jako urządzenie wejściowe w tej drugiej aplikacji.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Wybrana kamera internetowa jest niezgodna. Jeśli jest obecnie używana przez inną aplikację, ustaw w niej zgodny format obrazu lub — jeśli chcesz, aby obie aplikacje korzystały z tej kamery — wybierz w tej aplikacji „Orvel Virtual Camera” jako urządzenie wejściowe.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>Urządzenie jest obecnie niedostępne.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>Nie udało się uruchomić serwera API. Prawdopodobnie inna aplikacja używa dokładnie tego samego kanału komunikacji i trzeba ją najpierw zamknąć.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Zarządzaj</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>Nachylenie kamery</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Uruchom grę</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>Umieść kamerę na środku u góry lub u dołu ekranu, który chcesz skalibrować (np. głównego monitora do gier).&lt;br&gt;
Kliknij poniżej odpowiednią ikonę kamery, aby potwierdzić. Jeśli kamera nie jest idealnie wyśrodkowana, skompensujemy to.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>Wybierz nachylenie kamery. W przypadku wbudowanej kamery internetowej wybierz &lt;b&gt;Bez nachylenia&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>Włącz śledzenie, aby aktywować kamerę immersyjną.  Możesz teraz uruchomić grę. &lt;br&gt;
Uruchom grę ponownie, jeśli działała przed instalacją {}. Kliknij tutaj, aby zobaczyć wszystkie &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;obsługiwane gry&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>Odwiedź tę stronę, aby znaleźć zgodne gry i instrukcje dla poszczególnych gier.
Włączaj i wyłączaj śledzenie w razie potrzeby.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez jest gotowy!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>Aby korzystać z kamery immersyjnej, uruchom grę (lub uruchom ją ponownie) i steruj kamerą w grze ruchami oczu i głowy.&lt;br&gt;
Kilka wyjątków (np. Star Citizen, F1, Farming Simulator) wymaga szybkiej zmiany ustawień w grze.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>Poznaj ustawienia</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>Nie można przeprowadzić kalibracji.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez jest skonfigurowany</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>Konfiguracja zakończona.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>Włączaj i wyłączaj filtr prywatności skrótem, kiedy tylko potrzebujesz.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>Szybka rekalibracja.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>Szybko korzystaj z funkcji Orvel Eye Zevarez w menu w zasobniku.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 stopni</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 stopni</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 stopni</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>Konfiguracja immersji – krok 0</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>Konfiguracja immersji</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>Steruj kamerą w grze w naturalny sposób za pomocą ruchów głowy i oczu. &lt;br&gt; Zainstaluj wymagany „{}” i
włącz bezpośrednie sterowanie w ponad 200 zgodnych grach (aplikacja Opentrack nie jest wymagana).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>Zainstaluj &amp;&amp; skonfiguruj</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>Pomiń ten krok</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>Błąd – sprawdź połączenie</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Instalacja powiodła się</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>Nakładka śledzenia wzroku pokazuje, gdzie patrzysz. Używaj jej podczas nagrywania lub jako informacji zwrotnej w czasie rzeczywistym.
Nie martw się, jeśli nie jest idealna — i tak czeka Cię świetna rozgrywka.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>Aby wyśrodkować, naciśnij i przytrzymaj skrót, gdy śledzenie jest aktywne. Pojawi się punkt środkowy. Spójrz na punkt i puść klawisz.&lt;br&gt;
W ten sposób wyśrodkujesz kamerę immersyjną podczas gry!</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Kalibracja Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. Skup wzrok na środku kropki.
2. W razie potrzeby poruszaj głową, ale większość pracy niech wykonują oczy.
3. Kliknij myszą środek kropki.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>Brak śledzenia.
Upewnij się, że Twoja twarz jest widoczna i dobrze oświetlona.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>W przypadku kamer internetowych, które dostarczają obraz w odbiciu lustrzanym, ta opcja pozwala przywrócić oryginalną orientację.

Jest to ważne, ponieważ Orvel Eye Zevarez wymaga obrazu bez odbicia lustrzanego, aby śledzenie głowy i wzroku działało prawidłowo.

Jeśli nie wiesz, czy Twoja kamera wymaga cofnięcia odbicia, przeprowadź kalibrację. Jeśli obraz był odbity, Orvel Eye Zevarez automatycznie ustawi tę opcję na właściwą wartość.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>Nieznana przyczyna. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>Kalibracja nie powiodła się, ponieważ nie wykryto Twojej twarzy.
Upewnij się, że Twoja twarz jest widoczna i dobrze oświetlona.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>Rozpoczyna kalibrację: patrz na punkty wyświetlane na ekranie, aby tracker nauczył się, gdzie patrzysz.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>Skrót szybkiej rekalibracji</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>Skrót, który ponownie wyśrodkowuje śledzenie: spójrz na środek ekranu i naciśnij go.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>Krycie nakładki wyświetlanej na ekranie podczas ponownego wyśrodkowania śledzenia.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>Jak mocno wygładzany jest punkt spojrzenia: więcej filtrowania go stabilizuje, mniej pozwala mu szybciej podążać za oczami.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>Jak mocno wygładzane są ruchy głowy: więcej wygładzania stabilizuje pozycję, mniej pozwala szybciej reagować.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>Tryb filtra prywatności</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>Widoczny obszar filtra prywatności</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Skonfiguruj czas, po którym ekran zostanie automatycznie zablokowany, gdy Orvel Eye Zevarez nie wykrywa Twojej twarzy.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>Nakładka spojrzenia</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>Ustawienia nakładki spojrzenia.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>Ukryj nakładkę podczas
nagrywania/streamingu</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>Włącz, aby ukryć nakładkę na ekranie. Nakładka jest dostępna jako dodatkowe źródło o nazwie „Eye Tracking Overlay” w programach do streamingu lub nagrywania, takich jak OBS.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>Opcja ukrywania nakładki podczas nagrywania/streamingu jest WŁĄCZONA w ustawieniach. Nakładka jest dostępna jako źródło „Eye Tracking Overlay” w programach takich jak OBS.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>Użyj skrótu, aby kursor myszy przeskoczył w obszar, na który patrzysz. Kliknij, aby przypisać nowy skrót w panelu skrótów klawiszowych.

Porada: przypisz skrót do dodatkowego przycisku zewnętrznej myszy, aby mieć jeszcze szybszy dostęp.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>Po dotknięciu</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>Połóż palec na touchpadzie i zacznij go przesuwać lub użyj skrótu. Kursor myszy przeskoczy w obszar, na który patrzysz.

Uwaga: ta funkcja jest dostępna tylko na ekranie kamery (tj. ekranie kalibracji) skonfigurowanym w ustawieniach kamery.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>Zainstalowanie protokołu „FreeTrack 2.0” w systemie jest konieczne, aby zgodne gry mogły go wykryć.

Odinstaluj go tylko wtedy, gdy chcesz go całkowicie wyłączyć w całym systemie, np. aby gry takie jak ETS2 w pełni wróciły do sterowania myszą lub aby włączyć inną aplikację korzystającą z tego samego protokołu, np. Opentrack.

Uruchom grę ponownie, aby zmiany instalacji zaczęły obowiązywać.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>Włączenie wyjścia FreeTrack 2.0 pozwoli Orvel Eye Zevarez bezpośrednio sterować kamerą w ponad 200 zgodnych grach.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>Ten protokół nie jest obecnie zainstalowany w systemie, więc zgodne gry nie będą działać z Orvel Eye Zevarez. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>Zainstaluj ponownie, aby włączyć.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>Zewnętrzna aplikacja nadpisuje instalację tego protokołu. Zgodne gry nie będą działać bezpośrednio z Orvel Eye Zevarez, dopóki nie zainstalujesz go ponownie.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0 nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>Uruchamia aplikację automatycznie po zalogowaniu się do komputera.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>Włącza tracker zaraz po uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Wybór wideo</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>Wyłączny
Wybierz „Wyłączny”, aby Orvel Eye Zevarez sterował ustawieniami kamery i optymalizował śledzenie przy wybranej liczbie klatek i rozdzielczości. Niektóre aplikacje nie będą mogły korzystać z kamery bezpośrednio. Nadal mogą jednak odbierać obraz, wybierając „Orvel Virtual Camera” jako urządzenie wejściowe.

Współdzielony
Wybierz „Współdzielony”, aby pozwolić innym aplikacjom sterować kamerą. W większości przypadków Orvel nadal będzie odbierać obraz. Jakość śledzenia będzie zależeć od tego, jak te aplikacje ustawią rozdzielczość i liczbę klatek. To ustawienie minimalizuje ryzyko konfliktów z innymi aplikacjami. Jeśli obraz z kamery jest niedostępny, zamknij inne aplikacje korzystające z kamery i przełącz na „Wyłączny”.
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>Rozdzielczość i liczba klatek, które dostarcza kamera. Wyższe wartości śledzą dokładniej, ale wymagają więcej mocy.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>Urządzenie graficzne</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>Urządzenie graficzne, na którym działa śledzenie.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>Użyj tego skrótu, aby szybko ponownie skalibrować śledzenie wzroku i jednocześnie wyśrodkować kamerę immersyjną względem bieżącego położenia głowy:

1) naciśnij i przytrzymaj, aby wyświetlić punkt kalibracji;
2) ustaw głowę wygodnie, twarzą do przodu;
3) spójrz na punkt;
4) puść klawisz.

Działa tylko wtedy, gdy Zevarez jest aktywny. Cały proces trwa chwilę.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>Włączaj lub wyłączaj filtr prywatności i kontroluj ochronę prywatności jednym szybkim skrótem klawiszowym.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>Włącz lub wyłącz nakładkę śledzenia wzroku.

Nakładka śledzenia wzroku jest widoczna tylko wtedy, gdy Zevarez jest aktywny.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Włącz lub wyłącz: {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Dotyczy tylko bieżącego profilu kamery immersyjnej.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Włącz lub wyłącz: {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Dotyczy tylko bieżącego profilu kamery immersyjnej.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>Nie wykryto Twojej obecności</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>Sesja zostanie zablokowana za 5 sekund</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>Sesja zostanie zablokowana za 4 sekundy</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>Sesja zostanie zablokowana za 3 sekundy</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>Sesja zostanie zablokowana za 2 sekundy</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>Sesja zostanie zablokowana za 1 sekundę</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>Sesja zostaje zablokowana...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB – wymagany Apple iTunes</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Hotspot osobisty</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>Wprowadzenie adresu IP</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>Podgląd wideo urządzenia sieciowego</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(połączono)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(rozłączono)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Ustaw preferowany język Orvel Eye Zevarez (zmiana wymaga ponownego uruchomienia). Ta funkcja jest obecnie w fazie beta i aktywnie pracujemy nad jej ulepszeniem. Jeśli zauważysz błędy w tłumaczeniu lub inne problemy, daj nam znać, abyśmy mogli je poprawić!</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>Demo – ruchy głowy – szybko</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Ten profil pokazuje, jak sprawić, by kamera szybko reagowała na ruchy głowy, co może się sprawdzić w dynamicznej walce.

Uzyskano to przez zwiększenie parametru „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}” i lekkie zmniejszenie parametru „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}”, dzięki czemu kamera szybciej reaguje również na subtelne ruchy głowy. Parametr „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}” zmniejszono, aby ruchy kamery były mniejsze.

Reakcja na ruchy oczu jest wyłączona.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>Demo – ruchy głowy – spokojnie</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Ten profil pokazuje kamerę płynnie reagującą na ruchy głowy, co sprawdza się przy spokojniejszej, immersyjnej rozgrywce.

Uzyskano to po prostu przez zmniejszenie parametru „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}”, dzięki czemu kamera powoli reaguje na ruchy głowy. Parametr „{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}” zmniejszono, aby ruchy kamery były mniejsze.

Reakcja na ruchy oczu jest wyłączona.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>Demo – ruchy oczu – dynamicznie</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>Ten profil pokazuje kamerę szybko reagującą na ruchy oczu.

Wypróbuj go, trzymając głowę nieruchomo i przenosząc wzrok między środkiem a krawędziami ekranu podczas gry. 

Kamera reaguje, gwałtownie przechodząc z pozycji na wprost do żądanego obrotu, gdy przenosisz wzrok ze środka na krawędzie ekranu. Uzyskano to przez maksymalizację parametrów „{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}” i „{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}” przy minimalizacji parametru „{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}”. Parametr „{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}” zmniejszono, aby zapobiec zbyt dużym przesunięciom kamery, które u niektórych osób mogą powodować dezorientację.

Reakcja na ruchy głowy jest wyłączona.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>Demo – ruchy oczu – płynnie</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>Ten profil pokazuje, jak sprawić, by kamera płynnie i ciągle reagowała na ruchy oczu.

Wypróbuj go, trzymając głowę nieruchomo i rozglądając się po ekranie podczas gry. Kamera może wtedy reagować subtelnie i bez rozpraszania.

Ciągłą reakcję uzyskano przez ustawienie parametru „{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}” na 0 przy zachowaniu zrównoważonych wartości parametrów „{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}” i „{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}”, które dają reakcję liniową. Parametr „{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}” pozostawiono na wartości domyślnej, która zapewnia powolne ruchy kamery.

Reakcja na ruchy głowy jest wyłączona.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Otwórz profile</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>skrótu</translation>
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
        <translation>&lt;p&gt;ZACZNIJ TUTAJ&lt;/p&gt;

&lt;p&gt;Wypróbuj każdy z profili demo podczas gry ({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;Te profile pokazują, jak ruchy głowy i oczu mogą niezależnie sterować kamerą i jak różne szybkości reakcji wpływają na wrażenia. Po każdej zmianie użyj „{QUICK_RECALIBRATE_ACTION}” za pomocą {DEMO_PROFILE_RECENTER_HOTKEY_TEXT}.&lt;/p&gt;

&lt;p&gt;Następnie wypróbuj „{PROFILE_NAME_DEFAULT}” jako przykład łączący sterowanie głową i oczami lub jeden z wielu profili: {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Użyj opcji {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK}, aby dopracować każdy rodzaj ruchu w wybranym profilu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Śledzenie wzroku i głowy kamerą internetową</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>Możesz ukryć nakładkę przed sobą, a mimo to uwzględniać ją w nagraniach, a nawet podczas streamingu za pomocą narzędzi takich jak OBS lub Streamlabs. Dodaj ją jako źródło „Przechwytywanie okna” o nazwie „Eye Tracking Overlay” i wybierz metodę przechwytywania „Windows 10 (1903 i nowsze)”.</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>Twoja opinia została wysłana. Dziękujemy!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>Bardzo prawdopodobne</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>Mało prawdopodobne</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>Przenoś kursor myszy skrótem tam, gdzie patrzysz.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>Dotknij touchpada, aby przenieść kursor tam, gdzie patrzysz.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>Przenoś kursor na ekran, na który patrzysz.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>Rozmywaj lub przyciemniaj części ekranu, na które nie patrzysz.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=Używam+tego+eye+trackera+z+kamerką+internetową+w+grach+symulacyjnych.+Działa+świetnie,+jest+dużo+tańszy+niż+sprzętowe+trackery+i+ma+darmowe+demo.+Gorąco+polecam.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=Używam+tego+eye+trackera+z+kamerką+internetową+w+grach+symulacyjnych.+Działa+świetnie,+jest+dużo+tańszy+niż+sprzętowe+trackery+i+ma+darmowe+demo.+Gorąco+polecam.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>Używam tego eye trackera z kamerką internetową w grach symulacyjnych. Działa świetnie, jest dużo tańszy niż sprzętowe trackery i ma darmowe demo. Gorąco polecam.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Granie</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>Poleć &amp;&amp; zarabiaj</translation>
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
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktywność</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>Nie można połączyć się z serwerem logowania. Sprawdź, czy dostęp nie jest blokowany przez VPN, program antywirusowy lub zaporę sieciową.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>Dokończ logowanie w przeglądarce. Oczekiwanie</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>Nie udało się zweryfikować Twojego konta. Sprawdź połączenie (VPN, zapora sieciowa) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>Nie udało się zweryfikować Twojego konta. Spróbuj ponownie później. Jeśli problem się powtarza, skontaktuj się z support@orvel.example.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>Wystąpił błąd. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>Nieprawidłowy e-mail lub hasło.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Nie wylogowuj mnie</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Zaloguj się, aby korzystać z Orvel</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>Brak połączenia z internetem. Sprawdź sieć i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>Nastąpiło wylogowanie.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>LUB</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>Stabilność przy drobnych ruchach głowy</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>Stabilność przy drobnych ruchach oczu</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>Martwa strefa na środku ekranu</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>Łagodność reakcji</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>Przesunięcie ku krawędzi ekranu</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>Maks. ruch kamery</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>Maks. pozycja głowy</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>Określa pozycję głowy potrzebną do osiągnięcia maks. ruchu kamery</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>Największy ruch kamery w grze. Jest osiągany, gdy osiągniesz maks. pozycję głowy.</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Uruchom Zevarez</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Zatrzymaj Zevarez</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Automatyczne aktualizacje</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>Dbaj o to, by Orvel był aktualny i miał najnowsze ulepszenia i poprawki. Aktualizacje pobierają się w tle i są gotowe do instalacji po zamknięciu Orvel.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Aktualizacje beta</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>Wypróbuj nowe funkcje i ulepszenia Orvel przed ich ogólnym udostępnieniem. Aktualizacje beta mogą być mniej stabilne niż zwykłe aktualizacje.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Zainstaluj i uruchom ponownie</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>Zobacz nowości</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Otwórz ustawienia powiadomień</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>oparte na</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Bieżąca wersja</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>Nakładka do nagrywania/streamingu</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Uzyskaj pomoc na Discordzie</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>Przekaż nam opinię</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>Pomoc i społeczność</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Odwiedź</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Poleć znajomym</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>Konfiguracja z przewodnikiem</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Ustawienia Zevarez</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNKCJE</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>OGÓLNE</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>Ustawienia nakładki śledzenia wzroku</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>Skonfiguruj ustawienia nakładki śledzenia wzroku.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>Wybierz profil i dostosuj ustawienia kamery immersyjnej do swoich preferencji.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Połączenie z grami</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Skonfiguruj sposób komunikacji Orvel z grami i środowiskami zgodności.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>Ustawienia produktywności i prywatności</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Pomoc i opinie</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>Rozwiązuj problemy, poleć nas innym lub przekaż nam opinię.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>Ekran główny i położenie kamery</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>Kliknij właściwą ikonę kamery, aby wskazać, gdzie znajduje się urządzenie względem dostępnych ekranów.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>Wybierz nachylenie kamery:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>Wybierz urządzenie wejściowe.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>Ekran o ograniczonej obsłudze</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>Kalibracja zakończona</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>Śledzenie wzroku zostało zaktualizowane. Kliknij w dowolnym miejscu, aby kontynuować.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>Kalibracja nie powiodła się</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Wyłączny</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Wspólny</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>Sterowane zewnętrznie</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>Zainstaluj ponownie w ustawieniach</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Ukryj nakładkę podczas nagrywania/streamingu</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>Oprogramowanie innych firm</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>Podziękowania dla oprogramowania innych firm</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>Nagrywanie i streaming</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>Kolor (hex) i krycie (%) nakładki</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>Ustaw kolor (hex) i krycie (%) nakładki śledzenia wzroku.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>Promień nakładki</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>Ustaw promień nakładki śledzenia wzroku jako procent rozmiaru ekranu.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>Potrzebujesz pomocy z konfiguracją?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Wpisz swój e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>Obejrzyj film</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Dołącz do nas na Discordzie</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>Masz uwagi lub sugestie?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>Twoje uwagi</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>Uzyskaj dostęp teraz</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>Nie masz jeszcze Orvel?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>Wybierz kamerę</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>Wybór kamery</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>Ustaw kamerę</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Rozpocznij kalibrację</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>Dostosuj nachylenie kamery</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>Wybierz kamerę, której chcesz używać do śledzenia.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>Postępuj zgodnie z instrukcjami na następnym ekranie, aby przeprowadzić kalibrację.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>Nieobsługiwany rozmiar ekranu</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>Przewodniki konfiguracji gier</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>Bez nachylenia</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>Wyśrodkuj śledzenie</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>Naciśnij i przytrzymaj skrót</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>Wyśrodkuj (przytrzymaj)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Dostęp do kamery</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>Rozdzielczość i klatki</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>Cofnij odbicie lustrzane</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>Metoda połączenia z urządzeniem</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Utwórz nowy profil</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>Edytuj informacje o profilu</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>Nowy profil będzie miał na początek zalecane ustawienia bezpośredniego sterowania kamerą w grze.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>Wybierz profil ustawień, który chcesz zastosować do działania kamery immersyjnej.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>Profile społeczności</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>Pokaż zaawansowane</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>Ukryj zaawansowane</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>Metody połączenia z grami</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>Reakcja kamery na ruchy głowy</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>Reakcja kamery na ruchy oczu</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>Powiąż reakcję pozycji kamery z orientacją głowy</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>Obrót poziomy (yaw)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>Obrót pionowy (pitch)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>Przechylenie na boki (roll)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>Pozycja pozioma (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>Pozycja pionowa (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>Pozycja do przodu (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>Określa zakres obrotu głowy wokół pozycji środkowej, w którym kamera się nie obraca.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>Określa zakres położenia głowy wokół pozycji środkowej, w którym kamera się nie przesuwa.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>Jak daleko od środka ekranu oczy mogą przesunąć się w poziomie, zanim kamera zareaguje.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>Jak daleko od środka ekranu oczy mogą przesunąć się w pionie, zanim kamera zareaguje.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Określa, jak gwałtownie zmienia się kąt kamery, gdy przenosisz wzrok ze środka ekranu na jego krawędzie.
• Niska: ostry, gwałtowny ruch
• Wysoka: łagodna, stopniowa reakcja</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Określa, jak gwałtownie zmienia się kąt kamery, gdy obracasz głowę od pozycji środkowej do maksymalnego obrotu.
• Niska: ostry, gwałtowny ruch
• Wysoka: łagodna, stopniowa reakcja</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Określa, jak gwałtownie zmienia się kąt kamery, gdy przesuwasz głowę od pozycji środkowej do pozycji maksymalnej.
• Niska: ostry, gwałtowny ruch
• Wysoka: łagodna, stopniowa reakcja</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>Określa, czy reakcja kamery jest skupiona bliżej środka, czy bliżej krawędzi ekranu.

• Niska: kamera reaguje silniej bliżej środka ekranu.
• Wysoka: kamera reaguje silniej bliżej krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>Martwa strefa na krawędzi ekranu</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>Obszar przy lewej lub prawej krawędzi ekranu, w którym ruch oczu przestaje wpływać na kamerę.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>Obszar przy górnej lub dolnej krawędzi ekranu, w którym ruch oczu przestaje wpływać na kamerę.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>Maksymalny obrót kamery w poziomie osiągany przez spojrzenie w stronę bocznych krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>Maksymalny obrót kamery w pionie osiągany przez spojrzenie w stronę górnej lub dolnej krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>Odwraca kierunek obrotu kamery.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>Odwraca kierunek przesunięcia kamery.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>Użyj ustawienia systemu (domyślne)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Używa ustawień trybu zasilania zastosowanych w systemie Windows</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Zrównoważony</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>Automatycznie równoważy wydajność i zużycie energii</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Oszczędzanie energii</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>Obniża wydajność dla najlepszej efektywności energetycznej</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Wysoka wydajność</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>Najlepsza wydajność, ale może zużywać więcej energii</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>Otwórz okno w zasobniku</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>Wstrzymaj w miejscu</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>Wstrzymaj na środku</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Dowiedz się więcej...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Otwórz ustawienia systemowe</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>Wykryto, że obraz z tej kamery internetowej jest odbity lustrzanie.
Ustawienie „Cofnij odbicie lustrzane” zostało automatycznie przełączone na właściwą wartość. Spróbuj ponownie przeprowadzić kalibrację.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>Po włączeniu obszary, na które nie patrzysz, będą ukrywane, aby chronić Twoją prywatność.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>Wybierz efekt wizualny, który chroni Twoją prywatność i zasłania obszary, na które nie patrzysz.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>Siła rozmycia</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>Określ, jak mocno rozmywane są obszary ekranu, na które nie patrzysz. Większa siła utrudnia innym osobom zrozumienie rozmytej treści.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>Przejście rozmycia</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>Określ, jak płynne jest przejście od obszarów nierozmytych do rozmytych.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>Siła przyciemnienia</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>Określ, jak mocno przyciemniane są obszary ekranu, na które nie patrzysz. Większa siła utrudnia innym osobom zobaczenie treści pod spodem.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>Przejście przyciemnienia</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>Określ, jak płynne jest przejście od obszarów nieprzyciemnionych do przyciemnionych.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>Wybierz kształt widocznego obszaru: koło lub prostokąt wokół punktu, na który patrzysz, albo całe okno, na które patrzysz.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Szerokość prostokąta</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>Ustaw szerokość prostokątnego widocznego obszaru.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Wysokość prostokąta</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>Ustaw wysokość prostokątnego widocznego obszaru.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Średnica koła</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>Ustaw średnicę okrągłego widocznego obszaru.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>Włącz, aby automatycznie blokować ekran, gdy odchodzisz od urządzenia, i chronić swoje dane.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>Czas do blokady systemu</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>Włącz, aby przenosić aplikację z tła na pierwszy plan, gdy na nią patrzysz.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>Skonfiguruj czas, po którym okno, na które patrzysz, zostanie aktywowane.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>Włącz, aby automatycznie przenosić sterowanie myszą na ekran, na który patrzysz. Aby uzyskać najlepsze wyniki, upewnij się, że ekrany pokazane w ustawieniach ``Położenie kamery`` (karta Kamera) odpowiadają ich fizycznemu rozmieszczeniu. W przeciwnym razie dostosuj je w sekcji ``Zmień rozmieszczenie ekranów`` w Ustawieniach systemu Windows.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>Wybierz, jak zachowuje się kursor przy przechodzeniu z jednego ekranu na drugi: czy ma przejść na środek ekranu, czy wrócić dokładnie tam, gdzie był wcześniej (Poprzednia).</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Wizualizacja</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>Wybierz, czy i jak wizualizować wiele kursorów (po jednym na ekran).</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>Ustaw skrót klawiszowy</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>Połóż palec na touchpadzie i zacznij go przesuwać. Kursor pojawi się tam, gdzie patrzysz.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>Wymagana rejestracja protokołu</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>Otwiera lub ukrywa okno w zasobniku, aby sterować głównymi funkcjami.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>Wywołuje skok kursora.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>Wstrzymaj w bieżącej pozycji</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>Wstrzymuje kamerę immersyjną, zachowując bieżącą pozycję kamery w grze. Naciśnij ponownie, aby wznowić.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>Wstrzymaj w pozycji środkowej</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>Wstrzymuje kamerę immersyjną, a kamera w grze patrzy przed siebie, w pozycji środkowej. Naciśnij ponownie, aby wznowić.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>Reakcja na ruchy oczu</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>Reakcja na ruchy głowy</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>Włącza lub wyłącza śledzenie (WŁ./WYŁ.).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>Analizuj, na czym się skupiasz, i awansuj szybciej</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>Używaj nakładki śledzenia wzroku podczas nagrywania rozgrywki, aby zobaczyć, na czym się skupiasz, co Ci umyka, i dowiedzieć się, jak szybciej robić postępy. Dostosuj kolor i przezroczystość nakładki. W razie potrzeby wyśrodkuj widok skrótem szybkiej rekalibracji.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>Dostosuj w ustawieniach</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>Nagrywaj lub streamuj bez rozpraszania</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Opublikuj profil w Steam Workshop</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>Szczegóły profilu (do sprawdzenia)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>Opcje publikacji</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Opublikuj</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TYTUŁ</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>AUTOR</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>W wykazie Steam Workshop używana jest nazwa Twojego profilu Steam.
Wszędzie indziej, w tym w aplikacji Orvel Eye Zevarez i w społeczności poza Steam, używane będą te informacje.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>GRY</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>GATUNKI</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>OPIS</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>MINIATURA</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>Obraz domyślny</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Zachowaj bieżący</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>OPIS ZMIAN</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>Opisz, co się zmieniło...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>Opublikuj bieżący profil, aby udostępnić go społeczności Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>Udostępnij ponownie bieżący profil, aby subskrybenci mieli Twoje najnowsze zmiany.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Przeglądaj profile udostępnione przez społeczność w Steam Workshop, aby szybko rozpocząć konfigurację.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>Steam Workshop otworzy się w przeglądarce internetowej. 

Jak pobrać: skopiuj adres URL lub identyfikator elementu z paska adresu przeglądarki, wklej go w polu poniżej, a następnie kliknij przycisk „Pobierz”. Po pobraniu profil zostanie dodany do listy powyżej.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>Wklej w pole prawidłowy adres URL Steam Workshop lub identyfikator elementu, a następnie kliknij, aby pobrać profil społeczności. Po pobraniu profil zostanie dodany do listy powyżej.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>Wskazówka: skopiuj adres URL lub identyfikator elementu bezpośrednio z paska adresu przeglądarki.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Wybierz, jak Orvel komunikuje się z grą</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>Emulacja urządzenia śledzenia głowy</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Gry na Wine, Proton itp.)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>Wysyła dane kamery immersyjnej do interfejsu rozpoznawanego przez wiele gier</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel nie jest powiązany z NaturalPoint ani przez nią popierany, sponsorowany czy z nią stowarzyszony. Orvel Eye Zevarez jest niezależnym produktem, który korzysta z komponentów OpenTrack lub własnych implementacji do współpracy z grami. TrackIR® jest zastrzeżonym znakiem towarowym firmy NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>UDP przez sieć</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>Wysyła dane pozycji OpenTrack UDP do gier takich jak X4: Foundations</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>Przez aplikację OpenTrack</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>Używa aplikacji OpenTrack jako pomostu między Orvel a grą</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>Konfiguracja środowisk zgodności</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Niezainstalowany</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Zgodność</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Zoptymalizowany</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>Szukaj środowisk zgodności (Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Wyszukaj ponownie Steam Proton, Wine, Lutris, CrossOver i inne obsługiwane środowiska zgodności.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Dodaj środowisko zgodności, którego Orvel nie znalazł automatycznie. Wybierzesz lokalizację prefiksu oraz, w razie potrzeby, program uruchamiający używany do jego aktualizacji.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>Dodaj środowisko zgodności</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>Lokalizacja (prefiks)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>Wybierz program uruchamiający</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>Nie wybrano programu uruchamiającego</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>Aplikacja OpenTrack</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>Sterownik emulacji urządzenia do śledzenia głowy</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Użyj tego przewodnika, jeśli zamiast konfiguracji emulacji urządzenia zarządzanej przez Orvel chcesz skonfigurować zewnętrzną aplikację OpenTrack.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>Utwórz nowy profil, który na początek otrzyma zalecane ustawienia bezpośredniego sterowania kamerą w grze.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>Usuń wybrany profil.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>Duplikuj wybrany profil.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>Edytuj nazwę i informacje profilu</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>Edytuj nazwę i informacje wybranego profilu.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>Import/eksport profili</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>Otwórz folder profili w Eksploratorze plików.

Import: skopiuj pliki profili do tego folderu.
Eksport: skopiuj pliki profili z tego folderu.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Udostępniaj i odkrywaj profile tworzone przez społeczność Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>Opublikuj swój profil</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>Przeglądaj profile społeczności</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>Pobierz profil</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Twój system</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>Zmiany dotyczą gier korzystających z systemowego połączenia TrackIR w Windows.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>Zmiany dotyczą tylko środowiska zgodności tej gry.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>Zmiany dotyczą gier korzystających z tego współdzielonego środowiska zgodności.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>Aplikacja Orvel Eye Zevarez iOS zamienia iPada/iPhone&apos;a w eye tracker. Szczegółowe instrukcje konfiguracji znajdziesz na stronie &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Podłącz kamerę internetową lub wybierz aplikację Orvel Eye Zevarez iOS
jako urządzenie wejściowe.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Aby wyświetlić podgląd obrazu z aplikacji Orvel Eye Zevarez iOS, najpierw kliknij Zapisz, aby spróbować połączyć się z aplikacją Orvel Eye Zevarez iOS. Następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Określ, jak chcesz połączyć się z urządzeniem z iOS, na którym działa aplikacja Orvel Eye Zevarez iOS. Uwaga: przed połączeniem wybierz „Streaming” w aplikacji Orvel Eye Zevarez iOS. 

Hotspot osobisty
Użyj funkcji Hotspot osobisty urządzenia z iOS, aby utworzyć sieć lokalną, i połącz z nią komputer. Działa bezprzewodowo lub przewodowo (zalecane), jeśli podłączysz urządzenie do komputera przez USB. Jeśli komputer korzysta z internetu, mogą zostać naliczone opłaty za transmisję danych.

Wprowadzenie adresu IP
Połącz się ręcznie z urządzeniem z iOS, wpisując jego adres IP. Urządzenie i komputer muszą być w tej samej sieci lokalnej.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Podaj adres IP urządzenia, na którym działa aplikacja Orvel Eye Zevarez iOS. Adres IP jest wyświetlany na ekranie głównym aplikacji Orvel Eye Zevarez iOS pod napisem „My IP is:”</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>Profil kamery immersyjnej</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>Metoda połączenia z grą</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>Krycie nakładki wyśrodkowania (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>Krycie nakładki wyśrodkowania</translation>
    </message>
</context>
</TS>
