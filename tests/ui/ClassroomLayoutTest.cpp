// The classroom layout: off at the first start, where the window is exactly the designed one;
// switched by its key and the context menu and remembered; its toolbar's commands with their
// keys, and the bars' names and values following the bars.

#include "ClassroomLayout.h"
#include "FormLayout.h"
#include "FormMainFixture.h"
#include "TPanel.h"
#include "UnitsSetting.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace dimmerlin {
namespace {

class ClassroomLayoutTest : public FormMainTest {
protected:
    void SetUp() override {
        RememberClassroom(false);
        FormMainTest::SetUp();
    }
    void TearDown() override { RememberClassroom(false); }

    const ClassroomLayout& Parts() const { return *form->ClassroomParts(); }

    // The window's parts where the designed layout puts them for the client area.
    void ExpectDesignedLayout() const {
        const FormBounds designed = LayOutForm(form->widget()->size());
        EXPECT_EQ(form->PaintBox1->geometry(), designed.PaintBox1);
        EXPECT_EQ(form->ScrollBarDs->geometry(), designed.ScrollBarDs);
        EXPECT_EQ(form->ScrollBarDl->geometry(), designed.ScrollBarDl);
        EXPECT_EQ(form->Panel1->geometry(), designed.Panel1);
        EXPECT_FALSE(Parts().ToolBar->isVisible());
        EXPECT_FALSE(Parts().DsCaption->isVisible());
    }

