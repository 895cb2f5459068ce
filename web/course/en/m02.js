export default {
  id: "m02",
  src: "57dea0fe",
  title: "Wallets and security",
  summary: [
    "Coins are controlled by whoever has the key; the seed phrase opens the whole wallet, and you must never tell it to anyone.",
    "Transfers are irreversible, and a signature can give tokens away: check the network, the address and the meaning of every request.",
    "Split your money by purpose, test recovery in advance and count the full cost of a purchase.",
  ],
  lessons: {
    "m02-1": {
      title: "Who holds the keys: an exchange or your own wallet",
      blocks: [
        {
          text: "A [[Кошелёк|wallet]] does not contain coins. Coins are recorded on the [[Блокчейн|blockchain]], and the wallet holds a [[Приватный ключ|private key]]: a secret number used to sign transfers. The network does not know your name and does not ask for a passport. To it, the owner is anyone who presents the right signature. So any talk of storage begins with the question of who has the key.\n\nWith [[Кастодиальное хранение|custodial storage]] the keys are held by a company: an exchange, a payment app, a service inside a messenger. Clients’ coins sit at its addresses, and your balance is a line in its database. In essence it is the company’s debt to you. When you press “Withdraw”, you are asking for it to be repaid, and the company decides whether to grant the request.\n\nThe conveniences here are real. A forgotten password can be recovered, a suspicious withdrawal can sometimes be stopped, and there is someone to write to. But the account can be frozen during a review, service for your country can be discontinued, and the company itself can go bust or lose coins in a hack.\n\nWith [[Самостоятельное хранение|self-custody]] only you have the key. No permission is needed for a transfer, and the bankruptcy of the wallet’s developer does not cost you your coins: the same key will open in another compatible program. On the other hand, nobody will restore a lost key or reverse a transfer to a fraudster. Compare on the diagram who holds the keys and what you risk in each case.",
        },
        null,
        {
          text: "A simple question helps tell one from the other: can support give me back access if I lose everything except my passport? If so, you depend on someone, even when the app is called a wallet. An ordinary wallet of your own, when created, asks you to write down a [[Сид-фраза|seed phrase]], a set of words for recovery, and warns that there will be no other way.\n\n**Example.** Suppose Vera has $6,000 in cryptocurrency. She needs $500 for trading, and she does not intend to touch the rest for several years. Let's compare three choices.\n\n- Everything on an exchange. Its collapse puts the $6,000 at risk, and $5,500 of that was exposed to this risk for no reason at all.\n- Everything on the phone, with the phrase not written down. A phone dropped in water destroys access to the same $6,000.\n- $500 on the exchange, $5,500 in her own wallet, the backup tested. A collapse of the exchange costs $500, and a broken phone costs not a single coin. The main threat becomes theft of the phrase or Vera’s own mistake.\n\nThe third choice is not free of risk either. Its merit is that the two most obvious mishaps are no longer a disaster, and Vera can deal with the remaining threat herself. The following lessons are devoted to that.\n\nYour own key has limits. It does not protect you from a fall in price. It does not stop a stablecoin’s [[Эмитент|issuer]] from freezing the tokens at your address. And if you have deposited coins into a [[Смарт-контракт|smart contract]], they are controlled by that contract’s code, however carefully you keep the key.\n\nIt is best to move to self-custody gradually. Install the wallet from a link on the developer’s official website, write down the phrase and transfer a sum you would not mind losing. Send part of it back. Restore the wallet from your record. Only when all three steps have worked does it make sense to think about serious money.\n\n**Common mistake.** Hearing that keeping coins on an exchange is dangerous and withdrawing everything that same evening to the first wallet that comes along. The person swaps the company’s risk for the risk of their own inexperience, and on the first day that can be much higher.\n\n**Takeaway.** There is no storage without risk: you choose whose mistakes to depend on. For each of your sums, know who can transfer it and how you will get access back if your phone disappears tomorrow.",
        },
        {
          q: "An app is called a wallet. It never gave you a phrase, and support restores access on the basis of a passport. What is it reasonable to assume?",
          options: [
            "Only you have the key, and the blockchain checks the passport",
            "Access to the coins depends on the company and how reliable it is",
            "The coins are recorded in the phone’s memory and will be lost with it",
          ],
          explain:
            "A blockchain cannot check documents. Since the company can restore access without your secret, it controls the keys or their recovery, which means it can also refuse.",
        },
      ],
    },
    "m02-2": {
      title: "Seed phrase, keys and addresses",
      blocks: [
        {
          text: "When it is created, a [[Кошелёк|wallet]] shows a list of words, usually 12 or 24. This is the [[Сид-фраза|seed phrase]]: a large random number written in a form convenient for people. All your keys are calculated from it by open rules. Any compatible wallet in any country will derive the same keys from the same words, without asking for a name or the app’s password.\n\nThe chain looks like this. [[Приватный ключ|Private keys]] are derived from the phrase, as many as you like. Each private key gives a [[Публичный ключ|public key]], and each public key an [[Адрес|address]]. The private key puts a [[Цифровая подпись|digital signature]] on a transfer, and the public key checks it. The secret itself is never revealed.\n\nNotice the direction of the arrows: it is impossible to go back along them. That is why an address can be given to a sender, while everything at the start of the chain must be shown to no one.",
        },
        null,
        {
          text: "**Example.** Can a phrase be guessed? Each word is taken from a list of 2,048 words. Twelve words contain 128 random bits and a small checksum, which gives about 3.4 × 10³⁸ options. A machine checking a trillion options a second would take about 10¹⁹ years to go through them, hundreds of millions of times longer than the age of the Universe. But if a thief has found a sheet with one word missing whose position is known, he has at most 2,048 tries left. A computer will manage that in seconds.\n\nThe conclusion from this calculation is simple: properly created phrases are not guessed; they are stolen or lost. The calculation holds only for random words chosen by the wallet. A favourite quotation, or a phrase someone sent you ready-made, gives no protection.\n\nThe record has to be kept with an eye on two threats at once: no stranger must see it, and you must not lose it.\n\n- Write the words by hand, numbered and in order. Paper is vulnerable to fire and water, so metal is also used for long-term storage.\n- Make two copies and keep them in different secure places.\n- Do not photograph the phrase, do not email it to yourself and do not save it in notes. A screenshot may be uploaded to the cloud on its own, and then the wallet is protected no better than your email.\n- Test recovery while the wallet holds no significant money. The same addresses should appear.\n\nDo not confuse the phrase with the app’s password. The password locks a copy of the keys on one device. If you forget it, you will restore the wallet from the phrase. And a thief who has the phrase does not need your device or your password at all.\n\nSome wallets let you add a passphrase of your own to the words. It takes part in calculating the keys, so a found sheet on its own is no longer enough. However, any passphrase opens some wallet: if you make a typo, you will see an empty account, not an error message. Forgetting it means losing the coins.\n\nIf you suspect someone has seen the words, they cannot be changed. You need to create a new wallet with a new phrase on a clean device and transfer everything there. A new account inside the old wallet will not help: it is derived from the same words. Do not be reassured that the coins are still there: the thief may be waiting for the sum to grow.\n\n**Common mistake.** Entering the phrase on a website that offers to “synchronise”, “validate” or “unlock” the wallet. No such procedures exist. The phrase is needed only for a recovery that you started yourself, in a trusted wallet. Neither support, nor an exchange, nor this program needs it.\n\n**Takeaway.** A seed phrase is worth all the money at all the wallet’s addresses, including future deposits. A request to tell it to someone is an attempt at theft.",
        },
        {
          q: "A photo of your seed phrase ended up in the cloud, and the cloud was hacked. The coins are still there. What should you do?",
          options: [
            "Delete the photo and change the password in the wallet app",
            "Add a new account in the same wallet and move the coins there",
            "Create a wallet with a new phrase and move the coins there",
          ],
          explain:
            "The password protects only your device, and all the wallet’s accounts are derived from one phrase. Only keys derived from new words are safe.",
        },
        {
          sources: ["BIP-39: the seed phrase", "BIP-32: the key tree", "ethereum.org: security"],
        },
      ],
    },
    "m02-3": {
      title: "A transfer without mistakes",
      blocks: [
        {
          text: "A bank may notice a typo in the payment details and return the payment. A blockchain does exactly what you signed, and only the recipient can return the money. If the address has no owner, nobody can. So all the checking is done before sending, and in the same way every time, like a pilot before take-off.\n\n**Coin and network.** The same [[Стейблкоин|stablecoin]] is issued on several networks, and these are different journals. Sender and recipient must choose the same network. The look of the [[Адрес|address]] will not always tell you: Ethereum and the networks compatible with it have identical addresses. If you picked the wrong network when transferring to your own wallet, the coins can often be opened with the same key. If you were transferring to an exchange, everything depends on its willingness and ability.\n\n**The recipient’s conditions.** An exchange may set a minimum deposit amount, and on some networks it also requires a label, a memo or tag. The address there is shared by all clients, and only the label shows whom to credit the money to.\n\n**Address.** A wallet will often catch an accidental typo by the checksum. A correct address that belongs to someone else is more dangerous. Malware can swap it in the clipboard, between copying and pasting. There is also a method that does not require hacking your computer: [[Отравление адреса|address poisoning]].\n\nThe fraudster sees in the open journal whom you send money to and finds an address with the same first and last characters. From it he sends you a trifling amount. In the wallet history addresses are shown shortened, so the double looks familiar. All that is left is to wait for you to copy it. Compare the two lines in the picture: first the ends, then the middle.",
        },
        null,
        {
          text: "Faking the ends is cheap. Eight characters, each one of 16 possible, give about 4.3 billion combinations: a feasible search for a computer. Matching all forty characters is impossible. In May 2024 one owner sent tokens worth about $69 million to a double. The addresses matched in their first four and last six characters.\n\n**Example.** Suppose you are withdrawing 3,000 USDT from an exchange, and each withdrawal costs 1 USDT. The steps are as follows.\n\n- Open the receive screen in your wallet, choose the network and copy the address from there.\n- Choose the same network on the exchange. Paste the address and check it in full, in groups of four characters.\n- Save it in the address book and send 20 USDT, if that is not below the minimum amount.\n- Make sure the money has arrived in your own wallet.\n- Send the rest to the saved address, and check it once more before confirming.\n\nThe test costs one extra dollar, about 0.03% of the sum. If you get the network or address wrong, you lose twenty dollars instead of three thousand. When the recipient is another person, confirm the address through a second channel, for example by phone: messages get hacked too.\n\nIf a transfer is delayed, do not send it again. Every [[Транзакция|transaction]] has an identifier by which it can be found in a [[Обозреватель блоков|block explorer]] for the right network. There you can see whether it is waiting in the queue, has ended in an error, and to whom the coins went. Sometimes a transfer went through long ago, and the wallet is simply showing a different network or hiding an unfamiliar token.\n\n**Common mistake.** Making a test transfer and then copying the address for the main one from the transaction history. It is exactly after the test that a double gets slipped in there. The test checks one particular address and says nothing about a similar one.\n\n**Takeaway.** Coin, network, label, full address, test amount. Take the address from the recipient or from your own address book. If you are being rushed, check more slowly.",
        },
        {
          q: "The test transfer has arrived. At the top of the wallet history there is now an address with a familiar beginning and end. Where should you take the address for the main sum from?",
          options: [
            "From the top line of the history: the test went through, after all",
            "From the saved record, checking it in full once again",
            "From the block explorer, from the latest incoming operation",
          ],
          explain:
            "A stranger can add an entry both to the wallet history and to the explorer simply by sending you a trifle. Matching ends of an address can be faked by brute force.",
        },
        {
          sources: ["ethereum.org: security", "ReadWrite: address poisoning", "WizCase: the theft in May 2024"],
        },
      ],
    },
    "m02-4": {
      title: "Approvals and signatures",
      blocks: [
        {
          text: "You can lose tokens without showing anyone your [[Сид-фраза|seed phrase]] and without making a single transfer. It is enough to allow someone to take them themselves. This mechanism is built into the [[Токен|token]] standard and is needed by honest services, so a fraudster’s request looks completely familiar.\n\nTo swap tokens, an exchange’s [[Смарт-контракт|contract]] has to debit them from your address. For that you first grant an [[Разрешение (approve)|approval]] (approve): such-and-such an address may take such-and-such a token up to such-and-such an amount. It can debit in parts and whenever it likes, without asking you again. It is like a power of attorney with no expiry date.\n\nEach approval costs [[Газ|gas]], and for convenience websites often offer an unlimited one straight away. Follow the balance in the wallet step by step.",
        },
        {
          steps: [
            "The wallet holds 5,000 USDT tokens. You want to swap a hundred of them.",
            "The website requests an [[Разрешение (approve)|approval]] with no limit on the amount, and you agree.",
            "The contract debits 100, leaving 4,900. The swap is over, but the approval remains in force.",
            "Later the contract is hacked. The whole remaining balance leaves under the old approval, and your signature is not needed for it.",
          ],
        },
        {
          text: "**Example.** Had you approved exactly 100 tokens, the swap itself would have used up the limit, and the hacker would have got nothing. With a limit of 500, 400 would have remained at risk. With an unlimited approval all 4,900 are at risk, and if a year later you receive another 2,000 of these tokens at this address, those too. Suppose a separate approval costs 50 cents. Ten swaps with an exact limit will cost $4.50 more than with a single open-ended one. That is the price of this protection.\n\nA wallet shows several kinds of request, and it is important to tell them apart.\n\n- Connecting to a website. The website learns your address and can propose actions. A connection alone does not allow it to take anything.\n- A [[Транзакция|transaction]]. It costs gas and changes records on the network: it transfers coins, grants an approval, calls a contract.\n- A message [[Цифровая подпись|signature]]. It is free and does not go to the network straight away. It may be a harmless sign-in to a website, or it may be an instruction to dispose of your money.\n\nThe last kind is the most insidious. The [[Permit|Permit]] mechanism lets you grant an approval with a single signature: the message states who may spend how much, and the recipient sends it to the network himself. Until he does, nothing will appear in your list of approvals. The words Permit, Permit2 or spender in the wallet window mean that this is about access to tokens, whatever the button on the website is called.\n\nBefore confirming, answer for yourself: which token, what amount, to whom and why? Look for the answer in the wallet window, because the page can say anything. You do not need to give access to your stablecoins to receive a gift or sign in to a website. If the wallet shows an incomprehensible string of characters, decline: declining costs nothing.\n\nApprovals you have granted can be viewed in the wallet or in a [[Обозреватель блоков|block explorer]], separately for each network. Revoking one is a transaction that sets the limit to zero, and you pay gas for it. It will not bring back what has already been stolen, but it will stop further debits. It is useful to look through the list regularly and remove everything you no longer use.\n\n**Common mistake.** Pressing “Disconnect site” and considering the matter closed. Disconnecting changes only a setting in your wallet. The approval is recorded in the token contract and remains in force even if you have deleted the app and switched off the computer.\n\n**Takeaway.** Approve as much as you are spending now. A free signature can cost you your entire balance, so read it as carefully as a transfer. Keep savings at an address that has never approved anything for anyone.",
        },
        {
          q: "You approved a contract to debit 1,000 USDC, spent 300 and disconnected the wallet from the website. 2,000 USDC remain at the address. How much can the contract still take?",
          options: [
            "Nothing: the website is disconnected",
            "700 USDC: the rest of the limit",
            "2,000 USDC: everything at the address",
          ],
          explain:
            "Disconnecting a website does not change records on the blockchain. Of the 1,000 limit, 300 has been used, and the remaining 700 is available to the contract until you revoke the approval.",
        },
        {
          sources: [
            "The ERC-20 token standard",
            "ethereum.org: how to revoke an approval",
            "ERC-2612: approval by signature",
          ],
        },
      ],
    },
    "m02-5": {
      title: "How scams work",
      blocks: [
        {
          text: "Breaking encryption is hard; talking a person round is far easier. A fraudster wants one of three things from you: a secret, a signature or a transfer. The stories change every season, but they end with one of these requests. So it is more useful to watch what action you are being asked to take than to judge how convincing the other person is.\n\nThe diagram gathers common tricks. For each one, try to work out at what moment the victim hands over access or money themselves.",
        },
        null,
        {
          text: "**A fake website and fake support.** In [[Фишинг|phishing]] you are led to a copy of a familiar page: through an email, a search advert or a hacked account of a well-known person. And as soon as you complain about a problem in a public chat, a polite “employee” turns up in your private messages. Both paths lead to entering your [[Сид-фраза|seed phrase]] or to a dangerous signature. Open services from your own bookmarks and contact support only from there.\n\n**A gift.** An unfamiliar token with a link appears in your wallet, or you are told you have won a prize. To claim it, you have to grant an [[Разрешение (approve)|approval]] or first send something. A token simply sitting at your address is harmless on its own. Just do not touch it.\n\n**A trap token.** The creators collect the buyers’ money and vanish with it: this is a [[Rug pull|rug pull]], the rug pulled out from under the buyers. Sometimes the contract allows only the author to sell at all, and the chart rises precisely because nobody can get out. A related scheme is the [[Памп и дамп|pump and dump]]: the organisers buy a cheap coin, announce a “signal” and sell it to their own followers.\n\n**Guaranteed income.** A [[Финансовая пирамида|Ponzi scheme]] pays old participants out of new participants’ deposits, and explains the payouts by arbitrage or artificial intelligence. Sometimes you are brought to such a platform by a new acquaintance after several weeks of warm correspondence. The profit in your personal account is simply made up.\n\n**Example.** You are promised a “modest” 1% a day. With interest added daily, money would grow almost 38 times in a year. A thousand dollars would turn into about 54 million in three years. Someone who owned such a method would have no reason to look for investors in a messenger.\n\nSuppose you still deposit $200 and a week later successfully withdraw $14. This is convincing, and you add $5,000. When your account shows 9,000, you are asked to pay a “tax” of 1,800 in order to withdraw. For some reason it cannot be deducted from the balance. If you pay, you will increase your loss from $5,186 to $6,986 and receive the next demand. The first $14 was the fraudster’s advertising expense, and paid out of your own money at that.\n\nThe common signs repeat themselves: you were contacted first, you are being rushed, you are promised income without risk and asked not to consult anyone. Make it a rule to put off such a decision for a day and to tell someone close to you about it. An honest offer will survive that pause.\n\nIf the worst has already happened, act in order.\n\n- Stop the transfers and the conversation.\n- If you revealed your phrase, move the balance to a new wallet from a clean device. If you granted an approval, revoke it.\n- Keep the messages, addresses and transaction identifiers. Contact the police, your bank and the exchange the money went through.\n\n**Common mistake.** Paying “lawyers” or “hackers” who promise to recover what was stolen. They cannot reverse a transfer. Usually this is a second go at the same person, sometimes by the same people. The scheme relies on shame and the wish to put everything right, although experienced professionals fall for scams too.\n\n**Takeaway.** A successful small withdrawal proves nothing. A request for your phrase, a guarantee of income and a payment to withdraw your own money: each of these signs is enough reason to stop.",
        },
        {
          q: "A platform promises 1% a day. An acquaintance has already withdrawn a small profit from it twice. What does that tell you?",
          options: [
            "The platform really does make money, otherwise it would have nothing to pay with",
            "Only that paying is still in its interest for now",
            "The risk is small if you withdraw the profit every week",
          ],
          explain:
            "Small payouts are easy to make out of the deposits themselves, and they attract new money. When the payouts stop is decided by the organiser, not the investor.",
        },
      ],
    },
    "m02-6": {
      title: "Hardware wallet, multisignature and a storage plan",
      blocks: [
        {
          text: "A wallet on a phone or in a browser is called [[Горячий кошелёк|hot]]: its keys are on a device connected to the internet. This is convenient, but a single piece of malware can reach everything. With [[Холодное хранение|cold storage]] the keys never get onto such devices at all.\n\nThe usual tool for this is a [[Аппаратный кошелёк|hardware wallet]], a small device with a screen and buttons. The computer passes it a [[Транзакция|transaction]], the device shows it to you, signs it internally and returns only the signature. Even an infected computer does not get the key. It can, however, slip in a different address, so it is the device’s screen you should trust.\n\nBuy the device from the manufacturer or its official reseller. It should create the [[Сид-фраза|seed phrase]] in front of you: a card with ready-made words in the box means that someone else knows them. Do not move an old phrase from your phone into it, and do not type a new one on a computer, or the storage will stop being cold. A broken device is no cause for alarm as long as the written record of the words is intact.\n\nOne phrase still remains a single weak point. [[Мультиподпись|Multisignature]] solves this problem: a transfer needs, for example, any two keys out of three. Losing one does not cost you the money, and stealing one gives a thief nothing. The price is complexity: you have to keep several keys in different places, and with them the settings of the shared wallet.\n\n**Example.** Suppose each key is lost in a year with a probability of 2%, independently of the others. With one key and no copy, the risk of losing access is that 2%. If both of two keys are needed, it almost doubles: 3.96%. In a “two of three” scheme at least two have to be lost, and the risk falls to about 0.12%. But put all three keys in one drawer, and a fire will destroy them at once. The whole gain rested on the word “independently”.\n\nTechnology does not help either when a person signs something other than what they think. In February 2025 the Bybit exchange lost about $1.5 billion from a cold multisignature wallet. The attackers planted their code in the website through which operations were prepared. Several signatures do not help if all the signers are looking at the same fake picture.\n\nFor a private individual, a storage plan can consist of three parts.\n\n- Savings: a cold wallet that only receives and sends coins and never connects to websites.\n- Everyday operations and experiments: a hot wallet with a separate phrase and a sum you are prepared to lose.\n- Trading: an exchange, with exactly the money needed for trades.\n\nProtect the exchange account and the email linked to it with different passwords and [[Двухфакторная аутентификация|two-factor authentication]]. An authenticator app is more reliable than SMS, because a phone number can be reissued without you. A physical security key also protects you from fake websites.\n\nMatch the protection to the sum. Suppose a device costs $80. For savings of $200 that is 40%; for $20,000 it is only 0.4%. And think about those close to you: if something happens to you, they should learn that the coins exist and where the instructions are. The phrase itself is not written into documents that outsiders will read.\n\n**Common mistake.** Inventing your own clever protection: rearranging the words, cutting the record into pieces, memorising a password and writing it down nowhere. A few years later such a scheme protects the coins most reliably from their own owner.\n\n**Takeaway.** A good plan survives any single mishap: a fire, a stolen phone, a forgotten password. Test yours against each of them in your head, and from time to time make sure the backups are intact.",
        },
        {
          q: "The computer shows your friend’s address, but the hardware wallet shows a different one before signing. What should you do?",
          options: [
            "Sign: the device will not let a transfer to a fraudster through",
            "Reject: what gets signed is what the device shows",
            "Enter the seed phrase on the computer and send the transfer from there",
          ],
          explain:
            "The device protects the key, but it does not know whom you meant to pay. The mismatch points to a possible infection of the computer, and entering the phrase on it is all the more out of the question.",
        },
        {
          sources: [
            "ethereum.org: security",
            "BIP-11: multisignature",
            "Intelligent CIO: how the Bybit wallet was hacked",
            "IT-Online: the theft in February 2025",
          ],
        },
      ],
    },
    "m02-7": {
      title: "How to buy cryptocurrency and what it costs",
      blocks: [
        {
          text: "Between money in a bank account and coins in a [[Кошелёк|wallet]] stand several intermediaries, and each takes its share. Advertising usually names only one of them. Ways of buying should be compared by a single number: how many coins you end up with for the same amount spent.\n\nFirst find out which methods are legal in your country and whether the service has the required licence. Regulated platforms carry out identity checks, [[KYC|KYC]], and may ask where your money comes from. There are five main routes.\n\n- An exchange and a bank transfer. Often one of the cheapest methods, but it requires registration and a bank that lets such payments through.\n- [[P2P|P2P]]: buying from another person. The platform holds the seller’s coins while you transfer the money to him.\n- A card through a purchase service. Fast, but usually dearer, and the bank may add its own charge.\n- Mobile money: paying from a phone wallet where such systems are widespread.\n- A crypto ATM: a machine that takes cash. As a rule, the most expensive route.\n\nThe costs are made up of four parts. These are the stated [[Комиссия|fee]], the [[Спред|spread]], that is, the markup built into the rate, the platform’s withdrawal charge and the network fee, if it is charged separately. The first two grow with the sum; the last two are usually fixed. The markup is easy to miss: to see it, compare the rate offered with the market rate at the same minute.\n\n**Example.** Suppose you have 10,000 in local currency, and the market rate is 18.5 per USDT. Without costs you would get 540.54 USDT. The exchange takes a 0.5% fee, another 1% is lost on the rate, and withdrawal costs 1 USDT. 531.46 will reach the wallet, a loss of 1.7%. Paying by card with a 3.5% fee, 515.41 will arrive, a loss of 4.65%. A crypto ATM with a 12% fee and a 3% markup will give 461.41: almost 15% has vanished before the price has had a chance to move anywhere.\n\nIn the simulator, switch the method to P2P: the fee is zero, yet the result is almost the same as on the exchange. Then reduce the sum to 500 and see how the share of the fixed withdrawal charge grows. Finally, put in your own platform’s terms: the preset values are only a guide.",
        },
        null,
        {
          text: "The way back costs money too. If entry and exit each take 4.65%, about 91% of the sum is left, and the coin has to rise by 10% just for you to get your money back. So before a large purchase, go round the whole circle with a small sum: buy, withdraw to a wallet, send back, sell and get the money into your bank. At the same time you will find out whether there is a way out at all.\n\nP2P has its own dangers. When selling coins, release them only after you have seen the money credited in your bank yourself: receipts get forged. The payer’s name must match the name of the party to the deal, otherwise you may receive money from a deceived third party, and the bank and the police will have questions for you. When buying, do not cancel the deal after paying, whatever the seller asks: cancelling returns the coins to him. Do not leave the platform’s chat, and do not agree to pass other people’s payments through for a percentage.\n\nKeep statements: the date, amount, rate and fees. You will need them to explain to your bank where the money came from and to prove your costs when calculating tax. A few years from now the platform may no longer exist.\n\n**Common mistake.** Choosing a service by the words “0% fee”. An intermediary does not work for nothing, and if the charge is not visible in the price list, look for it in the rate.\n\n**Takeaway.** Divide the money you spent by the number of coins that reached your wallet. That is your real purchase price.",
        },
        {
          q: "You spend $1,000, and USDT costs exactly a dollar. Service A takes 1% and 1 USDT for withdrawal. Service B works “with no fees”, but sells USDT at 1.03. Where will you get more?",
          options: [
            "At service B: about 1,000 against 989",
            "At service A: 989 against about 971",
            "The same: the withdrawal charge evens out the terms",
          ],
          explain:
            "The first service will leave you 1,000 − 10 − 1 = 989 USDT. The second gives 1,000 / 1.03 ≈ 971. The markup in the rate turned out almost three times larger than the open fees.",
        },
      ],
    },
  },
};
