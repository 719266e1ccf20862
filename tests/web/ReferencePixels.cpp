// The native renderer's pixels for the page's tests: reads cases "Width Height Ds Dl W2l", one
// a line, each with "Fit Labels" (0 or 1) after it where the page shows another style, and for
// each writes Width * Height * 4 bytes in canvas order (red, green, blue,
// alpha), the form in which the page and its WebAssembly module show them.

#include "DiagramPicture.h"

#include <cstdio>
#include <exception>
#include <vector>

int main() {
    using namespace dimmerlin;
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        int width = 0, height = 0, ds = 0, dl = 0, w2l = 0, fit = 0, labels = 0;
        const int read = std::sscanf(line, "%d %d %d %d %d %d %d", &width, &height, &ds, &dl, &w2l,
                                     &fit, &labels);
        if (read < 5) {
            break;
        }
        try {
            PictureStyle style;
            style.View = fit == 1 ? DiagramView::Fit : DiagramView::Designed;
            style.Labels = labels == 1;
            const TBitmap bitmap =
                DrawDiagramPicture(width, height, SceneInputs(ds, dl, w2l), style);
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
