// A scroll bar of the page, made of plain elements so that it behaves as the window's bars do.

// A pressed arrow or track repeats its step after this wait, then at this interval, like a
// desktop scroll bar.
const RepeatDelay = 500;
const RepeatInterval = 50;
// The thumb never gets shorter than this, so that a finger can still hold it.
const MinimumThumbLength = 20;
// One notch of a mouse wheel moves a bar by three small changes, as in the window; browsers
// report a notch as about 100 pixels.
const WheelPixelsPerStep = 100 / 3;

function Clamp(value, low, high) {
    return Math.min(Math.max(value, low), high);
}

// A scroll bar that grows downward or to the right: its position always lies in Min..Max,
// and every change of it, whatever caused it, calls OnChange once.
class TScrollBar {
    constructor(settings, onChange) {
        this.Settings = settings;
        this.OnChange = onChange;
        this.position = settings.Position;
        this.Element = document.getElementById(settings.Id);
        this.BuildParts();
        this.MeasureTrack();
        this.WireKeys();
        this.WirePointer();
        this.Show();
    }

    get Position() {
        return this.position;
    }

    // Moves the bar; OnChange runs only when the position really changes, and not at all
    // when `notify` is false (for setting several bars before one redraw).
    SetPosition(value, notify = true) {
        const position = Clamp(Math.round(value), this.Settings.Min, this.Settings.Max);
        if (position === this.position) {
            return;
        }
        this.position = position;
        this.Show();
        if (notify) {
            this.OnChange(this);
        }
    }

    BuildParts() {
        const settings = this.Settings;
        const element = this.Element;
        const description = document.createElement('span');
        description.id = settings.Id + 'Description';
        description.hidden = true;
        description.textContent = settings.Description;
        this.Decrease = document.createElement('div');
        this.Decrease.className = 'arrow decrease';
        this.Track = document.createElement('div');
        this.Track.className = 'track';
        this.Thumb = document.createElement('div');
        this.Thumb.className = 'thumb';
        this.Track.append(this.Thumb);
        this.Increase = document.createElement('div');
        this.Increase.className = 'arrow increase';
        element.append(description, this.Decrease, this.Track, this.Increase);
        element.setAttribute('role', 'scrollbar');
        element.setAttribute('aria-orientation', settings.Vertical ? 'vertical' : 'horizontal');
        element.setAttribute('aria-label', settings.Name);
        element.setAttribute('aria-describedby', description.id);
        element.setAttribute('aria-controls', 'Diagram');
        element.setAttribute('aria-valuemin', String(settings.Min));
        element.setAttribute('aria-valuemax', String(settings.Max));
    }

    // The value for screen readers, the tooltip with the live value, and the thumb's place.
    Show() {
        this.Element.setAttribute('aria-valuenow', String(this.position));
        this.Element.title = this.Settings.Name + ': ' + this.position;
        this.LayOutThumb();
    }

    // The track's length is read only when the page's size changes, not on every move,
    // since reading a size after the thumb has moved would make the browser lay the page
    // out again inside the input event.
    MeasureTrack() {
        this.trackLength = this.Settings.Vertical ? this.Track.clientHeight
            : this.Track.clientWidth;
    }

    TrackLength() {
        return this.trackLength;
    }

    ThumbLength() {
        const settings = this.Settings;
        const track = this.TrackLength();
        const span = settings.Max - settings.Min + settings.PageSize;
        return Math.min(track, Math.max(MinimumThumbLength,
            Math.round(track * settings.PageSize / span)));
    }

    ThumbOffset() {
        const settings = this.Settings;
        const free = this.TrackLength() - this.ThumbLength();
        return Math.round((this.position - settings.Min) * free / (settings.Max - settings.Min));
    }

