// What the page's separately loaded scripts publish for one another.
// biome-ignore-all lint/suspicious/noExplicitAny: the answers of the calculation layer are untyped JSON

interface QuarvelI18n {
  LANGS: Record<string, string>;
  lang: string;
  /** `sense` is the one that the text is used in, when the text does not name it after a bar ("нет|answer"). */
  tr: (text: string, sense?: string) => string;
  known: (text: string, sense?: string) => string;
  missing: Set<string>;
  set: (code: string) => void;
  ready: Promise<void>;
}

declare var QuarvelI18n: QuarvelI18n | undefined;

interface Window {
  quarvelApi: (url: string, body?: unknown, opts?: { onProgress?: (progress: any) => void }) => Promise<any>;
  quarvelMeta?: any;
  quarvelWork?: any;
  quarvelScenarios?: ReturnType<typeof import("./scenarios/scenario-ui.js").mountScenarios> | null;
  quarvelMcp?: { state: () => import("./assistant/mcp-local.js").LocalState };
  quarvelLine?: ReturnType<typeof import("./assistant/mcp-line.js").createLine> | null;
  goWork: (stage: string, sub?: string, opts?: any) => void;
  goTry: (stage: string, sub?: string, opts?: any) => void;
  initCourse?: () => Promise<void>;
  quarvelLesson?: (id: string) => void;
  quarvelMediaFiles?: () => Promise<string[]>;
  quarvelMediaLocal?: import("./media-cache.js").MediaCache;
}
