<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Corvane::FileFailure::WriteFailure</name>
    <message>
        <source>%1 bytes are needed, but the folder %2 has only %3 bytes free.</source>
        <translation>Es werden %1 Bytes benötigt, aber der Ordner %2 hat nur %3 Bytes frei.</translation>
    </message>
    <message>
        <source>No space is left on the disk that holds %1.</source>
        <translation>Auf dem Datenträger, der %1 enthält, ist kein Speicherplatz mehr frei.</translation>
    </message>
    <message>
        <source>Your disk quota is used up on the disk that holds %1.</source>
        <translation>Ihr Speicherkontingent auf dem Datenträger, der %1 enthält, ist aufgebraucht.</translation>
    </message>
    <message>
        <source>%1 is on a file system mounted read-only: nothing can be written there.</source>
        <translation>%1 liegt auf einem schreibgeschützt eingehängten Dateisystem: Dort kann nichts geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Writing in %1 failed: %2.</source>
        <translation>Das Schreiben in %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Sie dürfen nicht in %1 schreiben.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1 (owner %2, mode %3).</source>
        <translation>Sie dürfen nicht in den Ordner %1 schreiben (Eigentümer %2, Modus %3).</translation>
    </message>
    <message>
        <source>You may not write the file %1 (owner %2, mode %3).</source>
        <translation>Sie dürfen die Datei %1 nicht schreiben (Eigentümer %2, Modus %3).</translation>
    </message>
</context>
<context>
    <name>Corvane::UpdateChecker::VersionUpdater</name>
    <message>
        <source>The kit received has the SHA-256 digest %1, but the server&apos;s check file gives %2: the kit is damaged or not the one announced.</source>
        <translation>Das empfangene Paket hat den SHA-256-Hashwert %1, die Prüfdatei des Servers nennt aber %2: Das Paket ist beschädigt oder nicht das angekündigte.</translation>
    </message>
    <message>
        <source>The kit could not be put in place as %1: %2.</source>
        <translation>Das Paket konnte nicht als %1 abgelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Globals</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Zip::Unzipper</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a readable zip archive (%1)</source>
        <translation>kein lesbares ZIP-Archiv (%1)</translation>
    </message>
    <message>
        <source>refused member name &quot;%1&quot;</source>
        <translation>Elementname „%1“ abgelehnt</translation>
    </message>
    <message>
        <source>no member &quot;%1&quot;</source>
        <translation>kein Element „%1“</translation>
    </message>
    <message>
        <source>the size of &quot;%1&quot; cannot be read</source>
        <translation>die Größe von „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 bytes, at most %3 are read)</source>
        <translation>„%1“ ist zu groß (%2 Byte, höchstens %3 werden gelesen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2)</source>
        <translation>„%1“ kann nicht entpackt werden (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>„%1“ ist beschädigt</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>kein Archiv geöffnet</translation>
    </message>
</context>
</TS>
