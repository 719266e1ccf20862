// The page in Debian's Chromium, opened from disk and driven by keys, mouse and touch as a
// person would: after each step the bars hold the expected values and the canvas holds exactly
// the native renderer's pixels.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import test, { after } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchChromium } from './chromium.mjs';
import { NativePixels, PagePath, PictureDifference } from './reference.mjs';

const browser = await launchChromium();
after(() => browser.close());

const PageUrl = pathToFileURL(PagePath).href;
const DesignedViewport = { width: 825, height: 668 };
const Bars = ['ScrollBarDs', 'ScrollBarDl', 'ScrollBarW2l'];

// Opens the page at `hash` and waits for its first picture. Every error the page reports, and
// every request it makes beyond the file, is collected; each test ends by checking that there
// were none.
async function OpenPage(hash = '', viewport = DesignedViewport) {
    const page = await browser.newPage();
    page.errors = [];
    // The page is one file: it asks for nothing beyond itself and the data it carries.
    page.on('request', (request) => {
        if (!/^(file|data):/.test(request.url())) {
            page.errors.push(`a request for ${request.url()}`);
        }
    });
    page.on('pageerror', (error) => page.errors.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error') {
            page.errors.push(message.text());
        }
    });
    // Counts the pictures handed to the canvas, to see one redraw per reported position.
    await page.evaluateOnNewDocument(() => {
        window.pictureCount = 0;
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (...parts) {
            window.pictureCount += 1;
            return put.apply(this, parts);
        };
    });
    await page.setViewport(viewport);
    await page.goto(PageUrl + hash);
    await page.waitForSelector('#Diagram:not([aria-busy])');
    return page;
}

async function ClosePage(page) {
    assert.deepEqual(page.errors, []);
    await page.close();
}

async function Values(page) {
    return page.evaluate((bars) => bars.map((id) =>
        Number(document.getElementById(id).getAttribute('aria-valuenow'))), Bars);
}

async function CanvasPixels(page) {
    const { width, height, data } = await page.evaluate(() => {
        const canvas = document.getElementById('Diagram');
        if (canvas.width === 0 || canvas.height === 0) {
            return { width: canvas.width, height: canvas.height, data: '' };
        }
        const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let text = '';
        for (let index = 0; index < bytes.length; index += 0x8000) {
            text += String.fromCharCode.apply(null, bytes.subarray(index, index + 0x8000));
        }
        return { width: canvas.width, height: canvas.height, data: btoa(text) };
    });
    return { width, height, pixels: Buffer.from(data, 'base64') };
}

// The canvas's size and a digest of its pixels, which is much quicker to fetch than the pixels.
async function CanvasDigest(page) {
    return page.evaluate(async () => {
        const canvas = document.getElementById('Diagram');
        const bytes = canvas.width === 0 || canvas.height === 0 ? new Uint8Array(0)
            : canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
        return { width: canvas.width, height: canvas.height,
            digest: Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('') };
    });
}

// The bars show `values`, and the canvas, the size of the drawing area, holds the native
// picture of them.
async function ExpectPicture(page, values, step = '', style = {}) {
    assert.deepEqual(await Values(page), values, step);
    const area = await page.evaluate(() => {
        const box = document.getElementById('PaintBox1');
        return { width: box.clientWidth, height: box.clientHeight };
    });
    const { width, height, digest } = await CanvasDigest(page);
    assert.deepEqual({ width, height }, area, `${step}: the canvas has the drawing area's size`);
    const [Ds, Dl, W2l] = values;
    const [native] = NativePixels([{ Width: width, Height: height, Ds, Dl, W2l, ...style }]);
    if (crypto.createHash('sha256').update(native).digest('hex') !== digest) {
        const { pixels } = await CanvasPixels(page);
        assert.equal(PictureDifference(pixels, native, width), '', step);
    }
}

async function Focused(page) {
    return page.evaluate(() => document.activeElement.id);
}

