/*
 * Tests the energy tariff face: its OK button and title, the table's place in its scroll area,
 * tariffs typed per locale through a cell's editor, and the order of columns in each layout
 * direction. Each test makes its own face through newFace, and typedTariffs also places it in a
 * scene. typedTariffs drives a cell through typeIntoCell, then checks how often the model
 * signalled a change and what value it kept. cleanup restores the C locale and left-to-right
 * direction, which the data-driven tests set for the whole process.
 */
#include "FaceFixtures.h"
#include "VisualOrder.h"

#include "energy/EnergyDataTariffControl.h"
#include "energy/EnergyDataTariffModel.h"
#include "energy/GraphicsTable.h"
#include "energy/GraphicsTableCell.h"
#include "scroll/ScrollArea.h"
#include "text/LineTextEditor.h"
#include "text/TextLabel.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Corvane::Gadgets;

namespace {

// Each call makes a fresh face from the theme's tariff renderer, with no parent, owned only by the
// returned pointer.
std::unique_ptr<EnergyDataTariffControl> newFace()
{
    return std::make_unique<EnergyDataTariffControl>(ThemeProvider::getRendererFor(ThemeProvider::ENERGY_DATA_TARIFF),
                                                     nullptr);
}

// A double click on the cell opens its editor; the user replaces its text
// with keys and presses Return. Returns the text the editor showed first.
QString typeIntoCell(GraphicsTableCell* cell, const QString& keys)
{
    TextLabel* label = cell->label();
    const auto doubleClick =
        SceneTestHelpers::mouseEvent(QEvent::GraphicsSceneMouseDoubleClick, label->sceneBoundingRect().center());
    // The double click is handed straight to the label's handler, at the label's centre in scene
    // coordinates.
    label->handleMouseDoubleClick(doubleClick.get());
    // A label that did not enter its edit state yields a null string, so the caller's comparison
    // with the expected shown text fails.
    if (!label->isInEditState())
        return QString();
    QLineEdit* editor = label->editor();
    const QString shown = editor->text();
    // A null keys leaves the editor's text as it opened, so Return commits an unchanged value: the
    // "opened and left" rows, which expect no write.
    if (!keys.isNull()) {
        // Selecting all and deleting empties the editor before the new keys are typed.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, keys);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    return shown;
}

} // namespace

class tst_EnergyDataTariffControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SceneTestHelpers::useTheme(QStringLiteral(":/CorvaneTheme")); }

    void okButton();
    void title();
    void tableInItsScrollArea();
    void typedTariffs_data();
    void typedTariffs();
    void columnsRunInTheLanguagesDirection_data();
    void columnsRunInTheLanguagesDirection();
    // Runs after every test function, so a locale or direction set by one row never leaks into the
    // next test.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

void tst_EnergyDataTariffControl::okButton()
{
    auto face = newFace();
    QCOMPARE(face->okButton()->text(), QString("OK"));
    QSignalSpy ok(face.get(), &EnergyDataTariffControl::okClicked);
    clickButton(*face, face->okButton());
    QCOMPARE(ok.size(), 1);
}

void tst_EnergyDataTariffControl::title()
{
    auto face = newFace();
    QSignalSpy title(face.get(), &EnergyDataTariffControl::titleTextChanged);
    face->setItemName("Boiler");
    face->retranslateUi();
    // Two emissions are expected across setItemName and retranslateUi; the last one carries the
    // composed title.
    QCOMPARE(title.size(), 2);
    QCOMPARE(title.last().first().toString(), QString("Energy data: Boiler"));
}

void tst_EnergyDataTariffControl::tableInItsScrollArea()
{
    auto face = newFace();
    Models::EnergyDataTariffModel model;
    model.setThemeElementId("energy_tariff");
    for (int i = 0; i < 30; ++i)
        model.addEnergyItem(i, Models::EnergyTariffItemData("Meter", i, "Gas", 0.8, "EUR", "m3"));
    face->setTariffTableModel(&model);
    // The scroll area must cover exactly the theme's table_placeholder element.
    QCOMPARE(face->scrollArea()->scaledBounds(), face->boundsOnElement("table_placeholder"));
    QCOMPARE(face->table()->rowsCount(), 30);
    // The content is at least as tall as the table, so all 30 rows can be scrolled into view.
    QVERIFY(face->scrollArea()->contentRect().height() >= face->table()->tableBounds().height());
    // Column 3 holds the tariff value, the cell typedTariffs types into.
    QVERIFY(face->table()->cell(0, 3)->isEditable());
    QVERIFY(!paintsOutside(face.get()));
}

