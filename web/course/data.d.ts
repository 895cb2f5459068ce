// `data.js` is written by `scripts/site/course-data.js` and is not committed.

export const DATA: import("./price-data.js").PriceData;
