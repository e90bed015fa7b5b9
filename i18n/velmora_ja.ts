<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccountCookieSource</name>
    <message>
        <source>File &gt; Settings &gt; Account cookies</source>
        <extracomment>the menu path of the setting: the File menu, its Settings item, the &quot;Account cookies&quot; group</extracomment>
        <translation>ファイル &gt; 設定 &gt; アカウントの Cookie</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields separated by tabs instead of 7</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>
            <numerusform>タブ区切りのフィールドが 7 個ではなく %n 個あります</numerusform>
        </translation>
    </message>
    <message>
        <source>its second field must be TRUE exactly when the domain begins with a dot</source>
        <extracomment>why a line of a cookie file is not a cookie</extracomment>
        <translation>2 番目のフィールドは、ドメインがドットで始まる場合に限り TRUE である必要があります</translation>
    </message>
    <message>
        <source>its expiry &quot;%1&quot; is not a number</source>
        <translation>有効期限「%1」が数値ではありません</translation>
    </message>
    <message>
        <source>No cookie file is chosen.</source>
        <translation>Cookie ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it does not exist.</source>
        <translation>Cookie ファイル %1 を読み込めません: ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: it is not a regular file.</source>
        <translation>Cookie ファイル %1 を読み込めません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a cookie file.</source>
        <translation>ファイル %1 は Cookie ファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>The cookie file %1 cannot be read: %2.</source>
        <translation>Cookie ファイル %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>The file %1 holds cookies in JSON; yt-dlp needs them in the Netscape format (cookies.txt), which browser extensions for exporting cookies offer.</source>
        <translation>ファイル %1 には JSON 形式の Cookie が含まれています。yt-dlp には Netscape 形式（cookies.txt）の Cookie が必要です。この形式は、Cookie をエクスポートするブラウザー拡張機能で出力できます。</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: its first line must be &quot;# Netscape HTTP Cookie File&quot;.</source>
        <extracomment>&quot;# Netscape HTTP Cookie File&quot; is the exact header line, which stays as it is</extracomment>
        <translation>ファイル %1 は Netscape 形式の Cookie ファイルではありません: 1 行目は「# Netscape HTTP Cookie File」である必要があります。</translation>
    </message>
    <message>
        <source>The file %1 is not a Netscape cookie file: line %2 is not a cookie (%3).</source>
        <extracomment>%1 is the file, %2 the line number, %3 why the line is not a cookie</extracomment>
        <translation>ファイル %1 は Netscape 形式の Cookie ファイルではありません: %2 行目が Cookie ではありません（%3）。</translation>
    </message>
    <message>
        <source>The cookie file %1 holds no cookies.</source>
        <translation>Cookie ファイル %1 に Cookie が含まれていません。</translation>
    </message>
    <message>
        <source>The browser profile &quot;%1&quot; cannot contain &quot;::&quot;.</source>
        <translation>ブラウザーのプロファイル「%1」に「::」は使用できません。</translation>
    </message>
    <message>
        <source>On Windows, %1 keeps its cookies locked away from other programs (app-bound encryption), so they often cannot be read: use Firefox, export a cookie file, or use the login window of Velmora&apos;s full build.</source>
        <translation>Windows では、%1 は Cookie をほかのプログラムから読み取れないように保護している（アプリバインド暗号化）ため、多くの場合 Cookie を読み取れません。Firefox を使用するか、Cookie ファイルをエクスポートするか、Velmora の完全版のログインウィンドウを使用してください。</translation>
    </message>
</context>
<context>
    <name>CatalogueRun</name>
    <message>
        <source>yt-dlp gave an answer that cannot be read</source>
        <translation>yt-dlp から読み取れない応答が返されました</translation>
    </message>
</context>
<context>
    <name>CookieRunArguments</name>
    <message>
        <source>%1 Choose the account&apos;s cookies again in %2, or None.</source>
        <extracomment>%1 says why the chosen cookie file cannot be used, %2 is the menu path of the setting</extracomment>
        <translation>%1 %2 でアカウントの Cookie を選択し直すか、「なし」を選択してください。</translation>
    </message>
    <message>
        <source>No browser is chosen for the account cookies; choose one in %1, or None.</source>
        <translation>アカウントの Cookie の取得元ブラウザーが選択されていません。%1 でブラウザーを選択するか、「なし」を選択してください。</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp: %2.</source>
        <translation>yt-dlp 用に Cookie ファイル %1 をコピーできませんでした: %2。</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be copied for yt-dlp.</source>
        <translation>yt-dlp 用に Cookie ファイル %1 をコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not read the account cookies of %1: %2. Choose another source in %3, or None to go on without an account.</source>
        <extracomment>%1 names the source (e.g. &quot;the browser Firefox&quot;), %2 is yt-dlp&apos;s reason, %3 the menu path of the setting</extracomment>
        <translation>%1 からアカウントの Cookie を読み込めませんでした: %2。%3 で別の取得元を選択するか、アカウントなしで続ける場合は「なし」を選択してください。</translation>
    </message>
</context>
<context>
    <name>CookieSource</name>
    <message>
        <source>Login window</source>
        <extracomment>where the account cookies come from: Velmora&apos;s own login window</extracomment>
        <translation>ログインウィンドウ</translation>
    </message>
    <message>
        <source>From browser</source>
        <extracomment>where the account cookies come from: a web browser&apos;s own cookies</extracomment>
        <translation>ブラウザーから</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <extracomment>where the account cookies come from: a cookie file the user exported</extracomment>
        <translation>Cookie ファイル</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>where the account cookies come from: nowhere, no account is used</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>the login window&apos;s cookie file</source>
        <translation>ログインウィンドウの Cookie ファイル</translation>
    </message>
    <message>
        <source>the browser %1</source>
        <translation>ブラウザー %1</translation>
    </message>
    <message>
        <source>the browser %1 (profile &quot;%2&quot;)</source>
        <translation>ブラウザー %1（プロファイル「%2」）</translation>
    </message>
    <message>
        <source>the cookie file %1</source>
        <translation>Cookie ファイル %1</translation>
    </message>
    <message>
        <source>no account</source>
        <translation>アカウントなし</translation>
    </message>
    <message>
        <source>YouTube account: cookies from %1</source>
        <translation>YouTube アカウント: %1 の Cookie</translation>
    </message>
    <message>
        <source>YouTube account: cookie file</source>
        <translation>YouTube アカウント: Cookie ファイル</translation>
    </message>
    <message>
        <source>YouTube account: none</source>
        <translation>YouTube アカウント: なし</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>YouTube ログイン</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Video Downloader</source>
        <extracomment>The kind of program, shown under its name in application menus.</extracomment>
        <translation>動画ダウンローダー</translation>
    </message>
    <message>
        <source>Download videos from YouTube channels, playlists and single videos</source>
        <translation>YouTube のチャンネル、再生リスト、個別の動画から動画をダウンロード</translation>
    </message>
    <message>
        <source>YouTube;video;download;downloader;playlist;channel;yt-dlp;</source>
        <extracomment>Search words of the application menu, each followed by a semicolon (keep the semicolons).</extracomment>
        <translation>YouTube;動画;ビデオ;ダウンロード;ダウンローダー;再生リスト;プレイリスト;チャンネル;yt-dlp;</translation>
    </message>
