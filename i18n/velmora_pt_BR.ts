<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message>
        <source>File &gt; Settings &gt; Account cookies</source>
        <extracomment>the menu path of the setting: the File menu, its Settings item, the &quot;Account cookies&quot; group</extracomment>
        <translation>Arquivo &gt; Configurações &gt; Cookies da conta</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>tem %n campo separado por tabulações, e não 7</numerusform>
            <numerusform>tem %n campos separados por tabulações, e não 7</numerusform>
        </translation>
    </message>
    <message>
        <source>its second field must be TRUE exactly when the domain begins with a dot</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>o segundo campo deve ser TRUE exatamente quando o domínio começa com um ponto</translation>
    </message>
    <message>
        <source>its expiry &quot;%1&quot; is not a number</source>
        <translation>a data de expiração &quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>No cookie file is chosen.</source>
        <translation>Nenhum arquivo de cookies foi escolhido.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it does not exist.</source>
        <translation>Não é possível ler o arquivo de cookies %1: ele não existe.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it is not a regular file.</source>
        <translation>Não é possível ler o arquivo de cookies %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a cookie file.</source>
        <translation>O arquivo %1 é grande demais para ser um arquivo de cookies.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: %2.</source>
        <translation>Não é possível ler o arquivo de cookies %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 holds cookies in JSON; yt-dlp needs them in the Netscape format (cookies.txt), which browser extensions for exporting cookies offer.</source>
        <translation>O arquivo %1 contém cookies em JSON; o yt-dlp precisa deles no formato Netscape (cookies.txt), que as extensões de navegador para exportar cookies oferecem.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: its first line must be &quot;# Netscape HTTP Cookie File&quot;.</source>
        <extracomment>&quot;# Netscape HTTP Cookie File&quot; is the exact header line, which stays as it is</extracomment>
        <translation>O arquivo %1 não é um arquivo de cookies Netscape: a primeira linha deve ser &quot;# Netscape HTTP Cookie File&quot;.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: line %2 is not a cookie (%3).</source>
        <extracomment>%1 is the file, %2 the line number, %3 why the line is not a cookie</extracomment>
        <translation>O arquivo %1 não é um arquivo de cookies Netscape: a linha %2 não é um cookie (%3).</translation>
    </message>
    <message>
        <source>The cookie file %1 holds no cookies.</source>
        <translation>O arquivo de cookies %1 não contém cookies.</translation>
    </message>
    <message>
        <source>The browser profile &quot;%1&quot; cannot contain &quot;::&quot;.</source>
        <translation>O perfil de navegador &quot;%1&quot; não pode conter &quot;::&quot;.</translation>
    </message>
    <message>
        <source>On Windows, %1 keeps its cookies locked away from other programs (app-bound encryption), so they often cannot be read: use Firefox, export a cookie file, or use the login window of Velmora&apos;s full build.</source>
        <translation>No Windows, o %1 mantém os cookies bloqueados para outros programas (criptografia vinculada ao aplicativo), por isso muitas vezes não é possível lê-los: use o Firefox, exporte um arquivo de cookies ou use a janela de login da versão completa do Velmora.</translation>
    </message>
</context>
<context>
    <name>CatalogueRun</name>
    <message>
        <source>yt-dlp gave an answer that cannot be read</source>
        <translation>o yt-dlp deu uma resposta que não pode ser lida</translation>
    </message>
</context>
<context>
    <name>CookieRunArguments</name>
    <message>
        <source>%1 Choose the account&apos;s cookies again in %2, or None.</source>
        <extracomment>%1 says why the chosen cookie file cannot be used, %2 is the menu path of the setting</extracomment>
        <translation>%1 Escolha novamente os cookies da conta em %2 ou &quot;Nenhum&quot;.</translation>
    </message>
    <message>
        <source>No browser is chosen for the account cookies; choose one in %1, or None.</source>
        <translation>Nenhum navegador foi escolhido para os cookies da conta; escolha um em %1 ou &quot;Nenhum&quot;.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp: %2.</source>
        <translation>Não foi possível copiar o arquivo de cookies %1 para o yt-dlp: %2.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp.</source>
        <translation>Não foi possível copiar o arquivo de cookies %1 para o yt-dlp.</translation>
    </message>
    <message>
        <source>Could not read the account cookies of %1: %2. Choose another source in %3, or None to go on without an account.</source>
        <extracomment>%1 names the source (e.g. &quot;the browser Firefox&quot;), %2 is yt-dlp&apos;s reason, %3 the menu path of the setting</extracomment>
        <translation>Não foi possível ler os cookies da conta (%1): %2. Escolha outra fonte em %3 ou &quot;Nenhum&quot; para continuar sem conta.</translation>
    </message>
