// Runs the real program on a private X server at a given scale factor (QT_SCALE_FACTOR), the way
// a HiDPI desktop does, and checks what a user sees: the whole window on the screen, at its
// designed place and size wherever they fit, and a drawing area that shows the renderer's
// pixels enlarged by whole device pixels (floor of the factor), white in any sliver left over,
// after each of a few key presses, also after the window was hidden or resized. A window made
// too small for the designed view (factor 2 on a 1920 by 1080 screen) opens in the fit view,
// with its labels, and the lamp in sight.
//
//   ScaledWindowEndToEnd FACTOR PATH-TO-dimmerlin

#include "BitmapImage.h"
#include "DesktopDriver.h"
#include "DiagramPicture.h"
#include "FitView.h"
#include "ScreenPlacement.h"
#include "ShownPicture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int checks = 0;
int failures = 0;

void Check(bool condition, const QString& what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAILED", qPrintable(what));
    ++checks;
    failures += condition ? 0 : 1;
}

struct Scene {
    int Ds, Dl, W2l;
};

// The drawing area of a window whose client area measures `client` device pixels.
struct Area {
    QRect Device;  // where the drawing area lies in the window, in device pixels
    QSize Diagram; // the diagram's size in its own pixels
    int Enlargement;
    bool Fit; // whether the window opens in the fit view
};

Area DrawingArea(QSize client, double factor) {
    const int logicalWidth = static_cast<int>(std::lround(client.width() / factor));
    const int logicalHeight = static_cast<int>(std::lround(client.height() / factor));
    const int width = std::max(logicalWidth, 100) - 100;
    const int height = std::max(logicalHeight, 50) - 50;
    const int enlargement = std::max(1, static_cast<int>(std::floor(factor)));
    const QRect device(static_cast<int>(std::lround(50 * factor)), 0,
                       static_cast<int>(std::floor(width * factor)),
                       static_cast<int>(std::floor(height * factor)));
    const QSize diagram(device.width() / enlargement, device.height() / enlargement);
    return {device, diagram, enlargement,
            dimmerlin::OpensInFitView(diagram.width(), diagram.height())};
}

