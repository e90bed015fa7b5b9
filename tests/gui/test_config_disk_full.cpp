// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the cookie file on a full disk (the configuration directory on a small
// tmpfs filled to the last byte): every write keeps the file's previous contents and tells the
// user why it failed.
#include "core/account/login_cookie_source.h"
#include "core/process/app_paths.h"
#include "login_prompt_dialog.h"
#include "settings.h"
#include "settings_manager.h"
#include "stdout_capture.h"
#include "tmpfs_mount.h"
#include "ui_login_prompt.h"
#if VELMORA_LOGIN_WINDOW
#include "login_test_support.h"
#include "youtube_login_dialog.h"
#endif

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QNetworkCookie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// One cookie in tab-separated fields, ending in its name and value. The expiry is in seconds since
// 1970 and falls in 2033, so the cookie counts as current until then.
const QByteArray COOKIES = "# Netscape HTTP Cookie File\n"
                           "127.0.0.1\tFALSE\t/\tFALSE\t2000000000\tPREF\tkept\n";

// A file that cannot be opened gives a marker text, so a removed file never compares equal to an
// empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Records the text of every message box that comes up and closes it.
class MessageBoxWatch : public QObject
{
public:
    // A modal box blocks the code that opened it but runs its own event loop, in which this timer
    // still fires and can close the box.
    MessageBoxWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            // The text is taken first; rejecting then ends the box's loop and lets the blocked
            // caller go on.
            box->reject();
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

// The tests share one full disk and the two files written to it before it was filled. Qt Test runs
// the slots in the order they are declared, and that order matters here.
class TestConfigDiskFull : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writesKeepTheFileAndTell_data();
    void writesKeepTheFileAndTell();
#if VELMORA_LOGIN_WINDOW
    // Has to stay last: it removes the cookie file that every row of the test before it expects to
    // find intact.
    void logoutLeavesNoCookies();
#endif

private:
    QString settingsFile() const
    {
        return SettingsManager::instance().config_file_path;
    }
    QString cookieFile() const
    {
        return QDir(configurationDirectory()).filePath(QStringLiteral("youtube_cookies.txt"));
    }

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, because the mount point lies inside that
    // folder.
    std::unique_ptr<TmpfsMount> m_disk;
};

void TestConfigDiskFull::initTestCase()
{
    m_disk = std::make_unique<TmpfsMount>(m_dir.filePath(QStringLiteral("config")), 256 * 1024);
    // Skipping in initTestCase skips the whole class, so no test runs against an ordinary disk.
    if (!m_disk->mounted())
        QSKIP(qPrintable(QStringLiteral("a small disk for the configuration is needed: %1").arg(m_disk->problem())));
    // Set before the settings manager is first asked for below, so that its file lands on the
    // small disk.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_disk->folder()));
#if VELMORA_LOGIN_WINDOW
    useLocalLoginHosts();
#endif
    // The first start writes the defaults; the cookie file is an earlier login's.
    QVERIFY(QFile::exists(settingsFile()));
    QFile cookies(cookieFile());
    QVERIFY(cookies.open(QIODevice::WriteOnly));
    cookies.write(COOKIES);
    cookies.close();
    // The result is ignored: the call is made for what it does while there is still room. The
    // folder is listed again after each write.
    cookieCopyDirectory();
    // Comes last, since everything before it needs space.
    QVERIFY(m_disk->fill());
}

void TestConfigDiskFull::cleanupTestCase()
{
    m_disk.reset();
}

void TestConfigDiskFull::writesKeepTheFileAndTell_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("settings window's Save") << "settings";
    QTest::newRow("login prompt's check box") << "prompt";
    QTest::newRow("cookie copy for a download") << "copy";
#if VELMORA_LOGIN_WINDOW
    QTest::newRow("login window's captured cookie") << "capture";
#endif
}

