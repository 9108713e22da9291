/*
 * Turns a stop signal into a flag that a run can poll, and unlinks a registered temporary file
 * from within the handler. Handler and ordinary code meet in the variables below. The number the
 * handler stores is the one endByStopSignal raises again.
 */
#include "stopsignals.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace corbel::schedule {

namespace {

std::atomic<bool> stopped{false};
volatile std::sig_atomic_t signalNumber = 0;
char temporary[PATH_MAX + 1];
std::atomic<bool> hasTemporary{false};

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onStopSignal(int signal)
{
    // Stored before the flag, so code that sees the flag set finds the number there.
    signalNumber = signal;
    stopped.store(true);
    const int saved = errno;
    if (hasTemporary.load()) ::unlink(temporary); // async-signal-safe
    errno = saved;
}

sigset_t stopSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : stopSignals) sigaddset(&set, s);
    return set;
}

} // namespace

const std::atomic<bool>& stopOnSignals()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting on a pipe returns, and the run sees the flag.
    action.sa_flags = SA_RESETHAND;
    for (int s : stopSignals) ::sigaction(s, &action, nullptr);
    return stopped;
}

sigset_t stopSignalSet() { return stopSet(); }

int stopSignal() { return signalNumber; }

void setTemporaryToRemove(const char* path)
{
    // Cleared before the copy, so the handler cannot unlink a half-copied name; a null or overlong
    // path leaves it cleared.
    hasTemporary.store(false);
    if (!path || std::strlen(path) > PATH_MAX) return;
    std::strcpy(temporary, path);
    hasTemporary.store(true);
}

BlockedStopSignals::BlockedStopSignals()
{
    const sigset_t set = stopSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

BlockedStopSignals::~BlockedStopSignals()
{
    const sigset_t set = stopSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void endByStopSignal()
{
    const int s = signalNumber ? signalNumber : SIGTERM;
    std::signal(s, SIG_DFL);
    // A blocked signal would stay pending after raise, and _Exit would end the process instead,
    // with 130 for SIGINT (2).
    const sigset_t set = stopSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(s);
    std::_Exit(128 + s);
}

} // namespace corbel::schedule
