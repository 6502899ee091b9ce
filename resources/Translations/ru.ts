<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
        <translation>Фильтр приватности</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Открыть Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>Открыть быстрый доступ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Обнаружение присутствия</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Оверлей взгляда</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>Выбор окна</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>Курсор на нескольких экранах</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>Перенос курсора</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоуг.</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>Веб-камера используется для отслеживания взгляда в реальном времени. Для защиты вашей конфиденциальности обработка выполняется локально.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>Сохранить изменения перед закрытием окна настроек?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>Применить или отменить изменения перед уходом с этой вкладки?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez продолжает работать в области уведомлений.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>Вы действительно хотите удалить «{}»?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>Имя профиля не может содержать следующие символы: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>Длина имени профиля должна быть от {} до {} символов</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>Профиль с таким именем уже существует</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>Описание слишком длинное. Удалите часть текста или переносы строк.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>Новый профиль скопирует настройки из профиля «{}».</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>О редактировании.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Системные настройки</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Настройка системных параметров Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>Выберите камеру, основной экран для функций Orvel Eye Zevarez и расположение камеры для оптимального отслеживания.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Запустить пошаговое руководство по настройке Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>Калибровка и фильтрация</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>Фильтрация взгляда</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>Плавность трекинга головы</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>Настройка трекера</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>Руководство по настройке трекера</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>Руководство по настройке трекера.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>Текущее подключение трекера к игре</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>Текущее подключение к игре: трекер</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>Текущее подключение к игре: вкл.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>Текущее подключение к игре: выкл.</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>Настройки иммерсивной камеры</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>Настройки подключения к играм</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>Открывает настройки иммерсивной камеры, где выбирается профиль, который управляет игровой камерой.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>Открывает настройки подключения к играм, где выбирается способ передачи данных отслеживания в игры.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>Текущее подключение трекера к игре.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Камера в игре</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

Нажмите, чтобы просмотреть и выбрать профили.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>Дублировать профиль</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Изменить профиль</translation>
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
        <translation>📤Опубликовать</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤Опубликовать снова</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍Обзор</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>Описание подсказки поиска профилей (Steam).</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>Описание подсказки поиска профилей (демоверсия Steam).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Загрузка из Workshop</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Описание подсказки кнопки загрузки из Workshop (демоверсия Steam).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>Основной раздел</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>Основной раздел.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>Кнопка «Показать расширенные настройки»</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>Кнопка отображения расширенных настроек.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Руководство по настройке Opentrack</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Используйте приложение Opentrack как посредника между Orvel Eye Zevarez и игрой. Это рекомендуется, если нужен способ подключения к игре, отличный от встроенной интеграции Orvel Eye Zevarez или протокола {freetrack_protocol}. Недостаток в том, что во время игры должно быть запущено приложение Opentrack.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>Стабильность отслеживания головы</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>Определяет, остаётся ли камера неподвижной при небольших движениях головы.

Совет: чтобы уменьшить быстрое дрожание камеры из-за шума веб-камеры или слабого освещения либо замедлить реакцию камеры, попробуйте увеличить параметр `Плавность трекинга головы`. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>Стабильность отслеживания взгляда</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>Определяет, остаётся ли камера неподвижной при небольших движениях глаз, например при чтении у центра экрана.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>Отслеживание головы</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>Отслеживание взгляда</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>Чувствительность отслеживания головы</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>Насколько сильно камера поворачивается и смещается при одном и том же движении головы: большие значения сильнее усиливают движения головы.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>Чувствительность отслеживания взгляда</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>Насколько сильно поворачивается камера при одном и том же движении глаз: при больших значениях она поворачивается дальше, когда вы смотрите к краям экрана.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>Отзывчивость отслеживания взгляда</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Насколько быстро камера следует за движениями глаз: при больших значениях она реагирует быстрее, при меньших движется спокойнее.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>Отзывчивость отслеживания головы</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>Насколько быстро камера следует за движениями головы: при больших значениях она реагирует быстрее, при меньших движется спокойнее.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>О разделе.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>Точная настройка того, как камера следует за головой: мёртвые зоны, максимальные поворот и смещение, мягкость отклика и направление по каждой оси.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>Точная настройка поворота камеры, когда вы смотрите по экрану: мёртвые зоны, максимальный поворот, мягкость отклика и направление по каждой оси.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>Если включено, камера смещается в ту сторону, куда обращена голова, поэтому при наклоне вперёд она движется туда, куда вы смотрите. Если выключено, она движется по фиксированным осям.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>Рыскание головы</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>Рыскание головы.</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>Тангаж головы</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>Тангаж головы.</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>Крен головы</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>Крен головы.</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>Голова: X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>Положение головы по оси X.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>Голова: Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>Положение головы по оси Y.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>Голова: Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>Положение головы по оси Z.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>Рыскание глаз</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>Рыскание глаз.</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>Тангаж глаз</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>Тангаж глаз.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>Макс. вывод</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>Мёртвая зона поворота головы</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>Мёртвая зона положения головы</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>DoF Enabled</source>
        <translation>Включить DoF</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>Инверсия DoF</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Работа и приватность</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Настройте, как функции Orvel Eye Zevarez будут повышать вашу продуктивность (например, перенос курсора между несколькими дисплеями или перемещение с помощью сенсорной панели) и защищать вашу конфиденциальность (например, размытие экрана или блокировка экрана, когда вы отходите от устройства).</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>Макс. поворот камеры</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>Макс. поворот головы</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>Определяет, насколько нужно повернуть голову, чтобы достичь макс. поворота камеры</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>Максимальный поворот игровой камеры. Он достигается, когда вы доходите до макс. поворота головы.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>Сбросить группу к умолчаниям</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>Сбросить параметры группы к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- Игры:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- Жанры:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>Профиль только для чтения. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Загружен из Steam Workshop (подписка).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>Вы опубликовали этот профиль в сообществе Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Обновить профиль Steam Workshop #{}</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>Кнопка «Опубликовать снова»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Тег загрузки профиля в Steam Workshop</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Публичность:&lt;/b&gt; публикуя профиль, вы соглашаетесь сделать его общедоступным в Steam и доступным для пользователей Orvel Eye Zevarez &lt;b&gt;за пределами Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Синхронизация:&lt;/b&gt; чтобы избежать расхождений в названии, описании или тегах, редактируйте профиль только в приложении, а затем публикуйте его повторно &lt;b&gt;здесь&lt;/b&gt;, а не на сайте Steam Workshop.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Конфиденциальность:&lt;/b&gt; указывайте только те сведения, которые вы готовы сделать &lt;b&gt;общедоступными&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Соглашение</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>Для публикации профиля требуется хотя бы один тег игры.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>Для публикации профиля требуется хотя бы один тег жанра.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>Поддерживаются только изображения JPG, PNG и GIF размером до 1 МБ.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Изображения (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Подготовка к загрузке...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Создание элемента Workshop...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Загрузка в Steam Workshop...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>Профиль успешно загружен в Steam Workshop.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>Профиль успешно загружен в Steam Workshop (ID: {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>Не удалось создать элемент Workshop. Повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>Не удалось загрузить или обновить элемент Workshop. Повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>Не удалось подготовить папку для загрузки. Повторите попытку.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Ваши настройки для Opentrack</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>Ваши настройки открытой беты</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>Этот профиль был автоматически создан из ваших настроек Orvel Eye Zevarez версии 2.4.5 или более ранней</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>Этот профиль был автоматически создан из ваших настроек открытой бета-версии Orvel Eye Zevarez 2.5.2</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Профиль по умолчанию для Opentrack</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>Этот профиль содержит рекомендуемые настройки для подключения к игре через приложение Opentrack.

