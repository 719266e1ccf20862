// The page's window: three scroll bars around the drawing area, wired to one redraw that has the
// WebAssembly renderer paint the diagram, and to the explanations, predict mode, the view's
// switches and the save buttons. It lays out and wires; each part does its own work.
import { barSettings } from './BarSettings.mjs';
import { copyPicture } from './CopyPicture.mjs';
import { frameAllowsDownloads } from './FrameDownloads.mjs';
import { Notice } from './Notice.mjs';
import {
    AddressWriter, addressFromValues, styleFromAddress, styleKeys, valuesFromAddress,
} from './PageAddress.mjs';
import { languageInAddress } from './PageLanguage.mjs';
import { PageShown } from './PageShown.mjs';
import { pictureName, savePng, saveSvg } from './SavePicture.mjs';
import {
    drawPicture, profileGraphTop, setLabelTexts, setProfileTexts, svgPicture, wholeSceneArea,
} from './SceneModel.mjs';
import { ShadowExplainer } from './ShadowExplainer.mjs';
import { ShadowPredictor } from './ShadowPredictor.mjs';
import { TPaintBox } from './TPaintBox.mjs';
import { TScrollBar } from './TScrollBar.mjs';

const byId = (id) => document.getElementById(id);

// Below the designed drawing area in either direction (a phone, a course page's frame) the page
// opens in the fit view, which keeps the whole apparatus in sight.
const designedArea = { width: 725, height: 618 };
// The smallest drawing area whose designed view shows the whole scene at the start values. In
// predict mode, which shows the designed view, an area clearly smaller than the one that shows
// the whole scene of the try's values, and never smaller than this, shows a picture of that size
// shrunk, below the prediction's line, so that the lamp and both ends of the shadow stay in
// sight.
const startSceneArea = { width: 505, height: 452 };
// The gap between the prediction's line and the area's edge, and the picture below it.
const lineMargin = 6;
// The profile graph lines up with the designed view's columns; an area narrower than the
// narrowest designed view that shows the shadow whole at the start values shows one shrunk.
const profileArea = { width: startSceneArea.width, height: 0 };

export class TFormMain {
    #texts;
    #module = null;
    #failure = byId('Failure');
    #failureShown = null;
    #notice = new Notice(byId('Notice'));
    #address = new AddressWriter();
    #language;
    // What the picture shows, by the window's rules, which the module keeps. What the address or
    // the user chose explicitly is kept in the address, by the address's keys.
    #shown;
    #chosen = {};
    // Whether the page opens in the fit view, which suits an area below the designed one.
    #opensInFit;
    // The area that shows the whole scene of predict mode's try, fixed once a mark is placed so
    // that the marks keep their columns.
    #predictionArea = startSceneArea;

