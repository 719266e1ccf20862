// Predict, then check, on the drawing area, as in the window: while active, the picture hides the
// shadow (band and rays) and the student marks its four edges on the screen line, left to right.
// A click, a pen's touch or a tap places the next mark at its column, a drag moves one, and keys
// do the same on the focused drawing area (Space places the next mark, 1 to 4 pick one, the left
// and right arrow keys move it by 1 and with Shift by 10). Enter or the line's button checks: the
// shadow comes back, the marks stay over it, and the line says how many pixels each mark was off;
// Enter again, or the button, starts a new try. The line over the picture's top says what to do
// and how the try went, and screen readers hear it once it settles. Whether predict mode is on
// and checked is the shown picture's (PageShown.mjs), which starts a try without marks.
import { Readout } from './Readout.mjs';
import { constants } from './ModuleLayout.mjs';
import { prediction, predictionSentences } from './SceneModel.mjs';
import { sentenceText } from './ShadowExplanation.mjs';

// How close to a mark a press picks it up to drag, in CSS pixels: as in the window for a mouse
// or a pen, and wider for a finger, which covers more than it points at.
const { dragReach } = constants;
const touchDragReach = 12;

// On a touch screen the line says tap, as there is no key to press.
const onTouchScreen = () => window.matchMedia('(pointer: coarse)').matches;


// The mark that a key picks, 0 to 3, or null: the keys 1 to 4, by their character or, where a
// keyboard gives them with Shift (as French ones do), by their place.
function markKey(event) {
    if (/^[1-4]$/.test(event.key)) {
        return Number(event.key) - 1;
    }
    const place = /^(?:Digit|Numpad)([1-4])$/.exec(event.code);
    return place && !event.shiftKey ? Number(place[1]) - 1 : null;
}

// Unseen copies of `texts` in `element`, which take the room the longest of them needs.
function addSizers(element, texts) {
    for (const text of texts) {
        const sizer = document.createElement('span');
        sizer.className = 'sizer';
        sizer.setAttribute('aria-hidden', 'true');
        sizer.textContent = text;
        element.append(sizer);
    }
}

export class ShadowPredictor {
    #canvas;
    #line;
    #button;
    #buttonLabel;
    #texts;
    #shown;
    #changed;
    #module = null;
    #said;
    // Whether the line is shown: predict mode as the page last showed it.
    #active = false;
    // The pointer that holds a mark, and the mark: { pointerId, mark }.
    #dragged = null;

    // `parts` holds the drawing area's canvas and the line's elements: line, words (which holds
    // text), text, status and button. `shown` is the page's shown picture; `changed()` is called
    // whenever the picture must be painted again.
    constructor(parts, texts, shown, changed) {
        this.#canvas = parts.canvas;
        this.#line = parts.line;
        this.#button = parts.button;
        this.#buttonLabel = parts.button.firstElementChild;
        this.#texts = texts;
        this.#shown = shown;
        this.#changed = changed;
        this.#said = new Readout(parts.text, parts.status);
        this.#line.setAttribute('aria-label', texts.text('predictionName'));
        // The longest forms of the line and the button, with numbers of the widest kind a mark in
        // the picture gives (a longer result takes more rows).
        const markAt = ' ' + texts.text('predictMarkAt', 4, 9999) + ' ' +
            texts.text('predictHeldBack');
        addSizers(parts.words, [texts.text('predictStart', 4) + markAt,
            texts.text('predictComplete') + markAt,
            texts.text('predictStartTouch', 4) + markAt,
            texts.text('predictCompleteTouch') + markAt,
            ...['predictionResult', 'predictionResultOverlap'].flatMap((frame) => [
                texts.text(frame, 4, texts.text('toleranceInPixels', 99),
                    ...Array(4).fill(texts.text('markTooFarRight', 999))),
                texts.text(frame, 4, texts.text('toleranceCm', '9.99'),
                    ...Array(4).fill(texts.text('markTooFarRightCm', '99.99')))])
                .flatMap((result) => ['predictAgain', 'predictAgainTouch'].map((again) =>
                    result + ' ' + texts.text(again)))]);
        addSizers(parts.button, [texts.text('checkButton'), texts.text('againButton')]);
        this.#button.addEventListener('click', () => this.checkOrAgain());
        this.#wirePointer();
        this.#wireKeys();
    }

    get active() {
        return this.#shown.predicting;
    }

    get checked() {
        return this.#shown.predict === 'checked';
    }

    // Whether a mark is placed in this try.
    get marked() {
        return this.active && this.#module !== null &&
            this.#state().marks.some((mark) => mark !== null);
    }

    attachModule(module) {
        this.#module = module;
    }

    // Predict mode has started or ended: the line shows or goes.
    shownChanged() {
        const on = this.active;
        if (on === this.#active) {
            return;
        }
        this.#active = on;
        this.#dragged = null;
        this.#line.hidden = !on;
        this.#canvas.classList.toggle('predicting', on);
        this.#update();
    }

    // Checks once all four marks are placed; after a check, a new try.
    checkOrAgain() {
        if (!this.active || !this.#module) {
            return;
        }
        const before = this.#shown.predict;
        this.#shown.change(this.checked ? 'again' : 'check');
        if (this.#shown.predict !== before) {
            this.#update();
        }
    }

    // A bar moved or the area has a new size: the result and the line follow.
    sceneChanged() {
        if (this.active) {
            this.#showStatus();
        }
    }