// Where the parts of a bar are on the page, and the thumb's free travel.
async function BarGeometry(page, id) {
    return page.evaluate((id) => {
        const bar = document.getElementById(id);
        const box = (element) => {
            const r = element.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height,
                centerX: r.x + r.width / 2, centerY: r.y + r.height / 2 };
        };
        const vertical = bar.classList.contains('vertical');
        const track = bar.querySelector('.track');
        const thumb = bar.querySelector('.thumb');
        return {
            bar: box(bar), track: box(track), thumb: box(thumb),
            decrease: box(bar.querySelector('.decrease')),
            increase: box(bar.querySelector('.increase')),
            free: vertical ? track.clientHeight - thumb.offsetHeight
                : track.clientWidth - thumb.offsetWidth,
            thumbOffset: vertical
                ? thumb.getBoundingClientRect().y - track.getBoundingClientRect().y
                : thumb.getBoundingClientRect().x - track.getBoundingClientRect().x,
        };
    }, id);
}

test('opened from disk, the page shows the window at its start', async () => {
    const page = await OpenPage();
    assert.equal(await page.title(), 'Dimmerlin');
    assert.match(await page.$eval('link[rel="icon"]', (link) => link.href),
        /^data:image\/png;base64,/);
    assert.equal(await Focused(page), 'ScrollBarDs');
    // Each bar 50 pixels thick, the drawing area the rest: 725 by 618 in the designed window.
    const sizes = await page.evaluate(() => ['ScrollBarDs', 'ScrollBarDl', 'ScrollBarW2l',
        'PaintBox1'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.x, r.y, r.width, r.height];
    }));
    assert.deepEqual(sizes, [[0, 0, 50, 618], [775, 0, 50, 618], [50, 618, 725, 50],
        [50, 0, 725, 618]]);
    const focusRing = await page.$eval('#ScrollBarDs', (bar) => getComputedStyle(bar).outlineStyle);
    assert.notEqual(focusRing, 'none');
    await ExpectPicture(page, [150, 150, 50], 'at start');
    await ClosePage(page);
});

test('the keys move the focused bar as in the window, and Tab goes Ds, Dl, W2l', async () => {
    const page = await OpenPage();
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
    let before = await Values(page);
    for (const [key, values, focus] of steps) {
        await page.keyboard.press(key);
        if (focus) {
            assert.equal(await Focused(page), focus, `after ${key}`);
        }
        await ExpectPicture(page, values, `after ${key}`);
        // One redraw for a change, none for a key that cannot move the bar any further.
        const changed = values.some((value, index) => value !== before[index]);
        const now = await page.evaluate(() => window.pictureCount);
        assert.equal(now - pictures, changed ? 1 : 0, `redraws after ${key}`);
        pictures = now;
        before = values;
    }
    await ClosePage(page);
});

test('a change redraws inside its input event, before the event returns', async () => {
    const page = await OpenPage();
    const redraws = await page.evaluate(() => {
        const before = window.pictureCount;
        document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
            { key: 'PageDown', bubbles: true, cancelable: true }));
        return window.pictureCount - before;
    });
    assert.equal(redraws, 1);
    await ExpectPicture(page, [160, 150, 50], 'after the event');
    await ClosePage(page);
});

test('a thumb drag redraws at every reported position and reaches the end', async () => {
    const page = await OpenPage();
    const start = await BarGeometry(page, 'ScrollBarDl');
    const x = start.thumb.centerX;
    let y = start.thumb.centerY;
    await page.mouse.move(x, y);
    await page.mouse.down();
    assert.equal(await Focused(page), 'ScrollBarDl', 'a click gives the bar the focus');
    for (const delta of [7, 23, -11, 40]) {
        const pictures = await page.evaluate(() => window.pictureCount);
        y += delta;
        await page.mouse.move(x, y);
        const offset = start.thumbOffset + (y - start.thumb.centerY);
        const expected = Math.min(300, Math.max(5, Math.round(5 + offset * 295 / start.free)));
        await ExpectPicture(page, [150, expected, 50], `dragged to ${y}`);
        assert.equal(await page.evaluate(() => window.pictureCount) - pictures, 1);
    }
    // Past the end of the track the bar stays at its maximum.
    await page.mouse.move(x, start.track.y + start.track.height + 200);
    await page.mouse.up();
    await ExpectPicture(page, [150, 300, 50], 'dragged past the end');
    await ClosePage(page);
});

