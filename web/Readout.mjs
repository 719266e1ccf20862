// A text shown over the drawing area (the shadow's measures in a corner, or predict mode's line)
// and said to screen readers through a polite live region once it has settled, not at every
// step of a drag.

// How long a text must stay before it is announced.
const settleDelay = 500;

export class Readout {
    #shown;
    #status;
    #timer = 0;
    #pending = '';
    #frame = 0;
    #text = '';
    #placed;

    // `shown` is the visible text (hidden from screen readers, who hear it from `status`, and as
    // the drawing area's description), `status` the live region; `placed()` places the readout
    // once its text is shown, as its size may have changed with it and the picture under it.
    constructor(shown, status, placed = () => {}) {
        this.#shown = shown;
        this.#status = status;
        this.#placed = placed;
    }

    // Whether its text is in sight: not where the picture leaves it no room.
    get seen() {
        return this.#shown.textContent !== '' &&
            getComputedStyle(this.#shown).visibility === 'visible';
    }

    // Shows `text` in the next frame, where a drag's many steps show as one; says it, or `spoken`
    // instead, once nothing new has come for a while.
    show(text, spoken = text) {
        this.#text = text;
        if (!this.#frame) {
            this.#frame = requestAnimationFrame(() => {
                this.#frame = 0;
                if (this.#shown.textContent !== this.#text) {
                    this.#shown.textContent = this.#text;
                }
                this.#placed();
            });
        }
        this.say(spoken);
    }

    // Says `text` once it has settled, unless it is what was said last.
    say(text) {
        this.#pending = text;
        clearTimeout(this.#timer);
        this.#timer = setTimeout(() => {
            if (this.#status.textContent !== this.#pending) {
                this.#status.textContent = this.#pending;
            }
        }, settleDelay);
    }
}
