#include "PictureSaver.h"
#include "BitmapImage.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "SvgDiagram.h"
#include "TPaintBox.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dimmerlin {
namespace {

class PictureSaverTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TFormMain>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(folder.isValid());
    }

    // Once the save dialog opens, notes what it offers, chooses the type at `typeIndex` as a
    // user would (unless it is -1), enters `fileName` and accepts.
    void AnswerSaveDialog(const QString& fileName, int typeIndex = -1) {
        auto* timer = new QTimer(form.get());
        QObject::connect(timer, &QTimer::timeout, [=, this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            timer->stop();
            timer->deleteLater();
            ++dialogs;
            offeredMode = dialog->acceptMode();
            offeredTypes = dialog->nameFilters();
            offeredType = dialog->selectedNameFilter();
            if (typeIndex >= 0) {
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                ASSERT_NE(types, nullptr);
                while (types->currentIndex() < typeIndex) {
                    QTest::keyClick(types, Qt::Key_Down);
                }
            }
            // Typed into the name field, as a user would, once the dialog has settled.
            QTest::qWait(100);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            offeredName = name->text();
            name->setText(fileName);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer->start(10);
    }

    // Once the save dialog opens: types `fileName` and accepts; answers any question with "No"
    // and a refusal with OK, keeping their texts in `said` and noting in `offeredReplace`
    // whether one offered to replace the file; then cancels the dialog, which stays open for
    // another name.
    void TypeNameThenCancel(const QString& fileName, QStringList& said,
                            bool* offeredReplace = nullptr) {
        auto* timer = new QTimer(form.get());
        auto typed = std::make_shared<bool>(false);
        QObject::connect(timer, &QTimer::timeout, [=, &said] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                said.append(box->text());
                QAbstractButton* no = box->button(QMessageBox::No);
                if (offeredReplace) {
                    *offeredReplace = *offeredReplace || no != nullptr;
                }
                (no ? no : box->button(QMessageBox::Ok))->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (*typed) {
                    timer->stop();
                    timer->deleteLater();
                    dialog->reject();
                    return;
                }
                *typed = true;
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        timer->start(20);
    }

    // Closes the failure box once it opens, keeping its text.
    void CloseFailureBox() {
        auto* timer = new QTimer(form.get());
        QObject::connect(timer, &QTimer::timeout, [=, this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            // The save dialog's question whether to replace an existing file is answered yes.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
            ++boxes;
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        timer->start(10);
        closer = timer;
    }

    // The shortcut works in the active window; a dialog that has just closed may still hold
    // the activation.
    void PressCtrlS() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form->ScrollBarDl, Qt::Key_S, Qt::ControlModifier);
    }

    QString InFolder(const QString& name) const { return folder.filePath(name); }

    std::unique_ptr<TFormMain> form;
    QTemporaryDir folder;
    int dialogs = 0;
    QFileDialog::AcceptMode offeredMode = QFileDialog::AcceptOpen;
    QStringList offeredTypes;
    QString offeredType;
    QString offeredName;
    int boxes = 0;
    QString boxText;
    QTimer* closer = nullptr;
};

TEST_F(PictureSaverTest, CtrlSSavesThePngExactlyAsShown) {
    form->ScrollBarW2l->setValue(17);
    form->ScrollBarDs->setValue(40);
    const QSize before = form->PaintBox1->size();
    AnswerSaveDialog(InFolder(QStringLiteral("lamp.png")));
    PressCtrlS();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(offeredMode, QFileDialog::AcceptSave);
    ASSERT_EQ(offeredTypes.size(), 2);
    EXPECT_EQ(offeredType, offeredTypes[0]);
    EXPECT_TRUE(offeredTypes[0].contains(QStringLiteral("*.png")));
    EXPECT_TRUE(offeredTypes[1].contains(QStringLiteral("*.svg")));

    const QImage saved(InFolder(QStringLiteral("lamp.png")), "png");
    const TBitmap expected = DrawShadowDiagram(before.width(), before.height(), 40, 150, 17);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), ImageView(expected));
    EXPECT_EQ(form->PaintBox1->size(), before); // the layout did not change
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lamp.png"});
}

