#include "TScrollBar.h"

#include "ScrollBarStyle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace dimmerlin {

TScrollBar::TScrollBar(const ScrollBarSettings& settings, QWidget* parent)
    : QScrollBar(settings.Kind, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Our own painting fills every pixel of the bar, so the window need not clear it first.
    setStyle(ScrollBarStyle::Shared());
    setAttribute(Qt::WA_OpaquePaintEvent);
    Apply(settings);
    connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar::CorrectAction);
    connect(this, &QAbstractSlider::valueChanged, this, &TScrollBar::UpdateToolTip);
}

void TScrollBar::Apply(const ScrollBarSettings& settings) {
    const QSignalBlocker quiet(this);
    name = tr(settings.Name);
    largeChange = settings.LargeChange;
    step = std::max(settings.Step, 1);
    setAccessibleName(name);
    // The range is the model's, so that no text types it again.
    setAccessibleDescription(tr(settings.Description).arg(settings.Min).arg(settings.Max));
    setRange(settings.Min, settings.Max);
    setPageStep(settings.PageSize);
    setValue(settings.Position);
    setSingleStep(settings.SmallChange);
    UpdateToolTip();
}

void TScrollBar::EndPress() {
    if (!IsPressed()) {
        return;
    }
    // QScrollBar keeps which part is pressed to itself; only a release clears it.
    const QPointF at = mapFromGlobal(QCursor::pos());
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
    setSliderDown(false);
    setRepeatAction(SliderNoAction);
    update();
}

void TScrollBar::UpdateToolTip() {
    //: A bar's tooltip: what the bar sets, then its current position.
    setToolTip(tr("%1: %2").arg(name).arg(value()));
}

void TScrollBar::CorrectAction(int action) {
    // Called after the slider position has moved but before the value changes, which is the
    // documented moment to replace an action's effect.
    int position = sliderPosition();
    if (action == QAbstractSlider::SliderPageStepAdd) {
        position = std::clamp(value() + largeChange, minimum(), maximum());
    } else if (action == QAbstractSlider::SliderPageStepSub) {
        position = std::clamp(value() - largeChange, minimum(), maximum());
    }
    // A dragged thumb may stop anywhere; it takes the nearest whole step, within the range.
    if (step > 1) {
        const long long from = static_cast<long long>(position) - minimum();
        const long long steps = (from + step / 2) / step;
        position = static_cast<int>(std::min<long long>(
            minimum() + steps * step,
            minimum() + (static_cast<long long>(maximum()) - minimum()) / step * step));
    }
    if (position != sliderPosition()) {
        setSliderPosition(position);
    }
}

} // namespace dimmerlin

namespace dimmerlin {

void TScrollBar::keyPressEvent(QKeyEvent* event) {
    // QScrollBar inverts its controls so that Up scrolls up, which turns Right into a step
    // toward the minimum on a horizontal bar; the keys are mapped here once for both kinds.
    const bool mirrored = orientation() == Qt::Horizontal && isRightToLeft();
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
        action = mirrored ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        action = mirrored ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

} // namespace dimmerlin
