// A scroll bar of the page, made of plain elements so that it behaves as the window's bars do.

// A pressed arrow or track repeats its step after this wait, then at this interval, like a
// desktop scroll bar.
const repeatDelay = 500;
const repeatInterval = 50;
// The thumb never gets shorter than this, so that a finger can still hold it and it is a target
// of 24 by 24 pixels at least.
const minimumThumbLength = 24;
// One notch of a mouse wheel moves a bar by three small changes, as in the window; browsers
// report a notch as about 100 pixels.
const wheelPixelsPerStep = 100 / 3;

function clamp(value, low, high) {
    return Math.min(Math.max(value, low), high);
}

// A scroll bar that grows downward or to the right: its position always lies in min..max, and
// every change of it, whatever caused it, calls onChange once.
export class TScrollBar {
    #position;
    #labels;
    #onChange;
    #trackLength = 0;
    #decrease;
    #track;
    #thumb;
    #increase;
    #caption;
    #description;

    // `settings` as in BarSettings.mjs; the bar is built inside the element of its id. `labels`
    // holds what people read and hear: its name and description, and functions that give the
    // tooltip, the spoken value and the caption shown in the bar for a position.
    constructor(settings, labels, onChange) {
        this.settings = settings;
        this.element = document.getElementById(settings.id);
        this.#position = settings.position;
        this.#labels = labels;
        this.#onChange = onChange;
        this.#buildParts();
        this.measureTrack();
        this.#wireKeys();
        this.#wirePointer();
        this.#show();
    }

    get position() {
        return this.#position;
    }

    get labels() {
        return this.#labels;
    }

    // Takes other settings and labels (another input on the same element), at `position`,
    // without onChange: the caller redraws.
    apply(settings, labels, position = settings.position) {
        this.settings = settings;
        this.#labels = labels;
        this.#position = clamp(position, settings.min, settings.max);
        this.#description.textContent = labels.description;
        this.element.setAttribute('aria-label', labels.name);
        this.element.setAttribute('aria-valuemin', String(settings.min));
        this.element.setAttribute('aria-valuemax', String(settings.max));
        this.#show();
    }

    // Moves the bar; onChange runs only when the position really changes, and not at all when
    // `notify` is false (for setting several bars before one redraw).
    setPosition(value, notify = true) {
        // On a whole step from the minimum, for a bar whose settings give one.
        const { min, max, step = 1 } = this.settings;
        const position = clamp(min + Math.round((value - min) / step) * step, min, max);
        if (position === this.#position) {
            return;
        }
        this.#position = position;
        this.#show();
        if (notify) {
            this.#onChange(this);
        }
    }

    // The caption anew, for a new unit of its value.
    showCaption() {
        this.#caption.textContent = this.#labels.caption(this.#position);
    }

    // The track's length is read only when the page's size changes, not on every move, since
    // reading a size after the thumb has moved would make the browser lay the page out again
    // inside the input event.
    measureTrack() {
        this.#trackLength = this.settings.vertical ? this.#track.clientHeight
            : this.#track.clientWidth;
    }

    // The thumb moves by a transform, which needs no new layout of the page, so that moving a
    // bar costs little beside the redraw; its length changes only with the track.
    layOutThumb() {
        const style = this.#thumb.style;
        const length = this.#thumbLength() + 'px';
        const offset = this.#thumbOffset() + 'px';
        if (this.settings.vertical) {
            if (style.height !== length) {
                style.height = length;
            }
            style.transform = 'translateY(' + offset + ')';
        } else {
            if (style.width !== length) {
                style.width = length;
            }
            style.transform = 'translateX(' + offset + ')';
        }
        this.#placeCaption();
    }

