// The shipped program as a black box: the real `dimmerlin` executable is started on the X
// display (`make bench` gives it a private Xvfb), a second client presses Down and Up through the
// X server's XTest extension, as a user's finger does, and the program's CPU time, all its threads
// together, is read from /proc before and after. Nothing of the program is linked in, so whatever
// it does on a step, and only that, is in the figure.
//
// Each press is waited for until the window's new pixels have reached the X server: the X
// server's DAMAGE extension reports every rectangle the program puts into its window, and a step
// is done once the damage since the press covers all that a step repaints (learnt from the first
// presses, with time to settle). So the presses never pile up, and none is merged with the next.
//
// Counters: `program_us`, the program's CPU time per step; `server_us`, the X server's;
// `render_us`, the renderer's time for the same picture measured just before in this process;
// `times_render`, the first against the last.

#include "DrawShadowDiagram.h"
#include "KeyCode.h"
#include "ProcessCpu.h"
#include "SceneInputs.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace dimmerlin;
using Clock = std::chrono::steady_clock;

// 600 presses unless DIMMERLIN_BENCH_PRESSES says otherwise (more, to profile the program with
// perf attached to it).
int Presses() {
    const char* given = std::getenv("DIMMERLIN_BENCH_PRESSES");
    const int presses = given ? std::atoi(given) : 0;
    return presses > 0 ? presses : 600;
}

// A rectangle in the window, grown by union.
struct Area {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // right and bottom exclusive

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    void Add(const Area& other) {
        if (other.Empty()) {
            return;
        }
        if (Empty()) {
            *this = other;
            return;
        }
        Left = std::min(Left, other.Left);
        Top = std::min(Top, other.Top);
        Right = std::max(Right, other.Right);
        Bottom = std::max(Bottom, other.Bottom);
    }
    bool Covers(const Area& other) const {
        return other.Empty() || (Left <= other.Left && Top <= other.Top && Right >= other.Right &&
                                 Bottom >= other.Bottom);
    }
};

// The DAMAGE extension's requests, written out: Debian ships its xcb binding only as a separate
// development package, and four fixed-size requests do not justify one more dependency.
class DamageWatch {
public:
    explicit DamageWatch(xcb_connection_t* connection) : connection(connection) {
        const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection, &extension);
        if (!data || !data->present) {
            return;
        }
        firstEvent = data->first_event;
        // A client must agree on a version before any other request.
        struct {
            std::uint8_t Major, Minor;
            std::uint16_t Length;
            std::uint32_t ClientMajor, ClientMinor;
        } query{0, 0, 0, 1, 1};
        const unsigned sequence = Send(&query, sizeof query, 0, false);
        xcb_generic_error_t* error = nullptr;
        void* reply = xcb_wait_for_reply(connection, sequence, &error);
        present = reply != nullptr;
        std::free(reply);
        std::free(error);
    }

    bool Present() const { return present; }

    // Reports every rectangle drawn into `window` from now on.
    void Watch(xcb_window_t window) {
        damage = xcb_generate_id(connection);
        struct {
            std::uint8_t Major, Minor;
            std::uint16_t Length;
            std::uint32_t Damage, Drawable;
            std::uint8_t Level, Pad[3];
        } create{0, 0, 0, damage, window, RawRectangles, {}};
        Send(&create, sizeof create, 1, true);
    }

    // Empties the server's record of damage, which otherwise grows for as long as we watch.
    void Clear() {
        struct {
            std::uint8_t Major, Minor;
            std::uint16_t Length;
            std::uint32_t Damage, Repair, Parts;
        } subtract{0, 0, 0, damage, 0, 0};
        Send(&subtract, sizeof subtract, 3, true);
    }

    // The damaged rectangle an event reports, or nothing for other events.
    std::optional<Area> Damaged(const xcb_generic_event_t* event) const {
        if ((event->response_type & 0x7f) != firstEvent) {
            return std::nullopt;
        }
        // type, level, sequence, drawable, damage, timestamp, then the area: x, y, width, height.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(event);
        std::int16_t x = 0, y = 0;
        std::uint16_t width = 0, height = 0;
        std::memcpy(&x, bytes + 16, 2);
        std::memcpy(&y, bytes + 18, 2);
        std::memcpy(&width, bytes + 20, 2);
        std::memcpy(&height, bytes + 22, 2);
        return Area{x, y, x + width, y + height};
    }

