// The controls that can be seen: each bar's name and value in its track, following the bar and
// never under its thumb, and each view button's key in its corner, in every language and at the
// page's usual sizes: the designed one, a phone and a course page's frame.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';

import { closePage, designedViewport, expectPicture, openPage } from './pages.mjs';
import { WebBuild } from './reference.mjs';

const { catalogues } = await import(pathToFileURL(path.join(WebBuild, 'scripts',
    'PageTexts.mjs')).href);

const viewports = [designedViewport, { width: 375, height: 667 }, { width: 740, height: 420 }];
const captionNames = { ScrollBarDs: 'dsCaption', ScrollBarDl: 'dlCaption',
    ScrollBarW2l: 'w2lCaption' };

function caption(language, id, value) {
    const { texts } = catalogues[language];
    return texts.barCaption.replace('%1', texts[captionNames[id]]).replace('%2', value);
}

// Each bar's caption: its words, whether its words fit its box, and whether that box lies in
// the bar, off its thumb and off the drawing area.
async function captions(page) {
    return page.evaluate(() => {
        const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
            b.top < a.bottom;
        const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 &&
            a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
        const area = document.getElementById('PaintBox1').getBoundingClientRect();
        return Object.fromEntries(['ScrollBarDs', 'ScrollBarDl', 'ScrollBarW2l'].map((id) => {
            const bar = document.getElementById(id);
            const words = bar.querySelector('.caption');
            const box = words.getBoundingClientRect();
            const text = document.createRange();
            text.selectNodeContents(words);
            const glyphs = text.getBoundingClientRect();
            return [id, {
                text: words.textContent,
                fits: words.scrollWidth <= words.clientWidth &&
                    words.scrollHeight <= words.clientHeight && inside(glyphs, box),
                inBar: inside(box, bar.getBoundingClientRect()),
                offThumb: !meet(glyphs, bar.querySelector('.thumb').getBoundingClientRect()),
                offDrawing: !meet(box, area),
                fontSize: Number.parseFloat(getComputedStyle(words).fontSize),
            }];
        }));
    });
}

test('each bar shows its name and value, following it, off its thumb, at every size', async () => {
    // Each move as a user makes it, and the value it leads to.
    const moves = [
        ['ScrollBarDs', 'PageDown', { ScrollBarDs: 160 }],
        ['ScrollBarDs', 'End', { ScrollBarDs: 300 }],
        ['ScrollBarDl', 'Home', { ScrollBarDl: 5 }],
        ['ScrollBarW2l', 'ArrowRight', { ScrollBarW2l: 51 }],
        ['ScrollBarW2l', 'End', { ScrollBarW2l: 100 }],
        ['ScrollBarW2l', 'Home', { ScrollBarW2l: 0 }],
    ];
    for (const viewport of viewports) {
        const page = await openPage('', viewport);
        const values = { ScrollBarDs: 150, ScrollBarDl: 150, ScrollBarW2l: 50 };
        const check = async (step) => {
            const seen = await captions(page);
            for (const [id, value] of Object.entries(values)) {
                const where = `${viewport.width}x${viewport.height}, ${step}, ${id}`;
                assert.equal(seen[id].text, caption('en', id, value), where);
                assert.ok(seen[id].fits, `${where}: the words fit their place`);
                assert.ok(seen[id].inBar, `${where}: in the bar`);
                assert.ok(seen[id].offThumb, `${where}: off the thumb`);
                assert.ok(seen[id].offDrawing, `${where}: off the drawing area`);
            }
        };
        await check('at start');
        for (const [id, key, after] of moves) {
            await page.focus('#' + id);
            await page.keyboard.press(key);
            Object.assign(values, after);
            await check(`${key} on ${id}`);
        }
        await closePage(page);
    }
});

// The page at its designed size shows the window's drawing area, pixel for pixel: the words
// in the bars take nothing from it.
test('the drawing area keeps its designed size and picture', async () => {
    const page = await openPage();
    const area = await page.$eval('#PaintBox1', (box) => [box.clientWidth, box.clientHeight]);
    assert.deepEqual(area, [725, 618]);
    await expectPicture(page, [150, 150, 50], 'designed size');
    await closePage(page);
});

