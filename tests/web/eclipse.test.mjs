// The eclipse view in Debian's Chromium: E and its button switch it, the left and right bars
// carry the Earth-Moon and Earth-Sun distances in the model's steps, the address keeps them, the
// classroom's switches wait, and leaving gives the classroom back; each picture is the native
// renderer's DrawEclipse.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';

import { barValues, canvasPixels, closePage, expectPicture, openPage } from './pages.mjs';
import { LoadModule, NativePixels, PictureDifference, WebBuild } from './reference.mjs';

const { eclipseToolTipSentence } = await import(pathToFileURL(path.join(WebBuild, 'scripts',
    'SceneModel.mjs')).href);

// The canvas holds the native eclipse at these distances, the bars show them, and the lamp bar
// is hidden.
async function expectEclipse(page, moon, sun, step) {
    const [moonBar, sunBar] = await barValues(page);
    assert.deepEqual([moonBar, sunBar], [moon, sun], step);
    assert.equal(await page.$eval('#ScrollBarW2l', (bar) => getComputedStyle(bar).visibility),
        'hidden', step);
    const { width, height, pixels } = await canvasPixels(page);
    const [native] = NativePixels([{ Width: width, Height: height, Eclipse: true, Moon: moon,
        Sun: sun }]);
    assert.equal(PictureDifference(pixels, native, width), '', step);
}

const press = async (page, key) => {
    await page.keyboard.press(key);
};

test('E and the Eclipse button switch the view; the bars step the distances and leaving gives ' +
    'the classroom back', async () => {
    const page = await openPage('#ds=250&dl=100&w2l=60&lamp=rgb&fit=0');
    await expectPicture(page, [250, 100, 60], 'the classroom', { Lamp: 'rgb' });
    await press(page, 'e');
    await expectEclipse(page, 384400, 149600000, 'after E');
    await page.waitForFunction(() => window.location.hash ===
        '#ds=250&dl=100&w2l=60&fit=0&lamp=rgb&eclipse=1&moon=384400&sun=149600000');
    const named = await page.evaluate(() => ['ScrollBarDs', 'ScrollBarDl'].map((id) => {
        const bar = document.getElementById(id);
        return [bar.getAttribute('aria-label'), bar.getAttribute('aria-valuemin'),
            bar.getAttribute('aria-valuemax'), bar.getAttribute('aria-valuetext'),
            bar.querySelector('.caption').textContent];
    }));
    assert.deepEqual(named, [
        ['Earth to Moon distance', '356400', '406700', '384,400 km', 'Earth to Moon: 384,400 km'],
        ['Earth to Sun distance', '147000000', '152200000', '149,600,000 km',
            'Earth to Sun: 149,600,000 km'],
    ]);
    assert.equal(await page.$eval('#EclipseButton', (button) =>
        button.getAttribute('aria-pressed')), 'true');
    // An arrow steps a distance by the table's step, a page by ten, Home and End to its ends.
    await page.focus('#ScrollBarDs');
    for (const [key, moon] of [['ArrowDown', 384500], ['PageDown', 385500], ['ArrowUp', 385400]]) {
        await press(page, key);
        await expectEclipse(page, moon, 149600000, `${key} on the Moon's bar`);
    }
    await page.focus('#ScrollBarDl');
    for (const [key, sun] of [['ArrowDown', 149700000], ['PageUp', 148700000],
        ['Home', 147000000]]) {
        await press(page, key);
        await expectEclipse(page, 385400, sun, `${key} on the Sun's bar`);
    }
    // A dragged thumb stops on the steps too.
    const thumb = await page.$eval('#ScrollBarDs .thumb', (part) => {
        const r = part.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    await page.mouse.move(thumb.x, thumb.y);
    await page.mouse.down();
    await page.mouse.move(thumb.x, thumb.y + 37, { steps: 5 });
    await page.mouse.up();
    const [dragged] = await barValues(page);
    assert.ok(dragged > 385400 && (dragged - 356400) % 100 === 0, `dragged to ${dragged}`);
    await expectEclipse(page, dragged, 147000000, 'after the drag');
    await page.focus('#ScrollBarDs');
    await press(page, 'Home');
    await press(page, 'PageDown');
    await page.waitForFunction(() => window.location.hash.endsWith('&moon=357400&sun=147000000'));
    // The classroom's switches, the lamp and the presets wait: their keys do nothing, their
    // controls are disabled.
    for (const key of ['f', 'l', 'g', 'p', 'k']) {
        await press(page, key);
    }
    await expectEclipse(page, 357400, 147000000, 'after F, L, G, P and K');
    assert.deepEqual(await page.evaluate(() => ['FitButton', 'LabelsButton', 'ProfileButton',
        'PredictButton', 'LampButton', 'PresetList'].filter((id) =>
        !document.getElementById(id).disabled)), []);
    assert.equal(await page.$eval('#Prediction', (line) => line.hidden), true);
    // Leaving gives back the classroom's bars, lamp and view; coming back the distances.
    await press(page, 'e');
    await expectPicture(page, [250, 100, 60], 'after E again', { Lamp: 'rgb' });
    await page.waitForFunction(() => window.location.hash === '#ds=250&dl=100&w2l=60&fit=0&lamp=rgb');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('ScrollBarDs')
        .getAttribute('aria-label'), document.getElementById('ScrollBarDs')
        .getAttribute('aria-valuemax'), getComputedStyle(document.getElementById('ScrollBarW2l'))
        .visibility, document.getElementById('FitButton').disabled]),
    ['Plate to screen distance', '300', 'visible', false]);
    await page.click('#EclipseButton');
    await expectEclipse(page, 357400, 147000000, 'the button, with the distances kept');
    await page.click('#EclipseButton');
    await expectPicture(page, [250, 100, 60], 'the button again', { Lamp: 'rgb' });
    // R ends the view first, and resets the classroom.
    await press(page, 'e');
    await press(page, 'r');
    await expectPicture(page, [150, 150, 50], 'after R');
    await page.waitForFunction(() => window.location.hash === '');
    await closePage(page);
});

