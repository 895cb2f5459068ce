export default {
  id: "m14",
  src: "009aed67",
  title: "Taxes and rules: an overview by country",
  summary: [
    "Your tax depends above all on your tax residence, not on the exchange's country or the type of wallet.",
    "In many countries swapping one coin for another is taxed too, so every operation has to be recorded from day one.",
    "The rules change quickly, and exchanges are starting to pass data to tax authorities: check the primary source before you decide.",
  ],
  lessons: {
    "m14-1": {
      title: "What makes up the tax",
      blocks: [
        {
          text: "Rates differ from country to country, but the questions are the same everywhere: whom you pay, on which events, and how the profit is calculated. This module will help you ask them. It gives a general overview and is no substitute for tax advice.\n\n**Whom to pay.** This is usually determined by [[Налоговое резидентство|tax residence]]: your tie to a country, established by the number of days you have lived there, your home, family and work. A resident, as a rule, reports income from all over the world. A foreign exchange or a wallet of your own does not change that. Each country has its own tests, so in the year you move, two countries may both treat you as a resident. The diagram shows what the answer depends on and what it does not.",
        },
        null,
        {
          text: "**What you pay on.** A [[Налоговое событие|taxable event]] is an action after which income has to be calculated. Buying a coin with fiat money, holding it and moving it between your own wallets are usually not taxable events. Selling is. In many countries, paying for goods with a coin and swapping it for another coin, including a [[Стейблкоин|stablecoin]], count as a sale; all of this is called a [[Выбытие|disposal]]. Rewards for staking or work are often taxed as soon as they are received. In the diagram, find the operations you have carried out yourself.",
        },
        null,
        {
          text: "This is why a swap is dangerous. You bought a coin for $2,000, and in December you swapped it for another when it was worth 12,000. A profit of 10,000 has been realised, and at an illustrative rate of 20% you owe 2,000. By spring the new coin has fallen to 1,500. The tax for last year is now more than everything you have left, although not a cent has reached your bank account. Whether the new loss reduces the old profit depends on the country, and often the answer is no.\n\n**Under which rules.** The same profit may be treated as a [[Прирост капитала|capital gain]] or as ordinary income. The law is often gentler on the first, while frequent trades and trading as an occupation push towards the second. Compare the signs in the diagram.",
        },
        null,
        {
          text: "**On what amount.** What is usually taxed is the proceeds minus the [[Стоимость приобретения|cost basis]]. But if there were several purchases, which one did you sell? Say you bought one BTC each at 20,000, 60,000 and 30,000, and sold one and a half at 70,000, for 105,000.\n\nThe [[FIFO|FIFO]] method writes off the earliest purchases first: 20,000 and half of 60,000. The profit is 55,000. [[LIFO|LIFO]] starts from the latest: 30,000 and half of 60,000, a profit of 45,000. At the average price, the costs are 55,000 and the profit 50,000. Switch between the methods and see which purchases remain unused.",
        },
        null,
        {
          text: "A smaller profit today means that cheaper coins are left over, and selling them will bring a bigger profit. If you sell everything, the total is the same under all three methods. You are not allowed to choose the method everywhere: often the law sets it.\n\nAny calculation needs records: the date, the coin, the quantity, the price in your country's currency, the fee, the venue or the transaction ID. Mark transfers to yourself too, or they will be hard to tell apart from sales. Export your history regularly: an exchange that has closed will not send it to you. Tests in this program do not take taxes into account, so a strategy that trades often may in fact lag behind buy and hold by more than the report shows.\n\n**A common mistake** is to think that tax arises only when you withdraw money to your card.\n\n**Takeaway.** Find out your residence, the list of taxable events and the accounting method before you start trading. Once you have realised a profit, remember that part of it may no longer be yours.",
        },
        {
          q: "You bought a coin for 1,000, moved it to your own wallet when the price was 1,500 and swapped it for stablecoins when the price was 1,800. What is the profit in a country where a swap counts as a disposal?",
          options: ["0", "800", "300"],
          explain:
            "A transfer to yourself usually changes neither the owner nor the [[Стоимость приобретения|cost basis]]. The profit arises on the swap: 1,800 − 1,000.",
        },
      ],
    },
    "m14-2": {
      title: "Ten jurisdictions and data exchange",
      blocks: [
        {
          text: "Lists of “countries with zero tax on crypto” boil everything down to one number. But a rate says nothing about what it is charged on, or about whether you may legally use your exchange in that country. We will compare nine countries and the European Union on five questions. This is an overview based on sources dated no later than mid-2026, not tax advice.\n\nSwitch between the steps and follow one row, for example your own country. The colour only roughly hints at how favourable a rule is for a private individual. It is not a rating of the country or of how reliable its exchanges are.",
        },
        {
          steps: [
            "Tax on profit: from exemption for private investments to high progressive rates. An exemption almost always comes with conditions.",
            "Coin-to-coin swaps. Where they are taxed, every trade has to be calculated, even if no money is withdrawn.",
            "Exchange licences. In some places this is full supervision; in others it is mainly registration for anti-money-laundering purposes.",
            "Leverage and derivatives. These are often restricted or banned for private clients, even where the coins themselves may be bought.",
            "Exchange of tax data. What differs is mainly the timing: the information is collected first and passed on later.",
          ],
        },
        {
          text: "**One rate, different amounts.** Take two fictional countries with a 20% tax. In the first, every swap is taxed; in the second, only cashing out into fiat. You invested 1,000, the coin doubled, you swapped it for another, and that one doubled too. In the first country you pay 200 after the swap, reinvest 1,800, end up with 3,600 and pay another 360. You are left with 3,240. In the second, you reach 4,000, pay 600 and keep 3,400. The moment of payment matters as well as the rate.\n\n**What a licence gives you.** A [[Лицензия криптобиржи|crypto exchange licence]] means the venue has a supervisory authority, operating requirements and an address for complaints. On its own it does not promise compensation in a bankruptcy, nor does it protect you from a fall in price. Several companies in different countries often operate under a single brand. Find in your contract which of them serves you, and look up that very company in the register on the regulator's website.\n\nRestrictions on [[Плечо|leverage]] usually apply to [[Розничный клиент|retail clients]], that is, people without professional status. If the website opens and the button can be pressed, that does not necessarily mean the service is permitted for you. By giving a country that is not your own, you breach the contract and risk having your account blocked, just when you come to withdraw your money.\n\n**What the tax authority will learn.** [[CARF|CARF]] is an international reporting standard for cryptoassets developed by the OECD. The venue establishes the client's tax residence and once a year reports their operations to its own tax authority, which forwards the information to the client's country. According to reports in early 2026, 48 jurisdictions are collecting data for 2026 in order to exchange it in 2027. They include the United Kingdom, Japan, South Africa and most EU countries. Find your country in the diagram; future dates are plans, and they may slip.",
        },
        null,
        {
          text: "CARF does not introduce any new tax: it makes visible operations that were supposed to be reported before. At the same time, a venue's report is not a finished calculation. If you bought and sold a coin worth about $2,000 fifty times, the report will show sales of 100,000, although you may have earned 300. And for coins that arrived from another wallet, the exchange does not know the purchase price. Only your own records will help explain the difference.\n\n**A common mistake** is to decide that nothing needs to be paid until data exchange begins. The duty to declare income does not depend on it, and history on a blockchain is kept for ever. Once it has information for a new year, the tax authority may ask where the coins came from in earlier ones.\n\n**Takeaway.** Tax, permission to trade and reporting are three separate sets of rules. The answer under one of them tells you nothing about the other two.",
        },
        {
          q: "Your country will start receiving data under CARF only in two years' time. What does this change for profit made now?",
          options: [
            "It is not taxed until data exchange is up and running",
            "Nothing: whether it is taxed is decided by the law in force",
            "The exchange itself will later withhold the tax on it and pay it over",
          ],
          explain:
            "[[CARF|CARF]] determines who passes information to whom. It neither creates nor abolishes any tax, and it does not require exchanges to withhold it.",
        },
        {
          sources: ["CoinsPaid Media: 48 countries begin collecting data"],
        },
      ],
    },
    "m14-3": {
      title: "South Africa",
      blocks: [
        {
          text: "**This is an overview, not tax advice.** The rules change every year, and the lesson's sources date from no later than mid-2026. Before you decide, check with your country's tax authority or with an adviser. The calculations in the examples are simplified.\n\nIn South Africa the main question is this: were you investing or trading? Depending on the answer, the tax on the same profit changes several times over. Profit from trading counts as ordinary income and is taxed on a [[Прогрессивная шкала|progressive scale]] at rates of up to 45%. Profit from a long-term investment counts as a [[Прирост капитала|capital gain]], and in effect no more than 18% is taken from it. Look at the first two rows of the card: we will work through them with numbers below.",
        },
        null,
        {
          text: "**Where the 18% comes from.** There is no separate rate for capital gains here. The [[Необлагаемый минимум|annual exclusion]] is subtracted from the net gain for the year, and 40% of the remainder is added to your other income. Forty per cent of the top rate of 45% gives 18. The annual exclusion was 40,000 rand. The 2026 budget proposed raising it to 50,000 from 1 March 2026; we were unable to confirm whether this amendment has been adopted.\n\n**Example.** You bought coins for 100,000 rand and sold them for 300,000. There were no other sales during the year. Suppose all your additional income falls under a [[Предельная ставка|marginal rate]] of 30%; this is an illustrative figure.\n- As a capital gain: from 200,000 we subtract 40,000, take 40% of the remainder and get 64,000. The tax is 19,200 rand.\n- The same with an annual exclusion of 50,000: 60,000 is added to income, and the tax is 18,000.\n- As trading income: all 200,000 is taxed, and the tax is 60,000 rand.\n\nThe difference is more than threefold, and you cannot pick the option you like. The nature of the profit is determined by the circumstances: why you bought, how long you held, how often you traded. Someone whose grid bot makes a hundred trades a week will find it hard to call themselves a long-term investor. If you have both savings in coins and active trading, separate accounts and records will help show which is which.\n\n**Swaps count too.** Swapping one coin for another is a [[Выбытие|disposal]]. If in our example you had not sold the coins but swapped them for stablecoins worth 300,000 rand, the profit would be the same. It is calculated in rand, so the exchange rate matters as well. A thousand dollar-pegged stablecoins bought at 17 rand and sold at 19 bring a profit of 2,000 rand, although nothing has changed in dollars.\n\n**Venues.** On 19 October 2022 the regulator, the FSCA, declared cryptoassets a financial product. Service providers need a licence under the Financial Advisory and Intermediary Services Act, FAIS; applications have been accepted since June 2023. But it does not cover everything. A venue that enters into [[Контракт на разницу (CFD)|contracts for difference]] with clients in its own name needs a separate licence as an over-the-counter derivatives provider. So the words “licensed by the FSCA” do not yet mean that the company is allowed to offer you leveraged trading. We did not find a numerical cap on leverage for private individuals in the sources.\n\n**Data.** The [[CARF|CARF]] standard has applied in South Africa since 1 March 2026. Assume that information about your operations will reach the tax authority, SARS. Look for the current amounts and the declaration procedure in the cryptoasset section of its website.\n\n**A common mistake** is to hear about the 18% and apply it to active trading. It is an upper limit for capital gains only.\n\n**Takeaway.** In South Africa the nature of the profit is determined first, and only then is the tax calculated. Keep records that support both the amounts and the purpose of your purchases.",
        },
        {
          q: "Your capital gain for the year is 90,000 rand. Say the annual exclusion is 40,000 and your marginal rate is 30%. What is the tax?",
          options: ["20,000 rand", "6,000 rand", "15,000 rand"],
          explain:
            "After the deduction, 50,000 remains. 40% of it, that is 20,000, is included in income, and 30% is taken from that sum. Forty per cent is the inclusion rate, not the tax rate.",
        },
        {
          sources: [
            "AJM Tax: cryptoassets in the tax return",
            "TokenTax: cryptocurrency taxes in South Africa",
            "Business Day: thresholds in the 2026 budget",
            "Masthead: service provider licences",
            "DLA Piper: trading platform licences",
            "Cape Times: CARF comes into effect",
          ],
        },
      ],
    },
    "m14-4": {
      title: "United States",
      blocks: [
        {
          text: "**This is an overview, not tax advice.** The rules change every year, and the lesson's sources date from no later than mid-2026. Before you decide, check with your country's tax authority or with an adviser. The calculations in the examples are simplified.\n\nThe US tax authority, the IRS, treats cryptocurrency as property. Almost everything else follows from this short definition. When you part with property, a [[Прирост капитала|capital gain]] or loss arises, and it does not matter what you received in return: dollars, another coin or a laptop. In the card, notice that there are two rates and that the choice between them depends on time.",
        },
        null,
        {
          text: "**The dividing line is one year.** If the [[Срок владения|holding period]] was a year or less, the profit is taxed as ordinary income, on the federal scale from 10% to 37%. If it was more than a year, it is taxed at the preferential rates of 0%, 15% or 20%, depending on your total income. These rates come from a source from previous years, and we have not checked the bracket thresholds for 2026. State taxes and possible surcharges are not covered in the lesson.\n\n**Example.** Coins were bought for $20,000 and eleven months later are worth 30,000. Suppose your [[Предельная ставка|marginal rate]] is 24% and the preferential rate 15%. If you sell now, you will pay 2,400 and keep 27,600. If you sell at the same price two months later, you will pay 1,500 and keep 28,500.\n\nWaiting saves $900, but nobody will lock in the price for you. If it falls by 10% in the meantime, the proceeds will be 27,000, the tax 1,050, and you will be left with 25,950. The tax benefit here amounts to only a few per cent of the position, which is an ordinary move for a coin over a couple of days.\n\n**A swap restarts the clock.** When you swap BTC for ETH, you realise the result on BTC and get a new purchase of ETH with its own date and [[Стоимость приобретения|cost basis]]. So a strategy that switches every month never lives long enough to reach the preferential rate. When you compare it with buy and hold, remember that after tax the gap may turn out different.\n\nThe same goes for purchases. You paid for a laptop with coins worth $1,500 that once cost you 500. In the shop it looked like spending, but on your tax return it will be a sale with a profit of 1,000. A card that sells a little cryptocurrency with every payment creates a record like that for every cup of coffee.\n\n**Reporting.** For sales from 2025 onwards, brokers report on [[Форма 1099-DA|Form 1099-DA]]. The IRS reminds you separately that profit must be declared whether or not you have received the form. If the coins came to the broker from your own wallet, it may not know what you paid for them, so check the form against your own records. According to industry reviews, the US intends to join the international [[CARF|CARF]] exchange later than many: collection from 2028, transmission from 2029. Treat these dates as provisional.\n\n**Venues and leverage.** An exchange registers at federal level as a money services business and usually obtains licences in each state separately. So the set of services available to you depends on where you live. [[Дериватив|Derivatives]] are overseen by the CFTC, and it has already penalised large foreign exchanges for operating without registration. In June 2026 it was reported that a regulated American exchange had been permitted to offer a [[Бессрочный фьючерс (перп)|perpetual future]] on bitcoin; contracts on other assets are being considered one at a time. This permission does not extend to foreign venues.\n\n**A common mistake** is to include in your tax return only what a form arrived for, and to forget the swaps in your own wallet.\n\n**Takeaway.** In the US, every batch of coins needs two dates and two amounts: when and for how much it was acquired, and when and for how much it was given up.",
        },
        {
          q: "You held BTC for three years, swapped it for ETH, and two months later sold the ETH for dollars. Both operations were profitable. How are they taxed?",
          options: [
            "The whole profit is long-term: the money was in coins for more than a year",
            "The profit on BTC is long-term, on ETH short-term",
            "Only the sale of ETH is taxed; the swap does not count",
          ],
          explain:
            "The swap is a [[Выбытие|disposal]] of BTC after three years of holding. For ETH the period began on the day of the swap and lasted two months.",
        },
        {
          sources: [
            "IRS: guidance on digital assets",
            "Green Trader Tax: cryptocurrency as property",
            "TaxBit: capital gains rates, 2018 data",
            "Kaufman Accounting: exchanges of virtual currencies",
            "Dilendorf: licences for exchanges",
            "Astraea: the CFTC's powers",
            "ChainFilings: CFTC statement on perpetual contracts",
            "Followin: the order in which countries join CARF",
          ],
        },
      ],
    },
    "m14-5": {
      title: "European Union",
      blocks: [
        {
          text: "**This is an overview, not tax advice.** The rules change every year, and the lesson's sources date from no later than mid-2026. Before you decide, check with your country's tax authority or with an adviser. The calculations in the examples are simplified.\n\nThe phrase “the European crypto tax” is misleading: no such tax exists. What the European Union has in common are the rules for venues and the exchange of information, while each country decides for itself how much you pay. As you read the card, split its rows into these two groups.",
        },
        null,
        {
          text: "**One story in three countries.** A person bought a coin for €10,000. Eight months later, when it was worth 16,000, they swapped it for another. Fourteen months after that, they sold the second coin for 20,000. They have no other cryptoassets. In total they earned €10,000.\n\nIn **Germany**, the [[Срок владения|holding period]] decides. A sale or swap within twelve months of purchase is taxed; later ones usually are not. So €6,000 from the swap will be taxed, although the person received no money at the time. The 4,000 earned on the second coin, as a rule, is exempt: they held it for more than a year.\n\nIn **France**, a coin-to-coin swap is not taxed. Tax arises when you cash out into fiat, at a flat rate of 31.4%; for very small amounts there is an exemption threshold of €305. In our example this comes to €3,140 on the whole profit, and long holding changes nothing.\n\nIn **Austria**, there is a flat rate of 27.5%, and a swap of coins is often not treated as a [[Выбытие|disposal]]. If that is so in our case too, the tax on the sale will be €2,750.\n\nThe actions are identical, but both the taxable amount and the year of payment differ. A habit that is harmless in France, such as sitting out a fall in stablecoins, can create a tax in Germany and reset the holding period you have built up. The other countries of the union have their own combinations of rules, and you cannot guess them from their neighbours.\n\n**Common rules for venues.** The [[MiCA|MiCA]] regulation requires a crypto-asset service provider to obtain authorisation. The end of the transition period is set for 1 July 2026: companies without authorisation must wind down their business. The register is kept by the European regulator, ESMA. Look in it for the legal entity named in your contract, not for the name of the app. Authorisation applies to the company; it does not mean that the regulator has approved the coins on its list or will make good their fall.\n\n**Leverage.** For [[Розничный клиент|retail clients]], leverage on cryptocurrency [[Контракт на разницу (CFD)|contracts for difference]] cannot exceed 2: with €1,000 of collateral, the position is no more than 2,000. In February 2026 ESMA stated that [[Бессрочный фьючерс (перп)|perpetual futures]], whatever they are called, probably fall under these restrictions too. If you are offered leverage of 50, find out which company is doing it and which protection you are being asked to give up.\n\n**Exchange of information.** Under the [[DAC8|DAC8]] directive, since 1 January 2026 venues collect data on their clients' operations and pass it to the tax authorities every year. This is the European counterpart of [[CARF|CARF]]. An account on an exchange in a neighbouring EU country does not move your tax there: the information is meant for the country where you are resident. That is why the venue asks for your tax number.\n\n**A common mistake** is to read that “in Europe there is no tax after a year” and apply the German rule in another country. Accounting software set to the wrong country in its settings makes the same mistake.\n\n**Takeaway.** Check a venue's authorisation in the common European register, and the tax under your own country's law. First of all, find out whether swaps are taxed there and whether the holding period matters.",
        },
        {
          q: "A tax resident of France trades on an exchange that received MiCA authorisation in Germany. They sold a coin they had held for two years for euros. Whose tax rules apply?",
          options: [
            "German: the exchange operates under a German authorisation",
            "French: they are resident in France",
            "Uniform European rules set by MiCA",
          ],
          explain:
            "[[MiCA|MiCA]] regulates venues and does not set taxes. The German exemption after a year of holding does not apply to a resident of France.",
        },
        {
          sources: [
            "Bitpanda Academy: taxes in Germany and Austria",
            "Straderz: tax on cryptoassets in France",
            "The Austrian regulator FMA: the end of the MiCA transition period",
            "ESMA: restrictions on contracts for difference, reprint",
            "Finance Magnates: ESMA on perpetual futures",
            "KCG Partners: reporting under DAC8",
          ],
        },
      ],
    },
    "m14-6": {
      title: "United Kingdom",
      blocks: [
        {
          text: "**This is an overview, not tax advice.** The rules change every year, and the lesson's sources date from no later than mid-2026. Before you decide, check with your country's tax authority or with an adviser. The calculations in the examples are simplified.\n\nThe British tax authority, HMRC, usually treats a private individual's coins as an investment on which [[Прирост капитала|capital gains]] tax is paid. Two features trip up newcomers most often. The tax year runs from 6 April to 5 April, so you cannot copy an exchange's January to December annual report into your tax return. And purchases of the same coin merge into a common pot. In the card, notice the row on derivatives as well: it is one of the strictest here.",
        },
        null,
        {
          text: "**How the pot works.** For each type of token, a separate [[Пул стоимости|cost pool]] is kept: the total quantity and the total amount spent. A purchase increases both numbers. On a sale, the share of costs written off equals the share of coins sold. You cannot choose which purchase you are selling, even if the coins sit on different exchanges. For purchases close in time to a sale, check the special procedure in HMRC's guidance; there are none in the example.\n\nSay you bought one coin for £10,000 and a year later a second for 30,000. The pool holds two coins and 40,000 of costs, 20,000 for each. A year after that, you swap one for another token when it is worth 35,000. A swap, like paying for a purchase, counts as a [[Выбытие|disposal]]. The gain is 35,000 − 20,000 = £15,000. The old pool is left with one coin and costs of 20,000, and the new token gets a pool of its own with costs of 35,000.\n\nNotice how this differs from what you feel. It may seem to you that you gave away the second coin and earned 5,000. The exchange's app may show the same. For tax purposes, a different number is correct, one three times as large.\n\n**How much to pay.** Tax arises when your total gains for the year exceed the [[Необлагаемый минимум|annual exempt amount]]. According to secondary sources, in 2025/26 it was £3,000, and since 30 October 2024 the rates have been 18% and 24%. We have not confirmed the figures for 2026/27 with the tax authority itself. With these numbers, £12,000 is taxed in the example, and the tax will be between 2,160 and 2,880, depending on your other income. There is one exempt amount for all gains in the year: if a sale of shares has already used it up, there will be nothing left for the coins.\n\n**Venues.** Crypto companies must register with the regulator, the FCA, under anti-money-laundering rules. Such registration is not the same as full financial supervision and is no insurance for your coins. A fuller regime is being prepared: the application window was scheduled to open on 30 September 2026, and it is expected to come into force on 25 October 2027.\n\n**Leverage.** Selling cryptocurrency [[Дериватив|derivatives]] to [[Розничный клиент|retail clients]] is banned. Since 8 October 2025 they have had access to cryptoasset exchange-traded notes, that is, securities that follow the price of a coin, but this did not lift the ban on derivatives. Strategies in this course that need a future, including [[Carry|carry]], remain educational for such a client.\n\n**Data.** Venues have been collecting information under the [[CARF|CARF]] standard since 1 January 2026; the first reports are due in May 2027.\n\n**A common mistake** is to calculate profit separately on each exchange. You have one pool for each token, and it needs the history of all your accounts and wallets from the first purchase.\n\n**Takeaway.** In the United Kingdom costs are averaged, swaps are taxed and the year ends on 5 April. Keep a single set of records in pounds.",
        },
        {
          q: "In different years you bought 3 coins at £1,000 each and 1 coin for 5,000. Much later you sold one for 4,000. What is the result under the pool rule?",
          options: ["A gain of £3,000", "A gain of £2,000", "A loss of £1,000"],
          explain:
            "The [[Пул стоимости|pool]] holds four coins and 8,000 of costs, 2,000 for each. A gain of 3,000 would result from writing off the earliest purchase, and a loss from writing off the latest.",
        },
        {
          sources: [
            "HMRC: tax when you sell cryptoassets",
            "PANews: tax rates, a summary",
            "A review of British rules: the annual exempt amount",
            "FCA: registration and the new regime",
            "Lewis Silkin: exchange-traded notes and the derivatives ban",
            "Ryans: reporting by venues from 2026",
          ],
        },
      ],
    },
    "m14-7": {
      title: "Russia",
      blocks: [
        {
          text: "**This is an overview, not tax advice.** The rules change every year, and the lesson's sources date from no later than mid-2026. Before you decide, check with your country's tax authority or with an adviser. The calculations in the examples are simplified.\n\nIn Russia the tax rules for cryptocurrency appeared earlier than the rules for trading it. Hence a widespread misconception: since the market is not fully regulated, there is nothing to pay on. Yet Law No. 418-FZ, in force since 1 January 2025, recognises [[Цифровая валюта|digital currency]] as property and taxes the income from it. Sales and mining are exempt from value added tax. In the card, separate the rules in force from what, at the time of our sources, was only a bill.",
        },
        null,
        {
          text: "**Rates.** According to press reports on the law, income from sales is taxed at 13% up to 2.4 million roubles a year and at 15% above that amount. This is a [[Прогрессивная шкала|progressive scale]]: the higher rate applies only to the excess. Purchase costs are subtracted from the proceeds, but only those backed by documents.\n\n**Example.** A resident bought coins for 1 million roubles and sold them for 4 million; they have no other income that affects the threshold. 3 million is taxed. On the first 2.4 million the tax is 312,000, and on the remaining 600,000 it is 90,000. In total, 402,000 roubles.\n\nNow suppose they bought for cash from an acquaintance and have nothing to prove the expense. If the whole proceeds are taxed, it comes to 312,000 plus 15% of 1.6 million, or 552,000 in all. The lack of documents has cost 150,000 roubles. With active trading the difference is even more noticeable: the proceeds from a hundred sales can be many times larger than both the profit and the capital itself.\n\nSo keep the whole chain: the bank statement, the trade confirmation, the exchange's report, the transaction ID. This is especially important for [[P2P|P2P]]: the statement shows only a transfer to a stranger, and without the venue's data it is impossible to link it to a purchase of coins. It is better to find out in advance which documents the tax office will accept.\n\n**Deadlines.** Income is reported in a [[Налоговая декларация|tax return]] on form 3-NDFL by 30 April of the following year, and the tax is paid by 15 July. A foreign exchange will not do this for you. The calculation has to be in roubles, so a profit can arise from a weakening of the rouble alone.\n\n**Swaps.** Practising lawyers believe that swapping BTC for USDT also creates income: you are paying for one piece of property with another. We found no guidance on this from the tax authority itself. The cautious approach is to record the rouble value of every swap and clarify the procedure before filing your tax return. For mining, the rules need to be checked separately.\n\n**Trading.** In April 2026 the State Duma passed in its first reading a bill under which market participants would be licensed by the Bank of Russia, and payments in cryptocurrency within the country would be banned. It provides for a test for ordinary investors, and a cap on purchases of 300,000 roubles a year was discussed. We were unable to confirm whether the bill has become law, with what limits and from what date. Check this on the Bank of Russia's website.\n\nAccording to an announcement by the Bank of Russia in May 2025, [[Дериватив|derivatives]] linked to cryptocurrencies may be offered only to [[Квалифицированный инвестор|qualified investors]] and without delivery of the coins themselves. Our sources do not confirm Russia's participation in the [[CARF|CARF]] exchange. That does not affect the duty to file a tax return, and the bank sees incoming payments to your card in any case.\n\n**A common mistake** is to start gathering documents in the year of the sale. The purchase may have taken place five years ago on an exchange that no longer lets you in.\n\n**Takeaway.** In Russia you declare income from cryptocurrency yourself, and the amount of tax depends on whether you can prove your costs.",
        },
        {
          q: "Your taxable income from selling coins for the year is 2.5 million roubles. What is the tax at 13% up to 2.4 million and 15% above that?",
          options: ["375,000 roubles", "327,000 roubles", "325,000 roubles"],
          explain:
            "On 2.4 million, 312,000 is taken, and 15% only on the 100,000 of excess, another 15,000. Crossing the threshold does not raise the rate on the whole amount.",
        },
        {
          sources: [
            "Digital Policy Alert: Law No. 418-FZ",
            "DexNews: tax rates, a summary of a TASS report",
            "GMT Legal: how to declare income",
            "CryptoreNews: lawyers' views on swaps",
            "ChainCatcher: the bill's first reading",
            "Bank of Russia: instruments for qualified investors",
          ],
        },
      ],
    },
    "m14-8": {
      title: "The UAE, Singapore and Hong Kong",
      blocks: [
        {
          text: "**This is an overview, not tax advice.** The rules change every year, and the lesson's sources date from no later than mid-2026. Before you decide, check with your country's tax authority or with an adviser. The calculations in the examples are simplified.\n\nThese three jurisdictions are often called tax-free. For personal investments that is close to the truth, but each has a line beyond which investing becomes a [[Предпринимательский доход|business]]. And a light tax by no means implies free access to leverage. In the three cards, compare the first row with the fourth.\n\n**The UAE.** There is no income tax and no [[Прирост капитала|capital gains]] tax for private individuals here. Businesses pay 9% on profits above 375,000 dirhams. A business run by an individual falls under this tax when its annual turnover exceeds a million dirhams, and income from personal investments does not count as business.",
        },
        null,
        {
          text: "Say two people each earned 575,000 dirhams. The first sold their own long-held savings in coins and pays no tax. The second runs an exchange business with a turnover of several million and will pay 9% on 200,000, or 18,000.\n\nIn Dubai, exchanges are licensed by the regulator VARA, and [[Дериватив|derivatives]] require a separate permit. Its rules of 31 March 2026 allow [[Розничный клиент|retail clients]] to use them with leverage of no more than five. This information cannot be carried over to the other emirates. Collection of data under [[CARF|CARF]] is planned for 2027, and the first exchange for 2028.\n\n**Singapore.** Profit from a personal investment is, as a rule, not taxed, whereas profit from trading as an occupation is. They are told apart by the purpose of the purchase, the frequency of trades and the holding period. A coin-to-coin swap follows the same rule. Someone who bought a coin and sold it five years later, and someone who lives on daily trades, may get different answers for the same profit.",
        },
        null,
        {
          text: "An exchange needs a licence from the regulator, MAS, under the Payment Services Act. The approach to private clients is strict: under measures introduced from mid-2024, venues may not give them credit or leverage, nor accept local credit cards. According to industry reviews, collection of information under CARF will begin in 2027, and exchange in 2028.\n\n**Hong Kong.** There is no capital gains tax here either. But trading carried on as a business is subject to profits tax if the source of the profit is in Hong Kong. The tax authority's approach is set out in the practice note DIPN 39.",
        },
        null,
        {
          text: "A centralised venue that operates in Hong Kong or advertises its services there must hold a licence from the SFC. Under the rules of February 2026, [[Бессрочный фьючерс (перп)|perpetual futures]] are available only to professional investors. A bill published in May 2026 proposes introducing CARF from 1 January 2027; we have not confirmed that it has been passed.\n\nOur sources do not say directly how coin-to-coin swaps are treated in the UAE and Hong Kong. That they are not taxed for a private investor is only an inference from the general rule.\n\n**The reliefs are for residents only.** An account on a Dubai exchange, or even a local visa, does not by itself end your [[Налоговое резидентство|tax residence]] in your previous country. If your home, your family and most of your days are still there, it will most likely go on treating your income as its own. And some countries charge a [[Налог на выезд|tax on gains not yet realised]] when you leave. The rules need to be checked on both sides, and before you move.\n\n**A common mistake** is to launch a round-the-clock bot and consider yourself a passive investor because no company has been registered. A business can also be recognised from the activity itself.\n\n**Takeaway.** Zero tax here rests on two conditions: you really are a resident, and your operations really are personal investments.",
        },
        {
          q: "A person lives and works all year round in a country that taxes its residents' worldwide income. They sold coins at a profit on a licensed exchange in Dubai. What about the tax?",
          options: [
            "There is no tax: the trade was made in the UAE",
            "The country where they live collects the tax",
            "They must pay 9% in the UAE, and that is all",
          ],
          explain:
            "The exchange's address does not change [[Налоговое резидентство|residence]]. And the 9% rate applies to business profits in the UAE and has nothing to do with a personal sale.",
        },
        {
          sources: [
            "Aladly: UAE taxes and cryptocurrency",
            "Afridi & Angell: businesses run by individuals in the UAE",
            "Ronin Legal: VARA licences",
            "ACX Compliance: VARA rules on derivatives",
            "Sievert Consulting: CARF in the UAE",
            "Crowe: personal taxes in Singapore",
            "FinReg.sg: payment services licences",
            "Bloomberg: restrictions for private clients in Singapore",
            "Followin: the order in which countries join CARF",
            "Tax.hk: Hong Kong taxes and cryptocurrency",
            "Elliptic: licences in Hong Kong",
            "Cointelegraph: SFC rules on perpetual futures",
            "PwC: Hong Kong's CARF bill",
          ],
        },
      ],
    },
    "m14-9": {
      title: "Japan and Switzerland",
      blocks: [
        {
          text: "**This is an overview, not tax advice.** The rules change every year, and the lesson's sources date from no later than mid-2026. Before you decide, check with your country's tax authority or with an adviser. The calculations in the examples are simplified.\n\nThe last two countries show opposite approaches. Japan taxes profit, sometimes very heavily. Switzerland usually leaves a private individual's profit alone, but taxes the assets themselves every year. In the first, the tax depends on what you did; in the second, on what you own.\n\n**Japan.** Profit from cryptocurrency counts as “miscellaneous income” and is taxed on a [[Прогрессивная шкала|progressive scale]]. At the top it reaches about 55%: 45% national tax and 10% local tax. This is the [[Предельная ставка|marginal rate]] for the very highest incomes, not the share everyone hands over. In the card, look at it together with the row on swaps.",
        },
        null,
        {
          text: "A coin-to-coin swap is taxed on its value in yen at the time of the trade. Say you swapped a coin bought for 1 million yen for another when it was worth 6 million. At an illustrative average rate of 30%, the tax on the 5 million profit is 1.5 million. If the new coin falls by 80% the following year, 1.2 million of it will be left, less than the tax due. The higher the rate, the more dangerous it is to keep the money set aside for it in coins.\n\nA move to a flat rate of 20% has been proposed, possibly from 2028. In May 2026 our source did not yet regard it as law, and we have not confirmed a final decision. A headline about reform does not change the tax for the current year.\n\nAccording to an industry handbook, spot exchanges register under the Payment Services Act and derivatives providers under the Financial Instruments and Exchange Act, and [[Плечо|leverage]] for private individuals cannot exceed 2. Japan has been collecting information under [[CARF|CARF]] since 1 January 2026.\n\n**Switzerland.** [[Прирост капитала|Capital gains]] on private assets are exempt from tax. But coins have to be declared at their year-end price: they form part of the base for [[Налог на состояние|wealth tax]]. Note this proviso in the card.",
        },
        null,
        {
          text: "Say coins were bought for 40,000 francs and are worth 100,000 by the end of the year. At an illustrative rate of 0.4% and ignoring deductions, the tax will be 400 francs, although you sold nothing. If a year later they fall to 30,000, you will be at a loss and will still pay 120. Find out the actual rate and the tax-free amount in your canton.\n\nThe exemption of profit is not unconditional either. Anyone whom the Federal Tax Administration recognises as a professional trader under its Circular No. 36 is subject to income tax. If you trade often or with borrowed money, find out your status in advance. Our sources do not say directly how coin swaps are treated; their exemption for a private individual is an inference from the general rule.\n\nThe country has no single crypto licence: an exchange business joins a self-regulatory organisation for combating money laundering, and some kinds of activity need a licence from the regulator, FINMA. We did not find a specific rule on leverage for private individuals. CARF does not apply here in 2026; it may start no earlier than 2027.\n\n**A common mistake** is to file nothing because “there is no tax on profit anyway”. The duty to declare and the duty to pay exist separately.\n\n**Takeaway.** In any country, ask the five questions from our cards, find the answers from the tax authority and the regulator, and write down the date. It is the same habit as throughout the course: before you put money at risk, check the claim against its source and work out the bad outcome.",
        },
        {
          q: "Two private investors, one in Japan and one in Switzerland, held coins that rose in value all year and did not make a single transaction. Which of them may owe tax for the year because of these coins?",
          options: ["Only the resident of Japan", "Only the resident of Switzerland", "Neither of them"],
          explain:
            "Japanese tax on profit arises on a sale or a swap. Swiss [[Налог на состояние|wealth tax]] is calculated on the value of the assets at the end of the year, even if there were no trades.",
        },
        {
          sources: [
            "Wag3s: tax in Japan and the proposed reform",
            "FinWiki: licences and leverage in Japan",
            "CoinsPaid Media: 48 countries begin collecting data",
            "Tax Law Blog: guidance from the Zurich tax authority",
            "Bucher Tax: professional trader status",
            "Morgan Hartley Consulting: licences in Switzerland",
            "Regfollower: CARF timelines in Switzerland",
          ],
        },
      ],
    },
  },
};
