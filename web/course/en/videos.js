export default {
  m00: {
    src: "0668defb",
    title: "How the course works and what to expect",
    summary: [
      "The course explains how the market works and where people lose money in it; it does not advise you what to buy.",
      "Among many attempts a brilliant result will turn up without any skill at all, so attempts have to be counted.",
      "A return means something only next to the benchmark, the drawdown and the costs.",
    ],
    scenes: [
      {
        t: "Buying cryptocurrency is easier than understanding what you have bought. This course suggests that you first work things out and do the sums, and only then decide whether your money belongs here.",
      },
      {
        t: "The program has two modes. In learning mode you read the lessons and try the simulators. In work mode you test ideas on real price history. The program sends no orders to an exchange and holds no keys to your money.",
        head: "Two modes",
      },
      {
        t: "Before any investment, ask yourself three questions. Where will the income come from? What has to happen for me to lose money? And could I survive losing the whole amount? If there is no answer, it is too early to decide.",
        kicker: "THREE QUESTIONS",
        points: [
          "Where will the income come from?",
          "How could I lose money?",
          "Could I survive losing the whole amount?",
        ],
      },
      {
        t: "Every trading idea is an assumption about the price, and it can come true by chance. Let ten people each toss a coin ten times. Nobody has any skill, yet a leader has already emerged.",
        head: "Ten participants",
      },
      {
        t: "Among five hundred participants there will almost certainly be someone with at least nine heads. When you go through ideas, settings and coins, you gather the same kind of crowd and pick the lucky one out of it yourself.",
        head: "Five hundred participants",
      },
      {
        t: "That is why the program records tests in a journal and raises the significance bar. The more variants you have looked at, the more convincing the result has to be so that it cannot be put down to luck.",
        head: "Attempts have to be counted",
      },
      {
        t: "The final return hides the road. The red stretch is the drawdown, the fall from a peak. Convert it into your own money and ask yourself whether you could have waited for the end without knowing whether it would come.",
        head: "The result and the road to it",
      },
      {
        t: "Read the report in order. Did the idea beat simple buy and hold? What was the drawdown? How much did fees and slippage take? And can the remaining advantage be told apart from luck?",
        kicker: "HOW TO READ A REPORT",
        points: ["Benchmark", "Drawdown", "Costs", "Significance bar"],
      },
      {
        t: "The course will not tell you what to buy. It will teach you to count attempts, compare a result with the benchmark and spot risk in advance. An idea rejected on history costs you nothing.",
      },
    ],
  },
  m01: {
    src: "7d8d02e7",
    title: "Blockchain and coins",
    summary: [
      "A blockchain is a shared ledger of transfers: forgery in it is noticeable, and rewriting history is very expensive.",
      "The network guarantees that its rules are carried out, but not the coin's price, the honesty of a contract or a stablecoin's reserves.",
      "Every operation costs a fee; layer 2 networks are cheaper but add risks of their own.",
    ],
    scenes: [
      {
        t: "A blockchain is a shared ledger of transfers with no single owner. Let's see why it is hard to forge, where coins come from and what such a network does not guarantee.",
      },
      {
        t: "Each block stores a hash, that is, a fingerprint of the previous one. Change a single amount and the fingerprint no longer matches. A forger would have to redo all the following blocks and outpace the rest of the network.",
        head: "An edit shows at once",
      },
      {
        t: "The right to write a block is expensive. In some networks it is paid for with computation, in others by risking collateral. The more expensive an attack, the more secure the network. And a payment is considered received only after confirmations.",
        head: "Work or collateral",
      },
      {
        t: "The bitcoin block reward halves roughly once every four years, and total issuance will never exceed 21 million coins. This makes the quantity predictable. The price still depends on demand.",
        head: "Bitcoin issuance",
      },
      {
        t: "A smart contract is like a vending machine: it executes its code, bugs included. A token is a contract too. It can be given any name, so a genuine token is recognised by its address, not by its icon.",
        head: "Smart contract",
      },
      {
        t: "A stablecoin promises to be worth a dollar. Behind the promise stand a company's reserves, crypto collateral or just an algorithm. A flat chart says nothing about reliability. Ask what you would get if everyone wanted out at once.",
        head: "Three kinds of stablecoin",
      },
      {
        t: "The network fee equals the amount of work multiplied by the gas price. It does not depend on the amount transferred, so small operations are relatively expensive. You also have to pay for a transaction that fails.",
        head: "The gas fee",
      },
      {
        t: "A layer 2 network bundles many transfers into a single record and splits the fee among the participants. It comes out cheaper, but new dependencies appear: the operator, its contracts and the bridge between the networks.",
        head: "Layer 2",
      },
      {
        t: "The network reliably carries out its rules and keeps the history. It vouches neither for the coin's price, nor for the honesty of a contract, nor for the issuer's reserves. All of that you will have to check yourself.",
      },
    ],
  },
  m02: {
    src: "358a506d",
    title: "Wallets and security",
    summary: [
      "Whoever has the key controls the coins; the seed phrase opens the whole wallet, and you must never tell it to anyone.",
      "Transfers are irreversible, and a signature can give your tokens away: check the network, the address and the meaning of every request.",
      "Split your money by purpose, test recovery in advance and count the full cost of a purchase.",
    ],
    scenes: [
      {
        t: "You can lose coins even while the price is rising: losing the key or signing the wrong thing is enough. In this module we look at how access to money works and how to keep it.",
      },
      {
        t: "If the exchange holds the keys, your balance is its debt to you. If the keys are with you, you need nobody's permission for a transfer, but nobody will restore your access either. You choose whose mistakes to depend on.",
        head: "Who holds the keys",
      },
      {
        t: "All the keys of a wallet are derived from the seed phrase, and the addresses from the keys. There is no way back. That is why you can give your address to a sender, while the phrase is worth as much as all your coins.",
        head: "From phrase to address",
      },
      {
        t: "Write the phrase down by hand and keep two copies in different places. Do not photograph it or type it into websites. Test recovery in advance, while the wallet holds no serious money.",
        kicker: "SEED PHRASE",
        points: [
          "Write it down by hand",
          "Two copies in different places",
          "Do not photograph it or share it",
          "Test recovery",
        ],
      },
      {
        t: "These addresses match at the beginning and the end, but one of them belongs to someone else. Such lookalikes are slipped into your transaction history. Get the address from the recipient, check it in full, check the network and start with a test amount.",
        head: "Lookalike address",
      },
      {
        t: "An approval lets a contract spend your tokens without asking again, and it stays in force after you disconnect from the site. It can be granted even with a free signature. Limit the amount and revoke what you do not use.",
        head: "A forgotten approval",
      },
      {
        t: "Scammers tell different stories, but they want one of three things: a secret, a signature or a transfer. If someone contacted you first, is rushing you and promises income without risk, put the decision off for a day.",
        head: "Scammers' tricks",
      },
      {
        t: "A request for your phrase, a guaranteed income, an extra payment to withdraw your own money. Any one of these signs is enough to end the conversation. A small successful withdrawal proves nothing.",
        kicker: "A REASON TO STOP",
        points: ["They ask for the seed phrase", "They guarantee income", "They demand a payment for withdrawal"],
      },
      {
        t: "Know who holds the keys to each sum of yours. Guard the phrase both from prying eyes and from loss. And read everything you sign: nobody can reverse a transfer on a blockchain.",
      },
    ],
  },
  m03: {
    src: "b751e21c",
    title: "Centralised exchanges (CEX)",
    summary: [
      "The price of a trade depends on the order book and the size of the order, and you pay the fee and the spread whatever the outcome.",
      "A balance on an exchange is the exchange's obligation to you; keeping more there than you need for trading means taking risk for no reason.",
      "A future adds funding and liquidation: with leverage you can guess the direction right and still lose your collateral.",
    ],
    scenes: [
      {
        t: "An exchange brings buyers and sellers together and holds their money. Let's see at what price a trade actually goes through, what it costs and why leverage is dangerous.",
      },
      {
        t: "Pending orders sit in the order book. A market buy takes the cheapest ones first, then ever more expensive ones. The difference between the price on the screen and your average price is called slippage.",
        head: "Order book",
      },
      {
        t: "Increase the size in the simulator and see how many levels the order eats through. And before a real purchase, look at the other side of the order book too: to whom and at what price will you be able to sell?",
        head: "Try it yourself",
      },
      {
        t: "A fee of a tenth of a per cent seems trivial. But you pay it both on the way in and on the way out. After five hundred such round trips, about $37 will be left of $100, even if you lost nothing on the price.",
        head: "The cost of frequent trading",
      },
      {
        t: "A market order is filled immediately, but at a price not known in advance. A limit order caps the price but may not be filled. A stop only triggers one of them and does not protect you from a sharp jump.",
        kicker: "THREE ORDERS",
        points: [
          "Market: immediate, but the price is unknown",
          "Limit: the price is known, the trade is not promised",
          "Stop: a trigger condition, not a price guarantee",
        ],
      },
      {
        t: "On the spot market you buy the coin itself. A future is a contract on its price, opened against collateral. A dated future ends on a set day, while a perpetual one can stay open as long as there is enough collateral.",
        head: "Three markets",
      },
      {
        t: "A perpetual future is kept close to spot by regular payments. When the rate is positive, buyers pay sellers; when it is negative, the other way round. The payment is charged on the whole position, and over months it becomes a large expense.",
        head: "Funding",
      },
      {
        t: "In this example the price first falls and then rises above where it started. With 2x leverage the position survives the dip and ends the journey with a profit.",
        head: "2x leverage",
      },
      {
        t: "The same journey with 10x leverage. A fall of 9.5% is enough for liquidation. The direction was guessed right, but the collateral is lost and the rise happens without you.",
        head: "10x leverage",
      },
      {
        t: "Look at the depth of the order book and count the full cost of a trade. Remember that your balance on an exchange is its debt to you. And with leverage it is not only the final price that matters, but the whole road to it.",
      },
    ],
  },
  m04: {
    src: "84eb33f7",
    title: "Decentralised exchanges (DEX)",
    summary: [
      "In a pool the price is set by the ratio of the reserves: the larger the trade compared with the pool, the worse the rate.",
      "A liquidity provider earns fees but falls behind simple holding whenever the price moves in either direction.",
      "Before a swap, check the token address, the amount after all costs and the minimum you are agreeing to.",
    ],
    scenes: [
      {
        t: "On a decentralised exchange tokens are swapped straight from a wallet, and the rate is calculated by a program. Let's see how it does this and who profits from your swap.",
      },
      {
        t: "Providers put two tokens into a pool and earn fees from the swaps. The price equals the ratio of the reserves, and arbitrageurs keep it near the market price. Anyone can create a pool, so the fact that a token trades says nothing about it.",
        head: "Liquidity pool",
      },
      {
        t: "The pool keeps the product of its reserves constant. The more ether you take out, the more expensive each next portion becomes. A purchase of 5% of the reserve costs about 5% more than the starting price.",
        head: "Product of the reserves",
      },
      {
        t: "A pool will not turn away even a buyer who is far too big. It will simply quote a very bad price. So before you sign, divide what you give by what you get and compare the result with the market.",
        head: "A trade that is too big",
      },
      {
        t: "The pool sells what is rising in price and buys what is falling. When the price changes by a factor of two, the provider falls behind holding by almost 6%; by a factor of four, by 20%. The fees may not be enough to make up for this.",
        head: "Pool versus holding",
      },
      {
        t: "While your swap waits in the open queue, a bot can buy ahead of you and sell right after. How much it takes is limited by your slippage tolerance. A wide tolerance means agreeing to a bad price.",
        head: "Sandwich attack",
      },
      {
        t: "An aggregator splits a trade between pools, and each of them moves less. This helps a large swap. For a small one, the extra gas may cost more than all the savings.",
        head: "A route through several pools",
      },
      {
        t: "Before a swap, check the website, the network and the token address. Work out the rate after all costs. Read what minimum you are agreeing to, and limit the approval to the amount of the trade.",
        kicker: "BEFORE A SWAP",
        points: ["Website, network and token address", "Rate after all costs", "Minimum to receive", "Approval amount"],
      },
      {
        t: "The rate in a pool depends on the size of your trade. A provider's income should be compared with holding the same coins. And only sign a swap whose worst outcome you can accept.",
      },
    ],
  },
  m05: {
    src: "00f1e6fd",
    title: "DeFi protocols",
    summary: [
      "A DeFi loan is secured by collateral, and if the collateral's price falls, it is sold automatically, with a penalty.",
      "Every yield has a payer and a risk; if you cannot name them, you do not know what you are investing in.",
      "Every contract, bridge and oracle adds a way to lose money, and these risks add up.",
    ],
    scenes: [
      {
        t: "Decentralised finance protocols make loans and pay interest without a bank. Let's see where this interest comes from and what has to break for a deposit to be lost.",
      },
      {
        t: "$1,000 has been borrowed against ether worth $2,000. If the price drops below 1,250, part of the collateral will be sold with a penalty. There will be no warning, so you need to know this price in advance.",
        head: "A collateralised loan",
      },
      {
        t: "Every income has a payer: a borrower, a trader, the network or a buyer of the reward token. Break the rate down into its parts. The figure on display usually describes the last few days and promises nothing for a year.",
        head: "Who pays",
      },
      {
        t: "Staking earns a reward for taking part in running the network, but it does not protect you from the coin falling. With liquid staking you are left holding a receipt. In a panic it is bought at a discount, and redemption means waiting in a queue.",
        head: "Staking",
      },
      {
        t: "A bridge locks coins on one network and issues receipts on another. If the vault is hacked, the receipts will stay in your wallet but lose their backing. The risk lasts the whole time you hold them.",
        head: "Bridge",
      },
      {
        t: "An oracle reports prices to a contract. If it looks at a small pool, the price can be pumped up and real money borrowed against inflated collateral. The code will work without a single bug, and the shortfall will fall on the depositors.",
        head: "Oracle",
      },
      {
        t: "Each layer adds its own chance of failure. In this hypothetical example six small risks together come to more than 8% a year. If a failure wipes out the deposit, a rate of 8% does not pay for it.",
        head: "Risks add up",
      },
      {
        t: "Before making a deposit, find out who pays the income, which links you depend on, who can change the code and how the exit works. An audit is useful, but it does not make good any losses.",
        kicker: "BEFORE A DEPOSIT",
        points: [
          "Who pays the income?",
          "Which links do I depend on?",
          "Who can change the code?",
          "How will I get my money out?",
        ],
      },
      {
        t: "Income in protocols arrives little by little, while a loss happens rarely and all at once. So choose simpler set-ups and size your deposit by the worst outcome, not by the rate.",
      },
    ],
  },
  m06: {
    src: "44d50578",
    title: "Asset types",
    summary: [
      "The price of a single coin says nothing about whether it is cheap: look at the owner's rights, the capitalisation and future issuance.",
      "An option and a dated future are contracts with an expiry, and guessing the direction of the price correctly is not enough to make a profit.",
      "A token for a real asset is no more reliable than its issuer, its custodian and your right to redeem it.",
    ],
    scenes: [
      {
        t: "In an exchange's list all assets look alike: an icon and a price. But behind them stand different rights and different risks. Let's learn to tell a coin from a receipt, and a receipt from a contract.",
      },
      {
        t: "Of this educational token, only 15% of the supply is in circulation at first. When the rest comes out, the project's valuation has to grow almost sevenfold just for the price to stay where it is.",
        head: "How many more coins will appear",
      },
      {
        t: "Even bitcoin has lost more than 80% from its peak, and other well-known coins more than 90%. And these are the survivors. Coins that fell and never came back do not make it onto pictures like this.",
        head: "The worst falls",
      },
      {
        t: "An option buyer pays a premium for the right to buy or sell at an agreed price. They cannot lose more than the premium, but to make a profit they have to guess the direction, the size and the timing of the move all at once.",
        head: "Option buyer",
      },
      {
        t: "For the seller it is the other way round: the income is limited to the premium, while the loss can be many times larger. A long run of good months proves nothing, since one crash can take away everything collected.",
        head: "Option seller",
      },
      {
        t: "A dated future often costs more than the coin, but by settlement day the difference disappears. It can be captured by buying the coin and selling the future. For that, the collateral has to withstand any rise in price along the way.",
        head: "The basis converges to zero",
      },
      {
        t: "Between gold or a bond and your token stand a custodian and an issuer. The blockchain confirms only that you own the token. Whether the asset exists and whether you are entitled to receive it is decided outside the network.",
        head: "From asset to token",
      },
      {
        t: "Ask four questions about any asset. What rights does it give? Who owes me what? What is the largest possible loss? And how, and at what cost, will I be able to get out?",
        kicker: "ABOUT ANY ASSET",
        points: [
          "What rights does it give?",
          "Who owes me what?",
          "What is the largest loss?",
          "How and at what cost will I get out?",
        ],
      },
      {
        t: "A low price per unit does not mean cheap. In contracts with an expiry, guessing the direction is not enough. And a token for a real asset is only as reliable as all the intermediaries behind it.",
      },
    ],
  },
  m07: {
    src: "2339a727",
    title: "Fundamental analysis",
    summary: [
      "A protocol's success and a token holder's income are different things: trace whether users' money actually reaches the token.",
      "Issuance and unlocks shrink your share, and the price can fall several-fold even while the network works perfectly.",
      "Blockchain data is accurate, but what it means is not obvious: ask how a metric is calculated and whether it is expensive to inflate.",
    ],
    scenes: [
      {
        t: "Why should a token be worth anything at all? Fundamental analysis will not give you an exact price, but it will help you see what you need to believe for a purchase to make sense.",
      },
      {
        t: "Users pay fees, but most of them usually go to the capital providers. The remainder pays for development. The token may get nothing, even if the service is very popular.",
        head: "Where the money goes",
      },
      {
        t: "Go along the whole chain: fees, protocol revenue, payouts to holders. Then subtract the value of the tokens the project hands out. Quite often it issues more than it buys back.",
        kicker: "FOLLOW THE FLOW",
        points: ["User fees", "Protocol revenue", "Payouts and token buybacks", "Minus new tokens"],
      },
      {
        t: "New tokens shrink your share. If within a year there are two and a half times as many, then at the same project valuation the price will fall by 60%. The issuance schedule can be read in advance.",
        head: "Dilution",
      },
      {
        t: "In the first year there are few sellers, because the team's and investors' tokens are locked. Then they come onto the market. Their holders got them cheaply, and selling can pay off for them even after a deep fall.",
        head: "Unlocks",
      },
      {
        t: "In a single year bitcoin lost more than three quarters of its price. The network kept working by the same rules all that time. What changed were expectations and the willingness to take risk. A good project and a good price are two different questions.",
        head: "Same network, different price",
      },
      {
        t: "Blockchain records are genuine, but interpreting them is not easy. An address is not a person, turnover can be faked, and the total of deposits grows with the price even when depositors are leaving.",
        head: "Metric traps",
      },
      {
        t: "When you see an impressive chart, ask what exactly has been counted and in what units. Is it expensive to fake this growth? And how many times has the same signal appeared with no consequences at all?",
        kicker: "CHECKING A CHART",
        points: [
          "What exactly is counted?",
          "In coins or in dollars?",
          "Is it expensive to fake?",
          "How many false signals were there?",
        ],
      },
      {
        t: "Trace the money to the token, take future issuance into account and check what the metrics mean. And write down your assumption before you buy, together with the condition under which you will admit you were wrong.",
      },
    ],
  },
  m08: {
    src: "325ec850",
    title: "Technical analysis",
    summary: [
      "Candles and indicators are a condensed retelling of past prices and volumes: they add no information about the future.",
      "Trends, levels and patterns show up on a random chart too, so a convincing picture proves nothing.",
      "A chart becomes useful once an observation is written down as an exact rule and tested, with costs, against a benchmark.",
    ],
    scenes: [
      {
        t: "Technical analysis promises to read the future from a chart. Let's work out what a chart actually records and how to tell a useful observation from a trick of the imagination.",
      },
      {
        t: "A candle stores four prices: open, high, low and close. The body shows the result for the period, the wicks its extremes. But what came first, the surge or the fall, you cannot tell from the candle.",
        head: "Four prices",
      },
      {
        t: "Each of these candles is a whole day of trading. On an hourly chart the same days would look different. Draw conclusions only from closed candles: until its period ends, the last one can still change both its size and its colour.",
        head: "Daily candles",
      },
      {
        t: "An indicator is a formula applied to past prices. Turn on two averages and find a major peak. The smoother the line, the later it notices a reversal: you pay for calm with delay.",
        head: "Chart with indicators",
      },
      {
        t: "Almost all indicators describe the direction, strength or range of the recent move. When several of them agree, it is usually the same fact retold several times.",
        kicker: "THREE QUESTIONS",
        points: ["Averages: where the price was going", "RSI: how one-sided", "Bands and channels: how wide"],
      },
      {
        t: "Here are four charts. One is taken from a price series, the others are random walks. Each of them has trends, levels and patterns. Try to guess which one is prices.",
        head: "Which is prices and which is chance?",
      },
      {
        t: "The second chart is the one taken from the price series. Chance also draws convincing patterns, so examples prove nothing. You need to count all the cases and compare them with how the price usually behaves.",
        head: "Answer: the second",
      },
      {
        t: "To test an observation, turn it into a rule. The description must be so precise that two strangers looking at the same candles would make identical trades.",
        kicker: "THE RULE",
        points: [
          "Exchange, coin, timeframe",
          "Entry condition",
          "Exit conditions",
          "Position size",
          "Fill price and costs",
        ],
      },
      {
        t: "A chart describes the past, and the eye finds patterns even in noise. Write your idea down as exact conditions and compare the result after costs with simply holding the coin.",
      },
    ],
  },
  m09: {
    src: "64d475f3",
    title: "Strategies",
    summary: [
      "Every strategy hides a bet: on a rise, on a move continuing, on the price returning or on a calm market.",
      "Frequent small wins are usually paid for with rare large losses, so the share of winning trades tells you little.",
      "A strategy is judged by the value of the whole account after costs and compared with simply holding the coin.",
    ],
    scenes: [
      {
        t: "There are no strategies that make money in every market. Each has conditions in which it loses money, and it is better to learn them before the first trade.",
      },
      {
        t: "One mechanism bets on a rise, another on the move continuing, a third on a calm range. If a bot made 30% while the coin doubled, the credit most likely belongs to the market.",
        head: "Hidden bets",
      },
      {
        t: "Starting in 2020, a lump-sum purchase beat buying in instalments: the price mostly rose. Had we started before a fall, it would have been the other way round. Buying in instalments makes you less dependent on a single day, but it promises no profit.",
        head: "Instalments or lump sum",
      },
      {
        t: "A trend rule buys after a rise has begun and sells after a fall has begun. In a sideways market it loses a little time after time, and it pays off, if it pays off at all, through a few big moves.",
        head: "Trend following",
      },
      {
        t: "Mean reversion works the other way round. Eight trades at plus 5% and two at minus 30% leave less than three quarters of the capital. A high win rate does not save you from a loss.",
        kicker: "MEAN REVERSION",
        points: ["Buys after a sharp fall", "Often wins a little", "Occasionally loses a great deal"],
      },
      {
        t: "A grid buys at each step down and sells one step higher. While the price moves within a range, round trips close one after another and the report looks flawless.",
        head: "Grid in a range",
      },
      {
        t: "When the price moves down, the bot is left with coins bought above the market. The profit line does not show this. Look at the value of the whole account, including the unsold remainder.",
        head: "The price moved down",
      },
      {
        t: "A coin you have bought and an equal short cancel out the price movement, and the income comes from funding. But the rate changes, the collateral ties up capital, and a sharp rise can liquidate the short. A neutral position is risky too.",
        head: "Two legs",
      },
      {
        t: "Ask three things about any strategy: when does it lose, who pays it and for what, and what does it add to simple holding after all costs.",
      },
    ],
  },
  m10: {
    src: "5881d6f9",
    title: "Risk and position size",
    summary: [
      "Losses and gains are not symmetrical: after a fall by half you need a rise of 100%, and you may wait years for it.",
      "Position size is derived from the loss you can accept; too large a stake ruins you even with a profitable strategy.",
      "Coins fall together, and leverage multiplies the damage from swings, so risk is counted for the whole account at once.",
    ],
    scenes: [
      {
        t: "You do not control the future price. But you do decide how much you will lose if you are wrong. This module is about how to make that decision in advance.",
      },
      {
        t: "After a fall of 20% you need a rise of 25%. After a fall by half, a rise of 100%. And if you lose 90%, the remainder has to grow tenfold.",
        head: "Down is easier than up",
      },
      {
        t: "Bitcoin lost more than 80% and took almost three years to get back to its peak. Convert a fall like that into your own money and choose a share at which it would not force you to sell.",
        head: "Years under water",
      },
      {
        t: "First choose the stop, then the loss you can accept. If you are prepared to lose $100 and the stop is $8 below the entry, you can buy 12.5 coins. And leave a margin: a stop does not guarantee the price.",
        kicker: "THE ORDER",
        points: ["Where I admit I am wrong", "How much I am prepared to lose", "How many coins that comes to"],
      },
      {
        t: "Here every trade is profitable on average, but the players risk a quarter of their capital. Most of them go broke: after big losses they have nothing left to win it back with.",
        head: "A favourable game, a big stake",
      },
      {
        t: "As the stake grows, capital first grows faster, then more slowly, and then begins to melt away. The peak is given by the Kelly formula. In the market its position is known only roughly, so traders keep well to the left of it.",
        head: "The Kelly hill",
      },
      {
        t: "Each dot is one day of bitcoin and ether. The cloud is stretched out: their bad days are shared. Ten coins protect you from one project failing but hardly protect you from a market crash.",
        head: "Coins fall together",
      },
      {
        t: "Since the start of 2020 bitcoin has grown several times over. Accounts with 3x and 5x leverage were wiped out in a single day in March, and 2x leverage fell behind simple holding.",
        head: "Leverage on history",
      },
      {
        t: "Start from the loss you can accept, add up the risks of all positions and do not rush the result with leverage. Any edge is useful only to someone who still has money left.",
      },
    ],
  },
  m11: {
    src: "9a17011f",
    title: "Honest testing",
    summary: [
      "The rule, the benchmark and the condition for success are written down before the calculation, and the calculation uses only what was known at the moment of the trade.",
      "The best of many variants looks good even without an edge, so every new attempt raises the bar.",
      "Only data new to an idea adds trust in it: a holdout period, a walk-forward test and paper trading.",
    ],
    scenes: [
      {
        t: "A fine-looking result on history is easy to get. What is hard is to understand whether it means anything. Let's look at how people fool themselves when testing and how to avoid it.",
      },
      {
        t: "First write down the rule and the condition for success. Then calculate the result with costs, compare it with the benchmark and take the number of attempts into account. Test an idea that survives on data it has not seen.",
        head: "The order of a test",
      },
      {
        t: "Both lines are the same rule on the same prices. But the upper one gets the profit of the day at whose close the signal appeared. A shift of one row in a table turns an ordinary strategy into a miracle.",
        head: "Off by one day",
      },
      {
        t: "The future also creeps into the choice of coins. Today's leaders are the ones that survived every fall. The coins that vanished are not in the data, so the past looks safer than it was.",
        kicker: "COULD I HAVE KNOWN THIS",
        points: ["The closing price before the close", "The low before the reversal", "Which coins will survive"],
      },
      {
        t: "Five hundred monkeys buy and sell at random. The best of them looks like a genius, though it knows nothing about the market. By going through five hundred settings, you hold exactly the same contest.",
        head: "The best of five hundred",
      },
      {
        t: "That is why the requirement for a result grows with the number of attempts. For a single test the bar is close to two, for a hundred tests close to three. The program keeps a journal and takes every new setting into account.",
        head: "The bar rises",
      },
      {
        t: "Let's split the history into two parts. A monkey's success in the first says nothing about the second. This is how holdout data exposes overfitting, but only once: after you have looked at it, it is already familiar.",
        head: "Luck does not carry over",
      },
      {
        t: "The more often a rule trades, the more it gives to the exchange. Repeat the test with doubled costs, then watch the idea in paper trading: it cannot be fitted to candles that have yet to come.",
        head: "The cost of each trade",
      },
      {
        t: "A walk-forward test picks parameters on the past many times over and tries them on the next stretch. And random trade shuffling shows what the drawdown could have been with a less lucky order of trades.",
        head: "Full analysis",
      },
      {
        t: "Write down the conditions in advance, count every attempt and trust only new data. Most ideas will fail the test, and every such answer will save you money.",
      },
    ],
  },
  m12: {
    src: "9b38a017",
    title: "Algorithmic trading and AI trading",
    summary: [
      "A bot carries out a rule tirelessly, but it does not make the rule profitable and it adds ways of losing money of its own.",
      "In the race for speed a private trader loses, and a machine learning model easily memorises noise instead of a pattern.",
      "A language model is useful for explanations and for writing rules down; the numbers must come from a reproducible calculation.",
    ],
    scenes: [
      {
        t: "Bots and artificial intelligence promise to trade for you. Let's see what work they really take on and what new risks they bring.",
      },
      {
        t: "A bot receives data, makes a decision and sends an order. Every link can break: the price is stale, the exchange's reply gets lost, a purchase is repeated five times. A test on history does not show such failures.",
        head: "The bot's loop",
      },
      {
        t: "Limits must work independently of the strategy. And remember that closing the program is not enough: positions and orders remain on the exchange until you cancel them.",
        kicker: "BEFORE LAUNCH",
        points: [
          "A key without withdrawal rights",
          "Limits on position and daily loss",
          "Reconciliation with the exchange",
          "Kill switch",
        ],
      },
      {
        t: "A server next to the exchange reacts hundreds of times faster than a home computer, and only the first to arrive gets a profitable order. Choose ideas that do not mind being a second late, or even a candle late.",
        head: "The race for milliseconds",
      },
      {
        t: "A machine learning model is tested the same way as any rule. It is trained on the past and asked to predict the next stretch, then the window is shifted and the process is repeated.",
        head: "Learning only from the past",
      },
      {
        t: "On familiar days a model can get 100% right: it has simply memorised the answers. On new days its accuracy drops to about half, while the trading fees remain.",
        head: "Memory and forecast",
      },
      {
        t: "A language model is good at explaining, at helping you write a rule down and at finding objections. But a confident forecast or a return quoted from memory may turn out to be made up.",
        head: "What to entrust to a language model",
      },
      {
        t: "An assistant can go through hundreds of variants in an evening, and each of them raises the significance bar. So ask it to test one idea, rather than to keep searching until it finds a profitable one.",
        kicker: "A GOOD TASK",
        points: ["Write down one rule", "Name the condition for success", "Calculate with a tool", "Report any result"],
      },
      {
        t: "Automation speeds up what you already have, mistakes included. First a tested rule and limits, and only then a bot, a model or an assistant.",
      },
    ],
  },
  m13: {
    src: "0916e6ff",
    title: "The future of DeFi: the AI agent economy",
    summary: [
      "An AI agent with a wallet can pay by itself, but it can be tricked with ordinary text, and a transfer is irreversible.",
      "What protects you are limits that the wallet checks and the agent cannot change; a request in the instructions is not a limit.",
      "Micropayments and solver auctions already exist, but a technology's success does not mean that the tokens linked to it will rise.",
    ],
    scenes: [
      {
        t: "Programs are learning not only to answer questions but also to spend money. Let's see what has already been built for this, where the risk lies and what is still only a promise.",
      },
      {
        t: "An agent is given a goal and chooses the steps itself, including paid ones. But any page it reads can slip it a command. So the main thing in this diagram is the rules it is unable to get around.",
        head: "Agent with a wallet",
      },
      {
        t: "A smart account checks every operation with its own code. The agent is given a separate key with a spending limit, a list of recipients and an expiry date. The agent can be talked round, but the account cannot be persuaded.",
        head: "Smart account",
      },
      {
        t: "Without limits, a few fake invoices empty the wallet. With limits, the agent goes on paying for work, and the losses stay small if the owner notices in time that something is wrong.",
        head: "With limits and without",
      },
      {
        t: "Putting one cent through a card costs more than the purchase itself. Cheap transfers make it possible to pay for an individual request: the service names a price, and the agent attaches a signature. But this guarantees neither the quality of the answer nor a refund.",
        head: "What it costs to pay a cent",
      },
      {
        t: "Instead of a swap route, you can sign an intent: what you give and the minimum you want to receive. The price drops until one of the solvers takes the trade.",
        head: "Solver auction",
      },
      {
        t: "When there are many solvers, the result can be better than a direct swap in a pool. When there is only one, you will get your minimum and nothing more. Choose that minimum seriously.",
        head: "Competition sets the price",
      },
      {
        t: "There is nothing to recover from a program, and its creators usually limit their liability. Until someone has promised otherwise in writing, treat any mistake by the agent as your own loss.",
        head: "Whose loss",
      },
      {
        t: "Give an agent a separate wallet, a small amount and strict limits. And remember: even if the technology wins, a token bearing its name does not have to rise in price.",
      },
    ],
  },
  m14: {
    src: "988e5b37",
    title: "Taxes and rules: an overview by country",
    summary: [
      "Tax is determined above all by your tax residence, not by the exchange's country or the kind of wallet.",
      "In many countries a coin-to-coin swap is taxed too, so you need to record every transaction from day one.",
      "Rules change quickly, and exchanges are starting to pass data to tax authorities: check the primary source before you decide.",
    ],
    scenes: [
      {
        t: "The profit on an exchange's screen is not always entirely yours. This module is an overview of taxes and rules, not advice: it will help you understand which questions to ask in your own country.",
      },
      {
        t: "Tax is usually determined by the country where you are resident. Neither a foreign exchange nor a wallet of your own changes that, and in the year you move, two countries may lay claim to your income at once.",
        head: "Whom to pay",
      },
      {
        t: "Buying and holding most often create no tax on profit. Selling does, and in many countries so does swapping one coin for another. Tax can arise even though nothing has arrived on your card.",
        head: "What you pay on",
      },
      {
        t: "The same profit may be treated as a capital gain or as ordinary income. The more frequent the trades and the more the trading resembles a job, the likelier the second.",
        head: "Investment or occupation",
      },
      {
        t: "If coins were bought at different prices, the profit depends on the accounting method: by the first purchases, by the last ones or by the average price. Any of them needs a full history of transactions.",
        head: "Which purchase was sold",
      },
      {
        t: "Rates range from zero to half the profit and more, but each comes with conditions. Find out separately whether swaps are taxed, whether the exchange has a licence and whether you are allowed to use leverage.",
        head: "Ten jurisdictions",
      },
      {
        t: "Platforms are starting to collect information about their clients, and tax authorities are preparing to exchange it. This introduces no new tax: it makes visible the transactions that had to be reported before as well.",
        head: "Data exchange",
      },
      {
        t: "In South Africa everything depends on the nature of the profit. Trading income is taxed at up to 45%, while a gain from a long-term investment is effectively taxed at no more than 18%.",
        head: "Example: South Africa",
      },
      {
        t: "A platform's report may show huge turnover alongside a tiny profit. Only your own records can explain the difference, so export your history while you still have access to it.",
        kicker: "WHAT TO RECORD",
        points: [
          "Date and type of transaction",
          "Coin and quantity",
          "Price in your currency and the fee",
          "Transfers between your own accounts",
        ],
      },
      {
        t: "Find out where you are resident, record every transaction and keep tax in mind when you take profits. The rules change every year, so check the primary source before you decide.",
      },
    ],
  },
};
