// SPDX-License-Identifier: GPL-3.0-or-later
// The installed application: `cmake --install` into a temporary prefix, the tree moved elsewhere, and the
// installed program started from there finds its window icon and certificate bundle beside itself.
#include "core/text/display_language.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Tests the product of an install rather than the build tree. initTestCase installs into a
// temporary folder, renames that folder and keeps the new place in prefix, and the later slots
// reach the files through installed(). Some slots only look at files, others start the installed
// program with a variable that makes it report on standard output and compare whole lines of that
// report. Qt Test runs the slots in declaration order on one shared tree. This matters because one
// data row deletes the icon and the certificate bundle, so checks that need those two files must
// come earlier.
class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsTheFilesOfADesktopApplication_data();
    void installsTheFilesOfADesktopApplication();
    void themeIconsHaveTheSizesOfTheirFolders();
    void programOnPathIsALinkThatSurvivesAMove();
    void installedProgramFindsItsShippedFiles_data();
    void installedProgramFindsItsShippedFiles();
    void desktopEntrySpeaksEveryShippedLanguage();
    void installedProgramSpeaksTheDesktopsLanguage_data();
    void installedProgramSpeaksTheDesktopsLanguage();
    void validatorsAcceptTheDesktopFiles_data();
    void validatorsAcceptTheDesktopFiles();

private:
    // Usable only once initTestCase has set the prefix: with an empty prefix, QDir would resolve
    // the path against the current directory. It only joins strings and does not check that the
    // file exists.
    QString installed(const QString &relative) const { return QDir(prefix).filePath(relative); }

    // Holds the tree under both its names, first and then moved, and deletes it together with the
    // test object.
    QTemporaryDir workspace;
    QString prefix; // the installed tree after it has been moved
};

// When a check fails here, Qt Test runs none of the test functions, so they may rely on a
// complete, moved tree.
void InstallTest::initTestCase()
{
    QVERIFY(workspace.isValid());
    const QString first = workspace.filePath(QStringLiteral("first"));
    QProcess install;
    // Standard error is merged in so that the failure message below also shows what cmake
    // complained about.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VELMORA_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(VELMORA_BUILD_DIR), QStringLiteral("--prefix"), first});
    // Returns false on a timeout as well as when cmake could not be started, so the exit code is
    // read only after a real run.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    // Everything must be found relative to the program, so the tree keeps working where it is moved to.
    QVERIFY(QDir().rename(first, workspace.filePath(QStringLiteral("moved"))));
    // Symbolic links in the temporary path are resolved here, because later checks compare these
    // paths as text with canonical ones. The folder must already have its new name, since
    // canonicalFilePath() gives an empty string for a path that does not exist.
    prefix = QFileInfo(workspace.filePath(QStringLiteral("moved"))).canonicalFilePath();
}

void InstallTest::installsTheFilesOfADesktopApplication_data()
{
    // Paths are relative to the prefix. A newly installed file is covered by adding a row here.
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << QStringLiteral("lib/velmora/velmora");
    QTest::newRow("window icon") << QStringLiteral("lib/velmora/icon.png");
    QTest::newRow("certificate bundle") << QStringLiteral("lib/velmora/cacert.pem");
    QTest::newRow("login browser") << QStringLiteral("lib/velmora/plugins/velmora_login_browser.so");
    QTest::newRow("desktop entry") << QStringLiteral("share/applications/velmora.desktop");
    QTest::newRow("AppStream metadata") << QStringLiteral("share/metainfo/org.example.velmora.metainfo.xml");
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/velmora.svg");
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/velmora.1.gz");
    QTest::newRow("copyright") << QStringLiteral("share/doc/velmora/copyright");
    QTest::newRow("changelog") << QStringLiteral("share/doc/velmora/changelog.gz");
}

void InstallTest::installsTheFilesOfADesktopApplication()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    // An empty file fails just like a missing one, which catches a generated or compressed file
    // that came out with no content.
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
}

void InstallTest::themeIconsHaveTheSizesOfTheirFolders()
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // Both %1 markers take the same number, so 48 gives
        // share/icons/hicolor/48x48/apps/velmora.png.
        const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/velmora.png").arg(size));
        // A missing or unreadable file gives a null image of size 0x0, so this comparison also
        // covers the file's existence.
        QCOMPARE(QImage(path).size(), QSize(size, size));
    }
}

