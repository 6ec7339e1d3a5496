#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "app/MainWindow.h"
#include "common/ActionManager.h"
#include "devices/Configuration.h"
#include "devices/EconomicDeviceProperties.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "editing/BaseEditorDialog.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/BaseTableModel.h"
#include "tablemodels/SoundSystemModel.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <tuple>

#include <xcb/xcb.h>

using namespace Corvane::Configurator;
using Node = DevicesTreeModel::NodeType;
using TableModels::Column;

namespace {

// The cell of a device's column on the table's page; invalid for none.
QModelIndex cellOf(const DeviceTableView* table, const QString& description, Column column)
{
    const auto* model = qobject_cast<const TableModels::BaseTableModel*>(table->model());
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->device(row)->description() == description)
            return model->index(row, model->columnIndex(column));
    }
    return {};
}

// The drop-down the dialog shows, a cell's editor or a field of its own.
QComboBox* shownComboBox(const QWidget* dialog)
{
    const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        if (combo->isVisible())
            return combo;
    }
    return nullptr;
}

// Counts the keys the X server reports released, before the program
// hands them to any window (a key for a window that a dialog blocks is
// dropped there), to know when the keys sent have all come.
class KeyFence : public QAbstractNativeEventFilter
{
public:
    KeyFence() { qApp->installNativeEventFilter(this); }
    ~KeyFence() override { qApp->removeNativeEventFilter(this); }
    int released = 0;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_KEY_RELEASE)
            ++released;
        return false;
    }
};

bool onXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Presses keys as the user does: on an X server through it (xdotool's
// names: "alt+Down", "Return"), else sent to the widget with the keyboard
// (an open list's, when one is open). Returns once every key is handled.
bool press(const QStringList& keys)
{
    if (onXServer()) {
        KeyFence fence;
        int released = 0;
        for (const QString& key : keys)
            released += int(key.count(u'+')) + 1;
        if (QProcess::execute(QStringLiteral("xdotool"),
                              QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys)
            != 0)
            return false;
        if (!QTest::qWaitFor([&] { return fence.released >= released; }))
            return false;
        // The keys' own events, queued after the server's.
        QCoreApplication::processEvents();
        return true;
    }
    static const QHash<QString, Qt::Key> names{{QStringLiteral("Down"), Qt::Key_Down},
                                               {QStringLiteral("Home"), Qt::Key_Home},
                                               {QStringLiteral("Up"), Qt::Key_Up},
                                               {QStringLiteral("Return"), Qt::Key_Return},
                                               {QStringLiteral("Tab"), Qt::Key_Tab},
                                               {QStringLiteral("F2"), Qt::Key_F2}};
    for (QString key : keys) {
        Qt::KeyboardModifiers modifiers;
        if (key.startsWith(QStringLiteral("alt+"))) {
            modifiers = Qt::AltModifier;
            key.remove(0, 4);
        }
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* target = popup && popup->focusWidget() ? popup->focusWidget() : QApplication::focusWidget();
        if (!target || !names.contains(key))
            return false;
        QTest::keyClick(target, names.value(key), modifiers);
    }
    return true;
}

// Types text as the user does, through the X server when there is one.
bool type(const QString& text)
{
    if (onXServer()) {
        KeyFence fence;
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                             QStringLiteral("20"), text})
                == 0
            && QTest::qWaitFor([&] { return fence.released >= text.size(); });
    }
    if (!QApplication::focusWidget())
        return false;
    QTest::keyClicks(QApplication::focusWidget(), text);
    return true;
}

} // namespace

// Return in an editor dialog, as the user meets it on the pages of the
// demo: taken by an open list or a cell's editor it stays in the dialog;
// only a Return that nothing else takes confirms.
class tst_DialogReturnGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void returnInAnOpenListStaysInTheDialog_data();
    void returnInAnOpenListStaysInTheDialog();
    void tariffTypedAfterAChoiceIsSaved();
    void groupsTypedWithReturnBetween_data();
    void groupsTypedWithReturnBetween();
    void walkingTheRowsChangesNoValue_data();
    void walkingTheRowsChangesNoValue();