    // `texts` speaks the page's language; `askedLanguage` is that language when the address
    // asked for it, so that the address keeps asking.
    constructor(texts, askedLanguage) {
        this.#texts = texts;
        this.#language = askedLanguage;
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
        this.#shown = new PageShown(() => ({ width: this.paintBox1.width,
            height: this.paintBox1.height, ...this.#values() }));
        this.explainer = new ShadowExplainer({
            area: byId('PaintBox1'), canvas: this.paintBox1.canvas, toolTip: byId('ToolTip'),
            inset: byId('LampInset'), marker: byId('PointMark'), readoutText: byId('ReadoutText'),
            readoutStatus: byId('ReadoutStatus'),
        }, texts, this.#shown);
        this.predictor = new ShadowPredictor({
            canvas: this.paintBox1.canvas, line: byId('Prediction'),
            words: byId('PredictionWords'), text: byId('PredictionText'),
            status: byId('PredictionStatus'), button: byId('CheckButton'),
        }, texts, this.#shown, () => this.#predictionChanged());
        new ResizeObserver(() => {
            if (this.predictor.active) {
                this.#placePicture();
                this.scrollBarDsChange();
            }
        }).observe(byId('Prediction'));
        this.#nameParts();

        this.#opensInFit = this.paintBox1.width < designedArea.width ||
            this.paintBox1.height < designedArea.height;
        this.#applyAddress();
        window.addEventListener('hashchange', () => {
            // Every word of the page is set at its start, so a new language typed into the
            // address starts it again, from the values the address now holds.
            const asked = languageInAddress('', window.location.hash);
            if (asked && asked !== texts.language) {
                window.location.reload();
                return;
            }
            this.#language = asked;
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
        // The left bar has the focus at start, as in the window; but inside a frame the host
        // page keeps its keys until the user clicks or tabs into the page.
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
        setProfileTexts(module, { title: texts.text('profileGraphTitle'),
            penumbra: texts.text('profilePenumbra'), umbra: texts.text('profileUmbra'),
            overlap: texts.text('profileOverlap') });
        this.#shown.attachModule(module);
        this.predictor.attachModule(module);
        // The picture's style waits for the module, which keeps it.
        if (this.#opensInFit) {
            this.#shown.change('setFit', true);
        }
        this.#applyStyle();
        this.scrollBarDsChange();
        this.explainer.attachModule(module);
        this.#holdBack();
        // In predict mode the drawing area takes the focus at start, since its keys place the
        // marks, unless the user has moved it first.
        if (window.self === window.top && this.predictor.active &&
            document.activeElement === this.scrollBarDs.element) {
            this.paintBox1.canvas.focus({ preventScroll: true });
        }
    }

    // The redraw, for every change of a bar and every new size of the drawing area.
    scrollBarDsChange() {
        if (!this.#module) {
            return;
        }
        // Until the first mark of a try, predict mode's picture follows the bars' scene.
        if (this.predictor.active && !this.predictor.marked) {
            this.#placePicture();
        }
        const scene = this.#scene();
        if (!this.paintBox1.paint(this.#module, (width, height) => drawPicture(this.#module,
            { ...scene, width, height }))) {
            this.showFailure(this.#texts.text('noMemory', this.paintBox1.width,
                this.paintBox1.height));
            return;
        }
        this.showFailure('');
        this.#placeReadout(scene.height);
        this.explainer.sceneChanged();
        this.predictor.sceneChanged();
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

    // The scene shown, as the module takes it (SceneModel.mjs).
    #scene() {
        return this.#shown.scene();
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
        this.#applyStyle();
    }

    // The style the address asks for, once the module that keeps it has arrived; until then the
    // address keeps what it asked for.
    #applyStyle() {
        const style = styleFromAddress(window.location.hash);
        // Where the address asks for both, predict mode wins over the graph.
        for (const key of styleKeys) {
            if (style[key] !== undefined) {
                this.#set(key, style[key]);
                this.#chosen[key] = style[key];
            }
        }
        if (!this.#module) {
            return;
        }
        const kept = this.#style();
        for (const key of Object.keys(this.#chosen)) {
            this.#chosen[key] = kept[key];
        }
        this.#showStyle();
    }

    // The style, by the address's keys; `fit` is the view returned to.
    #style() {
        const shown = this.#shown;
        return { fit: shown.fitChosen, labels: shown.labels, profile: shown.profile,
            predict: shown.predicting };
    }

    // What the picture shows, by the same keys.
    #shownStyle() {
        return { ...this.#style(), fit: this.#shown.fit };
    }

    // Sets one part of the style, by the shown picture's rules: the fit view, the profile graph
    // and predict mode turn each other off, and where the graph or predict mode is turned off
    // again, the view it ended comes back.
    #set(key, on) {
        const actions = { fit: 'setFit', labels: 'setLabels', profile: 'setProfile',
            predict: 'setPredicting' };
        this.#shown.change(actions[key], on);
    }

