export default {
  id: "m01",
  src: "ec7021c3",
  title: "La blockchain y las monedas",
  summary: [
    "La blockchain es un registro compartido de transferencias: en él se nota cualquier falsificación, y reescribir la historia es muy caro.",
    "La red garantiza que se cumplan sus reglas, pero no el precio de la moneda, ni la honestidad de un contrato, ni las reservas de una stablecoin.",
    "Cada operación cuesta una comisión; las redes de capa 2 son más baratas, pero añaden sus propios riesgos.",
  ],
  lessons: {
    "m01-1": {
      title: "Bloques y hashes: por qué es difícil falsificar un registro",
      blocks: [
        {
          text: "El dinero de una cuenta bancaria es una línea en una base de datos que lleva el banco. Confías en que no se equivoque ni la reescriba. La [[Блокчейн|blockchain]] resuelve esa misma tarea contable sin un dueño único: muchos equipos independientes, los [[Узел|nodos]], guardan copias del registro, y cada uno verifica por su cuenta las nuevas entradas.\n\nLa anotación de una transferencia se llama [[Транзакция|transacción]]. Las transacciones se agrupan en [[Блок|bloques]], parecidos a las páginas de un libro contable. No existen monedas en forma de archivos: «tengo dos monedas» significa que, según este registro, tengo derecho a gastar dos monedas. Solo queda lograr que una página antigua no pueda sustituirse sin que se note.\n\nPara eso se necesita el [[Хеш|hash]], una huella breve de los datos. La función hash SHA-256 convierte cualquier texto, desde una palabra hasta un libro entero, en una cadena de 64 caracteres. Tiene tres propiedades útiles.\n\n- Los mismos datos siempre dan el mismo hash, así que cualquiera puede comprobarlo.\n- El más mínimo cambio altera el hash hasta dejarlo irreconocible.\n- Solo se pueden encontrar datos que den un hash determinado probando una opción tras otra: nadie conoce un atajo.\n\nCada bloque guarda el hash del anterior. Así se forma una cadena en la que la última página depende de todas las anteriores. Mira qué pasa si Bob corrige a posteriori su transferencia a Vera.",
        },
        {
          steps: [
            "Tres bloques en orden: cada uno guarda el [[Хеш|hash]] del anterior, y todas las huellas coinciden.",
            "En el segundo bloque, el importe se cambió por 200. Su hash ya no corresponde a su contenido, y la alteración se ve de inmediato.",
            "El falsificador encontró un nuevo hash para el segundo bloque. Pero el tercero apunta al antiguo: tendrá que rehacer también ese y todos los siguientes.",
          ],
        },
        {
          text: "Recalcular los hashes, por sí solo, llevaría un instante. Por eso la red [[Bitcoin|Bitcoin]] añade una condición: solo vale un hash lo bastante pequeño, es decir, dicho de forma simplificada, que empiece con varios ceros. El bloque tiene un campo libre, el [[Nonce|nonce]]. En él se prueba un número tras otro hasta que, por azar, el hash resulta válido.\n\n**Ejemplo.** Cada carácter del hash toma uno de 16 valores. Un cero en la primera posición sale, en promedio, una vez cada 16 intentos; dos ceros, una vez cada 256; tres, una vez cada 4096; cuatro, una vez cada 65 536. Cada cero adicional hace el trabajo 16 veces más pesado. En cambio, verificar una respuesta ya encontrada siempre requiere un solo cálculo. Todo se sostiene en esa diferencia: crear un bloque es caro, y verificarlo, casi gratis.\n\nPulsa en el simulador «Buscar el nonce» y luego cambia una letra de los datos. El número encontrado casi seguro dejará de servir. Después elige cuatro ceros y compara el número de intentos.",
        },
        null,
        {
          text: "Ahora se ve en qué situación queda el falsificador. Tiene que volver a hacer el trabajo del bloque modificado y de todos los siguientes, mientras el resto de la red sigue alargando la cadena auténtica. Puede corregir su propia copia como quiera, pero los demás nodos no la aceptarán.\n\nEsta solidez tiene su lado negativo. Una transferencia errónea queda tan protegida como una correcta, y no existe ningún servicio que la anule. Además, el registro es público: no contiene nombres, pero cualquiera que conozca tu [[Адрес|dirección]] verá su saldo y su historial de operaciones.\n\n**Error frecuente.** Creer que «registrado en la blockchain» significa «verdadero». La red comprueba que el remitente tenía derecho a gastar las monedas. No sabe si recibió la mercancía, si existe el oro prometido ni si el autor del proyecto es honesto. Una afirmación falsa se conserva en el registro igual de bien que una verdadera.\n\n**Para recordar.** Los hashes hacen que una alteración se note, y el costo de crear bloques la encarece. La blockchain protege el historial de registros, pero no te protege de una mala decisión.",
        },
        {
          q: "Un atacante modificó un bloque antiguo y le encontró un nuevo hash válido. ¿Por qué no basta con eso?",
          options: [
            "Los bloques antiguos están cifrados y, sin contraseña, la red no los volverá a leer",
            "El bloque siguiente sigue apuntando al hash original",
            "Cualquier cambio debe aprobarlo antes el administrador de la red",
          ],
          explain:
            "Los datos de los bloques son públicos, y no hay administrador. La protección está en el enlace entre bloques: un solo cambio exige repetir todo el trabajo posterior y adelantarse al resto de la red.",
        },
        {
          sources: ["Guía para desarrolladores de Bitcoin: la cadena de bloques"],
        },
      ],
    },
    "m01-2": {
      title: "Consenso: quién escribe el siguiente bloque",
      blocks: [
        {
          text: "Supongamos que Alicia tiene una moneda y la envía a la vez a Bob y a Vera. Cada [[Транзакция|transacción]], por separado, es correcta. Unos [[Узел|nodos]] verán antes la transferencia a Bob, y otros, la transferencia a Vera. Para que la moneda no se duplique, todos deben ponerse de acuerdo en un único orden de los registros. Las reglas con las que la red lo consigue se llaman [[Консенсус|consenso]].\n\nUna votación simple no sirve: en una red abierta, una sola persona puede hacerse pasar por un millón de participantes. Por eso el peso del voto se vincula a algo que no se obtiene gratis. Hay dos métodos extendidos.\n\nEn [[Proof-of-Work|Proof-of-Work]], la prueba de trabajo, ese recurso es el cálculo. Los participantes prueban variantes del [[Хеш|hash]], y quien encuentra uno válido recibe la recompensa del bloque. Eso es la [[Майнинг|minería]]. Quien tiene el 10 % de toda la potencia encuentra, en promedio, el 10 % de los bloques. Si la cadena se bifurca, se considera válida la rama en la que se ha invertido más trabajo. Así funciona [[Bitcoin|Bitcoin]].\n\nEn [[Proof-of-Stake|Proof-of-Stake]], la prueba de participación, el recurso son las propias monedas. Un [[Валидатор|validador]] las deposita como colateral, propone bloques y vota los de otros. Por trabajar correctamente se le paga, y por respaldar dos versiones contradictorias de la historia se le quita una parte del colateral o todo. [[Ethereum|Ethereum]] adoptó este método el 15 de septiembre de 2022, y su consumo de energía cayó alrededor de un 99.95 %.\n\nCompara en el esquema qué arriesga el participante en cada caso.",
        },
        null,
        {
          text: "Ambos métodos encarecen el fraude, pero no lo hacen imposible. Quien reúne la mayor parte de la potencia de cálculo puede construir su rama más rápido que los demás y desplazar los bloques recientes. Es el [[Атака 51 %|ataque del 51 %]]. Permite anular un pago propio o no dejar pasar los ajenos. No permite gastar las monedas de tu dirección: para eso hace falta tu clave, y los nodos rechazarán un bloque con una firma falsa.\n\nDe aquí se deduce que la fiabilidad varía de una red a otra. En una red pequeña, hacerse con la mayoría de la potencia o del colateral puede salir barato, aunque su código se haya copiado íntegro de una grande. Y si casi todos los validadores pertenecen a una sola empresa, en realidad confías en esa empresa.\n\n**Ejemplo.** Vendes un equipo portátil a cambio de bitcoins. El comprador te muestra una pantalla que dice «enviado». Mientras la transferencia no entre en un bloque, tiene cero [[Подтверждение|confirmaciones]] y todavía puede sustituirse por otra. El bloque que la incluye da la primera confirmación, y cada bloque siguiente añade una más. Los bloques aparecen en promedio cada 10 minutos, así que seis confirmaciones llevarán alrededor de una hora. Eso es lo que se suele esperar en un pago grande. Seis es una costumbre, no un límite mágico: la probabilidad de anulación disminuye de forma gradual.\n\nEn Ethereum, el tiempo se divide en intervalos de 12 segundos, y en cada uno puede aparecer un bloque. Los intervalos se agrupan en épocas de 32, es decir, de 6.4 minutos. Normalmente, tras un par de épocas el bloque se considera definitivo, y anularlo les costaría a los infractores al menos un tercio de todas las monedas depositadas. Por eso un exchange no acredita un depósito de inmediato y exige un número de confirmaciones distinto según la red.\n\n**Error frecuente.** Comparar redes solo por la velocidad y el precio de una transferencia. Lo más rápido es un único servidor que no necesita ponerse de acuerdo con nadie. Si ves una promesa de velocidad enorme, averigua cuántos participantes independientes verifican los bloques y quién puede detener la red.\n\n**Para recordar.** La seguridad de una red se mide por lo que costaría atacarla. Puedes dar un pago por recibido cuando tú mismo hayas visto suficientes confirmaciones; una captura de pantalla ajena no demuestra nada.",
        },
        {
          q: "Alguien consiguió más de la mitad de la potencia de una red con Proof-of-Work. ¿Qué podrá hacer?",
          options: [
            "Transferirse monedas desde cualquier dirección ajena",
            "Anular un pago suyo reciente reescribiendo los últimos bloques",
            "Asignarse cualquier recompensa, y todos los nodos la aceptarán",
          ],
          explain:
            "La mayoría de la potencia controla el orden y el contenido de los bloques. Cada nodo verifica por sí mismo las firmas y el importe de la recompensa, así que rechazará un bloque que infrinja las reglas.",
        },
        {
          sources: [
            "ethereum.org: la transición a Proof-of-Stake",
            "Guía para desarrolladores de Bitcoin: la cadena de bloques",
            "Guía para desarrolladores de Bitcoin: recepción de pagos",
          ],
        },
      ],
    },
    "m01-3": {
      title: "Bitcoin: emisión según un calendario",
      blocks: [
        {
          text: "[[Bitcoin|Bitcoin]] es a la vez la red y su moneda, con el símbolo BTC. La red hace pocas cosas: lleva la contabilidad de las monedas y permite transferirlas sin permiso de ningún intermediario. Detrás no hay ninguna empresa, ni ganancias, ni promesa de recomprar las monedas. Su rasgo principal es que la creación de monedas nuevas, la [[Эмиссия|emisión]], sigue un calendario conocido de antemano.\n\nLos bitcoins nuevos solo aparecen como recompensa para quien encuentra un [[Блок|bloque]]. Al principio era de 50 BTC. Cada 210 000 bloques, aproximadamente cada cuatro años, la recompensa se reduce a la mitad. Este evento se llama [[Халвинг|halving]]. En 2012 bajó a 25 monedas; en 2016, a 12.5; en 2020, a 6.25, y en 2024, a 3.125. La próxima reducción se espera aproximadamente en la primavera de 2028.\n\nSumemos la emisión. El primer período dio 210 000 × 50 = 10.5 millones de monedas; el segundo, 5.25 millones; el tercero, 2.625 millones. Cada período añade la mitad de lo que faltaba para llegar a 21 millones, así que la suma se acerca a ese límite, pero no lo supera. Busca en el gráfico la marca «ahora»: casi toda la subida ya quedó atrás, aunque la emisión durará aproximadamente hasta 2140.",
        },
        null,
        {
          text: "¿Se puede acelerar la emisión conectando más máquinas? Solo por poco tiempo. Cada 2016 bloques, la red recalcula la dificultad del problema para que un bloque vuelva a encontrarse, en promedio, cada 10 minutos. Si la potencia se duplica, la [[Майнинг|minería]] se vuelve el doble de difícil. En esto el bitcoin se diferencia del petróleo o del cobre, cuya extracción crece cuando sube el precio.\n\nEl límite lo custodian los [[Узел|nodos]]: no aceptarán un bloque con una recompensa de más. Cualquiera puede modificar el programa, pero entonces tendrá que convencer a los demás de adoptar las nuevas reglas. Si no, lo que resulta es una red aparte con otra moneda.\n\n**Ejemplo.** En un día aparecen unos 144 bloques. Con una recompensa de 3.125 BTC, son 450 monedas nuevas al día, o unas 164 000 al año. Si se han emitido unos 20 millones, la oferta crece un 0.8 % al año. Supongamos que la moneda vale 60 000 dólares: entonces la emisión diaria vale 27 millones. Después del próximo halving, al mismo precio, será de 13.5 millones. Solo se reduce la entrada de monedas nuevas. Los 20 millones anteriores siguen en manos de sus dueños, que pueden ponerlos a la venta cualquier día.\n\nNo hace falta comprar una moneda entera. Un bitcoin se divide en cien millones de partes, llamadas satoshis. Al precio del ejemplo, 60 dólares son 0.001 BTC, o 100 000 satoshis. El precio alto de una moneda entera, por sí solo, no la hace ni cara ni inaccesible.\n\nEl calendario también deja una cuestión sin resolver. La recompensa paga la protección de la red. A medida que disminuya, los mineros tendrán que depender cada vez más de las [[Комиссия|comisiones]] de las transferencias, y no se sabe de antemano qué nivel de protección podrán asegurar esas comisiones.\n\n**Error frecuente.** Razonar así: «Hay pocas monedas y pronto habrá halving, así que el precio tiene que subir». La escasez no vale nada sin demanda: cualquiera puede emitir su propia moneda con un límite aún menor. Todos los participantes conocen el calendario de halvings con años de antelación y ya lo tienen en cuenta en sus operaciones. Por último, solo ha habido cuatro halvings. Con cuatro casos es imposible separar su efecto de todo lo demás que ocurría en el mundo.\n\n**Para recordar.** En el bitcoin es predecible la cantidad, pero no el precio. No paga intereses, y el resultado de quien lo tiene depende de cuánto pague el siguiente comprador. La emisión limitada no impidió que el precio cayera más de tres cuartas partes.",
        },
        {
          q: "El precio del bitcoin subió y la potencia de los mineros se duplicó. ¿Qué pasará con la emisión de monedas nuevas dentro de unos meses?",
          options: [
            "Se duplicará junto con la potencia",
            "Seguirá más o menos igual: subirá la dificultad",
            "Caerá a la mitad: el aumento de potencia activa el halving",
          ],
          explain:
            "La red ajusta la dificultad a un intervalo medio de 10 minutos. El halving depende del número de bloque, y las máquinas adicionales solo reparten la misma recompensa entre más participantes.",
        },
        {
          sources: [
            "Referencia para desarrolladores de Bitcoin: la recompensa por bloque",
            "Guía para desarrolladores de Bitcoin: la dificultad",
            "Mastering Bitcoin: minería y consenso",
            "Crypto Corner: el cuarto halving",
          ],
        },
      ],
    },
    "m01-4": {
      title: "Ethereum, contratos inteligentes y tokens",
      blocks: [
        {
          text: "En el registro de la red no solo se pueden guardar saldos de monedas, sino también programas. Sobre esa idea se construyó [[Ethereum|Ethereum]]. Un programa escrito en la blockchain se llama [[Смарт-контракт|contrato inteligente]]. Tiene su propia [[Адрес|dirección]], su memoria y su saldo. Puede recibir monedas y entregarlas según las reglas incluidas en su código.\n\nEl nombre engaña: no es un contrato legal, y no tiene nada de inteligente. La comparación más cercana es una máquina expendedora. Echas el dinero y pulsas un botón, y la máquina realiza la acción prevista. No pide documentos, no hace excepciones y no entenderá que querías pulsar el botón de al lado.\n\nPara dirigirte a un contrato, firmas una [[Транзакция|transacción]]: qué función llamar y con qué datos. Cada [[Узел|nodo]] ejecuta el mismo código y obtiene el mismo resultado. Sigue este recorrido en el esquema, desde tu firma hasta el nuevo estado de la red.",
        },
        null,
        {
          text: "**Ejemplo.** Supongamos que un contrato vende entradas a 0.01 ETH y quedan cinco. Envías 0.03 ETH y pides tres. El contrato comprueba el importe, asigna tres entradas a tu dirección y reduce las restantes a dos. A continuación, otro comprador también pide tres. La condición no se cumple y su operación se revierte por completo: no recibe entradas, y sus 0.03 ETH se quedan con él. Solo pierde la comisión de la red por los cálculos realizados. Una transacción o se ejecuta entera o no cambia nada, salvo esa comisión.\n\nLas entradas del ejemplo ya son casi [[Токен|tokens]]. Un token es un contrato con una tabla «dirección — cantidad» y unas reglas de transferencia. El estándar común ERC-20 permite que billeteras y exchanges trabajen del mismo modo con tokens distintos. El propio ether, ETH, funciona de otra manera: es la moneda nativa de la red, y con ella se pagan las operaciones.\n\nCrear un token lleva unos minutos, sin pedirle permiso a nadie. El autor elige el nombre y el icono que quiera, incluso los que ya están en uso. En una misma red puede haber cientos de tokens con la etiqueta USDT, y el auténtico solo se distingue de ellos por la dirección del contrato. Esa dirección se toma del sitio oficial de quien emitió el token.\n\nLos contratos pueden llamarse unos a otros. Uno intercambia tokens, otro concede préstamos, un tercero usa los dos. Con piezas así se construyen los servicios [[DeFi|DeFi]]. El sitio web con botones es solo un escaparate: prepara la transacción, pero quien dispone del dinero es el contrato. Por eso un sitio hackeado es peligroso incluso con un contrato impecable.\n\nAl confiar en el código, asumes tres riesgos.\n\n- Puede tener un error. La red lo ejecutará con la misma exactitud que todo lo demás.\n- Al autor pueden quedarle derechos especiales: emitir más tokens, congelar una dirección, sustituir la lógica del contrato.\n- El contrato no ve el mundo exterior. Los precios y otros datos se los comunica alguien, y esos datos pueden ser falsos.\n\nEn nuestro ejemplo convendría preguntar si el organizador puede emitir otras mil entradas y si el concierto llegará a celebrarse. A la primera pregunta responde el código. A la segunda, la blockchain no puede responder.\n\n**Error frecuente.** Pensar que un token es fiable porque «funciona en Ethereum». La red atiende con la misma diligencia a los contratos honestos y a los fraudulentos. El código abierto tampoco es una garantía: poder leerlo no significa que alguien que entienda lo haya hecho.\n\n**Para recordar.** Un contrato inteligente hace lo que dice su código, aunque la publicidad prometa otra cosa. Antes de confiarle dinero, verifica la dirección y averigua quién tiene derecho a cambiar las reglas.",
        },
        {
          q: "En tu billetera apareció un token con el nombre y el icono de una stablecoin conocida. ¿Cómo saber si es auténtico?",
          options: [
            "Comprobar que la transferencia tiene suficientes confirmaciones",
            "Cotejar la dirección del contrato con la indicada en el sitio del emisor",
            "Comprobar que el token cumple el estándar ERC-20",
          ],
          explain:
            "Una falsificación también puede cumplir el estándar y transferirse sin problemas. El nombre y el icono se copian libremente; solo la red y la dirección del contrato identifican un token de forma inequívoca.",
        },
        {
          sources: ["El estándar de tokens ERC-20", "ethereum.org: gas y comisiones"],
        },
      ],
    },
    "m01-5": {
      title: "Stablecoins: qué respalda al dólar digital",
      blocks: [
        {
          text: "Llevar las cuentas y pagar con una moneda cuyo valor varía varios puntos porcentuales en un día es incómodo. Por eso aparecieron las [[Стейблкоин|stablecoins]]: [[Токен|tokens]] cuyo precio debe equivaler al de una moneda convencional, casi siempre el dólar. Los exchanges cotizan los precios en ellas, y los traders aparcan allí su dinero entre una operación y otra. Sin embargo, la etiqueta «un dólar» es una promesa, y es importante entender en qué se sostiene.\n\n**Reservas en dinero fiat.** Una empresa [[Эмитент|emisora]] recibe [[Фиат|dinero fiat]], es decir, moneda estatal, y emite la misma cantidad de tokens. Las reservas están en bancos y en valores. Así funcionan USDT y USDC. Confías en que las reservas existen, están disponibles y se entregarán. Además, el emisor normalmente puede congelar los tokens en cualquier dirección.\n\n**Colateral en criptomonedas.** Un usuario bloquea en un [[Смарт-контракт|contrato]] monedas por valor de, digamos, 150 dólares y emite con ellas 100 tokens. Si el [[Залог|colateral]] se abarata, se vende mientras todavía cubre la deuda. El respaldo es visible para todos, pero en un desplome muy rápido puede que la venta no llegue a tiempo.\n\n**Algoritmo.** No hay un respaldo externo completo. El proyecto promete que la stablecoin siempre se podrá cambiar por el equivalente a un dólar en otra moneda suya, que se emite para ello. Todo funciona mientras alguien quiera comprar esa segunda moneda.\n\nPara cada tipo del esquema, hazte una pregunta: ¿qué recibiré si todos quieren salir a la vez?",
        },
        null,
        {
          text: "Lo que mantiene el precio cerca del dólar es el beneficio económico. Supongamos que el token se vende a 0.99 y el emisor lo canjea a 1.00. Un operador compra 100 000 tokens por 99 000 dólares, los entrega al emisor y gana 1000 dólares antes de gastos. Esas compras devuelven el precio a su nivel. Pero basta con que surjan dudas sobre el canje para que los compradores desaparezcan. Se produce una [[Потеря привязки|pérdida de paridad]]. Ten en cuenta que el canje directo suele estar disponible solo para clientes grandes y verificados, y los demás venden a precio de mercado.\n\nDos casos muestran la diferencia entre los tipos. En marzo de 2023, unos 3300 millones de dólares de las reservas de USDC quedaron atrapados en el banco quebrado Silicon Valley Bank, y el token bajó hasta unos 0.88 dólares. El respaldo existía; lo que estaba en duda era solo el acceso a una parte de él.\n\nLa stablecoin algorítmica UST se cambiaba por el equivalente a un dólar en la moneda LUNA. Según la prensa, la demanda se sostenía con depósitos a una tasa de alrededor del 20 % anual. El 9 de mayo de 2022 se rompió la paridad. Cuanta más gente salía, más LUNA se emitía, más barata se volvía y más prisa tenían los demás por salir. Para el 13 de mayo, UST valía unos 13 centavos. No había nada en qué apoyarse.\n\n**Ejemplo.** Depositaste 10 000 dólares en una stablecoin al 8 % anual. Un buen año te dará 800 dólares. Vender en pánico a 0.88 te quitará 1200, es decir, el rendimiento de año y medio. Una caída a 0.13 te quitará 8700, el rendimiento de casi once años. Y el token nunca llegará a valer mucho más que un dólar: la ganancia está limitada a los intereses, y puedes perderlo casi todo.\n\nAntes de mantener una suma grande, averigua de qué se componen las reservas, quién las verifica y con qué frecuencia, y a quién está obligado a pagar el emisor. Si tus gastos no son en dólares, súmale el riesgo cambiario de siempre.\n\n**Error frecuente.** Tomar un gráfico plano como demostración de fiabilidad. El precio de una stablecoin parece igual de tranquilo con reservas buenas que con reservas malas, hasta el día en que alguien las reclama. Por lo general, un token así no tiene seguro estatal de depósitos.\n\n**Para recordar.** Una stablecoin sustituye el riesgo de las oscilaciones del precio por el riesgo de una promesa incumplida. Averigua de quién es esa promesa y qué la respalda.",
        },
        {
          q: "Una stablecoin valió exactamente un dólar durante dos años. Solo la respalda una moneda del mismo proyecto, que se emite al canjearla. ¿Qué es probable en una salida masiva?",
          options: [
            "La paridad resistirá: dos años de historia demostraron su solidez",
            "La emisión adicional devaluará el respaldo y acelerará la huida",
            "La stablecoin se encarecerá, porque quedarán menos unidades",
          ],
          explain:
            "Un respaldo así pierde valor precisamente cuando se necesita. Una historia tranquila solo significa que todavía no ha habido una salida masiva.",
        },
        {
          sources: [
            "ethereum.org: stablecoins",
            "HackerNoon: el colapso de UST",
            "Forkast News, republicación: las lecciones de Terra",
            "Cryptology: la pérdida de paridad de USDC",
          ],
        },
      ],
    },
    "m01-6": {
      title: "El gas y las redes de capa 2",
      blocks: [
        {
          text: "Cada operación en [[Ethereum|Ethereum]] la repiten muchos equipos, y el espacio en un [[Блок|bloque]] es limitado. Por eso se paga por él. El volumen de trabajo se mide en unidades de [[Газ|gas]]: una transferencia simple de ETH requiere 21 000 unidades, y una llamada a un contrato complejo, varias veces más. El precio de la unidad se indica en gwei; un gwei equivale a una milmillonésima de ETH.\n\nEl precio se compone de dos partes. La tarifa base la fija la propia red: si el bloque se llena por encima del nivel objetivo, sube, como máximo un 12.5 %, y si queda por debajo, baja. Esta parte del pago se destruye. La segunda parte, la propina, va al [[Валидатор|validador]] y ayuda a entrar antes en un bloque. Fíjate en lo que no aparece en la fórmula de la ilustración: el importe de la transferencia.",
        },
        null,
        {
          text: "**Ejemplo.** Con una tarifa base de 10 gwei y una propina de 2 gwei, una transferencia cuesta 21 000 × 12 = 252 000 gwei, o 0.000252 ETH. Supongamos que el ether vale 2000 dólares: sale por unos 50 centavos. Un intercambio de tokens que necesita 150 000 unidades de gas costará 3.60 dólares. Si en una hora punta el gas se encarece diez veces, ese mismo intercambio costará 36 dólares. Para una operación de 10 000 es el 0.36 %, y para una de 100 dólares, más de un tercio del importe.\n\nDe aquí salen dos consecuencias prácticas. Primera: también hay que pagar por una [[Транзакция|transacción]] fallida si entró en un bloque, porque los cálculos se hicieron. Segunda: una billetera normal paga el gas con la moneda nativa de la red. Si en tu dirección solo tienes [[Стейблкоин|stablecoins]] y ni una gota de ETH, no podrás enviarlas.\n\nLas [[Второй уровень (L2)|redes de capa 2]], o L2, ayudan a abaratar las operaciones. Su tipo más extendido, el [[Роллап|rollup]], ejecuta las transacciones por su cuenta y envía a la red principal un registro comprimido de muchas a la vez. Avanza por los pasos y mira cómo ocho transferencias se convierten en un solo registro.",
        },
        {
          steps: [
            "Ocho transferencias. En la red principal, cada una pagaría por separado su espacio en el bloque.",
            "Las transferencias llegan a la red de capa 2, que las ejecuta por su cuenta.",
            "Las transferencias ejecutadas se agrupan en un solo paquete comprimido.",
            "El paquete queda registrado en la red principal. El costo de ese único registro se reparte entre todos los participantes.",
          ],
        },
        {
          text: "Supongamos que registrar el paquete cuesta 2 dólares. Entre ocho salen 25 centavos por persona; entre mil, 0.2 centavos, sin contar lo que se paga al propio rollup. Desde marzo de 2024, Ethereum también tiene un espacio aparte para los datos de estos paquetes.\n\n¿Cómo sabe la red principal que el paquete no contiene fraude? Los rollups optimistas lo dan por válido mientras nadie demuestre lo contrario. Se reserva un plazo para impugnarlo, y por eso el retiro ordinario de dinero a Ethereum lleva unos siete días. Los rollups con pruebas, llamados ZK-rollups, adjuntan al paquete una demostración matemática de que es correcto.\n\nA cambio del bajo costo, aceptas nuevas dependencias. El orden de las operaciones suele fijarlo un único operador, el [[Секвенсор|secuenciador]], y si se detiene, las transferencias normales se paralizan. Los contratos del rollup pueden tener errores, y los desarrolladores a menudo conservan el derecho a modificarlos. El dinero pasa de una red a otra a través de un [[Мост|puente]], que tiene sus propios riesgos.\n\n**Error frecuente.** Creer que una misma dirección significa una cuenta común. Tu dirección en Ethereum y en un rollup puede coincidir carácter por carácter, pero los saldos son distintos. El ether de la red principal no pagará el gas en el rollup, y un exchange que espera un depósito en una red puede no acreditar una transferencia desde otra.\n\n**Para recordar.** La comisión depende de la complejidad de la operación y de la congestión de la red. Antes de actuar, calcula todo el recorrido, incluida la vuelta, como porcentaje de tu suma, y deja algunas monedas para pagar el gas de salida.",
        },
        {
          q: "Envías a una dirección normal primero 0.1 ETH y luego 10 ETH. El precio del gas no cambió. ¿Cómo se comparan las comisiones?",
          options: [
            "La segunda es cien veces mayor, como el importe",
            "Son iguales: el trabajo de la red es el mismo",
            "La segunda es menor: las transferencias grandes tienen descuento",
          ],
          explain:
            "Ambas transferencias requieren 21 000 unidades de gas. La red cobra por los cálculos, así que, para un importe pequeño, esa misma comisión pesa mucho más en porcentaje.",
        },
        {
          sources: [
            "ethereum.org: gas y comisiones",
            "EIP-1559: la tarifa base",
            "ethereum.org: rollups optimistas",
            "EIP-7569: la actualización Dencun",
          ],
        },
      ],
    },
  },
};
