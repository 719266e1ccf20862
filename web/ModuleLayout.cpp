// The layout of the blocks that the page and the module share, and the names of the
// enumerations their fields hold, as JSON text: web/make-module-layout.mjs writes the page's copy
// from it at build time, so that the page's JavaScript names what the C++ declares and never
// counts positions or copies an enumeration's order; and the constants it shares with the
// window (the designed drawing area, the inset's size, how near a press picks up a mark) and the
// number that stands for no column. The model's table of the inputs comes as JSON text too, for
// web/make-scene-inputs.mjs.

#include "DesignedArea.h"
#include "DrawLampInset.h"
#include "EclipseExplanation.h"
#include "EclipseInputs.h"
#include "Explanation.h"
#include "LampKind.h"
#include "LampView.h"
#include "PageAnswers.h"
#include "PageScene.h"
#include "PageShown.h"
#include "PlateScale.h"
#include "SceneInputs.h"
#include "ScenePresets.h"
#include "ShadowMeasures.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace dimmerlin;

// Each enumerator's name in the page; a value past the last one has none. The switches name
// every enumerator, so that one added in C++ without a name here stops the build.
constexpr std::string_view NameOf(ShadowCase value) {
    switch (value) {
    case ShadowCase::HardShadow:
        return "hardShadow";
    case ShadowCase::PenumbrasUnderAPixel:
        return "penumbrasUnderAPixel";
    case ShadowCase::UmbraAndPenumbras:
        return "umbraAndPenumbras";
    case ShadowCase::PenumbrasMeet:
        return "penumbrasMeet";
    case ShadowCase::PenumbrasOverlap:
        return "penumbrasOverlap";
    }
    return {};
}

constexpr std::string_view NameOf(ColumnZone value) {
    switch (value) {
    case ColumnZone::Lit:
        return "lit";
    case ColumnZone::LeftPenumbra:
        return "leftPenumbra";
    case ColumnZone::RightPenumbra:
        return "rightPenumbra";
    case ColumnZone::BothPenumbras:
        return "bothPenumbras";
    case ColumnZone::Umbra:
        return "umbra";
    }
    return {};
}

constexpr std::string_view NameOf(PredictMode value) {
    switch (value) {
    case PredictMode::Off:
        return "off";
    case PredictMode::Marking:
        return "marking";
    case PredictMode::Checked:
        return "checked";
    }
    return {};
}

constexpr std::string_view NameOf(LookBackBy value) {
    switch (value) {
    case LookBackBy::Pointer:
        return "pointer";
    case LookBackBy::Keyboard:
        return "keyboard";
    }
    return {};
}

constexpr std::string_view NameOf(ShownAction value) {
    switch (value) {
    case ShownAction::None:
        return "none";
    case ShownAction::SetFit:
        return "setFit";
    case ShownAction::SetLabels:
        return "setLabels";
    case ShownAction::SetProfile:
        return "setProfile";
    case ShownAction::SetPredicting:
        return "setPredicting";
    case ShownAction::Check:
        return "check";
    case ShownAction::Again:
        return "again";
    case ShownAction::PointAt:
        return "pointAt";
    case ShownAction::ReleasePointer:
        return "releasePointer";
    case ShownAction::ToggleLookBack:
        return "toggleLookBack";
    case ShownAction::MoveLookBack:
        return "moveLookBack";
    case ShownAction::LookBackToEdge:
        return "lookBackToEdge";
    case ShownAction::EndLookBack:
        return "endLookBack";
    case ShownAction::Reset:
        return "reset";
    }
    return {};
}

// The names of the page's texts for the eclipse's sentences.
constexpr std::string_view NameOf(EclipseSentenceId value) {
    switch (value) {
    case EclipseSentenceId::Total:
        return "eclipseTotal";
    case EclipseSentenceId::Annular:
        return "eclipseAnnular";
    case EclipseSentenceId::Partial:
        return "eclipsePartial";
    case EclipseSentenceId::None:
        return "eclipseNone";
    }
    return {};
}

