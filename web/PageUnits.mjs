// Measures in centimetres: `units=cm&plate=5` in the address gives the plate's real width, 5 cm,
// and every measure is then said at that scale (a pixel is a fiftieth of the plate). Without
// both keys, or with a width that is not one a user may give, the page measures in pixels.
import { constants } from './ModuleLayout.mjs';
import { addressValue } from './PageAddress.mjs';

const { least, greatest } = constants.plateHundredths;

// The plate's width in hundredths of a centimetre that `hash` asks for, or 0 for pixels: digits
// with at most two decimals after a full stop, as the tool's --plate-cm takes them.
export function plateFromAddress(hash) {
    const plate = addressValue(hash, 'plate');
    const match = /^([0-9]{1,5})(?:\.([0-9]{1,2}))?$/.exec(plate ?? '');
    if (addressValue(hash, 'units') !== 'cm' || !match) {
        return 0;
    }
    const hundredths = Number(match[1]) * 100 + Number((match[2] ?? '').padEnd(2, '0'));
    return hundredths >= least && hundredths <= greatest ? hundredths : 0;
}

// The address's part for a plate of `hundredths`: nothing for pixels, else "&units=cm&plate=2.5"
// with the decimals it needs.
export function plateInAddress(hundredths) {
    if (!hundredths) {
        return '';
    }
    const whole = Math.floor(hundredths / 100);
    const decimals = String(hundredths % 100).padStart(2, '0').replace(/0+$/, '');
    return `&units=cm&plate=${whole}${decimals ? '.' + decimals : ''}`;
}
