// The three bars as the window has them: the element each one is, the key it takes in the page's
// address, its range, start and steps, and the names of its texts in the catalogue.
export const barSettings = [
    {
        id: 'ScrollBarDs', key: 'ds', vertical: true,
        nameText: 'dsName', descriptionText: 'dsDescription',
        min: 0, max: 300, pageSize: 30, position: 150, smallChange: 1, largeChange: 10,
    },
    {
        id: 'ScrollBarDl', key: 'dl', vertical: true,
        nameText: 'dlName', descriptionText: 'dlDescription',
        min: 5, max: 300, pageSize: 30, position: 150, smallChange: 1, largeChange: 10,
    },
    {
        id: 'ScrollBarW2l', key: 'w2l', vertical: false,
        nameText: 'w2lName', descriptionText: 'w2lDescription',
        min: 0, max: 100, pageSize: 10, position: 50, smallChange: 1, largeChange: 10,
    },
];