constexpr std::string_view NameOf(SentenceId value) {
    switch (value) {
    case SentenceId::MeasuresHardShadow:
        return "measuresHardShadow";
    case SentenceId::MeasuresPenumbrasUnderAPixel:
        return "measuresPenumbrasUnderAPixel";
    case SentenceId::MeasuresUmbraAndPenumbras:
        return "measuresUmbraAndPenumbras";
    case SentenceId::MeasuresPenumbrasMeet:
        return "measuresPenumbrasMeet";
    case SentenceId::MeasuresPenumbrasOverlap:
        return "measuresPenumbrasOverlap";
    case SentenceId::FormulaOverlap:
        return "formulaOverlap";
    case SentenceId::FormulaUmbra:
        return "formulaUmbra";
    case SentenceId::WhyTheyDiffer:
        return "whyTheyDiffer";
    case SentenceId::ColumnLit:
        return "columnLit";
    case SentenceId::ColumnUmbra:
        return "columnUmbra";
    case SentenceId::ColumnPenumbra:
        return "columnPenumbra";
    case SentenceId::ColumnBothPenumbras:
        return "columnBothPenumbras";
    case SentenceId::InsetPointLampSeen:
        return "insetPointLampSeen";
    case SentenceId::InsetPointLampHidden:
        return "insetPointLampHidden";
    case SentenceId::InsetSeen:
        return "insetSeen";
    case SentenceId::ShadowHidden:
        return "shadowHidden";
    case SentenceId::ColumnAllLampsSeen:
        return "columnAllLampsSeen";
    case SentenceId::ColumnSomeLampsSeen:
        return "columnSomeLampsSeen";
    case SentenceId::ColumnNoLampSeen:
        return "columnNoLampSeen";
    case SentenceId::ColumnColoursSeen:
        return "columnColoursSeen";
    case SentenceId::ColumnRoundLampLit:
        return "columnRoundLampLit";
    case SentenceId::ColumnRoundLampPart:
        return "columnRoundLampPart";
    case SentenceId::ColumnRoundLampHidden:
        return "columnRoundLampHidden";
    case SentenceId::InsetLampsSeen:
        return "insetLampsSeen";
    case SentenceId::InsetColoursSeen:
        return "insetColoursSeen";
    case SentenceId::MeasuresHardShadowCm:
        return "measuresHardShadowCm";
    case SentenceId::MeasuresPenumbrasUnderAPixelCm:
        return "measuresPenumbrasUnderAPixelCm";
    case SentenceId::MeasuresUmbraAndPenumbrasCm:
        return "measuresUmbraAndPenumbrasCm";
    case SentenceId::MeasuresPenumbrasMeetCm:
        return "measuresPenumbrasMeetCm";
    case SentenceId::MeasuresPenumbrasOverlapCm:
        return "measuresPenumbrasOverlapCm";
    case SentenceId::FormulaOverlapCm:
        return "formulaOverlapCm";
    case SentenceId::FormulaUmbraCm:
        return "formulaUmbraCm";
    case SentenceId::PlateScaleCm:
        return "plateScaleCm";
    case SentenceId::PredictionResult:
        return "predictionResult";
    case SentenceId::PredictionResultOverlap:
        return "predictionResultOverlap";
    case SentenceId::ToleranceInPixels:
        return "toleranceInPixels";
    case SentenceId::ToleranceCm:
        return "toleranceCm";
    case SentenceId::MarkRightOn:
        return "markRightOn";
    case SentenceId::MarkTooFarLeft:
        return "markTooFarLeft";
    case SentenceId::MarkTooFarRight:
        return "markTooFarRight";
    case SentenceId::MarkTooFarLeftCm:
        return "markTooFarLeftCm";
    case SentenceId::MarkTooFarRightCm:
        return "markTooFarRightCm";
    case SentenceId::MarkLeftOfAxisCm:
        return "markLeftOfAxisCm";
    case SentenceId::MarkRightOfAxisCm:
        return "markRightOfAxisCm";
    case SentenceId::MarkOnTheAxis:
        return "markOnTheAxis";
    case SentenceId::InsetRoundLampSeen:
        return "insetRoundLampSeen";
    }
    return {};
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

constexpr std::string_view KindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Number:
        return "number";
    case FieldKind::Flag:
        return "flag";
    case FieldKind::Column:
        return "column";
    case FieldKind::Enumeration:
        return "enumeration";
    }
    return {};
}

