#include "ColumnShade.h"

#include <algorithm>

namespace dimmerlin {

namespace {

// The left contribution from the exact quotient of 255 * offset by the width. The extended
// evaluation is Trunc((1 - (width - offset) / width) * 255). Where the exact value is a whole
// number m, the rounded quotient and difference leave the product just below m for every m up
// to 127 and for the even m up to 190, so truncation gives m - 1. Everywhere else the rounding
// errors cannot cross an integer and the exact floor holds.
int ExtendedLeftLevel(int quotient, int remainder) {
    if (remainder == 0 && (quotient <= 127 || (quotient % 2 == 0 && quotient <= 190))) {
        return quotient - 1;
    }
    return quotient;
}

} // namespace

int LeftPenumbraLevel(int offsetFromUmbra, int width) {
    const int product = 255 * offsetFromUmbra;
    return ExtendedLeftLevel(product / width, product % width);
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

namespace {

// The quotient and remainder of 255 * offset / width while offset moves by one each step, so
// that each step costs an addition where a division would cost many times more.
class SteppedLevel {
public:
    // `direction` is +1 when the offset grows from column to column, -1 when it shrinks.
    SteppedLevel(int offset, int width, int direction)
        : width(width), quotient(255 * offset / width), remainder(255 * offset % width),
          quotientStep(direction * (255 / width)), remainderStep(direction * (255 % width)) {}

    int LeftLevel() const { return ExtendedLeftLevel(quotient, remainder); }
    int RightLevel() const { return quotient; }

    void Advance() {
        quotient += quotientStep;
        remainder += remainderStep;
        if (remainder >= width) {
            remainder -= width;
            ++quotient;
        } else if (remainder < 0) {
            remainder += width;
            --quotient;
        }
    }

private:
    int width;
    int quotient;
    int remainder;
    int quotientStep;
    int remainderStep;
};

} // namespace

void ColumnShades(const ShadowScene& scene, int first, int last, TColor* out) {
    const int leftWidth = scene.UmbraLeftX - scene.OuterLeftX;
    const int rightWidth = scene.OuterRightX - scene.UmbraRightX;
    // Each stepper starts at the first requested column inside its penumbra.
    const int leftStart = std::max(first, scene.OuterLeftX + 1);
    const int rightStart = std::max(first, scene.UmbraRightX + 1);
    SteppedLevel left(leftStart < scene.UmbraLeftX ? scene.UmbraLeftX - leftStart : 0,
                      std::max(leftWidth, 1), -1);
    SteppedLevel right(rightStart < scene.OuterRightX ? rightStart - scene.UmbraRightX : 0,
                       std::max(rightWidth, 1), +1);
    for (int i = first; i <= last; ++i) {
        TColor shade;
        if (i <= scene.OuterLeftX || i >= scene.OuterRightX) {
            shade = clWhite;
        } else if (scene.UmbraLeftX <= i && i <= scene.UmbraRightX) {
            shade = clBlack;
        } else {
            int level = 0;
            if (i < scene.UmbraLeftX) {
                level += left.LeftLevel();
            }
            if (i > scene.UmbraRightX) {
                level += right.RightLevel();
            }
            shade = GreyLevel(level);
        }
        *out++ = shade;
        if (i >= leftStart && i < scene.UmbraLeftX) {
            left.Advance();
        }
        if (i >= rightStart && i < scene.OuterRightX) {
            right.Advance();
        }
    }
}

} // namespace dimmerlin
