// What explains the page's eclipse view, as the window's: the tooltip's sentence for the point of
// the Earth under the pointer (render/EclipseExplanation.h), handed to JavaScript in a named
// block, and the picture's numbers in words for screen readers.

#include "EclipseExplanation.h"
#include "EclipsePicture.h"
#include "PageAnswers.h"
#include "PageScene.h"
#include "PageStyle.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace dimmerlin;

// The last answer, read by JavaScript straight after the call that wrote it.
PageEclipseSentence eclipseAnswer;
std::string sentencesText;

} // namespace

extern "C" {

// What the point of the Earth's surface under (X, Y) of the scene's eclipse picture sees; said
// 0 away from the surface. Null for a scene out of range or not in the eclipse view.
EMSCRIPTEN_KEEPALIVE const PageEclipseSentence* EclipseToolTipSentence(int X, int Y) {
    const PageScene& scene = ThePageScene();
    if (!InRange(scene) || !ShowsEclipse(scene)) {
        return nullptr;
    }
    eclipseAnswer = {};
    const std::optional<EclipseSentence> sentence =
        EclipseToolTip(scene.Width, scene.Height, EclipseInputsOf(scene), X, Y);
    if (sentence) {
        eclipseAnswer.Said = 1;
        eclipseAnswer.Id = static_cast<std::int32_t>(sentence->Id);
        eclipseAnswer.CoveredTenths = static_cast<std::int32_t>(sentence->CoveredTenths);
    }
    return &eclipseAnswer;
}

// The sentences under the scene's eclipse picture, in the page's words, one a line, UTF-8; valid
// until the next call. Empty for a scene out of range or not in the eclipse view.
EMSCRIPTEN_KEEPALIVE const char* EclipseSentencesText() {
    const PageScene& scene = ThePageScene();
    sentencesText.clear();
    if (InRange(scene) && ShowsEclipse(scene)) {
        for (const std::string& sentence :
             EclipseSentences(EclipseInputsOf(scene), PageEclipseTexts())) {
            sentencesText += (sentencesText.empty() ? "" : "\n") + sentence;
        }
    }
    return sentencesText.c_str();
}
}
