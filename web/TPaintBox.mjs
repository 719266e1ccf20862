// The drawing area: a canvas that shows exactly the pixels the WebAssembly renderer paints, one
// per CSS pixel of the area; or, where a picture must keep a least size that the area does not
// have, a larger picture shrunk to fit, by the window's rule (render/PredictionArea.h,
// PlacePicture), which the module answers.
import { placePicture } from './SceneModel.mjs';

export class TPaintBox {
    #area;
    #context;
    #width = 0;
    #height = 0;
    #image = null;
    // The least size of the picture and the rows left free over it, while one is asked for.
    #least = null;
    #shownSize = null;
    #module = null;

    // `area` is the element whose size the picture takes, `canvas` the canvas inside it.
    constructor(area, canvas) {
        this.#area = area;
        this.canvas = canvas;
        this.#context = canvas.getContext('2d', { alpha: false });
        this.measure();
    }

    // The module that places a picture of a least size; until it is there, the picture fills
    // the area.
    attachModule(module) {
        this.#module = module;
        this.measure();
    }

    // The picture's size: the area's, unless it is shrunk.
    get width() {
        return this.#width;
    }

    get height() {
        return this.#height;
    }

    // Where the area's part below its first `top` rows is clearly smaller than `least`
    // ({ width, height }) in either direction, the picture is painted `least.width` wide and at
    // least `least.height` high, as high as that part, and shrunk to fit it, in its middle or,
    // with `atBottom`, at its bottom; elsewhere it fills the area one to one. Null returns to one
    // pixel per CSS pixel.
    keepLeastSize(least, { top = 0, atBottom = false } = {}) {
        this.#least = least && { ...least, top, atBottom };
        this.measure();
    }

    get shrunk() {
        return this.canvas.classList.contains('shrunk');
    }

    // The area's size, read when it changes (the page's layout is current then) rather than in
    // every redraw, and the picture's size and place in it.
    measure() {
        const area = { width: this.#area.clientWidth, height: this.#area.clientHeight };
        const least = this.#least;
        const style = this.canvas.style;
        const placement = least && this.#module
            ? placePicture(this.#module, area, least, least.top, least.atBottom) : null;
        if (!placement?.shrunk) {
            this.#width = area.width;
            this.#height = area.height;
            style.left = style.top = '';
            this.canvas.classList.remove('shrunk');
            return;
        }
        this.#width = placement.pictureWidth;
        this.#height = placement.pictureHeight;
        style.left = placement.left + 'px';
        style.top = placement.top + 'px';
        this.#shownSize = { width: placement.shownWidth, height: placement.shownHeight };
        this.canvas.classList.add('shrunk');
    }

    // Has `draw(width, height)` paint the picture into the module's bitmap at the area's size,
    // and the canvas take its pixels straight from the module's memory. False when the module
    // has no memory for it.
    paint(module, draw) {
        const width = this.#width;
        const height = this.#height;
        const canvas = this.canvas;
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
        }
        const shown = this.shrunk ? this.#shownSize
            : { width, height };
        if (canvas.style.width !== shown.width + 'px' ||
            canvas.style.height !== shown.height + 'px') {
            canvas.style.width = shown.width + 'px';
            canvas.style.height = shown.height + 'px';
        }
        if (!draw(width, height)) {
            return false;
        }
        if (width > 0 && height > 0) {
            this.#context.putImageData(this.#diagramImage(module, width, height), 0, 0);
        }
        return true;
    }

    // The module's pixels as an ImageData, without copying. The module keeps its bitmap for the
    // next redraw of the same size, so the same ImageData serves as long as the bitmap stays
    // where it is and the memory has not grown (growing it leaves old views empty); it is made
    // anew, after the call, only when one of them has changed.
    #diagramImage(module, width, height) {
        const buffer = module.HEAPU8.buffer;
        const bits = module._DiagramBits();
        const image = this.#image;
        if (!image || image.width !== width || image.height !== height ||
            image.data.buffer !== buffer || image.data.byteOffset !== bits) {
            this.#image = new ImageData(
                new Uint8ClampedArray(buffer, bits, width * height * 4), width, height);
        }
        return this.#image;
    }
}
