export default {
  id: "m11",
  src: "fcf3b74c",
  title: "Teste honesto",
  summary: [
    "A regra, a referência e a condição de sucesso são registradas antes do cálculo, e o cálculo usa apenas o que se sabia no momento da operação.",
    "A melhor entre muitas variantes parece boa mesmo sem vantagem; por isso, cada nova tentativa eleva o limiar.",
    "Só dados novos para a ideia aumentam a confiança nela: o período reservado, o teste walk-forward e o paper trading.",
  ],
  lessons: {
    "m11-1": {
      title: "Cinco passos de um teste honesto",
      blocks: [
        {
          text: "Conseguir um [[Бэктест|backtest]] bonito não é difícil. Escolha uma moeda que subiu, mexa nas configurações, tire o ano ruim, e em uma hora a curva estará subindo. Cada uma dessas ações vai parecer razoável, e em nenhum momento você terá a sensação de estar trapaceando. Por isso, a honestidade do teste é garantida pela ordem de trabalho: boas intenções não bastam.\n\nPercorra o esquema da esquerda para a direita. Repare em quanta coisa é decidida antes de você ver o primeiro número de retorno.",
        },
        null,
        {
          text: "**Primeiro, o registro.** Formule a [[Гипотеза|hipótese]] de modo que ela possa se revelar falsa e indique qual resultado você vai considerar um fracasso. Isso se chama [[Пре-регистрация|pré-registro]]. Basta uma anotação com data, por exemplo:\n- Regra: manter BTC enquanto o fechamento diário estiver acima da média de 200 dias; operação na abertura seguinte.\n- Motivo: os grandes movimentos se desenvolvem ao longo de meses.\n- Custos: taxa de 0.1% e slippage de 0.05% em cada sentido.\n- Sucesso: resultado acima do buy and hold, com uma diferença que supera o limiar de significância e se mantém nos últimos 30% do histórico.\n- Em caso de fracasso: a ideia é encerrada, e outros períodos da média não são testados.\n\nDigamos que o resultado tenha sido este: a regra rendeu 300%, o buy and hold, 500%, mas o drawdown da regra é menor. Sem a anotação, você certamente diria que desde o início queria reduzir o risco. Com a anotação, terá de admitir: a hipótese não se confirmou. Um drawdown menor pode virar uma nova hipótese, mas ela precisa de uma condição de sucesso própria e de um adversário próprio, por exemplo uma fração constante da moeda no capital.\n\n**Depois, o cálculo sem concessões.** As decisões são tomadas apenas com preços já conhecidos, cada operação paga seus custos, e o período inclui alta, queda e calmaria. O resultado é comparado com a [[Эталон|referência]] escolhida de antemão. O lucro, por si só, não diz nada: talvez uma pessoa que não fez nada tivesse obtido o mesmo.\n\n**Em seguida, o desconto pela sorte.** É possível superar a referência por acaso, e quanto mais variantes você experimentou, mais provável isso é. O programa mantém um [[Журнал попыток|diário de tentativas]] e, com base nele, eleva o [[Планка значимости|limiar de significância]]. Uma nova moeda, outro parâmetro ou outro tempo gráfico é uma nova tentativa; repetir as mesmas configurações não conta como tentativa.\n\n**Depois disso, dados desconhecidos.** Uma parte do histórico é reservada e aberta uma única vez, quando a regra já foi escolhida em definitivo. **E, por fim, o acompanhamento daqui em diante:** [[Бумажная торговля|paper trading]] em candles que, no dia do teste, ainda não existiam.\n\nEsses passos funcionam como peneiras, e a maioria das ideias não passa por elas. É assim que deve ser. Num mercado líquido, milhares de pessoas com dados melhores e taxas menores procuram padrões simples. Se uma em cada duas ideias suas “funciona”, a peneira provavelmente está furada. Uma resposta negativa também tem valor: uma noite de cálculos poupou você de um ano de trading no prejuízo.\n\nGuarde também as ideias encerradas, junto com o motivo da rejeição. Daqui a seis meses a mesma ideia vai voltar com outro nome, e o registro vai evitar que você dê a mesma volta de novo.\n\nUma resposta positiva é menos confiável que uma negativa. Uma ideia que passou por todos os passos não está provada para sempre: o mercado muda, e a vantagem encontrada atrai concorrentes. O teste apenas informa que você excluiu as formas mais comuns de errar.\n\n**Um erro comum** é calcular até o primeiro resultado bom e parar nele. Com essa regra de parada, qualquer ideia tem sucesso garantido, desde que sobre paciência.\n\n**Para lembrar.** Antes de apertar o botão, anote o que exatamente fará você abandonar a ideia. Se esse resultado não existe, não há por que testar: você já decidiu tudo.",
        },
        {
          text: "O programa mostra os cartões de 70 hipóteses da pesquisa do projeto. Pela conclusão da pesquisa, 15 foram rejeitadas (❌) e 2 aceitas (✅), enquanto para 53 o programa não guarda nenhuma conclusão (⏸). Os fracassos ficaram ao lado dos sucessos. Além disso, o programa testou por conta própria 20 dessas hipóteses, e o cartão mostra a conclusão dele separada da conclusão da pesquisa. A condição de sucesso registrada antes do teste está longe de ter sido preservada em todas. Onde ela falta, o cartão da hipótese diz isso abertamente: essa conclusão merece menos confiança.",
          source: "Catálogo de ideias do projeto",
        },
        {
          q: "Você anotou que a regra deveria superar o buy and hold em BTC. Ela perdeu, mas ganhou em uma das sete outras moedas testadas em seguida. Qual é a conclusão honesta?",
          options: [
            "A hipótese se confirmou, só a moeda foi mal escolhida",
            "A hipótese não se confirmou, e o achado é a melhor de oito tentativas",
            "A regra funciona em um caso a cada oito, e isso basta",
          ],
          explain:
            "A condição de sucesso não pode ser mudada depois da resposta. A moeda bem-sucedida serve de ponto de partida para uma nova [[Гипотеза|hipótese]], que terá de ser testada em dados novos, levando em conta todas as oito tentativas.",
        },
        {
          label: "Abrir o teste da ideia",
        },
      ],
    },
    "m11-2": {
      title: "Look-ahead e viés de sobrevivência",
      blocks: [
        {
          text: "Numa tabela de histórico, ontem e amanhã ficam em linhas vizinhas. Basta errar por uma linha para a estratégia ganhar o dom da previsão. Usar informações que ainda não existiam no momento da decisão se chama [[Заглядывание в будущее|look-ahead]], ou espiar o futuro. O cálculo não acusa nenhum erro. Ele entrega um resultado excelente.\n\n**Erro de uma linha.** A regra manda manter a moeda quando o fechamento está acima da média. Na segunda-feira o preço é 100, a média é 103, e estamos fora do mercado. Na terça o preço dispara e fecha em 108: a condição foi cumprida. Quando é possível comprar? Na melhor das hipóteses, no início da quarta, a cerca de 108. Mas, numa tabela descuidada, a marca “no mercado” fica na linha de terça e é multiplicada pelo retorno da mesma terça. A estratégia ganha os 8% que ela mesma usou como sinal.\n\nNa saída acontece o milagre inverso: a estratégia parece ter passado em caixa o dia de queda que levou o preço para baixo da média. Assim, a cada cruzamento, ela ganha de presente um dia bom ou tem um dia ruim perdoado.\n\nNa figura, a mesma regra foi calculada das duas formas, com os mesmos preços. A escala é logarítmica, então a distância entre as linhas representa uma diferença multiplicativa.",
        },
        null,
        {
          text: "Com os preços de BTC da Binance de agosto de 2017 a agosto de 2026, o cálculo honesto multiplica o capital por cerca de 6, e o cálculo com deslocamento, por 150. Toda a diferença foi acumulada em 66 dias, quando a regra entrava ou saía. O programa executa o sinal na abertura do candle seguinte, mas o futuro se infiltra no teste também por outros caminhos:\n- a operação é registrada pela mínima ou pela máxima do candle, embora elas só sejam conhecidas depois do fechamento;\n- uma regra horária usa um indicador diário de um dia que ainda não terminou;\n- o limite de “volume alto” é calculado sobre todo o histórico, incluindo os anos seguintes;\n- um relatório ou indicador on-chain é vinculado ao dia que descreve, mas foi publicado depois.\n\nHá um jeito confiável de pegar esses vazamentos. Corte os dados em alguma data e recalcule a regra. Todos os sinais até essa data devem continuar iguais. Se algum mudou, ele dependia do futuro. Também é útil atrasar a execução em um candle: uma estratégia lenta não deveria desmoronar por isso.\n\n**O futuro também se esconde na escolha da moeda.** Você pega as dez maiores de hoje e testa nelas a compra de cada queda. Claro que as quedas foram recompradas: do contrário, a moeda não estaria entre as dez. Isso é o [[Ошибка выжившего|viés de sobrevivência]].\n\nImagine que, cinco anos atrás, você investiu US$ 100 em cada uma de dez moedas. Duas triplicaram, três ficaram onde estavam, cinco perderam o valor e passaram por [[Делистинг|deslistagem]]. Você tem US$ 900 dos US$ 1 000. Já um pesquisador que baixou o histórico da exchange hoje vai encontrar só cinco moedas e calcular com elas um lucro de 80%. Todos os preços dele estão corretos; a lista é que está errada.\n\nO programa não livra você desse erro: ele trabalha com um [[Выжившая вселенная|universo de sobreviventes]] e lembra isso no resultado do teste. A comparação com o buy and hold da mesma moeda ajuda só em parte. Regras que compram mais na queda continuam parecendo melhores do que merecem, já que há poucas quedas sem volta nos dados.\n\n**Um erro comum** é procurar imprecisões só nos resultados ruins. Um cálculo com prejuízo é conferido três vezes, enquanto um brilhante é aceito na hora; por isso, os erros que sobrevivem quase sempre jogam a nosso favor.\n\n**Para lembrar.** Sobre cada número e cada moeda, pergunte: eu poderia saber disso naquele dia? Uma curva boa demais é motivo para procurar um vazamento.",
        },
        {
          q: "Em qual dos cálculos não há look-ahead?",
          options: [
            "Se o dia fechou em alta, compramos pelo preço de abertura desse mesmo dia",
            "No histórico desde 2020, operamos as cinco moedas que hoje são as maiores",
            "Se ontem o volume ficou acima da média do mês, compramos na abertura",
          ],
          explain:
            "O volume de ontem e a média do último mês já são conhecidos na abertura. Como o dia vai fechar, ninguém sabe de manhã, e a lista de líderes de hoje não podia ser montada em 2020.",
        },
      ],
    },
    "m11-3": {
      title: "Quinhentos macacos e o limiar de significância",
      blocks: [
        {
          text: "Vamos colocar quinhentos macacos diante de terminais. Cada um mantém BTC ou fica em caixa e, todo dia, com probabilidade de 5%, muda de decisão. Eles não olham o gráfico e pagam taxas como todo mundo. Por construção do experimento, não há habilidade aqui. Vejamos como se sai o melhor deles.",
        },
        {
          steps: [
            "Parte dos traders aleatórios contra o buy and hold. As regras são iguais para todos, e mesmo assim um resultado chega a ser muitas vezes maior que outro.",
            "O melhor dos quinhentos. Se lhe mostrassem só esta curva, você perguntaria qual é o segredo dela. Compare o t dela com o limiar.",
          ],
        },
        {
          text: "Quando você testa quinhentas combinações de moedas e parâmetros, está fazendo o mesmo experimento. Um vencedor sempre vai aparecer. A questão é se ele é melhor do que aquele que o puro acaso teria apresentado.\n\n**Primeiro, meça o quanto o resultado convence.** A [[t-статистика|estatística t]] compara o excesso médio sobre a referência com seu erro aleatório. Digamos que a ideia supere o buy and hold em média em 0.05% por dia, que a dispersão da diferença diária seja de 2% e que haja 1 600 dias. O erro da média é a dispersão dividida pela raiz do número de dias: 2 / 40 = 0.05%. Logo, t = 1. Uma vantagem do tamanho do próprio erro surge por acaso o tempo todo. Para chegar a t = 2 com a mesma força, são necessários quatro vezes mais dados: mais de dezessete anos.\n\nPara um único teste, costuma-se exigir t por volta de dois. O programa só conta um t positivo: a ideia precisa superar a referência, e não ficar atrás dela. Uma ideia vazia passa nessa prova com probabilidade de cerca de 2.5%, e mesmo assim, entre vinte ideias independentes, pelo menos uma vai passar com probabilidade de cerca de 40%. Esse é o problema dos [[Множественные проверки|testes múltiplos]].\n\n**Por isso o [[Планка значимости|limiar]] sobe.** O programa tira a raiz quadrada do dobro do logaritmo natural do número de tentativas, mas nunca menos que 1.96. É um teto que a melhor das tentativas vazias raramente ultrapassa: entre cem tentativas vazias, a melhor chega em média a cerca de 2.5, enquanto o limiar para cem tentativas é 3.03. Até seis tentativas, o limiar é 1.96; com vinte, 2.45; com cem, 3.03; com quinhentas, 3.53. Repare como a curva sobe devagar: testar é permitido, só não é permitido esquecer os testes.",
        },
        null,
        {
          text: "O limiar é só uma orientação. Ele conta tentativas parecidas, como médias de 50 e 51 dias, como separadas e, por isso, às vezes é rigoroso demais. Em compensação, não sabe das variantes que você descartou a olho nem das centenas testadas pelo autor do vídeo de onde saiu a ideia. Os pesquisadores do mercado de ações Harvey, Liu e Zhu chegaram a uma conclusão parecida: depois de centenas de fatores testados, deve-se exigir de um novo fator t acima de três.\n\nFaça o experimento você mesmo. Compare o melhor de 20 macacos com o melhor de 2 000 e clique algumas vezes em “Novos macacos”. O campeão muitas vezes supera o buy and hold. E o limiar?",
        },
        null,
        {
          text: "**Macacos para a sua ideia.** Na análise completa, o programa distribui suas operações ao acaso pelo histórico mil vezes, mantendo o número, a duração e os custos delas. Esse é o [[Метод Монте-Карло|método de Monte Carlo]]. A fração de variantes aleatórias que não ficaram piores que a sua se chama [[Эмпирическое p-значение|valor-p empírico]]. Se forem 300 de 1 000, os sinais não têm nada de especial: o lucro se explica pelo simples fato de estar no mercado. Se forem 20, ou seja, cerca de 2%, os momentos de entrada são incomumente bons.\n\nMas esses 2% não significam que a ideia está certa com probabilidade de 98%. Eles dizem apenas quão raramente entradas aleatórias têm essa sorte. Entre cinquenta ideias vazias, em média uma assim vai aparecer; por isso, esse teste não substitui o limiar.\n\n**Um erro comum** é mostrar a si mesmo só a última tentativa, a que deu certo. Ela não fica menos aleatória porque as outras foram esquecidas ou apagadas do diário.\n\n**Para lembrar.** Não dá para avaliar um resultado sem saber entre quantos ele foi escolhido. Isso vale tanto para os seus testes quanto para os rankings de traders.",
        },
        {
          q: "Ana testou uma única ideia registrada de antemão e obteve t = 2.3. Boris testou cem variantes, e a melhor teve t = 2.7. Qual resultado passou pelo limiar?",
          options: ["Só o de Boris", "Só o de Ana", "Os dois"],
          explain:
            "Para uma tentativa, o [[Планка значимости|limiar]] é 1.96; para cem, 3.03. Entre cem variantes vazias, um t = 2.7 não é nada raro. De todo modo, Ana ainda precisa passar pelo teste em dados novos.",
        },
        {
          label: "Abrir a ajuda sobre o limiar de significância",
        },
        {
          sources: [
            "Harvey, Liu, Zhu: sobre o limiar de significância para novos fatores, resumo",
            "RiskLab: probabilidade de uma falsa descoberta com muitos testes",
          ],
        },
      ],
    },
    "m11-4": {
      title: "Overfitting e dados reservados",
      blocks: [
        {
          text: "Um aluno que decorou as respostas da prova do ano passado vai se sair brilhantemente na prova do ano passado. Para saber se ele entende a matéria, são necessárias questões novas. Com uma estratégia é a mesma coisa. Ao ajustá-la ao histórico, você a adapta tanto aos padrões quanto aos acasos desse período. A segunda parte se chama [[Подгонка|overfitting]], e, olhando só para o próprio período, não há como distinguir uma coisa da outra.\n\nA saída é dividir o histórico de antemão. Os primeiros 70% são a [[Песочница и отложенная выборка|sandbox]], onde se pode experimentar. Os últimos 30% ficam reservados até a escolha final. A divisão é feita justamente pelo tempo: dias vizinhos se parecem e, se forem embaralhados, a prova será composta de questões quase conhecidas.\n\nVoltemos aos traders aleatórios. Cada ponto abaixo é um macaco: num eixo, seu resultado na sandbox; no outro, [[OOS (вне выборки)|fora da amostra]]. Se o sucesso se mantivesse, a nuvem se estenderia pela diagonal. Encontre o campeão da sandbox, circulado, e veja onde ele foi parar depois.",
        },
        null,
        {
          text: "A posição anterior não diz nada sobre o futuro: a sorte não se transfere. Nas estratégias reais, o resultado é a soma de habilidade e sorte, e nos dados novos só resta a primeira. Por isso, o vencedor de uma seleção quase sempre piora, mesmo que seja de fato razoável.\n\nAgora, o experimento com uma regra que faz sentido: “manter a moeda acima da média”. O simulador testa trinta períodos, de 10 a 300 dias, e marca o melhor na sandbox. Alterne as moedas e veja se ele continua sendo o melhor nos dados reservados e que parte de sua vantagem sobre o buy and hold se mantém.",
        },
        null,
        {
          text: "Com os preços de BTC da Binance até agosto de 2026, na sandbox vence a média de 50 dias: alta de 35 vezes contra 9 do buy and hold. No período reservado, ela é apenas a oitava de trinta, e a alta é de 1.8 vez contra 1.6. Os períodos têm durações diferentes, mas, mesmo com esse ajuste, sobrou pouco da enorme vantagem. Era com o segundo par de números que se devia contar, mas o que iria para a propaganda seria o primeiro.\n\n**Como reconhecer o overfitting de antemão.** Olhe os valores vizinhos do parâmetro. Se os períodos 40, 50 e 60 dão resultados próximos, você está diante de um [[Плато параметров|platô]], e a escolha exata não importa tanto. Se 47 rende uma fortuna e 45 e 49 dão prejuízo, você encontrou uma coincidência casual com alguns candles. Um platô ainda não prova uma vantagem, mas um pico isolado quase certamente é obra do acaso.\n\nConte também as configurações. Quatro parâmetros com dez valores cada dão dez mil variantes. Se há quarenta operações em todo o histórico, alguma variante vai conseguir evitar quase todas as que deram prejuízo. São especialmente suspeitas as condições acrescentadas depois de olhar os prejuízos: “não operar às terças”, “exceto em março”. Cada uma melhora o passado, e nenhuma tem motivo para funcionar no futuro.\n\n**Os dados reservados são de uso único.** Você viu o resultado, ficou desapontado, ajustou um parâmetro e olhou de novo. Agora o período participa do ajuste e virou parte da sandbox. O programa conta essas olhadas e lembra você delas. Leve em conta que o teste comum em todo o histórico também mostra os últimos anos, e você mesmo se lembra do que aconteceu com o mercado naquela época. Dados passados totalmente desconhecidos não existem.\n\n**Um erro comum** é passar vinte candidatos pelo período reservado e escolher o melhor. É a mesma seleção pela sorte, só que num histórico mais curto.\n\n**Para lembrar.** O resultado nos dados usados para a escolha é inflado. Prefira regras simples com um platô largo e abra o período reservado uma única vez.",
        },
        {
          q: "A regra fracassou no período reservado. Você acrescentou um filtro, e agora, no mesmo período, ela fica no lucro. O que você aprendeu?",
          options: [
            "A regra corrigida passou no teste fora da amostra",
            "Quase nada: o filtro foi escolhido olhando para esse período",
            "O filtro é útil, já que ajudou nos dados mais recentes",
          ],
          explain:
            "O período influenciou a construção da regra e deixou de ser independente. A nova versão precisa de dados que você não viu, por exemplo os do [[Бумажная торговля|paper trading]].",
        },
      ],
    },
    "m11-5": {
      title: "Custos e paper trading",
      blocks: [
        {
          text: "O lucro de uma estratégia é uma suposição, mas as despesas virão com certeza. Por isso, uma ideia que só é boa “sem considerar as taxas” pode ser encerrada na hora. Para as demais, é preciso apresentar a conta completa.\n\nOs [[Торговые издержки|custos de negociação]] têm várias partes. A [[Комиссия|taxa]] é cobrada sobre o valor total da operação, na entrada e na saída. O [[Спред|spread]] e o [[Проскальзывание|slippage]] deixam o preço de compra um pouco acima do que aparece no gráfico, e o preço de venda, um pouco abaixo. Uma posição com dinheiro emprestado ou em futuros tem ainda um [[Плата за удержание|custo de carregamento]]. Por padrão, o programa considera uma taxa de 0.1% e um slippage de 0.05% em cada lado: cerca de 0.3% por entrada e saída.\n\n**Tudo depende do [[Оборот|giro]].** Se você entra com todo o capital e sai uma vez por mês, em um ano esses 0.3% vão levar cerca de 3.5% da conta. Uma vez por semana, cerca de 14%. Todo dia, dois terços. Uma estratégia que opera diariamente precisa triplicar o dinheiro antes dos custos só para empatar.\n\nNa figura, três regras conhecidas foram calculadas com quatro níveis de taxa. Encontre a que perde a maior parte do resultado. A altura das barras é logarítmica, então leia os números indicados.",
        },
        null,
        {
          text: "Quem mais sofre é o rompimento: ele muda de posição com mais frequência que as outras, e uma taxa de 0.5% lhe tira cerca de metade do capital final. E isso com pouco mais de uma operação por mês.\n\nÉ útil conhecer a margem de segurança da sua ideia. Suponha que a operação média, antes dos custos, renda 0.4%. Com despesas de 0.3%, sobra 0.1%. Se o slippage for de 0.1% por lado, e não de 0.05%, não sobra nada. Uma estratégia assim se apoia num número que você não conhece com exatidão. Além disso, os sinais costumam vir em minutos agitados, quando o [[Стакан|livro de ofertas]] se esvazia. Repita o teste com os custos dobrados: se a conclusão mudou, ainda é cedo para confiar nela.\n\nTambém não se apresse em colocar slippage zero com o argumento de que vai operar com [[Лимитная заявка|ordens limitadas]]. Elas garantem o preço, não a execução. Nas melhores operações, o mercado vai embora sem você, e nas piores a ordem certamente será executada.\n\n**A última prova é o tempo.** No [[Бумажная торговля|paper trading]], você fixa a regra hoje e a acompanha em candles novos, sem investir dinheiro. Não há como ajustá-la a esses candles: eles ainda não existem. O programa conduz essa sessão com as mesmas regras de execução do teste, e nela não há decisões manuais.\n\nAntes de começar, anote o prazo e a condição de desistência. Por exemplo: acompanhar por pelo menos seis meses e trinta operações, e parar se o drawdown passar do pior do backtest. Nem trinta operações costumam provar uma vantagem, mas uma divergência grosseira elas mostram: três vezes mais sinais que o esperado, prejuízos mais fundos, uma espera insuportável. Para uma regra lenta, com quatro operações por ano, um mês de acompanhamento não vai dizer nada.\n\nO paper trading tem limites. Nele, o slippage continua sendo presumido, a exchange não trava, e o prejuízo não tira o sono. A execução real e o próprio autocontrole só se conhecem com dinheiro de verdade; por isso, quem decide seguir em frente começa com uma quantia cuja perda mal notaria.\n\n**Um erro comum** é iniciar vinte sessões de paper trading, apagar as malsucedidas e acreditar nas que sobraram. A seleção pela sorte funciona também com dados futuros.\n\n**Para lembrar.** Compare o lucro médio de uma operação com o custo total dela e exija uma margem. Defina o prazo e as condições do acompanhamento antes de começar.",
        },
        {
          q: "Antes dos custos, a regra A rende 0.25% por operação e faz 200 operações por ano; a regra B, 2% e 10 operações. Entrada e saída custam 0.3%. O que sobra depois dos custos?",
          options: ["As duas no lucro, A à frente", "A no prejuízo, B no lucro", "As duas no lucro, B à frente"],
          explain:
            "Em A, cada operação dá 0.25 − 0.3 = −0.05%, cerca de −10% no ano. Em B, sobra 1.7% por operação, cerca de +18% no ano. A frequência multiplica o que sobra depois dos custos, junto com o sinal.",
        },
        {
          label: "Abrir o paper trading",
        },
      ],
    },
    "m11-6": {
      title: "Análise completa: walk-forward e Monte Carlo",
      blocks: [
        {
          text: "Um único período reservado é uma única prova. Ele pode ter caído inteiro numa alta ou numa calmaria, e aí a nota diz mais sobre o mercado do que sobre a regra. O botão “Análise completa da estratégia” submete a ideia a várias outras provas. Vejamos como ler as respostas.\n\n**O ajuste se sustenta no futuro?** O [[Walk-forward (скользящая проверка)|walk-forward]] repete o que você faria na vida real. Na [[Окно изучения|janela de treino]], de dois anos por padrão, o programa escolhe os melhores parâmetros entre os vizinhos dos seus. Depois opera com eles nos seis meses seguintes: essa é a [[Окно проверки|janela de teste]]. Então as duas janelas avançam seis meses, e tudo se repete. Seis anos de histórico rendem cerca de oito janelas de teste. Elas são unidas numa só curva, em que cada operação foi feita com parâmetros escolhidos antes dela.\n\nNo esquema, as janelas de treino estão marcadas com a palavra “treino”. Confira que cada janela de teste fica à direita da sua janela de treino.",
        },
        null,
        {
          text: "Digamos que, nas janelas de treino, os melhores parâmetros superavam a referência, em média, em 20 pontos percentuais ao ano e, na curva unida, em 6. A razão 6 / 20 = 0.3 se chama [[Эффективность walk-forward|eficiência walk-forward]]: menos de um terço do que foi encontrado chegou ao futuro. Se a curva unida superou a referência, o programa escreve “Se sustenta no futuro” quando a eficiência é de 0.5 ou mais e “Se sustenta em parte” quando é menor, porém positiva. Caso contrário, a resposta é “Não se sustenta”. Olhe também os próprios parâmetros: quando o melhor período da média pula de 25 para 100 e volta, o ajuste está capturando ruído.\n\n**Quanta sorte houve na ordem das operações?** Pegue quatro operações: duas de +20% e duas de −10%. Em qualquer ordem, elas dão +16.6%. Mas, se os prejuízos se alternam com os lucros, o pior [[Просадка|drawdown]] é de 10%; se vêm em sequência, de 19%. O histórico mostrou a você uma ordem entre muitas possíveis. O programa embaralha as operações mil vezes e informa o drawdown que só é superado em um caso a cada vinte. É mais sensato se preparar para ele.\n\n**Quanta sorte houve nas próprias operações?** O [[Бутстреп|bootstrap]] monta novos conjuntos do mesmo tamanho, sorteando operações com reposição: uma aparece três vezes, outra nenhuma. Em vez de um único resultado, obtém-se uma faixa. Se o teste mostrou +80% e a faixa vai de −35 a +400%, um prejuízo é perfeitamente compatível com os seus dados. Os dois experimentos tratam as operações como independentes e não conseguem inventar um colapso que não houve no histórico; por isso, a incerteza real é ainda maior. Com menos de dez operações, o programa não os executa.\n\n**Em que se apoia o resultado?** As outras seções da análise respondem a perguntas simples:\n- o que sobra sem algumas das melhores operações;\n- o que acontece se os sinais forem executados um candle depois;\n- se os resultados se parecem com parâmetros vizinhos e outras datas de início;\n- se o quadro se repete ano a ano, em outras moedas e em outra exchange.\n\nLeia as respostas em conjunto. Nenhuma prova dá permissão para operar, mas cada uma pode revelar um ponto fraco. E não as considere testemunhas independentes: todas examinam o mesmo histórico, e as moedas se movem juntas.\n\n**Um erro comum** é mudar o tamanho das janelas até o veredito ficar bom. Isso é overfitting do próprio teste; por isso, cada nova variante de walk-forward é registrada no [[Журнал попыток|diário]] como uma tentativa.\n\n**Para lembrar.** O resultado de um backtest é um ponto de uma faixa larga. Decida pela borda ruim dessa faixa e pelos períodos que o ajuste de parâmetros não viu.",
        },
        {
          q: "O programa embaralhou mil vezes a ordem das mesmas operações, cada uma das quais muda a conta em sua própria porcentagem. O que vai diferir de uma versão para outra?",
          options: ["O retorno final", "A profundidade do pior drawdown", "A fração de operações com lucro"],
          explain:
            "Trocar a ordem dos fatores não altera o produto, nem o número de operações vencedoras. O que muda é o caminho: os prejuízos podem se acumular em sequência. A dispersão do próprio resultado é estimada pelo [[Бутстреп|bootstrap]].",
        },
        {
          q: "Nas janelas de treino, a ideia superou a referência, em média, em 30 p.p. ao ano, e nas janelas de teste ficou 3 p.p. ao ano atrás dela. Como entender isso?",
          options: [
            "Na média, a vantagem se manteve: cerca de 13 p.p. ao ano",
            "O que foi encontrado no ajuste não se repetiu em dados novos",
            "É preciso encurtar a janela de teste e recalcular",
          ],
          explain:
            "A [[Эффективность walk-forward|eficiência walk-forward]] é de −0.1. Não se pode tirar a média junto com as janelas de treino: lá os parâmetros foram escolhidos já conhecendo a resposta. E testar outras janelas só acrescentaria tentativas.",
        },
        {
          label: "Testar a ideia e abrir a análise completa",
        },
      ],
    },
  },
};
