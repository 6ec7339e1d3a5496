<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoolComboBox</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyDataTariffControl</name>
    <message>
        <source>Energy data: %1</source>
        <translation>Datos energéticos: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyDataViewControl</name>
    <message>
        <source>Energy data: %1</source>
        <translation>Datos energéticos: %1</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Tot: %1 %2</source>
        <translation>Tot.: %1 %2</translation>
    </message>
    <message>
        <source>Inst: %1 %2</source>
        <translation>Inst.: %1 %2</translation>
    </message>
    <message>
        <source>Avg: %1 %2</source>
        <translation>Media: %1 %2</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 actualizado al %2</translation>
    </message>
    <message>
        <source>Data %1 updated to %2</source>
        <translation>Datos de %1 actualizados al %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Loading data %p%. Please wait...</source>
        <translation>Cargando datos %p%. Espere...</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyTimespanEdit</name>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>Previous 12 months</source>
        <translation>12 meses anteriores</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::InfoControl</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::LoadManagementDataControl</name>
    <message>
        <source>Load data: %1</source>
        <translation>Datos de la carga: %1</translation>
    </message>
    <message>
        <source>Instant consumption: %1 %2</source>
        <translation>Consumo instantáneo: %1 %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Actualizado el %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Desde el %1</translation>
    </message>
    <message>
        <source>Counter %1 (%2): %3</source>
        <translation>Contador %1 (%2): %3</translation>
    </message>
    <message>
        <source>Energy consumption statistics not supported!</source>
        <translation>¡Las estadísticas de consumo energético no son compatibles!</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::PictureStructure</name>
    <message>
        <source>holds a PNG picture whose compressed text and colour profile chunks (zTXt, iTXt, iCCP) take %1 bytes, more than the %2 bytes a picture&apos;s may take</source>
        <translation>contiene una imagen PNG cuyos bloques comprimidos de texto y de perfil de color (zTXt, iTXt, iCCP) ocupan %1 bytes, más de los %2 bytes permitidos para una imagen</translation>
    </message>
    <message>
        <source>holds a JPEG picture of %1 scans, more than the %2 scans a picture may have</source>
        <translation>contiene una imagen JPEG de %1 barridos, más de los %2 barridos que puede tener una imagen</translation>
    </message>
    <message>
        <source>a marker segment shorter than its own length field</source>
        <translation>un segmento de marcador más corto que su propio campo de longitud</translation>
    </message>
    <message>
        <source>fill bytes before a marker</source>
        <translation>bytes de relleno antes de un marcador</translation>
    </message>
    <message>
        <source>bytes between two marker segments</source>
        <translation>bytes entre dos segmentos de marcador</translation>
    </message>
    <message>
        <source>a restart marker outside a scan</source>
        <translation>un marcador de reinicio fuera de un barrido</translation>
    </message>
    <message>
        <source>a marker segment cut short</source>
        <translation>un segmento de marcador truncado</translation>
    </message>
    <message>
        <source>a marker that has no place there</source>
        <translation>un marcador que no tiene cabida ahí</translation>
    </message>
    <message>
        <source>holds a JPEG picture that is not laid out as encoders write it: %1 at byte %2</source>
        <translation>contiene una imagen JPEG que no está dispuesta como la escriben los codificadores: %1 en el byte %2</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinBrowser</name>
    <message>
        <source>Skins not offered:</source>
        <translation>Temas no disponibles:</translation>
    </message>
    <message>
        <source>Not offered: %1</source>
        <translation>No disponibles: %1</translation>
    </message>
    <message>
        <source>%1 (checking skins...)</source>
        <translation>%1 (comprobando temas...)</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinFileCheck</name>
    <message>
        <source>holds %1 bytes, more than the %2 bytes an SVG document may have</source>
        <translation>contiene %1 bytes, más de los %2 bytes que puede tener un documento SVG</translation>
    </message>
    <message>
        <source>is not an SVG document (its root element is &lt;%1&gt;)</source>
        <translation>no es un documento SVG (su elemento raíz es &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>links a style sheet outside the document</source>
        <translation>enlaza una hoja de estilo externa al documento</translation>
    </message>
    <message>
        <source>is not a well-formed SVG document (line %1: %2)</source>
        <translation>no es un documento SVG bien formado (línea %1: %2)</translation>
    </message>
    <message>
        <source>is not an SVG document</source>
        <translation>no es un documento SVG</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot; outside the skin</source>
        <translation>hace referencia a &quot;%1&quot; fuera del tema</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot;, which is not a file of the skin</source>
        <translation>hace referencia a &quot;%1&quot;, que no es un archivo del tema</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>is an SVG document, not a bitmap</source>
        <translation>es un documento SVG, no un mapa de bits</translation>
    </message>
    <message>
        <source>is not a readable picture (%1)</source>
        <translation>no es una imagen legible (%1)</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture, more than the %3 pixels a picture may have</source>
        <translation>contiene una imagen de %1 x %2 píxeles, más de los %3 píxeles que puede tener una imagen</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture of 16 bits a channel, more than the %3 pixels such a picture may have</source>
        <translation>contiene una imagen de %1 x %2 píxeles de 16 bits por canal, más que los %3 píxeles que puede tener una imagen así</translation>
    </message>
    <message>
        <source>embeds a compressed SVG document</source>
        <translation>incrusta un documento SVG comprimido</translation>
    </message>
    <message>
        <source>declares the external entity &quot;%1&quot;</source>
        <translation>declara la entidad externa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>embeds pictures of %1 pixels together, more than the %2 pixels a document&apos;s pictures may have</source>
        <translation>incrusta imágenes de %1 píxeles en total, más que los %2 píxeles que pueden tener las imágenes de un documento</translation>
    </message>
    <message>
        <source>embeds a picture that does not declare its size</source>
        <translation>incrusta una imagen que no declara su tamaño</translation>
    </message>
    <message>
        <source>holds a picture in the %1 format; a skin&apos;s pictures may be PNG or JPEG pictures only</source>
        <translation>contiene una imagen en formato %1; las imágenes de un tema solo pueden ser PNG o JPEG</translation>
    </message>
    <message>
        <source>embeds pictures that carry compressed text and colour profiles which would unpack to as much as %1 bytes; with the %2 pixels of the pictures, that is more than the %3 bytes a document&apos;s pictures may take once decoded</source>
        <translation>incrusta imágenes que llevan texto y perfiles de color comprimidos que se descomprimirían hasta %1 bytes; con los %2 píxeles de las imágenes, es más que los %3 bytes que pueden ocupar las imágenes de un documento una vez decodificadas</translation>
    </message>
    <message>
        <source>would draw %1 elements with its references followed, more than the %2 elements a document may draw</source>
        <translation>dibujaría %1 elementos siguiendo sus referencias, más que los %2 elementos que puede dibujar un documento</translation>
    </message>
    <message>
        <source>would draw %1 pictures with its references followed, more than the %2 pictures a document may draw</source>
        <translation>dibujaría %1 imágenes siguiendo sus referencias, más que las %2 imágenes que puede dibujar un documento</translation>
    </message>
    <message>
        <source>draws an element inside itself through its references</source>
        <translation>dibuja un elemento dentro de sí mismo a través de sus referencias</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinPreview</name>
    <message>
        <source>%1 is not a skin zip file</source>
        <translation>%1 no es un archivo zip de tema</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinSnapshot</name>
    <message>
        <source>The skin %1 is larger than the %2 bytes a skin file may have</source>
        <translation>El tema %1 es mayor que los %2 bytes que puede tener un archivo de tema</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinTrial</name>
    <message>
        <source>The skin %1 takes longer than %2 seconds of processor time to draw, the bound on this computer for a skin of its size</source>
        <translation>El tema %1 tarda más de %2 segundos de tiempo de procesador en dibujarse, el límite en este ordenador para un tema de su tamaño</translation>
    </message>
    <message>
        <source>The skin %1 needs more than %2 MB of memory to draw</source>
        <translation>El tema %1 necesita más de %2 MB de memoria para dibujarse</translation>
    </message>
    <message>
        <source>The skin %1 could not be drawn</source>
        <translation>No se ha podido dibujar el tema %1</translation>
    </message>
    <message>
        <source>The skin %1 could not be tried this time: the computer held its trial up or ended it, which says nothing of the skin. It is tried again next time.</source>
        <translation>El tema %1 no se ha podido probar esta vez: el ordenador retuvo o terminó su prueba, lo que no dice nada del tema. Se probará de nuevo la próxima vez.</translation>
    </message>
    <message>
        <source>The skin %1 was not tried: the skin trial program is missing or does not work</source>
        <translation>El tema %1 no se ha probado: el programa de prueba de temas falta o no funciona</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SplashScreen</name>
    <message>
        <source>Copyright Talvera. All rights reserved.</source>
        <translation>Copyright Talvera. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Copyright Corvane. All rights reserved.</source>
        <translation>Copyright Corvane. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::ThemeResourceValidator</name>
    <message>
        <source>is a document the SVG renderer refuses</source>
        <translation>es un documento que el renderizador SVG rechaza</translation>
    </message>
    <message>
        <source>Cannot open the skin %1: %2</source>
        <translation>No se puede abrir el tema %1: %2</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2</source>
        <translation>Falta el archivo requerido %1 en %2</translation>
    </message>
    <message>
        <source>Required file %1 in %2 cannot be read: %3</source>
        <translation>No se puede leer el archivo requerido %1 en %2: %3</translation>
    </message>
    <message>
        <source>Required file %1 in %2 %3</source>
        <translation>El archivo requerido %1 en %2 %3</translation>
    </message>
    <message>
        <source>The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes a skin&apos;s documents may hold together</source>
        <translation>Los documentos SVG del tema %1 ocupan %2 bytes, más que los %3 bytes que pueden ocupar juntos los documentos de un tema</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures of at least %2 pixels in its SVG documents, more than the %3 pixels a skin&apos;s pictures may have together</source>
        <translation>Los documentos SVG del tema %1 incrustan imágenes de al menos %2 píxeles, más que los %3 píxeles que pueden tener juntas las imágenes de un tema</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2: the skin holds it in the folder %3, but a skin&apos;s files must lie at the top of the zip file (zip the files, not their folder)</source>
        <translation>Falta el archivo requerido %1 en %2: el tema lo contiene en la carpeta %3, pero los archivos de un tema deben estar en el nivel superior del archivo zip (comprima los archivos, no su carpeta)</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures in its SVG documents that carry compressed text and colour profiles which would unpack to as much as %2 bytes; with the %3 pixels of the pictures, that is more than the %4 bytes a skin&apos;s pictures may take together once decoded</source>
        <translation>Los documentos SVG del tema %1 incrustan imágenes que llevan texto y perfiles de color comprimidos que se descomprimirían hasta %2 bytes; con los %3 píxeles de las imágenes, es más que los %4 bytes que pueden ocupar juntas las imágenes de un tema una vez decodificadas</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 elements with the references of its SVG documents followed (%3 takes it over), more than the %4 elements a skin&apos;s documents may draw together</source>
        <translation>El tema %1 dibujaría al menos %2 elementos siguiendo las referencias de sus documentos SVG (%3 lo hace pasar del límite), más que los %4 elementos que pueden dibujar juntos los documentos de un tema</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 pictures with the references of its SVG documents followed (%3 takes it over), more than the %4 pictures a skin&apos;s documents may draw together</source>
        <translation>El tema %1 dibujaría al menos %2 imágenes siguiendo las referencias de sus documentos SVG (%3 lo hace pasar del límite), más que las %4 imágenes que pueden dibujar juntos los documentos de un tema</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::WebServerDataControl</name>
    <message>
        <source>WebServer info: %1</source>
        <translation>Información del WebServer: %1</translation>
    </message>
    <message>
        <source>Device code</source>
        <translation>Código del dispositivo</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Tipo de dirección</translation>
    </message>
    <message>
        <source>Univocal Code</source>
        <translation>Código único</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tiempo de actividad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Link web</source>
        <translation>Enlace web</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fija</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
</context>
<context>
    <name>TemperatureUnitComboBox</name>
    <message>
        <source>Celsius (%1)</source>
        <translation>Celsius (%1)</translation>
    </message>
    <message>
        <source>Fahrenheit (%1)</source>
        <translation>Fahrenheit (%1)</translation>
    </message>
</context>
<context>
    <name>UserConfigurationAreaDialog</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Needs a desktop that shows translucent windows (a compositing manager)</source>
        <translation>Requiere un escritorio que muestre ventanas translúcidas (un gestor de composición)</translation>
    </message>
    <message>
        <source>User configuration area</source>
        <translation>Área de configuración de usuario</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Reload default</source>
        <translation>Recargar proyecto predeterminado</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Gadget dimension</source>
        <translation>Tamaño del gadget</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Gadget transparency</source>
        <translation>Transparencia del gadget</translation>
    </message>
    <message>
        <source>Hide labels after (sec.)</source>
        <translation>Ocultar etiquetas tras (seg.)</translation>
    </message>
    <message>
        <source>Go homepage after (sec.)</source>
        <translation>Volver a la página de inicio tras (seg.)</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Iniciar al arrancar el sistema</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Cambiar tema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
</context>
</TS>