    // The thumb moves by a transform, which needs no new layout of the page, so that
    // moving a bar costs little beside the redraw; its length changes only with the track.
    LayOutThumb() {
        const style = this.Thumb.style;
        const length = this.ThumbLength() + 'px';
        const offset = this.ThumbOffset() + 'px';
        if (this.Settings.Vertical) {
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
    }

    WireKeys() {
        const small = this.Settings.SmallChange;
        const large = this.Settings.LargeChange;
        // The bars grow downward and to the right, so Up and Left lead toward the minimum on
        // both kinds of bar; a browser's own range input would turn Up the other way.
        const moves = {
            ArrowUp: () => this.position - small,
            ArrowLeft: () => this.position - small,
            ArrowDown: () => this.position + small,
            ArrowRight: () => this.position + small,
            PageUp: () => this.position - large,
            PageDown: () => this.position + large,
            Home: () => this.Settings.Min,
            End: () => this.Settings.Max,
        };
        this.Element.addEventListener('keydown', (event) => {
            const move = moves[event.key];
            if (!move || event.altKey || event.ctrlKey || event.metaKey) {
                return;
            }
            event.preventDefault();
            this.SetPosition(move());
        });
    }

    // The pointer's place along the bar's axis, in the track's coordinates.
    PointerOffset(event) {
        const box = this.Track.getBoundingClientRect();
        return this.Settings.Vertical ? event.clientY - box.top : event.clientX - box.left;
    }

    WirePointer() {
        const element = this.Element;
        let press = null; // what the pointer holds down: thumb, track or an arrow
        let timer = 0;

        const stopRepeating = () => {
            clearTimeout(timer);
            timer = 0;
        };
        const release = () => {
            stopRepeating();
            if (press && press.Part) {
                press.Part.classList.remove('pressed');
            }
            press = null;
        };
        // A held arrow or track steps again and again, the track only until the thumb has
        // reached the pointer.
        const step = () => {
            if (press.Kind === 'track') {
                const thumbStart = this.ThumbOffset();
                const thumbEnd = thumbStart + this.ThumbLength();
                const beyond = press.Direction < 0 ? press.Offset < thumbStart
                    : press.Offset >= thumbEnd;
                if (!beyond) {
                    return;
                }
            }
            this.SetPosition(this.position + press.Direction * press.Step);
        };
        const repeat = (delay) => {
            timer = setTimeout(() => {
                if (press) {
                    step();
                    repeat(RepeatInterval);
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
            const settings = this.Settings;
            if (target === this.Thumb) {
                press = { Kind: 'thumb', Part: this.Thumb,
                    Grab: this.PointerOffset(event) - this.ThumbOffset() };
            } else if (target === this.Decrease || target === this.Increase) {
                press = { Kind: 'arrow', Part: target, Step: settings.SmallChange,
                    Direction: target === this.Decrease ? -1 : 1 };
            } else if (target === this.Track) {
                const offset = this.PointerOffset(event);
                press = { Kind: 'track', Part: null, Step: settings.LargeChange, Offset: offset,
                    Direction: offset < this.ThumbOffset() ? -1 : 1 };
            } else {
                return;
            }
            if (press.Part) {
                press.Part.classList.add('pressed');
            }
            if (press.Kind !== 'thumb') {
                step();
                repeat(RepeatDelay);
            }
        });
        element.addEventListener('pointermove', (event) => {
            if (!press) {
                return;
            }
            if (press.Kind === 'track') {
                press.Offset = this.PointerOffset(event);
                return;
            }
            if (press.Kind !== 'thumb') {
                return;
            }
            // Every position the pointer reports moves the thumb and redraws at once.
            const settings = this.Settings;
            const free = this.TrackLength() - this.ThumbLength();
            if (free <= 0) {
                return;
            }
            const offset = this.PointerOffset(event) - press.Grab;
            this.SetPosition(settings.Min + offset * (settings.Max - settings.Min) / free);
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
                ? delta * WheelPixelsPerStep
                : event.deltaMode === WheelEvent.DOM_DELTA_PAGE
                    ? delta * this.Settings.LargeChange * WheelPixelsPerStep
                    : delta;
            wheelPixels += pixels;
            const steps = Math.trunc(wheelPixels / WheelPixelsPerStep);
            wheelPixels -= steps * WheelPixelsPerStep;
            if (steps !== 0) {
                this.SetPosition(this.position + steps * this.Settings.SmallChange);
            }
        }, { passive: false });
    }
}
