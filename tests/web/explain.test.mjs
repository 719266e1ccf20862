// The page explains the shadow as the window does, over the picture and never in it: the tooltip,
// the readout of the measures, and the look back at the lamp under a held mouse button, a long
// press of a finger, or from the keyboard. After each, the canvas still holds exactly the native
// renderer's pixels.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';

import {
    designedViewport, closePage, expectPicture, openPage, timersSettled,
} from './pages.mjs';
import { LoadModule, WebBuild } from './reference.mjs';

const { catalogues } = await import(pathToFileURL(path.join(WebBuild, 'scripts',
    'PageTexts.mjs')).href);
const english = catalogues.en.texts;
const module = await LoadModule();
const { lookBack, measureScene, writeScene } = await import(pathToFileURL(
    path.join(WebBuild, 'scripts', 'SceneModel.mjs')).href);

// The drawing area of the designed window, and where it lies on the page.
const area = { left: 50, top: 0, width: 725, height: 618 };

// The designed view of that area, as the page hands it to the module.
function designedScene(ds, dl, w2l) {
    return { width: area.width, height: area.height, ds, dl, w2l, fit: false, labels: false,
        profile: false, predict: 'off', lamp: 'strip' };
}

// The middle of the left penumbra's columns of `scene`, where the keyboard's look back starts.
function startColumn(scene) {
    const penumbra = [];
    for (let column = 0; column < scene.width; ++column) {
        if (lookBack(module, scene, column).zone === 'leftPenumbra') {
            penumbra.push(column);
        } else if (penumbra.length > 0) {
            break;
        }
    }
    return penumbra[Math.floor((penumbra.length - 1) / 2)];
}

function fill(text, ...values) {
    return values.reduce((filled, value, index) => filled.replace(`%${index + 1}`, value), text);
}

// What the model says of a scene: its measures as drawn and by the formula, and why they may
// differ (the readout shows all three and says the first two), and where the shadow begins.
function measures(ds, dl, w2l) {
    const scene = designedScene(ds, dl, w2l);
    const measured = measureScene(module, scene);
    const { shadowCase, umbra, overlap, penumbra, shadow } = measured;
    const [exactUmbra, exactPenumbra, exactShadow, exactOverlap] = [measured.exactUmbra,
        measured.exactPenumbra, measured.exactShadow, measured.exactOverlap].map((hundredths) =>
        (hundredths / 100).toFixed(2));
    const drawn = {
        hardShadow: english.measuresHardShadow[umbra === 1 ? 0 : 1].replace('%n', umbra),
        penumbrasUnderAPixel: english.measuresPenumbrasUnderAPixel[umbra === 1 ? 0 : 1]
            .replace('%n', umbra),
        umbraAndPenumbras: fill(english.measuresUmbraAndPenumbras, umbra, penumbra, shadow),
        penumbrasMeet: fill(english.measuresPenumbrasMeet, penumbra, shadow),
        penumbrasOverlap: fill(english.measuresPenumbrasOverlap, overlap, penumbra, shadow),
    }[shadowCase];
    const formula = measured.exactOverlap > 0
        ? fill(english.formulaOverlap, exactOverlap, exactPenumbra, exactShadow)
        : fill(english.formulaUmbra, exactUmbra, exactPenumbra, exactShadow);
    // The middle of the left penumbra, where the keyboard's look back starts.
    const middle = startColumn(scene);
    const toolTip = [drawn, formula, english.whyTheyDiffer].join('\n');
    return { readout: toolTip, said: drawn + '\n' + formula, toolTip, penumbra,
        outerLeftX: middle - Math.floor(penumbra / 2), middle };
}

function seenPercent(ds, dl, w2l, column) {
    return lookBack(module, designedScene(ds, dl, w2l), column).percent;
}

function baseY(x) {
    return Math.trunc(x / 4) + 50;
}

async function shown(page, id) {
    return page.$eval('#' + id, (element) => (element.hidden ? null : {
        text: element.textContent, box: element.getBoundingClientRect().toJSON(),
    }));
}

