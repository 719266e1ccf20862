#!/usr/bin/env node
// Takes the user's manual's screenshot of the browser page: the page as built by `make web`, opened
// from disk in Debian's headless Chromium at the window's designed size.
//   scripts/make-page-picture.mjs [PAGE] [OUTPUT-PNG]
// Needs the page's test tools (make web-test-tools).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launchChromium } from '../tests/web/chromium.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const pagePath = path.resolve(process.argv[2] || path.join(top, 'build-web/dimmerlin.html'));
const output = path.resolve(process.argv[3] || path.join(top, 'docs/images/page.png'));
if (!fs.existsSync(pagePath)) {
    console.error(`make-page-picture: no page at ${pagePath} (make web)`);
    process.exit(2);
}
let browser;
try {
    browser = await launchChromium();
} catch (error) {
    console.error(`make-page-picture: cannot start Chromium: ${error.message} (make web-test-tools)`);
    process.exit(2);
}
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 825, height: 668 });
    // A view from the address, as a teacher would link it: a wide lamp close to the plate.
    await page.goto(pathToFileURL(pagePath).href + '#ds=180&dl=120&w2l=70');
    await page.waitForSelector('#Diagram:not([aria-busy])');
    const temporary = output + '.part.png';
    await page.screenshot({ path: temporary });
    fs.renameSync(temporary, output);
    console.log(`make-page-picture: wrote ${output}`);
} finally {
    await browser.close();
}
