<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Corvane::FileFailure::WriteFailure</name>
    <message>
        <source>%1 bytes are needed, but the folder %2 has only %3 bytes free.</source>
        <translation>Se necesitan %1 bytes, pero la carpeta %2 solo tiene %3 bytes libres.</translation>
    </message>
    <message>
        <source>No space is left on the disk that holds %1.</source>
        <translation>No queda espacio en el disco que contiene %1.</translation>
    </message>
    <message>
        <source>Your disk quota is used up on the disk that holds %1.</source>
        <translation>Su cuota está agotada en el disco que contiene %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system mounted read-only: nothing can be written there.</source>
        <translation>%1 está en un sistema de archivos montado en solo lectura: no se puede escribir nada allí.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Writing in %1 failed: %2.</source>
        <translation>La escritura en %1 ha fallado: %2.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>No tiene permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1 (owner %2, mode %3).</source>
        <translation>No tiene permiso para escribir en la carpeta %1 (propietario %2, modo %3).</translation>
    </message>
    <message>
        <source>You may not write the file %1 (owner %2, mode %3).</source>
        <translation>No tiene permiso para escribir el archivo %1 (propietario %2, modo %3).</translation>
    </message>
</context>
<context>
    <name>Corvane::UpdateChecker::VersionUpdater</name>
    <message>
        <source>The kit received has the SHA-256 digest %1, but the server&apos;s check file gives %2: the kit is damaged or not the one announced.</source>
        <translation>El kit recibido tiene el resumen SHA-256 %1, pero el archivo de comprobación del servidor indica %2: el kit está dañado o no es el anunciado.</translation>
    </message>
    <message>
        <source>The kit could not be put in place as %1: %2.</source>
        <translation>No se pudo colocar el kit como %1: %2.</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Globals</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Zip::Unzipper</name>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a readable zip archive (%1)</source>
        <translation>no es un archivo zip legible (%1)</translation>
    </message>
    <message>
        <source>refused member name &quot;%1&quot;</source>
        <translation>nombre de entrada &quot;%1&quot; rechazado</translation>
    </message>
    <message>
        <source>no member &quot;%1&quot;</source>
        <translation>no existe la entrada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the size of &quot;%1&quot; cannot be read</source>
        <translation>no se puede leer el tamaño de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 bytes, at most %3 are read)</source>
        <translation>&quot;%1&quot; es demasiado grande (%2 bytes, se leen como máximo %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2)</source>
        <translation>no se puede descomprimir &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>&quot;%1&quot; está dañado</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>no hay ningún archivo comprimido abierto</translation>
    </message>
</context>
</TS>
