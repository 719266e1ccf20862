// Opening the page in Debian's Chromium and reading what it shows, for the page's tests: each
// test file that imports this gets one browser, closed when its tests end.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import { after } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchChromium } from './chromium.mjs';
import { NativePixels, PagePath, PictureDifference } from './reference.mjs';

export const browser = await launchChromium();
after(() => browser.close());

export const pageUrl = pathToFileURL(PagePath).href;
export const designedViewport = { width: 825, height: 668 };
export const barIds = ['ScrollBarDs', 'ScrollBarDl', 'ScrollBarW2l'];

// Opens the page at `hash` (which may begin with a query) and waits for its first picture and
// readout;
// `languages` stand for the browser's preferred languages. Every error the page reports, and
// every request it makes beyond the file, is collected; each test ends by checking that there
// were none.
export async function openPage(hash = '', viewport = designedViewport, languages = ['en-US']) {
    const page = await browser.newPage();
    page.errors = [];
    // The page is one file: it asks for nothing beyond itself and the data it carries.
    page.on('request', (request) => {
        if (!/^(file|data|blob):/.test(request.url())) {
            page.errors.push(`a request for ${request.url()}`);
        }
    });
    page.on('pageerror', (error) => page.errors.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error') {
            page.errors.push(message.text());
        }
    });
    await page.evaluateOnNewDocument((languages) => {
        Object.defineProperty(navigator, 'languages', { get: () => languages });
        Object.defineProperty(navigator, 'language', { get: () => languages[0] });
    }, languages);
    // Counts the pictures handed to the canvas, to see one redraw per reported position.
    await page.evaluateOnNewDocument(() => {
        window.pictureCount = 0;
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (...parts) {
            window.pictureCount += 1;
            return put.apply(this, parts);
        };
    });
    await page.evaluateOnNewDocument(keepTimers);
    await page.setViewport(viewport);
    await page.goto(pageUrl + hash);
    await page.waitForSelector('#Diagram:not([aria-busy])');
    // The readout follows in the next frame, or in predict mode the prediction's line.
    await page.waitForFunction(() => document.getElementById('ReadoutText').textContent !== '' ||
        document.getElementById('PredictionText').textContent !== '');
    return page;
}

// Runs in the page: keeps count of its timers due within a few seconds (a tooltip's rest, a long
// press, a readout settling) that have neither run nor been cleared.
function keepTimers() {
    const pending = new Set();
    const set = window.setTimeout;
    const clear = window.clearTimeout;
    window.setTimeout = (handler, delay = 0, ...parts) => {
        if (typeof handler !== 'function' || delay > 5000) {
            return set(handler, delay, ...parts);
        }
        const id = set((...given) => {
            pending.delete(id);
            handler(...given);
        }, delay, ...parts);
        pending.add(id);
        return id;
    };
    window.clearTimeout = (id) => {
        pending.delete(id);
        clear(id);
    };
    window.pendingTimers = () => pending.size;
}

// Waits until every timer that the page has set has run or been cleared: after that, what did
// not happen will not happen without another event. A test of something that must not appear
// waits for this, not for a guessed time.
export async function timersSettled(page) {
    await page.waitForFunction(() => window.pendingTimers() === 0);
}

export async function closePage(page) {
    assert.deepEqual(page.errors, []);
    await page.close();
}

export async function barValues(page) {
    return page.evaluate((bars) => bars.map((id) =>
        Number(document.getElementById(id).getAttribute('aria-valuenow'))), barIds);
}

export async function canvasPixels(page) {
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
export async function canvasDigest(page) {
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
// picture of them, in the style given (as NativePixels takes it). With `shrunk`, the canvas holds
// a picture of the size given ({ width, height }) instead, shrunk into the area.
export async function expectPicture(page, values, step = '', style = {}, shrunk = null) {
    assert.deepEqual(await barValues(page), values, step);
    const area = await page.evaluate(() => {
        const box = document.getElementById('PaintBox1');
        return { width: box.clientWidth, height: box.clientHeight };
    });
    const { width, height, digest } = await canvasDigest(page);
    assert.deepEqual({ width, height }, shrunk ?? area,
        `${step}: the canvas has the drawing area's size`);
    const [Ds, Dl, W2l] = values;
    const [native] = NativePixels([{ Width: width, Height: height, Ds, Dl, W2l, ...style }]);
    if (crypto.createHash('sha256').update(native).digest('hex') !== digest) {
        const { pixels } = await canvasPixels(page);
        assert.equal(PictureDifference(pixels, native, width), '', step);
    }
}

export async function focusedId(page) {
    return page.evaluate(() => document.activeElement.id);
}

// Where the parts of a bar are on the page, and the thumb's free travel.
export async function barGeometry(page, id) {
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
