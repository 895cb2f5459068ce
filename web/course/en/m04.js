export default {
  id: "m04",
  src: "a6f9d4b0",
  title: "Decentralised exchanges (DEX)",
  summary: [
    "In a pool the price is set by the ratio of the reserves: the larger the trade compared with the pool, the worse the rate.",
    "A liquidity provider earns fees but falls behind simple holding when the price moves in either direction.",
    "Before a swap, check the token's address, the amount after all costs, and the minimum you are agreeing to.",
  ],
  lessons: {
    "m04-1": {
      title: "An exchange without an order book: the liquidity pool",
      blocks: [
        {
          text: "On a [[Децентрализованная биржа (DEX)|decentralised exchange]], or DEX, you do not need to open an account or deposit money in advance. You sign a [[Транзакция|transaction]], and a [[Смарт-контракт|smart contract]] in a single action takes one token from your wallet and sends you another. Such an exchange is called a [[Своп|swap]]. Either both halves of it happen, or neither does.\n\nKeeping an ordinary [[Стакан|order book]] on a blockchain is costly: every order placed and cancelled would mean paying [[Газ|gas]]. So many DEXs work differently. The contract holds a shared reserve of two tokens, a [[Пул ликвидности|liquidity pool]], and anyone can trade against that reserve. The rate is calculated by a formula. Such a system is called an automated market maker, or [[AMM|AMM]].\n\nIn the simplest pool the price equals the ratio of the reserves. If it holds 100 ETH and 200,000 USDT, one ether costs 2,000. A buyer takes ether away and leaves stablecoins, the ratio changes, and the next buyer gets ether at a higher price. Find in the diagram those who fill the pool and the one who uses it.",
        },
        null,
        {
          text: "The reserves are created by [[Поставщик ликвидности|liquidity providers]]. They deposit both tokens in equal amounts and receive a share of the pool. A [[Комиссия|fee]] is taken from every swap and serves as their reward. In the sample pool it is 0.3%, and all of it stays with the providers. Real pools have other rates, for example from 0.01 to 1%, and the venue itself may take part of the charge.\n\n**Example.** Of the reserves in the diagram, 1 ETH and 2,000 USDT belong to you, that is, 1% of the pool. Suppose $50,000 worth of tokens was swapped through it in a day. The fees came to $150, and your part is $1.50. If other providers double the pool and the turnover stays the same, you will receive 75 cents. When you leave, you get back your share of whatever reserves are in the pool by then. It will no longer hold as much ether and as many stablecoins as you put in.\n\nHow does the pool know the market price? It does not. Suppose ether has risen to 2,100 on other exchanges but still costs 2,000 here. Trading programs immediately buy it in the pool and sell it there until the difference no longer covers the costs. This is [[Арбитраж|arbitrage]]. In our case they will take a little over two ether. The price will level out, and the arbitrageurs' profit will be paid for by the providers, who have sold coins below the market.\n\nCompared with an ordinary exchange, the risks change. You do not have to leave money with a company, and the pool's reserves are visible to everyone. On the other hand, you are responsible for your keys and [[Разрешение (approve)|approvals]] yourself, you pay gas, and you depend on the quality of the code. A pool works within a single network and only with that network's tokens. You cannot swap money from a bank card in it.\n\nThe main difference is that there is no vetting here. Anyone can create a pool, with any token and any starting price. Suppose an author issues a billion tokens and puts a thousand of them into a pool along with 1,000 USDT. The price is a dollar, and listing sites may value the whole supply at a billion. Yet there is only a thousand in real money, and the author can take it out at any moment along with everything buyers add.\n\n**Common mistake.** Trusting a token because it “trades on a well-known DEX”. The swap contract is well known, but nobody has checked the token. Verify its address and look at how much of the second, valuable coin is in the pool: all sellers together will get no more than that.\n\n**Takeaway.** On a DEX you trade with a reserve of tokens according to a formula. Arbitrageurs keep the price near the market, and the chance to sell exists only until the providers have taken their money out.",
        },
        {
          q: "Ether has risen sharply on the major exchanges. Why will it soon rise in a simple pool too?",
          options: [
            "The contract regularly asks the major exchanges for the price",
            "Arbitrageurs will buy up the cheap ether and change the reserves",
            "Liquidity providers will vote for a new rate",
          ],
          explain:
            "Such a pool knows only its own reserves. While ether in it is cheaper than the market, it pays to buy it, and every purchase raises the price.",
        },
        {
          sources: ["Uniswap documentation: how a pool works", "Uniswap documentation: fees"],
        },
      ],
    },
    "m04-2": {
      title: "The x·y = k formula and price impact",
      blocks: [
        {
          text: "The best-known type of [[AMM|AMM]] follows a single rule: the product of the two reserves must not decrease after a swap. Let x stand for the amount of ether, y for the amount of stablecoins and k for their product. Knowing this rule, you can work out the result of any [[Своп|swap]] on an ordinary calculator.\n\n**Example.** The [[Пул ликвидности|pool]] holds 100 ETH and 200,000 USDT. The price is 2,000 and the product 20 million. You put in 10,000 USDT and, going by the price on the screen, expect 5 ETH. Let's first calculate without the fee.\n\n- The pool now holds 210,000 stablecoins.\n- For the product to stay the same, 20,000,000 / 210,000 = 95.238 ether must remain.\n- The difference goes to you: 100 − 95.238 = 4.762 ETH, at 2,100 per coin.\n\nWith a 0.3% fee only 9,970 USDT goes into the calculation, and you receive 4.748 ETH at an average price of about 2,106. That is 5.3% dearer than the starting price. The fee accounts for only 0.3 of a percentage point; the other five are the [[Влияние на цену|price impact]] of your own trade. You bought the first bit of ether at almost 2,000, and each next one ever more dearly.\n\nAll possible states of the pool lie on one curve. Go through the steps and watch how a purchase moves the point along it and how little ether the last tens of thousands add. The price impact in the picture includes the fee.",
        },
        {
          steps: [
            "Starting state: 100 ETH and 200,000 USDT, price 2,000.",
            "10,000 USDT bought 4.75 ETH. The average price is 5.3% above the starting one.",
            "50,000 USDT bought 19.95 ETH instead of 25. The overpayment is 25.3%.",
            "150,000 USDT bought 42.78 ETH instead of 75. The average price went above 3,500.",
          ],
        },
        {
          text: "The curve never touches the axes, so no amount of money can buy out all the ether. The pool will never answer “out of stock”. It will simply quote an arbitrarily bad price and carry out the swap if you agree.\n\nThese numbers reveal a handy rule. Divide your amount by the pool's reserve of the same token, and you get the overpayment before the fee. Ten thousand out of two hundred thousand is 5%, fifty thousand is 25%. If you want to stay within half a per cent, put in no more than a two-hundredth of the reserve, in our case 1,000 USDT. The rule does not hold for pools with other formulas, but the dependence on depth remains.\n\nTest it in the simulator. Keep the purchase at 10,000 and make both reserves ten times larger: the starting price stays the same, and the overpayment including the fee falls to 0.8%. Then make the pool ten times smaller than the original and see what the same trade turns into.",
        },
        null,
        {
          text: "After your purchase the price in the pool has risen to about 2,205. This is not a profit. On the rest of the market ether still costs 2,000, and your 4.748 ETH is worth $9,497 there. [[Арбитраж|Arbitrageurs]] will quickly sell their ether into the pool and bring the price back. Most of your overpayment will go to them.\n\nSimply splitting the trade will not help either. Ten purchases of a thousand in a row follow the same curve and give almost the same result, only you pay for [[Газ|gas]] ten times. A gain appears if the reserves have time to recover between purchases, but the market may also change in that time.\n\nTell apart two similar notions. Price impact is known in advance and is already included in the amount shown in the swap form. On a DEX, [[Проскальзывание|slippage]] means the additional change caused by other people's trades while yours is waiting to be executed.\n\n**Common mistake.** Setting a strict [[Допуск проскальзывания|slippage tolerance]] and deciding that overpaying is ruled out. The tolerance is measured from the amount shown. If that amount is already 25% worse than the market, the swap will go through just fine.\n\n**Takeaway.** The rate depends on the size of the trade relative to the pool. Before signing, divide what you give by what you get and compare it with the price on a major exchange.",
        },
        {
          q: "A pool holds 10 ETH and 20,000 USDT. How much ether will you get for 20,000 USDT, leaving out the fee?",
          options: ["10 ETH, at a price of 2,000", "5 ETH, at a price of 4,000", "2.5 ETH, at a price of 8,000"],
          explain:
            "The product is 200,000. There will be 40,000 stablecoins, so 5 ether will remain, and you get the other 5. The price of 8,000 is what the pool settles at after the trade, while your average is 4,000.",
        },
        {
          sources: ["Uniswap documentation: how a pool works", "Uniswap documentation: price impact and slippage"],
        },
      ],
    },
    "m04-3": {
      title: "Impermanent loss",
      blocks: [
        {
          text: "The offer looks tempting: your coins are lying idle anyway, and in a [[Пул ликвидности|pool]] they will collect fees. But coins in a pool do not lie idle. It trades on your behalf all the time: it sells what is rising and buys what is falling. When the price rises you are left with less of the coin that has gone up, and when it falls you get more of the one that has dropped.\n\nAs a result, a share in the pool, not counting fees, is worth less than the same coins would be worth in a wallet. This lag is called [[Непостоянные потери|impermanent loss]]. The comparison here is with [[Удержание (buy&hold)|holding]], so the loss can go together with a profit in dollars, and it is not easy to notice.\n\n**Example.** Suppose ether costs 2,000. You deposit 1 ETH and 2,000 USDT, $4,000 in all. The price quadruples to 8,000. [[Арбитраж|Arbitrageurs]] buy up ether until the ratio of the reserves matches the new price. The product is preserved, so your share now holds 0.5 ETH and 4,000 USDT, $8,000 in total. You have doubled your money. Yet the untouched 1 ETH and 2,000 USDT would be worth $10,000. The lag is $2,000, or 20%.\n\nNow let the price fall fourfold, to 500. Your share holds 2 ETH and 1,000 USDT, $2,000 in total. Holding would have given $2,500. The lag is again 20%, this time on top of the ordinary loss. The pool loses when the price moves in either direction.\n\nFind the peak on the chart: there is no loss only where the price has not changed. A 1.5-fold rise costs 2%, a doubling 5.7%, a tripling 13.4%, and a fivefold rise 25.5%. A fall by the same factor costs the same.",
        },
        null,
        {
          text: "The word “impermanent” only means that the lag will disappear if the price ratio returns to where it started. It is under no obligation to return. And if one of the two tokens loses its value, the pool will swap almost the whole reserve of the other into it, and you will lose both halves of your deposit.\n\nThe fees are supposed to make up for all this. In essence, a [[Поставщик ликвидности|liquidity provider]] is making a bet: there will be plenty of trading, and the price will not move far. Suppose the fees over a year add 15% to the share. If the price doubles, the result is 0.943 × 1.15 ≈ 1.08 of holding, and the bet has won. If it quadruples, you get 0.8 × 1.15 = 0.92, and the bet has lost.\n\nIn the simulator, find the price change at which the fees stop being enough: it should come out at about threefold. Then shorten the period to 30 days. The price can double within a month too, and the fees will not have time to build up.",
        },
        null,
        {
          text: "Many pools offer [[Концентрированная ликвидность|concentrated liquidity]]: you choose a range, for example from 1,800 to 2,200, and the money works only within it. Inside the range there are more fees per dollar invested, but the lag also grows faster. Below 1,800 you will be left with nothing but ether, above 2,200 with nothing but stablecoins, and the fees will stop coming in. Moving the range costs gas and locks in the lag you already have.\n\nIn a pair of two [[Стейблкоин|stablecoins]] the price ratio hardly changes, and the loss is usually small. But if one of them loses its peg, that is precisely the one you will end up holding.\n\n**Common mistake.** Choosing a pool by the highest advertised yield. It is usually derived from the fees of the last few days and ignores price changes. The biggest figures belong to the most turbulent coins, where the loss is also largest.\n\n**Takeaway.** Write down how much of each token you deposited. When judging the result, compare the share together with fees with today's value of those original quantities. Only this difference shows whether going into the pool was worth it.",
        },
        {
          q: "You put $1,000 worth of ETH and USDT into a pool. Ether has doubled, and the share with fees is worth $1,450. How should you judge taking part in the pool?",
          options: [
            "The pool added $450 to the result of holding",
            "The pool fell $50 behind holding",
            "The pool fell $550 behind holding",
          ],
          explain:
            "In a wallet, half the deposit would have doubled and half would have stayed the same: 1,000 + 500 = 1,500. The profit came from ether's rise, and the fees were not enough to cover the pool's lag.",
        },
        {
          sources: [
            "Uniswap documentation: liquidity provider returns",
            "Uniswap documentation: concentrated liquidity",
          ],
        },
      ],
    },
    "m04-4": {
      title: "MEV and sandwich attacks",
      blocks: [
        {
          text: "Time passes between signing a [[Транзакция|transaction]] and its execution. Usually the transaction spends it in the [[Мемпул|mempool]], an open queue that anyone can read. Everyone can see what you are about to buy, for how much and at what worst price you will accept. Meanwhile the order within a block is decided by whoever builds it, and you can pay them for a convenient spot.\n\nThe profit extracted by choosing and reordering transactions is called [[MEV|MEV]]. Part of it comes from useful work: [[Арбитраж|arbitrage]] evens out prices, and liquidations close bad loans. But there is a technique that simply moves money from your pocket into someone else's. This is a [[Сэндвич-атака|sandwich attack]]: a program buys right before you and sells right after.\n\nConsider a pool holding 1,000 ETH and 2 million USDT. Follow step by step how much ether the buyer gets.",
        },
        {
          steps: [
            "You send a purchase of 100,000 USDT and expect to receive 47.48 ETH. A bot sees it in the queue.",
            "The bot goes first and buys with 60,000 USDT. The price in the pool rises.",
            "Your purchase is executed at the new price: only 44.82 ETH, 5.6% less.",
            "The bot sells its ether at the price you pushed up and makes about 5,480 USDT in profit before paying for gas and its place in the block.",
          ],
        },
        {
          text: "Nobody hacked anything. All three swaps followed the pool's rules, and your wallet reported success. Many victims never find out they have been fleeced: the result looks like ordinary bad luck with the price.\n\nThe size of the haul is limited by your setting, the [[Допуск проскальзывания|slippage tolerance]]. From it comes the smallest number of tokens you are willing to accept. If the result is less, the swap is cancelled. The bot has no interest in making it fail, so it tries to push the price right up to your limit.\n\n**Example.** The form promised 47.48 ETH. With a 10% tolerance the minimum is about 42.73, and the attack in the picture goes through freely. With a 0.5% tolerance the minimum is about 47.25. The same attack would make your swap fail, and the bot would have paid fees for nothing. It can try a smaller attack, but it will take no more than 0.24 ETH, about $475 at the starting price. In the picture you lost 2.66 ETH, eleven times as much.\n\nWhy not set it to zero? The price also changes because of other people's ordinary trades. With too strict a tolerance, swaps will often fail, and the [[Газ|gas]] for a failed attempt is not refunded. What you need is the smallest tolerance at which the trade goes through in a calm market.\n\nOther measures also help to reduce the risk.\n\n- Choose deep pools. The bot pays the fee twice, and attacking a trade that hardly moves the price usually does not pay off.\n- Use private submission if your wallet supports it. The transaction bypasses the open queue, but you have to trust an intermediary.\n- Consider services where you sign an order with a limit price and solvers compete to fill it. They are covered in module 13.\n\nSome networks have no open queue, and the order is decided by a [[Секвенсор|sequencer]]. It is harder for outsiders to attack there, but the operator keeps the ability to reorder operations.\n\nDo not count on making money from MEV yourself either. Competing for the same trade, bots may give up 90% of the winnings or more for a place in the block: this is a contest between professionals. A ready-made “MEV bot” from a video that only needs you to send it some ether usually sends that ether to the video's author.\n\n**Common mistake.** After two failed attempts, raising the tolerance to 20% so that it “finally goes through”. That way you publicly agree to give away a fifth of the amount. If a token demands a huge tolerance, the cause may also be a charge built into its contract.\n\n**Takeaway.** Turn the tolerance into money and read the line with the minimum amount to be received. Sign the swap only if that exact amount suits you.",
        },
        {
          q: "The form promises 2,000 tokens, and the slippage tolerance is 5%. Because of someone else's trade ahead of yours, only 1,910 come out. What happens?",
          options: [
            "The swap is cancelled, because 2,000 were promised",
            "The swap goes through, and you receive 1,910 tokens",
            "The swap goes through, and the pool makes up the missing 90",
          ],
          explain:
            "A 5% tolerance means agreeing to any amount from 1,900 up. The contract checks only this minimum and does not ask why the price got worse.",
        },
        {
          sources: ["ethereum.org: MEV", "Uniswap documentation: price impact and slippage"],
        },
      ],
    },
    "m04-5": {
      title: "Aggregators and checks before a swap",
      blocks: [
        {
          text: "The same pair of tokens usually trades in several [[Пул ликвидности|pools]] of different depth and with different fees. Going through them by hand is tedious. This work is done by an [[Агрегатор|aggregator]]: it compares the options, splits the amount into parts where needed, and bundles everything into a single transaction.\n\nSplitting pays because [[Влияние на цену|price impact]] grows with the size of the trade. The first dollars in each pool are swapped at almost the market rate, the last ones at a worse rate. It is better to take a little from several pools than to scoop deep from one. Compare in the picture two ways of spending the same amount.",
        },
        null,
        {
          text: "**Example.** In three pools ether costs 2,000, and they hold 200,000, 120,000 and 80,000 stablecoins. You buy with 40,000 USDT. If you send it all to the largest pool, the trade makes up 20% of its reserve, and you receive 16.62 ETH at an average price of about 2,406.\n\nLet's split the amount in proportion to the reserves: 20,000, 12,000 and 8,000. Now in each pool the trade takes up 10%. Together this comes to 18.13 ETH at a price of about 2,206. The gain is one and a half ether, roughly $3,000. Note, however, that even the best route is 10.3% dearer than the market. An aggregator finds the [[Ликвидность|liquidity]] that exists but does not create any new. Such a purchase would be better made smaller or moved to a deeper market.\n\nFor a small amount the conclusion is different. When swapping 200 USDT, the overpayment beyond the fee in the large pool is 0.1%, and after splitting 0.05%. The saving comes to 10 cents. If the two extra pools require, say, $4 of [[Газ|gas]], the complex route will turn out worse than the simple one. That is why you compare the result after all costs, including the charge of the aggregator itself or of the wallet.\n\nSometimes the route goes through a third token: first your coin is swapped for ether, then the ether for the one you need. That means two fees, but two deep pools may turn out better than one shallow one. A quoted calculation does not live long: after every block the reserves are already different.\n\nAn aggregator also adds its own risk. It is one more [[Смарт-контракт|contract]] to which you give an [[Разрешение (approve)|approval]], and one more website that can be faked. It does not vouch for the quality of a token and will diligently find the best rate even for a worthless one.\n\nLet's gather the whole module into a sequence of steps before a swap.\n\n- Open the service from a bookmark and check the network. Make sure you have enough coins for gas, including for the swap back.\n- Verify the token's contract address against an official source.\n- Work out the rate from the amount to be received and compare it with an independent price.\n- Request a quote for the reverse swap of the whole amount received. A big gap gives away a shallow pool or a hidden charge, though a good quote does not yet prove that you will be allowed to sell.\n- Check the [[Допуск проскальзывания|slippage tolerance]] and limit the approval to the amount of the trade.\n- After the swap, check how much actually arrived.\n\nIt is also useful to compare the result with an [[Централизованная биржа (CEX)|ordinary exchange]]. Suppose you are swapping $500. On a DEX the pool fee and price impact will take $2.75, and gas another $3, $5.75 in all. On an exchange the trade will cost 50 cents, but transferring the money there and withdrawing it back will cost, say, $6. The answer depends on where the money is now and where you will need it later.\n\n**Common mistake.** Reading the label “best price” as “good price”. It means only the best of the options this service has found. All of them may be bad.\n\n**Takeaway.** For a large trade depth matters more, for a small one fixed costs do. Decide by the number of tokens you will be left with after all payments.",
        },
        {
          q: "A simple route gives $298 worth of tokens with $1 of gas. A route through three pools gives $299.50 worth with $4 of gas. Which is better?",
          options: ["Through three pools, by $1.50", "The simple one, by $1.50", "The simple one, by $3"],
          explain:
            "After gas, $297 is left against $295.50. The complex route improved the rate by a dollar and a half but needed three dollars of extra costs.",
        },
      ],
    },
  },
};
