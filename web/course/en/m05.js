export default {
  id: "m05",
  src: "c8b5efb6",
  title: "DeFi protocols",
  summary: [
    "A DeFi loan is backed by collateral, and when the collateral's price falls it is sold automatically, with a penalty.",
    "Every yield has a payer and a risk; if you cannot name them, you do not know what you are investing in.",
    "Each contract, bridge and oracle adds a way to lose money, and these risks pile up.",
  ],
  lessons: {
    "m05-1": {
      title: "Loans against collateral",
      blocks: [
        {
          text: "In [[DeFi|DeFi]], a [[Протокол|protocol]] is a set of smart contracts that provides a financial service. A lending protocol gathers depositors' tokens into a shared pool and lends them to borrowers. It does not know names and cannot go to court, so it demands [[Залог|collateral]] worth more than the loan itself.\n\nWhy borrow if you already have money? Some want stablecoins without selling their ether. Others use the loan to buy more ether, that is, they create [[Плечо|leverage]]. In both cases the person keeps the whole risk of the coin falling and adds a debt to it.\n\nA loan has two limits. The first caps the ratio of debt to collateral, the [[LTV|LTV]], when the loan is taken out: in our teaching model you can borrow up to 75% of the collateral's value. The second, the liquidation threshold, is 80%. How close you are to it is tracked by the [[Здоровье займа|health factor]]: the collateral's value is multiplied by the threshold and divided by the debt. When this number drops below one, [[Ликвидация|liquidation]] is allowed. Find in the diagram the collateral, the debt and the price at which this will happen.",
        },
        null,
        {
          text: "**Example.** You pledged 1 ETH at a price of 2,000 and borrowed 1,000 USDC. The health factor is 2,000 × 0.8 / 1,000 = 1.6. It will reach one at a price of 1,250, after a fall of 37.5%.\n\nSuppose ether has dropped to 1,200, and the health factor has become 0.96. An outside participant, a liquidator, repays half your debt, 500 USDC, and takes collateral worth that amount plus a 5% bonus. That is $525, or 0.4375 ETH. You keep the borrowed money, 0.5625 ETH of collateral and a debt of 500. The bonus cost $25, but something else matters more: almost half the ether has been sold after a crash, and a rebound in price will not bring it back. Real protocols have their own thresholds and bonuses, and sometimes the whole debt may be repaid at once.\n\nRepeat the calculation in the simulator with a 40% fall. Then raise the debt to the maximum of 1,500: liquidation will move up to 1,875, just 6.25% below the current price.",
        },
        null,
        {
          text: "You can push liquidation further away by repaying part of the debt or adding collateral. But nobody will call to warn you, and during a crash [[Газ|gas]] gets dearer and withdrawals from exchanges are delayed. You need a safety margin that lets you sleep calmly through a bad night. Besides, the debt grows with interest, and the health factor falls even when the price stands still.\n\nNow let's look through a depositor's eyes. The rate depends on [[Загрузка пула|pool utilisation]], that is, the share of the money lent out. In the teaching model, at 60% utilisation borrowers pay 3% a year. Interest comes only from the borrowed part, and the protocol takes a tenth, so a depositor receives 3% × 0.6 × 0.9 = 1.62%.\n\nMove the slider past 80% and find the kink. At 90% utilisation a loan already costs 34% a year. This is how the protocol pushes borrowers to repay and draws in new deposits. The new rate also applies to those who borrowed earlier.",
        },
        null,
        {
          text: "At 100% utilisation the rate looks splendid, but there is no free money, and you cannot withdraw your deposit until someone repays a debt or puts in new funds. And if collateral falls faster than it can be sold, the shortfall may land on depositors.\n\n**Common mistake.** Borrowing the maximum in the belief that if the protocol allows it, it must be safe. Its thresholds are designed to protect the pool. For the protocol, your liquidation is a routine operation.\n\n**Takeaway.** A borrower needs to know their liquidation price and remember that the rate floats. A depositor needs to watch utilisation and which collateral the protocol accepts. A sudden jump in interest often means others are already pulling their money out.",
        },
        {
          q: "The collateral is 2 ETH at $2,000, the debt is 2,400 USDC, and the liquidation threshold is 80%. Below what ether price can the loan be liquidated?",
          options: ["$1,200", "$1,500", "$1,600"],
          explain:
            "The health factor equals one when 2 × price × 0.8 = 2,400, that is, at a price of 1,500. The protocol does not wait for 1,200, where the collateral would merely equal the debt: it needs a buffer.",
        },
        {
          sources: [
            "Aave: how the health factor is calculated",
            "Aave: liquidations",
            "Aave: the rate and pool utilisation",
          ],
        },
      ],
    },
    "m05-2": {
      title: "Where yield comes from",
      blocks: [
        {
          text: "Tokens do not multiply from sitting in a contract. If you are paid interest, someone is paying it: with money or with a shrinking share of their own. So any offer of income is worth starting with two questions: who pays, and why do they need to? The answer will also hint at when the payments will end.\n\nThere are only a few main sources. The diagram shows six of them, with the payer named under each.",
        },
        null,
        {
          text: "The first group is payment for a service or for risk taken on. Borrowers pay for the use of money. Traders pay the [[Пул ликвидности|pool]] for swaps. The network rewards [[Стейкинг|staking]] with fees and new coins. Buyers with leverage pay [[Фандинг|funding]]. A government pays interest on bonds whose rights are packaged into a token. Such income can last a long time but changes with demand.\n\nThe second group is the cost of attracting money. A [[Протокол|protocol]] prints its own token and hands it out to depositors. Chasing such rewards is called [[Фарминг|farming]]. The reward becomes money only once it is sold, so in practice it is paid for by those who buy and hold the token. Recipients sell it every day, and the price struggles to hold up.\n\nFinally, payments may come simply from new deposits. That is a [[Финансовая пирамида|pyramid scheme]], even if it is written in an open contract. If the source is still unclear after you have read the description, assume the worst.\n\nNow to the numbers themselves. [[APR|APR]] is an annual rate without interest on interest. [[APY|APY]] assumes that income is continually reinvested. With daily compounding, an APR of 10% gives an APY of 10.5%, and an APR of 100% turns into 171%. Both figures are usually derived from the rate of the last few days, stretched in imagination over a year. Nobody promises it will last even a week.\n\n**Example.** Suppose a stablecoin deposit promises 40% APR: 4% paid by borrowers and another 36% credited in the project's token. You deposit $2,000 for three months and expect $200. Let's see what may come of it.\n\n- Interest from borrowers brings in $20.\n- By the original calculation, the rewards were due to be worth $180. But the high rate immediately drew people in, deposits doubled, and the handout did not grow. That leaves $90.\n- By the time you sell, the token has fallen by 70%. That leaves $27.\n- Entering, claiming rewards, swapping and exiting cost $15 in gas and fees.\n\nResult: 20 + 27 − 15 = $32, or 6.4% on an annual basis. Nobody deceived you, and nothing broke. The number in the shop window simply described one day. And for all three months you were risking the full $2,000.\n\nAlways find out what the income is measured in. A hundred tokens at 50% a year will become a hundred and fifty. If over that time the price falls from a dollar to 40 cents, you will have $60 instead of $100. A high rate on a weak coin is often there precisely so that people do not sell it.\n\nA reference point helps too: how much you can currently get in the same currency at the lowest risk, for example on short-term government bonds. Say 4%. Then of the promised 12%, eight points are payment for some danger or a temporary subsidy. Big players see the same rate. If they have not brought in enough money to make it fall, they may have a reason.\n\n**Common mistake.** Sorting the list by yield and picking the top line. That way you will almost certainly select the newest, smallest and riskiest projects.\n\n**Takeaway.** Break the rate down into parts and for each name the payer, the currency and the term. Then mentally remove the reward tokens and subtract the costs. Decide on what is left.",
        },
        {
          q: "A protocol offers 25% a year. Over the year its clients pay it a sum equal to 3% of deposits, and it credits the rest in its own new token. What does most of your income depend on?",
          options: [
            "On how reliably clients pay their interest",
            "On who will buy the reward token, and at what price",
            "On how often interest is added to the deposit",
          ],
          explain:
            "Clients provide only 3 points of the 25. The other 22 are counted at today's price of a token that is constantly being printed and sold.",
        },
      ],
    },
    "m05-3": {
      title: "Staking and liquid staking",
      blocks: [
        {
          text: "In a network with [[Proof-of-Stake|Proof-of-Stake]], blocks are confirmed by [[Валидатор|validators]] who have put up collateral. Taking part in this work with your own coins is called [[Стейкинг|staking]]. The reward is made up of new coins and part of the transaction fees. It is paid in the network's coin and varies: usually, the more participants, the less each one gets.\n\nThis is payment for work, and bad work is punished. A validator that goes offline gradually loses coins. A serious violation, such as signing two conflicting blocks, leads to [[Слэшинг|slashing]]: the forced removal of part of the collateral. An ordinary configuration mistake can also be the cause. Nor can you exit instantly: there is a queue or a waiting period.\n\nRunning your own validator on [[Ethereum|Ethereum]] takes at least 32 ETH and a computer that is always on. That is why many turn to intermediaries. You can leave the job to an exchange and accept [[Риск контрагента|counterparty risk]]. Or you can choose [[Ликвидный стейкинг|liquid staking]]: the protocol passes your coins to operators and gives you a receipt token in return. You can sell it or pledge it while the original coins are at work. Follow in the diagram where the ether is and what stays with you.",
        },
        null,
        {
          text: "Receipt tokens pay out income in different ways. With some, like Lido's stETH, the number of tokens in your wallet grows. With others, like wstETH, the number stays the same, but each token entitles you to an ever larger amount. The intermediary charges a fee: according to its documentation as of July 2026, Lido keeps 10% of rewards. The names here serve as examples, not as a recommendation.\n\n**Example.** Suppose the network pays 3% a year and the intermediary takes a tenth. You are left with 2.7%. 10 ETH becomes 10.27 in a year. At a price of 2,000, the gain is worth $540. But if ether falls by 30%, to 1,400, the whole deposit will be worth $14,378 instead of the original $20,000. Staking softened the loss from 30% to 28.1%. The result is still determined by the coin's price.\n\nA receipt token is not the same as the coin itself. It can be redeemed through a queue, and sold immediately only at the market price. When many want to get out, a discount appears. Selling at a 5% discount, you give up almost two years of rewards. Someone who can wait will get the full amount, provided all is well with the protocol and the validators. But at the height of a panic, nobody knows that.\n\nThe discount is especially dangerous for those who build a loop: pledge the receipt token, borrow ether, stake it again and repeat. Say that on 10 coins of your own you have built up 50 in staking and 40 of debt at 2%. The income is 1.35 − 0.8 = 0.55 ETH, or 5.5% a year. If the borrowing rate rises to 4%, the income turns into a loss. And a 5% discount will cut the value of the receipt tokens by 2.5 ETH, a quarter of your capital, and may trigger [[Ликвидация|liquidation]].\n\nWhen comparing networks, take [[Эмиссия|issuance]] into account. If staking yields 12% while the total number of coins grows by 10% a year, your share of the network increases by only 1.8%. Most of the reward merely offsets the extra coins being printed. A network with a low rate and small issuance may give an owner no less.\n\n**Common mistake.** Trusting the word “staking” itself. It is used both for loans to an exchange and for locking up a token to earn reward tokens. The Bitcoin network has no validators with collateral, so “bitcoin staking” on any venue is a different product with different risks. Find out exactly what is being done with your coins.\n\n**Takeaway.** Staking slightly increases the number of coins you had already decided to hold. Buying something that may halve in price for the sake of a few per cent is a separate and much larger decision. Find out in advance the fee, the exit period, and who pays for penalties.",
        },
        {
          q: "A liquid staking receipt token sells 4% below the ether that stands behind it. The redemption queue is long. What does this mean for the holder?",
          options: [
            "The protocol must pay them the difference at once",
            "They have to sell at a discount, or wait and take the risk",
            "The network has already taken 4% of their coins as a penalty",
          ],
          explain:
            "A discount can arise without any penalties: it is the price of a quick exit and of buyers' doubts. Waiting lets you avoid it only if the protocol eventually carries out the redemption.",
        },
        {
          sources: [
            "ethereum.org: the move to Proof-of-Stake",
            "EIP-7251: validator stake size",
            "Lido documentation: stETH and wstETH",
          ],
        },
      ],
    },
    "m05-4": {
      title: "Bridges and oracles",
      blocks: [
        {
          text: "A blockchain knows only what is recorded in it. It sees neither neighbouring networks nor exchange prices. Someone has to tell it everything from outside, and a [[Смарт-контракт|contract]] will obediently act on a false message too. Two kinds of intermediaries work at this border: bridges and oracles.\n\nA [[Мост|bridge]] is needed to use an asset on another network. The coins themselves do not move anywhere. In a common design they are locked in a vault on the original network, and a [[Обёрнутый токен|wrapped token]], that is, a receipt, is issued on the other. On the way back the receipt is destroyed and the coins are unlocked. Go through the steps and see what its value depends on.",
        },
        {
          steps: [
            "Your coins are on the original network. The second network knows nothing about them.",
            "You send the coins to the vault of the [[Мост|bridge]], where they stay locked.",
            "The bridge confirms the deposit, and the same number of wrapped tokens is issued on the second network.",
            "The vault has been hacked. The tokens are still in your wallet, but there is nothing left to exchange them for.",
          ],
        },
        {
          text: "Suppose a bridge issued 10,000 receipts, and 8,000 coins were stolen from the vault. Each receipt is left with just 0.2 coins. All its holders will suffer, including those who never opened the bridge's website and simply bought the token on an exchange. WBTC depends on its custodian in the same way: it is a token on the Ethereum network, not bitcoin itself.\n\nVaults gather huge sums, and sometimes only a handful of keys protects them. Withdrawing from the Ronin bridge required five signatures out of nine. In March 2022 attackers got hold of the keys they needed and took about $625 million. They did not have to break Ethereum itself.\n\nAn [[Оракул|oracle]] gives a contract outside data, most often prices. Using them, a lending protocol decides how much to lend against [[Залог|collateral]] and whom to liquidate. A good oracle gathers information from several independent providers with deep markets. A bad one looks at a single small [[Пул ликвидности|pool]], whose price anyone with money can move. Follow in the diagram the path from such a pool to a loan.",
        },
        null,
        {
          text: "**Example.** A pool holds 100,000 tokens and 100,000 USDT, and the price is a dollar. An attacker has bought a million of these tokens in advance for a million dollars. Now they put 200,000 USDT into the pool. Leaving out the fee, the pool now has three times as many stablecoins and a third as many tokens, and the price rises to $9.\n\nThe oracle passes it to the protocol. A million tokens are valued at $9 million, and 75% is lent against them, that is, 6.75 million in stablecoins. Nobody intends to repay the loan. Having spent 1.2 million, the attacker walks away with 6.75, while depositors are left with collateral that cannot be sold for anything like that money. The code worked without errors the whole time.\n\nSomething similar happened to the Mango Markets venue in October 2022. According to a US regulator, a trader raised the token's price in the oracle more than thirteenfold within half an hour and withdrew over $110 million.\n\nThe defences against this are several sources, averaging the price over a period, and limits on loans against illiquid tokens. Averaging has its own price: in a real crash the oracle lags behind. Moreover, many oracles update only when the price deviates noticeably or on a timer, so the price in the protocol may differ from the price on your chart.\n\n**Common mistake.** Thinking: “I deposited only reliable stablecoins, other people's dubious tokens do not concern me.” In a shared pool it is precisely your stablecoins that are lent against those tokens. In the same way, a bridge's risk does not end with the transfer: it lasts as long as you hold the receipt.\n\n**Takeaway.** For each token, ask whether it was issued on this network by the issuer itself or by a bridge, and who holds the backing. For each lending protocol, ask where it gets its prices and whether they are expensive to fake.",
        },
        {
          q: "A year ago you received wrapped ether through a bridge and you keep it on a hardware wallet. Today the bridge's vault was drained. What has happened to your money?",
          options: [
            "All is well: the keys never left the hardware wallet",
            "The tokens are in place but may lose their value without backing",
            "All is well: the transfer was completed long before the hack",
          ],
          explain:
            "The wallet protects the receipt from theft, but not the coins behind it. Its value depended all along on a vault on another network.",
        },
        {
          sources: [
            "ethereum.org: bridges",
            "TechRadar: the Ronin bridge hack",
            "Chainlink documentation: price updates",
            "The Industry Spread: the Mango Markets lawsuit",
          ],
        },
      ],
    },
    "m05-5": {
      title: "How risks add up",
      blocks: [
        {
          text: "[[DeFi|DeFi]] services connect easily. You can get a receipt for staking, move it across a [[Мост|bridge]], pledge it, borrow stablecoins and hand them to a program that looks for the best rate by itself. On the screen there will be one button and one yield. But the money will come back only if every link works properly.\n\nTo assess such a structure, you need to take it apart. The layers usually include the network itself, the code of the [[Протокол|protocol]], a bridge, an [[Оракул|oracle]], a [[Стейблкоин|stablecoin]], and the people who run all of it. In the picture each of the six layers is given a probability of failing within a year. The numbers are notional; nobody knows the real ones. Watch how the overall risk grows with every layer.",
        },
        null,
        {
          text: "**Example.** Take the probabilities from the picture: 0.5%, 3%, 2% and three times 1%. Each one on its own looks tolerable. If failures are independent, the chance of a trouble-free year equals their product: 0.995 × 0.97 × 0.98 × 0.99 × 0.99 × 0.99 ≈ 0.918. So at least one failure will happen with a probability of 8.2%, roughly one year in twelve. Over five years this adds up to about 35%.\n\nSuppose the structure yields 8% a year, and a failure wipes out the deposit completely. $10,000 becomes $10,800 in a good year and zero in a bad one. On average that comes to 10,800 × 0.918 ≈ 9,910, less than you put in. Just to keep your money on average, you need a rate of about 9%. If a failure takes only half, the average result is about 10,360: less than four of the promised eight per cent remain.\n\nMeanwhile, eleven years out of twelve such a deposit looks flawless. Income arrives every day, while the loss comes rarely and all at once. That is why six months of regular payouts say almost nothing about reliability. And the independence of the layers is only an assumption: a market crash at once overloads the network, shakes pegs and sets off liquidations.\n\nYou will not get exact probabilities, but you can tell the obviously fragile from the sturdier.\n\n- How long has the current version of the code been handling large sums? An old name does not make a new contract proven.\n- Was there an [[Аудит|audit]], does it apply to this version, and were the findings fixed? Look for the report on the auditor's website.\n- Who holds the [[Ключ администратора|admin key]]? If one person can replace the code instantly, the other checks are worth little. It is better when [[Мультиподпись|multiple signatures]] are required and changes take effect after a delay.\n- How does exit work: is there a queue, is there enough free money, can you withdraw your deposit without the project's website?\n- Who will cover a shortfall, and how large is the reserve compared with the total deposits?\n\nWhen spreading money across several places, look for shared layers. Five deposits in five protocols, made in one stablecoin through one bridge, will vanish at the same time. A variety of names does not help if everything rests on the same support.\n\nYou have the most influence over two things: the number of layers and the size of the deposit. Suppose an extra bridge raises the rate from 6 to 7%. On $10,000 that is $100 a year. With a notional 2% risk of total loss, it costs about $200 on average. You are better off without such a layer. The size, in turn, is chosen by the worst outcome: if you are prepared to lose $500 in a single incident, then no more than $500 should depend on any single link.\n\n**Common mistake.** Treating an “audited” badge as insurance. Auditors spend a limited time looking for bugs in a particular version of the code. They do not promise to find all of them, are not responsible for stolen keys and do not compensate losses.\n\n**Takeaway.** Write down everything that must not break for your money to come back. If you cannot put the list together, or the extra yield does not justify its length, choose something simpler.",
        },
        {
          q: "A deposit depends on three independent links. Each fails within a year with a probability of 5%. What is the chance that at least one fails?",
          options: ["5%, as with the weakest link", "About 14%", "About 0.01%"],
          explain:
            "All three will hold with a probability of 0.95 × 0.95 × 0.95 ≈ 0.857, which leaves about 14%. A hundredth of a per cent is the chance of all three failing at once, but one is enough for a loss.",
        },
      ],
    },
  },
};
