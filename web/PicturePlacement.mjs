// Where the picture and the readout lie in the drawing area: in predict mode the picture keeps
// the least size that shows the whole scene of the try, below the prediction's line; under the
// profile graph it keeps the width that shows the shadow whole; and the readout keeps off the
// picture's figures and off the graph, in the lower right corner where it can.
import { ClearPlacement } from './ClearPlacement.mjs';
import { profileGraphTop, wholeSceneArea } from './SceneModel.mjs';

// The smallest drawing area whose designed view shows the whole scene at the start values. In
// predict mode, which shows the designed view, an area clearly smaller than the one that shows
// the whole scene of the try's values, and never smaller than this, shows a picture of that size
// shrunk, below the prediction's line, so that the lamp and both ends of the shadow stay in
// sight.
const startSceneArea = { width: 505, height: 452 };
// The gap between the prediction's line and the area's edge, and the picture below it.
const lineMargin = 6;
// The profile graph lines up with the designed view's columns; an area narrower than the
// narrowest designed view that shows the shadow whole at the start values shows one shrunk.
const profileArea = { width: startSceneArea.width, height: 0 };

export class PicturePlacement {
    #paintBox;
    #line;
    #readout;
    #clear;
    // The area that shows the whole scene of predict mode's try, fixed once a mark is placed so
    // that the marks keep their columns.
    #predictionArea = startSceneArea;

    // `paintBox` shows the picture, `line` is the prediction's line and `readout` the readout,
    // which `clear` (ClearPlacement) places.
    constructor(paintBox, line, readout, clear) {
        this.#paintBox = paintBox;
        this.#line = line;
        this.#readout = readout;
        this.#clear = clear;
    }

    // The picture keeps its least size in predict mode, below the line (which keeps one height
    // through a try), and under the profile graph. Until the first mark of a try (`marked`),
    // predict mode's least size follows `scene`; `module` is null before it has arrived.
    placePicture(module, scene, { predicting, marked, profile }) {
        if (predicting) {
            if (module && !marked) {
                this.#predictionArea = wholeSceneArea(module, scene, startSceneArea);
            }
            const top = this.#line.offsetHeight + 2 * lineMargin;
            this.#paintBox.keepLeastSize(this.#predictionArea, { top });
        } else {
            this.#paintBox.keepLeastSize(profile ? profileArea : null, { atBottom: true });
        }
    }

    // The readout goes to the lower right corner, above the profile graph of a picture
    // `height` rows high (to the upper one over a shrunk picture), or to the nearest place from there that covers none of the picture's
    // figures and none of the graph, or, where there is none, out of sight.
    placeReadout(module, height, profile) {
        const readout = this.#readout;
        if (readout.offsetWidth === 0) {
            return;
        }
        const area = this.#paintBox.canvas.parentElement;
        const canvas = this.#paintBox.canvas;
        let bottom = area.clientHeight;
        let graph = null;
        if (module && profile && canvas.height > 0) {
            const box = canvas.getBoundingClientRect();
            const areaBox = area.getBoundingClientRect();
            const scale = box.height / canvas.height;
            const top = box.top - areaBox.top + profileGraphTop(module, height) * scale;
            graph = { left: box.left - areaBox.left, top, width: box.width,
                height: box.bottom - areaBox.top - top };
            bottom = Math.min(bottom, top);
        }
        // Over a shrunk picture, which lies at the bottom of the area, it starts at the top.
        const atTop = profile && this.#paintBox.shrunk;
        const place = () => this.#clear.placeText(readout, (width, boxHeight) =>
            ClearPlacement.nearCorner(area.clientWidth, atTop ? 12 + boxHeight : bottom, width,
                boxHeight), graph);
        // Where no shape of it has room off the figures, it shows the drawn widths alone, and
        // where they have none either it stays unseen: the tooltip away from the band says the
        // measures then, and screen readers hear them as before.
        readout.classList.remove('no-room', 'brief');
        if (!place()) {
            readout.classList.add('brief');
            readout.classList.toggle('no-room', !place());
        }
    }
}