private:
    // Opens the dialog of the cell as the user does: the cell made current
    // in the table with the keyboard there, then the edit key.
    Editors::BaseEditorDialog* openDialog(QAbstractItemView* table, const QModelIndex& cell);
    void showPage(Node node);
    // Goes one entry down in a drop-down and presses Return, in its list
    // opened with the keyboard or on the drop-down itself; the text of the
    // entry chosen.
    static QString chooseNext(QComboBox* combo, bool inList);

    QTemporaryDir m_dir;
    std::unique_ptr<ConfiguratorTest::ScriptedDialogService> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    QString m_path;
};

void tst_DialogReturnGuard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath("active")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
    Corvane::Utilities::InitSettings::readSettings();
}

void tst_DialogReturnGuard::init()
{
    m_path = m_dir.filePath("Demo.vtprj");
    QFile::remove(m_path);
    QVERIFY(QFile::copy(DEMO_PROJECT, m_path));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_dialogs = std::make_unique<ConfiguratorTest::ScriptedDialogService>();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(950, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->openConfig(m_path));
}

void tst_DialogReturnGuard::cleanup()
{
    if (m_window && m_window->config())
        m_window->config()->clearChanges();
    m_window.reset();
    m_dialogs.reset();
}

void tst_DialogReturnGuard::showPage(Node node)
{
    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    tree->setCurrentIndex(tree->findIndex(node, m_window->config()->webServers().constFirst()->id()));
    QCoreApplication::processEvents();
}

Editors::BaseEditorDialog* tst_DialogReturnGuard::openDialog(QAbstractItemView* table, const QModelIndex& cell)
{
    table->activateWindow();
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(cell);
    if (!QTest::qWaitFor([table] { return table->hasFocus(); }) || !press({QStringLiteral("F2")}))
        return nullptr;
    auto* dialog = qobject_cast<Editors::BaseEditorDialog*>(table->indexWidget(cell));
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    // The dialog gives its first field the keyboard once shown.
    if (!QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }))
        return nullptr;
    return dialog;
}

QString tst_DialogReturnGuard::chooseNext(QComboBox* combo, bool inList)
{
    combo->setFocus(Qt::OtherFocusReason);
    if (!QTest::qWaitFor([combo] { return combo->hasFocus(); }))
        return QStringLiteral("(no keyboard)");
    if (inList) {
        if (!press({QStringLiteral("alt+Down")}) || !QTest::qWaitForWindowExposed(combo->view()->window()))
            return QStringLiteral("(no list shown)");
    }
    const int next = combo->currentIndex() + 1 < combo->count() ? combo->currentIndex() + 1 : 0;
    const QString chosen = combo->itemText(next);
    if (!press({next == 0 ? QStringLiteral("Home") : QStringLiteral("Down"), QStringLiteral("Return")}))
        return QStringLiteral("(keys lost)");
    return chosen;
}

void tst_DialogReturnGuard::returnInAnOpenListStaysInTheDialog_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("device"); // empty: the sound system's sources
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("inList"); // else on the closed drop-down

    const auto add = [](const char* name, Node page, const QString& device, int column, bool fieldsOnly = false) {
        QTest::addRow("%s, in the list", name) << int(page) << device << column << true;
        // The drop-downs of a dialog's own fields choose as the keys move.
        if (!fieldsOnly)
            QTest::addRow("%s, on the drop-down", name) << int(page) << device << column << false;
    };
    add("light's address", Node::NodeLights, "Hall", int(Column::Address));
    add("light's groups", Node::NodeLights, "Hall", int(Column::Groups), true);
    add("sensor's address", Node::NodeSensors, "Hall sensor", int(Column::Address));
    add("shutter's address", Node::NodeAutomation, "Bedroom shutter", int(Column::Address));
    add("scenario's address", Node::NodeScenarios, "Good night", int(Column::Address));
    add("Scenario PLUS", Node::NodeScenarios, "Relax", int(Column::Address));
    add("scheduled scenario", Node::NodeScenarios, "Holiday lights", int(Column::Address));
    add("zone's address", Node::NodeThermoregulation, "Bedroom zone", int(Column::Address));
    add("air conditioner's commands", Node::NodeThermoregulation, "Bedroom air conditioner",
        int(Column::CommandsParameters));
    add("advanced air conditioner", Node::NodeThermoregulation, "Living room air conditioner",
        int(Column::CommandsParameters));
    add("amplifier's address", Node::NodeSoundSystem, "Kitchen amplifier", int(Column::Address));
    add("sound sources", Node::NodeSoundSystem, QString(), -1);
    add("meter's economic evaluation", Node::NodeEnergy, "Gas meter", int(Column::EconomicEvaluation));
    add("load's economic evaluation", Node::NodeLoad, "Oven", int(Column::EconomicEvaluation));
}