test('a click in the track moves by 10, on an arrow by 1, a wheel notch by 3', async () => {
    const page = await OpenPage();
    const clicks = [
        ['ScrollBarDs', 'below', [160, 150, 50]], ['ScrollBarDs', 'above', [150, 150, 50]],
        ['ScrollBarDs', 'increase', [151, 150, 50]], ['ScrollBarDs', 'decrease', [150, 150, 50]],
        ['ScrollBarW2l', 'below', [150, 150, 60]], ['ScrollBarW2l', 'decrease', [150, 150, 59]],
        ['ScrollBarDl', 'above', [150, 140, 59]], ['ScrollBarDl', 'increase', [150, 141, 59]],
    ];
    for (const [id, where, values] of clicks) {
        const bar = await BarGeometry(page, id);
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
        await ExpectPicture(page, values, `a click ${where} on ${id}`);
        assert.equal(await Focused(page), id);
    }
    // A notch of the wheel over a bar moves it by 3, as in the window; the page stays put.
    for (const [id, delta, values] of [['ScrollBarDl', 100, [150, 144, 59]],
        ['ScrollBarW2l', -100, [150, 144, 56]]]) {
        const bar = await BarGeometry(page, id);
        await page.mouse.move(bar.track.centerX, bar.track.centerY);
        await page.mouse.wheel({ deltaY: delta });
        await page.waitForFunction((id, value) => document.getElementById(id)
            .getAttribute('aria-valuenow') === String(value), {}, id, values[Bars.indexOf(id)]);
        await ExpectPicture(page, values, `a wheel notch on ${id}`);
    }
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
    await ClosePage(page);
});

test('a finger drags a thumb', async () => {
    const viewport = { ...DesignedViewport, hasTouch: true, isMobile: false };
    const page = await OpenPage('', viewport);
    const start = await BarGeometry(page, 'ScrollBarW2l');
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
        await ExpectPicture(page, [150, 150, expected], `touched at ${x}`);
    }
    await page.touchscreen.touchEnd();
    // The finger moved the bar, not the page.
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
    await ClosePage(page);
});

test('the address opens a view and follows the bars without new history entries', async () => {
    const page = await OpenPage('#ds=250&dl=100&w2l=60');
    await ExpectPicture(page, [250, 100, 60], 'opened from the address');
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
    await ExpectPicture(page, [10, 20, 0], 'after the address changed');
    await ClosePage(page);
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
        const page = await OpenPage(address);
        await ExpectPicture(page, values, address.slice(0, 40));
        await ClosePage(page);
    }
});

test('a new size of the page redraws at that size; below 100 by 50 the page scrolls', async () => {
    const page = await OpenPage('#w2l=30');
    await page.setViewport({ width: 640, height: 420 });
    await page.waitForFunction(() => document.getElementById('Diagram').width === 540);
    await ExpectPicture(page, [150, 150, 30], 'at 640 by 420');
    await page.setViewport({ width: 1300, height: 500 });
    await page.waitForFunction(() => document.getElementById('Diagram').width === 1200);
    await ExpectPicture(page, [150, 150, 30], 'at 1300 by 500');
    await page.setViewport({ width: 70, height: 30 });
    await page.waitForFunction(() => document.getElementById('Diagram').width === 0);
    await ExpectPicture(page, [150, 150, 30], 'at 70 by 30');
    const layout = await page.evaluate(() => ({
        page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        dl: document.getElementById('ScrollBarDl').getBoundingClientRect().x,
    }));
    assert.deepEqual(layout, { page: [100, 50], dl: 50 });
    await ClosePage(page);
});

test('at a device pixel ratio of 2 each diagram pixel is a sharp 2 by 2 block', async () => {
    const page = await OpenPage('', { ...DesignedViewport, deviceScaleFactor: 2 });
    await ExpectPicture(page, [150, 150, 50], 'at ratio 2');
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
    await ClosePage(page);
});

