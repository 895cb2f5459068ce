export default {
  id: "m07",
  src: "6ef08ea0",
  title: "Análise fundamentalista",
  summary: [
    "O sucesso do protocolo e o ganho de quem tem o token são coisas diferentes: verifique se o dinheiro dos usuários chega ao token.",
    "A emissão e os desbloqueios reduzem a sua fatia, e o preço pode cair a uma fração do que era mesmo com a rede funcionando sem falhas.",
    "Os dados da blockchain são exatos, mas o significado deles não é óbvio: pergunte como o indicador é calculado e se sai caro inflá-lo.",
  ],
  lessons: {
    "m07-1": {
      title: "A receita chega ao token?",
      blocks: [
        {
          text: "A [[Фундаментальный анализ|análise fundamentalista]] tenta entender por que um ativo deveria valer alguma coisa. Para uma ação, o ponto de partida é claro: a empresa tem lucro, e por lei o acionista é dono de uma parte dela. Um [[Токен|token]] pode não ter esse vínculo. Milhões de pessoas usam o serviço, ele arrecada taxas enormes, e quem tem o token não recebe nada.\n\nPor isso é preciso seguir o dinheiro por todo o caminho. Primeiro, os usuários pagam [[Комиссия|taxas]]. A maior parte costuma ir para quem forneceu o capital: provedores de liquidez ou depositantes. O que sobra é a [[Выручка протокола|receita do protocolo]]. Com ela se paga o desenvolvimento e se reforça o tesouro do projeto, e só depois algo pode chegar ao token. Compare no diagrama os quatro caminhos desse dinheiro: nem todos levam ao token.",
        },
        null,
        {
          text: "O dinheiro pode chegar aos detentores por três caminhos. Pode ser pago diretamente, por exemplo a quem bloqueou tokens. É usado para recomprar tokens no mercado. Ou financia a [[Сжигание|queima]]: os tokens são destruídos, e a fatia de cada token restante aumenta. A quarta opção é comum: o token dá apenas direito a voto, e o preço se sustenta na esperança de que um dia os pagamentos sejam criados.\n\nAs regras podem mudar. Na exchange Uniswap, por exemplo, após uma votação em dezembro de 2025, parte das taxas em vários pools passou a ser destinada à queima do token UNI: por exemplo, 0.05 ponto percentual de 0.30. O restante continua indo para os provedores. O que foi ligado por votação também pode ser desligado por votação.\n\n**Exemplo.** Suponha que um protocolo informe US$ 100 milhões em taxas por ano. A [[Капитализация|capitalização de mercado]] do token é de US$ 500 milhões. Só cinco vezes a arrecadação anual: parece barato. Agora vamos percorrer a cadeia.\n\n- Os provedores de liquidez ficam com US$ 85 milhões. A receita do protocolo é de US$ 15 milhões.\n- Desenvolvimento e segurança custam US$ 5 milhões. Sobram 10, que são usados para recomprar tokens.\n- A capitalização já equivale a 50 vezes essa soma anual, ou seja, a recompra rende aos detentores 2% ao ano.\n- Para manter os provedores, o protocolo distribui US$ 40 milhões por ano em tokens novos.\n\nCom uma mão o projeto recompra US$ 10 milhões em tokens, com a outra emite US$ 40 milhões. Para os detentores, o resultado é negativo: menos US$ 30 milhões, ou 6% da capitalização por ano. A distribuição não parece uma despesa, porque nenhum dólar sai do tesouro, mas quem paga por ela são justamente os detentores do token. Se, além disso, o [[FDV|FDV]] for de US$ 2 bilhões, a avaliação total equivale a 200 vezes a recompra anual.\n\nA próxima pergunta é se a receita é sustentável. Em cripto, as taxas crescem junto com a euforia, e o melhor mês multiplicado por doze produz um ano fantástico. Veja quanto o protocolo arrecadava com o mercado em queda e o que acontecia quando as recompensas eram cortadas. Leve em conta também a concorrência: código aberto é fácil de copiar, e o capital vai para onde lhe deixam uma parte maior. Nem sempre o protocolo consegue aumentar a sua parte das taxas.\n\nEssa régua não serve para tudo. O [[Bitcoin|bitcoin]] não tem fluxo de pagamentos aos detentores, e o seu preço depende da vontade das pessoas de guardar suas economias nele. No caso do ether, parte da taxa de [[Газ|gás]] é queimada, mas ao mesmo tempo há emissão para os validadores. Desses dados não se tira um único “preço justo”. A utilidade do cálculo é mais modesta: ele mostra no que você precisa acreditar para que o preço atual faça sentido.\n\n**Erro comum.** Pensar assim: “O serviço é ótimo, eu mesmo uso, então o token vai subir”. Um bom produto pode viver muito bem sem o próprio token, e a receita pode ficar com a empresa desenvolvedora e os acionistas dela.\n\n**Para lembrar.** Complete a frase: “Se o número de usuários dobrar, o detentor do token receberá mais, porque…” É preciso um mecanismo que já funcione, com números, descontados os tokens novos. Se no lugar dele só houver planos, você está comprando uma expectativa.",
        },
        {
          q: "O volume do protocolo dobrou. Todas as taxas vão para os provedores de liquidez, e o token dá apenas direito a voto. Como mudou o fluxo de caixa para os detentores do token?",
          options: ["Dobrou", "Continuou zero", "Cresceu, mas menos que o dobro"],
          explain:
            "Não há vínculo em funcionamento entre as taxas e o token. O preço pode subir pela expectativa de pagamentos futuros, mas os pagamentos em si não surgem com o aumento do volume.",
        },
        {
          sources: [
            "Documentação da Uniswap: taxas",
            "Documentação da Uniswap: parcela do protocolo",
            "EIP-1559: queima da taxa base",
          ],
        },
      ],
    },
    "m07-2": {
      title: "Tokenomics: emissão e desbloqueios",
      blocks: [
        {
          text: "A quantidade de tokens na sua carteira não muda, mas a sua fatia do projeto pode diminuir todos os dias. Isso acontece quando outra pessoa recebe tokens novos. É o que se chama de [[Разводнение|diluição]]. As regras de emissão e distribuição, ou [[Токеномика|tokenomics]], estão entre as poucas coisas sobre o futuro de um token que podem ser conhecidas com antecedência.\n\nA oferta cresce por dois caminhos. A [[Эмиссия|emissão]] cria tokens novos para validadores ou para recompensar usuários. O [[Разблокировка|desbloqueio]] libera no mercado tokens já criados, mas travados, da equipe, dos investidores iniciais e da fundação do projeto. Para o comprador, o resultado é parecido: agora há mais tokens que podem ser vendidos.\n\nA figura compara taxas anuais hipotéticas de crescimento da oferta. Leia os rótulos, porque a escala está comprimida: do contrário, as barras curtas não apareceriam ao lado das longas.",
        },
        null,
        {
          text: "Vamos calcular o que essas taxas significam com a [[Капитализация|capitalização]] inalterada. Se o número de tokens aumentar 5% em um ano, o preço de cada um cai 4.8%. Com um aumento de 40%, ele cai 28.6%, e com um aumento de 150%, 60%. Isso não é uma previsão: a demanda também muda. É uma correnteza contrária que a demanda terá de vencer antes que você ganhe alguma coisa.\n\nOs tokens travados são liberados segundo um cronograma chamado [[Вестинг|vesting]]. Muitas vezes há primeiro um período de bloqueio total, por exemplo de um ano, e depois os tokens chegam em um grande lote ou em parcelas iguais. Por isso os primeiros meses de negociação enganam: há poucos vendedores, e uma demanda pequena sobe o preço com facilidade.\n\n**Exemplo.** Suponha que haja 200 milhões de tokens em circulação a US$ 1. A partir do mês que vem, investidores iniciais e equipe começam a receber 25 milhões por mês. Já o primeiro lote acrescenta 12.5% à circulação. Em um ano chegam 300 milhões, e os tokens passam a ser 500 milhões, justamente aqueles +150%. Com a mesma capitalização, o preço será de 40 centavos.\n\nOs beneficiários vão vender? Suponha que os investidores pagaram 5 centavos. Ao preço de 40 centavos, você perde 60%, e eles ainda recebem oito vezes o que investiram. O nível que lhe parece o fundo continua sendo, para eles, um ótimo preço de saída. Se venderem ao menos metade do lote mensal, segurar o preço em um dólar exigirá US$ 12.5 milhões em novas compras, mais de US$ 400 mil por dia. Compare isso com a profundidade do [[Стакан|livro de ofertas]].\n\nIsso não quer dizer que basta abrir um [[Шорт|short]] na véspera do desbloqueio. O cronograma é conhecido por todos. O preço pode cair antes, os beneficiários podem fazer hedge ou não vender, e o short pode sair caro por causa do [[Фандинг|funding]]. A tokenomics ajuda a avaliar as condições ao longo de anos, mas não adivinha o movimento de um dia específico.\n\nNos documentos do projeto, procure quatro coisas.\n\n- Que parte da oferta já circula e quanto será acrescentado nos próximos um ou dois anos.\n- Quem vai receber esses tokens e a que preço os obteve.\n- Quem controla as fatias chamadas “comunidade” e “ecossistema”. Muitas vezes é a mesma equipe.\n- Se o limite de emissão e os prazos estão fixados no contrato ou apenas prometidos, e quem tem o direito de alterá-los.\n\nVerifique do mesmo modo os anúncios de [[Сжигание|queima]]. Se em um ano foram queimados 2 milhões de tokens e emitidos 20, a oferta cresceu 18 milhões. Já destruir uma reserva que nunca circulou reduz a emissão futura, mas não diminui os vendedores de hoje.\n\n**Erro comum.** Esperar a volta ao preço anterior sem olhar a quantidade de tokens. Se desde então ela ficou cinco vezes maior, o mesmo preço exige uma capitalização cinco vezes maior que a do auge da euforia geral.\n\n**Para lembrar.** Você compra uma fatia, e o denominador dela muda. Calcule quantos tokens estarão em circulação no fim do seu prazo e quanto a avaliação do projeto precisa subir para você ficar no zero a zero.",
        },
        {
          q: "Em um ano, os tokens em circulação dobraram, e a capitalização subiu 50%. O que aconteceu com o preço?",
          options: ["Subiu 50%", "Caiu 25%", "Caiu 50%"],
          explain:
            "O preço é a capitalização dividida pela quantidade: 1.5 / 2 = 0.75. O projeto como um todo se valorizou, mas quem apenas manteve seus tokens perdeu um quarto.",
        },
      ],
    },
    "m07-3": {
      title: "Preço e rede seguem caminhos separados",
      blocks: [
        {
          text: "Parece natural que o preço de uma moeda reflita o estado da sua rede: se as coisas vão melhor, o preço sobe; se vão pior, cai. Em períodos de meses e até de anos, essa ligação pode ser muito fraca. Dá para comprovar isso com a mais antiga das criptomoedas.\n\nTome o [[Bitcoin|bitcoin]] do início de 2021 ao fim de 2023; a fonte dos preços está indicada abaixo do gráfico. Encontre o topo e o ponto mais baixo depois dele e, em seguida, pense no que mudou na própria rede entre os dois.",
        },
        null,
        {
          text: "Pelos fechamentos diários na Binance, o preço caiu de cerca de US$ 67 500 em novembro de 2021 para US$ 15 800 em novembro de 2022, quase 77%. No fim de 2023, ele já estava acima de US$ 42 000. Durante todo esse tempo, os [[Блок|blocos]] saíram em média a cada dez minutos, as transferências foram processadas, a recompensa por bloco continuou em 6.25 BTC e o limite de emissão não mudou. O mesmo mecanismo primeiro ficou quatro vezes mais barato e depois mais de duas vezes e meia mais caro.\n\nO que mudou foram os compradores e os vendedores. Pelo menos três forças agem sobre eles.\n\n- O preço do dinheiro. Quando aplicações seguras rendem mais, menos gente quer correr risco, e muita coisa fica mais barata ao mesmo tempo.\n- Dívidas. Quem comprou com [[Плечо|alavancagem]] é obrigado a vender na queda, pense o que pensar sobre o futuro. A quebra de uma empresa arrasta consigo os credores dela.\n- As [[Нарратив|narrativas]], ou seja, histórias populares sobre por que um ativo deve se valorizar. A alta do preço torna a história mais convincente, e a história atrai novos compradores. Na queda, o ciclo gira no sentido contrário.\n\nAlém disso, o preço já embute expectativas. Uma boa notícia só o empurra para cima se for melhor do que o esperado. Por isso, uma atualização da rede muito aguardada pode sair exatamente no prazo e coincidir com uma queda: todos que queriam comprar por causa dela já compraram antes.\n\n**Exemplo.** Suponha que um protocolo gere US$ 10 milhões por ano para os detentores. Na onda de interesse, o mercado o avalia em 100 vezes a receita anual, ou seja, em US$ 1 bilhão. Você acredita que em dois anos a receita vai triplicar e acerta: ela chega a US$ 30 milhões. Mas a euforia passou, e agora esses projetos são avaliados em 20 vezes a receita anual. A [[Капитализация|capitalização]] fica em US$ 600 milhões. Sua previsão se confirmou por completo, e o investimento perdeu 40%, ainda sem contar a [[Разводнение|diluição]]. O preço inicial exigia mais do que triplicar.\n\nTenha cuidado também com gráficos em que o preço acompanha direitinho o número de usuários. A causa pode ir no sentido inverso: a alta do preço atrai especuladores, que criam endereços e pagam taxas. Nesse caso, os “indicadores fortes” são um reflexo do próprio preço e somem junto com a alta. Além disso, duas grandezas quaisquer que cresceram juntas por muito tempo parecem ligadas.\n\nEntão para que serve a [[Фундаментальный анализ|análise fundamentalista]]? Ela ajuda a descartar o que é claramente fraco e a entender em que você está apostando. Para que ela não vire autoconvencimento, anote a sua hipótese antes de comprar, de forma que ela possa se revelar falsa. “A tecnologia vai mudar o mundo” não serve. Serve algo assim: “Daqui a um ano, a receita sem tokens de recompensa vai passar de US$ 20 milhões; se ficar abaixo de 10, eu errei”. Acrescente a data do teste e o valor que você está disposto a perder.\n\n**Erro comum.** Comprar mais a cada queda dizendo “fundamentalmente nada mudou”. Em 2022, essas palavras eram verdadeiras para o bitcoin durante toda a descida. Elas não dizem onde está o fundo nem se era razoável o preço de onde a queda começou. E a recuperação do bitcoin não promete a recuperação de outra moeda.\n\n**Para lembrar.** “O projeto é bom?” e “o preço é bom?” são duas perguntas separadas. Mesmo a resposta certa para as duas não indica o prazo, por isso o investimento precisa aguentar um [[Просадка|drawdown]] longo e profundo.",
        },
        {
          label: "Ver o estado do mercado",
        },
        {
          q: "A receita do projeto subiu 50% em um ano, e o token ficou mais barato. A emissão não mudou. Que explicação é plausível?",
          options: [
            "Os dados de receita são falsos: com a receita em alta, o preço não pode cair",
            "O preço anterior já embutia um crescimento ainda mais rápido",
            "O mercado está atrasado, e agora o preço tem de subir 50%",
          ],
          explain:
            "O preço depende tanto dos resultados quanto de quanto se está disposto a pagar por eles. Se esperavam que a receita triplicasse, crescer uma vez e meia vira decepção.",
        },
        {
          sources: ["Mastering Bitcoin: mineração e consenso"],
        },
      ],
    },
    "m07-4": {
      title: "Métricas on-chain e suas armadilhas",
      blocks: [
        {
          text: "A blockchain é aberta, e nela dá para contar quase tudo: endereços, transferências, depósitos, taxas. Esses indicadores se chamam [[Ончейн-метрика|métricas on-chain]]. Eles inspiram confiança, porque um registro na blockchain é difícil de falsificar. Mas um registro autêntico ainda não torna correta a sua interpretação. A rede vê que as moedas passaram de um endereço para outro, mas não sabe quem fez isso nem por quê.\n\nO diagrama reúne indicadores populares e seus pontos fracos. Para cada um, estime quanto custaria fabricar o seu crescimento.",
        },
        null,
        {
          text: "**Endereços e transações.** Um [[Адрес|endereço]] não é uma pessoa. Um usuário pode ter milhares deles, e um único endereço de exchange atende muitos clientes. O que mais infla esse número é a expectativa de um [[Аирдроп|airdrop]], uma distribuição gratuita de tokens. Suponha que uma transação custe um centavo. Então 50 000 “usuários ativos” por dia custam US$ 500 ao dono de um programa simples. Veja quanta atividade restou alguns meses após a distribuição.\n\n**Volume.** Negociando consigo mesmo, dá para mostrar quase qualquer volume: isso é [[Фиктивная торговля|wash trading]] (negociação fictícia). Se o pool pertence à mesma pessoa, as taxas também voltam para ela. O volume de transferências também engana: nele entram o troco e as movimentações entre carteiras próprias.\n\n**Soma dos depósitos.** O [[TVL|TVL]] mostra quanto valem os ativos depositados no protocolo. É dinheiro de clientes, que pode sair amanhã. O indicador muda junto com os preços e facilmente conta as mesmas moedas várias vezes.\n\n**Exemplo.** Um protocolo tinha 10 000 ETH a US$ 2 000, ou seja, US$ 20 milhões. Um mês depois, o projeto anuncia: “O TVL subiu 35%, para US$ 27 milhões”. Mas nesse período o ether subiu para US$ 3 000. Dividimos 27 milhões por 3 000 e obtemos 9 000 ETH. Os depositantes retiraram um décimo das moedas, e o relatório fala em crescimento.\n\nAgora você envia US$ 1 000 em ether para o [[Ликвидный стейкинг|staking líquido]], dá o token de recibo como colateral, toma 700 emprestados e os deposita em um pool. Três protocolos vão registrar 1 000, 1 000 e 700. A soma simples dá US$ 2 700, embora você tenha trazido mil do seu próprio dinheiro.\n\n**Fluxos para exchanges e grandes detentores.** A notícia “uma baleia transferiu moedas para uma exchange” costuma ser lida como prenúncio de venda. Mas pode ser um depósito de colateral ou a mudança da própria exchange para uma carteira nova. Os analistas identificam a quem pertencem os endereços por indícios indiretos. E uma compra visível pode ser compensada por um short que não aparece na blockchain.\n\nAqui há uma armadilha também para quem testa ideias. Ao descobrir que um endereço pertence a uma exchange, o fornecedor de dados pode recalcular todo o histórico passado. No gráfico de hoje, o sinal antes de um crash antigo aparece com nitidez, mas naquele dia ninguém podia vê-lo. Um [[Бэктест|backtest]] honesto precisa dos dados na forma em que estavam disponíveis na época. Lembre-se também do experimento do cara ou coroa: entre centenas de métricas, algumas vão coincidir por acaso com todos os poucos topos do mercado.\n\nMerece mais confiança o que é caro de falsificar, por exemplo as taxas que os usuários pagam do próprio bolso, sem volta. Mas compare também essas taxas com as recompensas: se para cada dólar de taxas são distribuídos dois dólares em tokens, a demanda foi simplesmente comprada.\n\nDiante de um gráfico impressionante, verifique quatro coisas.\n\n- O que exatamente foi contado e se o número bate em duas fontes independentes.\n- Se o crescimento se mantém quando se conta em moedas, e não em dólares.\n- A quem ele beneficia e quanto custaria inflá-lo.\n- Com que frequência o mesmo sinal apareceu antes sem consequência nenhuma.\n\n**Erro comum.** Primeiro se apaixonar por uma moeda e depois escolher um indicador que esteja subindo. Sempre haverá um. Escolha as métricas antes de ver os valores delas.\n\n**Para lembrar.** Dados on-chain são bons para testar afirmações concretas: se as reservas existem, quantos tokens foram emitidos, se os usuários pagam. Eles só viram previsão de preço na forma de uma regra precisa que tenha passado pelo mesmo teste que qualquer ideia de trading.",
        },
        {
          q: "Só se deposita ether no protocolo. Em um mês, o TVL dele em dólares subiu 20%, e o ether subiu 50%. O que aconteceu com a quantidade de moedas depositadas?",
          options: ["Subiu 20%", "Caiu 20%", "Caiu 30%"],
          explain:
            "A quantidade é o valor dividido pelo preço: 1.2 / 1.5 = 0.8. Um quinto das moedas foi retirado, mas a alta do preço escondeu essa saída.",
        },
      ],
    },
  },
};
