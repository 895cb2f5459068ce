export default {
  id: "m06",
  src: "7a95b40f",
  title: "Types of assets",
  summary: [
    "The price of one coin says nothing about whether it is cheap: look at the holder's rights, the market capitalisation and future issuance.",
    "An option and a dated future are contracts with a term, and guessing the price direction right is not enough to make a profit.",
    "A token for a real-world asset is no more reliable than its issuer, its custodian and your right to redeem it.",
  ],
  lessons: {
    "m06-1": {
      title: "Coins and tokens: what exactly you are buying",
      blocks: [
        {
          text: "In an exchange's list all assets look the same: an icon, a price, the change over 24 hours. Yet very different things stand behind these lines. Everything except bitcoin is commonly called [[Альткоин|altcoins]], but it is more useful to sort assets by what the holder gets.\n\n- Network coins, such as BTC and ETH. They are used to pay for operations, and in some networks to put up collateral.\n- [[Стейблкоин|Stablecoins]] and other receipts. Their value depends on the backing and on the ability to get hold of it.\n- [[Токен управления|Governance tokens]]. They give a vote on changes to a protocol's settings but usually give no rights to its property or profit.\n- Utility tokens: a discount on an exchange, payment within a service. They are needed as long as the service itself is needed and has not changed its terms.\n- [[Мемкоин|Meme coins]]. They promise nothing, and the price rests solely on public attention.\n\nThe next question is how much all this is worth. The price of a single unit gives no answer, since the author chooses the number of units at will. Multiplying the price by the number of coins in circulation gives the [[Капитализация|market capitalisation]]. Multiplying it by the whole planned supply gives the fully diluted valuation, [[FDV|FDV]].\n\nThe chart shows a sample token. There will be a billion of them in all, but at first only 150 million are in circulation. Find the kink at month twelve: that is where the team and early investors start receiving their tokens.",
        },
        null,
        {
          text: "**Example.** Suppose this token costs $2. Its market capitalisation is $300 million, and its FDV is $2 billion. In four years almost the whole supply will be in circulation. For the price merely to stay the same, the market will have to value the project 6.7 times higher than today. If the capitalisation does not change, the token will cost 30 cents, 85% less. The project itself may be working no worse at all.\n\nCompare it with a token priced at $0.001, of which 10 trillion have been issued. It seems two thousand times cheaper, yet its capitalisation is $10 billion. The dream of “let it grow to at least a dollar” means a valuation of $10 trillion.\n\nCapitalisation itself is not the money invested either. It is the price of the last trade multiplied by all the coins, including those that were never sold. With weak [[Ликвидность|liquidity]], selling even 1% of the supply can crash the price, and most of the valuation will vanish without anyone receiving it.\n\nNow about risk. The next picture shows the worst falls from a peak for four well-known coins; the price source is given below the picture. Look at the smallest of them first.",
        },
        null,
        {
          text: "On Binance daily prices since 2017, even bitcoin lost more than 80%, and the other three coins more than 90%. The difference between these numbers is more serious than it seems. After an 80% fall, $200 is left out of a thousand, and getting back needs a fivefold rise. After a 95% fall, $50 is left, and a twentyfold rise is needed. Someone who bought “at the bottom” after the first minus 80% lost another three quarters in the second case.\n\nWhat is more, these are the winners: coins that survived and stayed well known. Thousands of others fell and never came back, they were delisted, and they do not appear in such pictures. Judging the whole market by the survivors is like judging a lottery by interviews with the winners.\n\n**Common mistake.** Considering a coin cheap because it costs a fraction of a cent or has fallen tenfold from its high. A past peak creates no obligation to return, especially if there are many more coins since then.\n\n**Takeaway.** Before buying, find out three things: what rights the asset gives, what the whole project is valued at, and how many more coins will appear. Then imagine a 90% fall and decide how much money you are willing to expose to it.",
        },
        {
          q: "Token A costs $0.01, with 100 billion units in circulation. Token B costs $50, with 2 million in circulation. Which project does the market value higher?",
          options: ["B, five thousand times higher", "A, ten times higher", "B, ten times higher"],
          explain:
            "The capitalisation of A is $1 billion, that of B is $100 million. A low unit price only says that the supply has been split into a large number of parts.",
        },
      ],
    },
    "m06-2": {
      title: "Options: a right instead of an obligation",
      blocks: [
        {
          text: "An [[Опцион|option]] is like insurance: you pay now for a right you will use only if it turns out to be worthwhile. A [[Колл|call]] gives the right to buy an asset at a price agreed in advance, a [[Пут|put]] the right to sell. That price is called the [[Страйк|strike]], the day the contract ends the [[Экспирация|expiry]], and the payment for the right the [[Премия опциона|premium]].\n\nThe option seller has no choice. They receive the premium and are obliged to settle if that is to the buyer's advantage. Crypto exchanges commonly offer options that are exercised only on the expiry day, and in cash: the buyer is simply paid the price difference. Before that day the option can be resold.\n\nThis gives four basic positions. In the picture, the horizontal axis shows the coin's price at expiry and the vertical axis your result. The strike is 100 everywhere. At each step, find where the line crosses zero and whether the loss has a limit.",
        },
        {
          steps: [
            "A bought [[Колл|call]] for 6. You can lose only the premium, and profit starts above 106.",
            "A sold call. You can earn no more than 6, and the loss grows with the price without limit.",
            "A bought [[Пут|put]] for 5. Profit starts below 95, and if the price rises only the premium is lost.",
            "A sold put. The income is capped at five, and if the coin falls to zero the loss reaches 95.",
          ],
        },
        {
          text: "**Example.** A coin costs 100. You expect a rise and pay 6 for a one-month call with a strike of 100. If by expiry the price has risen to 120, you are paid 20, and your profit is 14. At a price of 104 you are paid 4: you guessed the direction right but lost 2. At 100 or below, the whole premium is lost. If the rise to 120 comes a day after expiry, it is lost too. You have to guess the direction, the size of the move and the timing all at once.\n\nAnother use is protection. You own a coin, and you pay 5 for a put with a strike of 100. If the price falls to 60, the coin loses 40, the put returns 40, and your whole loss equals the premium. This is a real [[Хедж|hedge]], one that a sudden price jump cannot hurt. But if you renew such insurance every month at the same price, over a year it will cost 60% of the coin's value.\n\nWhat does the premium depend on? One part of it is the gain the option would give right now. The rest is paid for the chance that things get even better before expiry. This part is larger the longer the term and the stronger the expected swings, and by the last day it melts to zero. The size of the swings built into an option's price is called [[Подразумеваемая волатильность|implied volatility]].\n\nIn the simulator, a 30-day call with a strike of 110 costs about 3.27, and under the teaching model the buyer ends up in profit in roughly one case in five. Shorten the term to 7 days: at the same coin price the premium falls to 0.54. Go back to 30 days and raise the volatility from 60 to 90%: the premium almost doubles. That is why an option bought before a big event can become cheaper right after it, even if the price moved your way.",
        },
        null,
        {
          text: "Since the buyer loses more often, is it better to sell? Suppose for nine months in a row you receive 5 for a put, and in the tenth the coin falls from 100 to 40. You have collected 50 and must pay out 60. Nine successful trades out of ten ended in an overall loss. Besides, the seller puts up collateral and may face [[Ликвидация|liquidation]] even before expiry. The same option selling is often hidden in products such as a “dual-currency deposit” with an unusually high rate.\n\n**Common mistake.** Buying cheap options with a far-off strike because “the risk is limited”. It is limited to the whole amount invested, and losing it is the most likely outcome here. Such an option is cheap precisely because it rarely pays out anything.\n\n**Takeaway.** Before a trade, find the break-even price and the largest possible loss. The buyer often loses a little, the seller rarely loses a lot. Neither side gets an edge for free.",
        },
        {
          q: "You paid 8 for a call with a strike of 100. By expiry the coin has risen from 100 to 105. What is the result, leaving out fees?",
          options: [
            "A profit of 5: the price is above the strike",
            "A loss of 3: the payout is less than the premium",
            "A loss of 8: break-even was not reached",
          ],
          explain:
            "The option pays 105 − 100 = 5, and you paid 8. The whole premium is lost only at a price of 100 or below, and profit starts above 108.",
        },
        {
          sources: ["Lightspeed: what an option is", "Deribit: option settlement", "Deribit: premium and volatility"],
        },
      ],
    },
    "m06-3": {
      title: "Dated futures and the basis",
      blocks: [
        {
          text: "A coin costs 100, and a [[Срочный фьючерс|future]] on it settling in three months costs 102.50. Why does one thing have two prices? A future lets you bet on a rise while putting down only part of the amount. There are usually many who want to, and they overpay for this convenience. The difference between the future's price and the price on the [[Спот|spot]] market is called the [[Базис|basis]].\n\nWhen the future is dearer than spot, the market is said to be in [[Контанго|contango]]. When it is cheaper, it is in [[Бэквордация|backwardation]]; this happens, for example, during a panic, when everyone wants to insure against a fall. Do not take the basis for a reliable forecast. It shows above all how much money and leverage cost today.\n\nThe basis has a property rare in markets: it is known how it will end. On [[Экспирация|expiry]] day the contract is settled at the spot price, and the difference goes to zero. In the sample chart both lines wander, but watch the gap between them. In real life it shrinks less evenly and may widen along the way.",
        },
        null,
        {
          text: "For the buyer of a future this is a cost. If the coin still costs 100 in three months, they lose 2.50. Rolling into the next contract on the same terms, they will give up about 10% over a year. A dated future has no [[Фандинг|funding]], but the cost of leverage has not gone away: it is built into the price.\n\nThe other side can collect this payment. You need to buy the coin and at the same time sell a future on the same quantity, then wait for settlement. Such a trade is a form of [[Carry|carry]].\n\n**Example.** You buy a coin for 100 and open a [[Шорт|short]] at 102.50 with a term of 90 days.\n\n- The price has risen to 130. The coin brought in 30, and the future took away 27.50. Result: 2.50.\n- The price has fallen to 70. The coin took away 30, and the future brought in 32.50. Result: 2.50.\n- The price has not changed. The coin gave nothing, and the future brought in 2.50.\n\nOn an annual basis this comes to 2.5% × 365 / 90 ≈ 10.1%. But this is not yet your return. Suppose fees and spreads took 0.30, and you had to put up a separate 50 of collateral for the short. Then you earned 2.20 on 150 tied up in the trade, or 5.9% a year. This is the number to compare with simple ways of placing money.\n\nThe result is known only to someone who lasts until expiry. Suppose that a month later the coin has risen roughly one and a half times. The loss on the short has eaten the collateral, and the exchange has [[Ликвидация|liquidated]] it. The profit on the coin exists, but it sits in a different account, and the exchange does not count it. Now you are left with a coin without protection. If the price returns to 100, the profit on it will vanish, and the lost 50 will not come back. Hoping to earn 2.50, you have lost twenty times as much.\n\nThere are other dangers too. If you exit early, the basis may be wider than when you entered, and you will take a loss. For all three months the money depends on the exchange and on the stablecoin used for settlement. Finally, the coin has to be sold close to the settlement price; otherwise the result will once again depend on the market.\n\nThe authors of a Bank for International Settlements study noted in 2023 that the return on such a trade in the crypto market fluctuates strongly and at times exceeded 40% a year. They linked this to small players' demand for leverage and to a shortage of capital among arbitrageurs, who face rising collateral requirements and liquidations. A high basis appears precisely when collecting it is more dangerous.\n\n**Common mistake.** Reducing the collateral to raise the return on a “risk-free” trade. With collateral of 10 instead of 50 it will rise to about 8% a year, but a price rise of less than 10% will be enough for liquidation.\n\n**Takeaway.** Convert the basis into an annual percentage on all the capital tied up, after costs. Then check what rise in price the collateral can withstand until settlement day.",
        },
        {
          q: "You bought a coin for 200 and sold a dated future at 206. The collateral was sufficient, and by expiry the coin costs 150. What is the overall result before costs?",
          options: ["A loss of 44", "A profit of 6", "A profit of 56"],
          explain:
            "The coin lost 50, and the short brought in 206 − 150 = 56. Together what remains is the original basis of 6. It would be the same at any settlement price, provided both parts of the trade survived to the end.",
        },
        {
          sources: [
            "Deribit Insights: a basis trade",
            "Bank for International Settlements: the Crypto carry study, abstract",
          ],
        },
      ],
    },
    "m06-4": {
      title: "Tokens for real-world assets",
      blocks: [
        {
          text: "A blockchain can record rights to things that exist outside it: gold, bonds, shares, real estate. Such tokens are called [[RWA|RWA]], short for “real-world assets”. They are easy to divide into small parts, transfer at any time of day and use as [[Залог|collateral]]. Their most familiar relative is a [[Стейблкоин|stablecoin]] with reserves in a bank.\n\nA gold bar, however, cannot be put on a blockchain. It sits with a custodian. The rights to it are drawn up by an [[Эмитент|issuer]], often a separate company set up specially for this. And it is the issuer that issues the [[Токен|token]]. The network reliably shows who owns the token but knows nothing about the bar. Go through the diagram from the asset to the token and ask at every link what happens if it disappears.",
        },
        null,
        {
          text: "There are two weak points: whether the backing exists and whether a court will recognise your right to it. The first question is answered by independent checks, the second by the issue documents. The same name can hide a share of ownership, a debt of the issuer, or simply a contract that tracks the price. In a bankruptcy the difference is huge: an owner takes back what is theirs, while a creditor joins the general queue. A “share token”, for example, may give neither a vote nor a shareholder's rights.\n\n**Example.** Suppose a token is backed by short-term government bonds yielding 4.5% a year. The issuer keeps 0.5%, leaving you 4%. You invest $5,000 and receive $100 over six months.\n\nThe issuer redeems tokens directly only from $100,000, so you buy and sell them in a small [[Пул ликвидности|pool]], losing 0.6% each way. That is about $60, and another $10 goes on [[Газ|gas]]. That leaves $30, or 1.2% a year. The bonds paid everything they promised, but the packaging took most of the income. And on top of the government's risk you have added the risks of the issuer, the custodian and the contract.\n\nThe high entry threshold is not made up. BlackRock's tokenised fund BUIDL charged 0.5% a year in July 2024 and accepted investments from $5 million. If such a product is offered to you from a hundred dollars, you are most likely buying the token of an intermediary that itself owns a share in the fund. The chain has become one link longer, and the famous name applies only to its beginning.\n\nYour own key does not give full control here. Tokens issued under standards for securities check the owner's identity, and the issuer's agent can freeze them or transfer them by force. This helps to enforce a court ruling and to restore lost access. But it also means that you cannot sell the token to just anyone.\n\nNor does [[Ликвидность|liquidity]] appear by itself. A house divided into ten thousand tokens is still a house that takes months to sell. A share token may trade at weekends, when the main exchange is closed, and stray noticeably from its price. And a token for a private loan does not make the borrower any more honest.\n\nBefore buying, find answers to five questions in the documents.\n\n- What exactly do I own, and under the laws of which country?\n- Are the assets kept separate from the issuer's property?\n- Who holds them, and who checks that?\n- Can I redeem the token myself, from what amount and how quickly?\n- What do entry, holding and exit cost?\n\n**Common mistake.** Buying the governance token of a platform that runs such issues and thinking it is “backed by real assets”. The bonds belong to the holders of other tokens. Yours may give no rights to them at all.\n\n**Takeaway.** A token changes the way ownership is recorded but does not improve the asset itself. Compare it with an ordinary purchase of the same gold or bonds, if that is open to you, and decide whether the convenience is worth the extra intermediaries.",
        },
        {
          q: "A block explorer shows that you have ten tokens, each “for an ounce of gold”. What does this prove?",
          options: [
            "The vault holds ten ounces registered in your name",
            "The tokens are recorded against your address, and nothing more",
            "The issuer must hand over gold to any token holder",
          ],
          explain:
            "The blockchain confirms the record of tokens. Whether the gold exists is established by checks on the custodian, and the right to receive it by the terms of issue and the law.",
        },
        {
          sources: [
            "ethereum.org: real-world asset tokens",
            "Securitize: BUIDL fund terms in July 2024",
            "ERC-3643: security tokens",
          ],
        },
      ],
    },
  },
};
