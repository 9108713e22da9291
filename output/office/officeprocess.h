#pragma once
// One soffice process of our own: a new process group with a private, temporary user profile,
// listening on a named pipe whose name nobody else can guess. It never takes over an office the
// user already has open, and nothing of it outlives end(): the group is killed if it will not go.
//
// Nor does it outlive the program, however the program ends (a crash, SIGKILL, the out-of-memory
// killer): a watch process holds one end of a socket whose other end only this process holds.
// When the program is gone the socket reads end-of-file, and the watch kills the office's group
// and removes its profile, its pipe files and what its stores left beside the documents. A
// document shown to the user is the user's: keepPastProgramEnd() stands the watch down, and the
// launcher tidies up the same way once the office ends.
//
//   program ── socket ──> watch (sh, own session): on end-of-file, kills group L and tidies up
//      └── launcher L (sh, own session and group) ── soffice ── oosplash ── soffice.bin
//
// The two scripts are resources/office-watch.sh and office-launcher.sh, each run with the tidying
// up of office-tidy.sh before it.
//
// Nothing here needs an event loop or a particular thread: any program that starts an office
// through this class gets the same guarantee.

#include <QString>

#include <chrono>
#include <sys/types.h>

namespace corbel::office {

struct StartOptions {
    bool headless = false; // no window ever (tests, the build); otherwise invisible until shown
    QString program;       // the soffice to run; empty: found on PATH, else in installFolder
    QString installFolder = QStringLiteral("/usr/lib/libreoffice/program"); // where Debian puts it
    // How long an office asked to quit may take before its process group is killed.
    std::chrono::milliseconds quitGrace = std::chrono::seconds(15);
};

// The lock file that an office writes beside a document it holds open for writing, and removes
// when it closes the document; it names the profile of the office that holds it.
QString lockFileOf(const QString& path);

class OfficeProcess {
public:
    // Throws OfficeError when no office is installed or it cannot be started.
    explicit OfficeProcess(const StartOptions& options);
    // Ends the process group and removes the profile, unless released.
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    // The UNO address of the instance's component context.
    QString unoUrl() const;
    // The folder of the office's own program files, where its UNO bootstrap files lie.
    QString programFolder() const { return programFolder_; }
    QString profileFolder() const { return profile_; }

    // True once the process has ended (it is not reaped yet, so its group stays ours).
    bool hasEnded() const;
    // How the ended process ended, for a message: "with exit status 1", "by signal 11 (Segmentation
    // fault)"; empty while it runs or once finished.
    QString howItEnded() const;

    // Waits up to `grace` for the process to end by itself, then kills whatever is left of its
    // group, reaps it and removes the profile. Safe to call more than once.
    void finish(std::chrono::milliseconds grace);

    // Notes in the profile that the office is about to store a document under `path`: should the
    // office end other than by quitting (killed by the watch, or by a signal once it is the
    // user's), its lock file beside the document and the temporary copy of a store cut short are
    // removed with the profile. Never throws.
    void noteStore(const QString& path);

    // The office goes on if the program ends first (a sheet the user has open): the watch stands
    // down, and the launcher removes the profile and pipe files once the office ends. finish()
    // still ends it.
    void keepPastProgramEnd();

    // Lets the process go on after this object is gone (see keepPastProgramEnd).
    void release();

    // Kills the office's process group at once, without reaping it (finish() still does): every
    // call made to it, on any thread, then fails. Only while finish() is not running.
    void kill() const;

private:
    void standDownWatch();

    QString programFolder_;
    QString profile_;
    QString pipeName_;
    pid_t pid_ = -1;     // the launcher, leader of the office's process group
    pid_t watcher_ = -1; // the watch
    int watch_ = -1;     // our end of the watch's socket
};

} // namespace corbel::office
