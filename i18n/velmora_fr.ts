<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message>
        <source>File &gt; Settings &gt; Account cookies</source>
        <extracomment>the menu path of the setting: the File menu, its Settings item, the &quot;Account cookies&quot; group</extracomment>
        <translation>Fichier &gt; Paramètres &gt; Cookies du compte</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>elle comporte %n champ séparé par des tabulations au lieu de 7</numerusform>
            <numerusform>elle comporte %n champs séparés par des tabulations au lieu de 7</numerusform>
        </translation>
    </message>
    <message>
        <source>its second field must be TRUE exactly when the domain begins with a dot</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>son deuxième champ doit valoir TRUE si et seulement si le domaine commence par un point</translation>
    </message>
    <message>
        <source>its expiry &quot;%1&quot; is not a number</source>
        <translation>sa date d&apos;expiration «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>No cookie file is chosen.</source>
        <translation>Aucun fichier de cookies n&apos;est choisi.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it does not exist.</source>
        <translation>Impossible de lire le fichier de cookies %1&#xa0;: il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it is not a regular file.</source>
        <translation>Impossible de lire le fichier de cookies %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a cookie file.</source>
        <translation>Le fichier %1 est trop volumineux pour être un fichier de cookies.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: %2.</source>
        <translation>Impossible de lire le fichier de cookies %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 holds cookies in JSON; yt-dlp needs them in the Netscape format (cookies.txt), which browser extensions for exporting cookies offer.</source>
        <translation>Le fichier %1 contient des cookies au format JSON&#xa0;; yt-dlp a besoin du format Netscape (cookies.txt), que proposent les extensions de navigateur d&apos;exportation de cookies.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: its first line must be &quot;# Netscape HTTP Cookie File&quot;.</source>
        <extracomment>&quot;# Netscape HTTP Cookie File&quot; is the exact header line, which stays as it is</extracomment>
        <translation>Le fichier %1 n&apos;est pas un fichier de cookies Netscape&#xa0;: sa première ligne doit être «&#xa0;# Netscape HTTP Cookie File&#xa0;».</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: line %2 is not a cookie (%3).</source>
        <extracomment>%1 is the file, %2 the line number, %3 why the line is not a cookie</extracomment>
        <translation>Le fichier %1 n&apos;est pas un fichier de cookies Netscape&#xa0;: la ligne %2 n&apos;est pas un cookie (%3).</translation>
    </message>
    <message>
        <source>The cookie file %1 holds no cookies.</source>
        <translation>Le fichier de cookies %1 ne contient aucun cookie.</translation>
    </message>
    <message>
        <source>The browser profile &quot;%1&quot; cannot contain &quot;::&quot;.</source>
        <translation>Le profil de navigateur «&#xa0;%1&#xa0;» ne peut pas contenir «&#xa0;::&#xa0;».</translation>
    </message>
    <message>
        <source>On Windows, %1 keeps its cookies locked away from other programs (app-bound encryption), so they often cannot be read: use Firefox, export a cookie file, or use the login window of Velmora&apos;s full build.</source>
        <translation>Sous Windows, %1 protège ses cookies des autres programmes (chiffrement lié à l&apos;application)&#xa0;; ils sont donc souvent illisibles&#xa0;: utilisez Firefox, exportez un fichier de cookies ou utilisez la fenêtre de connexion de la version complète de Velmora.</translation>
    </message>
</context>
<context>
    <name>CatalogueRun</name>
    <message>
        <source>yt-dlp gave an answer that cannot be read</source>
        <translation>yt-dlp a donné une réponse illisible</translation>
    </message>
</context>
<context>
    <name>CookieRunArguments</name>
    <message>
        <source>%1 Choose the account&apos;s cookies again in %2, or None.</source>
        <extracomment>%1 says why the chosen cookie file cannot be used, %2 is the menu path of the setting</extracomment>
        <translation>%1 Choisissez de nouveau les cookies du compte dans %2, ou «&#xa0;Aucun&#xa0;».</translation>
    </message>
    <message>
        <source>No browser is chosen for the account cookies; choose one in %1, or None.</source>
        <translation>Aucun navigateur n&apos;est choisi pour les cookies du compte&#xa0;; choisissez-en un dans %1, ou «&#xa0;Aucun&#xa0;».</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp: %2.</source>
        <translation>Le fichier de cookies %1 n&apos;a pas pu être copié pour yt-dlp&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp.</source>
        <translation>Le fichier de cookies %1 n&apos;a pas pu être copié pour yt-dlp.</translation>
    </message>
    <message>
        <source>Could not read the account cookies of %1: %2. Choose another source in %3, or None to go on without an account.</source>
        <extracomment>%1 names the source (e.g. &quot;the browser Firefox&quot;), %2 is yt-dlp&apos;s reason, %3 the menu path of the setting</extracomment>
        <translation>Impossible de lire les cookies du compte depuis %1&#xa0;: %2. Choisissez une autre source dans %3, ou «&#xa0;Aucun&#xa0;» pour continuer sans compte.</translation>
    </message>
