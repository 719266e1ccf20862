#include "RasterisedSvg.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace dimmerlin {

TBitmap RasterisedByLibrsvg(const std::string& svg) {
    ScratchFolder folder;
    WriteFile(folder / "figure.svg", svg);
    const std::string command = std::string(DIMMERLIN_RSVG_CONVERT) + " -o '" +
                                folder / "figure.png" + "' '" + folder / "figure.svg" + "'";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command;
        return {};
    }
    // Read by libpng in-process: starting Pillow for each picture cost more than the rest of
    // the test. Opaque, as Pillow's RGB frames are.
    TBitmap picture = DecodePng(ReadFile(folder / "figure.png"));
    if (picture.Width() == 0) {
        ADD_FAILURE() << "librsvg wrote no PNG that libpng reads";
        return {};
    }
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.SetPixel(x, y, picture.PixelAt(x, y) | 0xFF000000u);
        }
    }
    return picture;
}

} // namespace dimmerlin