private:
    static constexpr std::uint8_t RawRectangles = 0;

    unsigned Send(void* request, std::size_t size, std::uint8_t minor, bool isVoid) {
        static_cast<std::uint8_t*>(request)[1] = minor;
        iovec parts[4];
        parts[2].iov_base = request;
        parts[2].iov_len = size;
        parts[3].iov_base = nullptr;
        parts[3].iov_len = 0;
        xcb_protocol_request_t description{1, &extension, minor, std::uint8_t{isVoid}};
        return xcb_send_request(connection, 0, parts + 2, &description);
    }

    inline static xcb_extension_t extension{"DAMAGE", 0};
    xcb_connection_t* connection;
    std::uint8_t firstEvent = 0;
    bool present = false;
    std::uint32_t damage = 0;
};

std::optional<std::uint32_t> WindowProcess(xcb_connection_t* connection, xcb_window_t window) {
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, 11, "_NET_WM_PID"), nullptr);
    if (!atom) {
        return std::nullopt;
    }
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    std::free(atom);
    std::optional<std::uint32_t> process;
    if (property && xcb_get_property_value_length(property) == 4) {
        process = *static_cast<const std::uint32_t*>(xcb_get_property_value(property));
    }
    std::free(property);
    return process;
}

// The next event, waiting at most until `deadline`; null when none came.
xcb_generic_event_t* NextEvent(xcb_connection_t* connection, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            return event;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(connection)) {
            return nullptr;
        }
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(std::min<long long>(left, 1000)));
    }
}

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The renderer alone for the picture the window shows at start, as BM_Draw/initial measures it:
// the median of a few batches.
double RenderMicroseconds() {
    std::vector<double> batches;
    for (int batch = 0; batch < 5; ++batch) {
        const double start = ThreadCpuMicroseconds();
        constexpr int Renders = 100;
        for (int i = 0; i < Renders; ++i) {
            TBitmap bitmap = DrawShadowDiagram(725, 618, SceneInputs{150, 150, 50});
            benchmark::DoNotOptimize(bitmap.Bits());
        }
        batches.push_back((ThreadCpuMicroseconds() - start) / Renders);
    }
    std::nth_element(batches.begin(), batches.begin() + 2, batches.end());
    return batches[2];
}

