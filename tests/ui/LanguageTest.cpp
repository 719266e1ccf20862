// The window in the language of the locale it was started with. CTest runs this program once per
// locale (see tests/CMakeLists.txt); its one argument is the language the locale must give.

#include "ApplicationTitle.h"
#include "DrawShadowDiagram.h"
#include "ProgramLanguage.h"
#include "TPaintBox.h"
#include "TScrollBar.h"
#include "uMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace dimmerlin {
namespace {

std::string expectedLanguage;
QString chosenLanguage;

// What a user reads in one language, written out here rather than taken from the translations.
struct LanguageTexts {
    const char* Code;
    const char* BarNames[3];
    const char* BarDescriptions[3];
    const char* ToolTipSeparator;
    const char* Diagram;
    const char* StartMeasures; // the drawing area's description at start
    const char* Failure;       // %1 by %2: the drawing area's size
    const char* Ok;
    const char* Cancel; // one of Qt's own texts that differs from English in every language
    const char* SaveTitle;
    const char* PngType;
    const char* SavedName; // the name the save dialog proposes
};

const LanguageTexts Languages[] = {
    {"en",
     {"Plate to screen distance", "Lamp to plate distance", "Lamp half-width"},
     {"Distance from the plate to the screen, 0 to 300",
      "Distance from the lamp to the plate, 5 to 300",
      "Half-width of the lamp, 0 to 100; 0 is a point lamp"},
     ": ",
     "Shadow diagram",
     "The penumbras just meet: no umbra; penumbras 100 pixels each; shadow 200 pixels",
     "Not enough memory for a bitmap of %1 by %2 pixels.",
     "OK",
     "Cancel",
     "Save Picture",
     "PNG picture (*.png)",
     "shadow.png"},
    {"de",
     {"Abstand zwischen Platte und Schirm", "Abstand zwischen Lampe und Platte",
      "Halbe Breite der Lampe"},
     {"Abstand von der Platte zum Schirm, 0 bis 300", "Abstand von der Lampe zur Platte, 5 bis 300",
      "Halbe Breite der Lampe, 0 bis 100; 0 ist eine punktförmige Lichtquelle"},
     ": ",
     "Schattendiagramm",
     "Die Halbschatten berühren sich gerade: kein Kernschatten; Halbschatten je 100 Pixel; "
     "insgesamt 200 Pixel",
     "Nicht genügend Arbeitsspeicher für ein Bild von %1\u00a0×\u00a0%2 Pixeln.",
     "OK",
     "Abbrechen",
     "Bild speichern",
     "PNG-Bild (*.png)",
     "Schatten.png"},
    {"fr",
     {"Distance entre la plaque et l’écran", "Distance entre la lampe et la plaque",
      "Demi-largeur de la lampe"},
     {"Distance de la plaque à l’écran, de 0 à 300", "Distance de la lampe à la plaque, de 5 à 300",
      "Demi-largeur de la lampe, de 0 à 100\u00a0; 0 donne une source ponctuelle"},
     "\u00a0: ",
     "Schéma de l’ombre",
     "Les pénombres se touchent tout juste\u00a0: pas d’ombre\u00a0; pénombres 100 pixels "
     "chacune\u00a0; en tout 200 pixels",
     "Mémoire insuffisante pour une image de %1\u00a0×\u00a0%2 pixels.",
     "OK",
     "Annuler",
     "Enregistrer l’image",
     "Image PNG (*.png)",
     "ombre.png"},
    {"es",
     {"Distancia entre la placa y la pantalla", "Distancia entre la lámpara y la placa",
      "Semiancho de la lámpara"},
     {"Distancia de la placa a la pantalla, de 0 a 300",
      "Distancia de la lámpara a la placa, de 5 a 300",
      "Semiancho de la lámpara, de 0 a 100; 0 es una fuente puntual"},
     ": ",
     "Diagrama de la sombra",
     "Las penumbras apenas se tocan: sin zona de sombra; penumbras de 100 píxeles cada una; en "
     "total 200 píxeles",
     "Memoria insuficiente para una imagen de %1\u00a0×\u00a0%2 píxeles.",
     "Aceptar",
     "Cancelar",
     "Guardar imagen",
     "Imagen PNG (*.png)",
     "sombra.png"},
};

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
    return utf8;
}

std::string Text(const QString& text) {
    return text.toStdString();
}

class LanguageTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TFormMain>([this](const Diagram& diagram) {
            if (failing) {
                failedSize = QSize(diagram.Width, diagram.Height);
                throw BitmapAllocationError(diagram.Width, diagram.Height);
            }
            return DrawShadowDiagram(diagram);
        });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    std::unique_ptr<TFormMain> form;
    bool failing = false;
    QSize failedSize;
};

TEST_F(LanguageTest, TheLocaleChoosesTheLanguage) {
    EXPECT_EQ(chosenLanguage.toStdString(), expectedLanguage);
}

TEST_F(LanguageTest, ScreenReadersAndTooltipsSpeakIt) {
    const LanguageTexts& texts = Expected();
    QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(form->PaintBox1);
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(Text(diagram->text(QAccessible::Name)), Text(texts.Diagram));
    EXPECT_EQ(Text(diagram->text(QAccessible::Description)), Text(texts.StartMeasures));
    TScrollBar* const bars[] = {form->ScrollBarDs, form->ScrollBarDl, form->ScrollBarW2l};
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bars[index]);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(Text(accessible->text(QAccessible::Name)), Text(texts.BarNames[index]));
        EXPECT_EQ(Text(accessible->text(QAccessible::Description)),
                  Text(texts.BarDescriptions[index]));
        bars[index]->setValue(7);
        EXPECT_EQ(Text(bars[index]->toolTip()),
                  Text(texts.BarNames[index]) + Text(texts.ToolTipSeparator) + "7");
    }
    // A name, in every language.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
              "Dimmerlin");
}

TEST_F(LanguageTest, TheFailureBoxSpeaksIt) {
    const LanguageTexts& texts = Expected();
    failing = true;
    QString text, caption, ok;
    bool seen = false;
    std::function<void()> inspect = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, inspect);
            return;
        }
        seen = true;
        text = box->text();
        caption = box->windowTitle();
        ok = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, inspect);
    form->ScrollBarDs->setValue(10);
    QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
    EXPECT_EQ(
        Text(text),
        Text(QString::fromUtf8(texts.Failure).arg(failedSize.width()).arg(failedSize.height())));
    EXPECT_EQ(Text(ok.remove(QLatin1Char('&'))), Text(texts.Ok));
    EXPECT_EQ(caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(Text(QCoreApplication::translate("QPlatformTheme", "Cancel")), Text(texts.Cancel));
}

TEST_F(LanguageTest, TheSaveDialogSpeaksIt) {
    const LanguageTexts& texts = Expected();
    QString title, type, name, cancel;
    bool seen = false;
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
        dialog->reject();
    };
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTimer::singleShot(0, inspect);
    QTest::keyClick(form->ScrollBarDl, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
    EXPECT_EQ(Text(title), Text(texts.SaveTitle));
    EXPECT_EQ(Text(type), Text(texts.PngType));
    EXPECT_EQ(Text(name), Text(texts.SavedName));
    EXPECT_EQ(Text(cancel.remove(QLatin1Char('&'))), Text(texts.Cancel)); // Qt's own
}

} // namespace
} // namespace dimmerlin

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LANGUAGE (the language the locale must give)\n", argv[0]);
        return 2;
    }
    dimmerlin::expectedLanguage = argv[1];
    dimmerlin::chosenLanguage = dimmerlin::InstallTranslations(application);
    return RUN_ALL_TESTS();
}
