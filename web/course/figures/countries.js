// The country overview. A cell that no source confirmed says so, rather than guess.

/** @typedef {[text: string, tone: "g" | "y" | "r"]} Answer Milder for a private person; ordinary; strict or reported. */
/** @typedef {{id: string, name: string, src: string} & Record<keyof typeof COLUMNS, Answer>} Country */

/** The day the answers were checked against their sources, none of which is later than the middle of 2026. */
export const COUNTRIES_CHECKED = "2026-12-26";

export const COLUMNS = {
  gain: "Налог на прибыль частного лица",
  swap: "Облагается ли обмен монеты на монету",
  lic: "Лицензируются ли биржи",
  lev: "Плечо и деривативы для частных лиц",
  carf: "Обмен налоговыми данными (CARF)",
};

/** @type {Answer} */
const UNCONFIRMED = ["не подтверждено: нужно проверить", "y"];

/** @type {Country[]} */
export const COUNTRIES = [
  {
    id: "za",
    name: "ЮАР",
    gain: ["до 18 % для вложений, до 45 % для торговли", "y"],
    swap: ["да, обмен считается продажей", "y"],
    lic: ["да, лицензия FSCA", "g"],
    lev: ["площадке нужна лицензия; предел плеча нужно проверить", "y"],
    carf: ["сбор данных с 1 марта 2026", "r"],
    src: "https://ajmtax.co.za/space-for-your-crypto-assets-in-tax-return/",
  },
  {
    id: "us",
    name: "США",
    gain: ["до года 10–37 %, дольше 0–20 %; ставки года нужно проверить", "y"],
    swap: ["да, обмен считается продажей", "y"],
    lic: ["федеральная регистрация и лицензии штатов", "g"],
    lev: ["под надзором CFTC; предел плеча нужно проверить", "y"],
    carf: ["форма 1099-DA с 2025; CARF, по сообщениям, с 2028", "r"],
    src: "https://www.irs.gov/node/155066",
  },
  {
    id: "eu",
    name: "Евросоюз",
    gain: ["единого налога нет: в каждой стране свой", "y"],
    swap: ["по-разному: во Франции нет, в Германии — в первый год", "y"],
    lic: ["да, разрешение по MiCA", "g"],
    lev: ["контракты на разницу цен: плечо до 2", "y"],
    carf: ["сбор данных с 1 января 2026 (DAC8)", "r"],
    src: "https://www.fma.gv.at/en/?p=40223216",
  },
  {
    id: "uk",
    name: "Великобритания",
    gain: ["по сообщениям, 18 или 24 % сверх необлагаемой суммы", "y"],
    swap: ["да, обмен считается продажей", "y"],
    lic: ["регистрация в FCA; полный режим ожидается в 2027", "g"],
    lev: ["деривативы частным лицам запрещены", "r"],
    carf: ["сбор данных с 1 января 2026", "r"],
    src: "https://www.gov.uk/guidance/check-if-you-need-to-pay-tax-when-you-sell-cryptoassets",
  },
  {
    id: "ru",
    name: "Россия",
    gain: ["по сообщениям, 13 %, свыше 2,4 млн рублей — 15 %", "y"],
    swap: ["по мнению юристов, да; позицию налоговой нужно проверить", "y"],
    lic: ["законопроект 2026 года; принят ли он, нужно проверить", "y"],
    lev: ["только квалифицированным инвесторам", "r"],
    carf: UNCONFIRMED,
    src: "https://www.cbr.ru/eng/press/event/?id=24652",
  },
  {
    id: "ae",
    name: "ОАЭ",
    gain: ["налога на доходы частных лиц нет", "g"],
    swap: ["по-видимому, нет; нужно проверить", "y"],
    lic: ["да, в Дубае — лицензия VARA", "g"],
    lev: ["в Дубае по лицензии, плечо до 5", "y"],
    carf: ["сбор данных с 2027", "r"],
    src: "https://afridi-angell.com/uae-cabinet-decision-no-49-of-2023-dated-8-may-2023-effective-1-june-2023",
  },
  {
    id: "sg",
    name: "Сингапур",
    gain: ["вложения обычно не облагаются, торговля как бизнес — да", "g"],
    swap: ["только если торговля — ваш бизнес", "g"],
    lic: ["да, лицензия MAS", "g"],
    lev: ["давать плечо частным лицам запрещено", "r"],
    carf: ["по сообщениям, сбор данных с 2027", "r"],
    src: "https://www.crowe.com/sg/insights/taxation-of-cryptocurrencies-for-individuals-in-singapore",
  },
  {
    id: "hk",
    name: "Гонконг",
    gain: ["налога на прирост нет, торговля как бизнес облагается", "g"],
    swap: ["по-видимому, нет; нужно проверить", "y"],
    lic: ["да, лицензия SFC", "g"],
    lev: ["бессрочные фьючерсы — только профессионалам", "r"],
    carf: ["по законопроекту с 2027; принят ли он, нужно проверить", "y"],
    src: "https://tax.hk/hong-kongs-tax-treatment-of-cryptocurrency-investments-a-practical-breakdown",
  },
  {
    id: "jp",
    name: "Япония",
    gain: ["до 55 %; переход на 20 % нужно проверить", "r"],
    swap: ["да, обмен считается продажей", "y"],
    lic: ["по сообщениям, обязательная регистрация", "g"],
    lev: ["по сообщениям, плечо до 2", "y"],
    carf: ["сбор данных с 1 января 2026", "r"],
    src: "https://wag3s.io/blog/crypto-tax-japan",
  },
  {
    id: "ch",
    name: "Швейцария",
    gain: ["частная прибыль не облагается, есть налог на имущество", "g"],
    swap: ["по-видимому, нет; нужно проверить", "y"],
    lic: ["членство в СРО, иногда лицензия FINMA", "g"],
    lev: UNCONFIRMED,
    carf: ["не раньше 2027", "y"],
    src: "https://en.taxlawblog.ch/blog/fachmitteilung-des-steueramtes-des-kantons-zurich-betreffend-kryptowahrungen",
  },
];
