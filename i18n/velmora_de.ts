<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message>
        <source>File &gt; Settings &gt; Account cookies</source>
        <extracomment>the menu path of the setting: the File menu, its Settings item, the &quot;Account cookies&quot; group</extracomment>
        <translation>Datei &gt; Einstellungen &gt; Konto-Cookies</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>sie hat %n durch Tabulatoren getrenntes Feld statt 7</numerusform>
            <numerusform>sie hat %n durch Tabulatoren getrennte Felder statt 7</numerusform>
        </translation>
    </message>
    <message>
        <source>its second field must be TRUE exactly when the domain begins with a dot</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>ihr zweites Feld muss genau dann TRUE sein, wenn die Domain mit einem Punkt beginnt</translation>
    </message>
    <message>
        <source>its expiry &quot;%1&quot; is not a number</source>
        <translation>ihr Ablaufdatum „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>No cookie file is chosen.</source>
        <translation>Es ist keine Cookie-Datei gewählt.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it does not exist.</source>
        <translation>Die Cookie-Datei %1 kann nicht gelesen werden, da sie nicht existiert.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it is not a regular file.</source>
        <translation>Die Cookie-Datei %1 kann nicht gelesen werden, da sie keine reguläre Datei ist.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a cookie file.</source>
        <translation>Die Datei %1 ist zu groß für eine Cookie-Datei.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: %2.</source>
        <translation>Die Cookie-Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 holds cookies in JSON; yt-dlp needs them in the Netscape format (cookies.txt), which browser extensions for exporting cookies offer.</source>
        <translation>Die Datei %1 enthält Cookies im JSON-Format; yt-dlp benötigt sie im Netscape-Format (cookies.txt), das Browser-Erweiterungen zum Exportieren von Cookies anbieten.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: its first line must be &quot;# Netscape HTTP Cookie File&quot;.</source>
        <extracomment>&quot;# Netscape HTTP Cookie File&quot; is the exact header line, which stays as it is</extracomment>
        <translation>Die Datei %1 ist keine Netscape-Cookie-Datei: Die erste Zeile muss „# Netscape HTTP Cookie File“ lauten.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: line %2 is not a cookie (%3).</source>
        <extracomment>%1 is the file, %2 the line number, %3 why the line is not a cookie</extracomment>
        <translation>Die Datei %1 ist keine Netscape-Cookie-Datei: Zeile %2 ist kein Cookie (%3).</translation>
    </message>
    <message>
        <source>The cookie file %1 holds no cookies.</source>
        <translation>Die Cookie-Datei %1 enthält keine Cookies.</translation>
    </message>
    <message>
        <source>The browser profile &quot;%1&quot; cannot contain &quot;::&quot;.</source>
        <translation>Das Browser-Profil „%1“ darf nicht „::“ enthalten.</translation>
    </message>
    <message>
        <source>On Windows, %1 keeps its cookies locked away from other programs (app-bound encryption), so they often cannot be read: use Firefox, export a cookie file, or use the login window of Velmora&apos;s full build.</source>
        <translation>Unter Windows hält %1 seine Cookies vor anderen Programmen verschlossen (App-gebundene Verschlüsselung), daher können sie oft nicht gelesen werden: Verwenden Sie Firefox, exportieren Sie eine Cookie-Datei oder nutzen Sie das Anmeldefenster der Vollversion von Velmora.</translation>
    </message>
</context>
<context>
    <name>CatalogueRun</name>
    <message>
        <source>yt-dlp gave an answer that cannot be read</source>
        <translation>yt-dlp hat eine unlesbare Antwort gegeben</translation>
    </message>
</context>
<context>
    <name>CookieRunArguments</name>
    <message>
        <source>%1 Choose the account&apos;s cookies again in %2, or None.</source>
        <extracomment>%1 says why the chosen cookie file cannot be used, %2 is the menu path of the setting</extracomment>
        <translation>%1 Wählen Sie die Cookies des Kontos erneut unter %2 oder wählen Sie „Keine“.</translation>
    </message>
    <message>
        <source>No browser is chosen for the account cookies; choose one in %1, or None.</source>
        <translation>Für die Konto-Cookies ist kein Browser gewählt; wählen Sie einen unter %1 oder wählen Sie „Keine“.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp: %2.</source>
        <translation>Die Cookie-Datei %1 konnte nicht für yt-dlp kopiert werden: %2.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp.</source>
        <translation>Die Cookie-Datei %1 konnte nicht für yt-dlp kopiert werden.</translation>
    </message>
    <message>
        <source>Could not read the account cookies of %1: %2. Choose another source in %3, or None to go on without an account.</source>
        <extracomment>%1 names the source (e.g. &quot;the browser Firefox&quot;), %2 is yt-dlp&apos;s reason, %3 the menu path of the setting</extracomment>
        <translation>Die Konto-Cookies konnten nicht gelesen werden (Quelle: %1): %2. Wählen Sie unter %3 eine andere Quelle oder „Keine“, um ohne Konto fortzufahren.</translation>
    </message>
