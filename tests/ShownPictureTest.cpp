// The rules of what a drawing area shows, as one table of start state, action and result, and
// the keyboard's look back and the choice of sentences over the same type.

#include "ShownPicture.h"
#include "DesignedArea.h"
#include "Explanation.h"
#include "ShadowScene.h"
#include "ShownPoints.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

// The user's actions on the switches: the keys F, L, G and P and predict mode's check, on or off.
enum class Act {
    FitOn,
    FitOff,
    LabelsOn,
    LabelsOff,
    GraphOn,
    GraphOff,
    PredictOn,
    PredictOff,
    Check,
    Again,
    Reset
};

// Maps each act to one call on ShownPicture; the table below drives the picture only through it.
void Do(ShownPicture& shown, Act act) {
    switch (act) {
    case Act::FitOn:
        shown.SetFit(true);
        break;
    case Act::FitOff:
        shown.SetFit(false);
        break;
    case Act::LabelsOn:
        shown.SetLabels(true);
        break;
    case Act::LabelsOff:
        shown.SetLabels(false);
        break;
    case Act::GraphOn:
        shown.SetProfile(true);
        break;
    case Act::GraphOff:
        shown.SetProfile(false);
        break;
    case Act::PredictOn:
        shown.SetPredicting(true);
        break;
    case Act::PredictOff:
        shown.SetPredicting(false);
        break;
    case Act::Check:
        shown.Check();
        break;
    case Act::Again:
        shown.Again();
        break;
    case Act::Reset:
        shown.Reset();
        break;
    }
}

// What the picture shows: the view, the labels, the graph and predict mode.
struct Seen {
    // True for the fit view, false for the designed view.
    bool Fit;
    bool Labels;
    bool Graph;
    // Off, Marking before the check, or Checked after it.
    PredictMode Predict;

    friend bool operator==(const Seen&, const Seen&) = default;
};

// Lets a failing EXPECT_EQ print the state in words.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << (seen.Fit ? "fit" : "designed") << (seen.Labels ? ", labels" : "")
               << (seen.Graph ? ", graph" : "") << ", predict " << static_cast<int>(seen.Predict);
}

Seen SeenIn(const ShownPicture& shown) {
    return {shown.Fit(), shown.Labels(), shown.Profile(), shown.Predict()};
}

// Short names that keep the table's rows to one line.
constexpr PredictMode Off = PredictMode::Off;
constexpr PredictMode Marking = PredictMode::Marking;
constexpr PredictMode Checked = PredictMode::Checked;

struct Rule {
    const char* Why;
    std::vector<Act> Start; // from the designed view at start
    // Applied after every act in Start.
    Act Action;
    Seen Result;
};