// The drawing area as it should look: the diagram enlarged, and white beyond it.
QImage Expected(const Area& area, Scene scene) {
    QImage expected(area.Device.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // The fit view brings its labels along, in the window's English.
    const dimmerlin::PictureStyle style =
        area.Fit ? dimmerlin::PictureStyle(dimmerlin::DiagramView::Fit, true)
                 : dimmerlin::PictureStyle();
    const dimmerlin::TBitmap bitmap =
        dimmerlin::DrawDiagramPicture(area.Diagram.width(), area.Diagram.height(),
                                      dimmerlin::SceneInputs(scene.Ds, scene.Dl, scene.W2l), style);
    const QImage enlarged = dimmerlin::ScaledImage(bitmap, area.Enlargement);
    for (int y = 0; y < enlarged.height(); ++y) {
        std::memcpy(expected.scanLine(y), enlarged.constScanLine(y),
                    static_cast<std::size_t>(enlarged.bytesPerLine()));
    }
    return expected;
}

// Waits until the drawing area shows `scene`, pixel for pixel.
bool ShowsScene(WId window, const Area& area, Scene scene) {
    const QImage expected = Expected(area, scene);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(window, area.Device.x(), area.Device.y(),
                                              area.Device.width(), area.Device.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (shown == expected) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ScaledWindowEndToEnd FACTOR PATH-TO-dimmerlin\n");
        return 2;
    }
    const double factor = std::atof(argv[1]);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLocal8Bit(argv[1]));
    program.setProcessEnvironment(environment);
    program.start(QString::fromLocal8Bit(argv[2]), {});
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 1;
    }
    const QString id = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Dimmerlin$"});
    Check(!id.isEmpty(), "the window opens");
    if (id.isEmpty()) {
        program.kill();
        return 1;
    }
    const WId window = id.split('\n').first().toULongLong();
    Xdotool({"windowfocus", "--sync", id});

    // xdotool reports device pixels; there is no window manager, so no frame.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(Xdotool({"getwindowgeometry", id}));
    const QRect placed(match.captured(1).toInt(), match.captured(2).toInt(),
                       match.captured(3).toInt(), match.captured(4).toInt());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Check(match.hasMatch() && screen.contains(placed),
          QStringLiteral("the whole window (%1,%2 %3x%4) lies on the %5x%6 screen")
              .arg(placed.x())
              .arg(placed.y())
              .arg(placed.width())
              .arg(placed.height())
              .arg(screen.width())
              .arg(screen.height()));
    // The placement rule in the window's own (logical) pixels; Qt rounds to device pixels,
    // which at a fractional factor may differ by one.
    const QRect logicalScreen(0, 0, static_cast<int>(screen.width() / factor),
                              static_cast<int>(screen.height() / factor));
    const QRect frame = dimmerlin::FitOnScreen(QRect(854, 78, 841, 707), logicalScreen);
    const QRect client = frame.marginsRemoved(dimmerlin::DesignedFrame);
    const QRect expected(static_cast<int>(std::lround(frame.x() * factor)),
                         static_cast<int>(std::lround(frame.y() * factor)),
                         static_cast<int>(std::lround(client.width() * factor)),
                         static_cast<int>(std::lround(client.height() * factor)));
    const int slack = factor == std::floor(factor) ? 0 : 1;
    const auto near = [slack](int a, int b) { return std::abs(a - b) <= slack; };
    Check(near(placed.x(), expected.x()) && near(placed.y(), expected.y()) &&
              near(placed.width(), expected.width()) && near(placed.height(), expected.height()),
          QStringLiteral("placed at %1,%2 %3x%4: the design where it fits, else moved and made "
                         "smaller just enough")
              .arg(expected.x())
              .arg(expected.y())
              .arg(expected.width())
              .arg(expected.height()));

    const Area area = DrawingArea(placed.size(), factor);
    std::printf("drawing area %dx%d device pixels at %d,%d; diagram %dx%d, each pixel %dx%d\n",
                area.Device.width(), area.Device.height(), area.Device.x(), area.Device.y(),
                area.Diagram.width(), area.Diagram.height(), area.Enlargement, area.Enlargement);
    if (area.Fit) {
        // The lamp the designed view would leave outside lies in the picture, at every value.
        const dimmerlin::FitFrame frame =
            dimmerlin::ComputeFitFrame(area.Diagram.width(), area.Diagram.height());
        bool lampInside = true;
        for (const Scene far : {Scene{150, 150, 50}, Scene{300, 300, 100}}) {
            const dimmerlin::FitFigures figures = dimmerlin::ComputeFitFigures(
                frame, dimmerlin::SceneInputs(far.Ds, far.Dl, far.W2l));
            for (const dimmerlin::Point end : {figures.Lamp.Left, figures.Lamp.Right}) {
                lampInside = lampInside && QRect(QPoint(0, 0), area.Diagram).contains(end.X, end.Y);
            }
        }
        Check(lampInside, QStringLiteral("the lamp lies inside the fit view's picture"));
    }
    Check(ShowsScene(window, area, {150, 150, 50}),
          area.Fit ? QStringLiteral("the initial picture: the fit view, too small for the designed")
                   : QStringLiteral("the initial diagram"));
    Xdotool({"key", "End"});
    Check(ShowsScene(window, area, {300, 150, 50}), "End: plate-to-screen distance 300");
    Xdotool({"key", "Tab", "Home", "Page_Down"});
    Check(ShowsScene(window, area, {300, 15, 50}), "Tab, Home, Page Down: lamp distance 15");
    Xdotool({"key", "Tab", "Home"});
    Check(ShowsScene(window, area, {300, 15, 0}), "Tab, Home: a point lamp");
    Xdotool({"key", "Right", "Right", "Right"});
    Check(ShowsScene(window, area, {300, 15, 3}), "Right three times: half-width 3");
    // Hidden and shown again, or made smaller and then as large as before, the window may get a
    // new backing store where the old one was; the next step must still show all of its picture.
    Xdotool({"windowunmap", "--sync", id});
    Xdotool({"windowmap", "--sync", id});
    Xdotool({"windowfocus", "--sync", id});
    Xdotool({"key", "Left"});
    Check(ShowsScene(window, area, {300, 15, 2}), "hidden, shown again, Left: half-width 2");
    Xdotool({"windowsize", "--sync", id, QString::number(placed.width() - 160),
             QString::number(placed.height() - 120)});
    Xdotool({"windowsize", "--sync", id, QString::number(placed.width()),
             QString::number(placed.height())});
    Xdotool({"key", "Left"});
    Check(ShowsScene(window, area, {300, 15, 1}), "resized and back, Left: half-width 1");

    RequestClose(window);
    Check(program.waitForFinished(10000) && program.exitCode() == 0,
          "closing the window ends the program");
    if (program.state() != QProcess::NotRunning) {
        program.kill();
    }
    std::printf("%d passed, %d failed\n", checks - failures, failures);
    return failures == 0 ? 0 : 1;
}
