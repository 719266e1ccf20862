// A short message over the top of the drawing area for what went wrong with the user's last
// request, such as a copy the browser refused; it goes by itself after a while, or with Escape.

const showTime = 8000;

export class Notice {
    #element;
    #timer = 0;

    constructor(element) {
        this.#element = element;
        document.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' && !this.#element.hidden) {
                this.hide();
            }
        });
    }

    show(text) {
        clearTimeout(this.#timer);
        // Emptied first, so that a screen reader announces the same message again.
        this.#element.textContent = '';
        this.#element.hidden = false;
        this.#element.textContent = text;
        this.#timer = setTimeout(() => this.hide(), showTime);
    }

    hide() {
        clearTimeout(this.#timer);
        this.#element.hidden = true;
        this.#element.textContent = '';
    }
}
