#include "ShadowExplainer.h"
#include "BitmapImage.h"
#include "DrawLampInset.h"
#include "DrawShadowDiagram.h"
#include "FailureReporter.h"
#include "FitView.h"
#include "LampInset.h"
#include "ScreenPointMarker.h"
#include "ShadowExplanation.h"
#include "ShadowPredictor.h"
#include "ShadowScene.h"
#include "ShownPoints.h"
#include "TPaintBox.h"
#include "TScrollBar.h"
#include "ToolTipLines.h"
#include "uMain.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace dimmerlin {
namespace {

// The measures as drawn, then by the formula, then why the two may differ.
std::string Measures(const std::string& drawn, const std::string& formula) {
    return drawn + "\nBy the formula, in pixels: " + formula +
           "\nDrawn edges are cut back to whole pixels, so drawn widths may differ from the "
           "formula by a pixel or two.";
}

const std::string StartMeasures = Measures(
    "The penumbras just meet: no umbra. Widths in pixels: penumbras 100 each; whole shadow 200",
    "umbra 0.00; penumbras 100.00 each; whole shadow 200.00");
const std::string OverlapMeasures =
    Measures("The penumbras overlap in an antumbra: no umbra. Widths in pixels: antumbra 8950; "
             "penumbras 12000 "
             "each; whole shadow 15050",
             "antumbra 8950.00; penumbras 12000.00 each; whole shadow 15050.00");

struct ToolTipCase {
    ShownPicture Shown;
    QPoint Position;
    std::string Text;
};

TEST(ShadowExplanationTest, ToolTipTexts) {
    const ShownPicture start(725, 0, {150, 150, 50});
    const ToolTipCase cases[] = {
        // In the band of the start scene (columns 362 to 562, rows BaseY - 50 to BaseY).
        {start, {412, 140}, "Penumbra: this point sees 50 % of the lamp"},
        {start, {363, 140}, "Penumbra: this point sees 99 % of the lamp"},
        {start, {512, 160}, "Penumbra: this point sees 50 % of the lamp"},
        {start, {462, 120}, "Umbra: the plate hides the whole lamp"},
        {start, {462, 165}, "Umbra: the plate hides the whole lamp"}, // the base line itself
        // On the base line away from the band, just above or below it.
        {start, {100, 73}, "Fully lit: the whole lamp is seen"},
        {start, {100, 77}, "Fully lit: the whole lamp is seen"},
        // Elsewhere, the measures, as drawn and by the formula.
        {start, {100, 300}, StartMeasures},
        {start, {462, 112}, StartMeasures},
        {ShownPicture(725, 0, {150, 150, 0}), {462, 140}, "Umbra: the plate hides the whole lamp"},
        {ShownPicture(725, 0, {150, 150, 0}),
         {600, 0},
         Measures("Hard shadow: no penumbra; umbra 100 pixels",
                  "umbra 100.00; penumbras 0.00 each; whole shadow 100.00")},
        {ShownPicture(725, 0, {100, 50, 10}),
         {0, 600},
         Measures("Widths in pixels: umbra 110; penumbras 40 each; whole shadow 190",
                  "umbra 110.00; penumbras 40.00 each; whole shadow 190.00")},
        {ShownPicture(725, 0, {300, 5, 100}),
         {462, 165},
         "Antumbra, where the penumbras overlap: this point sees both ends of the lamp, 75 % in "
         "all"},
        {ShownPicture(725, 0, {300, 5, 100}), {462, 400}, OverlapMeasures},
        // Each spread lost half a pixel: 299 drawn where the formula gives 300.
        {ShownPicture(725, 0, {250, 100, 60}),
         {0, 600},
         Measures("The penumbras overlap in an antumbra: no umbra. Widths in pixels: antumbra 124; "
                  "penumbras 299 each; whole shadow 474",
                  "antumbra 125.00; penumbras 300.00 each; whole shadow 475.00")},
        // The two spreads cancel, and no column is grey; but a lamp with a width casts
        // penumbras, and the formula keeps its sixths and sevenths.
        {ShownPicture(725, 0, {1, 6, 1}),
         {0, 600},
         Measures("The penumbras are narrower than a pixel; umbra 58 pixels",
                  "umbra 58.00; penumbras 0.33 each; whole shadow 58.67")},
        {ShownPicture(725, 0, {1, 7, 1}),
         {0, 600},
         Measures("The penumbras are narrower than a pixel; umbra 56 pixels",
                  "umbra 56.86; penumbras 0.29 each; whole shadow 57.43")},
    };
    for (const ToolTipCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.Shown.Scene().Ds() << " " << c.Shown.Scene().Dl() << " "
                     << c.Shown.Scene().W2l() << " at " << c.Position.x() << "," << c.Position.y());
        EXPECT_EQ(ShadowExplanation::ToolTip(c.Position, c.Shown).toStdString(), c.Text);
    }
}