// "name": {"size": bytes, "fields": [...]}
template <typename Block>
std::string BlockLayout(std::string_view name, std::span<const BlockField> fields) {
    std::string text =
        Quoted(name) + ":{\"size\":" + std::to_string(sizeof(Block)) + ",\"fields\":[";
    for (const BlockField& field : fields) {
        text += (&field == fields.data() ? "{" : ",{") + std::string("\"name\":") +
                Quoted(field.Name) + ",\"offset\":" + std::to_string(field.Offset) +
                ",\"count\":" + std::to_string(field.Count) +
                ",\"kind\":" + Quoted(KindName(field.Kind));
        if (field.Kind == FieldKind::Enumeration) {
            text += ",\"enumeration\":" + Quoted(field.Enumeration);
        }
        text += "}";
    }
    return text + "]}";
}

// "LampKind": ["strip", "2", ...], the kinds by their place in EveryLampKind.
std::string LampKindNames() {
    std::string text = Quoted("LampKind") + ":[";
    for (const LampKind kind : EveryLampKind()) {
        text += (kind == LampKind::Strip() ? "" : ",") + Quoted(kind.Name());
    }
    return text + "]";
}

// "Name": ["first", ...], in the enumerators' order.
template <typename Enumeration> std::string EnumerationNames(std::string_view name) {
    std::string text = Quoted(name) + ":[";
    for (int value = 0; !NameOf(static_cast<Enumeration>(value)).empty(); ++value) {
        text += (value == 0 ? "" : ",") + Quoted(NameOf(static_cast<Enumeration>(value)));
    }
    return text + "]";
}

std::string LayoutText() {
    return "{\"blocks\":{" + BlockLayout<PageScene>("scene", PageSceneFields) + "," +
           BlockLayout<PageMeasures>("measures", PageMeasuresFields) + "," +
           BlockLayout<PageLookBack>("lookBack", PageLookBackFields) + "," +
           BlockLayout<PageMarks>("marks", PageMarksFields) + "," +
           BlockLayout<PageCheck>("check", PageCheckFields) + "," +
           BlockLayout<PageArea>("area", PageAreaFields) + "," +
           BlockLayout<PagePlacement>("placement", PagePlacementFields) + "," +
           BlockLayout<PageBoxPlace>("boxPlace", PageBoxPlaceFields) + "," +
           BlockLayout<PageShown>("shown", PageShownFields) + "," +
           BlockLayout<PageSentences>("sentences", PageSentencesFields) + "," +
           BlockLayout<PageEclipseSentence>("eclipseSentence", PageEclipseSentenceFields) +
           "},\"enumerations\":{" + EnumerationNames<ShadowCase>("ShadowCase") + "," +
           EnumerationNames<ColumnZone>("ColumnZone") + "," +
           EnumerationNames<PredictMode>("PredictMode") + "," +
           EnumerationNames<LookBackBy>("LookBackBy") + "," +
           EnumerationNames<ShownAction>("ShownAction") + "," +
           EnumerationNames<SentenceId>("SentenceId") + "," +
           EnumerationNames<EclipseSentenceId>("EclipseSentenceId") + "," + LampKindNames() +
           "},\"constants\":{\"designedArea\":{\"width\":" + std::to_string(DesignedWidth) +
           ",\"height\":" + std::to_string(DesignedHeight) +
           "},\"lampInset\":{\"width\":" + std::to_string(LampInsetWidth) +
           ",\"height\":" + std::to_string(LampInsetHeight) +
           "},\"plateHundredths\":{\"least\":" + std::to_string(LeastPlateHundredths) +
           ",\"greatest\":" + std::to_string(GreatestPlateHundredths) +
           "},\"dragReach\":" + std::to_string(DragReach) +
           ",\"noColumn\":" + std::to_string(INT32_MIN) + "}}";
}

