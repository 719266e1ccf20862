// The WebAssembly module under Node.js paints exactly the native renderer's pixels.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';

import { LoadModule, NativePixels, PictureDifference, WebBuild } from './reference.mjs';

const module = await LoadModule();
const { changeShown, drawPicture, eclipseTextNames, eclipseToolTipSentence, lookBack,
    lookBackSentences, prediction, predictionSentences, readoutSentences, setEclipseTexts,
    svgPicture, writeScene } = await import(pathToFileURL(path.join(WebBuild,
    'scripts', 'SceneModel.mjs')).href);

// The scene the page hands the module, from a test's case.
function sceneOf({ Width, Height, Ds, Dl, W2l, Fit = false, Labels = false, Profile = false,
    Predict = 'off', Lamp = 'strip', Plate, Eclipse, Moon, Sun }) {
    const scene = { width: Width, height: Height, ds: Ds, dl: Dl, w2l: W2l, fit: Fit,
        labels: Labels, profile: Profile, predict: Predict, lamp: Lamp };
    const eclipse = Eclipse ? { eclipse: true, moon: Moon, sun: Sun } : {};
    return Plate === undefined ? { ...scene, ...eclipse } : { ...scene, plate: Plate, ...eclipse };
}

// The pixels the module paints, as bytes of its memory; the view is taken after the call, since
// drawing may grow the memory.
function DrawnPixels(c) {
    const { Width, Height, Predict, Marks = [], Selected } = c;
    if (Predict) {
        prediction.clear(module);
        for (const column of Marks) {
            prediction.placeNext(module, sceneOf(c), column);
        }
        if (Selected !== undefined) {
            prediction.select(module, Selected);
        }
    }
    assert.equal(drawPicture(module, sceneOf(c)), true);
    const bits = module._DiagramBits();
    return module.HEAPU8.slice(bits, bits + Width * Height * 4);
}

function ModulePixels(c) {
    const pixels = DrawnPixels(c);
    module._FreeDiagram();
    return pixels;
}

function Case(Width, Height, Ds, Dl, W2l, Name = '') {
    return { Width, Height, Ds, Dl, W2l, Name };
}

// The same small random generator in every run, so that a failure can be repeated.
function Random(seed) {
    let state = seed >>> 0;
    return (low, high) => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        const unit = ((t ^ (t >>> 14)) >>> 0) / 4294967296;
        return low + Math.floor(unit * (high - low + 1));
    };
}

