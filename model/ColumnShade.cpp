#include "ColumnShade.h"

namespace dimmerlin {

int LeftPenumbraLevel(int offsetFromUmbra, int width) {
    // The extended evaluation is Trunc((1 - (width - offset) / width) * 255). Where the exact
    // value is a whole number m, the rounded quotient and difference leave the product just
    // below m for every m up to 127 and for the even m up to 190, so truncation gives m - 1.
    // Everywhere else the rounding errors cannot cross an integer and the exact floor holds.
    const int product = 255 * offsetFromUmbra;
    const int level = product / width;
    const bool exact = product % width == 0;
    if (exact && (level <= 127 || (level % 2 == 0 && level <= 190))) {
        return level - 1;
    }
    return level;
}

int RightPenumbraLevel(int offsetFromUmbra, int width) {
    // Without the subtraction from 1 the extended evaluation never falls below a whole number.
    return 255 * offsetFromUmbra / width;
}

TColor ColumnShade(int i, const ShadowScene& scene) {
    if (i <= scene.OuterLeftX || i >= scene.OuterRightX) {
        return clWhite;
    }
    if (scene.UmbraLeftX <= i && i <= scene.UmbraRightX) {
        return clBlack;
    }
    int level = 0;
    if (i < scene.UmbraLeftX) {
        level += LeftPenumbraLevel(scene.UmbraLeftX - i, scene.UmbraLeftX - scene.OuterLeftX);
    }
    if (i > scene.UmbraRightX) {
        level += RightPenumbraLevel(i - scene.UmbraRightX, scene.OuterRightX - scene.UmbraRightX);
    }
    return GreyLevel(level);
}

} // namespace dimmerlin