</context>
<context>
    <name>DownloadDiskCheck</name>
    <message>
        <source>it is read-only</source>
        <translation>読み取り専用です</translation>
    </message>
    <message>
        <source>The download directory %1 no longer exists: it was removed, renamed or unmounted while the download ran.</source>
        <translation>ダウンロード先フォルダー %1 はもう存在しません。ダウンロード中に削除、名前の変更、またはアンマウントが行われました。</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be written to: %2.</source>
        <extracomment>%2: the system&apos;s reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>ダウンロード先フォルダー %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>No space left on device: the disk of the download directory %1 is full.</source>
        <translation>デバイスに空き容量がありません: ダウンロード先フォルダー %1 のディスクがいっぱいです。</translation>
    </message>
</context>
<context>
    <name>DownloadHistoryWindow</name>
    <message>
        <source>Download history</source>
        <translation>ダウンロード履歴</translation>
    </message>
    <message>
        <source>Search titles, links and files</source>
        <translation>タイトル、リンク、ファイルを検索</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 of %2 videos match</source>
        <translation>%2 本中 %1 本の動画が一致</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>動画 1 本</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>動画 %1 本</translation>
    </message>
    <message>
        <source>Clear download history</source>
        <translation>ダウンロード履歴をクリア</translation>
    </message>
    <message>
        <source>Import download archive</source>
        <translation>ダウンロードアーカイブをインポート</translation>
    </message>
    <message>
        <source>Download archives (*.txt);;All files (*)</source>
        <translation>ダウンロードアーカイブ (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>ダウンロードアーカイブをエクスポート</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n videos from the download history? The files stay where they are.</source>
        <translation>
            <numerusform>ダウンロード履歴から %n 本の動画をすべて削除しますか？ファイル自体はそのまま残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <extracomment>%1: a file, %2: why it could not be read</extracomment>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n videos from %1.</source>
        <extracomment>%1: the name of the file imported</extracomment>
        <translation>
            <numerusform>%1 から %n 本の動画をインポートしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in the history already.</source>
        <extracomment>follows &quot;Imported 5 videos from archive.txt.&quot;; %n: videos of the file</extracomment>
        <translation>
            <numerusform>%n 本はすでに履歴にありました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not naming a YouTube video were skipped.</source>
        <translation>
            <numerusform>YouTube の動画を示していない %n 行はスキップしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n videos to %1.</source>
        <extracomment>%1: the file written</extracomment>
        <translation>
            <numerusform>%n 本の動画を %1 にエクスポートしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>
            <numerusform>ほかのサイトの動画 %n 本は除外しました。この形式には YouTube の動画しか記録できません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message numerus="yes">
        <source>%n videos downloaded</source>
        <translation>
            <numerusform>%n 本の動画をダウンロードしました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloaded, %2 failed</source>
        <extracomment>%1: downloads that ended well, %2: those that failed</extracomment>
        <translation>%1 件ダウンロード完了、%2 件失敗</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left of a download; %1: whole seconds</extracomment>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left of a download; %1: whole minutes</extracomment>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <extracomment>Time left of a download; %1: hours with one decimal, such as &quot;1.5&quot;</extracomment>
        <translation>残り約 %1 時間</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes of a download so far, such as &quot;1.2 MiB of 5.0 MiB&quot;</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The tool tip of a running download; %1: its stage (&quot;video&quot;, &quot;merging&quot;…), %2: size, speed and time left</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Stage of a download: the video stream is being downloaded</extracomment>
        <translation>動画</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Stage of a download: the audio stream is being downloaded</extracomment>
        <translation>音声</translation>
    </message>
    <message>
        <source>merging</source>
        <extracomment>Stage of a download: ffmpeg puts the video and audio streams into one file</extracomment>
        <translation>結合中</translation>
    </message>
    <message>
        <source>converting</source>
        <extracomment>Stage of a download: ffmpeg converts the audio</extracomment>
        <translation>変換中</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download error</source>
        <extracomment>The progress cell of a download that yt-dlp failed</extracomment>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>Network error</source>
        <extracomment>The progress cell of a download whose connection timed out</extracomment>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>The progress cell of a download that failed for another reason (yt-dlp missing or crashed)</extracomment>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>no download directory is set</source>
        <translation>ダウンロード先フォルダーが設定されていません</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be created</source>
        <translation>ダウンロード先フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>ffmpeg could not finish writing the file.</source>
        <translation>ffmpeg がファイルの書き込みを完了できませんでした。</translation>
    </message>
    <message>
        <source>The video and audio streams could not be merged: ffmpeg is needed for that</source>
        <translation>動画と音声のストリームを結合できませんでした: 結合には ffmpeg が必要です</translation>
    </message>
    <message>
        <source>yt-dlp reported no finished file (%1)</source>
        <extracomment>%1: the path of the file yt-dlp named, possibly empty</extracomment>
        <translation>yt-dlp から完成したファイルが報告されませんでした（%1）</translation>
    </message>
    <message>
        <source>The service offers no stream that makes a %1 file for this video; it was saved as %2.</source>
        <extracomment>%1: the container chosen in the preferences, %2: the file name extension it was saved with</extracomment>
        <translation>この動画には %1 ファイルにできるストリームが提供されていないため、%2 として保存しました。</translation>
    </message>
</context>
<context>
    <name>DownloadWorkingFolder</name>
    <message>
        <source>The working folder %1 is in use by another download (another Velmora, or another program, holds its lock); it was left as it is</source>
        <translation>作業フォルダー %1 はほかのダウンロードで使用中です（別の Velmora またはほかのプログラムがロックしています）。そのままにしました</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be locked: %2</source>
        <extracomment>%2: the system&apos;s reason</extracomment>
        <translation>作業フォルダー %1 をロックできません: %2</translation>
    </message>
    <message>
        <source>The working folder %1 is in use by a program that is still running (process %2), perhaps left by a Velmora that ended; it was left as it is</source>
        <extracomment>%2: the process id of the program</extracomment>
        <translation>作業フォルダー %1 は実行中のプログラム（プロセス %2）が使用しています。終了した Velmora が残したものかもしれません。そのままにしました</translation>
    </message>
    <message>
        <source>The working folder %1 keeps being replaced</source>
        <translation>作業フォルダー %1 が繰り返し置き換えられています</translation>
    </message>
    <message>
        <source>The finished file cannot be moved to %1: %2</source>
        <translation>完成したファイルを %1 に移動できません: %2</translation>
    </message>
</context>
<context>
    <name>EngineFailureGuidance</name>
    <message>
        <source>YouTube asks for an account, and the account&apos;s cookies in use were refused: they may have expired. Sign in to YouTube again in the browser or file the cookies come from, then try again.</source>
        <translation>YouTube がアカウントを要求していますが、使用中のアカウントの Cookie は拒否されました。有効期限が切れている可能性があります。Cookie の取得元のブラウザーまたはファイルで YouTube に再度ログインしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>YouTube asks for an account before it serves this. Choose where your account&apos;s cookies come from in File › Settings › &quot;Account cookies&quot;, then try again.</source>
        <translation>YouTube はこのコンテンツを提供する前にアカウントを要求しています。ファイル › 設定 › 「アカウントの Cookie」でアカウントの Cookie の取得元を選択してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The yt-dlp in use is too old for the options Velmora gives it. Update yt-dlp (Help › Update yt-dlp…).</source>
        <translation>使用中の yt-dlp は古すぎるため、Velmora が指定するオプションに対応していません。yt-dlp を更新してください（ヘルプ › yt-dlp を更新…）。</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (for up to an hour). Wait, then try again later.</source>
        <translation>YouTube はこの接続を一時的に制限しています（最大 1 時間）。しばらく待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>YouTube has changed in a way that this yt-dlp cannot follow. Update yt-dlp (Help › Update yt-dlp…) and make sure a JavaScript runtime is installed (Help › Install JavaScript runtime), then try again.</source>
        <translation>YouTube の仕様が変わり、この yt-dlp では対応できません。yt-dlp を更新し（ヘルプ › yt-dlp を更新…）、JavaScript ランタイムがインストールされていることを確認してから（ヘルプ › JavaScript ランタイムをインストール）、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>EngineNotice</name>
    <message>
        <source>yt-dlp, the program that lists and downloads videos, was not found.</source>
        <translation>動画の一覧取得とダウンロードを行うプログラム yt-dlp が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) did not answer in time.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>yt-dlp プログラム（%1）が時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The yt-dlp program (%1) does not start.</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>yt-dlp プログラム（%1）が起動しません。</translation>
    </message>
    <message>
        <source>The yt-dlp in use (%1, version %2) is too old for YouTube today: listing and downloading will probably fail until it is updated.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version</extracomment>
        <translation>使用中の yt-dlp（%1、バージョン %2）は現在の YouTube に対して古すぎます。更新するまで、一覧の取得とダウンロードは失敗する可能性が高いです。</translation>
    </message>
    <message>
        <source>No JavaScript runtime was found; yt-dlp needs one (deno) for YouTube.</source>
        <translation>JavaScript ランタイムが見つかりませんでした。yt-dlp で YouTube を扱うにはランタイム（deno）が必要です。</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: 見つかりません</translation>
    </message>
    <message>
        <source>yt-dlp (%1) does not start</source>
        <extracomment>%1 is the program&apos;s path</extracomment>
        <translation>yt-dlp（%1）が起動しません</translation>
    </message>
    <message>
        <source>yt-dlp %1 (%2)</source>
        <extracomment>%1 is the version yt-dlp reports, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 (%2)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none found</source>
        <translation>JavaScript ランタイム: 見つかりません</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 %2 (%3)</source>
        <extracomment>%1 is the runtime&apos;s name (deno, node, quickjs), %2 its version, %3 its path</extracomment>
        <translation>JavaScript ランタイム: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>EngineUpdateController</name>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>更新はキャンセルされました。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>EngineUpdateJob</name>
    <message>
        <source>%1 was not installed: %2. Nothing was changed.</source>
        <extracomment>%1 is the program (yt-dlp or deno), %2 why, e.g. &quot;the release v2.1 has no program for this computer&quot;</extracomment>
        <translation>%1 をインストールできませんでした: %2。何も変更されていません。</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <extracomment>%1 is the name of the file downloaded</extracomment>
        <translation>%1 をダウンロードしています…</translation>
    </message>
    <message>
        <source>Reading the latest release…</source>
        <translation>最新リリースを確認しています…</translation>
    </message>
    <message>
        <source>the update was cancelled</source>
        <translation>更新はキャンセルされました</translation>
    </message>
    <message>
        <source>deno&apos;s release information is read from %1 only, not from %2</source>
        <translation>deno のリリース情報は %2 ではなく %1 からのみ読み込みます</translation>
    </message>
    <message>
        <source>another update is working in %1</source>
        <translation>%1 で別の更新が実行中です</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer (%2)</source>
        <extracomment>%1 is the release&apos;s version, %2 the file names looked for</extracomment>
        <translation>リリース %1 にはこのコンピューター用のプログラムがありません（%2）</translation>
    </message>
    <message>
        <source>the release %1 has no signed checksum list</source>
        <translation>リリース %1 には署名付きのチェックサム一覧がありません</translation>
    </message>
    <message>
        <source>the release&apos;s version %1 is not a yt-dlp version</source>
        <translation>リリースのバージョン %1 は yt-dlp のバージョンではありません</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed yt-dlp %2</source>
        <translation>リリース %1 はインストール済みの yt-dlp %2 より古いバージョンです</translation>
    </message>
    <message>
        <source>Downloading the checksum list…</source>
        <translation>チェックサム一覧をダウンロードしています…</translation>
    </message>
    <message>
        <source>the checksum list has no line for %1</source>
        <translation>チェックサム一覧に %1 の行がありません</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>%1 を確認しています…</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the signed checksum list</source>
        <translation>%1 のチェックサムが署名付きのチェックサム一覧と一致しません</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match the release information</source>
        <translation>%1 のチェックサムがリリース情報と一致しません</translation>
    </message>
    <message>
        <source>the new program does not start</source>
        <translation>新しいプログラムが起動しません</translation>
    </message>
    <message>
        <source>the new program reports version %1 instead of %2</source>
        <translation>新しいプログラムのバージョンが %2 ではなく %1 と報告されました</translation>
    </message>
    <message>
        <source>Installing yt-dlp %1…</source>
        <translation>yt-dlp %1 をインストールしています…</translation>
    </message>
    <message>
        <source>yt-dlp %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>yt-dlp %1 を %2 にインストールしました。</translation>
    </message>
    <message>
        <source>the release %1 has no program for this computer</source>
        <translation>リリース %1 にはこのコンピューター用のプログラムがありません</translation>
    </message>
    <message>
        <source>the release information gives no checksum for %1</source>
        <translation>リリース情報に %1 のチェックサムがありません</translation>
    </message>
    <message>
        <source>the release %1 is older than the installed deno %2</source>
        <translation>リリース %1 はインストール済みの deno %2 より古いバージョンです</translation>
    </message>
    <message>
        <source>could not read back %1: %2</source>
        <translation>書き込んだ %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>the new program does not start or is too old</source>
        <translation>新しいプログラムが起動しないか、バージョンが古すぎます</translation>
    </message>
    <message>
        <source>Installing deno %1…</source>
        <translation>deno %1 をインストールしています…</translation>
    </message>
    <message>
        <source>deno %1 is installed in %2.</source>
        <extracomment>%1 is the version, %2 the program&apos;s path</extracomment>
        <translation>deno %1 を %2 にインストールしました。</translation>
    </message>