const tableCases = [
    Case(725, 618, 150, 150, 50, 'initial'),
    Case(725, 618, 150, 150, 0, 'point lamp'),
    Case(725, 618, 0, 150, 50, 'plate against the screen'),
    Case(725, 618, 300, 5, 100, 'extreme: 15,051 shadow columns'),
    Case(725, 618, 0, 5, 0, 'all at their minimum'),
    Case(725, 618, 1, 7, 1, 'penumbra edges that cancel'),
    Case(1, 1, 150, 150, 50, '1 by 1'),
    Case(0, 0, 150, 150, 50, '0 by 0'),
    Case(0, 300, 150, 150, 50, 'no width'),
    Case(300, 0, 150, 150, 50, 'no height'),
    Case(1900, 120, 150, 150, 50, 'wide'),
    Case(90, 1400, 150, 150, 50, 'tall'),
    Case(2600, 1700, 300, 300, 100, 'larger than the module\'s first memory'),
    { ...Case(375, 617, 300, 5, 100, 'fit view on a phone'), Fit: true },
    { ...Case(640, 320, 150, 150, 40, 'fit view with labels'), Fit: true, Labels: true },
    { ...Case(725, 618, 100, 50, 10, 'designed view with labels'), Labels: true },
    { ...Case(725, 618, 250, 100, 60, 'profile graph where the penumbras overlap'),
        Profile: true },
    { ...Case(725, 618, 100, 50, 10, 'profile graph under labels'), Labels: true, Profile: true },
    { ...Case(300, 120, 150, 150, 50, 'profile graph in a low picture'), Profile: true },
    { ...Case(640, 320, 150, 150, 40, 'no profile graph in the fit view'), Fit: true,
        Profile: true },
    { ...Case(725, 618, 100, 50, 10, 'predicting, no marks'), Predict: 'marking' },
    { ...Case(725, 618, 100, 50, 10, 'predicting, two marks, the first selected'),
        Predict: 'marking', Marks: [300, 420], Selected: 0 },
    { ...Case(725, 618, 100, 50, 10, 'checked, 10 right of each edge'), Predict: 'checked',
        Marks: [377, 417, 527, 567] },
    { ...Case(725, 618, 250, 100, 60, 'checked where the penumbras overlap'),
        Predict: 'checked', Marks: [225, 400, 524, 699] },
    // Every kind of lamp: its band's colours, its figures and its rays.
    ...['2', '3', '9', 'rgb', 'disc'].flatMap((Lamp) => [
        { ...Case(725, 618, 150, 150, 50, `lamp ${Lamp}`), Lamp },
        { ...Case(725, 618, 300, 5, 100, `lamp ${Lamp} at the extreme`), Lamp },
        { ...Case(640, 320, 250, 100, 60, `lamp ${Lamp} in the fit view`), Lamp, Fit: true,
            Labels: true },
        { ...Case(725, 618, 250, 100, 60, `lamp ${Lamp} with the graph`), Lamp, Profile: true },
        { ...Case(725, 618, 100, 50, 10, `lamp ${Lamp}, checked`), Lamp, Predict: 'checked',
            Marks: [377, 417, 527, 567] },
    ]),
    { ...Case(725, 618, 150, 150, 0, 'lamp rgb of no width'), Lamp: 'rgb' },
    // Measures in centimetres: the fit view's ruler and the graph's widths; the designed view
    // is as in pixels.
    ...[10, 250, 500, 1205, 100000].flatMap((Plate) => [
        { ...Case(725, 618, 150, 150, 50, `plate ${Plate}, fit view`), Fit: true, Plate },
        { ...Case(375, 617, 300, 5, 100, `plate ${Plate}, fit view on a phone`), Fit: true,
            Labels: true, Plate },
        { ...Case(725, 618, 250, 100, 60, `plate ${Plate}, graph`), Profile: true, Plate },
    ]),
    { ...Case(725, 618, 150, 150, 50, 'plate 500, designed view'), Plate: 500 },
];

const random = Random(20261215);
const randomCases = Array.from({ length: 40 }, (_, index) => Case(
    random(0, 1000), random(0, 800), random(0, 300), random(5, 300), random(0, 100),
    `random ${index + 1}`));

test('the module paints the native pixels', async (t) => {
    const cases = [...tableCases, ...randomCases];
    const native = NativePixels(cases);
    for (const [index, c] of cases.entries()) {
        await t.test(`${c.Name}: ${c.Width} by ${c.Height}, Ds ${c.Ds}, Dl ${c.Dl}, W2l ${c.W2l}`,
            () => {
                assert.equal(PictureDifference(ModulePixels(c), native[index], c.Width), '');
            });
    }
});

test('values out of range paint nothing', () => {
    for (const [width, height, ds, dl, w2l] of [
        [725, 618, -1, 150, 50], [725, 618, 301, 150, 50], [725, 618, 150, 4, 50],
        [725, 618, 150, 301, 50], [725, 618, 150, 150, -1], [725, 618, 150, 150, 101],
        [-1, 618, 150, 150, 50], [725, -1, 150, 150, 50],
    ]) {
        assert.equal(drawPicture(module, sceneOf(Case(width, height, ds, dl, w2l))), false,
            `${width} by ${height}, Ds ${ds}, Dl ${dl}, W2l ${w2l}`);
    }
    // A kind of lamp the module has not is refused before it reaches the module.
    assert.throws(() => drawPicture(module, sceneOf({ ...Case(725, 618, 150, 150, 50),
        Lamp: 'laser' })), /lamp is not one of/);
});