</context>
<context>
    <name>CookieSource</name>
    <message>
        <source>Login window</source>
        <extracomment>where the account cookies come from: Velmora&apos;s own login window</extracomment>
        <translation>Janela de login</translation>
    </message>
    <message>
        <source>From browser</source>
        <extracomment>where the account cookies come from: a web browser&apos;s own cookies</extracomment>
        <translation>Do navegador</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <extracomment>where the account cookies come from: a cookie file the user exported</extracomment>
        <translation>Arquivo de cookies</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>where the account cookies come from: nowhere, no account is used</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>the login window&apos;s cookie file</source>
        <translation>o arquivo de cookies da janela de login</translation>
    </message>
    <message>
        <source>the browser %1</source>
        <translation>o navegador %1</translation>
    </message>
    <message>
        <source>the browser %1 (profile &quot;%2&quot;)</source>
        <translation>o navegador %1 (perfil &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the cookie file %1</source>
        <translation>o arquivo de cookies %1</translation>
    </message>
    <message>
        <source>no account</source>
        <translation>nenhuma conta</translation>
    </message>
    <message>
        <source>YouTube account: cookies from %1</source>
        <translation>Conta do YouTube: cookies do %1</translation>
    </message>
    <message>
        <source>YouTube account: cookie file</source>
        <translation>Conta do YouTube: arquivo de cookies</translation>
    </message>
    <message>
        <source>YouTube account: none</source>
        <translation>Conta do YouTube: nenhuma</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>Login no YouTube</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Downloader</source>
        <extracomment>The kind of program, shown under its name in application menus.</extracomment>
        <translation>Baixador de vídeos</translation>
    </message>
    <message>
        <source>Download videos from YouTube channels, playlists and single videos</source>
        <translation>Baixe vídeos de canais, playlists e vídeos avulsos do YouTube</translation>
    </message>
    <message>
        <source>YouTube;video;download;downloader;playlist;channel;yt-dlp;</source>
        <extracomment>Search words of the application menu, each followed by a semicolon (keep the semicolons).</extracomment>
        <translation>YouTube;vídeo;video;baixar;download;downloader;baixador;playlist;canal;yt-dlp;</translation>
    </message>
</context>
<context>
    <name>DownloadDiskCheck</name>
    <message>
        <source>it is read-only</source>
        <translation>é somente leitura</translation>
    </message>
    <message>
        <source>The download directory %1 no longer exists: it was removed, renamed or unmounted while the download ran.</source>
        <translation>A pasta de downloads %1 não existe mais: ela foi removida, renomeada ou desmontada durante o download.</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be written to: %2.</source>
        <extracomment>%2: the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>Não é possível gravar na pasta de downloads %1: %2.</translation>
    </message>
    <message>
        <source>No space left on device: the disk of the download directory %1 is full.</source>
        <translation>Não há espaço livre no dispositivo: o disco da pasta de downloads %1 está cheio.</translation>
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
        <source>Import download archive</source>
        <translation>Importar registro de downloads</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>Registros de downloads (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Exportar registro de downloads</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n videos from the download history? The files stay where they are.</source>
        <translation>
            <numerusform>Remover %n vídeo do histórico de downloads? O arquivo permanecerá onde está.</numerusform>
            <numerusform>Remover todos os %n vídeos do histórico de downloads? Os arquivos permanecerão onde estão.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <extracomment>%1: a file, %2: why it could not be read</extracomment>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n videos from %1.</source>
        <extracomment>%1: the name of the file imported</extracomment>
        <translation>
            <numerusform>%n vídeo importado de %1.</numerusform>
            <numerusform>%n vídeos importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in the history already.</source>
        <extracomment>follows &quot;Imported 5 videos from archive.txt.&quot;; %n: videos of the file</extracomment>
        <translation>
            <numerusform>%n já estava no histórico.</numerusform>
            <numerusform>%n já estavam no histórico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not naming a YouTube video were skipped.</source>
        <translation>
            <numerusform>%n linha que não indica um vídeo do YouTube foi ignorada.</numerusform>
            <numerusform>%n linhas que não indicam um vídeo do YouTube foram ignoradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n videos to %1.</source>
        <extracomment>%1: the file written</extracomment>
        <translation>
            <numerusform>%n vídeo exportado para %1.</numerusform>
            <numerusform>%n vídeos exportados para %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>
            <numerusform>%n vídeo de outro site foi deixado de fora: o formato só admite vídeos do YouTube.</numerusform>
            <numerusform>%n vídeos de outros sites foram deixados de fora: o formato só admite vídeos do YouTube.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message numerus="yes">
        <source>%n videos downloaded</source>
        <translation>
            <numerusform>%n vídeo baixado</numerusform>
            <numerusform>%n vídeos baixados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloaded, %2 failed</source>
        <extracomment>%1: downloads that ended well, %2: those that failed</extracomment>
        <translation>Baixados: %1, com falha: %2</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left of a download; %1: whole seconds</extracomment>
        <translation>faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left of a download; %1: whole minutes</extracomment>
        <translation>faltam cerca de %1 min</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <extracomment>Time left of a download; %1: hours with one decimal, such as &quot;1.5&quot;</extracomment>
        <translation>faltam cerca de %1 h</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes of a download so far, such as &quot;1.2 MiB of 5.0 MiB&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The tool tip of a running download; %1: its stage (&quot;video&quot;, &quot;merging&quot;…), %2: size, speed and time left</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Stage of a download: the video stream is being downloaded</extracomment>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Stage of a download: the audio stream is being downloaded</extracomment>
        <translation>áudio</translation>
    </message>
    <message>
        <source>merging</source>
        <extracomment>Stage of a download: ffmpeg puts the video and audio streams into one file</extracomment>
        <translation>mesclando</translation>
    </message>
    <message>
        <source>converting</source>
        <extracomment>Stage of a download: ffmpeg converts the audio</extracomment>
        <translation>convertendo</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download error</source>
        <extracomment>The progress cell of a download that yt-dlp failed</extracomment>
        <translation>Erro de download</translation>
    </message>
    <message>
        <source>Network error</source>
        <extracomment>The progress cell of a download whose connection timed out</extracomment>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>The progress cell of a download that failed for another reason (yt-dlp missing or crashed)</extracomment>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>falha desconhecida</translation>
    </message>
    <message>
        <source>no download directory is set</source>
        <translation>nenhuma pasta de downloads foi definida</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be created</source>
        <translation>Não é possível criar a pasta de downloads %1</translation>
    </message>
    <message>
        <source>ffmpeg could not finish writing the file.</source>
        <translation>O ffmpeg não conseguiu terminar de gravar o arquivo.</translation>
    </message>
    <message>
        <source>The video and audio streams could not be merged: ffmpeg is needed for that</source>
        <translation>Não foi possível mesclar os fluxos de vídeo e áudio: o ffmpeg é necessário para isso</translation>
    </message>
    <message>
        <source>yt-dlp reported no finished file (%1)</source>
        <extracomment>%1: the path of the file yt-dlp named, possibly empty</extracomment>
        <translation>O yt-dlp não informou nenhum arquivo concluído (%1)</translation>
    </message>
    <message>
        <source>The service offers no stream that makes a %1 file for this video; it was saved as %2.</source>
        <extracomment>%1: the container chosen in the preferences, %2: the file name extension it was saved with</extracomment>
        <translation>O serviço não oferece nenhum fluxo que gere um arquivo %1 para este vídeo; ele foi salvo como %2.</translation>
    </message>
</context>
<context>
    <name>DownloadWorkingFolder</name>
    <message>
        <source>The working folder %1 is in use by another download (another Velmora, or another program, holds its lock); it was left as it is</source>
        <translation>A pasta de trabalho %1 está sendo usada por outro download (outro Velmora ou outro programa mantém o bloqueio dela); ela foi deixada como está</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be locked: %2</source>
        <extracomment>%2: the system&apos;s reason</extracomment>
        <translation>Não é possível bloquear a pasta de trabalho %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 is in use by a program that is still running (process %2), perhaps left by a Velmora that ended; it was left as it is</source>
        <extracomment>%2: the process id of the program</extracomment>
        <translation>A pasta de trabalho %1 está sendo usada por um programa que ainda está em execução (processo %2), talvez deixado por um Velmora que foi encerrado; ela foi deixada como está</translation>
    </message>
    <message>
        <source>The working folder %1 keeps being replaced</source>
        <translation>A pasta de trabalho %1 continua sendo substituída</translation>
    </message>
    <message>
        <source>The finished file cannot be moved to %1: %2</source>
        <translation>Não é possível mover o arquivo concluído para %1: %2</translation>
    </message>
</context>
<context>
    <name>EngineFailureGuidance</name>
    <message>
        <source>YouTube asks for an account, and the account&apos;s cookies in use were refused: they may have expired. Sign in to YouTube again in the browser or file the cookies come from, then try again.</source>
        <translation>O YouTube exige uma conta, e os cookies da conta em uso foram recusados: eles podem ter expirado. Faça login no YouTube novamente no navegador ou no arquivo de onde vêm os cookies e tente novamente.</translation>
    </message>
    <message>
        <source>YouTube asks for an account before it serves this. Choose where your account&apos;s cookies come from in File › Settings › &quot;Account cookies&quot;, then try again.</source>
        <translation>O YouTube exige uma conta antes de liberar este conteúdo. Escolha de onde vêm os cookies da sua conta em Arquivo › Configurações › &quot;Cookies da conta&quot; e tente novamente.</translation>
    </message>
    <message>
        <source>The yt-dlp in use is too old for the options Velmora gives it. Update yt-dlp (Help › Update yt-dlp…).</source>
        <translation>O yt-dlp em uso é antigo demais para as opções que o Velmora passa a ele. Atualize o yt-dlp (Ajuda › Atualizar yt-dlp…).</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (for up to an hour). Wait, then try again later.</source>
        <translation>O YouTube está limitando esta conexão por enquanto (por até uma hora). Aguarde e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>YouTube has changed in a way that this yt-dlp cannot follow. Update yt-dlp (Help › Update yt-dlp…) and make sure a JavaScript runtime is installed (Help › Install JavaScript runtime), then try again.</source>
        <translation>O YouTube mudou de uma forma que este yt-dlp não consegue acompanhar. Atualize o yt-dlp (Ajuda › Atualizar yt-dlp…), verifique se há um runtime JavaScript instalado (Ajuda › Instalar runtime JavaScript) e tente novamente.</translation>
    </message>
</context>
<context>
    <name>EngineNotice</name>
    <message>
        <source>yt-dlp, the program that lists and downloads videos, was not found.</source>
        <translation>O yt-dlp, o programa que lista e baixa os vídeos, não foi encontrado.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) did not answer in time.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>O programa yt-dlp (%1) não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) does not start.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>O programa yt-dlp (%1) não inicia.</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and downloading will probably fail until it is updated.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version</extracomment>
        <translation>O yt-dlp em uso (%1, versão %2) está desatualizado demais para o YouTube atual: a listagem e o download provavelmente falharão até que ele seja atualizado.</translation>
    </message>
    <message>
        <source>No JavaScript runtime was found; yt-dlp needs one (deno) for YouTube.</source>
        <translation>Nenhum runtime JavaScript foi encontrado; o yt-dlp precisa de um (deno) para o YouTube.</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: não encontrado</translation>
    </message>
    <message>
        <source>yt-dlp (%1) does not start</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>yt-dlp (%1) não inicia</translation>
    </message>
    <message>
        <source>yt-dlp %1 (%2)</source>
        <extracomment>%1 is the version yt-dlp reports, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 (%2)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none found</source>
        <translation>Runtime JavaScript: nenhum encontrado</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 %2 (%3)</source>
        <extracomment>%1 is the runtime&apos;s name (deno, node, quickjs), %2 its version, %3 its path</extracomment>
        <translation>Runtime JavaScript: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>EngineUpdateController</name>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>A atualização foi cancelada. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>EngineUpdateJob</name>
    <message>
        <source>%1 was not installed: %2. Nothing was changed.</source>
        <extracomment>%1 is the program (yt-dlp or deno), %2 why, e.g. &quot;the release v2.1 has no program for this computer&quot;</extracomment>
        <translation>%1 não foi instalado: %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <extracomment>%1 is the name of the file downloaded</extracomment>
        <translation>Baixando %1…</translation>
    </message>
    <message>
        <source>Reading the latest release…</source>
        <translation>Lendo as informações da versão mais recente…</translation>
    </message>
    <message>
        <source>the update was cancelled</source>
        <translation>a atualização foi cancelada</translation>
    </message>
    <message>
        <source>deno&apos;s release information is read from %1 only, not from %2</source>
        <translation>as informações de versão do deno são lidas somente de %1, não de %2</translation>
    </message>
    <message>
        <source>another update is working in %1</source>
        <translation>outra atualização está em andamento em %1</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer (%2)</source>
        <extracomment>%1 is the release&apos;s version, %2 the file names looked for</extracomment>
        <translation>a versão %1 não tem programa para este computador (%2)</translation>
    </message>
    <message>
        <source>the release %1 has no signed checksum list</source>
        <translation>a versão %1 não tem lista de somas de verificação assinada</translation>
    </message>
    <message>
        <source>the release&apos;s version %1 is not a yt-dlp version</source>
        <translation>o número de versão %1 não é uma versão do yt-dlp</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed yt-dlp %2</source>
        <translation>a versão %1 é mais antiga que o yt-dlp %2 instalado</translation>
    </message>
    <message>
        <source>Downloading the checksum list…</source>
        <translation>Baixando a lista de somas de verificação…</translation>
    </message>
    <message>
        <source>the checksum list has no line for %1</source>
        <translation>a lista de somas de verificação não tem linha para %1</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>Verificando %1…</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the signed checksum list</source>
        <translation>a soma de verificação de %1 não confere com a lista de somas de verificação assinada</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the release information</source>
        <translation>a soma de verificação de %1 não confere com as informações da versão</translation>
    </message>
    <message>
        <source>the new program does not start</source>
        <translation>o novo programa não inicia</translation>
    </message>
    <message>
        <source>the new program reports version %1 instead of %2</source>
        <translation>o novo programa informa a versão %1 em vez de %2</translation>
    </message>
    <message>
        <source>Installing yt-dlp %1…</source>
        <translation>Instalando o yt-dlp %1…</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>O yt-dlp %1 está instalado em %2.</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer</source>
        <translation>a versão %1 não tem programa para este computador</translation>
    </message>
    <message>
        <source>the release information gives no checksum for %1</source>
        <translation>as informações da versão não indicam soma de verificação para %1</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed deno %2</source>
        <translation>a versão %1 é mais antiga que o deno %2 instalado</translation>
    </message>
    <message>
        <source>could not read back %1: %2</source>
        <translation>não foi possível reler %1: %2</translation>
    </message>
    <message>
        <source>the new program does not start or is too old</source>
        <translation>o novo programa não inicia ou está desatualizado</translation>
    </message>
    <message>
        <source>Installing deno %1…</source>
        <translation>Instalando o deno %1…</translation>
    </message>
    <message>
        <source>deno %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>O deno %1 está instalado em %2.</translation>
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
        <translation>Pedido de interação</translation>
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
        <translation>Trecho não musical</translation>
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
    <name>FileContentsRules</name>
    <message>
        <source>saved</source>
        <extracomment>Stands for the file name extension in &quot;The %1 file cannot hold …&quot; when it is not known</extracomment>
        <translation>salvo</translation>
    </message>
    <message>
        <source>Subtitles are never embedded in audio files; none were saved.</source>
        <translation>As legendas nunca são incorporadas a arquivos de áudio; nenhuma foi salva.</translation>
    </message>
    <message>
        <source>The video has no subtitles in %1; it was saved without them.</source>
        <extracomment>%1: the language codes asked for, such as &quot;en, de&quot;</extracomment>
        <translation>O vídeo não tem legendas em %1; ele foi salvo sem elas.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold subtitles; they were left out.</source>
        <extracomment>%1: the file name extension, such as &quot;webm&quot;</extracomment>
        <translation>O arquivo %1 não pode conter legendas; elas foram deixadas de fora.</translation>
    </message>
    <message>
        <source>The cover picture could not be embedded in the %1 file; it was left out.</source>
        <translation>Não foi possível incorporar a imagem de capa ao arquivo %1; ela foi deixada de fora.</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a cover picture; it was left out.</source>
        <translation>Um arquivo %1 não pode conter imagem de capa; ela foi deixada de fora.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; they were left out.</source>
        <translation>O arquivo %1 não pode conter capítulos; eles foram deixados de fora.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were removed.</source>
        <translation>Não foi possível acessar o servidor de trechos patrocinados; nenhum trecho foi removido.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were marked.</source>
        <translation>Não foi possível acessar o servidor de trechos patrocinados; nenhum trecho foi marcado.</translation>
    </message>
    <message>
        <source>Sponsor segments are known for YouTube videos only; none were looked up.</source>
        <translation>Os trechos patrocinados só são conhecidos para vídeos do YouTube; nenhum foi consultado.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; sponsor segments were not marked.</source>
        <translation>O arquivo %1 não pode conter capítulos; os trechos patrocinados não foram marcados.</translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>The working folder %1 is a symbolic link; Velmora works only in a folder of its own there</source>
        <translation>A pasta de trabalho %1 é um link simbólico; o Velmora só trabalha em uma pasta própria ali</translation>
    </message>
    <message>
        <source>The working folder %1 is not a folder</source>
        <translation>A pasta de trabalho %1 não é uma pasta</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be opened: %2</source>
        <translation>Não é possível abrir a pasta de trabalho %1: %2</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be opened: %2</source>
        <translation>Não é possível abrir a pasta de downloads %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created: %2</source>
        <translation>Não é possível criar a pasta de trabalho %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 belongs to another user (uid %2); Velmora works only in a folder of its own there</source>
        <translation>A pasta de trabalho %1 pertence a outro usuário (uid %2); o Velmora só trabalha em uma pasta própria ali</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Erro do Windows %1</translation>
    </message>
    <message>
        <source>The working folder %1 is a symbolic link or junction; Velmora works only in a folder of its own there</source>
        <translation>A pasta de trabalho %1 é um link simbólico ou junção; o Velmora só trabalha em uma pasta própria ali</translation>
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
    <name>GetListThread</name>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Falha ao buscar os metadados do vídeo: %1</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Falha ao buscar os detalhes da playlist: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Falha ao buscar os vídeos do canal: %1</translation>
    </message>
    <message>
        <source>Please check your URL</source>
        <translation>Verifique o URL</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <extracomment>The reason in &quot;Failed to fetch …: %1&quot; when the listing failed in an unforeseen way</extracomment>
        <translation>falha inesperada</translation>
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
    <name>HttpGet</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Redirecionamento inseguro</translation>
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
    <message>
        <source>Complete</source>
        <extracomment>status of a row whose video is downloaded</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Baixar?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>status of a row whose download was cancelled</extracomment>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>status of a row whose download is paused</extracomment>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <extracomment>status of a paused row; %1: the percentage reached, &quot;45.3 %&quot;</extracomment>
        <translation>Em pausa %1</translation>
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
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in to YouTube</source>
        <translation>Fazer login no YouTube</translation>
    </message>
    <message>
        <source>Google refuses sign-in in this window: use your own browser&apos;s cookies instead (File &gt; Settings &gt; Account cookies &gt; From browser).</source>
        <translation>O Google recusa o login nesta janela: use os cookies do seu próprio navegador (Arquivo &gt; Configurações &gt; Cookies da conta &gt; Do navegador).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>Youtube &amp;login</source>
        <translation>&amp;Login no YouTube</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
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
        <source>Choose account cookies…</source>
        <translation>Escolher cookies da conta…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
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
    <message numerus="yes">
        <source>%n downloads were left unfinished when Velmora last ended.</source>
        <translation>
            <numerusform>%n download ficou sem terminar na última vez em que o Velmora foi fechado.</numerusform>
            <numerusform>%n downloads ficaram sem terminar na última vez em que o Velmora foi fechado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n unfinished downloads</source>
        <translation>
            <numerusform>Retomar %n download não concluído</numerusform>
            <numerusform>Retomar %n downloads não concluídos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting, %3 paused</source>
        <extracomment>the status bar; %1, %2 (and %3): numbers of downloads</extracomment>
        <translation>%1 baixando, %2 aguardando, %3 em pausa</translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting</source>
        <translation>%1 baixando, %2 aguardando</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a speed; %1: a size, &quot;2.5 MiB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Update yt-dlp</source>
        <translation>Atualizar yt-dlp</translation>
    </message>
    <message>
        <source>Install JavaScript runtime</source>
        <translation>Instalar runtime JavaScript</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Atualizar yt-dlp…</translation>
    </message>
    <message>
        <source>Use previous yt-dlp</source>
        <translation>Usar o yt-dlp anterior</translation>
    </message>
    <message>
        <source>Waiting for the running downloads and listings to end…</source>
        <translation>Aguardando o fim dos downloads e listagens em andamento…</translation>
    </message>
    <message>
        <source>yt-dlp: being checked…</source>
        <translation>yt-dlp: verificando…</translation>
    </message>
    <message>
        <source>The application&apos;s yt-dlp did not start; the previous copy is back in use.</source>
        <translation>O yt-dlp do aplicativo não iniciou; a cópia anterior voltou a ser usada.</translation>
    </message>
    <message>
        <source>The copy that did not start is kept as %1.</source>
        <extracomment>%1: the path of the copy of yt-dlp that did not start</extracomment>
        <translation>A cópia que não iniciou foi mantida como %1.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The previous yt-dlp could not be put back: %1.</source>
        <translation>Não foi possível restaurar o yt-dlp anterior: %1.</translation>
    </message>
    <message>
        <source>The previous yt-dlp is back in use.</source>
        <translation>O yt-dlp anterior voltou a ser usado.</translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %1 of %n videos read (Esc to cancel)</source>
        <extracomment>%1: the videos of the playlist read so far, %n: all its videos</extracomment>
        <translation>
            <numerusform>Listando vídeos… %1 de %n vídeo lido (Esc para cancelar)</numerusform>
            <numerusform>Listando vídeos… %1 de %n vídeos lidos (Esc para cancelar)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %n videos found so far (Esc to cancel)</source>
        <translation>
            <numerusform>Listando vídeos… %n vídeo encontrado até agora (Esc para cancelar)</numerusform>
            <numerusform>Listando vídeos… %n vídeos encontrados até agora (Esc para cancelar)</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing videos… (Esc to cancel)</source>
        <translation>Listando vídeos… (Esc para cancelar)</translation>
    </message>
    <message>
        <source>Listing cancelled</source>
        <translation>Listagem cancelada</translation>
    </message>
    <message>
        <source>URL error</source>
        <translation>Erro de URL</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>YouTube logout</source>
        <translation>Sair do YouTube</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>Login no YouTube</translation>
    </message>
    <message>
        <source>YouTube account</source>
        <extracomment>%1: where the account&apos;s cookies come from, &quot;the cookies of Firefox&quot;</extracomment>
        <translation>Conta do YouTube</translation>
    </message>
    <message>
        <source>This build of Velmora has no login window of its own: it signs in to YouTube with the cookies of your web browser or of a cookie file.

