// The course's drawing kit. Every picture is an SVG string made by a pure function of its arguments.

export * from "./draw/bars.js";
export * from "./draw/cards.js";
export * from "./draw/numbers.js";
export * from "./draw/panels.js";
export * from "./draw/plot.js";
export * from "./draw/shapes.js";
export * from "./draw/text.js";
