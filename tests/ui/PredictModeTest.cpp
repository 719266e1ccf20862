#include "BitmapImage.h"
#include "DrawShadowDiagram.h"
#include "LampInset.h"
#include "PredictionMarks.h"
#include "SceneFigures.h"
#include "ScreenPointMarker.h"
#include "ShadowPredictor.h"
#include "ShadowScene.h"
#include "TCanvas.h"
#include "TPaintBox.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace dimmerlin {
namespace {

// The window on the offscreen platform, in predict mode.
class PredictModeTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TFormMain>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
    }

    void SetScene(int ds, int dl, int w2l) {
        form->ScrollBarDs->setValue(ds);
        form->ScrollBarDl->setValue(dl);
        form->ScrollBarW2l->setValue(w2l);
    }

    // The drawing area alone, as it paints itself (the line of the prediction floats over it).
    QImage DrawingArea() const {
        return form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The diagram with the shadow shown or hidden, and the marks at `columns` over it.
    QImage Expected(int ds, int dl, int w2l, ShadowShown shadow, const std::vector<int>& columns,
                    bool checked) const {
        TBitmap bitmap =
            TBitmap::Uninitialized(form->PaintBox1->width(), form->PaintBox1->height());
        DrawShadowDiagramInto(bitmap, SceneInputs(ds, dl, w2l), shadow);
        const ShadowScene scene = ComputeShadowScene(bitmap.Width(), ds, dl, w2l);
        Prediction prediction;
        for (const int column : columns) {
            prediction.PlaceNext(PositionOfColumn(scene, column));
        }
        std::optional<PredictionResult> result;
        if (checked) {
            result = CheckPrediction(prediction, TargetsOf(scene));
        }
        TCanvas canvas(bitmap);
        PaintPredictionMarks(canvas, scene, prediction, result);
        return ImageView(bitmap).copy();
    }

    void Click(int column) {
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(column, 300));
        QApplication::processEvents();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form->PaintBox1, static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }

    QString Line() const { return form->Predictor()->StatusLine()->text(); }

    std::unique_ptr<TFormMain> form;
};

TEST_F(PredictModeTest, HiddenUntilCheckedThenRevealedWithTheOffsets) {
    SetScene(100, 50, 10); // edges 367, 407, 517, 557
    const QImage plain = DrawingArea();
    EXPECT_FALSE(form->Predictor()->StatusLine()->isVisible());

    QTest::keyClick(form->ScrollBarDs, Qt::Key_P);
    QApplication::processEvents();
    ASSERT_TRUE(form->Predicting());
    EXPECT_EQ(form->Predictor()->Marks().PlacedCount(), 0);
    EXPECT_TRUE(form->PredictAction->isChecked());
    EXPECT_TRUE(form->Predictor()->StatusLine()->isVisible());
    EXPECT_TRUE(Line().contains("Marks placed: 0 of 4")) << Line().toStdString();
    // The band and the rays are gone; the lamp, the plate and the screen line stay.
    const QImage hidden = DrawingArea();
    EXPECT_EQ(hidden, Expected(100, 50, 10, ShadowShown::Hidden, {}, false));
    EXPECT_EQ(hidden.pixel(462, BaseY(462) - 10), qRgb(255, 255, 255));
    EXPECT_EQ(plain.pixel(462, BaseY(462) - 10), qRgb(0, 0, 0));
    EXPECT_FALSE(form->CheckAction->isEnabled());

    // Marks on the true edges, by clicks: still hidden before the check.
    for (const int column : {367, 407, 517, 557}) {
        Click(column);
    }
    EXPECT_EQ(DrawingArea(),
              Expected(100, 50, 10, ShadowShown::Hidden, {367, 407, 517, 557}, false));
    EXPECT_TRUE(form->CheckAction->isEnabled());
    Key(Qt::Key_Return);
    EXPECT_TRUE(form->Predictor()->Checked());
    EXPECT_EQ(DrawingArea(), Expected(100, 50, 10, ShadowShown::Shown, {367, 407, 517, 557}, true));
    EXPECT_EQ(Line().toStdString(),
              "4 of 4 marks right on, within 3 px. Outer left: right on; inner left: right on; "
              "inner right: right on; outer right: right on. Press Enter for a new try.");
    // Screen readers are told the same.
    EXPECT_EQ(form->Predictor()->StatusLine()->accessibleDescription(), Line());

    // Again hides the shadow for a new try, here from the keyboard: Space places the marks 20
    // apart from 100 left of the axis (362, 382, 402, 422), 1 to 4 pick one and the arrow keys
    // move it, by 10 with Shift; each ends 10 pixels right of its edge.
    form->CheckAction->trigger();
    EXPECT_FALSE(form->Predictor()->Checked());
    EXPECT_EQ(form->Predictor()->Marks().PlacedCount(), 0);
    for (int mark = 0; mark < 4; ++mark) {
        Key(Qt::Key_Space);
    }
    const std::array<int, 4> moves = {15, 35, 125, 145};
    for (int mark = 0; mark < 4; ++mark) {
        Key(Qt::Key_1 + mark);
        for (int step = 0; step < moves[static_cast<std::size_t>(mark)] / 10; ++step) {
            Key(Qt::Key_Right, Qt::ShiftModifier);
        }
        for (int step = 0; step < moves[static_cast<std::size_t>(mark)] % 10; ++step) {
            Key(Qt::Key_Right);
        }
    }
    EXPECT_TRUE(Line().endsWith("Mark 4 is at column 567.")) << Line().toStdString();
    Key(Qt::Key_Enter);
    EXPECT_EQ(Line().toStdString(),
              "0 of 4 marks right on, within 3 px. Outer left: 10 px too far right; inner left: "
              "10 px too far right; inner right: 10 px too far right; outer right: 10 px too far "
              "right. Press Enter for a new try.");
    EXPECT_EQ(DrawingArea(), Expected(100, 50, 10, ShadowShown::Shown, {377, 417, 527, 567}, true));

    // P leaves the mode: the diagram as before, and the line gone.
    QTest::keyClick(form->ScrollBarDs, Qt::Key_P);
    QApplication::processEvents();
    EXPECT_FALSE(form->Predicting());
    EXPECT_FALSE(form->Predictor()->StatusLine()->isVisible());
    EXPECT_EQ(DrawingArea(), plain);
}