test('a picture too large for the memory fails, and the next one succeeds', () => {
    // 20,000 by 20,000 pixels need more than the module's 1 GiB; the failure is caught inside
    // the module instead of ending it.
    assert.equal(drawPicture(module, sceneOf(Case(20000, 20000, 150, 150, 50))), false);
    const initial = Case(725, 618, 150, 150, 50);
    assert.equal(PictureDifference(ModulePixels(initial), NativePixels([initial])[0], 725), '');
});

// The page redraws without freeing in between, as the module paints over its last bitmap when
// the size stays: each picture must still be its own, whatever came before it.
test('redraws one after another paint the native pixels', () => {
    const cases = [
        Case(725, 618, 300, 5, 100, 'the extreme'),
        Case(725, 618, 150, 150, 50, 'the initial values after the extreme'),
        Case(725, 618, 150, 150, 0, 'a point lamp after a wide one'),
        Case(725, 618, 0, 300, 100, 'the plate against the screen'),
        Case(618, 725, 0, 300, 100, 'the same values at a new size'),
        Case(618, 725, 300, 5, 0, 'the extreme with a point lamp'),
        Case(0, 0, 150, 150, 50, 'no area'),
        Case(725, 618, 1, 7, 1, 'back at the first size'),
    ];
    const native = NativePixels(cases);
    for (const [index, c] of cases.entries()) {
        assert.equal(PictureDifference(DrawnPixels(c), native[index], c.Width), '', c.Name);
    }
    module._FreeDiagram();
});

test('a failed redraw between two of one size leaves the next one whole', () => {
    const initial = Case(725, 618, 150, 150, 50);
    const extreme = Case(725, 618, 300, 5, 100);
    const [initialPixels, extremePixels] = NativePixels([initial, extreme]);
    assert.equal(PictureDifference(DrawnPixels(initial), initialPixels, 725), '');
    assert.equal(drawPicture(module, sceneOf(Case(20000, 20000, 150, 150, 50))), false);
    assert.equal(module._DiagramBits(), 0);
    assert.equal(drawPicture(module, sceneOf(Case(725, 618, 150, 150, 101))), false);
    assert.equal(PictureDifference(DrawnPixels(extreme), extremePixels, 725), '');
    module._FreeDiagram();
});

test('the marks follow the window\'s rules, and the check measures them against the edges', () => {
    const at = (width, ds = 100, dl = 50, w2l = 10) =>
        sceneOf({ ...Case(width, 618, ds, dl, w2l), Predict: 'marking' });
    const scene = at(725);
    prediction.clear(module);
    const state = (shown = scene) => {
        const { marks, selected } = prediction.state(module, shown);
        return [...marks, selected];
    };
    const check = (width, ds, dl, w2l) => prediction.check(module, at(width, ds, dl, w2l));
    assert.equal(check(725, 100, 50, 10), null, 'no check before four marks');
    assert.deepEqual([367, 407, 517].map((column) => prediction.placeNext(module, scene, column)),
        [0, 1, 2]);
    assert.deepEqual(state(), [367, 407, 517, null, 2]);
    // A press within the reach of a mark picks it up.
    assert.equal(prediction.markNear(module, scene, 410, 6), 1);
    assert.equal(prediction.markNear(module, scene, 450, 6), null);
    prediction.move(module, scene, 3, 600);
    prediction.select(module, 3);
    assert.deepEqual(state(), [367, 407, 517, null, 2], 'an unplaced mark neither moves nor is ' +
        'selected');
    assert.equal(prediction.placeNext(module, scene, 547), 3);
    assert.equal(prediction.placeNext(module, scene, 560), null, 'four marks at most');
    assert.equal(check(725, 100, 4, 10), null, 'values out of range');
    // The marks stay on the same points of the screen, which a wider picture shows further right
    // (its axis at 800, not 462), and give the same errors.
    for (const width of [725, 1400, 505]) {
        assert.deepEqual(check(width, 100, 50, 10), { offsets: [0, 0, 0, -10], overlap: false },
            `${width} wide`);
    }
    assert.deepEqual(state(at(1400)), [705, 745, 855, 885, 3]);
    assert.equal(prediction.markNear(module, at(1400), 745, 0), 1);
    prediction.move(module, at(1400), 1, 755);
    assert.deepEqual(state(), [367, 417, 517, 547, 1]);
    // Where the penumbras overlap, the middle targets are the overlap's edges (400 and 524).
    prediction.clear(module);
    for (const column of [225, 410, 514, 699]) {
        prediction.placeNext(module, at(725, 250, 100, 60), column);
    }
    assert.deepEqual(check(725, 250, 100, 60), { offsets: [0, 10, -10, 0], overlap: true });
    assert.equal(prediction.axis(module, scene), 462);
    prediction.clear(module);
    assert.deepEqual(state(), [null, null, null, null, 0]);
});


