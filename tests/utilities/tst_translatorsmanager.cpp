/*
 * Tests the singleton translators manager against a fixture folder of translation files.
 * initTestCase points the CORVANE_DATA_DIR variable at that folder and sets the application name
 * before any load. Each test then sets the extra library targets and a language, and checks what
 * QCoreApplication::translate returns and what the default QLocale is. cleanup runs after every
 * test and clears the targets and switches back to en_US, so state left in the shared instance by
 * one test cannot reach the next.
 */
#include "utilities/Localization/TranslatorsManager.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTest>

using Corvane::Utilities::Localization::TranslatorsManager;

// The fixture folder holds Italian files of the program "Probe" and of the
// two libraries, and a French file of the program alone.
class tst_TranslatorsManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void additionalTargetsAreLoaded_data();
    void additionalTargetsAreLoaded();
    void missingTargetFilesAreSkipped();
    void languageSetsTheNumberLocale_data();
    void languageSetsTheNumberLocale();
};

void tst_TranslatorsManager::initTestCase()
{
    // Set before any test calls updateTranslators, so every load looks in the fixture folder.
    qputenv("CORVANE_DATA_DIR", TEST_TRANSLATIONS_PARENT);
    // The name matches the fixture's program files, which even the row with no extra targets
    // expects to be loaded.
    QCoreApplication::setApplicationName(QStringLiteral("Probe"));
}

void tst_TranslatorsManager::cleanup()
{
    TranslatorsManager::instance()->setAdditionalTranslatableTargets({});
    TranslatorsManager::instance()->updateTranslators(QStringLiteral("en_US"));
}

void tst_TranslatorsManager::additionalTargetsAreLoaded_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("gadgets");
    QTest::addColumn<QString>("devices");

    // With no targets only the program file loads: "Hello" becomes "Ciao" while both library
    // strings stay as their source text.
    QTest::newRow("program only") << QStringList() << "Ciao" << "Skin" << "Light";
    QTest::newRow("both libraries") << QStringList{"Gadgets", "Devices"} << "Ciao" << "Tema" << "Luce";
    // Only Devices is listed, so Gadgets' "Skin" stays untranslated even though an Italian Gadgets
    // file exists.
    QTest::newRow("one library") << QStringList{"Devices"} << "Ciao" << "Skin" << "Luce";
}

void tst_TranslatorsManager::additionalTargetsAreLoaded()
{
    QFETCH(QStringList, targets);
    QFETCH(QString, program);
    QFETCH(QString, gadgets);
    QFETCH(QString, devices);
    TranslatorsManager* manager = TranslatorsManager::instance();
    manager->setAdditionalTranslatableTargets(targets);
    // The getter returns the list exactly as it was set, order included.
    QCOMPARE(manager->additionalTranslatableTargets(), targets);

    manager->updateTranslators(QStringLiteral("it_IT"));
    QCOMPARE(QCoreApplication::translate("ProbeWindow", "Hello"), program);
    QCOMPARE(QCoreApplication::translate("Gadgets", "Skin"), gadgets);
    QCOMPARE(QCoreApplication::translate("Devices", "Light"), devices);

    // A language switch drops every file of the previous language.
    manager->updateTranslators(QStringLiteral("fr_FR"));
    QCOMPARE(QCoreApplication::translate("ProbeWindow", "Hello"), QStringLiteral("Bonjour"));
    // The fixture has no French Gadgets file, so the source text coming back shows the Italian
    // Gadgets file was removed.
    QCOMPARE(QCoreApplication::translate("Gadgets", "Skin"), QStringLiteral("Skin"));
}

void tst_TranslatorsManager::missingTargetFilesAreSkipped()
{
    TranslatorsManager* manager = TranslatorsManager::instance();
    // "Nowhere" has no file; Gadgets is listed after it, so this passes only if the missing file
    // does not stop the rest of the list.
    manager->setAdditionalTranslatableTargets({QStringLiteral("Nowhere"), QStringLiteral("Gadgets")});
    manager->updateTranslators(QStringLiteral("it_IT"));
    QCOMPARE(QCoreApplication::translate("Gadgets", "Skin"), QStringLiteral("Tema"));
}

void tst_TranslatorsManager::languageSetsTheNumberLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("day");

    QTest::newRow("German") << "de_DE" << "0,3" << "9";
    // The expected texts are not ASCII, so this row checks that the locale's own digits and
    // decimal separator are used for both the number and the day.
    QTest::newRow("Arabic") << "ar_SA" << QString::fromUtf8("\u0660\u066b\u0663") << QString::fromUtf8("\u0669");
    QTest::newRow("Italian") << "it_IT" << "0,3" << "9";
    QTest::newRow("English") << "en_US" << "0.3" << "9";
}

// The chosen language, not the system's locale, writes and reads numbers
// and dates, also where no translation file of it exists.
void tst_TranslatorsManager::languageSetsTheNumberLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, number);
    QFETCH(QString, day);
    // Resetting to the C locale first means a pass cannot come from a default left by an earlier
    // row or by the system.
    QLocale::setDefault(QLocale::c());
    TranslatorsManager::instance()->updateTranslators(language);

    QCOMPARE(QLocale().name(), language);
    QCOMPARE(QLocale().toString(0.3), number);
    bool ok = false;
    // Parsing the expected text back checks that the locale reads numbers as well as writes them;
    // ok must also be set.
    QCOMPARE(QLocale().toDouble(number, &ok), 0.3);
    QVERIFY(ok);
    // The "d" format writes the day without a leading zero, so the 9th of March gives a single
    // digit.
    QCOMPARE(QLocale().toString(QDate(2024, 3, 9), QStringLiteral("d")), day);
}

QTEST_GUILESS_MAIN(tst_TranslatorsManager)
#include "tst_translatorsmanager.moc"