</context>
<context>
    <name>FileContents</name>
    <message>
        <source>Sponsor</source>
        <translation>スポンサー</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>自己宣伝</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>高評価・登録の呼びかけ</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>エンディング</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>余談</translation>
    </message>
    <message>
        <source>Music off-topic</source>
        <translation>非音楽部分</translation>
    </message>
    <message>
        <source>Mark as chapters</source>
        <translation>チャプターとして記録</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>FileContentsRules</name>
    <message>
        <source>saved</source>
        <extracomment>Stands for the file name extension in &quot;The %1 file cannot hold …&quot; when it is not known</extracomment>
        <translation>保存した</translation>
    </message>
    <message>
        <source>Subtitles are never embedded in audio files; none were saved.</source>
        <translation>音声ファイルには字幕を埋め込めないため、字幕は保存しませんでした。</translation>
    </message>
    <message>
        <source>The video has no subtitles in %1; it was saved without them.</source>
        <extracomment>%1: the language codes asked for, such as &quot;en, de&quot;</extracomment>
        <translation>この動画には %1 の字幕がないため、字幕なしで保存しました。</translation>
    </message>
    <message>
        <source>The %1 file cannot hold subtitles; they were left out.</source>
        <extracomment>%1: the file name extension, such as &quot;webm&quot;</extracomment>
        <translation>%1 ファイルには字幕を含められないため、字幕は省略しました。</translation>
    </message>
    <message>
        <source>The cover picture could not be embedded in the %1 file; it was left out.</source>
        <translation>%1 ファイルにカバー画像を埋め込めなかったため、カバー画像は省略しました。</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a cover picture; it was left out.</source>
        <translation>%1 ファイルにはカバー画像を含められないため、カバー画像は省略しました。</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; they were left out.</source>
        <translation>%1 ファイルにはチャプターを含められないため、チャプターは省略しました。</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were removed.</source>
        <translation>スポンサー区間サーバーに接続できなかったため、区間は削除されていません。</translation>
    </message>
    <message>
        <source>The sponsor segment server could not be reached; no segments were marked.</source>
        <translation>スポンサー区間サーバーに接続できなかったため、区間は記録されていません。</translation>
    </message>
    <message>
        <source>Sponsor segments are known for YouTube videos only; none were looked up.</source>
        <translation>スポンサー区間は YouTube の動画についてのみ提供されているため、問い合わせませんでした。</translation>
    </message>
    <message>
        <source>The %1 file cannot hold chapters; sponsor segments were not marked.</source>
        <translation>%1 ファイルにはチャプターを含められないため、スポンサー区間は記録されていません。</translation>
    </message>