// The page hands the module one scene, written by the fields' names; a scene that lacks a field
// or holds a value the block cannot would draw something else than asked, so it is refused.
test('a scene without one of the block\'s fields, or with a value it cannot hold, is refused',
    () => {
        const initial = sceneOf(Case(725, 618, 150, 150, 50));
        for (const [name, scene] of [
            ['without w2l', { ...initial, w2l: undefined }],
            ['without predict mode', { ...initial, predict: undefined }],
            ['predict mode by a name the module has not', { ...initial, predict: 'shown' }],
            ['a width with a fraction', { ...initial, width: 725.5 }],
            ['Ds as text', { ...initial, ds: '150' }],
        ]) {
            assert.throws(() => writeScene(module, scene), RangeError, name);
        }
        assert.equal(drawPicture(module, initial), true);
        module._FreeDiagram();
    });

// The page switches what it shows by the window's rules, which the module keeps for it; here one
// run through them, each step with what the picture shows after it.
test('the module\'s shown picture switches the views and the labels by the window\'s rules',
    () => {
        const scene = sceneOf(Case(725, 618, 150, 150, 50));
        const steps = [
            ['setFit', true, 'the fit view brings the labels', [true, true, false, 'off']],
            ['setProfile', true, 'the graph ends the fit view', [false, false, true, 'off']],
            ['setProfile', false, 'the graph off brings back the fit view it ended',
                [true, true, false, 'off']],
            ['setPredicting', true, 'predict mode ends the fit view',
                [false, false, false, 'marking']],
            ['setProfile', true, 'the graph waits for the check',
                [false, false, false, 'marking']],
            ['setFit', true, 'so does the fit view', [false, false, false, 'marking']],
            ['reset', 0, 'and Reset', [false, false, false, 'marking']],
            ['setPredicting', false, 'predict mode off brings back the fit view',
                [true, true, false, 'off']],
            ['setProfile', true, 'the graph ends the fit view again', [false, false, true, 'off']],
            ['setPredicting', true, 'predict mode ends the graph',
                [false, false, false, 'marking']],
            ['setPredicting', false, 'and brings back the fit view', [true, true, false, 'off']],
            ['setLabels', false, 'labels chosen off', [true, false, false, 'off']],
            ['setFit', false, 'stay off in the designed view', [false, false, false, 'off']],
            ['setFit', true, 'and in the fit view', [true, false, false, 'off']],
            ['setFit', false, 'the designed view', [false, false, false, 'off']],
            ['setLabels', true, 'labels chosen on', [false, true, false, 'off']],
        ];
        for (const [action, value, why, [fit, labels, profile, predict]] of steps) {
            const shown = changeShown(module, scene, action, value);
            assert.deepEqual({ fit: shown.fit, labels: shown.labels, profile: shown.profile,
                predict: shown.predict }, { fit, labels, profile, predict }, why);
            assert.equal(shown.heldBack, predict === 'marking', why);
        }
        assert.throws(() => changeShown(module, scene, 'setView', 1), RangeError);
        assert.throws(() => changeShown(module, { ...scene, dl: 4 }, 'none'), RangeError);
    });

