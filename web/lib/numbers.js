// How each language of the interface writes a number and a per cent. The page's figures and the course's drawings
// both write them so, and nothing else here knows the rule.

/** The number forms of each language; an unknown language writes as Russian does. */
const LOCALES = { ru: "ru-RU", en: "en-US", es: "es-ES", pt: "pt-BR", zh: "zh-CN" };
/**
 * Spanish and Portuguese write the decimal point, as every other number of the interface and of the calculation
 * layer's sentences does there, so their thousands are set apart by a narrow no-break blank, as their norms allow,
 * never by a point that would read as the decimal one.
 */
const POINT_MARKS = new Set(["es", "pt"]);
/** Languages that write the per cent sign close up to its number, "72.3%"; the others set it apart, "72,3 %". */
const CLOSE_PERCENT = new Set(["en", "pt", "zh"]);

/** @param {unknown} lang */
const known = (lang) => (typeof lang === "string" && Object.hasOwn(LOCALES, lang) ? lang : "ru");

/** @type {Map<string, (value: number) => string>} */
const writers = new Map();

/**
 * Writes a finite number with exactly `digits` decimals as the language does: 0,1 and 127 066 in Russian, 0.1 and
 * 127,066 in English, 0.1 and 127 066 in Spanish and Portuguese. A value that rounds to zero loses its sign.
 * @param {string} lang
 * @param {number} digits
 * @returns {(value: number) => string}
 */
export function numberWriter(lang, digits) {
  const code = known(lang);
  const key = `${code} ${digits}`;
  let write = writers.get(key);
  if (!write) {
    const form = new Intl.NumberFormat(LOCALES[/** @type {keyof typeof LOCALES} */ (code)], {
      minimumFractionDigits: digits,
      maximumFractionDigits: digits,
    });
    const written = POINT_MARKS.has(code)
      ? (/** @type {number} */ v) =>
          form
            .formatToParts(v)
            .map(({ type, value }) => (type === "decimal" ? "." : type === "group" ? "\u202f" : value))
            .join("")
      : (/** @type {number} */ v) => form.format(v);
    write = (v) => written(v).replace(/^-(?=[^1-9]+$)/, "");
    writers.set(key, write);
  }
  return write;
}

/**
 * The per cent sign as it follows a number in the language: close up, or after `gap`, the blank that the medium sets
 * there (a no-break one in the page's texts).
 * @param {string} lang
 * @param {string} gap
 */
export const percentSign = (lang, gap) => (CLOSE_PERCENT.has(known(lang)) ? "%" : `${gap}%`);
