<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message>
        <source>File &gt; Settings &gt; Account cookies</source>
        <extracomment>the menu path of the setting: the File menu, its Settings item, the &quot;Account cookies&quot; group</extracomment>
        <translation>ملف &gt; الإعدادات &gt; ملفات تعريف الارتباط للحساب</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>عدد حقوله المفصولة بعلامات جدولة %n بدلًا من 7</numerusform>
            <numerusform>عدد حقوله المفصولة بعلامات جدولة %n بدلًا من 7</numerusform>
            <numerusform>عدد حقوله المفصولة بعلامات جدولة %n بدلًا من 7</numerusform>
            <numerusform>عدد حقوله المفصولة بعلامات جدولة %n بدلًا من 7</numerusform>
            <numerusform>عدد حقوله المفصولة بعلامات جدولة %n بدلًا من 7</numerusform>
            <numerusform>عدد حقوله المفصولة بعلامات جدولة %n بدلًا من 7</numerusform>
        </translation>
    </message>
    <message>
        <source>its second field must be TRUE exactly when the domain begins with a dot</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>يجب أن تكون قيمة حقله الثاني TRUE إذا بدأ النطاق بنقطة، وعندئذٍ فقط</translation>
    </message>
    <message>
        <source>its expiry &quot;%1&quot; is not a number</source>
        <translation>تاريخ انتهاء صلاحيته &quot;%1&quot; ليس رقمًا</translation>
    </message>
    <message>
        <source>No cookie file is chosen.</source>
        <translation>لم يتم اختيار ملف تعريف ارتباط.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it does not exist.</source>
        <translation>تتعذّر قراءة ملف تعريف الارتباط %1: الملف غير موجود.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it is not a regular file.</source>
        <translation>تتعذّر قراءة ملف تعريف الارتباط %1: ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a cookie file.</source>
        <translation>الملف %1 أكبر من أن يكون ملف تعريف ارتباط.</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: %2.</source>
        <translation>تتعذّر قراءة ملف تعريف الارتباط %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 holds cookies in JSON; yt-dlp needs them in the Netscape format (cookies.txt), which browser extensions for exporting cookies offer.</source>
        <translation>يحتوي الملف %1 على ملفات تعريف ارتباط بتنسيق JSON؛ بينما يحتاجها yt-dlp بتنسيق Netscape (cookies.txt)، الذي توفّره إضافات المتصفح المخصّصة لتصدير ملفات تعريف الارتباط.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: its first line must be &quot;# Netscape HTTP Cookie File&quot;.</source>
        <extracomment>&quot;# Netscape HTTP Cookie File&quot; is the exact header line, which stays as it is</extracomment>
        <translation>الملف %1 ليس ملف تعريف ارتباط بتنسيق Netscape: يجب أن يكون سطره الأول &quot;# Netscape HTTP Cookie File&quot;.</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: line %2 is not a cookie (%3).</source>
        <extracomment>%1 is the file, %2 the line number, %3 why the line is not a cookie</extracomment>
        <translation>الملف %1 ليس ملف تعريف ارتباط بتنسيق Netscape: السطر %2 لا يمثّل ملف تعريف ارتباط (%3).</translation>
    </message>
    <message>
        <source>The cookie file %1 holds no cookies.</source>
        <translation>لا يحتوي ملف تعريف الارتباط %1 على أي ملفات تعريف ارتباط.</translation>
    </message>
    <message>
        <source>The browser profile &quot;%1&quot; cannot contain &quot;::&quot;.</source>
        <translation>لا يمكن أن يحتوي اسم الملف الشخصي للمتصفح &quot;%1&quot; على &quot;::&quot;.</translation>
    </message>
    <message>
        <source>On Windows, %1 keeps its cookies locked away from other programs (app-bound encryption), so they often cannot be read: use Firefox, export a cookie file, or use the login window of Velmora&apos;s full build.</source>
        <translation>في Windows، يحجب %1 ملفات تعريف الارتباط الخاصة به عن البرامج الأخرى (تشفير مرتبط بالتطبيق)، لذا تتعذّر قراءتها غالبًا: استخدم Firefox، أو صدّر ملف تعريف ارتباط، أو استخدم نافذة تسجيل الدخول في الإصدار الكامل من Velmora.</translation>
    </message>
</context>
<context>
    <name>CatalogueRun</name>
    <message>
        <source>yt-dlp gave an answer that cannot be read</source>
        <translation>أعاد yt-dlp ردًا تتعذّر قراءته</translation>
    </message>
</context>
<context>
    <name>CookieRunArguments</name>
    <message>
        <source>%1 Choose the account&apos;s cookies again in %2, or None.</source>
        <extracomment>%1 says why the chosen cookie file cannot be used, %2 is the menu path of the setting</extracomment>
        <translation>%1 اختر ملفات تعريف الارتباط للحساب مجددًا في %2، أو اختر &quot;بلا&quot;.</translation>
    </message>
    <message>
        <source>No browser is chosen for the account cookies; choose one in %1, or None.</source>
        <translation>لم يتم اختيار متصفح لملفات تعريف الارتباط للحساب؛ اختر متصفحًا في %1، أو اختر &quot;بلا&quot;.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp: %2.</source>
        <translation>تعذّر نسخ ملف تعريف الارتباط %1 لاستخدامه في yt-dlp: %2.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp.</source>
        <translation>تعذّر نسخ ملف تعريف الارتباط %1 لاستخدامه في yt-dlp.</translation>
    </message>
    <message>
        <source>Could not read the account cookies of %1: %2. Choose another source in %3, or None to go on without an account.</source>
        <extracomment>%1 names the source (e.g. &quot;the browser Firefox&quot;), %2 is yt-dlp&apos;s reason, %3 the menu path of the setting</extracomment>
        <translation>تعذّرت قراءة ملفات تعريف الارتباط للحساب من %1: %2. اختر مصدرًا آخر في %3، أو اختر &quot;بلا&quot; للمتابعة بدون حساب.</translation>
    </message>
