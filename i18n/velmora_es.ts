<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message>
        <source>File &gt; Settings &gt; Account cookies</source>
        <extracomment>the menu path of the setting: the File menu, its Settings item, the &quot;Account cookies&quot; group</extracomment>
        <translation>Archivo &gt; Configuración &gt; Cookies de la cuenta</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>tiene %n campo separado por tabulaciones en lugar de 7</numerusform>
            <numerusform>tiene %n campos separados por tabulaciones en lugar de 7</numerusform>
        </translation>
    </message>
    <message>
        <source>its second field must be TRUE exactly when the domain begins with a dot</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>su segundo campo debe ser TRUE exactamente cuando el dominio empieza por un punto</translation>
    </message>
    <message>
        <source>its expiry &quot;%1&quot; is not a number</source>
        <translation>su fecha de caducidad &quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>No cookie file is chosen.</source>
        <translation>No se ha elegido ningún archivo de cookies.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it does not exist.</source>
        <translation>No se puede leer el archivo de cookies %1: no existe.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it is not a regular file.</source>
        <translation>No se puede leer el archivo de cookies %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a cookie file.</source>
        <translation>El archivo %1 es demasiado grande para ser un archivo de cookies.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de cookies %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 holds cookies in JSON; yt-dlp needs them in the Netscape format (cookies.txt), which browser extensions for exporting cookies offer.</source>
        <translation>El archivo %1 contiene cookies en JSON; yt-dlp las necesita en formato Netscape (cookies.txt), que ofrecen las extensiones de navegador para exportar cookies.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: its first line must be &quot;# Netscape HTTP Cookie File&quot;.</source>
        <extracomment>&quot;# Netscape HTTP Cookie File&quot; is the exact header line, which stays as it is</extracomment>
        <translation>El archivo %1 no es un archivo de cookies de Netscape: su primera línea debe ser &quot;# Netscape HTTP Cookie File&quot;.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: line %2 is not a cookie (%3).</source>
        <extracomment>%1 is the file, %2 the line number, %3 why the line is not a cookie</extracomment>
        <translation>El archivo %1 no es un archivo de cookies de Netscape: la línea %2 no es una cookie (%3).</translation>
    </message>
    <message>
        <source>The cookie file %1 holds no cookies.</source>
        <translation>El archivo de cookies %1 no contiene ninguna cookie.</translation>
    </message>
    <message>
        <source>The browser profile &quot;%1&quot; cannot contain &quot;::&quot;.</source>
        <translation>El perfil de navegador &quot;%1&quot; no puede contener &quot;::&quot;.</translation>
    </message>
    <message>
        <source>On Windows, %1 keeps its cookies locked away from other programs (app-bound encryption), so they often cannot be read: use Firefox, export a cookie file, or use the login window of Velmora&apos;s full build.</source>
        <translation>En Windows, %1 mantiene sus cookies bloqueadas para otros programas (cifrado vinculado a la aplicación), por lo que a menudo no se pueden leer: use Firefox, exporte un archivo de cookies o use la ventana de inicio de sesión de la versión completa de Velmora.</translation>
    </message>
</context>
<context>
    <name>CatalogueRun</name>
    <message>
        <source>yt-dlp gave an answer that cannot be read</source>
        <translation>yt-dlp dio una respuesta que no se puede leer</translation>
    </message>
</context>
<context>
    <name>CookieRunArguments</name>
    <message>
        <source>%1 Choose the account&apos;s cookies again in %2, or None.</source>
        <extracomment>%1 says why the chosen cookie file cannot be used, %2 is the menu path of the setting</extracomment>
        <translation>%1 Vuelva a elegir las cookies de la cuenta en %2, o elija &quot;Ninguno&quot;.</translation>
    </message>
    <message>
        <source>No browser is chosen for the account cookies; choose one in %1, or None.</source>
        <translation>No se ha elegido ningún navegador para las cookies de la cuenta; elija uno en %1, o elija &quot;Ninguno&quot;.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp: %2.</source>
        <translation>No se pudo copiar el archivo de cookies %1 para yt-dlp: %2.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp.</source>
        <translation>No se pudo copiar el archivo de cookies %1 para yt-dlp.</translation>
    </message>
    <message>
        <source>Could not read the account cookies of %1: %2. Choose another source in %3, or None to go on without an account.</source>
        <extracomment>%1 names the source (e.g. &quot;the browser Firefox&quot;), %2 is yt-dlp&apos;s reason, %3 the menu path of the setting</extracomment>
        <translation>No se pudieron leer las cookies de la cuenta desde %1: %2. Elija otro origen en %3, o &quot;Ninguno&quot; para continuar sin cuenta.</translation>
    </message>
