// Predict, then check, on the page, as in the window: the shadow hidden until the check, marks
// placed by clicks, taps, drags and keys, the result in pixels, and nothing before the check that
// gives the answer away.
import assert from 'node:assert/strict';
import test from 'node:test';

import {
    closePage, designedViewport, expectPicture, focusedId, openPage, timersSettled,
} from './pages.mjs';

// At these values the designed view's edges lie at columns 367, 407, 517 and 557.
const scene = [100, 50, 10];
const edges = [367, 407, 517, 557];
const address = '#ds=100&dl=50&w2l=10';

const text = (page, id) => page.$eval('#' + id, (element) => element.textContent);
// What the line's button says, as screen readers hear it too.
async function buttonName(page) {
    const snapshot = await page.accessibility.snapshot({
        root: await page.$('#CheckButton'), interestingOnly: false });
    return snapshot.name;
}

// Waits until the line says what `expected` (a string, or a RegExp) matches and screen readers
// have been told the same, and returns it; fails with what the line says otherwise. (Right after
// a step the line may still say what it said before.)
async function expectAnnounced(page, expected, step = '') {
    const wanted = typeof expected === 'string' ? { text: expected }
        : { source: expected.source, flags: expected.flags };
    try {
        await page.waitForFunction((wanted) => {
            const [shown, said] = ['PredictionText', 'PredictionStatus']
                .map((id) => document.getElementById(id).textContent);
            return shown === said && (wanted.text !== undefined ? shown === wanted.text
                : new RegExp(wanted.source, wanted.flags).test(shown));
        }, { timeout: 10000 }, wanted);
    } catch (error) {
        if (error.name !== 'TimeoutError') {
            throw error;
        }
    }
    const [text, said] = await page.evaluate(() => ['PredictionText', 'PredictionStatus']
        .map((id) => document.getElementById(id).textContent));
    if (typeof expected === 'string') {
        assert.equal(text, expected, step);
    } else {
        assert.match(text, expected, step);
    }
    assert.equal(said, text, `${step}: what screen readers are told`);
    return text;
}

async function clickColumns(page, columns) {
    const box = await page.$eval('#Diagram', (canvas) => canvas.getBoundingClientRect().toJSON());
    for (const column of columns) {
        await page.mouse.click(box.x + column + 0.5, box.y + 300);
    }
}

test('predict=1 opens with the shadow and its measures held back; the check reveals them',
    async () => {
        const page = await openPage(address + '&predict=1');
        assert.equal(await focusedId(page), 'Diagram');
        assert.equal(await page.$eval('#Prediction', (line) => line.hidden), false);
        // The band and the rays are gone; the lamp, the plate and the screen line stay.
        await expectPicture(page, scene, 'at start', { Predict: 'marking' });
        await expectAnnounced(page, /^Predict the shadow: .* Marks placed: 0 of 4\. Until the check, .* are held back\.$/);
        assert.equal(await text(page, 'ReadoutText'), '');
        assert.equal(await page.$eval('#CheckButton', (button) => button.disabled), true);
        assert.equal(await page.$eval('#Diagram', (canvas) =>
            canvas.getAttribute('aria-describedby')), 'PredictionText');
        // The tooltip stays away where it would tell what the screen sees, and so does the
        // inset while the button is held.
        const box = await page.$eval('#Diagram', (canvas) =>
            canvas.getBoundingClientRect().toJSON());
        await page.mouse.move(box.x + 462, box.y + 150);
        // Past the tooltip's rest, had it started one.
        await timersSettled(page);
        assert.equal(await page.$eval('#ToolTip', (tip) => tip.hidden), true);

        // Marks on the true edges, by clicks: still hidden before the check.
        await clickColumns(page, edges);
        await expectPicture(page, scene, 'four marks', { Predict: 'marking', Marks: edges });
        assert.equal(await page.$eval('#LampInset', (inset) => inset.hidden), true);
        await expectAnnounced(page, /^All four edges are marked\. .* Mark 4 is at column 557\.$/);
        assert.equal(await text(page, 'ReadoutText'), '');
        await page.keyboard.press('Enter');
        await expectPicture(page, scene, 'checked', { Predict: 'checked', Marks: edges });
        await expectAnnounced(page, '4 of 4 marks right on, within 3 px. Outer left: right on; inner left: right on; ' +
            'inner right: right on; outer right: right on. Press Enter for a new try.');
        assert.equal(await page.$eval('#PredictionStatus', (status) => status.getAttribute('role')),
            'status');
        // The line stands in the readout's place, as the window shows none; the tooltip tells
        // again what a point of the screen sees.
        assert.equal(await text(page, 'ReadoutText'), '');
        await page.mouse.move(box.x + 460, box.y + 150);
        await page.mouse.move(box.x + 462, box.y + 150);
        await page.waitForSelector('#ToolTip:not([hidden])');
        // (Its first line: the page's first tooltip also carries a hint.)
        assert.equal((await text(page, 'ToolTip')).split('\n')[0],
            'Umbra: the plate hides the whole lamp');
        assert.equal(await buttonName(page), 'Again: a new prediction');

        // Again hides the shadow for a new try.
        await page.click('#CheckButton');
        await expectPicture(page, scene, 'again', { Predict: 'marking' });
        await expectAnnounced(page, /Marks placed: 0 of 4\. /);
        assert.equal(await buttonName(page), 'Check the prediction');
        await closePage(page);
    });