test('the keyboard\'s look back starts in the left penumbra, stays in the area and starts ' +
    'again where it ended', () => {
    const scene = sceneOf(Case(725, 618, 150, 150, 50));
    const look = (action, value, at = scene) => {
        const { lookBack: column, lookBackBy } = changeShown(module, at, action, value);
        return column === null ? null : `${lookBackBy} ${column}`;
    };
    const penumbra = Array.from({ length: 725 }, (_, column) => column).filter((column) =>
        lookBack(module, scene, column).zone === 'leftPenumbra');
    const middle = penumbra[Math.floor((penumbra.length - 1) / 2)];
    assert.equal(look('toggleLookBack'), `keyboard ${middle}`);
    assert.equal(look('moveLookBack', 10), `keyboard ${middle + 10}`);
    assert.equal(look('moveLookBack', -100000), 'keyboard 0');
    assert.equal(look('lookBackToEdge', true), 'keyboard 724');
    assert.equal(look('none', 0, { ...scene, width: 500 }), 'keyboard 499', 'a narrower area');
    assert.equal(look('toggleLookBack', 0, { ...scene, width: 500 }), null);
    assert.equal(look('toggleLookBack'), 'keyboard 499', 'where it ended');
    assert.equal(look('pointAt', 900), 'pointer 900', 'a held pointer ends it');
    assert.equal(look('moveLookBack', 1), 'pointer 900', 'the keys move only their own');
    assert.equal(look('releasePointer'), null);
    assert.equal(look('toggleLookBack'), 'keyboard 499');
    assert.equal(look('endLookBack'), null);
    assert.equal(look('toggleLookBack', 0, { ...scene, width: 0 }), null, 'an area without columns');
});

test('predict mode holds back the look back, starts each try without marks, and checks four',
    () => {
        const scene = { ...sceneOf(Case(725, 618, 100, 50, 10)), predict: 'marking' };
        const predict = (action, value) => changeShown(module, scene, action, value).predict;
        changeShown(module, scene, 'toggleLookBack');
        prediction.clear(module);
        prediction.placeNext(module, scene, 300);
        assert.equal(predict('setPredicting', true), 'marking');
        assert.deepEqual(prediction.state(module, scene).marks, [null, null, null, null]);
        assert.equal(changeShown(module, scene, 'none').lookBack, null, 'the look back ended');
        assert.equal(changeShown(module, scene, 'toggleLookBack').lookBack, null);
        assert.equal(changeShown(module, scene, 'pointAt', 300).lookBack, null);
        for (const column of [377, 417, 527]) {
            prediction.placeNext(module, scene, column);
        }
        assert.equal(predict('check'), 'marking', 'three marks are not checked');
        prediction.placeNext(module, scene, 567);
        assert.equal(predict('check'), 'checked');
        assert.deepEqual(prediction.state(module, scene).marks, [377, 417, 527, 567]);
        assert.equal(predict('again'), 'marking');
        assert.deepEqual(prediction.state(module, scene).marks, [null, null, null, null]);
        prediction.placeNext(module, scene, 300);
        assert.equal(predict('setPredicting', false), 'off');
        assert.deepEqual(prediction.state(module, scene).marks, [null, null, null, null]);
        // After a check the graph may show the answer: it ends predict mode.
        assert.equal(predict('setPredicting', true), 'marking');
        for (const column of [377, 417, 527, 567]) {
            prediction.placeNext(module, scene, column);
        }
        assert.equal(predict('setProfile', true), 'marking', 'held back before the check');
        assert.equal(predict('check'), 'checked');
        assert.equal(changeShown(module, scene, 'setProfile', true).heldBack, false);
        assert.equal(predict('setProfile', false), 'off');
    });

