// The page's start: the window at once, in the reader's language, and the renderer as soon as its
// module is compiled.
import { PageTexts, chooseLanguage, languageInAddress } from './PageLanguage.mjs';
import { TFormMain } from './TFormMain.mjs';

// The message for a page whose scripts never run goes as soon as they do.
document.getElementById('NotStarted').remove();

const language = chooseLanguage(navigator.languages || [navigator.language], window.location.search,
    window.location.hash);
const texts = new PageTexts(language);
// A language asked for in the fragment stays there as the bars rewrite it.
const form = new TFormMain(texts, languageInAddress('', window.location.hash));

// A host's Content-Security-Policy that forbids WebAssembly is named, rather than the browser
// blamed.
let forbidden = null;
document.addEventListener('securitypolicyviolation', (event) => {
    if (event.blockedURI === 'wasm-eval' || /wasm/.test(event.sample || '')) {
        forbidden = event.effectiveDirective || event.violatedDirective;
    }
});

if (typeof WebAssembly !== 'object') {
    form.showFailure(texts.text('noWebAssembly'));
} else {
    DimmerlinModule().then((module) => form.attachModule(module), (error) => {
        console.error(error);
        // The report of a violation may come just after the failure it caused.
        setTimeout(() => {
            form.showFailure(forbidden ? texts.text('wasmForbidden', forbidden)
                // Most likely a browser from before WebAssembly's SIMD and exceptions.
                : texts.text('oldBrowser'));
        }, 0);
    });
}
