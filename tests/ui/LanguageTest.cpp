// The window in the language of the locale it was started with. CTest runs this program once per
// locale (see tests/CMakeLists.txt); its one argument is the language the locale must give.

#include "ApplicationTitle.h"
#include "DrawShadowDiagram.h"
#include "EclipsePicture.h"
#include "FailureReporter.h"
#include "LabelFont.h"
#include "PictureTexts.h"
#include "ProgramLanguage.h"
#include "ShadowExplanation.h"
#include "TPaintBox.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace dimmerlin {
namespace {

// Set from main's single argument before any test runs. Expected() and the eclipse test pick their
// row by matching it against Code.
std::string expectedLanguage;
// What InstallTranslations returned in main. The first test compares it with expectedLanguage.
QString chosenLanguage;

// What a user reads in one language, written out here rather than taken from the translations.
struct LanguageTexts {
    const char* Code;
    // Indexed in the order ScrollBarDs, ScrollBarDl, ScrollBarW2l, matching the bars array in the
    // screen-reader test.
    const char* BarNames[3];
    const char* BarDescriptions[3];
    // Placed between a bar's name and its value in the tooltip, for example "Plate to screen
    // distance: 7". French puts a non-breaking space before the colon.
    const char* ToolTipSeparator;
    const char* Diagram;
    // The drawing area's description at start: the measures as drawn, by the formula, and why
    // the two may differ. {.} stands for the decimal sign of the locale's numbers (LC_NUMERIC,
    // LANG), which need not be the language's: English text under LANG=de_DE writes 0,00.
    const char* StartMeasures;
    const char* Failure; // %1 by %2: the drawing area's size
    const char* Ok;
    const char* Cancel; // one of Qt's own texts that differs from English in every language
    const char* SaveTitle;
    const char* PngType;
    const char* SavedName; // the name the save dialog proposes
    const char* NoReader;  // %1: a FIFO that no program reads, given as the name to save to
    // The measures at the counts of CountedMeasures below: every count reads right, 1 included.
    const char* Counted[9];
};

// Counts of 0, 1, 2 and 5 where one stands alone, and mixed where several stand.
const ShadowMeasures CountedMeasures[9] = {
    {ShadowCase::HardShadow, 0, 0, 0, 0, 25},
    {ShadowCase::HardShadow, 1, 0, 0, 1, 25},
    {ShadowCase::HardShadow, 2, 0, 0, 2, 25},
    {ShadowCase::HardShadow, 5, 0, 0, 5, 25},
    {ShadowCase::UmbraAndPenumbras, 2, 0, 1, 5, 25},
    {ShadowCase::PenumbrasMeet, 0, 0, 1, 2, 25},
    {ShadowCase::PenumbrasOverlap, 0, 1, 2, 5, 25},
    {ShadowCase::PenumbrasUnderAPixel, 1, 0, 0, 1, 25},
    {ShadowCase::PenumbrasUnderAPixel, 5, 0, 0, 5, 25},
};

// Holds one row per language, en, de, fr and es. In each row, Counted[i] is the expected text for
// CountedMeasures[i].
const LanguageTexts Languages[] = {
    {"en",
     {"Plate to screen distance", "Lamp to plate distance", "Lamp half-width"},
     {"Distance from the plate to the screen, 0 to 300",
      "Distance from the lamp to the plate, 5 to 300",
      "Half-width of the lamp, 0 to 100; 0 is a point lamp"},
     ": ",
     "Shadow diagram",
     "The penumbras just meet: no umbra. Widths in pixels: penumbras 100 each; whole shadow 200\n"
     "By the formula, in pixels: umbra 0{.}00; penumbras 100{.}00 each; whole shadow 200{.}00\n"
     "Drawn edges are cut back to whole pixels, so drawn widths may differ from the formula by a "
     "pixel or two.",
     "Not enough memory for a bitmap of %1 by %2 pixels.",
     "OK",
     "Cancel",
     "Save Picture",
     "PNG picture (*.png)",
     "shadow.png",
     "Cannot save the picture as %1: no program is reading it.",
     {"Hard shadow: no penumbra; umbra 0 pixels", "Hard shadow: no penumbra; umbra 1 pixel",
      "Hard shadow: no penumbra; umbra 2 pixels", "Hard shadow: no penumbra; umbra 5 pixels",
      "Widths in pixels: umbra 2; penumbras 1 each; whole shadow 5",
      "The penumbras just meet: no umbra. Widths in pixels: penumbras 1 each; whole shadow 2",
      "The penumbras overlap in an antumbra: no umbra. Widths in pixels: antumbra 1; penumbras 2 "
      "each; whole shadow 5",
      "The penumbras are narrower than a pixel; umbra 1 pixel",
      "The penumbras are narrower than a pixel; umbra 5 pixels"}},
    {"de",
     {"Abstand zwischen Platte und Schirm", "Abstand zwischen Lampe und Platte",
      "Halbe Breite der Lampe"},
     {"Abstand von der Platte zum Schirm, 0 bis 300", "Abstand von der Lampe zur Platte, 5 bis 300",
      "Halbe Breite der Lampe, 0 bis 100; 0 ist eine punktförmige Lichtquelle"},
     ": ",
     "Schattendiagramm",
     "Die Halbschatten berühren sich genau: kein Kernschatten; Halbschatten je 100 Pixel; "
     "ganzer Schatten 200 Pixel\n"
     "Nach der Formel, in Pixeln: Kernschatten 0{.}00; Halbschatten je 100{.}00; ganzer Schatten "
     "200{.}00\n"
     "Gezeichnete Ränder werden auf ganze Pixel abgeschnitten, daher können gezeichnete Breiten um "
     "ein bis zwei Pixel von der Formel abweichen.",
     "Nicht genügend Arbeitsspeicher für ein Bild von %1\u00a0×\u00a0%2 Pixeln.",
     "OK",
     "Abbrechen",
     "Bild speichern",
     "PNG-Bild (*.png)",
     "Schatten.png",
     "Das Bild kann nicht als %1 gespeichert werden: Kein Programm liest daraus.",
     {"Scharfer Schatten: kein Halbschatten; Kernschatten 0 Pixel",
      "Scharfer Schatten: kein Halbschatten; Kernschatten 1 Pixel",
      "Scharfer Schatten: kein Halbschatten; Kernschatten 2 Pixel",
      "Scharfer Schatten: kein Halbschatten; Kernschatten 5 Pixel",
      "Kernschatten 2 Pixel; Halbschatten je 1 Pixel; ganzer Schatten 5 Pixel",
      "Die Halbschatten berühren sich genau: kein Kernschatten; Halbschatten je 1 Pixel; ganzer "
      "Schatten 2 Pixel",
      "Die Halbschatten überlappen sich in der Antumbra, 1 Pixel breit: kein Kernschatten; "
      "Halbschatten je 2 Pixel; ganzer Schatten 5 Pixel",
      "Die Halbschatten sind schmaler als ein Pixel; Kernschatten 1 Pixel",
      "Die Halbschatten sind schmaler als ein Pixel; Kernschatten 5 Pixel"}},
    {"fr",
     {"Distance entre la plaque et l’écran", "Distance entre la lampe et la plaque",
      "Demi-largeur de la lampe"},
     {"Distance de la plaque à l’écran, de 0 à 300", "Distance de la lampe à la plaque, de 5 à 300",
      "Demi-largeur de la lampe, de 0 à 100\u00a0; 0 donne une source ponctuelle"},
     "\u00a0: ",
     "Schéma de l’ombre",
     "Les pénombres se touchent tout juste\u00a0: pas d’ombre. En pixels\u00a0: pénombres de "
     "100 chacune\u00a0; largeur totale de 200\n"
     "Selon la formule, en pixels\u00a0: ombre de 0{.}00\u00a0; pénombres de 100{.}00 "
     "chacune\u00a0; largeur totale de 200{.}00\n"
     "Les bords dessinés sont tronqués au pixel entier, donc les largeurs dessinées peuvent "
     "différer de la formule d’un ou deux pixels.",
     "Mémoire insuffisante pour une image de %1\u00a0×\u00a0%2 pixels.",
     "OK",
     "Annuler",
     "Enregistrer l’image",
     "Image PNG (*.png)",
     "ombre.png",
     "Impossible d’enregistrer l’image sous %1\u00a0: aucun programme ne le lit.",
     {"Ombre nette, sans pénombre\u00a0: ombre de 0 pixel",
      "Ombre nette, sans pénombre\u00a0: ombre de 1 pixel",
      "Ombre nette, sans pénombre\u00a0: ombre de 2 pixels",
      "Ombre nette, sans pénombre\u00a0: ombre de 5 pixels",
      "En pixels\u00a0: ombre de 2\u00a0; pénombres de 1 chacune\u00a0; largeur totale de 5",
      "Les pénombres se touchent tout juste\u00a0: pas d’ombre. En pixels\u00a0: pénombres de 1 "
      "chacune\u00a0; largeur totale de 2",
      "Les pénombres se chevauchent dans une antombre\u00a0: pas d’ombre. En pixels\u00a0: "
      "antombre de 1\u00a0; pénombres de 2 chacune\u00a0; largeur totale de 5",
      "Les pénombres sont plus étroites qu’un pixel\u00a0: ombre de 1 pixel",
      "Les pénombres sont plus étroites qu’un pixel\u00a0: ombre de 5 pixels"}},
    {"es",
     {"Distancia entre la placa y la pantalla", "Distancia entre la lámpara y la placa",
      "Semiancho de la lámpara"},
     {"Distancia de la placa a la pantalla, de 0 a 300",
      "Distancia de la lámpara a la placa, de 5 a 300",
      "Semiancho de la lámpara, de 0 a 100; 0 es una fuente puntual"},
     ": ",
     "Diagrama de la sombra",
     "Las penumbras apenas se tocan: sin zona de sombra. En píxeles: penumbras de 100 cada una; "
     "ancho total de 200\n"
     "Según la fórmula, en píxeles: zona de sombra de 0{.}00; penumbras de 100{.}00 cada una; "
     "ancho total de 200{.}00\n"
     "Los bordes dibujados se truncan a píxeles enteros, así que los anchos dibujados pueden "
     "diferir de la fórmula en uno o dos píxeles.",
     "Memoria insuficiente para una imagen de %1\u00a0×\u00a0%2 píxeles.",
     "Aceptar",
     "Cancelar",
     "Guardar imagen",
     "Imagen PNG (*.png)",
     "sombra.png",
     "No se puede guardar la imagen como %1: ningún programa lo está leyendo.",
     {"Sombra nítida, sin penumbra: zona de sombra de 0 píxeles",
      "Sombra nítida, sin penumbra: zona de sombra de 1 píxel",
      "Sombra nítida, sin penumbra: zona de sombra de 2 píxeles",
      "Sombra nítida, sin penumbra: zona de sombra de 5 píxeles",
      "En píxeles: zona de sombra de 2; penumbras de 1 cada una; ancho total de 5",
      "Las penumbras apenas se tocan: sin zona de sombra. En píxeles: penumbras de 1 cada una; "
      "ancho total de 2",
      "Las penumbras se superponen en una antumbra: sin zona de sombra. En píxeles: antumbra de 1; "
      "penumbras de 2 cada una; ancho total de 5",
      "Las penumbras son más estrechas que un píxel: zona de sombra de 1 píxel",
      "Las penumbras son más estrechas que un píxel: zona de sombra de 5 píxeles"}},
};

// A linear search on Code. An unknown language records a failure but still returns the English
// row, so the calling test runs on and reports its mismatches against English.
const LanguageTexts& Expected() {
    for (const LanguageTexts& texts : Languages) {
        if (expectedLanguage == texts.Code) {
            return texts;
        }
    }
    ADD_FAILURE() << "no texts for " << expectedLanguage;
    return Languages[0];
}

// Texts are compared as UTF-8, which a failure prints readably.
std::string Text(const char* utf8) {
    // Returned unchanged, since the literals in this source are already UTF-8.
    return utf8;
}

std::string Text(const QString& text) {
    // toStdString encodes as UTF-8, so both overloads give comparable byte strings.
    return text.toStdString();
}

// Each test gets a fresh main window whose drawing callback the fixture controls through failing.
class LanguageTest : public testing::Test {
protected:
    void SetUp() override {
        // The callback is handed each bitmap to draw. While failing is set, it records the
        // bitmap's size and throws BitmapAllocationError in place of drawing. Otherwise it draws
        // the real diagram.
        form = std::make_unique<TFormMain>([this](TBitmap& bitmap, const SceneInputs& scene) {
            if (failing) {
                // Kept so the failure test can build the expected message from the very width and
                // height that failed.
                failedSize = QSize(bitmap.Width(), bitmap.Height());
                throw BitmapAllocationError(bitmap.Width(), bitmap.Height());
            }
            DrawShadowDiagramInto(bitmap, scene);
        });
        form->show();
        // Waiting for exposure means the paints and accessibility queries below see a window that
        // is really shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    std::unique_ptr<TFormMain> form;
    bool failing = false;
    QSize failedSize;
};

TEST_F(LanguageTest, TheLocaleChoosesTheLanguage) {
    // An empty chosenLanguage, meaning no translation was installed, fails here as well.
    EXPECT_EQ(chosenLanguage.toStdString(), expectedLanguage);
}

TEST_F(LanguageTest, ScreenReadersAndTooltipsSpeakIt) {
    const LanguageTexts& texts = Expected();
    QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(form->PaintBox1);
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(Text(diagram->text(QAccessible::Name)), Text(texts.Diagram));
    // {.} is replaced by the system locale's decimal sign. Under de_DE, "0{.}00" becomes "0,00"
    // even in the English text.
    EXPECT_EQ(Text(diagram->text(QAccessible::Description)),
              Text(QString::fromUtf8(texts.StartMeasures)
                       .replace(QStringLiteral("{.}"), QLocale::system().decimalPoint())));
    TScrollBar* const bars[] = {form->ScrollBarDs, form->ScrollBarDl, form->ScrollBarW2l};
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bars[index]);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(Text(accessible->text(QAccessible::Name)), Text(texts.BarNames[index]));
        EXPECT_EQ(Text(accessible->text(QAccessible::Description)),
                  Text(texts.BarDescriptions[index]));
        // 7 lies inside each bar's range as the descriptions give them: 0 to 300, 5 to 300 and 0
        // to 100.
        bars[index]->setValue(7);
        // The tooltip is the bar's name, the separator and the value.
        EXPECT_EQ(Text(bars[index]->toolTip()),
                  Text(texts.BarNames[index]) + Text(texts.ToolTipSeparator) + "7");
    }
    // A name, in every language.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
              "Dimmerlin");
}

