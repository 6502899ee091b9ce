<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Filtro de privacidade</translation>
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
        <translation>Modo</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Detecção de presença</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay</source>
        <translation>Sobreposição do olhar</translation>
    </message>
    <message>
        <source>Window Selecting</source>
        <translation>Seleção de janela</translation>
    </message>
    <message>
        <source>Multi-Screen Pointer</source>
        <translation>Ponteiro multitela</translation>
    </message>
    <message>
        <source>Mouse Jump</source>
        <translation>Salto do mouse</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfocar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar</translation>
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
        <source>Your webcam will be used for real-time eye tracking. Processing is local to protect your privacy.</source>
        <translation>Sua webcam será usada para o rastreamento ocular em tempo real. O processamento é feito localmente para proteger sua privacidade.</translation>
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
        <translation>Deseja aplicar ou reverter as alterações antes de sair desta aba?</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez is still running in your tray.</source>
        <translation>O Orvel Eye Zevarez continua em execução na bandeja do sistema.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;{}&quot;?</source>
        <translation>Tem certeza de que deseja excluir &quot;{}&quot;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>A profile name can not contain the following characters: {}</source>
        <translation>O nome de um perfil não pode conter os seguintes caracteres: {}</translation>
    </message>
    <message>
        <source>A profile name must be between {} and {} characters long</source>
        <translation>O nome de um perfil deve ter entre {} e {} caracteres</translation>
    </message>
    <message>
        <source>A profile with this name already exists</source>
        <translation>Já existe um perfil com este nome</translation>
    </message>
    <message>
        <source>Description is too long. Please remove some text or line breaks.</source>
        <translation>A descrição é longa demais. Remova parte do texto ou algumas quebras de linha.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Cópia</translation>
    </message>
    <message>
        <source>Your new profile will copy its settings from the profile &apos;{}&apos;.</source>
        <translation>Seu novo perfil copiará as configurações do perfil &apos;{}&apos;.</translation>
    </message>
    <message>
        <source>About edit.</source>
        <translation>Sobre a edição.</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>Configure the system settings for the Orvel Eye Zevarez.</source>
        <translation>Defina as configurações do sistema do Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Change the input camera device you want to use, the main screen for the Orvel Eye Zevarez features, or the camera placement for optimal tracking experience.</source>
        <translation>Altere a câmera de entrada que deseja usar, a tela principal para os recursos do Orvel Eye Zevarez ou o posicionamento da câmera para uma experiência de rastreamento ideal.</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configuração rápida</translation>
    </message>
    <message>
        <source>Start the step by step guide to help you configure Orvel Eye Zevarez.</source>
        <translation>Inicie o guia passo a passo que ajuda você a configurar o Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration And Filtering</source>
        <translation>Calibração e filtragem</translation>
    </message>
    <message>
        <source>Gaze Filtering</source>
        <translation>Filtragem do olhar</translation>
    </message>
    <message>
        <source>Head Tracking Smoothing</source>
        <translation>Suavização do rastreamento</translation>
    </message>
    <message>
        <source>Tracker Setup</source>
        <translation>Configuração do rastreador</translation>
    </message>
    <message>
        <source>Tracker Setup Guide</source>
        <translation>Guia de configuração do rastreador</translation>
    </message>
    <message>
        <source>Tracker setup guide.</source>
        <translation>Guia de configuração do rastreador.</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection</source>
        <translation>Conexão atual do rastreador com o jogo</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Tracker</source>
        <translation>Rastreador da conexão atual com o jogo</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection On</source>
        <translation>Conexão atual com o jogo ativada</translation>
    </message>
    <message>
        <source>Tracker Current Game Connection Off</source>
        <translation>Conexão atual com o jogo desativada</translation>
    </message>
    <message>
        <source>Immersive Camera Settings</source>
        <translation>Configurações da câmera imersiva</translation>
    </message>
    <message>
        <source>Game Connection Settings</source>
        <translation>Configurações de conexão com jogos</translation>
    </message>
    <message>
        <source>Open the Immersive Camera settings, where you choose the profile that moves the game camera.</source>
        <translation>Abre as configurações da câmera imersiva, onde você escolhe o perfil que move a câmera do jogo.</translation>
    </message>
    <message>
        <source>Open the Game Connection settings, where you choose how the tracking data reaches your games.</source>
        <translation>Abre as configurações de conexão com jogos, onde você escolhe como os dados de rastreamento chegam aos seus jogos.</translation>
    </message>
    <message>
        <source>Tracker current game connection.</source>
        <translation>Conexão atual do rastreador com o jogo.</translation>
    </message>
    <message>
        <source>Immersive Camera</source>
        <translation>Câmera imersiva</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>

Click to view and select profiles.</source>
        <translation>

Clique para ver e selecionar perfis.</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Excluir perfil</translation>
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
        <translation>Descrição da dica de Descobrir perfis (Steam).</translation>
    </message>
    <message>
        <source>Discover profiles tooltip description Steam demo.</source>
        <translation>Descrição da dica de Descobrir perfis (demo do Steam).</translation>
    </message>
    <message>
        <source>Workshop Download</source>
        <translation>Download do Workshop</translation>
    </message>
    <message>
        <source>Workshop download button tooltip description Steam demo.</source>
        <translation>Descrição da dica do botão de download do Workshop (demo do Steam).</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Basic Section</source>
        <translation>Seção básica</translation>
    </message>
    <message>
        <source>Basic section.</source>
        <translation>Seção básica.</translation>
    </message>
    <message>
        <source>Show Advanced Settings Button</source>
        <translation>Botão Mostrar configurações avançadas</translation>
    </message>
    <message>
        <source>Show advanced settings button.</source>
        <translation>Botão para mostrar as configurações avançadas.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Opentrack Setup Guide</source>
        <translation>Guia de configuração do Opentrack</translation>
    </message>
    <message>
        <source>Use the Opentrack application to interface between the Orvel Eye Zevarez and your game. This is recommended when you need a game connection method which is not a native Orvel Eye Zevarez integration or the {freetrack_protocol} protocol. The disadvantage is that you need to run the Opentrack application while gaming.</source>
        <translation>Use o aplicativo Opentrack como intermediário entre o Orvel Eye Zevarez e seu jogo. Isso é recomendado quando você precisa de um método de conexão com jogos que não seja uma integração nativa do Orvel Eye Zevarez nem o protocolo {freetrack_protocol}. A desvantagem é que você precisa manter o aplicativo Opentrack aberto enquanto joga.</translation>
    </message>
    <message>
        <source>Head Tracking Stability</source>
        <translation>Estabilidade do rastreamento de cabeça</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small head movements.

Tip: To reduce fast occurring camera jitter due to webcam noise or low illumination or slow down the camera response, consider increasing the `Head Tracking Smoothing` setting. 
</source>
        <translation>Controla se a câmera permanece parada diante de pequenos movimentos da cabeça.

Dica: para reduzir tremores rápidos da câmera causados por ruído da webcam ou pouca iluminação, ou para desacelerar a resposta da câmera, experimente aumentar a configuração `Suavização do rastreamento de cabeça`. 
</translation>
    </message>
    <message>
        <source>Eye Tracking Stability</source>
        <translation>Estabilidade do rastreamento ocular</translation>
    </message>
    <message>
        <source>Controls whether the camera stays still in reaction to small eye movements, such as reading near the screen center.</source>
        <translation>Define se a câmera fica parada diante de pequenos movimentos dos olhos, como ao ler perto do centro da tela.</translation>
    </message>
    <message>
        <source>Head Tracking</source>
        <translation>Rastreamento de cabeça</translation>
    </message>
    <message>
        <source>Eye Tracking</source>
        <translation>Rastreamento ocular</translation>
    </message>
    <message>
        <source>Head Tracking Sensitivity</source>
        <translation>Sensibilidade do rastreamento de cabeça</translation>
    </message>
    <message>
        <source>How far the camera turns and moves for the same head movement: higher values amplify your head movements more.</source>
        <translation>Quanto a câmera gira e se desloca com o mesmo movimento da cabeça: valores altos amplificam mais os seus movimentos.</translation>
    </message>
    <message>
        <source>Eye Tracking Sensitivity</source>
        <translation>Sensibilidade do rastreamento ocular</translation>
    </message>
    <message>
        <source>How far the camera turns for the same eye movement: higher values turn it further as you look towards the screen edges.</source>
        <translation>Quanto a câmera gira com o mesmo movimento dos olhos: valores altos a giram mais quando você olha para as bordas da tela.</translation>
    </message>
    <message>
        <source>Eye Tracking Responsiveness</source>
        <translation>Resposta do rastreamento ocular</translation>
    </message>
    <message>
        <source>How quickly the camera follows your eye movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>A rapidez com que a câmera acompanha os movimentos dos olhos: valores altos a fazem reagir mais rápido, valores baixos a movem com mais calma.</translation>
    </message>
    <message>
        <source>Head Tracking Responsiveness</source>
        <translation>Resposta do rastreamento de cabeça</translation>
    </message>
    <message>
        <source>How quickly the camera follows your head movements: higher values make it react faster, lower values make it move more calmly.</source>
        <translation>A rapidez com que a câmera acompanha os movimentos da cabeça: valores altos a fazem reagir mais rápido, valores baixos a movem com mais calma.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>About section.</source>
        <translation>Sobre a seção.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera follows your head: deadzones, maximum rotation and movement, response softness and direction for each axis.</source>
        <translation>Ajuste com precisão como a câmera acompanha a sua cabeça: zonas mortas, rotação e movimento máximos, suavidade da resposta e direção de cada eixo.</translation>
    </message>
    <message>
        <source>Fine-tune how the camera turns as you look around the screen: deadzones, maximum rotation, response softness and direction for each axis.</source>
        <translation>Ajuste com precisão como a câmera gira quando você olha pela tela: zonas mortas, rotação máxima, suavidade da resposta e direção de cada eixo.</translation>
    </message>
    <message>
        <source>When on, the camera moves in the direction your head is facing, so leaning forward moves it towards where you look. When off, it moves along fixed axes.</source>
        <translation>Quando ativado, a câmera se desloca na direção para a qual a sua cabeça está voltada, então ao se inclinar para frente ela avança para onde você olha. Quando desativado, ela se move em eixos fixos.</translation>
    </message>
    <message>
        <source>Head Yaw</source>
        <translation>Guinada da cabeça</translation>
    </message>
    <message>
        <source>Head yaw.</source>
        <translation>Guinada da cabeça.</translation>
    </message>
    <message>
        <source>Head Pitch</source>
        <translation>Arfagem da cabeça</translation>
    </message>
    <message>
        <source>Head pitch.</source>
        <translation>Arfagem da cabeça.</translation>
    </message>
    <message>
        <source>Head Roll</source>
        <translation>Rolagem da cabeça</translation>
    </message>
    <message>
        <source>Head roll.</source>
        <translation>Rolagem da cabeça.</translation>
    </message>
    <message>
        <source>Head X</source>
        <translation>Cabeça X</translation>
    </message>
    <message>
        <source>Head X.</source>
        <translation>Cabeça X.</translation>
    </message>
    <message>
        <source>Head Y</source>
        <translation>Cabeça Y</translation>
    </message>
    <message>
        <source>Head Y.</source>
        <translation>Cabeça Y.</translation>
    </message>
    <message>
        <source>Head Z</source>
        <translation>Cabeça Z</translation>
    </message>
    <message>
        <source>Head Z.</source>
        <translation>Cabeça Z.</translation>
    </message>
    <message>
        <source>Eyes Yaw</source>
        <translation>Guinada dos olhos</translation>
    </message>
    <message>
        <source>Eyes yaw.</source>
        <translation>Guinada dos olhos.</translation>
    </message>
    <message>
        <source>Eyes Pitch</source>
        <translation>Arfagem dos olhos</translation>
    </message>
    <message>
        <source>Eyes pitch.</source>
        <translation>Arfagem dos olhos.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Max Output</source>
        <translation>Saída máxima</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Head Rotation Deadzone</source>
        <translation>Zona morta de rotação da cabeça</translation>
    </message>
    <message>
        <source>Head Position Deadzone</source>
        <translation>Zona morta de posição da cabeça</translation>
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
        <translation>DoF ativado</translation>
    </message>
    <message>
        <source>DoF Invert</source>
        <translation>Inverter DoF</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy</source>
        <translation>Produtividade e privacidade</translation>
    </message>
    <message>
        <source>Configure how you want to use the Orvel Eye Zevarez features to improve your productivity like mouse jump on multiple displays, or warping using your touchpad, and how you want to use the Orvel Eye Zevarez features to improve your privacy like blurring the screen, or locking your screen when you leave your device.</source>
        <translation>Configure como você deseja usar os recursos do Orvel Eye Zevarez para aumentar sua produtividade, como o salto do mouse entre várias telas ou o deslocamento com o touchpad, e para proteger sua privacidade, como desfocar a tela ou bloqueá-la quando você se afasta do dispositivo.</translation>
    </message>
    <message>
        <source>Max Camera Rotation</source>
        <translation>Rotação máx. da câmera</translation>
    </message>
    <message>
        <source>Max Head Rotation</source>
        <translation>Rotação máx. da cabeça</translation>
    </message>
    <message>
        <source>Defines the head rotation necessary to reach the Max Camera Rotation</source>
        <translation>Define a rotação da cabeça necessária para atingir a rotação máxima da câmera</translation>
    </message>
    <message>
        <source>The most the in-game camera will rotate. This is achieved once you reach the Max Head Rotation.</source>
        <translation>O máximo que a câmera do jogo vai girar. Isso é atingido quando você chega à rotação máxima da cabeça.</translation>
    </message>
    <message>
        <source>Reset To Default Group</source>
        <translation>Redefinir valores do grupo</translation>
    </message>
    <message>
        <source>Reset to default group.</source>
        <translation>Restaura os valores padrão deste grupo.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0</source>
        <translation>FreeTrack 2.0</translation>
    </message>
    <message>
        <source>- Games:</source>
        <translation>- Jogos:</translation>
    </message>
    <message>
        <source>- Genres:</source>
        <translation>- Gêneros:</translation>
    </message>
    <message>
        <source>Read-only profile. </source>
        <translation>Perfil somente leitura. </translation>
    </message>
    <message>
        <source>Downloaded from the Steam Workshop (Subscribed).</source>
        <translation>Baixado do Steam Workshop (inscrito).</translation>
    </message>
    <message>
        <source>You published this profile to the Orvel Eye Zevarez community.</source>
        <translation>Você publicou este perfil na comunidade do Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Update Steam Workshop Profile #{}</source>
        <translation>Atualizar o perfil #{} do Steam Workshop</translation>
    </message>
    <message>
        <source>Button Republish</source>
        <translation>Botão Republicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Profile Upload Steam Workshop Tag</source>
        <translation>Tag do Steam Workshop para perfis enviados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Publicity:&lt;/b&gt; By publishing, you agree to make this profile public on Steam and available to Orvel Eye Zevarez users &lt;b&gt;outside of Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Syncing:&lt;/b&gt; To avoid mismatches on title, description or tags, only use the app to edit your profile and then republish &lt;b&gt;here&lt;/b&gt; and not on the Steam Workshop website.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacy:&lt;/b&gt; Ensure you only include information that you are comfortable making &lt;b&gt;publicly visible&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Visibilidade:&lt;/b&gt; Ao publicar, você concorda em tornar este perfil público no Steam e disponível para os usuários do Orvel Eye Zevarez &lt;b&gt;fora do Steam&lt;/b&gt;.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Sincronização:&lt;/b&gt; Para evitar divergências no título, na descrição ou nas tags, edite seu perfil apenas pelo aplicativo e depois republique-o &lt;b&gt;aqui&lt;/b&gt;, e não no site do Steam Workshop.&lt;br&gt;&lt;br&gt;
