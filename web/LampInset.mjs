// A small picture of the lamp as seen from a point of the screen, painted by the module's
// DrawLampInset, with a line under it saying how much of the lamp is seen. It floats over the
// drawing area, so the diagram's pixels stay the diagram's, and lets every pointer event through;
// it lies beside the point it shows, over none of the picture's figures where it can.
import { constants } from './ModuleLayout.mjs';

// The size of DrawLampInset's picture, in pixels.
export const insetWidth = constants.lampInset.width;
export const insetHeight = constants.lampInset.height;
// The inset's distance from the point it shows, so that it never hides that point.
const offset = 18;

export class LampInset {
    #element;
    #placement;
    #context;
    #caption;

    // `element` holds a canvas and a caption line and floats in the drawing area, where
    // `placement` (ClearPlacement) places it.
    constructor(element, placement) {
        this.#element = element;
        this.#placement = placement;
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

    // Shows `picture` (an ImageData) and `caption` near the point (x, y) of the area: below and
    // right of it, or the nearest place from there off the picture's figures, never over the
    // point itself.
    show(picture, caption, x, y) {
        this.#context.putImageData(picture, 0, 0);
        if (this.#caption.textContent !== caption) {
            this.#caption.textContent = caption;
        }
        const element = this.#element;
        element.hidden = false;
        const point = { left: x - offset, top: y - offset, width: 2 * offset + 1,
            height: 2 * offset + 1 };
        // Over the readout only where the picture leaves no other place off its figures.
        if (!this.#placement.place(element, x + offset, y + offset, point)) {
            this.#placement.place(element, x + offset, y + offset, point, true);
        }
    }

    hide() {
        this.#element.hidden = true;
    }
}