    QStringList ToolBarCaptions() const {
        QStringList captions;
        for (QAction* action : Parts().ToolBar->actions()) {
            captions
                << qobject_cast<QToolButton*>(Parts().ToolBar->widgetForAction(action))->text();
        }
        return captions;
    }
};

TEST_F(ClassroomLayoutTest, FirstStartIsTheDesignedWindow) {
    Show();
    EXPECT_FALSE(form->Classroom());
    EXPECT_FALSE(form->ClassroomAction->isChecked());
    EXPECT_EQ(form->viewport()->size(), QSize(825, 668));
    ExpectDesignedLayout();
    EXPECT_EQ(Shown(), Expected(150, 150, 50));
}

// On, the toolbar lies above the drawing area and the values below the panel, the window grows
// by their height, and the drawing area keeps its size and its picture; off again, the window is
// the designed one. Each choice is kept for the next start.
TEST_F(ClassroomLayoutTest, KeyAndMenuSwitchItAndTheChoiceIsRemembered) {
    Show();
    const QSize area = form->PaintBox1->size();
    QTest::keyClick(form.get(), Qt::Key_C);
    ASSERT_TRUE(form->Classroom());
    EXPECT_TRUE(form->ClassroomAction->isChecked());
    EXPECT_TRUE(ClassroomRemembered());
    QApplication::processEvents();
    const QRect toolBar = Parts().ToolBar->geometry();
    const QRect values = Parts().DlCaption->geometry();
    EXPECT_TRUE(Parts().ToolBar->isVisible());
    EXPECT_EQ(toolBar.top(), 0);
    EXPECT_EQ(form->PaintBox1->y(), toolBar.bottom() + 1);
    EXPECT_EQ(form->ScrollBarDs->y(), toolBar.bottom() + 1);
    EXPECT_EQ(values.top(), form->Panel1->geometry().bottom() + 1);
    EXPECT_LE(values.bottom(), form->widget()->height() - 1);
    EXPECT_EQ(form->PaintBox1->size(), area);
    EXPECT_EQ(form->viewport()->height(), 668 + Parts().ToolBarHeight() + Parts().CaptionsHeight());
    EXPECT_EQ(Shown(), Expected(150, 150, 50));

    // A new window opens as the user left the last one.
    {
        TFormMain next;
        EXPECT_TRUE(next.Classroom());
        EXPECT_TRUE(next.ClassroomAction->isChecked());
        EXPECT_EQ(next.size(), QSize(825, 668 + next.ClassroomParts()->ToolBarHeight() +
                                              next.ClassroomParts()->CaptionsHeight()));
    }

    // The context menu holds the same switch.
    ASSERT_TRUE(form->PaintBox1->actions().contains(form->ClassroomAction));
    form->ClassroomAction->trigger();
    EXPECT_FALSE(form->Classroom());
    EXPECT_FALSE(ClassroomRemembered());
    QApplication::processEvents();
    EXPECT_EQ(form->viewport()->size(), QSize(825, 668));
    ExpectDesignedLayout();
    EXPECT_EQ(Shown(), Expected(150, 150, 50));
    TFormMain next;
    EXPECT_FALSE(next.Classroom());
}

// --classroom turns it on for one start; the settings keep only what the user chose.
TEST_F(ClassroomLayoutTest, CommandLineAsksForOneStart) {
    const struct {
        QStringList Arguments;
        bool Asks;
    } cases[] = {{{"dimmerlin"}, false},
                 {{"dimmerlin", "--classroom"}, true},
                 {{"dimmerlin", "-platform", "xcb", "--classroom"}, true},
                 {{"dimmerlin", "--classroom=no"}, false},
                 {{"dimmerlin", "classroom"}, false}};
    for (const auto& [arguments, asks] : cases) {
        EXPECT_EQ(AsksForClassroom(arguments), asks) << arguments.join(' ').toStdString();
    }
    form->SetClassroom(true);
    EXPECT_TRUE(form->Classroom());
    EXPECT_TRUE(form->ClassroomAction->isChecked());
    EXPECT_FALSE(ClassroomRemembered());
}

// Each command with its key, the same in every language; a button does what its key does and
// shows whether its view is on.
TEST_F(ClassroomLayoutTest, ToolBarCommandsShowTheirKeys) {
    form->SetClassroom(true);
    Show();
    EXPECT_EQ(ToolBarCaptions(),
              QStringList({"Fit (F)", "Labels (L)", "Graph (G)", "Predict (P)", "Lamp (K)",
                           "Presets", "Reset (R)", "Help (F1)", "Classroom (C)"}));
    auto* graph = qobject_cast<QToolButton*>(Parts().ToolBar->widgetForAction(form->ProfileAction));
    graph->click();
    EXPECT_TRUE(form->Profile());
    EXPECT_TRUE(graph->isChecked());
    QTest::keyClick(form.get(), Qt::Key_G);
    EXPECT_FALSE(graph->isChecked());
    auto* lamp = qobject_cast<QToolButton*>(Parts().ToolBar->widgetForAction(form->NextLampAction));
    const LampKind before = form->Lamp();
    lamp->click();
    EXPECT_EQ(form->Lamp(), before.Next());
    // The action's text may change; the caption stays the short one.
    EXPECT_EQ(lamp->text(), "Lamp (K)");
    for (QWidget* part : std::initializer_list<QWidget*>{graph, Parts().DsCaption}) {
        EXPECT_GE(QFontInfo(part->font()).pixelSize(), 11);
    }
}

// The bars' names and values follow the bars, whatever moves them.
TEST_F(ClassroomLayoutTest, ValuesFollowTheBars) {
    form->SetClassroom(true);
    Show();
    EXPECT_EQ(Parts().DsCaption->text(), "Plate to screen: 150 px");
    EXPECT_EQ(Parts().DlCaption->text(), "Lamp to plate: 150 px");
    EXPECT_EQ(Parts().W2lCaption->text(), "Lamp half-width: 50 px");
    const struct {
        TScrollBar* Bar;
        int Value;
        QLabel* Caption;
        QString Text;
    } moves[] = {{form->ScrollBarDs, 0, Parts().DsCaption, "Plate to screen: 0 px"},
                 {form->ScrollBarDl, 300, Parts().DlCaption, "Lamp to plate: 300 px"},
                 {form->ScrollBarW2l, 7, Parts().W2lCaption, "Lamp half-width: 7 px"}};
    for (const auto& [bar, value, caption, text] : moves) {
        bar->setValue(value);
        EXPECT_EQ(caption->text(), text);
    }
    form->ScrollBarDs->setFocus();
    QTest::keyClick(form->ScrollBarDs, Qt::Key_PageDown);
    EXPECT_EQ(Parts().DsCaption->text(), "Plate to screen: 10 px");
    // Each under its own end of the line, none over another.
    EXPECT_LT(Parts().DsCaption->geometry().right(), Parts().W2lCaption->geometry().left());
    EXPECT_LT(Parts().W2lCaption->geometry().right(), Parts().DlCaption->geometry().left());
    for (QLabel* caption : {Parts().DsCaption, Parts().W2lCaption, Parts().DlCaption}) {
        EXPECT_LE(caption->sizeHint().width(), caption->width()) << caption->text().toStdString();
    }
}

// At the plate's real width the values are in centimetres, a pixel a fiftieth of the plate, and
// back in pixels without it.
TEST_F(ClassroomLayoutTest, ValuesInCentimetresAtThePlatesScale) {
    form->SetClassroom(true);
    Show();
    form->Units->SetPlateCentimetres(5);
    EXPECT_EQ(Parts().DsCaption->text(), "Plate to screen: 15.00 cm");
    EXPECT_EQ(Parts().W2lCaption->text(), "Lamp half-width: 5.00 cm");
    form->ScrollBarDl->setValue(7); // 0.7 cm
    EXPECT_EQ(Parts().DlCaption->text(), "Lamp to plate: 0.70 cm");
    form->Units->SetPlateCentimetres(2.5);
    EXPECT_EQ(Parts().DlCaption->text(), "Lamp to plate: 0.35 cm");
    form->Units->SetPlateCentimetres(0);
    EXPECT_EQ(Parts().DlCaption->text(), "Lamp to plate: 7 px");
}

} // namespace
} // namespace dimmerlin
