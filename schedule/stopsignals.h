#pragma once
// SIGINT (Ctrl-C), SIGTERM and SIGHUP end a run at the next row instead of killing it, so that
// it can leave the earlier results file as it was. The handler also removes the temporary file
// whose name it was given at once, and puts the signal's default back: a second signal kills,
// and leaves nothing behind either.

#include <atomic>
#include <csignal>

namespace corbel::schedule {

// Installs the handlers; the flag is set once one of the signals has come.
const std::atomic<bool>& stopOnSignals();

// The signal that set the flag; 0 when none has come.
int stopSignal();

// The temporary file the handler removes; null for none. Call with the signals blocked (see
// BlockedStopSignals) so that the name is never half-written when one comes.
void setTemporaryToRemove(const char* path);

// The stop signals, as a set.
sigset_t stopSignalSet();

// While it lives, the stop signals wait (for the few calls that make and name a temporary file).
class BlockedStopSignals {
public:
    BlockedStopSignals();
    ~BlockedStopSignals();
    BlockedStopSignals(const BlockedStopSignals&) = delete;
    BlockedStopSignals& operator=(const BlockedStopSignals&) = delete;
};

// Ends the process by the signal that stopped it, as the shell expects of an interrupted program.
[[noreturn]] void endByStopSignal();

} // namespace corbel::schedule
