// What the page asks of the model inside the WebAssembly module, as plain JavaScript values. The
// page hands the module one scene, the block of web/PageScene.h, { width, height, ds, dl, w2l,
// fit, labels, profile, predict, lamp, plate, eclipse, moon, sun }: the drawing area's size, the
// three bars' positions, the view shown (the fit view or the designed one), the labels, the
// profile graph, and predict mode ('off', 'marking' or 'checked'), as the module's shown picture
// says (changeShown); or the eclipse view at its two distances in kilometres. Each call writes it into the module's block by the fields'
// names, and each answer is read from its block by name (ModuleLayout.mjs, made from the module
// at build time, holds where each field lies).
import { blocks, constants, enumerations } from './ModuleLayout.mjs';

const { noColumn } = constants;

// A block's fields as [name, index of its first number, count, how to read it].
function fieldsOf(block) {
    return block.fields.map(({ name, offset, count, kind, enumeration }) => ({
        name, index: offset / 4, count, kind, names: enumeration && enumerations[enumeration],
    }));
}

const sceneFields = fieldsOf(blocks.scene);
const answerFields = Object.fromEntries(Object.entries(blocks).map(([name, block]) =>
    [name, fieldsOf(block)]));

// The module's memory as whole numbers; made anew when the memory has grown, which leaves old
// views empty.
let numbersView = null;
function numbers(module) {
    if (!numbersView || numbersView.buffer !== module.HEAPU8.buffer) {
        numbersView = new Int32Array(module.HEAPU8.buffer);
    }
    return numbersView;
}

function numberOf(field, value) {
    if (field.names) {
        const index = field.names.indexOf(value);
        if (index < 0) {
            throw new RangeError(`the scene's ${field.name} is not one of ${field.names}`);
        }
        return index;
    }
    if (typeof value === 'boolean') {
        return value ? 1 : 0;
    }
    if (!Number.isInteger(value)) {
        throw new RangeError(`the scene's ${field.name} is not a whole number: ${value}`);
    }
    return value;
}

// The fields a scene may leave out: the plate's real width, which only measures in centimetres
// need (0, pixels, where it is not), and the eclipse view with its two distances, which count
// only while it is on.
const optionalFields = { plate: 0, eclipse: false, moon: 0, sun: 0 };

// Writes `scene` into the module's scene block; every field must be given, but the optional
// ones.
export function writeScene(module, scene) {
    const memory = numbers(module);
    const base = module._PageSceneBlock() / 4;
    for (const field of sceneFields) {
        const value = field.name in optionalFields
            ? scene[field.name] ?? optionalFields[field.name] : scene[field.name];
        memory[base + field.index] = numberOf(field, value);
    }
}

function valueOf(field, number) {
    if (field.names) {
        return field.names[number];
    }
    if (field.kind === 'flag') {
        return number === 1;
    }
    if (field.kind === 'column') {
        return number === noColumn ? null : number;
    }
    return number;
}

// The answer block `name` at `address`, as an object of its fields; null for no address.
function readAnswer(module, name, address) {
    if (!address) {
        return null;
    }
    const memory = numbers(module);
    const base = address / 4;
    const answer = {};
    for (const field of answerFields[name]) {
        const start = base + field.index;
        answer[field.name] = field.count === 1 ? valueOf(field, memory[start])
            : Array.from(memory.subarray(start, start + field.count),
                (number) => valueOf(field, number));
    }
    return answer;
}

function orThrow(answer) {
    if (!answer) {
        throw new RangeError('a scene out of range');
    }
    return answer;
}

// The shadow's measures in whole pixels as the designed view draws them, with the shape it takes
// (shadowCase); and the widths by the formula in hundredths of a pixel (exactUmbra,
// exactPenumbra, exactShadow, exactOverlap).
export function measureScene(module, scene) {
    writeScene(module, scene);
    return orThrow(readAnswer(module, 'measures', module._MeasureScene()));
}

// What the screen's point under `column` sees of the lamp (zone, percent, pointLamp, seen), and
// the base line's row there (baseRow).
export function lookBack(module, scene, column) {
    writeScene(module, scene);
    return orThrow(readAnswer(module, 'lookBack', module._LookBack(column)));
}

