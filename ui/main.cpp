#include "DisplayFailure.h"
#include "ProgramIcon.h"
#include "ProgramLanguage.h"
#include "uMain.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    const dimmerlin::DisplayEnvironment displays = dimmerlin::CurrentDisplayEnvironment(argc, argv);
    // Qt would start with no window to see, or one larger than any screen, and say nothing.
    for (const QString& scale :
         {dimmerlin::ScaleFactorFailureMessage(qgetenv("QT_SCALE_FACTOR")),
          dimmerlin::ScreenScaleFactorsFailureMessage(qgetenv("QT_SCREEN_SCALE_FACTORS"))}) {
        if (!scale.isEmpty()) {
            std::fprintf(stderr, "%s\n", scale.toLocal8Bit().constData());
            return 1;
        }
    }
#if defined(Q_OS_LINUX)
    // Qt aborts with several lines of diagnostics when nothing names a display; one line that
    // says what to do is kinder.
    if (!dimmerlin::NamesADisplay(displays)) {
        std::fprintf(stderr, "dimmerlin: no display to open the window on; without one, try: "
                             "xvfb-run -s '-screen 0 1920x1080x24' dimmerlin\n");
        return 1;
    }
#endif
    // A display that is set but not there, an unknown platform, or one without a screen (whose
    // failure comes only when the window is shown) ends in one line and status 1.
    std::optional<dimmerlin::DisplayFailureGuard> displayFailure(std::in_place, displays);
    QApplication application(argc, argv);
    dimmerlin::InstallTranslations(application);
    application.setWindowIcon(dimmerlin::ProgramIcon());
    dimmerlin::TFormMain window;
    dimmerlin::FormMain = &window;
    window.show();
    displayFailure.reset();
    const int status = application.exec();
    dimmerlin::FormMain = nullptr;
    return status;
}
