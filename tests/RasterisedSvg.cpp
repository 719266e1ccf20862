#include "RasterisedSvg.h"
#include "DecodedPicture.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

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
    DecodedPicture picture = DecodePicture(folder / "figure.png");
    if (picture.Frames.size() != 1) {
        ADD_FAILURE() << picture.Frames.size() << " frames";
        return {};
    }
    return std::move(picture.Frames[0]);
}

} // namespace dimmerlin
