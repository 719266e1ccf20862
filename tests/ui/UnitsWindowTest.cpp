#include "DiagramPicture.h"
#include "FormMainFixture.h"
#include "UnitsSetting.h"

#include <QAccessible>
#include <QInputDialog>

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

} // namespace
} // namespace dimmerlin