    // The caption lies in the longer part of the track that the thumb leaves free, so that
    // neither covers the other; the style rules place it there by the two lengths.
    #placeCaption() {
        const gap = 4;
        const thumbStart = this.#thumbOffset();
        const thumbEnd = thumbStart + this.#thumbLength();
        const after = this.#trackLength - thumbEnd;
        const [start, length] = thumbStart >= after ? [0, thumbStart - gap]
            : [thumbEnd + gap, after - gap];
        const style = this.#caption.style;
        style.setProperty('--caption-start', start + 'px');
        style.setProperty('--caption-length', Math.max(length, 0) + 'px');
    }

    #buildParts() {
        const settings = this.settings;
        const element = this.element;
        const description = document.createElement('span');
        description.id = settings.id + 'Description';
        description.hidden = true;
        description.textContent = this.#labels.description;
        this.#description = description;
        const part = (className) => {
            const made = document.createElement('div');
            made.className = className;
            return made;
        };
        this.#decrease = part('arrow decrease');
        this.#track = part('track');
        this.#thumb = part('thumb');
        this.#track.append(this.#thumb);
        this.#increase = part('arrow increase');
        // Seen, not heard: the bar's value text says the same.
        this.#caption = part('caption');
        this.#caption.setAttribute('aria-hidden', 'true');
        element.append(description, this.#decrease, this.#track, this.#increase, this.#caption);
        element.setAttribute('role', 'scrollbar');
        element.setAttribute('aria-orientation', settings.vertical ? 'vertical' : 'horizontal');
        element.setAttribute('aria-label', this.#labels.name);
        element.setAttribute('aria-describedby', description.id);
        element.setAttribute('aria-valuemin', String(settings.min));
        element.setAttribute('aria-valuemax', String(settings.max));
    }

    // The value for screen readers, with its unit, the tooltip with the live value, and the
    // thumb's place.
    #show() {
        this.element.setAttribute('aria-valuenow', String(this.#position));
        this.element.setAttribute('aria-valuetext', this.#labels.valueText(this.#position));
        this.element.title = this.#labels.toolTip(this.#position);
        this.showCaption();
        this.layOutThumb();
    }

    #thumbLength() {
        const settings = this.settings;
        const track = this.#trackLength;
        const span = settings.max - settings.min + settings.pageSize;
        return Math.min(track, Math.max(minimumThumbLength,
            Math.round(track * settings.pageSize / span)));
    }

    #thumbOffset() {
        const settings = this.settings;
        const free = this.#trackLength - this.#thumbLength();
        return Math.round((this.#position - settings.min) * free / (settings.max - settings.min));
    }

    #wireKeys() {
        // The steps are read at each key, since apply() may give the bar other settings.
        const small = () => this.settings.smallChange;
        const large = () => this.settings.largeChange;
        // The bars grow downward and to the right, so Up and Left lead toward the minimum on both
        // kinds of bar; a browser's own range input would turn Up the other way.
        const moves = {
            ArrowUp: () => this.#position - small(),
            ArrowLeft: () => this.#position - small(),
            ArrowDown: () => this.#position + small(),
            ArrowRight: () => this.#position + small(),
            PageUp: () => this.#position - large(),
            PageDown: () => this.#position + large(),
            Home: () => this.settings.min,
            End: () => this.settings.max,
        };
        this.element.addEventListener('keydown', (event) => {
            const move = moves[event.key];
            if (!move || event.altKey || event.ctrlKey || event.metaKey) {
                return;
            }
            event.preventDefault();
            this.setPosition(move());
        });
    }

    // The pointer's place along the bar's axis, in the track's coordinates.
    #pointerOffset(event) {
        const box = this.#track.getBoundingClientRect();
        return this.settings.vertical ? event.clientY - box.top : event.clientX - box.left;
    }

    #wirePointer() {
        const element = this.element;
        let press = null; // what the pointer holds down: thumb, track or an arrow
        let timer = 0;

        const release = () => {
            clearTimeout(timer);
            timer = 0;
            press?.part?.classList.remove('pressed');
            press = null;
        };
        // A held arrow or track steps again and again, the track only until the thumb has
        // reached the pointer.
        const step = () => {
            if (press.kind === 'track') {
                const thumbStart = this.#thumbOffset();
                const thumbEnd = thumbStart + this.#thumbLength();
                const beyond = press.direction < 0 ? press.offset < thumbStart
                    : press.offset >= thumbEnd;
                if (!beyond) {
                    return;
                }
            }
            this.setPosition(this.#position + press.direction * press.step);
        };
        const repeat = (delay) => {
            timer = setTimeout(() => {
                if (press) {
                    step();
                    repeat(repeatInterval);
                }
            }, delay);
        };

        element.addEventListener('pointerdown', (event) => {
            if (event.button !== 0 || press) {
                return;
            }
            // The bar takes the focus by click as by tab, without scrolling the page.
            event.preventDefault();
            element.focus({ preventScroll: true });
            element.setPointerCapture(event.pointerId);
            const target = event.target;
            const settings = this.settings;
            if (target === this.#thumb) {
                press = { kind: 'thumb', part: this.#thumb,
                    grab: this.#pointerOffset(event) - this.#thumbOffset() };
            } else if (target === this.#decrease || target === this.#increase) {
                press = { kind: 'arrow', part: target, step: settings.smallChange,
                    direction: target === this.#decrease ? -1 : 1 };
            } else if (target === this.#track) {
                const offset = this.#pointerOffset(event);
                press = { kind: 'track', part: null, step: settings.largeChange, offset,
                    direction: offset < this.#thumbOffset() ? -1 : 1 };
            } else {
                return;
            }
            press.part?.classList.add('pressed');
            if (press.kind !== 'thumb') {
                step();
                repeat(repeatDelay);
            }
        });
        element.addEventListener('pointermove', (event) => {
            if (press?.kind === 'track') {
                press.offset = this.#pointerOffset(event);
                return;
            }
            if (press?.kind !== 'thumb') {
                return;
            }
            // Every position the pointer reports moves the thumb and redraws at once.
            const settings = this.settings;
            const free = this.#trackLength - this.#thumbLength();
            if (free <= 0) {
                return;
            }
            const offset = this.#pointerOffset(event) - press.grab;
            this.setPosition(settings.min + offset * (settings.max - settings.min) / free);
        });
        element.addEventListener('pointerup', release);
        element.addEventListener('pointercancel', release);
        element.addEventListener('lostpointercapture', release);

        let wheelPixels = 0;
        element.addEventListener('wheel', (event) => {
            event.preventDefault();
            const delta = Math.abs(event.deltaY) >= Math.abs(event.deltaX)
                ? event.deltaY : event.deltaX;
            const pixels = event.deltaMode === WheelEvent.DOM_DELTA_LINE
                ? delta * wheelPixelsPerStep
                : event.deltaMode === WheelEvent.DOM_DELTA_PAGE
                    ? delta * this.settings.largeChange * wheelPixelsPerStep
                    : delta;
            wheelPixels += pixels;
            const steps = Math.trunc(wheelPixels / wheelPixelsPerStep);
            wheelPixels -= steps * wheelPixelsPerStep;
            if (steps !== 0) {
                this.setPosition(this.#position + steps * this.settings.smallChange);
            }
        }, { passive: false });
    }
}
