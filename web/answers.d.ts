// The answers of the calculation layer's routes, as the page reads them. `Answers` maps each route to its answer;
// tests/layer/answers.test.js asks every route and holds its answer to the shape declared here, so a member that
// the layer renames or drops fails there before a view reads it as undefined.
//
// Times are unix seconds unless a member says otherwise; shares and returns are fractions (0.1 is 10 %), members
// that end in Pct are percentages. `null` stands where the layer has no value (a drawdown never recovered, a
// session that has not begun).

export type Side = "long" | "short";
export type ExchangeId = "bybit" | "binance" | "okx";
export type Currency = "USDT" | "BTC";
/** What a result is measured against: the same coin held, BTC held, cash, or half in the coin beside a bot. */
export type BenchmarkKey = "coin" | "btc" | "cash" | "half";
/** What a rule set or a bot would do on the next candle. */
export type EndAction = "wait" | "buy" | "sell" | "hold" | "rebalance";

/** Members that one kind of answer has and this one never does, so that a view can tell the kinds apart by them. */
export type Without<K extends string> = { [key in K]?: undefined };

/** The three figures of any equity curve. */
export interface Figures {
  total: number;
  cagr: number;
  maxDrawdown: number;
}

export interface StrategyFigures extends Figures {
  trades: number;
  exposure: number;
}

export interface Benchmark extends Figures {
  key: BenchmarkKey;
  label: string;
  tExcess: number;
  chosen: boolean;
}

/** One pair as the layer reads it: on an exchange, or made of two legs (a coin in BTC through both USDT pairs). */
export interface Pair {
  symbol: string;
  kind: "spot" | "synthetic";
  quote: string;
  base: string;
  legs?: string[];
}

/**
 * A point of the equity curves, each starting at 1: the idea (s) and holding (h). The answers add their own: the
 * chosen benchmark (r), holding diluted to the idea's drawdown or half in the coin beside a bot (d), the perpetual's
 * mark for carry (m).
 */
export type EquityPoint = { t: number; s: number; h: number };

/** The candle columns, which reach the page as typed arrays beside the answer's text (answer.js). */
export interface Candles {
  t: Float64Array;
  o: Float64Array;
  h: Float64Array;
  l: Float64Array;
  c: Float64Array;
}

export interface Marker {
  t: number;
  px: number;
  kind: "entry" | "exit" | "order";
  dir: "buy" | "sell";
  ret?: number;
  why?: string;
  liquidated?: boolean;
  open?: boolean;
}

export interface Chart {
  candles: Candles;
  markers: Marker[];
}

/** What judging a result against its benchmark and the significance bar gives. */
export interface Judgement {
  bars: number;
  years: number;
  strategy: StrategyFigures;
  hold: Figures;
  tExcess: number;
  benchmark: BenchmarkKey;
  benchmarkLabel: string;
  benchmarks: Benchmark[];
  plank: number;
  attempts: number;
  significant: boolean;
  yearsToSignificance: number | null;
  beta: number;
  verdict: string;
  side: Side;
  leverage: number;
  liquidations: number;
  notes: string[];
  /** only when the idea never traded */
  noTrades?: true;
  /** whether the idea beat the chosen benchmark; null when it never traded */
  beat: boolean | null;
}

/** What every check of an idea or a bot answers. */
export interface CommonAnswer extends Judgement {
  repeat: boolean;
  exchange: ExchangeId;
  symbol: string;
  pair: Pair;
  reportCcy: Currency;
  tf: string;
  from: number;
  to: number;
  maxBars: number;
}

/** POST api/test (and the result of a replay). */
export interface CheckAnswer extends CommonAnswer, Without<"grid" | "carry"> {
  series: Array<EquityPoint & { r: number; d: number }>;
  diluted: {
    share: number;
    total: number;
    cagr: number;
    maxDrawdown: number;
    trades: number;
    capped: boolean;
    restIn: string;
  };
  chart: Chart;
  liquidationAt: number | null;
  endAction: EndAction;
  endLiqPx: number | null;
  positionPct: number;
  weights: boolean;
  endShare: number | null;
  historyTooShort?: true;
}

/** The settings of a grid as the layer completed them. */
export interface GridParams {
  mode: string;
  lower: number | null;
  upper: number | null;
  lowerPct: number;
  upperPct: number;
  levels: number;
  spacing: string;
  startBuy: boolean;
  trailing: boolean;
  stopPx: number;
  takePx: number;
  intrabar: string;
  market: string;
  direction: string;
  leverage: number;
  maintPct: number;
  perpFeePct: number;
}

