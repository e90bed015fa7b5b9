<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <source>Remove all %1 videos from the download history? The files stay where they are.</source>
        <translation>هل تريد إزالة جميع الفيديوهات (%1) من سجل التنزيلات؟ ستبقى الملفات في أماكنها.</translation>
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
        <source>Could not read %1%2</source>
        <translation>تعذّرت قراءة %1%2</translation>
    </message>
    <message>
        <source>Imported %1 videos from %2.</source>
        <translation>عدد الفيديوهات المستوردة من %2: %1.</translation>
    </message>
    <message>
        <source>%1 were in the history already.</source>
        <translation>كان %1 منها في السجل من قبل.</translation>
    </message>
    <message>
        <source>%1 lines not naming a YouTube video were skipped.</source>
        <translation>تم تخطي الأسطر التي لا تشير إلى فيديو على YouTube (%1).</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>تصدير أرشيف التنزيلات</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>تعذّرت الكتابة إلى %1: %2</translation>
    </message>
    <message>
        <source>Exported %1 videos to %2.</source>
        <translation>عدد الفيديوهات المصدّرة إلى %2: %1.</translation>
    </message>
    <message>
        <source>%1 videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>استُبعدت فيديوهات من مواقع أخرى (%1): هذا التنسيق لا يسجّل إلا فيديوهات YouTube.</translation>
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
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
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>تسجيل الدخول إلى YouTube</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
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
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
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
        <source>One download was left unfinished when Velmora last ended.</source>
        <translation>بقي تنزيل واحد غير مكتمل عند آخر إغلاق لـ Velmora.</translation>
    </message>
    <message>
        <source>%1 downloads were left unfinished when Velmora last ended.</source>
        <translation>بقيت تنزيلات غير مكتملة (%1) عند آخر إغلاق لـ Velmora.</translation>
    </message>
    <message>
        <source>Resume 1 unfinished download</source>
        <translation>استئناف التنزيل غير المكتمل</translation>
    </message>
    <message>
        <source>Resume %1 unfinished downloads</source>
        <translation>استئناف التنزيلات غير المكتملة (%1)</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>, %1 paused</source>
        <translation>، متوقفة مؤقتًا: %1</translation>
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
        <translation>جودة الصوت المفضّلة:</translation>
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
        <translation>تنسيق الصوت المفضّل:</translation>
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
        <translation>تعذّر حفظ الإعدادات في %1:
%2</translation>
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
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
