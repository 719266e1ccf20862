// The sentences that explain the shadow, in the window's words: the same choice of text for the
// same measures and views as the window's ShadowExplanation.

// The scene's measures as drawn, in whole pixels: "The penumbras just meet: no umbra. Widths in
// pixels: penumbras 100 each; whole shadow 200". A count that stands alone takes its language's
// plural form.
export function measuresText(measures, texts) {
    switch (measures.shadowCase) {
    case 'hardShadow':
        return texts.count('measuresHardShadow', measures.umbra);
    case 'penumbrasUnderAPixel':
        return texts.count('measuresPenumbrasUnderAPixel', measures.umbra);
    case 'umbraAndPenumbras':
        return texts.text('measuresUmbraAndPenumbras', measures.umbra, measures.penumbra,
            measures.shadow);
    case 'penumbrasMeet':
        return texts.text('measuresPenumbrasMeet', measures.penumbra, measures.shadow);
    default:
        return texts.text('measuresPenumbrasOverlap', measures.overlap, measures.penumbra,
            measures.shadow);
    }
}

// The widths by the formula, with two decimals in the language's own notation: "By the formula,
// in pixels: umbra 0.00; penumbras 100.00 each; whole shadow 200.00".
export function formulaText(measures, texts) {
    const decimals = (hundredths) => texts.decimals(hundredths / 100, 2);
    const { exactUmbra, exactPenumbra, exactShadow, exactOverlap } = measures;
    if (exactOverlap > 0) {
        return texts.text('formulaOverlap', decimals(exactOverlap), decimals(exactPenumbra),
            decimals(exactShadow));
    }
    return texts.text('formulaUmbra', decimals(exactUmbra), decimals(exactPenumbra),
        decimals(exactShadow));
}

// The measures as drawn, by the formula, and why the two may differ, one per line: the tooltip
// away from the band, as in the window.
export function sceneMeasuresText(measures, texts) {
    return [measuresText(measures, texts), formulaText(measures, texts),
        texts.text('whyTheyDiffer')].join('\n');
}

// What a point of the screen sees: "Penumbra: this point sees 37 % of the lamp".
export function columnText(view, texts) {
    switch (view.zone) {
    case 'lit':
        return texts.text('columnLit');
    case 'umbra':
        return texts.text('columnUmbra');
    case 'bothPenumbras':
        return texts.text('columnBothPenumbras', view.percent);
    default:
        return texts.text('columnPenumbra', view.percent);
    }
}

// The line under the look back at the lamp: "37 % of the lamp seen".
export function insetCaption(view, texts) {
    if (view.pointLamp) {
        return texts.text(view.seen ? 'insetPointLampSeen' : 'insetPointLampHidden');
    }
    return texts.text('insetSeen', view.percent);
}