</context>
<context>
    <name>FolderHandle</name>
    <message>
        <source>The working folder %1 is a symbolic link; Velmora works only in a folder of its own there</source>
        <translation>作業フォルダー %1 はシンボリックリンクです。Velmora はその場所にある専用のフォルダーでのみ動作します</translation>
    </message>
    <message>
        <source>The working folder %1 is not a folder</source>
        <translation>作業フォルダー %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be opened: %2</source>
        <translation>作業フォルダー %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The download directory %1 cannot be opened: %2</source>
        <translation>ダウンロード先フォルダー %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created: %2</source>
        <translation>作業フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>The working folder %1 belongs to another user (uid %2); Velmora works only in a folder of its own there</source>
        <translation>作業フォルダー %1 は別のユーザー（uid %2）が所有しています。Velmora はその場所にある専用のフォルダーでのみ動作します</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Windows エラー %1</translation>
    </message>
    <message>
        <source>The working folder %1 is a symbolic link or junction; Velmora works only in a folder of its own there</source>
        <translation>作業フォルダー %1 はシンボリックリンクまたはジャンクションです。Velmora はその場所にある専用のフォルダーでのみ動作します</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>Choose format</source>
        <translation>形式を選択</translation>
    </message>
    <message>
        <source>Reading the formats of &quot;%1&quot;…</source>
        <translation>「%1」の形式を読み込んでいます…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Codecs</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>コンテナ</translation>
    </message>
    <message>
        <source>Size or bit rate</source>
        <translation>サイズ/ビットレート</translation>
    </message>
    <message>
        <source>Use this format</source>
        <translation>この形式を使用</translation>
    </message>
    <message>
        <source>As in settings</source>
        <translation>設定に従う</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings again.</source>
        <translation>この動画のダウンロードを再び設定に従わせます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The formats could not be read: %1</source>
        <translation>形式を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>中止しました。</translation>
    </message>
    <message>
        <source>The video lists no formats to choose from.</source>
        <translation>この動画には選択できる形式がありません。</translation>
    </message>
    <message>
        <source>%1 (settings)</source>
        <translation>%1（設定）</translation>
    </message>
    <message>
        <source>Chosen for this video: %1</source>
        <translation>この動画に選択した形式: %1</translation>
    </message>
    <message>
        <source>Downloads of this video follow the settings.</source>
        <translation>この動画のダウンロードは設定に従います。</translation>
    </message>
</context>
<context>
    <name>GetListThread</name>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>動画のメタデータを取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>再生リストの詳細を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>チャンネルの動画を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Please check your URL</source>
        <translation>URL を確認してください</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <extracomment>The reason in &quot;Failed to fetch …: %1&quot; when the listing failed in an unforeseen way</extracomment>
        <translation>予期しないエラー</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>(imported)</source>
        <translation>（インポート済み）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード日時</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Insecure redirect</source>
        <translation>安全でないリダイレクト</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>Downloaded earlier</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Listed in a download archive imported on %1</source>
        <translation>%1 にインポートしたダウンロードアーカイブに記載されています</translation>
    </message>
    <message>
        <source>Downloaded on %1 to %2</source>
        <translation>%1 に %2 へダウンロードしました</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>status of a row whose video is downloaded</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>status of a row whose download was cancelled</extracomment>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>status of a row whose download is paused</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <extracomment>status of a paused row; %1: the percentage reached, &quot;45.3 %&quot;</extracomment>
        <translation>一時停止中 %1</translation>
    </message>
