/*
 * Runs a cupsd as a child process on configuration files written to a temporary folder, and
 * reaches it over a Unix socket there. The constructor chains prepare(), start() and
 * addPdfQueue(); the first to fail stores its reason in error_ and ends the chain. Commands
 * started by run() name the socket themselves, while the job counts and waitForIdleQueue() ask the
 * default server of libcups, so these need exportToEnvironment() called first. pid_ and folder_
 * tell stop(), restart() and the destructor what there is to end or remove.
 */
#include "privatecups.h"

#include <cups/cups.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corbel::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* pdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// Starts `command` with its output in `log`; with `dieWithParent`, the child is ended when this
// process ends, however it ends, so that no scheduler outlives a crashed test.
int spawn(const std::vector<std::string>& command, const std::string& log, bool dieWithParent)
{
    // Built before the fork, so the child has no list to allocate before exec. The pointers borrow
    // the strings of `command`, which outlive the call.
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (dieWithParent) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died between fork and prctl, no signal would ever come; a changed parent
        // pid shows that case.
        if (::getppid() != parent) ::_exit(127);
    }
    // A blocked mask survives exec: the scheduler must see the SIGTERM that stops it.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
    }
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

bool connects(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// The program's full path, or empty. cupsd and lpadmin live in sbin, which a user's PATH may lack.
std::string installed(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(std::string(path ? path : "") + ":/usr/sbin:/sbin");
    // PATH=/usr/bin searches /usr/bin, /usr/sbin and /sbin in that order; an unset PATH gives an
    // empty first entry, which is passed over.
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
    return {};
}

// The temporary stream closes at the end of the statement, so the text is handed to the file
// before cupsd is started.
void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

int jobs(int which)
{
    cups_job_t* list = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, PrivateCups::queue, 0, which);
    // The list CUPS calls completed also holds cancelled and aborted jobs, so the state of each is
    // checked. With 5 listed and 1 of them cancelled, completedJobs() gives 4.
    int completed = 0;
    for (int i = 0; i < n; ++i)
        if (list[i].state == IPP_JSTATE_COMPLETED) ++completed;
    cupsFreeJobs(n, list);
    return which == CUPS_WHICHJOBS_COMPLETED ? completed : n;
}

} // namespace

PrivateCups::PrivateCups(Queues queues)
{
    if (prepare() && start() && queues == Queues::Pdf) addPdfQueue();
}

