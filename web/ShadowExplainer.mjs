// Explains the shadow on the drawing area without changing a pixel of it, as the window does:
//   - where the mouse rests, or where a finger taps, a tooltip says what the point of the screen
//     under it sees, or, away from the band and its base line, the scene's measures where the
//     readout, which says them, has no room; the first one adds how to look back at the lamp and
//     where the help is;
//   - while a mouse button or a pen is held on the area, or a finger after a long press, an inset
//     beside the pointer shows the lamp as seen from the point of the screen under it; it follows
//     the pointer and goes on release;
//   - from the keyboard, Enter or Space on the focused drawing area shows the inset at a point of
//     the screen's base line that the arrow keys move, with a mark on that point; Escape, Enter or
//     Space again, or leaving the area, ends it;
//   - the readout shows the measures, as drawn and by the formula, and why the two may differ;
//     screen readers hear the measures once they settle (the reason is in the area's
//     description).
// While a prediction is made all of it is held back, as it would give the answer away; after the
// check the tooltip comes back, while the pointer and the keys still place marks, and the
// prediction's line stands where the readout would (as the window shows no readout). Which
// column is looked back from, where the keyboard's look back starts and what predict mode holds
// back are the shown picture's rules (PageShown.mjs), and which sentence says each is the
// module's choice, as the window's (ShadowExplanation.mjs only translates it). In the eclipse view
// the tooltip says what the point of the Earth under it sees of the Sun, and nothing else is
// shown: the picture gives its numbers itself, which screen readers hear from the readout.
import { DiagramToolTip } from './DiagramToolTip.mjs';
import { LampInset, insetHeight, insetWidth } from './LampInset.mjs';
import { Readout } from './Readout.mjs';
import {
    eclipseSentences, eclipseToolTipSentence, insetPicture, lookBack, lookBackSentences, readoutSentences,
    toolTipSentences,
} from './SceneModel.mjs';
import { eclipseSentenceText, sentenceText, sentencesText } from './ShadowExplanation.mjs';

// A finger held this long without moving shows the inset; moving further first is a gesture.
const longPressDelay = 500;
const longPressSlop = 8;

export class ShadowExplainer {
    #canvas;
    #area;
    #marker;
    #texts;
    #shown;
    #module = null;
    #toolTip;
    #inset;
    #readout;
    // The pointer that holds the look back, and where it is in the area: { pointerId, x, y }.
    #pointer = null;
    #longPress = null;