</context>
<context>
    <name>LoginPromptDialog</name>
    <message>
        <source>Login Prompt</source>
        <translation>ログインの確認</translation>
    </message>
    <message>
        <source>This login process will allow you to download private, age-restricted or premium content using your YouTube account. When you log in, this app will download media on behalf of your account. You can log out with a single click from the same menu.</source>
        <translation>ログインすると、YouTube アカウントを使用して、非公開、年齢制限付き、またはプレミアムのコンテンツをダウンロードできるようになります。ログイン後、このアプリはお使いのアカウントとしてメディアをダウンロードします。同じメニューからワンクリックでログアウトできます。</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in to YouTube</source>
        <translation>YouTube にログイン</translation>
    </message>
    <message>
        <source>Google refuses sign-in in this window: use your own browser&apos;s cookies instead (File &gt; Settings &gt; Account cookies &gt; From browser).</source>
        <translation>Google はこのウィンドウでのログインを拒否しています。代わりに普段お使いのブラウザーの Cookie を使用してください（ファイル &gt; 設定 &gt; アカウントの Cookie &gt; ブラウザーから）。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Youtube video, playlist or channel URL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;YouTube の動画、再生リスト、またはチャンネルの URL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Youtube video, playlist or channel URL</source>
        <translation>YouTube の動画、再生リスト、またはチャンネルの URL</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>YouTube ログイン(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
    <message>
        <source>Donate to the author</source>
        <translation>作者に寄付する</translation>
    </message>
    <message>
        <source>Choose account cookies…</source>
        <translation>アカウントの Cookie を選択…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Download history</source>
        <translation>ダウンロード履歴</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>すべてのダウンロードを一時停止</translation>
    </message>
    <message>
        <source>Resume all downloads</source>
        <translation>すべてのダウンロードを再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Choose format…</source>
        <translation>形式を選択…</translation>
    </message>
    <message>
        <source>Format chosen: %1</source>
        <translation>選択した形式: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads were left unfinished when Velmora last ended.</source>
        <translation>
            <numerusform>前回 Velmora を終了したとき、未完了のダウンロードが %n 件ありました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resume %n unfinished downloads</source>
        <translation>
            <numerusform>未完了の %n 件を再開</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting, %3 paused</source>
        <extracomment>the status bar; %1, %2 (and %3): numbers of downloads</extracomment>
        <translation>ダウンロード中 %1 件、待機中 %2 件、一時停止中 %3 件</translation>
    </message>
    <message>
        <source>%1 downloading, %2 waiting</source>
        <translation>ダウンロード中 %1 件、待機中 %2 件</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a speed; %1: a size, &quot;2.5 MiB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Update yt-dlp</source>
        <translation>yt-dlp を更新</translation>
    </message>
    <message>
        <source>Install JavaScript runtime</source>
        <translation>JavaScript ランタイムをインストール</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>yt-dlp を更新…</translation>
    </message>
    <message>
        <source>Use previous yt-dlp</source>
        <translation>以前の yt-dlp を使用</translation>
    </message>
    <message>
        <source>Waiting for the running downloads and listings to end…</source>
        <translation>実行中のダウンロードと一覧の取得が終わるのを待っています…</translation>
    </message>
    <message>
        <source>yt-dlp: being checked…</source>
        <translation>yt-dlp: 確認中…</translation>
    </message>
    <message>
        <source>The application&apos;s yt-dlp did not start; the previous copy is back in use.</source>
        <translation>アプリケーションの yt-dlp が起動しなかったため、以前のコピーに戻しました。</translation>
    </message>
    <message>
        <source>The copy that did not start is kept as %1.</source>
        <extracomment>%1: the path of the copy of yt-dlp that did not start</extracomment>
        <translation>起動しなかったコピーは %1 として保存してあります。</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>開始しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The previous yt-dlp could not be put back: %1.</source>
        <translation>以前の yt-dlp に戻せませんでした: %1。</translation>
    </message>
    <message>
        <source>The previous yt-dlp is back in use.</source>
        <translation>以前の yt-dlp に戻しました。</translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %1 of %n videos read (Esc to cancel)</source>
        <extracomment>%1: the videos of the playlist read so far, %n: all its videos</extracomment>
        <translation>
            <numerusform>動画の一覧を取得しています… %n 本中 %1 本を読み込みました（Esc でキャンセル）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing videos… %n videos found so far (Esc to cancel)</source>
        <translation>
            <numerusform>動画の一覧を取得しています… これまでに %n 本見つかりました（Esc でキャンセル）</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing videos… (Esc to cancel)</source>
        <translation>動画の一覧を取得しています…（Esc でキャンセル）</translation>
    </message>
    <message>
        <source>Listing cancelled</source>
        <translation>一覧の取得をキャンセルしました</translation>
    </message>
    <message>
        <source>URL error</source>
        <translation>URL エラー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>YouTube logout</source>
        <translation>YouTube ログアウト</translation>
    </message>
    <message>
        <source>YouTube login</source>
        <translation>YouTube ログイン</translation>
    </message>
    <message>
        <source>YouTube account</source>
        <extracomment>%1: where the account&apos;s cookies come from, &quot;the cookies of Firefox&quot;</extracomment>
        <translation>YouTube アカウント</translation>
    </message>
    <message>
        <source>This build of Velmora has no login window of its own: it signs in to YouTube with the cookies of your web browser or of a cookie file.

Sign in to YouTube in your browser, then choose it under Account cookies in the settings.</source>
        <translation>この Velmora のビルドには専用のログインウィンドウがありません。Web ブラウザーまたは Cookie ファイルの Cookie を使用して YouTube にログインします。

ブラウザーで YouTube にログインしてから、設定の「アカウントの Cookie」でそのブラウザーを選択してください。</translation>
    </message>
    <message>
        <source>Downloads and listings use %1 for your YouTube account (chosen in File &gt; Settings &gt; Account cookies).

Switch back to the login window?</source>
        <translation>ダウンロードと一覧の取得では、YouTube アカウントに %1 を使用しています（ファイル &gt; 設定 &gt; アカウントの Cookie で選択）。

ログインウィンドウに戻しますか？</translation>
    </message>
    <message>
        <source>Cancel all downloads</source>
        <translation>すべてのダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
</context>
<context>
    <name>NetworkProxy</name>
    <message>
        <source>Connection through the proxy %1 failed: %2</source>
        <extracomment>%1 is the proxy&apos;s address, %2 the error it gave</extracomment>
        <translation>プロキシ %1 経由の接続に失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>OpenPgpVerifier</name>
    <message>
        <source>no %1 block in the armoured text</source>
        <translation>アーマー形式のテキストに %1 ブロックがありません</translation>
    </message>
    <message>
        <source>the armoured %1 block is cut short</source>
        <translation>アーマー形式の %1 ブロックが途中で切れています</translation>
    </message>
    <message>
        <source>the armoured %1 block is not valid base64</source>
        <translation>アーマー形式の %1 ブロックが正しい base64 ではありません</translation>
    </message>
    <message>
        <source>the armour checksum of the %1 block does not match</source>
        <translation>%1 ブロックのアーマーチェックサムが一致しません</translation>
    </message>
    <message>
        <source>it is larger than any keyring or signature that is read</source>
        <translation>読み込み対象のキーリングや署名としては大きすぎます</translation>
    </message>
    <message>
        <source>it holds too many packets</source>
        <translation>パケットが多すぎます</translation>
    </message>
    <message>
        <source>it is not made of OpenPGP packets</source>
        <translation>OpenPGP パケットで構成されていません</translation>
    </message>
    <message>
        <source>it has a packet of partial length</source>
        <translation>部分長のパケットが含まれています</translation>
    </message>
    <message>
        <source>it has a packet of indeterminate length</source>
        <translation>長さが不定のパケットが含まれています</translation>
    </message>
    <message>
        <source>it has a damaged or cut short packet</source>
        <translation>破損しているか途中で切れたパケットが含まれています</translation>
    </message>
    <message>
        <source>it is a version %1 signature, which is not supported</source>
        <translation>バージョン %1 の署名であり、サポートされていません</translation>
    </message>
    <message>
        <source>its signature packet is damaged</source>
        <translation>署名パケットが破損しています</translation>
    </message>
    <message>
        <source>hash algorithm %1</source>
        <translation>ハッシュアルゴリズム %1</translation>
    </message>
    <message>
        <source>it holds no OpenPGP version 4 key</source>
        <translation>OpenPGP バージョン 4 の鍵が含まれていません</translation>
    </message>
    <message>
        <source>it is not a signature of a binary document</source>
        <translation>バイナリ文書の署名ではありません</translation>
    </message>
    <message>
        <source>it was made with %1, which is not accepted</source>
        <translation>許可されていない %1 で作成されています</translation>
    </message>
    <message>
        <source>it was not made with an RSA key</source>
        <translation>RSA 鍵で作成されていません</translation>
    </message>
    <message>
        <source>it has no creation time</source>
        <translation>作成日時がありません</translation>
    </message>
    <message>
        <source>it has a critical subpacket that is not understood</source>
        <translation>解釈できないクリティカルなサブパケットが含まれています</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>有効期限が切れています</translation>
    </message>
    <message>
        <source>it does not name the key that made it</source>
        <translation>署名に使用した鍵が示されていません</translation>
    </message>
    <message>
        <source>it was made by a key that is not in the keyring</source>
        <translation>キーリングにない鍵で作成されています</translation>
    </message>
    <message>
        <source>the key %1 is not certified for signing</source>
        <translation>鍵 %1 は署名用に認証されていません</translation>
    </message>
    <message>
        <source>the key %1 is revoked</source>
        <translation>鍵 %1 は失効しています</translation>
    </message>
    <message>
        <source>it is older than the key %1</source>
        <translation>鍵 %1 より前に作成されています</translation>
    </message>
    <message>
        <source>it was made after the key %1 expired</source>
        <translation>鍵 %1 の有効期限が切れた後に作成されています</translation>
    </message>
    <message>
        <source>it does not match the data</source>
        <translation>データと一致しません</translation>
    </message>
    <message>
        <source>it holds something other than signatures</source>
        <translation>署名以外のものが含まれています</translation>
    </message>
    <message>
        <source>it holds no signature</source>
        <translation>署名が含まれていません</translation>
    </message>
</context>
<context>
    <name>PageFetcher</name>
    <message>
        <source>Timeout reached</source>
        <translation>タイムアウトしました</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>アドレスの形式が正しくありません</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is not supported</source>
        <extracomment>%1 is the scheme of the address, e.g. ftp</extracomment>
        <translation>プロトコル「%1」はサポートされていません</translation>
    </message>
</context>
<context>
    <name>ProgramInstaller</name>
    <message>
        <source>could not keep the current copy: %1</source>
        <translation>現在のコピーを保持できませんでした: %1</translation>
    </message>
    <message>
        <source>could not keep the current copy (is the disk full?)</source>
        <translation>現在のコピーを保持できませんでした（ディスクがいっぱいではありませんか？）</translation>
    </message>
    <message>
        <source>could not write the new program (is the disk full?): %1</source>
        <translation>新しいプログラムを書き込めませんでした（ディスクがいっぱいではありませんか？）: %1</translation>
    </message>
    <message>
        <source>could not make the new program executable</source>
        <translation>新しいプログラムを実行可能にできませんでした</translation>
    </message>
    <message>
        <source>could not put the new program in place: %1</source>
        <translation>新しいプログラムを配置できませんでした: %1</translation>
    </message>
    <message>
        <source>the new program did not start once installed (%1)</source>
        <translation>新しいプログラムがインストール後に起動しませんでした（%1）</translation>
    </message>
    <message>
        <source>there is no previous copy</source>
        <translation>以前のコピーがありません</translation>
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
        <translation>中止されました</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 のサイズが想定を超えています</translation>
    </message>
    <message>
        <source>%1 redirects to %2, which is refused: %3</source>
        <extracomment>%1 and %2 are addresses, %3 why the second one is refused</extracomment>
        <translation>%1 から %2 へのリダイレクトは拒否されました: %3</translation>
    </message>
    <message>
        <source>it leaves https</source>
        <translation>https 以外への転送です</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <extracomment>%1 is the HTTP status code, %2 the server&apos;s reason phrase, %3 the address</extracomment>
        <translation>サーバーが %3 に対して %1 %2 を返しました</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2)</source>
        <extracomment>%1 is the address, %2 the network error</extracomment>
        <translation>%1 をダウンロードできませんでした（%2）</translation>
    </message>
    <message>
        <source>the download of %1 was cut short</source>
        <translation>%1 のダウンロードが途中で切れました</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1 は https のアドレスではありません</translation>
    </message>
    <message>
        <source>could not write the download of %1 (is the disk full?): %2</source>
        <translation>%1 のダウンロードを書き込めませんでした（ディスクがいっぱいではありませんか？）: %2</translation>
    </message>
    <message>
        <source>the release key %1 could not be read</source>
        <translation>リリース鍵 %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>the release key %1 could not be read: %2</source>
        <translation>リリース鍵 %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>the signature of the checksum list does not match the release key: %1</source>
        <translation>チェックサム一覧の署名がリリース鍵と一致しません: %1</translation>
    </message>
