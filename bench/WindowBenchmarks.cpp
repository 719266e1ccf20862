// The whole step that a user waits for: a bar moves by one, the real window redraws, and every
// pixel that changed is handed to the X server. It needs an X display; `make bench` runs the
// benchmarks on a private Xvfb (tests/e2e/with-xvfb). Time is the process's CPU time, Qt's own
// worker threads included, so that the X server's share and idle waits stay out of it.
//
// The scale factor is read once when Qt's application object is made, so each factor gets an
// application of its own, made on first use and replaced when the factor changes.
//
// Three measures of a step, each with the X server's own CPU time per step beside it (counter
// `server_us`, from the server's /proc entry):
// - BM_WindowStep moves the bar in the program, as a handler would;
// - BM_WindowKeyStep presses the Down key through the X server (XTest), as a user does, so the
//   key event's way in through Qt is in it too;
// - BM_BarePresentation is the floor: a prepared picture of the drawing area's size put into a
//   plain window of the same X server through MIT-SHM, without Qt, and waited for.

#include "WindowBenchmarks.h"

#include "DrawShadowDiagram.h"
#include "KeyCode.h"
#include "ProcessCpu.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

using namespace dimmerlin;

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

struct Window {
    double Factor = 0;
    std::unique_ptr<QApplication> Application;
    std::unique_ptr<TFormMain> Form;
    PaintCounter BarPaints;
};

int argumentCount = 1;
char programName[] = "dimmerlin-bench";
char* arguments[] = {programName, nullptr};
std::unique_ptr<Window> window;

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The window at this factor, shown and idle; null when there is no X display.
Window* WindowAt(double factor) {
    if (window && window->Factor == factor) {
        return window.get();
    }
    window.reset();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    window = std::make_unique<Window>();
    window->Factor = factor;
    window->Application = std::make_unique<QApplication>(argumentCount, arguments);
    window->Form = std::make_unique<TFormMain>();
    window->Form->show();
    if (!QTest::qWaitForWindowExposed(window->Form.get())) {
        window.reset();
        return nullptr;
    }
    window->Form->ScrollBarDs->installEventFilter(&window->BarPaints);
    QTest::qWait(200);
    return window.get();
}

// Reports the X server's CPU time per step as `server_us`, from a reading taken before the steps.
class ServerCpu {
public:
    explicit ServerCpu(xcb_connection_t* connection)
        : connection(connection), start(ServerCpuMicroseconds(connection)) {}

    void Report(benchmark::State& state) const {
        const std::optional<double> end = ServerCpuMicroseconds(connection);
        if (start && end && state.iterations() > 0) {
            state.counters["server_us"] = (*end - *start) / static_cast<double>(state.iterations());
        }
    }

private:
    xcb_connection_t* connection;
    std::optional<double> start;
};

xcb_connection_t* QtConnection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Hands whatever Qt has queued to the X server.
void FlushToServer() {
    xcb_flush(QtConnection());
}

// Waits until the bar has been repainted since `paintsBefore` and hands the paints to the X
// server. The wait sleeps until events come, as the program's own event loop does: a loop that
// polled for them would count its own spinning while a key is on its way through the X server.
bool AwaitRepaint(Window& w, int paintsBefore) {
    QElapsedTimer waited;
    waited.start();
    QTimer giveUp; // wakes the wait when nothing comes
    giveUp.start(2000);
    while (w.BarPaints.Paints == paintsBefore) {
        if (waited.elapsed() > 2000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    FlushToServer();
    return true;
}

// Moves the bar by one and waits until the bar itself has been repainted too.
bool Step(Window& w, TScrollBar* bar) {
    const int paintsBefore = w.BarPaints.Paints;
    bar->triggerAction(bar->Position() == bar->maximum() ? QAbstractSlider::SliderToMinimum
                                                         : QAbstractSlider::SliderSingleStepAdd);
    return AwaitRepaint(w, paintsBefore);
}

void BM_WindowStep(benchmark::State& state, double factor) {
    Window* w = WindowAt(factor);
    if (!w) {
        state.SkipWithError("needs an X display: run under tests/e2e/with-xvfb");
        return;
    }
    TScrollBar* bar = w->Form->ScrollBarDs;
    // Memory is read at the start, after 1,000 steps (once allocators have settled), and at the
    // end; steady memory shows as no growth after the first 1,000.
    const ServerCpu server(QtConnection());
    const long residentBefore = ResidentKilobytes();
    long residentSettled = 0;
    long steps = 0;
    for (auto _ : state) {
        if (!Step(*w, bar)) {
            state.SkipWithError("the scroll bar was not repainted");
            return;
        }
        if (++steps == 1000) {
            residentSettled = ResidentKilobytes();
        }
    }
    server.Report(state);
    const long residentAfter = ResidentKilobytes();
    state.counters["RSS_kB"] = static_cast<double>(residentAfter);
    state.counters["RSS_growth_kB"] = static_cast<double>(residentAfter - residentBefore);
    if (residentSettled > 0) {
        state.counters["RSS_growth_after_1000_kB"] =
            static_cast<double>(residentAfter - residentSettled);
    }
}
BENCHMARK_CAPTURE(BM_WindowStep, 1x, 1.0)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_WindowStep, 2x, 2.0)->MeasureProcessCPUTime();

// Memory over a long drag: 10,000 steps, RSS at the start and the end.
BENCHMARK_CAPTURE(BM_WindowStep, 1x_10000, 1.0)->MeasureProcessCPUTime()->Iterations(10000);
BENCHMARK_CAPTURE(BM_WindowStep, 2x_10000, 2.0)->MeasureProcessCPUTime()->Iterations(10000);

// A keyboard of our own: a second client that presses keys through the X server's XTest
// extension, so that the window gets them as it gets a user's.
class FakeKeyboard {
public:
    FakeKeyboard() : connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection)) {
            return;
        }
        down = KeyCodeOf(connection, DownSymbol);
        home = KeyCodeOf(connection, HomeSymbol);
    }
    ~FakeKeyboard() { xcb_disconnect(connection); }

    FakeKeyboard(const FakeKeyboard&) = delete;
    FakeKeyboard& operator=(const FakeKeyboard&) = delete;

    bool Works() const { return !xcb_connection_has_error(connection) && down && home; }

    // Presses and releases the key, as a user's finger does.
    void Tap(bool toHome) {
        const xcb_keycode_t key = toHome ? home : down;
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection);
    }