test('languages by sizes: buttons hold their words and keys, no text under 11 pixels', async () => {
    const keys = { FitButton: 'F', LabelsButton: 'L', ProfileButton: 'G', PredictButton: 'P',
        LampButton: 'K', ResetButton: 'R', HelpButton: '?', EclipseButton: 'E' };
    for (const language of Object.keys(catalogues)) {
        for (const viewport of viewports) {
            const where = `${language} at ${viewport.width}x${viewport.height}`;
            const page = await openPage(`#lang=${language}`, viewport);
            const seen = await captions(page);
            for (const [id, value] of Object.entries({ ScrollBarDs: 150, ScrollBarDl: 150,
                ScrollBarW2l: 50 })) {
                assert.equal(seen[id].text, caption(language, id, value), `${where}, ${id}`);
                assert.ok(seen[id].fits, `${where}, ${id}: "${seen[id].text}" fits its place`);
                assert.ok(seen[id].offThumb, `${where}, ${id}: off the thumb`);
            }
            const found = await page.evaluate((keys) => {
                const problems = [];
                for (const button of document.querySelectorAll('.corner button')) {
                    const words = document.createRange();
                    words.selectNodeContents(button);
                    const style = getComputedStyle(button);
                    const box = button.getBoundingClientRect();
                    // The key takes the 9 pixels at the right of a view button.
                    const right = box.right - Number.parseFloat(style.borderRightWidth) -
                        (keys[button.id] === undefined ? 0 : 9);
                    const lines = new Set([...words.getClientRects()].map((r) => r.top)).size;
                    const lineHeight = Number.parseFloat(style.lineHeight) ||
                        1.2 * Number.parseFloat(style.fontSize);
                    if (button.scrollWidth > button.clientWidth ||
                        lines * lineHeight > button.clientHeight ||
                        [...words.getClientRects()].some((r) => r.right > right + 0.5)) {
                        problems.push(`${button.id} "${button.textContent}" is wider or taller ` +
                            'than its place beside the key');
                    }
                    const key = getComputedStyle(button, '::after');
                    if (keys[button.id] !== undefined && key.content !== `"${keys[button.id]}"`) {
                        problems.push(`${button.id} shows the key ${key.content}`);
                    }
                    if (keys[button.id] !== undefined && Number.parseFloat(key.fontSize) < 11) {
                        problems.push(`${button.id}'s key is ${key.fontSize}`);
                    }
                }
                // Every text that is shown, in any element.
                for (const element of document.querySelectorAll('body *')) {
                    const shown = [...element.childNodes].some((node) =>
                        node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '');
                    if (shown && element.checkVisibility() &&
                        Number.parseFloat(getComputedStyle(element).fontSize) < 11) {
                        problems.push(`"${element.textContent.slice(0, 30)}" is ` +
                            getComputedStyle(element).fontSize);
                    }
                }
                return problems;
            }, keys);
            assert.deepEqual(found, [], where);
            await closePage(page);
        }
    }
});

// In the eclipse view the two vertical bars carry the distances in kilometres, in the language's
// grouping, at both ends of their ranges, whatever the language and the size.
test('the eclipse view\'s bars show the distances, off their thumbs, in every language and size',
    async () => {
        for (const language of Object.keys(catalogues)) {
            const { texts } = catalogues[language];
            const grouped = new Intl.NumberFormat(language);
            for (const viewport of viewports) {
                const page = await openPage(`#eclipse=1&lang=${language}`, viewport);
                for (const [key, moon, sun] of [['Home', 356400, 147000000],
                    ['End', 406700, 152200000]]) {
                    for (const id of ['ScrollBarDs', 'ScrollBarDl']) {
                        await page.focus('#' + id);
                        await page.keyboard.press(key);
                    }
                    const seen = await captions(page);
                    for (const [id, name, value] of [['ScrollBarDs', 'moonCaption', moon],
                        ['ScrollBarDl', 'sunCaption', sun]]) {
                        const where = `${language} at ${viewport.width}x${viewport.height}, ${key}, ${id}`;
                        assert.equal(seen[id].text, texts[name].replace('%1',
                            grouped.format(value)), where);
                        assert.ok(seen[id].fits, `${where}: "${seen[id].text}" fits its place`);
                        assert.ok(seen[id].inBar && seen[id].offThumb && seen[id].offDrawing,
                            `${where}: in the bar, off the thumb and the drawing area`);
                        assert.ok(seen[id].fontSize >= 11, where);
                    }
                }
                await closePage(page);
            }
        }
    });

// At the plate's real width the words give the values in centimetres, a pixel a fiftieth of the
// plate, in the language's decimals, and they follow the bar as in pixels.
test('the bars\' values in centimetres at the plate\'s real width', async () => {
    for (const [hash, language, expected] of [
        ['#units=cm&plate=5', 'en', ['Plate to screen: 15.00 cm', 'Plate to screen: 30.00 cm']],
        ['#units=cm&plate=2.5&lang=de', 'de', ['Platte bis Schirm: 7,50\u00a0cm',
            'Platte bis Schirm: 15,00\u00a0cm']],
    ]) {
        const page = await openPage(hash);
        const { ScrollBarDs: before } = await captions(page);
        assert.equal(before.text, expected[0], language);
        await page.focus('#ScrollBarDs');
        await page.keyboard.press('End');
        const { ScrollBarDs: after } = await captions(page);
        assert.equal(after.text, expected[1], language);
        assert.ok(after.fits && after.offThumb, language);
        await closePage(page);
    }
});
