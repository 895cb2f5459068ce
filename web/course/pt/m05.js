export default {
  id: "m05",
  src: "c8b5efb6",
  title: "Protocolos DeFi",
  summary: [
    "O empréstimo em DeFi é garantido por colateral e, quando o preço dele cai, o colateral é vendido automaticamente, com multa.",
    "Todo retorno tem um pagador e um risco; se você não consegue apontá-los, não sabe em que está investindo.",
    "Cada contrato, ponte e oráculo acrescenta uma forma de perder dinheiro, e esses riscos se acumulam.",
  ],
  lessons: {
    "m05-1": {
      title: "Empréstimos com colateral",
      blocks: [
        {
          text: "Um [[Протокол|protocolo]] em [[DeFi|DeFi]] é um conjunto de contratos inteligentes que presta um serviço financeiro. Um protocolo de empréstimo reúne os tokens dos depositantes num pool comum e os empresta aos tomadores. Ele não sabe os nomes e não pode processar ninguém, por isso exige um [[Залог|colateral]] que vale mais que o próprio empréstimo.\n\nPor que tomar emprestado se o dinheiro já existe? Uns querem obter stablecoins sem vender ether. Outros compram mais ether com o empréstimo, ou seja, criam [[Плечо|alavancagem]]. Nos dois casos, a pessoa mantém todo o risco de queda da moeda e acrescenta uma dívida a ele.\n\nO empréstimo tem dois limites. O primeiro restringe a relação entre dívida e colateral, o [[LTV|LTV]], na concessão: no nosso modelo didático, dá para tomar até 75% do valor do colateral. O segundo, o limite de liquidação, é de 80%. O quanto você está perto dele é mostrado pelo [[Здоровье займа|fator de saúde]]: o valor do colateral é multiplicado pelo limite e dividido pela dívida. Quando esse número cai abaixo de um, a [[Ликвидация|liquidação]] é permitida. Encontre no esquema o colateral, a dívida e o preço em que isso acontecerá.",
        },
        null,
        {
          text: "**Exemplo.** Você deu 1 ETH em colateral ao preço de 2 000 e tomou 1 000 USDC emprestados. O fator de saúde é 2 000 × 0.8 / 1 000 = 1.6. Ele chegará a um ao preço de 1 250, depois de uma queda de 37.5%.\n\nSuponha que o ether caiu para 1 200, e o fator de saúde ficou em 0.96. Um participante externo, o liquidante, paga metade da sua dívida, 500 USDC, e leva colateral nesse valor com um prêmio de 5%. São US$ 525, ou 0.4375 ETH. Você fica com o dinheiro emprestado, 0.5625 ETH de colateral e uma dívida de 500. O prêmio custou US$ 25, mas o mais importante é outra coisa: quase metade do ether foi vendida depois do tombo, e o repique do preço não vai trazê-la de volta. Nos protocolos reais, os limites e prêmios são próprios, e às vezes é permitido quitar a dívida inteira de uma vez.\n\nRepita o cálculo no simulador, definindo uma queda de 40%. Depois aumente a dívida até o máximo de 1 500: a liquidação se aproximará de 1 875, só 6.25% abaixo do preço atual.",
        },
        null,
        {
          text: "Dá para afastar a liquidação quitando parte da dívida ou acrescentando colateral. Mas ninguém vai ligar para avisar, e durante um tombo o [[Газ|gás]] encarece e os saques das exchanges atrasam. A margem de segurança precisa ser tal que você possa dormir tranquilo numa noite ruim. Além disso, a dívida cresce com os juros, e o fator de saúde cai mesmo com o preço parado.\n\nAgora vejamos pelos olhos do depositante. A taxa depende da [[Загрузка пула|utilização do pool]], ou seja, da fração do dinheiro emprestada. No modelo didático, com utilização de 60%, os tomadores pagam 3% ao ano. Os juros incidem só sobre a parte emprestada, e um décimo fica com o protocolo, por isso o depositante recebe 3% × 0.6 × 0.9 = 1.62%.\n\nMova o controle deslizante para além de 80% e encontre a quebra da curva. Com utilização de 90%, o empréstimo já custa 34% ao ano. Assim o protocolo apressa os devedores e atrai novos depósitos. A nova taxa vale também para quem tomou emprestado antes.",
        },
        null,
        {
          text: "Com utilização de 100%, a taxa parece magnífica, mas não há dinheiro livre, e não é possível retirar o depósito até que alguém devolva uma dívida ou deposite novos recursos. E, se o colateral cair mais rápido do que conseguem vendê-lo, o rombo pode recair sobre os depositantes.\n\n**Erro comum.** Tomar o máximo emprestado, achando que, se o protocolo permite, é seguro. Os limites dele são calculados para proteger o pool. A sua liquidação, para ele, é uma operação de rotina.\n\n**Para lembrar.** O tomador precisa saber o seu preço de liquidação e lembrar que a taxa é flutuante. O depositante precisa olhar a utilização e quais colaterais o protocolo aceita. Juros que sobem de repente muitas vezes significam que os outros já estão retirando o dinheiro.",
        },
        {
          q: "O colateral é de 2 ETH a US$ 2 000, a dívida é de 2 400 USDC, e o limite de liquidação, 80%. Abaixo de que preço do ether o empréstimo pode ser liquidado?",
          options: ["US$ 1 200", "US$ 1 500", "US$ 1 600"],
          explain:
            "O fator de saúde é igual a um quando 2 × preço × 0.8 = 2 400, ou seja, ao preço de 1 500. O protocolo não espera a marca de 1 200, em que o colateral apenas se igualaria à dívida: ele precisa de margem.",
        },
        {
          sources: ["Aave: cálculo do fator de saúde", "Aave: liquidações", "Aave: taxa e utilização do pool"],
        },
      ],
    },
    "m05-2": {
      title: "De onde vem o retorno",
      blocks: [
        {
          text: "Os tokens não se multiplicam por ficarem parados num contrato. Se você recebe juros, alguém os paga: com dinheiro ou com a diminuição da própria participação. Por isso, qualquer oferta de rendimento deve começar por duas perguntas: quem paga e por que isso interessa a ele? A resposta também indicará quando os pagamentos vão acabar.\n\nAs fontes principais são poucas. No esquema há seis, e embaixo de cada uma está o pagador.",
        },
        null,
        {
          text: "O primeiro grupo é o pagamento por um serviço ou por um risco assumido. Os tomadores pagam pelo uso do dinheiro. Os traders pagam ao [[Пул ликвидности|pool]] pelo swap. A rede remunera o [[Стейкинг|staking]] com taxas e moedas novas. Os compradores alavancados pagam [[Фандинг|funding]]. O Estado paga juros de títulos cujos direitos foram empacotados num token. Esse rendimento pode durar muito, mas muda junto com a demanda.\n\nO segundo grupo são os gastos com captação. O [[Протокол|protocolo]] imprime o próprio token e o distribui aos depositantes. A caça a essas recompensas se chama [[Фарминг|farming]]. A recompensa só vira dinheiro depois da venda, então, na prática, quem a paga são os que compram e mantêm esse token. Quem o recebe vende todos os dias, e o preço tem dificuldade de se sustentar.\n\nPor fim, os pagamentos podem vir simplesmente de novos depósitos. Isso é uma [[Финансовая пирамида|pirâmide financeira]], mesmo que esteja escrita num contrato aberto. Se, depois de ler a descrição, a fonte continua obscura, parta do pior.\n\nAgora, os números em si. O [[APR|APR]] é a taxa anual sem juros sobre juros. O [[APY|APY]] pressupõe que o rendimento é reinvestido continuamente. Com capitalização diária, um APR de 10% dá um APY de 10.5%, e um APR de 100% vira 171%. Os dois indicadores em geral são obtidos a partir da taxa dos últimos dias, esticada mentalmente para um ano. Ninguém promete que ela vai durar nem uma semana.\n\n**Exemplo.** Suponha que um depósito em stablecoins prometa 40% de APR: 4% pagos pelos tomadores e mais 36% creditados no token do projeto. Você deposita US$ 2 000 por três meses e espera 200. Vejamos o que pode acontecer.\n\n- Os juros dos tomadores rendem US$ 20.\n- Pelo cálculo inicial, as recompensas deveriam ser de 180. Mas a taxa alta logo atraiu gente, os depósitos dobraram, e a distribuição não aumentou. Restam 90.\n- No momento da venda, o token caiu 70%. Restam 27.\n- A entrada, o resgate das recompensas, o swap e a saída custaram US$ 15 em gás e taxas.\n\nResultado: 20 + 27 − 15 = US$ 32, ou 6.4% em termos anuais. Ninguém enganou você, e nada quebrou. O número na vitrine apenas descrevia um dia. E, durante os três meses, você arriscou a quantia inteira de US$ 2 000.\n\nSempre verifique em que o rendimento é medido. Cem tokens a 50% ao ano virarão cento e cinquenta. Se nesse tempo o preço cair de um dólar para 40 centavos, você terá US$ 60 em vez de cem. Juros altos numa moeda fraca muitas vezes servem justamente para que ninguém a venda.\n\nTambém ajuda ter um ponto de referência: quanto dá para obter agora na mesma moeda com o menor risco, por exemplo em títulos públicos de curto prazo. Digamos, 4%. Então, dos 12% prometidos, oito pontos são pagamento por algum perigo ou um subsídio temporário. Os grandes participantes veem a mesma taxa. Se eles não trouxeram dinheiro suficiente para derrubá-la, pode haver um motivo.\n\n**Erro comum.** Ordenar a lista pelo retorno e escolher a primeira linha. Assim você quase certamente seleciona os projetos mais novos, menores e arriscados.\n\n**Para lembrar.** Decomponha a taxa em partes e, para cada uma, aponte o pagador, a moeda e o prazo. Depois retire mentalmente os tokens de recompensa e subtraia os custos. Decida pelo que sobrar.",
        },
        {
          q: "Um protocolo oferece 25% ao ano. Num ano, os clientes lhe pagam uma quantia igual a 3% dos depósitos, e o restante ele credita no seu novo token. Do que depende a maior parte do seu rendimento?",
          options: [
            "De quão pontualmente os clientes pagam os juros",
            "De quem vai comprar o token de recompensa e a que preço",
            "De com que frequência os juros são somados ao depósito",
          ],
          explain:
            "Os clientes garantem apenas 3 pontos dos 25. Os outros 22 são calculados pelo preço de hoje de um token que é emitido e vendido o tempo todo.",
        },
      ],
    },
    "m05-3": {
      title: "Staking e staking líquido",
      blocks: [
        {
          text: "Numa rede com [[Proof-of-Stake|Proof-of-Stake]], os blocos são confirmados por [[Валидатор|validadores]] que depositaram um colateral. Participar desse trabalho com as próprias moedas se chama [[Стейкинг|staking]]. A recompensa é formada por moedas novas e parte das taxas de transação. Ela é paga na moeda da rede e varia: em geral, quanto mais participantes, menos cabe a cada um.\n\nÉ pagamento por um trabalho, e o trabalho malfeito é punido. Um validador que fica desconectado perde moedas aos poucos. Por uma infração grave, por exemplo assinar dois blocos contraditórios, vem o [[Слэшинг|slashing]]: o confisco forçado de parte do colateral. A causa também pode ser um simples erro de configuração. Sair na hora também não é possível: há uma fila ou um prazo de espera.\n\nPara ter um validador próprio no [[Ethereum|Ethereum]], são necessários pelo menos 32 ETH e um computador funcionando o tempo todo. Por isso, muitos recorrem a intermediários. Dá para entregar a tarefa a uma exchange e aceitar o [[Риск контрагента|risco de contraparte]]. Ou dá para escolher o [[Ликвидный стейкинг|staking líquido]]: o protocolo repassa as suas moedas a operadores e entrega em troca um token de recibo. Ele pode ser vendido ou dado em colateral enquanto as moedas originais trabalham. Acompanhe no esquema onde está o ether e o que fica com você.",
        },
        null,
        {
          text: "Os recibos creditam o rendimento de formas diferentes. Em alguns, como o stETH do protocolo Lido, cresce a quantidade de tokens na carteira. Em outros, como o wstETH, a quantidade é constante, mas cada token dá direito a uma quantia cada vez maior. O intermediário cobra uma taxa: a Lido, segundo a documentação de julho de 2026, retém 10% das recompensas. Os nomes aqui servem de exemplo, e não de recomendação.\n\n**Exemplo.** Suponha que a rede pague 3% ao ano, e o intermediário fique com um décimo. Sobram para você 2.7%. De 10 ETH, em um ano, saem 10.27. Ao preço de 2 000, o acréscimo vale US$ 540. Mas, se o ether cair 30%, para 1 400, o depósito inteiro valerá US$ 14 378 em vez dos 20 000 iniciais. O staking suavizou o prejuízo de 30% para 28.1%. Quem continua definindo o resultado é o preço da moeda.\n\nO recibo não é igual à própria moeda. Dá para resgatá-lo entrando numa fila, ou vendê-lo na hora, mas só pelo preço de mercado. Quando muitos querem sair, surge um desconto. Vendendo com desconto de 5%, você abre mão da recompensa de quase dois anos. Quem pode esperar receberá a quantia integral, se estiver tudo em ordem com o protocolo e os validadores. Mas, no auge do pânico, isso não se sabe.\n\nO desconto é especialmente perigoso para quem monta um loop: dá o recibo em colateral, toma ether emprestado, coloca-o de novo em staking e repete. Suponha que, com 10 moedas próprias, se chegou a 50 em staking e 40 de dívida a 2%. O rendimento é 1.35 − 0.8 = 0.55 ETH, ou 5.5% ao ano. Se a taxa do empréstimo subir para 4%, o rendimento vira prejuízo. E um desconto de 5% reduzirá o valor dos recibos em 2.5 ETH, um quarto do seu capital, e pode provocar uma [[Ликвидация|liquidação]].\n\nAo comparar redes, leve em conta a [[Эмиссия|emissão]]. Se o staking rende 12% e a quantidade total de moedas cresce 10% ao ano, a sua fatia da rede aumenta só 1.8%. A maior parte da recompensa apenas compensa a emissão nova. Uma rede com taxa baixa e pouca emissão pode render ao detentor o mesmo ou mais.\n\n**Erro comum.** Confiar na própria palavra “staking”. Ela é usada tanto para empréstimos a uma exchange quanto para bloquear um token em troca de tokens de recompensa. Na rede Bitcoin não há validadores com colateral, por isso o “staking de bitcoin” em qualquer plataforma é outro produto, com outros riscos. Descubra o que exatamente é feito com as suas moedas.\n\n**Para lembrar.** O staking aumenta um pouco a quantidade de moedas que você já tinha decidido manter. Comprar, por alguns por cento, algo que pode cair pela metade é uma decisão à parte e muito maior. Informe-se de antemão sobre a taxa, o prazo de saída e quem paga as penalidades.",
        },
        {
          q: "O recibo de staking líquido é vendido 4% abaixo do ether que está por trás dele. A fila de resgate é longa. O que isso significa para o detentor?",
          options: [
            "O protocolo é obrigado a pagar a ele imediatamente essa diferença",
            "Terá de vender com desconto ou esperar e correr o risco",
            "A rede já confiscou 4% das moedas dele como penalidade",
          ],
          explain:
            "O desconto pode surgir sem penalidade nenhuma: é o preço da saída urgente e das dúvidas dos compradores. A espera permite evitá-lo só se o protocolo acabar realizando o resgate.",
        },
        {
          sources: [
            "ethereum.org: a transição para Proof-of-Stake",
            "EIP-7251: tamanho do colateral do validador",
            "Documentação da Lido: stETH e wstETH",
          ],
        },
      ],
    },
    "m05-4": {
      title: "Pontes e oráculos",
      blocks: [
        {
          text: "A blockchain só sabe o que está registrado nela mesma. Ela não enxerga as redes vizinhas nem os preços das exchanges. Tudo o que é externo alguém precisa informar a ela, e um [[Смарт-контракт|contrato]] executará obedientemente até uma mensagem falsa. Nessa fronteira trabalham dois tipos de intermediários: as pontes e os oráculos.\n\nUma [[Мост|ponte]] serve para usar um ativo em outra rede. As moedas em si não se mudam para lugar nenhum. No esquema mais comum, elas são trancadas num cofre na rede de origem, e na outra é emitido um [[Обёрнутый токен|token encapsulado]], ou seja, um recibo. Na volta, o recibo é destruído e as moedas são destrancadas. Percorra as etapas e veja do que depende o valor dele.",
        },
        {
          steps: [
            "As suas moedas estão na rede de origem. A segunda rede não sabe nada sobre elas.",
            "Você envia as moedas para o cofre da [[Мост|ponte]], onde elas ficam trancadas.",
            "A ponte confirma o depósito, e na segunda rede é emitida a mesma quantidade de tokens encapsulados.",
            "O cofre foi invadido. Os tokens continuam na sua carteira, mas já não há pelo que trocá-los.",
          ],
        },
        {
          text: "Suponha que a ponte tenha emitido 10 000 recibos e que 8 000 moedas tenham sido roubadas do cofre. Restaram 0.2 moeda por recibo. Todos os detentores serão prejudicados, inclusive quem nunca abriu o site da ponte e simplesmente comprou esse token numa exchange. Da mesma forma, o WBTC depende do seu custodiante: é um token na rede Ethereum, e não o próprio bitcoin.\n\nOs cofres reúnem quantias enormes e, às vezes, são protegidos por um punhado de chaves. Na ponte Ronin, o saque exigia cinco assinaturas de nove. Em março de 2022, os atacantes se apoderaram das chaves necessárias e levaram cerca de US$ 625 milhões. Eles não precisaram quebrar o próprio Ethereum.\n\nUm [[Оракул|oráculo]] informa ao contrato dados externos, na maioria das vezes preços. Com base neles, um protocolo de empréstimo decide quanto emprestar contra um [[Залог|colateral]] e quem liquidar. Um bom oráculo reúne informações de vários fornecedores independentes em mercados profundos. Um ruim olha para um único [[Пул ликвидности|pool]] pequeno, cujo preço qualquer pessoa com dinheiro pode mover. Acompanhe no esquema o caminho desse pool até o empréstimo.",
        },
        null,
        {
          text: "**Exemplo.** Um pool tem 100 000 tokens e 100 000 USDT, e o preço é de um dólar. O atacante comprou antes um milhão desses tokens por um milhão de dólares. Agora ele deposita 200 000 USDT no pool. Sem contar a taxa, as stablecoins ali ficam três vezes mais numerosas, os tokens três vezes menos, e o preço sobe para US$ 9.\n\nO oráculo repassa esse preço ao protocolo. O milhão de tokens é avaliado em 9 milhões, e contra ele são emprestados 75%, ou seja, 6.75 milhões em stablecoins. Ninguém pretende devolver o empréstimo. Gastando 1.2 milhão, o atacante leva 6.75, e aos depositantes sobra um colateral que é impossível vender por esse valor. Durante todo esse tempo, o código funcionou sem erros.\n\nAlgo parecido aconteceu com a plataforma Mango Markets em outubro de 2022. Segundo o regulador americano, um trader, em meia hora, elevou o preço do token no oráculo em mais de 13 vezes e sacou mais de US$ 110 milhões.\n\nA proteção contra isso vem de várias fontes, da média do preço ao longo de um período e da limitação de empréstimos contra tokens de baixa liquidez. A média tem seu preço: num tombo de verdade, o oráculo fica atrasado. Além disso, muitos oráculos só se atualizam quando há um desvio perceptível ou por temporizador, de modo que o preço no protocolo pode diferir do preço no seu gráfico.\n\n**Erro comum.** Pensar: “Depositei só stablecoins confiáveis; os tokens duvidosos dos outros não me dizem respeito”. Num pool comum, são justamente as suas stablecoins que são emprestadas contra esses tokens. Do mesmo modo, o risco da ponte não termina com a transferência: ele dura enquanto você mantiver o recibo.\n\n**Para lembrar.** Sobre cada token, pergunte se ele foi emitido nesta rede pelo próprio emissor ou por uma ponte e quem guarda o lastro. Sobre cada protocolo de empréstimo, pergunte de onde ele tira os preços e se é caro falsificá-los.",
        },
        {
          q: "Há um ano, você recebeu por uma ponte ether encapsulado e o guarda numa carteira de hardware. Hoje, o cofre da ponte foi esvaziado. O que acontece com o seu dinheiro?",
          options: [
            "Está tudo bem: as chaves nunca saíram da carteira de hardware",
            "Os tokens estão lá, mas podem perder o valor sem lastro",
            "Está tudo bem: a transferência terminou muito antes do ataque",
          ],
          explain:
            "A carteira protege o recibo contra roubo, mas não as moedas que estão por trás dele. O valor dele sempre dependeu do cofre na outra rede.",
        },
        {
          sources: [
            "ethereum.org: pontes",
            "TechRadar: ataque à ponte Ronin",
            "Documentação da Chainlink: atualização de preços",
            "The Industry Spread: processo no caso Mango Markets",
          ],
        },
      ],
    },
    "m05-5": {
      title: "Como os riscos se somam",
      blocks: [
        {
          text: "Os serviços de [[DeFi|DeFi]] se conectam facilmente. Dá para obter um recibo de staking, transferi-lo por uma [[Мост|ponte]], dá-lo em colateral, tomar stablecoins emprestadas e entregá-las a um programa que procura sozinho a melhor taxa. Na tela, restarão um botão e um retorno. Mas o dinheiro só volta se cada elo funcionar direito.\n\nPara avaliar uma construção assim, é preciso desmontá-la. Em geral, entre as camadas estão a própria rede, o código do [[Протокол|protocolo]], a ponte, o [[Оракул|oráculo]], a [[Стейблкоин|stablecoin]] e as pessoas que administram tudo isso. Na figura, a cada uma das seis camadas foi atribuída uma probabilidade de falha no ano. Os números são hipotéticos; os verdadeiros ninguém conhece. Veja como, a cada camada, o risco total aumenta.",
        },
        null,
        {
          text: "**Exemplo.** Vamos usar as probabilidades da figura: 0.5%, 3%, 2% e três vezes 1%. Cada uma, isoladamente, parece tolerável. Se as falhas forem independentes, a chance de um ano sem problemas é o produto: 0.995 × 0.97 × 0.98 × 0.99 × 0.99 × 0.99 ≈ 0.918. Portanto, pelo menos uma falha ocorrerá com probabilidade de 8.2%, mais ou menos em um ano a cada doze. Em cinco anos, chega-se a cerca de 35%.\n\nSuponha que a construção renda 8% ao ano e que uma falha destrua o depósito inteiro. De US$ 10 000, num ano bom, saem 10 800; num ano ruim, zero. Na média, dá 10 800 × 0.918 ≈ 9 910, menos do que foi investido. Para simplesmente preservar o dinheiro na média, é preciso uma taxa de cerca de 9%. Se a falha levar só metade, o resultado médio será de cerca de 10 360: dos oito por cento prometidos, restam menos de quatro.\n\nE, em onze anos de cada doze, esse depósito parece impecável. O rendimento chega todo dia, e o prejuízo, raramente e de uma vez. Por isso, meio ano de pagamentos em dia não diz quase nada sobre a confiabilidade. E a independência das camadas é relativa: um tombo do mercado, ao mesmo tempo, sobrecarrega a rede, abala as paridades e dispara liquidações.\n\nProbabilidades exatas você não vai obter, mas dá para distinguir o que é obviamente frágil do que é mais sólido.\n\n- Há quanto tempo a versão atual do código opera com quantias grandes? Um nome antigo não torna um contrato novo comprovado.\n- Houve [[Аудит|auditoria]], ela se refere a esta versão e os apontamentos foram corrigidos? Procure o relatório no site do auditor.\n- Quem tem a [[Ключ администратора|chave de administrador]]? Se uma única pessoa pode trocar o código na hora, as demais verificações valem pouco. É melhor quando são necessárias [[Мультиподпись|várias assinaturas]] e as mudanças entram em vigor com atraso.\n- Como funciona a saída: há fila, há dinheiro livre suficiente, dá para retirar o depósito sem o site do projeto?\n- Quem cobrirá um rombo, e qual é a reserva em comparação com o total depositado?\n\nAo distribuir o dinheiro por vários lugares, procure camadas em comum. Cinco depósitos em cinco protocolos, feitos na mesma stablecoin e pela mesma ponte, desaparecerão ao mesmo tempo. A variedade de nomes não ajuda se o apoio de todos é o mesmo.\n\nVocê tem mais controle sobre duas coisas: o número de camadas e o tamanho do depósito. Suponha que uma ponte a mais eleve a taxa de 6% para 7%. Em US$ 10 000, isso dá US$ 100 por ano. Com um risco hipotético de perda total de 2%, ela custa em média cerca de 200. É mais vantajoso dispensar essa camada. Já o tamanho se escolhe pelo pior cenário: se você está disposto a perder US$ 500 num único incidente, então também não deve depender de um único elo com mais de 500.\n\n**Erro comum.** Tomar o selo “auditado” por um seguro. Os auditores procuram erros numa versão específica do código, por tempo limitado. Eles não prometem encontrar todos, não respondem por chaves roubadas e não ressarcem prejuízos.\n\n**Para lembrar.** Anote tudo o que não pode quebrar para que o dinheiro volte. Se não conseguir montar a lista, ou se o acréscimo no rendimento não justificar o tamanho dela, escolha algo mais simples.",
        },
        {
          q: "Um depósito depende de três elos independentes. Cada um falha no ano com probabilidade de 5%. Qual é a chance de pelo menos um falhar?",
          options: ["5%, como a do elo mais fraco", "Cerca de 14%", "Cerca de 0.01%"],
          explain:
            "Os três resistem com probabilidade de 0.95 × 0.95 × 0.95 ≈ 0.857, o que deixa cerca de 14%. Um centésimo de por cento é a chance de os três falharem ao mesmo tempo, mas para a perda basta um.",
        },
      ],
    },
  },
};