    // The user switches a part of the picture on or off. The address keeps it, and whatever it
    // turned off with it, except the labels while they follow the view.
    #choose(key) {
        if (!this.#module) {
            return;
        }
        const before = this.#style();
        const wasPredicting = before.predict;
        this.#set(key, !this.#shownStyle()[key]);
        const after = this.#style();
        for (const name of Object.keys(after)) {
            if (name === key || (name !== 'labels' && after[name] !== before[name])) {
                this.#chosen[name] = after[name];
            }
        }
        // The drawing area takes the keys while a prediction is made, and gives them back after.
        if (after.predict && !wasPredicting) {
            this.paintBox1.canvas.focus({ preventScroll: true });
        } else if (wasPredicting && !after.predict &&
            document.activeElement === this.paintBox1.canvas) {
            this.scrollBarDs.element.focus({ preventScroll: true });
        }
        this.#showStyle();
        this.scrollBarDsChange();
        this.#writeAddress();
    }

    #showStyle() {
        const style = this.#shownStyle();
        for (const [id, key] of [['FitButton', 'fit'], ['LabelsButton', 'labels'],
            ['ProfileButton', 'profile'], ['PredictButton', 'predict']]) {
            byId(id).setAttribute('aria-pressed', String(style[key]));
        }
        this.predictor.shownChanged();
        this.#holdBack();
        this.#placePicture();
    }

    // The readout keeps above the profile graph, which takes the bottom of a picture `height`
    // rows high, or over a shrunk one, which lies at the bottom of the area.
    #placeReadout(height) {
        const readout = byId('Readout').style;
        if (!this.#shown.profile) {
            readout.top = readout.bottom = '';
        } else if (this.paintBox1.shrunk) {
            readout.top = '6px';
            readout.bottom = 'auto';
        } else {
            readout.top = '';
            readout.bottom = height - profileGraphTop(this.#module, height) + 6 + 'px';
        }
    }

    // While a prediction is made, the drawing area explains nothing that would give the answer
    // away, and its description is the prediction's line, which takes the readout's place.
    #holdBack() {
        this.explainer.shownChanged();
        this.paintBox1.canvas.setAttribute('aria-describedby', this.predictor.active
            ? 'PredictionText'
            : 'ReadoutText DiagramKeys');
    }

    #predictionChanged() {
        this.#holdBack();
        this.#placePicture();
        this.scrollBarDsChange();
    }

    // The picture keeps its least size in predict mode, below the line (which keeps one height
    // through a try), and under the profile graph.
    #placePicture() {
        if (this.predictor.active) {
            if (this.#module && !this.predictor.marked) {
                this.#predictionArea = wholeSceneArea(this.#module, this.#scene(),
                    startSceneArea);
            }
            const top = byId('Prediction').offsetHeight + 2 * lineMargin;
            this.paintBox1.keepLeastSize(this.#predictionArea, { top });
        } else {
            this.paintBox1.keepLeastSize(this.#shown.profile ? profileArea : null, { atBottom: true });
        }
    }

    // The page's own names in its language.
    #nameParts() {
        const texts = this.#texts;
        document.documentElement.lang = texts.language;
        this.paintBox1.canvas.setAttribute('aria-label', texts.text('diagramName'));
        byId('DiagramKeys').textContent = texts.text('diagramKeys');
        byId('LampInset').setAttribute('aria-label', texts.text('insetName'));
        byId('SaveButtons').setAttribute('aria-label', texts.text('saveGroup'));
        for (const [id, name] of [['SavePng', 'savePng'], ['SaveSvg', 'saveSvg'],
            ['FitButton', 'fitTitle'], ['LabelsButton', 'labelsTitle'],
            ['ProfileButton', 'profileTitle'], ['PredictButton', 'predictTitle']]) {
            byId(id).setAttribute('aria-label', texts.text(name));
            byId(id).title = texts.text(name);
        }
        for (const [id, name] of [['FitButton', 'fitButton'], ['LabelsButton', 'labelsButton'],
            ['ProfileButton', 'profileButton'], ['PredictButton', 'predictButton']]) {
            byId(id).textContent = texts.text(name);
        }
    }

    // Ctrl+C copies the picture, Ctrl+S saves it as PNG and Ctrl+Shift+S as SVG (Command on a
    // Mac); the buttons save too. The browser's own "save page" never wins. F switches the fit
    // view, L the labels, G the profile graph and P predict mode, as in the window, and so do the
    // buttons in the panel's corner.
    #wireCommands() {
        const switches = { f: 'fit', l: 'labels', g: 'profile', p: 'predict' };
        document.addEventListener('keydown', (event) => {
            if (!event.ctrlKey && !event.metaKey && !event.altKey) {
                const key = switches[event.key.toLowerCase()];
                if (key) {
                    event.preventDefault();
                    this.#choose(key);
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
        for (const [id, key] of [['FitButton', 'fit'], ['LabelsButton', 'labels'],
            ['ProfileButton', 'profile'], ['PredictButton', 'predict']]) {
            byId(id).addEventListener('click', () => this.#choose(key));
        }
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
        // A frame that refuses downloads would drop the file without a word.
        const allowed = frameAllowsDownloads();
        if (allowed === 'no') {
            this.#notice.show(texts.text('frameRefusesSaving'));
            return;
        }
        const offered = () => {
            if (allowed === 'unknown') {
                this.#notice.show(texts.text('frameMayRefuseSaving'));
            }
        };
        if (format === 'png') {
            savePng(this.paintBox1.canvas, name).then(offered, () => {
                this.#notice.show(texts.text('saveFailed', name, texts.text('noMemoryShort')));
            });
            return;
        }
        const svg = svgPicture(this.#module, this.#scene());
        if (svg === null) {
            this.#notice.show(texts.text('saveFailed', name, texts.text('noMemoryShort')));
            return;
        }
        saveSvg(svg, name);
        offered();
    }
}
