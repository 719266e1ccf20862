// Writes the page's copy of the scene inputs' table (model/SceneInputs.h), of the eclipse's
// distances (model/EclipseInputs.h) and of the presets (model/ScenePresets.h) with their values
// and lamp, as a JavaScript module:
// each input's key, range, start value, and its bar's direction and steps, read at build time
// from a small program built from that very table (web/ModuleLayout.cpp), so that the page never
// types them again and its bars exist before the module has been compiled.
//   node make-scene-inputs.mjs DIMMERLIN-MODULE-LAYOUT.JS OUTPUT.MJS
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [modulePath, output] = process.argv.slice(2);
if (!modulePath || !output) {
    console.error('usage: node make-scene-inputs.mjs DIMMERLIN-MODULE-LAYOUT.JS OUTPUT.MJS');
    process.exit(2);
}
const module = await createRequire(import.meta.url)(path.resolve(modulePath))();
const tableAt = (address) => JSON.parse(new TextDecoder().decode(module.HEAPU8.subarray(address,
    module.HEAPU8.indexOf(0, address))));
const rows = tableAt(module._SceneInputTableText());
const presets = tableAt(module._ScenePresetTableText());
const distances = tableAt(module._EclipseInputTableText());
const wellFormed = (row) => row.min <= row.start && row.start <= row.max &&
    [row.pageSize, row.smallChange, row.largeChange].every((step) => Number.isInteger(step) &&
        step > 0);
if (rows.length !== 3 || !rows.every(wellFormed)) {
    console.error(`make-scene-inputs: the module's table is not the three inputs: ${JSON.stringify(rows)}`);
    process.exit(1);
}
const onSteps = (row) => [row.min, row.max, row.start, row.step].every(Number.isInteger) &&
    row.step > 0 && row.min <= row.start && row.start <= row.max &&
    (row.max - row.min) % row.step === 0 && (row.start - row.min) % row.step === 0;
if (distances.map((row) => row.key).join() !== 'moon,sun' || !distances.every(onSteps)) {
    console.error(`make-scene-inputs: the module's eclipse table is not the two distances: ${JSON.stringify(distances)}`);
    process.exit(1);
}
const inRange = (preset) => typeof preset.name === 'string' && typeof preset.lamp === 'string' &&
    rows.every((row) => preset[row.key] >= row.min && preset[row.key] <= row.max);
if (presets.length === 0 || !presets.every(inRange)) {
    console.error(`make-scene-inputs: the module's presets are not scenes: ${JSON.stringify(presets)}`);
    process.exit(1);
}
fs.writeFileSync(output + '.part', '// Made by web/make-scene-inputs.mjs from model/SceneInputs.h, ' +
    'model/EclipseInputs.h and model/ScenePresets.h; do not edit.\nexport const sceneInputs = ' +
    JSON.stringify(rows) +
    ';\nexport const scenePresets = ' + JSON.stringify(presets) +
    ';\nexport const eclipseInputs = ' + JSON.stringify(distances) + ';\n');
fs.renameSync(output + '.part', output);
