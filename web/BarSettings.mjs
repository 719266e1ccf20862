// The three bars as the window has them. Each input's key in the address, range, start value,
// direction and steps come from the model's table of the inputs (SceneInputTable.mjs is made from
// it at build time); the rest is the bars' own: the element each one is and the names of its
// texts in the catalogue.
import { sceneInputs } from './SceneInputTable.mjs';

const bars = {
    ds: { id: 'ScrollBarDs', nameText: 'dsName', descriptionText: 'dsDescription',
        captionText: 'dsCaption' },
    dl: { id: 'ScrollBarDl', nameText: 'dlName', descriptionText: 'dlDescription',
        captionText: 'dlCaption' },
    w2l: { id: 'ScrollBarW2l', nameText: 'w2lName', descriptionText: 'w2lDescription',
        captionText: 'w2lCaption' },
};

export const barSettings = sceneInputs.map((input) => ({
    ...bars[input.key], key: input.key, vertical: input.vertical, min: input.min,
    max: input.max, position: input.start, pageSize: input.pageSize,
    smallChange: input.smallChange, largeChange: input.largeChange,
}));
