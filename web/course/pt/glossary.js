export const SRC = "0d9bd854";

export default {
  Криптовалюта: [
    "Criptomoeda",
    "Ativo digital cujos direitos estão registrados em uma blockchain. Quem tem a chave é quem dispõe dele.",
  ],
  DeFi: [
    "DeFi",
    "Finanças descentralizadas: troca, empréstimos e outros serviços executados por contratos inteligentes, e não por um banco ou uma exchange.",
  ],
  "Торговая идея": [
    "Ideia de trading",
    "Suposição sobre o comportamento do preço escrita como uma regra exata: quando comprar, quando vender e com que valor.",
  ],
  Бэктест: [
    "Backtest",
    "Cálculo do que uma regra de trading teria dado nos preços passados. Ajuda a descartar ideias fracas, mas não promete resultado no futuro.",
  ],
  Эталон: [
    "Referência",
    "Alternativa simples com a qual se compara a estratégia no mesmo período: manter a mesma moeda, manter BTC ou ficar em caixa.",
  ],
  Доходность: [
    "Retorno",
    "Variação do capital em porcentagem do valor inicial em um prazo determinado. Passar de 1 000 para 1 200 é um retorno de 20%.",
  ],
  Волатильность: [
    "Volatilidade",
    "Amplitude das oscilações do preço. Indica o quanto ele costuma variar, mas não em que direção.",
  ],
  Комиссия: [
    "Taxa",
    "Valor pago à exchange, ao serviço ou à rede por uma operação. É cobrada independentemente de a operação ter dado lucro.",
  ],
  Проскальзывание: [
    "Slippage",
    "Diferença entre o preço com que você contava e o preço de execução. Aumenta com o tamanho da ordem e nos movimentos bruscos do mercado.",
  ],
  Блокчейн: [
    "Blockchain",
    "Registro compartilhado de operações, cujas cópias são mantidas e verificadas por participantes independentes. Os registros são agrupados em blocos, e cada bloco aponta para o anterior.",
  ],
  Блок: ["Bloco", "Lote de transações adicionado à blockchain de uma só vez, junto com o hash do bloco anterior."],
  Хеш: [
    "Hash",
    "Impressão digital curta dos dados, de comprimento fixo. Qualquer alteração nos dados o muda a ponto de ficar irreconhecível.",
  ],
  Nonce: [
    "Nonce",
    "Número no bloco que o minerador vai trocando até obter um hash adequado. No Ethereum, o mesmo nome é dado ao número sequencial das transações enviadas por um endereço.",
  ],
  Транзакция: [
    "Transação",
    "Instrução assinada enviada à rede: transferir moedas ou chamar um contrato inteligente. Depois de registrada em definitivo, não pode ser desfeita.",
  ],
  Узел: [
    "Nó",
    "Computador que guarda uma cópia da blockchain e verifica por conta própria blocos e transações segundo as regras da rede.",
  ],
  Консенсус: ["Consenso", "Regras pelas quais nós independentes chegam a uma mesma versão do histórico de transações."],
  "Proof-of-Work": [
    "Proof-of-Work",
    "Prova de trabalho: o direito de adicionar um bloco fica com quem primeiro resolver um problema por tentativa e erro. A rede é protegida pelo custo de equipamentos e energia.",
  ],
  "Proof-of-Stake": [
    "Proof-of-Stake",
    "Prova de participação: os blocos são criados e confirmados por participantes que depositaram moedas da rede como colateral. Quem trapaceia perde o colateral.",
  ],
  Майнинг: [
    "Mineração",
    "Busca de blocos testando hashes um após outro em uma rede com Proof-of-Work, em troca de moedas novas e taxas.",
  ],
  Валидатор: [
    "Validador",
    "Participante de uma rede com Proof-of-Stake que depositou colateral, propõe blocos e vota nos blocos dos outros.",
  ],
  Подтверждение: [
    "Confirmação",
    "O bloco que contém a sua transação e cada bloco depois dele. Quanto mais confirmações, mais difícil é desfazê-la.",
  ],
  "Атака 51 %": [
    "Ataque de 51%",
    "Controle da maior parte do poder da rede. Permite reescrever blocos recentes e barrar transferências, mas não falsificar assinaturas alheias.",
  ],
  Bitcoin: ["Bitcoin", "Rede com Proof-of-Work e sua moeda, o BTC, cuja emissão é limitada a 21 milhões."],
  Халвинг: [
    "Halving",
    "Redução pela metade da recompensa por bloco. Na rede Bitcoin, acontece a cada 210 000 blocos, aproximadamente uma vez a cada quatro anos.",
  ],
  Эмиссия: [
    "Emissão",
    "Criação de novas moedas ou tokens. Reduz a participação dos detentores que não recebem as moedas novas.",
  ],
  Ethereum: [
    "Ethereum",
    "Blockchain em que são executados contratos inteligentes. Sua moeda própria, o ether (ETH), serve para pagar as operações e como colateral dos validadores.",
  ],
  "Смарт-контракт": [
    "Contrato inteligente (smart contract)",
    "Programa na blockchain que pode guardar ativos e movimentá-los segundo as regras do seu código.",
  ],
  Токен: [
    "Token",
    "Ativo contabilizado por um contrato inteligente em uma rede que não é a dele. É identificado pela rede e pelo endereço do contrato, não pelo nome.",
  ],
  Стейблкоин: [
    "Stablecoin",
    "Token cujo preço deve ser igual ao de outro ativo, geralmente o dólar. A paridade se apoia em reservas, colateral ou um algoritmo e pode ser rompida.",
  ],
  "Потеря привязки": [
    "Perda de paridade (depeg)",
    "Desvio perceptível do preço de um token em relação ao ativo ao qual ele deveria ser igual. Pode ser temporário ou definitivo.",
  ],
  Фиат: ["Moeda fiduciária (fiat)", "O dinheiro comum emitido pelos governos: dólares, euros, rublos e outras moedas."],
  Эмитент: ["Emissor", "Quem emitiu o ativo e responde pelas promessas ligadas a ele."],
  Газ: [
    "Gás",
    "Medida do trabalho computacional no Ethereum e em redes semelhantes. A taxa é igual ao gás consumido multiplicado pelo seu preço.",
  ],
  "Второй уровень (L2)": [
    "Camada 2 (L2)",
    "Rede que executa operações separadamente da blockchain principal, mas depende dela para a confirmação definitiva.",
  ],
  Роллап: [
    "Rollup",
    "Rede de camada 2 que grava as transações na blockchain principal em lotes compactados e divide o custo entre os usuários.",
  ],
  Секвенсор: ["Sequenciador", "Operador de um rollup que recebe as transações e define a ordem delas."],
  Кошелёк: [
    "Carteira",
    "Programa ou dispositivo que guarda as chaves e assina transações. As moedas em si ficam registradas na blockchain.",
  ],
  "Кастодиальное хранение": [
    "Custódia por terceiros",
    "Forma de guarda em que as chaves ficam com uma empresa, e você tem apenas o direito de exigir que ela devolva as moedas.",
  ],
  "Самостоятельное хранение": [
    "Autocustódia",
    "Forma de guarda em que só você tem as chaves. Ninguém precisa autorizar suas transferências, mas também ninguém recupera um acesso perdido.",
  ],
  "Приватный ключ": [
    "Chave privada",
    "Número secreto usado para assinar transações. Quem o conhece controla as moedas do endereço correspondente.",
  ],
  "Публичный ключ": [
    "Chave pública",
    "Número calculado a partir da chave privada. Permite verificar uma assinatura sem conhecer o segredo.",
  ],
  Адрес: [
    "Endereço",
    "Identificador público do destinatário na blockchain. Com ele é possível enviar moedas e ver o histórico de operações, mas não gastar nada.",
  ],
  "Сид-фраза": [
    "Frase de recuperação (seed phrase)",
    "Conjunto de palavras, geralmente 12 ou 24, a partir do qual são derivadas todas as chaves da carteira. Dá acesso total às moedas a partir de qualquer dispositivo.",
  ],
  "Цифровая подпись": [
    "Assinatura digital",
    "Prova de que o dono da chave aprovou exatamente aquela mensagem ou transação. A assinatura não revela a chave.",
  ],
  "Обозреватель блоков": [
    "Explorador de blocos",
    "Site em que é possível consultar transações, saldos de endereços e contratos de determinada rede.",
  ],
  "Отравление адреса": [
    "Envenenamento de endereço",
    "Golpe em que um endereço parecido com um que você conhece é plantado no seu histórico de operações, na expectativa de que você o copie.",
  ],
  "Разрешение (approve)": [
    "Aprovação (approve)",
    "Direito, registrado na blockchain, de outro endereço debitar o seu token até um limite. Vale até ser esgotado ou revogado.",
  ],
  Permit: [
    "Permit",
    "Forma de conceder aprovação para o débito de tokens assinando uma mensagem, sem uma transação própria nem taxa de gás.",
  ],
  Фишинг: [
    "Phishing",
    "Obtenção fraudulenta de senhas, da frase de recuperação ou de uma assinatura por meio de um site, e-mail ou mensagem falsos.",
  ],
  "Rug pull": [
    "Rug pull",
    "Golpe em que os criadores de um projeto levam o dinheiro depositado ou a liquidez e deixam os compradores com um token sem valor.",
  ],
  "Памп и дамп": [
    "Pump and dump",
    "Esquema em que os organizadores compram uma moeda antecipadamente, inflam o preço com publicidade e a vendem aos compradores atraídos.",
  ],
  "Финансовая пирамида": [
    "Pirâmide financeira",
    "Esquema que paga “rendimento” com os aportes de novos participantes e desmorona quando a entrada deles enfraquece.",
  ],
  "Аппаратный кошелёк": [
    "Carteira de hardware",
    "Dispositivo separado que guarda as chaves e assina as transações internamente, sem passar as chaves para o computador.",
  ],
  "Горячий кошелёк": [
    "Carteira quente (hot wallet)",
    "Carteira cujas chaves ficam em um dispositivo conectado à internet. É prática, mas vulnerável a programas maliciosos.",
  ],
  "Холодное хранение": [
    "Armazenamento a frio (cold storage)",
    "Forma de guarda em que as chaves nunca chegam a um dispositivo conectado à internet.",
  ],
  Мультиподпись: [
    "Multisig (multiassinatura)",
    "Regra pela qual uma operação exige assinaturas de várias chaves, por exemplo de quaisquer duas entre três.",
  ],
  "Двухфакторная аутентификация": [
    "Autenticação de dois fatores (2FA)",
    "Login que exige, além da senha, uma segunda confirmação: um código de aplicativo ou uma chave física.",
  ],
  P2P: [
    "P2P",
    "Compra ou venda feita diretamente entre pessoas. A plataforma geralmente retém as moedas do vendedor até que o pagamento seja confirmado.",
  ],
  KYC: [
    "KYC",
    "Verificação da identidade do cliente por documentos, feita por exchanges e outros serviços financeiros.",
  ],
  "Централизованная биржа (CEX)": [
    "Exchange centralizada (CEX)",
    "Empresa que guarda o dinheiro dos clientes e casa as ordens deles no próprio servidor. As operações ficam registradas no banco de dados dela, não na blockchain.",
  ],
  Стакан: ["Livro de ofertas", "Lista de ordens de compra e venda em espera, com preços e volumes."],
  Спред: [
    "Spread",
    "Diferença entre os melhores preços de venda e de compra. Em serviços de troca, o nome também se aplica à margem cobrada sobre a cotação de mercado.",
  ],
  Ликвидность: [
    "Liquidez",
    "Possibilidade de comprar ou vender rapidamente o volume desejado quase sem mexer no preço.",
  ],
  "Рыночная заявка": [
    "Ordem a mercado",
    "Instrução para comprar ou vender imediatamente aos preços disponíveis. O preço final não é conhecido de antemão.",
  ],
  "Лимитная заявка": [
    "Ordem limitada",
    "Instrução para comprar por no máximo, ou vender por no mínimo, um preço definido. Pode ser executada só em parte ou nem ser executada.",
  ],
  "Стоп-заявка": [
    "Ordem stop",
    "Ordem que se torna a mercado ou limitada quando o preço atinge um nível definido. Não garante execução nesse nível.",
  ],
  Мейкер: ["Maker", "Lado da operação cuja ordem já estava no livro de ofertas. Costuma pagar uma taxa menor."],
  Тейкер: ["Taker", "Lado da operação que executa uma ordem que já estava no livro de ofertas."],
  Маркетмейкер: [
    "Formador de mercado (market maker)",
    "Participante que mantém constantemente ordens de compra e venda, ganhando com o spread e correndo o risco do movimento do preço.",
  ],
  "Риск контрагента": [
    "Risco de contraparte",
    "Risco de que a exchange, o emissor ou outra parte não possa ou não queira cumprir uma obrigação com você.",
  ],
  "Доказательство резервов": [
    "Prova de reservas",
    "Relatório em que a exchange mostra as moedas que detinha em determinada data. Sem informações completas sobre as dívidas, não prova solvência.",
  ],
  "API-ключ": [
    "Chave de API",
    "Segredo com o qual um programa externo acessa a conta na exchange. Suas permissões podem ser limitadas: leitura, negociação, saque.",
  ],
  Спот: ["Mercado spot (à vista)", "Mercado em que se compra e vende o próprio ativo, com liquidação imediata."],
  Дериватив: ["Derivativo", "Contrato cujo valor depende do preço de outro ativo, por exemplo um futuro ou uma opção."],
  Фьючерс: [
    "Contrato futuro",
    "Contrato negociado em exchange pelo qual uma parte ganha com a alta do preço do ativo e a outra com a queda. É aberto mediante colateral e pode ter vencimento ou ser perpétuo.",
  ],
  "Срочный фьючерс": [
    "Futuro com vencimento",
    "Futuro com data de liquidação definida. Até essa data, seu preço converge para o do mercado spot.",
  ],
  Лонг: ["Long (posição comprada)", "Posição que dá lucro quando o preço sobe e prejuízo quando ele cai."],
  "Поддерживающая маржа": [
    "Margem de manutenção",
    "Menor saldo de colateral com o qual a exchange ainda não fecha a posição à força.",
  ],
  "Изолированная маржа": ["Margem isolada", "Modo em que a posição arrisca apenas o colateral reservado para ela."],
  "Кросс-маржа": [
    "Margem cruzada",
    "Modo em que toda a conta de trading serve de colateral comum. Uma única posição malsucedida pode consumi-la por inteiro.",
  ],
  "Маркировочная цена": [
    "Preço de marcação (mark price)",
    "Preço calculado do contrato, com o qual a exchange avalia as posições e dispara liquidações. Baseia-se nos preços de vários mercados.",
  ],
  "Децентрализованная биржа (DEX)": [
    "Exchange descentralizada (DEX)",
    "Contratos inteligentes para trocar tokens diretamente da carteira, sem entregar o dinheiro à custódia de uma empresa.",
  ],
  "Пул ликвидности": [
    "Pool de liquidez",
    "Reserva de tokens em um contrato inteligente com a qual qualquer pessoa pode negociar.",
  ],
  AMM: [
    "AMM",
    "Formador de mercado automatizado: contrato que calcula a cotação da troca por uma fórmula a partir das reservas do pool, sem livro de ofertas.",
  ],
  "Поставщик ликвидности": [
    "Provedor de liquidez",
    "Quem depositou tokens em um pool. Recebe uma parte das taxas e assume as mudanças na composição e no valor das reservas.",
  ],
  Своп: ["Swap", "Troca de um token por outro em uma única transação, numa exchange descentralizada."],
  Арбитраж: [
    "Arbitragem",
    "Compra de um ativo onde ele está mais barato, com venda onde está mais caro. Equaliza os preços entre as plataformas.",
  ],
  "Влияние на цену": [
    "Impacto no preço",
    "Piora da cotação causada pela sua própria operação. Quanto maior ela for em relação ao pool ou ao livro de ofertas, maior o impacto.",
  ],
  "Допуск проскальзывания": [
    "Tolerância de slippage",
    "Configuração da troca: quanto a menos do que o valor exibido você aceita receber. Se o resultado for pior, a troca é cancelada.",
  ],
  "Непостоянные потери": [
    "Perda impermanente",
    "Desempenho inferior de uma participação no pool em relação a simplesmente manter os mesmos tokens, sem contar as taxas. Surge quando a relação entre os preços deles muda e pode se tornar permanente.",
  ],
  "Концентрированная ликвидность": [
    "Liquidez concentrada",
    "Depósito no pool que funciona apenas em uma faixa de preço escolhida. Fora da faixa, fica composto de um único token e não rende taxas.",
  ],
  Мемпул: [
    "Mempool",
    "Fila de transações enviadas que ainda não entraram em um bloco. Em muitas redes, é visível para todos.",
  ],
  MEV: ["MEV", "Ganho obtido ao escolher quais transações entram em um bloco e em que ordem."],
  "Сэндвич-атака": [
    "Ataque sanduíche",
    "Compra logo antes da troca de outra pessoa e venda logo depois dela. A vítima recebe uma cotação pior, e a diferença fica com o atacante.",
  ],
  Агрегатор: [
    "Agregador",
    "Serviço que procura a rota de troca mais vantajosa entre vários pools e pode dividir a operação entre eles.",
  ],
  Протокол: [
    "Protocolo",
    "Em DeFi, conjunto de contratos inteligentes que presta um serviço financeiro: troca, empréstimos, staking.",
  ],
  Залог: [
    "Colateral",
    "Ativo que garante uma dívida. Se o valor dele deixa de ser suficiente, o colateral é vendido à força.",
  ],
  LTV: [
    "LTV",
    "Relação entre a dívida e o valor do colateral. Um empréstimo de 1 000 dólares com colateral de 2 000 tem LTV de 50%.",
  ],
  "Здоровье займа": [
    "Fator de saúde",
    "Valor do colateral multiplicado pelo limiar de liquidação e dividido pela dívida. Com valor abaixo de um, o empréstimo pode ser liquidado.",
  ],
  "Загрузка пула": [
    "Utilização do pool",
    "Fração dos depósitos emprestada aos tomadores. Quanto maior ela é, mais altas as taxas de juros e menos dinheiro fica disponível para saque.",
  ],
  APR: [
    "APR",
    "Taxa anual sem juros compostos. Em DeFi, geralmente reflete o ritmo atual dos rendimentos e muda o tempo todo.",
  ],
  APY: [
    "APY",
    "Rendimento anual supondo que o que é creditado seja reinvestido e que a taxa continue a mesma o ano inteiro.",
  ],
  Фарминг: [
    "Farming (yield farming)",
    "Aplicação de dinheiro em protocolos em troca de recompensas, geralmente pagas no token do próprio projeto.",
  ],
  Стейкинг: [
    "Staking",
    "Depósito de moedas como colateral para o funcionamento de uma rede com Proof-of-Stake, em troca de recompensa. Na publicidade, esse nome costuma ser dado a qualquer aplicação.",
  ],
  "Ликвидный стейкинг": [
    "Staking líquido",
    "Staking por meio de um protocolo que emite um token de recibo. Esse token pode ser vendido ou dado como colateral, mas seu preço pode cair abaixo do valor das moedas.",
  ],
  Слэшинг: [
    "Slashing",
    "Confisco de parte ou de todo o colateral de um validador por uma violação grave das regras da rede.",
  ],
  Мост: [
    "Ponte (bridge)",
    "Serviço para transferir valor entre blockchains. Muitas vezes trava as moedas em uma rede e emite recibos na outra.",
  ],
  "Обёрнутый токен": [
    "Token encapsulado (wrapped)",
    "Token de recibo de outro ativo, travado em um contrato ou com um custodiante. Tem valor enquanto o lastro estiver íntegro e acessível.",
  ],
  Оракул: ["Oráculo", "Serviço que fornece dados externos aos contratos inteligentes, na maioria das vezes preços."],
  Аудит: [
    "Auditoria",
    "Revisão de uma versão específica do código por especialistas independentes. Reduz a probabilidade de erros, mas não os elimina nem protege contra perdas.",
  ],
  "Ключ администратора": [
    "Chave de administrador (admin key)",
    "Chave com direitos especiais no contrato: alterar configurações ou o código, suspender operações e, às vezes, movimentar os depósitos.",
  ],
  Альткоин: [
    "Altcoin",
    "Qualquer criptomoeda que não seja o bitcoin. As stablecoins geralmente não são consideradas altcoins.",
  ],
  Мемкоин: [
    "Memecoin",
    "Moeda surgida em torno de uma piada ou de uma imagem. Não dá direito a receitas, e seu preço se sustenta na atenção do público.",
  ],
  "Токен управления": [
    "Token de governança",
    "Token que dá voto nas decisões sobre o protocolo. Por si só, não dá direito aos lucros nem aos bens do protocolo.",
  ],
  Капитализация: [
    "Capitalização de mercado (market cap)",
    "Preço da moeda multiplicado pela quantidade de moedas em circulação. Não é igual ao dinheiro investido nem ao valor que se conseguiria obter vendendo.",
  ],
  FDV: [
    "FDV",
    "Avaliação totalmente diluída: preço do token multiplicado por toda a sua oferta, incluindo a parte que ainda não entrou em circulação.",
  ],
  Опцион: [
    "Opção",
    "Contrato que dá ao comprador o direito de comprar ou vender um ativo a um preço combinado e obriga o vendedor a honrar a liquidação.",
  ],
  Колл: ["Call", "Opção de compra. No vencimento, tem valor se o preço do ativo estiver acima do strike."],
  Пут: ["Put", "Opção de venda. No vencimento, tem valor se o preço do ativo estiver abaixo do strike."],
  Страйк: ["Strike (preço de exercício)", "Preço pelo qual a opção dá o direito de comprar ou vender o ativo."],
  "Премия опциона": [
    "Prêmio da opção",
    "Preço da própria opção. O comprador o paga ao vendedor e não o recebe de volta.",
  ],
  Экспирация: ["Vencimento", "Momento em que uma opção ou um futuro com vencimento termina e é liquidado."],
  "Подразумеваемая волатильность": [
    "Volatilidade implícita",
    "Amplitude das oscilações futuras embutida no preço de mercado da opção. Quanto maior ela, mais cara a opção.",
  ],
  Контанго: ["Contango", "Situação em que o futuro com vencimento custa mais que o próprio ativo."],
  Бэквордация: ["Backwardation", "Situação em que o futuro com vencimento custa menos que o próprio ativo."],
  RWA: [
    "RWA",
    "Tokens que representam direitos sobre ativos fora da blockchain: ouro, títulos, imóveis. Dependem do emissor, do custodiante e da lei.",
  ],
  "Фундаментальный анализ": [
    "Análise fundamentalista",
    "Avaliação de um ativo pelo que está por trás dele: os direitos do detentor, a demanda pelo produto, as receitas e as regras de emissão.",
  ],
  "Выручка протокола": [
    "Receita do protocolo",
    "Parte das taxas dos usuários que fica com o protocolo depois dos pagamentos aos provedores de capital. Nem sempre chega aos detentores do token.",
  ],
  Сжигание: ["Queima", "Destruição irreversível de tokens. Só reduz a oferta se superar a nova emissão."],
  Токеномика: [
    "Tokenomics",
    "Regras de emissão, distribuição e uso de um token: quanto dele vai existir, quem vai recebê-lo e quando, e para que ele serve.",
  ],
  Разводнение: ["Diluição", "Redução da participação de um detentor porque novos tokens entram em circulação."],
  Вестинг: [
    "Vesting",
    "Cronograma pelo qual a equipe e os primeiros investidores ganham aos poucos o direito de dispor dos seus tokens.",
  ],
  Разблокировка: ["Desbloqueio", "Momento em que tokens antes travados ficam disponíveis para transferência e venda."],
  Нарратив: [
    "Narrativa",
    "História popular sobre por que um ativo deve se valorizar. Pode mover o preço seja ela verdadeira ou não.",
  ],
  "Ончейн-метрика": [
    "Métrica on-chain",
    "Indicador calculado a partir dos registros da blockchain: número de endereços ativos, volume de transferências, total de taxas.",
  ],
  TVL: [
    "TVL",
    "Valor dos ativos depositados em um protocolo. Varia junto com os preços deles e pode contar o mesmo dinheiro várias vezes.",
  ],
  "Фиктивная торговля": [
    "Wash trading (negociação fictícia)",
    "Operações consigo mesmo ou combinadas entre participantes, que criam uma aparência de giro e de demanda.",
  ],
  Аирдроп: [
    "Airdrop",
    "Distribuição gratuita de tokens, geralmente pelo uso anterior de um serviço. A expectativa de um airdrop infla a atividade, e muitos golpes se disfarçam de airdrop.",
  ],
  "Японская свеча": [
    "Candle japonês (candlestick)",
    "Registro das negociações em um intervalo de tempo por quatro preços: abertura, máxima, mínima e fechamento. O candle não guarda a ordem em que o preço se moveu dentro do intervalo.",
  ],
  "Тень свечи": [
    "Pavio do candle",
    "Linha fina que vai do corpo do candle até a máxima ou a mínima: preços pelos quais o mercado passou, mas onde não ficou até o fechamento.",
  ],
  "Объём торгов": [
    "Volume de negociação",
    "Quantidade de moedas que trocaram de dono em um período, ou o valor delas.",
  ],
  Таймфрейм: ["Tempo gráfico (timeframe)", "Duração de um candle: por exemplo, uma hora, quatro horas ou um dia."],
  "Логарифмическая шкала": [
    "Escala logarítmica",
    "Escala em que variações percentuais iguais ocupam trechos iguais: o caminho de 1 a 2 é igual ao de 100 a 200.",
  ],
  Индикатор: ["Indicador", "Valor calculado a partir de preços ou volumes passados. Descreve o que já aconteceu."],
  "Скользящая средняя": [
    "Média móvel",
    "Média dos últimos preços de fechamento (SMA), recalculada a cada candle. Suaviza as oscilações, mas fica atrasada.",
  ],
  EMA: [
    "EMA",
    "Média móvel exponencial: nela, os preços recentes pesam mais que os antigos, por isso ela reage mais rápido que a simples.",
  ],
  RSI: [
    "RSI",
    "Índice de força relativa: número de 0 a 100 que mostra que parcela do movimento recente do preço foi de alta.",
  ],
  "Перекупленность и перепроданность": [
    "Sobrecompra e sobrevenda",
    "Nomes convencionais para valores muito altos e muito baixos de um indicador como o RSI. Falam do movimento recente e não prometem reversão.",
  ],
  "Полосы Боллинджера": [
    "Bandas de Bollinger",
    "Duas linhas acima e abaixo de uma média móvel, geralmente a uma distância de dois desvios padrão do preço.",
  ],
  "Стандартное отклонение": [
    "Desvio padrão",
    "Medida de dispersão: o quanto os valores costumam se afastar da própria média.",
  ],
  "Канал Дончиана": ["Canal de Donchian", "O maior e o menor preço em um número definido de candles anteriores."],
  Параметр: [
    "Parâmetro",
    "Número em uma regra ou indicador escolhido por uma pessoa: o comprimento da média, um limiar, a distância até o stop.",
  ],
  "Разминка индикатора": [
    "Aquecimento do indicador",
    "Primeiros candles do histórico, nos quais o indicador ainda não tem dados suficientes e não pode haver sinais.",
  ],
  "Технический анализ": [
    "Análise técnica",
    "Tentativa de julgar o movimento futuro do preço a partir dos preços e volumes passados.",
  ],
  "Случайное блуждание": [
    "Passeio aleatório",
    "Série em que cada passo seguinte é aleatório e não depende dos anteriores. Num gráfico, passa facilmente por um preço real.",
  ],
  Тренд: [
    "Tendência",
    "Movimento prolongado do preço predominantemente em uma direção. Seu início e seu fim só ficam claros com segurança em retrospecto.",
  ],
  "Поддержка и сопротивление": [
    "Suporte e resistência",
    "Preços perto dos quais, no passado, a queda (suporte) ou a alta (resistência) parou.",
  ],
  "Предвзятость подтверждения": [
    "Viés de confirmação",
    "Propensão a notar e lembrar o que concorda com a nossa opinião e a deixar passar o resto.",
  ],
  "Свечная модель": [
    "Padrão de candle",
    "Combinação de um ou mais candles de formato específico à qual se atribui a capacidade de prever o preço.",
  ],
  "Базовая частота": [
    "Taxa base",
    "A frequência com que um evento ocorre por si só, sem sinal nenhum. É com ela que se compara a proporção de previsões acertadas.",
  ],
  "Торговое правило": [
    "Regra de trading",
    "Descrição inequívoca da entrada, da saída e do tamanho da posição, com a qual qualquer executor faria as mesmas operações.",
  ],
  Сигнал: [
    "Sinal",
    "Momento em que a condição de entrada ou de saída foi cumprida. No programa, ele é determinado no fechamento do candle e executado na abertura do seguinte.",
  ],
  Перерисовка: [
    "Repintura",
    "Alteração das leituras passadas de um indicador depois que chegam novos preços. Por causa dela, o histórico parece melhor do que foi na realidade.",
  ],
  "Скрытая ставка": [
    "Aposta oculta",
    "Condição do mercado sem a qual a estratégia deixa de ganhar: por exemplo, a alta do preço ou a permanência dele dentro de uma faixa.",
  ],
  Бета: [
    "Beta",
    "Sensibilidade do resultado ao preço da moeda. Com beta de 0.5, um movimento de 10% da moeda muda a conta, em média, em 5% na mesma direção.",
  ],
  "Торговое преимущество": [
    "Vantagem de trading (edge)",
    "Capacidade consistente de obter, depois dos custos, mais do que uma posição passiva com risco comparável.",
  ],
  "Доля выигрышей": [
    "Taxa de acerto",
    "Fração das operações fechadas com lucro. Sem o tamanho dos ganhos e das perdas, não diz se a estratégia compensa.",
  ],
  "Хвостовой риск": [
    "Risco de cauda",
    "Risco de uma perda rara, mas muito grande, que pode não aparecer em um histórico curto.",
  ],
  "DCA (покупка частями)": [
    "DCA (aportes periódicos)",
    "Compra de um mesmo valor em intervalos regulares, independentemente do preço. Reduz a dependência do dia de entrada, mas não protege contra uma queda longa.",
  ],
  "Усреднение убытка": [
    "Preço médio na queda",
    "Compra adicional de um ativo que caiu, para baixar o preço médio de entrada. Aumenta o valor que se pode perder.",
  ],
  "Следование за трендом": [
    "Seguimento de tendência (trend following)",
    "Abordagem em que se compra depois que a alta começa e se vende depois que a queda começa, apostando na continuação do movimento.",
  ],
  Пробой: ["Rompimento", "Movimento do preço para além de uma máxima ou mínima anterior ou do limite de uma faixa."],
  Боковик: ["Mercado lateral", "Período em que o preço oscila dentro de uma faixa, sem direção clara."],
  Пила: [
    "Serrote (whipsaw)",
    "Sequência de sinais falsos em um mercado lateral: a regra compra mais caro e vende mais barato, repetidas vezes.",
  ],
  "Возврат к среднему": [
    "Reversão à média",
    "A suposição de que, depois de um desvio brusco, o preço voltará ao seu nível habitual, e as estratégias que apostam nisso.",
  ],
  "Режим рынка": [
    "Regime de mercado",
    "Caráter predominante do movimento do preço em um período: alta, queda ou mercado lateral. Só é identificado com segurança em retrospecto.",
  ],
  Мартингейл: [
    "Martingale",
    "Aumento da aposta depois de cada perda, para recuperar tudo com um único ganho. Uma sequência de perdas longa o bastante destrói a conta.",
  ],
  "Рыночно-нейтральная стратегия": [
    "Estratégia neutra ao mercado",
    "Estratégia em que as compras são equilibradas por vendas, de modo que o resultado depende pouco da direção geral dos preços.",
  ],
  "Нога сделки": [
    "Perna da operação",
    "Uma das posições que compõem uma operação combinada: por exemplo, a compra no spot ou o short no futuro em um carry.",
  ],
  Маркетмейкинг: [
    "Formação de mercado (market making)",
    "Colocação simultânea de ordens de compra e de venda para ganhar com a diferença entre os preços delas.",
  ],
  "Неблагоприятный отбор": [
    "Seleção adversa",
    "Propriedade de uma ordem em espera de ser executada justamente quando isso é desfavorável para quem a colocou: a outra parte sabe mais ou age mais rápido.",
  ],
  "Статистический арбитраж": [
    "Arbitragem estatística",
    "Aposta na reaproximação dos preços de ativos que antes se moviam juntos. Nada garante essa reaproximação.",
  ],
  "Время под водой": ["Tempo debaixo d'água", "Tempo desde um topo da conta ou do preço até a volta a esse topo."],
  "Стоп-лосс": [
    "Stop loss",
    "Ordem para fechar a posição quando o preço chega a um nível definido contra você. Limita a perda, mas não garante o preço de execução.",
  ],
  "Тейк-профит": ["Take profit", "Ordem para fechar a posição com lucro quando o preço atinge o alvo definido."],
  "Риск на сделку": [
    "Risco por operação",
    "Fração do capital que será perdida se o stop for executado no preço definido.",
  ],
  "Размер позиции": [
    "Tamanho da posição",
    "Quantidade de moedas compradas ou vendidas, ou o valor total delas. Não é o mesmo que o valor em risco.",
  ],
  "Ценовой разрыв": [
    "Gap de preço",
    "Salto do preço através de níveis intermediários sem negócios neles. Um stop dentro do gap é executado a um preço pior que o definido.",
  ],
  "Скользящий стоп": [
    "Stop móvel (trailing stop)",
    "Stop que acompanha o preço a uma distância definida enquanto ele anda a seu favor e nunca recua.",
  ],
  "Математическое ожидание": [
    "Expectativa matemática (valor esperado)",
    "Resultado médio de uma tentativa: cada desfecho é multiplicado pela sua probabilidade, e tudo é somado.",
  ],
  Медиана: [
    "Mediana",
    "O meio de uma série ordenada: metade dos valores é menor que ela, metade é maior. Ao contrário da média, quase não depende de recordes raros.",
  ],
  "Критерий Келли": [
    "Critério de Kelly",
    "Fórmula da fração do capital com a qual ele cresce mais rápido em uma longa série de apostas. Exige conhecer as probabilidades com exatidão e admite drawdowns muito profundos.",
  ],
  "Риск разорения": [
    "Risco de ruína",
    "Probabilidade de perder uma parte tão grande do capital que já não seja possível continuar.",
  ],
  Корреляция: [
    "Correlação",
    "Medida de concordância entre duas séries, de −1 a 1: perto de 1, elas variam juntas; perto de −1, em sentidos opostos; perto de 0, não há relação linear.",
  ],
  Диверсификация: [
    "Diversificação",
    "Distribuição do dinheiro entre investimentos que perdem por motivos diferentes e em momentos diferentes.",
  ],
  Портфель: ["Portfólio", "Todos os investimentos e o dinheiro livre de uma pessoa, vistos como um todo."],
  "Рыночный риск": [
    "Risco de mercado",
    "Risco de queda geral do mercado. Não pode ser eliminado dividindo o dinheiro entre moedas desse mesmo mercado.",
  ],
  "Постоянное плечо": [
    "Alavancagem constante",
    "Relação fixa entre a posição e o capital próprio. Para mantê-la, compra-se mais depois de uma alta e vende-se depois de uma queda.",
  ],
  "Потери от волатильности": [
    "Arrasto da volatilidade",
    "Atraso do crescimento do capital em relação ao retorno médio por causa das oscilações: mais 10% e menos 10%, juntos, dão menos 1%. Com alavancagem, ele cresce com o quadrado dela.",
  ],
  Гипотеза: ["Hipótese", "Suposição formulada de modo que um teste possa refutá-la."],
  "Пре-регистрация": [
    "Pré-registro",
    "Registro da regra, dos dados, da referência e do critério de sucesso antes do início do teste. Impede ajustar o objetivo ao resultado obtido.",
  ],
  "Журнал попыток": [
    "Diário de tentativas",
    "Lista de todos os testes feitos, incluindo os malsucedidos. O limiar de significância é calculado a partir do número de tentativas distintas que ele contém.",
  ],
  "Заглядывание в будущее": [
    "Look-ahead (viés de antecipação)",
    "Erro de teste em que a decisão se baseia em informações ainda desconhecidas no momento da operação.",
  ],
  "Ошибка выжившего": [
    "Viés de sobrevivência",
    "Distorção da conclusão porque só se estudam as moedas, os fundos ou os traders que sobreviveram, sem levar em conta os que desapareceram.",
  ],
  Делистинг: [
    "Deslistagem (delisting)",
    "Retirada de uma moeda ou de um par de negociação de uma exchange. Depois disso, seu histórico muitas vezes some dos dados disponíveis.",
  ],
  "Множественные проверки": [
    "Testes múltiplos",
    "Teste de muitas variantes nos mesmos dados. Quanto mais variantes, maior a probabilidade de alguma parecer bem-sucedida por acaso.",
  ],
  "Метод Монте-Карло": [
    "Método de Monte Carlo",
    "Repetição de um cálculo muitas vezes com alterações aleatórias, para ver a dispersão dos resultados possíveis.",
  ],
  "Эмпирическое p-значение": [
    "Valor-p empírico",
    "Fração das variantes aleatórias que não se saíram pior que a ideia testada. Quanto menor ela for, mais difícil é explicar o resultado pela sorte; ela não é a probabilidade de a ideia estar certa.",
  ],
  Подгонка: [
    "Overfitting",
    "Ajuste de uma regra ou de um modelo a particularidades aleatórias dos dados passados. Melhora o resultado no histórico, mas não no futuro.",
  ],
  "Плато параметров": [
    "Platô de parâmetros",
    "Região de valores vizinhos de um parâmetro em que o resultado quase não muda. Inspira mais confiança que um pico isolado.",
  ],
  "Торговые издержки": [
    "Custos de negociação",
    "Tudo o que a própria negociação custa: taxas, spread, slippage e o custo de carregamento da posição.",
  ],
  Оборот: [
    "Giro",
    "Soma total das compras e vendas em um período, muitas vezes em relação ao capital. Os custos crescem junto com ele.",
  ],
  "Окно изучения": [
    "Janela de treino",
    "Trecho do histórico, em um teste com janelas deslizantes, no qual se escolhem os parâmetros ou se treina o modelo.",
  ],
  "Окно проверки": [
    "Janela de teste",
    "Trecho logo após a janela de treino. Nele, os parâmetros escolhidos são testados sem nenhuma alteração.",
  ],
  "Эффективность walk-forward": [
    "Eficiência walk-forward",
    "Excesso anual sobre a referência nas janelas de teste, dividido pelo excesso médio nas janelas de treino. Perto de 1, o que foi encontrado se manteve; perto de 0 ou abaixo, não se repetiu.",
  ],
  Бутстреп: [
    "Bootstrap",
    "Estimativa da dispersão de um resultado: a partir das operações disponíveis, montam-se ao acaso, muitas vezes, novos conjuntos do mesmo tamanho, permitindo repetições.",
  ],
  "Торговый бот": [
    "Robô de trading",
    "Programa que envia ordens à exchange por conta própria, seguindo regras definidas. Executa a estratégia, mas não a torna lucrativa.",
  ],
  API: [
    "API",
    "Conjunto de comandos pelo qual um programa se comunica com outro: por exemplo, o robô pede preços à exchange e envia ordens.",
  ],
  "Сверка позиций": [
    "Conciliação de posições",
    "Comparação dos registros do próprio robô sobre ordens e saldos com os dados da exchange.",
  ],
  "Аварийный выключатель": [
    "Botão de emergência (kill switch)",
    "Forma preparada de antemão para parar imediatamente o trading automático ou os pagamentos e cancelar as ordens ativas.",
  ],
  Задержка: [
    "Latência",
    "Tempo entre um evento no mercado e o momento em que a sua ordem de resposta chega à exchange.",
  ],
  "Высокочастотная торговля": [
    "Negociação de alta frequência (HFT)",
    "Trading automático em que o ganho depende da capacidade de reagir frações de segundo antes dos outros.",
  ],
  Колокация: [
    "Colocation",
    "Instalação do computador de trading perto dos servidores da exchange para ter a menor latência possível.",
  ],
  Скальпинг: [
    "Scalping",
    "Operações frequentes, de segundos ou minutos, em busca de movimentos de preço muito pequenos. É extremamente sensível a custos e à latência.",
  ],
  "Машинное обучение": [
    "Aprendizado de máquina",
    "Seleção automática de uma regra a partir de exemplos com respostas conhecidas.",
  ],
  Признак: [
    "Atributo (feature)",
    "Número que o modelo recebe como entrada: por exemplo, o retorno de ontem. Precisa ser conhecido no momento da previsão.",
  ],
  "Логистическая регрессия": [
    "Regressão logística",
    "Modelo simples que soma os atributos com pesos ajustados e converte a soma em probabilidade de um evento.",
  ],
  "Метод ближайших соседей": [
    "Método dos vizinhos mais próximos",
    "Previsão feita a partir de alguns exemplos passados que mais se parecem com o atual.",
  ],
  "Точность прогноза": [
    "Acurácia da previsão",
    "Fração de respostas certas do modelo. Não leva em conta nem o tamanho dos movimentos do preço nem os custos.",
  ],
  "Языковая модель": [
    "Modelo de linguagem",
    "Modelo treinado em uma grande quantidade de textos para continuar um texto e responder a perguntas. Uma resposta coerente não é garantia de resposta correta.",
  ],
  "Галлюцинация модели": [
    "Alucinação do modelo",
    "Afirmação plausível, mas inventada, de um modelo de linguagem: um fato, um número, um link ou um endereço.",
  ],
  "Граница знаний модели": [
    "Data de corte do conhecimento",
    "Data em que terminam os dados de treinamento do modelo. Sobre eventos posteriores, ele só fica sabendo pelo pedido ou por meio de ferramentas.",
  ],
  MCP: [
    "MCP",
    "Protocolo aberto pelo qual aplicativos com modelos de linguagem se conectam a ferramentas e dados externos.",
  ],
  "ИИ-агент": [
    "Agente de IA",
    "Programa baseado em um modelo de linguagem que escolhe e executa sozinho os passos rumo a um objetivo definido, usando as ferramentas a que tem acesso.",
  ],
  "Внедрение инструкций": [
    "Injeção de prompt",
    "Ataque a um agente de IA: em uma página, um e-mail ou outros dados, coloca-se um texto que ele toma por uma ordem do dono.",
  ],
  "Принцип наименьших прав": [
    "Princípio do menor privilégio",
    "Regra de dar a um programa ou a uma pessoa apenas o acesso sem o qual a tarefa não pode ser feita.",
  ],
  "Абстракция счёта": [
    "Abstração de conta",
    "Arquitetura de carteira em que quem define se uma operação é permitida é o código: ele pode verificar limites, prazos e várias chaves diferentes.",
  ],
  "Сессионный ключ": [
    "Chave de sessão",
    "Chave adicional de uma conta inteligente, com permissões limitadas e prazo de validade. O dono pode revogá-la com a chave principal.",
  ],
  "Спонсор газа": [
    "Patrocinador de gás",
    "Serviço ou contrato que paga a taxa da rede pelo usuário, de graça ou em troca de outro token.",
  ],
  "Белый список": [
    "Lista de permissões (allowlist)",
    "Relação dos destinatários ou das ações permitidos. Todo o resto é proibido.",
  ],
  Микроплатёж: [
    "Micropagamento",
    "Pagamento de alguns centavos ou menos, por exemplo por uma única solicitação a um serviço.",
  ],
  x402: [
    "x402",
    "Padrão aberto de pagamento para requisições web: o servidor responde com o código 402 e o preço, e o cliente repete a requisição com um pagamento assinado.",
  ],
  "Платёжный посредник": [
    "Facilitador de pagamento",
    "No padrão x402, serviço que verifica o pagamento assinado e o envia à rede, sem poder alterar o valor nem o destinatário.",
  ],
  "Возвратный платёж": [
    "Chargeback (estorno)",
    "Devolução forçada de um pagamento com cartão, via banco, após uma disputa com o vendedor. Uma transferência comum em blockchain não tem esse procedimento.",
  ],
  Намерение: [
    "Intenção (intent)",
    "Instrução assinada que define o resultado da troca e as piores condições aceitáveis, deixando a forma de execução a cargo do solver.",
  ],
  "Исполнитель (солвер)": [
    "Solver",
    "Participante que disputa o direito de executar a intenção do usuário e ganha com a diferença de preços.",
  ],
  "Голландский аукцион": ["Leilão holandês", "Leilão em que o preço vai baixando aos poucos até que alguém o aceite."],
  "Пакетный аукцион": [
    "Leilão em lote",
    "Execução conjunta, a um preço único, das ordens reunidas em um curto intervalo, sem vantagem para quem chegou primeiro.",
  ],
  "Журнал действий": [
    "Registro de ações",
    "Registro do que o agente recebeu como entrada, de quais ferramentas chamou e de quais pagamentos fez.",
  ],
  "Атака Сивиллы": [
    "Ataque Sybil",
    "Criação, por uma única pessoa, de muitos participantes aparentemente independentes para inflar avaliações, votos ou atividade.",
  ],
  "Налоговое резидентство": [
    "Residência fiscal",
    "Vínculo de uma pessoa com um país, com base no qual esse país tributa a renda dela, geralmente a obtida no mundo todo. É definida pela lei desse país: por dias de permanência, moradia, família e outros critérios.",
  ],
  "Налоговое событие": [
    "Fato gerador",
    "Operação depois da qual, por lei, é preciso apurar o ganho ou o prejuízo: por exemplo, uma venda ou o recebimento de uma recompensa.",
  ],
  Выбытие: [
    "Alienação",
    "Fim da titularidade de um ativo: venda, troca ou uso dele para pagar uma compra. Quais tipos de alienação são tributados depende do país.",
  ],
  "Прирост капитала": [
    "Ganho de capital",
    "Lucro obtido quando um investimento é vendido ou trocado por mais do que custou.",
  ],
  "Стоимость приобретения": [
    "Custo de aquisição",
    "Gastos para obter um ativo, que são deduzidos do valor da venda no cálculo do lucro tributável.",
  ],
  FIFO: ["FIFO", "Método de apuração em que as compras mais antigas são consideradas vendidas primeiro."],
  LIFO: ["LIFO", "Método de apuração em que as compras mais recentes são consideradas vendidas primeiro."],
  "Лицензия криптобиржи": [
    "Licença de exchange de criptoativos",
    "Autorização do regulador para que uma empresa específica preste serviços específicos. Não garante a segurança do dinheiro nem rendimento.",
  ],
  "Розничный клиент": [
    "Cliente de varejo",
    "Pessoa física sem status de investidor profissional. A lei a protege mais e limita seu acesso a produtos arriscados.",
  ],
  CARF: [
    "CARF",
    "Padrão da OCDE pelo qual as plataformas de criptoativos informam as operações dos clientes e as autoridades fiscais de diferentes países trocam essas informações entre si.",
  ],
  "Прогрессивная шкала": [
    "Tabela progressiva",
    "Sistema em que a renda é dividida em faixas e cada faixa seguinte é tributada a uma alíquota mais alta.",
  ],
  "Предельная ставка": [
    "Alíquota marginal",
    "Alíquota do imposto sobre a próxima unidade de renda ganha. Na tabela progressiva, costuma ser mais alta que a alíquota média sobre a renda total.",
  ],
  "Необлагаемый минимум": [
    "Faixa de isenção",
    "Parte da renda anual ou do ganho de capital sobre a qual não se cobra imposto.",
  ],
  "Контракт на разницу (CFD)": [
    "Contrato por diferença (CFD)",
    "Acordo com a plataforma para pagar a diferença entre os preços de abertura e de fechamento, geralmente com alavancagem. O cliente não recebe o ativo em si.",
  ],
  "Срок владения": [
    "Prazo de detenção",
    "Tempo entre a aquisição de um ativo e a sua alienação. Em alguns países, a alíquota ou a isenção do imposto depende dele.",
  ],
  "Форма 1099-DA": [
    "Formulário 1099-DA",
    "Informe com o qual a corretora, nos EUA, comunica ao fisco e ao cliente as vendas de ativos digitais.",
  ],
  MiCA: [
    "MiCA",
    "Regulamento da União Europeia sobre mercados de criptoativos: requisitos comuns para plataformas e emissores. Não cria impostos.",
  ],
  DAC8: [
    "DAC8",
    "Diretiva da União Europeia pela qual, a partir de 2026, as plataformas de criptoativos coletam informações sobre as operações dos clientes para as autoridades fiscais.",
  ],
  "Пул стоимости": [
    "Pool de custo",
    "Método britânico de apuração: as compras do mesmo token são reunidas, e na venda se dá baixa pelo custo médio delas.",
  ],
  "Цифровая валюта": [
    "Moeda digital",
    "Nome dado à criptomoeda na lei russa. Para fins tributários, ela é considerada um bem.",
  ],
  "Налоговая декларация": [
    "Declaração de imposto de renda",
    "Relatório de receitas e despesas do ano que a pessoa entrega à autoridade fiscal.",
  ],
  "Квалифицированный инвестор": [
    "Investidor qualificado",
    "Pessoa ou organização que, pelo tamanho do capital, pela experiência ou pelos conhecimentos, tem acesso a instrumentos mais arriscados.",
  ],
  "Предпринимательский доход": [
    "Renda de atividade empresarial",
    "Renda de uma atividade sistemática com fins lucrativos. Pode ser tributada mesmo onde os investimentos pessoais são isentos.",
  ],
  "Налог на выезд": [
    "Imposto de saída (exit tax)",
    "Imposto que alguns países cobram quando a pessoa perde a residência, como se os ativos tivessem sido vendidos no dia da partida.",
  ],
  "Налог на состояние": [
    "Imposto sobre o patrimônio",
    "Imposto anual sobre o valor dos bens, que não depende de ter havido vendas ou lucro.",
  ],
};