Sign in to YouTube in your browser, then choose it under Account cookies in the settings.</source>
        <translation>Esta versão do Velmora não tem janela de login própria: ela faz login no YouTube com os cookies do seu navegador ou de um arquivo de cookies.

Faça login no YouTube no seu navegador e depois escolha-o em Cookies da conta nas configurações.</translation>
    </message>
    <message>
        <source>Downloads and listings use %1 for your YouTube account (chosen in File &gt; Settings &gt; Account cookies).

Switch back to the login window?</source>
        <translation>Para sua conta do YouTube, os downloads e as listagens usam %1 (escolhido em Arquivo &gt; Configurações &gt; Cookies da conta).

Voltar a usar a janela de login?</translation>
    </message>
    <message>
        <source>Cancel all downloads</source>
        <translation>Cancelar todos os downloads</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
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
</context>
<context>
    <name>NetworkProxy</name>
    <message>
        <source>Connection through the proxy %1 failed: %2</source>
        <extracomment>%1 is the proxy&apos;s address, %2 the error it gave</extracomment>
        <translation>Falha na conexão pelo proxy %1: %2</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>OpenPgpVerifier</name>
    <message>
        <source>no %1 block in the armoured text</source>
        <translation>nenhum bloco %1 no texto em armadura ASCII</translation>
    </message>
    <message>
        <source>the armoured %1 block is cut short</source>
        <translation>o bloco %1 em armadura ASCII está truncado</translation>
    </message>
    <message>
        <source>the armoured %1 block is not valid base64</source>
        <translation>o bloco %1 em armadura ASCII não é base64 válido</translation>
    </message>
    <message>
        <source>the armour checksum of the %1 block does not match</source>
        <translation>a soma de verificação da armadura do bloco %1 não confere</translation>
    </message>
    <message>
        <source>it is larger than any keyring or signature that is read</source>
        <translation>é maior do que qualquer chaveiro ou assinatura que possa ser lido</translation>
    </message>
    <message>
        <source>it holds too many packets</source>
        <translation>contém pacotes demais</translation>
    </message>
    <message>
        <source>it is not made of OpenPGP packets</source>
        <translation>não é composto de pacotes OpenPGP</translation>
    </message>
    <message>
        <source>it has a packet of partial length</source>
        <translation>tem um pacote de comprimento parcial</translation>
    </message>
    <message>
        <source>it has a packet of indeterminate length</source>
        <translation>tem um pacote de comprimento indeterminado</translation>
    </message>
    <message>
        <source>it has a damaged or cut short packet</source>
        <translation>tem um pacote danificado ou truncado</translation>
    </message>
    <message>
        <source>it is a version %1 signature, which is not supported</source>
        <translation>é uma assinatura da versão %1, que não é suportada</translation>
    </message>
    <message>
        <source>its signature packet is damaged</source>
        <translation>o pacote de assinatura está danificado</translation>
    </message>
    <message>
        <source>hash algorithm %1</source>
        <translation>o algoritmo de hash %1</translation>
    </message>
    <message>
        <source>it holds no OpenPGP version 4 key</source>
        <translation>não contém nenhuma chave OpenPGP versão 4</translation>
    </message>
    <message>
        <source>it is not a signature of a binary document</source>
        <translation>não é uma assinatura de documento binário</translation>
    </message>
    <message>
        <source>it was made with %1, which is not accepted</source>
        <translation>foi feita com %1, que não é aceito</translation>
    </message>
    <message>
        <source>it was not made with an RSA key</source>
        <translation>não foi feita com uma chave RSA</translation>
    </message>
    <message>
        <source>it has no creation time</source>
        <translation>não tem data de criação</translation>
    </message>
    <message>
        <source>it has a critical subpacket that is not understood</source>
        <translation>tem um subpacote crítico que não é compreendido</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>expirou</translation>
    </message>
    <message>
        <source>it does not name the key that made it</source>
        <translation>não indica a chave que a criou</translation>
    </message>
    <message>
        <source>it was made by a key that is not in the keyring</source>
        <translation>foi feita por uma chave que não está no chaveiro</translation>
    </message>
    <message>
        <source>the key %1 is not certified for signing</source>
        <translation>a chave %1 não está certificada para assinatura</translation>
    </message>
    <message>
        <source>the key %1 is revoked</source>
        <translation>a chave %1 foi revogada</translation>
    </message>
    <message>
        <source>it is older than the key %1</source>
        <translation>é mais antiga que a chave %1</translation>
    </message>
    <message>
        <source>it was made after the key %1 expired</source>
        <translation>foi feita depois que a chave %1 expirou</translation>
    </message>
    <message>
        <source>it does not match the data</source>
        <translation>não corresponde aos dados</translation>
    </message>
    <message>
        <source>it holds something other than signatures</source>
        <translation>contém algo além de assinaturas</translation>
    </message>
    <message>
        <source>it holds no signature</source>
        <translation>não contém nenhuma assinatura</translation>
    </message>
