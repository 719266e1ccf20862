// Where a box that explains the picture (the readout, the tooltip, the inset) lies over the
// drawing area: nearest to where it would go, but over none of what the picture draws there, the
// band, the lamp, the plate, the rays, the labels or the graph, by the module's rule (the window
// places its tooltip by the same).
import { placeBox } from './SceneModel.mjs';

// The white kept between a box and the nearest figure, in the picture's pixels.
const margin = 4;
// A box's distance from the area's edges, where it keeps to them.
const edgeMargin = 6;
// The shapes a box of text takes in turn until one has a place off the figures: its own width
// (page.css), wider and so lower, which fits above the sloping screen line or below the rays,
// and the same in the smaller type (class small).
const textShapes = [false, true].flatMap((small) =>
    ['', '70%', `calc(100% - ${2 * edgeMargin}px)`].map((maxWidth) => ({ small, maxWidth })));

export class ClearPlacement {
    #canvas;
    #area;
    #readout;
    #module = null;

    // `canvas` shows the picture in `area`, which the boxes float in; the other boxes keep off
    // the `readout` too, which stays.
    constructor(canvas, area, readout) {
        this.#canvas = canvas;
        this.#area = area;
        this.#readout = readout;
    }

    attachModule(module) {
        this.#module = module;
    }

    // Moves `element` to the place nearest to (left, top) of the area, its wanted top-left
    // corner, where it covers nothing drawn and never meets `keepOut` ({ left, top, width,
    // height } of the area, or null) or, unless `overReadout`, the readout. Without a picture it
    // keeps inside the area. True when the place found covers nothing drawn.
    place(element, left, top, keepOut = null, overReadout = false) {
        // Measured at the area's corner, where its width does not depend on its last place.
        element.style.left = '0px';
        element.style.top = '0px';
        const width = element.offsetWidth;
        const height = element.offsetHeight;
        let clear = false;
        let at = {
            left: Math.max(0, Math.min(left, this.#area.clientWidth - width)),
            top: Math.max(0, Math.min(top, this.#area.clientHeight - height)),
        };
        const canvas = this.#canvas;
        if (this.#module && !canvas.hidden && canvas.width > 0) {
            const box = canvas.getBoundingClientRect();
            const area = this.#area.getBoundingClientRect();
            const offsetX = box.left - area.left - this.#area.clientLeft;
            const offsetY = box.top - area.top - this.#area.clientTop;
            const scale = box.width > 0 ? canvas.width / box.width : 1;
            const toPicture = (value, offset) => Math.floor((value - offset) * scale);
            const readout = this.#readout;
            const kept = [keepOut, !overReadout && element !== readout && readout.offsetWidth > 0 ? {
                left: readout.offsetLeft, top: readout.offsetTop, width: readout.offsetWidth,
                height: readout.offsetHeight } : null].filter(Boolean).map((box) => ({
                left: toPicture(box.left, offsetX), top: toPicture(box.top, offsetY),
                width: Math.ceil(box.width * scale), height: Math.ceil(box.height * scale),
            }));
            const place = placeBox(this.#module, {
                left: toPicture(left, offsetX), top: toPicture(top, offsetY),
                width: Math.ceil(width * scale), height: Math.ceil(height * scale),
            }, margin, {
                left: toPicture(0, offsetX), top: toPicture(0, offsetY),
                width: Math.floor(this.#area.clientWidth * scale),
                height: Math.floor(this.#area.clientHeight * scale),
            }, kept);
            if (place) {
                at = { left: offsetX + place.left / scale, top: offsetY + place.top / scale };
                clear = place.clear;
            }
        }
        element.style.left = at.left + 'px';
        element.style.top = at.top + 'px';
        return clear;
    }

    // Places a box of text as `place` does, in the first of its shapes that has a place off
    // the figures; `wanted(width, height)` gives its wanted corner { left, top } for a size.
    // Where none has, it may lie over the readout, as a box over a box hides nothing of the
    // picture. True when one has; otherwise it keeps its last shape, the widest in the smaller
    // type.
    placeText(element, wanted, keepOut = null) {
        for (const overReadout of [false, true]) {
            for (const { small, maxWidth } of textShapes) {
                element.classList.toggle('small', small);
                element.style.maxWidth = maxWidth;
                element.style.left = '0px';
                element.style.top = '0px';
                const { left, top } = wanted(element.offsetWidth, element.offsetHeight);
                if (this.place(element, left, top, keepOut, overReadout)) {
                    return true;
                }
            }
        }
        return false;
    }

    // A corner at the area's right and `bottom` edge, `edgeMargin` inside them, for a box of
    // the size given.
    static nearCorner(right, bottom, width, height) {
        return { left: right - edgeMargin - width, top: bottom - edgeMargin - height };
    }
}
