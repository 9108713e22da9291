// The office layer where the export cannot show it: an office that hangs or dies, one let go
// for the user, and cells that cannot be written.

#include "installedsettings.h"
#include "officetesting.h"

#include "output/office/office.h"
#include "output/office/officeerror.h"
#include "output/office/sheet.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace corbel {
namespace {

Settings settings() { return test::installedSettings(); }

// The grace is how long an office gets to quit by itself; a test whose office cannot quit passes a
// short one so as not to sit through the 15 seconds.
office::StartOptions headless(std::chrono::milliseconds quitGrace = std::chrono::seconds(15))
{
    office::StartOptions o;
    o.headless = true;
    o.quitGrace = quitGrace;
    return o;
}

// officeProcessesOf puts soffice.bin processes ahead of the launchers around them, so the front is
// the office itself while it runs. Finding none throws instead of returning 0, because kill() with
// pid 0 would signal the test program's own process group.
int sofficeBin(const office::Office& office)
{
    const std::vector<int> found = test::officeProcessesOf(office.profileFolder());
    if (found.empty()) throw std::runtime_error("no office process");
    return found.front();
}

// Both halves matter: a process can outlive its profile folder, and a folder can outlive the
// process that used it.
void expectGone(const QString& profile)
{
    EXPECT_TRUE(test::officeProcessesOf(profile).empty());
    EXPECT_FALSE(QFileInfo::exists(profile));
}

TEST(Office, OneThatWillNotQuitIsKilledWithItsGroup)
{
    office::Office office(headless(std::chrono::seconds(1)));
    const QString profile = office.profileFolder();
    office.open(QStringLiteral(CORBEL_TEMPLATE_PATH), settings().templatePassword);
    ::kill(sofficeBin(office), SIGSTOP); // it can no longer answer, nor quit

    // A stopped process acts on no signal but SIGKILL and SIGCONT, so a polite request to end
    // would stay pending; only a kill after the one-second grace can clear it.
    office.end();

    expectGone(profile);
}

TEST(Office, CallsToOneThatDiedFailWithAnError)
{
    office::Office office(headless());
    const QString profile = office.profileFolder();
    office::Document doc = office.open(QStringLiteral(CORBEL_TEMPLATE_PATH), settings().templatePassword);
    office::Sheet sheet = doc.firstSheet();
    ::kill(sofficeBin(office), SIGKILL);
    // Waits for the kill to show before any call is made. The launchers are counted too, so up to
    // two processes may remain; the killed one drops out even before it is reaped, since a
    // zombie's command line reads empty.
    ASSERT_TRUE(test::waitUntil([&] { return test::officeProcessesOf(profile).size() <= 2; }));

    // Kept as closures so that the loop can run each one inside EXPECT_THROW, which carries on
    // after a failure and names the call that did not throw.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"unprotect", [&] { sheet.unprotect(settings().sheetPassword); }},
        {"setNumber", [&] { sheet.setNumber(QStringLiteral("e6"), 250); }},
        {"storeAs",
         [&] { doc.storeAs(test::testFolder() + QStringLiteral("/dead.xls"), QStringLiteral("MS Excel 97")); }},
        {"show", [&] { doc.show(); }},
        {"open", [&] { office.open(QStringLiteral(CORBEL_TEMPLATE_PATH), settings().templatePassword); }},
    };
    for (const auto& [what, call] : calls) EXPECT_THROW(call(), office::OfficeError) << what;
    // Unlike the calls above, close and end stand outside EXPECT_THROW: an exception from either
    // fails the test, so both have to cope with an office that is already dead.
    doc.close();
    office.end();
    expectGone(profile);
}

TEST(Office, OneLetGoForTheUserHasItsProfileRemovedWhenItQuits)
{
    QString profile;
    // Profile and process id are taken inside the block, since the Office object that knows them
    // is gone when the office is told to quit.
    int bin = 0;
    {
        office::Office office(headless());
        profile = office.profileFolder();
        bin = sofficeBin(office);
        office.release(); // the program ends while the user still has the sheet open
    }
    // The Office object has been destroyed by now, yet the profile must survive it, as the running
    // office still uses it.
    ASSERT_TRUE(QFileInfo::exists(profile));
    ::kill(bin, SIGTERM); // the user quits the office
    EXPECT_TRUE(
        test::waitUntil([&] { return test::officeProcessesOf(profile).empty() && !QFileInfo::exists(profile); }));
    // Checked again after the wait so that a timeout tells which was left, the processes or the
    // folder.
    expectGone(profile);
}

