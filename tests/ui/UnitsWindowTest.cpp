#include "DiagramPicture.h"
#include "FormMainFixture.h"
#include "ShadowPredictor.h"
#include "UnitsSetting.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>

namespace dimmerlin {
namespace {

std::string Description(const TFormMain& form) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.PaintBox1);
    return accessible->text(QAccessible::Description).toStdString();
}

// The context menu's dialog sets the plate's width: the description, the tooltip's sentences
// and the fit view's ruler follow it, and 0 brings back the pixels, byte for byte.
TEST_F(FormMainTest, TheUnitsDialogGivesEveryMeasureInCentimetres) {
    Show();
    const std::string pixels = Description(*form);
    EXPECT_NE(pixels.find("Widths in pixels"), std::string::npos);
    form->SetFitView(true);
    QApplication::processEvents();
    const QImage fitInPixels = Shown();

    form->Units->Action()->trigger();
    QInputDialog* dialog = form->Units->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->doubleValue(), 0);
    dialog->setDoubleValue(5);
    dialog->accept();
    QApplication::processEvents();
    EXPECT_EQ(form->Units->Units(), PlateScale{500});
    EXPECT_EQ(form->Picture().Units(), PlateScale{500});
    EXPECT_EQ(Description(*form),
              "Scale: the plate is 5.00 cm wide, 50 pixels\n"
              "The penumbras just meet: no umbra. Widths in cm: penumbras 10.00 each; whole "
              "shadow 20.00\n"
              "By the formula, in cm: umbra 0.00; penumbras 10.00 each; whole shadow 20.00\n"
              "Drawn edges are cut back to whole pixels, so drawn widths may differ from the "
              "formula by a pixel or two.");

    // The ruler is drawn on the shown fit view as the picture's recipe paints it.
    const QSize size = form->PaintBox1->size();
    PictureStyle style(DiagramView::Fit, true, LabelTexts{});
    style.Units = {500};
    const TBitmap expected = DrawDiagramPicture(size.width(), size.height(), SceneInputs(), style);
    EXPECT_EQ(Shown(), ImageView(expected).copy());
    EXPECT_NE(Shown(), fitInPixels);

    form->Units->SetPlateCentimetres(0);
    QApplication::processEvents();
    EXPECT_EQ(Description(*form), pixels);
    EXPECT_EQ(Shown(), fitInPixels);
}

// Predict mode says where the selected mark lies and how far each lay from its edge in words
// with centimetres; in pixels its line stays as it was.
TEST_F(FormMainTest, PredictModeSaysItsLengthsInCentimetres) {
    Show();
    QTest::keyClick(form->ScrollBarDs, Qt::Key_P);
    ASSERT_TRUE(form->Predicting());
    QTest::keyClick(form->PaintBox1, Qt::Key_Space);
    const QString inPixels = form->Predictor()->Status();
    EXPECT_TRUE(inPixels.endsWith(QStringLiteral("Mark 1 is at column 362.")))
        << inPixels.toStdString();
    form->Units->SetPlateCentimetres(5);
    // Space places the first mark 100 pixels left of the axis, the next ones 20 further right.
    EXPECT_TRUE(form->Predictor()->Status().endsWith(
        QStringLiteral("Marks placed: 1 of 4. Until the check, the whole apparatus (F), the graph "
                       "(G) and Reset (R) are held back. Mark 1 is 10.00 cm left of the axis.")))
        << form->Predictor()->Status().toStdString();
    for (int mark = 2; mark <= 4; ++mark) {
        QTest::keyClick(form->PaintBox1, Qt::Key_Space);
    }
    EXPECT_TRUE(form->Predictor()->Status().endsWith(
        QStringLiteral("Mark 4 is 4.00 cm left of the axis.")));
    QTest::keyClick(form->PaintBox1, Qt::Key_Return);
    ASSERT_TRUE(form->Predictor()->Checked());
    // The edges lie at -100, 0, 0 and 100 pixels; the marks at -100, -80, -60 and -40.
    EXPECT_EQ(form->Predictor()->Status().toStdString(),
              "1 of 4 marks right on, within 0.40 cm. Outer left: right on; inner left: 8.00 cm "
              "too far left; inner right: 6.00 cm too far left; outer right: 14.00 cm too far "
              "left. Press Enter for a new try.");
    EXPECT_EQ(form->Predictor()->StatusLine()->text(), form->Predictor()->Status());
    form->Units->SetPlateCentimetres(0);
    EXPECT_TRUE(form->Predictor()->Status().startsWith(
        QStringLiteral("1 of 4 marks right on, within 4 px. Outer left: right on; inner left: 80 "
                       "px too far left;")))
        << form->Predictor()->Status().toStdString();
}

} // namespace
} // namespace dimmerlin
