export default {
  id: "m05",
  src: "c8b5efb6",
  title: "Protocolos DeFi",
  summary: [
    "Un préstamo en DeFi está respaldado por un colateral, y si su precio cae, el colateral se vende automáticamente, con una penalización.",
    "Toda rentabilidad tiene alguien que la paga y un riesgo; si no sabes decir cuáles son, no sabes en qué estás invirtiendo.",
    "Cada contrato, puente y oráculo añade una forma de perder dinero, y estos riesgos se acumulan.",
  ],
  lessons: {
    "m05-1": {
      title: "Préstamos con colateral",
      blocks: [
        {
          text: "En [[DeFi|DeFi]] se llama [[Протокол|protocolo]] a un conjunto de contratos inteligentes que presta un servicio financiero. Un protocolo de préstamos reúne los tokens de los depositantes en un pool común y se los presta a los prestatarios. No conoce nombres ni puede demandar a nadie, así que exige un [[Залог|colateral]] que valga más que el propio préstamo.\n\n¿Para qué pedir prestado si ya tienes dinero? Unos quieren obtener stablecoins sin vender su ether. Otros compran más ether con el préstamo, es decir, crean [[Плечо|apalancamiento]]. En ambos casos la persona conserva todo el riesgo de que la moneda caiga y le suma una deuda.\n\nUn préstamo tiene dos límites. El primero limita la relación entre la deuda y el colateral, el [[LTV|LTV]], al concederlo: en nuestro modelo de ejemplo se puede pedir prestado hasta el 75 % del valor del colateral. El segundo, el umbral de liquidación, es del 80 %. La cercanía a ese umbral se sigue con el [[Здоровье займа|factor de salud]]: el valor del colateral se multiplica por el umbral y se divide entre la deuda. Cuando esta cifra baja de uno, se permite la [[Ликвидация|liquidación]]. Busca en el esquema el colateral, la deuda y el precio al que ocurrirá.",
        },
        null,
        {
          text: "**Ejemplo.** Depositaste como colateral 1 ETH a un precio de 2000 y pediste prestados 1000 USDC. El factor de salud es 2000 × 0.8 / 1000 = 1.6. Llegará a uno con un precio de 1250, tras una caída del 37.5 %.\n\nSupongamos que el ether se abarata hasta 1200 y el factor de salud pasa a 0.96. Un participante externo, el liquidador, paga la mitad de tu deuda, 500 USDC, y se lleva colateral por ese importe con una prima del 5 %. Son 525 dólares, o 0.4375 ETH. A ti te quedan el dinero prestado, 0.5625 ETH de colateral y una deuda de 500. La prima costó 25 dólares, pero lo importante es otra cosa: casi la mitad del ether se vendió después del desplome, y un rebote del precio no te lo devolverá. Los protocolos reales tienen sus propios umbrales y primas, y a veces se permite pagar toda la deuda de una vez.\n\nRepite el cálculo en el simulador con una caída del 40 %. Luego aumenta la deuda hasta el máximo de 1500: la liquidación se acercará a 1875, solo un 6.25 % por debajo del precio actual.",
        },
        null,
        {
          text: "Puedes alejar la liquidación pagando parte de la deuda o añadiendo colateral. Pero nadie te llamará para avisarte, y durante un desplome el [[Газ|gas]] se encarece y los retiros de los exchanges se retrasan. El margen de seguridad tiene que ser tal que puedas dormir tranquilo una mala noche. Además, la deuda crece con los intereses, y el factor de salud baja aunque el precio no se mueva.\n\nVeámoslo ahora desde el punto de vista del depositante. La tasa depende de la [[Загрузка пула|utilización del pool]], es decir, de la parte del dinero que está prestada. En el modelo de ejemplo, con una utilización del 60 %, los prestatarios pagan un 3 % anual. Los intereses solo se generan sobre la parte prestada, y el protocolo se queda con la décima parte, así que el depositante recibe 3 % × 0.6 × 0.9 = 1.62 %.\n\nMueve el control deslizante más allá del 80 % y busca el quiebre. Con una utilización del 90 %, el préstamo ya cuesta un 34 % anual. Así el protocolo presiona a los deudores y atrae nuevos depósitos. La nueva tasa se aplica también a quienes pidieron prestado antes.",
        },
        null,
        {
          text: "Con una utilización del 100 %, la tasa parece magnífica, pero no hay dinero libre, y no puedes retirar tu depósito hasta que alguien devuelva su deuda o aporte fondos nuevos. Y si el colateral cae más rápido de lo que se tarda en venderlo, el faltante puede recaer en los depositantes.\n\n**Error frecuente.** Pedir prestado el máximo, pensando que si el protocolo lo permite, es seguro. Sus umbrales están pensados para proteger el pool. Tu liquidación, para él, es una operación rutinaria.\n\n**Para recordar.** El prestatario tiene que conocer su precio de liquidación y recordar que la tasa es variable. El depositante tiene que fijarse en la utilización y en qué colaterales acepta el protocolo. Un interés que sube de repente suele significar que otros ya están retirando su dinero.",
        },
        {
          q: "El colateral son 2 ETH a 2000 dólares, la deuda es de 2400 USDC y el umbral de liquidación, del 80 %. ¿Por debajo de qué precio del ether pueden liquidar el préstamo?",
          options: ["1200 dólares", "1500 dólares", "1600 dólares"],
          explain:
            "El factor de salud es uno cuando 2 × precio × 0.8 = 2400, es decir, a un precio de 1500. El protocolo no espera a la marca de 1200, donde el colateral apenas igualaría la deuda: necesita un margen.",
        },
        {
          sources: [
            "Aave: cálculo del factor de salud",
            "Aave: liquidaciones",
            "Aave: la tasa y la utilización del pool",
          ],
        },
      ],
    },
    "m05-2": {
      title: "De dónde sale la rentabilidad",
      blocks: [
        {
          text: "Los tokens no se multiplican por estar guardados en un contrato. Si te pagan intereses, alguien los paga: con dinero o reduciendo su propia participación. Por eso, ante cualquier oferta de rendimiento conviene empezar con dos preguntas: ¿quién paga y para qué le sirve? La respuesta también te dirá cuándo se acabarán los pagos.\n\nLas fuentes principales son pocas. En el esquema hay seis, y debajo de cada una figura quién paga.",
        },
        null,
        {
          text: "El primer grupo es el pago por un servicio o por un riesgo asumido. Los prestatarios pagan por usar el dinero. Los traders pagan al [[Пул ликвидности|pool]] por el intercambio. La red recompensa el [[Стейкинг|staking]] con comisiones y monedas nuevas. Los compradores con apalancamiento pagan el [[Фандинг|funding]]. El Estado paga intereses por bonos cuyos derechos están empaquetados en un token. Un ingreso así puede durar mucho, pero cambia con la demanda.\n\nEl segundo grupo son los gastos de captación. El [[Протокол|protocolo]] imprime su propio token y lo reparte entre los depositantes. La caza de estas recompensas se llama [[Фарминг|farming]]. La recompensa solo se convierte en dinero al venderla, así que en realidad la pagan quienes compran y mantienen ese token. Los que lo reciben lo venden cada día, y al precio le cuesta resistir.\n\nPor último, los pagos pueden salir simplemente de depósitos nuevos. Eso es un [[Финансовая пирамида|esquema Ponzi]], aunque esté escrito en un contrato abierto. Si después de leer la descripción la fuente sigue sin estar clara, supón lo peor.\n\nAhora, sobre las cifras mismas. El [[APR|APR]] es la tasa anual sin interés compuesto. El [[APY|APY]] supone que los rendimientos se reinvierten continuamente. Con capitalización diaria, un APR del 10 % da un APY del 10.5 %, y un APR del 100 % se convierte en un 171 %. Ambos indicadores suelen calcularse a partir de la tasa de los últimos días, extendida mentalmente a todo un año. Nadie promete que se mantenga ni siquiera una semana.\n\n**Ejemplo.** Supongamos que un depósito en stablecoins promete un 40 % de APR: un 4 % lo pagan los prestatarios y el otro 36 % se abona en el token del proyecto. Depositas 2000 dólares durante tres meses y esperas 200. Veamos qué puede salir.\n\n- Los intereses de los prestatarios aportan 20 dólares.\n- Según el cálculo inicial, te correspondían recompensas por 180. Pero la tasa alta atrajo enseguida a más gente, los depósitos se duplicaron y el reparto no aumentó. Quedan 90.\n- Para cuando lo vendes, el token se ha abaratado un 70 %. Quedan 27.\n- Entrar, cobrar las recompensas, intercambiarlas y salir costó 15 dólares de gas y comisiones.\n\nResultado: 20 + 27 − 15 = 32 dólares, o un 6.4 % anualizado. Nadie te engañó y nada se rompió. Simplemente, la cifra del escaparate describía un solo día. Y durante los tres meses arriesgaste la suma completa de 2000 dólares.\n\nAclara siempre en qué se mide el rendimiento. Cien tokens al 50 % anual se convierten en ciento cincuenta. Si en ese tiempo el precio baja de un dólar a 40 centavos, tendrás 60 dólares en lugar de cien. Un interés alto en una moneda débil a menudo existe precisamente para que no la vendan.\n\nTambién sirve un punto de referencia: cuánto se puede obtener ahora en la misma moneda con el menor riesgo, por ejemplo con bonos del Estado a corto plazo. Pongamos que un 4 %. Entonces, del 12 % prometido, ocho puntos son el pago por algún peligro o un subsidio temporal. Los grandes actores ven la misma tasa. Si no han aportado tanto dinero como para que baje, puede que tengan sus razones.\n\n**Error frecuente.** Ordenar la lista por rentabilidad y elegir la primera fila. Así casi seguro seleccionarás los proyectos más nuevos, pequeños y arriesgados.\n\n**Para recordar.** Descompón la tasa en partes y, para cada una, di quién paga, en qué moneda y durante cuánto tiempo. Luego quita mentalmente los tokens de recompensa y resta los gastos. Decide según lo que quede.",
        },
        {
          q: "Un protocolo ofrece un 25 % anual. En un año, los clientes le pagan una suma equivalente al 3 % de los depósitos, y el resto lo abona en su nuevo token. ¿De qué depende la mayor parte de tu rendimiento?",
          options: [
            "De que los clientes paguen puntualmente los intereses",
            "De quién compre el token de recompensa y a qué precio",
            "De la frecuencia con que los intereses se suman al depósito",
          ],
          explain:
            "Los clientes solo aportan 3 de los 25 puntos. Los otros 22 están calculados con el precio actual de un token que se sigue emitiendo y vendiendo sin parar.",
        },
      ],
    },
    "m05-3": {
      title: "Staking y staking líquido",
      blocks: [
        {
          text: "En una red con [[Proof-of-Stake|Proof-of-Stake]], los bloques los confirman [[Валидатор|validadores]] que han depositado una garantía. Participar con tus monedas en este trabajo se llama [[Стейкинг|staking]]. La recompensa se compone de monedas nuevas y de parte de las comisiones de las transacciones. Se abona en la moneda de la red y varía: normalmente, cuantos más participantes hay, menos le toca a cada uno.\n\nEs el pago por un trabajo, y el trabajo mal hecho se castiga. Un validador desconectado pierde monedas poco a poco. Por una infracción grave, como firmar dos bloques contradictorios, se aplica el [[Слэшинг|slashing]]: la retirada forzosa de parte del depósito. También puede deberse a un simple error de configuración. Tampoco se puede salir al instante: hay una cola o un plazo de espera.\n\nPara tener un validador propio en [[Ethereum|Ethereum]] hacen falta al menos 32 ETH y un equipo funcionando sin interrupción. Por eso muchos recurren a intermediarios. Puedes encargárselo a un exchange y asumir el [[Риск контрагента|riesgo de contraparte]]. O puedes elegir el [[Ликвидный стейкинг|staking líquido]]: el protocolo entrega tus monedas a operadores y te da a cambio un token de recibo. Puedes venderlo o usarlo como colateral mientras las monedas originales trabajan. Sigue en el esquema dónde está el ether y qué te queda a ti.",
        },
        null,
        {
          text: "Los tokens de recibo acumulan el rendimiento de formas distintas. En algunos, como stETH del protocolo Lido, crece la cantidad de tokens en la billetera. En otros, como wstETH, la cantidad es fija, pero cada token da derecho a una suma cada vez mayor. El intermediario cobra: según su documentación a julio de 2026, Lido retiene el 10 % de las recompensas. Los nombres sirven aquí de ejemplo, no de recomendación.\n\n**Ejemplo.** Supongamos que la red paga un 3 % anual y el intermediario se queda con la décima parte. A ti te queda un 2.7 %. De 10 ETH saldrán 10.27 en un año. A un precio de 2000, el aumento vale 540 dólares. Pero si el ether se abarata un 30 %, hasta 1400, todo el depósito valdrá 14 378 dólares en lugar de los 20 000 iniciales. El staking suavizó la pérdida del 30 al 28.1 %. El resultado lo sigue determinando el precio de la moneda.\n\nEl token de recibo no es lo mismo que la moneda. Se puede canjear haciendo cola, o venderlo al momento, pero solo a precio de mercado. Cuando muchos quieren salir, aparece un descuento. Si vendes con un descuento del 5 %, entregas la recompensa de casi dos años. Quien puede esperar recibirá la suma completa, si todo va bien con el protocolo y los validadores. Pero en pleno pánico eso no se sabe.\n\nEl descuento es especialmente peligroso para quien arma un bucle: deposita el token de recibo como colateral, pide ether prestado, vuelve a ponerlo en staking y repite. Supongamos que, con 10 monedas propias, se han acumulado 50 en staking y 40 de deuda al 2 %. El rendimiento es 1.35 − 0.8 = 0.55 ETH, o un 5.5 % anual. Si la tasa del préstamo sube al 4 %, el rendimiento se convertirá en pérdida. Y un descuento del 5 % reducirá el valor de los tokens de recibo en 2.5 ETH, la cuarta parte de tu capital, y puede provocar una [[Ликвидация|liquidación]].\n\nAl comparar redes, ten en cuenta la [[Эмиссия|emisión]]. Si el staking rinde un 12 % y la cantidad total de monedas crece un 10 % al año, tu participación en la red solo aumenta un 1.8 %. La mayor parte de la recompensa solo compensa la emisión nueva. Una red con una tasa baja y poca emisión puede darle a quien tiene sus monedas lo mismo o más.\n\n**Error frecuente.** Fiarse de la palabra «staking» por sí sola. Se llama así tanto a los préstamos a un exchange como al bloqueo de un token a cambio de tokens de recompensa. En la red Bitcoin no hay validadores con depósito, así que el «staking de bitcoin» en cualquier plataforma es otro producto con otros riesgos. Averigua qué hacen exactamente con tus monedas.\n\n**Para recordar.** El staking aumenta un poco la cantidad de monedas que de todos modos ya habías decidido mantener. Comprar por unos pocos puntos porcentuales algo que puede perder la mitad de su valor es una decisión aparte y mucho más importante. Averigua de antemano la comisión, el plazo de salida y quién paga las penalizaciones.",
        },
        {
          q: "El token de recibo de un staking líquido se vende un 4 % más barato que el ether que lo respalda. La cola de canje es larga. ¿Qué significa esto para su dueño?",
          options: [
            "El protocolo está obligado a pagarle de inmediato esa diferencia",
            "Tendrá que vender con descuento o esperar y asumir el riesgo",
            "La red ya le ha retirado el 4 % de sus monedas como penalización",
          ],
          explain:
            "El descuento puede surgir sin ninguna penalización: es el precio de una salida urgente y de las dudas de los compradores. Esperar permite evitarlo solo si el protocolo termina cumpliendo el canje.",
        },
        {
          sources: [
            "ethereum.org: la transición a Proof-of-Stake",
            "EIP-7251: el tamaño del depósito del validador",
            "Documentación de Lido: stETH y wstETH",
          ],
        },
      ],
    },
    "m05-4": {
      title: "Puentes y oráculos",
      blocks: [
        {
          text: "Una blockchain solo sabe lo que está registrado en ella misma. No ve ni las redes vecinas ni los precios de los exchanges. Todo lo externo tiene que comunicárselo alguien, y un [[Смарт-контракт|contrato]] ejecutará obedientemente incluso un mensaje falso. En esta frontera trabajan dos tipos de intermediarios: los puentes y los oráculos.\n\nUn [[Мост|puente]] sirve para usar un activo en otra red. Las monedas en sí no se mudan a ninguna parte. En el esquema más habitual se encierran en una bóveda de la red de origen, y en la otra red se emite un [[Обёрнутый токен|token envuelto]], es decir, un recibo. En el camino de vuelta, el recibo se destruye y las monedas se liberan. Recorre los pasos y mira de qué depende su valor.",
        },
        {
          steps: [
            "Tus monedas están en la red de origen. La segunda red no sabe nada de ellas.",
            "Envías las monedas a la bóveda del [[Мост|puente]], donde quedan encerradas.",
            "El puente confirma el depósito, y en la segunda red se emite la misma cantidad de tokens envueltos.",
            "La bóveda ha sido hackeada. Los tokens siguen en tu billetera, pero ya no hay nada por lo que canjearlos.",
          ],
        },
        {
          text: "Supongamos que el puente emitió 10 000 recibos y que de la bóveda se robaron 8000 monedas. A cada recibo le quedan 0.2 monedas. Saldrán perjudicados todos sus poseedores, incluidos quienes nunca abrieron el sitio del puente y simplemente compraron ese token en un exchange. WBTC depende del mismo modo de su custodio: es un token de la red Ethereum, no el bitcoin en sí.\n\nLas bóvedas reúnen sumas enormes, y a veces las protege un puñado de claves. En el puente Ronin, un retiro requería cinco firmas de nueve. En marzo de 2022, los atacantes se hicieron con las claves necesarias y se llevaron unos 625 millones de dólares. No tuvieron que romper Ethereum.\n\nUn [[Оракул|oráculo]] comunica datos externos a un contrato, casi siempre precios. Con ellos, un protocolo de préstamos decide cuánto prestar contra un [[Залог|colateral]] y a quién liquidar. Un buen oráculo reúne datos de varios proveedores independientes de mercados profundos. Uno malo mira un único [[Пул ликвидности|pool]] pequeño, cuyo precio puede mover cualquiera que tenga dinero. Sigue en el esquema el camino desde ese pool hasta el préstamo.",
        },
        null,
        {
          text: "**Ejemplo.** En un pool hay 100 000 tokens y 100 000 USDT, y el precio es de un dólar. Un atacante ha comprado de antemano un millón de esos tokens por un millón de dólares. Ahora deposita 200 000 USDT en el pool. Sin contar la comisión, allí las stablecoins se triplican, los tokens se reducen a un tercio, y el precio sube a 9 dólares.\n\nEl oráculo transmite ese precio al protocolo. El millón de tokens se valora en 9 millones, y contra él se presta el 75 %, es decir, 6.75 millones en stablecoins. Nadie piensa devolver el préstamo. Tras gastar 1.2 millones, el atacante se lleva 6.75, y a los depositantes les queda un colateral que es imposible vender por ese dinero. Todo ese tiempo el código funcionó sin errores.\n\nAlgo parecido ocurrió con la plataforma Mango Markets en octubre de 2022. Según el regulador estadounidense, un trader subió en media hora el precio de un token en el oráculo más de 13 veces y retiró más de 110 millones de dólares.\n\nContra esto se protegen con varias fuentes, promediando el precio durante un período y limitando los préstamos contra tokens poco líquidos. El promedio tiene su costo: en un desplome real, el oráculo va con retraso. Además, muchos oráculos solo se actualizan ante una desviación notable o por temporizador, así que el precio del protocolo puede diferir del precio de tu gráfico.\n\n**Error frecuente.** Pensar: «Solo he depositado stablecoins fiables; los tokens dudosos de otros no me afectan». En un pool común, son precisamente tus stablecoins las que se prestan contra esos tokens. Del mismo modo, el riesgo de un puente no termina con la transferencia: dura mientras tengas el recibo.\n\n**Para recordar.** De cada token, pregunta si lo emitió en esta red el propio emisor o un puente, y quién custodia el respaldo. De cada protocolo de préstamos, de dónde saca los precios y si es caro falsificarlos.",
        },
        {
          q: "Hace un año recibiste ether envuelto a través de un puente y lo guardas en una billetera de hardware. Hoy han vaciado la bóveda del puente. ¿Qué pasa con tu dinero?",
          options: [
            "Todo en orden: las claves nunca salieron de la billetera de hardware",
            "Los tokens siguen ahí, pero pueden perder su valor al quedarse sin respaldo",
            "Todo en orden: la transferencia terminó mucho antes del hackeo",
          ],
          explain:
            "La billetera protege el recibo contra el robo, pero no las monedas que lo respaldan. Su valor dependió todo el tiempo de la bóveda de otra red.",
        },
        {
          sources: [
            "ethereum.org: puentes",
            "TechRadar: el hackeo del puente Ronin",
            "Documentación de Chainlink: actualización de precios",
            "The Industry Spread: la demanda en el caso Mango Markets",
          ],
        },
      ],
    },
    "m05-5": {
      title: "Cómo se suman los riesgos",
      blocks: [
        {
          text: "Los servicios [[DeFi|DeFi]] se combinan con facilidad. Puedes recibir un token de recibo por el staking, pasarlo por un [[Мост|puente]], usarlo como colateral, pedir stablecoins prestadas y dárselas a un programa que busca por sí solo la mejor tasa. En la pantalla quedarán un botón y una rentabilidad. Pero el dinero solo volverá si cada eslabón funciona bien.\n\nPara valorar una construcción así hay que desmontarla. Entre sus capas suelen estar la propia red, el código del [[Протокол|protocolo]], el puente, el [[Оракул|oráculo]], la [[Стейблкоин|stablecoin]] y las personas que lo gestionan todo. En la figura, a cada una de las seis capas se le asigna una probabilidad de fallo anual. Las cifras son hipotéticas: las reales no las conoce nadie. Mira cómo crece el riesgo total con cada capa.",
        },
        null,
        {
          text: "**Ejemplo.** Tomemos las probabilidades de la figura: 0.5 %, 3 %, 2 % y tres veces 1 %. Cada una por separado parece tolerable. Si los fallos son independientes, la probabilidad de un año sin incidentes es el producto: 0.995 × 0.97 × 0.98 × 0.99 × 0.99 × 0.99 ≈ 0.918. Por tanto, al menos un fallo ocurrirá con una probabilidad del 8.2 %, aproximadamente un año de cada doce. En cinco años se acumula cerca de un 35 %.\n\nSupongamos que la construcción rinde un 8 % anual y que un fallo destruye el depósito entero. De 10 000 dólares, en un año bueno saldrán 10 800, y en uno malo, cero. En promedio sale 10 800 × 0.918 ≈ 9910, menos de lo invertido. Para simplemente conservar el dinero en promedio, hace falta una tasa de alrededor del 9 %. Si el fallo se lleva solo la mitad, el resultado medio será de unos 10 360: de los ocho puntos porcentuales prometidos quedan menos de cuatro.\n\nY durante once años de cada doce, un depósito así parece impecable. El rendimiento llega cada día; la pérdida, rara vez y de golpe. Por eso, medio año de pagos puntuales casi no dice nada sobre la fiabilidad. Además, la independencia de las capas es relativa: un desplome del mercado satura la red, debilita las paridades y desencadena liquidaciones, todo a la vez.\n\nNo obtendrás probabilidades exactas, pero sí puedes distinguir lo claramente frágil de lo más sólido.\n\n- ¿Cuánto tiempo lleva la versión actual del código funcionando con sumas grandes? Un nombre antiguo no convierte un contrato nuevo en uno probado.\n- ¿Hubo una [[Аудит|auditoría]], corresponde a esta versión y se corrigieron las observaciones? Busca el informe en el sitio del auditor.\n- ¿Quién tiene la [[Ключ администратора|clave de administrador]]? Si una sola persona puede sustituir el código al instante, las demás comprobaciones valen poco. Es mejor que hagan falta [[Мультиподпись|varias firmas]] y que los cambios entren en vigor con un retraso.\n- ¿Cómo funciona la salida? ¿Hay una cola, alcanza el dinero libre, se puede retirar el depósito sin el sitio del proyecto?\n- ¿Quién cubrirá un faltante y qué reserva hay en comparación con la suma de los depósitos?\n\nAl repartir el dinero entre varios lugares, busca las capas comunes. Cinco depósitos en cinco protocolos, hechos en la misma stablecoin a través del mismo puente, desaparecerán a la vez. La variedad de nombres no ayuda si todos se apoyan en lo mismo.\n\nLo que más está en tu mano son dos cosas: el número de capas y el tamaño del depósito. Supongamos que un puente adicional sube la tasa del 6 al 7 %. Sobre 10 000 dólares son 100 dólares al año. Con un riesgo hipotético de pérdida total del 2 %, cuesta en promedio unos 200. Conviene renunciar a esa capa. El tamaño, en cambio, se elige según el peor resultado: si estás dispuesto a perder 500 dólares en un solo incidente, tampoco debería depender de un mismo eslabón más de 500.\n\n**Error frecuente.** Tomar la insignia «auditado» por un seguro. Los auditores buscan errores durante un tiempo limitado en una versión concreta del código. No prometen encontrarlos todos, no responden de las claves robadas y no compensan las pérdidas.\n\n**Para recordar.** Haz una lista de todo lo que no debe fallar para que el dinero vuelva. Si no consigues hacer la lista, o el rendimiento adicional no justifica su longitud, elige algo más simple.",
        },
        {
          q: "Un depósito depende de tres eslabones independientes. Cada uno falla en un año con una probabilidad del 5 %. ¿Qué probabilidad hay de que falle al menos uno?",
          options: ["Un 5 %, como el eslabón más débil", "Cerca de un 14 %", "Cerca de un 0.01 %"],
          explain:
            "Los tres resistirán con una probabilidad de 0.95 × 0.95 × 0.95 ≈ 0.857, así que queda aproximadamente un 14 %. Un 0.01 % es la probabilidad de que fallen los tres a la vez, pero para perder basta con uno.",
        },
      ],
    },
  },
};