export interface GridOrder {
  side: "buy" | "sell";
  px: number;
  qty: number;
}

/** POST api/grid */
export interface GridAnswer extends CommonAnswer, Without<"carry" | "diluted" | "historyTooShort"> {
  series: Array<EquityPoint & { r: number; d: number }>;
  chart: Chart;
  grid: {
    params: GridParams;
    lower: number;
    upper: number;
    levels: number;
    stepPct: number;
    rounds: number;
    gridProfit: number;
    revaluation: number;
    total: number;
    inRangeShare: number;
    belowShare: number;
    aboveShare: number;
    trailShifts: number;
    /** why the grid stopped early, or null */
    stopped: string | null;
    /** what stopped it early, beside the word `stopped` gives */
    stoppedBy: "stop" | "take" | "liquidation" | null;
    quote: string;
    orders: GridOrder[];
    lastEvents: Array<GridFill & { time: string }>;
    fee: number;
    slip: number;
    // a grid on a perpetual
    perp?: boolean;
    direction?: string;
    leverage?: number;
    funding?: number;
    fees?: number;
    ruined?: boolean;
    liquidatedAt?: number | null;
    liquidationPx?: number | null;
    liqDown?: number | null;
    liqUp?: number | null;
    liqNow?: number | null;
    maxLev?: number;
    avgLev?: number;
    netQty?: number;
    lastPx?: number;
  };
}

export interface CarryParams {
  payments: number;
  entryApr: number;
  exitApr: number;
  emergencyApr: number;
  perpFeePct: number;
  haircut: number;
  maintPct: number;
}

/** POST api/carry */
export interface CarryAnswer extends CommonAnswer, Without<"grid" | "diluted" | "historyTooShort" | "chart"> {
  series: Array<EquityPoint & { r: number; m: number }>;
  carry: {
    params: CarryParams;
    fundingIncome: number;
    feesPaid: number;
    basisAndOther: number;
    total: number;
    exposure: number;
    trades: number;
    liquidations: number;
    lastMa: number;
    apr7: number;
    action: string;
    held: boolean;
    perpFee: number;
    years: Array<{ year: number; ret: number; inPos: number }>;
    trades10: Array<{ from: number; to: number; ret: number; open: boolean; why: string | null }>;
  };
}

/** The answer of a check that the result's card shows. */
export type CheckResult = CheckAnswer | GridAnswer | CarryAnswer;

/** POST api/dca */
export interface DcaAnswer extends CommonAnswer {
  series: Array<EquityPoint & { d: number }>;
  half: { total: number };
  dca: {
    params: { amount: number; every: number };
    budget: number;
    buys: number;
    spent: number;
    done: boolean;
    avgPrice: number;
  };
}

/** POST api/bots/plan */
export interface BotsPlan {
  newAttempts: number;
  plankNow: number;
  plankAfter: number;
}

export interface WindowSummary {
  n: number;
  mean: number;
  median: number;
  worst: number;
  vsHold: number;
}

export type Regime = "up" | "down" | "flat";
export type BotKind = "hold" | "grid" | "dca" | "carry";

/** POST api/bots/compare */
export interface BotsComparison {
  symbol: string;
  exchange: ExchangeId;
  from: number;
  to: number;
  years: number;
  windowDays: number;
  up: number;
  down: number;
  windows: Array<{
    from: number;
    to: number;
    regime: Regime;
    change: number;
    hold: number;
    grid: number;
    dca: number;
    carry: number | null;
  }>;
  summary: Record<"all" | Regime, Record<BotKind, WindowSummary>>;
  /** why carry is missing, or null */
  carryNote: string | null;
  recorded: number;
  plankBefore: number;
  plankAfter: number;
}

export interface HoldingVariant extends Figures {
  worstYear: { year: number; ret: number };
  recoveryDays: number | null;
  trades: number;
  peakI: number;
  troughI: number;
}

type HoldingFamily = "share" | "sma" | "dca" | "ladder";

/** POST api/compare: ways of holding a coin side by side. */
export interface HoldingComparison {
  symbol: string;
  exchange: ExchangeId;
  from: number;
  to: number;
  years: number;
  bars: number;
  peakT: number;
  variants: { hold: HoldingVariant } & Record<HoldingFamily, HoldingVariant[]>;
  peak: { hold: { total: number; maxDrawdown: number } } & Record<
    HoldingFamily,
    Array<{ total: number; maxDrawdown: number }>
  >;
  series: { t: number[]; hold: number[] } & Record<HoldingFamily, number[][]>;
}