// What a point sees of every kind of lamp, as the window says it: the module chooses the
// sentence and its numbers, the page only words it.
test('the look back names the sentences of every kind of lamp', () => {
    const at = (Lamp, column) => lookBackSentences(module,
        sceneOf({ ...Case(725, 618, 150, 150, 50), Lamp }), column)
        .map(({ id, numbers }) => [id, numbers.slice(0, 2)]);
    // The axis lies at column 462; from x the lamp at e is hidden where |e + x| <= 50.
    assert.deepEqual(at('strip', 412), [['columnPenumbra', [50, 0]], ['insetSeen', [50, 0]]]);
    // The count first, which picks the plural form, then the lamps seen.
    assert.deepEqual(at('3', 400),
        [['columnSomeLampsSeen', [3, 2]], ['insetLampsSeen', [3, 2]]]);
    assert.deepEqual(at('3', 462), [['columnNoLampSeen', [3, 0]], ['insetLampsSeen', [3, 0]]]);
    // Red 1, green 2, blue 4: red and green seen make yellow.
    assert.deepEqual(at('rgb', 400),
        [['columnColoursSeen', [3, 0]], ['insetColoursSeen', [3, 0]]]);
    assert.deepEqual(at('rgb', 100),
        [['columnColoursSeen', [7, 0]], ['insetColoursSeen', [7, 0]]]);
    assert.deepEqual(at('disc', 412),
        [['columnRoundLampPart', [50, 0]], ['insetRoundLampSeen', [50, 0]]]);
});

// The plate's real width gives the readout in hundredths of a centimetre, as the window says it;
// a width outside the ones a user may give, or none, keeps the pixels.
test('the readout measures in centimetres at the plate\'s width', () => {
    const said = (Plate) => readoutSentences(module,
        sceneOf({ ...Case(725, 618, 250, 100, 60), Plate }))
        .map(({ id, numbers }) => [id, numbers.slice(0, 3)]);
    const pixels = [['measuresPenumbrasOverlap', [124, 299, 474]],
        ['formulaOverlap', [12500, 30000, 47500]], ['whyTheyDiffer', [0, 0, 0]]];
    assert.deepEqual(said(undefined), pixels);
    assert.deepEqual(said(0), pixels);
    assert.deepEqual(said(9), pixels);
    assert.deepEqual(said(100001), pixels);
    // 0.05 cm a pixel.
    assert.deepEqual(said(250), [['plateScaleCm', [250, 0, 0]],
        ['measuresPenumbrasOverlapCm', [620, 1495, 2370]],
        ['formulaOverlapCm', [625, 1500, 2375]], ['whyTheyDiffer', [0, 0, 0]]]);
});

// Predict mode's words come from the module, as the window's: in centimetres where the selected
// mark lies from the axis, and after the check, in pixels or centimetres, how many were right on
// within the tolerance and how close each lay to its edge.
test('predict mode says its lengths in centimetres at the plate\'s width', () => {
    // The axis lies at column 462 of 725; the edges at -100, 0, 0 and 100 pixels from it.
    const marking = sceneOf({ ...Case(725, 618, 150, 150, 50), Predict: 'marking', Plate: 500 });
    prediction.clear(module);
    for (const column of [362, 382, 462, 565]) {
        prediction.placeNext(module, marking, column);
    }
    const said = (scene) => predictionSentences(module, scene)
        .map(({ id, numbers }) => [id, numbers.slice(0, 2)]);
    assert.deepEqual(said(marking), [['markRightOfAxisCm', [4, 1030]]]);
    prediction.select(module, 2);
    assert.deepEqual(said(marking), [['markOnTheAxis', [3, 0]]]);
    prediction.select(module, 0);
    assert.deepEqual(said(marking), [['markLeftOfAxisCm', [1, 1000]]]);
    assert.deepEqual(said({ ...marking, plate: 0 }), []);
    const checked = { ...marking, predict: 'checked' };
    // The shadow is 200 pixels wide: within 4 pixels is right on, the last mark's 3 too.
    assert.deepEqual(said(checked), [['predictionResult', [3, 0]], ['toleranceCm', [40, 0]],
        ['markRightOn', [0, 0]], ['markTooFarLeftCm', [800, 0]], ['markRightOn', [0, 0]],
        ['markRightOn', [0, 0]]]);
    assert.deepEqual(said({ ...checked, plate: undefined }), [['predictionResult', [3, 0]],
        ['toleranceInPixels', [4, 0]], ['markRightOn', [0, 0]], ['markTooFarLeft', [80, 0]],
        ['markRightOn', [0, 0]], ['markRightOn', [0, 0]]]);
    prediction.clear(module);
});