test('the tooltip says what a point of the penumbra sees, and leaves the measures to the readout', async () => {
    const page = await openPage();
    const start = measures(150, 150, 50);
    // A third into the left penumbra, inside the band.
    const column = start.outerLeftX + Math.floor(start.penumbra / 3);
    const pointer = [area.left + column, area.top + baseY(column) - 3];
    await page.mouse.move(...pointer);
    await page.waitForSelector('#ToolTip:not([hidden])');
    const tip = await shown(page, 'ToolTip');
    // The first tooltip also says how to look back at the lamp, and where the help is.
    assert.equal(tip.text, fill(english.columnPenumbra, seenPercent(150, 150, 50, column)) +
        '\n' + english.pointHint);
    assert.equal(await page.$eval('#ToolTip', (element) => element.getAttribute('role')),
        'tooltip');
    // Beside the pointer, inside the drawing area.
    assert.ok(tip.box.left > pointer[0] && tip.box.top > pointer[1], JSON.stringify(tip.box));
    assert.ok(tip.box.right <= area.left + area.width);

    // It follows the bars: a key on the focused bar changes the scene under the resting pointer.
    await page.keyboard.press('End');
    const moved = fill(english.columnPenumbra, seenPercent(300, 150, 50, column));
    await page.waitForFunction((text) => document.getElementById('ToolTip').textContent === text,
        {}, moved);

    // Over an empty spot, left of the lamp, it would give the scene's measures, which the
    // readout shows: it goes instead of saying them again.
    await page.mouse.move(area.left + 30, area.top + 400);
    await page.waitForSelector('#ToolTip[hidden]');
    assert.equal(await page.$eval('#ReadoutText', (text) => text.textContent),
        measures(300, 150, 50).readout);
    // Leaving the drawing area takes it away.
    await page.mouse.move(10, 300);
    await page.waitForSelector('#ToolTip[hidden]');
    await expectPicture(page, [300, 150, 50], 'after the tooltip');
    await closePage(page);
});

// Other lamps, in the window's words: which lamps a point sees, and their colours in words.
test('the tooltip and the inset say what a point sees of other lamps', async () => {
    const cases = [
        // The axis lies at column 462; from x the lamp at e is hidden where |e + x| <= 50.
        ['rgb', 400, english.coloursRedGreen, english.insetColoursRedGreen],
        ['rgb', 490, english.coloursBlue, english.insetColoursBlue],
        ['rgb', 462, english.coloursNone, english.insetColoursNone],
        ['3', 400, 'Penumbra: this point sees 2 of 3 lamps', '2 of 3 lamps seen'],
        ['disc', 412, fill(english.columnRoundLampPart, 50), fill(english.insetRoundLampSeen, 50)],
    ];
    for (const [lamp, column, tip, caption] of cases) {
        const page = await openPage(`#lamp=${lamp}`);
        const pointer = [area.left + column, area.top + baseY(column) - 3];
        await page.mouse.move(...pointer);
        // Its first line: the first tooltip of a page also carries a hint.
        await page.waitForFunction((text) => document.getElementById('ToolTip').textContent
            .split('\n')[0] === text, {}, tip);
        await page.mouse.down();
        await page.waitForSelector('#LampInset:not([hidden])');
        assert.equal((await insetShown(page)).caption, caption, `${lamp} at ${column}`);
        await page.mouse.up();
        await closePage(page);
    }
});

test('the readout shows the measures in the next frame and says them once they settle', async () => {
    const page = await openPage();
    assert.equal((await shown(page, 'ReadoutText')).text, measures(150, 150, 50).readout);
    await page.waitForFunction(() => document.getElementById('ReadoutStatus').textContent !== '');
    // Every change of the live region is a message a screen reader reads out.
    await page.evaluate(() => {
        window.spoken = [];
        new MutationObserver(() => window.spoken.push(
            document.getElementById('ReadoutStatus').textContent,
        )).observe(document.getElementById('ReadoutStatus'), { childList: true,
            characterData: true, subtree: true });
    });
    for (let step = 0; step < 20; ++step) {
        await page.keyboard.press('ArrowDown');
    }
    const final = measures(170, 150, 50);
    await page.waitForFunction((text) =>
        document.getElementById('ReadoutText').textContent === text, {}, final.readout);
    await page.waitForFunction((text) =>
        document.getElementById('ReadoutStatus').textContent === text, {}, final.said);
    assert.deepEqual(await page.evaluate(() => window.spoken), [final.said]);
    await closePage(page);
});

