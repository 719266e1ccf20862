// The view's switches: F the fit view, L the labels, G the profile graph and P predict mode, as
// in the window, and the buttons in the panel's corner that say whether each is on. What each
// switch does to the others is the shown picture's rule (PageShown.mjs); kept here is what the
// address holds: what it asked for and what the user chose.
import { styleFromAddress, styleKeys } from './PageAddress.mjs';

const byId = (id) => document.getElementById(id);

// Each switch: its key in the address, its key on the keyboard, its button and the shown
// picture's change.
// Those that would show the shadow are unavailable while the shown picture holds them back.
const switches = [
    { key: 'fit', letter: 'f', button: 'FitButton', action: 'setFit', showsShadow: true },
    { key: 'labels', letter: 'l', button: 'LabelsButton', action: 'setLabels' },
    { key: 'profile', letter: 'g', button: 'ProfileButton', action: 'setProfile',
        showsShadow: true },
    { key: 'predict', letter: 'p', button: 'PredictButton', action: 'setPredicting' },
];

export class PageSwitches {
    #shown;
    #chosen = {};
    #switched;
    #ready = false;
    // While the eclipse view is on, the switches do nothing.
    held = false;

    // `shown` is the page's shown picture; `switched(before, after)` is called once the user has
    // switched a part, with the style (as style() gives it) before and after.
    constructor(shown, switched) {
        this.#shown = shown;
        this.#switched = switched;
        document.addEventListener('keydown', (event) => {
            if (event.ctrlKey || event.metaKey || event.altKey) {
                return;
            }
            const chosen = switches.find(({ letter }) => letter === event.key.toLowerCase());
            if (chosen) {
                event.preventDefault();
                this.#choose(chosen.key);
            }
        });
        for (const { key, button } of switches) {
            byId(button).addEventListener('click', () => this.#choose(key));
        }
    }

    // What the address keeps of the style, by its keys.
    get chosen() {
        return this.#chosen;
    }

    // The style, by the address's keys; `fit` is the view returned to.
    style() {
        const shown = this.#shown;
        return { fit: shown.fitChosen, labels: shown.labels, profile: shown.profile,
            predict: shown.predicting };
    }

    // The style the address asks for; until the module that keeps the shown picture has
    // arrived (`ready`), the address keeps what it asked for. Where the address asks for both,
    // predict mode wins over the graph.
    applyAddress(hash, ready) {
        this.#ready = ready;
        const style = styleFromAddress(hash);
        for (const key of styleKeys) {
            if (style[key] !== undefined) {
                this.#set(key, style[key]);
                this.#chosen[key] = style[key];
            }
        }
        if (!ready) {
            return;
        }
        const kept = this.style();
        for (const key of Object.keys(this.#chosen)) {
            this.#chosen[key] = kept[key];
        }
    }

    // Predict mode ends, as the eclipse view ends it, and the address keeps it off.
    endPredicting() {
        if (this.#ready && this.#shown.predicting) {
            this.#set('predict', false);
            this.#chosen.predict = false;
        }
    }

    // Reset: the address keeps no choice of the user's.
    forget() {
        this.#chosen = {};
    }

    // The buttons say what the picture shows, and which wait for the check or the eclipse view's
    // end.
    showPressed() {
        const shown = { ...this.style(), fit: this.#shown.fit };
        for (const { key, button, showsShadow } of switches) {
            byId(button).setAttribute('aria-pressed', String(shown[key]));
            byId(button).disabled = this.held || (Boolean(showsShadow) && this.#shown.heldBack);
        }
    }

    #set(key, on) {
        this.#shown.change(switches.find((part) => part.key === key).action, on);
    }

    // The user switches a part of the picture on or off. The address keeps it, and whatever it
    // turned off with it, except the labels while they follow the view.
    #choose(key) {
        if (!this.#ready || this.held) {
            return;
        }
        const before = this.style();
        this.#set(key, !{ ...before, fit: this.#shown.fit }[key]);
        const after = this.style();
        // Held back until the check: nothing changed, and the address keeps no choice.
        if (Object.keys(after).every((name) => after[name] === before[name])) {
            return;
        }
        for (const name of Object.keys(after)) {
            if (name === key || (name !== 'labels' && after[name] !== before[name])) {
                this.#chosen[name] = after[name];
            }
        }
        this.#switched(before, after);
    }
}