// The eclipse view, over whatever classroom scene the bars hold: the mean distances (annular),
// the widest total eclipse, the switch between the two, both extremes, and the sizes of a phone,
// a frame and a single pixel.
function EclipseCase(Width, Height, Moon, Sun, Name, classroom = {}) {
    return { ...Case(Width, Height, 150, 150, 50, Name), Eclipse: true, Moon, Sun, ...classroom };
}

test('the module paints the native eclipse', async (t) => {
    const cases = [
        EclipseCase(725, 618, 384400, 149600000, 'at the start: annular'),
        EclipseCase(725, 618, 356700, 152100000, 'the widest total eclipse'),
        EclipseCase(725, 618, 373600, 149600000, 'just total'),
        EclipseCase(725, 618, 373700, 149600000, 'just annular'),
        EclipseCase(725, 618, 406700, 147000000, 'the narrowest annular ring'),
        EclipseCase(375, 617, 356400, 152200000, 'on a phone'),
        EclipseCase(740, 420, 384400, 149600000, 'in a frame'),
        EclipseCase(1, 1, 384400, 149600000, '1 by 1'),
        EclipseCase(0, 0, 384400, 149600000, '0 by 0'),
        EclipseCase(725, 618, 384400, 149600000, 'over predict mode, the fit view and labels',
            { Predict: 'checked', Fit: true, Labels: true, Profile: true, Lamp: 'disc' }),
    ];
    const native = NativePixels(cases);
    for (const [index, c] of cases.entries()) {
        await t.test(`${c.Name}: ${c.Width} by ${c.Height}, Moon ${c.Moon}, Sun ${c.Sun}`, () => {
            assert.equal(PictureDifference(ModulePixels(c), native[index], c.Width), '');
        });
    }
});

test('the eclipse view refuses distances off their steps, and needs none while it is off', () => {
    for (const [moon, sun] of [[356300, 149600000], [406800, 149600000], [384450, 149600000],
        [384400, 146900000], [384400, 152300000], [384400, 149650000], [0, 0]]) {
        assert.equal(drawPicture(module, sceneOf(EclipseCase(725, 618, moon, sun))), false,
            `Moon ${moon}, Sun ${sun}`);
    }
    assert.equal(drawPicture(module, { ...sceneOf(Case(725, 618, 150, 150, 50)), moon: 1 }), true);
    module._FreeDiagram();
    const svg = svgPicture(module, sceneOf(EclipseCase(725, 618, 384400, 149600000)));
    assert.match(svg, /antumbra/);
    assert.match(svg, /384,400/);
});

