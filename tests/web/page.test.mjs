// The page in Debian's Chromium, opened from disk and driven by keys, mouse and touch as a
// person would: after each step the bars hold the expected values and the canvas holds exactly
// the native renderer's pixels.
import assert from 'node:assert/strict';
import test from 'node:test';

import {
    barGeometry, barIds, barValues, browser, closePage, designedViewport, expectPicture, focusedId,
    openPage, pageUrl,
} from './pages.mjs';

test('opened from disk, the page shows the window at its start', async () => {
    const page = await openPage();
    assert.equal(await page.title(), 'Dimmerlin');
    assert.match(await page.$eval('link[rel="icon"]', (link) => link.href),
        /^data:image\/png;base64,/);
    assert.equal(await focusedId(page), 'ScrollBarDs');
    // Each bar 50 pixels thick, the drawing area the rest: 725 by 618 in the designed window. The
    // bottom bar leaves the first 300 pixels under the drawing area to the view's switches, the
    // kind of lamp, Reset and the presets, and the help, 60 pixels each with its key.
    const sizes = await page.evaluate(() => ['ScrollBarDs', 'ScrollBarDl', 'ScrollBarW2l',
        'PaintBox1'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.x, r.y, r.width, r.height];
    }));
    assert.deepEqual(sizes, [[0, 0, 50, 618], [775, 0, 50, 618], [300, 618, 475, 50],
        [50, 0, 725, 618]]);
    const focusRing = await page.$eval('#ScrollBarDs', (bar) => getComputedStyle(bar).outlineStyle);
    assert.notEqual(focusRing, 'none');
    await expectPicture(page, [150, 150, 50], 'at start');
    await closePage(page);
});

test('the keys move the focused bar as in the window, and Tab goes Ds, Dl, W2l', async () => {
    const page = await openPage();
    const steps = [
        ['ArrowDown', [151, 150, 50]], ['ArrowUp', [150, 150, 50]],
        ['ArrowRight', [151, 150, 50]], ['ArrowLeft', [150, 150, 50]],
        ['PageDown', [160, 150, 50]], ['PageUp', [150, 150, 50]],
        ['End', [300, 150, 50]], ['PageDown', [300, 150, 50]], ['Home', [0, 150, 50]],
        ['ArrowUp', [0, 150, 50]],
        ['Tab', [0, 150, 50], 'ScrollBarDl'], ['Home', [0, 5, 50]], ['PageUp', [0, 5, 50]],
        ['End', [0, 300, 50]],
        ['Tab', [0, 300, 50], 'ScrollBarW2l'], ['ArrowLeft', [0, 300, 49]],
        ['ArrowRight', [0, 300, 50]], ['ArrowDown', [0, 300, 51]], ['PageUp', [0, 300, 41]],
        ['Home', [0, 300, 0]], ['End', [0, 300, 100]],
    ];
    let pictures = await page.evaluate(() => window.pictureCount);
    let before = await barValues(page);
    for (const [key, values, focus] of steps) {
        await page.keyboard.press(key);
        if (focus) {
            assert.equal(await focusedId(page), focus, `after ${key}`);
        }
        await expectPicture(page, values, `after ${key}`);
        // One redraw for a change, none for a key that cannot move the bar any further.
        const changed = values.some((value, index) => value !== before[index]);
        const now = await page.evaluate(() => window.pictureCount);
        assert.equal(now - pictures, changed ? 1 : 0, `redraws after ${key}`);
        pictures = now;
        before = values;
    }
    await closePage(page);
});

test('a change redraws inside its input event, before the event returns', async () => {
    const page = await openPage();
    const redraws = await page.evaluate(() => {
        const before = window.pictureCount;
        document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
            { key: 'PageDown', bubbles: true, cancelable: true }));
        return window.pictureCount - before;
    });
    assert.equal(redraws, 1);
    await expectPicture(page, [160, 150, 50], 'after the event');
    await closePage(page);
});

test('a thumb drag redraws at every reported position and reaches the end', async () => {
    const page = await openPage();
    const start = await barGeometry(page, 'ScrollBarDl');
    const x = start.thumb.centerX;
    let y = start.thumb.centerY;
    await page.mouse.move(x, y);
    await page.mouse.down();
    assert.equal(await focusedId(page), 'ScrollBarDl', 'a click gives the bar the focus');
    for (const delta of [7, 23, -11, 40]) {
        const pictures = await page.evaluate(() => window.pictureCount);
        y += delta;
        await page.mouse.move(x, y);
        const offset = start.thumbOffset + (y - start.thumb.centerY);
        const expected = Math.min(300, Math.max(5, Math.round(5 + offset * 295 / start.free)));
        await expectPicture(page, [150, expected, 50], `dragged to ${y}`);
        assert.equal(await page.evaluate(() => window.pictureCount) - pictures, 1);
    }
    // Past the end of the track the bar stays at its maximum.
    await page.mouse.move(x, start.track.y + start.track.height + 200);
    await page.mouse.up();
    await expectPicture(page, [150, 300, 50], 'dragged past the end');
    await closePage(page);
});