test('from the keyboard: Space places, 1 to 4 pick, the arrows move, Enter checks', async () => {
    const page = await openPage(address, designedViewport);
    await page.keyboard.press('p');
    assert.equal(await focusedId(page), 'Diagram');
    await page.waitForFunction(() => window.location.hash === '#ds=100&dl=50&w2l=10&predict=1');
    // Space places the marks 20 apart from 100 left of the axis (362, 382, 402, 422); each is
    // then moved to 10 pixels right of its edge, by 10 with Shift.
    for (let mark = 0; mark < 4; ++mark) {
        await page.keyboard.press('Space');
    }
    await expectPicture(page, scene, 'placed by Space', { Predict: 'marking',
        Marks: [362, 382, 402, 422] });
    const moves = [15, 35, 125, 145];
    for (const [mark, move] of moves.entries()) {
        await page.keyboard.press(String(mark + 1));
        await page.keyboard.down('Shift');
        for (let step = 0; step < Math.floor(move / 10); ++step) {
            await page.keyboard.press('ArrowRight');
        }
        await page.keyboard.up('Shift');
        for (let step = 0; step < move % 10; ++step) {
            await page.keyboard.press('ArrowRight');
        }
    }
    // The left arrow moves back, and 2 picks the second mark again, here as a French keyboard
    // gives it without Shift.
    await page.$eval('#Diagram', (canvas) => canvas.dispatchEvent(new KeyboardEvent('keydown',
        { key: 'é', code: 'Digit2', bubbles: true, cancelable: true })));
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowRight');
    const marks = edges.map((edge) => edge + 10);
    await expectPicture(page, scene, 'moved', { Predict: 'marking', Marks: marks, Selected: 1 });
    await expectAnnounced(page, /Mark 2 is at column 417\.$/);
    // The line's button checks as Enter does.
    await page.click('#CheckButton');
    await expectPicture(page, scene, 'checked', { Predict: 'checked', Marks: marks,
        Selected: 1 });
    await expectAnnounced(page, '0 of 4 marks right on, within 3 px. Outer left: 10 px too far ' +
        'right; inner left: 10 px too far right; inner right: 10 px too far right; outer right: ' +
        '10 px too far right. Press Enter for a new try.');
    // P leaves the mode: the diagram as before, the line gone, the keys back with the bar.
    await page.keyboard.press('p');
    await expectPicture(page, scene, 'after P');
    assert.equal(await page.$eval('#Prediction', (line) => line.hidden), true);
    await page.waitForFunction(() => window.location.hash === '#ds=100&dl=50&w2l=10&predict=0');
    assert.equal(await page.$eval('#Diagram', (canvas) => canvas.getAttribute('aria-describedby')),
        'ReadoutText DiagramKeys');
    await closePage(page);
});

