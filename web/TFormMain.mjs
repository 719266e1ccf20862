// The page's window: three scroll bars around the drawing area, wired to one redraw that has the
// WebAssembly renderer paint the diagram, and to the explanations, predict mode, the view's
// switches and the save buttons. It builds, lays out and wires; each part does its own work:
// the switches (PageSwitches.mjs), the eclipse view (PageEclipse.mjs), copying and saving
// (PictureCommands.mjs), where the picture and the readout lie (PicturePlacement.mjs) and the
// parts' names (PageNames.mjs).
import { barSettings } from './BarSettings.mjs';
import { HelpDialog } from './HelpDialog.mjs';
import { constants } from './ModuleLayout.mjs';
import { Notice } from './Notice.mjs';
import { PageEclipse, eclipseInAddress } from './PageEclipse.mjs';
import { AddressWriter, addressFromValues, valuesFromAddress } from './PageAddress.mjs';
import { languageInAddress } from './PageLanguage.mjs';
import { nameParts } from './PageNames.mjs';
import { PageLamp, lampInAddress, lampKinds } from './PageLamp.mjs';
import { PagePresets, presetFromAddress } from './PagePresets.mjs';
import { plateFromAddress, plateInAddress } from './PageUnits.mjs';
import { PageShown } from './PageShown.mjs';
import { PageSwitches } from './PageSwitches.mjs';
import { PictureCommands } from './PictureCommands.mjs';
import { ClearPlacement } from './ClearPlacement.mjs';
import { PicturePlacement } from './PicturePlacement.mjs';
import {
    drawPicture, setEclipseTexts, setLabelTexts, setProfileTexts, setUnitTexts,
} from './SceneModel.mjs';
import { ShadowExplainer } from './ShadowExplainer.mjs';
import { ShadowPredictor } from './ShadowPredictor.mjs';
import { TPaintBox } from './TPaintBox.mjs';
import { TScrollBar } from './TScrollBar.mjs';

const byId = (id) => document.getElementById(id);

// Below the designed drawing area in either direction (a phone, a course page's frame) the page
// opens in the fit view, which keeps the whole apparatus in sight.
const { designedArea } = constants;

export class TFormMain {
    #texts;
    #module = null;
    #failure = byId('Failure');
    #failureShown = null;
    #address = new AddressWriter();
    #language;
    // What the picture shows, by the window's rules, which the module keeps.
    #shown;
    // The kind of lamp.
    #lamp;
    // The plate's real width in hundredths of a centimetre, from the address; 0 for pixels.
    #plate = 0;
    #switches;
    #eclipse;
    #placement;
    // Where the boxes over the picture go, off its figures.
    #clearPlacement;
    // Whether the page opens in the fit view, which suits an area below the designed one.
    #opensInFit;

