// SVG elements as markup. Every text and attribute is escaped here, so callers pass plain strings.

/** @param {string} name */
const themed = (name) => `var(--fig-${name})`;

/** The palette follows the theme: light in a lesson, dark in a video frame. */
export const C = {
  bg: themed("bg"),
  card: themed("card"),
  line: themed("line"),
  text: themed("text"),
  dim: themed("dim"),
  blue: themed("blue"),
  green: themed("green"),
  red: themed("red"),
  gold: themed("gold"),
  violet: themed("violet"),
};

/** @type {Record<string, string>} */
const ENTITIES = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };

/** @param {unknown} text */
export const escAttr = (text) => String(text).replace(/[&<>"]/g, (sign) => ENTITIES[sign]);

/**
 * Pieces of markup end to end; `false`, `null` and `undefined` stand for none. A figure's markup runs to hundreds
 * of thousands of characters, and `join` would copy all of them again at every level of the picture, where `+`
 * only links the pieces.
 * @param {readonly (string | false | null | undefined)[]} parts
 */
export function joined(parts) {
  let markup = "";
  for (const part of parts) if (part) markup += part;
  return markup;
}

/**
 * An element around ready markup; attributes without a value are left out.
 * @param {string} name
 * @param {Record<string, string | number | false | undefined>} attributes
 * @param {...(string | string[])} content
 */
export function tag(name, attributes, ...content) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined && value !== false)
    .map(([key, value]) => ` ${key}="${typeof value === "number" ? Math.round(value * 100) / 100 : escAttr(value)}"`);
  return `<${name}${written.join("")}>${joined(content.flat())}</${name}>`;
}

const ARROW_HEAD = tag(
  "marker",
  { id: "ar", viewBox: "0 0 10 10", refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: "auto" },
  tag("path", { d: "M0 0 L10 5 L0 10 z", fill: C.text }),
);

/** @type {(w: number, h: number, body: string, label: string) => string} */
export function svg(w, h, body, label) {
  const style = `width:100%;max-width:${w}px;height:auto;background:${C.bg};border-radius:8px;font-family:var(--sans)`;
  const attributes = { viewBox: `0 0 ${w} ${h}`, role: "img", "aria-label": label, style };
  return tag("svg", { xmlns: "http://www.w3.org/2000/svg", ...attributes }, tag("defs", {}, ARROW_HEAD), body);
}

/** @typedef {{size?: number, color?: string, anchor?: string, weight?: number, halo?: boolean}} TextStyle */

/**
 * One line of text. `halo` keeps it readable over the lines of a chart.
 * @type {(x: number, y: number, text: string, style?: TextStyle) => string}
 */
export function txt(x, y, text, { size = 13, color = C.text, anchor = "start", weight = 400, halo = false } = {}) {
  const outline = halo && { stroke: C.bg, "stroke-width": 4, "stroke-linejoin": "round", "paint-order": "stroke" };
  const font = { "font-size": size, "font-weight": weight, "text-anchor": anchor };
  return tag("text", { x, y, fill: color, ...font, ...outline }, escAttr(text));
}

/** @typedef {{color?: string, dash?: boolean, width?: number, opacity?: number}} Stroke */

/** @type {(x1: number, y1: number, x2: number, y2: number, stroke?: Stroke) => string} */
export function line(x1, y1, x2, y2, { color = C.line, dash = false, width = 1, opacity } = {}) {
  return tag("line", {
    x1,
    y1,
    x2,
    y2,
    stroke: color,
    "stroke-width": width,
    "stroke-dasharray": dash && "4 3",
    opacity,
  });
}

/**
 * A line through points; a null in place of a point lifts the pen.
 * @type {(points: (number[] | null)[], stroke?: Stroke & {head?: boolean}) => string}
 */
export function path(points, { color = C.blue, dash = false, width = 2, opacity, head = false } = {}) {
  const moves = new Coordinates(points.length);
  for (let i = 0; i < points.length; i++) {
    const point = points[i];
    if (point) moves.sign(points[i - 1] ? LINE_TO : MOVE_TO).pair(point);
  }
  const stroke = {
    stroke: color,
    "stroke-width": width,
    "stroke-dasharray": dash && "5 4",
    "stroke-linejoin": "round",
  };
  return tag("path", { d: moves.text(), fill: "none", ...stroke, opacity, "marker-end": head && "url(#ar)" });
}