// The module keeps what the page's drawing area shows, and the rules that switch it, in the
// window's ShownPicture: `action` (one of ShownAction's names: 'setFit', 'setLabels',
// 'setProfile', 'setPredicting', 'check', 'again', 'pointAt', 'releasePointer',
// 'toggleLookBack', 'moveLookBack', 'lookBackToEdge', 'endLookBack', or 'none' to read it) with
// `value` (on or off, a column or a number of columns) changes it in `scene`'s area, and the
// answer says what it shows then: { fit, fitChosen, labels, labelsChosen, profile, predict,
// lookBack, lookBackBy }, lookBack a column or null.
export function changeShown(module, scene, action, value = 0) {
    const index = enumerations.ShownAction.indexOf(action);
    if (index < 0) {
        throw new RangeError(`${action} is not one of ${enumerations.ShownAction}`);
    }
    writeScene(module, scene);
    return orThrow(readAnswer(module, 'shown', module._ChangeShown(index, Number(value))));
}

// The sentences of an answer block, each { id, numbers }: id one of SentenceId's names, which
// are the names of the page's texts, and its three numbers.
function sentencesOf(answer) {
    return answer.ids.slice(0, answer.count).map((id, index) =>
        ({ id, numbers: answer.numbers.slice(3 * index, 3 * index + 3) }));
}

// The readout's sentences: the measures as drawn, by the formula, and why they may differ; none
// in predict mode.
export function readoutSentences(module, scene) {
    writeScene(module, scene);
    return sentencesOf(orThrow(readAnswer(module, 'sentences', module._ReadoutSentences())));
}

// The tooltip's sentences for a pointer at (x, y) of the drawing area: what the point of the
// screen there sees, or the scene's measures; none while the shadow is hidden.
export function toolTipSentences(module, scene, x, y) {
    writeScene(module, scene);
    return sentencesOf(orThrow(readAnswer(module, 'sentences', module._ToolTipSentences(x, y))));
}

// In the eclipse view, what the point of the Earth under (x, y) of the drawing area sees:
// { id, coveredTenths }, id one of EclipseSentenceId's names, which are the names of the page's
// texts; null away from the Earth's surface.
export function eclipseToolTipSentence(module, scene, x, y) {
    writeScene(module, scene);
    const answer = orThrow(readAnswer(module, 'eclipseSentence',
        module._EclipseToolTipSentence(x, y)));
    return answer.said ? { id: answer.id, coveredTenths: answer.coveredTenths } : null;
}

// In the eclipse view, the numbers under its picture, one sentence a line.
export function eclipseSentences(module, scene) {
    writeScene(module, scene);
    return module.ccall('EclipseSentencesText', 'string', [], []);
}

// What the screen's point under `column` sees, as said: the column's sentence and the inset's
// line; none in predict mode.
export function lookBackSentences(module, scene, column) {
    writeScene(module, scene);
    return sentencesOf(orThrow(readAnswer(module, 'sentences',
        module._LookBackSentences(column))));
}

// What predict mode's line says in centimetres: the result's frame and how far each mark lay
// from its edge, or where the selected mark lies; none in pixels.
export function predictionSentences(module, scene) {
    writeScene(module, scene);
    return sentencesOf(orThrow(readAnswer(module, 'sentences', module._PredictionSentences())));
}

// The inset's picture of that view, as a copy, since the module reuses its memory; null when the
// module has no memory for it.
export function insetPicture(module, scene, column, insetWidth, insetHeight) {
    writeScene(module, scene);
    const address = module._DrawInset(column);
    if (!address) {
        return null;
    }
    const bytes = module.HEAPU8.slice(address, address + insetWidth * insetHeight * 4);
    return new ImageData(new Uint8ClampedArray(bytes.buffer), insetWidth, insetHeight);
}

// Has the module paint the picture of `scene` into its bitmap, at the scene's size: the diagram
// with the labels and the profile graph where the scene asks for them, or, in predict mode, the
// designed view with the marks over it and the shadow shown only once checked. False when the
// module has no memory for it.
export function drawPicture(module, scene) {
    writeScene(module, scene);
    return module._DrawPicture() === 1;
}

// The labels' words for every later picture.
export function setLabelTexts(module, { lamp, plate, screen, umbra, penumbra }) {
    module.ccall('SetLabelTexts', null, ['string', 'string', 'string', 'string', 'string'],
        [lamp, plate, screen, umbra, penumbra]);
}

// The eclipse picture's words for every later picture, as EclipseTexts (render/EclipsePicture.h)
// names them; its sentences write their numbers with `digitGroup` and `decimalSign`.
export const eclipseTextNames = ['sun', 'moon', 'earth', 'umbra', 'antumbra', 'penumbra',
    'notToScale', 'total', 'annular', 'lengths', 'angles', 'distances', 'fromMiddle',
    'fromPenumbra', 'digitGroup', 'decimalSign'];

export function setEclipseTexts(module, texts) {
    module.ccall('SetEclipseTexts', null, eclipseTextNames.map(() => 'string'),
        eclipseTextNames.map((name) => {
            if (typeof texts[name] !== 'string') {
                throw new RangeError(`the eclipse's text ${name} is missing`);
            }
            return texts[name];
        }));
}

