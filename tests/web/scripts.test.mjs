// The page's scripts that need no browser, under Node.js, as `make web` gathered them.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { pathToFileURL } from 'node:url';

import { WebBuild } from './reference.mjs';

async function pageModule(name) {
    return import(pathToFileURL(path.join(WebBuild, 'scripts', name)).href);
}

const { barSettings } = await pageModule('BarSettings.mjs');
const { addressFromValues, valuesFromAddress } = await pageModule('PageAddress.mjs');
const { plateFromAddress, plateInAddress } = await pageModule('PageUnits.mjs');

test('the address sets the values it holds in range, once, as plain numbers', () => {
    const cases = [
        ['', {}],
        ['#ds=250&dl=100&w2l=60', { ds: 250, dl: 100, w2l: 60 }],
        ['ds=0&dl=5&w2l=0', { ds: 0, dl: 5, w2l: 0 }],
        ['#ds=300&dl=300&w2l=100', { ds: 300, dl: 300, w2l: 100 }],
        ['#ds=abc&dl=100', { dl: 100 }],
        ['#ds=301&dl=4&w2l=101', {}],
        ['#ds=-5&dl=+20&w2l=1e2', {}],
        ['#ds=12.5&dl=0x20&w2l= 7', {}],
        ['#ds=100&ds=200&w2l=0', { w2l: 0 }],
        ['#ds=' + '9'.repeat(5000) + '&dl=5', { dl: 5 }],
        ['#' + 'x'.repeat(100000), {}],
        ['#%E0%A4%A&ds=0&&=&dl', { ds: 0 }],
        ['#DS=20&ds', {}],
        ['#ds=007&w2l=', { ds: 7 }],
    ];
    for (const [hash, values] of cases) {
        assert.deepEqual(valuesFromAddress(hash, barSettings), values, hash.slice(0, 40));
    }
});

test('an address written from values reads back as the same values', () => {
    for (const values of [{ ds: 150, dl: 150, w2l: 50 }, { ds: 0, dl: 5, w2l: 0 },
        { ds: 300, dl: 300, w2l: 100 }]) {
        const address = addressFromValues(values, barSettings);
        assert.match(address, /^#ds=\d+&dl=\d+&w2l=\d+$/);
        assert.deepEqual(valuesFromAddress(address, barSettings), values);
    }
});

// units=cm and plate= together give the plate's width in hundredths of a centimetre; anything
// else, a key twice, or a width a user may not give, measures in pixels.
test('the address gives the plate\'s width only with units=cm and a width in range', () => {
    const cases = [
        ['', 0], ['#units=cm&plate=5', 500], ['#plate=2.5&ds=100&units=cm', 250],
        ['#units=cm&plate=0.25', 25], ['#units=cm&plate=1000', 100000], ['#units=cm&plate=0.1', 10],
        ['#plate=5', 0], ['#units=cm', 0], ['#units=mm&plate=5', 0], ['#units=CM&plate=5', 0],
        ['#units=cm&plate=0', 0], ['#units=cm&plate=0.09', 0], ['#units=cm&plate=1000.01', 0],
        ['#units=cm&plate=-5', 0], ['#units=cm&plate=2,5', 0], ['#units=cm&plate=5.', 0],
        ['#units=cm&plate=.5', 0], ['#units=cm&plate=2.555', 0], ['#units=cm&plate=1e2', 0],
        ['#units=cm&plate=5&plate=6', 0], ['#units=cm&units=cm&plate=5', 0],
        ['#units=cm&plate=' + '9'.repeat(5000), 0], ['#units=cm&plate=5cm', 0],
    ];
    for (const [hash, hundredths] of cases) {
        assert.equal(plateFromAddress(hash), hundredths, hash);
    }
    for (const hundredths of [0, 10, 25, 250, 500, 1205, 100000]) {
        const part = plateInAddress(hundredths);
        assert.equal(plateFromAddress('#' + part.slice(1)), hundredths, part);
    }
    assert.equal(plateInAddress(0), '');
    assert.equal(plateInAddress(250), '&units=cm&plate=2.5');
    assert.equal(plateInAddress(1205), '&units=cm&plate=12.05');
    assert.equal(plateInAddress(500), '&units=cm&plate=5');
});
