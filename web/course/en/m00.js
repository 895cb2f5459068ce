export default {
  id: "m00",
  src: "bf8c5592",
  title: "How the course works and what to expect",
  summary: [
    "The course explains how the market works and where people lose money in it; it does not tell you what to buy.",
    "Among many attempts a brilliant result will turn up without any skill at all, so attempts have to be counted.",
    "A return means something only next to a benchmark, a drawdown and the costs.",
  ],
  lessons: {
    "m00-1": {
      title: "Why this course exists and how to use it",
      blocks: [
        {
          text: "You can buy [[Криптовалюта|cryptocurrency]] in a few minutes. Understanding what exactly you have bought, who holds it and how it can be lost is much harder, and that understanding usually comes after the first loss. The course suggests the reverse order: first work things out and do the sums, then decide whether your money belongs here at all. “It does not” also counts as a good outcome.\n\nNo special knowledge is needed: it is enough to be able to work with percentages. There are no signals here, no list of promising coins and no promises of income, and no investment or tax advice. The program sends no orders to an exchange and holds no keys to your money, so you can press any button in it without risk to your account.\n\nThe program has two modes. You are now in learning mode, “Learn”: lessons, pictures and simulators. In work mode, which the “Task” button leads to, you can take a [[Торговая идея|trading idea]] and see what it would have given on the real history of exchange prices.",
        },
        {
          caption:
            "From a lesson you can go on to a test, and from an unclear point in a test you can return to the explanation.",
        },
        {
          text: "**The route.** Fifteen modules make up four parts.\n\n- Modules 0–2: how a [[Блокчейн|blockchain]] works and how not to lose your coins to a mistake or a fraud. They are worth completing before your first purchase.\n- Modules 3–7: exchanges, [[DeFi|DeFi]] financial services, kinds of assets and ways to value them.\n- Modules 8–11: charts, strategies, position size and honest testing of ideas.\n- Modules 12–14: trading programs, artificial intelligence, taxes and the rules of different countries.\n\nHighlighted terms open a short definition: click any of them. In the simulators, change the numbers, but first try to guess the result. The cases where you guessed wrong are the most useful. The question at the end checks your understanding, and you can answer it as many times as you like.\n\nNumbers in the lessons come in two kinds. Some are made up for easy arithmetic and are introduced with the words “suppose” or “example”: these are not today’s prices. Others describe real events, fees and rules; in that case the sources and the date they were checked are given below the lesson. Fees and laws change, so look at the original source before you decide. Numbers from price history were calculated on data from the Binance exchange up to August 2026. Below each price chart it says which data that chart itself was built on: if the data are different, the picture will not match the text.\n\n**Example.** Suppose you have $5,000 put aside, and $4,000 of it will be needed in six months for a move. You invest all of it, and the coin falls by 60%. $2,000 is left. Even if the price comes back in three years, that will not help you: you have to sell now, and you are short of half the sum for the move. Had you invested only the spare thousand, you would have lost $600 and kept your plans. The coin and the market are the same in both cases. Everything was decided by the size of the investment, the only thing that was entirely up to you.\n\nMoney is lost here in three different ways: the price falls, access to the coins is lost, or [[Комиссия|fees]] slowly eat away the account. Protection against one does not save you from the others. You can correctly guess a rise and hand your key to a fraudster, or you can store perfectly a coin that becomes worthless.\n\n**Common mistake.** Starting with the question “what should I buy?” and hurrying before it is “too late”. Haste benefits the seller. The market works every day and will not go anywhere while you learn, and learning on your own account is the most expensive way to learn.\n\n**Takeaway.** Before any investment, answer three questions: where will the income come from, what has to happen for me to lose money, and will I survive losing the whole sum. If even one of them has no answer, it is too early to decide.",
        },
        {
          q: "You are sure the coin will rise over several years, but you will need the money in six months. What is the main danger of buying with the whole sum?",
          options: [
            "There is no danger if the long-term forecast turns out right",
            "You may have to sell in the middle of a fall",
            "Over six months, storage fees will eat most of the investment",
          ],
          explain:
            "A correct forecast for years ahead says nothing about the price on the day you need. If circumstances set the date of the sale, a temporary fall turns into a final loss.",
        },
      ],
    },
    "m00-2": {
      title: "Idea, luck and skill",
      blocks: [
        {
          text: "Every [[Торговая идея|trading idea]] contains an assumption about the price. “Buy after a strong rise” means: I expect the move to continue. “Buy after a fall” means the opposite: I expect a return. “Place orders above and below the price” means: I expect it to stay within a range. Before choosing an idea, finish the sentence: “I will make money if the price…, and lose if it…”. Until you can do that, you do not know what you are betting on.\n\nThen the assumption is turned into an exact rule and a [[Бэктест|backtest]] is run: you calculate what the rule would have given in the past. This is where the main trap lies. A good result can come about by chance, and it will look exactly like a deserved one.\n\nLet us run an experiment. Each participant tosses a coin ten times, and heads counts as a winning trade. Nobody here has any skill. Go through the steps and watch the gold bar: it is the best result in the group.",
        },
        {
          steps: [
            "Ten people. On average five heads out of ten come up, but someone is already clearly ahead.",
            "A hundred people. The middle has stayed where it was, but the record has grown: the leader has nine heads out of ten.",
            "Five hundred people. Seven of them have already thrown nine heads. The coin is the same; only the number of attempts has grown.",
          ],
        },
        {
          text: "**Example.** Ten tosses can fall in 1,024 ways, and in only 11 of them are there at least nine heads. For one person the chance is about 1.1%. But the probability that such a lucky person turns up among ten participants is already 10%, among a hundred 66%, and among five hundred more than 99%. Ask the winner to toss ten more times, and you should expect the usual five heads from them.\n\nThis is how many success stories come about. The winner shows their account and sells training, while the other 499 people stay silent. They may not lie about a single figure and may sincerely believe in their method. You simply do not see the crowd from which chance picked them.\n\nYou can easily gather the same crowd on your own. Take five ideas and, for each, try ten settings on ten coins: that makes 500 attempts. Similar variants are not fully independent, but the point holds. The best one will almost certainly look impressive, even if all five ideas are empty. The failed tries will be forgotten, and the feeling of a discovery will remain.\n\nThat is why the program keeps an attempt journal and compares the result with a [[Планка значимости|significance bar]]. It shows how convincing an edge has to be before it becomes hard to put down to luck. For the first six attempts the bar is 1.96, at a hundred it rises to 3.03, at a thousand to 3.72. Where these numbers come from is covered in module 11. For now the direction is what matters: the longer you have searched, the more evidence you need.\n\nThree signs help to tell skill from luck.\n\n- There is an explanation of who loses the money you intend to make and why, or of what risk you are being paid for.\n- The result holds at neighbouring settings and on other coins.\n- The rule works on data you had not seen when you chose it.\n\nNo sign is a guarantee, but a chance find will have a hard time passing all three.\n\n**Common mistake.** Changing parameters until you like the chart, and then telling yourself: “I have tested one strategy.” You have tested as many strategies as the variants you looked at, including those discarded after a second.\n\n**Takeaway.** First write down the assumption and the rule, then run the test. When you see someone else’s brilliant result, ask how many attempts there were and where the others are. Most ideas will not pass the test, and every idea rejected for free saves your money.",
        },
        {
          text: "An impressive figure can also be created by the method of calculation itself. In the project’s research, a [[Сетка (грид-бот)|grid of orders]] calculated on hourly candles gave +275.7 [[п.п. (процентный пункт)|pp]], while the same grid on one-minute candles showed −931%. The first figure is recorded in percentage points and the second in per cent, and the project's records do not say what each was counted from. The second is not a return on the stake: in the program a grid never ends below −100%, because a liquidation brings the account to zero. But the sign did change: the profit did not hold up on one-minute candles. The large candles hid the price swings and the order in which the price passed through the levels.",
          source: "The project’s catalogue of ideas",
        },
        {
          label: "See how the bar rises",
        },
        {
          q: "Anna chose one rule in advance and tested it. Boris went through 300 rules and kept the best. Their results on the history are the same. Whose is more convincing?",
          options: [
            "Boris’s: his rule beat many rivals",
            "Anna’s: chance had only one opportunity to help her",
            "Neither: with equal figures both are equally convincing",
          ],
          explain:
            "The best of 300 variants looks good even when all of them are useless. Getting the same result by chance from a single attempt is much harder, although even that is not yet proof.",
        },
      ],
    },
    "m00-3": {
      title: "How to read a test result",
      blocks: [
        {
          text: "“The strategy made 40%.” Is that good or bad? You cannot tell from one figure. You need to know over what period this [[Доходность|return]] was earned, what a simple choice would have given over the same time, what falls you had to sit through and whether the costs were counted. The test report answers these questions, and it is easiest to read it in the same order every time.\n\n**First: what are we comparing with?** A [[Эталон|benchmark]] is what you could have done without any strategy. The most natural benchmark is [[Удержание (buy&hold)|buy and hold]]: buy the same coin on the first day and leave it alone. If the coin rose by 70% and the rule made 40%, all its trades cost you 30 [[п.п. (процентный пункт)|percentage points]]. In a rising market almost any rule that buys at least occasionally shows a profit.\n\n**Second: what was the path like?** A [[Просадка|drawdown]] is a fall in capital from the peak it had reached. If the account grew from 1,000 to 1,500 and then dropped to 900, the drawdown is 40%, even though only 10% of the starting sum has been lost. The higher the [[Волатильность|volatility]], that is the size of the swings, the deeper such dips usually are. Find the red section in the picture and imagine you put money in at its very start.",
        },
        {
          caption:
            "The curve is built from random numbers. The result over the whole period and the worst fall along the way are two different measures.",
        },
        {
          text: "On a finished chart you can see how the fall ended. From inside it you cannot: every day you have to decide whether this is a temporary setback or the rule has stopped working. Convert the drawdown from percentages into your own money. If you would have sold everything at such a loss, the final return in the report will not be yours. Remember too that a future drawdown may turn out deeper than past ones.\n\n**Third: what did the trades cost?** On every purchase and sale the exchange takes a [[Комиссия|fee]], and the execution price is usually a little worse than expected: this is [[Проскальзывание|slippage]]. By default the program allows 0.1% for the first and 0.05% for the second. An entry together with an exit costs about 0.3%.\n\n**Example.** Suppose that over a year a rule entered a position with all its capital 100 times and exited just as many times. Without costs it would have turned $1,000 into $1,400. Each pair of trades leaves 99.7% of the capital, and a hundred such pairs about 74%. That comes to roughly $1,037: of the 40%, less than four is left. If buy and hold gave 15% over the same year, the rule lost to it, even though formally it stayed in profit.\n\n**Fourth: is it chance?** When an idea has beaten the benchmark, look at the [[t-статистика|t-statistic]]. It sets the average lead against its fluctuations: a small but steady lead over a long history is more convincing than one lucky day. The program compares this number with the [[Планка значимости|bar]] and gives one of three conclusions.\n\n- The idea did not beat the benchmark over this period.\n- It beat it, but the difference cannot be told apart from luck.\n- It beat it, and the difference is above the bar. That is a reason to test it on another period and other coins, but not yet proof.\n\n**Common mistake.** Having got the first or second conclusion, tweaking the parameters for one coin until the third appears. If a rule is good with a period of 47 days and bad with 45 and 50, you have most likely found a quirk of the past that will not repeat.\n\n**Takeaway.** Read the report in order: benchmark, drawdown, costs, bar. Try it right now: open a ready-made rule, run it unchanged and find the answers to all four questions. This test will become an attempt in your journal.",
        },
        {
          label: "Open an idea test",
        },
        {
          q: "The account grew from 1,000 to 2,000, fell to 1,200 and ended the year at 1,500. Holding the coin gave +80%. Which description is correct?",
          options: [
            "Return 50%, no drawdown: the account never went below 1,000",
            "Return 50%, drawdown 40%, the benchmark did better",
            "Return 50%, drawdown 25%, the benchmark did better",
          ],
          explain:
            "The largest drawdown is measured from a peak to the lowest point after it: 800 out of 2,000, that is 40%. And a profit of 50% is 30 percentage points less than holding gave.",
        },
      ],
    },
  },
};
