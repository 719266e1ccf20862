// The page's start: the window at once, the renderer as soon as its module is compiled.

const form = new TFormMain();
if (typeof WebAssembly !== 'object') {
    form.ShowFailure('This browser cannot run Dimmerlin: it does not support WebAssembly.');
} else {
    DimmerlinModule().then((module) => form.AttachModule(module), (error) => {
        // Most likely a browser from before WebAssembly's SIMD and exceptions.
        console.error(error);
        form.ShowFailure('This browser cannot run Dimmerlin\'s renderer. Please open the page ' +
            'in a current browser.');
    });
}