&lt;b&gt;Privacidade:&lt;/b&gt; Inclua apenas informações que você não se importe em deixar &lt;b&gt;visíveis publicamente&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Concordância</translation>
    </message>
    <message>
        <source>At least one game tag is required to publish the profile.</source>
        <translation>É necessária pelo menos uma tag de jogo para publicar o perfil.</translation>
    </message>
    <message>
        <source>At least one genre tag is required to publish the profile.</source>
        <translation>É necessária pelo menos uma tag de gênero para publicar o perfil.</translation>
    </message>
    <message>
        <source>Only JPG, PNG, and GIF images under 1 MB are supported.</source>
        <translation>Somente imagens JPG, PNG e GIF com menos de 1 MB são suportadas.</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Imagens (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Preparando o envio...</translation>
    </message>
    <message>
        <source>Creating Workshop item...</source>
        <translation>Criando o item do Workshop...</translation>
    </message>
    <message>
        <source>Uploading to Steam Workshop...</source>
        <translation>Enviando para o Steam Workshop...</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop.</source>
        <translation>Perfil enviado com sucesso para o Steam Workshop.</translation>
    </message>
    <message>
        <source>Profile uploaded successfully to the Steam Workshop (id: {}).</source>
        <translation>Perfil enviado com sucesso para o Steam Workshop (id: {}).</translation>
    </message>
    <message>
        <source>Failed to create the Workshop item. Please try again.</source>
        <translation>Falha ao criar o item do Workshop. Tente novamente.</translation>
    </message>
    <message>
        <source>Failed to upload or update the Workshop item. Please try again.</source>
        <translation>Falha ao enviar ou atualizar o item do Workshop. Tente novamente.</translation>
    </message>
    <message>
        <source>Failed to prepare upload folder. Please try again.</source>
        <translation>Falha ao preparar a pasta de envio. Tente novamente.</translation>
    </message>
    <message>
        <source>Your Settings for Opentrack</source>
        <translation>Suas configurações para o Opentrack</translation>
    </message>
    <message>
        <source>Your Open Beta Settings</source>
        <translation>Suas configurações do beta aberto</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez from version 2.4.5 or older</source>
        <translation>Este perfil foi convertido automaticamente a partir das suas configurações do Orvel Eye Zevarez da versão 2.4.5 ou anterior</translation>
    </message>
    <message>
        <source>This profile was automatically converted from your settings in Orvel Eye Zevarez Open Beta Release 2.5.2</source>
        <translation>Este perfil foi convertido automaticamente a partir das suas configurações da versão beta aberta 2.5.2 do Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>Default Profile for Opentrack</source>
        <translation>Perfil padrão para o Opentrack</translation>
    </message>
    <message>
        <source>This profile contains recommended settings for when you are connecting to a game through the Opentrack application.

It sends to Opentrack minimally modified head and eye tracking data, with low filtering, so that you can instead filter and configure mappings in Opentrack.

The Freetrack 2.0 protocol is disabled as Opentrack will be using it.</source>
        <translation>Este perfil contém as configurações recomendadas para quando você se conecta a um jogo pelo aplicativo Opentrack.

Ele envia ao Opentrack dados de rastreamento de cabeça e ocular minimamente modificados, com pouca filtragem, para que você possa filtrar e configurar os mapeamentos no próprio Opentrack.

O protocolo Freetrack 2.0 fica desativado, pois o Opentrack vai usá-lo.</translation>
    </message>
    <message>
        <source>Default Profile</source>
        <translation>Perfil padrão</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>Meu perfil</translation>
    </message>
    <message>
        <source>My Profile for Opentrack</source>
        <translation>Meu perfil para o Opentrack</translation>
    </message>
    <message>
        <source>This profile was automatically duplicated from &quot;{}&quot; which is not editable. You can freely edit this copy.</source>
        <translation>Este perfil foi duplicado automaticamente de &quot;{}&quot;, que não pode ser editado. Você pode editar esta cópia à vontade.</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Cópia</translation>
    </message>
    <message>
        <source>The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.</source>
        <translation>O perfil padrão inclui configurações básicas prontas para cockpit, com controle direto da câmera do jogo, para você começar.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Configurações de desempenho</translation>
    </message>
    <message>
        <source>Performance settings.</source>
        <translation>Configurações de desempenho.</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Hotkeys Settings</source>
        <translation>Configurações de atalhos</translation>
    </message>
    <message>
        <source>Configure the hotkey shortcuts for various operations in Orvel Eye Zevarez.</source>
        <translation>Configure os atalhos para várias ações do Orvel Eye Zevarez.</translation>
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
        <translation>Informações legais do Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>{} (build {})</source>
        <translation>{} (compilação {})</translation>
    </message>
    <message>
        <source>Third-party credits are unavailable.</source>
        <translation>Os créditos de terceiros não estão disponíveis.</translation>
    </message>
    <message>
        <source>Swiss Software</source>
        <translation>Software suíço</translation>
    </message>
    <message>
        <source>Settings Quick Start Button</source>
        <translation>Botão de início rápido das configurações</translation>
    </message>
    <message>
        <source>Not tracking you
Make sure your face is visible</source>
        <translation>Você não está sendo rastreado
Verifique se seu rosto está visível</translation>
    </message>
    <message>
        <source>Assign Hotkey</source>
        <translation>Atribuir atalho</translation>
    </message>
    <message>
        <source>Blur Intensity (%)</source>
        <translation>Intensidade do desfoque (%)</translation>
    </message>
    <message>
        <source>Blur Fade (%)</source>
        <translation>Transição do desfoque (%)</translation>
    </message>
    <message>
        <source>Dim Intensity (%)</source>
        <translation>Intensidade do escurecimento (%)</translation>
    </message>
    <message>
        <source>Dim Fade (%)</source>
        <translation>Transição do escurecimento (%)</translation>
    </message>
    <message>
        <source>Width (%)</source>
        <translation>Largura (%)</translation>
    </message>
    <message>
        <source>Height (%)</source>
        <translation>Altura (%)</translation>
    </message>
    <message>
        <source>Diameter (%)</source>
        <translation>Diâmetro (%)</translation>
    </message>
    <message>
        <source>System Lock Timeout (seconds)</source>
        <translation>Tempo para bloqueio (segundos)</translation>
    </message>
    <message>
        <source>Color (hex) &amp; Opacity (%)</source>
        <translation>Cor (hex) e opacidade (%)</translation>
    </message>
    <message>
        <source>Radius (%)</source>
        <translation>Raio (%)</translation>
    </message>
    <message>
        <source>Delay (milliseconds)</source>
        <translation>Atraso (milissegundos)</translation>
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
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>This AppImage receives {} updates.</source>
        <translation>Este AppImage recebe atualizações {}.</translation>
    </message>
    <message>
        <source>This AppImage&apos;s update channel is unavailable.</source>
        <translation>O canal de atualização deste AppImage não está disponível.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versão {}</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Update metadata has not been loaded.</source>
        <translation>Os metadados de atualização não foram carregados.</translation>
    </message>
    <message>
        <source>Check for updates to Orvel Eye Zevarez.</source>
        <translation>Verifique se há atualizações do Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Refreshing update metadata...</source>
        <translation>Atualizando os metadados de atualização...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Iniciando a atualização...</translation>
    </message>
    <message>
        <source>Update metadata loaded.</source>
        <translation>Metadados de atualização carregados.</translation>
    </message>
    <message>
        <source>Update check failed: {}</source>
        <translation>Falha ao verificar atualizações: {}</translation>
    </message>
    <message>
        <source>Update available: {} (build {})</source>
        <translation>Atualização disponível: {} (compilação {})</translation>
    </message>
    <message>
        <source>Up to date: {} (build {})</source>
        <translation>Atualizado: {} (compilação {})</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is up to date.</source>
        <translation>O Orvel Eye Zevarez está atualizado.</translation>
    </message>
    <message>
        <source>New version {} is available.</source>
        <translation>A nova versão {} está disponível.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>Downloading... ({}%)</source>
        <translation>Baixando... ({}%)</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to install.</source>
        <translation>O Orvel Eye Zevarez {} está pronto para ser instalado.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez {} is ready to relaunch.</source>
        <translation>O Orvel Eye Zevarez {} está pronto para ser reiniciado.</translation>
    </message>
    <message>
        <source>The update is ready for the next launch.</source>
        <translation>A atualização estará pronta na próxima inicialização.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check right now. Try again later.</source>
        <translation>Não foi possível verificar agora. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the update. Try again later.</source>
        <translation>Não foi possível preparar a atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Update download failed. Try later.</source>
        <translation>Falha no download da atualização. Tente mais tarde.</translation>
    </message>
    <message>
        <source>Software updater is not available.</source>
        <translation>O atualizador de software não está disponível.</translation>
    </message>
    <message>
        <source>Unsupported updater platform: {}</source>
        <translation>Plataforma não suportada pelo atualizador: {}</translation>
    </message>
    <message>
        <source>Windows update metadata has no appcast URL.</source>
        <translation>Os metadados de atualização do Windows não têm URL de appcast.</translation>
    </message>
    <message>
        <source>macOS update metadata has no appcast URL.</source>
        <translation>Os metadados de atualização do macOS não têm URL de appcast.</translation>
    </message>
    <message>
        <source>Orvel must run from an installed macOS application bundle to update.</source>
        <translation>O Orvel precisa ser executado a partir de um pacote de aplicativo do macOS instalado para poder ser atualizado.</translation>
    </message>
    <message>
        <source>WinUpdrift helper is not available in this build.</source>
        <translation>O auxiliar WinUpdrift não está disponível nesta compilação.</translation>
    </message>
    <message>
        <source>Updrift helper is not available in this build.</source>
        <translation>O auxiliar Updrift não está disponível nesta compilação.</translation>
    </message>
    <message>
        <source>WinUpdrift public key is missing from this build.</source>
        <translation>A chave pública do WinUpdrift está ausente nesta compilação.</translation>
    </message>
    <message>
        <source>Windows update metadata is incomplete.</source>
        <translation>Os metadados de atualização do Windows estão incompletos.</translation>
    </message>
    <message>
        <source>Persistent update storage is unavailable.</source>
        <translation>O armazenamento persistente de atualizações não está disponível.</translation>
    </message>
    <message>
        <source>The prepared update is no longer available.</source>
        <translation>A atualização preparada não está mais disponível.</translation>
    </message>
    <message>
        <source>Started WinUpdrift update check.</source>
        <translation>Verificação de atualizações do WinUpdrift iniciada.</translation>
    </message>
    <message>
        <source>Started Updrift update check.</source>
        <translation>Verificação de atualizações do Updrift iniciada.</translation>
    </message>
    <message>
        <source>Linux AppImage update requires running from an AppImage.</source>
        <translation>A atualização do AppImage no Linux exige que o Orvel seja executado a partir de um AppImage.</translation>
    </message>
    <message>
        <source>AppImageUpdate tool was not found on PATH.</source>
        <translation>A ferramenta AppImageUpdate não foi encontrada no PATH.</translation>
    </message>
    <message>
        <source>Started AppImageUpdate.</source>
        <translation>AppImageUpdate iniciado.</translation>
    </message>
    <message>
        <source>Update installer started. Closing Orvel...</source>
        <translation>Instalador da atualização iniciado. Fechando o Orvel...</translation>
    </message>
    <message>
        <source>Update was not installed.</source>
        <translation>A atualização não foi instalada.</translation>
    </message>
    <message>
        <source>Update process finished.</source>
        <translation>Processo de atualização concluído.</translation>
    </message>
    <message>
        <source>Update installed. Restarting Orvel...</source>
        <translation>Atualização instalada. Reiniciando o Orvel...</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>About channel.</source>
        <translation>Sobre o canal.</translation>
    </message>
    <message>
        <source>Refresh Metadata</source>
        <translation>Atualizar metadados</translation>
    </message>
    <message>
        <source>Prepare Update</source>
        <translation>Preparar atualização</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Version {} installed successfully.</source>
        <translation>Versão {} instalada com sucesso.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Available</source>
        <translation>Orvel Eye Zevarez - Atualização disponível</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez - Update Ready</source>
        <translation>Orvel Eye Zevarez - Atualização pronta</translation>
    </message>
    <message>
        <source>Version {} will install when you close Orvel.</source>
        <translation>A versão {} será instalada quando você fechar o Orvel.</translation>
    </message>
    <message>
        <source>Version {} will install when you quit Orvel.</source>
        <translation>A versão {} será instalada quando você encerrar o Orvel.</translation>
    </message>
    <message>
        <source>Orvel has been updated to version {}. Relaunch to use it.</source>
        <translation>O Orvel foi atualizado para a versão {}. Reinicie para usá-la.</translation>
    </message>
    <message>
        <source>Enable notifications for update alerts.</source>
        <translation>Ative as notificações para receber alertas de atualização.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>About methods.</source>
        <translation>Sobre os métodos.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel turns your head and eye movement into camera controls. The game connection method is the path those controls use to reach the game.&lt;/p&gt;&lt;p&gt;Different games listen for camera controls in different ways. Pick the method that matches what the game expects, or the tool you want to place between Orvel and the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O Orvel transforma os movimentos da sua cabeça e dos seus olhos em controles de câmera. O método de conexão com jogos é o caminho que esses controles usam para chegar ao jogo.&lt;/p&gt;&lt;p&gt;Cada jogo recebe os controles de câmera de um jeito diferente. Escolha o método que corresponde ao que o jogo espera ou à ferramenta que você quer colocar entre o Orvel e o jogo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this method for many TrackIR* / Opentrack compatible games.&lt;/p&gt;&lt;p&gt;Orvel combines head and eye tracking into one game camera signal and presents it through the configured device emulation interface.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Use este método em muitos jogos compatíveis com TrackIR* / Opentrack.&lt;/p&gt;&lt;p&gt;O Orvel combina o rastreamento de cabeça e o ocular em um único sinal de câmera para o jogo e o apresenta pela interface de emulação de dispositivo configurada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is recommended to run natively in your OS, but this interface requires for the game to be running under a Compatibility Environment like Wine, Stream Proton, Lutris, or CrossOver and for the Driver to be installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O recomendado é executar o Orvel de forma nativa no seu sistema operacional, mas esta interface exige que o jogo seja executado em um ambiente de compatibilidade como Wine, Steam Proton, Lutris ou CrossOver e que o driver esteja instalado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route for games that read the OpenTrack UDP pose protocol directly.&lt;/p&gt;&lt;p&gt;Orvel sends its filtered Immersive Camera pose to the configured UDP port. Supported games include X4: Foundations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Use esta rota para jogos que leem diretamente o protocolo de pose UDP do OpenTrack.&lt;/p&gt;&lt;p&gt;O Orvel envia a pose filtrada da câmera imersiva para a porta UDP configurada. Entre os jogos compatíveis está X4: Foundations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use this route when the external OpenTrack application handles the game connection.&lt;/p&gt;&lt;p&gt;Orvel sends tracking data to OpenTrack, then OpenTrack applies its own configuration and forwards the result to the game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Use esta rota quando o aplicativo externo OpenTrack cuidar da conexão com o jogo.&lt;/p&gt;&lt;p&gt;O Orvel envia os dados de rastreamento ao OpenTrack; em seguida, o OpenTrack aplica a própria configuração e encaminha o resultado ao jogo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>Porta UDP</translation>
    </message>
    <message>
        <source>Use the same port in the game&apos;s OpenTrack UDP input settings. The default OpenTrack UDP port is 4242.</source>
        <translation>Use a mesma porta nas configurações de entrada UDP do OpenTrack no jogo. A porta UDP padrão do OpenTrack é 4242.</translation>
    </message>
    <message>
        <source>Each Compatibility Environment needs to have a driver installed. Orvel will try to discover and configure environments automatically, but setup may take 30-60 seconds per installation. You can also add custom environments or choose the driver option:</source>
        <translation>Cada ambiente de compatibilidade precisa ter um driver instalado. O Orvel tentará descobrir e configurar os ambientes automaticamente, mas a configuração pode levar de 30 a 60 segundos por instalação. Você também pode adicionar ambientes personalizados ou escolher a opção de driver:</translation>
    </message>
    <message>
        <source>Required Interface Registration</source>
        <translation>Registro de interface necessário</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Compatibility Environments</source>
        <translation>Ambientes de compatibilidade</translation>
    </message>
    <message>
        <source>No compatibility environments found</source>
        <translation>Nenhum ambiente de compatibilidade encontrado</translation>
    </message>
    <message>
        <source>Discovering compatibility environments...

This can take up to 30-60 seconds per newly discovered environment.</source>
        <translation>Procurando ambientes de compatibilidade...

Isso pode levar de 30 a 60 segundos para cada ambiente novo encontrado.</translation>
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
        <translation>Remover este ambiente de compatibilidade personalizado?</translation>
    </message>
    <message>
        <source>Environment Add Runner</source>
        <translation>Adicionar executor ao ambiente</translation>
    </message>
    <message>
        <source>Edit this profile to set a valid Wine runner.</source>
        <translation>Edite este perfil para definir um executor do Wine válido.</translation>
    </message>
    <message>
        <source>This compatibility environment is already listed.</source>
        <translation>Este ambiente de compatibilidade já está na lista.</translation>
    </message>
    <message>
        <source>Select a Wine prefix folder.</source>
        <translation>Selecione uma pasta de prefixo do Wine.</translation>
    </message>
    <message>
        <source>The selected location is not a folder.</source>
        <translation>O local selecionado não é uma pasta.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing drive_c.</source>
        <translation>O local selecionado não parece ser um prefixo do Wine: falta drive_c.</translation>
    </message>
    <message>
        <source>The selected location does not look like a Wine prefix: missing user.reg.</source>
        <translation>O local selecionado não parece ser um prefixo do Wine: falta user.reg.</translation>
    </message>
    <message>
        <source>Select a Wine runner executable.</source>
        <translation>Selecione um executável de executor do Wine.</translation>
    </message>
    <message>
        <source>The selected runner is not a file.</source>
        <translation>O executor selecionado não é um arquivo.</translation>
    </message>
    <message>
        <source>The selected runner is not executable.</source>
        <translation>O executor selecionado não é executável.</translation>
    </message>
    <message>
        <source>Orvel cannot use this runner: its path is not UTF-8. Rename the folder, or choose another runner: {}</source>
        <translation>O Orvel não pode usar este executor: o caminho não está em UTF-8. Renomeie a pasta ou escolha outro executor: {}</translation>
    </message>
    <message>
        <source>This interface is currently not installed on your system and compatible games will not be able to receive Immersive Camera controls.</source>
        <translation>Esta interface não está instalada no seu sistema, e os jogos compatíveis não poderão receber os controles da câmera imersiva.</translation>
    </message>
    <message>
        <source>Close the game and any app using this compatibility environment, then try again.</source>
        <translation>Feche o jogo e qualquer aplicativo que esteja usando este ambiente de compatibilidade e tente novamente.</translation>
    </message>
    <message>
        <source>Edit this environment and choose a valid runner, then click Install again.</source>
        <translation>Edite este ambiente, escolha um executor válido e clique em Instalar novamente.</translation>
    </message>
    <message>
        <source>Orvel could not configure this environment. Close the game if it is running, then try again.</source>
        <translation>O Orvel não conseguiu configurar este ambiente. Feche o jogo, se estiver em execução, e tente novamente.</translation>
    </message>
    <message>
        <source>Orvel cannot set up this environment: the name of its folder is not UTF-8. Rename the folder, then click Refresh: {}</source>
        <translation>O Orvel não pode configurar este ambiente: o nome da pasta não está em UTF-8. Renomeie a pasta e clique em Atualizar: {}</translation>
    </message>
    <message>
        <source>Orvel has not downloaded the OpenTrack compatibility files yet. Check the internet connection and click Refresh in a minute, or choose the Optimized driver.</source>
        <translation>O Orvel ainda não baixou os arquivos de compatibilidade do OpenTrack. Verifique a conexão com a Internet e clique em Atualizar daqui a um minuto, ou escolha o driver Otimizado.</translation>
    </message>
    <message>
        <source>Could Not Configure Driver</source>
        <translation>Não foi possível configurar o driver</translation>
    </message>
    <message>
        <source>Orvel could not configure this compatibility environment. Close the game and any app that may still be using this compatibility environment, Wine prefix, CrossOver bottle, or wineserver. Then click Install again. If this keeps failing, edit the environment and check that the runner is valid.</source>
        <translation>O Orvel não conseguiu configurar este ambiente de compatibilidade. Feche o jogo e qualquer aplicativo que ainda possa estar usando este ambiente de compatibilidade, prefixo do Wine, bottle do CrossOver ou wineserver. Depois, clique em Instalar novamente. Se a falha continuar, edite o ambiente e verifique se o executor é válido.</translation>
    </message>
    <message>
        <source>Opentrack Application</source>
        <translation>Aplicativo Opentrack</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose which interface is installed for this system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escolha qual interface será instalada neste sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Compatibility&lt;/b&gt;&lt;br&gt;Uses the established OpenTrack/FreeTrack 2.0 interface. Some games like Elite Dangerous only support this method, but it can cause issues like locking the mouse controls in games like Euro Truck Simulator 2 when tracking is not active.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Optimized&lt;/b&gt;&lt;br&gt;Uses the interface optimized for the Orvel Eye Zevarez that achieves even smoother rendering and lower latency in compatibility environments like Wine, Proton, Lutris, or CrossOver. However, some games like Elite Dangerous do not support it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Not Installed&lt;/b&gt;&lt;br&gt;Removes the driver installation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Compatibilidade&lt;/b&gt;&lt;br&gt;Usa a interface consagrada OpenTrack/FreeTrack 2.0. Alguns jogos, como Elite Dangerous, só suportam este método, mas ele pode causar problemas, como travar os controles do mouse em jogos como Euro Truck Simulator 2 quando o rastreamento não está ativo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Otimizado&lt;/b&gt;&lt;br&gt;Usa a interface otimizada para o Orvel Eye Zevarez, que oferece uma renderização ainda mais suave e menor latência em ambientes de compatibilidade como Wine, Proton, Lutris ou CrossOver. No entanto, alguns jogos, como Elite Dangerous, não a suportam.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Não instalado&lt;/b&gt;&lt;br&gt;Remove a instalação do driver.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: Driver installation takes 30-60 seconds per environment and can fail in an active environment. This means the game or game launcher can&apos;t be running.</source>
        <translation>Aviso: a instalação do driver leva de 30 a 60 segundos por ambiente e pode falhar em um ambiente ativo. Isso significa que o jogo ou o inicializador do jogo não pode estar em execução.</translation>
    </message>
    <message>
        <source>Start Tracker at App Launch</source>
        <translation>Iniciar rastreador ao abrir o app</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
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
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Tracked Eyes</source>
        <translation>Olhos rastreados</translation>
    </message>
    <message>
        <source>Choose to track the left eye, right eye, or both eyes to determine where you are looking on the screen. Select &apos;Both&apos; for optimal tracking robustness when possible. Choose &apos;Left Only&apos; or &apos;Right Only&apos; if you have one notable dominant eye.</source>
        <translation>Escolha rastrear o olho esquerdo, o olho direito ou ambos para determinar para onde você está olhando na tela. Selecione &apos;Ambos&apos; para obter o rastreamento mais robusto sempre que possível. Escolha &apos;Esquerdo&apos; ou &apos;Direito&apos; se você tiver um olho dominante bem marcado.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Preview Video</source>
        <translation>Visualizar vídeo</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Connect</source>
        <translation>Salvar &amp;&amp; conectar</translation>
    </message>
    <message>
        <source>Connect your iOS device to your PC using the selected method.
Open the app and activate &apos;Streaming&apos;.</source>
        <translation>Conecte seu dispositivo iOS ao PC usando o método selecionado.
Abra o app e ative &apos;Streaming&apos;.</translation>
    </message>
    <message>
        <source>Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye Zevarez to work best.</source>
        <translation>Sua câmera deve ficar no centro do monitor (em cima ou embaixo) para que o Orvel Eye Zevarez funcione melhor.</translation>
    </message>
    <message>
        <source>Camera Tilt (degrees)</source>
        <translation>Inclinação da câmera (graus)</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>graus</translation>
    </message>
    <message>
        <source>(Unavailable) </source>
        <translation>(Indisponível) </translation>
    </message>
    <message>
        <source>Bad Screen</source>
        <translation>Tela inadequada</translation>
    </message>
    <message>
        <source>This display is not supported by Orvel Eye Zevarez features with the current camera placement.</source>
        <translation>Esta tela não é suportada pelos recursos do Orvel Eye Zevarez com o posicionamento atual da câmera.</translation>
    </message>
    <message>
        <source>This screen&apos;s support is limited due to the distant placement to the webcam, or because its size is larger than 30&apos;&apos;, which may cause unreliable tracking.</source>
        <translation>O suporte a esta tela é limitado porque ela está longe da webcam ou porque tem mais de 30&apos;&apos;, o que pode tornar o rastreamento pouco confiável.</translation>
    </message>
    <message>
        <source>Power Plan</source>
        <translation>Plano de energia</translation>
    </message>
    <message>
        <source>Graphics Device Settings</source>
        <translation>Configurações do dispositivo gráfico</translation>
    </message>
    <message>
        <source>Graphics Device Selection</source>
        <translation>Seleção do dispositivo gráfico</translation>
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
        <translation>Atalhos gerais</translation>
    </message>
    <message>
        <source>PRESS A KEY OR SHORTCUT</source>
        <translation>PRESSIONE UMA TECLA OU ATALHO</translation>
    </message>
    <message>
        <source>This hotkey was previously assigned to &quot;{}&quot; </source>
        <translation>Este atalho estava atribuído antes a &quot;{}&quot; </translation>
    </message>
    <message>
        <source>This hotkey conflicts with a shortcut used by another application.</source>
        <translation>Este atalho entra em conflito com um atalho usado por outro aplicativo.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUM</translation>
    </message>
    <message>
        <source>CLICK TO ASSIGN A HOTKEY</source>
        <translation>CLIQUE PARA ATRIBUIR UM ATALHO</translation>
    </message>
    <message>
        <source>(No Hotkey Assigned)</source>
        <translation>(Nenhum atalho atribuído)</translation>
    </message>
    <message>
        <source>Add Hotkey</source>
        <translation>Adicionar atalho</translation>
    </message>
    <message>
        <source>Assign an additional hotkey to this action.</source>
        <translation>Atribua um atalho adicional a esta ação.</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <source>Assign the default hotkey for this action.</source>
        <translation>Atribua o atalho padrão a esta ação.</translation>
    </message>
    <message>
        <source>Unassign</source>
        <translation>Remover atribuição</translation>
    </message>
    <message>
        <source>Unassign the hotkey from this action.</source>
        <translation>Remova o atalho atribuído a esta ação.</translation>
    </message>
    <message>
        <source>GAMEPAD</source>
        <translation>CONTROLE</translation>
    </message>
    <message>
        <source>ARCADE STICK</source>
        <translation>CONTROLE ARCADE</translation>
    </message>
    <message>
        <source>FLIGHT STICK</source>
        <translation>JOYSTICK DE VOO</translation>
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
        <translation>CONTROLADOR</translation>
    </message>
    <message>
        <source>This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}</source>
        <translation>Esta atribuição é específica do dispositivo com vendorID: VID_{:04X} e productID: PID_{:04X}</translation>
    </message>
    <message>
        <source>Hotkey Info Box Open System Settings</source>
        <translation>Abrir configurações do sistema (caixa de informações de atalhos)</translation>
    </message>
    <message>
        <source>Warning: Keyboard hotkeys will not be detected outside of the Orvel Eye Zevarez app running in the foreground due to your current system configuration. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Aviso: devido à configuração atual do seu sistema, os atalhos de teclado não serão detectados fora do Orvel Eye Zevarez quando ele não estiver em primeiro plano. Para saber como corrigir isso, acesse &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To maximize keyboard hotkey detection for games running in exclusive input capture, consider enabling the maximum compatibility mode: go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>Para melhorar ao máximo a detecção de atalhos de teclado em jogos que capturam a entrada de forma exclusiva, considere ativar o modo de compatibilidade máxima: acesse &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Keyboard input access is not available. To enable, go to &quot;Settings &gt; Privacy &amp; Security &gt; Input Monitoring&quot; and toggle On the permission for Orvel Eye Zevarez.</source>
        <translation>O acesso à entrada do teclado não está disponível. Para ativá-lo, vá em &quot;Ajustes &gt; Privacidade e Segurança &gt; Monitoramento de Entrada&quot; e ative a permissão para o Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Gamepad input access is unavailable. To learn how to fix this, go to &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</source>
        <translation>O acesso à entrada do gamepad não está disponível. Para saber como corrigir isso, acesse &lt;a href=&quot;https://support.orvel.example/hotkeys-linux&quot;&gt;https://support.orvel.example/hotkeys-linux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Hotkeys are now working system-wide.</source>
        <translation>Os atalhos agora funcionam em todo o sistema.</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botão</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus. Installing keyboard access makes them work everywhere, including in games and other apps.</source>
        <translation>Os atalhos só funcionam enquanto o Orvel está em foco. Instalar o acesso ao teclado faz com que funcionem em qualquer lugar, inclusive em jogos e outros apps.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games. Some fullscreen Wayland games can block them. Installing keyboard access gives the most reliable in-game experience.</source>
        <translation>Os atalhos funcionam nos seus apps e na maioria dos jogos. Alguns jogos do Wayland em tela cheia podem bloqueá-los. Instalar o acesso ao teclado oferece a experiência mais confiável dentro do jogo.</translation>
    </message>
    <message>
        <source>Hotkeys already work everywhere on this system, including in fullscreen games. Installing keyboard access is optional — it moves Orvel&apos;s keyboard detection into a dedicated background service, the same setup used on Wayland and SteamOS Game Mode.</source>
        <translation>Os atalhos já funcionam em qualquer lugar neste sistema, inclusive em jogos em tela cheia. Instalar o acesso ao teclado é opcional: isso transfere a detecção de teclado do Orvel para um serviço dedicado em segundo plano, a mesma configuração usada no Wayland e no Modo Jogo do SteamOS.</translation>
    </message>
    <message>
        <source>SteamOS Game Mode has limited support for hotkeys from desktop apps. Installing keyboard access gives Orvel reliable hotkey detection in Game Mode.</source>
        <translation>O Modo Jogo do SteamOS tem suporte limitado a atalhos de apps de desktop. Instalar o acesso ao teclado garante ao Orvel uma detecção confiável de atalhos no Modo Jogo.</translation>
    </message>
    <message>
        <source>Hotkeys won&apos;t work in games or other apps. Granting Accessibility access in System Settings enables system-wide hotkeys.</source>
        <translation>Os atalhos não funcionarão em jogos nem em outros apps. Conceder acesso de Acessibilidade nos Ajustes do Sistema ativa os atalhos em todo o sistema.</translation>
    </message>
    <message>
        <source>Orvel can&apos;t read your controller&apos;s buttons. Installing gamepad access enables the buttons you&apos;ve bound as hotkeys.</source>
        <translation>O Orvel não consegue ler os botões do seu controle. Instalar o acesso ao gamepad ativa os botões que você atribuiu como atalhos.</translation>
    </message>
    <message>
        <source>If you bind a controller button as a hotkey, you&apos;ll need gamepad access. Installing it now is optional.</source>
        <translation>Se você atribuir um botão do controle como atalho, precisará de acesso ao gamepad. Instalá-lo agora é opcional.</translation>
    </message>
    <message>
        <source>If you already logged out and back in but Orvel Eye Zevarez still suggests installing keyboard access, reboot your computer and launch Orvel again.</source>
        <translation>Se você já saiu e entrou novamente na sessão, mas o Orvel Eye Zevarez ainda sugere instalar o acesso ao teclado, reinicie o computador e abra o Orvel novamente.</translation>
    </message>
    <message>
        <source>Hotkeys only work while Orvel is in focus, and Orvel can&apos;t read your controller&apos;s buttons. Installing keyboard and gamepad access makes both work everywhere.</source>
        <translation>Os atalhos só funcionam enquanto o Orvel está em foco, e o Orvel não consegue ler os botões do seu controle. Instalar o acesso ao teclado e ao gamepad faz com que ambos funcionem em qualquer lugar.</translation>
    </message>
    <message>
        <source>Hotkeys work in your apps and most games, but Orvel can&apos;t read your controller&apos;s buttons. Some fullscreen Wayland games can also block keyboard hotkeys. Installing keyboard and gamepad access gives the most reliable experience.</source>
        <translation>Os atalhos funcionam nos seus apps e na maioria dos jogos, mas o Orvel não consegue ler os botões do seu controle. Alguns jogos do Wayland em tela cheia também podem bloquear os atalhos de teclado. Instalar o acesso ao teclado e ao gamepad oferece a experiência mais confiável.</translation>
    </message>
    <message>
        <source>Click the banner to learn more about Corvane and the Orvel app for gaming and streaming.</source>
        <translation>Clique no banner para saber mais sobre a Corvane e o app Orvel para jogos e streaming.</translation>
    </message>
    <message>
        <source>Section More From Corvane</source>
        <translation>Mais da Corvane</translation>
    </message>
    <message>
        <source>About Orvel Eye Zevarez</source>
        <translation>Sobre o Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>No YouTube Connection</source>
        <translation>Sem conexão com o YouTube</translation>
    </message>
    <message>
        <source>Loading YouTube Video</source>
        <translation>Carregando vídeo do YouTube</translation>
    </message>
    <message>
        <source>Help us improve Orvel Eye Zevarez</source>
        <translation>Ajude-nos a melhorar o Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>On a scale of 0 to 10, how likely are you to recommend Orvel Eye Zevarez to other gamers and streamers?</source>
        <translation>De 0 a 10, quanto você recomendaria o Orvel Eye Zevarez a outros jogadores?</translation>
    </message>
    <message>
        <source>Privacy Notice</source>
        <translation>Aviso de privacidade</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez processes your camera feed locally to protect your privacy. For more information view our privacy policy.</source>
        <translation>O Orvel Eye Zevarez processa a imagem da sua câmera localmente para proteger sua privacidade. Para mais informações, consulte nossa política de privacidade.</translation>
    </message>
    <message>
        <source>Configuration Required</source>
        <translation>Configuração necessária</translation>
    </message>
    <message>
        <source>Finish setting up a camera device and calibrate to start using Orvel Eye Zevarez.</source>
        <translation>Termine de configurar uma câmera e faça a calibração para começar a usar o Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Calibration Required</source>
        <translation>Calibração necessária</translation>
    </message>
    <message>
        <source>Complete the calibration process to start using Orvel Eye Zevarez.</source>
        <translation>Conclua o processo de calibração para começar a usar o Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is disabled</source>
        <translation>O Orvel Eye Zevarez está desativado</translation>
    </message>
    <message>
        <source>Your system configuration has changed. Manage the tracker settings to reconfigure</source>
        <translation>A configuração do seu sistema mudou. Gerencie as configurações do rastreador para reconfigurar</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application or manage camera settings to reconfigure Orvel Eye Zevarez.</source>
        <translation>A webcam está sendo usada por outro aplicativo. Selecione &quot;Orvel Virtual Camera&quot; como dispositivo de entrada no outro aplicativo ou gerencie as configurações da câmera para reconfigurar o Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>A webcam selecionada é incompatível. Se ela estiver sendo usada por outro aplicativo, acesse esse aplicativo e defina um formato de webcam compatível ou selecione &quot;Orvel Virtual Camera&quot; como dispositivo de entrada.</translation>
    </message>
    <message>
        <source>The selected webcam is currently incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device.</source>
        <translation>A webcam selecionada está incompatível no momento. Se ela estiver sendo usada por outro aplicativo, acesse esse aplicativo e defina um formato de webcam compatível ou selecione &quot;Orvel Virtual Camera&quot; como dispositivo de entrada.</translation>
    </message>
    <message>
        <source>The webcam is currently open by another application. Select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>A webcam está sendo usada por outro aplicativo. Selecione &quot;Orvel Virtual Camera&quot; como dispositivo de entrada no outro aplicativo se quiser que ambos os aplicativos usem esta câmera.</translation>
    </message>
    <message>
        <source>The selected webcam is incompatible. If it is currently in use by another application, go there and set a compatible webcam format or select &quot;Orvel Virtual Camera&quot; as input device in the other application if you would like both applications to use this camera.</source>
        <translation>A webcam selecionada é incompatível. Se ela estiver sendo usada por outro aplicativo, acesse esse aplicativo e defina um formato de webcam compatível ou selecione &quot;Orvel Virtual Camera&quot; como dispositivo de entrada no outro aplicativo se quiser que ambos os aplicativos usem esta câmera.</translation>
    </message>
    <message>
        <source>Device is currently unavailable.</source>
        <translation>O dispositivo não está disponível no momento.</translation>
    </message>
    <message>
        <source>Failed to start the API server. Likely another application is using the exact same communication channel and needs to be closed first.</source>
        <translation>Falha ao iniciar o servidor da API. Provavelmente outro aplicativo está usando exatamente o mesmo canal de comunicação e precisa ser fechado primeiro.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gerenciar</translation>
    </message>
    <message>
        <source>Camera Tilt</source>
        <translation>Inclinação da câmera</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Iniciar jogo</translation>
    </message>
    <message>
        <source>Place your camera at the top or bottom center of the screen you want to calibrate (for example, your main gaming display).&lt;br&gt;
