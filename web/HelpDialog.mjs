// The help and legend, as the window's (ui/HelpDialog.cpp) in its words: the keys, what the
// colours mean, and how to point and look back at the lamp. ? or F1, or the Help button, opens
// it as a modal dialog that takes the focus; Escape or its Close button closes it, and the focus
// goes back where it was. While it is open its keys are its own: none reaches the picture, nor R.
const byId = (id) => document.getElementById(id);

// The keys' table, by the names of their texts; a letter stands for itself in every language.
const keys = [
    ['helpKeyTab', 'helpTab'],
    ['helpKeyBars', 'helpBars'],
    ['F', 'helpFit'],
    ['L', 'helpLabels'],
    ['G', 'helpProfile'],
    ['P', 'helpPredict'],
    ['K', 'helpLamp'],
    ['R', 'helpReset'],
    ['E', 'helpEclipse'],
    ['helpKeyEnter', 'helpEnter'],
    ['helpKeyEscape', 'helpEscape'],
    ['helpKeyCopy', 'helpCopy'],
    ['helpKeySave', 'helpSavePng'],
    ['helpKeySaveSvg', 'helpSaveSvg'],
    ['helpKeyHelp', 'helpHelp'],
];
const colours = ['helpUmbra', 'helpPenumbra', 'helpRays', 'helpPlateAndLamp', 'helpColouredLamps'];
const pointing = ['helpPoint', 'helpHold', 'helpDrag', 'helpPresets'];

function element(tag, text) {
    const made = document.createElement(tag);
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

export class HelpDialog {
    #dialog = byId('Help');
    #returnTo = null;

    constructor(texts) {
        const text = (name) => (/^[A-Z]$/.test(name) ? name : texts.text(name));
        const dialog = this.#dialog;
        byId('HelpTitle').textContent = texts.text('helpTitle');
        const close = byId('HelpClose');
        close.textContent = texts.text('helpClose');
        close.addEventListener('click', () => dialog.close());

        const table = element('table');
        for (const [key, meaning] of keys) {
            const row = table.insertRow();
            row.append(element('th', text(key)), element('td', text(meaning)));
            row.firstChild.scope = 'row';
        }
        byId('HelpBody').replaceChildren(element('h3', texts.text('helpKeysHeading')), table,
            element('h3', texts.text('helpColoursHeading')),
            ...colours.map((name) => element('p', texts.text(name))),
            element('h3', texts.text('helpPointingHeading')),
            ...pointing.map((name) => element('p', texts.text(name))));

        const button = byId('HelpButton');
        button.textContent = texts.text('helpButton');
        button.title = texts.text('helpButton') + ': ? F1';
        button.addEventListener('click', () => this.open());
        document.addEventListener('keydown', (event) => {
            if (dialog.open || event.ctrlKey || event.metaKey || event.altKey) {
                return;
            }
            if (event.key === '?' || event.key === 'F1') {
                event.preventDefault();
                this.open();
            }
        });
        // The page's keys listen on the document; inside the dialog they do nothing.
        dialog.addEventListener('keydown', (event) => event.stopPropagation());
        dialog.addEventListener('close', () => {
            const back = this.#returnTo;
            this.#returnTo = null;
            if (back && back.isConnected) {
                back.focus({ preventScroll: true });
            }
        });
    }

    get visible() {
        return this.#dialog.open;
    }

    open() {
        if (this.#dialog.open) {
            return;
        }
        this.#returnTo = document.activeElement;
        this.#dialog.showModal();
        byId('HelpBody').scrollTop = 0;
        this.#dialog.focus({ preventScroll: true });
    }
}
