// The page's help: opened by ? and F1 and its button, a dialog with its title that takes the keys
// and gives them back, the keys and colours in every language within a phone and a course
// frame; the first tooltip's hint of the look back, and predict mode's words on a touch screen.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';

import { closePage, designedViewport, focusedId, openPage } from './pages.mjs';
import { WebBuild } from './reference.mjs';

const { catalogues } = await import(pathToFileURL(path.join(WebBuild, 'scripts',
    'PageTexts.mjs')).href);
const english = catalogues.en.texts;

const phone = { width: 375, height: 667 };
const courseFrame = { width: 740, height: 420 };

// The dialog as a reader meets it.
async function helpShown(page) {
    return page.evaluate(() => {
        const dialog = document.getElementById('Help');
        const title = document.getElementById(dialog.getAttribute('aria-labelledby'));
        const box = dialog.getBoundingClientRect();
        const texts = [...dialog.querySelectorAll('h2, h3, th, td, p, button')];
        return {
            open: dialog.open, role: dialog.getAttribute('role'), title: title?.textContent,
            focusInside: dialog.contains(document.activeElement),
            text: dialog.innerText,
            box: box.toJSON(), viewport: { width: innerWidth, height: innerHeight },
            smallestFont: Math.min(...texts.map((element) =>
                parseFloat(getComputedStyle(element).fontSize))),
            empty: texts.filter((element) => element.textContent.trim() === '').length,
            // The body scrolls whatever does not fit.
            scrolls: getComputedStyle(document.getElementById('HelpBody')).overflowY,
        };
    });
}

test('? and F1 and the Help button open the help; Escape closes it and the focus comes back',
    async () => {
        const openings = [
            ['?', 'ScrollBarDl', (page) => page.keyboard.type('?'), 'ScrollBarDl'],
            ['F1', 'Diagram', (page) => page.keyboard.press('F1'), 'Diagram'],
            ['the button', 'ScrollBarW2l', (page) => page.click('#HelpButton'), 'HelpButton'],
        ];
        const page = await openPage();
        for (const [name, focused, open, returned] of openings) {
            await page.focus('#' + focused);
            await open(page);
            await page.waitForFunction(() => document.getElementById('Help').open);
            const help = await helpShown(page);
            assert.equal(help.role, 'dialog', name);
            assert.equal(help.title, english.helpTitle, name);
            assert.ok(help.focusInside, `${name}: the help has not taken the focus`);
            // Its keys are its own: F does not switch the picture under it.
            await page.keyboard.press('f');
            assert.equal(await page.$eval('#FitButton', (button) =>
                button.getAttribute('aria-pressed')), 'false', name);
            await page.keyboard.press('Escape');
            await page.waitForFunction(() => !document.getElementById('Help').open);
            assert.equal(await focusedId(page), returned, name);
            // Nothing of it is left over the drawing.
            assert.equal(await page.evaluate(() => {
                const box = document.getElementById('Diagram').getBoundingClientRect();
                return document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2).id;
            }), 'Diagram', name);
        }
        const snapshot = await page.accessibility.snapshot({ interestingOnly: true });
        assert.ok(!JSON.stringify(snapshot).includes('"role":"dialog"'), 'a closed help is heard');
        await closePage(page);
    });

test('the help names every key, the colours and the look back', async () => {
    const page = await openPage();
    await page.keyboard.press('F1');
    await page.waitForFunction(() => document.getElementById('Help').open);
    const { text } = await helpShown(page);
    const keys = ['Tab', 'Arrow keys', 'Page Up', 'Page Down', 'Home', 'End', 'F', 'L', 'G', 'P',
        'Space', '1 to 4', 'K', 'R', 'E', 'Enter', 'Esc', 'Ctrl+C', 'Ctrl+S', 'Ctrl+Shift+S', '?', 'F1'];
    for (const key of keys) {
        assert.match(text, new RegExp(`(^|\\s)${key.replace(/[?+]/g, '\\$&')}(\\s|,|$)`),
            `${key} is not in the help`);
    }
    for (const words of ['Black: the umbra', 'Grey: the penumbra', 'Red lines', 'Blue: the plate',
        'White: the lamp', 'yellow', 'keep a finger pressed', 'Hold the left mouse button',
        'Presets list']) {
        assert.ok(text.includes(words), words);
    }
    await closePage(page);
});

