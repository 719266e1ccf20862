// Copying and saving the picture: Ctrl+C copies it, Ctrl+S saves it as PNG and Ctrl+Shift+S as
// SVG (Command on a Mac), and so do the save buttons; the browser's own "save page" never wins.
// Each failure is said in a notice, never in silence.
import { copyPicture } from './CopyPicture.mjs';
import { frameAllowsDownloads } from './FrameDownloads.mjs';
import { pictureName, savePng, saveSvg } from './SavePicture.mjs';
import { svgPicture } from './SceneModel.mjs';

const byId = (id) => document.getElementById(id);

export class PictureCommands {
    #canvas;
    #texts;
    #notice;
    #picture;

    // `canvas` shows the picture; `picture()` gives the module, or null before it has arrived,
    // the bars' values and the scene shown: { module, values, scene }.
    constructor(canvas, texts, notice, picture) {
        this.#canvas = canvas;
        this.#texts = texts;
        this.#notice = notice;
        this.#picture = picture;
        document.addEventListener('keydown', (event) => {
            if (!(event.ctrlKey || event.metaKey) || event.altKey) {
                return;
            }
            const key = event.key.toLowerCase();
            if (key === 'c' && !event.shiftKey) {
                event.preventDefault();
                this.#copy();
            } else if (key === 's') {
                event.preventDefault();
                this.#save(event.shiftKey ? 'svg' : 'png');
            }
        });
        byId('SavePng').addEventListener('click', () => this.#save('png'));
        byId('SaveSvg').addEventListener('click', () => this.#save('svg'));
    }

    #pictureShown() {
        const canvas = this.#canvas;
        return this.#picture().module && !canvas.hidden && canvas.width > 0 && canvas.height > 0;
    }

    #copy() {
        if (!this.#pictureShown()) {
            return;
        }
        copyPicture(this.#canvas).catch((error) => {
            console.warn('Dimmerlin could not copy the picture: ' + error);
            this.#notice.show(this.#texts.text('copyFailed'));
        });
    }

    #save(format) {
        const texts = this.#texts;
        const { module, values, scene } = this.#picture();
        const name = pictureName(values, format, scene.predict);
        if (!this.#pictureShown()) {
            this.#notice.show(texts.text('saveFailed', name, texts.text('saveNoPicture')));
            return;
        }
        // A frame that refuses downloads would drop the file without a word.
        const allowed = frameAllowsDownloads();
        if (allowed === 'no') {
            this.#notice.show(texts.text('frameRefusesSaving'));
            return;
        }
        const offered = () => {
            if (allowed === 'unknown') {
                this.#notice.show(texts.text('frameMayRefuseSaving'));
            }
        };
        if (format === 'png') {
            savePng(this.#canvas, name).then(offered, () => {
                this.#notice.show(texts.text('saveFailed', name, texts.text('noMemoryShort')));
            });
            return;
        }
        const svg = svgPicture(module, scene);
        if (svg === null) {
            this.#notice.show(texts.text('saveFailed', name, texts.text('noMemoryShort')));
            return;
        }
        saveSvg(svg, name);
        offered();
    }
}