// In each editor dialog: Down and Return in a drop-down, its list open or
// not: the entry is chosen and the dialog stays; twice over; a Return
// then, with no list or editor open, confirms it.
void tst_DialogReturnGuard::returnInAnOpenListStaysInTheDialog()
{
    QFETCH(int, page);
    QFETCH(QString, device);
    QFETCH(int, column);
    QFETCH(bool, inList);

    showPage(Node(page));
    AdminConfigurator* admin = m_window->adminConfigurator();
    QAbstractItemView* table = admin->devicesTable();
    QModelIndex cell = cellOf(admin->devicesTable(), device, Column(column));
    if (device.isEmpty()) {
        table = admin->findChild<DeviceTableView*>(QStringLiteral("soundSystemTable"));
        const auto* sound = qobject_cast<const TableModels::SoundSystemModel*>(table->model());
        QVERIFY(sound);
        for (int row = 0; row < sound->rowCount(table->rootIndex()); ++row) {
            for (int at = 0; at < sound->columnCount(table->rootIndex()); ++at) {
                const QModelIndex field = sound->index(row, at, table->rootIndex());
                if (sound->getFieldType(field) == TableModels::SoundSystemModel::SourcesField
                    && (sound->flags(field) & Qt::ItemIsEditable))
                    cell = field;
            }
        }
    }
    QVERIFY(cell.isValid());
    // The view deletes the dialog once it closed.
    const QPointer<Editors::BaseEditorDialog> dialog = openDialog(table, cell);
    QVERIFY(dialog);

    for (int round = 0; round < 2; ++round) {
        // A table with no editor open: the edit key opens its cell's.
        if (qobject_cast<QAbstractItemView*>(QApplication::focusWidget()))
            QVERIFY(press({QStringLiteral("F2")}));
        if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            // A dialog of texts: Return ends the cell's editor.
            auto* view = qobject_cast<QAbstractItemView*>(line->parentWidget()->parentWidget());
            QVERIFY(view);
            const QPersistentModelIndex edited = view->currentIndex();
            // A number: the field may hold a temperature.
            const QString typed = QString::number(17 + round);
            line->selectAll();
            QVERIFY(type(typed));
            QVERIFY(press({QStringLiteral("Return")}));
            QCoreApplication::processEvents();
            QVERIFY(dialog && dialog->isVisible());
            QTRY_COMPARE(edited.data().toString(), typed);
            QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            continue;
        }
        QComboBox* combo = shownComboBox(dialog);
        if (!combo) {
            // The first field is no drop-down: Tab leads to one.
            for (int tab = 0; tab < 10 && !combo; ++tab) {
                QVERIFY(press({QStringLiteral("Tab")}));
                combo = shownComboBox(dialog);
            }
        }
        QVERIFY2(combo, qPrintable(QStringLiteral("no drop-down in the dialog; the keyboard in %1")
                                       .arg(QApplication::focusWidget()->metaObject()->className())));
        // A cell's editor lies on its view's viewport.
        const QWidget* area = combo->parentWidget();
        const auto* view = qobject_cast<const QAbstractItemView*>(area ? area->parentWidget() : nullptr);
        const QPersistentModelIndex edited = view ? view->currentIndex() : QModelIndex();
        const QPointer<QComboBox> field(combo);
        const QString chosen = chooseNext(combo, inList);
        QCoreApplication::processEvents();
        QVERIFY2(dialog && dialog->isVisible(), qPrintable(chosen));
        QVERIFY(!dialog->accepted());
        // The choice was taken: in the cell, its editor closed, or in the
        // field.
        // (an address shows its letter before the number chosen)
        if (view)
            QTRY_VERIFY2(edited.data().toString() == chosen || edited.data().toString() == u'A' + chosen,
                         qPrintable(edited.data().toString()));
        else
            QCOMPARE(field->currentText(), chosen);
    }
    // A Return that no list or editor takes.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && dialog->isAncestorOf(focus));
    QVERIFY(!qobject_cast<QComboBox*>(focus) || !focus->parentWidget()
            || !qobject_cast<QAbstractItemView*>(focus->parentWidget()->parentWidget()));
    const qsizetype told = m_dialogs->boxes.size();
    QVERIFY(press({QStringLiteral("Return")}));
    // Confirmed, or the confirmation refused with a message (two sound
    // sources now share an address).
    QTRY_VERIFY(!dialog || !dialog->isVisible() || m_dialogs->boxes.size() > told);
    if (dialog && dialog->isVisible()) {
        QVERIFY(m_dialogs->boxes.constLast().text.contains(QStringLiteral("more than one source")));
        dialog->cancel();
    }
}

