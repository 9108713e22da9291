// The calc. sheet export when the world fails under it: the office killed half-way, a broken
// template, a folder that cannot be written or a disk that fills, no office at all. Whatever
// fails, the user is told what and where, no office or profile stays behind, the chosen folder
// holds nothing the export did not mean to leave, and no file is said to be saved that does not
// hold the filled sheet.

#include "cellreadback.h"
#include "designtexts.h"
#include "exporttesting.h"
#include "officetesting.h"
#include "privatemounts.h"
#include "testdialogs.h"

#include "design/designcommand.h"
#include "output/calcsheet/calcsheetcommand.h"
#include "output/office/sheet.h"
#include "output/office/showndocuments.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

namespace corbel {
namespace {

using test::TestDialogs;
using test::Tmpfs;

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// One export of the default design, headless, into a folder of its own; the template and the
// chosen name are the row's to break. What a row changes beyond the run is undone at its end.
struct FailureRun {
    DesignRecord design;
    TestDialogs dialogs;
    QString lastChosenName;
    output::ExportRequest request;
    QString folder; // the chosen name's
    QString chosen;
    std::vector<std::function<void()>> undo;

    explicit FailureRun(const QString& rowName)
        : folder(test::testFolder() + QLatin1Char('/') + rowName), chosen(folder + QStringLiteral("/calc sheet.xls"))
    {
        design = designCommand(defaultTexts(defaultCode()), DesignSettings{});
        if (!design.designed) throw std::runtime_error("the default design does not complete");
        request = test::headlessExportRequest(design, dialogs, lastChosenName);
        dialogs.standingSave = chosen;
        QDir().mkpath(folder);
    }
    ~FailureRun()
    {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    }
    FailureRun(const FailureRun&) = delete;
    FailureRun& operator=(const FailureRun&) = delete;

    // A disk of `bytes` as the chosen folder.
    Tmpfs& disk(std::int64_t bytes)
    {
        auto mounted = std::make_shared<Tmpfs>(folder, bytes);
        undo.push_back([mounted]() mutable { mounted.reset(); });
        return *mounted;
    }

    // A copy of the template beside the run's folder, made of what `broken` leaves of its bytes.
    void brokenTemplate(const std::function<QByteArray(const QByteArray&)>& broken)
    {
        request.templatePath = folder + QStringLiteral("-template/short_cantilever");
        writeFile(request.templatePath, broken(contentOf(QStringLiteral(CORBEL_TEMPLATE_PATH))));
    }