test('the address opens the view at its distances, is followed in an open page, and bad values ' +
    'are ignored', async () => {
    const page = await openPage('#eclipse=1&moon=356700&sun=152100000');
    await expectEclipse(page, 356700, 152100000, 'the widest total eclipse');
    await page.evaluate(() => {
        window.location.hash = '#eclipse=1&moon=406700&sun=147000000';
    });
    await page.waitForFunction(() => document.getElementById('ScrollBarDs')
        .getAttribute('aria-valuenow') === '406700');
    await expectEclipse(page, 406700, 147000000, 'typed into the open page');
    await page.evaluate(() => {
        window.location.hash = '#ds=20&eclipse=0';
    });
    await page.waitForFunction(() => document.getElementById('ScrollBarDs')
        .getAttribute('aria-valuenow') === '20');
    await expectPicture(page, [20, 150, 50], 'eclipse=0 ends it');
    await closePage(page);
    for (const address of ['#eclipse=1&moon=384450&sun=1', '#eclipse=1&moon=406800',
        '#eclipse=1&moon=356700&moon=356800&sun=147000000.5', '#eclipse=1&predict=1']) {
        const opened = await openPage(address);
        await expectEclipse(opened, 384400, 149600000, address);
        await closePage(opened);
    }
    for (const address of ['#eclipse=2&moon=356700', '#eclipse=1&eclipse=1', '#eclipse']) {
        const opened = await openPage(address);
        await expectPicture(opened, [150, 150, 50], address);
        await closePage(opened);
    }
});

// Leaving predict mode through the eclipse view would show the shadow before the check.
test('while a prediction waits for its check, E and the button wait too', async () => {
    const page = await openPage('#predict=1');
    await press(page, 'e');
    assert.equal(await page.$eval('#EclipseButton', (button) => button.disabled), true);
    assert.equal(await page.$eval('#Prediction', (line) => line.hidden), false);
    assert.deepEqual(await barValues(page), [150, 150, 50]);
    await closePage(page);
});

// The tooltip says, in the page's language, what the window's says over the same point.
test('the tooltip over the Earth says what its point sees of the Sun', async () => {
    const module = await LoadModule();
    for (const [language, expected] of [
        ['en', 'Annular eclipse here: a ring of the Sun is seen, the Moon covers 97.7 % of it'],
        ['de', 'Ringförmige Sonnenfinsternis hier: Ein Ring der Sonne bleibt sichtbar, der Mond ' +
            'verdeckt 97,7\u00a0% von ihr'],
    ]) {
        const page = await openPage(`#eclipse=1&lang=${language}`);
        const { width, height } = await canvasPixels(page);
        const scene = { width, height, ds: 150, dl: 150, w2l: 50, fit: false, labels: false,
            profile: false, predict: 'off', lamp: 'strip', eclipse: true, moon: 384400,
            sun: 149600000 };
        // The point of the surface on the axis, where the annular eclipse is deepest.
        let best = null;
        for (let y = 0; y < height; y += 1) {
            for (let x = Math.floor(width / 2); x < width; x += 1) {
                const sentence = eclipseToolTipSentence(module, scene, x, y);
                if (sentence?.id === 'eclipseAnnular' &&
                    (!best || sentence.coveredTenths > best.coveredTenths)) {
                    best = { x, y, coveredTenths: sentence.coveredTenths };
                }
            }
        }
        assert.equal(best?.coveredTenths, 977);
        const box = await page.$eval('#Diagram', (canvas) => {
            const r = canvas.getBoundingClientRect();
            return { x: r.x, y: r.y };
        });
        await page.mouse.move(box.x + best.x + 0.5, box.y + best.y + 0.5);
        await page.waitForFunction(() => !document.getElementById('ToolTip').hidden);
        const said = await page.$eval('#ToolTip', (tip) => tip.textContent);
        assert.equal(said.split('\n')[0], expected, language);
        // Over the Sun nothing is said, and no look back is held.
        await page.mouse.move(box.x + 60, box.y + best.y);
        await page.waitForFunction(() => document.getElementById('ToolTip').hidden);
        await page.mouse.down();
        assert.equal(await page.$eval('#LampInset', (inset) => inset.hidden), true);
        await page.mouse.up();
        await closePage(page);
    }
});
