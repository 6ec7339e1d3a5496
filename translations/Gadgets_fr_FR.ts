<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoolComboBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyDataTariffControl</name>
    <message>
        <source>Energy data: %1</source>
        <translation>Données énergétiques&#xa0;: %1</translation>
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
        <translation>Données énergétiques&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Tot: %1 %2</source>
        <translation>Tot.&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Inst: %1 %2</source>
        <translation>Inst.&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Avg: %1 %2</source>
        <translation>Moy.&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1, mis à jour le %2</translation>
    </message>
    <message>
        <source>Data %1 updated to %2</source>
        <translation>Données %1, mises à jour le %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Loading data %p%. Please wait...</source>
        <translation>Chargement des données&#xa0;: %p%. Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyTimespanEdit</name>
    <message>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>Previous 12 months</source>
        <translation>12 mois précédents</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::InfoControl</name>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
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
        <translation>Données de charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Instant consumption: %1 %2</source>
        <translation>Consommation instantanée&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Mis à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Depuis %1</translation>
    </message>
    <message>
        <source>Counter %1 (%2): %3</source>
        <translation>Compteur %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Energy consumption statistics not supported!</source>
        <translation>Les statistiques de consommation d&apos;énergie ne sont pas prises en charge&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::PictureStructure</name>
    <message>
        <source>holds a PNG picture whose compressed text and colour profile chunks (zTXt, iTXt, iCCP) take %1 bytes, more than the %2 bytes a picture&apos;s may take</source>
        <translation>contient une image PNG dont les blocs compressés de texte et de profil de couleurs (zTXt, iTXt, iCCP) occupent %1 octets, plus que les %2 octets permis pour une image</translation>
    </message>
    <message>
        <source>holds a JPEG picture of %1 scans, more than the %2 scans a picture may have</source>
        <translation>contient une image JPEG de %1 passes, plus que les %2 passes qu&apos;une image peut avoir</translation>
    </message>
    <message>
        <source>a marker segment shorter than its own length field</source>
        <translation>un segment de marqueur plus court que son propre champ de longueur</translation>
    </message>
    <message>
        <source>fill bytes before a marker</source>
        <translation>des octets de remplissage avant un marqueur</translation>
    </message>
    <message>
        <source>bytes between two marker segments</source>
        <translation>des octets entre deux segments de marqueur</translation>
    </message>
    <message>
        <source>a restart marker outside a scan</source>
        <translation>un marqueur de redémarrage hors d&apos;un balayage</translation>
    </message>
    <message>
        <source>a marker segment cut short</source>
        <translation>un segment de marqueur tronqué</translation>
    </message>
    <message>
        <source>a marker that has no place there</source>
        <translation>un marqueur qui n&apos;a pas sa place à cet endroit</translation>
    </message>
    <message>
        <source>holds a JPEG picture that is not laid out as encoders write it: %1 at byte %2</source>
        <translation>contient une image JPEG qui n&apos;est pas agencée comme l&apos;écrivent les encodeurs : %1 à l&apos;octet %2</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinBrowser</name>
    <message>
        <source>Skins not offered:</source>
        <translation>Habillages non proposés&#xa0;:</translation>
    </message>
    <message>
        <source>Not offered: %1</source>
        <translation>Non proposés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (checking skins...)</source>
        <translation>%1 (vérification des habillages...)</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinFileCheck</name>
    <message>
        <source>holds %1 bytes, more than the %2 bytes an SVG document may have</source>
        <translation>fait %1 octets, plus que les %2 octets autorisés pour un document SVG</translation>
    </message>
    <message>
        <source>is not an SVG document (its root element is &lt;%1&gt;)</source>
        <translation>n&apos;est pas un document SVG (son élément racine est &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>links a style sheet outside the document</source>
        <translation>lie une feuille de style extérieure au document</translation>
    </message>
    <message>
        <source>is not a well-formed SVG document (line %1: %2)</source>
        <translation>n&apos;est pas un document SVG bien formé (ligne %1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>is not an SVG document</source>
        <translation>n&apos;est pas un document SVG</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot; outside the skin</source>
        <translation>fait référence à «&#xa0;%1&#xa0;» en dehors de l&apos;habillage</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot;, which is not a file of the skin</source>
        <translation>fait référence à «&#xa0;%1&#xa0;», qui n&apos;est pas un fichier de l&apos;habillage</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>n&apos;est pas une image</translation>
    </message>
    <message>
        <source>is an SVG document, not a bitmap</source>
        <translation>est un document SVG, pas une image bitmap</translation>
    </message>
    <message>
        <source>is not a readable picture (%1)</source>
        <translation>n&apos;est pas une image lisible (%1)</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture, more than the %3 pixels a picture may have</source>
        <translation>contient une image de %1 x %2 pixels, plus que les %3 pixels autorisés pour une image</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture of 16 bits a channel, more than the %3 pixels such a picture may have</source>
        <translation>contient une image de %1 x %2 pixels à 16 bits par canal, plus que les %3 pixels qu&apos;une telle image peut avoir</translation>
    </message>
    <message>
        <source>embeds a compressed SVG document</source>
        <translation>intègre un document SVG compressé</translation>
    </message>
    <message>
        <source>declares the external entity &quot;%1&quot;</source>
        <translation>déclare l&apos;entité externe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>embeds pictures of %1 pixels together, more than the %2 pixels a document&apos;s pictures may have</source>
        <translation>intègre des images de %1 pixels au total, plus que les %2 pixels que peuvent avoir les images d&apos;un document</translation>
    </message>
    <message>
        <source>embeds a picture that does not declare its size</source>
        <translation>intègre une image qui n&apos;indique pas sa taille</translation>
    </message>
    <message>
        <source>holds a picture in the %1 format; a skin&apos;s pictures may be PNG or JPEG pictures only</source>
        <translation>contient une image au format %1&#xa0;; les images d&apos;un habillage ne peuvent être que des images PNG ou JPEG</translation>
    </message>
    <message>
        <source>embeds pictures that carry compressed text and colour profiles which would unpack to as much as %1 bytes; with the %2 pixels of the pictures, that is more than the %3 bytes a document&apos;s pictures may take once decoded</source>
        <translation>intègre des images portant du texte et des profils de couleur compressés qui se décompresseraient jusqu&apos;à %1 octets ; avec les %2 pixels des images, c&apos;est plus que les %3 octets que peuvent occuper les images d&apos;un document une fois décodées</translation>
    </message>
    <message>
        <source>would draw %1 elements with its references followed, more than the %2 elements a document may draw</source>
        <translation>dessinerait %1 éléments en suivant ses références, plus que les %2 éléments qu&apos;un document peut dessiner</translation>
    </message>
    <message>
        <source>would draw %1 pictures with its references followed, more than the %2 pictures a document may draw</source>
        <translation>dessinerait %1 images en suivant ses références, plus que les %2 images qu&apos;un document peut dessiner</translation>
    </message>
    <message>
        <source>draws an element inside itself through its references</source>
        <translation>dessine un élément à l&apos;intérieur de lui-même par ses références</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinPreview</name>
    <message>
        <source>%1 is not a skin zip file</source>
        <translation>%1 n&apos;est pas un fichier ZIP d&apos;habillage</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinSnapshot</name>
    <message>
        <source>The skin %1 is larger than the %2 bytes a skin file may have</source>
        <translation>L&apos;habillage %1 dépasse les %2 octets qu&apos;un fichier d&apos;habillage peut avoir</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinTrial</name>
    <message>
        <source>The skin %1 takes longer than %2 seconds of processor time to draw, the bound on this computer for a skin of its size</source>
        <translation>L&apos;habillage %1 met plus de %2 secondes de temps processeur à se dessiner, la limite sur cet ordinateur pour un habillage de sa taille</translation>
    </message>
    <message>
        <source>The skin %1 needs more than %2 MB of memory to draw</source>
        <translation>L&apos;habillage %1 a besoin de plus de %2 Mo de mémoire pour se dessiner</translation>
    </message>
    <message>
        <source>The skin %1 could not be drawn</source>
        <translation>L&apos;habillage %1 n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>The skin %1 could not be tried this time: the computer held its trial up or ended it, which says nothing of the skin. It is tried again next time.</source>
        <translation>L&apos;habillage %1 n&apos;a pas pu être essayé cette fois : l&apos;ordinateur a retenu ou arrêté son essai, ce qui ne dit rien de l&apos;habillage. Il sera essayé de nouveau la prochaine fois.</translation>
    </message>
    <message>
        <source>The skin %1 was not tried: the skin trial program is missing or does not work</source>
        <translation>L&apos;habillage %1 n&apos;a pas été essayé : le programme d&apos;essai des habillages est absent ou ne fonctionne pas</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SplashScreen</name>
    <message>
        <source>Copyright Talvera. All rights reserved.</source>
        <translation>Copyright Talvera. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Copyright Corvane. All rights reserved.</source>
        <translation>Copyright Corvane. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::ThemeResourceValidator</name>
    <message>
        <source>is a document the SVG renderer refuses</source>
        <translation>est un document que le moteur de rendu SVG refuse</translation>
    </message>
    <message>
        <source>Cannot open the skin %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;habillage %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2</source>
        <translation>Le fichier requis %1 est absent de %2</translation>
    </message>
    <message>
        <source>Required file %1 in %2 cannot be read: %3</source>
        <translation>Le fichier requis %1 dans %2 ne peut pas être lu&#xa0;: %3</translation>
    </message>
    <message>
        <source>Required file %1 in %2 %3</source>
        <translation>Le fichier requis %1 dans %2 %3</translation>
    </message>
    <message>
        <source>The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes a skin&apos;s documents may hold together</source>
        <translation>Les documents SVG de l&apos;habillage %1 occupent %2 octets, plus que les %3 octets que peuvent occuper ensemble les documents d&apos;un habillage</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures of at least %2 pixels in its SVG documents, more than the %3 pixels a skin&apos;s pictures may have together</source>
        <translation>Les documents SVG de l&apos;habillage %1 intègrent des images d&apos;au moins %2 pixels, plus que les %3 pixels que peuvent avoir ensemble les images d&apos;un habillage</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2: the skin holds it in the folder %3, but a skin&apos;s files must lie at the top of the zip file (zip the files, not their folder)</source>
        <translation>Le fichier requis %1 manque dans %2 : l&apos;habillage le contient dans le dossier %3, mais les fichiers d&apos;un habillage doivent se trouver à la racine du fichier zip (compressez les fichiers, pas leur dossier)</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures in its SVG documents that carry compressed text and colour profiles which would unpack to as much as %2 bytes; with the %3 pixels of the pictures, that is more than the %4 bytes a skin&apos;s pictures may take together once decoded</source>
        <translation>Les documents SVG de l&apos;habillage %1 intègrent des images portant du texte et des profils de couleur compressés qui se décompresseraient jusqu&apos;à %2 octets ; avec les %3 pixels des images, c&apos;est plus que les %4 octets que peuvent occuper ensemble les images d&apos;un habillage une fois décodées</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 elements with the references of its SVG documents followed (%3 takes it over), more than the %4 elements a skin&apos;s documents may draw together</source>
        <translation>L&apos;habillage %1 dessinerait au moins %2 éléments en suivant les références de ses documents SVG (%3 lui fait dépasser la limite), plus que les %4 éléments que peuvent dessiner ensemble les documents d&apos;un habillage</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 pictures with the references of its SVG documents followed (%3 takes it over), more than the %4 pictures a skin&apos;s documents may draw together</source>
        <translation>L&apos;habillage %1 dessinerait au moins %2 images en suivant les références de ses documents SVG (%3 lui fait dépasser la limite), plus que les %4 images que peuvent dessiner ensemble les documents d&apos;un habillage</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::WebServerDataControl</name>
    <message>
        <source>WebServer info: %1</source>
        <translation>Informations du serveur Web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Device code</source>
        <translation>Code de l&apos;appareil</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Type d&apos;adresse</translation>
    </message>
    <message>
        <source>Univocal Code</source>
        <translation>Code unique</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Link web</source>
        <translation>Connexion Web</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fixe</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>j</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Needs a desktop that shows translucent windows (a compositing manager)</source>
        <translation>Nécessite un bureau qui affiche les fenêtres translucides (un gestionnaire de composition)</translation>
    </message>
    <message>
        <source>User configuration area</source>
        <translation>Configuration utilisateur</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Reload default</source>
        <translation>Recharger le projet par défaut</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Gadget dimension</source>
        <translation>Taille du gadget</translation>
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
        <translation>Transparence du gadget</translation>
    </message>
    <message>
        <source>Hide labels after (sec.)</source>
        <translation>Masquer les libellés après (s)</translation>
    </message>
    <message>
        <source>Go homepage after (sec.)</source>
        <translation>Retour à l&apos;accueil après (s)</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Changer d&apos;habillage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
</context>
</TS>
