// The sentences that explain the shadow, in the window's words: the same choice of text for the
// same measures and views as the window's ShadowExplanation.

// The scene's measures: "Umbra 50 pixels; penumbras 100 pixels each; shadow 250 pixels".
export function measuresText(measures, texts) {
    switch (measures.shadowCase) {
    case 'hardShadow':
        return texts.text('measuresHardShadow', measures.umbra);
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
