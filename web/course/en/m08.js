export default {
  id: "m08",
  src: "dd45394b",
  title: "Technical analysis",
  summary: [
    "Candles and indicators are a compressed retelling of past prices and volumes: they add no information about the future.",
    "Trends, levels and patterns can be seen even on a random chart, so a convincing picture proves nothing.",
    "A chart becomes useful once an observation is written down as a precise rule and tested, with costs, against a benchmark.",
  ],
  lessons: {
    "m08-1": {
      title: "Candles and timeframes",
      blocks: [
        {
          text: "A large exchange handles so many trades in a day that reading the list of them is impossible. A chart compresses this stream into a few numbers for each period of time. Before looking for clues in it, you need to understand what the compression keeps and what is lost for good.\n\nA [[Японская свеча|Japanese candle]] stores four prices: the first trade of the period (the open), the highest (the high), the lowest (the low) and the last (the close). The wide part between the open and the close is called the body, and the thin lines up to the high and down to the low are the [[Тень свечи|wicks]]. If the close is above the open, the candle is usually coloured green; if below, red. A fifth number, [[Объём торгов|volume]], tells you how many coins changed hands during that time.\n\nFind the open on both candles in the diagram: on the rising one it is at the bottom of the body, on the falling one at the top.",
        },
        null,
        {
          text: "**Let's read one candle.** Suppose the day opened at 100, the high was 108, the low 94 and the close 102. The body is small and green: over the day the price gained 2%. But there are 14 units between the extremes, seven times the body. Someone who bought in the morning and went to bed will see a calm day. Someone who left an order to sell if the price fell to 95 will wake up without the coin and with a 5% loss.\n\nNow for what the candle does not contain. The price might first have risen to 108 and then fallen to 94. It might have travelled the same path in reverse order. The candle would look the same. If you meant to take profit at 106 and limit your loss at 95, the candle cannot tell you which happened first. In such disputed cases the program counts a loss: the pleasant assumption would cost more.\n\n**Scale changes the story.** The length of one candle is called the [[Таймфрейм|timeframe]]. A daily candle is made of twenty-four hourly ones: the open is taken from the first, the close from the last, and the high and low are the extremes of them all. So a crash on the hourly chart may turn out to be a short wick on the daily one. Both charts are correct. The smaller the candle, the smaller its usual move, while the [[Комиссия|fee]] per trade stays the same and eats an ever larger part of it.\n\nBelow are daily candles for a month and a half; the price source is given under the chart. Find the longest wick and compare it with its body. Then cover the right half with your hand and try to guess the continuation from the left half.",
        },
        null,
        {
          text: "Crypto exchanges work without days off, so the boundary of a day is a convention here. In the program a daily candle starts at midnight Coordinated Universal Time (UTC). On a website set to another time zone the same trades will form different candles, and a striking pattern may disappear. Candles from different exchanges also differ slightly: each has its own buyers and sellers.\n\nCheck the vertical axis too. On an ordinary scale a rise from 100 to 200 looks ten times smaller than a rise from 1,000 to 2,000, although in both cases the money doubled. A [[Логарифмическая шкала|logarithmic scale]] draws equal percentages as equal distances. Look at a history of many years on it, otherwise early crashes will look like small ripples.\n\n**A common mistake** is to make a decision on a candle that has not yet closed. At noon it is big and green; by midnight all that is left of the rise is a wick. In the history you see only the final shape of the candles, and the “signals” that appeared during the day and vanished by the close are simply not there.\n\n**Takeaway.** A candle is four prices and a volume, with no order of events inside. When you talk about a chart, always name the exchange and the timeframe, and draw conclusions from closed candles.",
        },
        {
          q: "You bought at 50, setting an exit with a profit at 53 and with a loss at 48. The next candle: open 50, high 54, low 47, close 52. How did the trade end?",
          options: [
            "In profit: the candle is green, so the price went up first",
            "This candle cannot tell you: both levels were touched",
            "It did not end: the close stayed between the two levels",
          ],
          explain:
            "The price went both above 53 and below 48, so the trade was closed. But a candle does not store the order of events, and the colour of the body does not give it away. You need smaller candles, and without them it is safer to assume a loss occurred.",
        },
      ],
    },
    "m08-2": {
      title: "Indicators: what they calculate",
      blocks: [
        {
          text: "An [[Индикатор|indicator]] is a formula fed with past prices, sometimes together with volumes. It helps to measure what the eye judges only roughly: whether the price is rising, how fast, and how strongly it fluctuates. It contains nothing beyond the original candles. The hundreds of well-known indicators essentially answer three questions.\n\n**Where was the price going?** A [[Скользящая средняя|moving average]], or SMA, averages the latest closes. Take five days: 100, 102, 101, 105 and 107. The average is 103. The next day the close is 95: the oldest number drops out, the new one is added, and the result is 102. The price crashed by 12, while the average moved by one. This is how it smooths out random jumps, and for the same reason it lags at genuine reversals. An [[EMA|EMA]] gives fresh prices more weight: it reacts faster but raises false alarms more often. There is no such thing as a smooth line without lag.\n\n**How one-sided was the move?** [[RSI|RSI]] compares the average rise with the average fall, usually over 14 candles. If on average a day brings 3 units of rise and 1 unit of fall, the rise makes up three quarters of all the movement, and the RSI is 75. Values above 70 are customarily called [[Перекупленность и перепроданность|overbought]], and below 30 oversold. The names are misleading: they sound like a verdict of “expensive” or “cheap”, but they mean only “lately it has mostly been rising” or “mostly falling”.\n\n**How widely did the price swing?** [[Полосы Боллинджера|Bollinger Bands]] are set two [[Стандартное отклонение|standard deviations]] above and below the 20-candle average: they widen in turbulent weeks and narrow in quiet ones. The [[Канал Дончиана|Donchian channel]] is even simpler: it is the high and the low over a number of previous candles. And [[ATR|ATR]] measures the average range of one candle and will come in handy when we limit losses.\n\nTurn the indicators on one at a time. First compare SMA 50 and SMA 200 after a major peak: how much had the price already lost before it crossed each of them? Then turn on RSI, find a few places above 70 and see whether a fall always followed.",
        },
        null,
        {
          text: "You have most likely found both outcomes: sometimes a high RSI stood right at the peak, and sometimes at the start of a big rise. The same goes for the bands. One textbook advises selling at the upper band because the price has “deviated too far”, another advises buying because it has “broken out”. One number, opposite conclusions. So the advice lies not in the indicator but in the author's assumption about what will happen next. It is this assumption that needs testing.\n\nEvery formula has [[Параметр|parameters]]: the window length, the thresholds, the width of the bands. The numbers 14, 20 and 200 are tradition; there is no law of nature behind them. The length is counted in candles, so SMA 200 covers more than half a year on a daily chart and just over eight days on an hourly one. Until the required number of candles has accumulated, there is no value at all: this stretch is called the [[Разминка индикатора|warm-up]].\n\n**A common mistake** is to collect “confirmations”. The price is above the average, RSI is above 50, the channel has been broken upwards: it seems as if three experts agree. In fact all three read the same series of closes and reported the same thing: the price has risen recently. Confidence has tripled, yet almost no information has been added.\n\n**Takeaway.** Use an indicator only if you can explain in your own words what it calculates. It describes the past; whether that description helps you make money is for a separate test to find out.",
        },
        {
          q: "The RSI on the daily chart is 82. What follows from this for certain?",
          options: [
            "The coin is now trading noticeably above its fair price",
            "Lately rises have clearly outweighed falls",
            "A fall over the next few days is more likely than a rise",
          ],
          explain:
            "[[RSI|RSI]] is calculated only from past price changes. It knows nothing about fair value, and a link with a future fall is a hypothesis that still has to be tested.",
        },
        {
          label: "Test a crossover of two averages",
        },
      ],
    },
    "m08-3": {
      title: "Patterns in random data",
      blocks: [
        {
          text: "[[Технический анализ|Technical analysis]] starts from the idea that the picture of past prices can tell you about future ones. Many pictures have been described: “head and shoulders”, “double bottom”, flags, triangles. Open any chart and you will quickly find several. But before rejoicing at the find, it is worth asking: would they also turn up where there is obviously nothing to predict?\n\nSuch a chart is easy to make. Let's start at 100 and move the price by a random step every day: any amount from −3.25% to +3.25%, each equally likely. The result is a [[Случайное блуждание|random walk]]. It has no buyers, no news and no memory: the next step does not depend on the previous ones.\n\nBelow are four charts of 300 days each. One is taken from a price series whose source is given under the chart, and the other three are random walks. Choose the one that looks more like a market and give your reason before revealing the answer.",
        },
        {
          steps: [
            "On each chart look for a trend, a level the price bounced off, and a reversal pattern. Where are they more convincing?",
            "The second chart is taken from the price series. Everything you spotted on the other three arose by chance and foretold nothing.",
          ],
        },
        {
          text: "**Why noise looks so much like meaning.** We expect randomness to alternate often, but it comes in streaks. In a hundred coin tosses a run of at least five heads in a row occurs in about 81% of cases, and a run of seven in almost a third. On a chart such a run looks like a confident [[Тренд|trend]]. Two pauses near the same price turn into a [[Поддержка и сопротивление|support level]], and three humps into a head and shoulders.\n\nThen memory helps. A pattern that worked is noticeable: a big move stands behind it, and it goes into a textbook. One that failed dissolves into the chart, and people say it “did not form”. The habit of noticing arguments for your own view and skipping arguments against it is called [[Предвзятость подтверждения|confirmation bias]]. Experience does not protect you from it: the more patterns you know, the easier it is to find a fitting one after the fact.\n\n**How to count properly.** Suppose you found 50 identical [[Свечная модель|candlestick patterns]], and after 29 of them the price was higher a week later. That is 58%, which sounds good. But you need the [[Базовая частота|base rate]]: how often did the price rise over a week in general, without any pattern? Say, over the same period, in 54% of cases. Then out of 50 randomly chosen weeks about 27 would have been successful. The pattern's entire merit is two extra hits, whereas the random scatter with this number of observations is three or four either way. And we have not yet asked how much the successes brought in and how much the misses took away.\n\nIt does not follow that the market is exactly a random walk. Real prices have sharp jumps more often than our model, and turbulent days come in clusters. Orders really can bunch up at round prices. But knowing that tomorrow will be turbulent is not the same as knowing the direction. And telling a weak pattern from no pattern at all by eye is impossible: you have just had a chance to see this for yourself.\n\nThere is a simple way to test your own eye. Cover the right part of an unfamiliar chart, write down a forecast and a time frame, then reveal the continuation. Repeat this fifty times without crossing out the misses. Such a tally usually looks far more modest than your memories.\n\n**A common mistake** is to take a collection of examples for proof. Ten beautiful screenshots can be gathered for any pattern, including from the three random charts above. Ask for the full list of cases selected by a feature that was visible before the price moved.\n\n**Takeaway.** A pattern deserves attention only if something different from usual happens after it and the difference is larger than the random scatter. You find this out by counting all the cases, including the failures.",
        },
        {
          text: "The idea “Candlestick patterns: ‘hammer’ and ‘bullish engulfing’” was tested in the project's research and closed. It remains in the program's catalogue: you can read its rules and repeat the test on your own data.",
          source: "The project's catalogue of ideas",
        },
        {
          q: "After a certain pattern the price was higher a month later in 60% of cases. What do you need to know before considering the pattern useful?",
          options: [
            "Whether it is described in well-known textbooks on chart analysis",
            "How often the price rose over a month without the pattern, and how many cases there were",
            "Whether it worked the last time it appeared on the chart",
          ],
          explain:
            "If the market rose in 60% of months even without the pattern, the pattern adds nothing. And with a small number of cases even a noticeable difference from the [[Базовая частота|base rate]] may be due to chance.",
        },
      ],
    },
    "m08-4": {
      title: "From picture to rule",
      blocks: [
        {
          text: "“Buy on a pullback in a strong trend when buyers confirm their interest.” It is impossible to be wrong with advice like this. If the price rose, it worked. If it fell, the trend was not strong enough or the confirmation was false. That is exactly why it is useless: a claim that cannot be refuted cannot be tested either.\n\nAn observation becomes a [[Торговое правило|trading rule]] when two strangers, given the same description and the same candles, would make the same trades. For that, the description must answer five questions:\n- **Where?** The exchange, the coin and the [[Таймфрейм|timeframe]].\n- **When to enter?** A condition that, at the close of a candle, is either met or not.\n- **When to exit?** In case of success, in case of failure, and if the price goes nowhere.\n- **How much to invest?** The share of capital in one trade.\n- **At what price?** The moment of execution and the costs.\n\n**Let's translate the advice into this language.** Let “strong trend” mean that the 50-day [[EMA|EMA]] is above the 200-day EMA. Let “pullback” mean that [[RSI|RSI]] is between 40 and 50. When both conditions are met at the daily close, a [[Сигнал|signal]] appears, and we buy at the next day's open. We exit if the price has fallen by one [[ATR|ATR]] from the entry or risen by two. With an entry at 100 and an ATR of 4, these are the levels 96 and 108. The words about “confirming interest” had to be thrown out: we could not find a way to measure it.\n\nNow we can calculate. A winning trade gives 8, a losing one takes away 4. Without costs it is enough to win one time in three to break even. Say entry and exit together cost 0.3: then the win is 7.7, the loss 4.3, and you now need about 36% winners. Instead of an argument about the strength of buyers, we have a question that a [[Бэктест|backtest]] can answer.\n\nNotice how many decisions we made along the way: two average lengths, the RSI period and two RSI bounds, two distances to the exit. Each could have been different. If you change them one after another after each failure, some combination is bound to fit the past. That is why you choose the values first and look at the result afterwards.\n\n**Beware of what becomes visible only later.** “Buy at a local low” sounds precise, but a low becomes a low only after the price has moved away from it. If that takes three candles, the signal also appears three candles later, at a worse price. Some indicators draw an arrow after the fact right at the reversal and erase the unsuccessful arrows. This is called [[Перерисовка|repainting]]: their history is flawless, but trading on it was impossible. [[Дивергенция|Divergences]], which compare neighbouring peaks or troughs, have the same delay.\n\nWhy, then, do you need technical analysis at all? It gives you a language in which to describe the market and your own actions. A written rule saves you from decisions made in panic, lets you estimate the loss in advance and leaves a trail in which a mistake can be seen. That does not make it profitable, but it means that if it loses money, you can find that out for free.\n\n**A common mistake** is to test one thing and trade another: skipping signals you “don't like” and entering without a signal when “it's all obvious”. The test result no longer applies to trading like that.\n\n**Takeaway.** If an idea cannot be written down as conditions on closed candles, all you have so far is an impression. Write down the entry, the exit, the size and the costs, and then compare the result with simple [[Удержание (buy&hold)|buy and hold]] of the coin.",
        },
        {
          text: "The rule from this lesson is in the program under the name “Pullback in a trend: EMA50/200 + RSI 40–50”. In the project's research it is closed. Writing it down precisely did not make the idea profitable, but it made it possible to get an answer.",
          source: "The project's catalogue of ideas",
        },
        {
          q: "Which entry condition can be tested honestly on history?",
          options: [
            "Buy on the day the price reached the low of the current month and did not fall any further",
            "Buy after a confident bounce off a strong level on good volume",
            "Buy at the day's open if yesterday's close is above the ten previous ones",
          ],
          explain:
            "You need an unambiguous condition and data known at the moment of the decision. The month's low becomes known only at its end, and everyone understands the words “confident” and “strong” in their own way.",
        },
        {
          label: "View how the ready-made ideas are written",
        },
      ],
    },
  },
};
