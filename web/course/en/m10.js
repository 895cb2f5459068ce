export default {
  id: "m10",
  src: "b8c5a3d6",
  title: "Risk and position size",
  summary: [
    "Losses and gains are not symmetrical: after a fall by half you need a rise of 100%, and you may wait years for it.",
    "Position size is derived from the loss you can accept; a bet that is too large ruins you even with a profitable strategy.",
    "Coins fall together, and leverage multiplies the damage from swings, so risk is calculated for the whole account at once.",
  ],
  lessons: {
    "m10-1": {
      title: "Drawdown and recovery",
      blocks: [
        {
          text: "Return tells you how the journey ended. [[Просадка|Drawdown]] tells you what it was like to travel. It is the fall of the account from its previous peak. If you started with $1,000, went up to $1,500 and dropped to $1,200, your profit is 20%, and so is your drawdown. Someone who copied your actions but started at the peak sees nothing but the drawdown.\n\n**Down is easier than up.** Lose half of $1,000 and you are left with $500. A rise of the same 50% gives only $750: the percentages are now counted from a smaller sum. To get back, you need to double. The general rule: divide what was lost by what remains. After a fall of 20% you need a rise of 20 / 80, that is, 25%. After a fall of 80%, a rise of 400%.\n\nIn the chart, compare each fall with the rise that makes up for it. At first they are almost equal, but beyond a half they diverge rapidly.",
        },
        null,
        {
          text: "A drawdown has a second dimension too: its duration. The time from a peak until the return to it is called [[Время под водой|time under water]]. On the following charts zero means a new price record, and everything below it is the distance to the previous record. See how rarely the line touches zero and how wide the troughs can be. The figures in the captions are taken from the Binance history; the source of the chart itself is given below it.",
        },
        {
          steps: [
            "BTC: from December 2017 to December 2018 the closing price fell by 83%. The return to the peak took almost three years.",
            "ETH: the 2018 fall reached 94%. To make up for that, you need a more than sixteenfold rise.",
            "SOL: minus 96% from November 2021 to December 2022. Of every thousand dollars, less than forty remained.",
            "DOGE: after the May 2021 peak the price lost 92%, and five years later the old record had still not been matched.",
          ],
        },
        {
          text: "All four coins are in the course because they have survived to this day. For many others a chart like this goes down and never comes back. And even for the survivors, the worst drawdown in their history is not a limit, only the worst of what has happened so far.\n\nIn hindsight a trough is easy to live through: the right edge of the chart is already visible. From the inside it is different. You do not know whether this is the bottom, the news is uniformly grim, and you may need the money for medical treatment or a move. A fall of 90% is a fall of 80% after which the remainder halved again. That is why the thought “it can't go any lower” is wrong at any price above zero.\n\nIt is especially hard for someone who lives on this money. Taking $1,000 out of a $10,000 account means selling a tenth of the coins. After a fall of 80% the same thousand takes half, and those coins no longer take part in any future rise.\n\n**Work from the loss to the amount.** Suppose you have $20,000 of savings, and you can lose $2,000 without harm to your life or your sleep. Let's allow for an 80% fall in the coin. Then you can invest 2,000 / 0.8 = $2,500, an eighth of your savings. If the coin could become completely worthless, then no more than the $2,000 itself. The figures here are illustrative; what matters is the order of steps: first the acceptable loss in money, then the bad scenario, and only then the size of the purchase. The expected profit plays no part in the calculation.\n\nStrategies are compared in the same way. One gives 30% a year with a drawdown of 60%, the other 15% with a drawdown of 15%. The ratio of annual return to the worst drawdown, [[MAR|MAR]], is 0.5 for the first and 1 for the second. The first earned more, but each per cent of return cost it twice as much.\n\n**A common mistake** is to judge your own nerve in percentages and in good times. “I'll survive minus 60%” sounds easy. Translate it into your monthly salaries and add: “and it stays like that for three years”.\n\n**Takeaway.** You do not control how deep a coin falls, but you do control its share of your money. Choose the share so that the worst scenario does not force you to sell.",
        },
        {
          q: "An account fell by 60% and then rose by 100%. Where is it relative to the start?",
          options: ["40% higher", "20% lower", "Exactly at the same level"],
          explain:
            "Of 100, 40 remained; after doubling it became 80. To make up for a fall of 60%, you need a rise of 60 / 40 = 150%.",
        },
      ],
    },
    "m10-2": {
      title: "Risk per trade and the stop",
      blocks: [
        {
          text: "A beginner usually decides how much to buy and finds out about the possible loss along the way. It is more reliable to work in the reverse order: set the loss you are willing to accept and calculate the purchase amount from it. For this you need to know in advance where you will admit you were wrong.\n\nA [[Стоп-лосс|stop-loss]], or simply a stop, is an order to close a position when the price has reached a set level against you. Its counterpart, the [[Тейк-профит|take-profit]], closes it at a profit. A stop is placed where the idea of the trade stops making sense, and beyond the usual swings. The measure of swings is [[ATR|ATR]]: if a coin moves 4% a day on average, a stop 1% from the entry will be triggered by mere noise.\n\n**Three steps.** Say the account holds $10,000 and you have chosen a [[Риск на сделку|risk per trade]] of 1%, that is, $100. Entry at 100, stop at 92.\n- Loss per coin: 100 − 92 = $8.\n- Number of coins: 100 / 8 = 12.5.\n- [[Размер позиции|Position size]]: 12.5 × 100 = $1,250, or 12.5% of the account.\n\nYou have invested 1,250, while the planned loss is 100. These two numbers are constantly confused. The amount at risk is denoted by the letter [[R (риск сделки)|R]], and results are measured in it: an exit at 116 will bring $200, that is, 2R.\n\nThe calculator already holds these numbers. Move the stop to 96, then to 84: the position doubles, then becomes half the original, while the loss stays the same. Finally, set 99.5 and read the warning.",
        },
        null,
        {
          text: "**Why risk is kept small.** Losses come in streaks. If a strategy loses in 60% of trades, which is common for trend rules, then over 200 trades a run of ten losses in a row will occur with a probability of about 38%. With a risk of 1% it takes 9.6% of the account. With a risk of 5%, already 40%; with 10%, 65%. The strategy and the bad luck are the same, but in the first case you carry on working, while in the last you need almost to triple what is left. One per cent here is an example, not a standard for everyone.\n\n**A stop does not guarantee the price.** Once triggered, it usually turns into a [[Рыночная заявка|market order]] and is filled wherever a buyer can be found. If during a crash the price jumped straight from 93 to 88, our 12.5 coins will bring a loss of $150 instead of $100. Such a jump is called a [[Ценовой разрыв|price gap]]. A stop with a price limit protects against bad execution but may not be filled at all. And no stop will help if the exchange has halted trading or withdrawals.\n\nThe closer the stop, the larger the position and the more these caveats matter. With a stop at 99.5 the formula will suggest buying $20,000 worth. The fees of 0.1% for entry and exit alone will come to about 40, and slippage of half a per cent will add another 100. Nothing is left of the intended risk.\n\nThere is also the [[Скользящий стоп|trailing stop]], which rises after the price and never moves down. It preserves part of the profit but knocks you out of the trade on pullbacks. Any stop changes the distribution of results, but it does not make a strategy profitable by itself.\n\n**A common mistake** is to move the stop away when the price approaches it. By moving it from 92 to 84 with the same position, you have doubled the risk, and precisely in the trade that is not going to plan.\n\n**Takeaway.** First the exit level, then the acceptable loss, and only last the number of coins. Leave a margin for costs and bad execution.",
        },
        {
          q: "The account holds $5,000, and the risk per trade is 2%. Entry at 50, stop at 45. How much should you buy, ignoring costs?",
          options: ["$100 worth", "$1,000 worth", "$2,500 worth"],
          explain:
            "The acceptable loss is $100, and each coin loses 5. So that is 20 coins, worth $1,000. The hundred dollars is the risk, not the [[Размер позиции|position size]].",
        },
      ],
    },
    "m10-3": {
      title: "The Kelly criterion and the risk of ruin",
      blocks: [
        {
          text: "Can you be ruined in a game that is in your favour? Yes, and it takes no particular bad luck. It is enough to bet too much.\n\nTake a game with a fair coin. Heads brings $1.20 for every dollar staked, tails takes the stake. The [[Математическое ожидание|expected value]], that is, the average result of one toss, is 0.5 × 1.2 − 0.5 × 1 = 0.1. Ten cents on the dollar is an edge that in the market you can only dream of. It remains to decide what fraction of capital to risk each time.\n\n**Let's look at a pair of tosses: one win and one loss.** With a stake of 5% the capital is multiplied by 1.06 and by 0.95, together by 1.007. It has grown a little. With a stake of 25% the multipliers are 1.3 and 0.75, together 0.975. It has shrunk, although the game is the same and the luck was exactly as much as it should be. Over a hundred such pairs the first player doubles their money, while the second is left with 8%.\n\nThe point is that results multiply, and after a large loss the next stake is made from a small remainder. The average over all possible players still grows, but it is pulled up by a few incredibly lucky ones. The fate of an ordinary participant is better described by the [[Медиана|median]]: the result that half of the players end up below.\n\nBetween a stake that is too timid and one that is too bold lies the one at which capital grows fastest over a long game. It is given by the [[Критерий Келли|Kelly criterion]]: from the probability of winning, subtract the probability of losing divided by the ratio of the win to the loss. For us that is 0.5 − 0.5 / 1.2, about 8.3%. If the result is zero or less, there is no edge, and the best stake is none at all.\n\nThe simulator takes a thousand players through 200 trades; a player counts as ruined if less than a tenth of their capital is left. Set the risk to 2%, then 8.5%, 16.5% and 25%. Watch the median, the share of ruined players and the marker on the growth curve. After that, lower the win rate to 45%.",
        },
        null,
        {
          text: "The growth curve looks like a hill. To the left of the top you trade part of the return for peace of mind. To the right you get both a lower return and a higher risk. At around twice the Kelly fraction the growth disappears, and beyond that [[Риск разорения|ruin]] becomes a matter of time. Even at the very top it is uncomfortable: in our game the typical worst [[Просадка|drawdown]] there is about two thirds of the capital.\n\n**In the market the probabilities are unknown.** They are estimated from past trades, and from a hundred trades the win rate can easily be estimated with an error of five percentage points. Put 47% into the formula instead of 50%: the Kelly fraction drops from 8.3% to 2.8%. Someone who stakes the “optimal” 8.3% is in fact staking three times too much and loses money. At 45% there is no edge at all. Besides, real losses can be larger than planned, and trades depend on one another.\n\nThat is why those who use the formula take half of it, a quarter or even less. Half the Kelly fraction keeps roughly three quarters of the growth rate with half the swings. An error on the low side costs little; on the high side it can cost the whole account.\n\n**A common mistake** is to put the figures from your best backtest into the formula. It became the best partly through luck, so its edge is overstated, and the stake will come out overstated too.\n\n**Takeaway.** The size of the stake does not create an edge, but it can destroy one. The Kelly fraction is a ceiling calculated with perfect knowledge of the game; it is wise to stay well below it.",
        },
        {
          q: "A game is won in 55% of cases, and a win equals a loss. The Kelly fraction is 10%. What awaits someone who risks 30% of their capital each time over a long game?",
          options: [
            "Growth three times faster, but with deep drawdowns",
            "The capital will most likely melt away",
            "The same growth, only with a wider spread",
          ],
          explain:
            "That is three times the Kelly fraction. For 55 wins with a multiplier of 1.3 there are 45 losses with a multiplier of 0.7, and after a hundred bets about a fifth of the capital is left, although the expected value of each bet is positive.",
        },
        {
          sources: ["Thorp, MacLean, Ziemba: preface to a book on the Kelly criterion, abstract"],
        },
      ],
    },
    "m10-4": {
      title: "Correlation and diversification",
      blocks: [
        {
          text: "Ten coins in a wallet look safer than one. Whether they are depends on whether their bad days happen at different times. If all ten fall at once, you have one large position under ten names.\n\nHow closely movements agree is measured by [[Корреляция|correlation]], a number from −1 to 1. One means that two assets always move in the same direction and in a fixed proportion, zero that no such link can be seen, and minus one that they move as mirror images. It is calculated from daily changes, not from the prices themselves: any two rising charts look alike, even if they have nothing in common.\n\nEach point in the chart is one day: one axis shows the change in BTC, the other the change in ETH. If the coins were independent, the cloud would have no slope. See how it is stretched, and find the red points: on those days both lost more than 5%.",
        },
        null,
        {
          text: "According to Binance data for the two years up to July 2026, the correlation between these coins exceeded 0.8. BTC fell by more than 5% in a day 15 times, and in 14 of those cases ETH lost more than 5% along with it. And on 12 March 2020 BTC fell by 40% in a day and ETH by 45%. In a panic people sell everything that can be sold, and the differences between projects stop mattering.\n\n**How much [[Диверсификация|diversification]] gives you.** Suppose each coin has a usual daily swing of 4%, and the money is split equally. Here is what the swing of the whole [[Портфель|portfolio]] will be:\n- two independent coins: 2.8%;\n- ten independent ones: 1.3%;\n- two with a correlation of 0.8: 3.8%;\n- ten with a correlation of 0.8: 3.6%.\n\nIn the last case you could add a hundred coins: the swing will not drop below about 3.6%. Spreading money removes the risk of an individual project, such as a hack or the team walking away, and that is useful. But the [[Рыночный риск|market risk]] common to all of them remains in full. For comparison: one coin for half the capital and ordinary cash for the other half give a swing of 2%. Simply reducing the share worked better than nine new coins.\n\n**Add up the risks of open trades.** You bought five different coins and in each one carefully limited the loss to 1% of the account. On the day of a general crash all five [[Стоп-лосс|stops]] will be triggered, and with bad execution. In effect it was a single trade with a risk of more than 5%. So besides a limit per trade you need a limit on all the positions that face the same way. The same applies to strategies: a grid, buying the dips and a share in a liquidity pool have different names but lose on the same day.\n\nFinally, there are links that cannot be seen in prices. Different coins may sit on the same exchange. Different deposits may depend on the same [[Стейблкоин|stablecoin]] or [[Мост|bridge]]. All wallets may be restored from the same [[Сид-фраза|seed phrase]]. List your investments and next to each one write whose failure would wipe it out. The name that comes up more often than the others is your largest bet. If, on top of that, you earn your salary in the crypto industry, write that in too.\n\n**A common mistake** is to measure correlation in a calm year and count on it in a crisis. It is not constant and often rises precisely when protection is needed most.\n\n**Takeaway.** Count independent causes of losses, not the names of coins. The main decision is what part of all your money depends on the crypto market at all.",
        },
        {
          q: "All the money is invested in BTC. Which step will reduce losses more in a general crash of the crypto market?",
          options: [
            "Split it equally among ten large coins",
            "Move half out of crypto into ordinary cash",
            "Spread the same BTC across three different exchanges",
          ],
          explain:
            "Large coins fall together in a crash. Several exchanges reduce the damage from the collapse of one of them, but not from a fall in the price. [[Рыночный риск|Market risk]] shrinks along with the share of money exposed to it.",
        },
      ],
    },
    "m10-5": {
      title: "Leverage over the long run",
      blocks: [
        {
          text: "The reasoning seems flawless: if a coin rose ninefold over several years, with double [[Плечо|leverage]] you would have made much more. You already know about [[Ликвидация|liquidation]], but with modest leverage it seems far away. Yet leverage can take money away even without it.\n\n**Two days that changed nothing.** The price rose from 100 to 110 and came back to 100: plus 10%, then minus 9.09%. The holder of the coin broke even. Someone who maintains leverage of 2 got plus 20% and minus 18.18%: $1,000 became $1,200, then $982. With leverage of 3, $945 was left; with leverage of 5, $818. The price has not moved, we charged no fees, and yet there is less money.\n\nThis happens because [[Постоянное плечо|constant leverage]] has to be restored: after a rise you buy more, after a fall you sell. Every swing turns into buying dearer and selling cheaper. These [[Потери от волатильности|volatility losses]] grow with the square of the leverage, while the return grows only in proportion to it. By doubling the leverage you double the average return and quadruple the deduction from it.\n\nA rough calculation looks like this. Say the coin's average return is 40% a year and its [[Волатильность|volatility]] is 70%. The deduction equals half the square of the volatility: 0.7 × 0.7 / 2, or 24.5%. Without leverage the capital's growth rate will be about 15% a year. With leverage of 2 you get 80 − 98, that is, minus 18%. The coin gets dearer, while an account staked on its rise melts away. This is the same hill as in the lesson on the [[Критерий Келли|Kelly criterion]], and for such a turbulent asset its top may lie below leverage of 1.\n\nThe simulator shows accounts with leverage of 1, 2, 3 and 5, restored once a day. Start from 2020 and find March. Then choose 2021, when that crash is already behind you, and 2023, the most favourable start.",
        },
        null,
        {
          text: "On BTC prices from Binance with a start in 2020, the accounts with leverage of 3 and 5 were wiped out in a single day: on 12 March the price fell by almost 40%. All the subsequent growth happened without them. Leverage of 2 survived, but by August 2026 it had grown about 4.6 times against 8.8 without leverage. With a start in 2021 the coin had doubled by the same date, while the account with leverage of 2 had lost about a quarter. From 2023, leverage of 2 and 3 beat holding, but you could choose such a start only if you knew the future.\n\nAnd these are still lenient conditions. The model sees only daily closes, although liquidation happens at the worst price within the day. It has no fees and no [[Плата за удержание|holding cost]]. Meanwhile [[Фандинг|funding]] at 10% a year is charged on the whole position: with leverage of 3 that is 30% of your capital a year.\n\nYou can open a position once and not restore the leverage. Then there are no losses from daily recalculation, but in a fall the leverage will grow by itself. A position with initial leverage of 2 will be wiped out by a fall of about half from the entry price, and that has happened to BTC more than once. Exchange “leveraged tokens” usually restore their leverage themselves: the holder faces no separate liquidation, but the swings wear down their price.\n\n**A common mistake** is to see leverage as a way to grow a small account faster. It does not improve a strategy; it takes away its ability to sit out a bad period.\n\n**Takeaway.** Without leverage, the result of holding depends on the starting and ending price. With leverage it depends on the whole path, and a correct forecast no longer saves you from losing money.",
        },
        {
          q: "A coin swung strongly all year and ended it at the same price. What happened to an account in which leverage of 3 was maintained daily, if there were neither costs nor liquidation?",
          options: [
            "It did not change, just like the coin's price",
            "It shrank whatever the order of the days",
            "It grew if there were more rising days",
          ],
          explain:
            "Every move there and back leaves an account with [[Постоянное плечо|constant leverage]] a little smaller. The stronger the swings and the higher the leverage, the larger the accumulated loss.",
        },
        {
          label: "Test one idea with and without leverage",
        },
      ],
    },
  },
};
