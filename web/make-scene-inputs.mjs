// Writes the page's copy of the scene inputs' table (model/SceneInputs.h) as a JavaScript module,
// read at build time from the WebAssembly module built from that very table, so that the page
// never types the ranges again and its bars exist before the module has been compiled.
//   node make-scene-inputs.mjs DIMMERLIN-MODULE.JS OUTPUT.MJS
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [modulePath, output] = process.argv.slice(2);
if (!modulePath || !output) {
    console.error('usage: node make-scene-inputs.mjs DIMMERLIN-MODULE.JS OUTPUT.MJS');
    process.exit(2);
}
const module = await createRequire(import.meta.url)(path.resolve(modulePath))();
const rows = [];
for (let row = 0; row < module._SceneInputCount(); ++row) {
    const name = module._SceneInputName(row);
    const end = module.HEAPU8.indexOf(0, name);
    const [min, max, start, vertical] = [0, 1, 2, 3].map((field) =>
        module._SceneInputField(row, field));
    rows.push({ key: new TextDecoder().decode(module.HEAPU8.subarray(name, end)), min, max,
        start, vertical: vertical === 1 });
}
if (rows.length !== 3 || rows.some((row) => row.min > row.start || row.start > row.max)) {
    console.error(`make-scene-inputs: the module's table is not the three inputs: ${JSON.stringify(rows)}`);
    process.exit(1);
}
fs.writeFileSync(output + '.part', '// Made by web/make-scene-inputs.mjs from model/SceneInputs.h; ' +
    'do not edit.\nexport const sceneInputs = ' + JSON.stringify(rows) + ';\n');
fs.renameSync(output + '.part', output);