</context>
<context>
    <name>CookieSource</name>
    <message>
        <source>Login window</source>
        <extracomment>where the account cookies come from: Velmora&apos;s own login window</extracomment>
        <translation>Ventana de inicio de sesión</translation>
    </message>
    <message>
        <source>From browser</source>
        <extracomment>where the account cookies come from: a web browser&apos;s own cookies</extracomment>
        <translation>Del navegador</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <extracomment>where the account cookies come from: a cookie file the user exported</extracomment>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>where the account cookies come from: nowhere, no account is used</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>the login window&apos;s cookie file</source>
        <translation>el archivo de cookies de la ventana de inicio de sesión</translation>
    </message>
    <message>
        <source>the browser %1</source>
        <translation>el navegador %1</translation>
    </message>
    <message>
        <source>the browser %1 (profile &quot;%2&quot;)</source>
        <translation>el navegador %1 (perfil &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the cookie file %1</source>
        <translation>el archivo de cookies %1</translation>
    </message>
    <message>
        <source>no account</source>
        <translation>ninguna cuenta</translation>
    </message>
    <message>
        <source>YouTube account: cookies from %1</source>
        <translation>Cuenta de YouTube: cookies de %1</translation>
    </message>
    <message>
        <source>YouTube account: cookie file</source>
        <translation>Cuenta de YouTube: archivo de cookies</translation>
    </message>
    <message>
        <source>YouTube account: none</source>
        <translation>Cuenta de YouTube: ninguna</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>Iniciar sesión en YouTube</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Downloader</source>
        <extracomment>The kind of program, shown under its name in application menus.</extracomment>
        <translation>Descargador de vídeos</translation>
    </message>
    <message>
        <source>Download videos from YouTube channels, playlists and single videos</source>
        <translation>Descarga vídeos de canales, listas de reproducción y vídeos sueltos de YouTube</translation>
    </message>
    <message>
        <source>YouTube;video;download;downloader;playlist;channel;yt-dlp;</source>
        <extracomment>Search words of the application menu, each followed by a semicolon (keep the semicolons).</extracomment>
        <translation>YouTube;vídeo;video;descargar;descarga;descargador;lista de reproducción;canal;yt-dlp;</translation>
    </message>
</context>
<context>
    <name>DownloadDiskCheck</name>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>The download directory %1 no longer exists: it was removed, renamed or unmounted while the download ran.</source>
        <translation>La carpeta de descargas %1 ya no existe: se eliminó, se le cambió el nombre o se desmontó mientras se realizaba la descarga.</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be written to: %2.</source>
        <extracomment>%2: the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>No se puede escribir en la carpeta de descargas %1: %2.</translation>
    </message>
    <message>
        <source>No space left on device: the disk of the download directory %1 is full.</source>
        <translation>No queda espacio en el dispositivo: el disco de la carpeta de descargas %1 está lleno.</translation>
    </message>
</context>
<context>
    <name>DownloadHistoryWindow</name>
    <message>
        <source>Download history</source>
        <translation>Historial de descargas</translation>
    </message>
    <message>
        <source>Search titles, links and files</source>
        <translation>Buscar títulos, enlaces y archivos</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 of %2 videos match</source>
        <translation>%1 de %2 vídeos coinciden</translation>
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
        <translation>Vaciar el historial de descargas</translation>
    </message>
    <message>
        <source>Import download archive</source>
        <translation>Importar registro de descargas</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>Registros de descargas (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Exportar registro de descargas</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n videos from the download history? The files stay where they are.</source>
        <translation>
            <numerusform>¿Quitar %n vídeo del historial de descargas? El archivo permanecerá donde está.</numerusform>
            <numerusform>¿Quitar los %n vídeos del historial de descargas? Los archivos permanecerán donde están.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <extracomment>%1: a file, %2: why it could not be read</extracomment>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n videos from %1.</source>
        <extracomment>%1: the name of the file imported</extracomment>
        <translation>
            <numerusform>Se importó %n vídeo de %1.</numerusform>
            <numerusform>Se importaron %n vídeos de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in the history already.</source>
        <extracomment>follows &quot;Imported 5 videos from archive.txt.&quot;; %n: videos of the file</extracomment>
        <translation>
            <numerusform>%n ya estaba en el historial.</numerusform>
            <numerusform>%n ya estaban en el historial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not naming a YouTube video were skipped.</source>
        <translation>
            <numerusform>Se omitió %n línea que no indicaba un vídeo de YouTube.</numerusform>
            <numerusform>Se omitieron %n líneas que no indicaban un vídeo de YouTube.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n videos to %1.</source>
        <extracomment>%1: the file written</extracomment>
        <translation>
            <numerusform>Se exportó %n vídeo a %1.</numerusform>
            <numerusform>Se exportaron %n vídeos a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>
            <numerusform>Se omitió %n vídeo de otros sitios: el formato solo admite vídeos de YouTube.</numerusform>
            <numerusform>Se omitieron %n vídeos de otros sitios: el formato solo admite vídeos de YouTube.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message numerus="yes">
        <source>%n videos downloaded</source>
        <translation>
            <numerusform>%n vídeo descargado</numerusform>
            <numerusform>%n vídeos descargados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloaded, %2 failed</source>
        <extracomment>%1: downloads that ended well, %2: those that failed</extracomment>
        <translation>%1 descargados, %2 con errores</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left of a download; %1: whole seconds</extracomment>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left of a download; %1: whole minutes</extracomment>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <extracomment>Time left of a download; %1: hours with one decimal, such as &quot;1.5&quot;</extracomment>
        <translation>quedan unas %1 h</translation>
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
        <translation>audio</translation>
    </message>
    <message>
        <source>merging</source>
        <extracomment>Stage of a download: ffmpeg puts the video and audio streams into one file</extracomment>
        <translation>combinando</translation>
    </message>
    <message>
        <source>converting</source>
        <extracomment>Stage of a download: ffmpeg converts the audio</extracomment>
        <translation>convirtiendo</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download error</source>
        <extracomment>The progress cell of a download that yt-dlp failed</extracomment>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Network error</source>
        <extracomment>The progress cell of a download whose connection timed out</extracomment>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>The progress cell of a download that failed for another reason (yt-dlp missing or crashed)</extracomment>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>fallo desconocido</translation>
    </message>
    <message>
        <source>no download directory is set</source>
        <translation>no se ha definido ninguna carpeta de descargas</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be created</source>
        <translation>No se puede crear la carpeta de descargas %1</translation>
    </message>
    <message>
        <source>ffmpeg could not finish writing the file.</source>
        <translation>ffmpeg no pudo terminar de escribir el archivo.</translation>
    </message>
    <message>
        <source>The video and audio streams could not be merged: ffmpeg is needed for that</source>
        <translation>No se pudieron combinar las pistas de vídeo y audio: para ello se necesita ffmpeg</translation>
    </message>
    <message>
        <source>yt-dlp reported no finished file (%1)</source>
        <extracomment>%1: the path of the file yt-dlp named, possibly empty</extracomment>
        <translation>yt-dlp no indicó ningún archivo terminado (%1)</translation>
    </message>
    <message>
        <source>The service offers no stream that makes a %1 file for this video; it was saved as %2.</source>
        <extracomment>%1: the container chosen in the preferences, %2: the file name extension it was saved with</extracomment>
        <translation>El servicio no ofrece ninguna pista con la que crear un archivo %1 para este vídeo; se guardó como %2.</translation>
    </message>
</context>
<context>
    <name>DownloadWorkingFolder</name>
    <message>
        <source>The working folder %1 is in use by another download (another Velmora, or another program, holds its lock); it was left as it is</source>
        <translation>La carpeta de trabajo %1 está en uso por otra descarga (otro Velmora u otro programa la tiene bloqueada); se ha dejado tal como está</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be locked: %2</source>
        <extracomment>%2: the system&apos;s reason</extracomment>
        <translation>No se puede bloquear la carpeta de trabajo %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 is in use by a program that is still running (process %2), perhaps left by a Velmora that ended; it was left as it is</source>
        <extracomment>%2: the process id of the program</extracomment>
        <translation>La carpeta de trabajo %1 está en uso por un programa que sigue en ejecución (proceso %2), quizá dejado por un Velmora que terminó; se ha dejado tal como está</translation>
    </message>
    <message>
        <source>The working folder %1 keeps being replaced</source>
        <translation>La carpeta de trabajo %1 no deja de ser reemplazada</translation>
    </message>
    <message>
        <source>The finished file cannot be moved to %1: %2</source>
        <translation>No se puede mover el archivo terminado a %1: %2</translation>
    </message>
</context>
<context>
    <name>EngineFailureGuidance</name>
    <message>
        <source>YouTube asks for an account, and the account&apos;s cookies in use were refused: they may have expired. Sign in to YouTube again in the browser or file the cookies come from, then try again.</source>
        <translation>YouTube pide una cuenta y se rechazaron las cookies de la cuenta en uso: puede que hayan caducado. Vuelva a iniciar sesión en YouTube en el navegador o el archivo del que proceden las cookies y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>YouTube asks for an account before it serves this. Choose where your account&apos;s cookies come from in File › Settings › &quot;Account cookies&quot;, then try again.</source>
        <translation>YouTube pide una cuenta antes de ofrecer este contenido. Elija de dónde proceden las cookies de su cuenta en Archivo › Configuración › &quot;Cookies de la cuenta&quot; y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The yt-dlp in use is too old for the options Velmora gives it. Update yt-dlp (Help › Update yt-dlp…).</source>
        <translation>El yt-dlp en uso es demasiado antiguo para las opciones que le pasa Velmora. Actualice yt-dlp (Ayuda › Actualizar yt-dlp…).</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (for up to an hour). Wait, then try again later.</source>
        <translation>YouTube limita esta conexión por ahora (hasta una hora). Espere y vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>YouTube has changed in a way that this yt-dlp cannot follow. Update yt-dlp (Help › Update yt-dlp…) and make sure a JavaScript runtime is installed (Help › Install JavaScript runtime), then try again.</source>
        <translation>YouTube ha cambiado de una forma que este yt-dlp no puede seguir. Actualice yt-dlp (Ayuda › Actualizar yt-dlp…), asegúrese de que haya instalado un entorno de ejecución de JavaScript (Ayuda › Instalar entorno de ejecución de JavaScript) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>EngineNotice</name>
    <message>
        <source>yt-dlp, the program that lists and downloads videos, was not found.</source>
        <translation>No se encontró yt-dlp, el programa que lista y descarga los vídeos.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) did not answer in time.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>El programa yt-dlp (%1) no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) does not start.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>El programa yt-dlp (%1) no se inicia.</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and downloading will probably fail until it is updated.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version</extracomment>
        <translation>El yt-dlp en uso (%1, versión %2) es demasiado antiguo para el YouTube actual: es probable que los listados y las descargas fallen hasta que se actualice.</translation>
    </message>
    <message>
        <source>No JavaScript runtime was found; yt-dlp needs one (deno) for YouTube.</source>
        <translation>No se encontró ningún entorno de ejecución de JavaScript; yt-dlp necesita uno (deno) para YouTube.</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: no encontrado</translation>
    </message>
    <message>
        <source>yt-dlp (%1) does not start</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>yt-dlp (%1) no se inicia</translation>
    </message>
    <message>
        <source>yt-dlp %1 (%2)</source>
        <extracomment>%1 is the version yt-dlp reports, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 (%2)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none found</source>
        <translation>Entorno de ejecución de JavaScript: no se encontró ninguno</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 %2 (%3)</source>
        <extracomment>%1 is the runtime&apos;s name (deno, node, quickjs), %2 its version, %3 its path</extracomment>
        <translation>Entorno de ejecución de JavaScript: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>EngineUpdateController</name>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>Se canceló la actualización. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>EngineUpdateJob</name>
    <message>
        <source>%1 was not installed: %2. Nothing was changed.</source>
        <extracomment>%1 is the program (yt-dlp or deno), %2 why, e.g. &quot;the release v2.1 has no program for this computer&quot;</extracomment>
        <translation>%1 no se instaló: %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <extracomment>%1 is the name of the file downloaded</extracomment>
        <translation>Descargando %1…</translation>
    </message>
    <message>
        <source>Reading the latest release…</source>
        <translation>Leyendo la última versión publicada…</translation>
    </message>
    <message>
        <source>the update was cancelled</source>
        <translation>se canceló la actualización</translation>
    </message>
    <message>
        <source>deno&apos;s release information is read from %1 only, not from %2</source>
        <translation>la información de versiones de deno solo se lee de %1, no de %2</translation>
    </message>
    <message>
        <source>another update is working in %1</source>
        <translation>otra actualización está en curso en %1</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer (%2)</source>
        <extracomment>%1 is the release&apos;s version, %2 the file names looked for</extracomment>
        <translation>la versión %1 no incluye ningún programa para este equipo (%2)</translation>
    </message>
    <message>
        <source>the release %1 has no signed checksum list</source>
        <translation>la versión %1 no tiene una lista de sumas de comprobación firmada</translation>
    </message>
    <message>
        <source>the release&apos;s version %1 is not a yt-dlp version</source>
        <translation>el número de versión %1 de la publicación no es una versión de yt-dlp</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed yt-dlp %2</source>
        <translation>la versión %1 es más antigua que el yt-dlp %2 instalado</translation>
    </message>
    <message>
        <source>Downloading the checksum list…</source>
        <translation>Descargando la lista de sumas de comprobación…</translation>
    </message>
    <message>
        <source>the checksum list has no line for %1</source>
        <translation>la lista de sumas de comprobación no tiene ninguna línea para %1</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>Comprobando %1…</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the signed checksum list</source>
        <translation>la suma de comprobación de %1 no coincide con la lista de sumas de comprobación firmada</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the release information</source>
        <translation>la suma de comprobación de %1 no coincide con la información de la versión</translation>
    </message>
    <message>
        <source>the new program does not start</source>
        <translation>el nuevo programa no se inicia</translation>
    </message>
    <message>
        <source>the new program reports version %1 instead of %2</source>
        <translation>el nuevo programa indica la versión %1 en lugar de la %2</translation>
    </message>
    <message>
        <source>Installing yt-dlp %1…</source>
        <translation>Instalando yt-dlp %1…</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 se ha instalado en %2.</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer</source>
        <translation>la versión %1 no incluye ningún programa para este equipo</translation>
    </message>
    <message>
        <source>the release information gives no checksum for %1</source>
        <translation>la información de la versión no indica ninguna suma de comprobación para %1</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed deno %2</source>
        <translation>la versión %1 es más antigua que el deno %2 instalado</translation>
    </message>
    <message>
        <source>could not read back %1: %2</source>
        <translation>no se pudo volver a leer %1: %2</translation>
    </message>
    <message>
        <source>the new program does not start or is too old</source>
        <translation>el nuevo programa no se inicia o es demasiado antiguo</translation>
    </message>
    <message>
        <source>Installing deno %1…</source>
        <translation>Instalando deno %1…</translation>
    </message>
    <message>
        <source>deno %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>deno %1 se ha instalado en %2.</translation>
    </message>