bool PrivateCups::prepare()
{
    // Checked before any folder is made. The list includes tools that are not used here but by
    // callers of run(), so a test does not stop halfway for want of one.
    for (const char* program : {"cupsd", "lpadmin", "cupsreject", "cupsaccept", "cupsdisable", "cupsenable", "lp"})
        if (installed(program).empty()) {
            error_ = std::string(program) + " is not installed (Debian: cups-daemon, cups-client)";
            return false;
        }
    if (::access(pdfDriver, R_OK) != 0) {
        error_ = std::string(pdfDriver) + " is missing (Debian: cups-filters)";
        return false;
    }

    std::string pattern = (fs::temp_directory_path() / "corbel-cups-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error_ = "no temporary folder for the scheduler";
        return false;
    }
    // Set only once the folder exists: an empty folder_ tells the destructor and restart() that
    // there is nothing to work on.
    folder_ = pattern;
    socket_ = folder_ + "/cups.sock";
    for (const char* sub : {"etc", "spool", "spool/tmp", "cache", "state", "log", "out", "runtime"})
        fs::create_directories(folder_ + "/" + sub);
    ::chmod((folder_ + "/runtime").c_str(), 0700);
    // Run as root, the scheduler runs its filters as the lp user, who must reach these folders.
    ::chmod(folder_.c_str(), 0755);
    ::chmod((folder_ + "/out").c_str(), 0777);

    // Run as anyone else, it runs everything as that user, who must then be its system group too.
    const bool root = ::geteuid() == 0;
    const group* own = ::getgrgid(::getegid());
    const std::string systemGroup = root ? "root" : (own ? own->gr_name : "");

    const std::string etc = folder_ + "/etc";
    // FileDevice Yes is needed by addPdfQueue(): without it cupsd refuses a queue whose device is
    // a file.
    write(etc + "/cups-files.conf", "ServerRoot " + etc +
                                        "\n"
                                        "RequestRoot " +
                                        folder_ +
                                        "/spool\n"
                                        "TempDir " +
                                        folder_ +
                                        "/spool/tmp\n"
                                        "CacheDir " +
                                        folder_ +
                                        "/cache\n"
                                        "StateDir " +
                                        folder_ +
                                        "/state\n"
                                        "AccessLog " +
                                        folder_ +
                                        "/log/access_log\n"
                                        "ErrorLog " +
                                        folder_ +
                                        "/log/error_log\n"
                                        "PageLog " +
                                        folder_ +
                                        "/log/page_log\n"
                                        "Printcap " +
                                        folder_ +
                                        "/state/printcap\n"
                                        "SystemGroup " +
                                        systemGroup +
                                        "\n"
                                        "FileDevice Yes\n");
    // MaxJobs 0 sets no limit and PreserveJobHistory keeps finished jobs, without which the counts
    // of completedJobs() and allJobs() could shrink. The open policy lets run() change queues
    // without a password.
    write(etc + "/cupsd.conf", "Listen " + socket_ +
                                   "\n"
                                   "LogLevel info\n"
                                   "Browsing No\n"
                                   "WebInterface No\n"
                                   "DefaultAuthType None\n"
                                   "MaxJobs 0\n"
                                   "PreserveJobHistory Yes\n"
                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    return true;
}

bool PrivateCups::start()
{
    const std::string etc = folder_ + "/etc";
    // -f keeps cupsd in the foreground, so pid_ is the scheduler itself and not a launcher that
    // has already exited; stop() relies on this.
    pid_ = spawn({installed("cupsd"), "-f", "-c", etc + "/cupsd.conf", "-s", etc + "/cups-files.conf"},
                 folder_ + "/log/cupsd.out", true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!connects(socket_)) {
        int status = 0;
        // WNOHANG returns 0 while the child lives. Once it returns the pid the child is reaped, so
        // pid_ is cleared lest stop() signal a number that may be reused.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error_ = "cupsd stopped at start: " + logTail();
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "cupsd did not open its socket: " + logTail();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool PrivateCups::addPdfQueue()
{
    // -E must follow -p: there it enables the queue and makes it accept jobs, while before -p it
    // would ask for encryption.
    if (run({"lpadmin", "-p", queue, "-E", "-v", "file://" + folder_ + "/out/page.pdf", "-P", pdfDriver, "-o",
             "PageSize=A4"}))
        return true;
    error_ = "lpadmin could not add the pdf queue: " + logTail();
    return false;
}

void PrivateCups::stop()
{
    // Makes a second call harmless, such as the destructor's after a test's own stop().
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool PrivateCups::restart()
{
    stop();
    // addPdfQueue() is not called again: cupsd saved the queue under the folder's etc, and start()
    // reads the same files.
    return !folder_.empty() && start();
}

PrivateCups::~PrivateCups()
{
    stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

void PrivateCups::exportToEnvironment() const
{
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // Client settings (client.conf, lpoptions) are read from here too, not from /etc/cups.
    ::setenv("CUPS_SERVERROOT", (folder_ + "/etc").c_str(), 1);
}

bool PrivateCups::run(const std::vector<std::string>& command) const
{
    // `command` must not be empty. The server goes in before the caller's options: "cupsdisable
    // pdf" runs as cupsdisable, -h, the socket path, pdf.
    std::vector<std::string> withServer{installed(command.front()), "-h", socket_};
    withServer.insert(withServer.end(), command.begin() + 1, command.end());
    const int pid = spawn(withServer, folder_ + "/log/commands.out", false);
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool waitForIdleQueue(double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (jobs(CUPS_WHICHJOBS_ACTIVE) > 0) {
        // Looked at only while a job is active, so an idle queue gives true even with 0 seconds. A
        // job waiting on a disabled queue stays active and runs into the limit.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int PrivateCups::completedJobs() const { return jobs(CUPS_WHICHJOBS_COMPLETED); }
int PrivateCups::allJobs() const { return jobs(CUPS_WHICHJOBS_ALL); }

std::string PrivateCups::logTail() const
{
    std::string text;
    for (const char* log : {"/log/cupsd.out", "/log/error_log", "/log/commands.out"}) {
        std::ifstream in(folder_ + log);
        std::stringstream s;
        s << in.rdbuf();
        text += s.str();
    }
    // A text of 3500 characters loses its first 500. The command output is appended last, so it is
    // the part most sure to be kept.
    return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
}

} // namespace corbel::test