// Other lamps: which of them a point sees, the colours always in words. The start scene's lamps
// lie at -50, 0 and +50; from x the one at e is hidden where |e + x| <= 50.
TEST(ShadowExplanationTest, WhatAPointSeesOfEveryKindOfLamp) {
    const auto lit = [](LampKind kind) {
        return ShownPicture(725, 0, SceneInputs().WithLamp(kind));
    };
    const ShownPicture three = lit(LampKind::Points(3)), colours = lit(LampKind::Rgb()),
                       round = lit(LampKind::Disc());
    const FitFrame frame = ComputeFitFrame(725, 618);
    const SceneInputs umbra = SceneInputs(100, 200, 30).WithLamp(LampKind::Rgb());
    const RowSpan band = FitBandRows(frame, frame.OriginX, umbra);
    ShownPicture fit(725, 618, umbra);
    fit.SetFit(true);
    const ToolTipCase cases[] = {
        {three, {400, 140}, "Penumbra: this point sees 2 of 3 lamps"},
        {three, {462, 140}, "Umbra: the plate hides all 3 lamps"},
        {three, {100, 75}, "Fully lit: this point sees all 3 lamps"},
        {lit(LampKind::Points(2)), {430, 140}, "Penumbra: this point sees 1 of 2 lamps"},
        {colours, {100, 75}, "Fully lit: this point sees the red, green and blue lamps: white"},
        {colours, {400, 140}, "This point sees the red and green lamps: yellow"},
        {colours, {430, 140}, "This point sees only the red lamp: red"},
        {colours, {462, 140}, "Umbra: the plate hides the red, green and blue lamps: black"},
        {colours, {490, 140}, "This point sees only the blue lamp: blue"},
        {colours, {530, 140}, "This point sees the green and blue lamps: cyan"},
        // Beyond the plate's shadow on the lamp's plane, red and blue alone would make magenta:
        // with the lamps 200 apart and the plate narrow, the middle sees both ends.
        {ShownPicture(725, 0, SceneInputs(300, 5, 100).WithLamp(LampKind::Rgb())),
         {462, 165},
         "This point sees the red and blue lamps: magenta"},
        {round, {412, 140}, "Penumbra: this point sees 50 % of the round lamp"},
        {round, {462, 140}, "Umbra: the plate hides the whole round lamp"},
        {round, {100, 75}, "Fully lit: the whole round lamp is seen"},
        // The fit view looks from its own columns.
        {fit,
         {frame.OriginX, (band.Top + band.Bottom) / 2},
         "Umbra: the plate hides the red, green and blue lamps: black"},
    };
    for (const ToolTipCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Shown.Scene().Lamp().Name() << " at "
                                          << c.Position.x() << "," << c.Position.y());
        EXPECT_EQ(ShadowExplanation::ToolTip(c.Position, c.Shown).toStdString(), c.Text);
    }
}

