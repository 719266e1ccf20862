// What the page asks of the model inside the WebAssembly module, as plain JavaScript values. A
// scene is { width, height, ds, dl, w2l, fit }: the drawing area's size, the three bars'
// positions, and whether it shows the fit view.

// In the order of ShadowCase and ColumnZone in model/.
const shadowCases = ['hardShadow', 'umbraAndPenumbras', 'penumbrasMeet', 'penumbrasOverlap'];
const columnZones = ['lit', 'leftPenumbra', 'rightPenumbra', 'bothPenumbras', 'umbra'];

function numbers(module, address, count) {
    return new Int32Array(module.HEAPU8.buffer, address, count);
}

// The shadow's measures in whole pixels as the designed view draws them, with the shape it takes;
// and the widths by the formula in hundredths of a pixel (exact).
export function measureScene(module, { width, ds, dl, w2l }) {
    const address = module._MeasureScene(width, ds, dl, w2l);
    if (!address) {
        throw new RangeError('a scene out of range');
    }
    const [shape, umbra, overlap, penumbra, shadow, , , exactUmbra, exactPenumbra, exactShadow,
        exactOverlap] = numbers(module, address, 11);
    return {
        shadowCase: shadowCases[shape], umbra, overlap, penumbra, shadow,
        exact: { umbra: exactUmbra, penumbra: exactPenumbra, shadow: exactShadow,
            overlap: exactOverlap },
    };
}

// The column of the screen that a pointer at (x, y) of the drawing area points at: over the
// shadow band or near the base line; null elsewhere.
export function pointedColumn(module, { width, height, ds, dl, w2l, fit }, x, y) {
    const column = module._PointedColumnAt(width, height, ds, dl, w2l, fit ? 1 : 0, x, y);
    return column === -0x80000000 ? null : column;
}

// What the screen's point under `column` sees of the lamp, and the base line's row there.
export function lookBack(module, { width, height, ds, dl, w2l, fit }, column) {
    const address = module._LookBack(width, height, ds, dl, w2l, fit ? 1 : 0, column);
    if (!address) {
        throw new RangeError('a scene out of range');
    }
    const [zone, percent, pointLamp, seen, baseRow] = numbers(module, address, 5);
    return { zone: columnZones[zone], percent, pointLamp: pointLamp === 1, seen: seen === 1,
        baseRow };
}

// Where the keyboard's look back starts: the middle of the left penumbra, or of the area.
export function startColumn(module, { width, height, ds, dl, w2l, fit }) {
    return module._StartColumn(width, height, ds, dl, w2l, fit ? 1 : 0);
}

// The inset's picture of that view, as a copy, since the module reuses its memory; null when the
// module has no memory for it.
export function insetPicture(module, { width, height, ds, dl, w2l, fit }, column, insetWidth,
    insetHeight) {
    const address = module._DrawInset(width, height, ds, dl, w2l, fit ? 1 : 0, column);
    if (!address) {
        return null;
    }
    const bytes = module.HEAPU8.slice(address, address + insetWidth * insetHeight * 4);
    return new ImageData(new Uint8ClampedArray(bytes.buffer), insetWidth, insetHeight);
}

// Has the module paint the picture of `scene` in `style` into its bitmap, at the scene's size:
// the diagram with the labels and the profile graph where `style` asks for them, or, in predict
// mode (`predict` 'hidden' or 'checked'), the designed view with the marks over it and the
// shadow shown only once checked. False when the module has no memory for it.
export function drawPicture(module, { width, height, ds, dl, w2l, fit }, style) {
    if (style.predict) {
        return module._DrawPrediction(width, height, ds, dl, w2l,
            style.predict === 'checked' ? 1 : 0) === 1;
    }
    return module._DrawDiagram(width, height, ds, dl, w2l, fit ? 1 : 0, style.labels ? 1 : 0,
        style.profile ? 1 : 0) === 1;
}

// The labels' words for every later picture.
export function setLabelTexts(module, { lamp, plate, screen, umbra, penumbra }) {
    module.ccall('SetLabelTexts', null, ['string', 'string', 'string', 'string', 'string'],
        [lamp, plate, screen, umbra, penumbra]);
}

// The profile graph's words for every later picture.
export function setProfileTexts(module, { title, penumbra, umbra, overlap }) {
    module.ccall('SetProfileTexts', null, ['string', 'string', 'string', 'string'],
        [title, penumbra, umbra, overlap]);
}

// The smallest drawing area, at least `least` ({ width, height }) and at most twice the designed
// one, whose designed view shows the whole scene of `values` ({ ds, dl, w2l }): the lamp, the
// plate, the rays, the band and the numbers of marks at its ends.
export function wholeSceneArea(module, { ds, dl, w2l }, least) {
    const address = module._WholeSceneArea(ds, dl, w2l, least.width, least.height);
    if (!address) {
        throw new RangeError('a scene out of range');
    }
    const [width, height] = numbers(module, address, 2);
    return { width, height };
}

// The first row of the profile graph in a picture `height` rows high.
export function profileGraphTop(module, height) {
    return module._ProfileGraphTop(height);
}

// The SVG picture of what drawPicture paints with the same arguments, as text; null when the
// module has no memory for it.
export function svgPicture(module, { width, height, ds, dl, w2l, fit }, style) {
    const address = style.predict
        ? module._WritePredictionSvg(width, height, ds, dl, w2l,
            style.predict === 'checked' ? 1 : 0)
        : module._WriteSvg(width, height, ds, dl, w2l, fit ? 1 : 0, style.labels ? 1 : 0,
            style.profile ? 1 : 0);
    if (!address) {
        return null;
    }
    const text = new TextDecoder().decode(module.HEAPU8.subarray(address,
        address + module._SvgLength()));
    module._FreeSvg();
    return text;
}

// The student's marks of predict mode, kept by the module: `marks` holds four columns, null for
// a mark not yet placed, and `selected` the mark that the keys move.
export const prediction = {
    clear: (module) => module._ClearPrediction(),
    // Places the first mark not yet placed; its index, or null when all four are placed.
    placeNext: (module, column) => orNull(module._PlaceNextMark(column)),
    move: (module, mark, column) => module._MoveMark(mark, column),
    select: (module, mark) => module._SelectMark(mark),
    // The placed mark within `reach` columns of `column` that a press there picks up, or null.
    markNear: (module, column, reach) => orNull(module._MarkNear(column, reach)),
    state(module) {
        const answer = numbers(module, module._PredictionMarks(), 5);
        return { marks: Array.from(answer.subarray(0, 4), (mark) =>
            (mark === -0x80000000 ? null : mark)), selected: answer[4] };
    },
    // How many pixels each mark lies right of its edge in the designed view of `scene`, and
    // whether the middle two are the overlap's edges; null before all four are placed.
    check(module, { width, ds, dl, w2l }) {
        const address = module._CheckMarks(width, ds, dl, w2l);
        if (!address) {
            return null;
        }
        const answer = numbers(module, address, 5);
        return { offsets: Array.from(answer.subarray(0, 4)), overlap: answer[4] === 1 };
    },
    // The column of the designed view's axis.
    axis: (module, { width, ds, dl, w2l }) => module._AxisColumn(width, ds, dl, w2l),
};

function orNull(index) {
    return index < 0 ? null : index;
}
