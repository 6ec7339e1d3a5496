<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Corvane::Configurator::AdminConfigurator</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Maximum allowed devices per page is %1</source>
        <translation>El número máximo de dispositivos por página es %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected devices?</source>
        <translation>¿Está seguro de que desea eliminar los dispositivos seleccionados?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; device?</source>
        <translation>¿Está seguro de que desea eliminar el dispositivo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all devices?</source>
        <translation>¿Está seguro de que desea eliminar todos los dispositivos?</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::DevicesTreeModel</name>
    <message>
        <source>Gadget</source>
        <translation>Gadget</translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>Parámetros generales</translation>
    </message>
    <message>
        <source>Plant list</source>
        <translation>Lista de instalaciones</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Escenarios</translation>
    </message>
    <message>
        <source>Thermoregulation</source>
        <translation>Termorregulación</translation>
    </message>
    <message>
        <source>Sound system</source>
        <translation>Difusión sonora</translation>
    </message>
    <message>
        <source>Energy data</source>
        <translation>Datos energéticos</translation>
    </message>
    <message>
        <source>Load management</source>
        <translation>Gestión de cargas</translation>
    </message>
    <message>
        <source>Add plant</source>
        <translation>Añadir instalación</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Remove plant</source>
        <translation>Eliminar instalación</translation>
    </message>
    <message>
        <source>Add, remove and set actuators</source>
        <translation>Añadir, eliminar y configurar actuadores</translation>
    </message>
    <message>
        <source>Add, remove and set sensors</source>
        <translation>Añadir, eliminar y configurar sensores</translation>
    </message>
    <message>
        <source>Add, remove and set shutters</source>
        <translation>Añadir, eliminar y configurar persianas</translation>
    </message>
    <message>
        <source>Add, remove and set scenarios</source>
        <translation>Añadir, eliminar y configurar escenarios</translation>
    </message>
    <message>
        <source>Add, remove and set temperature probes</source>
        <translation>Añadir, eliminar y configurar sondas de temperatura</translation>
    </message>
    <message>
        <source>Add, remove and set energy devices</source>
        <translation>Añadir, eliminar y configurar dispositivos de energía</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::BaseDeviceEditDelegate</name>
    <message>
        <source>Maximum allowed characters count for description is %1. The description you entered will be truncated! </source>
        <translation>El número máximo de caracteres permitido para la descripción es %1. ¡La descripción introducida se truncará! </translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::EconomicEvalDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a valid tariff: it is a number from %2 to %3. The tariff was not changed.</source>
        <translation>&quot;%1&quot; no es una tarifa válida: la tarifa es un número entre %2 y %3. La tarifa no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::GatewayEditDelegate</name>
    <message>
        <source>The password must have 5 to 9 digits. The password was not changed.</source>
        <translation>La contraseña debe tener entre 5 y 9 dígitos. La contraseña no se ha modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid univocal code: it is a whole number of up to 9 digits. The univocal code was not changed.</source>
        <translation>&quot;%1&quot; no es un código único válido: el código único es un número entero de hasta 9 dígitos. El código único no se ha modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid IP address: it has four numbers from 0 to 255, separated by dots, such as 192.168.1.20. The address was not changed.</source>
        <translation>&quot;%1&quot; no es una dirección IP válida: una dirección IP consta de cuatro números del 0 al 255 separados por puntos, como 192.168.1.20. La dirección no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::ScenarioItemEditDelegate</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>CEN</source>
        <translation>CEN</translation>
    </message>
    <message>
        <source>CEN PLUS</source>
        <translation>CEN PLUS</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::SoundSourceEditDelegate</name>
    <message>
        <source>Sound source</source>
        <translation>Fuente sonora</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::ThermoregTemperatureDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a valid minimum temperature: it is a number from %2 to %3. The temperature was not changed.</source>
        <translation>&quot;%1&quot; no es una temperatura mínima válida: la temperatura mínima es un número entre %2 y %3. La temperatura no se ha modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid maximum temperature: it is a number from %2 to %3. The temperature was not changed.</source>
        <translation>&quot;%1&quot; no es una temperatura máxima válida: la temperatura máxima es un número entre %2 y %3. La temperatura no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::BaseEditorDialog</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::EconomicEvalEditor</name>
    <message>
        <source>Economic evaluation</source>
        <translation>Evaluación económica</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::GroupsEditor</name>
    <message>
        <source>A group the device belongs to, from 1 to 255: the device also answers the commands sent to the group. 0: no group.</source>
        <translation>Un grupo al que pertenece el dispositivo, de 1 a 255: el dispositivo también responde a las órdenes enviadas al grupo. 0: ningún grupo.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::LanguageComboEditor</name>
    <message>
        <source>%1 (not offered)</source>
        <translation>%1 (no ofrecido)</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::ScheduledScenarioEditor</name>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::SoundSystemEditor</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sound source %1</source>
        <translation>Fuente sonora %1</translation>
    </message>
    <message>
        <source>Maximum number of sound sources is %1</source>
        <translation>El número máximo de fuentes sonoras es %1</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Fuente sonora</translation>
    </message>
    <message>
        <source>There is more than one source with address &quot;%1&quot;</source>
        <translation>Hay más de una fuente con la dirección &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This plant has %1 sound sources, but its sound system takes at most %2. Only the first %2 are shown; confirming this dialog removes the others from the project:
%3</source>
        <translation>Esta instalación tiene %1 fuentes sonoras, pero su sistema de difusión sonora admite como máximo %2. Solo se muestran las %2 primeras; al confirmar este cuadro de diálogo, las demás se eliminarán del proyecto:
%3</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::ThermoregAdvancedEditor</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Oscilación</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::ThermoregCommandsEditor</name>
    <message>
        <source>Favorite command %1</source>
        <translation>Comando favorito %1</translation>
    </message>
    <message>
        <source>Maximum number of commands is %1</source>
        <translation>El número máximo de comandos es %1</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::MainWindow</name>
    <message>
        <source>LanguageName</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Crea un archivo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abre un archivo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the document to disk</source>
        <translation>Guarda el documento en el disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the document with a new name</source>
        <translation>Guarda el documento con otro nombre</translation>
    </message>
    <message>
        <source>&amp;Import data...</source>
        <translation>&amp;Importar datos...</translation>
    </message>
    <message>
        <source>Import from .qrx file</source>
        <translation>Importa datos desde un archivo .qrx</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Sale de la aplicación</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>Load existing configuration</source>
        <translation>Carga una configuración existente</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Activate current configuration</source>
        <translation>Activa la configuración actual</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Brand site</source>
        <translation>Sitio web de la marca</translation>
    </message>
    <message>
        <source>Open brand site</source>
        <translation>Abre el sitio web de la marca</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Default project</source>
        <translation>Proyecto predeterminado</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Proyecto: %1</translation>
    </message>
    <message>
        <source>Current configuration has been changed. Do you want to save it?</source>
        <translation>La configuración actual ha cambiado. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open the specified file!</source>
        <translation>¡No se pudo abrir el archivo especificado!</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Could not find active configuration!</source>
        <translation>¡No se encontró la configuración activa!</translation>
    </message>
    <message>
        <source>&amp;Devices</source>
        <translation>&amp;Dispositivos</translation>
    </message>
    <message>
        <source>The file %1 is intact: it holds what it held before.</source>
        <translation>El archivo %1 está intacto: contiene lo que contenía antes.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Could not copy the active configuration %1 into the working copy %2: %3 The project open in the editor is as it was.</source>
        <translation>No se pudo copiar la configuración activa %1 en la copia de trabajo %2: %3 El proyecto abierto en el editor sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::ProjectActivation</name>
    <message>
        <source>No configuration to activate!</source>
        <translation>¡No hay ninguna configuración que activar!</translation>
    </message>
    <message>
        <source>Activation operation is not allowed when there are errors</source>
        <translation>La activación no está permitida mientras haya errores</translation>
    </message>
    <message>
        <source>The configuration was activated in %1, but other accounts cannot reach it: they may not enter %2, so their programs go on with their own active configuration. Ask your administrator to let every account enter %2.</source>
        <translation>La configuración se ha activado en %1, pero las demás cuentas no pueden alcanzarla: no pueden entrar en %2, así que sus programas siguen con su propia configuración activa. Pida a su administrador que permita a todas las cuentas entrar en %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Configuration activated successfully!</source>
        <translation>¡Configuración activada correctamente!</translation>
    </message>
    <message>
        <source>You are going to overwrite the current active configuration. Do you want to continue?</source>
        <translation>Va a sobrescribir la configuración activa actual. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which does not exist</source>
        <translation>%1 es un enlace simbólico a %2, que no existe</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2 that leads round in a loop or through more symbolic links than are followed</source>
        <translation>%1 es un enlace simbólico a %2 que da vueltas en un bucle o pasa por más enlaces simbólicos de los que se siguen</translation>
    </message>
    <message>
        <source>your account may not enter %1</source>
        <translation>su cuenta no puede entrar en %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>The administrator authorisation needed to write the active configuration into %1 was refused or dismissed. Nothing was changed.</source>
        <translation>La autorización de administrador necesaria para escribir la configuración activa en %1 fue rechazada o cancelada. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Could not write the active configuration into %1: the folder needs administrator privileges, and pkexec, which asks for them, is not installed. Nothing was changed.</source>
        <translation>No se pudo escribir la configuración activa en %1: la carpeta requiere privilegios de administrador, y pkexec, que los solicita, no está instalado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The administrator authorisation needed to write the active configuration into %1 failed (a wrong password, or no PolicyKit agent answered). Nothing was changed.</source>
        <translation>La autorización de administrador necesaria para escribir la configuración activa en %1 ha fallado (una contraseña incorrecta, o ningún agente de PolicyKit ha respondido). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1 with administrator privileges: %2 may be changed by other accounts than root, which could put another folder in its place. Ask your administrator to make it writable by root alone. Nothing was changed.</source>
        <translation>La configuración activa no se escribe en %1 con privilegios de administrador: %2 puede ser modificada por cuentas distintas de root, que podrían poner otra carpeta en su lugar. Pida a su administrador que la haga modificable solo por root. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1: your account may not write in %2 (owner %3, mode %4). Ask its owner or your administrator to let you write in it. Nothing was changed.</source>
        <translation>La configuración activa no se escribe en %1: su cuenta no puede escribir en %2 (propietario %3, modo %4). Pida a su propietario o a su administrador que le deje escribir en ella. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1 with administrator privileges: %2 is a symbolic link to %3 that another account than root owns, which could lead the copy anywhere. Ask your administrator to replace it with a folder or a link of root&apos;s. Nothing was changed.</source>
        <translation>La configuración activa no se escribe en %1 con privilegios de administrador: %2 es un enlace simbólico a %3 que pertenece a una cuenta distinta de root, que podría llevar la copia a cualquier lugar. Pida a su administrador que lo sustituya por una carpeta o un enlace de root. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1: with administrator privileges it is written only into your own configuration folder %2 or into the folder that an administrator names in %3. Nothing was changed.</source>
        <translation>La configuración activa no se escribe en %1: con privilegios de administrador solo se escribe en su propia carpeta de configuración %2 o en la carpeta que un administrador indica en %3. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The active configuration is not written: %1, the folder that an administrator names in %2 for every account, cannot be reached from your account: %3. Nothing was written, there or in your own configuration folder. Ask your administrator to make %1 reachable.</source>
        <translation>La configuración activa no se escribe: %1, la carpeta que un administrador indica en %2 para todas las cuentas, no es accesible desde su cuenta: %3. No se ha escrito nada, ni allí ni en su propia carpeta de configuración. Pida a su administrador que haga accesible %1.</translation>
    </message>
    <message>
        <source>The active configuration written into %1 does not read back as the project activated: another program may have changed it meanwhile.</source>
        <translation>La configuración activa escrita en %1 no se vuelve a leer como el proyecto activado: es posible que otro programa la haya cambiado entretanto.</translation>
    </message>
    <message>
        <source>Could not write the active configuration into %1: the copy made with administrator privileges failed. The active configuration there is as it was.</source>
        <translation>No se pudo escribir la configuración activa en %1: la copia hecha con privilegios de administrador ha fallado. La configuración activa que hay allí sigue como estaba.</translation>
    </message>
    <message>
        <source>Could not write the active configuration into %1: %2 The active configuration there is as it was.</source>
        <translation>No se pudo escribir la configuración activa en %1: %2 La configuración activa que hay allí sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::ProjectFileGuard</name>
    <message>
        <source>The file %1 has changed on disk since it was opened: another program or another person has written it. If you save now, their change is lost. Do you want to overwrite it?</source>
        <translation>El archivo %1 ha cambiado en el disco desde que se abrió: otro programa u otra persona lo ha escrito. Si guarda ahora, ese cambio se perderá. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: you may read it, but not change it. Do you want to save the project under another name?</source>
        <translation>El archivo %1 no se puede escribir: puede leerlo, pero no modificarlo. ¿Desea guardar el proyecto con otro nombre?</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::AddressTreeModel</name>
    <message>
        <source>KWB Address</source>
        <translation>Dirección KWB</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Dirección de interfaz</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::AmplifierAddressModel</name>
    <message>
        <source>Multimedia Address</source>
        <translation>Dirección multimedia</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>Insert multimedia address (A, PF)</source>
        <translation>Introduzca la dirección multimedia (A, PF)</translation>
    </message>
    <message>
        <source>Enter value of A configurator</source>
        <translation>Introduzca el valor del configurador A</translation>
    </message>
    <message>
        <source>Enter value of PF configurator</source>
        <translation>Introduzca el valor del configurador PF</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::BaseAddressTreeModel</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Enter value of A configurator</source>
        <translation>Introduzca el valor del configurador A</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Enter value of PL configurator</source>
        <translation>Introduzca el valor del configurador PL</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Enter value of Level configurator</source>
        <translation>Introduzca el valor del configurador Nivel</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Dirección de interfaz</translation>
    </message>
    <message>
        <source>Enter value of Interface address configurator</source>
        <translation>Introduzca el valor del configurador Dirección de interfaz</translation>
    </message>
    <message>
        <source>Scenario level</source>
        <translation>Nivel de escenario</translation>
    </message>
    <message>
        <source>Set scenario level</source>
        <translation>Defina el nivel del escenario</translation>
    </message>
    <message>
        <source>Scenario number</source>
        <translation>Número de escenario</translation>
    </message>
    <message>
        <source>Set scenario number</source>
        <translation>Defina el número del escenario</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::BaseTableModel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>PUL</source>
        <translation>PUL</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Fancoil</source>
        <translation>Fancoil</translation>
    </message>
    <message>
        <source>Commands/Parameters</source>
        <translation>Comandos/Parámetros</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Economic evaluation</source>
        <translation>Evaluación económica</translation>
    </message>
    <message>
        <source>Central unit presence</source>
        <translation>Presencia de central</translation>
    </message>
    <message>
        <source>KWB Address</source>
        <translation>Dirección KWB</translation>
    </message>
    <message>
        <source>Set device address</source>
        <translation>Defina la dirección del dispositivo</translation>
    </message>
    <message>
        <source>Select device type</source>
        <translation>Seleccione el tipo de dispositivo</translation>
    </message>
    <message>
        <source>Set device description</source>
        <translation>Defina la descripción del dispositivo</translation>
    </message>
    <message>
        <source>Set PUL configurator value</source>
        <translation>Defina el valor del configurador PUL</translation>
    </message>
    <message>
        <source>Set groups that this device belongs to</source>
        <translation>Defina los grupos a los que pertenece este dispositivo</translation>
    </message>
    <message>
        <source>Set whether the zone has a fancoil</source>
        <translation>Establecer si la zona tiene un fancoil</translation>
    </message>
    <message>
        <source>Set the favourite commands of an air conditioner, or the parameters of an advanced one</source>
        <translation>Establecer los comandos favoritos de un aire acondicionado, o los parámetros de uno avanzado</translation>
    </message>
    <message>
        <source>Set the unit the meter counts in</source>
        <translation>Establecer la unidad en la que cuenta el contador</translation>
    </message>
    <message>
        <source>Set what the meter measures</source>
        <translation>Establecer qué mide el contador</translation>
    </message>
    <message>
        <source>Set whether the consumption is also shown as a cost, and its currency and tariff</source>
        <translation>Establecer si el consumo se muestra también como coste, y su moneda y tarifa</translation>
    </message>
    <message>
        <source>Set whether a central unit manages the load</source>
        <translation>Establecer si una central gestiona la carga</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::EconomicEvalTableModel</name>
    <message>
        <source>Presence</source>
        <translation>Presencia</translation>
    </message>
    <message>
        <source>Set whether economic evaluation will be shown</source>
        <translation>Defina si se mostrará la evaluación económica</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Set the currency</source>
        <translation>Defina la moneda</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Set the tariff</source>
        <translation>Defina la tarifa</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::EnergyTableModel</name>
    <message>
        <source>Enabled</source>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitada</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::GatewayTreeModel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Tipo de dirección</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Univocal Code</source>
        <translation>Código único</translation>
    </message>
    <message>
        <source>PRAVIK Password</source>
        <translation>Contraseña PRAVIK</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Set the name of the plant</source>
        <translation>Defina el nombre de la instalación</translation>
    </message>
    <message>
        <source>Choose between static and dynamic (UPnP) IP address</source>
        <translation>Elija entre dirección IP estática y dinámica (UPnP) </translation>
    </message>
    <message>
        <source>Set IP address of WebServer</source>
        <translation> Defina la dirección IP del WebServer</translation>
    </message>
    <message>
        <source>Set Univocal Code of WebServer</source>
        <translation>Defina el código único del WebServer</translation>
    </message>
    <message>
        <source>Set PravikNet password. It must be 5 to 9 characters long. Only digits are allowed.</source>
        <translation>Defina la contraseña de PravikNet. Debe tener entre 5 y 9 caracteres. Solo se permiten dígitos.</translation>
    </message>
    <message>
        <source>Set whether WebServer will be visible in the application</source>
        <translation>Defina si el WebServer será visible en la aplicación</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::GenParametersModel</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Set the language of the application</source>
        <translation>Defina el idioma de la aplicación</translation>
    </message>
    <message>
        <source>Set the temperature unit that will be displayed</source>
        <translation>Defina la unidad de temperatura que se mostrará</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::LoadTableModel</name>
    <message>
        <source>Enabled</source>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitada</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::PlantListModel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Set the name of the plant</source>
        <translation>Defina el nombre de la instalación</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenarioAddressTableModel</name>
    <message>
        <source>Scenario command</source>
        <translation>Comando de escenario</translation>
    </message>
    <message>
        <source>Scenario number</source>
        <translation>Número de escenario</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Dirección de interfaz</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenarioItemModel</name>
    <message>
        <source>Presence</source>
        <translation>Presencia</translation>
    </message>
    <message>
        <source>Command type</source>
        <translation>Tipo de comando</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Button number</source>
        <translation>Número de pulsador</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>CEN PLUS</source>
        <translation>CEN PLUS</translation>
    </message>
    <message>
        <source>CEN</source>
        <translation>CEN</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Set whether scenario is available</source>
        <translation>Defina si el escenario está disponible</translation>
    </message>
    <message>
        <source>Set the command type</source>
        <translation>Defina el tipo de comando</translation>
    </message>
    <message>
        <source>Set the KWB Address</source>
        <translation>Defina la dirección KWB</translation>
    </message>
    <message>
        <source>Set the number of the button the command presses</source>
        <translation>Establecer el número del pulsador que acciona la orden</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenarioPlusAddressModel</name>
    <message>
        <source>Scenario PLUS command</source>
        <translation>Comando de escenario PLUS</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Set the address of the Scenario PLUS</source>
        <translation>Defina la dirección del escenario PLUS</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenariosTableModel</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Set the scenario&apos;s address; for a scheduled scenario, the commands that enable, disable, start and stop it</source>
        <translation>Establecer la dirección del escenario; para un escenario programado, las órdenes que lo activan, desactivan, inician y detienen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScheduledCENAddressModel</name>
    <message>
        <source>CEN command address</source>
        <translation>Dirección del comando CEN</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Dirección de interfaz</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::SoundSourceDeviceModel</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Assign an address to the sound source</source>
        <translation>Asigne una dirección a la fuente sonora</translation>
    </message>
    <message>
        <source>Set the description of the sound source</source>
        <translation>Defina la descripción de la fuente sonora</translation>
    </message>
    <message>
        <source>Choose the proper source type</source>
        <translation>Elija el tipo de fuente adecuado</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::SoundSystemModel</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>%1 source(s) configured</source>
        <translation>Fuentes configuradas: %1</translation>
    </message>
    <message>
        <source>No source configured</source>
        <translation>Ninguna fuente configurada</translation>
    </message>
    <message>
        <source>Set the type of the sound system</source>
        <translation>Defina el tipo de difusión sonora</translation>
    </message>
    <message>
        <source>Set the sources of the sound system</source>
        <translation>Defina las fuentes de la difusión sonora</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::TempSensorExtAddressModel</name>
    <message>
        <source>KWB Address</source>
        <translation>Dirección KWB</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Enter value of N configurator</source>
        <translation>Introduzca el valor del configurador N</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::TempSensorNAddressModel</name>
    <message>
        <source>KWB Address</source>
        <translation>Dirección KWB</translation>
    </message>
    <message>
        <source>ZA</source>
        <translation>ZA</translation>
    </message>
    <message>
        <source>ZB</source>
        <translation>ZB</translation>
    </message>
    <message>
        <source>Enter value of ZA configurator</source>
        <translation>Introduzca el valor del configurador ZA</translation>
    </message>
    <message>
        <source>Enter value of ZB configurator</source>
        <translation>Introduzca el valor del configurador ZB</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregFanModel</name>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silenciosa</translation>
    </message>
    <message>
        <source>Set whether the air conditioner offers the fan speed &quot;%1&quot;</source>
        <translation>Establecer si el aire acondicionado ofrece la velocidad del ventilador «%1»</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregModeModel</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Deshumidificación</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilación</translation>
    </message>
    <message>
        <source>Set whether the air conditioner offers the mode &quot;%1&quot;</source>
        <translation>Establecer si el aire acondicionado ofrece el modo «%1»</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregNotControlledAddrModel</name>
    <message>
        <source>Slave</source>
        <translation>Esclavo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>KWB Address</source>
        <translation>Dirección KWB</translation>
    </message>
    <message>
        <source>ZA</source>
        <translation>ZA</translation>
    </message>
    <message>
        <source>ZB</source>
        <translation>ZB</translation>
    </message>
    <message>
        <source>Enter value of %1 configurator</source>
        <translation>Introduzca el valor del configurador %1</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregSwingModel</name>
    <message>
        <source>Presence</source>
        <translation>Presencia</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Set whether the air conditioner has swing</source>
        <translation>Establecer si el aire acondicionado tiene oscilación</translation>
    </message>
    <message>
        <source>Shown only: swing on and off are offered together when the air conditioner has swing</source>
        <translation>Solo se muestra: la oscilación encendida y apagada se ofrecen juntas cuando el aire acondicionado tiene oscilación</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregTemperatureEditModel</name>
    <message>
        <source>Min (%1C)</source>
        <translation>Mín. (%1C)</translation>
    </message>
    <message>
        <source>Max (%1C)</source>
        <translation>Máx. (%1C)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Set the minimum allowed temperature</source>
        <translation>Defina la temperatura mínima permitida</translation>
    </message>
    <message>
        <source>Set the maximum allowed temperature</source>
        <translation>Defina la temperatura máxima permitida</translation>
    </message>
    <message>
        <source>Set temperature change step</source>
        <translation>Defina el paso de variación de la temperatura</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregulationCommandModel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Set the description of the command</source>
        <translation>Defina la descripción del comando</translation>
    </message>
    <message>
        <source>Assign an address to the command</source>
        <translation>Asigne una dirección al comando</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregulationOffCmdModel</name>
    <message>
        <source>Show OFF command</source>
        <translation>Mostrar comando OFF</translation>
    </message>
    <message>
        <source>OFF command address</source>
        <translation>Dirección del comando OFF</translation>
    </message>
    <message>
        <source>Set whether the favourite commands include switching the air conditioner off</source>
        <translation>Establecer si los comandos favoritos incluyen apagar el aire acondicionado</translation>
    </message>
    <message>
        <source>Assign an address to the OFF command</source>
        <translation>Asignar una dirección a la orden de APAGADO</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregulationTableModel</name>
    <message>
        <source>%1 command(s) configured</source>
        <translation>Comandos configurados: %1</translation>
    </message>
    <message>
        <source>Min - %1, Max - %2, Step - %3</source>
        <translation>Mín. - %1, Máx. - %2, Paso - %3</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>WebServer</source>
        <translation>WebServer</translation>
    </message>
    <message>
        <source>Actuator</source>
        <translation>Actuador</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Persiana</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Amplifier</source>
        <translation>Amplificador</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Group </source>
        <translation>Grupo </translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>Presencia</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Tarifa</translation>
    </message>
</context>
</TS>
