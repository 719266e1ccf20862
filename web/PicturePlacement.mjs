// Where the picture and the readout lie in the drawing area: in predict mode the picture keeps
// the least size that shows the whole scene of the try, below the prediction's line; under the
// profile graph it keeps the width that shows the shadow whole; and the readout keeps above the
// graph.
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
    // The area that shows the whole scene of predict mode's try, fixed once a mark is placed so
    // that the marks keep their columns.
    #predictionArea = startSceneArea;

    // `paintBox` shows the picture, `line` is the prediction's line and `readout` the readout.
    constructor(paintBox, line, readout) {
        this.#paintBox = paintBox;
        this.#line = line;
        this.#readout = readout;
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

    // The readout keeps above the profile graph, which takes the bottom of a picture `height`
    // rows high, or over a shrunk one, which lies at the bottom of the area, at the top (the
    // rules are page.css's).
    placeReadout(module, height, profile) {
        const shrunk = this.#paintBox.shrunk;
        const readout = this.#readout;
        readout.classList.toggle('over-graph', profile && !shrunk);
        readout.classList.toggle('over-shrunk-graph', profile && shrunk);
        if (profile && !shrunk) {
            readout.style.setProperty('--graph-height',
                height - profileGraphTop(module, height) + 'px');
        }
    }
}