Click the matching camera icon below to confirm. We compensate if your camera is not perfectly centered.</source>
        <translation>Coloque sua câmera no centro da parte superior ou inferior da tela que você deseja calibrar (por exemplo, sua tela principal de jogos).&lt;br&gt;
Clique no ícone de câmera correspondente abaixo para confirmar. Nós compensamos se a câmera não estiver perfeitamente centralizada.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera. For a built-in webcam, select &lt;b&gt;No tilt&lt;/b&gt;.</source>
        <translation>Selecione a inclinação da sua câmera. Para uma webcam integrada, selecione &lt;b&gt;Sem inclinação&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Toggle the tracker on to activate the Immersive Camera.  You can now start your game. &lt;br&gt;
Restart the game if it was running before installing {}. Click here to see all &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;supported games&lt;/a&gt;.</source>
        <translation>Ative o rastreador para ativar a câmera imersiva.  Agora você já pode iniciar seu jogo. &lt;br&gt;
Reinicie o jogo se ele já estava aberto antes da instalação do {}. Clique aqui para ver todos os &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;jogos compatíveis&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Visit this website to find compatible games and game-specific instructions.
Toggle ON or OFF tracking when desired.</source>
        <translation>Acesse este site para encontrar jogos compatíveis e instruções específicas para cada jogo.
