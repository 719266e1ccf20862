// The window's other parts: its accessible names, language, title, layout on the screen, the
// enlargement on scaled screens and the icon.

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

// Screen readers meet a window named like its caption, and a picture.
TEST_F(FormMainTest, ScreenReadersMeetAWindowAndAPicture) {
    // Screen readers get the main window's caption as its name; the picture gets a graphic role
    // and a fixed name of its own.
    Show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Dimmerlin");
    QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(form->PaintBox1);
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->role(), QAccessible::Graphic);
    EXPECT_EQ(diagram->text(QAccessible::Name), "Shadow diagram");
    // The bars keep Qt's own description of a scroll bar, with its value.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->ScrollBarDl);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    ASSERT_NE(bar->valueInterface(), nullptr);
    // Setting the value through the accessibility interface must move the bar itself, as a screen
    // reader's user would.
    bar->valueInterface()->setCurrentValue(42);
    EXPECT_EQ(form->ScrollBarDl->Position(), 42);
    // Setting the value this way must also redraw the picture, just as moving the bar with a key
    // does.
    EXPECT_EQ(Shown(), Expected(150, 42, 50)); // redrawn as by a key
}

// The first preferred language whose main part is English or one of the offered three wins. A
// region, an encoding or a variant after the code is ignored. "C" or an empty list falls back to
// English.
TEST(ChooseLanguage, TakesTheFirstLanguageItSpeaks) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"fr_CA.UTF-8"}, "fr"},
        {{"es-419"}, "es"},
        {{"pt-BR", "pt", "es"}, "es"}, // an unknown language is passed over
        {{"en-GB", "de"}, "en"},       // English is spoken too, and comes first
        {{"C"}, "en"},
        {{"sr@latin", "de"}, "de"},
        {{}, "en"},
    };
    for (const auto& [preferred, expected] : cases) {
        EXPECT_EQ(ChooseLanguage(preferred, {"de", "es", "fr"}), expected)
            << preferred.join(' ').toStdString();
    }
}

TEST(BuiltInLanguages, AreThoseTranslated) {
    EXPECT_EQ(BuiltInLanguages(), QStringList({"de", "es", "fr"}));
}

// The title is the file name after the last slash or backslash, cut at its first dot. Its first
// letter stays as written and the rest is lowercased: "SHADOW.DEMO.EXE" gives "Shadow" and
// "dimmerlin" stays lower case. A dot in a directory name is ignored, and a name starting with a
// dot gives an empty title.
TEST(ApplicationTitle, FollowsTheProgramFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"dimmerlin", "dimmerlin"},
        {"/usr/bin/dimmerlin", "dimmerlin"},
        {"Dimmerlin.exe", "Dimmerlin"},
        {"C:\\Programs\\SHADOW.DEMO.EXE", "Shadow"},
        {"/opt/x.y/DimmerLin", "Dimmerlin"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
    }
}

// Asked for 10 by 10, the panel keeps its 100 by 50 and the picture shrinks to zero size at x 50.
TEST(FormLayout, KeepsItsMinimum) {
    const FormBounds small = LayOutForm(QSize(10, 10));
    EXPECT_EQ(small.PaintBox1, QRect(50, 0, 0, 0));
    EXPECT_EQ(small.Panel1, QRect(0, 0, 100, 50));
    EXPECT_EQ(small.ScrollBarW2l, QRect(50, 0, 0, 50));
}