</context>
<context>
    <name>CookieSource</name>
    <message>
        <source>Login window</source>
        <extracomment>where the account cookies come from: Velmora&apos;s own login window</extracomment>
        <translation>نافذة تسجيل الدخول</translation>
    </message>
    <message>
        <source>From browser</source>
        <extracomment>where the account cookies come from: a web browser&apos;s own cookies</extracomment>
        <translation>من المتصفح</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <extracomment>where the account cookies come from: a cookie file the user exported</extracomment>
        <translation>ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>where the account cookies come from: nowhere, no account is used</extracomment>
        <translation>بلا</translation>
    </message>
    <message>
        <source>the login window&apos;s cookie file</source>
        <translation>ملف تعريف الارتباط الخاص بنافذة تسجيل الدخول</translation>
    </message>
    <message>
        <source>the browser %1</source>
        <translation>المتصفح %1</translation>
    </message>
    <message>
        <source>the browser %1 (profile &quot;%2&quot;)</source>
        <translation>المتصفح %1 (الملف الشخصي &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the cookie file %1</source>
        <translation>ملف تعريف الارتباط %1</translation>
    </message>
    <message>
        <source>no account</source>
        <translation>بلا حساب</translation>
    </message>
    <message>
        <source>YouTube account: cookies from %1</source>
        <translation>حساب YouTube: ملفات تعريف الارتباط من %1</translation>
    </message>
    <message>
        <source>YouTube account: cookie file</source>
        <translation>حساب YouTube: ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>YouTube account: none</source>
        <translation>حساب YouTube: بلا</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>تسجيل الدخول إلى YouTube</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Downloader</source>
        <extracomment>The kind of program, shown under its name in application menus.</extracomment>
        <translation>أداة تنزيل الفيديوهات</translation>
    </message>
    <message>
        <source>Download videos from YouTube channels, playlists and single videos</source>
        <translation>تنزيل الفيديوهات من قنوات YouTube وقوائم التشغيل والفيديوهات المفردة</translation>
    </message>
    <message>
        <source>YouTube;video;download;downloader;playlist;channel;yt-dlp;</source>
        <extracomment>Search words of the application menu, each followed by a semicolon (keep the semicolons).</extracomment>
        <translation>YouTube;فيديو;تنزيل;أداة تنزيل;قائمة تشغيل;قناة;yt-dlp;video;download;</translation>
    </message>
</context>
<context>
    <name>DownloadDiskCheck</name>
    <message>
        <source>it is read-only</source>
        <translation>المجلد للقراءة فقط</translation>
    </message>
    <message>
        <source>The download directory %1 no longer exists: it was removed, renamed or unmounted while the download ran.</source>
        <translation>لم يعد مجلد التنزيل %1 موجودًا: فقد حُذف أو أُعيدت تسميته أو أُلغي تركيبه أثناء التنزيل.</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be written to: %2.</source>
        <extracomment>%2: the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>تتعذّر الكتابة في مجلد التنزيل %1: %2.</translation>
    </message>
    <message>
        <source>No space left on device: the disk of the download directory %1 is full.</source>
        <translation>لا توجد مساحة متبقية على الجهاز: القرص الذي يحوي مجلد التنزيل %1 ممتلئ.</translation>
    </message>
</context>
<context>
    <name>DownloadHistoryWindow</name>
    <message>
        <source>Download history</source>
        <translation>سجل التنزيلات</translation>
    </message>
    <message>
        <source>Search titles, links and files</source>
        <translation>البحث في العناوين والروابط والملفات</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 of %2 videos match</source>
        <translation>الفيديوهات المطابقة: %1 من %2</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>فيديو واحد</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>عدد الفيديوهات: %1</translation>
    </message>
    <message>
        <source>Clear download history</source>
        <translation>مسح سجل التنزيلات</translation>
    </message>
    <message>
        <source>Import download archive</source>
        <translation>استيراد أرشيف التنزيلات</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>أرشيفات التنزيلات (*.txt);;جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>تصدير أرشيف التنزيلات</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>تعذّرت الكتابة إلى %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n videos from the download history? The files stay where they are.</source>
        <translation>
            <numerusform>هل تريد إزالة %n فيديو من سجل التنزيلات؟ ستبقى الملفات في أماكنها.</numerusform>
            <numerusform>هل تريد إزالة الفيديو (%n) من سجل التنزيلات؟ سيبقى الملف في مكانه.</numerusform>
            <numerusform>هل تريد إزالة الفيديوهين (%n) من سجل التنزيلات؟ سيبقى الملفان في مكانهما.</numerusform>
            <numerusform>هل تريد إزالة جميع الفيديوهات الـ %n من سجل التنزيلات؟ ستبقى الملفات في أماكنها.</numerusform>
            <numerusform>هل تريد إزالة جميع الفيديوهات الـ %n من سجل التنزيلات؟ ستبقى الملفات في أماكنها.</numerusform>
            <numerusform>هل تريد إزالة جميع الفيديوهات الـ %n من سجل التنزيلات؟ ستبقى الملفات في أماكنها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <extracomment>%1: a file, %2: why it could not be read</extracomment>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n videos from %1.</source>
        <extracomment>%1: the name of the file imported</extracomment>
        <translation>
            <numerusform>تم استيراد %n فيديو من %1.</numerusform>
            <numerusform>تم استيراد %n فيديو من %1.</numerusform>
            <numerusform>تم استيراد %n فيديو من %1.</numerusform>
            <numerusform>تم استيراد %n فيديوهات من %1.</numerusform>
            <numerusform>تم استيراد %n فيديو من %1.</numerusform>
            <numerusform>تم استيراد %n فيديو من %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in the history already.</source>
        <extracomment>follows &quot;Imported 5 videos from archive.txt.&quot;; %n: videos of the file</extracomment>
        <translation>
            <numerusform>كان %n منها في السجل من قبل.</numerusform>
            <numerusform>كان %n منها في السجل من قبل.</numerusform>
            <numerusform>كان %n منها في السجل من قبل.</numerusform>
            <numerusform>كان %n منها في السجل من قبل.</numerusform>
            <numerusform>كان %n منها في السجل من قبل.</numerusform>
            <numerusform>كان %n منها في السجل من قبل.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not naming a YouTube video were skipped.</source>
        <translation>
            <numerusform>تم تخطي %n سطر لا يشير إلى فيديو على YouTube.</numerusform>
            <numerusform>تم تخطي %n سطر لا يشير إلى فيديو على YouTube.</numerusform>
            <numerusform>تم تخطي %n سطر لا يشير إلى فيديو على YouTube.</numerusform>
            <numerusform>تم تخطي %n أسطر لا تشير إلى فيديو على YouTube.</numerusform>
            <numerusform>تم تخطي %n سطرًا لا تشير إلى فيديو على YouTube.</numerusform>
            <numerusform>تم تخطي %n سطر لا تشير إلى فيديو على YouTube.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n videos to %1.</source>
        <extracomment>%1: the file written</extracomment>
        <translation>
            <numerusform>تم تصدير %n فيديو إلى %1.</numerusform>
            <numerusform>تم تصدير %n فيديو إلى %1.</numerusform>
            <numerusform>تم تصدير %n فيديو إلى %1.</numerusform>
            <numerusform>تم تصدير %n فيديوهات إلى %1.</numerusform>
            <numerusform>تم تصدير %n فيديو إلى %1.</numerusform>
            <numerusform>تم تصدير %n فيديو إلى %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>
            <numerusform>استُبعد %n فيديو من مواقع أخرى: هذا التنسيق لا يسجّل إلا فيديوهات YouTube.</numerusform>
            <numerusform>استُبعد %n فيديو من موقع آخر: هذا التنسيق لا يسجّل إلا فيديوهات YouTube.</numerusform>
            <numerusform>استُبعد %n فيديو من مواقع أخرى: هذا التنسيق لا يسجّل إلا فيديوهات YouTube.</numerusform>
            <numerusform>استُبعدت %n فيديوهات من مواقع أخرى: هذا التنسيق لا يسجّل إلا فيديوهات YouTube.</numerusform>
            <numerusform>استُبعد %n فيديو من مواقع أخرى: هذا التنسيق لا يسجّل إلا فيديوهات YouTube.</numerusform>
            <numerusform>استُبعد %n فيديو من مواقع أخرى: هذا التنسيق لا يسجّل إلا فيديوهات YouTube.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message numerus="yes">
        <source>%n videos downloaded</source>
        <translation>
            <numerusform>تم تنزيل %n فيديو</numerusform>
            <numerusform>تم تنزيل %n فيديو</numerusform>
            <numerusform>تم تنزيل %n فيديو</numerusform>
            <numerusform>تم تنزيل %n فيديوهات</numerusform>
            <numerusform>تم تنزيل %n فيديو</numerusform>
            <numerusform>تم تنزيل %n فيديو</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloaded, %2 failed</source>
        <extracomment>%1: downloads that ended well, %2: those that failed</extracomment>
        <translation>تم تنزيل %1، وفشل %2</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left of a download; %1: whole seconds</extracomment>
        <translation>يتبقى نحو %1 ث</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left of a download; %1: whole minutes</extracomment>
        <translation>يتبقى نحو %1 د</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <extracomment>Time left of a download; %1: hours with one decimal, such as &quot;1.5&quot;</extracomment>
        <translation>يتبقى نحو %1 س</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes of a download so far, such as &quot;1.2 MiB of 5.0 MiB&quot;</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The tool tip of a running download; %1: its stage (&quot;video&quot;, &quot;merging&quot;…), %2: size, speed and time left</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Stage of a download: the video stream is being downloaded</extracomment>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Stage of a download: the audio stream is being downloaded</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>merging</source>
        <extracomment>Stage of a download: ffmpeg puts the video and audio streams into one file</extracomment>
        <translation>الدمج</translation>
    </message>
    <message>
        <source>converting</source>
        <extracomment>Stage of a download: ffmpeg converts the audio</extracomment>
        <translation>التحويل</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download error</source>
        <extracomment>The progress cell of a download that yt-dlp failed</extracomment>
        <translation>خطأ في التنزيل</translation>
    </message>
    <message>
        <source>Network error</source>
        <extracomment>The progress cell of a download whose connection timed out</extracomment>
        <translation>خطأ في الشبكة</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>The progress cell of a download that failed for another reason (yt-dlp missing or crashed)</extracomment>
        <translation>خطأ غير متوقع</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>فشل غير معروف</translation>
    </message>
    <message>
        <source>no download directory is set</source>
        <translation>لم يُحدَّد مجلد التنزيل</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be created</source>
        <translation>يتعذّر إنشاء مجلد التنزيل %1</translation>
    </message>
    <message>
        <source>ffmpeg could not finish writing the file.</source>
        <translation>تعذّر على ffmpeg إكمال كتابة الملف.</translation>
    </message>
    <message>
        <source>The video and audio streams could not be merged: ffmpeg is needed for that</source>
        <translation>تعذّر دمج مساري الفيديو والصوت: يلزم ffmpeg لذلك</translation>
    </message>
    <message>
        <source>yt-dlp reported no finished file (%1)</source>
        <extracomment>%1: the path of the file yt-dlp named, possibly empty</extracomment>
        <translation>لم يُبلغ yt-dlp عن أي ملف مكتمل (%1)</translation>
    </message>
    <message>
        <source>The service offers no stream that makes a %1 file for this video; it was saved as %2.</source>
        <extracomment>%1: the container chosen in the preferences, %2: the file name extension it was saved with</extracomment>
        <translation>لا توفّر الخدمة لهذا الفيديو أي دفق يُنتج ملف %1؛ لذا حُفظ كملف %2.</translation>
    </message>
</context>
<context>
    <name>DownloadWorkingFolder</name>
    <message>
        <source>The working folder %1 is in use by another download (another Velmora, or another program, holds its lock); it was left as it is</source>
        <translation>مجلد العمل %1 قيد الاستخدام من تنزيل آخر (نسخة أخرى من Velmora أو برنامج آخر تحتفظ بقفله)؛ وقد تُرك كما هو</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be locked: %2</source>
        <extracomment>%2: the system&apos;s reason</extracomment>
        <translation>يتعذّر قفل مجلد العمل %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 is in use by a program that is still running (process %2), perhaps left by a Velmora that ended; it was left as it is</source>
        <extracomment>%2: the process id of the program</extracomment>
        <translation>مجلد العمل %1 قيد الاستخدام من برنامج لا يزال يعمل (العملية %2)، ربما تركته نسخة من Velmora انتهى عملها؛ وقد تُرك كما هو</translation>
    </message>
    <message>
        <source>The working folder %1 keeps being replaced</source>
        <translation>يُستبدل مجلد العمل %1 باستمرار</translation>
    </message>
    <message>
        <source>The finished file cannot be moved to %1: %2</source>
        <translation>يتعذّر نقل الملف المكتمل إلى %1: %2</translation>
    </message>
</context>
<context>
    <name>EngineFailureGuidance</name>
    <message>
        <source>YouTube asks for an account, and the account&apos;s cookies in use were refused: they may have expired. Sign in to YouTube again in the browser or file the cookies come from, then try again.</source>
        <translation>يطلب YouTube حسابًا، وقد رُفضت ملفات تعريف الارتباط المستخدمة للحساب: ربما انتهت صلاحيتها. سجّل الدخول إلى YouTube مجددًا في المتصفح أو الملف الذي تأتي منه ملفات تعريف الارتباط، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>YouTube asks for an account before it serves this. Choose where your account&apos;s cookies come from in File › Settings › &quot;Account cookies&quot;, then try again.</source>
        <translation>يطلب YouTube حسابًا قبل أن يقدّم هذا المحتوى. اختر مصدر ملفات تعريف الارتباط لحسابك في ملف › الإعدادات › &quot;ملفات تعريف الارتباط للحساب&quot;، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The yt-dlp in use is too old for the options Velmora gives it. Update yt-dlp (Help › Update yt-dlp…).</source>
        <translation>إصدار yt-dlp المستخدم أقدم من أن يدعم الخيارات التي يمرّرها إليه Velmora. حدِّث yt-dlp (مساعدة › تحديث yt-dlp…).</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (for up to an hour). Wait, then try again later.</source>
        <translation>يقيّد YouTube هذا الاتصال حاليًا (لمدة تصل إلى ساعة). انتظر، ثم أعد المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>YouTube has changed in a way that this yt-dlp cannot follow. Update yt-dlp (Help › Update yt-dlp…) and make sure a JavaScript runtime is installed (Help › Install JavaScript runtime), then try again.</source>
        <translation>تغيّر YouTube بطريقة لا يستطيع إصدار yt-dlp هذا مواكبتها. حدِّث yt-dlp (مساعدة › تحديث yt-dlp…) وتأكّد من تثبيت بيئة تشغيل JavaScript (مساعدة › تثبيت بيئة تشغيل JavaScript)، ثم أعد المحاولة.</translation>
    </message>
</context>
<context>
    <name>EngineNotice</name>
    <message>
        <source>yt-dlp, the program that lists and downloads videos, was not found.</source>
        <translation>لم يُعثر على yt-dlp، البرنامج الذي يسرد الفيديوهات وينزّلها.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) did not answer in time.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>لم يستجب برنامج yt-dlp (%1) في الوقت المناسب.</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) does not start.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>يتعذّر تشغيل برنامج yt-dlp (%1).</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and downloading will probably fail until it is updated.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version</extracomment>
        <translation>برنامج yt-dlp المستخدم (%1، الإصدار %2) قديم جدًا بالنسبة إلى YouTube حاليًا: سيفشل سرد الفيديوهات وتنزيلها على الأرجح إلى أن يتم تحديثه.</translation>
    </message>
    <message>
        <source>No JavaScript runtime was found; yt-dlp needs one (deno) for YouTube.</source>
        <translation>لم يُعثر على بيئة تشغيل JavaScript؛ يحتاج yt-dlp إلى واحدة (deno) للعمل مع YouTube.</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: غير موجود</translation>
    </message>
    <message>
        <source>yt-dlp (%1) does not start</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>يتعذّر تشغيل yt-dlp (%1)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (%2)</source>
        <extracomment>%1 is the version yt-dlp reports, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 (%2)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none found</source>
        <translation>بيئة تشغيل JavaScript: لم يُعثر على أي منها</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 %2 (%3)</source>
        <extracomment>%1 is the runtime&apos;s name (deno, node, quickjs), %2 its version, %3 its path</extracomment>
        <translation>بيئة تشغيل JavaScript: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>EngineUpdateController</name>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>أُلغي التحديث. لم يتم تغيير أي شيء.</translation>
    </message>