TEST(Office, MissingProgramIsToldAndStartsNothing)
{
    office::StartOptions o = headless();
    o.program = QStringLiteral("/nonexistent/soffice");
    try {
        office::Office office(o);
        ADD_FAILURE() << "an office started";
    } catch (const office::OfficeError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("not installed"))) << e.what();
    }
    // leftProfiles leaves out the shared reader's profile, so a reader started by an earlier test
    // does not upset this.
    EXPECT_TRUE(test::leftProfiles().isEmpty());
}

// An office that ends before it answers, as one that cannot open its display or crashes at start
// does, is started once more; when that one ends too, the message tells how, and nothing of
// either is left.
struct EndedAtStart {
    const char* name;
    const char* script; // %office: the installed office
    const char* told;   // how the message says it ended; null: the office is reached
};

class OfficeEndedAtStart : public testing::TestWithParam<EndedAtStart> {};

TEST_P(OfficeEndedAtStart, IsStartedOnceMoreAndToldWithHowItEnded)
{
    test::reader(); // this process's UNO runtime comes up from the installed office's files
    // Each row writes a script named after itself, so rows do not share a program or its marker
    // file.
    const QString program = test::testFolder() + QStringLiteral("/") + QLatin1String(GetParam().name);
    {
        // The block closes the file before it is run: that flushes the script, and Linux refuses
        // to execute a file still open for writing.
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString script = QLatin1String(GetParam().script);
        file.write("#!/bin/sh\n" +
                   QString(script)
                       .replace(QLatin1String("%office"), QStandardPaths::findExecutable(QStringLiteral("soffice")))
                       .toUtf8() +
                   '\n');
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    office::StartOptions o = headless();
    o.program = program;
    try {
        office::Office office(o);
        EXPECT_EQ(GetParam().told, nullptr) << "an office answered";
        EXPECT_TRUE(office.isRunning());
    } catch (const office::OfficeError& e) {
        ASSERT_NE(GetParam().told, nullptr) << e.what();
        // For the row "exits" this looks for "ended with exit status 3 before it could be
        // reached".
        EXPECT_TRUE(e.message().contains(QLatin1String("ended ") + QLatin1String(GetParam().told) +
                                         QLatin1String(" before it could be reached")))
            << e.what();
    }
    // An office that was reached is ended when `office` leaves the try block; the reader's
    // processes are not counted, so the list can become empty even while the reader runs.
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));
    EXPECT_TRUE(test::leftProfiles().isEmpty());
}

// In crashesOnce the first run finds no "$0.once", creates it and kills its own shell ($$) with
// SIGSEGV. The second run finds the marker and execs the installed office with the same arguments,
// so the start succeeds and `told` is null.
INSTANTIATE_TEST_SUITE_P(
    Office, OfficeEndedAtStart,
    testing::Values(EndedAtStart{"exits", "exit 3", "with exit status 3"},
                    EndedAtStart{"crashes", "kill -SEGV $$", "by signal 11 (Segmentation fault)"},
                    EndedAtStart{"crashesOnce",
                                 "[ -e \"$0.once\" ] && exec %office \"$@\"\n: >\"$0.once\"; kill -SEGV $$", nullptr}),
    [](const testing::TestParamInfo<EndedAtStart>& row) { return std::string(row.param.name); });

class UnwritableCells : public testing::TestWithParam<const char*> {};

TEST_P(UnwritableCells, FailWithAnErrorNamingTheCell)
{
    // The reader is shared and outlives the test, so the document has to be closed at the end
    // rather than go with its office.
    office::Document doc = test::reader().open(QStringLiteral(CORBEL_TEMPLATE_PATH), settings().templatePassword);
    office::Sheet sheet = doc.firstSheet();
    const QString reference = QLatin1String(GetParam());
    try {
        sheet.setNumber(reference, 1);
        ADD_FAILURE() << "written";
    } catch (const office::OfficeError& e) {
        EXPECT_TRUE(e.message().contains(reference)) << e.what();
    }
    doc.close();
}

// "zz" has no row number and "e0" names row 0, while rows count from 1. A test name may not be
// empty, so the names come out as zz_0, e0_1 and empty_2, the index keeping them distinct.
INSTANTIATE_TEST_SUITE_P(Sheet, UnwritableCells, testing::Values("zz", "e0", ""),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(*row.param ? row.param : "empty") + "_" + std::to_string(row.index);
                         });

} // namespace
} // namespace corbel
