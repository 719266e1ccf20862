// The page's address holds the view, as #ds=150&dl=150&w2l=50. A key whose value is not a
// plain number in its bar's range, or that appears more than once, is left out, so that its
// bar keeps the value it has.
function ValuesFromAddress(hash, barSettings) {
    const found = new Map();
    const repeated = new Set();
    for (const part of hash.replace(/^#/, '').split('&')) {
        const equals = part.indexOf('=');
        const key = equals < 0 ? part : part.slice(0, equals);
        if (found.has(key)) {
            repeated.add(key);
        }
        found.set(key, equals < 0 ? '' : part.slice(equals + 1));
    }
    const values = {};
    for (const settings of barSettings) {
        const text = found.get(settings.Key);
        if (text === undefined || repeated.has(settings.Key) || !/^[0-9]{1,3}$/.test(text)) {
            continue;
        }
        const value = Number(text);
        if (value >= settings.Min && value <= settings.Max) {
            values[settings.Key] = value;
        }
    }
    return values;
}