TEST_F(LanguageTest, TheFailureBoxSpeaksIt) {
    const LanguageTexts& texts = Expected();
    // Set before the bar moves, so the next drawing throws.
    failing = true;
    QString text, caption, ok;
    bool seen = false;
    // The check runs from timers, so it can read and close the box while the code that showed it
    // waits for an answer. It retries every 10 ms until a QMessageBox is the active modal widget.
    std::function<void()> inspect = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, inspect);
            return;
        }
        seen = true;
        text = box->text();
        caption = box->windowTitle();
        // The button's text is read before the click that closes the box.
        ok = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    };
    // Scheduled before setValue, so the first look is already queued when the failing redraw
    // starts.
    QTimer::singleShot(0, inspect);
    // Moving the plate-to-screen bar forces a redraw, which the failing callback turns into the
    // failure box.
    form->ScrollBarDs->setValue(10);
    QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
    // The sizes are formatted with QLocale(), matching the grouping the message is expected to
    // use. For example, a width of 16384 reads "16,384" under en_US and "16.384" under de_DE.
    EXPECT_EQ(Text(text), Text(QString::fromUtf8(texts.Failure)
                                   .arg(QLocale().toString(failedSize.width()),
                                        QLocale().toString(failedSize.height()))));
    // The & that marks a mnemonic is removed, so "&OK" compares as "OK".
    EXPECT_EQ(Text(ok.remove(QLatin1Char('&'))), Text(texts.Ok));
    EXPECT_EQ(caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    // Looking up Qt's own Cancel in the QPlatformTheme context shows whether Qt's catalogue was
    // installed as well as the program's.
    EXPECT_EQ(Text(QCoreApplication::translate("QPlatformTheme", "Cancel")), Text(texts.Cancel));
}

