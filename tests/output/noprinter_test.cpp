// The print button on a system with no printer at all: a private scheduler with no queue.

#include "output/print/printcommand.h"
#include "printfixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corbel::test {
namespace {

// Registered while globals are initialised, so the environment is in place before RUN_ALL_TESTS
// sets environments up. googletest takes ownership of it and deletes it, so nothing here may.
testing::Environment* const printServer =
    testing::AddGlobalTestEnvironment(new PrintEnvironment(PrivateCups::Queues::None));

// The parameter is the design record's `designed` flag: the answer must be the same whether or not
// there is a design.
class NoPrinter : public PrintServerTest, public testing::WithParamInterface<bool> {};

TEST_P(NoPrinter, SaysSoBeforeAnythingElseHappens)
{
    ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "the private scheduler has no queue";
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // An empty working folder makes any file written under a relative path show up in the
    // emptiness check below.
    QDir::setCurrent(folder.path());
    StandInWindow window;
    const QRect geometry = window.geometry();
    QGuiApplication::clipboard()->setText(QStringLiteral("copied before"));
    DesignRecord design;
    design.designed = GetParam();
    TestDialogs dialogs = printDialogs();

    output::printCommand({&window, window.design, &design, &dialogs, QStringLiteral("credit")});
    // Put back before the first ASSERT that follows, which returns at once on failure and would
    // leave later tests in a folder that is removed with this test.
    QDir::setCurrent(previous);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("print aborted"));
    EXPECT_EQ(dialogs.messages[0].icon, output::MessageIcon::Information);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QLatin1String("No printer is installed")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.inputPrompts.size(), 0);
    EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied before"));
    EXPECT_TRUE(window.other->hasFocus());
    // Hidden is needed because isEmpty would otherwise pass over a dot file left in the folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), geometry);
}

INSTANTIATE_TEST_SUITE_P(DesignOrNot, NoPrinter, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "WithADesign" : "WithoutADesign";
                         });

} // namespace
} // namespace corbel::test
