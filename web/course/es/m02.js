export default {
  id: "m02",
  src: "57dea0fe",
  title: "Billeteras y seguridad",
  summary: [
    "Las monedas las controla quien tiene la clave; la frase semilla abre toda la billetera, y no se la debes revelar a nadie.",
    "Las transferencias son irreversibles, y una firma puede entregar tus tokens: verifica la red, la dirección y el sentido de cada solicitud.",
    "Reparte el dinero según su destino, comprueba de antemano la recuperación y calcula el costo total de la compra.",
  ],
  lessons: {
    "m02-1": {
      title: "Quién tiene las claves: el exchange o tu propia billetera",
      blocks: [
        {
          text: "Una [[Кошелёк|billetera]] no contiene monedas. Las monedas están registradas en la [[Блокчейн|blockchain]], y la billetera guarda la [[Приватный ключ|clave privada]]: un número secreto con el que se firman las transferencias. La red no sabe tu nombre ni pide pasaporte. Para ella, el dueño es cualquiera que presente una firma correcta. Por eso, hablar de custodia empieza por preguntar quién tiene la clave.\n\nEn la [[Кастодиальное хранение|custodia de terceros]], las claves las tiene una empresa: un exchange, una aplicación de pagos, un servicio dentro de una aplicación de mensajería. Las monedas de los clientes están en sus direcciones, y tu saldo es una línea en su base de datos. En el fondo, es una deuda de la empresa contigo. Al pulsar «Retirar», le pides que te la pague, y la empresa decide si atiende la petición.\n\nLas ventajas son reales. Una contraseña olvidada se puede recuperar, un retiro sospechoso a veces se puede detener, y hay alguien a quien escribir. Pero pueden congelarte la cuenta mientras dura una revisión o dejar de dar servicio en tu país, y la propia empresa puede quebrar o perder las monedas en un hackeo.\n\nEn la [[Самостоятельное хранение|autocustodia]], la clave solo la tienes tú. No necesitas permiso para transferir, y la quiebra del desarrollador de la billetera no te deja sin monedas: esa misma clave se abre en otro programa compatible. A cambio, nadie recuperará una clave perdida ni anulará una transferencia a un estafador. Compara en el esquema quién tiene las claves y qué arriesgas en cada caso.",
        },
        null,
        {
          text: "Una pregunta sencilla ayuda a distinguir una cosa de la otra: ¿puede el soporte devolverme el acceso si lo pierdo todo menos el pasaporte? Si la respuesta es sí, dependes de alguien, aunque la aplicación se llame billetera. Una billetera propia normal, al crearla, te pide anotar la [[Сид-фраза|frase semilla]], un conjunto de palabras para recuperarla, y te advierte de que no habrá otra oportunidad.\n\n**Ejemplo.** Supongamos que Vera tiene criptomonedas por valor de 6000 dólares. Para operar necesita 500, y no piensa tocar el resto durante varios años. Comparemos tres soluciones.\n\n- Todo en el exchange. Su quiebra pone en peligro los 6000, y 5500 de ellos estaban expuestos a ese riesgo sin ninguna necesidad.\n- Todo en el teléfono, sin la frase anotada. Si el teléfono cae al agua, se pierde el acceso a esos mismos 6000.\n- 500 en el exchange, 5500 en una billetera propia y la copia de seguridad comprobada. La quiebra del exchange cuesta 500, y una avería del teléfono no cuesta ni una moneda. La amenaza principal pasa a ser el robo de la frase o un error de la propia Vera.\n\nLa tercera solución tampoco está libre de riesgo. Su virtud es que los dos percances más evidentes han dejado de ser una catástrofe, y Vera puede ocuparse por sí misma de la amenaza que queda. De eso tratan las próximas lecciones.\n\nLa clave propia tiene sus límites. No protege de una caída del precio. No impide que el [[Эмитент|emisor]] de una stablecoin congele los tokens de tu dirección. Y si depositaste monedas en un [[Смарт-контракт|contrato inteligente]], ya las controla el código de ese contrato, por muy bien que guardes la clave.\n\nConviene pasar a la autocustodia poco a poco. Instala la billetera desde el enlace del sitio oficial del desarrollador, anota la frase y transfiere una suma que no te importe perder. Envía una parte de vuelta. Recupera la billetera a partir de lo anotado. Solo cuando las tres acciones salgan bien tiene sentido pensar en dinero serio.\n\n**Error frecuente.** Oír que guardar en un exchange es peligroso y esa misma noche sacarlo todo a la primera billetera que aparezca. Así se cambia el riesgo de la empresa por el riesgo de la propia inexperiencia, y el primer día este puede ser mucho mayor.\n\n**Para recordar.** No existe custodia sin riesgo: eliges de qué errores depender. Para cada una de tus sumas, debes saber quién puede transferirla y cómo recuperarás el acceso si mañana desaparece tu teléfono.",
        },
        {
          q: "Una aplicación se llama billetera. No te dio ninguna frase, y el soporte restablece el acceso con el pasaporte. ¿Qué es razonable suponer?",
          options: [
            "Solo tú tienes la clave, y el pasaporte lo verifica la blockchain",
            "El acceso a las monedas depende de la empresa y de su fiabilidad",
            "Las monedas están guardadas en la memoria del teléfono y desaparecerán con él",
          ],
          explain:
            "La blockchain no sabe verificar documentos. Si la empresa puede devolverte el acceso sin tu secreto, controla las claves o su recuperación, y eso significa que también puede negártelo.",
        },
      ],
    },
    "m02-2": {
      title: "La frase semilla, las claves y las direcciones",
      blocks: [
        {
          text: "Al crearse, la [[Кошелёк|billetera]] muestra una lista de palabras, normalmente 12 o 24. Es la [[Сид-фраза|frase semilla]]: un número aleatorio grande escrito de forma cómoda para las personas. A partir de él se calculan, con reglas públicas, todas tus claves. Cualquier billetera compatible, en cualquier país, obtendrá de esas mismas palabras las mismas claves, sin pedir ni un nombre ni la contraseña de la aplicación.\n\nLa cadena es así. De la frase se derivan [[Приватный ключ|claves privadas]], tantas como se quiera. De cada clave privada se obtiene una [[Публичный ключ|clave pública]], y de la pública, una [[Адрес|dirección]]. Con la clave privada se pone la [[Цифровая подпись|firma digital]] a una transferencia, y con la pública se verifica. El secreto en sí no se revela.\n\nFíjate en el sentido de las flechas: recorrerlas hacia atrás es imposible. Por eso puedes dar tu dirección a quien te envía dinero, pero nada de lo que está al principio de la cadena debe verlo nadie.",
        },
        null,
        {
          text: "**Ejemplo.** ¿Se puede adivinar la frase? Cada palabra se toma de una lista de 2048. Doce palabras contienen 128 bits aleatorios y una pequeña suma de control, es decir, hay unas 3.4 × 10³⁸ combinaciones. Una máquina que probara un billón de combinaciones por segundo tardaría unos 10¹⁹ años en recorrerlas, cientos de millones de veces más que la edad del universo. Pero si un ladrón encuentra una hoja a la que le falta una palabra cuya posición conoce, le quedan como mucho 2048 intentos. Un equipo lo resuelve en segundos.\n\nLa conclusión de este cálculo es simple: las frases bien generadas no se adivinan; se roban o se pierden. El cálculo solo vale para palabras aleatorias elegidas por la billetera. Una cita favorita o una frase que alguien te envió ya hecha no ofrecen protección.\n\nAl guardar lo anotado hay que tener en cuenta dos amenazas a la vez: que no lo vea un extraño y que no lo pierdas tú.\n\n- Escribe las palabras a mano, numeradas y en orden. El papel teme al fuego y al agua, por eso para guardarlas mucho tiempo también se usa metal.\n- Haz dos copias y guárdalas en dos lugares protegidos distintos.\n- No fotografíes la frase, no te la envíes por correo ni la guardes en las notas. Una captura de pantalla puede subirse sola a la nube, y entonces tu billetera no estará mejor protegida que tu correo.\n- Comprueba la recuperación mientras la billetera no tenga dinero significativo. Deben aparecer las mismas direcciones.\n\nNo confundas la frase con la contraseña de la aplicación. La contraseña protege una copia de las claves en un solo dispositivo. Si la olvidas, recuperarás la billetera con la frase. Y un ladrón que tenga la frase no necesita ni tu dispositivo ni tu contraseña.\n\nAlgunas billeteras permiten añadir a las palabras una frase de contraseña propia. Interviene en el cálculo de las claves, así que ya no basta con encontrar la hoja. Sin embargo, cualquier frase de contraseña abre alguna billetera: si te equivocas al escribirla, verás una cuenta vacía, no un mensaje de error. Olvidarla significa perder las monedas.\n\nSi sospechas que alguien vio las palabras, no hay forma de cambiarlas. Hay que crear en un dispositivo limpio una billetera nueva con una frase nueva y transferirlo todo allí. Una cuenta nueva dentro de la billetera antigua no sirve: se deriva de las mismas palabras. Que las monedas sigan ahí no debe tranquilizarte: el ladrón puede estar esperando a que la suma crezca.\n\n**Error frecuente.** Introducir la frase en un sitio que ofrece «sincronizar», «verificar» o «desbloquear» la billetera. Esos procedimientos no existen. La frase solo se necesita en una recuperación que iniciaste tú, en una billetera de confianza. Ni el soporte, ni el exchange, ni este programa la necesitan.\n\n**Para recordar.** La frase semilla equivale a todo el dinero de todas las direcciones de la billetera, incluidos los ingresos futuros. Que te pidan decirla es un intento de robo.",
        },
        {
          q: "Una foto de tu frase semilla se subió a la nube, y la nube fue hackeada. Por ahora, las monedas siguen ahí. ¿Qué haces?",
          options: [
            "Borrar la foto y cambiar la contraseña de la aplicación de la billetera",
            "Añadir una cuenta nueva en la misma billetera y transferir allí las monedas",
            "Crear una billetera con una frase nueva y transferir allí las monedas",
          ],
          explain:
            "La contraseña solo protege tu dispositivo, y todas las cuentas de la billetera se derivan de una misma frase. Solo son seguras las claves obtenidas de palabras nuevas.",
        },
        {
          sources: ["BIP-39: la frase semilla", "BIP-32: el árbol de claves", "ethereum.org: seguridad"],
        },
      ],
    },
    "m02-3": {
      title: "Una transferencia sin errores",
      blocks: [
        {
          text: "Un banco puede detectar una errata en los datos y devolver el pago. La blockchain ejecuta exactamente lo que firmaste, y solo el destinatario puede devolver el dinero. Si la dirección no tiene dueño, no puede nadie. Por eso toda la verificación se hace antes del envío, y siempre igual, como un piloto antes de despegar.\n\n**La moneda y la red.** Una misma [[Стейблкоин|stablecoin]] se emite en varias redes, y son registros distintos. Remitente y destinatario deben elegir la misma red. El aspecto de la [[Адрес|dirección]] no siempre te lo dirá: Ethereum y las redes compatibles con él usan direcciones iguales. Si te equivocaste de red al enviar a tu propia billetera, a menudo puedes abrir las monedas con la misma clave. Si enviaste a un exchange, todo depende de su voluntad y de sus posibilidades.\n\n**Las condiciones del destinatario.** Un exchange puede fijar un importe mínimo de depósito y, en algunas redes, exigir además una etiqueta, memo o tag. Allí la dirección es común para todos los clientes, y solo la etiqueta indica a quién acreditar el dinero.\n\n**La dirección.** Muchas veces la billetera detecta una errata casual gracias a la suma de control. Más peligrosa es una dirección correcta, pero ajena. Un programa malicioso puede sustituirla en el portapapeles, entre copiar y pegar. Y hay un método para el que no hace falta hackear tu equipo: el [[Отравление адреса|envenenamiento de direcciones]].\n\nEl estafador ve en el registro público a quién envías dinero y genera una dirección con los mismos primeros y últimos caracteres. Desde ella te envía una suma insignificante. En el historial de la billetera las direcciones aparecen abreviadas, así que la dirección gemela parece conocida. Solo le queda esperar a que la copies. Compara las dos líneas de la ilustración: primero los extremos, después el centro.",
        },
        null,
        {
          text: "Falsificar los extremos es barato. Ocho caracteres, cada uno con 16 valores posibles, dan unos 4300 millones de combinaciones: una búsqueda al alcance de un equipo. Lograr que coincidan los cuarenta caracteres es imposible. En mayo de 2024, una persona envió a una dirección gemela tokens por valor de unos 69 millones de dólares. Las direcciones coincidían en los cuatro primeros caracteres y en los seis últimos.\n\n**Ejemplo.** Supongamos que retiras 3000 USDT de un exchange y que cada retiro cuesta 1 USDT. El orden de los pasos es este.\n\n- Abre en tu billetera la pantalla de recepción, elige la red y copia la dirección desde allí.\n- Indica en el exchange la misma red. Pega la dirección y cotéjala entera, en grupos de cuatro caracteres.\n- Guárdala en la libreta de direcciones y envía 20 USDT, si no es menos que el importe mínimo.\n- Comprueba que el dinero apareció precisamente en tu billetera.\n- Envía el resto a la dirección guardada y, antes de confirmar, cotéjala una vez más.\n\nEl envío de prueba cuesta un dólar extra, alrededor del 0.03 % del importe. Si te equivocas de red o de dirección, perderás veinte dólares en lugar de tres mil. Cuando el destinatario es otra persona, confirma la dirección por un segundo canal, por ejemplo con una llamada: los chats también se hackean.\n\nSi una transferencia se retrasa, no la envíes de nuevo. Cada [[Транзакция|transacción]] tiene un identificador con el que se puede buscar en el [[Обозреватель блоков|explorador de bloques]] de la red correspondiente. Allí se ve si está esperando turno, si terminó con error y a quién fueron las monedas. A veces la transferencia llegó hace rato y la billetera simplemente muestra otra red u oculta un token desconocido.\n\n**Error frecuente.** Hacer un envío de prueba y copiar la dirección para el envío principal del historial de operaciones. Es justo después de la prueba cuando te cuelan la dirección gemela. El envío de prueba verifica una dirección concreta y no dice nada de otra parecida.\n\n**Para recordar.** Moneda, red, etiqueta, dirección completa, importe de prueba. Toma la dirección del destinatario o de tu libreta de direcciones. Si te meten prisa, verifica más despacio.",
        },
        {
          q: "El envío de prueba llegó. Arriba del historial de la billetera aparece ahora una dirección con el principio y el final conocidos. ¿De dónde tomas la dirección para el importe principal?",
          options: [
            "De la primera línea del historial: la prueba salió bien",
            "Del registro guardado, volviendo a cotejarla entera",
            "Del explorador de bloques, de la última operación entrante",
          ],
          explain:
            "Un extraño puede añadir una entrada tanto al historial de la billetera como al explorador con solo enviarte una cantidad ínfima. La coincidencia de los extremos de una dirección se falsifica por fuerza bruta.",
        },
        {
          sources: [
            "ethereum.org: seguridad",
            "ReadWrite: el envenenamiento de direcciones",
            "WizCase: el robo de mayo de 2024",
          ],
        },
      ],
    },
    "m02-4": {
      title: "Aprobaciones y firmas",
      blocks: [
        {
          text: "Puedes perder tus tokens sin haberle mostrado a nadie tu [[Сид-фраза|frase semilla]] y sin hacer una sola transferencia. Basta con autorizar a alguien a llevárselos por su cuenta. Este mecanismo forma parte del estándar de los [[Токен|tokens]] y lo necesitan los servicios honestos, por eso la solicitud de un estafador parece totalmente habitual.\n\nPara intercambiar tokens, el [[Смарт-контракт|contrato]] del exchange tiene que retirarlos de tu dirección. Para ello, primero otorgas una [[Разрешение (approve)|aprobación]], en inglés approve: tal dirección puede tomar tal token hasta tal importe. Puede retirarlos por partes y cuando quiera, sin volver a preguntarte. Se parece a un poder sin fecha de caducidad.\n\nCada aprobación cuesta [[Газ|gas]], y los sitios, por comodidad, suelen proponer directamente una ilimitada. Sigue paso a paso el saldo de la billetera.",
        },
        {
          steps: [
            "En la billetera hay 5000 tokens USDT. Quieres intercambiar cien.",
            "El sitio pide una [[Разрешение (approve)|aprobación]] sin límite de importe, y aceptas.",
            "El contrato retira 100 y quedan 4900. El intercambio terminó, pero la aprobación sigue vigente.",
            "Más tarde, hackean el contrato. Con la aprobación antigua se va todo el saldo, y para eso no hace falta tu firma.",
          ],
        },
        {
          text: "**Ejemplo.** Si hubieras aprobado exactamente 100 tokens, el propio intercambio habría agotado el límite y el atacante no se habría llevado nada. Con un límite de 500, seguirían en riesgo 400. Con una aprobación ilimitada, están en riesgo los 4900 y, si dentro de un año recibes en esa dirección otros 2000 tokens de ese tipo, también esos. Supongamos que cada aprobación cuesta 50 centavos. Diez intercambios con límite exacto costarán 4.50 dólares más que con una sola aprobación indefinida. Ese es el precio de esta protección.\n\nLa billetera muestra varios tipos de solicitudes, y es importante distinguirlos.\n\n- Conexión a un sitio. El sitio conoce tu dirección y puede proponerte acciones. La conexión por sí sola no le permite llevarse nada.\n- [[Транзакция|Transacción]]. Cuesta gas y cambia registros en la red: transfiere monedas, otorga una aprobación, llama a un contrato.\n- [[Цифровая подпись|Firma]] de un mensaje. Es gratuita y no llega a la red de inmediato. Puede ser un inocente inicio de sesión en un sitio o una instrucción para disponer de tu dinero.\n\nEl último tipo es el más traicionero. El mecanismo [[Permit|Permit]] permite otorgar una aprobación con una sola firma: el mensaje indica quién puede gastar y cuánto, y lo envía a la red el propio destinatario. Mientras no lo haga, en tu lista de aprobaciones no aparecerá nada. Las palabras Permit, Permit2 o spender en la ventana de la billetera significan que se trata de acceso a tus tokens, se llame como se llame el botón del sitio.\n\nAntes de confirmar, respóndete: ¿qué token, qué importe, a quién y para qué? Busca la respuesta en la ventana de la billetera, porque la página puede poner cualquier cosa. Para recibir un regalo o iniciar sesión en un sitio no hace falta acceso a tus stablecoins. Si la billetera muestra una serie de caracteres incomprensible, recházala: rechazar no cuesta nada.\n\nLas aprobaciones otorgadas se pueden consultar en la billetera o en el [[Обозреватель блоков|explorador de bloques]], por separado para cada red. Revocar una es una transacción que fija el límite en cero, y cuesta gas. No devolverá lo ya robado, pero detendrá nuevos retiros. Conviene revisar la lista con regularidad y eliminar todo lo que ya no uses.\n\n**Error frecuente.** Pulsar «Desconectar sitio» y dar el asunto por cerrado. Desconectar solo cambia un ajuste de tu billetera. La aprobación está registrada en el contrato del token y sigue vigente aunque borres la aplicación y apagues el equipo.\n\n**Para recordar.** Aprueba solo lo que gastas ahora. Una firma gratuita puede costarte todo el saldo, así que léela con la misma atención que una transferencia. Guarda tus ahorros en una dirección que nunca le haya aprobado nada a nadie.",
        },
        {
          q: "Aprobaste que un contrato retirara 1000 USDC, gastaste 300 y desconectaste la billetera del sitio. En la dirección quedan 2000 USDC. ¿Cuánto puede llevarse todavía el contrato?",
          options: [
            "Nada: el sitio está desconectado",
            "700 USDC: lo que queda del límite",
            "2000 USDC: todo lo que hay en la dirección",
          ],
          explain:
            "Desconectar el sitio no cambia los registros de la blockchain. Del límite de 1000 se usaron 300, y los 700 restantes están al alcance del contrato hasta que revoques la aprobación.",
        },
        {
          sources: [
            "El estándar de tokens ERC-20",
            "ethereum.org: cómo revocar una aprobación",
            "ERC-2612: aprobación mediante firma",
          ],
        },
      ],
    },
    "m02-5": {
      title: "Cómo funcionan las estafas",
      blocks: [
        {
          text: "Romper el cifrado es difícil; convencer a una persona, mucho más fácil. El estafador necesita de ti una de tres cosas: un secreto, una firma o una transferencia. Las historias cambian cada temporada, pero terminan con una de estas peticiones. Por eso es más útil fijarse en qué acción te piden que evaluar lo convincente que es tu interlocutor.\n\nEl esquema reúne los trucos más comunes. Para cada uno, intenta determinar en qué momento la víctima entrega por sí misma el acceso o el dinero.",
        },
        null,
        {
          text: "**Sitio falso y soporte falso.** En el [[Фишинг|phishing]], te llevan a una copia de una página conocida: mediante un correo, un anuncio en el buscador o la cuenta hackeada de una persona famosa. Y basta con quejarte de un problema en un chat grupal para que te escriba por mensaje privado un «empleado» muy amable. Ambos caminos llevan a introducir la [[Сид-фраза|frase semilla]] o a una firma peligrosa. Abre los servicios desde tus marcadores y contacta con el soporte solo desde allí.\n\n**El regalo.** En la billetera aparece un token desconocido con un enlace, o te avisan de que ganaste un premio. Para reclamarlo, tienes que otorgar una [[Разрешение (approve)|aprobación]] o enviar algo primero. Un token que simplemente está en tu dirección es inofensivo. Basta con no tocarlo.\n\n**El token trampa.** Los creadores reúnen el dinero de los compradores y desaparecen con él: es el [[Rug pull|rug pull]], «tirar de la alfombra». A veces el contrato directamente solo permite vender al autor, y el gráfico sube precisamente porque nadie puede salir. Un esquema emparentado es el [[Памп и дамп|pump and dump]]: los organizadores compran una moneda barata, anuncian una «señal» y se la venden a sus propios seguidores.\n\n**Ingresos garantizados.** Un [[Финансовая пирамида|esquema Ponzi]] paga a los participantes antiguos con los aportes de los nuevos, y explica los pagos con arbitraje o inteligencia artificial. A veces te lleva a una plataforma así un conocido reciente, tras varias semanas de conversaciones cálidas. Las ganancias que ves en tu panel de usuario simplemente están dibujadas.\n\n**Ejemplo.** Te prometen un «modesto» 1 % diario. Con interés compuesto diario, el dinero se multiplicaría casi por 38 en un año. Mil dólares se convertirían en unos 54 millones en tres años. Quien tuviera un método así no necesitaría buscar inversores por mensajería.\n\nSupongamos que, aun así, depositas 200 dólares y a la semana retiras 14 sin problemas. Eso convence, y añades 5000. Cuando el panel muestra 9000, para retirar te exigen pagar un «impuesto» de 1800. Curiosamente, no se puede descontar del saldo. Si pagas, tu pérdida aumentará de 5186 a 6986 dólares, y recibirás la siguiente exigencia. Los primeros 14 dólares fueron el gasto publicitario del estafador, y además salieron de tu propio dinero.\n\nLas señales comunes se repiten: te contactaron ellos primero, te meten prisa, te prometen ganancias sin riesgo y te piden que no lo consultes con nadie. Ponte la regla de aplazar una decisión así un día y contársela a alguien cercano. Una oferta honesta sobrevivirá a esa pausa.\n\nSi el daño ya está hecho, actúa en este orden.\n\n- Detén las transferencias y la conversación.\n- Si revelaste la frase, transfiere el saldo a una billetera nueva desde un dispositivo limpio. Si otorgaste una aprobación, revócala.\n- Guarda los mensajes, las direcciones y los identificadores de las transacciones. Acude a la policía, a tu banco y al exchange por el que pasó el dinero.\n\n**Error frecuente.** Pagar a «abogados» o «hackers» que prometen recuperar lo robado. No pueden anular una transferencia. Normalmente es un segundo ataque a la misma persona, a veces por parte de la misma gente. Se aprovechan de la vergüenza y del deseo de arreglarlo todo, aunque en estas estafas también caen especialistas con experiencia.\n\n**Para recordar.** Un pequeño retiro exitoso no demuestra nada. Que te pidan la frase, que te garanticen ganancias o que te cobren por retirar tu propio dinero: cada una de estas señales basta para detenerse.",
        },
        {
          q: "Una plataforma promete un 1 % diario. Un conocido ya retiró de ella dos veces una pequeña ganancia. ¿Qué indica esto?",
          options: [
            "La plataforma de verdad gana dinero; si no, no tendría con qué pagar",
            "Solo que, por ahora, le conviene pagar",
            "El riesgo es bajo si retiras las ganancias cada semana",
          ],
          explain:
            "Los pagos pequeños se pueden hacer con los propios aportes, y atraen dinero nuevo. Cuándo se acaban los pagos lo decide el organizador, no el inversor.",
        },
      ],
    },
    "m02-6": {
      title: "Billetera de hardware, multifirma y plan de custodia",
      blocks: [
        {
          text: "Una billetera en el teléfono o en el navegador se llama [[Горячий кошелёк|caliente]]: sus claves están en un dispositivo conectado a internet. Es cómodo, pero un solo programa malicioso puede llegar a todo. En el [[Холодное хранение|almacenamiento en frío]], las claves nunca llegan a esos dispositivos.\n\nNormalmente se usa para ello una [[Аппаратный кошелёк|billetera de hardware]], un pequeño aparato con pantalla y botones. El equipo le pasa la [[Транзакция|transacción]], el aparato te la muestra, la firma internamente y devuelve solo la firma. Ni siquiera un equipo infectado obtiene la clave. Pero sí puede colarte otra dirección, por eso hay que fiarse de la pantalla del aparato.\n\nCompra el dispositivo al fabricante o a su distribuidor oficial. Debe generar la [[Сид-фраза|frase semilla]] delante de ti: una tarjeta con palabras ya escritas dentro de la caja significa que alguien más las conoce. No le traslades la frase antigua del teléfono ni escribas la nueva en el equipo, o el almacenamiento dejará de ser en frío. Una avería del aparato no es grave mientras se conserve la anotación de las palabras.\n\nAun así, una sola frase sigue siendo el único punto débil. Este problema lo resuelve la [[Мультиподпись|multifirma]]: para transferir se necesitan, por ejemplo, dos claves cualesquiera de tres. Perder una no te deja sin dinero, y robar una no le sirve de nada al ladrón. El precio es la complejidad: hay que guardar varias claves en lugares distintos y, junto con ellas, la configuración de la billetera compartida.\n\n**Ejemplo.** Supongamos que cada clave se pierde en un año con una probabilidad del 2 %, independientemente de las demás. Con una sola clave sin copia, el riesgo de perder el acceso es ese 2 %. Si se necesitan las dos claves de dos, casi se duplica: 3.96 %. En el esquema «dos de tres» hay que perder al menos dos, y el riesgo baja a alrededor del 0.12 %. Pero guarda las tres claves en el mismo cajón, y un incendio las destruirá todas a la vez. Toda la ventaja dependía de la palabra «independientemente».\n\nLa técnica tampoco salva cuando una persona firma algo distinto de lo que cree. En febrero de 2025, el exchange Bybit perdió unos 1500 millones de dólares de una billetera fría con multifirma. Los atacantes insertaron su código en el sitio web con el que se preparaban las operaciones. Varias firmas no ayudan si todos los firmantes miran la misma imagen falsificada.\n\nPara una persona particular, un plan de custodia puede tener tres partes.\n\n- Ahorros: una billetera fría que solo recibe y envía monedas y no se conecta a sitios.\n- Operaciones cotidianas y experimentos: una billetera caliente con su propia frase y una suma que estás dispuesto a perder.\n- Trading: el exchange, con exactamente el dinero necesario para operar.\n\nProtege la cuenta del exchange y el correo vinculado con contraseñas distintas y [[Двухфакторная аутентификация|autenticación de dos factores]]. Una aplicación de códigos es más fiable que los SMS, porque pueden emitir un duplicado de tu número de teléfono sin que tú intervengas. Una llave de seguridad física protege además de los sitios falsos.\n\nAjusta la protección a la suma. Supongamos que el aparato cuesta 80 dólares. Para unos ahorros de 200 dólares es un 40 %; para 20 000, solo un 0.4 %. Y piensa en tus allegados: si te pasa algo, deben saber que las monedas existen y dónde están las instrucciones. La frase en sí no se escribe en documentos que leerán personas ajenas.\n\n**Error frecuente.** Inventar una protección propia ingeniosa: cambiar el orden de las palabras, cortar la hoja, memorizar la contraseña y no anotarla en ningún sitio. Al cabo de unos años, un esquema así protege las monedas sobre todo de su propio dueño.\n\n**Para recordar.** Un buen plan resiste cualquier percance aislado: un incendio, el robo del teléfono, una contraseña olvidada. Ponlo a prueba mentalmente con cada uno de ellos y comprueba de vez en cuando que las copias de seguridad siguen intactas.",
        },
        {
          q: "El equipo muestra la dirección de tu amigo, pero la billetera de hardware, antes de firmar, muestra otra. ¿Qué haces?",
          options: [
            "Firmar: el aparato no dejará pasar una transferencia a un estafador",
            "Rechazar: se firmará lo que muestra el aparato",
            "Introducir la frase semilla en el equipo y enviar la transferencia desde allí",
          ],
          explain:
            "El aparato protege la clave, pero no sabe a quién querías pagar. La discrepancia indica que el equipo puede estar infectado, y con mayor razón no debes introducir la frase en él.",
        },
        {
          sources: [
            "ethereum.org: seguridad",
            "BIP-11: multifirma",
            "Intelligent CIO: cómo hackearon la billetera de Bybit",
            "IT-Online: el robo de febrero de 2025",
          ],
        },
      ],
    },
    "m02-7": {
      title: "Cómo comprar criptomonedas y cuánto cuesta",
      blocks: [
        {
          text: "Entre el dinero de tu cuenta bancaria y las monedas de tu [[Кошелёк|billetera]] hay varios intermediarios, y cada uno se lleva su parte. La publicidad suele mencionar solo una. Las formas de compra hay que compararlas por un único número: cuántas monedas tendrás por la misma suma gastada.\n\nPrimero averigua qué vías son legales en tu país y si el servicio tiene la licencia necesaria. Las plataformas reguladas verifican tu identidad, el [[KYC|KYC]], y pueden preguntarte por el origen de los fondos. Hay cinco vías principales.\n\n- Exchange y transferencia bancaria. A menudo es una de las formas más baratas, pero requiere registro y un banco que permita estos pagos.\n- [[P2P|P2P]]: comprar a otra persona. La plataforma retiene las monedas del vendedor mientras le transfieres el dinero.\n- Tarjeta a través de un servicio de compra. Es rápido, pero suele ser más caro, y el banco puede añadir su propio cargo.\n- Dinero móvil: pago desde una billetera móvil allí donde estos sistemas están extendidos.\n- Cajero de criptomonedas: una máquina que acepta efectivo. Por lo general, la vía más cara.\n\nLos gastos tienen cuatro componentes: la [[Комиссия|comisión]] anunciada, el [[Спред|spread]], es decir, el recargo incluido en el tipo de cambio, la tarifa de retiro de la plataforma y la comisión de la red, si se cobra aparte. Las dos primeras crecen con el importe; las dos últimas suelen ser fijas. El recargo pasa fácilmente desapercibido: para verlo, compara el tipo ofrecido con el de mercado en el mismo minuto.\n\n**Ejemplo.** Supongamos que tienes 10 000 en moneda local y que el tipo de mercado es de 18.5 por cada USDT. Sin gastos obtendrías 540.54 USDT. El exchange cobra un 0.5 % de comisión, otro 1 % se pierde en el tipo de cambio y el retiro cuesta 1 USDT. A la billetera llegarán 531.46, con una pérdida del 1.7 %. Pagando con tarjeta con una comisión del 3.5 %, llegarán 515.41, con una pérdida del 4.65 %. Un cajero de criptomonedas con un 12 % de comisión y un 3 % de recargo te dará 461.41: casi el 15 % desapareció antes de que el precio tuviera tiempo de moverse.\n\nCambia en el simulador el método a P2P: la comisión es cero, pero el resultado es casi el mismo que en el exchange. Después, reduce el importe a 500 y mira cómo aumenta el peso de la tarifa fija de retiro. Por último, introduce las condiciones de tu plataforma: los valores predeterminados solo sirven de orientación.",
        },
        null,
        {
          text: "El camino de vuelta también cuesta. Si la entrada y la salida se llevan un 4.65 % cada una, queda alrededor del 91 % de la suma, y la moneda tiene que subir un 10 % solo para que recuperes lo tuyo. Por eso, antes de una compra grande, haz el ciclo completo con una suma pequeña: compra, retira a tu billetera, devuélvelo, vende y recibe el dinero en el banco. De paso sabrás si la salida existe siquiera.\n\nEl P2P tiene peligros propios. Cuando vendas monedas, libéralas solo después de haber visto tú mismo el abono en tu banco: los comprobantes se falsifican. El nombre del pagador debe coincidir con el de la otra parte de la operación; si no, puede llegarte dinero de un tercero estafado, y las preguntas del banco y de la policía serán para ti. Cuando compres, no canceles la operación después de pagar, te pida lo que te pida el vendedor: la cancelación le devuelve las monedas. No salgas del chat de la plataforma ni aceptes tramitar pagos ajenos a cambio de un porcentaje.\n\nGuarda los comprobantes: fecha, importe, tipo de cambio y comisiones. Los necesitarás para explicarle al banco el origen del dinero y para justificar los gastos al calcular los impuestos. Dentro de unos años, puede que la plataforma ya no exista.\n\n**Error frecuente.** Elegir un servicio por el rótulo «comisión del 0 %». Ningún intermediario trabaja gratis, y si el cargo no aparece en la tarifa, búscalo en el tipo de cambio.\n\n**Para recordar.** Divide el dinero gastado entre el número de monedas que llegaron a tu billetera. Ese es tu verdadero precio de compra.",
        },
        {
          q: "Gastas 1000 dólares y el USDT vale exactamente un dólar. El servicio A cobra un 1 % y 1 USDT por el retiro. El servicio B funciona «sin comisiones», pero vende el USDT a 1.03. ¿Dónde obtienes más?",
          options: [
            "En el servicio B: unos 1000 frente a 989",
            "En el servicio A: 989 frente a unos 971",
            "Igual: la tarifa de retiro iguala las condiciones",
          ],
          explain:
            "En el primer servicio quedarán 1000 − 10 − 1 = 989 USDT. En el segundo se obtienen 1000 / 1.03 ≈ 971. El recargo en el tipo de cambio resultó casi el triple que las comisiones visibles.",
        },
      ],
    },
  },
};