void tst_EnergyDataTariffControl::typedTariffs_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("written");
    QTest::addColumn<int>("writes");

    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("English, own separator") << english << 0.25 << "0.25" << "0.3" << 0.3 << 1;
    QTest::newRow("English, the other separator") << english << 0.25 << "0.25" << "0,3" << 0.3 << 1;
    // In English "1,234" is read with the comma as the decimal separator, giving 1.234 rather than
    // 1234.
    QTest::newRow("English, thousands") << english << 0.25 << "0.25" << "1,234" << 1.234 << 1;
    QTest::newRow("German, own separator") << german << 0.25 << "0,25" << "0,2154" << 0.2154 << 1;
    QTest::newRow("German, the other separator") << german << 0.25 << "0,25" << "0.2154" << 0.2154 << 1;
    QTest::newRow("English, six decimals kept") << english << 0.25 << "0.25" << "0.123456" << 0.123456 << 1;
    // The seventh decimal is refused while typing, so 0.1234567 is written as 0.123456, still one
    // write.
    QTest::newRow("English, a seventh decimal refused") << english << 0.25 << "0.25" << "0.1234567" << 0.123456 << 1;
    QTest::newRow("English, opened and left") << english << 0.2154 << "0.2154" << QString() << 0.2154 << 0;
    QTest::newRow("German, opened and left") << german << 0.2154 << "0,2154" << QString() << 0.2154 << 0;
    // A stored 1.8 is shown with two decimals, "1,80" in German, and leaving it unchanged writes
    // nothing.
    QTest::newRow("German, two decimals shown") << german << 1.8 << "1,80" << QString() << 1.8 << 0;
    // Retyping the exact shown text counts as no change: zero writes.
    QTest::newRow("English, retyped as shown") << english << 0.2154 << "0.2154" << "0.2154" << 0.2154 << 0;
    // Arabic digits: the trailing zeros are the locale's own.
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    // The expected text comes from the locale itself, so the test holds whatever digits and
    // separator the locale uses.
    QTest::newRow("Arabic, trailing zeros trimmed")
        << arabic << 0.25 << arabic.toString(0.25, 'f', 2) << QString() << 0.25 << 0;
}

// The tariff the user types into the cell's editor, with Return, per locale:
// the value meant, never ten or ten thousand times it; the stored precision
// shown and kept; an edit that changes nothing writes nothing.
void tst_EnergyDataTariffControl::typedTariffs()
{
    QFETCH(QLocale, locale);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(QString, keys);
    QFETCH(double, written);
    QFETCH(int, writes);

    QLocale::setDefault(locale);
    // Made in this order, the face leaves the scene before the scene goes.
    QGraphicsScene scene;
    Models::EnergyDataTariffModel model;
    auto face = newFace();
    scene.addItem(face.get());
    model.setThemeElementId("energy_tariff");
    model.addEnergyItem(7, Models::EnergyTariffItemData("Meter", 1, "Electricity", stored, "EUR", "kWh"));
    face->setTariffTableModel(&model);
    // The spy is attached after the model is set, so only the edit's signals are counted.
    QSignalSpy changed(&model, &Models::EnergyDataTariffModel::energyTariffItemDataChanged);

    QCOMPARE(typeIntoCell(face->table()->cell(0, 3), keys), shown);
    QCOMPARE(changed.size(), writes);
    // The value is read back by the id 7 given to addEnergyItem, not by row.
    QCOMPARE(model.energyItemAt(7).value(), written);
}

void tst_EnergyDataTariffControl::columnsRunInTheLanguagesDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// In a right-to-left language the first column (the description) is the
// rightmost, headers above their cells, its text at the column's start;
// the unit reads "€/kWh" in either language.
void tst_EnergyDataTariffControl::columnsRunInTheLanguagesDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    Models::EnergyDataTariffModel model;
    auto face = newFace();
    model.setThemeElementId("energy_tariff");
    model.addEnergyItem(7, Models::EnergyTariffItemData("Meter", 1, "Electricity", 0.25, QString::fromUtf8("€"), "kWh"));
    face->setTariffTableModel(&model);
    GraphicsTable* table = face->table();

    const bool mirrored = direction == Qt::RightToLeft;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QRectF cell = table->cell(0, column)->sceneBoundingRect();
        const QRectF header = table->header(Qt::Horizontal, column)->sceneBoundingRect();
        QCOMPARE(header.left(), cell.left());
        QCOMPARE(header.width(), cell.width());
        if (column > 0) {
            const QRectF before = table->cell(0, column - 1)->sceneBoundingRect();
            // Neighbouring cells touch: left to right, each cell starts where the one before ends;
            // right to left, each ends where the one before starts.
            QCOMPARE(mirrored ? cell.right() : cell.left(), mirrored ? before.left() : before.right());
        }
    }
    const QRectF first = table->cell(0, 0)->sceneBoundingRect();
    const QRectF whole = table->sceneBoundingRect();
    // The first column sits at the table's starting edge, the right one when mirrored.
    QCOMPARE(mirrored ? first.right() : first.left(), mirrored ? whole.right() : whole.left());
    // The mask keeps only the horizontal part of the alignment, dropping any vertical flag.
    const Qt::Alignment side = table->cell(0, 0)->textAlignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
    QCOMPARE(side, mirrored ? Qt::AlignRight : Qt::AlignLeft);

    TextLabel* unit = table->cell(0, 4)->label();
    // The unit is compared in visual order, so it must read "€/kWh" on screen whichever direction
    // the label's text takes.
    QCOMPARE(shownLeftToRight(unit->text(), unit->textDirection()), QString::fromUtf8("€/kWh"));
}

QTEST_MAIN(tst_EnergyDataTariffControl)
#include "tst_energydatatariffcontrol.moc"