void TestConfigDiskFull::writesKeepTheFileAndTell()
{
    QFETCH(QString, writer);
    const QByteArray settingsBefore = contents(settingsFile());
    // A copy on purpose: a reference to the manager's record would later be compared with itself.
    const SettingsRecord recordBefore = SettingsManager::instance().get_settings();
    const QByteArray cookiesBefore = contents(cookieFile());
    // Also shows that the rows before this one left the cookie file alone.
    QCOMPARE(cookiesBefore, COOKIES);

    QStringList told; // what the user was told
    MessageBoxWatch boxes;
    // A failed check inside the lambda leaves only the lambda, so the comparisons after it still
    // run.
    captureStdout([&] {
        if (writer == QLatin1String("settings")) {
            SettingsDialog dialog;
            dialog.show();
            dialog.findChild<QComboBox *>(QStringLiteral("pref_vid_quality_dropdown"))->setCurrentText("360p");
            dialog.findChild<QPushButton *>(QStringLiteral("save_button"))->click();
            // The box was opened and closed within the click, so its text is already here.
            told = boxes.texts;
        } else if (writer == QLatin1String("prompt")) {
            LoginPromptDialog prompt;
            prompt.show();
            prompt.ui->checkBox->click();
            told = boxes.texts;
            // The box shows what is saved.
            QVERIFY(!prompt.ui->checkBox->isChecked());
        } else if (writer == QLatin1String("copy")) {
            const CookieRunArguments arguments(
                AccountCookies(CookieSource {}, LoginState::Snapshot {true, cookieFile()}));
            // A copy that could not be written must not be passed on: no options, and a problem
            // text instead.
            QVERIFY(arguments.options().isEmpty());
            // Without a problem this adds an empty text, which passes the count below but fails
            // the search for the reason.
            told << arguments.problem().value_or(QString());
        } else {
#if VELMORA_LOGIN_WINDOW
            YoutubeLoginDialog window(cookieFile());
            // Connected before the cookie is handed over, so that a signal sent during the call is
            // counted.
            QSignalSpy notSaved(&window, &YoutubeLoginDialog::cookie_file_not_saved);
            QNetworkCookie cookie("SID", "new-login");
            cookie.setDomain(QStringLiteral("127.0.0.1"));
            cookie.setPath(QStringLiteral("/"));
            window.process_cookie(cookie);
            for (const QList<QVariant> &signal : std::as_const(notSaved))
                told << signal.first().toString();
#endif
        }
    });

    // Exactly one message: silence fails, and so does telling the user twice.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("No space left on device")), qPrintable(told.first()));
    // The first two writers save settings; the copy and the captured cookie concern the cookie
    // file.
    const QString named = QDir::toNativeSeparators(
        writer == QLatin1String("settings") || writer == QLatin1String("prompt") ? settingsFile() : cookieFile());
    QVERIFY2(told.first().contains(named), qPrintable(told.first()));
    // Both files as they were, and the store agrees with the settings file.
    QCOMPARE(contents(settingsFile()), settingsBefore);
    // The change that could not be saved must not linger in memory either.
    QCOMPARE(SettingsManager::instance().get_settings(), recordBefore);
    QCOMPARE(contents(cookieFile()), cookiesBefore);
    // Nothing half-written was left beside them.
    QCOMPARE(QDir(configurationDirectory()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // Hidden files are listed too, so a partial copy under a dotted name would show up.
    QCOMPARE(QDir(cookieCopyDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

#if VELMORA_LOGIN_WINDOW
// The logout cannot rewrite the file without cookies, so it removes it: the account must not come
// back at the next start.
void TestConfigDiskFull::logoutLeavesNoCookies()
{
    QVERIFY(contents(cookieFile()).contains("PREF"));
    // With no byte free, rewriting the file cannot succeed, which forces the removal.
    QVERIFY(m_disk->freeBytes() == 0);
    // Lives outside the lambda because its login state is checked afterwards.
    std::unique_ptr<YoutubeLoginDialog> window;
    captureStdout([&] {
        window = std::make_unique<YoutubeLoginDialog>(cookieFile());
        QSignalSpy notSaved(window.get(), &YoutubeLoginDialog::cookie_file_not_saved);
        window->logout();
        // Removing the file achieves what the logout wanted, so no failure is reported.
        QCOMPARE(notSaved.size(), 0);
    });
    QVERIFY(!QFile::exists(cookieFile()));
    QVERIFY(!window->logged_in());
}
#endif

QTEST_MAIN(TestConfigDiskFull)
#include "test_config_disk_full.moc"
