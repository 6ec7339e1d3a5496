<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BoolComboBox</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Dati energetici: %1</translation>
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
        <translation>Dati energetici: %1</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Tot: %1 %2</source>
        <translation>Tot: %1 %2</translation>
    </message>
    <message>
        <source>Inst: %1 %2</source>
        <translation>Ist: %1 %2</translation>
    </message>
    <message>
        <source>Avg: %1 %2</source>
        <translation>Media: %1 %2</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 aggiornato al %2</translation>
    </message>
    <message>
        <source>Data %1 updated to %2</source>
        <translation>Dati %1 aggiornati al %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Loading data %p%. Please wait...</source>
        <translation>Caricamento dati %p%. Attendere...</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyTimespanEdit</name>
    <message>
        <source>Last 12 months</source>
        <translation>Ultimi 12 mesi</translation>
    </message>
    <message>
        <source>Previous 12 months</source>
        <translation>12 mesi precedenti</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::InfoControl</name>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::LoadManagementDataControl</name>
    <message>
        <source>Load data: %1</source>
        <translation>Dati del carico: %1</translation>
    </message>
    <message>
        <source>Instant consumption: %1 %2</source>
        <translation>Consumo istantaneo: %1 %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Aggiornato il %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Dal %1</translation>
    </message>
    <message>
        <source>Counter %1 (%2): %3</source>
        <translation>Contatore %1 (%2): %3</translation>
    </message>
    <message>
        <source>Energy consumption statistics not supported!</source>
        <translation>Statistiche dei consumi energetici non supportate!</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::PictureStructure</name>
    <message>
        <source>holds a PNG picture whose compressed text and colour profile chunks (zTXt, iTXt, iCCP) take %1 bytes, more than the %2 bytes a picture&apos;s may take</source>
        <translation>contiene un&apos;immagine PNG i cui blocchi compressi di testo e di profilo colore (zTXt, iTXt, iCCP) occupano %1 byte, più dei %2 byte consentiti per un&apos;immagine</translation>
    </message>
    <message>
        <source>holds a JPEG picture of %1 scans, more than the %2 scans a picture may have</source>
        <translation>contiene un&apos;immagine JPEG di %1 scansioni, più delle %2 scansioni che un&apos;immagine può avere</translation>
    </message>
    <message>
        <source>a marker segment shorter than its own length field</source>
        <translation>un segmento di marcatore più corto del proprio campo di lunghezza</translation>
    </message>
    <message>
        <source>fill bytes before a marker</source>
        <translation>byte di riempimento prima di un marcatore</translation>
    </message>
    <message>
        <source>bytes between two marker segments</source>
        <translation>byte tra due segmenti di marcatore</translation>
    </message>
    <message>
        <source>a restart marker outside a scan</source>
        <translation>un marcatore di riavvio fuori da una scansione</translation>
    </message>
    <message>
        <source>a marker segment cut short</source>
        <translation>un segmento di marcatore troncato</translation>
    </message>
    <message>
        <source>a marker that has no place there</source>
        <translation>un marcatore che lì non ha posto</translation>
    </message>
    <message>
        <source>holds a JPEG picture that is not laid out as encoders write it: %1 at byte %2</source>
        <translation>contiene un&apos;immagine JPEG non disposta come la scrivono i codificatori: %1 al byte %2</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinBrowser</name>
    <message>
        <source>Skins not offered:</source>
        <translation>Temi non disponibili:</translation>
    </message>
    <message>
        <source>Not offered: %1</source>
        <translation>Non disponibili: %1</translation>
    </message>
    <message>
        <source>%1 (checking skins...)</source>
        <translation>%1 (verifica dei temi...)</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinFileCheck</name>
    <message>
        <source>holds %1 bytes, more than the %2 bytes an SVG document may have</source>
        <translation>contiene %1 byte, oltre i %2 byte consentiti per un documento SVG</translation>
    </message>
    <message>
        <source>is not an SVG document (its root element is &lt;%1&gt;)</source>
        <translation>non è un documento SVG (il suo elemento radice è &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>links a style sheet outside the document</source>
        <translation>collega un foglio di stile esterno al documento</translation>
    </message>
    <message>
        <source>is not a well-formed SVG document (line %1: %2)</source>
        <translation>non è un documento SVG ben formato (riga %1: %2)</translation>
    </message>
    <message>
        <source>is not an SVG document</source>
        <translation>non è un documento SVG</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot; outside the skin</source>
        <translation>fa riferimento a &quot;%1&quot; al di fuori del tema</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot;, which is not a file of the skin</source>
        <translation>fa riferimento a &quot;%1&quot;, che non è un file del tema</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>non è un&apos;immagine</translation>
    </message>
    <message>
        <source>is an SVG document, not a bitmap</source>
        <translation>è un documento SVG, non una bitmap</translation>
    </message>
    <message>
        <source>is not a readable picture (%1)</source>
        <translation>non è un&apos;immagine leggibile (%1)</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture, more than the %3 pixels a picture may have</source>
        <translation>contiene un&apos;immagine di %1 x %2 pixel, oltre i %3 pixel consentiti per un&apos;immagine</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture of 16 bits a channel, more than the %3 pixels such a picture may have</source>
        <translation>contiene un&apos;immagine di %1 x %2 pixel a 16 bit per canale, più dei %3 pixel che tale immagine può avere</translation>
    </message>
    <message>
        <source>embeds a compressed SVG document</source>
        <translation>incorpora un documento SVG compresso</translation>
    </message>
    <message>
        <source>declares the external entity &quot;%1&quot;</source>
        <translation>dichiara l&apos;entità esterna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>embeds pictures of %1 pixels together, more than the %2 pixels a document&apos;s pictures may have</source>
        <translation>incorpora immagini di %1 pixel in tutto, più dei %2 pixel che le immagini di un documento possono avere</translation>
    </message>
    <message>
        <source>embeds a picture that does not declare its size</source>
        <translation>incorpora un&apos;immagine che non dichiara la propria dimensione</translation>
    </message>
    <message>
        <source>holds a picture in the %1 format; a skin&apos;s pictures may be PNG or JPEG pictures only</source>
        <translation>contiene un&apos;immagine in formato %1; le immagini di un tema possono essere solo PNG o JPEG</translation>
    </message>
    <message>
        <source>embeds pictures that carry compressed text and colour profiles which would unpack to as much as %1 bytes; with the %2 pixels of the pictures, that is more than the %3 bytes a document&apos;s pictures may take once decoded</source>
        <translation>incorpora immagini che portano testo e profili colore compressi che si decomprimerebbero fino a %1 byte; con i %2 pixel delle immagini, è più dei %3 byte che le immagini di un documento possono occupare una volta decodificate</translation>
    </message>
    <message>
        <source>would draw %1 elements with its references followed, more than the %2 elements a document may draw</source>
        <translation>disegnerebbe %1 elementi seguendo i suoi riferimenti, più dei %2 elementi che un documento può disegnare</translation>
    </message>
    <message>
        <source>would draw %1 pictures with its references followed, more than the %2 pictures a document may draw</source>
        <translation>disegnerebbe %1 immagini seguendo i suoi riferimenti, più delle %2 immagini che un documento può disegnare</translation>
    </message>
    <message>
        <source>draws an element inside itself through its references</source>
        <translation>disegna un elemento dentro sé stesso tramite i suoi riferimenti</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinPreview</name>
    <message>
        <source>%1 is not a skin zip file</source>
        <translation>%1 non è un file zip di tema</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinSnapshot</name>
    <message>
        <source>The skin %1 is larger than the %2 bytes a skin file may have</source>
        <translation>Il tema %1 è più grande dei %2 byte che un file di tema può avere</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinTrial</name>
    <message>
        <source>The skin %1 takes longer than %2 seconds of processor time to draw, the bound on this computer for a skin of its size</source>
        <translation>Il tema %1 richiede più di %2 secondi di tempo del processore per essere disegnato, il limite su questo computer per un tema delle sue dimensioni</translation>
    </message>
    <message>
        <source>The skin %1 needs more than %2 MB of memory to draw</source>
        <translation>Il tema %1 richiede più di %2 MB di memoria per essere disegnato</translation>
    </message>
    <message>
        <source>The skin %1 could not be drawn</source>
        <translation>Non è stato possibile disegnare il tema %1</translation>
    </message>
    <message>
        <source>The skin %1 could not be tried this time: the computer held its trial up or ended it, which says nothing of the skin. It is tried again next time.</source>
        <translation>Il tema %1 non ha potuto essere provato questa volta: il computer ha trattenuto o interrotto la sua prova, il che non dice nulla del tema. Verrà provato di nuovo la prossima volta.</translation>
    </message>
    <message>
        <source>The skin %1 was not tried: the skin trial program is missing or does not work</source>
        <translation>Il tema %1 non è stato provato: il programma di prova dei temi manca o non funziona</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SplashScreen</name>
    <message>
        <source>Copyright Talvera. All rights reserved.</source>
        <translation>Copyright Talvera. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Copyright Corvane. All rights reserved.</source>
        <translation>Copyright Corvane. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::ThemeResourceValidator</name>
    <message>
        <source>is a document the SVG renderer refuses</source>
        <translation>è un documento che il renderer SVG rifiuta</translation>
    </message>
    <message>
        <source>Cannot open the skin %1: %2</source>
        <translation>Impossibile aprire il tema %1: %2</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2</source>
        <translation>Il file richiesto %1 manca in %2</translation>
    </message>
    <message>
        <source>Required file %1 in %2 cannot be read: %3</source>
        <translation>Impossibile leggere il file richiesto %1 in %2: %3</translation>
    </message>
    <message>
        <source>Required file %1 in %2 %3</source>
        <translation>Il file richiesto %1 in %2 %3</translation>
    </message>
    <message>
        <source>The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes a skin&apos;s documents may hold together</source>
        <translation>I documenti SVG del tema %1 occupano %2 byte, più dei %3 byte che i documenti di un tema possono occupare insieme</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures of at least %2 pixels in its SVG documents, more than the %3 pixels a skin&apos;s pictures may have together</source>
        <translation>I documenti SVG del tema %1 incorporano immagini di almeno %2 pixel, più dei %3 pixel che le immagini di un tema possono avere insieme</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2: the skin holds it in the folder %3, but a skin&apos;s files must lie at the top of the zip file (zip the files, not their folder)</source>
        <translation>Il file richiesto %1 manca in %2: il tema lo contiene nella cartella %3, ma i file di un tema devono trovarsi al primo livello del file zip (comprima i file, non la loro cartella)</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures in its SVG documents that carry compressed text and colour profiles which would unpack to as much as %2 bytes; with the %3 pixels of the pictures, that is more than the %4 bytes a skin&apos;s pictures may take together once decoded</source>
        <translation>I documenti SVG del tema %1 incorporano immagini che portano testo e profili colore compressi che si decomprimerebbero fino a %2 byte; con i %3 pixel delle immagini, è più dei %4 byte che le immagini di un tema possono occupare insieme una volta decodificate</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 elements with the references of its SVG documents followed (%3 takes it over), more than the %4 elements a skin&apos;s documents may draw together</source>
        <translation>Il tema %1 disegnerebbe almeno %2 elementi seguendo i riferimenti dei suoi documenti SVG (%3 gli fa superare il limite), più dei %4 elementi che i documenti di un tema possono disegnare insieme</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 pictures with the references of its SVG documents followed (%3 takes it over), more than the %4 pictures a skin&apos;s documents may draw together</source>
        <translation>Il tema %1 disegnerebbe almeno %2 immagini seguendo i riferimenti dei suoi documenti SVG (%3 gli fa superare il limite), più delle %4 immagini che i documenti di un tema possono disegnare insieme</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::WebServerDataControl</name>
    <message>
        <source>WebServer info: %1</source>
        <translation>Informazioni WebServer: %1</translation>
    </message>
    <message>
        <source>Device code</source>
        <translation>Codice dispositivo</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Tipo di indirizzo</translation>
    </message>
    <message>
        <source>Univocal Code</source>
        <translation>Codice univoco</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Link web</source>
        <translation>Collegamento web</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fisso</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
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
        <translation>g</translation>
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
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Needs a desktop that shows translucent windows (a compositing manager)</source>
        <translation>Richiede un desktop che visualizzi le finestre traslucide (un compositing manager)</translation>
    </message>
    <message>
        <source>User configuration area</source>
        <translation>Area di configurazione utente</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Progetto:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Reload default</source>
        <translation>Ricarica progetto predefinito</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Gadget dimension</source>
        <translation>Dimensione del gadget</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Gadget transparency</source>
        <translation>Trasparenza del gadget</translation>
    </message>
    <message>
        <source>Hide labels after (sec.)</source>
        <translation>Nascondi etichette dopo (sec.)</translation>
    </message>
    <message>
        <source>Go homepage after (sec.)</source>
        <translation>Torna alla pagina iniziale dopo (sec.)</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Esegui all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Cambia tema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
</context>
</TS>
