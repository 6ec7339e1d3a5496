/*
 * Tests SoundSourceEditDelegate and SoundSourceDeviceEditor on the value cells of one sound
 * source: address, device type and description. Pane puts a SoundSourceDeviceModel into a shown
 * QTableView with the delegate. The tests open a cell's editor through
 * ConfiguratorTest::openEditor, change it, wait until the editor closes and read the model. The
 * address combo must list AddressVerifier's area ids for the address type, and the type combo only
 * source types. A description over InitSettings::maxDescriptionChars raises a question that
 * ScriptedDialogService answers.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "devices/DeviceAddress.h"
#include "devices/Utilities.h"
#include "devices/addressverification/AddressVerifier.h"
#include "editing/DeviceTypeEditor.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "editing/SoundSourceEditDelegate.h"
#include "tablemodels/SoundSourceDeviceModel.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using Corvane::Configurator::EditDelegates::SoundSourceEditDelegate;
using Corvane::Configurator::TableModels::SoundSourceDeviceModel;
using Corvane::Devices::DeviceAddress;
using Corvane::Utilities::InitSettings;

namespace {

// Its A of 3 is the entry the address combo must open on.
const DeviceAddress ADDRESS(3, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1);

// A source's pane table in a window.
struct Pane
{
    // The delegate is parented to the view, so it is deleted with it.
    explicit Pane(int addressType, int type = 23001)
        : model(ADDRESS, "Radio", type, 7, addressType)
    {
        view.setModel(&model);
        view.setItemDelegate(new SoundSourceEditDelegate(&view));
        view.setGeometry(100, 100, 300, 200);
        view.show();
    }
    // Index of the value column in the given row, the cell the delegate edits.
    QModelIndex value(int row) const { return model.index(row, SoundSourceDeviceModel::COLUMN_VALUE_INDEX); }

    // The model is declared first, so it is built first and outlives the view that shows it.
    SoundSourceDeviceModel model;
    QTableView view;
};

} // namespace

class tst_SoundSourceEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void addressComboFollowsTheAddressType_data();
    void addressComboFollowsTheAddressType();
    void typeCombo();
    void strayTypeIsKeptUntilChosen_data();
    void strayTypeIsKeptUntilChosen();
    void descriptionLimit_data();
    void descriptionLimit();
};

void tst_SoundSourceEditDelegate::initTestCase()
{
    InitSettings::readSettings();
    ConfiguratorTest::initResources();
}

// Both address types are checked against the verifier's own list for that type.
void tst_SoundSourceEditDelegate::addressComboFollowsTheAddressType_data()
{
    QTest::addColumn<int>("addressType");
    QTest::newRow("basic sound system") << 13;
    QTest::newRow("all-areas sound system") << 14;
}

void tst_SoundSourceEditDelegate::addressComboFollowsTheAddressType()
{
    QFETCH(int, addressType);

    Pane pane(addressType);
    auto* combo = ConfiguratorTest::openEditor<QComboBox>(&pane.view, pane.value(SoundSourceDeviceModel::ROW_ADDRESS_INDEX));
    QVERIFY(combo);
    QList<int> expected;
    // The expected list comes from the same verifier, so the test follows its rules rather than
    // fixed numbers.
    Corvane::Devices::AddressVerification::AddressVerifier::areaIdValues(addressType, expected);
    QList<int> listed;
    for (int i = 0; i < combo->count(); ++i)
        listed.append(combo->itemData(i).toInt());
    QCOMPARE(listed, expected);
    QCOMPARE(combo->currentData().toInt(), 3);
    // Picking a new entry commits and closes the editor; QTRY waits for the close before the model
    // is read.
    combo->setCurrentIndex(combo->findData(2));
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(&pane.view));
    // Only A changes.
    QCOMPARE(pane.model.address(), ADDRESS.cloneWithAreaId(2));
}

void tst_SoundSourceEditDelegate::typeCombo()
{
    // Address type 13 with the default type 23001.
    Pane pane(13);
    auto* combo = ConfiguratorTest::openEditor<Corvane::Configurator::Editors::DeviceTypeEditor>(
        &pane.view, pane.value(SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX));
    QVERIFY(combo);
    // Types 23001 and 23004 are offered for a source; 23003 is not.
    QVERIFY(combo->findData(23001) >= 0);
    QVERIFY(combo->findData(23004) >= 0);
    QCOMPARE(combo->findData(23003), -1);
    QCOMPARE(combo->currentData().toInt(), 23001);
    combo->setCurrentIndex(combo->findData(23004));
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QComboBox>(&pane.view));
    QCOMPARE(pane.model.deviceType(), 23004);
}

void tst_SoundSourceEditDelegate::strayTypeIsKeptUntilChosen_data()
{
    // pick chooses the shown entry; otherwise the combo is left with Tab.
    QTest::addColumn<bool>("pick");
    QTest::addColumn<int>("stored");

    // 23003 is not among a source's types: the list opens on the first.
    QTest::newRow("passed through with Tab") << false << 23003;
    QTest::newRow("the shown type picked") << true << 23001;
}

void tst_SoundSourceEditDelegate::strayTypeIsKeptUntilChosen()
{
    QFETCH(bool, pick);
    QFETCH(int, stored);

    // The pane is built directly with the stray type 23003 stored.
    Corvane::Configurator::Editors::SoundSourceDeviceEditor pane(ADDRESS, "Radio", 23003, 7, 13, "Sound source 1");
    pane.resize(300, 120);
    pane.show();
    // The window must be active so the click and the Tab reach the focused combo.
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    QTableView* table = pane.table();
    const QModelIndex type = table->model()->index(SoundSourceDeviceModel::ROW_DEVICE_TYPE_INDEX,
                                                   SoundSourceDeviceModel::COLUMN_VALUE_INDEX);
    // A click on the cell opens its list.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(type).center());
    // The type editor is an index widget of the cell, not the view's cell editor.
    auto* combo = qobject_cast<QComboBox*>(table->indexWidget(type));
    QVERIFY(combo);
    // The combo shows the first listed type although 23003 is stored.
    QCOMPARE(combo->currentData().toInt(), 23001);
    if (pick)
        QVERIFY(ConfiguratorTest::pickInList(combo, combo->currentIndex()));
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The index widget is gone once editing ends; only then is the stored type read.
    QTRY_VERIFY(!table->indexWidget(type));
    QCOMPARE(pane.deviceType(), stored);
}

// At exactly the limit no question is asked; one character over asks, OK cuts the text and Cancel
// keeps the old "Radio".
void tst_SoundSourceEditDelegate::descriptionLimit_data()
{
    QTest::addColumn<int>("extra");  // characters beyond the limit
    QTest::addColumn<int>("answer"); // to the truncation question
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("written");

    QTest::newRow("at the limit") << 0 << int(QMessageBox::Ok) << 0 << true;
    QTest::newRow("one more, OK cuts") << 1 << int(QMessageBox::Ok) << 1 << true;
    QTest::newRow("one more, Cancel keeps") << 1 << int(QMessageBox::Cancel) << 1 << false;
}

void tst_SoundSourceEditDelegate::descriptionLimit()
{
    QFETCH(int, extra);
    QFETCH(int, answer);
    QFETCH(int, boxes);
    QFETCH(bool, written);

    ConfiguratorTest::ScriptedDialogService dialogs;
    // The scripted service gives this answer to the first message box it is asked to show.
    dialogs.answers = {QMessageBox::StandardButton(answer)};
    const int max = InitSettings::maxDescriptionChars();
    // For example, extra 1 gives max + 1 characters, and left(max) drops the single 'y'.
    const QString text = QString(max, u'x') + QString(extra, u'y');

    Pane pane(13);
    auto* editor = ConfiguratorTest::openEditor<QLineEdit>(&pane.view, pane.value(SoundSourceDeviceModel::ROW_DESCRIPTION_INDEX));
    QVERIFY(editor);
    editor->setText(text);
    // Return commits the line edit, and the length check runs then.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(ConfiguratorTest::editorClosed<QLineEdit>(&pane.view));

    QCOMPARE(dialogs.boxes.size(), boxes);
    if (boxes)
        QVERIFY(dialogs.boxes.at(0).text.contains(QString::number(max)));
    QCOMPARE(pane.model.description(), written ? text.left(max) : QString("Radio"));
}

QTEST_MAIN(tst_SoundSourceEditDelegate)
#include "tst_soundsourceeditdelegate.moc"
