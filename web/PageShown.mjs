// What the drawing area shows: the view (the designed one or the fit view), the labels, the
// profile graph, predict mode and the look back at the lamp. The module keeps it in the window's
// ShownPicture, with the rules that switch them, so that the page asks for a change and shows
// what the answer says; it never decides one itself. Until the module has arrived the picture is
// the designed view with nothing switched on, and changes wait for it.
import { changeShown } from './SceneModel.mjs';

const nothingShown = {
    fit: false, fitChosen: false, labels: false, labelsChosen: false, profile: false,
    predict: 'off', lookBack: null, lookBackBy: 'pointer', heldBack: false,
};

export class PageShown {
    #module = null;
    #readArea;
    #state = nothingShown;

    // `readArea()` gives the drawing area's picture size and the bars' values: { width, height,
    // ds, dl, w2l }.
    constructor(readArea) {
        this.#readArea = readArea;
    }

    attachModule(module) {
        this.#module = module;
        this.change('none');
    }

    get fit() {
        return this.#state.fit;
    }

    // The view to come back to once the graph and predict mode are off.
    get fitChosen() {
        return this.#state.fitChosen;
    }

    get labels() {
        return this.#state.labels;
    }

    get profile() {
        return this.#state.profile;
    }

    // 'off', 'marking' (the shadow hidden until the marks are checked) or 'checked'.
    get predict() {
        return this.#state.predict;
    }

    get predicting() {
        return this.#state.predict !== 'off';
    }

    // While the marks are made, the fit view, the graph and Reset wait for the check: they would
    // show the shadow.
    get heldBack() {
        return this.#state.heldBack;
    }

    // The column looked back from, or null, and who holds it: 'pointer' or 'keyboard'.
    get lookBack() {
        return this.#state.lookBack;
    }

    get keyboardLooksBack() {
        return this.#state.lookBack !== null && this.#state.lookBackBy === 'keyboard';
    }

    // The scene as the module draws and explains it: the area, the inputs and what is shown.
    scene() {
        const { fit, labels, profile, predict } = this.#state;
        return { ...this.#readArea(), fit, labels, profile, predict };
    }

    // Asks for one of ShownAction's changes ('setFit', 'check', 'moveLookBack', ..., or 'none'
    // to take a new area) with its value; nothing before the module has arrived.
    change(action, value = 0) {
        if (this.#module) {
            this.#state = changeShown(this.#module, this.scene(), action, value);
        }
    }
}
