// What the page's tests compare with: the native renderer's pixels, and the WebAssembly module
// as `make web` built it.
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';

export const WebBuild = process.env.DIMMERLIN_WEB_BUILD;
const referenceProgram = process.env.DIMMERLIN_REFERENCE_PIXELS;
if (!WebBuild || !referenceProgram) {
    throw new Error('DIMMERLIN_WEB_BUILD and DIMMERLIN_REFERENCE_PIXELS must be set (ctest sets them)');
}
export const PagePath = path.join(WebBuild, 'dimmerlin.html');

// The native pixels, red, green, blue and alpha bytes, of each case {Width, Height, Ds, Dl, W2l}
// (and Fit, Labels, Profile where set, Plate for measures in centimetres; in predict mode Predict, 'marking' or 'checked', with the
// Marks' columns in the order placed and the Selected mark, by default the last placed; for the
// eclipse view Eclipse with the distances Moon and Sun in kilometres, in English), from one run
// of the reference program.
export function NativePixels(cases) {
    const input = cases.map((c) => {
        const style = `${c.Fit ? 1 : 0} ${c.Labels ? 1 : 0} ${c.Profile ? 1 : 0}`;
        const marks = c.Marks ?? [];
        const predict = c.Predict ? ` ${c.Predict === 'checked' ? 2 : 1} ` +
            `${c.Selected ?? Math.max(marks.length - 1, 0)} ${marks.join(' ')}` : '';
        const lamp = c.Lamp && c.Lamp !== 'strip' ? `lamp=${c.Lamp} ` : '';
        const plate = c.Plate ? `plate=${c.Plate} ` : '';
        if (c.Eclipse) {
            return `eclipse=${c.Moon},${c.Sun} ${c.Width} ${c.Height}\n`;
        }
        return `${lamp}${plate}${c.Width} ${c.Height} ${c.Ds} ${c.Dl} ${c.W2l} ${style}${predict}\n`;
    }).join('');
    const run = spawnSync(referenceProgram, [], { input, maxBuffer: 1 << 30 });
    if (run.status !== 0) {
        throw new Error(`${referenceProgram} failed: ${run.stderr}`);
    }
    const pictures = [];
    let offset = 0;
    for (const c of cases) {
        const length = c.Width * c.Height * 4;
        pictures.push(run.stdout.subarray(offset, offset + length));
        offset += length;
    }
    if (offset !== run.stdout.length) {
        throw new Error(`${referenceProgram} wrote ${run.stdout.length} bytes, not ${offset}`);
    }
    return pictures;
}

export async function LoadModule() {
    const require = createRequire(import.meta.url);
    const factory = require(path.join(WebBuild, 'dimmerlin-module.js'));
    return factory();
}

// Empty when the two pictures are equal; otherwise where they first differ and how.
export function PictureDifference(actualBytes, expected, width) {
    const actual = Buffer.from(actualBytes.buffer, actualBytes.byteOffset, actualBytes.length);
    if (actual.length !== expected.length) {
        return `${actual.length} bytes where ${expected.length} were expected`;
    }
    if (actual.equals(expected)) {
        return '';
    }
    let differing = 0;
    let first = -1;
    for (let index = 0; index < expected.length; index += 4) {
        if (actual.readUInt32BE(index) !== expected.readUInt32BE(index)) {
            differing += 1;
            first = first < 0 ? index : first;
        }
    }
    const pixel = first / 4;
    const show = (bytes) => Array.from(bytes.subarray(first, first + 4)).join(',');
    return `${differing} pixels differ; the first at (${pixel % width}, ${Math.floor(pixel / width)}): ` +
        `rgba ${show(actual)} where the native renderer has ${show(expected)}`;
}