/** POST api/scan/plan */
export interface ScanPlan {
  combos: number;
  attemptsNow: number;
  plankNow: number;
  plankAfterMax: number;
}

export interface ScanRow {
  key: string;
  title: string;
  symbol: string;
  tf: string;
  bars: number;
  from: number;
  to: number;
  params: Record<string, number>;
  side: Side;
  weights: boolean;
  total: number;
  cagr: number;
  maxDrawdown: number;
  trades: number;
  exposure: number;
  coinTotal: number;
  btcTotal: number;
  cashTotal: number;
  year: number | null;
  yearCoin: number | null;
  yearBtc: number | null;
  yearCash: number | null;
  yearExposure: number | null;
  tExcess: number;
  ruined: boolean;
  holdDrawdown: number;
  significant: boolean;
}

/** POST api/scan */
export interface ScanAnswer {
  id: string;
  report: string;
  benchmark: string;
  exchange: ExchangeId;
  combos: number;
  planned: number;
  newAttempts: number;
  attempts: number;
  plank: number;
  plankBefore: number;
  rows: ScanRow[];
  /** each loss as a line of text */
  skipped: string[];
  /** the same losses in parts; `idea` is null where a whole coin and timeframe failed */
  skips: Array<{ symbol: string; tf: string; idea: string | null; reason: string; combos: number }>;
  year: {
    rows: number;
    beat: number;
    beatExposure: number | null;
    restExposure: number | null;
    beatMostlyCash: number;
  };
}

/** A set of parameters of one idea among its neighbours. */
export interface Neighbour {
  /** a rule set of the builder has its variant in words instead */
  params: Record<string, number> | { variant: string };
  label: string;
  total: number;
  edge: boolean;
  isBase: boolean;
}

export interface HalfCheck {
  exposure: number;
  total: number;
  cagr: number;
  maxDrawdown: number;
  tExcess: number;
  benchTotal: number;
  significant: boolean;
  verdict: string;
  trades: number;
}

/** A check that could not be made for this idea. */
export interface Unavailable {
  unavailable: string;
}

/** A check that the history is too short for. */
export interface TooShort {
  tooShort: true;
  message: string;
}

/** A check that the trades are too few for. */
export interface TooFewTrades {
  tooFew: true;
  trades: number;
  message: string;
}

/** A walk-forward counts as an attempt. */
export interface Recorded {
  repeat: boolean;
  attempts: number;
}

export interface WalkForward {
  isYears: number;
  oosMonths: number;
  windows: Array<{
    isStart: number;
    oosStart: number;
    oosEnd: number;
    isFrom: number;
    oosFrom: number;
    oosTo: number;
    label: string;
    params: Record<string, number>;
    isBase: boolean;
    /** the label names the request's own settings, and is shown as it is */
    baseLabel?: boolean;
    isTotal: number;
    isExcess: number;
    oosTotal: number;
    oosRefTotal: number;
  }>;
  result: Judgement;
  efficiency: number | null;
  verdict: string;
  candidates: number;
  verdictText: string;
  baseShare: number;
  changes: number;
  explain: string[];
}

/** POST api/analysis/walkforward, and a part of the analysis. */
export type WalkForwardAnswer = ((WalkForward | TooShort) & Recorded) | Unavailable;

export interface MonteCarlo {
  trades: number;
  verdict: string;
  verdictText: string;
  /** null when the trades leave no room to move the entries */
  random: {
    runs: number;
    actual: number;
    pValue: number;
    histogram: { lo: number; hi: number; counts: number[]; markBin: number; edges: number[] };
    text: string;
  } | null;
  permutation: { runs: number; actual: number; median: number; p5: number; worst: number; text: string };
  bootstrap: {
    runs: number;
    p5: number;
    p50: number;
    p95: number;
    lossProb: number;
    notBeatBenchProb: number;
    text: string;
  };
  notes: string[];
}

export interface VenueRun {
  total: number;
  holdTotal: number;
  liquidationAt: number | null;
  bars: number;
}

/** The robustness checks of an analysis; a check switched off in the request is null. */
export interface Robustness {
  holdout: Holdout | TooShort | Unavailable;
  walkForward: WalkForwardAnswer | null;
  monteCarlo: MonteCarlo | TooFewTrades | Unavailable | null;
}

export interface Holdout {
  from: number;
  cut: number;
  to: number;
  learn: HalfCheck;
  check: HalfCheck;
  explain: string;
  /** when the held-out years were looked at before, and what that means */
  seenText: string | null;
}

