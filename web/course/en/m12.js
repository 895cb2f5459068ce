export default {
  id: "m12",
  src: "a7473210",
  title: "Algorithmic trading and AI trading",
  summary: [
    "A bot carries out a rule tirelessly, but it does not make the rule profitable, and it adds ways of losing money of its own.",
    "In the speed race a private trader loses, and a machine-learning model easily memorises noise instead of a pattern.",
    "A language model is useful for explanations and for writing down rules; the numbers must come from a reproducible calculation.",
  ],
  lessons: {
    "m12-1": {
      title: "How a trading bot works",
      blocks: [
        {
          text: "A [[Торговый бот|trading bot]] is a program that sends orders to an exchange according to a set rule. It does not sleep, does not panic and does not miss signals. That is where its virtues end: it will carry out a losing rule just as diligently as a profitable one. Mirel Vask sends no orders and holds no exchange keys, but it is worth knowing how a bot works before you write your own or pay for someone else’s.\n\nA bot talks to an exchange through an [[API|API]], a set of commands for programs. Its work is an endless loop: get data, make a decision, check the limits, send an order, find out what came of it. Look at the diagram to see where each link breaks. The strategy itself takes up only one of the five.",
        },
        null,
        {
          text: "**An ordinary failure.** A bot sends a $1,000 buy order. The exchange executes it, but the response is lost on the network. The bot decides the purchase did not happen and repeats it. After five such attempts the account holds $5,000 worth of coins, while the bot is sure there are none and places no stop. An 8% fall now costs $400 instead of $80. Yet there is not a single error in the rule, and no backtest would have predicted the trouble.\n\nThe cure is two habits. Each order is given its own number, and when no response arrives, the exchange is first asked what became of it. Beyond that, a [[Сверка позиций|reconciliation]] is carried out regularly: what the bot thinks about the account is compared with what the exchange reports. If they differ, trading stops.\n\nOther failures are just as mundane. The price feed has frozen, and the bot trades at yesterday’s price. An order was filled by a third, yet the bot tries to sell the whole amount. The computer rebooted, and an open position has been forgotten. The exchange rejected a stop because of an extra decimal place. Each case needs a response chosen in advance, and the safest one usually reads: open no new positions, call the owner.\n\n**Limits must be separate from the strategy.** The maximum position size, the number of orders per minute and the daily loss are checked by a separate part of the program that a signal cannot bypass. A [[Аварийный выключатель|kill switch]] is needed too, and a tested one. Simply closing the program is not enough: positions and placed orders will remain on the exchange. For the same reason, a protective stop is better kept on the exchange itself, where it will survive your internet going down.\n\n**A key is access to money.** A bot is given an [[API-ключ|API key]] with only the rights it needs: no withdrawals, tied to a network address, on a separate account with a small sum. But even a ban on withdrawals does not make a leak harmless. A thief can offer a coin nobody wants from his own account at a huge price and buy it with your money. Formally this is an ordinary trade.\n\nWith other people’s bots there is also the question of what the seller gains. If he gets a subscription or a share of your fees, he earns whatever your result, and in the second case he also has an interest in frequent trades. A showcase of the month’s best bots is the monkey contest you already know. Ask for the full account history together with open positions, and about all the bots that were stopped.\n\n**A common mistake** is “set it and forget it”. A silent bot may mean there are no signals, or that it has been hung for a week with an open position. It should report regularly that it is alive.\n\n**Takeaway.** It only makes sense to automate a rule that has been tested. A bot’s reliability is determined by what it does when things do not go to plan.",
        },
        {
          q: "A bot sent a buy order and got no response from the exchange. What should it do?",
          options: [
            "Send it again at once, before the price moves away",
            "Ask the exchange for the order’s status by its number",
            "Treat it as filled and place a sell order",
          ],
          explain:
            "No response means not knowing: the order may have been filled, or it may never have arrived. A repeat can double the position, and there may be nothing to sell. A [[Сверка позиций|reconciliation]] comes first.",
        },
      ],
    },
    "m12-2": {
      title: "Speed: who you are competing with",
      blocks: [
        {
          text: "On one exchange a coin costs 100, on another 100.40. Buy here, sell there, repeat a thousand times: it seems a simple bot would be enough for that. To understand why the money will not go to it, you need to trace how much time passes between an event in the market and your order.\n\nThis time is called [[Задержка|latency]]. The message about the new price has to reach you, the program has to process it, and the order has to get back to the exchange and pass its checks. Latency is counted in milliseconds, thousandths of a second. Part of it cannot be removed by any code: light in optical fibre travels about 200 kilometres in a millisecond, so the trip to a server 9,000 kilometres away and back will take at least 90 milliseconds.\n\nFirms engaged in [[Высокочастотная торговля|high-frequency trading]] put their machines next to the exchange’s; this is called [[Колокация|colocation]]. The picture shows approximate orders of magnitude. The scale is logarithmic: on an ordinary scale the first bar would not be visible.",
        },
        null,
        {
          text: "A participant with a latency of 0.3 milliseconds is four hundred times faster than one whose latency is 120. And the prize in this race is not shared: the first to arrive takes the profitable order, and the second gets nothing. If you become twice as fast, you will stay exactly where you were.\n\n**Let's return to our [[Арбитраж|arbitrage]].** The price difference is 0.4%. Two fees of 0.1% leave 0.2%, that is, $2 per thousand. Moving the coin between exchanges takes too long, so money and coins have to be held on both in advance. Suppose you are in time in one case out of five. In the other four the purchase goes through, but the price on the second exchange has already returned to 100, and you sell with no gain, having lost the same $2 on fees. The result of five attempts: plus 2, minus 8. On the history, though, all five would have looked profitable: there the price waits for you.\n\nAnd if the gap lasts for hours and nobody takes it? Then look for the reason. Usually money cannot be withdrawn from one of the exchanges, different tokens trade under the same name, or only a few dollars’ worth can be sold at the price shown.\n\nSlowness also hurts someone who simply waits with a [[Лимитная заявка|limit order]]. When news comes out, fast participants pull their orders, and yours, now stale, gets filled. On a blockchain the race is arranged differently, but it ends in a similar way: places in a block are bid for, and a large part of the gain goes to whoever sets the order of transactions.\n\n**Where speed does not matter.** Compare the latency with the lifetime of the signal. If a position is held for three weeks and aims at a 15% move, an extra second changes almost nothing. If the target is 0.1% in ten seconds, as in [[Скальпинг|scalping]], a second decides everything. A private individual has advantages of their own: a small order does not move the price, there is nobody to report to for the quarter, and you can go months without trading. This promises no profit, but at least it does not require winning a hardware race.\n\nThat is why the program tests ideas on hourly, four-hour and daily candles. Candles contain neither the order queue nor milliseconds, and a speed strategy cannot be honestly judged on them. For slow ideas, the “Full analysis” has a rough but useful trial: execution one candle later.\n\n**A common mistake** is buying an “arbitrage bot” or access to “arbitrage chains”. A genuine opportunity of this kind disappears with every new participant, and selling it does not pay its owner.\n\n**Takeaway.** When you see easy money, ask why it has not been taken by someone hundreds of times faster than you. Choose ideas that are not hurt by your being late.",
        },
        {
          q: "For several hours a coin has been 6% dearer on a small exchange than everywhere else. Which explanation should you check first?",
          options: [
            "Professional bots have not yet noticed the difference",
            "Deposits of the coin or withdrawals of money are not working on this exchange",
            "The difference is too small to cover the trading fees",
          ],
          explain:
            "An accessible gap of that size would be closed very quickly, and it covers the fees with room to spare. Since it persists, most likely something is preventing the round trip from being completed and the money taken out.",
        },
      ],
    },
    "m12-3": {
      title: "Machine learning on prices",
      blocks: [
        {
          text: "If a person cannot see a pattern in prices, perhaps a machine will find one? [[Машинное обучение|Machine learning]] fits a rule to examples. Each example consists of [[Признак|features]], that is, what is known now, and an answer that will become clear later. Let's take the returns of the last five days as the features, and whether the price rose the next day as the answer.\n\nLet's compare two models. [[Логистическая регрессия|Logistic regression]] gives each feature a weight and turns their sum into a probability of a rise. The [[Метод ближайших соседей|nearest-neighbours method]] looks in the past for the days most like today and sees what happened after them. The number of neighbours is denoted by the letter k.\n\nJudging a model on the same examples it learned from is pointless. What is needed is a [[Walk-forward (скользящая проверка)|walk-forward test]]: train on the past, predict the next period, shift forward and repeat. The diagram shows that the answers the model predicts do not get into its training.",
        },
        null,
        {
          text: "Now compare two [[Точность прогноза|accuracies]] for each model on the same daily prices: on familiar examples and in the walk-forward test. The 50% line is the level of a tossed coin.",
        },
        null,
        {
          text: "The model with one neighbour never makes a mistake on familiar data. The secret is simple: the day most like any given day is that day itself, and the answer is already recorded. On new days it guesses right about half the time. This is [[Подгонка|overfitting]] in its purest form; in machine learning it is also called overtraining. The modest regression memorises almost nothing, so its two scores are close to each other and to the same 50%.\n\n**But surely 51% is more than half?** First, over 2,500 forecasts the random error of the accuracy is about one percentage point. Second, the rival here is not a coin. If the price rose on 51% of days, a “model” that always says “up” will score just as much.\n\nThird, accuracy is not yet money. Suppose the edge is real, and the price moves by 2% every day. Betting on the forecast a hundred times, you will win 51 times and lose 49: 4% in all. If over those hundred days the position changes 50 times at 0.1%, fees will take away 5%. And you can guess right on 60% of days, yet be wrong on the biggest ones.\n\nTry to find a successful model yourself: change the coin, the features and the training window. Compare the accuracy with the share of rising days, and the equity curve with buy and hold. And count how many combinations you have tried.",
        },
        null,
        {
          text: "If some combination has beaten buy and hold, remember the [[Планка значимости|bar]]: in this small simulator there are more than a hundred of them. A walk-forward test protects against memorising the answers, but not against your choosing the best of many models.\n\nSo why do machines recognise faces but are powerless here? There are millions of photos, and a face does not change because people have learned to recognise it. There are only a few thousand daily candles, almost everything in them is noise, and any pattern that is found is erased by market participants through their trades. A more complex network on the same data gets more opportunities to memorise what is random. This does not mean that learning is useless in finance: for example, the size of price swings can be predicted noticeably better than their direction.\n\n**A common mistake** is admiring a chart on which the price forecast almost merges with the real price. A forecast of “tomorrow will be like today” looks the same. What has to be tested is the prediction of changes, and suspiciously high accuracy usually means a [[Заглядывание в будущее|leak of future information]] into the features.\n\n**Takeaway.** A model is the same kind of trading rule, only with more parameters. It is judged on new data, after costs and against the simplest rival.",
        },
        {
          q: "On new data the model named the direction correctly on 54% of days. On this period the price rose on 56% of days. What can be said about its accuracy?",
          options: [
            "The model has a four-point edge over chance",
            "It is lower than that of a constant “up” forecast",
            "It is enough for a profit if you trade every day",
          ],
          explain:
            "The comparison has to be with the [[Базовая частота|base rate]]: without calculating anything, you could have guessed 56% of days right. And profit also depends on the size of the moves and on costs.",
        },
      ],
    },
    "m12-4": {
      title: "Language models: an assistant, not an oracle",
      blocks: [
        {
          text: "Ask an artificial-intelligence chat what will happen to bitcoin, and you will get a coherent answer with levels, arguments and caveats. It resembles an analyst’s work because the [[Языковая модель|language model]] learned, among other things, from analysts’ texts. But being able to write a forecast convincingly and being able to predict a price are different things, and the first is no evidence of the second.\n\nA model builds its answer as a plausible continuation of the conversation. Often the plausible coincides with the correct. When it does not, the result is a [[Галлюцинация модели|hallucination]]: a study that does not exist, an invented contract address, the return of a strategy that nobody has calculated. The tone stays just as confident.\n\nSee what the tasks in each part of the diagram have in common. A model is useful where its answer can be checked quickly, and dangerous where you have to take its word for it.",
        },
        null,
        {
          text: "You can ask it to explain a term, summarise documentation with references to the relevant places, turn a vague idea into exact conditions, or look for an error in a calculation. Asking it to argue back works well: “Give five reasons why this result might be false.” But the question “this is a great strategy, isn’t it?” is almost useless: models tend to agree with the person they are talking to.\n\n**Why its forecasts are hard to test on history.** Suppose you show a model the news from early November 2022 and ask whether to buy. It wisely advises you to wait. But what happened next is already described in its training texts. This is [[Заглядывание в будущее|look-ahead]] built into the model itself, and asking it to “forget everything after this date” does not remove it. An honest test is possible only on events after its [[Граница знаний модели|knowledge cut-off]], with forecasts recorded in advance. Bear in mind too that it may answer the same question differently.\n\n**A model with tools.** An assistant can be connected to a program that does real calculations. There is an open protocol for this, [[MCP|MCP]]: the application offers a set of tools, and the model calls them and reads the answers. This is exactly how Mirel Vask connects, in “Settings”. You describe an idea in words, the assistant writes down the rule, and the program tests it on candles. The assistant cannot send an order to an exchange through it. What is left for you is to make sure that the rule written down is exactly the one you had in mind, and that the summary matches the result.\n\nThis convenience has a price. By hand you would test five variants in an evening, and the [[Планка значимости|bar]] would stay at 1.96. Asked to “find something profitable”, an assistant will try two hundred, and the bar will rise to 3.26. The best variant with t = 2.4 would look like a find in the first case and means nothing in the second. That is why the assistant’s tests go into the same [[Журнал попыток|journal]] as yours. A good instruction reads: “First write down one rule and a condition for success, then test it and report the result, whatever it is.”\n\nFinally, everything you write into a cloud chat leaves your computer. A [[Сид-фраза|seed phrase]], private keys and exchange keys have no place there. And an “AI-powered” label on someone else’s bot does not cancel a single question from the previous module.\n\n**A common mistake** is taking a return named by a model for the result of a calculation. Ask which tool carried it out, on what data and with what costs, and repeat it yourself.\n\n**Takeaway.** Leave the words to the model, and take the numbers from a calculation that can be reproduced. It speeds up both the testing of ideas and self-deception; which of the two depends on the instruction.",
        },
        {
          q: "A model trained on texts up to 2025 “trades” brilliantly on the news of 2021–2023. What is the main weakness of such a test?",
          options: [
            "Three years of news is too little for a language model",
            "The model may have read about how it all ended",
            "News affects the price too slowly for trading",
          ],
          explain:
            "The outcome of the events was in its training data, and a forecast cannot be separated from a memory. You need events that happened after its [[Граница знаний модели|knowledge cut-off]].",
        },
        {
          sources: ["The MCP protocol specification"],
        },
      ],
    },
  },
};
