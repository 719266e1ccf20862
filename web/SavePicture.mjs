// Saving the picture as shown, named with its values: PNG with exactly the canvas's pixels, or
// SVG written by the module with the tools' own code.

// The end of the name in predict mode, as the window's SavedNameEnding gives it: the task, with
// the shadow hidden, and its solution never take each other's name.
const predictEndings = { off: '', marking: '-task', checked: '-solution' };

// "dimmerlin-ds150-dl150-w2l50.png": the name says which scene the picture shows, and in predict
// mode ('marking' or 'checked') whether it is the task or its solution.
export function pictureName(values, extension, predict = 'off') {
    return `dimmerlin-ds${values.ds}-dl${values.dl}-w2l${values.w2l}` +
        `${predictEndings[predict]}.${extension}`;
}

// Offers `blob` to the browser as a download called `name`.
function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // The browser has taken the file by the end of the click; the address can go a little later.
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// Saves the canvas's pixels, which PNG keeps exactly. Resolves when the download is offered.
export function savePng(canvas, name) {
    return new Promise((resolve, reject) => {
        canvas.toBlob((blob) => {
            if (blob) {
                download(blob, name);
                resolve();
            } else {
                reject(new Error('the browser made no PNG of the picture'));
            }
        }, 'image/png');
    });
}

export function saveSvg(text, name) {
    download(new Blob([text], { type: 'image/svg+xml' }), name);
}
