export default {
  id: "m12",
  src: "a7473210",
  title: "Trading algorítmico e trading com IA",
  summary: [
    "Um robô executa a regra sem se cansar, mas não a torna lucrativa e acrescenta maneiras próprias de perder dinheiro.",
    "Na corrida de velocidade, o trader pessoa física perde, e um modelo de aprendizado de máquina facilmente decora o ruído em vez do padrão.",
    "Um modelo de linguagem é útil para explicar e para escrever regras; os números devem vir de um cálculo reproduzível.",
  ],
  lessons: {
    "m12-1": {
      title: "Como funciona um robô de trading",
      blocks: [
        {
          text: "Um [[Торговый бот|robô de trading]] é um programa que envia ordens à exchange segundo uma regra definida. Ele não dorme, não se assusta e não perde sinais. É aí que terminam as vantagens dele: ele executa uma regra perdedora com o mesmo empenho que uma lucrativa. O Mirel Vask não envia ordens nem guarda chaves de exchange, mas vale a pena conhecer o funcionamento de um robô antes de escrever o seu ou pagar pelo de outra pessoa.\n\nO robô conversa com a exchange por meio de uma [[API|API]], um conjunto de comandos para programas. O trabalho dele é um ciclo sem fim: obter dados, tomar uma decisão, checar os limites, enviar a ordem, descobrir o que resultou disso. Veja no esquema onde cada elo se quebra. A estratégia em si ocupa apenas um dos cinco.",
        },
        null,
        {
          text: "**Uma pane comum.** O robô envia uma ordem de compra de US$ 1 000. A exchange a executa, mas a resposta se perde na rede. O robô conclui que a compra não aconteceu e repete. Depois de cinco tentativas assim, há na conta US$ 5 000 em moedas, o robô está convencido de que não há nenhuma e não coloca stop. Uma queda de 8% agora custa US$ 400 em vez de US$ 80. E não há nenhum erro na regra, e nenhum backtest teria previsto o desastre.\n\nIsso se resolve com dois hábitos. Cada ordem recebe um número próprio e, sem resposta, primeiro se pergunta à exchange o que aconteceu com ela. Além disso, faz-se regularmente a [[Сверка позиций|conciliação]]: compara-se o que o robô acha da conta com o que a exchange informa. Se houver divergência, o trading para.\n\nOutras falhas são igualmente prosaicas. O fluxo de preços travou, e o robô opera pelo preço de ontem. A ordem foi executada em um terço, e ele tenta vender tudo. O computador reiniciou, e a posição aberta foi esquecida. A exchange rejeitou o stop por causa de uma casa decimal a mais. Para cada caso é preciso uma resposta escolhida de antemão, e a mais segura costuma ser esta: não abrir posições novas e chamar o dono.\n\n**Os limites devem ficar separados da estratégia.** O tamanho máximo da posição, o número de ordens por minuto e o prejuízo diário são verificados por uma parte separada do programa, que o sinal não consegue contornar. Também é preciso um [[Аварийный выключатель|botão de emergência (kill switch)]], e testado. Simplesmente fechar o programa não basta: as posições e as ordens colocadas continuarão na exchange. Pelo mesmo motivo, é melhor manter o stop de proteção na própria exchange, onde ele sobrevive a uma queda da sua internet.\n\n**A chave é acesso ao dinheiro.** O robô recebe uma [[API-ключ|chave de API]] só com as permissões necessárias: sem saque de fundos, vinculada a um endereço de rede, numa conta separada com uma quantia pequena. Mas nem a proibição de saque torna um vazamento inofensivo. O ladrão pode colocar, a partir da conta dele, uma moeda que ninguém quer a um preço enorme e comprá-la com o seu dinheiro. No papel, é uma operação comum.\n\nCom robôs de terceiros, surge ainda a questão do ganho do vendedor. Se ele recebe uma assinatura ou uma parte das suas taxas, ganha com qualquer resultado seu, e no segundo caso ainda tem interesse em operações frequentes. A vitrine dos melhores robôs do mês é o já conhecido concurso de macacos. Peça o histórico completo da conta, junto com as posições abertas, e informações sobre todos os robôs que foram desligados.\n\n**Um erro comum** é “ligar e esquecer”. O silêncio do robô pode significar tanto ausência de sinais quanto que ele está travado há uma semana com uma posição aberta. Ele precisa avisar regularmente que está vivo.\n\n**Para lembrar.** Só faz sentido automatizar uma regra testada. A confiabilidade de um robô se define pelo que ele faz quando as coisas não saem como planejado.",
        },
        {
          q: "O robô enviou uma ordem de compra e não recebeu resposta da exchange. O que ele deve fazer?",
          options: [
            "Enviá-la de novo imediatamente, antes que o preço fuja",
            "Consultar na exchange o estado da ordem pelo número dela",
            "Considerá-la executada e colocar a venda",
          ],
          explain:
            "A falta de resposta significa incerteza: a ordem pode ter sido executada ou pode não ter chegado. Repeti-la pode dobrar a posição, e talvez não haja o que vender. Primeiro é preciso fazer a [[Сверка позиций|conciliação]].",
        },
      ],
    },
    "m12-2": {
      title: "Velocidade: contra quem você está competindo",
      blocks: [
        {
          text: "Numa exchange, a moeda custa 100; em outra, 100.40. Comprar aqui, vender lá, repetir mil vezes: parece que basta um robô simples. Para entender por que o dinheiro não vai ficar com ele, é preciso acompanhar quanto tempo passa entre um evento no mercado e a sua ordem.\n\nEsse tempo se chama [[Задержка|latência]]. A mensagem sobre o novo preço precisa chegar até você, o programa precisa processá-la, e a ordem precisa voltar à exchange e passar pelas verificações dela. A latência é medida em milissegundos, milésimos de segundo. Nenhum código elimina parte dela: a luz na fibra óptica percorre cerca de 200 quilômetros por milissegundo, então a ida e a volta até um servidor a 9 000 quilômetros levam pelo menos 90 milissegundos.\n\nAs empresas de [[Высокочастотная торговля|negociação de alta frequência]] instalam suas máquinas ao lado das da exchange; isso se chama [[Колокация|colocation]]. A ilustração mostra ordens de grandeza aproximadas. A escala é logarítmica: numa escala comum, a primeira barra não apareceria.",
        },
        null,
        {
          text: "Um participante com latência de 0.3 milissegundo é quatrocentas vezes mais rápido que outro com 120. E o prêmio dessa corrida não se divide: a ordem vantajosa fica com o primeiro, e o segundo não leva nada. Ficando duas vezes mais rápido, você continua exatamente no mesmo lugar.\n\n**Voltemos à nossa [[Арбитраж|arbitragem]].** A diferença de preço é de 0.4%. Duas taxas de 0.1% deixam 0.2%, ou seja, US$ 2 a cada mil. Transferir a moeda entre exchanges demora demais, por isso é preciso manter dinheiro e moedas nas duas de antemão. Suponha que, em um caso de cada cinco, você chegue a tempo. Nos outros quatro, a compra é executada, mas o preço na segunda exchange já voltou a 100, e você vende sem ganho, perdendo os mesmos US$ 2 em taxas. Resultado de cinco tentativas: mais 2, menos 8. Já no histórico, as cinco pareceriam lucrativas: ali o preço espera por você.\n\nE se a diferença durar horas e ninguém a aproveitar? Então procure o motivo. Em geral, não é possível sacar dinheiro de uma das exchanges, tokens diferentes são negociados com o mesmo nome, ou ao preço mostrado só se consegue vender alguns dólares.\n\nA lentidão prejudica também quem simplesmente espera com uma [[Лимитная заявка|ordem limitada]]. Quando sai uma notícia, os participantes rápidos retiram as ordens deles, e a sua, desatualizada, é executada. Na blockchain, a corrida funciona de outro jeito, mas termina de forma parecida: o lugar no bloco é disputado, e boa parte do ganho vai para quem define a ordem das transações.\n\n**Onde a velocidade não importa.** Compare a latência com o tempo de vida do sinal. Se a posição é mantida por três semanas e mira um movimento de 15%, um segundo a mais quase não muda nada. Se o alvo é 0.1% em dez segundos, como no [[Скальпинг|scalping]], o segundo decide tudo. A pessoa física tem suas próprias vantagens: uma ordem pequena não move o preço, não há a quem prestar contas no trimestre, e é possível ficar meses sem operar. Isso não promete lucro, mas pelo menos não exige vencer uma corrida de equipamentos.\n\nPor isso o programa testa ideias em candles de uma hora, de quatro horas e diários. Os candles não têm fila de ordens nem milissegundos, e é impossível avaliar honestamente com eles uma estratégia de velocidade. Para ideias lentas, a “Análise completa” tem um teste grosseiro, mas útil: a execução com um candle de atraso.\n\n**Um erro comum** é comprar um “robô de arbitragem” ou acesso a “rotas de arbitragem”. Uma oportunidade real desse tipo desaparece a cada novo participante, e vendê-la não compensa para quem a tem.\n\n**Para lembrar.** Ao ver dinheiro fácil, pergunte por que ele não foi levado por quem é centenas de vezes mais rápido que você. Escolha ideias que não sejam prejudicadas pelo seu atraso.",
        },
        {
          q: "Há várias horas, a moeda custa numa exchange pequena 6% mais do que em todas as outras. Que explicação vale a pena verificar primeiro?",
          options: [
            "Os robôs profissionais ainda não notaram a diferença",
            "Nessa exchange, o depósito da moeda ou o saque de dinheiro não está funcionando",
            "A diferença é pequena demais para cobrir as taxas de negociação",
          ],
          explain:
            "Uma diferença acessível desse tamanho seria eliminada muito rápido, e ela cobre as taxas com folga. Se ela persiste, o mais provável é que algo impeça fechar o ciclo e levar o dinheiro.",
        },
      ],
    },
    "m12-3": {
      title: "Aprendizado de máquina com preços",
      blocks: [
        {
          text: "Se uma pessoa não enxerga um padrão nos preços, talvez uma máquina encontre? O [[Машинное обучение|aprendizado de máquina]] ajusta uma regra a partir de exemplos. Cada exemplo é formado por [[Признак|atributos (features)]], ou seja, o que se sabe agora, e pela resposta, que só se saberá depois. Tomemos como atributos os retornos dos últimos cinco dias e, como resposta, se o preço subiu no dia seguinte.\n\nVamos comparar dois modelos. A [[Логистическая регрессия|regressão logística]] dá um peso a cada atributo e transforma a soma deles numa probabilidade de alta. O [[Метод ближайших соседей|método dos vizinhos mais próximos]] procura no passado os dias mais parecidos com o de hoje e vê o que veio depois deles. O número de vizinhos é indicado pela letra k.\n\nAvaliar um modelo nos mesmos exemplos com que ele aprendeu não faz sentido. É preciso um [[Walk-forward (скользящая проверка)|teste walk-forward]]: treinar com o passado, prever o trecho seguinte, avançar e repetir. O esquema mostra que as respostas que o modelo prevê não entram no treino dele.",
        },
        null,
        {
          text: "Agora compare, para cada modelo, duas [[Точность прогноза|acurácias]] nos mesmos preços diários: nos exemplos conhecidos e no teste walk-forward. A linha de 50% é o nível de uma moeda jogada para o alto.",
        },
        null,
        {
          text: "O modelo com um único vizinho nunca erra nos dados conhecidos. O segredo é simples: o dia mais parecido com qualquer dia é ele mesmo, e a resposta já está registrada. Nos dias novos, ele acerta em cerca de metade dos casos. Isso é [[Подгонка|overfitting]] em estado puro; em aprendizado de máquina também se diz sobreajuste. A modesta regressão quase não decora nada, por isso as duas avaliações dela ficam próximas uma da outra e dos mesmos 50%.\n\n**Mas 51% não é mais da metade?** Primeiro: com 2 500 previsões, o erro aleatório da acurácia é de cerca de um ponto percentual. Segundo: o adversário aqui não é a moeda jogada para o alto. Se o preço subiu em 51% dos dias, o “modelo” que sempre diz “para cima” terá o mesmo resultado.\n\nTerceiro: acurácia ainda não é dinheiro. Suponha que a vantagem seja real e que o preço mude 2% por dia. Apostando cem vezes conforme a previsão, você ganha 51 vezes e perde 49: ao todo, 4%. Se, nesses cem dias, a posição for trocada 50 vezes a 0.1% cada, as taxas levarão 5%. E é possível acertar 60% dos dias, mas errar justamente nos maiores movimentos.\n\nTente você mesmo encontrar um modelo bem-sucedido: mude a moeda, os atributos e a janela de treino. Compare a acurácia com a fração de dias de alta, e a curva de capital, com o buy and hold. E conte quantas combinações você testou.",
        },
        null,
        {
          text: "Se alguma combinação superou o buy and hold, lembre-se do [[Планка значимости|limiar]]: neste pequeno simulador há mais de cem delas. O teste walk-forward protege contra decorar respostas, mas não contra a sua escolha do melhor entre muitos modelos.\n\nEntão por que as máquinas reconhecem rostos e aqui não conseguem nada? Há milhões de fotos, e um rosto não muda porque aprenderam a reconhecê-lo. Candles diários são só alguns milhares, quase tudo neles é ruído, e o padrão encontrado é apagado pelos participantes do mercado com as próprias operações. Uma rede mais complexa, com os mesmos dados, ganha mais chances de decorar o acaso. Isso não significa que o aprendizado seja inútil em finanças: por exemplo, a amplitude das oscilações é prevista bem melhor que a direção.\n\n**Um erro comum** é se encantar com um gráfico em que a previsão do preço quase se funde com o preço real. A previsão “amanhã será como hoje” tem a mesma cara. É preciso testar a previsão das variações, e uma acurácia suspeitamente alta em geral indica [[Заглядывание в будущее|vazamento de informação do futuro]] nos atributos.\n\n**Para lembrar.** Um modelo é uma regra de trading como qualquer outra, só que com mais parâmetros. Ele é julgado em dados novos, depois dos custos e em comparação com o adversário mais simples.",
        },
        {
          q: "Em dados novos, o modelo acertou a direção em 54% dos dias. Nesse período, o preço subiu em 56% dos dias. O que se pode dizer da acurácia dele?",
          options: [
            "O modelo tem uma vantagem de quatro pontos sobre o acaso",
            "Ela é menor que a da previsão fixa “vai subir”",
            "Ela basta para ter lucro se você operar todos os dias",
          ],
          explain:
            "A comparação deve ser feita com a [[Базовая частота|taxa base]]: sem calcular nada, dava para acertar 56% dos dias. E o lucro depende ainda do tamanho dos movimentos e dos custos.",
        },
      ],
    },
    "m12-4": {
      title: "Modelos de linguagem: um assistente, não um oráculo",
      blocks: [
        {
          text: "Pergunte a um chat de inteligência artificial o que vai acontecer com o bitcoin, e você receberá uma resposta coerente, com níveis, argumentos e ressalvas. Ela parece trabalho de analista, porque o [[Языковая модель|modelo de linguagem]] aprendeu também com textos de analistas. Mas saber escrever uma previsão convincente e saber prever o preço são coisas diferentes, e a primeira não atesta a segunda.\n\nO modelo constrói a resposta como uma continuação plausível da conversa. Muitas vezes o plausível coincide com o correto. Quando não coincide, surge uma [[Галлюцинация модели|alucinação]]: um estudo inexistente, um endereço de contrato inventado, o retorno de uma estratégia que ninguém calculou. E o tom continua igualmente confiante.\n\nVeja o que une as tarefas em cada parte do esquema. O modelo é útil onde a resposta dele pode ser verificada rapidamente e perigoso onde é preciso acreditar na palavra dele.",
        },
        null,
        {
          text: "Dá para pedir a ele que explique um termo, resuma uma documentação com referências aos trechos certos, transforme uma ideia vaga em condições exatas ou procure um erro num cálculo. Funciona bem pedir que ele discorde: “Cite cinco motivos pelos quais este resultado pode ser falso”. Já a pergunta “é uma ótima estratégia, não é?” é quase inútil: os modelos tendem a concordar com o interlocutor.\n\n**Por que as previsões dele são difíceis de testar no histórico.** Suponha que você mostre ao modelo notícias do começo de novembro de 2022 e pergunte se deve comprar. Ele aconselha, sabiamente, esperar. Mas nos textos de treino dele já está descrito o que aconteceu depois. Isso é [[Заглядывание в будущее|look-ahead]] embutido no próprio modelo, e o pedido “esqueça tudo depois desta data” não o elimina. Um teste honesto só é possível com eventos posteriores à [[Граница знаний модели|data de corte do conhecimento]] dele, com previsões registradas de antemão. Lembre também que, à mesma pergunta, ele pode responder de maneiras diferentes.\n\n**Modelo com ferramentas.** O assistente pode ser conectado a um programa que faz as contas de verdade. Para isso existe o protocolo aberto [[MCP|MCP]]: o aplicativo oferece um conjunto de ferramentas, e o modelo as chama e lê as respostas. É exatamente assim que o Mirel Vask se conecta, nas configurações. Você descreve a ideia em palavras, o assistente escreve a regra, e o programa a testa nos candles. O assistente não consegue enviar uma ordem à exchange por meio dele. Cabe a você confirmar que foi escrita exatamente a regra que você tinha em mente e que o resumo coincide com o resultado.\n\nEssa comodidade tem um preço. Manualmente, você testaria cinco variantes numa noite, e o [[Планка значимости|limiar]] ficaria em 1.96. O assistente, diante do pedido “encontre algo lucrativo”, testará duzentas, e o limiar subirá para 3.26. A melhor variante, com t = 2.4, pareceria uma descoberta no primeiro caso e não significa nada no segundo. Por isso os testes do assistente entram no mesmo [[Журнал попыток|diário]] que os seus. Uma boa instrução é assim: “Primeiro escreva uma regra e o critério de sucesso, depois teste e informe o resultado, seja ele qual for”.\n\nPor fim, tudo o que você escreve num chat na nuvem sai do seu computador. A [[Сид-фраза|frase de recuperação]], as chaves privadas e as chaves de exchange não têm lugar ali. E o rótulo “com IA” no robô de outra pessoa não dispensa nenhuma das perguntas do módulo anterior.\n\n**Um erro comum** é tomar o retorno citado pelo modelo como resultado de um cálculo. Pergunte que ferramenta fez esse cálculo, com que dados e com quais custos, e repita-o você mesmo.\n\n**Para lembrar.** Confie ao modelo as palavras e tire os números de um cálculo que possa ser reproduzido. Ele acelera tanto o teste de ideias quanto o autoengano; qual dos dois, depende da instrução.",
        },
        {
          q: "Um modelo treinado com textos até 2025 “opera” brilhantemente com as notícias de 2021–2023. Qual é o principal ponto fraco desse teste?",
          options: [
            "Três anos de notícias são pouco para um modelo de linguagem",
            "O modelo pode ter lido sobre como tudo terminou",
            "As notícias afetam o preço devagar demais para operar",
          ],
          explain:
            "O desfecho dos eventos estava nos dados de treino dele, e não há como separar a previsão da lembrança. São necessários eventos que aconteceram depois da [[Граница знаний модели|data de corte do conhecimento]] dele.",
        },
        {
          sources: ["Especificação do protocolo MCP"],
        },
      ],
    },
  },
};
