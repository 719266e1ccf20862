// The page's own names in its language: the drawing area's, its keys', the inset's, and the
// buttons' names, tooltips and words.
const byId = (id) => document.getElementById(id);

export function nameParts(texts) {
    document.documentElement.lang = texts.language;
    byId('Diagram').setAttribute('aria-label', texts.text('diagramName'));
    byId('DiagramKeys').textContent = texts.text('diagramKeys');
    byId('LampInset').setAttribute('aria-label', texts.text('insetName'));
    byId('SaveButtons').setAttribute('aria-label', texts.text('saveGroup'));
    for (const [id, name] of [['SavePng', 'savePng'], ['SaveSvg', 'saveSvg'],
        ['FitButton', 'fitTitle'], ['LabelsButton', 'labelsTitle'],
        ['ProfileButton', 'profileTitle'], ['PredictButton', 'predictTitle']]) {
        byId(id).setAttribute('aria-label', texts.text(name));
        byId(id).title = texts.text(name);
    }
    for (const [id, name] of [['FitButton', 'fitButton'], ['LabelsButton', 'labelsButton'],
        ['ProfileButton', 'profileButton'], ['PredictButton', 'predictButton']]) {
        byId(id).textContent = texts.text(name);
    }
}