/** What an analysis says of its data. */
export interface Described {
  notes: string[];
  symbol: string;
  pair: Pair;
  reportCcy: Currency;
  tf: string;
  exchange: ExchangeId;
  /** coins of the comparison that could not be read */
  skippedCoins: string[];
  from: number;
  to: number;
}

/** One of the best trades of an analysis; candle indexes and times of its entry and exit. */
export interface AnalysedTrade {
  entry: number;
  exit: number;
  ret: number;
  entryPx: number;
  stopPx: number | null;
  takePx: number | null;
  exitPx: number | null;
  from: number;
  to: number;
  liquidated?: true;
  /** stop and target both within the exit's candle */
  ambiguous?: true;
  open?: true;
}

/** What an analysis finds in an idea's result. */
export interface Diagnosis {
  weights: boolean;
  rebalances: number | null;
  benchmark: BenchmarkKey;
  benchmarkLabel: string;
  benchTotal: number;
  starts: {
    rows: Array<{
      t: number;
      years: number;
      strategy: number;
      coin: number;
      btc: number | null;
      cash: number | null;
      beat: boolean | null;
      liquidated: boolean;
    }>;
    wins: number;
    count: number;
    share: number | null;
    summary: string;
  };
  venue: {
    exchange: ExchangeId;
    from: number;
    to: number;
    total: number;
    holdTotal: number;
    maxDrawdown: number;
    liquidations: number;
    liquidationAt: number | null;
    /** the window both exchanges cover, when they differ */
    common?: { from: number; to: number; main: VenueRun; other: VenueRun };
    explain: string;
  } | null;
  liquidationAt: number | null;
  side: Side;
  leverage: number;
  liquidations: number;
  /** the same idea without leverage, when it has some */
  unleveraged: { total: number; maxDrawdown: number } | null;
  total: number;
  holdTotal: number;
  trades: {
    count: number;
    wins: number;
    best: number;
    worst: number;
    totalNative: number;
    withoutBest: number;
    withoutTwoBest: number;
  };
  tradeList: AnalysedTrade[];
  /** entering and leaving a candle later; the note says why that may mean little */
  shift: { total: number; note?: string };
  neighbours: {
    variants: number;
    min: number | null;
    median: number;
    max: number | null;
    beatHoldShare: number;
    positiveShare: number;
    best: Neighbour | null;
    worst: Neighbour | null;
    sameSignShare: number | null;
    /** whether enough neighbours keep the sign of the excess for the result to count as stable */
    signStable: boolean | null;
    baseBeatsBench: boolean;
    /** where the best variant lies: the request's own parameters, the edge of the grid tried, or inside it */
    bestPosition: "base" | "edge" | "inside" | null;
    edgeVariants: number;
  };
  years: Array<{ year: number; strategy: number; hold: number; btc: number; cash: number; bars: number }>;
  coins: Array<{ symbol: string; strategy: number; hold: number }>;
  coinStats: {
    count: number;
    medianStrategy: number;
    medianHold: number;
    positiveShare: number;
    beatHoldShare: number;
  } | null;
  currentDrawdown: number;
  maxDrawdown: number;
  holdMaxDrawdown: number;
  strengths: string[];
  weaknesses: string[];
}

/** POST api/analysis: how far a result can be trusted. A bot's has only the robustness checks, all unavailable. */
export type Analysis = FullAnalysis | (Robustness & Described);
export type FullAnalysis = Diagnosis & Robustness & Described;

export interface Level {
  value: number;
  pct: number;
  level: string;
}

/**
 * A row of a coin that could not be read, in place of its figures. The rows that it stands among declare `error`
 * absent, so that a view can tell the two apart by it.
 */
export interface FailedRow {
  symbol: string;
  error: string;
}

/** POST api/state: where each coin stands now. */
export interface MarketState {
  exchange: ExchangeId;
  time: number;
  rows: Array<FailedRow | CoinState>;
}

export interface CoinState {
  error?: undefined;
  symbol: string;
  t: number;
  price: number;
  ma200: number;
  trend: {
    above: boolean;
    age: number;
    gapPct: number;
    since: number;
    pastCount: number;
    pastMedian: number;
    reached: number;
    longer: number | null;
    switchesYear: number;
  };
  vol: Level;
  clean: Level;
  bands: { value: number; pct: number; squeeze: boolean };
  /** what followed on days like today, and on all days; null where there were none */
  forward: {
    horizon: number;
    upSame: number | null;
    upAll: number | null;
    medSame: number | null;
    medAll: number | null;
    nSame: number;
    nAll: number;
    independent: number;
  };
}