TEST(ShownPictureTest, RulesOfTheSwitches) {
    using enum Act;
    // Together the rows give these rules. The graph and predict mode each end the fit view, and
    // give it back when switched off, unless the designed view was chosen meanwhile. While predict
    // mode is marking, the fit view, the graph and Reset wait for the check; labels do not wait.
    // Labels follow the fit view until they are chosen.
    const Rule rules[] = {
        {"the fit view brings the labels, which follow it", {}, FitOn, {true, true, false, Off}},
        {"and leaving it takes them away", {FitOn}, FitOff, {false, false, false, Off}},
        {"the graph ends the fit view", {FitOn}, GraphOn, {false, false, true, Off}},
        {"the graph off brings back the fit view it ended",
         {FitOn, GraphOn},
         GraphOff,
         {true, true, false, Off}},
        {"the graph off in the designed view stays there",
         {GraphOn},
         GraphOff,
         {false, false, false, Off}},
        {"predict mode ends the fit view", {FitOn}, PredictOn, {false, false, false, Marking}},
        {"predict mode off brings back the fit view it ended",
         {FitOn, PredictOn},
         PredictOff,
         {true, true, false, Off}},
        {"so does predict mode after a check",
         {FitOn, PredictOn, Check},
         PredictOff,
         {true, true, false, Off}},
        {"the fit view ends the graph", {GraphOn}, FitOn, {true, true, false, Off}},
        {"the fit view ends predict mode after the check",
         {PredictOn, Check},
         FitOn,
         {true, true, false, Off}},
        {"the fit view waits for the check", {PredictOn}, FitOn, {false, false, false, Marking}},
        {"the fit view chosen over a graph that ended it",
         {FitOn, GraphOn},
         FitOn,
         {true, true, false, Off}},
        {"predict mode ends the graph", {GraphOn}, PredictOn, {false, false, false, Marking}},
        {"the graph ends predict mode after the check",
         {PredictOn, Check},
         GraphOn,
         {false, false, true, Off}},
        {"the graph waits for the check", {PredictOn}, GraphOn, {false, false, false, Marking}},
        {"Reset waits for the check", {PredictOn}, Reset, {false, false, false, Marking}},
        {"Reset after the check ends predict mode",
         {PredictOn, Check},
         Reset,
         {false, false, false, Off}},
        {"a new try holds the fit view back again",
         {PredictOn, Check, Again},
         FitOn,
         {false, false, false, Marking}},
        {"P leaves predict mode before the check",
         {PredictOn},
         PredictOff,
         {false, false, false, Off}},
        {"labels wait for nothing: predict mode paints none",
         {PredictOn},
         LabelsOn,
         {false, true, false, Marking}},
        {"the fit view comes back through graph and predict mode",
         {FitOn, GraphOn, PredictOn},
         PredictOff,
         {true, true, false, Off}},
        {"the designed view chosen under the graph stays after it",
         {FitOn, GraphOn, FitOff},
         GraphOff,
         {false, false, false, Off}},
        {"labels chosen off stay off in the fit view",
         {LabelsOff},
         FitOn,
         {true, false, false, Off}},
        {"labels chosen on stay on in the designed view",
         {FitOn, LabelsOn},
         FitOff,
         {false, true, false, Off}},
        {"labels chosen on stay on with the graph", {LabelsOn}, GraphOn, {false, true, true, Off}},
        {"labels are a choice of their own", {FitOn}, LabelsOff, {true, false, false, Off}},
        {"a check shows the shadow", {PredictOn}, Check, {false, false, false, Checked}},
        {"again hides it for a new try", {PredictOn, Check}, Again, {false, false, false, Marking}},
        {"a check needs predict mode", {}, Check, {false, false, false, Off}},
        {"again needs a check", {PredictOn}, Again, {false, false, false, Marking}},
        {"predict mode on again keeps the check",
         {PredictOn, Check},
         PredictOn,
         {false, false, false, Checked}},
        {"predict mode off at start changes nothing", {}, PredictOff, {false, false, false, Off}},
    };
    for (const Rule& rule : rules) {
        // Each rule starts from a new picture, so no rule depends on another.
        ShownPicture shown(DesignedWidth, DesignedHeight, SceneInputs());
        for (const Act act : rule.Start) {
            Do(shown, act);
        }
        Do(shown, rule.Action);
        EXPECT_EQ(SeenIn(shown), rule.Result) << rule.Why;
        // The guarantees hold in every state the table reaches.
        EXPECT_FALSE(shown.Profile() && shown.Predicting()) << rule.Why;
        EXPECT_FALSE(shown.Fit() && (shown.Profile() || shown.Predicting())) << rule.Why;
    }
}

// The keyboard's look back, by the keys that drive it: Enter or Space, the arrows by 1 or 10,
// Home and End, Escape.
enum class Key {
    Toggle,
    Left,
    Right,
    ShiftLeft,
    ShiftRight,
    Home,
    End,
    Escape,
    // Press, Release, Predict, Narrow and NoColumns are pointer and area events, listed with the
    // keys so rows can mix them.
    Press,
    Release,
    Predict,
    Narrow,
    NoColumns
};

