<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Corvane::FileFailure::WriteFailure</name>
    <message>
        <source>%1 bytes are needed, but the folder %2 has only %3 bytes free.</source>
        <translation>Servono %1 byte, ma la cartella %2 ha solo %3 byte liberi.</translation>
    </message>
    <message>
        <source>No space is left on the disk that holds %1.</source>
        <translation>Non c&apos;è più spazio sul disco che contiene %1.</translation>
    </message>
    <message>
        <source>Your disk quota is used up on the disk that holds %1.</source>
        <translation>La sua quota è esaurita sul disco che contiene %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system mounted read-only: nothing can be written there.</source>
        <translation>%1 si trova su un file system montato in sola lettura: non vi si può scrivere nulla.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>Writing in %1 failed: %2.</source>
        <translation>La scrittura in %1 non è riuscita: %2.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Non ha il permesso di scrivere in %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1 (owner %2, mode %3).</source>
        <translation>Non ha il permesso di scrivere nella cartella %1 (proprietario %2, modo %3).</translation>
    </message>
    <message>
        <source>You may not write the file %1 (owner %2, mode %3).</source>
        <translation>Non ha il permesso di scrivere il file %1 (proprietario %2, modo %3).</translation>
    </message>
</context>
<context>
    <name>Corvane::UpdateChecker::VersionUpdater</name>
    <message>
        <source>The kit received has the SHA-256 digest %1, but the server&apos;s check file gives %2: the kit is damaged or not the one announced.</source>
        <translation>Il kit ricevuto ha l&apos;impronta SHA-256 %1, ma il file di controllo del server indica %2: il kit è danneggiato o non è quello annunciato.</translation>
    </message>
    <message>
        <source>The kit could not be put in place as %1: %2.</source>
        <translation>Il kit non è stato messo al suo posto come %1: %2.</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Globals</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Zip::Unzipper</name>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>not a readable zip archive (%1)</source>
        <translation>non è un archivio zip leggibile (%1)</translation>
    </message>
    <message>
        <source>refused member name &quot;%1&quot;</source>
        <translation>nome di elemento &quot;%1&quot; rifiutato</translation>
    </message>
    <message>
        <source>no member &quot;%1&quot;</source>
        <translation>elemento &quot;%1&quot; non presente</translation>
    </message>
    <message>
        <source>the size of &quot;%1&quot; cannot be read</source>
        <translation>impossibile leggere la dimensione di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 bytes, at most %3 are read)</source>
        <translation>&quot;%1&quot; è troppo grande (%2 byte, ne vengono letti al massimo %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2)</source>
        <translation>impossibile estrarre &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>&quot;%1&quot; è danneggiato</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>nessun archivio aperto</translation>
    </message>
</context>
</TS>
