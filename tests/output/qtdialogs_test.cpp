// The real dialogs' open with the desktop's default program, against stand-ins for the desktop's
// launcher (xdg-open) and its table of default programs (xdg-mime), put first on PATH; and the
// open dialog, the list and the project lines dialog answered as a user would. Qt's offscreen
// platform opens nothing: run on X11, under a virtual X server (see CMakeLists.txt).

#include "output/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace corbel::output {
namespace {

// One desktop as the test sets it up, and what QtDialogs must then do: the first three fields are
// the setup, the last two the expectation.
struct Desktop {
    // Also the suffix of the test's name, so letters and digits only, as GoogleTest requires.
    const char* name;
    const char* xdgMimeAnswer; // null: no xdg-mime
    bool launcher;             // an xdg-open
    bool opens;                // what the open answers
    bool launched;             // whether the launcher was handed the file
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Desktop; a
// failing row then prints its name instead of the struct's bytes.
void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

// Qt finds the launcher once and keeps its path: every case uses the one folder of stand-ins.
class OpenWithDefaultApplication : public testing::TestWithParam<Desktop> {
protected:
    static void SetUpTestSuite() { bin_ = new QTemporaryDir; }
    static void TearDownTestSuite() { delete bin_; }

    void SetUp() override
    {
        ASSERT_TRUE(bin_->isValid());
        // The folder is shared, so a script or a "launched" file of the row before would otherwise
        // count for this one.
        for (const char* name : {"xdg-mime", "xdg-open", "launched"})
            QFile::remove(bin_->filePath(QLatin1String(name)));
        oldPath_ = qgetenv("PATH");
        // The folder stands first, so a script in it is found before an installed program of the
        // same name. TearDown puts the old PATH back.
        qputenv("PATH", QFile::encodeName(bin_->path()) + ":/usr/bin:/bin");
    }
    void TearDown() override { qputenv("PATH", oldPath_); }

