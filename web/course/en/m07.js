export default {
  id: "m07",
  src: "6ef08ea0",
  title: "Fundamental analysis",
  summary: [
    "A protocol's success and a token holder's income are different things: trace whether users' money actually reaches the token.",
    "Issuance and unlocks shrink your share, and the price can fall many times over even while the network works perfectly.",
    "Blockchain data are precise, but their meaning is not obvious: ask how a metric is calculated and whether it is expensive to inflate.",
  ],
  lessons: {
    "m07-1": {
      title: "Does the revenue reach the token?",
      blocks: [
        {
          text: "[[Фундаментальный анализ|Fundamental analysis]] tries to work out why an asset should be worth anything at all. For a share the starting point is clear: the company earns money, and the shareholder legally owns a part of it. A [[Токен|token]] may have no such link. Millions of people can use a service that collects huge fees while the token holder receives nothing.\n\nSo you need to follow the money all the way. First, users pay [[Комиссия|fees]]. Most of them usually go to those who supplied the capital: liquidity providers or depositors. What is left is [[Выручка протокола|protocol revenue]]. It pays for development and tops up the project's treasury, and only after that might something reach the token. Compare the four paths of this money in the diagram: not every one leads to the token.",
        },
        null,
        {
          text: "Money can reach holders in three ways. It can be paid out directly, for example to those who have locked their tokens. It can be used to buy tokens back from the market. Or it can fund a [[Сжигание|burn]]: tokens are destroyed, and the share of each remaining one grows. A fourth option is common: the token gives only a right to vote, and the price rests on the hope that payments will be introduced some day.\n\nThe rules can change. For example, after a vote in December 2025 the Uniswap exchange began directing part of the fees in a number of pools to burning the UNI token: for instance, 0.05 percentage points out of 0.30. The rest still goes to liquidity providers. What was switched on by a vote can also be switched off by a vote.\n\n**Example.** Suppose a protocol reports $100 million in fees for the year. The token's [[Капитализация|market capitalisation]] is $500 million. Only five years' worth of fees: it looks cheap. Now let's go down the chain.\n\n- Liquidity providers receive $85 million. Protocol revenue is $15 million.\n- Development and security cost $5 million. That leaves $10 million, which is used to buy back tokens.\n- The market capitalisation is now 50 times this annual sum, so the buyback gives holders 2% a year.\n- To keep its liquidity providers, the protocol hands out $40 million of new tokens a year.\n\nWith one hand the project buys back $10 million of tokens, with the other it issues $40 million. For holders the result is negative: minus $30 million, or 6% of the market capitalisation a year. The handout does not look like an expense because no dollars leave the treasury, but it is the token holders who pay for it. If the [[FDV|FDV]] is also $2 billion, the full valuation comes to 200 years of buybacks.\n\nThe next question is whether the revenue is sustainable. Fees in crypto grow with the hype, and the best month multiplied by twelve gives a fantastic year. Look at how much the protocol collected in a falling market and what happened when rewards were cut. Take competition into account too: open-source code is easy to copy, and capital moves to wherever it is allowed to keep more. A protocol cannot always raise its share of the fees.\n\nThis yardstick does not fit everything. [[Bitcoin|Bitcoin]] has no stream of payments to holders, and its price depends on people's wish to keep their savings in it. On Ethereum part of the [[Газ|gas]] fee is burned, but at the same time new ether is issued to validators. No single “fair price” can be derived from such data. The use of the calculation is more modest: it shows what you need to believe for the current price to make sense.\n\n**Common mistake.** Reasoning like this: “The service is excellent, I use it myself, so the token will go up.” A good product can do perfectly well without its token, and the income may go to the developer company and its shareholders.\n\n**Takeaway.** Finish the sentence: “If the number of users doubles, the token holder will get more, because…” You need a mechanism that is already working, with figures, after subtracting new tokens. If all you find in its place is plans, you are buying an expectation.",
        },
        {
          q: "A protocol's turnover has doubled. All fees go to liquidity providers, and the token gives only a right to vote. How has the cash flow to token holders changed?",
          options: ["It has doubled", "It has stayed at zero", "It has grown, but by less than double"],
          explain:
            "There is no working link between the fees and the token. The price may rise on the expectation of future payments, but growing turnover does not create the payments themselves.",
        },
        {
          sources: [
            "Uniswap documentation: fees",
            "Uniswap documentation: protocol fee",
            "EIP-1559: burning the base fee",
          ],
        },
      ],
    },
    "m07-2": {
      title: "Tokenomics: issuance and unlocks",
      blocks: [
        {
          text: "The number of tokens in your wallet does not change, yet your share of the project can shrink every day. This happens when someone else receives new tokens. It is called [[Разводнение|dilution]]. The rules of issuance and distribution, or [[Токеномика|tokenomics]], are among the few things about a token's future that can be known in advance.\n\nSupply grows in two ways. [[Эмиссия|Issuance]] creates new tokens for validators or for user rewards. An [[Разблокировка|unlock]] releases onto the market tokens that were created earlier but locked up: those of the team, early investors and the project's foundation. For a buyer the result is similar: more can now be sold.\n\nThe chart compares illustrative annual rates of supply growth. Read the labels, because the scale is compressed: otherwise the short bars would be invisible next to the long ones.",
        },
        null,
        {
          text: "Let's work out what these rates mean if the [[Капитализация|market capitalisation]] stays the same. If the number of tokens grows by 5% in a year, the price of each falls by 4.8%. With growth of 40% it falls by 28.6%, and with growth of 150% by 60%. This is not a forecast: demand changes too. It is a headwind that demand has to overcome before you earn anything.\n\nLocked tokens are released on a schedule called [[Вестинг|vesting]]. Often there is first a period when nothing can be sold, for example a year, and then the tokens arrive in one large batch or in equal portions. That is why the first months of trading are deceptive: there are few sellers, and modest demand easily lifts the price.\n\n**Example.** Suppose 200 million tokens are in circulation at a dollar each. From next month early investors and the team will start receiving 25 million a month. The very first batch adds 12.5% to the circulating supply. Over the year 300 million will arrive, and there will be 500 million tokens: that same plus 150%. At the same market capitalisation the price will be 40 cents.\n\nWill the recipients sell? Say the investors paid 5 cents. At 40 cents you lose 60%, while they still get eight times what they put in. The level that looks like the bottom to you remains an excellent exit price for them. If they sell even half of a monthly batch, holding the price at one dollar will take $12.5 million of new buying, more than $400,000 a day. Compare that with the depth of the [[Стакан|order book]].\n\nIt does not follow that it is enough to open a [[Шорт|short]] on the eve of an unlock. Everyone knows the schedule. The price may fall in advance, the recipients may hedge or not sell, and the short may turn out to be expensive because of [[Фандинг|funding]]. Tokenomics helps you judge the terms over years, but it does not predict the move on a particular day.\n\nFind four things in the project's documents.\n\n- What part of the supply is already circulating and how much will be added over the next one or two years.\n- Who will receive these tokens and at what price they got them.\n- Who controls the allocations labelled “community” and “ecosystem”. Quite often it is the same team.\n- Whether the supply cap and the schedule are fixed in the contract or only promised, and who has the right to change them.\n\nCheck announcements of a [[Сжигание|burn]] in the same way. If 2 million tokens were burned in a year and 20 million were issued, supply grew by 18 million. And destroying a reserve that never circulated reduces future issuance but does not remove any of today's sellers.\n\n**Common mistake.** Waiting for a return to the old price without looking at the number of tokens. If there are now five times as many, the same price requires a market capitalisation five times larger than at the peak of general euphoria.\n\n**Takeaway.** You are buying a share, and its denominator changes. Work out how many tokens will be in circulation by the end of your holding period and how much the project's valuation must grow for you to break even.",
        },
        {
          q: "Over a year the number of tokens in circulation doubled, and the market capitalisation rose by 50%. What happened to the price?",
          options: ["It rose by 50%", "It fell by 25%", "It fell by 50%"],
          explain:
            "The price equals the market capitalisation divided by the number of tokens: 1.5 / 2 = 0.75. The project as a whole became more valuable, while someone who simply held their tokens lost a quarter.",
        },
      ],
    },
    "m07-3": {
      title: "Price and network go their separate ways",
      blocks: [
        {
          text: "It seems natural that a coin's price reflects the state of its network: when things go better the price rises, when worse it falls. Over periods of months and even years this link can be very weak. You can see this in the oldest of the cryptocurrencies.\n\nTake [[Bitcoin|bitcoin]] from the start of 2021 to the end of 2023; the price source is given below the chart. Find the peak and the lowest point after it, then think about what changed in the network itself between them.",
        },
        null,
        {
          text: "On daily closes on Binance the price fell from about $67,500 in November 2021 to $15,800 in November 2022, by almost 77%. By the end of 2023 it had climbed above $42,000. Throughout this time [[Блок|blocks]] came on average once every ten minutes, transfers went through, the block reward stayed at 6.25 BTC and the supply cap did not change. The same mechanism first became four times cheaper and then more than two and a half times dearer.\n\nWhat changed were the buyers and sellers. At least three forces act on them.\n\n- The price of money. When safe investments pay more, fewer people want to take risks, and many things get cheaper at once.\n- Debt. Those who bought with [[Плечо|leverage]] are forced to sell as prices fall, whatever they think about the future. The collapse of one company drags its creditors down with it.\n- [[Нарратив|Narratives]], that is, popular stories about why an asset should rise in price. A rising price makes the story more convincing, and the story brings in new buyers. In a fall the circle turns the other way.\n\nAlso, the price already contains expectations. Good news moves it up only if it turns out better than what was expected. That is why a long-awaited network upgrade can arrive exactly on time and coincide with a fall: everyone who wanted to buy because of it has already bought.\n\n**Example.** Suppose a protocol earns $10 million a year for its holders. On a wave of interest the market values it at 100 years of income, that is, a billion. You believe the income will triple in two years, and you are right: it reaches $30 million. But the euphoria is over, and now such projects are valued at 20 years of income. The [[Капитализация|market capitalisation]] is $600 million. Your forecast came true in full, yet the investment lost 40%, not yet counting [[Разводнение|dilution]]. The starting price demanded more than a tripling.\n\nBe careful also with charts where the price neatly follows the number of users. The cause may run the other way: a rising price attracts speculators, who create addresses and pay fees. Then the “strong metrics” turn out to be a reflection of the price itself and vanish together with its rise. And any two quantities that have grown together for a long time look related.\n\nWhy, then, do you need [[Фундаментальный анализ|fundamental analysis]]? It helps to weed out what is clearly weak and to understand what you are betting on. To keep it from turning into talking yourself into something, write down your assumption before buying in a form that could turn out to be false. “The technology will change the world” will not do. Something like this will: “In a year, revenue excluding reward tokens will exceed $20 million; if it is below $10 million, I was wrong.” Add the date of the check and the amount you are prepared to lose.\n\n**Common mistake.** Buying more on every dip, saying “fundamentally nothing has changed”. In 2022 those words were true for bitcoin all the way down. They tell you neither where the bottom is nor whether the price at which the fall began was reasonable. And a recovery in bitcoin does not promise a recovery in another coin.\n\n**Takeaway.** “Is the project good?” and “Is the price good?” are two separate questions. Even a correct answer to both does not tell you the timing, so an investment has to withstand a long and deep [[Просадка|drawdown]].",
        },
        {
          label: "View the market state",
        },
        {
          q: "A project's revenue grew by 50% over the year, yet the token got cheaper. Issuance did not change. Which explanation is plausible?",
          options: [
            "The revenue data are false: the price cannot fall while revenue grows",
            "The previous price had even faster growth built into it",
            "The market is lagging, and now the price is bound to rise by 50%",
          ],
          explain:
            "The price depends both on the results and on how much people are willing to pay for them. If a tripling was expected, growth of one and a half times becomes a disappointment.",
        },
        {
          sources: ["Mastering Bitcoin: mining and consensus"],
        },
      ],
    },
    "m07-4": {
      title: "On-chain metrics and their traps",
      blocks: [
        {
          text: "The blockchain is open, and almost anything can be counted from it: addresses, transfers, deposits, fees. Such figures are called [[Ончейн-метрика|on-chain metrics]]. They inspire trust because a record on the blockchain is hard to forge. But a genuine record does not make its interpretation correct. The network sees that coins moved from one address to another, but it does not know who did it or why.\n\nThe diagram gathers popular metrics and their weak spots. For each one, estimate what it would cost to fake its growth.",
        },
        null,
        {
          text: "**Addresses and transactions.** An [[Адрес|address]] is not a person. One user may have thousands of them, and one exchange address serves many clients. Their number is inflated especially by the expectation of an [[Аирдроп|airdrop]], a free handout of tokens. Say a transaction costs a cent. Then 50,000 “active users” a day cost the owner of a simple program $500. Look at how much activity remains a few months after the handout.\n\n**Turnover.** By trading with yourself you can show almost any volume: this is [[Фиктивная торговля|wash trading]]. If the pool belongs to the same person, the fees come back to them too. Transfer volume is also deceptive: it includes change and shuffling between one's own wallets.\n\n**Total deposits.** [[TVL|TVL]] shows how much the assets deposited in a protocol are worth. This is clients' money, which can leave tomorrow. The figure moves with prices and easily counts the same coins several times.\n\n**Example.** A protocol held 10,000 ETH at $2,000, that is, $20 million. A month later the project announces: “TVL has grown by 35%, to $27 million.” But over that time ether rose to $3,000. Divide $27 million by 3,000 and you get 9,000 ETH. Depositors took out a tenth of the coins, while the report speaks of growth.\n\nNow you send $1,000 of ether to [[Ликвидный стейкинг|liquid staking]], pledge the receipt token, borrow $700 and deposit it in a pool. Three protocols will record $1,000, $1,000 and $700. Simply adding them up gives $2,700, although you brought only a thousand of your own money.\n\n**Flows to exchanges and large holders.** The message “a whale has moved coins to an exchange” is usually read as a sign of a coming sale. But it may be a collateral deposit or the exchange itself moving to a new wallet. Analysts attribute addresses to owners by indirect signs. And a visible purchase may be offset by a short that cannot be seen on the blockchain.\n\nThere is also a trap here for testing ideas. Once it learns that an address belongs to an exchange, a data provider may recalculate the entire past history. On today's chart the signal before a long-ago crash is clearly visible, but on that day nobody could have seen it. An honest [[Бэктест|backtest]] needs the data in the form in which they were available at the time. Remember the coin-toss experiment too: among hundreds of metrics, some will by chance match all of the market's few peaks.\n\nThings that are expensive to fake deserve more trust, for example fees that users pay out of their own pockets and never get back. But compare even these with rewards: if two dollars of tokens are handed out for every dollar of fees, the demand has simply been bought.\n\nWhen you come across an impressive chart, check four things.\n\n- What exactly has been counted, and whether two independent sources give the same figure.\n- Whether the growth holds when counted in coins rather than in dollars.\n- Who benefits from it and what inflating it would have cost.\n- How often the same signal appeared before without any consequences.\n\n**Common mistake.** First falling in love with a coin and then picking a metric that is rising. There will always be one. Choose your metrics before you have seen their values.\n\n**Takeaway.** On-chain data are good for checking specific claims: whether reserves exist, how many tokens have been issued, whether users pay. They become a price forecast only in the form of a precise rule that has passed the same testing as any trading idea.",
        },
        {
          q: "Only ether is deposited in a protocol. Over a month its TVL in dollars grew by 20%, while ether rose in price by 50%. What happened to the number of coins deposited?",
          options: ["It grew by 20%", "It fell by 20%", "It fell by 30%"],
          explain:
            "The number equals the value divided by the price: 1.2 / 1.5 = 0.8. A fifth of the coins were withdrawn, but the rise in price hid this outflow.",
        },
      ],
    },
  },
};
