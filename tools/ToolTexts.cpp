// The words dimmerlin-render draws on its pictures. There is one catalogue for the window, the
// page and the tool: lupdate (scripts/update-translations) reads this file with the window's
// sources, so that the tool's own texts enter ui/translations/*.ts and are translated there, and
// at build time make-tool-texts.py reads it again and writes the tool's table in every language
// from those files, failing on any text that is missing or unfinished there. Nothing compiles
// this file.
//
// Each entry is the name of a text in that table (ToolText::NAME), and the text:
//   - QT_TRANSLATE_NOOP("Tool", ...): a text of the tool alone;
//   - WindowText(context, ...) and WindowTextWithComment(context, ..., comment): a text the
//     window draws on its picture, which the tool draws in the window's words. lupdate does not
//     read these, so the build fails when the window stops saying one.
// %1 and %2 are filled in by the tool, as arg() does in the window.

#define WindowText(context, text) text
#define WindowTextWithComment(context, text, comment) text

struct ToolTextEntry {
    const char* Name;
    const char* Text;
};

[[maybe_unused]] constexpr ToolTextEntry ToolTexts[] = {
    // The labels.
    {"Lamp", WindowText("dimmerlin::TFormMain", "Lamp")},
    {"Plate", WindowText("dimmerlin::TFormMain", "Plate")},
    {"Screen", WindowText("dimmerlin::TFormMain", "Screen")},
    {"Umbra", WindowText("dimmerlin::TFormMain", "Umbra")},
    {"Penumbra", WindowText("dimmerlin::TFormMain", "Penumbra")},

    // The profile graph under the band, and the ruler.
    {"ProfileTitle", WindowText("dimmerlin::TFormMain", "Part of the lamp seen; widths in pixels")},
    {"ProfileTitleInCentimetres",
     WindowText("dimmerlin::TFormMain", "Part of the lamp seen; widths in cm")},
    {"ProfilePenumbra", WindowTextWithComment("dimmerlin::TFormMain", "penumbra",
                                              "the graph's name of a penumbra's width")},
    {"ProfileUmbra", WindowTextWithComment("dimmerlin::TFormMain", "umbra",
                                           "the graph's name of the umbra's width")},
    {"ProfileOverlap", WindowTextWithComment("dimmerlin::TFormMain", "antumbra",
                                             "the graph's name of the penumbras' overlap")},
    {"RulerUnit", WindowText("dimmerlin::TFormMain", "cm")},

    // The eclipse's picture.
    {"Sun", WindowText("dimmerlin::TFormMain", "Sun")},
    {"Moon", WindowText("dimmerlin::TFormMain", "Moon")},
    {"Earth", WindowText("dimmerlin::TFormMain", "Earth")},
    {"EclipseUmbra", WindowTextWithComment("dimmerlin::TFormMain", "umbra",
                                           "the eclipse picture's name of the Moon's umbra")},
    {"EclipseAntumbra",
     WindowTextWithComment("dimmerlin::TFormMain", "antumbra",
                           "the eclipse picture's name of the cone beyond the umbra's apex, "
                           "which gives an annular eclipse")},
    {"EclipsePenumbra", WindowTextWithComment("dimmerlin::TFormMain", "penumbra",
                                              "the eclipse picture's name of the Moon's penumbra")},
    {"NotToScale", WindowText("dimmerlin::TFormMain", "Not to scale; the numbers are true")},
    {"TotalEclipse",
     WindowText("dimmerlin::TFormMain", "Total eclipse: umbra %1 km wide on the Earth")},
    {"AnnularEclipse",
     WindowText("dimmerlin::TFormMain", "Annular eclipse: antumbra %1 km wide on the Earth")},
    {"EclipseLengths",
     WindowText("dimmerlin::TFormMain", "Umbra %1 km long; penumbra %2 km wide on the Earth")},
    {"EclipseAngles",
     WindowText("dimmerlin::TFormMain", "Seen from the Earth: the Sun %1', the Moon %2' wide")},
    {"EclipseDistances",
     WindowText("dimmerlin::TFormMain", "From the Earth's centre: the Moon %1 km, the Sun %2 km")},
    {"FromMiddle", WindowTextWithComment("dimmerlin::TFormMain", "From the shadow's middle",
                                         "the caption of the Sun as the middle of the Moon's "
                                         "shadow on the Earth sees it")},
    {"FromPenumbra",
     WindowTextWithComment("dimmerlin::TFormMain", "Halfway out in the penumbra",
                           "the caption of the Sun as a point of the Earth halfway between the "
                           "shadow's middle and the penumbra's edge sees it")},

    // The sweep's plot: its title names the two inputs that stay fixed, each as the bar's words
    // name it ("Lamp to plate: 150 px").
    //: The sweep plot's title; %1 and %2 are the inputs that stay fixed, e.g. "Lamp to plate:
    //: 150 px".
    {"PlotTitle", QT_TRANSLATE_NOOP("Tool", "Shadow widths in pixels (%1, %2)")},
    {"DsCaption", WindowText("dimmerlin::BarCaption", "Plate to screen")},
    {"DlCaption", WindowText("dimmerlin::BarCaption", "Lamp to plate")},
    {"W2lCaption", WindowText("dimmerlin::BarCaption", "Lamp half-width")},
    {"BarCaption", WindowText("dimmerlin::BarCaption", "%1: %2 px")},
    //: The sweep plot's x axis when the plate-to-screen distance is swept.
    {"DsAxis", QT_TRANSLATE_NOOP("Tool", "Distance from the plate to the screen in pixels")},
    //: The sweep plot's x axis when the lamp-to-plate distance is swept.
    {"DlAxis", QT_TRANSLATE_NOOP("Tool", "Distance from the lamp to the plate in pixels")},
    //: The sweep plot's x axis when the lamp's half-width is swept.
    {"W2lAxis", QT_TRANSLATE_NOOP("Tool", "Half-width of the lamp in pixels")},
    //: The sweep plot's legend: the whole shadow's width.
    {"PlotShadow", QT_TRANSLATE_NOOP("Tool", "whole shadow")},
    //: The sweep plot's legend: the width of one penumbra.
    {"PlotPenumbra", QT_TRANSLATE_NOOP("Tool", "penumbra (each)")},
    //: The sweep plot's legend: the umbra's width.
    {"PlotUmbra", QT_TRANSLATE_NOOP("Tool", "umbra")},
};
