// The window: its layout, the diagram it shows and when it redraws, the fit view, copying.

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
#include "ScenePresets.h"
#include "ScreenPlacement.h"
#include "ScrollBarStyle.h"
#include "ShadowScene.h"
#include "TPaintBox.h"
#include "TPanel.h"
#include "TScrollBar.h"
#include "UnitsSetting.h"
#include "uMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImageReader>
#include <QLocale>
#include <QMenu>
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
    ASSERT_EQ(menu.size(), 16);
    EXPECT_EQ(menu[0], form->FitAction);
    EXPECT_EQ(menu[1], form->LabelsAction);
    EXPECT_EQ(menu[2], form->ProfileAction);
    EXPECT_EQ(menu[3], form->PredictAction);
    EXPECT_EQ(menu[4], form->CheckAction);
    EXPECT_EQ(menu[5], form->LampMenu->menuAction());
    EXPECT_EQ(menu[6], form->PresetsMenu->menuAction());
    EXPECT_EQ(menu[7], form->ResetAction);
    EXPECT_EQ(menu[8], form->ClassroomAction);
    EXPECT_EQ(menu[9], form->EclipseAction);
    EXPECT_TRUE(menu[10]->isSeparator());
    EXPECT_EQ(menu[11], form->CopyAction);
    EXPECT_EQ(menu[12], form->SaveAction);
    EXPECT_EQ(menu[13], form->Units->Action());
    EXPECT_TRUE(menu[14]->isSeparator());
    EXPECT_EQ(menu[15], form->HelpAction);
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

// G shows the brightness profile under the band, in the designed view only; it is hidden at
// start, and the fit view, whose columns are not the band's, takes it away. Turning it off
// brings back the view it ended.
TEST_F(FormMainTest, ProfileByKeyAndContextMenu) {
    Show();
    const QSize size = form->PaintBox1->size();
    EXPECT_FALSE(form->Profile());
    EXPECT_EQ(Shown(), Expected(150, 150, 50));
    EXPECT_EQ(form->ProfileAction->shortcut(), QKeySequence(Qt::Key_G));
    const auto withProfile = [&](int w2l) {
        PictureStyle style;
        style.Profile = true;
        const TBitmap bitmap =
            DrawDiagramPicture(size.width(), size.height(), SceneInputs(150, 150, w2l), style);
        return ImageView(bitmap).copy();
    };

    QTest::keyClick(form->ScrollBarDs, Qt::Key_G);
    QApplication::processEvents();
    EXPECT_TRUE(form->Profile());
    EXPECT_TRUE(form->ProfileAction->isChecked());
    EXPECT_EQ(Shown(), withProfile(50));
    form->ScrollBarW2l->setValue(30);
    QApplication::processEvents();
    EXPECT_EQ(Shown(), withProfile(30));

    // The fit view takes the graph away; the graph ends the fit view, and its menu entry is no
    // longer checked.
    QTest::keyClick(form->ScrollBarDs, Qt::Key_F);
    QApplication::processEvents();
    EXPECT_TRUE(form->FitView());
    EXPECT_FALSE(form->Profile());
    form->ProfileAction->trigger(); // as a click on the menu's entry does
    QApplication::processEvents();
    EXPECT_FALSE(form->FitView());
    EXPECT_FALSE(form->FitAction->isChecked());
    EXPECT_TRUE(form->Profile());
    EXPECT_EQ(Shown(), withProfile(30));

    // The graph off brings back the fit view it ended, with its labels.
    QTest::keyClick(form->ScrollBarDs, Qt::Key_G);
    QApplication::processEvents();
    EXPECT_FALSE(form->Profile());
    EXPECT_TRUE(form->FitView());
    EXPECT_TRUE(form->FitAction->isChecked());
    const TBitmap fit = DrawDiagramPicture(size.width(), size.height(), SceneInputs(150, 150, 30),
                                           {DiagramView::Fit, true, LabelTexts{}});
    EXPECT_EQ(Shown(), ImageView(fit).copy());

    // From the designed view the graph comes and goes without changing the view.
    QTest::keyClick(form->ScrollBarDs, Qt::Key_F);
    QTest::keyClick(form->ScrollBarDs, Qt::Key_G);
    EXPECT_FALSE(form->FitAction->isChecked());
    QTest::keyClick(form->ScrollBarDs, Qt::Key_G);
    QApplication::processEvents();
    EXPECT_FALSE(form->FitView());
    EXPECT_EQ(Shown(), Expected(150, 150, 30));
}

