<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>隐私滤镜</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>打开 Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>打开快速访问</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>在场检测</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>眼动追踪叠加层</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>窗口选择</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>多屏指针</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>鼠标跳转</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>调暗</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>您的摄像头将用于实时眼动追踪。所有处理均在本地完成，以保护您的隐私。</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>关闭设置窗口前是否保存更改？</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>离开此选项卡前，是否应用或还原您的更改？</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez 仍在系统托盘中运行。</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>确定要删除“{}”吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>名称无效</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>配置文件名称不能包含以下字符：{}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>配置文件名称长度必须介于 {} 到 {} 个字符之间</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>已存在同名的配置文件</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>描述过长。请删除部分文字或换行。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>新配置文件将复制配置文件“{}”的设置。</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>关于编辑。</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>配置 Orvel Eye Zevarez 的系统设置。</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>更改要使用的输入摄像头设备、Orvel Eye Zevarez 功能所用的主屏幕，或调整摄像头位置以获得最佳追踪体验。</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>启动分步向导，帮助您配置 Orvel Eye Zevarez。</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>校准与滤波</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>注视滤波</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>头部追踪平滑</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>追踪器设置</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>追踪器设置指南</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>追踪器设置指南。</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>追踪器当前游戏连接</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>追踪器当前游戏连接：追踪器</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>追踪器当前游戏连接：开</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>追踪器当前游戏连接：关</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>沉浸式摄像机设置</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>游戏连接设置</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>打开沉浸式摄像机设置，在其中选择移动游戏摄像机的配置文件。</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>打开游戏连接设置，在其中选择跟踪数据如何传送到您的游戏。</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>追踪器当前游戏连接。</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>沉浸式镜头</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

点击以查看和选择配置文件。</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>删除配置文件</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>复制配置文件</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>编辑配置文件</translation>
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
        <translation>📤发布</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤重新发布</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍浏览</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>发现配置文件（Steam 版）的说明。</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>发现配置文件（Steam 试玩版）的说明。</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>从创意工坊下载</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>创意工坊下载按钮（Steam 试玩版）的说明。</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>基本区域</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>基本区域。</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>显示高级设置按钮</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>显示高级设置的按钮。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Opentrack 设置指南</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>使用 Opentrack 应用程序在 Orvel Eye Zevarez 与游戏之间进行桥接。当您需要的游戏连接方式既不是 Orvel Eye Zevarez 原生集成，也不是 {freetrack_protocol} 协议时，建议使用此方式。缺点是游戏时需要同时运行 Opentrack 应用程序。</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>头部追踪稳定性</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>控制镜头在头部轻微移动时是否保持静止。

提示：如需减少因摄像头噪点或光线不足导致的快速镜头抖动，或减慢镜头响应，可考虑调高“头部追踪平滑”设置。 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>眼动追踪稳定性</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>设置镜头在眼睛小幅移动时（例如在屏幕中央附近阅读时）是否保持不动。</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>头部追踪</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>眼动追踪</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>头部追踪灵敏度</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>相同的头部移动下镜头转动和移动的幅度：数值越高，头部动作被放大得越多。</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>眼动追踪灵敏度</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>相同的眼睛移动下镜头转动的幅度：数值越高，看向屏幕边缘时镜头转得越多。</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>眼动追踪响应速度</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>镜头跟随眼睛移动的速度：数值越高反应越快，数值越低移动越平稳。</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>头部追踪响应速度</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>镜头跟随头部移动的速度：数值越高反应越快，数值越低移动越平稳。</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>关于区域。</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>精细调整镜头跟随头部的方式：每个轴的死区、最大转动和移动、响应柔和度和方向。</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>精细调整目光在屏幕上移动时镜头的转动方式：每个轴的死区、最大转动、响应柔和度和方向。</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>开启后，镜头沿头部朝向的方向移动，身体前倾时镜头会朝您注视的方向前进。关闭后，镜头沿固定的轴移动。</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>头部偏航</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>头部偏航（左右转动）。</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>头部俯仰</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>头部俯仰（上下倾斜）。</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>头部翻滚</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>头部翻滚（左右侧倾）。</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>头部 X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>头部 X 位置。</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>头部 Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>头部 Y 位置。</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>头部 Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>头部 Z 位置。</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>眼部偏航</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>眼部偏航（左右）。</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>眼部俯仰</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>眼部俯仰（上下）。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>最大输出</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>头部旋转死区</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>头部位置死区</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>DoF Enabled</source>
        <translation>启用自由度</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>反转自由度</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>效率与隐私</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>配置如何使用 Orvel Eye Zevarez 功能来提高工作效率（例如在多台显示器之间跳转鼠标，或使用触控板进行光标跳转），以及如何使用 Orvel Eye Zevarez 功能保护隐私（例如模糊屏幕，或在您离开设备时锁定屏幕）。</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>最大镜头旋转</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>最大头部旋转</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>定义达到最大镜头旋转所需的头部旋转幅度</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>游戏内镜头的最大旋转幅度。当头部达到最大头部旋转时即达到该值。</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>将该组重置为默认值</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>将该组重置为默认值。</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- 游戏：</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- 类型：</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>只读配置文件。 </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>已从 Steam Workshop 下载（已订阅）。</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>您已将此配置文件发布到 Orvel Eye Zevarez 社区。</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>更新 Steam Workshop 配置文件 #{}</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>重新发布按钮</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Steam Workshop 上传配置文件标签</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;公开：&lt;/b&gt;发布即表示您同意在 Steam 上公开此配置文件，并向 &lt;b&gt;Steam 以外&lt;/b&gt;的 Orvel Eye Zevarez 用户提供。&lt;br&gt;&lt;br&gt;
