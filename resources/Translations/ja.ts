<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <translation>プライバシーフィルター</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Open Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez を開く</translation>
    </message>
    <message>
        <source>Open Quick Access</source>
        <translation>クイックアクセスを開く</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>在席検知</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>視線オーバーレイ</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>ウィンドウ選択</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>マルチスクリーンポインター</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>マウスジャンプ</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>減光</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>ベータ</translation>
    </message>
    <message>
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>Web カメラはリアルタイムのアイトラッキングに使用されます。プライバシー保護のため、処理はすべてローカルで行われます。</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>Would you like to save your changes before closing the settings window?</source>
        <translation>設定ウィンドウを閉じる前に変更を保存しますか？</translation>
    </message>
    <message>
        <source>Would you like to apply or revert your changes before leaving this tab?</source>
        <translation>このタブを離れる前に、変更を適用しますか？それとも元に戻しますか？</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>Orvel Eye Zevarez はトレイで実行中です。</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>「{}」を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>無効な名前</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>プロファイル名に次の文字は使用できません: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>プロファイル名は {}～{} 文字にしてください</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>この名前のプロファイルは既に存在します</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>説明が長すぎます。テキストまたは改行を減らしてください。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>新しいプロファイルは、プロファイル「{}」の設定をコピーして作成されます。</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>編集について。</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez のシステム設定を構成します。</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>使用する入力カメラデバイス、Orvel Eye Zevarez の機能を使うメイン画面、または最適なトラッキングのためのカメラの配置を変更します。</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>クイックセットアップ</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez の設定を手順ごとに案内するガイドを開始します。</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>キャリブレーションとフィルタリング</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>視線フィルタリング</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>ヘッドトラッキングのスムージング</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>トラッカーのセットアップ</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>トラッカーセットアップガイド</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>トラッカーのセットアップガイドです。</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>トラッカーの現在のゲーム接続</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>トラッカーの現在のゲーム接続: トラッカー</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>トラッカーの現在のゲーム接続: オン</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>トラッカーの現在のゲーム接続: オフ</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>イマーシブカメラの設定</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>ゲーム接続の設定</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>イマーシブカメラの設定を開きます。ここでゲームカメラを動かすプロファイルを選びます。</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>ゲーム接続の設定を開きます。ここでトラッキングデータをゲームへ送る方法を選びます。</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>トラッカーの現在のゲーム接続です。</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>没入型カメラ</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

クリックしてプロファイルを表示・選択します。</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>新規プロファイル</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>プロファイルを削除</translation>
    </message>
    <message>
        <source>Duplicate Profile</source>
        <translation>プロファイルを複製</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>プロファイルを編集</translation>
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
        <translation>📤公開</translation>
    </message>
    <message>
        <source>📤Republish</source>
        <translation>📤再公開</translation>
    </message>
    <message>
        <source>🔍Browse</source>
        <translation>🔍参照</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam.</source>
        <translation>プロファイルを探す（Steam 版）の説明です。</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>プロファイルを探す（Steam 体験版）の説明です。</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>ワークショップからダウンロード</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>ワークショップのダウンロードボタン（Steam 体験版）の説明です。</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>基本セクション</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>基本セクションです。</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>詳細設定の表示ボタン</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>詳細設定を表示するボタンです。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Opentrack セットアップガイド</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Opentrack アプリケーションを使って、Orvel Eye Zevarez とゲームを仲介します。Orvel Eye Zevarez のネイティブ連携や {freetrack_protocol} プロトコル以外のゲーム接続方式が必要な場合に推奨されます。欠点は、ゲーム中に Opentrack アプリケーションを起動しておく必要があることです。</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>ヘッドトラッキングの安定性</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>小さな頭の動きに対してカメラを静止させるかどうかを制御します。

ヒント: Web カメラのノイズや暗い照明による細かなカメラの揺れを抑えたり、カメラの反応を遅くしたりするには、「ヘッドトラッキングのスムージング」設定を上げてください。 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>アイトラッキングの安定性</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>画面中央付近で文字を読むときなど、目の小さな動きに対してカメラを静止させるかどうかを設定します。</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>ヘッドトラッキング</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>アイトラッキング</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>ヘッドトラッキングの感度</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>同じ頭の動きに対してカメラが回転・移動する量です。値を高くすると、頭の動きがより大きく増幅されます。</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>アイトラッキングの感度</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>同じ目の動きに対してカメラが回転する量です。値を高くすると、画面の端を見たときにより大きく回転します。</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>アイトラッキングの応答性</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>カメラが目の動きに追従する速さです。値を高くすると反応が速くなり、低くすると動きが穏やかになります。</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>ヘッドトラッキングの応答性</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>カメラが頭の動きに追従する速さです。値を高くすると反応が速くなり、低くすると動きが穏やかになります。</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>セクションについて。</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>カメラが頭の動きに追従する方法を細かく調整します。軸ごとのデッドゾーン、最大回転と移動、反応のなめらかさ、方向を設定できます。</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>画面を見回したときのカメラの回転を細かく調整します。軸ごとのデッドゾーン、最大回転、反応のなめらかさ、方向を設定できます。</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>オンにすると、カメラは頭が向いている方向に移動するため、前に乗り出すと見ている方向へ進みます。オフにすると、固定された軸に沿って移動します。</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>頭のヨー</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>頭のヨー（左右の回転）です。</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>頭のピッチ</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>頭のピッチ（上下の傾き）です。</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>頭のロール</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>頭のロール（左右の傾き）です。</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>頭の X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>頭の X 位置です。</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>頭の Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>頭の Y 位置です。</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>頭の Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>頭の Z 位置です。</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>目のヨー</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>目のヨー（左右）です。</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>目のピッチ</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>目のピッチ（上下）です。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>最大出力</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>頭の回転のデッドゾーン</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>頭の位置のデッドゾーン</translation>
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
        <translation>自由度を有効化</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>自由度を反転</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>生産性とプライバシー</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Orvel Eye Zevarez の機能を生産性向上にどう使うか（複数ディスプレイ間のマウスジャンプ、タッチパッドによるワープなど）、またプライバシー保護にどう使うか（画面のぼかし、デバイスから離れたときの画面ロックなど）を設定します。</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>カメラの最大回転</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>頭の最大回転</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>カメラの最大回転に達するのに必要な頭の回転量を指定します</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>ゲーム内カメラが回転する最大量です。頭の最大回転に達したときにこの値になります。</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>グループを既定値にリセット</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>グループを既定値にリセットします。</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- ゲーム:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- ジャンル:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>読み取り専用のプロファイルです。 </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Steam Workshop からダウンロード済み（サブスクライブ中）。</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>このプロファイルは Orvel Eye Zevarez コミュニティに公開済みです。</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Steam Workshop のプロファイル #{} を更新</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>再公開ボタン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Steam Workshop アップロード用プロファイルタグ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;公開について:&lt;/b&gt; 公開すると、このプロファイルを Steam 上で公開し、&lt;b&gt;Steam 以外&lt;/b&gt;の Orvel Eye Zevarez ユーザーにも提供することに同意したものとみなされます。&lt;br&gt;&lt;br&gt;
