export const SRC = "0d9bd854";

export default {
  Криптовалюта: [
    "Cryptocurrency",
    "A digital asset whose ownership is recorded on a blockchain. Whoever holds the key controls it.",
  ],
  DeFi: [
    "DeFi",
    "Decentralised finance: swaps, loans and other services run by smart contracts rather than a bank or an exchange.",
  ],
  "Торговая идея": [
    "Trading idea",
    "An assumption about how the price will behave, written down as an exact rule: when to buy, when to sell and for what amount.",
  ],
  Бэктест: [
    "Backtest",
    "A calculation of what a trading rule would have produced on past prices. It helps weed out weak ideas but promises nothing about future results.",
  ],
  Эталон: [
    "Benchmark",
    "A simple choice that a strategy is compared with over the same period: holding the same coin, holding BTC or staying in cash.",
  ],
  Доходность: [
    "Return",
    "The change in capital over a given period as a percentage of the starting amount. Growth from 1,000 to 1,200 is a return of 20%.",
  ],
  Волатильность: [
    "Volatility",
    "The size of price swings. It tells you how strongly the price usually moves, but not in which direction.",
  ],
  Комиссия: [
    "Fee",
    "A payment to an exchange, a service or a network for an operation. It is charged whether or not the operation made a profit.",
  ],
  Проскальзывание: [
    "Slippage",
    "The difference between the price you expected and the price at which the order was filled. It grows with the size of the order and during sharp market moves.",
  ],
  Блокчейн: [
    "Blockchain",
    "A shared ledger of transactions whose copies are kept and checked by independent participants. Entries are grouped into blocks, and each block refers to the previous one.",
  ],
  Блок: [
    "Block",
    "A batch of transactions added to the blockchain as a whole, together with the hash of the previous block.",
  ],
  Хеш: [
    "Hash",
    "A short fingerprint of data with a fixed length. Any change to the data alters it beyond recognition.",
  ],
  Nonce: [
    "Nonce",
    "A number in a block that a miner keeps changing in search of a suitable hash. In Ethereum the same name is given to the sequence number of a transaction sent from one address.",
  ],
  Транзакция: [
    "Transaction",
    "A signed instruction to the network: to transfer coins or to call a smart contract. Once it has been finally recorded, it cannot be reversed.",
  ],
  Узел: [
    "Node",
    "A computer that keeps a copy of the blockchain and checks blocks and transactions itself against the network's rules.",
  ],
  Консенсус: [
    "Consensus",
    "The rules by which independent nodes arrive at a single version of the transaction history.",
  ],
  "Proof-of-Work": [
    "Proof-of-Work",
    "Proof of work: the right to add a block goes to whoever is first to solve a puzzle by trial and error. The network is protected by the cost of hardware and energy.",
  ],
  "Proof-of-Stake": [
    "Proof-of-Stake",
    "Proof of stake: blocks are created and confirmed by participants who have put up collateral in the network's coins. Cheating costs them that collateral.",
  ],
  Майнинг: [
    "Mining",
    "Searching for blocks by trying hash after hash on a Proof-of-Work network, in return for new coins and fees.",
  ],
  Валидатор: [
    "Validator",
    "A participant in a Proof-of-Stake network who has put up collateral, proposes blocks and votes on other participants' blocks.",
  ],
  Подтверждение: [
    "Confirmation",
    "The block containing your transaction, and each block after it. The more confirmations there are, the harder it is to reverse the transaction.",
  ],
  "Атака 51 %": [
    "51% attack",
    "Seizing most of a network's power. It makes it possible to rewrite recent blocks and to keep transfers from going through, but not to forge other people's signatures.",
  ],
  Bitcoin: ["Bitcoin", "A Proof-of-Work network and its coin, BTC, whose supply is capped at 21 million."],
  Халвинг: [
    "Halving",
    "Cutting the block reward in half. On the Bitcoin network this happens every 210,000 blocks, roughly once every four years.",
  ],
  Эмиссия: [
    "Issuance",
    "The creation of new coins or tokens. It reduces the share of those holders who do not receive any of the new coins.",
  ],
  Ethereum: [
    "Ethereum",
    "A blockchain that runs smart contracts. Its own coin, ether (ETH), is used to pay for operations and as validators' collateral.",
  ],
  "Смарт-контракт": [
    "Smart contract",
    "A program on a blockchain that can hold assets and manage them according to the rules in its code.",
  ],
  Токен: [
    "Token",
    "An asset whose records are kept by a smart contract on someone else's network. It is identified by the network and the contract address, not by its name.",
  ],
  Стейблкоин: [
    "Stablecoin",
    "A token whose price is meant to equal that of another asset, usually the dollar. The peg rests on reserves, collateral or an algorithm, and it can break.",
  ],
  "Потеря привязки": [
    "Depeg",
    "A noticeable deviation of a token's price from the asset it is meant to equal. It can be temporary or permanent.",
  ],
  Фиат: ["Fiat", "Ordinary government money: dollars, euros, roubles and other currencies."],
  Эмитент: ["Issuer", "The party that issued an asset and answers for the promises attached to it."],
  Газ: [
    "Gas",
    "A measure of computational work in Ethereum and similar networks. The fee equals the gas used multiplied by its price.",
  ],
  "Второй уровень (L2)": [
    "Layer 2 (L2)",
    "A network that carries out operations separately from the main blockchain but relies on it for their final confirmation.",
  ],
  Роллап: [
    "Rollup",
    "A layer 2 network that writes transactions to the main blockchain in compressed batches and splits the fee among its users.",
  ],
  Секвенсор: ["Sequencer", "The rollup operator that accepts transactions and decides their order."],
  Кошелёк: [
    "Wallet",
    "A program or device that stores keys and signs transactions. The coins themselves are recorded on the blockchain.",
  ],
  "Кастодиальное хранение": [
    "Custodial storage",
    "Storage in which a company holds the keys, and all you have is a claim on it to return the coins.",
  ],
  "Самостоятельное хранение": [
    "Self-custody",
    "Storage in which only you have the keys. You need nobody's permission to make a transfer, but nobody will restore lost access either.",
  ],
  "Приватный ключ": [
    "Private key",
    "A secret number used to sign transactions. Whoever knows it controls the coins at the matching address.",
  ],
  "Публичный ключ": [
    "Public key",
    "A number derived from the private key. It lets anyone check a signature without knowing the secret.",
  ],
  Адрес: [
    "Address",
    "A public identifier of a recipient on a blockchain. It can be used to send coins and to view the transaction history, but not to spend anything.",
  ],
  "Сид-фраза": [
    "Seed phrase",
    "A set of words, usually 12 or 24, from which all the keys of a wallet are derived. It gives full access to the coins from any device.",
  ],
  "Цифровая подпись": [
    "Digital signature",
    "Proof that the owner of a key approved exactly this message or transaction. It does not reveal the key itself.",
  ],
  "Обозреватель блоков": [
    "Block explorer",
    "A website where you can view the transactions, address balances and contracts of a particular network.",
  ],
  "Отравление адреса": [
    "Address poisoning",
    "A scam in which an address resembling a familiar one is slipped into your transaction history in the hope that you will copy it.",
  ],
  "Разрешение (approve)": [
    "Approval (approve)",
    "A right, recorded on the blockchain, for another address to spend your token up to a limit. It stays in force until it is used up or revoked.",
  ],
  Permit: [
    "Permit",
    "A way to grant approval to spend tokens by signing a message, without a transaction of your own and without paying for gas.",
  ],
  Фишинг: [
    "Phishing",
    "Tricking people into giving away passwords, a seed phrase or a signature by means of a fake website, email or message.",
  ],
  "Rug pull": [
    "Rug pull",
    "A scam in which the creators of a project walk off with the money or liquidity put into it and leave buyers holding a worthless token.",
  ],
  "Памп и дамп": [
    "Pump and dump",
    "A scheme in which the organisers buy up a coin in advance, drive up its price with advertising and sell it to the buyers they have drawn in.",
  ],
  "Финансовая пирамида": [
    "Ponzi scheme",
    "A scheme that pays “income” out of new participants' contributions and collapses when their inflow weakens.",
  ],
  "Аппаратный кошелёк": [
    "Hardware wallet",
    "A separate device that stores keys and signs transactions inside itself, without handing the keys to the computer.",
  ],
  "Горячий кошелёк": [
    "Hot wallet",
    "A wallet whose keys are on a device connected to the internet. Convenient, but vulnerable to malware.",
  ],
  "Холодное хранение": ["Cold storage", "Storage in which the keys never reach a device connected to the internet."],
  Мультиподпись: [
    "Multisig",
    "A rule under which an operation needs signatures from several keys, for example any two of three.",
  ],
  "Двухфакторная аутентификация": [
    "Two-factor authentication",
    "A login that needs a second confirmation besides the password: a code from an app or a physical key.",
  ],
  P2P: [
    "P2P",
    "Buying or selling directly between people. The platform usually holds the seller's coins until the payment is confirmed.",
  ],
  KYC: [
    "KYC",
    "Verification of a customer's identity from documents, carried out by exchanges and other financial services.",
  ],
  "Централизованная биржа (CEX)": [
    "Centralised exchange (CEX)",
    "A company that holds its customers' money and matches their orders on its own server. Trades are recorded in its database, not on the blockchain.",
  ],
  Стакан: ["Order book", "A list of pending buy and sell orders with their prices and sizes."],
  Спред: [
    "Spread",
    "The difference between the best seller's price and the best buyer's price. At exchange services the same word is used for the markup over the market rate.",
  ],
  Ликвидность: [
    "Liquidity",
    "The ability to buy or sell the amount you need quickly, with hardly any effect on the price.",
  ],
  "Рыночная заявка": [
    "Market order",
    "An instruction to buy or sell immediately at the prices available. The final price is not known in advance.",
  ],
  "Лимитная заявка": [
    "Limit order",
    "An instruction to buy no higher or sell no lower than a set price. It may be filled in part or not at all.",
  ],
  "Стоп-заявка": [
    "Stop order",
    "An order that becomes a market or limit order when the price reaches a set level. It does not guarantee a fill at that level.",
  ],
  Мейкер: [
    "Maker",
    "The side of a trade whose order was already sitting in the order book. It often pays a lower fee.",
  ],
  Тейкер: ["Taker", "The side of a trade that takes an order already sitting in the order book."],
  Маркетмейкер: [
    "Market maker",
    "A participant who constantly places buy and sell orders, earning on the spread and taking risk on price moves.",
  ],
  "Риск контрагента": [
    "Counterparty risk",
    "The danger that an exchange, an issuer or another party cannot or will not meet its obligation to you.",
  ],
  "Доказательство резервов": [
    "Proof of reserves",
    "A report in which an exchange shows its coins as of a certain date. Without full information on its debts, it does not prove solvency.",
  ],
  "API-ключ": [
    "API key",
    "A secret with which an external program gains access to an exchange account. Its permissions can be limited: reading, trading, withdrawals.",
  ],
  Спот: ["Spot", "A market where the asset itself is bought and sold with immediate settlement."],
  Дериватив: [
    "Derivative",
    "A contract whose value depends on the price of another asset, such as a future or an option.",
  ],
  Фьючерс: [
    "Future",
    "An exchange contract under which one side gains when the asset's price rises and the other when it falls. It is opened against collateral and can be dated or perpetual.",
  ],
  "Срочный фьючерс": [
    "Dated future",
    "A future with a set settlement date. By that date its price converges with the spot price.",
  ],
  Лонг: ["Long", "A position that makes a profit when the price rises and a loss when it falls."],
  "Поддерживающая маржа": [
    "Maintenance margin",
    "The smallest collateral balance at which the exchange does not yet close the position by force.",
  ],
  "Изолированная маржа": ["Isolated margin", "A mode in which a position risks only the collateral set aside for it."],
  "Кросс-маржа": [
    "Cross margin",
    "A mode in which the whole trading account serves as shared collateral. One bad position can take all of it.",
  ],
  "Маркировочная цена": [
    "Mark price",
    "The calculated price of a contract that the exchange uses to value positions and trigger liquidations. It is based on prices from several markets.",
  ],
  "Децентрализованная биржа (DEX)": [
    "Decentralised exchange (DEX)",
    "Smart contracts for swapping tokens straight from a wallet, without handing money over to a company for safekeeping.",
  ],
  "Пул ликвидности": ["Liquidity pool", "A stock of tokens in a smart contract that anyone can trade against."],
  AMM: [
    "AMM",
    "Automated market maker: a contract that calculates the exchange rate by a formula from the pool's reserves, without an order book.",
  ],
  "Поставщик ликвидности": [
    "Liquidity provider",
    "Someone who has put tokens into a pool. They receive a share of the fees and take on the changes in the make-up and value of the reserves.",
  ],
  Своп: ["Swap", "Exchanging one token for another in a single transaction on a decentralised exchange."],
  Арбитраж: [
    "Arbitrage",
    "Buying an asset where it is cheaper and selling it where it is dearer. It evens out prices between venues.",
  ],
  "Влияние на цену": [
    "Price impact",
    "The worsening of the rate caused by your own trade. The larger the trade compared with the pool or the order book, the stronger it is.",
  ],
  "Допуск проскальзывания": [
    "Slippage tolerance",
    "A swap setting: how much less than the amount shown you agree to receive. If the result is worse, the swap is cancelled.",
  ],
  "Непостоянные потери": [
    "Impermanent loss",
    "The shortfall of a share in a pool compared with simply holding the same tokens, leaving fees aside. It arises when the ratio of their prices changes and may remain for good.",
  ],
  "Концентрированная ликвидность": [
    "Concentrated liquidity",
    "A deposit in a pool that works only within a chosen price range. Outside that range it consists of a single token and earns no fees.",
  ],
  Мемпул: [
    "Mempool",
    "The queue of submitted transactions that have not yet made it into a block. On many networks it is visible to everyone.",
  ],
  MEV: ["MEV", "The profit made by choosing which transactions go into a block and in what order."],
  "Сэндвич-атака": [
    "Sandwich attack",
    "Buying just before someone else's swap and selling right after it. The victim gets a worse rate, and the difference goes to the attacker.",
  ],
  Агрегатор: [
    "Aggregator",
    "A service that looks for a favourable swap route across several pools and can split a trade between them.",
  ],
  Протокол: ["Protocol", "In DeFi, a set of smart contracts that provides a financial service: swaps, loans, staking."],
  Залог: [
    "Collateral",
    "An asset that secures a debt. If its value is no longer enough, the collateral is sold by force.",
  ],
  LTV: [
    "LTV",
    "The ratio of a debt to the value of its collateral. A $1,000 loan against $2,000 of collateral has an LTV of 50%.",
  ],
  "Здоровье займа": [
    "Health factor",
    "The value of the collateral multiplied by the liquidation threshold and divided by the debt. Below one, the loan can be liquidated.",
  ],
  "Загрузка пула": [
    "Pool utilisation",
    "The share of deposits lent out to borrowers. The higher it is, the higher the rates and the less money is available for withdrawal.",
  ],
  APR: [
    "APR",
    "An annual rate that leaves out interest on interest. In DeFi it usually reflects the current pace of accrual and changes all the time.",
  ],
  APY: [
    "APY",
    "The annual yield on the assumption that everything earned is reinvested and the rate stays the same all year.",
  ],
  Фарминг: [
    "Farming",
    "Placing money in protocols to earn rewards, which are usually paid in the project's own token.",
  ],
  Стейкинг: [
    "Staking",
    "Putting coins up as collateral for running a Proof-of-Stake network, in exchange for a reward. Advertising often uses the word for any kind of deposit.",
  ],
  "Ликвидный стейкинг": [
    "Liquid staking",
    "Staking through a protocol that issues a receipt token. The receipt can be sold or pledged, but its price can fall below the value of the coins.",
  ],
  Слэшинг: [
    "Slashing",
    "Confiscation of part or all of a validator's collateral for a serious breach of the network's rules.",
  ],
  Мост: [
    "Bridge",
    "A service for moving value between blockchains. It often locks coins on one network and issues receipts for them on another.",
  ],
  "Обёрнутый токен": [
    "Wrapped token",
    "A receipt token for another asset locked in a contract or held by a custodian. It is worth something only as long as the backing is intact and accessible.",
  ],
  Оракул: ["Oracle", "A service that feeds external data to smart contracts, most often prices."],
  Аудит: [
    "Audit",
    "A review of a specific version of code by outside specialists. It lowers the chance of bugs but does not rule them out, nor does it insure against losses.",
  ],
  "Ключ администратора": [
    "Admin key",
    "A key with special rights in a contract: to change settings or code, to halt operations, sometimes to control deposits.",
  ],
  Альткоин: ["Altcoin", "Any cryptocurrency other than bitcoin. Stablecoins are not usually counted as altcoins."],
  Мемкоин: [
    "Memecoin",
    "A coin that has sprung up around a joke or an image. It gives no right to any income, and its price rests on public attention.",
  ],
  "Токен управления": [
    "Governance token",
    "A token that gives a vote in decisions about the protocol. By itself it gives no right to the protocol's profit or assets.",
  ],
  Капитализация: [
    "Market capitalisation",
    "The price of a coin multiplied by the number of coins in circulation. It equals neither the money invested nor the sum that could be raised by selling.",
  ],
  FDV: [
    "FDV",
    "Fully diluted valuation: the token price multiplied by its entire supply, including the part not yet in circulation.",
  ],
  Опцион: [
    "Option",
    "A contract that gives the buyer the right to buy or sell an asset at an agreed price and obliges the seller to settle.",
  ],
  Колл: ["Call", "An option to buy. At expiry it is worth something if the asset's price is above the strike."],
  Пут: ["Put", "An option to sell. At expiry it is worth something if the asset's price is below the strike."],
  Страйк: ["Strike", "The price at which an option gives the right to buy or sell the asset."],
  "Премия опциона": [
    "Option premium",
    "The price of the option itself. The buyer pays it to the seller and does not get it back.",
  ],
  Экспирация: ["Expiry", "The moment when an option or a dated future ends and is settled."],
  "Подразумеваемая волатильность": [
    "Implied volatility",
    "The size of future price swings built into an option's market price. The higher it is, the more expensive the option.",
  ],
  Контанго: ["Contango", "A situation in which a dated future costs more than the asset itself."],
  Бэквордация: ["Backwardation", "A situation in which a dated future costs less than the asset itself."],
  RWA: [
    "RWA",
    "Tokens representing rights to assets outside the blockchain: gold, bonds, property. They depend on the issuer, the custodian and the law.",
  ],
  "Фундаментальный анализ": [
    "Fundamental analysis",
    "Valuing an asset by what stands behind it: the owner's rights, demand for the product, revenue and the issuance rules.",
  ],
  "Выручка протокола": [
    "Protocol revenue",
    "The part of users' fees that stays with the protocol after payments to capital providers. It does not always reach token holders.",
  ],
  Сжигание: ["Burning", "The irreversible destruction of tokens. It reduces supply only if it exceeds new issuance."],
  Токеномика: [
    "Tokenomics",
    "The rules for issuing, distributing and using a token: how much of it there will be, who will get it and when, and what it is needed for.",
  ],
  Разводнение: ["Dilution", "The shrinking of a holder's share because new tokens enter circulation."],
  Вестинг: [
    "Vesting",
    "The schedule by which the team and early investors gradually gain the right to dispose of their tokens.",
  ],
  Разблокировка: ["Unlock", "The moment when previously locked tokens become available to transfer and sell."],
  Нарратив: [
    "Narrative",
    "A popular story about why an asset should rise in price. It can move the price whether or not it is true.",
  ],
  "Ончейн-метрика": [
    "On-chain metric",
    "A figure calculated from blockchain records: the number of active addresses, transfer volume, total fees.",
  ],
  TVL: [
    "TVL",
    "The value of the assets deposited in a protocol. It moves with their prices and may count the same money several times.",
  ],
  "Фиктивная торговля": [
    "Wash trading",
    "Trades with oneself or by collusion that create the appearance of turnover and demand.",
  ],
  Аирдроп: [
    "Airdrop",
    "A free distribution of tokens, usually for past use of a service. The expectation of one inflates activity, and scammers often operate under its guise.",
  ],
  "Японская свеча": [
    "Japanese candlestick",
    "A record of trading over a period of time in four prices: open, high, low and close. The candle does not keep the order in which the price moved within the period.",
  ],
  "Тень свечи": [
    "Candle wick",
    "The thin line from the body of a candle to its high or low: prices the market visited but did not stay at by the close.",
  ],
  "Объём торгов": ["Trading volume", "The number of coins that changed hands over a period, or their value."],
  Таймфрейм: ["Timeframe", "The duration of one candle: for example, an hour, four hours or a day."],
  "Логарифмическая шкала": [
    "Logarithmic scale",
    "A scale on which equal percentage changes take up equal distances: the way from 1 to 2 is as long as the way from 100 to 200.",
  ],
  Индикатор: ["Indicator", "A value calculated from past prices or volumes. It describes what has already happened."],
  "Скользящая средняя": [
    "Moving average",
    "The average of the last several closing prices (SMA), recalculated on every candle. It smooths out swings but lags behind.",
  ],
  EMA: [
    "EMA",
    "Exponential moving average: recent prices carry more weight in it than old ones, so it responds faster than the simple one.",
  ],
  RSI: [
    "RSI",
    "Relative strength index: a number from 0 to 100 showing what share of the recent price movement was upward.",
  ],
  "Перекупленность и перепроданность": [
    "Overbought and oversold",
    "Conventional names for very high and very low values of an indicator such as RSI. They speak of the recent move and do not promise a reversal.",
  ],
  "Полосы Боллинджера": [
    "Bollinger Bands",
    "Two lines above and below a moving average, usually two standard deviations of the price away from it.",
  ],
  "Стандартное отклонение": [
    "Standard deviation",
    "A measure of spread: how far values usually stray from their average.",
  ],
  "Канал Дончиана": ["Donchian channel", "The highest and the lowest price over a given number of preceding candles."],
  Параметр: [
    "Parameter",
    "A number in a rule or an indicator that a person chooses: the length of an average, a threshold, the distance to a stop.",
  ],
  "Разминка индикатора": [
    "Indicator warm-up",
    "The first candles of the history, on which the indicator does not yet have enough data and there can be no signals.",
  ],
  "Технический анализ": [
    "Technical analysis",
    "An attempt to judge future price movement from past prices and volumes.",
  ],
  "Случайное блуждание": [
    "Random walk",
    "A series in which each next step is random and does not depend on the previous ones. On a chart it easily passes for a real price.",
  ],
  Тренд: [
    "Trend",
    "A lasting price movement mostly in one direction. Its start and end are reliably visible only in hindsight.",
  ],
  "Поддержка и сопротивление": [
    "Support and resistance",
    "Prices near which a fall (support) or a rise (resistance) used to stop.",
  ],
  "Предвзятость подтверждения": [
    "Confirmation bias",
    "The tendency to notice and remember what agrees with our view and to overlook the rest.",
  ],
  "Свечная модель": [
    "Candlestick pattern",
    "A combination of one or more candles of a particular shape, credited with the ability to predict the price.",
  ],
  "Базовая частота": [
    "Base rate",
    "How often an event happens on its own, without any signal. The share of successful forecasts is compared with it.",
  ],
  "Торговое правило": [
    "Trading rule",
    "A description of entry, exit and position size so unambiguous that anyone who follows it will make the same trades.",
  ],
  Сигнал: [
    "Signal",
    "The moment when an entry or exit condition is met. In the program it is determined at a candle's close and executed at the next candle's open.",
  ],
  Перерисовка: [
    "Repainting",
    "A change in an indicator's past readings after new prices arrive. It makes the history look better than it really was.",
  ],
  "Скрытая ставка": [
    "Hidden bet",
    "A market condition without which a strategy stops making money: for example, a rising price or the price staying within a range.",
  ],
  Бета: [
    "Beta",
    "How sensitive the result is to the coin's price. With a beta of 0.5, a 10% move in the coin changes the account by 5% in the same direction on average.",
  ],
  "Торговое преимущество": [
    "Trading edge",
    "A lasting ability to earn more after costs than a passive position with comparable risk.",
  ],
  "Доля выигрышей": [
    "Win rate",
    "The share of trades closed at a profit. Without the sizes of the wins and losses it does not tell you whether the strategy pays.",
  ],
  "Хвостовой риск": ["Tail risk", "The danger of a rare but very large loss, which a short history may not contain."],
  "DCA (покупка частями)": [
    "DCA (buying in instalments)",
    "Buying for the same amount at equal intervals regardless of the price. It makes the result less dependent on the day you enter, but does not protect you from a long decline.",
  ],
  "Усреднение убытка": [
    "Averaging down",
    "Buying more of an asset that has fallen in price so as to lower the average entry price. It increases the amount you can lose.",
  ],
  "Следование за трендом": [
    "Trend following",
    "An approach in which you buy after a rise has begun and sell after a fall has begun, counting on the move to continue.",
  ],
  Пробой: ["Breakout", "The price moving beyond a previous high, a previous low or the boundary of a range."],
  Боковик: ["Sideways market", "A period when the price moves back and forth within a range with no clear direction."],
  Пила: [
    "Whipsaw",
    "A string of false signals in a sideways market: time after time the rule buys higher and sells lower.",
  ],
  "Возврат к среднему": [
    "Mean reversion",
    "The assumption that after a sharp deviation the price will return to its usual level, and the strategies that bet on it.",
  ],
  "Режим рынка": [
    "Market regime",
    "The prevailing character of price movement over a period: rise, fall or sideways market. It can be identified with confidence only in hindsight.",
  ],
  Мартингейл: [
    "Martingale",
    "Raising the stake after every loss so as to win everything back with a single win. A long enough losing streak wipes out the account.",
  ],
  "Рыночно-нейтральная стратегия": [
    "Market-neutral strategy",
    "A strategy in which purchases are balanced by sales, so that the result depends little on the general direction of prices.",
  ],
  "Нога сделки": [
    "Leg of a trade",
    "One of the positions that make up a combined trade: for example, the spot purchase or the futures short in carry.",
  ],
  Маркетмейкинг: [
    "Market making",
    "Placing buy and sell orders at the same time to earn on the difference between their prices.",
  ],
  "Неблагоприятный отбор": [
    "Adverse selection",
    "The tendency of a resting order to be filled most often when that is bad for its owner: the other side knows more or acts faster.",
  ],
  "Статистический арбитраж": [
    "Statistical arbitrage",
    "A bet that the prices of assets which used to move together will converge. Nothing guarantees that they will.",
  ],
  "Время под водой": [
    "Time under water",
    "The time from a peak in the account or the price until it gets back to that peak.",
  ],
  "Стоп-лосс": [
    "Stop-loss",
    "An order to close a position when the price has reached a set level against you. It limits the loss but does not guarantee the fill price.",
  ],
  "Тейк-профит": ["Take-profit", "An order to close a position at a profit when the price has reached a set target."],
  "Риск на сделку": [
    "Risk per trade",
    "The share of capital that will be lost if the stop is filled at its set price.",
  ],
  "Размер позиции": [
    "Position size",
    "The number of coins bought or sold, or their full value. Not the same as the amount at risk.",
  ],
  "Ценовой разрыв": [
    "Price gap",
    "A jump in price past intermediate levels with no trades at them. A stop inside the gap is filled at a worse price than the one set.",
  ],
  "Скользящий стоп": [
    "Trailing stop",
    "A stop that follows the price at a set distance while it moves in your favour, and is never moved back.",
  ],
  "Математическое ожидание": [
    "Expected value",
    "The average result of one attempt: each outcome is multiplied by its probability and everything is added up.",
  ],
  Медиана: [
    "Median",
    "The middle of an ordered series: half the values are smaller than it and half are larger. Unlike the mean, it hardly depends on rare record values.",
  ],
  "Критерий Келли": [
    "Kelly criterion",
    "A formula for the share of capital at which capital grows fastest over a long series of bets. It requires exact knowledge of the probabilities and allows very deep drawdowns.",
  ],
  "Риск разорения": ["Risk of ruin", "The probability of losing so much of your capital that you can no longer go on."],
  Корреляция: [
    "Correlation",
    "A measure of how closely two series move together, from −1 to 1: near 1 they change together, near −1 in opposite directions, and near 0 there is no linear relationship.",
  ],
  Диверсификация: [
    "Diversification",
    "Spreading money across investments that lose for different reasons and at different times.",
  ],
  Портфель: ["Portfolio", "All of a person's investments and spare cash, viewed as a whole."],
  "Рыночный риск": [
    "Market risk",
    "The risk of the whole market falling. It cannot be removed by spreading money across coins of that same market.",
  ],
  "Постоянное плечо": [
    "Constant leverage",
    "An unchanging ratio of the position to your own capital. To keep it, you buy more after a rise and sell after a fall.",
  ],
  "Потери от волатильности": [
    "Volatility drag",
    "Growth of capital lagging behind the average return because of swings: plus 10% and minus 10% together give minus 1%. With leverage these losses grow as its square.",
  ],
  Гипотеза: ["Hypothesis", "An assumption framed so that a test can disprove it."],
  "Пре-регистрация": [
    "Pre-registration",
    "Writing down the rule, the data, the benchmark and the condition for success before the test begins. It stops you from fitting the goal to the result you got.",
  ],
  "Журнал попыток": [
    "Attempt journal",
    "A list of all the tests run, including the failed ones. The significance bar is calculated from the number of different attempts in it.",
  ],
  "Заглядывание в будущее": [
    "Look-ahead",
    "A testing error in which a decision relies on information not yet known at the moment of the trade.",
  ],
  "Ошибка выжившего": [
    "Survivorship bias",
    "A distortion of conclusions caused by studying only the surviving coins, funds or traders and leaving out those that vanished.",
  ],
  Делистинг: [
    "Delisting",
    "The removal of a coin or trading pair from an exchange. After that its history often disappears from the available data.",
  ],
  "Множественные проверки": [
    "Multiple testing",
    "Trying many variants on the same data. The more there are, the likelier it is that one of them will look good by chance.",
  ],
  "Метод Монте-Карло": [
    "Monte Carlo method",
    "Repeating a calculation many times with random changes to see the spread of possible results.",
  ],
  "Эмпирическое p-значение": [
    "Empirical p-value",
    "The share of random variants that did no worse than the idea being tested. The smaller it is, the harder it is to put the result down to luck; it is not the probability that the idea is right.",
  ],
  Подгонка: [
    "Overfitting",
    "Fitting a rule or a model to the chance quirks of past data. It improves the result on history, but not in the future.",
  ],
  "Плато параметров": [
    "Parameter plateau",
    "A region of neighbouring parameter values in which the result barely changes. It deserves more trust than a lone peak.",
  ],
  "Торговые издержки": [
    "Trading costs",
    "Everything the trading itself costs: fees, spread, slippage and the holding cost of a position.",
  ],
  Оборот: [
    "Turnover",
    "The total of purchases and sales over a period, often taken relative to capital. Costs grow with it.",
  ],
  "Окно изучения": [
    "Training window",
    "The stretch of history in a walk-forward test on which parameters are chosen or a model is trained.",
  ],
  "Окно проверки": [
    "Test window",
    "The stretch immediately after the training window. The chosen parameters are tried on it without any changes.",
  ],
  "Эффективность walk-forward": [
    "Walk-forward efficiency",
    "The annual excess over the benchmark in the test windows, divided by the average excess in the training windows. Near 1, what was found has held up; near 0 or below, it has not repeated.",
  ],
  Бутстреп: [
    "Bootstrap",
    "A way to estimate the spread of a result: new sets of the same size are drawn at random from the existing trades many times over, with repeats allowed.",
  ],
  "Торговый бот": [
    "Trading bot",
    "A program that sends orders to an exchange by itself according to set rules. It carries out a strategy but does not make it profitable.",
  ],
  API: [
    "API",
    "A set of commands through which one program talks to another: for example, a bot requests prices from an exchange and sends it orders.",
  ],
  "Сверка позиций": [
    "Position reconciliation",
    "Comparing the bot's own records of orders and balances with the exchange's data.",
  ],
  "Аварийный выключатель": [
    "Kill switch",
    "A way, prepared in advance, to stop automated trading or payments immediately and cancel the orders in force.",
  ],
  Задержка: ["Latency", "The time from an event in the market until your response order reaches the exchange."],
  "Высокочастотная торговля": [
    "High-frequency trading",
    "Automated trading in which earnings depend on being able to react a fraction of a second sooner than others.",
  ],
  Колокация: ["Colocation", "Placing a trading computer next to the exchange's servers to get the lowest latency."],
  Скальпинг: [
    "Scalping",
    "Frequent trades lasting seconds or minutes, aimed at very small price moves. Extremely sensitive to costs and latency.",
  ],
  "Машинное обучение": ["Machine learning", "Automatic selection of a rule from examples with known answers."],
  Признак: [
    "Feature",
    "A number that the model receives as input: for example, yesterday's return. It must be known at the moment of the forecast.",
  ],
  "Логистическая регрессия": [
    "Logistic regression",
    "A simple model that adds up features with fitted weights and turns the sum into the probability of an event.",
  ],
  "Метод ближайших соседей": [
    "Nearest neighbours method",
    "A forecast based on a few past examples that most resemble the present one.",
  ],
  "Точность прогноза": [
    "Forecast accuracy",
    "The share of the model's answers that are correct. It takes into account neither the size of price moves nor costs.",
  ],
  "Языковая модель": [
    "Language model",
    "A model trained on a large amount of text to continue text and answer questions. A coherent answer is no guarantee that it is correct.",
  ],
  "Галлюцинация модели": [
    "Model hallucination",
    "A plausible but invented statement by a language model: a fact, a number, a reference or an address.",
  ],
  "Граница знаний модели": [
    "Knowledge cutoff",
    "The date at which the model's training data ends. It learns about later events only from the prompt or through tools.",
  ],
  MCP: ["MCP", "An open protocol by which applications built on language models connect to external tools and data."],
  "ИИ-агент": [
    "AI agent",
    "A program built on a language model that chooses and carries out steps towards a given goal by itself, using the tools available to it.",
  ],
  "Внедрение инструкций": [
    "Prompt injection",
    "An attack on an AI agent: text that the agent takes for a command from its owner is placed in a web page, an email or other data.",
  ],
  "Принцип наименьших прав": [
    "Principle of least privilege",
    "The rule of giving a program or a person only the access without which the task cannot be done.",
  ],
  "Абстракция счёта": [
    "Account abstraction",
    "A wallet design in which code decides whether an operation is allowed: it can check limits, time limits and several different keys.",
  ],
  "Сессионный ключ": [
    "Session key",
    "An additional key for a smart account, with limited rights and a limited lifetime. The owner can revoke it with the main key.",
  ],
  "Спонсор газа": [
    "Gas sponsor",
    "A service or contract that pays the network fee on the user's behalf, either for free or in exchange for another token.",
  ],
  "Белый список": ["Allowlist", "A list of recipients or actions that are permitted. Everything else is forbidden."],
  Микроплатёж: ["Micropayment", "A payment of a few cents or less, for example for a single request to a service."],
  x402: [
    "x402",
    "An open standard for paying for web requests: the server replies with code 402 and a price, and the client repeats the request with a signed payment.",
  ],
  "Платёжный посредник": [
    "Payment facilitator",
    "In the x402 standard, a service that checks a signed payment and passes it on to the network, with no way of changing the amount or the recipient.",
  ],
  "Возвратный платёж": [
    "Chargeback",
    "A forced reversal of a card payment through the bank after a dispute with the seller. An ordinary transfer on a blockchain has no such procedure.",
  ],
  Намерение: [
    "Intent",
    "A signed instruction that sets the result of a swap and the worst acceptable terms, and leaves the method to the solver.",
  ],
  "Исполнитель (солвер)": [
    "Solver",
    "A participant who competes for the right to carry out a user's intent and earns on the price difference.",
  ],
  "Голландский аукцион": [
    "Dutch auction",
    "An auction in which the price is gradually lowered until someone accepts it.",
  ],
  "Пакетный аукцион": [
    "Batch auction",
    "Executing orders collected over a short interval together and at a single price, with no advantage for whoever came first.",
  ],
  "Журнал действий": [
    "Action log",
    "A record of what the agent received as input, which tools it called and which payments it made.",
  ],
  "Атака Сивиллы": [
    "Sybil attack",
    "One party creating many seemingly independent participants to inflate reviews, votes or activity.",
  ],
  "Налоговое резидентство": [
    "Tax residence",
    "A person's tie to a country on the basis of which that country taxes their income, usually their income from all over the world. It is determined by that country's law: by days spent there, housing, family and other criteria.",
  ],
  "Налоговое событие": [
    "Taxable event",
    "An operation after which the law requires you to work out a gain or loss: for example, a sale or receiving a reward.",
  ],
  Выбытие: [
    "Disposal",
    "Ceasing to own an asset: selling it, exchanging it or paying for a purchase with it. Which kinds of disposal are taxed depends on the country.",
  ],
  "Прирост капитала": [
    "Capital gain",
    "The profit made when an investment is sold or exchanged for more than it cost to acquire.",
  ],
  "Стоимость приобретения": [
    "Cost basis",
    "The cost of acquiring an asset, which is deducted from the proceeds when taxable profit is calculated.",
  ],
  FIFO: ["FIFO", "An accounting method in which the earliest purchases are treated as the first to be sold."],
  LIFO: ["LIFO", "An accounting method in which the latest purchases are treated as the first to be sold."],
  "Лицензия криптобиржи": [
    "Crypto exchange licence",
    "Permission from a regulator for a particular company to provide particular services. It guarantees neither the safety of your money nor any income.",
  ],
  "Розничный клиент": [
    "Retail client",
    "A private individual without the status of a professional investor. The law protects them more strongly and limits their access to risky products.",
  ],
  CARF: [
    "CARF",
    "An OECD standard under which crypto platforms report their clients' transactions and the tax authorities of different countries exchange this information.",
  ],
  "Прогрессивная шкала": [
    "Progressive tax scale",
    "An arrangement in which income is divided into bands and each higher band is taxed at a higher rate.",
  ],
  "Предельная ставка": [
    "Marginal rate",
    "The tax rate on the next unit of income earned. Under a progressive scale it is usually higher than the average rate on all your income.",
  ],
  "Необлагаемый минимум": [
    "Tax-free allowance",
    "The part of a year's income or capital gains on which no tax is charged.",
  ],
  "Контракт на разницу (CFD)": [
    "Contract for difference (CFD)",
    "An agreement with a platform to pay out the difference between the opening and closing prices, usually with leverage. The client does not receive the asset itself.",
  ],
  "Срок владения": [
    "Holding period",
    "The time from acquiring an asset to disposing of it. In some countries the tax rate or an exemption from tax depends on it.",
  ],
  "Форма 1099-DA": [
    "Form 1099-DA",
    "A report in which a broker in the US informs the tax authority and the client about sales of digital assets.",
  ],
  MiCA: [
    "MiCA",
    "The European Union's regulation on markets in crypto-assets: common requirements for platforms and issuers. It does not set any taxes.",
  ],
  DAC8: [
    "DAC8",
    "A European Union directive under which crypto platforms collect information on their clients' transactions for the tax authorities from 2026.",
  ],
  "Пул стоимости": [
    "Cost pool",
    "A British accounting method: purchases of the same token are pooled, and on a sale their average cost is deducted.",
  ],
  "Цифровая валюта": [
    "Digital currency",
    "The name for cryptocurrency in Russian law. For tax purposes it is treated as property.",
  ],
  "Налоговая декларация": [
    "Tax return",
    "A report of income and expenses for the year that a person files with the tax authority.",
  ],
  "Квалифицированный инвестор": [
    "Qualified investor",
    "A person or organisation that, on the strength of its capital, experience or knowledge, has access to riskier instruments.",
  ],
  "Предпринимательский доход": [
    "Business income",
    "Income from systematic activity aimed at profit. It can be taxed even where personal investments are exempt from tax.",
  ],
  "Налог на выезд": [
    "Exit tax",
    "A tax that some countries charge when residence ends, as if the assets had been sold on the day of departure.",
  ],
  "Налог на состояние": [
    "Wealth tax",
    "An annual tax on the value of property, regardless of whether there were any sales or profits.",
  ],
};
