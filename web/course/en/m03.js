export default {
  id: "m03",
  src: "03ec0b7d",
  title: "Centralised exchanges (CEX)",
  summary: [
    "The price of a trade depends on the order book and the size of your order, while the fee and the spread are paid whatever the outcome.",
    "A balance on an exchange is the exchange's debt to you; keeping more there than your trading needs is a risk taken for nothing.",
    "A future adds funding and liquidation: with leverage you can guess the direction right and still lose your collateral.",
  ],
  lessons: {
    "m03-1": {
      title: "The order book: where the price comes from",
      blocks: [
        {
          text: "A [[Централизованная биржа (CEX)|centralised exchange]] takes in clients' money and matches buyers with sellers on its own server. It does not set the price. The large number on the screen is merely the price of the last trade, and nobody has promised to repeat it for you.\n\nTrading happens in pairs. In the BTC/USDT pair you buy and sell bitcoin and pay in the stablecoin USDT. All the waiting orders are gathered in a table called the [[Стакан|order book]]. Sellers are at the top, buyers at the bottom, and each price shows a quantity. The cheapest seller's offer is called the ask, the most generous buyer's offer the bid. The gap between them is the [[Спред|spread]].\n\nThe queue works simply: the order with the best price is filled first, and at equal prices the one that arrived earlier. If you want to buy immediately, you send a [[Рыночная заявка|market order]], and it takes the sellers' offers one after another until it has collected the volume it needs. Watch the gold bars in the picture: they are the part of the book that has been eaten.",
        },
        {
          steps: [
            "The best seller asks 100.01, the best buyer bids 99.99. The [[Спред|spread]] is 0.02.",
            "Buying half a coin fits entirely on the first level and is filled at 100.01.",
            "Three coins already need three levels. The average price rises to about 100.019.",
            "Eight coins take six levels, and the average price is about 100.037. The larger the order, the more each coin costs.",
          ],
        },
        {
          text: "The difference between the expected price and the price you get is called [[Проскальзывание|slippage]]. Such small amounts are handy to measure in [[б.п. (базисный пункт)|basis points]]: one point is 0.01%. In the sample order book, buying eight coins slipped by less than three points. For a little-known coin the picture may be quite different.\n\n**Example.** Suppose sellers offer 100 tokens at $10, another 100 at $10.50 and 300 at $12. The best buyer bids $9.80. You buy 400 tokens at market and pay 1,000 + 1,050 + 2,400 = $4,450. The average price is 11.125, which is 11.25% above the price you saw.\n\nThe last trade went through at 12, so the app will value your tokens at $4,800 and show a profit. But you created that price yourself. Buyers are still bidding 9.80, and selling at once will bring in $3,920 at best. Behind the “profit” of $350 lies a loss of at least $530.\n\nThe ability to buy or sell quickly without moving the price much is called [[Ликвидность|liquidity]]. Its signs are a narrow spread and large volumes near the best price. These orders are usually placed by [[Маркетмейкер|market makers]], who earn from the spread. In a panic they may step aside, and the book empties just when everyone needs to sell.\n\nIncrease the volume in the simulator and watch the average price lag behind the worst one. Then switch to selling: slippage will once again go against you.",
        },
        null,
        {
          text: "Now load a real order book. The program only reads the exchange's public data, and this needs an internet connection. Compare buying for 1,000 and for 100,000 USDT, first for BTC, then for DOGE. Repeat a minute later: the order book keeps changing.",
        },
        null,
        {
          text: "**Common mistake.** Taking a large order in the book for solid support: “the price won't fall below this wall”. An order can be cancelled in a fraction of a second, and sometimes it is placed only to make an impression. The order book shows current intentions, which bind nobody to anything until the trade happens. Besides, it does not show everything: a large participant may place their volume in small pieces and hide the rest.\n\n**Takeaway.** A price exists only for a given volume. Before buying, look at both sides of the book: at what price you will fill your amount and whom you will be able to sell it to. The value of your coins is set by the buyers' orders.",
        },
        {
          q: "Sellers offer 1 coin at 100 and 3 coins at 104. You buy 4 coins with a market order. What will the average price be, leaving out the fee?",
          options: ["100", "102", "103"],
          explain:
            "You will pay 100 + 3 × 104 = 412, that is, 103 per coin. Each level enters the average price with the volume you took from it.",
        },
        {
          sources: ["Coinbase: order execution priority"],
        },
      ],
    },
    "m03-2": {
      title: "Orders and fees",
      blocks: [
        {
          text: "When you send an order, you choose what matters more to you: the price or the certainty that the trade will happen. You cannot have both at once.\n\nA [[Рыночная заявка|market order]] is filled now at whatever prices are in the [[Стакан|order book]]. A [[Лимитная заявка|limit order]] sets a boundary: buy no higher or sell no lower than the price you name. You will not get worse than that price, but you may wait in vain or be filled only in part.\n\nA [[Стоп-заявка|stop order]] sleeps until the price touches a set level and then turns into a market or limit order. This is how losses are limited. Suppose you bought at 100 and put a stop at 95, and the price dropped to 90 in a single jump. A market stop will sell near 90. A stop with a limit of 94 will not sell at all, and you will be left holding a falling coin. The stop level is a trigger, not a guaranteed price.\n\nThe [[Комиссия|fee]] also depends on how an order is filled. Someone whose order sat in the book and waited for a matching one is called a [[Мейкер|maker]]. Someone who took an order already there is a [[Тейкер|taker]]. The maker adds [[Ликвидность|liquidity]] to the exchange and so often pays less. Note that a limit buy priced above the best seller will be filled at once and make you a taker.\n\nAccording to third-party comparison tables for 2026, the entry-level rate at major exchanges for an ordinary coin purchase is about 0.1% per trade. On perpetual futures it is roughly 0.02% for the maker and 0.05–0.055% for the taker. Check your own rate on the exchange itself. The fee is charged on the whole amount of the trade, twice per round trip: on entry and on exit.\n\nThe chart shows what becomes of a hundred dollars if you trade your whole account while on average neither winning nor losing on price. The three lines differ only in the cost of a round trip: 0.2%, 0.11% and 0.04%.",
        },
        null,
        {
          text: "After five hundred round trips about $37, $58 and $82 remain. Five hundred round trips is just two a day for eight months. No single trade looked expensive, and not one crash happened.\n\n**Example.** You buy $1,000 worth and try to catch 0.5% moves: you win $5 or lose the same. Fees for the round trip take $2, and the [[Спред|spread]] and [[Проскальзывание|slippage]], say, another $1. A good trade brings in $2, a bad one takes $8. To break even you need to be right 80 times out of 100. If you go for 5% moves instead, a win is $47 and a loss $53, and being right 53 times is enough. The smaller the target, the larger the share of it that costs eat up.\n\nIt may seem there is a way out: always place limit orders and pay less. But they have a hidden cost. Your buy order is sure to be filled when the price falls through it, and it will not be filled when the price goes up without you. You get all the bad entries, while some of the good ones are lost. So when testing an idea you cannot simply plug in the maker rate and count every trade as filled.\n\nIn work mode you can change the fee and slippage. Compare the rule's result with normal costs and with doubled ones. If the edge disappears, it has no safety margin.\n\n**Common mistake.** Comparing the fee with the size of your account: “it's only a tenth of a per cent”. It should be compared with the expected profit of a single trade and then multiplied by the number of trades in a year.\n\n**Takeaway.** Profit from a trade is possible, while costs are certain. Work out the full cost of a round trip in advance: that is exactly how much the idea has to earn on average just to break even.",
        },
        {
          label: "Test the rule with costs",
        },
        {
          q: "A rule earns 0.15% per round trip on average before costs. The fee is 0.1% on each side. What happens if you trade it more often?",
          options: [
            "Profit will grow: each round trip yields 0.05%",
            "Loss will grow: each round trip takes 0.05%",
            "The result will approach zero: the costs will average out",
          ],
          explain:
            "A round trip consists of two trades and costs 0.2%, even before spread and slippage. The average result is negative, and trading more often only speeds up the losses.",
        },
        {
          sources: ["Trader's Second Brain: exchange fee comparison", "Newsgaged: maker and taker fees"],
        },
      ],
    },
    "m03-3": {
      title: "The risk of the exchange itself",
      blocks: [
        {
          text: "Trades on a [[Централизованная биржа (CEX)|centralised exchange]] do not go onto the blockchain. The exchange simply changes numbers in its database: you have more, someone else has less. Whether there are coins behind those numbers becomes clear only when you withdraw. The danger that the other side will not meet its obligation is called [[Риск контрагента|counterparty risk]].\n\nOn an ordinary stock market, trading, custody and client services are most often split between different organisations. A crypto exchange often does everything itself, and on top of that lends money and issues its own token. It is hard to check from the outside.\n\nThere have been major collapses. More than 70% of bitcoin trading went through Mt. Gox. In February 2014 it closed and reported the loss of about 750,000 client coins; some were later found. The FTX exchange filed for bankruptcy in November 2022, with the shortfall estimated at $8 billion. Its founder was sentenced to 25 years in prison. Both were among the best-known venues of their time. Even if clients of a failed exchange get something back, the wait can stretch over years.\n\nTo reassure clients, exchanges publish [[Доказательство резервов|proof of reserves]]: they show the coins at their addresses and let you check that your balance is counted in the total. That is better than nothing. But such a snapshot refers to a single day and may not reveal the company's other debts, or whether those coins have been pledged.\n\n**Example.** Suppose an exchange owes its clients $100 million and shows reserves of $110 million. Of these, $60 million is held in the coins clients deposited and $50 million in its own token. An alarming rumour appears, and the token falls by 80%. The reserves shrink to 60 + 10 = $70 million. The first clients manage to withdraw $50 million in full. The remaining $50 million of debt is backed by $20 million of assets, 40 cents on the dollar. Everyone gains by running first, so withdrawals are halted suddenly.\n\nWhen choosing a venue, find out a few things.\n\n- Which company exactly you are signing a contract with, and whether it is allowed to serve residents of your country. Look for the licence in the regulator's register.\n- Whether clients' money is kept separate from the exchange's money and whether the exchange can lend it out. Products that pay interest often come with different terms.\n- What the reserves consist of and who has checked the liabilities.\n- How withdrawals work. Try one with a small amount.\n\nWithdrawal delays, muddled explanations and unexpectedly generous interest on deposits may mean the exchange is short of money. But do not count on noticing this before everyone else. It is safer to limit the amount in advance: if a venue holds a tenth of your funds, its collapse will take a tenth.\n\nYou can lose access even on a sound exchange. Accounts are frozen while documents are checked, trading stops under heavy load, and accounts get stolen. Turn on [[Двухфакторная аутентификация|two-factor authentication]] and an allowlist of withdrawal addresses.\n\nAn [[API-ключ|API key]], which gives an outside program access to your account, needs special care. Do not give it withdrawal rights. Even the right to trade is dangerous: a thief can use your money to buy their own illiquid token at an inflated price. This program needs no such keys: it reads only public data.\n\n**Common mistake.** Believing your money is safe because all positions are closed and the account has been moved into stablecoins. The market risk is smaller, but the debtor is still the same.\n\n**Takeaway.** A balance on an exchange is like an interest-free loan you have made to a private company. Decide how much you are willing to lend it and for how long, and withdraw the excess regularly.",
        },
        {
          q: "An exchange has shown that its addresses hold $2 billion in coins. What else is most important to know in order to judge whether it is solvent?",
          options: [
            "What its daily turnover is and how many clients it has",
            "How much it owes and whether those coins have been pledged",
            "How many years it has operated without trading halts",
          ],
          explain:
            "Assets mean something only next to liabilities. Two billion is enough against a debt of one and too little against a debt of three; fame and age do not change that.",
        },
        {
          sources: [
            "Wikipedia: Mt. Gox",
            "Chain Store Age: the Mt. Gox bankruptcy",
            "The Verge: the FTX bankruptcy",
            "Inc.: the sentence for FTX's founder",
          ],
        },
      ],
    },
    "m03-4": {
      title: "Spot, futures and funding",
      blocks: [
        {
          text: "On the same exchange, different things are sold under almost identical names. On the [[Спот|spot]] market you buy the coin itself: you can withdraw it to a wallet and hold it as long as you like. A [[Фьючерс|future]] is a contract whose result depends on the coin's price, that is, a [[Дериватив|derivative]]. You usually receive no coins. You put down collateral, the [[Маржа (залог)|margin]], and the exchange adds your profit to it or subtracts your loss.\n\nA contract has two sides. A [[Лонг|long]] gains from a rise, a [[Шорт|short]] from a fall. If the price has gone up from 100 to 110, a long on one coin gains 10, and a short loses the same 10. Together they have earned nothing and have paid fees on top. The short has a peculiarity: it can win no more than 100, while the price rise that brings it a loss has no limit at all.\n\nA [[Срочный фьючерс|dated future]] ends on a set day and is settled at the spot price. A [[Бессрочный фьючерс (перп)|perpetual future]], or perp, has no end date. Compare the three markets in the diagram: what you own and what happens to the position over time.",
        },
        null,
        {
          text: "If there is no settlement day, what stops the perp's price from drifting away from the coin's price? [[Фандинг|Funding]] was invented for this: a regular payment between participants. When the perp is dearer than spot, the rate is positive and longs pay shorts. Buying becomes costlier and selling more rewarding, and the gap narrows. When the perp is noticeably cheaper, the rate is negative and shorts pay. Follow in the picture where the money goes in both cases.",
        },
        null,
        {
          text: "The payment usually happens every eight hours, at 00:00, 08:00 and 16:00 UTC, though some contracts pay more often. It concerns only those whose position is open at that moment. The rate is multiplied by the value of the whole position, not by the collateral put down.\n\n**Example.** Suppose you have opened a $10,000 long with $2,000 of collateral. The rate is 0.01% per eight hours. One payment is $1, a day adds up to $3, and 30 days to $90. Over a year that is 10.95% of the position. For your collateral the same $90 means 4.5% a month, even if the price stands still.\n\nNow picture a frenzy in which the rate has risen to 0.1%. A day now costs $30, and 30 days $900, almost half the collateral. Over that time the coin may rise by 5% and bring you $500, but the result will still be about minus $400. A spot buyer with the same move would have stayed in profit.\n\nWhy do futures exist, then? They let you profit from a fall and insure against one. Someone who owns one coin and opens a short on one coin almost stops depending on the price: a loss in one place is made up in the other. This is a [[Хедж|hedge]]. With a positive rate they also receive funding; such a trade is called [[Carry|carry]], and we will look at its risks in module 9. Remember too that in a number of countries crypto derivatives are restricted or banned for private individuals.\n\n**Common mistake.** Buying a perp “for the long term” because the trading fee is lower there. Saving a few hundredths of a per cent happens once, while funding is charged all the time. At the rate from the first example, a difference of 0.1% for entry and exit is gone by the fourth day.\n\n**Takeaway.** Before you press “Buy”, check which market you are in. For a perpetual future, look at the rate and how often it is paid, and convert them into money for the whole period you plan to hold. Today's rate promises nothing about tomorrow's: it changes in both size and sign.",
        },
        {
          text: "We added up the [[Фандинг|funding]] rates of the BTCUSDT perpetual future by year. A long of constant size would have paid 30.6% of the position in 2021, 4.2% in 2022, 7.9% in 2023, 12.0% in 2024 and 5.1% in 2025. The cost of the same position varied sevenfold from year to year.",
          source: "Our own calculation from Binance rates for 2021–2025",
        },
        {
          label: "View funding history",
        },
        {
          q: "You hold a 5,000 USDT long with 500 USDT of collateral. The funding rate is +0.02%. What happens at the moment of payment?",
          options: ["You will pay 0.10 USDT", "You will pay 1 USDT", "You will receive 1 USDT"],
          explain:
            "With a positive rate, longs pay. The rate is multiplied by the whole position: 5,000 × 0.0002 = 1 USDT. For the collateral that is 0.2% per payment.",
        },
        {
          sources: ["OKX: how funding is charged", "Bybit: the funding rate"],
        },
      ],
    },
    "m03-5": {
      title: "Leverage and liquidation",
      blocks: [
        {
          text: "[[Плечо|Leverage]] lets you open a position larger than your own money. With $1,000 of collateral and 10x leverage you control a $10,000 position. Every per cent the price moves changes your collateral by ten per cent, in both directions. This does not make your forecast any more accurate, but it adds an event that an ordinary coin buyer never faces.\n\nThe exchange has no intention of paying for your loss. When what is left of the collateral reaches a set minimum, the [[Поддерживающая маржа|maintenance margin]], it closes the position by force. This is [[Ликвидация|liquidation]]. The remainder usually goes on charges, so be prepared to lose the whole collateral. If the price comes back a minute later, it is too late for you.\n\nThe distance to liquidation is easy to estimate: divide 100% by the leverage and subtract the maintenance margin. If the margin is 0.5%, 2x leverage withstands a move against you of 49.5%, 5x of 19.5%, 10x of 9.5%, and 20x of 4.5%. For 50x, one and a half per cent is enough.\n\nThe picture shows a single illustrative price path: from 100 it drops to about 87 and ends above 111. The buyer guessed the direction right. See at which leverage they live long enough to be proved right.",
        },
        {
          steps: [
            "2x leverage. At the bottom of the dip about a quarter of the collateral is lost, but at the end the profit is about 23%.",
            "5x leverage. Two thirds of the collateral vanish along the way. The price did not reach 80.5, and the position survived.",
            "10x leverage. [[Ликвидация|Liquidation]] at 90.5. The rise that follows happens without you.",
            "20x leverage. A drop to 95.5 is enough: the collateral is lost even sooner.",
          ],
        },
        {
          text: "**Example.** Suppose ether costs $2,000. You put in $1,000 and, with 10x leverage, open a [[Лонг|long]] on 5 ETH. The maintenance margin is 0.5% of the position, that is, $50. So you can lose $950, or $190 per coin, and liquidation will come at a price of 1,810. Someone who bought ether for the same thousand without leverage is down $95 at that moment and still has their half a coin.\n\nCosts are multiplied too. A 0.05% fee on a $10,000 position is $5 on entry and the same on exit, together 1% of the collateral. [[Фандинг|Funding]] is calculated on the same $10,000. As they are taken from the collateral, these payments bring liquidation closer.\n\nFind the price of 1,810 in the calculator, then raise the leverage to 50x. After that choose a short with 1x leverage: it is liquidated when the price almost doubles. A real exchange calculates in a more complex way; in particular, it raises the margin for large positions. And as for how often such a price move happens, trust the count at the end of the lesson rather than what the calculator says: within a day it happens more often.",
        },
        null,
        {
          text: "Check the margin mode. With [[Изолированная маржа|isolated margin]] a position risks only the amount set aside for it. With [[Кросс-маржа|cross margin]] the whole trading account serves as collateral: liquidation is further away, but it can take everything. In this mode the number on the leverage switch says little. Your real leverage equals the size of all your positions divided by your capital.\n\nLiquidation is triggered by the [[Маркировочная цена|mark price]], which the exchange calculates taking several markets into account. It may differ from the last trade on the chart. That is why a [[Стоп-заявка|stop order]] placed right next to the liquidation level sometimes fails to go off in time. What is more, each liquidation of a long is itself a sale: it pushes the price towards the levels of the next participants, and the fall speeds up.\n\n**Common mistake.** Topping up the collateral of a losing position in order to “sit it out”. You meant to risk a thousand, then added a second and a third, and each now protects only the ones before it. Set your loss limit before you enter, while you are calm.\n\n**Takeaway.** With leverage it is not enough to guess where the price will end up: you have to survive the whole path. Compare the distance to liquidation with the coin's usual swings. If it fits within one bad day, chance will decide the outcome. You do not need leverage to learn and to test ideas.",
        },
        {
          text: "We counted how often BTC's daily low ended up far below the opening price. Out of 3,283 days, a drop of 1.5% or more happened on 1,711, of 4.5% on 502, and of 9.5% on 106. In other words, a 50x long opened at the start of the day would not have lived to its end in about half of cases, and a 10x long in one case out of 31.",
          source: "Our own calculation from daily BTCUSDT spot candles on Binance, 17 August 2017 – 12 August 2026",
        },
        {
          q: "You opened a long at 100 with 20x leverage and isolated margin. Overnight the price fell to 94, and in the morning it rose to 110. What is the result?",
          options: [
            "A profit of 200% of the collateral: only the final price matters",
            "The collateral is lost: the position was closed at about 95.5",
            "6% of the collateral is lost, and the position stays open",
          ],
          explain:
            "20x leverage withstands a fall of about 4.5%. Liquidation is final, and the morning rise happened without your position.",
        },
        {
          sources: ["Bybit: how the liquidation price is calculated"],
        },
      ],
    },
  },
};