test('a click in the track moves by 10, on an arrow by 1, a wheel notch by 3', async () => {
    const page = await openPage();
    const clicks = [
        ['ScrollBarDs', 'below', [160, 150, 50]], ['ScrollBarDs', 'above', [150, 150, 50]],
        ['ScrollBarDs', 'increase', [151, 150, 50]], ['ScrollBarDs', 'decrease', [150, 150, 50]],
        ['ScrollBarW2l', 'below', [150, 150, 60]], ['ScrollBarW2l', 'decrease', [150, 150, 59]],
        ['ScrollBarDl', 'above', [150, 140, 59]], ['ScrollBarDl', 'increase', [150, 141, 59]],
    ];
    for (const [id, where, values] of clicks) {
        const bar = await barGeometry(page, id);
        const vertical = id !== 'ScrollBarW2l';
        let point;
        if (where === 'increase' || where === 'decrease') {
            point = [bar[where].centerX, bar[where].centerY];
        } else {
            // Halfway between the thumb and the end of the track.
            const thumbStart = vertical ? bar.thumb.y : bar.thumb.x;
            const thumbEnd = thumbStart + (vertical ? bar.thumb.height : bar.thumb.width);
            const trackStart = vertical ? bar.track.y : bar.track.x;
            const trackEnd = trackStart + (vertical ? bar.track.height : bar.track.width);
            const along = where === 'above' ? (trackStart + thumbStart) / 2
                : (thumbEnd + trackEnd) / 2;
            point = vertical ? [bar.track.centerX, along] : [along, bar.track.centerY];
        }
        await page.mouse.click(...point);
        await expectPicture(page, values, `a click ${where} on ${id}`);
        assert.equal(await focusedId(page), id);
    }
    // A notch of the wheel over a bar moves it by 3, as in the window; the page stays put.
    for (const [id, delta, values] of [['ScrollBarDl', 100, [150, 144, 59]],
        ['ScrollBarW2l', -100, [150, 144, 56]]]) {
        const bar = await barGeometry(page, id);
        await page.mouse.move(bar.track.centerX, bar.track.centerY);
        await page.mouse.wheel({ deltaY: delta });
        await page.waitForFunction((id, value) => document.getElementById(id)
            .getAttribute('aria-valuenow') === String(value), {}, id, values[barIds.indexOf(id)]);
        await expectPicture(page, values, `a wheel notch on ${id}`);
    }
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
    await closePage(page);
});

test('a finger drags a thumb', async () => {
    const viewport = { ...designedViewport, hasTouch: true, isMobile: false };
    const page = await openPage('', viewport);
    const start = await barGeometry(page, 'ScrollBarW2l');
    const y = start.thumb.centerY;
    let x = start.thumb.centerX;
    await page.touchscreen.touchStart(x, y);
    for (const delta of [-30, -45, 12]) {
        x += delta;
        await page.touchscreen.touchMove(x, y);
        const offset = start.thumbOffset + (x - start.thumb.centerX);
        const expected = Math.min(100, Math.max(0, Math.round(offset * 100 / start.free)));
        // Touch input reaches the page on its own schedule, after the call that sends it.
        await page.waitForFunction((value) => document.getElementById('ScrollBarW2l')
            .getAttribute('aria-valuenow') === String(value), {}, expected);
        await expectPicture(page, [150, 150, expected], `touched at ${x}`);
    }
    await page.touchscreen.touchEnd();
    // The finger moved the bar, not the page.
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
    await closePage(page);
});

test('the address opens a view and follows the bars without new history entries', async () => {
    const page = await openPage('#ds=250&dl=100&w2l=60');
    await expectPicture(page, [250, 100, 60], 'opened from the address');
    const history = await page.evaluate(() => window.history.length);
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.location.hash === '#ds=251&dl=100&w2l=60');
    await page.keyboard.press('Tab');
    for (let step = 0; step < 30; ++step) {
        await page.keyboard.press('ArrowUp');
    }
    // The address is written at most a few times a second, but always ends on the last view.
    await page.waitForFunction(() => window.location.hash === '#ds=251&dl=70&w2l=60');
    assert.equal(await page.evaluate(() => window.history.length), history);
    // An address typed while the page is open moves the bars and redraws.
    await page.evaluate(() => {
        window.location.hash = '#ds=10&dl=20&w2l=0';
    });
    await page.waitForFunction(() =>
        document.getElementById('ScrollBarW2l').getAttribute('aria-valuenow') === '0');
    await expectPicture(page, [10, 20, 0], 'after the address changed');
    await closePage(page);
});

