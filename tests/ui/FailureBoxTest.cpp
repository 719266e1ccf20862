// Failures of a redraw or a copy: one box at a time, the program going on, and the texts.

#include "ApplicationTitle.h"
#include "BitmapImage.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "FailureReporter.h"
#include "FitView.h"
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
// picture standing, as if it were the diagram of the new values, nor half of the new one where
// the failure came after the picture was painted where it is shown.
TEST_F(FormMainTest, AFailedRedrawLeavesTheAreaWhite) {
    Show();
    QImage white(form->PaintBox1->size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    int position = 10;
    for (bool* cause : {&failing, &failingWhenPainted}) {
        SCOPED_TRACE(cause == &failing ? "before painting" : "after painting");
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
        *cause = true;
        form->ScrollBarDs->setValue(position);
        EXPECT_EQ(Shown(), white);
        QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);
        *cause = false;
        form->ScrollBarDs->setValue(++position);
        EXPECT_EQ(Shown(), Expected(position, 150, 50));
        ++position;
    }
}

TEST(FailureReporter, NamesTheFailuresItKnows) {
    EXPECT_EQ(FailureReporter::MessageOf(BitmapAllocationError(30000, 20000)),
              QStringLiteral("Not enough memory for a bitmap of %1 by %2 pixels")
                  .arg(QLocale().toString(30000), QLocale().toString(20000)));
    EXPECT_EQ(FailureReporter::MessageOf(std::bad_alloc()), "Not enough memory");
    EXPECT_EQ(FailureReporter::MessageOf(std::runtime_error("Disk full")), "Disk full");
}

TEST(FailureText, AppendsAFullStopAfterLaterCharacters) {
    EXPECT_EQ(FailureText("Out of memory"), "Out of memory.");
    EXPECT_EQ(FailureText("Out of memory."), "Out of memory.");
    EXPECT_EQ(FailureText("Done!"), "Done!");                 // '!' comes before '.'
    EXPECT_EQ(FailureText("size (3 by 4)"), "size (3 by 4)"); // so does ')'
    EXPECT_EQ(FailureText("error 42"), "error 42.");          // digits come after '.'
    EXPECT_EQ(FailureText(""), "");
}

} // namespace
} // namespace dimmerlin