TEST_F(LanguageTest, TheSaveDialogSpeaksIt) {
    const LanguageTexts& texts = Expected();
    QString title, type, name, cancel;
    bool seen = false;
    // Same timer pattern as the failure box. The lookups by child name and type find only Qt's own
    // widget-based dialog. When a lookup finds nothing, that string stays empty and its comparison
    // below fails.
    std::function<void()> inspect = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, inspect);
            return;
        }
        seen = true;
        title = dialog->windowTitle();
        type = dialog->selectedNameFilter();
        if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name = field->text();
        }
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
            if (QPushButton* button = buttons->button(QDialogButtonBox::Cancel)) {
                cancel = button->text();
            }
        }
        // Cancels the dialog, so nothing is saved.
        dialog->reject();
    };
    // The window must be active for Ctrl+S to reach its shortcut.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTimer::singleShot(0, inspect);
    // The key is sent to a bar, so the shortcut is shown to work while a bar has focus.
    QTest::keyClick(form->ScrollBarDl, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
    EXPECT_EQ(Text(title), Text(texts.SaveTitle));
    EXPECT_EQ(Text(type), Text(texts.PngType));
    EXPECT_EQ(Text(name), Text(texts.SavedName));
    EXPECT_EQ(Text(cancel.remove(QLatin1Char('&'))), Text(texts.Cancel)); // Qt's own
}