</context>
<context>
    <name>EngineUpdateJob</name>
    <message>
        <source>%1 was not installed: %2. Nothing was changed.</source>
        <extracomment>%1 is the program (yt-dlp or deno), %2 why, e.g. &quot;the release v2.1 has no program for this computer&quot;</extracomment>
        <translation>لم يُثبَّت %1: %2. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <extracomment>%1 is the name of the file downloaded</extracomment>
        <translation>جارٍ تنزيل %1…</translation>
    </message>
    <message>
        <source>Reading the latest release…</source>
        <translation>جارٍ قراءة أحدث إصدار…</translation>
    </message>
    <message>
        <source>the update was cancelled</source>
        <translation>أُلغي التحديث</translation>
    </message>
    <message>
        <source>deno&apos;s release information is read from %1 only, not from %2</source>
        <translation>تُقرأ معلومات إصدارات deno من %1 فقط، وليس من %2</translation>
    </message>
    <message>
        <source>another update is working in %1</source>
        <translation>يجري تحديث آخر في %1</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer (%2)</source>
        <extracomment>%1 is the release&apos;s version, %2 the file names looked for</extracomment>
        <translation>لا يحتوي الإصدار %1 على برنامج لهذا الحاسوب (%2)</translation>
    </message>
    <message>
        <source>the release %1 has no signed checksum list</source>
        <translation>لا يحتوي الإصدار %1 على قائمة مجاميع اختبارية موقّعة</translation>
    </message>
    <message>
        <source>the release&apos;s version %1 is not a yt-dlp version</source>
        <translation>رقم الإصدار %1 ليس رقم إصدار لـ yt-dlp</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed yt-dlp %2</source>
        <translation>الإصدار %1 أقدم من yt-dlp %2 المثبّت</translation>
    </message>
    <message>
        <source>Downloading the checksum list…</source>
        <translation>جارٍ تنزيل قائمة المجاميع الاختبارية…</translation>
    </message>
    <message>
        <source>the checksum list has no line for %1</source>
        <translation>لا تحتوي قائمة المجاميع الاختبارية على سطر لـ %1</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>جارٍ التحقق من %1…</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the signed checksum list</source>
        <translation>المجموع الاختباري لـ %1 لا يطابق قائمة المجاميع الاختبارية الموقّعة</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the release information</source>
        <translation>المجموع الاختباري لـ %1 لا يطابق معلومات الإصدار</translation>
    </message>
    <message>
        <source>the new program does not start</source>
        <translation>يتعذّر تشغيل البرنامج الجديد</translation>
    </message>
    <message>
        <source>the new program reports version %1 instead of %2</source>
        <translation>يُبلغ البرنامج الجديد عن الإصدار %1 بدلًا من %2</translation>
    </message>
    <message>
        <source>Installing yt-dlp %1…</source>
        <translation>جارٍ تثبيت yt-dlp %1…</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>تم تثبيت yt-dlp %1 في %2.</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer</source>
        <translation>لا يحتوي الإصدار %1 على برنامج لهذا الحاسوب</translation>
    </message>
    <message>
        <source>the release information gives no checksum for %1</source>
        <translation>لا تتضمن معلومات الإصدار مجموعًا اختباريًا لـ %1</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed deno %2</source>
        <translation>الإصدار %1 أقدم من deno %2 المثبّت</translation>
    </message>
    <message>
        <source>could not read back %1: %2</source>
        <translation>تعذّرت إعادة قراءة %1: %2</translation>
    </message>
    <message>
        <source>the new program does not start or is too old</source>
        <translation>يتعذّر تشغيل البرنامج الجديد أو أنه قديم جدًا</translation>
    </message>
    <message>
        <source>Installing deno %1…</source>
        <translation>جارٍ تثبيت deno %1…</translation>
    </message>
    <message>
        <source>deno %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>تم تثبيت deno %1 في %2.</translation>
    </message>