// The window on the offscreen platform.
class ShadowExplainerTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TFormMain>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
    }

    // The first tooltip also carries the hint (see TheFirstToolTipHints); tests of the answers
    // ask once before.
    void PassTheHint() {
        QHelpEvent help(QEvent::ToolTip, QPoint(0, 0), form->PaintBox1->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(form->PaintBox1, &help);
        QToolTip::hideText();
    }

    // The drawing area alone, as it paints itself.
    QImage DrawingArea() const {
        return form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the window shows where the drawing area is, the inset included when it is there.
    QImage Shown() const {
        const QPoint origin = form->PaintBox1->mapTo(form.get(), QPoint(0, 0));
        return form->grab(QRect(origin, form->PaintBox1->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QImage Expected(int ds, int dl, int w2l) const {
        const TBitmap bitmap =
            DrawShadowDiagram(form->PaintBox1->width(), form->PaintBox1->height(), ds, dl, w2l);
        return ImageView(bitmap).copy();
    }

    const LampInset* Inset() const { return form->findChild<LampInset*>(); }

    std::unique_ptr<TFormMain> form;
};

TEST_F(ShadowExplainerTest, DrawingAreaIsAnImageDescribedByTheMeasures) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->PaintBox1);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Shadow diagram");
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), StartMeasures);

    // The lamp narrows: an umbra appears between the penumbras, and screen readers hear of it.
    // (The offscreen platform has no accessibility bridge, which Qt needs before it passes an
    // event on; the announcement is sent together with the explainer's signal.)
    const auto* explainer = form->findChild<ShadowExplainer*>();
    ASSERT_NE(explainer, nullptr);
    QSignalSpy announced(explainer, &ShadowExplainer::DescriptionChanged);
    form->ScrollBarW2l->setValue(40);
    const std::string umbra =
        Measures("Widths in pixels: umbra 20; penumbras 80 each; whole shadow 180",
                 "umbra 20.00; penumbras 80.00 each; whole shadow 180.00");
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), umbra);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().front().toString().toStdString(), umbra);

    // Moves that change no measure announce nothing.
    form->ScrollBarW2l->setValue(40);
    form->resize(form->size() + QSize(100, 0));
    QApplication::processEvents();
    EXPECT_EQ(announced.size(), 1);

    struct DescribedScene {
        int Ds, Dl, W2l;
        std::string Description;
    };
    const DescribedScene scenes[] = {
        {150, 150, 0,
         Measures("Hard shadow: no penumbra; umbra 100 pixels",
                  "umbra 100.00; penumbras 0.00 each; whole shadow 100.00")},
        {0, 150, 50,
         Measures("Hard shadow: no penumbra; umbra 50 pixels",
                  "umbra 50.00; penumbras 0.00 each; whole shadow 50.00")},
        {100, 50, 10,
         Measures("Widths in pixels: umbra 110; penumbras 40 each; whole shadow 190",
                  "umbra 110.00; penumbras 40.00 each; whole shadow 190.00")},
        {300, 5, 100, OverlapMeasures},
        {150, 150, 50, StartMeasures},
    };
    for (const DescribedScene& scene : scenes) {
        SCOPED_TRACE(::testing::Message() << scene.Ds << " " << scene.Dl << " " << scene.W2l);
        announced.clear();
        form->ScrollBarDs->setValue(scene.Ds);
        form->ScrollBarDl->setValue(scene.Dl);
        form->ScrollBarW2l->setValue(scene.W2l);
        EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), scene.Description);
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.back().front().toString().toStdString(), scene.Description);
    }
}

// The look back at other lamps counts them, or names their colours, and shows them as seen.
TEST_F(ShadowExplainerTest, InsetShowsEveryKindOfLamp) {
    const struct {
        LampKind Lamp;
        int Column;
        std::string Caption;
    } cases[] = {
        {LampKind::Points(3), 400, "2 of 3 lamps seen"},
        {LampKind::Rgb(), 400, "Red and green seen: yellow"},
        {LampKind::Rgb(), 462, "No lamp seen: black"},
        {LampKind::Disc(), 412, "50 % of the round lamp seen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        form->SetLamp(c.Lamp);
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(c.Column, 140));
        ASSERT_TRUE(Inset()->isVisible());
        EXPECT_EQ(Inset()->Caption().toStdString(), c.Caption);
        const SceneInputs scene = SceneInputs().WithLamp(c.Lamp);
        EXPECT_EQ(Inset()->Picture(),
                  DrawLampInset(LookBackAtLight({c.Column - 462, 1}, scene), {"Lamp", "Plate"}));
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(c.Column, 140));
        EXPECT_FALSE(Inset()->isVisible());
    }
}

TEST_F(ShadowExplainerTest, InsetFollowsTheHeldButtonAndLeavesNoTrace) {
    const QImage diagram = Expected(150, 150, 50);
    ASSERT_EQ(Shown(), diagram);
    ASSERT_NE(Inset(), nullptr);
    EXPECT_FALSE(Inset()->isVisible());

    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
    ASSERT_TRUE(Inset()->isVisible());
    EXPECT_EQ(Inset()->Caption(), "50 % of the lamp seen");
    const InsetNames names{"Lamp", "Plate"};
    EXPECT_EQ(Inset()->Picture(),
              DrawLampInset(LookBackAtLamp(412, ComputeShadowScene(725, 150, 150, 50)), names));
    const QPoint pointer = form->PaintBox1->mapTo(Inset()->parentWidget(), QPoint(412, 140));
    EXPECT_TRUE(Inset()->geometry().left() > pointer.x() &&
                Inset()->geometry().top() > pointer.y());
    // A ring marks the point it looks from: the screen's base line in the pointer's column,
    // though the pointer is held above the line.
    const auto* marker = form->findChild<ScreenPointMarker*>();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->geometry().center(),
              form->PaintBox1->mapTo(Inset()->parentWidget(), QPoint(412, BaseY(412))));
    // The inset covers part of the window, never a pixel of the drawing area's own picture.
    EXPECT_EQ(DrawingArea(), diagram);
    QApplication::processEvents();
    EXPECT_NE(Shown(), diagram);

    // It follows the pointer while the button is held, and so does what it shows.
    QTest::mouseMove(form->PaintBox1, QPoint(462, 150));
    QApplication::processEvents();
    EXPECT_EQ(Inset()->Caption().toStdString(), "0 % of the lamp seen");
    EXPECT_EQ(Inset()->Picture(),
              DrawLampInset(LookBackAtLamp(462, ComputeShadowScene(725, 150, 150, 50)), names));
    EXPECT_GT(Inset()->geometry().left(), pointer.x() + 49);
    EXPECT_EQ(marker->geometry().center().x(),
              form->PaintBox1->mapTo(Inset()->parentWidget(), QPoint(462, 0)).x());

    // Near the right and bottom edges it moves to the pointer's other side, and never over the
    // pointer's column, so that the band there stays in sight.
    QTest::mouseMove(form->PaintBox1, QPoint(720, 610));
    QApplication::processEvents();
    const QPoint corner = form->PaintBox1->mapTo(Inset()->parentWidget(), QPoint(720, 610));
    EXPECT_LT(Inset()->geometry().right(), corner.x());
    EXPECT_LT(Inset()->geometry().bottom(), corner.y());
    for (const int column : {100, 500, 560, 640, 700}) {
        QTest::mouseMove(form->PaintBox1, QPoint(column, 300));
        const int x = form->PaintBox1->mapTo(Inset()->parentWidget(), QPoint(column, 0)).x();
        EXPECT_FALSE(Inset()->geometry().left() <= x && x <= Inset()->geometry().right()) << column;
    }

    // A bar moved meanwhile (from the keyboard) changes what the held point sees.
    form->ScrollBarW2l->setValue(0);
    EXPECT_EQ(Inset()->Caption(), "The point lamp is seen");

    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(700, 300));
    QApplication::processEvents();
    EXPECT_FALSE(Inset()->isVisible());
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(Shown(), Expected(150, 150, 0));
    EXPECT_EQ(DrawingArea(), Expected(150, 150, 0));
}

