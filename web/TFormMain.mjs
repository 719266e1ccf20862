// The page's window: three scroll bars around the drawing area, wired to one redraw that has the
// WebAssembly renderer paint the diagram, and to the explanations, the view's switches and the
// save buttons. It lays out and wires; each part does its own work.
import { barSettings } from './BarSettings.mjs';
import { copyPicture } from './CopyPicture.mjs';
import { Notice } from './Notice.mjs';
import {
    AddressWriter, addressFromValues, styleFromAddress, valuesFromAddress,
} from './PageAddress.mjs';
import { pictureName, savePng, saveSvg } from './SavePicture.mjs';
import { setLabelTexts, svgPicture } from './SceneModel.mjs';
import { ShadowExplainer } from './ShadowExplainer.mjs';
import { TPaintBox } from './TPaintBox.mjs';
import { TScrollBar } from './TScrollBar.mjs';

const byId = (id) => document.getElementById(id);

// Below the designed drawing area in either direction (a phone, a course page's frame) the page
// opens in the fit view, which keeps the whole apparatus in sight.
const designedArea = { width: 725, height: 618 };

export class TFormMain {
    #texts;
    #module = null;
    #failure = byId('Failure');
    #failureShown = null;
    #notice = new Notice(byId('Notice'));
    #address = new AddressWriter();
    #language;
    // The picture's style: the fit view or the designed one, and the labels, which follow the
    // view until they are chosen. What the address or the user chose explicitly is kept in the
    // address.
    #fit = false;
    #labels = undefined;
    #chosen = {};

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
            this.#writeAddress();
        }));
        [this.scrollBarDs, this.scrollBarDl, this.scrollBarW2l] = this.bars;
        this.explainer = new ShadowExplainer({
            area: byId('PaintBox1'), canvas: this.paintBox1.canvas, toolTip: byId('ToolTip'),
            inset: byId('LampInset'), marker: byId('PointMark'), readoutText: byId('ReadoutText'),
            readoutStatus: byId('ReadoutStatus'),
        }, texts, () => this.#scene());
        this.#nameParts();

        this.#fit = this.paintBox1.width < designedArea.width ||
            this.paintBox1.height < designedArea.height;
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
        const texts = this.#texts;
        setLabelTexts(module, { lamp: texts.text('labelLamp'), plate: texts.text('labelPlate'),
            screen: texts.text('labelScreen'), umbra: texts.text('labelUmbra'),
            penumbra: texts.text('labelPenumbra') });
        this.scrollBarDsChange();
        this.explainer.attachModule(module);
    }

    // The redraw, for every change of a bar and every new size of the drawing area.
    scrollBarDsChange() {
        if (!this.#module) {
            return;
        }
        const scene = this.#scene();
        if (!this.paintBox1.paint(this.#module, scene.ds, scene.dl, scene.w2l, this.#fit,
            this.#labels ?? this.#fit)) {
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
        return { width: this.paintBox1.width, height: this.paintBox1.height,
            ds: this.scrollBarDs.position, dl: this.scrollBarDl.position,
            w2l: this.scrollBarW2l.position, fit: this.#fit };
    }

    #values() {
        return Object.fromEntries(this.bars.map((bar) => [bar.settings.key, bar.position]));
    }

    #writeAddress() {
        const address = addressFromValues(this.#values(), barSettings, this.#chosen);
        this.#address.write(this.#language ? address + '&lang=' + this.#language : address);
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
        byId('FitButton').setAttribute('aria-pressed', String(this.#fit));
        byId('LabelsButton').setAttribute('aria-pressed', String(this.#labels ?? this.#fit));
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
        for (const [id, name] of [['SavePng', 'savePng'], ['SaveSvg', 'saveSvg'],
            ['FitButton', 'fitTitle'], ['LabelsButton', 'labelsTitle']]) {
            byId(id).setAttribute('aria-label', texts.text(name));
            byId(id).title = texts.text(name);
        }
        byId('FitButton').textContent = texts.text('fitButton');
        byId('LabelsButton').textContent = texts.text('labelsButton');
    }

    // Ctrl+C copies the picture, Ctrl+S saves it as PNG and Ctrl+Shift+S as SVG (Command on a
    // Mac); the buttons save too. The browser's own "save page" never wins. F switches the fit view
    // and L the labels, as in the window, and so do the buttons in the panel's corner.
    #wireCommands() {
        document.addEventListener('keydown', (event) => {
            if (!event.ctrlKey && !event.metaKey && !event.altKey) {
                const key = event.key.toLowerCase();
                if (key === 'f' || key === 'l') {
                    event.preventDefault();
                    this.#choose(key === 'f' ? 'fit' : 'labels');
                }
                return;
            }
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
        byId('FitButton').addEventListener('click', () => this.#choose('fit'));
        byId('LabelsButton').addEventListener('click', () => this.#choose('labels'));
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
        const svg = svgPicture(this.#module, this.#scene(), this.paintBox1.height,
            { fit: this.#fit, labels: this.#labels ?? this.#fit });
        if (svg === null) {
            this.#notice.show(texts.text('saveFailed', name, texts.text('noMemoryShort')));
            return;
        }
        saveSvg(svg, name);
    }
}
