export default {
  m00: {
    src: "0668defb",
    title: "Como o curso funciona e o que esperar",
    summary: [
      "O curso explica como o mercado funciona e onde se perde dinheiro nele; ele não recomenda o que comprar.",
      "Entre muitas tentativas, um resultado brilhante aparece mesmo sem nenhuma habilidade; por isso as tentativas precisam ser contadas.",
      "O retorno só faz sentido ao lado da referência, do drawdown e dos custos.",
    ],
    scenes: [
      {
        t: "Comprar criptomoeda é mais fácil do que entender o que você comprou. Este curso propõe primeiro entender e fazer as contas, e só depois decidir se o seu dinheiro deve estar aqui.",
      },
      {
        t: "O programa tem dois modos. No modo de estudo, você lê as lições e experimenta os simuladores. No modo de trabalho, testa ideias com o histórico real de preços. O programa não envia ordens à exchange e não guarda chaves do seu dinheiro.",
        head: "Dois modos",
      },
      {
        t: "Antes de qualquer investimento, faça a si mesmo três perguntas. De onde virá o ganho? O que precisa acontecer para eu perder dinheiro? E eu aguento perder o valor inteiro? Se não há resposta, ainda é cedo para decidir.",
        kicker: "TRÊS PERGUNTAS",
        points: ["De onde virá o ganho?", "Como posso perder dinheiro?", "Eu aguento perder o valor inteiro?"],
      },
      {
        t: "Toda ideia de trading é uma suposição sobre o preço, e ela pode se confirmar por acaso. Imagine dez pessoas jogando uma moeda dez vezes cada uma. Ninguém ali tem habilidade, mas um líder já apareceu.",
        head: "Dez participantes",
      },
      {
        t: "Entre quinhentos participantes, quase certamente haverá alguém com pelo menos nove caras. Ao percorrer ideias, configurações e moedas, você reúne uma multidão igual a essa e você mesmo escolhe o sortudo no meio dela.",
        head: "Quinhentos participantes",
      },
      {
        t: "Por isso o programa registra os testes no diário e eleva o limiar de significância. Quanto mais variantes você examinou, mais convincente o resultado precisa ser para não ser atribuído à sorte.",
        head: "As tentativas precisam ser contadas",
      },
      {
        t: "O resultado final esconde o caminho. O trecho vermelho é o drawdown, a queda a partir do topo. Converta-o para o seu dinheiro e pergunte a si mesmo se você conseguiria esperar até o fim sem saber se ele chegaria.",
        head: "O resultado e o caminho até ele",
      },
      {
        t: "Leia o relatório em ordem. A ideia superou o simples buy and hold? Qual foi o drawdown? Quanto levaram as taxas e o slippage? E dá para distinguir da sorte a vantagem que sobrou?",
        kicker: "COMO LER O RELATÓRIO",
        points: ["Referência", "Drawdown", "Custos", "Limiar de significância"],
      },
      {
        t: "O curso não vai dizer o que comprar. Ele vai ensinar você a contar as tentativas, a comparar o resultado com a referência e a perceber o risco com antecedência. Uma ideia rejeitada no histórico não custa nada a você.",
      },
    ],
  },
  m01: {
    src: "7d8d02e7",
    title: "Blockchain e moedas",
    summary: [
      "A blockchain é um registro comum de transferências: uma falsificação nele fica visível, e reescrever a história custa muito caro.",
      "A rede garante o cumprimento das próprias regras, mas não o preço da moeda, a honestidade de um contrato nem as reservas de uma stablecoin.",
      "Cada operação custa uma taxa; as redes de camada 2 são mais baratas, mas acrescentam riscos próprios.",
    ],
    scenes: [
      {
        t: "A blockchain é um registro compartilhado de transferências que não tem um dono único. Vamos ver por que é difícil falsificá-la, de onde vêm as moedas e o que uma rede assim não garante.",
      },
      {
        t: "Cada bloco guarda o hash, isto é, a impressão digital do bloco anterior. Basta corrigir um único valor, e a impressão digital deixa de bater. O falsificador teria de refazer todos os blocos seguintes e ultrapassar o resto da rede.",
        head: "A alteração aparece na hora",
      },
      {
        t: "O direito de gravar um bloco custa caro. Em algumas redes, paga-se por ele com computação; em outras, arrisca-se colateral. Quanto mais caro o ataque, mais segura a rede. E um pagamento só é considerado recebido depois das confirmações.",
        head: "Trabalho ou colateral",
      },
      {
        t: "A recompensa por bloco do bitcoin cai pela metade aproximadamente a cada quatro anos, e a emissão total não passará de vinte e um milhões de moedas. Isso torna a quantidade previsível. O preço continua dependendo da demanda.",
        head: "A emissão do bitcoin",
      },
      {
        t: "Um contrato inteligente é como uma máquina de venda automática: executa o seu código, inclusive os erros. Um token também é um contrato. Ele pode receber qualquer nome, por isso o token verdadeiro é reconhecido pelo endereço, não pelo ícone.",
        head: "Contrato inteligente (smart contract)",
      },
      {
        t: "Uma stablecoin promete valer um dólar. Por trás da promessa estão as reservas de uma empresa, um colateral em criptomoeda ou apenas um algoritmo. Um gráfico estável não diz nada sobre a confiabilidade. Pergunte o que você receberá se todos quiserem sair ao mesmo tempo.",
        head: "Três tipos de stablecoin",
      },
      {
        t: "A taxa da rede é igual à quantidade de trabalho multiplicada pelo preço do gás. Ela não depende do valor transferido, por isso operações pequenas saem relativamente caras. Também é preciso pagar por uma transação que falhou.",
        head: "A taxa de gás",
      },
      {
        t: "Uma rede de camada 2 reúne muitas transferências em um único registro e divide o custo entre os participantes. Sai mais barato, mas surgem novas dependências: o operador, os contratos dele e a ponte entre as redes.",
        head: "Camada 2",
      },
      {
        t: "A rede executa suas regras com segurança e guarda o histórico. Ela não responde pelo preço da moeda, pela honestidade do contrato nem pelas reservas do emissor. Tudo isso você terá de verificar por conta própria.",
      },
    ],
  },
  m02: {
    src: "358a506d",
    title: "Carteiras e segurança",
    summary: [
      "Quem controla as moedas é quem tem a chave; a frase de recuperação abre a carteira inteira e não deve ser revelada a ninguém.",
      "Transferências são irreversíveis, e uma assinatura pode entregar tokens: confira a rede, o endereço e o sentido de cada pedido.",
      "Separe o dinheiro por finalidade, teste a recuperação com antecedência e calcule o custo total da compra.",
    ],
    scenes: [
      {
        t: "Dá para perder moedas mesmo com o preço subindo: basta perder a chave ou assinar a coisa errada. Neste módulo, vamos ver como funciona o acesso ao dinheiro e como preservá-lo.",
      },
      {
        t: "Se as chaves estão com a exchange, o seu saldo é uma dívida dela com você. Se as chaves estão com você, ninguém precisa autorizar uma transferência, mas também ninguém vai recuperar o acesso. Você escolhe de quais erros vai depender.",
        head: "Com quem estão as chaves",
      },
      {
        t: "Da frase de recuperação são derivadas todas as chaves da carteira, e das chaves, os endereços. Não há caminho de volta. Por isso o endereço pode ser passado a quem vai enviar, enquanto a frase vale tanto quanto todas as suas moedas.",
        head: "Da frase ao endereço",
      },
      {
        t: "Anote a frase à mão e guarde duas cópias em lugares diferentes. Não a fotografe nem a digite em sites. Teste a recuperação com antecedência, enquanto ainda não há dinheiro significativo na carteira.",
        kicker: "FRASE DE RECUPERAÇÃO",
        points: [
          "Anotar à mão",
          "Duas cópias em lugares diferentes",
          "Não fotografar nem contar a ninguém",
          "Testar a recuperação",
        ],
      },
      {
        t: "Esses endereços têm o começo e o fim iguais, mas um deles é de outra pessoa. Sósias assim são plantados no histórico de operações. Pegue o endereço com o destinatário, confira-o inteiro, verifique a rede e comece com um valor de teste.",
        head: "Endereço sósia",
      },
      {
        t: "A aprovação permite que um contrato debite tokens sem novas perguntas e continua valendo depois que você se desconecta do site. Ela pode ser concedida até por uma assinatura gratuita. Limite o valor e revogue o que você não usa.",
        head: "Aprovação esquecida",
      },
      {
        t: "Os golpistas contam histórias diferentes, mas querem uma de três coisas: um segredo, uma assinatura ou uma transferência. Se alguém procurou você primeiro, está apressando e promete ganho sem risco, adie a decisão por um dia.",
        head: "Táticas de golpistas",
      },
      {
        t: "Pedido da frase de recuperação, garantia de ganho, cobrança extra para sacar o seu próprio dinheiro. Qualquer um desses sinais basta para encerrar a conversa. Um pequeno saque que deu certo não prova nada.",
        kicker: "HORA DE PARAR",
        points: ["Pedem a frase de recuperação", "Garantem ganho", "Cobram para liberar o saque"],
      },
      {
        t: "Saiba com quem estão as chaves de cada quantia sua. Proteja a frase tanto de olhos alheios quanto da perda. E leia tudo o que você assina: ninguém poderá desfazer uma transferência na blockchain.",
      },
    ],
  },
  m03: {
    src: "b751e21c",
    title: "Exchanges centralizadas (CEX)",
    summary: [
      "O preço da operação depende do livro de ofertas e do tamanho da ordem, e a taxa e o spread você paga em qualquer resultado.",
      "O saldo na exchange é uma obrigação dela com você; manter lá mais do que o necessário para operar é correr um risco sem necessidade.",
      "O futuro acrescenta o funding e a liquidação: com alavancagem, você pode acertar a direção e ainda assim perder o colateral.",
    ],
    scenes: [
      {
        t: "A exchange junta compradores e vendedores e guarda o dinheiro deles. Vamos ver a que preço a operação é realmente executada, quanto ela custa e qual é o perigo da alavancagem.",
      },
      {
        t: "No livro de ofertas ficam as ordens em espera. Uma compra a mercado consome primeiro as mais baratas, depois as cada vez mais caras. A diferença entre o preço na tela e o seu preço médio se chama slippage.",
        head: "Livro de ofertas",
      },
      {
        t: "Aumente o volume no simulador e veja quantos níveis a ordem consome. E, antes de uma compra de verdade, olhe também o outro lado do livro: para quem e por quanto você conseguirá vender?",
        head: "Experimente você mesmo",
      },
      {
        t: "Uma taxa de zero vírgula um por cento parece pouca coisa. Mas ela é paga tanto na entrada quanto na saída. Depois de quinhentas idas e voltas assim, de cem dólares sobrarão cerca de trinta e sete, mesmo que você não tenha perdido nada no preço.",
        head: "O preço de operar com frequência",
      },
      {
        t: "A ordem a mercado é executada na hora, mas a um preço desconhecido de antemão. A limitada fixa o preço, mas pode não ser executada. O stop apenas dispara uma delas e não protege contra um salto brusco.",
        kicker: "TRÊS ORDENS",
        points: [
          "A mercado: na hora, mas o preço é desconhecido",
          "Limitada: o preço é conhecido, a execução não é garantida",
          "Stop: uma condição de disparo, não uma garantia de preço",
        ],
      },
      {
        t: "No mercado spot, você compra a própria moeda. O futuro é um contrato sobre o preço dela, aberto mediante colateral. O futuro com vencimento termina no dia marcado, e o perpétuo pode ficar aberto enquanto houver colateral suficiente.",
        head: "Três mercados",
      },
      {
        t: "O futuro perpétuo é mantido perto do spot por pagamentos regulares. Com taxa positiva, os compradores pagam aos vendedores; com taxa negativa, o contrário. O pagamento é calculado sobre a posição inteira e, ao longo de meses, vira uma despesa grande.",
        head: "Funding",
      },
      {
        t: "Neste exemplo, o preço primeiro cai e depois sobe acima do inicial. Com alavancagem de duas vezes, a posição sobrevive à queda e termina o percurso com lucro.",
        head: "Alavancagem 2x",
      },
      {
        t: "O mesmo percurso com alavancagem de dez vezes. Uma queda de nove e meio por cento basta para a liquidação. A direção foi prevista corretamente, mas o colateral se perdeu, e a alta acontece sem você.",
        head: "Alavancagem 10x",
      },
      {
        t: "Observe a profundidade do livro de ofertas e calcule o custo total da operação. Lembre-se de que o saldo na exchange é uma dívida dela. E, com alavancagem, importa não só o preço final, mas todo o caminho até ele.",
      },
    ],
  },
  m04: {
    src: "84eb33f7",
    title: "Exchanges descentralizadas (DEX)",
    summary: [
      "No pool, o preço é dado pela proporção entre as reservas: quanto maior a operação em relação ao pool, pior a cotação.",
      "O provedor de liquidez recebe taxas, mas fica atrás do simples buy and hold quando o preço se move para qualquer lado.",
      "Antes de um swap, confira o endereço do token, a quantia depois de todos os custos e o mínimo que você aceita receber.",
    ],
    scenes: [
      {
        t: "Numa exchange descentralizada, os tokens são trocados direto da carteira, e a cotação é calculada por um programa. Vamos ver como ele faz isso e quem ganha com a sua troca.",
      },
      {
        t: "Os provedores colocam dois tokens no pool e recebem taxas sobre as trocas. O preço é igual à razão entre as reservas, e os arbitradores o mantêm perto do preço de mercado. Qualquer um pode criar um pool, por isso a existência de negociação não diz nada sobre o token.",
        head: "Pool de liquidez",
      },
      {
        t: "O pool preserva o produto das suas reservas. Quanto mais ether você retira, mais cara fica cada parte seguinte. Uma compra de cinco por cento da reserva sai cerca de cinco por cento acima do preço inicial.",
        head: "O produto das reservas",
      },
      {
        t: "O pool não recusa nem um comprador grande demais. Ele simplesmente cota um preço muito ruim. Por isso, antes de assinar, divida o que você entrega pelo que recebe e compare com o mercado.",
        head: "Operação grande demais",
      },
      {
        t: "O pool vende o que está se valorizando e compra o que está se desvalorizando. Se o preço dobra ou cai pela metade, o provedor fica quase seis por cento atrás do buy and hold; se muda quatro vezes, vinte. As taxas podem não bastar para compensar isso.",
        head: "Pool versus buy and hold",
      },
      {
        t: "Enquanto a sua troca espera na fila aberta, um robô pode comprar antes de você e vender logo depois. Quanto ele vai tirar é limitado pela sua tolerância de slippage. Uma tolerância alta significa aceitar um preço ruim.",
        head: "Ataque sanduíche",
      },
      {
        t: "O agregador divide a operação entre pools, e cada um se desloca menos. Isso ajuda uma troca grande. Para uma pequena, o gás extra pode sair mais caro que toda a economia.",
        head: "Rota por vários pools",
      },
      {
        t: "Antes da troca, confira o site, a rede e o endereço do token. Calcule a cotação depois de todos os custos. Leia qual é o mínimo que você está aceitando e limite a aprovação ao valor da operação.",
        kicker: "ANTES DA TROCA",
        points: [
          "Site, rede e endereço do token",
          "Cotação depois de todos os custos",
          "Mínimo a receber",
          "Valor da aprovação",
        ],
      },
      {
        t: "A cotação no pool depende do tamanho da sua operação. O ganho do provedor precisa ser comparado com manter as mesmas moedas. E só vale assinar a troca cujo pior desfecho seja aceitável para você.",
      },
    ],
  },
  m05: {
    src: "00f1e6fd",
    title: "Protocolos DeFi",
    summary: [
      "O empréstimo em DeFi é garantido por colateral e, quando o preço dele cai, o colateral é vendido automaticamente, com multa.",
      "Todo retorno tem um pagador e um risco; se você não consegue apontá-los, não sabe em que está investindo.",
      "Cada contrato, ponte e oráculo acrescenta uma forma de perder dinheiro, e esses riscos se acumulam.",
    ],
    scenes: [
      {
        t: "Protocolos de finanças descentralizadas concedem empréstimos e pagam juros sem banco. Vamos ver de onde vêm esses juros e o que precisa quebrar para que o depósito desapareça.",
      },
      {
        t: "Com ether no valor de dois mil dólares como colateral, foram tomados mil emprestados. Se o preço cair abaixo de mil duzentos e cinquenta, parte do colateral será vendida com multa. Não haverá aviso, por isso é preciso saber esse preço de antemão.",
        head: "Empréstimo com colateral",
      },
      {
        t: "Todo ganho tem alguém que paga: o tomador, o trader, a rede ou o comprador do token de recompensa. Decomponha a taxa em partes. O número na vitrine geralmente descreve os últimos dias e não promete nada para o ano.",
        head: "Quem paga",
      },
      {
        t: "O staking rende uma recompensa pela participação no funcionamento da rede, mas não protege contra a queda da moeda. No staking líquido, você fica com um recibo. No pânico, ele é comprado com desconto, e o resgate exige esperar na fila.",
        head: "Staking",
      },
      {
        t: "A ponte trava as moedas em uma rede e emite recibos na outra. Se o cofre for invadido, os recibos continuarão na sua carteira, mas perderão o lastro. O risco dura todo o tempo em que você os mantém.",
        head: "Ponte (bridge)",
      },
      {
        t: "O oráculo informa preços ao contrato. Se ele olha para um pool pequeno, é possível inflar o preço e tomar dinheiro de verdade emprestado contra um colateral inflado. O código funciona sem erros, e o rombo fica com os depositantes.",
        head: "Oráculo",
      },
      {
        t: "Cada camada acrescenta sua própria chance de falha. Neste exemplo hipotético, seis riscos pequenos somam mais de oito por cento ao ano. Se a falha destrói o depósito, uma taxa de oito por cento não compensa.",
        head: "Os riscos se acumulam",
      },
      {
        t: "Antes de depositar, descubra quem paga o ganho, de quais elos você depende, quem pode alterar o código e como funciona a saída. A auditoria é útil, mas não ressarce prejuízos.",
        kicker: "ANTES DE DEPOSITAR",
        points: [
          "Quem paga o ganho?",
          "De quais elos eu dependo?",
          "Quem pode alterar o código?",
          "Como vou retirar o dinheiro?",
        ],
      },
      {
        t: "Nos protocolos, o ganho chega aos poucos, e a perda acontece raramente e de uma vez. Por isso prefira estruturas mais simples e defina o tamanho do depósito pelo pior desfecho, não pela taxa.",
      },
    ],
  },
  m06: {
    src: "44d50578",
    title: "Tipos de ativos",
    summary: [
      "O preço de uma moeda não diz nada sobre ela ser barata: olhe os direitos do detentor, a capitalização de mercado e a emissão futura.",
      "A opção e o futuro com vencimento são contratos com prazo, e acertar a direção do preço não basta para ter lucro.",
      "Um token de ativo real não é mais confiável do que o seu emissor, o seu custodiante e o seu direito de resgate.",
    ],
    scenes: [
      {
        t: "Na lista da exchange, todos os ativos se parecem: um ícone e um preço. Mas por trás deles há direitos diferentes e riscos diferentes. Vamos aprender a distinguir uma moeda de um recibo, e um recibo de um contrato.",
      },
      {
        t: "Deste token didático, no início circulam apenas quinze por cento da oferta. Quando o resto sair, a avaliação do projeto terá de crescer quase sete vezes só para o preço ficar onde está.",
        head: "Quantas moedas ainda vão surgir",
      },
      {
        t: "Até o bitcoin já perdeu mais de oitenta por cento desde o topo, e outras moedas conhecidas, mais de noventa. E essas são as que sobreviveram. As moedas que caíram e não voltaram não aparecem em gráficos assim.",
        head: "As piores quedas",
      },
      {
        t: "O comprador da opção paga um prêmio pelo direito de comprar ou vender a um preço combinado. Ele não perde mais que o prêmio, mas, para lucrar, precisa acertar ao mesmo tempo a direção, a amplitude e o prazo do movimento.",
        head: "O comprador da opção",
      },
      {
        t: "Para o vendedor, é o contrário: o ganho é limitado ao prêmio, e a perda pode ser muitas vezes maior. Uma longa série de meses bons não prova nada, já que um único colapso pode levar tudo o que foi acumulado.",
        head: "O vendedor da opção",
      },
      {
        t: "O futuro com vencimento costuma custar mais que a moeda, mas até o dia da liquidação a diferença desaparece. É possível capturá-la comprando a moeda e vendendo o futuro. Para isso, o colateral precisa aguentar qualquer alta do preço pelo caminho.",
        head: "A base converge para zero",
      },
      {
        t: "Entre o ouro ou um título e o seu token, estão o custodiante e o emissor. A blockchain confirma apenas a posse do token. Se o ativo existe e se você tem direito de recebê-lo, isso se decide fora da rede.",
        head: "Do ativo ao token",
      },
      {
        t: "Sobre qualquer ativo, faça quatro perguntas. Que direitos ele dá? Quem me deve o quê? Qual é a maior perda possível? E de que forma, e a que custo, vou conseguir sair?",
        kicker: "SOBRE QUALQUER ATIVO",
        points: [
          "Que direitos ele dá?",
          "Quem me deve o quê?",
          "Qual é a maior perda possível?",
          "Como e a que custo vou sair?",
        ],
      },
      {
        t: "Um preço baixo por unidade não significa que está barato. Em contratos com prazo, não basta acertar a direção. E um token de um ativo real é tão confiável quanto todos os intermediários por trás dele.",
      },
    ],
  },
  m07: {
    src: "2339a727",
    title: "Análise fundamentalista",
    summary: [
      "O sucesso do protocolo e o ganho de quem tem o token são coisas diferentes: verifique se o dinheiro dos usuários chega ao token.",
      "A emissão e os desbloqueios reduzem a sua fatia, e o preço pode cair a uma fração do que era mesmo com a rede funcionando sem falhas.",
      "Os dados da blockchain são exatos, mas o significado deles não é óbvio: pergunte como o indicador é calculado e se sai caro inflá-lo.",
    ],
    scenes: [
      {
        t: "Por que um token deveria valer alguma coisa? A análise fundamentalista não vai dar um preço exato, mas ajuda a entender em que você precisa acreditar para que a compra faça sentido.",
      },
      {
        t: "Os usuários pagam taxas, mas a maior parte geralmente vai para os provedores de capital. Com o que sobra, paga-se o desenvolvimento. O token pode não receber nada, mesmo que o serviço seja muito popular.",
        head: "Para onde vai o dinheiro",
      },
      {
        t: "Percorra toda a cadeia: taxas, receita do protocolo, pagamentos aos detentores. Depois, subtraia o valor dos tokens que o projeto distribui. Não é raro ele emitir mais do que recompra.",
        kicker: "SIGA O FLUXO",
        points: [
          "Taxas dos usuários",
          "Receita do protocolo",
          "Pagamentos e recompra do token",
          "Menos os tokens novos",
        ],
      },
      {
        t: "Novos tokens reduzem a sua participação. Se em um ano a quantidade de tokens ficar duas vezes e meia maior, com a mesma avaliação do projeto o preço cairá sessenta por cento. O cronograma de emissão pode ser lido com antecedência.",
        head: "Diluição",
      },
      {
        t: "No primeiro ano há poucos vendedores, porque os tokens da equipe e dos investidores estão travados. Depois, eles chegam ao mercado. Os detentores os obtiveram barato, e vender pode valer a pena para eles mesmo depois de uma queda profunda.",
        head: "Desbloqueios",
      },
      {
        t: "Em um único ano, o bitcoin perdeu mais de três quartos do valor. Durante todo esse tempo, a rede funcionou pelas mesmas regras. O que mudou foram as expectativas e a disposição para correr risco. Um bom projeto e um bom preço são duas questões diferentes.",
        head: "A mesma rede, outro preço",
      },
      {
        t: "Os registros na blockchain são autênticos, mas interpretá-los não é simples. Um endereço não é uma pessoa, o giro pode ser inflado artificialmente, e o total depositado cresce junto com o preço mesmo quando os depositantes vão embora.",
        head: "Armadilhas das métricas",
      },
      {
        t: "Ao ver um gráfico impressionante, pergunte o que exatamente foi contado e em que unidades. Sai caro inflar esse crescimento? E quantas vezes o mesmo sinal apareceu sem consequência nenhuma?",
        kicker: "VERIFICAÇÃO DO GRÁFICO",
        points: [
          "O que exatamente foi contado?",
          "Em moedas ou em dólares?",
          "Sai caro inflar isso?",
          "Quantos sinais falsos houve?",
        ],
      },
      {
        t: "Siga o dinheiro até o token, leve em conta a emissão futura e verifique o sentido das métricas. E anote a sua suposição antes de comprar, junto com a condição em que você admitirá o erro.",
      },
    ],
  },
  m08: {
    src: "325ec850",
    title: "Análise técnica",
    summary: [
      "Candles e indicadores resumem preços e volumes passados: não acrescentam nenhuma informação sobre o futuro.",
      "Tendências, níveis e figuras aparecem até num gráfico aleatório, por isso uma imagem convincente não prova nada.",
      "O gráfico passa a ser útil quando a observação é escrita como uma regra precisa e testada com custos contra uma referência.",
    ],
    scenes: [
      {
        t: "A análise técnica promete ler o futuro no gráfico. Vamos ver o que o gráfico realmente registra e como distinguir uma observação útil de um jogo da imaginação.",
      },
      {
        t: "O candle guarda quatro preços: abertura, máxima, mínima e fechamento. O corpo mostra o resultado do período, e os pavios, os extremos. Mas o que aconteceu primeiro, a alta ou a queda, não dá para saber pelo candle.",
        head: "Quatro preços",
      },
      {
        t: "Cada um destes candles é um dia inteiro de negociação. No gráfico de uma hora, os mesmos dias teriam outra aparência. Conclusões só se tiram de candles fechados: o último, até o fim do período, ainda pode mudar de tamanho e de cor.",
        head: "Candles diários",
      },
      {
        t: "Um indicador é uma fórmula aplicada aos preços passados. Ative duas médias e encontre um topo importante. Quanto mais suave a linha, mais tarde ela percebe a reversão: a calma se paga com atraso.",
        head: "Gráfico com indicadores",
      },
      {
        t: "Quase todos os indicadores descrevem a direção, a força ou a amplitude do movimento recente. Quando vários deles concordam entre si, geralmente é o mesmo fato contado várias vezes.",
        kicker: "TRÊS PERGUNTAS",
        points: ["Médias: para onde o preço foi", "RSI: quão unilateral", "Bandas e canais: quão amplo"],
      },
      {
        t: "Aqui estão quatro gráficos. Um foi tirado de uma série de preços; os outros são passeios aleatórios. Em cada um há tendências, níveis e figuras. Tente adivinhar onde estão os preços.",
        head: "Onde estão os preços e onde está o acaso?",
      },
      {
        t: "O gráfico tirado da série de preços é o segundo. O acaso também desenha padrões convincentes, por isso exemplos não provam nada. É preciso contar todos os casos e compará-los com o comportamento habitual do preço.",
        head: "Resposta: o segundo",
      },
      {
        t: "Para testar uma observação, transforme-a em regra. A descrição deve ser tão precisa que duas pessoas que não se conhecem fariam as mesmas operações nos mesmos candles.",
        kicker: "REGRA",
        points: [
          "Exchange, moeda, tempo gráfico",
          "Condição de entrada",
          "Condições de saída",
          "Tamanho da posição",
          "Preço de execução e custos",
        ],
      },
      {
        t: "O gráfico descreve o passado, e o olho encontra padrões até no ruído. Anote a ideia com condições precisas e compare o resultado após os custos com simplesmente manter a moeda.",
      },
    ],
  },
  m09: {
    src: "64d475f3",
    title: "Estratégias",
    summary: [
      "Toda estratégia esconde uma aposta: na alta, na continuação do movimento, na volta do preço ou num mercado calmo.",
      "Ganhos pequenos e frequentes costumam ser pagos com perdas grandes e raras, por isso a taxa de acerto diz pouca coisa.",
      "Uma estratégia é avaliada pelo valor da conta inteira depois dos custos e comparada com o simples buy and hold da moeda.",
    ],
    scenes: [
      {
        t: "Não existem estratégias que ganham em qualquer mercado. Toda estratégia tem condições em que perde dinheiro, e é melhor conhecê-las antes da primeira operação.",
      },
      {
        t: "Uma mecânica aposta na alta, outra na continuação do movimento, uma terceira em uma faixa tranquila. Se o robô ganhou trinta por cento enquanto a moeda dobrou, o mérito, muito provavelmente, é do mercado.",
        head: "Apostas ocultas",
      },
      {
        t: "Começando em dois mil e vinte, o aporte único superou os aportes periódicos: o preço subiu na maior parte do tempo. Se tivéssemos começado antes de uma queda, seria o contrário. Os aportes periódicos reduzem a dependência de um único dia, mas não prometem lucro.",
        head: "Aos poucos ou de uma vez",
      },
      {
        t: "A regra de tendência compra depois que a alta começa e vende depois que a queda começa. Num mercado lateral, ela perde um pouco repetidas vezes e se paga, se é que se paga, com alguns movimentos grandes.",
        head: "Seguimento de tendência (trend following)",
      },
      {
        t: "A reversão à média funciona ao contrário. Oito operações de mais cinco por cento e duas de menos trinta deixam menos de três quartos do capital. Uma taxa de acerto alta não salva do prejuízo.",
        kicker: "REVERSÃO À MÉDIA",
        points: ["Compra depois de uma queda brusca", "Ganha pouco com frequência", "De vez em quando perde muito"],
      },
      {
        t: "O grid compra a cada degrau para baixo e vende um degrau acima. Enquanto o preço anda dentro da faixa, as idas e voltas se fecham uma após a outra, e o relatório parece impecável.",
        head: "Grid na faixa",
      },
      {
        t: "Quando o preço escapa para baixo, o robô fica com moedas compradas acima do preço de mercado. Na linha de lucro, isso não aparece. Olhe para o valor da conta inteira, incluindo o saldo não vendido.",
        head: "O preço escapou para baixo",
      },
      {
        t: "A moeda comprada e um short de mesmo tamanho anulam o movimento do preço, e o ganho vem do funding. Mas a taxa muda, o colateral imobiliza capital, e uma alta brusca pode liquidar o short. Uma posição neutra também tem risco.",
        head: "Duas pernas",
      },
      {
        t: "Sobre qualquer estratégia, pergunte três coisas: quando ela perde, quem lhe paga e pelo quê, e o que ela acrescenta ao simples buy and hold depois de todos os custos.",
      },
    ],
  },
  m10: {
    src: "5881d6f9",
    title: "Risco e tamanho da posição",
    summary: [
      "Perdas e ganhos não são simétricos: depois de uma queda pela metade, é preciso uma alta de 100%, e ela pode levar anos.",
      "O tamanho da posição é derivado da perda aceitável; uma aposta grande demais leva à ruína mesmo com uma estratégia vantajosa.",
      "As moedas caem juntas, e a alavancagem multiplica o dano causado pelas oscilações, por isso o risco é calculado para a conta inteira de uma vez.",
    ],
    scenes: [
      {
        t: "Você não controla o preço futuro. Mas decide quanto vai perder se errar. Este módulo trata de como tomar essa decisão com antecedência.",
      },
      {
        t: "Depois de uma queda de vinte por cento, é preciso uma alta de vinte e cinco. Depois de uma queda pela metade, de cem. E, depois de perder noventa por cento, será preciso multiplicar o que sobrou por dez.",
        head: "Cair é mais fácil do que subir",
      },
      {
        t: "O bitcoin já perdeu mais de oitenta por cento e levou quase três anos para voltar ao topo. Converta uma queda assim para o seu dinheiro e escolha uma fração com a qual ela não vai obrigar você a vender.",
        head: "Anos no vermelho",
      },
      {
        t: "Primeiro escolha o stop, depois a perda aceitável. Se você está disposto a perder cem dólares e o stop está oito dólares abaixo da entrada, dá para comprar doze moedas e meia. E deixe uma margem: o stop não garante o preço.",
        kicker: "A ORDEM",
        points: ["Onde vou admitir o erro", "Quanto estou disposto a perder", "Quantas moedas isso dá"],
      },
      {
        t: "Aqui, cada operação é vantajosa em média, mas os jogadores arriscam um quarto do capital. A maioria vai à ruína: depois de grandes perdas, já não tem com que se recuperar.",
        head: "Jogo vantajoso, aposta grande",
      },
      {
        t: "À medida que a aposta aumenta, o capital primeiro cresce mais rápido, depois mais devagar e, então, começa a encolher. O topo é dado pela fórmula de Kelly. No mercado, a posição dele só é conhecida de forma aproximada, por isso se fica bem mais à esquerda.",
        head: "A colina de Kelly",
      },
      {
        t: "Cada ponto é um dia de bitcoin e ether. A nuvem é alongada: os dias ruins são comuns aos dois. Dez moedas protegem contra o fracasso de um projeto, mas quase não protegem contra um colapso do mercado.",
        head: "As moedas caem juntas",
      },
      {
        t: "Desde o início de dois mil e vinte, o bitcoin se multiplicou várias vezes. As contas com alavancagem de três e de cinco vezes foram zeradas em um único dia de março, e a alavancagem de duas vezes ficou atrás do simples buy and hold.",
        head: "A alavancagem em dados históricos",
      },
      {
        t: "Comece pela perda aceitável, some os riscos de todas as posições e não apresse o resultado com alavancagem. Qualquer vantagem só é útil para quem ainda tem dinheiro.",
      },
    ],
  },
  m11: {
    src: "9a17011f",
    title: "Teste honesto",
    summary: [
      "A regra, a referência e a condição de sucesso são registradas antes do cálculo, e o cálculo usa apenas o que se sabia no momento da operação.",
      "A melhor entre muitas variantes parece boa mesmo sem vantagem; por isso, cada nova tentativa eleva o limiar.",
      "Só dados novos para a ideia aumentam a confiança nela: o período reservado, o teste walk-forward e o paper trading.",
    ],
    scenes: [
      {
        t: "Conseguir um resultado bonito no histórico é fácil. Difícil é entender se ele significa alguma coisa. Vamos ver como as pessoas enganam a si mesmas ao testar e como evitar isso.",
      },
      {
        t: "Primeiro, anote a regra e a condição de sucesso. Depois, calcule o resultado com custos, compare-o com a referência e leve em conta o número de tentativas. Teste a ideia que sobreviver em dados que ela não viu.",
        head: "A ordem do teste",
      },
      {
        t: "As duas linhas são a mesma regra nos mesmos preços. Mas a de cima recebe o lucro do dia em cujo fechamento surgiu o sinal. Um deslocamento de uma linha na tabela transforma uma estratégia comum em milagre.",
        head: "Erro de um dia",
      },
      {
        t: "O futuro também se infiltra na escolha das moedas. Os líderes de hoje são as moedas que sobreviveram a todas as quedas. As moedas que desapareceram não estão nos dados, por isso o passado parece mais seguro do que foi.",
        kicker: "EU PODERIA SABER DISSO?",
        points: [
          "O preço de fechamento, antes do fechamento",
          "A mínima, antes da reversão",
          "Quais moedas vão sobreviver",
        ],
      },
      {
        t: "Quinhentos macacos compram e vendem ao acaso. O melhor deles parece um gênio, embora não saiba nada do mercado. Ao testar quinhentas configurações, você realiza exatamente o mesmo concurso.",
        head: "O melhor de quinhentos",
      },
      {
        t: "Por isso a exigência sobre o resultado cresce com o número de tentativas. Para um teste, o limiar fica perto de dois; para cem, perto de três. O programa mantém um diário e leva em conta cada nova configuração.",
        head: "O limiar sobe",
      },
      {
        t: "Vamos dividir o histórico em duas partes. O sucesso de um macaco na primeira não diz nada sobre a segunda. É assim que os dados reservados desmascaram o overfitting, mas só uma vez: depois de vistos, eles já são conhecidos.",
        head: "A sorte não se repete",
      },
      {
        t: "Quanto mais a regra opera, mais ela entrega à exchange. Repita o teste com custos dobrados e depois acompanhe a ideia em paper trading: não há como ajustá-la a candles futuros.",
        head: "O preço de cada operação",
      },
      {
        t: "O teste walk-forward escolhe muitas vezes os parâmetros no passado e os testa no trecho seguinte. E os embaralhamentos aleatórios de operações mostram qual poderia ter sido o drawdown com uma ordem menos favorável.",
        head: "Análise completa",
      },
      {
        t: "Registre as condições com antecedência, conte todas as tentativas e confie apenas em dados novos. A maioria das ideias não vai passar no teste, e cada resposta dessas vai poupar o seu dinheiro.",
      },
    ],
  },
  m12: {
    src: "9b38a017",
    title: "Trading algorítmico e trading com IA",
    summary: [
      "Um robô executa a regra sem se cansar, mas não a torna lucrativa e acrescenta maneiras próprias de perder dinheiro.",
      "Na corrida de velocidade, o trader pessoa física perde, e um modelo de aprendizado de máquina facilmente decora o ruído em vez do padrão.",
      "Um modelo de linguagem é útil para explicar e para escrever regras; os números devem vir de um cálculo reproduzível.",
    ],
    scenes: [
      {
        t: "Robôs e inteligência artificial prometem operar por você. Vamos ver que trabalho eles realmente assumem e que riscos novos trazem.",
      },
      {
        t: "O robô recebe os dados, toma uma decisão e envia uma ordem. Qualquer elo pode quebrar: o preço está desatualizado, a resposta da exchange se perde, a compra se repete cinco vezes. O teste no histórico não mostra falhas assim.",
        head: "O ciclo do robô",
      },
      {
        t: "Os limites precisam funcionar independentemente da estratégia. E lembre-se de que fechar o programa não basta: as posições e as ordens continuarão na exchange até que você as cancele.",
        kicker: "ANTES DE LIGAR",
        points: [
          "Chave sem permissão de saque",
          "Limite de posição e de perda diária",
          "Conciliação com a exchange",
          "Botão de emergência (kill switch)",
        ],
      },
      {
        t: "Um servidor perto da exchange reage centenas de vezes mais rápido que um computador doméstico, e a ordem vantajosa fica só com quem chega primeiro. Escolha ideias que aguentem um atraso de um segundo e até de um candle.",
        head: "Corrida por milissegundos",
      },
      {
        t: "Um modelo de aprendizado de máquina é testado como qualquer regra. Ele é treinado no passado, precisa prever o trecho seguinte, e depois a janela é deslocada e tudo se repete.",
        head: "Aprender só com o passado",
      },
      {
        t: "Nos dias conhecidos, o modelo pode acertar cem por cento: ele simplesmente decorou as respostas. Nos dias novos, a acurácia cai para cerca de metade, e as taxas das operações continuam.",
        head: "Memória e previsão",
      },
      {
        t: "Um modelo de linguagem explica bem, ajuda a escrever a regra e a encontrar objeções. Mas uma previsão confiante ou um retorno citado de memória podem ser invenção.",
        head: "O que pedir a um modelo de linguagem",
      },
      {
        t: "Um assistente pode testar centenas de variantes em uma noite, e cada uma eleva o limiar de significância. Por isso peça que ele teste uma ideia, e não que fique procurando uma ideia lucrativa até achar.",
        kicker: "UM BOM PEDIDO",
        points: [
          "Escrever uma única regra",
          "Definir a condição de sucesso",
          "Calcular com a ferramenta",
          "Informar qualquer resultado",
        ],
      },
      {
        t: "A automação acelera o que você já tem, inclusive os erros. Primeiro, uma regra testada e os limites; só depois, o robô, o modelo ou o assistente.",
      },
    ],
  },
  m13: {
    src: "0916e6ff",
    title: "O futuro do DeFi: a economia dos agentes de IA",
    summary: [
      "Um agente de IA com carteira pode pagar sozinho, mas pode ser enganado por um texto comum, e a transferência é irreversível.",
      "O que protege são limites verificados pela carteira e que o agente não consegue alterar; um pedido nas instruções não é um limite.",
      "Micropagamentos e leilões de solvers já existem, mas o sucesso de uma tecnologia não significa valorização dos tokens ligados a ela.",
    ],
    scenes: [
      {
        t: "Os programas estão aprendendo não só a responder perguntas, mas também a gastar dinheiro. Vamos ver o que já foi construído para isso, onde está o risco e o que, por enquanto, continua sendo promessa.",
      },
      {
        t: "O agente recebe um objetivo e escolhe os passos sozinho, inclusive os pagos. Mas qualquer página que ele ler pode lhe plantar um comando. Por isso o principal neste esquema são as regras que ele não consegue contornar.",
        head: "Agente com carteira",
      },
      {
        t: "A conta inteligente verifica cada operação com o próprio código. O agente recebe uma chave separada, com limite de valor, lista de destinatários e prazo. O agente pode ser persuadido, mas a conta não cede à persuasão.",
        head: "Conta inteligente",
      },
      {
        t: "Sem limites, algumas cobranças falsas esvaziam a carteira. Com limites, o agente continua pagando pelo trabalho, e as perdas ficam pequenas se o dono perceber a tempo que algo está errado.",
        head: "Com limites e sem limites",
      },
      {
        t: "Processar um centavo no cartão custa mais que a própria compra. Transferências baratas permitem pagar por uma solicitação avulsa: o serviço informa o preço, o agente anexa a assinatura. Mas isso não garante a qualidade da resposta nem a devolução do dinheiro.",
        head: "Quanto custa pagar um centavo",
      },
      {
        t: "Em vez de uma rota de troca, é possível assinar uma intenção: o que você entrega e quanto quer receber no mínimo. O preço vai baixando até que um dos solvers fique com a operação.",
        head: "Leilão de solvers",
      },
      {
        t: "Quando há muitos solvers, o resultado pode ser melhor que uma troca direta no pool. Quando há só um, você recebe o seu mínimo e nada além dele. Escolha esse mínimo com seriedade.",
        head: "Quem dá o preço é a concorrência",
      },
      {
        t: "De um programa não há o que cobrar, e os criadores dele costumam limitar a própria responsabilidade. Enquanto ninguém tiver prometido o contrário por escrito, considere qualquer erro do agente um prejuízo seu.",
        head: "De quem é o prejuízo",
      },
      {
        t: "Dê ao agente uma carteira separada, uma quantia pequena e limites rígidos. E lembre-se: mesmo que a tecnologia vença, um token com o nome dela não é obrigado a se valorizar.",
      },
    ],
  },
  m14: {
    src: "988e5b37",
    title: "Impostos e regras: panorama por país",
    summary: [
      "O imposto é definido antes de tudo pela sua residência fiscal, e não pelo país da exchange nem pelo tipo de carteira.",
      "Em muitos países, a troca de uma moeda por outra também é tributada, por isso é preciso registrar cada operação desde o primeiro dia.",
      "As regras mudam rápido, e as exchanges estão começando a repassar dados às autoridades fiscais: antes de decidir, confira a fonte original.",
    ],
    scenes: [
      {
        t: "O lucro na tela da exchange nem sempre é todo seu. Este módulo é um panorama de impostos e regras, não uma consultoria: ele vai ajudar você a entender que perguntas fazer no seu país.",
      },
      {
        t: "O imposto geralmente é definido pelo país onde você é residente. Nem uma exchange estrangeira nem uma carteira própria mudam isso, e no ano em que você se muda dois países ao mesmo tempo podem reivindicar a sua renda.",
        head: "A quem pagar",
      },
      {
        t: "Comprar e manter, na maioria das vezes, não gera imposto sobre o lucro. Vender gera e, em muitos países, a troca de uma moeda por outra também. O imposto pode surgir mesmo que nada tenha caído na sua conta.",
        head: "Sobre o que pagar",
      },
      {
        t: "O mesmo lucro pode ser considerado ganho de capital ou renda comum. Quanto mais frequentes as operações e quanto mais o trading se parece com um trabalho, mais provável é a segunda opção.",
        head: "Investimento ou ocupação",
      },
      {
        t: "Se as moedas foram compradas a preços diferentes, o lucro depende do método de apuração: pelas primeiras compras, pelas últimas ou pelo preço médio. Qualquer um deles exige o histórico completo de operações.",
        head: "Qual compra foi vendida",
      },
      {
        t: "As alíquotas vão de zero até metade do lucro ou mais, mas cada uma tem suas condições. Verifique à parte se a troca é tributada, se a exchange tem licença e se você pode usar alavancagem.",
        head: "Dez jurisdições",
      },
      {
        t: "As plataformas estão começando a coletar informações sobre os clientes, e as autoridades fiscais, a se preparar para trocá-las. Isso não cria um imposto novo: ficam visíveis operações que já deveriam ser declaradas antes.",
        head: "Troca de informações",
      },
      {
        t: "Na África do Sul, tudo depende da natureza do lucro. A renda de trading é tributada a uma alíquota de até quarenta e cinco por cento, e o ganho de um investimento de longo prazo, na prática, a no máximo dezoito.",
        head: "Exemplo: África do Sul",
      },
      {
        t: "O relatório da plataforma pode mostrar um giro enorme com um lucro minúsculo. Só os seus registros vão ajudar a explicar a diferença, por isso exporte o histórico enquanto o acesso a ele estiver aberto.",
        kicker: "O QUE REGISTRAR",
        points: [
          "Data e tipo da operação",
          "Moeda e quantidade",
          "Preço em moeda local e taxa",
          "Transferências entre as suas próprias contas",
        ],
      },
      {
        t: "Descubra a sua residência fiscal, registre cada operação e lembre-se do imposto quando realizar lucro. As regras mudam todo ano, então confira a fonte original antes de decidir.",
      },
    ],
  },
};