// The kind of lamp: K and the lamp button step through the kinds (Shift back), the address keeps
// any kind but the straight lamp, and the picture is the native renderer's for each.
test('K and the lamp button choose the kind of lamp, and the address keeps it', async () => {
    const page = await openPage('#ds=250&dl=100&w2l=60&lamp=rgb');
    await expectPicture(page, [250, 100, 60], 'opened as rgb', { Lamp: 'rgb' });
    const lampName = () => page.$eval('#LampButton', (button) => button.getAttribute('aria-label'));
    assert.equal(await lampName(), 'Lamp: Red, green and blue lamps');
    await page.keyboard.press('k');
    await page.waitForFunction(() => window.location.hash === '#ds=250&dl=100&w2l=60&lamp=disc');
    await expectPicture(page, [250, 100, 60], 'after K', { Lamp: 'disc' });
    assert.equal(await lampName(), 'Lamp: Round lamp');
    await page.keyboard.press('k');
    await page.waitForFunction(() => window.location.hash === '#ds=250&dl=100&w2l=60');
    await expectPicture(page, [250, 100, 60], 'back to the straight lamp');
    await page.keyboard.down('Shift');
    await page.keyboard.press('K');
    await page.keyboard.up('Shift');
    await page.waitForFunction(() => window.location.hash.endsWith('&lamp=disc'));
    await page.click('#LampButton');
    await page.click('#LampButton');
    await page.waitForFunction(() => window.location.hash.endsWith('&lamp=2'));
    await expectPicture(page, [250, 100, 60], 'after two clicks', { Lamp: '2' });
    assert.equal(await lampName(), 'Lamp: 2 point lamps');
    // A kind typed into the address of the open page is followed; one it does not know is not.
    await page.evaluate(() => {
        window.location.hash = '#ds=250&dl=100&w2l=60&lamp=9';
    });
    await page.waitForFunction(() =>
        document.getElementById('LampButton').getAttribute('aria-label').includes('9'));
    await expectPicture(page, [250, 100, 60], 'after lamp=9', { Lamp: '9' });
    for (const address of ['#lamp=10', '#lamp=RGB', '#lamp=rgb&lamp=disc', '#lamp=']) {
        const opened = await openPage(address);
        await expectPicture(opened, [150, 150, 50], address);
        assert.equal(await opened.$eval('#LampButton', (button) =>
            button.getAttribute('aria-label')), 'Lamp: Straight lamp', address);
        await closePage(opened);
    }
    await closePage(page);
});

// The presets: preset= in the address, with the address's own values winning and the address
// then showing the values; the list, which keeps the view; and R and the Reset button, which
// bring back the page as it opens, with an address without values.
test('presets from the address and the list, and R and the Reset button reset', async () => {
    const page = await openPage('#preset=two-lamps&w2l=40');
    await expectPicture(page, [150, 100, 40], 'preset=two-lamps&w2l=40', { Lamp: '2' });
    await page.waitForFunction(() => window.location.hash === '#ds=150&dl=100&w2l=40&lamp=2');
    for (const address of ['#preset=umbr', '#preset=UMBRA', '#preset=umbra&preset=umbra',
        '#preset=', '#preset=total-eclipse']) {
        const opened = await openPage(address);
        await expectPicture(opened, [150, 150, 50], address);
        await closePage(opened);
    }
    const names = await page.$$eval('#PresetList option', (options) =>
        options.slice(1).map((option) => option.value));
    assert.deepEqual(names, ['just-meet', 'point-lamp', 'umbra', 'antumbra', 'two-lamps',
        'coloured-shadows', 'round-lamp']);
    await page.select('#PresetList', 'coloured-shadows');
    await expectPicture(page, [150, 150, 50], 'from the list', { Lamp: 'rgb' });
    await page.waitForFunction(() => window.location.hash === '#ds=150&dl=150&w2l=50&lamp=rgb');
    assert.equal(await page.$eval('#PresetList', (list) => list.selectedIndex), 0);
    await page.focus('#ScrollBarDs');
    await page.keyboard.press('f');
    await page.select('#PresetList', 'umbra');
    await expectPicture(page, [100, 200, 30], 'the fit view stays', { Fit: true, Labels: true });

    // R from the graph with two lamps and the labels chosen.
    await page.focus('#ScrollBarDs');
    for (const key of ['g', 'l', 'k', 'ArrowUp']) {
        await page.keyboard.press(key);
    }
    await expectPicture(page, [99, 200, 30], 'changed',
        { Profile: true, Labels: true, Lamp: '2' });
    await page.keyboard.press('r');
    await expectPicture(page, [150, 150, 50], 'after R');
    await page.waitForFunction(() => window.location.hash === '');
    assert.equal(await page.$eval('#ProfileButton', (button) =>
        button.getAttribute('aria-pressed')), 'false');
    // The labels follow the view again.
    await page.keyboard.press('l');
    await page.keyboard.press('l');
    await page.keyboard.press('r');
    await page.keyboard.press('f');
    await expectPicture(page, [150, 150, 50], 'F after R', { Fit: true, Labels: true });
    // The Reset button from predict mode, which waits for the check; the drawing area gives the
    // keys back.
    await page.keyboard.press('p');
    assert.equal(await page.$eval('#ResetButton', (button) => button.disabled), true);
    for (const key of ['Space', 'Space', 'Space', 'Space', 'Enter']) {
        await page.keyboard.press(key);
    }
    await page.waitForSelector('#ResetButton:not([disabled])');
    await page.click('#ResetButton');
    await expectPicture(page, [150, 150, 50], 'after the button');
    assert.equal(await page.$eval('#PredictButton', (button) =>
        button.getAttribute('aria-pressed')), 'false');
    assert.equal(await page.$eval('#Prediction', (line) => line.hidden), true);
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.location.hash === '#ds=151&dl=150&w2l=50');
    await closePage(page);

    // On a phone the start is the fit view, as the page opens there; the language asked for
    // stays in the address.
    const phone = await openPage('#ds=20&lamp=rgb&profile=1&lang=en', { width: 375, height: 667 });
    await phone.keyboard.press('r');
    await expectPicture(phone, [150, 150, 50], 'R on a phone', { Fit: true, Labels: true });
    await phone.waitForFunction(() => window.location.hash === '#lang=en');
    await closePage(phone);
});