// A lamp with a width casts penumbras even where they are too narrow to draw: the readout says
// so beside the formula's 0.33, and why the drawn widths differ stands in sight with them, inside
// the drawing area and over no part of the scene's figures.
test('penumbras under a pixel are named so, with the reason in sight', async () => {
    const cases = [
        ['#ds=1&dl=6&w2l=1', 'The penumbras are narrower than a pixel; umbra 58 pixels\n' +
            'By the formula, in pixels: umbra 58.00; penumbras 0.33 each; whole shadow 58.67'],
        ['#ds=150&dl=150&w2l=0', 'Hard shadow: no penumbra; umbra 100 pixels\n' +
            'By the formula, in pixels: umbra 100.00; penumbras 0.00 each; whole shadow 100.00'],
    ];
    for (const [address, said] of cases) {
        const page = await openPage(address);
        const readout = await shown(page, 'ReadoutText');
        assert.equal(readout.text, said + '\n' + english.whyTheyDiffer, address);
        const box = await page.$eval('#Readout', (element) => {
            const style = getComputedStyle(element);
            return { ...element.getBoundingClientRect().toJSON(), display: style.display,
                visibility: style.visibility };
        });
        assert.notEqual(box.display, 'none', address);
        assert.equal(box.visibility, 'visible', address);
        assert.ok(box.left >= area.left && box.right <= area.left + area.width &&
            box.top >= area.top && box.bottom <= area.top + area.height, JSON.stringify(box));
        // Under the readout the picture is white: it hides nothing that it explains.
        const covered = await page.evaluate(({ left, top, width, height }) => {
            const canvas = document.getElementById('Diagram');
            const origin = canvas.getBoundingClientRect();
            const pixels = canvas.getContext('2d').getImageData(Math.floor(left - origin.left),
                Math.floor(top - origin.top), Math.ceil(width), Math.ceil(height)).data;
            return pixels.filter((value) => value !== 255).length;
        }, box);
        assert.equal(covered, 0, address);
        await closePage(page);
    }
});

// The inset's picture and caption, as the page shows them.
async function insetShown(page) {
    return page.evaluate(() => {
        const inset = document.getElementById('LampInset');
        if (inset.hidden) {
            return null;
        }
        const canvas = inset.querySelector('canvas');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        return { caption: inset.textContent, box: inset.getBoundingClientRect().toJSON(),
            pixels: Array.from(pixels.data), width: canvas.width, height: canvas.height };
    });
}

// DrawLampInset's picture of the view from `column`, as the module paints it.
function insetPixels(ds, dl, w2l, column) {
    writeScene(module, designedScene(ds, dl, w2l));
    const address = module._DrawInset(column);
    return Array.from(module.HEAPU8.subarray(address, address + 160 * 56 * 4));
}

async function expectInset(page, ds, dl, w2l, column, step) {
    const inset = await insetShown(page);
    assert.ok(inset, `${step}: the inset is shown`);
    assert.equal(inset.caption, fill(english.insetSeen, seenPercent(ds, dl, w2l, column)), step);
    assert.deepEqual([inset.width, inset.height], [160, 56]);
    const expected = insetPixels(ds, dl, w2l, column);
    assert.ok(inset.pixels.every((byte, index) => byte === expected[index]),
        `${step}: the inset holds DrawLampInset's pixels`);
    return inset;
}

test('a held mouse button shows the lamp from the screen, follows the pointer, and goes on ' +
    'release', async () => {
    const page = await openPage();
    const start = measures(150, 150, 50);
    let column = start.outerLeftX + Math.floor(start.penumbra / 2);
    await page.mouse.move(area.left + column, baseY(column));
    await page.mouse.down();
    const first = await expectInset(page, 150, 150, 50, column, 'pressed');
    // The click leaves the focus on the bar that had it.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ScrollBarDs');
    column += 17;
    await page.mouse.move(area.left + column, baseY(column));
    const second = await expectInset(page, 150, 150, 50, column, 'dragged');
    // It follows the pointer, as near as the figures beside the point leave it room.
    assert.ok(second.box.left > first.box.left, JSON.stringify([first.box, second.box]));
    // A key moves the scene under the held button, and the inset follows.
    await page.keyboard.press('PageDown');
    await expectInset(page, 160, 150, 50, column, 'after a key');
    await page.mouse.up();
    assert.equal(await insetShown(page), null);
    await expectPicture(page, [160, 150, 50], 'after the inset');
    await closePage(page);
});