test('where the penumbras overlap, a tap places and a drag moves, and the result says so',
    async () => {
        const page = await openPage('#ds=250&dl=100&w2l=60&predict=1',
            { ...designedViewport, hasTouch: true, isMobile: false });
        const box = await page.$eval('#Diagram', (canvas) =>
            canvas.getBoundingClientRect().toJSON());
        // Outer edges 225 and 699; the overlap from 400 to 524. The third is tapped 10 short
        // and dragged onto its edge. (A touch lands on whole pixels.)
        for (const column of [225, 400, 514, 699]) {
            await page.touchscreen.tap(box.x + column, box.y + 300);
        }
        await page.touchscreen.touchStart(box.x + 516, box.y + 300);
        await page.touchscreen.touchMove(box.x + 520, box.y + 320);
        await page.touchscreen.touchMove(box.x + 524, box.y + 320);
        await page.touchscreen.touchEnd();
        await expectPicture(page, [250, 100, 60], 'dragged',
            { Predict: 'marking', Marks: [225, 400, 524, 699], Selected: 2 });
        await page.click('#CheckButton');
        await expectAnnounced(page, 'No umbra: the penumbras overlap, and the middle ' +
            'marks are the edges of the overlap. 4 of 4 marks right on, within 9 px. Outer left: ' +
            'right on; overlap left: right on; overlap right: right on; outer right: right on. ' +
            'Tap the button for a new try.');
        await closePage(page);
    });

test('the fit view, the graph and predict mode end each other, and labels wait', async () => {
    const page = await openPage(address + '&labels=1&predict=1');
    const pressed = () => page.evaluate(() => ['FitButton', 'LabelsButton', 'ProfileButton',
        'PredictButton'].map((id) => document.getElementById(id).getAttribute('aria-pressed')));
    const unavailable = () => page.evaluate(() => ['FitButton', 'ProfileButton', 'ResetButton']
        .filter((id) => document.getElementById(id).disabled));
    assert.deepEqual(await pressed(), ['false', 'true', 'false', 'true']);
    // The labels would name the umbra: predict mode paints none.
    await expectPicture(page, scene, 'with labels chosen', { Predict: 'marking' });
    // Until the check, F, G and R would show the answer: they wait, and the line says so.
    await clickColumns(page, [300, 400]);
    for (const key of ['f', 'g', 'r']) {
        await page.keyboard.press(key);
        await expectPicture(page, scene, `after ${key} before the check`,
            { Predict: 'marking', Marks: [300, 400], Selected: 1 });
    }
    assert.deepEqual(await unavailable(), ['FitButton', 'ProfileButton', 'ResetButton']);
    assert.deepEqual(await pressed(), ['false', 'true', 'false', 'true']);
    await expectAnnounced(page, /Until the check, the whole apparatus \(F\), the graph \(G\) and Reset \(R\) are held back\. Mark 2 is at column 400\.$/);
    assert.equal(await page.evaluate(() => window.location.hash),
        '#ds=100&dl=50&w2l=10&labels=1&predict=1');
    // After the check they are back, and end predict mode.
    await clickColumns(page, [500, 600]);
    await page.keyboard.press('Enter');
    await expectPicture(page, scene, 'checked',
        { Predict: 'checked', Marks: [300, 400, 500, 600], Selected: 3 });
    assert.deepEqual(await unavailable(), []);
    await page.keyboard.press('g');
    await expectPicture(page, scene, 'the graph', { Labels: true, Profile: true });
    assert.deepEqual(await pressed(), ['false', 'true', 'true', 'false']);
    await page.click('#PredictButton');
    assert.deepEqual(await pressed(), ['false', 'true', 'false', 'true']);
    // P is the way out before a check.
    await page.click('#PredictButton');
    await page.click('#FitButton');
    await expectPicture(page, scene, 'the fit view', { Fit: true, Labels: true });
    assert.deepEqual(await pressed(), ['true', 'true', 'false', 'false']);
    await page.waitForFunction(() => window.location.hash ===
        '#ds=100&dl=50&w2l=10&fit=1&labels=1&profile=0&predict=0');
    await closePage(page);
});

