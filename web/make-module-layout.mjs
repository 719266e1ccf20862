// Writes the page's copy of the layout of the blocks it shares with the WebAssembly module
// (web/PageScene.h, web/PageAnswers.h) and the names of the enumerations their fields hold, read
// at build time from a small program built from those very declarations by the module's compiler
// (web/ModuleLayout.cpp), so that the page names fields where the C++ declares them and never
// copies an enumeration's order or a constant the window shares.
//   node make-module-layout.mjs DIMMERLIN-MODULE-LAYOUT.JS OUTPUT.MJS
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [modulePath, output] = process.argv.slice(2);
if (!modulePath || !output) {
    console.error('usage: node make-module-layout.mjs DIMMERLIN-MODULE-LAYOUT.JS OUTPUT.MJS');
    process.exit(2);
}
const module = await createRequire(import.meta.url)(path.resolve(modulePath))();
const address = module._ModuleLayout();
const layout = JSON.parse(new TextDecoder().decode(module.HEAPU8.subarray(address,
    module.HEAPU8.indexOf(0, address))));
for (const [name, block] of Object.entries(layout.blocks)) {
    for (const field of block.fields) {
        if (field.kind === 'enumeration' && !layout.enumerations[field.enumeration]) {
            console.error(`make-module-layout: ${name}.${field.name} names an enumeration ` +
                `the module does not list: ${field.enumeration}`);
            process.exit(1);
        }
    }
}
fs.writeFileSync(output + '.part', '// Made by web/make-module-layout.mjs from web/PageScene.h ' +
    'and web/PageAnswers.h; do not edit.\nexport const blocks = ' +
    JSON.stringify(layout.blocks) + ';\nexport const enumerations = ' +
    JSON.stringify(layout.enumerations) + ';\nexport const constants = ' +
    JSON.stringify(layout.constants) + ';\n');
fs.renameSync(output + '.part', output);
