#include "ApplicationTitle.h"
#include "BitmapImage.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "FailureReporter.h"
#include "FitView.h"
#include "FormLayout.h"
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

// Where the bar's style puts one of its parts (thumb, arrow) for the bar's current state.
QRect SubControlRect(TScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// A window whose redraws are counted, and can be made to fail.
class FormMainTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TFormMain>([this](const Diagram& diagram) {
            ++redraws;
            if (uncopyable) {
                // Wider than a QImage can be (2^26 pixels at 32 bits), so no copy of it can be
                // made on any machine; its pixels are never touched.
                return TBitmap::Uninitialized(70'000'000, 1);
            }
            if (failing) {
                throw BitmapAllocationError(diagram.Width, diagram.Height);
            }
            return DrawShadowDiagram(diagram);
        });
    }

    void Show() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
    }

    // What the window shows in the drawing area, as flushed to the screen.
    QImage Shown() const {
        const QPoint origin = form->PaintBox1->mapTo(form.get(), QPoint(0, 0));
        return form->screen()
            ->grabWindow(form->winId(), origin.x(), origin.y(), form->PaintBox1->width(),
                         form->PaintBox1->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QImage Expected(int ds, int dl, int w2l) const {
        const TBitmap bitmap =
            DrawShadowDiagram(form->PaintBox1->width(), form->PaintBox1->height(), ds, dl, w2l);
        return ImageView(bitmap).copy();
    }

    // Answers the next failure box: calls whileOpen with it, then presses OK.
    void AnswerNextBox(std::function<void(QMessageBox*)> whileOpen) {
        answer = [this, whileOpen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, answer);
                return;
            }
            ++boxes;
            whileOpen(box);
            box->button(QMessageBox::Ok)->click();
        };
        QTimer::singleShot(0, answer);
    }

    // Waits until count boxes have been answered and the last one has closed.
    void WaitForBoxes(int count) {
        for (int waited = 0; waited < 5000 && (boxes < count || QApplication::activeModalWidget());
             waited += 10) {
            QTest::qWait(10);
        }
        ASSERT_EQ(boxes, count);
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        QApplication::processEvents();
    }

    std::unique_ptr<TFormMain> form;
    int redraws = 0;
    bool failing = false;
    bool uncopyable = false;
    int boxes = 0;
    std::function<void()> answer;
};

TEST_F(FormMainTest, DesignedLayoutAndCaption) {
    Show();
    EXPECT_EQ(form->windowTitle(), "Dimmerlin");
    EXPECT_EQ(form->viewport()->size(), QSize(825, 668));
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(50, 0, 725, 618));
    EXPECT_EQ(form->ScrollBarDs->geometry(), QRect(0, 0, 50, 618));
    EXPECT_EQ(form->ScrollBarDl->geometry(), QRect(775, 0, 50, 618));
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 618, 825, 50));
    EXPECT_EQ(form->ScrollBarW2l->parentWidget(), form->Panel1);
    EXPECT_EQ(form->ScrollBarW2l->geometry(), QRect(50, 0, 725, 50));
    EXPECT_EQ(form->Panel1->Caption(), "Panel1");
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(FormMainTest, ShowsTheDiagramPixelForPixel) {
    Show();
    EXPECT_EQ(Shown(), Expected(150, 150, 50));
    form->ScrollBarDs->setValue(40);
    EXPECT_EQ(Shown(), Expected(40, 150, 50));
    form->ScrollBarDl->setValue(5);
    EXPECT_EQ(Shown(), Expected(40, 5, 50));
    form->ScrollBarW2l->setValue(0); // the strip gives way to the point lamp's marker
    EXPECT_EQ(Shown(), Expected(40, 5, 0));
}

TEST_F(FormMainTest, WideningMovesTheAxis) {
    Show();
    form->resize(925, 668);
    QApplication::processEvents();
    EXPECT_EQ(form->PaintBox1->width(), 825);
    EXPECT_EQ(form->ScrollBarW2l->width(), 825);
    EXPECT_EQ(form->ScrollBarDl->x(), 875);
    form->PaintBox1->repaint();
    const QImage shown = Shown();
    EXPECT_EQ(shown, Expected(150, 150, 50));
    // The umbra's single column follows the axis: 462 before, 512 now.
    const int row = BaseY(512) - 10;
    EXPECT_EQ(shown.pixel(512, row), qRgb(0, 0, 0));
    EXPECT_NE(shown.pixel(462, row), qRgb(0, 0, 0));
}

