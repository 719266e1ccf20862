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
    #area;
    #timer = 0;
    #at = null;
    #textAt;
    #hint;
    // While the first tooltip says the same of its point: that text, which the hint follows.
    #hinted = null;

    // `element` (role tooltip) floats in `area`; `textAt(x, y)` says what to show for a point;
    // `hint` is added to the first tooltip.
    constructor(element, area, textAt, hint = '') {
        this.#element = element;
        this.#area = area;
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
        let text = this.#textAt(this.#at.x, this.#at.y);
        if (!text) {
            this.hide();
            return;
        }
        const element = this.#element;
        if (!this.visible && this.#hint) {
            this.#hinted = { text, hint: this.#hint };
            this.#hint = '';
        }
        if (this.#hinted?.text === text) {
            text += '\n' + this.#hinted.hint;
        } else {
            this.#hinted = null;
        }
        if (element.textContent !== text) {
            element.textContent = text;
        }
        element.hidden = false;
        // Below and to the right of the pointer, or on the other side where it would leave the
        // drawing area.
        const width = element.offsetWidth;
        const height = element.offsetHeight;
        let left = this.#at.x + offsetX;
        let top = this.#at.y + offsetY;
        if (left + width > this.#area.clientWidth) {
            left = Math.max(0, this.#area.clientWidth - width);
        }
        if (top + height > this.#area.clientHeight) {
            top = Math.max(0, this.#at.y - offsetY - height);
        }
        element.style.left = left + 'px';
        element.style.top = top + 'px';
    }
}