</context>
<context>
    <name>FileContents</name>
    <message>
        <source>Sponsor</source>
        <translation>رعاية</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>ترويج ذاتي</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>تذكير بالتفاعل</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>مقدمة</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>خاتمة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>حشو</translation>
    </message>
    <message>
        <source>Music off-topic</source>
        <translation>أجزاء غير موسيقية</translation>
    </message>
    <message>
        <source>Mark as chapters</source>
        <translation>تعليم كفصول</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
</context>
<context>
    <name>FileContentsRules</name>
    <message>
        <source>saved</source>
        <extracomment>Stands for the file name extension in &quot;The %1 file cannot hold …&quot; when it is not known</extracomment>
        <translation>المحفوظ</translation>
    </message>
    <message>
        <source>Subtitles are never embedded in audio files; none were saved.</source>
        <translation>لا تُضمَّن الترجمات في الملفات الصوتية أبدًا؛ لذا لم يُحفظ أي منها.</translation>
    </message>
    <message>
        <source>The video has no subtitles in %1; it was saved without them.</source>
        <extracomment>%1: the language codes asked for, such as &quot;en, de&quot;</extracomment>
        <translation>لا تتوفر للفيديو ترجمات باللغات: %1؛ لذا حُفظ بدونها.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold subtitles; they were left out.</source>
        <extracomment>%1: the file name extension, such as &quot;webm&quot;</extracomment>
        <translation>لا يمكن أن يحتوي الملف %1 على ترجمات؛ لذا استُبعدت.</translation>
    </message>
    <message>
        <source>The cover picture could not be embedded in the %1 file; it was left out.</source>
        <translation>تعذّر تضمين صورة الغلاف في الملف %1؛ لذا استُبعدت.</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a cover picture; it was left out.</source>
        <translation>لا يمكن أن يحتوي الملف %1 على صورة غلاف؛ لذا استُبعدت.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; they were left out.</source>
        <translation>لا يمكن أن يحتوي الملف %1 على فصول؛ لذا استُبعدت.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were removed.</source>
        <translation>تعذّر الوصول إلى خادم مقاطع الرعاية؛ لم تتم إزالة أي مقاطع.</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were marked.</source>
        <translation>تعذّر الوصول إلى خادم مقاطع الرعاية؛ لم يتم تعليم أي مقاطع.</translation>
    </message>
    <message>
        <source>Sponsor segments are known for YouTube videos only; none were looked up.</source>
        <translation>مقاطع الرعاية متاحة لفيديوهات YouTube فقط؛ لذا لم يتم البحث عن أي منها.</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; sponsor segments were not marked.</source>
        <translation>لا يمكن أن يحتوي الملف %1 على فصول؛ لذا لم تُعلَّم مقاطع الرعاية.</translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>The working folder %1 is a symbolic link; Velmora works only in a folder of its own there</source>
        <translation>مجلد العمل %1 رابط رمزي؛ لا يعمل Velmora هناك إلا في مجلد خاص به</translation>
    </message>
    <message>
        <source>The working folder %1 is not a folder</source>
        <translation>مجلد العمل %1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be opened: %2</source>
        <translation>يتعذّر فتح مجلد العمل %1: %2</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be opened: %2</source>
        <translation>يتعذّر فتح مجلد التنزيل %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created: %2</source>
        <translation>يتعذّر إنشاء مجلد العمل %1: %2</translation>
    </message>
    <message>
        <source>The working folder %1 belongs to another user (uid %2); Velmora works only in a folder of its own there</source>
        <translation>مجلد العمل %1 يخص مستخدمًا آخر (uid %2)؛ لا يعمل Velmora هناك إلا في مجلد خاص به</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>خطأ Windows %1</translation>
    </message>
    <message>
        <source>The working folder %1 is a symbolic link or junction; Velmora works only in a folder of its own there</source>
        <translation>مجلد العمل %1 رابط رمزي أو نقطة وصل (junction)؛ لا يعمل Velmora هناك إلا في مجلد خاص به</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>اختيار التنسيق</translation>
    </message>
    <message>
        <source>Reading the formats of &quot;%1&quot;…</source>
        <translation>جارٍ قراءة تنسيقات &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation>برامج الترميز</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>الحاوية</translation>
    </message>
    <message>
        <source>Size or bit rate</source>
        <translation>الحجم أو معدل البت</translation>
    </message>
    <message>
        <source>Use this format</source>
        <translation>استخدام هذا التنسيق</translation>
    </message>
    <message>
        <source>As in settings</source>
        <translation>حسب الإعدادات</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings again.</source>
        <translation>تعود تنزيلات هذا الفيديو إلى اتباع الإعدادات.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The formats could not be read: %1</source>
        <translation>تعذّرت قراءة التنسيقات: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>تم الإيقاف.</translation>
    </message>
    <message>
        <source>The video lists no formats to choose from.</source>
        <translation>لا يعرض الفيديو أي تنسيقات للاختيار من بينها.</translation>
    </message>
    <message>
        <source>%1 (settings)</source>
        <translation>%1 (الإعدادات)</translation>
    </message>
    <message>
        <source>Chosen for this video: %1</source>
        <translation>المختار لهذا الفيديو: %1</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings.</source>
        <translation>تتبع تنزيلات هذا الفيديو الإعدادات.</translation>
    </message>
