// Whether the browser lets the page offer a download where it is shown. A course page may show
// it in a frame whose sandbox attribute lacks allow-downloads; Chromium then drops the download
// and says so only in the console, so the page has to tell the user itself.
//   - In a frame of the host's own origin the page reads the frame's sandbox attribute: 'no'
//     when it has one without allow-downloads.
//   - In a frame of another origin the attribute cannot be read, but a sandbox can be seen:
//     setting document.domain, which no sandbox allows, throws there (a frame without
//     allow-same-origin also has the opaque origin 'null'). Then whether downloads are allowed
//     is 'unknown'. Files opened from the disk have opaque origins anyway, so this is asked of
//     web pages alone.
//   - Everywhere else 'yes'.

export function frameAllowsDownloads(view = window) {
    if (view.self === view.top) {
        return 'yes';
    }
    let frame = null;
    try {
        frame = view.frameElement;
    } catch {
        frame = null;
    }
    if (frame) {
        return frame.hasAttribute('sandbox') && !frame.sandbox.contains('allow-downloads')
            ? 'no' : 'yes';
    }
    const protocol = view.location.protocol;
    if (protocol !== 'http:' && protocol !== 'https:') {
        return 'yes';
    }
    if (view.origin === 'null') {
        return 'unknown';
    }
    try {
        const document = view.document;
        // The domain set to itself changes nothing where it is allowed.
        document.domain = document.domain;
    } catch {
        return 'unknown';
    }
    return 'yes';
}