&lt;b&gt;同步：&lt;/b&gt;为避免标题、描述或标签不一致，请仅在本应用中编辑配置文件，然后在&lt;b&gt;此处&lt;/b&gt;重新发布，而不要在 Steam Workshop 网站上操作。&lt;br&gt;&lt;br&gt;
&lt;b&gt;隐私：&lt;/b&gt;请确保只包含您愿意&lt;b&gt;公开显示&lt;/b&gt;的信息。</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>发布配置文件至少需要一个游戏标签。</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>发布配置文件至少需要一个类型标签。</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>仅支持小于 1 MB 的 JPG、PNG 和 GIF 图片。</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>图片 (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>正在准备上传...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>正在创建创意工坊物品...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>正在上传到 Steam Workshop...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>配置文件已成功上传到 Steam Workshop。</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>配置文件已成功上传到 Steam Workshop（ID：{}）。</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>无法创建创意工坊物品。请重试。</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>无法上传或更新创意工坊物品。请重试。</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>无法准备上传文件夹。请重试。</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>您的 Opentrack 设置</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>您的公测版设置</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>此配置文件由您在 Orvel Eye Zevarez 2.4.5 或更早版本中的设置自动转换而来</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>此配置文件由您在 Orvel Eye Zevarez 公测版 2.5.2 中的设置自动转换而来</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Opentrack 默认配置文件</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>此配置文件包含通过 Opentrack 应用程序连接游戏时的推荐设置。

它会以较低的滤波强度，将几乎未经处理的头部和眼动追踪数据发送给 Opentrack，以便您在 Opentrack 中进行滤波和映射配置。

由于 Opentrack 将使用 Freetrack 2.0 协议，因此该协议已禁用。</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>默认配置文件</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>我的配置文件</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>我的 Opentrack 配置文件</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>此配置文件是从不可编辑的“{}”自动复制而来。您可以自由编辑此副本。</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> 副本</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>默认配置文件包含适用于驾驶舱的游戏镜头直接控制基础设置，帮助您快速上手。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>性能设置</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>性能设置。</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>快捷键设置</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>为 Orvel Eye Zevarez 中的各种操作配置快捷键。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez 的法律信息。</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{}（版本号 {}）</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>第三方致谢信息不可用。</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>瑞士软件</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>设置快速入门按钮</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>未追踪到您
请确保您的面部可见</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>分配快捷键</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>模糊强度 (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>模糊渐变 (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>调暗强度 (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>调暗渐变 (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>宽度 (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>高度 (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>直径 (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>系统锁定超时（秒）</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>颜色（十六进制）和不透明度 (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>半径 (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>延迟（毫秒）</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上次位置</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>开机时运行</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>此 AppImage 接收 {} 更新。</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>此 AppImage 的更新通道不可用。</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>版本 {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>尚未加载更新元数据。</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>检查 Orvel Eye Zevarez 的更新。</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>正在刷新更新元数据...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>正在开始更新...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>更新元数据已加载。</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>检查更新失败：{}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>有可用更新：{}（版本号 {}）</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>已是最新：{}（版本号 {}）</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez 已是最新版本。</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>新版本 {} 现已推出。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>正在下载... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} 已准备好安装。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} 已准备好重新启动。</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>更新将在下次启动时生效。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>暂时无法检查。请稍后重试。</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>无法准备更新。请稍后重试。</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>更新下载失败。请稍后重试。</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>软件更新程序不可用。</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>更新程序不支持此平台：{}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Windows 更新元数据中没有 appcast URL。</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>macOS 更新元数据中没有 appcast URL。</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>Orvel 必须从已安装的 macOS 应用程序包运行才能更新。</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>此版本中不包含 WinUpdrift 辅助程序。</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>此版本中不包含 Updrift 辅助程序。</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>此版本中缺少 WinUpdrift 公钥。</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Windows 更新元数据不完整。</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>持久更新存储不可用。</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>已准备的更新不再可用。</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>已开始 WinUpdrift 更新检查。</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>已开始 Updrift 更新检查。</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>Linux AppImage 更新需要从 AppImage 运行。</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>在 PATH 中找不到 AppImageUpdate 工具。</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>已启动 AppImageUpdate。</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>更新安装程序已启动。正在关闭 Orvel...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>未安装更新。</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>更新过程已完成。</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>更新已安装。正在重新启动 Orvel...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>关于通道。</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>刷新元数据</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>准备更新</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>版本 {} 已成功安装。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - 有可用更新</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - 更新已就绪</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>版本 {} 将在您关闭 Orvel 时安装。</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>版本 {} 将在您退出 Orvel 时安装。</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel 已更新到版本 {}。请重新启动以使用新版本。</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>启用通知以接收更新提醒。</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>关于方式。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel 会将您的头部和眼睛动作转换为镜头控制。游戏连接方式是这些控制信号到达游戏所经的路径。&lt;/p&gt;&lt;p&gt;不同游戏接收镜头控制的方式各不相同。请选择与游戏要求相符的方式，或您希望置于 Orvel 与游戏之间的工具。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;许多兼容 TrackIR* / Opentrack 的游戏可使用此方式。&lt;/p&gt;&lt;p&gt;Orvel 会将头部追踪和眼动追踪合并为一个游戏镜头信号，并通过所配置的设备模拟接口提供。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;建议在您的操作系统中原生运行 Orvel，但使用此接口时，游戏需要在 Wine、Steam Proton、Lutris 或 CrossOver 等兼容环境中运行，并且需要安装驱动程序。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;适用于直接读取 OpenTrack UDP 姿态协议的游戏。&lt;/p&gt;&lt;p&gt;Orvel 会将经过滤波的沉浸式镜头姿态发送到所配置的 UDP 端口。支持的游戏包括 X4: Foundations。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;当由外部 OpenTrack 应用程序处理游戏连接时，请使用此方式。&lt;/p&gt;&lt;p&gt;Orvel 将追踪数据发送给 OpenTrack，再由 OpenTrack 应用其自身配置并将结果转发给游戏。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>UDP 端口</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>请在游戏的 OpenTrack UDP 输入设置中使用相同的端口。OpenTrack UDP 默认端口为 4242。</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>每个兼容环境都需要安装驱动程序。Orvel 会尝试自动发现并配置环境，但每次安装可能需要 30-60 秒。您也可以添加自定义环境或选择驱动程序选项：</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>必需的接口注册</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>兼容环境</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>未找到兼容环境</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>正在发现兼容环境...

每个新发现的环境最多可能需要 30-60 秒。</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton：{}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>要移除此自定义兼容环境吗？</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>环境添加运行器</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>请编辑此配置文件以设置有效的 Wine 运行器。</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>此兼容环境已在列表中。</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>请选择 Wine 前缀文件夹。</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>所选位置不是文件夹。</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>所选位置似乎不是 Wine 前缀：缺少 drive_c。</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>所选位置似乎不是 Wine 前缀：缺少 user.reg。</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>请选择 Wine 运行器可执行文件。</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>所选运行器不是文件。</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>所选运行器不可执行。</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel 无法使用此运行器：其路径不是 UTF-8。请重命名该文件夹，或选择其他运行器：{}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>您的系统当前未安装此接口，兼容的游戏将无法接收沉浸式镜头控制。</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>请关闭游戏以及所有正在使用此兼容环境的应用，然后重试。</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>请编辑此环境并选择有效的运行器，然后再次点击“安装”。</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel 无法配置此环境。如果游戏正在运行，请将其关闭，然后重试。</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel 无法设置此环境：其文件夹名称不是 UTF-8。请重命名该文件夹，然后点击“刷新”：{}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel 尚未下载 OpenTrack 兼容文件。请检查互联网连接，一分钟后点击“刷新”，或选择“优化”驱动程序。</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>无法配置驱动程序</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel 无法配置此兼容环境。请关闭游戏以及所有可能仍在使用此兼容环境、Wine 前缀、CrossOver 容器或 wineserver 的应用，然后再次点击“安装”。如果仍然失败，请编辑该环境并检查运行器是否有效。</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Opentrack 应用程序</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;选择为此系统安装的接口。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;兼容&lt;/b&gt;&lt;br&gt;使用成熟的 OpenTrack/FreeTrack 2.0 接口。部分游戏（如 Elite Dangerous）仅支持此方式，但在 Euro Truck Simulator 2 等游戏中，未启用追踪时可能会导致鼠标控制被锁定等问题。&lt;/p&gt;&lt;p&gt;&lt;b&gt;优化&lt;/b&gt;&lt;br&gt;使用专为 Orvel Eye Zevarez 优化的接口，在 Wine、Proton、Lutris 或 CrossOver 等兼容环境中实现更流畅的渲染和更低的延迟。但部分游戏（如 Elite Dangerous）不支持此接口。&lt;/p&gt;&lt;p&gt;&lt;b&gt;未安装&lt;/b&gt;&lt;br&gt;移除已安装的驱动程序。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>警告：每个环境的驱动程序安装需要 30-60 秒，并且在环境处于活动状态时可能失败。这意味着游戏或游戏启动器不能在运行。</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>应用启动时启动追踪器</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>双眼</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>仅左眼</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>仅右眼</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>追踪的眼睛</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>选择追踪左眼、右眼或双眼，以确定您在屏幕上注视的位置。如有可能，请选择“双眼”以获得最稳健的追踪效果。如果您有明显的主视眼，请选择“仅左眼”或“仅右眼”。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>预览视频</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>保存 &amp;&amp; 连接</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>请使用所选方式将 iOS 设备连接到电脑。
打开应用并启用“Streaming”。</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>摄像头必须放置在显示器中央（顶部或底部），Orvel Eye Zevarez 才能达到最佳效果。</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>摄像头倾斜角度（度）</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>（不可用） </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>不支持的屏幕</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>在当前摄像头位置下，Orvel Eye Zevarez 功能不支持此显示器。</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>由于此屏幕距离摄像头较远，或尺寸大于 30 英寸，其支持受限，可能导致追踪不稳定。</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>电源计划</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>图形设备设置</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>图形设备选择</translation>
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
        <translation>常规快捷键</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>请按下按键或快捷键</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>此快捷键之前已分配给“{}” </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>此快捷键与其他应用程序使用的快捷键冲突。</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>点击以分配快捷键</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>（未分配快捷键）</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>添加快捷键</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>为此操作额外分配一个快捷键。</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>为此操作分配默认快捷键。</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>取消分配</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>取消此操作的快捷键分配。</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>游戏手柄</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>街机摇杆</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>飞行摇杆</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>赛车方向盘</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>此绑定仅适用于供应商 ID 为 VID_{:04X}、产品 ID 为 PID_{:04X} 的设备</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>快捷键信息框：打开系统设置</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>警告：由于您当前的系统配置，只有当 Orvel Eye Zevarez 应用在前台运行时才能检测到键盘快捷键。要了解如何解决此问题，请访问 &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>要在独占输入捕获的游戏中最大限度地检测键盘快捷键，请考虑启用最大兼容模式：请访问 &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>无法访问键盘输入。要启用此功能，请前往“设置 &gt; 隐私与安全性 &gt; 输入监控”，并为 Orvel Eye Zevarez 打开权限。</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>无法访问游戏手柄输入。要了解如何解决此问题，请访问 &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>快捷键现已在整个系统中生效。</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>快捷键仅在 Orvel 处于焦点时有效。安装键盘访问后，快捷键可在任何地方使用，包括游戏和其他应用。</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>快捷键可在您的应用和大多数游戏中使用。部分全屏 Wayland 游戏可能会屏蔽快捷键。安装键盘访问可在游戏中获得最可靠的体验。</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>在此系统上，快捷键已可在任何地方使用，包括全屏游戏。安装键盘访问是可选的——它会将 Orvel 的键盘检测移至专用的后台服务，与 Wayland 和 SteamOS 游戏模式下使用的配置相同。</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>SteamOS 游戏模式对桌面应用快捷键的支持有限。安装键盘访问后，Orvel 可在游戏模式下可靠地检测快捷键。</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>快捷键在游戏或其他应用中无法使用。在系统设置中授予辅助功能权限即可启用系统级快捷键。</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel 无法读取您的控制器按钮。安装游戏手柄访问后，即可使用您绑定为快捷键的按钮。</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>如果将控制器按钮绑定为快捷键，则需要游戏手柄访问。现在安装是可选的。</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>如果您已注销并重新登录，但 Orvel Eye Zevarez 仍提示安装键盘访问，请重新启动电脑，然后再次启动 Orvel。</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>快捷键仅在 Orvel 处于焦点时有效，且 Orvel 无法读取您的控制器按钮。安装键盘和游戏手柄访问后，两者均可在任何地方使用。</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>快捷键可在您的应用和大多数游戏中使用，但 Orvel 无法读取您的控制器按钮。部分全屏 Wayland 游戏也可能屏蔽键盘快捷键。安装键盘和游戏手柄访问可获得最可靠的体验。</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>点击横幅，详细了解 Corvane 以及面向游戏和直播的 Orvel 应用。</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Corvane 的更多产品</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>关于 Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>无法连接 YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>正在加载 YouTube 视频</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>帮助我们改进 Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>在 0 到 10 分之间，您向其他玩家和主播推荐 Orvel Eye Zevarez 的可能性有多大？</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>隐私声明</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez 在本地处理您的摄像头画面，以保护您的隐私。如需了解更多信息，请查看我们的隐私政策。</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>需要配置</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>完成摄像头设备设置并进行校准，即可开始使用 Orvel Eye Zevarez。</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>需要校准</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>完成校准流程，即可开始使用 Orvel Eye Zevarez。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez 已禁用</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>您的系统配置已更改。请管理追踪器设置以重新配置</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>摄像头当前正被其他应用程序占用。请在该应用程序中选择“Orvel Virtual Camera”作为输入设备，或管理摄像头设置以重新配置 Orvel Eye Zevarez。</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>所选摄像头不兼容。如果它正被其他应用程序使用，请在该应用程序中设置兼容的摄像头格式，或选择“Orvel Virtual Camera”作为输入设备。</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>所选摄像头当前不兼容。如果它正被其他应用程序使用，请在该应用程序中设置兼容的摄像头格式，或选择“Orvel Virtual Camera”作为输入设备。</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>摄像头当前正被其他应用程序占用。如果希望两个应用程序都使用此摄像头，请在另一个应用程序中选择“Orvel Virtual Camera”作为输入设备。</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>所选摄像头不兼容。如果它正被其他应用程序使用，请在该应用程序中设置兼容的摄像头格式；如果希望两个应用程序都使用此摄像头，请在另一个应用程序中选择“Orvel Virtual Camera”作为输入设备。</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>设备当前不可用。</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>无法启动 API 服务器。可能有其他应用程序正在使用完全相同的通信通道，需要先将其关闭。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>摄像头倾斜</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>启动游戏</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>请将摄像头放在要校准的屏幕（例如您的主游戏显示器）的顶部或底部中央。&lt;br&gt;
点击下方对应的摄像头图标进行确认。即使摄像头未完全居中，我们也会进行补偿。</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>请选择摄像头的倾斜角度。如果是内置摄像头，请选择&lt;b&gt;不倾斜&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>打开追踪器以激活沉浸式镜头。现在可以启动游戏了。&lt;br&gt;
如果游戏在安装 {} 之前就已运行，请重新启动游戏。点击此处查看所有&lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;支持的游戏&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>访问此网站查找兼容游戏及各游戏的设置说明。
可随时打开或关闭追踪。</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez 已就绪！</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>要使用沉浸式镜头功能，请启动或重新启动游戏，即可通过眼睛和头部动作控制游戏内镜头。&lt;br&gt;
少数例外（如 Star Citizen、F1、Farming Simulator）需要在游戏内快速更改一项设置。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>完成：探索设置</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>无法校准。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez 现已设置完成</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>完成对话框。</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>完成对话框</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>随时使用快捷键切换隐私滤镜。</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>快速重新校准。</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>通过托盘菜单快速访问 Orvel Eye Zevarez 功能。</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 度</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 度</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 度</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>沉浸设置：步骤 0</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>设置沉浸式镜头</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>根据头部和眼睛的动作自然地控制游戏内镜头。&lt;br&gt; 安装所需的“{}”，即可
在 200 多款兼容游戏中启用直接控制（无需 Opentrack 应用程序）。</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>安装 &amp;&amp; 配置</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>跳过此步骤</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>失败 - 请检查网络连接</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>安装成功</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>眼动追踪叠加层会显示您正在注视的位置。可用于录制或实时反馈。
即使不够完美也没关系，您仍然可以获得出色的游戏体验。</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>要重新居中，请在追踪处于活动状态时按住快捷键。屏幕上会出现一个中心点。注视该点，然后松开。&lt;br&gt;
这就是在游戏过程中重新居中沉浸式镜头的方法！</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>校准 Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. 注视圆点的中心。
2. 如有需要可以移动头部，但主要用眼睛注视。
3. 用鼠标点击圆点的中心。
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>未追踪到您。
请确保您的面部可见且光线充足。

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>镜像视频</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>对于输出镜像画面的摄像头，此选项可将画面还原为原始方向。

这一点很重要，因为 Orvel Eye Zevarez 需要非镜像的视频画面，头部追踪和眼动追踪才能正常工作。

如果您不确定摄像头是否需要还原镜像，请尝试进行一次校准。如果摄像头画面是镜像的，Orvel Eye Zevarez 会自动将此选项设置为正确的值。</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>原因未知。请重试。</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>由于未追踪到您，校准失败。
请确保您的面部可见且光线充足。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>开始校准：注视屏幕上显示的点，让跟踪器了解您正在看向哪里。</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>快速重新校准快捷键</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>用于重新居中跟踪的热键：注视屏幕中央并按下它。</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>重新居中跟踪时屏幕上显示的叠加层的不透明度。</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>视线点的平滑程度：过滤越强，视线点越稳定；过滤越弱，它跟随眼睛越快。</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>头部动作的平滑程度：平滑越强，头部姿态越稳定；平滑越弱，反应越快。</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>隐私滤镜模式</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>隐私滤镜可见区域</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>配置 Orvel Eye Zevarez 检测不到您的面部后自动锁定屏幕所需的时间。</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>注视叠加层控件</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>注视叠加层控件。</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>录制/直播时
隐藏叠加层</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>启用后将在您的屏幕上隐藏叠加层。在 OBS 等直播或录制软件中，可以找到名为“Eye Tracking Overlay”的附加输入源来使用该叠加层。</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>您的设置中已开启“录制/直播时隐藏叠加层”。在 OBS 等软件中，可以找到名为“Eye Tracking Overlay”的输入源来使用该叠加层。</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>使用快捷键可让鼠标跳转到您正在注视的区域。点击可在快捷键面板中分配新的快捷键。

专业提示：将快捷键分配给外接鼠标的额外按键，使用起来更加快捷。</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>触摸时跳转</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>将手指放在触控板上并开始移动，或使用快捷键。鼠标指针将跳转到您正在注视的区域。

注意：此功能仅适用于摄像头设置中配置的摄像头所在屏幕（即校准屏幕）。</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>必须在系统中安装“FreeTrack 2.0”协议，兼容游戏才能检测到它。

仅当您想在整个系统中完全禁用该协议时才卸载。例如，让 ETS2 等游戏完全恢复鼠标控制，或者您想启用依赖同一协议的其他应用程序（如 Opentrack）。

重新启动游戏后，安装更改才会生效。</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>启用 FreeTrack 2.0 输出后，Orvel Eye Zevarez 可在 200 多款兼容游戏中直接控制游戏镜头。</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>您的系统当前未安装此协议，因此兼容游戏将无法与 Orvel Eye Zevarez 配合使用。 </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>重新安装即可重新启用。</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>有外部应用程序正在覆盖此协议的安装。在您重新安装之前，兼容游戏将无法直接与 Orvel Eye Zevarez 配合使用。</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>未安装 FreeTrack 2.0</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>设置指南</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>登录计算机时自动启动应用程序。</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>应用程序启动后立即开启跟踪器。</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>视频选择</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>独占
选择“独占”可让 Orvel Eye Zevarez 控制摄像头设置，按所选帧率和分辨率优化追踪性能。部分应用将无法直接使用摄像头，但仍可将“Orvel Virtual Camera”选为输入设备来获取视频画面。

共享
选择“共享”可让其他应用控制摄像头。大多数情况下 Orvel 仍能接收视频画面。追踪性能会因这些应用设置的分辨率和帧率而异。此设置可将与其他应用程序冲突的风险降至最低。如果摄像头画面不可用，请关闭其他正在使用摄像头的应用，并切换到“独占”。
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>摄像头提供的分辨率和帧率。数值越高跟踪越精确，但需要更多的处理能力。</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>图形设备</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>运行跟踪的图形设备。</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>使用此快捷键可快速重新校准眼动追踪器，同时将沉浸式镜头按您当前的头部姿态重新居中，步骤如下：

1) 按住以显示一个校准点；
2) 将头部调整到舒适的位置，面向前方；
3) 注视该点；
4) 松开。

仅在 Zevarez 处于活动状态时生效。此过程可快速完成。</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>通过快速的键盘操作启用或禁用隐私滤镜，并控制隐私保护方式。</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>启用或禁用眼动追踪叠加层。

请注意，眼动追踪叠加层仅在 Zevarez 处于活动状态时可见。</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>启用或禁用“{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}”。仅适用于当前的沉浸式镜头配置文件。</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>启用或禁用“{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}”。仅适用于当前的沉浸式镜头配置文件。</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>未检测到您在场</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>会话将在 5 秒后锁定</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>会话将在 4 秒后锁定</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>会话将在 3 秒后锁定</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>会话将在 2 秒后锁定</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>会话将在 1 秒后锁定</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>会话即将锁定...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - 需要 Apple iTunes</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>个人热点</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>输入 IP 地址</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>预览网络设备视频</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>（已连接）</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>（已断开）</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>设置 Orvel Eye Zevarez 的首选语言（需要重新启动才能生效）。此功能目前处于测试阶段，我们正在积极改进。如果您发现任何翻译错误或问题，请告诉我们，以便我们加以改进！</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>演示 - 头部动作 - 快速</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>此配置文件演示如何让镜头快速响应您的头部动作，适合快节奏的动作战斗。

实现方法是提高“{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}”并略微降低“{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}”，使镜头对细微的头部动作也能更快响应。“{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}”已调低，让镜头移动幅度更小。

对眼睛动作的响应已禁用。</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>演示 - 头部动作 - 舒缓</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>此配置文件演示镜头平滑响应您的头部动作，适合更轻松的沉浸式体验。

只需降低“{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}”，镜头即可缓慢响应您的头部动作。“{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}”已调低，让镜头移动幅度更小。

对眼睛动作的响应已禁用。</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>演示 - 眼睛动作 - 灵敏</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>此配置文件演示镜头快速响应您的眼睛动作。

试试在游戏时保持头部不动，视线在屏幕中央和边缘之间移动。 

当您的视线从屏幕中央移向边缘时，镜头会从正前方位置迅速切换到目标旋转角度。实现方法是将“{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}”和“{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}”调至最大，同时将“{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}”参数调至最小。“{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}”已调低，以防止镜头偏移过大，使部分用户感到晕眩。

对头部动作的响应已禁用。</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>演示 - 眼睛动作 - 平滑</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>此配置文件演示如何让镜头平滑、连续地响应您的眼睛动作。

试试在游戏时保持头部不动，环视屏幕。这样镜头会以细微的方式响应，不会过多分散注意力。

实现方法是将“{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}”设为 0 以产生连续响应，同时将“{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}”和“{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}”保持在可提供线性响应的均衡值。“{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}”保持默认值，镜头移动较慢。

对头部动作的响应已禁用。</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>打开配置文件</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>快捷键</translation>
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
        <translation>&lt;p&gt;从这里开始&lt;/p&gt;

&lt;p&gt;在游戏中逐一尝试各个演示配置文件（{DEMO_PROFILES_OPEN_PROFILES_LINK}）：&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;这些配置文件展示了头部和眼睛动作如何分别控制镜头，以及不同的响应速度如何影响体验。每次切换后，请使用“{QUICK_RECALIBRATE_ACTION}”{DEMO_PROFILE_RECENTER_HOTKEY_TEXT}。&lt;/p&gt;

&lt;p&gt;准备好后，可以尝试结合头部和眼睛控制的示例“{PROFILE_NAME_DEFAULT}”，或尝试众多{IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}之一。&lt;/p&gt;

&lt;p&gt;使用{IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK}可微调所选配置文件中每种动作的响应。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>基于摄像头的眼动与头部追踪</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>您可以在自己的视图中隐藏叠加层，但仍将其录入录像中，甚至在使用 OBS 或 Streamlabs 等工具直播时显示。将其添加为名为“Eye Tracking Overlay”的“窗口采集”来源，并选择“Windows 10（1903 及更高版本）”采集方式。</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>您的反馈已发送。谢谢！</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>非常可能</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>不太可能</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>使用快捷键让鼠标指针跳转到您注视的位置。</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>触摸触控板，将指针移到您注视的位置。</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>将指针移到您注视的屏幕。</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>模糊或调暗屏幕上您未注视的部分。</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=我在模拟类游戏中使用这款摄像头眼动追踪器。效果很好，比硬件追踪器便宜得多，还有免费试用版。强烈推荐。</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=我在模拟类游戏中使用这款摄像头眼动追踪器。效果很好，比硬件追踪器便宜得多，还有免费试用版。强烈推荐。+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>我在模拟类游戏中使用这款摄像头眼动追踪器。效果很好，比硬件追踪器便宜得多，还有免费试用版。强烈推荐。
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>推荐 &amp;&amp; 赚取</translation>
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
        <translation>隐私</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>效率</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>无法连接登录服务器。请检查访问是否被 VPN、杀毒软件或防火墙阻止。</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>请在浏览器中完成登录。正在等待</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>无法验证您的帐户。请检查网络连接（VPN、防火墙）后重试。</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>无法验证您的帐户。请稍后重试。如果此问题持续出现，请联系 support@orvel.example。</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>发生错误。请稍后重试。</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>电子邮件或密码不正确。</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>保持登录状态</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>登录以使用 Orvel</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>无互联网连接。请检查网络后重试。</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>您已退出登录。</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>头部轻微移动时的稳定性</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>眼睛轻微移动时的稳定性</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>屏幕中央死区</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>响应柔和度</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>向屏幕边缘偏移</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>最大镜头移动</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>最大头部位置</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>定义达到最大镜头移动所需的头部位置</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>游戏内镜头的最大移动幅度。当头部达到最大头部位置时即达到该值。</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>启动 Zevarez</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>停止 Zevarez</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>让 Orvel 始终保持最新，获取最新的改进和修复。更新会在后台下载，并在您关闭 Orvel 时准备好安装。</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>测试版更新</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>在正式发布前抢先体验 Orvel 的新功能和改进。测试版更新可能不如常规更新稳定。</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>安装并重新启动</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>查看新功能</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>打开通知设置</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>用于录制/直播的叠加层</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>在 Discord 上获取支持</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>向我们提供反馈</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>支持与社区</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>与好友分享</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>引导设置</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Zevarez 设置</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>眼动追踪叠加层设置</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>配置眼动追踪叠加层设置。</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>选择一个配置文件，并根据您的偏好调整沉浸式镜头设置。</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>游戏连接</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>配置 Orvel 与游戏和兼容环境的通信方式。</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>效率与隐私设置</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>支持与反馈</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>故障排除、与他人分享或向我们提供反馈。</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>主显示器与摄像头位置</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>点击正确的摄像头图标，指明您的设备在可用显示器中的位置。</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>选择摄像头的倾斜角度：</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>请选择输入设备。</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>支持受限的显示器</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>校准完成</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>您的眼动追踪已更新。点击任意位置继续。</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>校准失败</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>独占</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>由外部控制</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>在设置中重新安装</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>录制/直播时隐藏叠加层</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>第三方软件</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>查看致谢</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>第三方软件致谢</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>录制与直播</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>叠加层颜色（十六进制）和不透明度 (%)</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>设置眼动追踪叠加层的颜色（十六进制）和不透明度 (%)。</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>叠加层半径</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>以屏幕尺寸的百分比设置眼动追踪叠加层的半径。</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>需要设置帮助？</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>输入您的电子邮件</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>输入您的密码</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>观看视频</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>加入我们的 Discord</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>您有任何反馈或建议吗？</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>您的意见</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>立即获取</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>还没有 Orvel？</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>选择您的摄像头</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>选择摄像头</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>放置摄像头</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>调整摄像头倾斜角度</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>调整倾斜</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>选择要用于追踪的摄像头。</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>按照下一屏的说明进行校准。</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>不支持的显示器尺寸</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>查看游戏设置指南</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>向下倾斜</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>不倾斜</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>向上倾斜</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>重新居中追踪</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>按住快捷键</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>重新居中追踪（按住时）</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>摄像头访问</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>分辨率和帧率</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>还原镜像</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>设备连接方式</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>编辑配置文件信息</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>新配置文件将使用直接控制游戏镜头的推荐设置作为初始设置。</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>选择要应用于沉浸式镜头行为的设置配置文件。</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>社区配置文件</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>显示高级控制</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>隐藏高级控制</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>游戏连接方式</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>镜头对头部动作的响应</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>镜头对眼睛动作的响应</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>将镜头位置响应与头部朝向关联</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>水平旋转（偏航）</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>垂直旋转（俯仰）</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>侧向旋转（翻滚）</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>水平位置 (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>垂直位置 (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>前后位置 (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>控制以中心朝向为基准、镜头不发生旋转的头部旋转范围。</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>控制以中心位置为基准、镜头不发生移动的头部位置范围。</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>眼睛在水平方向上可偏离屏幕中央多远，镜头才开始响应。</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>眼睛在垂直方向上可偏离屏幕中央多远，镜头才开始响应。</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>控制当视线从屏幕中央移向屏幕边缘时，镜头角度变化的急缓程度。
• 低：急促、突然的动作
• 高：柔和、渐进的响应</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>控制当头部从中心位置转动到最大旋转时，镜头角度变化的急缓程度。
• 低：急促、突然的动作
• 高：柔和、渐进的响应</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>控制当头部从中心位置移动到最大位置时，镜头角度变化的急缓程度。
• 低：急促、突然的动作
• 高：柔和、渐进的响应</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>控制镜头响应更集中于屏幕中央附近还是屏幕边缘附近。

• 低：越靠近屏幕中央，镜头响应越积极。
• 高：越靠近屏幕边缘，镜头响应越积极。</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>屏幕边缘死区</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>靠近屏幕左右边缘、眼睛动作不再影响镜头的区域。</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>靠近屏幕上下边缘、眼睛动作不再影响镜头的区域。</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>注视屏幕左右边缘时达到的最大水平镜头旋转。</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>注视屏幕上下边缘时达到的最大垂直镜头旋转。</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>反转镜头旋转方向。</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>反转镜头位置方向。</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>使用系统设置（默认）</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>将使用 Windows 中应用的电源模式设置</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>自动平衡性能与能耗</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>节能</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>降低性能以获得最佳能效</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>性能最佳，但可能消耗更多电量</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>打开托盘窗口</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>暂停于当前位置</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>暂停于中心</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>了解详情...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>检测到此摄像头的视频画面为镜像。
已自动将“还原镜像”设置切换为正确的值。请重新尝试校准。</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>启用后，您未注视的区域将被隐藏，以保护您的隐私。</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>选择用于保护隐私、遮盖您未注视区域的视觉效果。</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>模糊强度</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>控制用于遮盖您未注视的屏幕区域的模糊程度。强度越高，他人越难看清模糊的内容。</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>模糊渐变</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>控制从未模糊区域到模糊区域的过渡平滑程度。</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>调暗强度</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>控制用于遮盖您未注视的屏幕区域的调暗程度。强度越高，他人越难看到底层内容。</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>调暗渐变</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>控制从未调暗区域到调暗区域的过渡平滑程度。</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>选择可见区域的形状：以您注视点为中心的圆形或矩形，或您正在注视的整个窗口。</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>矩形宽度</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>设置矩形可见区域的宽度。</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>矩形高度</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>设置矩形可见区域的高度。</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>圆形直径</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>设置圆形可见区域的直径。</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>启用后，当您离开设备时会自动锁定屏幕，保护您的数据。</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>系统锁定超时</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>启用后，当您注视后台应用程序时会将其切换到前台。</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>配置激活您正在注视的窗口所需的时间。</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>启用后，鼠标控制会自动移到您正在注视的屏幕。为获得最佳效果，请确保“摄像头”选项卡中 ``摄像头位置`` 设置所显示的显示器布局与实际摆放位置一致。否则，请在 Windows 设置的 ``重新排列显示器`` 部分进行调整。</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>选择指针在屏幕之间移动时的行为：移到屏幕中央，或跳回之前所在的位置（上次位置）。</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>可视化</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>选择是否以及如何显示多个指针（每个屏幕一个）。</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>设置快捷键</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>触控板</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>将手指放在触控板上并开始移动。光标将出现在您注视的位置。</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>必需的协议注册</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>打开或隐藏托盘窗口以控制主要功能。</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>触发鼠标跳转操作。</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>暂停于当前位置</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>暂停沉浸式镜头，同时将游戏内镜头保持在当前位置。再次按下可恢复。</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>暂停于中心位置</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>暂停沉浸式镜头，同时让游戏内镜头朝向正前方的中心位置。再次按下可恢复。</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>对眼睛动作的响应</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>对头部动作的响应</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>启用或禁用追踪器（开/关）。</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>回顾您的关注点，更快提升段位</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>录制游戏过程时使用眼动追踪叠加层，可以看到您关注了什么、遗漏了什么，并学习如何加快进步。您可以调整颜色和透明度来自定义叠加层。需要时，使用快速重新校准快捷键重新居中。</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>在设置中自定义</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>无干扰地录制或直播</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>将配置文件发布到 Steam Workshop</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>配置文件详情（供审核）</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>发布选项</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Steam Workshop 上的展示将使用您的 Steam 个人资料名称。
在其他所有地方，包括 Orvel Eye Zevarez 应用内和非 Steam 社区，都将使用此信息。</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>默认图片</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>保留当前图片</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>更改说明</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>描述更改内容...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>发布当前配置文件，与 Orvel Eye Zevarez 社区分享。</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>重新分享当前配置文件，让订阅者获取您的最新修改。</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>在 Steam Workshop 上浏览社区分享的配置文件，快速完成您的设置。</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>Steam Workshop 将在您的网页浏览器中打开。 

下载方法：从浏览器地址栏复制 URL 或物品 ID，粘贴到下方字段中，然后点击“下载”按钮。下载完成后，配置文件将添加到上方列表中。</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>将有效的 Steam Workshop URL 或物品 ID 粘贴到字段中，然后点击即可下载社区配置文件。下载完成后，配置文件将添加到上方列表中。</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>提示：直接从浏览器地址栏复制 URL 或物品 ID。</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>选择 Orvel 与游戏的通信方式</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>头部追踪设备模拟</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>（使用 Wine、Proton 等的游戏）</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>将沉浸式镜头控制数据发送到许多游戏可识别的接口</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel 与 NaturalPoint 无任何隶属、认可、赞助或关联关系。Orvel Eye Zevarez 是一款独立产品，使用 OpenTrack 组件或自有实现与游戏进行互操作。TrackIR® 是 NaturalPoint, Inc. 的注册商标。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>通过网络传输 UDP</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>向 X4: Foundations 等游戏发送 OpenTrack UDP 姿态数据</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>通过 OpenTrack 应用程序</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>使用 OpenTrack 应用作为 Orvel 与游戏之间的桥梁</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>兼容环境配置</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>兼容</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>搜索兼容环境（Wine、Proton、Lutris、CrossOver）</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>重新搜索 Steam Proton、Wine、Lutris、CrossOver 及其他受支持的兼容环境。</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>添加 Orvel 未能自动找到的兼容环境。您需要选择前缀位置，并在需要时选择用于更新它的运行器。</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>添加兼容环境</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>位置（前缀）</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>选择运行器</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>未选择运行器</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>OpenTrack 应用程序</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>头部追踪设备模拟驱动程序</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>如果您想配置外部 OpenTrack 应用程序，而不是使用由 Orvel 管理的设备模拟设置，请使用本指南。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>以直接控制游戏镜头的推荐设置为起点，新建一个配置文件。</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>删除所选配置文件。</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>复制所选配置文件。</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>编辑配置文件名称和信息</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>编辑所选配置文件的名称和信息。</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>导入/导出配置文件</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>在文件资源管理器中打开配置文件文件夹。

导入：将配置文件复制到此文件夹。
导出：从此文件夹复制配置文件。</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>分享和发现由 Orvel Eye Zevarez 社区创建的配置文件。</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>发布您的配置文件</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>浏览社区配置文件</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>下载配置文件</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>您的系统</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>更改将影响使用 Windows 系统 TrackIR 连接的游戏。</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>更改仅适用于此游戏的兼容环境。</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>更改将影响使用此共享兼容环境的游戏。</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>Orvel Eye Zevarez iOS 应用可将您的 iPad/iPhone 变成眼动追踪器。如需详细设置说明，请访问 &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>请连接摄像头，或选择 Orvel Eye Zevarez iOS 应用
作为输入设备。</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>要预览 Orvel Eye Zevarez iOS 应用的视频画面，请先点击“保存”以尝试连接 Orvel Eye Zevarez iOS 应用，然后重试。</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>指定如何连接运行 Orvel Eye Zevarez iOS 应用的 iOS 设备。注意：连接前请在 Orvel Eye Zevarez iOS 应用中选择“Streaming”。 

个人热点
使用 iOS 设备的个人热点功能创建本地网络，并将电脑连接到该网络。支持无线或有线（推荐）连接，有线连接时需通过 USB 将设备连接到电脑。如果电脑访问互联网，可能会产生流量费用。

输入 IP 地址
通过输入 iOS 设备的 IP 地址手动连接。设备和电脑必须位于同一局域网中。
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>指定运行 Orvel Eye Zevarez iOS 应用的设备的 IP 地址。IP 显示在 Orvel Eye Zevarez iOS 应用主屏幕的“My IP is:”下方</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>沉浸式镜头配置文件</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>游戏连接方式</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>重新居中叠加层不透明度 (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>重新居中叠加层不透明度</translation>
    </message>
</context>
</TS>