// units=cm&plate=5 measures in centimetres: the fit view's ruler, the readout, and the address
// keeps the keys as the bars move; a width the page cannot take measures in pixels.
test('the address measures in centimetres at the plate\'s width, and keeps it', async () => {
    const page = await openPage('#fit=1&units=cm&plate=5');
    await expectPicture(page, [150, 150, 50], 'opened in cm', { Fit: true, Labels: true,
        Plate: 500 });
    const readout = () => page.$eval('#ReadoutText', (text) => text.textContent);
    assert.match(await readout(), /^Scale: the plate is 5\.00 cm wide, 50 pixels\nThe penumbras just meet: no umbra\. Widths in cm: penumbras 10\.00 each; whole shadow 20\.00\n/);
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() =>
        window.location.hash === '#ds=151&dl=150&w2l=50&fit=1&units=cm&plate=5');
    await expectPicture(page, [151, 150, 50], 'after a key', { Fit: true, Labels: true,
        Plate: 500 });
    // Reset brings back the values and the view, not the plate on the bench.
    await page.keyboard.press('r');
    await page.waitForFunction(() => window.location.hash === '#units=cm&plate=5');
    await expectPicture(page, [150, 150, 50], 'after R', { Plate: 500 });
    assert.match(await readout(), /Widths in cm/);
    for (const address of ['#fit=1&units=cm&plate=abc', '#fit=1&plate=5', '#fit=1&units=cm&plate=0',
        '#fit=1&units=cm&plate=5&plate=6']) {
        const opened = await openPage(address);
        await expectPicture(opened, [150, 150, 50], address, { Fit: true, Labels: true });
        assert.match(await opened.$eval('#ReadoutText', (text) => text.textContent),
            /Widths in pixels/, address);
        await closePage(opened);
    }
    await closePage(page);
});

test('bad values in the address are ignored, each key keeping its start value', async () => {
    const addresses = [
        ['#ds=abc&dl=100', [150, 100, 50]],
        ['#ds=301&dl=4&w2l=101', [150, 150, 50]],
        ['#ds=-5&dl=+20&w2l=1e2', [150, 150, 50]],
        ['#ds=12.5&dl=0x20&w2l= 7', [150, 150, 50]],
        ['#ds=100&ds=200&w2l=0', [150, 150, 0]],
        ['#ds=' + '9'.repeat(5000) + '&dl=5', [150, 5, 50]],
        ['#' + 'x'.repeat(100000), [150, 150, 50]],
        ['#%E0%A4%A&ds=0&&=&dl', [0, 150, 50]],
        ['#DS=20&ds', [150, 150, 50]],
        ['#ds=300&dl=5&w2l=100', [300, 5, 100]],
        ['?ds=20#w2l=0', [150, 150, 0]],
    ];
    for (const [address, values] of addresses) {
        const page = await openPage(address);
        await expectPicture(page, values, address.slice(0, 40));
        await closePage(page);
    }
});

test('a new size of the page redraws at that size; below 100 by 50 the page scrolls', async () => {
    const page = await openPage('#w2l=30');
    await page.setViewport({ width: 640, height: 420 });
    await page.waitForFunction(() => document.getElementById('Diagram').width === 540);
    await expectPicture(page, [150, 150, 30], 'at 640 by 420');
    await page.setViewport({ width: 1300, height: 500 });
    await page.waitForFunction(() => document.getElementById('Diagram').width === 1200);
    await expectPicture(page, [150, 150, 30], 'at 1300 by 500');
    await page.setViewport({ width: 70, height: 30 });
    await page.waitForFunction(() => document.getElementById('Diagram').width === 0);
    await expectPicture(page, [150, 150, 30], 'at 70 by 30');
    const layout = await page.evaluate(() => ({
        page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        dl: document.getElementById('ScrollBarDl').getBoundingClientRect().x,
    }));
    assert.deepEqual(layout, { page: [100, 50], dl: 50 });
    await closePage(page);
});