// A new meter's economic evaluation: presence chosen with Down and Return, then the tariff typed, its editor ended with Return, and the
// dialog confirmed with Return: the saved project holds the tariff.
void tst_DialogReturnGuard::tariffTypedAfterAChoiceIsSaved()
{
    showPage(Node::NodeEnergy);
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    const int meters = table->devicesCount();
    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    QCOMPARE(table->devicesCount(), meters + 1);
    const auto* model = qobject_cast<const TableModels::BaseTableModel*>(table->model());
    const QModelIndex cell = model->index(meters, model->columnIndex(Column::EconomicEvaluation));
    // The view deletes the dialog once it closed.
    const QPointer<Editors::BaseEditorDialog> dialog = openDialog(table, cell);
    QVERIFY(dialog);

    auto* presence = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(presence);
    QCOMPARE(chooseNext(presence, false), QStringLiteral("Yes"));
    QCoreApplication::processEvents();
    QVERIFY(dialog && dialog->isVisible());
    // Tab passes the currency to the tariff.
    QVERIFY(press({QStringLiteral("Tab"), QStringLiteral("Tab")}));
    auto* tariff = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(tariff);
    tariff->selectAll();
    QVERIFY(type(QStringLiteral("0.31")));
    QVERIFY(press({QStringLiteral("Return")}));
    QCoreApplication::processEvents();
    QVERIFY(dialog && dialog->isVisible());
    QTRY_VERIFY(!QApplication::focusWidget() || !qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QVERIFY(press({QStringLiteral("Return")}));
    QTRY_VERIFY(!dialog || !dialog->isVisible());
    QTRY_VERIFY(!table->isEditing());

    QVERIFY(m_window->saveAction());
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(R"(tariff="0.31")"));
    const std::unique_ptr<Corvane::Devices::Configuration> saved(
        Corvane::Devices::Serialization::XmlSerializer::read(m_path));
    QVERIFY(saved);
    QList<Corvane::Devices::BaseDeviceProperties*> savedMeters;
    saved->getDevicesByGroup(savedMeters, Corvane::Devices::BaseDeviceProperties::Energy, -1, true);
    QCOMPARE(savedMeters.size(), meters + 1);
    const auto* meter = dynamic_cast<const Corvane::Devices::EnergyDeviceProperties*>(savedMeters.constLast());
    QVERIFY(meter);
    QVERIFY(meter->isEconomicEvaluationEnabled());
    QCOMPARE(meter->tariff(), 0.31);
}

void tst_DialogReturnGuard::groupsTypedWithReturnBetween_data()
{
    QTest::addColumn<QStringList>("keys"); // numbers typed, or "Return"
    QTest::addColumn<QList<int>>("groups");

    // The light has group 1.
    QTest::newRow("5 Return 7 Return") << QStringList{"5", "Return", "7", "Return"} << QList<int>{5, 7};
    QTest::newRow("255 Return") << QStringList{"255", "Return"} << QList<int>{255};
    QTest::newRow("nothing typed") << QStringList{} << QList<int>{1};
    QTest::newRow("Down Return, 9 Return") << QStringList{"Down", "Return", "9", "Return"} << QList<int>{2, 9};
}

