// The kind of lamp that lights the scene: the straight lamp at start, or two to nine point lamps,
// a red, a green and a blue one, or a round one, as the window's Lamp submenu offers them. K (and
// the lamp button) steps to the next kind, Shift+K back; the address keeps any kind but the
// straight lamp, as lamp=rgb.
import { enumerations } from './ModuleLayout.mjs';
import { addressValue } from './PageAddress.mjs';

const byId = (id) => document.getElementById(id);

// Every kind by the name the address and the module use, in the window's order.
export const lampKinds = enumerations.LampKind;

// The kind that `hash` asks for, or undefined where it names none, or names one twice.
export function lampFromAddress(hash) {
    const asked = addressValue(hash, 'lamp');
    return lampKinds.includes(asked) ? asked : undefined;
}

// The address's part for `kind`: nothing for the straight lamp.
export function lampInAddress(kind) {
    return kind === lampKinds[0] ? '' : '&lamp=' + kind;
}

export class PageLamp {
    #texts;
    #changed;
    #button = byId('LampButton');
    kind = lampKinds[0];
    // While the eclipse view is on, K does nothing.
    held = false;

    // `changed()` is called once the user has chosen another kind.
    constructor(texts, changed) {
        this.#texts = texts;
        this.#changed = changed;
        document.addEventListener('keydown', (event) => {
            if (event.ctrlKey || event.metaKey || event.altKey || event.key.toLowerCase() !== 'k' ||
                this.held) {
                return;
            }
            event.preventDefault();
            this.#step(event.shiftKey ? -1 : 1);
        });
        this.#button.addEventListener('click', (event) => this.#step(event.shiftKey ? -1 : 1));
        this.#show();
    }

    // Takes the kind the address asks for; one that asks for none leaves the kind as it is.
    applyAddress(hash) {
        const asked = lampFromAddress(hash);
        if (asked !== undefined && asked !== this.kind) {
            this.kind = asked;
            this.#show();
        }
    }

    // Sets `kind` as a preset or a reset does; the caller redraws.
    set(kind) {
        if (kind !== this.kind && lampKinds.includes(kind)) {
            this.kind = kind;
            this.#show();
        }
    }

    #step(by) {
        const index = lampKinds.indexOf(this.kind);
        this.kind = lampKinds[(index + by + lampKinds.length) % lampKinds.length];
        this.#show();
        this.#changed();
    }

    // The button says "Lamp" and, under it, the kind in short; its name and tooltip in full.
    #show() {
        const texts = this.#texts;
        const points = Number(this.kind);
        const [short, full] = Number.isInteger(points)
            ? [texts.count('lampPointsShort', points), texts.count('lampPoints', points)]
            : { strip: ['lampStripShort', 'lampStrip'], rgb: ['lampRgbShort', 'lampRgb'],
                disc: ['lampDiscShort', 'lampDisc'] }[this.kind].map((name) => texts.text(name));
        const title = texts.text('lampButton');
        this.#button.replaceChildren(title, document.createElement('br'), short);
        const name = texts.text('barToolTip', title, full);
        this.#button.setAttribute('aria-label', name);
        this.#button.title = name + '\n' + texts.text('nextLamp') + ': K';
    }
}