const [MOVE_TO, LINE_TO, SPACE, POINT, ZERO] = [..."ML .0"].map((sign) => sign.charCodeAt(0));
/** A pair and the sign after it, with numbers as long as "-1.2345678901234567e-100". */
const ROOM_FOR_A_PAIR = 64;
// The codes are all ASCII, which UTF-8 reads alike, and UTF-8 is the decoder's fastest path.
const DECODER = new TextDecoder();

/**
 * Coordinates to a tenth, written as character codes: a chart has tens of thousands of them, and a string for
 * each would cost far more than the arithmetic. Each is written as `String(Math.round(value * 10) / 10)` would.
 */
class Coordinates {
  /** @param {number} pairs how many are to come; inside the picture a pair and its sign take at most 12 codes */
  constructor(pairs) {
    this.codes = new Uint8Array(12 * pairs + ROOM_FOR_A_PAIR);
    this.length = 0;
  }

  /** @param {number} code */
  sign(code) {
    this.codes[this.length++] = code;
    return this;
  }

  /** @param {number[]} point */
  pair(point) {
    if (this.length + ROOM_FOR_A_PAIR > this.codes.length) this.#widen();
    this.#tenths(point[0]);
    this.codes[this.length++] = SPACE;
    this.#tenths(point[1]);
    return this;
  }

  text() {
    return DECODER.decode(this.codes.subarray(0, this.length));
  }

  /** @param {number} value */
  #tenths(value) {
    const scaled = Math.round(value * 10);
    const { codes } = this;
    if (!(scaled >= 0 && scaled < 10000)) {
      // Off the picture, or not a number: rare enough to go the long way.
      for (const sign of String(scaled / 10)) codes[this.length++] = sign.charCodeAt(0);
      return;
    }
    const whole = (scaled / 10) | 0;
    const tenth = scaled - whole * 10;
    if (whole >= 100) codes[this.length++] = ZERO + ((whole / 100) | 0);
    if (whole >= 10) codes[this.length++] = ZERO + (((whole / 10) | 0) % 10);
    codes[this.length++] = ZERO + (whole % 10);
    if (tenth) {
      codes[this.length++] = POINT;
      codes[this.length++] = ZERO + tenth;
    }
  }

  #widen() {
    const wider = new Uint8Array(2 * this.codes.length);
    wider.set(this.codes);
    this.codes = wider;
  }
}

/** @type {(points: number[][], color: string, opacity: number) => string} */
export function area(points, color, opacity) {
  const corners = new Coordinates(points.length);
  for (const [i, point] of points.entries()) (i ? corners.sign(SPACE) : corners).pair(point);
  return tag("polygon", { points: corners.text(), fill: color, opacity });
}

/** @type {(x1: number, y1: number, x2: number, y2: number, stroke?: Stroke) => string} */
export function arrow(x1, y1, x2, y2, { color = C.text, ...stroke } = {}) {
  const [from, to] = [
    [x1, y1],
    [x2, y2],
  ];
  return path([from, to], { color, ...stroke, head: true });
}

/** @typedef {{fill?: string, opacity?: number, stroke?: string, radius?: number, dash?: boolean}} Paint */

/** @type {(x: number, y: number, width: number, height: number, paint: Paint) => string} */
export function rect(x, y, width, height, { fill = "none", opacity, stroke, radius, dash = false }) {
  const outline = stroke && { stroke, "stroke-width": 1.5, "stroke-dasharray": dash && "5 4" };
  return tag("rect", { x, y, width, height, rx: radius, fill, "fill-opacity": opacity, ...outline });
}

/** @type {(x: number, y: number, r: number, paint: Paint) => string} */
export function circle(x, y, r, { fill = "none", opacity, stroke }) {
  return tag("circle", {
    cx: x,
    cy: y,
    r,
    fill,
    "fill-opacity": opacity,
    ...(stroke && { stroke, "stroke-width": 1.5 }),
  });
}