test('in every language the help is whole and fits a phone and a course frame', async () => {
    for (const language of Object.keys(catalogues)) {
        for (const viewport of [phone, courseFrame, designedViewport]) {
            const where = `${language} at ${viewport.width} by ${viewport.height}`;
            const page = await openPage(`#lang=${language}`, viewport);
            await page.click('#HelpButton');
            await page.waitForFunction(() => document.getElementById('Help').open);
            const help = await helpShown(page);
            const texts = catalogues[language].texts;
            assert.equal(help.title, texts.helpTitle, where);
            for (const name of ['helpFit', 'helpUmbra', 'helpHold', 'helpKeyHelp']) {
                assert.ok(help.text.includes(texts[name]), `${where}: ${name}`);
            }
            assert.equal(help.empty, 0, where);
            assert.ok(help.smallestFont >= 11, `${where}: text of ${help.smallestFont} px`);
            assert.ok(help.box.left >= 0 && help.box.top >= 0 &&
                help.box.right <= viewport.width && help.box.bottom <= viewport.height,
                `${where}: ${JSON.stringify(help.box)}`);
            assert.equal(help.scrolls, 'auto', where);
            await closePage(page);
        }
    }
});

test('the first tooltip, or the first tap, says how to look back at the lamp', async () => {
    const page = await openPage();
    const area = await page.$eval('#Diagram', (canvas) => canvas.getBoundingClientRect().toJSON());
    const tip = () => page.$eval('#ToolTip', (element) => element.textContent);
    // Over the left penumbra (columns 362 to 462 at the start), as a tooltip away from the band
    // would repeat the readout and does not show.
    const band = { x: area.x + 400, y: area.y + 147 };
    await page.mouse.move(band.x, band.y);
    await page.waitForSelector('#ToolTip:not([hidden])');
    assert.ok((await tip()).endsWith('\n' + english.pointHint));
    assert.match(english.pointHint, /press and hold a finger/);
    await page.mouse.move(5, 300);
    await page.waitForSelector('#ToolTip[hidden]');
    await page.mouse.move(band.x, band.y);
    await page.waitForSelector('#ToolTip:not([hidden])');
    assert.ok(!(await tip()).includes(english.pointHint), 'the hint comes back');
    await closePage(page);

    const touched = await openPage('', { ...designedViewport, hasTouch: true, isMobile: true });
    await touched.touchscreen.tap(band.x, band.y);
    await touched.waitForSelector('#ToolTip:not([hidden])');
    assert.ok((await touched.$eval('#ToolTip', (element) => element.textContent))
        .endsWith('\n' + english.pointHint));
    await closePage(touched);
});

test('predict mode on a touch screen says tap, with a mouse click or Space', async () => {
    // The instructions, and after the check what starts a new try.
    const cases = [
        [{ ...phone, hasTouch: true, isMobile: true }, /Tap to place/, /Click|Space/,
            /Tap the button for a new try\.$/, /Enter/],
        [designedViewport, /Click or press Space/, /Tap/, /Press Enter for a new try\.$/, /Tap/],
    ];
    for (const [viewport, says, never, checked, neverChecked] of cases) {
        const where = JSON.stringify(viewport);
        const page = await openPage('#predict=1', viewport);
        const line = () => page.$eval('#PredictionText', (element) => element.textContent);
        assert.match(await line(), says, where);
        assert.doesNotMatch(await line(), never, where);
        await page.focus('#Diagram');
        for (let mark = 0; mark < 4; ++mark) {
            await page.keyboard.press('Space');
        }
        await page.click('#CheckButton');
        await page.waitForFunction(() => /right on, within/.test(
            document.getElementById('PredictionText').textContent));
        assert.match(await line(), checked, where);
        assert.doesNotMatch(await line(), neverChecked, where);
        await closePage(page);
    }
});