private:
    static constexpr xcb_keysym_t DownSymbol = 0xff54; // XK_Down
    static constexpr xcb_keysym_t HomeSymbol = 0xff50; // XK_Home
    xcb_connection_t* connection;
    xcb_keycode_t down = 0;
    xcb_keycode_t home = 0;
};

// One step as a user makes it: the Down key pressed and released on the focused bar; at the end
// of the range, Home brings the bar back to the start.
void BM_WindowKeyStep(benchmark::State& state, double factor) {
    Window* w = WindowAt(factor);
    if (!w) {
        state.SkipWithError("needs an X display: run under tests/e2e/with-xvfb");
        return;
    }
    FakeKeyboard keyboard;
    if (!keyboard.Works()) {
        state.SkipWithError("the X server has no XTest extension or no Down and Home keys");
        return;
    }
    TScrollBar* bar = w->Form->ScrollBarDs;
    w->Form->activateWindow();
    bar->setFocus();
    if (!QTest::qWaitForWindowActive(w->Form.get()) || !bar->hasFocus()) {
        state.SkipWithError("the window did not get the keyboard focus");
        return;
    }
    const ServerCpu server(QtConnection());
    for (auto _ : state) {
        const int paintsBefore = w->BarPaints.Paints;
        keyboard.Tap(bar->Position() == bar->maximum());
        if (!AwaitRepaint(*w, paintsBefore)) {
            state.SkipWithError("the key did not move the bar");
            return;
        }
    }
    server.Report(state);
}
BENCHMARK_CAPTURE(BM_WindowKeyStep, 1x, 1.0)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_WindowKeyStep, 2x, 2.0)->MeasureProcessCPUTime();

// The floor of presenting a step: a prepared picture of the drawing area (725 by 618 pixels, or
// twice that at 2x) put into a plain window of the same X server from shared memory (MIT-SHM),
// as Qt's backing store puts its own, and waited for. No Qt, no painting.
void BM_BarePresentation(benchmark::State& state, int factor) {
    const int width = 725 * factor;
    const int height = 618 * factor;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto disconnect = qScopeGuard([&] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection)) {
        state.SkipWithError("needs an X display: run under tests/e2e/with-xvfb");
        return;
    }
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present) {
        state.SkipWithError("the X server has no MIT-SHM extension");
        return;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen->root_depth != 24) {
        state.SkipWithError("needs a screen of depth 24");
        return;
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool exposed = (event->response_type & 0x7f) == XCB_EXPOSE;
        std::free(event);
        if (exposed) {
            break;
        }
    }
    const xcb_gcontext_t context = xcb_generate_id(connection);
    xcb_create_gc(connection, context, window, 0, nullptr);

    // The picture, prepared once: the diagram, each pixel repeated at 2x.
    const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(width) * height;
    const int segment = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment < 0) {
        state.SkipWithError("no shared memory segment");
        return;
    }
    auto* pixels = static_cast<Pixel*>(shmat(segment, nullptr, 0));
    shmctl(segment, IPC_RMID, nullptr); // gone once both sides have let go of it
    const TBitmap diagram = DrawShadowDiagram(725, 618, 150, 150, 50);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * width + x] =
                diagram.PixelAt(x / factor, y / factor);
        }
    }
    const xcb_shm_seg_t shared = xcb_generate_id(connection);
    xcb_shm_attach(connection, shared, static_cast<std::uint32_t>(segment), 1);

    const ServerCpu server(connection);
    for (auto _ : state) {
        xcb_shm_put_image(connection, window, context, static_cast<std::uint16_t>(width),
                          static_cast<std::uint16_t>(height), 0, 0,
                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                          0, 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, shared, 0);
        // A round trip: the server has put the picture once it answers.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    server.Report(state);
    xcb_shm_detach(connection, shared);
    xcb_flush(connection);
    shmdt(pixels);
}
BENCHMARK_CAPTURE(BM_BarePresentation, 1x, 1)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_BarePresentation, 2x, 2)->MeasureProcessCPUTime();

} // namespace

void CloseBenchmarkWindow() {
    window.reset();
}