test('at a device pixel ratio of 2 each diagram pixel is a sharp 2 by 2 block', async () => {
    const page = await openPage('', { ...designedViewport, deviceScaleFactor: 2 });
    await expectPicture(page, [150, 150, 50], 'at ratio 2');
    // A part of the picture with greys and slanted red and black lines, as the screen shows it.
    const region = { x: 380, y: 90, width: 120, height: 110 };
    const screenshot = await page.screenshot({
        encoding: 'base64',
        clip: { x: 50 + region.x, y: region.y, width: region.width, height: region.height },
    });
    const mismatches = await page.evaluate(async (png, region) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + png;
        await image.decode();
        const scratch = document.createElement('canvas');
        scratch.width = image.width;
        scratch.height = image.height;
        const context = scratch.getContext('2d');
        context.drawImage(image, 0, 0);
        const shown = context.getImageData(0, 0, image.width, image.height).data;
        const diagram = document.getElementById('Diagram').getContext('2d')
            .getImageData(region.x, region.y, region.width, region.height).data;
        if (image.width !== 2 * region.width || image.height !== 2 * region.height) {
            return [`a screenshot of ${image.width} by ${image.height}`];
        }
        const found = [];
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const at = (y * image.width + x) * 4;
                const from = (Math.floor(y / 2) * region.width + Math.floor(x / 2)) * 4;
                for (let k = 0; k < 3; ++k) {
                    if (shown[at + k] !== diagram[from + k] && found.length < 5) {
                        found.push(`device pixel (${x}, ${y})`);
                        break;
                    }
                }
            }
        }
        return found;
    }, screenshot, region);
    assert.deepEqual(mismatches, []);
    await closePage(page);
});

test('screen readers hear each bar\'s name, range and value with its unit, and the shadow\'s ' +
    'measures', async () => {
    const page = await openPage('#ds=40');
    await page.keyboard.press('PageDown');
    // As dimmerlin-render --report --ds 50 --dl 150 --w2l 50 gives them, and the window says them.
    const measures = 'Widths in pixels: umbra 34; penumbras 33 each; whole shadow 100\nBy the ' +
        'formula, in pixels: umbra 33.33; penumbras 33.33 each; whole shadow 100.00';
    // The live region speaks once the values have settled: what the key brought, not what the
    // page said at its start.
    await page.waitForFunction((text) =>
        document.getElementById('ReadoutStatus').textContent === text, {}, measures);
    const snapshot = await page.accessibility.snapshot({ interestingOnly: true });
    const nodes = [];
    const walk = (node) => {
        nodes.push(node);
        (node.children || []).forEach(walk);
    };
    walk(snapshot);
    const bars = nodes.filter((node) => node.role === 'scrollbar').map((node) => ({
        name: node.name, description: node.description, orientation: node.orientation,
        min: node.valuemin, max: node.valuemax, value: node.value,
    }));
    // The snapshot leaves the spoken value out; the attribute holds it.
    const valueTexts = await page.evaluate((ids) => ids.map((id) =>
        document.getElementById(id).getAttribute('aria-valuetext')), barIds);
    valueTexts.forEach((text, index) => {
        bars[index].valuetext = text;
    });
    assert.deepEqual(bars, [
        { name: 'Plate to screen distance',
            description: 'Distance from the plate to the screen, 0 to 300',
            orientation: 'vertical', min: 0, max: 300, value: 50, valuetext: '50 pixels' },
        { name: 'Lamp to plate distance',
            description: 'Distance from the lamp to the plate, 5 to 300',
            orientation: 'vertical', min: 5, max: 300, value: 150, valuetext: '150 pixels' },
        { name: 'Lamp half-width',
            description: 'Half-width of the lamp, 0 to 100; 0 is a point lamp',
            orientation: 'horizontal', min: 0, max: 100, value: 50, valuetext: '50 pixels' },
    ]);
    // The drawing area is a picture described by the shadow's measures, as the window's is, and
    // how to reach the inset from the keyboard.
    const images = nodes.filter((node) => node.role === 'image' || node.role === 'img')
        .map((node) => [node.name, node.description]);
    assert.deepEqual(images, [['Shadow diagram', measures.replace('\n', ' ') + ' Drawn edges are ' +
        'cut back to whole pixels, so drawn widths may differ from the formula by a pixel or two. ' +
        'Press Enter to look back at the lamp from a point of the screen; the left and right ' +
        'arrow keys move the point, Escape ends.']]);
    assert.equal(nodes.filter((node) => node.role === 'status').length, 1);
    assert.equal(await page.$eval('[role=status]', (status) => status.textContent), measures);
    const focused = nodes.filter((node) => node.focused).map((node) => node.name);
    assert.deepEqual(focused, ['Plate to screen distance']);
    // The bars move only the picture and control no element of the page.
    assert.equal(await page.$$eval('[aria-controls]', (found) => found.length), 0);
    await closePage(page);
});

