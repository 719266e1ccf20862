// The lessons' set-ups, from the model's one table (model/ScenePresets.h, copied into
// SceneInputTable.mjs at build time): a list in the panel's corner and preset=NAME in the
// address, each setting the bars and the lamp; and Reset, by R and its button, which returns
// every value and the view to the start. The names are the same in every language, as in the
// window's menu and the tool.
import { addressValue } from './PageAddress.mjs';
import { scenePresets } from './SceneInputTable.mjs';

const byId = (id) => document.getElementById(id);

// The preset that `hash` asks for, or undefined where it names none, names an unknown one, or
// names one twice.
export function presetFromAddress(hash) {
    const asked = addressValue(hash, 'preset');
    return asked === undefined ? undefined : scenePresets.find(({ name }) => name === asked);
}

export class PagePresets {
    #list = byId('PresetList');

    // `chosen(preset)` is called once the user has chosen a preset, `reset()` for R and the
    // Reset button.
    constructor(texts, chosen, reset) {
        const title = texts.text('presetsTitle');
        // The list always shows its title; a choice is done at once, so that choosing the same
        // preset again applies it again.
        const caption = new Option(title, '', true, true);
        caption.disabled = true;
        caption.hidden = true;
        this.#list.replaceChildren(caption, ...scenePresets.map(({ name }) => new Option(name, name)));
        this.#list.setAttribute('aria-label', title);
        this.#list.title = title;
        this.#list.addEventListener('change', () => {
            const preset = scenePresets.find(({ name }) => name === this.#list.value);
            this.#list.selectedIndex = 0;
            if (preset) {
                chosen(preset);
            }
        });
        const button = byId('ResetButton');
        const name = texts.text('resetTitle');
        button.textContent = texts.text('resetButton');
        button.setAttribute('aria-label', name);
        button.title = texts.text('barToolTip', name, 'R');
        button.addEventListener('click', () => reset());
        document.addEventListener('keydown', (event) => {
            // The list, while it has the keys, finds its entries by their letters.
            if (event.ctrlKey || event.metaKey || event.altKey || event.key.toLowerCase() !== 'r' ||
                event.target === this.#list) {
                return;
            }
            event.preventDefault();
            reset();
        });
    }
}