</context>
<context>
    <name>PageFetcher</name>
    <message>
        <source>Timeout reached</source>
        <translation>Tempo limite atingido</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Endereço malformado</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is not supported</source>
        <extracomment>%1 is the scheme of the address, e.g. ftp</extracomment>
        <translation>O protocolo &quot;%1&quot; não é suportado</translation>
    </message>
</context>
<context>
    <name>ProgramInstaller</name>
    <message>
        <source>could not keep the current copy: %1</source>
        <translation>não foi possível manter a cópia atual: %1</translation>
    </message>
    <message>
        <source>could not keep the current copy (is the disk full?)</source>
        <translation>não foi possível manter a cópia atual (o disco está cheio?)</translation>
    </message>
    <message>
        <source>could not write the new program (is the disk full?): %1</source>
        <translation>não foi possível gravar o novo programa (o disco está cheio?): %1</translation>
    </message>
    <message>
        <source>could not make the new program executable</source>
        <translation>não foi possível tornar o novo programa executável</translation>
    </message>
    <message>
        <source>could not put the new program in place: %1</source>
        <translation>não foi possível colocar o novo programa no lugar: %1</translation>
    </message>
    <message>
        <source>the new program did not start once installed (%1)</source>
        <translation>o novo programa não iniciou depois de instalado (%1)</translation>
    </message>
    <message>
        <source>there is no previous copy</source>
        <translation>não há cópia anterior</translation>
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
    <name>ReleaseDownloader</name>
    <message>
        <source>stopped</source>
        <extracomment>why a download ended early: the user cancelled it</extracomment>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 é maior que o esperado</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is refused: %3</source>
        <extracomment>%1 and %2 are addresses, %3 why the second one is refused</extracomment>
        <translation>%1 redireciona para %2, o que foi recusado: %3</translation>
    </message>
    <message>
        <source>it leaves https</source>
        <translation>deixa de usar https</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <extracomment>%1 is the HTTP status code, %2 the server&apos;s reason phrase, %3 the address</extracomment>
        <translation>o servidor respondeu %1 %2 para %3</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2)</source>
        <extracomment>%1 is the address, %2 the network error</extracomment>
        <translation>não foi possível baixar %1 (%2)</translation>
    </message>
    <message>
        <source>the download of %1 was cut short</source>
        <translation>o download de %1 foi interrompido antes do fim</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 não é um endereço https</translation>
    </message>
    <message>
        <source>could not write the download of %1 (is the disk full?): %2</source>
        <translation>não foi possível gravar o download de %1 (o disco está cheio?): %2</translation>
    </message>
    <message>
        <source>the release key %1 could not be read</source>
        <translation>não foi possível ler a chave de assinatura das versões %1</translation>
    </message>
    <message>
        <source>the release key %1 could not be read: %2</source>
        <translation>não foi possível ler a chave de assinatura das versões %1: %2</translation>
    </message>
    <message>
        <source>the signature of the checksum list does not match the release key: %1</source>
        <translation>a assinatura da lista de somas de verificação não confere com a chave de assinatura das versões: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseInfo</name>
    <message>
        <source>the release information from %1 could not be read</source>
        <translation>não foi possível ler as informações de versão de %1</translation>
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
        <translation>Qualidade de vídeo:</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Melhor disponível</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>Formato de vídeo:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer um</translation>
    </message>
    <message>
        <source>Preferred audio quality:</source>
        <translation>Qualidade de áudio:</translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation>Formato de áudio:</translation>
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
        <translation>Trechos patrocinados:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>Consulta o servidor de segmentos do SponsorBlock sobre cada vídeo.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>Colar endereços do YouTube copiados</translation>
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
        <extracomment>%1: the settings file, %2: why it could not be written</extracomment>
        <translation>Não foi possível salvar as configurações em %1:
