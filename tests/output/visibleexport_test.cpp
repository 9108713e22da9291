// The export as the program makes it: an office with a display, invisible until the filled sheet
// is shown. Run under a virtual X server (see CMakeLists.txt).

#include "cellreadback.h"
#include "installedsettings.h"
#include "officetesting.h"
#include "testdialogs.h"

#include "design/designcommand.h"
#include "designtexts.h"
#include "output/calcsheet/calcsheetcommand.h"
#include "output/office/sheet.h"
#include "output/office/showndocuments.h"
#include "settings/settings.h"
#include "ui/form1.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace corbel {
namespace {

// Calls the export command directly, without the window. The office must stay up for as long as
// its document is shown, and the saved file is opened again only after that office has gone.
TEST(VisibleExport, ShowsTheFilledSheetAndEndsWhenItCloses)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run under a virtual X server";
    const std::optional<Settings> settings = test::installedSettings();
    const DesignRecord design = designCommand(defaultTexts(defaultCode()), DesignSettings{});
    test::TestDialogs dialogs;
    const QString name = test::testFolder() + QStringLiteral("/visible.xls");
    dialogs.standingSave = name;
    QString lastChosenName;

    output::ExportRequest request = output::exportRequestFor(*settings);
    // The request holds only the addresses of the design, the dialogs and the last chosen name, so
    // these locals have to live until exportCommand returns.
    request.design = &design;
    request.dialogs = &dialogs;
    request.lastChosenName = &lastChosenName;
    output::exportCommand(request); // the office the program starts: not headless

    for (const test::ShownMessage& m : dialogs.messages) ADD_FAILURE() << m.text.toStdString();
    // The count is taken before the documents are closed: exportCommand has returned, yet one
    // office must still be running to show the sheet.
    EXPECT_EQ(test::runningOffices(), 1);
    office::closeShownDocuments();
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));
    EXPECT_TRUE(test::officeProcesses().empty());
    EXPECT_TRUE(test::leftProfiles().isEmpty());

    office::Document saved = test::reader().open(name, QString());
    EXPECT_EQ(test::cellNumber(saved.firstSheet(), QStringLiteral("d46")), test::kept(design, "As"));
    EXPECT_TRUE(saved.firstSheet().isProtected());
    saved.close();
}

// Goes the whole way through the window: two fields are filled, the design and export buttons
// pressed, and the saved file read back. e10 and e17 must hold the typed 31 and 45, and d46 the As
// of the window's own design.
TEST(VisibleExport, TheMainWindowsButtonExportsWhatTheWindowShows)
{
    const std::optional<Settings> settings = test::installedSettings();
    test::TestDialogs dialogs;
    const QString name = test::testFolder() + QStringLiteral("/from-window.xls");
    dialogs.standingSave = name;
    ui::Form1 window(*settings, dialogs);
    window.show();
    // At a Qu of 30 the ratio 6 / 30 would be exactly 0.2 and not below it; 31 gives about 0.194,
    // so the design is expected to tell one message.
    window.field(1)->setText(QStringLiteral("31"));
    window.field(17)->setText(QStringLiteral("45"));
    window.designButton()->click();
    ASSERT_TRUE(window.design().designed);
    // Nu / Qu = 6 / 31 is below 0.2: the design is told beside its results.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("code checks"));
    // Drops the design's message, or the loop after the export would report it as a failure of the
    // export.
    dialogs.messages.clear();
    window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();

    for (const test::ShownMessage& m : dialogs.messages) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(test::runningOffices(), 1);
    office::closeShownDocuments();
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));
    EXPECT_TRUE(test::officeProcesses().empty());
    EXPECT_TRUE(window.design().designed) << "the export leaves the design standing";

    office::Document saved = test::reader().open(name, QString());
    EXPECT_EQ(test::cellNumber(saved.firstSheet(), QStringLiteral("e10")), 31);
    EXPECT_EQ(test::cellNumber(saved.firstSheet(), QStringLiteral("e17")), 45);
    EXPECT_EQ(test::cellNumber(saved.firstSheet(), QStringLiteral("d46")), test::kept(window.design(), "As"));
    saved.close();
}

// A failed export leaves the window as it was: its design standing, its result lines, no busy
// cursor, and the button ready for the next export, which works once the template is whole again.
TEST(VisibleExport, TheWindowKeepsItsDesignWhenTheExportFails)
{
    std::optional<Settings> settings = test::installedSettings();
    const QString broken = test::testFolder() + QStringLiteral("/short_cantilever");
    {
        // The braces close both files before the export runs, so the cut copy is fully written by
        // then. left(4096) returns the whole of a shorter input, so the template has to be longer
        // than that for the copy to be broken.
        QFile in(QStringLiteral(CORBEL_TEMPLATE_PATH)), out(broken);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.readAll().left(4096)); // cut short, as a copy onto a full disk leaves it
    }
    settings->templatePath = broken; // the window reads its settings at each press
    test::TestDialogs dialogs;
    const QString name = test::testFolder() + QStringLiteral("/after-failure.xls");
    dialogs.standingSave = name;
    ui::Form1 window(*settings, dialogs);
    window.show();
    window.designButton()->click();
    ASSERT_TRUE(window.design().designed);
    // The texts and As are copied before the failing export, so that the later checks compare with
    // the old state and not with whatever the window holds by then.
    const QStringList lines = {window.findChild<QLabel*>(QStringLiteral("Label25"))->text(),
                               window.findChild<QLabel*>(QStringLiteral("Label26"))->text(),
                               window.findChild<QLabel*>(QStringLiteral("Label27"))->text()};
    const double As = test::kept(window.design(), "As");
    QPushButton* exportButton = window.findChild<QPushButton*>(QStringLiteral("Command5"));

    exportButton->click();

    // Exactly one message also means that the design told none: the list has not been cleared
    // since the window was made.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(broken)) << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(window.design().designed);
    EXPECT_EQ(test::kept(window.design(), "As"), As);
    EXPECT_EQ((QStringList{window.findChild<QLabel*>(QStringLiteral("Label25"))->text(),
                           window.findChild<QLabel*>(QStringLiteral("Label26"))->text(),
                           window.findChild<QLabel*>(QStringLiteral("Label27"))->text()}),
              lines);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
    EXPECT_TRUE(test::officeProcesses().empty());
    EXPECT_TRUE(test::leftProfiles().isEmpty());

    settings->templatePath = QStringLiteral(CORBEL_TEMPLATE_PATH);
    // The same window exports again without a new design, so d46 must hold the As taken before the
    // failure.
    exportButton->click();

    // The list still holds the first export's message, so a size of 1 says that the second export
    // added none.
    EXPECT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();
    EXPECT_EQ(test::runningOffices(), 1);
    office::closeShownDocuments();
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));
    office::Document saved = test::reader().open(name, QString());
    EXPECT_EQ(test::cellNumber(saved.firstSheet(), QStringLiteral("d46")), As);
    saved.close();
}

} // namespace
} // namespace corbel
