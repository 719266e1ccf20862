// The sentences that explain the shadow, in the window's words. Which sentence is said, and with
// which numbers, the module chooses as the window does (render/Explanation.h); here each is only
// put into the page's language.

// The sentences whose numbers are hundredths of a pixel or of a centimetre, said with two
// decimals in the language's own notation: "By the formula, in pixels: umbra 0.00; penumbras
// 100.00 each".
const inHundredths = new Set(['formulaOverlap', 'formulaUmbra', 'measuresHardShadowCm',
    'measuresPenumbrasUnderAPixelCm', 'measuresUmbraAndPenumbrasCm', 'measuresPenumbrasMeetCm',
    'measuresPenumbrasOverlapCm', 'formulaOverlapCm', 'formulaUmbraCm', 'plateScaleCm',
    'toleranceCm', 'markTooFarLeftCm', 'markTooFarRightCm']);
// Where a mark lies from the axis: its number, then hundredths of a centimetre.
const markPlaces = new Set(['markLeftOfAxisCm', 'markRightOfAxisCm']);

// The sentence for each set of the red, green and blue lamps seen (red 1, green 2, blue 4), so
// that every language words the colours as it must; a colour is always said in words.
const colourTexts = {
    columnColoursSeen: ['coloursNone', 'coloursRed', 'coloursGreen', 'coloursRedGreen',
        'coloursBlue', 'coloursRedBlue', 'coloursGreenBlue', 'coloursAll'],
    insetColoursSeen: ['insetColoursNone', 'insetColoursRed', 'insetColoursGreen',
        'insetColoursRedGreen', 'insetColoursBlue', 'insetColoursRedBlue',
        'insetColoursGreenBlue', 'insetColoursAll'],
};

// One sentence ({ id, numbers }, as SceneModel.mjs gives it) in the page's language: its text is
// the one of the same name; a text with plural forms takes the first number as its count ("umbra
// 1 pixel"), and the others as %1, %2 ("2 of 3 lamps").
export function sentenceText({ id, numbers }, texts) {
    if (colourTexts[id]) {
        return texts.text(colourTexts[id][numbers[0] & 7]);
    }
    if (texts.counted(id)) {
        return texts.count(id, numbers[0], ...numbers.slice(1));
    }
    if (markPlaces.has(id)) {
        return texts.text(id, numbers[0], texts.decimals(numbers[1] / 100, 2));
    }
    if (inHundredths.has(id)) {
        return texts.text(id, ...numbers.map((hundredths) => texts.decimals(hundredths / 100, 2)));
    }
    return texts.text(id, ...numbers);
}

// Sentences one a line, as the tooltip and the readout show them.
export function sentencesText(sentences, texts) {
    return sentences.map((sentence) => sentenceText(sentence, texts)).join('\n');
}

// What a point of the Earth sees in the eclipse view ({ id, coveredTenths }, as SceneModel.mjs
// gives it), with the part of the Sun covered in percent with one decimal, as the window says it.
export function eclipseSentenceText({ id, coveredTenths }, texts) {
    return texts.text(id, texts.decimals(coveredTenths / 10, 1));
}
