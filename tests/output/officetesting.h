#pragma once
// What the tests against the real office share: a temporary folder of their own, which holds the
// profile of every office they start, the office processes still running from them, and one
// headless office that reads back what the tests wrote.

#include "output/office/office.h"

#include <QString>
#include <QStringList>

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace corbel::test {

// The folder that TMPDIR names for this test program.
QString testFolder();

// Processes of offices this program started (soffice, oosplash, soffice.bin, their launcher and
// their watch), found in /proc by the profile folder on their command lines; the reader's are left
// out.
std::vector<int> officeProcesses();
// How many of those offices run now (a sheet shown to the user keeps its own).
int runningOffices();
// Those of one profile folder alone, soffice.bin's first.
std::vector<int> officeProcessesOf(const QString& profileFolder);

// Every process whose command line holds `text`, as "pid: command line".
QStringList commandLinesHolding(const QString& text);
// The TCP ports (IPv4 and IPv6) on which any of `pids` listens, as "pid: port".
QStringList listeningPorts(const std::vector<int>& pids);

// Profile folders left in testFolder(), the reader's left out.
QStringList leftProfiles();

// The pipe files (sockets in /tmp or /var/tmp) that offices of this program listen on, or
// listened on: each is noted as it is made, by the office process that holds its socket.
QStringList pipeFilesOfOurOffices();

// The headless office that reads files back, started at the first use and ended with the program.
office::Office& reader();

// Calls `seen` on a thread of its own with the folder and name of each file made in, or renamed
// into, one of `folders` whose name starts with `prefix`, at the moment it appears, until `seen`
// returns true or the watch is destroyed. Throws when a folder cannot be watched.
class NewNamesWatch {
public:
    using Seen = std::function<bool(const QString& folder, const QString& name)>;
    NewNamesWatch(const QStringList& folders, const QByteArray& prefix, Seen seen);
    ~NewNamesWatch();
    NewNamesWatch(const NewNamesWatch&) = delete;
    NewNamesWatch& operator=(const NewNamesWatch&) = delete;

private:
    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Processes Qt events until `done` holds or `bound` has passed; false when it never held.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(60));

} // namespace corbel::test
