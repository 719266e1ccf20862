#include "InterruptCleanup.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <vector>

#include <pthread.h>
#include <unistd.h>

namespace dimmerlin {

namespace {

// The signals whose default action ends the process and that usually come from outside: a
// user, a shell, a resource limit, a timer. The real-time signals are added to them.
constexpr int Interrupts[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,   SIGUSR2, SIGPIPE,
    SIGALRM,   SIGXCPU, SIGIO,   SIGPROF, SIGVTALRM, SIGPWR,
// Linux defines this one on most processors, not all.
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// The signals of a fault in the program itself. Blocking them is no use (the kernel delivers a
// fault regardless), so they are only handled.
constexpr int Faults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// A signal handler may only read memory that is never reallocated, and only through lock-free
// atomics, so the paths live in fixed slots. A slot is Free, being Filled by one thread, or
// Ready for the handler to read.
enum SlotState : int { Free, Filling, Ready };

struct Slot {
    std::atomic<int> State{Free};
    char Path[PATH_MAX];
};

constexpr int SlotCount = 8;
Slot slots[SlotCount];

static_assert(std::atomic<int>::is_always_lock_free);

// What each signal did before the cleanup was installed; written before any handler is, and
// only read afterwards.
struct sigaction previousActions[NSIG];

void RemoveAndDie(int signalNumber, siginfo_t* info, void*) {
    for (Slot& slot : slots) {
        if (slot.State.load(std::memory_order_acquire) == Ready) {
            unlink(slot.Path);
        }
    }
    // The signal goes on as if the cleanup had never been there: the default action, or a
    // handler installed before (a sanitizer's, say).
    sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    // A fault the kernel raised recurs when the faulting instruction runs again on return; a
    // signal sent by a process (kill, raise, abort) is sent again. It is blocked while this
    // handler runs and so is delivered on return.
    if (info == nullptr || info->si_code <= 0) {
        raise(signalNumber);
    }
}

std::vector<int> InterruptSignals() {
    std::vector<int> signals(std::begin(Interrupts), std::end(Interrupts));
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) {
        signals.push_back(signalNumber);
    }
    return signals;
}

// Every handled signal, the faults included: a fault signal sent by another process (kill -SEGV)
// is held like any other, while a real fault in the few held instructions would end the process
// just the same, as the kernel never lets a blocked fault pass.
sigset_t HeldSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : InterruptSignals()) {
        sigaddset(&set, signalNumber);
    }
    for (const int signalNumber : Faults) {
        sigaddset(&set, signalNumber);
    }
    return set;
}

} // namespace

void RemoveTemporaryFilesOnInterrupt() {
    std::vector<int> handled = InterruptSignals();
    handled.insert(handled.end(), std::begin(Faults), std::end(Faults));
    for (const int signalNumber : handled) {
        struct sigaction& previous = previousActions[signalNumber];
        if (sigaction(signalNumber, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_sigaction = RemoveAndDie;
        action.sa_flags = SA_SIGINFO;
        sigfillset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
    signal(SIGXFSZ, SIG_IGN);
}

int RegisterTemporaryFile(const std::string& path) {
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    for (int index = 0; index < SlotCount; ++index) {
        int expected = Free;
        if (slots[index].State.compare_exchange_strong(expected, Filling)) {
            std::memcpy(slots[index].Path, path.c_str(), path.size() + 1);
            slots[index].State.store(Ready, std::memory_order_release);
            return index;
        }
    }
    return -1;
}

void ForgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < SlotCount) {
        slots[slot].State.store(Free, std::memory_order_release);
    }
}

InterruptsHeld::InterruptsHeld() {
    const sigset_t set = HeldSet();
    pthread_sigmask(SIG_BLOCK, &set, &saved);
}

InterruptsHeld::~InterruptsHeld() {
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

} // namespace dimmerlin
