// How long one redraw of the page takes in Debian's Chromium, against the floor any page
// showing such a picture has to pay: handing a prepared image of the same size to the canvas.
//   node bench/web/page-speed.mjs [build-web/dimmerlin.html]
// A redraw here is what one key press on a bar does: the renderer paints the picture, the
// canvas takes its pixels, and the bar, its tooltip and the picture's text follow. Batches of
// redraws and of bare hand-overs alternate.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launchChromium } from '../../tests/web/chromium.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const pagePath = path.resolve(process.argv[2] || path.join(top, 'build-web/dimmerlin.html'));
if (!fs.existsSync(pagePath)) {
    console.error(`page-speed: no page at ${pagePath} (make web)`);
    process.exit(2);
}

// puppeteer-core comes with the page's tests (make web-test-tools).
const browser = await launchChromium();

// Runs in the page: alternates batches of redraws (a key down, then a key up, on the focused
// bar) and of bare hand-overs of a prepared image, and returns the median and the best batch of
// each, in microseconds per redraw or hand-over. On a busy machine the best batches say more
// about the page than the medians.
async function Measure(page) {
    return page.evaluate(() => {
        const batch = 100;
        const rounds = 30;
        const canvas = document.getElementById('Diagram');
        const context = canvas.getContext('2d');
        const prepared = context.getImageData(0, 0, canvas.width, canvas.height);
        const bar = document.activeElement;
        const press = (key) => bar.dispatchEvent(new KeyboardEvent('keydown',
            { key, bubbles: true, cancelable: true }));
        const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
        const redraws = [];
        const floors = [];
        for (let round = 0; round < rounds + 1; ++round) {
            let start = performance.now();
            for (let index = 0; index < batch; ++index) {
                press(index % 2 ? 'ArrowUp' : 'ArrowDown');
            }
            const redraw = (performance.now() - start) / batch * 1000;
            start = performance.now();
            for (let index = 0; index < batch; ++index) {
                context.putImageData(prepared, 0, 0);
            }
            const floor = (performance.now() - start) / batch * 1000;
            // The first round warms the code up and is not counted.
            if (round > 0) {
                redraws.push(redraw);
                floors.push(floor);
            }
        }
        return { width: canvas.width, height: canvas.height, redraw: median(redraws),
            floor: median(floors), bestRedraw: Math.min(...redraws), bestFloor: Math.min(...floors) };
    });
}

// Each case with the steps that set it up before the left bar takes the keys.
const checkedPrediction = async (page) => {
    for (const key of ['Space', 'Space', 'Space', 'Space', 'Enter']) {
        await page.keyboard.press(key);
    }
};
const cases = [
    ['initial (Ds 150, Dl 150, W2l 50)', '#ds=150&dl=150&w2l=50'],
    ['extreme (Ds 300, Dl 5, W2l 100)', '#ds=299&dl=5&w2l=100'],
    ['initial with the profile graph', '#ds=150&dl=150&w2l=50&profile=1'],
    ['initial in predict mode, checked', '#ds=150&dl=150&w2l=50&predict=1', checkedPrediction],
];
try {
    console.log(`${await browser.version()}, ${new Date().toISOString().slice(0, 10)}`);
    for (const [name, hash, setUp] of cases) {
        const page = await browser.newPage();
        await page.setViewport({ width: 825, height: 668 });
        await page.goto(pathToFileURL(pagePath).href + hash);
        await page.waitForSelector('#Diagram:not([aria-busy])');
        await setUp?.(page);
        await page.focus('#ScrollBarDs');
        const result = await Measure(page);
        const line = (redraw, floor) => `redraw ${redraw.toFixed(0)} µs, hand-over of a ` +
            `prepared image ${floor.toFixed(0)} µs, ratio ${(redraw / floor).toFixed(2)}`;
        console.log(`${name}, ${result.width} by ${result.height}:\n` +
            `  median: ${line(result.redraw, result.floor)}\n` +
            `  best:   ${line(result.bestRedraw, result.bestFloor)}`);
        await page.close();
    }
} finally {
    await browser.close();
}
