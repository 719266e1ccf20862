// The page's window: three scroll bars around the drawing area, wired to one redraw that has the
// WebAssembly renderer paint the diagram. It lays out and wires; each part does its own work.
import { barSettings } from './BarSettings.mjs';
import { copyPicture } from './CopyPicture.mjs';
import { AddressWriter, addressFromValues, valuesFromAddress } from './PageAddress.mjs';
import { TPaintBox } from './TPaintBox.mjs';
import { TScrollBar } from './TScrollBar.mjs';

export class TFormMain {
    #module = null;
    #failure = document.getElementById('Failure');
    #failureShown = null;
    #description = null;
    #address = new AddressWriter();

    constructor() {
        this.paintBox1 = new TPaintBox(document.getElementById('PaintBox1'),
            document.getElementById('Diagram'));
        this.bars = barSettings.map((settings) => new TScrollBar(settings, () => {
            this.scrollBarDsChange();
            this.#address.write(addressFromValues(this.#values(), barSettings));
        }));
        [this.scrollBarDs, this.scrollBarDl, this.scrollBarW2l] = this.bars;

        this.#applyAddress();
        window.addEventListener('hashchange', () => {
            this.#applyAddress();
            this.scrollBarDsChange();
        });
        // Ctrl+C (Command+C on a Mac) copies the picture as shown.
        document.addEventListener('keydown', (event) => {
            if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
                event.key.toLowerCase() === 'c') {
                event.preventDefault();
                if (this.#module) {
                    copyPicture(this.paintBox1.canvas);
                }
            }
        });
        // A new size of the drawing area redraws at that size, and the bars' thumbs follow their
        // tracks.
        new ResizeObserver(() => {
            this.paintBox1.measure();
            for (const bar of this.bars) {
                bar.measureTrack();
                bar.layOutThumb();
            }
            this.scrollBarDsChange();
        }).observe(document.getElementById('FormMain'));
        this.scrollBarDs.element.focus({ preventScroll: true });
    }

    // The renderer arrives after the page is shown; the first redraw waits for it.
    attachModule(module) {
        this.#module = module;
        this.scrollBarDsChange();
    }

    // The redraw, for every change of a bar and every new size of the drawing area.
    scrollBarDsChange() {
        // A new size redraws with the same values, and the text for screen readers stays.
        const description = 'Shadow diagram: ' + this.bars.map((bar) =>
            bar.settings.name.toLowerCase() + ' ' + bar.position).join(', ');
        if (description !== this.#description) {
            this.#description = description;
            this.paintBox1.canvas.setAttribute('aria-label', description);
        }
        if (!this.#module) {
            return;
        }
        if (!this.paintBox1.paint(this.#module, this.scrollBarDs.position,
            this.scrollBarDl.position, this.scrollBarW2l.position)) {
            this.showFailure('Not enough memory for a picture of ' + this.paintBox1.width +
                ' by ' + this.paintBox1.height + ' pixels.');
            return;
        }
        this.showFailure('');
    }

    // Shows a message in place of the picture, or the picture again for an empty message; the
    // page is touched only when that changes.
    showFailure(message) {
        if (message === this.#failureShown) {
            return;
        }
        this.#failureShown = message;
        const canvas = this.paintBox1.canvas;
        canvas.removeAttribute('aria-busy');
        this.#failure.textContent = message;
        this.#failure.hidden = message === '';
        canvas.hidden = message !== '';
    }

    #values() {
        return Object.fromEntries(this.bars.map((bar) => [bar.settings.key, bar.position]));
    }

    #applyAddress() {
        const values = valuesFromAddress(window.location.hash, barSettings);
        for (const bar of this.bars) {
            if (values[bar.settings.key] !== undefined) {
                bar.setPosition(values[bar.settings.key], false);
            }
        }
    }
}
