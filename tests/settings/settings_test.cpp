// The settings file: read whole, or refused with a message that says what is wrong.

#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corbel;

class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString write(const QByteArray& content)
    {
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
        QVERIFY(content.contains(from));
        content.replace(from, to);
        QString error;
        QVERIFY(!Settings::load(write(content), error));
        QVERIFY2(error.contains(says), qPrintable(error));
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