</context>
<context>
    <name>FileContents</name>
    <message>
        <source>Sponsor</source>
        <translation>Patrocinio</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoción</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Aviso de interacción</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Music off-topic</source>
        <translation>Parte no musical</translation>
    </message>
    <message>
        <source>Mark as chapters</source>
        <translation>Marcar como capítulos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>FileContentsRules</name>
    <message>
        <source>saved</source>
        <extracomment>Stands for the file name extension in &quot;The %1 file cannot hold …&quot; when it is not known</extracomment>
        <translation>guardado</translation>
    </message>
    <message>
        <source>Subtitles are never embedded in audio files; none were saved.</source>
        <translation>Los subtítulos nunca se incrustan en archivos de audio; no se guardó ninguno.</translation>
    </message>
    <message>
        <source>The video has no subtitles in %1; it was saved without them.</source>
        <extracomment>%1: the language codes asked for, such as &quot;en, de&quot;</extracomment>
        <translation>El vídeo no tiene subtítulos en %1; se guardó sin ellos.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold subtitles; they were left out.</source>
        <extracomment>%1: the file name extension, such as &quot;webm&quot;</extracomment>
        <translation>El archivo %1 no puede contener subtítulos; se han omitido.</translation>
    </message>
    <message>
        <source>The cover picture could not be embedded in the %1 file; it was left out.</source>
        <translation>No se pudo incrustar la imagen de portada en el archivo %1; se ha omitido.</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a cover picture; it was left out.</source>
        <translation>Un archivo %1 no puede contener una imagen de portada; se ha omitido.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; they were left out.</source>
        <translation>El archivo %1 no puede contener capítulos; se han omitido.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were removed.</source>
        <translation>No se pudo contactar con el servidor de segmentos de patrocinio; no se eliminó ningún segmento.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were marked.</source>
        <translation>No se pudo contactar con el servidor de segmentos de patrocinio; no se marcó ningún segmento.</translation>
    </message>
    <message>
        <source>Sponsor segments are known for YouTube videos only; none were looked up.</source>
        <translation>Los segmentos de patrocinio solo se conocen para vídeos de YouTube; no se buscó ninguno.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; sponsor segments were not marked.</source>
        <translation>El archivo %1 no puede contener capítulos; no se marcaron los segmentos de patrocinio.</translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>The working folder %1 is a symbolic link; Velmora works only in a folder of its own there</source>
        <translation>La carpeta de trabajo %1 es un enlace simbólico; Velmora solo trabaja allí en una carpeta propia</translation>
    </message>
    <message>
        <source>The working folder %1 is not a folder</source>
        <translation>La carpeta de trabajo %1 no es una carpeta</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be opened: %2</source>
        <translation>No se puede abrir la carpeta de trabajo %1: %2</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be opened: %2</source>
        <translation>No se puede abrir la carpeta de descargas %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created: %2</source>
        <translation>No se puede crear la carpeta de trabajo %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 belongs to another user (uid %2); Velmora works only in a folder of its own there</source>
        <translation>La carpeta de trabajo %1 pertenece a otro usuario (uid %2); Velmora solo trabaja allí en una carpeta propia</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Error de Windows %1</translation>
    </message>
    <message>
        <source>The working folder %1 is a symbolic link or junction; Velmora works only in a folder of its own there</source>
        <translation>La carpeta de trabajo %1 es un enlace simbólico o un punto de unión; Velmora solo trabaja allí en una carpeta propia</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Elegir formato</translation>
    </message>
    <message>
        <source>Reading the formats of &quot;%1&quot;…</source>
        <translation>Leyendo los formatos de &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fotogramas/s</translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation>Códecs</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>Size or bit rate</source>
        <translation>Tamaño o tasa de bits</translation>
    </message>
    <message>
        <source>Use this format</source>
        <translation>Usar este formato</translation>
    </message>
    <message>
        <source>As in settings</source>
        <translation>Como en la configuración</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings again.</source>
        <translation>Las descargas de este vídeo vuelven a seguir la configuración.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The formats could not be read: %1</source>
        <translation>No se pudieron leer los formatos: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>The video lists no formats to choose from.</source>
        <translation>El vídeo no ofrece formatos para elegir.</translation>
    </message>
    <message>
        <source>%1 (settings)</source>
        <translation>%1 (configuración)</translation>
    </message>
    <message>
        <source>Chosen for this video: %1</source>
        <translation>Elegido para este vídeo: %1</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings.</source>
        <translation>Las descargas de este vídeo siguen la configuración.</translation>
    </message>
