// The translation layer. Russian texts are the dictionaries' keys, and the document is translated as it changes.
// It is a classic script that runs before all others, so that the page never shows in the wrong language first.

(() => {
  const LANGS = { ru: "Русский", en: "English", es: "Español", zh: "中文", pt: "Português" };
  const STORAGE_KEY = "quarvel.lang";
  const LONGEST_WAIT_MS = 3000;
  const MOST_REMEMBERED = 20_000;

  const CYRILLIC = /[А-Яа-яЁё]/;
  /** The key of a glossary link stays Russian in every language, so it is no reason to translate a text. */
  const LINK_KEY = /\[\[[^\]|]*\|/g;
  /** @param {string} text */
  const isRussian = (text) =>
    CYRILLIC.test(text) && (!text.includes("[[") || CYRILLIC.test(text.replace(LINK_KEY, "")));
  const PLACEHOLDER = /\{(\d+)\}/g;
  const PLACEHOLDER_RUN = /((?:\{\d+\})+)/;
  const PREFIX = /^(?:[^\p{L}\p{N}«(]+|учебная )/u;
  const SEPARATORS = [": ", " · ", " — ", "; ", ", ", ". "];
  const EDGE = /[\s,.;:!?()«»"—–\-/·%]/;
  /**
   * A word that the page uses in more than one sense names the sense after a bar: "нет|answer" is the "no" of a yes
   * or no, where "нет" alone says that something is absent. The sense is never shown; without a translation of its
   * own, the text takes the plain one.
   */
  const SENSE = /\|([a-z]+)$/;

  /**
   * @typedef {{other: string | Plural, count?: number, [form: string]: unknown}} Plural
   * @typedef {{re: RegExp, runs: number[][], out: string | Plural, fixed: number}} Pattern
   * @typedef {(text: string) => string | null} Find
   * @typedef {(text: string, sense?: string) => string} Translate
   */

  /** @type {(text: string) => [string, string]} */
  const senseOf = (text) => {
    const found = SENSE.exec(text);
    return found ? [text.slice(0, found.index), found[1]] : [text, ""];
  };
  /** @param {string} text */
  const withoutSense = (text) => (typeof text === "string" ? senseOf(text)[0] : text);

  /**
   * Adjacent placeholders share one group: where one value ends and the next begins is found by splitting.
   * @param {string} key @param {string | Plural} out @returns {Pattern}
   */
  function compilePattern(key, out) {
    const pieces = key.split(PLACEHOLDER_RUN);
    const source = pieces.map((piece, i) => (i % 2 ? "(.*?)" : piece.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"))).join("");
    const runs = pieces
      .filter((_, i) => i % 2)
      .map((run) => /** @type {RegExpMatchArray} */ (run.match(/\d+/g)).map(Number));
    return { re: new RegExp(`^${source}$`, "s"), runs, out, fixed: key.replace(PLACEHOLDER, "").length };
  }

  /**
   * A count chooses among the forms of a translation whose value is {one, other, ...}, by the plural rules of the
   * language: {count} names the value that is counted, {0} when it is absent. A form may itself be such a choice, by
   * another count, for a text that counts two things.
   * @param {unknown} value @returns {value is Plural}
   */
  const isPlural = (value) =>
    value !== null &&
    typeof value === "object" &&
    (typeof (/** @type {Plural} */ (value).other) === "string" || isPlural(/** @type {Plural} */ (value).other));

  /** A count as it is written: "8.2" has a fraction digit, which the rules hear ("8.2 года", "1.0 years"). */
  const COUNT = /^[-−]?(\d+)(?:[.,](\d+))?$/;

  /** @type {Map<string, Intl.PluralRules>} */
  const RULES = new Map();
  /** @param {string} lang @param {number} fractionDigits @returns {Intl.PluralRules} */
  const rulesOf = (lang, fractionDigits) => {
    const key = `${lang} ${fractionDigits}`;
    if (!RULES.has(key)) RULES.set(key, new Intl.PluralRules(lang, { minimumFractionDigits: fractionDigits }));
    return /** @type {Intl.PluralRules} */ (RULES.get(key));
  };
  const GROUPED = /^\d{1,3}(?:,\d{3})+$/;

  /** @param {Plural} forms @param {Map<number, string | undefined>} values @param {string} lang @returns {string} */
  function formFor(forms, values, lang) {
    const text = String(values.get(forms.count ?? 0) ?? "").replace(/[\s\u00a0\u202f]/g, "");
    const written = COUNT.exec(GROUPED.test(text) ? text.replaceAll(",", "") : text);
    const fraction = written?.[2] ?? "";
    const count = written ? Number(`${written[1]}.${fraction || 0}`) : Math.abs(Number.parseFloat(text));
    if (!Number.isFinite(count))
      return typeof forms.other === "string" ? forms.other : formFor(forms.other, values, lang);
    const chosen = forms[rulesOf(lang, fraction.length).select(count)];
    const form = typeof chosen === "string" || isPlural(chosen) ? chosen : forms.other;
    return typeof form === "string" ? form : formFor(form, values, lang);
  }

  /**
   * Sorts a dictionary into exact keys and patterns, the most specific pattern first.
   * @param {Record<string, unknown>} dict
   */
  function compile(dict) {
    /** @type {Map<string, string>} */
    const exact = new Map();
    /** @type {Pattern[]} */
    const pats = [];
    for (const [key, value] of Object.entries(dict)) {
      const hasPlaceholders = PLACEHOLDER_RUN.test(key);
      if (hasPlaceholders && (typeof value === "string" || isPlural(value))) pats.push(compilePattern(key, value));
      else if (typeof value === "string") exact.set(key, value);
    }
    return { exact, pats: pats.sort((a, b) => b.fixed - a.fixed) };
  }

  /**
   * Looks up the trimmed text and puts its blanks back. Here and below, null means "no translation".
   * @param {string} text @param {Find} lookup
   */
  function keepingBlanks(text, lookup) {
    const core = text.trim();
    const found = lookup(core);
    return found === null ? null : text.replace(core, () => found);
  }

  /**
   * The lookup over one dictionary, in the language whose plural rules its counted forms follow.
   * @param {Record<string, unknown>} dict
   */
  function make(dict, lang = "en") {
    const { exact, pats } = compile(dict);
    /** @type {Set<string>} */
    const missing = new Set();
    /** One lookup per sense: a text in a sense takes each known piece in that sense first. @type {Map<string, Find>} */
    const lookups = new Map();
    /** @param {string} sense */
    const lookupIn = (sense) => {
      if (!lookups.has(sense)) lookups.set(sense, lookup(sense));
      return /** @type {Find} */ (lookups.get(sense));
    };

    /** @param {string} sense @returns {Find} */
    function lookup(sense) {
      /** @type {Map<string, string | null>} */
      const memo = new Map();
      /** @param {string} key */
      const exactOf = (key) => (sense ? (exact.get(`${key}|${sense}`) ?? exact.get(key)) : exact.get(key));

      /** @param {string} text @returns {string | null} */
      function find(text) {
        if (!isRussian(text)) return text;
        if (!memo.has(text)) {
          memo.set(text, null); // a pattern that is all placeholders must not ask for its own text for ever
          memo.set(text, text === text.trim() ? findCore(text) : keepingBlanks(text, find));
        }
        return /** @type {string | null} */ (memo.get(text));
      }

      /** @param {string} core */
      const findCore = (core) =>
        exactOf(core) ?? byPattern(core) ?? raised(core) ?? afterPrefix(core) ?? glued(core) ?? covered(core);

      /**
       * Cuts a text into `count` pieces that all translate, the shortest first piece first.
       * @param {string} text @param {number} count @returns {string[] | null}
       */
      function split(text, count) {
        if (count === 1) return find(text) === null ? null : [/** @type {string} */ (find(text))];
        for (let cut = 0; cut <= text.length; cut++) {
          const head = find(text.slice(0, cut));
          const rest = head === null ? null : split(text.slice(cut), count - 1);
          if (rest) return [/** @type {string} */ (head), ...rest];
        }
        return null;
      }

      /** @param {string} core */
      function byPattern(core) {
        for (const { re, runs, out } of pats) {
          const groups = re.exec(core)?.slice(1);
          const pieces = groups?.map((group, i) => split(group, runs[i].length));
          if (!pieces?.every(Boolean)) continue;
          const values = new Map(
            runs.flatMap((run, i) => run.map((number, k) => [number, /** @type {string[][]} */ (pieces)[i][k]])),
          );
          const text = isPlural(out) ? formFor(out, values, lang) : out;
          return text.replace(PLACEHOLDER, (_, number) => values.get(Number(number)) ?? "");
        }
        return null;
      }

      /** A key that stands at the start of a sentence or label, and so got a capital letter. @param {string} core */
      function raised(core) {
        const value = exactOf(core[0].toLowerCase() + core.slice(1));
        return value === undefined ? null : value.charAt(0).toUpperCase() + value.slice(1);
      }

      /** @param {string} left @param {string} separator @param {string} right */
      function joinFound(left, separator, right) {
        return find(right) === null || find(left) === null ? null : find(left) + separator + find(right);
      }

      /** A verdict mark or another sign before a known text. @param {string} core */
      function afterPrefix(core) {
        const prefix = PREFIX.exec(core)?.[0];
        return prefix ? joinFound(prefix.trim(), prefix.trim() ? " " : "", core.slice(prefix.length)) : null;
      }

      /**
       * Known texts joined by punctuation. A full stop belongs to the key before it, and a colon may.
       * @param {string} core
       */
      function glued(core) {
        for (const separator of SEPARATORS) {
          const at = core.indexOf(separator);
          if (at <= 0) continue;
          const [left, right] = [core.slice(0, at), core.slice(at + separator.length)];
          const withMark = separator === ". " || separator === ": " ? joinFound(left + separator[0], " ", right) : null;
          const found = withMark ?? (separator === ". " ? null : joinFound(left, separator, right));
          if (found !== null) return found;
        }
        return null;
      }

      /**
       * The last resort: covers the text with known phrases and characters that need no translation.
       * @param {string} core
       */
      function covered(core) {
        /** @param {number} i */
        const isPlain = (i) => !CYRILLIC.test(core[i]);
        /** @param {number} i */
        const mayStart = (i) => i === 0 || EDGE.test(core[i - 1]) || isPlain(i);
        /** @param {number} j */
        const mayEnd = (j) => j === core.length || EDGE.test(core[j]) || isPlain(j - 1);
        /** At each position, the translation of the rest of the text. @type {(string | null)[]} */
        const rest = [...Array(core.length).fill(null), ""];
        for (let i = core.length - 1; i >= 0; i--) {
          if (!mayStart(i)) continue;
          for (let j = core.length; j > i && rest[i] === null; j--) {
            if (rest[j] === null || !mayEnd(j)) continue;
            const phrase = exactOf(core.slice(i, j)) ?? raised(core.slice(i, j));
            if (phrase !== null) rest[i] = phrase + rest[j];
          }
          if (rest[i] === null && isPlain(i) && rest[i + 1] !== null) rest[i] = core[i] + rest[i + 1];
        }
        return rest[0];
      }

      return find;
    }

    /**
     * Texts as they stand in the document, with their translations: a table redrawn meets the same ones again.
     * @type {Map<string, string | null>}
     */
    const shown = new Map();
    /** @param {string} text @param {string} sense */
    function translationOf(text, sense) {
      const asked = sense ? `${text}|${sense}` : text;
      let translated = shown.get(asked);
      if (translated === undefined) {
        const find = lookupIn(sense);
        translated = isRussian(text) ? keepingBlanks(text, (core) => find(core.replace(/\s+/g, " "))) : text;
        // A number keeps its unit on its line, as in the texts the page builds (format.js).
        translated &&= translated.replace(/(\d) (?=%)/g, "$1\u00a0");
        if (shown.size >= MOST_REMEMBERED) shown.clear();
        shown.set(asked, translated);
      }
      return translated;
    }

    /** @param {unknown} text */
    const needsNone = (text) => typeof text !== "string" || !CYRILLIC.test(text);

    /**
     * A text of the interface in the reader's language; one without a translation stays and is noted as missing.
     * The sense is the one that the text names after its bar, else the one given.
     * @param {string} text
     */
    function tr(text, sense = "") {
      if (needsNone(text)) return text;
      const [plain, named] = senseOf(text);
      const translated = translationOf(plain, named || sense);
      if (translated === null) missing.add(plain.trim().replace(/\s+/g, " "));
      return translated ?? plain;
    }

    /**
     * The same without the note, for a text as it is created, which may yet come to stand where nothing is
     * translated. What stays Russian is met again, and noted, once it reaches the document.
     * @param {string} text
     */
    function known(text, sense = "") {
      if (needsNone(text)) return text;
      const [plain, named] = senseOf(text);
      return translationOf(plain, named || sense) ?? plain;
    }
    return { tr, known, missing };
  }

  /**
   * Russian is the source, so its table holds only the texts that carry a count: each key's forms, {one, few, many,
   * other}, chosen as in any other language. A value in a text is Russian already and goes in as it stands; every
   * other text is its own translation.
   * @param {Record<string, unknown>} table
   */
  function makeRussian(table) {
    const pats = /** @type {(Pattern & {out: Plural})[]} */ (
      compile(table).pats.filter(({ out, runs }) => isPlural(out) && runs.every((run) => run.length === 1))
    );
    /** @type {Map<string, string>} */
    const memo = new Map();
    /** @param {string} core */
    function find(core) {
      for (const { re, runs, out } of pats) {
        const groups = re.exec(core)?.slice(1);
        const values = new Map(runs.map(([number], i) => [number, groups?.[i]]));
        if (!COUNT.test(String(values.get(out.count ?? 0)).replace(/[\s\u00a0\u202f]/g, ""))) continue;
        return formFor(out, values, "ru").replace(PLACEHOLDER, (_, number) => values.get(Number(number)) ?? "");
      }
      return null;
    }
    /** @param {string} text */
    function tr(text) {
      if (typeof text !== "string" || !CYRILLIC.test(text)) return text;
      text = withoutSense(text);
      if (!text.includes(" ")) return text;
      if (!memo.has(text)) {
        if (memo.size >= MOST_REMEMBERED) memo.clear();
        memo.set(text, keepingBlanks(text, (core) => find(core.replace(/\s+/g, " "))) ?? text);
      }
      return /** @type {string} */ (memo.get(text));
    }
    return { tr, known: tr, missing: new Set() };
  }

  /** @type {any} */
  const layer = {
    LANGS,
    make,
    makeRussian,
    compile,
    lang: "ru",
    tr: withoutSense,
    known: withoutSense,
    missing: new Set(),
  };
  globalThis.QuarvelI18n = layer;
  if (typeof document === "undefined") return;

  const UNTRANSLATED = ".notr, script, style";
  const ATTRIBUTES = ["title", "placeholder", "aria-label", "label"];
  const WITH_ATTRIBUTES = ATTRIBUTES.map((name) => `[${name}]`).join();

  /**
   * `matches(UNTRANSLATED)`, without the selector engine: this runs for every element that the page adds.
   * @param {Element} element
   */
  const isUntranslated = (element) =>
    element.classList.contains("notr") || element.tagName === "SCRIPT" || element.tagName === "STYLE";

  /**
   * The sense that the nearest element with a "data-sense" attribute gives the texts inside it.
   * @param {Element | null} element
   */
  const senseAt = (element) => element?.closest("[data-sense]")?.getAttribute("data-sense") ?? "";

  /** @param {Node} node @param {Translate} tr */
  function translateNode(node, tr) {
    const [textNode, element] = [/** @type {Text} */ (node), /** @type {Element} */ (node)];
    if (node.nodeType === Node.TEXT_NODE) {
      const text = CYRILLIC.test(textNode.data) ? tr(textNode.data, senseAt(node.parentElement)) : textNode.data;
      if (text !== textNode.data) textNode.data = text;
    } else if (node.nodeType === Node.ELEMENT_NODE && !isUntranslated(element)) {
      if (element.hasAttributes()) translateAttributes(element, tr);
      for (let child = node.firstChild; child; child = child.nextSibling) translateNode(child, tr);
    }
  }

  /** @param {Element} element @param {Translate} tr */
  function translateAttributes(element, tr) {
    for (const name of ATTRIBUTES) {
      const value = element.getAttribute(name);
      const text = value && CYRILLIC.test(value) ? tr(value, senseAt(element)) : value;
      if (text !== value) element.setAttribute(name, /** @type {string} */ (text));
    }
  }

  /**
   * The page translates what it builds as it builds it, so that a large table added in one piece usually holds no
   * Russian any more: one look at its whole text then spares the walk through every node, and only the few elements
   * with attributes to translate are visited.
   * @param {Node} node @param {Translate} tr
   */
  function translateTree(node, tr) {
    if (node.parentElement?.closest(UNTRANSLATED)) return;
    if (node.nodeType !== Node.ELEMENT_NODE || CYRILLIC.test(node.textContent ?? "")) return translateNode(node, tr);
    const root = /** @type {Element} */ (node);
    if (isUntranslated(root)) return;
    if (root.hasAttributes()) translateAttributes(root, tr);
    for (const element of root.querySelectorAll(WITH_ATTRIBUTES)) {
      if (!element.closest(UNTRANSLATED)) translateAttributes(element, tr);
    }
  }

  /** @param {Translate} tr */
  function keepPageTranslated(tr) {
    translateTree(document.body, tr);
    document.title = tr(document.title);
    const observer = new MutationObserver((records) => {
      for (const { type, addedNodes, target } of records) {
        for (const node of type === "childList" ? addedNodes : [target]) translateTree(node, tr);
      }
      observer.takeRecords(); // the changes just made need no second pass
    });
    observer.observe(document.body, {
      subtree: true,
      childList: true,
      characterData: true,
      attributeFilter: ATTRIBUTES,
    });
  }

  /** @template T @param {(storage: Storage) => T} use @returns {T | null} */
  function withStorage(use) {
    try {
      return use(localStorage);
    } catch {
      return null;
    }
  }

  /** @param {string} code */
  const remember = (code) => withStorage((storage) => storage.setItem(STORAGE_KEY, code));
  /** @param {string | null} code @returns {code is string} */
  const isLanguage = (code) => code !== null && Object.hasOwn(LANGS, code);

  /** The language of the link that opened the page, else the stored one, else the browser's. */
  function detect() {
    const address = new URL(location.href);
    const linked = address.searchParams.get("lang");
    if (isLanguage(linked)) {
      remember(linked);
      address.searchParams.delete("lang");
      history.replaceState(history.state, "", address);
      return linked;
    }
    const preferred = navigator.languages?.length ? navigator.languages : [navigator.language ?? "ru"];
    const stored = withStorage((storage) => storage.getItem(STORAGE_KEY));
    return [stored, ...preferred.map((tag) => tag.slice(0, 2).toLowerCase())].find(isLanguage) ?? "ru";
  }

  /** @param {string} lang @param {string} buildQuery */
  async function loadDictionary(lang, buildQuery) {
    const reveal = () => document.documentElement.classList.remove("i18n-wait");
    document.documentElement.classList.add("i18n-wait");
    setTimeout(reveal, LONGEST_WAIT_MS);
    try {
      const response = await fetch(`i18n/${lang}.json${buildQuery}`);
      const dict = await response.json();
      Object.assign(layer, lang === "ru" ? makeRussian(dict) : make(dict, lang));
      if (document.readyState === "loading") {
        await new Promise((parsed) => document.addEventListener("DOMContentLoaded", parsed));
      }
      keepPageTranslated(layer.tr);
    } catch {
      // Without a dictionary the page stays Russian.
    } finally {
      reveal();
    }
  }

  const script = /** @type {HTMLScriptElement} */ (document.currentScript);
  layer.lang = detect();
  document.documentElement.lang = layer.lang;
  layer.ready = loadDictionary(layer.lang, new URL(script.src).search);
  layer.set = (/** @type {string} */ code) => {
    remember(code);
    location.reload();
  };
})();
