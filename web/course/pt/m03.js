export default {
  id: "m03",
  src: "03ec0b7d",
  title: "Exchanges centralizadas (CEX)",
  summary: [
    "O preço da operação depende do livro de ofertas e do tamanho da ordem, e a taxa e o spread são pagos seja qual for o resultado.",
    "O saldo na exchange é uma obrigação dela com você; manter lá mais do que o necessário para operar é correr um risco sem necessidade.",
    "O futuro acrescenta o funding e a liquidação: com alavancagem, você pode acertar a direção e ainda assim perder o colateral.",
  ],
  lessons: {
    "m03-1": {
      title: "Livro de ofertas: de onde vem o preço",
      blocks: [
        {
          text: "Uma [[Централизованная биржа (CEX)|exchange centralizada]] recebe o dinheiro dos clientes e junta compradores e vendedores no próprio servidor. Ela não define o preço. O número grande na tela é apenas o preço da última operação, e ninguém prometeu repeti-lo para você.\n\nNegocia-se em pares. No par BTC/USDT, compra-se e vende-se bitcoin, pagando com a stablecoin USDT. Todas as ordens pendentes ficam reunidas numa tabela chamada [[Стакан|livro de ofertas]]. Em cima ficam os vendedores, embaixo os compradores, e cada preço traz a quantidade. A oferta de venda mais barata se chama ask; a oferta de compra mais generosa, bid. A distância entre elas é o [[Спред|spread]].\n\nA fila funciona de forma simples: primeiro é executada a ordem com o melhor preço e, a preços iguais, a que chegou antes. Se você quer comprar imediatamente, envia uma [[Рыночная заявка|ordem a mercado]], e ela consome as ofertas dos vendedores uma após a outra até completar o volume necessário. Observe as barras douradas na figura: são a parte consumida do livro de ofertas.",
        },
        {
          steps: [
            "O melhor vendedor pede 100.01, o melhor comprador oferece 99.99. O [[Спред|spread]] é de 0.02.",
            "A compra de meia moeda cabe inteira no primeiro nível e sai a 100.01.",
            "Para três moedas já são necessários três níveis. O preço médio sobe para cerca de 100.019.",
            "Oito moedas consomem seis níveis, e o preço médio fica em torno de 100.037. Quanto maior a ordem, mais cara sai cada moeda.",
          ],
        },
        {
          text: "A diferença entre o preço esperado e o obtido se chama [[Проскальзывание|slippage]]. Valores tão pequenos são convenientemente medidos em [[б.п. (базисный пункт)|pontos-base]]: um ponto-base equivale a 0.01%. No livro de ofertas didático, a compra de oito moedas teve slippage de menos de três pontos-base. Numa moeda pouco conhecida, tudo pode ser bem diferente.\n\n**Exemplo.** Suponha que os vendedores ofereçam 100 tokens a US$ 10, mais 100 a 10.50 e 300 a 12. O melhor comprador oferece 9.80. Você compra 400 tokens a mercado e paga 1 000 + 1 050 + 2 400 = US$ 4 450. O preço médio é 11.125, 11.25% acima daquele que você via.\n\nA última operação saiu a 12, por isso o aplicativo avaliará seus tokens em US$ 4 800 e mostrará lucro. Mas esse preço foi criado por você mesmo. Os compradores continuam oferecendo 9.80, e uma venda imediata renderá no máximo 3 920. Por trás do “lucro” de US$ 350 esconde-se um prejuízo de pelo menos 530.\n\nA possibilidade de comprar ou vender rapidamente, quase sem mover o preço, se chama [[Ликвидность|liquidez]]. Seus sinais são um spread estreito e volumes grandes perto do melhor preço. Em geral, essas ordens são mantidas por [[Маркетмейкер|formadores de mercado]], que ganham com o spread. Num momento de pânico, eles podem se afastar, e o livro de ofertas se esvazia justamente quando todos precisam vender.\n\nAumente o volume no simulador e veja como o preço médio fica atrás do pior preço. Depois mude para a venda: o slippage de novo estará contra você.",
        },
        null,
        {
          text: "Agora carregue um livro de ofertas real. O programa apenas lê os dados públicos da exchange, e para isso precisa de internet. Compare uma compra de 1 000 e de 100 000 USDT, primeiro em BTC, depois em DOGE. Repita depois de um minuto: o livro de ofertas muda o tempo todo.",
        },
        null,
        {
          text: "**Erro comum.** Tomar uma ordem grande no livro de ofertas por um apoio confiável: “abaixo desse muro o preço não cai”. A ordem pode ser retirada numa fração de segundo, e às vezes ela é colocada só para impressionar. O livro de ofertas mostra intenções atuais, que até o momento da operação não obrigam ninguém a nada. Além disso, nem tudo aparece nele: um participante grande pode colocar seu volume em pequenas partes, escondendo o restante.\n\n**Para lembrar.** O preço só existe para um determinado volume. Antes de comprar, olhe os dois lados do livro de ofertas: a que preço você completará a sua quantia e para quem poderá vendê-la. O valor das suas moedas é definido pelas ordens dos compradores.",
        },
        {
          q: "Os vendedores oferecem 1 moeda a 100 e 3 moedas a 104. Você compra 4 moedas com uma ordem a mercado. Qual será o preço médio, sem a taxa?",
          options: ["100", "102", "103"],
          explain:
            "Você pagará 100 + 3 × 104 = 412, ou seja, 103 por moeda. Cada nível entra no preço médio com o volume que você consumiu nele.",
        },
        {
          sources: ["Coinbase: prioridade de execução das ordens"],
        },
      ],
    },
    "m03-2": {
      title: "Ordens e taxas",
      blocks: [
        {
          text: "Ao enviar uma ordem, você escolhe o que é mais importante para você: o preço ou a certeza de que a operação vai acontecer. Ter as duas coisas ao mesmo tempo não é possível.\n\nUma [[Рыночная заявка|ordem a mercado]] é executada agora, aos preços que houver no [[Стакан|livro de ofertas]]. Uma [[Лимитная заявка|ordem limitada]] define um limite: comprar no máximo ou vender no mínimo ao preço indicado. Pior que esse preço você não recebe, mas pode esperar em vão ou ser executado só em parte.\n\nUma [[Стоп-заявка|ordem stop]] fica adormecida até o preço tocar o nível definido e então se transforma em ordem a mercado ou limitada. É assim que se limita o prejuízo. Suponha que você comprou a 100 e colocou um stop em 95, e o preço caiu num salto só até 90. Um stop a mercado venderá perto de 90. Um stop com limite em 94 não venderá nada, e você ficará com uma moeda em queda. O nível do stop é a condição de disparo, mas não garante o preço.\n\nA [[Комиссия|taxa]] também depende da forma de execução. Quem tinha a ordem parada no livro de ofertas e esperou a contraparte se chama [[Мейкер|maker]]. Quem pegou uma ordem já existente é o [[Тейкер|taker]]. O maker acrescenta [[Ликвидность|liquidez]] à exchange e, por isso, muitas vezes paga menos. Atenção: uma compra limitada a um preço acima do melhor vendedor será executada na hora e fará de você um taker.\n\nSegundo tabelas comparativas independentes de 2026, a tarifa inicial das grandes exchanges numa compra comum de moedas fica em torno de 0.1% por operação. Nos futuros perpétuos, é de cerca de 0.02% para o maker e 0.05–0.055% para o taker. Confira a sua tarifa na própria exchange. A taxa é cobrada sobre o valor total da operação, duas vezes por ida e volta: na entrada e na saída.\n\nO gráfico mostra o que acontece com cem dólares se você operar com o saldo inteiro, sem, em média, ganhar nem perder nada no preço. As três linhas diferem apenas no custo da ida e volta: 0.2%, 0.11% e 0.04%.",
        },
        null,
        {
          text: "Após quinhentas idas e voltas, sobram cerca de US$ 37, 58 e 82. Quinhentas idas e voltas são só duas por dia durante oito meses. Nenhuma operação pareceu cara, e nenhuma queda brusca aconteceu.\n\n**Exemplo.** Você compra US$ 1 000 e tenta pegar movimentos de 0.5%: ganha US$ 5 ou perde o mesmo. As taxas da ida e volta levam US$ 2, e o [[Спред|spread]] e o [[Проскальзывание|slippage]], digamos, mais 1. Uma operação bem-sucedida rende US$ 2, uma malsucedida tira 8. Para ficar no zero a zero, é preciso acertar 80 vezes em 100. Já se você buscar movimentos de 5%, o ganho será de US$ 47, a perda de 53, e basta acertar 53 vezes. Quanto menor o alvo, maior a parte dele que os custos levam.\n\nPode parecer que existe uma saída: usar sempre ordens limitadas e pagar menos. Mas elas têm um preço oculto. Sua compra certamente será executada quando o preço cair e passar por ela, e não será executada quando o preço subir sem você. Todas as entradas ruins ficam com você, e parte das boas se perde. Por isso, ao testar uma ideia, não basta colocar a tarifa de maker e considerar que todas as operações foram executadas.\n\nNo modo de trabalho, a taxa e o slippage podem ser alterados. Compare o resultado da regra com custos normais e com custos dobrados. Se a vantagem desapareceu, ela não tem margem de segurança.\n\n**Erro comum.** Comparar a taxa com o tamanho da conta: “é só um décimo de por cento”. É preciso compará-la com o lucro esperado de uma operação e depois multiplicar pelo número de operações no ano.\n\n**Para lembrar.** O lucro numa operação é possível, mas os custos são inevitáveis. Calcule de antemão o custo total da ida e volta: é exatamente quanto a ideia precisa ganhar em média para empatar.",
        },
        {
          label: "Testar a regra com custos",
        },
        {
          q: "Uma regra rende, em média, 0.15% por ida e volta antes dos custos. A taxa é de 0.1% em cada lado. O que acontece se você operar com ela com mais frequência?",
          options: [
            "O lucro vai crescer: cada ida e volta rende 0.05%",
            "O prejuízo vai crescer: cada ida e volta tira 0.05%",
            "O resultado vai se aproximar de zero: os custos vão se equilibrar na média",
          ],
          explain:
            "Uma ida e volta são duas operações e custa 0.2%, ainda sem spread e slippage. O resultado médio é negativo, e a frequência só acelera as perdas.",
        },
        {
          sources: ["Trader's Second Brain: comparação de tarifas das exchanges", "Newsgaged: taxas de maker e taker"],
        },
      ],
    },
    "m03-3": {
      title: "O risco da própria exchange",
      blocks: [
        {
          text: "As operações numa [[Централизованная биржа (CEX)|exchange centralizada]] não vão para a blockchain. Ela apenas altera números no próprio banco de dados: você ficou com mais, outra pessoa com menos. Se há moedas por trás desses números, só se descobre no saque. O perigo de que a outra parte não cumpra a obrigação se chama [[Риск контрагента|risco de contraparte]].\n\nNo mercado de ações tradicional, a negociação, a custódia e o atendimento aos clientes costumam ser divididos entre organizações diferentes. Uma exchange de criptomoedas muitas vezes faz tudo sozinha e ainda concede empréstimos e emite o próprio token. Fiscalizá-la de fora é difícil.\n\nJá houve quebras famosas. Pela Mt. Gox passavam mais de 70% das negociações de bitcoin. Em fevereiro de 2014, ela fechou e informou o sumiço de cerca de 750 000 moedas de clientes; parte delas foi encontrada depois. A exchange FTX pediu falência em novembro de 2022, com um rombo estimado em US$ 8 bilhões. Seu fundador foi condenado a 25 anos de prisão. As duas estavam entre as plataformas mais conhecidas de sua época. Mesmo que os clientes de uma exchange falida recebam algo de volta, a espera pode durar anos.\n\nPara tranquilizar os clientes, as exchanges publicam uma [[Доказательство резервов|prova de reservas]]: mostram as moedas em seus endereços e permitem verificar que o seu saldo está incluído no total. Isso é melhor que nada. Mas esse retrato vale para um único dia e pode não revelar as outras dívidas da empresa, nem se essas moedas estão dadas em garantia.\n\n**Exemplo.** Suponha que uma exchange deva US$ 100 milhões aos clientes e mostre reservas de 110. Desse total, 60 milhões estão nas moedas que os clientes depositaram e 50 no próprio token dela. Surge um boato preocupante, e o token cai 80%. Restam 60 + 10 = 70 milhões em reservas. Os primeiros clientes conseguem sacar 50 milhões integralmente. Para os 50 milhões de dívida restantes, sobram 20 milhões em ativos, 40 centavos por dólar. Correr primeiro é vantajoso para todos, por isso os saques são suspensos de repente.\n\nAo escolher uma plataforma, descubra algumas coisas.\n\n- Com qual empresa exatamente você está fechando contrato e se ela tem permissão para atender residentes do seu país. Procure a licença no registro do órgão regulador.\n- Se o dinheiro dos clientes fica separado do dinheiro da exchange e se ela pode emprestá-lo. Nos produtos com juros, as condições muitas vezes são outras.\n- De que são compostas as reservas e quem verificou as obrigações.\n- Como funciona o saque. Teste-o com uma quantia pequena.\n\nAtrasos nos saques, explicações confusas e juros inesperadamente generosos em depósitos podem indicar que falta dinheiro à exchange. Mas não conte com perceber isso antes dos outros. É mais seguro limitar a quantia de antemão: se a plataforma guarda um décimo dos seus recursos, a quebra dela levará um décimo.\n\nTambém é possível perder o acesso numa exchange que funciona bem. A conta é bloqueada durante a verificação de documentos, a negociação para por sobrecarga, contas são roubadas. Ative a [[Двухфакторная аутентификация|autenticação de dois fatores]] e a lista de endereços permitidos para saque.\n\nMerece atenção especial a [[API-ключ|chave de API]], com a qual um programa externo acessa a conta. Não dê a ela permissão de saque. Mesmo a permissão de operar é perigosa: um ladrão pode comprar com o seu dinheiro um token ilíquido dele a preço inflado. Este programa não precisa dessas chaves: ele só lê dados públicos.\n\n**Erro comum.** Achar que o dinheiro está seguro porque todas as posições estão fechadas e a conta foi convertida em stablecoins. O risco de mercado diminuiu, mas o devedor continua o mesmo.\n\n**Para lembrar.** O saldo na exchange parece um empréstimo sem juros que você concedeu a uma empresa privada. Decida quanto e por quanto tempo está disposto a emprestar a ela, e retire o excedente regularmente.",
        },
        {
          q: "Uma exchange mostrou que seus endereços guardam US$ 2 bilhões em moedas. O que é mais importante saber, além disso, para julgar se ela é solvente?",
          options: [
            "Qual é o seu giro diário e quantos clientes ela tem",
            "Quanto ela deve e se essas moedas estão dadas em garantia",
            "Há quantos anos ela funciona sem interrupções na negociação",
          ],
          explain:
            "Os ativos só fazem sentido ao lado das obrigações. Dois bilhões bastam com uma dívida de um e são pouco com uma dívida de três; fama e idade não mudam isso.",
        },
        {
          sources: [
            "Wikipédia: Mt. Gox",
            "Chain Store Age: falência da Mt. Gox",
            "The Verge: falência da FTX",
            "Inc.: sentença do fundador da FTX",
          ],
        },
      ],
    },
    "m03-4": {
      title: "Spot, futuros e funding",
      blocks: [
        {
          text: "Na mesma exchange, coisas diferentes são vendidas com nomes quase iguais. No [[Спот|mercado spot]], você compra a própria moeda: pode sacá-la para uma carteira e mantê-la pelo tempo que quiser. Um [[Фьючерс|contrato futuro]] é um acordo cujo resultado depende do preço da moeda, ou seja, um [[Дериватив|derivativo]]. Em geral, você não recebe moedas. Você deposita um colateral, a [[Маржа (залог)|margem]], e a exchange soma a ele o lucro ou subtrai o prejuízo.\n\nO contrato tem dois lados. O [[Лонг|long]] ganha com a alta; o [[Шорт|short]], com a queda. Se o preço subiu de 100 para 110, o long de uma moeda ganha 10, e o short perde os mesmos 10. Juntos, não ganharam nada e ainda pagaram taxas. O short tem uma particularidade: ele pode ganhar no máximo 100, enquanto a alta do preço, que lhe dá prejuízo, não tem limite.\n\nO [[Срочный фьючерс|futuro com vencimento]] termina num dia marcado, e a liquidação financeira é feita pelo preço spot. O [[Бессрочный фьючерс (перп)|futuro perpétuo]], ou perp, não tem data de término. Compare os três mercados no esquema: o que você possui e o que acontece com a posição ao longo do tempo.",
        },
        null,
        {
          text: "Se não há dia de liquidação, o que impede o preço do perp de se afastar do preço da moeda? Para isso foi criado o [[Фандинг|funding]], um pagamento periódico entre os participantes. Quando o perp está mais caro que o spot, a taxa é positiva e os longs pagam aos shorts. Comprar fica mais caro, vender fica mais vantajoso, e a diferença diminui. Quando o perp está bem mais barato, a taxa é negativa e quem paga são os shorts. Acompanhe na figura para onde vai o dinheiro nos dois casos.",
        },
        null,
        {
          text: "Em geral, o pagamento ocorre a cada oito horas, às 00:00, 08:00 e 16:00 UTC, mas em alguns contratos com mais frequência. Ele só afeta quem tem posição aberta nesse momento. A taxa é multiplicada pelo valor da posição inteira, e não pelo colateral depositado.\n\n**Exemplo.** Suponha que você abriu um long de US$ 10 000 com colateral de 2 000. A taxa é de 0.01% a cada oito horas. Um pagamento é de US$ 1; num dia, acumulam-se 3; em 30 dias, 90. Em termos anuais, isso dá 10.95% da posição. Para o seu colateral, os mesmos US$ 90 significam 4.5% ao mês, mesmo que o preço fique parado.\n\nAgora imagine uma euforia em que a taxa subiu para 0.1%. Um dia já custa US$ 30, e 30 dias, 900, quase metade do colateral. Nesse período, a moeda pode subir 5% e lhe render US$ 500, mas o resultado ainda será de cerca de menos 400. Quem comprou no spot, com o mesmo movimento, estaria no lucro.\n\nEntão para que servem os futuros? Eles permitem ganhar com a queda e se proteger dela. Quem tem uma moeda e abre um short de uma moeda quase deixa de depender do preço: a perda num lugar é compensada no outro. Isso é um [[Хедж|hedge]]. Com taxa positiva, ele ainda recebe o funding; essa operação se chama [[Carry|carry]], e seus riscos veremos no módulo 9. Lembre-se também de que, em vários países, os derivativos de criptomoedas para pessoas físicas são restritos ou proibidos.\n\n**Erro comum.** Comprar um perp “para longo prazo” porque a taxa por operação lá é menor. A economia de alguns centésimos de por cento acontece uma vez, enquanto o funding é cobrado o tempo todo. Com a taxa do primeiro exemplo, a diferença de 0.1% na entrada e na saída desaparece no quarto dia.\n\n**Para lembrar.** Antes de apertar “Comprar”, verifique em que mercado você está. No futuro perpétuo, veja a taxa e a frequência dos pagamentos e converta-as em dinheiro para todo o prazo. A taxa de hoje não promete a de amanhã: ela muda de tamanho e de sinal.",
        },
        {
          text: "Somamos as taxas de [[Фандинг|funding]] do futuro perpétuo BTCUSDT por ano. Um long de tamanho constante teria pago 30.6% da posição em 2021, 4.2% em 2022, 7.9% em 2023, 12.0% em 2024 e 5.1% em 2025. De um ano para outro, o custo da mesma posição chegou a variar sete vezes.",
          source: "Cálculo próprio com as taxas da Binance de 2021–2025",
        },
        {
          label: "Ver o funding no histórico",
        },
        {
          q: "Você tem um long de 5 000 USDT com colateral de 500 USDT. A taxa de funding é de +0.02%. O que acontece no momento do pagamento?",
          options: ["Você pagará 0.10 USDT", "Você pagará 1 USDT", "Você receberá 1 USDT"],
          explain:
            "Com taxa positiva, quem paga são os longs. Ela é multiplicada pela posição inteira: 5 000 × 0.0002 = 1 USDT. Para o colateral, isso é 0.2% num único pagamento.",
        },
        {
          sources: ["OKX: como o funding é calculado", "Bybit: taxa de funding"],
        },
      ],
    },
    "m03-5": {
      title: "Alavancagem e liquidação",
      blocks: [
        {
          text: "A [[Плечо|alavancagem]] permite abrir uma posição maior que o seu dinheiro. Com colateral de US$ 1 000 e alavancagem de 10x, você controla uma posição de 10 000. Cada 1% de movimento do preço altera seu colateral em 10%, nos dois sentidos. A previsão não fica mais precisa por isso, mas surge um evento que quem simplesmente compra a moeda não conhece.\n\nA exchange não pretende pagar o seu prejuízo. Quando o colateral cai até o mínimo estabelecido, a [[Поддерживающая маржа|margem de manutenção]], ela fecha a posição à força. Isso é a [[Ликвидация|liquidação]]. O que sobra em geral vai para tarifas, então é preciso se preparar para perder todo o colateral. Se o preço voltar um minuto depois, para você já não adianta nada.\n\nA distância até a liquidação é fácil de estimar: divida 100% pela alavancagem e subtraia a margem de manutenção. Se ela é de 0.5%, a alavancagem de 2x aguenta um movimento contra você de 49.5%; a de 5x, de 19.5%; a de 10x, de 9.5%; a de 20x, de 4.5%. Para a de 50x, basta 1.5%.\n\nNa figura, o mesmo caminho didático do preço: de 100, ele desce até cerca de 87 e termina acima de 111. O comprador acertou a direção. Veja com que alavancagem ele sobrevive até ter razão.",
        },
        {
          steps: [
            "Alavancagem de 2x. No fundo da queda, perde-se cerca de um quarto do colateral, mas no fim o lucro é de aproximadamente 23%.",
            "Alavancagem de 5x. No caminho, somem dois terços do colateral. O preço não chegou a 80.5, e a posição sobreviveu.",
            "Alavancagem de 10x. [[Ликвидация|Liquidação]] no nível de 90.5. A alta seguinte acontece sem você.",
            "Alavancagem de 20x. Basta uma queda até 95.5: o colateral se perde ainda antes.",
          ],
        },
        {
          text: "**Exemplo.** Suponha que o ether custe US$ 2 000. Você deposita 1 000 e, com alavancagem de 10x, abre um [[Лонг|long]] de 5 ETH. A margem de manutenção é de 0.5% da posição, ou seja, US$ 50. Portanto, você pode perder 950, 190 por moeda, e a liquidação virá ao preço de 1 810. Quem comprou ether com os mesmos mil sem alavancagem perde, nesse momento, US$ 95 e conserva seu meio ether.\n\nOs custos também se multiplicam. Uma taxa de 0.05% sobre uma posição de 10 000 são US$ 5 na entrada e o mesmo na saída, juntos 1% do colateral. O [[Фандинг|funding]] é calculado sobre os mesmos 10 000. Ao serem debitados do colateral, esses pagamentos aproximam a liquidação.\n\nEncontre na calculadora o preço de 1 810 e depois aumente a alavancagem para 50x. Em seguida, escolha um short com alavancagem de 1x: ele é liquidado quando o preço quase dobra. Uma exchange real calcula de forma mais complexa; em particular, eleva a margem para posições grandes. E, em vez do que a calculadora diz sobre a frequência desse movimento de preço, prefira a contagem no fim da lição: dentro do dia, ele acontece com mais frequência.",
        },
        null,
        {
          text: "Verifique o modo do colateral. Na [[Изолированная маржа|margem isolada]], a posição arrisca apenas a quantia reservada para ela. Na [[Кросс-маржа|margem cruzada]], o colateral é a conta de trading inteira: a liquidação fica mais longe, mas pode levar tudo. Nesse modo, o número no seletor de alavancagem diz pouco. A alavancagem real é o tamanho de todas as posições dividido pelo seu capital.\n\nA liquidação é disparada pelo [[Маркировочная цена|preço de marcação]], que a exchange calcula levando em conta vários mercados. Ele pode diferir da última operação no gráfico. Por isso, uma [[Стоп-заявка|ordem stop]] colocada colada ao nível de liquidação às vezes não chega a ser acionada. Além disso, cada liquidação de um long é ela mesma uma venda: empurra o preço para os níveis dos próximos participantes, e a queda se acelera.\n\n**Erro comum.** Depositar mais colateral numa posição no prejuízo para “aguentar firme”. Você pretendia arriscar mil, depois acrescentou outros mil e mais mil, e cada aporte já só protege os anteriores. O limite de perda deve ser definido antes da entrada, enquanto você está calmo.\n\n**Para lembrar.** Com alavancagem, não basta acertar aonde o preço vai chegar: é preciso aguentar o caminho inteiro. Compare a distância até a liquidação com as oscilações normais da moeda. Se ela cabe num único dia ruim, o resultado será decidido pelo acaso. Para aprender e testar ideias, a alavancagem não é necessária.",
        },
        {
          text: "Contamos com que frequência a mínima do dia do BTC ficou muito abaixo do preço de abertura. Dos 3 283 dias, uma queda de 1.5% ou mais ocorreu em 1 711; de 4.5%, em 502; de 9.5%, em 106. Em outras palavras, um long com alavancagem de 50x aberto no início do dia não teria sobrevivido até o fim dele em cerca de metade dos casos, e com alavancagem de 10x, em um de cada 31.",
          source: "Cálculo próprio com candles diários do spot BTCUSDT na Binance, 17/08/2017–12/08/2026",
        },
        {
          q: "Você abriu um long a 100 com alavancagem de 20x e margem isolada. À noite, o preço caiu até 94 e, de manhã, subiu até 110. Qual é o resultado?",
          options: [
            "Lucro de 200% do colateral: só o preço final importa",
            "O colateral se perdeu: a posição foi fechada perto de 95.5",
            "Perdeu-se 6% do colateral, e a posição continua aberta",
          ],
          explain:
            "A alavancagem de 20x aguenta uma queda de cerca de 4.5%. A liquidação é definitiva, e a alta da manhã aconteceu já sem a sua posição.",
        },
        {
          sources: ["Bybit: cálculo do preço de liquidação"],
        },
      ],
    },
  },
};
