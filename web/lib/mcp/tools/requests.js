// What the tools share: their kinds, the arguments of a check, and how arguments become a request.

/** @typedef {import("../../../ui/meta.js").Meta} Meta */

export const DEFAULTS = { symbol: "BTCUSDT", tf: "1D", feePct: 0.1, slipPct: 0.05, maxBars: 5000 };
export const TFS = ["1h", "4h", "1D"];

/** Reads the program's own data or the course. */
export const RO = { readOnlyHint: true, openWorldHint: false };
/** Reads exchange data. */
export const RO_NET = { readOnlyHint: true, openWorldHint: true };
/** Records an attempt or creates a session, and deletes nothing. */
export const CALC = { readOnlyHint: false, destructiveHint: false, idempotentHint: false, openWorldHint: true };
export const DESTR = { readOnlyHint: false, destructiveHint: true, openWorldHint: false };

export const TEXT = { type: "string" };
/** @param {object} items */
export const listOf = (items) => ({ type: "array", items });

/** @param {Meta} meta */
export const ideaKeys = (meta) => meta.strategies.map((idea) => idea.key);

/** @param {Meta} meta */
export const sharedProperties = (meta) => ({
  exchange: { type: "string", enum: meta.exchanges, description: "Биржа — источник истории" },
  symbol: { type: "string", description: "Монета, например BTCUSDT; пара к BTC — ETH/BTC" },
  tf: { type: "string", enum: TFS, description: "Свеча: 1h, 4h или 1D" },
  feePct: { type: "number", description: "Комиссия за сделку, % с каждой стороны (по умолчанию 0.1)" },
  slipPct: { type: "number", description: "Проскальзывание, % (по умолчанию 0.05)" },
  maxBars: { type: "integer", minimum: 100, maximum: 20000, description: "Число свечей истории (по умолчанию 5000)" },
  reportCcy: { type: "string", enum: ["USDT", "BTC"], description: "Валюта отчёта" },
  leverage: { type: "number", minimum: 1, description: "Плечо (по умолчанию 1)" },
});

/** The arguments of a tool that runs an idea, followed by `extra`. @param {Meta} meta */
export const checkSchema = (meta, extra = {}) => ({
  properties: {
    strategy: {
      type: "string",
      enum: [...ideaKeys(meta), "custom"],
      description: "Идея из каталога (catalog) или custom — своя стратегия из правил",
    },
    params: { type: "object", description: "Параметры идеи; список и значения по умолчанию — в catalog" },
    spec: {
      type: "object",
      description:
        'Только для custom: правила входа и выхода в формате программы (см. catalog: формат spec, ops, поля и indicators). Календарные поля: dow (день недели 1 = пн … 7 = вс, UTC), hour (час свечи UTC), dom (число месяца), month (месяц); условие проверяется по закрытию свечи, вход — на открытии следующей, поэтому вход в четверг — dow == 3. Выходы: stopAtr, takeAtr, trailAtr (в ATR), maxBars; или stopLevel и takeLevel — операнд-уровень со свечи сигнала (например "vp.val", "d.low"), stopOffsetAtr — запас, takeR — цель в R, breakevenR — безубыток после N R',
    },
    ...sharedProperties(meta),
    ...extra,
  },
  required: ["strategy"],
});

/** Assistants are told to write a pair to BTC as "ETH/BTC"; the service knows it as the synthetic "ETHUSDT/BTCUSDT". @param {unknown} symbol */
export const serviceSymbol = (symbol) =>
  typeof symbol === "string" ? symbol.replace(/^([a-z0-9]+)\/BTC$/i, "$1USDT/BTCUSDT") : symbol;

/** @param {any} args */
export function withServiceSymbols({ symbol, symbols, ...rest }) {
  return {
    ...rest,
    ...(symbol !== undefined && { symbol: serviceSymbol(symbol) }),
    ...(symbols !== undefined && { symbols: Array.isArray(symbols) ? symbols.map(serviceSymbol) : symbols }),
  };
}

/** A request of the defaults with a tool's arguments on top. @param {Meta} meta @param {Record<string, unknown>} args */
export const body = (meta, args) => ({ ...DEFAULTS, exchange: meta.exchanges[0], ...withServiceSymbols(args) });