Ative ou desative o rastreamento quando quiser.</translation>
    </message>
    <message>
        <source>✅ Zevarez Is Ready!</source>
        <translation>✅ O Zevarez está pronto!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>To use the Immersive Camera feature, start or restart your game to control the in-game camera with your eye and head movements.&lt;br&gt;
A few exceptions (e.g. Star Citizen, F1, Farming Simulator) require a quick in-game setting change.</source>
        <translation>Para usar a câmera imersiva, inicie ou reinicie seu jogo e controle a câmera do jogo com os movimentos dos seus olhos e da sua cabeça.&lt;br&gt;
Algumas exceções (por exemplo, Star Citizen, F1, Farming Simulator) exigem uma rápida alteração nas configurações do jogo.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Done Find Explore Settings</source>
        <translation>Explorar as configurações</translation>
    </message>
    <message>
        <source>Unable to calibrate.</source>
        <translation>Não foi possível calibrar.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez is now setup</source>
        <translation>O Orvel Eye Zevarez está configurado</translation>
    </message>
    <message>
        <source>Finish dialog.</source>
        <translation>Caixa de diálogo de conclusão.</translation>
    </message>
    <message>
        <source>Finish Dialog</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Use a shortcut to toggle Privacy Filter whenever you need it.</source>
        <translation>Use um atalho para ativar ou desativar o filtro de privacidade sempre que precisar.</translation>
    </message>
    <message>
        <source>Quick recalibration.</source>
        <translation>Recalibração rápida.</translation>
    </message>
    <message>
        <source>Quickly access Orvel Eye Zevarez features in the tray menu.</source>
        <translation>Acesse rapidamente os recursos do Orvel Eye Zevarez pelo menu da bandeja.</translation>
    </message>
    <message>
        <source>-20 degrees</source>
        <translation>-20 graus</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 graus</translation>
    </message>
    <message>
        <source>20 degrees</source>
        <translation>20 graus</translation>
    </message>
    <message>
        <source>Immersion Setup Step0</source>
        <translation>Etapa 0 da configuração de imersão</translation>
    </message>
    <message>
        <source>Immersion Setup Setup Immersion</source>
        <translation>Configurar a imersão</translation>
    </message>
    <message>
        <source>Naturally control the in-game camera based on your head and eye movements. &lt;br&gt; Install the required &quot;{}&quot; and
enable direct control in 200+ compatible games (the Opentrack application is not required).</source>
        <translation>Controle a câmera do jogo de forma natural com os movimentos da sua cabeça e dos seus olhos. &lt;br&gt; Instale o &quot;{}&quot; necessário e
ative o controle direto em mais de 200 jogos compatíveis (o aplicativo Opentrack não é necessário).</translation>
    </message>
    <message>
        <source>Install &amp;&amp; Configure</source>
        <translation>Instalar &amp;&amp; configurar</translation>
    </message>
    <message>
        <source>Immersion Setup Skip This</source>
        <translation>Pular esta etapa</translation>
    </message>
    <message>
        <source>Failed - Check Connection</source>
        <translation>Falha - Verifique a conexão</translation>
    </message>
    <message>
        <source>Installation succeeded</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>The eye tracking overlay shows where you&apos;re looking. Use it for recordings or real-time feedback.
Don&apos;t worry if it&apos;s not perfect, you&apos;ll still get a great gaming experience.</source>
        <translation>A sobreposição de rastreamento ocular mostra para onde você está olhando. Use-a em gravações ou para ter um retorno em tempo real.
Não se preocupe se ela não for perfeita: você ainda terá uma ótima experiência de jogo.</translation>
    </message>
    <message>
        <source>To recenter, press and hold the hotkey while tracking is active. A center point will appear. Look at the point and then release.&lt;br&gt;
This is how you recenter the Immersive Camera during gameplay!</source>
        <translation>Para recentralizar, mantenha o atalho pressionado enquanto o rastreamento estiver ativo. Um ponto central vai aparecer. Olhe para o ponto e depois solte.&lt;br&gt;
É assim que você recentraliza a câmera imersiva durante o jogo!</translation>
    </message>
    <message>
        <source>Calibrate Orvel Eye Zevarez</source>
        <translation>Calibrar o Orvel Eye Zevarez</translation>
    </message>
    <message>
        <source>1. Fix your eyes on the center of the dot.
2. Move your head if needed, but let your eyes do most of the work.
3. Use your mouse to click the center of the dot.
</source>
        <translation>1. Fixe o olhar no centro do ponto.
2. Mova a cabeça se necessário, mas deixe os olhos fazerem a maior parte do trabalho.
3. Use o mouse para clicar no centro do ponto.
</translation>
    </message>
    <message>
        <source>Not tracking you.
Please make sure your face is visible and well illuminated.

</source>
        <translation>Você não está sendo rastreado.
Verifique se seu rosto está visível e bem iluminado.

</translation>
    </message>
    <message>
        <source>Mirror Video</source>
        <translation>Espelhar vídeo</translation>
    </message>
    <message>
        <source>For webcams which deliver a mirrored video feed, this option allows you to revert the mirroring to the original orientation.

This is important because the Orvel Eye Zevarez requires a non-mirrored video feed for the head and eye tracking to work as intended.

If you do not know whether your webcam requires reverting the mirroring, try to do a Calibration. If the webcam was mirrored, the Orvel Eye Zevarez will automatically set this option to the right value.</source>
        <translation>Para webcams que fornecem uma imagem espelhada, esta opção permite reverter o espelhamento para a orientação original.

