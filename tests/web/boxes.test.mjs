// Nothing that explains the picture covers what it explains: in a course page's frame and on a
// phone, in every view, the readout, the first tooltip with its hint and the inset of the look
// back, by the keyboard and under a held button, lie over white pixels of the picture only, off
// the band, the lamp, the plate, the rays, the labels and the graph. A tooltip away from the band
// does not repeat the readout's measures.
import assert from 'node:assert/strict';
import test from 'node:test';

import { closePage, openPage, timersSettled } from './pages.mjs';
import { LoadModule, WebBuild } from './reference.mjs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const module = await LoadModule();
const { lookBack } = await import(pathToFileURL(
    path.join(WebBuild, 'scripts', 'SceneModel.mjs')).href);

const screens = { 'course frame': { width: 740, height: 420 },
    phone: { width: 375, height: 667 } };
const views = { designed: '&fit=0', fit: '&fit=1', graph: '&profile=1', predict: '&predict=1' };
const scenes = ['ds=150&dl=150&w2l=50', 'ds=250&dl=100&w2l=60', 'ds=100&dl=200&w2l=30'];

// Runs in the page: the drawn (not white) pixels of the picture under the element's box, or
// null while it is not shown.
function drawnUnder(id) {
    const element = document.getElementById(id);
    const box = element.getBoundingClientRect();
    if (element.hidden || box.width === 0 || getComputedStyle(element).visibility !== 'visible') {
        return null;
    }
    const canvas = document.getElementById('Diagram');
    const picture = canvas.getBoundingClientRect();
    const scale = canvas.width / picture.width;
    const left = Math.max(0, Math.floor((box.left - picture.left) * scale));
    const top = Math.max(0, Math.floor((box.top - picture.top) * scale));
    const right = Math.min(canvas.width, Math.ceil((box.right - picture.left) * scale));
    const bottom = Math.min(canvas.height, Math.ceil((box.bottom - picture.top) * scale));
    if (right <= left || bottom <= top) {
        return 0;
    }
    const bytes = canvas.getContext('2d').getImageData(left, top, right - left, bottom - top).data;
    let drawn = 0;
    for (let index = 0; index < bytes.length; index += 4) {
        if (bytes[index] !== 255 || bytes[index + 1] !== 255 || bytes[index + 2] !== 255) {
            drawn += 1;
        }
    }
    return drawn;
}

// Every box found over drawn pixels, said in one failure at the end, and where the readout had no
// room.
const covering = [];
const hidden = [];

async function expectClear(page, id, where) {
    const drawn = await page.evaluate(drawnUnder, id);
    assert.notEqual(drawn, null, `${where}: ${id} is shown`);
    if (drawn !== 0) {
        covering.push(`${where}: ${id} covers ${drawn} drawn pixels`);
    }
}

// A point of the band over its base line in the left penumbra: the keyboard's look back's start,
// or, in predict mode, which has none, that of the designed view the mode shows.
async function bandPoint(page, predicting) {
    const { canvas, box, values } = await page.evaluate(() => {
        const element = document.getElementById('Diagram');
        return { canvas: { width: element.width, height: element.height },
            box: element.getBoundingClientRect().toJSON(),
            values: ['ScrollBarDs', 'ScrollBarDl', 'ScrollBarW2l'].map((id) =>
                Number(document.getElementById(id).getAttribute('aria-valuenow'))) };
    });
    const scale = box.width / canvas.width;
    if (!predicting) {
        await page.focus('#Diagram');
        await page.keyboard.press('Enter');
        const mark = await page.$eval('#PointMark', (element) => element.style.transform);
        await page.keyboard.press('Escape');
        const [x, y] = mark.match(/-?[0-9.]+/g).map(Number);
        const area = await page.$eval('#PaintBox1', (element) =>
            element.getBoundingClientRect().toJSON());
        return { x: area.left + x, y: area.top + y - 3 * scale };
    }
    const [ds, dl, w2l] = values;
    const scene = { ...canvas, ds, dl, w2l, fit: false, labels: false, profile: false,
        predict: 'checked', lamp: 'strip' };
    const columns = [];
    for (let column = 0; column < scene.width; ++column) {
        if (lookBack(module, scene, column).zone === 'leftPenumbra') {
            columns.push(column);
        }
    }
    const column = columns[Math.floor(columns.length / 2)];
    const { baseRow } = lookBack(module, scene, column);
    return { x: box.left + (column + 0.5) * scale, y: box.top + (baseRow - 3) * scale };
}

