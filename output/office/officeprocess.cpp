#include "officeprocess.h"

#include "officeerror.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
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

// The launcher waits for the office and then removes its profile, so the profile goes even when
// the program ends first while the user still works in a shown sheet.
constexpr const char* launcherScript = "profile=$1; shift; \"$@\"; rm -rf -- \"$profile\"";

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
    QFile settings(folder + QStringLiteral("/user/registrymodifications.xcu"));
    // A profile that has not seen this version of the office makes it run its graphics self-tests
    // at start-up, which take longer than all the rest of an export.
    const QString seen = version.isEmpty() ? QString() : QStringLiteral(
        "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\">"
        "<value>%1</value></prop></item>\n").arg(version);
    if (settings.open(QIODevice::WriteOnly)) settings.write(QString::fromLatin1(profileSettings).arg(seen).toUtf8());
    return folder;
}

// Removes the socket files that an office leaves in /tmp when it is killed rather than quits (one
// that quits has taken them away): our pipe, and the office's own single-instance pipe, which it
// names by the MD5 of its profile's URL in UTF-16.
void removePipeFiles(const QString& pipeName, const QString& profile)
{
    const QString url = QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(url.utf16()), url.size() * 2), QCryptographicHash::Md5);
    QString hash;
    for (const char byte : digest) hash += QString::number(static_cast<unsigned char>(byte), 16);
    for (const QString& name : {pipeName, QStringLiteral("SingleOfficeIPC_") + hash}) {
        const QString file = QStringLiteral("OSL_PIPE_%1_%2").arg(getuid()).arg(name);
        QFile::remove(QStringLiteral("/tmp/") + file);
        QFile::remove(QStringLiteral("/var/tmp/") + file);
    }
}

} // namespace

OfficeProcess::OfficeProcess(const StartOptions& options)
{
    const QString program = findProgram(options);
    if (program.isEmpty()) {
        const QString where = options.program.isEmpty()
                                  ? QStringLiteral("on PATH nor in %1").arg(options.installFolder)
                                  : QStringLiteral("at %1").arg(options.program);
        throw OfficeError(QStringLiteral("LibreOffice is not installed: no soffice program was found %1. Install "
                                         "LibreOffice Calc (the Debian package libreoffice-calc).").arg(where));
    }
    programFolder_ = QFileInfo(QFileInfo(program).canonicalFilePath()).absolutePath();

    profile_ = makeProfile(officeVersion(programFolder_));
    if (profile_.isEmpty())
        throw OfficeError(QStringLiteral("LibreOffice cannot be started: no temporary profile folder can be made in %1.")
                              .arg(QDir::tempPath()));
    pipeName_ = unguessableName();

    // No password ever goes on this command line: other local users can read it.
    const std::vector<std::string> args = {
        "/bin/sh", "-c", launcherScript, "corbel-office", QFile::encodeName(profile_).toStdString(),
        QFile::encodeName(program).toStdString(),
        "-env:UserInstallation=" + QUrl::fromLocalFile(profile_).toString(QUrl::FullyEncoded).toStdString(),
        "--accept=pipe,name=" + pipeName_.toStdString() + ";urp;StarOffice.ComponentContext",
        "--norestore", "--nologo", "--nodefault", "--nolockcheck",
        options.headless ? "--headless" : "--invisible",
    };
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session and process group of its own: the whole office can be ended as one, and a
    // terminal's Ctrl+C or hang-up does not reach a sheet the user still has open.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int failed = posix_spawn(&pid_, "/bin/sh", &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        pid_ = -1;
        QDir(profile_).removeRecursively();
        throw OfficeError(QStringLiteral("LibreOffice cannot be started (%1).").arg(QString::fromLocal8Bit(strerror(failed))));
    }
}

OfficeProcess::~OfficeProcess()
{
    finish(std::chrono::milliseconds(0));
}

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

void OfficeProcess::finish(std::chrono::milliseconds grace)
{
    if (pid_ > 0) {
        const auto deadline = std::chrono::steady_clock::now() + grace;
        while (!hasEnded() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ::kill(-pid_, SIGKILL); // whatever of the group is left: oosplash, soffice.bin
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
        removePipeFiles(pipeName_, profile_);
    }
    if (!profile_.isEmpty()) {
        QDir(profile_).removeRecursively();
        profile_.clear();
    }
}

void OfficeProcess::release()
{
    pid_ = -1;
    profile_.clear();
}

} // namespace corbel::office