    // Writes an executable shell script into the folder; without the owner's execute permission it
    // could not be started.
    void script(const QString& name, const QByteArray& body)
    {
        QFile f(bin_->filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        // Closed before anything runs it, so that the whole body is on disk.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Static because the path Qt keeps must stay valid from one row to the next.
    static QTemporaryDir* bin_;
    QByteArray oldPath_;
};

QTemporaryDir* OpenWithDefaultApplication::bin_ = nullptr;

TEST_P(OpenWithDefaultApplication, SaysWhetherAProgramOpensTheFile)
{
    const Desktop& d = GetParam();
    const QString launched = bin_->filePath(QStringLiteral("launched"));
    // An empty answer still makes a script: it prints a blank line, which stands for a type
    // without a program. A null answer makes none.
    if (d.xdgMimeAnswer) script(QStringLiteral("xdg-mime"), QByteArray("echo '") + d.xdgMimeAnswer + "'\n");
    if (d.launcher) script(QStringLiteral("xdg-open"), "echo \"$1\" > '" + QFile::encodeName(launched) + "'\n");
    const QString picture = bin_->filePath(QStringLiteral("snap.BMP"));

    QtDialogs dialogs;
    EXPECT_EQ(dialogs.openWithDefaultApplication(picture), d.opens);
    if (d.launched) {
        // The launcher is a process of its own and may write its file after the call has returned,
        // hence the wait of up to 10 s.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(launched); }, 10000));
        QFile f(launched);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The launcher gets a file URL, not a plain path; trimmed() drops the line end that echo
        // adds.
        EXPECT_EQ(QString::fromUtf8(f.readAll().trimmed()), QUrl::fromLocalFile(picture).toString());
    } else {
        // Gives a launcher started by mistake time to leave its file before the test looks for it.
        QTest::qWait(200);
        EXPECT_FALSE(QFile::exists(launched)) << "the launcher was not to be started";
    }
}

// The rows differ in who decides. An empty answer from xdg-mime means false although a launcher
// exists; with no answer to go by, the launcher's presence decides, so the last two rows give true
// and false.
INSTANTIATE_TEST_SUITE_P(Desktops, OpenWithDefaultApplication,
                         testing::Values(Desktop{"AViewerForTheType", "viewer.desktop", true, true, true},
                                         Desktop{"NoProgramForTheType", "", true, false, false},
                                         Desktop{"NoTableOfDefaultsLeavesItToTheLauncher", nullptr, true, true, true},
                                         Desktop{"NoLauncher", nullptr, false, false, false}),
                         [](const testing::TestParamInfo<Desktop>& row) { return std::string(row.param.name); });

// Answers the next modal dialog as the user would, once it is up.
class Answer {
public:
    // Make it before the call that opens the dialog: that call blocks in the dialog's own event
    // loop, and the timer fires from within that loop.
    explicit Answer(std::function<void(QDialog&)> answer)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
            // Null while no modal widget is up or when it is not a QDialog; the timer then just
            // tries again 10 ms later.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            // Stopped before answering, so that one Answer serves one dialog even if the answer
            // itself runs events.
            poll_.stop();
            answer(*dialog);
        });
        poll_.start(10);
    }

private:
    QTimer poll_;
};

TEST(ProjectLinesDialog, GivesTheLinesAsEditedOrNothingWhenCancelled)
{
    QtDialogs dialogs;
    const ProjectLines before{QStringLiteral("Depot"), QStringLiteral("C1"), QStringLiteral("Designer A"), QString()};
    {
        // The block ends this Answer before the cancelling one below is made, so the two can never
        // compete for a dialog.
        const Answer typed([](QDialog& dialog) {
            // The edits are taken by position, in the order of the ProjectLines fields: 1 is the
            // one that held "C1", 3 the empty last one.
            const QList<QLineEdit*> lines = dialog.findChildren<QLineEdit*>();
            ASSERT_EQ(lines.size(), 4);
            EXPECT_EQ(lines[1]->text(), QStringLiteral("C1")); // opened with the lines as they were
            lines[1]->setText(QStringLiteral("C12"));
            lines[3]->setText(QStringLiteral("Checker B"));
            // Clicks the real button instead of calling accept(), so the button's connection is
            // tested too.
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        const std::optional<ProjectLines> edited = dialogs.projectLines(before);
        ASSERT_TRUE(edited);
        EXPECT_EQ(*edited, (ProjectLines{QStringLiteral("Depot"), QStringLiteral("C12"), QStringLiteral("Designer A"),
                                         QStringLiteral("Checker B")}));
    }
    const Answer cancelled([](QDialog& dialog) {
        // Edits a line first: on Cancel the edit must be dropped and nothing returned, not even
        // the lines as they were.
        dialog.findChildren<QLineEdit*>()[0]->setText(QStringLiteral("other"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_FALSE(dialogs.projectLines(before));
}

TEST(ChooseItem, GivesTheIndexPicked)
{
    QtDialogs dialogs;
    const Answer picked([](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>();
        ASSERT_TRUE(list);
        list->setCurrentIndex(2);
        dialog.accept();
    });
    EXPECT_EQ(
        dialogs.chooseItem(QStringLiteral("Open the corbel:"), QStringLiteral("open"),
                           {QStringLiteral("A (line 2)"), QStringLiteral("A (line 3)"), QStringLiteral("line 4")}),
        std::optional<int>(2));
    // The first Answer still exists here, but its timer stopped with its dialog, so this one alone
    // answers.
    const Answer cancelled([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(dialogs.chooseItem(QStringLiteral("Open the corbel:"), QStringLiteral("open"), {QStringLiteral("A")}));
}

TEST(OpenFileName, GivesAnExistingFileChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("C12.csv"));
    // Created empty beforehand, since the dialog is to accept a file that exists.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QtDialogs dialogs;
    const Answer chosen([](QDialog& dialog) { dialog.accept(); }); // the start name, as shown
    EXPECT_EQ(dialogs.openFileName(QStringLiteral("Design files and schedules, CSV (*.csv);;All Files (*)"), file),
              std::optional<QString>(file));
}

} // namespace
} // namespace corbel::output

int main(int argc, char** argv)
{
    // Made before GoogleTest starts, since widgets need a QApplication; it also takes Qt's own
    // options, such as -platform, out of argv first.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
