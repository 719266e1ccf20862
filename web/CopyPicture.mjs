// Ctrl+C: the picture as shown goes to the clipboard as a PNG, for slides, as in the window.

// Copies the canvas's pixels, which PNG keeps exactly. Does nothing where the browser offers no
// clipboard for pictures.
export function copyPicture(canvas) {
    if (canvas.hidden || canvas.width === 0 || canvas.height === 0 || !navigator.clipboard ||
        !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
        return;
    }
    // The item gets the promise of the picture at once, so the key press still counts as the
    // user's permission when the PNG is ready.
    const picture = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    navigator.clipboard.write([new ClipboardItem({ 'image/png': picture })]).catch((error) => {
        console.warn('Dimmerlin could not copy the picture: ' + error);
    });
}
