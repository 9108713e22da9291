// The print benchmark's scheduler and its floor, with no Qt in the process.
//
//   print_floor serve      starts a private CUPS with its pdf queue, prints the CUPS_SERVER line
//                          for the other commands and runs until it is ended (SIGTERM, Ctrl-C)
//   print_floor lp FILE    the floor: `lp` of FILE to the pdf queue, then waits until the queue
//                          has written its PDF, as print_bench waits for the page it prints

#include "privatecups.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double jobSeconds = 60;

int serve()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    sigprocmask(SIG_BLOCK, &ending, nullptr);

    corbel::test::PrivateCups cups(corbel::test::PrivateCups::Queues::Pdf);
    if (!cups.error().empty()) {
        std::fprintf(stderr, "print_floor: %s\n", cups.error().c_str());
        return 1;
    }
    std::printf("CUPS_SERVER=%s\nPDF=%s\n", cups.socket().c_str(), cups.pagePath().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&ending, &signal);
    return 0;
}

int lp(const char* file)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("lp", "lp", "-d", corbel::test::PrivateCups::queue, file, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    return corbel::test::waitForIdleQueue(jobSeconds) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "serve") == 0) return serve();
    if (argc == 3 && std::strcmp(argv[1], "lp") == 0) return lp(argv[2]);
    std::fprintf(stderr, "usage: print_floor serve | print_floor lp FILE\n");
    return 2;
}
