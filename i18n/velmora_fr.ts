<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <source>Remove all %1 videos from the download history? The files stay where they are.</source>
        <translation>Retirer toutes les vidéos (%1) de l&apos;historique des téléchargements&#xa0;? Les fichiers restent à leur place.</translation>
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
        <source>Could not read %1%2</source>
        <translation>Impossible de lire %1%2</translation>
    </message>
    <message>
        <source>Imported %1 videos from %2.</source>
        <translation>Vidéos importées depuis %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 were in the history already.</source>
        <translation>Déjà dans l&apos;historique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 lines not naming a YouTube video were skipped.</source>
        <translation>Lignes ignorées car ne désignant aucune vidéo YouTube&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>Exporter une archive de téléchargements</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Exported %1 videos to %2.</source>
        <translation>Vidéos exportées vers %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>Vidéos d&apos;autres sites laissées de côté&#xa0;: %1 (ce format ne désigne que des vidéos YouTube).</translation>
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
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
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>&amp;Connexion à YouTube</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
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
        <source>Paused</source>
        <translation>En pause</translation>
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
        <source>One download was left unfinished when Velmora last ended.</source>
        <translation>Un téléchargement était inachevé lors de la dernière fermeture de Velmora.</translation>
    </message>
    <message>
        <source>%1 downloads were left unfinished when Velmora last ended.</source>
        <translation>%1 téléchargements étaient inachevés lors de la dernière fermeture de Velmora.</translation>
    </message>
    <message>
        <source>Resume 1 unfinished download</source>
        <translation>Reprendre 1 téléchargement inachevé</translation>
    </message>
    <message>
        <source>Resume %1 unfinished downloads</source>
        <translation>Reprendre %1 téléchargements inachevés</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>, %1 paused</source>
        <translation>, %1 en pause</translation>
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
        <translation>Valider</translation>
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
        <translation>Qualité audio préférée&#xa0;:</translation>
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
        <translation>Format audio préféré&#xa0;:</translation>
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
        <translation>Segments sponsorisés&#xa0;:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>Interroge le serveur de segments SponsorBlock pour chaque vidéo.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>Coller les adresses YouTube depuis le presse-papiers</translation>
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
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1&#xa0;:
%2</translation>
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
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