Он передаёт в Opentrack минимально изменённые данные отслеживания головы и взгляда со слабой фильтрацией, чтобы вы могли настроить фильтрацию и сопоставления в самом Opentrack.

Протокол Freetrack 2.0 отключён, так как его будет использовать Opentrack.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Профиль по умолчанию</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Мой профиль</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Мой профиль для Opentrack</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>Этот профиль был автоматически скопирован из профиля «{}», который нельзя редактировать. Эту копию можно свободно изменять.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> — копия</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>Профиль по умолчанию содержит базовые настройки прямого управления игровой камерой, подходящие для кабины, чтобы вы могли сразу начать.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Настройки производительности</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>Настройки производительности.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>Настройки горячих клавиш</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Настройте горячие клавиши для различных действий в Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Юридическая информация об Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (сборка {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>Сведения об авторах стороннего ПО недоступны.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>Швейцарское ПО</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>Кнопка быстрого запуска настроек</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>Отслеживание потеряно
Убедитесь, что ваше лицо видно</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>Назначить клавишу</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>Сила размытия (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>Растушёвка размытия (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>Сила затемнения (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>Растушёвка затемнения (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Ширина (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>Высота (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>Диаметр (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>Задержка блокировки (с)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>Цвет (hex) и непрозрачность (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>Радиус (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>Задержка (мс)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>Этот AppImage получает обновления канала {}.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>Канал обновлений этого AppImage недоступен.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Версия {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>Метаданные обновлений не загружены.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Проверить наличие обновлений Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>Обновление метаданных...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Запуск обновления...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>Метаданные обновлений загружены.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>Не удалось проверить обновления: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>Доступно обновление: {} (сборка {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>Установлена последняя версия: {} (сборка {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Установлена последняя версия Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>Доступна новая версия {}.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>Загрузка... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} готов к установке.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} готов к перезапуску.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>Обновление будет применено при следующем запуске.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>Сейчас не удалось проверить. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>Не удалось подготовить обновление. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>Не удалось загрузить обновление. Попробуйте позже.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>Средство обновления недоступно.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>Неподдерживаемая платформа для обновления: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>В метаданных обновлений для Windows нет URL appcast.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>В метаданных обновлений для macOS нет URL appcast.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>Для обновления Orvel должен запускаться из установленного пакета приложения macOS.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>Вспомогательная программа WinUpdrift недоступна в этой сборке.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>Вспомогательная программа Updrift недоступна в этой сборке.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>В этой сборке отсутствует открытый ключ WinUpdrift.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Метаданные обновлений для Windows неполные.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>Постоянное хранилище обновлений недоступно.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>Подготовленное обновление больше недоступно.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>Запущена проверка обновлений WinUpdrift.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Запущена проверка обновлений Updrift.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>Для обновления Linux AppImage приложение должно быть запущено из AppImage.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>Инструмент AppImageUpdate не найден в PATH.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>AppImageUpdate запущен.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>Установщик обновления запущен. Закрытие Orvel...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>Обновление не установлено.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>Процесс обновления завершён.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>Обновление установлено. Перезапуск Orvel...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>О канале.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>Обновить метаданные</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>Подготовить обновление</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>Версия {} успешно установлена.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - доступно обновление</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - обновление готово</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>Версия {} будет установлена при закрытии Orvel.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>Версия {} будет установлена при выходе из Orvel.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel обновлён до версии {}. Перезапустите, чтобы начать её использовать.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>Включите уведомления, чтобы получать оповещения об обновлениях.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Способы</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>О способах.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel превращает движения головы и глаз в управление камерой. Способ подключения к игре — это путь, по которому эти команды попадают в игру.&lt;/p&gt;&lt;p&gt;Разные игры принимают управление камерой по-разному. Выберите способ, который ожидает игра, или инструмент, который вы хотите поставить между Orvel и игрой.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Используйте этот способ для многих игр, совместимых с TrackIR* / Opentrack.&lt;/p&gt;&lt;p&gt;Orvel объединяет отслеживание головы и взгляда в один сигнал игровой камеры и передаёт его через настроенный интерфейс эмуляции устройства.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel рекомендуется запускать нативно в вашей ОС, но для этого интерфейса игра должна работать в среде совместимости, например Wine, Steam Proton, Lutris или CrossOver, а драйвер должен быть установлен.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Используйте этот путь для игр, которые напрямую читают протокол положения OpenTrack UDP.&lt;/p&gt;&lt;p&gt;Orvel отправляет отфильтрованное положение иммерсивной камеры на настроенный порт UDP. В число поддерживаемых игр входит X4: Foundations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Используйте этот путь, если подключение к игре обеспечивает внешнее приложение OpenTrack.&lt;/p&gt;&lt;p&gt;Orvel отправляет данные отслеживания в OpenTrack, а OpenTrack применяет собственную конфигурацию и передаёт результат в игру.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>Порт UDP</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>Укажите тот же порт в настройках ввода OpenTrack UDP в игре. Порт OpenTrack UDP по умолчанию — 4242.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>В каждой среде совместимости должен быть установлен драйвер. Orvel попытается найти и настроить среды автоматически, но настройка может занять 30–60 секунд на каждую установку. Вы также можете добавить свои среды или выбрать вариант драйвера:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>Обязательная регистрация интерфейса</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>Среды совместимости</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>Среды совместимости не найдены</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>Поиск сред совместимости...

Это может занять до 30–60 секунд на каждую новую найденную среду.</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton: {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>Удалить эту пользовательскую среду совместимости?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>Среда: добавить программу запуска</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>Измените этот профиль, указав допустимую программу запуска Wine.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>Эта среда совместимости уже есть в списке.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Выберите папку префикса Wine.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>Выбранное расположение не является папкой.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>Выбранное расположение не похоже на префикс Wine: отсутствует drive_c.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>Выбранное расположение не похоже на префикс Wine: отсутствует user.reg.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Выберите исполняемый файл программы запуска Wine.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>Выбранная программа запуска не является файлом.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>Выбранная программа запуска не является исполняемым файлом.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel не может использовать эту программу запуска: её путь не в UTF-8. Переименуйте папку или выберите другую программу запуска: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>Этот интерфейс сейчас не установлен в системе, и совместимые игры не смогут получать управление от иммерсивной камеры.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>Закройте игру и все приложения, использующие эту среду совместимости, и повторите попытку.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>Измените эту среду, выберите допустимую программу запуска и снова нажмите «Установить».</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel не удалось настроить эту среду. Закройте игру, если она запущена, и повторите попытку.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel не может настроить эту среду: имя её папки не в UTF-8. Переименуйте папку, затем нажмите «Обновить»: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel ещё не загрузил файлы совместимости OpenTrack. Проверьте подключение к интернету и через минуту нажмите «Обновить» или выберите драйвер «Оптимизированный».</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>Не удалось настроить драйвер</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel не удалось настроить эту среду совместимости. Закройте игру и все приложения, которые могут ещё использовать эту среду совместимости, префикс Wine, бутылку CrossOver или wineserver. Затем снова нажмите «Установить». Если ошибка повторяется, измените среду и проверьте, что программа запуска указана правильно.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Приложение Opentrack</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Выберите, какой интерфейс установить в этой системе.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Совместимость&lt;/b&gt;&lt;br&gt;Использует проверенный интерфейс OpenTrack/FreeTrack 2.0. Некоторые игры, например Elite Dangerous, поддерживают только этот способ, но в таких играх, как Euro Truck Simulator 2, он может вызывать проблемы, например блокировку управления мышью, когда отслеживание не активно.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Оптимизированный&lt;/b&gt;&lt;br&gt;Использует интерфейс, оптимизированный для Orvel Eye Zevarez, который обеспечивает ещё более плавную отрисовку и меньшую задержку в средах совместимости, таких как Wine, Proton, Lutris или CrossOver. Однако некоторые игры, например Elite Dangerous, его не поддерживают.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Не установлен&lt;/b&gt;&lt;br&gt;Удаляет установленный драйвер.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>Внимание: установка драйвера занимает 30–60 секунд на каждую среду и может завершиться ошибкой в активной среде. Это значит, что игра или игровой лаунчер не должны быть запущены.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>Включать трекер при запуске</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошной</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>Отслеживаемые глаза</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>Выберите, какой глаз отслеживать — левый, правый или оба, — чтобы определять, куда вы смотрите на экране. По возможности выбирайте «Оба» для наиболее надёжного отслеживания. Выберите «Левый» или «Правый», если у вас явно выражен ведущий глаз.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>Предпросмотр видео</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>Сохранить &amp;&amp; подключить</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>Подключите устройство iOS к ПК выбранным способом.
Откройте приложение и включите режим «Трансляция».</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Для наилучшей работы Orvel Eye Zevarez камера должна располагаться по центру монитора (сверху или снизу).</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>Наклон камеры (градусы)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(Недоступно) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>Неподдерживаемый экран</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>Этот дисплей не поддерживается функциями Orvel Eye Zevarez при текущем расположении камеры.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>Поддержка этого экрана ограничена из-за его удалённости от веб-камеры или размера более 30 дюймов, что может сделать отслеживание ненадёжным.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>Схема электропитания</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>Настройки графического устройства</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>Выбор графического устройства</translation>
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
        <translation>Общие горячие клавиши</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>НАЖМИТЕ КЛАВИШУ ИЛИ СОЧЕТАНИЕ</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>Эта горячая клавиша ранее была назначена действию «{}» </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>Эта горячая клавиша конфликтует с сочетанием клавиш другого приложения.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>НАЖМИТЕ ДЛЯ НАЗНАЧЕНИЯ</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(Горячая клавиша не назначена)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>Добавить горячую клавишу</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>Назначить этому действию дополнительную горячую клавишу.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>Назначить этому действию горячую клавишу по умолчанию.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Снять назначение</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>Снять горячую клавишу с этого действия.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>ГЕЙМПАД</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>АРКАДНЫЙ СТИК</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>ДЖОЙСТИК</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>РУЛЬ</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>МЫШЬ</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>КОНТРОЛЛЕР</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>Это назначение относится только к устройству с идентификатором производителя VID_{:04X} и идентификатором продукта PID_{:04X}</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>Информационное окно горячих клавиш: открыть системные настройки</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Внимание: из-за текущей конфигурации системы горячие клавиши клавиатуры будут распознаваться, только когда приложение Orvel Eye Zevarez активно на переднем плане. Чтобы узнать, как это исправить, перейдите на &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Чтобы горячие клавиши клавиатуры лучше распознавались в играх с монопольным захватом ввода, включите режим максимальной совместимости: перейдите на &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>Доступ к вводу с клавиатуры отсутствует. Чтобы включить его, откройте «Настройки &gt; Конфиденциальность и безопасность &gt; Мониторинг ввода» и включите разрешение для Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Доступ к вводу с геймпада отсутствует. Чтобы узнать, как это исправить, перейдите на &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>Теперь горячие клавиши работают во всей системе.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>Горячие клавиши работают, только когда Orvel в фокусе. Установка доступа к клавиатуре позволит им работать везде, в том числе в играх и других приложениях.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>Горячие клавиши работают в ваших приложениях и большинстве игр. Некоторые полноэкранные игры на Wayland могут их блокировать. Установка доступа к клавиатуре обеспечит наиболее надёжную работу в играх.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>Горячие клавиши уже работают в этой системе везде, в том числе в полноэкранных играх. Установка доступа к клавиатуре необязательна — она переносит распознавание клавиатуры Orvel в отдельную фоновую службу, так же как на Wayland и в игровом режиме SteamOS.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>Игровой режим SteamOS ограниченно поддерживает горячие клавиши из настольных приложений. Установка доступа к клавиатуре обеспечит Orvel надёжное распознавание горячих клавиш в игровом режиме.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>Горячие клавиши не будут работать в играх и других приложениях. Разрешите доступ в разделе «Универсальный доступ» Системных настроек, чтобы горячие клавиши работали во всей системе.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel не может считывать кнопки вашего контроллера. Установка доступа к геймпаду позволит использовать кнопки, назначенные горячими клавишами.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>Если вы назначите кнопку контроллера горячей клавишей, понадобится доступ к геймпаду. Устанавливать его сейчас необязательно.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>Если вы уже вышли из системы и вошли снова, но Orvel Eye Zevarez по-прежнему предлагает установить доступ к клавиатуре, перезагрузите компьютер и снова запустите Orvel.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>Горячие клавиши работают, только когда Orvel в фокусе, и Orvel не может считывать кнопки вашего контроллера. Установка доступа к клавиатуре и геймпаду позволит и тому и другому работать везде.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>Горячие клавиши работают в ваших приложениях и большинстве игр, но Orvel не может считывать кнопки вашего контроллера. Кроме того, некоторые полноэкранные игры на Wayland могут блокировать горячие клавиши клавиатуры. Установка доступа к клавиатуре и геймпаду обеспечит наиболее надёжную работу.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>Нажмите на баннер, чтобы узнать больше о Corvane и приложении Orvel для игр и стриминга.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Раздел «Другие продукты Corvane»</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>Об Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>Лицензия (EULA)</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>Нет подключения к YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>Загрузка видео YouTube</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Помогите нам улучшить Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>От 0 до 10: посоветуете ли вы Orvel Eye Zevarez игрокам и стримерам?</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>Уведомление о конфиденциальности</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez обрабатывает изображение с камеры локально, чтобы защитить вашу конфиденциальность. Подробнее см. в нашей политике конфиденциальности.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>Требуется настройка</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Завершите настройку камеры и выполните калибровку, чтобы начать пользоваться Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>Требуется калибровка</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Завершите калибровку, чтобы начать пользоваться Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez отключён</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>Конфигурация системы изменилась. Перейдите к настройкам трекера, чтобы перенастроить его</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>Веб-камера сейчас используется другим приложением. Выберите «Orvel Virtual Camera» в качестве устройства ввода в другом приложении или перейдите к настройкам камеры, чтобы перенастроить Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>Выбранная веб-камера несовместима. Если она используется другим приложением, установите в нём совместимый формат веб-камеры или выберите «Orvel Virtual Camera» в качестве устройства ввода.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>Выбранная веб-камера сейчас несовместима. Если она используется другим приложением, установите в нём совместимый формат веб-камеры или выберите «Orvel Virtual Camera» в качестве устройства ввода.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Веб-камера сейчас используется другим приложением. Если вы хотите, чтобы оба приложения использовали эту камеру, выберите «Orvel Virtual Camera» в качестве устройства ввода в другом приложении.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Выбранная веб-камера несовместима. Если она используется другим приложением, установите в нём совместимый формат веб-камеры или, если вы хотите, чтобы оба приложения использовали эту камеру, выберите в другом приложении «Orvel Virtual Camera» в качестве устройства ввода.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>Устройство сейчас недоступно.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>Не удалось запустить API-сервер. Вероятно, другое приложение использует тот же канал связи, и его нужно сначала закрыть.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>Наклон камеры</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Запуск игры</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>Поместите камеру сверху или снизу по центру экрана, который хотите откалибровать (например, основного игрового дисплея).&lt;br&gt;
Нажмите соответствующий значок камеры ниже для подтверждения. Если камера расположена не точно по центру, мы это компенсируем.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>Выберите наклон камеры. Для встроенной веб-камеры выберите &lt;b&gt;Без наклона&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>Включите трекер, чтобы активировать иммерсивную камеру.  Теперь можно запускать игру. &lt;br&gt;
Перезапустите игру, если она была запущена до установки {}. Нажмите здесь, чтобы увидеть все &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;поддерживаемые игры&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>На этом сайте вы найдёте совместимые игры и инструкции для конкретных игр.
Включайте и выключайте отслеживание, когда нужно.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez готов!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>Чтобы использовать иммерсивную камеру, запустите или перезапустите игру и управляйте игровой камерой движениями глаз и головы.&lt;br&gt;
Для некоторых игр (например, Star Citizen, F1, Farming Simulator) нужно быстро изменить настройку в самой игре.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>Готово: изучить настройки</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>Не удалось выполнить калибровку.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Настройка Orvel Eye Zevarez завершена</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>Диалог завершения.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>Диалог завершения</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>Включайте и выключайте фильтр приватности сочетанием клавиш, когда нужно.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>Быстрая перекалибровка.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>Быстрый доступ к функциям Orvel Eye Zevarez из меню в области уведомлений.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 градусов</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 градусов</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 градусов</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>Настройка погружения: шаг 0</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>Настройка погружения</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>Естественно управляйте игровой камерой движениями головы и глаз. &lt;br&gt; Установите необходимый компонент «{}» и
включите прямое управление в более чем 200 совместимых играх (приложение Opentrack не требуется).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>Установить &amp;&amp; настроить</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>Пропустить настройку погружения</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>Ошибка - проверьте подключение</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Установка выполнена</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>Оверлей отслеживания взгляда показывает, куда вы смотрите. Используйте его для записей или обратной связи в реальном времени.
Не переживайте, если он не идеален: игровой опыт всё равно будет отличным.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>Для центрирования удерживайте горячую клавишу при активном отслеживании. Появится точка: посмотрите на неё и отпустите клавишу.&lt;br&gt;
Так вы центрируете иммерсивную камеру во время игры!</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Калибровка Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. Смотрите в центр точки.
2. При необходимости двигайте головой, но основную работу пусть выполняют глаза.
3. Щёлкните мышью по центру точки.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>Отслеживание не выполняется.
Убедитесь, что ваше лицо видно и хорошо освещено.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>Зеркальное видео</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>Для веб-камер, передающих зеркальное видео, этот параметр позволяет отменить отражение и вернуть исходную ориентацию.

Это важно, поскольку для правильной работы отслеживания головы и взгляда Orvel Eye Zevarez требуется незеркальное видео.

Если вы не знаете, нужно ли отменять отражение для вашей веб-камеры, попробуйте выполнить калибровку. Если видео с веб-камеры было зеркальным, Orvel Eye Zevarez автоматически установит для этого параметра правильное значение.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>Причина неизвестна. Повторите попытку.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>Калибровка не удалась, потому что вас не удалось отследить.
Убедитесь, что ваше лицо видно и хорошо освещено.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>Запускает калибровку: смотрите на точки на экране, чтобы трекер узнал, куда вы смотрите.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>Горячая клавиша быстрой перекалибровки</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>Сочетание клавиш, которое заново центрирует отслеживание: посмотрите в центр экрана и нажмите его.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>Непрозрачность наложения, которое появляется на экране во время повторного центрирования.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>Насколько сильно сглаживается точка взгляда: сильная фильтрация делает её стабильнее, слабая — быстрее следует за глазами.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>Насколько сильно сглаживаются движения головы: сильное сглаживание стабилизирует положение, слабое ускоряет реакцию.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>Режим фильтра приватности</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>Видимая область фильтра приватности</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Укажите, через какое время экран будет автоматически заблокирован, если Orvel Eye Zevarez не обнаруживает ваше лицо.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>Виджет оверлея взгляда</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>Виджет оверлея взгляда.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>Скрывать оверлей
при записи/трансляции</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>Включите, чтобы скрыть оверлей на экране. Оверлей доступен как дополнительный источник «Оверлей взгляда» в программах для трансляции или записи, например OBS.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>В настройках включён параметр «Скрывать оверлей при записи/трансляции». Оверлей доступен как источник «Оверлей взгляда» в программах вроде OBS.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>Используйте горячую клавишу, чтобы переместить курсор мыши в область, на которую вы смотрите. Нажмите, чтобы назначить новую горячую клавишу на панели горячих клавиш.

Совет: назначьте горячую клавишу на дополнительную кнопку внешней мыши для ещё более быстрого доступа.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>По касанию</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>Положите палец на сенсорную панель и начните двигать им или используйте горячую клавишу. Указатель мыши переместится в область, на которую вы смотрите.

Примечание: эта функция доступна только для экрана камеры (т. е. экрана калибровки), заданного в настройках камеры.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>Установка протокола «FreeTrack 2.0» в системе необходима, чтобы совместимые игры могли его обнаружить.

Удаляйте его, только если хотите полностью отключить его во всей системе. Например, чтобы в таких играх, как ETS2, полностью вернуться к управлению мышью, или если вы хотите использовать другое приложение, работающее по тому же протоколу, например Opentrack.

Перезапустите игру, чтобы изменения установки вступили в силу.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>Включение вывода FreeTrack 2.0 позволит Orvel Eye Zevarez напрямую управлять игровой камерой в более чем 200 совместимых играх.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>Этот протокол сейчас не установлен в системе, поэтому совместимые игры не будут работать с Orvel Eye Zevarez. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>Переустановите, чтобы снова включить.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>Внешнее приложение переопределяет установку этого протокола. Совместимые игры не будут работать напрямую с Orvel Eye Zevarez, пока вы не переустановите его.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0 не установлен</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>Автоматически запускает приложение при входе в систему.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>Включает трекер сразу после запуска приложения.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Выбор видео</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>Монопольный
Выберите «Монопольный», чтобы Orvel Eye Zevarez управлял настройками камеры и оптимизировал качество отслеживания при выбранных частоте кадров и разрешении. Некоторые приложения не смогут использовать камеру напрямую. Они по-прежнему смогут получать видео, если выбрать «Orvel Virtual Camera» в качестве устройства ввода.

Общий
Выберите «Общий», чтобы камерой управляли другие приложения. В большинстве случаев Orvel всё равно будет получать видео. Качество отслеживания будет зависеть от того, какие разрешение и частоту кадров установят эти приложения. Этот вариант сводит к минимуму риск конфликтов с другими приложениями. Если видео с камеры недоступно, закройте другие приложения, использующие камеру, и переключитесь на «Монопольный».
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>Разрешение и частота кадров камеры. Более высокие значения точнее, но требуют больше вычислительной мощности.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>Графическое устройство</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>Графическое устройство, на котором выполняется отслеживание.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>Используйте эту горячую клавишу, чтобы быстро перекалибровать трекер взгляда и одновременно центрировать иммерсивную камеру по текущему положению головы:

1) нажмите и удерживайте, чтобы отобразить точку калибровки;
2) удобно расположите голову, глядя прямо;
3) посмотрите на точку;
4) отпустите клавишу.

Действует, только когда Zevarez активен. Это делается быстро.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>Включайте или отключайте фильтр приватности и управляйте защитой конфиденциальности быстрым нажатием клавиш.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>Включение или отключение оверлея отслеживания взгляда.

Обратите внимание: оверлей отслеживания взгляда виден, только когда Zevarez активен.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Включение или отключение функции «{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}». Применяется только к текущему профилю иммерсивной камеры.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Включение или отключение функции «{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}». Применяется только к текущему профилю иммерсивной камеры.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>Ваше присутствие не обнаружено</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>Сеанс будет заблокирован через 5 секунд</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>Сеанс будет заблокирован через 4 секунды</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>Сеанс будет заблокирован через 3 секунды</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>Сеанс будет заблокирован через 2 секунды</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>Сеанс будет заблокирован через 1 секунду</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>Сеанс блокируется...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - требуется Apple iTunes</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Режим модема</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>Ввод IP-адреса</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>Предпросмотр видео с сетевого устройства</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(подключено)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(отключено)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Выберите предпочитаемый язык Orvel Eye Zevarez (для применения требуется перезапуск). Эта функция находится в стадии бета-тестирования, и мы активно её улучшаем. Если вы заметите ошибки перевода или другие проблемы, сообщите нам, чтобы мы могли их исправить!</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>Демо - Движения головы - Быстро</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Этот профиль показывает, как добиться быстрой реакции камеры на движения головы, что может подойти для динамичных боёв.

Это достигается увеличением параметра «{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}» и небольшим уменьшением параметра «{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}», чтобы камера быстрее реагировала и на слабые движения головы. Параметр «{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}» уменьшен, чтобы движения камеры были меньше.

Реакция на движения глаз отключена.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>Демо - Движения головы - Спокойно</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Этот профиль показывает плавную реакцию камеры на движения головы — для более спокойного погружения.

Это достигается простым уменьшением параметра «{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}», чтобы камера медленно реагировала на движения головы. Параметр «{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}» уменьшен, чтобы движения камеры были меньше.

Реакция на движения глаз отключена.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>Демо - Движения глаз - Резко</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>Этот профиль показывает быструю реакцию камеры на движения глаз.

Попробуйте во время игры держать голову неподвижно и переводить взгляд между центром и краями экрана. 

Когда вы переводите взгляд от центра к краям экрана, камера резко переключается из положения «прямо» в нужный поворот. Это достигается максимальными значениями параметров «{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}» и «{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}» и минимальным значением параметра «{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}». Параметр «{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}» уменьшен, чтобы избежать слишком больших смещений камеры, которые могут дезориентировать некоторых пользователей.

Реакция на движения головы отключена.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>Демо - Движения глаз - Плавно</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>Этот профиль показывает, как добиться плавной и непрерывной реакции камеры на движения глаз.

Попробуйте во время игры держать голову неподвижно и осматривать экран. Камера может реагировать мягко, не слишком отвлекая.

Непрерывная реакция достигается установкой параметра «{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}» на 0, при этом параметры «{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}» и «{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}» сохраняют сбалансированные значения, дающие линейную реакцию. Параметр «{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}» оставлен по умолчанию, что обеспечивает медленные движения камеры.

Реакция на движения головы отключена.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Открыть профили</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>горячую клавишу</translation>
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
        <translation>&lt;p&gt;НАЧНИТЕ ОТСЮДА&lt;/p&gt;

&lt;p&gt;Попробуйте каждый из демо-профилей во время игры ({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;Эти профили показывают, как движения головы и глаз могут независимо управлять камерой и как разная скорость реакции влияет на ощущения. После каждого переключения используйте {DEMO_PROFILE_RECENTER_HOTKEY_TEXT} «{QUICK_RECALIBRATE_ACTION}».&lt;/p&gt;

&lt;p&gt;Когда будете готовы, попробуйте «{PROFILE_NAME_DEFAULT}» как пример совместного управления головой и глазами или выберите один из профилей в разделе {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Нажмите {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK}, чтобы точно настроить каждый тип движения в выбранном профиле.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Приватность</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Отслеживание взгляда и головы с помощью веб-камеры</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>Вы можете скрыть оверлей от себя, но захватывать его в записях и даже при трансляции с помощью таких инструментов, как OBS или Streamlabs. Добавьте его как источник «Захват окна» с именем «Оверлей взгляда» и выберите метод захвата «Windows 10 (1903 и новее)».</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>Ваш отзыв отправлен. Спасибо!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>Весьма вероятно</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>Маловероятно</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>Перемещайте указатель мыши туда, куда смотрите, с помощью горячей клавиши.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>Коснитесь сенсорной панели, чтобы переместить указатель туда, куда вы смотрите.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>Перемещайте указатель на экран, на который вы смотрите.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>Размывайте или затемняйте те части экрана, на которые вы не смотрите.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=Пользуюсь+этим+трекером+взгляда+на+веб-камере+в+симуляторах.+Работает+отлично,+намного+дешевле+аппаратных+трекеров,+и+есть+бесплатная+демоверсия.+Очень+рекомендую.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=Пользуюсь+этим+трекером+взгляда+на+веб-камере+в+симуляторах.+Работает+отлично,+намного+дешевле+аппаратных+трекеров,+и+есть+бесплатная+демоверсия.+Очень+рекомендую.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>Пользуюсь этим трекером взгляда на веб-камере в симуляторах. Работает отлично, намного дешевле аппаратных трекеров, и есть бесплатная демоверсия. Очень рекомендую.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>Пригласить &amp;&amp; заработать</translation>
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
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Продуктивность</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>Не удалось связаться с сервером входа. Проверьте, не блокирует ли доступ VPN, антивирус или брандмауэр.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>Завершите вход в браузере. Ожидание</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>Не удалось проверить вашу учётную запись. Проверьте подключение (VPN, брандмауэр) и повторите попытку.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>Не удалось проверить вашу учётную запись. Повторите попытку позже. Если проблема не исчезнет, свяжитесь с support@orvel.example.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>Произошла ошибка. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>Неверный адрес электронной почты или пароль.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Не выходить из системы</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Войдите, чтобы пользоваться Orvel</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>Нет подключения к интернету. Проверьте сеть и повторите попытку.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>Вы вышли из системы.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>Стабильность при малых движениях головы</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>Стабильность при малых движениях глаз</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>Мёртвая зона в центре экрана</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>Мягкость реакции</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>Смещение к краю экрана</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>Макс. перемещение камеры</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>Макс. положение головы</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>Определяет положение головы, необходимое для достижения макс. перемещения камеры</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>Максимальное перемещение игровой камеры. Оно достигается, когда вы доходите до макс. положения головы.</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Запустить Zevarez</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Остановить Zevarez</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Автоматические обновления</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>Получайте последние улучшения и исправления Orvel. Обновления загружаются в фоновом режиме и готовы к установке при закрытии Orvel.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Бета-обновления</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>Пробуйте новые функции и улучшения Orvel до их общего выпуска. Бета-обновления могут быть менее стабильными, чем обычные.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Установить и перезапустить</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Открыть настройки уведомлений</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>на базе</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>Оверлей для записи/трансляции</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Поддержка в Discord</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>Поддержка и сообщество</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Поделиться с друзьями</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>Пошаговая настройка</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Настройки Zevarez</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>ФУНКЦИИ</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ОБЩИЕ</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>Настройки оверлея отслеживания взгляда</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>Настройка оверлея отслеживания взгляда.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>Выберите профиль и настройте иммерсивную камеру по своему вкусу.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Подключение к играм</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Настройте, как Orvel взаимодействует с играми и средами совместимости.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>Настройки продуктивности и конфиденциальности</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Поддержка и отзывы</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>Устраняйте неполадки, делитесь с другими или оставляйте нам отзывы.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>Основной дисплей и расположение камеры</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>Нажмите на нужный значок камеры, чтобы указать, где находится ваше устройство относительно доступных дисплеев.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>Выберите наклон камеры:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>Выберите устройство ввода.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>Дисплей с ограниченной поддержкой</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>Калибровка завершена</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>Отслеживание взгляда обновлено. Щёлкните в любом месте, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>Калибровка не удалась</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Закрытый</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>Управляется извне</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>Переустановить в настройках</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Скрывать оверлей при записи/трансляции</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>Стороннее ПО</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>Авторы стороннего ПО</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>Запись и трансляция</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>Цвет (hex) и непрозрачность (%) оверлея</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>Задайте цвет (hex) и непрозрачность (%) оверлея отслеживания взгляда.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>Радиус оверлея</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>Задайте радиус оверлея отслеживания взгляда в процентах от размера экрана.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>Нужна помощь с настройкой?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Введите адрес эл. почты</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>Смотреть видео</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Вступайте в наш Discord</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>Есть отзывы или предложения?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>Ваши комментарии</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>Получить доступ</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>Ещё нет Orvel?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>Выберите камеру</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>Выбор камеры</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>Размещение камеры</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>Настройте наклон камеры</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>Выберите камеру для отслеживания.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>Для калибровки следуйте инструкциям на следующем экране.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>Неподдерживаемый размер дисплея</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>Руководства по настройке игр</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>Наклон вниз</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>Без наклона</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>Наклон вверх</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>Центрирование отслеживания</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>Нажмите и удерживайте клавишу</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>Центровка (удержание)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Доступ к камере</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>Разрешение и частота кадров</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>Отменить отражение</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>Способ подключения устройства</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Создать профиль</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>Изменить сведения профиля</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>Новый профиль начнётся с рекомендуемых настроек для прямого управления игровой камерой.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>Выберите профиль настроек, который будет определять поведение иммерсивной камеры.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>Профили сообщества</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>Показать расширенные настройки</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>Скрыть расширенные настройки</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>Способы подключения к играм</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>Реакция камеры на движения головы</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>Реакция камеры на движения глаз</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>Связать реакцию положения камеры с ориентацией головы</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>Поворот по горизонтали (рыскание)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>Поворот по вертикали (тангаж)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>Наклон вбок (крен)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>Положение по горизонтали (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>Положение по вертикали (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>Положение вперёд (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>Задаёт диапазон поворота головы вокруг центрального положения, в котором камера не поворачивается.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>Задаёт диапазон положения головы вокруг центрального положения, в котором камера не перемещается.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>Насколько далеко от центра экрана глаза могут сместиться по горизонтали, прежде чем камера отреагирует.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>Насколько далеко от центра экрана глаза могут сместиться по вертикали, прежде чем камера отреагирует.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Определяет, насколько резко меняется угол камеры, когда вы переводите взгляд от центра экрана к его краям.
• Низкое: резкое, скачкообразное движение
• Высокое: мягкая, плавная реакция</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Определяет, насколько резко меняется угол камеры при повороте головы от центрального положения до максимального поворота.
• Низкое: резкое, скачкообразное движение
• Высокое: мягкая, плавная реакция</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Определяет, насколько резко меняется угол камеры при перемещении головы от центрального положения до максимального.
• Низкое: резкое, скачкообразное движение
• Высокое: мягкая, плавная реакция</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>Определяет, сосредоточена ли реакция камеры ближе к центру или ближе к краям экрана.

• Низкое: камера активнее реагирует ближе к центру экрана.
• Высокое: камера активнее реагирует ближе к краям экрана.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>Мёртвая зона у края экрана</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>Область у левого или правого края экрана, в которой движения глаз перестают влиять на камеру.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>Область у верхнего или нижнего края экрана, в которой движения глаз перестают влиять на камеру.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>Максимальный поворот камеры по горизонтали при взгляде на левый и правый края экрана.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>Максимальный поворот камеры по вертикали при взгляде на верхний и нижний края экрана.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>Меняет направление поворота камеры на противоположное.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>Меняет направление перемещения камеры на противоположное.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>Использовать системную настройку (по умолчанию)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Используются параметры режима питания, заданные в Windows</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Сбалансированная</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>Автоматически балансирует производительность и энергопотребление</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Экономия энергии</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>Снижает производительность ради максимальной энергоэффективности</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Высокая производительность</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>Максимальная производительность, но возможен повышенный расход энергии</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>Открыть окно быстрого доступа</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>Пауза на текущем</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>Пауза в центре</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Открыть системные настройки</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>Обнаружено, что видео с этой веб-камеры зеркальное.
Параметр «Отменить отражение» автоматически установлен в правильное значение. Повторите калибровку.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>Если включено, области, на которые вы не смотрите, будут скрыты для защиты вашей конфиденциальности.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>Выберите визуальный эффект, который будет защищать вашу конфиденциальность и скрывать области, на которые вы не смотрите.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>Сила размытия</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>Определяет, насколько сильно размываются области экрана, на которые вы не смотрите. Чем выше сила, тем сложнее посторонним понять размытое содержимое.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>Растушёвка размытия</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>Определяет, насколько плавен переход от неразмытых областей к размытым.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>Сила затемнения</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>Определяет, насколько сильно затемняются области экрана, на которые вы не смотрите. Чем выше сила, тем сложнее посторонним увидеть содержимое под затемнением.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>Растушёвка затемнения</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>Определяет, насколько плавен переход от незатемнённых областей к затемнённым.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>Выберите форму видимой области: круг или прямоугольник вокруг точки, на которую вы смотрите, или всё окно, на которое вы смотрите.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>Задайте ширину прямоугольной видимой области.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Высота прямоугольника</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>Задайте высоту прямоугольной видимой области.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Диаметр круга</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>Задайте диаметр круглой видимой области.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>Включите, чтобы автоматически блокировать экран, когда вы отходите от устройства, и защищать свои данные.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>Задержка блокировки системы</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>Включите, чтобы переносить фоновое приложение на передний план, когда вы на него смотрите.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>Задайте время, через которое активируется окно, на которое вы смотрите.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>Включите, чтобы автоматически переносить управление мышью на экран, на который вы смотрите. Для наилучшей работы убедитесь, что дисплеи в настройках ``Расположение камеры`` (вкладка «Камера») соответствуют их физическому расположению. В противном случае измените его в разделе ``Изменить порядок дисплеев`` в параметрах Windows.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>Выберите, как ведёт себя указатель при переходе с одного экрана на другой: перемещается в центр экрана или возвращается туда, где был раньше («Предыдущее»).</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Визуализация</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>Выберите, нужно ли и как отображать несколько указателей (по одному на экран).</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>Назначить горячую клавишу</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Сенсорная панель</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>Положите палец на сенсорную панель и начните двигать им. Курсор появится там, куда вы смотрите.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>Обязательная регистрация протокола</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>Открыть или скрыть окно быстрого доступа для управления основными функциями.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>Выполнить перенос курсора.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>Пауза в текущем положении</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>Приостановить иммерсивную камеру, сохранив текущее положение игровой камеры. Нажмите ещё раз, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>Пауза в центральном положении</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>Приостановить иммерсивную камеру, направив игровую камеру прямо вперёд, в центральное положение. Нажмите ещё раз, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>Реакция на движения глаз</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>Реакция на движения головы</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>Включить или выключить трекер (ВКЛ./ВЫКЛ.).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>Анализируйте, на чём вы фокусируетесь, чтобы быстрее повышать ранг</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>Используйте оверлей отслеживания взгляда при записи игрового процесса, чтобы увидеть, на чём вы фокусируетесь, что упускаете, и понять, как быстрее прогрессировать. Настройте оверлей, изменив цвет и прозрачность. При необходимости используйте горячую клавишу быстрой перекалибровки для центрирования.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>Изменить в настройках</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>Записывайте и транслируйте без отвлечений</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Опубликовать профиль в Steam Workshop</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>Сведения о профиле (для проверки)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>Параметры публикации</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>НАЗВАНИЕ</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>АВТОР</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Для публикации в Steam Workshop используется имя вашего профиля Steam.
Во всех остальных местах, включая приложение Orvel Eye Zevarez и сообщество вне Steam, будут использоваться эти данные.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>ИГРЫ</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>ЖАНРЫ</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>ОПИСАНИЕ</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>МИНИАТЮРА</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>Изображение по умолчанию</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Оставить текущее</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>ОПИСАНИЕ ИЗМЕНЕНИЙ</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>Опишите, что изменилось...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>Опубликуйте текущий профиль, чтобы поделиться им с сообществом Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>Опубликуйте текущий профиль повторно, чтобы у подписчиков были ваши последние изменения.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Просматривайте профили, которыми поделилось сообщество в Steam Workshop, чтобы быстро начать настройку.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>Steam Workshop откроется в веб-браузере. 

Как загрузить: скопируйте URL или ID элемента из адресной строки браузера и вставьте его в поле ниже, затем нажмите кнопку «Загрузить». После загрузки профиль будет добавлен в список выше.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>Вставьте в поле действительный URL или ID элемента Steam Workshop, затем нажмите, чтобы загрузить профиль сообщества. После загрузки профиль будет добавлен в список выше.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>Совет: копируйте URL или ID элемента прямо из адресной строки браузера.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Выберите, как Orvel взаимодействует с игрой</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>Эмуляция трекера головы</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Игры через Wine, Proton и т. д.)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>Передаёт данные иммерсивной камеры в интерфейс, понятный многим играм</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel не аффилирован с NaturalPoint, не одобрен, не спонсируется и никак не связан с ней. Orvel Eye Zevarez — независимый продукт, использующий компоненты OpenTrack или собственные реализации для взаимодействия с играми. TrackIR® является зарегистрированным товарным знаком NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>UDP по сети</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>Отправляет данные положения OpenTrack UDP в такие игры, как X4: Foundations</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>Через приложение OpenTrack</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>Использует приложение OpenTrack как мост между Orvel и игрой</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>Настройка сред совместимости</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Драйвер</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Не установлен</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Оптимизированный</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>Поиск сред совместимости (Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Повторить поиск Steam Proton, Wine, Lutris, CrossOver и других поддерживаемых сред совместимости.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Добавить среду совместимости, которую Orvel не нашёл автоматически. Вы укажете расположение префикса и, если нужно, программу запуска для его обновления.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>Добавить среду совместимости</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>Расположение (префикс)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>Выбрать программу запуска</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>Программа запуска не выбрана</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>Приложение OpenTrack</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>Драйвер эмуляции устройства отслеживания головы</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Используйте это руководство, если хотите настроить внешнее приложение OpenTrack вместо эмуляции устройства под управлением Orvel.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>Создать новый профиль с рекомендуемыми настройками прямого управления игровой камерой в качестве отправной точки.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>Удалить выбранный профиль.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>Дублировать выбранный профиль.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>Изменить имя и сведения профиля</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>Изменить имя и сведения выбранного профиля.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>Импорт/экспорт профилей</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>Открыть папку профилей в Проводнике.

Импорт: скопируйте файлы профилей в эту папку.
Экспорт: скопируйте файлы профилей из этой папки.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Делитесь профилями, созданными сообществом Orvel Eye Zevarez, и находите новые.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>Опубликовать свой профиль</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>Обзор профилей сообщества</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>Загрузить профиль</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Ваша система</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>Изменения затрагивают игры, использующие системное подключение TrackIR в Windows.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>Изменения применяются только к среде совместимости этой игры.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>Изменения затрагивают игры, использующие эту общую среду совместимости.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>Приложение Orvel Eye Zevarez iOS превращает iPad/iPhone в трекер взгляда. Подробные инструкции по настройке: &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Подключите веб-камеру или выберите приложение Orvel Eye Zevarez iOS
в качестве устройства ввода.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Чтобы просмотреть видео из приложения Orvel Eye Zevarez iOS, сначала нажмите «Сохранить», чтобы попытаться подключиться к приложению Orvel Eye Zevarez iOS. Затем повторите попытку.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Укажите, как подключаться к устройству iOS, на котором работает приложение Orvel Eye Zevarez iOS. Примечание: перед подключением выберите «Трансляция» в приложении Orvel Eye Zevarez iOS. 

Режим модема
Используйте функцию «Режим модема» на устройстве iOS, чтобы создать локальную сеть и подключить к ней ПК. Работает по беспроводной сети или по проводу (предпочтительно), если подключить устройство к ПК через USB. Если ПК выходит в интернет, может взиматься плата за передачу данных.

Ввод IP-адреса
Подключитесь к устройству iOS вручную, введя его IP-адрес. Устройство и ПК должны находиться в одной локальной сети.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Укажите IP-адрес устройства, на котором работает приложение Orvel Eye Zevarez iOS. IP-адрес отображается на главном экране приложения Orvel Eye Zevarez iOS под надписью «My IP is:»</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>Профиль иммерсивной камеры</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>Способ подключения к игре</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>Видимость центрирования (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>Непрозрачность оверлея центрирования</translation>
    </message>
</context>
</TS>