TEST_F(FormMainTest, TooSmallAClientAreaScrolls) {
    Show();
    form->resize(80, 40);
    QApplication::processEvents();
    EXPECT_EQ(form->widget()->size(), QSize(100, 50));
    EXPECT_EQ(form->PaintBox1->size(), QSize(0, 0));
    EXPECT_EQ(form->ScrollBarDs->geometry(), QRect(0, 0, 50, 0));
    EXPECT_TRUE(form->horizontalScrollBar()->isVisible());
    form->ScrollBarDs->setValue(3); // redraws an empty area without failing
    form->resize(825, 668);
    QApplication::processEvents();
    EXPECT_EQ(form->PaintBox1->size(), QSize(725, 618));
}

TEST_F(FormMainTest, BuildingTheWindowNeverRedraws) {
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(form->ScrollBarDs->Position(), 150);
    Show();
    EXPECT_GE(redraws, 1); // the first paint draws the initial diagram
}

TEST_F(FormMainTest, OneRedrawPerChangeOfPosition) {
    Show();
    redraws = 0;
    form->ScrollBarDs->setValue(151);
    EXPECT_EQ(redraws, 1); // synchronously, inside the change
    form->ScrollBarDs->setValue(151);
    EXPECT_EQ(redraws, 1); // the same position changes nothing
    form->ScrollBarW2l->setValue(0);
    form->ScrollBarDl->setValue(300);
    EXPECT_EQ(redraws, 3);
}

TEST_F(FormMainTest, DraggingAThumbRedrawsForEveryPosition) {
    Show();
    TScrollBar* bar = form->ScrollBarW2l;
    const QRect thumb = SubControlRect(bar, QStyle::SC_ScrollBarSlider);
    int changes = 0;
    QObject::connect(bar, &QAbstractSlider::valueChanged, [&] { ++changes; });
    redraws = 0;
    QPoint at = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 12; ++step) {
        at += QPoint(9, 0);
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_GT(bar->Position(), 50);
    EXPECT_GE(changes, 10);
    EXPECT_EQ(redraws, changes);
}

struct KeyCase {
    const char* Bar;
    Qt::Key Key;
    int Expected;
};

TEST_F(FormMainTest, KeyboardSteps) {
    Show();
    const KeyCase cases[] = {
        {"Ds", Qt::Key_Down, 151},     {"Ds", Qt::Key_Up, 150},       {"Ds", Qt::Key_PageDown, 160},
        {"Ds", Qt::Key_PageUp, 150},   {"Ds", Qt::Key_End, 300},      {"Ds", Qt::Key_Home, 0},
        {"Dl", Qt::Key_Up, 149},       {"Dl", Qt::Key_PageDown, 159}, {"Dl", Qt::Key_Home, 5},
        {"Dl", Qt::Key_End, 300},      {"W2l", Qt::Key_Right, 51},    {"W2l", Qt::Key_Left, 50},
        {"W2l", Qt::Key_PageDown, 60}, {"W2l", Qt::Key_PageUp, 50},   {"W2l", Qt::Key_End, 100},
        {"W2l", Qt::Key_Home, 0},
    };
    for (const KeyCase& c : cases) {
        TScrollBar* bar = std::string_view(c.Bar) == "Ds"   ? form->ScrollBarDs
                          : std::string_view(c.Bar) == "Dl" ? form->ScrollBarDl
                                                            : form->ScrollBarW2l;
        bar->setFocus();
        QTest::keyClick(bar, c.Key);
        EXPECT_EQ(bar->Position(), c.Expected) << c.Bar << " key " << c.Key;
    }
}

TEST_F(FormMainTest, RangesAndTrackClicks) {
    Show();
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
        QTest::mouseClick(b.Bar, Qt::LeftButton, Qt::NoModifier, nearEnd);
        EXPECT_EQ(b.Bar->Position(), b.Initial + 10);
        const QPoint nearStart = b.Kind == Qt::Vertical ? QPoint(25, 70) : QPoint(70, 25);
        QTest::mouseClick(b.Bar, Qt::LeftButton, Qt::NoModifier, nearStart);
        EXPECT_EQ(b.Bar->Position(), b.Initial);
    }
}

