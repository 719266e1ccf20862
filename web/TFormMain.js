// The page's window: three scroll bars around the drawing area, wired to one redraw that has
// the WebAssembly renderer paint the diagram and hands its pixels to the canvas.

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
        this.failureShown = null;
        this.description = null;
        this.diagramImage = null;
        this.Bars = BarSettings.map((settings) => new TScrollBar(settings, () => {
            this.ScrollBarDsChange();
            this.UpdateAddress();
        }));
        [this.ScrollBarDs, this.ScrollBarDl, this.ScrollBarW2l] = this.Bars;
        this.addressTimer = 0;
        this.addressDue = false;

        this.ApplyAddress(false);
        window.addEventListener('hashchange', () => this.ApplyAddress(true));
        // Ctrl+C (Command+C on a Mac) copies the picture as shown, for slides, as in the window.
        document.addEventListener('keydown', (event) => {
            if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
                event.key.toLowerCase() === 'c') {
                event.preventDefault();
                this.CopyDiagram();
            }
        });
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
        const values = ValuesFromAddress(window.location.hash, BarSettings);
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
    // renderer paints a bitmap of the area's size, and the canvas takes its pixels straight
    // from the module's memory.
    ScrollBarDsChange() {
        // A new size redraws with the same values, and the text for screen readers stays.
        const description = this.Describe();
        if (description !== this.description) {
            this.description = description;
            this.Canvas.setAttribute('aria-label', description);
        }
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
            this.Context.putImageData(this.DiagramImage(module, width, height), 0, 0);
        }
        this.ShowFailure('');
    }

    // The module's pixels as an ImageData, without copying. The module keeps its bitmap for
    // the next redraw of the same size, so the same ImageData serves as long as the bitmap
    // stays where it is and the memory has not grown (growing it leaves old views empty); it is
    // made anew, after the call, only when one of them has changed.
    DiagramImage(module, width, height) {
        const buffer = module.HEAPU8.buffer;
        const bits = module._DiagramBits();
        const image = this.diagramImage;
        if (!image || image.width !== width || image.height !== height ||
            image.data.buffer !== buffer || image.data.byteOffset !== bits) {
            this.diagramImage = new ImageData(
                new Uint8ClampedArray(buffer, bits, width * height * 4), width, height);
        }
        return this.diagramImage;
    }

    // The canvas holds exactly the renderer's pixels, and PNG keeps them.
    CopyDiagram() {
        const canvas = this.Canvas;
        if (!this.Module || canvas.hidden || canvas.width === 0 || canvas.height === 0 ||
            !navigator.clipboard || !navigator.clipboard.write ||
            typeof ClipboardItem === 'undefined') {
            return;
        }
        // The item gets the promise of the picture at once, so the key press still counts as
        // the user's permission when the PNG is ready.
        const picture = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
        navigator.clipboard.write([new ClipboardItem({ 'image/png': picture })]).catch((error) => {
            console.warn('Dimmerlin could not copy the picture: ' + error);
        });
    }

    // Shows a message in place of the picture, or the picture again for an empty message; the
    // page is touched only when that changes.
    ShowFailure(message) {
        if (message === this.failureShown) {
            return;
        }
        this.failureShown = message;
        this.Canvas.removeAttribute('aria-busy');
        this.Failure.textContent = message;
        this.Failure.hidden = message === '';
        this.Canvas.hidden = message !== '';
    }
}
