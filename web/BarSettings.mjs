// The three bars as the window has them: the element each one is, the key it takes in the page's
// address, its range, start and steps, and what screen readers call it.
export const barSettings = [
    {
        id: 'ScrollBarDs', key: 'ds', vertical: true,
        name: 'Plate to screen distance',
        description: 'Distance from the plate to the screen, 0 to 300',
        min: 0, max: 300, pageSize: 30, position: 150, smallChange: 1, largeChange: 10,
    },
    {
        id: 'ScrollBarDl', key: 'dl', vertical: true,
        name: 'Lamp to plate distance',
        description: 'Distance from the lamp to the plate, 5 to 300',
        min: 5, max: 300, pageSize: 30, position: 150, smallChange: 1, largeChange: 10,
    },
    {
        id: 'ScrollBarW2l', key: 'w2l', vertical: false,
        name: 'Lamp half-width',
        description: 'Half-width of the lamp, 0 to 100; 0 is a point lamp',
        min: 0, max: 100, pageSize: 10, position: 50, smallChange: 1, largeChange: 10,
    },
];