test('no box covers the band, the lamp, the plate, the rays, the labels or the graph', async () => {
    for (const [screenName, screen] of Object.entries(screens)) {
        for (const [viewName, view] of Object.entries(views)) {
            for (const values of scenes) {
                const where = `${screenName}, ${viewName}, ${values}`;
                const page = await openPage(`#${values}${view}&lang=en`, screen);
                let readoutHidden = false;
                if (viewName === 'predict') {
                    // Four marks anywhere and the check: the tooltip comes back over the answer.
                    const box = await page.$eval('#Diagram', (canvas) =>
                        canvas.getBoundingClientRect().toJSON());
                    for (const part of [0.3, 0.4, 0.6, 0.7]) {
                        await page.mouse.click(box.x + part * box.width, box.y + box.height / 2);
                    }
                    await page.keyboard.press('Enter');
                    await page.waitForFunction(() => window.location.hash.includes('predict=1'));
                    await page.mouse.move(0, 0);
                } else {
                    await page.evaluate(() => new Promise((resolve) =>
                        requestAnimationFrame(() => requestAnimationFrame(resolve))));
                    // Where the picture leaves room only for the drawn widths it shows them
                    // alone, and where it leaves none it is out of sight (and a tooltip away
                    // from the band says the measures instead, below).
                    const readout = await page.$eval('#Readout', (element) => [
                        element.classList.contains('brief'),
                        element.classList.contains('no-room')]);
                    readoutHidden = readout[0] || readout[1];
                    if (!readout[1]) {
                        await expectClear(page, 'Readout', `${where}, the readout`);
                    }
                    // The keyboard's look back.
                    await page.focus('#Diagram');
                    await page.keyboard.press('Enter');
                    await page.waitForSelector('#LampInset:not([hidden])');
                    await expectClear(page, 'LampInset', `${where}, the keyboard's inset`);
                    await page.keyboard.press('Escape');
                }
                const point = await bandPoint(page, viewName === 'predict');
                // The first tooltip, with its hint, pointing at the band.
                await page.mouse.move(point.x - 1, point.y);
                await page.mouse.move(point.x, point.y);
                await page.waitForSelector('#ToolTip:not([hidden])');
                await expectClear(page, 'ToolTip', `${where}, the first tooltip`);
                if (viewName !== 'predict') {
                    // The inset under a held button.
                    await page.mouse.down();
                    await page.waitForSelector('#LampInset:not([hidden])');
                    await expectClear(page, 'LampInset', `${where}, the held inset`);
                    await page.mouse.up();
                }
                if (readoutHidden) {
                    hidden.push(`${where}: ${await page.$eval('#Readout', (element) =>
                        element.className)}`);
                    const box = await page.$eval('#Diagram', (canvas) =>
                        canvas.getBoundingClientRect().toJSON());
                    await page.mouse.move(box.x + 5, box.y + 5);
                    await page.mouse.move(box.x + 6, box.y + 5);
                    await page.waitForFunction((text) => !document.getElementById('ToolTip')
                        .hidden && document.getElementById('ToolTip').textContent === text, {},
                    await page.$eval('#ReadoutText', (text) => text.textContent));
                }
                await closePage(page);
            }
        }
    }
    assert.deepEqual(covering, []);
    // Only the designed view's widest shadows leave the whole readout no room in a course frame.
    assert.ok(hidden.length <= 2, hidden.join('; '));
    console.log(`the readout brief or out of sight: ${hidden.join('; ')}`);
});

test('away from the band no tooltip repeats the readout', async () => {
    const page = await openPage('#lang=en');
    const box = await page.$eval('#Diagram', (canvas) => canvas.getBoundingClientRect().toJSON());
    await page.mouse.move(box.x + box.width - 20, box.y + 20);
    await page.mouse.move(box.x + box.width - 21, box.y + 20);
    await timersSettled(page);
    assert.equal(await page.$eval('#ToolTip', (tip) => tip.hidden), true);
    assert.notEqual(await page.$eval('#ReadoutText', (text) => text.textContent), '');
    // The hint waits for the first tooltip that shows, over the band.
    const point = await bandPoint(page, false);
    await page.mouse.move(point.x, point.y);
    await page.waitForSelector('#ToolTip:not([hidden])');
    assert.match(await page.$eval('#ToolTip', (tip) => tip.textContent),
        /^Penumbra: this point sees \d+ % of the lamp\n/);
    await closePage(page);
});
