#include "officeprocess.h"

#include "officeerror.h"
#include "officescripts.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace corbel::office {

namespace {

// Settings the private profile starts with: no tip-of-the-day dialog over the sheet, no
// recovery or autosave work in the background, and macros switched off outright (documents are
// also loaded with their macros never run).
constexpr const char* profileSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
%1<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Recovery/AutoSave"><prop oor:name="Enabled" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Recovery/RecoveryInfo"><prop oor:name="Enabled" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="MacroSecurityLevel" oor:op="fuse"><value>3</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="DisableMacrosExecution" oor:op="fuse"><value>true</value></prop></item>
</oor:items>
)";

// The office's version, as "7.4", from its bootstrap file; empty when it cannot be told.
QString officeVersion(const QString& programFolder)
{
    const QSettings bootstrap(programFolder + QStringLiteral("/bootstraprc"), QSettings::IniFormat);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+\\.\\d+)$"))
                                          .match(bootstrap.value(QStringLiteral("Bootstrap/ProductKey")).toString());
    return m.hasMatch() ? m.captured(1) : QString();
}

bool isProgram(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable(); // a folder is "executable" too
}

QString findProgram(const StartOptions& options)
{
    if (!options.program.isEmpty()) return isProgram(options.program) ? options.program : QString();
    QString found = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (found.isEmpty()) {
        const QString usual = options.installFolder + QStringLiteral("/soffice");
        if (isProgram(usual)) found = usual;
    }
    return found;
}

// 128 bits from the system's random source: another local program cannot find the pipe by
// guessing and talk to our office.
QString unguessableName()
{
    QString name = QStringLiteral("corbel-");
    for (int i = 0; i < 4; ++i)
        name += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return name;
}

QString makeProfile(const QString& version)
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/corbel-office-XXXXXX"));
    if (!mkdtemp(pattern.data())) return QString(); // mode 0700: the profile is ours alone
    const QString folder = QFile::decodeName(pattern);
    QDir(folder).mkpath(QStringLiteral("user"));
    QDir(folder).mkpath(QStringLiteral("tmp")); // the office's temporary folder, see resources/office-launcher.sh
    QFile settings(folder + QStringLiteral("/user/registrymodifications.xcu"));
    // A profile that has not seen this version of the office makes it run its graphics self-tests
    // at start-up, which take longer than all the rest of an export.
    const QString seen = version.isEmpty() ? QString()
                                           : QStringLiteral("<item oor:path=\"/org.openoffice.Setup/Product\"><prop "
                                                            "oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\">"
                                                            "<value>%1</value></prop></item>\n")
                                                 .arg(version);
    if (settings.open(QIODevice::WriteOnly)) settings.write(QString::fromLatin1(profileSettings).arg(seen).toUtf8());
    return folder;
}

// The socket files that an office leaves in /tmp (or /var/tmp, where /tmp cannot be written) when
// it is killed rather than quits (one that quits has taken them away): our pipe, and the office's
// own single-instance pipe, which it names by the MD5 of its profile's URL in UTF-16.
QStringList pipeFilesOf(const QString& pipeName, const QString& profile)
{
    const QString url = QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(url.utf16()), url.size() * 2), QCryptographicHash::Md5);
    QString hash;
    for (const char byte : digest) hash += QString::number(static_cast<unsigned char>(byte), 16);
    QStringList files;
    for (const QString& name : {pipeName, QStringLiteral("SingleOfficeIPC_") + hash}) {
        const QString file = QStringLiteral("OSL_PIPE_%1_%2").arg(getuid()).arg(name);
        files << QStringLiteral("/tmp/") + file << QStringLiteral("/var/tmp/") + file;
    }
    return files;
}

// What a lock file of this profile's office holds, as the watch looks for it.
QByteArray lockOwner(const QString& profile)
{
    return QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded).toUtf8() + ';';
}

// A pair of connected sockets that no program we start inherits. Sockets rather than a pipe: a
// write to a reader that is gone fails with EPIPE under MSG_NOSIGNAL, where a pipe would raise
// SIGPIPE in this program.
bool socketPair(int (&ends)[2]) { return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0; }

