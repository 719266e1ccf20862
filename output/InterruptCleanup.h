#pragma once

#include <csignal>
#include <string>

namespace dimmerlin {

// Temporary files that an interrupted program removes on its way out. A program that installs
// the cleanup and is then ended by SIGINT, SIGTERM or SIGHUP removes every registered file and
// dies of the same signal, as it would have without the cleanup. A signal the program was
// started ignoring (nohup's SIGHUP) stays ignored.
void RemoveTemporaryFilesOnInterrupt();

// Registers a file for removal on interrupt; returns a slot for ForgetTemporaryFile, or -1
// when every slot is taken (the file is then simply not removed on interrupt).
int RegisterTemporaryFile(const std::string& path);
void ForgetTemporaryFile(int slot);

// Blocks the interrupting signals in this thread for its lifetime, so that a file is never
// created without being registered.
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
