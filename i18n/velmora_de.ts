<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Download-Verlauf</translation>
    </message>
    <message>
        <source>Search titles, links and files</source>
        <translation>Titel, Links und Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 of %2 videos match</source>
        <translation>%1 von %2 Videos gefunden</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 Video</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 Videos</translation>
    </message>
    <message>
        <source>Clear download history</source>
        <translation>Download-Verlauf leeren</translation>
    </message>
    <message>
        <source>Remove all %1 videos from the download history? The files stay where they are.</source>
        <translation>Alle %1 Videos aus dem Download-Verlauf entfernen? Die Dateien bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Import download archive</source>
        <translation>Download-Archiv importieren</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>Download-Archive (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not read %1%2</source>
        <translation>%1 konnte nicht gelesen werden%2</translation>
    </message>
    <message>
        <source>Imported %1 videos from %2.</source>
        <translation>%1 Videos aus %2 importiert.</translation>
    </message>
    <message>
        <source>%1 were in the history already.</source>
        <translation>%1 waren bereits im Verlauf.</translation>
    </message>
    <message>
        <source>%1 lines not naming a YouTube video were skipped.</source>
        <translation>%1 Zeilen ohne YouTube-Video wurden übersprungen.</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Download-Archiv exportieren</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exported %1 videos to %2.</source>
        <translation>%1 Videos nach %2 exportiert.</translation>
    </message>
    <message>
        <source>%1 videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>%1 Videos anderer Websites wurden ausgelassen: Das Format kennt nur YouTube-Videos.</translation>
    </message>
</context>
<context>
    <name>FileContents</name>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Eigenwerbung</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Interaktionserinnerung</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Füllmaterial</translation>
    </message>
    <message>
        <source>Music off-topic</source>
        <translation>Musik: Nicht-Musik-Abschnitt</translation>
    </message>
    <message>
        <source>Mark as chapters</source>
        <translation>Als Kapitel markieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Format wählen</translation>
    </message>
    <message>
        <source>Reading the formats of &quot;%1&quot;…</source>
        <translation>Formate von „%1“ werden gelesen…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Size or bit rate</source>
        <translation>Größe oder Bitrate</translation>
    </message>
    <message>
        <source>Use this format</source>
        <translation>Dieses Format verwenden</translation>
    </message>
    <message>
        <source>As in settings</source>
        <translation>Wie in den Einstellungen</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings again.</source>
        <translation>Für dieses Video gelten wieder die Einstellungen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The formats could not be read: %1</source>
        <translation>Die Formate konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>The video lists no formats to choose from.</source>
        <translation>Das Video bietet keine Formate zur Auswahl.</translation>
    </message>
    <message>
        <source>%1 (settings)</source>
        <translation>%1 (Einstellungen)</translation>
    </message>
    <message>
        <source>Chosen for this video: %1</source>
        <translation>Für dieses Video gewählt: %1</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings.</source>
        <translation>Für dieses Video gelten die Einstellungen.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>(imported)</source>
        <translation>(importiert)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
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
        <translation>Bereits heruntergeladen</translation>
    </message>
    <message>
        <source>Listed in a download archive imported on %1</source>
        <translation>In einem am %1 importierten Download-Archiv aufgeführt</translation>
    </message>
    <message>
        <source>Downloaded on %1 to %2</source>
        <translation>Am %1 heruntergeladen nach %2</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>Login Prompt</source>
        <translation>Anmeldehinweis</translation>
    </message>
    <message>
        <source>This login process will allow you to download private, age-restricted or premium content using your YouTube account. When you log in, this app will download media on behalf of your account. You can log out with a single click from the same menu.</source>
        <translation>Mit dieser Anmeldung können Sie private, altersbeschränkte oder Premium-Inhalte mit Ihrem YouTube-Konto herunterladen. Wenn Sie sich anmelden, lädt diese App Medien im Namen Ihres Kontos herunter. Sie können sich im selben Menü mit einem Klick wieder abmelden.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;URL eines YouTube-Videos, einer Playlist oder eines Kanals&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Youtube video, playlist or channel URL</source>
        <translation>URL eines YouTube-Videos, einer Playlist oder eines Kanals</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>YouTube-&amp;Anmeldung</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Donate to the author</source>
        <translation>An den Autor spenden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Choose account cookies…</source>
        <translation>Konto-Cookies wählen…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>One download was left unfinished when Velmora last ended.</source>
        <translation>Beim letzten Beenden von Velmora ist ein Download unvollständig geblieben.</translation>
    </message>
    <message>
        <source>%1 downloads were left unfinished when Velmora last ended.</source>
        <translation>Beim letzten Beenden von Velmora sind %1 Downloads unvollständig geblieben.</translation>
    </message>
    <message>
        <source>Resume 1 unfinished download</source>
        <translation>1 unvollständigen Download fortsetzen</translation>
    </message>
    <message>
        <source>Resume %1 unfinished downloads</source>
        <translation>%1 unvollständige Downloads fortsetzen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>, %1 paused</source>
        <translation>, %1 pausiert</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Download-Verlauf</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Alle Downloads pausieren</translation>
    </message>
    <message>
        <source>Resume all downloads</source>
        <translation>Alle Downloads fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Choose format…</source>
        <translation>Format wählen…</translation>
    </message>
    <message>
        <source>Format chosen: %1</source>
        <translation>Format gewählt: %1</translation>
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
        <translation>YouTube meldet, dass über diese Verbindung zu viele Anfragen gestellt wurden. Deshalb warten die übrigen Downloads, statt auf dieselbe Weise fehlzuschlagen. Setzen Sie sie später fort oder verwenden Sie die Cookies Ihres Kontos.</translation>
    </message>
    <message>
        <source>YouTube asks you to sign in to confirm you&apos;re not a bot, so the other downloads wait instead of failing the same way. Choose your account&apos;s cookies, then resume.</source>
        <translation>YouTube verlangt eine Anmeldung zur Bestätigung, dass Sie kein Bot sind. Deshalb warten die übrigen Downloads, statt auf dieselbe Weise fehlzuschlagen. Wählen Sie die Cookies Ihres Kontos und setzen Sie dann fort.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Preferred video quality:</source>
        <translation>Bevorzugte Videoqualität:</translation>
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
        <translation>Beste verfügbare</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>Bevorzugtes Videoformat:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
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
        <translation>Bevorzugte Audioqualität:</translation>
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
        <translation>Bevorzugtes Audioformat:</translation>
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
        <translation>Original (ohne Umwandlung)</translation>
    </message>
    <message>
        <source>SOCKS / proxy:</source>
        <translation>SOCKS / Proxy:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Save downloads to:</source>
        <translation>Downloads speichern in:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Only the associated audio tracks</source>
        <translation>Nur die zugehörigen Audiospuren</translation>
    </message>
    <message>
        <source>(Entire videos may be downloaded, then</source>
        <translation>(Eventuell werden ganze Videos heruntergeladen,</translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation>dann wird die Audiospur extrahiert und die</translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation>Videos werden gelöscht.)</translation>
    </message>
    <message>
        <source>Limit download speed:</source>
        <translation>Geschwindigkeit begrenzen:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>For all running downloads together; empty: no limit.</source>
        <translation>Für alle laufenden Downloads zusammen; leer: keine Begrenzung.</translation>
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
        <translation>Konto-Cookies:</translation>
    </message>
    <message>
        <source>Where downloads and listings take your YouTube account from. Your own browser&apos;s cookies work best: sign in to YouTube there first.</source>
        <translation>Woher Downloads und Listen Ihr YouTube-Konto beziehen. Die Cookies Ihres eigenen Browsers funktionieren am besten: Melden Sie sich dort zuerst bei YouTube an.</translation>
    </message>
    <message>
        <source>Login window</source>
        <translation>Anmeldefenster</translation>
    </message>
    <message>
        <source>From browser</source>
        <translation>Aus dem Browser</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Cookie-Datei</translation>
    </message>
    <message>
        <source>Profile (optional)</source>
        <translation>Profil (optional)</translation>
    </message>
    <message>
        <source>No cookie file chosen</source>
        <translation>Keine Cookie-Datei gewählt</translation>
    </message>
    <message>
        <source>What lands in the file</source>
        <translation>Was in die Datei kommt</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <source>none (or en, de … or all)</source>
        <translation>keine (oder en, de … oder all)</translation>
    </message>
    <message>
        <source>The subtitle languages to download, separated by commas, or &quot;all&quot;. Empty: none.</source>
        <translation>Die herunterzuladenden Untertitelsprachen, durch Kommas getrennt, oder „all“. Leer: keine.</translation>
    </message>
    <message>
        <source>Include automatic subtitles</source>
        <translation>Automatische Untertitel einbeziehen</translation>
    </message>
    <message>
        <source>Embed in the file</source>
        <translation>In die Datei einbetten</translation>
    </message>
    <message>
        <source>Save beside the file</source>
        <translation>Neben der Datei speichern</translation>
    </message>
    <message>
        <source>As SRT files named after the video and the language.</source>
        <translation>Als SRT-Dateien, benannt nach Video und Sprache.</translation>
    </message>
    <message>
        <source>Embed thumbnail</source>
        <translation>Vorschaubild einbetten</translation>
    </message>
    <message>
        <source>The cover of audio files, the attached picture of video files where the container allows.</source>
        <translation>Das Cover von Audiodateien bzw. das angehängte Bild von Videodateien, sofern der Container es erlaubt.</translation>
    </message>
    <message>
        <source>Embed metadata</source>
        <translation>Metadaten einbetten</translation>
    </message>
    <message>
        <source>Title, uploader, date, description and link.</source>
        <translation>Titel, Uploader, Datum, Beschreibung und Link.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Kapitel einbetten</translation>
    </message>
    <message>
        <source>Sponsor segments:</source>
        <translation>Sponsor-Segmente:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>Fragt für jedes Video beim SponsorBlock-Segmentserver nach.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>YouTube-Adressen aus der Zwischenablage einfügen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>No browser found</source>
        <translation>Kein Browser gefunden</translation>
    </message>
    <message>
        <source>Select Cookie File</source>
        <translation>Cookie-Datei auswählen</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Cookie-Datei</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Account cookies</source>
        <translation>Konto-Cookies</translation>
    </message>
    <message>
        <source>No browser profile folder was found for this user, so no browser can give its cookies. Choose &quot;Cookie file&quot; or &quot;None&quot; instead.</source>
        <translation>Für diesen Benutzer wurde kein Browser-Profilordner gefunden, daher kann kein Browser seine Cookies liefern. Wählen Sie stattdessen „Cookie-Datei“ oder „Keine“.</translation>
    </message>
    <message>
        <source>Choose the cookie file with &quot;Browse&quot; first.</source>
        <translation>Wählen Sie zuerst mit „Durchsuchen“ die Cookie-Datei aus.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;About&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Year:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;License:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;View on Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Author:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;The Velmora developers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Über&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Jahr:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Lizenz:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Auf Github ansehen&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Autor:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Die Velmora-Entwickler&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