void closeBoth(int (&ends)[2])
{
    for (int& fd : ends) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Starts `argv` by /bin/sh in a session and process group of its own, with `input` as its
// standard input and nothing else of ours open; returns the error number, 0 when started.
int spawnShell(pid_t& pid, const std::vector<std::string>& args, int input)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session and process group of its own: the whole office can be ended as one, and a
    // terminal's Ctrl+C or hang-up, which end the program, reach neither a sheet the user still
    // has open nor the watch that must tidy up after the program.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int failed = posix_spawn(&pid, "/bin/sh", &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) pid = -1;
    return failed;
}

void reap(pid_t pid)
{
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// soffice.bin of the process group `group`; 0 when it is not running.
pid_t officeBinOf(pid_t group)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        // "pid (comm) state ppid pgrp ...": the name may hold anything, so it ends at the last ')'.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open || line.mid(open + 1, close - open - 1) != "soffice.bin") continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 2 && fields[2].toInt() == group) return pid;
    }
    return 0;
}

} // namespace

OfficeProcess::OfficeProcess(const StartOptions& options)
{
    const QString program = findProgram(options);
    if (program.isEmpty()) {
        const QString where = options.program.isEmpty() ? QStringLiteral("on PATH nor in %1").arg(options.installFolder)
                                                        : QStringLiteral("at %1").arg(options.program);
        throw OfficeError(QStringLiteral("LibreOffice is not installed: no soffice program was found %1. Install "
                                         "LibreOffice Calc (the Debian package libreoffice-calc).")
                              .arg(where));
    }
    programFolder_ = QFileInfo(QFileInfo(program).canonicalFilePath()).absolutePath();

    profile_ = makeProfile(officeVersion(programFolder_));
    if (profile_.isEmpty())
        throw OfficeError(
            QStringLiteral("LibreOffice cannot be started: no temporary profile folder can be made in %1.")
                .arg(QDir::tempPath()));
    pipeName_ = unguessableName();
    const QStringList pipes = pipeFilesOf(pipeName_, profile_);
    std::vector<std::string> pipeArgs;
    for (const QString& file : pipes) pipeArgs.push_back(QFile::encodeName(file).toStdString());
    const std::string profileArg = QFile::encodeName(profile_).toStdString();

    const std::string owner = lockOwner(profile_).toStdString();
    // No password ever goes on this command line: other local users can read it.
    std::vector<std::string> launcher = {"/bin/sh",       "-c",       std::string(tidyFunction) + launcherScript,
                                         "corbel-office", profileArg, owner};
    launcher.insert(launcher.end(), pipeArgs.begin(), pipeArgs.end());
    launcher.insert(
        launcher.end(),
        {
            QFile::encodeName(program).toStdString(),
            "-env:UserInstallation=" + QUrl::fromLocalFile(profile_).toString(QUrl::FullyEncoded).toStdString(),
            "--accept=pipe,name=" + pipeName_.toStdString() + ";urp;StarOffice.ComponentContext",
            "--norestore",
            "--nologo",
            "--nodefault",
            "--nolockcheck",
            options.headless ? "--headless" : "--invisible",
        });

    const auto cannotStart = [this](int error) {
        QDir(profile_).removeRecursively();
        profile_.clear();
        return OfficeError(
            QStringLiteral("LibreOffice cannot be started (%1).").arg(QString::fromLocal8Bit(strerror(error))));
    };
    // The launcher waits at the gate until the watch is set, so that there is no moment when an
    // office runs that the death of this program would not end.
    int gate[2] = {-1, -1}, watch[2] = {-1, -1};
    if (!socketPair(gate) || !socketPair(watch)) {
        const int error = errno;
        closeBoth(gate);
        closeBoth(watch);
        throw cannotStart(error);
    }
    if (const int failed = spawnShell(pid_, launcher, gate[0])) {
        closeBoth(gate);
        closeBoth(watch);
        throw cannotStart(failed);
    }
    std::vector<std::string> watcher = {
        "/bin/sh",  "-c", std::string(tidyFunction) + watchScript, "corbel-office-watch", std::to_string(pid_),
        profileArg, owner};
    watcher.insert(watcher.end(), pipeArgs.begin(), pipeArgs.end());
    if (const int failed = spawnShell(watcher_, watcher, watch[0])) {
        closeBoth(gate); // the launcher ends at its closed gate
        closeBoth(watch);
        reap(pid_);
        pid_ = -1;
        throw cannotStart(failed);
    }
    ::close(watch[0]);
    watch_ = watch[1];
    ::send(gate[1], "\n", 1, MSG_NOSIGNAL);
    closeBoth(gate);
}

