/*
 * Turns procfs CPU counters into microseconds; the server's figure reuses the same reading after
 * finding the server's process id through the connection's socket.
 */
#include "ProcessCpu.h"

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace dimmerlin {

std::optional<double> ProcessCpuMicroseconds(pid_t process) {
    char path[64];
    // 64 bytes hold this path for any int pid.
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(process));
    FILE* stat = std::fopen(path, "r");
    if (!stat) {
        return std::nullopt;
    }
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // The fields after the command's name, which ends in the last ')': utime and stime are the
    // 12th and 13th of them.
    const char* rest = read ? std::strrchr(line, ')') : nullptr;
    unsigned long user = 0;
    unsigned long system = 0;
    if (!rest || std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                             &user, &system) != 2) {
        return std::nullopt;
    }
    // Ticks to microseconds: 250 ticks at 100 ticks per second give 2,500,000.
    return static_cast<double>(user + system) * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> ServerCpuMicroseconds(xcb_connection_t* connection) {
    ucred peer{};
    socklen_t length = sizeof peer;
    // SO_PEERCRED names the process at the other end of a local socket; a failed call or a
    // non-positive pid counts as unreadable.
    if (getsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_PEERCRED, &peer, &length) !=
            0 ||
        peer.pid <= 0) {
        return std::nullopt;
    }
    return ProcessCpuMicroseconds(peer.pid);
}

} // namespace dimmerlin