// The keys 1 to 4 pick a mark by their place in the top row, however the layout names them: a
// French AZERTY keyboard gives & é " ' there without Shift (X key codes 10 to 13) and the digits
// with it. With Shift a US keyboard's 1 is !, which picks nothing, nor does the fifth key.
TEST_F(PredictModeTest, TheDigitKeysPickAMarkOnEveryLayout) {
    struct Press {
        const char* What;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        quint32 ScanCode;
        const char* Text;
        int Selected;
    };
    const std::vector<Press> presses = {
        {"1 on a US keyboard", Qt::Key_1, Qt::NoModifier, 10, "1", 0},
        {"3 on a US keyboard", Qt::Key_3, Qt::NoModifier, 12, "3", 2},
        {"& (1) on AZERTY", Qt::Key_Ampersand, Qt::NoModifier, 10, "&", 0},
        {"\u00e9 (2) on AZERTY", Qt::Key_Eacute, Qt::NoModifier, 11, "\u00e9", 1},
        {"' (4) on AZERTY", Qt::Key_Apostrophe, Qt::NoModifier, 13, "'", 3},
        {"\" (3) on AZERTY", Qt::Key_QuoteDbl, Qt::NoModifier, 12, "\"", 2},
        {"Shift+1 on AZERTY", Qt::Key_1, Qt::ShiftModifier, 10, "1", 0},
        {"Shift+4 on AZERTY", Qt::Key_4, Qt::ShiftModifier, 13, "4", 3},
        {"Shift+1 (!) on a US keyboard", Qt::Key_Exclam, Qt::ShiftModifier, 10, "!", 3},
        {"( (5) on AZERTY", Qt::Key_ParenLeft, Qt::NoModifier, 14, "(", 3},
        {"1 on the keypad", Qt::Key_1, Qt::KeypadModifier, 87, "1", 0},
    };
    QTest::keyClick(form->ScrollBarDs, Qt::Key_P);
    QApplication::processEvents();
    for (int mark = 0; mark < 4; ++mark) {
        Key(Qt::Key_Space);
    }
    for (const Press& press : presses) {
        SCOPED_TRACE(press.What);
        QKeyEvent event(QEvent::KeyPress, press.Key, press.Modifiers, press.ScanCode, 0, 0,
                        QString::fromUtf8(press.Text));
        QApplication::sendEvent(form->PaintBox1, &event);
        EXPECT_EQ(form->Predictor()->Marks().Selected(), press.Selected);
    }
}

