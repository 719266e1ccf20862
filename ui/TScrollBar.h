#pragma once

#include <QScrollBar>

namespace dimmerlin {

// The fixed settings of one scroll bar, applied range first, then page size, then position, so
// that a position is never clamped to a range that is about to change.
struct ScrollBarSettings {
    // Source texts, translated by the bar in its own context: mark them with
    // QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", ...).
    const char* Name;        // what the bar sets, for screen readers and its tooltip
    const char* Description; // the quantity, for screen readers; %1 and %2 its range
    Qt::Orientation Kind;
    int Min;
    int Max;
    int PageSize; // the thumb's size, in proportion to the range
    int Position;
    int SmallChange; // an arrow button or arrow key
    int LargeChange; // a click in the track, Page Up or Page Down
    // The values lie on whole steps from Min; a dragged thumb stops on the nearest.
    int Step = 1;
};

// A scroll bar whose thumb size and page step are independent. QScrollBar uses its page step
// for both; here the page step sizes the thumb, and each page action is corrected to move by
// LargeChange before the new position takes effect. The bar takes the keyboard focus by tab and
// by click. The keys work alike on both kinds of bar: Up and Left (Right in a right-to-left
// layout) move toward Min, Down and Right toward Max, by SmallChange; Page Up and Page Down by
// LargeChange; Home and End go to Min and Max.
//
// Screen readers hear the bar's name and description; its tooltip gives the name and the current
// position, kept current as the bar moves.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TScrollBar(const ScrollBarSettings& settings, QWidget* parent);

    // Gives the bar other settings, name and description included, without a signal of the
    // change of position: for a view in which the bars carry other quantities.
    void Apply(const ScrollBarSettings& settings);

    int Position() const { return value(); }
    int LargeChange() const { return largeChange; }

    // Whether the thumb, an arrow or the track is held down with the mouse.
    bool IsPressed() const { return isSliderDown() || repeatAction() != SliderNoAction; }
    // Ends such a press where it is, as releasing the mouse would: for a press that a message
    // box interrupted, since the box takes the release.
    void EndPress();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Page actions move by LargeChange, and every action ends on a whole Step.
    void CorrectAction(int action);
    void UpdateToolTip();

    QString name;
    int largeChange;
    int step = 1;
};

} // namespace dimmerlin
