// The help: opened by F1, ? and the context menu, closed by Escape with the focus back where it
// was, and holding every key the window answers to.

#include "HelpDialog.h"
#include "FormMainFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QTextBrowser>

namespace dimmerlin {
namespace {

class HelpDialogTest : public FormMainTest {
protected:
    // The help, once it has opened and taken the keys.
    HelpDialog* OpenedHelp() {
        // Polls every 10 ms, for up to 2000 ms of waiting, until form->Help() returns a dialog
        // that is visible. The help may appear only after later events are handled.
        for (int waited = 0; waited < 2000 && !(form->Help() && form->Help()->isVisible());
             waited += 10) {
            QTest::qWait(10);
        }
        // If the wait ran out, this may be null. The helper returns it anyway, and each caller
        // ASSERTs on it.
        HelpDialog* help = form->Help();
        if (help) {
            // An active window is not enough. Focus must also sit inside the dialog so that keys
            // such as Escape reach it, which is why a second poll follows.
            EXPECT_TRUE(QTest::qWaitForWindowActive(help));
            for (int waited = 0; waited < 2000 && !help->isAncestorOf(QApplication::focusWidget());
                 waited += 10) {
                QTest::qWait(10);
            }
            EXPECT_TRUE(help->isAncestorOf(QApplication::focusWidget())) << "the help has no keys";
        }
        return help;
    }
};

TEST_F(HelpDialogTest, OpensByEitherKeyAndTheMenuAndGivesTheFocusBack) {
    Show();
    struct Opening {
        const char* Name;
        QWidget* FocusedBefore;
        std::function<void()> Open;
    };
    // Each opening pairs the widget focused beforehand with the way the help is opened, so focus
    // can be checked to come back to that same widget. The context-menu case triggers HelpAction
    // directly rather than opening the menu.
    const Opening openings[] = {
        {"F1 on a bar", form->ScrollBarDl,
         [this] { QTest::keyClick(form->ScrollBarDl, Qt::Key_F1); }},
        {"? on a bar", form->ScrollBarW2l, [this] { QTest::keyClick(form->ScrollBarW2l, '?'); }},
        {"? on the drawing area", form->PaintBox1,
         [this] { QTest::keyClick(form->PaintBox1, '?'); }},
        {"the context menu", form->ScrollBarDs, [this] { form->HelpAction->trigger(); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.Name);
        opening.FocusedBefore->setFocus(Qt::TabFocusReason);
        // Lets the focus change settle before the key or action is sent.
        QApplication::processEvents();
        opening.Open();
        HelpDialog* help = OpenedHelp();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isModal());
        EXPECT_EQ(help->windowTitle(), HelpDialog::Title());
        // Escape goes to whichever widget inside the help holds focus, as a user's key would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // form->Help() falling back to null is the sign that the dialog has closed and gone.
        for (int waited = 0; waited < 2000 && form->Help(); waited += 10) {
            QTest::qWait(10);
        }
        EXPECT_EQ(form->Help(), nullptr) << "Escape leaves the help open";
        // The main window has to be active again before its focus widget can be compared.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        for (int waited = 0; waited < 2000 && QApplication::focusWidget() != opening.FocusedBefore;
             waited += 10) {
            QTest::qWait(10);
        }
        EXPECT_EQ(QApplication::focusWidget(), opening.FocusedBefore);
    }
    // The context-menu opening only triggered the action, so this checks separately that the
    // action is attached to the drawing area.
    EXPECT_TRUE(form->PaintBox1->actions().contains(form->HelpAction));
}

TEST_F(HelpDialogTest, NamesEveryKeyTheWindowAnswersTo) {
    Show();
    form->HelpAction->trigger();
    HelpDialog* help = OpenedHelp();
    ASSERT_NE(help, nullptr);
    const QString text = help->Text->toPlainText();
    // Each of the window's own keys, and the ones its bars, predict mode and look back take.
    QStringList keys;
    // Shortcuts are read from the actions themselves in NativeText, so the check follows any
    // change to a binding. An action with several shortcuts adds each of them.
    for (QAction* action : {form->FitAction, form->LabelsAction, form->ProfileAction,
                            form->PredictAction, form->NextLampAction, form->CopyAction,
                            form->SaveAction, form->HelpAction, form->EclipseAction}) {
        for (const QKeySequence& key : action->shortcuts()) {
            keys << key.toString(QKeySequence::NativeText);
        }
    }
    // Keys the bars and modes handle without an action are listed in the words the help is
    // expected to use.
    keys << "Tab"
         << "Arrow keys"
         << "Page Up"
         << "Page Down"
         << "Home"
         << "End"
         << "Space"
         << "1 to 4"
         << "Enter"
         << "Esc";
    for (const QString& key : keys) {
        // A plain substring test, so each key only has to appear somewhere in the help's text.
        EXPECT_TRUE(text.contains(key)) << key.toStdString() << " is not in the help";
    }
    // The colours and the look back.
    for (const char* words :
         {"Black: the umbra", "Grey: the penumbra", "Red lines", "Blue: the plate",
          "White: the lamp", "yellow", "Hold the left mouse button", "keep a finger pressed",
          "Presets submenu"}) {
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    }
    // Closes the help so it does not stay open into the fixture's teardown.
    help->reject();
}

TEST_F(HelpDialogTest, TurnsTheClassroomLayoutOnAndOff) {
    Show();
    form->HelpAction->trigger();
    HelpDialog* help = OpenedHelp();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->Classroom, nullptr);
    // The checkbox starts in step with the window's classroom state, whichever value that is.
    EXPECT_EQ(help->Classroom->isChecked(), form->Classroom());
    const bool before = form->Classroom();
    // Two clicks show that the box toggles both ways and that each click reaches the window at
    // once, with no separate apply step.
    help->Classroom->click();
    EXPECT_EQ(form->Classroom(), !before);
    help->Classroom->click();
    EXPECT_EQ(form->Classroom(), before);
    help->reject();
}

} // namespace
} // namespace dimmerlin
