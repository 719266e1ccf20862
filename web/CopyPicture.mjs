// Ctrl+C: the picture as shown goes to the clipboard as a PNG, for slides, as in the window.

// Copies the canvas's pixels, which PNG keeps exactly. Resolves once the clipboard holds them;
// rejects where the browser offers no clipboard for pictures or refuses it to this page (a
// sandboxed or cross-origin frame, a denied permission).
export function copyPicture(canvas) {
    if (!navigator.clipboard || !navigator.clipboard.write ||
        typeof ClipboardItem === 'undefined') {
        return Promise.reject(new Error('no clipboard for pictures'));
    }
    // The item gets the promise of the picture at once, so the key press still counts as the
    // user's permission when the PNG is ready.
    const picture = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    try {
        return navigator.clipboard.write([new ClipboardItem({ 'image/png': picture })]);
    } catch (error) {
        return Promise.reject(error);
    }
}
