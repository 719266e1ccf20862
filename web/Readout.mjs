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
    #briefText = '';
    #brief;
    #placed;

    // `shown` is the visible text (hidden from screen readers, who hear it from `status`, and as
    // the drawing area's description), `status` the live region; `placed()` places the readout
    // once its text is shown, as its size may have changed with it and the picture under it;
    // `brief`, if any, holds the shorter text shown instead where the picture leaves room only
    // for that.
    constructor(shown, status, placed = () => {}, brief = null) {
        this.#shown = shown;
        this.#brief = brief;
        this.#status = status;
        this.#placed = placed;
    }

    // Whether its whole text is in sight: not where the picture leaves it no room, or room only
    // for the brief text.
    get seen() {
        const style = getComputedStyle(this.#shown);
        return this.#shown.textContent !== '' && style.visibility === 'visible' &&
            style.display !== 'none';
    }

    // Shows `text` (or `brief` where only that has room) in the next frame, where a drag's many
    // steps show as one; says it, or `spoken` instead, once nothing new has come for a while.
    show(text, spoken = text, brief = text) {
        this.#text = text;
        this.#briefText = brief;
        if (!this.#frame) {
            this.#frame = requestAnimationFrame(() => {
                this.#frame = 0;
                if (this.#shown.textContent !== this.#text) {
                    this.#shown.textContent = this.#text;
                }
                if (this.#brief && this.#brief.textContent !== this.#briefText) {
                    this.#brief.textContent = this.#briefText;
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
