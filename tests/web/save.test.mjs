// Saving the picture: Ctrl+S and the PNG button download exactly the canvas's pixels, Ctrl+Shift+S
// and the SVG button the tools' own SVG, each named with the values; and a copy or a save that
// cannot be done says so on the page.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import { browser, closePage, openPage, pageUrl } from './pages.mjs';
import { NativePixels, PagePath, PictureDifference } from './reference.mjs';

// Lets the page download into a folder of its own, and waits for the file `name` there: for the
// browser to report the download complete, as the file may exist before all of it is written.
async function downloads(page) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dimmerlin-downloads-'));
    const session = await page.createCDPSession();
    const names = new Map();
    const completed = [];
    let arrived = () => {};
    session.on('Browser.downloadWillBegin', ({ guid, suggestedFilename }) => {
        names.set(guid, suggestedFilename);
    });
    session.on('Browser.downloadProgress', ({ guid, state }) => {
        if (state !== 'inProgress') {
            completed.push({ name: names.get(guid), state });
            arrived();
        }
    });
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
        eventsEnabled: true });
    return {
        async file(name) {
            if (completed.length === 0) {
                let timer;
                await Promise.race([new Promise((resolve) => {
                    arrived = resolve;
                }), new Promise((resolve) => {
                    timer = setTimeout(resolve, 30000);
                })]);
                clearTimeout(timer);
            }
            const download = completed.shift();
            assert.deepEqual(download, { name, state: 'completed' }, `${name} was downloaded`);
            return fs.readFileSync(path.join(folder, name));
        },
        removeFile: (name) => fs.rmSync(path.join(folder, name)),
        names: () => fs.readdirSync(folder).filter((name) => !name.endsWith('.crdownload')),
        remove: () => fs.rmSync(folder, { recursive: true, force: true }),
    };
}

// The pixels of a PNG file, as the browser decodes them.
async function decodedPixels(page, png) {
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
    }, png.toString('base64'));
    return { width, height, pixels: Buffer.from(data, 'base64') };
}

test('Ctrl+S and the PNG button save exactly the canvas\'s pixels, named with the values',
    async () => {
        const page = await openPage('#ds=90&dl=60&w2l=0', { width: 420, height: 300 });
        const saved = await downloads(page);
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyS');
        await page.keyboard.up('Control');
        // A small window opens in the fit view with labels.
        const style = { Fit: true, Labels: true };
        const [native] = NativePixels([{ Width: 320, Height: 250, Ds: 90, Dl: 60, W2l: 0,
            ...style }]);
        const first = await decodedPixels(page, await saved.file('dimmerlin-ds90-dl60-w2l0.png'));
        assert.deepEqual([first.width, first.height], [320, 250]);
        assert.equal(PictureDifference(first.pixels, native, 320), '');
        // The page is still there: the browser's "save page" did not take the key.
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ScrollBarDs');

        await page.keyboard.press('End');
        await page.click('#SavePng');
        const [after] = NativePixels([{ Width: 320, Height: 250, Ds: 300, Dl: 60, W2l: 0,
            ...style }]);
        const second = await decodedPixels(page,
            await saved.file('dimmerlin-ds300-dl60-w2l0.png'));
        assert.equal(PictureDifference(second.pixels, after, 320), '');
        saved.remove();
        await closePage(page);
    });

