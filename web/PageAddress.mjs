// The page's address holds the view, as #ds=150&dl=150&w2l=50, so that a view can be linked;
// fit, labels, profile and predict after it, each =1 or =0, choose the picture's style: the fit
// view, the labels, the profile graph and predict mode.

// Every key of `hash` with its text ('' for a key without "="), and null for a key given more
// than once, whose value is a guess.
export function addressEntries(hash) {
    const found = new Map();
    for (const part of hash.replace(/^#/, '').split('&')) {
        const equals = part.indexOf('=');
        const key = equals < 0 ? part : part.slice(0, equals);
        found.set(key, found.has(key) ? null : (equals < 0 ? '' : part.slice(equals + 1)));
    }
    return found;
}

// The text of `key=` in `hash`, or undefined where no part starts so or more than one does.
export function addressValue(hash, key) {
    const values = hash.replace(/^#/, '').split('&').filter((part) => part.startsWith(key + '='))
        .map((part) => part.slice(key.length + 1));
    return values.length === 1 ? values[0] : undefined;
}

// The values that `hash` sets, by key, for the bars of `barSettings`. A key whose value is not a
// plain number in its bar's range, or that appears more than once, is left out, so that its bar
// keeps the value it has.
export function valuesFromAddress(hash, barSettings) {
    const found = addressEntries(hash);
    const values = {};
    for (const settings of barSettings) {
        const text = found.get(settings.key);
        if (text === undefined || text === null || !/^[0-9]{1,3}$/.test(text)) {
            continue;
        }
        const value = Number(text);
        if (value >= settings.min && value <= settings.max) {
            values[settings.key] = value;
        }
    }
    return values;
}

// The style that `hash` chooses: each of `styleKeys` true, false, or undefined where the address
// says nothing valid of it (a value other than 0 or 1, or the key given twice).
export const styleKeys = ['fit', 'labels', 'profile', 'predict'];
export function styleFromAddress(hash) {
    const style = {};
    const settings = styleKeys.map((key) => ({ key, min: 0, max: 1 }));
    const values = valuesFromAddress(hash, settings);
    for (const key of styleKeys) {
        if (values[key] !== undefined) {
            style[key] = values[key] === 1;
        }
    }
    return style;
}

// The address of a view: `values` by key, in the order of `barSettings`, then the style's keys
// that `style` sets.
export function addressFromValues(values, barSettings, style = {}) {
    const parts = barSettings.map((settings) => settings.key + '=' + values[settings.key]);
    for (const key of styleKeys) {
        if (style[key] !== undefined) {
            parts.push(key + '=' + (style[key] ? 1 : 0));
        }
    }
    return '#' + parts.join('&');
}

// Writing the address is rate-limited by browsers, so while a thumb is dragged it is written at
// most once in this many milliseconds; the last one is always written.
const writeInterval = 200;

// Keeps the window's address current without adding history entries.
export class AddressWriter {
    #timer = 0;
    #due = null;

    // Writes `address` now, or at the end of the current interval if one is running.
    write(address) {
        if (this.#timer) {
            this.#due = address;
            return;
        }
        AddressWriter.#replace(address);
        const tick = () => {
            if (this.#due !== null) {
                AddressWriter.#replace(this.#due);
                this.#due = null;
                this.#timer = setTimeout(tick, writeInterval);
            } else {
                this.#timer = 0;
            }
        };
        this.#timer = setTimeout(tick, writeInterval);
    }

    static #replace(address) {
        if (window.location.hash === address) {
            return;
        }
        try {
            window.history.replaceState(window.history.state, '', address);
        } catch {
            // A browser may refuse the change (too many in a row, or a sandboxed frame of a
            // learning platform); the picture matters more than the address.
        }
    }
}
