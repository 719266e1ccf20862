// Drives the real program on a real X server the way a user does: waits for its window, presses
// keys with xdotool, and compares what the screen shows with the renderer's picture after each.

#include "BitmapImage.h"
#include "DrawShadowDiagram.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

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

// Asks the window to close, as a window manager's close button does. (xdotool's windowclose
// destroys the window instead, which is not how a user closes a program.)
void RequestClose(WId window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    auto atom = [&](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return result;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

int failures = 0;

void Check(bool condition, const char* what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAILED", what);
    failures += condition ? 0 : 1;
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
    std::printf("%d passed, %d failed\n", 10 - failures, failures);
    return failures == 0 ? 0 : 1;
}
