export default {
  id: "m11",
  src: "fcf3b74c",
  title: "Prueba honesta",
  summary: [
    "La regla, la referencia y la condición de éxito se anotan antes del cálculo, y en el cálculo solo se usa lo que se sabía en el momento de la operación.",
    "La mejor de muchas variantes se ve bien incluso sin ventaja, por eso cada nuevo intento sube el umbral.",
    "Solo los datos nuevos para una idea aumentan la confianza en ella: el tramo reservado, la prueba walk-forward y el paper trading.",
  ],
  lessons: {
    "m11-1": {
      title: "Cinco pasos de una prueba honesta",
      blocks: [
        {
          text: "Conseguir un [[Бэктест|backtest]] bonito no es difícil. Elige una moneda que haya subido, mueve un poco los ajustes, quita el año malo, y en una hora la curva irá hacia arriba. Cada uno de estos pasos parecerá razonable, y en ningún momento tendrás la sensación de estar haciendo trampa. Por eso la honestidad de una prueba se garantiza con el orden de trabajo: las buenas intenciones no bastan.\n\nRecorre el esquema de izquierda a derecha. Fíjate en cuántas cosas se deciden antes de que veas la primera cifra de rentabilidad.",
        },
        null,
        {
          text: "**Primero, la nota.** Formula la [[Гипотеза|hipótesis]] de modo que pueda resultar falsa, e indica qué resultado considerarás un fracaso. Esto se llama [[Пре-регистрация|prerregistro]]. Basta una nota con fecha, por ejemplo:\n- Regla: mantener BTC mientras el cierre diario esté por encima de la media de 200 días; operación en la siguiente apertura.\n- Motivo: los grandes movimientos se desarrollan a lo largo de meses.\n- Costos: comisión del 0.1 % y deslizamiento del 0.05 % en cada sentido.\n- Éxito: el resultado supera a comprar y mantener, la diferencia supera el umbral de significancia y se mantiene en el último 30 % del historial.\n- Si falla: la idea se cierra y no se prueban otras longitudes de la media.\n\nSupongamos que sale así: la regla ganó un 300 %, comprar y mantener, un 500 %, pero el drawdown de la regla es menor. Sin la nota, seguramente dirías que desde el principio querías reducir el riesgo. Con la nota tendrás que admitirlo: la hipótesis no se confirmó. Un drawdown menor puede convertirse en una nueva hipótesis, pero esta necesita su propia condición de éxito y su propio rival, por ejemplo una fracción constante de la moneda en el capital.\n\n**Después, un cálculo sin concesiones.** Las decisiones se toman solo con precios ya conocidos, cada operación paga sus costos y el período incluye subidas, caídas y calma. El resultado se compara con una [[Эталон|referencia]] elegida de antemano. La ganancia por sí sola no dice nada: quizá alguien que no hizo nada habría obtenido lo mismo.\n\n**Luego, la corrección por suerte.** Se puede superar a la referencia por casualidad, y cuantas más variantes hayas probado, más probable es. El programa lleva un [[Журнал попыток|diario de intentos]] y, a partir de él, sube el [[Планка значимости|umbral de significancia]]. Una moneda nueva, otro parámetro u otra temporalidad son un nuevo intento; repetir los mismos ajustes no cuenta como intento.\n\n**A continuación, datos desconocidos.** Una parte del historial se reserva y se abre una sola vez, cuando la regla ya está elegida definitivamente. **Y por último, la observación a futuro:** [[Бумажная торговля|paper trading]] con velas que el día de la prueba aún no existían.\n\nEstos pasos funcionan como cribas, y la mayoría de las ideas no las superan. Así debe ser. En un mercado líquido, miles de personas con mejores datos y comisiones más bajas buscan patrones simples. Si a ti te «funciona» una de cada dos ideas, lo más probable es que la criba tenga agujeros. Una respuesta negativa también tiene valor: una tarde de cálculos te ahorró un año de trading con pérdidas.\n\nGuarda también las ideas cerradas, junto con el motivo del descarte. Dentro de medio año la misma idea volverá con otro nombre, y la nota te evitará dar otra vuelta en círculo.\n\nUna respuesta positiva es menos fiable que una negativa. Una idea que pasó todos los pasos no queda demostrada para siempre: el mercado cambia, y la ventaja encontrada atrae a competidores. La prueba solo te dice que descartaste las formas más comunes de equivocarte.\n\n**Un error frecuente** es calcular hasta el primer buen resultado y detenerse ahí. Con esa regla de parada, cualquier idea tiene el éxito garantizado; basta con tener paciencia.\n\n**Para recordar.** Antes de pulsar el botón, anota qué te haría exactamente renunciar a la idea. Si no existe tal resultado, no tiene sentido probar: ya lo decidiste todo.",
        },
        {
          text: "El programa muestra las fichas de 70 hipótesis de la investigación del proyecto. Según la conclusión de la investigación, 15 fueron rechazadas (❌) y 2 aceptadas (✅), mientras que para 53 el programa no guarda ninguna conclusión (⏸). Los fracasos se dejaron junto a los aciertos. Además, el programa comprobó por su cuenta 20 de estas hipótesis, y la ficha muestra su conclusión aparte de la de la investigación. Ni mucho menos todas conservan una condición de éxito anotada antes de la prueba. Donde falta, la ficha de la hipótesis lo dice claramente: a esa conclusión hay que darle menos confianza.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          q: "Anotaste que la regla debía superar a comprar y mantener en BTC. Perdió, pero en una de las otras siete monedas, probadas a continuación, ganó. ¿Cuál es la conclusión honesta?",
          options: [
            "La hipótesis se confirmó; simplemente la moneda estaba mal elegida",
            "La hipótesis no se confirmó, y el hallazgo es el mejor de ocho intentos",
            "La regla funciona en uno de cada ocho casos, y eso basta",
          ],
          explain:
            "La condición de éxito no se puede cambiar después de conocer la respuesta. La moneda afortunada sirve como punto de partida para una nueva [[Гипотеза|hipótesis]], que habrá que probar con datos nuevos teniendo en cuenta los ocho intentos.",
        },
        {
          label: "Abrir la prueba de la idea",
        },
      ],
    },
    "m11-2": {
      title: "Sesgo de anticipación y sesgo de supervivencia",
      blocks: [
        {
          text: "En una tabla con el historial, ayer y mañana están en filas contiguas. Basta con equivocarse en una fila para que la estrategia reciba el don de la clarividencia. Usar información que en el momento de la decisión aún no existía se llama [[Заглядывание в будущее|sesgo de anticipación]]. El cálculo no da ningún error. Da un resultado magnífico.\n\n**Un error de una fila.** La regla dice mantener la moneda cuando el cierre está por encima de la media. El lunes el precio es 100, la media es 103 y estamos fuera del mercado. El martes el precio se dispara y cierra en 108: la condición se cumple. ¿Cuándo se puede comprar? Como muy pronto, al inicio del miércoles, a unos 108. Pero en una tabla descuidada la marca «en el mercado» está en la fila del martes y se multiplica por la rentabilidad de ese mismo martes. La estrategia se lleva el 8 % que ella misma usó como señal.\n\nA la salida ocurre el milagro inverso: el día de caída que llevó el precio por debajo de la media, la estrategia supuestamente lo pasó en efectivo. Así, en cada cruce se le regala un buen día o se le perdona uno malo.\n\nEn la figura, la misma regla está calculada de las dos maneras sobre los mismos precios. La escala es logarítmica, así que la distancia entre las líneas indica cuántas veces difieren.",
        },
        null,
        {
          text: "Con los precios de BTC en Binance de agosto de 2017 a agosto de 2026, el cálculo honesto multiplica el capital por unas 6 veces, y el cálculo desplazado, por 150. Toda la diferencia se acumula en 66 días, aquellos en que la regla entraba o salía. El programa ejecuta la señal en la apertura de la vela siguiente, pero el futuro se cuela en la prueba también por otras vías:\n- la operación se registra al mínimo o al máximo de la vela, aunque estos solo se conocen después de su cierre;\n- una regla horaria usa un indicador diario de un día que aún no ha terminado;\n- el umbral de «volumen alto» se calcula con todo el historial, incluidos los años posteriores;\n- un informe o un indicador on-chain se asocia al día que describe, aunque se publicó más tarde.\n\nHay una forma fiable de atrapar estas filtraciones. Corta los datos en una fecha cualquiera y vuelve a calcular la regla. Todas las señales anteriores a esa fecha deben quedar igual. Si alguna cambió, dependía del futuro. También es útil retrasar la ejecución una vela: una estrategia lenta no debería desmoronarse por eso.\n\n**El futuro también se esconde en la elección de la moneda.** Tomas las diez monedas más grandes de hoy y pruebas con ellas comprar cada caída. Por supuesto, las caídas se recuperaron: de lo contrario, la moneda no estaría entre las diez. Es el [[Ошибка выжившего|sesgo de supervivencia]].\n\nImagina que hace cinco años invertiste 100 dólares en cada una de diez monedas. Dos se triplicaron, tres se quedaron igual y cinco perdieron su valor y sufrieron un [[Делистинг|delisting]]. Tienes 900 dólares de 1000. Pero un investigador que hoy descarga el historial del exchange encontrará solo cinco monedas y les calculará una ganancia del 80 %. Todos sus precios son correctos; lo incorrecto es la lista.\n\nEl programa no te librará de este error: trabaja con un [[Выжившая вселенная|universo de supervivientes]] y te lo recuerda en el resultado de la prueba. Compararse con comprar y mantener la misma moneda ayuda solo en parte. Las reglas que compran en las caídas siguen pareciendo mejores de lo que merecen, porque en los datos hay pocas caídas sin recuperación.\n\n**Un error frecuente** es buscar fallos solo en los malos resultados. Un cálculo con pérdidas se revisa tres veces y uno brillante se acepta enseguida, por eso los errores que sobreviven casi siempre juegan a nuestro favor.\n\n**Para recordar.** De cada número y de cada moneda, pregúntate: ¿podía saber esto ese día? Una curva demasiado buena es motivo para buscar una filtración.",
        },
        {
          q: "¿Cuál de estos cálculos no tiene sesgo de anticipación?",
          options: [
            "Si el día cerró al alza, compramos al precio de apertura de ese mismo día",
            "Con el historial desde 2020, operamos las cinco monedas más grandes de hoy",
            "Si ayer el volumen superó el promedio del mes, compramos en la apertura",
          ],
          explain:
            "El volumen de ayer y el promedio del último mes se conocen en la apertura. Cómo cerrará el día no lo sabe nadie por la mañana, y la lista de líderes de hoy no se podía elaborar en 2020.",
        },
      ],
    },
    "m11-3": {
      title: "Quinientos monos y el umbral de significancia",
      blocks: [
        {
          text: "Sentemos a quinientos monos frente a terminales. Cada uno mantiene BTC o se queda en efectivo, y cada día cambia de decisión con una probabilidad del 5 %. No miran el gráfico y pagan la comisión como todos. Por las condiciones del experimento, aquí no hay habilidad. Veamos qué aspecto tiene el mejor.",
        },
        {
          steps: [
            "Algunos de los traders aleatorios frente a comprar y mantener. Todos tienen las mismas reglas, pero unos resultados son muchas veces mayores que otros.",
            "El mejor de los quinientos. Si te mostraran solo esta curva, preguntarías cuál es su secreto. Compara su t con el umbral.",
          ],
        },
        {
          text: "Cuando recorres quinientas combinaciones de monedas y parámetros, haces el mismo experimento. Siempre aparecerá un ganador. La pregunta es si es mejor que el que habría sacado el puro azar.\n\n**Primero, midamos cuán convincente es.** El [[t-статистика|estadístico t]] compara el exceso medio sobre la referencia con su error aleatorio. Supongamos que una idea supera a comprar y mantener en un 0.05 % diario de media, la dispersión de la diferencia diaria es del 2 % y hay 1600 días. El error de la media es igual a la dispersión dividida por la raíz del número de días: 2 / 40 = 0.05 %. Por tanto, t = 1. Una ventaja del tamaño de su propio error aparece por azar continuamente. Para obtener t = 2 con la misma fuerza, hacen falta cuatro veces más datos: más de diecisiete años.\n\nPara una sola prueba se suele exigir una t de alrededor de dos. El programa solo cuenta una t positiva: la idea tiene que superar a la referencia, no quedarse por detrás. Una idea vacía supera esa prueba con una probabilidad de alrededor del 2.5 %, y aun así, entre veinte ideas independientes, al menos una la superará con una probabilidad de alrededor del 40 %. Este es el problema de las [[Множественные проверки|pruebas múltiples]].\n\n**Por eso el [[Планка значимости|umbral]] sube.** El programa toma la raíz cuadrada del doble del logaritmo natural del número de intentos, pero nunca menos de 1.96. Es un techo que el mejor de los intentos vacíos rara vez supera: entre cien intentos vacíos, el mejor llega de media a alrededor de 2.5, mientras que el umbral para cien intentos es 3.03. Hasta seis intentos el umbral es 1.96; con veinte, 2.45; con cien, 3.03; con quinientos, 3.53. Fíjate en lo despacio que sube la curva: probar está permitido, lo único que no se puede es olvidar los intentos.",
        },
        null,
        {
          text: "El umbral es orientativo. Intentos parecidos, como las medias de 50 y 51 días, los cuenta por separado, y por eso a veces es estricto. En cambio, no sabe nada de las variantes que descartaste a ojo, ni de los cientos que probó el autor del video del que sacaste la idea. Los investigadores del mercado de acciones Harvey, Liu y Zhu llegaron a una conclusión parecida: después de cientos de factores probados, a uno nuevo hay que exigirle una t superior a tres.\n\nHaz el experimento tú mismo. Compara el mejor de 20 monos con el mejor de 2000 y pulsa varias veces «Nuevos monos». El campeón a menudo supera a comprar y mantener. ¿Y al umbral?",
        },
        null,
        {
          text: "**Monos para tu idea.** En el análisis completo, el programa reparte tus operaciones al azar por el historial mil veces, conservando su número, su duración y sus costos. Es el [[Метод Монте-Карло|método de Montecarlo]]. La proporción de variantes aleatorias que no resultaron peores que la tuya se llama [[Эмпирическое p-значение|valor p empírico]]. Si son 300 de 1000, las señales no destacan en nada: la ganancia se explica por el simple hecho de estar en el mercado. Si son 20, es decir, alrededor del 2 %, los momentos de entrada están inusualmente bien elegidos.\n\nPero ese 2 % no significa que la idea sea correcta con una probabilidad del 98 %. Solo dice lo raro que es que las entradas aleatorias tengan tanta suerte. Entre cincuenta ideas vacías aparecerá de media una así, por eso esta prueba no sustituye al umbral.\n\n**Un error frecuente** es mostrarse a uno mismo solo el último intento, el afortunado. Que los demás estén olvidados o borrados del diario no lo hace menos casual.\n\n**Para recordar.** Un resultado no se puede valorar sin saber entre cuántos fue elegido. Esto vale tanto para tus pruebas como para los rankings de traders.",
        },
        {
          q: "Ana probó una sola idea anotada de antemano y obtuvo t = 2.3. Boris probó cien variantes, y la mejor tiene t = 2.7. ¿Qué resultado superó el umbral?",
          options: ["Solo el de Boris", "Solo el de Ana", "Los dos"],
          explain:
            "Para un intento el [[Планка значимости|umbral]] es 1.96; para cien, 3.03. Entre cien variantes vacías, t = 2.7 no tiene nada de raro. De todos modos, a Ana todavía le falta la prueba con datos nuevos.",
        },
        {
          label: "Abrir la ayuda sobre el umbral de significancia",
        },
        {
          sources: [
            "Harvey, Liu, Zhu: sobre el umbral de significancia para nuevos factores, resumen",
            "RiskLab: probabilidad de un falso hallazgo con muchas pruebas",
          ],
        },
      ],
    },
    "m11-4": {
      title: "Sobreajuste y datos reservados",
      blocks: [
        {
          text: "Un alumno que se aprendió de memoria las respuestas del examen del año pasado aprobará con brillantez el examen del año pasado. Para saber si entiende la materia hacen falta problemas nuevos. Con una estrategia pasa lo mismo. Al ajustarla al historial, la adaptas tanto a los patrones como a las casualidades de ese tramo. Lo segundo se llama [[Подгонка|sobreajuste]], y con el propio tramo no se puede distinguir lo uno de lo otro.\n\nLa solución es dividir el historial de antemano. El primer 70 % es un [[Песочница и отложенная выборка|sandbox]] donde se puede probar. El último 30 % se reserva hasta la elección definitiva. Se divide precisamente por tiempo: los días contiguos se parecen, y si los mezclas, el examen consistirá en problemas casi conocidos.\n\nVolvamos a los traders aleatorios. Cada punto de abajo es un mono: en un eje está su resultado en el sandbox; en el otro, [[OOS (вне выборки)|fuera de la muestra]]. Si el éxito se mantuviera, la nube se extendería a lo largo de la diagonal. Busca al campeón del sandbox, marcado con un círculo, y mira dónde terminó después.",
        },
        null,
        {
          text: "El puesto pasado no dice nada del futuro: la suerte no se traslada. En las estrategias reales el resultado se compone de habilidad y de suerte, y con datos nuevos solo queda la primera. Por eso el ganador de una selección casi siempre empeora, aunque de verdad sea bueno.\n\nAhora, el experimento con una regla que tiene sentido: «mantener la moneda por encima de la media». El simulador prueba treinta longitudes, de 10 a 300 días, y marca la mejor en el sandbox. Cambia de moneda y mira si sigue siendo la mejor con los datos reservados y qué parte de su ventaja sobre comprar y mantener se conserva.",
        },
        null,
        {
          text: "Con los precios de BTC en Binance hasta agosto de 2026, en el sandbox gana la media de 50 días: un crecimiento de 35 veces frente a 9 de comprar y mantener. En el tramo reservado es solo la octava de treinta, y el crecimiento es de 1.8 veces frente a 1.6. Los tramos tienen distinta longitud, pero incluso con esa corrección queda poco de la enorme ventaja. Había que contar con el segundo par de cifras, pero en la publicidad habría aparecido el primero.\n\n**Cómo reconocer el sobreajuste de antemano.** Mira los valores vecinos del parámetro. Si las longitudes 40, 50 y 60 dan resultados parecidos, tienes delante una [[Плато параметров|meseta]], y la elección exacta no importa tanto. Si 47 trae una fortuna y 45 y 49 dan pérdidas, has encontrado una coincidencia casual con unas pocas velas. Una meseta todavía no demuestra una ventaja, pero un pico aislado es casi seguro casual.\n\nCuenta también los ajustes. Cuatro parámetros con diez valores cada uno son diez mil variantes. Si en todo el historial hay cuarenta operaciones, alguna variante esquivará casi todas las malas. Son especialmente sospechosas las condiciones añadidas después de ver las pérdidas: «no operar los martes», «excepto en marzo». Cada una mejora el pasado, y ninguna tiene un motivo para funcionar en el futuro.\n\n**Los datos reservados son de un solo uso.** Miraste el resultado, te decepcionaste, corregiste un parámetro y volviste a mirar. Ahora el tramo participa en el ajuste y pasó a formar parte del sandbox. El programa cuenta esas consultas y te las recuerda. Ten en cuenta que la prueba normal sobre todo el historial también muestra los últimos años, y además tú mismo recuerdas qué pasó entonces con el mercado. No existen datos pasados del todo desconocidos.\n\n**Un error frecuente** es pasar veinte candidatos por el tramo reservado y elegir el mejor. Es la misma selección por suerte, solo que en un historial más corto.\n\n**Para recordar.** El resultado en los datos con los que se eligió está inflado. Prefiere reglas simples con una meseta amplia y abre el tramo reservado una sola vez.",
        },
        {
          q: "La regla fracasó en el tramo reservado. Añadiste un filtro, y ahora en ese mismo tramo está en positivo. ¿Qué aprendiste?",
          options: [
            "La regla corregida superó la prueba fuera de la muestra",
            "Casi nada: el filtro se eligió mirando ese tramo",
            "El filtro es útil, ya que ayudó con los datos más recientes",
          ],
          explain:
            "El tramo influyó en el diseño de la regla y dejó de ser independiente. La nueva versión necesita datos que no hayas visto, por ejemplo el [[Бумажная торговля|paper trading]].",
        },
      ],
    },
    "m11-5": {
      title: "Costos y paper trading",
      blocks: [
        {
          text: "La ganancia de una estrategia es una suposición, pero los gastos llegarán con seguridad. Por eso una idea que solo es buena «sin contar comisiones» se puede cerrar de inmediato. A las demás hay que pasarles la cuenta completa.\n\nLos [[Торговые издержки|costos de trading]] tienen varias partes. La [[Комиссия|comisión]] se cobra sobre todo el importe de la operación, a la entrada y a la salida. El [[Спред|spread]] y el [[Проскальзывание|deslizamiento]] hacen que el precio de compra sea algo más alto que el del gráfico, y el de venta, algo más bajo. Una posición con dinero prestado o en futuros conlleva además un [[Плата за удержание|costo de tenencia]]. Por defecto, el programa supone una comisión del 0.1 % y un deslizamiento del 0.05 % en cada sentido: alrededor del 0.3 % por una entrada con su salida.\n\n**Todo lo decide la [[Оборот|rotación]].** Si entras con todo el capital y sales una vez al mes, en un año ese 0.3 % se llevará alrededor del 3.5 % de la cuenta. Una vez por semana, cerca del 14 %. Cada día, dos tercios. Una estrategia que opera a diario necesita triplicar el dinero antes de costos solo para quedar como estaba.\n\nEn la figura, tres reglas conocidas están calculadas con cuatro niveles de comisión. Busca la que pierde la mayor parte de su resultado. La altura de las barras es logarítmica, así que lee los números rotulados.",
        },
        null,
        {
          text: "La que más sufre es la ruptura: cambia de posición más a menudo que las otras, y una comisión del 0.5 % le quita cerca de la mitad del capital final. Y eso que se trata apenas de algo más de una operación al mes.\n\nConviene conocer el margen de seguridad de tu idea. Supongamos que la operación media antes de costos da un 0.4 %. Con gastos del 0.3 %, queda un 0.1 %. Si el deslizamiento resulta ser del 0.1 % por lado en vez del 0.05 %, no quedará nada. Una estrategia así se sostiene sobre un número que no conoces con certeza. Además, las señales suelen llegar en minutos agitados, cuando el [[Стакан|libro de órdenes]] se vacía. Repite la prueba con los costos duplicados: si la conclusión cambia, aún es pronto para confiar en ella.\n\nTampoco te apresures a poner un deslizamiento nulo con el argumento de que operarás con [[Лимитная заявка|órdenes límite]]. Garantizan el precio, no la ejecución. En las mejores operaciones el mercado se irá sin ti, y en las peores la orden se ejecutará sin falta.\n\n**La última prueba es el tiempo.** En el [[Бумажная торговля|paper trading]] fijas la regla hoy y la sigues en velas nuevas, sin invertir dinero. Es imposible ajustarla a esas velas: todavía no existen. El programa lleva esa sesión con las mismas reglas de ejecución que la prueba, y en ella no hay decisiones manuales.\n\nAntes de empezar, anota el plazo y la condición de abandono. Por ejemplo: observar al menos medio año y treinta operaciones, y detenerse si el drawdown supera el peor del backtest. Ni siquiera treinta operaciones suelen demostrar una ventaja, pero sí mostrarán una divergencia grosera: el triple de señales de lo esperado, pérdidas más profundas, una espera insoportable. A una regla lenta con cuatro operaciones al año, un mes de observación no le dirá nada.\n\nEl papel tiene límites. El deslizamiento sigue siendo supuesto, el exchange no se cuelga y las pérdidas no quitan el sueño. La ejecución real y el propio temple solo se conocen con dinero real, por eso quienes se deciden empiezan con una suma cuya pérdida apenas notarían.\n\n**Un error frecuente** es lanzar veinte sesiones de paper trading, borrar las malas y creer en las que quedan. La selección por suerte también funciona con datos futuros.\n\n**Para recordar.** Compara la ganancia media de una operación con su costo total y exige un margen. Fija el plazo y las condiciones de la observación antes de empezarla.",
        },
        {
          q: "Antes de costos, la regla A da un 0.25 % por operación y hace 200 operaciones al año; la regla B, un 2 % y 10 operaciones. Una entrada con su salida cuesta un 0.3 %. ¿Qué queda después de costos?",
          options: [
            "Ambas en ganancia, A por delante",
            "A en pérdida, B en ganancia",
            "Ambas en ganancia, B por delante",
          ],
          explain:
            "En A, cada operación da 0.25 − 0.3 = −0.05 %, alrededor de −10 % al año. En B queda un 1.7 % por operación, alrededor de +18 % al año. La frecuencia multiplica lo que queda después de costos, con su signo incluido.",
        },
        {
          label: "Abrir el paper trading",
        },
      ],
    },
    "m11-6": {
      title: "Análisis completo: walk-forward y Montecarlo",
      blocks: [
        {
          text: "Un solo tramo reservado es un solo examen. Pudo caer entero en una subida o en una calma, y entonces la nota dice más del mercado que de la regla. El botón «Análisis completo de la estrategia» somete a la idea a varias pruebas más. Veamos cómo leer sus respuestas.\n\n**¿Se sostiene el ajuste a futuro?** El [[Walk-forward (скользящая проверка)|walk-forward]] repite lo que harías en la vida real. En la [[Окно изучения|ventana de entrenamiento]], de dos años por defecto, el programa elige los mejores parámetros entre los vecinos a los tuyos. Luego opera con ellos el medio año siguiente: es la [[Окно проверки|ventana de prueba]]. Después ambas ventanas se desplazan medio año, y todo se repite. De seis años de historial salen unas ocho ventanas de prueba. Se unen en una sola curva, en la que cada operación se hizo con parámetros elegidos antes de ella.\n\nEn el esquema, las ventanas de entrenamiento llevan el rótulo «entrenamiento». Comprueba que cada ventana de prueba esté a la derecha de su ventana de entrenamiento.",
        },
        null,
        {
          text: "Supongamos que en las ventanas de entrenamiento los mejores parámetros superaban a la referencia en 20 puntos porcentuales al año de media, y en la curva unida, en 6. La relación 6 / 20 = 0.3 se llama [[Эффективность walk-forward|eficiencia walk-forward]]: al futuro llegó menos de un tercio de lo encontrado. Si la curva unida superó a la referencia, con una eficiencia de 0.5 o más el programa escribe «Se sostiene a futuro», y con una menor pero positiva, «Se sostiene en parte». Si no, la respuesta es «No se sostiene». Mira también los propios parámetros: cuando la mejor longitud de la media salta de 25 a 100 y vuelve, el ajuste está capturando ruido.\n\n**¿Cuánta suerte hubo con el orden de las operaciones?** Tomemos cuatro operaciones: dos de +20 % y dos de −10 %. En cualquier orden darán +16.6 %. Pero si las pérdidas se alternan con las ganancias, el peor [[Просадка|drawdown]] es del 10 %, y si van seguidas, del 19 %. El historial te mostró un orden entre muchos posibles. El programa baraja las operaciones mil veces e indica el drawdown que solo se supera en uno de cada veinte casos. Es más sensato prepararse para ese.\n\n**¿Cuánta suerte hubo con las propias operaciones?** El [[Бутстреп|bootstrap]] forma nuevos conjuntos del mismo tamaño sacando operaciones al azar con reposición: una saldrá tres veces, otra ninguna. En lugar de un único resultado se obtiene un rango. Si la prueba mostró +80 % y el rango va de −35 a +400 %, una pérdida es perfectamente compatible con tus datos. Ambos experimentos consideran independientes las operaciones y no pueden inventar un desplome que no estuvo en el historial, así que la incertidumbre real es aún mayor. Con menos de diez operaciones, el programa no los realiza.\n\n**¿En qué se apoya el resultado?** Las demás secciones del análisis responden a preguntas sencillas:\n- qué queda sin unas pocas de las mejores operaciones;\n- qué pasa si las señales se ejecutan una vela más tarde;\n- si los resultados se parecen con parámetros vecinos y con otras fechas de inicio;\n- si el patrón se repite por años, en otras monedas y en otro exchange.\n\nLee las respuestas en conjunto. Ninguna prueba da permiso para operar, pero cada una puede descubrir un punto débil. Y no las consideres testigos independientes: todas estudian el mismo historial, y las monedas se mueven juntas.\n\n**Un error frecuente** es cambiar la longitud de las ventanas hasta que el veredicto sea bueno. Eso es sobreajustar la propia prueba; por eso cada nueva variante de walk-forward se anota en el [[Журнал попыток|diario]] como un intento.\n\n**Para recordar.** El resultado de un backtest es un punto dentro de un rango amplio. Decide según su extremo malo y según los tramos que el ajuste de parámetros no vio.",
        },
        {
          q: "El programa barajó mil veces el orden de las mismas operaciones, cada una de las cuales cambia la cuenta en su propio porcentaje. ¿Qué será distinto entre las variantes?",
          options: [
            "La rentabilidad final",
            "La profundidad del peor drawdown",
            "La proporción de operaciones ganadoras",
          ],
          explain:
            "Al cambiar el orden de los factores, el producto no cambia, ni tampoco el número de operaciones ganadoras. Cambia el camino: las pérdidas pueden juntarse seguidas. La dispersión del propio resultado la estima el [[Бутстреп|bootstrap]].",
        },
        {
          q: "En las ventanas de entrenamiento la idea superaba a la referencia en 30 p. p. al año de media, y en las ventanas de prueba quedó por detrás de ella en 3 p. p. al año. ¿Cómo se interpreta?",
          options: [
            "De media, la ventaja se mantuvo: unos 13 p. p. al año",
            "Lo encontrado en el ajuste no se repitió con datos nuevos",
            "Hay que acortar la ventana de prueba y recalcular",
          ],
          explain:
            "La [[Эффективность walk-forward|eficiencia walk-forward]] es −0.1. No se puede promediar con las ventanas de entrenamiento: allí los parámetros se eligieron conociendo ya la respuesta. Y probar otras ventanas solo añadiría intentos.",
        },
        {
          label: "Probar la idea y abrir el análisis completo",
        },
      ],
    },
  },
};
