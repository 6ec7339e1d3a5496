<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Corvane::Configurator::AdminConfigurator</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Maximum allowed devices per page is %1</source>
        <translation>Pro Seite sind höchstens %1 Geräte zulässig</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected devices?</source>
        <translation>Möchten Sie die ausgewählten Geräte wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; device?</source>
        <translation>Möchten Sie das Gerät „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all devices?</source>
        <translation>Möchten Sie wirklich alle Geräte löschen?</translation>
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
        <translation>Allgemeine Parameter</translation>
    </message>
    <message>
        <source>Plant list</source>
        <translation>Anlagenliste</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Thermoregulation</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <source>Sound system</source>
        <translation>Audiosystem</translation>
    </message>
    <message>
        <source>Energy data</source>
        <translation>Energiedaten</translation>
    </message>
    <message>
        <source>Load management</source>
        <translation>Lastmanagement</translation>
    </message>
    <message>
        <source>Add plant</source>
        <translation>Anlage hinzufügen</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Remove plant</source>
        <translation>Anlage entfernen</translation>
    </message>
    <message>
        <source>Add, remove and set actuators</source>
        <translation>Aktoren hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <source>Add, remove and set sensors</source>
        <translation>Sensoren hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <source>Add, remove and set shutters</source>
        <translation>Rollläden hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <source>Add, remove and set scenarios</source>
        <translation>Szenen hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <source>Add, remove and set temperature probes</source>
        <translation>Temperaturfühler hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <source>Add, remove and set energy devices</source>
        <translation>Energiegeräte hinzufügen, entfernen und einstellen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::BaseDeviceEditDelegate</name>
    <message>
        <source>Maximum allowed characters count for description is %1. The description you entered will be truncated! </source>
        <translation>Die Beschreibung darf höchstens %1 Zeichen lang sein. Die eingegebene Beschreibung wird gekürzt!</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::EconomicEvalDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a valid tariff: it is a number from %2 to %3. The tariff was not changed.</source>
        <translation>„%1“ ist kein gültiger Tarif: Zulässig ist eine Zahl von %2 bis %3. Der Tarif wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::GatewayEditDelegate</name>
    <message>
        <source>The password must have 5 to 9 digits. The password was not changed.</source>
        <translation>Das Passwort muss aus 5 bis 9 Ziffern bestehen. Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid univocal code: it is a whole number of up to 9 digits. The univocal code was not changed.</source>
        <translation>„%1“ ist kein gültiger eindeutiger Code: Zulässig ist eine ganze Zahl mit höchstens 9 Ziffern. Der eindeutige Code wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid IP address: it has four numbers from 0 to 255, separated by dots, such as 192.168.1.20. The address was not changed.</source>
        <translation>„%1“ ist keine gültige IP-Adresse: Eine IP-Adresse besteht aus vier Zahlen von 0 bis 255, die durch Punkte getrennt sind, etwa 192.168.1.20. Die Adresse wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::ScenarioItemEditDelegate</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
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
        <translation>Audioquelle</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::EditDelegates::ThermoregTemperatureDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a valid minimum temperature: it is a number from %2 to %3. The temperature was not changed.</source>
        <translation>„%1“ ist keine gültige Mindesttemperatur: Zulässig ist eine Zahl von %2 bis %3. Die Temperatur wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid maximum temperature: it is a number from %2 to %3. The temperature was not changed.</source>
        <translation>„%1“ ist keine gültige Höchsttemperatur: Zulässig ist eine Zahl von %2 bis %3. Die Temperatur wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::BaseEditorDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::EconomicEvalEditor</name>
    <message>
        <source>Economic evaluation</source>
        <translation>Kostenauswertung</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::GroupsEditor</name>
    <message>
        <source>A group the device belongs to, from 1 to 255: the device also answers the commands sent to the group. 0: no group.</source>
        <translation>Eine Gruppe, zu der das Gerät gehört, von 1 bis 255: Das Gerät reagiert auch auf die Befehle an die Gruppe. 0: keine Gruppe.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::LanguageComboEditor</name>
    <message>
        <source>%1 (not offered)</source>
        <translation>%1 (nicht angeboten)</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::ScheduledScenarioEditor</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::SoundSystemEditor</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sound source %1</source>
        <translation>Audioquelle %1</translation>
    </message>
    <message>
        <source>Maximum number of sound sources is %1</source>
        <translation>Die maximale Anzahl an Audioquellen beträgt %1</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>There is more than one source with address &quot;%1&quot;</source>
        <translation>Es gibt mehr als eine Quelle mit der Adresse „%1“</translation>
    </message>
    <message>
        <source>This plant has %1 sound sources, but its sound system takes at most %2. Only the first %2 are shown; confirming this dialog removes the others from the project:
%3</source>
        <translation>Diese Anlage hat %1 Audioquellen, ihr Audiosystem unterstützt jedoch höchstens %2. Nur die ersten %2 werden angezeigt; wenn Sie diesen Dialog bestätigen, werden die übrigen aus dem Projekt entfernt:
%3</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::ThermoregAdvancedEditor</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Lamellenschwenkung</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::Editors::ThermoregCommandsEditor</name>
    <message>
        <source>Favorite command %1</source>
        <translation>Favoritenbefehl %1</translation>
    </message>
    <message>
        <source>Maximum number of commands is %1</source>
        <translation>Die maximale Anzahl an Befehlen beträgt %1</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::MainWindow</name>
    <message>
        <source>LanguageName</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Neue Datei erstellen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the document to disk</source>
        <translation>Dokument auf dem Datenträger speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the document with a new name</source>
        <translation>Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Import data...</source>
        <translation>Daten &amp;importieren…</translation>
    </message>
    <message>
        <source>Import from .qrx file</source>
        <translation>Aus einer .qrx-Datei importieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>Load existing configuration</source>
        <translation>Vorhandene Konfiguration laden</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Activate current configuration</source>
        <translation>Aktuelle Konfiguration aktivieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Brand site</source>
        <translation>Website des Herstellers</translation>
    </message>
    <message>
        <source>Open brand site</source>
        <translation>Website des Herstellers öffnen</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Default project</source>
        <translation>Standardprojekt</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Current configuration has been changed. Do you want to save it?</source>
        <translation>Die aktuelle Konfiguration wurde geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open the specified file!</source>
        <translation>Die angegebene Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Could not find active configuration!</source>
        <translation>Es wurde keine aktive Konfiguration gefunden!</translation>
    </message>
    <message>
        <source>&amp;Devices</source>
        <translation>&amp;Geräte</translation>
    </message>
    <message>
        <source>The file %1 is intact: it holds what it held before.</source>
        <translation>Die Datei %1 ist unversehrt: Sie enthält, was sie vorher enthielt.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Could not copy the active configuration %1 into the working copy %2: %3 The project open in the editor is as it was.</source>
        <translation>Die aktive Konfiguration %1 konnte nicht in die Arbeitskopie %2 kopiert werden: %3 Das im Editor geöffnete Projekt ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::ProjectActivation</name>
    <message>
        <source>No configuration to activate!</source>
        <translation>Keine Konfiguration zum Aktivieren vorhanden!</translation>
    </message>
    <message>
        <source>Activation operation is not allowed when there are errors</source>
        <translation>Die Aktivierung ist nicht möglich, solange Fehler vorhanden sind</translation>
    </message>
    <message>
        <source>The configuration was activated in %1, but other accounts cannot reach it: they may not enter %2, so their programs go on with their own active configuration. Ask your administrator to let every account enter %2.</source>
        <translation>Die Konfiguration wurde in %1 aktiviert, aber andere Konten erreichen sie nicht: Sie dürfen %2 nicht betreten, daher arbeiten ihre Programme weiter mit ihrer eigenen aktiven Konfiguration. Bitten Sie Ihren Administrator, jedem Konto das Betreten von %2 zu erlauben.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Configuration activated successfully!</source>
        <translation>Konfiguration erfolgreich aktiviert!</translation>
    </message>
    <message>
        <source>You are going to overwrite the current active configuration. Do you want to continue?</source>
        <translation>Sie sind dabei, die derzeit aktive Konfiguration zu überschreiben. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which does not exist</source>
        <translation>%1 ist ein symbolischer Link auf %2, das es nicht gibt</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2 that leads round in a loop or through more symbolic links than are followed</source>
        <translation>%1 ist ein symbolischer Link auf %2, der im Kreis oder über mehr symbolische Links führt, als verfolgt werden</translation>
    </message>
    <message>
        <source>your account may not enter %1</source>
        <translation>Ihr Konto darf %1 nicht betreten</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>The administrator authorisation needed to write the active configuration into %1 was refused or dismissed. Nothing was changed.</source>
        <translation>Die Administratorberechtigung, die zum Schreiben der aktiven Konfiguration in %1 nötig ist, wurde verweigert oder abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Could not write the active configuration into %1: the folder needs administrator privileges, and pkexec, which asks for them, is not installed. Nothing was changed.</source>
        <translation>Die aktive Konfiguration konnte nicht in %1 geschrieben werden: Der Ordner erfordert Administratorrechte, und pkexec, das danach fragt, ist nicht installiert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The administrator authorisation needed to write the active configuration into %1 failed (a wrong password, or no PolicyKit agent answered). Nothing was changed.</source>
        <translation>Die Administratorberechtigung, die zum Schreiben der aktiven Konfiguration in %1 nötig ist, ist fehlgeschlagen (ein falsches Passwort, oder kein PolicyKit-Agent hat geantwortet). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1 with administrator privileges: %2 may be changed by other accounts than root, which could put another folder in its place. Ask your administrator to make it writable by root alone. Nothing was changed.</source>
        <translation>Die aktive Konfiguration wird nicht mit Administratorrechten in %1 geschrieben: %2 kann von anderen Konten als root geändert werden, die einen anderen Ordner an seine Stelle setzen könnten. Bitten Sie Ihren Administrator, ihn nur für root beschreibbar zu machen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1: your account may not write in %2 (owner %3, mode %4). Ask its owner or your administrator to let you write in it. Nothing was changed.</source>
        <translation>Die aktive Konfiguration wird nicht in %1 geschrieben: Ihr Konto darf in %2 nicht schreiben (Eigentümer %3, Modus %4). Bitten Sie den Eigentümer oder Ihren Administrator, Sie darin schreiben zu lassen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1 with administrator privileges: %2 is a symbolic link to %3 that another account than root owns, which could lead the copy anywhere. Ask your administrator to replace it with a folder or a link of root&apos;s. Nothing was changed.</source>
        <translation>Die aktive Konfiguration wird nicht mit Administratorrechten in %1 geschrieben: %2 ist eine symbolische Verknüpfung nach %3, die einem anderen Konto als root gehört und die Kopie überallhin leiten könnte. Bitten Sie Ihren Administrator, sie durch einen Ordner oder eine Verknüpfung von root zu ersetzen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The active configuration is not written into %1: with administrator privileges it is written only into your own configuration folder %2 or into the folder that an administrator names in %3. Nothing was changed.</source>
        <translation>Die aktive Konfiguration wird nicht in %1 geschrieben: Mit Administratorrechten wird sie nur in Ihren eigenen Konfigurationsordner %2 oder in den Ordner geschrieben, den ein Administrator in %3 nennt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The active configuration is not written: %1, the folder that an administrator names in %2 for every account, cannot be reached from your account: %3. Nothing was written, there or in your own configuration folder. Ask your administrator to make %1 reachable.</source>
        <translation>Die aktive Konfiguration wird nicht geschrieben: %1, der Ordner, den ein Administrator in %2 für alle Konten nennt, ist von Ihrem Konto aus nicht erreichbar: %3. Es wurde nichts geschrieben, weder dort noch in Ihrem eigenen Konfigurationsordner. Bitten Sie Ihren Administrator, %1 erreichbar zu machen.</translation>
    </message>
    <message>
        <source>The active configuration written into %1 does not read back as the project activated: another program may have changed it meanwhile.</source>
        <translation>Die in %1 geschriebene aktive Konfiguration liest sich nicht als das aktivierte Projekt zurück: Ein anderes Programm hat sie möglicherweise inzwischen geändert.</translation>
    </message>
    <message>
        <source>Could not write the active configuration into %1: the copy made with administrator privileges failed. The active configuration there is as it was.</source>
        <translation>Die aktive Konfiguration konnte nicht in %1 geschrieben werden: Die mit Administratorrechten erstellte Kopie ist fehlgeschlagen. Die dortige aktive Konfiguration ist unverändert.</translation>
    </message>
    <message>
        <source>Could not write the active configuration into %1: %2 The active configuration there is as it was.</source>
        <translation>Die aktive Konfiguration konnte nicht in %1 geschrieben werden: %2 Die dortige aktive Konfiguration ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::ProjectFileGuard</name>
    <message>
        <source>The file %1 has changed on disk since it was opened: another program or another person has written it. If you save now, their change is lost. Do you want to overwrite it?</source>
        <translation>Die Datei %1 wurde seit dem Öffnen auf dem Datenträger geändert: Ein anderes Programm oder eine andere Person hat sie geschrieben. Wenn Sie jetzt speichern, geht deren Änderung verloren. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: you may read it, but not change it. Do you want to save the project under another name?</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: Sie dürfen sie lesen, aber nicht ändern. Möchten Sie das Projekt unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::AddressTreeModel</name>
    <message>
        <source>KWB Address</source>
        <translation>KWB-Adresse</translation>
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
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::AmplifierAddressModel</name>
    <message>
        <source>Multimedia Address</source>
        <translation>Multimedia-Adresse</translation>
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
        <translation>Multimedia-Adresse eingeben (A, PF)</translation>
    </message>
    <message>
        <source>Enter value of A configurator</source>
        <translation>Wert des Konfigurators A eingeben</translation>
    </message>
    <message>
        <source>Enter value of PF configurator</source>
        <translation>Wert des Konfigurators PF eingeben</translation>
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
        <translation>Wert des Konfigurators A eingeben</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Enter value of PL configurator</source>
        <translation>Wert des Konfigurators PL eingeben</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Enter value of Level configurator</source>
        <translation>Wert des Konfigurators „Ebene“ eingeben</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
    <message>
        <source>Enter value of Interface address configurator</source>
        <translation>Wert des Konfigurators „Schnittstellenadresse“ eingeben</translation>
    </message>
    <message>
        <source>Scenario level</source>
        <translation>Szenenebene</translation>
    </message>
    <message>
        <source>Set scenario level</source>
        <translation>Szenenebene festlegen</translation>
    </message>
    <message>
        <source>Scenario number</source>
        <translation>Szenennummer</translation>
    </message>
    <message>
        <source>Set scenario number</source>
        <translation>Szenennummer festlegen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::BaseTableModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>PUL</source>
        <translation>PUL</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Fancoil</source>
        <translation>Gebläsekonvektor</translation>
    </message>
    <message>
        <source>Commands/Parameters</source>
        <translation>Befehle/Parameter</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Economic evaluation</source>
        <translation>Kostenauswertung</translation>
    </message>
    <message>
        <source>Central unit presence</source>
        <translation>Zentrale vorhanden</translation>
    </message>
    <message>
        <source>KWB Address</source>
        <translation>KWB-Adresse</translation>
    </message>
    <message>
        <source>Set device address</source>
        <translation>Geräteadresse festlegen</translation>
    </message>
    <message>
        <source>Select device type</source>
        <translation>Gerätetyp auswählen</translation>
    </message>
    <message>
        <source>Set device description</source>
        <translation>Gerätebeschreibung festlegen</translation>
    </message>
    <message>
        <source>Set PUL configurator value</source>
        <translation>Wert des Konfigurators PUL festlegen</translation>
    </message>
    <message>
        <source>Set groups that this device belongs to</source>
        <translation>Gruppen festlegen, zu denen dieses Gerät gehört</translation>
    </message>
    <message>
        <source>Set whether the zone has a fancoil</source>
        <translation>Festlegen, ob die Zone einen Gebläsekonvektor hat</translation>
    </message>
    <message>
        <source>Set the favourite commands of an air conditioner, or the parameters of an advanced one</source>
        <translation>Die Favoritenbefehle einer Klimaanlage festlegen, oder die Parameter einer erweiterten</translation>
    </message>
    <message>
        <source>Set the unit the meter counts in</source>
        <translation>Die Einheit festlegen, in der der Zähler zählt</translation>
    </message>
    <message>
        <source>Set what the meter measures</source>
        <translation>Festlegen, was der Zähler misst</translation>
    </message>
    <message>
        <source>Set whether the consumption is also shown as a cost, and its currency and tariff</source>
        <translation>Festlegen, ob der Verbrauch auch als Kosten angezeigt wird, und deren Währung und Tarif</translation>
    </message>
    <message>
        <source>Set whether a central unit manages the load</source>
        <translation>Festlegen, ob eine Zentrale die Last steuert</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::EconomicEvalTableModel</name>
    <message>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Set whether economic evaluation will be shown</source>
        <translation>Festlegen, ob die Kostenauswertung angezeigt wird</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Set the currency</source>
        <translation>Währung festlegen</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Set the tariff</source>
        <translation>Tarif festlegen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::EnergyTableModel</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Zählerart</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::GatewayTreeModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Adresstyp</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Univocal Code</source>
        <translation>Eindeutiger Code</translation>
    </message>
    <message>
        <source>PRAVIK Password</source>
        <translation>PRAVIK-Passwort</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Set the name of the plant</source>
        <translation>Namen der Anlage festlegen</translation>
    </message>
    <message>
        <source>Choose between static and dynamic (UPnP) IP address</source>
        <translation>Zwischen statischer und dynamischer (UPnP) IP-Adresse wählen</translation>
    </message>
    <message>
        <source>Set IP address of WebServer</source>
        <translation>IP-Adresse des Webservers festlegen</translation>
    </message>
    <message>
        <source>Set Univocal Code of WebServer</source>
        <translation>Eindeutigen Code des Webservers festlegen</translation>
    </message>
    <message>
        <source>Set PravikNet password. It must be 5 to 9 characters long. Only digits are allowed.</source>
        <translation>PravikNet-Passwort festlegen. Es muss 5 bis 9 Zeichen lang sein. Nur Ziffern sind zulässig.</translation>
    </message>
    <message>
        <source>Set whether WebServer will be visible in the application</source>
        <translation>Festlegen, ob der Webserver in der Anwendung sichtbar ist</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::GenParametersModel</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Set the language of the application</source>
        <translation>Sprache der Anwendung festlegen</translation>
    </message>
    <message>
        <source>Set the temperature unit that will be displayed</source>
        <translation>Angezeigte Temperatureinheit festlegen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::LoadTableModel</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::PlantListModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Set the name of the plant</source>
        <translation>Namen der Anlage festlegen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenarioAddressTableModel</name>
    <message>
        <source>Scenario command</source>
        <translation>Szenenbefehl</translation>
    </message>
    <message>
        <source>Scenario number</source>
        <translation>Szenennummer</translation>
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
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenarioItemModel</name>
    <message>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Command type</source>
        <translation>Befehlstyp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Button number</source>
        <translation>Tastennummer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Set whether scenario is available</source>
        <translation>Festlegen, ob die Szene verfügbar ist</translation>
    </message>
    <message>
        <source>Set the command type</source>
        <translation>Befehlstyp festlegen</translation>
    </message>
    <message>
        <source>Set the KWB Address</source>
        <translation>KWB-Adresse festlegen</translation>
    </message>
    <message>
        <source>Set the number of the button the command presses</source>
        <translation>Die Nummer der Taste festlegen, die der Befehl drückt</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenarioPlusAddressModel</name>
    <message>
        <source>Scenario PLUS command</source>
        <translation>Befehl Szene PLUS</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Set the address of the Scenario PLUS</source>
        <translation>Adresse der Szene PLUS festlegen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScenariosTableModel</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Set the scenario&apos;s address; for a scheduled scenario, the commands that enable, disable, start and stop it</source>
        <translation>Die Adresse der Szene festlegen; bei einer zeitgesteuerten Szene die Befehle, die sie aktivieren, deaktivieren, starten und stoppen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ScheduledCENAddressModel</name>
    <message>
        <source>CEN command address</source>
        <translation>Adresse des CEN-Befehls</translation>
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
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::SoundSourceDeviceModel</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Assign an address to the sound source</source>
        <translation>Der Audioquelle eine Adresse zuweisen</translation>
    </message>
    <message>
        <source>Set the description of the sound source</source>
        <translation>Beschreibung der Audioquelle festlegen</translation>
    </message>
    <message>
        <source>Choose the proper source type</source>
        <translation>Passenden Quellentyp auswählen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::SoundSystemModel</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>%1 source(s) configured</source>
        <translation>%1 Quelle(n) konfiguriert</translation>
    </message>
    <message>
        <source>No source configured</source>
        <translation>Keine Quelle konfiguriert</translation>
    </message>
    <message>
        <source>Set the type of the sound system</source>
        <translation>Typ des Audiosystems festlegen</translation>
    </message>
    <message>
        <source>Set the sources of the sound system</source>
        <translation>Quellen des Audiosystems festlegen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::TempSensorExtAddressModel</name>
    <message>
        <source>KWB Address</source>
        <translation>KWB-Adresse</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Enter value of N configurator</source>
        <translation>Wert des Konfigurators N eingeben</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::TempSensorNAddressModel</name>
    <message>
        <source>KWB Address</source>
        <translation>KWB-Adresse</translation>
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
        <translation>Wert des Konfigurators ZA eingeben</translation>
    </message>
    <message>
        <source>Enter value of ZB configurator</source>
        <translation>Wert des Konfigurators ZB eingeben</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregFanModel</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Set whether the air conditioner offers the fan speed &quot;%1&quot;</source>
        <translation>Festlegen, ob die Klimaanlage die Lüfterstufe „%1“ bietet</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregModeModel</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüften</translation>
    </message>
    <message>
        <source>Set whether the air conditioner offers the mode &quot;%1&quot;</source>
        <translation>Festlegen, ob die Klimaanlage den Modus „%1“ bietet</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregNotControlledAddrModel</name>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>KWB Address</source>
        <translation>KWB-Adresse</translation>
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
        <translation>Wert des Konfigurators %1 eingeben</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregSwingModel</name>
    <message>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Set whether the air conditioner has swing</source>
        <translation>Festlegen, ob die Klimaanlage eine Lamellenschwenkung hat</translation>
    </message>
    <message>
        <source>Shown only: swing on and off are offered together when the air conditioner has swing</source>
        <translation>Nur zur Anzeige: Schwenkung ein und aus werden zusammen angeboten, wenn die Klimaanlage eine Lamellenschwenkung hat</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregTemperatureEditModel</name>
    <message>
        <source>Min (%1C)</source>
        <translation>Min. (%1C)</translation>
    </message>
    <message>
        <source>Max (%1C)</source>
        <translation>Max. (%1C)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Set the minimum allowed temperature</source>
        <translation>Minimal zulässige Temperatur festlegen</translation>
    </message>
    <message>
        <source>Set the maximum allowed temperature</source>
        <translation>Maximal zulässige Temperatur festlegen</translation>
    </message>
    <message>
        <source>Set temperature change step</source>
        <translation>Schrittweite der Temperaturänderung festlegen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregulationCommandModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Set the description of the command</source>
        <translation>Beschreibung des Befehls festlegen</translation>
    </message>
    <message>
        <source>Assign an address to the command</source>
        <translation>Dem Befehl eine Adresse zuweisen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregulationOffCmdModel</name>
    <message>
        <source>Show OFF command</source>
        <translation>AUS-Befehl anzeigen</translation>
    </message>
    <message>
        <source>OFF command address</source>
        <translation>Adresse des AUS-Befehls</translation>
    </message>
    <message>
        <source>Set whether the favourite commands include switching the air conditioner off</source>
        <translation>Festlegen, ob die Favoritenbefehle das Ausschalten der Klimaanlage enthalten</translation>
    </message>
    <message>
        <source>Assign an address to the OFF command</source>
        <translation>Dem AUS-Befehl eine Adresse zuweisen</translation>
    </message>
</context>
<context>
    <name>Corvane::Configurator::TableModels::ThermoregulationTableModel</name>
    <message>
        <source>%1 command(s) configured</source>
        <translation>%1 Befehl(e) konfiguriert</translation>
    </message>
    <message>
        <source>Min - %1, Max - %2, Step - %3</source>
        <translation>Min.: %1, Max.: %2, Schrittweite: %3</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>WebServer</source>
        <translation>Webserver</translation>
    </message>
    <message>
        <source>Actuator</source>
        <translation>Aktor</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Rollladen</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Fühler</translation>
    </message>
    <message>
        <source>Amplifier</source>
        <translation>Verstärker</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Verbraucher</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Group </source>
        <translation>Gruppe </translation>
    </message>
    <message>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
</context>
</TS>