TEST_F(FormMainTest, FocusOrder) {
    Show();
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDl);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarW2l);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDs);
}

// The contrast ratio of two opaque colours, as WCAG defines it.
double Contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast between a pixel inside `region` and a 4-neighbour outside it, within the
// image; 0 when the region has no pixel.
double LowestEdgeContrast(const QImage& image, const std::function<bool(int, int)>& inRegion) {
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
                if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height() ||
                    inRegion(nx, ny)) {
                    continue;
                }
                const double contrast = Contrast(image.pixel(x, y), image.pixel(nx, ny));
                lowest = found ? std::min(lowest, contrast) : contrast;
                found = true;
            }
        }
    }
    return lowest;
}

QRect ThumbRect(TScrollBar* bar) {
    return SubControlRect(bar, QStyle::SC_ScrollBarSlider);
}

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
        for (const int position : {bar->minimum(), bar->Position(), bar->maximum()}) {
            bar->setValue(position);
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
            const auto inRing = [&](int x, int y) {
                return focused.pixel(x, y) != unfocused.pixel(x, y);
            };
            const double ring = LowestEdgeContrast(focused, inRing);
            EXPECT_GE(ring, 3.0) << where;

            // The thumb against its track, with and without the focus.
            const QRect thumb = ThumbRect(bar);
            ASSERT_FALSE(thumb.isEmpty()) << where;
            const auto inThumb = [&](int x, int y) {
                return thumb.contains(x, y) && focused.pixel(x, y) == ScrollBarStyle::Thumb;
            };
            EXPECT_GE(LowestEdgeContrast(focused, inThumb), 3.0) << where;
            EXPECT_GE(LowestEdgeContrast(unfocused, inThumb), 3.0) << where;
        }
    }
}

// A failure inside a redraw shows one message box at a time; the program goes on, and the next
// redraw after the box has closed tries again.
TEST_F(FormMainTest, AFailingRedrawShowsOneBoxAndTheProgramGoesOn) {
    Show();
    failing = true;
    int boxes = 0;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool stayedAlone = true;
    std::function<void()> inspect = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, inspect);
            return;
        }
        ++boxes;
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        // Paints while the box is open fail again, but raise no second box.
        form->PaintBox1->repaint();
        form->ScrollBarDs->setValue(form->ScrollBarDs->Position() + 1);
        QApplication::processEvents();
        stayedAlone = QApplication::activeModalWidget() == box;
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, inspect);
    form->ScrollBarDs->setValue(10);
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 5000);
    EXPECT_TRUE(stayedAlone);
    EXPECT_EQ(text, "Not enough memory for a bitmap of 725 by 618 pixels.");
    EXPECT_EQ(caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // The next redraw tries again and fails again: a new box.
    QTimer::singleShot(0, inspect);
    form->ScrollBarDs->setValue(20);
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 5000);

    // Once the failure is gone the window draws again.
    failing = false;
    form->ScrollBarDs->setValue(30);
    EXPECT_EQ(Shown(), Expected(30, 150, 50));
}

// A key press whose redraw fails, with memory fine again once the box is closed: the bar has
// moved on, and the drawing area, left blank by the failed paint, must show its picture.
TEST_F(FormMainTest, TheDrawingAreaIsRedrawnWhenTheFailureBoxCloses) {
    Show();
    failing = true;
    AnswerNextBox([this](QMessageBox*) { failing = false; });
    QTest::keyClick(form->ScrollBarDs, Qt::Key_Down);
    WaitForBoxes(1);
    EXPECT_EQ(form->ScrollBarDs->Position(), 151);
    EXPECT_EQ(Shown(), Expected(151, 150, 50));
}

// While the failure lasts, the redraw after the box fails quietly instead of opening box after
// box; the next change tries again and reports again.
TEST_F(FormMainTest, ALastingFailureOpensNoSecondBoxOnItsOwn) {
    Show();
    failing = true;
    AnswerNextBox([](QMessageBox*) {});
    form->ScrollBarDs->setValue(10);
    WaitForBoxes(1);
    QTest::qWait(100);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    AnswerNextBox([this](QMessageBox*) { failing = false; });
    form->ScrollBarDs->setValue(11);
    WaitForBoxes(2);
    EXPECT_EQ(Shown(), Expected(11, 150, 50));
}

