#include "privatemounts.h"

#include "ownmounts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace corbel::test {

namespace {

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// unshare() refuses a new mount namespace to a thread that shares its file-system information, so
// it is entered before main, while the program still has one thread; a trial mount tells whether
// mounting is allowed there at all.
const QString& namespaceError()
{
    static const QString error = [] {
        QString why = QString::fromStdString(enterOwnMountNamespace());
        if (!why.isEmpty()) return why;
        QByteArray trial = QFile::encodeName(QDir::tempPath() + QStringLiteral("/corbel-mount-trial-XXXXXX"));
        if (!::mkdtemp(trial.data())) return systemError("mkdtemp");
        const std::string refused = mountTmpfs(trial.constData(), 64 * 1024);
        if (!refused.empty())
            why = QString::fromStdString(refused);
        else
            unmount(trial.constData());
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
    const std::string refused = mountTmpfs(QFile::encodeName(folder).toStdString(), static_cast<std::size_t>(bytes));
    if (!refused.empty()) throw std::runtime_error(refused);
}

Tmpfs::~Tmpfs() { unmount(QFile::encodeName(folder_).toStdString()); }

void Tmpfs::fill(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(folder_ + QLatin1Char('/') + fileName).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error("cannot make the filler: " + std::string(std::strerror(errno)));
    const QByteArray block(4096, 'x');
    // Whole blocks, then single bytes for whatever is left of the last one.
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    while (::write(fd, block.constData(), 1) > 0) {
    }
    const int error = errno;
    ::close(fd);
    if (error != ENOSPC)
        throw std::runtime_error("the filler stopped before the disk was full: " + std::string(std::strerror(error)));
}

void Tmpfs::makeReadOnly()
{
    const std::string refused = remountReadOnly(QFile::encodeName(folder_).toStdString());
    if (!refused.empty()) throw std::runtime_error(refused);
}

} // namespace corbel::test
