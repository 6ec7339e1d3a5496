<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>BoolComboBox</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyDataTariffControl</name>
    <message>
        <source>Energy data: %1</source>
        <translation>بيانات الطاقة: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyDataViewControl</name>
    <message>
        <source>Energy data: %1</source>
        <translation>بيانات الطاقة: %1</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>Tot: %1 %2</source>
        <translation>الإجمالي: %1 %2</translation>
    </message>
    <message>
        <source>Inst: %1 %2</source>
        <translation>اللحظي: %1 %2</translation>
    </message>
    <message>
        <source>Avg: %1 %2</source>
        <translation>المتوسط: %1 %2</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 - محدّثة حتى %2</translation>
    </message>
    <message>
        <source>Data %1 updated to %2</source>
        <translation>بيانات %1 محدّثة حتى %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message>
        <source>Loading data %p%. Please wait...</source>
        <translation>جارٍ تحميل البيانات %p%. يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::EnergyTimespanEdit</name>
    <message>
        <source>Last 12 months</source>
        <translation>آخر 12 شهرًا</translation>
    </message>
    <message>
        <source>Previous 12 months</source>
        <translation>الأشهر الـ 12 السابقة</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::InfoControl</name>
    <message>
        <source>Configure</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::LoadManagementDataControl</name>
    <message>
        <source>Load data: %1</source>
        <translation>بيانات الحمل: %1</translation>
    </message>
    <message>
        <source>Instant consumption: %1 %2</source>
        <translation>الاستهلاك اللحظي: %1 %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>آخر تحديث: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>منذ %1</translation>
    </message>
    <message>
        <source>Counter %1 (%2): %3</source>
        <translation>العداد %1 (%2): %3</translation>
    </message>
    <message>
        <source>Energy consumption statistics not supported!</source>
        <translation>إحصاءات استهلاك الطاقة غير مدعومة!</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::PictureStructure</name>
    <message>
        <source>holds a PNG picture whose compressed text and colour profile chunks (zTXt, iTXt, iCCP) take %1 bytes, more than the %2 bytes a picture&apos;s may take</source>
        <translation>تحتوي على صورة PNG تشغل مقاطع النص وملف تعريف الألوان المضغوطة فيها (zTXt وiTXt وiCCP) %1 بايت، أكثر من %2 بايت المسموح بها للصورة</translation>
    </message>
    <message>
        <source>holds a JPEG picture of %1 scans, more than the %2 scans a picture may have</source>
        <translation>تحتوي على صورة JPEG من %1 مسحًا، أكثر من %2 مسحًا المسموح بها للصورة</translation>
    </message>
    <message>
        <source>a marker segment shorter than its own length field</source>
        <translation>مقطع علامة أقصر من حقل طوله نفسه</translation>
    </message>
    <message>
        <source>fill bytes before a marker</source>
        <translation>بايتات حشو قبل علامة</translation>
    </message>
    <message>
        <source>bytes between two marker segments</source>
        <translation>بايتات بين مقطعي علامة</translation>
    </message>
    <message>
        <source>a restart marker outside a scan</source>
        <translation>علامة إعادة تشغيل خارج مسح</translation>
    </message>
    <message>
        <source>a marker segment cut short</source>
        <translation>مقطع علامة مبتور</translation>
    </message>
    <message>
        <source>a marker that has no place there</source>
        <translation>علامة لا مكان لها هناك</translation>
    </message>
    <message>
        <source>holds a JPEG picture that is not laid out as encoders write it: %1 at byte %2</source>
        <translation>يحتوي على صورة JPEG غير مرتبة كما تكتبها برامج الترميز: %1 عند البايت %2</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinBrowser</name>
    <message>
        <source>Skins not offered:</source>
        <translation>السمات غير المعروضة:</translation>
    </message>
    <message>
        <source>Not offered: %1</source>
        <translation>غير معروضة: %1</translation>
    </message>
    <message>
        <source>%1 (checking skins...)</source>
        <translation>%1 (جارٍ فحص السمات...)</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinFileCheck</name>
    <message>
        <source>holds %1 bytes, more than the %2 bytes an SVG document may have</source>
        <translation>يحتوي على %1 بايت، وهذا أكثر من %2 بايت المسموح بها لمستند SVG</translation>
    </message>
    <message>
        <source>is not an SVG document (its root element is &lt;%1&gt;)</source>
        <translation>ليس مستند SVG (عنصره الجذري هو &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>links a style sheet outside the document</source>
        <translation>يربط ورقة أنماط خارج المستند</translation>
    </message>
    <message>
        <source>is not a well-formed SVG document (line %1: %2)</source>
        <translation>ليس مستند SVG سليم البنية (السطر %1: %2)</translation>
    </message>
    <message>
        <source>is not an SVG document</source>
        <translation>ليس مستند SVG</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot; outside the skin</source>
        <translation>يشير إلى &quot;%1&quot; خارج السمة</translation>
    </message>
    <message>
        <source>refers to &quot;%1&quot;, which is not a file of the skin</source>
        <translation>يشير إلى &quot;%1&quot;، وهو ليس ملفًا من ملفات السمة</translation>
    </message>
    <message>
        <source>is not a picture</source>
        <translation>ليس صورة</translation>
    </message>
    <message>
        <source>is an SVG document, not a bitmap</source>
        <translation>مستند SVG وليس صورة نقطية</translation>
    </message>
    <message>
        <source>is not a readable picture (%1)</source>
        <translation>ليس صورة قابلة للقراءة (%1)</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture, more than the %3 pixels a picture may have</source>
        <translation>يحتوي على صورة بحجم %1 × %2 بكسل، وهذا أكثر من %3 بكسل المسموح بها للصورة</translation>
    </message>
    <message>
        <source>holds a %1 x %2 pixel picture of 16 bits a channel, more than the %3 pixels such a picture may have</source>
        <translation>يحتوي على صورة بحجم %1 x %2 بكسل بعمق 16 بت لكل قناة، أكثر من %3 بكسل المسموح بها لمثل هذه الصورة</translation>
    </message>
    <message>
        <source>embeds a compressed SVG document</source>
        <translation>يتضمن مستند SVG مضغوطًا</translation>
    </message>
    <message>
        <source>declares the external entity &quot;%1&quot;</source>
        <translation>يعلن عن الكيان الخارجي &quot;%1&quot;</translation>
    </message>
    <message>
        <source>embeds pictures of %1 pixels together, more than the %2 pixels a document&apos;s pictures may have</source>
        <translation>يتضمن صورًا مجموعها %1 بكسل، أكثر من %2 بكسل المسموح بها لصور المستند مجتمعةً</translation>
    </message>
    <message>
        <source>embeds a picture that does not declare its size</source>
        <translation>يتضمن صورة لا تعلن عن حجمها</translation>
    </message>
    <message>
        <source>holds a picture in the %1 format; a skin&apos;s pictures may be PNG or JPEG pictures only</source>
        <translation>يحتوي على صورة بتنسيق %1؛ يجب أن تكون صور السمة بتنسيق PNG أو JPEG فقط</translation>
    </message>
    <message>
        <source>embeds pictures that carry compressed text and colour profiles which would unpack to as much as %1 bytes; with the %2 pixels of the pictures, that is more than the %3 bytes a document&apos;s pictures may take once decoded</source>
        <translation>يتضمن صورًا تحمل نصوصًا وملفات تعريف ألوان مضغوطة قد يصل حجمها بعد فك الضغط إلى %1 بايت؛ ومع %2 بكسل للصور، يتجاوز ذلك %3 بايت المسموح بها لصور المستند بعد فك ترميزها</translation>
    </message>
    <message>
        <source>would draw %1 elements with its references followed, more than the %2 elements a document may draw</source>
        <translation>سيرسم %1 عنصرًا بعد تتبع مراجعه، أكثر من %2 عنصرًا المسموح للمستند برسمها</translation>
    </message>
    <message>
        <source>would draw %1 pictures with its references followed, more than the %2 pictures a document may draw</source>
        <translation>سيرسم %1 صورة بعد تتبع مراجعه، أكثر من %2 صورة المسموح للمستند برسمها</translation>
    </message>
    <message>
        <source>draws an element inside itself through its references</source>
        <translation>يرسم عنصرًا داخل نفسه عبر مراجعه</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinPreview</name>
    <message>
        <source>%1 is not a skin zip file</source>
        <translation>%1 ليس ملف zip لسمة</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinSnapshot</name>
    <message>
        <source>The skin %1 is larger than the %2 bytes a skin file may have</source>
        <translation>السمة %1 أكبر من %2 بايت، وهو أقصى حجم لملف السمة</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SkinTrial</name>
    <message>
        <source>The skin %1 takes longer than %2 seconds of processor time to draw, the bound on this computer for a skin of its size</source>
        <translation>تستغرق السمة %1 أكثر من %2 ثانية من وقت المعالج لرسمها، وهو الحد على هذا الحاسوب لسمة بحجمها</translation>
    </message>
    <message>
        <source>The skin %1 needs more than %2 MB of memory to draw</source>
        <translation>تحتاج السمة %1 إلى أكثر من %2 ميغابايت من الذاكرة لرسمها</translation>
    </message>
    <message>
        <source>The skin %1 could not be drawn</source>
        <translation>تعذر رسم السمة %1</translation>
    </message>
    <message>
        <source>The skin %1 could not be tried this time: the computer held its trial up or ended it, which says nothing of the skin. It is tried again next time.</source>
        <translation>تعذّر تجربة السمة %1 هذه المرة: أوقف الحاسوب تجربتها أو أنهاها، وهذا لا يدل على شيء في السمة. ستُجرَّب مرة أخرى في المرة القادمة.</translation>
    </message>
    <message>
        <source>The skin %1 was not tried: the skin trial program is missing or does not work</source>
        <translation>لم تُجرَّب السمة %1: برنامج تجربة السمات مفقود أو لا يعمل</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::SplashScreen</name>
    <message>
        <source>Copyright Talvera. All rights reserved.</source>
        <translation>حقوق النشر Talvera. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Copyright Corvane. All rights reserved.</source>
        <translation>حقوق النشر Corvane. جميع الحقوق محفوظة.</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::ThemeResourceValidator</name>
    <message>
        <source>is a document the SVG renderer refuses</source>
        <translation>مستند يرفضه عارض SVG</translation>
    </message>
    <message>
        <source>Cannot open the skin %1: %2</source>
        <translation>تعذر فتح السمة %1: %2</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2</source>
        <translation>الملف المطلوب %1 مفقود في %2</translation>
    </message>
    <message>
        <source>Required file %1 in %2 cannot be read: %3</source>
        <translation>تعذرت قراءة الملف المطلوب %1 في %2: %3</translation>
    </message>
    <message>
        <source>Required file %1 in %2 %3</source>
        <translation>الملف المطلوب %1 في %2 %3</translation>
    </message>
    <message>
        <source>The skin %1 holds %2 bytes of SVG documents, more than the %3 bytes a skin&apos;s documents may hold together</source>
        <translation>تشغل مستندات SVG في السمة %1 مقدار %2 بايت، أكثر من %3 بايت المسموح بها لمستندات السمة مجتمعةً</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures of at least %2 pixels in its SVG documents, more than the %3 pixels a skin&apos;s pictures may have together</source>
        <translation>تتضمن مستندات SVG في السمة %1 صورًا لا تقل عن %2 بكسل، أكثر من %3 بكسل المسموح بها لصور السمة مجتمعةً</translation>
    </message>
    <message>
        <source>Required file %1 missing in %2: the skin holds it in the folder %3, but a skin&apos;s files must lie at the top of the zip file (zip the files, not their folder)</source>
        <translation>الملف المطلوب %1 مفقود في %2: تحتويه السمة في المجلد %3، لكن يجب أن تكون ملفات السمة في المستوى الأعلى من ملف zip (اضغط الملفات، لا مجلدها)</translation>
    </message>
    <message>
        <source>The skin %1 embeds pictures in its SVG documents that carry compressed text and colour profiles which would unpack to as much as %2 bytes; with the %3 pixels of the pictures, that is more than the %4 bytes a skin&apos;s pictures may take together once decoded</source>
        <translation>تتضمن مستندات SVG في السمة %1 صورًا تحمل نصوصًا وملفات تعريف ألوان مضغوطة قد يصل حجمها بعد فك الضغط إلى %2 بايت؛ ومع %3 بكسل للصور، يتجاوز ذلك %4 بايت المسموح بها لصور السمة مجتمعةً بعد فك ترميزها</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 elements with the references of its SVG documents followed (%3 takes it over), more than the %4 elements a skin&apos;s documents may draw together</source>
        <translation>ستَرسم السمة %1 ما لا يقل عن %2 عنصرًا بعد تتبع مراجع مستندات SVG فيها (يتجاوز بها %3 الحد)، أكثر من %4 عنصرًا المسموح لمستندات السمة برسمها مجتمعةً</translation>
    </message>
    <message>
        <source>The skin %1 would draw at least %2 pictures with the references of its SVG documents followed (%3 takes it over), more than the %4 pictures a skin&apos;s documents may draw together</source>
        <translation>ستَرسم السمة %1 ما لا يقل عن %2 صورة بعد تتبع مراجع مستندات SVG فيها (يتجاوز بها %3 الحد)، أكثر من %4 صورة المسموح لمستندات السمة برسمها مجتمعةً</translation>
    </message>
</context>
<context>
    <name>Corvane::Gadgets::WebServerDataControl</name>
    <message>
        <source>WebServer info: %1</source>
        <translation>معلومات خادم الويب: %1</translation>
    </message>
    <message>
        <source>Device code</source>
        <translation>رمز الجهاز</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>نوع العنوان</translation>
    </message>
    <message>
        <source>Univocal Code</source>
        <translation>الرمز الفريد</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>قناع الشبكة الفرعية</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>مدة التشغيل</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Link web</source>
        <translation>رابط الويب</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP ثابت</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>h</source>
        <translation>س</translation>
    </message>
    <message>
        <source>m</source>
        <translation>د</translation>
    </message>
    <message>
        <source>s</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>d</source>
        <translation>ي</translation>
    </message>
</context>
<context>
    <name>TemperatureUnitComboBox</name>
    <message>
        <source>Celsius (%1)</source>
        <translation>مئوية (%1)</translation>
    </message>
    <message>
        <source>Fahrenheit (%1)</source>
        <translation>فهرنهايت (%1)</translation>
    </message>
</context>
<context>
    <name>UserConfigurationAreaDialog</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Needs a desktop that shows translucent windows (a compositing manager)</source>
        <translation>يتطلب سطح مكتب يعرض النوافذ شبه الشفافة (مدير تركيب النوافذ)</translation>
    </message>
    <message>
        <source>User configuration area</source>
        <translation>إعدادات المستخدم</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>المشروع:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Reload default</source>
        <translation>إعادة تحميل المشروع الافتراضي</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Gadget dimension</source>
        <translation>حجم الأداة</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Gadget transparency</source>
        <translation>شفافية الأداة</translation>
    </message>
    <message>
        <source>Hide labels after (sec.)</source>
        <translation>إخفاء التسميات بعد (ث)</translation>
    </message>
    <message>
        <source>Go homepage after (sec.)</source>
        <translation>العودة إلى الصفحة الرئيسية بعد (ث)</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>وحدة درجة الحرارة</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>التشغيل عند بدء تشغيل النظام</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>تغيير السمة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
</context>
</TS>
