/*
 * Turns each scene input's table entry into the settings of its scroll bar in the window, adding a
 * name and a description for screen readers.
 */
#include "SceneBars.h"

#include <QCoreApplication>

namespace dimmerlin {

namespace {

// QT_TRANSLATE_NOOP only marks the texts for extraction under the dimmerlin::TScrollBar context
// and passes the untranslated pointers through. Translating them and filling %1 and %2 happen
// wherever they are shown; the pointers refer to string literals, which last for the whole
// program.
constexpr ScrollBarSettings BarSettings(SceneInput input, const char* name,
                                        const char* description) {
    const SceneInputInfo& info = InfoOf(input);
    return {.Name = name,
            .Description = description,
            .Kind = info.Direction == BarDirection::Vertical ? Qt::Vertical : Qt::Horizontal,
            .Min = info.Min,
            .Max = info.Max,
            .PageSize = info.PageSize,
            .Position = info.Start,
            .SmallChange = info.SmallChange,
            .LargeChange = info.LargeChange};
}

} // namespace

ScrollBarSettings SceneBarSettings(SceneInput input) {
    switch (input) {
    case SceneInput::Ds:
        return BarSettings(SceneInput::Ds,
                           QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Plate to screen distance"),
                           QT_TRANSLATE_NOOP("dimmerlin::TScrollBar",
                                             "Distance from the plate to the screen, %1 to %2"));
    case SceneInput::Dl:
        return BarSettings(SceneInput::Dl,
                           QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Lamp to plate distance"),
                           QT_TRANSLATE_NOOP("dimmerlin::TScrollBar",
                                             "Distance from the lamp to the plate, %1 to %2"));
    // W2l falls out of the switch to the final return, so the function returns a value on every
    // path, even for a value outside the enumeration.
    case SceneInput::W2l:
        break;
    }
    return BarSettings(SceneInput::W2l,
                       QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Lamp half-width"),
                       QT_TRANSLATE_NOOP("dimmerlin::TScrollBar",
                                         "Half-width of the lamp, %1 to %2; %1 is a point lamp"));
}

} // namespace dimmerlin