// From the keyboard: Tab brings the keys to the drawing area, whose description then says how to
// look back; Enter looks back from the middle of the left penumbra, the arrow keys walk along the
// screen, and screen readers hear what each point sees. Escape, or the focus leaving, ends it;
// the next Enter starts where it ended. Nothing of it touches a pixel of the diagram.
TEST_F(ShadowExplainerTest, TheKeyboardLooksBackFromAPointItMoves) {
    const QImage diagram = Expected(150, 150, 50);
    const auto* marker = form->findChild<ScreenPointMarker*>();
    ASSERT_NE(marker, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->PaintBox1);
    const auto description = [&] {
        return accessible->text(QAccessible::Description).toStdString();
    };
    const std::string keys = ShadowExplainer::KeysHint().toStdString();
    ASSERT_EQ(description(), StartMeasures);

    // Enter on a bar is the bar's.
    QTest::keyClick(form->ScrollBarDs, Qt::Key_Return);
    EXPECT_FALSE(Inset()->isVisible());
    form->ScrollBarW2l->setFocus();
    QTest::keyClick(form->ScrollBarW2l, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->PaintBox1);
    EXPECT_EQ(description(), StartMeasures + "\n" + keys);

    const auto* explainer = form->findChild<ShadowExplainer*>();
    QSignalSpy announced(explainer, &ShadowExplainer::DescriptionChanged);
    const int start = StartColumn(form->Picture());
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form->PaintBox1, pressed, modifiers);
        QApplication::processEvents();
    };
    const auto looksFrom = [&](int column) {
        SCOPED_TRACE(column);
        ASSERT_TRUE(form->Picture().LookingBack());
        EXPECT_EQ(form->Picture().LookingBack()->Column, column);
        ASSERT_TRUE(Inset()->isVisible());
        ASSERT_TRUE(marker->isVisible());
        const LampView view = LookBackAtLamp(column, ComputeShadowScene(725, 150, 150, 50));
        EXPECT_EQ(Inset()->Picture(), DrawLampInset(view, InsetNames{"Lamp", "Plate"}));
        EXPECT_EQ(marker->geometry().center(),
                  form->PaintBox1->mapTo(Inset()->parentWidget(), QPoint(column, BaseY(column))));
        const int x = marker->geometry().center().x();
        EXPECT_FALSE(Inset()->geometry().left() <= x && x <= Inset()->geometry().right());
        // What the point sees comes first, and is heard.
        const std::string said =
            (ShadowExplanation::Column(view) + ". " + ShadowExplanation::InsetCaption(view) + ".")
                .toStdString();
        EXPECT_EQ(description(), said + "\n" + StartMeasures + "\n" + keys);
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.back().front().toString().toStdString(), description());
        EXPECT_EQ(DrawingArea(), diagram);
    };

    key(Qt::Key_Return);
    looksFrom(start);
    EXPECT_EQ(Inset()->Caption(), "50 % of the lamp seen");
    EXPECT_TRUE(description().starts_with(
        "Penumbra: this point sees 50 % of the lamp. 50 % of the lamp seen.\n"));
    key(Qt::Key_Right);
    looksFrom(start + 1);
    key(Qt::Key_Left, Qt::ShiftModifier);
    looksFrom(start - 9);
    key(Qt::Key_PageDown);
    looksFrom(start + 1);
    key(Qt::Key_Up);
    looksFrom(start);
    key(Qt::Key_Home);
    looksFrom(0);
    key(Qt::Key_Left);
    looksFrom(0);
    key(Qt::Key_End);
    looksFrom(724);
    // The inset keeps left of the point at the right edge.
    EXPECT_LT(Inset()->geometry().right(), marker->geometry().left());

    // A bar moved meanwhile changes what the point sees.
    form->ScrollBarW2l->setValue(0);
    EXPECT_EQ(Inset()->Caption(), "The point lamp is seen");
    form->ScrollBarW2l->setValue(50);

    key(Qt::Key_Escape);
    EXPECT_FALSE(form->Picture().LookingBack());
    EXPECT_FALSE(Inset()->isVisible());
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(description(), StartMeasures + "\n" + keys);
    key(Qt::Key_Right); // nothing to move
    EXPECT_FALSE(Inset()->isVisible());
    key(Qt::Key_Space);
    looksFrom(724);
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Space);
    EXPECT_FALSE(Inset()->isVisible());
    key(Qt::Key_Return);
    looksFrom(714);

    // A held pointer takes over, and its release ends the look back.
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
    EXPECT_EQ(form->Picture().LookingBack()->By, LookBackBy::Pointer);
    EXPECT_EQ(description(), StartMeasures + "\n" + keys);
    key(Qt::Key_Right);
    EXPECT_EQ(form->Picture().LookingBack()->Column, 412);
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
    EXPECT_FALSE(Inset()->isVisible());

    // The focus leaving ends it, and takes the keys' line away.
    key(Qt::Key_Return);
    ASSERT_TRUE(Inset()->isVisible());
    QTest::keyClick(form->PaintBox1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBarDs);
    EXPECT_FALSE(form->Picture().LookingBack());
    EXPECT_FALSE(Inset()->isVisible());
    EXPECT_EQ(description(), StartMeasures);
    EXPECT_EQ(DrawingArea(), diagram);
}

