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
  const isRussian = (text) =>
    CYRILLIC.test(text) && (!text.includes("[[") || CYRILLIC.test(text.replace(LINK_KEY, "")));
  const PLACEHOLDER = /\{(\d+)\}/g;
  const PLACEHOLDER_RUN = /((?:\{\d+\})+)/;
  const PREFIX = /^(?:[^\p{L}\p{N}«(]+|учебная )/u;
  const SEPARATORS = [": ", " · ", " — ", "; ", ", ", ". "];
  const EDGE = /[\s,.;:!?()«»"—–\-/·%]/;

  /** Adjacent placeholders share one group: where one value ends and the next begins is found by splitting. */
  function compilePattern(key, out) {
    const pieces = key.split(PLACEHOLDER_RUN);
    const source = pieces.map((piece, i) => (i % 2 ? "(.*?)" : piece.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"))).join("");
    const runs = pieces.filter((_, i) => i % 2).map((run) => run.match(/\d+/g).map(Number));
    return { re: new RegExp(`^${source}$`, "s"), runs, out, fixed: key.replace(PLACEHOLDER, "").length };
  }

  /**
   * A count chooses among the forms of a translation whose value is {one, other, ...}, by the plural rules of the
   * language: {count} names the value that is counted, {0} when it is absent. Russian picks its own form by its key.
   */
  const isPlural = (value) => value !== null && typeof value === "object" && typeof value.other === "string";

  function formFor(forms, values, rules) {
    const count = Number.parseFloat(String(values.get(forms.count ?? 0) ?? "").replace(/[\s\u00a0]/g, ""));
    const form = Number.isFinite(count) ? forms[rules.select(Math.abs(count))] : undefined;
    return typeof form === "string" ? form : forms.other;
  }

  /** Sorts a dictionary into exact keys and patterns, the most specific pattern first. */
  function compile(dict) {
    const exact = new Map();
    const pats = [];
    for (const [key, value] of Object.entries(dict)) {
      const hasPlaceholders = PLACEHOLDER_RUN.test(key);
      if (hasPlaceholders && (typeof value === "string" || isPlural(value))) pats.push(compilePattern(key, value));
      else if (typeof value === "string") exact.set(key, value);
    }
    return { exact, pats: pats.sort((a, b) => b.fixed - a.fixed) };
  }

  /** Looks up the trimmed text and puts its blanks back. Here and below, null means "no translation". */
  function keepingBlanks(text, lookup) {
    const core = text.trim();
    const found = lookup(core);
    return found === null ? null : text.replace(core, () => found);
  }

  /** The lookup over one dictionary, in the language whose plural rules its counted forms follow. */
  function make(dict, lang = "en") {
    const { exact, pats } = compile(dict);
    const rules = new Intl.PluralRules(lang);
    const memo = new Map();
    const missing = new Set();

    function find(text) {
      if (!isRussian(text)) return text;
      if (!memo.has(text)) {
        memo.set(text, null); // a pattern that is all placeholders must not ask for its own text for ever
        memo.set(text, text === text.trim() ? findCore(text) : keepingBlanks(text, find));
      }
      return memo.get(text);
    }

    const findCore = (core) =>
      exact.get(core) ?? byPattern(core) ?? raised(core) ?? afterPrefix(core) ?? glued(core) ?? covered(core);

    /** Cuts a text into `count` pieces that all translate, the shortest first piece first. */
    function split(text, count) {
      if (count === 1) return find(text) === null ? null : [find(text)];
      for (let cut = 0; cut <= text.length; cut++) {
        const head = find(text.slice(0, cut));
        const rest = head === null ? null : split(text.slice(cut), count - 1);
        if (rest) return [head, ...rest];
      }
      return null;
    }

    function byPattern(core) {
      for (const { re, runs, out } of pats) {
        const groups = re.exec(core)?.slice(1);
        const pieces = groups?.map((group, i) => split(group, runs[i].length));
        if (!pieces?.every(Boolean)) continue;
        const values = new Map(runs.flatMap((run, i) => run.map((number, k) => [number, pieces[i][k]])));
        const text = isPlural(out) ? formFor(out, values, rules) : out;
        return text.replace(PLACEHOLDER, (_, number) => values.get(Number(number)) ?? "");
      }
      return null;
    }

    /** A key that stands at the start of a sentence or label, and so got a capital letter. */
    function raised(core) {
      const value = exact.get(core[0].toLowerCase() + core.slice(1));
      return value === undefined ? null : value.charAt(0).toUpperCase() + value.slice(1);
    }

    function joinFound(left, separator, right) {
      return find(right) === null || find(left) === null ? null : find(left) + separator + find(right);
    }

    /** A verdict mark or another sign before a known text. */
    function afterPrefix(core) {
      const prefix = PREFIX.exec(core)?.[0];
      return prefix ? joinFound(prefix.trim(), prefix.trim() ? " " : "", core.slice(prefix.length)) : null;
    }

    /** Known texts joined by punctuation. A full stop belongs to the key before it, and a colon may. */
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

    /** The last resort: covers the text with known phrases and characters that need no translation. */
    function covered(core) {
      const isPlain = (i) => !CYRILLIC.test(core[i]);
      const mayStart = (i) => i === 0 || EDGE.test(core[i - 1]) || isPlain(i);
      const mayEnd = (j) => j === core.length || EDGE.test(core[j]) || isPlain(j - 1);
      /** At each position, the translation of the rest of the text. */
      const rest = [...Array(core.length).fill(null), ""];
      for (let i = core.length - 1; i >= 0; i--) {
        if (!mayStart(i)) continue;
        for (let j = core.length; j > i && rest[i] === null; j--) {
          if (rest[j] === null || !mayEnd(j)) continue;
          const phrase = exact.get(core.slice(i, j)) ?? raised(core.slice(i, j));
          if (phrase !== null) rest[i] = phrase + rest[j];
        }
        if (rest[i] === null && isPlain(i) && rest[i + 1] !== null) rest[i] = core[i] + rest[i + 1];
      }
      return rest[0];
    }

    /** Texts as they stand in the document, with their translations: a table redrawn meets the same ones again. */
    const shown = new Map();
    function translationOf(text) {
      let translated = shown.get(text);
      if (translated === undefined) {
        translated = isRussian(text) ? keepingBlanks(text, (core) => find(core.replace(/\s+/g, " "))) : text;
        // A number keeps its unit on its line, as in the texts the page builds (format.js).
        translated &&= translated.replace(/(\d) (?=%)/g, "$1\u00a0");
        if (shown.size >= MOST_REMEMBERED) shown.clear();
        shown.set(text, translated);
      }
      return translated;
    }

    const needsNone = (text) => typeof text !== "string" || !CYRILLIC.test(text);

    /** A text of the interface in the reader's language; one without a translation stays and is noted as missing. */
    function tr(text) {
      if (needsNone(text)) return text;
      const translated = translationOf(text);
      if (translated === null) missing.add(text.trim().replace(/\s+/g, " "));
      return translated ?? text;
    }

    /**
     * The same without the note, for a text as it is created, which may yet come to stand where nothing is
     * translated. What stays Russian is met again, and noted, once it reaches the document.
     */
    const known = (text) => (needsNone(text) ? text : (translationOf(text) ?? text));
    return { tr, known, missing };
  }

  /** @type {any} */
  const layer = { LANGS, make, compile, lang: "ru", tr: (text) => text, known: (text) => text, missing: new Set() };
  globalThis.QuarvelI18n = layer;
  if (typeof document === "undefined") return;

  const UNTRANSLATED = ".notr, script, style";
  const ATTRIBUTES = ["title", "placeholder", "aria-label", "label"];
  const WITH_ATTRIBUTES = ATTRIBUTES.map((name) => `[${name}]`).join();

  /** `matches(UNTRANSLATED)`, without the selector engine: this runs for every element that the page adds. */
  const isUntranslated = (element) =>
    element.classList.contains("notr") || element.tagName === "SCRIPT" || element.tagName === "STYLE";

  function translateNode(node, tr) {
    if (node.nodeType === Node.TEXT_NODE) {
      const text = tr(node.data);
      if (text !== node.data) node.data = text;
    } else if (node.nodeType === Node.ELEMENT_NODE && !isUntranslated(node)) {
      if (node.hasAttributes()) translateAttributes(node, tr);
      for (let child = node.firstChild; child; child = child.nextSibling) translateNode(child, tr);
    }
  }

  function translateAttributes(element, tr) {
    for (const name of ATTRIBUTES) {
      const value = element.getAttribute(name);
      const text = value && tr(value);
      if (text !== value) element.setAttribute(name, text);
    }
  }

  /**
   * The page translates what it builds as it builds it, so that a large table added in one piece usually holds no
   * Russian any more: one look at its whole text then spares the walk through every node, and only the few elements
   * with attributes to translate are visited.
   */
  function translateTree(root, tr) {
    if (root.parentElement?.closest(UNTRANSLATED)) return;
    if (root.nodeType !== Node.ELEMENT_NODE || CYRILLIC.test(root.textContent)) return translateNode(root, tr);
    if (isUntranslated(root)) return;
    if (root.hasAttributes()) translateAttributes(root, tr);
    for (const element of root.querySelectorAll(WITH_ATTRIBUTES)) {
      if (!element.closest(UNTRANSLATED)) translateAttributes(element, tr);
    }
  }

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

  function withStorage(use) {
    try {
      return use(localStorage);
    } catch {
      return null;
    }
  }

  const remember = (code) => withStorage((storage) => storage.setItem(STORAGE_KEY, code));
  const isLanguage = (code) => Object.hasOwn(LANGS, code);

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

  async function loadDictionary(lang, buildQuery) {
    const reveal = () => document.documentElement.classList.remove("i18n-wait");
    document.documentElement.classList.add("i18n-wait");
    setTimeout(reveal, LONGEST_WAIT_MS);
    try {
      const response = await fetch(`i18n/${lang}.json${buildQuery}`);
      Object.assign(layer, make(await response.json(), lang));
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
  layer.ready = layer.lang === "ru" ? Promise.resolve() : loadDictionary(layer.lang, new URL(script.src).search);
  layer.set = (code) => {
    remember(code);
    location.reload();
  };
})();
