// The user's preferences file: each line it understands taken, each other told by its line, no
// file at all no preference, and the units written without losing the file's other lines.

#include "settings/preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corbel;

// Qt Test runs each private slot as a test, apart from those ending in _data, which supply rows.
// The folder is shared by all of them and removed with the object, so a test that needs a missing
// file has to use a name no other test writes.
class PreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Kept out of the slots so that Qt Test does not run it as a test. Each call replaces the
    // content left by the one before, and the file is closed on return, before the caller reads
    // it.
    QString write(const QByteArray& content)
    {
        const QString path = dir_.filePath(QStringLiteral("preferences.conf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

private slots:
    // Fills the table for the slot of the same name without _data, which then runs once for each
    // row. The column names and types must match its QFETCH lines.
    void readsTheDecimalSeparator_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("separator"); // empty: the locale's
        QTest::addColumn<QString>("error");     // what is told, after the file's name
        QTest::newRow("a period") << QByteArray("decimal-separator = .\n") << "."
                                  << "";
        QTest::newRow("a comma, without blanks") << QByteArray("decimal-separator=,") << ","
                                                 << "";
        QTest::newRow("the locale's") << QByteArray("decimal-separator = locale\n") << ""
                                      << "";
        // Blanks around the line and the carriage return before its end are not part of the value.
        QTest::newRow("comments and empty lines")
            << QByteArray("# the window's numbers\n\n  decimal-separator = ,  \r\n") << ","
            << "";
        QTest::newRow("an empty file") << QByteArray() << ""
                                       << "";
        QTest::newRow("another separator") << QByteArray("decimal-separator = ;\n") << ""
                                           << ":1: decimal-separator is \".\", \",\" or \"locale\", not \";\"";
        QTest::newRow("a line it does not know, the rest taken")
            << QByteArray("decimal separator = .\ndecimal-separator = ,\n") << ","
            << ":1: \"decimal separator = .\" is no preference (decimal-separator = ., , or locale; units = si or "
               "t-cm)";
        QTest::newRow("beside the units, in a section")
            << QByteArray("[General]\nunits = si\ndecimal-separator = .\n") << "."
            << "";
        // A wrong units line is told even when only the decimal separator is asked for.
        QTest::newRow("units of no system") << QByteArray("units = kN\n") << ""
                                            << ":1: units is \"si\" or \"t-cm\", not \"kN\"";
    }
    void readsTheDecimalSeparator()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, separator);
        QFETCH(QString, error);
        QString told;
        const std::optional<char> chosen = Preferences(write(content)).decimalSeparator(&told);
        // No choice is turned into an empty string, the way the table writes the locale's
        // separator.
        QCOMPARE(chosen ? QString(QLatin1Char(*chosen)) : QString(), separator);
        if (error.isEmpty())
            QCOMPARE(told, QString());
        else
            QCOMPARE(told, dir_.filePath(QStringLiteral("preferences.conf")) + error);
    }

    void noFileIsNoPreference()
    {
        // Unlike a line that is not understood, a missing file is not told as an error: the text
        // stays empty and both questions get their default answer.
        QString told;
        const Preferences preferences(dir_.filePath(QStringLiteral("none.conf")));
        QVERIFY(!preferences.decimalSeparator(&told));
        QVERIFY(!preferences.siUnits());
        QCOMPARE(told, QString());
    }

    // Ctrl+I's choice replaces the units line and keeps every other line, comments too; a folder
    // that is not there yet is made.
    void theUnitsAreWrittenBesideTheOtherLines()
    {
        // The separator and the comment stand before the units line, so the comparison below also
        // shows that their order is kept.
        const QString path = write("# mine\ndecimal-separator = ,\nunits = t-cm\n");
        Preferences preferences(path);
        QVERIFY(preferences.setSiUnits(true));
        QVERIFY(preferences.siUnits());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("# mine\ndecimal-separator = ,\nunits = si\n"));
        QCOMPARE(preferences.decimalSeparator(), std::optional<char>(','));

        Preferences fresh(dir_.filePath(QStringLiteral("new/folder/preferences.conf")));
        QVERIFY(fresh.setSiUnits(true));
        QVERIFY(fresh.siUnits());
        // The first call made the folders and the file; this one has to change a file that is
        // already there.
        QVERIFY(fresh.setSiUnits(false));
        QVERIFY(!fresh.siUnits());
    }

    void livesInTheUsersConfigurationFolder()
    {
        // Only the end of the path is compared, since the folder before it depends on the user and
        // the platform.
        QVERIFY(Preferences::defaultPath().endsWith(QStringLiteral("/corbel-design/preferences.conf")));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// there because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(PreferencesTest)
#include "preferences_test.moc"