// Ctrl+C that cannot make its copy, because the painting fails or the picture cannot be copied,
// shows the failure and leaves the clipboard as it was.
TEST_F(FormMainTest, AFailedCopyShowsTheBoxAndKeepsTheClipboard) {
    Show();
    // Large numbers in the user's grouping: 70,000,000.
    struct {
        bool* Cause;
        QString Message;
    } const cases[] = {
        {&failing, QStringLiteral("Not enough memory for a bitmap of 725 by 618 pixels.")},
        {&uncopyable, QStringLiteral("Not enough memory to copy a picture of %1 by 1 pixels.")
                          .arg(QLocale().toString(70000000))},
    };
    int expectedBoxes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        // The closed box may have left no window active, and Ctrl+C needs ours to be.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QString text;
        AnswerNextBox([&text](QMessageBox* box) { text = box->text(); });
        *c.Cause = true;
        QTest::keyClick(form->ScrollBarDl, Qt::Key_C, Qt::ControlModifier);
        *c.Cause = false;
        WaitForBoxes(++expectedBoxes);
        EXPECT_EQ(text, c.Message);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
        EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    }
}

// A failure box that opens during a drag takes the mouse's release; the thumb must not stay
// pressed behind it, and the picture follows where the drag left the bar.
TEST_F(FormMainTest, AFailureBoxEndsTheDragOfAThumb) {
    Show();
    TScrollBar* bar = form->ScrollBarW2l;
    const QRect thumb = SubControlRect(bar, QStyle::SC_ScrollBarSlider);
    bool pressedBehindBox = true;
    QImage lookBehindBox;
    QImage lookReleased;
    AnswerNextBox([&](QMessageBox*) {
        pressedBehindBox = bar->IsPressed() || bar->isSliderDown();
        lookBehindBox = bar->grab().toImage();
        // Ending a press that is still there would change the look; both pictures are taken
        // behind the box, so focus and hover are the same in each.
        bar->EndPress();
        lookReleased = bar->grab().toImage();
        failing = false;
    });
    QPoint at = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
    failing = true;
    at += QPoint(20, 0);
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    WaitForBoxes(1);
    EXPECT_FALSE(pressedBehindBox);
    const int position = bar->Position();
    EXPECT_GT(position, 50);
    EXPECT_EQ(lookBehindBox, lookReleased) << "the thumb looked pressed";

    EXPECT_EQ(Shown(), Expected(150, 150, position));
}

// An arrow held down repeats its step; a failure box that opens meanwhile ends the repeat, so the
// bar does not run on behind the box or after it.
TEST_F(FormMainTest, AFailureBoxEndsAHeldArrow) {
    Show();
    TScrollBar* bar = form->ScrollBarW2l;
    const QRect arrow = SubControlRect(bar, QStyle::SC_ScrollBarAddLine);
    bool pressedBehindBox = true;
    AnswerNextBox([&](QMessageBox*) {
        pressedBehindBox = bar->IsPressed();
        QTest::qWait(800); // longer than the delay before an arrow repeats
        failing = false;
    });
    failing = true;
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
    WaitForBoxes(1);
    EXPECT_FALSE(pressedBehindBox);
    EXPECT_EQ(bar->Position(), 51);
    QTest::qWait(300);
    EXPECT_EQ(bar->Position(), 51);
    EXPECT_EQ(Shown(), Expected(150, 150, 51));
}

