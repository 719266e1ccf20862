#pragma once

#include <csignal>
#include <string>

namespace dimmerlin {

// Temporary files that a program ended by a signal removes on its way out. Once the cleanup is
// installed, every signal whose default action ends the process (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU, SIGPIPE, the real-time signals, a crash's SIGSEGV or
// SIGABRT, ...) removes every registered file and then ends the process as it would have
// without the cleanup, by the same signal. A signal the program was started ignoring (nohup's
// SIGHUP) stays ignored.
//
// SIGXFSZ is ignored instead, so that a write beyond the file-size limit (`ulimit -f`) fails
// with EFBIG, "File too large", and the program can say so and clean up as after any failed
// write, rather than die without a word.
void RemoveTemporaryFilesOnInterrupt();

// Registers a file for removal on a signal; returns a slot for ForgetTemporaryFile, or -1
// when every slot is taken (the file is then simply not removed on a signal).
int RegisterTemporaryFile(const std::string& path);
void ForgetTemporaryFile(int slot);

// Blocks every handled signal that can be sent from outside, the fault signals included, in this
// thread for its lifetime, so that a file is never created without being registered.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t saved;
};

} // namespace dimmerlin
