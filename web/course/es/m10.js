export default {
  id: "m10",
  src: "b8c5a3d6",
  title: "Riesgo y tamaño de la posición",
  summary: [
    "Las pérdidas y las ganancias no son simétricas: después de una caída a la mitad hace falta una subida del 100 %, y puede que haya que esperarla años.",
    "El tamaño de la posición se deduce de la pérdida aceptable; una apuesta demasiado grande arruina incluso con una estrategia rentable.",
    "Las monedas caen juntas, y el apalancamiento multiplica el daño de las oscilaciones, por eso el riesgo se calcula para toda la cuenta a la vez.",
  ],
  lessons: {
    "m10-1": {
      title: "Drawdown y recuperación",
      blocks: [
        {
          text: "La rentabilidad cuenta cómo terminó el camino. El [[Просадка|drawdown]], cómo fue recorrerlo. Es la caída de la cuenta desde su máximo anterior. Si empezaste con 1000 dólares, llegaste a 1500 y bajaste a 1200, la ganancia es del 20 %, y el drawdown también es del 20 %. Una persona que repitió tus pasos pero empezó en el máximo solo ve el drawdown.\n\n**Bajar es más fácil que subir.** Si pierdes la mitad de 1000, te quedas con 500. Una subida de ese mismo 50 % solo te lleva a 750: ahora los porcentajes se calculan sobre una suma menor. Para volver, hay que duplicarse. La regla general: divide lo perdido entre lo que queda. Tras una caída del 20 % hace falta una subida de 20 / 80, es decir, del 25 %. Tras una caída del 80 %, del 400 %.\n\nCompara en la figura cada caída con la subida que la compensa. Al principio son casi iguales, y a partir de la mitad se separan a toda velocidad.",
        },
        null,
        {
          text: "El drawdown tiene una segunda dimensión: la duración. El plazo desde el máximo hasta volver a él se llama [[Время под водой|tiempo bajo el agua]]. En los gráficos siguientes, el cero significa un nuevo récord del precio, y todo lo que está por debajo, la distancia hasta el récord anterior. Mira qué pocas veces la línea toca el cero y qué anchos pueden ser los valles. Las cifras de las leyendas están tomadas del histórico de Binance; la fuente del propio gráfico figura debajo de él.",
        },
        {
          steps: [
            "BTC: de diciembre de 2017 a diciembre de 2018, el precio de cierre cayó un 83 %. Hubo que esperar casi tres años para volver al máximo.",
            "ETH: la caída de 2018 llegó al 94 %. Para compensar algo así hace falta multiplicarse más de 16 veces.",
            "SOL: −96 % de noviembre de 2021 a diciembre de 2022. De cada mil dólares quedaron menos de cuarenta.",
            "DOGE: tras el máximo de mayo de 2021, el precio perdió un 92 %, y cinco años después el récord anterior no se había repetido.",
          ],
        },
        {
          text: "Las cuatro monedas entraron en el curso porque han sobrevivido hasta hoy. Para muchas otras, un gráfico así se hunde y no vuelve. E incluso para las supervivientes, el peor drawdown de la historia no es un límite, sino solo lo peor que ha llegado a pasar.\n\nA posteriori es fácil aguantar un valle: el borde derecho del gráfico ya se ve. Desde dentro todo es distinto. No sabes si esto es el fondo, las noticias son unánimemente sombrías, y puedes necesitar el dinero para un tratamiento médico o una mudanza. Una caída del 90 % es una caída del 80 % tras la cual lo que queda se reduce otra vez a la mitad. Por eso la idea de que «ya no puede bajar más» es errónea a cualquier precio por encima de cero.\n\nEs especialmente duro para quien vive de ese dinero. Retirar 1000 dólares de una cuenta de 10 000 significa vender la décima parte de las monedas. Tras una caída del 80 %, esos mismos mil se llevan la mitad, y esas monedas ya no participan en la subida futura.\n\n**Ve de la pérdida a la suma.** Supongamos que tienes 20 000 dólares de ahorros y, sin perjuicio para tu vida ni para tu sueño, puedes perder 2000. Contemos con una caída de la moneda del 80 %. Entonces puedes invertir 2000 / 0.8 = 2500 dólares, la octava parte de tus ahorros. Si la moneda puede perder todo su valor, no más de esos mismos 2000. Aquí las cifras son hipotéticas; lo que importa es el orden: primero la pérdida admisible en dinero, luego el mal escenario y solo después el tamaño de la compra. La ganancia esperada no entra en el cálculo.\n\nLas estrategias se comparan del mismo modo. Una da un 30 % al año con un drawdown del 60 %; otra, un 15 % con un drawdown del 15 %. La relación entre la rentabilidad anual y el peor drawdown, el [[MAR|MAR]], es de 0.5 en la primera y de 1 en la segunda. La primera ganó más, pero cada punto de rentabilidad le costó el doble.\n\n**Un error frecuente** es medir tu aguante en porcentajes y en los buenos tiempos. «Aguantaré un −60 %» suena fácil. Tradúcelo a tus sueldos mensuales y añade: «y así durante tres años».\n\n**Para recordar.** No controlas cuánto cae una moneda, pero sí qué parte de tu dinero pones en ella. Elige esa parte de modo que el peor escenario no te obligue a vender.",
        },
        {
          q: "La cuenta cayó un 60 % y luego subió un 100 %. ¿Dónde está respecto al inicio?",
          options: ["Un 40 % por encima", "Un 20 % por debajo", "Exactamente al mismo nivel"],
          explain:
            "De 100 quedaron 40, y al duplicarse se convirtieron en 80. Para compensar una caída del 60 % hace falta una subida de 60 / 40 = 150 %.",
        },
      ],
    },
    "m10-2": {
      title: "Riesgo por operación y stop",
      blocks: [
        {
          text: "Un principiante suele decidir por qué suma comprar, y de la posible pérdida se entera sobre la marcha. Es más seguro hacerlo en orden inverso: fijar la pérdida que aceptas y calcular a partir de ella la suma de la compra. Para ello hay que saber de antemano dónde reconocerás el error.\n\nUn [[Стоп-лосс|stop loss]], o simplemente stop, es una orden de cerrar la posición cuando el precio llega a un nivel fijado en tu contra. Su pareja, el [[Тейк-профит|take profit]], la cierra con ganancia. El stop se pone donde la idea de la operación pierde sentido, y más allá de las oscilaciones habituales. La medida de las oscilaciones es el [[ATR|ATR]]: si la moneda recorre en promedio un 4 % al día, un stop a un 1 % de la entrada saltará por simple ruido.\n\n**Tres pasos.** Supongamos que en la cuenta hay 10 000 dólares y elegiste un [[Риск на сделку|riesgo por operación]] del 1 %, es decir, 100 dólares. Entrada en 100, stop en 92.\n- Pérdida por moneda: 100 − 92 = 8 dólares.\n- Número de monedas: 100 / 8 = 12.5.\n- [[Размер позиции|Tamaño de la posición]]: 12.5 × 100 = 1250 dólares, o el 12.5 % de la cuenta.\n\nSe invierten 1250, y la pérdida planificada es de 100. Estas dos cifras se confunden constantemente. La suma que se arriesga se designa con la letra [[R (риск сделки)|R]], y en ella se mide el resultado: una salida en 116 dará 200 dólares, es decir, 2R.\n\nLa calculadora ya tiene estas cifras. Mueve el stop a 96 y luego a 84: la posición se duplicará y después quedará en la mitad de la inicial, y la pérdida no cambiará. Por último, pon 99.5 y lee el aviso.",
        },
        null,
        {
          text: "**Por qué el riesgo se toma pequeño.** Las pérdidas llegan en rachas. Si una estrategia pierde en el 60 % de las operaciones, algo habitual en las reglas de tendencia, en 200 operaciones aparecerá una racha de diez pérdidas seguidas con una probabilidad de alrededor del 38 %. Con un riesgo del 1 %, se llevará el 9.6 % de la cuenta. Con un riesgo del 5 %, ya el 40 %; con el 10 %, el 65 %. La estrategia y la mala suerte son las mismas, pero en el primer caso sigues trabajando, y en el último necesitas casi triplicar lo que te queda. Aquí el 1 % es un ejemplo, no una norma para todos.\n\n**El stop no garantiza el precio.** Cuando salta, normalmente se convierte en una [[Рыночная заявка|orden de mercado]] y se ejecuta donde haya un comprador. Si en un desplome el precio salta de 93 directamente a 88, nuestras 12.5 monedas darán una pérdida de 150 dólares en lugar de 100. Un salto así se llama [[Ценовой разрыв|gap]]. Un stop con límite de precio protege de una mala ejecución, pero puede no ejecutarse en absoluto. Y ningún stop sirve si el exchange detuvo la negociación o los retiros.\n\nCuanto más cerca está el stop, mayor es la posición y más pesan estas salvedades. Con un stop en 99.5, la fórmula propondrá comprar por 20 000 dólares. Solo las comisiones del 0.1 % a la entrada y a la salida sumarán unos 40, y un deslizamiento del 0.5 % añadirá otros 100. Del riesgo previsto no queda nada.\n\nExiste también el [[Скользящий стоп|trailing stop]], que sube detrás del precio y nunca baja. Conserva parte de la ganancia, pero te saca de la operación en los retrocesos. Cualquier stop cambia la distribución de los resultados, pero por sí mismo no hace rentable una estrategia.\n\n**Un error frecuente** es alejar el stop cuando el precio se acerca a él. Al moverlo de 92 a 84 con la misma posición, duplicaste el riesgo, y precisamente en la operación que no va según el plan.\n\n**Para recordar.** Primero el nivel de salida, luego la pérdida admisible y, por último, el número de monedas. Deja margen para los costos y la mala ejecución.",
        },
        {
          q: "En la cuenta hay 5000 dólares y el riesgo por operación es del 2 %. Entrada en 50, stop en 45. ¿Por qué suma hay que comprar, sin tener en cuenta los costos?",
          options: ["Por 100 dólares", "Por 1000 dólares", "Por 2500 dólares"],
          explain:
            "La pérdida admisible es de 100 dólares, y por cada moneda se pierden 5. Es decir, son 20 monedas, que cuestan 1000 dólares. Cien dólares son el riesgo, no el [[Размер позиции|tamaño de la posición]].",
        },
      ],
    },
    "m10-3": {
      title: "Criterio de Kelly y riesgo de ruina",
      blocks: [
        {
          text: "¿Puedes arruinarte en un juego que te favorece? Sí, y no hace falta una mala suerte especial. Basta con apostar demasiado.\n\nTomemos un juego con una moneda equilibrada. Cara da 1.2 dólares por cada dólar apostado; cruz se lleva la apuesta. La [[Математическое ожидание|esperanza matemática]], es decir, el resultado medio de un lanzamiento, es 0.5 × 1.2 − 0.5 × 1 = 0.1. Diez centavos por dólar: una ventaja con la que en el mercado solo se puede soñar. Queda decidir qué fracción del capital arriesgar cada vez.\n\n**Veamos un par de lanzamientos: una ganancia y una pérdida.** Con una apuesta del 5 %, el capital se multiplica por 1.06 y por 0.95, en conjunto por 1.007. Creció un poco. Con una apuesta del 25 %, los multiplicadores son 1.3 y 0.75, en conjunto 0.975. Disminuyó, aunque el juego es el mismo y la suerte fue exactamente la que tocaba. En cien pares así, el primer jugador duplicará su dinero, y al segundo le quedará un 8 %.\n\nLa cuestión es que los resultados se multiplican, y después de una pérdida grande la siguiente apuesta se hace sobre un saldo pequeño. La media de todos los jugadores posibles crece, pero la tiran hacia arriba unos pocos afortunados increíbles. El destino de un participante normal lo describe mejor la [[Медиана|mediana]]: el resultado por debajo del cual queda la mitad.\n\nEntre una apuesta demasiado tímida y una demasiado audaz está aquella con la que el capital crece más rápido en un juego largo. La da el [[Критерий Келли|criterio de Kelly]]: a la probabilidad de ganar réstale la probabilidad de perder dividida por la relación entre la ganancia y la pérdida. En nuestro caso, 0.5 − 0.5 / 1.2, aproximadamente un 8.3 %. Si sale cero o menos, no hay ventaja y la mejor apuesta es ninguna.\n\nEl simulador hace pasar a mil jugadores por 200 operaciones; se considera arruinado a quien le queda menos de la décima parte. Pon un riesgo del 2 %, luego del 8.5 %, del 16.5 % y del 25 %. Observa la mediana, la proporción de arruinados y la marca en la curva de crecimiento. Después baja la tasa de acierto al 45 %.",
        },
        null,
        {
          text: "La curva de crecimiento parece una colina. A la izquierda de la cima cambias parte de la rentabilidad por tranquilidad. A la derecha obtienes a la vez menos rentabilidad y más riesgo. Cerca del doble de la fracción de Kelly el crecimiento desaparece, y más allá la [[Риск разорения|ruina]] se vuelve cuestión de tiempo. Y ni siquiera en la cima se está cómodo: en nuestro juego, el peor [[Просадка|drawdown]] típico allí es de unos dos tercios del capital.\n\n**En el mercado, las probabilidades son desconocidas.** Se estiman a partir de operaciones pasadas, y con cien operaciones es fácil estimar la tasa de acierto con un error de cinco puntos porcentuales. Pon en la fórmula 47 % en vez de 50 %: la fracción de Kelly bajará del 8.3 al 2.8 %. Quien apuesta el «óptimo» 8.3 % en realidad apuesta el triple de lo debido y pierde dinero. Con un 45 % no hay ventaja en absoluto. Además, las pérdidas reales pueden ser mayores que las planificadas, y las operaciones dependen unas de otras.\n\nPor eso, quienes usan la fórmula toman de ella la mitad, una cuarta parte o incluso menos. La mitad de la fracción de Kelly conserva aproximadamente tres cuartas partes de la velocidad de crecimiento con oscilaciones dos veces menores. Equivocarse hacia abajo cuesta poco; hacia arriba, puede costar toda la cuenta.\n\n**Un error frecuente** es poner en la fórmula las cifras del mejor de tus backtests. Llegó a ser el mejor en parte por suerte, así que la ventaja que muestra está inflada, y la apuesta también saldrá inflada.\n\n**Para recordar.** El tamaño de la apuesta no crea una ventaja, pero puede destruirla. La fracción de Kelly es un techo calculado con un conocimiento perfecto del juego; conviene quedarse muy por debajo.",
        },
        {
          q: "El juego se gana en el 55 % de los casos, y la ganancia es igual a la pérdida. La fracción de Kelly es del 10 %. ¿Qué le espera en un juego largo a quien arriesga cada vez el 30 % del capital?",
          options: [
            "Un crecimiento tres veces más rápido, pero con drawdowns profundos",
            "Lo más probable es que el capital se derrita",
            "El mismo crecimiento, solo que con más dispersión",
          ],
          explain:
            "Son tres fracciones de Kelly. A 55 ganancias con multiplicador 1.3 les corresponden 45 pérdidas con multiplicador 0.7, y en cien apuestas queda alrededor de una quinta parte del capital, aunque la esperanza de cada apuesta es positiva.",
        },
        {
          sources: ["Thorp, MacLean, Ziemba: prefacio del libro sobre el criterio de Kelly, resumen"],
        },
      ],
    },
    "m10-4": {
      title: "Correlación y diversificación",
      blocks: [
        {
          text: "Diez monedas en la billetera parecen más seguras que una. Que lo sean depende de si sus días malos ocurren en momentos distintos. Si las diez caen a la vez, tienes una sola posición grande con diez nombres.\n\nLa coordinación de los movimientos la mide la [[Корреляция|correlación]], un número de −1 a 1. Uno significa que dos activos siempre se desvían en el mismo sentido y en una proporción constante; cero, que no se ve esa relación; menos uno, que se mueven como en un espejo. Se calcula sobre los cambios diarios, no sobre los precios mismos: dos gráficos cualesquiera que suben se parecen, aunque no tengan nada en común.\n\nCada punto de la figura es un día: en un eje, el cambio de BTC; en el otro, el de ETH. Si las monedas fueran independientes, la nube no tendría inclinación. Mira cómo se estira y encuentra los puntos rojos: esos días, ambas perdieron más de un 5 %.",
        },
        null,
        {
          text: "Según los datos de Binance de los dos años hasta julio de 2026, la correlación de estas monedas superó 0.8. BTC cayó más de un 5 % en un día 15 veces, y en 14 de esos casos ETH perdió más de un 5 % junto con él. Y el 12 de marzo de 2020, BTC se abarató un 40 % en un día, y ETH, un 45 %. En pleno pánico, la gente vende todo lo que se puede vender, y las diferencias entre proyectos dejan de importar.\n\n**Cuánto aporta la [[Диверсификация|diversificación]].** Supongamos que cada moneda tiene una oscilación diaria habitual del 4 %, y el dinero está repartido a partes iguales. Esta será la oscilación de toda la [[Портфель|cartera]]:\n- dos monedas independientes: 2.8 %;\n- diez independientes: 1.3 %;\n- dos con una correlación de 0.8: 3.8 %;\n- diez con una correlación de 0.8: 3.6 %.\n\nEn el último caso se puede añadir hasta un centenar de monedas: la oscilación no bajará de aproximadamente el 3.6 %. Repartir el dinero elimina el riesgo de cada proyecto por separado, por ejemplo un hackeo o que el equipo se marche, y eso es útil. Pero el [[Рыночный риск|riesgo de mercado]], común a todos, se queda entero. A modo de comparación: la mitad del capital en una moneda y la otra mitad en efectivo dan una oscilación del 2 %. Simplemente reducir la fracción funcionó mejor que nueve monedas nuevas.\n\n**Suma los riesgos de las operaciones abiertas.** Compraste cinco monedas distintas y en cada una limitaste con cuidado la pérdida al 1 % de la cuenta. El día de un desplome general saltarán los cinco [[Стоп-лосс|stops]], y además con mala ejecución. En la práctica, era una sola operación con un riesgo de más del 5 %. Por eso, además del límite por operación, hace falta un límite para todas las posiciones que miran en la misma dirección. Lo mismo vale para las estrategias: la cuadrícula, la compra en las caídas y una participación en un pool de liquidez se llaman de forma distinta, pero pierden el mismo día.\n\nPor último, hay vínculos que no se ven en los precios. Monedas distintas pueden estar en el mismo exchange. Depósitos distintos pueden depender de la misma [[Стейблкоин|stablecoin]] o del mismo [[Мост|puente]]. Todas las billeteras pueden restaurarse con la misma [[Сид-фраза|frase semilla]]. Anota tus inversiones y, junto a cada una, indica de quién es el fallo que la destruiría. El nombre que más se repite es tu mayor apuesta. Si además cobras tu sueldo en el sector cripto, anótalo también.\n\n**Un error frecuente** es medir la correlación en un año tranquilo y contar con ella en una crisis. No es constante y a menudo crece justo cuando más se necesita la protección.\n\n**Para recordar.** Cuenta las causas independientes de pérdida, no los nombres de las monedas. La decisión principal es qué parte de todo tu dinero depende del mercado cripto.",
        },
        {
          q: "Todo el dinero está invertido en BTC. ¿Qué paso reducirá más las pérdidas en un desplome general del mercado cripto?",
          options: [
            "Repartirlo a partes iguales entre diez monedas grandes",
            "Pasar a efectivo la mitad de las criptomonedas",
            "Distribuir esos mismos BTC entre tres exchanges distintos",
          ],
          explain:
            "Las monedas grandes caen juntas en un desplome. Tener varios exchanges reduce el daño si quiebra uno de ellos, pero no el de una caída del precio. El [[Рыночный риск|riesgo de mercado]] baja junto con la parte del dinero expuesta a él.",
        },
      ],
    },
    "m10-5": {
      title: "El apalancamiento a largo plazo",
      blocks: [
        {
          text: "El razonamiento parece impecable: si una moneda se multiplicó por nueve en unos años, con un [[Плечо|apalancamiento]] doble habría salido mucho más. Ya conoces la [[Ликвидация|liquidación]], pero con un apalancamiento modesto parece lejana. Sin embargo, el apalancamiento sabe quitar dinero también sin ella.\n\n**Dos días que no cambiaron nada.** El precio subió de 100 a 110 y volvió a 100: +10 %, luego −9.09 %. El dueño de la moneda quedó igual. Quien mantiene un apalancamiento de 2 obtuvo +20 % y −18.18 %: de 1000 dólares pasó a 1200 y luego a 982. Con apalancamiento 3 quedaron 945, y con 5, 818. El precio está donde estaba, no contamos comisiones, y hay menos dinero.\n\nEsto pasa porque el [[Постоянное плечо|apalancamiento constante]] hay que restablecerlo: tras una subida, comprar más; tras una caída, vender. Cada oscilación se convierte en comprar más caro y vender más barato. Este [[Потери от волатильности|arrastre de volatilidad]] crece con el cuadrado del apalancamiento, mientras que el rendimiento solo crece en proporción a él. Al duplicar el apalancamiento, duplicas el rendimiento medio y cuadruplicas lo que se le descuenta.\n\nEl cálculo aproximado es así. Supongamos que la rentabilidad media de la moneda es del 40 % al año y la [[Волатильность|volatilidad]], del 70 %. El descuento es la mitad del cuadrado de la volatilidad: 0.7 × 0.7 / 2, o un 24.5 %. Sin apalancamiento, el capital crecerá a un ritmo de alrededor del 15 % al año. Con apalancamiento 2 resulta 80 − 98, es decir, −18 %. La moneda se encarece, y la cuenta que apuesta a su subida se derrite. Es la misma colina que en la lección sobre el [[Критерий Келли|criterio de Kelly]], y en un activo tan agitado su cima puede quedar por debajo del apalancamiento 1.\n\nEl simulador muestra cuentas con apalancamiento 1, 2, 3 y 5, que se restablece una vez al día. Empieza en 2020 y busca marzo. Luego elige 2021, cuando ese desplome ya quedó atrás, y 2023, el inicio más favorable.",
        },
        null,
        {
          text: "Con los precios de BTC de Binance y un inicio en 2020, las cuentas con apalancamiento 3 y 5 quedaron en cero en un solo día: el 12 de marzo el precio cayó casi un 40 %. Toda la subida posterior ocurrió sin ellas. El apalancamiento 2 sobrevivió, pero hasta agosto de 2026 multiplicó el capital unas 4.6 veces, frente a 8.8 sin apalancamiento. Con un inicio en 2021, la moneda se duplicó hasta esa misma fecha, y la cuenta con apalancamiento 2 perdió alrededor de una cuarta parte. Desde 2023, los apalancamientos 2 y 3 superaron a la tenencia, pero ese inicio solo se puede elegir conociendo el futuro.\n\nY estas son condiciones favorables. El modelo solo ve los cierres diarios, aunque la liquidación se produce al peor precio dentro del día. No incluye comisiones ni [[Плата за удержание|costo de tenencia]]. Y un [[Фандинг|funding]] del 10 % anual se cobra sobre toda la posición: con apalancamiento 3, es un 30 % de tu capital al año.\n\nSe puede abrir la posición una sola vez y no restablecer el apalancamiento. Entonces no habrá pérdidas por los reajustes diarios, pero en una caída el apalancamiento crecerá por sí solo. Una posición con un apalancamiento inicial de 2 la destruye una bajada de aproximadamente la mitad del precio de entrada, y eso con BTC ha ocurrido más de una vez. Los «tokens apalancados» de los exchanges suelen restablecer el apalancamiento por sí mismos: el poseedor no tiene una liquidación aparte, pero las oscilaciones van minando su precio.\n\n**Un error frecuente** es ver el apalancamiento como una forma de hacer crecer más rápido una cuenta pequeña. No mejora la estrategia: le quita la posibilidad de aguantar un mal período.\n\n**Para recordar.** Sin apalancamiento, el resultado de la tenencia depende del precio inicial y del final. Con apalancamiento, depende de todo el camino, y un pronóstico acertado ya no te salva de perder dinero.",
        },
        {
          q: "La moneda osciló mucho todo el año y lo terminó al mismo precio. ¿Qué pasó con una cuenta en la que se mantenía cada día un apalancamiento de 3, si no hubo costos ni liquidación?",
          options: [
            "No cambió, igual que el precio de la moneda",
            "Disminuyó, sea cual sea el orden de los días",
            "Creció, si hubo más días de subida",
          ],
          explain:
            "Cada movimiento de ida y vuelta deja la cuenta con [[Постоянное плечо|apalancamiento constante]] un poco más pequeña. Cuanto más fuertes son las oscilaciones y mayor el apalancamiento, mayor es la pérdida acumulada.",
        },
        {
          label: "Probar una idea con y sin apalancamiento",
        },
      ],
    },
  },
};