</context>
<context>
    <name>GetListThread</name>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>فشل جلب البيانات الوصفية للفيديو: %1</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>فشل جلب تفاصيل قائمة التشغيل: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>فشل جلب فيديوهات القناة: %1</translation>
    </message>
    <message>
        <source>Please check your URL</source>
        <translation>يُرجى التحقق من الرابط</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <extracomment>The reason in &quot;Failed to fetch …: %1&quot; when the listing failed in an unforeseen way</extracomment>
        <translation>فشل غير متوقع</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>(imported)</source>
        <translation>(مستورد)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>تاريخ التنزيل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Insecure redirect</source>
        <translation>إعادة توجيه غير آمنة</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>Downloaded earlier</source>
        <translation>نُزّل سابقًا</translation>
    </message>
    <message>
        <source>Listed in a download archive imported on %1</source>
        <translation>مُدرج في أرشيف تنزيلات مستورد بتاريخ %1</translation>
    </message>
    <message>
        <source>Downloaded on %1 to %2</source>
        <translation>نُزّل بتاريخ %1 إلى %2</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>status of a row whose video is downloaded</extracomment>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>تنزيل؟</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>status of a row whose download was cancelled</extracomment>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>status of a row whose download is paused</extracomment>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <extracomment>status of a paused row; %1: the percentage reached, &quot;45.3 %&quot;</extracomment>
        <translation>متوقف مؤقتًا %1</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>Login Prompt</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>This login process will allow you to download private, age-restricted or premium content using your YouTube account. When you log in, this app will download media on behalf of your account. You can log out with a single click from the same menu.</source>
        <translation>يتيح لك تسجيل الدخول هذا تنزيل المحتوى الخاص أو المقيّد بالعمر أو المحتوى المميز باستخدام حسابك على YouTube. عند تسجيل الدخول، سيقوم هذا التطبيق بتنزيل الوسائط نيابةً عن حسابك. ويمكنك تسجيل الخروج بنقرة واحدة من القائمة نفسها.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in to YouTube</source>
        <translation>تسجيل الدخول إلى YouTube</translation>
    </message>
    <message>
        <source>Google refuses sign-in in this window: use your own browser&apos;s cookies instead (File &gt; Settings &gt; Account cookies &gt; From browser).</source>
        <translation>يرفض Google تسجيل الدخول في هذه النافذة: استخدم ملفات تعريف الارتباط من متصفحك بدلًا من ذلك (ملف &gt; الإعدادات &gt; ملفات تعريف الارتباط للحساب &gt; من المتصفح).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube video, playlist or channel URL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;رابط فيديو أو قائمة تشغيل أو قناة على YouTube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Youtube video, playlist or channel URL</source>
        <translation>رابط فيديو أو قائمة تشغيل أو قناة على YouTube</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>جلب</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>تسجيل الدخول إلى YouTube</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>تبرّع</translation>
    </message>
    <message>
        <source>Donate to the author</source>
        <translation>التبرّع للمؤلف</translation>
    </message>
    <message>
        <source>Choose account cookies…</source>
        <translation>اختيار ملفات تعريف الارتباط للحساب…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>سجل التنزيلات</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>إيقاف جميع التنزيلات مؤقتًا</translation>
    </message>
    <message>
        <source>Resume all downloads</source>
        <translation>استئناف جميع التنزيلات</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Choose format…</source>
        <translation>اختيار التنسيق…</translation>
    </message>
    <message>
        <source>Format chosen: %1</source>
        <translation>التنسيق المختار: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads were left unfinished when Velmora last ended.</source>
        <translation>
            <numerusform>بقي %n تنزيل غير مكتمل عند آخر إغلاق لـ Velmora.</numerusform>
            <numerusform>بقي %n تنزيل غير مكتمل عند آخر إغلاق لـ Velmora.</numerusform>
            <numerusform>بقي %n تنزيل غير مكتمل عند آخر إغلاق لـ Velmora.</numerusform>
            <numerusform>بقيت %n تنزيلات غير مكتملة عند آخر إغلاق لـ Velmora.</numerusform>
            <numerusform>بقي %n تنزيلًا غير مكتمل عند آخر إغلاق لـ Velmora.</numerusform>
            <numerusform>بقي %n تنزيل غير مكتمل عند آخر إغلاق لـ Velmora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n unfinished downloads</source>
        <translation>
            <numerusform>استئناف %n تنزيل غير مكتمل</numerusform>
            <numerusform>استئناف %n تنزيل غير مكتمل</numerusform>
            <numerusform>استئناف %n تنزيل غير مكتمل</numerusform>
            <numerusform>استئناف %n تنزيلات غير مكتملة</numerusform>
            <numerusform>استئناف %n تنزيلًا غير مكتمل</numerusform>
            <numerusform>استئناف %n تنزيل غير مكتمل</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting, %3 paused</source>
        <extracomment>the status bar; %1, %2 (and %3): numbers of downloads</extracomment>
        <translation>قيد التنزيل: %1، بالانتظار: %2، متوقفة مؤقتًا: %3</translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting</source>
        <translation>قيد التنزيل: %1، بالانتظار: %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a speed; %1: a size, &quot;2.5 MiB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Update yt-dlp</source>
        <translation>تحديث yt-dlp</translation>
    </message>
    <message>
        <source>Install JavaScript runtime</source>
        <translation>تثبيت بيئة تشغيل JavaScript</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>تحديث yt-dlp…</translation>
    </message>
    <message>
        <source>Use previous yt-dlp</source>
        <translation>استخدام yt-dlp السابق</translation>
    </message>
    <message>
        <source>Waiting for the running downloads and listings to end…</source>
        <translation>جارٍ انتظار انتهاء التنزيلات وعمليات السرد الجارية…</translation>
    </message>
    <message>
        <source>yt-dlp: being checked…</source>
        <translation>yt-dlp: جارٍ التحقق…</translation>
    </message>
    <message>
        <source>The application&apos;s yt-dlp did not start; the previous copy is back in use.</source>
        <translation>تعذّر تشغيل yt-dlp الخاص بالتطبيق؛ وعادت النسخة السابقة قيد الاستخدام.</translation>
    </message>
    <message>
        <source>The copy that did not start is kept as %1.</source>
        <extracomment>%1: the path of the copy of yt-dlp that did not start</extracomment>
        <translation>احتُفظ بالنسخة التي تعذّر تشغيلها باسم %1.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>جارٍ البدء…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The previous yt-dlp could not be put back: %1.</source>
        <translation>تعذّرت استعادة yt-dlp السابق: %1.</translation>
    </message>
    <message>
        <source>The previous yt-dlp is back in use.</source>
        <translation>عاد yt-dlp السابق قيد الاستخدام.</translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %1 of %n videos read (Esc to cancel)</source>
        <extracomment>%1: the videos of the playlist read so far, %n: all its videos</extracomment>
        <translation>
            <numerusform>جارٍ سرد الفيديوهات… تمت قراءة %1 من %n فيديو (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… تمت قراءة %1 من %n فيديو (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… تمت قراءة %1 من %n فيديو (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… تمت قراءة %1 من %n فيديوهات (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… تمت قراءة %1 من %n فيديو (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… تمت قراءة %1 من %n فيديو (Esc للإلغاء)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %n videos found so far (Esc to cancel)</source>
        <translation>
            <numerusform>جارٍ سرد الفيديوهات… عُثر على %n فيديو حتى الآن (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… عُثر على %n فيديو حتى الآن (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… عُثر على %n فيديو حتى الآن (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… عُثر على %n فيديوهات حتى الآن (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… عُثر على %n فيديو حتى الآن (Esc للإلغاء)</numerusform>
            <numerusform>جارٍ سرد الفيديوهات… عُثر على %n فيديو حتى الآن (Esc للإلغاء)</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing videos… (Esc to cancel)</source>
        <translation>جارٍ سرد الفيديوهات… (Esc للإلغاء)</translation>
    </message>
    <message>
        <source>Listing cancelled</source>
        <translation>أُلغي سرد الفيديوهات</translation>
    </message>
    <message>
        <source>URL error</source>
        <translation>خطأ في الرابط</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>YouTube logout</source>
        <translation>تسجيل الخروج من YouTube</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>تسجيل الدخول إلى YouTube</translation>
    </message>
    <message>
        <source>YouTube account</source>
        <extracomment>%1: where the account&apos;s cookies come from, &quot;the cookies of Firefox&quot;</extracomment>
        <translation>حساب YouTube</translation>
    </message>
    <message>
        <source>This build of Velmora has no login window of its own: it signs in to YouTube with the cookies of your web browser or of a cookie file.

Sign in to YouTube in your browser, then choose it under Account cookies in the settings.</source>
        <translation>لا يتضمن هذا الإصدار من Velmora نافذة تسجيل دخول خاصة به: فهو يسجّل الدخول إلى YouTube باستخدام ملفات تعريف الارتباط من متصفح الويب لديك أو من ملف تعريف ارتباط.

سجّل الدخول إلى YouTube في متصفحك، ثم اختره ضمن &quot;ملفات تعريف الارتباط للحساب&quot; في الإعدادات.</translation>
    </message>
    <message>
        <source>Downloads and listings use %1 for your YouTube account (chosen in File &gt; Settings &gt; Account cookies).

Switch back to the login window?</source>
        <translation>تستخدم التنزيلات والقوائم %1 لحسابك على YouTube (كما اختير في ملف &gt; الإعدادات &gt; ملفات تعريف الارتباط للحساب).

هل تريد العودة إلى نافذة تسجيل الدخول؟</translation>
    </message>
    <message>
        <source>Cancel all downloads</source>
        <translation>إلغاء جميع التنزيلات</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
</context>
<context>
    <name>NetworkProxy</name>
    <message>
        <source>Connection through the proxy %1 failed: %2</source>
        <extracomment>%1 is the proxy&apos;s address, %2 the error it gave</extracomment>
        <translation>فشل الاتصال عبر الوكيل %1: %2</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>إخفاء</translation>
    </message>
</context>
<context>
    <name>OpenPgpVerifier</name>
    <message>
        <source>no %1 block in the armoured text</source>
        <translation>لا توجد كتلة %1 في النص المدرّع</translation>
    </message>
    <message>
        <source>the armoured %1 block is cut short</source>
        <translation>كتلة %1 المدرّعة مبتورة</translation>
    </message>
    <message>
        <source>the armoured %1 block is not valid base64</source>
        <translation>كتلة %1 المدرّعة ليست بترميز base64 صالح</translation>
    </message>
    <message>
        <source>the armour checksum of the %1 block does not match</source>
        <translation>المجموع الاختباري للتدريع في كتلة %1 غير مطابق</translation>
    </message>
    <message>
        <source>it is larger than any keyring or signature that is read</source>
        <translation>حجمه أكبر من أي حلقة مفاتيح أو توقيع تتم قراءته</translation>
    </message>
    <message>
        <source>it holds too many packets</source>
        <translation>يحتوي على عدد كبير جدًا من الحزم</translation>
    </message>
    <message>
        <source>it is not made of OpenPGP packets</source>
        <translation>لا يتكون من حزم OpenPGP</translation>
    </message>
    <message>
        <source>it has a packet of partial length</source>
        <translation>يحتوي على حزمة ذات طول جزئي</translation>
    </message>
    <message>
        <source>it has a packet of indeterminate length</source>
        <translation>يحتوي على حزمة غير محددة الطول</translation>
    </message>
    <message>
        <source>it has a damaged or cut short packet</source>
        <translation>يحتوي على حزمة تالفة أو مبتورة</translation>
    </message>
    <message>
        <source>it is a version %1 signature, which is not supported</source>
        <translation>إنه توقيع من الإصدار %1، وهو غير مدعوم</translation>
    </message>
    <message>
        <source>its signature packet is damaged</source>
        <translation>حزمة التوقيع الخاصة به تالفة</translation>
    </message>
    <message>
        <source>hash algorithm %1</source>
        <translation>خوارزمية التجزئة %1</translation>
    </message>
    <message>
        <source>it holds no OpenPGP version 4 key</source>
        <translation>لا يحتوي على مفتاح OpenPGP من الإصدار 4</translation>
    </message>
    <message>
        <source>it is not a signature of a binary document</source>
        <translation>ليس توقيعًا لمستند ثنائي</translation>
    </message>
    <message>
        <source>it was made with %1, which is not accepted</source>
        <translation>أُنشئ باستخدام %1، وهو غير مقبول</translation>
    </message>
    <message>
        <source>it was not made with an RSA key</source>
        <translation>لم يُنشأ باستخدام مفتاح RSA</translation>
    </message>
    <message>
        <source>it has no creation time</source>
        <translation>ليس له وقت إنشاء</translation>
    </message>
    <message>
        <source>it has a critical subpacket that is not understood</source>
        <translation>يحتوي على حزمة فرعية حرجة غير مفهومة</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>انتهت صلاحيته</translation>
    </message>
    <message>
        <source>it does not name the key that made it</source>
        <translation>لا يذكر المفتاح الذي أنشأه</translation>
    </message>
    <message>
        <source>it was made by a key that is not in the keyring</source>
        <translation>أنشأه مفتاح غير موجود في حلقة المفاتيح</translation>
    </message>
    <message>
        <source>the key %1 is not certified for signing</source>
        <translation>المفتاح %1 غير معتمد للتوقيع</translation>
    </message>
    <message>
        <source>the key %1 is revoked</source>
        <translation>المفتاح %1 ملغى</translation>
    </message>
    <message>
        <source>it is older than the key %1</source>
        <translation>إنه أقدم من المفتاح %1</translation>
    </message>
    <message>
        <source>it was made after the key %1 expired</source>
        <translation>أُنشئ بعد انتهاء صلاحية المفتاح %1</translation>
    </message>
    <message>
        <source>it does not match the data</source>
        <translation>لا يطابق البيانات</translation>
    </message>
    <message>
        <source>it holds something other than signatures</source>
        <translation>يحتوي على شيء غير التوقيعات</translation>
    </message>
    <message>
        <source>it holds no signature</source>
        <translation>لا يحتوي على أي توقيع</translation>
    </message>
</context>
<context>
    <name>PageFetcher</name>
    <message>
        <source>Timeout reached</source>
        <translation>انتهت المهلة</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>عنوان غير سليم</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is not supported</source>
        <extracomment>%1 is the scheme of the address, e.g. ftp</extracomment>
        <translation>البروتوكول &quot;%1&quot; غير مدعوم</translation>
    </message>
</context>
<context>
    <name>ProgramInstaller</name>
    <message>
        <source>could not keep the current copy: %1</source>
        <translation>تعذّر الاحتفاظ بالنسخة الحالية: %1</translation>
    </message>
    <message>
        <source>could not keep the current copy (is the disk full?)</source>
        <translation>تعذّر الاحتفاظ بالنسخة الحالية (هل القرص ممتلئ؟)</translation>
    </message>
    <message>
        <source>could not write the new program (is the disk full?): %1</source>
        <translation>تعذّرت كتابة البرنامج الجديد (هل القرص ممتلئ؟): %1</translation>
    </message>
    <message>
        <source>could not make the new program executable</source>
        <translation>تعذّر جعل البرنامج الجديد قابلًا للتنفيذ</translation>
    </message>
    <message>
        <source>could not put the new program in place: %1</source>
        <translation>تعذّر وضع البرنامج الجديد في مكانه: %1</translation>
    </message>
    <message>
        <source>the new program did not start once installed (%1)</source>
        <translation>تعذّر تشغيل البرنامج الجديد بعد تثبيته (%1)</translation>
    </message>
    <message>
        <source>there is no previous copy</source>
        <translation>لا توجد نسخة سابقة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReleaseDownloader</name>
    <message>
        <source>stopped</source>
        <extracomment>why a download ended early: the user cancelled it</extracomment>
        <translation>تم الإيقاف</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 أكبر من المتوقع</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is refused: %3</source>
        <extracomment>%1 and %2 are addresses, %3 why the second one is refused</extracomment>
        <translation>يعيد %1 التوجيه إلى %2، وهذا مرفوض: %3</translation>
    </message>
    <message>
        <source>it leaves https</source>
        <translation>إنه لا يستخدم https</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <extracomment>%1 is the HTTP status code, %2 the server&apos;s reason phrase, %3 the address</extracomment>
        <translation>ردّ الخادم بـ %1 %2 على %3</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2)</source>
        <extracomment>%1 is the address, %2 the network error</extracomment>
        <translation>تعذّر تنزيل %1 (%2)</translation>
    </message>
    <message>
        <source>the download of %1 was cut short</source>
        <translation>انقطع تنزيل %1 قبل اكتماله</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 ليس عنوان https</translation>
    </message>
    <message>
        <source>could not write the download of %1 (is the disk full?): %2</source>
        <translation>تعذّرت كتابة تنزيل %1 (هل القرص ممتلئ؟): %2</translation>
    </message>
    <message>
        <source>the release key %1 could not be read</source>
        <translation>تعذّرت قراءة مفتاح الإصدار %1</translation>
    </message>
    <message>
        <source>the release key %1 could not be read: %2</source>
        <translation>تعذّرت قراءة مفتاح الإصدار %1: %2</translation>
    </message>
    <message>
        <source>the signature of the checksum list does not match the release key: %1</source>
        <translation>توقيع قائمة المجاميع الاختبارية لا يطابق مفتاح الإصدار: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseInfo</name>
    <message>
        <source>the release information from %1 could not be read</source>
        <translation>تعذّرت قراءة معلومات الإصدار من %1</translation>
    </message>
</context>
<context>
    <name>ServiceRefusal</name>
    <message>
        <source>YouTube answers that this connection made too many requests, so the other downloads wait instead of failing the same way. Resume later, or with your account&apos;s cookies.</source>
        <translation>يفيد YouTube بأن هذا الاتصال أرسل طلبات كثيرة جدًا، لذا تنتظر التنزيلات الأخرى بدلًا من أن تفشل بالطريقة نفسها. استأنف لاحقًا، أو باستخدام ملفات تعريف الارتباط لحسابك.</translation>
    </message>
    <message>
        <source>YouTube asks you to sign in to confirm you&apos;re not a bot, so the other downloads wait instead of failing the same way. Choose your account&apos;s cookies, then resume.</source>
        <translation>يطلب YouTube تسجيل الدخول لتأكيد أنك لست روبوتًا، لذا تنتظر التنزيلات الأخرى بدلًا من أن تفشل بالطريقة نفسها. اختر ملفات تعريف الارتباط لحسابك، ثم استأنف.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Preferred video quality:</source>
        <translation>جودة الفيديو المفضّلة:</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>أفضل جودة متاحة</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>تنسيق الفيديو المفضّل:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>أي تنسيق</translation>
    </message>
    <message>
        <source>Preferred audio quality:</source>
        <translation>جودة الصوت المفضّلة:</translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation>تنسيق الصوت المفضّل:</translation>
    </message>
    <message>
        <source>original (no conversion)</source>
        <translation>الأصلي (بلا تحويل)</translation>
    </message>
    <message>
        <source>SOCKS / proxy:</source>
        <translation>SOCKS / الوكيل:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>الخادم:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Save downloads to:</source>
        <translation>حفظ التنزيلات في:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Only the associated audio tracks</source>
        <translation>المسارات الصوتية المرتبطة فقط</translation>
    </message>
    <message>
        <source>(Entire videos may be downloaded, then</source>
        <translation>(قد تُنزَّل الفيديوهات كاملةً، ثم</translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation>يُستخرج الصوت منها وتُحذف</translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation>الفيديوهات بعد ذلك.)</translation>
    </message>
    <message>
        <source>Limit download speed:</source>
        <translation>تحديد سرعة التنزيل:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>For all running downloads together; empty: no limit.</source>
        <translation>لجميع التنزيلات الجارية معًا؛ فارغ: بلا حد.</translation>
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
        <translation>ملفات تعريف الارتباط للحساب:</translation>
    </message>
    <message>
        <source>Where downloads and listings take your YouTube account from. Your own browser&apos;s cookies work best: sign in to YouTube there first.</source>
        <translation>المصدر الذي تأخذ منه التنزيلات والقوائم حسابك على YouTube. أفضل خيار هو ملفات تعريف الارتباط من متصفحك: سجّل الدخول إلى YouTube فيه أولًا.</translation>
    </message>
    <message>
        <source>Login window</source>
        <translation>نافذة تسجيل الدخول</translation>
    </message>
    <message>
        <source>From browser</source>
        <translation>من المتصفح</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>Profile (optional)</source>
        <translation>الملف الشخصي (اختياري)</translation>
    </message>
    <message>
        <source>No cookie file chosen</source>
        <translation>لم يتم اختيار ملف تعريف ارتباط</translation>
    </message>
    <message>
        <source>What lands in the file</source>
        <translation>ما يُضمَّن في الملف</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>الترجمات:</translation>
    </message>
    <message>
        <source>none (or en, de … or all)</source>
        <translation>لا شيء (أو en, de … أو all)</translation>
    </message>
    <message>
        <source>The subtitle languages to download, separated by commas, or &quot;all&quot;. Empty: none.</source>
        <translation>لغات الترجمات المراد تنزيلها مفصولة بفواصل (مثل en, de)، أو &quot;all&quot; لجميعها. فارغ: بلا ترجمات.</translation>
    </message>
    <message>
        <source>Include automatic subtitles</source>
        <translation>تضمين الترجمات التلقائية</translation>
    </message>
    <message>
        <source>Embed in the file</source>
        <translation>تضمين في الملف</translation>
    </message>
    <message>
        <source>Save beside the file</source>
        <translation>حفظ بجانب الملف</translation>
    </message>
    <message>
        <source>As SRT files named after the video and the language.</source>
        <translation>كملفات SRT تحمل اسم الفيديو واللغة.</translation>
    </message>
    <message>
        <source>Embed thumbnail</source>
        <translation>تضمين الصورة المصغّرة</translation>
    </message>
    <message>
        <source>The cover of audio files, the attached picture of video files where the container allows.</source>
        <translation>غلاف الملفات الصوتية، والصورة المرفقة بملفات الفيديو حيث تسمح الحاوية بذلك.</translation>
    </message>
    <message>
        <source>Embed metadata</source>
        <translation>تضمين البيانات الوصفية</translation>
    </message>
    <message>
        <source>Title, uploader, date, description and link.</source>
        <translation>العنوان والناشر والتاريخ والوصف والرابط.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>تضمين الفصول</translation>
    </message>
    <message>
        <source>Sponsor segments:</source>
        <translation>مقاطع الرعاية:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>يستعلم من خادم مقاطع SponsorBlock عن كل فيديو.</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>لصق عناوين YouTube من الحافظة</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>No browser found</source>
        <translation>لم يُعثر على متصفح</translation>
    </message>
    <message>
        <source>Select Cookie File</source>
        <translation>اختيار ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>ملفات تعريف الارتباط (*.txt);;جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Account cookies</source>
        <translation>ملفات تعريف الارتباط للحساب</translation>
    </message>
    <message>
        <source>No browser profile folder was found for this user, so no browser can give its cookies. Choose &quot;Cookie file&quot; or &quot;None&quot; instead.</source>
        <translation>لم يُعثر على مجلد ملف شخصي لأي متصفح لهذا المستخدم، لذا لا يمكن لأي متصفح تقديم ملفات تعريف الارتباط الخاصة به. اختر &quot;ملف تعريف الارتباط&quot; أو &quot;بلا&quot; بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Choose the cookie file with &quot;Browse&quot; first.</source>
        <translation>اختر ملف تعريف الارتباط أولًا باستخدام &quot;استعراض&quot;.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <extracomment>%1: the settings file, %2: why it could not be written</extracomment>
        <translation>تعذّر حفظ الإعدادات في %1:
%2</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the display language that follows the desktop&apos;s</extracomment>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Velmora shows the new language when it is next started.</source>
        <translation>سيعرض Velmora اللغة الجديدة عند تشغيله في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>could not create the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>could not write in %1: %2</source>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
</context>
<context>
    <name>VideoFormat</name>
    <message>
        <source>audio only</source>
        <extracomment>The resolution column of a format without a picture</extracomment>
        <translation>صوت فقط</translation>
    </message>
    <message>
        <source>%1 (no sound)</source>
        <extracomment>%1: the video codec of a format without sound, such as &quot;avc1.64001e&quot;</extracomment>
        <translation>%1 (بلا صوت)</translation>
    </message>
    <message>
        <source>%1 (format %2)</source>
        <extracomment>%1: resolution, frame rate, container, codecs and size; %2: yt-dlp&apos;s format id</extracomment>
        <translation>%1 (التنسيق %2)</translation>
    </message>
</context>
<context>
    <name>VideoListView</name>
    <message>
        <source>Paste a channel, playlist or video address above and press Fetch</source>
        <translation>الصق رابط قناة أو قائمة تشغيل أو فيديو في الأعلى ثم اضغط &quot;جلب&quot;</translation>
    </message>
</context>
<context>
    <name>VideoProbe</name>
    <message>
        <source>yt-dlp gave no reason</source>
        <translation>لم يذكر yt-dlp أي سبب</translation>
    </message>
</context>
<context>
    <name>YTChannel</name>
    <message>
        <source>a listed video has no video id or title</source>
        <translation>أحد الفيديوهات المدرجة ليس له معرّف فيديو أو عنوان</translation>
    </message>
    <message>
        <source>The address names no channel id</source>
        <translation>لا يتضمن العنوان معرّف قناة</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>رابط غير صالح</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>عنوان غير سليم</translation>
    </message>
    <message>
        <source>The page names no channel id</source>
        <translation>لا تتضمن الصفحة معرّف قناة</translation>
    </message>
    <message>
        <source>The page names an empty channel id</source>
        <translation>تتضمن الصفحة معرّف قناة فارغًا</translation>
    </message>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>فشل جلب البيانات الوصفية للفيديو: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: Timeout reached</source>
        <translation>فشل جلب فيديوهات القناة: انتهت المهلة</translation>
    </message>
    <message>
        <source>The URL is incorrect or unreachable.</source>
        <translation>الرابط غير صحيح أو يتعذّر الوصول إليه.</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>فشل جلب تفاصيل قائمة التشغيل: %1</translation>
    </message>
</context>
<context>
    <name>YoutubeLoginDialog</name>
    <message>
        <source>The login window&apos;s browser could not be loaded (%1).

Sign in to YouTube in your own browser instead, then choose it under File &gt; Settings &gt; Account cookies.</source>
        <extracomment>%1: why the browser library could not be loaded</extracomment>
        <translation>تعذّر تحميل متصفح نافذة تسجيل الدخول (%1).

سجّل الدخول إلى YouTube في متصفحك بدلًا من ذلك، ثم اختره ضمن ملف &gt; الإعدادات &gt; ملفات تعريف الارتباط للحساب.</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be emptied at the logout (%2): the account&apos;s cookies are still in it.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>تعذّر إفراغ ملف تعريف الارتباط %1 عند تسجيل الخروج (%2): لا تزال ملفات تعريف الارتباط للحساب فيه.</translation>
    </message>
    <message>
        <source>The YouTube login could not be saved to %1: %2. Downloads use the cookies saved before.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>تعذّر حفظ تسجيل الدخول إلى YouTube في %1: %2. ستستخدم التنزيلات ملفات تعريف الارتباط المحفوظة سابقًا.</translation>
    </message>
</context>
<context>
    <name>YtDlp</name>
    <message>
        <source>yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp program beside velmora.</source>
        <translation>لم يُعثر على yt-dlp. ثبّته عبر مساعدة › تحديث yt-dlp…، أو ضع برنامج yt-dlp بجانب velmora.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>what a run of yt-dlp that the user stopped reports</extracomment>
        <translation>تم الإيقاف</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly</source>
        <translation>توقف yt-dlp بشكل غير متوقع</translation>
    </message>
    <message>
        <source>yt-dlp failed with exit code %1</source>
        <translation>فشل yt-dlp برمز الخروج %1</translation>
    </message>
</context>
<context>
    <name>ZipEntryReader</name>
    <message>
        <source>the archive is damaged: %1</source>
        <translation>الأرشيف تالف: %1</translation>
    </message>
    <message>
        <source>the archive is not a zip archive</source>
        <translation>الأرشيف ليس أرشيف zip</translation>
    </message>
    <message>
        <source>zip64 archives are not supported</source>
        <translation>أرشيفات zip64 غير مدعومة</translation>
    </message>
    <message>
        <source>archives split over several disks are not supported</source>
        <translation>الأرشيفات المقسّمة على عدة أقراص غير مدعومة</translation>
    </message>
    <message>
        <source>its directory lies outside it</source>
        <translation>يقع دليله خارجه</translation>
    </message>
    <message>
        <source>its directory cannot be read</source>
        <translation>تتعذّر قراءة دليله</translation>
    </message>
    <message>
        <source>the archive holds %1 more than once</source>
        <translation>يحتوي الأرشيف على %1 أكثر من مرة</translation>
    </message>
    <message>
        <source>the archive holds no %1</source>
        <translation>لا يحتوي الأرشيف على %1</translation>
    </message>
    <message>
        <source>%1 is encrypted in the archive</source>
        <translation>%1 مشفّر في الأرشيف</translation>
    </message>
    <message>
        <source>%1 is packed with a method that is not supported (%2)</source>
        <translation>%1 مضغوط بطريقة غير مدعومة (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, more than the %3 allowed</source>
        <translation>يُفك ضغط %1 إلى %2 بايت، أي أكثر من الحد المسموح به وهو %3</translation>
    </message>
    <message>
        <source>the sizes of %1 disagree</source>
        <translation>أحجام %1 غير متطابقة</translation>
    </message>
    <message>
        <source>the header of %1 does not match its directory</source>
        <translation>ترويسة %1 لا تطابق دليله</translation>
    </message>
    <message>
        <source>%1 reaches beyond its place</source>
        <translation>%1 يتجاوز موضعه</translation>
    </message>
    <message>
        <source>zlib could not be set up</source>
        <translation>تعذّرت تهيئة zlib</translation>
    </message>
    <message>
        <source>%1 unpacks to more than its recorded size</source>
        <translation>يُفك ضغط %1 إلى أكثر من حجمه المسجّل</translation>
    </message>
    <message>
        <source>could not write %1 (is the disk full?): %2</source>
        <translation>تعذّرت كتابة %1 (هل القرص ممتلئ؟): %2</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>%1 مبتور</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>يتعذّر فك ضغط %1 (%2)</translation>
    </message>
    <message>
        <source>%1 unpacks to another size than recorded</source>
        <translation>يُفك ضغط %1 إلى حجم يختلف عن الحجم المسجّل</translation>
    </message>
    <message>
        <source>the CRC-32 of %1 does not match</source>
        <translation>قيمة CRC-32 لـ %1 غير مطابقة</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>تتعذّر قراءة %1</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;About&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Year:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;License:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;View on Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Author:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;The Velmora developers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;حول&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;الإصدار:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;السنة:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;الترخيص:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;GitHub:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;عرض على GitHub&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;المؤلف:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;مطوّرو Velmora&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
</TS>
