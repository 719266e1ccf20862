// The browser page's texts. There is one catalogue for the window and the page: lupdate
// (scripts/update-translations) reads this file with the window's sources, so that the texts of
// the page alone enter ui/translations/*.ts and are translated there, and at build time
// make-page-texts.py reads it again and writes the page's catalogue in every language from those
// files, failing on any text that is missing or unfinished there. Nothing compiles this file.
//
// Each entry is the name by which the page's scripts ask for a text, and the text:
//   - QT_TRANSLATE_NOOP("Page", ...): a text of the page alone (QT_TRANSLATE_N_NOOP: with a
//     count, %n, which takes each language's plural forms);
//   - WindowText(context, ...): a text the window says, which the page says in the window's words
//     (WindowTextWithCount: with a count). lupdate does not read these, so the build fails when
//     the window stops saying one.
// %1, %2 and %n are filled in by the page, as arg() does in the window.

#define WindowText(context, text) text
#define WindowTextWithCount(context, text) text

struct PageText {
    const char* Name;
    const char* Text;
};

[[maybe_unused]] constexpr PageText PageTexts[] = {
    // The bars.
    {"dsName", WindowText("dimmerlin::TScrollBar", "Plate to screen distance")},
    {"dsDescription",
     WindowText("dimmerlin::TScrollBar", "Distance from the plate to the screen, %1 to %2")},
    {"dlName", WindowText("dimmerlin::TScrollBar", "Lamp to plate distance")},
    {"dlDescription",
     WindowText("dimmerlin::TScrollBar", "Distance from the lamp to the plate, %1 to %2")},
    {"w2lName", WindowText("dimmerlin::TScrollBar", "Lamp half-width")},
    {"w2lDescription",
     WindowText("dimmerlin::TScrollBar", "Half-width of the lamp, %1 to %2; %1 is a point lamp")},
    {"barToolTip", WindowText("dimmerlin::TScrollBar", "%1: %2")},
    // The words in each bar: its short name and its value ("Plate to screen: 150 px").
    {"dsCaption", WindowText("dimmerlin::BarCaption", "Plate to screen")},
    {"dlCaption", WindowText("dimmerlin::BarCaption", "Lamp to plate")},
    {"w2lCaption", WindowText("dimmerlin::BarCaption", "Lamp half-width")},
    {"barCaption", WindowText("dimmerlin::BarCaption", "%1: %2 px")},
    {"barCaptionCm", WindowText("dimmerlin::BarCaption", "%1: %2 cm")},
    //: A bar's value as a screen reader says it, e.g. "150 pixels".
    {"barValue", QT_TRANSLATE_N_NOOP("Page", "%n pixel(s)")},

    // The drawing area and what explains it.
    {"diagramName", WindowText("dimmerlin::ShadowExplainer", "Shadow diagram")},
    {"measuresHardShadow",
     WindowTextWithCount("ShadowExplanation", "Hard shadow: no penumbra; umbra %n pixel(s)")},
    {"measuresPenumbrasUnderAPixel",
     WindowTextWithCount("ShadowExplanation",
                         "The penumbras are narrower than a pixel; umbra %n pixel(s)")},
    {"measuresUmbraAndPenumbras",
     WindowText("ShadowExplanation",
                "Widths in pixels: umbra %1; penumbras %2 each; whole shadow %3")},
    {"measuresPenumbrasMeet",
     WindowText("ShadowExplanation",
                "The penumbras just meet: no umbra. Widths in pixels: penumbras %1 each; "
                "whole shadow %2")},
    {"measuresPenumbrasOverlap",
     WindowText("ShadowExplanation", "The penumbras overlap in an antumbra: no umbra. Widths in "
                                     "pixels: antumbra %1; penumbras %2 each; whole shadow %3")},
    {"formulaUmbra",
     WindowText("ShadowExplanation",
                "By the formula, in pixels: umbra %1; penumbras %2 each; whole shadow %3")},
    {"formulaOverlap",
     WindowText("ShadowExplanation",
                "By the formula, in pixels: antumbra %1; penumbras %2 each; whole shadow %3")},
    // The same in centimetres at the plate's scale.
    {"measuresHardShadowCm",
     WindowText("ShadowExplanation", "Hard shadow: no penumbra; umbra %1 cm")},
    {"measuresPenumbrasUnderAPixelCm",
     WindowText("ShadowExplanation", "The penumbras are narrower than a pixel; umbra %1 cm")},
    {"measuresUmbraAndPenumbrasCm",
     WindowText("ShadowExplanation", "Widths in cm: umbra %1; penumbras %2 each; whole shadow %3")},
    {"measuresPenumbrasMeetCm",
     WindowText("ShadowExplanation",
                "The penumbras just meet: no umbra. Widths in cm: penumbras %1 each; "
                "whole shadow %2")},
    {"measuresPenumbrasOverlapCm",
     WindowText("ShadowExplanation", "The penumbras overlap in an antumbra: no umbra. Widths in "
                                     "cm: antumbra %1; penumbras %2 each; whole shadow %3")},
    {"formulaUmbraCm",
     WindowText("ShadowExplanation",
                "By the formula, in cm: umbra %1; penumbras %2 each; whole shadow %3")},
    {"formulaOverlapCm",
     WindowText("ShadowExplanation",
                "By the formula, in cm: antumbra %1; penumbras %2 each; whole shadow %3")},
    {"plateScaleCm", WindowText("ShadowExplanation", "Scale: the plate is %1 cm wide, 50 pixels")},
    // Predict mode's result: the frame, with the tolerance and a phrase for each mark.
    {"predictionResult",
     WindowText("ShadowExplanation",
                "%1 of 4 marks right on, within %2. Outer left: %3; inner left: %4; inner right: "
                "%5; outer right: %6.")},
    {"predictionResultOverlap",
     WindowText("ShadowExplanation",
                "No umbra: the penumbras overlap, and the middle marks are the edges of the "
                "overlap. %1 of 4 marks right on, within %2. Outer left: %3; overlap left: %4; "
                "overlap right: %5; outer right: %6.")},
    // After the result: what starts a new try, by key or, on a touch screen, by the button.
    {"predictAgain", WindowText("dimmerlin::ShadowPredictor", "Press Enter for a new try.")},
    //: After predict mode's result on a touch screen, where there are no keys to press.
    {"predictAgainTouch", QT_TRANSLATE_NOOP("Page", "Tap the button for a new try.")},
    {"toleranceInPixels", WindowText("ShadowExplanation", "%1 px")},
    {"toleranceCm", WindowText("ShadowExplanation", "%1 cm")},
    {"markRightOn", WindowText("ShadowExplanation", "right on")},
    {"markTooFarLeft", WindowText("ShadowExplanation", "%1 px too far left")},
    {"markTooFarRight", WindowText("ShadowExplanation", "%1 px too far right")},
    {"markTooFarLeftCm", WindowText("ShadowExplanation", "%1 cm too far left")},
    {"markTooFarRightCm", WindowText("ShadowExplanation", "%1 cm too far right")},
    {"markLeftOfAxisCm", WindowText("ShadowExplanation", "Mark %1 is %2 cm left of the axis.")},
    {"markRightOfAxisCm", WindowText("ShadowExplanation", "Mark %1 is %2 cm right of the axis.")},
    {"markOnTheAxis", WindowText("ShadowExplanation", "Mark %1 is on the axis.")},
    {"whyTheyDiffer",
     WindowText("ShadowExplanation", "Drawn edges are cut back to whole pixels, so drawn widths "
                                     "may differ from the formula by a pixel or two.")},
    {"columnLit", WindowText("ShadowExplanation", "Fully lit: the whole lamp is seen")},
    {"columnUmbra", WindowText("ShadowExplanation", "Umbra: the plate hides the whole lamp")},
    {"columnPenumbra",
     WindowText("ShadowExplanation", "Penumbra: this point sees %1 % of the lamp")},
    {"columnBothPenumbras",
     WindowText("ShadowExplanation", "Antumbra, where the penumbras overlap: this point sees both "
                                     "ends of the lamp, %1 % in all")},
    {"insetName", WindowText("dimmerlin::LampInset", "The lamp seen from the screen")},
    {"insetPointLampSeen", WindowText("ShadowExplanation", "The point lamp is seen")},
    {"insetPointLampHidden", WindowText("ShadowExplanation", "The point lamp is hidden")},
    {"insetSeen", WindowText("ShadowExplanation", "%1 % of the lamp seen")},
    // What a point sees of other lamps; the colours of the red, green and blue lamps always in
    // words.
    {"columnAllLampsSeen",
     WindowTextWithCount("ShadowExplanation", "Fully lit: this point sees all %n lamps")},
    {"columnSomeLampsSeen",
     WindowTextWithCount("ShadowExplanation", "Penumbra: this point sees %1 of %n lamps")},
    {"columnNoLampSeen",
     WindowTextWithCount("ShadowExplanation", "Umbra: the plate hides all %n lamps")},
    {"columnRoundLampLit",
     WindowText("ShadowExplanation", "Fully lit: the whole round lamp is seen")},
    {"columnRoundLampPart",
     WindowText("ShadowExplanation", "Penumbra: this point sees %1 % of the round lamp")},
    {"columnRoundLampHidden",
     WindowText("ShadowExplanation", "Umbra: the plate hides the whole round lamp")},
    {"coloursNone", WindowText("ShadowExplanation",
                               "Umbra: the plate hides the red, green and blue lamps: black")},
    {"coloursRed", WindowText("ShadowExplanation", "This point sees only the red lamp: red")},
    {"coloursGreen", WindowText("ShadowExplanation", "This point sees only the green lamp: green")},
    {"coloursBlue", WindowText("ShadowExplanation", "This point sees only the blue lamp: blue")},
    {"coloursRedGreen",
     WindowText("ShadowExplanation", "This point sees the red and green lamps: yellow")},
    {"coloursRedBlue",
     WindowText("ShadowExplanation", "This point sees the red and blue lamps: magenta")},
    {"coloursGreenBlue",
     WindowText("ShadowExplanation", "This point sees the green and blue lamps: cyan")},
    {"coloursAll", WindowText("ShadowExplanation",
                              "Fully lit: this point sees the red, green and blue lamps: white")},
    {"insetLampsSeen", WindowTextWithCount("ShadowExplanation", "%1 of %n lamps seen")},
    {"insetRoundLampSeen", WindowText("ShadowExplanation", "%1 % of the round lamp seen")},
    {"insetColoursNone", WindowText("ShadowExplanation", "No lamp seen: black")},
    {"insetColoursRed", WindowText("ShadowExplanation", "Red seen: red")},
    {"insetColoursGreen", WindowText("ShadowExplanation", "Green seen: green")},
    {"insetColoursBlue", WindowText("ShadowExplanation", "Blue seen: blue")},
    {"insetColoursRedGreen", WindowText("ShadowExplanation", "Red and green seen: yellow")},
    {"insetColoursRedBlue", WindowText("ShadowExplanation", "Red and blue seen: magenta")},
    {"insetColoursGreenBlue", WindowText("ShadowExplanation", "Green and blue seen: cyan")},
    {"insetColoursAll", WindowText("ShadowExplanation", "All three seen: white")},
    //: How to look back at the lamp from the keyboard, said when the drawing area has the focus.
    {"diagramKeys",
     QT_TRANSLATE_NOOP("Page", "Press Enter to look back at the lamp from a point of the screen; "
                               "the left and right arrow keys move the point, Escape ends.")},

    // The view's switches and the labels in the picture. A caption wider than its button's
    // 48 pixels breaks onto a second line at a soft hyphen (U+00AD) of its translation.
    {"fitTitle", WindowText("dimmerlin::TFormMain", "Show the whole apparatus")},
    {"labelsTitle", WindowText("dimmerlin::TFormMain", "Name the parts")},
    //: The short caption of the button that shows the whole apparatus (key F); 50 pixels wide.
    {"fitButton", QT_TRANSLATE_NOOP("Page", "Fit")},
    //: The short caption of the button that names the parts (key L); 50 pixels wide.
    {"labelsButton", QT_TRANSLATE_NOOP("Page", "Labels")},
    {"profileTitle", WindowText("dimmerlin::TFormMain", "Show the brightness along the screen")},
    {"predictTitle", WindowText("dimmerlin::TFormMain", "Predict the shadow's edges")},
    //: The short caption of the button that shows the brightness along the screen as a graph
    //: (key G); 50 pixels wide.
    {"profileButton", QT_TRANSLATE_NOOP("Page", "Graph")},
    //: The short caption of the button that starts predicting the shadow's edges (key P);
    //: 50 pixels wide; a longer one breaks onto a second line at a soft hyphen (U+00AD).
    {"predictButton", QT_TRANSLATE_NOOP("Page", "Predict")},
    // The kind of lamp: the button (key K) names it in short under "Lamp", its tooltip in full.
    //: The caption of the button that steps through the kinds of lamp (key K), over the kind's
    //: short name; 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).
    {"lampButton", QT_TRANSLATE_NOOP("Page", "Lamp")},
    //: The kind of lamp on the lamp button, under "Lamp", 50 pixels wide: the straight lamp.
    {"lampStripShort", QT_TRANSLATE_NOOP("Page", "straight")},
    //: The same for two to nine point lamps.
    {"lampPointsShort", QT_TRANSLATE_N_NOOP("Page", "%n points")},
    //: The same for a red, a green and a blue lamp.
    {"lampRgbShort", QT_TRANSLATE_NOOP("Page", "RGB")},
    //: The same for the round lamp.
    {"lampDiscShort", QT_TRANSLATE_NOOP("Page", "round")},
    // The lessons' set-ups and the start.
    {"presetsTitle", WindowText("dimmerlin::TFormMain", "Presets")},
    {"resetTitle", WindowText("dimmerlin::TFormMain", "Reset")},
    //: The short caption of the button that returns every value and the view to the start
    //: (key R); 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).
    {"resetButton", QT_TRANSLATE_NOOP("Page", "Reset")},
    {"lampStrip", WindowText("dimmerlin::TFormMain", "Straight lamp")},
    {"lampPoints", WindowTextWithCount("dimmerlin::TFormMain", "%n point lamps")},
    {"lampRgb", WindowText("dimmerlin::TFormMain", "Red, green and blue lamps")},
    {"lampDisc", WindowText("dimmerlin::TFormMain", "Round lamp")},
    {"nextLamp", WindowText("dimmerlin::TFormMain", "Next kind of lamp")},
    {"labelLamp", WindowText("dimmerlin::TFormMain", "Lamp")},
    {"labelPlate", WindowText("dimmerlin::TFormMain", "Plate")},
    {"labelScreen", WindowText("dimmerlin::TFormMain", "Screen")},
    {"labelUmbra", WindowText("dimmerlin::TFormMain", "Umbra")},
    {"labelPenumbra", WindowText("dimmerlin::TFormMain", "Penumbra")},
    {"profileGraphTitle",
     WindowText("dimmerlin::TFormMain", "Part of the lamp seen; widths in pixels")},
    {"profilePenumbra", WindowText("dimmerlin::TFormMain", "penumbra")},
    {"profileUmbra", WindowText("dimmerlin::TFormMain", "umbra")},
    {"profileOverlap", WindowText("dimmerlin::TFormMain", "antumbra")},
    // Measures in centimetres (units=cm&plate=5 in the address): the graph's title and the
    // ruler's unit.
    {"profileGraphTitleCm",
     WindowText("dimmerlin::TFormMain", "Part of the lamp seen; widths in cm")},
    {"rulerUnit", WindowText("dimmerlin::TFormMain", "cm")},

    // The eclipse view (key E): its button, its bars, its picture's words and its tooltip.
    {"eclipseTitle", WindowText("dimmerlin::TFormMain", "Show an eclipse: Sun, Moon and Earth")},
    //: The short caption of the button that shows an eclipse of the Sun as a shadow (key E); 48
    //: pixels wide, so a longer word breaks at a soft hyphen (U+00AD).
    {"eclipseButton", QT_TRANSLATE_NOOP("Page", "Eclipse")},
    {"moonName", WindowText("dimmerlin::TScrollBar", "Earth to Moon distance")},
    {"moonDescription", WindowText("dimmerlin::TScrollBar",
                                   "Distance from the Earth's centre to the Moon's, %1 to %2 km")},
    {"sunName", WindowText("dimmerlin::TScrollBar", "Earth to Sun distance")},
    {"sunDescription", WindowText("dimmerlin::TScrollBar",
                                  "Distance from the Earth's centre to the Sun's, %1 to %2 km")},
    //: The words in the eclipse view's left bar: the distance from the Earth's centre to the
    //: Moon's, e.g. "Earth to Moon: 384,400 km".
    {"moonCaption", QT_TRANSLATE_NOOP("Page", "Earth to Moon: %1 km")},
    //: The words in the eclipse view's right bar: the distance from the Earth's centre to the
    //: Sun's, e.g. "Earth to Sun: 149,600,000 km".
    {"sunCaption", QT_TRANSLATE_NOOP("Page", "Earth to Sun: %1 km")},
    //: A distance as a screen reader says it, e.g. "384,400 km".
    {"kilometres", QT_TRANSLATE_NOOP("Page", "%1 km")},
    {"eclipseSun", WindowText("dimmerlin::TFormMain", "Sun")},
    {"eclipseMoon", WindowText("dimmerlin::TFormMain", "Moon")},
    {"eclipseEarth", WindowText("dimmerlin::TFormMain", "Earth")},
    {"eclipseUmbra", WindowText("dimmerlin::TFormMain", "umbra")},
    {"eclipseAntumbra", WindowText("dimmerlin::TFormMain", "antumbra")},
    {"eclipsePenumbra", WindowText("dimmerlin::TFormMain", "penumbra")},
    {"eclipseNotToScale", WindowText("dimmerlin::TFormMain", "Not to scale; the numbers are true")},
    {"eclipseTotalWidth",
     WindowText("dimmerlin::TFormMain", "Total eclipse: umbra %1 km wide on the Earth")},
    {"eclipseAnnularWidth",
     WindowText("dimmerlin::TFormMain", "Annular eclipse: antumbra %1 km wide on the Earth")},
    {"eclipseLengths",
     WindowText("dimmerlin::TFormMain", "Umbra %1 km long; penumbra %2 km wide on the Earth")},
    {"eclipseAngles",
     WindowText("dimmerlin::TFormMain", "Seen from the Earth: the Sun %1', the Moon %2' wide")},
    {"eclipseDistances",
     WindowText("dimmerlin::TFormMain", "From the Earth's centre: the Moon %1 km, the Sun %2 km")},
    {"eclipseFromMiddle", WindowText("dimmerlin::TFormMain", "From the shadow's middle")},
    {"eclipseFromPenumbra", WindowText("dimmerlin::TFormMain", "Halfway out in the penumbra")},
    {"eclipseTotal",
     WindowText("ShadowExplanation", "Total eclipse here: the Moon hides the whole Sun")},
    {"eclipseAnnular",
     WindowText("ShadowExplanation",
                "Annular eclipse here: a ring of the Sun is seen, the Moon covers %1 % of it")},
    {"eclipsePartial",
     WindowText("ShadowExplanation", "Partial eclipse here: the Moon covers %1 % of the Sun")},
    {"eclipseNone", WindowText("ShadowExplanation", "No eclipse here: the whole Sun is seen")},

    // Predict mode.
    {"predictionName", WindowText("dimmerlin::ShadowPredictor", "Prediction")},
    {"predictStart",
     WindowText("dimmerlin::ShadowPredictor",
                "Predict the shadow: mark its four edges on the screen line from left to right "
                "(outer left, inner left, inner right, outer right). Click or press Space to place "
                "the next mark, drag it or use 1 to 4 and the arrow keys to move it, Enter to "
                "check. Marks placed: %1 of 4.")},
    {"predictComplete",
     WindowText("dimmerlin::ShadowPredictor",
                "All four edges are marked. Move a mark by dragging it or with the arrow keys, or "
                "press Enter to check.")},
    //: Predict mode's instructions on a touch screen, where there are no keys to press.
    {"predictStartTouch",
     QT_TRANSLATE_NOOP("Page", "Predict the shadow: mark its four edges on the screen line from "
                               "left to right (outer left, inner left, inner right, outer right). "
                               "Tap to place the next mark, drag a mark to move it, then tap the "
                               "button to check. Marks placed: %1 of 4.")},
    {"predictCompleteTouch",
     QT_TRANSLATE_NOOP("Page", "All four edges are marked. Drag a mark to move it, or tap the "
                               "button to check.")},
    {"predictMarkAt", WindowText("dimmerlin::ShadowPredictor", "Mark %1 is at column %2.")},
    {"predictHeldBack",
     WindowText("dimmerlin::ShadowPredictor", "Until the check, the whole apparatus (F), the "
                                              "graph (G) and Reset (R) are held back.")},
    {"checkButton", WindowText("dimmerlin::TFormMain", "Check the prediction")},
    {"againButton", WindowText("dimmerlin::TFormMain", "Again: a new prediction")},

    // The help: the window's words, with the page's own keys for saving.
    {"helpButton", WindowText("dimmerlin::TFormMain", "Help")},
    //: The caption of the button that closes the help.
    {"helpClose", QT_TRANSLATE_NOOP("Page", "Close")},
    {"helpTitle", WindowText("dimmerlin::HelpDialog", "Help")},
    {"helpKeysHeading", WindowText("dimmerlin::HelpDialog", "Keys")},
    {"helpKeyTab", WindowText("dimmerlin::HelpDialog", "Tab")},
    {"helpTab",
     WindowText("dimmerlin::HelpDialog", "Moves between the three bars and the drawing area")},
    {"helpKeyBars",
     WindowText("dimmerlin::HelpDialog", "Arrow keys, Page Up, Page Down, Home, End")},
    {"helpBars",
     WindowText("dimmerlin::HelpDialog",
                "Move the bar that has the focus: the left bar sets the distance from the plate to "
                "the screen, the right bar the distance from the lamp to the plate, the bottom bar "
                "the lamp's half-width")},
    {"helpFit",
     WindowText("dimmerlin::HelpDialog", "Shows the whole apparatus, or the designed view again")},
    {"helpLabels", WindowText("dimmerlin::HelpDialog", "Names the parts on the picture")},
    {"helpProfile",
     WindowText("dimmerlin::HelpDialog", "Shows the brightness along the screen as a graph")},
    {"helpPredict",
     WindowText(
         "dimmerlin::HelpDialog",
         "Hides the shadow for a prediction of its edges: Space places the next mark, 1 to 4 "
         "pick a mark, the left and right arrow keys move it, Enter checks")},
    {"helpLamp",
     WindowText("dimmerlin::HelpDialog",
                "The next kind of lamp: straight, point lamps, red, green and blue, round")},
    {"helpReset",
     WindowText("dimmerlin::HelpDialog", "Returns every value and the view to the start")},
    {"helpEclipse",
     WindowText("dimmerlin::HelpDialog",
                "Shows an eclipse: the Sun, the Moon and the Earth, with the Earth-Moon and "
                "Earth-Sun distances on the left and right bars; again, the lamp, the plate and "
                "the screen as they were")},
    //: In the help: where the page's presets are.
    {"helpPresets",
     QT_TRANSLATE_NOOP("Page", "The lessons' set-ups, from the penumbras that just meet to the "
                               "antumbra, are in the Presets list under the drawing area, beside "
                               "Reset.")},
    {"helpKeyEnter", WindowText("dimmerlin::HelpDialog", "Enter")},
    {"helpEnter", WindowText("dimmerlin::HelpDialog",
                             "On the drawing area: looks back at the lamp from a point "
                             "of the screen; the left and right arrow keys move the point")},
    {"helpKeyEscape", WindowText("dimmerlin::HelpDialog", "Esc")},
    {"helpEscape", WindowText("dimmerlin::HelpDialog", "Ends the look back, and closes this help")},
    {"helpKeyCopy", WindowText("dimmerlin::HelpDialog", "Ctrl+C")},
    {"helpCopy", WindowText("dimmerlin::HelpDialog", "Copies the picture")},
    {"helpKeySave", WindowText("dimmerlin::HelpDialog", "Ctrl+S")},
    //: In the help: what Ctrl+S does on the page.
    {"helpSavePng", QT_TRANSLATE_NOOP("Page", "Saves the picture as PNG")},
    //: In the help: the key that saves the picture as SVG, as the keyboard names it.
    {"helpKeySaveSvg", QT_TRANSLATE_NOOP("Page", "Ctrl+Shift+S")},
    //: In the help: what Ctrl+Shift+S does on the page.
    {"helpSaveSvg", QT_TRANSLATE_NOOP("Page", "Saves the picture as SVG")},
    {"helpKeyHelp", WindowText("dimmerlin::HelpDialog", "? or F1")},
    {"helpHelp", WindowText("dimmerlin::HelpDialog", "Opens this help")},
    {"helpColoursHeading", WindowText("dimmerlin::HelpDialog", "Colours")},
    {"helpUmbra", WindowText("dimmerlin::HelpDialog",
                             "Black: the umbra, where the plate hides the whole lamp.")},
    {"helpPenumbra",
     WindowText(
         "dimmerlin::HelpDialog",
         "Grey: the penumbra, where a point of the screen sees part of the lamp; the lighter "
         "the grey, the more of the lamp it sees.")},
    {"helpRays",
     WindowText(
         "dimmerlin::HelpDialog",
         "Red lines: the four limiting rays, from the ends of the lamp past the edges of the "
         "plate; they bound the umbra and the penumbras.")},
    {"helpPlateAndLamp", WindowText("dimmerlin::HelpDialog", "Blue: the plate. White: the lamp.")},
    {"helpColouredLamps",
     WindowText("dimmerlin::HelpDialog",
                "With the red, green and blue lamps, a point that sees only some of them takes "
                "their colours mixed: red and green give yellow, red and blue magenta, green and "
                "blue cyan, all three white.")},
    {"helpPointingHeading", WindowText("dimmerlin::HelpDialog", "Pointing and looking back")},
    {"helpPoint", WindowText("dimmerlin::HelpDialog",
                             "Point at the shadow with the mouse: a tooltip says how much of the "
                             "lamp that point of the screen sees.")},
    {"helpHold",
     WindowText("dimmerlin::HelpDialog",
                "Hold the left mouse button, or on a touch screen keep a finger pressed for a "
                "moment, to look back from the screen at the lamp: a small picture shows the lamp "
                "as that point sees it, and follows as you move along the screen.")},
    {"helpDrag", WindowText("dimmerlin::HelpDialog", "Drag the bars, or click their arrows, to "
                                                     "change the distances and the lamp's size.")},
    //: The first tooltip over the picture, and the first tap on it, add this hint.
    {"pointHint",
     QT_TRANSLATE_NOOP("Page", "Point at the shadow, or tap it, to see how much of the lamp each "
                               "point of the screen sees. Hold a mouse button, or press and hold a "
                               "finger, to look back from the screen at the lamp. Help: ? or F1.")},

    // Saving and copying.
    {"saveGroup", WindowText("dimmerlin::PictureSaver", "Save Picture")},
    {"savePng", QT_TRANSLATE_NOOP("Page", "Save the picture as PNG (Ctrl+S)")},
    {"saveSvg", QT_TRANSLATE_NOOP("Page", "Save the picture as SVG vector picture (Ctrl+Shift+S)")},
    {"saveFailed", WindowText("dimmerlin::PictureSaver", "Cannot save the picture as %1: %2")},
    {"saveNoPicture",
     WindowText("dimmerlin::PictureSaver", "the drawing area is empty, so there is no picture")},
    {"noMemoryShort", WindowText("dimmerlin::FailureReporter", "Not enough memory")},
    //: A course page can show the page in a frame (an iframe) with a sandbox attribute, which
    //: refuses downloads unless it holds the word allow-downloads; keep that word and "sandbox"
    //: as they are.
    {"frameRefusesSaving",
     QT_TRANSLATE_NOOP("Page", "The picture was not saved: the frame this page is shown in does "
                               "not allow downloads. The course page allows them with "
                               "allow-downloads in the frame's sandbox attribute.")},
    //: Where the page cannot read the frame's sandbox attribute, but knows the frame has one.
    {"frameMayRefuseSaving",
     QT_TRANSLATE_NOOP("Page", "If no file arrives, the frame this page is shown in does not "
                               "allow downloads. The course page allows them with "
                               "allow-downloads in the frame's sandbox attribute.")},
    {"copyFailed",
     QT_TRANSLATE_NOOP("Page", "The picture was not copied: the browser does not let this page "
                               "use the clipboard here.")},

    // Messages.
    {"noMemory", WindowText("dimmerlin::FailureReporter",
                            "Not enough memory for a bitmap of %L1 by %L2 pixels")},
    {"noWebAssembly",
     QT_TRANSLATE_NOOP("Page",
                       "This browser cannot run Dimmerlin: it does not support WebAssembly.")},
    //: %1 is the rule of the web server's security policy that forbids it, e.g. script-src.
    {"wasmForbidden",
     QT_TRANSLATE_NOOP("Page", "Dimmerlin cannot draw here: the Content-Security-Policy of this "
                               "page's web server forbids WebAssembly (%1 without "
                               "'wasm-unsafe-eval').")},
    //: Shown when the page's scripts never run: JavaScript is off, or the web server's security
    //: policy forbids scripts written into the page.
    {"notStarted",
     QT_TRANSLATE_NOOP("Page", "Dimmerlin could not start: it needs JavaScript, and a web server "
                               "whose Content-Security-Policy allows the page's own inline "
                               "scripts.")},
    {"oldBrowser", QT_TRANSLATE_NOOP("Page", "This browser cannot run Dimmerlin's renderer. "
                                             "Please open the page in a current browser.")},
};