export interface CoinRow {
  error?: undefined;
  symbol: string;
  from: number;
  to: number;
  days: number;
  years: number;
  historyFull: boolean;
  price: number;
  turnover30: number;
  vol1y: number;
  ret1y: number;
  maxDD: number;
  ddFrom: number;
  ddTo: number;
  belowPeak: number;
  corrBtc: number | null;
  /** absent when the request leaves funding out */
  funding30?: number | null;
}

/** POST api/coins */
export interface Coins {
  exchange: ExchangeId;
  time: number;
  rows: Array<CoinRow | FailedRow>;
}

/** POST api/rates: funding and the futures' basis across exchanges. */
export interface Rates {
  time: number;
  /** each coin on each exchange */
  funding: Array<FundingRate | (FailedRow & { exchange: ExchangeId })>;
  /** an exchange that could not be read has one row, its message, before the others */
  futures: Array<DatedFuture | { error: string }>;
}

export interface FundingRate {
  error?: undefined;
  exchange: ExchangeId;
  symbol: string;
  /** over the last 7 and 30 days, when the history reaches back so far */
  apr7: number | null;
  apr30: number | null;
  lastApr: number;
  lastT: number;
  intervalH: number | null;
}

export interface DatedFuture {
  error?: undefined;
  exchange: ExchangeId;
  symbol: string;
  base: string;
  inverse: boolean;
  delivery: number;
  bid: number;
  index: number;
  turnover24h: number;
  kind: string;
  days: number;
  basisPct: number;
  apr: number;
  settle?: string;
}

/** GET api/pairs: each exchange's pairs to BTC, or why they could not be listed. */
export type PairLists = Record<ExchangeId, string[] | { error: string }>;

export interface Condition {
  left: string;
  op: string;
  right: string | number;
}

/** A rule set of the builder as the layer completed it. */
export interface RuleSet {
  indicators: Array<{ name: string; id: string; params: Record<string, number> }>;
  entry: { match: string; conditions: Condition[] };
  exit: { match: string; conditions: Condition[] };
  maxBars: number;
  stopAtr: number;
  takeAtr: number;
  trailAtr: number;
  atrPeriod: number;
  side: Side;
  stopLevel?: string;
  takeLevel?: string;
  stopOffsetAtr?: number;
  takeR?: number;
  breakevenR?: number;
}

/** One attempt of the journal, as it is stored. */
export interface JournalRecord {
  /** ISO time */
  time: string;
  exchange: ExchangeId;
  symbol: string;
  tf: string;
  strategy: string;
  params: Record<string, number | string | boolean | RuleSet>;
  side: Side;
  leverage: number;
  carryPct: number;
  feePct: number;
  slipPct: number;
  positionPct: number;
  fundingHistory?: boolean;
  benchmark: BenchmarkKey;
  cashYieldPct: number;
  cashFlat: boolean;
  maxBars: number;
  reportCcy: Currency;
  bars: number;
  /** the last candle's time, for checks that can be replayed */
  toT?: number;
  tExcess: number;
  strategyTotal: number;
  holdTotal: number;
  tMethod: string;
  /** the scan it came from */
  scan?: string;
  /** the windows of a walk-forward, which is an attempt of its own */
  wf?: { isYears: number; oosMonths: number };
}

/** GET api/journal */
export interface JournalEntry extends JournalRecord {
  key: string;
  /** the index of the first attempt this one repeats, or null */
  repeatOf: number | null;
}

export interface IdeaVerdict {
  status: string;
  text: string;
}

/** POST api/replay: an attempt computed again. */
export interface Replay {
  index: number;
  entry: JournalRecord;
  result: CheckAnswer | GridAnswer;
  sameHistory: boolean;
  idea: {
    title: string;
    plain: string;
    source: string;
    refs: string[];
    verdict: IdeaVerdict;
    pros: string[];
    cons: string[];
  } | null;
  judged: { pros: string[]; cons: string[] };
}

/** A paper-trading session as it is stored. */
export interface PaperSession {
  id: string;
  name: string;
  createdAt: string;
  exchange: ExchangeId;
  symbol: string;
  tf: string;
  strategy: string;
  params: Record<string, number | string | boolean | null>;
  spec: RuleSet | null;
  capital: number;
  reportCcy: Currency;
  startT: number;
  feePct: number;
  slipPct: number;
  leverage: number;
  carryPct: number;
  maintPct: number;
  positionPct: number;
  cashYieldPct: number;
  cashFlat: boolean;
  fundingHistory: boolean;
  updatedAt: string;
  /** a bot's kind; an idea's session has none */
  type?: "grid" | "carry" | "dca" | "ladder";
  fundingExchange?: string;
}

