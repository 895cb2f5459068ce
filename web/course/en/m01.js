export default {
  id: "m01",
  src: "ec7021c3",
  title: "Blockchain and coins",
  summary: [
    "A blockchain is a shared journal of transfers: a forgery in it is visible, and rewriting history is very expensive.",
    "The network guarantees that its own rules are carried out, but not the price of a coin, the honesty of a contract or the reserves of a stablecoin.",
    "Every operation costs a fee; layer-two networks are cheaper but add risks of their own.",
  ],
  lessons: {
    "m01-1": {
      title: "Blocks and hashes: why a record is hard to forge",
      blocks: [
        {
          text: "Money in a bank account is a line in a database kept by the bank. You rely on the bank not to make a mistake and not to rewrite it. A [[Блокчейн|blockchain]] solves the same bookkeeping task without a single owner: copies of the journal are kept by many independent computers, [[Узел|nodes]], and each of them checks new records itself.\n\nA record of a transfer is called a [[Транзакция|transaction]]. Transactions are gathered into [[Блок|blocks]], which are like the pages of an account book. No coins exist as files: “I have two coins” means that according to this journal I am entitled to spend two coins. What remains is to make sure an old page cannot be swapped unnoticed.\n\nThis requires a [[Хеш|hash]], a short fingerprint of data. The SHA-256 hash function turns any text, from a single word to a whole book, into a string of 64 characters. It has three useful properties.\n\n- The same data always give the same hash, so anyone can check it.\n- The slightest edit changes the hash beyond recognition.\n- Data that fit a required hash can only be found by trying one option after another: nobody knows a shortcut.\n\nEach block records the hash of the previous one. The result is a chain in which the last page depends on all the earlier ones. Watch what happens if Bob goes back and alters his transfer to Vera.",
        },
        {
          steps: [
            "Three blocks in order: each stores the [[Хеш|hash]] of the previous one, and all the fingerprints match.",
            "In the second block the amount has been replaced with 200. Its hash no longer matches its contents, and the substitution is visible at once.",
            "The forger has found a new hash for the second block. But the third one refers to the old one: it will have to be redone too, and so will all the ones after it.",
          ],
        },
        {
          text: "Recalculating hashes on its own would take an instant. That is why the [[Bitcoin|Bitcoin]] network adds a condition: only a small enough hash will do, which, put simply, means one that starts with several zeros. A block has a free field, the [[Nonce|nonce]]. Number after number is put into it until the hash happens to come out suitable.\n\n**Example.** Each character of a hash takes one of 16 values. A zero in the first place comes up on average once in 16 tries, two zeros once in 256, three once in 4,096, four once in 65,536. Each extra zero makes the work 16 times harder. Yet checking a finished answer always takes a single calculation. Everything rests on this difference: creating a block is expensive, checking it is almost free.\n\nIn the simulator, press “Find nonce”, then change one letter in the data. The number that was found will almost certainly stop fitting. Then choose four zeros and compare the number of tries.",
        },
        null,
        {
          text: "Now you can see the position the forger is in. He has to redo the work for the altered block and all the following ones, while the rest of the network keeps extending the real chain. He can alter his own copy however he likes; the other nodes simply will not accept it.\n\nThis strength has a downside. A mistaken transfer is protected just as reliably as a correct one, and there is no service that will reverse it. Besides, the journal is open: no names are written in it, but anyone who learns your [[Адрес|address]] will see its balance and its history of operations.\n\n**Common mistake.** Thinking that “recorded on the blockchain” means “true”. The network checks that the sender had the right to spend the coins. It does not know whether he received the goods, whether the promised gold exists or whether the project’s author is honest. A false claim will be kept in the journal just as well as a true one.\n\n**Takeaway.** Hashes make an edit visible, and the cost of creating blocks makes it expensive. A blockchain protects the history of records, but it does not protect you from a bad decision.",
        },
        {
          q: "An attacker altered an old block and found a new suitable hash for it. Why is that not enough?",
          options: [
            "Old blocks are encrypted, and without a password the network will not reread them",
            "The next block still refers to the previous hash",
            "Any edit must first be approved by the network administrator",
          ],
          explain:
            "Block data are open, and there is no administrator. What protects is the link between blocks: a single edit requires repeating all the work that followed and outpacing the rest of the network.",
        },
        {
          sources: ["Bitcoin developer guide: the block chain"],
        },
      ],
    },
    "m01-2": {
      title: "Consensus: who writes the next block",
      blocks: [
        {
          text: "Suppose Alice has one coin and sends it to Bob and to Vera at the same time. Each [[Транзакция|transaction]] on its own is valid. Some [[Узел|nodes]] will see the transfer to Bob first, others the transfer to Vera. To keep the coin from doubling, everyone has to agree on one order of records. The rules by which the network reaches this are called [[Консенсус|consensus]].\n\nSimple voting will not do: in an open network one person can pose as a million participants. So the weight of a vote is tied to something that cannot be had for free. Two methods are common.\n\nIn [[Proof-of-Work|Proof-of-Work]], that resource is computation. Participants try out variants of the [[Хеш|hash]], and whoever finds a suitable one receives the block reward. This is [[Майнинг|mining]]. Whoever has 10% of all the computing power finds 10% of the blocks on average. If the chain splits, the branch with more work put into it is taken as the valid one. This is how [[Bitcoin|Bitcoin]] works.\n\nIn [[Proof-of-Stake|Proof-of-Stake]], the resource is the coins themselves. A [[Валидатор|validator]] locks them up as collateral, proposes blocks and votes on other people’s. It is paid for working properly, and for backing two conflicting versions of history it loses part or all of its collateral. [[Ethereum|Ethereum]] switched to this method on 15 September 2022, and its energy use fell by about 99.95%.\n\nCompare on the diagram what a participant risks in each case.",
        },
        null,
        {
          text: "Both methods make cheating expensive, but not impossible. Whoever has gathered most of the computing power can build their own branch faster than everyone else and push out recent blocks. This is a [[Атака 51 %|51% attack]]. It lets the attacker reverse their own payment or refuse to let other people’s through. It does not let them spend coins from your address: that needs your key, and nodes will reject a block with a forged signature.\n\nIt follows that networks differ in how reliable they are. In a small network, a majority of the power or the collateral may be cheap, even if its code is copied entirely from a big one. And if almost all the validators belong to one company, you are in fact trusting that company.\n\n**Example.** You are selling a laptop for bitcoins. The buyer shows you a screen saying “sent”. Until the transfer is in a block, it has zero [[Подтверждение|confirmations]], and it can still be replaced by another one. The block containing the transfer gives the first confirmation, and each following block adds one more. Blocks appear on average once every 10 minutes, so six confirmations take about an hour. That is how long it is customary to wait for a large payment. Six is a custom, not a magic line: the probability of a reversal falls off gradually.\n\nIn Ethereum, time is divided into 12-second slots, and a block may appear in each. The slots are grouped into epochs of 32, that is, of 6.4 minutes. Usually a block is recognised as final after a couple of epochs, and reversing it would cost the offenders at least a third of all staked coins. For this reason an exchange does not credit a deposit at once, and it requires a different number of confirmations for different networks.\n\n**Common mistake.** Comparing networks only by the speed and price of a transfer. The fastest of all is a single server that does not need to agree with anyone. When you see a promise of enormous speed, find out how many independent participants check the blocks and who can stop the network.\n\n**Takeaway.** A network’s security is measured by what an attack on it would cost. A payment can be considered received when you yourself have seen enough confirmations; someone else’s screenshot proves nothing.",
        },
        {
          q: "Someone has gained more than half the power of a Proof-of-Work network. What will they be able to do?",
          options: [
            "Transfer coins to themselves from any other address",
            "Reverse their own recent payment by rewriting the latest blocks",
            "Award themselves any reward, and all nodes will accept it",
          ],
          explain:
            "A majority of the power controls the order and content of blocks. Every node checks signatures and the size of the reward itself, so it will reject a block that breaks the rules.",
        },
        {
          sources: [
            "ethereum.org: the move to Proof-of-Stake",
            "Bitcoin developer guide: the block chain",
            "Bitcoin developer guide: receiving payments",
          ],
        },
      ],
    },
    "m01-3": {
      title: "Bitcoin: issuance on a schedule",
      blocks: [
        {
          text: "[[Bitcoin|Bitcoin]] is both a network and its coin, with the ticker BTC. The network does little: it keeps account of coins and lets you transfer them without an intermediary’s permission. Behind it there is no company, no profit and no promise to buy the coins back. Its main feature is that new coins are released, its [[Эмиссия|issuance]], on a schedule known in advance.\n\nNew bitcoins appear only as a reward to whoever found a [[Блок|block]]. At first it was 50 BTC. Every 210,000 blocks, roughly once every four years, the reward is halved. This event is called a [[Халвинг|halving]]. In 2012 it fell to 25 coins, in 2016 to 12.5, in 2020 to 6.25 and in 2024 to 3.125. The next cut is expected around spring 2028.\n\nLet's add up the issuance. The first period gave 210,000 × 50 = 10.5 million coins, the second 5.25 million, the third 2.625 million. Each period adds half of what is left up to 21 million, so the total approaches that limit but never exceeds it. Find the “now” mark on the chart: almost all of the rise is already behind us, although issuance will continue until about 2140.",
        },
        null,
        {
          text: "Could issuance be sped up by switching on more machines? Only briefly. Every 2,016 blocks the network recalculates the difficulty of the task so that a block is again found every 10 minutes on average. If the computing power doubles, [[Майнинг|mining]] becomes twice as hard. In this bitcoin differs from oil or copper, whose output rises with the price.\n\nThe limit is guarded by the [[Узел|nodes]]: they will not accept a block with an excess reward. Anyone can change the software, but then they have to persuade the others to move to the new rules. Otherwise the result is a separate network with a different coin.\n\n**Example.** About 144 blocks appear in a day. With a reward of 3.125 BTC that is 450 new coins a day, or roughly 164,000 a year. If about 20 million have been issued, the supply grows by 0.8% a year. Suppose a coin costs $60,000: then a day’s issuance is worth $27 million. After the next halving, at the same price, it will be $13.5 million. Only the inflow of new coins shrinks. The existing 20 million stay with their owners, and they can put them up for sale on any day.\n\nYou do not have to buy a whole coin. A bitcoin is divided into a hundred million parts, called satoshis. At the price in the example, $60 is 0.001 BTC, or 100,000 satoshis. The high price of one coin does not by itself make it either expensive or out of reach.\n\nThe schedule also leaves an open question. The reward pays for the network’s protection. As it shrinks, miners will have to rely more and more on transfer [[Комиссия|fees]], and nobody knows in advance what level of protection those fees will be able to provide.\n\n**Common mistake.** Reasoning like this: “There are few coins and a halving is coming, so the price has to rise.” Scarcity is worth nothing without demand: anyone can issue their own coin with an even smaller limit. The halving schedule is known to all participants years ahead, and they already take it into account in their trades. Finally, there have been only four halvings. From four cases it is impossible to separate their influence from everything else that was happening in the world.\n\n**Takeaway.** With bitcoin the quantity is predictable, but the price is not. It pays no interest, and the owner’s result depends on how much the next buyer will pay. A limited issuance did not stop the price from falling by more than three quarters.",
        },
        {
          q: "The price of bitcoin has risen, and the miners’ computing power has doubled. What will happen to the issuance of new coins a few months later?",
          options: [
            "It will double along with the power",
            "It will stay roughly the same: the difficulty will rise",
            "It will halve: the rise in power triggers a halving",
          ],
          explain:
            "The network adjusts the difficulty to an average interval of 10 minutes. A halving depends on the block number, and extra machines only split the same reward among more participants.",
        },
        {
          sources: [
            "Bitcoin developer reference: block reward",
            "Bitcoin developer guide: difficulty",
            "Mastering Bitcoin: mining and consensus",
            "Crypto Corner: the fourth halving",
          ],
        },
      ],
    },
    "m01-4": {
      title: "Ethereum, smart contracts and tokens",
      blocks: [
        {
          text: "A network’s journal can store not only coin balances but also programs. This is what [[Ethereum|Ethereum]] is built on. A program recorded on a blockchain is called a [[Смарт-контракт|smart contract]]. It has its own [[Адрес|address]], memory and balance. It can accept coins and pay them out according to the rules laid down in its code.\n\nThe name is misleading: it is not a legal agreement, and there is no intelligence in it. The closest comparison is a vending machine. You put in money and press a button, and the machine performs the set action. It asks for no documents, makes no exceptions and will not understand that you meant to press the button next to it.\n\nTo call a contract, you sign a [[Транзакция|transaction]]: which function to call and with what data. Every [[Узел|node]] runs the same code and gets the same result. Follow this path on the diagram, from your signature to the new state of the network.",
        },
        null,
        {
          text: "**Example.** Suppose a contract sells tickets at 0.01 ETH each, and five are left. You send 0.03 ETH and ask for three. The contract checks the amount, records three tickets to your address and reduces the remainder to two. Next another buyer also asks for three. The condition is not met, and his operation is rolled back entirely: he gets no tickets, and the 0.03 ETH stays with him. Only the network fee for the computation performed is lost. A transaction either goes through in full or changes nothing apart from that fee.\n\nThe tickets in the example are already almost [[Токен|tokens]]. A token is a contract with an “address — quantity” table and rules for transfers. The common ERC-20 standard lets wallets and exchanges handle different tokens in the same way. Ether itself, ETH, works differently: it is the network’s own coin, and it is what operations are paid for with.\n\nA token can be created in a few minutes without asking anyone’s permission. The author chooses any name and icon, including ones already taken. One network may hold hundreds of tokens labelled USDT, and the real one differs from them only by its contract address. That address is taken from the official website of whoever issued the token.\n\nContracts can call one another. One swaps tokens, a second makes loans, a third uses both. [[DeFi|DeFi]] services are assembled from such parts. The website with buttons is only a shop window: it prepares the transaction, while the money is handled by the contract. That is why a hacked website is dangerous even when the contract is flawless.\n\nWhen you rely on code, you accept three risks.\n\n- It may contain a bug. The network will carry it out just as precisely as everything else.\n- The author may have kept special rights: to mint more tokens, freeze an address, replace the contract’s logic.\n- A contract cannot see the outside world. Prices and other information are reported to it by someone, and that information may be false.\n\nIn our example it would be worth asking whether the organiser can print another thousand tickets and whether the concert will take place at all. The code answers the first question. The blockchain cannot answer the second.\n\n**Common mistake.** Thinking a token is reliable because it “runs on Ethereum”. The network serves honest and fraudulent contracts equally faithfully. Open code is no guarantee either: the fact that it can be read does not mean that someone knowledgeable has done so.\n\n**Takeaway.** A smart contract does what is written in its code, even if the advertising promises something else. Before you trust it with money, check the address and find out who is entitled to change the rules.",
        },
        {
          q: "A token with the name and icon of a well-known stablecoin has appeared in your wallet. How can you tell whether it is genuine?",
          options: [
            "Make sure the transfer has received enough confirmations",
            "Check the contract address against the one given on the issuer’s website",
            "Check that the token complies with the ERC-20 standard",
          ],
          explain:
            "A fake can also follow the standard and transfer properly. A name and an icon can be copied freely; a token is identified unambiguously only by its network and contract address.",
        },
        {
          sources: ["The ERC-20 token standard", "ethereum.org: gas and fees"],
        },
      ],
    },
    "m01-5": {
      title: "Stablecoins: what backs a digital dollar",
      blocks: [
        {
          text: "Keeping accounts and paying in a coin that moves by several per cent in a day is inconvenient. That is why [[Стейблкоин|stablecoins]] appeared: [[Токен|tokens]] whose price should equal an ordinary currency, most often the dollar. Prices on exchanges are quoted in them, and people wait in them between trades. But the label “one dollar” is a promise, and it is important to understand what it rests on.\n\n**Reserves in ordinary money.** An [[Эмитент|issuer]] company accepts [[Фиат|fiat]], that is, government currency, and issues the same number of tokens. The reserves are held in banks and securities. This is how USDT and USDC work. You rely on the reserves existing, being available and being paid out. The issuer can usually also freeze the tokens at any address.\n\n**Collateral in cryptocurrency.** A user locks coins worth, say, $150 in a [[Смарт-контракт|contract]] and issues 100 tokens against them. If the [[Залог|collateral]] falls in value, it is sold while it still covers the debt. The backing is visible to everyone, but in a rapid crash the sale may come too late.\n\n**An algorithm.** There is no full external backing. The stablecoin is promised to be exchangeable for a dollar’s worth of another coin from the same project, which is minted for the purpose. Everything works as long as someone wants to buy that second coin.\n\nFor each kind on the diagram, ask one question: what will I get if everyone wants to get out at the same time?",
        },
        null,
        {
          text: "The price is held near the dollar by profit. Suppose a token sells at 0.99, while the issuer redeems it at 1.00. A trader buys 100,000 tokens for $99,000, hands them to the issuer and makes $1,000 before costs. Such purchases push the price back up. But once doubts arise about redemption, the buyers vanish. A [[Потеря привязки|depeg]] happens. Bear in mind that direct redemption is usually available to large vetted clients, while everyone else sells at the market price.\n\nTwo cases show the difference between the kinds. In March 2023 about $3.3 billion of USDC’s reserves got stuck in the collapsed Silicon Valley Bank, and the token fell to about $0.88. The backing existed all the while; only access to part of it was in question.\n\nThe algorithmic UST was exchangeable for a dollar’s worth of the LUNA coin. Demand for it, according to press reports, was supported by deposits paying about 20% a year. On 9 May 2022 the peg broke. The more people got out, the more LUNA was minted, the cheaper it became and the harder the rest rushed for the exit. By 13 May UST was worth about 13 cents. There was nothing to fall back on.\n\n**Example.** You have put $10,000 into a stablecoin at 8% a year. A good year will bring $800. A panic sale at 0.88 will take away $1,200, that is, a year and a half of income. A fall to 0.13 will take away $8,700, almost eleven years of income. Meanwhile the token will not become noticeably dearer than a dollar: the gain is limited to the interest, while you can lose almost everything.\n\nBefore holding a large sum, find out what the reserves consist of, who checks them and how often, and whom the issuer is obliged to pay. If your expenses are not in dollars, add the ordinary currency risk on top.\n\n**Common mistake.** Taking a flat chart as proof of reliability. A stablecoin’s price looks equally calm with good reserves and with bad ones, right up to the day they are called on. As a rule, such a token has no government deposit insurance.\n\n**Takeaway.** A stablecoin replaces the risk of price swings with the risk of a broken promise. Find out whose promise it is and what backs it.",
        },
        {
          q: "A stablecoin has been worth exactly a dollar for two years. It is backed only by a coin from the same project, which is minted on redemption. What is likely in a mass exit?",
          options: [
            "The peg will hold: two years of history have proved its strength",
            "Minting will devalue the backing and speed up the flight",
            "The stablecoin will rise in price because less of it will be left",
          ],
          explain:
            "Such backing loses its value exactly when it is needed. A calm history only means that there has not yet been a mass exit.",
        },
        {
          sources: [
            "ethereum.org: stablecoins",
            "HackerNoon: the collapse of UST",
            "Forkast News, reprint: lessons of Terra",
            "Cryptology: the USDC depeg",
          ],
        },
      ],
    },
    "m01-6": {
      title: "Gas and layer-two networks",
      blocks: [
        {
          text: "Every operation in [[Ethereum|Ethereum]] is repeated by a great many computers, and space in a [[Блок|block]] is limited. So it is paid for. The amount of work is measured in units of [[Газ|gas]]: a simple ETH transfer needs 21,000 units, a call to a complex contract several times more. The price of a unit is quoted in gwei; one gwei is a billionth of an ETH.\n\nThe price is made up of two parts. The base fee is set by the network itself: if a block is filled beyond the target level, it rises, by 12.5% at most, and if it is underfilled, it falls. This part of the payment is burned. The second part, the tip, goes to the [[Валидатор|validator]] and helps you get into a block faster. Notice what is missing from the formula in the picture: the amount of the transfer.",
        },
        null,
        {
          text: "**Example.** With a base fee of 10 gwei and a tip of 2 gwei, a transfer costs 21,000 × 12 = 252,000 gwei, or 0.000252 ETH. Suppose ether costs $2,000: that comes to about 50 cents. A token swap that needs 150,000 units of gas will cost $3.60. If gas becomes ten times dearer at a busy hour, the same swap will cost $36. For a $10,000 trade that is 0.36%, and for a $100 trade more than a third of the sum.\n\nTwo practical consequences follow. First, you have to pay even for a failed [[Транзакция|transaction]] if it made it into a block: the computation was, after all, performed. Second, an ordinary wallet pays for gas in the network’s own coin. If you hold only [[Стейблкоин|stablecoins]] at an address and not a drop of ETH, you will not be able to send them.\n\n[[Второй уровень (L2)|Layer-two networks]], or L2s, help make operations cheaper. Their most common kind, the [[Роллап|rollup]], executes transactions on its own side and sends a compressed record of many of them at once to the main network. Go through the steps and see how eight transfers become a single record.",
        },
        {
          steps: [
            "Eight transfers. On the main network each would pay for its own space in a block separately.",
            "The transfers go to a layer-two network, which executes them on its own side.",
            "The executed transfers are gathered into one compressed batch.",
            "The batch is recorded on the main network. The fee for a single record is split among all the participants.",
          ],
        },
        {
          text: "Suppose recording a batch costs $2. Among eight people that is 25 cents each; among a thousand, 0.2 cents each, not counting the fee to the rollup itself. Since March 2024 Ethereum has also had a separate space for the data of such batches.\n\nHow does the main network know there is no fraud in a batch? Optimistic rollups treat it as valid until someone proves otherwise. Time is set aside for disputes, so a standard withdrawal to Ethereum takes about seven days. Rollups with proofs, known as ZK rollups, attach a mathematical proof of its correctness to the batch.\n\nIn return for cheapness you accept new dependencies. The order of operations is often set by a single operator, the [[Секвенсор|sequencer]], and if it stops, ordinary transfers freeze. A rollup’s contracts may contain bugs, and the developers often keep the right to change them. Money moves between networks through a [[Мост|bridge]], which has risks of its own.\n\n**Common mistake.** Thinking that the same address means a shared account. Your address on Ethereum and on a rollup may match to the character, but the balances there are different. Ether on the main network will not pay for gas on the second, and an exchange expecting a deposit on one network may not credit a transfer from another.\n\n**Takeaway.** The fee depends on how complex the operation is and how busy the network is. Before you act, work out the cost of the whole route, including the way back, as a percentage of your sum, and keep a few coins for gas to get out.",
        },
        {
          q: "You send first 0.1 ETH, then 10 ETH to an ordinary address. The gas price has not changed. How do the fees compare?",
          options: [
            "The second is a hundred times larger, like the amount",
            "They are the same: the network does the same work",
            "The second is smaller: large transfers get a discount",
          ],
          explain:
            "Both transfers need 21,000 units of gas. The network charges for computation, so for a small sum the same fee weighs much more as a percentage.",
        },
        {
          sources: [
            "ethereum.org: gas and fees",
            "EIP-1559: the base fee",
            "ethereum.org: optimistic rollups",
            "EIP-7569: the Dencun upgrade",
          ],
        },
      ],
    },
  },
};
