// The scroll bars: keys, ranges and track clicks, focus order and how focus shows, what they
// tell screen readers.

#include "ApplicationTitle.h"
#include "BitmapImage.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "FailureReporter.h"
#include "FitView.h"
#include "FocusFrame.h"
#include "FormLayout.h"
#include "FormMainFixture.h"
#include "ProgramIcon.h"
#include "ProgramLanguage.h"
#include "ScreenPlacement.h"
#include "ScrollBarStyle.h"
#include "ShadowScene.h"
#include "TPaintBox.h"
#include "TPanel.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace dimmerlin {
namespace {

struct KeyCase {
    const char* Bar;
    Qt::Key Key;
    int Expected;
};

// One keyboard check: the bar, picked by the name the test compares, the key sent to it, and the
// position the bar must hold afterwards.
TEST_F(FormMainTest, KeyboardSteps) {
    Show();
    // The cases run in order, and each starts where the previous case for the same bar left it. Ds
    // begins at 150, so Down gives 151, Up 150, PageDown 160 (a large change of 10, not the page
    // of 30), End its maximum 300 and Home its minimum 0. Dl's Home stops at its minimum 5.
    const KeyCase cases[] = {
        {"Ds", Qt::Key_Down, 151},     {"Ds", Qt::Key_Up, 150},       {"Ds", Qt::Key_PageDown, 160},
        {"Ds", Qt::Key_PageUp, 150},   {"Ds", Qt::Key_End, 300},      {"Ds", Qt::Key_Home, 0},
        {"Dl", Qt::Key_Up, 149},       {"Dl", Qt::Key_PageDown, 159}, {"Dl", Qt::Key_Home, 5},
        {"Dl", Qt::Key_End, 300},      {"W2l", Qt::Key_Right, 51},    {"W2l", Qt::Key_Left, 50},
        {"W2l", Qt::Key_PageDown, 60}, {"W2l", Qt::Key_PageUp, 50},   {"W2l", Qt::Key_End, 100},
        {"W2l", Qt::Key_Home, 0},
    };
    for (const KeyCase& c : cases) {
        // Any name other than Ds or Dl selects ScrollBarW2l.
        TScrollBar* bar = std::string_view(c.Bar) == "Ds"   ? form->ScrollBarDs
                          : std::string_view(c.Bar) == "Dl" ? form->ScrollBarDl
                                                            : form->ScrollBarW2l;
        bar->setFocus();
        QTest::keyClick(bar, c.Key);
        // The bar name and key code in the message tell which of the sixteen cases failed.
        EXPECT_EQ(bar->Position(), c.Expected) << c.Bar << " key " << c.Key;
    }
}

TEST_F(FormMainTest, RangesAndTrackClicks) {
    Show();
    // Each bar's expected range, start value, page step and orientation. The large change is 10
    // for all three bars and is checked apart.
    struct {
        TScrollBar* Bar;
        int Min, Max, Initial, PageSize;
        Qt::Orientation Kind;
    } const bars[] = {{form->ScrollBarDs, 0, 300, 150, 30, Qt::Vertical},
                      {form->ScrollBarDl, 5, 300, 150, 30, Qt::Vertical},
                      {form->ScrollBarW2l, 0, 100, 50, 10, Qt::Horizontal}};
    for (const auto& b : bars) {
        EXPECT_EQ(b.Bar->minimum(), b.Min);
        EXPECT_EQ(b.Bar->maximum(), b.Max);
        EXPECT_EQ(b.Bar->Position(), b.Initial);
        EXPECT_EQ(b.Bar->pageStep(), b.PageSize); // sizes the thumb
        EXPECT_EQ(b.Bar->LargeChange(), 10);
        EXPECT_EQ(b.Bar->singleStep(), 1);
        EXPECT_EQ(b.Bar->orientation(), b.Kind);
        EXPECT_EQ(b.Bar->focusPolicy(), Qt::StrongFocus);
        // A click in the track beyond the thumb moves one large change, not one page.
        const QPoint nearEnd = b.Kind == Qt::Vertical ? QPoint(25, b.Bar->height() - 70)
                                                      : QPoint(b.Bar->width() - 70, 25);
        // The click sits 70 pixels in from the far end and 25 across. For W2l, at 50 in 0 to 100,
        // it must bring the position to 60.
        QTest::mouseClick(b.Bar, Qt::LeftButton, Qt::NoModifier, nearEnd);
        EXPECT_EQ(b.Bar->Position(), b.Initial + 10);
        const QPoint nearStart = b.Kind == Qt::Vertical ? QPoint(25, 70) : QPoint(70, 25);
        // The matching click 70 pixels from the near end moves back by the same 10, so each bar is
        // left at its starting value.
        QTest::mouseClick(b.Bar, Qt::LeftButton, Qt::NoModifier, nearStart);
        EXPECT_EQ(b.Bar->Position(), b.Initial);
    }
}

TEST_F(FormMainTest, FocusOrder) {
    Show();
    // Ds holds the focus once the window is shown. Tab then walks Ds, Dl, W2l, the drawing area,
    // and back to Ds.
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDl);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarW2l);
    // Then the drawing area, for the keyboard's look back at the lamp, with a ring in the bars'
    // focus colour along its edges over its picture, which stays the diagram's.
    const QRect area = form->PaintBox1->geometry();
    // Grabs the window's pixels over the drawing area, so anything drawn over the paint box shows
    // too. It converts to RGB32 so that every grab compares pixel for pixel.
    const auto inWindow = [&] {
        return form->widget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Taken while a bar has the focus, so it is the plain diagram with no ring.
    const QImage diagram = inWindow();
    EXPECT_FALSE(form->DrawingAreaFocus()->Shown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->PaintBox1);
    ASSERT_TRUE(form->DrawingAreaFocus()->Shown());
    const QImage ringed = inWindow();
    // The ring is the outer 2 pixels on each side: any pixel with x or y below 2, or within 2 of
    // the right or bottom edge, must be exactly FocusRing. All other pixels must match the grab
    // taken without focus.
    const QRect inside = QRect(QPoint(0, 0), area.size()).adjusted(2, 2, -2, -2);
    for (int y = 0; y < ringed.height(); ++y) {
        for (int x = 0; x < ringed.width(); ++x) {
            const QRgb expected =
                inside.contains(x, y) ? diagram.pixel(x, y) : ScrollBarStyle::FocusRing;
            // ASSERT stops at the first wrong pixel, so one mismatch does not repeat for every
            // pixel.
            ASSERT_EQ(ringed.pixel(x, y), expected) << x << "," << y;
        }
    }
    // The paint box grabbed alone still equals the plain diagram, so the ring lies over it, not in
    // its own picture.
    EXPECT_EQ(form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), diagram);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDs);
    EXPECT_FALSE(form->DrawingAreaFocus()->Shown());
    // Leaving by Tab hides the ring and restores every window pixel over the area.
    EXPECT_EQ(inWindow(), diagram);
    // A click on the drawing area leaves the focus where it was.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDs);
    // In predict mode a click gives it the keys, for the marks, and shows no ring: the pointer
    // already says where it is.
    form->PredictAction->trigger();
    form->ScrollBarDs->setFocus();
    // The bar takes the focus first, so the click has a focus to move away from.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_EQ(QApplication::focusWidget(), form->PaintBox1);
    EXPECT_FALSE(form->DrawingAreaFocus()->Shown());
}

