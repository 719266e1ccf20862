// The page's window: three scroll bars around the drawing area, wired to one redraw that has the
// WebAssembly renderer paint the diagram. It lays out and wires; each part does its own work.
import { barSettings } from './BarSettings.mjs';
import { copyPicture } from './CopyPicture.mjs';
import {
    AddressWriter, addressFromValues, styleFromAddress, valuesFromAddress,
} from './PageAddress.mjs';
import { TPaintBox } from './TPaintBox.mjs';
import { TScrollBar } from './TScrollBar.mjs';

// Below the designed drawing area in either direction (a phone, a course page's frame) the page
// opens in the fit view, which keeps the whole apparatus in sight.
const DesignedArea = { width: 725, height: 618 };

export class TFormMain {
    #module = null;
    // The picture's style: the fit view or the designed one, and the labels, which follow the
    // view until they are chosen. What the address or the user chose explicitly is kept in the
    // address.
    #fit = false;
    #labels = undefined;
    #chosen = {};
    #fitButton = document.getElementById('FitButton');
    #labelsButton = document.getElementById('LabelsButton');
    #failure = document.getElementById('Failure');
    #failureShown = null;
    #description = null;
    #address = new AddressWriter();

    constructor() {
        this.paintBox1 = new TPaintBox(document.getElementById('PaintBox1'),
            document.getElementById('Diagram'));
        this.bars = barSettings.map((settings) => new TScrollBar(settings, () => {
            this.scrollBarDsChange();
            this.#writeAddress();
        }));
        [this.scrollBarDs, this.scrollBarDl, this.scrollBarW2l] = this.bars;

        this.#fit = this.paintBox1.width < DesignedArea.width ||
            this.paintBox1.height < DesignedArea.height;
        this.#applyAddress();
        window.addEventListener('hashchange', () => {
            this.#applyAddress();
            this.scrollBarDsChange();
        });
        // F toggles the fit view and L the labels, as in the window, and so do the buttons in the
        // panel's corners.
        document.addEventListener('keydown', (event) => {
            if (event.ctrlKey || event.metaKey || event.altKey) {
                return;
            }
            const key = event.key.toLowerCase();
            if (key === 'f' || key === 'l') {
                event.preventDefault();
                this.#choose(key === 'f' ? 'fit' : 'labels');
            }
        });
        this.#fitButton.addEventListener('click', () => this.#choose('fit'));
        this.#labelsButton.addEventListener('click', () => this.#choose('labels'));
        this.#showStyle();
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
            this.scrollBarDl.position, this.scrollBarW2l.position, this.#fit,
            this.#labels ?? this.#fit)) {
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
        const style = styleFromAddress(window.location.hash);
        if (style.fit !== undefined) {
            this.#fit = style.fit;
            this.#chosen.fit = style.fit;
        }
        if (style.labels !== undefined) {
            this.#labels = style.labels;
            this.#chosen.labels = style.labels;
        }
        this.#showStyle();
    }

    // The user switches the fit view or the labels.
    #choose(key) {
        if (key === 'fit') {
            this.#fit = !this.#fit;
            this.#chosen.fit = this.#fit;
        } else {
            this.#labels = !(this.#labels ?? this.#fit);
            this.#chosen.labels = this.#labels;
        }
        this.#showStyle();
        this.scrollBarDsChange();
        this.#writeAddress();
    }

    #showStyle() {
        this.#fitButton.setAttribute('aria-pressed', String(this.#fit));
        this.#labelsButton.setAttribute('aria-pressed', String(this.#labels ?? this.#fit));
    }

    #writeAddress() {
        this.#address.write(addressFromValues(this.#values(), barSettings, this.#chosen));
    }
}