Isso é importante porque o Orvel Eye Zevarez precisa de uma imagem não espelhada para que o rastreamento de cabeça e ocular funcione como esperado.

Se você não sabe se sua webcam precisa reverter o espelhamento, tente fazer uma calibração. Se a webcam estiver espelhada, o Orvel Eye Zevarez ajustará esta opção automaticamente para o valor correto.</translation>
    </message>
    <message>
        <source>Reason Unknown. Please try again.</source>
        <translation>Motivo desconhecido. Tente novamente.</translation>
    </message>
    <message>
        <source>The calibration failed because you were not being tracked.
Please make sure your face is visible and well illuminated.</source>
        <translation>A calibração falhou porque você não estava sendo rastreado.
Verifique se seu rosto está visível e bem iluminado.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Start the calibration: look at the points shown on your screen so that the tracker learns where you are looking.</source>
        <translation>Inicia a calibração: olhe para os pontos mostrados na tela para que o rastreador aprenda para onde você está olhando.</translation>
    </message>
    <message>
        <source>Quick Recalibration Hotkey</source>
        <translation>Atalho de recalibração rápida</translation>
    </message>
    <message>
        <source>The hotkey that recenters the tracking: look at the center of your screen and press it.</source>
        <translation>O atalho que recentraliza o rastreamento: olhe para o centro da tela e pressione-o.</translation>
    </message>
    <message>
        <source>How opaque the overlay is that appears on your screen while the tracking is recentered.</source>
        <translation>A opacidade da sobreposição que aparece na tela enquanto o rastreamento é recentralizado.</translation>
    </message>
    <message>
        <source>How strongly the gaze point is smoothed: more filtering steadies the point, less filtering lets it follow your eyes faster.</source>
        <translation>Quanto o ponto do olhar é suavizado: mais filtragem o estabiliza, menos filtragem faz com que siga seus olhos mais rápido.</translation>
    </message>
    <message>
        <source>How strongly head movements are smoothed: more smoothing steadies the head pose, less smoothing lets it react faster.</source>
        <translation>Quanto os movimentos da cabeça são suavizados: mais suavização estabiliza a pose, menos faz com que reaja mais rápido.</translation>
    </message>
    <message>
        <source>Privacy Filter Mode</source>
        <translation>Modo do filtro de privacidade</translation>
    </message>
    <message>
        <source>Privacy Filter Visible Area</source>
        <translation>Área visível do filtro de privacidade</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to automatically look your screen after Orvel Eye Zevarez does not detect your face.</source>
        <translation>Configure quanto tempo leva para a tela ser bloqueada automaticamente depois que o Orvel Eye Zevarez deixa de detectar seu rosto.</translation>
    </message>
    <message>
        <source>Gaze Overlay Widget</source>
        <translation>Widget de sobreposição do olhar</translation>
    </message>
    <message>
        <source>Gaze overlay widget.</source>
        <translation>Widget de sobreposição do olhar.</translation>
    </message>
    <message>
        <source>Hide Overlay For
Recording/Streaming</source>
        <translation>Ocultar sobreposição ao
gravar/transmitir</translation>
    </message>
    <message>
        <source>Enable to hide the overlay on your screen. The overlay can be found as an additional input called &apos;Eye Tracking Overlay&apos; on streaming or recording software like OBS.</source>
        <translation>Ative para ocultar a sobreposição na sua tela. A sobreposição fica disponível como uma entrada adicional chamada &apos;Eye Tracking Overlay&apos; em softwares de streaming ou gravação como o OBS.</translation>
    </message>
    <message>
        <source>Hide overlay for recording/streaming is ON on your settings. The overlay can be found as the input &apos;Eye Tracking Overlay&apos; on software like OBS.</source>
        <translation>A opção Ocultar sobreposição ao gravar/transmitir está ATIVADA nas suas configurações. A sobreposição fica disponível como a entrada &apos;Eye Tracking Overlay&apos; em softwares como o OBS.</translation>
    </message>
    <message>
        <source>Use the hotkey to make the mouse jump to the area you are looking at. Click to assign a new hotkey on the hotkeys panel.

Pro tip: Assign the hotkey to an extra button on your external mouse device for even quicker access.</source>
        <translation>Use o atalho para fazer o ponteiro do mouse saltar para a área que você está olhando. Clique para atribuir um novo atalho no painel de atalhos.

Dica profissional: atribua o atalho a um botão extra do seu mouse externo para um acesso ainda mais rápido.</translation>
    </message>
    <message>
        <source>Warp on Touch</source>
        <translation>Saltar ao tocar</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving; or use a hotkey. The mouse pointer will jump to the area that you are looking at.

Note: This functionality is only available for the camera screen (i.e. calibration screen), as configured in the camera settings.</source>
        <translation>Coloque o dedo no touchpad e comece a movê-lo, ou use um atalho. O ponteiro do mouse vai saltar para a área que você está olhando.

Observação: este recurso só está disponível para a tela da câmera (ou seja, a tela de calibração), conforme definido nas configurações da câmera.</translation>
    </message>
    <message>
        <source>Installing the &quot;FreeTrack 2.0&quot; protocol in your system is necessary for compatible games to detect it.

Uninstall only when you want to entirely disable it system-wide. For example, so that games like ETS2 fully return to mouse controls, or if you may want to enable another application which relies on the same protocol such as Opentrack.

Relaunch the game for installation changes to take effect.</source>
        <translation>É necessário instalar o protocolo &quot;FreeTrack 2.0&quot; no seu sistema para que os jogos compatíveis o detectem.

Desinstale apenas quando quiser desativá-lo por completo em todo o sistema. Por exemplo, para que jogos como ETS2 voltem totalmente aos controles do mouse ou se você quiser ativar outro aplicativo que dependa do mesmo protocolo, como o Opentrack.

Reinicie o jogo para que as alterações da instalação tenham efeito.</translation>
    </message>
    <message>
        <source>Enabling the FreeTrack 2.0 output will allow the Orvel Eye Zevarez to directly control the game camera in 200+ compatible games.</source>
        <translation>Ativar a saída FreeTrack 2.0 permite que o Orvel Eye Zevarez controle diretamente a câmera em mais de 200 jogos compatíveis.</translation>
    </message>
    <message>
        <source>This protocol is currently not installed on your system and thus compatible games will not work with the Orvel Eye Zevarez. </source>
        <translation>Este protocolo não está instalado no seu sistema e, por isso, os jogos compatíveis não funcionarão com o Orvel Eye Zevarez. </translation>
    </message>
    <message>
        <source>Reinstall to re-enable.</source>
        <translation>Reinstale para reativar.</translation>
    </message>
    <message>
        <source>An external application is overriding the installation of this protocol. Compatible games will not work directly with the Orvel Eye Zevarez until you reinstall.</source>
        <translation>Um aplicativo externo está sobrescrevendo a instalação deste protocolo. Os jogos compatíveis não funcionarão diretamente com o Orvel Eye Zevarez até que você o reinstale.</translation>
    </message>
    <message>
        <source>FreeTrack 2.0 is not installed</source>
        <translation>O FreeTrack 2.0 não está instalado</translation>
    </message>
    <message>
        <source>Setup Guide</source>
        <translation>Guia inicial</translation>
    </message>
    <message>
        <source>Start the application automatically when you sign in to your computer.</source>
        <translation>Inicia o aplicativo automaticamente quando você entra no computador.</translation>
    </message>
    <message>
        <source>Switch the tracker on as soon as the application starts.</source>
        <translation>Liga o rastreador assim que o aplicativo é iniciado.</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Seleção de vídeo</translation>
    </message>
    <message>
        <source>Exclusive
Select &apos;Exclusive&apos; to let Orvel Eye Zevarez control the camera&apos;s settings, optimizing tracking performance at your chosen framerate and resolution. Some apps won&apos;t be able to use the camera directly. They can still access the video feed by choosing &apos;Orvel Virtual Camera&apos; as their input device.

Shared
Choose &apos;Shared&apos; to let other apps control the camera. Orvel will still receive the video feed in most cases. The tracking performance will vary based on how those apps set the resolution and framerate. This setting minimizes risk of conflict with other applications. If the camera feed is unavailable, close other apps using the camera and switch to &apos;Exclusive&apos;.
</source>
        <translation>Exclusivo
Selecione &apos;Exclusivo&apos; para permitir que o Orvel Eye Zevarez controle as configurações da câmera, otimizando o desempenho do rastreamento na taxa de quadros e na resolução escolhidas. Alguns apps não poderão usar a câmera diretamente, mas ainda poderão acessar a imagem escolhendo &apos;Orvel Virtual Camera&apos; como dispositivo de entrada.

Compartilhado
Escolha &apos;Compartilhado&apos; para permitir que outros apps controlem a câmera. Na maioria dos casos, o Orvel continuará recebendo a imagem. O desempenho do rastreamento vai variar conforme esses apps definirem a resolução e a taxa de quadros. Esta configuração minimiza o risco de conflito com outros aplicativos. Se a imagem da câmera não estiver disponível, feche os outros apps que estão usando a câmera e mude para &apos;Exclusivo&apos;.
</translation>
    </message>
    <message>
        <source>The resolution and frame rate the camera delivers. Higher values track more precisely but need more processing power.</source>
        <translation>A resolução e a taxa de quadros da câmera. Valores mais altos rastreiam com mais precisão, mas exigem mais processamento.</translation>
    </message>
    <message>
        <source>Graphics Device</source>
        <translation>Dispositivo gráfico</translation>
    </message>
    <message>
        <source>The graphics device that runs the tracking.</source>
        <translation>O dispositivo gráfico que executa o rastreamento.</translation>
    </message>
    <message>
        <source>Use this hotkey to quickly recalibrate the eye tracker while also recentering the Immersive Camera to your current head pose as follows:

1) press and hold to display one calibration point;
2) position your head comfortably, facing forward;
3) look at the point;
4) release.

Takes effect only while the Zevarez is active. This process can be done quickly.</source>
        <translation>Use este atalho para recalibrar rapidamente o rastreador ocular e, ao mesmo tempo, recentralizar a câmera imersiva na posição atual da sua cabeça, assim:

1) mantenha pressionado para exibir um ponto de calibração;
2) posicione a cabeça de forma confortável, olhando para a frente;
3) olhe para o ponto;
4) solte.

Só tem efeito enquanto o Zevarez estiver ativo. O processo é rápido.</translation>
    </message>
    <message>
        <source>Enable or Disable Privacy Filter and control how your privacy is protected with a fast keyboard action.</source>
        <translation>Ative ou desative o filtro de privacidade e controle como sua privacidade é protegida com uma ação rápida de teclado.</translation>
    </message>
    <message>
        <source>Enable or disable Eye Tracking Overlay.

Note that the Eye Tracking Overlay is only visible while the Zevarez is active.</source>
        <translation>Ative ou desative a sobreposição de rastreamento ocular.

Observe que a sobreposição de rastreamento ocular só fica visível enquanto o Zevarez estiver ativo.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Ative ou desative a {IN_GAME_CAMERA_SETTINGS_ADVANCED_EYE_TRACKING_SECTION}. Aplica-se apenas ao perfil atual da câmera imersiva.</translation>
    </message>
    <message>
        <source>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</source>
        <translation>{IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}</translation>
    </message>
    <message>
        <source>Enable or disable the {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Applies only to the current Immersive Camera profile.</source>
        <translation>Ative ou desative a {IN_GAME_CAMERA_SETTINGS_ADVANCED_HEAD_TRACKING_SECTION}. Aplica-se apenas ao perfil atual da câmera imersiva.</translation>
    </message>
    <message>
        <source>Your Presence Is Not Detected</source>
        <translation>Sua presença não foi detectada</translation>
    </message>
    <message>
        <source>Session will lock in 5 seconds</source>
        <translation>A sessão será bloqueada em 5 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 4 seconds</source>
        <translation>A sessão será bloqueada em 4 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 3 seconds</source>
        <translation>A sessão será bloqueada em 3 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 2 seconds</source>
        <translation>A sessão será bloqueada em 2 segundos</translation>
    </message>
    <message>
        <source>Session will lock in 1 second</source>
        <translation>A sessão será bloqueada em 1 segundo</translation>
    </message>
    <message>
        <source>Session will now lock...</source>
        <translation>A sessão será bloqueada agora...</translation>
    </message>
    <message>
        <source>USB - Apple iTunes required</source>
        <translation>USB - Requer o Apple iTunes</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Acesso Pessoal</translation>
    </message>
    <message>
        <source>IP Address Input</source>
        <translation>Inserir endereço IP</translation>
    </message>
    <message>
        <source>Network Device Preview Video</source>
        <translation>Visualizar vídeo do dispositivo de rede</translation>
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
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Set your preferred language for Orvel Eye Zevarez (requires relaunch to update). This functionality is currently in a beta stage, and we&apos;re actively working to enhance it. If you encounter any translation errors or issues, please let us know so we can make improvements!</source>
        <translation>Defina seu idioma preferido para o Orvel Eye Zevarez (é necessário reiniciar para aplicar). Este recurso está em fase beta, e estamos trabalhando ativamente para melhorá-lo. Se você encontrar erros de tradução ou outros problemas, avise-nos para que possamos corrigi-los!</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Fast</source>
        <translation>Demo - Movimentos da cabeça - Rápido</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding rapidly to your head movements, which could be suitable for fast action combat.

It is achieved by increasing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; and slightly reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot; so the camera also responds faster to subtle head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Este perfil demonstra como fazer a câmera responder rapidamente aos movimentos da sua cabeça, o que pode ser adequado para combates de ação rápida.

Isso é feito aumentando &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; e reduzindo levemente &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_STABILITY_PARAMETER}&quot;, para que a câmera também responda mais rápido a movimentos sutis da cabeça. &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; foi reduzida para que você tenha movimentos de câmera menores.

A resposta aos movimentos dos olhos está desativada.</translation>
    </message>
    <message>
        <source>Demo - Head Movements - Relaxed</source>
        <translation>Demo - Movimentos da cabeça - Relaxado</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding smoothly to your head movements, suitable for a more relaxed immersive experience.

It is simply achieved by reducing &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot; so that the camera slowly responds to your head movements. The &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to let you experience smaller camera movements.

Response to eye movements is disabled.</source>
        <translation>Este perfil demonstra a câmera respondendo suavemente aos movimentos da sua cabeça, adequado para uma experiência imersiva mais relaxada.

Isso é feito simplesmente reduzindo &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_RESPONSIVENESS_PARAMETER}&quot;, para que a câmera responda lentamente aos movimentos da sua cabeça. &quot;{IMMERSIVE_CAMERA_BASIC_HEAD_TRACKING_SENSITIVITY_PARAMETER}&quot; foi reduzida para que você tenha movimentos de câmera menores.

A resposta aos movimentos dos olhos está desativada.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Snappy</source>
        <translation>Demo - Movimentos dos olhos - Ágil</translation>
    </message>
    <message>
        <source>This profile demonstrates the camera responding rapidly to your eye movements.