</context>
<context>
    <name>ReleaseInfo</name>
    <message>
        <source>the release information from %1 could not be read</source>
        <translation>%1 からのリリース情報を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>ServiceRefusal</name>
    <message>
        <source>YouTube answers that this connection made too many requests, so the other downloads wait instead of failing the same way. Resume later, or with your account&apos;s cookies.</source>
        <translation>この接続からのリクエストが多すぎると YouTube から応答がありました。同じ理由で失敗しないよう、ほかのダウンロードは待機しています。時間をおいて再開するか、アカウントの Cookie を使って再開してください。</translation>
    </message>
    <message>
        <source>YouTube asks you to sign in to confirm you&apos;re not a bot, so the other downloads wait instead of failing the same way. Choose your account&apos;s cookies, then resume.</source>
        <translation>ボットでないことを確認するため、YouTube からログインを求められました。同じ理由で失敗しないよう、ほかのダウンロードは待機しています。アカウントの Cookie を選択してから再開してください。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Preferred video quality:</source>
        <translation>優先する画質:</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>Preferred video format:</source>
        <translation>優先する動画形式:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Preferred audio quality:</source>
        <translation>優先する音質:</translation>
    </message>
    <message>
        <source>Preferred audio format:</source>
        <translation>優先する音声形式:</translation>
    </message>
    <message>
        <source>original (no conversion)</source>
        <translation>元の形式（変換なし）</translation>
    </message>
    <message>
        <source>SOCKS / proxy:</source>
        <translation>SOCKS / プロキシ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Save downloads to:</source>
        <translation>ダウンロードの保存先:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Only the associated audio tracks</source>
        <translation>音声トラックのみ</translation>
    </message>
    <message>
        <source>(Entire videos may be downloaded, then</source>
        <translation>（動画全体をダウンロードしてから</translation>
    </message>
    <message>
        <source>audio would be extracted and the videos</source>
        <translation>音声を抽出し、その後動画を</translation>
    </message>
    <message>
        <source>will be deleted.)</source>
        <translation>削除する場合があります。）</translation>
    </message>
    <message>
        <source>Limit download speed:</source>
        <translation>ダウンロード速度の制限:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>For all running downloads together; empty: no limit.</source>
        <translation>実行中のすべてのダウンロードの合計です。空欄の場合は無制限です。</translation>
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
        <translation>アカウントの Cookie:</translation>
    </message>
    <message>
        <source>Where downloads and listings take your YouTube account from. Your own browser&apos;s cookies work best: sign in to YouTube there first.</source>
        <translation>ダウンロードや一覧の取得で使用する YouTube アカウントの取得元です。普段お使いのブラウザーの Cookie が最も確実です。先にそのブラウザーで YouTube にログインしてください。</translation>
    </message>
    <message>
        <source>Login window</source>
        <translation>ログインウィンドウ</translation>
    </message>
    <message>
        <source>From browser</source>
        <translation>ブラウザーから</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Cookie ファイル</translation>
    </message>
    <message>
        <source>Profile (optional)</source>
        <translation>プロファイル（省略可）</translation>
    </message>
    <message>
        <source>No cookie file chosen</source>
        <translation>Cookie ファイルが選択されていません</translation>
    </message>
    <message>
        <source>What lands in the file</source>
        <translation>ファイルに含める内容</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>字幕:</translation>
    </message>
    <message>
        <source>none (or en, de … or all)</source>
        <translation>なし（または en, de … または all）</translation>
    </message>
    <message>
        <source>The subtitle languages to download, separated by commas, or &quot;all&quot;. Empty: none.</source>
        <translation>ダウンロードする字幕の言語をカンマ区切りで指定するか、「all」と入力します。空欄の場合、字幕はダウンロードしません。</translation>
    </message>
    <message>
        <source>Include automatic subtitles</source>
        <translation>自動生成された字幕を含める</translation>
    </message>
    <message>
        <source>Embed in the file</source>
        <translation>ファイルに埋め込む</translation>
    </message>
    <message>
        <source>Save beside the file</source>
        <translation>ファイルと同じ場所に保存</translation>
    </message>
    <message>
        <source>As SRT files named after the video and the language.</source>
        <translation>動画名と言語名を付けた SRT ファイルとして保存します。</translation>
    </message>
    <message>
        <source>Embed thumbnail</source>
        <translation>サムネイルを埋め込む</translation>
    </message>
    <message>
        <source>The cover of audio files, the attached picture of video files where the container allows.</source>
        <translation>音声ファイルではカバー画像として、動画ファイルではコンテナが対応している場合に添付画像として埋め込みます。</translation>
    </message>
    <message>
        <source>Embed metadata</source>
        <translation>メタデータを埋め込む</translation>
    </message>
    <message>
        <source>Title, uploader, date, description and link.</source>
        <translation>タイトル、投稿者、日付、説明、リンク。</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>チャプターを埋め込む</translation>
    </message>
    <message>
        <source>Sponsor segments:</source>
        <translation>スポンサー区間:</translation>
    </message>
    <message>
        <source>Asks the SponsorBlock segment server about each video.</source>
        <translation>各動画について SponsorBlock の区間サーバーに問い合わせます。</translation>
    </message>
    <message>
        <source>Paste YouTube addresses from the clipboard</source>
        <translation>クリップボードの YouTube URL を貼り付ける</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>No browser found</source>
        <translation>ブラウザーが見つかりません</translation>
    </message>
    <message>
        <source>Select Cookie File</source>
        <translation>Cookie ファイルを選択</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Cookie ファイル</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Account cookies</source>
        <translation>アカウントの Cookie</translation>
    </message>
    <message>
        <source>No browser profile folder was found for this user, so no browser can give its cookies. Choose &quot;Cookie file&quot; or &quot;None&quot; instead.</source>
        <translation>このユーザーのブラウザーのプロファイルフォルダーが見つからないため、ブラウザーから Cookie を取得できません。代わりに「Cookie ファイル」または「なし」を選択してください。</translation>
    </message>
    <message>
        <source>Choose the cookie file with &quot;Browse&quot; first.</source>
        <translation>先に「参照」で Cookie ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <extracomment>%1: the settings file, %2: why it could not be written</extracomment>
        <translation>設定を %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the display language that follows the desktop&apos;s</extracomment>
        <translation>システム</translation>
    </message>
    <message>
        <source>Velmora shows the new language when it is next started.</source>
        <translation>新しい言語は Velmora の次回起動時に反映されます。</translation>
    </message>
