<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Corvane::FileFailure::WriteFailure</name>
    <message>
        <source>%1 bytes are needed, but the folder %2 has only %3 bytes free.</source>
        <translation>يلزم %1 بايت، لكن المجلد %2 لا يتوفر فيه سوى %3 بايت.</translation>
    </message>
    <message>
        <source>No space is left on the disk that holds %1.</source>
        <translation>لم تعد هناك مساحة متبقية على القرص الذي يحتوي على %1.</translation>
    </message>
    <message>
        <source>Your disk quota is used up on the disk that holds %1.</source>
        <translation>نفدت حصتك من المساحة على القرص الذي يحتوي على %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system mounted read-only: nothing can be written there.</source>
        <translation>%1 موجود على نظام ملفات مُركَّب للقراءة فقط: لا يمكن كتابة أي شيء فيه.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>Writing in %1 failed: %2.</source>
        <translation>فشلت الكتابة في %1: %2.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>لا يُسمح لك بالكتابة في %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1 (owner %2, mode %3).</source>
        <translation>لا يُسمح لك بالكتابة في المجلد %1 (المالك %2، الوضع %3).</translation>
    </message>
    <message>
        <source>You may not write the file %1 (owner %2, mode %3).</source>
        <translation>لا يُسمح لك بكتابة الملف %1 (المالك %2، الوضع %3).</translation>
    </message>
</context>
<context>
    <name>Corvane::UpdateChecker::VersionUpdater</name>
    <message>
        <source>The kit received has the SHA-256 digest %1, but the server&apos;s check file gives %2: the kit is damaged or not the one announced.</source>
        <translation>بصمة SHA-256 للحزمة المستلمة هي %1، لكن ملف التحقق على الخادم يذكر %2: الحزمة تالفة أو ليست الحزمة المعلنة.</translation>
    </message>
    <message>
        <source>The kit could not be put in place as %1: %2.</source>
        <translation>تعذر وضع الحزمة في مكانها باسم %1: %2.</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Globals</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
</context>
<context>
    <name>Corvane::Utilities::Zip::Unzipper</name>
    <message>
        <source>no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a readable zip archive (%1)</source>
        <translation>ليس أرشيف zip قابلًا للقراءة (%1)</translation>
    </message>
    <message>
        <source>refused member name &quot;%1&quot;</source>
        <translation>تم رفض اسم العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no member &quot;%1&quot;</source>
        <translation>لا يوجد العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the size of &quot;%1&quot; cannot be read</source>
        <translation>تعذرت قراءة حجم &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 bytes, at most %3 are read)</source>
        <translation>&quot;%1&quot; كبير جدًا (%2 بايت، لا يُقرأ منه أكثر من %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2)</source>
        <translation>تعذر فك ضغط &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged</source>
        <translation>&quot;%1&quot; تالف</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>لا يوجد أرشيف مفتوح</translation>
    </message>
</context>
</TS>
