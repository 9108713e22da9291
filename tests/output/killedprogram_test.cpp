// The program killed with SIGKILL (as a crash, kill -9, a logout or the out-of-memory killer would
// end it) at each point of a calc. sheet export, and a program with no Qt application killed with
// an office open. No office that the program had not shown to the user goes on; none of their
// profiles or pipe files stay; nothing is left beside the chosen name; and the chosen name holds
// what it held before or a complete new file, never half of one. A sheet already shown stays open
// (it is the user's), and once the user quits its office, its profile and pipe files go too.
//
// The program killed is a child process (killed-program), so that this one survives to look.

#include "cellreadback.h"
#include "officetesting.h"

#include "design/designcommand.h"
#include "output/office/officeerror.h"
#include "output/office/sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace corbel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the chosen name holds once the program is killed.
enum class Held {
    Nothing,    // no file: the program was not exporting
    Earlier,    // the user's own earlier file, untouched
    Unfilled,   // the template as it was stored before the cells were written
    Filled,     // the filled, protected sheet
    Unreadable, // half a file, or anything the office cannot open
    Other,      // a spreadsheet that is neither
};

const char* nameOf(Held held)
{
    switch (held) {
    case Held::Nothing: return "nothing";
    case Held::Earlier: return "the earlier file";
    case Held::Unfilled: return "the unfilled template";
    case Held::Filled: return "the filled sheet";
    case Held::Unreadable: return "an unreadable file";
    case Held::Other: return "another spreadsheet";
    }
    return "?";
}

const QByteArray earlierFile = "the user's earlier sheet";

Held heldBy(const QString& path, double As)
{
    QFile f(path);
    if (!f.exists()) return Held::Nothing;
    if (f.open(QIODevice::ReadOnly) && f.readAll() == earlierFile) return Held::Earlier;
    try {
        office::Document saved = test::reader().open(path, QString()); // no password
        office::Sheet sheet = saved.firstSheet();
        Held held = Held::Other;
        if (!sheet.isProtected() && test::cellContent(sheet, QStringLiteral("e6")) == test::CellContent::Empty &&
            test::cellContent(sheet, QStringLiteral("b18")) == test::CellContent::Text)
            held = Held::Unfilled;
        else if (sheet.isProtected() && test::cellNumber(sheet, QStringLiteral("d46")) == As)
            held = Held::Filled;
        saved.close();
        return held;
    } catch (const office::OfficeError&) {
        return Held::Unreadable;
    }
}

// killed-program, with its standard input and output as its lines to this test.
class KilledProgram {
public:
    explicit KilledProgram(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(CORBEL_KILLED_PROGRAM), arguments);
        if (!process_.waitForStarted()) throw std::runtime_error("killed-program does not start");
    }
    ~KilledProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    KilledProgram(const KilledProgram&) = delete;
    KilledProgram& operator=(const KilledProgram&) = delete;

    // Its next line; empty when it ends or says nothing within `bound`.
    QString nextLine(std::chrono::milliseconds bound)
    {
        const auto deadline = Clock::now() + bound;
        while (!process_.canReadLine()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms || !process_.waitForReadyRead(static_cast<int>(left.count()))) return QString();
        }
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    void goOn()
    {
        process_.write("go\n");
        process_.waitForBytesWritten();
    }
    pid_t pid() const { return static_cast<pid_t>(process_.processId()); }
    // Reaped, once killed: it ended by the signal.
    bool endedBySigkill()
    {
        process_.waitForFinished();
        return process_.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess process_;
};

// Kills `pid` the moment a file whose name starts with `prefix` is made in `folder`: so that the
// kill falls inside the office's store, as it begins its temporary copy. With a `frozen` process
// (soffice.bin), that one is stopped first, as a store to a slow disk would hold it there.
class KillAsItAppears {
public:
    KillAsItAppears(const QString& folder, const char* prefix, pid_t pid, pid_t frozen = 0)
        : watch_({folder}, QByteArray(prefix), [this, pid, frozen](const QString& in, const QString& name) {
              if (frozen) ::kill(frozen, SIGSTOP);
              ::kill(pid, SIGKILL);
              copyWasThere_ = QFileInfo::exists(in + QLatin1Char('/') + name);
              when_ = Clock::now();
              killed_ = true;
              return true;
          })
    {
    }

    bool killed() const { return killed_; }
    // Whether the temporary copy was still there, not yet renamed, once the kill was sent.
    bool copyWasThere() const { return copyWasThere_; }
    Clock::time_point when() const { return when_; }

private:
    std::atomic<bool> killed_{false};
    bool copyWasThere_ = false;
    Clock::time_point when_;
    test::NewNamesWatch watch_; // last: its thread ends before what it writes
};

QStringList existing(const QStringList& files)
{
    QStringList found;
    for (const QString& f : files)
        if (QFileInfo::exists(f)) found << f;
    return found;
}

QStringList without(QStringList all, const QStringList& some)
{
    for (const QString& s : some) all.removeAll(s);
    return all;
}

// What is left of the office of `profile`, in words; empty when nothing is.
QString leftOf(const QString& profile, const QStringList& pipeFiles)
{
    QStringList left;
    for (const int pid : test::officeProcessesOf(profile)) left << QStringLiteral("process %1").arg(pid);
    if (QFileInfo::exists(profile)) left << profile;
    left << existing(pipeFiles);
    return left.join(QLatin1String(", "));
}