test('screen readers hear each bar\'s name, range and value, and the picture\'s values',
    async () => {
        const page = await OpenPage('#ds=40');
        await page.keyboard.press('PageDown');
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
        assert.deepEqual(bars, [
            { name: 'Plate to screen distance',
                description: 'Distance from the plate to the screen, 0 to 300',
                orientation: 'vertical', min: 0, max: 300, value: 50 },
            { name: 'Lamp to plate distance',
                description: 'Distance from the lamp to the plate, 5 to 300',
                orientation: 'vertical', min: 5, max: 300, value: 150 },
            { name: 'Lamp half-width',
                description: 'Half-width of the lamp, 0 to 100; 0 is a point lamp',
                orientation: 'horizontal', min: 0, max: 100, value: 50 },
        ]);
        const images = nodes.filter((node) => node.role === 'image' || node.role === 'img');
        assert.deepEqual(images.map((node) => node.name), ['Shadow diagram: plate to screen ' +
            'distance 50, lamp to plate distance 150, lamp half-width 50']);
        const focused = nodes.filter((node) => node.focused).map((node) => node.name);
        assert.deepEqual(focused, ['Plate to screen distance']);
        await ClosePage(page);
    });

test('a browser that cannot run the renderer shows a message instead of a broken page',
    async () => {
        const page = await browser.newPage();
        // As in a browser without WebAssembly's SIMD or exceptions: compiling the module fails.
        await page.evaluateOnNewDocument(() => {
            WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('SIMD'));
        });
        await page.goto(PageUrl);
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
        assert.deepEqual(await Values(page), [300, 150, 50]);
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
    await page.goto(PageUrl + '#ds=90&dl=60&w2l=0');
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

test('phones and course frames open in the fit view with labels, the designed size does not',
    async () => {
        const cases = [
            ['', { width: 375, height: 667 }, { Fit: true, Labels: true }],
            ['', { width: 740, height: 420 }, { Fit: true, Labels: true }],
            ['', DesignedViewport, {}],
            ['', { width: 1366, height: 768 }, {}],
            ['#fit=0', { width: 375, height: 667 }, {}],
            ['#fit=1&labels=0', DesignedViewport, { Fit: true }],
            ['#labels=1', DesignedViewport, { Labels: true }],
            ['#w2l=40&fit=2&labels=yes', { width: 375, height: 667 },
                { Fit: true, Labels: true }],
        ];
        for (const [address, viewport, style] of cases) {
            const page = await OpenPage(address, viewport);
            const values = await Values(page);
            await ExpectPicture(page, values, `${address} at ${viewport.width}x${viewport.height}`,
                style);
            await ClosePage(page);
        }
    });

test('F, L and the panel\'s buttons switch the view and the labels, and the address keeps them',
    async () => {
        const page = await OpenPage('#ds=100&dl=50&w2l=10');
        const pressed = () => page.evaluate(() => ['FitButton', 'LabelsButton'].map((id) =>
            document.getElementById(id).getAttribute('aria-pressed')));
        assert.deepEqual(await pressed(), ['false', 'false']);
        await page.keyboard.press('f');
        await ExpectPicture(page, [100, 50, 10], 'after F', { Fit: true, Labels: true });
        assert.deepEqual(await pressed(), ['true', 'true']);
        await page.waitForFunction(() => window.location.hash === '#ds=100&dl=50&w2l=10&fit=1');
        await page.keyboard.press('l');
        await ExpectPicture(page, [100, 50, 10], 'after L', { Fit: true });
        await page.waitForFunction(() =>
            window.location.hash === '#ds=100&dl=50&w2l=10&fit=1&labels=0');
        // The focused bar still takes its keys, and the address keeps the style as it moves.
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() =>
            window.location.hash === '#ds=101&dl=50&w2l=10&fit=1&labels=0');
        await page.click('#FitButton');
        await ExpectPicture(page, [101, 50, 10], 'after the button', {});
        await page.click('#LabelsButton');
        await ExpectPicture(page, [101, 50, 10], 'labels on the designed view', { Labels: true });
        assert.deepEqual(await pressed(), ['false', 'true']);
        await ClosePage(page);
    });