// The drawing area paints every pixel itself; a redraw that fails must not leave the previous
// picture standing, as if it were the diagram of the new values.
TEST_F(FormMainTest, AFailedRedrawLeavesTheAreaWhite) {
    Show();
    bool closed = false;
    std::function<void()> closeBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, closeBox);
            return;
        }
        box->button(QMessageBox::Ok)->click();
        closed = true;
    };
    QTimer::singleShot(0, closeBox);
    failing = true;
    form->ScrollBarDs->setValue(10);
    QImage white(form->PaintBox1->size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(Shown(), white);
    QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);
    failing = false;
    form->ScrollBarDs->setValue(11);
    EXPECT_EQ(Shown(), Expected(11, 150, 50));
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
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b.Bar);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), b.Name);
        EXPECT_EQ(accessible->text(QAccessible::Description), b.Description);
        EXPECT_EQ(b.Bar->toolTip(), QStringLiteral("%1: %2").arg(b.Name).arg(b.Bar->Position()));
        QTest::keyClick(b.Bar, Qt::Key_Down);
        b.Bar->setValue(b.MoveTo);
        EXPECT_EQ(b.Bar->toolTip(), QStringLiteral("%1: %2").arg(b.Name).arg(b.MoveTo));
    }
}

TEST_F(FormMainTest, CtrlCCopiesThePictureAsShown) {
    Show();
    form->ScrollBarW2l->setValue(17);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->ScrollBarDl, Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, Expected(150, 150, 17));
    EXPECT_EQ(copied, Shown());
    EXPECT_EQ(form->ScrollBarDl->Position(), 150); // the keys moved nothing
}

// F and the drawing area's context menu switch between the designed view, in which the window
// opens, and the fit view; the tooltip and Ctrl+C follow the view shown. Labels come with the
// fit view and go with the designed one until L, or the menu, sets them.
TEST_F(FormMainTest, FitViewAndLabelsByKeyAndContextMenu) {
    Show();
    const QSize size = form->PaintBox1->size();
    EXPECT_FALSE(form->FitView());
    EXPECT_FALSE(form->Labels());
    EXPECT_EQ(Shown(), Expected(150, 150, 50));

    const QList<QAction*> menu = form->PaintBox1->actions();
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu[0], form->FitAction);
    EXPECT_EQ(menu[1], form->LabelsAction);
    EXPECT_TRUE(menu[2]->isSeparator());
    EXPECT_EQ(menu[3], form->CopyAction);
    EXPECT_EQ(menu[4], form->SaveAction);
    EXPECT_EQ(form->PaintBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(form->FitAction->shortcut(), QKeySequence(Qt::Key_F));
    EXPECT_EQ(form->LabelsAction->shortcut(), QKeySequence(Qt::Key_L));

    const auto picture = [&](DiagramView view, bool labels, int w2l) {
        const TBitmap bitmap = DrawDiagramPicture(
            size.width(), size.height(), SceneInputs(150, 150, w2l), {view, labels, LabelTexts{}});
        return ImageView(bitmap).copy();
    };

    // The key works with the focus on a bar, and moving a bar keeps the view.
    QTest::keyClick(form->ScrollBarDs, Qt::Key_F);
    QApplication::processEvents();
    EXPECT_TRUE(form->FitView());
    EXPECT_TRUE(form->FitAction->isChecked());
    EXPECT_TRUE(form->Labels());
    EXPECT_TRUE(form->LabelsAction->isChecked());
    EXPECT_EQ(form->ScrollBarDs->Position(), 150);
    form->ScrollBarW2l->setValue(40);
    QApplication::processEvents();
    const QImage fit = picture(DiagramView::Fit, true, 40);
    EXPECT_EQ(Shown(), fit);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->ScrollBarDl, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), fit);

    // Over the axis the fit view shows the umbra, and the tooltip says so.
    const FitFrame frame = ComputeFitFrame(size.width(), size.height());
    const RowSpan band = FitBandRows(frame, frame.OriginX, SceneInputs(150, 150, 50));
    const QPoint umbra(frame.OriginX, (band.Top + band.Bottom) / 2);
    ASSERT_EQ(fit.pixel(umbra), qRgb(0, 0, 0));
    QHelpEvent help(QEvent::ToolTip, umbra, form->PaintBox1->mapToGlobal(umbra));
    QApplication::sendEvent(form->PaintBox1, &help);
    // The first tooltip's first line (a hint follows it, once).
    EXPECT_EQ(QToolTip::text().section(QLatin1Char('\n'), 0, 0).toStdString(),
              "Umbra: the plate hides the whole lamp");
    QToolTip::hideText();

    // L takes the labels off; the choice then holds in both views.
    QTest::keyClick(form->ScrollBarDs, Qt::Key_L);
    QApplication::processEvents();
    EXPECT_FALSE(form->Labels());
    EXPECT_EQ(Shown(), picture(DiagramView::Fit, false, 40));
    form->FitAction->trigger(); // as a click on the menu's entry does
    QApplication::processEvents();
    EXPECT_FALSE(form->FitView());
    EXPECT_FALSE(form->Labels());
    EXPECT_EQ(Shown(), Expected(150, 150, 40));
    form->LabelsAction->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Shown(), picture(DiagramView::Designed, true, 40));
    QTest::keyClick(form->ScrollBarDs, Qt::Key_F);
    QApplication::processEvents();
    EXPECT_TRUE(form->Labels());
    EXPECT_EQ(Shown(), fit);
}

