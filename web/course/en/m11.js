export default {
  id: "m11",
  src: "fcf3b74c",
  title: "Honest testing",
  summary: [
    "The rule, the benchmark and the condition for success are written down before the calculation, and the calculation uses only what was known at the moment of each trade.",
    "The best of many variants looks good even without an edge, so every new attempt raises the bar.",
    "Only data that is new to an idea adds trust in it: a holdout period, a walk-forward test and paper trading.",
  ],
  lessons: {
    "m11-1": {
      title: "Five steps of an honest test",
      blocks: [
        {
          text: "A handsome [[Бэктест|backtest]] is easy to get. Pick a coin that has gone up, nudge the settings, drop the bad year, and within an hour the curve points upwards. Each of these steps will seem reasonable, and at no point will it feel like cheating. That is why an honest test rests on the order of work: good intentions alone are not enough.\n\nFollow the diagram from left to right. Notice how much is decided before you see the first return figure.",
        },
        null,
        {
          text: "**First, the note.** State your [[Гипотеза|hypothesis]] so that it could turn out to be wrong, and say which result you will count as a failure. This is called [[Пре-регистрация|pre-registration]]. A dated note is enough, for example:\n- Rule: hold BTC while the daily close is above the 200-day average; trade at the next open.\n- Reason: large moves unfold over months.\n- Costs: a 0.1% fee and 0.05% slippage on each side.\n- Success: the result beats buy and hold, the difference clears the significance bar and holds up over the last 30% of the history.\n- On failure: the idea is closed, and no other lengths of the average are tried.\n\nSuppose this is what came out: the rule made 300%, buy and hold made 500%, but the rule's drawdown is smaller. Without the note you would almost certainly say you had wanted to reduce risk all along. With the note you have to admit it: the hypothesis was not confirmed. The smaller drawdown can become a new hypothesis, but it needs its own condition for success and its own rival, for example a constant share of the coin in your capital.\n\n**Then, a calculation with no allowances.** Decisions are made only on prices already known, costs are paid on every trade, and the period includes rises, falls and quiet spells. The result is compared with a [[Эталон|benchmark]] chosen in advance. Profit on its own says nothing: someone who did nothing at all might have made just as much.\n\n**Next, a correction for luck.** A benchmark can be beaten by chance, and the more variants you have tried, the more likely that is. The program keeps an [[Журнал попыток|attempt journal]] and raises the [[Планка значимости|significance bar]] according to it. A new coin, another parameter or another timeframe is a new attempt; repeating the same settings does not count as one.\n\n**After that, unfamiliar data.** Part of the history is set aside and opened once, when the rule has been finally chosen. **And finally, watching forward:** [[Бумажная торговля|paper trading]] on candles that did not yet exist on the day of the test.\n\nThese steps work like sieves, and most ideas do not get through them. That is how it should be. On a liquid market, thousands of people with better data and lower fees are hunting for simple patterns. If every other idea of yours “works”, the sieve probably has a hole in it. A negative answer is valuable too: an evening of calculations has spared you a year of losing trades.\n\nKeep closed ideas as well, together with the reason they were dropped. Six months later the same thought will come back under another name, and the note will save you from going round the same loop again.\n\nA positive answer is less reliable than a negative one. An idea that has passed every step is not proven for ever: the market changes, and an edge that has been found attracts competitors. A test only tells you that you have ruled out the most common ways of getting it wrong.\n\n**A common mistake** is to keep calculating until the first good result and stop there. With a stopping rule like that, any idea is guaranteed to succeed, given enough patience.\n\n**Takeaway.** Before you press the button, write down exactly what would make you give up the idea. If no such result exists, there is no point in testing: you have already made up your mind.",
        },
        {
          text: "The program shows the cards of 70 hypotheses from the project's research. By the research's verdict, 15 of them were rejected (❌) and 2 accepted (✅), while for 53 the program holds no verdict (⏸). The failures are kept next to the successes. Besides that, the program has checked 20 of these hypotheses itself, and the card shows its verdict apart from the research's. By no means all of them still have a condition for success written down before the test. Where it is missing, the hypothesis card says so plainly: such a conclusion deserves less trust.",
          source: "The project's catalogue of ideas",
        },
        {
          q: "You wrote down that the rule had to beat buy and hold on BTC. It lost, but on one of the seven other coins tested afterwards it won. What is the honest conclusion?",
          options: [
            "The hypothesis was confirmed; the coin was just a poor choice",
            "The hypothesis was not confirmed, and the find is the best of eight attempts",
            "The rule works in one case out of eight, and that is enough",
          ],
          explain:
            "The condition for success cannot be changed once you know the answer. The lucky coin is good only as a reason for a new [[Гипотеза|hypothesis]], which will have to be tested on new data, taking all eight attempts into account.",
        },
        {
          label: "Open the idea test",
        },
      ],
    },
    "m11-2": {
      title: "Look-ahead and survivorship bias",
      blocks: [
        {
          text: "In a table of history, yesterday and tomorrow sit in neighbouring rows. Slip by one row, and the strategy gains the gift of foresight. Using information that did not yet exist at the moment of the decision is called [[Заглядывание в будущее|look-ahead]]. The calculation raises no error when this happens. It produces a splendid result.\n\n**An off-by-one-row error.** The rule says to hold the coin when the close is above the average. On Monday the price is 100, the average is 103, and we are out of the market. On Tuesday the price shoots up and closes at 108: the condition is met. When can you buy? At the earliest, at the start of Wednesday, at roughly 108. But in a careless table the “in the market” mark sits in Tuesday's row and is multiplied by that same Tuesday's return. The strategy collects the 8% that it used as its own signal.\n\nOn exit, the mirror-image miracle happens: the falling day that pushed the price below the average is one the strategy seems to have spent in cash. So at every crossing it is handed a good day or let off a bad one.\n\nThe chart shows the same rule calculated both ways on the same prices. The scale is logarithmic, so the distance between the lines means a difference in multiples.",
        },
        null,
        {
          text: "On BTC prices from Binance from August 2017 to August 2026, the honest calculation grows capital about 6 times, and the shifted calculation 150 times. The whole difference was gained on the 66 days when the rule entered or exited. The program executes a signal at the open of the next candle, but the future leaks into a test by other routes too:\n- a trade is recorded at the candle's low or high, although these are known only after it closes;\n- an hourly rule uses a daily indicator for a day that has not yet ended;\n- the “high volume” threshold is calculated over the whole history, including the years that followed;\n- a report or on-chain metric is tied to the day it describes but was published later.\n\nThere is a reliable way to catch such leaks. Cut the data off at some date and recalculate the rule. Every signal before that date should stay the same. If even one has changed, it depended on the future. It also helps to delay execution by one candle: a slow strategy should not fall apart because of it.\n\n**The future also hides in the choice of coin.** You take today's ten largest coins and test buying every dip on them. Of course the dips were bought back: otherwise the coin would not be in the top ten. This is [[Ошибка выжившего|survivorship bias]].\n\nImagine that five years ago you put $100 into each of ten coins. Two tripled, three stayed where they were, and five became worthless and were [[Делистинг|delisted]]. You have $900 out of $1,000. But a researcher who downloads the history from the exchange today will find only five coins and will count a profit of 80% on them. All their prices are correct; the list is wrong.\n\nThe program will not rid you of this error: it works with a [[Выжившая вселенная|survivor universe]] and reminds you of this in the test result. Comparing with buy and hold of the same coin helps only in part. Rules that buy more on a dip still look better than they deserve, because falls with no recovery are rare in the data.\n\n**A common mistake** is to look for inaccuracies only in bad results. A losing calculation gets checked three times, while a brilliant one is accepted at once, so the errors that survive are almost always in our favour.\n\n**Takeaway.** Ask of every number and every coin: could I have known this on that day? A curve that is too good is a reason to look for a leak.",
        },
        {
          q: "Which of these calculations has no look-ahead?",
          options: [
            "If the day closed higher, buy at that same day's opening price",
            "On the history since 2020, trade the five coins that are largest today",
            "If yesterday's volume was above the monthly average, buy at the open",
          ],
          explain:
            "Yesterday's volume and the average over the past month are known by the open. Nobody knows in the morning how the day will close, and today's list of leaders could not have been drawn up in 2020.",
        },
      ],
    },
    "m11-3": {
      title: "Five hundred monkeys and the significance bar",
      blocks: [
        {
          text: "Let us sit five hundred monkeys down at trading terminals. Each either holds BTC or sits in cash, and every day has a 5% chance of changing its decision. They do not look at the chart, and they pay fees like everyone else. By the design of the experiment, there is no skill here. Let us see what the best one looks like.",
        },
        {
          steps: [
            "Some of the random traders against buy and hold. They all have the same rules, yet their results differ many times over.",
            "The best of five hundred. If you were shown only this curve, you would ask what its secret is. Compare its t with the bar.",
          ],
        },
        {
          text: "When you run through five hundred combinations of coins and parameters, you are running the same experiment. A winner is bound to turn up. The question is whether it is better than the one pure chance would have put forward.\n\n**First, let us measure how convincing a result is.** The [[t-статистика|t-statistic]] compares the average excess over the benchmark with its random error. Suppose an idea beats buy and hold by 0.05% a day on average, the spread of the daily difference is 2%, and there are 1,600 days. The error of the average equals the spread divided by the square root of the number of days: 2 / 40 = 0.05%. So t = 1. An edge the size of its own error arises by chance all the time. To get t = 2 with the same strength, you need four times as much data: over seventeen years.\n\nFor a single test it is usual to require a t of about two. The program counts only a positive t: the idea has to beat the benchmark, not fall behind it. An empty idea passes such a test with a probability of about 2.5%, and yet out of twenty independent ones at least one will pass it with a probability of about 40%. This is the problem of [[Множественные проверки|multiple testing]].\n\n**That is why the [[Планка значимости|bar]] rises.** The program takes the square root of twice the natural logarithm of the number of attempts, but no less than 1.96. This is a ceiling that the best of the empty attempts rarely gets past: among a hundred empty attempts the best one reaches about 2.5 on average, while the bar for a hundred attempts is 3.03. Up to six attempts the bar is 1.96; at twenty it is 2.45, at a hundred 3.03, at five hundred 3.53. Notice how slowly the curve rises: you may try things; you just must not forget that you tried them.",
        },
        null,
        {
          text: "The bar is a guide. It counts similar attempts, such as 50-day and 51-day averages, as separate, and so it can be strict. On the other hand, it knows nothing of the variants you dismissed by eye, or of the hundreds tried by the author of the video the idea came from. Researchers of the stock market Harvey, Liu and Zhu reached a similar conclusion: after hundreds of factors have been tried, a new one should be required to show a t above three.\n\nRun the experiment yourself. Compare the best of 20 monkeys with the best of 2,000, and press “New monkeys” a few times. The champion often beats buy and hold. What about the bar?",
        },
        null,
        {
          text: "**Monkeys for your idea.** In the full analysis the program places your trades across the history at random a thousand times, keeping their number, duration and costs. This is the [[Метод Монте-Карло|Monte Carlo method]]. The share of random variants that did no worse than yours is called the [[Эмпирическое p-значение|empirical p-value]]. If there are 300 such variants out of 1,000, your signals are nothing special: the profit is explained simply by being in the market. If there are 20, that is about 2%, the entry points were chosen unusually well.\n\nBut these 2% do not mean the idea is right with a probability of 98%. They only say how rarely random entries get that lucky. Among fifty empty ideas, one like this will turn up on average, so this test does not replace the bar.\n\n**A common mistake** is to show yourself only the last, successful attempt. It does not become any less random because the others have been forgotten or wiped from the journal.\n\n**Takeaway.** A result cannot be judged without knowing how many it was chosen from. This applies both to your own tests and to trader rankings.",
        },
        {
          q: "Anna tested one idea written down in advance and got t = 2.3. Boris ran through a hundred variants, and the best had t = 2.7. Whose result cleared the bar?",
          options: ["Only Boris's", "Only Anna's", "Both"],
          explain:
            "For one attempt the [[Планка значимости|bar]] is 1.96, for a hundred it is 3.03. Among a hundred empty variants, t = 2.7 is not unusual. Anna, however, still has a test on new data ahead of her.",
        },
        {
          label: "Open the reference on the significance bar",
        },
        {
          sources: [
            "Harvey, Liu, Zhu: on the significance threshold for new factors, abstract",
            "RiskLab: the probability of a false discovery across many tests",
          ],
        },
      ],
    },
    "m11-4": {
      title: "Overfitting and holdout data",
      blocks: [
        {
          text: "A student who has learned the answers to last year's exam will pass last year's exam brilliantly. To find out whether they understand the subject, you need new questions. It is the same with a strategy. When you tune it on history, you fit it both to the patterns and to the accidents of that period. The second is called [[Подгонка|overfitting]], and the period itself cannot tell you one from the other.\n\nThe way out is to split the history in advance. The first 70% is the [[Песочница и отложенная выборка|sandbox]], where you can experiment. The last 30% is set aside until the final choice. The split is made strictly by time: neighbouring days are alike, and if you shuffle them, the exam will consist of questions you have almost seen before.\n\nLet us go back to the random traders. Each dot below is one monkey: one axis shows its result in the sandbox, the other [[OOS (вне выборки)|out of sample]]. If success persisted, the cloud would stretch along the diagonal. Find the circled sandbox champion and see where it ended up afterwards.",
        },
        null,
        {
          text: "Past rank says nothing about the future: luck does not carry over. With real strategies, the result is made up of skill and luck, and on new data only the first remains. That is why the winner of a selection almost always gets worse, even if it really is decent.\n\nNow the experiment with a sensible rule, “hold the coin above the average”. The simulator runs through thirty lengths, from 10 to 300 days, and marks the best in the sandbox. Switch between coins and see whether it stays the best on the holdout data, and how much of its lead over buy and hold survives.",
        },
        null,
        {
          text: "On BTC prices from Binance up to August 2026, the 50-day average wins in the sandbox: growth of 35 times against 9 for buy and hold. On the holdout period it comes only eighth out of thirty, and the growth is 1.8 times against 1.6. The periods differ in length, but even allowing for that, little is left of the huge lead. The second pair of numbers was the one to count on, yet it is the first that would have made it into an advert.\n\n**How to spot overfitting in advance.** Look at the neighbouring values of a parameter. If lengths of 40, 50 and 60 give similar results, you have a [[Плато параметров|plateau]], and the exact choice matters less. If 47 makes a fortune while 45 and 49 make a loss, you have found a chance match with a handful of candles. A plateau does not yet prove an edge, but a lone peak is almost certainly chance.\n\nCount the settings too. Four parameters with ten values each make ten thousand variants. If there are forty trades in the whole history, some variant will sidestep almost all the losing ones. Conditions added after looking at the losses are especially suspect: “no trading on Tuesdays”, “except in March”. Each one improves the past, and none has a reason to work in the future.\n\n**Holdout data can be used only once.** You looked at the result, were disappointed, adjusted a parameter and looked again. Now the period has taken part in the tuning and has become part of the sandbox. The program counts such views and reminds you of them. Bear in mind that an ordinary test on the whole history also shows you the last few years, and you yourself remember what the market did then. Entirely unfamiliar past data does not exist.\n\n**A common mistake** is to run twenty candidates through the holdout period and pick the best. That is the same selection by luck, only on a shorter history.\n\n**Takeaway.** A result on the data you used for choosing is inflated. Prefer simple rules with a wide plateau, and open the holdout period only once.",
        },
        {
          q: "The rule failed on the holdout period. You added a filter, and now it is in profit on the same period. What have you learned?",
          options: [
            "The corrected rule has passed the out-of-sample test",
            "Almost nothing: the filter was chosen with an eye on this period",
            "The filter is useful, since it helped on the most recent data",
          ],
          explain:
            "The period has influenced how the rule is built and is no longer independent. The new version needs data you have not seen, for example [[Бумажная торговля|paper trading]].",
        },
      ],
    },
    "m11-5": {
      title: "Costs and paper trading",
      blocks: [
        {
          text: "A strategy's profit is an assumption, but its expenses are certain. So an idea that is good only “before fees” can be closed straight away. The rest need to be presented with the full bill.\n\n[[Торговые издержки|Trading costs]] are made up of several parts. A [[Комиссия|fee]] is charged on the whole amount of the trade, on entry and on exit. The [[Спред|spread]] and [[Проскальзывание|slippage]] make the buying price a little higher than the one on the chart, and the selling price a little lower. A position on borrowed money or in futures also carries a [[Плата за удержание|holding cost]]. By default the program allows for a 0.1% fee and 0.05% slippage on each side: about 0.3% for an entry and exit.\n\n**[[Оборот|Turnover]] decides everything.** If you go in with all your capital and come out once a month, over a year that 0.3% will take about 3.5% of the account. Once a week, about 14%. Every day, two thirds. A strategy that trades daily has to triple its money before costs just to break even.\n\nThe chart shows three familiar rules calculated at four fee levels. Find the one that loses the largest share of its result. The height of the bars is logarithmic, so read the numbers on the labels.",
        },
        null,
        {
          text: "The breakout suffers most: it changes position more often than the others, and a 0.5% fee takes about half of its final capital. And that is only a little more than one trade a month.\n\nIt is useful to know your idea's safety margin. Say the average trade makes 0.4% before costs. With expenses of 0.3%, 0.1% is left. If slippage turns out to be 0.1% a side rather than 0.05%, nothing is left. A strategy like that rests on a number you do not know for certain. Besides, signals often arrive in turbulent minutes, when the [[Стакан|order book]] thins out. Repeat the test with doubled costs: if the conclusion changes, it is too early to rely on it.\n\nDo not rush to enter zero slippage, either, on the grounds that you will trade with [[Лимитная заявка|limit orders]]. They guarantee the price, but not the execution. In the best trades the market will move off without you, and in the worst the order will certainly be filled.\n\n**The last test is time.** In [[Бумажная торговля|paper trading]] you fix the rule today and follow it on new candles without putting in any money. It cannot be fitted to those candles: they do not exist yet. The program runs such a session under the same execution rules as the test, and there are no manual decisions in it.\n\nBefore you start, write down the period and the condition for giving up. For example: watch for at least six months and thirty trades, and stop if the drawdown exceeds the worst one in the backtest. Even thirty trades rarely prove an edge, but they will show a gross mismatch: three times as many signals as expected, deeper losses, waiting that is unbearable. For a slow rule with four trades a year, a month of watching will give you nothing.\n\nPaper has its limits. Slippage on it is still assumed, the exchange never freezes, and a loss does not keep you awake. You learn about real execution and your own nerve only with real money, so those who decide to go ahead start with a sum whose loss they would barely notice.\n\n**A common mistake** is to launch twenty paper sessions, delete the unsuccessful ones and trust the one left. Selection by luck works on future data too.\n\n**Takeaway.** Compare a trade's average profit with its full cost, and demand a margin. Set the period and conditions of watching before it begins.",
        },
        {
          q: "Before costs, rule A makes 0.25% per trade and makes 200 trades a year; rule B makes 2% and 10 trades. An entry and exit cost 0.3%. What is left after costs?",
          options: ["Both in profit, A ahead", "A at a loss, B in profit", "Both in profit, B ahead"],
          explain:
            "For A, each trade gives 0.25 − 0.3 = −0.05%, about −10% over a year. B keeps 1.7% per trade, about +18% over a year. Frequency multiplies whatever is left after costs, sign included.",
        },
        {
          label: "Open paper trading",
        },
      ],
    },
    "m11-6": {
      title: "Full analysis: walk-forward and Monte Carlo",
      blocks: [
        {
          text: "A single holdout period is a single exam. It might have fallen entirely on a rise or on a lull, and then the mark says more about the market than about the rule. The “Full analysis of the strategy” button puts the idea through several more trials. Let us go through how to read their answers.\n\n**Does the tuning carry over to the future?** A [[Walk-forward (скользящая проверка)|walk-forward]] test repeats what you would do in real life. On the [[Окно изучения|training window]], two years by default, the program picks the best parameters among those close to yours. It then trades with them for the next six months: this is the [[Окно проверки|test window]]. Then both windows shift by six months, and everything is repeated. Six years of history give about eight test windows. They are joined into a single curve in which every trade was made with parameters chosen before it.\n\nOn the diagram the training windows are labelled “training”. Check that each test window lies to the right of its training window.",
        },
        null,
        {
          text: "Suppose that on the training windows the best parameters beat the benchmark by 20 percentage points a year on average, and on the joined curve by 6. The ratio 6 / 20 = 0.3 is called the [[Эффективность walk-forward|walk-forward efficiency]]: less than a third of what was found made it into the future. If the joined curve beat the benchmark, the program says “Carries over to the future” at an efficiency of 0.5 or more, and “Carries over partly” at a lower positive one. Otherwise the answer is “Does not carry over”. Look at the parameters themselves too: when the best length of the average jumps from 25 to 100 and back, the tuning is catching noise.\n\n**How lucky was the order of trades?** Take four trades: two of +20% and two of −10%. In any order they give +16.6%. But if the losses alternate with the profits, the worst [[Просадка|drawdown]] is 10%, and if they come one after the other, 19%. History showed you one order out of many possible ones. The program shuffles the trades a thousand times and reports the drawdown that is exceeded in only one case in twenty. It is wiser to prepare for that one.\n\n**How lucky were the trades themselves?** The [[Бутстреп|bootstrap]] builds new sets of the same size by drawing trades at random with replacement: one will come up three times, another not at all. Instead of a single result you get a range. If the test showed +80% and the range stretches from −35 to +400%, then a loss is quite consistent with your data. Both experiments treat trades as independent and cannot invent a crash that was not in the history, so the real uncertainty is wider still. With fewer than ten trades the program does not run them.\n\n**What does the result rest on?** The other sections of the analysis answer simple questions:\n- what is left without a few of the best trades;\n- what happens if signals are executed one candle later;\n- whether results are similar with neighbouring parameters and other start dates;\n- whether the picture repeats by year, on other coins and on another exchange.\n\nRead the answers together. No single trial gives you permission to trade, but each can reveal a weak spot. And do not treat them as independent witnesses: they all study the same history, and coins move together.\n\n**A common mistake** is to change the window lengths until the verdict turns good. That is overfitting the test itself, which is why each new walk-forward variant is recorded in the [[Журнал попыток|journal]] as an attempt.\n\n**Takeaway.** A backtest result is one point from a wide range. Make your decision by its bad end and by the periods that the parameter tuning did not see.",
        },
        {
          q: "The program shuffled the order of the same trades a thousand times; each trade changes the account by its own percentage. What will differ between the variants?",
          options: ["The final return", "The depth of the worst drawdown", "The share of profitable trades"],
          explain:
            "Rearranging the factors does not change the product, nor the number of winning trades. What changes is the path: the losses may bunch together. The spread of the result itself is estimated by the [[Бутстреп|bootstrap]].",
        },
        {
          q: "On the training windows the idea beat the benchmark by 30 pp a year on average, and on the test windows it lagged behind it by 3 pp a year. How should you read this?",
          options: [
            "On average the edge remained: about 13 pp a year",
            "What was found in the tuning did not repeat on new data",
            "The test window should be shortened and everything recalculated",
          ],
          explain:
            "The [[Эффективность walk-forward|walk-forward efficiency]] is −0.1. You cannot average it with the training windows: there the parameters were chosen already knowing the answer. And trying different windows will only add attempts.",
        },
        {
          label: "Test the idea and open the full analysis",
        },
      ],
    },
  },
};
