export default {
  id: "m10",
  src: "b8c5a3d6",
  title: "Risco e tamanho da posição",
  summary: [
    "Perdas e ganhos não são simétricos: depois de uma queda pela metade, é preciso uma alta de 100%, e ela pode levar anos.",
    "O tamanho da posição se deduz do prejuízo aceitável; uma aposta grande demais leva à ruína até com uma estratégia vantajosa.",
    "As moedas caem juntas, e a alavancagem multiplica o dano das oscilações, por isso o risco é calculado para a conta inteira de uma vez.",
  ],
  lessons: {
    "m10-1": {
      title: "Drawdown e recuperação",
      blocks: [
        {
          text: "O retorno conta como o caminho terminou. O [[Просадка|drawdown]] conta como foi percorrê-lo. É a queda da conta a partir do seu topo anterior. Se você começou com US$ 1 000, chegou a US$ 1 500 e desceu para US$ 1 200, o lucro é de 20%, e o drawdown também é de 20%. Quem repetiu as suas ações, mas começou no topo, vê só o drawdown.\n\n**Descer é mais fácil que subir.** Perdendo metade de 1 000, você fica com 500. Uma alta dos mesmos 50% dá só 750: os percentuais agora incidem sobre uma quantia menor. Para voltar, é preciso dobrar. A regra geral: divida o que foi perdido pelo que restou. Depois de uma queda de 20%, é preciso uma alta de 20 / 80, ou seja, de 25%. Depois de uma queda de 80%, de 400%.\n\nCompare na figura cada queda com a alta que a compensa. No começo elas são quase iguais, mas depois da metade se afastam rapidamente.",
        },
        null,
        {
          text: "O drawdown tem uma segunda dimensão: a duração. O prazo do topo até a volta a ele se chama [[Время под водой|tempo debaixo d'água]]. Nos gráficos a seguir, zero significa um novo recorde de preço, e tudo o que está abaixo é a distância até o recorde anterior. Veja como a linha raramente toca o zero e que largura os vales chegam a ter. Os números nas legendas vêm do histórico da Binance; a fonte do próprio gráfico está indicada abaixo dele.",
        },
        {
          steps: [
            "BTC: de dezembro de 2017 a dezembro de 2018, o preço de fechamento caiu 83%. A volta ao topo demorou quase três anos.",
            "ETH: a queda de 2018 chegou a 94%. Para compensar algo assim, é preciso uma alta de mais de 16 vezes.",
            "SOL: menos 96% de novembro de 2021 a dezembro de 2022. De cada mil dólares sobraram menos de quarenta.",
            "DOGE: depois do topo de maio de 2021, o preço perdeu 92%, e cinco anos depois o recorde anterior ainda não tinha sido alcançado de novo.",
          ],
        },
        {
          text: "As quatro moedas entraram no curso porque sobreviveram até hoje. Em muitas outras, um gráfico assim desce e não volta. E, mesmo para as sobreviventes, o pior drawdown da história não é o limite, apenas o pior que já deu tempo de acontecer.\n\nEm retrospecto, é fácil atravessar um vale: a borda direita do gráfico já está à vista. De dentro, é diferente. Você não sabe se aquilo é o fundo, as notícias são unanimemente sombrias, e o dinheiro pode fazer falta para um tratamento de saúde ou uma mudança. Uma queda de 90% é uma queda de 80% depois da qual o que sobrou caiu pela metade mais uma vez. Por isso o pensamento “mais baixo que isso não dá” está errado a qualquer preço acima de zero.\n\nÉ especialmente duro para quem vive desse dinheiro. Sacar US$ 1 000 de uma conta de US$ 10 000 significa vender um décimo das moedas. Depois de uma queda de 80%, os mesmos mil levam metade, e essas moedas já não participam da alta futura.\n\n**Vá da perda para a quantia.** Suponha que você tenha US$ 20 000 de economias e possa perder US$ 2 000 sem prejuízo para a sua vida e o seu sono. Vamos supor uma queda de 80% da moeda. Então dá para investir 2 000 / 0.8 = US$ 2 500, um oitavo das economias. Se a moeda pode perder todo o valor, não mais do que os próprios 2 000. Os números aqui são hipotéticos; o que importa é a ordem dos passos: primeiro o prejuízo aceitável em dinheiro, depois o cenário ruim e só então o tamanho da compra. O lucro esperado não entra no cálculo.\n\nDo mesmo modo se comparam estratégias. Uma dá 30% ao ano com drawdown de 60%, a outra, 15% com drawdown de 15%. A razão entre o retorno anual e o pior drawdown, o [[MAR|MAR]], é 0.5 na primeira e 1 na segunda. A primeira ganhou mais, mas cada ponto percentual de retorno lhe custou o dobro.\n\n**Um erro comum** é avaliar a própria resistência em percentuais e em tempos bons. “Aguento −60%” soa fácil. Converta isso nos seus salários mensais e acrescente: “e assim por três anos”.\n\n**Para lembrar.** Você não controla a profundidade da queda de uma moeda, mas controla a fatia dela no seu dinheiro. Escolha a fatia de modo que o pior cenário não obrigue você a vender.",
        },
        {
          q: "A conta caiu 60% e depois subiu 100%. Onde ela está em relação ao início?",
          options: ["40% acima", "20% abaixo", "Exatamente no mesmo nível"],
          explain:
            "De 100 sobraram 40; depois de dobrar, ficou 80. Para compensar uma queda de 60%, é preciso uma alta de 60 / 40 = 150%.",
        },
      ],
    },
    "m10-2": {
      title: "Risco por operação e stop",
      blocks: [
        {
          text: "O iniciante costuma decidir quanto vai comprar e descobre o prejuízo possível no meio do caminho. É mais seguro agir na ordem inversa: fixar o prejuízo que você aceita e calcular a partir dele o valor da compra. Para isso, é preciso saber de antemão onde você vai admitir o erro.\n\nO [[Стоп-лосс|stop loss]], ou simplesmente stop, é uma ordem para fechar a posição quando o preço chega a um nível definido contra você. O seu par, o [[Тейк-профит|take profit]], fecha a posição com lucro. O stop é colocado onde a ideia da operação perde o sentido e além das oscilações normais. A medida das oscilações é o [[ATR|ATR]]: se a moeda percorre em média 4% por dia, um stop a 1% da entrada vai ser acionado por simples ruído.\n\n**Três passos.** Digamos que a conta tenha US$ 10 000 e você tenha escolhido um [[Риск на сделку|risco por operação]] de 1%, ou seja, US$ 100. Entrada a 100, stop em 92.\n- Perda por moeda: 100 − 92 = US$ 8.\n- Número de moedas: 100 / 8 = 12.5.\n- [[Размер позиции|Tamanho da posição]]: 12.5 × 100 = US$ 1 250, ou 12.5% da conta.\n\nForam investidos 1 250, e a perda planejada é de 100. Esses dois números são confundidos o tempo todo. A quantia arriscada é indicada pela letra [[R (риск сделки)|R]], e o resultado é medido nela: uma saída a 116 rende US$ 200, ou seja, 2R.\n\nA calculadora já está com esses números. Mova o stop para 96, depois para 84: a posição dobra, depois fica com metade do tamanho original, e a perda não muda. Por fim, ponha 99.5 e leia o aviso.",
        },
        null,
        {
          text: "**Por que o risco é pequeno.** Os prejuízos vêm em sequências. Se a estratégia perde em 60% das operações, o que é comum em regras de tendência, em 200 operações uma sequência de dez perdas seguidas aparece com probabilidade de cerca de 38%. Com risco de 1%, ela tira 9.6% da conta. Com risco de 5%, já são 40%; com 10%, 65%. A estratégia e o azar são os mesmos, mas no primeiro caso você continua operando, e no último precisa quase triplicar o que sobrou. O 1% aqui é um exemplo, não uma regra para todos.\n\n**O stop não garante o preço.** Ao ser acionado, ele geralmente vira uma [[Рыночная заявка|ordem a mercado]] e é executado onde houver comprador. Se num crash o preço pulou de 93 direto para 88, as nossas 12.5 moedas dão um prejuízo de US$ 150 em vez de 100. Esse salto se chama [[Ценовой разрыв|gap de preço]]. Um stop com limite de preço protege contra uma execução ruim, mas pode nem ser executado. E nenhum stop ajuda se a exchange suspendeu as negociações ou os saques.\n\nQuanto mais perto o stop, maior a posição e mais pesam essas ressalvas. Com o stop em 99.5, a fórmula vai sugerir comprar US$ 20 000. Só as taxas de 0.1% na entrada e na saída dão cerca de 40, e um slippage de 0.5% acrescenta mais 100. Do risco planejado não sobrou nada.\n\nExiste também o [[Скользящий стоп|stop móvel]] (trailing stop), que sobe acompanhando o preço e nunca desce. Ele preserva parte do lucro, mas tira você da operação nos pullbacks. Todo stop muda a distribuição dos resultados, mas por si só não torna a estratégia lucrativa.\n\n**Um erro comum** é afastar o stop quando o preço se aproxima dele. Movendo-o de 92 para 84 com a mesma posição, você dobrou o risco, e justamente na operação que não está saindo como planejado.\n\n**Para lembrar.** Primeiro o nível de saída, depois a perda aceitável e, por último, a quantidade de moedas. Deixe uma folga para os custos e para a execução ruim.",
        },
        {
          q: "A conta tem US$ 5 000, e o risco por operação é de 2%. Entrada a 50, stop em 45. Quanto comprar, sem contar os custos?",
          options: ["US$ 100", "US$ 1 000", "US$ 2 500"],
          explain:
            "A perda aceitável é de US$ 100, e cada moeda perde 5. Logo, são 20 moedas, que valem US$ 1 000. Cem dólares são o risco, não o [[Размер позиции|tamanho da posição]].",
        },
      ],
    },
    "m10-3": {
      title: "Critério de Kelly e risco de ruína",
      blocks: [
        {
          text: "Dá para quebrar num jogo que é vantajoso para você? Sim, e para isso não é preciso um azar especial. Basta apostar demais.\n\nTome um jogo com uma moeda honesta. Cara rende US$ 1.20 para cada dólar apostado; coroa leva a aposta. A [[Математическое ожидание|expectativa matemática]], ou seja, o resultado médio de um lance, é 0.5 × 1.2 − 0.5 × 1 = 0.1. Dez centavos por dólar: uma vantagem com que no mercado só se pode sonhar. Falta decidir que fração do capital arriscar a cada vez.\n\n**Vejamos um par de lances: uma vitória e uma derrota.** Apostando 5%, o capital é multiplicado por 1.06 e por 0.95, juntos por 1.007. Ele cresceu um pouco. Apostando 25%, os multiplicadores são 1.3 e 0.75, juntos 0.975. Ele diminuiu, embora o jogo seja o mesmo e a sorte tenha sido exatamente a devida. Em cem pares assim, o primeiro jogador dobra o dinheiro, e o segundo fica com 8%.\n\nAcontece que os resultados se multiplicam, e depois de uma grande perda a aposta seguinte é feita com um saldo pequeno. A média de todos os jogadores possíveis cresce, mas quem a puxa são uns poucos sortudos improváveis. O destino do participante típico é descrito melhor pela [[Медиана|mediana]]: o resultado abaixo do qual fica a metade.\n\nEntre a aposta tímida demais e a ousada demais existe aquela com que o capital cresce mais rápido num jogo longo. Ela é dada pelo [[Критерий Келли|critério de Kelly]]: da probabilidade de ganhar, subtraia a probabilidade de perder dividida pela razão entre o ganho e a perda. No nosso caso, 0.5 − 0.5 / 1.2, cerca de 8.3%. Se der zero ou menos, não há vantagem, e a melhor aposta é nenhuma.\n\nO simulador leva mil jogadores por 200 operações; é considerado quebrado quem ficou com menos de um décimo. Ponha o risco em 2%, depois em 8.5%, 16.5% e 25%. Observe a mediana, a fração de quebrados e a marca na curva de crescimento. Depois reduza a taxa de acerto para 45%.",
        },
        null,
        {
          text: "A curva de crescimento parece uma colina. À esquerda do topo, você troca parte do ganho por tranquilidade. À direita, recebe tanto um ganho menor quanto um risco maior. Perto do dobro da fração de Kelly, o crescimento desaparece, e daí em diante a [[Риск разорения|ruína]] passa a ser questão de tempo. E mesmo no topo não é confortável: no nosso jogo, o pior [[Просадка|drawdown]] típico ali é de cerca de dois terços do capital.\n\n**No mercado, as probabilidades são desconhecidas.** Elas são estimadas pelas operações passadas, e com cem operações é fácil errar a taxa de acerto em cinco pontos percentuais. Ponha na fórmula 47% em vez de 50%: a fração de Kelly cai de 8.3% para 2.8%. Quem aposta os 8.3% “ótimos” na verdade aposta o triplo do devido e perde dinheiro. Com 45%, não há vantagem nenhuma. Além disso, os prejuízos reais costumam ser maiores que os planejados, e as operações dependem umas das outras.\n\nPor isso, quem usa a fórmula pega metade dela, um quarto ou ainda menos. Meia fração de Kelly mantém cerca de três quartos da velocidade de crescimento com oscilações duas vezes menores. Errar para menos custa pouco; errar para mais pode custar a conta inteira.\n\n**Um erro comum** é pôr na fórmula os números do melhor dos seus backtests. Ele ficou em primeiro em parte por sorte, então a vantagem nele está superestimada, e a aposta também sairá superestimada.\n\n**Para lembrar.** O tamanho da aposta não cria vantagem, mas pode destruí-la. A fração de Kelly é um teto calculado com conhecimento perfeito do jogo; vale ficar bem abaixo dele.",
        },
        {
          q: "O jogo é ganho em 55% dos casos, e o ganho é igual à perda. A fração de Kelly é de 10%. O que espera, num jogo longo, quem arrisca 30% do capital a cada vez?",
          options: [
            "Crescimento três vezes mais rápido, mas com drawdowns profundos",
            "O capital provavelmente vai derreter",
            "O mesmo crescimento, só que com dispersão maior",
          ],
          explain:
            "São três frações de Kelly. Para 55 vitórias com multiplicador 1.3, há 45 derrotas com multiplicador 0.7, e em cem apostas sobra cerca de um quinto do capital, embora a expectativa de cada aposta seja positiva.",
        },
        {
          sources: ["Thorp, MacLean, Ziemba: prefácio do livro sobre o critério de Kelly, resumo"],
        },
      ],
    },
    "m10-4": {
      title: "Correlação e diversificação",
      blocks: [
        {
          text: "Dez moedas na carteira parecem mais seguras que uma. Se isso é verdade depende de os dias ruins delas acontecerem em momentos diferentes. Se as dez caem ao mesmo tempo, você tem uma única posição grande com dez nomes.\n\nA sintonia dos movimentos é medida pela [[Корреляция|correlação]], um número de −1 a 1. Um significa que dois ativos sempre se desviam para o mesmo lado e na mesma proporção; zero, que essa ligação não aparece; menos um, que eles se movem como num espelho. Ela é calculada pelas variações diárias, e não pelos próprios preços: dois gráficos em alta quaisquer se parecem, mesmo que não tenham nada em comum.\n\nCada ponto na figura é um dia: num eixo, a variação do BTC; no outro, a do ETH. Se as moedas fossem independentes, a nuvem não teria inclinação. Veja como ela é alongada e encontre os pontos vermelhos: nesses dias, as duas perderam mais de 5%.",
        },
        null,
        {
          text: "Pelos dados da Binance de dois anos até julho de 2026, a correlação dessas moedas passou de 0.8. O BTC caiu mais de 5% num dia 15 vezes, e em 14 delas o ETH perdeu mais de 5% junto com ele. E em 12 de março de 2020 o BTC caiu 40% em um dia, e o ETH, 45%. No pânico, as pessoas vendem tudo o que dá para vender, e as diferenças entre os projetos deixam de importar.\n\n**Quanto rende a [[Диверсификация|diversificação]].** Suponha que a oscilação diária típica de cada moeda seja de 4% e que o dinheiro esteja dividido em partes iguais. Esta será a oscilação do [[Портфель|portfólio]] inteiro:\n- duas moedas independentes: 2.8%;\n- dez independentes: 1.3%;\n- duas com correlação de 0.8: 3.8%;\n- dez com correlação de 0.8: 3.6%.\n\nNo último caso, dá para acrescentar até cem moedas: a oscilação não vai cair abaixo de cerca de 3.6%. Distribuir o dinheiro elimina o risco de um projeto específico, como um hack ou a saída da equipe, e isso é útil. Mas o [[Рыночный риск|risco de mercado]], comum a todos, continua inteiro. Para comparar: metade do capital numa moeda e a outra metade em caixa dá uma oscilação de 2%. Simplesmente reduzir a fatia funcionou melhor que nove moedas novas.\n\n**Some os riscos das operações abertas.** Você comprou cinco moedas diferentes e em cada uma limitou com cuidado a perda a 1% da conta. No dia de um crash geral, os cinco [[Стоп-лосс|stops]] serão acionados, e com execução ruim. Na prática, era uma única operação com risco acima de 5%. Por isso, além do limite por operação, é preciso um limite para todas as posições voltadas para o mesmo lado. O mesmo vale para as estratégias: o grid, a compra nas quedas e a participação num pool de liquidez têm nomes diferentes, mas perdem no mesmo dia.\n\nPor fim, há ligações que não aparecem nos preços. Moedas diferentes podem estar na mesma exchange. Aplicações diferentes podem depender da mesma [[Стейблкоин|stablecoin]] ou da mesma [[Мост|ponte]]. Todas as carteiras podem ser restauradas a partir da mesma [[Сид-фраза|frase de recuperação]]. Liste os seus investimentos e, ao lado de cada um, escreva de quem é a falha que o destruiria. O nome que mais se repete é a sua maior aposta. Se, além disso, você recebe salário do setor cripto, inclua-o também.\n\n**Um erro comum** é medir a correlação num ano calmo e contar com ela na crise. Ela não é constante e costuma subir justamente quando a proteção é mais necessária.\n\n**Para lembrar.** Conte as causas independentes de perda, não os nomes das moedas. A decisão principal é que parte de todo o seu dinheiro depende do mercado cripto.",
        },
        {
          q: "Todo o dinheiro está em BTC. Que passo reduz mais as perdas num crash geral do mercado cripto?",
          options: [
            "Dividi-lo em partes iguais entre dez moedas grandes",
            "Passar metade das criptomoedas para o caixa",
            "Distribuir os mesmos BTC entre três exchanges diferentes",
          ],
          explain:
            "Moedas grandes caem juntas num crash. Várias exchanges reduzem o dano da quebra de uma delas, mas não o da queda do preço. O [[Рыночный риск|risco de mercado]] diminui junto com a fração do dinheiro exposta a ele.",
        },
      ],
    },
    "m10-5": {
      title: "Alavancagem no longo prazo",
      blocks: [
        {
          text: "O raciocínio parece impecável: se a moeda subiu nove vezes em alguns anos, com [[Плечо|alavancagem]] de 2x teria dado muito mais. Você já conhece a [[Ликвидация|liquidação]], mas, com uma alavancagem modesta, ela parece distante. Só que a alavancagem sabe tirar dinheiro mesmo sem ela.\n\n**Dois dias que não mudaram nada.** O preço subiu de 100 para 110 e voltou a 100: mais 10%, depois menos 9.09%. Quem tem a moeda ficou no zero a zero. Quem mantém alavancagem de 2x teve mais 20% e menos 18.18%: US$ 1 000 viraram 1 200 e depois 982. Com 3x, sobraram 945; com 5x, 818. O preço está no mesmo lugar, não cobramos taxas, e há menos dinheiro.\n\nIsso acontece porque a [[Постоянное плечо|alavancagem constante]] precisa ser restaurada: depois de uma alta, comprar mais; depois de uma queda, vender. Cada oscilação vira uma compra mais cara e uma venda mais barata. Esse [[Потери от волатильности|arrasto da volatilidade]] cresce com o quadrado da alavancagem, enquanto o ganho cresce só na proporção dela. Dobrando a alavancagem, você dobra o ganho médio e quadruplica o desconto sobre ele.\n\nO cálculo aproximado é assim. Suponha que o retorno médio da moeda seja de 40% ao ano, e a [[Волатильность|volatilidade]], de 70%. O desconto é metade do quadrado da volatilidade: 0.7 × 0.7 / 2, ou 24.5%. Sem alavancagem, o ritmo de crescimento do capital fica em torno de 15% ao ano. Com 2x, dá 80 − 98, ou seja, menos 18%. A moeda se valoriza, e a conta que apostou na alta dela derrete. É a mesma colina da lição sobre o [[Критерий Келли|critério de Kelly]], e, num ativo tão agitado, o topo dela pode ficar abaixo da alavancagem de 1x.\n\nO simulador mostra contas com alavancagem de 1x, 2x, 3x e 5x, restaurada uma vez por dia. Comece em 2020 e encontre março. Depois escolha 2021, quando esse crash já ficou para trás, e 2023, o início mais favorável.",
        },
        null,
        {
          text: "Com os preços do BTC na Binance, começando em 2020, as contas com alavancagem de 3x e 5x foram zeradas em um dia: em 12 de março, o preço caiu quase 40%. Toda a alta seguinte aconteceu sem elas. A de 2x sobreviveu, mas até agosto de 2026 multiplicou o capital por cerca de 4.6, contra 8.8 sem alavancagem. Começando em 2021, a moeda dobrou de preço até a mesma data, e a conta com 2x perdeu cerca de um quarto. A partir de 2023, as alavancagens de 2x e 3x superaram o buy and hold, mas só dá para escolher esse início sabendo o futuro.\n\nE essas ainda são condições favoráveis. O modelo vê apenas os fechamentos diários, embora a liquidação aconteça pelo pior preço dentro do dia. Nele não há taxas nem [[Плата за удержание|custo de carregamento]]. Enquanto isso, um [[Фандинг|funding]] de 10% ao ano incide sobre a posição inteira: com 3x, isso dá 30% do seu capital por ano.\n\nDá para abrir a posição uma vez e não restaurar a alavancagem. Aí não haverá perdas com os recálculos diários, mas, numa queda, a alavancagem vai crescer sozinha. Uma posição com alavancagem inicial de 2x é destruída por uma queda de cerca de metade do preço de entrada, e isso já aconteceu várias vezes com o BTC. Os “tokens alavancados” das exchanges costumam restaurar a alavancagem sozinhos: o dono não sofre uma liquidação à parte, mas as oscilações corroem o preço deles.\n\n**Um erro comum** é ver a alavancagem como um jeito de fazer uma conta pequena crescer mais rápido. Ela não melhora a estratégia; ela tira dela a possibilidade de esperar um período ruim passar.\n\n**Para lembrar.** Sem alavancagem, o resultado do buy and hold depende do preço inicial e do final. Com alavancagem, ele depende de todo o caminho, e uma previsão certa já não impede a perda de dinheiro.",
        },
        {
          q: "A moeda oscilou muito o ano inteiro e terminou no mesmo preço. O que aconteceu com a conta em que a alavancagem de 3x era mantida diariamente, sem custos e sem liquidação?",
          options: [
            "Não mudou, como o preço da moeda",
            "Diminuiu, em qualquer ordem dos dias",
            "Cresceu, se houve mais dias de alta",
          ],
          explain:
            "Cada movimento de ida e volta deixa a conta com [[Постоянное плечо|alavancagem constante]] um pouco menor. Quanto mais fortes as oscilações e maior a alavancagem, maior a perda acumulada.",
        },
        {
          label: "Testar uma ideia com e sem alavancagem",
        },
      ],
    },
  },
};
