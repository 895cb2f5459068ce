export default {
  id: "m00",
  src: "bf8c5592",
  title: "Como o curso funciona e o que esperar",
  summary: [
    "O curso explica como o mercado funciona e onde se perde dinheiro nele; ele não recomenda o que comprar.",
    "Entre muitas tentativas, um resultado brilhante aparece mesmo sem nenhuma habilidade; por isso as tentativas precisam ser contadas.",
    "O retorno só faz sentido ao lado da referência, do drawdown e dos custos.",
  ],
  lessons: {
    "m00-1": {
      title: "Para que serve este curso e como usá-lo",
      blocks: [
        {
          text: "Comprar [[Криптовалюта|criptomoeda]] leva poucos minutos. Entender o que exatamente você comprou, quem guarda isso e como é possível perdê-lo é bem mais difícil, e normalmente esse entendimento só chega depois do primeiro prejuízo. O curso propõe a ordem inversa: primeiro entender e fazer as contas, depois decidir se o seu dinheiro deve estar aqui. A resposta “não deve” também conta como um bom resultado.\n\nNão é preciso conhecimento especial: basta saber calcular porcentagens. Aqui não há sinais, lista de moedas promissoras nem promessas de ganho, e não há recomendações de investimento nem tributárias. O programa não envia ordens à exchange e não guarda as chaves do seu dinheiro, por isso qualquer botão dele pode ser clicado sem risco para a sua conta.\n\nO programa tem dois modos. Agora está aberto o modo de estudo, “Aprender”: são lições, ilustrações e simuladores. No modo de trabalho, aberto pelo botão “Tarefa”, você pode pegar uma [[Торговая идея|ideia de trading]] e ver o que ela teria dado no histórico real de preços de uma exchange.",
        },
        {
          caption: "De uma lição é possível ir para o teste e, de um ponto obscuro do teste, voltar à explicação.",
        },
        {
          text: "**Roteiro.** Os quinze módulos formam quatro partes.\n\n- Módulos 0–2: como a [[Блокчейн|blockchain]] funciona e como não perder moedas por um erro ou por um golpe. Vale a pena fazê-los antes da primeira compra.\n- Módulos 3–7: exchanges, serviços financeiros de [[DeFi|DeFi]], tipos de ativos e formas de avaliá-los.\n- Módulos 8–11: gráficos, estratégias, tamanho da posição e teste honesto de ideias.\n- Módulos 12–14: programas de trading, inteligência artificial, impostos e regras de diferentes países.\n\nOs termos destacados abrem uma definição curta: clique em qualquer um deles. Nos simuladores, mude os números, mas antes tente adivinhar o resultado. Os casos mais úteis são aqueles em que você errou. A pergunta no final verifica a compreensão, e você pode respondê-la quantas vezes quiser.\n\nOs números das lições são de dois tipos. Alguns foram inventados para facilitar as contas e vêm introduzidos por “suponha” ou “exemplo”: não são os preços de hoje. Outros descrevem eventos, tarifas e regras reais; nesse caso, as fontes e a data de conferência aparecem abaixo da lição. Tarifas e leis mudam, então, antes de decidir, consulte a fonte original. Os números do histórico de preços foram calculados com dados da exchange Binance até agosto de 2026. Abaixo de cada gráfico de preços está indicado com quais dados ele próprio foi construído: se forem outros, a ilustração vai divergir do texto.\n\n**Exemplo.** Suponha que você tenha US$ 5 000 guardados e que US$ 4 000 deles serão necessários daqui a seis meses para uma mudança. Você investe tudo, e a moeda cai 60%. Sobram US$ 2 000. Mesmo que o preço se recupere em três anos, isso não vai ajudar: você terá de vender agora, e vai faltar metade do valor para a mudança. Investindo só os mil livres, você perderia US$ 600 e manteria seus planos. A moeda e o mercado são os mesmos nos dois casos. Quem decidiu tudo foi o tamanho do investimento, a única coisa que dependia inteiramente de você.\n\nAqui se perde dinheiro por três caminhos diferentes: o preço cai, o acesso às moedas desaparece ou as [[Комиссия|taxas]] vão corroendo a conta aos poucos. Proteger-se de um não salva dos outros. Você pode acertar a alta e entregar a chave a um golpista, ou guardar de forma impecável uma moeda que perderá o valor.\n\n**Erro comum.** Começar pela pergunta “o que comprar?” e ter pressa enquanto “ainda dá tempo”. A pressa interessa a quem vende. O mercado funciona todos os dias e não vai a lugar nenhum enquanto você estuda, e aprender com a própria conta é o jeito mais caro.\n\n**Para lembrar.** Antes de qualquer investimento, responda a três perguntas: de onde virá o ganho, o que precisa acontecer para eu perder dinheiro e se eu aguento perder o valor inteiro. Se faltar resposta para pelo menos uma delas, ainda é cedo para decidir.",
        },
        {
          q: "Você tem certeza de que a moeda vai subir em alguns anos, mas vai precisar do dinheiro daqui a seis meses. Qual é o principal perigo de comprar com o valor inteiro?",
          options: [
            "Não há perigo, se a previsão de longo prazo estiver certa",
            "Talvez seja preciso vender em plena queda",
            "Em seis meses, as taxas de custódia vão consumir a maior parte do investimento",
          ],
          explain:
            "Uma previsão certa para anos não diz nada sobre o preço no dia em que você precisar. Se a data da venda é imposta pelas circunstâncias, uma queda temporária vira um prejuízo definitivo.",
        },
      ],
    },
    "m00-2": {
      title: "Ideia, sorte e habilidade",
      blocks: [
        {
          text: "Toda [[Торговая идея|ideia de trading]] contém uma suposição sobre o preço. “Comprar depois de uma alta forte” quer dizer: espero que o movimento continue. “Comprar depois de uma queda” quer dizer o contrário: espero uma volta. “Colocar ordens acima e abaixo do preço” quer dizer: espero que ele fique num canal. Antes de escolher uma ideia, complete a frase: “Vou ganhar se o preço…, e vou perder se ele…”. Enquanto não conseguir, você não sabe em que está apostando.\n\nDepois, a suposição é transformada numa regra exata e se faz um [[Бэктест|backtest]]: calcula-se o que a regra teria dado no passado. É aqui que está a principal armadilha. Um bom resultado pode surgir por acaso, e ele terá exatamente a mesma aparência de um resultado merecido.\n\nVamos fazer um experimento. Cada participante joga uma moeda dez vezes, e cada cara conta como uma operação vencedora. Ninguém aqui tem habilidade. Avance pelos passos e observe a barra dourada: é o melhor resultado do grupo.",
        },
        {
          steps: [
            "Dez pessoas. Em média saem cinco caras em dez, mas alguém já está bem à frente.",
            "Cem pessoas. A média ficou no mesmo lugar, mas o recorde subiu: o líder tem nove caras em dez.",
            "Quinhentas pessoas. Sete já tiraram nove caras. A moeda é a mesma; só aumentou o número de tentativas.",
          ],
        },
        {
          text: "**Exemplo.** Dez lançamentos podem cair de 1 024 maneiras, e só em 11 delas há pelo menos nove caras. Para uma pessoa, a chance é de cerca de 1.1%. Mas a probabilidade de haver um sortudo desses entre dez participantes já é de 10%; entre cem, de 66%; entre quinhentos, de mais de 99%. Peça ao vencedor que jogue mais dez vezes, e o esperado dele são as cinco caras de sempre.\n\nMuitas histórias de sucesso nascem assim. O vencedor mostra a conta e vende um curso, enquanto as outras 499 pessoas ficam caladas. Ele pode não mentir em nenhum número e acreditar sinceramente no próprio método. Você só não vê de que multidão o acaso o escolheu.\n\nA mesma multidão é fácil de montar sozinho. Pegue cinco ideias e, para cada uma, teste dez configurações em dez moedas: são 500 tentativas. Variantes parecidas não são totalmente independentes, mas a essência se mantém. A melhor quase certamente vai parecer bonita, mesmo que as cinco ideias sejam vazias. As tentativas fracassadas serão esquecidas, e ficará a sensação de descoberta.\n\nPor isso o programa mantém um diário de tentativas e compara o resultado com o [[Планка значимости|limiar de significância]]. Ele mostra quão convincente a vantagem precisa ser para que seja difícil atribuí-la à sorte. Nas primeiras seis tentativas, o limiar é 1.96; com cem, sobe para 3.03; com mil, para 3.72. De onde vêm esses números veremos no módulo 11. Por enquanto, importa a direção: quanto mais você procurou, mais provas são necessárias.\n\nTrês sinais ajudam a distinguir habilidade de sorte.\n\n- Existe uma explicação de quem perde, e por quê, o dinheiro que você pretende ganhar, ou de qual risco está sendo remunerado.\n- O resultado se mantém com configurações vizinhas e em outras moedas.\n- A regra funciona em dados que você não tinha visto quando a escolheu.\n\nNenhum sinal dá garantia, mas é difícil para uma descoberta casual passar nos três.\n\n**Erro comum.** Mudar os parâmetros até o gráfico agradar e depois dizer a si mesmo: “Testei uma estratégia”. Foram testadas tantas estratégias quantas variantes você olhou, inclusive as descartadas em um segundo.\n\n**Para lembrar.** Primeiro anote a suposição e a regra, depois rode o teste. Ao ver o resultado brilhante de outra pessoa, pergunte quantas tentativas houve e onde estão as demais. A maioria das ideias não vai passar no teste, e cada ideia rejeitada de graça protege o seu dinheiro.",
        },
        {
          text: "Um número bonito também pode ser criado pelo próprio método de cálculo. Numa pesquisa do projeto, um [[Сетка (грид-бот)|grid de ordens]] calculado em candles de uma hora deu +275.7 [[п.п. (процентный пункт)|p.p.]], enquanto o mesmo grid em candles de um minuto mostrou −931%. O primeiro número está registrado em pontos percentuais e o segundo em porcentagem, e os registros do projeto não dizem sobre que base cada um foi calculado. O segundo não é o resultado sobre o valor investido: no programa, o resultado de um grid nunca fica abaixo de −100%, porque uma liquidação zera a conta. Mas o sinal mudou: o lucro não se confirmou nos candles de um minuto. Os candles maiores escondiam as oscilações do preço e a ordem em que ele passava pelos níveis.",
          source: "Catálogo de ideias do projeto",
        },
        {
          label: "Ver como o limiar sobe",
        },
        {
          q: "Ana escolheu de antemão uma única regra e a testou. Bóris experimentou 300 regras e ficou com a melhor. Os resultados no histórico são iguais. Qual é mais convincente?",
          options: [
            "O de Bóris: a regra dele venceu muitas concorrentes",
            "O de Ana: o acaso teve uma única chance de ajudá-la",
            "Nenhum: com números iguais, os dois são igualmente convincentes",
          ],
          explain:
            "A melhor de 300 variantes parece boa mesmo quando todas são inúteis. Obter o mesmo resultado por acaso com uma única tentativa é muito mais difícil, embora isso também ainda não seja prova.",
        },
      ],
    },
    "m00-3": {
      title: "Como ler o resultado de um teste",
      blocks: [
        {
          text: "“A estratégia ganhou 40%.” Isso é bom ou ruim? Com um número só, não dá para dizer. É preciso saber em que prazo esse [[Доходность|retorno]] foi obtido, o que uma decisão simples teria dado no mesmo período, que quedas foi preciso suportar e se os custos foram considerados. O relatório do teste responde a essas perguntas, e é prático lê-lo sempre na mesma ordem.\n\n**Primeiro: com o que comparamos.** A [[Эталон|referência]] é o que se poderia ter feito sem estratégia nenhuma. A referência mais natural é o [[Удержание (buy&hold)|buy and hold]]: comprar a mesma moeda no primeiro dia e não mexer. Se a moeda subiu 70% e a regra rendeu 40%, todas as operações dela custaram a você 30 [[п.п. (процентный пункт)|pontos percentuais]]. Num mercado em alta, quase qualquer regra que compre de vez em quando mostra lucro.\n\n**Segundo: como foi o caminho.** O [[Просадка|drawdown]] é a queda do capital a partir do topo alcançado. Se a conta subiu de 1 000 para 1 500 e depois desceu para 900, o drawdown é de 40%, embora só 10% do valor inicial tenham sido perdidos. Quanto maior a [[Волатильность|volatilidade]], ou seja, a amplitude das oscilações, mais fundas costumam ser essas quedas. Encontre o trecho vermelho na ilustração e imagine que você investiu bem no começo dele.",
        },
        {
          caption:
            "A curva foi construída com números aleatórios. O resultado do período inteiro e a pior queda no caminho são duas características diferentes.",
        },
        {
          text: "Num gráfico pronto, dá para ver como a queda terminou. Por dentro, não se vê: todo dia é preciso decidir se é um revés temporário ou se a regra parou de funcionar. Converta o drawdown de porcentagem para o seu dinheiro. Se, com uma perda dessas, você venderia tudo, o retorno final do relatório não vai chegar até você. Lembre também que o drawdown futuro pode ser mais fundo que o passado.\n\n**Terceiro: quanto custaram as operações.** Em cada compra e venda, a exchange cobra uma [[Комиссия|taxa]], e o preço de execução costuma ser um pouco pior que o esperado: isso é o [[Проскальзывание|slippage]]. Por padrão, o programa considera 0.1% para o primeiro e 0.05% para o segundo. Entrada mais saída custam cerca de 0.3%.\n\n**Exemplo.** Suponha que, em um ano, a regra tenha entrado em posição 100 vezes com todo o capital e saído outras tantas. Sem custos, ela transformaria US$ 1 000 em US$ 1 400. Cada par de operações deixa 99.7% do capital, e cem desses pares, cerca de 74%. O resultado é de aproximadamente US$ 1 037: dos 40%, sobrou menos de quatro. Se o buy and hold rendeu 15% no mesmo ano, a regra perdeu para ele, embora formalmente tenha ficado no positivo.\n\n**Quarto: não será acaso?** Quando a ideia superou a referência, olhe a [[t-статистика|estatística t]]. Ela compara a vantagem média com a oscilação dessa vantagem: uma vantagem pequena, mas estável, num histórico longo convence mais do que um único dia de sorte. O programa compara esse número com o [[Планка значимости|limiar]] e dá uma de três conclusões.\n\n- A ideia não superou a referência neste período.\n- Superou, mas a diferença não se distingue da sorte.\n- Superou, e a diferença está acima do limiar. É motivo para testá-la em outro período e em outras moedas, mas ainda não é prova.\n\n**Erro comum.** Ao receber a primeira ou a segunda conclusão, ajustar os parâmetros para uma única moeda até aparecer a terceira. Se a regra vai bem com período de 47 dias e mal com 45 e 50, você provavelmente encontrou uma particularidade do passado que não vai se repetir.\n\n**Para lembrar.** Leia o relatório em ordem: referência, drawdown, custos, limiar. Experimente agora mesmo: abra uma regra pronta, rode-a sem alterações e encontre as respostas para as quatro perguntas. Esse teste vai entrar como uma tentativa no seu diário.",
        },
        {
          label: "Abrir o teste da ideia",
        },
        {
          q: "A conta subiu de 1 000 para 2 000, caiu para 1 200 e terminou o ano em 1 500. O buy and hold da moeda deu +80%. Qual descrição está correta?",
          options: [
            "Retorno de 50%, sem drawdown: a conta nunca ficou abaixo de 1 000",
            "Retorno de 50%, drawdown de 40%, a referência rendeu mais",
            "Retorno de 50%, drawdown de 25%, a referência rendeu mais",
          ],
          explain:
            "O maior drawdown é medido do topo até o ponto mais baixo depois dele: 800 de 2 000, ou seja, 40%. E o lucro de 50% fica 30 pontos percentuais abaixo do que o buy and hold deu.",
        },
      ],
    },
  },
};
