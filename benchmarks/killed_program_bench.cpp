// The time from the SIGKILL of a program that has an office hidden to that office being gone and
// its profile and pipe files removed: the program is the tests' killed-program, killed with its
// save dialog up (or, with "plain", with an office open on a worker thread and no Qt
// application). Each run prints its milliseconds; the last line is the median.
//
//   killed_program_bench [RUNS] [plain]

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Whether a process still runs whose command line names `text` (a zombie's is empty).
bool running(const QString& text)
{
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text.toLocal8Bit())) return true;
    }
    return false;
}

// The office's pipe file in /tmp, by the pipe name on its command line (the other one, named by the
// profile, is removed by the same command).
QStringList pipeFilesNaming(const QString& pipeName)
{
    return QDir(QStringLiteral("/tmp"))
        .entryList({QStringLiteral("OSL_PIPE_*") + pipeName}, QDir::System | QDir::Files);
}

QString pipeNameOf(const QString& profile)
{
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = f.readAll();
        const qsizetype at = line.indexOf("pipe,name=");
        if (line.contains(profile.toLocal8Bit()) && at >= 0)
            return QString::fromLocal8Bit(line.mid(at + 10, line.indexOf(';', at) - at - 10));
    }
    return QString();
}

// One run; negative when it went wrong.
double oneRun(const QString& folder, bool plain)
{
    const QString chosen = folder + QStringLiteral("/bench.xls");
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(CORBEL_KILLED_PROGRAM),
                  plain ? QStringList{QStringLiteral("plain")}
                        : QStringList{QStringLiteral("export"), chosen, QStringLiteral("dialog")});
    if (!program.waitForReadyRead(120000) || !program.readLine().startsWith("at ")) return -1;
    const QStringList profiles = QDir(folder).entryList({QStringLiteral("corbel-office-*")}, QDir::Dirs);
    if (profiles.size() != 1) return -1;
    const QString profile = folder + QLatin1Char('/') + profiles.front();
    const QString pipeName = pipeNameOf(profile);
    if (pipeName.isEmpty()) return -1;

    const auto killed = Clock::now();
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    while (running(profile) || QFileInfo::exists(profile) || !pipeFilesNaming(pipeName).isEmpty()) {
        if (Clock::now() - killed > std::chrono::seconds(30)) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto gone = Clock::now();
    program.waitForFinished();
    QFile::remove(chosen);
    return std::chrono::duration<double, std::milli>(gone - killed).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const bool plain = argc > 2 && QByteArray(argv[2]) == "plain";
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/killed-program-bench-XXXXXX"));
    if (!folder.isValid()) return 1;
    qputenv("TMPDIR", QFile::encodeName(folder.path())); // the program's profiles go there

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = oneRun(folder.path(), plain);
        if (ms < 0) {
            std::fprintf(stderr, "run %d: the program did not reach its point, or its office stayed\n", i + 1);
            return 1;
        }
        std::printf("%.1f ms\n", ms);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.1f ms over %d runs\n", times[times.size() / 2], runs);
    return 0;
}