// The designed window spans x 854 to 1695 and y 78 to 785. On 1280 by 800 it moves left to 1280 -
// 841 = 439 and keeps y 78, since 785 fits. On 960 by 540 it moves to x 119, and its height is cut
// to 540 with y moved to 0. A screen left of the origin ends the window at 0, so x is -841.
TEST(FitOnScreen, KeepsTheDesignWhereItFitsAndOtherwiseMovesAndShrinksJustEnough) {
    const QRect designed(854, 78, 841, 707);
    const struct {
        const char* Screen;
        QRect Available;
        QRect Expected;
    } cases[] = {
        {"designed desktop", QRect(0, 0, 1920, 1080), designed},
        {"exactly large enough", QRect(0, 0, 1695, 785), designed},
        {"one pixel too narrow", QRect(0, 0, 1694, 785), QRect(853, 78, 841, 707)},
        {"a panel on the left", QRect(900, 0, 1020, 1080), QRect(900, 78, 841, 707)},
        {"1280 by 800", QRect(0, 0, 1280, 800), QRect(439, 78, 841, 707)},
        {"factor 2 on 1920 by 1080", QRect(0, 0, 960, 540), QRect(119, 0, 841, 540)},
        {"smaller than the window", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
        {"second screen left of the first", QRect(-1280, 0, 1280, 1024), QRect(-841, 78, 841, 707)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitOnScreen(designed, c.Available), c.Expected) << c.Screen;
    }
}

// Writing the enlarged diagram into a larger raster, whole or clipped, gives exactly the pixels
// of the enlarged image there and leaves every other pixel alone.
TEST(EnlargeOnto, WritesTheEnlargementOnlyInsideTheClip) {
    const TBitmap bitmap = DrawShadowDiagram(61, 47, 120, 30, 0);
    const struct {
        int Scale;
        QPoint At;
        QRect Clip;
    } cases[] = {
        {1, QPoint(0, 0), QRect(0, 0, 200, 150)},   {2, QPoint(5, 3), QRect(0, 0, 200, 150)},
        {3, QPoint(7, 1), QRect(0, 0, 200, 150)},   {2, QPoint(5, 3), QRect(20, 10, 31, 17)},
        {5, QPoint(-9, -4), QRect(0, 0, 200, 150)}, {2, QPoint(5, 3), QRect()},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh raster filled with an odd colour, so any pixel written
        // outside the clip or the image shows.
        QImage raster(200, 150, QImage::Format_RGB32);
        raster.fill(qRgb(1, 2, 3));
        // The cases cover scale 1, a clip smaller than the image, an empty clip that must write
        // nothing, and a negative offset that cuts off the image's top-left.
        EnlargeOnto(raster.bits(), raster.bytesPerLine(), c.Clip, c.At, bitmap, c.Scale);
        const QImage enlarged = ScaledImage(bitmap, c.Scale);
        bool same = true;
        for (int y = 0; y < raster.height() && same; ++y) {
            for (int x = 0; x < raster.width() && same; ++x) {
                // A raster pixel maps back into the enlargement by subtracting the offset where it
                // was written.
                const QPoint inImage = QPoint(x, y) - c.At;
                const QRgb expected = c.Clip.contains(x, y) && enlarged.rect().contains(inImage)
                                          ? enlarged.pixel(inImage)
                                          : qRgb(1, 2, 3);
                // Once a pixel differs, both loops stop, so each case reports at most one failure.
                same = raster.pixel(x, y) == expected;
            }
        }
        EXPECT_TRUE(same) << "scale " << c.Scale << " at " << c.At.x() << "," << c.At.y();
    }
}

TEST(ProgramIcon, HasSixSizesOfTheDiagram) {
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes().size(), 6);
    // A pure blue pixel at the largest size shows the diagram's plate is drawn in the icon.
    const QImage large = icon.pixmap(256, 256).toImage();
    ASSERT_EQ(large.size(), QSize(256, 256));
    bool hasBlue = false;
    for (int y = 0; y < 256 && !hasBlue; ++y) {
        for (int x = 0; x < 256 && !hasBlue; ++x) {
            hasBlue = large.pixel(x, y) == qRgb(0, 0, 255);
        }
    }
    EXPECT_TRUE(hasBlue) << "the plate";
}

TEST(ProgramIcon, WindowsIconFileHoldsTheSameSizes) {
    // The icon directory is a path compiled into the test, so the file checked is the one in the
    // sources.
    QImageReader reader(QStringLiteral(DIMMERLIN_ICON_DIR "/dimmerlin.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    QList<int> sides;
    // Each image's width is collected in the file's own order, so the check also needs the sizes
    // stored from smallest to largest.
    for (int index = 0; index < reader.imageCount(); ++index) {
        ASSERT_TRUE(reader.jumpToImage(index));
        sides.append(reader.read().width());
    }
    EXPECT_EQ(sides, (QList<int>{16, 32, 48, 64, 128, 256}));
}

} // namespace
} // namespace dimmerlin
