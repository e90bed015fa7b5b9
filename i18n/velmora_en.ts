<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>it has %n fields separated by tabs instead of 7</numerusform>
            <numerusform>it has %n fields separated by tabs instead of 7</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadHistoryWindow</name>
    <message numerus="yes">
        <source>Remove all %n videos from the download history? The files stay where they are.</source>
        <translation>
            <numerusform>Remove %n video from the download history? The files stay where they are.</numerusform>
            <numerusform>Remove all %n videos from the download history? The files stay where they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n videos from %1.</source>
        <extracomment>%1: the name of the file imported</extracomment>
        <translation>
            <numerusform>Imported %n video from %1.</numerusform>
            <numerusform>Imported %n videos from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in the history already.</source>
        <extracomment>follows &quot;Imported 5 videos from archive.txt.&quot;; %n: videos of the file</extracomment>
        <translation>
            <numerusform>%n was in the history already.</numerusform>
            <numerusform>%n were in the history already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not naming a YouTube video were skipped.</source>
        <translation>
            <numerusform>%n lines not naming a YouTube video were skipped.</numerusform>
            <numerusform>%n lines not naming a YouTube video were skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n videos to %1.</source>
        <extracomment>%1: the file written</extracomment>
        <translation>
            <numerusform>Exported %n video to %1.</numerusform>
            <numerusform>Exported %n videos to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>
            <numerusform>%n video of other sites was left out: the format names YouTube videos only.</numerusform>
            <numerusform>%n videos of other sites were left out: the format names YouTube videos only.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message numerus="yes">
        <source>%n videos downloaded</source>
        <translation>
            <numerusform>%n video downloaded</numerusform>
            <numerusform>%n videos downloaded</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n downloads were left unfinished when Velmora last ended.</source>
        <translation>
            <numerusform>%n download was left unfinished when Velmora last ended.</numerusform>
            <numerusform>%n downloads were left unfinished when Velmora last ended.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n unfinished downloads</source>
        <translation>
            <numerusform>Resume %n unfinished download</numerusform>
            <numerusform>Resume %n unfinished downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %1 of %n videos read (Esc to cancel)</source>
        <extracomment>%1: the videos of the playlist read so far, %n: all its videos</extracomment>
        <translation>
            <numerusform>Listing videos… %1 of %n video read (Esc to cancel)</numerusform>
            <numerusform>Listing videos… %1 of %n videos read (Esc to cancel)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %n videos found so far (Esc to cancel)</source>
        <translation>
            <numerusform>Listing videos… %n video found so far (Esc to cancel)</numerusform>
            <numerusform>Listing videos… %n videos found so far (Esc to cancel)</numerusform>
        </translation>
    </message>
</context>
</TS>
