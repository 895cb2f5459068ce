import { setMeta } from "../../../web/ui/meta.js";

const line = (key) => ({ key, label: key });

/** Installs a small meta payload, fresh for each caller. */
export function useMeta() {
  setMeta({
    symbols: ["BTCUSDT", "ETHUSDT"],
    exchangeNames: { bybit: "Bybit" },
    strategies: [{ key: "sma_trend", title: "Тренд", side: "long", params: [{ key: "n", label: "Период", def: 200 }] }],
    indicators: [
      { id: "ema", outputs: [line("value")] },
      { id: "bb", outputs: [line("upper"), line("lower")] },
    ],
    ops: { ">": "больше", "==": "равно" },
    priceFields: { close: "закрытие", low: "минимум" },
    calendarFields: { dow: "день недели", month: "месяц" },
  });
}
