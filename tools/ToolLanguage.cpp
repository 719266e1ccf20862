/*
 * Builds a ToolLanguage from one of the generated catalogues. ToolLanguageNamed finds the
 * catalogue by its code, reads each text by its ToolText index, and pairs the texts with that
 * language's number signs, using the first row of LanguageNumberSigns when the language has none.
 * ToolLanguageCodes turns the catalogues' codes into a sorted list for messages.
 */
#include "ToolLanguage.h"

#include "ToolTextsTable.h"

#include <algorithm>
#include <vector>

namespace dimmerlin {

namespace {

// How numbers are written, as the window's locale writes them; a language missing here keeps
// the English signs.
struct NumberSigns {
    std::string_view Language;
    std::string_view DecimalSign;
    std::string_view DigitGroup;
};

// The first row must stay English, since ToolLanguageNamed starts from it and keeps it for any
// code not listed here.
constexpr NumberSigns LanguageNumberSigns[] = {
    {"en", ".", ","},
    {"de", ",", "."},
    {"es", ",", "."},
    // A narrow no-break space, as French typography and Qt's French locale group digits.
    {"fr", ",", "\u202F"},
};

} // namespace

std::optional<ToolLanguage> ToolLanguageNamed(std::string_view code) {
    // The match is exact, so "DE" or "de-AT" finds no catalogue and gives nothing.
    const auto catalogue =
        std::find_if(std::begin(ToolCatalogues), std::end(ToolCatalogues),
                     [&](const ToolCatalogue& entry) { return entry.Language == code; });
    if (catalogue == std::end(ToolCatalogues)) {
        return std::nullopt;
    }
    const auto text = [&](ToolText name) {
        // Texts is indexed by the enum's value, so each catalogue's order must follow ToolText's
        // order.
        return std::string(catalogue->Texts[static_cast<std::size_t>(name)]);
    };
    NumberSigns signs = LanguageNumberSigns[0];
    // There is no break, so if a code were listed twice, its last row would win.
    for (const NumberSigns& entry : LanguageNumberSigns) {
        if (entry.Language == code) {
            signs = entry;
        }
    }
    // These are copied into owned strings because each group of picture texts below keeps its own
    // copy of the signs.
    const std::string decimalSign(signs.DecimalSign), digitGroup(signs.DigitGroup);

    ToolLanguage language;
    language.Code = std::string(code);
    language.Labels = {text(ToolText::Lamp), text(ToolText::Plate), text(ToolText::Screen),
                       text(ToolText::Umbra), text(ToolText::Penumbra)};

    ProfileGraphTexts& profile = language.Profile;
    profile.Title = text(ToolText::ProfileTitle);
    profile.Penumbra = text(ToolText::ProfilePenumbra);
    profile.Umbra = text(ToolText::ProfileUmbra);
    profile.Overlap = text(ToolText::ProfileOverlap);
    profile.TitleInCentimetres = text(ToolText::ProfileTitleInCentimetres);
    profile.DecimalSign = decimalSign;
    language.Ruler = {text(ToolText::RulerUnit), decimalSign};

    EclipseTexts& eclipse = language.Eclipse;
    eclipse.Sun = text(ToolText::Sun);
    eclipse.Moon = text(ToolText::Moon);
    eclipse.Earth = text(ToolText::Earth);
    eclipse.Umbra = text(ToolText::EclipseUmbra);
    eclipse.Antumbra = text(ToolText::EclipseAntumbra);
    eclipse.Penumbra = text(ToolText::EclipsePenumbra);
    eclipse.NotToScale = text(ToolText::NotToScale);
    eclipse.Total = text(ToolText::TotalEclipse);
    eclipse.Annular = text(ToolText::AnnularEclipse);
    eclipse.Lengths = text(ToolText::EclipseLengths);
    eclipse.Angles = text(ToolText::EclipseAngles);
    eclipse.Distances = text(ToolText::EclipseDistances);
    eclipse.FromMiddle = text(ToolText::FromMiddle);
    eclipse.FromPenumbra = text(ToolText::FromPenumbra);
    eclipse.DigitGroup = digitGroup;
    eclipse.DecimalSign = decimalSign;

    SweepPlotTexts& plot = language.Plot;
    plot.Title = text(ToolText::PlotTitle);
    plot.FixedInput = text(ToolText::BarCaption);
    plot.InputNames = {text(ToolText::DsCaption), text(ToolText::DlCaption),
                       text(ToolText::W2lCaption)};
    plot.AxisTitles = {text(ToolText::DsAxis), text(ToolText::DlAxis), text(ToolText::W2lAxis)};
    plot.Shadow = text(ToolText::PlotShadow);
    plot.Penumbra = text(ToolText::PlotPenumbra);
    plot.Umbra = text(ToolText::PlotUmbra);
    return language;
}

std::string ToolLanguageCodes() {
    std::vector<std::string_view> codes;
    for (const ToolCatalogue& catalogue : ToolCatalogues) {
        codes.push_back(catalogue.Language);
    }
    std::sort(codes.begin(), codes.end());
    std::string text;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        // With de, en, es and fr, the separators are "", ", ", ", " and " or ", which gives "de,
        // en, es or fr". A single code gets no separator, and no catalogues give an empty string.
        const std::string_view separator = index == 0                  ? ""
                                           : index + 1 == codes.size() ? " or "
                                                                       : ", ";
        text.append(separator).append(codes[index]);
    }
    return text;
}

} // namespace dimmerlin