// [{"key": "ds", "min": 0, ...}, ...], a row for each input in the table's order.
std::string SceneInputsText() {
    std::string text = "[";
    for (const SceneInputInfo& info : SceneInputTable) {
        text += (&info == SceneInputTable.data() ? "{" : ",{") + std::string("\"key\":") +
                Quoted(info.Name) + ",\"min\":" + std::to_string(info.Min) +
                ",\"max\":" + std::to_string(info.Max) +
                ",\"start\":" + std::to_string(info.Start) +
                ",\"vertical\":" + (info.Direction == BarDirection::Vertical ? "true" : "false") +
                ",\"pageSize\":" + std::to_string(info.PageSize) +
                ",\"smallChange\":" + std::to_string(info.SmallChange) +
                ",\"largeChange\":" + std::to_string(info.LargeChange) + "}";
    }
    return text + "]";
}

// [{"key": "moon", "min": 356400, ...}, ...]: the eclipse's distances in the table's order, each
// with its step.
std::string EclipseInputsText() {
    std::string text = "[";
    for (const EclipseInputInfo& info : EclipseInputTable) {
        text += (&info == EclipseInputTable.data() ? "{" : ",{") + std::string("\"key\":") +
                Quoted(info.Name) + ",\"min\":" + std::to_string(info.Min) +
                ",\"max\":" + std::to_string(info.Max) +
                ",\"start\":" + std::to_string(info.Start) +
                ",\"step\":" + std::to_string(info.Step) + "}";
    }
    return text + "]";
}

// [{"name": "just-meet", "ds": 150, "dl": 150, "w2l": 50, "lamp": "strip"}, ...]: the presets of
// the classroom's scene in the table's order; the page has no eclipse.
std::string ScenePresetsText() {
    std::string text = "[";
    for (const ScenePreset& preset : ScenePresets()) {
        if (preset.View != PresetView::Scene) {
            continue;
        }
        text += (text == "[" ? "{" : ",{") + std::string("\"name\":") + Quoted(preset.Name) +
                ",\"ds\":" + std::to_string(preset.Scene.Ds()) +
                ",\"dl\":" + std::to_string(preset.Scene.Dl()) +
                ",\"w2l\":" + std::to_string(preset.Scene.W2l()) +
                ",\"lamp\":" + Quoted(preset.Scene.Lamp().Name()) + "}";
    }
    return text + "]";
}

} // namespace

extern "C" {

// The presets' table as UTF-8 JSON text ended by a 0 byte, valid for the module's lifetime.
EMSCRIPTEN_KEEPALIVE const char* ScenePresetTableText() {
    static const std::string table = ScenePresetsText();
    return table.c_str();
}

// The inputs' table as UTF-8 JSON text ended by a 0 byte, valid for the module's lifetime.
EMSCRIPTEN_KEEPALIVE const char* SceneInputTableText() {
    static const std::string table = SceneInputsText();
    return table.c_str();
}

// The eclipse's distances as UTF-8 JSON text ended by a 0 byte, valid for the module's lifetime.
EMSCRIPTEN_KEEPALIVE const char* EclipseInputTableText() {
    static const std::string table = EclipseInputsText();
    return table.c_str();
}

// The layout as UTF-8 JSON text ended by a 0 byte, valid for the module's lifetime.
EMSCRIPTEN_KEEPALIVE const char* ModuleLayout() {
    static const std::string layout = LayoutText();
    return layout.c_str();
}
}
