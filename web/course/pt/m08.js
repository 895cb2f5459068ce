export default {
  id: "m08",
  src: "dd45394b",
  title: "Análise técnica",
  summary: [
    "Candles e indicadores resumem preços e volumes passados: não acrescentam nenhuma informação sobre o futuro.",
    "Tendências, níveis e figuras aparecem até num gráfico aleatório, por isso uma imagem convincente não prova nada.",
    "O gráfico passa a ser útil quando a observação é escrita como uma regra precisa e testada com custos contra uma referência.",
  ],
  lessons: {
    "m08-1": {
      title: "Candles e tempos gráficos",
      blocks: [
        {
          text: "Em um dia, uma grande exchange registra tantas operações que é impossível ler a lista delas. O gráfico comprime esse fluxo em poucos números para cada intervalo de tempo. Antes de procurar pistas nele, é preciso entender o que se preserva na compressão e o que se perde para sempre.\n\nO [[Японская свеча|candle japonês]] (candlestick) guarda quatro preços: a primeira operação do período (abertura), a mais cara (máxima), a mais barata (mínima) e a última (fechamento). A parte larga entre a abertura e o fechamento se chama corpo, e as linhas finas até a máxima e a mínima são os [[Тень свечи|pavios]]. Se o fechamento fica acima da abertura, o candle costuma ser pintado de verde; se fica abaixo, de vermelho. O quinto número, o [[Объём торгов|volume]], diz quantas moedas trocaram de dono nesse intervalo.\n\nEncontre no diagrama a abertura dos dois candles: no de alta, ela fica na base do corpo; no de baixa, no topo.",
        },
        null,
        {
          text: "**Vamos ler um candle.** Suponha que o dia abriu em 100, a máxima foi 108, a mínima 94 e o fechamento 102. O corpo é pequeno e verde: no dia, o preço subiu 2%. Mas entre os extremos há 14 unidades, sete vezes o corpo. Quem comprou de manhã e foi dormir verá um dia tranquilo. Quem deixou uma ordem de venda para o caso de queda até 95 vai acordar sem a moeda e com prejuízo de 5%.\n\nAgora, o que o candle não tem. O preço pode ter subido primeiro até 108 e depois caído até 94. Pode ter feito o mesmo caminho na ordem inversa. O candle sai igual. Se você pretendia realizar o lucro em 106 e limitar o prejuízo em 95, não dá para saber por ele o que aconteceu primeiro. Nesses casos duvidosos, o programa conta o prejuízo: uma suposição agradável sairia mais cara.\n\n**A escala muda a história.** A duração de um candle se chama [[Таймфрейм|tempo gráfico]] (timeframe). O diário é formado por vinte e quatro candles de uma hora: a abertura vem do primeiro, o fechamento do último, e a máxima e a mínima são os extremos de todos. Por isso, um crash no gráfico de uma hora pode virar um pavio curto no diário. Os dois gráficos estão certos. Quanto menor o candle, menor o seu movimento típico, enquanto a [[Комиссия|taxa]] por operação continua a mesma e come uma parte cada vez maior dele.\n\nAbaixo, candles diários de um mês e meio; a fonte dos preços está indicada abaixo da figura. Encontre o pavio mais longo e compare-o com o corpo. Depois cubra a metade direita com a mão e tente adivinhar a continuação pela esquerda.",
        },
        null,
        {
          text: "As exchanges de cripto funcionam sem fins de semana, então o limite do dia aqui é convencional. No programa, o candle diário começa à meia-noite UTC. Num site com outro fuso horário, as mesmas operações formam outros candles, e um desenho impressionante pode sumir. Os candles de exchanges diferentes também diferem um pouco: cada uma tem seus próprios compradores e vendedores.\n\nConfira também o eixo vertical. Na escala comum, a alta de 100 para 200 parece dez vezes menor que a de 1 000 para 2 000, embora nos dois casos o dinheiro tenha dobrado. A [[Логарифмическая шкала|escala logarítmica]] desenha percentuais iguais como segmentos iguais. Veja o histórico de muitos anos nela; do contrário, os crashes antigos vão parecer uma ondulação miúda.\n\n**Um erro comum** é decidir com base num candle que ainda não fechou. Ao meio-dia ele está grande e verde; à meia-noite, da alta só sobra um pavio. No histórico você vê apenas a forma final dos candles, e os “sinais” que apareceram durante o dia e sumiram até o fechamento simplesmente não estão lá.\n\n**Para lembrar.** Um candle são quatro preços e um volume, sem a ordem dos eventos dentro dele. Ao falar de um gráfico, diga sempre a exchange e o tempo gráfico, e tire conclusões a partir de candles fechados.",
        },
        {
          q: "Você comprou a 50, com saída no lucro em 53 e no prejuízo em 48. O candle seguinte: abertura 50, máxima 54, mínima 47, fechamento 52. Como terminou a operação?",
          options: [
            "Com lucro: o candle é verde, então o preço subiu primeiro",
            "Por este candle não dá para saber: os dois níveis foram atingidos",
            "Não terminou: o fechamento ficou entre os dois níveis",
          ],
          explain:
            "O preço esteve acima de 53 e abaixo de 48, então a operação foi encerrada. Mas o candle não guarda a ordem dos eventos, e a cor do corpo não a revela. São necessários candles menores; sem eles, é mais prudente supor que houve prejuízo.",
        },
      ],
    },
    "m08-2": {
      title: "Indicadores: o que eles calculam",
      blocks: [
        {
          text: "Um [[Индикатор|indicador]] é uma fórmula alimentada com preços passados, às vezes também com volumes. Ele ajuda a medir o que o olho avalia de forma aproximada: se o preço está subindo, se rápido, se oscila muito. Não há nele nada além dos candles de origem. As centenas de indicadores conhecidos respondem, no fundo, a três perguntas.\n\n**Para onde o preço foi?** A [[Скользящая средняя|média móvel]], ou SMA, tira a média dos últimos fechamentos. Tome cinco dias: 100, 102, 101, 105 e 107. A média é 103. No dia seguinte, o fechamento é 95: o número mais antigo sai, o novo entra, e a média fica em 102. O preço despencou 12, e a média se moveu uma unidade. Assim ela amortece saltos aleatórios e, pelo mesmo motivo, se atrasa nas reversões de verdade. A [[EMA|EMA]] (média móvel exponencial) dá mais peso aos preços recentes: reage mais rápido, mas dá alarmes falsos com mais frequência. Não existe linha suave sem atraso.\n\n**Quão unilateral foi o movimento?** O [[RSI|RSI]] (índice de força relativa) compara a alta média com a queda média, geralmente em 14 candles. Se, por dia, há em média 3 unidades de alta e 1 de queda, a alta é três quartos de todo o movimento, e o RSI é 75. Valores acima de 70 costumam ser chamados de [[Перекупленность и перепроданность|sobrecompra]], e abaixo de 30, de sobrevenda. Os nomes enganam: soam como um juízo de “caro” ou “barato”, mas significam apenas “ultimamente mais subiu do que caiu” ou “mais caiu do que subiu”.\n\n**Quão amplamente o preço oscilou?** As [[Полосы Боллинджера|Bandas de Bollinger]] marcam, a partir da média de 20 candles, dois [[Стандартное отклонение|desvios padrão]] para cima e para baixo: nas semanas agitadas elas se afastam, nas calmas se estreitam. O [[Канал Дончиана|Canal de Donchian]] é ainda mais simples: é a máxima e a mínima de alguns candles anteriores. Já o [[ATR|ATR]] mede a amplitude média de um candle e será útil quando formos limitar prejuízos.\n\nLigue os indicadores um de cada vez. Primeiro compare a SMA 50 e a SMA 200 depois de um topo importante: quanto o preço chegou a perder antes de cruzar cada uma? Depois ligue o RSI, encontre alguns pontos acima de 70 e veja se sempre veio uma queda em seguida.",
        },
        null,
        {
          text: "Você provavelmente encontrou os dois desfechos: às vezes o RSI alto estava bem no topo, às vezes no começo de uma grande alta. O mesmo vale para as bandas. Um manual aconselha vender na banda superior, porque o preço “se afastou demais”, outro aconselha comprar, porque ele “rompeu”. O número é o mesmo, as conclusões são opostas. Logo, o conselho não está no indicador, e sim na suposição do autor sobre o que vai acontecer depois. É essa suposição que precisa ser testada.\n\nToda fórmula tem [[Параметр|parâmetros]]: o tamanho da janela, os limiares, a largura das bandas. Os números 14, 20 e 200 são tradição, não lei da natureza. O tamanho é contado em candles, por isso a SMA 200 no gráfico diário cobre mais de meio ano, e no de uma hora, pouco mais de oito dias. Enquanto o número necessário de candles não se acumula, não há valor nenhum: esse trecho se chama [[Разминка индикатора|aquecimento]].\n\n**Um erro comum** é colecionar “confirmações”. O preço acima da média, o RSI acima de 50, o canal rompido para cima: parece que três especialistas concordaram. Na verdade, os três leram a mesma série de fechamentos e disseram a mesma coisa: o preço subiu recentemente. A confiança triplicou, e a informação quase não aumentou.\n\n**Para lembrar.** Use um indicador só se você souber explicar com suas palavras o que ele calcula. Ele descreve o passado; se essa descrição ajuda a ganhar dinheiro, só um teste à parte vai dizer.",
        },
        {
          q: "O RSI no gráfico diário está em 82. O que se conclui disso com certeza?",
          options: [
            "A moeda está agora bem acima do preço justo",
            "Ultimamente, as altas superaram com folga as quedas",
            "Nos próximos dias, uma queda é mais provável que uma alta",
          ],
          explain:
            "O [[RSI|RSI]] é calculado apenas a partir das variações passadas do preço. Ele não sabe nada sobre o valor justo, e a ligação com uma queda futura é uma hipótese que ainda precisa ser testada.",
        },
        {
          label: "Testar o cruzamento de duas médias",
        },
      ],
    },
    "m08-3": {
      title: "Padrões em dados aleatórios",
      blocks: [
        {
          text: "A [[Технический анализ|análise técnica]] parte da ideia de que o desenho dos preços passados permite julgar os futuros. Há uma infinidade de desenhos descritos: “ombro-cabeça-ombro”, “fundo duplo”, bandeiras, triângulos. Abrindo qualquer gráfico, você logo encontra vários. Mas, antes de comemorar o achado, vale perguntar: eles apareceriam onde claramente não há nada a prever?\n\nÉ fácil fabricar um gráfico assim. Começamos em 100 e, todo dia, movemos o preço um passo ao acaso: qualquer valor entre −3.25% e +3.25%, todos igualmente prováveis. O resultado é um [[Случайное блуждание|passeio aleatório]]. Ele não tem compradores, nem notícias, nem memória: o passo seguinte não depende dos anteriores.\n\nAbaixo há quatro gráficos de 300 dias. Um vem de uma série de preços cuja fonte está indicada abaixo da figura, e os outros três são passeios aleatórios. Escolha o que mais parece mercado e diga o motivo antes de abrir a resposta.",
        },
        {
          steps: [
            "Procure em cada gráfico uma tendência, um nível onde o preço repicou e uma figura de reversão. Onde eles são mais convincentes?",
            "O segundo gráfico vem da série de preços. Tudo o que você enxergou nos outros três surgiu por acaso e não anunciava nada.",
          ],
        },
        {
          text: "**Por que o ruído se parece tanto com sentido.** Esperamos que o acaso alterne com frequência, mas ele vem em sequências. Em cem lançamentos de uma moeda, uma sequência de pelo menos cinco caras seguidas aparece em cerca de 81% dos casos, e de sete, em quase um terço. No gráfico, uma sequência assim parece uma [[Тренд|tendência]] firme. Duas paradas perto do mesmo preço viram um [[Поддержка и сопротивление|nível de suporte]], três corcovas viram um ombro-cabeça-ombro.\n\nDepois, a memória ajuda. A figura que funcionou chama a atenção: por trás dela há um grande movimento, e ela vai parar no manual. A que não funcionou se dissolve no gráfico, e dela se diz que “não se formou”. O hábito de notar os argumentos a favor da própria opinião e deixar passar os contrários se chama [[Предвзятость подтверждения|viés de confirmação]]. A experiência não protege contra ele: quanto mais figuras você conhece, mais fácil é achar uma que sirva, em retrospecto.\n\n**Como contar direito.** Suponha que você encontrou 50 [[Свечная модель|padrões de candle]] iguais e que, depois de 29 deles, o preço estava mais alto uma semana depois. Isso dá 58%, soa nada mal. Mas é preciso a [[Базовая частота|taxa base]]: com que frequência o preço subia em uma semana, sem padrão nenhum? Digamos que, no mesmo período, em 54% dos casos. Então, de 50 semanas escolhidas ao acaso, cerca de 27 teriam dado certo. Todo o mérito do padrão são dois acertos a mais, enquanto a dispersão aleatória com esse número de observações é de três ou quatro para qualquer lado. E ainda nem perguntamos quanto rendiam os acertos e quanto tiravam os erros.\n\nIsso não quer dizer que o mercado seja exatamente um passeio aleatório. Nos preços reais, saltos bruscos acontecem com mais frequência do que no nosso modelo, e os dias agitados vêm em grupos. Perto de preços redondos, as ordens podem de fato se acumular. Mas saber que amanhã será agitado ainda não é saber a direção. E distinguir a olho uma regularidade fraca da ausência dela é impossível: você acabou de ter a chance de comprovar isso.\n\nHá um jeito simples de testar o próprio olho. Cubra a parte direita de um gráfico desconhecido, anote a previsão e o prazo, depois revele a continuação. Repita isso cinquenta vezes, sem riscar os erros. Esse placar costuma ser bem mais modesto que as lembranças.\n\n**Um erro comum** é tomar uma coleção de exemplos por prova. Dá para juntar dez prints bonitos para qualquer figura, inclusive nos três gráficos aleatórios acima. Peça a lista completa dos casos, selecionados por um critério que estava visível antes do movimento do preço.\n\n**Para lembrar.** Um padrão merece atenção só se depois dele acontece algo diferente do habitual, e a diferença é maior que a dispersão aleatória. Isso se descobre contando todos os casos, inclusive os que não deram certo.",
        },
        {
          text: "A ideia “Padrões de candle: ‘martelo’ e ‘engolfo de alta’” foi testada na pesquisa do projeto e encerrada. Ela continua no catálogo do programa: você pode ler as regras dela e repetir o teste com seus próprios dados.",
          source: "Catálogo de ideias do projeto",
        },
        {
          q: "Depois de certa figura, o preço estava mais alto um mês depois em 60% dos casos. O que é preciso saber antes de considerar a figura útil?",
          options: [
            "Se ela é descrita em manuais conhecidos de análise gráfica",
            "Com que frequência o preço subia em um mês sem a figura e quantos casos houve",
            "Se ela funcionou da última vez que apareceu no gráfico",
          ],
          explain:
            "Se o mercado subia em 60% dos meses mesmo sem a figura, ela não acrescenta nada. E, com poucos casos, até uma diferença visível em relação à [[Базовая частота|taxa base]] pode ser acaso.",
        },
      ],
    },
    "m08-4": {
      title: "Da imagem à regra",
      blocks: [
        {
          text: "“Compre no pullback de uma tendência forte, quando os compradores confirmarem o interesse.” Com um conselho assim é impossível errar. Se o preço subiu, ele funcionou. Se caiu, é porque a tendência não era forte o bastante ou a confirmação foi falsa. É exatamente por isso que ele é inútil: uma afirmação que não pode ser refutada também não pode ser testada.\n\nUma observação vira uma [[Торговое правило|regra de trading]] quando duas pessoas que não se conhecem, recebendo a mesma descrição e os mesmos candles, fazem as mesmas operações. Para isso, a descrição precisa responder a cinco perguntas:\n- **Onde?** Exchange, moeda e [[Таймфрейм|tempo gráfico]].\n- **Quando entrar?** Uma condição que, no fechamento do candle, ou está cumprida, ou não está.\n- **Quando sair?** Em caso de sucesso, de fracasso e também se o preço ficar parado.\n- **Quanto investir?** A fração do capital por operação.\n- **A que preço?** O momento da execução e os custos.\n\n**Vamos traduzir o conselho para essa linguagem.** Que “tendência forte” signifique que a [[EMA|EMA]] de 50 dias está acima da EMA de 200. E “pullback”, que o [[RSI|RSI]] está entre 40 e 50. Quando as duas condições estão cumpridas no fechamento do dia, surge um [[Сигнал|sinal]], e compramos na abertura do dia seguinte. Saímos se o preço cair um [[ATR|ATR]] a partir da entrada ou subir dois. Com entrada a 100 e ATR igual a 4, os níveis são 96 e 108. As palavras sobre “confirmar o interesse” tiveram de ir para o lixo: não conseguimos medir isso.\n\nAgora dá para fazer contas. Uma operação vencedora dá 8, uma perdedora tira 4. Sem custos, basta acertar uma vez em três para ficar no zero a zero. Digamos que entrada e saída juntas custem 0.3: então o ganho é 7.7, a perda é 4.3, e já são precisos cerca de 36% de acertos. No lugar da discussão sobre a força dos compradores surgiu uma pergunta que o [[Бэктест|backtest]] responde.\n\nRepare quantas decisões tomamos pelo caminho: dois tamanhos de média, o período e os dois limites do RSI, duas distâncias até a saída. Cada uma poderia ser outra. Se, depois de um fracasso, você as mudar uma a uma, alguma combinação com certeza vai se ajustar ao passado. Por isso primeiro se escolhem os valores e só depois se olha o resultado.\n\n**Cuidado com o que só se vê depois.** “Comprar no fundo local” soa preciso, mas um fundo só vira fundo depois que o preço se afasta dele. Se para isso são necessários três candles, o sinal também aparece três candles depois, a um preço pior. Alguns indicadores desenham a seta em retrospecto bem na reversão e apagam as setas que falharam. Isso se chama [[Перерисовка|repintura]]: o histórico deles é impecável, mas era impossível operar com ele. O mesmo atraso existe nas [[Дивергенция|divergências]], que comparam topos ou fundos vizinhos.\n\nEntão para que serve a análise técnica? Ela dá uma linguagem para descrever o mercado e as próprias ações. Uma regra escrita livra você de decisões em pânico, permite estimar o prejuízo com antecedência e deixa um rastro em que o erro aparece. Isso não a torna lucrativa, mas permite descobrir de graça que ela dá prejuízo.\n\n**Um erro comum** é testar uma coisa e operar outra: pular os sinais que “não agradam” e entrar sem sinal quando “está tudo óbvio”. O resultado do teste já não vale para esse tipo de operação.\n\n**Para lembrar.** Se a ideia não pode ser escrita como condições sobre candles fechados, por enquanto você só tem uma impressão. Escreva a entrada, a saída, o tamanho e os custos, e depois compare o resultado com o simples [[Удержание (buy&hold)|buy and hold]] da moeda.",
        },
        {
          text: "A regra desta lição está no programa com o nome “Pullback na tendência: EMA50/200 + RSI 40–50”. Na pesquisa do projeto, ela foi encerrada. Escrever a ideia com precisão não a tornou lucrativa, mas permitiu obter uma resposta.",
          source: "Catálogo de ideias do projeto",
        },
        {
          q: "Qual condição de entrada pode ser testada honestamente no histórico?",
          options: [
            "Comprar no dia em que o preço atingiu a mínima do mês corrente e não caiu mais",
            "Comprar depois de um repique firme num nível forte, com bom volume",
            "Comprar na abertura do dia se o fechamento de ontem ficou acima dos dez anteriores",
          ],
          explain:
            "A condição precisa ser inequívoca e usar dados conhecidos no momento da decisão. A mínima do mês só se conhece no fim dele, e as palavras “firme” e “forte” cada um entende do seu jeito.",
        },
        {
          label: "Ver como as ideias prontas estão escritas",
        },
      ],
    },
  },
};