Try it by keeping your head still while looking between the center and the edges of the screen while gaming. 

The camera responds by abruptly switching from the forward position to the desired camera rotation as your look from the center to the edges of the screen. This is achived by maximizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; while minimizing the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; parameters. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; has been reduced to prevent too large camera shifts which can be disorienting to some users.

Response to head movements is disabled.</source>
        <translation>Este perfil demonstra a câmera respondendo rapidamente aos movimentos dos seus olhos.

Experimente mantendo a cabeça parada enquanto olha alternadamente para o centro e para as bordas da tela durante o jogo. 

A câmera responde mudando bruscamente da posição frontal para a rotação de câmera desejada quando você olha do centro para as bordas da tela. Isso é feito maximizando os parâmetros &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; e &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; e minimizando &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot;. &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_SENSITIVITY_PARAMETER}&quot; foi reduzida para evitar deslocamentos de câmera grandes demais, que podem desorientar alguns usuários.

A resposta aos movimentos da cabeça está desativada.</translation>
    </message>
    <message>
        <source>Demo - Eye Movements - Smooth</source>
        <translation>Demo - Movimentos dos olhos - Suave</translation>
    </message>
    <message>
        <source>This profile demonstrates how to achieve the camera responding smoothly and continuously to your eye movements.

Try it by keeping your head still while you look around the screen while gaming. This can make the camera respond in a subtle way without much distraction.

This is achieved by creating a continuous response by setting the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; to 0, while keeping the &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; and &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; to their balanced values which provide a linear response. The &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; is kept at the default value which delivers slow camera movements.

Response to head movements is disabled.</source>
        <translation>Este perfil demonstra como fazer a câmera responder de forma suave e contínua aos movimentos dos seus olhos.

Experimente mantendo a cabeça parada enquanto olha pela tela durante o jogo. Isso pode fazer a câmera responder de forma sutil, sem muita distração.

Isso é feito criando uma resposta contínua ao definir &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_DEADZONE_PARAMETER}&quot; como 0, mantendo &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_EXPONENT_PARAMETER}&quot; e &quot;{IN_GAME_CAMERA_SETTINGS_ADVANCED_IMPORTANCE_PARAMETER}&quot; em seus valores equilibrados, que oferecem uma resposta linear. &quot;{IMMERSIVE_CAMERA_BASIC_EYE_TRACKING_RESPONSIVENESS_PARAMETER}&quot; é mantida no valor padrão, que produz movimentos de câmera lentos.

A resposta aos movimentos da cabeça está desativada.</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfis</translation>
    </message>
    <message>
        <source>hotkey</source>
        <translation>atalho</translation>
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
        <translation>&lt;p&gt;COMECE AQUI&lt;/p&gt;

&lt;p&gt;Experimente cada um dos perfis Demo durante o jogo ({DEMO_PROFILES_OPEN_PROFILES_LINK}):&lt;/p&gt;

&lt;ul&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_RELAXED_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_HEAD_TRACKING_FAST_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_SNAPPY_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;li&gt;{DEMO_PRESET_EYE_TRACKING_CONTINUOUS_PROFILE_NAME_DEFAULT}&lt;/li&gt;
&lt;/ul&gt;

&lt;p&gt;Esses perfis mostram como os movimentos da cabeça e dos olhos podem controlar a câmera de forma independente e como diferentes velocidades de resposta afetam a experiência. Use o {DEMO_PROFILE_RECENTER_HOTKEY_TEXT} de &quot;{QUICK_RECALIBRATE_ACTION}&quot; após cada troca.&lt;/p&gt;

&lt;p&gt;Quando estiver pronto, experimente o &quot;{PROFILE_NAME_DEFAULT}&quot; como exemplo que combina o controle pela cabeça e pelos olhos, ou experimente um dos muitos {IN_GAME_CAMERA_SETTINGS_COMMUNITY_SECTION_LINK}.&lt;/p&gt;

&lt;p&gt;Use {IN_GAME_CAMERA_SETTINGS_SHOW_ADVANCED_SETTINGS_LINK} para ajustar cada tipo de movimento no perfil selecionado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Webcam eye and head tracking</source>
        <translation>Rastreamento ocular e de cabeça por webcam</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de serviço</translation>
    </message>
    <message>
        <source>You can hide the overlay from your own view but capture it in your recordings or even when streaming with tools like OBS or Streamlabs. Add it as a &apos;Window Capture&apos; source named &apos;Eye Tracking Overlay&apos; and select the &apos;Windows 10 (1903 and up)&apos; capture method.</source>
        <translation>Você pode ocultar a sobreposição da sua própria visão e ainda assim capturá-la nas suas gravações ou até mesmo em transmissões com ferramentas como OBS ou Streamlabs. Adicione-a como uma fonte &apos;Captura de janela&apos; chamada &apos;Eye Tracking Overlay&apos; e selecione o método de captura &apos;Windows 10 (1903 e superior)&apos;.</translation>
    </message>
    <message>
        <source>Your feedback was sent. Thank you!</source>
        <translation>Seu feedback foi enviado. Obrigado!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Very likely</source>
        <translation>Muito provável</translation>
    </message>
    <message>
        <source>Not likely</source>
        <translation>Pouco provável</translation>
    </message>
    <message>
        <source>Jump the mouse pointer to where you look with a hotkey.</source>
        <translation>Faça o ponteiro do mouse saltar para onde você olha com um atalho.</translation>
    </message>
    <message>
        <source>Touch your touchpad to bring the pointer to where you look.</source>
        <translation>Toque no touchpad para levar o ponteiro até onde você olha.</translation>
    </message>
    <message>
        <source>Move the pointer to the screen you look at.</source>
        <translation>Mova o ponteiro para a tela que você está olhando.</translation>
    </message>
    <message>
        <source>Blur or dim the parts of your screen you are not looking at.</source>
        <translation>Desfoque ou escureça as partes da tela que você não está olhando.</translation>
    </message>
    <message>
        <source>https://facebook.example/sharer/sharer.php?u={localized_app_website}</source>
        <translation>https://facebook.example/sharer/sharer.php?u={localized_app_website}</translation>
    </message>
    <message>
        <source>https://reddit.example/submit?url={localized_app_website}&amp;title=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.</source>
        <translation>https://reddit.example/submit?url={localized_app_website}&amp;title=Estou+usando+este+rastreador+ocular+por+webcam+em+jogos+de+simula%C3%A7%C3%A3o.+Funciona+muito+bem,+%C3%A9+bem+mais+barato+que+rastreadores+de+hardware+e+tem+uma+demo+gratuita.+Recomendo+muito.</translation>
    </message>
    <message>
        <source>https://twitter.example/intent/tweet?text=Using+this+webcam+eye+tracker+for+sim+games.+Works+great,+way+cheaper+than+hardware+trackers,+and+there&apos;s+a+free+demo.+Highly+recommend.+{localized_app_website}</source>
        <translation>https://twitter.example/intent/tweet?text=Estou+usando+este+rastreador+ocular+por+webcam+em+jogos+de+simula%C3%A7%C3%A3o.+Funciona+muito+bem,+%C3%A9+bem+mais+barato+que+rastreadores+de+hardware+e+tem+uma+demo+gratuita.+Recomendo+muito.+{localized_app_website}</translation>
    </message>
    <message>
        <source>Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there&apos;s a free demo. Highly recommend.
 {localized_app_website}</source>
        <translation>Estou usando este rastreador ocular por webcam em jogos de simulação. Funciona muito bem, é bem mais barato que rastreadores de hardware e tem uma demo gratuita. Recomendo muito.
 {localized_app_website}</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Refer &amp;&amp; Earn</source>
        <translation>Indique &amp;&amp; ganhe</translation>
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
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produtividade</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Copiado!</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the sign-in server. Please check whether access is being blocked by a VPN, antivirus, or firewall.</source>
        <translation>Não foi possível acessar o servidor de login. Verifique se o acesso está sendo bloqueado por uma VPN, um antivírus ou um firewall.</translation>
    </message>
    <message>
        <source>Complete your sign-in in the browser. Waiting</source>
        <translation>Conclua o login no navegador. Aguardando</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please check your connection (VPN, firewall) and try again.</source>
        <translation>Não foi possível verificar sua conta. Verifique sua conexão (VPN, firewall) e tente novamente.</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify your account. Please try again later. If this keeps happening, please get in touch with support@orvel.example.</source>
        <translation>Não foi possível verificar sua conta. Tente novamente mais tarde. Se isso continuar acontecendo, entre em contato com support@orvel.example.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Entrar com o Google</translation>
    </message>
    <message>
        <source>An error occurred. Please try again later.</source>
        <translation>Ocorreu um erro. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Incorrect email or password.</source>
        <translation>E-mail ou senha incorretos.</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Manter conectado</translation>
    </message>
    <message>
        <source>Sign in to use Orvel</source>
        <translation>Entre para usar o Orvel</translation>
    </message>
    <message>
        <source>No internet connection. Please check your network and try again.</source>
        <translation>Sem conexão com a internet. Verifique sua rede e tente novamente.</translation>
    </message>
    <message>
        <source>You&apos;ve been signed out.</source>
        <translation>Você saiu da sua conta.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Stability on Small Head Movements</source>
        <translation>Estabilidade em pequenos movimentos da cabeça</translation>
    </message>
    <message>
        <source>Stability on Small Eye Movements</source>
        <translation>Estabilidade em pequenos movimentos dos olhos</translation>
    </message>
    <message>
        <source>Amplification</source>
        <translation>Amplificação</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Deadzone on Screen Center</source>
        <translation>Zona morta no centro da tela</translation>
    </message>
    <message>
        <source>Response Softness</source>
        <translation>Suavidade da resposta</translation>
    </message>
    <message>
        <source>Shift Towards Screen Edge</source>
        <translation>Deslocamento para a borda da tela</translation>
    </message>
    <message>
        <source>Max Camera Movement</source>
        <translation>Movimento máx. da câmera</translation>
    </message>
    <message>
        <source>Max Head Position</source>
        <translation>Posição máx. da cabeça</translation>
    </message>
    <message>
        <source>Defines the head position necessary to reach the Max Camera Movement</source>
        <translation>Define a posição da cabeça necessária para atingir o movimento máximo da câmera</translation>
    </message>
    <message>
        <source>The most the in-game camera will move. This is achieved once you reach the Max Head Position.</source>
        <translation>O máximo que a câmera do jogo vai se mover. Isso é atingido quando você chega à posição máxima da cabeça.</translation>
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
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Atualizações automáticas</translation>
    </message>
    <message>
        <source>Keep Orvel up to date with the latest improvements and fixes. Updates download in the background and are ready to install when you close Orvel.</source>
        <translation>Mantenha o Orvel atualizado com as melhorias e correções mais recentes. As atualizações são baixadas em segundo plano e ficam prontas para instalar quando você fecha o Orvel.</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Atualizações beta</translation>
    </message>
    <message>
        <source>Try new Orvel features and improvements before their general release. Beta updates may be less stable than regular updates.</source>
        <translation>Experimente novos recursos e melhorias do Orvel antes do lançamento geral. As atualizações beta podem ser menos estáveis que as atualizações normais.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Instalar e reiniciar</translation>
    </message>
    <message>
        <source>See What&apos;s New</source>
        <translation>Ver novidades</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Abrir configurações de notificação</translation>
    </message>
    <message>
        <source>powered by</source>
        <translation>com tecnologia</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versão atual</translation>
    </message>
    <message>
        <source>Overlay For Recording/Streaming</source>
        <translation>Sobreposição para gravação/transmissão</translation>
    </message>
    <message>
        <source>Get Support on Discord</source>
        <translation>Obter suporte no Discord</translation>
    </message>
    <message>
        <source>Leave Us Feedback</source>
        <translation>Envie seu feedback</translation>
    </message>
    <message>
        <source>Support &amp; Community</source>
        <translation>Suporte e comunidade</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Acessar</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Compartilhar com amigos</translation>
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
        <translation>Configurações do Zevarez</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>RECURSOS</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GERAL</translation>
    </message>
    <message>
        <source>Eye Tracking Overlay Settings</source>
        <translation>Configurações da sobreposição de rastreamento ocular</translation>
    </message>
    <message>
        <source>Configure the eye tracking overlay settings.</source>
        <translation>Defina as configurações da sobreposição de rastreamento ocular.</translation>
    </message>
    <message>
        <source>Select a profile and adjust the immersive camera settings to your preference.</source>
        <translation>Selecione um perfil e ajuste as configurações da câmera imersiva do seu jeito.</translation>
    </message>
    <message>
        <source>Game Connection</source>
        <translation>Conexão com jogos</translation>
    </message>
    <message>
        <source>Configure how Orvel communicates with games and compatibility environments.</source>
        <translation>Configure como o Orvel se comunica com jogos e ambientes de compatibilidade.</translation>
    </message>
    <message>
        <source>Productivity &amp; Privacy Settings</source>
        <translation>Configurações de produtividade e privacidade</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Suporte e feedback</translation>
    </message>
    <message>
        <source>Troubleshoot, share with others or give us feedback.</source>
        <translation>Resolva problemas, compartilhe com outras pessoas ou envie seu feedback.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Main Display &amp; Camera Placement</source>
        <translation>Tela principal e posicionamento da câmera</translation>
    </message>
    <message>
        <source>Click on the correct camera icon to indicate where your device is positioned within the available displays.</source>
        <translation>Clique no ícone de câmera correto para indicar onde seu dispositivo está posicionado em relação às telas disponíveis.</translation>
    </message>
    <message>
        <source>Select the tilt of your camera:</source>
        <translation>Selecione a inclinação da sua câmera:</translation>
    </message>
    <message>
        <source>Please select an input device.</source>
        <translation>Selecione um dispositivo de entrada.</translation>
    </message>
    <message>
        <source>Limited support display</source>
        <translation>Tela com suporte limitado</translation>
    </message>
    <message>
        <source>Calibration Complete</source>
        <translation>Calibração concluída</translation>
    </message>
    <message>
        <source>Your eye tracking has been updated. Click anywhere to proceed.</source>
        <translation>Seu rastreamento ocular foi atualizado. Clique em qualquer lugar para continuar.</translation>
    </message>
    <message>
        <source>Calibration Failed</source>
        <translation>Falha na calibração</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exclusivo</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Externally controlled</source>
        <translation>Controlado externamente</translation>
    </message>
    <message>
        <source>Reinstall in Settings</source>
        <translation>Reinstalar nas configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Hide Overlay For Recording/Streaming</source>
        <translation>Ocultar sobreposição ao gravar/transmitir</translation>
    </message>
    <message>
        <source>Third-Party Software</source>
        <translation>Software de terceiros</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Ver créditos</translation>
    </message>
    <message>
        <source>Third-Party Software Credits</source>
        <translation>Créditos de software de terceiros</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Recording &amp; Streaming</source>
        <translation>Gravação e streaming</translation>
    </message>
    <message>
        <source>Overlay Color (hex) &amp; Opacity (%)</source>
        <translation>Cor (hex) e opacidade (%) da sobreposição</translation>
    </message>
    <message>
        <source>Set the color (hex) and the opacity (%) for the eye tracking overlay.</source>
        <translation>Defina a cor (hex) e a opacidade (%) da sobreposição de rastreamento ocular.</translation>
    </message>
    <message>
        <source>Overlay Radius</source>
        <translation>Raio da sobreposição</translation>
    </message>
    <message>
        <source>Set the radius as a percentage of screen size for the eye tracking overlay.</source>
        <translation>Defina o raio da sobreposição de rastreamento ocular como porcentagem do tamanho da tela.</translation>
    </message>
    <message>
        <source>Need Help Setting Up?</source>
        <translation>Precisa de ajuda na configuração?</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>Assistir ao vídeo</translation>
    </message>
    <message>
        <source>Join us on Discord</source>
        <translation>Participe do nosso Discord</translation>
    </message>
    <message>
        <source>Do you have feedback or suggestions?</source>
        <translation>Tem algum feedback ou sugestão?</translation>
    </message>
    <message>
        <source>Your comments</source>
        <translation>Seus comentários</translation>
    </message>
    <message>
        <source>Get Access Now</source>
        <translation>Obter acesso agora</translation>
    </message>
    <message>
        <source>Don&apos;t have Orvel yet?</source>
        <translation>Ainda não tem o Orvel?</translation>
    </message>
    <message>
        <source>Choose Your Camera</source>
        <translation>Escolha sua câmera</translation>
    </message>
    <message>
        <source>Choose Camera</source>
        <translation>Escolher câmera</translation>
    </message>
    <message>
        <source>Position Camera</source>
        <translation>Posicionar câmera</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <source>Adjust Camera Tilt</source>
        <translation>Ajustar inclinação da câmera</translation>
    </message>
    <message>
        <source>Adjust Tilt</source>
        <translation>Ajustar inclinação</translation>
    </message>
    <message>
        <source>Select the camera you want to use for tracking.</source>
        <translation>Selecione a câmera que você deseja usar para o rastreamento.</translation>
    </message>
    <message>
        <source>Follow the instructions on the next screen to calibrate.</source>
        <translation>Siga as instruções na próxima tela para calibrar.</translation>
    </message>
    <message>
        <source>Unsupported display size</source>
        <translation>Tamanho de tela não suportado</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>View Game Setup Guides</source>
        <translation>Ver guias de jogos</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Down tilt</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>No tilt</source>
        <translation>Sem inclinação</translation>
    </message>
    <message>
        <source>Up tilt</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Recenter Tracking</source>
        <translation>Recentralizar rastreamento</translation>
    </message>
    <message>
        <source>Press and hold hotkey</source>
        <translation>Mantenha o atalho pressionado</translation>
    </message>
    <message>
        <source>Recenter Tracking (while held)</source>
        <translation>Recentralizar (segurar)</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Acesso à câmera</translation>
    </message>
    <message>
        <source>Resolution &amp; Framerate</source>
        <translation>Resolução e taxa de quadros</translation>
    </message>
    <message>
        <source>Revert Mirroring</source>
        <translation>Reverter espelhamento</translation>
    </message>
    <message>
        <source>Device Connection Method</source>
        <translation>Método de conexão do dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>© 2026 Corvane</source>
        <translation>© 2026 Corvane</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Criar novo perfil</translation>
    </message>
    <message>
        <source>Edit Profile Info</source>
        <translation>Editar informações do perfil</translation>
    </message>
    <message>
        <source>Your new profile will start with the recommended settings for direct game camera control.</source>
        <translation>Seu novo perfil começará com as configurações recomendadas para o controle direto da câmera do jogo.</translation>
    </message>
    <message>
        <source>Select the settings profile you want to apply to the Immersive Camera behaviour.</source>
        <translation>Selecione o perfil de configurações que deseja aplicar ao comportamento da câmera imersiva.</translation>
    </message>
    <message>
        <source>Community Profiles</source>
        <translation>Perfis da comunidade</translation>
    </message>
    <message>
        <source>Show Advanced Controls</source>
        <translation>Mostrar controles avançados</translation>
    </message>
    <message>
        <source>Hide Advanced Controls</source>
        <translation>Ocultar controles avançados</translation>
    </message>
    <message>
        <source>Game Connection Methods</source>
        <translation>Métodos de conexão com jogos</translation>
    </message>
    <message>
        <source>Camera Response to Head Movements</source>
        <translation>Resposta da câmera aos movimentos da cabeça</translation>
    </message>
    <message>
        <source>Camera Response to Eye Movements</source>
        <translation>Resposta da câmera aos movimentos dos olhos</translation>
    </message>
    <message>
        <source>Link Camera Position Response to Head Orientation</source>
        <translation>Vincular a resposta de posição da câmera à orientação da cabeça</translation>
    </message>
    <message>
        <source>Horizontal Rotation (Yaw)</source>
        <translation>Rotação horizontal (guinada)</translation>
    </message>
    <message>
        <source>Vertical Rotation (Pitch)</source>
        <translation>Rotação vertical (arfagem)</translation>
    </message>
    <message>
        <source>Sideways Rotation (Roll)</source>
        <translation>Rotação lateral (rolagem)</translation>
    </message>
    <message>
        <source>Horizontal Position (X)</source>
        <translation>Posição horizontal (X)</translation>
    </message>
    <message>
        <source>Vertical Position (Y)</source>
        <translation>Posição vertical (Y)</translation>
    </message>
    <message>
        <source>Forward Position (Z)</source>
        <translation>Posição frontal (Z)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Eixo horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Eixo vertical</translation>
    </message>
    <message>
        <source>Controls the range of head rotation around the center rotation for which the camera does not rotate.</source>
        <translation>Controla a faixa de rotação da cabeça em torno da rotação central na qual a câmera não gira.</translation>
    </message>
    <message>
        <source>Controls the range of head position around the center position for which the camera does not move.</source>
        <translation>Controla a faixa de posição da cabeça em torno da posição central na qual a câmera não se move.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move horizontally before the camera responds.</source>
        <translation>Até que distância do centro da tela os olhos podem se mover na horizontal antes que a câmera responda.</translation>
    </message>
    <message>
        <source>How far from screen center the eyes can move vertically before the camera responds.</source>
        <translation>Até que distância do centro da tela os olhos podem se mover na vertical antes que a câmera responda.</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you look from the screen center to the screen edges.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controla o quão repentinamente o ângulo da câmera muda conforme você olha do centro da tela para as bordas.
