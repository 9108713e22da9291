// The print button of the real main window, against the private CUPS with its PDF queue.

#include "printedpage.h"
#include "printfixture.h"
#include "ui/form1.h"
#include "ui/settings.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace corbel::test {
namespace {

testing::Environment* const printServer =
    testing::AddGlobalTestEnvironment(new PrintEnvironment(PrivateCups::Queues::Pdf));

class MainWindowPrint : public PrintServerTest {
protected:
    void SetUp() override
    {
        PrintServerTest::SetUp();
        if (!ready()) return;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QString error;
        settings_ = ui::Settings::load(QStringLiteral(CORBEL_SETTINGS_FILE), error);
        ASSERT_TRUE(settings_) << error.toStdString();
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        QFile::remove(QString::fromStdString(PrintEnvironment::cups().pagePath()));
        completedBefore_ = PrintEnvironment::cups().completedJobs();
        window_ = std::make_unique<ui::Form1>(*settings_, dialogs_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override
    {
        if (!window_) return;
        window_.reset();
        QDir::setCurrent(previousFolder_);
        PrintEnvironment::cups().waitUntilIdle(60);
    }

    void pressPrint() { window_->findChild<QPushButton*>(QStringLiteral("Command4"))->click(); }

    std::optional<ui::Settings> settings_;
    QTemporaryDir folder_;
    QString previousFolder_;
    AnsweringDialogs dialogs_;
    std::unique_ptr<ui::Form1> window_;
    int completedBefore_ = 0;
};

TEST_F(MainWindowPrint, PrintsTheDesignedWindowThenSavesAndOpensItsPicture)
{
    window_->designButton()->click();
    ASSERT_TRUE(window_->designState().designed);
    window_->field(3)->setFocus();
    pressPrint();

    ASSERT_TRUE(PrintEnvironment::cups().waitUntilIdle(60)) << PrintEnvironment::cups().logTail();
    EXPECT_EQ(PrintEnvironment::cups().completedJobs() - completedBefore_, 1);
    const PrintedPage page = PrintedPage::read(QString::fromStdString(PrintEnvironment::cups().pagePath()));
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    EXPECT_EQ(page.pages, 1);
    ASSERT_EQ(page.images.size(), 1);
    EXPECT_EQ(page.images[0].width, window_->width());
    EXPECT_EQ(page.images[0].height, window_->height());

    const QString bmp = QDir(folder_.path()).absoluteFilePath(QStringLiteral("snapshot.BMP"));
    EXPECT_EQ(dialogs_.opened, QStringList{bmp});
    EXPECT_EQ(QImage(bmp).size(), window_->size());
    EXPECT_EQ(QApplication::focusWidget(), window_->designButton()) << "the picture shows the focus on DESIGN";
    EXPECT_TRUE(window_->designState().designed);
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(MainWindowPrint, RefusesWithoutADesign)
{
    pressPrint();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("  design first then print  "));
    EXPECT_EQ(dialogs_.messages[0].title, QStringLiteral("print aborted"));
    EXPECT_EQ(dialogs_.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs_.nameBoxes, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PrintEnvironment::cups().pagePath())));
}

} // namespace
} // namespace corbel::test
