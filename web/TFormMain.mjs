// The page's window: three scroll bars around the drawing area, wired to one redraw that has the
// WebAssembly renderer paint the diagram, and to the explanations and the save buttons. It lays
// out and wires; each part does its own work.
import { barSettings } from './BarSettings.mjs';
import { copyPicture } from './CopyPicture.mjs';
import { Notice } from './Notice.mjs';
import { AddressWriter, addressFromValues, valuesFromAddress } from './PageAddress.mjs';
import { pictureName, savePng, saveSvg } from './SavePicture.mjs';
import { svgPicture } from './SceneModel.mjs';
import { ShadowExplainer } from './ShadowExplainer.mjs';
import { TPaintBox } from './TPaintBox.mjs';
import { TScrollBar } from './TScrollBar.mjs';

const byId = (id) => document.getElementById(id);

export class TFormMain {
    #texts;
    #module = null;
    #failure = byId('Failure');
    #failureShown = null;
    #notice = new Notice(byId('Notice'));
    #address = new AddressWriter();
    #language;

    // `texts` speaks the page's language; `languageInAddress` is that language when the address
    // asked for it, so that the address keeps asking.
    constructor(texts, languageInAddress) {
        this.#texts = texts;
        this.#language = languageInAddress;
        this.paintBox1 = new TPaintBox(byId('PaintBox1'), byId('Diagram'));
        this.bars = barSettings.map((settings) => new TScrollBar(settings, {
            name: texts.text(settings.nameText),
            description: texts.text(settings.descriptionText),
            toolTip: (value) => texts.text('barToolTip', texts.text(settings.nameText), value),
            valueText: (value) => texts.count('barValue', value),
        }, () => {
            this.scrollBarDsChange();
            this.#address.write(this.#addressText());
        }));
        [this.scrollBarDs, this.scrollBarDl, this.scrollBarW2l] = this.bars;
        this.explainer = new ShadowExplainer({
            area: byId('PaintBox1'), canvas: this.paintBox1.canvas, toolTip: byId('ToolTip'),
            inset: byId('LampInset'), marker: byId('PointMark'), readoutText: byId('ReadoutText'),
            readoutStatus: byId('ReadoutStatus'),
        }, texts, () => this.#scene());
        this.#nameParts();

        this.#applyAddress();
        window.addEventListener('hashchange', () => {
            this.#applyAddress();
            this.scrollBarDsChange();
        });
        this.#wireCommands();
        // A new size of the drawing area redraws at that size, and the bars' thumbs follow their
        // tracks.
        new ResizeObserver(() => {
            this.paintBox1.measure();
            for (const bar of this.bars) {
                bar.measureTrack();
                bar.layOutThumb();
            }
            this.scrollBarDsChange();
        }).observe(byId('FormMain'));
        // The left bar has the focus at start, as in the window; but inside a frame the host page
        // keeps its keys until the user clicks or tabs into the page.
        if (window.self === window.top) {
            this.scrollBarDs.element.focus({ preventScroll: true });
        }
    }

    // The renderer arrives after the page is shown; the first redraw waits for it.
    attachModule(module) {
        this.#module = module;
        this.scrollBarDsChange();
        this.explainer.attachModule(module);
    }

    // The redraw, for every change of a bar and every new size of the drawing area.
    scrollBarDsChange() {
        if (!this.#module) {
            return;
        }
        const scene = this.#scene();
        if (!this.paintBox1.paint(this.#module, scene.ds, scene.dl, scene.w2l)) {
            this.showFailure(this.#texts.text('noMemory', this.paintBox1.width,
                this.paintBox1.height));
            return;
        }
        this.showFailure('');
        this.explainer.sceneChanged();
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

    #scene() {
        return { width: this.paintBox1.width, ds: this.scrollBarDs.position,
            dl: this.scrollBarDl.position, w2l: this.scrollBarW2l.position };
    }

    #values() {
        return Object.fromEntries(this.bars.map((bar) => [bar.settings.key, bar.position]));
    }

    #addressText() {
        const address = addressFromValues(this.#values(), barSettings);
        return this.#language ? address + '&lang=' + this.#language : address;
    }

    #applyAddress() {
        const values = valuesFromAddress(window.location.hash, barSettings);
        for (const bar of this.bars) {
            if (values[bar.settings.key] !== undefined) {
                bar.setPosition(values[bar.settings.key], false);
            }
        }
    }

    // The page's own names in its language.
    #nameParts() {
        const texts = this.#texts;
        document.documentElement.lang = texts.language;
        this.paintBox1.canvas.setAttribute('aria-label', texts.text('diagramName'));
        byId('WhyTheyDiffer').textContent = texts.text('whyTheyDiffer');
        byId('DiagramKeys').textContent = texts.text('diagramKeys');
        byId('LampInset').setAttribute('aria-label', texts.text('insetName'));
        byId('SaveButtons').setAttribute('aria-label', texts.text('saveGroup'));
        for (const [id, name] of [['SavePng', 'savePng'], ['SaveSvg', 'saveSvg']]) {
            byId(id).setAttribute('aria-label', texts.text(name));
            byId(id).title = texts.text(name);
        }
    }

    // Ctrl+C copies the picture, Ctrl+S saves it as PNG and Ctrl+Shift+S as SVG (Command on a
    // Mac); the buttons save too. The browser's own "save page" never wins.
    #wireCommands() {
        document.addEventListener('keydown', (event) => {
            if (!(event.ctrlKey || event.metaKey) || event.altKey) {
                return;
            }
            const key = event.key.toLowerCase();
            if (key === 'c' && !event.shiftKey) {
                event.preventDefault();
                this.#copy();
            } else if (key === 's') {
                event.preventDefault();
                this.#save(event.shiftKey ? 'svg' : 'png');
            }
        });
        byId('SavePng').addEventListener('click', () => this.#save('png'));
        byId('SaveSvg').addEventListener('click', () => this.#save('svg'));
    }

    #pictureShown() {
        const canvas = this.paintBox1.canvas;
        return this.#module && !canvas.hidden && canvas.width > 0 && canvas.height > 0;
    }

    #copy() {
        if (!this.#pictureShown()) {
            return;
        }
        copyPicture(this.paintBox1.canvas).catch((error) => {
            console.warn('Dimmerlin could not copy the picture: ' + error);
            this.#notice.show(this.#texts.text('copyFailed'));
        });
    }

    #save(format) {
        const texts = this.#texts;
        const name = pictureName(this.#values(), format);
        if (!this.#pictureShown()) {
            this.#notice.show(texts.text('saveFailed', name, texts.text('saveNoPicture')));
            return;
        }
        if (format === 'png') {
            savePng(this.paintBox1.canvas, name).catch(() => {
                this.#notice.show(texts.text('saveFailed', name, texts.text('noMemoryShort')));
            });
            return;
        }
        const svg = svgPicture(this.#module, this.#scene(), this.paintBox1.height);
        if (svg === null) {
            this.#notice.show(texts.text('saveFailed', name, texts.text('noMemoryShort')));
            return;
        }
        saveSvg(svg, name);
    }
}
