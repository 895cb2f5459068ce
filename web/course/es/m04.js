export default {
  id: "m04",
  src: "a6f9d4b0",
  title: "Exchanges descentralizados (DEX)",
  summary: [
    "En un pool, el precio lo fija la proporción entre las reservas: cuanto mayor es la operación en comparación con el pool, peor es el precio.",
    "El proveedor de liquidez cobra comisiones, pero se queda por detrás de simplemente mantener las monedas cuando el precio se mueve en cualquier dirección.",
    "Antes de un swap, comprueba la dirección del token, la cantidad que recibirás después de todos los gastos y el mínimo que aceptas.",
  ],
  lessons: {
    "m04-1": {
      title: "Un exchange sin libro de órdenes: el pool de liquidez",
      blocks: [
        {
          text: "En un [[Децентрализованная биржа (DEX)|exchange descentralizado]], o DEX, no hace falta abrir una cuenta ni depositar dinero por adelantado. Firmas una [[Транзакция|transacción]], y un [[Смарт-контракт|contrato inteligente]], en una sola acción, toma un token de tu billetera y te envía otro. Este intercambio se llama [[Своп|swap]]. O se realizan sus dos mitades, o ninguna.\n\nMantener un [[Стакан|libro de órdenes]] normal en la blockchain sale caro: habría que pagar [[Газ|gas]] por cada orden que se coloca y se retira. Por eso muchos DEX funcionan de otra manera. En el contrato hay una reserva común de dos tokens, el [[Пул ликвидности|pool de liquidez]], y cualquiera que lo desee opera con esa reserva. El precio lo calcula una fórmula. Este sistema se llama creador de mercado automatizado, o [[AMM|AMM]].\n\nEn el pool más sencillo, el precio es el cociente de las reservas. Si contiene 100 ETH y 200 000 USDT, un ether cuesta 2000. El comprador se lleva ether y deja stablecoins, la proporción cambia y al siguiente el ether le saldrá más caro. Busca en el esquema a quienes llenan el pool y a quien lo usa.",
        },
        null,
        {
          text: "Las reservas las crean los [[Поставщик ликвидности|proveedores de liquidez]]. Depositan los dos tokens por importes iguales y reciben una participación en el pool. De cada intercambio se retiene una [[Комиссия|comisión]], que les sirve de recompensa. En el pool de ejemplo es del 0.3 % y se queda entera para los proveedores. En los pools reales hay otras tasas, por ejemplo del 0.01 al 1 %, y parte del cargo puede quedárselo la propia plataforma.\n\n**Ejemplo.** En el esquema, 1 ETH y 2000 USDT de las reservas son tuyos, es decir, el 1 % del pool. Supongamos que en un día se intercambian a través de él tokens por 50 000 dólares. Las comisiones suman 150 dólares, y tu parte, 1.50 dólares. Si otros proveedores duplican el pool y el volumen no cambia, pasarás a recibir 75 centavos. Al salir te devolverán tu parte de las reservas que haya en el pool en ese momento. Ya no contendrá las mismas cantidades de ether y de stablecoins que depositaste.\n\n¿Cómo sabe el pool el precio de mercado? No lo sabe. Supongamos que en otros exchanges el ether ha subido a 2100 y aquí todavía cuesta 2000. Los programas de trading lo compran de inmediato en el pool y lo venden allí, hasta que la diferencia deja de cubrir los gastos. Esto es el [[Арбитраж|arbitraje]]. En nuestro caso se llevarán algo más de 2 ETH. El precio se igualará, y la ganancia de los arbitrajistas la pagarán los proveedores, que vendieron monedas por debajo del mercado.\n\nEn comparación con un exchange normal, los riesgos cambian. No necesitas dejar el dinero en manos de una empresa, y las reservas del pool están a la vista de todos. A cambio, tú mismo respondes de las claves y de las [[Разрешение (approve)|aprobaciones]], pagas el gas y dependes de la calidad del código. El pool funciona dentro de una sola red y solo con sus tokens. No puedes cambiar en él dinero de una tarjeta bancaria.\n\nLa diferencia principal es que aquí no hay selección. Cualquiera puede crear un pool, con cualquier token y cualquier precio inicial. Supongamos que su creador emite mil millones de tokens y pone en el pool mil de ellos junto con 1000 USDT. El precio es de un dólar, y los sitios de referencia pueden valorar toda la emisión en mil millones. Sin embargo, dinero real solo hay mil, y el creador puede retirarlo en cualquier momento junto con todo lo que añadan los compradores.\n\n**Error frecuente.** Confiar en un token porque «cotiza en un DEX conocido». Lo conocido es el contrato de intercambio; el token no lo ha revisado nadie. Comprueba su dirección y mira cuánto hay en el pool de la segunda moneda, la valiosa: todos los vendedores juntos no podrán llevarse más que eso.\n\n**Para recordar.** En un DEX operas con una reserva de tokens según una fórmula. Los arbitrajistas mantienen el precio cerca del de mercado, y la posibilidad de vender existe mientras los proveedores no hayan retirado su dinero.",
        },
        {
          q: "En los grandes exchanges, el ether ha subido bruscamente. ¿Por qué pronto subirá también en un pool sencillo?",
          options: [
            "El contrato consulta periódicamente el precio en los grandes exchanges",
            "Los arbitrajistas comprarán el ether barato y cambiarán las reservas",
            "Los proveedores de liquidez votarán un nuevo precio",
          ],
          explain:
            "Un pool así solo conoce sus propias reservas. Mientras el ether esté en él más barato que en el mercado, conviene comprarlo, y cada compra sube el precio.",
        },
        {
          sources: ["Documentación de Uniswap: cómo funciona un pool", "Documentación de Uniswap: comisiones"],
        },
      ],
    },
    "m04-2": {
      title: "La fórmula x·y = k y el impacto en el precio",
      blocks: [
        {
          text: "El tipo más conocido de [[AMM|AMM]] obedece a una sola regla: el producto de las dos reservas después de un intercambio no debe disminuir. Llamemos x a la cantidad de ether, y a la cantidad de stablecoins, y k a su producto. Con esta regla, el resultado de cualquier [[Своп|swap]] se puede obtener con una calculadora corriente.\n\n**Ejemplo.** En el [[Пул ликвидности|pool]] hay 100 ETH y 200 000 USDT. El precio es 2000 y el producto, 20 millones. Aportas 10 000 USDT y, según el precio de la pantalla, esperas 5 ETH. Calculemos primero sin comisión.\n\n- Las stablecoins del pool pasan a ser 210 000.\n- Para que el producto se mantenga, la cantidad de ether debe quedar en 20 000 000 / 210 000 = 95.238.\n- La diferencia es para ti: 100 − 95.238 = 4.762 ETH, a 2100 por moneda.\n\nCon una comisión del 0.3 %, en el cálculo solo entran 9970 USDT, y recibes 4.748 ETH a un precio medio de unos 2106. Es un 5.3 % más caro que el precio inicial. La comisión explica solo 0.3 puntos porcentuales; los otros cinco son el [[Влияние на цену|impacto en el precio]] de tu propia operación. La primera fracción de ether la compraste casi a 2000, y cada una de las siguientes, cada vez más cara.\n\nTodos los estados posibles del pool están sobre una misma curva. Recorre los pasos y mira cómo la compra desplaza el punto sobre ella y qué poco ether añaden las últimas decenas de miles. El impacto en el precio de la figura incluye la comisión.",
        },
        {
          steps: [
            "Estado inicial: 100 ETH y 200 000 USDT, precio 2000.",
            "Por 10 000 USDT se obtienen 4.75 ETH. El precio medio supera el inicial en un 5.3 %.",
            "Por 50 000 USDT se obtienen 19.95 ETH en lugar de 25. El sobreprecio es del 25.3 %.",
            "Por 150 000 USDT se obtienen 42.78 ETH en lugar de 75. El precio medio superó los 3500.",
          ],
        },
        {
          text: "La curva no toca los ejes en ningún punto, así que no se puede comprar todo el ether por ninguna cantidad de dinero. El pool nunca responderá «se acabó el producto». Simplemente dará un precio tan malo como haga falta y hará el intercambio si aceptas.\n\nEstos números muestran una regla práctica. Divide tu importe entre la reserva de ese mismo token en el pool y obtendrás el sobreprecio sin contar la comisión. Diez mil sobre doscientos mil son un 5 %; cincuenta mil, un 25 %. Si no quieres pasar del 0.5 %, no aportes más de 1/200 de la reserva, en nuestro caso 1000 USDT. Para pools con otras fórmulas la regla no sirve, pero la dependencia de la profundidad se mantiene.\n\nPruébala en el simulador. Deja la compra en 10 000 y multiplica por diez las dos reservas: el precio inicial será el mismo, y el sobreprecio con la comisión bajará al 0.8 %. Luego haz el pool diez veces más pequeño que el original y mira en qué se convierte la misma operación.",
        },
        null,
        {
          text: "Tras tu compra, el precio en el pool ha subido hasta unos 2205. Eso no es una ganancia. En el resto del mercado el ether sigue costando 2000, y allí tus 4.748 ETH valen 9497 dólares. Los [[Арбитраж|arbitrajistas]] venderán enseguida su ether al pool y devolverán el precio a su nivel. La mayor parte de tu sobreprecio será para ellos.\n\nTampoco sirve simplemente dividir la compra. Diez compras seguidas de mil recorren la misma curva y dan casi el mismo resultado, solo que pagarás el [[Газ|gas]] diez veces. Ganarás algo si entre compra y compra las reservas llegan a recuperarse, pero en ese tiempo también puede cambiar el mercado.\n\nDistingue dos conceptos parecidos. El impacto en el precio se conoce de antemano y ya está incluido en la cantidad que muestra el formulario del swap. En un DEX se llama [[Проскальзывание|deslizamiento]] al cambio adicional que se produce por las operaciones de otros mientras la tuya espera a ejecutarse.\n\n**Error frecuente.** Poner una [[Допуск проскальзывания|tolerancia de deslizamiento]] estricta y creer que así se descarta el sobreprecio. La tolerancia se cuenta a partir de la cantidad mostrada. Si esta ya es un 25 % peor que el mercado, el intercambio se hará sin problemas.\n\n**Para recordar.** El precio depende del tamaño de la operación en relación con el pool. Antes de firmar, divide lo que entregas entre lo que recibes y compáralo con el precio de un gran exchange.",
        },
        {
          q: "En un pool hay 10 ETH y 20 000 USDT. ¿Cuánto ether recibirás por 20 000 USDT, sin contar la comisión?",
          options: ["10 ETH, a un precio de 2000", "5 ETH, a un precio de 4000", "2.5 ETH, a un precio de 8000"],
          explain:
            "El producto es 200 000. Las stablecoins pasarán a ser 40 000, así que quedarán 5 ETH, y los otros 5 los recibirás tú. El precio de 8000 es el que quedará en el pool después de la operación; tu precio medio es 4000.",
        },
        {
          sources: [
            "Documentación de Uniswap: cómo funciona un pool",
            "Documentación de Uniswap: impacto en el precio y deslizamiento",
          ],
        },
      ],
    },
    "m04-3": {
      title: "Pérdida impermanente",
      blocks: [
        {
          text: "La oferta parece tentadora: las monedas están de todos modos sin hacer nada, y en el [[Пул ликвидности|pool]] cobrarán comisiones. Pero en el pool las monedas no se quedan quietas. El pool opera sin parar en tu nombre: vende lo que sube y compra lo que baja. Con una subida te queda menos de la moneda que ha subido; con una caída se te acumula más de la que ha caído.\n\nComo resultado, la participación en el pool, sin contar las comisiones, vale menos de lo que valdrían esas mismas monedas en la billetera. Este rezago se llama [[Непостоянные потери|pérdida impermanente]]. La comparación se hace con la estrategia de [[Удержание (buy&hold)|comprar y mantener]], por lo que la pérdida puede darse junto con una ganancia en dólares, y no es fácil notarla.\n\n**Ejemplo.** Supongamos que el ether cuesta 2000. Depositas 1 ETH y 2000 USDT, en total 4000 dólares. El precio se multiplica por cuatro, hasta 8000. Los [[Арбитраж|arbitrajistas]] compran ether hasta que la proporción de las reservas se iguala al nuevo precio. El producto se mantiene, así que a tu participación le corresponden ahora 0.5 ETH y 4000 USDT, en total 8000 dólares. Has duplicado tu dinero. Sin embargo, 1 ETH y 2000 USDT sin tocar valdrían 10 000. El rezago es de 2000 dólares, o un 20 %.\n\nSupongamos ahora que el precio se divide por cuatro, hasta 500. En tu participación hay 2 ETH y 1000 USDT, en total 2000 dólares. Mantener las monedas habría dado 2500. El rezago vuelve a ser del 20 %, esta vez sumado a la pérdida normal. El pool pierde con un movimiento en cualquier dirección.\n\nBusca en el gráfico el pico: solo donde el precio no ha cambiado no hay pérdida. Que el precio se multiplique por 1.5 cuesta un 2 %; por 2, un 5.7 %; por 3, un 13.4 %; por 5, un 25.5 %. Una caída en la misma proporción cuesta lo mismo.",
        },
        null,
        {
          text: "La palabra «impermanente» solo significa que el rezago desaparece si la relación de precios vuelve a la inicial. Nada la obliga a volver. Y si uno de los dos tokens pierde su valor, el pool cambiará por él casi toda la reserva del otro, y perderás las dos mitades de tu aportación.\n\nTodo esto deben compensarlo las comisiones. En el fondo, el [[Поставщик ликвидности|proveedor de liquidez]] hace una apuesta: que habrá mucho trading y que el precio no se alejará mucho. Supongamos que las comisiones de un año añaden un 15 % a la participación. Si el precio se duplica, el resultado será 0.943 × 1.15 ≈ 1.08 respecto a mantener las monedas, y la apuesta habrá ganado. Si se multiplica por cuatro, saldrá 0.8 × 1.15 = 0.92, y habrá perdido.\n\nEn el simulador, busca con qué cambio de precio dejan de bastar las comisiones: debería salir aproximadamente al triplicarse. Luego reduce el plazo a 30 días. El precio puede duplicarse también en un mes, y en ese tiempo las comisiones no llegarán a acumularse.",
        },
        null,
        {
          text: "Muchos pools ofrecen [[Концентрированная ликвидность|liquidez concentrada]]: eliges un rango, por ejemplo de 1800 a 2200, y el dinero solo trabaja dentro de él. Dentro del rango hay más comisiones por dólar invertido, pero el rezago también crece más rápido. Por debajo de 1800 te quedará solo ether; por encima de 2200, solo stablecoins, y las comisiones dejarán de llegar. Mover el rango cuesta gas y consolida el rezago ya acumulado.\n\nEn un par de dos [[Стейблкоин|stablecoins]], la relación de precios casi no cambia, y las pérdidas suelen ser pequeñas. Pero si una de ellas pierde la paridad, será justamente la que acabes teniendo en tus manos.\n\n**Error frecuente.** Elegir un pool por la rentabilidad anunciada más alta. Suele calcularse a partir de las comisiones de los últimos días y no tiene en cuenta los cambios de precio. Las cifras más altas se dan en las monedas más turbulentas, donde las pérdidas también son las mayores.\n\n**Para recordar.** Anota cuánto depositaste de cada token. Al valorar el resultado, compara la participación con las comisiones con el valor actual de esas cantidades iniciales. Solo esa diferencia muestra si valió la pena entrar en el pool.",
        },
        {
          q: "Depositaste en un pool ETH y USDT por 1000 dólares. El ether se ha duplicado y la participación, con las comisiones, vale 1450. ¿Cómo valorar el resultado de entrar en el pool?",
          options: [
            "El pool añadió 450 dólares al resultado de mantener las monedas",
            "El pool se quedó 50 dólares por detrás de mantener las monedas",
            "El pool se quedó 550 dólares por detrás de mantener las monedas",
          ],
          explain:
            "En la billetera, la mitad de la aportación se habría duplicado y la otra mitad se habría quedado igual: 1000 + 500 = 1500. La ganancia la trajo la subida del ether, y las comisiones no bastaron para cubrir el rezago del pool.",
        },
        {
          sources: [
            "Documentación de Uniswap: rentabilidad del proveedor",
            "Documentación de Uniswap: liquidez concentrada",
          ],
        },
      ],
    },
    "m04-4": {
      title: "MEV y ataques sándwich",
      blocks: [
        {
          text: "Entre la firma y la ejecución de una [[Транзакция|transacción]] pasa un tiempo. Normalmente lo pasa en la [[Мемпул|mempool]], una cola abierta que cualquiera puede leer. Todos ven qué vas a comprar, por qué importe y cuál es el peor precio que estás dispuesto a aceptar. Además, el orden dentro del bloque lo decide quien lo arma, y se le puede pagar por un buen lugar.\n\nEl beneficio que se obtiene eligiendo y reordenando transacciones se llama [[MEV|MEV]]. Parte de él está ligado a un trabajo útil: el [[Арбитраж|arbitraje]] iguala los precios y las liquidaciones cierran préstamos malos. Pero hay una técnica que simplemente pasa dinero de tu bolsillo al de otro. Es el [[Сэндвич-атака|ataque sándwich]]: un programa compra justo antes que tú y vende justo después.\n\nTomemos un pool con 1000 ETH y 2 millones de USDT. Sigue paso a paso cuánto ether recibe el comprador.",
        },
        {
          steps: [
            "Envías una compra de 100 000 USDT y esperas recibir 47.48 ETH. Un bot la ve en la cola.",
            "El bot pasa primero y compra por 60 000 USDT. El precio en el pool sube.",
            "Tu compra se ejecuta al nuevo precio: solo 44.82 ETH, un 5.6 % menos.",
            "El bot vende su ether al precio que tú has subido y obtiene unos 5480 USDT de ganancia antes de pagar el gas y el lugar en el bloque.",
          ],
        },
        {
          text: "Nadie ha hackeado nada. Los tres intercambios cumplieron las reglas del pool, y la billetera te informó de que todo salió bien. Muchas víctimas nunca se enteran de que las han desplumado: el resultado parece simple mala suerte con el precio.\n\nEl tamaño del botín lo limita un ajuste tuyo, la [[Допуск проскальзывания|tolerancia de deslizamiento]]. De ella sale la cantidad mínima de tokens que aceptas recibir. Si sale menos, el intercambio se cancela. Al bot no le conviene hacerlo fracasar, así que procura llevar el precio justo hasta tu límite.\n\n**Ejemplo.** El formulario prometía 47.48 ETH. Con una tolerancia del 10 %, el mínimo es de unos 42.73, y el ataque de la figura pasa sin problemas. Con una tolerancia del 0.5 %, el mínimo es de unos 47.25. El mismo ataque haría fracasar tu intercambio, y el bot habría pagado comisiones en vano. Puede intentar un ataque más pequeño, pero no te quitará más de 0.24 ETH, unos 475 dólares al precio inicial. En la figura perdiste 2.66 ETH, once veces más.\n\n¿Por qué no poner cero? El precio también cambia por las operaciones normales de otros. Con una tolerancia demasiado estricta, los intercambios fallarán a menudo, y el [[Газ|gas]] de un intento fallido no se devuelve. Lo que necesitas es la menor tolerancia con la que la operación se ejecuta en un mercado tranquilo.\n\nHay otras medidas que ayudan a reducir el riesgo.\n\n- Elige pools profundos. El bot paga la comisión dos veces, y atacar una operación que apenas mueve el precio no suele salirle a cuenta.\n- Usa el envío privado si tu billetera lo admite. La transacción evita la cola abierta, pero tienes que confiar en un intermediario.\n- Considera servicios en los que firmas una orden con un precio límite y los solvers compiten por ejecutarla. Hablaremos de ellos en el módulo 13.\n\nEn algunas redes no hay cola abierta, y el orden lo decide un [[Секвенсор|secuenciador]]. Allí es más difícil que ataque un tercero, pero el operador conserva la posibilidad de reordenar las operaciones.\n\nTampoco cuentes con ganar tú mismo con el MEV. Compitiendo por la misma operación, los bots pueden entregar el 90 % de la ganancia o más a cambio del lugar en el bloque: es una competencia entre profesionales. El «bot de MEV» listo para usar de un video, al que solo hay que transferirle ether, suele enviárselo al autor del video.\n\n**Error frecuente.** Tras dos intentos fallidos, subir la tolerancia al 20 % para que «por fin pase». Así aceptas públicamente entregar la quinta parte del importe. Si un token exige una tolerancia enorme, la causa puede ser además un cargo incorporado en su contrato.\n\n**Para recordar.** Convierte la tolerancia en dinero y lee la línea con la cantidad mínima a recibir. Firma el intercambio solo si esa cantidad, precisamente, te parece aceptable.",
        },
        {
          q: "El formulario promete 2000 tokens y la tolerancia de deslizamiento es del 5 %. Por una operación ajena anterior a la tuya, solo salen 1910. ¿Qué pasará?",
          options: [
            "El intercambio se cancelará, porque se prometieron 2000",
            "El intercambio se hará y recibirás 1910 tokens",
            "El intercambio se hará, y el pool compensará los 90 que faltan",
          ],
          explain:
            "Una tolerancia del 5 % significa aceptar cualquier cantidad a partir de 1900. El contrato solo comprueba ese mínimo y no averigua por qué empeoró el precio.",
        },
        {
          sources: ["ethereum.org: MEV", "Documentación de Uniswap: impacto en el precio y deslizamiento"],
        },
      ],
    },
    "m04-5": {
      title: "Agregadores y comprobaciones antes de un swap",
      blocks: [
        {
          text: "Un mismo par de tokens suele cotizar en varios [[Пул ликвидности|pools]] de distinta profundidad y con comisiones distintas. Revisarlos uno por uno a mano es agotador. Ese trabajo lo hace un [[Агрегатор|agregador]]: compara las opciones, si hace falta divide el importe en partes y lo reúne todo en una sola transacción.\n\nDividir conviene porque el [[Влияние на цену|impacto en el precio]] crece con el tamaño de la operación. Los primeros dólares de cada pool se intercambian casi al precio de mercado, y los últimos, a uno peor. Es mejor tomar un poco de varios pools que sacar mucho de uno solo. Compara en la figura dos formas de gastar el mismo importe.",
        },
        null,
        {
          text: "**Ejemplo.** En tres pools el ether cuesta 2000, y tienen 200 000, 120 000 y 80 000 en stablecoins. Compras por 40 000 USDT. Si lo envías todo al pool más grande, la operación será el 20 % de su reserva, y recibirás 16.62 ETH a un precio medio de unos 2406.\n\nDividamos el importe en proporción a las reservas: 20 000, 12 000 y 8000. Ahora en cada pool la operación ocupa el 10 %. En total salen 18.13 ETH a un precio de unos 2206. La ganancia es de un ether y medio, unos 3000 dólares. Fíjate, sin embargo, en que incluso la mejor ruta es un 10.3 % más cara que el mercado. El agregador encuentra la [[Ликвидность|liquidez]] que existe, pero no crea más. Convendría reducir esa compra o llevarla a un mercado más profundo.\n\nPara una suma pequeña, la conclusión es otra. En un intercambio de 200 USDT, el sobreprecio sin contar la comisión es del 0.1 % en el pool grande y del 0.05 % tras dividir. El ahorro será de 10 centavos. Si los dos pools adicionales requieren, pongamos, 4 dólares de [[Газ|gas]], la ruta compleja saldrá peor que la simple. Por eso se compara el resultado después de todos los gastos, incluido el cargo del propio agregador o de la billetera.\n\nA veces la ruta pasa por un tercer token: primero tu moneda se cambia por ether y luego el ether por la que quieres. Hay dos comisiones, pero dos pools profundos pueden salir mejor que uno poco profundo. La cotización propuesta dura poco: tras cada bloque, las reservas ya son otras.\n\nEl agregador añade también su propio riesgo. Es un [[Смарт-контракт|contrato]] más al que das una [[Разрешение (approve)|aprobación]] y un sitio más que se puede falsificar. No garantiza la calidad del token y buscará con esmero el mejor precio incluso para un token sin ningún valor.\n\nReunamos todo el módulo en una secuencia de pasos antes de un swap.\n\n- Abre el servicio desde un marcador y comprueba la red. Asegúrate de que tienes monedas suficientes para el gas, también para el intercambio de vuelta.\n- Compara la dirección del contrato del token con una fuente oficial.\n- Calcula el precio a partir de la cantidad a recibir y compáralo con un precio independiente.\n- Pide la cotización del intercambio inverso por toda la cantidad recibida. Una diferencia grande delata un pool poco profundo o un cargo oculto, aunque una buena cotización todavía no prueba que te vayan a dejar vender.\n- Comprueba la [[Допуск проскальзывания|tolerancia de deslizamiento]] y limita la aprobación al importe de la operación.\n- Después del intercambio, mira cuánto ha llegado realmente.\n\nTambién conviene comparar el resultado con un [[Централизованная биржа (CEX)|exchange tradicional]]. Supongamos que cambias 500 dólares. En un DEX, la comisión del pool y el impacto en el precio se llevarán 2.75, y el gas otros 3: en total, 5.75. En un exchange la operación costará 50 centavos, pero enviar el dinero allí y retirarlo de vuelta, pongamos, 6 dólares. La respuesta depende de dónde está el dinero ahora y de dónde lo necesitarás después.\n\n**Error frecuente.** Entender el rótulo «mejor precio» como «buen precio». Solo significa la mejor de las opciones que ha encontrado ese servicio. Todas pueden ser malas.\n\n**Para recordar.** A una operación grande le importa más la profundidad; a una pequeña, los gastos fijos. Decide según la cantidad de tokens que te quedará después de todos los pagos.",
        },
        {
          q: "La ruta simple da tokens por valor de 298 dólares con un gas de 1 dólar. La ruta a través de tres pools da 299.50 con un gas de 4 dólares. ¿Cuál conviene más?",
          options: ["La de tres pools, por 1.50 dólares", "La simple, por 1.50 dólares", "La simple, por 3 dólares"],
          explain:
            "Después del gas quedan 297 frente a 295.50. La ruta compleja mejoró el precio en un dólar y medio, pero exigió tres dólares de gastos adicionales.",
        },
      ],
    },
  },
};