• Baixo: movimento brusco e abrupto
• Alto: resposta suave e gradual</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you rotate your head from the center position to the maximum rotation.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controla o quão repentinamente o ângulo da câmera muda conforme você gira a cabeça da posição central até a rotação máxima.
• Baixo: movimento brusco e abrupto
• Alto: resposta suave e gradual</translation>
    </message>
    <message>
        <source>Controls how sudden the camera angle changes as you move your head from the center position to the maximum position.
• Low: Sharp, abrupt motion
• High: Gentle, gradual response</source>
        <translation>Controla o quão repentinamente o ângulo da câmera muda conforme você move a cabeça da posição central até a posição máxima.
• Baixo: movimento brusco e abrupto
• Alto: resposta suave e gradual</translation>
    </message>
    <message>
        <source>Controls whether the camera response is more concentrated closer to the center or towards the screen edges.

• Low: The camera responds more actively closer to the center of the screen.
• High: The camera responds more actively closer to the screen edges.</source>
        <translation>Controla se a resposta da câmera fica mais concentrada perto do centro ou em direção às bordas da tela.

• Baixo: a câmera responde mais ativamente perto do centro da tela.
• Alto: a câmera responde mais ativamente perto das bordas da tela.</translation>
    </message>
    <message>
        <source>Deadzone on Screen Edge</source>
        <translation>Zona morta na borda da tela</translation>
    </message>
    <message>
        <source>Portion near the left or right screen edges where eye movement stops affecting the camera.</source>
        <translation>Faixa perto das bordas esquerda e direita da tela em que o movimento dos olhos deixa de afetar a câmera.</translation>
    </message>
    <message>
        <source>Portion near the up or down screen edges where eye movement stops affecting the camera.</source>
        <translation>Faixa perto das bordas superior e inferior da tela em que o movimento dos olhos deixa de afetar a câmera.</translation>
    </message>
    <message>
        <source>Maximum horizontal camera rotation achieved by looking towards the horizontal edges of the screen.</source>
        <translation>Rotação horizontal máxima da câmera obtida ao olhar para as bordas horizontais da tela.</translation>
    </message>
    <message>
        <source>Maximum vertical camera rotation achieved by looking towards the vertical edges of the screen.</source>
        <translation>Rotação vertical máxima da câmera obtida ao olhar para as bordas verticais da tela.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera rotation.</source>
        <translation>Inverte o sentido da rotação da câmera.</translation>
    </message>
    <message>
        <source>Inverts the direction of the camera position.</source>
        <translation>Inverte o sentido da posição da câmera.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Use System Setting (Default)</source>
        <translation>Usar configuração do sistema (padrão)</translation>
    </message>
    <message>
        <source>Will use the power mode settings applied in Windows</source>
        <translation>Usará as configurações de modo de energia aplicadas no Windows</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Automatically balances performance with energy consumption</source>
        <translation>Equilibra automaticamente o desempenho e o consumo de energia</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>Economia de energia</translation>
    </message>
    <message>
        <source>Reduces performance for best power efficiency</source>
        <translation>Reduz o desempenho para obter a melhor eficiência energética</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>Alto desempenho</translation>
    </message>
    <message>
        <source>Best performance, but may use more energy</source>
        <translation>Melhor desempenho, mas pode consumir mais energia</translation>
    </message>
    <message>
        <source>Open Tray Window</source>
        <translation>Abrir janela da bandeja</translation>
    </message>
    <message>
        <source>Pause to Current</source>
        <translation>Pausar na posição atual</translation>
    </message>
    <message>
        <source>Pause to Center</source>
        <translation>Pausar no centro</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Saiba mais...</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir configurações do sistema</translation>
    </message>
    <message>
        <source>This webcam&apos;s video feed was detected to be mirrored.
The &quot;Revert Mirroring&quot; setting has been toggled automatically to the correct value. Please try again to calibrate.</source>
        <translation>Foi detectado que a imagem desta webcam está espelhada.
A configuração &quot;Reverter espelhamento&quot; foi ajustada automaticamente para o valor correto. Tente calibrar novamente.</translation>
    </message>
    <message>
        <source>When enabled, the areas you are not looking at will be hidden to protect your privacy.</source>
        <translation>Quando ativado, as áreas que você não está olhando ficam ocultas para proteger sua privacidade.</translation>
    </message>
    <message>
        <source>Select the visual effect used to protect your privacy and conceal the areas you are not looking.</source>
        <translation>Selecione o efeito visual usado para proteger sua privacidade e ocultar as áreas que você não está olhando.</translation>
    </message>
    <message>
        <source>Blur Intensity</source>
        <translation>Intensidade do desfoque</translation>
    </message>
    <message>
        <source>Control how much blurring is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to understand the blurred content.</source>
        <translation>Controle quanto desfoque é usado para ocultar as áreas da tela que você não está olhando. Uma intensidade maior dificulta que outras pessoas entendam o conteúdo desfocado.</translation>
    </message>
    <message>
        <source>Blur Fade</source>
        <translation>Transição do desfoque</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-blurred areas to blurred areas.</source>
        <translation>Controle a suavidade da transição entre as áreas sem desfoque e as áreas desfocadas.</translation>
    </message>
    <message>
        <source>Dim Intensity</source>
        <translation>Intensidade do escurecimento</translation>
    </message>
    <message>
        <source>Control how much dimming is used to conceal the areas of the screen you are not looking. Higher intensity makes it harder for other people to see the underlying content.</source>
        <translation>Controle quanto escurecimento é usado para ocultar as áreas da tela que você não está olhando. Uma intensidade maior dificulta que outras pessoas vejam o conteúdo por baixo.</translation>
    </message>
    <message>
        <source>Dim Fade</source>
        <translation>Transição do escurecimento</translation>
    </message>
    <message>
        <source>Control how smooth is the transition from non-dimmed areas to dimmed areas.</source>
        <translation>Controle a suavidade da transição entre as áreas sem escurecimento e as áreas escurecidas.</translation>
    </message>
    <message>
        <source>Select how the visible area is shaped, either as a Circle or Rectangle around the point you are looking at, or the entire Window being looked at.</source>
        <translation>Selecione o formato da área visível: um círculo ou um retângulo em volta do ponto que você está olhando, ou a janela inteira que você está olhando.</translation>
    </message>
    <message>
        <source>Rectangle Width</source>
        <translation>Largura do retângulo</translation>
    </message>
    <message>
        <source>Set the width size for the rectangular visible area.</source>
        <translation>Defina a largura da área visível retangular.</translation>
    </message>
    <message>
        <source>Rectangle Height</source>
        <translation>Altura do retângulo</translation>
    </message>
    <message>
        <source>Set the height size for the rectangular visible area.</source>
        <translation>Defina a altura da área visível retangular.</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Diâmetro do círculo</translation>
    </message>
    <message>
        <source>Set the diameter for the circular visible area.</source>
        <translation>Defina o diâmetro da área visível circular.</translation>
    </message>
    <message>
        <source>Enable to automatically lock your screen when you leave your device, and protect your data.</source>
        <translation>Ative para bloquear a tela automaticamente quando você se afastar do dispositivo e proteger seus dados.</translation>
    </message>
    <message>
        <source>System Lock Timeout</source>
        <translation>Tempo para bloqueio do sistema</translation>
    </message>
    <message>
        <source>Enable to bring a background application to the front when you are looking at it.</source>
        <translation>Ative para trazer um aplicativo em segundo plano para a frente quando você olhar para ele.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Configure the amount of time it takes to activate the window being looked at.</source>
        <translation>Configure quanto tempo leva para ativar a janela que você está olhando.</translation>
    </message>
    <message>
        <source>Enable to automatically move your mouse control to the screen that you are looking at. For best performance, please ensure that the displays shown on the ``Camera Placement`` settings (Camera tab) correctly represent how your displays are physically positioned. Otherwise, adjust using the ``Rearrange your displays`` section in Windows&apos; Settings.</source>
        <translation>Ative para mover automaticamente o controle do mouse para a tela que você está olhando. Para obter o melhor desempenho, verifique se as telas exibidas na configuração ``Posicionamento da câmera`` (aba Câmera) representam corretamente a posição física das suas telas. Caso contrário, ajuste-as na seção ``Reorganizar os vídeos`` das Configurações do Windows.</translation>
    </message>
    <message>
        <source>Select how the pointer behaves when moving from one screen to another, whether to move to the center of the screen or to jump back right where it was before (Previous).</source>
        <translation>Selecione como o ponteiro se comporta ao passar de uma tela para outra: se vai para o centro da tela ou se volta exatamente para onde estava antes (Anterior).</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Select whether and how to visualize multiple pointers (one per screen).</source>
        <translation>Selecione se e como visualizar vários ponteiros (um por tela).</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Setup a Hotkey</source>
        <translation>Configurar um atalho</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Pelo touchpad</translation>
    </message>
    <message>
        <source>Place your finger on the touchpad and start moving. The cursor will appear where you look.</source>
        <translation>Coloque o dedo no touchpad e comece a movê-lo. O cursor vai aparecer onde você olhar.</translation>
    </message>
    <message>
        <source>Required Protocol Registration</source>
        <translation>Registro de protocolo necessário</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Open or hide the tray window to control the main features.</source>
        <translation>Abra ou oculte a janela da bandeja para controlar os principais recursos.</translation>
    </message>
    <message>
        <source>Trigger the mouse jump action.</source>
        <translation>Aciona o salto do mouse.</translation>
    </message>
    <message>
        <source>Pause to Current Position</source>
        <translation>Pausar na posição atual</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while keeping the in-game camera position at the current position. Press again to resume.</source>
        <translation>Pausa a câmera imersiva mantendo a câmera do jogo na posição atual. Pressione novamente para retomar.</translation>
    </message>
    <message>
        <source>Pause to Center Position</source>
        <translation>Pausar na posição central</translation>
    </message>
    <message>
        <source>Pause the Immersive Camera while the in-game camera points forward, to the centered position. Press again to resume.</source>
        <translation>Pausa a câmera imersiva enquanto a câmera do jogo aponta para a frente, na posição central. Pressione novamente para retomar.</translation>
    </message>
    <message>
        <source>Response to Eye Movements</source>
        <translation>Resposta aos movimentos dos olhos</translation>
    </message>
    <message>
        <source>Response to Head Movements</source>
        <translation>Resposta aos movimentos da cabeça</translation>
    </message>
    <message>
        <source>Enable or disable the tracker (ON/OFF).</source>
        <translation>Ativa ou desativa o rastreador (LIGADO/DESLIGADO).</translation>
    </message>
    <message>
        <source>Review What You Focus On to Rank up Faster</source>
        <translation>Revise o que você observa para subir de nível mais rápido</translation>
    </message>
    <message>
        <source>Use the Eye Tracking Overlay when recording your gameplay to reveal what you focus on, what you miss, and learn how to accelerate your progress. Customize the overlay by adjusting color and transparency. Use the Quick Recalibration hotkey to recenter when needed.</source>
        <translation>Use a sobreposição de rastreamento ocular ao gravar suas partidas para revelar o que você observa e o que deixa passar, e aprenda a acelerar seu progresso. Personalize a sobreposição ajustando a cor e a transparência. Use o atalho de recalibração rápida para recentralizar quando necessário.</translation>
    </message>
    <message>
        <source>Customize in Settings</source>
        <translation>Personalizar nas configurações</translation>
    </message>
    <message>
        <source>Record or Stream Without Distractions</source>
        <translation>Grave ou transmita sem distrações</translation>
    </message>
    <message>
        <source>Publish Profile to Steam Workshop</source>
        <translation>Publicar perfil no Steam Workshop</translation>
    </message>
    <message>
        <source>Profile Details (for review)</source>
        <translation>Detalhes do perfil (para revisão)</translation>
    </message>
    <message>
        <source>Publication Options</source>
        <translation>Opções de publicação</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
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
        <translation>Seu nome de perfil do Steam é usado na listagem do Steam Workshop.
