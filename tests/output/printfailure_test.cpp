// The print button when something under it fails: the print server stops once the printer is
// chosen, or the queue is paused. Each time the user is told what happened, the window is left as
// it was, and no file is left that the user was not told of.

#include "printfixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace corbel::test {
namespace {

testing::Environment* const printServer =
    testing::AddGlobalTestEnvironment(new PrintEnvironment(PrivateCups::Queues::Pdf));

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
    const AnsweringDialogs::Message& m = dialogs_.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("print failed"));
    EXPECT_EQ(m.icon, MessageIcon::Stop);
    for (const char* part : {"\"pdf\"", "print service", "Nothing was printed"})
        EXPECT_TRUE(m.text.contains(QLatin1String(part))) << m.text.toStdString();
    EXPECT_EQ(dialogs_.nameBoxes, 0);
    EXPECT_TRUE(dialogs_.opened.isEmpty());
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(entries(PrintEnvironment::tempFolder()), spoolBefore) << "Qt's spooled page is gone";
    expectWindowAsItWas();

    ASSERT_TRUE(back) << cups().logTail();
    EXPECT_EQ(cups().allJobs(), jobsBefore_) << "no job reached the queue";
    dialogs_ = AnsweringDialogs();
    press();
    expectPagesPrinted(1);
    EXPECT_EQ(dialogs_.messages, std::vector<AnsweringDialogs::Message>{savedInBmp});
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
    const AnsweringDialogs::Message& m = dialogs_.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("print aborted"));
    EXPECT_TRUE(m.text.contains(QLatin1String("print service"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QLatin1String("No printer is installed"))) << m.text.toStdString();
    EXPECT_EQ(dialogs_.nameBoxes, 0);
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
    const AnsweringDialogs::Message paused{QString::fromUtf8(c.told), QStringLiteral("printer paused"),
                                           MessageIcon::Information};
    EXPECT_EQ(dialogs_.messages, (std::vector<AnsweringDialogs::Message>{paused, savedInBmp}));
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

} // namespace
} // namespace corbel::test
