// The settings file: read whole, or refused with a message that says what is wrong.

#include "settings/preferences.h"
#include "settings/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corbel;

// Cases share one temporary folder, where write() puts the installed settings, usually with one
// part altered, for Settings::load to read back. The altered copy is written over on each call, so
// no case depends on the one before it. A refusal is an empty result with the reason in error, and
// each refusal case checks the words of that reason too, so that a file refused for some other
// cause does not pass.
class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString write(const QByteArray& content)
    {
        // The banner has to lie beside the settings file for a load to succeed. QFile::copy does
        // not replace an existing file, so calls after the first leave the copy as it is.
        QFile::copy(QStringLiteral(CORBEL_BANNER_FILE), dir_.filePath(QStringLiteral("about-banner.bmp")));
        const QString path = dir_.filePath(QStringLiteral("corbel-design.conf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

    static QByteArray installed()
    {
        QFile file(QStringLiteral(CORBEL_SETTINGS_FILE));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void readsTheInstalledFile()
    {
        QString error;
        const auto settings = Settings::load(write(installed()), error);
        QVERIFY2(settings, qPrintable(error));
        QVERIFY(!settings->designerName.isEmpty());
        QCOMPARE(settings->templatePassword.size(), 9);
        QCOMPARE(settings->sheetPassword.size(), 7);
    }

    void refusesWhatItCannotUse_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing key") << QByteArray("creditLine=") << QByteArray("credit=") << "lacks: print/creditLine";
        QTest::newRow("empty value") << QByteArray("name=\"Designer Name\"") << QByteArray("name=\"\"")
                                     << "lacks: designer/name";
        QTest::newRow("short password") << QByteArray("templatePassword=\"204820073\"")
                                        << QByteArray("templatePassword=\"2048\"") << "nine decimal digits";
        // The altered password still has seven characters, so only a test of the digits can refuse
        // it.
        QTest::newRow("sheet password not a number")
            << QByteArray("sheetPassword=\"2032007\"") << QByteArray("sheetPassword=\"20x2007\"") << "seven-digit";
        QTest::newRow("banner missing") << QByteArray("about-banner.bmp") << QByteArray("no-banner.bmp")
                                        << "cannot be read";
    }
    void refusesWhatItCannotUse()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, says);
        QByteArray content = installed();
        // Without the text to replace, the content would stay valid and the case would fail with
        // no hint that the installed file had changed.
        QVERIFY(content.contains(from));
        content.replace(from, to);
        QString error;
        QVERIFY(!Settings::load(write(content), error));
        QVERIFY2(error.contains(says), qPrintable(error));
    }

    // A settings file with a 50 MB line once took the window to 1.8 GB: past its limits a file is
    // refused unread, at once, with a message that names it.
    void refusesAFileBeyondItsLimits_data()
    {
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<QString>("says");
        QTest::newRow("a 50 MB line") << QByteArray(50 << 20, 'x') << QStringLiteral("more than the 1048576 bytes");
        // The comment line is 17 bytes with its newline, and 65536 of them make 1114112 bytes,
        // past 1048576 though each line is short.
        QTest::newRow("over 1 MB in short lines")
            << QByteArray("; a comment line\n").repeated((1 << 20) / 16) << QStringLiteral("more than the 1048576");
        // The six bytes of "name2=" and 4091 more make 4097, one past the limit.
        QTest::newRow("a line of 4097 bytes")
            << QByteArray("name2=") + QByteArray(4091, 'x') << QStringLiteral("is 4097 bytes long, more than the 4096");
    }
    void refusesAFileBeyondItsLimits()
    {
        QFETCH(QByteArray, added);
        QFETCH(QString, says);
        const QString path = write(installed() + "\n" + added + "\n");
        QElapsedTimer timer;
        // The clock starts after the file is written, so the time to write 50 MB does not count
        // against the second allowed.
        timer.start();
        QString error;
        QVERIFY(!Settings::load(path, error));
        QVERIFY2(error.contains(says) && error.contains(path), qPrintable(error));
        QVERIFY2(timer.elapsed() < 1000, "refused at once");

        // The user's preferences, past their own limit (64 KB), alike: read as the default, and not
        // written over.
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // A row whose whole file stays within 64 KB, as one long line may leave it, says nothing
        // about the preferences' limit and ends here.
        if (before.size() <= 64 * 1024) return;
        Preferences preferences(path);
        QVERIFY(!preferences.siUnits());
        QVERIFY(!preferences.setSiUnits(true));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == before);
    }

    void aLineOfTheMostBytesIsRead()
    {
        QByteArray content = installed();
        // Six bytes and 4090 make 4096, the longest line allowed, with the newline not counted.
        // The replacement needs the installed file to hold "[designer]" followed directly by a
        // newline.
        content.replace("[designer]\n", "[designer]\nname2=" + QByteArray(4090, 'x') + "\n");
        QString error;
        QVERIFY2(Settings::load(write(content), error), qPrintable(error));
    }

    void aMissingFileIsNamed()
    {
        QString error;
        QVERIFY(!Settings::load(dir_.filePath(QStringLiteral("nowhere.conf")), error));
        QVERIFY2(error.contains(QStringLiteral("nowhere.conf")) && error.contains(QStringLiteral("missing")),
                 qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
