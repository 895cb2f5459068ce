export default {
  id: "m12",
  src: "a7473210",
  title: "Trading algorítmico y trading con IA",
  summary: [
    "Un bot ejecuta una regla sin cansarse, pero no la hace rentable y añade sus propias formas de perder dinero.",
    "En la carrera de la velocidad, el trader particular pierde, y un modelo de aprendizaje automático memoriza con facilidad el ruido en lugar del patrón.",
    "Un modelo de lenguaje es útil para explicar y para redactar reglas; las cifras debe darlas un cálculo reproducible.",
  ],
  lessons: {
    "m12-1": {
      title: "Cómo funciona un bot de trading",
      blocks: [
        {
          text: "Un [[Торговый бот|bot de trading]] es un programa que envía órdenes al exchange según una regla dada. No duerme, no se asusta y no se salta señales. Ahí terminan sus virtudes: ejecutará una regla perdedora con la misma diligencia que una ganadora. Mirel Vask no envía órdenes ni guarda claves del exchange, pero conviene saber cómo funciona un bot antes de escribir el tuyo o de pagar por el de otro.\n\nEl bot se comunica con el exchange a través de una [[API|API]], un conjunto de comandos para programas. Su trabajo es un ciclo sin fin: obtener datos, tomar una decisión, comprobar los límites, enviar la orden y averiguar qué resultó. Mira en el esquema dónde falla cada eslabón. La estrategia en sí ocupa solo uno de los cinco.",
        },
        null,
        {
          text: "**Una avería común.** El bot envía una orden de compra por 1000 dólares. El exchange la ejecuta, pero la respuesta se pierde en la red. El bot decide que la compra no se hizo y la repite. Tras cinco intentos así, en la cuenta hay monedas por valor de 5000 dólares, y el bot, convencido de que no hay ninguna, no pone stop. Una caída del 8 % cuesta ahora 400 dólares en lugar de 80. La regla no tiene ni un solo error, y ningún backtest habría previsto el desastre.\n\nEsto se cura con dos hábitos. A cada orden se le asigna un número propio y, si no llega respuesta, primero se pregunta al exchange qué fue de ella. Además, se hace con regularidad una [[Сверка позиций|conciliación]]: se compara lo que el bot cree que hay en la cuenta con lo que informa el exchange. Si no coinciden, el trading se detiene.\n\nOtros fallos son igual de prosaicos. El flujo de precios se congela y el bot opera con el de ayer. Una orden se ejecutó en un tercio, y el bot intenta venderlo todo. El equipo se reinició y la posición abierta quedó olvidada. El exchange rechazó un stop por un decimal de más. Para cada caso hace falta una respuesta elegida de antemano, y la más segura suele ser esta: no abrir posiciones nuevas y avisar al dueño.\n\n**Los límites deben estar separados de la estrategia.** El tamaño máximo de la posición, el número de órdenes por minuto y la pérdida diaria los controla una parte aparte del programa, que la señal no puede saltarse. También hace falta un [[Аварийный выключатель|interruptor de emergencia]], y ya probado. No basta con cerrar el programa: las posiciones y las órdenes colocadas seguirán en el exchange. Por la misma razón, es mejor tener el stop de protección en el propio exchange, donde sobrevivirá a un corte de tu internet.\n\n**Una clave es acceso al dinero.** Al bot se le da una [[API-ключ|clave API]] solo con los permisos necesarios: sin retiro de fondos, vinculada a una dirección de red y en una cuenta aparte con una suma pequeña. Pero ni siquiera prohibir los retiros hace inofensiva una filtración. Un ladrón puede poner a la venta desde su cuenta una moneda que no le interesa a nadie a un precio enorme y comprarla con tu dinero. Formalmente, es una operación normal.\n\nCon los bots de otros se añade la pregunta de qué gana el vendedor. Si cobra una suscripción o una parte de tus comisiones, gana con cualquier resultado tuyo, y en el segundo caso además le interesa que operes a menudo. El escaparate de los mejores bots del mes es el concurso de monos que ya conoces. Pide el historial completo de la cuenta, junto con las posiciones abiertas, y pregunta por todos los bots que se detuvieron.\n\n**Un error frecuente** es «lanzarlo y olvidarse». El silencio de un bot puede significar que no hay señales o que lleva una semana colgado con una posición abierta. Debe avisar con regularidad de que sigue vivo.\n\n**Para recordar.** Solo tiene sentido automatizar una regla ya probada. La fiabilidad de un bot se mide por lo que hace cuando las cosas no salen según lo previsto.",
        },
        {
          q: "Un bot envió una orden de compra y no recibió respuesta del exchange. ¿Qué debe hacer?",
          options: [
            "Enviarla de nuevo enseguida, antes de que el precio se escape",
            "Consultar al exchange el estado de la orden por su número",
            "Darla por ejecutada y colocar la venta",
          ],
          explain:
            "La falta de respuesta significa incertidumbre: la orden pudo ejecutarse o no llegar. Repetirla puede duplicar la posición, y puede que no haya nada que vender. Primero hace falta una [[Сверка позиций|conciliación]].",
        },
      ],
    },
    "m12-2": {
      title: "Velocidad: con quién compites",
      blocks: [
        {
          text: "En un exchange la moneda vale 100, y en otro, 100.40. Comprar aquí, vender allí y repetirlo mil veces: parece que basta con un bot sencillo. Para entender por qué el dinero no será para él, hay que seguir cuánto tiempo pasa entre un evento en el mercado y tu orden.\n\nEse tiempo se llama [[Задержка|latencia]]. El aviso del nuevo precio tiene que llegarte, el programa tiene que procesarlo, y la orden, volver al exchange y pasar sus controles. La latencia se mide en milisegundos, milésimas de segundo. Una parte no se elimina con ningún código: la luz en la fibra óptica recorre unos 200 kilómetros por milisegundo, así que la ida y vuelta a un servidor situado a 9000 kilómetros llevará al menos 90 milisegundos.\n\nLas firmas dedicadas al [[Высокочастотная торговля|trading de alta frecuencia]] colocan sus máquinas junto a las del exchange; esto se llama [[Колокация|coubicación]]. La ilustración muestra órdenes de magnitud aproximados. La escala es logarítmica: en escala normal, la primera barra no se vería.",
        },
        null,
        {
          text: "Un participante con una latencia de 0.3 milisegundos es cuatrocientas veces más rápido que uno con 120. Y el premio de esta carrera no se reparte: la orden rentable se la lleva el primero, y al segundo no le queda nada. Si te vuelves el doble de rápido, seguirás exactamente en el mismo lugar.\n\n**Volvamos a nuestro [[Арбитраж|arbitraje]].** La diferencia de precios es del 0.4 %. Dos comisiones del 0.1 % dejan un 0.2 %, es decir, 2 dólares por cada mil. Transferir la moneda entre exchanges lleva demasiado tiempo, así que hay que tener de antemano dinero y monedas en ambos. Supongamos que llegas a tiempo una vez de cada cinco. En las otras cuatro, la compra se ejecuta, pero el precio en el segundo exchange ya volvió a 100, y vendes sin ganancia, perdiendo en comisiones esos mismos 2 dólares. Resultado de cinco intentos: más 2, menos 8. En el historial, en cambio, los cinco parecerían rentables: allí el precio te espera.\n\n¿Y si la diferencia se mantiene durante horas y nadie la aprovecha? Entonces busca la causa. Normalmente, en uno de los exchanges no se puede retirar dinero, con el mismo nombre se negocian tokens distintos o al precio mostrado solo se puede vender por unos pocos dólares.\n\nLa lentitud también perjudica a quien simplemente espera con una [[Лимитная заявка|orden límite]]. Cuando sale una noticia, los participantes rápidos retiran sus órdenes, y la tuya, ya desactualizada, se ejecuta. En la blockchain la carrera funciona de otra manera, pero termina de forma parecida: se puja por el espacio en el bloque, y una parte importante de la ganancia va a quien decide el orden de las transacciones.\n\n**Dónde la velocidad no importa.** Compara la latencia con la vida útil de la señal. Si la posición se mantiene tres semanas y apunta a un movimiento del 15 %, un segundo de más casi no cambia nada. Si el objetivo es un 0.1 % en diez segundos, como en el [[Скальпинг|scalping]], un segundo lo decide todo. El particular tiene sus propias ventajas: una orden pequeña no mueve el precio, no tiene que rendirle cuentas a nadie cada trimestre y puede pasar meses sin operar. Eso no promete ganancias, pero al menos no exige ganar una carrera de hardware.\n\nPor eso el programa prueba las ideas con velas de una hora, de cuatro horas y diarias. En las velas no hay cola de órdenes ni milisegundos, y con ellas es imposible evaluar honestamente una estrategia de velocidad. Para las ideas lentas, el «Análisis completo» incluye una prueba tosca pero útil: la ejecución una vela más tarde.\n\n**Un error frecuente** es comprar un «bot de arbitraje» o el acceso a «rutas» de arbitraje. Una oportunidad real de este tipo desaparece con cada nuevo participante, y a su dueño no le conviene venderla.\n\n**Para recordar.** Si ves dinero fácil, pregúntate por qué no se lo llevó alguien cientos de veces más rápido que tú. Elige ideas a las que no les afecte tu retraso.",
        },
        {
          q: "Desde hace varias horas, en un exchange pequeño la moneda cuesta un 6 % más que en todos los demás. ¿Qué explicación conviene comprobar primero?",
          options: [
            "Los bots profesionales todavía no han notado la diferencia",
            "En ese exchange no funciona el depósito de la moneda o el retiro del dinero",
            "La diferencia es demasiado pequeña para cubrir las comisiones de trading",
          ],
          explain:
            "Una diferencia aprovechable de ese tamaño se cerraría muy rápido, y cubre las comisiones con holgura. Si persiste, lo más probable es que algo impida completar el ciclo y cobrar el dinero.",
        },
      ],
    },
    "m12-3": {
      title: "Aprendizaje automático con precios",
      blocks: [
        {
          text: "Si una persona no ve patrones en los precios, ¿quizá los encuentre una máquina? El [[Машинное обучение|aprendizaje automático]] ajusta una regla a partir de ejemplos. Cada ejemplo consta de [[Признак|características]], es decir, lo que se sabe ahora, y de una respuesta que se conocerá más tarde. Tomemos como características las rentabilidades de los últimos cinco días y, como respuesta, si el precio subió al día siguiente.\n\nComparemos dos modelos. La [[Логистическая регрессия|regresión logística]] da un peso a cada característica y convierte su suma en una probabilidad de subida. El [[Метод ближайших соседей|método de los vecinos más cercanos]] busca en el pasado los días más parecidos al de hoy y mira qué pasó después. El número de vecinos se indica con la letra k.\n\nEvaluar un modelo con los mismos ejemplos con los que aprendió no tiene sentido. Hace falta una [[Walk-forward (скользящая проверка)|prueba walk-forward]]: entrenar con el pasado, predecir el tramo siguiente, desplazarse y repetir. En el esquema se ve que las respuestas que el modelo predice no entran en su entrenamiento.",
        },
        null,
        {
          text: "Ahora compara, para cada modelo, dos [[Точность прогноза|exactitudes]] con los mismos precios diarios: con ejemplos conocidos y en la prueba walk-forward. La línea del 50 % es el nivel de una moneda lanzada al aire.",
        },
        null,
        {
          text: "El modelo con un solo vecino nunca se equivoca con datos conocidos. El secreto es simple: el día más parecido a cualquier día es él mismo, y la respuesta ya está escrita. Con días nuevos acierta más o menos la mitad de las veces. Es [[Подгонка|sobreajuste]] en estado puro; en aprendizaje automático también se le llama sobreentrenamiento. La modesta regresión casi no memoriza nada, así que sus dos resultados están cerca entre sí y de ese mismo 50 %.\n\n**Pero un 51 % es más de la mitad, ¿no?** Primero: con 2500 pronósticos, el error aleatorio de la exactitud es de alrededor de un punto porcentual. Segundo: aquí el rival no es una moneda al aire. Si el precio subió el 51 % de los días, un «modelo» que siempre dice «arriba» obtendrá lo mismo.\n\nTercero: la exactitud todavía no es dinero. Supongamos que la ventaja es real y que el precio cambia un 2 % cada día. Si apuestas cien veces según el pronóstico, ganarás 51 y perderás 49: un 4 % en total. Si en esos cien días la posición cambia 50 veces a un 0.1 % cada vez, las comisiones se llevarán un 5 %. Y también se puede acertar el 60 % de los días y equivocarse justo en los de mayor movimiento.\n\nIntenta encontrar tú mismo un buen modelo: cambia la moneda, las características y la ventana de entrenamiento. Compara la exactitud con la proporción de días alcistas, y la curva de capital, con comprar y mantener. Y cuenta cuántas combinaciones probaste.",
        },
        null,
        {
          text: "Si alguna combinación superó a comprar y mantener, recuerda el [[Планка значимости|umbral]]: en este pequeño simulador hay más de cien. La prueba walk-forward protege de memorizar las respuestas, pero no de que elijas el mejor de muchos modelos.\n\n¿Por qué, entonces, las máquinas reconocen caras y aquí fracasan? Hay millones de fotos, y una cara no cambia porque se haya aprendido a reconocerla. Velas diarias solo hay unos pocos miles, casi todo en ellas es ruido, y el patrón que se encuentra lo borran los participantes del mercado con sus operaciones. Una red más compleja con los mismos datos tiene más oportunidades de memorizar lo aleatorio. Eso no significa que el aprendizaje automático sea inútil en finanzas: por ejemplo, la amplitud de las oscilaciones se predice bastante mejor que la dirección.\n\n**Un error frecuente** es maravillarse con un gráfico donde el pronóstico del precio casi se confunde con el real. Así se ve también el pronóstico «mañana será como hoy». Hay que comprobar la predicción de los cambios, y una exactitud sospechosamente alta suele indicar una [[Заглядывание в будущее|filtración de información futura]] en las características.\n\n**Para recordar.** Un modelo es una regla de trading como cualquier otra, solo que con más parámetros. Se le juzga con datos nuevos, después de costos y en comparación con el rival más simple.",
        },
        {
          q: "Con datos nuevos, el modelo acertó la dirección el 54 % de los días. En ese tramo, el precio subió el 56 % de los días. ¿Qué se puede decir de su exactitud?",
          options: [
            "El modelo tiene una ventaja de cuatro puntos sobre el azar",
            "Es menor que la de un pronóstico fijo de «subirá»",
            "Es suficiente para ganar si se opera cada día",
          ],
          explain:
            "Hay que compararla con la [[Базовая частота|tasa base]]: sin calcular nada, se podía acertar el 56 % de los días. Y la ganancia depende además del tamaño de los movimientos y de los costos.",
        },
      ],
    },
    "m12-4": {
      title: "Los modelos de lenguaje: un asistente, no un oráculo",
      blocks: [
        {
          text: "Pregúntale a un chat de inteligencia artificial qué pasará con el bitcoin y obtendrás una respuesta coherente, con niveles, argumentos y salvedades. Se parece al trabajo de un analista porque el [[Языковая модель|modelo de lenguaje]] aprendió, entre otras cosas, de textos de analistas. Pero saber escribir un pronóstico convincente y saber predecir el precio son cosas distintas, y lo primero no demuestra lo segundo.\n\nEl modelo construye su respuesta como una continuación verosímil de la conversación. A menudo, lo verosímil coincide con lo verdadero. Cuando no coincide, se produce una [[Галлюцинация модели|alucinación]]: un estudio inexistente, una dirección de contrato inventada, la rentabilidad de una estrategia que nadie calculó. El tono sigue siendo igual de seguro.\n\nMira qué tienen en común las tareas de cada parte del esquema. El modelo es útil donde su respuesta se puede comprobar rápido, y peligroso donde hay que creerle bajo palabra.",
        },
        null,
        {
          text: "Se le puede encargar que explique un término, que resuma la documentación indicando los pasajes relevantes, que convierta una idea vaga en condiciones precisas o que busque un error en un cálculo. Funciona bien pedirle que te lleve la contraria: «Dame cinco razones por las que este resultado podría ser falso». En cambio, la pregunta «¿a que es una estrategia excelente?» casi no sirve: los modelos tienden a darle la razón al interlocutor.\n\n**Por qué sus pronósticos son difíciles de probar con datos históricos.** Supongamos que le muestras al modelo las noticias de principios de noviembre de 2022 y le preguntas si comprar. Te aconseja sabiamente esperar. Pero sus textos de entrenamiento ya describen lo que pasó después. Es un [[Заглядывание в будущее|sesgo de anticipación]] incorporado en el propio modelo, y pedirle «olvida todo lo posterior a esta fecha» no lo elimina. Una prueba honesta solo es posible con hechos posteriores a su [[Граница знаний модели|fecha de corte del conocimiento]] y con pronósticos anotados de antemano. Ten en cuenta también que a la misma pregunta puede responder de formas distintas.\n\n**El modelo con herramientas.** El asistente se puede conectar a un programa que calcula de verdad. Para ello existe el protocolo abierto [[MCP|MCP]]: la aplicación ofrece un conjunto de herramientas, y el modelo las llama y lee las respuestas. Mirel Vask se conecta precisamente así, desde los ajustes. Tú describes la idea con palabras, el asistente anota la regla y el programa la prueba con velas. A través de Mirel Vask, el asistente no puede enviar órdenes al exchange. A ti te queda comprobar que la regla anotada es exactamente la que tenías en mente y que su resumen coincide con el resultado.\n\nEsta comodidad tiene un precio. A mano probarías cinco variantes en una tarde, y el [[Планка значимости|umbral]] seguiría en 1.96. Un asistente al que le pides «encuentra algo rentable» probará doscientas, y el umbral subirá a 3.26. La mejor variante, con t = 2.4, parecería un hallazgo en el primer caso y no significa nada en el segundo. Por eso las pruebas del asistente entran en el mismo [[Журнал попыток|diario]] que las tuyas. Un buen encargo suena así: «Primero anota una sola regla y la condición de éxito; después pruébala e informa del resultado, sea cual sea».\n\nPor último, todo lo que escribes en un chat en la nube sale de tu equipo. La [[Сид-фраза|frase semilla]], las claves privadas y las claves del exchange no tienen cabida allí. Y la etiqueta «con IA» en un bot ajeno no elimina ni una sola de las preguntas del módulo anterior.\n\n**Un error frecuente** es tomar la rentabilidad que menciona el modelo por el resultado de un cálculo. Pregunta qué herramienta lo hizo, con qué datos y con qué costos, y repítelo tú mismo.\n\n**Para recordar.** Encarga al modelo las palabras, y toma las cifras de un cálculo que se pueda reproducir. El modelo acelera tanto la prueba de ideas como el autoengaño; cuál de los dos depende del encargo.",
        },
        {
          q: "Un modelo entrenado con textos hasta 2025 «opera» de forma brillante con las noticias de 2021–2023. ¿Cuál es la principal debilidad de esta prueba?",
          options: [
            "Tres años de noticias son demasiado poco para un modelo de lenguaje",
            "El modelo pudo haber leído cómo terminó todo",
            "Las noticias influyen en el precio demasiado despacio para operar",
          ],
          explain:
            "El desenlace de los hechos estaba en sus datos de entrenamiento, y no se puede separar el pronóstico del recuerdo. Hacen falta hechos ocurridos después de su [[Граница знаний модели|fecha de corte del conocimiento]].",
        },
        {
          sources: ["Descripción del protocolo MCP"],
        },
      ],
    },
  },
};