TEST_F(LanguageTest, CountsReadRight) {
    const LanguageTexts& texts = Expected();
    // The index is printed with a failure, pointing to the row of CountedMeasures and Counted at
    // fault.
    for (std::size_t index = 0; index < std::size(CountedMeasures); ++index) {
        EXPECT_EQ(Text(ShadowExplanation::Measures(CountedMeasures[index])),
                  Text(texts.Counted[index]))
            << index;
    }
}

// Large numbers get the grouping of the user's numbers: 16,384 or 16.384.
TEST_F(LanguageTest, LargeNumbersAreGrouped) {
    // The expected grouping comes from the same locale as the message, for example "16,384" under
    // en and "16.384" under de.
    const QString grouped = QLocale().toString(16384);
    const QString message = FailureReporter::MessageOf(BitmapAllocationError(16384, 3));
    // Either of the two separators the Failure texts use is accepted: " by " or a non-breaking
    // "×".
    EXPECT_TRUE(message.contains(grouped + QString::fromUtf8(" by ")) ||
                message.contains(grouped + QString::fromUtf8("\u00a0×\u00a0")))
        << Text(message) << " lacks " << Text(grouped);
}

// The reason is ours, not the system's, so it is in the user's language.
TEST_F(LanguageTest, OurOwnReasonsForAFailedSaveSpeakIt) {
    const LanguageTexts& texts = Expected();
    // The folder and the FIFO inside it are removed when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("pipe.png"));
    // mkfifo makes a named pipe that nothing reads, with owner read and write. Saving to it
    // produces the program's own error text.
    ASSERT_EQ(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    QString boxText;
    // The timer is parented to the window, so it goes with it. Every 20 ms it answers whichever
    // modal is up. It fills in the name and accepts the file dialog, confirms the overwrite
    // question, and finally reads the error box and stops.
    auto* answer = new QTimer(form.get());
    QObject::connect(answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(target);
                // Queued, so the accept runs after this timer slot returns rather than inside it.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A box with a Yes button is taken as the overwrite question. Any other box is taken
            // as the error message.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click(); // the FIFO exists: replace it
            } else {
                boxText = box->text();
                box->button(QMessageBox::Ok)->click();
                // Stopping keeps a later tick from acting on any modal that might follow.
                answer->stop();
            }
        }
    });
    answer->start(20);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->ScrollBarDl, Qt::Key_S, Qt::ControlModifier);
    // An empty boxText means the error box has not been seen yet. The wait is up to 10 s, since
    // several dialogs come in turn.
    QTRY_VERIFY_WITH_TIMEOUT(!boxText.isEmpty(), 10000);
    // %1 is filled with the full path that was typed into the dialog.
    EXPECT_EQ(Text(boxText), Text(QString::fromUtf8(texts.NoReader).arg(target)));
}

