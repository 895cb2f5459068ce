export default {
  id: "m02",
  src: "57dea0fe",
  title: "Carteiras e segurança",
  summary: [
    "Quem controla as moedas é quem tem a chave; a frase de recuperação abre a carteira inteira e não deve ser revelada a ninguém.",
    "Transferências são irreversíveis, e uma assinatura pode entregar tokens: confira a rede, o endereço e o sentido de cada pedido.",
    "Separe o dinheiro por finalidade, teste a recuperação com antecedência e calcule o custo total da compra.",
  ],
  lessons: {
    "m02-1": {
      title: "Quem tem as chaves: a exchange ou a sua própria carteira",
      blocks: [
        {
          text: "A [[Кошелёк|carteira]] não contém moedas. As moedas estão registradas na [[Блокчейн|blockchain]], e a carteira guarda a [[Приватный ключ|chave privada]]: um número secreto com que se assinam as transferências. A rede não sabe o seu nome nem pede documento. Para ela, o dono é qualquer pessoa que apresente a assinatura correta. Por isso a conversa sobre guarda começa pela pergunta de quem está com a chave.\n\nNa [[Кастодиальное хранение|custódia por terceiros]], as chaves ficam com uma empresa: uma exchange, um aplicativo de pagamentos, um serviço dentro de um mensageiro. As moedas dos clientes ficam nos endereços dela, e o seu saldo é uma linha no banco de dados dela. No fundo, é uma dívida da empresa com você. Ao clicar em “Sacar”, você pede que ela seja paga, e a empresa decide se atende ao pedido.\n\nAs vantagens aqui são reais. Uma senha esquecida pode ser recuperada, um saque suspeito às vezes pode ser barrado, e há a quem escrever. Mas a conta pode ser congelada durante uma verificação, o atendimento ao seu país pode ser encerrado, e a própria empresa pode quebrar ou perder as moedas num ataque hacker.\n\nNa [[Самостоятельное хранение|autocustódia]], só você tem a chave. Não é preciso permissão para transferir, e a falência do desenvolvedor da carteira não tira as suas moedas: a mesma chave funciona em outro programa compatível. Em compensação, ninguém recupera uma chave perdida nem cancela uma transferência para um golpista. Compare no esquema quem tem as chaves e o que você arrisca em cada caso.",
        },
        null,
        {
          text: "Uma pergunta simples ajuda a distinguir um caso do outro: o suporte consegue me devolver o acesso se eu perder tudo, menos o documento de identidade? Se sim, você depende de alguém, mesmo que o aplicativo se chame carteira. Uma carteira própria comum, ao ser criada, pede que você anote a [[Сид-фраза|frase de recuperação (seed phrase)]], um conjunto de palavras para a restauração, e avisa que não haverá outra possibilidade.\n\n**Exemplo.** Suponha que Vera tenha US$ 6 000 em criptomoeda. Para operar, ela precisa de 500; no resto ela não pretende mexer por vários anos. Vamos comparar três soluções.\n\n- Tudo na exchange. A quebra dela põe em risco os 6 000, e 5 500 deles estavam expostos a esse risco sem nenhuma necessidade.\n- Tudo no celular, sem a frase anotada. Um celular que cai na água destrói o acesso aos mesmos 6 000.\n- 500 na exchange, 5 500 na carteira própria, backup testado. A quebra da exchange custa 500; a pane do celular não custa nenhuma moeda. A principal ameaça passa a ser o roubo da frase ou um erro da própria Vera.\n\nA terceira solução também tem riscos. A vantagem dela é que os dois problemas mais óbvios deixaram de ser uma catástrofe, e Vera pode lidar sozinha com a ameaça que restou. É disso que tratam as próximas lições.\n\nA chave própria tem limites. Ela não protege da queda do preço. Não impede que o [[Эмитент|emissor]] de uma stablecoin congele os tokens no seu endereço. E, se você depositou moedas num [[Смарт-контракт|contrato inteligente]], quem as controla já é o código desse contrato, por mais cuidado que você tenha com a chave.\n\nÉ melhor passar para a autocustódia aos poucos. Instale a carteira pelo link do site oficial do desenvolvedor, anote a frase e transfira uma quantia que você não se importe de perder. Envie uma parte de volta. Restaure a carteira a partir da anotação. Só quando as três ações tiverem dado certo faz sentido pensar em dinheiro sério.\n\n**Erro comum.** Ouvir que guardar na exchange é perigoso e, na mesma noite, sacar tudo para a primeira carteira que aparecer. A pessoa troca o risco da empresa pelo risco da própria inexperiência, e no primeiro dia ele pode ser bem maior.\n\n**Para lembrar.** Não existe guarda sem risco: você escolhe de que erros vai depender. Para cada quantia sua, saiba quem pode transferi-la e como você vai recuperar o acesso se amanhã o celular sumir.",
        },
        {
          q: "O aplicativo se chama carteira. Ele não forneceu nenhuma frase, e o suporte restaura o acesso mediante documento de identidade. O que é razoável supor?",
          options: [
            "Só você tem a chave, e quem confere o documento é a blockchain",
            "O acesso às moedas depende da empresa e da confiabilidade dela",
            "As moedas estão gravadas na memória do celular e vão sumir junto com ele",
          ],
          explain:
            "A blockchain não sabe conferir documentos. Se a empresa consegue devolver o acesso sem o seu segredo, ela controla as chaves ou a recuperação delas e, portanto, também pode recusar.",
        },
      ],
    },
    "m02-2": {
      title: "Frase de recuperação, chaves e endereços",
      blocks: [
        {
          text: "Ao ser criada, a [[Кошелёк|carteira]] mostra uma lista de palavras, normalmente 12 ou 24. Essa é a [[Сид-фраза|frase de recuperação]]: um número aleatório grande, escrito de um jeito cômodo para pessoas. A partir dele, por regras públicas, são calculadas todas as suas chaves. Qualquer carteira compatível, em qualquer país, obterá das mesmas palavras as mesmas chaves, sem pedir nome nem a senha do aplicativo.\n\nA cadeia é assim. Da frase derivam as [[Приватный ключ|chaves privadas]], quantas você quiser. De cada chave privada se obtém uma [[Публичный ключ|chave pública]], e da pública, um [[Адрес|endereço]]. Com a chave privada se faz a [[Цифровая подпись|assinatura digital]] de uma transferência, e com a pública ela é verificada. O segredo em si não é revelado nesse processo.\n\nRepare no sentido das setas: é impossível percorrê-las de volta. Por isso o endereço pode ser informado a quem vai enviar, mas nada do que está no início da cadeia deve ser mostrado a ninguém.",
        },
        null,
        {
          text: "**Exemplo.** Dá para adivinhar a frase? Cada palavra vem de uma lista de 2 048 palavras. Doze palavras contêm 128 bits aleatórios e uma pequena soma de verificação, ou seja, há cerca de 3.4 × 10³⁸ variantes. Uma máquina que testasse um trilhão de variantes por segundo levaria cerca de 10¹⁹ anos para percorrê-las, centenas de milhões de vezes a idade do Universo. Mas, se um ladrão encontrou um papel em que falta uma palavra de posição conhecida, restam a ele no máximo 2 048 tentativas. Um computador resolve isso em segundos.\n\nA conclusão desse cálculo é simples: frases criadas corretamente não são adivinhadas; elas são roubadas ou perdidas. O cálculo só vale para palavras aleatórias escolhidas pela carteira. Uma citação favorita ou uma frase que alguém lhe mandou pronta não dão proteção nenhuma.\n\nA anotação precisa ser guardada de olho em duas ameaças ao mesmo tempo: nenhum estranho deve vê-la, e você não deve perdê-la.\n\n- Escreva as palavras à mão, numeradas e em ordem. Papel teme fogo e água, por isso, para guarda de longo prazo, também se usa metal.\n- Faça duas cópias e mantenha-as em lugares protegidos diferentes.\n- Não fotografe a frase, não a envie para si mesmo por e-mail e não a salve nas notas. Uma captura de tela pode ir sozinha para a nuvem, e então a carteira fica tão protegida quanto o seu e-mail.\n- Teste a restauração enquanto não houver dinheiro relevante na carteira. Devem aparecer os mesmos endereços.\n\nNão confunda a frase com a senha do aplicativo. A senha tranca uma cópia das chaves num único dispositivo. Se você esquecê-la, restaura a carteira pela frase. Já o ladrão que tem a frase não precisa do seu dispositivo nem da senha.\n\nAlgumas carteiras permitem acrescentar às palavras uma senha adicional (passphrase) própria. Ela entra no cálculo das chaves, então um papel encontrado já não basta. Porém qualquer passphrase abre alguma carteira: com um erro de digitação, você verá uma conta vazia, e não uma mensagem de erro. Esquecê-la significa perder as moedas.\n\nSe houver suspeita de que alguém viu as palavras, não é possível trocá-las. É preciso criar, num dispositivo limpo, uma carteira nova com uma frase nova e transferir tudo para ela. Uma conta nova dentro da carteira antiga não ajuda: ela deriva das mesmas palavras. Não se tranquilize só porque as moedas ainda estão lá: o ladrão pode estar esperando a quantia crescer.\n\n**Erro comum.** Digitar a frase num site que oferece “sincronizar”, “verificar” ou “desbloquear” a carteira. Esses procedimentos não existem. A frase só é necessária numa restauração que você mesmo iniciou, numa carteira confiável. Nem o suporte, nem a exchange, nem este programa precisam dela.\n\n**Para lembrar.** A frase de recuperação equivale a todo o dinheiro em todos os endereços da carteira, incluindo os recebimentos futuros. Um pedido para informá-la é uma tentativa de roubo.",
        },
        {
          q: "Uma foto da sua frase de recuperação foi parar na nuvem, e a nuvem foi invadida. As moedas ainda estão lá. O que fazer?",
          options: [
            "Apagar a foto e trocar a senha no aplicativo da carteira",
            "Criar uma conta nova na mesma carteira e transferir as moedas para ela",
            "Criar uma carteira com uma frase nova e transferir as moedas para ela",
          ],
          explain:
            "A senha protege apenas o seu dispositivo, e todas as contas da carteira derivam de uma única frase. Só são seguras as chaves obtidas de palavras novas.",
        },
        {
          sources: ["BIP-39: a frase de recuperação", "BIP-32: a árvore de chaves", "ethereum.org: segurança"],
        },
      ],
    },
    "m02-3": {
      title: "Transferência sem erros",
      blocks: [
        {
          text: "Um banco pode notar um erro de digitação nos dados e devolver o pagamento. A blockchain executa exatamente o que você assinou, e só o destinatário pode devolver o dinheiro. Se o endereço não tem dono, ninguém pode. Por isso toda a conferência é feita antes do envio, e sempre do mesmo jeito, como um piloto antes da decolagem.\n\n**Moeda e rede.** A mesma [[Стейблкоин|stablecoin]] é emitida em várias redes, e esses são registros diferentes. Remetente e destinatário precisam escolher a mesma rede. A aparência do [[Адрес|endereço]] nem sempre ajuda: o Ethereum e as redes compatíveis com ele têm endereços iguais. Se você errou a rede ao transferir para a sua própria carteira, muitas vezes dá para abrir as moedas com a mesma chave. Se a transferência foi para uma exchange, tudo depende da vontade e das possibilidades dela.\n\n**Condições do destinatário.** A exchange pode fixar um valor mínimo de depósito e, em algumas redes, exige também uma etiqueta, memo ou tag. Ali o endereço é o mesmo para todos os clientes, e só pela etiqueta se sabe a quem creditar o dinheiro.\n\n**Endereço.** A carteira muitas vezes detecta um erro de digitação casual pela soma de verificação. Mais perigoso é um endereço correto, mas de outra pessoa. Um programa malicioso consegue trocá-lo na área de transferência, entre o copiar e o colar. E há um método que não exige invadir o seu computador: o [[Отравление адреса|envenenamento de endereço]].\n\nO golpista vê no registro aberto para quem você transfere e gera um endereço com os mesmos primeiros e últimos caracteres. A partir dele, envia a você uma quantia irrisória. No histórico da carteira, os endereços aparecem abreviados, então o sósia parece conhecido. Basta esperar que você o copie. Compare as duas linhas na ilustração: primeiro as pontas, depois o meio.",
        },
        null,
        {
          text: "Falsificar as pontas é barato. Oito caracteres, cada um com 16 valores possíveis, dão cerca de 4.3 bilhões de combinações: para um computador, é uma busca viável. Já fazer coincidir os quarenta caracteres é impossível. Em maio de 2024, um titular enviou ao sósia tokens no valor de cerca de US$ 69 milhões. Os endereços coincidiam nos quatro primeiros e nos seis últimos caracteres.\n\n**Exemplo.** Suponha que você vá sacar 3 000 USDT da exchange e que cada saque custe 1 USDT. A sequência é esta.\n\n- Abra na sua carteira a tela de recebimento, escolha a rede e copie o endereço de lá.\n- Indique na exchange a mesma rede. Cole o endereço e confira-o inteiro, em grupos de quatro caracteres.\n- Salve-o no catálogo de endereços e envie 20 USDT, se isso não for menos que o valor mínimo.\n- Confirme que o dinheiro apareceu justamente na sua carteira.\n- Envie o restante para o endereço salvo e, antes de confirmar, confira-o mais uma vez.\n\nO teste custa um dólar a mais, cerca de 0.03% do valor. Se houver erro na rede ou no endereço, você perde vinte dólares em vez de três mil. Quando o destinatário é outra pessoa, confirme o endereço por um segundo canal, por exemplo numa ligação: conversas por mensagem também são invadidas.\n\nSe a transferência demorar, não a envie de novo. Cada [[Транзакция|transação]] tem um identificador com que ela pode ser encontrada no [[Обозреватель блоков|explorador de blocos]] da rede certa. Lá se vê se ela está na fila, se terminou com erro e para quem as moedas foram. Às vezes a transferência já passou há muito tempo, e a carteira só está mostrando outra rede ou escondendo um token desconhecido.\n\n**Erro comum.** Fazer uma transferência de teste e copiar o endereço para a principal do histórico de operações. É justamente depois do teste que o sósia é plantado ali. O teste verifica um endereço específico e não diz nada sobre um parecido.\n\n**Para lembrar.** Moeda, rede, etiqueta, endereço completo, quantia de teste. Pegue o endereço com o destinatário ou no seu catálogo de endereços. Se estiverem apressando você, confira mais devagar.",
        },
        {
          q: "A transferência de teste chegou. No topo do histórico da carteira agora aparece um endereço com começo e fim conhecidos. De onde tirar o endereço para o valor principal?",
          options: [
            "Da primeira linha do histórico: afinal, o teste deu certo",
            "Do registro salvo, conferindo-o de novo por inteiro",
            "Do explorador de blocos, da última operação recebida",
          ],
          explain:
            "Tanto no histórico da carteira quanto no explorador, um estranho pode acrescentar um registro só enviando a você uns trocados. A coincidência das pontas do endereço se falsifica por força bruta.",
        },
        {
          sources: [
            "ethereum.org: segurança",
            "ReadWrite: envenenamento de endereço",
            "WizCase: o roubo de maio de 2024",
          ],
        },
      ],
    },
    "m02-4": {
      title: "Aprovações e assinaturas",
      blocks: [
        {
          text: "É possível perder tokens sem mostrar a [[Сид-фраза|frase de recuperação]] a ninguém e sem fazer nenhuma transferência. Basta permitir que alguém os pegue por conta própria. Esse mecanismo faz parte do padrão de [[Токен|tokens]] e é necessário para serviços honestos, por isso o pedido de um golpista parece totalmente normal.\n\nPara trocar tokens, o [[Смарт-контракт|contrato]] da exchange precisa debitá-los do seu endereço. Para isso, você primeiro concede uma [[Разрешение (approve)|aprovação]], em inglês approve: tal endereço tem direito de retirar tal token até tal valor. Ele pode debitar em partes e quando quiser, sem perguntar mais nada a você. É parecido com uma procuração sem prazo de validade.\n\nCada aprovação custa [[Газ|gás]], e os sites, por comodidade, muitas vezes já propõem uma ilimitada. Acompanhe passo a passo o saldo da carteira.",
        },
        {
          steps: [
            "Há 5 000 tokens USDT na carteira. Você quer trocar cem deles.",
            "O site pede uma [[Разрешение (approve)|aprovação]] sem limite de valor, e você concorda.",
            "O contrato debita 100, e restam 4 900. A troca terminou, mas a aprovação continua valendo.",
            "Mais tarde, o contrato é invadido. Pela aprovação antiga sai todo o saldo, e a sua assinatura não é necessária para isso.",
          ],
        },
        {
          text: "**Exemplo.** Se você tivesse aprovado o débito de exatamente 100 tokens, a própria troca esgotaria o limite, e o invasor não levaria nada. Com limite de 500, ficariam em risco 400. Com a aprovação ilimitada, estão em risco todos os 4 900 e, se daqui a um ano você receber nesse endereço mais 2 000 desses tokens, eles também. Suponha que cada aprovação custe 50 centavos. Dez trocas com limite exato sairão US$ 4.50 mais caras do que com uma única aprovação sem prazo. Esse é o preço dessa proteção.\n\nA carteira mostra vários tipos de pedido, e é importante distingui-los.\n\n- Conexão com um site. O site fica sabendo o seu endereço e pode propor ações. A conexão, sozinha, não permite levar nada.\n- [[Транзакция|Transação]]. Ela custa gás e altera registros na rede: transfere moedas, concede uma aprovação, chama um contrato.\n- [[Цифровая подпись|Assinatura]] de mensagem. Ela é gratuita e não vai para a rede de imediato. Pode ser um login inofensivo num site ou pode ser uma ordem sobre o seu dinheiro.\n\nO último tipo é o mais traiçoeiro. O mecanismo [[Permit|Permit]] permite conceder uma aprovação com uma simples assinatura: a mensagem diz quem pode gastar quanto, e quem a envia à rede é o próprio beneficiário. Enquanto ele não fizer isso, nada aparece na lista das suas aprovações. As palavras Permit, Permit2 ou spender na janela da carteira significam que se trata de acesso aos tokens, seja qual for o nome do botão no site.\n\nAntes de confirmar, responda para si mesmo: que token, que valor, para quem e para quê? Procure a resposta na janela da carteira, porque a página pode escrever qualquer coisa. Para receber um presente ou entrar num site, não é preciso acesso às suas stablecoins. Se a carteira mostra um conjunto incompreensível de caracteres, recuse: recusar não custa nada.\n\nAs aprovações concedidas podem ser vistas na carteira ou no [[Обозреватель блоков|explorador de blocos]], separadamente para cada rede. A revogação é uma transação que fixa o limite em zero, e ela custa gás. Ela não devolve o que já foi roubado, mas impede novos débitos. Vale a pena revisar a lista regularmente e remover tudo o que você não usa mais.\n\n**Erro comum.** Clicar em “Desconectar site” e dar o assunto por encerrado. A desconexão muda apenas uma configuração da sua carteira. A aprovação está registrada no contrato do token e continua valendo mesmo que você apague o aplicativo e desligue o computador.\n\n**Para lembrar.** Aprove só o quanto você vai gastar agora. Uma assinatura gratuita pode custar o saldo inteiro, por isso leia-a com a mesma atenção que uma transferência. Guarde as economias num endereço que nunca aprovou nada para ninguém.",
        },
        {
          q: "Você deu a um contrato aprovação para debitar 1 000 USDC, gastou 300 e desconectou a carteira do site. Restaram 2 000 USDC no endereço. Quanto o contrato ainda pode levar?",
          options: [
            "Nada: o site foi desconectado",
            "700 USDC: o restante do limite",
            "2 000 USDC: tudo o que está no endereço",
          ],
          explain:
            "Desconectar o site não altera os registros na blockchain. Do limite de 1 000, foram usados 300, e os 700 restantes ficam à disposição do contrato até você revogar a aprovação.",
        },
        {
          sources: [
            "O padrão de tokens ERC-20",
            "ethereum.org: como revogar uma aprovação",
            "ERC-2612: aprovação por assinatura",
          ],
        },
      ],
    },
    "m02-5": {
      title: "Como funciona o golpe",
      blocks: [
        {
          text: "Quebrar a criptografia é difícil; convencer uma pessoa é bem mais fácil. O golpista quer de você uma de três coisas: um segredo, uma assinatura ou uma transferência. As histórias mudam a cada temporada, mas terminam num desses pedidos. Por isso é mais útil prestar atenção à ação que estão exigindo de você do que avaliar quão convincente é o interlocutor.\n\nO esquema reúne os truques mais comuns. Em cada um, tente identificar em que momento a própria vítima entrega o acesso ou o dinheiro.",
        },
        null,
        {
          text: "**Site falso e suporte falso.** No [[Фишинг|phishing]], você é levado a uma cópia de uma página conhecida: por um e-mail, um anúncio na busca ou a conta invadida de uma pessoa famosa. E basta reclamar de um problema num chat público para que um “atendente” educado apareça nas mensagens privadas. Os dois caminhos levam a digitar a [[Сид-фраза|frase de recuperação]] ou a uma assinatura perigosa. Abra os serviços pelos seus favoritos e procure o suporte só por ali.\n\n**Presente.** Aparece na carteira um token desconhecido com um link, ou avisam que você ganhou um prêmio. Para pegá-lo, é preciso conceder uma [[Разрешение (approve)|aprovação]] ou primeiro enviar alguma coisa. Um token parado no endereço é inofensivo por si só. Simplesmente não mexa nele.\n\n**Token armadilha.** Os criadores juntam o dinheiro dos compradores e somem com ele: é o [[Rug pull|rug pull]], “puxar o tapete”. Às vezes o contrato só permite vender ao próprio autor, e o gráfico sobe justamente porque ninguém consegue sair. Um esquema parente é o [[Памп и дамп|pump and dump]]: os organizadores compram uma moeda barata, anunciam um “sinal” e a vendem aos próprios seguidores.\n\n**Rendimento garantido.** A [[Финансовая пирамида|pirâmide financeira]] paga os participantes antigos com os aportes dos novos e explica os pagamentos com arbitragem ou inteligência artificial. Às vezes quem leva você a uma plataforma dessas é um novo conhecido, depois de semanas de conversa calorosa. O lucro na área do cliente é simplesmente desenhado.\n\n**Exemplo.** Prometem a você um “modesto” 1% ao dia. Com juros somados diariamente, o dinheiro cresceria quase 38 vezes em um ano. Mil dólares, em três anos, virariam cerca de US$ 54 milhões. Quem tivesse um método assim não precisaria procurar investidores num mensageiro.\n\nSuponha que, mesmo assim, você deposite US$ 200 e, uma semana depois, saque com sucesso US$ 14. Isso convence, e você acrescenta US$ 5 000. Quando a área do cliente mostra US$ 9 000, exigem um “imposto” de US$ 1 800 para o saque. Descontá-lo do saldo, por algum motivo, não é possível. Se pagar, você aumenta a perda de US$ 5 186 para US$ 6 986 e recebe a próxima exigência. Os primeiros US$ 14 foram um gasto do golpista com publicidade, e feito com o seu próprio dinheiro.\n\nOs sinais comuns se repetem: procuraram você primeiro, estão com pressa, prometem rendimento sem risco e pedem que você não consulte ninguém. Tenha como regra adiar uma decisão dessas por um dia e contá-la a uma pessoa próxima. Uma oferta honesta sobrevive a essa pausa.\n\nSe o estrago já aconteceu, aja nesta ordem.\n\n- Interrompa as transferências e a conversa.\n- Se revelou a frase, transfira o saldo para uma carteira nova a partir de um dispositivo limpo. Se concedeu uma aprovação, revogue-a.\n- Guarde as conversas, os endereços e os identificadores das transações. Procure a polícia, o seu banco e a exchange por onde o dinheiro passou.\n\n**Erro comum.** Pagar “advogados” ou “hackers” que prometem recuperar o que foi roubado. Eles não conseguem cancelar uma transferência. Em geral, é uma segunda investida contra a mesma pessoa, às vezes feita pelas mesmas pessoas. A aposta é na vergonha e na vontade de consertar tudo, embora até especialistas experientes caiam em golpes.\n\n**Para lembrar.** Um pequeno saque bem-sucedido não prova nada. Pedido para informar a frase, garantia de rendimento e taxa extra para sacar o próprio dinheiro: cada um desses sinais basta para parar.",
        },
        {
          q: "Uma plataforma promete 1% ao dia. Um conhecido já sacou dela duas vezes um pequeno lucro. O que isso indica?",
          options: [
            "A plataforma realmente ganha dinheiro; senão, não teria com que pagar",
            "Apenas que, por enquanto, pagar é vantajoso para ela",
            "O risco é pequeno se você sacar o lucro toda semana",
          ],
          explain:
            "Pequenos pagamentos são fáceis de fazer com os próprios aportes, e eles atraem dinheiro novo. Quem decide quando os pagamentos param é o organizador, não o investidor.",
        },
      ],
    },
    "m02-6": {
      title: "Carteira de hardware, multisig e plano de guarda",
      blocks: [
        {
          text: "Uma carteira no celular ou no navegador é chamada de [[Горячий кошелёк|quente (hot wallet)]]: as chaves dela ficam num dispositivo conectado à internet. É cômodo, mas um único programa malicioso pode chegar a tudo. No [[Холодное хранение|armazenamento a frio (cold storage)]], as chaves nunca vão para esses dispositivos.\n\nEm geral, para isso serve uma [[Аппаратный кошелёк|carteira de hardware]], um pequeno aparelho com tela e botões. O computador envia a ele a [[Транзакция|transação]], o aparelho a mostra a você, assina internamente e devolve só a assinatura. Nem um computador infectado obtém a chave. Mas ele pode trocar o endereço, por isso é preciso confiar na tela do aparelho.\n\nCompre o dispositivo do fabricante ou de um revendedor oficial. A [[Сид-фраза|frase de recuperação]] deve ser criada por ele na sua frente: um cartão com palavras prontas na caixa significa que outra pessoa as conhece. Não transfira para ele uma frase antiga do celular nem digite a nova no computador; caso contrário, a guarda deixa de ser a frio. A pane do aparelho não é grave enquanto a anotação das palavras estiver intacta.\n\nAinda assim, uma única frase continua sendo um ponto único de falha. Esse problema é resolvido pela [[Мультиподпись|multisig (multiassinatura)]]: para transferir, são necessárias, por exemplo, duas chaves quaisquer de três. Perder uma não tira o seu dinheiro, e roubar uma não dá nada ao ladrão. O preço é a complexidade: é preciso guardar várias chaves em lugares diferentes e, junto com elas, as configurações da carteira conjunta.\n\n**Exemplo.** Suponha que cada chave se perca ao longo de um ano com probabilidade de 2%, independentemente das outras. Com uma chave sem cópia, o risco de perder o acesso é esses 2%. Se forem necessárias as duas chaves de duas, ele quase dobra: 3.96%. No esquema “duas de três”, é preciso perder pelo menos duas, e o risco cai para cerca de 0.12%. Mas guarde as três chaves na mesma gaveta, e um incêndio destrói todas de uma vez. Todo o ganho dependia da palavra “independentemente”.\n\nA técnica também não salva quando a pessoa assina algo diferente do que pensa. Em fevereiro de 2025, a exchange Bybit perdeu cerca de US$ 1.5 bilhão de uma carteira fria com multisig. Os atacantes inseriram o próprio código no site pelo qual as operações eram preparadas. Várias assinaturas não ajudam se todos os signatários estão olhando para a mesma imagem falsa.\n\nPara uma pessoa física, o plano de guarda pode ter três partes.\n\n- Economias: uma carteira fria, que só recebe e envia moedas e não se conecta a sites.\n- Operações do dia a dia e experimentos: uma carteira quente com frase própria e uma quantia que você está disposto a perder.\n- Trading: a exchange, com exatamente o dinheiro necessário para as operações.\n\nProteja a conta da exchange e o e-mail ligado a ela com senhas diferentes e [[Двухфакторная аутентификация|autenticação de dois fatores (2FA)]]. Um aplicativo de códigos é mais seguro que SMS, porque um novo chip com o seu número pode ser emitido sem a sua participação. Uma chave de segurança física protege também contra sites falsos.\n\nDimensione a proteção de acordo com a quantia. Suponha que o aparelho custe US$ 80. Para economias de US$ 200, isso é 40%; para US$ 20 000, só 0.4%. E pense nas pessoas próximas: se algo acontecer com você, elas precisam saber que as moedas existem e onde está a instrução. Mas não escreva a frase em si em documentos que estranhos vão ler.\n\n**Erro comum.** Inventar uma proteção engenhosa própria: trocar a ordem das palavras, cortar a anotação, decorar uma senha e não anotá-la em lugar nenhum. Depois de alguns anos, o que um esquema desses protege melhor são as moedas contra o próprio dono.\n\n**Para lembrar.** Um bom plano resiste a qualquer problema isolado: incêndio, roubo do celular, senha esquecida. Teste mentalmente o seu contra cada um deles e, de tempos em tempos, confira se os backups estão intactos.",
        },
        {
          q: "O computador mostra o endereço do seu amigo, mas a carteira de hardware, antes de assinar, mostra outro. O que fazer?",
          options: [
            "Assinar: o aparelho não deixa passar uma transferência para um golpista",
            "Recusar: será assinado o que o aparelho mostra",
            "Digitar a frase de recuperação no computador e enviar a transferência de lá",
          ],
          explain:
            "O aparelho protege a chave, mas não sabe a quem você queria pagar. A divergência indica que o computador pode estar infectado, e, com mais razão ainda, não se deve digitar a frase nele.",
        },
        {
          sources: [
            "ethereum.org: segurança",
            "BIP-11: multisig",
            "Intelligent CIO: como a carteira da Bybit foi invadida",
            "IT-Online: o roubo de fevereiro de 2025",
          ],
        },
      ],
    },
    "m02-7": {
      title: "Como comprar criptomoeda e quanto isso custa",
      blocks: [
        {
          text: "Entre o dinheiro na conta bancária e as moedas na [[Кошелёк|carteira]] há vários intermediários, e cada um fica com a sua parte. A propaganda normalmente cita só uma delas. Os meios de compra devem ser comparados por um único número: quantas moedas chegam até você pela mesma quantia gasta.\n\nPrimeiro, descubra quais meios são legais no seu país e se o serviço tem a autorização necessária. Plataformas reguladas fazem verificação de identidade, o [[KYC|KYC]], e podem perguntar a origem do dinheiro. Há cinco caminhos principais.\n\n- Exchange e transferência bancária. Muitas vezes um dos meios mais baratos, mas exige cadastro e um banco que aceite esses pagamentos.\n- [[P2P|P2P]]: compra de outra pessoa. A plataforma retém as moedas do vendedor enquanto você transfere o dinheiro para ele.\n- Cartão por um serviço de compra. É rápido, mas costuma ser mais caro, e o banco pode acrescentar uma tarifa própria.\n- Dinheiro móvel: pagamento a partir de uma carteira no celular, onde esses sistemas são comuns.\n- Caixa eletrônico de cripto: uma máquina que aceita dinheiro vivo. Em geral, é o caminho mais caro.\n\nOs custos têm quatro partes. São a [[Комиссия|taxa]] anunciada, o [[Спред|spread]], ou seja, a margem embutida na cotação, a tarifa de saque da plataforma e a taxa da rede, se ela for cobrada à parte. As duas primeiras crescem com o valor; as duas últimas costumam ser fixas. A margem é fácil de não notar: para vê-la, compare a cotação oferecida com a de mercado no mesmo minuto.\n\n**Exemplo.** Suponha que você tenha 10 000 na moeda local e que a cotação de mercado seja de 18.5 por USDT. Sem custos, daria 540.54 USDT. A exchange cobra 0.5% de taxa, mais 1% se perde na cotação, e o saque custa 1 USDT. Chegarão à carteira 531.46, e a perda será de 1.7%. Pagando com cartão com taxa de 3.5%, chegarão 515.41, com perda de 4.65%. Um caixa eletrônico de cripto com taxa de 12% e margem de 3% entregará 461.41: quase 15% sumiram antes que o preço tivesse tempo de se mexer.\n\nNo simulador, mude o meio para P2P: a taxa é zero, e o resultado é quase o mesmo da exchange. Depois reduza a quantia para 500 e veja como cresce o peso da tarifa fixa de saque. Por fim, coloque as condições da sua plataforma: os valores prontos servem apenas de referência aproximada.",
        },
        null,
        {
          text: "O caminho de volta também é pago. Se a entrada e a saída levam 4.65% cada uma, sobram cerca de 91% do valor, e a moeda precisa subir 10% para você só recuperar o que era seu. Por isso, antes de uma compra grande, faça o ciclo completo com uma quantia pequena: compre, saque para a carteira, devolva, venda e receba o dinheiro no banco. De quebra, você descobre se a saída sequer existe.\n\nO P2P tem perigos específicos. Ao vender moedas, libere-as só depois de ver você mesmo o crédito no banco: comprovantes são falsificados. O nome de quem paga deve coincidir com o do participante da operação; caso contrário, você pode receber dinheiro de um terceiro que foi enganado, e as perguntas do banco e da polícia serão feitas a você. Ao comprar, não cancele a operação depois de pagar, não importa o que o vendedor peça: o cancelamento devolve as moedas a ele. Não saia do chat da plataforma e não aceite intermediar pagamentos de terceiros em troca de uma porcentagem.\n\nGuarde os extratos: data, valor, cotação e taxas. Eles serão necessários para explicar ao banco a origem do dinheiro e comprovar custos no cálculo do imposto. Daqui a alguns anos, a plataforma pode já não existir.\n\n**Erro comum.** Escolher um serviço pelo anúncio “taxa 0%”. O intermediário não trabalha de graça, e, se a cobrança não aparece na tabela de tarifas, procure-a na cotação.\n\n**Para lembrar.** Divida o dinheiro gasto pela quantidade de moedas que chegou à carteira. Esse é o seu verdadeiro preço de compra.",
        },
        {
          q: "Você gasta US$ 1 000, e o USDT vale exatamente um dólar. O serviço A cobra 1% e 1 USDT pelo saque. O serviço B funciona “sem taxas”, mas vende USDT a 1.03. Onde você recebe mais?",
          options: [
            "No serviço B: cerca de 1 000 contra 989",
            "No serviço A: 989 contra cerca de 971",
            "Dá no mesmo: a tarifa de saque iguala as condições",
          ],
          explain:
            "No primeiro serviço, sobram 1 000 − 10 − 1 = 989 USDT. No segundo, dá 1 000 / 1.03 ≈ 971. A margem na cotação saiu quase três vezes maior que as taxas explícitas.",
        },
      ],
    },
  },
};
