// The full analysis: what a result rests on, section by section.

import { api } from "../api.js";
import { $, fill, h, list, runAction, table } from "../dom.js";
import { date, exchangeName, fixed, pct, pct0 } from "../format.js";
import { loadJournal } from "../journal/records.js";
import { sentences, termNodeAround, tn } from "../markup.js";
import { variantInWords } from "../param-words.js";
import { outcome } from "../result/bot-details.js";
import { sideName } from "../result/figures.js";
import { lastReq } from "../result/result.js";
import { folded, prose, yesNo } from "../widgets.js";
import { futureBox } from "./future.js";
import { luckBox } from "./luck.js";

const STABLE_SIGN_SHARE = 0.7;
const FULL_YEAR_DAYS = 300;

const BEST_POSITIONS = {
  base: "Сводка: лучший вариант — ваши исходные параметры.",
  inside: "Сводка: лучший вариант — внутри проверенной сетки (не на краю).",
  edge: "Сводка: лучший вариант — на краю проверенной сетки (половина или удвоение исходного значения): оптимум может лежать за её пределами, или это случайный выброс.",
};

const heading = (title) => h("h3", null, title);
const paragraph = (...texts) => h("p", { class: "plain" }, sentences(...texts));
const conclusion = (...texts) => h("div", { class: "box measured plain" }, sentences(...texts));

function sides({ strengths, weaknesses }) {
  const side = (title, texts, cls) => h("div", { class: "box" }, heading(title), list(texts.map(tn), cls));
  return h(
    "div",
    { class: "entry sides" },
    side("Сильные стороны", strengths, "good"),
    side("Слабые стороны", weaknesses, "bad"),
  );
}

function leverageSection(a) {
  if (!(a.leverage > 1 || a.side === "short")) return null;
  return [
    heading("0. Направление и плечо"),
    paragraph(
      `Направление: ${sideName(a.side)}, плечо ${a.leverage}x, ликвидаций: ${a.liquidations ?? 0}.`,
      a.unleveraged &&
        `Без плеча та же идея дала бы ${pct(a.unleveraged.total)} при максимальной просадке ${pct(a.unleveraged.maxDrawdown)}; с плечом ${pct(a.total)} и ${pct(a.maxDrawdown)}.`,
    ),
  ];
}

function tradesSection(a) {
  const { count, wins, best, worst, totalNative, withoutBest, withoutTwoBest } = a.trades;
  const converted = a.pair && a.pair.quote !== a.reportCcy;
  const rows = a.tradeList.map((trade, i) => [
    i + 1,
    date(trade.from),
    trade.open ? "открыта" : date(trade.to),
    outcome(trade.ret, trade.liquidated),
  ]);
  return [
    heading("1. Сделки и зависимость от лучших"),
    a.weights
      ? paragraph(
          `У постоянной доли нет отдельных сделок со входом и выходом: монета держится всё время, а ${a.rebalances} раз доля возвращалась к цели (считая первую покупку). Поэтому проверка «без лучших сделок» здесь не применяется. Итог ${pct(a.total)}.`,
        )
      : paragraph(
          `Сделок ${count}, прибыльных ${wins}. Лучшая ${pct(best)}, худшая ${pct(worst)}. Итог идеи ${pct(converted ? totalNative : a.total)}; без лучшей сделки ${pct(withoutBest)}; без двух лучших ${pct(withoutTwoBest)}.`,
          converted && `Сделки считаются в валюте пары (${a.pair.quote}), остальные разделы — в ${a.reportCcy}.`,
        ),
    table(["Лучшие сделки", "Вход", "Выход", "Результат"], rows),
  ];
}

const shiftSection = ({ shift, total }) => [
  heading("2. Сдвиг исполнения на одну свечу"),
  paragraph(
    `Если входить и выходить на свечу позже, итог идеи ${pct(shift.total)} (без сдвига ${pct(total)}). Сильное падение значит, что результат держится на точном моменте входа.`,
    shift.note,
  ),
];

function signSentences({ sameSignShare, baseBeatsBench }, label) {
  if (sameSignShare == null) return ["Соседей нет."];
  return [
    baseBeatsBench
      ? `Исходные параметры обгоняют эталон «${label}»; среди соседних вариантов, не считая ваших значений, его тоже обгоняют ${pct0(sameSignShare)}.`
      : `Исходные параметры не обгоняют эталон «${label}»; среди соседних вариантов, не считая ваших значений, тоже отстают от него ${pct0(sameSignShare)}.`,
    sameSignShare >= STABLE_SIGN_SHARE
      ? "Знак устойчив к выбору параметров."
      : "Знак зависит от выбора параметров — признак подгонки или случайности.",
  ];
}

function neighboursSection({ neighbours: n, benchmarkLabel }, req) {
  return [
    heading("3. Соседние параметры"),
    n.best &&
      h(
        "p",
        { class: "plain" },
        termNodeAround(
          (best, worst) =>
            `Проверено ${n.variants} вариантов вокруг ваших значений (от половины до удвоенного). Итог: минимум ${pct(n.min)}, медиана ${pct(n.median)}, максимум ${pct(n.max)}. Из всех ${n.variants} вариантов, считая ваши значения, удержание монеты обгоняют ${pct0(n.beatHoldShare)}, в плюсе ${pct0(n.positiveShare)}. Лучший: ${best} (${pct(n.best.total)}); худший: ${worst} (${pct(n.worst.total)}). Эти варианты в журнал попыток не записаны, но выбор лучшего среди них был бы самообманом.`,
          variantInWords(n.best, req),
          variantInWords(n.worst, req),
        ),
      ),
    conclusion(BEST_POSITIONS[n.bestPosition], ...signSentences(n, benchmarkLabel)),
  ];
}