</context>
<context>
    <name>CookieSource</name>
    <message>
        <source>Login window</source>
        <extracomment>where the account cookies come from: Velmora&apos;s own login window</extracomment>
        <translation>Anmeldefenster</translation>
    </message>
    <message>
        <source>From browser</source>
        <extracomment>where the account cookies come from: a web browser&apos;s own cookies</extracomment>
        <translation>Aus dem Browser</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <extracomment>where the account cookies come from: a cookie file the user exported</extracomment>
        <translation>Cookie-Datei</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>where the account cookies come from: nowhere, no account is used</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>the login window&apos;s cookie file</source>
        <translation>Cookie-Datei des Anmeldefensters</translation>
    </message>
    <message>
        <source>the browser %1</source>
        <translation>Browser %1</translation>
    </message>
    <message>
        <source>the browser %1 (profile &quot;%2&quot;)</source>
        <translation>Browser %1 (Profil „%2“)</translation>
    </message>
    <message>
        <source>the cookie file %1</source>
        <translation>Cookie-Datei %1</translation>
    </message>
    <message>
        <source>no account</source>
        <translation>kein Konto</translation>
    </message>
    <message>
        <source>YouTube account: cookies from %1</source>
        <translation>YouTube-Konto: Cookies aus %1</translation>
    </message>
    <message>
        <source>YouTube account: cookie file</source>
        <translation>YouTube-Konto: Cookie-Datei</translation>
    </message>
    <message>
        <source>YouTube account: none</source>
        <translation>YouTube-Konto: keines</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>YouTube-Anmeldung</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Downloader</source>
        <extracomment>The kind of program, shown under its name in application menus.</extracomment>
        <translation>Video-Downloader</translation>
    </message>
    <message>
        <source>Download videos from YouTube channels, playlists and single videos</source>
        <translation>Videos aus YouTube-Kanälen und Playlists sowie einzelne Videos herunterladen</translation>
    </message>
    <message>
        <source>YouTube;video;download;downloader;playlist;channel;yt-dlp;</source>
        <extracomment>Search words of the application menu, each followed by a semicolon (keep the semicolons).</extracomment>
        <translation>YouTube;Video;Download;herunterladen;Downloader;Playlist;Wiedergabeliste;Kanal;yt-dlp;</translation>
    </message>