/** GET api/paper */
export interface PaperListed extends PaperSession {
  /** beyond the number of sessions that are kept up to date */
  over?: true;
}

/** A trade of an idea's session. */
export interface SignalTrade {
  entryT: number;
  exitT: number | null;
  open: boolean;
  entryPrice: number;
  ret: number;
  liquidated: boolean;
}

/** A position of a carry session. */
export interface CarryTrade {
  entryT: number;
  exitT: number | null;
  ret: number;
  open: boolean;
  note: string;
}

/** An order of a grid that was filled; `qty` in the coin, `profit` in the quote currency. */
export interface GridFill {
  t: number;
  side: "buy" | "sell" | "liq";
  px: number;
  qty: number;
  profit: number | null;
  why: string | null;
}

/** A purchase of DCA or a sale of a ladder; `amount` in the quote currency. */
export interface Fill {
  t: number;
  px: number;
  qty: number;
  amount: number;
}

/** The last trades of a session, as each kind lists them. */
export type PaperTrade = SignalTrade | CarryTrade | GridFill | Fill;

/** POST api/paper/status: a session brought up to the last candle. Members after `series` belong to one kind. */
export interface PaperStatus {
  reportCcy: Currency;
  capitalRep: number;
  id: string;
  name: string;
  symbol: string;
  tf: string;
  exchange: ExchangeId;
  strategy: string;
  capital: number;
  createdAt: string;
  startT: number;
  lastBarT: number | null;
  side: Side;
  leverage: number;
  waiting: boolean;
  newBars: number;
  equity: number;
  returnPct: number;
  holdReturnPct: number;
  ruined: boolean;
  action: string;
  actionText: string;
  trades: PaperTrade[];
  series: Array<{ t: number; equity: number; hold: number }>;
  chart?: Chart;
  // an idea's session
  carryPct?: number;
  positionPct?: number;
  weights?: boolean;
  share?: number | null;
  target?: number | null;
  held?: boolean;
  openTrade?: { entryT: number; entryPrice: number; unrealizedPct: number; liqPrice: number | null } | null;
  closedTrades?: number;
  wins?: number;
  // a bot's session
  quote?: string;
  capitalQuote?: number;
  params?: Record<string, number | string | boolean | null>;
  price?: number;
  grid?: true;
  perp?: boolean;
  levels?: number;
  cashQuote?: number;
  coinQty?: number;
  lower?: number;
  upper?: number;
  stepPct?: number;
  rounds?: number;
  gridProfitQuote?: number;
  revaluationQuote?: number;
  stopped?: string | null;
  trailShifts?: number;
  orders?: GridOrder[];
  fundingQuote?: number;
  feesQuote?: number;
  liquidatedAt?: number | null;
  liquidationPx?: number | null;
  liqDown?: number | null;
  liqUp?: number | null;
  carry?: true;
  fundingUsd?: number;
  feesUsd?: number;
  lastMa?: number;
  dca?: true;
  buys?: number;
  spentQuote?: number;
  avgPrice?: number;
  partPct?: number;
  ladder?: true;
  sells?: number;
  nextPx?: number;
}

/** What a portfolio row says of its session whether or not it could be brought up to date. */
export interface PortfolioHead {
  id: string;
  name: string;
  symbol: string;
  tf: string;
  exchange: ExchangeId;
  strategy: string;
  type: "grid" | "carry" | "dca" | "ladder" | null;
  capital: number;
  cashYieldPct: number;
}

export interface PortfolioRow extends PortfolioHead {
  error?: undefined;
  equityUsd: number;
  /** BTC's price at the start and now; null when it could not be read */
  btcStart: number | null;
  btcNow: number | null;
  waiting: boolean;
  years: number;
  actionText: string;
  ruined: boolean;
}

/** A session that could not be brought up to date. */
export interface FailedPortfolioRow extends PortfolioHead {
  error: string;
}

/** POST api/paper/portfolio */
export interface Portfolio {
  report: Currency;
  sessions: Array<PortfolioRow & { capitalR: number; equityR: number; btcR: number; cashR: number }>;
  /** sessions left out of the sums: without BTC's prices, or failed */
  skipped: Array<PortfolioRow | FailedPortfolioRow>;
  capital: number;
  equity: number;
  btc: number;
  cash: number;
  returnPct: number;
  btcReturnPct: number;
  cashReturnPct: number;
  rows: Array<PortfolioRow | FailedPortfolioRow>;
  /** ISO time of the last automatic update, or null */
  lastAuto: string | null;
}

