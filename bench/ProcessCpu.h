#pragma once

#include <xcb/xcb.h>

#include <optional>

#include <sys/types.h>

namespace dimmerlin {

// The CPU time, user and system, that a process and all its threads have used so far, in
// microseconds, from /proc/PID/stat; nullopt where it cannot be read. The kernel counts it in
// clock ticks (10 ms on most systems), so a figure per step needs hundreds of steps.
std::optional<double> ProcessCpuMicroseconds(pid_t process);

// The same for the X server at the other end of `connection`; nullopt where it cannot be read
// (a server on another machine, say).
std::optional<double> ServerCpuMicroseconds(xcb_connection_t* connection);

} // namespace dimmerlin