// Where the shrunk picture lies: the canvas's box, and its size in the picture's own pixels. It
// must lie inside the drawing area, below the prediction's line.
async function shrunkPicture(page, where) {
    // The picture takes its place once the line has its words, a frame later.
    await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const { canvas, line, area, size } = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
        const element = document.getElementById('Diagram');
        return { canvas: box('Diagram'), line: box('Prediction'), area: box('PaintBox1'),
            size: { width: element.width, height: element.height } };
    });
    assert.ok(canvas.top >= line.bottom && canvas.bottom <= area.bottom &&
        canvas.left >= area.left && canvas.right <= area.right,
        `${where}: the picture ${JSON.stringify(canvas)} lies in the area below the line`);
    return { box: canvas, size };
}

test('on a phone and in a course page\'s frame the designed picture is shrunk to fit below the ' +
    'line, and the marks still land on their columns', async () => {
    for (const screen of [{ width: 375, height: 667 }, { width: 740, height: 420 }]) {
        const viewport = { ...screen, hasTouch: true, isMobile: false };
        const page = await openPage(address + '&predict=1', viewport);
        const where = `at ${viewport.width}x${viewport.height}`;
        // The designed view 505 pixels wide, the narrowest that shows the lamp and the shadow
        // whole at the start values, and as high as the area below the line, but at least 452.
        const { box, size } = await shrunkPicture(page, where);
        assert.equal(size.width, 505, where);
        assert.ok(size.height >= 452, `${where}: ${size.height} rows`);
        await expectPicture(page, scene, where, { Predict: 'marking' }, size);
        // The edges lie at 257, 297, 407 and 447 in a picture 505 pixels wide: marks clicked
        // there, on the shrunk picture, land on them.
        const columns = [257, 297, 407, 447];
        const x = (column) => box.left + (column + 0.5) * box.width / size.width;
        for (const column of [257, 287, 407, 447]) {
            await page.mouse.click(x(column), box.top + box.height / 2);
        }
        // A finger 8 CSS pixels beside the second mark, placed 10 short, picks it up and drags
        // it onto its edge (to within a column, as a touch lands on whole CSS pixels).
        await page.touchscreen.touchStart(x(287) + 8, box.top + box.height / 2);
        await page.touchscreen.touchMove(x(297), box.top + box.height / 2);
        await page.touchscreen.touchEnd();
        const said = await expectAnnounced(page, /Mark 2 is at column \d+\.$/,
            `${where}: the finger took a mark`);
        const dragged = Number(/(\d+)\.$/.exec(said)[1]);
        assert.ok(Math.abs(dragged - 297) <= 1, `${where}: the second mark at ${dragged}`);
        await page.keyboard.press(String(2));
        for (let step = dragged; step < 297; ++step) {
            await page.keyboard.press('ArrowRight');
        }
        for (let step = dragged; step > 297; --step) {
            await page.keyboard.press('ArrowLeft');
        }
        await page.keyboard.press('Enter');
        // On a touch screen the way to a new try is the button.
        await expectAnnounced(page, '4 of 4 marks right on, within 3 px. Outer left: right on; ' +
            'inner left: right on; inner right: right on; outer right: right on. Tap the ' +
            'button for a new try.');
        // The result's line may take more rows than the task's; the picture keeps below it.
        const checked = await shrunkPicture(page, `${where}, checked`);
        await expectPicture(page, scene, `${where}, checked`,
            { Predict: 'checked', Marks: columns, Selected: 1 }, checked.size);
        // Leaving the mode gives the area its own picture again, in the fit view it opens in.
        await page.keyboard.press('p');
        await expectPicture(page, scene, `${where}, after P`, { Fit: true, Labels: true });
        await closePage(page);
    }
});