</context>
<context>
    <name>StagedFile</name>
    <message>
        <source>could not create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>could not write in %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>VideoFormat</name>
    <message>
        <source>audio only</source>
        <extracomment>The resolution column of a format without a picture</extracomment>
        <translation>音声のみ</translation>
    </message>
    <message>
        <source>%1 (no sound)</source>
        <extracomment>%1: the video codec of a format without sound, such as &quot;avc1.64001e&quot;</extracomment>
        <translation>%1（音声なし）</translation>
    </message>
    <message>
        <source>%1 (format %2)</source>
        <extracomment>%1: resolution, frame rate, container, codecs and size; %2: yt-dlp&apos;s format id</extracomment>
        <translation>%1（形式 %2）</translation>
    </message>
</context>
<context>
    <name>VideoListView</name>
    <message>
        <source>Paste a channel, playlist or video address above and press Fetch</source>
        <translation>上の欄にチャンネル、再生リスト、または動画のアドレスを貼り付けて「取得」を押してください</translation>
    </message>
</context>
<context>
    <name>VideoProbe</name>
    <message>
        <source>yt-dlp gave no reason</source>
        <translation>yt-dlp から理由が示されませんでした</translation>
    </message>
</context>
<context>
    <name>YTChannel</name>
    <message>
        <source>a listed video has no video id or title</source>
        <translation>一覧の動画に動画 ID またはタイトルがありません</translation>
    </message>
    <message>
        <source>The address names no channel id</source>
        <translation>アドレスにチャンネル ID が含まれていません</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>Malformed address</source>
        <translation>アドレスの形式が正しくありません</translation>
    </message>
    <message>
        <source>The page names no channel id</source>
        <translation>ページにチャンネル ID が含まれていません</translation>
    </message>
    <message>
        <source>The page names an empty channel id</source>
        <translation>ページのチャンネル ID が空です</translation>
    </message>
    <message>
        <source>Failed to fetch video metadata: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>動画のメタデータを取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to fetch channel videos: Timeout reached</source>
        <translation>チャンネルの動画を取得できませんでした: タイムアウトしました</translation>
    </message>
    <message>
        <source>The URL is incorrect or unreachable.</source>
        <translation>URL が正しくないか、アクセスできません。</translation>
    </message>
    <message>
        <source>Failed to fetch playlist details: %1</source>
        <extracomment>%1: yt-dlp&apos;s message</extracomment>
        <translation>再生リストの詳細を取得できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>YoutubeLoginDialog</name>
    <message>
        <source>The login window&apos;s browser could not be loaded (%1).

