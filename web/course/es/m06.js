export default {
  id: "m06",
  src: "7a95b40f",
  title: "Tipos de activos",
  summary: [
    "El precio de una moneda no dice nada sobre si es barata: fíjate en los derechos del poseedor, en la capitalización y en la emisión futura.",
    "Una opción y un futuro con vencimiento son contratos con plazo, y para ganar no basta con acertar la dirección del precio.",
    "Un token de un activo real no es más fiable que su emisor, su custodio y tu derecho a canjearlo.",
  ],
  lessons: {
    "m06-1": {
      title: "Monedas y tokens: qué es exactamente lo que compras",
      blocks: [
        {
          text: "En la lista de un exchange todos los activos parecen iguales: un icono, un precio, la variación en 24 horas. Sin embargo, detrás de esas filas hay cosas muy distintas. Todo lo que no es bitcoin suele llamarse [[Альткоин|altcoin]], pero es más útil clasificar los activos según lo que recibe su poseedor.\n\n- Las monedas de las redes, como BTC y ETH. Con ellas se pagan las operaciones y, en algunas redes, se deposita la garantía.\n- Las [[Стейблкоин|stablecoins]] y otros recibos. Su valor depende del respaldo y de la posibilidad de obtenerlo.\n- Los [[Токен управления|tokens de gobernanza]]. Dan voto cuando se cambian los parámetros del protocolo, pero normalmente no dan derechos sobre sus bienes ni sobre sus ganancias.\n- Los tokens utilitarios: un descuento en un exchange, un medio de pago dentro de un servicio. Sirven mientras sirva el propio servicio y mientras no cambie sus condiciones.\n- Las [[Мемкоин|memecoins]]. No prometen nada, y su precio solo se sostiene con la atención del público.\n\nLa siguiente pregunta es cuánto vale todo esto. El precio de una unidad no lo responde, porque el número de unidades lo elige su creador a su antojo. Multiplicando el precio por la cantidad de monedas en circulación, obtenemos la [[Капитализация|capitalización de mercado]]. Multiplicándolo por toda la emisión prevista, obtenemos la valoración totalmente diluida, el [[FDV|FDV]].\n\nEl gráfico muestra un token de ejemplo. En total habrá mil millones, pero al principio solo circulan 150 millones. Busca el quiebre en el duodécimo mes: ahí el equipo y los primeros inversores empiezan a recibir sus tokens.",
        },
        null,
        {
          text: "**Ejemplo.** Supongamos que este token cuesta 2 dólares. La capitalización es de 300 millones, y el FDV, de 2000 millones. Dentro de cuatro años estará en circulación casi toda la emisión. Para que el precio simplemente se mantenga, el mercado tendrá que valorar el proyecto 6.7 veces más que hoy. Si la capitalización no cambia, el token costará 30 centavos, un 85 % menos. Y el proyecto puede seguir funcionando igual de bien.\n\nComparémoslo con un token que cuesta 0.001 dólares y del que se han emitido 10 billones. Parece dos mil veces más barato, pero su capitalización es de 10 000 millones. El sueño de «que llegue aunque sea a un dólar» supone una valoración de 10 billones de dólares.\n\nLa propia capitalización tampoco equivale al dinero invertido. Es el precio de la última operación multiplicado por todas las monedas, incluidas las que nunca se han vendido. Con poca [[Ликвидность|liquidez]], vender aunque sea un 1 % de la emisión puede hundir el precio, y la mayor parte de la valoración desaparecerá sin que nadie se la lleve.\n\nAhora, el riesgo. La figura siguiente muestra las peores caídas desde el máximo de cuatro monedas conocidas; la fuente de los precios figura debajo. Mira primero la más pequeña de ellas.",
        },
        null,
        {
          text: "Según los precios diarios de Binance desde 2017, incluso el bitcoin llegó a perder más del 80 %, y las otras tres monedas, más del 90 %. La diferencia entre estas cifras es más seria de lo que parece. Tras una caída del 80 %, de mil dólares quedan 200, y para recuperarse hace falta multiplicar por cinco. Tras una caída del 95 % quedan 50, y hace falta multiplicar por veinte. Quien compró «en el fondo» después del primer −80 %, en el segundo caso perdió otras tres cuartas partes.\n\nY lo que tienes delante son las ganadoras: monedas que sobrevivieron y siguen siendo conocidas. Miles de otras cayeron y no se recuperaron, fueron retiradas de la cotización y no aparecen en figuras como esta. Juzgar todo el mercado por las supervivientes es como juzgar la lotería por las entrevistas a los ganadores.\n\n**Error frecuente.** Creer que una moneda es barata porque cuesta fracciones de centavo o porque ha caído a la décima parte de su máximo. El pico anterior no crea ninguna obligación de volver, sobre todo si desde entonces hay muchas más monedas.\n\n**Para recordar.** Antes de comprar, averigua tres cosas: qué derechos da el activo, en cuánto se valora todo el proyecto y cuántas monedas más van a aparecer. Después imagina una caída del 90 % y decide qué suma estás dispuesto a exponer a ella.",
        },
        {
          q: "El token A cuesta 0.01 dólares y hay 100 000 millones en circulación. El token B cuesta 50 dólares y hay 2 millones en circulación. ¿Qué proyecto valora más el mercado?",
          options: ["B, cinco mil veces más", "A, diez veces más", "B, diez veces más"],
          explain:
            "La capitalización de A es de mil millones de dólares; la de B, de cien millones. Un precio bajo por unidad solo indica que la emisión está dividida en un gran número de partes.",
        },
      ],
    },
    "m06-2": {
      title: "Opciones: un derecho en lugar de una obligación",
      blocks: [
        {
          text: "Una [[Опцион|opción]] se parece a un seguro: pagas ahora por un derecho que solo usarás si te conviene. Un [[Колл|call]] da derecho a comprar un activo a un precio acordado de antemano; un [[Пут|put]], derecho a venderlo. Ese precio se llama [[Страйк|strike]]; el día en que termina el contrato, [[Экспирация|vencimiento]], y el pago por el derecho, [[Премия опциона|prima]].\n\nEl vendedor de la opción no tiene elección. Cobra la prima y está obligado a pagar si al comprador le conviene. En los exchanges de criptomonedas son habituales las opciones que solo se ejercen el día del vencimiento y se liquidan en efectivo: al comprador simplemente se le paga la diferencia de precios. Hasta ese día la opción se puede revender.\n\nSalen cuatro posiciones básicas. En la figura, el eje horizontal es el precio de la moneda al vencimiento, y el vertical, tu resultado. El strike es 100 en todos los casos. En cada paso, busca dónde cruza la línea el cero y si la pérdida tiene un límite.",
        },
        {
          steps: [
            "[[Колл|Call]] comprado por 6. Solo puedes perder la prima, y la ganancia empieza por encima de 106.",
            "Call vendido. Como mucho puedes ganar 6, y la pérdida crece con el precio sin límite.",
            "[[Пут|Put]] comprado por 5. La ganancia empieza por debajo de 95, y si el precio sube solo se pierde la prima.",
            "Put vendido. El ingreso se limita a cinco, y si la moneda cae a cero la pérdida llegará a 95.",
          ],
        },
        {
          text: "**Ejemplo.** La moneda cuesta 100. Esperas una subida y compras por 6 un call con strike 100 a un mes. Si al vencimiento el precio sube a 120, te pagarán 20, y la ganancia será de 14. Con un precio de 104 te pagarán 4: acertaste la dirección, pero perdiste 2. Con un precio de 100 o menos se perderá toda la prima. Si la subida a 120 llega un día después del vencimiento, también se perderá. Hay que acertar a la vez la dirección, el rango del movimiento y el plazo.\n\nOtro uso es la protección. Tienes una moneda y compras por 5 un put con strike 100. Si cae a 60, la moneda pierde 40, el put devuelve 40 y toda la pérdida equivale a la prima. Es una auténtica [[Хедж|cobertura]], a la que no le asusta un salto brusco del precio. Pero si renuevas ese seguro cada mes al mismo precio, en un año te costará el 60 % del valor de la moneda.\n\n¿De qué depende la prima? Una parte es el beneficio que la opción daría ahora mismo. El resto se paga por la posibilidad de que antes del vencimiento las cosas mejoren todavía más. Esta parte es mayor cuanto más largo es el plazo y cuanto más fuertes son las oscilaciones esperadas, y el último día se derrite hasta cero. La amplitud de las oscilaciones incorporada en el precio de la opción se llama [[Подразумеваемая волатильность|volatilidad implícita]].\n\nEn el simulador, un call con strike 110 a 30 días cuesta unos 3.27, y según el modelo de ejemplo el comprador terminará en ganancia aproximadamente en uno de cada cinco casos. Reduce el plazo a 7 días: con el mismo precio de la moneda, la prima bajará a 0.54. Vuelve a 30 días y sube la volatilidad del 60 al 90 %: la prima casi se duplicará. Por eso una opción comprada antes de un acontecimiento sonado puede abaratarse justo después, aunque el precio se haya movido a tu favor.",
        },
        null,
        {
          text: "Si el comprador pierde más a menudo, ¿no es mejor vender? Supongamos que durante nueve meses seguidos cobras 5 por un put, y al décimo la moneda cae de 100 a 40. Has cobrado 50 y tienes que pagar 60. Nueve operaciones buenas de cada diez terminaron en una pérdida total. Además, el vendedor deposita un colateral y puede sufrir una [[Ликвидация|liquidación]] antes del vencimiento. Esa misma venta de opciones suele esconderse en productos como el «depósito bidivisa» con una tasa inusualmente alta.\n\n**Error frecuente.** Comprar opciones baratas con un strike lejano porque «el riesgo está limitado». Está limitado a toda la suma invertida, y perderla es aquí el resultado más probable. Una opción así es barata precisamente porque rara vez paga algo.\n\n**Para recordar.** Antes de operar, busca el precio de breakeven y la pérdida máxima. El comprador suele perder poco a poco; el vendedor, rara vez pero mucho. Ninguna de las dos partes obtiene ventaja porque sí.",
        },
        {
          q: "Compraste por 8 un call con strike 100. Al vencimiento, la moneda ha subido de 100 a 105. ¿Cuál es el resultado sin comisiones?",
          options: [
            "Ganancia de 5: el precio está por encima del strike",
            "Pérdida de 3: el pago es menor que la prima",
            "Pérdida de 8: no se alcanzó el breakeven",
          ],
          explain:
            "La opción pagará 105 − 100 = 5, y tú pagaste 8. Toda la prima se pierde solo con un precio de 100 o menos, y la ganancia empieza por encima de 108.",
        },
        {
          sources: [
            "Lightspeed: qué es una opción",
            "Deribit: liquidación de opciones",
            "Deribit: prima y volatilidad",
          ],
        },
      ],
    },
    "m06-3": {
      title: "Futuros con vencimiento y base",
      blocks: [
        {
          text: "Una moneda cuesta 100, y un [[Срочный фьючерс|futuro]] sobre ella con liquidación dentro de tres meses, 102.50. ¿Por qué una misma cosa tiene dos precios? El futuro permite apostar por la subida aportando solo una parte del importe. Los interesados suelen ser muchos, y pagan de más por esa comodidad. La diferencia entre el precio del futuro y el precio en el [[Спот|spot]] se llama [[Базис|base]].\n\nCuando el futuro está más caro que el spot, se habla de [[Контанго|contango]]. Cuando está más barato, de [[Бэквордация|backwardation]]; ocurre, por ejemplo, en momentos de pánico, cuando todos quieren protegerse de una caída. No tomes la base por un pronóstico fiable. Muestra sobre todo cuánto cuestan hoy el dinero y el apalancamiento.\n\nLa base tiene una propiedad rara en el mercado: se sabe cómo terminará. El día del [[Экспирация|vencimiento]], el contrato se liquida al precio spot, y la diferencia se reduce a cero. En el gráfico de ejemplo, las dos líneas deambulan, pero fíjate en el espacio entre ellas. En la realidad no se estrecha de forma tan regular y por el camino puede ampliarse.",
        },
        null,
        {
          text: "Para el comprador del futuro es un gasto. Si dentro de tres meses la moneda sigue costando 100, pierde 2.50. Si pasa al siguiente contrato en las mismas condiciones, en un año entregará cerca de un 10 %. El futuro con vencimiento no tiene [[Фандинг|funding]], pero el pago por el apalancamiento no ha desaparecido: está incluido en el precio.\n\nEse pago lo puede cobrar la otra parte. Hay que comprar la moneda y, a la vez, vender un futuro por la misma cantidad, y luego esperar a la liquidación. Esta operación es una variante del [[Carry|carry]].\n\n**Ejemplo.** Compras una moneda por 100 y abres un [[Шорт|short]] a 102.50 con un plazo de 90 días.\n\n- El precio sube a 130. La moneda aporta 30 y el futuro resta 27.50. Resultado: 2.50.\n- El precio cae a 70. La moneda resta 30 y el futuro aporta 32.50. Resultado: 2.50.\n- El precio no cambia. La moneda no da nada y el futuro aporta 2.50.\n\nAnualizado, sale 2.5 % × 365 / 90 ≈ 10.1 %. Pero esa todavía no es tu rentabilidad. Supongamos que las comisiones y los spreads se llevaron 0.30 y que para el short tuviste que depositar aparte 50 de colateral. Entonces ganaste 2.20 sobre 150 comprometidos, o un 5.9 % anual. Esta es la cifra que hay que comparar con las formas sencillas de colocar el dinero.\n\nEl resultado solo está asegurado para quien llega al vencimiento. Supongamos que al cabo de un mes la moneda se ha encarecido aproximadamente vez y media. La pérdida del short se comió el colateral y el exchange lo [[Ликвидация|liquidó]]. La ganancia de la moneda existe, pero está en otra cuenta, y el exchange no la tiene en cuenta. Ahora te queda la moneda sin protección. Si el precio vuelve a 100, la ganancia en ella desaparecerá, y los 50 perdidos no volverán. Esperabas ganar 2.50 y perdiste veinte veces más.\n\nHay otros peligros. Si sales antes de tiempo, la base puede ser más amplia que al entrar, y tendrás una pérdida. Durante los tres meses, el dinero depende del exchange y de la stablecoin en la que se liquida. Por último, hay que vender la moneda cerca del precio de liquidación; si no, el resultado vuelve a depender del mercado.\n\nLos autores de un estudio del Banco de Pagos Internacionales señalaban en 2023 que la rentabilidad de esta operación en el mercado cripto oscila mucho y a veces superaba el 40 % anual. Lo relacionaban con la demanda de apalancamiento de los pequeños inversores y con la falta de capital de los arbitrajistas, a quienes amenazan el aumento de los requisitos de colateral y las liquidaciones. Una base alta aparece justo cuando recogerla es más peligroso.\n\n**Error frecuente.** Reducir el colateral para aumentar la rentabilidad de una operación «sin riesgo». Con un colateral de 10 en lugar de 50, subirá hasta aproximadamente un 8 % anual, pero para la liquidación bastará una subida del precio de menos del 10 %.\n\n**Para recordar.** Convierte la base en porcentaje anual sobre todo el capital comprometido y después de gastos. Luego comprueba qué subida del precio aguanta el colateral hasta el día de la liquidación.",
        },
        {
          q: "Compraste una moneda por 200 y vendiste un futuro con vencimiento a 206. El colateral alcanzó, y al vencimiento la moneda vale 150. ¿Cuál es el resultado total antes de gastos?",
          options: ["Pérdida de 44", "Ganancia de 6", "Ganancia de 56"],
          explain:
            "La moneda perdió 50, y el short aportó 206 − 150 = 56. En conjunto queda la base inicial, 6. Sería la misma con cualquier precio de liquidación, siempre que las dos partes de la operación se mantengan hasta el final.",
        },
        {
          sources: [
            "Deribit Insights: la operación de base",
            "Banco de Pagos Internacionales: estudio Crypto carry, resumen",
          ],
        },
      ],
    },
    "m06-4": {
      title: "Tokens de activos reales",
      blocks: [
        {
          text: "En una blockchain se pueden registrar derechos sobre cosas que existen fuera de ella: oro, bonos, acciones, inmuebles. Estos tokens se llaman [[RWA|RWA]], del inglés real-world assets, «activos del mundo real». Es cómodo dividirlos en partes pequeñas, transferirlos a cualquier hora del día y usarlos como [[Залог|colateral]]. Su pariente más conocido es la [[Стейблкоин|stablecoin]] con reservas en un banco.\n\nSin embargo, un lingote no se puede meter en una blockchain. Está en manos de un custodio. Los derechos sobre él los formaliza un [[Эмитент|emisor]], a menudo una empresa independiente creada expresamente para ello. Y es el emisor quien emite el [[Токен|token]]. La red muestra de forma fiable a quién pertenece el token, pero no sabe nada del lingote. Recorre el esquema del activo al token y pregunta en cada eslabón qué pasará si desaparece.",
        },
        null,
        {
          text: "Hay dos puntos débiles: si el respaldo existe y si un tribunal reconocerá tu derecho sobre él. A lo primero responden las verificaciones independientes; a lo segundo, los documentos de la emisión. Bajo un mismo nombre pueden esconderse una participación en la propiedad, una deuda del emisor o simplemente un contrato que replica el precio. En una quiebra la diferencia es enorme: el propietario recupera lo suyo, y el acreedor se pone en la cola general. Un «token de acción», por ejemplo, puede no dar ni voto ni derechos de accionista.\n\n**Ejemplo.** Supongamos que un token está respaldado por bonos del Estado a corto plazo con un rendimiento del 4.5 % anual. El emisor retiene el 0.5 %, y a ti te queda un 4 %. Inviertes 5000 dólares y en medio año recibes 100.\n\nEl emisor solo canjea tokens directamente a partir de 100 000 dólares, así que los compras y los vendes en un [[Пул ликвидности|pool]] pequeño, y pierdes un 0.6 % en cada sentido. Son unos 60 dólares, y otros 10 se van en [[Газ|gas]]. Quedan 30 dólares, o un 1.2 % anual. Los bonos pagaron todo lo que prometían, pero la mayor parte del rendimiento se lo llevó el envoltorio. Y al riesgo del Estado le sumaste los riesgos del emisor, del custodio y del contrato.\n\nEl umbral de entrada alto no es un invento. El fondo tokenizado BUIDL de la empresa BlackRock cobraba en julio de 2024 un 0.5 % anual y aceptaba inversiones a partir de 5 millones de dólares. Si a ti te ofrecen un producto así desde cien dólares, lo más probable es que compres el token de un intermediario que posee, a su vez, una participación en el fondo. La cadena tiene un eslabón más, y el nombre conocido solo corresponde a su comienzo.\n\nTu propia clave no te da aquí un control total. Los tokens emitidos según estándares para valores verifican la identidad de su poseedor, y un representante del emisor puede congelarlos o transferirlos a la fuerza. Esto ayuda a cumplir una resolución judicial y a recuperar un acceso perdido. Pero también significa que no se le puede vender el token a cualquiera.\n\nTampoco aparece por sí sola la [[Ликвидность|liquidez]]. Una casa dividida en diez mil tokens sigue siendo una casa que tarda meses en venderse. Un token de acción puede cotizar los fines de semana, cuando la bolsa principal está cerrada, y apartarse notablemente de su precio. Y un token sobre un préstamo privado no vuelve más honrado al prestatario.\n\nAntes de comprar, busca en los documentos las respuestas a cinco preguntas.\n\n- ¿Qué es exactamente lo que me pertenece y según las leyes de qué país?\n- ¿Están los activos separados del patrimonio del emisor?\n- ¿Quién los custodia y quién lo verifica?\n- ¿Puedo canjear el token yo mismo, desde qué importe y en qué plazo?\n- ¿Cuánto cuestan la entrada, la tenencia y la salida?\n\n**Error frecuente.** Comprar el token de gobernanza de una plataforma que se dedica a estas emisiones y creer que está «respaldado por activos reales». Los bonos pertenecen a los poseedores de otros tokens. El tuyo puede no dar ningún derecho sobre ellos.\n\n**Para recordar.** Un token cambia la forma de registro, pero no mejora el activo en sí. Compáralo con la compra normal de ese mismo oro o de esos bonos, si está a tu alcance, y decide si la comodidad justifica los intermediarios adicionales.",
        },
        {
          q: "El explorador de bloques muestra que tienes diez tokens, cada uno «por una onza de oro». ¿Qué demuestra esto?",
          options: [
            "Que en la bóveda hay diez onzas registradas a tu nombre",
            "Que los tokens figuran en tu dirección, y nada más",
            "Que el emisor está obligado a entregar el oro a cualquier poseedor del token",
          ],
          explain:
            "La blockchain confirma el registro de los tokens. La existencia del oro la establecen las verificaciones del custodio, y el derecho a recibirlo, las condiciones de la emisión y la ley.",
        },
        {
          sources: [
            "ethereum.org: tokens de activos reales",
            "Securitize: condiciones del fondo BUIDL en julio de 2024",
            "ERC-3643: tokens de valores",
          ],
        },
      ],
    },
  },
};