// The contrast ratio of two opaque colours, as WCAG defines it.
double Contrast(QRgb a, QRgb b) {
    // Relative luminance: each channel is linearised from sRGB, then weighted 0.2126 red, 0.7152
    // green and 0.0722 blue. Alpha is never read.
    const auto luminance = [](QRgb c) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            // Values up to 0.04045 lie on the linear segment and larger ones on the power curve.
            // Channel 255 gives 1.0 and channel 0 gives 0.
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes on top, so the ratio is at least 1 in either order. White against
    // black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast between a pixel inside `region` and a 4-neighbour outside it, within the
// image; 0 when the region has no pixel.
double LowestEdgeContrast(const QImage& image, const std::function<bool(int, int)>& inRegion) {
    // lowest is 0 only as the result when no pair is found; found lets the first contrast seed the
    // minimum.
    double lowest = 0;
    bool found = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inRegion(x, y)) {
                continue;
            }
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int nx = x + step.x();
                const int ny = y + step.y();
                // Neighbours off the image or inside the region make no edge. So a region with no
                // outside neighbour within the image also yields 0, which fails the callers' 3.0
                // checks.
                if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height() ||
                    inRegion(nx, ny)) {
                    continue;
                }
                // Every boundary pair counts, so the result is the weakest edge anywhere along the
                // region's border.
                const double contrast = Contrast(image.pixel(x, y), image.pixel(nx, ny));
                lowest = found ? std::min(lowest, contrast) : contrast;
                found = true;
            }
        }
    }
    return lowest;
}

