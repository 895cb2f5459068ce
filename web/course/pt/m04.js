export default {
  id: "m04",
  src: "a6f9d4b0",
  title: "Exchanges descentralizadas (DEX)",
  summary: [
    "No pool, o preço é dado pela proporção entre as reservas: quanto maior a operação em relação ao pool, pior a cotação.",
    "O provedor de liquidez recebe taxas, mas fica atrás do simples buy and hold quando o preço se move para qualquer lado.",
    "Antes de um swap, confira o endereço do token, a quantia depois de todos os custos e o mínimo que você aceita receber.",
  ],
  lessons: {
    "m04-1": {
      title: "Uma exchange sem livro de ofertas: o pool de liquidez",
      blocks: [
        {
          text: "Numa [[Децентрализованная биржа (DEX)|exchange descentralizada]], ou DEX, não é preciso abrir conta nem depositar dinheiro antes. Você assina uma [[Транзакция|transação]], e um [[Смарт-контракт|contrato inteligente]], numa só ação, retira um token da sua carteira e envia outro. Essa troca se chama [[Своп|swap]]. Ou as duas metades acontecem, ou nenhuma.\n\nManter um [[Стакан|livro de ofertas]] comum na blockchain sai caro: seria preciso pagar [[Газ|gás]] por cada ordem colocada e cancelada. Por isso, muitas DEX funcionam de outro jeito. No contrato fica uma reserva comum de dois tokens, o [[Пул ликвидности|pool de liquidez]], e qualquer pessoa negocia com essa reserva. A cotação é calculada por uma fórmula. Esse sistema se chama formador de mercado automatizado, ou [[AMM|AMM]].\n\nNo pool mais simples, o preço é a razão entre as reservas. Se nele há 100 ETH e 200 000 USDT, um ether custa 2 000. O comprador leva o ether e deixa as stablecoins, a razão muda, e o próximo pagará mais caro pelo ether. Encontre no esquema quem abastece o pool e quem o utiliza.",
        },
        null,
        {
          text: "As reservas são formadas pelos [[Поставщик ликвидности|provedores de liquidez]]. Eles depositam os dois tokens em valores iguais e recebem uma participação no pool. De cada swap é retida uma [[Комиссия|taxa]], que serve como remuneração para eles. No pool didático, ela é de 0.3% e fica toda com os provedores. Nos pools reais há outras alíquotas, por exemplo de 0.01 a 1%, e parte da tarifa pode ficar com a própria plataforma.\n\n**Exemplo.** No esquema, 1 ETH e 2 000 USDT das reservas são seus, ou seja, 1% do pool. Suponha que num dia foram trocados por ele tokens no valor de US$ 50 000. As taxas somaram US$ 150, e a sua parte é de US$ 1.50. Se os outros provedores dobrarem o pool e o giro não mudar, você passará a receber 75 centavos. Ao sair, você recebe a sua parte das reservas que estiverem no pool nesse momento. Nela já não haverá tanto ether e tantas stablecoins quanto você depositou.\n\nComo o pool sabe o preço de mercado? Ele não sabe. Suponha que nas outras exchanges o ether subiu para 2 100, e aqui ainda custa 2 000. Programas de trading imediatamente o compram no pool e vendem lá fora até que a diferença deixe de cobrir os custos. Isso é [[Арбитраж|arbitragem]]. No nosso caso, eles levarão um pouco mais de dois ether. O preço se equilibra, e o lucro dos arbitradores é pago pelos provedores, que venderam moedas abaixo do mercado.\n\nEm comparação com uma exchange comum, os riscos mudam. Você não precisa deixar dinheiro com uma empresa, e as reservas do pool são visíveis para todos. Em compensação, você mesmo responde pelas chaves e pelas [[Разрешение (approve)|aprovações]], paga gás e depende da qualidade do código. O pool funciona dentro de uma única rede e só com os tokens dela. Não dá para trocar nele o dinheiro de um cartão bancário.\n\nA principal diferença é que aqui não há seleção. Qualquer pessoa pode criar um pool, com qualquer token e qualquer preço inicial. Suponha que o autor emita um bilhão de tokens e coloque no pool mil unidades junto com 1 000 USDT. O preço é de um dólar, e os sites de referência podem avaliar toda a emissão em um bilhão. Mas dinheiro de verdade só há mil, e o autor pode retirá-lo a qualquer minuto, junto com tudo o que os compradores acrescentarem.\n\n**Erro comum.** Confiar num token porque ele “é negociado numa DEX conhecida”. O que é conhecido é o contrato de swap; o token, ninguém verificou. Confira o endereço dele e veja quanto há no pool da segunda moeda, a que tem valor: todos os vendedores juntos não vão conseguir tirar mais do que isso.\n\n**Para lembrar.** Numa DEX, você negocia com uma reserva de tokens segundo uma fórmula. Quem mantém o preço perto do mercado são os arbitradores, e a possibilidade de vender existe enquanto os provedores não retiraram o seu dinheiro.",
        },
        {
          q: "Nas grandes exchanges, o ether subiu bruscamente. Por que logo ele também vai subir num pool simples?",
          options: [
            "O contrato consulta regularmente o preço nas grandes exchanges",
            "Os arbitradores vão comprar o ether barato e alterar as reservas",
            "Os provedores de liquidez vão votar numa nova cotação",
          ],
          explain:
            "Um pool assim só conhece as próprias reservas. Enquanto o ether nele estiver mais barato que no mercado, vale a pena comprá-lo, e cada compra eleva o preço.",
        },
        {
          sources: ["Documentação da Uniswap: como o pool funciona", "Documentação da Uniswap: taxas"],
        },
      ],
    },
    "m04-2": {
      title: "A fórmula x·y = k e o impacto no preço",
      blocks: [
        {
          text: "O tipo mais conhecido de [[AMM|AMM]] obedece a uma única regra: o produto das duas reservas após o swap não pode diminuir. Chamemos a quantidade de ether de x, a de stablecoins de y e o produto delas de k. Conhecendo essa regra, dá para obter o resultado de qualquer [[Своп|swap]] numa calculadora comum.\n\n**Exemplo.** No [[Пул ликвидности|pool]] há 100 ETH e 200 000 USDT. O preço é 2 000, e o produto, 20 milhões. Você deposita 10 000 USDT e, pelo preço na tela, espera 5 ETH. Vamos calcular primeiro sem a taxa.\n\n- As stablecoins no pool passam a ser 210 000.\n- Para que o produto se mantenha, o ether restante deve ser 20 000 000 / 210 000 = 95.238.\n- A diferença fica com você: 100 − 95.238 = 4.762 ETH, a 2 100 por moeda.\n\nCom a taxa de 0.3%, entram no cálculo apenas 9 970 USDT, e você recebe 4.748 ETH a um preço médio de cerca de 2 106. Isso é 5.3% mais caro que o preço inicial. A taxa explica só 0.3 ponto percentual; os outros cinco são o [[Влияние на цену|impacto no preço]] da sua própria operação. A primeira fração de ether você comprou quase a 2 000, e cada fração seguinte, cada vez mais cara.\n\nTodos os estados possíveis do pool estão sobre uma única curva. Percorra as etapas e veja como a compra desloca o ponto ao longo dela e como as últimas dezenas de milhares acrescentam pouco ether. O impacto no preço na figura é indicado já com a taxa.",
        },
        {
          steps: [
            "Estado inicial: 100 ETH e 200 000 USDT, preço 2 000.",
            "Por 10 000 USDT, foram recebidos 4.75 ETH. O preço médio está 5.3% acima do inicial.",
            "Por 50 000 USDT, foram recebidos 19.95 ETH em vez de 25. O sobrepreço é de 25.3%.",
            "Por 150 000 USDT, foram recebidos 42.78 ETH em vez de 75. O preço médio passou de 3 500.",
          ],
        },
        {
          text: "A curva nunca toca os eixos, por isso é impossível comprar todo o ether, por dinheiro nenhum. O pool nunca vai responder “acabou o estoque”. Ele simplesmente vai cotar um preço tão ruim quanto for preciso e executar o swap, se você concordar.\n\nNesses números aparece uma regra prática. Divida a sua quantia pela reserva do mesmo token no pool e você terá o sobrepreço sem a taxa. Dez mil em duzentos mil são 5%; cinquenta mil, 25%. Se não quiser passar de 0.5%, deposite no máximo 1/200 da reserva, no nosso caso 1 000 USDT. Para pools com outras fórmulas, a regra não serve, mas a dependência da profundidade continua.\n\nTeste-a no simulador. Mantenha a compra de 10 000 e aumente as duas reservas dez vezes: o preço inicial será o mesmo, e o sobrepreço com a taxa cairá para 0.8%. Depois deixe o pool dez vezes menor que o original e veja no que se transforma a mesma operação.",
        },
        null,
        {
          text: "Depois da sua compra, o preço no pool subiu para cerca de 2 205. Isso não é lucro. No resto do mercado, o ether continua custando 2 000, e os seus 4.748 ETH lá valem US$ 9 497. Os [[Арбитраж|arbitradores]] logo venderão o próprio ether ao pool e trarão o preço de volta. A maior parte do seu sobrepreço ficará com eles.\n\nSimplesmente fracionar também não ajuda. Dez compras seguidas de mil percorrem a mesma curva e dão quase o mesmo resultado, só que você paga [[Газ|gás]] dez vezes. Há ganho se as reservas tiverem tempo de se recompor entre as compras, mas nesse intervalo o mercado também pode mudar.\n\nDistinga dois conceitos parecidos. O impacto no preço é conhecido de antemão e já está incluído na quantia que o formulário de swap mostra. [[Проскальзывание|Slippage]] numa DEX é a variação adicional causada por operações de outras pessoas enquanto a sua espera a execução.\n\n**Erro comum.** Definir uma [[Допуск проскальзывания|tolerância de slippage]] rígida e concluir que o sobrepreço está descartado. A tolerância é contada a partir da quantia mostrada. Se ela já está 25% pior que o mercado, o swap acontecerá sem problemas.\n\n**Para lembrar.** A cotação depende do tamanho da operação em relação ao pool. Antes de assinar, divida o que você entrega pelo que recebe e compare com o preço numa grande exchange.",
        },
        {
          q: "No pool há 10 ETH e 20 000 USDT. Quanto ether você receberá por 20 000 USDT, sem contar a taxa?",
          options: ["10 ETH, ao preço de 2 000", "5 ETH, ao preço de 4 000", "2.5 ETH, ao preço de 8 000"],
          explain:
            "O produto é 200 000. As stablecoins passarão a 40 000, logo restarão 5 ether, e os outros 5 ficam com você. O preço de 8 000 se estabelece no pool depois da operação, e o seu preço médio é 4 000.",
        },
        {
          sources: [
            "Documentação da Uniswap: como o pool funciona",
            "Documentação da Uniswap: impacto no preço e slippage",
          ],
        },
      ],
    },
    "m04-3": {
      title: "Perda impermanente",
      blocks: [
        {
          text: "A proposta parece tentadora: as moedas estão paradas mesmo, e no [[Пул ликвидности|pool]] vão recolher taxas. Mas no pool as moedas não ficam paradas. Ele negocia sem parar em seu nome: vende o que sobe e compra o que cai. Na alta, você fica com menos da moeda que subiu; na queda, acumula mais da que caiu.\n\nComo resultado, a participação no pool, sem contar as taxas, vale menos do que valeriam as mesmas moedas na carteira. Essa defasagem se chama [[Непостоянные потери|perda impermanente]]. A comparação aqui é com o [[Удержание (buy&hold)|buy and hold]], por isso a perda pode vir junto com lucro em dólares, e não é fácil percebê-la.\n\n**Exemplo.** Suponha que o ether custe 2 000. Você deposita 1 ETH e 2 000 USDT, ao todo US$ 4 000. O preço quadruplica, para 8 000. Os [[Арбитраж|arbitradores]] compram ether até a razão entre as reservas se igualar ao novo preço. O produto se mantém, então à sua parte correspondem agora 0.5 ETH e 4 000 USDT, juntos US$ 8 000. Você dobrou o dinheiro. Porém, 1 ETH e 2 000 USDT intocados valeriam 10 000. A defasagem é de US$ 2 000, ou 20%.\n\nAgora suponha que o preço caiu a um quarto, para 500. Na sua parte há 2 ETH e 1 000 USDT, juntos US$ 2 000. O buy and hold teria dado 2 500. A defasagem é de novo 20%, desta vez somada ao prejuízo normal. O pool perde com o movimento para qualquer lado.\n\nEncontre o topo no gráfico: só não há perda onde o preço não mudou. Uma alta de 1.5 vez custa 2%; de 2 vezes, 5.7%; de 3 vezes, 13.4%; de 5 vezes, 25.5%. Uma queda na mesma proporção custa o mesmo.",
        },
        null,
        {
          text: "A palavra “impermanente” significa apenas que a defasagem desaparece se a relação de preços voltar à original. Ela não é obrigada a voltar. E, se um dos dois tokens perder o valor, o pool trocará por ele quase toda a reserva do outro, e você perderá as duas metades do depósito.\n\nTudo isso precisa ser compensado pelas taxas. Na prática, o [[Поставщик ликвидности|provedor de liquidez]] faz uma aposta: vai haver muito volume, e o preço não vai se afastar muito. Suponha que as taxas de um ano acrescentem 15% à participação. Se o preço dobrar, o resultado será 0.943 × 1.15 ≈ 1.08 do buy and hold, e a aposta ganhou. Se quadruplicar, sairá 0.8 × 1.15 = 0.92, e ela perdeu.\n\nNo simulador, encontre a variação de preço a partir da qual as taxas deixam de ser suficientes: deve dar cerca de três vezes. Depois reduza o prazo para 30 dias. O preço pode dobrar também num mês, e nesse tempo as taxas não terão como se acumular.",
        },
        null,
        {
          text: "Muitos pools oferecem [[Концентрированная ликвидность|liquidez concentrada]]: você escolhe uma faixa, por exemplo de 1 800 a 2 200, e o dinheiro só trabalha dentro dela. Dentro da faixa, há mais taxa por dólar aplicado, mas a defasagem também cresce mais rápido. Abaixo de 1 800, você ficará só com ether; acima de 2 200, só com stablecoins, e as taxas deixarão de entrar. Mover a faixa custa gás e consolida a defasagem já sofrida.\n\nNum par de duas [[Стейблкоин|stablecoins]], a relação de preços quase não muda, e as perdas costumam ser pequenas. Mas, se uma delas perder a paridade, é justamente ela que vai ficar nas suas mãos.\n\n**Erro comum.** Escolher o pool pelo maior retorno anunciado. Em geral, ele é calculado com as taxas dos últimos dias e não leva em conta as variações de preço. Os números mais altos aparecem nas moedas mais turbulentas, onde as perdas também são maiores.\n\n**Para lembrar.** Anote quanto de cada token você depositou. Ao avaliar o resultado, compare a participação com as taxas com o valor atual dessas quantidades iniciais. Só essa diferença mostra se valeu a pena entrar no pool.",
        },
        {
          q: "Você depositou no pool ETH e USDT no valor de US$ 1 000. O ether dobrou de preço, e a participação, com as taxas, vale 1 450. Como avaliar a participação no pool?",
          options: [
            "O pool acrescentou US$ 450 ao resultado do buy and hold",
            "O pool ficou US$ 50 atrás do buy and hold",
            "O pool ficou US$ 550 atrás do buy and hold",
          ],
          explain:
            "Na carteira, metade do depósito teria dobrado, e a outra metade teria ficado igual: 1 000 + 500 = 1 500. O lucro veio da alta do ether, e as taxas não bastaram para cobrir a defasagem do pool.",
        },
        {
          sources: ["Documentação da Uniswap: retorno do provedor", "Documentação da Uniswap: liquidez concentrada"],
        },
      ],
    },
    "m04-4": {
      title: "MEV e ataques sanduíche",
      blocks: [
        {
          text: "Entre a assinatura e a execução de uma [[Транзакция|transação]], passa algum tempo. Em geral, ela o passa na [[Мемпул|mempool]], uma fila aberta que qualquer um pode ler. Todos veem o que você pretende comprar, em que valor e qual o pior preço que você aceita. Ao mesmo tempo, a ordem dentro do bloco é definida por quem o monta, e dá para pagar a ele por um lugar conveniente.\n\nO ganho obtido com a escolha e a reordenação de transações se chama [[MEV|MEV]]. Parte dele está ligada a um trabalho útil: a [[Арбитраж|arbitragem]] alinha os preços, e as liquidações encerram empréstimos ruins. Mas há uma manobra que simplesmente passa o dinheiro do seu bolso para o de outro. É o [[Сэндвич-атака|ataque sanduíche]]: um programa compra logo antes de você e vende logo depois.\n\nConsidere um pool com 1 000 ETH e 2 milhões de USDT. Acompanhe, etapa por etapa, quanto ether fica com o comprador.",
        },
        {
          steps: [
            "Você envia uma compra de 100 000 USDT e espera receber 47.48 ETH. O robô a vê na fila.",
            "O robô passa na frente e compra com 60 000 USDT. O preço no pool sobe.",
            "A sua compra é executada ao novo preço: apenas 44.82 ETH, 5.6% a menos.",
            "O robô vende o ether dele ao preço que você elevou e obtém cerca de 5 480 USDT de lucro, antes dos gastos com gás e com o lugar no bloco.",
          ],
        },
        {
          text: "Ninguém invadiu nada. Os três swaps seguiram as regras do pool, e a carteira informou que deu tudo certo. Muitas vítimas nunca ficam sabendo que foram roubadas: o resultado parece um simples azar com o preço.\n\nO tamanho do butim é limitado por uma configuração sua, a [[Допуск проскальзывания|tolerância de slippage]]. Dela sai a menor quantidade de tokens que você aceita receber. Se sair menos, o swap é cancelado. Não interessa ao robô fazê-lo falhar, por isso ele tenta levar o preço bem perto do seu limite.\n\n**Exemplo.** O formulário prometia 47.48 ETH. Com tolerância de 10%, o mínimo é de cerca de 42.73, e o ataque da figura passa livremente. Com tolerância de 0.5%, o mínimo fica em torno de 47.25. O mesmo ataque faria o seu swap falhar, e o robô pagaria taxas à toa. Ele pode tentar um ataque menor, mas levará no máximo 0.24 ETH, cerca de US$ 475 pelo preço inicial. Na figura, você perdeu 2.66 ETH, onze vezes mais.\n\nPor que não colocar zero? O preço também muda por causa de operações comuns de outras pessoas. Com uma tolerância rígida demais, os swaps vão falhar com frequência, e o [[Газ|gás]] de uma tentativa malsucedida não é devolvido. O que se busca é a menor tolerância com a qual a operação passa num mercado calmo.\n\nOutras medidas também ajudam a reduzir o risco.\n\n- Escolha pools profundos. O robô paga a taxa duas vezes, e atacar uma operação que quase não move o preço em geral não compensa.\n- Use o envio privado, se a carteira o suportar. A transação não passa pela fila aberta, mas você precisa confiar no intermediário.\n- Considere serviços em que você assina uma ordem com preço limite e solvers competem por ela. Falaremos deles no módulo 13.\n\nEm algumas redes não há fila aberta, e a ordem é definida por um [[Секвенсор|sequenciador]]. Ali é mais difícil para terceiros atacarem, mas a possibilidade de reordenar as operações continua nas mãos do operador.\n\nTambém não vale a pena esperar ganhar você mesmo com MEV. Disputando a mesma operação, os robôs chegam a entregar 90% do ganho ou mais pelo lugar no bloco: é uma competição entre profissionais. Um “robô de MEV” pronto, de um vídeo, que só precisa que você transfira ether, em geral o envia ao autor do vídeo.\n\n**Erro comum.** Depois de duas tentativas malsucedidas, subir a tolerância para 20% para que “finalmente passe”. Assim você concorda publicamente em entregar um quinto da quantia. Se um token exige uma tolerância enorme, o motivo também pode ser uma tarifa embutida no contrato dele.\n\n**Para lembrar.** Converta a tolerância em dinheiro e leia a linha com a quantia mínima a receber. Só assine o swap se for exatamente essa quantia que você aceita.",
        },
        {
          q: "O formulário promete 2 000 tokens, e a tolerância de slippage é de 5%. Por causa da operação de outra pessoa antes da sua, saem apenas 1 910. O que acontece?",
          options: [
            "O swap será cancelado, porque foram prometidos 2 000",
            "O swap será executado, e você receberá 1 910 tokens",
            "O swap será executado, e o pool cobrirá os 90 que faltam",
          ],
          explain:
            "A tolerância de 5% significa aceitar qualquer quantidade a partir de 1 900. O contrato verifica apenas esse mínimo e não investiga por que o preço piorou.",
        },
        {
          sources: ["ethereum.org: MEV", "Documentação da Uniswap: impacto no preço e slippage"],
        },
      ],
    },
    "m04-5": {
      title: "Agregadores e a verificação antes do swap",
      blocks: [
        {
          text: "O mesmo par de tokens costuma ser negociado em vários [[Пул ликвидности|pools]] de profundidade diferente e com taxas diferentes. Percorrê-los à mão é cansativo. Esse trabalho é feito por um [[Агрегатор|agregador]]: ele compara as opções, divide a quantia em partes quando necessário e junta tudo numa única transação.\n\nDividir compensa porque o [[Влияние на цену|impacto no preço]] cresce com o tamanho da operação. Os primeiros dólares em cada pool são trocados quase pela cotação de mercado; os últimos, por uma pior. É melhor tirar um pouco de vários pools do que ir fundo num só. Compare na figura duas formas de gastar a mesma quantia.",
        },
        null,
        {
          text: "**Exemplo.** Em três pools, o ether custa 2 000, e as stablecoins neles somam 200 000, 120 000 e 80 000. Você compra com 40 000 USDT. Se mandar tudo para o maior pool, a operação corresponderá a 20% da reserva dele, e você receberá 16.62 ETH a um preço médio de cerca de 2 406.\n\nVamos dividir a quantia na proporção das reservas: 20 000, 12 000 e 8 000. Agora, em cada pool, a operação ocupa 10%. Juntos, saem 18.13 ETH a um preço de cerca de 2 206. O ganho é de um ether e meio, cerca de US$ 3 000. Note, porém, que mesmo a melhor rota está 10.3% acima do mercado. O agregador encontra a [[Ликвидность|liquidez]] existente, mas não cria liquidez nova. Valeria a pena reduzir essa compra ou levá-la para um mercado mais profundo.\n\nPara uma quantia pequena, a conclusão é outra. Num swap de 200 USDT, o sobrepreço além da taxa no pool grande é de 0.1%, e depois da divisão, de 0.05%. A economia será de 10 centavos. Se os dois pools adicionais exigirem, digamos, US$ 4 de [[Газ|gás]], a rota complexa sairá pior que a simples. Por isso, compara-se o resultado depois de todos os custos, incluindo a tarifa do próprio agregador ou da carteira.\n\nÀs vezes a rota passa por um terceiro token: primeiro a sua moeda é trocada por ether, depois o ether pela moeda desejada. São duas taxas, mas dois pools profundos podem sair mais vantajosos que um raso. A cotação proposta vale por pouco tempo: a cada bloco, as reservas já são outras.\n\nO agregador também acrescenta um risco próprio. É mais um [[Смарт-контракт|contrato]] ao qual você dá uma [[Разрешение (approve)|aprovação]] e mais um site que pode ser falsificado. Ele não garante a qualidade do token e vai encontrar com todo o empenho a melhor cotação até para um token sem valor.\n\nVamos reunir todo o módulo num roteiro de ações antes do swap.\n\n- Abra o serviço a partir de um favorito e confira a rede. Certifique-se de que há moedas suficientes para o gás também do swap de volta.\n- Confira o endereço do contrato do token com uma fonte oficial.\n- Calcule a cotação pela quantia a receber e compare-a com um preço independente.\n- Peça a cotação do swap de volta para toda a quantidade recebida. Uma diferença grande denuncia um pool raso ou uma tarifa oculta, embora uma boa cotação ainda não prove que a venda será permitida.\n- Confira a [[Допуск проскальзывания|tolerância de slippage]] e limite a aprovação ao valor da operação.\n- Depois do swap, veja quanto chegou de fato.\n\nTambém é útil comparar o resultado com uma [[Централизованная биржа (CEX)|exchange comum]]. Suponha que você troque US$ 500. Na DEX, a taxa do pool e o impacto no preço levarão 2.75, e o gás, mais 3, ao todo 5.75. Na exchange, a operação custará 50 centavos, mas a transferência para lá e o saque de volta, digamos, US$ 6. A resposta depende de onde o dinheiro está agora e de onde ele será necessário depois.\n\n**Erro comum.** Entender a inscrição “melhor preço” como “preço bom”. Ela significa apenas a melhor das opções que esse serviço encontrou. Todas podem ser ruins.\n\n**Para lembrar.** Para uma operação grande, importa mais a profundidade; para uma pequena, os custos fixos. Decida pela quantidade de tokens que ficará com você depois de todos os pagamentos.",
        },
        {
          q: "A rota simples dá tokens no valor de US$ 298 com gás de US$ 1. A rota por três pools dá 299.50 com gás de US$ 4. Qual é mais vantajosa?",
          options: [
            "A de três pools, com US$ 1.50 de vantagem",
            "A simples, com US$ 1.50 de vantagem",
            "A simples, com US$ 3 de vantagem",
          ],
          explain:
            "Depois do gás, restam 297 contra 295.50. A rota complexa melhorou a cotação em um dólar e meio, mas exigiu três dólares de custos adicionais.",
        },
      ],
    },
  },
};