</context>
<context>
    <name>GetListThread</name>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>No se pudieron obtener los metadatos del vídeo: %1</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>No se pudieron obtener los detalles de la lista de reproducción: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>No se pudieron obtener los vídeos del canal: %1</translation>
    </message>
    <message>
        <source>Please check your URL</source>
        <translation>Compruebe la URL</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <extracomment>The reason in &quot;Failed to fetch …: %1&quot; when the listing failed in an unforeseen way</extracomment>
        <translation>fallo inesperado</translation>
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
        <translation>Descargado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Redirección insegura</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>Downloaded earlier</source>
        <translation>Ya descargado</translation>
    </message>
    <message>
        <source>Listed in a download archive imported on %1</source>
        <translation>Incluido en un registro de descargas importado el %1</translation>
    </message>
    <message>
        <source>Downloaded on %1 to %2</source>
        <translation>Descargado el %1 en %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>status of a row whose video is downloaded</extracomment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>¿Descargar?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>status of a row whose download was cancelled</extracomment>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>status of a row whose download is paused</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <extracomment>status of a paused row; %1: the percentage reached, &quot;45.3 %&quot;</extracomment>
        <translation>En pausa %1</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>Login Prompt</source>
        <translation>Aviso de inicio de sesión</translation>
    </message>
    <message>
        <source>This login process will allow you to download private, age-restricted or premium content using your YouTube account. When you log in, this app will download media on behalf of your account. You can log out with a single click from the same menu.</source>
        <translation>Este inicio de sesión le permitirá descargar contenido privado, con restricción de edad o premium mediante su cuenta de YouTube. Una vez iniciada la sesión, esta aplicación descargará contenido en nombre de su cuenta. Puede cerrar la sesión con un solo clic desde el mismo menú.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in to YouTube</source>
        <translation>Iniciar sesión en YouTube</translation>
    </message>
    <message>
        <source>Google refuses sign-in in this window: use your own browser&apos;s cookies instead (File &gt; Settings &gt; Account cookies &gt; From browser).</source>
        <translation>Google rechaza el inicio de sesión en esta ventana: use en su lugar las cookies de su propio navegador (Archivo &gt; Configuración &gt; Cookies de la cuenta &gt; Del navegador).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube video, playlist or channel URL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;URL de un vídeo, una lista de reproducción o un canal de YouTube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Youtube video, playlist or channel URL</source>
        <translation>URL de un vídeo, una lista de reproducción o un canal de YouTube</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>&amp;Iniciar sesión en YouTube</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Donate to the author</source>
        <translation>Donar al autor</translation>
    </message>
    <message>
        <source>Choose account cookies…</source>
        <translation>Elegir cookies de la cuenta…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historial de descargas</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausar todas las descargas</translation>
    </message>
    <message>
        <source>Resume all downloads</source>
        <translation>Reanudar todas las descargas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Choose format…</source>
        <translation>Elegir formato…</translation>
    </message>
    <message>
        <source>Format chosen: %1</source>
        <translation>Formato elegido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads were left unfinished when Velmora last ended.</source>
        <translation>
            <numerusform>%n descarga quedó sin terminar la última vez que se cerró Velmora.</numerusform>
            <numerusform>%n descargas quedaron sin terminar la última vez que se cerró Velmora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n unfinished downloads</source>
        <translation>
            <numerusform>Reanudar %n descarga sin terminar</numerusform>
            <numerusform>Reanudar %n descargas sin terminar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting, %3 paused</source>
        <extracomment>the status bar; %1, %2 (and %3): numbers of downloads</extracomment>
        <translation>%1 en curso, %2 en espera, %3 en pausa</translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting</source>
        <translation>%1 en curso, %2 en espera</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a speed; %1: a size, &quot;2.5 MiB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Update yt-dlp</source>
        <translation>Actualizar yt-dlp</translation>
    </message>
    <message>
        <source>Install JavaScript runtime</source>
        <translation>Instalar entorno de ejecución de JavaScript</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Actualizar yt-dlp…</translation>
    </message>
    <message>
        <source>Use previous yt-dlp</source>
        <translation>Usar el yt-dlp anterior</translation>
    </message>
    <message>
        <source>Waiting for the running downloads and listings to end…</source>
        <translation>Esperando a que terminen las descargas y los listados en curso…</translation>
    </message>
    <message>
        <source>yt-dlp: being checked…</source>
        <translation>yt-dlp: comprobando…</translation>
    </message>
    <message>
        <source>The application&apos;s yt-dlp did not start; the previous copy is back in use.</source>
        <translation>El yt-dlp de la aplicación no se inició; se ha vuelto a usar la copia anterior.</translation>
    </message>
    <message>
        <source>The copy that did not start is kept as %1.</source>
        <extracomment>%1: the path of the copy of yt-dlp that did not start</extracomment>
        <translation>La copia que no se inició se conserva como %1.</translation>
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
        <translation>No se pudo restaurar el yt-dlp anterior: %1.</translation>
    </message>
    <message>
        <source>The previous yt-dlp is back in use.</source>
        <translation>Se ha vuelto a usar el yt-dlp anterior.</translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %1 of %n videos read (Esc to cancel)</source>
        <extracomment>%1: the videos of the playlist read so far, %n: all its videos</extracomment>
        <translation>
            <numerusform>Listando vídeos… %1 de %n vídeo leído (Esc para cancelar)</numerusform>
            <numerusform>Listando vídeos… %1 de %n vídeos leídos (Esc para cancelar)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %n videos found so far (Esc to cancel)</source>
        <translation>
            <numerusform>Listando vídeos… %n vídeo encontrado hasta ahora (Esc para cancelar)</numerusform>
            <numerusform>Listando vídeos… %n vídeos encontrados hasta ahora (Esc para cancelar)</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing videos… (Esc to cancel)</source>
        <translation>Listando vídeos… (Esc para cancelar)</translation>
    </message>
    <message>
        <source>Listing cancelled</source>
        <translation>Listado cancelado</translation>
    </message>
    <message>
        <source>URL error</source>
        <translation>Error de URL</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>YouTube logout</source>
        <translation>Cerrar sesión en YouTube</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>Iniciar sesión en YouTube</translation>
    </message>
    <message>
        <source>YouTube account</source>
        <extracomment>%1: where the account&apos;s cookies come from, &quot;the cookies of Firefox&quot;</extracomment>
        <translation>Cuenta de YouTube</translation>
    </message>
    <message>
        <source>This build of Velmora has no login window of its own: it signs in to YouTube with the cookies of your web browser or of a cookie file.