// Screen readers meet a window named like its caption, and a picture.
TEST_F(FormMainTest, ScreenReadersMeetAWindowAndAPicture) {
    Show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Dimmerlin");
    QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(form->PaintBox1);
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->role(), QAccessible::Graphic);
    EXPECT_EQ(diagram->text(QAccessible::Name), "Shadow diagram");
    // The bars keep Qt's own description of a scroll bar, with its value.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->ScrollBarDl);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    ASSERT_NE(bar->valueInterface(), nullptr);
    bar->valueInterface()->setCurrentValue(42);
    EXPECT_EQ(form->ScrollBarDl->Position(), 42);
    EXPECT_EQ(Shown(), Expected(150, 42, 50)); // redrawn as by a key
}

TEST(FailureReporter, NamesTheFailuresItKnows) {
    EXPECT_EQ(FailureReporter::MessageOf(BitmapAllocationError(30000, 20000)),
              QStringLiteral("Not enough memory for a bitmap of %1 by %2 pixels")
                  .arg(QLocale().toString(30000), QLocale().toString(20000)));
    EXPECT_EQ(FailureReporter::MessageOf(std::bad_alloc()), "Not enough memory");
    EXPECT_EQ(FailureReporter::MessageOf(std::runtime_error("Disk full")), "Disk full");
}

TEST(ChooseLanguage, TakesTheFirstLanguageItSpeaks) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"fr_CA.UTF-8"}, "fr"},
        {{"es-419"}, "es"},
        {{"pt-BR", "pt", "es"}, "es"}, // an unknown language is passed over
        {{"en-GB", "de"}, "en"},       // English is spoken too, and comes first
        {{"C"}, "en"},
        {{"sr@latin", "de"}, "de"},
        {{}, "en"},
    };
    for (const auto& [preferred, expected] : cases) {
        EXPECT_EQ(ChooseLanguage(preferred, {"de", "es", "fr"}), expected)
            << preferred.join(' ').toStdString();
    }
}

TEST(BuiltInLanguages, AreThoseTranslated) {
    EXPECT_EQ(BuiltInLanguages(), QStringList({"de", "es", "fr"}));
}

TEST(ApplicationTitle, FollowsTheProgramFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"dimmerlin", "dimmerlin"},
        {"/usr/bin/dimmerlin", "dimmerlin"},
        {"Dimmerlin.exe", "Dimmerlin"},
        {"C:\\Programs\\SHADOW.DEMO.EXE", "Shadow"},
        {"/opt/x.y/DimmerLin", "Dimmerlin"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
    }
}

TEST(FailureText, AppendsAFullStopAfterLaterCharacters) {
    EXPECT_EQ(FailureText("Out of memory"), "Out of memory.");
    EXPECT_EQ(FailureText("Out of memory."), "Out of memory.");
    EXPECT_EQ(FailureText("Done!"), "Done!");                 // '!' comes before '.'
    EXPECT_EQ(FailureText("size (3 by 4)"), "size (3 by 4)"); // so does ')'
    EXPECT_EQ(FailureText("error 42"), "error 42.");          // digits come after '.'
    EXPECT_EQ(FailureText(""), "");
}

TEST(FormLayout, KeepsItsMinimum) {
    const FormBounds small = LayOutForm(QSize(10, 10));
    EXPECT_EQ(small.PaintBox1, QRect(50, 0, 0, 0));
    EXPECT_EQ(small.Panel1, QRect(0, 0, 100, 50));
    EXPECT_EQ(small.ScrollBarW2l, QRect(50, 0, 0, 50));
}

