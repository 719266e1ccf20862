// The drawing area's tooltip: shown where the mouse rests, then following it while it moves over
// the area, and gone when the mouse leaves or a button is pressed. A tap shows it at once, until
// the next touch. The first time it shows it carries a hint of what else the area does, as long
// as it says the same of its point.

// How long the mouse must rest before the tooltip shows, as a desktop's tooltips wait.
const restDelay = 700;
// The tooltip's distance from the pointer, so that it never hides the point it explains.
const offsetX = 12;
const offsetY = 20;

export class DiagramToolTip {
    #element;
    #placement;
    #timer = 0;
    #at = null;
    #textAt;
    #hint;
    // While the first tooltip says the same of its point: that text, which the hint follows.
    #hinted = null;

    // `element` (role tooltip) floats in the drawing area, where `placement` (ClearPlacement)
    // places it off the picture's figures; `textAt(x, y)` says what to show for a point; `hint`
    // is added to the first tooltip.
    constructor(element, placement, textAt, hint = '') {
        this.#element = element;
        this.#placement = placement;
        this.#textAt = textAt;
        this.#hint = hint;
    }

    get visible() {
        return !this.#element.hidden;
    }

    // The mouse is at (x, y) of the area, without a button held.
    pointerAt(x, y) {
        this.#at = { x, y };
        if (this.visible) {
            this.#show();
            return;
        }
        clearTimeout(this.#timer);
        this.#timer = setTimeout(() => this.#show(), restDelay);
    }

    // A tap at (x, y) of the area: the tooltip shows at once.
    tappedAt(x, y) {
        clearTimeout(this.#timer);
        this.#at = { x, y };
        this.#show();
    }

    // The scene has changed under a shown tooltip: its text follows.
    refresh() {
        if (this.visible) {
            this.#show();
        }
    }

    hide() {
        clearTimeout(this.#timer);
        this.#at = null;
        this.#hinted = null;
        this.#element.hidden = true;
    }

    #show() {
        if (!this.#at) {
            return;
        }
        const text = this.#textAt(this.#at.x, this.#at.y);
        if (!text) {
            this.hide();
            return;
        }
        const element = this.#element;
        if (!this.visible && this.#hint) {
            this.#hinted = { text, hint: this.#hint };
            this.#hint = '';
        }
        if (this.#hinted?.text !== text) {
            this.#hinted = null;
        }
        element.hidden = false;
        if (!this.#place(this.#hinted ? text + '\n' + this.#hinted.hint : text) &&
            this.#hinted) {
            // The hint has no room here off the figures: it waits for a tooltip that has.
            this.#hint = this.#hinted.hint;
            this.#hinted = null;
            this.#place(text);
        }
    }

    // Shows `text` below and to the right of the pointer, or at the nearest place from there
    // that covers none of the picture's figures and not the point it explains: true when it
    // found one.
    #place(text) {
        const element = this.#element;
        if (element.textContent !== text) {
            element.textContent = text;
        }
        const { x, y } = this.#at;
        return this.#placement.placeText(element, () => ({ left: x + offsetX, top: y + offsetY }),
            { left: x - offsetX, top: y - offsetX, width: 2 * offsetX + 1, height: 2 * offsetX + 1 });
    }
}
