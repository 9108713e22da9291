#include "officetesting.h"

#include "output/office/showndocuments.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <memory>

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
        if (line.contains(QLatin1String("soffice.bin"))) bins.push_back(id);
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

} // namespace

QString testFolder()
{
    return folder();
}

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

std::vector<int> officeProcessesOf(const QString& profileFolder)
{
    return processesNaming(profileFolder, QString());
}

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
            const ssize_t n = ::readlink(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), target, sizeof target - 1);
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
// export's watch of shown sheets, and no window system.
int main(int argc, char** argv)
{
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/corbel-office-tests-XXXXXX";
    if (!mkdtemp(pattern.data())) return 1;
    corbel::test::folder() = QString::fromLocal8Bit(pattern);
    qputenv("TMPDIR", pattern);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // A test that failed half-way may leave a sheet shown: it goes like one the user closes.
    corbel::office::closeShownDocuments();
    corbel::test::waitUntil([] { return corbel::test::officeProcesses().empty(); });
    if (corbel::test::readerOffice()) corbel::test::readerOffice()->end();
    corbel::test::readerOffice().reset();
    QDir(corbel::test::folder()).removeRecursively();
    return failed;
}
