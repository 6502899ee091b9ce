<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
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
        <translation>개인정보 보호 필터</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez 열기</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>빠른 실행 열기</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>사용자 감지</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>시선 추적 오버레이</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>창 선택</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>멀티 스크린 포인터</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>마우스 점프</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>변경 사항 취소</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>웹캠은 실시간 시선 추적에 사용됩니다. 개인정보 보호를 위해 모든 처리는 로컬에서 이루어집니다.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>설정 창을 닫기 전에 변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>이 탭을 나가기 전에 변경 사항을 적용하거나 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez가 트레이에서 계속 실행 중입니다.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>&quot;{}&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>잘못된 이름</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>프로필 이름에는 다음 문자를 사용할 수 없습니다: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>프로필 이름은 {}~{}자 사이여야 합니다</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>같은 이름의 프로필이 이미 있습니다</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>설명이 너무 깁니다. 텍스트나 줄 바꿈을 일부 삭제해 주세요.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>사본</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>새 프로필은 &apos;{}&apos; 프로필의 설정을 복사합니다.</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>편집 정보.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez의 시스템 설정을 구성합니다.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>사용할 입력 카메라 장치, Orvel Eye Zevarez 기능의 기본 화면, 최적의 추적을 위한 카메라 위치를 변경합니다.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>빠른 설정</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez 구성을 도와주는 단계별 안내를 시작합니다.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>보정 및 필터링</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>시선 필터링</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>머리 추적 스무딩</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>트래커 구성</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>트래커 구성 가이드</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>트래커 구성 가이드입니다.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>트래커의 현재 게임 연결</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>현재 게임 연결: 트래커</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>현재 게임 연결: 켬</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>현재 게임 연결: 끔</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>몰입형 카메라 설정</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>게임 연결 설정</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>몰입형 카메라 설정을 엽니다. 여기에서 게임 카메라를 움직일 프로필을 선택합니다.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>게임 연결 설정을 엽니다. 여기에서 추적 데이터를 게임에 전달하는 방법을 선택합니다.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>트래커의 현재 게임 연결입니다.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>몰입형 카메라</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

클릭하여 프로필을 보고 선택합니다.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>프로필 삭제</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>프로필 복제</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>프로필 편집</translation>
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
        <translation>📤게시</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤다시 게시</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍찾아보기</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>프로필 찾아보기 툴팁 설명(Steam).</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>프로필 찾아보기 툴팁 설명(Steam 데모).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Workshop 다운로드</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Workshop 다운로드 버튼 툴팁 설명(Steam 데모).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>기본 섹션</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>기본 섹션입니다.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>고급 설정 표시 버튼</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>고급 설정 표시 버튼입니다.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Opentrack 설정 가이드</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Opentrack 애플리케이션을 사용하여 Orvel Eye Zevarez와 게임을 연결합니다. Orvel Eye Zevarez 기본 통합이나 {freetrack_protocol} 프로토콜이 아닌 게임 연결 방식이 필요할 때 권장됩니다. 단, 게임하는 동안 Opentrack 애플리케이션을 실행해 두어야 한다는 단점이 있습니다.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>머리 추적 안정성</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>작은 머리 움직임에 카메라가 반응하지 않고 고정될지 여부를 조절합니다.

팁: 웹캠 노이즈나 어두운 조명으로 인한 빠른 카메라 떨림을 줄이거나 카메라 반응을 느리게 하려면 `머리 추적 스무딩` 설정을 높여 보세요. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>시선 추적 안정성</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>화면 중앙 근처에서 글을 읽을 때처럼 작은 눈의 움직임에 카메라가 움직이지 않도록 할지 설정합니다.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>머리 추적</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>시선 추적</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>머리 추적 감도</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>같은 머리의 움직임에 카메라가 회전하고 이동하는 정도입니다. 값이 높을수록 머리의 움직임이 더 크게 증폭됩니다.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>시선 추적 감도</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>같은 눈의 움직임에 카메라가 회전하는 정도입니다. 값이 높을수록 화면 가장자리를 볼 때 더 많이 회전합니다.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>시선 추적 반응성</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>카메라가 눈의 움직임을 따라가는 속도입니다. 값이 높을수록 더 빠르게 반응하고, 낮을수록 더 차분하게 움직입니다.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>머리 추적 반응성</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>카메라가 머리의 움직임을 따라가는 속도입니다. 값이 높을수록 더 빠르게 반응하고, 낮을수록 더 차분하게 움직입니다.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>섹션 정보.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>카메라가 머리를 따라가는 방식을 세밀하게 조정합니다. 축마다 데드존, 최대 회전과 이동, 반응의 부드러움과 방향을 설정합니다.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>화면을 둘러볼 때 카메라가 회전하는 방식을 세밀하게 조정합니다. 축마다 데드존, 최대 회전, 반응의 부드러움과 방향을 설정합니다.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>켜면 카메라가 머리가 향한 방향으로 이동하므로, 앞으로 몸을 기울이면 보고 있는 쪽으로 이동합니다. 끄면 고정된 축을 따라 이동합니다.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>머리 요(Yaw)</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>머리 요(Yaw)입니다.</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>머리 피치(Pitch)</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>머리 피치(Pitch)입니다.</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>머리 롤(Roll)</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>머리 롤(Roll)입니다.</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>머리 X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>머리 X축입니다.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>머리 Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>머리 Y축입니다.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>머리 Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>머리 Z축입니다.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>눈 요(Yaw)</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>눈 요(Yaw)입니다.</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>눈 피치(Pitch)</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>눈 피치(Pitch)입니다.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>최대 출력</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>머리 회전 데드존</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>머리 위치 데드존</translation>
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
        <translation>DoF 사용</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>DoF 반전</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>생산성 및 개인정보 보호</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Orvel Eye Zevarez 기능으로 생산성을 높이는 방법(여러 디스플레이 간 마우스 점프, 터치패드를 이용한 포인터 이동 등)과 개인정보를 보호하는 방법(화면 흐리게 하기, 자리를 비울 때 화면 잠금 등)을 구성합니다.</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>최대 카메라 회전</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>최대 머리 회전</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>최대 카메라 회전에 도달하는 데 필요한 머리 회전 정도를 정의합니다</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>게임 내 카메라가 회전하는 최대 각도입니다. 최대 머리 회전에 도달하면 이 값에 이릅니다.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>그룹 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>그룹을 기본값으로 재설정합니다.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- 게임:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- 장르:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>읽기 전용 프로필입니다. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Steam Workshop에서 다운로드함(구독 중).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>이 프로필을 Orvel Eye Zevarez 커뮤니티에 게시했습니다.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Steam Workshop 프로필 #{} 업데이트</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>다시 게시 버튼</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>프로필 업로드 Steam Workshop 태그</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;공개:&lt;/b&gt; 게시하면 이 프로필을 Steam에 공개하고 &lt;b&gt;Steam 외부&lt;/b&gt;의 Orvel Eye Zevarez 사용자도 이용할 수 있게 하는 데 동의하는 것입니다.&lt;br&gt;&lt;br&gt;
