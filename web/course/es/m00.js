export default {
  id: "m00",
  src: "bf8c5592",
  title: "Cómo funciona el curso y qué esperar",
  summary: [
    "El curso explica cómo funciona el mercado y dónde se pierde dinero en él; no aconseja qué comprar.",
    "Entre muchos intentos, un resultado brillante aparecerá incluso sin ninguna habilidad; por eso hay que contar los intentos.",
    "La rentabilidad solo tiene sentido junto a la referencia, el drawdown y los costos.",
  ],
  lessons: {
    "m00-1": {
      title: "Para qué sirve este curso y cómo usarlo",
      blocks: [
        {
          text: "Comprar [[Криптовалюта|criptomonedas]] lleva unos minutos. Entender qué compraste exactamente, quién lo guarda y cómo puedes perderlo es mucho más difícil, y esa comprensión suele llegar después de la primera pérdida. El curso propone el orden inverso: primero entender y hacer las cuentas, y después decidir si este es un lugar para tu dinero. Si la respuesta es «no», también es un buen resultado.\n\nNo necesitas conocimientos especiales: basta con saber calcular porcentajes. Aquí no hay señales, ni listas de monedas prometedoras, ni promesas de ganancias, ni consejos de inversión o fiscales. El programa no envía órdenes al exchange ni guarda las claves de tu dinero, así que puedes pulsar cualquiera de sus botones sin riesgo para tu cuenta.\n\nEl programa tiene dos modos. Ahora está abierto el modo de aprendizaje, «Aprender»: lecciones, ilustraciones y simuladores. En el modo de trabajo, al que lleva el botón «Tarea», puedes tomar una [[Торговая идея|idea de trading]] y ver qué habría dado con el historial real de precios del exchange.",
        },
        {
          caption:
            "Desde una lección puedes pasar a la prueba, y desde un punto confuso de la prueba, volver a la explicación.",
        },
        {
          text: "**Recorrido.** Quince módulos forman cuatro partes.\n\n- Módulos 0–2: cómo funciona la [[Блокчейн|blockchain]] y cómo no perder tus monedas por un error o un engaño. Conviene hacerlos antes de la primera compra.\n- Módulos 3–7: los exchanges, los servicios financieros [[DeFi|DeFi]], los tipos de activos y las formas de valorarlos.\n- Módulos 8–11: gráficos, estrategias, tamaño de la posición y prueba honesta de ideas.\n- Módulos 12–14: programas de trading, inteligencia artificial, impuestos y normas de distintos países.\n\nLos términos resaltados abren una definición breve: pulsa cualquiera de ellos. En los simuladores, cambia los números, pero antes intenta adivinar el resultado. Los casos más útiles son aquellos en los que te equivocaste. La pregunta del final comprueba la comprensión, y puedes responderla todas las veces que quieras.\n\nEn las lecciones hay dos tipos de números. Unos están inventados para facilitar las cuentas y se introducen con las palabras «supongamos» o «ejemplo»: no son precios actuales. Otros describen hechos, tarifas y normas reales; en ese caso, debajo de la lección se indican las fuentes y la fecha de verificación. Las tarifas y las leyes cambian, así que antes de decidir consulta la fuente original. Las cifras del historial de precios se calcularon con datos del exchange Binance hasta agosto de 2026. Debajo de cada gráfico de precios se indica con qué datos se construyó: si son otros, la imagen no coincidirá con el texto.\n\n**Ejemplo.** Supongamos que tienes ahorrados 5000 dólares y que dentro de medio año necesitarás 4000 para una mudanza. Inviertes todo y la moneda cae un 60 %. Te quedan 2000. Aunque el precio se recupere dentro de tres años, eso no te ayudará: tendrás que vender ahora, y para la mudanza te faltará la mitad del dinero. Si hubieras invertido solo los mil que te sobraban, habrías perdido 600 dólares y conservado tus planes. La moneda y el mercado son los mismos en ambos casos. Todo lo decidió el tamaño de la inversión, lo único que dependía por completo de ti.\n\nAquí el dinero se pierde por tres vías distintas: cae el precio, se pierde el acceso a las monedas o las [[Комиссия|comisiones]] se van comiendo la cuenta poco a poco. Protegerte de una no te salva de las otras. Puedes acertar la subida y entregarle tu clave a un estafador, o guardar de forma impecable una moneda que acabará sin valor.\n\n**Error frecuente.** Empezar por la pregunta «¿qué compro?» y darse prisa antes de que «sea tarde». La prisa le conviene a quien vende. El mercado funciona todos los días y no va a desaparecer mientras aprendes, y aprender a costa de tu propio dinero es la forma más cara de aprender.\n\n**Para recordar.** Antes de cualquier inversión, responde tres preguntas: de dónde saldrá la ganancia, qué tendría que pasar para que yo pierda el dinero y si podría soportar perder toda la suma. Si falta la respuesta aunque sea a una de ellas, todavía es pronto para decidir.",
        },
        {
          q: "Estás seguro de que la moneda subirá en unos años, pero necesitarás el dinero dentro de medio año. ¿Cuál es el principal peligro de comprar con toda la suma?",
          options: [
            "No hay peligro si el pronóstico a largo plazo resulta correcto",
            "Quizá tengas que vender en plena caída",
            "En medio año, las comisiones de custodia se comerán gran parte de la inversión",
          ],
          explain:
            "Un pronóstico correcto a varios años no dice nada sobre el precio el día que lo necesitas. Si las circunstancias fijan la fecha de venta, una caída temporal se convierte en una pérdida definitiva.",
        },
      ],
    },
    "m00-2": {
      title: "Idea, suerte y habilidad",
      blocks: [
        {
          text: "Toda [[Торговая идея|idea de trading]] contiene una suposición sobre el precio. «Comprar después de una fuerte subida» significa: espero que el movimiento continúe. «Comprar después de una caída» significa lo contrario: espero que el precio vuelva. «Poner órdenes por encima y por debajo del precio» significa: espero que se mantenga dentro de un rango. Antes de elegir una idea, completa la frase: «Ganaré si el precio…, y perderé si…». Mientras no lo consigas, no sabes a qué estás apostando.\n\nDespués, la suposición se convierte en una regla precisa y se hace un [[Бэктест|backtest]]: se calcula qué habría dado la regla en el pasado. Y aquí está la trampa principal. Un buen resultado puede salir por casualidad, y se verá exactamente igual que uno merecido.\n\nHagamos un experimento. Cada participante lanza una moneda diez veces, y cada cara cuenta como una operación exitosa. Aquí nadie tiene habilidad. Avanza por los pasos y fíjate en la barra dorada: es el mejor resultado del grupo.",
        },
        {
          steps: [
            "Diez personas. En promedio salen cinco caras de diez, pero alguien ya va claramente por delante.",
            "Cien personas. El centro sigue en su sitio, pero el récord ha subido: el líder tiene nueve caras de diez.",
            "Quinientas personas. Ya son siete las que sacaron nueve caras. La moneda es la misma; solo aumentaron los intentos.",
          ],
        },
        {
          text: "**Ejemplo.** Diez lanzamientos pueden salir de 1024 maneras, y solo en 11 de ellas hay al menos nueve caras. Para una persona, la probabilidad es de alrededor del 1.1 %. Pero la probabilidad de que haya un afortunado así entre diez participantes ya es del 10 %; entre cien, del 66 %; entre quinientos, de más del 99 %. Pídele al ganador que lance otras diez veces, y lo que cabe esperar de él son las cinco caras de siempre.\n\nAsí nacen muchas historias de éxito. El ganador muestra su cuenta y vende cursos, y las otras 499 personas callan. Puede que no mienta en una sola cifra y que crea sinceramente en su método. Simplemente, tú no ves de qué multitud lo eligió el azar.\n\nPuedes reunir fácilmente esa misma multitud tú solo. Toma cinco ideas y, para cada una, prueba diez configuraciones en diez monedas: ya tienes 500 intentos. Las variantes parecidas no son del todo independientes, pero lo esencial se mantiene. Casi seguro que la mejor se verá bonita, aunque las cinco ideas estén vacías. Las pruebas fallidas se olvidarán y quedará la sensación de haber descubierto algo.\n\nPor eso el programa lleva un diario de intentos y compara el resultado con el [[Планка значимости|umbral de significancia]]. Este indica lo convincente que debe ser la ventaja para que cueste atribuirla a la suerte. En los primeros seis intentos, el umbral es 1.96; con cien, sube a 3.03; con mil, a 3.72. De dónde salen estas cifras lo veremos en el módulo 11. Por ahora importa la dirección: cuanto más tiempo hayas buscado, más evidencia necesitas.\n\nTres indicios ayudan a distinguir la habilidad de la suerte.\n\n- Existe una explicación de quién pierde, y por qué, el dinero que piensas ganar, o de qué riesgo te pagan por asumir.\n- El resultado se mantiene con configuraciones vecinas y en otras monedas.\n- La regla funciona con datos que no viste cuando la elegiste.\n\nNingún indicio es una garantía, pero a un hallazgo casual le cuesta cumplir los tres.\n\n**Error frecuente.** Cambiar los parámetros hasta que el gráfico te guste y después decirte: «Probé una estrategia». Has probado tantas estrategias como variantes miraste, incluidas las que descartaste al segundo.\n\n**Para recordar.** Primero anota la suposición y la regla, y después lanza la prueba. Cuando veas un resultado ajeno brillante, pregunta cuántos intentos hubo y dónde están los demás. La mayoría de las ideas no superará la prueba, y cada idea descartada sin costo es dinero que te ahorras.",
        },
        {
          text: "Una cifra bonita también puede salir del propio método de cálculo. En una investigación del proyecto, una [[Сетка (грид-бот)|cuadrícula de órdenes]] calculada con velas de una hora dio +275.7 [[п.п. (процентный пункт)|p. p.]], y la misma cuadrícula con velas de un minuto mostró −931 %. La primera cifra está anotada en puntos porcentuales y la segunda en porcentaje, y los registros del proyecto no dicen sobre qué base se calculó cada una. La segunda no es el resultado sobre lo invertido: en el programa, el resultado de una cuadrícula nunca baja de −100 %, porque una liquidación deja la cuenta a cero. Pero el signo sí cambió: la ganancia no se confirmó con velas de un minuto. Las velas grandes ocultaban las oscilaciones del precio y el orden en que pasaba por los niveles.",
          source: "Catálogo de ideas del proyecto",
        },
        {
          label: "Ver cómo sube el umbral",
        },
        {
          q: "Ana eligió de antemano una sola regla y la probó. Boris revisó 300 reglas y se quedó con la mejor. Sus resultados en el historial son iguales. ¿Cuál es más convincente?",
          options: [
            "El de Boris: su regla venció a muchas rivales",
            "El de Ana: el azar solo tuvo una oportunidad de ayudarla",
            "Ninguno: con cifras iguales, ambos son igual de convincentes",
          ],
          explain:
            "La mejor de 300 variantes se ve bien incluso cuando todas son inútiles. Obtener el mismo resultado por casualidad en un único intento es mucho más difícil, aunque tampoco eso es todavía una demostración.",
        },
      ],
    },
    "m00-3": {
      title: "Cómo leer el resultado de una prueba",
      blocks: [
        {
          text: "«La estrategia ganó un 40 %». ¿Es bueno o malo? Con una sola cifra no se puede saber. Hay que saber en qué plazo se obtuvo esa [[Доходность|rentabilidad]], qué habría dado en el mismo tiempo una decisión sencilla, qué caídas hubo que soportar y si se tuvieron en cuenta los gastos. El informe de la prueba responde a estas preguntas, y conviene leerlo siempre en el mismo orden.\n\n**Primero: con qué comparamos.** La [[Эталон|referencia]] es lo que podías hacer sin ninguna estrategia. La referencia más natural es [[Удержание (buy&hold)|comprar y mantener]]: comprar la misma moneda el primer día y no tocarla. Si la moneda subió un 70 % y la regla dio un 40 %, todas sus operaciones te costaron 30 [[п.п. (процентный пункт)|puntos porcentuales]]. En un mercado alcista, casi cualquier regla que compre aunque sea de vez en cuando muestra ganancias.\n\n**Segundo: cómo fue el camino.** El [[Просадка|drawdown]] es la caída del capital desde el máximo alcanzado. Si la cuenta subió de 1000 a 1500 y luego bajó a 900, el drawdown es del 40 %, aunque respecto a la suma inicial solo se perdió un 10 %. Cuanto mayor es la [[Волатильность|volatilidad]], es decir, la amplitud de las oscilaciones, más profundas suelen ser esas caídas. Busca en la ilustración el tramo rojo e imagina que invertiste justo al comienzo.",
        },
        {
          caption:
            "La curva está construida con números aleatorios. El resultado de todo el período y la peor caída por el camino son dos medidas distintas.",
        },
        {
          text: "En un gráfico terminado se ve cómo acabó la caída. Desde dentro no se ve: cada día tienes que decidir si es un bache temporal o si la regla dejó de funcionar. Pasa el drawdown de porcentaje a tu propio dinero. Si ante una pérdida así lo hubieras vendido todo, la rentabilidad final del informe nunca habría sido tuya. Recuerda también que el drawdown futuro puede ser más profundo que el pasado.\n\n**Tercero: cuánto costaron las operaciones.** En cada compra y cada venta el exchange cobra una [[Комиссия|comisión]], y el precio de ejecución suele ser algo peor de lo esperado: es el [[Проскальзывание|deslizamiento]]. Por defecto, el programa supone un 0.1 % para lo primero y un 0.05 % para lo segundo. La entrada junto con la salida cuesta alrededor del 0.3 %.\n\n**Ejemplo.** Supongamos que en un año una regla entró 100 veces en posición con todo el capital y salió otras tantas. Sin gastos, habría convertido 1000 dólares en 1400. Cada par de operaciones deja el 99.7 % del capital, y cien pares así, alrededor del 74 %. Quedan unos 1037 dólares: de aquel 40 % queda menos de un 4 %. Si comprar y mantener dio un 15 % en ese mismo año, la regla quedó por detrás, aunque sobre el papel terminó en positivo.\n\n**Cuarto: ¿no será casualidad?** Cuando una idea supera a la referencia, mira el [[t-статистика|estadístico t]]. Compara la ventaja media con sus oscilaciones: una ventaja pequeña pero estable en un historial largo convence más que un solo día afortunado. El programa compara esta cifra con el [[Планка значимости|umbral]] y da una de tres conclusiones.\n\n- La idea no superó a la referencia en este período.\n- La superó, pero la diferencia no se distingue de la suerte.\n- La superó, y la diferencia está por encima del umbral. Es motivo para probarla en otro período y con otras monedas, pero todavía no es una demostración.\n\n**Error frecuente.** Al obtener la primera o la segunda conclusión, retocar los parámetros para una sola moneda hasta que aparezca la tercera. Si la regla va bien con un período de 47 días y mal con 45 y con 50, lo más probable es que hayas encontrado una particularidad del pasado que no se repetirá.\n\n**Para recordar.** Lee el informe en orden: referencia, drawdown, costos, umbral. Pruébalo ahora mismo: abre una regla ya preparada, ejecútala sin cambios y encuentra las respuestas a las cuatro preguntas. Esta prueba quedará como un intento en tu diario.",
        },
        {
          label: "Abrir la prueba de una idea",
        },
        {
          q: "La cuenta subió de 1000 a 2000, bajó a 1200 y terminó el año en 1500. Comprar y mantener la moneda dio +80 %. ¿Qué descripción es correcta?",
          options: [
            "Rentabilidad del 50 %, sin drawdown: la cuenta nunca bajó de 1000",
            "Rentabilidad del 50 %, drawdown del 40 %, la referencia rindió más",
            "Rentabilidad del 50 %, drawdown del 25 %, la referencia rindió más",
          ],
          explain:
            "El drawdown máximo se mide desde el pico hasta el punto más bajo posterior: 800 de 2000, es decir, un 40 %. Y la ganancia del 50 % está 30 puntos porcentuales por debajo de lo que dio comprar y mantener.",
        },
      ],
    },
  },
};