void Apply(ShownPicture& shown, Key key) {
    switch (key) {
    case Key::Toggle:
        shown.ToggleLookBack();
        break;
    case Key::Left:
        shown.MoveLookBack(-1);
        break;
    case Key::Right:
        shown.MoveLookBack(1);
        break;
    case Key::ShiftLeft:
        shown.MoveLookBack(-10);
        break;
    case Key::ShiftRight:
        shown.MoveLookBack(10);
        break;
    case Key::Home:
        shown.LookBackToEdge(false);
        break;
    case Key::End:
        shown.LookBackToEdge(true);
        break;
    case Key::Escape:
        shown.EndLookBack();
        break;
    case Key::Press:
        // The pointer's column is kept as given, left of column 0, while the keyboard's is held
        // inside the area.
        shown.PointAt(-30);
        break; // a pointer may be dragged beyond the area
    case Key::Release:
        shown.ReleasePointer();
        break;
    case Key::Predict:
        shown.SetPredicting(true);
        break;
    case Key::Narrow:
        // Narrows the area to 300 columns, so a look back past column 299 falls outside it.
        shown.SetArea(300, DesignedHeight);
        break;
    case Key::NoColumns:
        shown.SetArea(0, DesignedHeight);
        break;
    }
}

TEST(ShownPictureTest, KeyboardLookBack) {
    const ShownPicture start(DesignedWidth, DesignedHeight, SceneInputs());
    // At start the left penumbra runs from the shadow's outer left edge to the umbra's.
    const ShadowScene scene = ComputeShadowScene(DesignedWidth, SceneInputs());
    // Toggle starts here; the asserts hold it in the left penumbra, within one of (362 + 462) / 2
    // = 412 at start.
    const int middle = StartColumn(start);
    ASSERT_EQ(LookBackAtColumn(middle, start).Zone, ColumnZone::LeftPenumbra);
    EXPECT_NEAR(middle, (scene.OuterLeftX + scene.UmbraLeftX) / 2, 1);

    using enum Key;
    using Keyboard = LookBack;
    // Every keyboard row expects this source, so Keyboard{column, By} reads as the keys' look back
    // at that column.
    constexpr LookBackBy By = LookBackBy::Keyboard;
    struct Row {
        const char* Why;
        std::vector<Key> Keys;
        std::optional<LookBack> Result;
    };
    // The keys' look back is held between 0 and this column.
    const int last = DesignedWidth - 1;
    // The keyboard's column is clamped to the area and remembered after Escape and after a
    // pointer's release. It is pulled inside a narrower area, but if Escape had already ended it
    // and the area then narrows past it, it starts anew at StartColumn. It is dropped when the
    // area has no columns or predict mode starts. A held pointer overrides the keys until it is
    // released.
    const Row rows[] = {
        {"nothing at start", {}, std::nullopt},
        {"Enter starts in the middle of the left penumbra", {Toggle}, Keyboard{middle, By}},
        {"and again ends it", {Toggle, Toggle}, std::nullopt},
        {"a pixel at a time", {Toggle, Right, Right, Left}, Keyboard{middle + 1, By}},
        {"ten with Shift", {Toggle, ShiftLeft}, Keyboard{middle - 10, By}},
        {"Home to the first column", {Toggle, Home}, Keyboard{0, By}},
        {"End to the last", {Toggle, End}, Keyboard{last, By}},
        {"no further than the first", {Toggle, Home, Left, ShiftLeft}, Keyboard{0, By}},
        {"no further than the last", {Toggle, End, ShiftRight}, Keyboard{last, By}},
        {"keys do nothing while it is not shown", {Right, End}, std::nullopt},
        {"Escape ends it", {Toggle, Escape}, std::nullopt},
        {"it starts again where it ended", {Toggle, Home, Escape, Toggle}, Keyboard{0, By}},
        {"a narrower area keeps it inside", {Toggle, End, Narrow}, Keyboard{299, By}},
        {"one that left it out starts anew",
         {Toggle, End, Escape, Narrow, Toggle},
         Keyboard{StartColumn(ShownPicture(300, DesignedHeight, SceneInputs())), By}},
        {"an area without columns ends it", {Toggle, NoColumns}, std::nullopt},
        {"and has none to start at", {NoColumns, Toggle}, std::nullopt},
        {"a held pointer takes over", {Toggle, Press}, LookBack{-30, LookBackBy::Pointer}},
        {"the keys leave it alone", {Press, Toggle, Right}, LookBack{-30, LookBackBy::Pointer}},
        {"its release ends it", {Press, Release}, std::nullopt},
        {"the keyboard's comes back where it was",
         {Toggle, Right, Press, Release, Toggle},
         Keyboard{middle + 1, By}},
        {"predict mode ends it", {Toggle, Predict}, std::nullopt},
        {"and holds back the keys", {Predict, Toggle}, std::nullopt},
        {"and the pointer", {Predict, Press}, std::nullopt},
    };
    for (const Row& row : rows) {
        // Each row works on its own copy of start.
        ShownPicture shown = start;
        for (const Key key : row.Keys) {
            Apply(shown, key);
        }
        // LookingBack is empty when no look back is shown.
        EXPECT_EQ(shown.LookingBack(), row.Result) << row.Why;
    }
}

