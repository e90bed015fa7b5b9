<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <source>Remove all %1 videos from the download history? The files stay where they are.</source>
        <translation>¿Quitar los %1 vídeos del historial de descargas? Los archivos permanecerán donde están.</translation>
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
        <source>Could not read %1%2</source>
        <translation>No se pudo leer %1%2</translation>
    </message>
    <message>
        <source>Imported %1 videos from %2.</source>
        <translation>Vídeos importados de %2: %1.</translation>
    </message>
    <message>
        <source>%1 were in the history already.</source>
        <translation>Ya estaban en el historial: %1.</translation>
    </message>
    <message>
        <source>%1 lines not naming a YouTube video were skipped.</source>
        <translation>Líneas omitidas por no indicar un vídeo de YouTube: %1.</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Exportar registro de descargas</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Exported %1 videos to %2.</source>
        <translation>Vídeos exportados a %2: %1.</translation>
    </message>
    <message>
        <source>%1 videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>Vídeos de otros sitios omitidos: %1; el formato solo admite vídeos de YouTube.</translation>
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
        <translation>Recordatorio de interacción</translation>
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
        <translation>Música: parte sin música</translation>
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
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
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>&amp;Iniciar sesión en YouTube</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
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
        <source>Paused</source>
        <translation>En pausa</translation>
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
        <source>One download was left unfinished when Velmora last ended.</source>
        <translation>Una descarga quedó sin terminar la última vez que se cerró Velmora.</translation>
    </message>
    <message>
        <source>%1 downloads were left unfinished when Velmora last ended.</source>
        <translation>%1 descargas quedaron sin terminar la última vez que se cerró Velmora.</translation>
    </message>
    <message>
        <source>Resume 1 unfinished download</source>
        <translation>Reanudar 1 descarga sin terminar</translation>
    </message>
    <message>
        <source>Resume %1 unfinished downloads</source>
        <translation>Reanudar %1 descargas sin terminar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>, %1 paused</source>
        <translation>, %1 en pausa</translation>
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
        <translation>Calidad de vídeo preferida:</translation>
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
        <translation>Mejor disponible</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>Formato de vídeo preferido:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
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
        <translation>Calidad de audio preferida:</translation>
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
        <translation>Formato de audio preferido:</translation>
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
        <translation>Segmentos de patrocinio:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>Consulta al servidor de segmentos de SponsorBlock por cada vídeo.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>Pegar direcciones de YouTube del portapapeles</translation>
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
        <translation>No se pudo guardar la configuración en %1:
%2</translation>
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
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
