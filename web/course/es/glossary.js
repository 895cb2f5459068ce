export const SRC = "0d9bd854";

export default {
  Криптовалюта: [
    "Criptomoneda",
    "Activo digital cuyos derechos están registrados en una blockchain. Dispone de él quien tiene la clave.",
  ],
  DeFi: [
    "DeFi",
    "Finanzas descentralizadas: intercambio, préstamos y otros servicios que prestan contratos inteligentes, y no un banco o un exchange.",
  ],
  "Торговая идея": [
    "Idea de trading",
    "Suposición sobre el comportamiento del precio, escrita como una regla precisa: cuándo comprar, cuándo vender y por qué importe.",
  ],
  Бэктест: [
    "Backtest",
    "Cálculo de lo que habría dado una regla de trading con los precios del pasado. Ayuda a descartar ideas débiles, pero no promete resultados en el futuro.",
  ],
  Эталон: [
    "Referencia",
    "Alternativa sencilla con la que se compara una estrategia en el mismo período: mantener la misma moneda, mantener BTC o quedarse en efectivo.",
  ],
  Доходность: [
    "Rentabilidad",
    "Variación del capital, en porcentaje del importe inicial, durante un plazo dado. Pasar de 1000 a 1200 es una rentabilidad del 20 %.",
  ],
  Волатильность: [
    "Volatilidad",
    "Amplitud de las oscilaciones del precio. Indica cuánto suele cambiar, pero no en qué dirección.",
  ],
  Комиссия: [
    "Comisión",
    "Pago al exchange, a un servicio o a la red por una operación. Se cobra tanto si la operación dio ganancia como si no.",
  ],
  Проскальзывание: [
    "Deslizamiento",
    "Diferencia entre el precio con el que contabas y el precio de ejecución. Crece con el tamaño de la orden y con los movimientos bruscos del mercado.",
  ],
  Блокчейн: [
    "Blockchain",
    "Registro común de operaciones del que guardan y verifican copias participantes independientes. Los registros se agrupan en bloques, y cada bloque hace referencia al anterior.",
  ],
  Блок: ["Bloque", "Lote de transacciones que se añade entero a la blockchain junto con el hash del bloque anterior."],
  Хеш: ["Hash", "Huella corta de los datos, de longitud fija. Cualquier cambio en los datos la vuelve irreconocible."],
  Nonce: [
    "Nonce",
    "Número del bloque que el minero va probando hasta dar con un hash adecuado. En Ethereum también se llama así al número de orden de las transacciones enviadas desde una misma dirección.",
  ],
  Транзакция: [
    "Transacción",
    "Instrucción firmada que se da a la red: transferir monedas o llamar a un contrato inteligente. Una vez registrada de forma definitiva, no se puede anular.",
  ],
  Узел: [
    "Nodo",
    "Equipo que guarda una copia de la blockchain y verifica por sí mismo los bloques y las transacciones según las reglas de la red.",
  ],
  Консенсус: [
    "Consenso",
    "Reglas con las que nodos independientes llegan a una misma versión del historial de transacciones.",
  ],
  "Proof-of-Work": [
    "Proof-of-Work",
    "Prueba de trabajo: el derecho a añadir un bloque lo obtiene quien primero resuelve un problema probando valores uno tras otro. Protegen la red los costos en equipos y energía.",
  ],
  "Proof-of-Stake": [
    "Proof-of-Stake",
    "Prueba de participación: crean y confirman los bloques participantes que han depositado un colateral en monedas de la red. Si hacen trampa, se les quita el colateral.",
  ],
  Майнинг: [
    "Minería",
    "Búsqueda de bloques probando hashes uno tras otro en una red con Proof-of-Work, a cambio de monedas nuevas y comisiones.",
  ],
  Валидатор: [
    "Validador",
    "Participante de una red con Proof-of-Stake que ha depositado un colateral, propone bloques y vota los de otros.",
  ],
  Подтверждение: [
    "Confirmación",
    "El bloque que contiene tu transacción y cada bloque posterior. Cuantas más confirmaciones, más difícil es anularla.",
  ],
  "Атака 51 %": [
    "Ataque del 51 %",
    "Control de la mayor parte de la potencia de la red. Permite reescribir bloques recientes y bloquear transferencias, pero no falsificar firmas ajenas.",
  ],
  Bitcoin: ["Bitcoin", "Red con Proof-of-Work y su moneda, BTC, cuya emisión está limitada a 21 millones."],
  Халвинг: [
    "Halving",
    "Reducción a la mitad de la recompensa por bloque. En la red Bitcoin ocurre cada 210 000 bloques, aproximadamente una vez cada cuatro años.",
  ],
  Эмиссия: [
    "Emisión",
    "Creación de nuevas monedas o tokens. Reduce la participación de los tenedores que no reciben esas monedas nuevas.",
  ],
  Ethereum: [
    "Ethereum",
    "Blockchain en la que se ejecutan contratos inteligentes. Su moneda propia, el ether (ETH), sirve para pagar las operaciones y como colateral de los validadores.",
  ],
  "Смарт-контракт": [
    "Contrato inteligente",
    "Programa en una blockchain que puede guardar activos y disponer de ellos según las reglas de su código.",
  ],
  Токен: [
    "Token",
    "Activo cuyo registro lleva un contrato inteligente en una red ajena. Se identifica por la red y la dirección del contrato, no por su nombre.",
  ],
  Стейблкоин: [
    "Stablecoin",
    "Token cuyo precio debe ser igual al de otro activo, normalmente el dólar. La paridad se sostiene con reservas, colateral o un algoritmo, y puede romperse.",
  ],
  "Потеря привязки": [
    "Pérdida de paridad",
    "Desviación notable del precio de un token respecto del activo al que debe equivaler. Puede ser temporal o definitiva.",
  ],
  Фиат: ["Dinero fiat", "El dinero estatal de siempre: dólares, euros, rublos y otras monedas."],
  Эмитент: ["Emisor", "Quien ha emitido un activo y responde de las promesas ligadas a él."],
  Газ: [
    "Gas",
    "Medida del trabajo de cómputo en Ethereum y redes similares. La comisión es igual al gas consumido multiplicado por su precio.",
  ],
  "Второй уровень (L2)": [
    "Capa 2 (L2)",
    "Red que ejecuta las operaciones por separado de la blockchain principal y se apoya en ella para su confirmación definitiva.",
  ],
  Роллап: [
    "Rollup",
    "Red de capa 2 que registra las transacciones en la blockchain principal en lotes comprimidos y reparte el costo entre los usuarios.",
  ],
  Секвенсор: ["Secuenciador", "Operador de un rollup que recibe las transacciones y decide su orden."],
  Кошелёк: [
    "Billetera",
    "Programa o dispositivo que guarda las claves y firma las transacciones. Las monedas en sí están registradas en la blockchain.",
  ],
  "Кастодиальное хранение": [
    "Custodia de terceros",
    "Forma de custodia en la que las claves las tiene una empresa, y tú solo tienes el derecho a exigirle que te devuelva las monedas.",
  ],
  "Самостоятельное хранение": [
    "Autocustodia",
    "Forma de custodia en la que solo tú tienes las claves. No necesitas permiso para transferir, pero nadie te devolverá el acceso si lo pierdes.",
  ],
  "Приватный ключ": [
    "Clave privada",
    "Número secreto con el que se firman las transacciones. Quien lo conoce dispone de las monedas de la dirección correspondiente.",
  ],
  "Публичный ключ": [
    "Clave pública",
    "Número que se calcula a partir de la clave privada. Permite verificar una firma sin conocer el secreto.",
  ],
  Адрес: [
    "Dirección",
    "Identificador público del destinatario en una blockchain. Con él se pueden enviar monedas y ver el historial de operaciones, pero no gastar nada.",
  ],
  "Сид-фраза": [
    "Frase semilla",
    "Conjunto de palabras, normalmente 12 o 24, del que se derivan todas las claves de la billetera. Da acceso total a las monedas desde cualquier dispositivo.",
  ],
  "Цифровая подпись": [
    "Firma digital",
    "Prueba de que el titular de la clave aprobó precisamente ese mensaje o esa transacción. La firma no revela la clave.",
  ],
  "Обозреватель блоков": [
    "Explorador de bloques",
    "Sitio web donde se pueden ver las transacciones, los saldos de las direcciones y los contratos de una red concreta.",
  ],
  "Отравление адреса": [
    "Envenenamiento de direcciones",
    "Engaño que consiste en colar en tu historial de operaciones una dirección parecida a una conocida, con la esperanza de que la copies.",
  ],
  "Разрешение (approve)": [
    "Aprobación (approve)",
    "Derecho de otra dirección, registrado en la blockchain, a retirar tu token hasta un límite. Sigue vigente hasta que se agota o se revoca.",
  ],
  Permit: [
    "Permit",
    "Forma de otorgar una aprobación para retirar tokens firmando un mensaje, sin una transacción propia y sin pagar gas.",
  ],
  Фишинг: [
    "Phishing",
    "Obtención fraudulenta de contraseñas, de la frase semilla o de una firma mediante un sitio web, un correo o un mensaje falsos.",
  ],
  "Rug pull": [
    "Rug pull",
    "Engaño en el que los creadores de un proyecto se llevan el dinero o la liquidez aportados y dejan a los compradores con un token sin valor.",
  ],
  "Памп и дамп": [
    "Pump and dump",
    "Esquema en el que los organizadores compran una moneda de antemano, inflan su precio con publicidad y se la venden a los compradores que atraen.",
  ],
  "Финансовая пирамида": [
    "Esquema Ponzi",
    "Esquema que paga «rendimientos» con los aportes de los nuevos participantes y se derrumba cuando su llegada se debilita.",
  ],
  "Аппаратный кошелёк": [
    "Billetera de hardware",
    "Dispositivo independiente que guarda las claves y firma las transacciones en su interior, sin pasar las claves al equipo.",
  ],
  "Горячий кошелёк": [
    "Billetera caliente",
    "Billetera cuyas claves están en un dispositivo con acceso a internet. Es cómoda, pero vulnerable al malware.",
  ],
  "Холодное хранение": [
    "Almacenamiento en frío",
    "Forma de custodia en la que las claves nunca llegan a un dispositivo conectado a internet.",
  ],
  Мультиподпись: [
    "Multifirma (multisig)",
    "Regla según la cual una operación necesita las firmas de varias claves, por ejemplo de dos cualesquiera de tres.",
  ],
  "Двухфакторная аутентификация": [
    "Autenticación de dos factores (2FA)",
    "Inicio de sesión que, además de la contraseña, exige una segunda confirmación: un código de una aplicación o una llave física.",
  ],
  P2P: [
    "P2P",
    "Compra o venta directa entre personas. La plataforma suele retener las monedas del vendedor hasta que se confirma el pago.",
  ],
  KYC: [
    "KYC",
    "Verificación de la identidad del cliente mediante documentos, que realizan los exchanges y otros servicios financieros.",
  ],
  "Централизованная биржа (CEX)": [
    "Exchange centralizado (CEX)",
    "Empresa que custodia el dinero de los clientes y casa sus órdenes en su propio servidor. Las operaciones se reflejan en su base de datos, no en la blockchain.",
  ],
  Стакан: ["Libro de órdenes", "Lista de órdenes de compra y de venta pendientes, con sus precios y volúmenes."],
  Спред: [
    "Spread",
    "Diferencia entre el mejor precio de venta y el mejor precio de compra. En los servicios de cambio también se llama así al recargo sobre el tipo de cambio de mercado.",
  ],
  Ликвидность: [
    "Liquidez",
    "Posibilidad de comprar o vender rápido el volumen que necesitas casi sin mover el precio.",
  ],
  "Рыночная заявка": [
    "Orden de mercado",
    "Instrucción de comprar o vender de inmediato a los precios disponibles. El precio final no se conoce de antemano.",
  ],
  "Лимитная заявка": [
    "Orden límite",
    "Instrucción de comprar a un precio no superior al fijado o de vender a uno no inferior. Puede ejecutarse en parte o no ejecutarse en absoluto.",
  ],
  "Стоп-заявка": [
    "Orden stop",
    "Orden que pasa a ser de mercado o límite cuando el precio alcanza un nivel fijado. No garantiza la ejecución a ese nivel.",
  ],
  Мейкер: [
    "Maker",
    "Parte de la operación cuya orden ya estaba en el libro de órdenes. A menudo paga una comisión reducida.",
  ],
  Тейкер: ["Taker", "Parte de la operación que toma una orden que ya estaba en el libro de órdenes."],
  Маркетмейкер: [
    "Creador de mercado",
    "Participante que coloca constantemente órdenes de compra y de venta: gana con el spread y asume el riesgo del movimiento del precio.",
  ],
  "Риск контрагента": [
    "Riesgo de contraparte",
    "Peligro de que el exchange, el emisor u otra parte no pueda o no quiera cumplir una obligación contigo.",
  ],
  "Доказательство резервов": [
    "Prueba de reservas",
    "Informe en el que un exchange muestra sus monedas en una fecha determinada. Sin datos completos sobre sus deudas, no demuestra su solvencia.",
  ],
  "API-ключ": [
    "Clave API",
    "Secreto con el que un programa externo accede a una cuenta en un exchange. Sus permisos se pueden limitar: lectura, trading, retiro.",
  ],
  Спот: ["Spot (mercado spot)", "Mercado en el que se compra y se vende el propio activo con liquidación inmediata."],
  Дериватив: [
    "Derivado",
    "Contrato cuyo valor depende del precio de otro activo; por ejemplo, un futuro o una opción.",
  ],
  Фьючерс: [
    "Futuro",
    "Contrato negociado en un exchange por el que una parte gana si sube el precio del activo, y la otra, si baja. Se abre con colateral y puede tener vencimiento o ser perpetuo.",
  ],
  "Срочный фьючерс": [
    "Futuro con vencimiento",
    "Futuro con una fecha de liquidación fijada. Para esa fecha, su precio converge con el precio spot.",
  ],
  Лонг: ["Long (posición larga)", "Posición que da ganancia cuando el precio sube y pérdida cuando baja."],
  "Поддерживающая маржа": [
    "Margen de mantenimiento",
    "Saldo mínimo de colateral con el que el exchange todavía no cierra la posición de forma forzosa.",
  ],
  "Изолированная маржа": [
    "Margen aislado",
    "Modo en el que una posición arriesga solo el colateral que se le ha asignado.",
  ],
  "Кросс-маржа": [
    "Margen cruzado",
    "Modo en el que toda la cuenta de trading sirve de colateral común. Una sola posición fallida puede llevársela entera.",
  ],
  "Маркировочная цена": [
    "Precio de marca",
    "Precio calculado del contrato con el que el exchange valora las posiciones y activa las liquidaciones. Se basa en los precios de varios mercados.",
  ],
  "Децентрализованная биржа (DEX)": [
    "Exchange descentralizado (DEX)",
    "Contratos inteligentes para intercambiar tokens directamente desde la billetera, sin entregar el dinero en custodia a una empresa.",
  ],
  "Пул ликвидности": [
    "Pool de liquidez",
    "Reserva de tokens en un contrato inteligente con la que cualquiera puede operar.",
  ],
  AMM: [
    "AMM",
    "Creador de mercado automatizado: contrato que calcula el tipo de cambio con una fórmula a partir de las reservas del pool, sin libro de órdenes.",
  ],
  "Поставщик ликвидности": [
    "Proveedor de liquidez",
    "Quien ha depositado tokens en un pool. Recibe una parte de las comisiones y asume los cambios en la composición y el valor de las reservas.",
  ],
  Своп: ["Swap", "Intercambio de un token por otro en una sola transacción en un exchange descentralizado."],
  Арбитраж: [
    "Arbitraje",
    "Compra de un activo donde está más barato y venta donde está más caro. Iguala los precios entre plataformas.",
  ],
  "Влияние на цену": [
    "Impacto en el precio",
    "Empeoramiento del tipo de cambio causado por tu propia operación. Es mayor cuanto más grande es la operación en comparación con el pool o el libro de órdenes.",
  ],
  "Допуск проскальзывания": [
    "Tolerancia de deslizamiento",
    "Ajuste del intercambio: cuánto menos de la cantidad mostrada aceptas recibir. Si el resultado es peor, el intercambio se cancela.",
  ],
  "Непостоянные потери": [
    "Pérdida impermanente",
    "Desventaja de una participación en un pool frente a simplemente mantener los mismos tokens, sin contar las comisiones. Surge cuando cambia la relación entre sus precios y puede quedarse para siempre.",
  ],
  "Концентрированная ликвидность": [
    "Liquidez concentrada",
    "Aporte a un pool que solo funciona dentro de un rango de precios elegido. Fuera de ese rango consta de un solo token y no genera comisiones.",
  ],
  Мемпул: [
    "Mempool",
    "Cola de transacciones enviadas que todavía no han entrado en un bloque. En muchas redes es visible para todos.",
  ],
  MEV: ["MEV", "Beneficio que se obtiene al elegir qué transacciones entran en un bloque y en qué orden."],
  "Сэндвич-атака": [
    "Ataque sándwich",
    "Compra justo antes del intercambio de otra persona y venta justo después. La víctima obtiene un tipo de cambio peor, y la diferencia se la queda el atacante.",
  ],
  Агрегатор: [
    "Agregador",
    "Servicio que busca la ruta de intercambio más ventajosa entre varios pools y puede repartir la operación entre ellos.",
  ],
  Протокол: [
    "Protocolo",
    "En DeFi, conjunto de contratos inteligentes que presta un servicio financiero: intercambio, préstamos, staking.",
  ],
  Залог: [
    "Colateral",
    "Activo que respalda una deuda. Si su valor deja de ser suficiente, el colateral se vende de forma forzosa.",
  ],
  LTV: [
    "LTV",
    "Relación entre la deuda y el valor del colateral. Un préstamo de 1000 dólares con un colateral de 2000 tiene un LTV del 50 %.",
  ],
  "Здоровье займа": [
    "Factor de salud",
    "Valor del colateral multiplicado por el umbral de liquidación y dividido por la deuda. Si baja de uno, el préstamo puede ser liquidado.",
  ],
  "Загрузка пула": [
    "Utilización del pool",
    "Parte de los depósitos que se ha prestado a los prestatarios. Cuanto más alta es, más altas son las tasas y menos dinero queda disponible para retirar.",
  ],
  APR: [
    "APR",
    "Tasa anual sin interés compuesto. En DeFi suele reflejar el ritmo actual al que se acumulan los intereses y cambia constantemente.",
  ],
  APY: [
    "APY",
    "Rendimiento anual suponiendo que lo acumulado se reinvierte y que la tasa se mantiene igual todo el año.",
  ],
  Фарминг: [
    "Farming",
    "Colocación de dinero en protocolos a cambio de recompensas, que suelen pagarse en el token propio del proyecto.",
  ],
  Стейкинг: [
    "Staking",
    "Depósito de monedas como colateral para el funcionamiento de una red con Proof-of-Stake a cambio de una recompensa. En la publicidad se llama así a menudo a cualquier depósito.",
  ],
  "Ликвидный стейкинг": [
    "Staking líquido",
    "Staking a través de un protocolo que entrega un token de recibo. Ese token se puede vender o usar como colateral, pero su precio puede caer por debajo del valor de las monedas.",
  ],
  Слэшинг: [
    "Slashing",
    "Confiscación de una parte o de la totalidad del colateral de un validador por una infracción grave de las reglas de la red.",
  ],
  Мост: [
    "Puente",
    "Servicio para trasladar valor entre blockchains. A menudo bloquea las monedas en una red y emite recibos en otra.",
  ],
  "Обёрнутый токен": [
    "Token envuelto",
    "Token de recibo sobre otro activo, bloqueado en un contrato o en manos de un custodio. Vale mientras el respaldo siga intacto y accesible.",
  ],
  Оракул: ["Oráculo", "Servicio que transmite datos externos a los contratos inteligentes, casi siempre precios."],
  Аудит: [
    "Auditoría",
    "Revisión de una versión concreta del código por especialistas externos. Reduce la probabilidad de errores, pero no los descarta ni asegura contra pérdidas.",
  ],
  "Ключ администратора": [
    "Clave de administrador",
    "Clave con permisos especiales en un contrato: cambiar ajustes o código, detener operaciones y, a veces, disponer de los depósitos.",
  ],
  Альткоин: ["Altcoin", "Cualquier criptomoneda que no sea bitcoin. Las stablecoins no suelen contarse como altcoins."],
  Мемкоин: [
    "Memecoin",
    "Moneda surgida en torno a un chiste o una imagen. No da derecho a ningún ingreso, y su precio se sostiene con la atención del público.",
  ],
  "Токен управления": [
    "Token de gobernanza",
    "Token que da voto en las decisiones sobre el protocolo. Por sí mismo no da derechos sobre sus beneficios ni sobre sus bienes.",
  ],
  Капитализация: [
    "Capitalización de mercado",
    "Precio de la moneda multiplicado por el número de monedas en circulación. No equivale ni al dinero invertido ni a la suma que se podría obtener al vender.",
  ],
  FDV: [
    "FDV",
    "Valoración totalmente diluida: precio del token multiplicado por toda su emisión, incluida la parte que aún no ha entrado en circulación.",
  ],
  Опцион: [
    "Opción",
    "Contrato que da al comprador el derecho a comprar o vender un activo a un precio pactado y obliga al vendedor a liquidarlo.",
  ],
  Колл: [
    "Call (opción de compra)",
    "Opción de compra. Al vencimiento tiene valor si el precio del activo está por encima del strike.",
  ],
  Пут: [
    "Put (opción de venta)",
    "Opción de venta. Al vencimiento tiene valor si el precio del activo está por debajo del strike.",
  ],
  Страйк: ["Strike (precio de ejercicio)", "Precio al que la opción da derecho a comprar o vender el activo."],
  "Премия опциона": [
    "Prima de la opción",
    "Precio de la propia opción. El comprador se la paga al vendedor y no la recupera.",
  ],
  Экспирация: ["Vencimiento", "Momento en que una opción o un futuro con vencimiento termina y se liquida."],
  "Подразумеваемая волатильность": [
    "Volatilidad implícita",
    "Amplitud de las oscilaciones futuras que está incorporada en el precio de mercado de una opción. Cuanto mayor es, más cara es la opción.",
  ],
  Контанго: ["Contango", "Situación en la que un futuro con vencimiento cuesta más que el propio activo."],
  Бэквордация: ["Backwardation", "Situación en la que un futuro con vencimiento cuesta menos que el propio activo."],
  RWA: [
    "RWA",
    "Tokens que representan derechos sobre activos fuera de la blockchain: oro, bonos, inmuebles. Dependen del emisor, del custodio y de la ley.",
  ],
  "Фундаментальный анализ": [
    "Análisis fundamental",
    "Valoración de un activo según lo que hay detrás de él: los derechos del titular, la demanda del producto, los ingresos y las reglas de emisión.",
  ],
  "Выручка протокола": [
    "Ingresos del protocolo",
    "Parte de las comisiones de los usuarios que le queda al protocolo tras pagar a los proveedores de capital. No siempre llega a los tenedores del token.",
  ],
  Сжигание: ["Quema", "Destrucción irreversible de tokens. Reduce la oferta solo si supera a la nueva emisión."],
  Токеномика: [
    "Tokenómica",
    "Reglas de emisión, distribución y uso de un token: cuántos habrá, quién los recibirá y cuándo, y para qué sirve.",
  ],
  Разводнение: ["Dilución", "Reducción de la participación de un tenedor porque entran en circulación nuevos tokens."],
  Вестинг: [
    "Vesting",
    "Calendario según el cual el equipo y los primeros inversores obtienen poco a poco el derecho a disponer de sus tokens.",
  ],
  Разблокировка: [
    "Desbloqueo",
    "Momento en que tokens antes bloqueados quedan disponibles para transferirlos y venderlos.",
  ],
  Нарратив: [
    "Narrativa",
    "Historia popular sobre por qué un activo debería subir. Puede mover el precio, sea cierta o no.",
  ],
  "Ончейн-метрика": [
    "Métrica on-chain",
    "Indicador calculado a partir de los registros de la blockchain: número de direcciones activas, volumen de transferencias, suma de comisiones.",
  ],
  TVL: [
    "TVL",
    "Valor de los activos depositados en un protocolo. Cambia con sus precios y puede contar el mismo dinero varias veces.",
  ],
  "Фиктивная торговля": [
    "Wash trading",
    "Operaciones consigo mismo o concertadas que crean una apariencia de volumen y de demanda.",
  ],
  Аирдроп: [
    "Airdrop",
    "Reparto gratuito de tokens, normalmente por haber usado un servicio en el pasado. Su expectativa infla la actividad, y a menudo hay estafadores que se hacen pasar por uno.",
  ],
  "Японская свеча": [
    "Vela japonesa",
    "Registro de la negociación durante un intervalo de tiempo con cuatro precios: apertura, máximo, mínimo y cierre. La vela no guarda el orden en que se movió el precio dentro del intervalo.",
  ],
  "Тень свечи": [
    "Mecha de la vela",
    "Línea fina que va del cuerpo de la vela al máximo o al mínimo: precios por los que pasó el mercado, pero en los que no se quedó hasta el cierre.",
  ],
  "Объём торгов": ["Volumen de negociación", "Cantidad de monedas que cambiaron de dueño en un período, o su valor."],
  Таймфрейм: ["Temporalidad", "Duración de una vela: por ejemplo, una hora, cuatro horas o un día."],
  "Логарифмическая шкала": [
    "Escala logarítmica",
    "Escala en la que cambios porcentuales iguales ocupan tramos iguales: ir de 1 a 2 ocupa lo mismo que ir de 100 a 200.",
  ],
  Индикатор: ["Indicador", "Valor calculado a partir de precios o volúmenes pasados. Describe lo que ya ocurrió."],
  "Скользящая средняя": [
    "Media móvil",
    "Promedio de los últimos precios de cierre (SMA), que se recalcula en cada vela. Suaviza las oscilaciones, pero va con retraso.",
  ],
  EMA: [
    "EMA",
    "Media móvil exponencial: en ella los precios recientes pesan más que los antiguos, por lo que reacciona más rápido que la simple.",
  ],
  RSI: [
    "RSI",
    "Índice de fuerza relativa: número de 0 a 100 que muestra qué parte del movimiento reciente del precio correspondió a subidas.",
  ],
  "Перекупленность и перепроданность": [
    "Sobrecompra y sobreventa",
    "Nombres convencionales para los valores muy altos y muy bajos de un indicador como el RSI. Hablan del movimiento reciente y no prometen un giro.",
  ],
  "Полосы Боллинджера": [
    "Bandas de Bollinger",
    "Dos líneas por encima y por debajo de una media móvil, normalmente a una distancia de dos desviaciones estándar del precio.",
  ],
  "Стандартное отклонение": [
    "Desviación estándar",
    "Medida de dispersión: cuánto suelen alejarse los valores de su media.",
  ],
  "Канал Дончиана": ["Canal de Donchian", "Precios máximo y mínimo de un número dado de velas anteriores."],
  Параметр: [
    "Parámetro",
    "Número de una regla o un indicador que elige una persona: la longitud de la media, un umbral, la distancia al stop.",
  ],
  "Разминка индикатора": [
    "Calentamiento del indicador",
    "Primeras velas del historial, en las que al indicador aún le faltan datos y no puede haber señales.",
  ],
  "Технический анализ": [
    "Análisis técnico",
    "Intento de juzgar el movimiento futuro del precio a partir de precios y volúmenes pasados.",
  ],
  "Случайное блуждание": [
    "Paseo aleatorio",
    "Serie en la que cada paso siguiente es aleatorio y no depende de los anteriores. En un gráfico se confunde fácilmente con un precio real.",
  ],
  Тренд: [
    "Tendencia",
    "Movimiento prolongado del precio, sobre todo en una dirección. Su inicio y su final solo se ven con fiabilidad a posteriori.",
  ],
  "Поддержка и сопротивление": [
    "Soporte y resistencia",
    "Precios cerca de los cuales antes se detenía la caída (soporte) o la subida (resistencia).",
  ],
  "Предвзятость подтверждения": [
    "Sesgo de confirmación",
    "Tendencia a fijarnos en lo que concuerda con nuestra opinión y a recordarlo, y a pasar por alto el resto.",
  ],
  "Свечная модель": [
    "Patrón de velas",
    "Combinación de una o varias velas de forma determinada a la que se atribuye la capacidad de predecir el precio.",
  ],
  "Базовая частота": [
    "Tasa base",
    "Frecuencia con la que ocurre un suceso por sí solo, sin ninguna señal. Con ella se compara la proporción de pronósticos acertados.",
  ],
  "Торговое правило": [
    "Regla de trading",
    "Descripción inequívoca de la entrada, la salida y el tamaño de la posición, con la que cualquiera que la ejecute hará las mismas operaciones.",
  ],
  Сигнал: [
    "Señal",
    "Momento en que se cumple la condición de entrada o de salida. En el programa se determina al cierre de una vela y se ejecuta en la apertura de la siguiente.",
  ],
  Перерисовка: [
    "Repintado",
    "Cambio de las lecturas pasadas de un indicador al llegar precios nuevos. Por su culpa, el historial parece mejor de lo que fue en realidad.",
  ],
  "Скрытая ставка": [
    "Apuesta oculta",
    "Condición del mercado sin la cual la estrategia deja de ganar: por ejemplo, que el precio suba o que se mantenga dentro de un rango.",
  ],
  Бета: [
    "Beta",
    "Sensibilidad del resultado al precio de la moneda. Con una beta de 0.5, un movimiento de la moneda del 10 % cambia la cuenta, en promedio, un 5 % en el mismo sentido.",
  ],
  "Торговое преимущество": [
    "Ventaja",
    "Capacidad sostenida de obtener, después de costos, más de lo que da una posición pasiva con un riesgo comparable.",
  ],
  "Доля выигрышей": [
    "Tasa de acierto",
    "Proporción de operaciones cerradas con ganancia. Sin el tamaño de las ganancias y de las pérdidas, no dice si la estrategia es rentable.",
  ],
  "Хвостовой риск": [
    "Riesgo de cola",
    "Peligro de una pérdida rara pero muy grande, que puede no aparecer en un historial corto.",
  ],
  "DCA (покупка частями)": [
    "DCA (compras periódicas)",
    "Compra por el mismo importe a intervalos regulares, sea cual sea el precio. Reduce la dependencia del día de entrada, pero no protege de una caída prolongada.",
  ],
  "Усреднение убытка": [
    "Promediar a la baja",
    "Comprar más de un activo que se ha abaratado para bajar el precio medio de entrada. Aumenta la suma que se puede perder.",
  ],
  "Следование за трендом": [
    "Seguimiento de tendencia",
    "Enfoque en el que se compra después de que empieza una subida y se vende después de que empieza una caída, contando con que el movimiento continúe.",
  ],
  Пробой: [
    "Ruptura",
    "Salida del precio por encima de un máximo anterior, por debajo de un mínimo anterior o fuera de los límites de un rango.",
  ],
  Боковик: ["Mercado lateral", "Período en el que el precio oscila dentro de un rango sin una dirección clara."],
  Пила: [
    "Dientes de sierra",
    "Serie de señales falsas en un mercado lateral: la regla compra una y otra vez más caro y vende más barato.",
  ],
  "Возврат к среднему": [
    "Reversión a la media",
    "Suposición de que, tras una desviación brusca, el precio volverá a su nivel habitual, y las estrategias que apuestan a ello.",
  ],
  "Режим рынка": [
    "Régimen de mercado",
    "Carácter predominante del movimiento del precio en un período: subida, caída o mercado lateral. Solo se determina con seguridad a posteriori.",
  ],
  Мартингейл: [
    "Martingala",
    "Aumento de la apuesta después de cada pérdida para recuperarlo todo con una sola ganancia. Una racha de fracasos lo bastante larga destruye la cuenta.",
  ],
  "Рыночно-нейтральная стратегия": [
    "Estrategia neutral al mercado",
    "Estrategia en la que las compras se equilibran con ventas, de modo que el resultado depende poco de la dirección general de los precios.",
  ],
  "Нога сделки": [
    "Pata de la operación",
    "Una de las posiciones que forman una combinación: por ejemplo, la compra en spot o el short del futuro en un carry.",
  ],
  Маркетмейкинг: [
    "Creación de mercado",
    "Colocación simultánea de órdenes de compra y de venta para ganar con la diferencia entre sus precios.",
  ],
  "Неблагоприятный отбор": [
    "Selección adversa",
    "Tendencia de una orden pendiente a ejecutarse sobre todo cuando no le conviene a su dueño: la otra parte sabe más o actúa más rápido.",
  ],
  "Статистический арбитраж": [
    "Arbitraje estadístico",
    "Apuesta a que se acerquen los precios de activos que antes se movían juntos. Nada garantiza ese acercamiento.",
  ],
  "Время под водой": [
    "Tiempo bajo el agua",
    "Tiempo que pasa desde un pico de la cuenta o del precio hasta que se vuelve a ese pico.",
  ],
  "Стоп-лосс": [
    "Stop loss",
    "Orden de cerrar la posición cuando el precio llega a un nivel fijado en tu contra. Limita la pérdida, pero no garantiza el precio de ejecución.",
  ],
  "Тейк-профит": [
    "Take profit",
    "Orden de cerrar la posición con ganancia cuando el precio alcanza el objetivo fijado.",
  ],
  "Риск на сделку": [
    "Riesgo por operación",
    "Parte del capital que se perderá si el stop se ejecuta al precio fijado.",
  ],
  "Размер позиции": [
    "Tamaño de la posición",
    "Cantidad de monedas compradas o vendidas, o su valor total. No es lo mismo que la suma en riesgo.",
  ],
  "Ценовой разрыв": [
    "Gap (hueco de precio)",
    "Salto del precio por encima de niveles intermedios sin que haya operaciones en ellos. Un stop dentro del gap se ejecuta peor de lo fijado.",
  ],
  "Скользящий стоп": [
    "Trailing stop",
    "Stop que sigue al precio a una distancia dada mientras este va a tu favor, y que nunca retrocede.",
  ],
  "Математическое ожидание": [
    "Esperanza matemática",
    "Resultado medio de un intento: se multiplica cada resultado posible por su probabilidad y se suma todo.",
  ],
  Медиана: [
    "Mediana",
    "Punto medio de una serie ordenada: la mitad de los valores es menor y la otra mitad, mayor. A diferencia de la media, apenas depende de los récords aislados.",
  ],
  "Критерий Келли": [
    "Criterio de Kelly",
    "Fórmula de la fracción del capital con la que este crece más rápido en una serie larga de apuestas. Exige conocer las probabilidades con exactitud y admite drawdowns muy profundos.",
  ],
  "Риск разорения": [
    "Riesgo de ruina",
    "Probabilidad de perder una parte del capital tan grande que ya no se puede seguir.",
  ],
  Корреляция: [
    "Correlación",
    "Medida de la concordancia entre dos series, de −1 a 1: cerca de 1 se mueven juntas; cerca de −1, en sentidos opuestos; cerca de 0 no hay relación lineal.",
  ],
  Диверсификация: [
    "Diversificación",
    "Reparto del dinero entre inversiones que pierden por motivos distintos y en momentos distintos.",
  ],
  Портфель: ["Cartera", "Todas las inversiones y el dinero disponible de una persona, considerados como un conjunto."],
  "Рыночный риск": [
    "Riesgo de mercado",
    "Riesgo de una caída general del mercado. No se elimina repartiendo el dinero entre monedas de ese mismo mercado.",
  ],
  "Постоянное плечо": [
    "Apalancamiento constante",
    "Relación fija entre la posición y el capital propio. Para mantenerla, se compra más tras una subida y se vende tras una caída.",
  ],
  "Потери от волатильности": [
    "Arrastre de volatilidad",
    "Lo que el crecimiento del capital se queda por detrás de la rentabilidad media a causa de las oscilaciones: una subida del 10 % y una caída del 10 % juntas dan un −1 %. Con apalancamiento, crece con el cuadrado de este.",
  ],
  Гипотеза: ["Hipótesis", "Suposición formulada de modo que una prueba pueda refutarla."],
  "Пре-регистрация": [
    "Prerregistro",
    "Anotación de la regla, los datos, la referencia y la condición de éxito antes de empezar la prueba. Impide ajustar el objetivo al resultado obtenido.",
  ],
  "Журнал попыток": [
    "Diario de intentos",
    "Lista de todas las pruebas realizadas, incluidas las fallidas. A partir del número de intentos distintos que contiene se calcula el umbral de significancia.",
  ],
  "Заглядывание в будущее": [
    "Sesgo de anticipación",
    "Error de prueba en el que una decisión se basa en información que aún no se conocía en el momento de la operación.",
  ],
  "Ошибка выжившего": [
    "Sesgo de supervivencia",
    "Distorsión de la conclusión porque solo se estudian las monedas, los fondos o los traders que sobrevivieron y no se tienen en cuenta los que desaparecieron.",
  ],
  Делистинг: [
    "Delisting (exclusión de cotización)",
    "Exclusión de una moneda o de un par de un exchange. Después, su historial suele desaparecer de los datos disponibles.",
  ],
  "Множественные проверки": [
    "Pruebas múltiples",
    "Prueba de muchas variantes con los mismos datos. Cuantas más son, más probable es que alguna parezca exitosa por azar.",
  ],
  "Метод Монте-Карло": [
    "Método de Montecarlo",
    "Repetición de un cálculo muchas veces con cambios aleatorios para ver la dispersión de los resultados posibles.",
  ],
  "Эмпирическое p-значение": [
    "Valor p empírico",
    "Proporción de variantes aleatorias que no resultaron peores que la idea probada. Cuanto menor es, más difícil es explicar el resultado por suerte; no es la probabilidad de que la idea sea cierta.",
  ],
  Подгонка: [
    "Sobreajuste",
    "Adaptación de una regla o un modelo a particularidades aleatorias de los datos pasados. Mejora el resultado en el historial, pero no en el futuro.",
  ],
  "Плато параметров": [
    "Meseta de parámetros",
    "Zona de valores vecinos de un parámetro en la que el resultado casi no cambia. Inspira más confianza que un pico aislado.",
  ],
  "Торговые издержки": [
    "Costos de trading",
    "Todo lo que cuesta el propio hecho de operar: comisiones, spread, deslizamiento y costo de tenencia de la posición.",
  ],
  Оборот: [
    "Rotación",
    "Suma total de compras y ventas en un período, a menudo en relación con el capital. Los costos crecen con ella.",
  ],
  "Окно изучения": [
    "Ventana de entrenamiento",
    "Tramo del historial, en una prueba walk-forward, en el que se eligen los parámetros o se entrena el modelo.",
  ],
  "Окно проверки": [
    "Ventana de prueba",
    "Tramo inmediatamente posterior a la ventana de entrenamiento. En él se prueban los parámetros elegidos sin cambiar nada.",
  ],
  "Эффективность walk-forward": [
    "Eficiencia walk-forward",
    "Exceso anual sobre la referencia en las ventanas de prueba dividido por el exceso medio en las ventanas de entrenamiento. Cerca de 1, lo encontrado se mantuvo; cerca de 0 o por debajo, no se repitió.",
  ],
  Бутстреп: [
    "Bootstrap",
    "Estimación de la dispersión de un resultado: con las operaciones disponibles se forman al azar, muchas veces, nuevos conjuntos del mismo tamaño, permitiendo repeticiones.",
  ],
  "Торговый бот": [
    "Bot de trading",
    "Programa que envía por sí mismo órdenes al exchange según reglas dadas. Ejecuta la estrategia, pero no la hace rentable.",
  ],
  API: [
    "API",
    "Conjunto de comandos con el que un programa se comunica con otro: por ejemplo, un bot pide precios al exchange y envía órdenes.",
  ],
  "Сверка позиций": [
    "Conciliación de posiciones",
    "Comparación de los registros propios del bot sobre órdenes y saldos con los datos del exchange.",
  ],
  "Аварийный выключатель": [
    "Interruptor de emergencia",
    "Forma, preparada de antemano, de detener al instante el trading automático o los pagos y de cancelar las órdenes activas.",
  ],
  Задержка: [
    "Latencia",
    "Tiempo que pasa desde un evento en el mercado hasta que tu orden de respuesta llega al exchange.",
  ],
  "Высокочастотная торговля": [
    "Trading de alta frecuencia",
    "Trading automático en el que la ganancia depende de la capacidad de reaccionar fracciones de segundo antes que los demás.",
  ],
  Колокация: [
    "Coubicación",
    "Instalación del equipo de trading junto a los servidores del exchange para lograr la menor latencia posible.",
  ],
  Скальпинг: [
    "Scalping",
    "Operaciones frecuentes de segundos o minutos para aprovechar movimientos muy pequeños del precio. Es extremadamente sensible a los costos y a la latencia.",
  ],
  "Машинное обучение": [
    "Aprendizaje automático",
    "Obtención automática de una regla a partir de ejemplos con respuestas conocidas.",
  ],
  Признак: [
    "Característica",
    "Número que el modelo recibe como entrada: por ejemplo, la rentabilidad de ayer. Debe conocerse en el momento del pronóstico.",
  ],
  "Логистическая регрессия": [
    "Regresión logística",
    "Modelo sencillo que suma las características con pesos ajustados y convierte la suma en la probabilidad de un suceso.",
  ],
  "Метод ближайших соседей": [
    "Método de los vecinos más cercanos",
    "Pronóstico basado en los pocos ejemplos pasados que más se parecen al actual.",
  ],
  "Точность прогноза": [
    "Exactitud del pronóstico",
    "Proporción de respuestas correctas del modelo. No tiene en cuenta ni el tamaño de los movimientos del precio ni los costos.",
  ],
  "Языковая модель": [
    "Modelo de lenguaje",
    "Modelo entrenado con una gran cantidad de textos para continuar un texto y responder preguntas. Que su respuesta sea coherente no garantiza que sea correcta.",
  ],
  "Галлюцинация модели": [
    "Alucinación del modelo",
    "Afirmación verosímil pero inventada de un modelo de lenguaje: un dato, una cifra, un enlace o una dirección.",
  ],
  "Граница знаний модели": [
    "Fecha de corte del conocimiento",
    "Fecha en que terminan los datos de entrenamiento del modelo. De los sucesos posteriores solo se entera por la consulta o mediante herramientas.",
  ],
  MCP: [
    "MCP",
    "Protocolo abierto con el que las aplicaciones que usan modelos de lenguaje se conectan a herramientas y datos externos.",
  ],
  "ИИ-агент": [
    "Agente de IA",
    "Programa basado en un modelo de lenguaje que elige y ejecuta por sí mismo los pasos hacia un objetivo dado con las herramientas a su alcance.",
  ],
  "Внедрение инструкций": [
    "Inyección de instrucciones (prompt injection)",
    "Ataque contra un agente de IA: en una página, un correo u otros datos se coloca un texto que el agente toma por una orden de su dueño.",
  ],
  "Принцип наименьших прав": [
    "Principio de mínimo privilegio",
    "Regla de dar a un programa o a una persona solo el acceso sin el cual no puede realizar su tarea.",
  ],
  "Абстракция счёта": [
    "Abstracción de cuentas",
    "Diseño de billetera en el que es el código el que decide si una operación está permitida: puede comprobar límites, plazos y varias claves distintas.",
  ],
  "Сессионный ключ": [
    "Clave de sesión",
    "Clave adicional de una cuenta inteligente, con permisos limitados y un plazo de validez. El titular puede revocarla con la clave principal.",
  ],
  "Спонсор газа": [
    "Patrocinador de gas",
    "Servicio o contrato que paga la comisión de la red en lugar del usuario, gratis o a cambio de otro token.",
  ],
  "Белый список": [
    "Lista de permitidos",
    "Relación de destinatarios o acciones que están permitidos. Todo lo demás está prohibido.",
  ],
  Микроплатёж: ["Micropago", "Pago de unos pocos centavos o menos; por ejemplo, por una sola solicitud a un servicio."],
  x402: [
    "x402",
    "Estándar abierto de pago de solicitudes web: el servidor responde con el código 402 y el precio, y el cliente repite la solicitud con un pago firmado.",
  ],
  "Платёжный посредник": [
    "Facilitador de pagos",
    "En el estándar x402, servicio que verifica el pago firmado y lo envía a la red sin poder cambiar el importe ni el destinatario.",
  ],
  "Возвратный платёж": [
    "Contracargo",
    "Devolución forzosa de un pago con tarjeta a través del banco tras una disputa con el vendedor. Una transferencia normal en una blockchain no tiene ese procedimiento.",
  ],
  Намерение: [
    "Intención",
    "Instrucción firmada que fija el resultado del intercambio y las peores condiciones aceptables, y deja al solver la forma de lograrlo.",
  ],
  "Исполнитель (солвер)": [
    "Solver",
    "Participante que compite por el derecho a ejecutar la intención de un usuario y gana con la diferencia de precios.",
  ],
  "Голландский аукцион": [
    "Subasta holandesa",
    "Subasta en la que el precio baja poco a poco hasta que alguien lo acepta.",
  ],
  "Пакетный аукцион": [
    "Subasta por lotes",
    "Ejecución conjunta, a un precio único, de las órdenes reunidas durante un intervalo corto, sin ventaja para quien llegó antes.",
  ],
  "Журнал действий": [
    "Registro de acciones",
    "Registro de lo que el agente recibió como entrada, qué herramientas llamó y qué pagos hizo.",
  ],
  "Атака Сивиллы": [
    "Ataque Sybil",
    "Creación, por una sola persona, de muchos participantes en apariencia independientes para inflar reseñas, votos o actividad.",
  ],
  "Налоговое резидентство": [
    "Residencia fiscal",
    "Vínculo de una persona con un país por el que este grava sus ingresos, normalmente los obtenidos en todo el mundo. Lo determina la ley de ese país: según los días de estancia, la vivienda, la familia y otros criterios.",
  ],
  "Налоговое событие": [
    "Hecho imponible",
    "Operación tras la cual la ley exige calcular una ganancia o una pérdida: por ejemplo, una venta o el cobro de una recompensa.",
  ],
  Выбытие: [
    "Enajenación",
    "Fin de la propiedad de un activo: venta, intercambio o pago de una compra con él. Qué tipos de enajenación tributan depende del país.",
  ],
  "Прирост капитала": [
    "Ganancia de capital",
    "Beneficio que se obtiene al vender o intercambiar una inversión por más de lo que costó adquirirla.",
  ],
  "Стоимость приобретения": [
    "Costo de adquisición",
    "Gastos de obtención de un activo que se restan del importe de la venta al calcular la ganancia gravable.",
  ],
  FIFO: ["FIFO", "Método de cálculo en el que se consideran vendidas primero las compras más antiguas."],
  LIFO: ["LIFO", "Método de cálculo en el que se consideran vendidas primero las compras más recientes."],
  "Лицензия криптобиржи": [
    "Licencia de exchange de criptomonedas",
    "Autorización que da el regulador a una empresa concreta para prestar unos servicios concretos. No garantiza ni la seguridad del dinero ni ganancias.",
  ],
  "Розничный клиент": [
    "Cliente minorista",
    "Particular sin la condición de inversor profesional. La ley lo protege más y le limita el acceso a productos de riesgo.",
  ],
  CARF: [
    "CARF",
    "Estándar de la OCDE según el cual las plataformas cripto informan de las operaciones de sus clientes y las administraciones tributarias de distintos países intercambian esa información.",
  ],
  "Прогрессивная шкала": [
    "Escala progresiva",
    "Sistema en el que la renta se divide en tramos y cada tramo siguiente tributa a una tasa más alta.",
  ],
  "Предельная ставка": [
    "Tasa marginal",
    "Tasa del impuesto sobre la siguiente unidad de renta que se gana. Con una escala progresiva suele ser mayor que la tasa media sobre toda la renta.",
  ],
  "Необлагаемый минимум": [
    "Mínimo exento",
    "Parte de la renta anual o de la ganancia de capital por la que no se paga impuesto.",
  ],
  "Контракт на разницу (CFD)": [
    "Contrato por diferencias (CFD)",
    "Contrato con una plataforma para pagar la diferencia entre el precio de apertura y el de cierre, normalmente con apalancamiento. El cliente no recibe el activo en sí.",
  ],
  "Срок владения": [
    "Período de tenencia",
    "Tiempo que pasa desde que se adquiere un activo hasta su enajenación. En algunos países de él depende la tasa o la exención del impuesto.",
  ],
  "Форма 1099-DA": [
    "Formulario 1099-DA",
    "Informe con el que un bróker en EE. UU. comunica a la autoridad tributaria y al cliente las ventas de activos digitales.",
  ],
  MiCA: [
    "MiCA",
    "Reglamento de la Unión Europea sobre los mercados de criptoactivos: requisitos comunes para plataformas y emisores. No establece impuestos.",
  ],
  DAC8: [
    "DAC8",
    "Directiva de la Unión Europea según la cual, desde 2026, las plataformas cripto recopilan información sobre las operaciones de sus clientes para las autoridades tributarias.",
  ],
  "Пул стоимости": [
    "Costo agrupado",
    "Método de cálculo británico: las compras de un mismo token se agrupan y, al vender, se descuenta su costo medio.",
  ],
  "Цифровая валюта": [
    "Moneda digital",
    "Nombre que recibe la criptomoneda en la ley rusa. A efectos fiscales se considera un bien.",
  ],
  "Налоговая декларация": [
    "Declaración de impuestos",
    "Informe de ingresos y gastos del año que una persona presenta a la administración tributaria.",
  ],
  "Квалифицированный инвестор": [
    "Inversor calificado",
    "Persona u organización a la que, por su capital, su experiencia o sus conocimientos, se le abre el acceso a instrumentos más arriesgados.",
  ],
  "Предпринимательский доход": [
    "Ingresos empresariales",
    "Ingresos de una actividad sistemática con ánimo de lucro. Pueden tributar incluso allí donde las inversiones personales están exentas.",
  ],
  "Налог на выезд": [
    "Impuesto de salida",
    "Impuesto que algunos países cobran al perder la residencia, como si los activos se hubieran vendido el día de la partida.",
  ],
  "Налог на состояние": [
    "Impuesto sobre el patrimonio",
    "Impuesto anual sobre el valor de los bienes, que no depende de si hubo ventas o ganancias.",
  ],
};