Em todos os outros lugares, incluindo o app Orvel Eye Zevarez e a comunidade fora do Steam, estas informações serão usadas.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>JOGOS</translation>
    </message>
    <message>
        <source>GENRES</source>
        <translation>GÊNEROS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>THUMBNAIL</source>
        <translation>MINIATURA</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Default image</source>
        <translation>Imagem padrão</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Manter a atual</translation>
    </message>
    <message>
        <source>CHANGE NOTE</source>
        <translation>NOTA DE ALTERAÇÕES</translation>
    </message>
    <message>
        <source>Describe what changed...</source>
        <translation>Descreva o que mudou...</translation>
    </message>
    <message>
        <source>Publish your current profile to share it with the Orvel Eye Zevarez community.</source>
        <translation>Publique seu perfil atual para compartilhá-lo com a comunidade do Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Share again your current profile so that subscribers are up to date with your latest modifications.</source>
        <translation>Compartilhe novamente seu perfil atual para que os inscritos tenham suas modificações mais recentes.</translation>
    </message>
    <message>
        <source>Browse community-shared profiles on the Steam Workshop to bootstrap your setup.</source>
        <translation>Explore os perfis compartilhados pela comunidade no Steam Workshop para dar o pontapé inicial na sua configuração.</translation>
    </message>
    <message>
        <source>The Steam Workshop will open in your web browser. 

How to download: Copy the URL or Item ID from your browser&apos;s address bar and paste it into the field below, then click the &quot;Download&quot; button. Once downloaded, the profile will be added to the list above.</source>
        <translation>O Steam Workshop será aberto no seu navegador. 

Como baixar: copie a URL ou o ID do item da barra de endereços do navegador e cole no campo abaixo. Depois, clique no botão &quot;Baixar&quot;. Depois de baixado, o perfil será adicionado à lista acima.</translation>
    </message>
    <message>
        <source>Paste a valid Steam Workshop URL or item ID into the field, then click to download the community profile. Once downloaded, the profile will be added to the list above.</source>
        <translation>Cole uma URL ou um ID de item válido do Steam Workshop no campo e clique para baixar o perfil da comunidade. Depois de baixado, o perfil será adicionado à lista acima.</translation>
    </message>
    <message>
        <source>Tip: Copy the URL or Item ID directly from your browser&apos;s address bar.</source>
        <translation>Dica: copie a URL ou o ID do item diretamente da barra de endereços do navegador.</translation>
    </message>
    <message>
        <source>Select how Orvel communicates with your game</source>
        <translation>Selecione como o Orvel se comunica com seu jogo</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation</source>
        <translation>Emulação de rastreador de cabeça</translation>
    </message>
    <message>
        <source>(Games using Wine, Proton, etc.)</source>
        <translation>(Jogos com Wine, Proton etc.)</translation>
    </message>
    <message>
        <source>Sends Immersive Camera control data into an interface recognized by many games</source>
        <translation>Envia dados da câmera imersiva para uma interface reconhecida por muitos jogos</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* Orvel is not affiliated with, endorsed by, sponsored by or associated with NaturalPoint. Orvel Eye Zevarez is an independent product that uses OpenTrack components or its own implementations to interoperate with games. TrackIR® is a registered trademark of NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 11px; color: #9A9A9A;&quot;&gt;* O Orvel não é afiliado, endossado, patrocinado nem associado à NaturalPoint. O Orvel Eye Zevarez é um produto independente que usa componentes do OpenTrack ou implementações próprias para interoperar com jogos. TrackIR® é uma marca registrada da NaturalPoint, Inc.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>UDP over Network</source>
        <translation>UDP pela rede</translation>
    </message>
    <message>
        <source>Sends OpenTrack UDP pose data to games such as X4: Foundations</source>
        <translation>Envia dados de pose UDP do OpenTrack para jogos como X4: Foundations</translation>
    </message>
    <message>
        <source>Through OpenTrack Application</source>
        <translation>Pelo aplicativo OpenTrack</translation>
    </message>
    <message>
        <source>Uses the OpenTrack app as a bridge between Orvel and the game</source>
        <translation>Usa o app OpenTrack como ponte entre o Orvel e o jogo</translation>
    </message>
    <message>
        <source>Compatibility Environments Configuration</source>
        <translation>Configuração dos ambientes de compatibilidade</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Modo do driver</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Search Compatibility Environments (Wine, Proton, Lutris, CrossOver)</source>
        <translation>Pesquisar ambientes de compatibilidade (Wine, Proton, Lutris, CrossOver)</translation>
    </message>
    <message>
        <source>Search again for Steam Proton, Wine, Lutris, CrossOver, and other supported compatibility environments.</source>
        <translation>Procurar novamente Steam Proton, Wine, Lutris, CrossOver e outros ambientes de compatibilidade suportados.</translation>
    </message>
    <message>
        <source>Add a compatibility environment Orvel did not find automatically. You will choose the prefix location and, when needed, the runner used to update it.</source>
        <translation>Adicione um ambiente de compatibilidade que o Orvel não encontrou automaticamente. Você escolherá o local do prefixo e, quando necessário, o executor usado para atualizá-lo.</translation>
    </message>
    <message>
        <source>Add Compatibility Environment</source>
        <translation>Adicionar ambiente de compatibilidade</translation>
    </message>
    <message>
        <source>Location (prefix)</source>
        <translation>Local (prefixo)</translation>
    </message>
    <message>
        <source>Select Runner</source>
        <translation>Selecionar executor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>No runner selected</source>
        <translation>Nenhum executor selecionado</translation>
    </message>
    <message>
        <source>OpenTrack Application</source>
        <translation>Aplicativo OpenTrack</translation>
    </message>
    <message>
        <source>Head Tracking Device Emulation Driver</source>
        <translation>Driver de emulação de dispositivo de rastreamento de cabeça</translation>
    </message>
    <message>
        <source>Use this guide when you want to configure the external OpenTrack application instead of Orvel-managed device-emulation setup.</source>
        <translation>Use este guia quando quiser configurar o aplicativo externo OpenTrack em vez da configuração de emulação de dispositivo gerenciada pelo Orvel.</translation>
    </message>
    <message>
        <source>Orvel Eye Zevarez iOS</source>
        <translation>Orvel Eye Zevarez iOS</translation>
    </message>
    <message>
        <source>Create a new profile with the recommended settings for direct game camera control as starting point.</source>
        <translation>Crie um novo perfil que começa com as configurações recomendadas para o controle direto da câmera do jogo.</translation>
    </message>
    <message>
        <source>Delete the selected profile.</source>
        <translation>Exclui o perfil selecionado.</translation>
    </message>
    <message>
        <source>Duplicate the selected profile.</source>
        <translation>Duplica o perfil selecionado.</translation>
    </message>
    <message>
        <source>Edit Profile Name and Info</source>
        <translation>Editar nome e informações do perfil</translation>
    </message>
    <message>
        <source>Edit the selected profile name and information.</source>
        <translation>Edite o nome e as informações do perfil selecionado.</translation>
    </message>
    <message>
        <source>Import/Export Profiles</source>
        <translation>Importar/exportar perfis</translation>
    </message>
    <message>
        <source>Open the profiles folder in File Explorer.

Import: Copy profile files into this folder.
Export: Copy profile files from this folder.</source>
        <translation>Abre a pasta de perfis no Explorador de Arquivos.

Importar: copie arquivos de perfil para esta pasta.
Exportar: copie arquivos de perfil desta pasta.</translation>
    </message>
    <message>
        <source>Share and discover profiles created by the Orvel Eye Zevarez community.</source>
        <translation>Compartilhe e descubra perfis criados pela comunidade do Orvel Eye Zevarez.</translation>
    </message>
    <message>
        <source>Publish Your Profile</source>
        <translation>Publicar seu perfil</translation>
    </message>
    <message>
        <source>Browse Community Profiles</source>
        <translation>Explorar perfis da comunidade</translation>
    </message>
    <message>
        <source>Download Profile</source>
        <translation>Baixar perfil</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Seu sistema</translation>
    </message>
    <message>
        <source>Changes affect games using the Windows system TrackIR connection.</source>
        <translation>As alterações afetam os jogos que usam a conexão TrackIR do sistema Windows.</translation>
    </message>
    <message>
        <source>Changes apply only to this game compatibility environment.</source>
        <translation>As alterações se aplicam apenas a este ambiente de compatibilidade do jogo.</translation>
    </message>
    <message>
        <source>Changes affect games using this shared compatibility environment.</source>
        <translation>As alterações afetam os jogos que usam este ambiente de compatibilidade compartilhado.</translation>
    </message>
    <message>
        <source>The Orvel Eye Zevarez iOS app turns your iPad/iPhone into an eye tracker. Visit &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; for detailed setup instructions.</source>
        <translation>O app Orvel Eye Zevarez iOS transforma seu iPad/iPhone em um rastreador ocular. Acesse &lt;a href=&quot;{}&quot; style=&quot;color: {}&quot;&gt;{}&lt;/a&gt; para ver instruções detalhadas de configuração.</translation>
    </message>
    <message>
        <source>Connect your webcam or select the Orvel Eye Zevarez iOS app
as your input device.</source>
        <translation>Conecte sua webcam ou selecione o app Orvel Eye Zevarez iOS
como dispositivo de entrada.</translation>
    </message>
    <message>
        <source>To preview the Orvel Eye Zevarez iOS app video feed, please Save first to attempt connecting to the Orvel Eye Zevarez iOS app. Then try again.</source>
        <translation>Para visualizar o vídeo do app Orvel Eye Zevarez iOS, clique primeiro em Salvar para tentar se conectar ao app Orvel Eye Zevarez iOS. Depois, tente novamente.</translation>
    </message>
    <message>
        <source>Specify how you want to connect to the iOS device running the Orvel Eye Zevarez iOS app. Note: Select &quot;Streaming&quot; on the Orvel Eye Zevarez iOS app before connecting. 

Personal Hotspot
Use your iOS device&apos;s Personal Hotspot feature to create a local network and connect your PC to it. Works wireless or wired (preferred), if you connect your device to the PC over USB. Data charges may apply if your PC access the internet.

IP Address Input
Manually connect to your iOS device by entering its IP address. Your device and PC must be on the same local area network.
</source>
        <translation>Especifique como deseja se conectar ao dispositivo iOS que está executando o app Orvel Eye Zevarez iOS. Observação: selecione &quot;Streaming&quot; no app Orvel Eye Zevarez iOS antes de conectar. 

Acesso Pessoal
Use o recurso Acesso Pessoal do seu dispositivo iOS para criar uma rede local e conecte seu PC a ela. Funciona sem fio ou com fio (preferível), se você conectar o dispositivo ao PC por USB. Pode haver cobrança de dados se o seu PC acessar a internet.

Inserir endereço IP
Conecte-se manualmente ao seu dispositivo iOS inserindo o endereço IP dele. O dispositivo e o PC precisam estar na mesma rede local.
</translation>
    </message>
    <message>
        <source>Specify the IP address of the device running the Orvel Eye Zevarez iOS app. The IP is displayed on the Orvel Eye Zevarez iOS application main screen, under &quot;My IP is:&quot;</source>
        <translation>Especifique o endereço IP do dispositivo que está executando o app Orvel Eye Zevarez iOS. O IP é exibido na tela principal do aplicativo Orvel Eye Zevarez iOS, abaixo de &quot;My IP is:&quot;</translation>
    </message>
    <message>
        <source>Immersive Camera Profile</source>
        <translation>Perfil da câmera imersiva</translation>
    </message>
    <message>
        <source>Game Connection Method</source>
        <translation>Método de conexão com jogos</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity (%)</source>
        <translation>Opacidade ao recentralizar (%)</translation>
    </message>
    <message>
        <source>Recenter Overlay Opacity</source>
        <translation>Opacidade ao recentralizar</translation>
    </message>
</context>
</TS>
