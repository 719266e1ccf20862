#pragma once

#include "DiagramLabels.h"
#include "EclipsePicture.h"
#include "ProfileGraph.h"
#include "ScaleRuler.h"
#include "SweepPlotTexts.h"

#include <optional>
#include <string>
#include <string_view>

namespace dimmerlin {

// Every word dimmerlin-render draws, in one language of the window's catalogues (--lang); its
// help and messages stay English.
struct ToolLanguage {
    std::string Code = "en";
    LabelTexts Labels;
    ProfileGraphTexts Profile;
    RulerTexts Ruler;
    EclipseTexts Eclipse;
    SweepPlotTexts Plot;
};

// The language of the code ("de"), or nothing when the catalogues have none by that code.
std::optional<ToolLanguage> ToolLanguageNamed(std::string_view code);

// The codes the tool speaks, "de, en, es or fr", for a message.
std::string ToolLanguageCodes();

} // namespace dimmerlin