test('Ctrl+Shift+S and the SVG button save the tools\' SVG of the picture', async (t) => {
    if (!process.env.DIMMERLIN_RENDER) {
        // Under continuous integration a check that cannot run fails, as run-web-test does.
        assert.ok(['', '0', 'false', 'no'].includes(process.env.CI ?? ''),
            'no dimmerlin-render in this build, under CI');
        t.skip('SKIPPED, not run: no dimmerlin-render in this build');
        return;
    }
    const page = await openPage('#ds=200&dl=40&w2l=70&fit=0', { width: 640, height: 420 });
    const saved = await downloads(page);
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    const name = 'dimmerlin-ds200-dl40-w2l70.svg';
    const svg = await saved.file(name);
    const toolOutput = path.join(os.tmpdir(), `dimmerlin-tool-${process.pid}.svg`);
    const run = spawnSync(process.env.DIMMERLIN_RENDER, ['--ds', '200', '--dl', '40', '--w2l',
        '70', '--size', '540x370', '-o', toolOutput], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    assert.ok(svg.equals(fs.readFileSync(toolOutput)), 'the same SVG as dimmerlin-render\'s');
    // The button saves the same.
    saved.removeFile(name);
    await page.click('#SaveSvg');
    assert.ok((await saved.file(name)).equals(fs.readFileSync(toolOutput)));
    // With the brightness profile shown, the SVG holds its graph, as the tool draws it.
    saved.removeFile(name);
    await page.keyboard.press('g');
    await page.click('#SaveSvg');
    const profile = await saved.file(name);
    const toolProfile = spawnSync(process.env.DIMMERLIN_RENDER, ['--ds', '200', '--dl', '40',
        '--w2l', '70', '--size', '540x370', '--profile', '-o', toolOutput], { encoding: 'utf8' });
    assert.equal(toolProfile.status, 0, toolProfile.stderr);
    assert.ok(profile.includes('Part of the lamp seen'), 'the graph is in the picture');
    assert.ok(profile.equals(fs.readFileSync(toolOutput)),
        'the same SVG as dimmerlin-render --profile\'s');
    await page.keyboard.press('g');
    fs.rmSync(toolOutput);
    // The fit view, with the labels it brings, is saved as the tool writes it too.
    saved.removeFile(name);
    await page.keyboard.press('f');
    await page.click('#SaveSvg');
    const fitRun = spawnSync(process.env.DIMMERLIN_RENDER, ['--ds', '200', '--dl', '40',
        '--w2l', '70', '--fit', '--labels', '--size', '540x370', '-o', toolOutput],
    { encoding: 'utf8' });
    assert.equal(fitRun.status, 0, fitRun.stderr);
    assert.ok((await saved.file(name)).equals(fs.readFileSync(toolOutput)),
        'the fit view\'s SVG as dimmerlin-render --fit --labels writes it');
    fs.rmSync(toolOutput);
    // In predict mode the SVG hides the shadow, as the picture does: no band, no rays.
    saved.removeFile(name);
    await page.keyboard.press('p');
    await page.click('#SaveSvg');
    const task = (await saved.file('dimmerlin-ds200-dl40-w2l70-task.svg')).toString();
    assert.ok(task.includes('<polygon '), 'the plate and the lamp are there');
    assert.ok(!task.includes('#ff0000'), 'no ray');
    assert.equal(task.split('<rect ').length - 1, 1, 'the background alone');
    saved.remove();
    await closePage(page);
});

test('a prediction\'s task and its solution are saved under their own names', async () => {
    const page = await openPage('#ds=100&dl=50&w2l=10');
    const saved = await downloads(page);
    const saveBoth = async (ending) => {
        for (const [button, extension] of [['#SavePng', 'png'], ['#SaveSvg', 'svg']]) {
            const name = `dimmerlin-ds100-dl50-w2l10${ending}.${extension}`;
            await page.click(button);
            await saved.file(name);
            saved.removeFile(name);
        }
    };
    await saveBoth('');
    await page.keyboard.press('p');
    await saveBoth('-task');
    await page.focus('#Diagram');
    for (let mark = 0; mark < 4; ++mark) {
        await page.keyboard.press('Space');
    }
    await page.keyboard.press('Enter');
    await page.waitForFunction(() =>
        document.getElementById('CheckButton').textContent.startsWith('Again'));
    await saveBoth('-solution');
    // A new try is a task again.
    await page.click('#CheckButton');
    await saveBoth('-task');
    saved.remove();
    await closePage(page);
});

test('a save without a picture, and a copy the browser refuses, say so on the page', async () => {
    const page = await openPage('', { width: 90, height: 300 });
    const saved = await downloads(page);
    await page.click('#SavePng');
    await page.waitForSelector('#Notice:not([hidden])');
    assert.equal(await page.$eval('#Notice', (notice) => notice.textContent),
        'Cannot save the picture as dimmerlin-ds150-dl150-w2l50.png: the drawing area is ' +
        'empty, so there is no picture');
    assert.deepEqual(saved.names(), []);
    saved.remove();
    await closePage(page);

    // The clipboard as a sandboxed or cross-origin frame meets it: the write is refused.
    for (const refuse of [
        () => {
            navigator.clipboard.write = () => Promise.reject(new DOMException('denied',
                'NotAllowedError'));
        },
        () => {
            delete window.ClipboardItem;
        },
    ]) {
        const denied = await browser.newPage();
        await denied.evaluateOnNewDocument(refuse);
        await denied.goto(pageUrl);
        await denied.waitForSelector('#Diagram:not([aria-busy])');
        await denied.keyboard.down('Control');
        await denied.keyboard.press('KeyC');
        await denied.keyboard.up('Control');
        await denied.waitForSelector('#Notice:not([hidden])');
        assert.equal(await denied.$eval('#Notice', (notice) => notice.getAttribute('role')),
            'alert');
        assert.equal(await denied.$eval('#Notice', (notice) => notice.textContent),
            'The picture was not copied: the browser does not let this page use the clipboard ' +
            'here.');
        await denied.keyboard.press('Escape');
        await denied.waitForSelector('#Notice[hidden]');
        await denied.close();
    }
});

// A course page on a web server shows the page in a frame; a sandbox without allow-downloads
// makes the browser drop the file and say so only in its console. Where the page can read the
// frame's attribute it says that the frame refuses, and saves nothing; where it cannot (another
// origin) but sees the sandbox, it saves and says what to do if no file arrives.
test('a frame that refuses downloads says so, and how a course page allows them', async () => {
    const pageText = fs.readFileSync(PagePath);
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        response.setHeader('Content-Type', 'text/html; charset=utf-8');
        if (url.pathname === '/dimmerlin.html') {
            response.end(pageText);
        } else {
            response.end('<!DOCTYPE html><html><body><h1>Shadows</h1>' +
                `<iframe sandbox="${url.searchParams.get('sandbox')}" width="740" height="420" ` +
                'src="/dimmerlin.html"></iframe></body></html>');
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const host = `http://127.0.0.1:${server.address().port}/course.html?sandbox=`;
    const refused = 'The picture was not saved: the frame this page is shown in does not allow ' +
        'downloads. The course page allows them with allow-downloads in the frame\'s sandbox ' +
        'attribute.';
    const unknown = 'If no file arrives, the frame this page is shown in does not allow ' +
        'downloads. The course page allows them with allow-downloads in the frame\'s sandbox ' +
        'attribute.';
    try {
        for (const [sandbox, notice, arrives] of [
            ['allow-scripts allow-same-origin', refused, false],
            ['allow-scripts allow-same-origin allow-downloads', null, true],
            ['allow-scripts', unknown, false],
            ['allow-scripts allow-downloads', unknown, true],
        ]) {
            const page = await browser.newPage();
            const saved = await downloads(page);
            await page.goto(host + encodeURIComponent(sandbox));
            const frame = page.frames().find((candidate) =>
                candidate.url().endsWith('/dimmerlin.html'));
            await frame.waitForSelector('#Diagram:not([aria-busy])');
            await frame.click('#SavePng');
            if (arrives) {
                await saved.file('dimmerlin-ds150-dl150-w2l50.png');
            }
            if (notice) {
                await frame.waitForSelector('#Notice:not([hidden])');
                assert.equal(await frame.$eval('#Notice', (element) => element.textContent),
                    notice, sandbox);
            } else {
                assert.equal(await frame.$eval('#Notice', (element) => element.hidden), true,
                    sandbox);
            }
            if (!arrives) {
                assert.deepEqual(saved.names(), [], sandbox);
            }
            saved.remove();
            await page.close();
        }
    } finally {
        server.close();
    }
});