Sign in to YouTube in your browser, then choose it under Account cookies in the settings.</source>
        <translation>Esta versión de Velmora no tiene ventana de inicio de sesión propia: inicia sesión en YouTube con las cookies de su navegador web o de un archivo de cookies.

Inicie sesión en YouTube en su navegador y luego elíjalo en &quot;Cookies de la cuenta&quot;, en la configuración.</translation>
    </message>
    <message>
        <source>Downloads and listings use %1 for your YouTube account (chosen in File &gt; Settings &gt; Account cookies).

Switch back to the login window?</source>
        <translation>Las descargas y los listados usan %1 para su cuenta de YouTube (elegido en Archivo &gt; Configuración &gt; Cookies de la cuenta).

¿Volver a la ventana de inicio de sesión?</translation>
    </message>
    <message>
        <source>Cancel all downloads</source>
        <translation>Cancelar todas las descargas</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
</context>
<context>
    <name>NetworkProxy</name>
    <message>
        <source>Connection through the proxy %1 failed: %2</source>
        <extracomment>%1 is the proxy&apos;s address, %2 the error it gave</extracomment>
        <translation>Falló la conexión a través del proxy %1: %2</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>OpenPgpVerifier</name>
    <message>
        <source>no %1 block in the armoured text</source>
        <translation>no hay ningún bloque %1 en el texto con armadura ASCII</translation>
    </message>
    <message>
        <source>the armoured %1 block is cut short</source>
        <translation>el bloque %1 con armadura ASCII está truncado</translation>
    </message>
    <message>
        <source>the armoured %1 block is not valid base64</source>
        <translation>el bloque %1 con armadura ASCII no es base64 válido</translation>
    </message>
    <message>
        <source>the armour checksum of the %1 block does not match</source>
        <translation>la suma de comprobación de la armadura del bloque %1 no coincide</translation>
    </message>
    <message>
        <source>it is larger than any keyring or signature that is read</source>
        <translation>supera el tamaño de cualquier anillo de claves o firma que se lee</translation>
    </message>
    <message>
        <source>it holds too many packets</source>
        <translation>contiene demasiados paquetes</translation>
    </message>
    <message>
        <source>it is not made of OpenPGP packets</source>
        <translation>no está formado por paquetes OpenPGP</translation>
    </message>
    <message>
        <source>it has a packet of partial length</source>
        <translation>tiene un paquete de longitud parcial</translation>
    </message>
    <message>
        <source>it has a packet of indeterminate length</source>
        <translation>tiene un paquete de longitud indeterminada</translation>
    </message>
    <message>
        <source>it has a damaged or cut short packet</source>
        <translation>tiene un paquete dañado o truncado</translation>
    </message>
    <message>
        <source>it is a version %1 signature, which is not supported</source>
        <translation>es una firma de la versión %1, que no es compatible</translation>
    </message>
    <message>
        <source>its signature packet is damaged</source>
        <translation>su paquete de firma está dañado</translation>
    </message>
    <message>
        <source>hash algorithm %1</source>
        <translation>el algoritmo de hash %1</translation>
    </message>
    <message>
        <source>it holds no OpenPGP version 4 key</source>
        <translation>no contiene ninguna clave OpenPGP de la versión 4</translation>
    </message>
    <message>
        <source>it is not a signature of a binary document</source>
        <translation>no es una firma de un documento binario</translation>
    </message>
    <message>
        <source>it was made with %1, which is not accepted</source>
        <translation>se creó con %1, que no se acepta</translation>
    </message>
    <message>
        <source>it was not made with an RSA key</source>
        <translation>no se creó con una clave RSA</translation>
    </message>
    <message>
        <source>it has no creation time</source>
        <translation>no tiene fecha de creación</translation>
    </message>
    <message>
        <source>it has a critical subpacket that is not understood</source>
        <translation>tiene un subpaquete crítico que no se entiende</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ha caducado</translation>
    </message>
    <message>
        <source>it does not name the key that made it</source>
        <translation>no indica la clave con la que se creó</translation>
    </message>
    <message>
        <source>it was made by a key that is not in the keyring</source>
        <translation>se creó con una clave que no está en el anillo de claves</translation>
    </message>
    <message>
        <source>the key %1 is not certified for signing</source>
        <translation>la clave %1 no está certificada para firmar</translation>
    </message>
    <message>
        <source>the key %1 is revoked</source>
        <translation>la clave %1 está revocada</translation>
    </message>
    <message>
        <source>it is older than the key %1</source>
        <translation>es anterior a la clave %1</translation>
    </message>
    <message>
        <source>it was made after the key %1 expired</source>
        <translation>se creó después de que caducara la clave %1</translation>
    </message>
    <message>
        <source>it does not match the data</source>
        <translation>no coincide con los datos</translation>
    </message>
    <message>
        <source>it holds something other than signatures</source>
        <translation>contiene algo distinto de firmas</translation>
    </message>
    <message>
        <source>it holds no signature</source>
        <translation>no contiene ninguna firma</translation>
    </message>