</context>
<context>
    <name>CookieSource</name>
    <message>
        <source>Login window</source>
        <extracomment>where the account cookies come from: Velmora&apos;s own login window</extracomment>
        <translation>Fenêtre de connexion</translation>
    </message>
    <message>
        <source>From browser</source>
        <extracomment>where the account cookies come from: a web browser&apos;s own cookies</extracomment>
        <translation>Depuis le navigateur</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <extracomment>where the account cookies come from: a cookie file the user exported</extracomment>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>where the account cookies come from: nowhere, no account is used</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>the login window&apos;s cookie file</source>
        <translation>le fichier de cookies de la fenêtre de connexion</translation>
    </message>
    <message>
        <source>the browser %1</source>
        <translation>le navigateur %1</translation>
    </message>
    <message>
        <source>the browser %1 (profile &quot;%2&quot;)</source>
        <translation>le navigateur %1 (profil «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>the cookie file %1</source>
        <translation>le fichier de cookies %1</translation>
    </message>
    <message>
        <source>no account</source>
        <translation>aucun compte</translation>
    </message>
    <message>
        <source>YouTube account: cookies from %1</source>
        <translation>Compte YouTube&#xa0;: cookies de %1</translation>
    </message>
    <message>
        <source>YouTube account: cookie file</source>
        <translation>Compte YouTube&#xa0;: fichier de cookies</translation>
    </message>
    <message>
        <source>YouTube account: none</source>
        <translation>Compte YouTube&#xa0;: aucun</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>Connexion à YouTube</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Downloader</source>
        <extracomment>The kind of program, shown under its name in application menus.</extracomment>
        <translation>Téléchargeur de vidéos</translation>
    </message>
    <message>
        <source>Download videos from YouTube channels, playlists and single videos</source>
        <translation>Télécharger les vidéos de chaînes et de playlists YouTube, ou des vidéos isolées</translation>
    </message>
    <message>
        <source>YouTube;video;download;downloader;playlist;channel;yt-dlp;</source>
        <extracomment>Search words of the application menu, each followed by a semicolon (keep the semicolons).</extracomment>
        <translation>YouTube;vidéo;video;télécharger;téléchargement;téléchargeur;playlist;liste de lecture;chaîne;yt-dlp;</translation>
    </message>
</context>
<context>
    <name>DownloadDiskCheck</name>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>The download directory %1 no longer exists: it was removed, renamed or unmounted while the download ran.</source>
        <translation>Le dossier de téléchargement %1 n&apos;existe plus&#xa0;: il a été supprimé, renommé ou démonté pendant le téléchargement.</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be written to: %2.</source>
        <extracomment>%2: the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>Impossible d&apos;écrire dans le dossier de téléchargement %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No space left on device: the disk of the download directory %1 is full.</source>
        <translation>Plus d&apos;espace disponible&#xa0;: le disque du dossier de téléchargement %1 est plein.</translation>
    </message>
</context>
<context>
    <name>DownloadHistoryWindow</name>
    <message>
        <source>Download history</source>
        <translation>Historique des téléchargements</translation>
    </message>
    <message>
        <source>Search titles, links and files</source>
        <translation>Rechercher dans les titres, liens et fichiers</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 of %2 videos match</source>
        <translation>Vidéos correspondantes&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 vidéo</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 vidéos</translation>
    </message>
    <message>
        <source>Clear download history</source>
        <translation>Vider l&apos;historique des téléchargements</translation>
    </message>
    <message>
        <source>Import download archive</source>
        <translation>Importer une archive de téléchargements</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>Archives de téléchargements (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Exporter une archive de téléchargements</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n videos from the download history? The files stay where they are.</source>
        <translation>
            <numerusform>Retirer %n vidéo de l&apos;historique des téléchargements&#xa0;? Le fichier reste à sa place.</numerusform>
            <numerusform>Retirer les %n vidéos de l&apos;historique des téléchargements&#xa0;? Les fichiers restent à leur place.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <extracomment>%1: a file, %2: why it could not be read</extracomment>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n videos from %1.</source>
        <extracomment>%1: the name of the file imported</extracomment>
        <translation>
            <numerusform>%n vidéo importée depuis %1.</numerusform>
            <numerusform>%n vidéos importées depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in the history already.</source>
        <extracomment>follows &quot;Imported 5 videos from archive.txt.&quot;; %n: videos of the file</extracomment>
        <translation>
            <numerusform>%n figurait déjà dans l&apos;historique.</numerusform>
            <numerusform>%n figuraient déjà dans l&apos;historique.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not naming a YouTube video were skipped.</source>
        <translation>
            <numerusform>%n ligne ne désignant aucune vidéo YouTube a été ignorée.</numerusform>
            <numerusform>%n lignes ne désignant aucune vidéo YouTube ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n videos to %1.</source>
        <extracomment>%1: the file written</extracomment>
        <translation>
            <numerusform>%n vidéo exportée vers %1.</numerusform>
            <numerusform>%n vidéos exportées vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>
            <numerusform>%n vidéo d&apos;un autre site a été laissée de côté&#xa0;: ce format ne désigne que des vidéos YouTube.</numerusform>
            <numerusform>%n vidéos d&apos;autres sites ont été laissées de côté&#xa0;: ce format ne désigne que des vidéos YouTube.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message numerus="yes">
        <source>%n videos downloaded</source>
        <translation>
            <numerusform>%n vidéo téléchargée</numerusform>
            <numerusform>%n vidéos téléchargées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloaded, %2 failed</source>
        <extracomment>%1: downloads that ended well, %2: those that failed</extracomment>
        <translation>Téléchargements réussis&#xa0;: %1, en échec&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left of a download; %1: whole seconds</extracomment>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left of a download; %1: whole minutes</extracomment>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <extracomment>Time left of a download; %1: hours with one decimal, such as &quot;1.5&quot;</extracomment>
        <translation>environ %1 h restantes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes of a download so far, such as &quot;1.2 MiB of 5.0 MiB&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The tool tip of a running download; %1: its stage (&quot;video&quot;, &quot;merging&quot;…), %2: size, speed and time left</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Stage of a download: the video stream is being downloaded</extracomment>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Stage of a download: the audio stream is being downloaded</extracomment>
        <translation>audio</translation>
    </message>
    <message>
        <source>merging</source>
        <extracomment>Stage of a download: ffmpeg puts the video and audio streams into one file</extracomment>
        <translation>fusion</translation>
    </message>
    <message>
        <source>converting</source>
        <extracomment>Stage of a download: ffmpeg converts the audio</extracomment>
        <translation>conversion</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download error</source>
        <extracomment>The progress cell of a download that yt-dlp failed</extracomment>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Network error</source>
        <extracomment>The progress cell of a download whose connection timed out</extracomment>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>The progress cell of a download that failed for another reason (yt-dlp missing or crashed)</extracomment>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>échec inconnu</translation>
    </message>
    <message>
        <source>no download directory is set</source>
        <translation>aucun dossier de téléchargement n&apos;est défini</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be created</source>
        <translation>Impossible de créer le dossier de téléchargement %1</translation>
    </message>
    <message>
        <source>ffmpeg could not finish writing the file.</source>
        <translation>ffmpeg n&apos;a pas pu terminer l&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>The video and audio streams could not be merged: ffmpeg is needed for that</source>
        <translation>Impossible de fusionner les flux vidéo et audio&#xa0;: ffmpeg est nécessaire pour cela</translation>
    </message>
    <message>
        <source>yt-dlp reported no finished file (%1)</source>
        <extracomment>%1: the path of the file yt-dlp named, possibly empty</extracomment>
        <translation>yt-dlp n&apos;a signalé aucun fichier terminé (%1)</translation>
    </message>
    <message>
        <source>The service offers no stream that makes a %1 file for this video; it was saved as %2.</source>
        <extracomment>%1: the container chosen in the preferences, %2: the file name extension it was saved with</extracomment>
        <translation>Le service ne propose pour cette vidéo aucun flux permettant d&apos;obtenir un fichier %1&#xa0;; elle a été enregistrée en %2.</translation>
    </message>
</context>
<context>
    <name>DownloadWorkingFolder</name>
    <message>
        <source>The working folder %1 is in use by another download (another Velmora, or another program, holds its lock); it was left as it is</source>
        <translation>Le dossier de travail %1 est utilisé par un autre téléchargement (un autre Velmora, ou un autre programme, détient son verrou)&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be locked: %2</source>
        <extracomment>%2: the system&apos;s reason</extracomment>
        <translation>Impossible de verrouiller le dossier de travail %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The working folder %1 is in use by a program that is still running (process %2), perhaps left by a Velmora that ended; it was left as it is</source>
        <extracomment>%2: the process id of the program</extracomment>
        <translation>Le dossier de travail %1 est utilisé par un programme toujours en cours d&apos;exécution (processus %2), peut-être laissé par un Velmora qui s&apos;est terminé&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>The working folder %1 keeps being replaced</source>
        <translation>Le dossier de travail %1 ne cesse d&apos;être remplacé</translation>
    </message>
    <message>
        <source>The finished file cannot be moved to %1: %2</source>
        <translation>Impossible de déplacer le fichier terminé vers %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>EngineFailureGuidance</name>
    <message>
        <source>YouTube asks for an account, and the account&apos;s cookies in use were refused: they may have expired. Sign in to YouTube again in the browser or file the cookies come from, then try again.</source>
        <translation>YouTube demande un compte, et les cookies du compte utilisés ont été refusés&#xa0;: ils ont peut-être expiré. Reconnectez-vous à YouTube dans le navigateur ou le fichier d&apos;où proviennent les cookies, puis réessayez.</translation>
    </message>
    <message>
        <source>YouTube asks for an account before it serves this. Choose where your account&apos;s cookies come from in File › Settings › &quot;Account cookies&quot;, then try again.</source>
        <translation>YouTube demande un compte avant de fournir ce contenu. Choisissez la provenance des cookies de votre compte dans Fichier › Paramètres › «&#xa0;Cookies du compte&#xa0;», puis réessayez.</translation>
    </message>
    <message>
        <source>The yt-dlp in use is too old for the options Velmora gives it. Update yt-dlp (Help › Update yt-dlp…).</source>
        <translation>Le yt-dlp utilisé est trop ancien pour les options que lui transmet Velmora. Mettez à jour yt-dlp (Aide › Mettre à jour yt-dlp…).</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (for up to an hour). Wait, then try again later.</source>
        <translation>YouTube limite cette connexion pour le moment (jusqu&apos;à une heure). Patientez, puis réessayez plus tard.</translation>
    </message>
    <message>
        <source>YouTube has changed in a way that this yt-dlp cannot follow. Update yt-dlp (Help › Update yt-dlp…) and make sure a JavaScript runtime is installed (Help › Install JavaScript runtime), then try again.</source>
        <translation>YouTube a changé d&apos;une manière que ce yt-dlp ne sait pas suivre. Mettez à jour yt-dlp (Aide › Mettre à jour yt-dlp…) et assurez-vous qu&apos;un runtime JavaScript est installé (Aide › Installer un runtime JavaScript), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>EngineNotice</name>
    <message>
        <source>yt-dlp, the program that lists and downloads videos, was not found.</source>
        <translation>yt-dlp, le programme qui liste et télécharge les vidéos, est introuvable.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) did not answer in time.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>Le programme yt-dlp (%1) n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) does not start.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>Le programme yt-dlp (%1) ne démarre pas.</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and downloading will probably fail until it is updated.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version</extracomment>
        <translation>Le yt-dlp utilisé (%1, version %2) est trop ancien pour le YouTube actuel&#xa0;: la lecture des listes et les téléchargements échoueront probablement tant qu&apos;il ne sera pas mis à jour.</translation>
    </message>
    <message>
        <source>No JavaScript runtime was found; yt-dlp needs one (deno) for YouTube.</source>
        <translation>Aucun runtime JavaScript n&apos;a été trouvé&#xa0;; yt-dlp en a besoin d&apos;un (deno) pour YouTube.</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp&#xa0;: introuvable</translation>
    </message>
    <message>
        <source>yt-dlp (%1) does not start</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>yt-dlp (%1) ne démarre pas</translation>
    </message>
    <message>
        <source>yt-dlp %1 (%2)</source>
        <extracomment>%1 is the version yt-dlp reports, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 (%2)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none found</source>
        <translation>Runtime JavaScript&#xa0;: aucun trouvé</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 %2 (%3)</source>
        <extracomment>%1 is the runtime&apos;s name (deno, node, quickjs), %2 its version, %3 its path</extracomment>
        <translation>Runtime JavaScript&#xa0;: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>EngineUpdateController</name>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>La mise à jour a été annulée. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>EngineUpdateJob</name>
    <message>
        <source>%1 was not installed: %2. Nothing was changed.</source>
        <extracomment>%1 is the program (yt-dlp or deno), %2 why, e.g. &quot;the release v2.1 has no program for this computer&quot;</extracomment>
        <translation>%1 n&apos;a pas été installé&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <extracomment>%1 is the name of the file downloaded</extracomment>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Reading the latest release…</source>
        <translation>Lecture de la dernière version…</translation>
    </message>
    <message>
        <source>the update was cancelled</source>
        <translation>la mise à jour a été annulée</translation>
    </message>
    <message>
        <source>deno&apos;s release information is read from %1 only, not from %2</source>
        <translation>les informations de version de deno sont lues uniquement depuis %1, pas depuis %2</translation>
    </message>
    <message>
        <source>another update is working in %1</source>
        <translation>une autre mise à jour est en cours dans %1</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer (%2)</source>
        <extracomment>%1 is the release&apos;s version, %2 the file names looked for</extracomment>
        <translation>la version %1 ne contient aucun programme pour cet ordinateur (%2)</translation>
    </message>
    <message>
        <source>the release %1 has no signed checksum list</source>
        <translation>la version %1 n&apos;a pas de liste de sommes de contrôle signée</translation>
    </message>
    <message>
        <source>the release&apos;s version %1 is not a yt-dlp version</source>
        <translation>le numéro de version %1 n&apos;est pas une version de yt-dlp</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed yt-dlp %2</source>
        <translation>la version %1 est antérieure au yt-dlp %2 installé</translation>
    </message>
    <message>
        <source>Downloading the checksum list…</source>
        <translation>Téléchargement de la liste des sommes de contrôle…</translation>
    </message>
    <message>
        <source>the checksum list has no line for %1</source>
        <translation>la liste des sommes de contrôle n&apos;a aucune ligne pour %1</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>Vérification de %1…</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the signed checksum list</source>
        <translation>la somme de contrôle de %1 ne correspond pas à la liste signée des sommes de contrôle</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the release information</source>
        <translation>la somme de contrôle de %1 ne correspond pas aux informations de version</translation>
    </message>
    <message>
        <source>the new program does not start</source>
        <translation>le nouveau programme ne démarre pas</translation>
    </message>
    <message>
        <source>the new program reports version %1 instead of %2</source>
        <translation>le nouveau programme indique la version %1 au lieu de %2</translation>
    </message>
    <message>
        <source>Installing yt-dlp %1…</source>
        <translation>Installation de yt-dlp %1…</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 est installé dans %2.</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer</source>
        <translation>la version %1 ne contient aucun programme pour cet ordinateur</translation>
    </message>
    <message>
        <source>the release information gives no checksum for %1</source>
        <translation>les informations de version ne donnent aucune somme de contrôle pour %1</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed deno %2</source>
        <translation>la version %1 est antérieure au deno %2 installé</translation>
    </message>
    <message>
        <source>could not read back %1: %2</source>
        <translation>impossible de relire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the new program does not start or is too old</source>
        <translation>le nouveau programme ne démarre pas ou est trop ancien</translation>
    </message>
    <message>
        <source>Installing deno %1…</source>
        <translation>Installation de deno %1…</translation>
    </message>
    <message>
        <source>deno %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>deno %1 est installé dans %2.</translation>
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
        <translation>Autopromotion</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Rappel d&apos;interaction</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Générique de fin</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Music off-topic</source>
        <translation>Partie non musicale</translation>
    </message>
    <message>
        <source>Mark as chapters</source>
        <translation>Marquer comme chapitres</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>FileContentsRules</name>
    <message>
        <source>saved</source>
        <extracomment>Stands for the file name extension in &quot;The %1 file cannot hold …&quot; when it is not known</extracomment>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>Subtitles are never embedded in audio files; none were saved.</source>
        <translation>Les sous-titres ne sont jamais intégrés aux fichiers audio&#xa0;; aucun n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The video has no subtitles in %1; it was saved without them.</source>
        <extracomment>%1: the language codes asked for, such as &quot;en, de&quot;</extracomment>
        <translation>La vidéo n&apos;a aucun sous-titre pour %1&#xa0;; elle a été enregistrée sans sous-titres.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold subtitles; they were left out.</source>
        <extracomment>%1: the file name extension, such as &quot;webm&quot;</extracomment>
        <translation>Le fichier %1 ne peut pas contenir de sous-titres&#xa0;; ils ont été omis.</translation>
    </message>
    <message>
        <source>The cover picture could not be embedded in the %1 file; it was left out.</source>
        <translation>La pochette n&apos;a pas pu être intégrée au fichier %1&#xa0;; elle a été omise.</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a cover picture; it was left out.</source>
        <translation>Un fichier %1 ne peut pas contenir de pochette&#xa0;; elle a été omise.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; they were left out.</source>
        <translation>Le fichier %1 ne peut pas contenir de chapitres&#xa0;; ils ont été omis.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were removed.</source>
        <translation>Le serveur des passages sponsorisés est injoignable&#xa0;; aucun passage n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were marked.</source>
        <translation>Le serveur des passages sponsorisés est injoignable&#xa0;; aucun passage n&apos;a été marqué.</translation>
    </message>
    <message>
        <source>Sponsor segments are known for YouTube videos only; none were looked up.</source>
        <translation>Les passages sponsorisés ne sont connus que pour les vidéos YouTube&#xa0;; aucun n&apos;a été recherché.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; sponsor segments were not marked.</source>
        <translation>Le fichier %1 ne peut pas contenir de chapitres&#xa0;; les passages sponsorisés n&apos;ont pas été marqués.</translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>The working folder %1 is a symbolic link; Velmora works only in a folder of its own there</source>
        <translation>Le dossier de travail %1 est un lien symbolique&#xa0;; Velmora n&apos;y travaille que dans un dossier qui lui est propre</translation>
    </message>
    <message>
        <source>The working folder %1 is not a folder</source>
        <translation>Le dossier de travail %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier de travail %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier de téléchargement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created: %2</source>
        <translation>Impossible de créer le dossier de travail %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The working folder %1 belongs to another user (uid %2); Velmora works only in a folder of its own there</source>
        <translation>Le dossier de travail %1 appartient à un autre utilisateur (uid %2)&#xa0;; Velmora n&apos;y travaille que dans un dossier qui lui est propre</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Erreur Windows %1</translation>
    </message>
    <message>
        <source>The working folder %1 is a symbolic link or junction; Velmora works only in a folder of its own there</source>
        <translation>Le dossier de travail %1 est un lien symbolique ou une jonction&#xa0;; Velmora n&apos;y travaille que dans un dossier qui lui est propre</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>Choisir le format</translation>
    </message>
    <message>
        <source>Reading the formats of &quot;%1&quot;…</source>
        <translation>Lecture des formats de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Size or bit rate</source>
        <translation>Taille ou débit</translation>
    </message>
    <message>
        <source>Use this format</source>
        <translation>Utiliser ce format</translation>
    </message>
    <message>
        <source>As in settings</source>
        <translation>Selon les paramètres</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings again.</source>
        <translation>Les téléchargements de cette vidéo suivent de nouveau les paramètres.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The formats could not be read: %1</source>
        <translation>Impossible de lire les formats&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>The video lists no formats to choose from.</source>
        <translation>Cette vidéo ne propose aucun format à choisir.</translation>
    </message>
    <message>
        <source>%1 (settings)</source>
        <translation>%1 (paramètres)</translation>
    </message>
    <message>
        <source>Chosen for this video: %1</source>
        <translation>Choisi pour cette vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings.</source>
        <translation>Les téléchargements de cette vidéo suivent les paramètres.</translation>
    </message>
