export default {
  id: "m06",
  src: "7a95b40f",
  title: "Tipos de ativos",
  summary: [
    "O preço de uma moeda não diz nada sobre ela ser barata: olhe os direitos do detentor, a capitalização de mercado e a emissão futura.",
    "A opção e o futuro com vencimento são contratos com prazo, e acertar a direção do preço não basta para ter lucro.",
    "Um token de ativo real não é mais confiável do que o seu emissor, o seu custodiante e o seu direito de resgate.",
  ],
  lessons: {
    "m06-1": {
      title: "Moedas e tokens: o que exatamente você está comprando",
      blocks: [
        {
          text: "Na lista da exchange, todos os ativos parecem iguais: ícone, preço, variação em 24 horas. No entanto, por trás dessas linhas há coisas muito diferentes. Tudo o que não é bitcoin costuma ser chamado de [[Альткоин|altcoin]], mas é mais útil dividir os ativos pelo que o detentor recebe.\n\n- Moedas de redes, por exemplo BTC e ETH. Com elas se pagam as operações e, em algumas redes, se deposita o colateral.\n- [[Стейблкоин|Stablecoins]] e outros recibos. O valor deles depende do lastro e da possibilidade de obtê-lo.\n- [[Токен управления|Tokens de governança]]. Eles dão voto nas mudanças de configuração do protocolo, mas em geral não dão direito ao patrimônio nem ao lucro dele.\n- Tokens utilitários: desconto na exchange, pagamento dentro de um serviço. Eles são necessários enquanto o próprio serviço for necessário e enquanto ele não mudar as condições.\n- [[Мемкоин|Memecoins]]. Elas não prometem nada, e o preço se sustenta só na atenção do público.\n\nA pergunta seguinte é quanto tudo isso vale. O preço de uma unidade não responde, pois o autor escolhe livremente o número de unidades. Multiplicando o preço pela quantidade de moedas em circulação, obtemos a [[Капитализация|capitalização de mercado]]. Multiplicando-o por toda a emissão planejada, obtemos a avaliação totalmente diluída, o [[FDV|FDV]].\n\nO gráfico mostra um token didático. Ao todo serão um bilhão, mas no início circulam só 150 milhões. Encontre a quebra no décimo segundo mês: ali a equipe e os primeiros investidores começam a receber os seus tokens.",
        },
        null,
        {
          text: "**Exemplo.** Suponha que esse token custe US$ 2. A capitalização de mercado é de 300 milhões, e o FDV, de dois bilhões. Daqui a quatro anos, quase toda a emissão estará em circulação. Para o preço simplesmente continuar o mesmo, o mercado terá de avaliar o projeto em 6.7 vezes mais do que hoje. Se a capitalização não mudar, o token valerá 30 centavos, 85% a menos. E o projeto em si pode estar funcionando tão bem quanto antes.\n\nVamos compará-lo com um token ao preço de US$ 0.001, com 10 trilhões de unidades emitidas. Ele parece duas mil vezes mais barato, mas a capitalização dele é de 10 bilhões. O sonho de “que chegue pelo menos a um dólar” significa uma avaliação de US$ 10 trilhões.\n\nA própria capitalização também não é igual ao dinheiro investido. É o preço da última operação multiplicado por todas as moedas, inclusive as que nunca foram vendidas. Com [[Ликвидность|liquidez]] fraca, a venda de apenas 1% da emissão pode derrubar o preço, e a maior parte da avaliação desaparecerá sem ir para ninguém.\n\nAgora, o risco. A figura seguinte mostra as piores quedas a partir do topo de quatro moedas conhecidas; a fonte dos preços está indicada abaixo da figura. Olhe primeiro para a menor delas.",
        },
        null,
        {
          text: "Pelos preços diários da Binance desde 2017, até o bitcoin perdeu mais de 80%, e as outras três moedas, mais de 90%. A diferença entre esses números é mais séria do que parece. Depois de uma queda de 80%, de mil dólares sobram 200, e para voltar ao ponto de partida o preço precisa se multiplicar por cinco. Depois de uma queda de 95%, sobram 50, e é preciso uma alta de vinte vezes. No segundo caso, quem comprou “no fundo” depois da primeira queda de 80% perdeu mais três quartos.\n\nE o que você vê são os vencedores: moedas que sobreviveram e continuaram conhecidas. Milhares de outras caíram e não voltaram, foram retiradas de negociação e não entram nesse tipo de figura. Julgar o mercado inteiro pelas sobreviventes é como julgar a loteria por entrevistas com os ganhadores.\n\n**Erro comum.** Considerar uma moeda barata porque ela custa frações de centavo ou caiu dez vezes em relação à máxima. O topo anterior não cria nenhuma obrigação de voltar, principalmente se desde então foram emitidas muito mais moedas.\n\n**Para lembrar.** Antes de comprar, descubra três coisas: que direitos o ativo dá, em quanto o projeto inteiro está avaliado e quantas moedas ainda vão surgir. Depois imagine uma queda de 90% e decida que quantia você está disposto a expor a ela.",
        },
        {
          q: "O token A custa US$ 0.01, com 100 bilhões de unidades em circulação. O token B custa US$ 50, com 2 milhões em circulação. Qual projeto o mercado avalia mais alto?",
          options: ["B, cinco mil vezes", "A, dez vezes", "B, dez vezes"],
          explain:
            "A capitalização de A é de um bilhão de dólares; a de B, de cem milhões. O preço baixo por unidade diz apenas que a emissão foi dividida num grande número de partes.",
        },
      ],
    },
    "m06-2": {
      title: "Opções: um direito em vez de uma obrigação",
      blocks: [
        {
          text: "Uma [[Опцион|opção]] parece um seguro: você paga agora por um direito que só vai exercer se for vantajoso. Uma [[Колл|call]] dá o direito de comprar o ativo a um preço combinado de antemão; uma [[Пут|put]], o direito de vender. Esse preço se chama [[Страйк|strike]], o dia em que o contrato termina, [[Экспирация|vencimento]], e o pagamento pelo direito, [[Премия опциона|prêmio]].\n\nO vendedor da opção não tem escolha. Ele recebe o prêmio e é obrigado a pagar se isso for vantajoso para o comprador. Nas exchanges de criptomoedas são comuns as opções que só são exercidas no dia do vencimento, e em dinheiro: o comprador simplesmente recebe a diferença de preços. Até esse dia, a opção pode ser revendida.\n\nResultam quatro posições básicas. Na figura, na horizontal está o preço da moeda no vencimento; na vertical, o seu resultado. O strike é sempre 100. Em cada etapa, encontre onde a linha cruza o zero e se o prejuízo tem limite.",
        },
        {
          steps: [
            "[[Колл|Call]] comprada por 6. Só é possível perder o prêmio, e o lucro começa acima de 106.",
            "Call vendida. Dá para ganhar no máximo 6, e o prejuízo cresce com o preço, sem limite.",
            "[[Пут|Put]] comprada por 5. O lucro começa abaixo de 95, e, se o preço subir, perde-se só o prêmio.",
            "Put vendida. O ganho é limitado a cinco e, se a moeda cair a zero, o prejuízo chegará a 95.",
          ],
        },
        {
          text: "**Exemplo.** A moeda custa 100. Você espera alta e compra por 6 uma call com strike 100 e prazo de um mês. Se até o vencimento o preço subir para 120, você recebe 20, e o lucro será de 14. Ao preço de 104, você recebe 4: acertou a direção, mas perdeu 2. Ao preço de 100 ou menos, o prêmio inteiro se perde. Se a alta até 120 acontecer um dia depois do vencimento, ele também se perde. É preciso acertar ao mesmo tempo a direção, a amplitude e o prazo.\n\nOutro uso é a proteção. Você tem uma moeda e compra por 5 uma put com strike 100. Numa queda até 60, a moeda perde 40, a put devolve 40, e todo o prejuízo é igual ao prêmio. Isso é um [[Хедж|hedge]] de verdade, que não teme um salto brusco do preço. Mas, se esse seguro for renovado todo mês pelo mesmo preço, em um ano ele custará 60% do valor da moeda.\n\nDo que depende o prêmio? Uma parte dele é o ganho que a opção daria agora mesmo. O resto se paga pela chance de que, até o vencimento, fique ainda melhor. Essa parte é tanto maior quanto mais longo o prazo e mais fortes as oscilações esperadas, e no último dia ela se desfaz até zero. A amplitude das oscilações embutida no preço da opção se chama [[Подразумеваемая волатильность|volatilidade implícita]].\n\nNo simulador, uma call com strike 110 para 30 dias custa cerca de 3.27, e, pelo modelo didático, o comprador ficará no lucro em cerca de um caso a cada cinco. Reduza o prazo para 7 dias: com o mesmo preço da moeda, o prêmio cairá para 0.54. Volte aos 30 dias e eleve a volatilidade de 60% para 90%: o prêmio quase dobra. Por isso, uma opção comprada antes de um evento de grande repercussão pode ficar mais barata logo depois dele, mesmo que o preço tenha ido a seu favor.",
        },
        null,
        {
          text: "Se o comprador perde com mais frequência, não é melhor vender? Suponha que, nove meses seguidos, você recebe 5 por uma put e, no décimo, a moeda cai de 100 para 40. Você juntou 50 e precisa pagar 60. Nove operações bem-sucedidas em dez terminaram com prejuízo total. Além disso, o vendedor deposita colateral e pode sofrer [[Ликвидация|liquidação]] antes mesmo do vencimento. Essa mesma venda de opção muitas vezes se esconde em produtos como o “depósito em duas moedas”, com taxa anormalmente alta.\n\n**Erro comum.** Comprar opções baratas com strike distante porque “o risco é limitado”. Ele é limitado a toda a quantia investida, e perdê-la é, nesse caso, o resultado mais provável. Uma opção assim é barata justamente porque raramente paga alguma coisa.\n\n**Para lembrar.** Antes da operação, encontre o preço de breakeven e o prejuízo máximo. O comprador muitas vezes perde pouco; o vendedor raramente perde muito. Nenhum dos lados ganha vantagem de graça.",
        },
        {
          q: "Você comprou por 8 uma call com strike 100. Até o vencimento, a moeda subiu de 100 para 105. Qual é o resultado, sem taxas?",
          options: [
            "Lucro de 5: o preço está acima do strike",
            "Prejuízo de 3: o pagamento é menor que o prêmio",
            "Prejuízo de 8: o breakeven não foi atingido",
          ],
          explain:
            "A opção pagará 105 − 100 = 5, e você pagou 8. O prêmio inteiro só se perde ao preço de 100 ou menos, e o lucro começa acima de 108.",
        },
        {
          sources: ["Lightspeed: o que é uma opção", "Deribit: liquidação de opções", "Deribit: prêmio e volatilidade"],
        },
      ],
    },
    "m06-3": {
      title: "Futuros com vencimento e a base",
      blocks: [
        {
          text: "A moeda custa 100, e o [[Срочный фьючерс|contrato futuro]] dela com liquidação em três meses, 102.50. Por que a mesma coisa tem dois preços? O futuro permite apostar na alta depositando só parte do valor. Costuma haver muitos interessados, e eles pagam a mais por essa conveniência. A diferença entre o preço do futuro e o preço no [[Спот|mercado spot]] se chama [[Базис|base]].\n\nQuando o futuro está mais caro que o spot, fala-se em [[Контанго|contango]]. Quando está mais barato, em [[Бэквордация|backwardation]]; isso acontece, por exemplo, em momentos de pânico, quando todos querem se proteger da queda. Não tome a base por uma previsão confiável. Ela mostra, antes de tudo, quanto custam hoje o dinheiro e a alavancagem.\n\nA base tem uma propriedade rara no mercado: sabe-se como ela vai terminar. No dia do [[Экспирация|vencimento]], o contrato é liquidado pelo preço spot, e a diferença vai a zero. No gráfico didático, as duas linhas vagueiam, mas acompanhe a distância entre elas. Na vida real, ela não diminui de forma tão regular e pode crescer no caminho.",
        },
        null,
        {
          text: "Para o comprador do futuro, isso é um custo. Se daqui a três meses a moeda custar os mesmos 100, ele perde 2.50. Rolando para o contrato seguinte nas mesmas condições, em um ano ele entregará cerca de 10%. O futuro com vencimento não tem [[Фандинг|funding]], mas o custo da alavancagem não sumiu: ele está embutido no preço.\n\nO outro lado pode embolsar esse pagamento. Basta comprar a moeda e, ao mesmo tempo, vender o futuro na mesma quantidade, e depois esperar a liquidação. Essa operação é uma variante de [[Carry|carry]].\n\n**Exemplo.** Você compra a moeda por 100 e abre um [[Шорт|short]] a 102.50 com prazo de 90 dias.\n\n- O preço subiu para 130. A moeda rendeu 30, o futuro tirou 27.50. Resultado: 2.50.\n- O preço caiu para 70. A moeda tirou 30, o futuro rendeu 32.50. Resultado: 2.50.\n- O preço não mudou. A moeda não deu nada, o futuro rendeu 2.50.\n\nEm termos anuais, dá 2.5% × 365 / 90 ≈ 10.1%. Mas esse ainda não é o seu retorno. Suponha que as taxas e os spreads levaram 0.30 e que, para o short, foi preciso depositar à parte 50 de colateral. Então você ganhou 2.20 sobre 150 empregados na operação, ou 5.9% ao ano. É esse número que deve ser comparado com as formas simples de aplicar o dinheiro.\n\nO resultado só é conhecido para quem sobreviver até o vencimento. Suponha que, depois de um mês, a moeda tenha subido cerca de 1.5 vez. O prejuízo do short consumiu o colateral, e a exchange o [[Ликвидация|liquidou]]. O lucro na moeda existe, mas está em outra conta, e a exchange não o leva em consideração. Agora você ficou com a moeda sem proteção. Se o preço voltar a 100, o lucro nela desaparece, e os 50 perdidos não voltam. Contando ganhar 2.50, você perdeu vinte vezes mais.\n\nHá outros perigos. Numa saída antecipada, a base pode estar mais larga do que na entrada, e você terá prejuízo. Durante os três meses, o dinheiro depende da exchange e da stablecoin em que é feita a liquidação. Por fim, a moeda precisa ser vendida perto do preço de liquidação; caso contrário, o resultado volta a depender do mercado.\n\nOs autores de um estudo do Banco de Compensações Internacionais observaram em 2023 que o retorno dessa operação no mercado cripto oscila muito e, em alguns momentos, passou de 40% ao ano. Eles relacionaram isso à demanda de pequenos participantes por alavancagem e à falta de capital dos arbitradores, ameaçados pelo aumento das exigências de colateral e por liquidações. A base alta aparece justamente quando colhê-la é mais perigoso.\n\n**Erro comum.** Reduzir o colateral para elevar o retorno de uma operação “sem risco”. Com colateral de 10 em vez de 50, ele sobe para cerca de 8% ao ano, mas uma alta de preço de menos de 10% bastará para a liquidação.\n\n**Para lembrar.** Converta a base em porcentagem anual sobre todo o capital empregado e depois dos custos. Em seguida, verifique que alta de preço o colateral aguenta até o dia da liquidação.",
        },
        {
          q: "Você comprou uma moeda por 200 e vendeu um futuro com vencimento a 206. O colateral foi suficiente, e no vencimento a moeda vale 150. Qual é o resultado total, antes dos custos?",
          options: ["Prejuízo de 44", "Lucro de 6", "Lucro de 56"],
          explain:
            "A moeda perdeu 50, e o short rendeu 206 − 150 = 56. Juntas, as duas pontas deixam a base inicial, 6. Ela seria a mesma com qualquer preço de liquidação, desde que as duas partes da operação se mantivessem até o fim.",
        },
        {
          sources: [
            "Deribit Insights: a operação de base",
            "Banco de Compensações Internacionais: estudo Crypto carry, resumo",
          ],
        },
      ],
    },
    "m06-4": {
      title: "Tokens de ativos reais",
      blocks: [
        {
          text: "Na blockchain, é possível registrar direitos sobre coisas que existem fora dela: ouro, títulos, ações, imóveis. Esses tokens se chamam [[RWA|RWA]], sigla em inglês para “ativos do mundo real”. Eles são fáceis de dividir em partes pequenas, de transferir a qualquer hora do dia e de usar como [[Залог|colateral]]. O parente mais familiar desses tokens é a [[Стейблкоин|stablecoin]] com reservas num banco.\n\nPorém, não dá para colocar um lingote na blockchain. Ele fica com um custodiante. Os direitos sobre ele são formalizados por um [[Эмитент|emissor]], muitas vezes uma empresa à parte, criada especialmente para isso. E é o emissor que emite o [[Токен|token]]. A rede mostra com segurança a quem pertence o token, mas não sabe nada sobre o lingote. Percorra o esquema do ativo até o token e pergunte, em cada elo, o que acontece se ele desaparecer.",
        },
        null,
        {
          text: "Os pontos fracos são dois: se o lastro existe e se um tribunal reconhecerá o seu direito sobre ele. A primeira pergunta é respondida por verificações independentes; a segunda, pelos documentos da emissão. Sob o mesmo nome podem se esconder uma fração de propriedade, uma dívida do emissor ou apenas um contrato que replica o preço. Numa falência, a diferença é enorme: o proprietário leva o que é seu, e o credor entra na fila geral. Um “token de ação”, por exemplo, pode não dar nem voto nem os direitos de acionista.\n\n**Exemplo.** Suponha que um token seja lastreado em títulos públicos de curto prazo com rendimento de 4.5% ao ano. O emissor retém 0.5%, e sobram para você 4%. Você investe US$ 5 000 e, em meio ano, recebe 100.\n\nDiretamente, o emissor só resgata tokens a partir de US$ 100 000, por isso você os compra e vende num pequeno [[Пул ликвидности|pool]], perdendo 0.6% em cada sentido. São cerca de US$ 60, e mais 10 vão para o [[Газ|gás]]. Sobram US$ 30, ou 1.2% ao ano. Os títulos pagaram tudo o que prometeram, mas a maior parte do rendimento ficou com a embalagem. E ao risco do Estado você acrescentou os riscos do emissor, do custodiante e do contrato.\n\nO alto valor mínimo de entrada não é invenção. O fundo tokenizado BUIDL, da BlackRock, em julho de 2024 cobrava 0.5% ao ano e aceitava aplicações a partir de US$ 5 milhões. Se um produto assim lhe é oferecido a partir de cem dólares, o mais provável é que você esteja comprando o token de um intermediário que, ele mesmo, detém uma cota do fundo. A cadeia ganhou mais um elo, e o nome conhecido se refere só ao começo dela.\n\nTer a própria chave aqui não dá poder total. Tokens emitidos segundo padrões para valores mobiliários verificam a identidade do detentor, e um agente do emissor pode congelá-los ou transferi-los à força. Isso ajuda a cumprir uma decisão judicial e a recuperar um acesso perdido. Mas isso também significa que não dá para vender o token a qualquer pessoa.\n\nA [[Ликвидность|liquidez]] também não surge sozinha. Uma casa dividida em dez mil tokens continua sendo uma casa que leva meses para ser vendida. Um token de ação pode ser negociado nos fins de semana, quando a bolsa principal está fechada, e se afastar bastante do preço dela. E um token de um empréstimo privado não torna o tomador mais honesto.\n\nAntes de comprar, encontre nos documentos as respostas a cinco perguntas.\n\n- O que exatamente me pertence e pelas leis de que país?\n- Os ativos estão separados do patrimônio do emissor?\n- Quem os guarda e quem verifica isso?\n- Posso resgatar o token pessoalmente, a partir de que valor e em que prazo?\n- Quanto custam a entrada, a manutenção e a saída?\n\n**Erro comum.** Comprar o token de governança de uma plataforma que faz esse tipo de emissão e achar que ele é “lastreado em ativos reais”. Os títulos pertencem aos detentores de outros tokens. O seu pode não dar nenhum direito sobre eles.\n\n**Para lembrar.** O token muda a forma de registro, mas não melhora o ativo em si. Compare-o com a compra comum do mesmo ouro ou dos mesmos títulos, se ela estiver ao seu alcance, e decida se a conveniência vale os intermediários a mais.",
        },
        {
          q: "O explorador de blocos mostra que você tem dez tokens, cada um “equivalente a uma onça de ouro”. O que isso prova?",
          options: [
            "No cofre há dez onças registradas em seu nome",
            "Os tokens constam no seu endereço, e só isso",
            "O emissor é obrigado a entregar ouro a qualquer detentor do token",
          ],
          explain:
            "A blockchain confirma o registro dos tokens. A existência do ouro é comprovada pelas verificações do custodiante, e o direito de recebê-lo, pelas condições da emissão e pela lei.",
        },
        {
          sources: [
            "ethereum.org: tokens de ativos reais",
            "Securitize: condições do fundo BUIDL em julho de 2024",
            "ERC-3643: tokens de valores mobiliários",
          ],
        },
      ],
    },
  },
};