// In the fit view the look back starts in its own left penumbra, and moves by the view's columns;
// predict mode holds the keys back, for the look back would show where the edges lie.
TEST_F(ShadowExplainerTest, TheKeyboardsLookBackFollowsTheViewAndPredictModeHoldsItBack) {
    form->FitAction->trigger();
    form->PaintBox1->setFocus();
    QTest::keyClick(form->PaintBox1, Qt::Key_Return);
    const ShownPicture& shown = form->Picture();
    ASSERT_TRUE(shown.LookingBack());
    const int column = shown.LookingBack()->Column;
    EXPECT_EQ(LookBackAtColumn(column, shown).Zone, ColumnZone::LeftPenumbra);
    EXPECT_EQ(Inset()->Caption(), ShadowExplanation::InsetCaption(LookBackAtColumn(column, shown)));
    const auto* marker = form->findChild<ScreenPointMarker*>();
    EXPECT_EQ(
        marker->geometry().center(),
        form->PaintBox1->mapTo(Inset()->parentWidget(), QPoint(column, BaseRowAt(column, shown))));

    // P ends it; in predict mode Enter checks and Space places a mark, none of them looks back.
    QTest::keyClick(form->PaintBox1, Qt::Key_P);
    QApplication::processEvents();
    ASSERT_TRUE(form->Predicting());
    EXPECT_FALSE(Inset()->isVisible());
    for (int mark = 0; mark < 4; ++mark) {
        QTest::keyClick(form->PaintBox1, Qt::Key_Space);
    }
    QTest::keyClick(form->PaintBox1, Qt::Key_Return);
    EXPECT_TRUE(form->Predictor()->Checked());
    QTest::keyClick(form->PaintBox1, Qt::Key_Escape);
    QTest::keyClick(form->PaintBox1, Qt::Key_Home);
    EXPECT_FALSE(form->Picture().LookingBack());
    EXPECT_FALSE(Inset()->isVisible());

    // Predict mode off brings back the fit view it ended.
    form->PredictAction->trigger();
    EXPECT_TRUE(form->FitView());
}