TEST(ShownPictureTest, LookBackStartsInTheFitViewsLeftPenumbra) {
    // A scene with an umbra between its penumbras; the start column is found among the fit view's
    // columns.
    ShownPicture shown(DesignedWidth, DesignedHeight, SceneInputs(100, 50, 10));
    shown.SetFit(true);
    shown.ToggleLookBack();
    ASSERT_TRUE(shown.LookingBack());
    EXPECT_EQ(LookBackAtColumn(shown.LookingBack()->Column, shown).Zone, ColumnZone::LeftPenumbra);
    // A point lamp casts no penumbra: the middle of the area.
    ShownPicture hard(DesignedWidth, DesignedHeight, SceneInputs(150, 150, 0));
    hard.ToggleLookBack();
    // With no penumbra to start in, the look back starts at half the width.
    EXPECT_EQ(hard.LookingBack()->Column, DesignedWidth / 2);
}

// Keeps only the ids, so rows compare which sentences are said and not their numbers.
std::vector<SentenceId> Ids(const std::vector<Sentence>& sentences) {
    std::vector<SentenceId> ids;
    for (const Sentence& sentence : sentences) {
        ids.push_back(sentence.Id);
    }
    return ids;
}

// Which sentence is said where, in each state of predict mode: while the marks are made what a
// point sees and the measures are held back, and a check brings them back.
TEST(ShownPictureTest, SentencesHeldBackWhileTheShadowIsHidden) {
    using enum SentenceId;
    ShownPicture shown(DesignedWidth, DesignedHeight, SceneInputs());
    const ShadowScene scene = ComputeShadowScene(DesignedWidth, SceneInputs());
    // The middle of the umbra, 462 at start, where the umbra's edges meet; the tooltip below is
    // asked for on the base line there.
    const int umbra = (scene.UmbraLeftX + scene.UmbraRightX) / 2;
    // The start scene's penumbras just meet, so the measures name that case.
    const std::vector<SentenceId> measures{MeasuresPenumbrasMeet, FormulaUmbra, WhyTheyDiffer};
    const auto says = [&](const char* why, std::vector<SentenceId> toolTip,
                          std::vector<SentenceId> description, std::vector<SentenceId> readout) {
        EXPECT_EQ(Ids(ToolTip(shown, umbra, BaseY(umbra))), toolTip) << why;
        EXPECT_EQ(Ids(Description(shown)), description) << why;
        EXPECT_EQ(Ids(Readout(shown)), readout) << why;
    };
    // Wherever the drawn widths stand beside the formula's, the sentence on why they differ does.
    says("at start", {ColumnUmbra}, measures, measures);
    // A point away from the band gives the measures instead of the column's zone.
    EXPECT_EQ(Ids(ToolTip(shown, 5, 5)), measures) << "away from the band";
    shown.SetPredicting(true);
    // While marking, the tooltip and readout say nothing and the description says only that the
    // shadow is hidden.
    says("marking", {}, {ShadowHidden}, {});
    shown.Check();
    // After the check the tooltip and description come back, while the readout stays empty.
    says("checked", {ColumnUmbra}, measures, {});
    shown.SetPredicting(false);
    shown.ToggleLookBack();
    // The start column, in the middle of the left penumbra, sees 50 percent of the lamp.
    EXPECT_EQ(LookBackSaid(shown),
              (std::vector<Sentence>{{ColumnPenumbra, {50}}, {InsetSeen, {50}}}))
        << "the middle of the penumbra sees half the lamp";
}