</context>
<context>
    <name>PageFetcher</name>
    <message>
        <source>Timeout reached</source>
        <translation>Se agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Dirección mal formada</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is not supported</source>
        <extracomment>%1 is the scheme of the address, e.g. ftp</extracomment>
        <translation>El protocolo &quot;%1&quot; no es compatible</translation>
    </message>
</context>
<context>
    <name>ProgramInstaller</name>
    <message>
        <source>could not keep the current copy: %1</source>
        <translation>no se pudo conservar la copia actual: %1</translation>
    </message>
    <message>
        <source>could not keep the current copy (is the disk full?)</source>
        <translation>no se pudo conservar la copia actual (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>could not write the new program (is the disk full?): %1</source>
        <translation>no se pudo escribir el nuevo programa (¿está lleno el disco?): %1</translation>
    </message>
    <message>
        <source>could not make the new program executable</source>
        <translation>no se pudo hacer ejecutable el nuevo programa</translation>
    </message>
    <message>
        <source>could not put the new program in place: %1</source>
        <translation>no se pudo colocar el nuevo programa en su sitio: %1</translation>
    </message>
    <message>
        <source>the new program did not start once installed (%1)</source>
        <translation>el nuevo programa no se inició una vez instalado (%1)</translation>
    </message>
    <message>
        <source>there is no previous copy</source>
        <translation>no hay ninguna copia anterior</translation>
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
        <translation>detenida</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 es más grande de lo esperado</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is refused: %3</source>
        <extracomment>%1 and %2 are addresses, %3 why the second one is refused</extracomment>
        <translation>%1 redirige a %2, que se rechaza: %3</translation>
    </message>
    <message>
        <source>it leaves https</source>
        <translation>deja de usar https</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <extracomment>%1 is the HTTP status code, %2 the server&apos;s reason phrase, %3 the address</extracomment>
        <translation>el servidor respondió %1 %2 para %3</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2)</source>
        <extracomment>%1 is the address, %2 the network error</extracomment>
        <translation>no se pudo descargar %1 (%2)</translation>
    </message>
    <message>
        <source>the download of %1 was cut short</source>
        <translation>la descarga de %1 se interrumpió</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 no es una dirección https</translation>
    </message>
    <message>
        <source>could not write the download of %1 (is the disk full?): %2</source>
        <translation>no se pudo escribir la descarga de %1 (¿está lleno el disco?): %2</translation>
    </message>
    <message>
        <source>the release key %1 could not be read</source>
        <translation>no se pudo leer la clave de publicación %1</translation>
    </message>
    <message>
        <source>the release key %1 could not be read: %2</source>
        <translation>no se pudo leer la clave de publicación %1: %2</translation>
    </message>
    <message>
        <source>the signature of the checksum list does not match the release key: %1</source>
        <translation>la firma de la lista de sumas de comprobación no coincide con la clave de publicación: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseInfo</name>
    <message>
        <source>the release information from %1 could not be read</source>
        <translation>no se pudo leer la información de la versión de %1</translation>
    </message>
