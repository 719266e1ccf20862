// The eclipse view: the Sun, the Moon and the Earth on one line, as the window shows them. E (and
// the Eclipse button) turns it on and off; while it is on the left bar carries the Earth-Moon
// distance and the right bar the Earth-Sun distance, in the steps of the model's table
// (SceneInputTable.mjs, made from it at build time), and the lamp bar is hidden. The classroom's
// bars wait here meanwhile, and take their ranges and positions back when it ends; the distances
// stay for the next time. The address keeps it as eclipse=1&moon=384400&sun=149600000.
import { addressEntries } from './PageAddress.mjs';
import { eclipseInputs } from './SceneInputTable.mjs';

const byId = (id) => document.getElementById(id);

const inputs = Object.fromEntries(eclipseInputs.map((input) => [input.key, input]));

// Whether `value` is one of the distance's values: in its range, on a whole step from its
// minimum.
function fits(key, value) {
    const { min, max, step } = inputs[key];
    return Number.isInteger(value) && value >= min && value <= max && (value - min) % step === 0;
}

// What `hash` asks of the view: { on, moon, sun }, each undefined where it says nothing valid
// (eclipse other than 0 or 1, a distance off its steps, or a key given twice).
export function eclipseFromAddress(hash) {
    const found = addressEntries(hash);
    const valid = (key, test) => {
        const text = found.get(key);
        return text !== undefined && text !== null && test(text) ? text : undefined;
    };
    const on = valid('eclipse', (text) => text === '0' || text === '1');
    const distance = (key) => {
        const text = valid(key, (value) => /^[0-9]{1,9}$/.test(value) && fits(key, Number(value)));
        return text === undefined ? undefined : Number(text);
    };
    return { on: on === undefined ? undefined : on === '1', moon: distance('moon'),
        sun: distance('sun') };
}

// The address's part for the view: nothing while it is off.
export function eclipseInAddress(eclipse) {
    return eclipse.on ? `&eclipse=1&moon=${eclipse.moon}&sun=${eclipse.sun}` : '';
}

export class PageEclipse {
    #texts;
    #bars;
    #changed;
    #button = byId('EclipseButton');
    // The classroom's settings and labels of the two bars that carry the distances, while the
    // view is on.
    #classroom = null;
    #distances = { moon: inputs.moon.start, sun: inputs.sun.start };
    #held = false;

    // `bars` holds the bars that carry the distances, moon and sun, and the lamp bar, which the
    // view hides; `changed()` is called once the user has turned the view on or off.
    constructor(texts, bars, changed) {
        this.#texts = texts;
        this.#bars = bars;
        this.#changed = changed;
        document.addEventListener('keydown', (event) => {
            if (event.ctrlKey || event.metaKey || event.altKey || event.key.toLowerCase() !== 'e') {
                return;
            }
            event.preventDefault();
            this.#toggle();
        });
        this.#button.addEventListener('click', () => this.#toggle());
        const name = texts.text('eclipseTitle');
        this.#button.textContent = texts.text('eclipseButton');
        this.#button.setAttribute('aria-label', name);
        this.#button.title = texts.text('barToolTip', name, 'E');
        this.#show();
    }

    // While a prediction waits for its check, the view does not come on: it would end predict
    // mode and show the shadow.
    set held(held) {
        this.#held = held;
        this.#button.disabled = held && !this.on;
    }

    get on() {
        return this.#classroom !== null;
    }

    // The distances in kilometres, { moon, sun }: the bars' while the view is on.
    get distances() {
        return this.on ? { moon: this.#bars.moon.position, sun: this.#bars.sun.position }
            : { ...this.#distances };
    }

    // The classroom's values of the two bars that carry the distances while the view is on:
    // { ds: 150, dl: 150 }, by the bars' keys; the bars' own while it is off.
    get classroom() {
        const bars = [this.#bars.moon, this.#bars.sun];
        return Object.fromEntries(bars.map((bar) => {
            const kept = this.#classroom?.get(bar);
            return kept ? [kept.settings.key, kept.position] : [bar.settings.key, bar.position];
        }));
    }

    // Sets a classroom value, the bar's own while the view is off; the caller redraws.
    setClassroom(key, value) {
        for (const bar of [this.#bars.moon, this.#bars.sun]) {
            const kept = this.#classroom?.get(bar);
            if (kept && kept.settings.key === key) {
                const { min, max } = kept.settings;
                kept.position = Math.min(Math.max(Math.round(value), min), max);
                return true;
            }
        }
        return false;
    }

    // Takes what the address asks for: the view on or off, and the distances; the caller
    // redraws.
    applyAddress(hash) {
        const asked = eclipseFromAddress(hash);
        for (const key of ['moon', 'sun']) {
            if (asked[key] !== undefined) {
                this.#distances[key] = asked[key];
                if (this.on) {
                    this.#bars[key].setPosition(asked[key], false);
                }
            }
        }
        if (asked.on !== undefined) {
            this.set(asked.on);
        }
    }

    // Turns the view on or off without calling `changed`; the caller redraws.
    set(on) {
        if (on === this.on) {
            return;
        }
        if (on) {
            this.#classroom = new Map([this.#bars.moon, this.#bars.sun].map((bar) =>
                [bar, { settings: bar.settings, labels: bar.labels, position: bar.position }]));
            for (const key of ['moon', 'sun']) {
                this.#bars[key].apply(this.#settings(key), this.#labels(key));
            }
        } else {
            this.#distances = this.distances;
            for (const [bar, { settings, labels, position }] of this.#classroom) {
                bar.apply(settings, labels, position);
            }
            this.#classroom = null;
        }
        this.#show();
    }

    // A bar's settings for one distance: a step of the table by an arrow, ten by a page, the
    // thumb a tenth of the range, as in the window.
    #settings(key) {
        const { min, max, step } = inputs[key];
        const bar = this.#bars[key];
        return { id: bar.settings.id, key, vertical: bar.settings.vertical, min, max,
            position: this.#distances[key], step, pageSize: (max - min) / 10, smallChange: step,
            largeChange: 10 * step };
    }

    #labels(key) {
        const texts = this.#texts;
        const { min, max } = inputs[key];
        const name = texts.text(key + 'Name');
        const kilometres = (value) => texts.text('kilometres', texts.grouped(value));
        return {
            name,
            description: texts.text(key + 'Description', texts.grouped(min), texts.grouped(max)),
            toolTip: (value) => texts.text('barToolTip', name, kilometres(value)),
            valueText: kilometres,
            caption: (value) => texts.text(key + 'Caption', texts.grouped(value)),
        };
    }

    #toggle() {
        if (this.#held && !this.on) {
            return;
        }
        this.set(!this.on);
        this.#changed();
    }

    #show() {
        this.#button.setAttribute('aria-pressed', String(this.on));
        // Its place stays, so that nothing around it moves; a hidden bar takes no keys.
        this.#bars.lamp.element.style.visibility = this.on ? 'hidden' : '';
    }
}