// The drawing area's description for screen readers gives the shadow's widths, from which the
// edges follow; while the shadow is hidden it names only what is shown, whatever the bars do.
TEST_F(PredictModeTest, TheDescriptionGivesNoMeasuresUntilTheCheck) {
    const auto description = [this] { return form->PaintBox1->accessibleDescription(); };
    const auto hasDigit = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    const QString measures = description();
    ASSERT_TRUE(hasDigit(measures));

    QTest::keyClick(form->ScrollBarDs, Qt::Key_P);
    QApplication::processEvents();
    EXPECT_FALSE(hasDigit(description())) << description().toStdString();
    EXPECT_TRUE(description().contains("The shadow is hidden")) << description().toStdString();
    form->ScrollBarDs->setValue(200);
    EXPECT_FALSE(hasDigit(description())) << description().toStdString();

    for (int mark = 0; mark < 4; ++mark) {
        Key(Qt::Key_Space);
    }
    EXPECT_FALSE(hasDigit(description())) << description().toStdString();
    Key(Qt::Key_Return);
    ASSERT_TRUE(form->Predictor()->Checked());
    EXPECT_TRUE(hasDigit(description())) << description().toStdString();
    form->CheckAction->trigger(); // again: hidden for the new try
    EXPECT_FALSE(hasDigit(description())) << description().toStdString();

    QTest::keyClick(form->ScrollBarDs, Qt::Key_P);
    QApplication::processEvents();
    form->ScrollBarDs->setValue(150);
    EXPECT_EQ(description(), measures);
}

// The look back at the lamp tells how much of it a point sees, and so where the edges lie. Held
// when predict mode starts (P pressed with the button down), it goes at once, and neither the
// release, which predict mode takes, nor a bar moved brings it back.
TEST_F(PredictModeTest, AnInsetHeldIntoPredictModeGoes) {
    const auto* inset = form->findChild<LampInset*>();
    const auto* marker = form->findChild<ScreenPointMarker*>();
    ASSERT_NE(inset, nullptr);
    ASSERT_NE(marker, nullptr);
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
    ASSERT_TRUE(inset->isVisible());

    form->PredictAction->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(form->Predicting());
    EXPECT_FALSE(inset->isVisible());
    EXPECT_FALSE(marker->isVisible());

    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
    form->ScrollBarW2l->setValue(80);
    QApplication::processEvents();
    EXPECT_FALSE(inset->isVisible());
    EXPECT_FALSE(marker->isVisible());
}

// The designed view is laid out from the area's width, so a resize moves the scene. The marks
// move with it, before the check and after: the same marks give the same errors at every size,
// the line says the same as the picture's numbers, and it stays inside the drawing area.
TEST_F(PredictModeTest, AResizeMovesTheMarksWithTheScene) {
    SetScene(100, 50, 10); // edges 367, 407, 517, 557 at 725 wide: 95 and 55 from the axis
    const QSize designed = form->size();
    ASSERT_EQ(form->PaintBox1->width(), 725);
    for (const int widthChange : {100, -160, 1}) {
        SCOPED_TRACE(widthChange);
        form->resize(designed);
        QApplication::processEvents();
        form->PredictAction->setChecked(true);
        for (const int column : {367, 407, 510, 557}) {
            Click(column);
        }
        form->resize(form->width() + widthChange, form->height());
        QApplication::processEvents();
        const int width = form->PaintBox1->width();
        ASSERT_EQ(width, 725 + widthChange);
        const int shift = ComputeShadowScene(width, 100, 50, 10).AxisX -
                          ComputeShadowScene(725, 100, 50, 10).AxisX;
        std::vector<int> moved;
        for (const int column : {367, 407, 510, 557}) {
            moved.push_back(column + shift);
        }
        EXPECT_EQ(DrawingArea(), Expected(100, 50, 10, ShadowShown::Hidden, moved, false));
        EXPECT_TRUE(Line().endsWith(QStringLiteral("Mark 4 is at column %1.").arg(557 + shift)))
            << Line().toStdString();

        Key(Qt::Key_Return);
        EXPECT_EQ(Line().toStdString(),
                  "3 of 4 marks right on, within 3 px. Outer left: right on; inner left: right "
                  "on; inner right: 7 px too far left; outer right: right on. Press Enter for a "
                  "new try.");
        EXPECT_EQ(DrawingArea(), Expected(100, 50, 10, ShadowShown::Shown, moved, true));

        // And back after the check: the marks where they were placed, the errors the same.
        form->resize(designed);
        QApplication::processEvents();
        EXPECT_EQ(DrawingArea(),
                  Expected(100, 50, 10, ShadowShown::Shown, {367, 407, 510, 557}, true));
        EXPECT_TRUE(Line().contains("inner right: 7 px too far left;")) << Line().toStdString();
        EXPECT_EQ(form->Predictor()->StatusLine()->accessibleDescription(), Line());
        EXPECT_LE(form->Predictor()->StatusLine()->geometry().right(),
                  form->PaintBox1->geometry().right());
        form->PredictAction->setChecked(false);
    }
}