&lt;b&gt;동기화:&lt;/b&gt; 제목, 설명, 태그가 어긋나지 않도록 프로필은 앱에서만 편집하고, Steam Workshop 웹사이트가 아닌 &lt;b&gt;여기에서&lt;/b&gt; 다시 게시하세요.&lt;br&gt;&lt;br&gt;
&lt;b&gt;개인정보:&lt;/b&gt; &lt;b&gt;공개적으로 표시&lt;/b&gt;되어도 괜찮은 정보만 포함하세요.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>프로필을 게시하려면 게임 태그가 하나 이상 필요합니다.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>프로필을 게시하려면 장르 태그가 하나 이상 필요합니다.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>1MB 미만의 JPG, PNG, GIF 이미지만 지원됩니다.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>이미지 (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>업로드 준비 중...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Workshop 항목 만드는 중...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Steam Workshop에 업로드 중...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>프로필을 Steam Workshop에 업로드했습니다.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>프로필을 Steam Workshop에 업로드했습니다(ID: {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>Workshop 항목을 만들지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>Workshop 항목을 업로드하거나 업데이트하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>업로드 폴더를 준비하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Opentrack용 내 설정</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>내 오픈 베타 설정</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>이 프로필은 Orvel Eye Zevarez 버전 2.4.5 이하의 설정에서 자동으로 변환되었습니다</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>이 프로필은 Orvel Eye Zevarez 오픈 베타 릴리스 2.5.2의 설정에서 자동으로 변환되었습니다</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Opentrack용 기본 프로필</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>이 프로필에는 Opentrack 애플리케이션을 통해 게임에 연결할 때 권장되는 설정이 들어 있습니다.

필터링을 낮추고 최소한으로만 수정한 머리 및 시선 추적 데이터를 Opentrack으로 보내므로, 필터링과 매핑은 Opentrack에서 구성할 수 있습니다.

Opentrack이 Freetrack 2.0 프로토콜을 사용하므로 이 프로토콜은 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>기본 프로필</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>내 프로필</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Opentrack용 내 프로필</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>이 프로필은 편집할 수 없는 &quot;{}&quot;에서 자동으로 복제되었습니다. 이 사본은 자유롭게 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> 사본</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>기본 프로필에는 바로 시작할 수 있도록 콕핏에 적합한 직접 게임 카메라 제어 기본 설정이 들어 있습니다.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>성능 설정</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>성능 설정입니다.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>단축키 설정</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez의 여러 작업에 사용할 단축키를 구성합니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez의 법적 정보입니다.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (빌드 {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>타사 크레딧을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>스위스 소프트웨어</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>설정 빠른 시작 버튼</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>추적되지 않음
얼굴이 보이는지 확인하세요</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>단축키 지정</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>흐림 강도(%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>흐림 페이드(%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>어둡기 강도(%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>어둡기 페이드(%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>너비(%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>높이(%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>지름(%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>시스템 잠금 시간(초)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>색상(16진수) 및 불투명도(%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>반경(%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>지연 시간(밀리초)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중앙</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전 위치</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>시작 시 실행</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>이 AppImage는 {} 업데이트를 받습니다.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>이 AppImage의 업데이트 채널을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>버전 {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>업데이트 메타데이터를 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez 업데이트를 확인합니다.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>업데이트 메타데이터 새로 고치는 중...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>업데이트 시작 중...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>업데이트 메타데이터를 불러왔습니다.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>업데이트 확인 실패: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>업데이트 사용 가능: {} (빌드 {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>최신 버전: {} (빌드 {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez가 최신 버전입니다.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>새 버전 {}을(를) 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>다운로드 중... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {}을(를) 설치할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {}을(를) 다시 시작할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>다음 실행 시 업데이트가 적용됩니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>지금은 확인할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>업데이트를 준비할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>업데이트 다운로드에 실패했습니다. 나중에 시도하세요.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>소프트웨어 업데이터를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>지원되지 않는 업데이터 플랫폼: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Windows 업데이트 메타데이터에 appcast URL이 없습니다.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>macOS 업데이트 메타데이터에 appcast URL이 없습니다.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>업데이트하려면 Orvel을 설치된 macOS 애플리케이션 번들에서 실행해야 합니다.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>이 빌드에서는 WinUpdrift 도우미를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>이 빌드에서는 Updrift 도우미를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>이 빌드에 WinUpdrift 공개 키가 없습니다.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Windows 업데이트 메타데이터가 불완전합니다.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>영구 업데이트 저장소를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>준비된 업데이트를 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>WinUpdrift 업데이트 확인을 시작했습니다.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Updrift 업데이트 확인을 시작했습니다.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>Linux AppImage 업데이트는 AppImage에서 실행해야 합니다.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>PATH에서 AppImageUpdate 도구를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>AppImageUpdate를 시작했습니다.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>업데이트 설치 프로그램이 시작되었습니다. Orvel을 닫는 중...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>업데이트가 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>업데이트 과정이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>업데이트가 설치되었습니다. Orvel을 다시 시작하는 중...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>채널 정보.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>메타데이터 새로 고침</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>업데이트 준비</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>버전 {}이(가) 설치되었습니다.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - 업데이트 사용 가능</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - 업데이트 준비 완료</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>Orvel을 닫으면 버전 {}이(가) 설치됩니다.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>Orvel을 종료하면 버전 {}이(가) 설치됩니다.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel이 버전 {}(으)로 업데이트되었습니다. 사용하려면 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>업데이트 알림을 받으려면 알림을 켜세요.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>방식</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>방식 정보.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel은 머리와 눈의 움직임을 카메라 조작으로 변환합니다. 게임 연결 방식은 이 조작이 게임에 전달되는 경로입니다.&lt;/p&gt;&lt;p&gt;게임마다 카메라 조작을 받는 방식이 다릅니다. 게임이 요구하는 방식이나 Orvel과 게임 사이에 둘 도구에 맞는 방식을 선택하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;TrackIR* / Opentrack 호환 게임 대부분에서 이 방식을 사용하세요.&lt;/p&gt;&lt;p&gt;Orvel은 머리 추적과 시선 추적을 하나의 게임 카메라 신호로 합쳐, 구성된 장치 에뮬레이션 인터페이스를 통해 제공합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel은 OS에서 네이티브로 실행하는 것이 권장되지만, 이 인터페이스를 사용하려면 게임이 Wine, Steam Proton, Lutris, CrossOver 같은 호환성 환경에서 실행되어야 하며 드라이버가 설치되어 있어야 합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;OpenTrack UDP 포즈 프로토콜을 직접 읽는 게임에 이 경로를 사용하세요.&lt;/p&gt;&lt;p&gt;Orvel은 필터링된 몰입형 카메라 포즈를 구성된 UDP 포트로 보냅니다. 지원 게임에는 X4: Foundations가 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;외부 OpenTrack 애플리케이션이 게임 연결을 처리할 때 이 경로를 사용하세요.&lt;/p&gt;&lt;p&gt;Orvel이 추적 데이터를 OpenTrack으로 보내면, OpenTrack이 자체 구성을 적용한 후 결과를 게임에 전달합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>UDP 포트</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>게임의 OpenTrack UDP 입력 설정에서 같은 포트를 사용하세요. OpenTrack UDP 기본 포트는 4242입니다.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>각 호환성 환경에는 드라이버가 설치되어 있어야 합니다. Orvel이 환경을 자동으로 찾아 구성하지만, 설치당 30~60초가 걸릴 수 있습니다. 사용자 지정 환경을 추가하거나 드라이버 옵션을 선택할 수도 있습니다:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>필수 인터페이스 등록</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>호환성 환경</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>호환성 환경을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>호환성 환경을 검색하는 중...

새로 발견된 환경마다 최대 30~60초가 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton: {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>이 사용자 지정 호환성 환경을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>환경 러너 추가</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>이 프로필을 편집하여 유효한 Wine 러너를 설정하세요.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>이 호환성 환경은 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Wine 프리픽스 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>선택한 위치가 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>선택한 위치는 Wine 프리픽스가 아닌 것 같습니다: drive_c가 없습니다.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>선택한 위치는 Wine 프리픽스가 아닌 것 같습니다: user.reg가 없습니다.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Wine 러너 실행 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>선택한 러너가 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>선택한 러너는 실행 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel이 이 러너를 사용할 수 없습니다. 경로가 UTF-8이 아닙니다. 폴더 이름을 바꾸거나 다른 러너를 선택하세요: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>이 인터페이스는 현재 시스템에 설치되어 있지 않아 호환 게임이 몰입형 카메라 조작을 받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>게임과 이 호환성 환경을 사용하는 모든 앱을 닫은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>이 환경을 편집하여 유효한 러너를 선택한 후 설치를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel이 이 환경을 구성하지 못했습니다. 게임이 실행 중이면 닫은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel이 이 환경을 설정할 수 없습니다. 폴더 이름이 UTF-8이 아닙니다. 폴더 이름을 바꾼 후 새로 고침을 클릭하세요: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel이 아직 OpenTrack 호환 파일을 다운로드하지 않았습니다. 인터넷 연결을 확인하고 1분 후에 새로 고침을 클릭하거나 최적화 드라이버를 선택하세요.</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>드라이버를 구성할 수 없음</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel이 이 호환성 환경을 구성하지 못했습니다. 게임과 이 호환성 환경, Wine 프리픽스, CrossOver 보틀 또는 wineserver를 아직 사용 중일 수 있는 모든 앱을 닫으세요. 그런 다음 설치를 다시 클릭하세요. 계속 실패하면 환경을 편집하여 러너가 유효한지 확인하세요.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Opentrack 애플리케이션</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 시스템에 설치할 인터페이스를 선택하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;호환성&lt;/b&gt;&lt;br&gt;기존 OpenTrack/FreeTrack 2.0 인터페이스를 사용합니다. Elite Dangerous 같은 일부 게임은 이 방식만 지원하지만, Euro Truck Simulator 2 같은 게임에서는 추적이 비활성 상태일 때 마우스 조작이 잠기는 등의 문제가 생길 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;최적화&lt;/b&gt;&lt;br&gt;Orvel Eye Zevarez에 최적화된 인터페이스를 사용하여 Wine, Proton, Lutris, CrossOver 같은 호환성 환경에서 더욱 부드러운 렌더링과 더 낮은 지연 시간을 제공합니다. 단, Elite Dangerous 같은 일부 게임은 이를 지원하지 않습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;설치 안 됨&lt;/b&gt;&lt;br&gt;드라이버 설치를 제거합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>경고: 드라이버 설치는 환경당 30~60초가 걸리며, 사용 중인 환경에서는 실패할 수 있습니다. 즉, 게임이나 게임 런처가 실행 중이면 안 됩니다.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>앱 실행 시 트래커 시작</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>불투명</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>양쪽</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>왼쪽만</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>오른쪽만</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>추적할 눈</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>화면에서 보고 있는 곳을 파악하기 위해 왼쪽 눈, 오른쪽 눈 또는 양쪽 눈 중 무엇을 추적할지 선택합니다. 가능하면 가장 안정적인 추적을 위해 &apos;양쪽&apos;을 선택하세요. 한쪽 눈이 뚜렷하게 우세하다면 &apos;왼쪽만&apos; 또는 &apos;오른쪽만&apos;을 선택하세요.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>비디오 미리 보기</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>저장 &amp;&amp; 연결</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>선택한 방법으로 iOS 기기를 PC에 연결하세요.
앱을 열고 &apos;스트리밍&apos;을 활성화하세요.</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Orvel Eye Zevarez가 최상의 성능을 내려면 카메라를 모니터 중앙(위쪽/아래쪽)에 두어야 합니다.</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>카메라 기울기(도)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>도</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(사용할 수 없음) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>지원되지 않는 화면</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>현재 카메라 위치에서는 이 디스플레이에서 Orvel Eye Zevarez 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>이 화면은 웹캠에서 멀리 떨어져 있거나 크기가 30인치를 넘어 추적이 불안정할 수 있으므로 지원이 제한됩니다.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>전원 계획</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>그래픽 장치 설정</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>그래픽 장치 선택</translation>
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
        <translation>일반 단축키</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>키 또는 단축키를 누르세요</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>이 단축키는 이전에 &quot;{}&quot;에 지정되어 있었습니다 </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>이 단축키는 다른 애플리케이션에서 사용하는 단축키와 충돌합니다.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>클릭하여 단축키 지정</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(지정된 단축키 없음)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>단축키 추가</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>이 작업에 단축키를 추가로 지정합니다.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>이 작업에 기본 단축키를 지정합니다.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>지정 해제</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>이 작업에서 단축키 지정을 해제합니다.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>아케이드 스틱</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>플라이트 스틱</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>레이싱 휠</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>컨트롤러</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>이 바인딩은 공급업체 ID VID_{:04X}, 제품 ID PID_{:04X}인 장치에만 적용됩니다</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>단축키 정보 상자: 시스템 설정 열기</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>경고: 현재 시스템 구성으로 인해 Orvel Eye Zevarez 앱이 포그라운드에서 실행 중일 때만 키보드 단축키가 감지됩니다. 해결 방법은 &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;를 참조하세요.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>입력을 독점 캡처하는 게임에서 키보드 단축키 감지를 극대화하려면 최대 호환성 모드를 활성화해 보세요: &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;를 참조하세요.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>키보드 입력 접근 권한이 없습니다. 활성화하려면 &quot;설정 &gt; 개인정보 보호 및 보안 &gt; 입력 모니터링&quot;으로 이동하여 Orvel Eye Zevarez의 권한을 켜세요.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>게임패드 입력 접근 권한이 없습니다. 해결 방법은 &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;를 참조하세요.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>이제 단축키가 시스템 전체에서 작동합니다.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>단축키는 Orvel에 포커스가 있을 때만 작동합니다. 키보드 접근 권한을 설치하면 게임과 다른 앱을 포함한 모든 곳에서 작동합니다.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>단축키는 앱과 대부분의 게임에서 작동합니다. 일부 전체 화면 Wayland 게임에서는 차단될 수 있습니다. 키보드 접근 권한을 설치하면 게임에서 가장 안정적으로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>이 시스템에서는 전체 화면 게임을 포함한 모든 곳에서 이미 단축키가 작동합니다. 키보드 접근 권한 설치는 선택 사항입니다 — Orvel의 키보드 감지를 Wayland 및 SteamOS 게임 모드에서 사용하는 것과 같은 전용 백그라운드 서비스로 옮깁니다.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>SteamOS 게임 모드에서는 데스크톱 앱의 단축키 지원이 제한됩니다. 키보드 접근 권한을 설치하면 게임 모드에서도 Orvel이 단축키를 안정적으로 감지합니다.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>게임이나 다른 앱에서는 단축키가 작동하지 않습니다. 시스템 설정에서 손쉬운 사용 접근 권한을 허용하면 시스템 전체 단축키를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel이 컨트롤러 버튼을 읽을 수 없습니다. 게임패드 접근 권한을 설치하면 단축키로 지정한 버튼을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>컨트롤러 버튼을 단축키로 지정하려면 게임패드 접근 권한이 필요합니다. 지금 설치하는 것은 선택 사항입니다.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>이미 로그아웃했다가 다시 로그인했는데도 Orvel Eye Zevarez가 계속 키보드 접근 권한 설치를 권장하면, 컴퓨터를 재부팅한 후 Orvel을 다시 실행하세요.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>단축키는 Orvel에 포커스가 있을 때만 작동하며, Orvel이 컨트롤러 버튼을 읽을 수 없습니다. 키보드 및 게임패드 접근 권한을 설치하면 둘 다 모든 곳에서 작동합니다.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>단축키는 앱과 대부분의 게임에서 작동하지만, Orvel이 컨트롤러 버튼을 읽을 수 없습니다. 또한 일부 전체 화면 Wayland 게임에서는 키보드 단축키가 차단될 수 있습니다. 키보드 및 게임패드 접근 권한을 설치하면 가장 안정적으로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>배너를 클릭하면 Corvane과 게임 및 스트리밍용 Orvel 앱에 대해 자세히 알아볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Corvane의 다른 제품 섹션</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez 정보</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>YouTube 연결 없음</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>YouTube 동영상 불러오는 중</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez 개선에 참여해 주세요</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>0~10점 중에서 Orvel Eye Zevarez를 다른 게이머와 스트리머에게 추천할 가능성은 얼마나 됩니까?</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>개인정보 보호 고지</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez는 개인정보 보호를 위해 카메라 영상을 로컬에서 처리합니다. 자세한 내용은 개인정보 처리방침을 참조하세요.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>구성 필요</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez를 사용하려면 카메라 장치 설정을 마치고 보정하세요.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>보정 필요</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez를 사용하려면 보정 과정을 완료하세요.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez가 비활성화되었습니다</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>시스템 구성이 변경되었습니다. 트래커 설정을 관리하여 다시 구성하세요</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>다른 애플리케이션이 웹캠을 사용 중입니다. 다른 애플리케이션에서 입력 장치로 &quot;Orvel Virtual Camera&quot;를 선택하거나, 카메라 설정을 관리하여 Orvel Eye Zevarez를 다시 구성하세요.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>선택한 웹캠이 호환되지 않습니다. 다른 애플리케이션에서 사용 중이라면 해당 애플리케이션에서 호환되는 웹캠 형식을 설정하거나 입력 장치로 &quot;Orvel Virtual Camera&quot;를 선택하세요.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>선택한 웹캠이 현재 호환되지 않습니다. 다른 애플리케이션에서 사용 중이라면 해당 애플리케이션에서 호환되는 웹캠 형식을 설정하거나 입력 장치로 &quot;Orvel Virtual Camera&quot;를 선택하세요.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>다른 애플리케이션이 웹캠을 사용 중입니다. 두 애플리케이션에서 모두 이 카메라를 사용하려면 다른 애플리케이션에서 입력 장치로 &quot;Orvel Virtual Camera&quot;를 선택하세요.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>선택한 웹캠이 호환되지 않습니다. 다른 애플리케이션에서 사용 중이라면 해당 애플리케이션에서 호환되는 웹캠 형식을 설정하거나, 두 애플리케이션에서 모두 이 카메라를 사용하려면 다른 애플리케이션에서 입력 장치로 &quot;Orvel Virtual Camera&quot;를 선택하세요.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>현재 장치를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>API 서버를 시작하지 못했습니다. 다른 애플리케이션이 동일한 통신 채널을 사용하고 있을 가능성이 높으므로 먼저 해당 애플리케이션을 닫아야 합니다.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>카메라 기울기</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>게임 실행</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>보정할 화면(예: 주 게임 디스플레이)의 위쪽 또는 아래쪽 중앙에 카메라를 두세요.&lt;br&gt;
아래에서 일치하는 카메라 아이콘을 클릭하여 확인하세요. 카메라가 정확히 중앙에 있지 않아도 자동으로 보완됩니다.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>카메라의 기울기를 선택하세요. 내장 웹캠이라면 &lt;b&gt;기울기 없음&lt;/b&gt;을 선택하세요.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>트래커를 켜서 몰입형 카메라를 활성화하세요.  이제 게임을 시작할 수 있습니다. &lt;br&gt;
{}을(를) 설치하기 전에 게임이 실행 중이었다면 게임을 다시 시작하세요. &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;지원되는 게임&lt;/a&gt;을 모두 보려면 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>이 웹사이트에서 호환 게임과 게임별 안내를 확인하세요.
필요할 때 추적을 켜거나 끄세요.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez 준비 완료!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>몰입형 카메라 기능을 사용하려면 게임을 시작하거나 다시 시작하여 눈과 머리 움직임으로 게임 내 카메라를 조작하세요.&lt;br&gt;
일부 예외(예: Star Citizen, F1, Farming Simulator)는 게임 내 설정을 간단히 변경해야 합니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>완료 - 설정 살펴보기</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>보정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez 설정 완료</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>완료 대화 상자입니다.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>완료 대화 상자</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>필요할 때마다 단축키로 개인정보 보호 필터를 켜고 끄세요.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>빠른 재보정입니다.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>트레이 메뉴에서 Orvel Eye Zevarez 기능에 빠르게 액세스하세요.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20도</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0도</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20도</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>몰입 설정 0단계</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>몰입 설정</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>머리와 눈의 움직임으로 게임 내 카메라를 자연스럽게 조작하세요. &lt;br&gt; 필요한 &quot;{}&quot;을(를) 설치하고
200개 이상의 호환 게임에서 직접 제어를 활성화하세요(Opentrack 애플리케이션은 필요하지 않습니다).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>설치 &amp;&amp; 구성</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>몰입 설정 건너뛰기</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>실패 - 연결을 확인하세요</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>설치 성공</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>시선 추적 오버레이는 보고 있는 곳을 보여 줍니다. 녹화나 실시간 피드백에 활용하세요.
완벽하지 않아도 걱정하지 마세요. 여전히 뛰어난 게임 경험을 즐길 수 있습니다.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>중앙을 재설정하려면 추적이 활성화된 상태에서 단축키를 길게 누르세요. 중앙점이 나타나면 그 점을 바라본 후 손을 떼세요.&lt;br&gt;
게임 중에는 이렇게 몰입형 카메라의 중앙을 재설정합니다!</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez 보정</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. 점의 중앙을 응시하세요.
2. 필요하면 머리를 움직여도 되지만, 주로 눈을 움직이세요.
3. 마우스로 점의 중앙을 클릭하세요.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>추적되지 않습니다.
얼굴이 보이고 조명이 충분한지 확인하세요.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>비디오 미러링</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>미러링된 영상을 전송하는 웹캠의 경우, 이 옵션으로 미러링을 원래 방향으로 되돌릴 수 있습니다.

Orvel Eye Zevarez의 머리 및 시선 추적이 제대로 작동하려면 미러링되지 않은 영상이 필요하므로 이 설정은 중요합니다.

웹캠의 미러링을 되돌려야 하는지 모르겠다면 보정을 해 보세요. 웹캠이 미러링되어 있으면 Orvel Eye Zevarez가 이 옵션을 자동으로 올바른 값으로 설정합니다.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>알 수 없는 이유입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>추적되지 않아 보정에 실패했습니다.
얼굴이 보이고 조명이 충분한지 확인하세요.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>보정을 시작합니다. 화면에 표시되는 점을 바라보면 트래커가 시선 위치를 학습합니다.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>빠른 재보정 단축키</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>추적을 다시 가운데로 맞추는 단축키입니다. 화면 중앙을 보면서 누르세요.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>추적을 다시 가운데로 맞추는 동안 화면에 표시되는 오버레이의 불투명도입니다.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>시선 지점을 부드럽게 하는 정도입니다. 필터링을 높이면 지점이 안정되고, 낮추면 눈을 더 빨리 따라갑니다.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>머리 움직임을 부드럽게 하는 정도입니다. 높이면 머리 자세가 안정되고, 낮추면 더 빠르게 반응합니다.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>개인정보 보호 필터 모드</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>개인정보 보호 필터 표시 영역</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Orvel Eye Zevarez가 얼굴을 감지하지 못한 후 화면이 자동으로 잠길 때까지의 시간을 설정합니다.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>시선 오버레이 위젯</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>시선 오버레이 위젯입니다.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>녹화/스트리밍 시
오버레이 숨기기</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>화면에서 오버레이를 숨기려면 활성화하세요. 오버레이는 OBS 같은 스트리밍 또는 녹화 소프트웨어에서 &apos;시선 추적 오버레이&apos;라는 추가 입력으로 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>설정에서 &apos;녹화/스트리밍 시 오버레이 숨기기&apos;가 켜져 있습니다. 오버레이는 OBS 같은 소프트웨어에서 &apos;시선 추적 오버레이&apos; 입력으로 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>단축키를 사용하여 마우스를 보고 있는 영역으로 점프시킵니다. 클릭하면 단축키 패널에서 새 단축키를 지정할 수 있습니다.

프로 팁: 외부 마우스의 추가 버튼에 단축키를 지정하면 더 빠르게 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>터치 시 이동</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>터치패드에 손가락을 올리고 움직이기 시작하거나 단축키를 사용하세요. 마우스 포인터가 보고 있는 영역으로 점프합니다.

참고: 이 기능은 카메라 설정에서 구성한 카메라 화면(즉, 보정 화면)에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>호환 게임이 &quot;FreeTrack 2.0&quot; 프로토콜을 감지하려면 시스템에 이 프로토콜을 설치해야 합니다.

시스템 전체에서 완전히 비활성화하려는 경우에만 제거하세요. 예를 들어 ETS2 같은 게임을 완전히 마우스 조작으로 되돌리거나, Opentrack처럼 같은 프로토콜을 사용하는 다른 애플리케이션을 활성화하려는 경우입니다.

설치 변경 사항을 적용하려면 게임을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>FreeTrack 2.0 출력을 활성화하면 Orvel Eye Zevarez가 200개 이상의 호환 게임에서 게임 카메라를 직접 제어할 수 있습니다.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>이 프로토콜은 현재 시스템에 설치되어 있지 않으므로 호환 게임이 Orvel Eye Zevarez와 함께 작동하지 않습니다. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>다시 사용하려면 다시 설치하세요.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>외부 애플리케이션이 이 프로토콜의 설치를 덮어쓰고 있습니다. 다시 설치할 때까지 호환 게임이 Orvel Eye Zevarez와 직접 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0이 설치되어 있지 않음</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>설정 가이드</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>컴퓨터에 로그인하면 애플리케이션을 자동으로 시작합니다.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>애플리케이션이 시작되면 바로 트래커를 켭니다.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>비디오 선택</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>독점
&apos;독점&apos;을 선택하면 Orvel Eye Zevarez가 카메라 설정을 제어하여, 선택한 프레임 속도와 해상도에서 추적 성능을 최적화합니다. 일부 앱은 카메라를 직접 사용할 수 없게 됩니다. 이러한 앱은 입력 장치로 &apos;Orvel Virtual Camera&apos;를 선택하면 여전히 영상을 사용할 수 있습니다.

공유
&apos;공유&apos;를 선택하면 다른 앱이 카메라를 제어합니다. 대부분의 경우 Orvel은 계속 영상을 받을 수 있습니다. 추적 성능은 해당 앱이 설정한 해상도와 프레임 속도에 따라 달라집니다. 이 설정은 다른 애플리케이션과의 충돌 위험을 최소화합니다. 카메라 영상을 사용할 수 없으면 카메라를 사용하는 다른 앱을 닫고 &apos;독점&apos;으로 전환하세요.
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>카메라가 제공하는 해상도와 프레임 속도입니다. 값이 높을수록 더 정확하게 추적하지만 처리 성능이 더 필요합니다.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>그래픽 장치</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>추적을 실행하는 그래픽 장치입니다.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>이 단축키를 사용하면 아이 트래커를 빠르게 재보정하는 동시에 몰입형 카메라의 중앙을 현재 머리 자세로 재설정할 수 있습니다:

1) 길게 눌러 보정 점 하나를 표시합니다.
2) 머리를 편안하게 두고 정면을 바라봅니다.
3) 점을 바라봅니다.
4) 손을 뗍니다.

Zevarez가 활성화되어 있을 때만 적용됩니다. 이 과정은 빠르게 마칠 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>빠른 키보드 조작으로 개인정보 보호 필터를 켜거나 끄고 개인정보 보호 방식을 제어합니다.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>시선 추적 오버레이를 켜거나 끕니다.

시선 추적 오버레이는 Zevarez가 활성화되어 있을 때만 표시됩니다.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}을(를) 켜거나 끕니다. 현재 몰입형 카메라 프로필에만 적용됩니다.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}을(를) 켜거나 끕니다. 현재 몰입형 카메라 프로필에만 적용됩니다.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>사용자가 감지되지 않음</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>5초 후 세션이 잠깁니다</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>4초 후 세션이 잠깁니다</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>3초 후 세션이 잠깁니다</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>2초 후 세션이 잠깁니다</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>1초 후 세션이 잠깁니다</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>지금 세션을 잠급니다...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - Apple iTunes 필요</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>개인용 핫스팟</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>IP 주소 입력</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>네트워크 장치 비디오 미리 보기</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(연결됨)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(연결 끊김)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Orvel Eye Zevarez에서 사용할 언어를 설정합니다(적용하려면 다시 시작해야 함). 이 기능은 현재 베타 단계이며 개선 작업을 진행 중입니다. 번역 오류나 문제를 발견하면 개선할 수 있도록 알려 주세요!</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>데모 - 머리 움직임 - 빠름</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>이 프로필은 카메라가 머리 움직임에 빠르게 반응하도록 하는 방법을 보여 주며, 빠른 액션 전투에 적합할 수 있습니다.

&quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot;을(를) 높이고 &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot;을(를) 약간 낮춰 카메라가 미세한 머리 움직임에도 더 빠르게 반응하도록 했습니다. &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot;은(는) 낮춰서 카메라 움직임이 더 작게 느껴지도록 했습니다.

눈 움직임에 대한 반응은 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>데모 - 머리 움직임 - 여유로움</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>이 프로필은 카메라가 머리 움직임에 부드럽게 반응하는 모습을 보여 주며, 보다 여유로운 몰입 경험에 적합합니다.

&quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot;을(를) 낮추기만 하면 카메라가 머리 움직임에 천천히 반응합니다. &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot;은(는) 낮춰서 카메라 움직임이 더 작게 느껴지도록 했습니다.

눈 움직임에 대한 반응은 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>데모 - 눈 움직임 - 민첩함</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>이 프로필은 카메라가 눈 움직임에 빠르게 반응하는 모습을 보여 줍니다.

게임 중 머리를 고정한 채 화면 중앙과 가장자리를 번갈아 바라보며 사용해 보세요. 

화면 중앙에서 가장자리로 시선을 옮기면 카메라가 정면 위치에서 원하는 회전 위치로 급격히 전환됩니다. 이는 &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot;와(과) &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot;을(를) 최대화하고 &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; 매개변수를 최소화하여 구현됩니다. 일부 사용자에게 방향 감각을 잃게 할 수 있는 과도한 카메라 이동을 막기 위해 &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot;을(를) 낮췄습니다.

머리 움직임에 대한 반응은 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>데모 - 눈 움직임 - 부드러움</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>이 프로필은 카메라가 눈 움직임에 부드럽고 연속적으로 반응하도록 하는 방법을 보여 줍니다.

게임 중 머리를 고정한 채 화면 곳곳을 바라보며 사용해 보세요. 카메라가 크게 방해되지 않으면서 은은하게 반응할 수 있습니다.

&quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot;을(를) 0으로 설정하여 연속적인 반응을 만들고, &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot;와(과) &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot;은(는) 선형 반응을 제공하는 균형 값으로 유지합니다. &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot;은(는) 느린 카메라 움직임을 제공하는 기본값으로 유지됩니다.

머리 움직임에 대한 반응은 비활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>프로필 열기</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>단축키</translation>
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
        <translation>&lt;p&gt;여기서 시작하세요&lt;/p&gt;

&lt;p&gt;게임 플레이 중에 각 데모 프로필을 사용해 보세요({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;이 프로필들은 머리와 눈의 움직임이 각각 독립적으로 카메라를 제어하는 방식과 반응 속도에 따라 경험이 어떻게 달라지는지 보여 줍니다. 프로필을 전환할 때마다 &quot;{QUICK_RECALIBRATE_ACTION}&quot; {DEMO_PROFILE_RECENTER_HOTKEY_TEXT}를 사용하세요.&lt;/p&gt;

&lt;p&gt;준비가 되면 머리와 눈 제어를 결합한 예인 &quot;{PROFILE_NAME_DEFAULT}&quot;을(를) 사용해 보거나, 다양한 {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK} 중 하나를 사용해 보세요.&lt;/p&gt;

&lt;p&gt;{IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK}을(를) 사용하여 선택한 프로필에서 각 움직임 유형을 세밀하게 조정하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>웹캠 기반 시선 및 머리 추적</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>자신의 화면에서는 오버레이를 숨기면서도 OBS나 Streamlabs 같은 도구로 녹화하거나 스트리밍할 때는 오버레이를 캡처할 수 있습니다. &apos;시선 추적 오버레이&apos;라는 이름의 &apos;윈도우 캡처&apos; 소스로 추가하고 &apos;Windows 10 (1903 이상)&apos; 캡처 방식을 선택하세요.</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>피드백이 전송되었습니다. 감사합니다!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>단축키로 마우스 포인터를 보고 있는 곳으로 점프시킵니다.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>터치패드를 터치하면 포인터가 보고 있는 곳으로 이동합니다.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>포인터를 보고 있는 화면으로 이동합니다.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>화면에서 보고 있지 않은 부분을 흐리게 하거나 어둡게 합니다.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=심+게임용으로+이+웹캠+아이+트래커를+쓰고+있어요.+정말+잘+작동하고,+하드웨어+트래커보다+훨씬+저렴하며,+무료+데모도+있어요.+강력+추천합니다.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=심+게임용으로+이+웹캠+아이+트래커를+쓰고+있어요.+정말+잘+작동하고,+하드웨어+트래커보다+훨씬+저렴하며,+무료+데모도+있어요.+강력+추천합니다.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>심 게임용으로 이 웹캠 아이 트래커를 쓰고 있어요. 정말 잘 작동하고, 하드웨어 트래커보다 훨씬 저렴하며, 무료 데모도 있어요. 강력 추천합니다.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>추천 &amp;&amp; 보상</translation>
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
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>생산성</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>로그인 서버에 연결할 수 없습니다. VPN, 바이러스 백신 또는 방화벽이 접근을 차단하고 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>브라우저에서 로그인을 완료하세요. 대기 중</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>계정을 확인할 수 없습니다. 연결(VPN, 방화벽)을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>계정을 확인할 수 없습니다. 나중에 다시 시도하세요. 문제가 계속되면 support@orvel.example로 문의하세요.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google로 로그인</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>오류가 발생했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Orvel을 사용하려면 로그인하세요</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>인터넷에 연결되어 있지 않습니다. 네트워크를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>로그아웃되었습니다.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>작은 머리 움직임 안정화</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>작은 눈 움직임 안정화</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>증폭</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>화면 중앙 데드존</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>반응 부드러움</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>화면 가장자리 쪽 치우침</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>최대 카메라 이동</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>최대 머리 위치</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>최대 카메라 이동에 도달하는 데 필요한 머리 위치를 정의합니다</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>게임 내 카메라가 이동하는 최대 거리입니다. 최대 머리 위치에 도달하면 이 값에 이릅니다.</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Zevarez 시작</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Zevarez 중지</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>최신 개선 사항과 수정 사항으로 Orvel을 최신 상태로 유지합니다. 업데이트는 백그라운드에서 다운로드되며 Orvel을 닫을 때 설치할 준비가 됩니다.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>베타 업데이트</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>정식 출시 전에 새로운 Orvel 기능과 개선 사항을 사용해 보세요. 베타 업데이트는 일반 업데이트보다 불안정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>설치 후 다시 시작</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>새로운 기능 보기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>알림 설정 열기</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>기술 제공</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>녹화/스트리밍용 오버레이</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Discord에서 지원 받기</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>지원 및 커뮤니티</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>방문</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>친구와 공유</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>안내 설정</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Zevarez 설정</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>시선 추적 오버레이 설정</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>시선 추적 오버레이 설정을 구성합니다.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>프로필을 선택하고 원하는 대로 몰입형 카메라 설정을 조정합니다.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>게임 연결</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Orvel이 게임 및 호환성 환경과 통신하는 방식을 구성합니다.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>생산성 및 개인정보 보호 설정</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>지원 및 피드백</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>문제를 해결하거나, 다른 사람과 공유하거나, 피드백을 보내세요.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>주 디스플레이 및 카메라 위치</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>사용 가능한 디스플레이 중 장치가 놓인 위치를 나타내는 카메라 아이콘을 클릭하세요.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>카메라 기울기를 선택하세요:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>입력 장치를 선택하세요.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>제한적으로 지원되는 디스플레이</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>보정 완료</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>시선 추적이 업데이트되었습니다. 계속하려면 아무 곳이나 클릭하세요.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>보정 실패</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>독점</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>외부에서 제어됨</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>설정에서 다시 설치</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>녹화/스트리밍 시 오버레이 숨기기</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>타사 소프트웨어</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>크레딧 보기</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>타사 소프트웨어 크레딧</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>녹화 및 스트리밍</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>오버레이 색상(16진수) 및 불투명도(%)</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>시선 추적 오버레이의 색상(16진수)과 불투명도(%)를 설정합니다.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>오버레이 반경</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>시선 추적 오버레이의 반경을 화면 크기에 대한 백분율로 설정합니다.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>설정에 도움이 필요하세요?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>이메일 입력</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>동영상 보기</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Discord에 참여하기</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>피드백이나 제안이 있으신가요?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>의견</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>지금 이용하기</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>아직 Orvel이 없으신가요?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>카메라 선택</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>카메라 선택</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>카메라 배치</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>보정 시작</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>카메라 기울기 조정</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>기울기 조정</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>추적에 사용할 카메라를 선택하세요.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>다음 화면의 안내에 따라 보정하세요.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>지원되지 않는 디스플레이 크기</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>게임 설정 가이드 보기</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>아래로 기울임</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>기울기 없음</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>위로 기울임</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>추적 중앙 재설정</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>단축키를 길게 누르세요</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>추적 중앙 재설정(누르는 동안)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>카메라 액세스</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>해상도 및 프레임 속도</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>미러링 되돌리기</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>장치 연결 방법</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>새 프로필 만들기</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>프로필 정보 편집</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>새 프로필은 직접 게임 카메라 제어에 권장되는 설정으로 시작합니다.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>몰입형 카메라 동작에 적용할 설정 프로필을 선택하세요.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>커뮤니티 프로필</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>고급 컨트롤 표시</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>고급 컨트롤 숨기기</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>게임 연결 방식</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>머리 움직임에 대한 카메라 반응</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>눈 움직임에 대한 카메라 반응</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>카메라 위치 반응을 머리 방향에 연동</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>수평 회전(요)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>수직 회전(피치)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>좌우 기울기(롤)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>수평 위치(X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>수직 위치(Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>전방 위치(Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>카메라가 회전하지 않는, 중앙 회전 기준의 머리 회전 범위를 조절합니다.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>카메라가 움직이지 않는, 중앙 위치 기준의 머리 위치 범위를 조절합니다.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>카메라가 반응하기 전까지 눈이 화면 중앙에서 수평으로 얼마나 움직일 수 있는지 설정합니다.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>카메라가 반응하기 전까지 눈이 화면 중앙에서 수직으로 얼마나 움직일 수 있는지 설정합니다.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>화면 중앙에서 가장자리로 시선을 옮길 때 카메라 각도가 얼마나 급격하게 변하는지 조절합니다.
• 낮음: 날카롭고 급격한 움직임
• 높음: 부드럽고 점진적인 반응</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>머리를 중앙 위치에서 최대 회전까지 돌릴 때 카메라 각도가 얼마나 급격하게 변하는지 조절합니다.
• 낮음: 날카롭고 급격한 움직임
• 높음: 부드럽고 점진적인 반응</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>머리를 중앙 위치에서 최대 위치까지 움직일 때 카메라 각도가 얼마나 급격하게 변하는지 조절합니다.
• 낮음: 날카롭고 급격한 움직임
• 높음: 부드럽고 점진적인 반응</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>카메라 반응이 화면 중앙 근처에 집중될지, 화면 가장자리 쪽에 집중될지 조절합니다.

• 낮음: 화면 중앙에 가까울수록 카메라가 더 적극적으로 반응합니다.
• 높음: 화면 가장자리에 가까울수록 카메라가 더 적극적으로 반응합니다.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>화면 가장자리 데드존</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>화면 왼쪽 또는 오른쪽 가장자리 부근에서 눈 움직임이 더 이상 카메라에 영향을 주지 않는 영역입니다.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>화면 위쪽 또는 아래쪽 가장자리 부근에서 눈 움직임이 더 이상 카메라에 영향을 주지 않는 영역입니다.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>화면의 좌우 가장자리를 바라볼 때 도달하는 최대 수평 카메라 회전입니다.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>화면의 위아래 가장자리를 바라볼 때 도달하는 최대 수직 카메라 회전입니다.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>카메라 회전 방향을 반전합니다.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>카메라 위치 방향을 반전합니다.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>시스템 설정 사용(기본값)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Windows에 적용된 전원 모드 설정을 사용합니다</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형 조정</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>성능과 에너지 소비의 균형을 자동으로 맞춥니다</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>최상의 전력 효율을 위해 성능을 낮춥니다</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>고성능</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>최고 성능을 제공하지만 에너지를 더 많이 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>트레이 창 열기</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>현재 위치에서 일시 정지</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>중앙에서 일시 정지</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>자세히 알아보기...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>이 웹캠의 영상이 미러링된 것으로 감지되었습니다.
&quot;미러링 되돌리기&quot; 설정이 올바른 값으로 자동 전환되었습니다. 다시 보정해 주세요.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>활성화하면 보고 있지 않은 영역을 가려 개인정보를 보호합니다.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>개인정보를 보호하고 보고 있지 않은 영역을 가리는 데 사용할 시각 효과를 선택하세요.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>흐림 강도</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>보고 있지 않은 화면 영역을 가리는 데 사용할 흐림 정도를 조절합니다. 강도가 높을수록 다른 사람이 흐려진 내용을 알아보기 어렵습니다.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>흐림 페이드</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>흐리지 않은 영역에서 흐린 영역으로의 전환이 얼마나 부드러운지 조절합니다.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>어둡기 강도</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>보고 있지 않은 화면 영역을 가리는 데 사용할 어둡기 정도를 조절합니다. 강도가 높을수록 다른 사람이 아래에 있는 내용을 보기 어렵습니다.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>어둡기 페이드</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>어둡지 않은 영역에서 어두운 영역으로의 전환이 얼마나 부드러운지 조절합니다.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>보이는 영역의 모양을 선택하세요. 보고 있는 지점 주변의 원형 또는 사각형, 또는 보고 있는 창 전체 중에서 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>사각형 너비</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>사각형 표시 영역의 너비를 설정합니다.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>사각형 높이</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>사각형 표시 영역의 높이를 설정합니다.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>원 지름</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>원형 표시 영역의 지름을 설정합니다.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>자리를 비우면 화면을 자동으로 잠가 데이터를 보호하려면 활성화하세요.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>시스템 잠금 시간</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>백그라운드 애플리케이션을 바라보면 앞으로 가져오려면 활성화하세요.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>바라보는 창이 활성화되기까지 걸리는 시간을 설정합니다.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>바라보는 화면으로 마우스 제어를 자동으로 이동하려면 활성화하세요. 최상의 성능을 위해 ``카메라 위치`` 설정(카메라 탭)에 표시된 디스플레이가 실제 디스플레이 배치와 일치하는지 확인하세요. 일치하지 않으면 Windows 설정의 ``디스플레이 재배열`` 섹션에서 조정하세요.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>한 화면에서 다른 화면으로 이동할 때 포인터가 화면 중앙으로 이동할지, 이전에 있던 위치로 돌아갈지(이전 위치) 선택하세요.</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>시각화</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>여러 포인터(화면당 하나)를 시각화할지 여부와 그 방법을 선택하세요.</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>단축키 설정</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>터치패드</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>터치패드에 손가락을 올리고 움직이기 시작하세요. 보고 있는 곳에 커서가 나타납니다.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>필수 프로토콜 등록</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>트레이 창을 열거나 숨겨 주요 기능을 제어합니다.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>마우스 점프 동작을 실행합니다.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>현재 위치에서 일시 정지</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>게임 내 카메라를 현재 위치에 유지한 채 몰입형 카메라를 일시 정지합니다. 다시 누르면 재개합니다.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>중앙 위치에서 일시 정지</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>게임 내 카메라가 정면 중앙 위치를 향하게 한 채 몰입형 카메라를 일시 정지합니다. 다시 누르면 재개합니다.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>눈 움직임에 대한 반응</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>머리 움직임에 대한 반응</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>트래커를 켜거나 끕니다(켬/끔).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>집중하는 대상을 검토하여 더 빠르게 랭크를 올리세요</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>게임 플레이를 녹화할 때 시선 추적 오버레이를 사용하면 무엇에 집중하고 무엇을 놓치는지 확인하고 실력을 더 빠르게 향상하는 방법을 배울 수 있습니다. 색상과 투명도를 조정하여 오버레이를 사용자 지정하세요. 필요할 때 빠른 재보정 단축키로 중앙을 재설정하세요.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>설정에서 사용자 지정</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>방해 없이 녹화 또는 스트리밍</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Steam Workshop에 프로필 게시</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>프로필 세부 정보(검토용)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>게시 옵션</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>게시</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Steam Workshop 목록에는 Steam 프로필 이름이 사용됩니다.
Orvel Eye Zevarez 앱과 Steam 외부 커뮤니티를 포함한 그 밖의 모든 곳에서는 이 정보가 사용됩니다.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>썸네일</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>기본 이미지</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>현재 이미지 유지</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>변경 내용</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>변경된 내용을 설명하세요...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>현재 프로필을 게시하여 Orvel Eye Zevarez 커뮤니티와 공유하세요.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>현재 프로필을 다시 공유하여 구독자가 최신 수정 사항을 받을 수 있도록 합니다.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Steam Workshop에서 커뮤니티가 공유한 프로필을 찾아보고 설정을 빠르게 시작하세요.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>웹 브라우저에서 Steam Workshop이 열립니다. 

다운로드 방법: 브라우저 주소 표시줄에서 URL 또는 항목 ID를 복사하여 아래 입력란에 붙여 넣은 다음 &quot;다운로드&quot; 버튼을 클릭하세요. 다운로드가 완료되면 프로필이 위 목록에 추가됩니다.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>유효한 Steam Workshop URL 또는 항목 ID를 입력란에 붙여 넣은 다음 클릭하여 커뮤니티 프로필을 다운로드하세요. 다운로드가 완료되면 프로필이 위 목록에 추가됩니다.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>팁: 브라우저 주소 표시줄에서 URL 또는 항목 ID를 바로 복사하세요.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Orvel이 게임과 통신하는 방식을 선택하세요</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>머리 추적 장치 에뮬레이션</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Wine, Proton 등을 사용하는 게임)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>많은 게임이 인식하는 인터페이스로 몰입형 카메라 제어 데이터를 보냅니다</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel은 NaturalPoint와 제휴, 보증, 후원 또는 연관 관계가 없습니다. Orvel Eye Zevarez는 OpenTrack 구성 요소 또는 자체 구현을 사용하여 게임과 상호 운용되는 독립 제품입니다. TrackIR®은 NaturalPoint, Inc.의 등록 상표입니다.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>네트워크를 통한 UDP</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>X4: Foundations 같은 게임에 OpenTrack UDP 포즈 데이터를 보냅니다</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>OpenTrack 애플리케이션을 통해</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>OpenTrack 앱을 Orvel과 게임 사이의 브리지로 사용합니다</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>호환성 환경 구성</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>드라이버</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>설치 안 됨</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>호환성</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>호환성 환경 검색(Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Steam Proton, Wine, Lutris, CrossOver 및 기타 지원되는 호환성 환경을 다시 검색합니다.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Orvel이 자동으로 찾지 못한 호환성 환경을 추가합니다. 프리픽스 위치와 필요한 경우 이를 업데이트하는 데 사용할 러너를 선택하게 됩니다.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>호환성 환경 추가</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>위치(프리픽스)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>러너 선택</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>선택한 러너 없음</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>OpenTrack 애플리케이션</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>머리 추적 장치 에뮬레이션 드라이버</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Orvel이 관리하는 장치 에뮬레이션 설정 대신 외부 OpenTrack 애플리케이션을 구성하려면 이 가이드를 사용하세요.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>직접 게임 카메라 제어에 권장되는 설정으로 시작하는 새 프로필을 만듭니다.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>선택한 프로필을 삭제합니다.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>선택한 프로필을 복제합니다.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>프로필 이름 및 정보 편집</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>선택한 프로필의 이름과 정보를 편집합니다.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>프로필 가져오기/내보내기</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>파일 탐색기에서 프로필 폴더를 엽니다.

가져오기: 프로필 파일을 이 폴더에 복사하세요.
내보내기: 이 폴더에서 프로필 파일을 복사하세요.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Orvel Eye Zevarez 커뮤니티에서 만든 프로필을 공유하고 찾아보세요.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>내 프로필 게시</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>커뮤니티 프로필 찾아보기</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>프로필 다운로드</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>내 시스템</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>변경 사항은 Windows 시스템 TrackIR 연결을 사용하는 게임에 적용됩니다.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>변경 사항은 이 게임의 호환성 환경에만 적용됩니다.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>변경 사항은 이 공유 호환성 환경을 사용하는 게임에 적용됩니다.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>Orvel Eye Zevarez iOS 앱을 사용하면 iPad/iPhone을 아이 트래커로 사용할 수 있습니다. 자세한 설정 방법은 &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt;에서 확인하세요.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>웹캠을 연결하거나 Orvel Eye Zevarez iOS 앱을
입력 장치로 선택하세요.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Orvel Eye Zevarez iOS 앱의 영상을 미리 보려면 먼저 저장하여 Orvel Eye Zevarez iOS 앱에 연결을 시도한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Orvel Eye Zevarez iOS 앱을 실행 중인 iOS 기기에 연결하는 방법을 지정합니다. 참고: 연결하기 전에 Orvel Eye Zevarez iOS 앱에서 &apos;스트리밍&apos;을 선택하세요. 

개인용 핫스팟
iOS 기기의 개인용 핫스팟 기능으로 로컬 네트워크를 만들고 PC를 연결합니다. 무선 또는 유선(권장)으로 작동하며, 유선은 기기를 USB로 PC에 연결하면 됩니다. PC가 인터넷에 접속하면 데이터 요금이 부과될 수 있습니다.

IP 주소 입력
iOS 기기의 IP 주소를 입력하여 수동으로 연결합니다. 기기와 PC가 같은 로컬 네트워크에 있어야 합니다.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Orvel Eye Zevarez iOS 앱을 실행 중인 기기의 IP 주소를 지정합니다. IP는 Orvel Eye Zevarez iOS 애플리케이션 기본 화면의 &quot;My IP is:&quot; 아래에 표시됩니다.</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>몰입형 카메라 프로필</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>게임 연결 방식</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>중앙 재설정 오버레이 불투명도(%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>중앙 재설정 오버레이 불투명도</translation>
    </message>
</context>
</TS>
