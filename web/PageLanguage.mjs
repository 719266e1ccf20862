// The language the page speaks, and its texts in that language, from the window's catalogues.
import { catalogues } from './PageTexts.mjs';

// The language that `lang=` in the address asks for (in its query or its fragment), if the page
// speaks it; otherwise null.
export function languageInAddress(search, hash, spoken = Object.keys(catalogues)) {
    for (const part of [hash.replace(/^#/, ''), search.replace(/^\?/, '')]) {
        const asked = new URLSearchParams(part).getAll('lang');
        if (asked.length === 1 && spoken.includes(asked[0])) {
            return asked[0];
        }
    }
    return null;
}

// The page's language: the one the address asks for, otherwise the first of the browser's
// preferred languages that the page speaks, matched by language alone (de-AT and de-CH are
// German), otherwise English.
export function chooseLanguage(preferred, search, hash, spoken = Object.keys(catalogues)) {
    const asked = languageInAddress(search, hash, spoken);
    if (asked) {
        return asked;
    }
    for (const tag of preferred) {
        const language = String(tag).toLowerCase().split(/[-_]/)[0];
        if (spoken.includes(language)) {
            return language;
        }
    }
    return 'en';
}

// Each language's choice of plural form for a count n, as Qt makes it.
const pluralForms = {
    oneIsSingular: (n) => (n === 1 ? 0 : 1),
    zeroAndOneAreSingular: (n) => (n <= 1 ? 0 : 1),
};

// The page's texts in one language, with their placeholders filled as the window's arg() fills
// them: %1, %2 ... by the arguments in order, %L1 as a number in the language's own grouping,
// and %n by a count that also picks the plural form.
export class PageTexts {
    #texts;
    #numbers;
    #pluralForm;
    #decimals = new Map();

    constructor(language) {
        const catalogue = catalogues[language];
        if (!catalogue) {
            throw new Error(`the page does not speak ${language}`);
        }
        this.language = language;
        this.#texts = catalogue.texts;
        this.#numbers = new Intl.NumberFormat(language);
        this.#pluralForm = pluralForms[catalogue.pluralRule];
    }

    // The text called `name`, with %1, %2 ... replaced by `values`.
    text(name, ...values) {
        const text = this.#texts[name];
        if (typeof text !== 'string') {
            throw new Error(`no text ${name} without a count`);
        }
        return this.#fill(text, values);
    }

    // Whether the text called `name` has plural forms, for a count.
    counted(name) {
        return Array.isArray(this.#texts[name]);
    }

    // The text called `name` in the plural form for `count`, with %n replaced by it.
    count(name, count, ...values) {
        const forms = this.#texts[name];
        if (!Array.isArray(forms)) {
            throw new Error(`no text ${name} with a count`);
        }
        const form = forms[Math.min(this.#pluralForm(count), forms.length - 1)];
        return this.#fill(form.replace(/%(L?)n/g, (_, local) =>
            (local ? this.#numbers.format(count) : String(count))), values);
    }

    // `value` with `digits` decimals and the language's decimal sign, without grouping, as the
    // window writes the widths by the formula.
    decimals(value, digits) {
        if (!this.#decimals.has(digits)) {
            this.#decimals.set(digits, new Intl.NumberFormat(this.language, {
                minimumFractionDigits: digits, maximumFractionDigits: digits, useGrouping: false,
            }));
        }
        return this.#decimals.get(digits).format(value);
    }

    // A whole number in the language's own grouping, as the window writes kilometres.
    grouped(value) {
        return this.#numbers.format(value);
    }

    // The sign between the groups of a large number's digits.
    get digitGroup() {
        return this.#numbers.formatToParts(1000000).find(({ type }) => type === 'group')?.value ??
            '';
    }

    #fill(text, values) {
        return text.replace(/%(L?)([1-9])/g, (whole, local, digit) => {
            const value = values[Number(digit) - 1];
            if (value === undefined) {
                return whole;
            }
            return local ? this.#numbers.format(value) : String(value);
        });
    }
}