// SVG by the name's extension, or by choosing the type for a name without one.
TEST_F(PictureSaverTest, CtrlSSavesSvgByExtensionOrChosenType) {
    struct Case {
        const char* Typed;
        int TypeIndex;
        const char* Written;
    };
    const Case cases[] = {
        {"vector.svg", -1, "vector.svg"},
        {"VECTOR2.SVG", -1, "VECTOR2.SVG"},
        {"chosen", 1, "chosen.svg"},
    };
    for (const Case& c : cases) {
        AnswerSaveDialog(InFolder(QLatin1String(c.Typed)), c.TypeIndex);
        PressCtrlS();
        QFile file(InFolder(QLatin1String(c.Written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly))
            << c.Written << " among " << QDir(folder.path()).entryList().join(" ").toStdString();
        const QByteArray svg = file.readAll();
        EXPECT_TRUE(svg.startsWith("<?xml")) << c.Written;
        EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                     .arg(form->PaintBox1->width())
                                     .arg(form->PaintBox1->height())
                                     .toUtf8()))
            << c.Written;
    }
}

TEST_F(PictureSaverTest, ATargetInAMissingFolderGivesOneBoxAndNoFile) {
    const QString target = InFolder(QStringLiteral("missing/lamp.png"));
    AnswerSaveDialog(target);
    CloseFailureBox();
    PressCtrlS();
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 5000);
    QTest::qWait(100);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(boxText.contains(QDir::toNativeSeparators(target))) << boxText.toStdString();
    EXPECT_TRUE(boxText.contains(QStringLiteral("No such file or directory")))
        << boxText.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The fit view with its labels is saved exactly as shown: PNG pixel for pixel, SVG as the tool
// writes the same picture.
TEST_F(PictureSaverTest, TheFitViewWithLabelsIsSavedAsShown) {
    QTest::keyClick(form->ScrollBarDl, Qt::Key_F);
    ASSERT_TRUE(form->FitView());
    const QSize size = form->PaintBox1->size();
    const PictureStyle style{DiagramView::Fit, true, LabelTexts{}};
    AnswerSaveDialog(InFolder(QStringLiteral("fit.png")));
    PressCtrlS();
    const TBitmap shown =
        DrawDiagramPicture(size.width(), size.height(), SceneInputs(150, 150, 50), style);
    EXPECT_EQ(QImage(InFolder(QStringLiteral("fit.png"))).convertToFormat(QImage::Format_RGB32),
              ImageView(shown));

    AnswerSaveDialog(InFolder(QStringLiteral("fit.svg")));
    PressCtrlS();
    QFile file(InFolder(QStringLiteral("fit.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    StringSink expected;
    WriteDiagramPictureSvg(expected, size.width(), size.height(), SceneInputs(150, 150, 50), style);
    EXPECT_EQ(file.readAll().toStdString(), expected.Bytes);
    EXPECT_EQ(boxes, 0);
}

// While a prediction hides the shadow, a saved SVG hides it too: no band, no rays.
TEST_F(PictureSaverTest, APredictionIsSavedWithoutTheShadow) {
    QTest::keyClick(form->ScrollBarDl, Qt::Key_P);
    ASSERT_TRUE(form->Predicting());
    AnswerSaveDialog(InFolder(QStringLiteral("task.svg")));
    PressCtrlS();
    QFile file(InFolder(QStringLiteral("task.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<polygon ")); // the plate and the lamp
    EXPECT_FALSE(svg.contains("#ff0000"));  // the rays' red
    EXPECT_EQ(svg.count("<rect "), 1);      // the background alone
}

// A prediction's task and its solution are offered different names, so that saving the one
// after the other keeps both.
TEST_F(PictureSaverTest, TheTaskAndItsSolutionAreOfferedTheirOwnNames) {
    const std::vector<Qt::Key> marksAndCheck{Qt::Key_Space, Qt::Key_Space, Qt::Key_Space,
                                             Qt::Key_Space, Qt::Key_Return};
    struct Step {
        const char* Shown;
        std::vector<Qt::Key> Keys; // pressed before Ctrl+S, P at a bar, the others in the area
        const char* Offered;
    } steps[] = {
        {"the diagram", {}, "shadow.png"},
        {"the task", {Qt::Key_P}, "shadow-task.png"},
        {"the solution", marksAndCheck, "shadow-solution.png"},
        {"a new try after the check", {Qt::Key_Return}, "shadow-task.png"},
    };
    int saved = 0;
    for (const Step& step : steps) {
        // P is a shortcut, which needs the window active again after the dialog.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        for (const Qt::Key key : step.Keys) {
            QTest::keyClick(
                key == Qt::Key_P ? static_cast<QWidget*>(form->ScrollBarDl) : form->PaintBox1, key);
        }
        // Each under a name of its own, which the folder does not hold yet.
        const QString target = InFolder(QStringLiteral("saved%1.png").arg(++saved));
        AnswerSaveDialog(target);
        PressCtrlS();
        EXPECT_EQ(offeredName, QString::fromLatin1(step.Offered)) << step.Shown;
        EXPECT_TRUE(QFileInfo::exists(target)) << step.Shown;
    }
}

// Saving to a FIFO that no program reads once held the window for ever in open().
TEST_F(PictureSaverTest, AFifoWithoutAReaderGivesOneBoxAtOnce) {
    const QString target = InFolder(QStringLiteral("pipe.png"));
    const QByteArray path = QFile::encodeName(target);
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    std::atomic<bool> answered = false;
    // A late reader ends a wait that should not have begun, so the test fails and ends.
    std::thread rescuer([&] {
        for (int wait = 0; wait < 100 && !answered; ++wait) {
            usleep(100000);
        }
        if (!answered) {
            const int reader = open(path.constData(), O_RDONLY | O_NONBLOCK);
            while (!answered) {
                char buffer[4096];
                if (read(reader, buffer, sizeof buffer) <= 0) {
                    usleep(10000);
                }
            }
            close(reader);
        }
    });
    const auto release = qScopeGuard([&] {
        answered = true;
        rescuer.join();
    });
    AnswerSaveDialog(target);
    CloseFailureBox();
    PressCtrlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes == 1; }, 5000));
    EXPECT_TRUE(boxText.contains(QDir::toNativeSeparators(target))) << boxText.toStdString();
    EXPECT_TRUE(boxText.contains(QStringLiteral("no program is reading it")))
        << boxText.toStdString();
    EXPECT_FALSE(QFileInfo(target).isFile()); // still the FIFO, not replaced
}