/** POST api/paper/csv */
export interface PaperCsv {
  csv: string;
  file: string;
}

/** POST device/paper-update: what the automatic update wrote to the paper log. */
export interface PaperUpdate {
  entries: Array<{
    time: string;
    kind: "session" | "portfolio";
    /** absent from a session that failed */
    equity?: number;
    returnPct?: number;
    // a session's
    id?: string;
    name?: string;
    symbol?: string;
    tf?: string;
    exchange?: ExchangeId;
    strategy?: string;
    reportCcy?: Currency;
    lastBarT?: number | null;
    holdReturnPct?: number;
    action?: string;
    actionText?: string;
    ruined?: boolean;
    newBars?: number;
    /** why the session could not be brought up to date */
    error?: string;
    // the portfolio's
    report?: Currency;
    sessions?: number;
    skipped?: number;
    capital?: number;
    btcReturnPct?: number;
    cashReturnPct?: number;
  }>;
  failed: number;
}

export interface LessonState {
  done: boolean;
  /** ISO time */
  doneAt: string | null;
  quiz: Record<string, unknown>;
}

/** GET and POST api/progress */
export interface Progress {
  lessons: Record<string, LessonState>;
}

/** A saved rule set of the builder. */
export interface SavedRules {
  id: string;
  name: string;
  /** as it was saved, which a later version may no longer accept */
  spec: unknown;
  created: string;
  updated: string;
}

/** GET api/rules */
export interface ListedRules extends SavedRules {
  /** the rule set no longer passes the checks */
  broken: boolean;
}

/** GET api/sync/export: everything this device keeps, as one file. */
export interface SyncFile {
  kind: string;
  v: number;
  at: string;
  journal: JournalRecord[];
  oosViews: Array<{ time: string; k: string }>;
  progress: Progress;
  sessions: PaperSession[];
  rules: Array<SavedRules | { id: string; deleted: true; updated: string }>;
}

/** POST api/sync/import */
export interface SyncImported {
  journalAdded: number;
  sessionsAdded: number;
  rulesAdded: number;
  sessionsSkipped: string[];
  attempts: number;
  plankBefore: number;
  plank: number;
}

/** GET api/sync/status: when this device's records were last exported and imported (ISO times). */
export interface SyncStatus {
  lastExport?: string;
  lastImport?: string;
  /** when the imported file was written */
  lastImportFrom?: string | null;
  /** the cloud copy's own bookkeeping */
  cloud?: Record<string, unknown>;
}

/** The cloud copy's state, which the layer also sends as an event when it changes. */
export interface CloudState {
  connected: boolean;
  email: string | null;
  lastRun: string | null;
  /** a code of the last failure, or null */
  lastError: string | null;
  running: boolean;
  /** after a run: whether it changed anything here */
  changed?: boolean;
}

export interface Done {
  ok: true;
}

/** GET device/storage */
export interface StorageUse {
  usage: number | null;
  quota: number | null;
}

export interface ParamInfo {
  key: string;
  label: string;
  def: number;
  min: number;
  max: number;
  float?: boolean;
}

export interface IdeaInfo {
  key: string;
  title: string;
  group: string;
  source: string;
  kind: string;
  short: string;
  verdict: IdeaVerdict;
  plain: string;
  pros: string[];
  cons: string[];
  params: ParamInfo[];
  tf: string;
  refs: string[];
  side: Side;
  needsBtcPair: boolean;
  weights: boolean;
  /** the idea's rules in the builder's form, when they can be written so */
  spec: RuleSet | null;
}

export interface IndicatorInfo {
  id: string;
  title: string;
  group: string;
  plain: string;
  use: string;
  params: ParamInfo[];
  outputs: Array<{ key: string; label: string }>;
}

export interface Hypothesis {
  code: string;
  name: string;
  status: string;
  area: string;
  question: string;
  rules: string[];
  data: string;
  check: string;
  pass: string;
  result: string;
  formal: boolean;
  doc: string;
  ownStatus?: string;
}

/** GET api/meta: the catalogues the page is built from. */
/** A setting's default and the range the layer accepts; an open end is itself refused. */
export interface SettingRange {
  def?: number | null;
  min?: number;
  max?: number;
  openMin?: boolean;
  openMax?: boolean;
}

