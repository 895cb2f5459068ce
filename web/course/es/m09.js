export default {
  id: "m09",
  src: "fd080578",
  title: "Estrategias",
  summary: [
    "En toda estrategia hay una apuesta escondida: a la subida, a que el movimiento continúe, a que el precio vuelva o a un mercado tranquilo.",
    "Las ganancias pequeñas y frecuentes suelen pagarse con pérdidas grandes y raras, por eso la proporción de operaciones ganadoras dice poco.",
    "Una estrategia se evalúa por el valor de toda la cuenta después de costos y se compara con simplemente comprar y mantener la moneda.",
  ],
  lessons: {
    "m09-1": {
      title: "¿A qué apuesta la estrategia?",
      blocks: [
        {
          text: "«El bot gana en cualquier mercado» es una de las promesas más habituales. Sin embargo, cada estrategia tiene un clima en el que gana y otro en el que pierde. Si el autor calla sobre el segundo, tendrás que encontrarlo tú. A la condición sin la cual la estrategia deja de dar dinero la llamaremos su [[Скрытая ставка|apuesta oculta]].\n\nUn experimento mental ayuda a encontrar la apuesta. Haz pasar la estrategia por cuatro escenarios: el precio se duplicó; cayó a la mitad; osciló medio año en un corredor estrecho; se desplomó en una hora y volvió. En cada caso, pregúntate qué habrá en la cuenta: monedas, dinero o deuda. Normalmente al menos una respuesta es desagradable.\n\nEl esquema reúne mecánicas comunes. Antes de leer a qué apuesta cada una, intenta adivinarlo tú.",
        },
        null,
        {
          text: "**La apuesta oculta más frecuente es la simple subida del mercado.** Supongamos que un bot ganó un 30 % en un año. La moneda con la que operaba se encareció un 80 % ese mismo año, y el bot mantuvo en ella, en promedio, la mitad del capital. Una persona que en enero hubiera puesto la mitad de su dinero en la moneda sin hacer nada más habría obtenido un 40 %. Los cientos de operaciones del bot no añadieron nada a la subida del mercado y costaron diez [[п.п. (процентный пункт)|puntos porcentuales]].\n\nLa sensibilidad del resultado al precio de la moneda se llama [[Бета|beta]]. Con una beta de 0.5, un movimiento de la moneda del 10 % desplaza en promedio la cuenta un 5 % en el mismo sentido. La beta se puede obtener casi gratis: basta con comprar la moneda. Pagar con tiempo, comisiones y riesgo de error solo tiene sentido a cambio de una [[Торговое преимущество|ventaja]]: un resultado por encima de lo que da esa posición pasiva. El programa calcula la beta en la prueba y avisa cuando una idea depende notablemente de la dirección del mercado.\n\n**La segunda señal es la forma de las ganancias y las pérdidas.** Comparemos dos estrategias inventadas, con cien operaciones del mismo tamaño cada una. La primera gana 90 veces 10 dólares y pierde 10 veces 100. Resultado: 900 menos 1000, es decir, una pérdida de 100 dólares. La segunda pierde 70 veces 10 y gana 30 veces 30. Resultado: 900 menos 700, una ganancia de 200.\n\nLa primera tiene una [[Доля выигрышей|tasa de acierto]] del 90 %, y durante meses puede parecer impecable. Es fácil de vender y agradable de mantener. Pero por su estructura se parece a una aseguradora que cobra primas demasiado pequeñas y aún no ha visto un incendio. El peligro de una pérdida grande y rara se llama [[Хвостовой риск|riesgo de cola]]; en un histórico corto puede no verse en absoluto. La segunda estrategia se equivoca más de lo que acierta, y muchos la abandonarían antes de que llegara a compensar. Ninguna forma es mejor por sí misma: lo que importa es el resultado junto con los peores casos.\n\n**La tercera pregunta: ¿quién paga?** Un ingreso sostenible tiene una fuente. Pueden pagarte por un riesgo que otros no quieren asumir, o por un servicio, por ejemplo por estar dispuesto a comprar ahora mismo. Con menos frecuencia se logra ganar con un error ajeno que se repite, y entonces hay que explicar por qué no lo han agotado todavía participantes más ricos y más rápidos.\n\n**Un error frecuente** es juzgar una estrategia por un período en que su apuesta ganaba. En un mercado alcista, cualquier estrategia que compre parece genial.\n\n**Para recordar.** Antes de cualquier cálculo, termina la frase: «Esta estrategia pierde dinero cuando…». Luego asegúrate de que ese período está en los datos con los que la pruebas.",
        },
        {
          q: "En un año, la moneda subió un 100 %. Una estrategia tuvo en ella casi todo el tiempo todo el capital y ganó un 60 %. ¿Qué es lo más probable que haya traído la ganancia?",
          options: [
            "Señales precisas: un 60 % en un año no se obtiene por azar",
            "La subida de la moneda, y las operaciones solo empeoraron el resultado",
            "Las señales dieron el 60 %; el mercado no tiene nada que ver",
          ],
          explain:
            "Con esa exposición al mercado, simplemente [[Удержание (buy&hold)|comprar y mantener]] habría dado cerca del 100 %. La ganancia se explica por la apuesta a la subida, y la aportación propia de la estrategia resultó negativa.",
        },
      ],
    },
    "m09-2": {
      title: "Comprar y mantener, y compras periódicas",
      blocks: [
        {
          text: "La estrategia más simple consta de una sola operación: comprar y no tocar. [[Удержание (buy&hold)|Comprar y mantener]] casi no requiere comisiones, tiempo ni ajustes, por eso sirve de [[Эталон|referencia]] para todas las demás. Su apuesta se ve enseguida: cuando necesites el dinero, la moneda valdrá más. Nadie lo garantiza. Conocemos historias de monedas que se multiplicaron por cientos porque de las miles que perdieron su valor no se escribe.\n\nLa tenencia tiene un punto vulnerable: todo depende del precio de un solo día. Las [[DCA (покупка частями)|compras periódicas (DCA)]] reparten la entrada en el tiempo. Gastas la misma suma a intervalos iguales, sin mirar el gráfico. Cuando la moneda está más barata, esa suma te da más unidades.\n\n**Ejemplo.** Tienes 300 dólares y tres meses. El precio en los días de compra: 100, 50 y otra vez 100. Con cien al mes compras una, dos y una moneda, cuatro en total. El precio medio de compra es 75, y al final las monedas valen 400 dólares. Si lo hubieras invertido todo el primer día, tendrías tres monedas y te habrías quedado igual.\n\nAhora otro camino del precio: 100, 200 y 400. Por partes reunirás 1 + 0.5 + 0.25 = 1.75 monedas por valor de 700 dólares. Comprar de una vez habría dado tres monedas por valor de 1200. Y un tercer camino: 100, 50 y 25. Por partes saldrán siete monedas con un valor de 175 dólares; de una vez, tres monedas con un valor de 75. La pérdida es menor, pero sigue siendo una pérdida del 42 % de lo invertido.\n\nResulta que el DCA le gana a la compra única cuando el precio durante el período de compras está sobre todo por debajo del inicial, y pierde cuando está por encima. Eso no se sabe de antemano. Compruébalo en el simulador: deja el plazo en dos años y compara el inicio en 2018, 2019, 2022 y 2023. Fíjate también en la línea del dinero invertido: ¿baja el valor de las monedas por debajo de ella?",
        },
        null,
        {
          text: "El ganador cambia con el año de inicio. Las compras periódicas reducen la dependencia de un solo día desafortunado y ayudan a no dar bandazos, y lo pagas con la subida que te pierdes mientras parte del dinero espera su turno. Cuando terminan las compras, la protección también termina: tienes una tenencia normal con todas sus caídas. Y si ahorras de tu sueldo, no existe la elección «de una vez o por partes»: el primer día la suma completa no existe.\n\n**La tercera variante es la fracción constante.** Decides mantener en la moneda, digamos, la mitad del capital y de vez en cuando restableces esa proporción. Tenías 500 dólares en la moneda y 500 en efectivo. La moneda se duplicó: ahora hay 1000 y 500. Vendes moneda por 250 y quedas con 750 y 750. Esto es un [[Ребалансировка|rebalanceo]]. En una subida larga se queda por detrás de la tenencia; en una caída larga obliga a comprar más de lo que se abarata, pero impide que una sola moneda ocupe toda la cuenta sin que lo notes. No necesita ningún pronóstico.\n\n**Un error frecuente** es llamar DCA al intento de recuperar lo perdido. En las compras planificadas, la suma y el plazo se conocen de antemano. Si compras más allá del plan porque la posición está en pérdidas, eso es [[Усреднение убытка|promediar a la baja]]. El precio medio en el informe baja, pero la suma que puedes perder crece. Así funcionan muchos «bots de DCA», que aumentan la compra en cada escalón de la caída.\n\n**Para recordar.** Un calendario de compras no convierte una mala moneda en una buena. Primero decide qué suma estás dispuesto a arriesgar en total, y solo después cómo aportarla.",
        },
        {
          text: "De las catorce ideas predefinidas del programa, tomadas de las investigaciones del proyecto, trece están cerradas. Solo una está aceptada: «Fracción constante de la moneda, el resto en efectivo». No adivina la dirección del precio, sino que fija el tamaño del riesgo; no promete superar a la tenencia.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          q: "Compraste una moneda dos veces por 100 dólares: a 10 y a 40. ¿Cuál es tu precio medio de compra?",
          options: ["25 dólares", "16 dólares", "20 dólares"],
          explain:
            "Compraste 10 y 2.5 monedas, 12.5 en total por 200 dólares: a 16 cada una. La compra barata pesa más. Pero invertir los 200 a 10 habría sido aún mejor: un precio medio bajo no significa ganarle a la compra única.",
        },
        {
          label: "Comparar la fracción constante con la tenencia",
        },
      ],
    },
    "m09-3": {
      title: "Seguimiento de tendencia y rupturas",
      blocks: [
        {
          text: "El [[Следование за трендом|seguimiento de tendencia]] se basa en la suposición de que un movimiento iniciado continúa más a menudo de lo que se suele pensar. La explicación es verosímil: las noticias no llegan a la gente de inmediato, los grandes compradores arman su posición durante semanas, y la propia subida atrae a nuevos participantes. Esta estrategia no busca el suelo ni el pico. Compra lo que ya se encareció y vende lo que ya se abarató, con la esperanza de quedarse con la parte central del recorrido.\n\nHay dos formulaciones clásicas de esta idea. La primera: mantener la moneda mientras el cierre esté por encima de la [[Скользящая средняя|media móvil]], por ejemplo de 200 días, y el resto del tiempo estar en efectivo. La segunda es la [[Пробой|ruptura]]: comprar cuando el precio cierra por encima del máximo de los 20 días anteriores y vender cuando baja por debajo del mínimo de diez. Esta regla sobre el [[Канал Дончиана|canal de Donchian]] se suele llamar «de las tortugas».\n\n**Cómo es una operación exitosa.** Supongamos que la moneda subió de 100 a 200 y luego cayó a 110. La señal de compra llegó en 120, y la de venta, en 168. Ganaste un 40 % de una subida del cien por cien y te ahorraste la mayor parte de la caída. El retraso en ambos extremos es aquí inevitable: solo por él sabe la regla que el movimiento empezó o terminó.\n\n**Cómo son las demás.** En un [[Боковик|mercado lateral]], el precio cruza la media de ida y vuelta. La regla compra un poco más arriba, vende un poco más abajo y paga comisión cada vez. Esto se llama [[Пила|dientes de sierra]]. Seis entradas falsas de −3 % dejan 1000 dólares en 833. Si después llega nuestra operación de +40 %, en la cuenta habrá 1166. Seis fallos de siete, y el resultado es positivo. Pero basta con cansarse y saltarse la séptima señal para quedarse solo con las pérdidas.\n\nEn el simulador están sombreados los períodos en que la regla mantenía la moneda. Encuentra una caída larga que esperó en efectivo y un tramo con franjas estrechas y frecuentes: son los dientes de sierra. Compara con la tenencia tanto el resultado como el peor [[Просадка|drawdown]]. Luego cambia a «las tortugas» y sube la comisión.",
        },
        null,
        {
          text: "Con los cierres diarios de BTC en Binance de agosto de 2017 a agosto de 2026, la tenencia multiplicó el capital unas 15 veces, con un peor drawdown del 83 %. La regla de la media, con una comisión del 0.1 %, lo multiplicó unas 6 veces, con un drawdown del 64 %. La ruptura, 23 veces y un 55 %. Si bajo el gráfico figura otra fuente u otra fecha, sus cifras serán otras.\n\nDan ganas de declarar ganadora a la ruptura, pero fíjate: dos formulaciones de la misma idea se separaron por un factor de tres y medio. Es decir, el resultado depende mucho de los detalles y de unos pocos movimientos grandes que una regla atrapó y la otra no. Por ejemplo, durante los primeros 200 días la media aún no está calculada, y su regla se pierde todo el despegue de 2017.\n\nFíjate también en que los drawdowns siguieron siendo enormes. Salir por tendencia ayuda en un descenso lento, pero no llega a tiempo ante un desplome que dura uno o dos días. Y una serie de entradas falsas puede quitar tanto como una gran caída. Por último, tenemos delante una moneda de la que ya se sabe que se multiplicó muchas veces.\n\n**Un error frecuente** es «mejorar» una regla de tendencia tomando ganancias pronto. Si en nuestro ejemplo se cierra la operación exitosa en +10 %, en la cuenta quedarán 916 dólares. Aquí, las pocas ganancias grandes pagan todo lo demás; si las recortas, te quedas solo con los gastos.\n\n**Para recordar.** Una estrategia de tendencia apuesta por movimientos largos y pierde en un mercado sin dirección. Al evaluarla, mira qué queda del resultado sin sus dos o tres mejores operaciones.",
        },
        {
          text: "La ruptura de canal con filtro de fuerza de la tendencia y stops está cerrada en la investigación del proyecto. En velas de una hora de 2021–2024, el [[Фактор прибыли (PF)|factor de beneficio]] fue de 0.88 a 1.06; en velas de cuatro horas, de 0.90 a 1.60. El drawdown llegó al 45 %, y en los años de prueba el resultado fue de −17.5 %.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          q: "Una regla de tendencia dio cinco pequeñas pérdidas seguidas mientras el precio oscilaba en un corredor estrecho. ¿Qué indica esto?",
          options: [
            "La regla se ha roto y hay que cambiar sus parámetros",
            "En un mercado así, es su comportamiento habitual",
            "La próxima señal será casi con seguridad rentable",
          ],
          explain:
            "Los [[Пила|dientes de sierra]] son el precio esperado por participar en los grandes movimientos. Cinco pérdidas no demuestran una avería ni acercan una ganancia. Si ese precio compensa, solo lo muestra una prueba larga.",
        },
        {
          label: "Probar la ruptura del canal",
        },
      ],
    },
    "m09-4": {
      title: "Reversión a la media",
      blocks: [
        {
          text: "Si la estrategia de tendencia ve en una caída el comienzo de un problema, la [[Возврат к среднему|reversión a la media]] ve en ella un descuento. La suposición es esta: el precio se desvió demasiado bruscamente y pronto volverá. A veces hay una razón para ello. Alguien tuvo que vender con urgencia, el exchange cerró a la fuerza posiciones apalancadas, en ese minuto faltaron compradores. Quien aceptó comprar recibe un pago por su valor y su paciencia.\n\nLa dificultad es que una caída justificada se ve exactamente igual: hackearon el proyecto, un gran poseedor se va, el mercado revisó sus expectativas. En el gráfico, los primeros días de estas dos historias son indistinguibles. Además, la moneda no tiene un precio al que esté obligada a volver. La [[Скользящая средняя|media móvil]] también sigue al mercado, y el encuentro con ella puede producirse abajo: la media bajará hasta el precio, y la pérdida se quedará.\n\nUna regla típica compra cuando el [[RSI|RSI]] baja de 30 y vende cuando sube por encima de 55. Fíjate en que la condición de salida no dice nada sobre la ganancia. Se puede comprar a 100, aguantar hasta 60, esperar un rebote a 70 y recibir una señal de venta legítima con una pérdida del 30 %.\n\n**Hagamos la cuenta.** Supongamos que de diez operaciones con todo el capital, ocho dieron un 5 % cada una, y dos coincidieron con desplomes reales y quitaron un 30 % cada una. Las ocho ganancias convierten 1000 dólares en 1477. Las dos pérdidas dejan esa suma en 724. La regla acertó en el 80 % de los casos y perdió más de una cuarta parte del dinero. Además, las ocho ganancias bien podrían haber llegado primero, y justo después de ellas el dueño habría decidido añadir dinero a la cuenta.\n\nMira en el simulador cuándo mantenía la moneda esta regla. Encuentra los rebotes rápidos para los que fue creada y las franjas dentro de las cuales el precio siguió cayendo. Luego encuentra las subidas más fuertes: ¿estaba la regla en el mercado?",
        },
        null,
        {
          text: "Con los precios de BTC de Binance de agosto de 2017 a agosto de 2026, la regla estuvo en el mercado cerca de una quinta parte del tiempo y, con una comisión del 0.1 %, aproximadamente duplicó el capital. La tenencia, en el mismo plazo, lo multiplicó casi por 15. Y el peor [[Просадка|drawdown]] de la regla fue de cerca del 51 %. Estar poco en el mercado no significa arriesgar poco: la regla entra precisamente en los días más agitados, y durante una subida larga espera un descuento que nunca llega.\n\nLa protección obvia es cerrar la operación al llegar a cierta pérdida. Es razonable, pero aquí el [[Стоп-лосс|stop]] choca con la propia idea. Según su lógica, cuanto más bajo el precio, más ventajosa la compra, y el stop ordena vender. Eliminará las catástrofes y, con ellas, parte de las operaciones que habrían terminado en rebote. Otra forma es la salida por tiempo: si en unas cuantas velas no se produjo la vuelta, la suposición se da por errónea. Cada variante cambia la estrategia y requiere su propia prueba.\n\nAún más tentador es activar la reversión en el mercado lateral y la tendencia en la tendencia. Por desgracia, el [[Режим рынка|régimen de mercado]] solo se determina con seguridad a posteriori. El conmutador resulta ser en sí un pronóstico, con sus propios retrasos y errores.\n\n**Un error frecuente** es duplicar la compra tras cada nueva caída para quedar en cero en el primer rebote. Es la [[Мартингейл|martingala]]. Empezando con 100 dólares, en la séptima compra debes aportar 6400, y en total habrás invertido 12 700. El dinero puede acabarse mucho antes que la caída.\n\n**Para recordar.** La reversión a la media da ganancias pequeñas y frecuentes y pérdidas duras y raras. Estudia sobre todo sus peores operaciones.",
        },
        {
          text: "En el programa hay tres ideas de reversión a la media de las investigaciones del proyecto: con bandas de Bollinger, RSI y ADX; la reversión en mercado lateral; y el rebote tras una serie de caídas. Las tres están cerradas.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          q: "La regla compró a 100 cuando la media estaba en 115. Un mes después, el precio volvió a la media y la regla vendió. ¿Qué se sabe del resultado?",
          options: [
            "Una ganancia de alrededor del 15 %, descontadas las comisiones",
            "También es posible una pérdida: la media pudo bajar de 100",
            "Hay ganancia, pero su tamaño no se conoce de antemano",
          ],
          explain:
            "La media se recalcula cada día. Si el precio se mantuvo un mes cerca de 80, la media también bajó hasta allí, y la «vuelta» se produjo por debajo del precio de compra.",
        },
        {
          label: "Probar la reversión por RSI",
        },
      ],
    },
    "m09-5": {
      title: "Cuadrícula",
      blocks: [
        {
          text: "Un [[Сетка (грид-бот)|bot de cuadrícula]] coloca [[Лимитная заявка|órdenes límite]] en escalera dentro del corredor de precios elegido. Si el precio baja un escalón, compra una porción de la moneda. Si sube un escalón por encima de la compra, vende esa porción. Un par de operaciones así se llama [[Круг сетки|ciclo completo]], y cada ciclo completado, por construcción, vende más caro de lo que compró. De ahí la impresión de una máquina que no sabe perder.\n\nTomemos niveles de 84 a 104, cada 4 dólares. El bot compró una moneda a 100 y la vendió a 104. Con una comisión del 0.1 % en cada lado, le dio al exchange unos 20 centavos y se quedó con 3.80. Mientras el precio se mueve entre los niveles, los ciclos se repiten. Mira los dos pasos y fíjate en qué se va llenando la cuenta en el segundo.",
        },
        {
          steps: [
            "El precio oscila dentro del corredor. El bot compró a 100, vendió a 104 y volvió a comprar a 100: un ciclo queda registrado como ganancia.",
            "El precio se va hacia abajo. Las órdenes de compra se ejecutan una tras otra, pero no se llega a vender: casi todo el capital ha quedado en una moneda que se abarata.",
          ],
        },
        {
          text: "**Hagamos el balance completo.** Supongamos que antes de la caída el bot llegó a hacer cinco ciclos y ganó unos 19 dólares. Luego compró una moneda en cada nivel: 100, 96, 92, 88 y 84, gastando 460. El precio se detuvo en 82. Las cinco monedas valen ahora 410, es decir, el [[Переоценка|resultado no realizado]] es −50. El resultado total es de menos 31 dólares, aunque en la línea «ganancia de la cuadrícula» sigue brillando +19 y entre las operaciones cerradas no hay ni una con pérdida.\n\nPor debajo del corredor, la cuadrícula se convierte en una tenencia normal. A un precio de 60, esas mismas monedas valen 300, y para cubrir la pérdida de 160 dólares harían falta más de cuarenta ciclos. Pero ya no hay ciclos: todas las órdenes de venta quedaron muy arriba.\n\n¿Y si el precio se va hacia arriba? El bot venderá las monedas por el camino y, por encima de 104, se quedará con el efectivo, viendo la subida desde fuera. Resulta que la ganancia de una subida fuerte está limitada, y en una caída fuerte se puede perder casi todo. La [[Скрытая ставка|apuesta oculta]] de la cuadrícula es que el precio oscile mucho y no se vaya a ninguna parte. En [[Фьючерс|futuros]] con [[Плечо|apalancamiento]], a esto se suman el [[Фандинг|funding]] y la [[Ликвидация|liquidación]]: la posición se hace más grande justo cuando el precio está peor.\n\nDejar el bot por debajo del corredor «hasta que lleguen tiempos mejores» también es una decisión. Pregúntate si hoy comprarías por voluntad propia esa cantidad de la moneda.\n\n**Los ajustes no anulan la apuesta.** Un paso pequeño da más ciclos, pero con un paso del 0.3 %, dos comisiones del 0.1 % se llevan dos tercios de lo que rinde cada uno. Un corredor ancho se rompe con menos frecuencia, pero el capital se divide en muchas porciones pequeñas, y la mayoría se queda sin trabajar. Mover el corredor detrás del precio caído o consolida la pérdida o exige dinero nuevo.\n\nProbar una cuadrícula con el histórico es especialmente difícil. La vela no guarda el camino del precio, y el número de ciclos depende precisamente de él. Además, que el precio toque un nivel no significa que en la cola le haya llegado el turno a tu orden. De las dos secuencias posibles del movimiento dentro de una vela, el programa toma la peor y permite volver a comprobar el resultado con velas de un minuto. Compáralo también con la referencia «50/50 sin cuadrícula»: muestra lo que habría dado tener la mitad del capital en la moneda sin todo ese ajetreo.\n\n**Un error frecuente** es elegir el corredor según el mínimo y el máximo del último medio año y probar el bot en ese mismo tramo. El precio, por supuesto, nunca saldrá de los límites: los elegiste viendo ya el resultado.\n\n**Para recordar.** El resultado de una cuadrícula es la ganancia de los ciclos más el resultado no realizado de las monedas acumuladas menos los costos. Antes de ponerla en marcha, calcula cuánto valdrá la cuenta en el límite inferior y muy por debajo de él.",
        },
        {
          text: "Una cuadrícula calculada en la investigación del proyecto con velas de una hora dio +275.7 p. p., y la misma cuadrícula con velas de un minuto mostró −931 %. La primera cifra está anotada en puntos porcentuales y la segunda en porcentaje, y los registros del proyecto no dicen sobre qué base se calculó cada una. La segunda no es el resultado sobre lo invertido: en el programa, el resultado de una cuadrícula nunca baja de −100 %, porque una liquidación deja la cuenta a cero. Las reglas no cambiaron: hasta el signo del resultado dependía del detalle de los datos.",
          source: "Investigación del proyecto: cuadrícula con velas de una hora y de un minuto",
        },
        {
          q: "El bot muestra «ganancia de la cuadrícula +60 dólares». Le quedan 10 monedas compradas a 50 de media, y el precio ahora es 41. ¿Cuál es el resultado total?",
          options: ["+60 dólares", "−30 dólares", "−90 dólares"],
          explain:
            "El [[Переоценка|resultado no realizado]] es 10 × (41 − 50) = −90. Junto con la ganancia de los ciclos, sale −30. Es justo lo que perderás si detienes el bot y vendes las monedas ahora, sin contar la comisión.",
        },
        {
          label: "Probar la cuadrícula con el histórico",
        },
      ],
    },
    "m09-6": {
      title: "Carry, creación de mercado, arbitraje estadístico",
      blocks: [
        {
          text: "¿Se puede ganar sin adivinar la dirección del precio? Las [[Рыночно-нейтральная стратегия|estrategias neutrales al mercado]] lo intentan: compensan una compra con una venta y cobran por un servicio o por una diferencia de precios. En ellas, la apuesta a la subida de verdad desaparece. Su lugar lo ocupan riesgos que no se ven en el gráfico de la moneda.\n\n**[[Carry|Carry]].** Compras la moneda en el [[Спот|mercado spot]] y abres un [[Шорт|short]] por la misma cantidad en un [[Бессрочный фьючерс (перп)|futuro perpetuo]]. Lo que gana una [[Нога сделки|pata]] lo pierde la otra. Queda el [[Фандинг|funding]]: cuando la tasa es positiva, quienes apuestan a la subida se lo pagan a los que tienen shorts. Sigue en el esquema qué se anula mutuamente y qué queda.",
        },
        null,
        {
          text: "Supongamos que cada pata es de 1000 dólares y la tasa es del 0.01 % cada ocho horas. Son 30 centavos al día, alrededor del 11 % anual sobre el tamaño de la posición. Pero el short necesita colateral. Si le destinas otros 1000, la rentabilidad de todo el capital queda en torno al 5.5 %. Abrir y cerrar ambas patas con comisiones del 0.1 % en el spot y del 0.05 % en el futuro cuesta 3 dólares: los primeros diez días trabajas para el exchange.\n\nLa tasa no es fija y a veces es negativa. Según el historial del futuro perpetuo de BTC en Binance, la suma de las tasas de 2021 fue de alrededor del 31 %, y la de 2022, de alrededor del 4 %. En la variante con un [[Срочный фьючерс|futuro con vencimiento]], la diferencia de precios, o [[Базис|base]], se conoce al entrar, pero solo se puede cobrar entera manteniendo ambas patas hasta el final del contrato.\n\nEl principal peligro es una subida brusca. Si quieres ahorrar y pones solo 200 dólares como colateral del short, una subida de alrededor del 20 % llevará a la [[Ликвидация|liquidación]]. La ganancia de la moneda en una cuenta separada no la evitará, y si el precio retrocede también desaparecerá. Los autores de un estudio del Banco de Pagos Internacionales señalan que la rentabilidad del carry superó a veces el 40 % anual, y advierten precisamente sobre los saltos en el colateral exigido y las liquidaciones. Queda además el [[Риск контрагента|riesgo del propio exchange]].\n\n**[[Маркетмейкинг|Creación de mercado]].** Ofreces a la vez comprar a 99.95 y vender a 100.05. Si se ejecutan ambas órdenes, el [[Спред|spread]] de 10 centavos es tuyo. Pero antes de una caída a 99 solo se ejecutará la compra: te venderá quien conoció la noticia antes. Un solo caso así quita 95 centavos, casi diez ciclos buenos, antes incluso de las comisiones. Es la [[Неблагоприятный отбор|selección adversa]]. Los profesionales se protegen con velocidad y con tarifas especiales que un particular normalmente no tiene.\n\n**[[Статистический арбитраж|Arbitraje estadístico]].** Dos monedas parecidas se movieron juntas mucho tiempo, y de repente una se quedó atrás. Compras la rezagada y abres un short sobre la que se adelantó, contando con que converjan. A diferencia del [[Арбитраж|arbitraje]] de verdad, estos precios no tienen por qué juntarse: el rezago puede tener una causa, y entonces las dos patas darán pérdidas. Además, con cien monedas se forman 4950 pares, y algunos resultarán «vinculados» por pura casualidad.\n\nEn los tres enfoques, el ingreso por dólar invertido es pequeño, por eso dan ganas de multiplicarlo con [[Плечо|apalancamiento]]. Así, una curva suave adquiere caídas raras pero profundas. De estas estrategias, el programa prueba el carry con funding; para la creación de mercado hace falta el historial del libro de órdenes, y para el trading de pares, posiciones simultáneas en varias monedas.\n\n**Un error frecuente** es multiplicar la tasa de funding de hoy por un año y compararla con un depósito bancario. Una tasa alta atrae a quienes quieren cobrarla, y por eso baja.\n\n**Para recordar.** «Neutral» no significa «seguro». Calcula el ingreso sobre todo el capital comprometido y averigua de antemano qué pasará si una pata se cierra sin la otra.",
        },
        {
          text: "Entre las pocas hipótesis aceptadas en la investigación del proyecto está cobrar la diferencia entre el precio spot y el del futuro trimestral: se compra la moneda, se vende el futuro y se mantienen ambas posiciones hasta el vencimiento. Para ello no hace falta adivinar la dirección del precio.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          q: "Tienes una moneda en el spot y un short equivalente con apalancamiento 5 en una cuenta separada. El precio subió rápido un 30 %. ¿Qué hay que temer en primer lugar?",
          options: [
            "Nada: la ganancia y la pérdida de las dos patas se anularán",
            "Liquidarán el short, y la moneda quedará sin cobertura",
            "Venderán a la fuerza la moneda del spot",
          ],
          explain:
            "Con apalancamiento 5, el colateral alcanza para una subida de alrededor del 20 %. La cuenta de futuros no ve la ganancia del spot. Después de la [[Ликвидация|liquidación]], te queda una apuesta normal a la subida, y además a un precio alto.",
        },
        {
          label: "Probar el carry con el historial de funding",
        },
        {
          sources: [
            "OKX: cómo se calcula el funding",
            "Deribit Insights: compra de spot con venta de futuro",
            "Banco de Pagos Internacionales: «Crypto carry», resumen",
          ],
        },
      ],
    },
  },
};