</context>
<context>
    <name>GetListThread</name>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Impossible de récupérer les métadonnées de la vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Impossible de récupérer les détails de la playlist&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Impossible de récupérer les vidéos de la chaîne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please check your URL</source>
        <translation>Veuillez vérifier l&apos;URL</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <extracomment>The reason in &quot;Failed to fetch …: %1&quot; when the listing failed in an unforeseen way</extracomment>
        <translation>échec inattendu</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>(imported)</source>
        <translation>(importé)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé le</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Redirection non sécurisée</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>Downloaded earlier</source>
        <translation>Déjà téléchargé</translation>
    </message>
    <message>
        <source>Listed in a download archive imported on %1</source>
        <translation>Figure dans une archive de téléchargements importée le %1</translation>
    </message>
    <message>
        <source>Downloaded on %1 to %2</source>
        <translation>Téléchargé le %1 dans %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>status of a row whose video is downloaded</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Télécharger&#xa0;?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>status of a row whose download was cancelled</extracomment>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>status of a row whose download is paused</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <extracomment>status of a paused row; %1: the percentage reached, &quot;45.3 %&quot;</extracomment>
        <translation>En pause %1</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>Login Prompt</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>This login process will allow you to download private, age-restricted or premium content using your YouTube account. When you log in, this app will download media on behalf of your account. You can log out with a single click from the same menu.</source>
        <translation>Cette connexion vous permettra de télécharger des contenus privés, soumis à une limite d&apos;âge ou premium avec votre compte YouTube. Une fois connecté, cette application téléchargera les médias au nom de votre compte. Vous pourrez vous déconnecter d&apos;un simple clic depuis le même menu.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in to YouTube</source>
        <translation>Connexion à YouTube</translation>
    </message>
    <message>
        <source>Google refuses sign-in in this window: use your own browser&apos;s cookies instead (File &gt; Settings &gt; Account cookies &gt; From browser).</source>
        <translation>Google refuse la connexion dans cette fenêtre&#xa0;: utilisez plutôt les cookies de votre propre navigateur (Fichier &gt; Paramètres &gt; Cookies du compte &gt; Depuis le navigateur).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube video, playlist or channel URL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;URL d&apos;une vidéo, d&apos;une playlist ou d&apos;une chaîne YouTube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Youtube video, playlist or channel URL</source>
        <translation>URL d&apos;une vidéo, d&apos;une playlist ou d&apos;une chaîne YouTube</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>&amp;Connexion à YouTube</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>Donate to the author</source>
        <translation>Faire un don à l&apos;auteur</translation>
    </message>
    <message>
        <source>Choose account cookies…</source>
        <translation>Choisir les cookies du compte…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>Historique des téléchargements</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Suspendre tous les téléchargements</translation>
    </message>
    <message>
        <source>Resume all downloads</source>
        <translation>Reprendre tous les téléchargements</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Choose format…</source>
        <translation>Choisir le format…</translation>
    </message>
    <message>
        <source>Format chosen: %1</source>
        <translation>Format choisi&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads were left unfinished when Velmora last ended.</source>
        <translation>
            <numerusform>%n téléchargement était inachevé lors de la dernière fermeture de Velmora.</numerusform>
            <numerusform>%n téléchargements étaient inachevés lors de la dernière fermeture de Velmora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n unfinished downloads</source>
        <translation>
            <numerusform>Reprendre %n téléchargement inachevé</numerusform>
            <numerusform>Reprendre %n téléchargements inachevés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting, %3 paused</source>
        <extracomment>the status bar; %1, %2 (and %3): numbers of downloads</extracomment>
        <translation>%1 en cours, %2 en attente, %3 en pause</translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting</source>
        <translation>%1 en cours, %2 en attente</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a speed; %1: a size, &quot;2.5 MiB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Update yt-dlp</source>
        <translation>Mettre à jour yt-dlp</translation>
    </message>
    <message>
        <source>Install JavaScript runtime</source>
        <translation>Installer un runtime JavaScript</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Mettre à jour yt-dlp…</translation>
    </message>
    <message>
        <source>Use previous yt-dlp</source>
        <translation>Revenir au yt-dlp précédent</translation>
    </message>
    <message>
        <source>Waiting for the running downloads and listings to end…</source>
        <translation>Attente de la fin des téléchargements et des lectures de listes en cours…</translation>
    </message>
    <message>
        <source>yt-dlp: being checked…</source>
        <translation>yt-dlp&#xa0;: vérification…</translation>
    </message>
    <message>
        <source>The application&apos;s yt-dlp did not start; the previous copy is back in use.</source>
        <translation>Le yt-dlp de l&apos;application n&apos;a pas démarré&#xa0;; la copie précédente est de nouveau utilisée.</translation>
    </message>
    <message>
        <source>The copy that did not start is kept as %1.</source>
        <extracomment>%1: the path of the copy of yt-dlp that did not start</extracomment>
        <translation>La copie qui n&apos;a pas démarré est conservée sous %1.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The previous yt-dlp could not be put back: %1.</source>
        <translation>Impossible de rétablir le yt-dlp précédent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The previous yt-dlp is back in use.</source>
        <translation>Le yt-dlp précédent est de nouveau utilisé.</translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %1 of %n videos read (Esc to cancel)</source>
        <extracomment>%1: the videos of the playlist read so far, %n: all its videos</extracomment>
        <translation>
            <numerusform>Lecture de la liste… %1 / %n vidéo (Échap pour annuler)</numerusform>
            <numerusform>Lecture de la liste… %1 / %n vidéos (Échap pour annuler)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %n videos found so far (Esc to cancel)</source>
        <translation>
            <numerusform>Lecture de la liste… %n vidéo trouvée pour l&apos;instant (Échap pour annuler)</numerusform>
            <numerusform>Lecture de la liste… %n vidéos trouvées pour l&apos;instant (Échap pour annuler)</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing videos… (Esc to cancel)</source>
        <translation>Lecture de la liste… (Échap pour annuler)</translation>
    </message>
    <message>
        <source>Listing cancelled</source>
        <translation>Lecture de la liste annulée</translation>
    </message>
    <message>
        <source>URL error</source>
        <translation>Erreur d&apos;URL</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>YouTube logout</source>
        <translation>Déconnexion de YouTube</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>Connexion à YouTube</translation>
    </message>
    <message>
        <source>YouTube account</source>
        <extracomment>%1: where the account&apos;s cookies come from, &quot;the cookies of Firefox&quot;</extracomment>
        <translation>Compte YouTube</translation>
    </message>
    <message>
        <source>This build of Velmora has no login window of its own: it signs in to YouTube with the cookies of your web browser or of a cookie file.

