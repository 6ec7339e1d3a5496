/*
 * Checks that when a cell refuses a typed value with a message box, the same cell is at once being
 * edited again and its stored value is unchanged. Each data row names a place: the main window's
 * gateway IP or password, the Economic evaluation tariff, or the thermoregulation Advanced
 * minimum. refusingCell builds each as a RefusingCell: window, view, cell index, a reader of the
 * stored value, and an owner that keeps them alive. The test opens the editor with F2 and twice
 * types a refused value, leaving with Return or Tab while a BoxAnswer answers the box. Then it
 * types an accepted value and waits for it to be stored.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "app/MainWindow.h"
#include "devices/DeviceAddress.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "editing/EconomicEvalEditor.h"
#include "editing/ThermoregAdvancedEditor.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/EconomicEvalTableModel.h"
#include "tablemodels/GatewayTreeModel.h"
#include "tablemodels/ThermoregTemperatureEditModel.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using TableModels::GatewayTreeModel;

namespace {

// Answers the next message box with a key, as the user does, once it is
// up; keeps its text.
class BoxAnswer : public QObject
{
public:
    // A 10 ms timer, parented to this object, looks for a visible modal QMessageBox. Running from
    // the event loop, it can answer while the key press that opened the box is being handled.
    explicit BoxAnswer(Qt::Key key)
    {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A modal widget that is not yet shown is skipped until a later tick.
            if (!box || !box->isVisible())
                return;
            // Stopping first means only one box is answered for each BoxAnswer.
            poll->stop();
            // The text is taken before the key closes the box; the test waits on it being
            // non-empty.
            text = box->text();
            QTest::keyClick(box, key);
        });
        poll->start(10);
    }
    QString text;
};

// A refusing cell where the user works: the view showing it, the window
// holding the view, and what the cell stores.
struct RefusingCell
{
    // Keeps the window or dialog, and anything it points to, alive while the cell is used. A
    // default-constructed RefusingCell has a null view, which the test rejects.
    std::shared_ptr<void> owner;
    QWidget* window = nullptr;
    QAbstractItemView* view = nullptr;
    QModelIndex cell;
    // Returns the value the cell currently stores, as text for comparison with the typed strings.
    std::function<QString()> stored;
};

} // namespace

class tst_ValueRefusal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusedCellIsEditedAgain_data();
    void refusedCellIsEditedAgain();

private:
    RefusingCell refusingCell(const QString& name);
    RefusingCell gatewayCell(GatewayTreeModel::FieldType field);

    QTemporaryDir m_dir;
};

void tst_ValueRefusal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath("config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
    Corvane::Utilities::InitSettings::readSettings();
}

// A gateway's row in the main window's table.
RefusingCell tst_ValueRefusal::gatewayCell(GatewayTreeModel::FieldType field)
{
    const QString path = m_dir.filePath("refusal.vtprj");
    // Any failure returns an empty RefusingCell, so the test stops at its null-view check.
    if (!Serialization::XmlSerializer::write(*ConfiguratorTest::makeProject(1, 1), path))
        return {};
    auto window = std::make_shared<MainWindow>();
    if (!window->openConfig(path))
        return {};
    window->resize(1000, 600);
    AdminConfigurator* admin = window->adminConfigurator();
    WebServerDeviceProperties* gateway = window->config()->webServers().constFirst();
    // Selecting the plant node makes the main table show the gateway's fields.
    admin->devicesTree()->setCurrentIndex(admin->devicesTree()->findIndex(DevicesTreeModel::NodePlant, gateway->id()));
    auto* model = qobject_cast<GatewayTreeModel*>(admin->devicesTable()->model());
    if (!model)
        return {};
    RefusingCell refusing;
    refusing.window = window.get();
    refusing.view = admin->devicesTable();
    refusing.cell = model->index(model->rowOf(field), GatewayTreeModel::COLUMN_VALUE_INDEX);
    // The reader captures the gateway pointer and reads the IP or the password, according to
    // field.
    refusing.stored = [gateway, field] {
        return field == GatewayTreeModel::IpAddress ? gateway->networkAddress().ip() : gateway->networkAddress().password();
    };
    // The window goes with the cell, its project's changes dropped.
    refusing.owner = std::shared_ptr<void>(nullptr, [window](void*) { window->config()->clearChanges(); });
    return refusing;
}

RefusingCell tst_ValueRefusal::refusingCell(const QString& name)
{
    if (name == "main window, IP")
        return gatewayCell(GatewayTreeModel::IpAddress);
    if (name == "main window, password")
        return gatewayCell(GatewayTreeModel::Password);
    RefusingCell refusing;
    if (name == "Economic evaluation, Tariff") {
        auto dialog = std::make_shared<Editors::EconomicEvalEditor>(true, 0, 0.25);
        refusing.owner = dialog;
        refusing.window = dialog.get();
        refusing.view = dialog->findChild<QTableView*>();
        refusing.cell = dialog->model()->index(TableModels::EconomicEvalTableModel::TariffRow, 1);
        // QString::number(0.3) gives "0.3", which matches the accepted text.
        refusing.stored = [dialog = dialog.get()] { return QString::number(dialog->tariff()); };
    } else if (name == "thermoregulation Advanced, Min") {
        auto device = std::make_shared<ThermoregulationDeviceProperties>(1, 4001, DeviceAddress(4, 2, 3, 1), "AC");
        auto dialog = std::make_shared<Editors::ThermoregAdvancedEditor>(device.get());
        TableModels::ThermoregTemperatureEditModel* model = dialog->temperatureModel();
        // The pair releases the dialog before the device it was built on, since pair members are
        // destroyed in reverse order.
        refusing.owner = std::make_shared<std::pair<decltype(device), decltype(dialog)>>(device, dialog);
        refusing.window = dialog.get();
        // The dialog holds several tables; only the one showing the temperature model is used.
        for (QTableView* view : dialog->findChildren<QTableView*>()) {
            if (view->model() == model)
                refusing.view = view;
        }
        refusing.cell = model->index(TableModels::ThermoregTemperatureEditModel::ROW_TEMP_MIN_INDEX, 1);
        refusing.stored = [model] { return QString::number(model->minTemp()); };
    }
    // An unknown name leaves view null, failing the test's first check.
    return refusing;
}

void tst_ValueRefusal::refusedCellIsEditedAgain_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("leaving");
    QTest::addColumn<QString>("accepted");

    // Each place is tried twice, once leaving the editor with Return and once with Tab.
    for (int leaving : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
        const char* key = leaving == Qt::Key_Return ? "Return" : "Tab";
        QTest::addRow("main window, IP, %s", key) << "main window, IP" << "300.1.1.1" << leaving << "10.0.0.9";
        QTest::addRow("main window, password, %s", key) << "main window, password" << "1234" << leaving << "54321";
        QTest::addRow("Economic evaluation, Tariff, %s", key) << "Economic evaluation, Tariff" << "0,3" << leaving
                                                              << "0.3";
        QTest::addRow("thermoregulation Advanced, Min, %s", key) << "thermoregulation Advanced, Min" << "40"
                                                                 << leaving << "19";
    }
}

// After the box that refuses a typed value, the refused cell is current
// with its editor open: F2 and the keys typed go on there, and Return
// stores the next value, the dialog staying open.
void tst_ValueRefusal::refusedCellIsEditedAgain()
{
    QFETCH(QString, where);
    QFETCH(QString, refused);
    QFETCH(int, leaving);
    QFETCH(QString, accepted);

    RefusingCell refusing = refusingCell(where);
    QVERIFY(refusing.view);
    const QString before = refusing.stored();
    refusing.window->show();
    QVERIFY(QTest::qWaitForWindowActive(refusing.window));
    refusing.view->setFocus();
    refusing.view->setCurrentIndex(refusing.cell);
    QTest::keyClick(refusing.view, Qt::Key_F2);
    // Waits until F2 has put a QLineEdit on the cell.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(refusing.view->indexWidget(refusing.cell)));

    // Two rounds show that the editor still refuses after being reopened once.
    for (int round = 0; round < 2; ++round) {
        QWidget* editor = QApplication::focusWidget();
        QCOMPARE(editor, refusing.view->indexWidget(refusing.cell));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, refused);
        // Held as a QPointer, which turns null if that editor is deleted, before it is passed to
        // editedAgain.
        const QPointer<QWidget> typedInto(editor);
        // The answer is armed before the leaving key, so polling is already running when the box
        // appears.
        BoxAnswer answer(Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key(leaving));
        QTRY_VERIFY(!answer.text.isEmpty());
        QVERIFY2(answer.text.contains("not changed"), qPrintable(answer.text));
        QVERIFY(ConfiguratorTest::editedAgain<QLineEdit>(refusing.view, refusing.cell, typedInto));
        QCOMPARE(refusing.stored(), before);
        QVERIFY(refusing.window->isVisible());
        // F2 on the open editor changes nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    }

    QWidget* editor = QApplication::focusWidget();
    QCOMPARE(editor, refusing.view->indexWidget(refusing.cell));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, accepted);
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE waits for the commit. The accepted text must match the reader's output exactly,
    // for example minTemp 19 read as "19".
    QTRY_COMPARE(refusing.stored(), accepted);
    QVERIFY(refusing.window->isVisible());
}

QTEST_MAIN(tst_ValueRefusal)
#include "tst_valuerefusal.moc"
