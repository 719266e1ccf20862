#include "BitmapImage.h"
#include "EclipsePicture.h"
#include "FormMainFixture.h"
#include "LampInset.h"
#include "PictureTexts.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include <cmath>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

class EclipseViewTest : public FormMainTest {
protected:
    QImage AreaPixels() const {
        return form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage ExpectedEclipse(const EclipseInputs& inputs) const {
        const QSize size = form->PaintBox1->DiagramSize();
        const TBitmap bitmap =
            DrawEclipse(size.width(), size.height(), inputs, PictureEclipseTexts());
        return ImageView(bitmap).copy().convertToFormat(QImage::Format_RGB32);
    }

    std::string ToolTipAt(QPoint point) const {
        QHelpEvent help(QEvent::ToolTip, point, form->PaintBox1->mapToGlobal(point));
        QApplication::sendEvent(form->PaintBox1, &help);
        // In one line, however the screen's width breaks it.
        const std::string text =
            QToolTip::isVisible() ? QToolTip::text().replace('\n', ' ').toStdString() : "";
        QToolTip::hideText();
        return text;
    }

    void SetDistances(int moonKm, int sunKm) {
        form->ScrollBarDs->setValue(moonKm);
        form->ScrollBarDl->setValue(sunKm);
        QApplication::processEvents();
    }
};

struct BarRange {
    int Min, Max, Value, SmallStep;
};

BarRange RangeOf(const TScrollBar* bar) {
    return {bar->minimum(), bar->maximum(), bar->value(), bar->singleStep()};
}

void ExpectRange(const TScrollBar* bar, BarRange expected) {
    const BarRange range = RangeOf(bar);
    EXPECT_EQ(range.Min, expected.Min);
    EXPECT_EQ(range.Max, expected.Max);
    EXPECT_EQ(range.Value, expected.Value);
    EXPECT_EQ(range.SmallStep, expected.SmallStep);
}

} // namespace

