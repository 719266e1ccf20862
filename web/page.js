// The page's window: three scroll bars around the drawing area, wired to one redraw that has
// the WebAssembly renderer paint the diagram and hands its pixels to the canvas.
'use strict';

(function () {
    // The bars as the window has them, with the key each one takes in the page's address.
    const BarSettings = [
        {
            Id: 'ScrollBarDs', Key: 'ds', Vertical: true,
            Name: 'Plate to screen distance',
            Description: 'Distance from the plate to the screen, 0 to 300',
            Min: 0, Max: 300, PageSize: 30, Position: 150, SmallChange: 1, LargeChange: 10,
        },
        {
            Id: 'ScrollBarDl', Key: 'dl', Vertical: true,
            Name: 'Lamp to plate distance',
            Description: 'Distance from the lamp to the plate, 5 to 300',
            Min: 5, Max: 300, PageSize: 30, Position: 150, SmallChange: 1, LargeChange: 10,
        },
        {
            Id: 'ScrollBarW2l', Key: 'w2l', Vertical: false,
            Name: 'Lamp half-width',
            Description: 'Half-width of the lamp, 0 to 100; 0 is a point lamp',
            Min: 0, Max: 100, PageSize: 10, Position: 50, SmallChange: 1, LargeChange: 10,
        },
    ];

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

    // The page's address holds the view, as #ds=150&dl=150&w2l=50. A key whose value is not a
    // plain number in its bar's range, or that appears more than once, is left out, so that its
    // bar keeps the value it has.
    function ValuesFromAddress(hash) {
        const found = new Map();
        const repeated = new Set();
        for (const part of hash.replace(/^#/, '').split('&')) {
            const equals = part.indexOf('=');
            const key = equals < 0 ? part : part.slice(0, equals);
            if (found.has(key)) {
                repeated.add(key);
            }
            found.set(key, equals < 0 ? '' : part.slice(equals + 1));
        }
        const values = {};
        for (const settings of BarSettings) {
            const text = found.get(settings.Key);
            if (text === undefined || repeated.has(settings.Key) || !/^[0-9]{1,3}$/.test(text)) {
                continue;
            }
            const value = Number(text);
            if (value >= settings.Min && value <= settings.Max) {
                values[settings.Key] = value;
            }
        }
        return values;
    }

    // Writing the address is rate-limited by browsers, so while a thumb is dragged it is
    // written at most this often; the last position is always written.
    const AddressInterval = 200;

    class TFormMain {
        constructor() {
            this.Module = null;
            this.PaintBox1 = document.getElementById('PaintBox1');
            this.Canvas = document.getElementById('Diagram');
            this.Context = this.Canvas.getContext('2d', { alpha: false });
            this.Failure = document.getElementById('Failure');
            this.Bars = BarSettings.map((settings) => new TScrollBar(settings, () => {
                this.ScrollBarDsChange();
                this.UpdateAddress();
            }));
            [this.ScrollBarDs, this.ScrollBarDl, this.ScrollBarW2l] = this.Bars;
            this.addressTimer = 0;
            this.addressDue = false;

            this.ApplyAddress(false);
            window.addEventListener('hashchange', () => this.ApplyAddress(true));
            // A new size of the drawing area redraws at that size, and the bars' thumbs follow
            // their tracks.
            this.MeasureArea();
            new ResizeObserver(() => {
                this.MeasureArea();
                for (const bar of this.Bars) {
                    bar.MeasureTrack();
                    bar.LayOutThumb();
                }
                this.ScrollBarDsChange();
            }).observe(document.getElementById('FormMain'));
            this.ScrollBarDs.Element.focus({ preventScroll: true });
        }

        // The drawing area's size, read when it changes (the page's layout is current then)
        // rather than in every redraw.
        MeasureArea() {
            this.areaWidth = this.PaintBox1.clientWidth;
            this.areaHeight = this.PaintBox1.clientHeight;
        }

        // The renderer arrives after the page is shown; the first redraw waits for it.
        AttachModule(module) {
            this.Module = module;
            this.ScrollBarDsChange();
        }

        ApplyAddress(redraw) {
            const values = ValuesFromAddress(window.location.hash);
            for (const bar of this.Bars) {
                if (values[bar.Settings.Key] !== undefined) {
                    bar.SetPosition(values[bar.Settings.Key], false);
                }
            }
            if (redraw) {
                this.ScrollBarDsChange();
            }
        }

        AddressText() {
            return '#' + this.Bars.map((bar) => bar.Settings.Key + '=' + bar.Position).join('&');
        }

        WriteAddress() {
            const text = this.AddressText();
            if (window.location.hash !== text) {
                try {
                    window.history.replaceState(window.history.state, '', text);
                } catch (error) {
                    // A browser may refuse the change (too many in a row, or a sandboxed frame
                    // of a learning platform); the picture matters more than the address.
                }
            }
        }

        // Writes the address now, or at the end of the current interval if one is running.
        UpdateAddress() {
            if (this.addressTimer) {
                this.addressDue = true;
                return;
            }
            this.WriteAddress();
            const tick = () => {
                if (this.addressDue) {
                    this.addressDue = false;
                    this.WriteAddress();
                    this.addressTimer = setTimeout(tick, AddressInterval);
                } else {
                    this.addressTimer = 0;
                }
            };
            this.addressTimer = setTimeout(tick, AddressInterval);
        }

        Describe() {
            return 'Shadow diagram: ' + this.Bars.map((bar) =>
                bar.Settings.Name.toLowerCase() + ' ' + bar.Position).join(', ');
        }

        // The redraw, for every change of a bar and every new size of the drawing area: the
        // renderer paints a bitmap of the area's size, the canvas takes its pixels straight
        // from the module's memory, and the bitmap is freed.
        ScrollBarDsChange() {
            this.Canvas.setAttribute('aria-label', this.Describe());
            const module = this.Module;
            if (!module) {
                return;
            }
            const width = this.areaWidth;
            const height = this.areaHeight;
            const canvas = this.Canvas;
            if (canvas.width !== width || canvas.height !== height) {
                canvas.width = width;
                canvas.height = height;
                canvas.style.width = width + 'px';
                canvas.style.height = height + 'px';
            }
            if (!module._DrawDiagram(width, height, this.ScrollBarDs.Position,
                this.ScrollBarDl.Position, this.ScrollBarW2l.Position)) {
                this.ShowFailure('Not enough memory for a picture of ' + width + ' by ' + height +
                    ' pixels.');
                return;
            }
            if (width > 0 && height > 0) {
                // The view is taken after the call, since drawing may have grown the memory.
                const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, module._DiagramBits(),
                    width * height * 4);
                this.Context.putImageData(new ImageData(pixels, width, height), 0, 0);
            }
            module._FreeDiagram();
            this.ShowFailure('');
        }

        ShowFailure(message) {
            this.Canvas.removeAttribute('aria-busy');
            if (this.Failure.textContent !== message) {
                this.Failure.textContent = message;
            }
            this.Failure.hidden = message === '';
            this.Canvas.hidden = message !== '';
        }
    }

    const form = new TFormMain();
    if (typeof WebAssembly !== 'object') {
        form.ShowFailure('This browser cannot run Dimmerlin: it does not support WebAssembly.');
        return;
    }
    DimmerlinModule().then((module) => form.AttachModule(module), (error) => {
        // Most likely a browser from before WebAssembly's SIMD and exceptions.
        console.error(error);
        form.ShowFailure('This browser cannot run Dimmerlin\'s renderer. Please open the page ' +
            'in a current browser.');
    });
})();