    // `parts` holds the drawing area's elements: area, canvas, toolTip, inset, marker,
    // readoutText, readoutBrief and readoutStatus, with `placement`, which places the boxes off the picture's
    // figures (ClearPlacement.mjs), and `readoutShown()`, which places the readout once its
    // text is shown. `shown` is the page's shown picture (PageShown.mjs).
    constructor(parts, texts, shown) {
        this.#canvas = parts.canvas;
        this.#area = parts.area;
        this.#marker = parts.marker;
        this.#texts = texts;
        this.#shown = shown;
        this.#toolTip = new DiagramToolTip(parts.toolTip, parts.placement,
            (x, y) => this.#toolTipText(x, y), texts.text('pointHint'));
        this.#inset = new LampInset(parts.inset, parts.placement);
        this.#readout = new Readout(parts.readoutText, parts.readoutStatus, parts.readoutShown,
            parts.readoutBrief);
        this.#wirePointer();
        this.#wireKeys();
    }

    get insetVisible() {
        return this.#inset.visible;
    }

    attachModule(module) {
        this.#module = module;
        this.sceneChanged();
    }

    // What is shown has changed: predict mode holds back the look back, which the pointer and
    // the keys would show, and the readout; while the shadow is hidden, the tooltip too.
    shownChanged() {
        if (this.#shown.predicting) {
            this.#cancelLongPress();
            this.#pointer = null;
        }
        if (this.#shown.predict === 'marking') {
            this.#toolTip.hide();
        }
        this.sceneChanged();
    }

    // A bar has moved or the area has a new size: the readout, the tooltip and the inset follow.
    sceneChanged() {
        if (!this.#module) {
            return;
        }
        if (this.#eclipse) {
            // Heard, not seen: the picture shows the same numbers.
            this.#readout.show(eclipseSentences(this.#module, this.#shown.scene()));
            this.#toolTip.refresh();
            this.#pointer = null;
            this.#hideInset();
            return;
        }
        // Screen readers hear why the widths may differ in the area's description instead.
        const sentences = readoutSentences(this.#module, this.#shown.scene());
        // Where the picture leaves room only for a brief readout, the drawn widths stand alone.
        this.#readout.show(sentencesText(sentences, this.#texts), sentencesText(
            sentences.filter(({ id }) => id !== 'whyTheyDiffer'), this.#texts),
        sentencesText(sentences.slice(0, 1), this.#texts));
        this.#toolTip.refresh();
        // A held pointer looks back from what lies under it now; the shown picture keeps the
        // keyboard's point in a new area.
        if (this.#pointer) {
            this.#pointAt(this.#pointer);
        } else {
            this.#shown.change('none');
            this.#showLookBack();
        }
    }

    // The tooltip's text for the point (x, y) of the area.
    #toolTipText(areaX, areaY) {
        if (!this.#module) {
            return '';
        }
        const { x, y } = this.#toPicture(areaX, areaY);
        const scene = this.#shown.scene();
        if (this.#eclipse) {
            const sentence = eclipseToolTipSentence(this.#module, scene, x, y);
            return sentence ? eclipseSentenceText(sentence, this.#texts) : '';
        }
        const sentences = toolTipSentences(this.#module, scene, x, y);
        // Away from the band the tooltip would say the scene's measures, which the readout
        // already shows where it has room: a second box saying the same only covers more of
        // the picture.
        const inReadout = new Set(readoutSentences(this.#module, scene).map(({ id }) => id));
        if (this.#readout.seen && sentences.every(({ id }) => inReadout.has(id))) {
            return '';
        }
        return sentencesText(sentences, this.#texts);
    }

    // The inset for the shown picture's look back, beside the pointer or the keyboard's point,
    // or none.
    #showLookBack() {
        const column = this.#shown.lookBack;
        const byKeyboard = this.#shown.keyboardLooksBack;
        if (column === null || (!byKeyboard && !this.#pointer)) {
            this.#hideInset();
            return;
        }
        const scene = this.#shown.scene();
        const picture = insetPicture(this.#module, scene, column, insetWidth, insetHeight);
        if (!picture) {
            // Without memory for its small picture the inset stays away; the diagram is unharmed.
            this.#hideInset();
            return;
        }
        const [seen, caption] = lookBackSentences(this.#module, scene, column)
            .map((sentence) => sentenceText(sentence, this.#texts));
        const at = byKeyboard ? this.#toArea(column, lookBack(this.#module, scene, column).baseRow)
            : this.#pointer;
        this.#inset.show(picture, caption, at.x, at.y);
        this.#marker.hidden = !byKeyboard;
        if (byKeyboard) {
            this.#marker.style.transform = `translate(${at.x}px, ${at.y}px)`;
            this.#readout.say(seen + '. ' + caption + '.');
        }
    }

    get #eclipse() {
        return this.#shown.scene().eclipse === true;
    }

    #hideInset() {
        this.#inset.hide();
        this.#marker.hidden = true;
    }

    // The pointer's point in the area.
    #point(event) {
        const area = this.#area.getBoundingClientRect();
        return { x: Math.floor(event.clientX - area.left),
            y: Math.floor(event.clientY - area.top) };
    }

    // Where the picture lies in the area and how many of its pixels make one of the area's: at
    // the area's corner, one to one, unless it is shrunk.
    #placement() {
        const box = this.#canvas.getBoundingClientRect();
        const area = this.#area.getBoundingClientRect();
        return { left: box.left - area.left, top: box.top - area.top,
            scale: box.width > 0 ? this.#canvas.width / box.width : 1 };
    }

    #toPicture(x, y) {
        const { left, top, scale } = this.#placement();
        return { x: Math.floor((x - left) * scale), y: Math.floor((y - top) * scale) };
    }

    #toArea(x, y) {
        const { left, top, scale } = this.#placement();
        return { x: left + x / scale, y: top + y / scale };
    }

    // The pointer looks back from the screen's point under it.
    #pointAt(point) {
        Object.assign(this.#pointer, point);
        this.#shown.change('pointAt', this.#toPicture(point.x, point.y).x);
        this.#showLookBack();
    }

    #hold(event) {
        this.#toolTip.hide();
        this.#pointer = { pointerId: event.pointerId };
        this.#canvas.setPointerCapture(event.pointerId);
        this.#pointAt(this.#point(event));
    }

    #release() {
        this.#pointer = null;
        this.#shown.change('releasePointer');
        this.#showLookBack();
    }

    #cancelLongPress() {
        if (this.#longPress) {
            clearTimeout(this.#longPress.timer);
            this.#longPress = null;
        }
    }

    #wirePointer() {
        const canvas = this.#canvas;
        canvas.addEventListener('pointerdown', (event) => {
            if (!this.#module || this.#shown.predicting || this.#pointer) {
                return;
            }
            if (this.#eclipse) {
                // Only the tooltip: a tap shows it, as the mouse's rest does.
                if (event.pointerType === 'touch') {
                    const { x, y } = this.#point(event);
                    this.#toolTip.tappedAt(x, y);
                }
                return;
            }
            if (event.pointerType === 'touch') {
                this.#toolTip.hide();
                this.#cancelLongPress();
                const start = this.#point(event);
                this.#longPress = {
                    pointerId: event.pointerId, start,
                    timer: setTimeout(() => {
                        this.#longPress = null;
                        this.#hold(event);
                    }, longPressDelay),
                };
                return;
            }
            if (event.button !== 0) {
                return;
            }
            // The click keeps the focus where it was, as a click on the window's drawing area does.
            event.preventDefault();
            this.#hold(event);
        });
        canvas.addEventListener('pointermove', (event) => {
            if (this.#longPress?.pointerId === event.pointerId) {
                const { x, y } = this.#point(event);
                const start = this.#longPress.start;
                if (Math.hypot(x - start.x, y - start.y) > longPressSlop) {
                    this.#cancelLongPress();
                }
                return;
            }
            if (this.#pointer?.pointerId === event.pointerId) {
                this.#pointAt(this.#point(event));
                return;
            }
            if (event.pointerType === 'mouse' && event.buttons === 0 && !this.#pointer &&
                !this.#shown.keyboardLooksBack) {
                const { x, y } = this.#point(event);
                this.#toolTip.pointerAt(x, y);
            }
        });
        // A finger lifted before the long press, without a gesture, is a tap.
        canvas.addEventListener('pointerup', (event) => {
            if (this.#longPress?.pointerId === event.pointerId &&
                this.#shown.predict !== 'marking') {
                const { x, y } = this.#point(event);
                this.#cancelLongPress();
                this.#toolTip.tappedAt(x, y);
            }
        });
        const release = (event) => {
            if (this.#longPress?.pointerId === event.pointerId) {
                this.#cancelLongPress();
            }
            if (this.#pointer?.pointerId === event.pointerId) {
                this.#release();
            }
        };
        canvas.addEventListener('pointerup', release);
        canvas.addEventListener('pointercancel', release);
        canvas.addEventListener('lostpointercapture', release);
        // A finger leaves as it lifts; its tooltip stays until the next touch.
        canvas.addEventListener('pointerleave', (event) => {
            if (event.pointerType !== 'touch') {
                this.#toolTip.hide();
            }
        });
        // Once a finger holds the inset, its moves walk along the screen instead of scrolling
        // the page or its host, and the long press opens no menu.
        canvas.addEventListener('touchmove', (event) => {
            if (this.#pointer && event.cancelable) {
                event.preventDefault();
            }
        }, { passive: false });
        canvas.addEventListener('contextmenu', (event) => {
            if (this.#pointer || this.#longPress) {
                event.preventDefault();
            }
        });
        // A window that loses the focus never sees the release.
        window.addEventListener('blur', () => {
            this.#cancelLongPress();
            this.#toolTip.hide();
            if (this.#pointer) {
                this.#release();
            }
        });
    }

    #wireKeys() {
        const canvas = this.#canvas;
        canvas.addEventListener('keydown', (event) => {
            if (!this.#module || this.#shown.predicting || event.altKey || event.ctrlKey ||
                event.metaKey || this.#pointer || this.#eclipse) {
                return;
            }
            const showing = this.#shown.keyboardLooksBack;
            const step = event.shiftKey ? 10 : 1;
            const moves = {
                ArrowLeft: -step, ArrowRight: step, ArrowUp: -step, ArrowDown: step,
                PageUp: -10, PageDown: 10,
            };
            if (event.key === 'Enter' || event.key === ' ') {
                this.#shown.change('toggleLookBack');
            } else if (event.key === 'Escape' && showing) {
                this.#shown.change('endLookBack');
            } else if (showing && event.key in moves) {
                this.#shown.change('moveLookBack', moves[event.key]);
            } else if (showing && (event.key === 'Home' || event.key === 'End')) {
                this.#shown.change('lookBackToEdge', event.key === 'End');
            } else {
                return;
            }
            event.preventDefault();
            if (this.#shown.keyboardLooksBack) {
                this.#toolTip.hide();
            }
            this.#showLookBack();
        });
        canvas.addEventListener('blur', () => {
            this.#shown.change('endLookBack');
            this.#showLookBack();
        });
    }
}