%2</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the display language that follows the desktop&apos;s</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Velmora shows the new language when it is next started.</source>
        <translation>O Velmora mostrará o novo idioma na próxima vez em que for iniciado.</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>could not create the folder %1</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>could not write in %1: %2</source>
        <translation>não foi possível gravar em %1: %2</translation>
    </message>
</context>
<context>
    <name>VideoFormat</name>
    <message>
        <source>audio only</source>
        <extracomment>The resolution column of a format without a picture</extracomment>
        <translation>somente áudio</translation>
    </message>
    <message>
        <source>%1 (no sound)</source>
        <extracomment>%1: the video codec of a format without sound, such as &quot;avc1.64001e&quot;</extracomment>
        <translation>%1 (sem som)</translation>
    </message>
    <message>
        <source>%1 (format %2)</source>
        <extracomment>%1: resolution, frame rate, container, codecs and size; %2: yt-dlp&apos;s format id</extracomment>
        <translation>%1 (formato %2)</translation>
    </message>
</context>
<context>
    <name>VideoListView</name>
    <message>
        <source>Paste a channel, playlist or video address above and press Fetch</source>
        <translation>Cole acima o endereço de um canal, playlist ou vídeo e clique em Buscar</translation>
    </message>
</context>
<context>
    <name>VideoProbe</name>
    <message>
        <source>yt-dlp gave no reason</source>
        <translation>o yt-dlp não informou o motivo</translation>
    </message>
