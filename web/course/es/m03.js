export default {
  id: "m03",
  src: "03ec0b7d",
  title: "Exchanges centralizados (CEX)",
  summary: [
    "El precio de una operación depende del libro de órdenes y del tamaño de la orden, y la comisión y el spread los pagas sea cual sea el resultado.",
    "El saldo en un exchange es una obligación que este tiene contigo; tener ahí más de lo que necesitas para operar es arriesgarte sin necesidad.",
    "Un futuro añade el funding y la liquidación: con apalancamiento puedes acertar la dirección y aun así perder el colateral.",
  ],
  lessons: {
    "m03-1": {
      title: "El libro de órdenes: de dónde sale el precio",
      blocks: [
        {
          text: "Un [[Централизованная биржа (CEX)|exchange centralizado]] recibe el dinero de los clientes y empareja a compradores con vendedores en su propio servidor. El precio no lo fija él. La cifra grande de la pantalla es solo el precio de la última operación, y nadie ha prometido repetirlo para ti.\n\nSe opera por pares. En el par BTC/USDT se compra y se vende bitcoin, y se paga con la stablecoin USDT. Todas las órdenes pendientes se reúnen en una tabla que se llama [[Стакан|libro de órdenes]]. Arriba están los vendedores, abajo los compradores, y junto a cada precio figura la cantidad. La oferta más barata de un vendedor se llama ask; la oferta más generosa de un comprador, bid. La distancia entre ambas es el [[Спред|spread]].\n\nLa cola funciona de forma sencilla: primero se ejecuta la orden con mejor precio y, a igual precio, la que llegó antes. Si quieres comprar de inmediato, envías una [[Рыночная заявка|orden de mercado]], que va tomando las ofertas de los vendedores una tras otra hasta reunir el volumen necesario. Fíjate en las barras doradas de la figura: son la parte del libro que se ha consumido.",
        },
        {
          steps: [
            "El mejor vendedor pide 100.01 y el mejor comprador ofrece 99.99. El [[Спред|spread]] es de 0.02.",
            "La compra de media moneda cabe entera en el primer nivel y se ejecuta a 100.01.",
            "Para tres monedas ya hacen falta tres niveles. El precio medio sube hasta unos 100.019.",
            "Ocho monedas consumen seis niveles, y el precio medio ronda 100.037. Cuanto mayor es la orden, más cara sale cada moneda.",
          ],
        },
        {
          text: "La diferencia entre el precio esperado y el obtenido se llama [[Проскальзывание|deslizamiento]]. Valores tan pequeños se miden cómodamente en [[б.п. (базисный пункт)|puntos básicos]]: un punto equivale al 0.01 %. En el libro de ejemplo, la compra de ocho monedas se deslizó menos de tres puntos. Con una moneda poco conocida, el panorama puede ser muy distinto.\n\n**Ejemplo.** Supongamos que los vendedores ofrecen 100 tokens a 10 dólares, otros 100 a 10.50 y 300 a 12. El mejor comprador ofrece 9.80. Compras 400 tokens a mercado y pagas 1000 + 1050 + 2400 = 4450 dólares. El precio medio es 11.125, un 11.25 % por encima del que veías.\n\nLa última operación se hizo a 12, así que la aplicación valorará tus tokens en 4800 dólares y te mostrará una ganancia. Pero ese precio lo creaste tú mismo. Los compradores siguen ofreciendo 9.80, y una venta inmediata te daría, en el mejor de los casos, 3920. Detrás de la «ganancia» de 350 dólares se esconde una pérdida de al menos 530.\n\nLa posibilidad de comprar o vender rápido casi sin mover el precio se llama [[Ликвидность|liquidez]]. Sus señales son un spread estrecho y grandes volúmenes cerca del mejor precio. Normalmente esas órdenes las mantienen los [[Маркетмейкер|creadores de mercado]], que ganan con el spread. En un momento de pánico pueden hacerse a un lado, y el libro se vacía justo cuando todos necesitan vender.\n\nAumenta el volumen en el simulador y observa cómo el precio medio se queda por detrás del peor precio. Luego cambia a venta: el deslizamiento volverá a jugar en tu contra.",
        },
        null,
        {
          text: "Ahora carga un libro de órdenes real. El programa solo lee los datos públicos del exchange, y para eso necesita internet. Compara una compra de 1000 y otra de 100 000 USDT, primero para BTC y luego para DOGE. Repite al cabo de un minuto: el libro cambia todo el tiempo.",
        },
        null,
        {
          text: "**Error frecuente.** Tomar una orden grande del libro por un apoyo firme: «por debajo de este muro el precio no bajará». Una orden se puede retirar en una fracción de segundo, y a veces se coloca solo para impresionar. El libro muestra intenciones actuales que, hasta el momento de la operación, no obligan a nadie a nada. Además, no todo se ve en él: un participante grande puede colocar su volumen en partes pequeñas y ocultar el resto.\n\n**Para recordar.** Un precio solo existe para un volumen determinado. Antes de comprar, mira los dos lados del libro: a qué precio reunirás tu importe y a quién podrás vendérselo. El valor de tus monedas lo determinan las órdenes de los compradores.",
        },
        {
          q: "Los vendedores ofrecen 1 moneda a 100 y 3 monedas a 104. Compras 4 monedas con una orden de mercado. ¿Cuál será el precio medio sin comisión?",
          options: ["100", "102", "103"],
          explain:
            "Pagarás 100 + 3 × 104 = 412, es decir, 103 por moneda. Cada nivel entra en el precio medio con el volumen que tomaste en él.",
        },
        {
          sources: ["Coinbase: prioridad de ejecución de las órdenes"],
        },
      ],
    },
    "m03-2": {
      title: "Órdenes y comisiones",
      blocks: [
        {
          text: "Al enviar una orden eliges qué te importa más: el precio o la seguridad de que la operación se haga. Las dos cosas a la vez no se pueden tener.\n\nUna [[Рыночная заявка|orden de mercado]] se ejecuta ahora, a los precios que haya en el [[Стакан|libro de órdenes]]. Una [[Лимитная заявка|orden límite]] fija un tope: comprar no más caro o vender no más barato que el precio indicado. Un precio peor no lo obtendrás, pero puedes esperar en vano o que la orden se ejecute solo en parte.\n\nUna [[Стоп-заявка|orden stop]] permanece dormida hasta que el precio toca el nivel fijado y entonces se convierte en una orden de mercado o límite. Así se limita la pérdida. Supongamos que compraste a 100 y pusiste el stop en 95, y el precio cayó de golpe a 90. Un stop de mercado venderá cerca de 90. Un stop con límite en 94 no venderá en absoluto, y te quedarás con una moneda que cae. El nivel del stop es la condición de activación, pero no garantiza el precio.\n\nDe la forma de ejecución depende también la [[Комиссия|comisión]]. Quien tenía su orden en el libro y esperó a la contraparte se llama [[Мейкер|maker]]. Quien tomó una orden que ya estaba ahí es el [[Тейкер|taker]]. El maker aporta [[Ликвидность|liquidez]] al exchange y por eso a menudo paga menos. Ten en cuenta que una compra límite a un precio superior al del mejor vendedor se ejecutará enseguida y te convertirá en taker.\n\nSegún tablas comparativas de terceros de 2026, la tarifa inicial de los grandes exchanges en una compra normal de monedas ronda el 0.1 % por operación. En los futuros perpetuos es de aproximadamente el 0.02 % para el maker y del 0.05–0.055 % para el taker. Comprueba tu tarifa en el propio exchange. La comisión se cobra sobre el importe total de la operación y dos veces por ciclo completo: a la entrada y a la salida.\n\nEl gráfico muestra qué pasa con cien dólares si operas con todo el saldo y, en promedio, no ganas ni pierdes nada con el precio. Las tres líneas solo se diferencian en el costo del ciclo completo: 0.2 %, 0.11 % y 0.04 %.",
        },
        null,
        {
          text: "Tras quinientos ciclos quedan unos 37, 58 y 82 dólares. Quinientos ciclos son apenas dos al día durante ocho meses. Ninguna operación parecía cara y no hubo ni un solo desplome.\n\n**Ejemplo.** Compras por 1000 dólares y buscas movimientos del 0.5 %: ganas 5 dólares o pierdes lo mismo. Las comisiones del ciclo se llevan 2 dólares, y el [[Спред|spread]] y el [[Проскальзывание|deslizamiento]], pongamos, 1 más. Una operación ganadora deja 2 dólares y una perdedora quita 8. Para quedar a la par tienes que acertar 80 veces de cada 100. Si buscas movimientos del 5 %, la ganancia será de 47 dólares y la pérdida de 53, y basta con acertar 53 veces. Cuanto más pequeño es el objetivo, mayor parte de él se llevan los costos.\n\nPodría parecer que hay una salida: poner siempre órdenes límite y pagar menos. Pero tienen un precio oculto. Tu compra se ejecutará sin falta cuando el precio la atraviese hacia abajo, y no se ejecutará cuando el precio suba sin ti. Todas las entradas malas te tocan a ti, y parte de las buenas se pierden. Por eso, al probar una idea no basta con poner la tarifa de maker y dar por ejecutadas todas las operaciones.\n\nEn el modo de trabajo puedes cambiar la comisión y el deslizamiento. Compara el resultado de la regla con costos normales y con costos duplicados. Si la ventaja desaparece, no tenía margen de seguridad.\n\n**Error frecuente.** Comparar la comisión con el tamaño de la cuenta: «qué más da, un 0.1 %». Hay que compararla con la ganancia esperada de una operación y luego multiplicarla por el número de operaciones al año.\n\n**Para recordar.** La ganancia de una operación es posible; los costos son inevitables. Calcula de antemano el costo total del ciclo completo: eso es exactamente lo que la idea tiene que ganar en promedio para quedar en cero.",
        },
        {
          label: "Probar la regla con costos",
        },
        {
          q: "Una regla gana en promedio un 0.15 % por ciclo completo antes de gastos. La comisión es del 0.1 % por cada lado. ¿Qué pasará si operas con ella más a menudo?",
          options: [
            "La ganancia crecerá: cada ciclo aporta un 0.05 %",
            "La pérdida crecerá: cada ciclo resta un 0.05 %",
            "El resultado se acercará a cero: los gastos se promediarán",
          ],
          explain:
            "Un ciclo completo consta de dos operaciones y cuesta un 0.2 %, todavía sin contar el spread ni el deslizamiento. El resultado medio es negativo, y la frecuencia solo acelera las pérdidas.",
        },
        {
          sources: [
            "Trader's Second Brain: comparativa de tarifas de exchanges",
            "Newsgaged: comisiones de maker y taker",
          ],
        },
      ],
    },
    "m03-3": {
      title: "El riesgo del propio exchange",
      blocks: [
        {
          text: "Las operaciones en un [[Централизованная биржа (CEX)|exchange centralizado]] no llegan a la blockchain. El exchange simplemente cambia cifras en su base de datos: a ti te suma y a otro le resta. Si detrás de esas cifras hay monedas, solo se sabe al retirarlas. El peligro de que la otra parte no cumpla su obligación se llama [[Риск контрагента|riesgo de contraparte]].\n\nEn el mercado bursátil tradicional, la negociación, la custodia y la atención a los clientes suelen estar repartidas entre organizaciones distintas. Un exchange de criptomonedas a menudo lo hace todo por sí mismo, y además concede préstamos y emite su propio token. Verificarlo desde fuera es difícil.\n\nHa habido quiebras sonadas. Por Mt. Gox pasaba más del 70 % del trading de bitcoin. En febrero de 2014 cerró e informó de la desaparición de unas 750 000 monedas de clientes; parte de ellas apareció después. El exchange FTX se declaró en quiebra en noviembre de 2022, con un faltante estimado en 8000 millones de dólares. Su fundador fue condenado a 25 años de prisión. Ambos estaban entre las plataformas más conocidas de su época. Aunque a los clientes de un exchange quebrado se les devuelva algo, la espera puede durar años.\n\nPara tranquilizar a sus clientes, los exchanges publican una [[Доказательство резервов|prueba de reservas]]: muestran las monedas de sus direcciones y permiten comprobar que tu saldo está incluido en el total. Es mejor que nada. Pero esa instantánea corresponde a un solo día y puede no revelar las demás deudas de la empresa ni si esas monedas están pignoradas.\n\n**Ejemplo.** Supongamos que un exchange debe a sus clientes 100 millones de dólares y muestra reservas por 110. De ellas, 60 millones están en las monedas que depositaron los clientes y 50 en su propio token. Surge un rumor alarmante y el token se abarata un 80 %. Quedan 60 + 10 = 70 millones de reservas. Los primeros clientes consiguen retirar 50 millones completos. Para los 50 millones de deuda restantes hay 20 millones de activos: 40 centavos por dólar. A cada cliente le conviene salir corriendo el primero, y por eso los retiros se detienen de repente.\n\nAl elegir una plataforma, averigua varias cosas.\n\n- Con qué empresa exactamente firmas el contrato y si tiene derecho a dar servicio a los residentes de tu país. Busca la licencia en el registro del regulador.\n- Si el dinero de los clientes está separado del dinero del exchange y si este puede prestarlo. En los productos con intereses, las condiciones suelen ser otras.\n- De qué se componen las reservas y quién ha verificado las obligaciones.\n- Cómo funcionan los retiros. Pruébalos con una suma pequeña.\n\nLos retrasos en los retiros, las explicaciones confusas y unos intereses sorprendentemente generosos en los depósitos pueden indicar que al exchange le falta dinero. Pero no cuentes con darte cuenta antes que los demás. Es más seguro limitar la suma de antemano: si en la plataforma tienes la décima parte de tus fondos, su quiebra te quitará la décima parte.\n\nTambién puedes perder el acceso en un exchange que funciona bien. Las cuentas se bloquean mientras se revisan documentos, la negociación se detiene por sobrecarga y las cuentas de usuario se roban. Activa la [[Двухфакторная аутентификация|autenticación de dos factores]] y la lista de direcciones permitidas para los retiros.\n\nMerece atención aparte la [[API-ключ|clave API]], con la que un programa externo accede a la cuenta. No le des permiso de retiro. Incluso el permiso para operar es peligroso: un ladrón puede comprar con tu dinero su propio token ilíquido a un precio inflado. Este programa no necesita esas claves: solo lee datos públicos.\n\n**Error frecuente.** Creer que el dinero está a salvo porque todas las posiciones están cerradas y la cuenta se ha pasado a stablecoins. El riesgo de mercado ha disminuido, pero el deudor sigue siendo el mismo.\n\n**Para recordar.** El saldo en un exchange se parece a un préstamo sin intereses que le has hecho a una empresa privada. Decide qué suma y por cuánto tiempo estás dispuesto a prestarle, y retira con regularidad lo que sobre.",
        },
        {
          q: "Un exchange ha mostrado que en sus direcciones hay monedas por valor de 2000 millones de dólares. ¿Qué es lo más importante que, además, hay que saber para juzgar su solvencia?",
          options: [
            "Cuál es su volumen diario de negociación y cuántos clientes tiene",
            "Cuánto debe y si esas monedas están pignoradas",
            "Cuántos años lleva funcionando sin interrupciones en la negociación",
          ],
          explain:
            "Los activos solo tienen sentido junto a las obligaciones. Dos mil millones bastan con una deuda de mil millones y son poco con una deuda de tres mil; la fama y la antigüedad no cambian eso.",
        },
        {
          sources: [
            "Wikipedia: Mt. Gox",
            "Chain Store Age: la quiebra de Mt. Gox",
            "The Verge: la quiebra de FTX",
            "Inc.: la condena del fundador de FTX",
          ],
        },
      ],
    },
    "m03-4": {
      title: "Spot, futuros y funding",
      blocks: [
        {
          text: "En un mismo exchange se venden cosas distintas con nombres casi iguales. En el [[Спот|spot]] compras la moneda en sí: puedes retirarla a tu billetera y mantenerla el tiempo que quieras. Un [[Фьючерс|futuro]] es un contrato cuyo resultado depende del precio de la moneda, es decir, un [[Дериватив|derivado]]. Normalmente no recibes monedas. Depositas un colateral, el [[Маржа (залог)|margen]], y el exchange le suma la ganancia o le resta la pérdida.\n\nUn contrato tiene dos partes. El [[Лонг|long]] gana con la subida y el [[Шорт|short]], con la caída. Si el precio sube de 100 a 110, un long de una moneda gana 10 y el short pierde esos mismos 10. Juntos no han ganado nada, y encima han pagado comisiones. El short tiene una particularidad: como mucho puede ganar 100, mientras que la subida del precio, que le causa pérdidas, no tiene límite.\n\nUn [[Срочный фьючерс|futuro con vencimiento]] termina en una fecha fijada y se liquida al precio spot. Un [[Бессрочный фьючерс (перп)|futuro perpetuo]], o perp, no tiene fecha de vencimiento. Compara los tres mercados del esquema: qué posees y qué pasa con la posición a lo largo del tiempo.",
        },
        null,
        {
          text: "Si no hay fecha de liquidación, ¿qué impide que el precio del perp se aleje del de la moneda? Para eso se inventó el [[Фандинг|funding]], un pago periódico entre los participantes. Cuando el perp está más caro que el spot, la tasa es positiva y los longs pagan a los shorts. Comprar sale más caro y vender, más ventajoso, y la brecha se reduce. Cuando el perp está claramente más barato, la tasa es negativa y pagan los shorts. Sigue en la figura hacia dónde va el dinero en cada caso.",
        },
        null,
        {
          text: "Normalmente el pago se hace cada ocho horas, a las 00:00, 08:00 y 16:00 UTC, aunque en algunos contratos es más frecuente. Solo afecta a quienes tienen una posición abierta en ese momento. La tasa se multiplica por el valor de toda la posición, no por el colateral depositado.\n\n**Ejemplo.** Supongamos que abriste un long de 10 000 dólares con un colateral de 2000. La tasa es del 0.01 % cada ocho horas. Un pago es de 1 dólar, al día se acumulan 3 y en 30 días, 90. Anualizado, es el 10.95 % de la posición. Para tu colateral, esos mismos 90 dólares significan un 4.5 % al mes, aunque el precio no se mueva.\n\nAhora imagina un frenesí en el que la tasa sube al 0.1 %. Un día cuesta ya 30 dólares, y 30 días, 900: casi la mitad del colateral. En ese tiempo la moneda puede subir un 5 % y darte 500 dólares, pero aun así el resultado será de unos 400 dólares en negativo. Un comprador en el spot, con el mismo movimiento, habría quedado en ganancia.\n\n¿Para qué sirven entonces los futuros? Permiten ganar con una caída y protegerse de ella. El dueño de una moneda que abre un short de una moneda casi deja de depender del precio: lo que pierde por un lado lo recupera por el otro. Esto es una [[Хедж|cobertura]]. Con una tasa positiva, además cobra el funding; a esa operación se la llama [[Carry|carry]], y sus riesgos los veremos en el módulo 9. Recuerda también que en varios países los derivados sobre criptomonedas están restringidos o prohibidos para los particulares.\n\n**Error frecuente.** Comprar un perp «a largo plazo» porque ahí la comisión por operación es más baja. El ahorro de unas pocas centésimas de punto porcentual ocurre una sola vez, mientras que el funding se cobra sin parar. Con la tasa del primer ejemplo, una diferencia del 0.1 % entre entrada y salida desaparece al cuarto día.\n\n**Para recordar.** Antes de pulsar «Comprar», comprueba en qué mercado estás. En un futuro perpetuo, mira la tasa y la frecuencia de los pagos y conviértelas en dinero para todo el plazo. La tasa de hoy no garantiza la de mañana: cambia tanto de tamaño como de signo.",
        },
        {
          text: "Sumamos por años las tasas de [[Фандинг|funding]] del futuro perpetuo BTCUSDT. Un long de tamaño constante habría pagado el 30.6 % de la posición en 2021, el 4.2 % en 2022, el 7.9 % en 2023, el 12.0 % en 2024 y el 5.1 % en 2025. El costo de una misma posición varió hasta siete veces de un año a otro.",
          source: "Cálculo propio con las tasas de Binance, 2021–2025",
        },
        {
          label: "Ver el funding en el histórico",
        },
        {
          q: "Tienes un long de 5000 USDT con un colateral de 500 USDT. La tasa de funding es de +0.02 %. ¿Qué pasará en el momento del pago?",
          options: ["Pagarás 0.10 USDT", "Pagarás 1 USDT", "Recibirás 1 USDT"],
          explain:
            "Con una tasa positiva pagan los longs. La tasa se multiplica por toda la posición: 5000 × 0.0002 = 1 USDT. Para el colateral, eso es un 0.2 % en un solo pago.",
        },
        {
          sources: ["OKX: cómo se calcula el funding", "Bybit: la tasa de funding"],
        },
      ],
    },
    "m03-5": {
      title: "Apalancamiento y liquidación",
      blocks: [
        {
          text: "El [[Плечо|apalancamiento]] permite abrir una posición mayor que tu dinero. Con un colateral de 1000 dólares y un apalancamiento de 10x, manejas una posición de 10 000. Cada movimiento del precio de un 1 % cambia tu colateral en un 10 %, en ambos sentidos. El pronóstico no se vuelve más preciso por ello, pero aparece un suceso que el comprador corriente de una moneda no conoce.\n\nEl exchange no tiene intención de pagar tu pérdida. Cuando al colateral solo le queda el mínimo establecido, el [[Поддерживающая маржа|margen de mantenimiento]], el exchange cierra la posición a la fuerza. A esto se le llama [[Ликвидация|liquidación]]. Lo que queda suele irse en cargos, así que hay que estar preparado para perder todo el colateral. Si el precio se recupera un minuto después, a ti ya no te sirve de nada.\n\nLa distancia hasta la liquidación es fácil de estimar: divide 100 % entre el apalancamiento y resta el margen de mantenimiento. Si este es del 0.5 %, un apalancamiento de 2x aguanta un movimiento en tu contra del 49.5 %; uno de 5x, del 19.5 %; uno de 10x, del 9.5 %, y uno de 20x, del 4.5 %. A uno de 50x le basta con un 1.5 %.\n\nLa figura muestra una misma trayectoria de precio de ejemplo: desde 100 baja hasta unos 87 y termina por encima de 111. El comprador acertó la dirección. Mira con qué apalancamiento sobrevive hasta que los hechos le dan la razón.",
        },
        {
          steps: [
            "Apalancamiento de 2x. En el fondo de la caída se ha perdido cerca de una cuarta parte del colateral, pero al final la ganancia es de aproximadamente el 23 %.",
            "Apalancamiento de 5x. Por el camino desaparecen dos tercios del colateral. El precio no llegó a 80.5, y la posición sobrevivió.",
            "Apalancamiento de 10x. [[Ликвидация|Liquidación]] en el nivel de 90.5. La subida posterior ocurre sin ti.",
            "Apalancamiento de 20x. Basta una bajada hasta 95.5: el colateral se pierde todavía antes.",
          ],
        },
        {
          text: "**Ejemplo.** Supongamos que el ether cuesta 2000 dólares. Depositas 1000 y, con un apalancamiento de 10x, abres un [[Лонг|long]] de 5 ETH. El margen de mantenimiento es el 0.5 % de la posición, es decir, 50 dólares. Por tanto, puedes perder 950, 190 por moneda, y la liquidación llegará a un precio de 1810. Quien compró ether con esos mismos mil dólares sin apalancamiento pierde en ese momento 95 dólares y conserva su media moneda.\n\nLos gastos también se multiplican. Una comisión del 0.05 % sobre una posición de 10 000 son 5 dólares a la entrada y otros tantos a la salida: en total, el 1 % del colateral. El [[Фандинг|funding]] se calcula sobre esos mismos 10 000. Como se descuentan del colateral, estos pagos acercan la liquidación.\n\nBusca en la calculadora el precio de 1810 y luego sube el apalancamiento a 50x. Después elige un short con apalancamiento de 1x: se liquida cuando el precio casi se duplica. Un exchange real hace cálculos más complejos; por ejemplo, sube el margen para las posiciones grandes. Y en cuanto a lo que dice la calculadora sobre la frecuencia de un movimiento así, fíate más del recuento del final de la lección: dentro del día ocurre más a menudo.",
        },
        null,
        {
          text: "Comprueba el modo de colateral. Con [[Изолированная маржа|margen aislado]], la posición solo arriesga la suma que se le ha asignado. Con [[Кросс-маржа|margen cruzado]], toda la cuenta de trading sirve de colateral: la liquidación queda más lejos, pero puede llevárselo todo. En este modo, el número del selector de apalancamiento dice poco. El apalancamiento real es el tamaño de todas las posiciones dividido entre tu capital.\n\nLa liquidación la activa el [[Маркировочная цена|precio de marca]], que el exchange calcula teniendo en cuenta varios mercados. Puede diferir de la última operación del gráfico. Por eso una [[Стоп-заявка|orden stop]] colocada pegada al nivel de liquidación a veces no llega a activarse. Además, cada liquidación de un long es en sí misma una venta: empuja el precio hacia los niveles de los siguientes participantes, y la caída se acelera.\n\n**Error frecuente.** Añadir colateral a una posición perdedora para «aguantar». Pensabas arriesgar mil, luego añadiste otros mil y otros mil más, y cada aportación ya solo protege a las anteriores. El límite de pérdida hay que fijarlo antes de entrar, mientras estás tranquilo.\n\n**Para recordar.** Con apalancamiento no basta con acertar adónde llegará el precio: hay que aguantar todo el camino. Compara la distancia hasta la liquidación con las oscilaciones habituales de la moneda. Si cabe en un solo mal día, el resultado lo decidirá el azar. Para aprender y probar ideas no hace falta apalancamiento.",
        },
        {
          text: "Contamos con qué frecuencia el mínimo del día de BTC quedó muy por debajo del precio de apertura. De 3283 días, la bajada fue del 1.5 % o más en 1711, del 4.5 % en 502 y del 9.5 % en 106. Dicho de otro modo, un long con apalancamiento de 50x abierto al comienzo del día no habría llegado a su final aproximadamente en la mitad de los casos, y uno de 10x, en uno de cada 31.",
          source: "Cálculo propio con las velas diarias spot de BTCUSDT en Binance, 17/08/2017–12/08/2026",
        },
        {
          q: "Abriste un long a 100 con apalancamiento de 20x y margen aislado. Por la noche el precio bajó a 94 y por la mañana subió a 110. ¿Cuál es el resultado?",
          options: [
            "Ganancia del 200 % del colateral: solo importa el precio final",
            "Colateral perdido: la posición se cerró cerca de 95.5",
            "Se perdió el 6 % del colateral y la posición sigue abierta",
          ],
          explain:
            "Un apalancamiento de 20x aguanta una caída de aproximadamente el 4.5 %. La liquidación es definitiva, y la subida de la mañana ocurrió ya sin tu posición.",
        },
        {
          sources: ["Bybit: cálculo del precio de liquidación"],
        },
      ],
    },
  },
};