// K steps through the kinds of lamp, and the Lamp submenu picks one; each is drawn as the
// renderer draws it, in either view, and after the round lamp the straight one is back.
TEST_F(FormMainTest, LampsByKeyAndSubmenu) {
    Show();
    const QSize size = form->PaintBox1->size();
    EXPECT_EQ(form->Lamp(), LampKind::Strip());
    EXPECT_EQ(form->NextLampAction->shortcut(), QKeySequence(Qt::Key_K));
    const auto picture = [&](LampKind lamp, DiagramView view) {
        const TBitmap bitmap = DrawDiagramPicture(size.width(), size.height(),
                                                  SceneInputs(150, 150, 40).WithLamp(lamp),
                                                  {view, view == DiagramView::Fit, LabelTexts{}});
        return ImageView(bitmap).copy();
    };
    const auto checked = [&] {
        QStringList names;
        for (QAction* choice : form->LampMenu->actions()) {
            if (choice->isChecked()) {
                names << choice->text();
            }
        }
        return names.join(',').toStdString();
    };
    EXPECT_EQ(checked(), "Straight lamp");
    form->ScrollBarW2l->setValue(40);
    const std::vector<std::string> names = {
        "2 point lamps", "3 point lamps", "4 point lamps",
        "5 point lamps", "6 point lamps", "7 point lamps",
        "8 point lamps", "9 point lamps", "Red, green and blue lamps",
        "Round lamp",    "Straight lamp"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const LampKind next = form->Lamp().Next();
        QTest::keyClick(form->ScrollBarDs, Qt::Key_K);
        QApplication::processEvents();
        EXPECT_EQ(form->Lamp(), next);
        EXPECT_EQ(checked(), name);
        EXPECT_EQ(form->ScrollBarDs->Position(), 150);
        EXPECT_EQ(Shown(), picture(next, DiagramView::Designed));
    }
    EXPECT_EQ(Shown(), Expected(150, 150, 40));

    // The submenu's choice, as a click on it does; the fit view keeps it.
    for (QAction* choice : form->LampMenu->actions()) {
        if (choice->text() == "Red, green and blue lamps") {
            choice->trigger();
        }
    }
    QApplication::processEvents();
    EXPECT_EQ(form->Lamp(), LampKind::Rgb());
    QTest::keyClick(form->ScrollBarDs, Qt::Key_F);
    QApplication::processEvents();
    EXPECT_EQ(Shown(), picture(LampKind::Rgb(), DiagramView::Fit));
}

// The Presets submenu lists the classroom's presets and sets their values and lamp, the view
// staying; R from any changed state is the window as it opened.
TEST_F(FormMainTest, PresetsBySubmenuAndResetByKey) {
    Show();
    const QImage start = Shown();
    EXPECT_EQ(form->ResetAction->shortcut(), QKeySequence(Qt::Key_R));
    QStringList listed;
    for (QAction* choice : form->PresetsMenu->actions()) {
        listed << choice->text();
    }
    EXPECT_EQ(listed.join(", ").toStdString(), ScenePresetNames(PresetView::Scene));

    QTest::keyClick(form->ScrollBarDs, Qt::Key_F);
    for (QAction* choice : form->PresetsMenu->actions()) {
        SCOPED_TRACE(choice->text().toStdString());
        choice->trigger();
        QApplication::processEvents();
        const ScenePreset preset = *ScenePresetNamed(choice->text().toStdString());
        EXPECT_EQ(form->Picture().Scene(), preset.Scene);
        EXPECT_TRUE(form->FitView());
        EXPECT_EQ(form->ScrollBarDl->Position(), preset.Scene.Dl());
        const QSize size = form->PaintBox1->size();
        const TBitmap expected = DrawDiagramPicture(size.width(), size.height(), preset.Scene,
                                                    {DiagramView::Fit, true, LabelTexts{}});
        EXPECT_EQ(Shown(), ImageView(expected));
    }

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the fit view, labels off, a disc",
         [&] {
             form->SetFitView(true);
             form->SetLabels(false);
             form->SetLamp(LampKind::Disc());
         }},
        {"the graph with labels, bars moved",
         [&] {
             form->ScrollBarDs->setValue(40);
             form->ScrollBarW2l->setValue(90);
             form->SetLabels(true);
             form->SetProfile(true);
         }},
        {"a checked prediction, two lamps",
         [&] {
             form->SetLamp(LampKind::Points(2));
             form->SetPredicting(true);
             for (int mark = 0; mark < 4; ++mark) {
                 QTest::keyClick(form->PaintBox1, Qt::Key_Space);
             }
             QTest::keyClick(form->PaintBox1, Qt::Key_Return);
         }},
    };
    for (const auto& [why, change] : changes) {
        SCOPED_TRACE(why);
        change();
        QApplication::processEvents();
        ASSERT_NE(Shown(), start);
        QTest::keyClick(form->ScrollBarDs, Qt::Key_R);
        QApplication::processEvents();
        EXPECT_EQ(form->Picture(), ShownPicture(725, 618, SceneInputs()));
        EXPECT_EQ(form->Lamp(), LampKind::Strip());
        EXPECT_FALSE(form->FitAction->isChecked());
        EXPECT_FALSE(form->PredictAction->isChecked());
        EXPECT_EQ(Shown(), start);
    }

    // Where the designed view does not fit the drawing area, the start is the fit view with its
    // labels, as the window opens there.
    form->resize(600, 500);
    QApplication::processEvents();
    form->SetProfile(true);
    form->ScrollBarDl->setValue(60);
    QTest::keyClick(form->ScrollBarDs, Qt::Key_R);
    QApplication::processEvents();
    const QSize small = form->PaintBox1->DiagramSize();
    ASSERT_TRUE(OpensInFitView(small.width(), small.height()));
    ShownPicture opened(small.width(), small.height(), SceneInputs());
    opened.SetFit(true);
    EXPECT_EQ(form->Picture(), opened);
    EXPECT_TRUE(form->Labels());
}

TEST_F(FormMainTest, OpensAtItsDesignedPlaceWhereThatFits) {
    Show();
    EXPECT_EQ(form->pos(), QPoint(854, 78));
    EXPECT_EQ(form->viewport()->size(), QSize(825, 668));
}

} // namespace
} // namespace dimmerlin
