<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Corvane::FileFailure::WriteFailure</name>
    <message>
        <source>%1 bytes are needed, but the folder %2 has only %3 bytes free.</source>
        <translation>%1 octets sont nécessaires, mais le dossier %2 n&apos;a que %3 octets libres.</translation>
    </message>
    <message>
        <source>No space is left on the disk that holds %1.</source>
        <translation>Il ne reste plus d&apos;espace sur le disque qui contient %1.</translation>
    </message>
    <message>
        <source>Your disk quota is used up on the disk that holds %1.</source>
        <translation>Votre quota est épuisé sur le disque qui contient %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system mounted read-only: nothing can be written there.</source>
        <translation>%1 se trouve sur un système de fichiers monté en lecture seule : rien ne peut y être écrit.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Writing in %1 failed: %2.</source>
        <translation>L&apos;écriture dans %1 a échoué : %2.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1 (owner %2, mode %3).</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans le dossier %1 (propriétaire %2, mode %3).</translation>
    </message>
    <message>
        <source>You may not write the file %1 (owner %2, mode %3).</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire le fichier %1 (propriétaire %2, mode %3).</translation>
    </message>
</context>
<context>
    <name>Corvane::UpdateChecker::VersionUpdater</name>
    <message>
        <source>The kit received has the SHA-256 digest %1, but the server&apos;s check file gives %2: the kit is damaged or not the one announced.</source>
        <translation>Le kit reçu a l&apos;empreinte SHA-256 %1, mais le fichier de contrôle du serveur indique %2 : le kit est endommagé ou n&apos;est pas celui annoncé.</translation>
    </message>
    <message>
        <source>The kit could not be put in place as %1: %2.</source>
        <translation>Le kit n&apos;a pas pu être mis en place sous %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Globals</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Zip::Unzipper</name>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a readable zip archive (%1)</source>
        <translation>pas une archive ZIP lisible (%1)</translation>
    </message>
    <message>
        <source>refused member name &quot;%1&quot;</source>
        <translation>nom d&apos;élément «&#xa0;%1&#xa0;» refusé</translation>
    </message>
    <message>
        <source>no member &quot;%1&quot;</source>
        <translation>aucun élément «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the size of &quot;%1&quot; cannot be read</source>
        <translation>la taille de «&#xa0;%1&#xa0;» ne peut pas être lue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 bytes, at most %3 are read)</source>
        <translation>«&#xa0;%1&#xa0;» est trop volumineux (%2 octets, au plus %3 sont lus)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2)</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être décompressé (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>aucune archive n&apos;est ouverte</translation>
    </message>
</context>
</TS>
