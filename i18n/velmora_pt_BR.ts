<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>DownloadHistoryWindow</name>
    <message>
        <source>Download history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search titles, links and files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 videos match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear download history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all %1 videos from the download history? The files stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import download archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 videos from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 were in the history already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines not naming a YouTube video were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 videos to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 videos of other sites were left out: the format names YouTube videos only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileContents</name>
    <message>
        <source>Sponsor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music off-topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the formats of &quot;%1&quot;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size or bit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As in settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formats could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video lists no formats to choose from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen for this video: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>(imported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>Downloaded earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed in a download archive imported on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded on %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>Login Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This login process will allow you to download private, age-restricted or premium content using your YouTube account. When you log in, this app will download media on behalf of your account. You can log out with a single click from the same menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube video, playlist or channel URL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youtube video, playlist or channel URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate to the author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose account cookies…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One download was left unfinished when Velmora last ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 downloads were left unfinished when Velmora last ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume 1 unfinished download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume %1 unfinished downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume all downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose format…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format chosen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceRefusal</name>
    <message>
        <source>YouTube answers that this connection made too many requests, so the other downloads wait instead of failing the same way. Resume later, or with your account&apos;s cookies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube asks you to sign in to confirm you&apos;re not a bot, so the other downloads wait instead of failing the same way. Choose your account&apos;s cookies, then resume.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred video quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>144p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>240p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>480p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1440p (2K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3gp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred audio quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>160 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ogg / oga [Vorbis]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m4a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original (no conversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS / proxy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save downloads to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the associated audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Entire videos may be downloaded, then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit download speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For all running downloads together; empty: no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account cookies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where downloads and listings take your YouTube account from. Your own browser&apos;s cookies work best: sign in to YouTube there first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cookie file chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What lands in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (or en, de … or all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subtitle languages to download, separated by commas, or &quot;all&quot;. Empty: none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include automatic subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save beside the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As SRT files named after the video and the language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cover of audio files, the attached picture of video files where the container allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title, uploader, date, description and link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sponsor segments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>No browser found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Cookie File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser profile folder was found for this user, so no browser can give its cookies. Choose &quot;Cookie file&quot; or &quot;None&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the cookie file with &quot;Browse&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;About&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Year:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;License:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;View on Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Author:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;The Velmora developers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
