#pragma once
// One soffice process of our own: a new process group with a private, temporary user profile,
// listening on a named pipe whose name nobody else can guess. It never takes over an office the
// user already has open, and nothing of it outlives end(): the group is killed if it will not go.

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

    // Waits up to `grace` for the process to end by itself, then kills whatever is left of its
    // group, reaps it and removes the profile. Safe to call more than once.
    void finish(std::chrono::milliseconds grace);

    // Lets the process go on after this object is gone (a sheet the user still has open when the
    // program ends). Its launcher removes the profile once the office ends.
    void release();

private:
    QString programFolder_;
    QString profile_;
    QString pipeName_;
    pid_t pid_ = -1;
};

} // namespace corbel::office
