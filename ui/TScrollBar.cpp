#include "TScrollBar.h"

#include <algorithm>

namespace dimmerlin {

TScrollBar::TScrollBar(const ScrollBarSettings& settings, QWidget* parent)
    : QScrollBar(settings.Kind, parent), largeChange(settings.LargeChange) {
    setFocusPolicy(Qt::StrongFocus);
    setRange(settings.Min, settings.Max);
    setPageStep(settings.PageSize);
    setValue(settings.Position);
    setSingleStep(settings.SmallChange);
    connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar::CorrectPageStep);
}

void TScrollBar::CorrectPageStep(int action) {
    // Called after the slider position has moved by the page step but before the value
    // changes, which is the documented moment to replace an action's effect.
    int step = 0;
    if (action == QAbstractSlider::SliderPageStepAdd) {
        step = largeChange;
    } else if (action == QAbstractSlider::SliderPageStepSub) {
        step = -largeChange;
    } else {
        return;
    }
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
}

} // namespace dimmerlin
