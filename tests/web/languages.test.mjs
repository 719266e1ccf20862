// The page speaks the reader's language, from the browser's preferred languages or from the
// address, in the window's words: names, values, descriptions, the readout and the messages.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';

import {
    browser, closePage, designedViewport, expectPicture, openPage, pageUrl,
} from './pages.mjs';
import { WebBuild } from './reference.mjs';

const { catalogues } = await import(pathToFileURL(path.join(WebBuild, 'scripts',
    'PageTexts.mjs')).href);

// What the page says, where a user or a screen reader meets it.
async function spoken(page) {
    return page.evaluate(() => {
        const attribute = (id, name) => document.getElementById(id).getAttribute(name);
        return {
            lang: document.documentElement.lang,
            dsName: attribute('ScrollBarDs', 'aria-label'),
            w2lValue: attribute('ScrollBarW2l', 'aria-valuetext'),
            dlToolTip: document.getElementById('ScrollBarDl').title,
            diagram: attribute('Diagram', 'aria-label'),
            readout: document.getElementById('ReadoutText').textContent,
        };
    });
}

function expected(language, w2l) {
    const { texts, pluralRule } = catalogues[language];
    const form = pluralRule === 'oneIsSingular' ? (w2l === 1 ? 0 : 1) : (w2l <= 1 ? 0 : 1);
    return {
        lang: language,
        dsName: texts.dsName,
        w2lValue: texts.barValue[form].replace('%n', w2l),
        dlToolTip: texts.barToolTip.replace('%1', texts.dlName).replace('%2', 150),
        diagram: texts.diagramName,
    };
}

test('the language comes from the address, else the first of the browser\'s languages that ' +
    'the page speaks, else English', async () => {
    const cases = [
        ['', ['de-AT', 'en'], 'de'],
        ['', ['fr-CA'], 'fr'],
        ['', ['it-IT', 'es-419', 'de'], 'es'],
        ['', ['pt-BR', 'ja'], 'en'],
        ['', ['en-GB', 'de'], 'en'],
        ['?lang=de', ['fr'], 'de'],
        ['#lang=es&w2l=1', ['de'], 'es'],
        ['#w2l=0&lang=fr', ['en'], 'fr'],
        ['#lang=en', ['de'], 'en'],
        ['#lang=xx', ['fr'], 'fr'],
        ['#lang=DE', ['es'], 'es'],
    ];
    for (const [address, languages, language] of cases) {
        const page = await openPage(address, designedViewport, languages);
        const w2l = address.includes('w2l=1') ? 1 : address.includes('w2l=0') ? 0 : 50;
        const says = await spoken(page);
        const readout = says.readout;
        delete says.readout;
        assert.deepEqual(says, expected(language, w2l), `${address} ${languages}`);
        assert.ok(readout.length > 0);
        await closePage(page);
    }
});

test('the German page says the window\'s German words, and keeps its language in the address',
    async () => {
        const page = await openPage('#lang=de&ds=50', designedViewport, ['fr']);
        assert.equal(await page.$eval('#ScrollBarDs', (bar) => bar.getAttribute('aria-label')),
            'Abstand zwischen Platte und Schirm');
        assert.equal(await page.$eval('#ReadoutText', (text) => text.textContent),
            'Kernschatten 34 Pixel; Halbschatten je 33 Pixel; ganzer Schatten 100 Pixel\n' +
            'Nach der Formel, in Pixeln: Kernschatten 33,33; Halbschatten je 33,33; ganzer ' +
            'Schatten 100,00\n' + catalogues.de.texts.whyTheyDiffer);
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() => window.location.hash === '#ds=51&dl=150&w2l=50&lang=de');
        await closePage(page);
    });

// A language typed into the address of an open page is followed, as new values are, and stays
// in the address as the bars rewrite it.
test('a language typed into the address of an open page is followed, and kept', async () => {
    const page = await openPage('#ds=50', designedViewport, ['en-US']);
    const barName = () => page.$eval('#ScrollBarDs', (bar) => bar.getAttribute('aria-label'));
    assert.equal(await barName(), 'Plate to screen distance');
    await page.evaluate(() => {
        window.location.hash = '#ds=80&dl=150&w2l=50&lang=fr';
    });
    await page.waitForFunction(() => document.documentElement.lang === 'fr' &&
        document.getElementById('ScrollBarDs')?.getAttribute('aria-valuenow') === '80');
    await page.waitForSelector('#Diagram:not([aria-busy])');
    assert.equal(await barName(), 'Distance entre la plaque et l’écran');
    await page.focus('#ScrollBarDs');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.location.hash === '#ds=81&dl=150&w2l=50&lang=fr');
    await closePage(page);
});

test('a message is in the reader\'s language too', async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, 'languages', { get: () => ['es-ES'] });
        WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('SIMD'));
    });
    await page.goto(pageUrl);
    await page.waitForSelector('#Failure:not([hidden])');
    assert.equal(await page.$eval('#Failure', (failure) => failure.textContent),
        catalogues.es.texts.oldBrowser);
    await page.close();
});

test('the labels in the picture speak the page\'s language', async () => {
    const digest = async (address) => {
        const page = await openPage(address);
        const found = await page.evaluate(async () => {
            const canvas = document.getElementById('Diagram');
            const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width,
                canvas.height).data;
            return Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)))
                .join();
        });
        await closePage(page);
        return found;
    };
    const english = await digest('#labels=1&lang=en');
    const german = await digest('#labels=1&lang=de');
    assert.notEqual(german, english);
    const page = await openPage('#labels=1&lang=en');
    await expectPicture(page, [150, 150, 50], 'English labels', { Labels: true });
    await closePage(page);
});

// A caption may take two lines; their glyphs' boxes reach a little above and below the lines,
// into room that fonts leave blank, so the lines, not those boxes, must fit the button's height.
test('every button\'s caption fits its button in every language', async () => {
    for (const language of Object.keys(catalogues)) {
        const page = await openPage(`#lang=${language}`);
        const clipped = await page.$$eval('.corner button', (buttons) => buttons
            .map((button) => {
                const caption = document.createRange();
                caption.selectNodeContents(button);
                const lines = new Set([...caption.getClientRects()].map((box) => box.top)).size;
                const style = getComputedStyle(button);
                const lineHeight = Number.parseFloat(style.lineHeight) ||
                    1.2 * Number.parseFloat(style.fontSize);
                return { button, width: button.scrollWidth, height: lines * lineHeight };
            })
            .filter(({ button, width, height }) => width > button.clientWidth ||
                height > button.clientHeight)
            .map(({ button, width, height }) => `${button.id} "${button.textContent}" needs ` +
                `${width} by ${height} pixels, has ${button.clientWidth} by ${button.clientHeight}`));
        assert.deepEqual(clipped, [], language);
        // The presets' list shows its title on one line.
        const list = await page.$eval('#PresetList', (list) => {
            const style = getComputedStyle(list);
            const context = document.createElement('canvas').getContext('2d');
            context.font = `${style.fontSize} ${style.fontFamily}`;
            return { title: list.options[list.selectedIndex].text,
                width: context.measureText(list.options[list.selectedIndex].text).width,
                room: list.clientWidth };
        });
        assert.ok(list.width <= list.room, `${language}: "${list.title}" needs ${list.width} ` +
            `pixels, has ${list.room}`);
        await closePage(page);
    }
});