TEST_F(FormMainTest, OpensAtItsDesignedPlaceWhereThatFits) {
    Show();
    EXPECT_EQ(form->pos(), QPoint(854, 78));
    EXPECT_EQ(form->viewport()->size(), QSize(825, 668));
}

TEST(FitOnScreen, KeepsTheDesignWhereItFitsAndOtherwiseMovesAndShrinksJustEnough) {
    const QRect designed(854, 78, 841, 707);
    const struct {
        const char* Screen;
        QRect Available;
        QRect Expected;
    } cases[] = {
        {"designed desktop", QRect(0, 0, 1920, 1080), designed},
        {"exactly large enough", QRect(0, 0, 1695, 785), designed},
        {"one pixel too narrow", QRect(0, 0, 1694, 785), QRect(853, 78, 841, 707)},
        {"a panel on the left", QRect(900, 0, 1020, 1080), QRect(900, 78, 841, 707)},
        {"1280 by 800", QRect(0, 0, 1280, 800), QRect(439, 78, 841, 707)},
        {"factor 2 on 1920 by 1080", QRect(0, 0, 960, 540), QRect(119, 0, 841, 540)},
        {"smaller than the window", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
        {"second screen left of the first", QRect(-1280, 0, 1280, 1024), QRect(-841, 78, 841, 707)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitOnScreen(designed, c.Available), c.Expected) << c.Screen;
    }
}

// Writing the enlarged diagram into a larger raster, whole or clipped, gives exactly the pixels
// of the enlarged image there and leaves every other pixel alone.
TEST(EnlargeOnto, WritesTheEnlargementOnlyInsideTheClip) {
    const TBitmap bitmap = DrawShadowDiagram(61, 47, 120, 30, 0);
    const struct {
        int Scale;
        QPoint At;
        QRect Clip;
    } cases[] = {
        {1, QPoint(0, 0), QRect(0, 0, 200, 150)},   {2, QPoint(5, 3), QRect(0, 0, 200, 150)},
        {3, QPoint(7, 1), QRect(0, 0, 200, 150)},   {2, QPoint(5, 3), QRect(20, 10, 31, 17)},
        {5, QPoint(-9, -4), QRect(0, 0, 200, 150)}, {2, QPoint(5, 3), QRect()},
    };
    for (const auto& c : cases) {
        QImage raster(200, 150, QImage::Format_RGB32);
        raster.fill(qRgb(1, 2, 3));
        EnlargeOnto(raster.bits(), raster.bytesPerLine(), c.Clip, c.At, bitmap, c.Scale);
        const QImage enlarged = ScaledImage(bitmap, c.Scale);
        bool same = true;
        for (int y = 0; y < raster.height() && same; ++y) {
            for (int x = 0; x < raster.width() && same; ++x) {
                const QPoint inImage = QPoint(x, y) - c.At;
                const QRgb expected = c.Clip.contains(x, y) && enlarged.rect().contains(inImage)
                                          ? enlarged.pixel(inImage)
                                          : qRgb(1, 2, 3);
                same = raster.pixel(x, y) == expected;
            }
        }
        EXPECT_TRUE(same) << "scale " << c.Scale << " at " << c.At.x() << "," << c.At.y();
    }
}

TEST(ProgramIcon, HasSixSizesOfTheDiagram) {
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes().size(), 6);
    const QImage large = icon.pixmap(256, 256).toImage();
    ASSERT_EQ(large.size(), QSize(256, 256));
    bool hasBlue = false;
    for (int y = 0; y < 256 && !hasBlue; ++y) {
        for (int x = 0; x < 256 && !hasBlue; ++x) {
            hasBlue = large.pixel(x, y) == qRgb(0, 0, 255);
        }
    }
    EXPECT_TRUE(hasBlue) << "the plate";
}

TEST(ProgramIcon, WindowsIconFileHoldsTheSameSizes) {
    QImageReader reader(QStringLiteral(DIMMERLIN_ICON_DIR "/dimmerlin.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    QList<int> sides;
    for (int index = 0; index < reader.imageCount(); ++index) {
        ASSERT_TRUE(reader.jumpToImage(index));
        sides.append(reader.read().width());
    }
    EXPECT_EQ(sides, (QList<int>{16, 32, 48, 64, 128, 256}));
}

} // namespace
} // namespace dimmerlin
