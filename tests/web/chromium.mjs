// Debian's Chromium, headless, as the page's tests, its benchmark and the manual's picture
// script start it: on a machine with no display, no network and no account of ours, with a
// profile of its own that goes when the browser is closed.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const ChromiumFlags = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// The browser, with `close()` that also removes its profile. Throws when puppeteer-core is
// missing (make web-test-tools).
export async function launchChromium() {
    const { default: puppeteer } = await import('puppeteer-core');
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dimmerlin-chromium-'));
    let browser;
    try {
        browser = await puppeteer.launch({
            executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
            headless: true,
            userDataDir: profile,
            args: ChromiumFlags,
        });
    } catch (error) {
        fs.rmSync(profile, { recursive: true, force: true });
        throw error;
    }
    const close = browser.close.bind(browser);
    browser.close = async () => {
        try {
            await close();
        } finally {
            fs.rmSync(profile, { recursive: true, force: true });
        }
    };
    return browser;
}