test('a browser that cannot run the renderer shows a message instead of a broken page',
    async () => {
        const page = await browser.newPage();
        // As in a browser without WebAssembly's SIMD or exceptions: compiling the module fails.
        await page.evaluateOnNewDocument(() => {
            WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('SIMD'));
        });
        await page.goto(pageUrl);
        await page.waitForSelector('#Diagram:not([aria-busy])');
        const shown = await page.evaluate(() => ({
            canvas: document.getElementById('Diagram').hidden,
            failure: document.getElementById('Failure').hidden,
            text: document.getElementById('Failure').textContent,
        }));
        assert.deepEqual(shown, { canvas: true, failure: false,
            text: 'This browser cannot run Dimmerlin\'s renderer. Please open the page in a ' +
                'current browser.' });
        // The bars still work.
        await page.keyboard.press('End');
        assert.deepEqual(await barValues(page), [300, 150, 50]);
        await page.close();
    });

test('Ctrl+C copies the picture exactly as the canvas shows it', async () => {
    const page = await browser.newPage();
    // The clipboard as a learning platform's page would see it, kept here to be read back.
    await page.evaluateOnNewDocument(() => {
        navigator.clipboard.write = async (items) => {
            window.copied = await items[0].getType('image/png');
        };
    });
    await page.setViewport({ width: 420, height: 300 });
    await page.goto(pageUrl + '#ds=90&dl=60&w2l=0');
    await page.waitForSelector('#Diagram:not([aria-busy])');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => window.copied !== undefined);
    const comparison = await page.evaluate(async () => {
        const copied = await createImageBitmap(window.copied);
        const scratch = document.createElement('canvas');
        scratch.width = copied.width;
        scratch.height = copied.height;
        const context = scratch.getContext('2d');
        context.drawImage(copied, 0, 0);
        const diagram = document.getElementById('Diagram');
        const shown = diagram.getContext('2d').getImageData(0, 0, diagram.width, diagram.height);
        const pasted = context.getImageData(0, 0, copied.width, copied.height);
        return { type: window.copied.type, size: [copied.width, copied.height],
            expected: [diagram.width, diagram.height],
            equal: shown.data.every((byte, index) => byte === pasted.data[index]) };
    });
    assert.deepEqual(comparison, { type: 'image/png', size: [320, 250], expected: [320, 250],
        equal: true });
    await page.close();
});

// The part of the page in `box` as the screen shows it, with a function that reads the colour
// at a CSS pixel of the page inside it. The screenshot's bytes come back as one base64 string.
async function screenColours(page, box) {
    const clip = { x: Math.floor(box.x), y: Math.floor(box.y) };
    clip.width = Math.ceil(box.x + box.width) - clip.x;
    clip.height = Math.ceil(box.y + box.height) - clip.y;
    const png = await page.screenshot({ encoding: 'base64', clip, captureBeyondViewport: false,
        optimizeForSpeed: true });
    const { width, height, data } = await page.evaluate(async (base64) => {
        const picture = await createImageBitmap(await (await fetch(
            'data:image/png;base64,' + base64)).blob());
        const scratch = new OffscreenCanvas(picture.width, picture.height);
        const context = scratch.getContext('2d');
        context.drawImage(picture, 0, 0);
        const bytes = context.getImageData(0, 0, picture.width, picture.height).data;
        let text = '';
        for (let index = 0; index < bytes.length; index += 0x8000) {
            text += String.fromCharCode.apply(null, bytes.subarray(index, index + 0x8000));
        }
        return { width: picture.width, height: picture.height, data: btoa(text) };
    }, png);
    assert.deepEqual([width, height], [clip.width, clip.height], 'the screenshot\'s size');
    const pixels = Buffer.from(data, 'base64');
    return (x, y) => {
        const [column, row] = [Math.floor(x) - clip.x, Math.floor(y) - clip.y];
        assert.ok(column >= 0 && row >= 0 && column < width && row < height,
            `(${x}, ${y}) lies outside the screenshot`);
        const at = (row * width + column) * 4;
        return [...pixels.subarray(at, at + 3)];
    };
}

