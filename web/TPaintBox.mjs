// The drawing area: a canvas that shows exactly the pixels the WebAssembly renderer paints, one
// per CSS pixel of the area.
export class TPaintBox {
    #area;
    #context;
    #width = 0;
    #height = 0;
    #image = null;

    // `area` is the element whose size the picture takes, `canvas` the canvas inside it.
    constructor(area, canvas) {
        this.#area = area;
        this.canvas = canvas;
        this.#context = canvas.getContext('2d', { alpha: false });
        this.measure();
    }

    get width() {
        return this.#width;
    }

    get height() {
        return this.#height;
    }

    // The area's size, read when it changes (the page's layout is current then) rather than in
    // every redraw.
    measure() {
        this.#width = this.#area.clientWidth;
        this.#height = this.#area.clientHeight;
    }

    // Has `module` paint the diagram of the values at the area's size, in the fit view or the
    // designed one, with or without labels, and the canvas take its pixels straight from the
    // module's memory. False when the module has no memory for it.
    paint(module, ds, dl, w2l, fit, labels) {
        const width = this.#width;
        const height = this.#height;
        const canvas = this.canvas;
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
            canvas.style.width = width + 'px';
            canvas.style.height = height + 'px';
        }
        if (!module._DrawDiagram(width, height, ds, dl, w2l, fit ? 1 : 0, labels ? 1 : 0)) {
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
