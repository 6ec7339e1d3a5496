<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoolComboBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyDataTariffControl</name>
    <message>
        <source>Energy data: %1</source>
        <translation>Energiedaten: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyDataViewControl</name>
    <message>
        <source>Energy data: %1</source>
        <translation>Energiedaten: %1</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Tot: %1 %2</source>
        <translation>Ges.: %1 %2</translation>
    </message>
    <message>
        <source>Inst: %1 %2</source>
        <translation>Akt.: %1 %2</translation>
    </message>
    <message>
        <source>Avg: %1 %2</source>
        <translation>Mittel: %1 %2</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1, Stand: %2</translation>
    </message>
    <message>
        <source>Data %1 updated to %2</source>
        <translation>Daten %1, Stand: %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Loading data %p%. Please wait...</source>
        <translation>Daten werden geladen: %p%. Bitte warten…</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyTimespanEdit</name>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Previous 12 months</source>
        <translation>Vorherige 12 Monate</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::InfoControl</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::LoadManagementDataControl</name>
    <message>
        <source>Load data: %1</source>
        <translation>Lastdaten: %1</translation>
    </message>
    <message>
        <source>Instant consumption: %1 %2</source>
        <translation>Momentanverbrauch: %1 %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Aktualisiert: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Seit %1</translation>
    </message>
    <message>
        <source>Counter %1 (%2): %3</source>
        <translation>Zähler %1 (%2): %3</translation>
    </message>
    <message>
        <source>Energy consumption statistics not supported!</source>
        <translation>Statistiken zum Energieverbrauch werden nicht unterstützt!</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Zählerart</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::PictureStructure</name>
    <message>
        <source>holds a PNG picture whose compressed text and colour profile chunks (zTXt, iTXt, iCCP) take %1 bytes, more than the %2 bytes a picture&apos;s may take</source>
        <translation>enthält ein PNG-Bild, dessen komprimierte Text- und Farbprofil-Chunks (zTXt, iTXt, iCCP) %1 Byte belegen, mehr als die %2 Byte, die sie in einem Bild belegen dürfen</translation>
    </message>
    <message>
        <source>holds a JPEG picture of %1 scans, more than the %2 scans a picture may have</source>
        <translation>enthält ein JPEG-Bild aus %1 Scans, mehr als die %2 Scans, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>a marker segment shorter than its own length field</source>
        <translation>ein Markersegment, das kürzer als sein eigenes Längenfeld ist</translation>
    </message>
    <message>
        <source>fill bytes before a marker</source>
        <translation>Füllbytes vor einem Marker</translation>
    </message>
    <message>
        <source>bytes between two marker segments</source>
        <translation>Bytes zwischen zwei Markersegmenten</translation>
    </message>
    <message>
        <source>a restart marker outside a scan</source>
        <translation>ein Restart-Marker außerhalb eines Scans</translation>
    </message>
    <message>
        <source>a marker segment cut short</source>
        <translation>ein abgeschnittenes Markersegment</translation>
    </message>
    <message>
        <source>a marker that has no place there</source>
        <translation>ein Marker, der dort nicht stehen darf</translation>
    </message>
    <message>
        <source>holds a JPEG picture that is not laid out as encoders write it: %1 at byte %2</source>
        <translation>enthält ein JPEG-Bild, das nicht so aufgebaut ist, wie Encoder es schreiben: %1 bei Byte %2</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinBrowser</name>
    <message>
        <source>Skins not offered:</source>
        <translation>Nicht angebotene Skins:</translation>
    </message>
    <message>
        <source>Not offered: %1</source>
        <translation>Nicht angeboten: %1</translation>
    </message>
    <message>
        <source>%1 (checking skins...)</source>
        <translation>%1 (Skins werden geprüft...)</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinFileCheck</name>
    <message>
        <source>holds %1 bytes, more than the %2 bytes an SVG document may have</source>
        <translation>ist %1 Byte groß, mehr als die %2 Byte, die ein SVG-Dokument haben darf</translation>
    </message>
    <message>
        <source>is not an SVG document (its root element is &lt;%1&gt;)</source>
        <translation>ist kein SVG-Dokument (sein Wurzelelement ist &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>links a style sheet outside the document</source>
        <translation>bindet ein Stylesheet außerhalb des Dokuments ein</translation>
    </message>
    <message>
        <source>is not a well-formed SVG document (line %1: %2)</source>
        <translation>ist kein wohlgeformtes SVG-Dokument (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>is not an SVG document</source>
        <translation>ist kein SVG-Dokument</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot; outside the skin</source>
        <translation>verweist auf „%1“ außerhalb des Skins</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot;, which is not a file of the skin</source>
        <translation>verweist auf „%1“, das keine Datei des Skins ist</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>ist kein Bild</translation>
    </message>
    <message>
        <source>is an SVG document, not a bitmap</source>
        <translation>ist ein SVG-Dokument, keine Bitmap</translation>
    </message>
    <message>
        <source>is not a readable picture (%1)</source>
        <translation>ist kein lesbares Bild (%1)</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture, more than the %3 pixels a picture may have</source>
        <translation>enthält ein Bild mit %1 x %2 Pixeln, mehr als die %3 Pixel, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture of 16 bits a channel, more than the %3 pixels such a picture may have</source>
        <translation>enthält ein Bild mit %1 x %2 Pixeln und 16 Bit je Kanal, mehr als die %3 Pixel, die ein solches Bild haben darf</translation>
    </message>
    <message>
        <source>embeds a compressed SVG document</source>
        <translation>bettet ein komprimiertes SVG-Dokument ein</translation>
    </message>
    <message>
        <source>declares the external entity &quot;%1&quot;</source>
        <translation>deklariert die externe Entität „%1“</translation>
    </message>
    <message>
        <source>embeds pictures of %1 pixels together, more than the %2 pixels a document&apos;s pictures may have</source>
        <translation>bettet Bilder mit zusammen %1 Pixeln ein, mehr als die %2 Pixel, die die Bilder eines Dokuments haben dürfen</translation>
    </message>
    <message>
        <source>embeds a picture that does not declare its size</source>
        <translation>bettet ein Bild ein, das seine Größe nicht angibt</translation>
    </message>
    <message>
        <source>holds a picture in the %1 format; a skin&apos;s pictures may be PNG or JPEG pictures only</source>
        <translation>enthält ein Bild im Format %1; die Bilder eines Skins dürfen nur PNG- oder JPEG-Bilder sein</translation>
    </message>
    <message>
        <source>embeds pictures that carry compressed text and colour profiles which would unpack to as much as %1 bytes; with the %2 pixels of the pictures, that is more than the %3 bytes a document&apos;s pictures may take once decoded</source>
        <translation>bettet Bilder ein, die komprimierten Text und Farbprofile tragen, die sich auf bis zu %1 Byte entpacken würden; mit den %2 Pixeln der Bilder ist das mehr als die %3 Byte, die die Bilder eines Dokuments dekodiert belegen dürfen</translation>
    </message>
    <message>
        <source>would draw %1 elements with its references followed, more than the %2 elements a document may draw</source>
        <translation>würde mit aufgelösten Verweisen %1 Elemente zeichnen, mehr als die %2 Elemente, die ein Dokument zeichnen darf</translation>
    </message>
    <message>
        <source>would draw %1 pictures with its references followed, more than the %2 pictures a document may draw</source>
        <translation>würde mit aufgelösten Verweisen %1 Bilder zeichnen, mehr als die %2 Bilder, die ein Dokument zeichnen darf</translation>
    </message>
    <message>
        <source>draws an element inside itself through its references</source>
        <translation>zeichnet über seine Verweise ein Element in sich selbst</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinPreview</name>
    <message>
        <source>%1 is not a skin zip file</source>
        <translation>%1 ist keine Skin-ZIP-Datei</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinSnapshot</name>
    <message>
        <source>The skin %1 is larger than the %2 bytes a skin file may have</source>
        <translation>Der Skin %1 ist größer als die %2 Bytes, die eine Skin-Datei haben darf</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinTrial</name>
    <message>
        <source>The skin %1 takes longer than %2 seconds of processor time to draw, the bound on this computer for a skin of its size</source>
        <translation>Der Skin %1 braucht zum Zeichnen mehr als %2 Sekunden Prozessorzeit, die Grenze auf diesem Computer für einen Skin seiner Größe</translation>
    </message>
    <message>
        <source>The skin %1 needs more than %2 MB of memory to draw</source>
        <translation>Der Skin %1 braucht zum Zeichnen mehr als %2 MB Speicher</translation>
    </message>
    <message>
        <source>The skin %1 could not be drawn</source>
        <translation>Der Skin %1 konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The skin %1 could not be tried this time: the computer held its trial up or ended it, which says nothing of the skin. It is tried again next time.</source>
        <translation>Der Skin %1 konnte diesmal nicht erprobt werden: Der Computer hat seine Probe aufgehalten oder beendet, was nichts über den Skin sagt. Er wird beim nächsten Mal erneut erprobt.</translation>
    </message>
    <message>
        <source>The skin %1 was not tried: the skin trial program is missing or does not work</source>
        <translation>Der Skin %1 wurde nicht erprobt: Das Programm zum Erproben von Skins fehlt oder funktioniert nicht</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SplashScreen</name>
    <message>
        <source>Copyright Talvera. All rights reserved.</source>
        <translation>Copyright Talvera. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Copyright Corvane. All rights reserved.</source>
        <translation>Copyright Corvane. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::ThemeResourceValidator</name>
    <message>
        <source>is a document the SVG renderer refuses</source>
        <translation>ist ein Dokument, das der SVG-Renderer ablehnt</translation>
    </message>
    <message>
        <source>Cannot open the skin %1: %2</source>
        <translation>Der Skin %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2</source>
        <translation>Die erforderliche Datei %1 fehlt in %2</translation>
    </message>
    <message>
        <source>Required file %1 in %2 cannot be read: %3</source>
        <translation>Die erforderliche Datei %1 in %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>Required file %1 in %2 %3</source>
        <translation>Die erforderliche Datei %1 in %2 %3</translation>
    </message>
    <message>
        <source>The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes a skin&apos;s documents may hold together</source>
        <translation>Die SVG-Dokumente des Skins %1 umfassen %2 Bytes, mehr als die %3 Bytes, die die Dokumente eines Skins zusammen umfassen dürfen</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures of at least %2 pixels in its SVG documents, more than the %3 pixels a skin&apos;s pictures may have together</source>
        <translation>Die SVG-Dokumente des Skins %1 betten Bilder mit mindestens %2 Pixeln ein, mehr als die %3 Pixel, die die Bilder eines Skins zusammen haben dürfen</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2: the skin holds it in the folder %3, but a skin&apos;s files must lie at the top of the zip file (zip the files, not their folder)</source>
        <translation>Die benötigte Datei %1 fehlt in %2: Der Skin enthält sie im Ordner %3, aber die Dateien eines Skins müssen auf der obersten Ebene der ZIP-Datei liegen (packen Sie die Dateien, nicht ihren Ordner)</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures in its SVG documents that carry compressed text and colour profiles which would unpack to as much as %2 bytes; with the %3 pixels of the pictures, that is more than the %4 bytes a skin&apos;s pictures may take together once decoded</source>
        <translation>Die SVG-Dokumente des Skins %1 betten Bilder ein, die komprimierten Text und Farbprofile tragen, die sich auf bis zu %2 Byte entpacken würden; mit den %3 Pixeln der Bilder ist das mehr als die %4 Byte, die die Bilder eines Skins zusammen dekodiert belegen dürfen</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 elements with the references of its SVG documents followed (%3 takes it over), more than the %4 elements a skin&apos;s documents may draw together</source>
        <translation>Der Skin %1 würde mit aufgelösten Verweisen seiner SVG-Dokumente mindestens %2 Elemente zeichnen (%3 bringt ihn darüber), mehr als die %4 Elemente, die die Dokumente eines Skins zusammen zeichnen dürfen</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 pictures with the references of its SVG documents followed (%3 takes it over), more than the %4 pictures a skin&apos;s documents may draw together</source>
        <translation>Der Skin %1 würde mit aufgelösten Verweisen seiner SVG-Dokumente mindestens %2 Bilder zeichnen (%3 bringt ihn darüber), mehr als die %4 Bilder, die die Dokumente eines Skins zusammen zeichnen dürfen</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::WebServerDataControl</name>
    <message>
        <source>WebServer info: %1</source>
        <translation>Webserver-Informationen: %1</translation>
    </message>
    <message>
        <source>Device code</source>
        <translation>Gerätecode</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Adresstyp</translation>
    </message>
    <message>
        <source>Univocal Code</source>
        <translation>Eindeutiger Code</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Link web</source>
        <translation>Webverbindung</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Feste IP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>T</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Needs a desktop that shows translucent windows (a compositing manager)</source>
        <translation>Erfordert einen Desktop, der durchscheinende Fenster darstellt (einen Compositing-Manager)</translation>
    </message>
    <message>
        <source>User configuration area</source>
        <translation>Benutzerkonfiguration</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Reload default</source>
        <translation>Standardprojekt neu laden</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Gadget dimension</source>
        <translation>Gadget-Größe</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Gadget transparency</source>
        <translation>Gadget-Transparenz</translation>
    </message>
    <message>
        <source>Hide labels after (sec.)</source>
        <translation>Beschriftungen ausblenden nach (Sek.)</translation>
    </message>
    <message>
        <source>Go homepage after (sec.)</source>
        <translation>Zurück zur Startseite nach (Sek.)</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Skin ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
</TS>
