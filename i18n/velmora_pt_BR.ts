<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Downloader</source>
        <extracomment>The kind of program, shown under its name in application menus.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download videos from YouTube channels, playlists and single videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube;video;download;downloader;playlist;channel;yt-dlp;</source>
        <extracomment>Search words of the application menu, each followed by a semicolon (keep the semicolons).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadHistoryWindow</name>
    <message>
        <source>Download history</source>
        <translation>Histórico de downloads</translation>
    </message>
    <message>
        <source>Search titles, links and files</source>
        <translation>Pesquisar títulos, links e arquivos</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 of %2 videos match</source>
        <translation>%1 de %2 vídeos correspondem</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 vídeo</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 vídeos</translation>
    </message>
    <message>
        <source>Clear download history</source>
        <translation>Limpar histórico de downloads</translation>
    </message>
    <message>
        <source>Remove all %1 videos from the download history? The files stay where they are.</source>
        <translation>Remover todos os %1 vídeos do histórico de downloads? Os arquivos permanecerão onde estão.</translation>
    </message>
    <message>
        <source>Import download archive</source>
        <translation>Importar registro de downloads</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>Registros de downloads (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Could not read %1%2</source>
        <translation>Não foi possível ler %1%2</translation>
    </message>
    <message>
        <source>Imported %1 videos from %2.</source>
        <translation>Vídeos importados de %2: %1.</translation>
    </message>
    <message>
        <source>%1 were in the history already.</source>
        <translation>Já estavam no histórico: %1.</translation>
    </message>
    <message>
        <source>%1 lines not naming a YouTube video were skipped.</source>
        <translation>Linhas ignoradas por não indicarem um vídeo do YouTube: %1.</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Exportar registro de downloads</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Exported %1 videos to %2.</source>
        <translation>Vídeos exportados para %2: %1.</translation>
    </message>
    <message>
        <source>%1 videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>Vídeos de outros sites deixados de fora: %1; o formato só admite vídeos do YouTube.</translation>
    </message>
</context>
<context>
    <name>FileContents</name>
    <message>
        <source>Sponsor</source>
        <translation>Patrocínio</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoção</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Lembrete de interação</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Enrolação</translation>
    </message>
    <message>
        <source>Music off-topic</source>
        <translation>Música: trecho sem música</translation>
    </message>
    <message>
        <source>Mark as chapters</source>
        <translation>Marcar como capítulos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Escolher formato</translation>
    </message>
    <message>
        <source>Reading the formats of &quot;%1&quot;…</source>
        <translation>Lendo os formatos de &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contêiner</translation>
    </message>
    <message>
        <source>Size or bit rate</source>
        <translation>Tamanho ou taxa de bits</translation>
    </message>
    <message>
        <source>Use this format</source>
        <translation>Usar este formato</translation>
    </message>
    <message>
        <source>As in settings</source>
        <translation>Como nas configurações</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings again.</source>
        <translation>Os downloads deste vídeo voltam a seguir as configurações.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The formats could not be read: %1</source>
        <translation>Não foi possível ler os formatos: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>The video lists no formats to choose from.</source>
        <translation>O vídeo não oferece formatos para escolher.</translation>
    </message>
    <message>
        <source>%1 (settings)</source>
        <translation>%1 (configurações)</translation>
    </message>
    <message>
        <source>Chosen for this video: %1</source>
        <translation>Escolhido para este vídeo: %1</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings.</source>
        <translation>Os downloads deste vídeo seguem as configurações.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>(imported)</source>
        <translation>(importado)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado em</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>Downloaded earlier</source>
        <translation>Já baixado</translation>
    </message>
    <message>
        <source>Listed in a download archive imported on %1</source>
        <translation>Incluído em um registro de downloads importado em %1</translation>
    </message>
    <message>
        <source>Downloaded on %1 to %2</source>
        <translation>Baixado em %1 para %2</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>Login Prompt</source>
        <translation>Aviso de login</translation>
    </message>
    <message>
        <source>This login process will allow you to download private, age-restricted or premium content using your YouTube account. When you log in, this app will download media on behalf of your account. You can log out with a single click from the same menu.</source>
        <translation>Este login permitirá que você baixe conteúdo privado, com restrição de idade ou premium usando sua conta do YouTube. Depois que você fizer login, este aplicativo baixará mídia em nome da sua conta. Você pode sair com um único clique no mesmo menu.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube video, playlist or channel URL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;URL de um vídeo, playlist ou canal do YouTube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Youtube video, playlist or channel URL</source>
        <translation>URL de um vídeo, playlist ou canal do YouTube</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>&amp;Login no YouTube</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Donate to the author</source>
        <translation>Fazer uma doação ao autor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Choose account cookies…</source>
        <translation>Escolher cookies da conta…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>One download was left unfinished when Velmora last ended.</source>
        <translation>Um download ficou sem terminar na última vez em que o Velmora foi fechado.</translation>
    </message>
    <message>
        <source>%1 downloads were left unfinished when Velmora last ended.</source>
        <translation>%1 downloads ficaram sem terminar na última vez em que o Velmora foi fechado.</translation>
    </message>
    <message>
        <source>Resume 1 unfinished download</source>
        <translation>Retomar 1 download não concluído</translation>
    </message>
    <message>
        <source>Resume %1 unfinished downloads</source>
        <translation>Retomar %1 downloads não concluídos</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>, %1 paused</source>
        <translation>, %1 em pausa</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Histórico de downloads</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausar todos os downloads</translation>
    </message>
    <message>
        <source>Resume all downloads</source>
        <translation>Retomar todos os downloads</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Choose format…</source>
        <translation>Escolher formato…</translation>
    </message>
    <message>
        <source>Format chosen: %1</source>
        <translation>Formato escolhido: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ServiceRefusal</name>
    <message>
        <source>YouTube answers that this connection made too many requests, so the other downloads wait instead of failing the same way. Resume later, or with your account&apos;s cookies.</source>
        <translation>O YouTube responde que esta conexão fez solicitações demais, por isso os outros downloads aguardam em vez de falhar da mesma forma. Retome mais tarde ou com os cookies da sua conta.</translation>
    </message>
    <message>
        <source>YouTube asks you to sign in to confirm you&apos;re not a bot, so the other downloads wait instead of failing the same way. Choose your account&apos;s cookies, then resume.</source>
        <translation>O YouTube pede que você faça login para confirmar que não é um robô, por isso os outros downloads aguardam em vez de falhar da mesma forma. Escolha os cookies da sua conta e depois retome.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Preferred video quality:</source>
        <translation>Qualidade de vídeo preferida:</translation>
    </message>
    <message>
        <source>144p</source>
        <translation>144p</translation>
    </message>
    <message>
        <source>240p</source>
        <translation>240p</translation>
    </message>
    <message>
        <source>360p</source>
        <translation>360p</translation>
    </message>
    <message>
        <source>480p</source>
        <translation>480p</translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation>720p (HD)</translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation>1080p (Full HD)</translation>
    </message>
    <message>
        <source>1440p (2K)</source>
        <translation>1440p (2K)</translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation>2160p (4K)</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Melhor disponível</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>Formato de vídeo preferido:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer um</translation>
    </message>
    <message>
        <source>mp4</source>
        <translation>mp4</translation>
    </message>
    <message>
        <source>webm</source>
        <translation>webm</translation>
    </message>
    <message>
        <source>avi</source>
        <translation>avi</translation>
    </message>
    <message>
        <source>mov</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>mkv</source>
        <translation>mkv</translation>
    </message>
    <message>
        <source>flv</source>
        <translation>flv</translation>
    </message>
    <message>
        <source>3gp</source>
        <translation>3gp</translation>
    </message>
    <message>
        <source>Preferred audio quality:</source>
        <translation>Qualidade de áudio preferida:</translation>
    </message>
    <message>
        <source>32 kbps</source>
        <translation>32 kbps</translation>
    </message>
    <message>
        <source>64 kbps</source>
        <translation>64 kbps</translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation>128 kbps</translation>
    </message>
    <message>
        <source>160 kbps</source>
        <translation>160 kbps</translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation>192 kbps</translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation>256 kbps</translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation>320 kbps</translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation>Formato de áudio preferido:</translation>
    </message>
    <message>
        <source>mp3</source>
        <translation>mp3</translation>
    </message>
    <message>
        <source>ogg / oga [Vorbis]</source>
        <translation>ogg / oga [Vorbis]</translation>
    </message>
    <message>
        <source>m4a</source>
        <translation>m4a</translation>
    </message>
    <message>
        <source>aac</source>
        <translation>aac</translation>
    </message>
    <message>
        <source>opus</source>
        <translation>opus</translation>
    </message>
    <message>
        <source>flac</source>
        <translation>flac</translation>
    </message>
    <message>
        <source>wav</source>
        <translation>wav</translation>
    </message>
    <message>
        <source>original (no conversion)</source>
        <translation>original (sem conversão)</translation>
    </message>
    <message>
        <source>SOCKS / proxy:</source>
        <translation>SOCKS / proxy:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation>SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Save downloads to:</source>
        <translation>Salvar downloads em:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Only the associated audio tracks</source>
        <translation>Apenas as faixas de áudio associadas</translation>
    </message>
    <message>
        <source>(Entire videos may be downloaded, then</source>
        <translation>(Vídeos inteiros podem ser baixados;</translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation>depois o áudio será extraído e os vídeos</translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation>serão excluídos.)</translation>
    </message>
    <message>
        <source>Limit download speed:</source>
        <translation>Limitar velocidade de download:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>For all running downloads together; empty: no limit.</source>
        <translation>Para todos os downloads em andamento juntos; vazio: sem limite.</translation>
    </message>
    <message>
        <source>KiB/s</source>
        <translation>KiB/s</translation>
    </message>
    <message>
        <source>MiB/s</source>
        <translation>MiB/s</translation>
    </message>
    <message>
        <source>Account cookies:</source>
        <translation>Cookies da conta:</translation>
    </message>
    <message>
        <source>Where downloads and listings take your YouTube account from. Your own browser&apos;s cookies work best: sign in to YouTube there first.</source>
        <translation>De onde os downloads e as listagens obtêm sua conta do YouTube. Os cookies do seu próprio navegador funcionam melhor: faça login no YouTube nele primeiro.</translation>
    </message>
    <message>
        <source>Login window</source>
        <translation>Janela de login</translation>
    </message>
    <message>
        <source>From browser</source>
        <translation>Do navegador</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Arquivo de cookies</translation>
    </message>
    <message>
        <source>Profile (optional)</source>
        <translation>Perfil (opcional)</translation>
    </message>
    <message>
        <source>No cookie file chosen</source>
        <translation>Nenhum arquivo de cookies escolhido</translation>
    </message>
    <message>
        <source>What lands in the file</source>
        <translation>O que entra no arquivo</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Legendas:</translation>
    </message>
    <message>
        <source>none (or en, de … or all)</source>
        <translation>nenhuma (ou en, de … ou all)</translation>
    </message>
    <message>
        <source>The subtitle languages to download, separated by commas, or &quot;all&quot;. Empty: none.</source>
        <translation>Os idiomas das legendas a baixar, separados por vírgulas, ou &quot;all&quot;. Vazio: nenhuma.</translation>
    </message>
    <message>
        <source>Include automatic subtitles</source>
        <translation>Incluir legendas automáticas</translation>
    </message>
    <message>
        <source>Embed in the file</source>
        <translation>Incorporar ao arquivo</translation>
    </message>
    <message>
        <source>Save beside the file</source>
        <translation>Salvar junto ao arquivo</translation>
    </message>
    <message>
        <source>As SRT files named after the video and the language.</source>
        <translation>Como arquivos SRT com o nome do vídeo e do idioma.</translation>
    </message>
    <message>
        <source>Embed thumbnail</source>
        <translation>Incorporar miniatura</translation>
    </message>
    <message>
        <source>The cover of audio files, the attached picture of video files where the container allows.</source>
        <translation>A capa dos arquivos de áudio e a imagem anexada dos arquivos de vídeo, quando o contêiner permite.</translation>
    </message>
    <message>
        <source>Embed metadata</source>
        <translation>Incorporar metadados</translation>
    </message>
    <message>
        <source>Title, uploader, date, description and link.</source>
        <translation>Título, autor, data, descrição e link.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Incorporar capítulos</translation>
    </message>
    <message>
        <source>Sponsor segments:</source>
        <translation>Segmentos de patrocínio:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>Consulta o servidor de segmentos do SponsorBlock sobre cada vídeo.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>Colar endereços do YouTube da área de transferência</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>No browser found</source>
        <translation>Nenhum navegador encontrado</translation>
    </message>
    <message>
        <source>Select Cookie File</source>
        <translation>Selecionar arquivo de cookies</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Arquivos de cookies (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Arquivo de cookies</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Account cookies</source>
        <translation>Cookies da conta</translation>
    </message>
    <message>
        <source>No browser profile folder was found for this user, so no browser can give its cookies. Choose &quot;Cookie file&quot; or &quot;None&quot; instead.</source>
        <translation>Nenhuma pasta de perfil de navegador foi encontrada para este usuário, então nenhum navegador pode fornecer os seus cookies. Escolha &quot;Arquivo de cookies&quot; ou &quot;Nenhum&quot;.</translation>
    </message>
    <message>
        <source>Choose the cookie file with &quot;Browse&quot; first.</source>
        <translation>Escolha primeiro o arquivo de cookies com &quot;Procurar&quot;.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Não foi possível salvar as configurações em %1:
%2</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;About&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Year:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;License:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;View on Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Author:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;The Velmora developers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Sobre&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Versão:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Ano:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Licença:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Ver no Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Autor:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Os desenvolvedores do Velmora&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