&lt;b&gt;同期について:&lt;/b&gt; タイトル、説明、タグの不一致を避けるため、プロファイルの編集はこのアプリのみで行い、再公開は Steam Workshop の Web サイトではなく&lt;b&gt;ここ&lt;/b&gt;から行ってください。&lt;br&gt;&lt;br&gt;
&lt;b&gt;プライバシー:&lt;/b&gt; &lt;b&gt;一般に公開&lt;/b&gt;されても問題のない情報だけを含めるようにしてください。</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>プロファイルを公開するには、ゲームタグが 1 つ以上必要です。</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>プロファイルを公開するには、ジャンルタグが 1 つ以上必要です。</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>1 MB 未満の JPG、PNG、GIF 画像のみ対応しています。</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>画像 (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>アップロードを準備しています...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>ワークショップアイテムを作成しています...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Steam Workshop にアップロードしています...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>プロファイルを Steam Workshop にアップロードしました。</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>プロファイルを Steam Workshop にアップロードしました (ID: {})。</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>ワークショップアイテムを作成できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>ワークショップアイテムをアップロードまたは更新できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>アップロードフォルダーを準備できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Opentrack 用の設定</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>オープンベータの設定</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>このプロファイルは、バージョン 2.4.5 以前の Orvel Eye Zevarez の設定から自動的に変換されました</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>このプロファイルは、Orvel Eye Zevarez オープンベータリリース 2.5.2 の設定から自動的に変換されました</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Opentrack 用デフォルトプロファイル</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>このプロファイルには、Opentrack アプリケーション経由でゲームに接続する場合の推奨設定が含まれています。

ヘッドトラッキングとアイトラッキングのデータをほぼそのまま、弱いフィルタリングで Opentrack に送信するため、フィルタリングやマッピングは Opentrack 側で設定できます。

Freetrack 2.0 プロトコルは Opentrack が使用するため無効になっています。</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>デフォルトプロファイル</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>マイプロファイル</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Opentrack 用マイプロファイル</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>このプロファイルは、編集できない「{}」から自動的に複製されました。このコピーは自由に編集できます。</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> コピー</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>デフォルトプロファイルには、すぐに始められるよう、コックピットに適したゲームカメラ直接操作の基本設定が含まれています。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>パフォーマンス設定</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>パフォーマンスの設定です。</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>ホットキー設定</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez のさまざまな操作に使うホットキーを設定します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Legal information for Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez の法的情報です。</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (ビルド {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>サードパーティのクレジットを表示できません。</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>スイス製ソフトウェア</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>設定クイックスタートボタン</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>トラッキングできません
顔がカメラに映っているか確認してください</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>ホットキーを割り当て</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>ぼかしの強さ (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>ぼかしのフェード (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>減光の強さ (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>減光のフェード (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>幅 (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>高さ (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>直径 (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>システムロックまでの時間 (秒)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>色 (16進) と不透明度 (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>半径 (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>遅延 (ミリ秒)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前回の位置</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>スタートアップ時に実行</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>この AppImage は {} のアップデートを受け取ります。</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>この AppImage のアップデートチャンネルは利用できません。</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>バージョン {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>アップデート情報が読み込まれていません。</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez のアップデートを確認します。</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>アップデート情報を更新しています...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>アップデートを開始しています...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>アップデート情報を読み込みました。</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>アップデートの確認に失敗しました: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>アップデートがあります: {} (ビルド {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>最新です: {} (ビルド {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>Orvel Eye Zevarez は最新です。</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>新しいバージョン {} が利用可能です。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>ダウンロード中... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>Orvel Eye Zevarez {} をインストールする準備ができました。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>Orvel Eye Zevarez {} を再起動する準備ができました。</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>アップデートは次回起動時に適用されます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>現在確認できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>アップデートを準備できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>アップデートをダウンロードできませんでした。後でお試しください。</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>ソフトウェアアップデーターは利用できません。</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>アップデーターが対応していないプラットフォームです: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Windows のアップデート情報に appcast URL がありません。</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>macOS のアップデート情報に appcast URL がありません。</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>アップデートするには、インストール済みの macOS アプリケーションバンドルから Orvel を実行する必要があります。</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>このビルドには WinUpdrift ヘルパーが含まれていません。</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>このビルドには Updrift ヘルパーが含まれていません。</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>このビルドには WinUpdrift の公開鍵が含まれていません。</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Windows のアップデート情報が不完全です。</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>アップデート用の永続ストレージを利用できません。</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>準備したアップデートは利用できなくなりました。</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>WinUpdrift によるアップデート確認を開始しました。</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Updrift によるアップデート確認を開始しました。</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>Linux の AppImage をアップデートするには、AppImage から実行する必要があります。</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>PATH 上に AppImageUpdate ツールが見つかりません。</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>AppImageUpdate を開始しました。</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>アップデートのインストーラーを開始しました。Orvel を終了しています...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>アップデートはインストールされませんでした。</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>アップデート処理が完了しました。</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>アップデートをインストールしました。Orvel を再起動しています...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>チャンネルについて。</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>情報を更新</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>アップデートを準備</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>バージョン {} をインストールしました。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - アップデートがあります</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - アップデートの準備完了</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>バージョン {} は Orvel を閉じるとインストールされます。</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>バージョン {} は Orvel を終了するとインストールされます。</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>Orvel はバージョン {} にアップデートされました。使用するには再起動してください。</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>アップデートの通知を受け取るには、通知を有効にしてください。</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>方式について。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel は頭と目の動きをカメラ操作に変換します。ゲーム接続方式とは、その操作がゲームに届くまでの経路です。&lt;/p&gt;&lt;p&gt;カメラ操作の受け取り方はゲームによって異なります。ゲームが想定している方式、または Orvel とゲームの間に挟みたいツールに合った方式を選んでください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;多くの TrackIR* / Opentrack 対応ゲームではこの方式を使用します。&lt;/p&gt;&lt;p&gt;Orvel はヘッドトラッキングとアイトラッキングを 1 つのゲームカメラ信号にまとめ、設定したデバイスエミュレーションインターフェイス経由で提供します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel は OS 上でネイティブに実行することを推奨しますが、このインターフェイスを使うには、ゲームを Wine、Steam Proton、Lutris、CrossOver などの互換環境で実行し、ドライバーをインストールしておく必要があります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;OpenTrack UDP ポーズプロトコルを直接読み取るゲームにはこの経路を使用します。&lt;/p&gt;&lt;p&gt;Orvel はフィルタリング済みの没入型カメラのポーズを、設定した UDP ポートに送信します。対応ゲームには X4: Foundations などがあります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;外部の OpenTrack アプリケーションがゲーム接続を担う場合はこの経路を使用します。&lt;/p&gt;&lt;p&gt;Orvel はトラッキングデータを OpenTrack に送信し、OpenTrack が独自の設定を適用して結果をゲームに転送します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>UDP ポート</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>ゲームの OpenTrack UDP 入力設定でも同じポートを使用してください。OpenTrack UDP の既定ポートは 4242 です。</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>各互換環境にはドライバーのインストールが必要です。Orvel は環境を自動的に検出して設定しようとしますが、セットアップにはインストールごとに 30～60 秒かかることがあります。カスタム環境を追加したり、ドライバーのオプションを選択したりすることもできます:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>必要なインターフェイスの登録</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>互換環境</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>互換環境が見つかりません</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>互換環境を検出しています...

新しく検出された環境ごとに最大 30～60 秒かかることがあります。</translation>
    </message>
    <message>
        <source>Steam Proton: {}</source>
        <translation>Steam Proton: {}</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Remove this custom compatibility environment?</source>
        <translation>このカスタム互換環境を削除しますか？</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>環境にランナーを追加</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>このプロファイルを編集して、有効な Wine ランナーを設定してください。</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>この互換環境は既に一覧にあります。</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Wine プレフィックスのフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>選択した場所はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>選択した場所は Wine プレフィックスではないようです: drive_c がありません。</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>選択した場所は Wine プレフィックスではないようです: user.reg がありません。</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Wine ランナーの実行ファイルを選択してください。</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>選択したランナーはファイルではありません。</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>選択したランナーは実行可能ではありません。</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>Orvel はこのランナーを使用できません。パスが UTF-8 ではありません。フォルダー名を変更するか、別のランナーを選択してください: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>このインターフェイスは現在システムにインストールされていないため、対応ゲームは没入型カメラの操作を受け取れません。</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>ゲームとこの互換環境を使用しているアプリをすべて閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>この環境を編集して有効なランナーを選択し、もう一度「インストール」をクリックしてください。</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>Orvel はこの環境を設定できませんでした。ゲームが実行中の場合は閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>Orvel はこの環境を設定できません。フォルダー名が UTF-8 ではありません。フォルダー名を変更してから「更新」をクリックしてください: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>Orvel はまだ OpenTrack の互換ファイルをダウンロードしていません。インターネット接続を確認し、1 分後に「更新」をクリックするか、「最適化」ドライバーを選択してください。</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>ドライバーを設定できませんでした</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>Orvel はこの互換環境を設定できませんでした。ゲームと、この互換環境、Wine プレフィックス、CrossOver のボトル、または wineserver をまだ使用している可能性のあるアプリをすべて閉じてください。その後、もう一度「インストール」をクリックしてください。それでも失敗する場合は、環境を編集してランナーが有効か確認してください。</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Opentrack アプリケーション</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このシステムにインストールするインターフェイスを選択します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;互換&lt;/b&gt;&lt;br&gt;従来の OpenTrack/FreeTrack 2.0 インターフェイスを使用します。Elite Dangerous など一部のゲームはこの方式にしか対応していませんが、Euro Truck Simulator 2 などのゲームでは、トラッキングが無効のときにマウス操作がロックされるなどの問題が起きることがあります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;最適化&lt;/b&gt;&lt;br&gt;Orvel Eye Zevarez 向けに最適化されたインターフェイスを使用し、Wine、Proton、Lutris、CrossOver などの互換環境でより滑らかな描画と低遅延を実現します。ただし、Elite Dangerous など一部のゲームは対応していません。&lt;/p&gt;&lt;p&gt;&lt;b&gt;インストールしない&lt;/b&gt;&lt;br&gt;ドライバーのインストールを削除します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>警告: ドライバーのインストールには環境ごとに 30～60 秒かかり、使用中の環境では失敗することがあります。ゲームやゲームランチャーは実行しないでください。</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>アプリ起動時にトラッカーを開始</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両目</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>左目のみ</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>右目のみ</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>トラッキングする目</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>画面上のどこを見ているかを判断するために、左目、右目、または両目のどれをトラッキングするかを選択します。可能な場合は、最も安定したトラッキングのために「両目」を選択してください。利き目がはっきりしている場合は「左目のみ」または「右目のみ」を選択します。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>映像をプレビュー</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>保存 &amp;&amp; 接続</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>選択した方法で iOS デバイスを PC に接続してください。
アプリを開き、「Streaming」を有効にしてください。</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Orvel Eye Zevarez を最適に動作させるには、カメラをモニターの中央（上部または下部）に設置する必要があります。</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>カメラの傾き (度)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(使用不可) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>非対応の画面</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>現在のカメラ配置では、このディスプレイは Orvel Eye Zevarez の機能に対応していません。</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>この画面は Web カメラから離れているか、サイズが 30 インチを超えるため、サポートが限定的です。トラッキングが不安定になる場合があります。</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>電源プラン</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>グラフィックスデバイス設定</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>グラフィックスデバイスの選択</translation>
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
        <translation>一般のホットキー</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>キーまたはショートカットを押してください</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>このホットキーは以前「{}」に割り当てられていました </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>このホットキーは他のアプリケーションのショートカットと競合しています。</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>クリックしてホットキーを割り当て</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(ホットキー未割り当て)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>ホットキーを追加</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>この操作にホットキーを追加で割り当てます。</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>既定値に設定</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>この操作に既定のホットキーを割り当てます。</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>割り当て解除</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>この操作からホットキーの割り当てを解除します。</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>アーケードスティック</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>フライトスティック</translation>
    </message>
    <message>
        <source>RACING WHEEL</source>
        <translation>レーシングホイール</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>CONTROLLER</source>
        <translation>コントローラー</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>この割り当ては、ベンダー ID: VID_{:04X}、製品 ID: PID_{:04X} のデバイス専用です</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>ホットキー情報ボックス: システム設定を開く</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>警告: 現在のシステム構成では、Orvel Eye Zevarez アプリがフォアグラウンドで実行されていないとキーボードのホットキーを検出できません。解決方法については &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt; をご覧ください。</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>入力を排他的に取得するゲームでキーボードのホットキーを最大限検出するには、最大互換モードを有効にすることを検討してください。詳しくは &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt; をご覧ください。</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>キーボード入力にアクセスできません。有効にするには、「設定 &gt; プライバシーとセキュリティ &gt; 入力監視」で Orvel Eye Zevarez の許可をオンにしてください。</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>ゲームパッド入力にアクセスできません。解決方法については &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt; をご覧ください。</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>ホットキーがシステム全体で使えるようになりました。</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>ホットキーは Orvel がフォーカスされているときのみ機能します。キーボードアクセスをインストールすると、ゲームや他のアプリを含むどこでも機能するようになります。</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>ホットキーはアプリとほとんどのゲームで機能します。一部の全画面 Wayland ゲームではブロックされることがあります。キーボードアクセスをインストールすると、ゲーム内で最も確実に機能します。</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>このシステムでは、全画面ゲームを含むどこでもホットキーが既に機能しています。キーボードアクセスのインストールは任意です。インストールすると、Orvel のキーボード検出が専用のバックグラウンドサービスに移ります（Wayland や SteamOS のゲームモードと同じ構成です）。</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>SteamOS のゲームモードでは、デスクトップアプリのホットキーのサポートが限られています。キーボードアクセスをインストールすると、ゲームモードでも Orvel がホットキーを確実に検出できます。</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>ゲームや他のアプリではホットキーが機能しません。システム設定でアクセシビリティへのアクセスを許可すると、システム全体でホットキーが使えるようになります。</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>Orvel はコントローラーのボタンを読み取れません。ゲームパッドアクセスをインストールすると、ホットキーとして割り当てたボタンが使えるようになります。</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>コントローラーのボタンをホットキーとして割り当てる場合は、ゲームパッドアクセスが必要です。今すぐのインストールは任意です。</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>ログアウトして再度ログインしても Orvel Eye Zevarez がキーボードアクセスのインストールを勧める場合は、コンピューターを再起動してから Orvel をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>ホットキーは Orvel がフォーカスされているときのみ機能し、Orvel はコントローラーのボタンを読み取れません。キーボードアクセスとゲームパッドアクセスをインストールすると、どちらもどこでも機能するようになります。</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>ホットキーはアプリとほとんどのゲームで機能しますが、Orvel はコントローラーのボタンを読み取れません。また、一部の全画面 Wayland ゲームではキーボードのホットキーがブロックされることがあります。キーボードアクセスとゲームパッドアクセスをインストールすると、最も確実に機能します。</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>バナーをクリックすると、Corvane と、ゲームや配信向けの Orvel アプリについて詳しく知ることができます。</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Corvane のその他の製品</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez について</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>使用許諾契約書</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>YouTube に接続できません</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>YouTube 動画を読み込んでいます</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez の改善にご協力ください</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>Orvel Eye Zevarez を他のゲーマーや配信者に勧める可能性はどのくらいですか？0～10 の尺度でお答えください。</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>プライバシーに関する通知</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>Orvel Eye Zevarez は、プライバシー保護のためにカメラ映像をローカルで処理します。詳しくはプライバシーポリシーをご覧ください。</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>設定が必要です</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez を使い始めるには、カメラデバイスのセットアップとキャリブレーションを完了してください。</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>キャリブレーションが必要です</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Orvel Eye Zevarez を使い始めるには、キャリブレーションを完了してください。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>Orvel Eye Zevarez は無効です</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>システム構成が変更されました。トラッカー設定を開いて再設定してください</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>Web カメラは現在、他のアプリケーションで使用されています。他のアプリケーションで入力デバイスとして「Orvel Virtual Camera」を選択するか、カメラ設定を開いて Orvel Eye Zevarez を再設定してください。</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>選択した Web カメラは互換性がありません。他のアプリケーションで使用中の場合は、そちらで互換性のある Web カメラ形式を設定するか、入力デバイスとして「Orvel Virtual Camera」を選択してください。</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>選択した Web カメラは現在互換性がありません。他のアプリケーションで使用中の場合は、そちらで互換性のある Web カメラ形式を設定するか、入力デバイスとして「Orvel Virtual Camera」を選択してください。</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>Web カメラは現在、他のアプリケーションで使用されています。両方のアプリケーションでこのカメラを使用したい場合は、他のアプリケーションで入力デバイスとして「Orvel Virtual Camera」を選択してください。</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>選択した Web カメラは互換性がありません。他のアプリケーションで使用中の場合は、そちらで互換性のある Web カメラ形式を設定してください。両方のアプリケーションでこのカメラを使用したい場合は、他のアプリケーションで入力デバイスとして「Orvel Virtual Camera」を選択してください。</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>デバイスは現在使用できません。</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>API サーバーを起動できませんでした。他のアプリケーションがまったく同じ通信チャネルを使用している可能性があります。先にそのアプリケーションを閉じてください。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>カメラの傾き</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>ゲームを起動</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>キャリブレーションする画面（メインのゲーム用ディスプレイなど）の上部中央または下部中央にカメラを設置してください。&lt;br&gt;
下の対応するカメラアイコンをクリックして確定します。カメラが完全に中央になくても補正されます。</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>カメラの傾きを選択してください。内蔵 Web カメラの場合は&lt;b&gt;傾きなし&lt;/b&gt;を選択します。</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>トラッカーをオンにすると没入型カメラが有効になります。これでゲームを開始できます。&lt;br&gt;
{} のインストール前にゲームを起動していた場合は、ゲームを再起動してください。&lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;対応ゲーム&lt;/a&gt;の一覧はこちらをクリックしてください。</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>対応ゲームとゲームごとの手順はこの Web サイトで確認できます。
必要に応じてトラッキングをオン/オフしてください。</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ Zevarez の準備ができました！</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>没入型カメラ機能を使うには、ゲームを起動または再起動してください。目と頭の動きでゲーム内カメラを操作できます。&lt;br&gt;
一部の例外（Star Citizen、F1、Farming Simulator など）では、ゲーム内の設定を少し変更する必要があります。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>完了: 設定を確認</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>キャリブレーションできません。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>Orvel Eye Zevarez のセットアップが完了しました</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>完了ダイアログです。</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>完了ダイアログ</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>ショートカットで、必要なときにいつでもプライバシーフィルターを切り替えられます。</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>クイック再キャリブレーションです。</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>トレイメニューから Orvel Eye Zevarez の機能にすばやくアクセスできます。</translation>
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
        <translation>没入セットアップ: ステップ 0</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>没入型カメラのセットアップ</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>頭と目の動きに合わせて、ゲーム内カメラを自然に操作できます。&lt;br&gt; 必要な「{}」をインストールして、
200 以上の対応ゲームで直接操作を有効にします（Opentrack アプリケーションは不要です）。</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>インストール &amp;&amp; 設定</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>このステップをスキップ</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>失敗 - 接続を確認してください</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>インストールに成功しました</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>アイトラッキングオーバーレイには、見ている位置が表示されます。録画やリアルタイムのフィードバックに使用できます。
完璧でなくても大丈夫です。ゲームは十分快適に楽しめます。</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>再センタリングするには、トラッキング中にホットキーを長押しします。中心点が表示されたら、その点を見てからキーを離してください。&lt;br&gt;
ゲーム中はこの方法で没入型カメラを再センタリングします！</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Orvel Eye Zevarez のキャリブレーション</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. 点の中心を見つめてください。
2. 必要に応じて頭を動かしてもかまいませんが、主に目を使ってください。
3. マウスで点の中心をクリックしてください。
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>トラッキングできません。
顔がカメラに映り、十分に明るいことを確認してください。

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>映像を反転</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>鏡像の映像を出力する Web カメラの場合、このオプションで反転を元の向きに戻せます。

Orvel Eye Zevarez でヘッドトラッキングとアイトラッキングを正しく機能させるには、反転されていない映像が必要なため、この設定は重要です。

Web カメラの反転を戻す必要があるかわからない場合は、キャリブレーションを行ってみてください。Web カメラが反転していた場合、Orvel Eye Zevarez が自動的にこのオプションを正しい値に設定します。</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>原因不明です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>トラッキングされていなかったため、キャリブレーションに失敗しました。
顔がカメラに映り、十分に明るいことを確認してください。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>キャリブレーションを開始します。画面に表示される点を見ると、トラッカーが視線の位置を学習します。</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>クイック再キャリブレーションのホットキー</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>トラッキングを再センタリングするホットキーです。画面の中央を見て押してください。</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>トラッキングの再センタリング中に画面に表示されるオーバーレイの不透明度です。</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>視線ポイントを平滑化する強さです。強くするとポイントが安定し、弱くすると目の動きに素早く追従します。</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>頭の動きを平滑化する強さです。強くすると頭の姿勢が安定し、弱くすると素早く反応します。</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>プライバシーフィルターのモード</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>プライバシーフィルターの表示領域</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Orvel Eye Zevarez が顔を検出しなくなってから画面を自動的にロックするまでの時間を設定します。</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>視線オーバーレイのウィジェット</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>視線オーバーレイのウィジェットです。</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>録画/配信時に
オーバーレイを非表示</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>有効にすると、画面上のオーバーレイを非表示にします。オーバーレイは、OBS などの配信・録画ソフトウェアで「Eye Tracking Overlay」という追加の入力として利用できます。</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>設定で「録画/配信時にオーバーレイを非表示」がオンになっています。オーバーレイは OBS などのソフトウェアで入力「Eye Tracking Overlay」として利用できます。</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>ホットキーを使うと、見ている場所にマウスがジャンプします。クリックすると、ホットキーパネルで新しいホットキーを割り当てられます。

ヒント: 外付けマウスの追加ボタンにホットキーを割り当てると、さらにすばやく使えます。</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>タッチでワープ</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>タッチパッドに指を置いて動かすか、ホットキーを使用します。マウスポインターが見ている場所にジャンプします。

注: この機能は、カメラ設定で構成したカメラの画面（キャリブレーションした画面）でのみ使用できます。</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>対応ゲームが検出できるようにするには、「FreeTrack 2.0」プロトコルをシステムにインストールする必要があります。

アンインストールは、システム全体で完全に無効にしたい場合にのみ行ってください。たとえば、ETS2 などのゲームを完全にマウス操作に戻したい場合や、Opentrack など同じプロトコルを使う別のアプリケーションを有効にしたい場合です。

インストールの変更を反映するには、ゲームを再起動してください。</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>FreeTrack 2.0 出力を有効にすると、Orvel Eye Zevarez が 200 以上の対応ゲームでゲームカメラを直接操作できるようになります。</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>このプロトコルは現在システムにインストールされていないため、対応ゲームは Orvel Eye Zevarez と連携できません。 </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>再度有効にするには再インストールしてください。</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>外部アプリケーションがこのプロトコルのインストールを上書きしています。再インストールするまで、対応ゲームは Orvel Eye Zevarez と直接連携できません。</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>FreeTrack 2.0 がインストールされていません</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>セットアップガイド</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>コンピューターにサインインしたときにアプリケーションを自動的に起動します。</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>アプリケーションの起動と同時にトラッカーをオンにします。</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>映像の選択</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>排他
「排他」を選択すると、Orvel Eye Zevarez がカメラの設定を制御し、選択したフレームレートと解像度でトラッキング性能を最適化します。一部のアプリはカメラを直接使用できなくなりますが、入力デバイスとして「Orvel Virtual Camera」を選択すれば映像にアクセスできます。

共有
「共有」を選択すると、他のアプリがカメラを制御できます。ほとんどの場合、Orvel も引き続き映像を受け取れます。トラッキング性能は、それらのアプリが設定する解像度とフレームレートによって変わります。この設定は他のアプリケーションとの競合のリスクを最小限に抑えます。カメラ映像を利用できない場合は、カメラを使用している他のアプリを閉じて「排他」に切り替えてください。
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>カメラが送る解像度とフレームレートです。値を高くすると精度が上がりますが、処理能力を多く使います。</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>グラフィックデバイス</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>トラッキングを実行するグラフィックデバイスです。</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>このホットキーを使うと、アイトラッカーをすばやく再キャリブレーションし、同時に没入型カメラを現在の頭の向きに再センタリングできます。手順は次のとおりです:

1) 長押ししてキャリブレーションポイントを 1 つ表示します。
2) 楽な姿勢で頭を正面に向けます。
3) ポイントを見ます。
4) キーを離します。

Zevarez が有効なときのみ機能します。この操作はすばやく行えます。</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>プライバシーフィルターの有効/無効を切り替え、キーボード操作ですばやくプライバシー保護を制御します。</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>アイトラッキングオーバーレイの有効/無効を切り替えます。

アイトラッキングオーバーレイは Zevarez が有効なときのみ表示されます。</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}の有効/無効を切り替えます。現在の没入型カメラのプロファイルにのみ適用されます。</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}の有効/無効を切り替えます。現在の没入型カメラのプロファイルにのみ適用されます。</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>在席が検知されていません</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>5 秒後にセッションがロックされます</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>4 秒後にセッションがロックされます</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>3 秒後にセッションがロックされます</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>2 秒後にセッションがロックされます</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>1 秒後にセッションがロックされます</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>セッションをロックします...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - Apple iTunes が必要</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>インターネット共有</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>IP アドレスを入力</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>ネットワークデバイスの映像をプレビュー</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(接続済み)</translation>
    </message>
    <message>
        <source>(disconnected)</source>
        <translation>(未接続)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Orvel Eye Zevarez で使用する言語を設定します（反映には再起動が必要です）。この機能は現在ベータ段階で、改善に積極的に取り組んでいます。翻訳の誤りや問題を見つけた場合は、改善のためにぜひお知らせください！</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>デモ - 頭の動き - 高速</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>このプロファイルは、頭の動きに対してカメラをすばやく反応させる方法を示します。動きの速い戦闘に適しています。

「{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}」を上げ、「{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}」を少し下げることで、わずかな頭の動きにもカメラがすばやく反応するようにしています。「{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}」は下げてあり、カメラの動きが小さくなります。

目の動きへの反応は無効です。</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>デモ - 頭の動き - ゆったり</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>このプロファイルは、頭の動きに対してカメラが滑らかに反応する例を示します。ゆったりとした没入体験に適しています。

「{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}」を下げるだけで、カメラが頭の動きにゆっくり反応するようになります。「{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}」は下げてあり、カメラの動きが小さくなります。

目の動きへの反応は無効です。</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>デモ - 目の動き - キビキビ</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>このプロファイルは、目の動きに対してカメラがすばやく反応する例を示します。

ゲーム中に頭を動かさず、画面の中央と端の間で視線を動かして試してください。 

画面の中央から端へ視線を移すと、カメラは正面の位置から目的の回転へ一気に切り替わります。これは「{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}」と「{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}」を最大にし、「{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}」を最小にすることで実現しています。「{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}」は、人によっては方向感覚を失うほどの大きなカメラの移動を防ぐため下げてあります。

頭の動きへの反応は無効です。</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>デモ - 目の動き - 滑らか</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>このプロファイルは、目の動きに対してカメラが滑らかかつ連続的に反応させる方法を示します。

ゲーム中に頭を動かさず、画面のあちこちを見て試してください。カメラが控えめに反応するので、気が散りにくくなります。

「{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}」を 0 に設定し、「{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}」と「{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}」を直線的な反応になるバランスの取れた値に保つことで、連続的な反応を実現しています。「{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}」は既定値のままで、カメラはゆっくり動きます。

頭の動きへの反応は無効です。</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>プロファイルを開く</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>ホットキー</translation>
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
        <translation>&lt;p&gt;まずはここから&lt;/p&gt;

&lt;p&gt;ゲーム中に各デモプロファイルを試してください（{DEMO_PROFILES_OPEN_PROFILES_LINK}）:&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;これらのプロファイルでは、頭と目の動きでカメラを個別に操作できることや、反応速度の違いによって体験がどう変わるかを確認できます。切り替えるたびに「{QUICK_RECALIBRATE_ACTION}」{DEMO_PROFILE_RECENTER_HOTKEY_TEXT}を使用してください。&lt;/p&gt;

&lt;p&gt;準備ができたら、頭と目の操作を組み合わせた例として「{PROFILE_NAME_DEFAULT}」を試すか、多数の{IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}のいずれかを試してください。&lt;/p&gt;

&lt;p&gt;選択したプロファイルで動きの種類ごとに微調整するには、{IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK}を使用してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Web カメラによるアイトラッキングとヘッドトラッキング</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>オーバーレイを自分の画面では非表示にしたまま、録画や、OBS や Streamlabs などのツールを使った配信に映すことができます。「Eye Tracking Overlay」という名前の「ウィンドウキャプチャ」ソースとして追加し、キャプチャ方法で「Windows 10 (1903 以降)」を選択してください。</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>フィードバックを送信しました。ありがとうございました！</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>とても勧めたい</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>勧めたくない</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>ホットキーで、見ている場所にマウスポインターをジャンプさせます。</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>タッチパッドに触れると、見ている場所にポインターを移動します。</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>見ている画面にポインターを移動します。</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>見ていない画面の部分をぼかしたり暗くしたりします。</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=シミュレーションゲームでこのWebカメラ用アイトラッカーを使っています。とても快適で、ハードウェアのトラッカーよりずっと安く、無料デモもあります。おすすめです。</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=シミュレーションゲームでこのWebカメラ用アイトラッカーを使っています。とても快適で、ハードウェアのトラッカーよりずっと安く、無料デモもあります。おすすめです。+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>シミュレーションゲームでこの Web カメラ用アイトラッカーを使っています。とても快適で、ハードウェアのトラッカーよりずっと安く、無料デモもあります。おすすめです。
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>紹介 &amp;&amp; 特典</translation>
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
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>生産性</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>サインインサーバーに接続できませんでした。VPN、ウイルス対策ソフト、またはファイアウォールによってアクセスがブロックされていないか確認してください。</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>ブラウザーでサインインを完了してください。待機中</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>アカウントを確認できませんでした。接続（VPN、ファイアウォール）を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>アカウントを確認できませんでした。後でもう一度お試しください。この問題が続く場合は、support@orvel.example までお問い合わせください。</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google でサインイン</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>エラーが発生しました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>サインインしたままにする</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Orvel を使用するにはサインインしてください</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>インターネットに接続されていません。ネットワークを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>サインアウトされました。</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>小さな頭の動きに対する安定性</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>小さな目の動きに対する安定性</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>増幅</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>画面中央のデッドゾーン</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>反応の柔らかさ</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>画面端への移動量</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>カメラの最大移動</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>頭の最大位置</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>カメラの最大移動に達するのに必要な頭の位置を指定します</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>ゲーム内カメラが移動する最大量です。頭の最大位置に達したときにこの値になります。</translation>
    </message>
    <message>
        <source>Start Zevarez</source>
        <translation>Zevarezを開始</translation>
    </message>
    <message>
        <source>Stop Zevarez</source>
        <translation>Zevarezを停止</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自動アップデート</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>最新の改善や修正で Orvel を常に最新の状態に保ちます。アップデートはバックグラウンドでダウンロードされ、Orvel を閉じるとインストールできる状態になります。</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>ベータ版アップデート</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>一般リリース前に Orvel の新機能や改善をお試しいただけます。ベータ版アップデートは通常のアップデートより不安定な場合があります。</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>インストールして再起動</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>新機能を見る</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>通知設定を開く</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>技術提供</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>録画/配信用オーバーレイ</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Discord でサポートを受ける</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>フィードバックを送る</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>サポートとコミュニティ</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>友だちに共有</translation>
    </message>
    <message>
        <source>Guided Setup</source>
        <translation>ガイド付きセットアップ</translation>
    </message>
    <message>
        <source>Zevarez</source>
        <translation>Zevarez</translation>
    </message>
    <message>
        <source>Zevarez Settings</source>
        <translation>Zevarez 設定</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>アイトラッキングオーバーレイ設定</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>アイトラッキングオーバーレイの設定を行います。</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>プロファイルを選択し、没入型カメラの設定をお好みに合わせて調整します。</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>ゲーム接続</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Orvel とゲームや互換環境との通信方法を設定します。</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>生産性とプライバシーの設定</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>サポートとフィードバック</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>トラブルシューティング、他の人との共有、フィードバックの送信を行います。</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>メインディスプレイとカメラの配置</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>使用可能なディスプレイのどこにデバイスがあるかを示すには、正しいカメラアイコンをクリックしてください。</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>カメラの傾きを選択してください:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>入力デバイスを選択してください。</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>サポートが限定的なディスプレイ</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>キャリブレーション完了</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>アイトラッキングが更新されました。どこかをクリックして続行してください。</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>キャリブレーション失敗</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>排他</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>外部で制御</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>設定で再インストール</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>録画/配信時にオーバーレイを非表示</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>サードパーティソフトウェア</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>クレジットを表示</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>サードパーティソフトウェアのクレジット</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>録画と配信</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>オーバーレイの色 (16進) と不透明度 (%)</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>アイトラッキングオーバーレイの色 (16進) と不透明度 (%) を設定します。</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>オーバーレイの半径</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>アイトラッキングオーバーレイの半径を画面サイズに対する割合で設定します。</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>セットアップにお困りですか？</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>動画を見る</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Discord に参加</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>フィードバックやご提案はありますか？</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>今すぐ入手</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>Orvel をまだお持ちでないですか？</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>カメラを選択</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>カメラを選択</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>カメラの配置</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>キャリブレーションを開始</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>カメラの傾きを調整</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>傾きを調整</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>トラッキングに使用するカメラを選択してください。</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>次の画面の指示に従ってキャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>非対応のディスプレイサイズ</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>ゲーム別セットアップガイドを見る</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>下向き</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>傾きなし</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>上向き</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>再センタリング</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>ホットキーを長押し</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>再センタリング（長押し）</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>カメラへのアクセス</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>解像度とフレームレート</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>左右反転を戻す</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>デバイスの接続方法</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>プロファイル情報を編集</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>新しいプロファイルは、ゲームカメラを直接操作するための推奨設定で作成されます。</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>没入型カメラの動作に適用する設定プロファイルを選択します。</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>コミュニティプロファイル</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>詳細設定を表示</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>詳細設定を非表示</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>ゲーム接続方式</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>頭の動きに対するカメラの反応</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>目の動きに対するカメラの反応</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>カメラ位置の反応を頭の向きに連動</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>水平回転 (ヨー)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>垂直回転 (ピッチ)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>左右の傾き (ロール)</translation>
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
        <translation>前後位置 (Z)</translation>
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
        <translation>カメラが回転しない、中心の向きを基準とした頭の回転範囲を制御します。</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>カメラが移動しない、中心の位置を基準とした頭の位置の範囲を制御します。</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>カメラが反応し始めるまでに、画面中央から目が水平方向にどれだけ動けるかを指定します。</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>カメラが反応し始めるまでに、画面中央から目が垂直方向にどれだけ動けるかを指定します。</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>画面中央から画面端へ視線を移したときに、カメラの角度がどれだけ急に変わるかを制御します。
• 低: 鋭く急な動き
• 高: 穏やかで緩やかな反応</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>頭を中心の向きから最大回転まで回したときに、カメラの角度がどれだけ急に変わるかを制御します。
• 低: 鋭く急な動き
• 高: 穏やかで緩やかな反応</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>頭を中心の位置から最大位置まで動かしたときに、カメラの角度がどれだけ急に変わるかを制御します。
• 低: 鋭く急な動き
• 高: 穏やかで緩やかな反応</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>カメラの反応を画面中央寄りに集中させるか、画面端寄りに集中させるかを制御します。

• 低: 画面中央に近いほどカメラが活発に反応します。
• 高: 画面端に近いほどカメラが活発に反応します。</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>画面端のデッドゾーン</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>画面の左右の端付近で、目の動きがカメラに影響しなくなる範囲です。</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>画面の上下の端付近で、目の動きがカメラに影響しなくなる範囲です。</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>画面の左右の端を見たときに達する、カメラの最大水平回転です。</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>画面の上下の端を見たときに達する、カメラの最大垂直回転です。</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>カメラの回転方向を反転します。</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>カメラの位置の方向を反転します。</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>システム設定を使用 (既定)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Windows で適用されている電源モードの設定を使用します</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>パフォーマンスと消費電力のバランスを自動的に調整します</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>省電力</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>パフォーマンスを抑えて電力効率を最大化します</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>高パフォーマンス</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>最高のパフォーマンスですが、消費電力が増える場合があります</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>トレイウィンドウを開く</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>現在位置で一時停止</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>中央で一時停止</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>この Web カメラの映像が左右反転していることが検出されました。
「左右反転を戻す」設定が自動的に正しい値に切り替わりました。もう一度キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>有効にすると、見ていない領域が隠され、プライバシーが保護されます。</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>プライバシーを保護し、見ていない領域を隠すために使う視覚効果を選択します。</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>ぼかしの強さ</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>見ていない画面の領域を隠すために使うぼかしの量を調整します。強くするほど、ぼかした内容を他の人が読み取りにくくなります。</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>ぼかしのフェード</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>ぼかしていない領域からぼかした領域への切り替わりの滑らかさを調整します。</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>減光の強さ</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>見ていない画面の領域を隠すために使う減光の量を調整します。強くするほど、下にある内容を他の人が見にくくなります。</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>減光のフェード</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>減光していない領域から減光した領域への切り替わりの滑らかさを調整します。</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>表示領域の形を、見ている点を中心とした円形または長方形、あるいは見ているウィンドウ全体から選択します。</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>長方形の幅</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>長方形の表示領域の幅を設定します。</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>長方形の高さ</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>長方形の表示領域の高さを設定します。</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>円の直径</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>円形の表示領域の直径を設定します。</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>有効にすると、デバイスから離れたときに画面が自動的にロックされ、データが保護されます。</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>システムロックまでの時間</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>有効にすると、背面にあるアプリケーションを見たときに前面に表示します。</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>見ているウィンドウがアクティブになるまでの時間を設定します。</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>有効にすると、見ている画面にマウス操作が自動的に移動します。最適に動作させるため、``カメラの配置`` 設定（カメラタブ）に表示されるディスプレイの配置が実際の配置と一致していることを確認してください。一致していない場合は、Windows の設定の ``ディスプレイの配置変更`` で調整してください。</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>画面間を移動するときのポインターの動作を選択します。画面の中央に移動するか、前回の位置に戻るか（前回の位置）を選べます。</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>表示方法</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>複数のポインター（画面ごとに 1 つ）を表示するかどうか、またその表示方法を選択します。</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>ホットキーを設定</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>タッチパッド</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>タッチパッドに指を置いて動かしてください。見ている場所にカーソルが表示されます。</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>必要なプロトコルの登録</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>トレイウィンドウを開閉して、主な機能を操作します。</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>マウスジャンプを実行します。</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>現在位置で一時停止</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>ゲーム内カメラを現在の位置に保ったまま、没入型カメラを一時停止します。もう一度押すと再開します。</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>中央位置で一時停止</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>ゲーム内カメラを正面の中央位置に向けた状態で、没入型カメラを一時停止します。もう一度押すと再開します。</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>目の動きへの反応</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>頭の動きへの反応</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>トラッカーの有効/無効（オン/オフ）を切り替えます。</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>注目している点を振り返って、より速くランクアップ</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>ゲームプレイの録画時にアイトラッキングオーバーレイを使うと、注目している点や見落としている点がわかり、上達を早める方法を学べます。色と透明度を調整してオーバーレイをカスタマイズできます。必要に応じて、クイック再キャリブレーションのホットキーで再センタリングしてください。</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>設定でカスタマイズ</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>邪魔されずに録画・配信</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>プロファイルを Steam Workshop に公開</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>プロファイルの詳細（確認用）</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>公開オプション</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Your Steam Profile Name is used for the listing on the Steam Workshop.
Everywhere else, including within the Orvel Eye Zevarez app and non-Steam community, this information will be used.</source>
        <translation>Steam Workshop の掲載には Steam のプロフィール名が使用されます。
Orvel Eye Zevarez アプリ内や Steam 以外のコミュニティなど、それ以外の場所ではこの情報が使用されます。</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>既定の画像</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>現在の画像を維持</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>変更内容</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>変更内容を記入してください...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>現在のプロファイルを公開して、Orvel Eye Zevarez コミュニティと共有します。</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>現在のプロファイルを再度共有し、サブスクライバーに最新の変更を反映します。</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Steam Workshop でコミュニティが共有したプロファイルを参照して、セットアップの出発点にしましょう。</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>Steam Workshop が Web ブラウザーで開きます。 

ダウンロード方法: ブラウザーのアドレスバーから URL またはアイテム ID をコピーして下のフィールドに貼り付け、「ダウンロード」ボタンをクリックします。ダウンロードが完了すると、プロファイルが上の一覧に追加されます。</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>有効な Steam Workshop の URL またはアイテム ID をフィールドに貼り付けてからクリックすると、コミュニティプロファイルをダウンロードします。ダウンロードが完了すると、プロファイルが上の一覧に追加されます。</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>ヒント: ブラウザーのアドレスバーから URL またはアイテム ID を直接コピーしてください。</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Orvel とゲームの通信方法を選択してください</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>ヘッドトラッカーエミュレーション</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Wine、Proton などを使うゲーム)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>没入型カメラの操作データを、多くのゲームが認識するインターフェイスに送信します</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel は NaturalPoint とは提携しておらず、同社による承認、後援、関係もありません。Orvel Eye Zevarez は、OpenTrack のコンポーネントまたは独自の実装を使ってゲームと連携する独立した製品です。TrackIR® は NaturalPoint, Inc. の登録商標です。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>ネットワーク経由の UDP</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>X4: Foundations などのゲームに OpenTrack UDP ポーズデータを送信します</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>OpenTrack アプリケーション経由</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>OpenTrack アプリを Orvel とゲームの橋渡しとして使用します</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>互換環境の設定</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>互換</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>互換環境を検索 (Wine、Proton、Lutris、CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Steam Proton、Wine、Lutris、CrossOver などの対応する互換環境を再検索します。</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Orvel が自動的に検出できなかった互換環境を追加します。プレフィックスの場所と、必要に応じて更新に使うランナーを選択します。</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>互換環境を追加</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>場所 (プレフィックス)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>ランナーを選択</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>ランナーが選択されていません</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>OpenTrack アプリケーション</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>ヘッドトラッキングデバイスのエミュレーションドライバー</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Orvel が管理するデバイスエミュレーションのセットアップではなく、外部の OpenTrack アプリケーションを設定したい場合は、このガイドを使用してください。</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>ゲームカメラを直接操作するための推奨設定をベースに、新しいプロファイルを作成します。</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>選択したプロファイルを削除します。</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>選択したプロファイルを複製します。</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>プロファイル名と情報を編集</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>選択したプロファイルの名前と情報を編集します。</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>プロファイルのインポート/エクスポート</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>エクスプローラーでプロファイルフォルダーを開きます。

インポート: プロファイルファイルをこのフォルダーにコピーします。
エクスポート: このフォルダーからプロファイルファイルをコピーします。</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Orvel Eye Zevarez コミュニティが作成したプロファイルを共有したり探したりできます。</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>プロファイルを公開</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>コミュニティプロファイルを参照</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>プロファイルをダウンロード</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>お使いのシステム</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>変更は、Windows システムの TrackIR 接続を使用するゲームに影響します。</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>変更はこのゲームの互換環境にのみ適用されます。</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>変更は、この共有互換環境を使用するゲームに影響します。</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>Orvel Eye Zevarez iOS アプリを使うと、iPad/iPhone をアイトラッカーとして使用できます。詳しいセットアップ手順は &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; をご覧ください。</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Web カメラを接続するか、入力デバイスとして
Orvel Eye Zevarez iOS アプリを選択してください。</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Orvel Eye Zevarez iOS アプリの映像をプレビューするには、まず「保存」をクリックして Orvel Eye Zevarez iOS アプリへの接続を試みてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Orvel Eye Zevarez iOS アプリを実行している iOS デバイスへの接続方法を指定します。注: 接続する前に、Orvel Eye Zevarez iOS アプリで「Streaming」を選択してください。 

インターネット共有
iOS デバイスのインターネット共有（テザリング）機能でローカルネットワークを作成し、PC を接続します。無線でも有線（推奨）でも動作し、有線の場合はデバイスを USB で PC に接続します。PC がインターネットにアクセスすると、データ通信料がかかる場合があります。

IP アドレスを入力
iOS デバイスの IP アドレスを入力して手動で接続します。デバイスと PC は同じローカルネットワークに接続している必要があります。
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Orvel Eye Zevarez iOS アプリを実行しているデバイスの IP アドレスを指定します。IP は Orvel Eye Zevarez iOS アプリのメイン画面の「My IP is:」の下に表示されます</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>没入型カメラのプロファイル</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>ゲーム接続方式</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>再センタリング表示の不透明度 (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>再センタリングのオーバーレイの不透明度</translation>
    </message>
</context>
</TS>