// The page's words reach the picture; each text is checked to be passed in its own place, since
// a picture in other words has other pixels.
test('the eclipse picture speaks the words the page sets', () => {
    const scene = sceneOf(EclipseCase(725, 618, 384400, 149600000));
    const [english] = NativePixels([EclipseCase(725, 618, 384400, 149600000)]);
    const svgWords = (texts) => {
        setEclipseTexts(module, texts);
        return svgPicture(module, scene);
    };
    const words = Object.fromEntries(eclipseTextNames.map((name) => [name, `<${name}>`]));
    const sentences = ['notToScale', 'total', 'annular', 'lengths', 'angles', 'distances'];
    const said = svgWords({ ...words, ...Object.fromEntries(sentences.map((name) =>
        [name, `<${name}> %1 %2`])), digitGroup: '_', decimalSign: ';' });
    for (const name of ['sun', 'moon', 'earth', 'umbra', 'antumbra', 'penumbra', 'notToScale',
        'annular', 'lengths', 'angles', 'distances', 'fromMiddle', 'fromPenumbra']) {
        assert.match(said, new RegExp(`&lt;${name}&gt;`), name);
    }
    assert.match(said, /384_400/, 'the digit group');
    assert.match(said, /41;4/, 'the decimal sign');
    assert.throws(() => setEclipseTexts(module, { ...words, earth: undefined }), RangeError);
    setEclipseTexts(module, { sun: 'Sun', moon: 'Moon', earth: 'Earth', umbra: 'umbra',
        antumbra: 'antumbra', penumbra: 'penumbra',
        notToScale: 'Not to scale; the numbers are true',
        total: 'Total eclipse: umbra %1 km wide on the Earth',
        annular: 'Annular eclipse: antumbra %1 km wide on the Earth',
        lengths: 'Umbra %1 km long; penumbra %2 km wide on the Earth',
        angles: 'Seen from the Earth: the Sun %1\', the Moon %2\' wide',
        distances: 'From the Earth\'s centre: the Moon %1 km, the Sun %2 km',
        fromMiddle: 'From the shadow\'s middle', fromPenumbra: 'Halfway out in the penumbra',
        digitGroup: ',', decimalSign: '.' });
    assert.equal(PictureDifference(ModulePixels(EclipseCase(725, 618, 384400, 149600000)),
        english, 725), '', 'the English words again');
});

// The tooltip over the Earth says what the window's says there: annular in the antumbra, with
// the true part covered (97.7 % at the axis at the start), partial around it with less, none
// beyond the penumbra, total where the umbra reaches the Earth; nothing off the Earth's surface.
test('the eclipse view\'s tooltip names what each point of the Earth sees', () => {
    const said = (Moon, Sun) => {
        const scene = sceneOf(EclipseCase(725, 618, Moon, Sun));
        const found = new Map();
        for (let y = 0; y < 618; y += 3) {
            for (let x = 400; x < 725; x += 1) {
                const sentence = eclipseToolTipSentence(module, scene, x, y);
                if (sentence) {
                    const parts = found.get(sentence.id) ?? [];
                    found.set(sentence.id, [...parts, sentence.coveredTenths]);
                }
            }
        }
        return found;
    };
    const start = said(384400, 149600000);
    assert.deepEqual([...start.keys()].sort(), ['eclipseAnnular', 'eclipseNone',
        'eclipsePartial']);
    assert.equal(Math.max(...start.get('eclipseAnnular')), 977);
    assert.ok(Math.max(...start.get('eclipsePartial')) <= 977);
    assert.ok(start.get('eclipsePartial').every((tenths) => tenths > 0 && tenths < 1000));
    assert.ok(start.get('eclipseNone').every((tenths) => tenths === 0));
    assert.ok(said(356700, 152100000).has('eclipseTotal'));
    const scene = sceneOf(EclipseCase(725, 618, 384400, 149600000));
    assert.equal(eclipseToolTipSentence(module, scene, 100, 245), null, 'over the Sun');
    assert.throws(() => eclipseToolTipSentence(module, { ...scene, moon: 384450 }, 600, 245),
        RangeError);
    assert.throws(() => eclipseToolTipSentence(module, sceneOf(Case(725, 618, 150, 150, 50)),
        600, 245), RangeError, 'the classroom has no eclipse to explain');
});