// Whatever takes the left button's release from the drawing area, the inset goes with the
// button: it must neither stay behind, nor follow the bars, nor keep the tooltip away.
TEST_F(ShadowExplainerTest, InsetGoesWhenTheButtonIsNoLongerHeld) {
    struct Loss {
        const char* Name;
        std::function<void(TFormMain&)> TakeTheButton;
    };
    const Loss losses[] = {
        {"a move without the left button",
         [](TFormMain& window) {
             QMouseEvent move(QEvent::MouseMove, QPointF(300, 300),
                              window.PaintBox1->mapToGlobal(QPointF(300, 300)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(window.PaintBox1, &move);
         }},
        {"a dialog that takes the release",
         [](TFormMain& window) {
             QDialog dialog(&window);
             QTimer::singleShot(0, &dialog, [&dialog] {
                 // The release goes to the dialog, and Escape closes it.
                 QTest::mouseRelease(&dialog, Qt::LeftButton);
                 QTest::keyClick(&dialog, Qt::Key_Escape);
             });
             dialog.exec();
         }},
        {"the failure box",
         [](TFormMain& window) {
             auto* reporter = window.findChild<FailureReporter*>();
             ASSERT_NE(reporter, nullptr);
             // The box opens once the current event is over and runs its own loop.
             QTimer answer;
             QObject::connect(&answer, &QTimer::timeout, [&answer] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 if (box != nullptr) {
                     answer.stop();
                     QTest::mouseRelease(box, Qt::LeftButton);
                     box->button(QMessageBox::Ok)->click();
                 }
             });
             answer.start(10);
             reporter->Report("Not enough memory");
             QTRY_VERIFY_WITH_TIMEOUT(!reporter->IsBusy(), 5000);
         }},
        {"another window made active",
         [](TFormMain&) {
             QWidget other;
             other.show();
             other.activateWindow();
             QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == &other, 5000);
         }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.Name);
        form->ScrollBarW2l->setValue(50);
        form->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == form.get(), 5000);
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
        ASSERT_TRUE(Inset()->isVisible());

        loss.TakeTheButton(*form);
        QApplication::processEvents();
        EXPECT_FALSE(Inset()->isVisible());

        // A bar moved afterwards brings it back no more, and the tooltip explains the point.
        form->ScrollBarW2l->setValue(40);
        EXPECT_FALSE(Inset()->isVisible());
        QHelpEvent help(QEvent::ToolTip, QPoint(412, 140),
                        form->PaintBox1->mapToGlobal(QPoint(412, 140)));
        QApplication::sendEvent(form->PaintBox1, &help);
        EXPECT_TRUE(QToolTip::isVisible());
        QToolTip::hideText();
        EXPECT_EQ(Shown(), Expected(150, 150, 40));
        // QTest keeps its own record of the held button, which the next press must not meet.
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(300, 300));
    }
}

// On a scaled screen (QT_SCALE_FACTOR, see tests/CMakeLists.txt) the pointer's logical pixels
// are not the diagram's: at 1.5 the diagram is drawn 1:1 in device pixels and shows more of the
// scene. The tooltip and the inset must describe the column the pointer is over, as drawn.
TEST_F(ShadowExplainerTest, PointerIsExplainedAtTheColumnUnderIt) {
    PassTheHint();
    // At factors 2 and 3 the window, made smaller to fit the screen, opens in the fit view; the
    // designed view is chosen, as F does.
    form->SetFitView(false);
    form->ScrollBarW2l->setValue(40); // an umbra 20 columns wide between the penumbras
    const QSize diagram = form->PaintBox1->DiagramSize();
    const qreal ratio = form->PaintBox1->devicePixelRatioF();
    const int enlargement = form->PaintBox1->Enlargement();
    const ShadowScene scene = ComputeShadowScene(diagram.width(), 150, 150, 40);
    const QImage shown = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The pointer near a diagram column (at 1.5 not every column lies under a whole logical
    // pixel), the column of the device pixel under it, and that pixel's grey.
    struct Pointed {
        QPoint Logical;
        int Column;
        int Grey;
    };
    const auto pointAt = [&](int column) {
        const int row = BaseY(column) - scene.ShadowHeight / 2;
        const QPoint logical(static_cast<int>(std::lround(column * enlargement / ratio)),
                             static_cast<int>(std::lround(row * enlargement / ratio)));
        const QPoint device(static_cast<int>(std::floor(logical.x() * ratio)),
                            static_cast<int>(std::floor(logical.y() * ratio)));
        return Pointed{logical, device.x() / enlargement, qGray(shown.pixel(device))};
    };
    const auto toolTipAt = [&](QPoint logical) {
        QHelpEvent help(QEvent::ToolTip, logical, form->PaintBox1->mapToGlobal(logical));
        QApplication::sendEvent(form->PaintBox1, &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text.toStdString();
    };

    const Pointed umbra = pointAt(scene.AxisX);
    ASSERT_EQ(umbra.Grey, 0);
    EXPECT_EQ(toolTipAt(umbra.Logical), "Umbra: the plate hides the whole lamp");
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, umbra.Logical);
    EXPECT_EQ(Inset()->Caption().toStdString(), "0 % of the lamp seen");

    // Across the left penumbra the part seen is that of the column under the pointer, and
    // agrees with the grey shown there (within 2 + 510 / 80 levels of the column's rounding).
    for (const int column : {scene.OuterLeftX + 10, scene.OuterLeftX + 40, scene.UmbraLeftX - 10}) {
        const Pointed penumbra = pointAt(column);
        SCOPED_TRACE(penumbra.Column);
        const int percent = SeenPercent(
            LookBackAtLamp(penumbra.Column, ComputeShadowScene(diagram.width(), 150, 150, 40))
                .Seen);
        EXPECT_NEAR(percent, penumbra.Grey * 100.0 / 255, 4);
        QTest::mouseMove(form->PaintBox1, penumbra.Logical);
        EXPECT_EQ(Inset()->Caption().toStdString(),
                  QString("%1 % of the lamp seen").arg(percent).toStdString());
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, penumbra.Logical);
        EXPECT_EQ(toolTipAt(penumbra.Logical),
                  QString("Penumbra: this point sees %1 % of the lamp").arg(percent).toStdString());
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, penumbra.Logical);
    }
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, umbra.Logical);
}