void InstallTest::programOnPathIsALinkThatSurvivesAMove()
{
    const QFileInfo onPath(installed(QStringLiteral("bin/velmora")));
    QVERIFY(onPath.isSymLink());
    // A link naming the first prefix would now point nowhere.
    QCOMPARE(onPath.canonicalFilePath(), installed(QStringLiteral("lib/velmora/velmora")));
    // QFileInfo follows the link, so this asks about the permissions of the program and not of the
    // link.
    QVERIFY(onPath.isExecutable());
}

void InstallTest::installedProgramFindsItsShippedFiles_data()
{
    // The two text columns hold what the program should report after its fixed prefix: a path, or
    // the word none. The icon's expected text also carries its pixel size after the path.
    QTest::addColumn<bool>("removeShippedFiles");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("bundle");
    // Rows run in this order: the second takes the files away from the same tree.
    QTest::newRow("installed") << false << installed(QStringLiteral("lib/velmora/icon.png 500x500"))
                               << installed(QStringLiteral("lib/velmora/cacert.pem"));
    QTest::newRow("icon and bundle removed") << true << QStringLiteral("none") << QStringLiteral("none");
}

void InstallTest::installedProgramFindsItsShippedFiles()
{
    QFETCH(bool, removeShippedFiles);
    QFETCH(QString, icon);
    QFETCH(QString, bundle);
    // Nothing puts these files back, so slots that run after this one must not need them.
    if (removeShippedFiles) {
        QVERIFY(QFile::remove(installed(QStringLiteral("lib/velmora/icon.png"))));
        QVERIFY(QFile::remove(installed(QStringLiteral("lib/velmora/cacert.pem"))));
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this variable set the program has to print its findings and end by itself; otherwise
    // the wait below would run into its three minutes.
    env.insert(QStringLiteral("VELMORA_STARTUP_CHECK"), QStringLiteral("1"));
    // A value as it might come from the calling environment. The report has to name the tree's own
    // bundle, or none once that is removed, so this path showing up instead fails the test.
    env.insert(QStringLiteral("SSL_CERT_FILE"), QStringLiteral("/inherited/bundle.pem"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(installed(QStringLiteral("bin/velmora")), {});
    QVERIFY(app.waitForFinished(180000));
    // Checked apart from the exit code, which means nothing after a crash.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);

    // Split into lines because contains() on a string list compares whole entries: a longer path
    // or another image size does not match.
    const QStringList lines = QString::fromLocal8Bit(app.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("startup check: window icon ") + icon), qPrintable(lines.join('\n')));
    QVERIFY2(
        lines.contains(QStringLiteral("startup check: certificate bundle ") + bundle), qPrintable(lines.join('\n')));
}

void InstallTest::desktopEntrySpeaksEveryShippedLanguage()
{
    QFile file(installed(QStringLiteral("share/applications/velmora.desktop")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Returns the text after the first line that starts with the key and an equals sign. Looking
    // for Comment skips a line such as Comment[de]=..., because the character after the key is a
    // bracket there. A missing key gives an empty string.
    const auto value = [&lines](const QString &key) {
        for (const QString &line : lines) {
            if (line.startsWith(key + u'='))
                return line.mid(key.size() + 1);
        }
        return QString();
    };
    QCOMPARE(value(QStringLiteral("Comment")), QStringLiteral("Download videos from YouTube channels, playlists and single videos"));
    // The languages come from the application's own list, so adding one there without translating
    // the desktop entry fails here.
    for (const DisplayLanguage::Choice &language : DisplayLanguage::shipped()) {
        for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Keywords")}) {
            const QString translated = value(QStringLiteral("%1[%2]").arg(key, language.code));
            // A translation that merely repeats the untranslated text counts as missing.
            QVERIFY2(!translated.isEmpty() && translated != value(key), qPrintable(key + u'[' + language.code + u']'));
        }
        // Keywords is a list in the desktop entry format, and each item ends with a semicolon, the
        // last one included.
        QVERIFY(value(QStringLiteral("Keywords[%1]").arg(language.code)).endsWith(u';'));
    }
}

void InstallTest::installedProgramSpeaksTheDesktopsLanguage_data()
{
    // The desktop column becomes LANG, an empty setting means that no settings file is written,
    // and expected joins the language code and the text direction with a space.
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English desktop") << QStringLiteral("en_US") << QString() << QStringLiteral("en LTR");
    QTest::newRow("German desktop") << QStringLiteral("de_DE") << QString() << QStringLiteral("de LTR");
    QTest::newRow("Arabic desktop") << QStringLiteral("ar_EG") << QString() << QStringLiteral("ar RTL");
    // A language the program does not ship falls back to English and must not leave the interface
    // without one.
    QTest::newRow("unshipped desktop language") << QStringLiteral("ko_KR") << QString() << QStringLiteral("en LTR");
    QTest::newRow("chosen in the settings") << QStringLiteral("de_DE") << QStringLiteral("ja") << QStringLiteral("ja LTR");
}

// The real program from the installed tree: the desktop's language through the environment, or the setting's.
void InstallTest::installedProgramSpeaksTheDesktopsLanguage()
{
    QFETCH(QString, desktop);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    // A fresh home for each row keeps the settings of the person running the tests, and those of
    // earlier rows, out of the result.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (!setting.isEmpty()) {
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".config/velmora"))));
        // The file object ends with this block, which closes and flushes it before the program
        // starts and reads it.
        QFile settings(home.filePath(QStringLiteral(".config/velmora/user_settings.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral(R"({"language": "%1"})").arg(setting).toUtf8());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG when the message language is chosen, so one
    // inherited from the caller would hide the row's value.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), desktop + QStringLiteral(".UTF-8"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("VELMORA_STARTUP_CHECK"), QStringLiteral("1"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(installed(QStringLiteral("bin/velmora")), {});
    QVERIFY(app.waitForFinished(180000));
    QCOMPARE(app.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(app.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("startup check: language ") + expected), qPrintable(lines.join('\n')));
    // Qt's own catalogue of the language comes along (Debian's, as the installed tree ships none).
    const QString code = expected.section(u' ', 0, 0);
    // For "de LTR" the code is de and the expected file qtbase_de.qm. English needs no catalogue,
    // so the program reports none.
    const QString qtCatalogue = code == u"en" ? QStringLiteral("none") : QStringLiteral("qtbase_%1.qm").arg(code);
    // Only the start and the end of the line are compared, because the folder of Qt's catalogues
    // differs between systems.
    QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                 [&qtCatalogue](const QString &line) {
                     return line.startsWith(QStringLiteral("startup check: Qt catalogue ")) && line.endsWith(qtCatalogue);
                 }),
        qPrintable(lines.join('\n')));
}