struct KillPoint {
    const char* name;
    QStringList point;       // killed-program's point: "dialog", "cell e10", ...; none: a plain program
    bool inTheStore = false; // killed after the point, as the office begins its temporary copy
    std::vector<Held> mayHold;
    bool slowStore = false; // and the office stopped there
    bool shown = false;     // the sheet is the user's: its office stays
};

void PrintTo(const KillPoint& row, std::ostream* out) { *out << row.name; }

class KilledPrograms : public testing::TestWithParam<KillPoint> {};

TEST_P(KilledPrograms, LeaveNoHiddenOfficeNorHalfAFile)
{
    const KillPoint& k = GetParam();
    const QString folder = test::testFolder() + QLatin1Char('/') + QLatin1String(k.name);
    const QString chosen = folder + QStringLiteral("/calc sheet.xls");
    QDir().mkpath(folder);
    const bool exports = !k.point.isEmpty();
    if (exports) {
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(earlierFile) == earlierFile.size());
    }
    const DesignRecord design = designCommand(defaultTexts(defaultCode()), DesignSettings{});
    const double As = design.kept[*keptNamed(defaultCode(), "As")];
    const QStringList inTheTemporaryFolder =
        QDir(test::testFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList profilesBefore = test::leftProfiles();
    const QStringList pipesBefore = test::pipeFilesOfOurOffices();

    KilledProgram program(exports ? QStringList{QStringLiteral("export"), chosen} + k.point
                                  : QStringList{QStringLiteral("plain")});
    const QString reached = program.nextLine(120s);
    ASSERT_TRUE(reached.startsWith(QLatin1String("at "))) << "the program says: " << reached.toStdString();

    // Its office, as it runs: the profile, the processes and the two pipe files.
    const QStringList profiles = without(test::leftProfiles(), profilesBefore);
    ASSERT_EQ(profiles.size(), 1) << profiles.join(' ').toStdString();
    const QString profile = test::testFolder() + QLatin1Char('/') + profiles.front();
    ASSERT_FALSE(test::officeProcessesOf(profile).empty());
    QStringList pipes;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            pipes = existing(without(test::pipeFilesOfOurOffices(), pipesBefore));
            return pipes.size() >= 2;
        },
        10s))
        << "its pipe files: " << pipes.join(' ').toStdString();

    Clock::time_point killed;
    if (k.inTheStore) {
        KillAsItAppears killer(folder, "lu", program.pid(), k.slowStore ? test::officeProcessesOf(profile).front() : 0);
        program.goOn();
        ASSERT_TRUE(test::waitUntil([&] { return killer.killed(); }, 60s)) << "the store never began";
        killed = killer.when();
        RecordProperty("copyWasThereAtTheKill", killer.copyWasThere() ? "yes" : "no");
    } else {
        killed = Clock::now();
        ::kill(program.pid(), SIGKILL);
    }
    ASSERT_TRUE(program.endedBySigkill());

    const auto gone = [&] { return leftOf(profile, pipes).isEmpty(); };
    if (k.shown) {
        EXPECT_FALSE(test::waitUntil(gone, 2s)) << "the shown sheet's office ended with the program";
        const std::vector<int> office = test::officeProcessesOf(profile);
        ASSERT_FALSE(office.empty());
        ::kill(office.front(), SIGTERM); // soffice.bin: the user quits the office
        killed = Clock::now();
    }
    // Within a few seconds of the program's end (or the user's quit).
    const bool nothingLeft = test::waitUntil(gone, 5s);
    EXPECT_TRUE(nothingLeft) << "left: " << leftOf(profile, pipes).toStdString();
    if (!nothingLeft)
        for (const int pid : test::officeProcessesOf(profile)) ::kill(pid, SIGKILL); // not to leave them to the machine
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed);
    RecordProperty("msUntilNothingIsLeft", static_cast<int>(took.count()));

    // The program's temporary folder is the office's too (its own, lu....tmp, among others).
    EXPECT_EQ(QDir(test::testFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString(),
              inTheTemporaryFolder.join(' ').toStdString());
    if (exports) {
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(entries.join(QLatin1String(" | ")).toStdString(), QFileInfo(chosen).fileName().toStdString())
            << "no lock file nor temporary copy beside it";
    }
    const Held held = heldBy(chosen, As);
    RecordProperty("chosenNameHolds", nameOf(held));
    EXPECT_NE(std::find(k.mayHold.begin(), k.mayHold.end(), held), k.mayHold.end()) << "it holds " << nameOf(held);
}

INSTANTIATE_TEST_SUITE_P(
    Export, KilledPrograms,
    testing::Values(
        KillPoint{"SaveDialogUp", {"dialog"}, false, {Held::Earlier}},
        // The sheet is filled before it is stored: the earlier file keeps its place meanwhile.
        KillPoint{"WhileTheCellsAreWritten", {"cell", "e10"}, false, {Held::Earlier}},
        // Killed as the office begins its copy: it may finish the store before the watch kills it.
        KillPoint{"WhileTheFilledSheetIsStored", {"last-cell"}, true, {Held::Earlier, Held::Filled}},
        // Stopped as it begins its copy (a slow disk), it is killed with the copy half-written.
        KillPoint{"WhileASlowOfficeStoresTheFilledSheet", {"last-cell"}, true, {Held::Earlier, Held::Filled}, true},
        KillPoint{"WithTheSheetShown", {"shown"}, false, {Held::Filled}, false, true},
        // As corbel-batch would start one: no Qt application, from a worker thread.
        KillPoint{"PlainProgramWithAnOfficeOpen", {}, false, {Held::Nothing}}),
    [](const testing::TestParamInfo<KillPoint>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corbel
