export default {
  id: "m01",
  src: "ec7021c3",
  title: "Blockchain e moedas",
  summary: [
    "A blockchain é um registro comum de transferências: uma falsificação nele fica visível, e reescrever a história custa muito caro.",
    "A rede garante o cumprimento das próprias regras, mas não o preço da moeda, a honestidade de um contrato nem as reservas de uma stablecoin.",
    "Cada operação custa uma taxa; as redes de camada 2 são mais baratas, mas acrescentam riscos próprios.",
  ],
  lessons: {
    "m01-1": {
      title: "Blocos e hashes: por que um registro é difícil de falsificar",
      blocks: [
        {
          text: "O dinheiro numa conta bancária é uma linha num banco de dados mantido pelo banco. Você confia que ele não vai errar nem reescrever essa linha. A [[Блокчейн|blockchain]] resolve a mesma tarefa de registro sem um dono único: cópias do registro ficam em muitos computadores independentes, os [[Узел|nós]], e cada um verifica por conta própria os novos lançamentos.\n\nO registro de uma transferência se chama [[Транзакция|transação]]. As transações são reunidas em [[Блок|blocos]], parecidos com as páginas de um livro contábil. Não existem moedas em forma de arquivos: “tenho duas moedas” significa que, por esse registro, tenho direito de gastar duas moedas. Resta fazer com que uma página antiga não possa ser trocada sem que se perceba.\n\nPara isso serve o [[Хеш|hash]], uma impressão digital curta dos dados. A função de hash SHA-256 transforma qualquer texto, de uma palavra a um livro inteiro, numa sequência de 64 caracteres. Ela tem três propriedades úteis.\n\n- Os mesmos dados sempre dão o mesmo hash, por isso qualquer pessoa pode conferi-lo.\n- A menor alteração muda o hash a ponto de ficar irreconhecível.\n- Encontrar dados que gerem um hash desejado só é possível por tentativa e erro: ninguém conhece um atalho.\n\nCada bloco registra o hash do anterior. Forma-se uma cadeia em que a última página depende de todas as anteriores. Veja o que acontece se Bob corrigir retroativamente a sua transferência para Vera.",
        },
        {
          steps: [
            "Três blocos em ordem: cada um guarda o [[Хеш|hash]] do anterior, e todas as impressões digitais batem.",
            "No segundo bloco, o valor foi trocado por 200. O hash dele não corresponde mais ao conteúdo, e a troca fica visível na hora.",
            "O falsificador encontrou um novo hash para o segundo bloco. Mas o terceiro aponta para o antigo: será preciso refazer também esse e todos os seguintes.",
          ],
        },
        {
          text: "Recalcular os hashes, por si só, levaria um instante. Por isso a rede [[Bitcoin|Bitcoin]] acrescenta uma condição: só serve um hash suficientemente pequeno, ou seja, de forma simplificada, que comece com alguns zeros. O bloco tem um campo livre, o [[Nonce|nonce]]. Nele se testa um número após o outro, até que o hash, por acaso, saia adequado.\n\n**Exemplo.** Cada caractere do hash assume um de 16 valores. Um zero na primeira posição sai, em média, uma vez a cada 16 tentativas; dois zeros, uma vez a cada 256; três, uma vez a cada 4 096; quatro, uma vez a cada 65 536. Cada zero a mais deixa o trabalho 16 vezes mais pesado. Já conferir uma resposta pronta exige sempre um único cálculo. Tudo se apoia nessa diferença: criar um bloco é caro, conferi-lo é quase de graça.\n\nNo simulador, clique em “Encontrar o nonce” e depois mude uma letra nos dados. O número encontrado quase certamente vai deixar de servir. Em seguida, escolha quatro zeros e compare o número de tentativas.",
        },
        null,
        {
          text: "Agora dá para ver em que situação fica o falsificador. Ele precisa refazer o trabalho do bloco alterado e de todos os seguintes, enquanto o resto da rede continua a estender a cadeia verdadeira. Ele pode corrigir a própria cópia como quiser, mas os outros nós não vão aceitá-la.\n\nEssa solidez tem um outro lado. Uma transferência errada fica tão bem protegida quanto uma correta, e não existe um serviço que a cancele. Além disso, o registro é aberto: nele não constam nomes, mas qualquer pessoa que descubra o seu [[Адрес|endereço]] verá o saldo e o histórico de operações dele.\n\n**Erro comum.** Achar que “está registrado na blockchain” significa “é verdade”. A rede verifica se o remetente tinha o direito de gastar as moedas. Ela não sabe se ele recebeu a mercadoria, se o ouro prometido existe nem se o autor do projeto é honesto. Uma afirmação falsa fica guardada no registro tão bem quanto uma verdadeira.\n\n**Para lembrar.** Os hashes tornam uma alteração visível, e o custo de criar blocos a torna cara. A blockchain protege o histórico dos registros, mas não protege você de uma decisão ruim.",
        },
        {
          q: "Um invasor alterou um bloco antigo e encontrou para ele um novo hash adequado. Por que isso não basta?",
          options: [
            "Os blocos antigos estão criptografados, e sem senha a rede não os lê de novo",
            "O bloco seguinte ainda aponta para o hash anterior",
            "Qualquer alteração precisa antes ser aprovada pelo administrador da rede",
          ],
          explain:
            "Os dados dos blocos são abertos, e não há administrador. A proteção está na ligação entre os blocos: uma alteração exige refazer todo o trabalho posterior e ultrapassar o resto da rede.",
        },
        {
          sources: ["Guia do desenvolvedor Bitcoin: a cadeia de blocos"],
        },
      ],
    },
    "m01-2": {
      title: "Consenso: quem escreve o próximo bloco",
      blocks: [
        {
          text: "Suponha que Alice tenha uma moeda e a envie ao mesmo tempo para Bob e para Vera. Cada [[Транзакция|transação]], isoladamente, está correta. Alguns [[Узел|nós]] vão ver antes a transferência para Bob; outros, a transferência para Vera. Para que a moeda não se duplique, todos precisam concordar com uma única ordem dos registros. As regras pelas quais a rede chega a isso se chamam [[Консенсус|consenso]].\n\nUma votação simples não serve: numa rede aberta, uma só pessoa pode se passar por um milhão de participantes. Por isso o peso do voto é vinculado a algo que não se obtém de graça. Há duas formas comuns.\n\nNo [[Proof-of-Work|Proof-of-Work]], a prova de trabalho, esse recurso é o processamento. Os participantes testam variantes de [[Хеш|hash]], e quem encontra uma adequada recebe a recompensa do bloco. Isso é a [[Майнинг|mineração]]. Quem tem 10% de todo o poder de processamento encontra, em média, 10% dos blocos. Se a cadeia se divide em duas, vale o ramo em que foi investido mais trabalho. É assim que funciona o [[Bitcoin|Bitcoin]].\n\nNo [[Proof-of-Stake|Proof-of-Stake]], a prova de participação, o recurso são as próprias moedas. O [[Валидатор|validador]] as deposita como colateral, propõe blocos e vota nos dos outros. Pelo trabalho correto ele é pago, e por apoiar duas versões contraditórias da história perde parte do colateral ou o colateral inteiro. O [[Ethereum|Ethereum]] adotou esse método em 15 de setembro de 2022, e o consumo de energia dele caiu cerca de 99.95%.\n\nCompare no esquema o que o participante arrisca em cada caso.",
        },
        null,
        {
          text: "Os dois métodos tornam a fraude cara, mas não impossível. Quem reúne a maior parte do poder de processamento consegue construir o próprio ramo mais rápido que os outros e desbancar os blocos recentes. Isso é o [[Атака 51 %|ataque de 51%]]. Ele permite cancelar o próprio pagamento ou barrar os dos outros. Ele não permite gastar moedas do seu endereço: para isso é preciso a sua chave, e os nós rejeitarão um bloco com assinatura falsificada.\n\nDaí se conclui que a segurança varia de rede para rede. Numa rede pequena, a maior parte do poder de processamento ou do colateral pode custar pouco, mesmo que o código tenha sido copiado inteiro de uma rede grande. E, se quase todos os validadores pertencem a uma única empresa, na prática você está confiando nessa empresa.\n\n**Exemplo.** Você vende um notebook por bitcoins. O comprador mostra uma tela com a palavra “enviado”. Enquanto a transferência não entrar num bloco, ela tem zero [[Подтверждение|confirmações]] e ainda pode ser substituída por outra. O bloco com a transferência dá a primeira confirmação, e cada bloco seguinte acrescenta mais uma. Os blocos surgem, em média, a cada 10 minutos, então seis confirmações levam cerca de uma hora. É exatamente o tempo que se costuma esperar num pagamento grande. Seis é um costume, não um limite mágico: a probabilidade de cancelamento diminui aos poucos.\n\nNo Ethereum, o tempo é dividido em intervalos de 12 segundos, e em cada um pode surgir um bloco. Os intervalos são agrupados em épocas de 32, ou seja, de 6.4 minutos. Normalmente, depois de umas duas épocas, o bloco é considerado final, e cancelá-lo custaria aos infratores pelo menos um terço de todas as moedas depositadas. Por isso a exchange não credita um depósito na hora e exige números diferentes de confirmações para redes diferentes.\n\n**Erro comum.** Comparar redes só pela velocidade e pelo preço da transferência. O mais rápido de tudo é um único servidor, que não precisa entrar em acordo com ninguém. Ao ver uma promessa de velocidade enorme, descubra quantos participantes independentes verificam os blocos e quem pode parar a rede.\n\n**Para lembrar.** A segurança de uma rede se mede pelo custo de atacá-la. Um pagamento pode ser considerado recebido quando você mesmo viu confirmações suficientes; a captura de tela de outra pessoa não prova nada.",
        },
        {
          q: "Alguém obteve mais da metade do poder de processamento de uma rede com Proof-of-Work. O que essa pessoa poderá fazer?",
          options: [
            "Transferir para si moedas de qualquer endereço alheio",
            "Cancelar um pagamento próprio recente, reescrevendo os últimos blocos",
            "Atribuir a si qualquer recompensa, e todos os nós a aceitarão",
          ],
          explain:
            "A maioria do poder de processamento controla a ordem e a composição dos blocos. Cada nó confere por conta própria as assinaturas e o valor da recompensa, por isso ele rejeitará um bloco que viole as regras.",
        },
        {
          sources: [
            "ethereum.org: a transição para Proof-of-Stake",
            "Guia do desenvolvedor Bitcoin: a cadeia de blocos",
            "Guia do desenvolvedor Bitcoin: recebimento de pagamentos",
          ],
        },
      ],
    },
    "m01-3": {
      title: "Bitcoin: emissão com cronograma",
      blocks: [
        {
          text: "O [[Bitcoin|Bitcoin]] é ao mesmo tempo uma rede e a moeda dela, de símbolo BTC. A rede faz pouca coisa: mantém o registro das moedas e permite transferi-las sem a permissão de um intermediário. Por trás dela não há empresa, lucro nem promessa de recomprar as moedas. A principal característica dela é que a criação de novas moedas, a [[Эмиссия|emissão]], segue um cronograma conhecido de antemão.\n\nNovos bitcoins só surgem como recompensa para quem encontrou um [[Блок|bloco]]. No início, ela era de 50 BTC. A cada 210 000 blocos, mais ou menos a cada quatro anos, a recompensa cai pela metade. Esse evento se chama [[Халвинг|halving]]. Em 2012, ela baixou para 25 moedas; em 2016, para 12.5; em 2020, para 6.25; e em 2024, para 3.125. A próxima redução é esperada por volta da primavera de 2028 no hemisfério norte.\n\nVamos somar a emissão. O primeiro período deu 210 000 × 50 = 10.5 milhões de moedas; o segundo, 5.25 milhões; o terceiro, 2.625 milhões. Cada período acrescenta metade do que falta para 21 milhões, por isso a soma se aproxima desse limite, mas não o ultrapassa. Encontre no gráfico a marca “agora”: quase toda a subida já ficou para trás, embora a emissão vá continuar até cerca de 2140.",
        },
        null,
        {
          text: "Não daria para acelerar a emissão ligando mais máquinas? Só por pouco tempo. A cada 2 016 blocos, a rede recalcula a dificuldade do problema para que um bloco volte a ser encontrado, em média, em 10 minutos. Se o poder de processamento dobrar, a [[Майнинг|mineração]] também ficará duas vezes mais difícil. Nisso o bitcoin difere do petróleo ou do cobre, cuja extração cresce quando o preço sobe.\n\nO limite é guardado pelos [[Узел|nós]]: eles não aceitam um bloco com recompensa a mais. Qualquer pessoa pode mudar o programa, mas então terá de convencer os outros a adotar as novas regras. Caso contrário, surge uma rede separada, com outra moeda.\n\n**Exemplo.** Por dia surgem cerca de 144 blocos. Com recompensa de 3.125 BTC, são 450 moedas novas por dia, ou cerca de 164 000 por ano. Se cerca de 20 milhões já foram emitidas, o estoque cresce 0.8% ao ano. Suponha que a moeda valha US$ 60 000: então a emissão diária vale US$ 27 milhões. Depois do próximo halving, ao mesmo preço, ela será de US$ 13.5 milhões. Diminui apenas o fluxo de moedas novas. Os 20 milhões anteriores continuam com os donos, e eles podem colocá-los à venda em qualquer dia.\n\nNão é preciso comprar uma moeda inteira. O bitcoin se divide em cem milhões de partes, chamadas satoshis. Ao preço do exemplo, US$ 60 correspondem a 0.001 BTC, ou 100 000 satoshis. O preço alto de uma moeda, por si só, não a torna nem cara nem inacessível.\n\nO cronograma também tem uma questão em aberto. A recompensa paga a proteção da rede. À medida que ela diminui, os mineradores vão depender cada vez mais das [[Комиссия|taxas]] de transferência, e não se sabe de antemão que nível de proteção essas taxas conseguirão garantir.\n\n**Erro comum.** Raciocinar assim: “Há poucas moedas, o halving está chegando, então o preço tem de subir”. A escassez não vale nada sem demanda: qualquer um pode lançar a própria moeda com um limite ainda menor. O cronograma dos halvings é conhecido por todos os participantes com anos de antecedência, e eles já o levam em conta nas suas operações. Por fim, houve apenas quatro halvings. Com quatro casos, é impossível separar o efeito deles de tudo o mais que acontecia no mundo.\n\n**Para lembrar.** No bitcoin, a quantidade é previsível, mas o preço não. Ele não rende juros, e o resultado do dono depende de quanto o próximo comprador vai pagar. A emissão limitada não impediu o preço de cair mais de três quartos.",
        },
        {
          q: "O preço do bitcoin subiu, e o poder de processamento dos mineradores dobrou. O que acontecerá com a emissão de moedas novas daqui a alguns meses?",
          options: [
            "Vai dobrar junto com o poder de processamento",
            "Vai continuar mais ou menos a mesma: a dificuldade vai subir",
            "Vai cair pela metade: o aumento do poder de processamento aciona o halving",
          ],
          explain:
            "A rede ajusta a dificuldade a um intervalo médio de 10 minutos. O halving depende do número do bloco, e as máquinas adicionais apenas dividem a mesma recompensa entre mais participantes.",
        },
        {
          sources: [
            "Referência do desenvolvedor Bitcoin: a recompensa do bloco",
            "Guia do desenvolvedor Bitcoin: a dificuldade",
            "Mastering Bitcoin: mineração e consenso",
            "Crypto Corner: o quarto halving",
          ],
        },
      ],
    },
    "m01-4": {
      title: "Ethereum, contratos inteligentes e tokens",
      blocks: [
        {
          text: "No registro da rede é possível guardar não só saldos de moedas, mas também programas. É nisso que se baseia o [[Ethereum|Ethereum]]. Um programa gravado na blockchain se chama [[Смарт-контракт|contrato inteligente (smart contract)]]. Ele tem [[Адрес|endereço]], memória e saldo próprios. Pode receber moedas e entregá-las segundo as regras escritas no código.\n\nO nome engana: não é um contrato jurídico, e não há inteligência nele. A comparação mais próxima é uma máquina de vendas automática. Você põe o dinheiro e aperta o botão, e a máquina executa a ação programada. Ela não pede documentos, não abre exceções e não vai entender que você queria apertar o botão ao lado.\n\nPara chamar um contrato, você assina uma [[Транзакция|transação]]: qual função chamar e com quais dados. Cada [[Узел|nó]] executa o mesmo código e obtém o mesmo resultado. Acompanhe esse caminho no esquema, da sua assinatura até o novo estado da rede.",
        },
        null,
        {
          text: "**Exemplo.** Suponha que um contrato venda ingressos a 0.01 ETH e que restem cinco. Você envia 0.03 ETH e pede três. O contrato confere o valor, registra três ingressos no seu endereço e reduz o estoque para dois. Logo depois, outro comprador também pede três. A condição não é atendida, e a operação dele é revertida por inteiro: ele não recebe ingressos, e os 0.03 ETH ficam com ele. Perde-se apenas a taxa da rede pelos cálculos executados. Uma transação ou é executada inteira, ou não muda nada, exceto essa taxa.\n\nOs ingressos do exemplo já são quase [[Токен|tokens]]. Um token é um contrato com uma tabela “endereço — quantidade” e regras de transferência. O padrão comum ERC-20 permite que carteiras e exchanges trabalhem da mesma forma com tokens diferentes. O próprio ether, ETH, funciona de outro jeito: é a moeda nativa da rede, e é com ela que se pagam as operações.\n\nCriar um token leva poucos minutos, sem pedir permissão a ninguém. O autor escolhe à vontade o nome e o ícone, inclusive os que já estão em uso. Numa mesma rede podem existir centenas de tokens com o rótulo USDT, e o verdadeiro se distingue deles apenas pelo endereço do contrato. Esse endereço deve ser obtido no site oficial de quem emitiu o token.\n\nOs contratos conseguem chamar uns aos outros. Um troca tokens, outro concede empréstimos, um terceiro usa os dois. Os serviços de [[DeFi|DeFi]] são montados com peças assim. O site com botões é apenas uma vitrine: ele prepara a transação, mas quem controla o dinheiro é o contrato. Por isso um site invadido é perigoso mesmo com um contrato impecável.\n\nAo confiar no código, você assume três riscos.\n\n- Pode haver um erro nele. A rede vai executá-lo com a mesma precisão que todo o resto.\n- O autor pode ter mantido direitos especiais: emitir mais tokens, congelar um endereço, substituir a lógica do contrato.\n- O contrato não enxerga o mundo externo. Preços e outras informações são passados a ele por alguém, e essas informações podem ser falsas.\n\nNo nosso exemplo, valeria perguntar se o organizador pode emitir mais mil ingressos e se o show vai mesmo acontecer. O código responde à primeira pergunta. À segunda, a blockchain não tem como responder.\n\n**Erro comum.** Achar que um token é confiável porque “roda no Ethereum”. A rede atende com a mesma eficiência contratos honestos e fraudulentos. Código aberto também não é garantia: a possibilidade de lê-lo não significa que alguém que entende do assunto o tenha lido.\n\n**Para lembrar.** Um contrato inteligente faz o que está escrito no código, mesmo que a propaganda prometa outra coisa. Antes de confiar dinheiro a ele, confira o endereço e descubra quem tem o direito de mudar as regras.",
        },
        {
          q: "Apareceu na carteira um token com o nome e o ícone de uma stablecoin conhecida. Como saber se ele é verdadeiro?",
          options: [
            "Verificar se a transferência recebeu confirmações suficientes",
            "Comparar o endereço do contrato com o informado no site do emissor",
            "Verificar se o token segue o padrão ERC-20",
          ],
          explain:
            "Uma falsificação também pode seguir o padrão e ser transferida normalmente. Nome e ícone se copiam livremente; um token só é identificado sem ambiguidade pela rede e pelo endereço do contrato.",
        },
        {
          sources: ["O padrão de tokens ERC-20", "ethereum.org: gás e taxas"],
        },
      ],
    },
    "m01-5": {
      title: "Stablecoins: o que lastreia o dólar digital",
      blocks: [
        {
          text: "Fazer contas e pagamentos numa moeda que varia vários pontos percentuais em um dia é incômodo. Por isso surgiram as [[Стейблкоин|stablecoins]]: [[Токен|tokens]] cujo preço deve acompanhar o de uma moeda tradicional, na maioria das vezes o dólar. As exchanges cotam os preços nelas, e os traders estacionam nelas o dinheiro entre uma operação e outra. Mas o rótulo “um dólar” é uma promessa, e é importante entender em que ela se apoia.\n\n**Reservas em dinheiro tradicional.** A empresa [[Эмитент|emissora]] recebe [[Фиат|moeda fiduciária]], ou seja, a moeda de um Estado, e emite a mesma quantidade de tokens. As reservas ficam em bancos e em títulos. É assim que funcionam a USDT e a USDC. Você confia que as reservas existem, estão acessíveis e serão entregues. Em geral, o emissor também pode congelar os tokens em qualquer endereço.\n\n**Colateral em criptomoeda.** O usuário tranca num [[Смарт-контракт|contrato]] moedas no valor de, digamos, US$ 150 e emite contra elas 100 tokens. Se o [[Залог|colateral]] se desvaloriza, ele é vendido enquanto ainda cobre a dívida. O lastro fica visível para todos, mas, num colapso rápido, a venda pode não dar tempo.\n\n**Algoritmo.** Não há um lastro externo completo. O projeto promete que a stablecoin sempre poderá ser trocada pelo equivalente a um dólar em outra moeda dele, emitida para isso. Tudo funciona enquanto alguém quiser comprar essa segunda moeda.\n\nPara cada tipo no esquema, faça uma pergunta: o que eu vou receber se todos quiserem sair ao mesmo tempo?",
        },
        null,
        {
          text: "O que mantém o preço perto do dólar é o lucro. Suponha que o token seja vendido a 0.99 e que o emissor o resgate a 1.00. Um trader compra 100 000 tokens por US$ 99 000, entrega ao emissor e recebe US$ 1 000 antes dos custos. Essas compras levam o preço de volta para cima. Mas basta surgir dúvida sobre o resgate, e os compradores desaparecem. Acontece a [[Потеря привязки|perda de paridade]]. Lembre que o resgate direto costuma estar disponível para clientes grandes e verificados, enquanto os demais vendem a preço de mercado.\n\nDois casos mostram a diferença entre os tipos. Em março de 2023, cerca de US$ 3.3 bilhões das reservas da USDC ficaram presos no banco falido Silicon Valley Bank, e o token caiu para cerca de US$ 0.88. O lastro existia; em dúvida estava apenas o acesso a uma parte dele.\n\nA UST, algorítmica, era trocada por um dólar em moeda LUNA. A demanda por ela, segundo a imprensa, era sustentada por depósitos que rendiam cerca de 20% ao ano. Em 9 de maio de 2022, a paridade se rompeu. Quanto mais gente saía, mais LUNA era emitida, mais barata ela ficava e mais pressa tinham os demais de sair. Em 13 de maio, a UST já valia cerca de 13 centavos. Não havia onde se apoiar.\n\n**Exemplo.** Você aplicou US$ 10 000 numa stablecoin a 8% ao ano. Um ano bom renderá US$ 800. Uma venda em pânico a 0.88 tira US$ 1 200, ou seja, o rendimento de um ano e meio. Uma queda para 0.13 tira US$ 8 700, o rendimento de quase onze anos. E o token não vai ficar muito mais caro que um dólar: o ganho é limitado aos juros, enquanto a perda pode ser de quase tudo.\n\nAntes de manter uma quantia grande, descubra de que são compostas as reservas, quem as verifica e com que frequência, e a quem o emissor é obrigado a pagar. Se os seus gastos não são em dólares, some a isso o risco cambial comum.\n\n**Erro comum.** Tomar um gráfico estável como prova de confiabilidade. O preço de uma stablecoin parece igualmente calmo com reservas boas e ruins, até o dia em que elas são exigidas. Uma stablecoin, em geral, não tem seguro público de depósitos.\n\n**Para lembrar.** A stablecoin troca o risco de oscilação do preço pelo risco de uma promessa não cumprida. Descubra de quem é essa promessa e o que a sustenta.",
        },
        {
          q: "Uma stablecoin valeu exatamente um dólar por dois anos. Ela é lastreada apenas numa moeda do mesmo projeto, emitida a mais a cada resgate. O que é provável numa saída em massa?",
          options: [
            "A paridade resiste: dois anos de histórico provaram a solidez dela",
            "A emissão extra desvaloriza o lastro e acelera a fuga",
            "A stablecoin sobe de preço, porque vai sobrar menos dela",
          ],
          explain:
            "Um lastro assim perde valor justamente quando é necessário. Um histórico calmo significa apenas que ainda não houve uma saída em massa.",
        },
        {
          sources: [
            "ethereum.org: stablecoins",
            "HackerNoon: o colapso da UST",
            "Forkast News, republicação: as lições da Terra",
            "Cryptology: a perda de paridade da USDC",
          ],
        },
      ],
    },
    "m01-6": {
      title: "Gás e redes de camada 2",
      blocks: [
        {
          text: "Cada operação no [[Ethereum|Ethereum]] é repetida por muitos computadores, e o espaço no [[Блок|bloco]] é limitado. Por isso se paga por ele. O volume de trabalho é medido em unidades de [[Газ|gás]]: uma transferência simples de ETH exige 21 000 unidades; uma chamada a um contrato complexo, várias vezes mais. O preço da unidade é dado em gwei; um gwei é um bilionésimo de ETH.\n\nO preço tem duas partes. A taxa básica (base fee) é definida pela própria rede: se o bloco fica acima do nível-alvo de ocupação, ela sobe, no máximo 12.5%, e, se fica abaixo, cai. Essa parte do pagamento é destruída. A segunda parte, a gorjeta (priority fee), vai para o [[Валидатор|validador]] e ajuda a entrar no bloco mais rápido. Repare no que não aparece na fórmula da ilustração: o valor da transferência.",
        },
        null,
        {
          text: "**Exemplo.** Com taxa básica de 10 gwei e gorjeta de 2 gwei, uma transferência custa 21 000 × 12 = 252 000 gwei, ou 0.000252 ETH. Suponha que o ether valha US$ 2 000: dá cerca de 50 centavos. Um swap de tokens que exige 150 000 unidades de gás sai por US$ 3.60. Se, num horário de pico, o gás ficar dez vezes mais caro, o mesmo swap vai custar US$ 36. Para uma operação de US$ 10 000, isso é 0.36%; para uma de US$ 100, mais de um terço do valor.\n\nDaí vêm duas consequências práticas. Primeira: é preciso pagar até por uma [[Транзакция|transação]] que falhou, se ela entrou no bloco, pois os cálculos foram executados. Segunda: uma carteira comum paga o gás com a moeda nativa da rede. Tendo no endereço só [[Стейблкоин|stablecoins]] e nem um pingo de ETH, você não conseguirá enviá-las.\n\nAs [[Второй уровень (L2)|redes de camada 2]], ou L2, ajudam a baratear as operações. O tipo mais comum, o [[Роллап|rollup]], executa as transações por conta própria e envia à rede principal um registro comprimido de muitas delas de uma vez. Avance pelos passos e veja como oito transferências viram um único registro.",
        },
        {
          steps: [
            "Oito transferências. Na rede principal, cada uma pagaria separadamente pelo próprio espaço no bloco.",
            "As transferências chegam à rede de camada 2, que as executa por conta própria.",
            "As transferências executadas são reunidas num único pacote comprimido.",
            "O pacote é gravado na rede principal. A taxa de um único registro é dividida entre todos os participantes.",
          ],
        },
        {
          text: "Suponha que gravar o pacote custe US$ 2. Entre oito pessoas, dá 25 centavos para cada; entre mil pessoas, 0.2 centavo para cada, sem contar a taxa do próprio rollup. Desde março de 2024, o Ethereum também tem um espaço separado para os dados desses pacotes.\n\nComo a rede principal sabe que não há fraude no pacote? Os rollups otimistas o consideram correto até que alguém prove o contrário. Há um prazo para contestação, por isso o saque normal de dinheiro para o Ethereum leva cerca de sete dias. Os rollups com provas, chamados de ZK-rollups, anexam ao pacote uma comprovação matemática de que ele está correto.\n\nEm troca do preço baixo, você aceita novas dependências. A ordem das operações muitas vezes é definida por um único operador, o [[Секвенсор|sequenciador]], e, se ele parar, as transferências comuns congelam. Os contratos do rollup podem conter erros, e os desenvolvedores muitas vezes mantêm o direito de alterá-los. O dinheiro passa de uma rede para outra por uma [[Мост|ponte]], que tem riscos próprios.\n\n**Erro comum.** Achar que o mesmo endereço significa uma conta comum. O seu endereço no Ethereum e no rollup pode coincidir caractere por caractere, mas os saldos são diferentes. O ether na rede principal não paga o gás na camada 2, e uma exchange que espera um depósito numa rede pode não creditar uma transferência vinda de outra.\n\n**Para lembrar.** A taxa depende da complexidade da operação e da ocupação da rede. Antes de agir, calcule o caminho inteiro, inclusive a volta, em porcentagem do seu valor, e deixe algumas moedas para o gás da saída.",
        },
        {
          q: "Você envia a um endereço comum primeiro 0.1 ETH e depois 10 ETH. O preço do gás não mudou. Como as taxas se comparam?",
          options: [
            "A segunda é cem vezes maior, como o valor",
            "São iguais: o trabalho da rede é o mesmo",
            "A segunda é menor: transferências grandes têm desconto",
          ],
          explain:
            "As duas transferências exigem 21 000 unidades de gás. A rede cobra pelos cálculos, por isso, para uma quantia pequena, a mesma taxa pesa muito mais em porcentagem.",
        },
        {
          sources: [
            "ethereum.org: gás e taxas",
            "EIP-1559: a taxa básica",
            "ethereum.org: rollups otimistas",
            "EIP-7569: a atualização Dencun",
          ],
        },
      ],
    },
  },
};