test('a teacher\'s values on a phone: the shrunk picture is as large as their whole scene',
    async () => {
        // The shadow of 250/100/60 is 474 pixels wide and its lamp far down to the left: the
        // designed view shows them whole from 731 by 537 pixels on.
        const page = await openPage('#ds=250&dl=100&w2l=60&predict=1', { width: 375, height: 667 });
        const { size } = await shrunkPicture(page, 'at 375x667');
        assert.deepEqual(size, { width: 731, height: 537 });
        await expectPicture(page, [250, 100, 60], 'the task', { Predict: 'marking' }, size);
        // Until the first mark, the picture follows the bars; then it keeps its size.
        await page.$eval('#ScrollBarDl', (bar) => bar.focus());
        await page.keyboard.press('End');
        const moved = await shrunkPicture(page, 'Dl 300');
        assert.ok(moved.size.width > 731 && moved.size.height > 537,
            `a farther lamp needs more room: ${JSON.stringify(moved.size)}`);
        await expectPicture(page, [250, 300, 60], 'Dl 300', { Predict: 'marking' }, moved.size);
        await page.$eval('#Diagram', (canvas) => canvas.focus());
        await page.keyboard.press('Space');
        await page.$eval('#ScrollBarDl', (bar) => bar.focus());
        await page.keyboard.press('Home');
        assert.deepEqual((await shrunkPicture(page, 'Dl 5, a mark placed')).size, moved.size);
        await closePage(page);
    });

// The designed view is laid out from the drawing area's width: turning a tablet, zooming the
// browser or resizing the window moves the scene. The marks move with it, before the check and
// after, so the same marks give the same errors at every size.
test('a resize between placing and checking moves the marks with the scene', async () => {
    const values = [100, 150, 20];
    // The edges lie 55 and 28 pixels from the axis, which is at column 462 of the area 725
    // pixels wide that the designed viewport gives: marks at 250, 300, 400 and 450 lie 157, 134
    // and 90 pixels left of their edges and 67 left of the last.
    const placed = [250, 300, 400, 450];
    const result = '0 of 4 marks right on, within 3 px. Outer left: 157 px too far left; inner ' +
        'left: 134 px too far left; inner right: 90 px too far left; outer right: 67 px too far ' +
        'left. Press Enter for a new try.';
    for (const width of [826, 1400, 600]) {
        const where = `resized to ${width}`;
        const page = await openPage('#ds=100&dl=150&w2l=20&predict=1', designedViewport);
        await clickColumns(page, placed);
        await expectAnnounced(page, /Mark 4 is at column 450\.$/, where);
        await page.setViewport({ ...designedViewport, width });
        await page.waitForFunction(() => document.getElementById('Diagram').width !== 725);
        // The picture's width now, and how far its axis moved.
        const pictureWidth = await page.$eval('#Diagram', (canvas) => canvas.width);
        const shift = (Math.trunc(pictureWidth / 2) + 100) - 462;
        assert.notEqual(shift, 0, where);
        const moved = placed.map((column) => column + shift);
        await expectAnnounced(page, new RegExp(`Mark 4 is at column ${450 + shift}\\.$`), where);
        const shrunk = await page.$eval('#Diagram', (canvas) =>
            canvas.classList.contains('shrunk') ? { width: canvas.width, height: canvas.height }
                : null);
        await expectPicture(page, values, where, { Predict: 'marking', Marks: moved }, shrunk);
        await page.keyboard.press('Enter');
        await expectAnnounced(page, result, where);
        await expectPicture(page, values, `${where}, checked`,
            { Predict: 'checked', Marks: moved }, shrunk);
        // And back: the marks where they were placed, the errors the same.
        // The result reads the same at both sizes, so it cannot tell that the resize is done.
        await page.setViewport(designedViewport);
        await page.waitForFunction(() => document.getElementById('Diagram').width === 725);
        await expectAnnounced(page, result, `${where}, and back`);
        await expectPicture(page, values, `${where}, and back`,
            { Predict: 'checked', Marks: placed });
        await closePage(page);
    }
});