</context>
<context>
    <name>YTChannel</name>
    <message>
        <source>a listed video has no video id or title</source>
        <translation>um vídeo listado não tem ID de vídeo ou título</translation>
    </message>
    <message>
        <source>The address names no channel id</source>
        <translation>O endereço não indica nenhum ID de canal</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválido</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Endereço malformado</translation>
    </message>
    <message>
        <source>The page names no channel id</source>
        <translation>A página não indica nenhum ID de canal</translation>
    </message>
    <message>
        <source>The page names an empty channel id</source>
        <translation>A página indica um ID de canal vazio</translation>
    </message>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Falha ao buscar os metadados do vídeo: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: Timeout reached</source>
        <translation>Falha ao buscar os vídeos do canal: Tempo limite atingido</translation>
    </message>
    <message>
        <source>The URL is incorrect or unreachable.</source>
        <translation>O URL está incorreto ou inacessível.</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Falha ao buscar os detalhes da playlist: %1</translation>
    </message>
</context>
<context>
    <name>YoutubeLoginDialog</name>
    <message>
        <source>The login window&apos;s browser could not be loaded (%1).

Sign in to YouTube in your own browser instead, then choose it under File &gt; Settings &gt; Account cookies.</source>
        <extracomment>%1: why the browser library could not be loaded</extracomment>
        <translation>Não foi possível carregar o navegador da janela de login (%1).

