// The native renderer's pixels for the page's tests: reads cases "Width Height Ds Dl W2l", one
// a line, each with "Fit Labels Profile" (0 or 1) after it where the page shows another style,
// and "Predict Selected" after those for predict mode (1 with the shadow hidden, 2 checked; the
// selected mark) followed by the columns of the marks placed, in their order; and for each writes
// Width * Height * 4 bytes in canvas order (red, green, blue, alpha), the form in which the page
// and its WebAssembly module show them. A line may start with "lamp=KIND " (as the tool's --lamp
// names the kinds) for a scene lit by another kind of lamp, and then with "plate=HUNDREDTHS " for
// measures in centimetres at a plate of that width. A line "eclipse=MOON,SUN Width Height ..." is
// the eclipse view at those distances in kilometres, in its English words; the rest of it is left
// unread.

#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "EclipsePicture.h"
#include "PredictionMarks.h"
#include "TCanvas.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

int main() {
    using namespace dimmerlin;
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        LampKind lamp;
        const char* values = line;
        if (std::strncmp(line, "lamp=", 5) == 0) {
            const char* end = std::strchr(line, ' ');
            const std::optional<LampKind> named =
                end ? LampKind::Named(std::string_view(line + 5, end)) : std::nullopt;
            if (!named) {
                std::fprintf(stderr, "reference-pixels: no kind of lamp in %s", line);
                return 1;
            }
            lamp = *named;
            values = end + 1;
        }
        PlateScale units;
        if (std::strncmp(values, "plate=", 6) == 0) {
            char* end = nullptr;
            units.PlateHundredths = std::strtol(values + 6, &end, 10);
            values = end + 1;
        }
        std::optional<EclipseInputs> eclipse;
        if (std::strncmp(line, "eclipse=", 8) == 0) {
            int moon = 0, sun = 0;
            int consumed = 0;
            if (std::sscanf(line + 8, "%d,%d %n", &moon, &sun, &consumed) != 2 || consumed == 0) {
                std::fprintf(stderr, "reference-pixels: no distances in %s", line);
                return 1;
            }
            try {
                eclipse = EclipseInputs(moon, sun);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "reference-pixels: %s\n", error.what());
                return 1;
            }
            values = line + 8 + consumed;
        }
        int width = 0, height = 0, ds = 0, dl = 0, w2l = 0, fit = 0, labels = 0, profile = 0;
        int predict = 0, selected = 0;
        int marks[PredictedEdgeCount] = {};
        const int read = std::sscanf(values, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d", &width,
                                     &height, &ds, &dl, &w2l, &fit, &labels, &profile, &predict,
                                     &selected, &marks[0], &marks[1], &marks[2], &marks[3]);
        if (read < (eclipse ? 2 : 5)) {
            break;
        }
        try {
            TBitmap bitmap = eclipse ? DrawEclipse(width, height, *eclipse)
                                     : TBitmap::Uninitialized(width, height);
            if (eclipse) {
                // DrawEclipse has painted it whole.
            } else if (predict != 0) {
                const SceneInputs inputs = SceneInputs(ds, dl, w2l).WithLamp(lamp);
                // As the window's predict mode paints it.
                DrawShadowDiagramInto(bitmap, inputs,
                                      predict == 2 ? ShadowShown::Shown : ShadowShown::Hidden);
                const ShadowScene scene = ComputeShadowScene(width, inputs);
                Prediction prediction;
                for (int mark = 0; mark < read - 10; ++mark) {
                    prediction.PlaceNext(PositionOfColumn(scene, marks[mark]));
                }
                prediction.Select(selected);
                std::optional<PredictionResult> result;
                if (predict == 2) {
                    result = CheckPrediction(prediction, TargetsOf(scene));
                }
                TCanvas canvas(bitmap);
                PaintPredictionMarks(canvas, scene, prediction, result);
            } else {
                const SceneInputs inputs = SceneInputs(ds, dl, w2l).WithLamp(lamp);
                PictureStyle style(fit == 1 ? DiagramView::Fit : DiagramView::Designed,
                                   labels == 1);
                style.Profile = profile == 1;
                style.Units = units;
                DrawDiagramPictureInto(bitmap, inputs, style);
            }
            std::vector<unsigned char> bytes;
            bytes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Pixel pixel = bitmap.PixelAt(x, y);
                    bytes.push_back(static_cast<unsigned char>(pixel >> 16));
                    bytes.push_back(static_cast<unsigned char>(pixel >> 8));
                    bytes.push_back(static_cast<unsigned char>(pixel));
                    bytes.push_back(static_cast<unsigned char>(pixel >> 24));
                }
            }
            if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
                std::fprintf(stderr, "reference-pixels: cannot write the pixels\n");
                return 1;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "reference-pixels: %s\n", error.what());
            return 1;
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
