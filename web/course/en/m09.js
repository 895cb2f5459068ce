export default {
  id: "m09",
  src: "fd080578",
  title: "Strategies",
  summary: [
    "Every strategy hides a bet: on a rise, on a move continuing, on the price coming back or on a calm market.",
    "Frequent small wins are usually paid for with rare large losses, so the share of winning trades tells you little.",
    "A strategy is judged by the value of the whole account after costs and compared with simply holding the coin.",
  ],
  lessons: {
    "m09-1": {
      title: "What a strategy bets on",
      blocks: [
        {
          text: "“The bot makes money in any market” is one of the most common promises. Yet every strategy has weather in which it wins and weather in which it loses. If the author says nothing about the second kind, you will have to find it yourself. The condition without which a strategy stops making money we will call its [[Скрытая ставка|hidden bet]].\n\nA thought experiment helps you find the bet. Take the strategy through four scenarios: the price doubled; it halved; for six months it swung within a narrow corridor; it crashed within an hour and came back. In each case ask what will end up in the account: coins, cash or debt. Usually at least one answer is unpleasant.\n\nThe diagram gathers common mechanisms. Before you read what each one bets on, try to guess for yourself.",
        },
        null,
        {
          text: "**The most common hidden bet is an ordinary rise in the market.** Suppose a bot made 30% in a year. The coin it traded rose by 80% over the same year, and the bot held half its capital in it on average. Someone who put half their money into the coin in January and did nothing else would have made 40%. The bot's hundreds of trades added nothing to the market's rise and cost ten [[п.п. (процентный пункт)|percentage points]].\n\nThe sensitivity of a result to the coin's price is called [[Бета|beta]]. With a beta of 0.5, a 10% move in the coin shifts the account by 5% in the same direction on average. Beta can be had almost for free, simply by buying the coin. Paying with time, fees and the risk of error makes sense only for an [[Торговое преимущество|edge]]: a result over and above what such a passive position gives. The program calculates beta during a test and warns you when an idea depends noticeably on the direction of the market.\n\n**The second sign is the shape of the wins and losses.** Let's compare two made-up strategies, each with a hundred trades of the same size. The first wins $10 ninety times and loses $100 ten times. Result: 900 minus 1,000, that is, a loss of $100. The second loses $10 70 times and wins $30 30 times. Result: 900 minus 700, a profit of $200.\n\nThe first has a [[Доля выигрышей|win rate]] of 90%, and for months it can look flawless. It is easy to sell and pleasant to hold. But in its structure it resembles an insurance company that collects premiums that are too small and has not yet seen a fire. The danger of a rare large loss is called [[Хвостовой риск|tail risk]]; in a short history it may not be visible at all. The second strategy is wrong more often than right, and many people would abandon it before it paid off. Neither shape is better in itself: what matters is the result together with the worst cases.\n\n**The third question: who pays?** A lasting income has a source. You may be paid for a risk that others do not want to bear, or for a service, for example for being ready to buy right now. Less often you can make money from someone else's repeated mistake, and then you need to explain why richer and faster participants have not yet exhausted it.\n\n**A common mistake** is to judge a strategy by a period when its bet was winning. In a rising market anything that buys looks talented.\n\n**Takeaway.** Before any calculations, finish the sentence: “This strategy loses money when…” Then make sure that such a period is present in the data on which you test it.",
        },
        {
          q: "A coin rose by 100% over a year. A strategy held almost all of its capital in it nearly all the time and made 60%. What most likely produced the profit?",
          options: [
            "Accurate signals: you don't get 60% a year by chance",
            "The coin's rise, while the trades only made the result worse",
            "The signals gave 60%; the market has nothing to do with it",
          ],
          explain:
            "With that much exposure to the market, simple [[Удержание (buy&hold)|buy and hold]] would have given about 100%. The profit is explained by the bet on a rise, and the strategy's own contribution turned out to be negative.",
        },
      ],
    },
    "m09-2": {
      title: "Buy and hold and buying in instalments",
      blocks: [
        {
          text: "The simplest strategy consists of one trade: buy and leave it alone. [[Удержание (buy&hold)|Buy and hold]] needs almost no fees, time or settings, so it serves as the [[Эталон|benchmark]] for all the others. Its bet is plain to see: when you need the money, the coin will be worth more. Nobody guarantees that. We know the stories of coins that rose hundreds of times because nobody writes about the thousands that became worthless.\n\nHolding has a weak spot: everything depends on the price on a single day. [[DCA (покупка частями)|Buying in instalments, or DCA]], spreads the entry over time. You spend the same amount at equal intervals without looking at the chart. When the coin is cheaper, that amount buys more of it.\n\n**Example.** You have $300 and three months. The price on the buying days: 100, 50 and 100 again. Spending a hundred a month, you buy one, two and one coin, four in total. The average purchase price is 75, and at the end the coins are worth $400. Had you put everything in on the first day, you would have got three coins and broken even.\n\nNow another price path: 100, 200 and 400. In instalments you collect 1 + 0.5 + 0.25 = 1.75 coins worth $700. A lump sum would have given three coins worth $1,200. And a third path: 100, 50 and 25. In instalments you end up with seven coins worth $175, with a lump sum three coins worth $75. The loss is smaller, but it is still a loss of 42% of what you put in.\n\nSo DCA beats a lump-sum purchase when the price during the buying period is mostly below the starting price, and loses when it is above. This is not known in advance. Try it in the simulator: keep the period at two years and compare starts in 2018, 2019, 2022 and 2023. Watch the line of money invested too: does the value of the coins drop below it?",
        },
        null,
        {
          text: "The winner changes with the starting year. Buying in instalments reduces dependence on one unlucky day and helps you avoid rushing about, and you pay for this with missed growth while part of the money waits its turn. Once the purchases are over, the protection ends too: you have ordinary holding with all its falls. And if you are saving from your salary, there is no choice between “lump sum or instalments” at all: the whole amount does not exist on the first day.\n\n**A third option is a constant share.** You decide to hold, say, half your capital in the coin and from time to time restore this proportion. You had $500 in the coin and $500 in cash. The coin doubled: now it is 1,000 and 500. You sell $250 of it and end up with 750 each. This is [[Ребалансировка|rebalancing]]. In a long rise it lags behind holding, and in a long fall it makes you buy more of what is getting cheaper, but it does not let one coin quietly take over the whole account. It needs no forecast.\n\n**A common mistake** is to use the word DCA for trying to win back losses. With planned purchases the amount and the timing are known in advance. If you buy more than planned because the position is in the red, that is [[Усреднение убытка|averaging down]]. The average price in the report goes down, while the amount you can lose grows. Many “DCA bots” that increase the purchase at each step of a fall work the same way.\n\n**Takeaway.** A purchase schedule does not turn a bad coin into a good one. First decide how much you are prepared to risk in total, and only then how to put it in.",
        },
        {
          text: "Of the program's fourteen ready-made ideas, taken from the project's research, thirteen are closed. One is accepted: “Constant share of a coin, the rest in cash”. It does not guess the direction of the price but sets the size of the risk; it does not promise to beat buy and hold.",
          source: "The project's catalogue of ideas",
        },
        {
          q: "You bought a coin twice for $100: at 10 and at 40. What is your average purchase price?",
          options: ["$25", "$16", "$20"],
          explain:
            "You bought 10 and 2.5 coins, 12.5 in total for $200: 16 apiece. The cheap purchase weighs more. But putting all 200 in at 10 would have been even better: a low average price does not mean beating a lump-sum purchase.",
        },
        {
          label: "Compare a constant share with buy and hold",
        },
      ],
    },
    "m09-3": {
      title: "Trend following and breakouts",
      blocks: [
        {
          text: "[[Следование за трендом|Trend following]] rests on the assumption that a move that has begun continues more often than people think. The explanation is plausible: news does not reach people at once, big buyers build positions over weeks, and a rise itself attracts new participants. Such a strategy does not look for the bottom or the top. It buys what has already risen and sells what has already fallen, hoping to capture the middle of the move.\n\nThere are two classic ways of writing this idea down. The first: hold the coin while the close is above a [[Скользящая средняя|moving average]], for example the 200-day one, and stay in cash the rest of the time. The second is a [[Пробой|breakout]]: buy when the price has closed above the high of the previous 20 days, and sell when it has gone below the low of the last ten. This rule on the [[Канал Дончиана|Donchian channel]] is often called the “turtle” rule.\n\n**What a good trade looks like.** Suppose a coin rose from 100 to 200 and then fell to 110. The buy signal came at 120 and the sell signal at 168. You made 40% out of a hundred per cent rise and missed most of the fall. Being late on both sides is unavoidable here: it is the only way the rule can tell that a move has begun or ended.\n\n**What the others look like.** In a [[Боковик|sideways market]] the price crosses the average back and forth. The rule buys a little higher, sells a little lower and pays a fee every time. This is called a [[Пила|whipsaw]]. Six false entries at −3% each leave $833 of $1,000. If our +40% trade comes after them, the account will hold $1,166. Six failures out of seven, and yet the result is positive. But if you get tired and skip the seventh signal, you are left with nothing but losses.\n\nIn the simulator the periods when the rule held the coin are shaded. Find a long fall that it sat out in cash, and a stretch with frequent narrow stripes: that is the whipsaw. Compare both the result and the worst [[Просадка|drawdown]] with holding. Then switch to the “turtles” and raise the fee.",
        },
        null,
        {
          text: "On daily BTC closes on Binance from August 2017 to August 2026, holding multiplied capital about 15 times, with a worst drawdown of 83%. The moving-average rule with a fee of 0.1% gave growth of about 6 times and a drawdown of 64%. The breakout gave 23 times and 55%. If the chart shows a different source or a different date, its figures will differ.\n\nIt is tempting to declare the breakout the winner at once, but note: two versions of the same idea differed by a factor of three and a half. So the result depends heavily on the details and on a few big moves that one rule caught and the other did not. For instance, for the first 200 days the average has not yet been calculated, and its rule misses the whole 2017 surge.\n\nNotice, too, that the drawdowns remained huge. Exiting on the trend helps in a slow slide but cannot keep up with a crash that takes a day or two. And a series of false entries can take away as much as one big fall. Finally, we are looking at a coin already known to have risen many times over.\n\n**A common mistake** is to “improve” a trend rule by taking profit early. If in our example you close the good trade at +10%, the account will hold $916. Here the rare big wins pay for everything else; cut them off and you are left with only the costs.\n\n**Takeaway.** A trend strategy bets on long moves and loses in a market without direction. When you assess it, look at what remains of the result without its two or three best trades.",
        },
        {
          text: "A channel breakout with a trend-strength filter and stops is closed in the project's research. On hourly candles for 2021–2024 the [[Фактор прибыли (PF)|profit factor]] ranged from 0.88 to 1.06, and on four-hour candles from 0.90 to 1.60. The drawdown reached 45%, and in the test years the result was −17.5%.",
          source: "The project's catalogue of ideas",
        },
        {
          q: "A trend rule produced five small losses in a row while the price swung within a narrow corridor. What does this tell you?",
          options: [
            "The rule is broken, and it is time to replace its parameters",
            "In a market like this, that is its normal behaviour",
            "The next signal is almost certain to be profitable",
          ],
          explain:
            "A [[Пила|whipsaw]] is the expected price of taking part in big moves. Five losses do not prove the rule is broken and do not bring a win any closer. Only a long test shows whether this price pays off.",
        },
        {
          label: "Test a channel breakout",
        },
      ],
    },
    "m09-4": {
      title: "Mean reversion",
      blocks: [
        {
          text: "If a trend strategy sees a fall as the start of trouble, [[Возврат к среднему|mean reversion]] sees it as a discount. The assumption is that the price has moved away too sharply and will soon come back. Sometimes there is a reason for this. Someone had to sell urgently, the exchange forcibly closed leveraged positions, there were not enough buyers at that minute. Whoever agreed to buy is paid for their courage and patience.\n\nThe difficulty is that a fall for good reason looks exactly the same: the project has been hacked, a large holder is leaving, the market has revised its hopes. On the chart the first days of these two stories are indistinguishable. Besides, a coin has no price it is obliged to return to. A [[Скользящая средняя|moving average]] itself follows the market, and the meeting with it may take place lower down: the average sinks to the price, and the loss remains.\n\nA typical rule buys when [[RSI|RSI]] has dropped below 30 and sells when it has risen above 55. Note that the exit condition says nothing about profit. You can buy at 100, sit it out down to 60, wait for a bounce to 70 and get a perfectly valid sell signal with a 30% loss.\n\n**Let's do the sums.** Suppose that of ten trades using all the capital, eight brought 5% each, while two ran into genuine crashes and took away 30% each. Eight wins turn $1,000 into $1,477. Two failures leave $724 of that sum. The rule was right 80% of the time and lost more than a quarter of the money. What is more, the eight wins could well have come first, and it is just after them that the owner would decide to add to the account.\n\nLook in the simulator at when this rule held the coin. Find the quick bounces it was designed for, and the stripes within which the price kept falling. Then find the strongest rises: was the rule in the market?",
        },
        null,
        {
          text: "On BTC prices from Binance from August 2017 to August 2026, the rule spent about a fifth of the time in the market and, with a fee of 0.1%, roughly doubled the capital. Holding over the same period multiplied it almost 15 times. Meanwhile the rule's worst [[Просадка|drawdown]] was about 51%. Being in the market rarely does not mean taking little risk: the rule enters precisely on the most turbulent days, and during a long rise it waits for a discount that never comes.\n\nA safeguard suggests itself: close the trade at a set loss. This is sensible, but here the [[Стоп-лосс|stop]] argues with the idea itself. By its logic, the lower the price, the better the purchase, yet the stop says sell. It will remove the disasters and along with them some of the trades that would have ended in a bounce. Another way is a time exit: if no return has happened within a few candles, the assumption is considered wrong. Each option changes the strategy and needs a test of its own.\n\nIt is even more tempting to switch on mean reversion in a sideways market and trend following in a trend. Unfortunately, the [[Режим рынка|market regime]] can be determined with confidence only after the fact. The switch itself turns out to be a forecast, with its own delays and errors.\n\n**A common mistake** is to double the purchase after every new fall in order to break even on the first bounce. This is a [[Мартингейл|martingale]]. Starting with $100, on the seventh purchase you must put in $6,400, and in total you will have invested $12,700. The money may run out much sooner than the fall does.\n\n**Takeaway.** Mean reversion brings frequent small wins and rare heavy losses. Study its worst trades first of all.",
        },
        {
          text: "The program has three mean reversion ideas from the project's research: on Bollinger Bands with RSI and ADX, reversion in a sideways market, and a bounce after a run of falls. All three are closed.",
          source: "The project's catalogue of ideas",
        },
        {
          q: "A rule bought at 100 when the average was 115. A month later the price returned to the average, and the rule sold. What is known about the result?",
          options: [
            "A profit of about 15% after fees",
            "A loss is also possible: the average may have dropped below 100",
            "There is a profit, but its size is not known in advance",
          ],
          explain:
            "The average is recalculated every day. If the price stayed around 80 for a month, the average slid down there too, and the “return” took place below the purchase price.",
        },
        {
          label: "Test reversion on RSI",
        },
      ],
    },
    "m09-5": {
      title: "Grid",
      blocks: [
        {
          text: "A [[Сетка (грид-бот)|grid bot]] places [[Лимитная заявка|limit orders]] like a ladder within a chosen price corridor. When the price drops by a step, it buys a portion of the coin. When it rises a step above the purchase, it sells that portion. A pair of such trades is called a [[Круг сетки|round trip]], and by construction every completed round trip sells higher than it bought. Hence the impression of a machine that cannot lose.\n\nTake levels from 84 to 104 every 4 dollars. The bot bought one coin at 100 and sold it at 104. With a fee of 0.1% on each side, it gave the exchange about 20 cents and kept 3.80. As long as the price moves between the levels, the round trips repeat. Look at both steps and note what the account fills up with at the second.",
        },
        {
          steps: [
            "The price swings within the corridor. The bot bought at 100, sold at 104 and bought again at 100: one round trip is booked as profit.",
            "The price heads down. Buy orders are filled one after another, but the sales never come: almost all the capital has ended up in a coin that keeps getting cheaper.",
          ],
        },
        {
          text: "**Let's add up the full result.** Say that before the fall the bot managed five round trips and made about $19. Then it bought a coin at each of the levels 100, 96, 92, 88 and 84, spending 460. The price stopped at 82. The five coins are now worth 410, that is, the [[Переоценка|revaluation]] is −50. The overall result is minus $31, although the “grid profit” line still shows +19 and there is not a single losing trade among the closed ones.\n\nBelow the corridor a grid turns into ordinary holding. At a price of 60 the same coins are worth 300, and covering a loss of $160 would take more than forty round trips. But there are no more round trips: all the sell orders are left far above.\n\nAnd if the price goes up? The bot will sell off its coins along the way and above 104 will be left in cash, watching the rise from the sidelines. So the gain from a strong rise is capped, while in a strong fall you can lose almost everything. A grid's [[Скрытая ставка|hidden bet]] is that the price will swing a lot and go nowhere. On [[Фьючерс|futures]] with [[Плечо|leverage]], [[Фандинг|funding]] and [[Ликвидация|liquidation]] are added to this: the position becomes largest precisely when the price is at its worst.\n\nLeaving the bot below the corridor “until better times” is also a decision. Ask yourself whether you would buy that much of this coin today of your own free will.\n\n**Settings do not cancel the bet.** A small step gives more round trips, but with a step of 0.3% two fees of 0.1% take two thirds of the income from each one. A wide corridor is broken less often, but the capital is split into many small portions, most of which sit idle. Moving the corridor after a fallen price either locks in the loss or requires new money.\n\nTesting a grid on history is especially hard. A candle does not store the price path, and the number of round trips depends on exactly that. Besides, a touch of a level does not yet mean the queue has reached your order. Of the two possible orders of movement within a candle, the program takes the worse one and lets you recheck the result on one-minute candles. Compare it with the “50/50 without a grid” benchmark too: it shows what half the capital in the coin would have given without all this fuss.\n\n**A common mistake** is to choose the corridor from the low and high of the past six months and test the bot on the same period. Naturally, the price will never go beyond the boundaries: you peeked at them.\n\n**Takeaway.** A grid's result is the profit from round trips plus the revaluation of the accumulated coins minus costs. Before launching, work out what the account will be worth at the lower boundary and far below it.",
        },
        {
          text: "A grid calculated in the project's research on hourly candles gave +275.7 pp, while the same grid on one-minute candles showed −931%. The first figure is recorded in percentage points and the second in per cent, and the project's records do not say what each was counted from. The second is not a return on the stake: in the program a grid never ends below −100%, because a liquidation brings the account to zero. The rules did not change: even the sign of the result depended on the granularity of the data.",
          source: "Project research: a grid on hourly and one-minute candles",
        },
        {
          q: "A bot shows “grid profit +$60”. It has 10 coins left, bought at 50 on average, and the price is now 41. What is the overall result?",
          options: ["+$60", "−$30", "−$90"],
          explain:
            "The [[Переоценка|revaluation]] is 10 × (41 − 50) = −90. Together with the profit from round trips this comes to −30. That is exactly how much you will lose if you stop the bot and sell the coins now, not counting fees.",
        },
        {
          label: "Test a grid on history",
        },
      ],
    },
    "m09-6": {
      title: "Carry, market making, statistical arbitrage",
      blocks: [
        {
          text: "Can you make money without guessing the direction of the price? [[Рыночно-нейтральная стратегия|Market-neutral strategies]] try to: they balance a purchase with a sale and take a fee for a service or for a price gap. The bet on a rise really has been removed from them. Its place is taken by risks that cannot be seen on the coin's chart.\n\n**[[Carry|Carry]].** You buy a coin on the [[Спот|spot]] market and open a [[Шорт|short]] for the same quantity in a [[Бессрочный фьючерс (перп)|perpetual future]]. What one [[Нога сделки|leg]] gains, the other loses. What remains is [[Фандинг|funding]]: when the rate is positive, those betting on a rise pay it to the holders of shorts. Follow in the diagram what cancels out and what remains.",
        },
        null,
        {
          text: "Suppose each leg is $1,000 and the rate is 0.01% per eight hours. That is 30 cents a day, about 11% a year on the size of the position. But a short needs collateral. If you set aside another $1,000 for it, the return on the whole capital comes to about 5.5%. Opening and closing both legs with fees of 0.1% on spot and 0.05% on futures costs $3: for the first ten days you are working for the exchange.\n\nThe rate is not fixed and can be negative. In the history of the BTC perpetual future on Binance, the sum of the rates for 2021 was about 31%, and for 2022 about 4%. In the version with a [[Срочный фьючерс|dated future]], the price difference, or [[Базис|basis]], is known at entry, but you can collect it in full only by holding both legs to the end of the contract.\n\nThe main danger is a sharp rise. If you economise and put up $200 for the short, a rise of about 20% will lead to [[Ликвидация|liquidation]]. The profit on the coin in a separate account will not prevent it, and if the price pulls back, that profit will vanish too. The authors of a Bank for International Settlements study note that carry returns at times exceeded 40% a year, and they warn precisely about collateral spikes and liquidations. There is also the [[Риск контрагента|risk of the exchange itself]].\n\n**[[Маркетмейкинг|Market making]].** You simultaneously offer to buy at 99.95 and to sell at 100.05. If both orders are filled, the [[Спред|spread]] of 10 cents is yours. But before a fall to 99 only the purchase will be filled: the seller will be someone who learned the news before you. One such case takes away 95 cents, almost ten successful round trips, even before fees. This is [[Неблагоприятный отбор|adverse selection]]. Professionals protect themselves with speed and special fee tiers that a private individual usually does not have.\n\n**[[Статистический арбитраж|Statistical arbitrage]].** Two similar coins moved together for a long time, and suddenly one fell behind. You buy the laggard and open a short on the one that pulled ahead, counting on them converging. Unlike true [[Арбитраж|arbitrage]], these prices are not obliged to converge: the lag may have a reason, and then both legs will bring a loss. On top of that, a hundred coins make 4,950 pairs, and some of them will turn out to be “linked” by pure chance.\n\nAll three approaches earn little per dollar invested, so it is tempting to multiply the income with [[Плечо|leverage]]. This is how a smooth curve acquires rare but deep dips. Of these strategies the program tests carry on funding; market making needs the history of the order book, and pair trading needs simultaneous positions in several coins.\n\n**A common mistake** is to multiply today's funding rate by a year and compare it with a bank deposit. A high rate attracts people who want to collect it, and that brings it down.\n\n**Takeaway.** “Neutral” does not mean “safe”. Count the return on all the capital tied up, and find out in advance what will happen if one leg is closed without the other.",
        },
        {
          text: "Among the few hypotheses accepted in the project's research is collecting the difference between the spot price and a quarterly future: you buy the coin, sell the future and hold both positions until expiry. No guessing of the price direction is needed for this.",
          source: "The project's catalogue of ideas",
        },
        {
          q: "You hold a coin on spot and an equal short with 5x leverage in a separate account. The price has quickly risen by 30%. What should you fear first of all?",
          options: [
            "Nothing: the profit and loss of the two legs will cancel each other out",
            "The short will be liquidated, and the coin will be left unhedged",
            "The coin on spot will be sold forcibly",
          ],
          explain:
            "With 5x leverage the collateral covers a rise of about 20%. The futures account does not see the profit on spot. After [[Ликвидация|liquidation]] you have an ordinary bet on a rise, and at a high price too.",
        },
        {
          label: "Test carry on funding history",
        },
        {
          sources: [
            "OKX: how funding is calculated",
            "Deribit Insights: buying spot and selling a future",
            "Bank for International Settlements: “Crypto carry”, abstract",
          ],
        },
      ],
    },
  },
};
