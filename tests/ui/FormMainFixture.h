#pragma once

// The window with counted redraws that can be made to fail, shared by the window's tests.

#include "BitmapImage.h"
#include "DrawShadowDiagram.h"
#include "TPaintBox.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dimmerlin {

// Where the bar's style puts one of its parts (thumb, arrow) for the bar's current state.
inline QRect SubControlRect(TScrollBar* bar, QStyle::SubControl part) {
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
        form = std::make_unique<TFormMain>([this](TBitmap& bitmap, const SceneInputs& scene) {
            ++redraws;
            if (uncopyable) {
                // Wider than a QImage can be (2^26 pixels at 32 bits), so no copy of it can be
                // made on any machine; its pixels are never touched.
                bitmap = TBitmap::Uninitialized(70'000'000, 1);
                return;
            }
            if (failing) {
                throw BitmapAllocationError(bitmap.Width(), bitmap.Height());
            }
            DrawShadowDiagramInto(bitmap, scene);
            if (failingWhenPainted) {
                throw BitmapAllocationError(bitmap.Width(), bitmap.Height());
            }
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
    // Fails after the picture has been painted, as a figure painted over it might.
    bool failingWhenPainted = false;
    bool uncopyable = false;
    int boxes = 0;
    std::function<void()> answer;
};

} // namespace dimmerlin