// The profile graph's words for every later picture.
export function setProfileTexts(module, { title, penumbra, umbra, overlap }) {
    module.ccall('SetProfileTexts', null, ['string', 'string', 'string', 'string'],
        [title, penumbra, umbra, overlap]);
}

// The words of measures in centimetres for every later picture: the graph's title, the ruler's
// unit and the language's decimal sign.
export function setUnitTexts(module, { title, unit, decimalSign }) {
    module.ccall('SetUnitTexts', null, ['string', 'string', 'string'], [title, unit, decimalSign]);
}

// Where a picture that keeps at least `least` ({ width, height }, or null for none) is shown in
// an area `area` ({ width, height }) below its first `top` rows, at its bottom with `atBottom`:
// { pictureWidth, pictureHeight, left, top, shownWidth, shownHeight, shrunk }, by the window's
// rule.
export function placePicture(module, area, least, top, atBottom) {
    return readAnswer(module, 'placement', module._PlacePicture(area.width, area.height,
        least?.width ?? 0, least?.height ?? 0, top, atBottom ? 1 : 0));
}

// The smallest drawing area, at least `least` ({ width, height }) and at most twice the designed
// one, whose designed view shows the whole scene of `scene`'s inputs: the lamp, the plate, the
// rays, the band and the numbers of marks at its ends.
export function wholeSceneArea(module, scene, least) {
    writeScene(module, scene);
    return orThrow(readAnswer(module, 'area', module._WholeSceneArea(least.width,
        least.height)));
}

// The first row of the profile graph in a picture `height` rows high.
// Where a box `width` by `height` pixels lies over the last picture drawn, nearest to its corner
// (`left`, `top`), inside `area` ({ left, top, width, height } in the picture's pixels, which may
// reach past the picture), off everything drawn there with a rim of `margin` pixels and never over the
// rectangles of `keepOut` (up to two, { left, top, width, height } each): { left, top, clear },
// or null without a picture.
export function placeBox(module, { left, top, width, height }, margin, area, keepOut = []) {
    const none = { left: 0, top: 0, width: 0, height: 0 };
    const [first, second] = [keepOut[0] ?? none, keepOut[1] ?? none];
    return readAnswer(module, 'boxPlace', module._PlaceBox(left, top, width, height, margin,
        area.left, area.top, area.width, area.height, first.left, first.top, first.width, first.height,
        second.left, second.top, second.width, second.height));
}

export function profileGraphTop(module, height) {
    return module._ProfileGraphTop(height);
}

// The SVG picture of what drawPicture paints of the same scene, as text; null when the module
// has no memory for it.
export function svgPicture(module, scene) {
    writeScene(module, scene);
    const address = module._WriteSvg();
    if (!address) {
        return null;
    }
    const text = new TextDecoder().decode(module.HEAPU8.subarray(address,
        address + module._SvgLength()));
    module._FreeSvg();
    return text;
}

// The student's marks of predict mode, kept by the module as positions on the screen line from
// the axis, so that they stay on the same point of the screen whatever the picture's width, and
// handed in and out as columns of the designed view of `scene`: `marks` holds four columns, null
// for a mark not yet placed, and `selected` the mark that the keys move.
export const prediction = {
    clear: (module) => module._ClearPrediction(),
    // Places the first mark not yet placed; its index, or null when all four are placed.
    placeNext(module, scene, column) {
        writeScene(module, scene);
        return orNull(module._PlaceNextMark(column));
    },
    move(module, scene, mark, column) {
        writeScene(module, scene);
        module._MoveMark(mark, column);
    },
    select: (module, mark) => module._SelectMark(mark),
    // The placed mark within `reach` columns of `column` that a press there picks up, or null.
    markNear(module, scene, column, reach) {
        writeScene(module, scene);
        return orNull(module._MarkNear(column, reach));
    },
    state(module, scene) {
        writeScene(module, scene);
        return readAnswer(module, 'marks', module._PredictionMarks());
    },
    // How many pixels each mark lies right of its edge (offsets), the same at every width, and
    // whether the middle two are the overlap's edges (overlap); null before all four are placed.
    check(module, scene) {
        writeScene(module, scene);
        return readAnswer(module, 'check', module._CheckMarks());
    },
    // The column where Space places the next mark: right of the selected one, or the first
    // left of the axis.
    keyPlacement(module, scene) {
        writeScene(module, scene);
        return module._KeyPlacementColumn();
    },
    // The column of the designed view's axis.
    axis(module, scene) {
        writeScene(module, scene);
        return module._AxisColumn();
    },
};

function orNull(index) {
    return index < 0 ? null : index;
}
