// Explains the shadow on the drawing area without changing a pixel of it, as the window does:
//   - where the mouse rests, a tooltip says what the point of the screen under it sees, or, away
//     from the band and its base line, the scene's measures;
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
// prediction's line stands where the readout would (as the window shows no readout).
import { DiagramToolTip } from './DiagramToolTip.mjs';
import { LampInset, insetHeight, insetWidth } from './LampInset.mjs';
import { Readout } from './Readout.mjs';
import {
    insetPicture, lookBack, measureScene, pointedColumn, startColumn,
} from './SceneModel.mjs';
import {
    columnText, formulaText, insetCaption, measuresText, sceneMeasuresText,
} from './ShadowExplanation.mjs';

// A finger held this long without moving shows the inset; moving further first is a gesture.
const longPressDelay = 500;
const longPressSlop = 8;

export class ShadowExplainer {
    #canvas;
    #area;
    #marker;
    #texts;
    #readScene;
    #module = null;
    #toolTip;
    #inset;
    #readout;
    // What shows the inset: { pointerId, x, y } for a pointer, { column } for the keyboard.
    #held = null;
    #longPress = null;
    #keyColumn = null;
    // What predict mode holds back: the pointer and the keys, the tooltip and the readout.
    #heldBack = { pointer: false, toolTip: false, readout: false };