OfficeProcess::~OfficeProcess() { finish(std::chrono::milliseconds(0)); }

QString OfficeProcess::unoUrl() const
{
    return QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipeName_);
}

bool OfficeProcess::hasEnded() const
{
    if (pid_ <= 0) return true;
    siginfo_t info{};
    // WNOWAIT leaves the process a zombie, so its group id cannot be taken by another process
    // before finish() has killed what is left of the group.
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
    return info.si_pid != 0;
}

QString OfficeProcess::howItEnded() const
{
    siginfo_t info{};
    if (pid_ <= 0 || waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        info.si_pid == 0)
        return QString();
    // The launcher is a shell: it exits with 128 + N for an office ended by signal N, and is
    // itself ended by one only when the group is killed.
    int signal = info.si_code == CLD_EXITED ? 0 : info.si_status;
    if (info.si_code == CLD_EXITED && info.si_status > 128 && info.si_status < 128 + NSIG)
        signal = info.si_status - 128;
    if (signal == 0) return QStringLiteral("with exit status %1").arg(info.si_status);
    return QStringLiteral("by signal %1 (%2)").arg(signal).arg(QString::fromLocal8Bit(strsignal(signal)));
}

void OfficeProcess::finish(std::chrono::milliseconds grace)
{
    if (pid_ > 0) {
        const auto deadline = std::chrono::steady_clock::now() + grace;
        while (!hasEnded() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ::kill(-pid_, SIGKILL); // whatever of the group is left: oosplash, soffice.bin
        // The watch goes before the launcher is reaped: it is never left holding a group id that
        // another process could take.
        standDownWatch();
        reap(pid_);
        pid_ = -1;
        for (const QString& file : pipeFilesOf(pipeName_, profile_)) QFile::remove(file);
    }
    standDownWatch();
    if (!profile_.isEmpty()) {
        QDir(profile_).removeRecursively();
        profile_.clear();
    }
}

void OfficeProcess::kill() const
{
    if (pid_ > 0) ::kill(-pid_, SIGKILL);
}

void OfficeProcess::noteStore(const QString& path)
{
    if (profile_.isEmpty() || path.contains(QLatin1Char('\n'))) return; // a name no line of the notes can hold
    QByteArray notes = "lock:" + QFile::encodeName(lockFileOf(path)) + '\n';
    if (const pid_t bin = officeBinOf(pid_))
        notes += "temp:" + QFile::encodeName(QFileInfo(path).absolutePath()) + "/lu" + QByteArray::number(bin) + '\n';
    QFile stores(profile_ + QStringLiteral("/stores"));
    if (stores.open(QIODevice::WriteOnly | QIODevice::Append)) stores.write(notes);
}

void OfficeProcess::standDownWatch()
{
    // Killed, not told: the watch acts on its socket's end-of-file, which it must not see first.
    if (watcher_ > 0) {
        ::kill(watcher_, SIGKILL);
        reap(watcher_);
        watcher_ = -1;
    }
    if (watch_ >= 0) {
        ::close(watch_);
        watch_ = -1;
    }
}

void OfficeProcess::keepPastProgramEnd() { standDownWatch(); }

void OfficeProcess::release()
{
    standDownWatch();
    pid_ = -1;
    profile_.clear();
}

QString lockFileOf(const QString& path)
{
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.~lock.") + file.fileName() + QLatin1Char('#');
}

} // namespace corbel::office
