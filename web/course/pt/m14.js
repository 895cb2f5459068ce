export default {
  id: "m14",
  src: "009aed67",
  title: "Impostos e regras: panorama por país",
  summary: [
    "O imposto é definido antes de tudo pela sua residência fiscal, e não pelo país da exchange nem pelo tipo de carteira.",
    "Em muitos países, a troca de uma moeda por outra também é tributada; por isso, é preciso registrar cada operação desde o primeiro dia.",
    "As regras mudam rápido, e as exchanges estão começando a repassar dados ao fisco: antes de decidir, confira a fonte original.",
  ],
  lessons: {
    "m14-1": {
      title: "Do que é feito o imposto",
      blocks: [
        {
          text: "As alíquotas variam de país para país, mas as perguntas são as mesmas em toda parte: a quem você paga, sobre quais eventos e como o lucro é calculado. Este módulo vai ajudar você a fazê-las. Ele oferece um panorama geral e não substitui uma consultoria tributária.\n\n**A quem pagar.** Normalmente, isso é definido pela [[Налоговое резидентство|residência fiscal]]: o vínculo com um país, estabelecido pelo número de dias vividos nele, pela moradia, pela família e pelo trabalho. O residente, em regra, declara a renda obtida no mundo todo. Uma exchange estrangeira ou uma carteira própria não mudam isso. Cada país tem seus critérios, de modo que, no ano da mudança, dois países podem considerar você residente ao mesmo tempo. Veja no esquema do que a resposta depende e do que não depende.",
        },
        null,
        {
          text: "**Sobre o que pagar.** O [[Налоговое событие|fato gerador]] é a ação depois da qual é preciso calcular a renda. Comprar uma moeda com moeda fiduciária, mantê-la e transferi-la entre suas próprias carteiras, na maioria das vezes, não são fatos geradores. A venda é. Em muitos países, equiparam-se a ela o pagamento de um produto com a moeda e a troca por outra moeda, inclusive por uma [[Стейблкоин|stablecoin]]; tudo isso se chama [[Выбытие|alienação]]. Recompensas de staking ou por trabalho muitas vezes já são tributadas no recebimento. Encontre no esquema as operações que você mesmo já fez.",
        },
        null,
        {
          text: "Eis por que a troca é perigosa. Você comprou uma moeda por US$ 2 000 e, em dezembro, trocou-a por outra, quando ela valia 12 000. Um lucro de 10 000 foi realizado e, com uma alíquota hipotética de 20%, você deve 2 000. Até a primavera, a nova moeda caiu para 1 500. O imposto do ano anterior agora é maior do que tudo o que lhe sobrou, embora nem um centavo tenha entrado na sua conta bancária. Se o novo prejuízo vai reduzir o lucro antigo depende do país, e muitas vezes a resposta é não.\n\n**Por quais regras.** O mesmo lucro pode ser considerado [[Прирост капитала|ganho de capital]] ou renda comum. Com o primeiro, a lei muitas vezes é mais branda, enquanto operações frequentes e o trading como atividade puxam para a segunda. Compare os critérios no esquema.",
        },
        null,
        {
          text: "**Sobre qual valor.** Em geral, tributa-se o valor da venda menos o [[Стоимость приобретения|custo de aquisição]]. Mas, se houve várias compras, qual delas você vendeu? Suponha que você comprou um BTC por 20 000, outro por 60 000 e outro por 30 000, e vendeu um e meio a 70 000, num total de 105 000.\n\nO método [[FIFO|FIFO]] (PEPS) baixa primeiro as compras mais antigas: 20 000 e metade de 60 000. O lucro é de 55 000. O [[LIFO|LIFO]] (UEPS) começa pelas últimas: 30 000 e metade de 60 000, lucro de 45 000. Pelo preço médio, o custo é de 55 000, e o lucro, de 50 000. Alterne os métodos e veja quais compras ficam sem baixa.",
        },
        null,
        {
          text: "Um lucro menor hoje significa que no saldo ficam moedas mais baratas e que, ao vendê-las, o lucro será maior. Se você vender tudo, o total pelos três métodos será o mesmo. Nem todo lugar permite escolher o método: muitas vezes, ele é definido por lei.\n\nQualquer cálculo exige registros: data, moeda, quantidade, preço na moeda do seu país, taxa, plataforma ou número da transação. Marque também as transferências para você mesmo; do contrário, fica difícil distingui-las de uma venda. Exporte o histórico regularmente: uma exchange que fechou não vai enviá-lo. Os testes deste programa não levam impostos em conta; assim, uma estratégia que opera com frequência pode, na prática, ficar mais atrás do buy and hold do que mostra o relatório.\n\n**Um erro comum** é achar que o imposto só surge quando o dinheiro é sacado para o cartão.\n\n**Para lembrar.** Descubra sua residência fiscal, a lista de fatos geradores e o método de apuração antes de começar a operar. Ao realizar um lucro, lembre que parte dele pode já não ser sua.",
        },
        {
          q: "Você comprou uma moeda por 1 000, transferiu-a para a sua carteira quando o preço era 1 500 e trocou-a por stablecoins quando o preço era 1 800. Qual é o lucro num país em que a troca é considerada alienação?",
          options: ["0", "800", "300"],
          explain:
            "Uma transferência para si mesmo normalmente não muda nem o dono nem o [[Стоимость приобретения|custo de aquisição]]. O lucro surge na troca: 1 800 − 1 000.",
        },
      ],
    },
    "m14-2": {
      title: "Dez jurisdições e a troca de informações",
      blocks: [
        {
          text: "As listas de “países com imposto zero sobre cripto” reduzem tudo a um número. Mas a alíquota não diz sobre o que ela incide nem se a sua exchange pode ser usada legalmente nesse país. Vamos comparar nove países e a União Europeia em cinco perguntas. Este é um panorama baseado em fontes de no máximo meados de 2026, e não uma consultoria tributária.\n\nAlterne as etapas e acompanhe uma única linha, por exemplo a do seu país. A cor indica apenas de forma grosseira o quanto a regra é favorável a uma pessoa física. Ela não serve como avaliação do país nem da confiabilidade das suas exchanges.",
        },
        {
          steps: [
            "Imposto sobre o lucro: da isenção para investimentos pessoais a altas alíquotas progressivas. A isenção quase sempre tem condições.",
            "Troca de moeda por moeda. Onde ela é tributada, é preciso calcular cada operação, mesmo sem sacar dinheiro.",
            "Licenças de exchanges. Em alguns lugares, é uma supervisão completa; em outros, basicamente um registro para prevenção à lavagem de dinheiro.",
            "Alavancagem e derivativos. Para pessoas físicas, muitas vezes são restritos ou proibidos, mesmo quando é permitido comprar as próprias moedas.",
            "Troca de informações fiscais. O que difere, sobretudo, são os prazos: primeiro os dados são coletados, depois repassados.",
          ],
        },
        {
          text: "**Mesma alíquota, valores diferentes.** Vejamos dois países fictícios com imposto de 20%. No primeiro, toda troca é tributada; no segundo, só a conversão para moeda fiduciária. Você investiu 1 000, a moeda dobrou, você a trocou por outra, e esta também dobrou. No primeiro país, depois da troca você paga 200, reinveste 1 800, chega a 3 600 e paga mais 360. Sobram 3 240. No segundo, você chega a 4 000, paga 600 e fica com 3 400. O momento do pagamento importa tanto quanto a alíquota.\n\n**O que uma licença garante.** A [[Лицензия криптобиржи|licença de exchange de criptoativos]] significa que a plataforma tem um órgão supervisor, requisitos de funcionamento e um endereço para reclamações. Por si só, ela não promete ressarcimento em caso de falência nem protege contra a queda do preço. Sob a mesma marca, muitas vezes atuam várias empresas em países diferentes. Descubra no contrato qual delas atende você e procure justamente essa empresa no registro do site do regulador.\n\nAs restrições à [[Плечо|alavancagem]] costumam valer para [[Розничный клиент|clientes de varejo]], ou seja, pessoas sem status de profissional. Se o site abre e o botão funciona, isso ainda não quer dizer que o serviço é permitido para você. Ao informar um país que não é o seu, você viola o contrato e corre o risco de ter a conta bloqueada justamente na hora de sacar.\n\n**O que o fisco vai saber.** O [[CARF|CARF]] é o padrão internacional de reporte de criptoativos desenvolvido pela OCDE. A plataforma apura a residência fiscal do cliente e, uma vez por ano, informa as operações dele à autoridade fiscal do próprio país, que repassa os dados ao país do cliente. Segundo notícias do início de 2026, 48 jurisdições estão coletando dados de 2026 para trocá-los em 2027. Entre elas estão o Reino Unido, o Japão, a África do Sul e a maioria dos países da União Europeia. Encontre o seu país no esquema; as datas futuras são planos e podem mudar.",
        },
        null,
        {
          text: "O CARF não cria imposto novo: ele torna visíveis operações que já deveriam ser declaradas antes. Ao mesmo tempo, o relatório da plataforma não é um cálculo pronto. Se você comprou e vendeu uma moeda cinquenta vezes, cerca de US$ 2 000 de cada vez, ele vai mostrar vendas de 100 000, embora você possa ter ganhado 300. E, para moedas que vieram de outra carteira, a exchange não sabe o preço de compra. Só os seus registros vão ajudar a explicar a diferença.\n\n**Um erro comum** é concluir que não é preciso pagar até a troca de informações começar. A obrigação de declarar a renda não depende dela, e o histórico na blockchain fica guardado para sempre. Ao receber os dados de um ano novo, o fisco pode perguntar de onde as moedas vieram nos anos anteriores.\n\n**Para lembrar.** Imposto, permissão para operar e reporte são três conjuntos diferentes de regras. A resposta para um deles não diz nada sobre os outros dois.",
        },
        {
          q: "O seu país só vai começar a receber dados do CARF daqui a dois anos. O que isso muda para o lucro obtido agora?",
          options: [
            "Ele não é tributado enquanto a troca de informações não começar",
            "Nada: se ele é tributado, quem decide é a lei em vigor",
            "O imposto sobre ele será retido e recolhido mais tarde pela própria exchange",
          ],
          explain:
            "O [[CARF|CARF]] define quem repassa informações e a quem. Ele não cria nem elimina impostos e não encarrega as exchanges de retê-los.",
        },
        {
          sources: ["CoinsPaid Media: 48 países começam a coletar dados"],
        },
      ],
    },
    "m14-3": {
      title: "África do Sul",
      blocks: [
        {
          text: "**Este é um panorama, e não uma consultoria tributária.** As regras mudam todo ano, e as fontes da lição são de no máximo meados de 2026. Antes de decidir, consulte o fisco do seu país ou um consultor. Os cálculos dos exemplos são simplificados.\n\nNa África do Sul, a pergunta principal é: você investia ou operava? Conforme a resposta, o imposto sobre o mesmo lucro pode ser várias vezes maior ou menor. O lucro do trading é considerado renda comum e tributado pela [[Прогрессивная шкала|tabela progressiva]], com alíquota de até 45%. O lucro de um investimento de longo prazo é considerado [[Прирост капитала|ganho de capital]], e sobre ele, na prática, não se cobra mais de 18%. Veja as duas primeiras linhas do cartão: a seguir, vamos analisá-las com números.",
        },
        null,
        {
          text: "**De onde vêm os 18%.** Não existe aqui uma alíquota própria para ganho de capital. Do ganho líquido do ano desconta-se uma [[Необлагаемый минимум|faixa de isenção]], e 40% do restante é somado às demais rendas. Quarenta por cento da alíquota máxima de 45% dão exatamente 18. A faixa de isenção era de 40 000 rands. O orçamento de 2026 propôs elevá-la para 50 000 a partir de 1º de março de 2026; não conseguimos confirmar se essa mudança foi aprovada.\n\n**Exemplo.** Você comprou moedas por 100 000 rands e vendeu por 300 000. Não houve outras vendas no ano. Suponha que toda a renda adicional caia, no seu caso, na [[Предельная ставка|alíquota marginal]] de 30%; é um número hipotético.\n- Como ganho de capital: de 200 000 descontamos 40 000, tomamos 40% do restante e obtemos 64 000. O imposto é de 19 200 rands.\n- O mesmo com faixa de isenção de 50 000: a renda aumenta em 60 000, e o imposto é de 18 000.\n- Como renda de trading: todos os 200 000 são tributados, e o imposto é de 60 000 rands.\n\nA diferença é de mais que o triplo, e não dá para escolher a opção que preferir. A natureza do lucro é definida pelas circunstâncias: por que você comprou, por quanto tempo manteve, com que frequência operou. Quem tem um robô de grid fazendo cem operações por semana vai ter dificuldade para se dizer investidor de longo prazo. Se você tem tanto economias em moedas quanto trading ativo, contas e registros separados ajudam a mostrar o que é o quê.\n\n**A troca também conta.** Trocar uma moeda por outra é uma [[Выбытие|alienação]]. Se, no nosso exemplo, em vez de vender as moedas você as tivesse trocado por stablecoins no valor de 300 000 rands, o lucro seria o mesmo. Ele é calculado em rands, então o câmbio também importa. Mil stablecoins de dólar compradas a 17 rands e vendidas a 19 rendem 2 000 rands de lucro, embora em dólares nada tenha mudado.\n\n**Plataformas.** Em 19 de outubro de 2022, o regulador FSCA reconheceu os criptoativos como produto financeiro. Os prestadores de serviços precisam de uma licença pela lei de consultoria e intermediação financeira, a FAIS; os pedidos são aceitos desde junho de 2023. Mas ela não cobre tudo. Uma plataforma que, em nome próprio, fecha com clientes [[Контракт на разницу (CFD)|contratos por diferença (CFDs)]] precisa de uma licença separada de provedora de derivativos de balcão. Por isso, a frase “licenciada pela FSCA” ainda não significa que a empresa pode oferecer a você operações alavancadas. Não encontramos nas fontes um limite numérico de alavancagem para pessoas físicas.\n\n**Dados.** O padrão [[CARF|CARF]] vale na África do Sul desde 1º de março de 2026. Parta do princípio de que as informações sobre suas operações vão chegar ao fisco, o SARS. Os valores em vigor e o procedimento de declaração estão na seção sobre criptoativos do site dele.\n\n**Um erro comum** é ouvir falar dos 18% e aplicá-los ao trading ativo. Esse é o teto apenas para o ganho de capital.\n\n**Para lembrar.** Na África do Sul, primeiro se define a natureza do lucro, e só depois se calcula o imposto. Guarde registros que comprovem tanto os valores quanto o objetivo das compras.",
        },
        {
          q: "O ganho de capital do ano é de 90 000 rands. Suponha que a faixa de isenção seja de 40 000 e a sua alíquota marginal, de 30%. Qual é o imposto?",
          options: ["20 000 rands", "6 000 rands", "15 000 rands"],
          explain:
            "Depois da dedução, restam 50 000. Entram na renda 40% disso, ou seja, 20 000, e é sobre esse valor que se aplicam os 30%. Quarenta por cento é a fração incluída na renda, não a alíquota do imposto.",
        },
        {
          sources: [
            "AJM Tax: criptoativos na declaração",
            "TokenTax: impostos sobre criptomoedas na África do Sul",
            "Business Day: limites no orçamento de 2026",
            "Masthead: licenças de prestadores de serviços",
            "DLA Piper: licenças de plataformas de negociação",
            "Cape Times: início da vigência do CARF",
          ],
        },
      ],
    },
    "m14-4": {
      title: "EUA",
      blocks: [
        {
          text: "**Este é um panorama, e não uma consultoria tributária.** As regras mudam todo ano, e as fontes da lição são de no máximo meados de 2026. Antes de decidir, consulte o fisco do seu país ou um consultor. Os cálculos dos exemplos são simplificados.\n\nO fisco dos EUA, o IRS, considera a criptomoeda um bem. Dessa definição curta decorre quase todo o resto. Quando você se desfaz de um bem, surge um [[Прирост капитала|ganho de capital]] ou uma perda, e não importa o que recebeu em troca: dólares, outra moeda ou um notebook. No cartão, repare que há duas alíquotas e que a escolha entre elas depende do tempo.",
        },
        null,
        {
          text: "**A fronteira é de um ano.** Se o [[Срок владения|prazo de detenção]] foi de um ano ou menos, o lucro é tributado como renda comum, pela tabela federal de 10 a 37%. Se foi de mais de um ano, pelas alíquotas reduzidas de 0, 15 ou 20%, conforme a renda total. Essas alíquotas vêm de uma fonte de anos anteriores, e não verificamos os limites das faixas para 2026. Impostos estaduais e possíveis adicionais não entram na lição.\n\n**Exemplo.** Moedas compradas por US$ 20 000 valem 30 000 onze meses depois. Suponha que a sua [[Предельная ставка|alíquota marginal]] seja de 24% e a reduzida, de 15%. Vendendo agora, você paga 2 400 e fica com 27 600. Vendendo pelo mesmo preço dois meses depois, paga 1 500 e fica com 28 500.\n\nEsperar economiza US$ 900, mas ninguém vai garantir o preço para você. Se ele cair 10% nesse período, a venda rende 27 000, o imposto é de 1 050, e você fica com 25 950 em mãos. O ganho fiscal aqui equivale a apenas alguns por cento da posição, ou seja, a um movimento comum da moeda em um ou dois dias.\n\n**A troca zera o relógio.** Ao trocar BTC por ETH, você realiza o resultado do BTC e passa a ter uma nova compra de ETH, com data e [[Стоимость приобретения|custo de aquisição]] próprios. Por isso, uma estratégia que troca de posição todo mês nunca chega à alíquota reduzida. Ao compará-la com o buy and hold, lembre que, depois dos impostos, a diferença pode ser outra.\n\nCom as compras é a mesma coisa. Você pagou um notebook com moedas no valor de US$ 1 500, que um dia lhe custaram 500. Na loja, parecia um gasto; na declaração, será uma venda com lucro de 1 000. Um cartão que vende um pouco de criptomoeda a cada pagamento cria um registro desses a cada cafezinho.\n\n**Reporte.** As vendas a partir de 2025 são informadas pelas corretoras no [[Форма 1099-DA|Formulário 1099-DA]]. O IRS lembra à parte: é preciso declarar o lucro quer você tenha recebido o formulário, quer não. Se as moedas chegaram à corretora vindas da sua carteira, ela pode não saber por quanto você as comprou; por isso, confira o formulário com os seus registros. Segundo análises do setor, os EUA pretendem aderir à troca de informações do [[CARF|CARF]] mais tarde que muitos: coleta a partir de 2028, repasse a partir de 2029. Considere essas datas preliminares.\n\n**Plataformas e alavancagem.** Uma exchange se registra em nível federal como prestadora de serviços monetários e normalmente obtém licenças em cada estado separadamente. Por isso, o conjunto de serviços disponíveis depende de onde você mora. Os [[Дериватив|derivativos]] são fiscalizados pela CFTC, que já puniu grandes exchanges estrangeiras por operarem sem registro. Em junho de 2026, noticiou-se que uma exchange americana regulada obteve autorização para um [[Бессрочный фьючерс (перп)|futuro perpétuo]] de bitcoin; contratos sobre outros ativos estão sendo analisados um a um. Essa autorização não se estende às plataformas estrangeiras.\n\n**Um erro comum** é incluir na declaração só o que veio no formulário e esquecer as trocas feitas na própria carteira.\n\n**Para lembrar.** Nos EUA, cada lote de moedas precisa de duas datas e dois valores: quando e por quanto foi obtido, quando e por quanto foi entregue.",
        },
        {
          q: "Você manteve BTC por três anos, trocou-o por ETH e, dois meses depois, vendeu o ETH por dólares. As duas operações deram lucro. Como elas são tributadas?",
          options: [
            "Todo o lucro é de longo prazo: o dinheiro ficou em moedas por mais de um ano",
            "O lucro do BTC é de longo prazo; o do ETH, de curto prazo",
            "Só a venda do ETH é tributada; a troca não conta",
          ],
          explain:
            "A troca é uma [[Выбытие|alienação]] do BTC depois de três anos de detenção. Para o ETH, o prazo começou no dia da troca e foi de dois meses.",
        },
        {
          sources: [
            "IRS: guia sobre ativos digitais",
            "Green Trader Tax: criptomoeda como bem",
            "TaxBit: alíquotas de ganho de capital, dados de 2018",
            "Kaufman Accounting: troca de moedas virtuais",
            "Dilendorf: licenças para exchanges",
            "Astraea: competências da CFTC",
            "ChainFilings: declaração da CFTC sobre contratos perpétuos",
            "Followin: cronograma de adesão ao CARF",
          ],
        },
      ],
    },
    "m14-5": {
      title: "União Europeia",
      blocks: [
        {
          text: "**Este é um panorama, e não uma consultoria tributária.** As regras mudam todo ano, e as fontes da lição são de no máximo meados de 2026. Antes de decidir, consulte o fisco do seu país ou um consultor. Os cálculos dos exemplos são simplificados.\n\nA expressão “imposto europeu sobre criptomoedas” engana: esse imposto não existe. O que se tornou comum na União Europeia foram as regras para plataformas e a troca de informações; quanto pagar, cada país decide. Ao ler o cartão, divida as linhas dele nesses dois grupos.",
        },
        null,
        {
          text: "**Uma história em três países.** Uma pessoa comprou uma moeda por 10 000 euros. Oito meses depois, quando ela valia 16 000, trocou-a por outra. Catorze meses mais tarde, vendeu a segunda moeda por 20 000. Ela não tem outros criptoativos. No total, ganhou 10 000 euros.\n\nNa **Alemanha**, o que decide é o [[Срок владения|prazo de detenção]]. A venda ou a troca nos doze meses seguintes à compra é tributada; as posteriores, em geral, não. Portanto, serão tributados os 6 000 euros da troca, embora a pessoa não tenha recebido dinheiro nenhum naquele momento. Já os 4 000 ganhos com a segunda moeda, em regra, ficam isentos: ela a manteve por mais de um ano.\n\nNa **França**, a troca de moeda por moeda não é tributada. O imposto surge na conversão para moeda fiduciária, a uma alíquota única de 31.4%; para valores muito pequenos, há um limite de isenção de 305 euros. No nosso exemplo, isso dá 3 140 euros sobre todo o lucro, e o longo prazo de detenção não muda nada.\n\nNa **Áustria**, vale uma alíquota única de 27.5%, e a troca entre moedas muitas vezes não é considerada [[Выбытие|alienação]]. Se for assim também no nosso caso, o imposto na venda será de 2 750 euros.\n\nAs ações são as mesmas, mas diferem tanto o valor tributado quanto o ano do pagamento. Um hábito inofensivo na França, como esperar a queda passar em stablecoins, pode criar imposto na Alemanha e zerar o prazo acumulado. Os demais países do bloco têm suas próprias combinações de regras, e não dá para adivinhá-las pelos vizinhos.\n\n**Regras comuns para plataformas.** O regulamento [[MiCA|MiCA]] exige que o prestador de serviços de criptoativos obtenha autorização. O fim do período de transição está marcado para 1º de julho de 2026: as empresas sem autorização precisam encerrar as atividades. O registro é mantido pelo regulador europeu, a ESMA. Procure nele a pessoa jurídica do seu contrato, não o nome do aplicativo. A autorização se refere à empresa; ela não significa que o regulador aprovou as moedas da lista dela nem que vai ressarcir a queda delas.\n\n**Alavancagem.** Para [[Розничный клиент|clientes de varejo]], a alavancagem em [[Контракт на разницу (CFD)|contratos por diferença (CFDs)]] de criptomoedas não pode passar de 2: com 1 000 euros de colateral, a posição é de no máximo 2 000. Em fevereiro de 2026, a ESMA declarou que os [[Бессрочный фьючерс (перп)|futuros perpétuos]], seja qual for o nome que recebam, provavelmente também se enquadram nessas restrições. Se oferecerem a você alavancagem de 50, descubra qual empresa está fazendo isso e de qual proteção estão pedindo que você abra mão.\n\n**Troca de informações.** Pela diretiva [[DAC8|DAC8]], desde 1º de janeiro de 2026 as plataformas coletam dados sobre as operações dos clientes e os repassam anualmente às autoridades fiscais. É o equivalente europeu do [[CARF|CARF]]. Uma conta numa exchange de um país vizinho do bloco não leva o seu imposto para lá: as informações se destinam ao país em que você é residente. É por isso que a plataforma pede o seu número de identificação fiscal.\n\n**Um erro comum** é ler que “na Europa não há imposto depois de um ano” e aplicar a regra alemã em outro país. O mesmo erro comete um programa de apuração configurado com o país errado.\n\n**Para lembrar.** Verifique a autorização da plataforma no registro europeu comum, e o imposto, na lei do seu país. Antes de tudo, descubra se lá a troca é tributada e se o prazo de detenção importa.",
        },
        {
          q: "Um residente fiscal da França opera numa exchange que obteve autorização MiCA na Alemanha. Ele vendeu por euros uma moeda que manteve por dois anos. Quais regras fiscais se aplicam?",
          options: [
            "As alemãs: a exchange opera com autorização alemã",
            "As francesas: ele é residente da França",
            "As europeias únicas, definidas pelo MiCA",
          ],
          explain:
            "O [[MiCA|MiCA]] regula as plataformas e não define impostos. A isenção alemã após um ano de detenção não se aplica a um residente da França.",
        },
        {
          sources: [
            "Bitpanda Academy: impostos na Alemanha e na Áustria",
            "Straderz: imposto sobre criptoativos na França",
            "FMA, regulador da Áustria: fim do período de transição do MiCA",
            "ESMA: restrições a contratos por diferença, reedição",
            "Finance Magnates: a ESMA sobre futuros perpétuos",
            "KCG Partners: reporte pela DAC8",
          ],
        },
      ],
    },
    "m14-6": {
      title: "Reino Unido",
      blocks: [
        {
          text: "**Este é um panorama, e não uma consultoria tributária.** As regras mudam todo ano, e as fontes da lição são de no máximo meados de 2026. Antes de decidir, consulte o fisco do seu país ou um consultor. Os cálculos dos exemplos são simplificados.\n\nO fisco britânico, o HMRC, costuma tratar as moedas de uma pessoa física como investimento, sobre o qual se paga imposto sobre [[Прирост капитала|ganho de capital]]. Duas particularidades são as que mais confundem os iniciantes. O ano fiscal vai de 6 de abril a 5 de abril, então não dá para copiar na declaração o relatório anual da exchange de janeiro a dezembro. E as compras de uma mesma moeda se fundem num caldeirão comum. No cartão, repare também na linha sobre derivativos: ela é uma das mais rígidas aqui.",
        },
        null,
        {
          text: "**Como funciona o caldeirão.** Para cada tipo de token, mantém-se um [[Пул стоимости|pool de custo]] próprio: a quantidade total e o custo total. Uma compra aumenta os dois números. Na venda, baixa-se uma fração do custo igual à fração das moedas vendidas. Não é possível escolher qual compra exatamente você está vendendo, mesmo que as moedas estejam em exchanges diferentes. Para compras próximas no tempo da venda, consulte o procedimento especial no guia do HMRC; no exemplo, não há compras assim.\n\nSuponha que você comprou uma moeda por 10 000 libras e, um ano depois, uma segunda por 30 000. No pool há duas moedas e 40 000 de custo, 20 000 para cada uma. Mais um ano depois, você troca uma delas por outro token quando ela vale 35 000. A troca, assim como pagar uma compra, é considerada [[Выбытие|alienação]]. O ganho é de 35 000 − 20 000 = 15 000 libras. No pool antigo fica uma moeda com custo de 20 000, e o novo token ganha um pool próprio com custo de 35 000.\n\nRepare como isso contraria a intuição. Você pode achar que entregou a segunda moeda e ganhou 5 000. O aplicativo da exchange pode mostrar a mesma coisa. Para o imposto, o número certo é outro, três vezes maior.\n\n**Quanto pagar.** O imposto surge quando o ganho total do ano passa da [[Необлагаемый минимум|faixa de isenção]]. Segundo fontes secundárias, em 2025/26 ela era de 3 000 libras, e as alíquotas, desde 30 de outubro de 2024, são de 18% e 24%. Não confirmamos com o próprio fisco os valores para 2026/27. Com esses números, no exemplo são tributadas 12 000 libras, e o imposto fica entre 2 160 e 2 880, conforme as suas outras rendas. A isenção é uma só para todos os ganhos do ano: se uma venda de ações já a consumiu, não sobra nada para as moedas.\n\n**Plataformas.** As empresas de cripto são obrigadas a se registrar no regulador FCA pelas regras de prevenção à lavagem de dinheiro. Esse registro não equivale a uma supervisão financeira completa e não é um seguro para as suas moedas. Um regime mais completo está sendo preparado: a recepção de pedidos foi marcada para 30 de setembro de 2026, e a entrada em vigor é esperada para 25 de outubro de 2027.\n\n**Alavancagem.** É proibido oferecer a [[Розничный клиент|clientes de varejo]] [[Дериватив|derivativos]] de criptomoedas. Desde 8 de outubro de 2025, eles têm acesso a notas negociadas em bolsa (ETNs) referenciadas em criptoativos, ou seja, títulos que acompanham o preço de uma moeda, mas isso não derrubou a proibição dos derivativos. As estratégias do curso que precisam de um futuro, incluindo o [[Carry|carry]], continuam sendo apenas didáticas para esse cliente.\n\n**Dados.** As plataformas coletam informações pelo padrão [[CARF|CARF]] desde 1º de janeiro de 2026; os primeiros relatórios devem chegar em maio de 2027.\n\n**Um erro comum** é calcular o lucro separadamente em cada exchange. Você tem um único pool para cada token, e para ele é preciso o histórico de todas as contas e carteiras desde a primeira compra.\n\n**Para lembrar.** No Reino Unido, o custo é calculado pela média, a troca é tributada e o ano termina em 5 de abril. Mantenha uma apuração única em libras.",
        },
        {
          q: "Em anos diferentes, você comprou 3 moedas a 1 000 libras cada e 1 moeda por 5 000. Muito depois, vendeu uma por 4 000. Qual é o resultado pela regra do pool?",
          options: ["Ganho de 3 000 libras", "Ganho de 2 000 libras", "Perda de 1 000 libras"],
          explain:
            "No [[Пул стоимости|pool]] há quatro moedas e 8 000 de custo, 2 000 para cada uma. Um ganho de 3 000 resultaria da baixa da compra mais antiga, e uma perda, da baixa da última.",
        },
        {
          sources: [
            "HMRC: imposto na venda de criptoativos",
            "PANews: alíquotas do imposto, resumo",
            "Panorama das regras britânicas: faixa de isenção",
            "FCA: registro e novo regime",
            "Lewis Silkin: ETNs e proibição de derivativos",
            "Ryans: reporte das plataformas a partir de 2026",
          ],
        },
      ],
    },
    "m14-7": {
      title: "Rússia",
      blocks: [
        {
          text: "**Este é um panorama, e não uma consultoria tributária.** As regras mudam todo ano, e as fontes da lição são de no máximo meados de 2026. Antes de decidir, consulte o fisco do seu país ou um consultor. Os cálculos dos exemplos são simplificados.\n\nNa Rússia, as regras fiscais para criptomoedas surgiram antes das regras para negociá-las. Daí um equívoco comum: se o mercado não está totalmente regulamentado, não há sobre o que pagar. No entanto, a Lei nº 418-FZ, em vigor desde 1º de janeiro de 2025, reconhece a [[Цифровая валюта|moeda digital]] como bem e tributa a renda obtida com ela. A venda e a mineração, por sua vez, ficam isentas do imposto sobre valor agregado. No cartão, separe as normas em vigor do que, na época das nossas fontes, era apenas um projeto de lei.",
        },
        null,
        {
          text: "**Alíquotas.** Segundo notícias da imprensa sobre a lei, a renda de vendas é tributada à alíquota de 13% até 2.4 milhões de rublos por ano e de 15% acima desse valor. É uma [[Прогрессивная шкала|tabela progressiva]]: a alíquota maior só se aplica ao excedente. Do valor da venda descontam-se os custos de compra, mas apenas os comprovados por documentos.\n\n**Exemplo.** Um residente comprou moedas por 1 milhão de rublos e vendeu por 4 milhões; ele não tem outras rendas que afetem o limite. São tributados 3 milhões. Sobre os primeiros 2.4 milhões, o imposto é de 312 000; sobre os 600 000 restantes, de 90 000. No total, 402 000 rublos.\n\nAgora suponha que ele comprou de um conhecido, em dinheiro vivo, e não tem como comprovar o custo. Se todo o valor da venda for tributado, o resultado será 312 000 mais 15% de 1.6 milhão, ou seja, 552 000. A falta de documentos custou 150 000 rublos. No trading ativo, a diferença é ainda mais visível: o valor de cem vendas pode ser muitas vezes maior que o lucro e que o próprio capital.\n\nPor isso, guarde toda a cadeia: extrato bancário, ficha da operação, relatório da exchange, número da transação. Isso é especialmente importante no [[P2P|P2P]]: o extrato só mostra uma transferência para um desconhecido, e, sem os dados da plataforma, é impossível ligá-la à compra de moedas. É melhor descobrir de antemão quais documentos a inspeção fiscal vai aceitar.\n\n**Prazos.** A renda é informada na [[Налоговая декларация|declaração de imposto de renda]] pelo formulário 3-NDFL até 30 de abril do ano seguinte, e o imposto é pago até 15 de julho. Uma exchange estrangeira não fará isso por você. O cálculo precisa ser feito em rublos, então pode surgir lucro só pela desvalorização do rublo.\n\n**Troca.** Advogados atuantes na área consideram que trocar BTC por USDT também gera renda: você paga um bem com outro. Não encontramos esclarecimentos do próprio fisco sobre isso. A abordagem cautelosa é registrar o valor em rublos de cada troca e esclarecer o procedimento antes de entregar a declaração. Para a mineração, as regras precisam ser verificadas à parte.\n\n**Negociação.** Em abril de 2026, a Duma Estatal aprovou em primeira leitura um projeto de lei pelo qual os participantes do mercado passam a ser licenciados pelo Banco da Rússia, e os pagamentos com criptomoeda dentro do país ficam proibidos. Para investidores comuns, o projeto prevê um teste, e discutiu-se um limite de compras de 300 000 rublos por ano. Não conseguimos confirmar se o projeto virou lei, com quais limites nem a partir de quando. Verifique isso no site do Banco da Rússia.\n\nOs [[Дериватив|derivativos]] atrelados a criptomoedas, segundo anúncio do Banco da Rússia de maio de 2025, só podem ser oferecidos a [[Квалифицированный инвестор|investidores qualificados]] e sem entrega das próprias moedas. A participação da Rússia na troca de informações do [[CARF|CARF]] não foi confirmada pelas nossas fontes. Isso não afeta a obrigação de declarar, e o banco vê os créditos no cartão de qualquer forma.\n\n**Um erro comum** é começar a juntar documentos no ano da venda. A compra pode ter acontecido cinco anos antes, numa exchange à qual você não tem mais acesso.\n\n**Para lembrar.** Na Rússia, a renda com criptomoedas é declarada por conta própria, e o valor do imposto depende de você conseguir comprovar os custos.",
        },
        {
          q: "A renda tributável da venda de moedas no ano é de 2.5 milhões de rublos. Qual é o imposto com alíquotas de 13% até 2.4 milhões e de 15% acima disso?",
          options: ["375 000 rublos", "327 000 rublos", "325 000 rublos"],
          explain:
            "Sobre 2.4 milhões incidem 312 000, e os 15% só recaem sobre os 100 000 excedentes: mais 15 000. Passar do limite não eleva a alíquota sobre o valor inteiro.",
        },
        {
          sources: [
            "Digital Policy Alert: Lei nº 418-FZ",
            "DexNews: alíquotas do imposto, resumo de uma notícia da TASS",
            "GMT Legal: como declarar a renda",
            "CryptoreNews: opiniões de advogados sobre a troca",
            "ChainCatcher: primeira leitura do projeto de lei",
            "Banco da Rússia: instrumentos para investidores qualificados",
          ],
        },
      ],
    },
    "m14-8": {
      title: "Emirados Árabes Unidos, Singapura e Hong Kong",
      blocks: [
        {
          text: "**Este é um panorama, e não uma consultoria tributária.** As regras mudam todo ano, e as fontes da lição são de no máximo meados de 2026. Antes de decidir, consulte o fisco do seu país ou um consultor. Os cálculos dos exemplos são simplificados.\n\nEssas três jurisdições costumam ser chamadas de livres de impostos. Para investimentos pessoais, isso está perto da verdade, mas cada uma tem um limite a partir do qual os investimentos viram [[Предпринимательский доход|atividade empresarial]]. E imposto brando não significa, de forma alguma, acesso livre à alavancagem. Nos três cartões, compare a primeira linha com a quarta.\n\n**Emirados Árabes Unidos.** Aqui não há imposto de renda nem imposto sobre [[Прирост капитала|ganho de capital]] para pessoas físicas. As empresas pagam 9% sobre o lucro acima de 375 000 dirhams. Um negócio conduzido por pessoa física entra nesse imposto quando o faturamento anual passa de um milhão de dirhams, sendo que a renda de investimentos pessoais não é considerada atividade empresarial.",
        },
        null,
        {
          text: "Suponha que duas pessoas ganharam 575 000 dirhams cada. A primeira vendeu as próprias economias antigas em moedas e não paga imposto. A segunda toca um negócio de câmbio com faturamento de vários milhões e vai pagar 9% sobre 200 000, ou seja, 18 000.\n\nEm Dubai, as exchanges são licenciadas pelo regulador VARA, e os [[Дериватив|derivativos]] exigem uma autorização separada. As regras do regulador de 31 de março de 2026 permitem o acesso de [[Розничный клиент|clientes de varejo]] a eles com alavancagem de no máximo cinco. Essas informações não podem ser estendidas aos outros emirados. A coleta de dados do [[CARF|CARF]] está prevista para 2027, e a primeira troca, para 2028.\n\n**Singapura.** O lucro de um investimento pessoal, em regra, não é tributado, enquanto o lucro do trading como atividade é. Eles se distinguem pelo objetivo da compra, pela frequência das operações e pelo prazo de detenção. A troca de moeda por moeda segue a mesma regra. Quem comprou uma moeda e a vendeu cinco anos depois e quem vive de operações diárias podem receber respostas diferentes com o mesmo lucro.",
        },
        null,
        {
          text: "A exchange precisa de uma licença do regulador MAS pela lei de serviços de pagamento. Com os clientes pessoas físicas, a abordagem é rígida: pelas medidas introduzidas a partir de meados de 2024, as plataformas não podem lhes dar crédito nem alavancagem, nem aceitar cartões de crédito locais. Segundo análises do setor, a coleta de informações do CARF começará em 2027, e a troca, em 2028.\n\n**Hong Kong.** Aqui também não há imposto sobre ganho de capital. Mas o trading conduzido como negócio é tributado pelo imposto sobre o lucro, se a fonte desse lucro estiver em Hong Kong. A posição do órgão fiscal está exposta no esclarecimento DIPN 39.",
        },
        null,
        {
          text: "Uma plataforma centralizada que opera em Hong Kong ou anuncia seus serviços lá precisa de licença da comissão SFC. Pelas regras de fevereiro de 2026, os [[Бессрочный фьючерс (перп)|futuros perpétuos]] só estão disponíveis para investidores profissionais. Um projeto de lei publicado em maio de 2026 propõe adotar o CARF a partir de 1º de janeiro de 2027; não confirmamos sua aprovação.\n\nSobre a troca de moeda por moeda nos Emirados Árabes Unidos e em Hong Kong, nossas fontes não falam diretamente. Que ela não seja tributada para o investidor pessoa física é apenas uma inferência a partir da regra geral.\n\n**Os benefícios pertencem aos residentes.** Uma conta numa exchange de Dubai, e mesmo um visto local, não encerram por si sós a sua [[Налоговое резидентство|residência fiscal]] no país anterior. Se lá ficaram a casa, a família e a maior parte dos dias vividos, ele provavelmente vai continuar considerando a sua renda como dele. E alguns países, na saída, cobram um [[Налог на выезд|imposto de saída]] sobre ganhos ainda não realizados. É preciso conhecer as regras dos dois lados, e antes da mudança.\n\n**Um erro comum** é ligar um robô que opera 24 horas por dia e se considerar investidor passivo porque não há empresa registrada. A atividade empresarial pode ser reconhecida pelas próprias ações.\n\n**Para lembrar.** O imposto zero aqui se apoia em duas condições: você é de fato residente, e as suas operações são de fato investimentos pessoais.",
        },
        {
          q: "Uma pessoa vive e trabalha o ano inteiro num país que tributa a renda mundial dos residentes. Ela vendeu moedas com lucro numa exchange licenciada em Dubai. O que acontece com o imposto?",
          options: [
            "Não há imposto: a operação foi feita nos Emirados",
            "O imposto fica com o país onde ela vive",
            "É preciso pagar 9% nos Emirados, e pronto",
          ],
          explain:
            "O endereço da exchange não muda a [[Налоговое резидентство|residência]]. E a alíquota de 9% se refere ao lucro de empresas nos Emirados Árabes Unidos e não tem relação com uma venda pessoal.",
        },
        {
          sources: [
            "Aladly: impostos nos Emirados e criptomoedas",
            "Afridi & Angell: negócios de pessoas físicas nos Emirados",
            "Ronin Legal: licenças da VARA",
            "ACX Compliance: regras da VARA sobre derivativos",
            "Sievert Consulting: o CARF nos Emirados",
            "Crowe: impostos de pessoas físicas em Singapura",
            "FinReg.sg: licenças de serviços de pagamento",
            "Bloomberg: restrições a clientes pessoas físicas em Singapura",
            "Followin: cronograma de adesão ao CARF",
            "Tax.hk: impostos de Hong Kong e criptomoedas",
            "Elliptic: licenças em Hong Kong",
            "Cointelegraph: regras da SFC sobre futuros perpétuos",
            "PwC: projeto de lei de Hong Kong sobre o CARF",
          ],
        },
      ],
    },
    "m14-9": {
      title: "Japão e Suíça",
      blocks: [
        {
          text: "**Este é um panorama, e não uma consultoria tributária.** As regras mudam todo ano, e as fontes da lição são de no máximo meados de 2026. Antes de decidir, consulte o fisco do seu país ou um consultor. Os cálculos dos exemplos são simplificados.\n\nOs dois últimos países mostram abordagens opostas. O Japão tributa o lucro, às vezes de forma muito pesada. A Suíça, em geral, não toca no lucro da pessoa física, mas tributa todo ano o próprio patrimônio. No primeiro, o imposto depende do que você fez; no segundo, do que você possui.\n\n**Japão.** O lucro com criptomoedas entra em “rendimentos diversos” e é tributado pela [[Прогрессивная шкала|tabela progressiva]]. No topo, ela chega a cerca de 55%: 45% de imposto nacional e 10% de imposto local. Essa é a [[Предельная ставка|alíquota marginal]] das rendas mais altas, e não a fração que todos pagam. No cartão, veja-a junto com a linha sobre a troca.",
        },
        null,
        {
          text: "A troca de moeda por moeda é tributada pelo valor em ienes no momento da operação. Suponha que você trocou uma moeda comprada por 1 milhão de ienes por outra, quando ela valia 6 milhões. Com uma alíquota média hipotética de 30%, o imposto sobre 5 milhões de lucro é de 1.5 milhão. Se no ano seguinte a nova moeda cair 80%, restará dela 1.2 milhão, menos que o imposto. Quanto maior a alíquota, mais perigoso é manter em moedas o dinheiro reservado para ele.\n\nFoi proposta a passagem para uma alíquota única de 20%, possivelmente a partir de 2028. Em maio de 2026, nossa fonte ainda não a considerava lei, e não confirmamos uma decisão final. Uma manchete sobre a reforma não muda o imposto do ano corrente.\n\nSegundo um guia do setor, as exchanges spot se registram pela lei de serviços de pagamento, os provedores de derivativos pela lei de instrumentos financeiros, e a [[Плечо|alavancagem]] para pessoas físicas não pode passar de 2. O Japão coleta informações do [[CARF|CARF]] desde 1º de janeiro de 2026.\n\n**Suíça.** O [[Прирост капитала|ganho de capital]] no patrimônio privado é isento de imposto. Mas as moedas precisam ser declaradas pelo preço de fim de ano: elas entram na base do [[Налог на состояние|imposto sobre o patrimônio]]. Repare nessa ressalva no cartão.",
        },
        null,
        {
          text: "Suponha que as moedas foram compradas por 40 000 francos e, no fim do ano, valem 100 000. Com uma alíquota hipotética de 0.4% e sem considerar deduções, o imposto será de 400 francos, embora você não tenha vendido nada. Se um ano depois elas caírem para 30 000, você estará no prejuízo e mesmo assim pagará 120. A alíquota real e o valor isento você descobre no seu cantão.\n\nA isenção do lucro também não é incondicional. Quem for reconhecido como trader profissional pela Circular nº 36 da administração tributária federal paga imposto de renda. Se você opera com frequência ou com dinheiro emprestado, descubra o seu status de antemão. Sobre a troca entre moedas, nossas fontes não falam diretamente; a isenção dela para a pessoa física é uma inferência a partir da regra geral.\n\nNão há uma licença única de cripto no país: o negócio de câmbio se filia a uma organização de autorregulação de prevenção à lavagem de dinheiro, e alguns tipos de atividade exigem licença do regulador FINMA. Não encontramos uma regra específica de alavancagem para pessoas físicas. Em 2026, o CARF não se aplica aqui; o início só é possível a partir de 2027.\n\n**Um erro comum** é não declarar nada porque “de todo modo não há imposto sobre o lucro”. A obrigação de declarar e a obrigação de pagar existem separadamente.\n\n**Para lembrar.** Em qualquer país, faça as cinco perguntas dos nossos cartões, encontre as respostas no fisco e no regulador e anote a data. É o mesmo hábito do curso inteiro: antes de arriscar dinheiro, confira a afirmação na fonte e calcule o cenário ruim.",
        },
        {
          q: "Dois investidores pessoas físicas, um no Japão e outro na Suíça, mantiveram o ano todo moedas que se valorizaram e não fizeram nenhuma operação. Qual deles pode ter imposto a pagar no ano por causa dessas moedas?",
          options: ["Só o morador do Japão", "Só o morador da Suíça", "Nenhum dos dois"],
          explain:
            "O imposto japonês sobre o lucro surge na venda ou na troca. O [[Налог на состояние|imposto sobre o patrimônio]] suíço é calculado sobre o valor dos bens no fim do ano, mesmo que não tenha havido operações.",
        },
        {
          sources: [
            "Wag3s: imposto no Japão e a reforma proposta",
            "FinWiki: licenças e alavancagem no Japão",
            "CoinsPaid Media: 48 países começam a coletar dados",
            "Tax Law Blog: esclarecimento do fisco de Zurique",
            "Bucher Tax: status de trader profissional",
            "Morgan Hartley Consulting: licenças na Suíça",
            "Regfollower: prazos do CARF na Suíça",
          ],
        },
      ],
    },
  },
};