// A window too small for the whole task shows it shrunk below the line, as the page does: every
// edge to be marked and the lamp lie inside the picture, the picture inside the drawing area,
// and clicks on the edges as shown land on them. (The designed view of the area alone cut the
// band's right end and the lamp off, and a mark at the area's edge was 190 pixels off.)
TEST_F(PredictModeTest, ASmallWindowShowsTheWholeTaskShrunk) {
    form->resize(520, 420);
    SetScene(250, 150, 50);
    form->PredictAction->setChecked(true);
    QApplication::processEvents();
    const TPaintBox* area = form->PaintBox1;
    ASSERT_TRUE(area->Shrunk());
    const QSize picture = area->DiagramSize();
    const ShadowScene scene = ComputeShadowScene(picture.width(), 250, 150, 50);
    const PredictionTargets targets = TargetsOf(scene);
    const QRect inside(QPoint(0, 0), picture);
    for (const int position : targets.Positions) {
        const int column = ColumnOfPosition(scene, position);
        EXPECT_TRUE(inside.contains(column, BaseY(column))) << column;
    }
    for (const Point corner : LampQuad(scene)) {
        EXPECT_TRUE(inside.contains(corner.X, corner.Y)) << corner.X << "," << corner.Y;
    }
    const QRectF shown = area->ShownRect();
    EXPECT_TRUE(QRectF(area->rect()).contains(shown));
    EXPECT_LT(shown.width(), picture.width());
    EXPECT_GT(shown.top() + area->y(), form->Predictor()->StatusLine()->geometry().bottom());
    // The picture as shown: its white surround, and the screen line darkening its place.
    const QImage grabbed = DrawingArea();
    EXPECT_EQ(grabbed.pixel(0, area->height() - 1), qRgb(255, 255, 255));
    const QPoint onLine = (area->LogicalPoint({picture.width() / 2, BaseY(picture.width() / 2)}) *
                           grabbed.devicePixelRatio())
                              .toPoint();
    EXPECT_LT(qGray(grabbed.pixel(onLine)), 200);

    // One shown pixel covers a little more than one of the picture's.
    const int reach = static_cast<int>(std::ceil(picture.width() / shown.width()));
    for (const int position : targets.Positions) {
        const int column = ColumnOfPosition(scene, position);
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {},
                          area->LogicalPoint({column, BaseY(column)}).toPoint());
    }
    Key(Qt::Key_Return);
    ASSERT_TRUE(form->Predictor()->Checked());
    const PredictionResult result = CheckPrediction(form->Predictor()->Marks(), targets);
    for (const int offset : result.Offsets) {
        EXPECT_LE(std::abs(offset), reach) << Line().toStdString();
    }
    // Leaving the mode gives the area its own size again.
    form->PredictAction->setChecked(false);
    EXPECT_FALSE(area->Shrunk());
    EXPECT_EQ(area->ShownRect().topLeft(), QPointF(0, 0));
}

