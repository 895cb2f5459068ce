export default {
  m00: {
    src: "0668defb",
    title: "Cómo funciona el curso y qué esperar",
    summary: [
      "El curso explica cómo funciona el mercado y dónde se pierde dinero en él; no aconseja qué comprar.",
      "Entre muchos intentos aparecerá un resultado brillante aunque no haya ninguna habilidad, por eso hay que contar los intentos.",
      "La rentabilidad solo tiene sentido junto a la referencia, el drawdown y los costos.",
    ],
    scenes: [
      {
        t: "Comprar criptomonedas es más fácil que entender qué has comprado. Este curso te propone primero entender y hacer cuentas, y solo después decidir si tu dinero tiene que estar aquí.",
      },
      {
        t: "El programa tiene dos modos. En el modo de aprendizaje lees las lecciones y pruebas los simuladores. En el modo de trabajo pruebas ideas con el historial real de precios. El programa no envía órdenes a ningún exchange ni guarda las claves de tu dinero.",
        head: "Dos modos",
      },
      {
        t: "Antes de cualquier inversión, hazte tres preguntas. ¿De dónde saldrá la ganancia? ¿Qué tiene que pasar para que pierda dinero? ¿Y soportaría perder toda la suma? Si no tienes respuesta, es pronto para decidir.",
        kicker: "TRES PREGUNTAS",
        points: ["¿De dónde saldrá la ganancia?", "¿Cómo puedo perder dinero?", "¿Soportaría perder toda la suma?"],
      },
      {
        t: "Cada idea de trading es una suposición sobre el precio, y puede cumplirse por casualidad. Imagina que diez personas lanzan una moneda diez veces cada una. Nadie tiene habilidad, pero ya hay un líder.",
        head: "Diez participantes",
      },
      {
        t: "Entre quinientos participantes casi seguro habrá alguien con nueve caras o más. Al ir probando ideas, ajustes y monedas, reúnes una multitud igual y eliges tú mismo al afortunado.",
        head: "Quinientos participantes",
      },
      {
        t: "Por eso el programa anota las pruebas en el diario y sube el umbral de significancia. Cuantas más variantes hayas mirado, más convincente debe ser el resultado para no atribuirlo a la suerte.",
        head: "Hay que contar los intentos",
      },
      {
        t: "La rentabilidad final oculta el camino. El tramo rojo es el drawdown, la caída desde el máximo. Tradúcelo a tu propio dinero y pregúntate si habrías podido esperar hasta el final sin saber si llegaría.",
        head: "El resultado y el camino hasta él",
      },
      {
        t: "Lee el informe en orden. ¿Superó la idea a comprar y mantener? ¿Cuál fue el drawdown? ¿Cuánto se llevaron las comisiones y el deslizamiento? ¿Y se puede distinguir de la suerte la ventaja que queda?",
        kicker: "CÓMO LEER EL INFORME",
        points: ["Referencia", "Drawdown", "Costos", "Umbral de significancia"],
      },
      {
        t: "El curso no te dirá qué comprar. Te enseñará a contar los intentos, a comparar el resultado con la referencia y a ver el riesgo de antemano. Una idea rechazada con datos históricos no te cuesta nada.",
      },
    ],
  },
  m01: {
    src: "7d8d02e7",
    title: "Blockchain y monedas",
    summary: [
      "La blockchain es un registro común de transferencias: una falsificación se nota, y reescribir la historia sale muy caro.",
      "La red garantiza que se cumplan sus reglas, pero no el precio de la moneda, ni la honestidad de un contrato, ni las reservas de una stablecoin.",
      "Cada operación cuesta una comisión; las redes de capa 2 son más baratas, pero añaden sus propios riesgos.",
    ],
    scenes: [
      {
        t: "La blockchain es un registro común de transferencias que no tiene un único dueño. Veamos por qué es difícil falsificarla, de dónde salen las monedas y qué no garantiza una red así.",
      },
      {
        t: "Cada bloque guarda el hash, es decir, la huella, del anterior. Basta con corregir una sola cantidad para que la huella deje de coincidir. El falsificador tendría que rehacer todos los bloques siguientes y adelantarse al resto de la red.",
        head: "Un cambio se ve al instante",
      },
      {
        t: "El derecho a registrar un bloque sale caro. En unas redes se paga con cálculo; en otras, se arriesga un colateral. Cuanto más caro es un ataque, más segura es la red. Y un pago se da por recibido solo después de las confirmaciones.",
        head: "Trabajo o colateral",
      },
      {
        t: "La recompensa por bloque de bitcoin se reduce a la mitad aproximadamente una vez cada cuatro años, y la emisión total no superará los veintiún millones de monedas. Eso hace predecible la cantidad. El precio sigue dependiendo de la demanda.",
        head: "La emisión de bitcoin",
      },
      {
        t: "Un contrato inteligente se parece a una máquina expendedora: ejecuta su código, errores incluidos. Un token también es un contrato. Se le puede poner cualquier nombre, por eso el token auténtico se reconoce por su dirección, no por su icono.",
        head: "Contrato inteligente",
      },
      {
        t: "Una stablecoin promete valer un dólar. Detrás de la promesa hay reservas de una empresa, un colateral en criptomonedas o solo un algoritmo. Un gráfico plano no dice nada de su solidez. Pregunta qué recibirás si todos quieren salir a la vez.",
        head: "Tres tipos de stablecoins",
      },
      {
        t: "La comisión de la red es igual a la cantidad de trabajo multiplicada por el precio del gas. No depende del importe de la transferencia, así que las operaciones pequeñas salen relativamente caras. También hay que pagar por una transacción fallida.",
        head: "El pago del gas",
      },
      {
        t: "Una red de capa 2 reúne muchas transferencias en un solo registro y reparte el costo entre los participantes. Sale más barato, pero aparecen nuevas dependencias: el operador, sus contratos y el puente entre redes.",
        head: "Capa 2",
      },
      {
        t: "La red ejecuta sus reglas con fiabilidad y guarda la historia. No responde ni del precio de la moneda, ni de la honestidad de un contrato, ni de las reservas del emisor. Todo eso tendrás que comprobarlo tú.",
      },
    ],
  },
  m02: {
    src: "358a506d",
    title: "Billeteras y seguridad",
    summary: [
      "Dispone de las monedas quien tiene la clave; la frase semilla abre toda la billetera, y no se la puedes decir a nadie.",
      "Las transferencias son irreversibles y una firma puede entregar tus tokens: comprueba la red, la dirección y el sentido de cada solicitud.",
      "Separa el dinero según su destino, comprueba la recuperación de antemano y calcula el costo total de la compra.",
    ],
    scenes: [
      {
        t: "Puedes perder monedas incluso con el precio subiendo: basta con perder la clave o firmar lo que no debes. En este módulo veremos cómo funciona el acceso al dinero y cómo conservarlo.",
      },
      {
        t: "Si las claves las tiene el exchange, tu saldo es una deuda suya contigo. Si las claves las tienes tú, no necesitas permiso para transferir, pero nadie te devolverá el acceso. Tú eliges de los errores de quién depender.",
        head: "Quién tiene las claves",
      },
      {
        t: "De la frase semilla se derivan todas las claves de la billetera, y de las claves, las direcciones. No hay camino de vuelta. Por eso puedes dar tu dirección a quien te envía dinero, mientras que la frase vale tanto como todas tus monedas.",
        head: "De la frase a la dirección",
      },
      {
        t: "Escribe la frase a mano y guarda dos copias en lugares distintos. No la fotografíes ni la introduzcas en sitios web. Comprueba la recuperación de antemano, mientras la billetera no tenga dinero importante.",
        kicker: "FRASE SEMILLA",
        points: [
          "Escribirla a mano",
          "Dos copias en lugares distintos",
          "No fotografiarla ni compartirla",
          "Comprobar la recuperación",
        ],
      },
      {
        t: "Estas direcciones coinciden al principio y al final, pero una de ellas es ajena. Direcciones gemelas como esta se cuelan en el historial de operaciones. Pide la dirección al destinatario, cotéjala entera, comprueba la red y empieza con un importe de prueba.",
        head: "Dirección gemela",
      },
      {
        t: "Una aprobación permite a un contrato retirar tokens sin más preguntas y sigue vigente después de desconectarte del sitio. Se puede otorgar incluso con una firma gratuita. Limita el importe y revoca las que no uses.",
        head: "Una aprobación olvidada",
      },
      {
        t: "Los estafadores cuentan historias distintas, pero buscan una de tres cosas: un secreto, una firma o una transferencia. Si te contactaron ellos primero, te meten prisa y te prometen ganancias sin riesgo, aplaza la decisión un día.",
        head: "Trucos de los estafadores",
      },
      {
        t: "Que te pidan la frase, que te garanticen ganancias, que te cobren un recargo por retirar tu propio dinero. Cualquiera de estas señales basta para cortar la conversación. Que un retiro pequeño haya salido bien no demuestra nada.",
        kicker: "MOTIVO PARA PARAR",
        points: ["Piden la frase semilla", "Garantizan ganancias", "Exigen un pago extra por retirar"],
      },
      {
        t: "Ten claro quién tiene las claves de cada uno de tus fondos. Protege la frase tanto de miradas ajenas como de la pérdida. Y lee todo lo que firmas: nadie podrá anular una transferencia en la blockchain.",
      },
    ],
  },
  m03: {
    src: "b751e21c",
    title: "Exchanges centralizados (CEX)",
    summary: [
      "El precio de una operación depende del libro de órdenes y del tamaño de la orden, y la comisión y el spread los pagas pase lo que pase.",
      "El saldo en un exchange es una obligación suya contigo; tener allí más de lo que necesitas para operar es arriesgarse sin necesidad.",
      "El futuro añade el funding y la liquidación: con apalancamiento puedes acertar la dirección y aun así perder el colateral.",
    ],
    scenes: [
      {
        t: "Un exchange pone en contacto a compradores con vendedores y guarda su dinero. Veamos a qué precio se ejecuta en realidad una operación, cuánto cuesta y qué peligros tiene el apalancamiento.",
      },
      {
        t: "En el libro de órdenes hay órdenes en espera. Una compra a mercado toma primero las más baratas y después otras cada vez más caras. La diferencia entre el precio de la pantalla y tu precio medio se llama deslizamiento.",
        head: "Libro de órdenes",
      },
      {
        t: "Aumenta el volumen en el simulador y mira cuántos niveles se come la orden. Y antes de una compra real, mira también el otro lado del libro: ¿a quién y a qué precio podrás vender?",
        head: "Pruébalo tú",
      },
      {
        t: "Una comisión del cero coma uno por ciento parece poca cosa. Pero se paga a la entrada y a la salida. Después de quinientos ciclos así, de cien dólares quedarán unos treinta y siete, aunque no hayas perdido nada por el precio.",
        head: "El precio de operar a menudo",
      },
      {
        t: "Una orden de mercado se ejecuta al instante, pero a un precio que no se conoce de antemano. Una orden límite acota el precio, pero puede no ejecutarse. Un stop solo activa una de ellas y no protege de un salto brusco.",
        kicker: "TRES ÓRDENES",
        points: [
          "De mercado: al instante, pero sin saber el precio",
          "Límite: precio conocido, operación no garantizada",
          "Stop: condición de activación, no garantía de precio",
        ],
      },
      {
        t: "En el spot compras la moneda en sí. Un futuro es un contrato sobre su precio, abierto con colateral. El futuro con vencimiento termina el día fijado, y el perpetuo puede seguir abierto mientras alcance el colateral.",
        head: "Tres mercados",
      },
      {
        t: "Al futuro perpetuo lo mantienen cerca del spot unos pagos periódicos. Con una tasa positiva, los compradores pagan a los vendedores; con una negativa, al revés. El pago se calcula sobre toda la posición, y a lo largo de meses se convierte en un gasto importante.",
        head: "Funding",
      },
      {
        t: "En este ejemplo, el precio primero cae y luego sube por encima del inicial. Con apalancamiento doble, la posición sobrevive al bache y termina el recorrido con ganancia.",
        head: "Apalancamiento 2",
      },
      {
        t: "El mismo recorrido con apalancamiento de diez veces. Basta una caída del nueve y medio por ciento para la liquidación. La dirección era la correcta, pero el colateral se perdió y la subida ocurre sin ti.",
        head: "Apalancamiento 10",
      },
      {
        t: "Mira la profundidad del libro de órdenes y calcula el costo total de la operación. Recuerda que el saldo en un exchange es una deuda suya. Y con apalancamiento no solo importa el precio final, sino todo el camino hasta él.",
      },
    ],
  },
  m04: {
    src: "84eb33f7",
    title: "Exchanges descentralizados (DEX)",
    summary: [
      "En un pool, el precio lo fija la proporción entre las reservas: cuanto mayor es la operación en comparación con el pool, peor es el tipo de cambio.",
      "El proveedor de liquidez cobra comisiones, pero se queda por detrás de simplemente mantener los tokens cuando el precio se mueve en cualquier dirección.",
      "Antes de un intercambio, comprueba la dirección del token, el importe después de todos los gastos y el mínimo que aceptas.",
    ],
    scenes: [
      {
        t: "En un exchange descentralizado, los tokens se intercambian directamente desde la billetera, y el tipo de cambio lo calcula un programa. Veamos cómo lo hace y quién gana con tu intercambio.",
      },
      {
        t: "Los proveedores depositan dos tokens en el pool y cobran comisiones por los intercambios. El precio es igual a la relación entre las reservas, y los arbitrajistas lo mantienen cerca del de mercado. Cualquiera puede crear un pool, así que el hecho de que haya operaciones no dice nada del token.",
        head: "Pool de liquidez",
      },
      {
        t: "El pool mantiene constante el producto de sus reservas. Cuanto más ether retiras, más cara sale cada parte siguiente. Comprar el cinco por ciento de la reserva cuesta aproximadamente un cinco por ciento más que el precio inicial.",
        head: "El producto de las reservas",
      },
      {
        t: "El pool no rechazará ni siquiera a un comprador demasiado grande. Simplemente le dará un precio muy malo. Por eso, antes de firmar, divide lo que entregas entre lo que recibes y compáralo con el mercado.",
        head: "Una operación demasiado grande",
      },
      {
        t: "El pool vende lo que se encarece y compra lo que se abarata. Si el precio se multiplica o se divide por dos, el proveedor queda casi un seis por ciento por detrás de mantener los tokens; si cambia por cuatro, un veinte. Puede que las comisiones no basten para compensarlo.",
        head: "El pool frente a mantener",
      },
      {
        t: "Mientras tu intercambio espera en la cola abierta, un bot puede comprar antes que tú y vender justo después. Cuánto te quita lo limita tu tolerancia de deslizamiento. Una tolerancia amplia significa aceptar un precio malo.",
        head: "Ataque sándwich",
      },
      {
        t: "Un agregador reparte la operación entre varios pools, y cada uno se mueve menos. A un intercambio grande esto le ayuda. En uno pequeño, el gas adicional puede costar más que todo el ahorro.",
        head: "Ruta a través de varios pools",
      },
      {
        t: "Antes de un intercambio, comprueba el sitio, la red y la dirección del token. Calcula el tipo de cambio después de todos los gastos. Lee qué mínimo aceptas y limita la aprobación al importe de la operación.",
        kicker: "ANTES DEL INTERCAMBIO",
        points: [
          "Sitio, red y dirección del token",
          "Tipo de cambio tras todos los gastos",
          "Mínimo a recibir",
          "Importe de la aprobación",
        ],
      },
      {
        t: "El tipo de cambio en un pool depende del tamaño de tu operación. La ganancia del proveedor hay que compararla con mantener esas mismas monedas. Y solo vale la pena firmar un intercambio cuyo peor resultado te resulte aceptable.",
      },
    ],
  },
  m05: {
    src: "00f1e6fd",
    title: "Protocolos DeFi",
    summary: [
      "Un préstamo en DeFi está respaldado por un colateral, y si su precio cae, el colateral se vende automáticamente, con una penalización.",
      "Todo rendimiento tiene alguien que lo paga y un riesgo; si no puedes nombrarlos, no sabes en qué inviertes.",
      "Cada contrato, puente y oráculo añade una forma de perder dinero, y esos riesgos se acumulan.",
    ],
    scenes: [
      {
        t: "Los protocolos de finanzas descentralizadas dan préstamos y pagan intereses sin un banco. Veamos de dónde salen esos intereses y qué tendría que romperse para que un depósito desaparezca.",
      },
      {
        t: "Con ether por valor de dos mil dólares como colateral se han pedido prestados mil. Si el precio baja de mil doscientos cincuenta, parte del colateral se venderá con una penalización. No habrá aviso, así que ese precio hay que conocerlo de antemano.",
        head: "Préstamo con colateral",
      },
      {
        t: "Toda ganancia tiene a alguien que la paga: un prestatario, un trader, la red o el comprador del token de recompensa. Descompón la tasa en partes. La cifra del escaparate suele describir los últimos días y no promete nada para todo el año.",
        head: "Quién paga",
      },
      {
        t: "El staking da una recompensa por participar en el funcionamiento de la red, pero no protege de la caída de la moneda. Con el staking líquido te queda un recibo. En un pánico se compra con descuento, y para canjearlo hay que esperar en una cola.",
        head: "Staking",
      },
      {
        t: "Un puente bloquea las monedas en una red y emite recibos en otra. Si hackean la bóveda, los recibos seguirán en tu billetera, pero se quedarán sin respaldo. El riesgo dura todo el tiempo que los tengas.",
        head: "Puente",
      },
      {
        t: "Un oráculo le comunica precios al contrato. Si se fija en un pool pequeño, se puede inflar el precio y pedir prestado dinero real con un colateral inflado. El código funcionará sin errores, y el faltante lo pagarán los depositantes.",
        head: "Oráculo",
      },
      {
        t: "Cada capa añade su propia probabilidad de fallo. En este ejemplo hipotético, seis riesgos pequeños juntos dan más del ocho por ciento al año. Si un fallo destruye el depósito, una tasa del ocho por ciento no lo compensa.",
        head: "Los riesgos se acumulan",
      },
      {
        t: "Antes de depositar, averigua quién paga el rendimiento, de qué eslabones dependes, quién puede cambiar el código y cómo se sale. Una auditoría es útil, pero no te devuelve las pérdidas.",
        kicker: "ANTES DE DEPOSITAR",
        points: [
          "¿Quién paga el rendimiento?",
          "¿De qué eslabones dependo?",
          "¿Quién puede cambiar el código?",
          "¿Cómo retiraré el dinero?",
        ],
      },
      {
        t: "En los protocolos, la ganancia llega poco a poco, y la pérdida llega rara vez y de golpe. Por eso elige estructuras sencillas y decide el tamaño del depósito según el peor resultado, no según la tasa.",
      },
    ],
  },
  m06: {
    src: "44d50578",
    title: "Tipos de activos",
    summary: [
      "El precio de una moneda no dice nada de si es barata: mira los derechos del titular, la capitalización y la emisión futura.",
      "Una opción y un futuro con vencimiento son contratos con plazo, y acertar la dirección del precio no basta para ganar.",
      "Un token sobre un activo real no es más fiable que su emisor, su custodio y tu derecho a canjearlo.",
    ],
    scenes: [
      {
        t: "En la lista de un exchange todos los activos se parecen: un icono y un precio. Pero detrás hay derechos distintos y riesgos distintos. Aprendamos a distinguir una moneda de un recibo, y un recibo de un contrato.",
      },
      {
        t: "De este token de ejemplo, al principio solo circula el quince por ciento de la emisión. Cuando salga el resto, la valoración del proyecto tendrá que crecer casi siete veces solo para que el precio se quede donde está.",
        head: "Cuántas monedas faltan por aparecer",
      },
      {
        t: "Incluso bitcoin llegó a perder más del ochenta por ciento desde su máximo, y otras monedas conocidas, más del noventa. Y eso que son las que sobrevivieron. Las monedas que cayeron y no se recuperaron no aparecen en gráficos como este.",
        head: "Las peores caídas",
      },
      {
        t: "El comprador de una opción paga una prima por el derecho a comprar o vender a un precio pactado. No perderá más que la prima, pero para ganar tiene que acertar a la vez la dirección, la amplitud y el plazo del movimiento.",
        head: "El comprador de la opción",
      },
      {
        t: "Para el vendedor todo es al revés: su ganancia se limita a la prima, y su pérdida puede ser muchas veces mayor. Una larga racha de meses buenos no demuestra nada, porque un solo desplome puede llevarse todo lo acumulado.",
        head: "El vendedor de la opción",
      },
      {
        t: "Un futuro con vencimiento suele costar más que la moneda, pero el día de la liquidación la diferencia desaparece. Se puede cobrar comprando la moneda y vendiendo el futuro. Para ello, el colateral tiene que aguantar cualquier subida del precio por el camino.",
        head: "La base converge a cero",
      },
      {
        t: "Entre el oro o un bono y tu token están el custodio y el emisor. La blockchain solo confirma la propiedad del token. Si el activo existe y si tienes derecho a recibirlo se decide fuera de la red.",
        head: "Del activo al token",
      },
      {
        t: "Sobre cualquier activo, hazte cuatro preguntas. ¿Qué derechos da? ¿Quién me debe qué? ¿Cuál es la pérdida máxima? ¿Y de qué manera y a qué costo podré salir?",
        kicker: "SOBRE CUALQUIER ACTIVO",
        points: [
          "¿Qué derechos da?",
          "¿Quién me debe qué?",
          "¿Cuál es la pérdida máxima?",
          "¿Cómo y a qué costo saldré?",
        ],
      },
      {
        t: "Un precio bajo por unidad no significa que sea barato. En los contratos con plazo no basta con acertar la dirección. Y un token sobre un activo real es tan fiable como todos los intermediarios que hay detrás de él.",
      },
    ],
  },
  m07: {
    src: "2339a727",
    title: "Análisis fundamental",
    summary: [
      "El éxito de un protocolo y la ganancia del tenedor del token son cosas distintas: sigue el rastro para ver si el dinero de los usuarios llega al token.",
      "La emisión y los desbloqueos reducen tu participación, y el precio puede caer a una fracción de lo que era aunque la red funcione perfectamente.",
      "Los datos de la blockchain son exactos, pero su sentido no es evidente: pregunta cómo se calcula un indicador y si es caro inflarlo.",
    ],
    scenes: [
      {
        t: "¿Por qué debería valer algo un token? El análisis fundamental no te dará un precio exacto, pero te ayudará a entender en qué tienes que creer para que la compra tenga sentido.",
      },
      {
        t: "Los usuarios pagan comisiones, pero la mayor parte suele ir a los proveedores de capital. Con lo que queda se paga el desarrollo. Al token puede no llegarle nada, aunque el servicio sea muy popular.",
        head: "Adónde va el dinero",
      },
      {
        t: "Recorre toda la cadena: comisiones, ingresos del protocolo, pagos a los tenedores. Después resta el valor de los tokens que reparte el proyecto. No es raro que emita más de lo que recompra.",
        kicker: "SIGUE EL FLUJO",
        points: [
          "Comisiones de los usuarios",
          "Ingresos del protocolo",
          "Pagos y recompra del token",
          "Menos los tokens nuevos",
        ],
      },
      {
        t: "Los tokens nuevos reducen tu participación. Si en un año pasa a haber dos veces y media más, con la misma valoración del proyecto el precio caerá un sesenta por ciento. El calendario de emisión se puede leer de antemano.",
        head: "Dilución",
      },
      {
        t: "El primer año hay pocos vendedores, porque los tokens del equipo y de los inversores están bloqueados. Después salen al mercado. A sus tenedores les costaron poco, y a veces les sale a cuenta vender incluso tras una caída profunda.",
        head: "Desbloqueos",
      },
      {
        t: "En un solo año, bitcoin perdió más de tres cuartas partes de su valor. Durante todo ese tiempo, la red funcionó con las mismas reglas. Lo que cambió fueron las expectativas y las ganas de asumir riesgos. Un buen proyecto y un buen precio son dos cuestiones distintas.",
        head: "La misma red, otro precio",
      },
      {
        t: "Los registros de la blockchain son auténticos, pero interpretarlos no es fácil. Una dirección no equivale a una persona, el volumen se puede inflar y la suma de los depósitos crece con el precio incluso cuando los depositantes se van.",
        head: "Trampas de los indicadores",
      },
      {
        t: "Al ver un gráfico impresionante, pregunta qué se ha calculado exactamente y en qué unidades. ¿Es caro inflar este crecimiento? ¿Y cuántas veces apareció una señal igual sin ninguna consecuencia?",
        kicker: "REVISIÓN DEL GRÁFICO",
        points: [
          "¿Qué se calculó exactamente?",
          "¿En monedas o en dólares?",
          "¿Es caro inflarlo?",
          "¿Cuántas señales falsas hubo?",
        ],
      },
      {
        t: "Sigue el dinero hasta el token, ten en cuenta la emisión futura y comprueba el sentido de los indicadores. Y anota tu suposición antes de comprar, junto con la condición en la que admitirás que te equivocaste.",
      },
    ],
  },
  m08: {
    src: "325ec850",
    title: "Análisis técnico",
    summary: [
      "Las velas y los indicadores resumen los precios y volúmenes pasados: no añaden información sobre el futuro.",
      "Las tendencias, los niveles y las figuras aparecen también en un gráfico aleatorio, por eso una imagen convincente no demuestra nada.",
      "Un gráfico empieza a ser útil cuando la observación se escribe como una regla precisa y se prueba con costos frente a una referencia.",
    ],
    scenes: [
      {
        t: "El análisis técnico promete leer el futuro en un gráfico. Veamos qué recoge de verdad un gráfico y cómo distinguir una observación útil de un juego de la imaginación.",
      },
      {
        t: "Una vela guarda cuatro precios: apertura, máximo, mínimo y cierre. El cuerpo muestra el resultado del período, y las mechas, los extremos. Pero qué ocurrió primero, la subida o la caída, no se puede saber por la vela.",
        head: "Cuatro precios",
      },
      {
        t: "Cada una de estas velas es un día entero de negociación. En un gráfico horario, esos mismos días se verían de otra manera. Las conclusiones se sacan solo de velas cerradas: la última, hasta que termine el período, todavía puede cambiar de tamaño y de color.",
        head: "Velas diarias",
      },
      {
        t: "Un indicador es una fórmula aplicada a precios pasados. Activa dos medias y busca un pico grande. Cuanto más suave es la línea, más tarde detecta el giro: la tranquilidad se paga con retraso.",
        head: "Gráfico con indicadores",
      },
      {
        t: "Casi todos los indicadores describen la dirección, la fuerza o la amplitud del movimiento reciente. Cuando varios coinciden, suele tratarse del mismo hecho contado varias veces.",
        kicker: "TRES PREGUNTAS",
        points: [
          "Medias: hacia dónde iba el precio",
          "RSI: cuánto dominó un solo lado",
          "Bandas y canales: cuánta oscilación",
        ],
      },
      {
        t: "Aquí tienes cuatro gráficos. Uno sale de una serie de precios; los demás son paseos aleatorios. En cada uno aparecerán tendencias, niveles y figuras. Intenta adivinar cuál es el de precios.",
        head: "¿Dónde están los precios y dónde el azar?",
      },
      {
        t: "El gráfico de precios es el segundo. El azar también dibuja patrones convincentes, por eso los ejemplos no demuestran nada. Hay que contar todos los casos y compararlos con cómo se comporta el precio normalmente.",
        head: "Respuesta: el segundo",
      },
      {
        t: "Para probar una observación, conviértela en una regla. La descripción debe ser tan precisa que dos desconocidos, con las mismas velas, hagan las mismas operaciones.",
        kicker: "REGLA",
        points: [
          "Exchange, moneda, temporalidad",
          "Condición de entrada",
          "Condiciones de salida",
          "Tamaño de la posición",
          "Precio de ejecución y costos",
        ],
      },
      {
        t: "Un gráfico describe el pasado, y el ojo encuentra patrones incluso en el ruido. Escribe la idea como condiciones precisas y compara el resultado después de costos con simplemente mantener la moneda.",
      },
    ],
  },
  m09: {
    src: "64d475f3",
    title: "Estrategias",
    summary: [
      "En toda estrategia hay una apuesta oculta: a la subida, a que el movimiento continúe, a que el precio vuelva o a un mercado tranquilo.",
      "Las ganancias pequeñas y frecuentes suelen pagarse con pérdidas grandes y raras, por eso la proporción de operaciones ganadoras dice poco.",
      "Una estrategia se evalúa por el valor de toda la cuenta después de costos, y se compara con simplemente mantener la moneda.",
    ],
    scenes: [
      {
        t: "No existen estrategias que ganen en cualquier mercado. Cada una tiene condiciones en las que pierde dinero, y es mejor conocerlas antes de la primera operación.",
      },
      {
        t: "Una mecánica apuesta a la subida; otra, a que el movimiento continúe; una tercera, a un rango tranquilo. Si un bot ganó un treinta por ciento mientras la moneda se duplicaba, lo más probable es que haya que darle las gracias al mercado.",
        head: "Apuestas ocultas",
      },
      {
        t: "Empezando en dos mil veinte, la compra de una sola vez superó a las compras periódicas: el precio subió casi todo el tiempo. Si hubiéramos empezado antes de una caída, habría sido al revés. Las compras periódicas reducen la dependencia de un solo día, pero no prometen ganancias.",
        head: "Periódicas o de una vez",
      },
      {
        t: "Una regla de tendencia compra después de que empieza una subida y vende después de que empieza una caída. En un mercado lateral pierde poco a poco una y otra vez, y se recupera, si es que se recupera, con unos pocos movimientos grandes.",
        head: "Seguimiento de tendencia",
      },
      {
        t: "La reversión a la media funciona al revés. Ocho operaciones que ganan un cinco por ciento y dos que pierden un treinta dejan menos de tres cuartas partes del capital. Una tasa de acierto alta no salva de la pérdida.",
        kicker: "REVERSIÓN A LA MEDIA",
        points: ["Compra tras una caída brusca", "Gana poco y a menudo", "De vez en cuando pierde muchísimo"],
      },
      {
        t: "Una cuadrícula compra en cada escalón hacia abajo y vende un escalón más arriba. Mientras el precio se mueve dentro de un rango, los ciclos se cierran uno tras otro y el informe parece impecable.",
        head: "Cuadrícula en un rango",
      },
      {
        t: "Cuando el precio baja, el bot se queda con monedas compradas por encima del mercado. En la línea de ganancias eso no se ve. Fíjate en el valor de toda la cuenta, incluido el remanente sin vender.",
        head: "El precio bajó",
      },
      {
        t: "La moneda comprada y un short del mismo tamaño anulan el movimiento del precio, y la ganancia viene del funding. Pero la tasa cambia, el colateral inmoviliza capital y una subida brusca puede liquidar el short. Una posición neutral también tiene riesgo.",
        head: "Dos patas",
      },
      {
        t: "Sobre cualquier estrategia, pregunta tres cosas: cuándo pierde, quién le paga y a cambio de qué, y qué añade a simplemente mantener después de todos los costos.",
      },
    ],
  },
  m10: {
    src: "5881d6f9",
    title: "Riesgo y tamaño de la posición",
    summary: [
      "Las pérdidas y las ganancias no son simétricas: después de una caída a la mitad hace falta una subida del 100 %, y puede que haya que esperarla años.",
      "El tamaño de la posición se deduce de la pérdida aceptable; una apuesta demasiado grande arruina incluso con una estrategia rentable.",
      "Las monedas caen juntas, y el apalancamiento multiplica el daño de las oscilaciones, por eso el riesgo se calcula para toda la cuenta a la vez.",
    ],
    scenes: [
      {
        t: "No controlas el precio futuro. Pero sí decides cuánto perderás si te equivocas. Este módulo trata de cómo tomar esa decisión de antemano.",
      },
      {
        t: "Después de una caída del veinte por ciento, hace falta una subida del veinticinco. Después de una caída a la mitad, del cien. Y si pierdes el noventa por ciento, tendrás que multiplicar por diez lo que te queda.",
        head: "Bajar es más fácil que subir",
      },
      {
        t: "Bitcoin llegó a perder más del ochenta por ciento y tardó casi tres años en volver a su máximo. Traduce una caída así a tu propio dinero y elige la parte del capital con la que esa caída no te obligue a vender.",
        head: "Años en pérdidas",
      },
      {
        t: "Primero elige el stop y después la pérdida aceptable. Si estás dispuesto a perder cien dólares y el stop está ocho dólares por debajo de la entrada, puedes comprar doce monedas y media. Y deja un margen: el stop no garantiza el precio.",
        kicker: "EL ORDEN",
        points: ["Dónde admito el error", "Cuánto estoy dispuesto a perder", "Cuántas monedas resultan de ahí"],
      },
      {
        t: "Aquí cada operación es rentable en promedio, pero los jugadores arriesgan una cuarta parte de su capital. La mayoría se arruina: tras grandes pérdidas ya no les queda con qué recuperarse.",
        head: "Juego rentable, apuesta grande",
      },
      {
        t: "Al aumentar la apuesta, el capital primero crece más rápido, luego más despacio y después empieza a derretirse. El máximo lo da la fórmula de Kelly. En el mercado su posición solo se conoce de forma aproximada, por eso conviene mantenerse mucho más a la izquierda.",
        head: "La colina de Kelly",
      },
      {
        t: "Cada punto es un día de bitcoin y de ether. La nube está alargada: los días malos son comunes a ambos. Diez monedas protegen del fracaso de un proyecto, pero casi no protegen de un desplome del mercado.",
        head: "Las monedas caen juntas",
      },
      {
        t: "Desde principios de dos mil veinte, bitcoin se ha multiplicado varias veces. Las cuentas con apalancamiento de tres y de cinco veces se quedaron a cero en un solo día de marzo, y el apalancamiento doble se quedó por detrás de simplemente mantener.",
        head: "El apalancamiento en datos históricos",
      },
      {
        t: "Empieza por la pérdida aceptable, suma los riesgos de todas las posiciones y no apresures el resultado con apalancamiento. Cualquier ventaja solo le sirve a quien todavía tiene dinero.",
      },
    ],
  },
  m11: {
    src: "9a17011f",
    title: "Una prueba honesta",
    summary: [
      "La regla, la referencia y la condición de éxito se anotan antes del cálculo, y en el cálculo solo se usa lo que se sabía en el momento de la operación.",
      "La mejor de muchas variantes parece buena incluso sin ventaja, por eso cada nuevo intento sube el umbral.",
      "Solo dan confianza en una idea los datos que son nuevos para ella: el tramo reservado, la prueba walk-forward y el paper trading.",
    ],
    scenes: [
      {
        t: "Conseguir un resultado bonito con datos históricos es fácil. Lo difícil es entender si significa algo. Veamos cómo se engaña uno a sí mismo al hacer pruebas y cómo evitarlo.",
      },
      {
        t: "Primero anota la regla y la condición de éxito. Después calcula el resultado con costos, compáralo con la referencia y ten en cuenta el número de intentos. La idea que sobreviva, pruébala con datos que no haya visto.",
        head: "El orden de la prueba",
      },
      {
        t: "Las dos líneas son la misma regla con los mismos precios. Pero la de arriba se queda con la ganancia del mismo día en cuyo cierre surgió la señal. Un desplazamiento de una fila en la tabla convierte una estrategia normal en un milagro.",
        head: "Un error de un día",
      },
      {
        t: "El futuro también se cuela en la elección de las monedas. Los líderes de hoy son los que sobrevivieron a todas las caídas. Las monedas desaparecidas no están en los datos, así que el pasado parece más seguro de lo que fue.",
        kicker: "¿PODÍA SABERLO?",
        points: ["El precio de cierre, antes del cierre", "El mínimo, antes del giro", "Qué monedas sobrevivirán"],
      },
      {
        t: "Quinientos monos compran y venden al azar. El mejor parece un genio, aunque no sabe nada del mercado. Al probar quinientos ajustes, organizas exactamente el mismo concurso.",
        head: "El mejor de quinientos",
      },
      {
        t: "Por eso la exigencia al resultado crece con el número de intentos. Para una sola prueba, el umbral está cerca de dos; para cien, cerca de tres. El programa lleva un diario y tiene en cuenta cada nuevo ajuste.",
        head: "El umbral sube",
      },
      {
        t: "Dividamos la historia en dos partes. El éxito de un mono en la primera no dice nada de la segunda. Así es como los datos reservados desenmascaran el sobreajuste, pero solo una vez: después de mirarlos, ya no son nuevos.",
        head: "La suerte no se repite",
      },
      {
        t: "Cuanto más a menudo opera una regla, más le entrega al exchange. Repite la prueba con los costos duplicados y después observa la idea en paper trading: no se puede ajustar a las velas futuras.",
        head: "El precio de cada operación",
      },
      {
        t: "La prueba walk-forward elige muchas veces los parámetros con el pasado y los prueba en el tramo siguiente. Y el barajado de operaciones muestra cuál podría haber sido el drawdown con un orden menos afortunado.",
        head: "Análisis completo",
      },
      {
        t: "Anota las condiciones de antemano, cuenta todos los intentos y confía solo en los datos nuevos. La mayoría de las ideas no superará la prueba, y cada una de esas respuestas te ahorrará dinero.",
      },
    ],
  },
  m12: {
    src: "9b38a017",
    title: "Trading algorítmico y trading con IA",
    summary: [
      "Un bot ejecuta la regla sin cansarse, pero no la hace rentable y añade sus propias formas de perder dinero.",
      "En la carrera de velocidad, el trader particular pierde, y un modelo de aprendizaje automático memoriza fácilmente el ruido en lugar del patrón.",
      "Un modelo de lenguaje es útil para explicar y para escribir reglas; las cifras tiene que darlas un cálculo reproducible.",
    ],
    scenes: [
      {
        t: "Los bots y la inteligencia artificial prometen operar por ti. Veamos qué trabajo asumen de verdad y qué riesgos nuevos traen.",
      },
      {
        t: "Un bot recibe datos, toma una decisión y envía una orden. Cualquier eslabón puede fallar: el precio está desactualizado, se pierde la respuesta del exchange, la compra se repite cinco veces. Una prueba con datos históricos no muestra estas averías.",
        head: "El ciclo del bot",
      },
      {
        t: "Los límites deben funcionar con independencia de la estrategia. Y recuerda que cerrar el programa no basta: las posiciones y las órdenes seguirán en el exchange hasta que las canceles.",
        kicker: "ANTES DE PONERLO EN MARCHA",
        points: [
          "Clave sin permiso de retiro",
          "Límite de posición y de pérdida diaria",
          "Conciliación con el exchange",
          "Interruptor de emergencia",
        ],
      },
      {
        t: "Un servidor junto al exchange reacciona cientos de veces más rápido que un equipo doméstico, y una orden ventajosa solo se la lleva el primero. Elige ideas a las que no les afecte llegar un segundo tarde, ni siquiera una vela tarde.",
        head: "La carrera por los milisegundos",
      },
      {
        t: "Un modelo de aprendizaje automático se prueba igual que cualquier regla. Se entrena con el pasado, se le pide que prediga el tramo siguiente, luego se desplaza la ventana y se repite.",
        head: "Aprender solo del pasado",
      },
      {
        t: "En días conocidos, el modelo puede acertar el cien por ciento: simplemente ha memorizado las respuestas. En días nuevos, la exactitud cae hasta más o menos la mitad, y las comisiones por operación siguen ahí.",
        head: "Memoria y pronóstico",
      },
      {
        t: "Un modelo de lenguaje explica bien y ayuda a escribir una regla y a encontrar objeciones. Pero un pronóstico seguro o una rentabilidad citada de memoria pueden ser inventados.",
        head: "Qué encargarle a un modelo de lenguaje",
      },
      {
        t: "Un asistente puede probar cientos de variantes en una tarde, y cada una subirá el umbral de significancia. Por eso pídele que pruebe una sola idea, no que busque una rentable hasta dar con ella.",
        kicker: "UN BUEN ENCARGO",
        points: [
          "Escribir una sola regla",
          "Indicar la condición de éxito",
          "Calcular con una herramienta",
          "Informar de cualquier resultado",
        ],
      },
      {
        t: "La automatización acelera lo que ya tienes, errores incluidos. Primero, una regla probada y unos límites; solo después, el bot, el modelo o el asistente.",
      },
    ],
  },
  m13: {
    src: "0916e6ff",
    title: "El futuro de DeFi: la economía de los agentes de IA",
    summary: [
      "Un agente de IA con billetera puede pagar por sí mismo, pero se le puede engañar con un simple texto, y una transferencia es irreversible.",
      "Lo que protege son límites que comprueba la billetera y que el agente no puede cambiar; una petición en las instrucciones no es un límite.",
      "Los micropagos y las subastas de solvers ya existen, pero el éxito de una tecnología no significa que suban los tokens ligados a ella.",
    ],
    scenes: [
      {
        t: "Los programas están aprendiendo no solo a responder preguntas, sino también a gastar dinero. Veamos qué se ha construido ya para ello, dónde está el riesgo y qué sigue siendo una promesa.",
      },
      {
        t: "El agente recibe un objetivo y elige él mismo los pasos, también los que cuestan dinero. Pero cualquier página que lea puede colarle una instrucción. Por eso lo principal de este esquema son las reglas que no puede saltarse.",
        head: "Un agente con billetera",
      },
      {
        t: "Una cuenta inteligente verifica cada operación con su propio código. Al agente se le da una clave aparte con un límite de importe, una lista de destinatarios y un plazo. Al agente se le puede convencer; a la cuenta, no.",
        head: "Cuenta inteligente",
      },
      {
        t: "Sin límites, unas pocas facturas falsas vacían la billetera. Con límites, el agente sigue pagando por el trabajo, y las pérdidas se quedan en poco si el titular nota a tiempo que algo va mal.",
        head: "Con límites y sin ellos",
      },
      {
        t: "Cobrar un centavo con tarjeta cuesta más que la propia compra. Las transferencias baratas permiten pagar por cada solicitud: el servicio indica el precio y el agente adjunta una firma. Pero eso no garantiza ni la calidad de la respuesta ni la devolución del dinero.",
        head: "Cuánto cuesta pagar un centavo",
      },
      {
        t: "En lugar de una ruta de intercambio, puedes firmar una intención: qué entregas y cuánto quieres recibir como mínimo. El precio baja hasta que uno de los solvers se queda con la operación.",
        head: "Subasta de solvers",
      },
      {
        t: "Cuando hay muchos solvers, el resultado puede ser mejor que un intercambio directo en un pool. Cuando hay uno solo, recibirás tu mínimo y nada más. Elige ese mínimo en serio.",
        head: "El precio lo da la competencia",
      },
      {
        t: "A un programa no se le puede reclamar nada, y sus creadores suelen limitar su responsabilidad. Mientras nadie te haya prometido otra cosa por escrito, considera cualquier error del agente como una pérdida tuya.",
        head: "De quién es la pérdida",
      },
      {
        t: "Dale al agente una billetera aparte, una suma pequeña y límites estrictos. Y recuerda: aunque la tecnología triunfe, el token que lleva su nombre no tiene por qué subir.",
      },
    ],
  },
  m14: {
    src: "988e5b37",
    title: "Impuestos y normas: panorama por países",
    summary: [
      "El impuesto depende ante todo de tu residencia fiscal, no del país del exchange ni del tipo de billetera.",
      "En muchos países también tributa el intercambio de una moneda por otra, así que hay que anotar cada operación desde el primer día.",
      "Las normas cambian rápido, y los exchanges empiezan a pasar datos a las autoridades tributarias: antes de decidir, consulta la fuente original.",
    ],
    scenes: [
      {
        t: "La ganancia que ves en la pantalla del exchange no siempre es toda tuya. Este módulo es un panorama de impuestos y normas, no un asesoramiento: te ayudará a entender qué preguntas hacer en tu país.",
      },
      {
        t: "El impuesto suele determinarlo el país del que eres residente. Ni un exchange extranjero ni una billetera propia cambian eso, y el año de una mudanza dos países a la vez pueden reclamar tus ingresos.",
        head: "A quién pagar",
      },
      {
        t: "Comprar y mantener no suele generar impuesto sobre las ganancias. Vender sí, y en muchos países también intercambiar una moneda por otra. Puede surgir un impuesto aunque a tu tarjeta no haya llegado nada.",
        head: "Sobre qué se paga",
      },
      {
        t: "Una misma ganancia puede considerarse ganancia de capital o ingreso ordinario. Cuanto más frecuentes son las operaciones y más se parece el trading a un trabajo, más probable es lo segundo.",
        head: "Inversión u ocupación",
      },
      {
        t: "Si compraste monedas a precios distintos, la ganancia depende del método de cálculo: según las primeras compras, según las últimas o según el precio medio. Para cualquiera de ellos hace falta el historial completo de operaciones.",
        head: "Qué compra se vendió",
      },
      {
        t: "Las tasas van de cero a la mitad de la ganancia e incluso más, pero cada una tiene sus condiciones. Averigua aparte si el intercambio tributa, si el exchange tiene licencia y si se te permite usar apalancamiento.",
        head: "Diez jurisdicciones",
      },
      {
        t: "Las plataformas empiezan a recopilar información sobre sus clientes, y las autoridades tributarias, a prepararse para intercambiarla. Esto no crea ningún impuesto nuevo: se vuelven visibles operaciones que ya antes había que declarar.",
        head: "Intercambio de datos",
      },
      {
        t: "En Sudáfrica todo depende del carácter de la ganancia. Los ingresos del trading tributan a una tasa de hasta el cuarenta y cinco por ciento, y la ganancia de una inversión a largo plazo, en la práctica, a no más del dieciocho.",
        head: "Ejemplo: Sudáfrica",
      },
      {
        t: "El informe de la plataforma puede mostrar un volumen enorme con una ganancia minúscula. Solo tus propios registros ayudarán a explicar la diferencia, así que descarga el historial mientras tengas acceso a él.",
        kicker: "QUÉ ANOTAR",
        points: [
          "Fecha y tipo de operación",
          "Moneda y cantidad",
          "Precio en tu moneda y comisión",
          "Transferencias entre tus propias cuentas",
        ],
      },
      {
        t: "Averigua tu residencia, anota cada operación y ten en cuenta el impuesto cuando realices ganancias. Las normas cambian cada año, así que antes de decidir consulta la fuente original.",
      },
    ],
  },
};
