#include "officetesting.h"

#include "output/office/showndocuments.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace corbel::test {

namespace {

QString& folder()
{
    static QString f;
    return f;
}

std::unique_ptr<office::Office>& readerOffice()
{
    static std::unique_ptr<office::Office> r;
    return r;
}

QString commandLine(const QString& pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QByteArray line = f.readAll();
    line.replace('\0', ' ');
    return QString::fromLocal8Bit(line);
}

std::vector<int> processesNaming(const QString& path, const QString& except)
{
    std::vector<int> found, bins;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int id = pid.toInt(&number);
        if (!number) continue;
        const QString line = commandLine(pid);
        if (!line.contains(path) || (!except.isEmpty() && line.contains(except))) continue;
        if (line.contains(QLatin1String("soffice.bin")))
            bins.push_back(id);
        else if (line.contains(QLatin1String("soffice")) || line.contains(QLatin1String("oosplash")) ||
                 line.contains(QLatin1String("corbel-office")))
            found.push_back(id);
    }
    bins.insert(bins.end(), found.begin(), found.end());
    return bins;
}

// The inodes of the TCP sockets in the LISTEN state, from the kernel's table ("0A" in column st).
std::map<QString, QString> listeningSocketPorts()
{
    std::map<QString, QString> ports; // inode -> port
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f{QString::fromLatin1(table)};
        if (!f.open(QIODevice::ReadOnly)) continue;
        f.readLine(); // the heading
        while (!f.atEnd()) {
            const QStringList columns = QString::fromLatin1(f.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (columns.size() < 10 || columns[3] != QLatin1String("0A")) continue;
            ports[columns[9]] = QString::number(columns[1].section(QLatin1Char(':'), 1).toInt(nullptr, 16));
        }
    }
    return ports;
}

// The inodes of the Unix sockets that have `path` as their address, from the kernel's table: the
// one bound to it, and those accepted through it (which show 0 until the server holds them).
QStringList socketInodesAt(const QString& path)
{
    QStringList inodes;
    QFile f(QStringLiteral("/proc/net/unix"));
    if (!f.open(QIODevice::ReadOnly)) return inodes;
    f.readLine(); // the heading
    while (!f.atEnd()) {
        const QStringList columns =
            QString::fromLocal8Bit(f.readLine()).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 8 && columns[7] == path && columns[6] != QLatin1String("0")) inodes << columns[6];
    }
    return inodes;
}

bool holdsSocket(int pid, const QString& inode)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    const QString wanted = QStringLiteral("socket:[%1]").arg(inode);
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t n =
            ::readlink(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), target, sizeof target - 1);
        if (n > 0 && QLatin1String(target, n) == wanted) return true;
    }
    return false;
}

// Every pipe file made in /tmp or /var/tmp while the program runs that an office of its own holds
// the socket of, told apart at the moment it is made by the process that bound it. So no name
// the office layer computes is trusted: a file it would forget is seen all the same.
class PipeFileNotes {
public:
    PipeFileNotes()
        : watch_(existingFolders(), "OSL_PIPE_" + QByteArray::number(getuid()) + '_',
                 [this](const QString& in, const QString& name) {
                     const QString path = in + QLatin1Char('/') + name;
                     if (heldByOurOffice(path)) {
                         const std::lock_guard<std::mutex> lock(mutex_);
                         if (!files_.contains(path)) files_ << path; // an office may make one twice
                     }
                     return false;
                 })
    {
    }

    QStringList files() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return files_;
    }

private:
    static QStringList existingFolders()
    {
        QStringList folders;
        for (const char* f : {"/tmp", "/var/tmp"})
            if (QFileInfo(QString::fromLatin1(f)).isDir()) folders << QString::fromLatin1(f);
        return folders;
    }

    static bool heldByOurOffice(const QString& path)
    {
        // The file is made a moment before the kernel's table names it as the socket's address.
        QStringList inodes;
        for (int tries = 0; inodes.isEmpty() && tries < 100 && QFileInfo::exists(path); ++tries) {
            inodes = socketInodesAt(path);
            if (inodes.isEmpty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (const int pid : processesNaming(folder() + QLatin1Char('/'), QString()))
            for (const QString& inode : inodes)
                if (holdsSocket(pid, inode)) return true;
        return false;
    }

    mutable std::mutex mutex_;
    QStringList files_;
    NewNamesWatch watch_; // last: its thread ends before the list it fills
};

std::unique_ptr<PipeFileNotes>& pipeFileNotes()
{
    static std::unique_ptr<PipeFileNotes> notes;
    return notes;
}

} // namespace