TEST_F(PredictModeTest, WhereThePenumbrasOverlapTheMiddleMarksAreTheOverlapsEdges) {
    SetScene(250, 100, 60); // outer 225 and 699; the overlap from 400 to 524
    form->PredictAction->trigger();
    QApplication::processEvents();
    // A mark can be dragged: the third, placed 10 short, is moved onto its edge.
    for (const int column : {225, 400, 514, 699}) {
        Click(column);
    }
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(516, 300));
    QTest::mouseMove(form->PaintBox1, QPoint(524, 300));
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(524, 300));
    QApplication::processEvents();
    EXPECT_EQ(form->Predictor()->Marks().Mark(2), 524 - 462) << "kept from the axis";
    Key(Qt::Key_Return);
    EXPECT_EQ(Line().toStdString(),
              "No umbra: the penumbras overlap, and the middle marks are the edges of the "
              "overlap. 4 of 4 marks right on, within 9 px. Outer left: right on; overlap left: "
              "right on; overlap right: right on; outer right: right on. Press Enter for a new "
              "try.");
}

// While the marks are made, F, G and R once dropped the marks and showed the answer; they wait
// for the check now, unavailable in the menu and the toolbar, and say so.
TEST_F(PredictModeTest, TheFitViewTheGraphAndResetWaitForTheCheck) {
    SetScene(100, 50, 10);
    QTest::keyClick(form->ScrollBarDs, Qt::Key_P);
    for (int mark = 0; mark < 3; ++mark) {
        Key(Qt::Key_Space);
    }
    const QImage task = DrawingArea();
    EXPECT_TRUE(Line().contains("Until the check, the whole apparatus (F), the graph (G) and "
                                "Reset (R) are held back."))
        << Line().toStdString();
    // E too: leaving the eclipse view would show the shadow.
    for (const Qt::Key key : {Qt::Key_F, Qt::Key_G, Qt::Key_R, Qt::Key_E}) {
        QTest::keyClick(form->ScrollBarDs, key);
        QApplication::processEvents();
        EXPECT_TRUE(form->Predicting()) << key;
        EXPECT_EQ(form->Predictor()->Marks().PlacedCount(), 3) << key;
        EXPECT_EQ(DrawingArea(), task) << key;
        EXPECT_EQ(form->ScrollBarDs->value(), 100) << key;
    }
    // Asked directly, as the classroom toolbar's buttons would, they wait too.
    form->SetFitView(true);
    form->SetProfile(true);
    form->Reset();
    EXPECT_TRUE(form->Predicting());
    EXPECT_EQ(DrawingArea(), task);
    for (QAction* action :
         {form->FitAction, form->ProfileAction, form->ResetAction, form->EclipseAction}) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    // The labels show nothing of the shadow in predict mode, and P leaves it: both stay.
    EXPECT_TRUE(form->LabelsAction->isEnabled());
    EXPECT_TRUE(form->PredictAction->isEnabled());

    // After the check the answer is shown anyway: each works again.
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    ASSERT_TRUE(form->Predictor()->Checked());
    EXPECT_FALSE(Line().contains("held back")) << Line().toStdString();
    for (QAction* action :
         {form->FitAction, form->ProfileAction, form->ResetAction, form->EclipseAction}) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    QTest::keyClick(form->ScrollBarDs, Qt::Key_G);
    EXPECT_FALSE(form->Predicting());
    EXPECT_TRUE(form->Profile());
}

TEST_F(PredictModeTest, TheOtherViewsEndIt) {
    form->PredictAction->trigger();
    ASSERT_TRUE(form->Predicting());
    // Before the check they wait (above); after it they end predict mode.
    for (int mark = 0; mark < 4; ++mark) {
        Key(Qt::Key_Space);
    }
    form->CheckAction->trigger();
    ASSERT_TRUE(form->Predictor()->Checked());
    form->ProfileAction->trigger();
    EXPECT_FALSE(form->Predicting());
    EXPECT_TRUE(form->Profile());
    form->PredictAction->trigger();
    EXPECT_TRUE(form->Predicting());
    EXPECT_FALSE(form->Profile());
    for (int mark = 0; mark < 4; ++mark) {
        Key(Qt::Key_Space);
    }
    form->CheckAction->trigger();
    form->FitAction->trigger();
    EXPECT_FALSE(form->Predicting());
    const QList<QAction*> menu = form->PaintBox1->actions();
    EXPECT_TRUE(menu.contains(form->PredictAction));
    EXPECT_TRUE(menu.contains(form->CheckAction));
    EXPECT_EQ(form->PredictAction->shortcut(), QKeySequence(Qt::Key_P));
}

} // namespace
} // namespace dimmerlin
