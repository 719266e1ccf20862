// The page in a course page's frame, and under a host's Content-Security-Policy.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test, { after } from 'node:test';
import { pathToFileURL } from 'node:url';

import { browser, pageUrl } from './pages.mjs';
import { PagePath } from './reference.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dimmerlin-host-'));
after(() => fs.rmSync(work, { recursive: true, force: true }));

function hostFile(name, text) {
    const where = path.join(work, name);
    fs.writeFileSync(where, text);
    return pathToFileURL(where).href;
}

test('inside a frame the page takes no focus until the user clicks into it', async () => {
    const host = hostFile('course.html', '<!DOCTYPE html><html><body>' +
        '<h1>Shadows</h1><p style="height:1500px">Read this first.</p>' +
        `<iframe src="${pageUrl}" width="740" height="420"></iframe></body></html>`);
    const page = await browser.newPage();
    await page.setViewport({ width: 900, height: 600 });
    await page.goto(host);
    const frame = page.frames().find((candidate) => candidate.url().startsWith(pageUrl));
    await frame.waitForSelector('#Diagram:not([aria-busy])');
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'BODY');
    assert.equal(await frame.evaluate(() => document.activeElement.tagName), 'BODY');
    // Page Down scrolls the course page; the bars keep their values.
    await page.keyboard.press('PageDown');
    await page.waitForFunction(() => window.scrollY > 0);
    const value = () => frame.$eval('#ScrollBarDs', (bar) => bar.getAttribute('aria-valuenow'));
    assert.equal(await value(), '150');
    // A click into the frame gives the page the keys.
    const bar = await frame.$('#ScrollBarDs');
    await bar.evaluate((element) => element.scrollIntoView());
    const box = await bar.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + 3 * box.height / 4);
    assert.equal(await frame.evaluate(() => document.activeElement.id), 'ScrollBarDs');
    await page.keyboard.press('Home');
    assert.equal(await value(), '0');
    await page.close();
});

test('a prediction handed out in a frame waits for a click, which gives the picture the keys',
    async () => {
        const host = hostFile('task.html', '<!DOCTYPE html><html><body><h1>Predict</h1>' +
            `<iframe src="${pageUrl}#ds=100&dl=50&w2l=10&predict=1" width="740" height="420">` +
            '</iframe></body></html>');
        const page = await browser.newPage();
        await page.setViewport({ width: 900, height: 600 });
        await page.goto(host);
        const frame = page.frames().find((candidate) => candidate.url().startsWith(pageUrl));
        await frame.waitForSelector('#Diagram:not([aria-busy])');
        await frame.waitForFunction(() =>
            /Marks placed: 0 of 4\. /.test(document.getElementById('PredictionText').textContent));
        assert.equal(await frame.evaluate(() => document.activeElement.tagName), 'BODY');
        // A click places the first mark and gives the picture the keys: Space places the next
        // 20 columns right of it, and Enter, once all four are there, checks.
        const canvas = await frame.$('#Diagram');
        const box = await canvas.boundingBox();
        await page.mouse.click(box.x + box.width / 3, box.y + box.height / 2);
        assert.equal(await frame.evaluate(() => document.activeElement.id), 'Diagram');
        for (let mark = 0; mark < 3; ++mark) {
            await page.keyboard.press('Space');
        }
        await page.keyboard.press('Enter');
        await frame.waitForFunction(() => /^\d of 4 marks right on, within \d+ px\./.test(
            document.getElementById('PredictionText').textContent));
        await page.close();
    });

// A copy of the page as a host serves it with the policy `policy`.
function pageUnderPolicy(name, policy) {
    const text = fs.readFileSync(PagePath, 'utf8').replace('<head>',
        `<head>\n<meta http-equiv="Content-Security-Policy" content="${policy}">`);
    return hostFile(name, text);
}

test('under a strict Content-Security-Policy the page says what is wrong', async () => {
    const cases = [
        // Inline scripts forbidden: no script runs, and the markup says why in every language.
        ['no-scripts.html', "script-src 'none'; style-src 'unsafe-inline'", async (page) => {
            const shown = await page.$eval('#NotStarted', (message) => ({
                visible: message.getBoundingClientRect().height > 0,
                languages: Array.from(message.querySelectorAll('p'), (p) => p.lang),
                text: message.querySelector('p[lang=en]').textContent,
            }));
            assert.deepEqual(shown, { visible: true, languages: ['en', 'de', 'es', 'fr'],
                text: 'Dimmerlin could not start: it needs JavaScript, and a web server whose ' +
                    'Content-Security-Policy allows the page\'s own inline scripts.' });
        }],
        // WebAssembly forbidden: the policy is named, not the browser blamed.
        ['no-wasm.html', "script-src 'unsafe-inline'; style-src 'unsafe-inline'", async (page) => {
            await page.waitForSelector('#Failure:not([hidden])');
            assert.equal(await page.$eval('#Failure', (failure) => failure.textContent),
                'Dimmerlin cannot draw here: the Content-Security-Policy of this page\'s web ' +
                'server forbids WebAssembly (script-src without \'wasm-unsafe-eval\').');
            assert.equal(await page.$('#NotStarted'), null);
        }],
        // What the teachers' guide asks a host to allow is enough.
        ['allowed.html', "default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; " +
            "style-src 'unsafe-inline'; img-src data:", async (page) => {
            await page.waitForSelector('#Diagram:not([aria-busy])');
            assert.deepEqual(await page.evaluate(() => [document.getElementById('Failure').hidden,
                document.getElementById('ReadoutText').textContent.length > 0]), [true, true]);
        }],
    ];
    for (const [name, policy, check] of cases) {
        const page = await browser.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        await page.goto(pageUnderPolicy(name, policy));
        await check(page);
        assert.deepEqual(errors, [], name);
        await page.close();
    }
});
