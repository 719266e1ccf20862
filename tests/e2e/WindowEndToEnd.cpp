// Drives the real program on a real X server the way a user does: waits for its window, presses
// keys with xdotool, and compares what the screen shows with the renderer's picture after each.

#include "BitmapImage.h"
#include "DesktopDriver.h"
#include "DrawShadowDiagram.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

struct Scene {
    int Ds, Dl, W2l;
};

// Waits until the drawing area shows the diagram of `scene`, pixel for pixel, or with
// `shown` false until it shows something else.
bool ShowsScene(WId window, Scene scene, bool shown = true) {
    const dimmerlin::TBitmap bitmap =
        dimmerlin::DrawShadowDiagram(725, 618, scene.Ds, scene.Dl, scene.W2l);
    const QImage expected = dimmerlin::ImageView(bitmap);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(window, 50, 0, 725, 618)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if ((image == expected) == shown) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

int checks = 0;
int failures = 0;

void Check(bool condition, const char* what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAILED", what);
    ++checks;
    failures += condition ? 0 : 1;
}

QImage Picture(WId window) {
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Waits until the window shows something other than `before`.
QImage NextPicture(WId window, const QImage& before) {
    QElapsedTimer timer;
    timer.start();
    QImage shown = Picture(window);
    while (shown == before && timer.elapsed() < 5000) {
        QThread::msleep(50);
        shown = Picture(window);
    }
    return shown;
}

// Whether every pixel that differs between the two pictures lies in one of `regions`, and each
// region holds at least one of them.
bool ChangedExactlyIn(const QImage& a, const QImage& b, std::initializer_list<QRect> regions) {
    if (a.size() != b.size()) {
        return false;
    }
    std::vector<bool> touched(regions.size(), false);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) {
                continue;
            }
            bool inside = false;
            std::size_t index = 0;
            for (const QRect& region : regions) {
                if (region.contains(x, y)) {
                    touched[index] = inside = true;
                }
                ++index;
            }
            if (!inside) {
                return false;
            }
        }
    }
    return std::find(touched.begin(), touched.end(), false) == touched.end();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    // With --screenshot the window is only photographed once it shows the initial diagram; with
    // --inset-screenshot, while the left button is held on the left penumbra, around the inset.
    const bool screenshot = argc == 4 && std::strcmp(argv[1], "--screenshot") == 0;
    const bool insetScreenshot = argc == 4 && std::strcmp(argv[1], "--inset-screenshot") == 0;
    if (argc != 2 && !screenshot && !insetScreenshot) {
        std::fprintf(stderr, "usage: WindowEndToEnd [--screenshot OUT.png | --inset-screenshot "
                             "OUT.png] PATH-TO-dimmerlin\n");
        return 2;
    }
    QProcess program;
    program.start(QString::fromLocal8Bit(argv[argc - 1]), {});
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", argv[1]);
        return 1;
    }
    const QString id = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Dimmerlin$"});
    Check(!id.isEmpty(), "the window opens with the caption Dimmerlin");
    if (id.isEmpty()) {
        program.kill();
        return 1;
    }
    const WId window = id.split('\n').first().toULongLong();
    const QString geometry = Xdotool({"getwindowgeometry", id});
    Check(geometry.contains("854,78") && geometry.contains("825x668"),
          "at its designed place and size");
    Xdotool({"windowfocus", "--sync", id});

    Check(ShowsScene(window, {150, 150, 50}), "the initial diagram");
    if (screenshot) {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
        Check(shot.save(QString::fromLocal8Bit(argv[2]), "PNG"), "the screenshot is saved");
        RequestClose(window);
        program.waitForFinished(10000);
        return failures == 0 ? 0 : 1;
    }
    // Each Tab moves the focus ring from one bar to the next; nothing else changes.
    const QRect ds(0, 0, 50, 618), dl(775, 0, 50, 618), w2l(50, 618, 725, 50);
    const QImage focusOnDs = Picture(window);
    Xdotool({"key", "Tab"});
    const QImage focusOnDl = NextPicture(window, focusOnDs);
    Check(ChangedExactlyIn(focusOnDs, focusOnDl, {ds, dl}),
          "Tab: the focus shown moves from the left bar to the right one, nothing else changes");
    Xdotool({"key", "Tab"});
    const QImage focusOnW2l = NextPicture(window, focusOnDl);
    Check(ChangedExactlyIn(focusOnDl, focusOnW2l, {dl, w2l}),
          "Tab: the focus shown moves from the right bar to the bottom one");
    // The drawing area comes last, for the keyboard's look back at the lamp: a ring two pixels
    // wide along its edges shows the focus, and the picture inside it stays the diagram's.
    Xdotool({"key", "Tab"});
    const QImage focusOnPicture = NextPicture(window, focusOnW2l);
    const QRect picture(50, 0, 725, 618);
    const QRect ring[] = {{picture.left(), picture.top(), picture.width(), 2},
                          {picture.left(), picture.bottom() - 1, picture.width(), 2},
                          {picture.left(), picture.top(), 2, picture.height()},
                          {picture.right() - 1, picture.top(), 2, picture.height()}};
    Check(ChangedExactlyIn(focusOnW2l, focusOnPicture, {w2l, ring[0], ring[1], ring[2], ring[3]}),
          "Tab: the focus goes from the bottom bar to a ring round the picture, nothing else "
          "changes");
    Xdotool({"key", "Tab"});
    Check(NextPicture(window, focusOnPicture) == focusOnDs,
          "Tab: the focus is back on the left bar, as at start");

    // Holding the left button on the drawing area shows the lamp as seen from the screen beside
    // the pointer, over the drawing area; releasing it leaves the diagram exactly as it was.
    const QString column = QString::number(50 + 402);
    const QString row = QString::number(130);
    Xdotool({"mousemove", "--window", id, column, row});
    Xdotool({"mousedown", "1"});
    Check(ShowsScene(window, {150, 150, 50}, false),
          "holding the left button shows the inset over the drawing area");
    if (insetScreenshot) {
        QThread::msleep(300);
        const QImage shot =
            QGuiApplication::primaryScreen()->grabWindow(window, 300, 40, 400, 220).toImage();
        Check(shot.save(QString::fromLocal8Bit(argv[2]), "PNG"), "the screenshot is saved");
        Xdotool({"mouseup", "1"});
        RequestClose(window);
        program.waitForFinished(10000);
        return failures == 0 ? 0 : 1;
    }
    Xdotool({"mouseup", "1"});
    Check(ShowsScene(window, {150, 150, 50}), "releasing it leaves the diagram as it was");

    Xdotool({"key", "End"});
    Check(ShowsScene(window, {300, 150, 50}), "End moves the plate-to-screen bar to 300");
    Xdotool({"key", "Tab", "Home"});
    Check(ShowsScene(window, {300, 5, 50}), "Tab, Home: lamp-to-plate distance 5");
    Xdotool({"key", "Tab", "Home"});
    Check(ShowsScene(window, {300, 5, 0}), "Tab, Home: a point lamp");
    Xdotool({"key", "Right", "Right", "Page_Down"});
    Check(ShowsScene(window, {300, 5, 12}), "Right, Right, Page Down: half-width 12");

    RequestClose(window);
    Check(program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit &&
              program.exitCode() == 0,
          "closing the window ends the program");
    if (program.state() != QProcess::NotRunning) {
        program.kill();
    }
    std::printf("%d passed, %d failed\n", checks - failures, failures);
    return failures == 0 ? 0 : 1;
}
