// The print button when something under it fails: the print server stops once the printer is
// chosen, the queue is paused, the BMP's folder is read-only or full. Each time the user is told
// what happened, the window is left as it was, and no file is left that the user was not told of.

#include "ownmounts.h"
#include "printfixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace corbel::test {
namespace {

// Mounts of the process's own: the full and read-only folders are small tmpfs mounts.
testing::Environment* const printServer =
    testing::AddGlobalTestEnvironment(new PrintEnvironment(PrivateCups::Queues::Pdf, PrintEnvironment::Mounts::Own));

class PrintFailure : public PrintCommandTest {};

// The print server stops while the command holds the printer that Qt listed and has set its
// page: the page cannot be sent. Once the server is back, the same window prints.
TEST_F(PrintFailure, APrintServerThatStopsOnceThePrinterIsChosenIsReported)
{
    const QStringList spoolBefore = entries(PrintEnvironment::tempFolder());
    bool stoppedThere = false;
    atThePicture([&] {
        stoppedThere = window_->design->hasFocus();
        cups().stop();
    });

    press();
    const bool back = cups().restart();

    ASSERT_TRUE(stoppedThere) << "the server was to stop after the printer was chosen";
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    const ShownMessage& m = dialogs_.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("print failed"));
    EXPECT_EQ(m.icon, output::MessageIcon::Stop);
    for (const char* part : {"\"pdf\"", "print service", "Nothing was printed"})
        EXPECT_TRUE(m.text.contains(QLatin1String(part))) << m.text.toStdString();
    EXPECT_EQ(dialogs_.inputPrompts.size(), 0);
    EXPECT_TRUE(dialogs_.opened.isEmpty());
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(entries(PrintEnvironment::tempFolder()), spoolBefore) << "Qt's spooled page is gone";
    expectWindowAsItWas();

    ASSERT_TRUE(back) << cups().logTail();
    EXPECT_EQ(cups().allJobs(), jobsBefore_) << "no job reached the queue";
    dialogs_ = printDialogs();
    press();
    expectPagesPrinted(1);
    EXPECT_EQ(dialogs_.messages, std::vector<ShownMessage>{savedInBmp});
    EXPECT_EQ(dialogs_.opened, QStringList{inFolder(QStringLiteral("snapshot.BMP"))});
}

// A stopped server before the press: the printer cannot be listed, which is not the same as
// having none.
TEST_F(PrintFailure, APrintServerStoppedBeforeThePressIsNotTakenForNoPrinter)
{
    cups().stop();
    press();
    ASSERT_TRUE(cups().restart()) << cups().logTail();

    ASSERT_EQ(dialogs_.messages.size(), 1u);
    const ShownMessage& m = dialogs_.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("print aborted"));
    EXPECT_TRUE(m.text.contains(QLatin1String("print service"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QLatin1String("No printer is installed"))) << m.text.toStdString();
    EXPECT_EQ(dialogs_.inputPrompts.size(), 0);
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_FALSE(window_->design->hasFocus()) << "nothing was begun";
    expectWindowAsItWas();
}