</context>
<context>
    <name>DownloadDiskCheck</name>
    <message>
        <source>it is read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>The download directory %1 no longer exists: it was removed, renamed or unmounted while the download ran.</source>
        <translation>Der Download-Ordner %1 existiert nicht mehr: Er wurde während des Downloads entfernt, umbenannt oder ausgehängt.</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be written to: %2.</source>
        <extracomment>%2: the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>In den Download-Ordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>No space left on device: the disk of the download directory %1 is full.</source>
        <translation>Kein Speicherplatz mehr: Der Datenträger des Download-Ordners %1 ist voll.</translation>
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
        <source>Import download archive</source>
        <translation>Download-Archiv importieren</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>Download-Archive (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Download-Archiv exportieren</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n videos from the download history? The files stay where they are.</source>
        <translation>
            <numerusform>%n Video aus dem Download-Verlauf entfernen? Die Datei bleibt, wo sie ist.</numerusform>
            <numerusform>Alle %n Videos aus dem Download-Verlauf entfernen? Die Dateien bleiben, wo sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <extracomment>%1: a file, %2: why it could not be read</extracomment>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n videos from %1.</source>
        <extracomment>%1: the name of the file imported</extracomment>
        <translation>
            <numerusform>%n Video aus %1 importiert.</numerusform>
            <numerusform>%n Videos aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in the history already.</source>
        <extracomment>follows &quot;Imported 5 videos from archive.txt.&quot;; %n: videos of the file</extracomment>
        <translation>
            <numerusform>%n war bereits im Verlauf.</numerusform>
            <numerusform>%n waren bereits im Verlauf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not naming a YouTube video were skipped.</source>
        <translation>
            <numerusform>%n Zeile ohne YouTube-Video wurde übersprungen.</numerusform>
            <numerusform>%n Zeilen ohne YouTube-Video wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n videos to %1.</source>
        <extracomment>%1: the file written</extracomment>
        <translation>
            <numerusform>%n Video nach %1 exportiert.</numerusform>
            <numerusform>%n Videos nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>
            <numerusform>%n Video einer anderen Website wurde ausgelassen: Das Format kennt nur YouTube-Videos.</numerusform>
            <numerusform>%n Videos anderer Websites wurden ausgelassen: Das Format kennt nur YouTube-Videos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message numerus="yes">
        <source>%n videos downloaded</source>
        <translation>
            <numerusform>%n Video heruntergeladen</numerusform>
            <numerusform>%n Videos heruntergeladen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloaded, %2 failed</source>
        <extracomment>%1: downloads that ended well, %2: those that failed</extracomment>
        <translation>%1 heruntergeladen, %2 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left of a download; %1: whole seconds</extracomment>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left of a download; %1: whole minutes</extracomment>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <extracomment>Time left of a download; %1: hours with one decimal, such as &quot;1.5&quot;</extracomment>
        <translation>noch etwa %1 h</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes of a download so far, such as &quot;1.2 MiB of 5.0 MiB&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The tool tip of a running download; %1: its stage (&quot;video&quot;, &quot;merging&quot;…), %2: size, speed and time left</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Stage of a download: the video stream is being downloaded</extracomment>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Stage of a download: the audio stream is being downloaded</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>merging</source>
        <extracomment>Stage of a download: ffmpeg puts the video and audio streams into one file</extracomment>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>converting</source>
        <extracomment>Stage of a download: ffmpeg converts the audio</extracomment>
        <translation>Umwandeln</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download error</source>
        <extracomment>The progress cell of a download that yt-dlp failed</extracomment>
        <translation>Download-Fehler</translation>
    </message>
    <message>
        <source>Network error</source>
        <extracomment>The progress cell of a download whose connection timed out</extracomment>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>The progress cell of a download that failed for another reason (yt-dlp missing or crashed)</extracomment>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>no download directory is set</source>
        <translation>kein Download-Ordner festgelegt</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be created</source>
        <translation>Der Download-Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>ffmpeg could not finish writing the file.</source>
        <translation>ffmpeg konnte das Schreiben der Datei nicht abschließen.</translation>
    </message>
    <message>
        <source>The video and audio streams could not be merged: ffmpeg is needed for that</source>
        <translation>Video- und Audiospur konnten nicht zusammengeführt werden: Dafür wird ffmpeg benötigt</translation>
    </message>
    <message>
        <source>yt-dlp reported no finished file (%1)</source>
        <extracomment>%1: the path of the file yt-dlp named, possibly empty</extracomment>
        <translation>yt-dlp hat keine fertige Datei gemeldet (%1)</translation>
    </message>
    <message>
        <source>The service offers no stream that makes a %1 file for this video; it was saved as %2.</source>
        <extracomment>%1: the container chosen in the preferences, %2: the file name extension it was saved with</extracomment>
        <translation>Der Dienst bietet für dieses Video keinen Stream, der eine %1-Datei ergibt; es wurde als %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>DownloadWorkingFolder</name>
    <message>
        <source>The working folder %1 is in use by another download (another Velmora, or another program, holds its lock); it was left as it is</source>
        <translation>Der Arbeitsordner %1 wird von einem anderen Download verwendet (eine andere Velmora-Instanz oder ein anderes Programm hält seine Sperre); er wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be locked: %2</source>
        <extracomment>%2: the system&apos;s reason</extracomment>
        <translation>Der Arbeitsordner %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>The working folder %1 is in use by a program that is still running (process %2), perhaps left by a Velmora that ended; it was left as it is</source>
        <extracomment>%2: the process id of the program</extracomment>
        <translation>Der Arbeitsordner %1 wird von einem noch laufenden Programm verwendet (Prozess %2), vielleicht von einer beendeten Velmora-Instanz hinterlassen; er wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>The working folder %1 keeps being replaced</source>
        <translation>Der Arbeitsordner %1 wird immer wieder ersetzt</translation>
    </message>
    <message>
        <source>The finished file cannot be moved to %1: %2</source>
        <translation>Die fertige Datei kann nicht nach %1 verschoben werden: %2</translation>
    </message>
</context>
<context>
    <name>EngineFailureGuidance</name>
    <message>
        <source>YouTube asks for an account, and the account&apos;s cookies in use were refused: they may have expired. Sign in to YouTube again in the browser or file the cookies come from, then try again.</source>
        <translation>YouTube verlangt ein Konto, und die verwendeten Cookies des Kontos wurden abgelehnt; vielleicht sind sie abgelaufen. Melden Sie sich in dem Browser bzw. der Datei, aus der die Cookies stammen, erneut bei YouTube an und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>YouTube asks for an account before it serves this. Choose where your account&apos;s cookies come from in File › Settings › &quot;Account cookies&quot;, then try again.</source>
        <translation>YouTube verlangt ein Konto, bevor es dies bereitstellt. Wählen Sie unter Datei › Einstellungen › „Konto-Cookies“, woher die Cookies Ihres Kontos kommen, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The yt-dlp in use is too old for the options Velmora gives it. Update yt-dlp (Help › Update yt-dlp…).</source>
        <translation>Das verwendete yt-dlp ist zu alt für die Optionen, die Velmora ihm übergibt. Aktualisieren Sie yt-dlp (Hilfe › yt-dlp aktualisieren…).</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (for up to an hour). Wait, then try again later.</source>
        <translation>YouTube beschränkt diese Verbindung vorübergehend (für bis zu eine Stunde). Warten Sie und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>YouTube has changed in a way that this yt-dlp cannot follow. Update yt-dlp (Help › Update yt-dlp…) and make sure a JavaScript runtime is installed (Help › Install JavaScript runtime), then try again.</source>
        <translation>YouTube hat sich so geändert, dass dieses yt-dlp nicht mehr mithalten kann. Aktualisieren Sie yt-dlp (Hilfe › yt-dlp aktualisieren…), stellen Sie sicher, dass eine JavaScript-Laufzeit installiert ist (Hilfe › JavaScript-Laufzeit installieren), und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>EngineNotice</name>
    <message>
        <source>yt-dlp, the program that lists and downloads videos, was not found.</source>
        <translation>yt-dlp, das Programm, das Videos auflistet und herunterlädt, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) did not answer in time.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>Das Programm yt-dlp (%1) hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) does not start.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>Das Programm yt-dlp (%1) startet nicht.</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and downloading will probably fail until it is updated.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version</extracomment>
        <translation>Das verwendete yt-dlp (%1, Version %2) ist für das heutige YouTube zu alt: Auflisten und Herunterladen werden wahrscheinlich fehlschlagen, bis es aktualisiert ist.</translation>
    </message>
    <message>
        <source>No JavaScript runtime was found; yt-dlp needs one (deno) for YouTube.</source>
        <translation>Es wurde keine JavaScript-Laufzeit gefunden; yt-dlp benötigt eine (deno) für YouTube.</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: nicht gefunden</translation>
    </message>
    <message>
        <source>yt-dlp (%1) does not start</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>yt-dlp (%1) startet nicht</translation>
    </message>
    <message>
        <source>yt-dlp %1 (%2)</source>
        <extracomment>%1 is the version yt-dlp reports, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 (%2)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none found</source>
        <translation>JavaScript-Laufzeit: keine gefunden</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 %2 (%3)</source>
        <extracomment>%1 is the runtime&apos;s name (deno, node, quickjs), %2 its version, %3 its path</extracomment>
        <translation>JavaScript-Laufzeit: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>EngineUpdateController</name>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>Die Aktualisierung wurde abgebrochen. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>EngineUpdateJob</name>
    <message>
        <source>%1 was not installed: %2. Nothing was changed.</source>
        <extracomment>%1 is the program (yt-dlp or deno), %2 why, e.g. &quot;the release v2.1 has no program for this computer&quot;</extracomment>
        <translation>%1 wurde nicht installiert: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <extracomment>%1 is the name of the file downloaded</extracomment>
        <translation>%1 wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Reading the latest release…</source>
        <translation>Neuestes Release wird gelesen…</translation>
    </message>
    <message>
        <source>the update was cancelled</source>
        <translation>die Aktualisierung wurde abgebrochen</translation>
    </message>
    <message>
        <source>deno&apos;s release information is read from %1 only, not from %2</source>
        <translation>die Release-Informationen von deno werden nur von %1 gelesen, nicht von %2</translation>
    </message>
    <message>
        <source>another update is working in %1</source>
        <translation>eine andere Aktualisierung läuft in %1</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer (%2)</source>
        <extracomment>%1 is the release&apos;s version, %2 the file names looked for</extracomment>
        <translation>das Release %1 enthält kein Programm für diesen Computer (%2)</translation>
    </message>
    <message>
        <source>the release %1 has no signed checksum list</source>
        <translation>das Release %1 hat keine signierte Prüfsummenliste</translation>
    </message>
    <message>
        <source>the release&apos;s version %1 is not a yt-dlp version</source>
        <translation>die Version %1 des Releases ist keine yt-dlp-Version</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed yt-dlp %2</source>
        <translation>das Release %1 ist älter als das installierte yt-dlp %2</translation>
    </message>
    <message>
        <source>Downloading the checksum list…</source>
        <translation>Prüfsummenliste wird heruntergeladen…</translation>
    </message>
    <message>
        <source>the checksum list has no line for %1</source>
        <translation>die Prüfsummenliste enthält keine Zeile für %1</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>%1 wird geprüft…</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the signed checksum list</source>
        <translation>die Prüfsumme von %1 stimmt nicht mit der signierten Prüfsummenliste überein</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the release information</source>
        <translation>die Prüfsumme von %1 stimmt nicht mit den Release-Informationen überein</translation>
    </message>
    <message>
        <source>the new program does not start</source>
        <translation>das neue Programm startet nicht</translation>
    </message>
    <message>
        <source>the new program reports version %1 instead of %2</source>
        <translation>das neue Programm meldet Version %1 statt %2</translation>
    </message>
    <message>
        <source>Installing yt-dlp %1…</source>
        <translation>yt-dlp %1 wird installiert…</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 ist in %2 installiert.</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer</source>
        <translation>das Release %1 enthält kein Programm für diesen Computer</translation>
    </message>
    <message>
        <source>the release information gives no checksum for %1</source>
        <translation>die Release-Informationen enthalten keine Prüfsumme für %1</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed deno %2</source>
        <translation>das Release %1 ist älter als das installierte deno %2</translation>
    </message>
    <message>
        <source>could not read back %1: %2</source>
        <translation>%1 konnte nicht zurückgelesen werden: %2</translation>
    </message>
    <message>
        <source>the new program does not start or is too old</source>
        <translation>das neue Programm startet nicht oder ist zu alt</translation>
    </message>
    <message>
        <source>Installing deno %1…</source>
        <translation>deno %1 wird installiert…</translation>
    </message>
    <message>
        <source>deno %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>deno %1 ist in %2 installiert.</translation>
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
        <translation>Interaktionshinweis</translation>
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
        <translation>Nicht-Musik-Teil</translation>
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
    <name>FileContentsRules</name>
    <message>
        <source>saved</source>
        <extracomment>Stands for the file name extension in &quot;The %1 file cannot hold …&quot; when it is not known</extracomment>
        <translation>der gespeicherten Datei</translation>
    </message>
    <message>
        <source>Subtitles are never embedded in audio files; none were saved.</source>
        <translation>In Audiodateien werden nie Untertitel eingebettet; es wurden keine gespeichert.</translation>
    </message>
    <message>
        <source>The video has no subtitles in %1; it was saved without them.</source>
        <extracomment>%1: the language codes asked for, such as &quot;en, de&quot;</extracomment>
        <translation>Für das Video gibt es keine Untertitel in %1; es wurde ohne Untertitel gespeichert.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold subtitles; they were left out.</source>
        <extracomment>%1: the file name extension, such as &quot;webm&quot;</extracomment>
        <translation>Das Format %1 kann keine Untertitel enthalten; sie wurden weggelassen.</translation>
    </message>
    <message>
        <source>The cover picture could not be embedded in the %1 file; it was left out.</source>
        <translation>Das Coverbild konnte im Format %1 nicht eingebettet werden; es wurde weggelassen.</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a cover picture; it was left out.</source>
        <translation>Das Format %1 kann kein Coverbild enthalten; es wurde weggelassen.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; they were left out.</source>
        <translation>Das Format %1 kann keine Kapitel enthalten; sie wurden weggelassen.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were removed.</source>
        <translation>Der Server für Sponsor-Segmente war nicht erreichbar; es wurden keine Segmente entfernt.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were marked.</source>
        <translation>Der Server für Sponsor-Segmente war nicht erreichbar; es wurden keine Segmente markiert.</translation>
    </message>
    <message>
        <source>Sponsor segments are known for YouTube videos only; none were looked up.</source>
        <translation>Sponsor-Segmente gibt es nur für YouTube-Videos; es wurde nicht danach gesucht.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; sponsor segments were not marked.</source>
        <translation>Das Format %1 kann keine Kapitel enthalten; Sponsor-Segmente wurden nicht markiert.</translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>The working folder %1 is a symbolic link; Velmora works only in a folder of its own there</source>
        <translation>Der Arbeitsordner %1 ist ein symbolischer Link; Velmora arbeitet dort nur in einem eigenen Ordner</translation>
    </message>
    <message>
        <source>The working folder %1 is not a folder</source>
        <translation>Der Arbeitsordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be opened: %2</source>
        <translation>Der Arbeitsordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be opened: %2</source>
        <translation>Der Download-Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created: %2</source>
        <translation>Der Arbeitsordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The working folder %1 belongs to another user (uid %2); Velmora works only in a folder of its own there</source>
        <translation>Der Arbeitsordner %1 gehört einem anderen Benutzer (UID %2); Velmora arbeitet dort nur in einem eigenen Ordner</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
    <message>
        <source>The working folder %1 is a symbolic link or junction; Velmora works only in a folder of its own there</source>
        <translation>Der Arbeitsordner %1 ist ein symbolischer Link oder eine Verzeichnisverbindung (Junction); Velmora arbeitet dort nur in einem eigenen Ordner</translation>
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
    <name>GetListThread</name>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Video-Metadaten konnten nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Playlist-Details konnten nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Kanalvideos konnten nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Please check your URL</source>
        <translation>Bitte überprüfen Sie die URL</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <extracomment>The reason in &quot;Failed to fetch …: %1&quot; when the listing failed in an unforeseen way</extracomment>
        <translation>unerwarteter Fehler</translation>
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
    <name>HttpGet</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Unsichere Weiterleitung</translation>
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
    <message>
        <source>Complete</source>
        <extracomment>status of a row whose video is downloaded</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Download?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>status of a row whose download was cancelled</extracomment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>status of a row whose download is paused</extracomment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <extracomment>status of a paused row; %1: the percentage reached, &quot;45.3 %&quot;</extracomment>
        <translation>Pausiert %1</translation>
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
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in to YouTube</source>
        <translation>Bei YouTube anmelden</translation>
    </message>
    <message>
        <source>Google refuses sign-in in this window: use your own browser&apos;s cookies instead (File &gt; Settings &gt; Account cookies &gt; From browser).</source>
        <translation>Google verweigert die Anmeldung in diesem Fenster: Verwenden Sie stattdessen die Cookies Ihres eigenen Browsers (Datei &gt; Einstellungen &gt; Konto-Cookies &gt; Aus dem Browser).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>Youtube &amp;login</source>
        <translation>YouTube-&amp;Anmeldung</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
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
        <source>Choose account cookies…</source>
        <translation>Konto-Cookies wählen…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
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
    <message numerus="yes">
        <source>%n downloads were left unfinished when Velmora last ended.</source>
        <translation>
            <numerusform>Beim letzten Beenden von Velmora ist %n Download unvollständig geblieben.</numerusform>
            <numerusform>Beim letzten Beenden von Velmora sind %n Downloads unvollständig geblieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n unfinished downloads</source>
        <translation>
            <numerusform>%n unvollständigen Download fortsetzen</numerusform>
            <numerusform>%n unvollständige Downloads fortsetzen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting, %3 paused</source>
        <extracomment>the status bar; %1, %2 (and %3): numbers of downloads</extracomment>
        <translation>%1 aktiv, %2 wartend, %3 pausiert</translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting</source>
        <translation>%1 aktiv, %2 wartend</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a speed; %1: a size, &quot;2.5 MiB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Update yt-dlp</source>
        <translation>yt-dlp aktualisieren</translation>
    </message>
    <message>
        <source>Install JavaScript runtime</source>
        <translation>JavaScript-Laufzeit installieren</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>yt-dlp aktualisieren…</translation>
    </message>
    <message>
        <source>Use previous yt-dlp</source>
        <translation>Vorheriges yt-dlp verwenden</translation>
    </message>
    <message>
        <source>Waiting for the running downloads and listings to end…</source>
        <translation>Warten auf das Ende der laufenden Downloads und Auflistungen…</translation>
    </message>
    <message>
        <source>yt-dlp: being checked…</source>
        <translation>yt-dlp: wird geprüft…</translation>
    </message>
    <message>
        <source>The application&apos;s yt-dlp did not start; the previous copy is back in use.</source>
        <translation>Das yt-dlp der Anwendung ist nicht gestartet; die vorherige Kopie wird wieder verwendet.</translation>
    </message>
    <message>
        <source>The copy that did not start is kept as %1.</source>
        <extracomment>%1: the path of the copy of yt-dlp that did not start</extracomment>
        <translation>Die Kopie, die nicht gestartet ist, wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The previous yt-dlp could not be put back: %1.</source>
        <translation>Das vorherige yt-dlp konnte nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>The previous yt-dlp is back in use.</source>
        <translation>Das vorherige yt-dlp wird wieder verwendet.</translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %1 of %n videos read (Esc to cancel)</source>
        <extracomment>%1: the videos of the playlist read so far, %n: all its videos</extracomment>
        <translation>
            <numerusform>Videos werden aufgelistet… %1 von %n Video gelesen (Esc zum Abbrechen)</numerusform>
            <numerusform>Videos werden aufgelistet… %1 von %n Videos gelesen (Esc zum Abbrechen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %n videos found so far (Esc to cancel)</source>
        <translation>
            <numerusform>Videos werden aufgelistet… bisher %n Video gefunden (Esc zum Abbrechen)</numerusform>
            <numerusform>Videos werden aufgelistet… bisher %n Videos gefunden (Esc zum Abbrechen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing videos… (Esc to cancel)</source>
        <translation>Videos werden aufgelistet… (Esc zum Abbrechen)</translation>
    </message>
    <message>
        <source>Listing cancelled</source>
        <translation>Auflistung abgebrochen</translation>
    </message>
    <message>
        <source>URL error</source>
        <translation>URL-Fehler</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>YouTube logout</source>
        <translation>YouTube-Abmeldung</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>YouTube-Anmeldung</translation>
    </message>
    <message>
        <source>YouTube account</source>
        <extracomment>%1: where the account&apos;s cookies come from, &quot;the cookies of Firefox&quot;</extracomment>
        <translation>YouTube-Konto</translation>
    </message>
    <message>
        <source>This build of Velmora has no login window of its own: it signs in to YouTube with the cookies of your web browser or of a cookie file.

Sign in to YouTube in your browser, then choose it under Account cookies in the settings.</source>
        <translation>Diese Version von Velmora hat kein eigenes Anmeldefenster: Velmora meldet sich mit den Cookies Ihres Webbrowsers oder einer Cookie-Datei bei YouTube an.

Melden Sie sich in Ihrem Browser bei YouTube an und wählen Sie ihn dann in den Einstellungen unter „Konto-Cookies“ aus.</translation>
    </message>
    <message>
        <source>Downloads and listings use %1 for your YouTube account (chosen in File &gt; Settings &gt; Account cookies).

Switch back to the login window?</source>
        <translation>Quelle Ihres YouTube-Kontos für Downloads und Auflistungen: %1 (gewählt unter Datei &gt; Einstellungen &gt; Konto-Cookies).

Zurück zum Anmeldefenster wechseln?</translation>
    </message>
    <message>
        <source>Cancel all downloads</source>
        <translation>Alle Downloads abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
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
</context>
<context>
    <name>NetworkProxy</name>
    <message>
        <source>Connection through the proxy %1 failed: %2</source>
        <extracomment>%1 is the proxy&apos;s address, %2 the error it gave</extracomment>
        <translation>Verbindung über den Proxy %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>OpenPgpVerifier</name>
    <message>
        <source>no %1 block in the armoured text</source>
        <translation>kein Block „%1“ im ASCII-Armor-Text</translation>
    </message>
    <message>
        <source>the armoured %1 block is cut short</source>
        <translation>der ASCII-Armor-Block „%1“ ist abgeschnitten</translation>
    </message>
    <message>
        <source>the armoured %1 block is not valid base64</source>
        <translation>der ASCII-Armor-Block „%1“ ist kein gültiges Base64</translation>
    </message>
    <message>
        <source>the armour checksum of the %1 block does not match</source>
        <translation>die Armor-Prüfsumme des Blocks „%1“ stimmt nicht überein</translation>
    </message>
    <message>
        <source>it is larger than any keyring or signature that is read</source>
        <translation>zu groß für jeden gelesenen Schlüsselbund und jede gelesene Signatur</translation>
    </message>
    <message>
        <source>it holds too many packets</source>
        <translation>enthält zu viele Pakete</translation>
    </message>
    <message>
        <source>it is not made of OpenPGP packets</source>
        <translation>besteht nicht aus OpenPGP-Paketen</translation>
    </message>
    <message>
        <source>it has a packet of partial length</source>
        <translation>enthält ein Paket mit Teillänge</translation>
    </message>
    <message>
        <source>it has a packet of indeterminate length</source>
        <translation>enthält ein Paket unbestimmter Länge</translation>
    </message>
    <message>
        <source>it has a damaged or cut short packet</source>
        <translation>enthält ein beschädigtes oder abgeschnittenes Paket</translation>
    </message>
    <message>
        <source>it is a version %1 signature, which is not supported</source>
        <translation>ist eine Signatur der Version %1, die nicht unterstützt wird</translation>
    </message>
    <message>
        <source>its signature packet is damaged</source>
        <translation>Signaturpaket ist beschädigt</translation>
    </message>
    <message>
        <source>hash algorithm %1</source>
        <translation>Hash-Algorithmus %1</translation>
    </message>
    <message>
        <source>it holds no OpenPGP version 4 key</source>
        <translation>enthält keinen OpenPGP-Schlüssel der Version 4</translation>
    </message>
    <message>
        <source>it is not a signature of a binary document</source>
        <translation>ist keine Signatur eines Binärdokuments</translation>
    </message>
    <message>
        <source>it was made with %1, which is not accepted</source>
        <translation>wurde mit %1 erstellt, was nicht akzeptiert wird</translation>
    </message>
    <message>
        <source>it was not made with an RSA key</source>
        <translation>wurde nicht mit einem RSA-Schlüssel erstellt</translation>
    </message>
    <message>
        <source>it has no creation time</source>
        <translation>hat keinen Erstellungszeitpunkt</translation>
    </message>
    <message>
        <source>it has a critical subpacket that is not understood</source>
        <translation>enthält ein kritisches Unterpaket, das nicht verstanden wird</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ist abgelaufen</translation>
    </message>
    <message>
        <source>it does not name the key that made it</source>
        <translation>nennt den Schlüssel nicht, mit dem sie erstellt wurde</translation>
    </message>
    <message>
        <source>it was made by a key that is not in the keyring</source>
        <translation>wurde mit einem Schlüssel erstellt, der nicht im Schlüsselbund ist</translation>
    </message>
    <message>
        <source>the key %1 is not certified for signing</source>
        <translation>der Schlüssel %1 ist nicht zum Signieren zertifiziert</translation>
    </message>
    <message>
        <source>the key %1 is revoked</source>
        <translation>der Schlüssel %1 ist widerrufen</translation>
    </message>
    <message>
        <source>it is older than the key %1</source>
        <translation>ist älter als der Schlüssel %1</translation>
    </message>
    <message>
        <source>it was made after the key %1 expired</source>
        <translation>wurde nach Ablauf des Schlüssels %1 erstellt</translation>
    </message>
    <message>
        <source>it does not match the data</source>
        <translation>passt nicht zu den Daten</translation>
    </message>
    <message>
        <source>it holds something other than signatures</source>
        <translation>enthält etwas anderes als Signaturen</translation>
    </message>
    <message>
        <source>it holds no signature</source>
        <translation>enthält keine Signatur</translation>
    </message>
</context>
<context>
    <name>PageFetcher</name>
    <message>
        <source>Timeout reached</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Fehlerhafte Adresse</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is not supported</source>
        <extracomment>%1 is the scheme of the address, e.g. ftp</extracomment>
        <translation>Protokoll „%1“ wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>ProgramInstaller</name>
    <message>
        <source>could not keep the current copy: %1</source>
        <translation>die aktuelle Kopie konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>could not keep the current copy (is the disk full?)</source>
        <translation>die aktuelle Kopie konnte nicht aufbewahrt werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>could not write the new program (is the disk full?): %1</source>
        <translation>das neue Programm konnte nicht geschrieben werden (ist der Datenträger voll?): %1</translation>
    </message>
    <message>
        <source>could not make the new program executable</source>
        <translation>das neue Programm konnte nicht ausführbar gemacht werden</translation>
    </message>
    <message>
        <source>could not put the new program in place: %1</source>
        <translation>das neue Programm konnte nicht an seinen Platz gebracht werden: %1</translation>
    </message>
    <message>
        <source>the new program did not start once installed (%1)</source>
        <translation>das neue Programm startete nach der Installation nicht (%1)</translation>
    </message>
    <message>
        <source>there is no previous copy</source>
        <translation>es gibt keine vorherige Kopie</translation>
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
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 ist größer als erwartet</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is refused: %3</source>
        <extracomment>%1 and %2 are addresses, %3 why the second one is refused</extracomment>
        <translation>%1 leitet auf %2 weiter, was abgelehnt wird: %3</translation>
    </message>
    <message>
        <source>it leaves https</source>
        <translation>die Weiterleitung verlässt https</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <extracomment>%1 is the HTTP status code, %2 the server&apos;s reason phrase, %3 the address</extracomment>
        <translation>der Server antwortete %1 %2 für %3</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2)</source>
        <extracomment>%1 is the address, %2 the network error</extracomment>
        <translation>%1 konnte nicht heruntergeladen werden (%2)</translation>
    </message>
    <message>
        <source>the download of %1 was cut short</source>
        <translation>der Download von %1 ist unvollständig</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 ist keine https-Adresse</translation>
    </message>
    <message>
        <source>could not write the download of %1 (is the disk full?): %2</source>
        <translation>der Download von %1 konnte nicht geschrieben werden (ist der Datenträger voll?): %2</translation>
    </message>
    <message>
        <source>the release key %1 could not be read</source>
        <translation>der Release-Schlüssel %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the release key %1 could not be read: %2</source>
        <translation>der Release-Schlüssel %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the signature of the checksum list does not match the release key: %1</source>
        <translation>die Signatur der Prüfsummenliste passt nicht zum Release-Schlüssel: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseInfo</name>
    <message>
        <source>the release information from %1 could not be read</source>
        <translation>die Release-Informationen von %1 konnten nicht gelesen werden</translation>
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
        <translation>Speichern</translation>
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
        <source>Preferred audio quality:</source>
        <translation>Bevorzugte Audioqualität:</translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation>Bevorzugtes Audioformat:</translation>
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
        <translation>(Unter Umständen werden ganze Videos</translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation>heruntergeladen, die Audiospur extrahiert</translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation>und die Videos dann gelöscht.)</translation>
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
        <translation>Woher Downloads und Auflistungen Ihr YouTube-Konto beziehen. Die Cookies Ihres eigenen Browsers funktionieren am besten: Melden Sie sich dort zuerst bei YouTube an.</translation>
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
        <translation>Kopierte YouTube-Adressen einfügen</translation>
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
        <extracomment>%1: the settings file, %2: why it could not be written</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the display language that follows the desktop&apos;s</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Velmora shows the new language when it is next started.</source>
        <translation>Velmora zeigt die neue Sprache beim nächsten Start an.</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>could not create the folder %1</source>
        <translation>der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>could not write in %1: %2</source>
        <translation>in %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>VideoFormat</name>
    <message>
        <source>audio only</source>
        <extracomment>The resolution column of a format without a picture</extracomment>
        <translation>nur Audio</translation>
    </message>
    <message>
        <source>%1 (no sound)</source>
        <extracomment>%1: the video codec of a format without sound, such as &quot;avc1.64001e&quot;</extracomment>
        <translation>%1 (ohne Ton)</translation>
    </message>
    <message>
        <source>%1 (format %2)</source>
        <extracomment>%1: resolution, frame rate, container, codecs and size; %2: yt-dlp&apos;s format id</extracomment>
        <translation>%1 (Format %2)</translation>
    </message>
</context>
<context>
    <name>VideoListView</name>
    <message>
        <source>Paste a channel, playlist or video address above and press Fetch</source>
        <translation>Fügen Sie oben die Adresse eines Kanals, einer Playlist oder eines Videos ein und klicken Sie auf „Abrufen“</translation>
    </message>
</context>
<context>
    <name>VideoProbe</name>
    <message>
        <source>yt-dlp gave no reason</source>
        <translation>yt-dlp hat keinen Grund angegeben</translation>
    </message>
</context>
<context>
    <name>YTChannel</name>
    <message>
        <source>a listed video has no video id or title</source>
        <translation>ein aufgelistetes Video hat keine Video-ID oder keinen Titel</translation>
    </message>
    <message>
        <source>The address names no channel id</source>
        <translation>Die Adresse nennt keine Kanal-ID</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Fehlerhafte Adresse</translation>
    </message>
    <message>
        <source>The page names no channel id</source>
        <translation>Die Seite nennt keine Kanal-ID</translation>
    </message>
    <message>
        <source>The page names an empty channel id</source>
        <translation>Die Seite nennt eine leere Kanal-ID</translation>
    </message>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Video-Metadaten konnten nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: Timeout reached</source>
        <translation>Kanalvideos konnten nicht abgerufen werden: Zeitüberschreitung</translation>
    </message>
    <message>
        <source>The URL is incorrect or unreachable.</source>
        <translation>Die URL ist falsch oder nicht erreichbar.</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Playlist-Details konnten nicht abgerufen werden: %1</translation>
    </message>
</context>
<context>
    <name>YoutubeLoginDialog</name>
    <message>
        <source>The login window&apos;s browser could not be loaded (%1).

Sign in to YouTube in your own browser instead, then choose it under File &gt; Settings &gt; Account cookies.</source>
        <extracomment>%1: why the browser library could not be loaded</extracomment>
        <translation>Der Browser des Anmeldefensters konnte nicht geladen werden (%1).

Melden Sie sich stattdessen in Ihrem eigenen Browser bei YouTube an und wählen Sie ihn dann unter Datei &gt; Einstellungen &gt; Konto-Cookies aus.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be emptied at the logout (%2): the account&apos;s cookies are still in it.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>Die Cookie-Datei %1 konnte beim Abmelden nicht geleert werden (%2): Die Cookies des Kontos sind noch darin enthalten.</translation>
    </message>
    <message>
        <source>The YouTube login could not be saved to %1: %2. Downloads use the cookies saved before.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>Die YouTube-Anmeldung konnte nicht in %1 gespeichert werden: %2. Downloads verwenden die zuvor gespeicherten Cookies.</translation>
    </message>
</context>
<context>
    <name>YtDlp</name>
    <message>
        <source>yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp program beside velmora.</source>
        <translation>yt-dlp wurde nicht gefunden. Installieren Sie es über Hilfe › yt-dlp aktualisieren… oder legen Sie das Programm yt-dlp neben velmora.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>what a run of yt-dlp that the user stopped reports</extracomment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly</source>
        <translation>yt-dlp wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>yt-dlp failed with exit code %1</source>
        <translation>yt-dlp ist mit Exit-Code %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ZipEntryReader</name>
    <message>
        <source>the archive is damaged: %1</source>
        <translation>das Archiv ist beschädigt: %1</translation>
    </message>
    <message>
        <source>the archive is not a zip archive</source>
        <translation>das Archiv ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>zip64 archives are not supported</source>
        <translation>ZIP64-Archive werden nicht unterstützt</translation>
    </message>
    <message>
        <source>archives split over several disks are not supported</source>
        <translation>auf mehrere Datenträger verteilte Archive werden nicht unterstützt</translation>
    </message>
    <message>
        <source>its directory lies outside it</source>
        <translation>sein Verzeichnis liegt außerhalb des Archivs</translation>
    </message>
    <message>
        <source>its directory cannot be read</source>
        <translation>sein Verzeichnis kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the archive holds %1 more than once</source>
        <translation>das Archiv enthält %1 mehrfach</translation>
    </message>
    <message>
        <source>the archive holds no %1</source>
        <translation>das Archiv enthält kein %1</translation>
    </message>
    <message>
        <source>%1 is encrypted in the archive</source>
        <translation>%1 ist im Archiv verschlüsselt</translation>
    </message>
    <message>
        <source>%1 is packed with a method that is not supported (%2)</source>
        <translation>%1 ist mit einer nicht unterstützten Methode gepackt (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, more than the %3 allowed</source>
        <translation>%1 ergibt entpackt %2 Bytes, mehr als die erlaubten %3</translation>
    </message>
    <message>
        <source>the sizes of %1 disagree</source>
        <translation>die Größenangaben von %1 widersprechen sich</translation>
    </message>
    <message>
        <source>the header of %1 does not match its directory</source>
        <translation>der Header von %1 passt nicht zu seinem Verzeichnis</translation>
    </message>
    <message>
        <source>%1 reaches beyond its place</source>
        <translation>%1 reicht über seinen Platz hinaus</translation>
    </message>
    <message>
        <source>zlib could not be set up</source>
        <translation>zlib konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>%1 unpacks to more than its recorded size</source>
        <translation>%1 ergibt entpackt mehr als seine angegebene Größe</translation>
    </message>
    <message>
        <source>could not write %1 (is the disk full?): %2</source>
        <translation>%1 konnte nicht geschrieben werden (ist der Datenträger voll?): %2</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>%1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>%1 kann nicht entpackt werden (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to another size than recorded</source>
        <translation>%1 ergibt entpackt eine andere Größe als angegeben</translation>
    </message>
    <message>
        <source>the CRC-32 of %1 does not match</source>
        <translation>die CRC-32-Prüfsumme von %1 stimmt nicht</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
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
</context>
</TS>