    // What the line says: what to do next, or the result.
    status() {
        const texts = this.#texts;
        if (!this.active || !this.#module) {
            return '';
        }
        // The core's sentences: once checked, the result's frame with how many marks were right
        // on, the tolerance and a phrase for each mark; before, at a plate's scale, where the
        // selected mark lies.
        const said = predictionSentences(this.#module, this.#shown.scene());
        const touch = onTouchScreen() ? 'Touch' : '';
        if (this.checked && said.length === 6) {
            return texts.text(said[0].id, said[0].numbers[0], ...said.slice(1).map((phrase) =>
                sentenceText(phrase, texts))) + ' ' + texts.text('predictAgain' + touch);
        }
        const { marks, selected } = this.#state();
        const placed = marks.filter((mark) => mark !== null).length;
        let text = placed === marks.length ? texts.text('predictComplete' + touch)
            : texts.text('predictStart' + touch, placed);
        // Said, so that a key or button that does nothing now is no surprise.
        if (this.#shown.heldBack) {
            text += ' ' + texts.text('predictHeldBack');
        }
        if (said.length === 1) {
            text += ' ' + sentenceText(said[0], texts);
        } else if (marks[selected] !== null) {
            text += ' ' + texts.text('predictMarkAt', selected + 1, marks[selected]);
        }
        return text;
    }

    #update() {
        this.#showStatus();
        this.#changed();
    }

    #showStatus() {
        const text = this.status();
        this.#said.show(text);
        if (!this.active || !this.#module) {
            return;
        }
        const complete = this.#state().marks.every((mark) => mark !== null);
        this.#button.disabled = !this.checked && !complete;
        this.#buttonLabel.textContent = this.#texts.text(this.checked ? 'againButton'
            : 'checkButton');
    }

    // The marks as columns of the picture shown now, and the selected mark.
    #state() {
        return prediction.state(this.#module, this.#shown.scene());
    }

    #clampedColumn(column) {
        return Math.min(Math.max(column, 0), Math.max(this.#shown.scene().width - 1, 0));
    }

    // The picture's column under the pointer, also where the picture is shrunk.
    #column(event) {
        return this.#clampedColumn(Math.floor((event.clientX -
            this.#canvas.getBoundingClientRect().left) * this.#scale()));
    }

    // The picture's pixels per CSS pixel: 1 unless the picture is shrunk.
    #scale() {
        const width = this.#canvas.getBoundingClientRect().width;
        return width > 0 ? this.#canvas.width / width : 1;
    }

    #wirePointer() {
        const canvas = this.#canvas;
        canvas.addEventListener('pointerdown', (event) => {
            if (!this.active || !this.#module || this.checked || this.#dragged ||
                (event.pointerType !== 'touch' && event.button !== 0)) {
                return;
            }
            // The drawing area takes the keys, so that Enter checks and the arrows move the mark,
            // without the browser's own handling of the press (a text selection, a scroll).
            event.preventDefault();
            canvas.focus({ preventScroll: true });
            const scene = this.#shown.scene();
            const column = this.#column(event);
            const reach = Math.ceil((event.pointerType === 'touch' ? touchDragReach : dragReach) *
                this.#scale());
            let mark = prediction.markNear(this.#module, scene, column, reach);
            if (mark !== null) {
                prediction.move(this.#module, scene, mark, column);
            } else {
                mark = prediction.placeNext(this.#module, scene, column);
            }
            if (mark !== null) {
                this.#dragged = { pointerId: event.pointerId, mark };
                canvas.setPointerCapture(event.pointerId);
            }
            this.#update();
        });
        canvas.addEventListener('pointermove', (event) => {
            if (this.#dragged?.pointerId === event.pointerId) {
                prediction.move(this.#module, this.#shown.scene(), this.#dragged.mark,
                    this.#column(event));
                this.#update();
            }
        });
        const release = (event) => {
            if (this.#dragged?.pointerId === event.pointerId) {
                this.#dragged = null;
            }
        };
        canvas.addEventListener('pointerup', release);
        canvas.addEventListener('pointercancel', release);
        canvas.addEventListener('lostpointercapture', release);
        // A finger held on a mark moves it; it opens no menu.
        canvas.addEventListener('contextmenu', (event) => {
            if (this.#dragged) {
                event.preventDefault();
            }
        });
    }

    #wireKeys() {
        this.#canvas.addEventListener('keydown', (event) => {
            if (!this.active || !this.#module || event.altKey || event.ctrlKey ||
                event.metaKey) {
                return;
            }
            if (event.key === 'Enter') {
                event.preventDefault();
                this.checkOrAgain();
                return;
            }
            if (this.checked) {
                return;
            }
            const module = this.#module;
            const scene = this.#shown.scene();
            const { marks, selected } = prediction.state(module, scene);
            if (event.key === ' ') {
                prediction.placeNext(module, scene,
                    this.#clampedColumn(prediction.keyPlacement(module, scene)));
            } else if (markKey(event) !== null) {
                prediction.select(module, markKey(event));
            } else if ((event.key === 'ArrowLeft' || event.key === 'ArrowRight') &&
                marks[selected] !== null) {
                const step = event.shiftKey ? 10 : 1;
                prediction.move(module, scene, selected, this.#clampedColumn(marks[selected] +
                    (event.key === 'ArrowLeft' ? -step : step)));
            } else {
                return;
            }
            event.preventDefault();
            this.#update();
        });
    }
}