// The WCAG contrast ratio of two sRGB colours.
function contrast(first, second) {
    const luminance = (colour) => {
        const [r, g, b] = colour.map((byte) => {
            const c = byte / 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

test('thumbs and arrows stand out at least 3:1 in every state, on targets of 24 pixels',
    async () => {
        const page = await openPage();
        for (const id of barIds) {
            const bar = await barGeometry(page, id);
            const vertical = id !== 'ScrollBarW2l';
            // The track beyond the thumb, halfway to the end.
            const track = vertical
                ? [bar.track.centerX, (bar.thumb.y + bar.thumb.height + bar.track.y +
                    bar.track.height) / 2]
                : [(bar.thumb.x + bar.thumb.width + bar.track.x + bar.track.width) / 2,
                    bar.track.centerY];
            const thumb = [bar.thumb.centerX, bar.thumb.centerY];
            const states = [['at rest', async () => {}],
                ['under the mouse', () => page.mouse.move(...thumb)],
                ['pressed', () => page.mouse.down()]];
            for (const [state, enter] of states) {
                await enter();
                const colour = await screenColours(page, bar.bar);
                const ratio = contrast(colour(...thumb), colour(...track));
                assert.ok(ratio >= 3, `${id} thumb ${state}: ${ratio.toFixed(2)}`);
            }
            await page.mouse.up();
            for (const arrow of ['decrease', 'increase']) {
                const box = bar[arrow];
                assert.ok(box.width >= 24 && box.height >= 24, `${id} ${arrow}: ${box.width} by ` +
                    `${box.height}`);
                for (const [state, enter] of [['at rest', async () => {}],
                    ['under the mouse', () => page.mouse.move(box.centerX, box.centerY)]]) {
                    await enter();
                    const colour = await screenColours(page, bar.bar);
                    // The arrow's darkest pixel against its button's background at a corner.
                    let darkest = [255, 255, 255];
                    for (let dy = -6; dy <= 6; ++dy) {
                        for (let dx = -6; dx <= 6; ++dx) {
                            const found = colour(box.centerX + dx, box.centerY + dy);
                            if (found[0] < darkest[0]) {
                                darkest = found;
                            }
                        }
                    }
                    const ratio = contrast(darkest, colour(box.x + 2, box.y + 2));
                    assert.ok(ratio >= 3, `${id} ${arrow} ${state}: ${ratio.toFixed(2)}`);
                }
            }
            assert.ok(Math.min(bar.thumb.width, bar.thumb.height) >= 24, `${id} thumb`);
        }
        for (const id of ['SavePng', 'SaveSvg']) {
            const box = await page.$eval('#' + id, (button) =>
                button.getBoundingClientRect().toJSON());
            assert.ok(box.width >= 24 && box.height >= 24, `${id}: ${box.width} by ${box.height}`);
        }
        await closePage(page);
    });

test('the focus ring runs unbroken round the focused bar, over thumb and arrows alike',
    async () => {
        // The thumb at an end, where it meets the arrow, as well as in the middle.
        for (const hash of ['', '#ds=0', '#ds=300']) {
            const page = await openPage(hash);
            const box = (await barGeometry(page, 'ScrollBarDs')).bar;
            const colour = await screenColours(page, box);
            const ring = [0x1a, 0x5f, 0xb4];
            const broken = [];
            // The ring is 2 pixels wide, 2 pixels inside the bar's edge.
            for (const inset of [2, 3]) {
                for (let y = box.y + 2; y < box.y + box.height - 2; ++y) {
                    for (const x of [box.x + inset, box.x + box.width - 1 - inset]) {
                        if (colour(x, y).join() !== ring.join()) {
                            broken.push([x, y]);
                        }
                    }
                }
                for (let x = box.x + 2; x < box.x + box.width - 2; ++x) {
                    for (const y of [box.y + inset, box.y + box.height - 1 - inset]) {
                        if (colour(x, y).join() !== ring.join()) {
                            broken.push([x, y]);
                        }
                    }
                }
            }
            assert.deepEqual(broken.slice(0, 5), [], `${hash}: the ring is broken`);
            await closePage(page);
        }
    });

test('phones and course frames open in the fit view with labels, the designed size does not',
    async () => {
        const cases = [
            ['', { width: 375, height: 667 }, { Fit: true, Labels: true }],
            ['', { width: 740, height: 420 }, { Fit: true, Labels: true }],
            ['', designedViewport, {}],
            ['', { width: 1366, height: 768 }, {}],
            ['#fit=0', { width: 375, height: 667 }, {}],
            ['#fit=1&labels=0', designedViewport, { Fit: true }],
            ['#labels=1', designedViewport, { Labels: true }],
            ['#w2l=40&fit=2&labels=yes', { width: 375, height: 667 },
                { Fit: true, Labels: true }],
        ];
        for (const [address, viewport, style] of cases) {
            const page = await openPage(address, viewport);
            const values = await barValues(page);
            await expectPicture(page, values, `${address} at ${viewport.width}x${viewport.height}`,
                style);
            await closePage(page);
        }
    });

test('F, L and the panel\'s buttons switch the view and the labels, and the address keeps them',
    async () => {
        const page = await openPage('#ds=100&dl=50&w2l=10');
        const pressed = () => page.evaluate(() => ['FitButton', 'LabelsButton'].map((id) =>
            document.getElementById(id).getAttribute('aria-pressed')));
        assert.deepEqual(await pressed(), ['false', 'false']);
        await page.keyboard.press('f');
        await expectPicture(page, [100, 50, 10], 'after F', { Fit: true, Labels: true });
        assert.deepEqual(await pressed(), ['true', 'true']);
        await page.waitForFunction(() => window.location.hash === '#ds=100&dl=50&w2l=10&fit=1');
        await page.keyboard.press('l');
        await expectPicture(page, [100, 50, 10], 'after L', { Fit: true });
        await page.waitForFunction(() =>
            window.location.hash === '#ds=100&dl=50&w2l=10&fit=1&labels=0');
        // The focused bar still takes its keys, and the address keeps the style as it moves.
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() =>
            window.location.hash === '#ds=101&dl=50&w2l=10&fit=1&labels=0');
        await page.click('#FitButton');
        await expectPicture(page, [101, 50, 10], 'after the button', {});
        await page.click('#LabelsButton');
        await expectPicture(page, [101, 50, 10], 'labels on the designed view', { Labels: true });
        assert.deepEqual(await pressed(), ['false', 'true']);
        await closePage(page);
    });

test('G and the Graph button show the brightness profile under the designed view, as the ' +
    'address asks', async () => {
    // Hidden by default; profile=1 opens with it, also where the page would open in the fit view.
    for (const [hash, viewport, style] of [
        ['#ds=250&dl=100&w2l=60&profile=1', designedViewport, { Profile: true }],
        ['#ds=250&dl=100&w2l=60&fit=1&profile=1', designedViewport, { Profile: true }],
        ['#ds=250&dl=100&w2l=60&profile=0', { width: 375, height: 667 },
            { Fit: true, Labels: true }],
    ]) {
        const page = await openPage(hash, viewport);
        await expectPicture(page, [250, 100, 60], `${hash} at ${viewport.width}`, style);
        await closePage(page);
    }
    {
        // A phone is narrower than any designed view that shows the shadow at the start values:
        // it shows one 505 pixels wide, shrunk, at the bottom of the area (541 high, over the
        // buttons' row and the lamp bar), the readout above it, and the tooltip explains the
        // picture's own columns.
        const phone = await openPage('#ds=250&dl=100&w2l=60&profile=1', { width: 375, height: 667 });
        const { canvas, readout, area } = await phone.evaluate(() => {
            const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
            return { canvas: box('Diagram'), readout: box('Readout'), area: box('PaintBox1') };
        });
        await expectPicture(phone, [250, 100, 60], 'on a phone', { Profile: true },
            { width: 505, height: 541 });
        assert.equal(canvas.bottom, area.bottom);
        assert.ok(readout.bottom <= canvas.top, `the readout ends at ${readout.bottom}`);
        // The left penumbra runs from column 115 to 290; row 90 lies over the band there.
        const scale = canvas.width / 505;
        await phone.mouse.move(canvas.left + 199 * scale, canvas.top + 90 * scale);
        await phone.mouse.move(canvas.left + 200.5 * scale, canvas.top + 90.5 * scale);
        await phone.waitForSelector('#ToolTip:not([hidden])');
        assert.match(await phone.$eval('#ToolTip', (tip) => tip.textContent),
            /^Penumbra: this point sees \d+ % of the lamp(\n|$)/);
        await closePage(phone);
    }
    const page = await openPage('#ds=100&dl=50&w2l=10');
    const pressed = () => page.evaluate(() => ['FitButton', 'ProfileButton'].map((id) =>
        document.getElementById(id).getAttribute('aria-pressed')));
    await page.keyboard.press('g');
    await expectPicture(page, [100, 50, 10], 'after G', { Profile: true });
    await page.waitForFunction(() => window.location.hash === '#ds=100&dl=50&w2l=10&profile=1');
    // The readout keeps above the graph.
    const [readoutBottom, graphTop] = await page.evaluate(() => [
        document.getElementById('Readout').getBoundingClientRect().bottom,
        document.getElementById('Diagram').getBoundingClientRect().top + 618 - 136]);
    assert.ok(readoutBottom <= graphTop, `the readout ends at ${readoutBottom}`);
    // The graph follows the bars, and the fit view and the graph turn each other off; the
    // graph turned off again brings back the fit view it ended.
    await page.keyboard.press('ArrowDown');
    await expectPicture(page, [101, 50, 10], 'moved', { Profile: true });
    await page.keyboard.press('f');
    await expectPicture(page, [101, 50, 10], 'after F', { Fit: true, Labels: true });
    assert.deepEqual(await pressed(), ['true', 'false']);
    await page.click('#ProfileButton');
    await expectPicture(page, [101, 50, 10], 'after the button', { Profile: true });
    assert.deepEqual(await pressed(), ['false', 'true']);
    await page.waitForFunction(() => window.location.hash ===
        '#ds=101&dl=50&w2l=10&fit=1&profile=1');
    await page.click('#ProfileButton');
    await expectPicture(page, [101, 50, 10], 'hidden again', { Fit: true, Labels: true });
    await page.keyboard.press('f');
    await expectPicture(page, [101, 50, 10], 'the designed view', {});
    await closePage(page);
});