    // `texts` speaks the page's language; `askedLanguage` is that language when the address
    // asked for it, so that the address keeps asking.
    constructor(texts, askedLanguage) {
        this.#texts = texts;
        this.#language = askedLanguage;
        this.paintBox1 = new TPaintBox(byId('PaintBox1'), byId('Diagram'));
        this.bars = barSettings.map((settings) => new TScrollBar(settings, {
            name: texts.text(settings.nameText),
            description: texts.text(settings.descriptionText, settings.min, settings.max),
            toolTip: (value) => texts.text('barToolTip', texts.text(settings.nameText), value),
            valueText: (value) => texts.count('barValue', value),
            // In centimetres at the plate's real width, a pixel a fiftieth of the plate.
            caption: (value) => (this.#plate
                ? texts.text('barCaptionCm', texts.text(settings.captionText),
                    texts.decimals(Math.round(value * this.#plate / 50) / 100, 2))
                : texts.text('barCaption', texts.text(settings.captionText), value)),
        }, () => {
            this.scrollBarDsChange();
            this.#writeAddress();
        }));
        [this.scrollBarDs, this.scrollBarDl, this.scrollBarW2l] = this.bars;
        this.#eclipse = new PageEclipse(texts, { moon: this.scrollBarDs, sun: this.scrollBarDl,
            lamp: this.scrollBarW2l }, () => this.#eclipseSwitched());
        this.#lamp = new PageLamp(texts, () => {
            this.scrollBarDsChange();
            this.#writeAddress();
        });
        this.#shown = new PageShown(() => ({ width: this.paintBox1.width,
            height: this.paintBox1.height, ...this.#values(), lamp: this.#lamp.kind,
            plate: this.#plate, ...(this.#eclipse.on
                ? { eclipse: true, ...this.#eclipse.distances } : {}) }));
        this.#clearPlacement = new ClearPlacement(this.paintBox1.canvas, byId('PaintBox1'),
            byId('Readout'));
        this.explainer = new ShadowExplainer({
            area: byId('PaintBox1'), canvas: this.paintBox1.canvas, toolTip: byId('ToolTip'),
            inset: byId('LampInset'), marker: byId('PointMark'), readoutText: byId('ReadoutText'),
            readoutBrief: byId('ReadoutBrief'), readoutStatus: byId('ReadoutStatus'), placement: this.#clearPlacement,
            readoutShown: () => this.#placement.placeReadout(this.#module,
                this.#shown.scene().height, this.#shown.profile),
        }, texts, this.#shown);
        this.predictor = new ShadowPredictor({
            canvas: this.paintBox1.canvas, line: byId('Prediction'),
            words: byId('PredictionWords'), text: byId('PredictionText'),
            status: byId('PredictionStatus'), button: byId('CheckButton'),
        }, texts, this.#shown, () => this.#predictionChanged());
        this.#placement = new PicturePlacement(this.paintBox1, byId('Prediction'),
            byId('Readout'), this.#clearPlacement);
        this.#switches = new PageSwitches(this.#shown, (before, after) =>
            this.#switched(before, after));
        new PagePresets(texts, (preset) => {
            this.#applyPreset(preset);
            this.scrollBarDsChange();
            this.#writeAddress();
        }, () => this.#reset());
        new PictureCommands(this.paintBox1.canvas, texts, new Notice(byId('Notice')), () => ({
            module: this.#module, values: this.#values(), scene: this.#shown.scene() }));
        new ResizeObserver(() => {
            if (this.predictor.active) {
                this.#placePicture();
                this.scrollBarDsChange();
            }
        }).observe(byId('Prediction'));
        nameParts(texts);
        this.help = new HelpDialog(texts);

        this.#opensInFit = this.#belowDesignedArea();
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

    // The renderer arrives after the page is shown; the first redraw waits for it, and so does
    // the picture's style, which it keeps.
    attachModule(module) {
        this.#module = module;
        this.paintBox1.attachModule(module);
        this.#clearPlacement.attachModule(module);
        const texts = this.#texts;
        setLabelTexts(module, { lamp: texts.text('labelLamp'), plate: texts.text('labelPlate'),
            screen: texts.text('labelScreen'), umbra: texts.text('labelUmbra'),
            penumbra: texts.text('labelPenumbra') });
        setProfileTexts(module, { title: texts.text('profileGraphTitle'),
            penumbra: texts.text('profilePenumbra'), umbra: texts.text('profileUmbra'),
            overlap: texts.text('profileOverlap') });
        setEclipseTexts(module, Object.fromEntries([['sun', 'eclipseSun'], ['moon', 'eclipseMoon'],
            ['earth', 'eclipseEarth'], ['umbra', 'eclipseUmbra'], ['antumbra', 'eclipseAntumbra'],
            ['penumbra', 'eclipsePenumbra'], ['notToScale', 'eclipseNotToScale'],
            ['total', 'eclipseTotalWidth'], ['annular', 'eclipseAnnularWidth'],
            ['lengths', 'eclipseLengths'], ['angles', 'eclipseAngles'],
            ['distances', 'eclipseDistances'], ['fromMiddle', 'eclipseFromMiddle'],
            ['fromPenumbra', 'eclipseFromPenumbra']].map(([key, name]) =>
            [key, texts.text(name)]).concat([['digitGroup', texts.digitGroup],
            ['decimalSign', texts.decimals(0.5, 1).replace(/[0-9]/g, '')]])));
        setUnitTexts(module, { title: texts.text('profileGraphTitleCm'),
            unit: texts.text('rulerUnit'),
            decimalSign: texts.decimals(0.5, 1).replace(/[0-9]/g, '') });
        this.#shown.attachModule(module);
        this.predictor.attachModule(module);
        if (this.#opensInFit) {
            this.#shown.change('setFit', true);
        }
        this.#holdForEclipse();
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
        const scene = this.#shown.scene();
        if (!this.paintBox1.paint(this.#module, (width, height) => drawPicture(this.#module,
            { ...scene, width, height }))) {
            this.showFailure(this.#texts.text('noMemory', this.paintBox1.width,
                this.paintBox1.height));
            return;
        }
        this.showFailure('');
        // The readout is placed once its text is shown, in the next frame.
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

    // The classroom's values, which the bars keep for the eclipse view while it is on.
    #values() {
        return { ...Object.fromEntries(this.bars.map((bar) => [bar.settings.key, bar.position])),
            ...this.#eclipse.classroom };
    }

    #writeAddress() {
        const address = addressFromValues(this.#values(), barSettings, this.#switches.chosen) +
            lampInAddress(this.#lamp.kind) + plateInAddress(this.#plate) +
            eclipseInAddress({ on: this.#eclipse.on, ...this.#eclipse.distances });
        this.#address.write(this.#language ? address + '&lang=' + this.#language : address);
    }

    // A preset in the address comes first, and the address's own values win over it; the
    // address then shows the values, not the preset's name.
    #applyAddress() {
        const preset = presetFromAddress(window.location.hash);
        if (preset) {
            this.#applyPreset(preset);
        }
        this.#lamp.applyAddress(window.location.hash);
        this.#plate = plateFromAddress(window.location.hash);
        for (const bar of this.bars) {
            bar.showCaption();
        }
        this.#setValues(valuesFromAddress(window.location.hash, barSettings));
        this.#eclipse.applyAddress(window.location.hash);
        this.#applyStyle();
        this.#holdForEclipse();
        if (preset) {
            this.#writeAddress();
        }
    }

    // The bars and the lamp of `preset`; the view stays. The caller redraws.
    #applyPreset(preset) {
        this.#setValues(preset);
        this.#lamp.set(preset.lamp);
    }

    // The classroom's `values` by the bars' keys, where given; those that the eclipse view keeps
    // wait with it.
    #setValues(values) {
        for (const { key } of barSettings) {
            if (values[key] !== undefined && !this.#eclipse.setClassroom(key, values[key])) {
                this.bars.find((bar) => bar.settings.key === key).setPosition(values[key], false);
            }
        }
    }

    #belowDesignedArea() {
        return this.paintBox1.width < designedArea.width ||
            this.paintBox1.height < designedArea.height;
    }

    // R and the Reset button: the page as it opens without an address, at the area's size now,
    // and an address without values.
    #reset() {
        // Held back while the marks are made: it would show the start scene's shadow.
        if (!this.#module || this.#shown.heldBack) {
            return;
        }
        const wasPredicting = this.#shown.predicting;
        this.#eclipse.set(false);
        this.#holdForEclipse();
        for (const bar of this.bars) {
            bar.setPosition(bar.settings.position, false);
        }
        this.#lamp.set(lampKinds[0]);
        this.#shown.change('reset');
        if (this.#belowDesignedArea()) {
            this.#shown.change('setFit', true);
        }
        this.#switches.forget();
        // The keys that placed the marks go back to the bars, as the window gives them.
        if (wasPredicting && !this.bars.some((bar) => bar.element === document.activeElement)) {
            this.scrollBarDs.element.focus({ preventScroll: true });
        }
        this.#showStyle();
        this.scrollBarDsChange();
        // The plate's width is the apparatus's, not a value: it stays, as in the window.
        const kept = [plateInAddress(this.#plate).slice(1),
            this.#language ? 'lang=' + this.#language : ''].filter((part) => part !== '');
        this.#address.write('#' + kept.join('&'));
    }

    #applyStyle() {
        this.#switches.applyAddress(window.location.hash, this.#module !== null);
        if (this.#module) {
            this.#showStyle();
        }
    }

    // The user has switched a part of the picture. The drawing area takes the keys while a
    // prediction is made, and gives them back after.
    #switched(before, after) {
        if (after.predict && !before.predict) {
            this.paintBox1.canvas.focus({ preventScroll: true });
        } else if (before.predict && !after.predict &&
            document.activeElement === this.paintBox1.canvas) {
            this.scrollBarDs.element.focus({ preventScroll: true });
        }
        this.#showStyle();
        this.scrollBarDsChange();
        this.#writeAddress();
    }

    // The eclipse view has been turned on or off.
    #eclipseSwitched() {
        this.#holdForEclipse();
        this.#showStyle();
        this.scrollBarDsChange();
        this.#writeAddress();
    }

    // The eclipse view ends predict mode and the look back, and holds the classroom's switches,
    // the kind of lamp and the presets, as the window does; the readout gives way to the
    // picture's own numbers.
    #holdForEclipse() {
        const on = this.#eclipse.on;
        if (on) {
            this.#switches.endPredicting();
            this.#shown.change('endLookBack');
        }
        this.#switches.held = on;
        this.#lamp.held = on;
        this.#switches.showPressed();
        for (const id of ['LampButton', 'PresetList']) {
            byId(id).disabled = on;
        }
        byId('Readout').hidden = on;
    }

    #showStyle() {
        this.#switches.showPressed();
        this.predictor.shownChanged();
        this.#holdBack();
        this.#placePicture();
    }

    // While a prediction is made, the drawing area explains nothing that would give the answer
    // away, and its description is the prediction's line, which takes the readout's place.
    #holdBack() {
        this.explainer.shownChanged();
        this.#switches.showPressed();
        byId('ResetButton').disabled = this.#shown.heldBack;
        // The eclipse view, which ends predict mode, would show the shadow too.
        this.#eclipse.held = this.#shown.heldBack;
        this.paintBox1.canvas.setAttribute('aria-describedby', this.predictor.active
            ? 'PredictionText' : 'ReadoutText DiagramKeys');
    }

    #predictionChanged() {
        this.#holdBack();
        this.#placePicture();
        this.scrollBarDsChange();
    }

    #placePicture() {
        this.#placement.placePicture(this.#module, this.#shown.scene(), {
            predicting: this.predictor.active, marked: this.predictor.marked,
            profile: this.#shown.profile });
    }
}
