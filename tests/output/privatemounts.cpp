#include "privatemounts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace corbel::test {

namespace {

bool writeProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Empty on success. Root gets a mount namespace at once; anyone else first becomes root of a user
// namespace of its own, mapped to the real user, which may then mount there.
QString enterNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return systemError("unshare of a user and mount namespace");
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return systemError("mapping the user into its namespace");
    }
    // Our mounts must not reach the machine's namespace, nor its mounts change ours.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return systemError("making / private");
    return QString();
}

// unshare() refuses a new mount namespace to a thread that shares its file-system information, so
// it is entered before main, while the program still has one thread; a trial mount tells whether
// mounting is allowed there at all.
const QString& namespaceError()
{
    static const QString error = [] {
        QString why = enterNamespace();
        if (!why.isEmpty()) return why;
        QByteArray trial = QFile::encodeName(QDir::tempPath() + QStringLiteral("/corbel-mount-trial-XXXXXX"));
        if (!::mkdtemp(trial.data())) return systemError("mkdtemp");
        if (::mount("tmpfs", trial.constData(), "tmpfs", 0, "size=64k") != 0) why = systemError("mount -t tmpfs");
        else ::umount2(trial.constData(), MNT_DETACH);
        ::rmdir(trial.constData());
        return why;
    }();
    return error;
}

const bool entered = (namespaceError(), true);

} // namespace

QString whyNoMounts()
{
    (void)entered;
    return namespaceError().isEmpty() ? QString() : QStringLiteral("no tmpfs can be mounted: ") + namespaceError();
}

Tmpfs::Tmpfs(const QString& folder, std::int64_t bytes) : folder_(folder)
{
    QDir().mkpath(folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.c_str()) != 0)
        throw std::runtime_error("tmpfs over " + folder.toStdString() + ": " + std::strerror(errno));
}

Tmpfs::~Tmpfs()
{
    ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void Tmpfs::fill(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(folder_ + QLatin1Char('/') + fileName).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error("cannot make the filler: " + std::string(std::strerror(errno)));
    const QByteArray block(4096, 'x');
    // Whole blocks, then single bytes for whatever is left of the last one.
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {}
    while (::write(fd, block.constData(), 1) > 0) {}
    const int error = errno;
    ::close(fd);
    if (error != ENOSPC) throw std::runtime_error("the filler stopped before the disk was full: " + std::string(std::strerror(error)));
}

void Tmpfs::makeReadOnly()
{
    if (::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        throw std::runtime_error("cannot make " + folder_.toStdString() + " read-only: " + std::strerror(errno));
}

} // namespace corbel::test