// The window adds ".png" to a name whose extension it does not write; it once did so after the
// dialog had asked about the typed name only, and replaced report.jpg.png without a word. The
// question is now about the name written, and a write-protected file is named as such.
TEST_F(PictureSaverTest, TheDialogAsksAboutTheFileReallyWritten) {
    struct Case {
        const char* Typed;
        const char* Existing; // holds "data"; the dialog must say so before it is replaced
        unsigned Mode;
        const char* Said;
    };
    const Case cases[] = {
        {"report.jpg", "report.jpg.png", 0644, "already exists"},
        {"anim.gif", "anim.gif.png", 0644, "already exists"},
        // Root may replace it, and is told what it is.
        {"locked.png", "locked.png", 0444, "write-protected"},
    };
    for (const Case& c : cases) {
        const QString existing = InFolder(QLatin1String(c.Existing));
        {
            QFile file(existing);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("data");
        }
        ASSERT_EQ(chmod(QFile::encodeName(existing).constData(), c.Mode), 0);
        QStringList said;
        TypeNameThenCancel(InFolder(QLatin1String(c.Typed)), said);
        PressCtrlS();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
        ASSERT_EQ(said.size(), 1) << c.Typed << ": " << said.join(" | ").toStdString();
        EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(existing))) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QLatin1String(c.Said))) << said[0].toStdString();
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "data") << c.Existing;
        chmod(QFile::encodeName(existing).constData(), 0644);
    }
}

// Whoever may not write the file is told so and asked for another name, as writing it would
// fail; root, who may write it anyway, is asked whether to replace it (above).
TEST_F(PictureSaverTest, AWriteProtectedFileIsRefusedToOthers) {
    // Root looks as another user would, with a folder that user may enter.
    const uid_t user = geteuid();
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString existing = InFolder(QStringLiteral("locked.png"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    ASSERT_EQ(chmod(QFile::encodeName(existing).constData(), 0444), 0);
    QStringList said;
    bool offeredReplace = false;
    TypeNameThenCancel(existing, said, &offeredReplace);
    if (user == 0) {
        ASSERT_EQ(seteuid(65534), 0); // nobody
    }
    const auto restore = qScopeGuard([&] { static_cast<void>(seteuid(user)); });
    PressCtrlS();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
    ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("write-protected, so it cannot be replaced")))
        << said[0].toStdString();
    EXPECT_FALSE(offeredReplace);
}

TEST_F(PictureSaverTest, CancellingWritesNothing) {
    auto* timer = new QTimer(form.get());
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            dialog->reject();
        }
    });
    timer->start(10);
    PressCtrlS();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
} // namespace dimmerlin