void InstallTest::validatorsAcceptTheDesktopFiles_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("package");
    // The package column serves only the skip message, which tells the reader what to install.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringLiteral("desktop-file-utils")
                                   << QStringList {installed(QStringLiteral("share/applications/velmora.desktop"))};
    // The --no-net option keeps the validator from looking up the links in the metadata, so the
    // result does not depend on a connection.
    QTest::newRow("AppStream metadata") << QStringLiteral("appstreamcli") << QStringLiteral("appstream")
                                        << QStringList {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                               QStringLiteral("--pedantic"),
                                               installed(
                                                   QStringLiteral("share/metainfo/org.example.velmora.metainfo.xml"))};
}

void InstallTest::validatorsAcceptTheDesktopFiles()
{
    QFETCH(QString, tool);
    QFETCH(QString, package);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing validator skips the row instead of failing it, so the remaining tests stay usable
    // on a machine without the tool.
    if (program.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 is not installed (Debian package %2; scripts/setup.sh installs it)")
                             .arg(tool, package)));
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(program, arguments);
    QVERIFY(validator.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(validator.readAll());
    // Success alone is not enough, since a validator can print warnings and still exit with 0; the
    // loop below therefore looks at each line. No output at all passes.
    QVERIFY2(validator.exitCode() == 0, qPrintable(output));
    // Only desktop-file-validate's hints may remain (see the README's "Install" section).
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(
            line.contains(QStringLiteral(": hint: ")) || line.contains(QStringLiteral("Validation was successful")),
            qPrintable(line));
}

// The test itself needs no display: QImage reads the icons without a GUI application object, and
// the installed program runs as a process of its own.
QTEST_GUILESS_MAIN(InstallTest)
#include "test_install.moc"
