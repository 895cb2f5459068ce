export default {
  id: "m08",
  src: "dd45394b",
  title: "Análisis técnico",
  summary: [
    "Las velas y los indicadores resumen de forma comprimida los precios y volúmenes pasados: no añaden información sobre el futuro.",
    "Las tendencias, los niveles y las figuras se ven también en un gráfico aleatorio, así que una imagen convincente no demuestra nada.",
    "El gráfico empieza a ser útil cuando la observación se escribe como una regla precisa y se prueba, con costos, frente a una referencia.",
  ],
  lessons: {
    "m08-1": {
      title: "Velas y temporalidades",
      blocks: [
        {
          text: "En un día, en un exchange grande se realizan tantas operaciones que es imposible leer su lista. El gráfico comprime ese flujo en unos pocos números por cada intervalo de tiempo. Antes de buscar pistas en él, hay que entender qué se conserva al comprimir y qué se pierde para siempre.\n\nUna [[Японская свеча|vela japonesa]] guarda cuatro precios: la primera operación del período (apertura), la más cara (máximo), la más barata (mínimo) y la última (cierre). La parte ancha entre la apertura y el cierre se llama cuerpo; las líneas finas hasta el máximo y el mínimo, [[Тень свечи|mechas]]. Si el cierre está por encima de la apertura, la vela suele pintarse de verde; si está por debajo, de rojo. El quinto número, el [[Объём торгов|volumen]], indica cuántas monedas cambiaron de dueño en ese tiempo.\n\nEncuentra en el esquema la apertura de ambas velas: en la alcista está en la parte inferior del cuerpo; en la bajista, en la superior.",
        },
        null,
        {
          text: "**Leamos una vela.** Supongamos que el día abrió en 100, el máximo fue 108, el mínimo 94 y el cierre 102. El cuerpo es pequeño y verde: en el día, el precio ganó un 2 %. Pero entre los extremos hay 14 unidades, siete veces el cuerpo. Quien compró por la mañana y se fue a dormir verá un día tranquilo. Quien dejó una orden de vender si el precio caía hasta 95 se despertará sin la moneda y con una pérdida del 5 %.\n\nAhora, lo que la vela no contiene. El precio pudo subir primero hasta 108 y luego caer hasta 94. O pudo recorrer el mismo camino en orden inverso. La vela será idéntica. Si pensabas tomar ganancias en 106 y limitar la pérdida en 95, con ella no se puede saber qué ocurrió primero. En estos casos dudosos, el programa supone que llegó primero la pérdida: la suposición optimista saldría más cara.\n\n**La escala cambia el relato.** La duración de una vela se llama [[Таймфрейм|temporalidad]]. La diaria se compone de veinticuatro velas de una hora: la apertura se toma de la primera, el cierre de la última, y el máximo y el mínimo son los extremos de todas. Por eso, un desplome en el gráfico horario puede quedar como una mecha corta en el diario. Ambos gráficos son correctos. Cuanto más pequeña es la vela, menor es su recorrido habitual, mientras que la [[Комиссия|comisión]] por operación sigue siendo la misma y se come una parte cada vez mayor de él.\n\nAbajo, velas diarias de un mes y medio; la fuente de los precios figura bajo la figura. Encuentra la mecha más larga y compárala con el cuerpo. Luego tapa con la mano la mitad derecha e intenta adivinar la continuación a partir de la izquierda.",
        },
        null,
        {
          text: "Los exchanges de criptomonedas funcionan sin fines de semana, así que aquí el límite del día es convencional. En el programa, la vela diaria empieza a medianoche UTC. En un sitio con otra zona horaria, las mismas operaciones formarán otras velas, y un patrón llamativo puede desaparecer. Las velas de distintos exchanges también difieren un poco: cada uno tiene sus propios compradores y vendedores.\n\nRevisa también el eje vertical. En una escala normal, una subida de 100 a 200 parece diez veces menor que una de 1000 a 2000, aunque en ambos casos el dinero se duplicó. La [[Логарифмическая шкала|escala logarítmica]] dibuja porcentajes iguales con segmentos iguales. Mira con ella la historia de varios años; de lo contrario, los desplomes antiguos parecerán una leve ondulación.\n\n**Un error frecuente** es decidir a partir de una vela que aún no ha cerrado. A mediodía es grande y verde; a medianoche, de la subida solo queda una mecha. En el histórico solo ves el aspecto final de las velas, y las «señales» que aparecieron durante el día y desaparecieron al cierre simplemente no están.\n\n**Para recordar.** Una vela son cuatro precios y un volumen, sin el orden de los hechos dentro de ella. Cuando hables de un gráfico, indica siempre el exchange y la temporalidad, y saca conclusiones a partir de velas cerradas.",
        },
        {
          q: "Compraste a 50, con salida en ganancia en 53 y en pérdida en 48. La vela siguiente: apertura 50, máximo 54, mínimo 47, cierre 52. ¿Cómo terminó la operación?",
          options: [
            "Con ganancia: la vela es verde, así que el precio subió primero",
            "Con esta vela no se puede saber: tocó ambos niveles",
            "No terminó: el cierre quedó entre los dos niveles",
          ],
          explain:
            "El precio estuvo tanto por encima de 53 como por debajo de 48, así que la operación se cerró. Pero la vela no guarda el orden de los hechos, y el color del cuerpo no lo revela. Hacen falta velas más pequeñas; sin ellas, es más prudente suponer que hubo pérdida.",
        },
      ],
    },
    "m08-2": {
      title: "Indicadores: qué calculan",
      blocks: [
        {
          text: "Un [[Индикатор|indicador]] es una fórmula a la que se le dan precios pasados, a veces junto con volúmenes. Ayuda a medir lo que el ojo estima de forma aproximada: si el precio sube, si lo hace rápido, si oscila mucho. No contiene nada más allá de las velas de partida. Los cientos de indicadores conocidos responden, en esencia, a tres preguntas.\n\n**¿Hacia dónde iba el precio?** La [[Скользящая средняя|media móvil]], o SMA, promedia los últimos cierres. Tomemos cinco días: 100, 102, 101, 105 y 107. La media es 103. Al día siguiente el cierre es 95: el número más antiguo sale, entra el nuevo, y resulta 102. El precio se desplomó 12, y la media se movió una unidad. Así amortigua los saltos aleatorios, y por la misma razón llega tarde a los giros reales. La [[EMA|EMA]] da más peso a los precios recientes: reacciona más rápido, pero da falsas alarmas más a menudo. No existe una línea suave sin retraso.\n\n**¿Qué tan unilateral fue el movimiento?** El [[RSI|RSI]] compara la subida media con la bajada media, normalmente en 14 velas. Si por día corresponden en promedio 3 unidades de subida y 1 de bajada, la subida supone tres cuartas partes de todo el movimiento, y el RSI vale 75. Los valores por encima de 70 suelen llamarse [[Перекупленность и перепроданность|sobrecompra]], y los inferiores a 30, sobreventa. Los nombres engañan: suenan a una valoración de «caro» o «barato», pero solo significan «últimamente ha subido sobre todo» o «ha bajado sobre todo».\n\n**¿Qué tan amplias fueron las oscilaciones?** Las [[Полосы Боллинджера|bandas de Bollinger]] se trazan a dos [[Стандартное отклонение|desviaciones estándar]] por encima y por debajo de la media de 20 velas: en las semanas agitadas se separan, y en las tranquilas se estrechan. El [[Канал Дончиана|canal de Donchian]] es aún más simple: es el máximo y el mínimo de varias velas anteriores. Y el [[ATR|ATR]] mide el rango medio de una vela y nos será útil cuando limitemos las pérdidas.\n\nActiva los indicadores de uno en uno. Primero compara la SMA 50 y la SMA 200 después de un gran pico: ¿cuánto llegó a perder el precio antes de cruzar cada una? Luego activa el RSI, encuentra varios puntos por encima de 70 y mira si siempre los siguió una caída.",
        },
        null,
        {
          text: "Lo más probable es que hayas encontrado ambos resultados: a veces un RSI alto estaba justo en el pico, y a veces al comienzo de una gran subida. Lo mismo pasa con las bandas. Un manual aconseja vender en la superior porque el precio «se ha desviado demasiado»; otro, comprar porque «ha roto al alza». El número es el mismo y las conclusiones, opuestas. Es decir, el consejo no está en el indicador, sino en la suposición del autor sobre lo que pasará después. Y es precisamente esa suposición la que hay que probar.\n\nCada fórmula tiene [[Параметр|parámetros]]: la longitud de la ventana, los umbrales, el ancho de las bandas. Los números 14, 20 y 200 son tradición; no hay ninguna ley de la naturaleza detrás. La longitud se cuenta en velas, así que la SMA 200 en el gráfico diario abarca más de medio año, y en el horario, poco más de ocho días. Hasta que se acumula el número necesario de velas, no hay valor en absoluto: ese tramo se llama [[Разминка индикатора|calentamiento]].\n\n**Un error frecuente** es coleccionar «confirmaciones». El precio está por encima de la media, el RSI por encima de 50, el canal se rompió hacia arriba: parece que tres expertos coinciden. En realidad, los tres leyeron la misma serie de cierres y dijeron lo mismo: el precio subió hace poco. La confianza se triplicó, pero la información apenas aumentó.\n\n**Para recordar.** Usa un indicador solo si puedes explicar con tus palabras qué calcula. Describe el pasado; si esa descripción ayuda a ganar dinero es algo que se averigua con una prueba aparte.",
        },
        {
          q: "El RSI en el gráfico diario es 82. ¿Qué se deduce con certeza?",
          options: [
            "La moneda cotiza ahora bastante por encima de su precio justo",
            "Últimamente las subidas han superado claramente a las bajadas",
            "En los próximos días es más probable una caída que una subida",
          ],
          explain:
            "El [[RSI|RSI]] se calcula solo a partir de los cambios de precio pasados. No sabe nada del valor justo, y la relación con una caída futura es una hipótesis que aún hay que probar.",
        },
        {
          label: "Probar el cruce de dos medias",
        },
      ],
    },
    "m08-3": {
      title: "Patrones en datos aleatorios",
      blocks: [
        {
          text: "El [[Технический анализ|análisis técnico]] parte de la idea de que el dibujo de los precios pasados permite juzgar los futuros. Se han descrito muchísimos dibujos: «hombro-cabeza-hombro», «doble suelo», banderas, triángulos. Al abrir cualquier gráfico, encontrarás varios enseguida. Pero antes de alegrarte por el hallazgo, conviene preguntarse: ¿aparecerían también donde, con certeza, no hay nada que predecir?\n\nUn gráfico así es fácil de fabricar. Empecemos en 100 y movamos el precio cada día un paso al azar: cualquier cantidad entre −3.25 % y +3.25 %, todas igual de probables. Resulta un [[Случайное блуждание|paseo aleatorio]]. No tiene compradores, ni noticias, ni memoria: el siguiente paso no depende de los anteriores.\n\nAbajo hay cuatro gráficos de 300 días. Uno está tomado de una serie de precios cuya fuente figura bajo la figura, y los otros tres son paseos aleatorios. Elige el que más se parece al mercado y di por qué antes de abrir la respuesta.",
        },
        {
          steps: [
            "Busca en cada gráfico una tendencia, un nivel en el que el precio rebotaba y una figura de giro. ¿Dónde son más convincentes?",
            "El gráfico tomado de la serie de precios es el segundo. Todo lo que viste en los otros tres surgió por azar y no anunciaba nada.",
          ],
        },
        {
          text: "**Por qué el ruido se parece tanto al sentido.** Esperamos que el azar alterne a menudo, pero llega en rachas. En cien lanzamientos de una moneda, una racha de al menos cinco caras seguidas aparece en aproximadamente el 81 % de los casos, y una de siete, en casi un tercio. En un gráfico, una racha así parece una [[Тренд|tendencia]] firme. Dos paradas cerca del mismo precio se convierten en un [[Поддержка и сопротивление|nivel de soporte]]; tres jorobas, en un hombro-cabeza-hombro.\n\nDespués interviene la memoria. La figura que funcionó se recuerda: detrás hay un gran movimiento, y la incluyen en el manual. La que no funcionó se disuelve en el gráfico, y de ella se dice que «no llegó a formarse». El hábito de fijarse en los argumentos a favor de la propia opinión y pasar por alto los argumentos en contra se llama [[Предвзятость подтверждения|sesgo de confirmación]]. La experiencia no protege de él: cuantas más figuras conoces, más fácil es encontrar a posteriori una que encaje.\n\n**Cómo contar bien.** Supongamos que encontraste 50 [[Свечная модель|patrones de velas]] iguales, y tras 29 de ellos el precio estaba más alto una semana después. Es un 58 %, suena bien. Pero hace falta la [[Базовая частота|tasa base]]: ¿con qué frecuencia subía el precio en una semana en general, sin patrón alguno? Pongamos que en el mismo tramo lo hizo en el 54 % de los casos. Entonces, de 50 semanas elegidas al azar, unas 27 habrían sido favorables. Todo el mérito del patrón son dos aciertos de más, mientras que la dispersión aleatoria con ese número de observaciones es de tres o cuatro en cualquier dirección. Y aún no hemos preguntado cuánto aportaban los aciertos y cuánto quitaban los fallos.\n\nDe aquí no se deduce que el mercado sea exactamente un paseo aleatorio. En los precios reales, los saltos bruscos ocurren con más frecuencia que en nuestro modelo, y los días agitados se agrupan. Es cierto que en los precios redondos pueden acumularse órdenes. Pero saber que mañana habrá turbulencia no es saber la dirección. Y distinguir a ojo un patrón débil de la ausencia de patrón es imposible: acabas de tener la ocasión de comprobarlo.\n\nHay una forma sencilla de poner a prueba tu propio ojo. Tapa la parte derecha de un gráfico desconocido, anota un pronóstico y un plazo, y luego descubre la continuación. Repítelo cincuenta veces, sin borrar los fallos. Ese recuento suele resultar mucho más modesto que los recuerdos.\n\n**Un error frecuente** es tomar una selección de ejemplos por una demostración. Se pueden reunir diez capturas de pantalla bonitas para cualquier figura, incluso en los tres gráficos aleatorios de arriba. Pide la lista completa de casos, seleccionados según un rasgo que fuera visible antes del movimiento del precio.\n\n**Para recordar.** Un patrón merece atención solo si después de él ocurre algo distinto de lo habitual y la diferencia es mayor que la dispersión aleatoria. Eso se averigua contando todos los casos, incluidos los fallidos.",
        },
        {
          text: "La idea «Patrones de velas: “martillo” y “envolvente alcista”» se probó en la investigación del proyecto y quedó cerrada. Sigue en el catálogo del programa: puedes leer sus reglas y repetir la prueba con tus datos.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          q: "Después de cierta figura, el precio estaba más alto un mes después en el 60 % de los casos. ¿Qué hay que averiguar antes de considerar útil la figura?",
          options: [
            "Si está descrita en manuales conocidos de análisis de gráficos",
            "Con qué frecuencia subía el precio en un mes sin la figura y cuántos casos hubo",
            "Si funcionó la última vez que apareció en el gráfico",
          ],
          explain:
            "Si el mercado, aun sin la figura, subía en el 60 % de los meses, la figura no añade nada. Y con pocos casos, incluso una diferencia notable respecto de la [[Базовая частота|tasa base]] puede deberse al azar.",
        },
      ],
    },
    "m08-4": {
      title: "De la imagen a la regla",
      blocks: [
        {
          text: "«Compra en los retrocesos de una tendencia fuerte, cuando los compradores confirmen el interés». Con un consejo así es imposible equivocarse. Si el precio subió, funcionó. Si bajó, la tendencia no era lo bastante fuerte o la confirmación resultó falsa. Precisamente por eso es inútil: una afirmación que no se puede refutar tampoco se puede probar.\n\nUna observación se convierte en [[Торговое правило|regla de trading]] cuando dos desconocidos, con la misma descripción y las mismas velas, hacen las mismas operaciones. Para ello, la descripción debe responder a cinco preguntas:\n- **¿Dónde?** El exchange, la moneda y la [[Таймфрейм|temporalidad]].\n- **¿Cuándo entrar?** Una condición que, al cierre de la vela, se cumple o no se cumple.\n- **¿Cuándo salir?** Tanto si sale bien como si sale mal, y también si el precio no se mueve.\n- **¿Cuánto invertir?** La fracción del capital por operación.\n- **¿A qué precio?** El momento de ejecución y los costos.\n\n**Traduzcamos el consejo a este lenguaje.** Que «tendencia fuerte» signifique que la [[EMA|EMA]] de 50 días está por encima de la EMA de 200. Que «retroceso» signifique que el [[RSI|RSI]] está entre 40 y 50. Cuando ambas condiciones se cumplen al cierre del día, surge una [[Сигнал|señal]], y en la apertura del día siguiente compramos. Salimos si el precio cae un [[ATR|ATR]] desde la entrada o sube dos. Con una entrada en 100 y un ATR de 4, son los niveles 96 y 108. Las palabras sobre «confirmar el interés» hubo que descartarlas: no supimos medirlo.\n\nAhora se puede calcular. Una operación ganadora da 8 y una perdedora quita 4. Sin costos, basta con ganar una vez de cada tres para no ganar ni perder. Supongamos que la entrada y la salida juntas cuestan 0.3: entonces la ganancia es 7.7, la pérdida 4.3, y ya hace falta alrededor de un 36 % de aciertos. En lugar de una discusión sobre la fuerza de los compradores, aparece una pregunta que responde el [[Бэктест|backtest]].\n\nFíjate en cuántas decisiones tomamos por el camino: dos longitudes de media, el período y los dos límites del RSI, dos distancias de salida. Cada una podría haber sido otra. Si tras un fracaso se cambian una tras otra, alguna combinación acabará encajando con el pasado. Por eso primero se eligen los valores y luego se mira el resultado.\n\n**Cuidado con lo que solo se ve después.** «Comprar en un mínimo local» suena preciso, pero un mínimo solo se convierte en mínimo después de que el precio se aleja de él. Si para eso hacen falta tres velas, la señal también aparece tres velas más tarde, a un precio peor. Algunos indicadores dibujan una flecha a posteriori justo en el giro y borran las flechas fallidas. Esto se llama [[Перерисовка|repintado]]: su historia es impecable, pero operar con ella era imposible. Las [[Дивергенция|divergencias]], que comparan picos o valles vecinos, tienen el mismo retraso.\n\n¿Para qué sirve entonces el análisis técnico? Da un lenguaje con el que describir el mercado y tus propias acciones. Una regla escrita te libra de decidir en pleno pánico, permite estimar de antemano la pérdida y deja un rastro en el que se ve el error. Eso no la hace rentable, pero, si pierde dinero, permite descubrirlo gratis.\n\n**Un error frecuente** es probar una cosa y operar otra: saltarse las señales que «no gustan» y entrar sin señal cuando «todo es obvio». El resultado de la prueba ya no se aplica a ese trading.\n\n**Para recordar.** Si una idea no se puede escribir como condiciones sobre velas cerradas, por ahora solo tienes una impresión. Escribe la entrada, la salida, el tamaño y los costos, y luego compara el resultado con simplemente [[Удержание (buy&hold)|comprar y mantener]] la moneda.",
        },
        {
          text: "La regla de esta lección está en el programa con el nombre «Retroceso en tendencia: EMA50/200 + RSI 40–50». En la investigación del proyecto está cerrada. Escribirla con precisión no hizo rentable la idea, pero permitió obtener una respuesta.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          q: "¿Qué condición de entrada se puede probar honestamente con el histórico?",
          options: [
            "Comprar el día en que el precio tocó el mínimo del mes en curso y ya no bajó más",
            "Comprar tras un rebote firme desde un nivel fuerte con buen volumen",
            "Comprar en la apertura del día si el cierre de ayer está por encima de los diez anteriores",
          ],
          explain:
            "Hace falta una condición sin ambigüedad y con datos conocidos en el momento de decidir. El mínimo del mes solo se conoce a su final, y las palabras «firme» y «fuerte» cada uno las entiende a su manera.",
        },
        {
          label: "Ver cómo están escritas las ideas ya hechas",
        },
      ],
    },
  },
};