    // `parts` holds the drawing area's elements: area, canvas, toolTip, inset, marker,
    // readoutText and readoutStatus. `readScene()` gives the scene shown now.
    constructor(parts, texts, readScene) {
        this.#canvas = parts.canvas;
        this.#area = parts.area;
        this.#marker = parts.marker;
        this.#texts = texts;
        this.#readScene = readScene;
        this.#toolTip = new DiagramToolTip(parts.toolTip, parts.area,
            (x, y) => this.#toolTipText(x, y));
        this.#inset = new LampInset(parts.inset, parts.area);
        this.#readout = new Readout(parts.readoutText, parts.readoutStatus);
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

    // Holds back the inset, which the pointer and the keys would show, when `pointer` is set,
    // the tooltip when `toolTip` is set and the readout when `readout` is set.
    holdBack({ pointer, toolTip, readout }) {
        this.#heldBack = { pointer, toolTip, readout };
        if (pointer) {
            this.#cancelLongPress();
            this.#hideInset();
        }
        if (toolTip) {
            this.#toolTip.hide();
        }
        this.sceneChanged();
    }

    // A bar has moved or the area has a new size: the readout, the tooltip and the inset follow.
    sceneChanged() {
        if (!this.#module) {
            return;
        }
        const measures = measureScene(this.#module, this.#readScene());
        if (this.#heldBack.readout) {
            this.#readout.show('');
        } else {
            this.#readout.show(sceneMeasuresText(measures, this.#texts),
                measuresText(measures, this.#texts) + '\n' + formulaText(measures, this.#texts));
        }
        this.#toolTip.refresh();
        if (this.#held) {
            this.#showInset();
        }
    }

    // The tooltip's text for the point (x, y) of the area.
    #toolTipText(areaX, areaY) {
        if (!this.#module || this.#heldBack.toolTip) {
            return '';
        }
        const { x, y } = this.#toPicture(areaX, areaY);
        const scene = this.#readScene();
        const column = pointedColumn(this.#module, scene, x, y);
        return column === null ? sceneMeasuresText(measureScene(this.#module, scene), this.#texts)
            : columnText(lookBack(this.#module, scene, column), this.#texts);
    }

    // The inset for what holds it now, beside the pointer or the keyboard's point.
    #showInset() {
        const held = this.#held;
        const scene = this.#readScene();
        const column = held.column ?? this.#toPicture(held.x, held.y).x;
        const picture = insetPicture(this.#module, scene, column, insetWidth, insetHeight);
        if (!picture) {
            // Without memory for its small picture the inset stays away; the diagram is unharmed.
            this.#hideInset();
            return;
        }
        const view = lookBack(this.#module, scene, column);
        const caption = insetCaption(view, this.#texts);
        const at = held.column === undefined ? held : this.#toArea(column, view.baseRow);
        this.#inset.show(picture, caption, at.x, at.y);
        if (held.column !== undefined) {
            this.#marker.hidden = false;
            this.#marker.style.transform = `translate(${at.x}px, ${at.y}px)`;
            this.#readout.say(columnText(view, this.#texts) + '. ' + caption + '.');
        }
    }

    #hideInset() {
        this.#held = null;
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

    #hold(event) {
        this.#toolTip.hide();
        this.#held = { pointerId: event.pointerId, ...this.#point(event) };
        this.#canvas.setPointerCapture(event.pointerId);
        this.#showInset();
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
            if (!this.#module || this.#heldBack.pointer || this.#held?.pointerId !== undefined) {
                return;
            }
            if (event.pointerType === 'touch') {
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
            this.#hideKeyboardInset();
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
            if (this.#held && this.#held.pointerId === event.pointerId) {
                Object.assign(this.#held, this.#point(event));
                this.#showInset();
                return;
            }
            if (event.pointerType === 'mouse' && event.buttons === 0 && !this.#held) {
                const { x, y } = this.#point(event);
                this.#toolTip.pointerAt(x, y);
            }
        });
        const release = (event) => {
            if (this.#longPress?.pointerId === event.pointerId) {
                this.#cancelLongPress();
            }
            if (this.#held && this.#held.pointerId === event.pointerId) {
                this.#hideInset();
            }
        };
        canvas.addEventListener('pointerup', release);
        canvas.addEventListener('pointercancel', release);
        canvas.addEventListener('lostpointercapture', release);
        canvas.addEventListener('pointerleave', () => this.#toolTip.hide());
        // Once a finger holds the inset, its moves walk along the screen instead of scrolling
        // the page or its host, and the long press opens no menu.
        canvas.addEventListener('touchmove', (event) => {
            if (this.#held?.pointerId !== undefined && event.cancelable) {
                event.preventDefault();
            }
        }, { passive: false });
        canvas.addEventListener('contextmenu', (event) => {
            if (this.#held || this.#longPress) {
                event.preventDefault();
            }
        });
        // A window that loses the focus never sees the release.
        window.addEventListener('blur', () => {
            this.#cancelLongPress();
            this.#toolTip.hide();
            if (this.#held?.pointerId !== undefined) {
                this.#hideInset();
            }
        });
    }

    #hideKeyboardInset() {
        if (this.#held?.column !== undefined) {
            this.#keyColumn = this.#held.column;
            this.#hideInset();
        }
    }

    // The point where the keyboard's inset starts: where it was last, or the middle of the left
    // penumbra, where the view tells most.
    #startColumn() {
        if (this.#keyColumn !== null && this.#keyColumn < this.#canvas.width) {
            return this.#keyColumn;
        }
        return startColumn(this.#module, this.#readScene());
    }

    #wireKeys() {
        const canvas = this.#canvas;
        canvas.addEventListener('keydown', (event) => {
            if (!this.#module || this.#heldBack.pointer || event.altKey || event.ctrlKey ||
                event.metaKey || this.#held?.pointerId !== undefined) {
                return;
            }
            const showing = this.#held?.column !== undefined;
            const last = canvas.width - 1;
            let column = null;
            if (event.key === 'Enter' || event.key === ' ') {
                if (showing) {
                    this.#hideKeyboardInset();
                } else if (last >= 0) {
                    column = this.#startColumn();
                }
            } else if (event.key === 'Escape' && showing) {
                this.#hideKeyboardInset();
            } else if (showing) {
                const step = event.shiftKey ? 10 : 1;
                const moves = {
                    ArrowLeft: -step, ArrowRight: step, ArrowUp: -step, ArrowDown: step,
                    PageUp: -10, PageDown: 10,
                };
                if (event.key in moves) {
                    column = this.#held.column + moves[event.key];
                } else if (event.key === 'Home' || event.key === 'End') {
                    column = event.key === 'Home' ? 0 : last;
                } else {
                    return;
                }
            } else {
                return;
            }
            event.preventDefault();
            if (column !== null) {
                this.#toolTip.hide();
                this.#held = { column: Math.min(last, Math.max(0, column)) };
                this.#showInset();
            }
        });
        canvas.addEventListener('blur', () => this.#hideKeyboardInset());
    }
}
