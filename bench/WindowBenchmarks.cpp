// The whole step that a user waits for: a bar moves by one, the real window redraws, and every
// pixel that changed is handed to the X server. It needs an X display; `make bench` runs the
// benchmarks on a private Xvfb (tests/e2e/with-xvfb). Time is the process's CPU time, Qt's own
// worker threads included, so that the X server's share and idle waits stay out of it.
//
// The scale factor is read once when Qt's application object is made, so each factor gets an
// application of its own, made on first use and replaced when the factor changes.

#include "WindowBenchmarks.h"

#include "TScrollBar.h"
#include "uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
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

// Hands whatever Qt has queued to the X server.
void FlushToServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_flush(x11->connection());
}

// Moves the bar by one and waits until the bar itself has been repainted too.
bool Step(Window& w, TScrollBar* bar) {
    const int paintsBefore = w.BarPaints.Paints;
    bar->triggerAction(bar->Position() == bar->maximum() ? QAbstractSlider::SliderToMinimum
                                                         : QAbstractSlider::SliderSingleStepAdd);
    QElapsedTimer waited;
    waited.start();
    while (w.BarPaints.Paints == paintsBefore) {
        if (waited.elapsed() > 2000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    FlushToServer();
    return true;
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

} // namespace

void CloseBenchmarkWindow() {
    window.reset();
}