// The first time the pointer rests on the picture, the tooltip also says what can be done
// there; only then.
TEST_F(ShadowExplainerTest, TheFirstToolTipHints) {
    const auto toolTipAt = [&](QPoint position) {
        QHelpEvent help(QEvent::ToolTip, position, form->PaintBox1->mapToGlobal(position));
        QApplication::sendEvent(form->PaintBox1, &help);
        return QToolTip::text();
    };
    const QString answer = "Penumbra: this point sees 50 % of the lamp";
    const QString first = toolTipAt({412, 140});
    EXPECT_TRUE(first.startsWith(answer + "\n")) << first.toStdString();
    EXPECT_EQ(QString(first).replace(QLatin1Char('\n'), QLatin1Char(' ')),
              answer + " " + ShadowExplainer::Hint());
    EXPECT_TRUE(ShadowExplainer::Hint().contains("hold the left button", Qt::CaseInsensitive));
    // It tells how to reach the classroom layout, by the key the window really takes.
    EXPECT_TRUE(ShadowExplainer::Hint().contains("Press " +
                                                 form->ClassroomAction->shortcut().toString() +
                                                 ", or choose it in the "
                                                 "right-click menu, for the classroom layout"));
    EXPECT_EQ(toolTipAt({412, 140}), answer);
    QToolTip::hideText();
}

// The tooltip, the first with its hint, lies off what it explains: at the designed size every
// pixel of the picture under it is white, wherever it points at the band, for shadows with an
// umbra, with penumbras that just meet and that overlap.
TEST_F(ShadowExplainerTest, ToolTipsLieOffTheFigures) {
    form->SetFitView(false);
    struct Case {
        int Ds, Dl, W2l;
    };
    bool first = true;
    for (const Case& test : {Case{150, 150, 50}, Case{100, 200, 30}, Case{250, 100, 60}}) {
        form->ScrollBarDs->setValue(test.Ds);
        form->ScrollBarDl->setValue(test.Dl);
        form->ScrollBarW2l->setValue(test.W2l);
        QApplication::processEvents();
        const QSize diagram = form->PaintBox1->DiagramSize();
        const ShadowScene scene = ComputeShadowScene(diagram.width(), test.Ds, test.Dl, test.W2l);
        const QImage shown = DrawingArea();
        for (const int column :
             {scene.OuterLeftX + 5, (scene.OuterLeftX + scene.AxisX) / 2, scene.AxisX,
              (scene.AxisX + scene.OuterRightX) / 2, scene.OuterRightX - 5}) {
            SCOPED_TRACE(::testing::Message()
                         << test.Ds << " " << test.Dl << " " << test.W2l << ", column " << column);
            const QPointF pointed =
                form->PaintBox1->LogicalPoint({column, BaseY(column) - scene.ShadowHeight / 2});
            const QPoint position = pointed.toPoint();
            QHelpEvent help(QEvent::ToolTip, position, form->PaintBox1->mapToGlobal(position));
            QApplication::sendEvent(form->PaintBox1, &help);
            QWidget* tip = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QTipLabel") && widget->isVisible()) {
                    tip = widget;
                }
            }
            ASSERT_NE(tip, nullptr);
            if (first) {
                EXPECT_TRUE(QToolTip::text().contains(ShadowExplainer::Hint().left(20)));
                first = false;
            }
            const qreal ratio = shown.devicePixelRatio();
            const QRect over(form->PaintBox1->mapFromGlobal(tip->pos()) * ratio,
                             tip->size() * ratio);
            int drawn = 0;
            for (int y = std::max(over.top(), 0); y <= std::min(over.bottom(), shown.height() - 1);
                 ++y) {
                for (int x = std::max(over.left(), 0);
                     x <= std::min(over.right(), shown.width() - 1); ++x) {
                    drawn += shown.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                }
            }
            EXPECT_EQ(drawn, 0) << QToolTip::text().toStdString();
            QToolTip::hideText();
        }
    }
}

