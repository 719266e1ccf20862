#include "DisplayFailure.h"
#include "ProgramIcon.h"
#include "ProgramLanguage.h"
#include "uMain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Qt aborts with several lines of diagnostics when it finds no display; one line that says
// what to do is kinder.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
#if defined(Q_OS_LINUX)
    if (!HasDisplay()) {
        std::fprintf(stderr, "dimmerlin: no display to open the window on; without one, try: "
                             "xvfb-run -s '-screen 0 1920x1080x24' dimmerlin\n");
        return 1;
    }
#endif
    // A display that is set but not there, or an unknown platform, ends in one line and status 1.
    std::optional<dimmerlin::DisplayFailureGuard> displayFailure(std::in_place);
    QApplication application(argc, argv);
    displayFailure.reset();
    dimmerlin::InstallTranslations(application);
    application.setWindowIcon(dimmerlin::ProgramIcon());
    dimmerlin::TFormMain window;
    dimmerlin::FormMain = &window;
    window.show();
    const int status = application.exec();
    dimmerlin::FormMain = nullptr;
    return status;
}