export interface Meta {
  symbols: string[];
  currencies: string[];
  exchanges: ExchangeId[];
  /** the exchanges' display names, by their keys */
  exchangeNames: Record<ExchangeId, string>;
  /** the defaults and ranges of the requests' settings, by the part of the request and its member */
  settings: Record<"check" | "grid" | "carry" | "dca", Record<string, SettingRange>>;
  /** the names of a perpetual grid's directions, by their keys */
  gridDirections: Record<string, string>;
  strategies: IdeaInfo[];
  kinds: Record<string, string>;
  indicators: IndicatorInfo[];
  catalog: Array<{
    id: string;
    status: string;
    area: string;
    plain: string;
    why: string;
    title: string;
    result: string;
  }>;
  hypotheses: Record<string, Hypothesis>;
  /** pairs of a term and its explanation */
  glossary: Array<[string, string]>;
  ops: Record<string, string>;
  priceFields: Record<string, string>;
  calendarFields: Record<string, string>;
  maxLeverage: number;
  benchmarks: Record<"coin" | "btc" | "cash", string>;
  defaultBars: number;
  maxBars: number;
  botPresets: {
    presets: {
      grid: {
        mode: string;
        lowerPct: number;
        upperPct: number;
        levels: number;
        spacing: string;
        intrabar: string;
        startBuy: boolean;
        market: string;
      };
      dca: { buys: number; everyDays: number };
      carry: CarryParams;
    };
    windowDays: number;
    up: number;
    down: number;
    minYears: number;
  };
  comparePresets: {
    presets: {
      share: Array<{ share: number }>;
      sma: Array<{ period: number }>;
      dca: Array<{ months: number }>;
      ladder: Array<{ step: number; part: number }>;
    };
    def: number;
    dcaEvery: number;
    dcaBuys: Record<string, number>;
  };
}

export interface MinuteRun {
  bars: number;
  from: number;
  to: number;
  total: number;
  gridProfit: number;
  revaluation: number;
  rounds: number;
  inRangeShare: number;
  stopped: string | null;
  hold: number;
  ruined: boolean;
  funding: number | null;
}

/** POST api/grid/minutes: a grid on its candles beside the same grid on minute candles. */
export interface GridMinutes {
  days: number;
  tf: string;
  quote: string;
  symbol: string;
  /** the model of the check, which names one of the two comparisons */
  chosen: "strict" | "one";
  /** the same window on both */
  strict: { coarse: MinuteRun; minute: MinuteRun };
  one: { coarse: MinuteRun; minute: MinuteRun };
}

/** POST api/journal/recent: the journal's counts and its newest entries, the first of them at position `from`. */
export interface JournalRecent {
  records: number;
  attempts: number;
  from: number;
  entries: JournalEntry[];
}

/** Each route the page asks, and what it answers. */
export interface Answers {
  "api/meta": Meta;
  "api/pairs": PairLists;
  "api/journal": JournalEntry[];
  "api/journal/recent": JournalRecent;
  "api/paper": PaperListed[];
  "api/progress": Progress;
  "api/replay": Replay;
  "api/test": CheckAnswer;
  "api/carry": CarryAnswer;
  "api/state": MarketState;
  "api/coins": Coins;
  "api/rates": Rates;
  "api/scan": ScanAnswer;
  "api/scan/plan": ScanPlan;
  "api/grid": GridAnswer;
  "api/grid/minutes": GridMinutes;
  "api/analysis": Analysis;
  "api/analysis/walkforward": WalkForwardAnswer;
  "api/paper/create": PaperSession;
  "api/paper/status": PaperStatus;
  "api/paper/portfolio": Portfolio;
  "api/paper/delete": Done;
  "api/paper/csv": PaperCsv;
  "api/compare": HoldingComparison;
  "api/bots/compare": BotsComparison;
  "api/bots/plan": BotsPlan;
  "api/dca": DcaAnswer;
  "api/rules": ListedRules[];
  "api/rules/save": SavedRules;
  "api/rules/rename": SavedRules;
  "api/rules/delete": Done;
  "api/sync/export": SyncFile;
  "api/sync/import": SyncImported;
  "api/sync/status": SyncStatus;
  "api/cloud/status": CloudState;
  "api/cloud/connect": { url: string };
  "api/cloud/check": CloudState;
  "api/cloud/run": CloudState;
  "api/cloud/disconnect": CloudState;
  "device/clear": Done;
  "device/paper-update": PaperUpdate;
  "device/started": true;
  "device/storage": StorageUse;
  "device/code": WebAssembly.Module;
}

export type Route = keyof Answers;