</context>
<context>
    <name>ServiceRefusal</name>
    <message>
        <source>YouTube answers that this connection made too many requests, so the other downloads wait instead of failing the same way. Resume later, or with your account&apos;s cookies.</source>
        <translation>YouTube responde que esta conexión ha hecho demasiadas solicitudes, así que las demás descargas esperan en lugar de fallar del mismo modo. Reanude más tarde o con las cookies de su cuenta.</translation>
    </message>
    <message>
        <source>YouTube asks you to sign in to confirm you&apos;re not a bot, so the other downloads wait instead of failing the same way. Choose your account&apos;s cookies, then resume.</source>
        <translation>YouTube le pide que inicie sesión para confirmar que no es un bot, así que las demás descargas esperan en lugar de fallar del mismo modo. Elija las cookies de su cuenta y luego reanude.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Preferred video quality:</source>
        <translation>Calidad de vídeo:</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Mejor disponible</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>Formato de vídeo:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Preferred audio quality:</source>
        <translation>Calidad de audio:</translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation>Formato de audio:</translation>
    </message>
    <message>
        <source>original (no conversion)</source>
        <translation>original (sin conversión)</translation>
    </message>
    <message>
        <source>SOCKS / proxy:</source>
        <translation>SOCKS / proxy:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Save downloads to:</source>
        <translation>Guardar descargas en:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Only the associated audio tracks</source>
        <translation>Solo las pistas de audio asociadas</translation>
    </message>
    <message>
        <source>(Entire videos may be downloaded, then</source>
        <translation>(Puede que se descarguen vídeos completos;</translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation>luego se extraerá el audio y los vídeos</translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation>se eliminarán.)</translation>
    </message>
    <message>
        <source>Limit download speed:</source>
        <translation>Limitar la velocidad de descarga:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>For all running downloads together; empty: no limit.</source>
        <translation>Para todas las descargas en curso juntas; vacío: sin límite.</translation>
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
        <translation>Cookies de la cuenta:</translation>
    </message>
    <message>
        <source>Where downloads and listings take your YouTube account from. Your own browser&apos;s cookies work best: sign in to YouTube there first.</source>
        <translation>De dónde toman su cuenta de YouTube las descargas y los listados. Las cookies de su propio navegador funcionan mejor: inicie sesión antes en YouTube desde ese navegador.</translation>
    </message>
    <message>
        <source>Login window</source>
        <translation>Ventana de inicio de sesión</translation>
    </message>
    <message>
        <source>From browser</source>
        <translation>Del navegador</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <source>Profile (optional)</source>
        <translation>Perfil (opcional)</translation>
    </message>
    <message>
        <source>No cookie file chosen</source>
        <translation>No se ha elegido ningún archivo de cookies</translation>
    </message>
    <message>
        <source>What lands in the file</source>
        <translation>Qué se incluye en el archivo</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Subtítulos:</translation>
    </message>
    <message>
        <source>none (or en, de … or all)</source>
        <translation>ninguno (o en, de … o all)</translation>
    </message>
    <message>
        <source>The subtitle languages to download, separated by commas, or &quot;all&quot;. Empty: none.</source>
        <translation>Los idiomas de los subtítulos que se descargarán, separados por comas, o &quot;all&quot;. Vacío: ninguno.</translation>
    </message>
    <message>
        <source>Include automatic subtitles</source>
        <translation>Incluir subtítulos automáticos</translation>
    </message>
    <message>
        <source>Embed in the file</source>
        <translation>Incrustar en el archivo</translation>
    </message>
    <message>
        <source>Save beside the file</source>
        <translation>Guardar junto al archivo</translation>
    </message>
    <message>
        <source>As SRT files named after the video and the language.</source>
        <translation>Como archivos SRT con el nombre del vídeo y del idioma.</translation>
    </message>
    <message>
        <source>Embed thumbnail</source>
        <translation>Incrustar miniatura</translation>
    </message>
    <message>
        <source>The cover of audio files, the attached picture of video files where the container allows.</source>
        <translation>La portada de los archivos de audio y la imagen adjunta de los archivos de vídeo, si el contenedor lo permite.</translation>
    </message>
    <message>
        <source>Embed metadata</source>
        <translation>Incrustar metadatos</translation>
    </message>
    <message>
        <source>Title, uploader, date, description and link.</source>
        <translation>Título, autor, fecha, descripción y enlace.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Incrustar capítulos</translation>
    </message>
    <message>
        <source>Sponsor segments:</source>
        <translation>Patrocinios:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>Consulta al servidor de segmentos de SponsorBlock por cada vídeo.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>Pegar enlaces de YouTube del portapapeles</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>No browser found</source>
        <translation>No se encontró ningún navegador</translation>
    </message>
    <message>
        <source>Select Cookie File</source>
        <translation>Seleccionar archivo de cookies</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Archivos de cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Account cookies</source>
        <translation>Cookies de la cuenta</translation>
    </message>
    <message>
        <source>No browser profile folder was found for this user, so no browser can give its cookies. Choose &quot;Cookie file&quot; or &quot;None&quot; instead.</source>
        <translation>No se encontró ninguna carpeta de perfil de navegador para este usuario, así que ningún navegador puede proporcionar sus cookies. Elija &quot;Archivo de cookies&quot; o &quot;Ninguno&quot;.</translation>
    </message>
    <message>
        <source>Choose the cookie file with &quot;Browse&quot; first.</source>
        <translation>Elija primero el archivo de cookies con &quot;Examinar&quot;.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <extracomment>%1: the settings file, %2: why it could not be written</extracomment>
        <translation>No se pudo guardar la configuración en %1:
%2</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the display language that follows the desktop&apos;s</extracomment>
        <translation>Del sistema</translation>
    </message>
    <message>
        <source>Velmora shows the new language when it is next started.</source>
        <translation>Velmora mostrará el nuevo idioma la próxima vez que se inicie.</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>could not create the folder %1</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>could not write in %1: %2</source>
        <translation>no se pudo escribir en %1: %2</translation>
    </message>
</context>
<context>
    <name>VideoFormat</name>
    <message>
        <source>audio only</source>
        <extracomment>The resolution column of a format without a picture</extracomment>
        <translation>solo audio</translation>
    </message>
    <message>
        <source>%1 (no sound)</source>
        <extracomment>%1: the video codec of a format without sound, such as &quot;avc1.64001e&quot;</extracomment>
        <translation>%1 (sin sonido)</translation>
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
        <translation>Pegue arriba la dirección de un canal, una lista de reproducción o un vídeo y pulse &quot;Obtener&quot;</translation>
    </message>
</context>
<context>
    <name>VideoProbe</name>
    <message>
        <source>yt-dlp gave no reason</source>
        <translation>yt-dlp no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>YTChannel</name>
    <message>
        <source>a listed video has no video id or title</source>
        <translation>a un vídeo de la lista le falta el identificador o el título</translation>
    </message>
    <message>
        <source>The address names no channel id</source>
        <translation>La dirección no indica ningún identificador de canal</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Dirección mal formada</translation>
    </message>
    <message>
        <source>The page names no channel id</source>
        <translation>La página no indica ningún identificador de canal</translation>
    </message>
    <message>
        <source>The page names an empty channel id</source>
        <translation>La página indica un identificador de canal vacío</translation>
    </message>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>No se pudieron obtener los metadatos del vídeo: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: Timeout reached</source>
        <translation>No se pudieron obtener los vídeos del canal: se agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>The URL is incorrect or unreachable.</source>
        <translation>La URL es incorrecta o no se puede acceder a ella.</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>No se pudieron obtener los detalles de la lista de reproducción: %1</translation>
    </message>
</context>
<context>
    <name>YoutubeLoginDialog</name>
    <message>
        <source>The login window&apos;s browser could not be loaded (%1).

Sign in to YouTube in your own browser instead, then choose it under File &gt; Settings &gt; Account cookies.</source>
        <extracomment>%1: why the browser library could not be loaded</extracomment>
        <translation>No se pudo cargar el navegador de la ventana de inicio de sesión (%1).

Inicie sesión en YouTube en su propio navegador y luego elíjalo en Archivo &gt; Configuración &gt; Cookies de la cuenta.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be emptied at the logout (%2): the account&apos;s cookies are still in it.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>No se pudo vaciar el archivo de cookies %1 al cerrar la sesión (%2): las cookies de la cuenta siguen en él.</translation>
    </message>
    <message>
        <source>The YouTube login could not be saved to %1: %2. Downloads use the cookies saved before.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>No se pudo guardar el inicio de sesión de YouTube en %1: %2. Las descargas usan las cookies guardadas anteriormente.</translation>
    </message>
</context>
<context>
    <name>YtDlp</name>
    <message>
        <source>yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp program beside velmora.</source>
        <translation>No se encontró yt-dlp. Instálelo con Ayuda › Actualizar yt-dlp… o coloque el programa yt-dlp junto a velmora.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>what a run of yt-dlp that the user stopped reports</extracomment>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly</source>
        <translation>yt-dlp se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>yt-dlp failed with exit code %1</source>
        <translation>yt-dlp falló con el código de salida %1</translation>
    </message>
</context>
<context>
    <name>ZipEntryReader</name>
    <message>
        <source>the archive is damaged: %1</source>
        <translation>el archivo comprimido está dañado: %1</translation>
    </message>
    <message>
        <source>the archive is not a zip archive</source>
        <translation>el archivo comprimido no es un archivo zip</translation>
    </message>
    <message>
        <source>zip64 archives are not supported</source>
        <translation>no se admiten archivos zip64</translation>
    </message>
    <message>
        <source>archives split over several disks are not supported</source>
        <translation>no se admiten archivos comprimidos divididos en varios discos</translation>
    </message>
    <message>
        <source>its directory lies outside it</source>
        <translation>su directorio central queda fuera del archivo</translation>
    </message>
    <message>
        <source>its directory cannot be read</source>
        <translation>no se puede leer su directorio central</translation>
    </message>
    <message>
        <source>the archive holds %1 more than once</source>
        <translation>el archivo comprimido contiene %1 más de una vez</translation>
    </message>
    <message>
        <source>the archive holds no %1</source>
        <translation>el archivo comprimido no contiene %1</translation>
    </message>
    <message>
        <source>%1 is encrypted in the archive</source>
        <translation>%1 está cifrado en el archivo comprimido</translation>
    </message>
    <message>
        <source>%1 is packed with a method that is not supported (%2)</source>
        <translation>%1 está comprimido con un método no compatible (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, more than the %3 allowed</source>
        <translation>%1 se descomprime en %2 bytes, más de los %3 permitidos</translation>
    </message>
    <message>
        <source>the sizes of %1 disagree</source>
        <translation>los tamaños de %1 no coinciden</translation>
    </message>
    <message>
        <source>the header of %1 does not match its directory</source>
        <translation>la cabecera de %1 no coincide con su directorio central</translation>
    </message>
    <message>
        <source>%1 reaches beyond its place</source>
        <translation>%1 se extiende más allá de su lugar</translation>
    </message>
    <message>
        <source>zlib could not be set up</source>
        <translation>no se pudo inicializar zlib</translation>
    </message>
    <message>
        <source>%1 unpacks to more than its recorded size</source>
        <translation>%1 se descomprime en más de su tamaño registrado</translation>
    </message>
    <message>
        <source>could not write %1 (is the disk full?): %2</source>
        <translation>no se pudo escribir %1 (¿está lleno el disco?): %2</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>%1 está truncado</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>no se puede descomprimir %1 (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to another size than recorded</source>
        <translation>%1 se descomprime en un tamaño distinto del registrado</translation>
    </message>
    <message>
        <source>the CRC-32 of %1 does not match</source>
        <translation>el CRC-32 de %1 no coincide</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;About&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Year:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;License:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;View on Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Author:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;The Velmora developers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Acerca de&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Versión:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Año:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Licencia:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Ver en Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Autor:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Los desarrolladores de Velmora&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