Sign in to YouTube in your browser, then choose it under Account cookies in the settings.</source>
        <translation>Cette version de Velmora n&apos;a pas de fenêtre de connexion propre&#xa0;: elle se connecte à YouTube avec les cookies de votre navigateur web ou d&apos;un fichier de cookies.

Connectez-vous à YouTube dans votre navigateur, puis choisissez-le sous «&#xa0;Cookies du compte&#xa0;» dans les paramètres.</translation>
    </message>
    <message>
        <source>Downloads and listings use %1 for your YouTube account (chosen in File &gt; Settings &gt; Account cookies).

Switch back to the login window?</source>
        <translation>Source du compte YouTube pour les téléchargements et les listes de vidéos&#xa0;: %1 (choisie dans Fichier &gt; Paramètres &gt; Cookies du compte).

Revenir à la fenêtre de connexion&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel all downloads</source>
        <translation>Annuler tous les téléchargements</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>NetworkProxy</name>
    <message>
        <source>Connection through the proxy %1 failed: %2</source>
        <extracomment>%1 is the proxy&apos;s address, %2 the error it gave</extracomment>
        <translation>La connexion via le proxy %1 a échoué&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>OpenPgpVerifier</name>
    <message>
        <source>no %1 block in the armoured text</source>
        <translation>aucun bloc %1 dans le texte en armure ASCII</translation>
    </message>
    <message>
        <source>the armoured %1 block is cut short</source>
        <translation>le bloc %1 en armure ASCII est tronqué</translation>
    </message>
    <message>
        <source>the armoured %1 block is not valid base64</source>
        <translation>le bloc %1 en armure ASCII n&apos;est pas du base64 valide</translation>
    </message>
    <message>
        <source>the armour checksum of the %1 block does not match</source>
        <translation>la somme de contrôle d&apos;armure du bloc %1 ne correspond pas</translation>
    </message>
    <message>
        <source>it is larger than any keyring or signature that is read</source>
        <translation>les données sont plus volumineuses que tout trousseau ou toute signature pris en charge</translation>
    </message>
    <message>
        <source>it holds too many packets</source>
        <translation>les données contiennent trop de paquets</translation>
    </message>
    <message>
        <source>it is not made of OpenPGP packets</source>
        <translation>les données ne sont pas constituées de paquets OpenPGP</translation>
    </message>
    <message>
        <source>it has a packet of partial length</source>
        <translation>les données contiennent un paquet de longueur partielle</translation>
    </message>
    <message>
        <source>it has a packet of indeterminate length</source>
        <translation>les données contiennent un paquet de longueur indéterminée</translation>
    </message>
    <message>
        <source>it has a damaged or cut short packet</source>
        <translation>les données contiennent un paquet endommagé ou tronqué</translation>
    </message>
    <message>
        <source>it is a version %1 signature, which is not supported</source>
        <translation>c&apos;est une signature de version %1, qui n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>its signature packet is damaged</source>
        <translation>son paquet de signature est endommagé</translation>
    </message>
    <message>
        <source>hash algorithm %1</source>
        <translation>l&apos;algorithme de hachage %1</translation>
    </message>
    <message>
        <source>it holds no OpenPGP version 4 key</source>
        <translation>les données ne contiennent aucune clé OpenPGP de version 4</translation>
    </message>
    <message>
        <source>it is not a signature of a binary document</source>
        <translation>ce n&apos;est pas une signature de document binaire</translation>
    </message>
    <message>
        <source>it was made with %1, which is not accepted</source>
        <translation>elle a été créée avec %1, qui n&apos;est pas accepté</translation>
    </message>
    <message>
        <source>it was not made with an RSA key</source>
        <translation>elle n&apos;a pas été créée avec une clé RSA</translation>
    </message>
    <message>
        <source>it has no creation time</source>
        <translation>elle n&apos;a pas de date de création</translation>
    </message>
    <message>
        <source>it has a critical subpacket that is not understood</source>
        <translation>elle contient un sous-paquet critique non reconnu</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>elle a expiré</translation>
    </message>
    <message>
        <source>it does not name the key that made it</source>
        <translation>elle ne désigne pas la clé qui l&apos;a créée</translation>
    </message>
    <message>
        <source>it was made by a key that is not in the keyring</source>
        <translation>elle a été créée par une clé absente du trousseau</translation>
    </message>
    <message>
        <source>the key %1 is not certified for signing</source>
        <translation>la clé %1 n&apos;est pas certifiée pour signer</translation>
    </message>
    <message>
        <source>the key %1 is revoked</source>
        <translation>la clé %1 est révoquée</translation>
    </message>
    <message>
        <source>it is older than the key %1</source>
        <translation>elle est antérieure à la clé %1</translation>
    </message>
    <message>
        <source>it was made after the key %1 expired</source>
        <translation>elle a été créée après l&apos;expiration de la clé %1</translation>
    </message>
    <message>
        <source>it does not match the data</source>
        <translation>elle ne correspond pas aux données</translation>
    </message>
    <message>
        <source>it holds something other than signatures</source>
        <translation>les données contiennent autre chose que des signatures</translation>
    </message>
    <message>
        <source>it holds no signature</source>
        <translation>les données ne contiennent aucune signature</translation>
    </message>
