#pragma once
// A CUPS scheduler of the tests' own: its configuration, spool, cache, logs and socket in a
// temporary folder, so that printing through it leaves the machine's printing untouched.
// Optionally with one queue, "pdf", whose driver (cups-filters' Generic PDF Printer) writes each
// job as a PDF file in that folder.
//
// Point a process at it with exportToEnvironment() before anything in it talks to CUPS: libcups,
// and so Qt's printer support, reads CUPS_SERVER once. Plain C++ and libcups, no Qt.

#include <string>
#include <vector>

namespace corbel::test {

// Waits until the pdf queue of the scheduler that CUPS_SERVER names has no job pending; false if
// it still has one after `seconds`. A job leaves the pending list once its file is written.
bool waitForIdleQueue(double seconds);

class PrivateCups {
public:
    enum class Queues { None, Pdf };
    static constexpr const char* queue = "pdf";

    explicit PrivateCups(Queues queues);
    ~PrivateCups(); // stops the scheduler and removes its folder
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the scheduler runs (with its queue), else what went wrong.
    const std::string& error() const { return error_; }

    void exportToEnvironment() const;
    const std::string& socket() const { return socket_; }
    // The file that the pdf queue writes each job to.
    std::string pagePath() const { return folder_ + "/out/page.pdf"; }
    // A private folder for a client's runtime files (XDG_RUNTIME_DIR).
    std::string runtimeFolder() const { return folder_ + "/runtime"; }

    // Stops the scheduler as a shutdown of the print service would, and starts it again with its
    // queue, its jobs and its socket as they were. restart() is true once the socket answers.
    void stop();
    bool restart();

    // Runs a CUPS command (lpadmin, cupsreject, cupsdisable, ...) against this scheduler; true on
    // exit 0.
    bool run(const std::vector<std::string>& command) const;

    // Waits until the queue has no job pending; false if it still has one after `seconds`.
    bool waitUntilIdle(double seconds) const { return waitForIdleQueue(seconds); }
    // Jobs of the queue that completed, and all jobs it was given.
    int completedJobs() const;
    int allJobs() const;

    // The end of the scheduler's error log, for a failure message.
    std::string logTail() const;

private:
    bool prepare();
    bool start();
    bool addPdfQueue();

    std::string folder_;
    std::string socket_;
    std::string error_;
    int pid_ = -1;
};

} // namespace corbel::test
