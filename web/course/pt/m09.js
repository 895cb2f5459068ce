export default {
  id: "m09",
  src: "fd080578",
  title: "Estratégias",
  summary: [
    "Toda estratégia esconde uma aposta: na alta, na continuação do movimento, na volta do preço ou num mercado calmo.",
    "Ganhos pequenos e frequentes costumam ser pagos com perdas grandes e raras, por isso a taxa de acerto diz pouca coisa.",
    "Uma estratégia é avaliada pelo valor da conta inteira depois dos custos e comparada com o simples buy and hold da moeda.",
  ],
  lessons: {
    "m09-1": {
      title: "No que a estratégia aposta",
      blocks: [
        {
          text: "“O robô ganha em qualquer mercado” é uma das promessas mais comuns. No entanto, toda estratégia tem um clima em que ganha e um clima em que perde. Se o autor se cala sobre o segundo, você mesmo terá de encontrá-lo. A condição sem a qual a estratégia deixa de dar dinheiro será chamada aqui de sua [[Скрытая ставка|aposta oculta]].\n\nUm experimento mental ajuda a encontrar a aposta. Passe a estratégia por quatro cenários: o preço dobrou; caiu pela metade; oscilou seis meses num corredor estreito; despencou em uma hora e voltou. Em cada caso, pergunte o que vai estar na conta: moedas, dinheiro ou dívida. Geralmente pelo menos uma resposta é desagradável.\n\nO diagrama reúne mecânicas comuns. Antes de ler no que cada uma aposta, tente adivinhar sozinho.",
        },
        null,
        {
          text: "**A aposta oculta mais comum é a simples alta do mercado.** Suponha que um robô ganhou 30% em um ano. A moeda que ele negociava subiu 80% no mesmo ano, e o robô manteve nela, em média, metade do capital. Quem em janeiro pusesse metade do dinheiro na moeda e não fizesse mais nada teria ganhado 40%. As centenas de operações do robô não acrescentaram nada à alta do mercado e custaram dez [[п.п. (процентный пункт)|pontos percentuais]].\n\nA sensibilidade do resultado ao preço da moeda se chama [[Бета|beta]]. Com beta de 0.5, um movimento de 10% da moeda move a conta, em média, 5% na mesma direção. Beta se consegue quase de graça, bastando comprar a moeda. Pagar com tempo, taxas e risco de erro só faz sentido por uma [[Торговое преимущество|vantagem]] (edge): um resultado além do que essa posição passiva entrega. O programa calcula o beta no teste e avisa quando a ideia depende visivelmente da direção do mercado.\n\n**O segundo sinal é a forma dos ganhos e das perdas.** Vamos comparar duas estratégias inventadas, cada uma com cem operações do mesmo tamanho. A primeira ganha US$ 10 noventa vezes e perde US$ 100 dez vezes. Resultado: 900 menos 1 000, ou seja, um prejuízo de US$ 100. A segunda perde US$ 10 setenta vezes e ganha US$ 30 trinta vezes. Resultado: 900 menos 700, um lucro de 200.\n\nA primeira tem [[Доля выигрышей|taxa de acerto]] de 90%, e por meses pode parecer impecável. É fácil de vender e agradável de manter. Mas, na sua estrutura, ela lembra uma seguradora que cobra prêmios pequenos demais e ainda não viu um incêndio. O perigo de uma perda rara e grande se chama [[Хвостовой риск|risco de cauda]]; num histórico curto, ele pode nem aparecer. A segunda estratégia erra mais do que acerta, e muita gente a abandonaria antes de ela se pagar. Nenhuma forma é melhor por si só: o que importa é o resultado junto com os piores casos.\n\n**A terceira pergunta: quem paga?** Uma renda estável tem uma fonte. Podem pagar a você por um risco que os outros não querem correr ou por um serviço, por exemplo a disposição de comprar agora mesmo. Mais raramente dá para ganhar com um erro alheio que se repete, e aí é preciso explicar por que participantes mais ricos e mais rápidos ainda não o esgotaram.\n\n**Um erro comum** é julgar uma estratégia pelo período em que a aposta dela ganhava. Num mercado em alta, qualquer estratégia que compre parece genial.\n\n**Para lembrar.** Antes de qualquer cálculo, complete a frase: “Esta estratégia perde dinheiro quando…” Depois confirme que esse período existe nos dados em que você a testa.",
        },
        {
          q: "A moeda subiu 100% em um ano. A estratégia manteve nela quase o tempo todo o capital inteiro e ganhou 60%. O que mais provavelmente gerou o lucro?",
          options: [
            "Sinais precisos: 60% em um ano não se conseguem por acaso",
            "A alta da moeda, e as operações só pioraram o resultado",
            "Os sinais deram 60%, o mercado não tem nada a ver com isso",
          ],
          explain:
            "Com essa exposição ao mercado, o simples [[Удержание (buy&hold)|buy and hold]] teria dado cerca de 100%. O lucro se explica pela aposta na alta, e a contribuição da própria estratégia foi negativa.",
        },
      ],
    },
    "m09-2": {
      title: "Buy and hold e aportes periódicos",
      blocks: [
        {
          text: "A estratégia mais simples tem uma só operação: comprar e não mexer. O [[Удержание (buy&hold)|buy and hold]] quase não exige taxas, tempo ou ajustes, por isso serve de [[Эталон|referência]] para todas as outras. A aposta dele é visível de cara: quando você precisar do dinheiro, a moeda valerá mais. Ninguém garante isso. Conhecemos as histórias de moedas que subiram centenas de vezes porque ninguém escreve sobre os milhares que perderam o valor.\n\nO buy and hold tem um ponto fraco: tudo depende do preço de um único dia. Os [[DCA (покупка частями)|aportes periódicos, ou DCA]], distribuem a entrada no tempo. Você gasta a mesma quantia em intervalos iguais, sem olhar o gráfico. Quando a moeda está mais barata, essa quantia compra mais dela.\n\n**Exemplo.** Você tem US$ 300 e três meses. O preço nos dias de compra: 100, 50 e de novo 100. Com 100 por mês, você compra uma, duas e uma moeda, quatro no total. O preço médio de compra é 75, e no fim as moedas valem US$ 400. Pondo tudo no primeiro dia, você teria três moedas e ficaria no zero a zero.\n\nAgora outro caminho do preço: 100, 200 e 400. Com aportes, você junta 1 + 0.5 + 0.25 = 1.75 moeda, que valem US$ 700. O aporte único daria três moedas, que valem US$ 1 200. E um terceiro caminho: 100, 50 e 25. Com aportes, saem sete moedas no valor de US$ 175; de uma vez, três moedas no valor de US$ 75. A perda é menor, mas ainda é uma perda de 42% do investido.\n\nOu seja, o DCA ganha do aporte único quando o preço, no período das compras, fica na maior parte abaixo do inicial, e perde quando fica acima. Isso não se sabe com antecedência. Teste no simulador: deixe o prazo em dois anos e compare o início em 2018, 2019, 2022 e 2023. Observe também a linha do dinheiro investido: o valor das moedas cai abaixo dela?",
        },
        null,
        {
          text: "O vencedor muda junto com o ano de início. Os aportes periódicos reduzem a dependência de um único dia ruim e ajudam a não agir por impulso, e você paga por isso com a alta perdida enquanto parte do dinheiro espera a vez. Quando as compras acabam, a proteção também acaba: você tem um buy and hold comum, com todas as quedas dele. Já se você poupa do salário, a escolha “de uma vez ou em parcelas” nem existe: a quantia inteira não existe no primeiro dia.\n\n**A terceira opção é a fração constante.** Você decide manter na moeda, digamos, metade do capital e de tempos em tempos restaura essa proporção. Havia US$ 500 na moeda e US$ 500 em caixa. A moeda dobrou: ficou 1 000 e 500. Você vende US$ 250 dela e fica com 750 de cada lado. Isso é o [[Ребалансировка|rebalanceamento]]. Numa alta longa, ele fica atrás do buy and hold; numa queda longa, obriga a comprar mais do que está ficando barato; em compensação, não deixa uma moeda tomar a conta inteira sem você perceber. Ele não precisa de previsão.\n\n**Um erro comum** é chamar de DCA a tentativa de recuperar o prejuízo. Nas compras planejadas, a quantia e o prazo são conhecidos de antemão. Se você compra além do plano porque a posição está no vermelho, isso é [[Усреднение убытка|preço médio na queda]]. O preço médio no relatório cai, e a quantia que você pode perder cresce. Muitos “robôs de DCA” funcionam assim, aumentando a compra a cada degrau da queda.\n\n**Para lembrar.** Um calendário de compras não transforma uma moeda ruim em boa. Primeiro decida com que quantia total você está disposto a arriscar e só depois como aportá-la.",
        },
        {
          text: "Das catorze ideias prontas do programa, tiradas das pesquisas do projeto, treze estão encerradas. Só uma foi aceita: “Fração constante da moeda, o resto em caixa”. Ela não tenta adivinhar a direção do preço, e sim define o tamanho do risco; não promete superar o buy and hold.",
          source: "Catálogo de ideias do projeto",
        },
        {
          q: "Você comprou uma moeda duas vezes, US$ 100 de cada vez: a 10 e a 40. Qual é o seu preço médio de compra?",
          options: ["US$ 25", "US$ 16", "US$ 20"],
          explain:
            "Foram compradas 10 e 2.5 moedas, 12.5 no total por US$ 200: 16 por unidade. A compra barata pesa mais. Mas investir os 200 a 10 teria sido ainda melhor: um preço médio baixo não significa vitória sobre o aporte único.",
        },
        {
          label: "Comparar a fração constante com o buy and hold",
        },
      ],
    },
    "m09-3": {
      title: "Seguimento de tendência e rompimentos",
      blocks: [
        {
          text: "O [[Следование за трендом|seguimento de tendência]] (trend following) se baseia na suposição de que um movimento iniciado continua com mais frequência do que se costuma pensar. A explicação é plausível: as notícias não chegam a todos de uma vez, grandes compradores montam posição ao longo de semanas, e a própria alta atrai novos participantes. Essa estratégia não procura o fundo nem o topo. Ela compra o que já subiu e vende o que já caiu, na esperança de pegar o meio do caminho.\n\nHá duas formas clássicas de escrever essa ideia. A primeira: manter a moeda enquanto o fechamento estiver acima da [[Скользящая средняя|média móvel]], por exemplo a de 200 dias, e no resto do tempo ficar em caixa. A segunda é o [[Пробой|rompimento]]: comprar quando o preço fechar acima da máxima dos 20 dias anteriores e vender quando cair abaixo da mínima dos últimos dez. Essa regra baseada no [[Канал Дончиана|canal de Donchian]] costuma ser chamada de “regra das tartarugas”.\n\n**Como é uma operação que dá certo.** Suponha que a moeda subiu de 100 para 200 e depois caiu para 110. O sinal de compra veio em 120, e o de venda, em 168. Você ganhou 40% de uma alta de cem por cento e evitou a maior parte da queda. O atraso dos dois lados é inevitável aqui: é só por ele que a regra fica sabendo que o movimento começou ou terminou.\n\n**Como são as outras.** Num [[Боковик|mercado lateral]], o preço cruza a média para lá e para cá. A regra compra um pouco acima, vende um pouco abaixo e paga taxa toda vez. Isso se chama [[Пила|serrote]] (whipsaw). Seis entradas falsas de −3% deixam US$ 833 de US$ 1 000. Se depois delas vier a nossa operação de +40%, a conta terá US$ 1 166. Seis fracassos em sete, e o resultado é positivo. Mas basta cansar e pular o sétimo sinal para ficar só com os prejuízos.\n\nNo simulador, os períodos em que a regra manteve a moeda estão sombreados. Encontre uma queda longa que ela atravessou em caixa e um trecho com faixas estreitas e frequentes: é o serrote. Compare com o buy and hold tanto o resultado quanto o pior [[Просадка|drawdown]]. Depois mude para as “tartarugas” e aumente a taxa.",
        },
        null,
        {
          text: "Pelos fechamentos diários do BTC na Binance de agosto de 2017 a agosto de 2026, o buy and hold multiplicou o capital por cerca de 15, com pior drawdown de 83%. A regra da média, com taxa de 0.1%, multiplicou por cerca de 6, com drawdown de 64%. O rompimento, por 23, com 55%. Se abaixo do gráfico estiver indicada outra fonte ou outra data, os números nele serão outros.\n\nDá vontade de declarar logo o rompimento vencedor, mas repare: duas formas de escrever a mesma ideia divergiram em três vezes e meia. Logo, o resultado depende muito dos detalhes e de alguns grandes movimentos que uma regra pegou e a outra não. Por exemplo, nos primeiros 200 dias a média ainda não foi calculada, e a regra dela perde toda a disparada de 2017.\n\nRepare também que os drawdowns continuaram enormes. A saída pela tendência ajuda numa descida lenta, mas não acompanha um crash que dura um ou dois dias. E uma série de entradas falsas pode tirar tanto quanto uma grande queda. Por fim, estamos olhando uma moeda que já sabemos ter subido muitas vezes.\n\n**Um erro comum** é “melhorar” uma regra de tendência realizando o lucro cedo. Se, no nosso exemplo, você fechar a operação vencedora em +10%, a conta terá US$ 916. Aqui, os ganhos grandes e raros pagam por todo o resto; cortando-os, você fica só com as despesas.\n\n**Para lembrar.** Uma estratégia de tendência aposta em movimentos longos e perde num mercado sem direção. Ao avaliá-la, veja o que sobra do resultado sem as duas ou três melhores operações.",
        },
        {
          text: "O rompimento de canal com filtro de força da tendência e stops foi encerrado na pesquisa do projeto. Nos candles de uma hora de 2021–2024, o [[Фактор прибыли (PF)|fator de lucro]] (profit factor) ficou entre 0.88 e 1.06; nos de quatro horas, entre 0.90 e 1.60. O drawdown chegou a 45%, e nos anos de teste o resultado foi de −17.5%.",
          source: "Catálogo de ideias do projeto",
        },
        {
          q: "Uma regra de tendência deu cinco pequenos prejuízos seguidos enquanto o preço oscilava num corredor estreito. O que isso indica?",
          options: [
            "A regra quebrou, e é hora de trocar os parâmetros",
            "Para esse tipo de mercado, é o comportamento normal dela",
            "O próximo sinal quase certamente será lucrativo",
          ],
          explain:
            "O [[Пила|serrote]] é o preço esperado por participar dos grandes movimentos. Cinco prejuízos não provam defeito e não aproximam um ganho. Se esse preço se paga, só um teste longo mostra.",
        },
        {
          label: "Testar o rompimento de canal",
        },
      ],
    },
    "m09-4": {
      title: "Reversão à média",
      blocks: [
        {
          text: "Se a estratégia de tendência vê na queda o começo de um problema, a [[Возврат к среднему|reversão à média]] vê nela um desconto. A suposição é esta: o preço se desviou bruscamente demais e logo vai voltar. Às vezes há um motivo para isso. Alguém precisou vender com urgência, a exchange liquidou à força posições alavancadas, faltaram compradores naquele minuto. Quem aceitou comprar recebe um pagamento pela coragem e pela paciência.\n\nA dificuldade é que uma queda com razão de ser tem exatamente a mesma cara: o projeto foi hackeado, um grande detentor está saindo, o mercado reviu suas esperanças. No gráfico, os primeiros dias dessas duas histórias são indistinguíveis. Além disso, uma moeda não tem um preço ao qual seja obrigada a voltar. A [[Скользящая средняя|média móvel]] segue o próprio mercado, e o encontro com ela pode acontecer lá embaixo: a média desce até o preço, e o prejuízo fica.\n\nUma regra típica compra quando o [[RSI|RSI]] cai abaixo de 30 e vende quando ele sobe acima de 55. Repare que a condição de saída não diz nada sobre lucro. Dá para comprar a 100, aguentar até 60, esperar o repique até 70 e receber um sinal de venda legítimo com perda de 30%.\n\n**Vamos calcular.** Suponha que, de dez operações com o capital inteiro, oito deram 5% cada, e duas pegaram crashes de verdade e tiraram 30% cada. As oito vitórias transformam US$ 1 000 em US$ 1 477. As duas derrotas deixam disso US$ 724. A regra acertou em 80% dos casos e perdeu mais de um quarto do dinheiro. E as oito vitórias podiam muito bem vir primeiro, e justamente depois delas o dono resolveria pôr mais dinheiro na conta.\n\nVeja no simulador quando essa regra manteve a moeda. Encontre os repiques rápidos para os quais ela foi criada e as faixas dentro das quais o preço continuou caindo. Depois encontre as altas mais fortes: a regra estava no mercado?",
        },
        null,
        {
          text: "Com os preços do BTC na Binance de agosto de 2017 a agosto de 2026, a regra ficou no mercado cerca de um quinto do tempo e, com taxa de 0.1%, mais ou menos dobrou o capital. O buy and hold, no mesmo período, o multiplicou por quase 15. E o pior [[Просадка|drawdown]] da regra foi de cerca de 51%. Estar pouco no mercado não quer dizer arriscar pouco: ela entra justamente nos dias mais agitados e, durante uma alta longa, espera um desconto que nunca chega.\n\nA proteção óbvia é fechar a operação a partir de certo prejuízo. É sensato, mas aqui o [[Стоп-лосс|stop]] briga com a própria ideia. Pela lógica dela, quanto mais baixo o preço, melhor a compra, e o stop manda vender. Ele elimina as catástrofes e, junto com elas, parte das operações que terminariam num repique. Outra saída é por tempo: se em alguns candles a volta não aconteceu, a suposição é considerada errada. Cada variante muda a estratégia e exige o seu próprio teste.\n\nAinda mais tentador é ligar a reversão no mercado lateral e a tendência na tendência. Infelizmente, o [[Режим рынка|regime de mercado]] só se identifica com segurança em retrospecto. O próprio seletor acaba sendo uma previsão, com seus atrasos e erros.\n\n**Um erro comum** é dobrar a compra a cada nova queda para sair no zero a zero no primeiro repique. Isso é [[Мартингейл|martingale]]. Começando com US$ 100, na sétima compra você precisa aportar US$ 6 400 e terá investido US$ 12 700 no total. O dinheiro pode acabar muito antes da queda.\n\n**Para lembrar.** A reversão à média traz ganhos pequenos e frequentes e perdas pesadas e raras. Estude antes de tudo as piores operações dela.",
        },
        {
          text: "O programa tem três ideias de reversão à média tiradas das pesquisas do projeto: por Bandas de Bollinger com RSI e ADX, reversão no mercado lateral e repique depois de uma série de quedas. As três estão encerradas.",
          source: "Catálogo de ideias do projeto",
        },
        {
          q: "A regra comprou a 100 quando a média estava em 115. Um mês depois, o preço voltou à média, e a regra vendeu. O que se sabe sobre o resultado?",
          options: [
            "Lucro de cerca de 15%, descontadas as taxas",
            "Também é possível um prejuízo: a média pode ter ido abaixo de 100",
            "Há lucro, mas o tamanho dele não se sabe de antemão",
          ],
          explain:
            "A média é recalculada todo dia. Se o preço passou um mês perto de 80, a média também escorregou para lá, e a “reversão” aconteceu abaixo do preço de compra.",
        },
        {
          label: "Testar a reversão pelo RSI",
        },
      ],
    },
    "m09-5": {
      title: "Grid",
      blocks: [
        {
          text: "Um [[Сетка (грид-бот)|robô de grid]] distribui [[Лимитная заявка|ordens limitadas]] em escada dentro de um corredor de preços escolhido. O preço desceu um degrau: ele compra uma porção da moeda. Subiu um degrau acima da compra: ele vende essa porção. Um par dessas operações se chama [[Круг сетки|ida e volta]], e toda ida e volta concluída, por construção, vende mais caro do que comprou. Daí a impressão de uma máquina que não sabe perder.\n\nTome níveis de 84 a 104, de 4 em 4 dólares. O robô comprou uma moeda a 100 e vendeu a 104. Com taxa de 0.1% de cada lado, ele deu à exchange cerca de 20 centavos e ficou com 3.80. Enquanto o preço anda entre os níveis, as idas e voltas se repetem. Veja os dois passos e repare no que vai enchendo a conta no segundo.",
        },
        {
          steps: [
            "O preço oscila dentro do corredor. O robô comprou a 100, vendeu a 104 e comprou de novo a 100: uma ida e volta registrada como lucro.",
            "O preço vai para baixo. As ordens de compra são executadas uma após a outra, e as vendas nunca chegam: quase todo o capital acabou numa moeda que está ficando mais barata.",
          ],
        },
        {
          text: "**Vamos fazer o balanço completo.** Suponha que, antes da queda, o robô tenha feito cinco idas e voltas e ganhado cerca de US$ 19. Depois ele comprou uma moeda em cada nível, 100, 96, 92, 88 e 84, gastando 460. O preço parou em 82. As cinco moedas agora valem 410, ou seja, a [[Переоценка|marcação a mercado]] é de −50. O resultado total é menos US$ 31, embora a linha “lucro do grid” continue exibindo +19 e não haja nenhuma operação fechada com prejuízo.\n\nAbaixo do corredor, o grid vira um buy and hold comum. Com o preço a 60, as mesmas moedas valem 300, e para cobrir a perda de US$ 160 seriam precisas mais de quarenta idas e voltas. Mas não há mais idas e voltas: todas as ordens de venda ficaram lá em cima.\n\nE se o preço for para cima? O robô vende as moedas pelo caminho e, acima de 104, fica em caixa, assistindo à alta de fora. Ou seja, o ganho numa alta forte é limitado, e numa queda forte dá para perder quase tudo. A [[Скрытая ставка|aposta oculta]] do grid é que o preço vai oscilar bastante e não vai a lugar nenhum. Em [[Фьючерс|futuros]] com [[Плечо|alavancagem]], somam-se a isso o [[Фандинг|funding]] e a [[Ликвидация|liquidação]]: a posição fica maior justamente quando o preço está no pior ponto.\n\nDeixar o robô abaixo do corredor “até tempos melhores” também é uma decisão. Pergunte a si mesmo se hoje você compraria, por vontade própria, essa quantidade dessa moeda.\n\n**Os ajustes não cancelam a aposta.** Um passo pequeno dá mais idas e voltas, mas, com passo de 0.3%, duas taxas de 0.1% levam dois terços do ganho de cada uma. Um corredor largo é rompido com menos frequência, mas o capital se divide em muitas porções pequenas, e a maioria fica parada. Mover o corredor atrás do preço que caiu ou cristaliza o prejuízo, ou exige dinheiro novo.\n\nTestar um grid no histórico é especialmente difícil. O candle não guarda o caminho do preço, e o número de idas e voltas depende justamente dele. Além disso, tocar um nível ainda não significa que a fila chegou à sua ordem. Das duas ordens possíveis do movimento dentro do candle, o programa escolhe a pior e permite reconferir o resultado em candles de um minuto. Compare-o também com a referência “50/50 sem grid”: ela mostra o que daria metade do capital na moeda sem toda essa agitação.\n\n**Um erro comum** é escolher o corredor pela mínima e pela máxima do último semestre e testar o robô nesse mesmo período. O preço, claro, nunca sai dos limites: você os espiou.\n\n**Para lembrar.** O resultado do grid é o lucro das idas e voltas mais a marcação a mercado das moedas acumuladas, menos os custos. Antes de ligar, calcule quanto a conta valerá no limite inferior e bem abaixo dele.",
        },
        {
          text: "Um grid calculado na pesquisa do projeto com candles de uma hora deu +275.7 p.p., e o mesmo grid com candles de um minuto mostrou −931%. O primeiro número está registrado em pontos percentuais e o segundo em porcentagem, e os registros do projeto não dizem sobre que base cada um foi calculado. O segundo não é o resultado sobre o valor investido: no programa, o resultado de um grid nunca fica abaixo de −100%, porque uma liquidação zera a conta. As regras não mudaram: até o sinal do resultado dependeu do detalhamento dos dados.",
          source: "Pesquisa do projeto: grid em candles de uma hora e de um minuto",
        },
        {
          q: "O robô mostra “lucro do grid +US$ 60”. Restaram 10 moedas compradas em média a 50, e o preço agora é 41. Qual é o resultado total?",
          options: ["+US$ 60", "−US$ 30", "−US$ 90"],
          explain:
            "A [[Переоценка|marcação a mercado]] é 10 × (41 − 50) = −90. Somada ao lucro das idas e voltas, dá −30. É exatamente o que você vai perder se parar o robô e vender as moedas agora, sem contar a taxa.",
        },
        {
          label: "Testar o grid no histórico",
        },
      ],
    },
    "m09-6": {
      title: "Carry, formação de mercado, arbitragem estatística",
      blocks: [
        {
          text: "Dá para ganhar sem adivinhar a direção do preço? As [[Рыночно-нейтральная стратегия|estratégias neutras ao mercado]] tentam: elas equilibram uma compra com uma venda e cobram por um serviço ou por uma diferença de preços. A aposta na alta foi de fato retirada delas. O lugar dela é ocupado por riscos que não aparecem no gráfico da moeda.\n\n**[[Carry|Carry]].** Você compra a moeda no [[Спот|mercado spot]] e abre um [[Шорт|short]] da mesma quantidade num [[Бессрочный фьючерс (перп)|futuro perpétuo]]. O que uma [[Нога сделки|perna]] ganha, a outra perde. Sobra o [[Фандинг|funding]]: com a taxa positiva, quem aposta na alta paga os detentores de shorts. Acompanhe no diagrama o que se anula e o que sobra.",
        },
        null,
        {
          text: "Suponha que cada perna tenha US$ 1 000 e a taxa seja de 0.01% a cada oito horas. São 30 centavos por dia, cerca de 11% ao ano sobre o tamanho da posição. Mas o short precisa de colateral. Se você reservar mais 1 000 para ele, o retorno do capital inteiro fica em torno de 5.5%. Abrir e fechar as duas pernas, com taxas de 0.1% no spot e de 0.05% no futuro, custa US$ 3: nos primeiros dez dias você trabalha para a exchange.\n\nA taxa não é fixa e pode ser negativa. Pelo histórico do futuro perpétuo de BTC na Binance, a soma das taxas em 2021 foi de cerca de 31%, e em 2022, de cerca de 4%. Na variante com [[Срочный фьючерс|futuro com vencimento]], a diferença de preços, ou [[Базис|base]], é conhecida na entrada, mas só dá para recebê-la inteira mantendo as duas pernas até o fim do contrato.\n\nO principal perigo é uma alta brusca. Se você economizar e puser US$ 200 de colateral no short, uma subida de cerca de 20% leva à [[Ликвидация|liquidação]]. O lucro na moeda, numa conta separada, não a impede e, se o preço recuar, também desaparece. Os autores de um estudo do Banco de Compensações Internacionais observam que o retorno do carry às vezes passou de 40% ao ano e alertam justamente para as oscilações bruscas do colateral e para as liquidações. Resta ainda o [[Риск контрагента|risco da própria exchange]].\n\n**[[Маркетмейкинг|Formação de mercado]] (market making).** Você oferece ao mesmo tempo comprar a 99.95 e vender a 100.05. Se as duas ordens forem executadas, o [[Спред|spread]] de 10 centavos é seu. Mas, antes de uma queda para 99, só a compra será executada: quem vende para você é quem soube da notícia antes. Um caso desses tira 95 centavos, quase dez idas e voltas bem-sucedidas, antes mesmo das taxas. Isso é [[Неблагоприятный отбор|seleção adversa]]. Os profissionais se protegem com velocidade e tarifas especiais, que uma pessoa física geralmente não tem.\n\n**[[Статистический арбитраж|Arbitragem estatística]].** Duas moedas parecidas andaram juntas por muito tempo, e de repente uma ficou para trás. Você compra a atrasada e abre um short na que se adiantou, contando com a reaproximação. Ao contrário da [[Арбитраж|arbitragem]] de verdade, esses preços não são obrigados a convergir: o atraso pode ter um motivo, e então as duas pernas dão prejuízo. Além disso, com cem moedas se formam 4 950 pares, e alguns deles vão parecer “ligados” por puro acaso.\n\nNas três abordagens o ganho por dólar investido é pequeno, por isso dá vontade de multiplicá-lo com [[Плечо|alavancagem]]. Assim, a curva lisa ganha quedas raras, mas profundas. Dessas estratégias, o programa testa o carry de funding; a formação de mercado precisa do histórico do livro de ofertas, e a negociação de pares, de posições simultâneas em várias moedas.\n\n**Um erro comum** é multiplicar a taxa de funding de hoje pelo ano e comparar com uma aplicação bancária. Uma taxa alta atrai quem quer coletá-la e, por isso, diminui.\n\n**Para lembrar.** “Neutra” não quer dizer “segura”. Calcule o retorno sobre todo o capital comprometido e descubra de antemão o que acontece se uma perna for fechada sem a outra.",
        },
        {
          text: "Entre as poucas hipóteses aceitas na pesquisa do projeto está a coleta da diferença entre o preço spot e o do futuro trimestral: compra-se a moeda, vende-se o futuro e mantêm-se as duas posições até o vencimento. Para isso não é preciso adivinhar a direção do preço.",
          source: "Catálogo de ideias do projeto",
        },
        {
          q: "Você tem a moeda no spot e um short igual, com alavancagem de 5x, numa conta separada. O preço subiu 30% rapidamente. Com o que se preocupar primeiro?",
          options: [
            "Com nada: o lucro e o prejuízo das duas pernas vão se anular",
            "O short será liquidado, e a moeda ficará sem proteção",
            "A moeda no spot será vendida à força",
          ],
          explain:
            "Com alavancagem de 5x, o colateral aguenta cerca de 20% de alta. A conta de futuros não enxerga o lucro no spot. Depois da [[Ликвидация|liquidação]], você fica com uma aposta comum na alta, e ainda por cima a um preço alto.",
        },
        {
          label: "Testar o carry no histórico de funding",
        },
        {
          sources: [
            "OKX: como o funding é calculado",
            "Deribit Insights: compra no spot com venda do futuro",
            "Banco de Compensações Internacionais: “Crypto carry”, resumo",
          ],
        },
      ],
    },
  },
};