// E turns the view on and off; the classroom's bars, switches and pixels come back as they were.
TEST_F(EclipseViewTest, ETurnsTheViewOnAndBackRestoresTheClassroom) {
    Show();
    form->SetLabels(true);
    form->ScrollBarDs->setValue(120);
    form->ScrollBarDl->setValue(200);
    form->ScrollBarW2l->setValue(40);
    QApplication::processEvents();
    const QImage classroom = AreaPixels();
    const QString classroomDescription = form->PaintBox1->accessibleDescription();

    QTest::keyClick(form.get(), Qt::Key_E);
    ASSERT_TRUE(form->Eclipse());
    EXPECT_TRUE(form->EclipseAction->isChecked());
    ExpectRange(form->ScrollBarDs, {356'400, 406'700, 384'400, 100});
    ExpectRange(form->ScrollBarDl, {147'000'000, 152'200'000, 149'600'000, 100'000});
    EXPECT_EQ(form->ScrollBarDs->accessibleName().toStdString(), "Earth to Moon distance");
    EXPECT_FALSE(form->ScrollBarW2l->isVisible());
    // The classroom's switches would change nothing here; its scene waits meanwhile.
    for (const QAction* action : {form->FitAction, form->LabelsAction, form->PredictAction,
                                  form->NextLampAction, form->CheckAction}) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_EQ(form->Picture().Scene(), SceneInputs(120, 200, 40));
    EXPECT_EQ(AreaPixels(), ExpectedEclipse(EclipseInputs()));
    // A key of a switch at rest does nothing.
    QTest::keyClick(form.get(), Qt::Key_L);
    EXPECT_TRUE(form->Labels());

    QTest::keyClick(form.get(), Qt::Key_E);
    ASSERT_FALSE(form->Eclipse());
    ExpectRange(form->ScrollBarDs, {0, 300, 120, 1});
    ExpectRange(form->ScrollBarDl, {5, 300, 200, 1});
    EXPECT_EQ(form->ScrollBarDs->accessibleName().toStdString(), "Plate to screen distance");
    EXPECT_TRUE(form->ScrollBarW2l->isVisible());
    EXPECT_EQ(form->ScrollBarW2l->value(), 40);
    EXPECT_TRUE(form->FitAction->isEnabled());
    EXPECT_TRUE(form->Labels());
    EXPECT_EQ(form->PaintBox1->accessibleDescription(), classroomDescription);
    EXPECT_EQ(AreaPixels(), classroom);
}

// The bars step the distances by the model's steps, the picture follows each step, and the
// distances are kept from one visit of the view to the next; R ends the view.
TEST_F(EclipseViewTest, TheBarsStepTheDistances) {
    Show();
    form->SetEclipse(true);
    form->ScrollBarDs->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form->EclipseShown().Inputs(), EclipseInputs(384'500, 149'600'000));
    form->ScrollBarDs->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(form->EclipseShown().Inputs(), EclipseInputs(383'500, 149'600'000));
    form->ScrollBarDl->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(form->EclipseShown().Inputs(), EclipseInputs(383'500, 149'500'000));
    form->ScrollBarDl->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(form->EclipseShown().Inputs(), EclipseInputs(383'500, 152'200'000));
    QApplication::processEvents();
    EXPECT_EQ(AreaPixels(), ExpectedEclipse(EclipseInputs(383'500, 152'200'000)));

    form->SetEclipse(false);
    EXPECT_EQ(form->Picture().Scene(), SceneInputs());
    form->SetEclipse(true);
    EXPECT_EQ(form->ScrollBarDs->value(), 383'500);
    EXPECT_EQ(form->ScrollBarDl->value(), 152'200'000);
    form->Reset();
    EXPECT_FALSE(form->Eclipse());
    EXPECT_EQ(form->ScrollBarDs->maximum(), 300);
}

// A dragged thumb can stop between two steps of the table; the distance is then the nearest step,
// never a value that no eclipse has.
TEST_F(EclipseViewTest, ADraggedThumbStopsOnAStep) {
    Show();
    form->SetEclipse(true);
    form->ScrollBarDs->setSliderDown(true);
    form->ScrollBarDs->setSliderPosition(384'449);
    form->ScrollBarDl->setSliderDown(true);
    form->ScrollBarDl->setSliderPosition(149'650'001);
    form->ScrollBarDs->setSliderDown(false);
    form->ScrollBarDl->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(form->ScrollBarDs->value(), 384'400);
    EXPECT_EQ(form->ScrollBarDl->value(), 149'700'000);
    EXPECT_EQ(form->EclipseShown().Inputs(), EclipseInputs(384'400, 149'700'000));
    EXPECT_EQ(AreaPixels(), ExpectedEclipse(EclipseInputs(384'400, 149'700'000)));
}

// A shown window destroyed in the eclipse view: closing sends its deactivation through the
// explainer, which reads the shown picture; that must find the view's members alive.
TEST_F(EclipseViewTest, AWindowDestroyedInTheViewClosesCleanly) {
    Show();
    form->SetEclipse(true);
    form->ScrollBarDs->setValue(384'500);
    QApplication::processEvents();
    form.reset();
    QApplication::processEvents();
    EXPECT_EQ(form, nullptr);
}

// The drawing area shows DrawEclipse at its size, for an annular, a total and the narrowest
// umbra, and describes it by its numbers.
TEST_F(EclipseViewTest, ThePictureIsDrawEclipseAndTheDescriptionItsNumbers) {
    Show();
    form->SetEclipse(true);
    for (const EclipseInputs inputs :
         {EclipseInputs(384'400, 149'600'000), EclipseInputs(356'700, 152'100'000),
          EclipseInputs(386'200, 152'100'000)}) {
        SCOPED_TRACE(inputs.MoonKm());
        SetDistances(inputs.MoonKm(), inputs.SunKm());
        EXPECT_EQ(AreaPixels(), ExpectedEclipse(inputs));
        QStringList lines;
        for (const std::string& sentence : EclipseSentences(inputs, PictureEclipseTexts())) {
            lines.append(QString::fromStdString(sentence));
        }
        EXPECT_EQ(form->PaintBox1->accessibleDescription(), lines.join('\n'));
    }
    SetDistances(384'400, 149'600'000);
    for (const char* number : {"41.43 km", "373,575 km", "31.97'", "31.60'", "149,600,000 km"}) {
        EXPECT_TRUE(form->PaintBox1->accessibleDescription().contains(number)) << number;
    }
}

// Over the Earth's surface the tooltip says what is seen there: along the surface outward from
// the line of centres, annular (or total), then partial with a shrinking part, then none; away
// from the surface nothing.
TEST_F(EclipseViewTest, TheToolTipSaysWhatIsSeenOnTheEarth) {
    Show();
    form->SetEclipse(true);
    const QSize size = form->PaintBox1->DiagramSize();
    ASSERT_EQ(size, form->PaintBox1->size()); // at the factor 1 of these tests
    const auto surfaceAt = [&](const EclipseInputs& inputs, int row) {
        const EclipseLayout layout = LayoutEclipse(size.width(), size.height(), inputs);
        const double dy = row - layout.AxisY;
        const double r = layout.EarthRadius;
        const double x = layout.EarthX + r - std::sqrt(r * r - dy * dy);
        return QPoint(static_cast<int>(std::lround(x)) + 3, row);
    };
    const EclipseLayout start = LayoutEclipse(size.width(), size.height(), EclipseInputs());
    const int axis = static_cast<int>(std::lround(start.AxisY));
    EXPECT_EQ(ToolTipAt(surfaceAt(EclipseInputs(), axis)),
              "Annular eclipse here: a ring of the Sun is seen, the Moon covers 97.7 % of it");
    // Over the Sun no tooltip shows (a hidden one fades out for a while first).
    for (int waited = 0; QToolTip::isVisible() && waited < 2000; waited += 20) {
        QTest::qWait(20);
    }
    const QPoint overSun(static_cast<int>(start.SunX), axis);
    QHelpEvent help(QEvent::ToolTip, overSun, form->PaintBox1->mapToGlobal(overSun));
    QApplication::sendEvent(form->PaintBox1, &help);
    EXPECT_FALSE(QToolTip::isVisible());

    // Outward along the surface the kinds come in their order and the part covered shrinks.
    std::vector<std::string> kinds;
    double lastPart = 100;
    for (int row = axis; row > axis - static_cast<int>(start.EarthRadius) + 2 && row > 0; --row) {
        const std::string text = ToolTipAt(surfaceAt(EclipseInputs(), row));
        ASSERT_FALSE(text.empty()) << row;
        const std::string kind = text.substr(0, text.find(' '));
        if (kinds.empty() || kinds.back() != kind) {
            kinds.push_back(kind);
        }
        if (kind == "Partial") {
            const std::string marker = "covers ";
            const double part = std::stod(text.substr(text.find(marker) + marker.size()));
            EXPECT_LE(part, lastPart) << row;
            EXPECT_GT(part, 0);
            lastPart = part;
        }
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"Annular", "Partial", "No"}));

    const EclipseInputs total(356'700, 152'100'000);
    SetDistances(total.MoonKm(), total.SunKm());
    EXPECT_EQ(ToolTipAt(surfaceAt(total, axis)),
              "Total eclipse here: the Moon hides the whole Sun");
}

// Holding the button over the Earth looks back at the Sun from the point under it: the ring of
// the annular eclipse, no yellow in totality; off the surface, and once released, nothing.
TEST_F(EclipseViewTest, TheHeldButtonLooksBackAtTheSun) {
    Show();
    form->SetEclipse(true);
    const QSize size = form->PaintBox1->DiagramSize();
    const auto inset = [&] { return form->findChild<LampInset*>(); };
    ASSERT_NE(inset(), nullptr);
    const auto onSurface = [&](const EclipseInputs& inputs) {
        const EclipseLayout layout = LayoutEclipse(size.width(), size.height(), inputs);
        return QPoint(static_cast<int>(std::lround(layout.EarthX)) + 3,
                      static_cast<int>(std::lround(layout.AxisY)));
    };
    const auto yellowPixels = [&] {
        int count = 0;
        const TBitmap& picture = inset()->Picture();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Pixel pixel = picture.PixelAt(x, y);
                // Red and green well above blue: the Sun's yellow or its orange rim.
                // The window's bitmaps hold Qt's RGB32 pixels (ImageView).
                count += qRed(pixel) > 150 && qGreen(pixel) > 100 && qBlue(pixel) < 100;
            }
        }
        return count;
    };

    const QPoint annular = onSurface(EclipseInputs());
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, annular);
    ASSERT_TRUE(inset()->isVisible());
    EXPECT_EQ(inset()->Caption().toStdString(), "97.7 % of the Sun covered");
    EXPECT_GT(yellowPixels(), 0);
    // Off the surface the inset goes; back on it, it comes back.
    QTest::mouseMove(form->PaintBox1, QPoint(20, annular.y()));
    EXPECT_FALSE(inset()->isVisible());
    QTest::mouseMove(form->PaintBox1, annular);
    EXPECT_TRUE(inset()->isVisible());
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, annular);
    EXPECT_FALSE(inset()->isVisible());

    const EclipseInputs total(356'700, 152'100'000);
    SetDistances(total.MoonKm(), total.SunKm());
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, onSurface(total));
    ASSERT_TRUE(inset()->isVisible());
    EXPECT_EQ(inset()->Caption().toStdString(), "The whole Sun covered");
    EXPECT_EQ(yellowPixels(), 0);
    // Leaving the view ends the look back, and the classroom's picture has none.
    form->SetEclipse(false);
    EXPECT_FALSE(inset()->isVisible());
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, onSurface(total));
    EXPECT_FALSE(inset()->isVisible());
    EXPECT_FALSE(form->Picture().LookingBack());
}

} // namespace dimmerlin