// The groups dialog of a light, from the keyboard alone: each number typed
// and its Return fill a row and pass on to the next, the dialog staying;
// the next Return confirms what was typed.
void tst_DialogReturnGuard::groupsTypedWithReturnBetween()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, groups);

    showPage(Node::NodeLights);
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    const QModelIndex cell = cellOf(table, "Hall", Column::Groups);
    QVERIFY(cell.isValid());
    const QPointer<Editors::BaseEditorDialog> dialog = openDialog(table, cell);
    QVERIFY(dialog);
    for (const QString& key : keys) {
        if (key.at(0).isDigit())
            QVERIFY(type(key));
        else
            QVERIFY(press({key}));
        QCoreApplication::processEvents();
        QVERIFY2(dialog && dialog->isVisible(), qPrintable(key));
    }
    QVERIFY(press({QStringLiteral("Return")}));
    QTRY_VERIFY(!dialog || !dialog->isVisible());
    QTRY_VERIFY(!table->isEditing());
    const auto* model = qobject_cast<const TableModels::BaseTableModel*>(table->model());
    QCOMPARE(model->device(cell.row())->address().groups(), groups);
}

void tst_DialogReturnGuard::walkingTheRowsChangesNoValue_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("device");

    QTest::newRow("meter's economic evaluation") << int(Node::NodeEnergy) << "Gas meter";
    QTest::newRow("load's economic evaluation") << int(Node::NodeLoad) << "Oven";
}

// The economic evaluation's first value chosen as it is, then its rows
// walked with Down to the last and back with Up, twice: the drop-down of
// each row reached opens and passes the key on, and no value changes,
// in the dialog or, once confirmed, in the device.
void tst_DialogReturnGuard::walkingTheRowsChangesNoValue()
{
    QFETCH(int, page);
    QFETCH(QString, device);

    showPage(Node(page));
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    const QModelIndex cell = cellOf(table, device, Column::EconomicEvaluation);
    QVERIFY(cell.isValid());
    const QPointer<Editors::BaseEditorDialog> dialog = openDialog(table, cell);
    QVERIFY(dialog);
    auto* values = dialog->findChild<QTableView*>();
    QVERIFY(values);
    const auto shown = [values] {
        QStringList texts;
        for (int row = 0; row < values->model()->rowCount(); ++row)
            texts << values->model()->index(row, 1).data().toString();
        return texts;
    };
    const QStringList before = shown();
    const int rows = int(before.size());
    QVERIFY(qobject_cast<QComboBox*>(QApplication::focusWidget()));
    QVERIFY(press({QStringLiteral("Return")}));
    QTRY_VERIFY(!qobject_cast<QComboBox*>(QApplication::focusWidget()));
    for (int round = 0; round < 2; ++round) {
        for (const QString& key : {QStringLiteral("Down"), QStringLiteral("Up")}) {
            QStringList reached;
            for (int step = 1; step < rows; ++step) {
                QVERIFY(press({key}));
                QCoreApplication::processEvents();
                reached << QString::number(values->currentIndex().row());
                // A drop-down shown shows the row's value.
                if (auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget()))
                    QCOMPARE(combo->currentText(), before.at(values->currentIndex().row()));
            }
            QCOMPARE(reached.size(), rows - 1);
            QCOMPARE(values->currentIndex().row(), key == QStringLiteral("Down") ? rows - 1 : 0);
            QCOMPARE(shown(), before);
            QVERIFY(dialog && dialog->isVisible());
        }
    }
    const auto* model = qobject_cast<const TableModels::BaseTableModel*>(table->model());
    const auto* economic = dynamic_cast<const Corvane::Devices::EconomicDeviceProperties*>(model->device(cell.row()));
    QVERIFY(economic);
    const auto stored = std::make_tuple(economic->isEconomicEvaluationEnabled(), economic->currency(), economic->tariff());
    dialog->confirm();
    QTRY_VERIFY(!dialog || !dialog->isVisible());
    QTRY_VERIFY(!table->isEditing());
    QCOMPARE(std::make_tuple(economic->isEconomicEvaluationEnabled(), economic->currency(), economic->tariff()), stored);
}

QTEST_MAIN(tst_DialogReturnGuard)
#include "tst_dialogreturnguard.moc"