Faça login no YouTube no seu próprio navegador e depois escolha-o em Arquivo &gt; Configurações &gt; Cookies da conta.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be emptied at the logout (%2): the account&apos;s cookies are still in it.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>Não foi possível esvaziar o arquivo de cookies %1 ao sair (%2): os cookies da conta ainda estão nele.</translation>
    </message>
    <message>
        <source>The YouTube login could not be saved to %1: %2. Downloads use the cookies saved before.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>Não foi possível salvar o login do YouTube em %1: %2. Os downloads usam os cookies salvos anteriormente.</translation>
    </message>
</context>
<context>
    <name>YtDlp</name>
    <message>
        <source>yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp program beside velmora.</source>
        <translation>O yt-dlp não foi encontrado. Instale-o com Ajuda › Atualizar yt-dlp… ou coloque o programa yt-dlp junto ao velmora.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>what a run of yt-dlp that the user stopped reports</extracomment>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly</source>
        <translation>O yt-dlp parou inesperadamente</translation>
    </message>
    <message>
        <source>yt-dlp failed with exit code %1</source>
        <translation>O yt-dlp falhou com o código de saída %1</translation>
    </message>
</context>
<context>
    <name>ZipEntryReader</name>
    <message>
        <source>the archive is damaged: %1</source>
        <translation>o arquivo compactado está danificado: %1</translation>
    </message>
    <message>
        <source>the archive is not a zip archive</source>
        <translation>o arquivo compactado não é um arquivo zip</translation>
    </message>
    <message>
        <source>zip64 archives are not supported</source>
        <translation>arquivos zip64 não são suportados</translation>
    </message>
    <message>
        <source>archives split over several disks are not supported</source>
        <translation>arquivos compactados divididos em vários discos não são suportados</translation>
    </message>
    <message>
        <source>its directory lies outside it</source>
        <translation>seu diretório fica fora do arquivo compactado</translation>
    </message>
    <message>
        <source>its directory cannot be read</source>
        <translation>seu diretório não pode ser lido</translation>
    </message>
    <message>
        <source>the archive holds %1 more than once</source>
        <translation>o arquivo compactado contém %1 mais de uma vez</translation>
    </message>
    <message>
        <source>the archive holds no %1</source>
        <translation>o arquivo compactado não contém %1</translation>
    </message>
    <message>
        <source>%1 is encrypted in the archive</source>
        <translation>%1 está criptografado no arquivo compactado</translation>
    </message>
    <message>
        <source>%1 is packed with a method that is not supported (%2)</source>
        <translation>%1 está compactado com um método não suportado (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, more than the %3 allowed</source>
        <translation>%1 se descompacta em %2 bytes, mais do que os %3 permitidos</translation>
    </message>
    <message>
        <source>the sizes of %1 disagree</source>
        <translation>os tamanhos de %1 não coincidem</translation>
    </message>
    <message>
        <source>the header of %1 does not match its directory</source>
        <translation>o cabeçalho de %1 não corresponde ao diretório</translation>
    </message>
    <message>
        <source>%1 reaches beyond its place</source>
        <translation>%1 ultrapassa o espaço que lhe cabe</translation>
    </message>
    <message>
        <source>zlib could not be set up</source>
        <translation>não foi possível inicializar o zlib</translation>
    </message>
    <message>
        <source>%1 unpacks to more than its recorded size</source>
        <translation>%1 se descompacta em mais do que o tamanho registrado</translation>
    </message>
    <message>
        <source>could not write %1 (is the disk full?): %2</source>
        <translation>não foi possível gravar %1 (o disco está cheio?): %2</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>%1 está truncado</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>%1 não pode ser descompactado (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to another size than recorded</source>
        <translation>%1 se descompacta em um tamanho diferente do registrado</translation>
    </message>
    <message>
        <source>the CRC-32 of %1 does not match</source>
        <translation>o CRC-32 de %1 não confere</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 não pode ser lido</translation>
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
</context>
</TS>
