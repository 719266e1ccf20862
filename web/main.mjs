// The page's start: the window at once, the renderer as soon as its module is compiled.
import { TFormMain } from './TFormMain.mjs';

const form = new TFormMain();
if (typeof WebAssembly !== 'object') {
    form.showFailure('This browser cannot run Dimmerlin: it does not support WebAssembly.');
} else {
    DimmerlinModule().then((module) => form.attachModule(module), (error) => {
        // Most likely a browser from before WebAssembly's SIMD and exceptions.
        console.error(error);
        form.showFailure('This browser cannot run Dimmerlin\'s renderer. Please open the page ' +
            'in a current browser.');
    });
}