function startsSection({ starts }) {
  const rows = starts.rows.map((start) => [
    date(start.t),
    fixed(start.years, 1),
    outcome(start.strategy, start.liquidated),
    pct(start.coin),
    start.btc == null ? "нет данных" : pct(start.btc),
    pct(start.cash),
    yesNo(start.beat),
  ]);
  return [
    heading("4. Чувствительность к дате старта"),
    prose(
      "Та же идея, начатая 1 января и 1 июля каждого года. Индикаторы считаются по всей истории (разминка до даты старта), сделок до старта нет. Все цифры — от даты старта до конца данных.",
      "help",
    ),
    conclusion(starts.summary),
    rows.length > 0 &&
      table(["Старт", "Лет", "Идея", "Удержание монеты", "Удержание BTC", "Кэш", "Обогнала эталон"], rows),
  ];
}

function yearsSection({ years, tf }) {
  const rows = years.map(({ year, bars, strategy, hold, btc, cash }) => [
    tf === "1D" && bars < FULL_YEAR_DAYS ? `${year} (неполный)` : year,
    ...[strategy, hold, btc, cash].map(pct),
  ]);
  return [heading("5. По годам"), table(["Год", "Идея", "Удержание монеты", "Удержание BTC", "Кэш"], rows)];
}

function coinsSection({ coinStats: stats, skippedCoins, coins }) {
  const rows = coins.map(({ symbol, strategy, hold }) => [symbol, pct(strategy), pct(hold)]);
  return [
    heading("6. Другие монеты (те же правила)"),
    stats
      ? paragraph(
          `Монет: ${stats.count}. Медианный результат идеи ${pct(stats.medianStrategy)}, удержания ${pct(stats.medianHold)}. В плюсе ${pct0(stats.positiveShare)}, обгоняют удержание ${pct0(stats.beatHoldShare)}.`,
          skippedCoins.length > 0 && `Не удалось скачать: ${skippedCoins.join(", ")}.`,
        )
      : paragraph("Другие монеты скачать не удалось."),
    rows.length > 0 && table(["Монета", "Идея", "Удержание"], rows),
  ];
}

function venueSection(a) {
  const { venue } = a;
  const title = heading("7. Та же монета на другой бирже");
  if (!venue) return [title, paragraph("На другой бирже этой монеты нет или данные не скачались.")];
  const { common } = venue;
  const figures = ({ total, holdTotal, liquidationAt }) => [
    pct(total),
    pct(holdTotal),
    liquidationAt ? date(liquidationAt) : "нет",
  ];
  const history = (run) => [exchangeName(run.exchange), `${date(run.from)} — ${date(run.to)}`, ...figures(run)];
  return [
    title,
    common && [
      paragraph(
        `Один и тот же период на обеих биржах: ${date(common.from)} — ${date(common.to)} (с момента, когда на обеих закончилась разминка индикаторов).`,
      ),
      table(
        ["Биржа", "Идея", "Удержание монеты", "Ликвидация"],
        [
          [`${exchangeName(a.exchange)} (основная)`, ...figures(common.main)],
          [exchangeName(venue.exchange), ...figures(common.other)],
        ],
      ),
    ],
    conclusion("Вывод:", venue.explain),
    folded(
      "Полная история каждой биржи (периоды разные, между собой не сравнивать)",
      table(["Биржа", "Период", "Идея", "Удержание монеты", "Ликвидация"], [history(a), history(venue)]),
    ),
  ];
}

const SECTIONS = [
  sides,
  leverageSection,
  tradesSection,
  shiftSection,
  neighboursSection,
  startsSection,
  yearsSection,
  coinsSection,
  venueSection,
];

function renderAnalysis(a, req) {
  fill(
    $("deepBody"),
    h("p", { class: "plain warn" }, sentences(...a.notes)),
    SECTIONS.map((section) => section(a, req)),
    futureBox(a, req),
    luckBox(a.monteCarlo),
    prose(
      `Максимальная просадка идеи ${pct(a.maxDrawdown)} (удержания ${pct(a.holdMaxDrawdown)}); сейчас идея ниже своего пика на ${pct(-a.currentDrawdown)}. Прошлые результаты не гарантируют будущих. Это учебный разбор, не инвестиционный совет.`,
      "plain warn",
    ),
  );
}

async function analyseShownResult(relabel) {
  const req = lastReq;
  if (!req) return;
  const onProgress = ({ done, total }) => relabel(`Разбираю: окно ${done} из ${total}…`);
  const analysis = await api("api/analysis", req, { onProgress });
  loadJournal();
  if (req !== lastReq) return; // another result has taken the screen meanwhile
  renderAnalysis(analysis, req);
  $("analysis").hidden = false;
  $("analysis").scrollIntoView({ behavior: "smooth" });
}

export function initAnalysis() {
  const how = { busy: "Разбираю…", errorLine: $("deepError") };
  $("deep").addEventListener("click", () => runAction($("deep"), how, analyseShownResult));
}