NewNamesWatch::NewNamesWatch(const QStringList& folders, const QByteArray& prefix, Seen seen)
    : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    if (fd_ < 0) throw std::runtime_error("cannot start a watch of new files");
    std::map<int, QString> watched;
    for (const QString& folder : folders) {
        const int wd = inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
        if (wd < 0) {
            ::close(fd_);
            throw std::runtime_error("cannot watch " + folder.toStdString());
        }
        watched[wd] = folder;
    }
    thread_ = std::thread([this, prefix, seen = std::move(seen), watched = std::move(watched)] {
        alignas(inotify_event) char buffer[8192];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0 || !QByteArray(event->name).startsWith(prefix)) continue;
                const auto folder = watched.find(event->wd);
                if (folder != watched.end() && seen(folder->second, QFile::decodeName(event->name))) return;
            }
        }
    });
}

NewNamesWatch::~NewNamesWatch()
{
    stop_ = true;
    thread_.join();
    ::close(fd_);
}

QStringList pipeFilesOfOurOffices() { return pipeFileNotes() ? pipeFileNotes()->files() : QStringList(); }

QString testFolder() { return folder(); }

std::vector<int> officeProcesses()
{
    return processesNaming(testFolder() + QLatin1Char('/'),
                           readerOffice() ? readerOffice()->profileFolder() : QString());
}

int runningOffices()
{
    int running = 0;
    for (const int pid : officeProcesses())
        running += commandLine(QString::number(pid)).contains(QLatin1String("soffice.bin"));
    return running;
}

std::vector<int> officeProcessesOf(const QString& profileFolder) { return processesNaming(profileFolder, QString()); }

QStringList commandLinesHolding(const QString& text)
{
    QStringList found;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        pid.toInt(&number);
        if (!number) continue;
        const QString line = commandLine(pid);
        if (line.contains(text)) found << pid + QStringLiteral(": ") + line;
    }
    return found;
}

QStringList listeningPorts(const std::vector<int>& pids)
{
    const std::map<QString, QString> listening = listeningSocketPorts();
    QStringList found;
    for (const int pid : pids) {
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // A socket's descriptor links to "socket:[INODE]".
            char target[64] = {};
            const ssize_t n =
                ::readlink(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), target, sizeof target - 1);
            const QString link = QString::fromLatin1(target, n > 0 ? static_cast<int>(n) : 0);
            if (!link.startsWith(QLatin1String("socket:["))) continue;
            const auto port = listening.find(link.mid(8).chopped(1));
            if (port != listening.end()) found << QStringLiteral("%1: %2").arg(pid).arg(port->second);
        }
    }
    return found;
}

QStringList leftProfiles()
{
    QStringList left = QDir(testFolder()).entryList({QStringLiteral("corbel-office-*")}, QDir::Dirs);
    if (readerOffice()) left.removeAll(QFileInfo(readerOffice()->profileFolder()).fileName());
    return left;
}

office::Office& reader()
{
    if (!readerOffice()) {
        office::StartOptions headless;
        headless.headless = true;
        readerOffice() = std::make_unique<office::Office>(headless);
    }
    return *readerOffice();
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

} // namespace corbel::test

// The office programs' main: a temporary folder for every profile, a Qt application for the
// export's watch of shown sheets, and no window system. A program that leaves a profile, a pipe
// file or a temporary folder of its offices behind fails, whatever its tests said.
int main(int argc, char** argv)
{
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/corbel-office-tests-XXXXXX";
    if (!mkdtemp(pattern.data())) return 1;
    corbel::test::folder() = QString::fromLocal8Bit(pattern);
    qputenv("TMPDIR", pattern);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    corbel::test::pipeFileNotes() = std::make_unique<corbel::test::PipeFileNotes>();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // A test that failed half-way may leave a sheet shown: it goes like one the user closes.
    corbel::office::closeShownDocuments();
    corbel::test::waitUntil([] { return corbel::test::officeProcesses().empty(); });
    if (corbel::test::readerOffice()) corbel::test::readerOffice()->end();
    corbel::test::readerOffice().reset();
    // The temporary folder (TMPDIR) holds no profile, nor any office's own temporary folder.
    QStringList left = corbel::test::leftProfiles();
    left << QDir(corbel::test::folder()).entryList({QStringLiteral("lu*.tmp")}, QDir::AllEntries | QDir::Hidden);
    for (const QString& file : corbel::test::pipeFilesOfOurOffices())
        if (QFileInfo::exists(file)) left << file;
    corbel::test::pipeFileNotes().reset();
    QDir(corbel::test::folder()).removeRecursively();
    if (!left.isEmpty()) {
        std::fprintf(stderr, "Left behind by this program's offices: %s\n", qPrintable(left.join(QLatin1String(", "))));
        return 1;
    }
    return failed;
}