</context>
<context>
    <name>PageFetcher</name>
    <message>
        <source>Timeout reached</source>
        <translation>Délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Adresse mal formée</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is not supported</source>
        <extracomment>%1 is the scheme of the address, e.g. ftp</extracomment>
        <translation>Le protocole «&#xa0;%1&#xa0;» n&apos;est pas pris en charge</translation>
    </message>
</context>
<context>
    <name>ProgramInstaller</name>
    <message>
        <source>could not keep the current copy: %1</source>
        <translation>impossible de conserver la copie actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not keep the current copy (is the disk full?)</source>
        <translation>impossible de conserver la copie actuelle (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>could not write the new program (is the disk full?): %1</source>
        <translation>impossible d&apos;écrire le nouveau programme (le disque est-il plein&#xa0;?)&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not make the new program executable</source>
        <translation>impossible de rendre le nouveau programme exécutable</translation>
    </message>
    <message>
        <source>could not put the new program in place: %1</source>
        <translation>impossible de mettre en place le nouveau programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>the new program did not start once installed (%1)</source>
        <translation>le nouveau programme n&apos;a pas démarré une fois installé (%1)</translation>
    </message>
    <message>
        <source>there is no previous copy</source>
        <translation>il n&apos;y a aucune copie précédente</translation>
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
        <translation>arrêté</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 est plus volumineux que prévu</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is refused: %3</source>
        <extracomment>%1 and %2 are addresses, %3 why the second one is refused</extracomment>
        <translation>%1 redirige vers %2, qui est refusée&#xa0;: %3</translation>
    </message>
    <message>
        <source>it leaves https</source>
        <translation>elle n&apos;utilise pas https</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <extracomment>%1 is the HTTP status code, %2 the server&apos;s reason phrase, %3 the address</extracomment>
        <translation>le serveur a répondu %1 %2 pour %3</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2)</source>
        <extracomment>%1 is the address, %2 the network error</extracomment>
        <translation>%1 n&apos;a pas pu être téléchargé (%2)</translation>
    </message>
    <message>
        <source>the download of %1 was cut short</source>
        <translation>le téléchargement de %1 a été interrompu</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 n&apos;est pas une adresse https</translation>
    </message>
    <message>
        <source>could not write the download of %1 (is the disk full?): %2</source>
        <translation>impossible d&apos;écrire le téléchargement de %1 (le disque est-il plein&#xa0;?)&#xa0;: %2</translation>
    </message>
    <message>
        <source>the release key %1 could not be read</source>
        <translation>la clé de publication %1 n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>the release key %1 could not be read: %2</source>
        <translation>la clé de publication %1 n&apos;a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>the signature of the checksum list does not match the release key: %1</source>
        <translation>la signature de la liste des sommes de contrôle ne correspond pas à la clé de publication&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseInfo</name>
    <message>
        <source>the release information from %1 could not be read</source>
        <translation>les informations de version de %1 n&apos;ont pas pu être lues</translation>
    </message>
</context>
<context>
    <name>ServiceRefusal</name>
    <message>
        <source>YouTube answers that this connection made too many requests, so the other downloads wait instead of failing the same way. Resume later, or with your account&apos;s cookies.</source>
        <translation>YouTube indique que trop de requêtes ont été envoyées depuis cette connexion&#xa0;; les autres téléchargements attendent donc au lieu d&apos;échouer de la même façon. Reprenez plus tard, ou avec les cookies de votre compte.</translation>
    </message>
    <message>
        <source>YouTube asks you to sign in to confirm you&apos;re not a bot, so the other downloads wait instead of failing the same way. Choose your account&apos;s cookies, then resume.</source>
        <translation>YouTube vous demande de vous connecter pour confirmer que vous n&apos;êtes pas un robot&#xa0;; les autres téléchargements attendent donc au lieu d&apos;échouer de la même façon. Choisissez les cookies de votre compte, puis reprenez.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Preferred video quality:</source>
        <translation>Qualité vidéo préférée&#xa0;:</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Meilleure disponible</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>Format vidéo préféré&#xa0;:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>Preferred audio quality:</source>
        <translation>Qualité audio préférée&#xa0;:</translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation>Format audio préféré&#xa0;:</translation>
    </message>
    <message>
        <source>original (no conversion)</source>
        <translation>original (sans conversion)</translation>
    </message>
    <message>
        <source>SOCKS / proxy:</source>
        <translation>SOCKS / proxy&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Save downloads to:</source>
        <translation>Dossier de téléchargement&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Only the associated audio tracks</source>
        <translation>Uniquement les pistes audio associées</translation>
    </message>
    <message>
        <source>(Entire videos may be downloaded, then</source>
        <translation>(Des vidéos entières peuvent être téléchargées,</translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation>puis l&apos;audio en sera extrait et les vidéos</translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation>seront supprimées.)</translation>
    </message>
    <message>
        <source>Limit download speed:</source>
        <translation>Limiter la vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>For all running downloads together; empty: no limit.</source>
        <translation>Pour l&apos;ensemble des téléchargements en cours&#xa0;; vide&#xa0;: aucune limite.</translation>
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
        <translation>Cookies du compte&#xa0;:</translation>
    </message>
    <message>
        <source>Where downloads and listings take your YouTube account from. Your own browser&apos;s cookies work best: sign in to YouTube there first.</source>
        <translation>Source du compte YouTube utilisé pour les téléchargements et les listes de vidéos. Les cookies de votre propre navigateur fonctionnent le mieux&#xa0;: connectez-vous d&apos;abord à YouTube dans ce navigateur.</translation>
    </message>
    <message>
        <source>Login window</source>
        <translation>Fenêtre de connexion</translation>
    </message>
    <message>
        <source>From browser</source>
        <translation>Depuis le navigateur</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <source>Profile (optional)</source>
        <translation>Profil (facultatif)</translation>
    </message>
    <message>
        <source>No cookie file chosen</source>
        <translation>Aucun fichier de cookies choisi</translation>
    </message>
    <message>
        <source>What lands in the file</source>
        <translation>Contenu du fichier</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Sous-titres&#xa0;:</translation>
    </message>
    <message>
        <source>none (or en, de … or all)</source>
        <translation>aucun (ou en, de … ou all)</translation>
    </message>
    <message>
        <source>The subtitle languages to download, separated by commas, or &quot;all&quot;. Empty: none.</source>
        <translation>Langues des sous-titres à télécharger, séparées par des virgules, ou «&#xa0;all&#xa0;». Vide&#xa0;: aucun.</translation>
    </message>
    <message>
        <source>Include automatic subtitles</source>
        <translation>Inclure les sous-titres automatiques</translation>
    </message>
    <message>
        <source>Embed in the file</source>
        <translation>Intégrer au fichier</translation>
    </message>
    <message>
        <source>Save beside the file</source>
        <translation>Enregistrer à côté du fichier</translation>
    </message>
    <message>
        <source>As SRT files named after the video and the language.</source>
        <translation>Sous forme de fichiers SRT nommés d&apos;après la vidéo et la langue.</translation>
    </message>
    <message>
        <source>Embed thumbnail</source>
        <translation>Intégrer la miniature</translation>
    </message>
    <message>
        <source>The cover of audio files, the attached picture of video files where the container allows.</source>
        <translation>La pochette des fichiers audio, l&apos;image jointe des fichiers vidéo lorsque le conteneur le permet.</translation>
    </message>
    <message>
        <source>Embed metadata</source>
        <translation>Intégrer les métadonnées</translation>
    </message>
    <message>
        <source>Title, uploader, date, description and link.</source>
        <translation>Titre, auteur, date, description et lien.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Intégrer les chapitres</translation>
    </message>
    <message>
        <source>Sponsor segments:</source>
        <translation>Passages sponsorisés&#xa0;:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>Interroge le serveur SponsorBlock pour chaque vidéo.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>Coller les liens YouTube du presse-papiers</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>No browser found</source>
        <translation>Aucun navigateur trouvé</translation>
    </message>
    <message>
        <source>Select Cookie File</source>
        <translation>Choisir le fichier de cookies</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Fichiers de cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Account cookies</source>
        <translation>Cookies du compte</translation>
    </message>
    <message>
        <source>No browser profile folder was found for this user, so no browser can give its cookies. Choose &quot;Cookie file&quot; or &quot;None&quot; instead.</source>
        <translation>Aucun dossier de profil de navigateur n&apos;a été trouvé pour cet utilisateur&#xa0;; aucun navigateur ne peut donc fournir ses cookies. Choisissez plutôt «&#xa0;Fichier de cookies&#xa0;» ou «&#xa0;Aucun&#xa0;».</translation>
    </message>
    <message>
        <source>Choose the cookie file with &quot;Browse&quot; first.</source>
        <translation>Choisissez d&apos;abord le fichier de cookies avec «&#xa0;Parcourir&#xa0;».</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <extracomment>%1: the settings file, %2: why it could not be written</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the display language that follows the desktop&apos;s</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Velmora shows the new language when it is next started.</source>
        <translation>Velmora affichera la nouvelle langue au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>could not create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>could not write in %1: %2</source>
        <translation>impossible d&apos;écrire dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>VideoFormat</name>
    <message>
        <source>audio only</source>
        <extracomment>The resolution column of a format without a picture</extracomment>
        <translation>audio seul</translation>
    </message>
    <message>
        <source>%1 (no sound)</source>
        <extracomment>%1: the video codec of a format without sound, such as &quot;avc1.64001e&quot;</extracomment>
        <translation>%1 (sans son)</translation>
    </message>
    <message>
        <source>%1 (format %2)</source>
        <extracomment>%1: resolution, frame rate, container, codecs and size; %2: yt-dlp&apos;s format id</extracomment>
        <translation>%1 (format %2)</translation>
    </message>
</context>
<context>
    <name>VideoListView</name>
    <message>
        <source>Paste a channel, playlist or video address above and press Fetch</source>
        <translation>Collez ci-dessus l&apos;adresse d&apos;une chaîne, d&apos;une playlist ou d&apos;une vidéo, puis cliquez sur «&#xa0;Récupérer&#xa0;»</translation>
    </message>
</context>
<context>
    <name>VideoProbe</name>
    <message>
        <source>yt-dlp gave no reason</source>
        <translation>yt-dlp n&apos;a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>YTChannel</name>
    <message>
        <source>a listed video has no video id or title</source>
        <translation>une vidéo de la liste n&apos;a ni identifiant ni titre</translation>
    </message>
    <message>
        <source>The address names no channel id</source>
        <translation>L&apos;adresse n&apos;indique aucun identifiant de chaîne</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>Adresse mal formée</translation>
    </message>
    <message>
        <source>The page names no channel id</source>
        <translation>La page n&apos;indique aucun identifiant de chaîne</translation>
    </message>
    <message>
        <source>The page names an empty channel id</source>
        <translation>La page indique un identifiant de chaîne vide</translation>
    </message>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Impossible de récupérer les métadonnées de la vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: Timeout reached</source>
        <translation>Impossible de récupérer les vidéos de la chaîne&#xa0;: délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>The URL is incorrect or unreachable.</source>
        <translation>L&apos;URL est incorrecte ou injoignable.</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>Impossible de récupérer les détails de la playlist&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>YoutubeLoginDialog</name>
    <message>
        <source>The login window&apos;s browser could not be loaded (%1).

Sign in to YouTube in your own browser instead, then choose it under File &gt; Settings &gt; Account cookies.</source>
        <extracomment>%1: why the browser library could not be loaded</extracomment>
        <translation>Le navigateur de la fenêtre de connexion n&apos;a pas pu être chargé (%1).

Connectez-vous plutôt à YouTube dans votre propre navigateur, puis choisissez-le dans Fichier &gt; Paramètres &gt; Cookies du compte.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be emptied at the logout (%2): the account&apos;s cookies are still in it.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>Le fichier de cookies %1 n&apos;a pas pu être vidé lors de la déconnexion (%2)&#xa0;: les cookies du compte s&apos;y trouvent toujours.</translation>
    </message>
    <message>
        <source>The YouTube login could not be saved to %1: %2. Downloads use the cookies saved before.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>La connexion à YouTube n&apos;a pas pu être enregistrée dans %1&#xa0;: %2. Les téléchargements utilisent les cookies enregistrés auparavant.</translation>
    </message>
</context>
<context>
    <name>YtDlp</name>
    <message>
        <source>yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp program beside velmora.</source>
        <translation>yt-dlp est introuvable. Installez-le via Aide › Mettre à jour yt-dlp…, ou placez le programme yt-dlp à côté de velmora.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>what a run of yt-dlp that the user stopped reports</extracomment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly</source>
        <translation>yt-dlp s&apos;est arrêté de façon inattendue</translation>
    </message>
    <message>
        <source>yt-dlp failed with exit code %1</source>
        <translation>yt-dlp a échoué avec le code de sortie %1</translation>
    </message>
</context>
<context>
    <name>ZipEntryReader</name>
    <message>
        <source>the archive is damaged: %1</source>
        <translation>l&apos;archive est endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the archive is not a zip archive</source>
        <translation>l&apos;archive n&apos;est pas une archive zip</translation>
    </message>
    <message>
        <source>zip64 archives are not supported</source>
        <translation>les archives zip64 ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>archives split over several disks are not supported</source>
        <translation>les archives réparties sur plusieurs disques ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>its directory lies outside it</source>
        <translation>son répertoire central se trouve hors de l&apos;archive</translation>
    </message>
    <message>
        <source>its directory cannot be read</source>
        <translation>son répertoire central est illisible</translation>
    </message>
    <message>
        <source>the archive holds %1 more than once</source>
        <translation>l&apos;archive contient %1 plus d&apos;une fois</translation>
    </message>
    <message>
        <source>the archive holds no %1</source>
        <translation>l&apos;archive ne contient pas %1</translation>
    </message>
    <message>
        <source>%1 is encrypted in the archive</source>
        <translation>%1 est chiffré dans l&apos;archive</translation>
    </message>
    <message>
        <source>%1 is packed with a method that is not supported (%2)</source>
        <translation>%1 est compressé avec une méthode non prise en charge (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, more than the %3 allowed</source>
        <translation>%1 se décompresse en %2 octets, plus que les %3 autorisés</translation>
    </message>
    <message>
        <source>the sizes of %1 disagree</source>
        <translation>les tailles de %1 ne concordent pas</translation>
    </message>
    <message>
        <source>the header of %1 does not match its directory</source>
        <translation>l&apos;en-tête de %1 ne correspond pas au répertoire central</translation>
    </message>
    <message>
        <source>%1 reaches beyond its place</source>
        <translation>%1 déborde de son emplacement</translation>
    </message>
    <message>
        <source>zlib could not be set up</source>
        <translation>zlib n&apos;a pas pu être initialisé</translation>
    </message>
    <message>
        <source>%1 unpacks to more than its recorded size</source>
        <translation>%1 se décompresse au-delà de sa taille enregistrée</translation>
    </message>
    <message>
        <source>could not write %1 (is the disk full?): %2</source>
        <translation>impossible d&apos;écrire %1 (le disque est-il plein&#xa0;?)&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>%1 est tronqué</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>%1 ne peut pas être décompressé (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to another size than recorded</source>
        <translation>%1 se décompresse à une taille différente de celle enregistrée</translation>
    </message>
    <message>
        <source>the CRC-32 of %1 does not match</source>
        <translation>le CRC-32 de %1 ne correspond pas</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 est illisible</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;About&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Year:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;License:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;View on Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Author:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;The Velmora developers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;À propos&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version&#xa0;:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Année&#xa0;:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Licence&#xa0;:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;GitHub&#xa0;:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Voir sur GitHub&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Auteur&#xa0;:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Les développeurs de Velmora&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