    void environment(const char* name, const QByteArray& value)
    {
        const QByteArray before = qgetenv(name);
        qputenv(name, value);
        undo.push_back([name, before] { qputenv(name, before); });
    }
};

// soffice.bin of the run's office killed as a crash would end it, and gone before this returns.
void killTheOffice()
{
    const std::vector<int> running = test::officeProcesses();
    if (running.empty()) throw std::runtime_error("no office is running to be killed");
    const int bin = running.front();
    ::kill(bin, SIGKILL);
    const bool gone = test::waitUntil([bin] {
        for (const int pid : test::officeProcesses())
            if (pid == bin) return false;
        return true;
    });
    if (!gone) throw std::runtime_error("the killed office is still there");
}

// Kills soffice.bin the moment a file whose name starts with `prefix` appears in `folder`, made
// there or renamed into it: so that the kill falls inside a store.
class KillWhenItAppears {
public:
    KillWhenItAppears(const QString& folder, const QString& prefix)
        : bin_(test::officeProcesses().empty() ? 0 : test::officeProcesses().front()),
          watch_({folder}, QFile::encodeName(prefix), [this](const QString&, const QString&) {
              ::kill(bin_, SIGKILL);
              killed_ = true;
              return true;
          })
    {
        if (bin_ == 0) throw std::runtime_error("no office is running to be killed");
    }
    // For a store that returned before the kill landed: the export goes no further until it has.
    void waitUntilKilled() const
    {
        if (!test::waitUntil([this] { return killed_.load(); }))
            throw std::runtime_error("the office was never killed");
    }

private:
    const int bin_;
    std::atomic<bool> killed_{false};
    test::NewNamesWatch watch_; // last: its thread ends before what it uses
};

// What the chosen name holds after the failure.
enum class Left {
    AsBefore,         // what it held before the export: nothing, or the user's own file
    FilledSheet,      // the filled sheet, stored before the office failed
    AsTheMessageSays, // one of the two, and the message says which
};

struct InjectedFailure {
    const char* name;
    std::function<void(FailureRun&)> inject;
    QStringList told; // pieces of the one message; %chosen and %template stand for the run's names
    Left left = Left::AsBefore;
    bool needsMounts = false;
    bool dialogShown = true;
};

void PrintTo(const InjectedFailure& row, std::ostream* out) { *out << row.name; }

class InjectedFailures : public testing::TestWithParam<InjectedFailure> {};

// What a folder holds, hidden files included, but for the filler of a full disk, which is the test's.
QStringList entriesOf(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("filler"));
    return entries;
}

std::string listed(QStringList entries)
{
    entries.sort();
    return entries.join(QLatin1String(" | ")).toStdString();
}

void expectTheFilledSheet(const QString& path, double As)
{
    office::Document saved = test::reader().open(path, QString()); // no password
    office::Sheet sheet = saved.firstSheet();
    EXPECT_TRUE(sheet.isProtected());
    EXPECT_EQ(test::cellNumber(sheet, QStringLiteral("d46")), As) << "the design's As";
    saved.close();
}

TEST_P(InjectedFailures, AreToldAndLeaveNothingHalfDone)
{
    const InjectedFailure& f = GetParam();
    if (f.needsMounts) CORBEL_NEEDS_MOUNTS();
    FailureRun run(QLatin1String(f.name));
    f.inject(run);
    const QStringList entriesBefore = entriesOf(run.folder);
    const bool chosenExisted = QFileInfo::exists(run.chosen);
    const QByteArray chosenBefore = contentOf(run.chosen);

    output::exportCommand(run.request);

    ASSERT_EQ(run.dialogs.messages.size(), 1u) << "one message, saying what failed";
    const test::ShownMessage& m = run.dialogs.messages.front();
    for (QString piece : f.told) {
        piece.replace(QLatin1String("%chosen"), run.chosen)
            .replace(QLatin1String("%template"), run.request.templatePath);
        EXPECT_TRUE(m.text.contains(piece)) << m.text.toStdString() << "\nlacks: " << piece.toStdString();
    }
    EXPECT_EQ(m.icon, output::MessageIcon::Stop);
    EXPECT_FALSE(m.text.contains(run.request.templatePassword) || m.text.contains(run.request.sheetPassword));
    EXPECT_EQ(run.dialogs.saveStartNames.size(), f.dialogShown ? 1u : 0u);

    EXPECT_EQ(test::runningOffices(), 0);
    EXPECT_TRUE(test::officeProcesses().empty()) << "an office process is left running";
    EXPECT_TRUE(test::leftProfiles().isEmpty()) << "left profiles: " << test::leftProfiles().join(' ').toStdString();

    Left left = f.left;
    if (left == Left::AsTheMessageSays)
        left = m.text.contains(QLatin1String("is saved")) ? Left::FilledSheet : Left::AsBefore;
    // No file is said to be saved that does not hold the filled sheet.
    EXPECT_EQ(m.text.contains(QLatin1String("is saved")), left == Left::FilledSheet) << m.text.toStdString();
    // No lock file, no half-written temporary copy, nothing else of the office's.
    QStringList entriesExpected = entriesBefore;
    if (left == Left::FilledSheet && !chosenExisted) entriesExpected << QFileInfo(run.chosen).fileName();
    EXPECT_EQ(listed(entriesOf(run.folder)), listed(entriesExpected));
    if (left == Left::AsBefore) {
        EXPECT_EQ(QFileInfo::exists(run.chosen), chosenExisted);
        EXPECT_TRUE(contentOf(run.chosen) == chosenBefore) << "the file the user had is untouched";
    } else {
        expectTheFilledSheet(run.chosen, test::kept(run.design, "As"));
    }
}

// Arms the kill as the save dialog answers, when the office has the template open: it falls in the
// one store, of the filled sheet.
std::function<void(FailureRun&)> killWhenItAppears(const char* prefix)
{
    return [prefix](FailureRun& r) {
        writeFile(r.chosen, "the user's earlier sheet");
        auto killer = std::make_shared<std::unique_ptr<KillWhenItAppears>>();
        r.dialogs.whileSaveAsked = [killer, prefix, folder = r.folder] {
            *killer = std::make_unique<KillWhenItAppears>(folder, QLatin1String(prefix));
        };
        r.request.beforeShow = [killer] { (*killer)->waitUntilKilled(); };
        r.undo.push_back([killer] { killer->reset(); });
    };
}

QByteArray notASpreadsheet(const QByteArray&) { return "Meeting notes\nNothing here is a calculation sheet.\n"; }

// The office stores 20 kB or so, beside a lock file and a temporary copy.
constexpr std::int64_t roomForASheet = 1 << 20;
constexpr std::int64_t smallDisk = 256 << 10;

INSTANTIATE_TEST_SUITE_P(
    Export, InjectedFailures,
    testing::Values(
        InjectedFailure{"OfficeKilledAsTheSaveDialogAnswers",
                        [](FailureRun& r) {
                            writeFile(r.chosen, "the user's earlier sheet");
                            r.dialogs.whileSaveAsked = killTheOffice;
                        },
                        {"%chosen", "cannot be filled; nothing was saved", "LibreOffice ended"}},
        InjectedFailure{"OfficeKilledWhileCellsAreWritten",
                        [](FailureRun& r) {
                            writeFile(r.chosen, "the user's earlier sheet");
                            r.request.beforeCell = [](const QString& cell) {
                                if (cell == QLatin1String("e10")) killTheOffice();
                            };
                        },
                        {"%chosen", "cannot be filled; nothing was saved", "LibreOffice ended"}},
        // The office writes a temporary copy ("lu....tmp") and renames it over the chosen name;
        // killed once the copy is begun, or once it is renamed but before the store has returned.
        // Wherever the kill falls, the message must say what the disk holds.
        InjectedFailure{"OfficeKilledWhileItWritesItsCopy",
                        killWhenItAppears("lu"),
                        {"%chosen", "LibreOffice ended"},
                        Left::AsTheMessageSays},
        InjectedFailure{"OfficeKilledAsItsCopyTakesTheChosenName",
                        killWhenItAppears("calc sheet.xls"),
                        {"%chosen", "LibreOffice ended"},
                        Left::AsTheMessageSays},

        InjectedFailure{
            "TemplateCutInHalf",
            [](FailureRun& r) { r.brokenTemplate([](const QByteArray& b) { return b.left(b.size() / 2); }); },
            {"%template", "cannot be opened"},
            Left::AsBefore,
            false,
            false},
        InjectedFailure{"TemplateEmpty",
                        [](FailureRun& r) { r.brokenTemplate([](const QByteArray&) { return QByteArray(); }); },
                        {"%template", "cannot be opened"},
                        Left::AsBefore,
                        false,
                        false},
        InjectedFailure{"TemplateReplacedByAText",
                        [](FailureRun& r) { r.brokenTemplate(notASpreadsheet); },
                        {"%template", "cannot be opened"},
                        Left::AsBefore,
                        false,
                        false},

        InjectedFailure{"FolderOnAReadOnlyDisk",
                        [](FailureRun& r) {
                            Tmpfs& disk = r.disk(smallDisk);
                            writeFile(r.chosen, "the user's earlier sheet");
                            disk.makeReadOnly();
                        },
                        {"%chosen", "cannot be saved", "read-only"},
                        Left::AsBefore,
                        true},
        InjectedFailure{"FolderOnAFullDisk",
                        [](FailureRun& r) {
                            Tmpfs& disk = r.disk(smallDisk);
                            writeFile(r.chosen, "the user's earlier sheet");
                            disk.fill();
                        },
                        {"%chosen", "cannot be saved", "full"},
                        Left::AsBefore,
                        true},
        InjectedFailure{"DiskFillsWhileTheCellsAreWritten",
                        [](FailureRun& r) {
                            Tmpfs& disk = r.disk(roomForASheet);
                            writeFile(r.chosen, "the user's earlier sheet");
                            r.request.beforeCell = [&disk](const QString& cell) {
                                if (cell == QLatin1String("e6")) disk.fill();
                            };
                        },
                        {"%chosen", "cannot be saved", "nothing was saved", "full"},
                        Left::AsBefore,
                        true},

        // The filled sheet as a PDF: the same folders refuse it, and no PDF is half-written.
        InjectedFailure{"PdfOnAReadOnlyDisk",
                        [](FailureRun& r) {
                            r.chosen = r.folder + QStringLiteral("/for review.pdf");
                            r.dialogs.standingSave = r.chosen;
                            Tmpfs& disk = r.disk(smallDisk);
                            disk.makeReadOnly();
                        },
                        {"%chosen", "cannot be saved as the PDF", "read-only"},
                        Left::AsBefore,
                        true},
        InjectedFailure{"PdfOnAFullDisk",
                        [](FailureRun& r) {
                            r.chosen = r.folder + QStringLiteral("/for review.pdf");
                            r.dialogs.standingSave = r.chosen;
                            Tmpfs& disk = r.disk(smallDisk);
                            writeFile(r.chosen, "the user's earlier review");
                            disk.fill();
                        },
                        {"%chosen", "cannot be saved as the PDF", "full"},
                        Left::AsBefore,
                        true},
        InjectedFailure{"OfficeKilledWhileThePdfsCellsAreWritten",
                        [](FailureRun& r) {
                            r.chosen = r.folder + QStringLiteral("/for review.pdf");
                            r.dialogs.standingSave = r.chosen;
                            r.request.beforeCell = [](const QString& cell) {
                                if (cell == QLatin1String("e10")) killTheOffice();
                            };
                        },
                        {"%chosen", "cannot be filled; nothing was saved", "LibreOffice ended"}},
        InjectedFailure{
            "TargetOpenInAnotherOffice",
            [](FailureRun& r) {
                writeFile(r.chosen, "the user's earlier sheet");
                writeFile(r.folder + QStringLiteral("/.~lock.calc sheet.xls#"),
                          "Other User,otherhost,other,07.03.2026 14:05,file:///home/other/.config/libreoffice/4;");
            },
            {"%chosen", "open in another program"}},
        InjectedFailure{"NoOfficeOnPathNorInItsFolder",
                        [](FailureRun& r) {
                            const QString empty = r.folder + QStringLiteral("-empty");
                            QDir().mkpath(empty);
                            r.environment("PATH", QFile::encodeName(empty));
                            r.request.office.installFolder = empty;
                        },
                        {"LibreOffice is not installed", "libreoffice-calc"},
                        Left::AsBefore,
                        false,
                        false},
        InjectedFailure{"OfficeProgramIsAFolder",
                        [](FailureRun& r) { r.request.office.program = r.folder; },
                        {"LibreOffice is not installed", "libreoffice-calc"},
                        Left::AsBefore,
                        false,
                        false}),
    [](const testing::TestParamInfo<InjectedFailure>& row) { return std::string(row.param.name); });

// The office that crashes while the user works in the shown sheet: the watch ends what is left of
// it, the file keeps the filled sheet, and no lock file stays to claim it is still open.
TEST(Export, OfficeKilledWhileTheSheetIsShown)
{
    FailureRun run("KilledWhileShown");
    output::exportCommand(run.request);
    ASSERT_TRUE(run.dialogs.messages.empty()) << run.dialogs.messages.front().text.toStdString();
    ASSERT_EQ(test::runningOffices(), 1);

    killTheOffice();

    // The watch looks a few times a second: once it has, the office, its profile and its lock
    // file are gone.
    const std::string onlyTheSheet = listed({QFileInfo(run.chosen).fileName()});
    EXPECT_TRUE(test::waitUntil(
        [&] { return test::officeProcesses().empty() && listed(entriesOf(run.folder)) == onlyTheSheet; }));
    EXPECT_TRUE(test::officeProcesses().empty());
    EXPECT_TRUE(test::leftProfiles().isEmpty());
    EXPECT_EQ(listed(entriesOf(run.folder)), onlyTheSheet);
    office::Document saved = test::reader().open(run.chosen, QString());
    EXPECT_EQ(test::cellNumber(saved.firstSheet(), QStringLiteral("d46")), test::kept(run.design, "As"));
    saved.close();
}

QString environmentOf(int pid)
{
    return QString::fromLocal8Bit(contentOf(QStringLiteral("/proc/%1/environ").arg(pid)).replace('\0', '\n'));
}

// Other local users can read every process's command line, and anyone on the network a TCP port:
// the passwords go to the office over its private pipe only. Looked at while the template is open
// and unprotected (the save dialog), and while the cells are written.
TEST(Export, NoPasswordOnACommandLineAndNoTcpPortWhileExporting)
{
    FailureRun run("Secrets");
    const QString passwords[] = {run.request.templatePassword, run.request.sheetPassword};
    int looks = 0;
    const auto look = [&] {
        const std::vector<int> office = test::officeProcesses();
        ASSERT_GE(office.size(), 2u) << "the office's processes are not found";
        for (const QString& password : passwords) {
            EXPECT_EQ(test::commandLinesHolding(password).join('\n').toStdString(), "");
            for (const int pid : office)
                EXPECT_FALSE(environmentOf(pid).contains(password)) << "in the environment of " << pid;
        }
        EXPECT_EQ(test::listeningPorts(office).join(' ').toStdString(), "") << "the office listens on TCP";
        ++looks;
    };
    run.dialogs.whileSaveAsked = look;
    run.request.beforeCell = [&](const QString& cell) {
        if (cell == QLatin1String("e6") || cell == QLatin1String("j56")) look();
    };

    output::exportCommand(run.request);

    EXPECT_EQ(looks, 3);
    EXPECT_TRUE(run.dialogs.messages.empty());
    office::closeShownDocuments();
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));
}

} // namespace
} // namespace corbel