// The program, started on the display with the environment of this process and the given scale
// factor, and ended with it.
class RunningProgram {
public:
    RunningProgram(const char* path, double factor) {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            if (std::strncmp(*variable, "QT_SCALE_FACTOR=", 16) != 0 &&
                std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0) {
                variables.emplace_back(*variable);
            }
        }
        variables.push_back("QT_SCALE_FACTOR=" + std::to_string(factor));
        variables.push_back("QT_QPA_PLATFORM=xcb");
        std::vector<char*> pointers;
        for (std::string& variable : variables) {
            pointers.push_back(variable.data());
        }
        pointers.push_back(nullptr);
        char* arguments[] = {const_cast<char*>(path), nullptr};
        if (posix_spawn(&process, path, nullptr, nullptr, arguments, pointers.data()) != 0) {
            process = 0;
        }
    }
    ~RunningProgram() {
        if (process > 0) {
            kill(process, SIGTERM);
            waitpid(process, nullptr, 0);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t Process() const { return process; }

private:
    pid_t process = 0;
};

class Driver {
public:
    Driver() : connection(xcb_connect(nullptr, nullptr)), damage(connection) {}
    ~Driver() { xcb_disconnect(connection); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    xcb_connection_t* Connection() const { return connection; }

    // Empty when it works, else what is missing.
    std::string Missing() const {
        if (xcb_connection_has_error(connection)) {
            return "needs an X display: run under tests/e2e/with-xvfb";
        }
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection, &xcb_test_id);
        if (!test || !test->present || !down || !up) {
            return "the X server has no XTest extension or no Down and Up keys";
        }
        return damage.Present() ? "" : "the X server has no DAMAGE extension";
    }

    // Selects the root window's map events, so that the program's window is seen when it comes.
    void ExpectWindows() {
        screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    // Waits for the program's window to be mapped and painted, gives it the keyboard, puts the
    // pointer away from it (a tooltip would add its own work), and lets it settle.
    bool Attach(pid_t process) {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        while (!window) {
            xcb_generic_event_t* event = NextEvent(connection, deadline);
            if (!event) {
                return false;
            }
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (WindowProcess(connection, mapped->window) == std::uint32_t(process)) {
                    window = mapped->window;
                }
            }
            std::free(event);
        }
        damage.Watch(window);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_warp_pointer(connection, XCB_NONE, screen->root, 0, 0, 0, 0, 0,
                         static_cast<std::int16_t>(screen->height_in_pixels - 1));
        xcb_flush(connection);
        // The first paint, then quiet.
        if (DamageUntil(std::chrono::seconds(20), true).Empty()) {
            return false;
        }
        DamageUntil(std::chrono::milliseconds(500), false);
        return true;
    }

    // Presses a few times with time to settle and learns what one step repaints; false when a
    // press repainted nothing.
    bool Learn() {
        for (int press = 0; press < 6; ++press) {
            Tap(press % 2 == 0 ? down : up);
            const Area step = DamageUntil(std::chrono::milliseconds(300), false);
            if (step.Empty()) {
                return false;
            }
            stepArea.Add(step);
        }
        return true;
    }

    // One press, alternately Down and Up, waited for until the step's repaint is all there.
    bool Step() {
        damage.Clear();
        Tap(nextDown ? down : up);
        nextDown = !nextDown;
        Area seen;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
        while (!seen.Covers(stepArea)) {
            xcb_generic_event_t* event = NextEvent(connection, deadline);
            if (!event) {
                return false;
            }
            if (const std::optional<Area> area = damage.Damaged(event)) {
                seen.Add(*area);
            }
            std::free(event);
        }
        return true;
    }

private:
    void Tap(xcb_keycode_t key) {
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection);
    }

    // All damage reported within `time`, or until the first if `first`.
    template <class Duration> Area DamageUntil(Duration time, bool first) {
        Area seen;
        const Clock::time_point deadline = Clock::now() + time;
        while (xcb_generic_event_t* event = NextEvent(connection, deadline)) {
            if (const std::optional<Area> area = damage.Damaged(event)) {
                seen.Add(*area);
            }
            std::free(event);
            if (first && !seen.Empty()) {
                break;
            }
        }
        return seen;
    }

    xcb_connection_t* connection;
    DamageWatch damage;
    xcb_keycode_t down = KeyCodeOf(connection, 0xff54); // XK_Down
    xcb_keycode_t up = KeyCodeOf(connection, 0xff52);   // XK_Up
    xcb_screen_t* screen = nullptr;
    xcb_window_t window = 0;
    Area stepArea;
    bool nextDown = true;
};

void BM_ProgramKeyStep(benchmark::State& state, double factor) {
    Driver driver;
    if (const std::string missing = driver.Missing(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    const double render = RenderMicroseconds();
    driver.ExpectWindows();
    RunningProgram program(DIMMERLIN_PROGRAM, factor);
    if (program.Process() <= 0) {
        state.SkipWithError("could not start " DIMMERLIN_PROGRAM);
        return;
    }
    if (!driver.Attach(program.Process()) || !driver.Learn()) {
        state.SkipWithError("the program's window did not come, or did not answer the keys");
        return;
    }
    const std::optional<double> programBefore = ProcessCpuMicroseconds(program.Process());
    const std::optional<double> serverBefore = ServerCpuMicroseconds(driver.Connection());
    for (auto _ : state) {
        if (!driver.Step()) {
            state.SkipWithError("a key press was not repainted within 2 s");
            return;
        }
    }
    const std::optional<double> programAfter = ProcessCpuMicroseconds(program.Process());
    const std::optional<double> serverAfter = ServerCpuMicroseconds(driver.Connection());
    const auto steps = static_cast<double>(state.iterations());
    if (programBefore && programAfter) {
        const double perStep = (*programAfter - *programBefore) / steps;
        state.counters["program_us"] = perStep;
        state.counters["times_render"] = perStep / render;
    }
    if (serverBefore && serverAfter) {
        state.counters["server_us"] = (*serverAfter - *serverBefore) / steps;
    }
    state.counters["render_us"] = render;
}
// The time column is the wall time per step, waits included; the program's CPU is `program_us`.
BENCHMARK_CAPTURE(BM_ProgramKeyStep, 1x, 1.0)->Iterations(Presses())->UseRealTime();
BENCHMARK_CAPTURE(BM_ProgramKeyStep, 2x, 2.0)->Iterations(Presses())->UseRealTime();

} // namespace
