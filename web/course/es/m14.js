export default {
  id: "m14",
  src: "009aed67",
  title: "Impuestos y normas: panorama por países",
  summary: [
    "El impuesto depende ante todo de tu residencia fiscal, no del país del exchange ni del tipo de billetera.",
    "En muchos países también tributa el intercambio de una moneda por otra, por eso hay que registrar cada operación desde el primer día.",
    "Las normas cambian rápido, y los exchanges empiezan a enviar datos a las administraciones tributarias: antes de decidir, contrasta con la fuente original.",
  ],
  lessons: {
    "m14-1": {
      title: "De qué se compone el impuesto",
      blocks: [
        {
          text: "Las tasas son distintas en cada país, pero las preguntas son las mismas en todas partes: a quién pagas, por qué hechos y cómo se calcula la ganancia. Este módulo te ayudará a plantearlas. Ofrece un panorama general y no sustituye el asesoramiento fiscal.\n\n**A quién pagar.** Normalmente lo determina la [[Налоговое резидентство|residencia fiscal]]: el vínculo con un país, que se establece según el número de días vividos en él, la vivienda, la familia y el trabajo. Por regla general, un residente declara sus ingresos de todo el mundo. Un exchange extranjero o una billetera propia no cambian eso. Cada país tiene sus propios criterios, así que el año de la mudanza dos países a la vez pueden considerarte residente. Mira en el esquema de qué depende la respuesta y de qué no.",
        },
        null,
        {
          text: "**Por qué pagar.** Un [[Налоговое событие|hecho imponible]] es una acción tras la cual hay que calcular el ingreso. Comprar una moneda con dinero fiat, guardarla y transferirla entre tus propias billeteras casi nunca lo son. Venderla, sí. En muchos países se equiparan a la venta pagar un producto con la moneda y cambiarla por otra moneda, incluida una [[Стейблкоин|stablecoin]]; todo esto se llama [[Выбытие|enajenación]]. Las recompensas por staking o por un trabajo a menudo tributan ya al recibirlas. Busca en el esquema las operaciones que tú mismo has hecho.",
        },
        null,
        {
          text: "Este es el peligro del intercambio. Compraste una moneda por 2000 dólares y en diciembre la cambiaste por otra, cuando valía 12 000. La ganancia de 10 000 queda realizada, y con una tasa hipotética del 20 % debes 2000. Para la primavera, la nueva moneda ha bajado a 1500. El impuesto del año pasado es ahora mayor que todo lo que te queda, aunque a tu cuenta bancaria no llegó ni un centavo. Si la nueva pérdida reducirá la ganancia anterior depende del país, y a menudo la respuesta es que no.\n\n**Con qué reglas.** Una misma ganancia puede considerarse [[Прирост капитала|ganancia de capital]] o ingreso ordinario. Con la primera la ley suele ser más benévola, mientras que las operaciones frecuentes y el trading como actividad inclinan hacia el segundo. Compara los criterios en el esquema.",
        },
        null,
        {
          text: "**Sobre qué importe.** Lo que suele tributar es el importe de la venta menos el [[Стоимость приобретения|costo de adquisición]]. Pero si hubo varias compras, ¿cuál de ellas vendiste? Supongamos que se compró un BTC a 20 000, otro a 60 000 y otro a 30 000, y se vendieron uno y medio a 70 000, por 105 000.\n\nEl método [[FIFO|FIFO]] da de baja las compras más antiguas: 20 000 y la mitad de 60 000. La ganancia es de 55 000. [[LIFO|LIFO]] empieza por las últimas: 30 000 y la mitad de 60 000; la ganancia es de 45 000. Con el precio medio, los costos son 55 000 y la ganancia, 50 000. Cambia de método y mira qué compras quedan sin dar de baja.",
        },
        null,
        {
          text: "Una ganancia menor hoy significa que en el saldo quedan monedas más baratas y que, al venderlas, la ganancia será mayor. Si lo vendes todo, el total coincidirá con los tres métodos. No en todas partes se permite elegir el método: a menudo lo fija la ley.\n\nCualquier cálculo necesita registros: fecha, moneda, cantidad, precio en la moneda de tu país, comisión, plataforma o número de transacción. Marca también las transferencias a ti mismo; si no, es difícil distinguirlas de una venta. Descarga el historial con regularidad: un exchange que cerró no te lo enviará. Las pruebas de este programa no tienen en cuenta los impuestos, así que una estrategia que opera a menudo puede, en la práctica, quedar más por detrás de comprar y mantener de lo que muestra el informe.\n\n**Un error frecuente** es creer que el impuesto solo surge al retirar el dinero a la tarjeta.\n\n**Para recordar.** Averigua tu residencia, la lista de hechos imponibles y el método de cálculo antes de empezar a operar. Cuando realices una ganancia, recuerda que una parte puede ya no ser tuya.",
        },
        {
          q: "Compraste una moneda por 1000, la transferiste a tu propia billetera cuando el precio era 1500 y la cambiaste por stablecoins a un precio de 1800. ¿Cuál es la ganancia en un país donde el intercambio se considera enajenación?",
          options: ["0", "800", "300"],
          explain:
            "Una transferencia a ti mismo normalmente no cambia ni el propietario ni el [[Стоимость приобретения|costo de adquisición]]. La ganancia surge en el intercambio: 1800 − 1000.",
        },
      ],
    },
    "m14-2": {
      title: "Diez jurisdicciones y el intercambio de datos",
      blocks: [
        {
          text: "Las listas de «países con impuesto cero a las criptomonedas» lo reducen todo a una cifra. Pero la tasa no dice ni sobre qué se cobra ni si en ese país se puede usar legalmente tu exchange. Compararemos nueve países y la Unión Europea con cinco preguntas. Es un panorama basado en fuentes de, como muy tarde, mediados de 2026, no un asesoramiento fiscal.\n\nCambia de paso y sigue una sola fila, por ejemplo la de tu país. El color solo indica a grandes rasgos cuán favorable es la norma para un particular. No es una valoración del país ni de la fiabilidad de sus exchanges.",
        },
        {
          steps: [
            "Impuesto sobre la ganancia: desde la exención de las inversiones privadas hasta tasas progresivas altas. La exención casi siempre tiene condiciones.",
            "Intercambio de una moneda por otra. Donde tributa, hay que calcular cada operación, aunque no se retire dinero.",
            "Licencias de los exchanges. En algunos lugares es una supervisión completa; en otros, sobre todo un registro para combatir el lavado de dinero.",
            "Apalancamiento y derivados. A los clientes particulares a menudo se les restringen o prohíben, aunque las propias monedas se puedan comprar.",
            "Intercambio de datos fiscales. Lo que más varía son los plazos: primero se recopila la información y después se transmite.",
          ],
        },
        {
          text: "**Una misma tasa, importes distintos.** Tomemos dos países imaginarios con un impuesto del 20 %. En el primero tributa cada intercambio; en el segundo, solo el paso a dinero fiat. Invertiste 1000, la moneda se duplicó, la cambiaste por otra y esa también se duplicó. En el primer país, tras el intercambio pagarás 200, invertirás 1800, obtendrás 3600 y pagarás otros 360. Te quedarán 3240. En el segundo llegarás a 4000, pagarás 600 y te quedarás con 3400. El momento del pago importa tanto como la tasa.\n\n**Qué aporta una licencia.** Una [[Лицензия криптобиржи|licencia de exchange de criptomonedas]] significa que la plataforma tiene un organismo supervisor, requisitos de funcionamiento y una dirección para reclamaciones. Por sí sola no promete un reembolso en caso de quiebra ni protege de una caída del precio. Bajo una misma marca suelen operar varias empresas en distintos países. Busca en el contrato cuál de ellas te presta el servicio y busca precisamente esa en el registro del sitio web del regulador.\n\nLas restricciones al [[Плечо|apalancamiento]] suelen aplicarse a los [[Розничный клиент|clientes minoristas]], es decir, a las personas sin estatus de profesional. Que el sitio se abra y el botón se pueda pulsar no significa que el servicio esté permitido para ti. Si indicas un país que no es el tuyo, incumples el contrato y te arriesgas a que te bloqueen la cuenta justo al retirar el dinero.\n\n**Qué sabrá la administración tributaria.** El [[CARF|CARF]] es un estándar internacional de información sobre criptoactivos elaborado por la OCDE. La plataforma averigua la residencia fiscal del cliente y una vez al año informa de sus operaciones a su propia administración tributaria, que reenvía la información al país del cliente. Según informaciones de principios de 2026, 48 jurisdicciones recopilan datos de 2026 para intercambiarlos en 2027. Entre ellas están el Reino Unido, Japón, Sudáfrica y la mayoría de los países de la Unión Europea. Busca tu país en el esquema; las fechas futuras son planes y pueden moverse.",
        },
        null,
        {
          text: "El CARF no crea ningún impuesto nuevo: hace visibles operaciones que ya antes había que declarar. Al mismo tiempo, el informe de la plataforma no es un cálculo terminado. Si compraste y vendiste una moneda cincuenta veces por unos 2000 dólares, en él figurarán ventas por 100 000, aunque quizá ganaste 300. Y de las monedas que llegaron desde otra billetera, el exchange no conoce el precio de compra. Solo tus registros ayudarán a explicar la diferencia.\n\n**Un error frecuente** es concluir que hasta que empiece el intercambio de datos no hace falta pagar. La obligación de declarar los ingresos no depende de él, y el historial de la blockchain se guarda para siempre. Cuando reciba la información de un año nuevo, la administración tributaria puede preguntar de dónde salieron las monedas en los años anteriores.\n\n**Para recordar.** El impuesto, el acceso al trading y la obligación de informar son tres conjuntos de normas distintos. La respuesta sobre uno de ellos no dice nada de los otros dos.",
        },
        {
          q: "Tu país empezará a recibir datos del CARF dentro de dos años. ¿Qué cambia eso para la ganancia obtenida ahora?",
          options: [
            "No tributa mientras el intercambio de datos no esté en marcha",
            "Nada: si tributa o no, lo decide la ley vigente",
            "El impuesto lo retendrá e ingresará más adelante el propio exchange",
          ],
          explain:
            "El [[CARF|CARF]] determina quién transmite la información y a quién. No crea ni suprime ningún impuesto ni encarga a los exchanges retenerlo.",
        },
        {
          sources: ["CoinsPaid Media: 48 países empiezan a recopilar datos"],
        },
      ],
    },
    "m14-3": {
      title: "Sudáfrica",
      blocks: [
        {
          text: "**Esto es un panorama, no un asesoramiento fiscal.** Las normas cambian cada año, y las fuentes de la lección son de, como muy tarde, mediados de 2026. Antes de decidir, consulta a la administración tributaria de tu país o a un asesor. Los cálculos de los ejemplos están simplificados.\n\nEn Sudáfrica la pregunta principal es esta: ¿invertías u operabas? Según la respuesta, el impuesto sobre una misma ganancia cambia varias veces. La ganancia del trading se considera ingreso ordinario y tributa según una [[Прогрессивная шкала|escala progresiva]] con una tasa de hasta el 45 %. La ganancia de una inversión a largo plazo se considera [[Прирост капитала|ganancia de capital]], y por ella en la práctica no se paga más del 18 %. Mira las dos primeras filas de la ficha: a continuación las veremos con números.",
        },
        null,
        {
          text: "**De dónde sale el 18 %.** Aquí no hay una tasa aparte para las ganancias de capital. De la ganancia neta del año se resta un [[Необлагаемый минимум|mínimo exento]], y el 40 % del resto se suma a los demás ingresos. El cuarenta por ciento de la tasa máxima del 45 % da precisamente 18. El mínimo exento era de 40 000 rands. En el presupuesto de 2026 se propuso subirlo a 50 000 a partir del 1 de marzo de 2026; no hemos podido confirmar si esa enmienda se aprobó.\n\n**Ejemplo.** Compraste monedas por 100 000 rands y las vendiste por 300 000. No hubo otras ventas en el año. Supongamos que todo el ingreso adicional te queda sujeto a una [[Предельная ставка|tasa marginal]] del 30 %; es una cifra hipotética.\n- Como ganancia de capital: de 200 000 restamos 40 000, del resto tomamos el 40 % y obtenemos 64 000. El impuesto es de 19 200 rands.\n- Lo mismo con un mínimo exento de 50 000: al ingreso se sumarán 60 000, y el impuesto será de 18 000.\n- Como ingreso del trading: tributan los 200 000 enteros, y el impuesto es de 60 000 rands.\n\nLa diferencia es de más del triple, y no se puede elegir la variante a gusto. El carácter de la ganancia se determina según las circunstancias: para qué comprabas, cuánto tiempo mantuviste, con qué frecuencia operabas. A una persona cuyo bot de cuadrícula hace cien operaciones por semana le costará presentarse como inversor a largo plazo. Si tienes tanto ahorros en monedas como trading activo, llevar cuentas y registros separados ayudará a mostrar qué es cada cosa.\n\n**El intercambio también cuenta.** Cambiar una moneda por otra es una [[Выбытие|enajenación]]. Si en nuestro ejemplo no hubieras vendido las monedas, sino que las hubieras cambiado por stablecoins por valor de 300 000 rands, la ganancia habría sido la misma. Se calcula en rands, así que también importa el tipo de cambio. Mil stablecoins en dólares compradas a 17 rands y vendidas a 19 dan 2000 rands de ganancia, aunque en dólares no cambió nada.\n\n**Plataformas.** El 19 de octubre de 2022, el regulador FSCA reconoció los criptoactivos como producto financiero. Los proveedores de servicios necesitan una licencia según la ley de asesoramiento e intermediación financieros, FAIS; las solicitudes se aceptan desde junio de 2023. Pero esa licencia no lo cubre todo. Una plataforma que celebra con sus clientes, en nombre propio, [[Контракт на разницу (CFD)|contratos por diferencias]] necesita una licencia aparte de proveedor de derivados extrabursátiles. Por eso el rótulo «con licencia de la FSCA» todavía no dice que la empresa esté autorizada a ofrecerte trading con apalancamiento. En las fuentes no encontramos un límite numérico de apalancamiento para particulares.\n\n**Datos.** El estándar [[CARF|CARF]] se aplica en Sudáfrica desde el 1 de marzo de 2026. Parte de la base de que la información sobre tus operaciones llegará a la administración tributaria SARS. Los importes vigentes y el procedimiento para declarar búscalos en la sección sobre criptoactivos de su sitio web.\n\n**Un error frecuente** es oír hablar del 18 % y aplicarlo al trading activo. Es el límite superior solo para las ganancias de capital.\n\n**Para recordar.** En Sudáfrica primero se determina el carácter de la ganancia y solo después se calcula el impuesto. Guarda registros que respalden tanto los importes como el propósito de las compras.",
        },
        {
          q: "La ganancia de capital del año es de 90 000 rands. Supongamos que el mínimo exento es de 40 000 y tu tasa marginal, del 30 %. ¿Cuál es el impuesto?",
          options: ["20 000 rands", "6000 rands", "15 000 rands"],
          explain:
            "Tras la deducción quedan 50 000. En el ingreso se incluye el 40 % de esa cifra, es decir, 20 000, y sobre esta suma se aplica el 30 %. El cuarenta por ciento es la proporción que se incluye en el ingreso, no la tasa del impuesto.",
        },
        {
          sources: [
            "AJM Tax: los criptoactivos en la declaración",
            "TokenTax: impuestos sobre las criptomonedas en Sudáfrica",
            "Business Day: los umbrales en el presupuesto de 2026",
            "Masthead: licencias de proveedores de servicios",
            "DLA Piper: licencias de plataformas de trading",
            "Cape Times: entrada en vigor del CARF",
          ],
        },
      ],
    },
    "m14-4": {
      title: "Estados Unidos",
      blocks: [
        {
          text: "**Esto es un panorama, no un asesoramiento fiscal.** Las normas cambian cada año, y las fuentes de la lección son de, como muy tarde, mediados de 2026. Antes de decidir, consulta a la administración tributaria de tu país o a un asesor. Los cálculos de los ejemplos están simplificados.\n\nLa administración tributaria de Estados Unidos, el IRS, considera las criptomonedas como bienes. De esta breve definición se deriva casi todo lo demás. Cuando te desprendes de un bien, surge una [[Прирост капитала|ganancia de capital]] o una pérdida, sin importar qué recibiste a cambio: dólares, otra moneda o un equipo portátil. En la ficha, fíjate en que hay dos tasas y en que la elección entre ellas depende del tiempo.",
        },
        null,
        {
          text: "**La frontera está en un año.** Si el [[Срок владения|período de tenencia]] fue de un año o menos, la ganancia tributa como ingreso ordinario, según la escala federal del 10 al 37 %. Si fue de más de un año, a tasas reducidas del 0, el 15 o el 20 %, según el ingreso total. Estas tasas se tomaron de una fuente de años anteriores, y los límites de los tramos para 2026 no los hemos comprobado. Los impuestos estatales y los posibles recargos no entran en la lección.\n\n**Ejemplo.** Unas monedas se compraron por 20 000 dólares y once meses después valen 30 000. Supongamos que tu [[Предельная ставка|tasa marginal]] es del 24 % y la reducida, del 15 %. Si vendes ahora, pagarás 2400 y te quedarás con 27 600. Si vendes al mismo precio dentro de dos meses, pagarás 1500 y te quedarás con 28 500.\n\nEsperar ahorra 900 dólares, pero nadie te garantiza el precio. Si mientras tanto baja un 10 %, la venta será de 27 000, el impuesto de 1050, y en mano te quedarán 25 950. El beneficio fiscal aquí equivale apenas a un pequeño porcentaje de la posición, es decir, al movimiento habitual de la moneda en un par de días.\n\n**El intercambio reinicia el reloj.** Al cambiar BTC por ETH, realizas el resultado de BTC y obtienes una nueva compra de ETH con su propia fecha y su propio [[Стоимость приобретения|costo de adquisición]]. Por eso una estrategia que rota cada mes nunca llega a la tasa reducida. Al compararla con comprar y mantener, recuerda que después de impuestos la diferencia puede ser otra.\n\nCon las compras pasa lo mismo. Pagaste un equipo portátil con monedas que valían 1500 dólares y que en su día te costaron 500. En la tienda parecía un gasto, pero en la declaración será una venta con una ganancia de 1000. Una tarjeta que vende un poco de criptomoneda en cada pago genera un registro así por cada taza de café.\n\n**Información.** Las ventas a partir de 2025 los brokers las informan en el [[Форма 1099-DA|formulario 1099-DA]]. El IRS recuerda expresamente que hay que declarar la ganancia tanto si recibiste el formulario como si no. Si las monedas llegaron al broker desde tu billetera, puede que no sepa a qué precio las compraste, así que contrasta el formulario con tus registros. Según estudios del sector, Estados Unidos piensa sumarse al intercambio [[CARF|CARF]] más tarde que muchos: recopilación desde 2028, transmisión desde 2029. Considera estas fechas provisionales.\n\n**Plataformas y apalancamiento.** Un exchange se registra a nivel federal como proveedor de servicios monetarios y normalmente obtiene licencias en cada estado por separado. Por eso los servicios disponibles dependen de dónde vivas. Los [[Дериватив|derivados]] los supervisa la comisión CFTC, que ya ha sancionado a grandes exchanges extranjeros por operar sin registro. En junio de 2026 se informó que a un exchange estadounidense regulado se le había autorizado un [[Бессрочный фьючерс (перп)|futuro perpetuo]] sobre bitcoin; los contratos sobre otros activos se examinan uno por uno. Esta autorización no se extiende a las plataformas extranjeras.\n\n**Un error frecuente** es incluir en la declaración solo aquello de lo que llegó un formulario y olvidar los intercambios hechos en la billetera propia.\n\n**Para recordar.** En Estados Unidos, para cada lote de monedas hacen falta dos fechas y dos importes: cuándo y por cuánto se recibió, cuándo y por cuánto se entregó.",
        },
        {
          q: "Mantuviste BTC tres años, lo cambiaste por ETH y dos meses después vendiste el ETH por dólares. Ambas operaciones tuvieron ganancia. ¿Cómo tributan?",
          options: [
            "Toda la ganancia es a largo plazo: el dinero estuvo en monedas más de un año",
            "La ganancia de BTC es a largo plazo; la de ETH, a corto plazo",
            "Solo tributa la venta de ETH; el intercambio no cuenta",
          ],
          explain:
            "El intercambio es una [[Выбытие|enajenación]] de BTC tras tres años de tenencia. Para ETH, el plazo empezó el día del intercambio y duró dos meses.",
        },
        {
          sources: [
            "IRS: guía sobre activos digitales",
            "Green Trader Tax: las criptomonedas como bienes",
            "TaxBit: tasas sobre las ganancias de capital, datos de 2018",
            "Kaufman Accounting: el intercambio de monedas virtuales",
            "Dilendorf: licencias para exchanges",
            "Astraea: las competencias de la CFTC",
            "ChainFilings: declaración de la CFTC sobre los contratos perpetuos",
            "Followin: el calendario de adhesión al CARF",
          ],
        },
      ],
    },
    "m14-5": {
      title: "Unión Europea",
      blocks: [
        {
          text: "**Esto es un panorama, no un asesoramiento fiscal.** Las normas cambian cada año, y las fuentes de la lección son de, como muy tarde, mediados de 2026. Antes de decidir, consulta a la administración tributaria de tu país o a un asesor. Los cálculos de los ejemplos están simplificados.\n\nLa expresión «impuesto europeo sobre las criptomonedas» induce a error: ese impuesto no existe. Lo que la Unión Europea tiene en común son las normas para las plataformas y el intercambio de información; cuánto se paga lo decide cada país. Al leer la ficha, divide sus filas en esos dos grupos.",
        },
        null,
        {
          text: "**Una misma historia en tres países.** Una persona compró una moneda por 10 000 euros. Ocho meses después, cuando valía 16 000, la cambió por otra. Catorce meses más tarde vendió la segunda moneda por 20 000. No tiene otros criptoactivos. En total ganó 10 000 euros.\n\nEn **Alemania** lo decide el [[Срок владения|período de tenencia]]. La venta o el intercambio dentro de los doce meses siguientes a la compra tributan; los posteriores, normalmente no. Es decir, tributarán los 6000 euros del intercambio, aunque en ese momento la persona no recibió dinero. En cambio, los 4000 ganados con la segunda moneda, por regla general, están exentos: la mantuvo más de un año.\n\nEn **Francia** el intercambio de una moneda por otra no tributa. El impuesto surge al pasar a dinero fiat, con una tasa única del 31.4 %; para importes muy pequeños hay un umbral de exención de 305 euros. En nuestro ejemplo son 3140 euros sobre toda la ganancia, y una tenencia larga no cambia nada.\n\nEn **Austria** rige una tasa única del 27.5 %, y el intercambio de monedas a menudo no se considera [[Выбытие|enajenación]]. Si es así también en nuestro caso, el impuesto al vender será de 2750 euros.\n\nLas acciones son las mismas, pero difieren tanto el importe imponible como el año del pago. Un hábito inofensivo en Francia, como refugiarse en stablecoins durante una caída, en Alemania puede generar un impuesto y reiniciar el período de tenencia acumulado. Los demás países de la Unión tienen sus propias combinaciones de normas, y no se pueden adivinar a partir de los vecinos.\n\n**Normas comunes para las plataformas.** El reglamento [[MiCA|MiCA]] exige que el proveedor de servicios de criptoactivos obtenga una autorización. El fin del período transitorio está fijado para el 1 de julio de 2026: las empresas sin autorización deben cesar su actividad. El registro lo lleva el regulador europeo ESMA. Busca en él la persona jurídica de tu contrato, no el nombre de la aplicación. La autorización se refiere a la empresa; no significa que el regulador haya aprobado las monedas de su lista ni que vaya a compensar sus caídas.\n\n**Apalancamiento.** Para los [[Розничный клиент|clientes minoristas]], el apalancamiento en [[Контракт на разницу (CFD)|contratos por diferencias]] sobre criptomonedas no puede superar 2: con 1000 euros de colateral, una posición de 2000 como máximo. En febrero de 2026, ESMA declaró que probablemente estas restricciones también abarcan los [[Бессрочный фьючерс (перп)|futuros perpetuos]], se llamen como se llamen. Si te ofrecen un apalancamiento de 50, averigua qué empresa lo hace y a qué protección te piden renunciar.\n\n**Intercambio de información.** Según la directiva [[DAC8|DAC8]], desde el 1 de enero de 2026 las plataformas recopilan datos sobre las operaciones de sus clientes y cada año los transmiten a las autoridades tributarias. Es el equivalente europeo del [[CARF|CARF]]. Tener una cuenta en un exchange de otro país de la Unión no traslada allí tu impuesto: la información va destinada al país del que eres residente. Por eso la plataforma te pide tu número de identificación fiscal.\n\n**Un error frecuente** es leer que «en Europa, después de un año, no hay impuesto» y aplicar la norma alemana en otro país. En el mismo error cae un programa de contabilidad que tiene elegido el país equivocado en sus ajustes.\n\n**Para recordar.** Comprueba la autorización de una plataforma en el registro europeo común, y el impuesto, en la ley de tu país. Lo primero es saber si allí tributa el intercambio y si importa el período de tenencia.",
        },
        {
          q: "Un residente fiscal en Francia opera en un exchange que obtuvo la autorización MiCA en Alemania. Vendió por euros una moneda que tenía desde hacía dos años. ¿Qué normas fiscales se aplican?",
          options: [
            "Las alemanas: el exchange opera con una autorización alemana",
            "Las francesas: es residente en Francia",
            "Las europeas comunes, establecidas por MiCA",
          ],
          explain:
            "[[MiCA|MiCA]] regula las plataformas y no establece impuestos. La exención alemana tras un año de tenencia no se aplica a un residente en Francia.",
        },
        {
          sources: [
            "Bitpanda Academy: impuestos en Alemania y Austria",
            "Straderz: el impuesto sobre los criptoactivos en Francia",
            "FMA, el regulador de Austria: fin del período transitorio de MiCA",
            "ESMA: restricciones a los contratos por diferencias, reproducción",
            "Finance Magnates: ESMA sobre los futuros perpetuos",
            "KCG Partners: la información según DAC8",
          ],
        },
      ],
    },
    "m14-6": {
      title: "Reino Unido",
      blocks: [
        {
          text: "**Esto es un panorama, no un asesoramiento fiscal.** Las normas cambian cada año, y las fuentes de la lección son de, como muy tarde, mediados de 2026. Antes de decidir, consulta a la administración tributaria de tu país o a un asesor. Los cálculos de los ejemplos están simplificados.\n\nLa administración tributaria británica, HMRC, suele considerar las monedas de un particular como una inversión por la que se paga el impuesto sobre las [[Прирост капитала|ganancias de capital]]. Hay dos particularidades que suelen confundir a los principiantes. El año fiscal va del 6 de abril al 5 de abril, así que el informe anual del exchange de enero a diciembre no se puede trasladar tal cual a la declaración. Y las compras de una misma moneda se funden en un fondo común. En la ficha, fíjate además en la fila de los derivados: en eso, el país está entre los más estrictos.",
        },
        null,
        {
          text: "**Cómo funciona el fondo común.** Para cada tipo de token se lleva su propio [[Пул стоимости|costo agrupado]]: la cantidad total y el importe total de los costos. Una compra aumenta ambas cifras. En una venta se da de baja una parte de los costos igual a la parte de monedas vendidas. No se puede elegir qué compra concreta estás vendiendo, aunque las monedas estén en exchanges distintos. Para las compras cercanas en el tiempo a una venta, consulta el procedimiento especial en la guía de HMRC; en el ejemplo no las hay.\n\nSupongamos que compraste una moneda por 10 000 libras y, un año después, otra por 30 000. En la agrupación hay dos monedas y 40 000 de costos, 20 000 por cada una. Un año más tarde cambias una por otro token cuando vale 35 000. El intercambio, igual que pagar una compra, se considera [[Выбытие|enajenación]]. La ganancia es de 35 000 − 20 000 = 15 000 libras. En la agrupación antigua queda una moneda con costos de 20 000, y el nuevo token tiene su propia agrupación con costos de 35 000.\n\nFíjate en cómo choca esto con la intuición. Puede que te parezca que entregaste la segunda moneda y ganaste 5000. La aplicación del exchange puede mostrar lo mismo. Para el impuesto vale otra cifra, tres veces mayor.\n\n**Cuánto pagar.** El impuesto surge cuando la ganancia total del año supera el [[Необлагаемый минимум|mínimo exento]]. Según fuentes secundarias, en 2025/26 era de 3000 libras, y desde el 30 de octubre de 2024 las tasas son del 18 y el 24 %. Los valores para 2026/27 no los hemos confirmado con la propia administración tributaria. Con estas cifras, en el ejemplo tributan 12 000 libras, y el impuesto será de entre 2160 y 2880, según tus demás ingresos. Hay un único mínimo exento para todas las ganancias del año: si ya lo agotó una venta de acciones, a las monedas no les queda nada.\n\n**Plataformas.** Las empresas cripto están obligadas a registrarse ante el regulador FCA según las normas contra el lavado de dinero. Ese registro no equivale a una supervisión financiera completa ni es un seguro para tus monedas. Se prepara un régimen más completo: la recepción de solicitudes estaba prevista para el 30 de septiembre de 2026, y su entrada en vigor se espera el 25 de octubre de 2027.\n\n**Apalancamiento.** Está prohibido vender a los [[Розничный клиент|clientes minoristas]] [[Дериватив|derivados]] sobre criptomonedas. Desde el 8 de octubre de 2025 tienen acceso a notas cotizadas en bolsa sobre criptoactivos, es decir, valores que siguen el precio de una moneda, pero eso no levantó la prohibición de los derivados. Las estrategias del curso que necesitan un futuro, incluido el [[Carry|carry]], siguen siendo solo educativas para un cliente así.\n\n**Datos.** Las plataformas recopilan información según el estándar [[CARF|CARF]] desde el 1 de enero de 2026; los primeros informes deben llegar en mayo de 2027.\n\n**Un error frecuente** es calcular la ganancia por separado en cada exchange. Tienes una sola agrupación por cada token, y para ella hace falta el historial de todas las cuentas y billeteras desde la primera compra.\n\n**Para recordar.** En el Reino Unido los costos se promedian, el intercambio tributa y el año termina el 5 de abril. Lleva una contabilidad común en libras.",
        },
        {
          q: "En distintos años compraste 3 monedas a 1000 libras cada una y 1 moneda por 5000. Mucho después vendiste una por 4000. ¿Cuál es el resultado según la regla del costo agrupado?",
          options: ["Ganancia de 3000 libras", "Ganancia de 2000 libras", "Pérdida de 1000 libras"],
          explain:
            "En la [[Пул стоимости|agrupación]] hay cuatro monedas y 8000 de costos, 2000 por cada una. Una ganancia de 3000 saldría si se diera de baja la compra más antigua; una pérdida, si se diera de baja la última.",
        },
        {
          sources: [
            "HMRC: el impuesto al vender criptoactivos",
            "PANews: tasas del impuesto, resumen",
            "Resumen de las normas británicas: el mínimo exento",
            "FCA: el registro y el nuevo régimen",
            "Lewis Silkin: notas cotizadas y prohibición de derivados",
            "Ryans: la información de las plataformas desde 2026",
          ],
        },
      ],
    },
    "m14-7": {
      title: "Rusia",
      blocks: [
        {
          text: "**Esto es un panorama, no un asesoramiento fiscal.** Las normas cambian cada año, y las fuentes de la lección son de, como muy tarde, mediados de 2026. Antes de decidir, consulta a la administración tributaria de tu país o a un asesor. Los cálculos de los ejemplos están simplificados.\n\nEn Rusia, las normas fiscales para las criptomonedas aparecieron antes que las normas para operar con ellas. De ahí un error muy extendido: como el mercado no está del todo regulado, no habría nada por lo que pagar. Sin embargo, la ley n.º 418-FZ, vigente desde el 1 de enero de 2025, reconoce la [[Цифровая валюта|moneda digital]] como un bien y grava los ingresos que genera. La venta y la minería quedan, además, exentas del impuesto al valor agregado. En la ficha, separa las normas vigentes de lo que, en el momento de nuestras fuentes, era solo un proyecto de ley.",
        },
        null,
        {
          text: "**Tasas.** Según las noticias de prensa sobre la ley, los ingresos por ventas tributan al 13 % hasta 2.4 millones de rublos al año y al 15 % por encima de esa cifra. Es una [[Прогрессивная шкала|escala progresiva]]: la tasa más alta se aplica solo al exceso. Del importe de la venta se restan los gastos de compra, pero solo los que estén respaldados por documentos.\n\n**Ejemplo.** Un residente compró monedas por 1 millón de rublos y las vendió por 4 millones; no tiene otros ingresos que afecten al umbral. Tributan 3 millones. Por los primeros 2.4 millones el impuesto es de 312 000; por los 600 000 restantes, de 90 000. En total, 402 000 rublos.\n\nSupongamos ahora que compró en efectivo a un conocido y no tiene con qué acreditar el gasto. Si tributa todo el importe de la venta, salen 312 000 más el 15 % de 1.6 millones, es decir, 552 000. La falta de documentos le costó 150 000 rublos. Con un trading activo la diferencia es aún más notable: el importe de cien ventas puede ser muchas veces mayor que la ganancia e incluso que el propio capital.\n\nPor eso guarda toda la cadena: el extracto bancario, la ficha de la operación, el informe del exchange, el número de transacción. Esto es especialmente importante en el [[P2P|P2P]]: en el extracto solo se ve una transferencia a un desconocido, y sin los datos de la plataforma es imposible vincularla a una compra de monedas. Qué documentos aceptará la inspección conviene averiguarlo de antemano.\n\n**Plazos.** Los ingresos se indican en la [[Налоговая декларация|declaración de impuestos]] con el formulario 3-NDFL antes del 30 de abril del año siguiente, y el impuesto se paga antes del 15 de julio. Un exchange extranjero no lo hará por ti. Hay que calcular en rublos, así que puede haber ganancia incluso solo por el debilitamiento del rublo.\n\n**Intercambio.** Abogados en ejercicio consideran que cambiar BTC por USDT también genera un ingreso: pagas un bien con otro bien. No encontramos aclaraciones de la propia administración tributaria al respecto. El enfoque prudente es anotar el valor en rublos de cada intercambio y aclarar el procedimiento antes de presentar la declaración. Para la minería hay que averiguar las normas por separado.\n\n**Trading.** En abril de 2026, la Duma Estatal aprobó en primera lectura un proyecto de ley según el cual el Banco de Rusia otorga licencias a los participantes del mercado y se prohíben los pagos con criptomonedas dentro del país. Para los inversores comunes prevé un test, y se debatió un límite de compras de 300 000 rublos al año. No hemos podido confirmar si el proyecto se convirtió en ley, con qué límites ni desde qué fecha. Compruébalo en el sitio web del Banco de Rusia.\n\nLos [[Дериватив|derivados]] vinculados a criptomonedas, según un anuncio del Banco de Rusia de mayo de 2025, solo pueden ofrecerse a [[Квалифицированный инвестор|inversores calificados]] y sin entrega de las propias monedas. Nuestras fuentes no confirman la participación de Rusia en el intercambio [[CARF|CARF]]. Eso no afecta a la obligación de presentar la declaración, y el banco ve de todos modos el dinero que llega a tu tarjeta.\n\n**Un error frecuente** es empezar a reunir documentos el año de la venta. La compra pudo hacerse hace cinco años en un exchange al que ya no te dejan entrar.\n\n**Para recordar.** En Rusia, los ingresos por criptomonedas se declaran por cuenta propia, y el importe del impuesto depende de si puedes demostrar los gastos.",
        },
        {
          q: "El ingreso imponible por la venta de monedas en el año es de 2.5 millones de rublos. ¿Cuál es el impuesto con tasas del 13 % hasta 2.4 millones y del 15 % por encima?",
          options: ["375 000 rublos", "327 000 rublos", "325 000 rublos"],
          explain:
            "Por 2.4 millones se pagan 312 000, y el 15 % se aplica solo a los 100 000 de exceso: otros 15 000. Superar el umbral no eleva la tasa para toda la suma.",
        },
        {
          sources: [
            "Digital Policy Alert: la ley n.º 418-FZ",
            "DexNews: tasas del impuesto, resumen de una nota de TASS",
            "GMT Legal: cómo declarar los ingresos",
            "CryptoreNews: opiniones de abogados sobre el intercambio",
            "ChainCatcher: primera lectura del proyecto de ley",
            "Banco de Rusia: instrumentos para inversores calificados",
          ],
        },
      ],
    },
    "m14-8": {
      title: "Emiratos Árabes Unidos, Singapur y Hong Kong",
      blocks: [
        {
          text: "**Esto es un panorama, no un asesoramiento fiscal.** Las normas cambian cada año, y las fuentes de la lección son de, como muy tarde, mediados de 2026. Antes de decidir, consulta a la administración tributaria de tu país o a un asesor. Los cálculos de los ejemplos están simplificados.\n\nA estas tres jurisdicciones se las suele llamar libres de impuestos. Para las inversiones personales es casi cierto, pero cada una tiene un límite a partir del cual las inversiones se convierten en un [[Предпринимательский доход|negocio]]. Y un impuesto suave no implica en absoluto libre acceso al apalancamiento. En las tres fichas, compara la primera fila con la cuarta.\n\n**Emiratos Árabes Unidos.** Aquí no hay impuesto sobre la renta ni impuesto sobre las [[Прирост капитала|ganancias de capital]] para los particulares. Las empresas pagan un 9 % sobre los beneficios que superan los 375 000 dírhams. Una actividad que ejerce una persona física queda sujeta a este impuesto cuando su facturación anual supera el millón de dírhams, y los ingresos de las inversiones personales no se consideran negocio.",
        },
        null,
        {
          text: "Supongamos que dos personas ganaron 575 000 dírhams cada una. La primera vendió sus propios ahorros en monedas, acumulados hace mucho, y no paga impuestos. La segunda lleva un negocio de cambio con una facturación de varios millones y pagará el 9 % de 200 000, es decir, 18 000.\n\nEn Dubái, los exchanges obtienen su licencia del regulador VARA, y para los [[Дериватив|derivados]] hace falta una autorización aparte. Sus normas del 31 de marzo de 2026 permiten el acceso a ellos a los [[Розничный клиент|clientes minoristas]] con un apalancamiento de no más de cinco. Esta información no se puede trasladar a los demás emiratos. La recopilación de datos según el [[CARF|CARF]] está prevista para 2027, y el primer intercambio, para 2028.\n\n**Singapur.** La ganancia de una inversión personal, por regla general, no tributa, y la ganancia del trading como actividad sí. Se distinguen por el propósito de la compra, la frecuencia de las operaciones y el período de tenencia. El intercambio de una moneda por otra se rige por la misma regla. Una persona que compró una moneda y la vendió cinco años después y otra que vive de operaciones diarias pueden obtener respuestas distintas con la misma ganancia.",
        },
        null,
        {
          text: "Un exchange necesita una licencia del regulador MAS según la ley de servicios de pago. Con los clientes particulares el enfoque es estricto: según medidas que se introdujeron desde mediados de 2024, las plataformas no pueden darles crédito ni apalancamiento, ni aceptar tarjetas de crédito locales. Según estudios del sector, la recopilación de información según el CARF empezará en 2027, y el intercambio, en 2028.\n\n**Hong Kong.** Aquí tampoco hay impuesto sobre las ganancias de capital. Pero el trading que se ejerce como negocio tributa por el impuesto sobre los beneficios si la fuente de esos beneficios está en Hong Kong. El criterio de la autoridad tributaria se expone en la nota aclaratoria DIPN 39.",
        },
        null,
        {
          text: "Una plataforma centralizada que opera en Hong Kong o anuncia allí sus servicios debe tener una licencia de la comisión SFC. Según las normas de febrero de 2026, los [[Бессрочный фьючерс (перп)|futuros perpetuos]] solo están disponibles para inversores profesionales. Un proyecto de ley publicado en mayo de 2026 propone introducir el CARF a partir del 1 de enero de 2027; no hemos confirmado su aprobación.\n\nSobre el intercambio de una moneda por otra en los Emiratos Árabes Unidos y en Hong Kong, nuestras fuentes no dicen nada explícito. Que para un inversor particular no tribute es solo una deducción a partir de la regla general.\n\n**Los beneficios son para los residentes.** Una cuenta en un exchange de Dubái, e incluso una visa local, no ponen fin por sí solas a tu [[Налоговое резидентство|residencia fiscal]] en el país anterior. Si allí siguen tu casa, tu familia y la mayoría de los días vividos, lo más probable es que ese país siga considerando tuyos los ingresos que obtengas. Y algunos países, al marcharte, cobran [[Налог на выезд|un impuesto sobre las ganancias aún no realizadas]]. Hay que averiguar las normas de ambos lados, y antes de mudarse.\n\n**Un error frecuente** es poner en marcha un bot que opera las 24 horas y considerarse un inversor pasivo porque no hay una empresa registrada. La propia actividad puede bastar para que se considere un negocio.\n\n**Para recordar.** Aquí el impuesto cero se apoya en dos condiciones: que de verdad seas residente y que tus operaciones sean de verdad inversiones personales.",
        },
        {
          q: "Una persona vive y trabaja todo el año en un país que grava los ingresos mundiales de sus residentes. Vendió monedas con ganancia en un exchange con licencia de Dubái. ¿Qué pasa con el impuesto?",
          options: [
            "No hay impuesto: la operación se hizo en los Emiratos",
            "El impuesto lo cobra el país donde vive",
            "Hay que pagar el 9 % en los Emiratos, y eso es todo",
          ],
          explain:
            "La dirección del exchange no cambia la [[Налоговое резидентство|residencia]]. Y la tasa del 9 % se refiere a los beneficios empresariales en los Emiratos y no tiene nada que ver con una venta personal.",
        },
        {
          sources: [
            "Aladly: impuestos en los Emiratos y criptomonedas",
            "Afridi & Angell: negocios de personas físicas en los Emiratos",
            "Ronin Legal: licencias de VARA",
            "ACX Compliance: normas de VARA sobre derivados",
            "Sievert Consulting: el CARF en los Emiratos",
            "Crowe: impuestos de los particulares en Singapur",
            "FinReg.sg: licencias de servicios de pago",
            "Bloomberg: restricciones para clientes particulares en Singapur",
            "Followin: el calendario de adhesión al CARF",
            "Tax.hk: impuestos de Hong Kong y criptomonedas",
            "Elliptic: licencias en Hong Kong",
            "Cointelegraph: normas de la SFC sobre los futuros perpetuos",
            "PwC: proyecto de ley de Hong Kong sobre el CARF",
          ],
        },
      ],
    },
    "m14-9": {
      title: "Japón y Suiza",
      blocks: [
        {
          text: "**Esto es un panorama, no un asesoramiento fiscal.** Las normas cambian cada año, y las fuentes de la lección son de, como muy tarde, mediados de 2026. Antes de decidir, consulta a la administración tributaria de tu país o a un asesor. Los cálculos de los ejemplos están simplificados.\n\nLos dos últimos países muestran enfoques opuestos. Japón grava la ganancia, y a veces con mucha fuerza. Suiza normalmente no toca la ganancia de un particular, pero cada año grava el propio patrimonio. En el primero, el impuesto depende de lo que hiciste; en el segundo, de lo que posees.\n\n**Japón.** La ganancia de las criptomonedas pertenece a los «ingresos varios» y tributa según una [[Прогрессивная шкала|escala progresiva]]. En lo más alto llega a cerca del 55 %: un 45 % de impuesto nacional y un 10 % de impuesto local. Es la [[Предельная ставка|tasa marginal]] de los ingresos más altos, no la proporción que entrega cada uno. En la ficha, mírala junto con la fila sobre el intercambio.",
        },
        null,
        {
          text: "El intercambio de una moneda por otra tributa según su valor en yenes en el momento de la operación. Supongamos que cambiaste una moneda comprada por 1 millón de yenes por otra cuando valía 6 millones. Con una tasa media hipotética del 30 %, el impuesto sobre los 5 millones de ganancia es de 1.5 millones. Si al año siguiente la nueva moneda cae un 80 %, solo valdrá 1.2 millones, menos que el importe del impuesto. Cuanto más alta es la tasa, más peligroso es mantener en monedas el dinero destinado a pagarlo.\n\nSe ha propuesto pasar a una tasa única del 20 %, posiblemente a partir de 2028. En mayo de 2026 nuestra fuente todavía no lo consideraba ley, y no hemos confirmado una decisión definitiva. Un titular sobre la reforma no cambia el impuesto del año en curso.\n\nSegún una guía del sector, los exchanges spot se registran según la ley de servicios de pago, y los proveedores de derivados, según la ley de instrumentos financieros; el [[Плечо|apalancamiento]] para particulares no puede superar 2. Japón recopila información según el [[CARF|CARF]] desde el 1 de enero de 2026.\n\n**Suiza.** La [[Прирост капитала|ganancia de capital]] en el patrimonio privado está exenta de impuestos. Pero las monedas deben declararse a su precio de fin de año: forman parte de la base del [[Налог на состояние|impuesto sobre el patrimonio]]. Fíjate en la ficha en esta salvedad.",
        },
        null,
        {
          text: "Supongamos que unas monedas se compraron por 40 000 francos y a fin de año valen 100 000. Con una tasa hipotética del 0.4 % y sin contar deducciones, el impuesto será de 400 francos, aunque no vendiste nada. Si al año siguiente bajan a 30 000, estarás en pérdida y aun así pagarás 120. Consulta en tu cantón la tasa real y el importe exento.\n\nLa exención de la ganancia tampoco es incondicional. Quien sea reconocido como trader profesional según la circular n.º 36 de la Administración Federal de Contribuciones tributa por el impuesto sobre la renta. Si operas a menudo o con dinero prestado, averigua tu estatus de antemano. Sobre el intercambio de monedas nuestras fuentes no dicen nada explícito; que esté exento para un particular es una deducción a partir de la regla general.\n\nEn el país no hay una licencia cripto única: los negocios de cambio se adhieren a un organismo de autorregulación contra el lavado de dinero, y para algunos tipos de actividad hace falta una licencia del regulador FINMA. No encontramos una norma específica sobre el apalancamiento para particulares. En 2026 el CARF no se aplica aquí; podría empezar, como pronto, en 2027.\n\n**Un error frecuente** es no presentar la información porque «de todos modos no hay impuesto sobre la ganancia». La obligación de declarar y la obligación de pagar existen por separado.\n\n**Para recordar.** En cualquier país, plantea las cinco preguntas de nuestras fichas, busca las respuestas en la administración tributaria y en el regulador, y anota la fecha. Es el mismo hábito que en todo el curso: antes de arriesgar dinero, contrasta una afirmación con su fuente y calcula qué pasa si sale mal.",
        },
        {
          q: "Dos inversores particulares, uno en Japón y otro en Suiza, mantuvieron todo el año monedas que se revalorizaron y no hicieron ni una sola operación. ¿A quién de ellos pueden generarle estas monedas un impuesto por ese año?",
          options: ["Solo al residente en Japón", "Solo al residente en Suiza", "A ninguno de los dos"],
          explain:
            "El impuesto japonés sobre la ganancia surge al vender o intercambiar. El [[Налог на состояние|impuesto sobre el patrimonio]] suizo se calcula sobre el valor de los bienes a fin de año, aunque no haya habido operaciones.",
        },
        {
          sources: [
            "Wag3s: el impuesto en Japón y la reforma propuesta",
            "FinWiki: licencias y apalancamiento en Japón",
            "CoinsPaid Media: 48 países empiezan a recopilar datos",
            "Tax Law Blog: aclaración de la administración tributaria de Zúrich",
            "Bucher Tax: el estatus de trader profesional",
            "Morgan Hartley Consulting: licencias en Suiza",
            "Regfollower: los plazos del CARF en Suiza",
          ],
        },
      ],
    },
  },
};