// A paused (disabled) queue still takes the job and holds it: no failure, but the user must not
// believe that the page printed. The picture is saved as usual.
struct PauseCase {
    const char* name;
    std::vector<std::string> disable; // the cupsdisable command
    const char* told;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PausedPrinter : public PrintCommandTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(PausedPrinter, IsReportedAndThePageWaitsInTheQueueUntilItIsResumed)
{
    const PauseCase& c = GetParam();
    ASSERT_TRUE(cups().run(c.disable)) << cups().logTail();

    press();
    const int queued = cups().allJobs() - jobsBefore_;
    const int completed = cups().completedJobs() - completedBefore_;
    ASSERT_TRUE(cups().run({"cupsenable", PrivateCups::queue})) << cups().logTail();

    EXPECT_EQ(queued, 1);
    EXPECT_EQ(completed, 0);
    const ShownMessage paused{QString::fromUtf8(c.told), QStringLiteral("printer paused"),
                              output::MessageIcon::Information};
    EXPECT_EQ(dialogs_.messages, (std::vector<ShownMessage>{paused, savedInBmp}));
    EXPECT_EQ(dialogs_.opened, QStringList{inFolder(QStringLiteral("snapshot.BMP"))});
    expectWindowAsItWas();
    expectPagesPrinted(1); // once resumed
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, PausedPrinter,
    testing::Values(PauseCase{"WithAReason",
                              {"cupsdisable", "-r", "out of paper", PrivateCups::queue},
                              "The printer \"pdf\" is paused (out of paper). The page waits in its queue and prints "
                              "once the printer is resumed."},
                    PauseCase{"WithoutAReason",
                              {"cupsdisable", PrivateCups::queue},
                              "The printer \"pdf\" is paused. The page waits in its queue and prints once the "
                              "printer is resumed."}),
    [](const testing::TestParamInfo<PauseCase>& row) { return row.param.name; });

// The BMP's folder is a tmpfs of its own, made to refuse the picture.
enum class Folder { ReadOnly, Full, RoomForPart };

struct FolderCase {
    const char* name;
    Folder folder;
    bool oldSnapshot;   // a file of the same name stands there already
    const char* reason; // the system's, in the message
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

constexpr std::size_t tmpfsBytes = 64 * 1024; // a tenth of the window's picture
const QByteArray oldContent = QByteArrayLiteral("the picture saved by an earlier print");

class BmpFolder : public PrintCommandTest, public testing::WithParamInterface<FolderCase> {
protected:
    void SetUp() override
    {
        PrintCommandTest::SetUp();
        if (!ready()) return;
        require(PrintEnvironment::mountProblem());
        if (!ready()) return;
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("mnt")));
        mountPoint_ = inFolder(QStringLiteral("mnt")).toStdString();
        const std::string mounted = mountTmpfs(mountPoint_, tmpfsBytes);
        ASSERT_TRUE(mounted.empty()) << mounted;
        mounted_ = true;
    }
    void TearDown() override
    {
        if (mounted_) unmount(mountPoint_);
        PrintCommandTest::TearDown();
    }

    std::string mountPoint_;
    bool mounted_ = false;
};

TEST_P(BmpFolder, RefusingThePictureIsReportedAndLeavesNoFile)
{
    const FolderCase& c = GetParam();
    const QString mnt = QString::fromStdString(mountPoint_);
    if (c.oldSnapshot) {
        QFile old(mnt + QStringLiteral("/snap.BMP"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(oldContent);
    }
    if (c.folder == Folder::Full) {
        QFile filler(mnt + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    if (c.folder == Folder::ReadOnly) {
        const std::string readOnly = remountReadOnly(mountPoint_);
        ASSERT_TRUE(readOnly.empty()) << readOnly;
    }
    const QStringList before = entries(mnt);
    dialogs_.standingInput = QStringLiteral("mnt/snap");

    press();

    expectPagesPrinted(1);
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0], savedInBmp);
    const ShownMessage& m = dialogs_.messages[1];
    EXPECT_EQ(m.title, QStringLiteral("BMP not saved"));
    EXPECT_EQ(m.icon, output::MessageIcon::Stop);
    EXPECT_TRUE(m.text.contains(QLatin1Char('"') + mnt + QStringLiteral("/snap.BMP\""))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QLatin1String(c.reason))) << m.text.toStdString();
    EXPECT_TRUE(dialogs_.opened.isEmpty());
    EXPECT_EQ(entries(mnt), before) << "no partial or temporary file";
    if (c.oldSnapshot) {
        QFile old(mnt + QStringLiteral("/snap.BMP"));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), oldContent) << "the earlier picture is kept whole";
    }
    expectWindowAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Refusals, BmpFolder,
                         testing::Values(FolderCase{"ReadOnlyFolder", Folder::ReadOnly, false, "Read-only file system"},
                                         FolderCase{"FullFolder", Folder::Full, false, "No space left on device"},
                                         FolderCase{"FolderWithRoomForPartOfThePicture", Folder::RoomForPart, false,
                                                    "No space left on device"},
                                         FolderCase{"FolderWithRoomForPartKeepsTheEarlierPicture", Folder::RoomForPart,
                                                    true, "No space left on device"}),
                         [](const testing::TestParamInfo<FolderCase>& row) { return row.param.name; });

} // namespace
} // namespace corbel::test