TEST_F(ShadowExplainerTest, OtherButtonsShowNoInset) {
    QTest::mousePress(form->PaintBox1, Qt::RightButton, {}, QPoint(412, 140));
    EXPECT_FALSE(Inset()->isVisible());
    QTest::mouseRelease(form->PaintBox1, Qt::RightButton, {}, QPoint(412, 140));
}

TEST_F(ShadowExplainerTest, ToolTipFollowsTheBars) {
    PassTheHint();
    QHelpEvent help(QEvent::ToolTip, QPoint(412, 140),
                    form->PaintBox1->mapToGlobal(QPoint(412, 140)));
    QApplication::sendEvent(form->PaintBox1, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Penumbra: this point sees 50 % of the lamp");
    form->ScrollBarDl->setValue(300);
    EXPECT_EQ(QToolTip::text(), "Penumbra: this point sees 75 % of the lamp");
    QToolTip::hideText();
}

// The longest tooltips, the measures, once ran in one line of some 650 pixels past the window's
// edge. They come in lines of readable length, whole words kept, on the screen.
TEST_F(ShadowExplainerTest, LongToolTipsComeInLinesThatStayOnTheScreen) {
    PassTheHint();
    form->ScrollBarDs->setValue(300);
    form->ScrollBarDl->setValue(5);
    form->ScrollBarW2l->setValue(100);
    const QPoint away(700, 5); // beside the band: the measures
    QHelpEvent help(QEvent::ToolTip, away, form->PaintBox1->mapToGlobal(away));
    QApplication::sendEvent(form->PaintBox1, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString measures = ShadowExplanation::ToolTip(away, ShownPicture(725, 0, {300, 5, 100}));
    const QString shown = QToolTip::text();
    const QFontMetrics metrics(QToolTip::font());
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1) << shown.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')),
              QString(measures).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line),
                  ToolTipMaxCharacters * metrics.averageCharWidth())
            << line.toStdString();
    }
    QToolTip::hideText();
}

TEST(ToolTipLinesTest, BreaksAtSpacesWithinTheScreen) {
    const QFontMetrics metrics(QToolTip::font());
    const QString german = QString::fromUtf8(
        "Die Halbschatten überlappen sich um 8950 Pixel: kein Kernschatten; Halbschatten je "
        "12000 Pixel; ganzer Schatten 15050 Pixel");
    struct Case {
        QString Text;
        int ScreenWidth;
        int Lines; // 0: more than one, as many as the font needs
    };
    const Case cases[] = {
        {QStringLiteral("Penumbra: this point sees 50\u00a0% of the lamp"), 1920, 1},
        {german, 1920, 0},
        // A narrow screen gives narrower lines; a word wider than it stands alone.
        {german, 200, 0},
        {QStringLiteral("a Halbschattenbreitenmessung b"), 40, 3},
        // No break at a no-break space.
        {QStringLiteral("sees 50\u00a0% of it"), 40, 4},
        // Nor between a number and the word after it.
        {QStringLiteral("je 12000 Pixel; -10 px"), 40, 3},
        // The text's own line breaks stay, and each line is broken on its own.
        {QStringLiteral("a\nHalbschattenbreitenmessung b"), 40, 3},
    };
    for (const Case& c : cases) {
        const QString wrapped = ToolTipLines(c.Text, metrics, c.ScreenWidth);
        const QStringList lines = wrapped.split(QLatin1Char('\n'));
        EXPECT_EQ(wrapped.count(QLatin1Char(' ')) + wrapped.count(QLatin1Char('\n')),
                  c.Text.count(QLatin1Char(' ')) + c.Text.count(QLatin1Char('\n')))
            << wrapped.toStdString();
        EXPECT_EQ(QString(wrapped).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QString(c.Text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        if (c.Lines > 0) {
            EXPECT_EQ(lines.size(), c.Lines) << wrapped.toStdString();
        } else {
            EXPECT_GT(lines.size(), 1) << wrapped.toStdString();
        }
        // A line may be wider only where it is one word, or a number with its word.
        const QRegularExpression unbreakable(QStringLiteral("^[+\\-]?[0-9]+ \\S+$"));
        for (const QString& line : lines) {
            if (line.contains(QLatin1Char(' ')) && !unbreakable.match(line).hasMatch()) {
                EXPECT_LE(metrics.horizontalAdvance(line), c.ScreenWidth - 32)
                    << line.toStdString();
            }
        }
    }
}

} // namespace
} // namespace dimmerlin