Sign in to YouTube in your own browser instead, then choose it under File &gt; Settings &gt; Account cookies.</source>
        <extracomment>%1: why the browser library could not be loaded</extracomment>
        <translation>ログインウィンドウのブラウザーを読み込めませんでした（%1）。

代わりに普段お使いのブラウザーで YouTube にログインし、ファイル &gt; 設定 &gt; アカウントの Cookie でそのブラウザーを選択してください。</translation>
    </message>
    <message>
        <source>The cookie file %1 could not be emptied at the logout (%2): the account&apos;s cookies are still in it.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>ログアウト時に Cookie ファイル %1 を空にできませんでした（%2）。アカウントの Cookie がファイルに残っています。</translation>
    </message>
    <message>
        <source>The YouTube login could not be saved to %1: %2. Downloads use the cookies saved before.</source>
        <extracomment>%1: the cookie file, %2: why it could not be written</extracomment>
        <translation>YouTube のログイン情報を %1 に保存できませんでした: %2。ダウンロードには以前に保存された Cookie が使用されます。</translation>
    </message>
</context>
<context>
    <name>YtDlp</name>
    <message>
        <source>yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp program beside velmora.</source>
        <translation>yt-dlp が見つかりませんでした。ヘルプ › yt-dlp を更新… でインストールするか、yt-dlp プログラムを velmora と同じ場所に置いてください。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>what a run of yt-dlp that the user stopped reports</extracomment>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>yt-dlp stopped unexpectedly</source>
        <translation>yt-dlp が予期せず終了しました</translation>
    </message>
    <message>
        <source>yt-dlp failed with exit code %1</source>
        <translation>yt-dlp が終了コード %1 で失敗しました</translation>
    </message>
</context>
<context>
    <name>ZipEntryReader</name>
    <message>
        <source>the archive is damaged: %1</source>
        <translation>アーカイブが破損しています: %1</translation>
    </message>
    <message>
        <source>the archive is not a zip archive</source>
        <translation>zip アーカイブではありません</translation>
    </message>
    <message>
        <source>zip64 archives are not supported</source>
        <translation>zip64 アーカイブはサポートされていません</translation>
    </message>
    <message>
        <source>archives split over several disks are not supported</source>
        <translation>複数のディスクに分割されたアーカイブはサポートされていません</translation>
    </message>
    <message>
        <source>its directory lies outside it</source>
        <translation>中央ディレクトリがアーカイブの範囲外にあります</translation>
    </message>
    <message>
        <source>its directory cannot be read</source>
        <translation>中央ディレクトリを読み込めません</translation>
    </message>
    <message>
        <source>the archive holds %1 more than once</source>
        <translation>アーカイブに %1 が複数含まれています</translation>
    </message>
    <message>
        <source>the archive holds no %1</source>
        <translation>アーカイブに %1 が含まれていません</translation>
    </message>
    <message>
        <source>%1 is encrypted in the archive</source>
        <translation>アーカイブ内の %1 は暗号化されています</translation>
    </message>
    <message>
        <source>%1 is packed with a method that is not supported (%2)</source>
        <translation>%1 はサポートされていない方式で圧縮されています（%2）</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, more than the %3 allowed</source>
        <translation>%1 は展開すると %2 バイトになり、上限の %3 を超えます</translation>
    </message>
    <message>
        <source>the sizes of %1 disagree</source>
        <translation>%1 のサイズ情報が一致しません</translation>
    </message>
    <message>
        <source>the header of %1 does not match its directory</source>
        <translation>%1 のヘッダーが中央ディレクトリと一致しません</translation>
    </message>
    <message>
        <source>%1 reaches beyond its place</source>
        <translation>%1 が本来の範囲を超えています</translation>
    </message>
    <message>
        <source>zlib could not be set up</source>
        <translation>zlib を初期化できませんでした</translation>
    </message>
    <message>
        <source>%1 unpacks to more than its recorded size</source>
        <translation>%1 は展開すると記録されたサイズを超えます</translation>
    </message>
    <message>
        <source>could not write %1 (is the disk full?): %2</source>
        <translation>%1 を書き込めませんでした（ディスクがいっぱいではありませんか？）: %2</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>%1 が途中で切れています</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>%1 を展開できません（%2）</translation>
    </message>
    <message>
        <source>%1 unpacks to another size than recorded</source>
        <translation>%1 は展開すると記録されたサイズと異なります</translation>
    </message>
    <message>
        <source>the CRC-32 of %1 does not match</source>
        <translation>%1 の CRC-32 が一致しません</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;About&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Version:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Year:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;License:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Github:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;View on Github&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Author:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;The Velmora developers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;バージョン情報&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h3 style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Velmora&lt;/span&gt;&lt;/h3&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;バージョン:&lt;/span&gt; 0.4.2&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;年:&lt;/span&gt; 2024&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;ライセンス:&lt;/span&gt; GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;GitHub:&lt;/span&gt; &lt;a href=&quot;https://velmora.example.org/source&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;GitHub で表示&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;作者:&lt;/span&gt; &lt;a href=&quot;mailto:developers@velmora.example.org&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Velmora 開発者&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
