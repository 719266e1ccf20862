// The picture tool's words, made at build time from the window's catalogues without Qt, against
// the words the window itself draws under the same language's translator and locale: a text
// taken from the wrong entry (the graph's "umbra" for the eclipse's), or a number sign that is
// not the locale's, shows here.

#include "ToolLanguage.h"
#include "PictureTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dimmerlin {
namespace {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// The window's words and the tool's, side by side.
TextPairs SideBySide(const ToolLanguage& tool) {
    const LabelTexts labels = PictureLabelTexts();
    const ProfileGraphTexts profile = PictureProfileTexts();
    const RulerTexts ruler = PictureRulerTexts();
    const EclipseTexts eclipse = PictureEclipseTexts();
    return {
        {labels.Lamp, tool.Labels.Lamp},
        {labels.Plate, tool.Labels.Plate},
        {labels.Screen, tool.Labels.Screen},
        {labels.Umbra, tool.Labels.Umbra},
        {labels.Penumbra, tool.Labels.Penumbra},
        {profile.Title, tool.Profile.Title},
        {profile.TitleInCentimetres, tool.Profile.TitleInCentimetres},
        {profile.Penumbra, tool.Profile.Penumbra},
        {profile.Umbra, tool.Profile.Umbra},
        {profile.Overlap, tool.Profile.Overlap},
        {profile.DecimalSign, tool.Profile.DecimalSign},
        {ruler.Unit, tool.Ruler.Unit},
        {ruler.DecimalSign, tool.Ruler.DecimalSign},
        {eclipse.Sun, tool.Eclipse.Sun},
        {eclipse.Moon, tool.Eclipse.Moon},
        {eclipse.Earth, tool.Eclipse.Earth},
        {eclipse.Umbra, tool.Eclipse.Umbra},
        {eclipse.Antumbra, tool.Eclipse.Antumbra},
        {eclipse.Penumbra, tool.Eclipse.Penumbra},
        {eclipse.NotToScale, tool.Eclipse.NotToScale},
        {eclipse.Total, tool.Eclipse.Total},
        {eclipse.Annular, tool.Eclipse.Annular},
        {eclipse.Lengths, tool.Eclipse.Lengths},
        {eclipse.Angles, tool.Eclipse.Angles},
        {eclipse.Distances, tool.Eclipse.Distances},
        {eclipse.FromMiddle, tool.Eclipse.FromMiddle},
        {eclipse.FromPenumbra, tool.Eclipse.FromPenumbra},
        {eclipse.DigitGroup, tool.Eclipse.DigitGroup},
        {eclipse.DecimalSign, tool.Eclipse.DecimalSign},
    };
}

TEST(ToolLanguageTest, DrawsTheWindowsWordsInEveryLanguage) {
    const QLocale before;
    for (const char* code : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(code);
        QTranslator translator;
        if (std::string(code) != "en") {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/dimmerlin_") + code));
            QCoreApplication::installTranslator(&translator);
        }
        QLocale::setDefault(QLocale(QString::fromLatin1(code)));
        const std::optional<ToolLanguage> tool = ToolLanguageNamed(code);
        ASSERT_TRUE(tool);
        for (const auto& [window, ours] : SideBySide(*tool)) {
            EXPECT_EQ(ours, window);
        }
        QCoreApplication::removeTranslator(&translator);
    }
    QLocale::setDefault(before);
}

TEST(ToolLanguageTest, SpeaksOnlyTheCatalogues) {
    EXPECT_EQ(ToolLanguageCodes(), "de, en, es or fr");
    for (const char* code : {"it", "", "DE", "de_DE", "english"}) {
        EXPECT_FALSE(ToolLanguageNamed(code)) << code;
    }
}

} // namespace
} // namespace dimmerlin
