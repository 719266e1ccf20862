#include "InterruptCleanup.h"

#include <atomic>
#include <climits>
#include <cstring>

#include <pthread.h>
#include <unistd.h>

namespace dimmerlin {

namespace {

constexpr int Interrupts[] = {SIGINT, SIGTERM, SIGHUP};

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

void RemoveAndDie(int signalNumber) {
    for (Slot& slot : slots) {
        if (slot.State.load(std::memory_order_acquire) == Ready) {
            unlink(slot.Path);
        }
    }
    // The handler was installed to run once; the signal, blocked while it runs, is delivered
    // again on return with its default action.
    raise(signalNumber);
}

sigset_t InterruptSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : Interrupts) {
        sigaddset(&set, signalNumber);
    }
    return set;
}

} // namespace

void RemoveTemporaryFilesOnInterrupt() {
    for (const int signalNumber : Interrupts) {
        struct sigaction current {};
        if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveAndDie;
        action.sa_flags = SA_RESETHAND;
        sigfillset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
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
    const sigset_t set = InterruptSet();
    pthread_sigmask(SIG_BLOCK, &set, &saved);
}

InterruptsHeld::~InterruptsHeld() {
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

} // namespace dimmerlin
