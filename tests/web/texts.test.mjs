// The page's catalogue is made from the window's translation files at build time, and the build
// stops, naming the text, when a text the page needs is missing there or not finished.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const generator = path.join(top, 'web/make-page-texts.py');
const pageTexts = path.join(top, 'web/PageTexts.cpp');
const translations = path.join(top, 'ui/translations');

// Runs the generator on copies of the catalogue's files, each first changed by `edits`
// ({ file: [from, to] }), and returns its exit status, its message and the catalogue it made.
async function generate(edits = {}) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dimmerlin-texts-'));
    try {
        const folder = path.join(work, 'translations');
        fs.cpSync(translations, folder, { recursive: true });
        fs.copyFileSync(pageTexts, path.join(work, 'PageTexts.cpp'));
        for (const [file, [from, to]] of Object.entries(edits)) {
            const where = file === 'PageTexts.cpp' ? path.join(work, file) : path.join(folder, file);
            const text = fs.readFileSync(where, 'utf8');
            assert.ok(text.includes(from), `${file} holds ${from}`);
            fs.writeFileSync(where, text.replace(from, to));
        }
        const output = path.join(work, 'PageTexts.mjs');
        const run = spawnSync('python3', [generator, path.join(work, 'PageTexts.cpp'), folder,
            output, path.join(work, 'not-started.html')], { encoding: 'utf8' });
        const catalogues = run.status === 0
            ? (await import(pathToFileURL(output).href)).catalogues : null;
        return { status: run.status, message: run.stderr, catalogues };
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
}

test('every text of the page is there in every language, with its placeholders', async () => {
    const { status, message, catalogues } = await generate();
    assert.equal(status, 0, message);
    assert.deepEqual(Object.keys(catalogues).sort(), ['de', 'en', 'es', 'fr']);
    const names = Object.keys(catalogues.en.texts);
    for (const [language, { texts }] of Object.entries(catalogues)) {
        assert.deepEqual(Object.keys(texts), names, language);
        for (const name of names) {
            const forms = [texts[name]].flat();
            const english = [catalogues.en.texts[name]].flat()[0];
            for (const form of forms) {
                assert.ok(form.length > 0, `${language} ${name}`);
                assert.deepEqual(form.match(/%L?[1-9n]/g), english.match(/%L?[1-9n]/g),
                    `${language} ${name}: ${form}`);
            }
        }
    }
    // A spot check against the window's own German catalogue.
    assert.equal(catalogues.de.texts.diagramName, 'Schattendiagramm');
    assert.deepEqual(catalogues.en.texts.barValue, ['%n pixel', '%n pixels']);
});

test('a missing or unfinished text stops the build and is named', async () => {
    const cases = [
        // The bar's own name, which has no comment (the caption beside the bar has the same words).
        [{ 'dimmerlin_fr.ts': ['<source>Lamp half-width</source>\n        <translation>',
            '<source>Lamp width</source>\n        <translation>'] },
            'fr: w2lName (dimmerlin::TScrollBar: "Lamp half-width") is missing'],
        [{ 'dimmerlin_de.ts': ['<translation>Schattendiagramm</translation>',
            '<translation type="unfinished">Schattendiagramm</translation>'] },
        'de: diagramName (dimmerlin::ShadowExplainer: "Shadow diagram") is not finished'],
        [{ 'dimmerlin_es.ts': ['<numerusform>%n píxeles</numerusform>',
            '<numerusform></numerusform>'] },
        'es: barValue (Page: "%n pixel(s)") is not finished'],
        [{ 'plurals_en.ts': ['<numerusform>%n pixels</numerusform>',
            '<numerusform></numerusform>'] },
        'en: barValue (Page: "%n pixel(s)") is not finished'],
        // The window no longer says a text the page borrows from it.
        [{ 'PageTexts.cpp': ['"Lamp half-width")', '"Half-width of the lamp")'] },
            'en: w2lName (dimmerlin::TScrollBar: "Half-width of the lamp") is not a text of the ' +
            'window'],
    ];
    for (const [edits, expected] of cases) {
        const { status, message } = await generate(edits);
        assert.equal(status, 1, expected);
        assert.ok(message.includes(expected), `${expected}\nnot in\n${message}`);
    }
});
