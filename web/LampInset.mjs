// A small picture of the lamp as seen from a point of the screen, painted by the module's
// DrawLampInset, with a line under it saying how much of the lamp is seen. It floats over the
// drawing area, so the diagram's pixels stay the diagram's, and lets every pointer event through.
import { constants } from './ModuleLayout.mjs';

// The size of DrawLampInset's picture, in pixels.
export const insetWidth = constants.lampInset.width;
export const insetHeight = constants.lampInset.height;
// The inset's distance from the point it shows, so that it never hides that point.
const offset = 18;

export class LampInset {
    #element;
    #area;
    #context;
    #caption;

    // `element` holds a canvas and a caption line and floats in `area`.
    constructor(element, area) {
        this.#element = element;
        this.#area = area;
        const canvas = element.querySelector('canvas');
        canvas.width = insetWidth;
        canvas.height = insetHeight;
        this.#context = canvas.getContext('2d');
        this.#caption = element.querySelector('.caption');
    }

    get visible() {
        return !this.#element.hidden;
    }

    get caption() {
        return this.#caption.textContent;
    }

    // Shows `picture` (an ImageData) and `caption` beside the point (x, y) of the area, on
    // whichever side keeps the inset inside it.
    show(picture, caption, x, y) {
        this.#context.putImageData(picture, 0, 0);
        if (this.#caption.textContent !== caption) {
            this.#caption.textContent = caption;
        }
        const element = this.#element;
        element.hidden = false;
        const width = element.offsetWidth;
        const height = element.offsetHeight;
        let left = x + offset;
        let top = y + offset;
        if (left + width > this.#area.clientWidth) {
            left = x - offset - width;
        }
        if (top + height > this.#area.clientHeight) {
            top = y - offset - height;
        }
        element.style.left = Math.max(0, left) + 'px';
        element.style.top = Math.max(0, top) + 'px';
    }

    hide() {
        this.#element.hidden = true;
    }
}
