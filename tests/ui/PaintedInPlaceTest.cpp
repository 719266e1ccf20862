// The diagram painted straight into the window's backing store: what reaches the screen must be
// what the window's widgets paint, after every kind of step (a failed paint is in
// FailureBoxTest.cpp).

#include "BitmapImage.h"
#include "FormMainFixture.h"
#include "LampInset.h"
#include "TPaintBox.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace dimmerlin {
namespace {

// The whole window as its backing store holds it, which is what the screen is sent.
QImage OnScreen(TFormMain& form) {
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The whole window painted afresh by its widgets, into an image of its own.
QImage Painted(TFormMain& form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each step repaints all or part of the drawing area while other widgets lie over it (the inset
// and its marker while the button is held); the store must hold exactly what a fresh paint of
// the window gives, with nothing of an earlier picture left and nothing painted over a widget.
TEST_F(FormMainTest, TheScreenGetsWhatTheWindowPaintsAfterEveryStep) {
    Show();
    TPaintBox* area = form->PaintBox1;
    const struct {
        const char* Step;
        std::function<void()> Do;
    } steps[] = {
        {"Down", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_Down); }},
        {"Page Down", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_PageDown); }},
        {"End", [&] { QTest::keyClick(form->ScrollBarDl, Qt::Key_End); }},
        {"Home", [&] { QTest::keyClick(form->ScrollBarDl, Qt::Key_Home); }},
        {"the point lamp", [&] { form->ScrollBarW2l->setValue(0); }},
        {"the lamp back", [&] { form->ScrollBarW2l->setValue(35); }},
        {"the button held", [&] { QTest::mousePress(area, Qt::LeftButton, {}, QPoint(412, 140)); }},
        {"the inset moved", [&] { QTest::mouseMove(area, QPoint(470, 300)); }},
        {"a step under the inset", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_Up); }},
        {"the inset moved back", [&] { QTest::mouseMove(area, QPoint(300, 120)); }},
        {"released", [&] { QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(300, 120)); }},
        {"the fit view", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_F); }},
        {"a step in the fit view", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_Down); }},
        {"the graph", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_G); }},
        {"a step with the graph", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_Up); }},
        {"predicting", [&] { QTest::keyClick(form->ScrollBarDs, Qt::Key_P); }},
        {"a step while predicting", [&] { form->ScrollBarDl->setValue(90); }},
        {"a part repainted", [&] { area->repaint(QRect(100, 100, 40, 30)); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        step.Do();
        QApplication::processEvents();
        ASSERT_EQ(OnScreen(*form), Painted(*form));
    }
    EXPECT_GT(redraws, static_cast<int>(std::size(steps)));
}

// While the inset lies over the drawing area, repainting another part of the area must leave
// the inset's pixels on the screen: only the whole area, with nothing over it, is painted in
// place.
TEST_F(FormMainTest, RepaintingPartOfTheAreaKeepsTheInsetOverIt) {
    Show();
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
    QApplication::processEvents();
    const auto* inset = form->findChild<LampInset*>();
    ASSERT_NE(inset, nullptr);
    ASSERT_TRUE(inset->isVisible());
    const QRect insetOnWindow(inset->mapTo(form.get(), QPoint(0, 0)), inset->size());
    const QImage before = OnScreen(*form).copy(insetOnWindow);
    // The part is the area's top-left corner, far from the inset.
    form->PaintBox1->repaint(QRect(0, 0, 60, 40));
    EXPECT_EQ(OnScreen(*form).copy(insetOnWindow), before);
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(412, 140));
}

// The drawing area and the bars paint every pixel of themselves, so a step paints nothing of the
// window under them: no background is filled there first, only to be covered.
TEST_F(FormMainTest, AStepPaintsNothingUnderTheAreaAndTheBars) {
    Show();
    struct PaintCounter : QObject {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            Paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    QWidget* client = form->widget();
    ASSERT_NE(client, nullptr);
    client->installEventFilter(&counter);
    for (TScrollBar* bar : {form->ScrollBarDs, form->ScrollBarDl, form->ScrollBarW2l}) {
        QTest::keyClick(bar, Qt::Key_Down);
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.Paints, 0);
    EXPECT_GE(redraws, 3);
}

} // namespace
} // namespace dimmerlin