TEST(ShownPictureTest, SentencesAndTheirNumbers) {
    using enum SentenceId;
    struct Row {
        SceneInputs Scene;
        Sentence Measures;
        Sentence Formula;
    };
    // The numbers of the window's tooltips for the same scenes.
    const Row rows[] = {
        {{150, 150, 0}, {MeasuresHardShadow, {100}}, {FormulaUmbra, {10000, 0, 10000}}},
        {{150, 150, 50}, {MeasuresPenumbrasMeet, {100, 200}}, {FormulaUmbra, {0, 10000, 20000}}},
        {{100, 50, 10},
         {MeasuresUmbraAndPenumbras, {110, 40, 190}},
         {FormulaUmbra, {11000, 4000, 19000}}},
        {{250, 100, 60},
         {MeasuresPenumbrasOverlap, {124, 299, 474}},
         {FormulaOverlap, {12500, 30000, 47500}}},
        // A lamp with a width casts penumbras, here narrower than a pixel: never a hard shadow.
        {{1, 7, 1}, {MeasuresPenumbrasUnderAPixel, {56}}, {FormulaUmbra, {5686, 29, 5743}}},
        {{0, 150, 50}, {MeasuresHardShadow, {50}}, {FormulaUmbra, {5000, 0, 5000}}},
    };
    for (const Row& row : rows) {
        // SceneMeasures says three sentences in order: the drawn widths, the formula's, and why
        // they differ.
        const std::vector<Sentence> said = SceneMeasures(row.Scene, DesignedWidth);
        ASSERT_EQ(said.size(), 3U);
        EXPECT_EQ(said[0], row.Measures) << row.Scene.Ds();
        EXPECT_EQ(said[1], row.Formula) << row.Scene.Ds();
        EXPECT_EQ(said[2].Id, WhyTheyDiffer);
    }
}

} // namespace
} // namespace dimmerlin

namespace dimmerlin {
namespace {

// Reset from whatever the user made of the picture is the program's start in the same area:
// the start scene with the straight lamp, the designed view, nothing switched or held.
TEST(ShownPictureTest, ResetReturnsToTheStart) {
    // Changed inputs and a disc lamp, so Reset must give back the start scene and lamp as well.
    const SceneInputs changed = SceneInputs(40, 220, 90).WithLamp(LampKind::Disc());
    const struct {
        const char* Why;
        // Puts a new picture into one state away from the start.
        std::function<void(ShownPicture&)> Make;
    } states[] = {
        {"the fit view with labels chosen off",
         [](ShownPicture& s) {
             s.SetFit(true);
             s.SetLabels(false);
         }},
        {"the graph over the fit view",
         [](ShownPicture& s) {
             s.SetFit(true);
             s.SetProfile(true);
         }},
        {"a checked prediction",
         [](ShownPicture& s) {
             s.SetPredicting(true);
             s.Check();
         }},
        {"the keyboard's look back, moved",
         [](ShownPicture& s) {
             s.ToggleLookBack();
             // The look back is moved to the last column, so a restart where it ended would differ
             // from StartColumn.
             s.LookBackToEdge(true);
         }},
        {"a held pointer", [](ShownPicture& s) { s.PointAt(12); }},
    };
    for (const auto& state : states) {
        ShownPicture shown(300, 200, changed);
        state.Make(shown);
        // Pictures compare by value; this assert proves that Make really left the start.
        ASSERT_NE(shown, ShownPicture(300, 200, changed)) << state.Why;
        shown.Reset();
        // The area, 300 by 200, is kept while everything else returns to the start.
        EXPECT_EQ(shown, ShownPicture(300, 200, SceneInputs())) << state.Why;
        // Reset leaves no choice of labels behind, so labels again follow the fit view.
        EXPECT_FALSE(shown.LabelsChosen()) << state.Why;
        // The keyboard's look back starts afresh, not where it ended before.
        shown.ToggleLookBack();
        EXPECT_EQ(shown.LookingBack(), (LookBack{StartColumn(ShownPicture(300, 200, SceneInputs())),
                                                 LookBackBy::Keyboard}))
            << state.Why;
    }
}

} // namespace
} // namespace dimmerlin