test('a finger shows the inset after a long press, walks it, and lifts it; a tap shows none',
    async () => {
        const page = await openPage('', { ...designedViewport, hasTouch: true, isMobile: false });
        const start = measures(150, 150, 50);
        let column = start.outerLeftX + 5;
        await page.touchscreen.touchStart(area.left + column, baseY(column));
        await page.touchscreen.touchEnd();
        // Past the long press's timer, had the tap left it running.
        await timersSettled(page);
        assert.equal(await insetShown(page), null, 'a tap');

        await page.touchscreen.touchStart(area.left + column, baseY(column));
        await page.waitForSelector('#LampInset:not([hidden])');
        await expectInset(page, 150, 150, 50, column, 'long press');
        column += 30;
        await page.touchscreen.touchMove(area.left + column, baseY(column));
        await page.waitForFunction((text) => document.getElementById('LampInsetCaption')
            .textContent === text, {}, fill(english.insetSeen, seenPercent(150, 150, 50, column)));
        await expectInset(page, 150, 150, 50, column, 'moved');
        await page.touchscreen.touchEnd();
        await page.waitForSelector('#LampInset[hidden]');
        assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
        await expectPicture(page, [150, 150, 50], 'after the long press');
        await closePage(page);
    });

test('from the keyboard, Enter shows the inset at a point that the arrow keys move', async () => {
    const page = await openPage();
    for (const key of ['Tab', 'Tab', 'Tab']) {
        await page.keyboard.press(key);
    }
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Diagram');
    await page.keyboard.press('Enter');
    // It starts in the middle of the left penumbra, where the view tells most.
    const start = measures(150, 150, 50);
    let column = start.middle;
    await expectInset(page, 150, 150, 50, column, 'Enter');
    const mark = async () => page.$eval('#PointMark', (element) =>
        (element.hidden ? null : element.style.transform));
    assert.equal(await mark(), `translate(${column}px, ${baseY(column)}px)`);
    for (const [key, step] of [['ArrowRight', 1], ['ArrowRight', 1], ['ArrowLeft', -1],
        ['PageDown', 10]]) {
        await page.keyboard.press(key);
        column += step;
        await expectInset(page, 150, 150, 50, column, key);
        assert.equal(await mark(), `translate(${column}px, ${baseY(column)}px)`);
    }
    // A screen reader hears what the point sees, once it has settled.
    const spoken = fill(english.columnPenumbra, seenPercent(150, 150, 50, column)) + '. ' +
        fill(english.insetSeen, seenPercent(150, 150, 50, column)) + '.';
    await page.waitForFunction((text) =>
        document.getElementById('ReadoutStatus').textContent === text, {}, spoken);
    await page.keyboard.press('Escape');
    assert.equal(await insetShown(page), null);
    assert.equal(await mark(), null);
    // Enter again starts where the point was left; leaving the area ends it.
    await page.keyboard.press('Enter');
    await expectInset(page, 150, 150, 50, column, 'Enter again');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await insetShown(page), null);
    await expectPicture(page, [150, 150, 50], 'after the keyboard inset');
    await closePage(page);
});

test('in the fit view of a course frame the explanations follow the fit view\'s columns',
    async () => {
        const frame = { width: 740, height: 420 };
        const drawing = { width: 640, height: 370 };
        const page = await openPage('', frame);
        const fitScene = { ...designedScene(150, 150, 50), ...drawing, fit: true, labels: true };
        const middle = startColumn(fitScene);
        const { zone, percent, baseRow } = lookBack(module, fitScene, middle);
        assert.equal(zone, 'leftPenumbra', 'the start column lies in the left penumbra');
        await page.mouse.move(area.left + middle, baseRow);
        await page.waitForFunction((text) => document.getElementById('ToolTip').textContent
            .split('\n')[0] === text, {}, fill(english.columnPenumbra, percent));
        await page.mouse.move(10, 10);
        // The keyboard's point starts there too, marked on the fit view's base line.
        await page.focus('#Diagram');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#LampInset:not([hidden])');
        assert.equal(await page.$eval('#PointMark', (mark) => mark.style.transform),
            `translate(${middle}px, ${baseRow}px)`);
        assert.equal(await page.$eval('#LampInsetCaption', (caption) => caption.textContent),
            fill(english.insetSeen, percent));
        await page.keyboard.press('Escape');
        await expectPicture(page, [150, 150, 50], 'after the fit view\'s explanations',
            { Fit: true, Labels: true });
        await closePage(page);
    });
