<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <source>Remove all %1 videos from the download history? The files stay where they are.</source>
        <translation>ダウンロード履歴から %1 本の動画をすべて削除しますか？ファイル自体はそのまま残ります。</translation>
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
        <source>Could not read %1%2</source>
        <translation>%1 を読み込めませんでした%2</translation>
    </message>
    <message>
        <source>Imported %1 videos from %2.</source>
        <translation>%2 から %1 本の動画をインポートしました。</translation>
    </message>
    <message>
        <source>%1 were in the history already.</source>
        <translation>%1 本はすでに履歴にありました。</translation>
    </message>
    <message>
        <source>%1 lines not naming a YouTube video were skipped.</source>
        <translation>YouTube の動画を示していない %1 行はスキップしました。</translation>
    </message>
    <message>
        <source>Export download archive</source>
        <translation>ダウンロードアーカイブをエクスポート</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Exported %1 videos to %2.</source>
        <translation>%1 本の動画を %2 にエクスポートしました。</translation>
    </message>
    <message>
        <source>%1 videos of other sites were left out: the format names YouTube videos only.</source>
        <translation>他のサイトの動画 %1 本は除外しました。この形式には YouTube の動画しか記録できません。</translation>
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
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
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Youtube &amp;login</source>
        <translation>YouTube ログイン(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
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
        <source>Paused</source>
        <translation>一時停止中</translation>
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
        <source>One download was left unfinished when Velmora last ended.</source>
        <translation>前回 Velmora を終了したとき、未完了のダウンロードが 1 件ありました。</translation>
    </message>
    <message>
        <source>%1 downloads were left unfinished when Velmora last ended.</source>
        <translation>前回 Velmora を終了したとき、未完了のダウンロードが %1 件ありました。</translation>
    </message>
    <message>
        <source>Resume 1 unfinished download</source>
        <translation>未完了の 1 件を再開</translation>
    </message>
    <message>
        <source>Resume %1 unfinished downloads</source>
        <translation>未完了の %1 件を再開</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>, %1 paused</source>
        <translation>、一時停止中 %1 件</translation>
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
        <translation>1080p (フル HD)</translation>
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
        <translation>優先する音質:</translation>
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
        <translation>優先する音声形式:</translation>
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
        <translation>クリップボードから YouTube のアドレスを貼り付ける</translation>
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
        <translation>設定を %1 に保存できませんでした:
%2</translation>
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
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/icon.png&quot; width=&quot;64&quot; height=&quot;64&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