// The eclipse's picture names its parts and writes its numbers in the language, the numbers
// grouped as the locale's numbers are ({,} and {.} stand for its group and decimal signs).
TEST(EclipseLanguage, ThePictureSpeaksIt) {
    // One row per language. {,} and {.} in the sentences are filled from the locale below.
    struct EclipseWords {
        const char* Code;
        const char* Antumbra;
        const char* Annular;
        const char* Distances;
    };
    const EclipseWords languages[] = {
        {"en", "antumbra", "Annular eclipse: antumbra 41{.}43 km wide on the Earth",
         "From the Earth's centre: the Moon 384{,}400 km, the Sun 149{,}600{,}000 km"},
        {"de", "Antumbra", "Ringförmige Sonnenfinsternis: Antumbra auf der Erde 41{.}43 km breit",
         "Vom Erdmittelpunkt aus: Mond 384{,}400 km, Sonne 149{,}600{,}000 km"},
        {"fr", "antombre",
         "Éclipse annulaire\u00a0: antombre de 41{.}43\u00a0km de large sur la Terre",
         "Depuis le centre de la Terre\u00a0: Lune 384{,}400\u00a0km, Soleil "
         "149{,}600{,}000\u00a0km"},
        {"es", "antumbra", "Eclipse anular: antumbra de 41{.}43 km de ancho sobre la Tierra",
         "Desde el centro de la Tierra: Luna 384{,}400 km, Sol 149{,}600{,}000 km"},
    };
    // The default locale, the one the picture's numbers are expected to be formatted with.
    const QLocale locale;
    // Under en_US, "384{,}400" and "41{.}43" become "384,400" and "41.43". Under de_DE they become
    // "384.400" and "41,43".
    const auto expected = [&](const char* text) {
        return QString::fromUtf8(text)
            .replace(QStringLiteral("{,}"), locale.groupSeparator())
            .replace(QStringLiteral("{.}"), locale.decimalPoint())
            .toStdString();
    };
    for (const EclipseWords& words : languages) {
        // Only the row for the language under test is checked.
        if (expectedLanguage != words.Code) {
            continue;
        }
        const EclipseTexts texts = PictureEclipseTexts();
        EXPECT_EQ(texts.Antumbra, words.Antumbra);
        // Default inputs give the annular case, whose first and fourth sentences are compared.
        const std::vector<std::string> sentences = EclipseSentences(EclipseInputs(), texts);
        EXPECT_EQ(sentences[0], expected(words.Annular));
        EXPECT_EQ(sentences[3], expected(words.Distances));
        // Every character of the names and sentences is in the labels' font.
        const auto inFont = [](char32_t codePoint) {
            return std::any_of(
                LabelGlyphs, LabelGlyphs + LabelGlyphCount,
                [&](const LabelGlyph& glyph) { return glyph.CodePoint == codePoint; });
        };
        for (const std::string& text :
             {texts.Sun, texts.Moon, texts.Earth, texts.Umbra, texts.Antumbra, texts.Penumbra,
              texts.NotToScale, texts.FromMiddle, texts.FromPenumbra, sentences[0], sentences[1],
              sentences[2], sentences[3]}) {
            // toUcs4 gives whole code points, so a character such as U+00A0 or U+00D7 is checked
            // as one value.
            for (const char32_t codePoint : QString::fromStdString(text).toUcs4()) {
                EXPECT_TRUE(inFont(codePoint))
                    << text << " U+" << std::hex << static_cast<std::uint32_t>(codePoint);
            }
        }
        // Returning after the matching row means FAIL below is reached only when no row matches.
        return;
    }
    FAIL() << "no eclipse texts for " << expectedLanguage;
}

} // namespace
} // namespace dimmerlin

int main(int argc, char** argv) {
    // A desktop-sized screen, on which the window opens at its designed size and in the designed
    // view; the offscreen platform's own, 800 by 800, would have it open smaller, in the fit view.
    QTemporaryFile screens;
    // The file lives until main returns, so the platform can read it while the application runs.
    if (!screens.open()) {
        return 1;
    }
    // One 1920 by 1080 screen at 96 dpi.
    screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                                   "height": 1080, "logicalDpi": 96}]})");
    // Flushed, so the platform plugin finds the whole text when it reads the file.
    screens.flush();
    // Set before QApplication is built, since the platform is chosen during its construction.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    // QApplication and InitGoogleTest each remove the arguments they recognise, so argc is 2 only
    // when just the language remains.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LANGUAGE (the language the locale must give)\n", argv[0]);
        return 2;
    }
    dimmerlin::expectedLanguage = argv[1];
    // The translations are installed once, before any test runs, and what they chose is kept for
    // the first test.
    dimmerlin::chosenLanguage = dimmerlin::InstallTranslations(application);
    return RUN_ALL_TESTS();
}