// The rectangle the style gives the slider sub-control, the thumb, at the bar's current value.
QRect ThumbRect(TScrollBar* bar) {
    return SubControlRect(bar, QStyle::SC_ScrollBarSlider);
}

// Returns true as soon as one pixel equals FocusRing exactly; blended shades of it are not
// counted.
bool ShowsFocusRing(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == ScrollBarStyle::FocusRing) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(FormMainTest, TheFocusedBarShowsItsFocusAndTheThumbStandsOut) {
    Show();
    // At start the left bar has the focus, and only it shows it.
    EXPECT_TRUE(ShowsFocusRing(form->ScrollBarDs->grab().toImage()));
    EXPECT_FALSE(ShowsFocusRing(form->ScrollBarDl->grab().toImage()));
    EXPECT_FALSE(ShowsFocusRing(form->ScrollBarW2l->grab().toImage()));

    for (TScrollBar* bar : {form->ScrollBarDs, form->ScrollBarDl, form->ScrollBarW2l}) {
        // The list is built once before the loop, so its middle entry is the bar's starting value.
        // Each bar is checked at its minimum, its start and its maximum.
        for (const int position : {bar->minimum(), bar->Position(), bar->maximum()}) {
            bar->setValue(position);
            // Focusing another bar first gives the image without focus: Ds hands its focus to Dl,
            // and the other two bars to Ds.
            TScrollBar* other = bar == form->ScrollBarDs ? form->ScrollBarDl : form->ScrollBarDs;
            other->setFocus();
            const QImage unfocused = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
            bar->setFocus();
            const QImage focused = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const std::string where =
                bar->accessibleName().toStdString() + " at " + std::to_string(position);
            ASSERT_EQ(focused.size(), unfocused.size());

            // The ring is what focus adds; against everything next to it, 3:1 at least.
            EXPECT_FALSE(ShowsFocusRing(unfocused)) << where;
            // The ring is whatever focus changes: every pixel that differs between the two
            // same-sized grabs.
            const auto inRing = [&](int x, int y) {
                return focused.pixel(x, y) != unfocused.pixel(x, y);
            };
            const double ring = LowestEdgeContrast(focused, inRing);
            EXPECT_GE(ring, 3.0) << where;

            // The thumb against its track, with and without the focus.
            const QRect thumb = ThumbRect(bar);
            ASSERT_FALSE(thumb.isEmpty()) << where;
            // Only pixels inside the thumb's rectangle that are exactly the Thumb colour count.
            // Any other shade inside the rectangle is measured as a neighbour.
            const auto inThumb = [&](int x, int y) {
                return thumb.contains(x, y) && focused.pixel(x, y) == ScrollBarStyle::Thumb;
            };
            // The thumb must stand 3:1 from its surroundings both with and without the focus.
            EXPECT_GE(LowestEdgeContrast(focused, inThumb), 3.0) << where;
            EXPECT_GE(LowestEdgeContrast(unfocused, inThumb), 3.0) << where;
        }
    }
}

TEST_F(FormMainTest, BarsTellScreenReadersAndTooltipsWhatTheySet) {
    Show();
    struct {
        TScrollBar* Bar;
        const char* Name;
        const char* Description;
        int MoveTo;
    } const bars[] = {
        {form->ScrollBarDs, "Plate to screen distance",
         "Distance from the plate to the screen, 0 to 300", 7},
        {form->ScrollBarDl, "Lamp to plate distance",
         "Distance from the lamp to the plate, 5 to 300", 299},
        {form->ScrollBarW2l, "Lamp half-width",
         "Half-width of the lamp, 0 to 100; 0 is a point lamp", 0},
    };
    for (const auto& b : bars) {
        // A null interface stops this bar's checks before they dereference it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b.Bar);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), b.Name);
        EXPECT_EQ(accessible->text(QAccessible::Description), b.Description);
        // The tooltip is the accessible name, a colon and the current position, for example "Plate
        // to screen distance: 150".
        EXPECT_EQ(b.Bar->toolTip(), QStringLiteral("%1: %2").arg(b.Name).arg(b.Bar->Position()));
        // A Down key moves the bar first; the check after setValue shows the tooltip tracks the
        // final value. MoveTo covers 7, 299 next to Dl's maximum, and W2l's minimum 0.
        QTest::keyClick(b.Bar, Qt::Key_Down);
        b.Bar->setValue(b.MoveTo);
        EXPECT_EQ(b.Bar->toolTip(), QStringLiteral("%1: %2").arg(b.Name).arg(b.MoveTo));
    }
}

} // namespace
} // namespace dimmerlin
