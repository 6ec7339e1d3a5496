#include "CellEditing.h"
#include "MenuSteps.h"
#include "ProjectFixture.h"
#include "common/ActionManager.h"
#include "ScriptedDialogService.h"
#include "app/MainWindow.h"
#include "devices/WebServerDeviceProperties.h"
#include "editing/AddressEditor.h"
#include "tablemodels/BaseAddressTreeModel.h"
#include "devices/serialization/XmlSerializer.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QActionGroup>
#include <QDialog>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace Corvane::Configurator;
using Node = DevicesTreeModel::NodeType;

// A session from the keyboard alone: after each command the next key does
// what the user means.
class tst_KeyboardJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void paneKeysFromTheToolBar_data();
    void paneKeysFromTheToolBar();
    void paneKeysAfterTheLanguageButton_data();
    void paneKeysAfterTheLanguageButton();
    void insertOnPlantListAddsPlantsOneAfterAnother_data();
    void insertOnPlantListAddsPlantsOneAfterAnother();
    void insertFromTheTreeNamesTheNewRow_data();
    void insertFromTheTreeNamesTheNewRow();
    void paneKeysAfterCtrlNInTheTable_data();
    void paneKeysAfterCtrlNInTheTable();
    void confirmedDialogGivesTheKeyboardBackToTheTable_data();
    void confirmedDialogGivesTheKeyboardBackToTheTable();
    void paneKeysAfterAQuestion_data();
    void paneKeysAfterAQuestion();

private:
    // Opens a project of one plant with three lights, its lighting page
    // shown and the keyboard on a light's description.
    void openLightingWithKeyboardInTheTable();
    // The pane that holds the focus, by object name; empty outside them.
    QString focusedPane() const;
    void press(QKeyCombination key) const;
    void type(const QString& text) const;
    // Runs keys on the next box or dialog of that class once it is shown
    // and active, as the user answers it.
    void answerWithKeys(const char* className, const std::function<void(QWidget*)>& keys);

    QTemporaryDir m_dir;
    std::unique_ptr<ConfiguratorTest::ScriptedDialogService> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

void tst_KeyboardJourney::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath("active")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
    Corvane::Utilities::InitSettings::readSettings();
}

void tst_KeyboardJourney::init()
{
    m_dialogs = std::make_unique<ConfiguratorTest::ScriptedDialogService>();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(950, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_KeyboardJourney::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
}

QString tst_KeyboardJourney::focusedPane() const
{
    const QStringList panes{"devicesTree", "soundSystemTable", "devicesTable", "helpEdit", "validationList"};
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (panes.contains(widget->objectName()))
            return widget->objectName();
    }
    return QString();
}

void tst_KeyboardJourney::press(QKeyCombination key) const
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_window.get(), key.key(), key.keyboardModifiers());
}

void tst_KeyboardJourney::paneKeysFromTheToolBar_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QStringList>("panes");

    const QStringList forward{"devicesTree", "devicesTable", "helpEdit"};
    const QStringList backward{"validationList", "helpEdit", "devicesTable"};
    for (const QString command : {"Ctrl+N", "language button"}) {
        QTest::addRow("%s, F6", qPrintable(command)) << command << QKeyCombination(Qt::Key_F6) << forward;
        QTest::addRow("%s, Ctrl+Tab", qPrintable(command)) << command << QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)
                                                           << forward;
        QTest::addRow("%s, Shift+F6", qPrintable(command)) << command << QKeyCombination(Qt::ShiftModifier, Qt::Key_F6)
                                                           << backward;
    }
}

// The window's tool bar holds the focus after Ctrl+N or a language chosen
// with its button: the pane keys lead from there into the panes, the first
// (or the last) first, each time.
void tst_KeyboardJourney::paneKeysFromTheToolBar()
{
    QFETCH(QString, command);
    QFETCH(QKeyCombination, key);
    QFETCH(QStringList, panes);

    auto* languageButton = m_window->findChild<QToolButton*>(QStringLiteral("languageButton"));
    QVERIFY(languageButton && languageButton->menu());
    const QList<QAction*> languages = languageButton->menu()->actions();
    QVERIFY(languages.size() >= 2);
    m_window->newFile();
    for (int pass = 0; pass < 2; ++pass) {
        // Where the window puts the focus when it opens.
        languageButton->setFocus(Qt::TabFocusReason);
        if (command == "Ctrl+N")
            QTest::keyClick(languageButton, Qt::Key_N, Qt::ControlModifier);
        else
            languages.at(pass == 0 ? 1 : 0)->trigger();
        QVERIFY2(focusedPane().isEmpty(), qPrintable(focusedPane()));
        QStringList reached;
        for (int step = 0; step < panes.size(); ++step) {
            press(key);
            reached << focusedPane();
        }
        QCOMPARE(reached, panes);
    }
    languages.constFirst()->trigger();
}

void tst_KeyboardJourney::paneKeysAfterTheLanguageButton_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("close");

    for (const bool byMouse : {true, false}) {
        const char* opened = byMouse ? "clicked" : "Shift+Tab and Space";
        for (const QString close : {"another language", "the same language", "Escape"})
            QTest::addRow("%s, %s", opened, qPrintable(close)) << byMouse << close;
    }
    QTest::newRow("clicked, click beside the menu") << true << "click beside";
}

// The user works in the pages tree, then uses the language button, with
// the mouse or the keys, and closes its menu whichever way: F6 then leads
// into the pages tree, as from the tool bar after Ctrl+N, and on round the
// panes; again, back in the first language.
void tst_KeyboardJourney::paneKeysAfterTheLanguageButton()
{
    QFETCH(bool, byMouse);
    QFETCH(QString, close);

    auto* languageButton = m_window->findChild<QToolButton*>(QStringLiteral("languageButton"));
    QVERIFY(languageButton && languageButton->menu());
    const QList<QAction*> languages = languageButton->menu()->actions();
    QVERIFY(languages.size() >= 2);
    m_window->newFile();
    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    for (int pass = 0; pass < 2; ++pass) {
        const QModelIndex plantList = tree->findIndex(Node::NodePlantList, -1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(plantList).center());
        QCOMPARE(focusedPane(), QStringLiteral("devicesTree"));
        QAction* checked = m_window->findChild<QActionGroup*>()->checkedAction();
        // Another language, then the first again; or the one checked.
        QAction* chosen = close == "the same language" ? checked : languages.at(pass == 0 ? 1 : 0);
        const bool chosenOnClose = close != "Escape" && close != "click beside";
        const auto act = [&](QMenu* menu) {
            if (close == "Escape")
                QTest::keyClick(menu, Qt::Key_Escape);
            else if (close == "click beside")
                ConfiguratorTest::clickBeside(tree->viewport(), tree->viewport()->rect().center());
            else if (byMouse)
                ConfiguratorTest::clickEntry(menu, chosen);
            else
                ConfiguratorTest::chooseEntryByKeys(menu, chosen);
            menu->close();
        };
        if (byMouse) {
            ConfiguratorTest::clickOpen(this, languageButton, act);
        } else {
            press(QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab));
            QCOMPARE(QApplication::focusWidget(), languageButton);
            ConfiguratorTest::whenMenuOpens(this, act);
            QTest::keyClick(languageButton, Qt::Key_Space);
        }
        QVERIFY(ConfiguratorTest::menuClosed(m_window.get()));
        QCOMPARE(m_window->findChild<QActionGroup*>()->checkedAction(), chosenOnClose ? chosen : checked);
        QStringList reached;
        for (int step = 0; step < 2; ++step) {
            QTest::keyClick(m_window.get(), Qt::Key_F6);
            reached << focusedPane();
        }
        QCOMPARE(reached, QStringList({"devicesTree", "devicesTable"}));
    }
    languages.constFirst()->trigger();
}

// Insert on "Plant list", pressed again and again: each press adds a plant,
// the plant list stays the page shown (so that Add stays enabled) and the
// keyboard is on the new plant's name, so that what is typed names it.
void tst_KeyboardJourney::insertOnPlantListAddsPlantsOneAfterAnother_data()
{
    QTest::addColumn<bool>("returnAfterName");
    QTest::newRow("Return after each name") << true;
    QTest::newRow("Insert right after the name") << false;
}

void tst_KeyboardJourney::insertOnPlantListAddsPlantsOneAfterAnother()
{
    QFETCH(bool, returnAfterName);
    m_window->newFile();
    AdminConfigurator* admin = m_window->adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    DeviceTableView* table = admin->devicesTable();
    QAction* add = ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION);
    QVERIFY(add);
    tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
    tree->setFocus(Qt::TabFocusReason);
    const QStringList names{"Garage", "Cellar", "Attic"};
    for (int plant = 0; plant < names.size(); ++plant) {
        press(QKeyCombination(Qt::Key_Insert));
        QCOMPARE(m_window->config()->webServers().size(), plant + 1);
        QCOMPARE(tree->currentIndex(), tree->findIndex(Node::NodePlantList, -1));
        QVERIFY(tree->selectionModel()->isSelected(tree->currentIndex()));
        QVERIFY(add->isEnabled());
        QCOMPARE(focusedPane(), QStringLiteral("devicesTable"));
        QCOMPARE(table->model()->rowCount(), plant + 1);
        QCOMPARE(table->currentIndex(), table->model()->index(plant, 0));
        type(names.at(plant));
        if (returnAfterName) {
            press(QKeyCombination(Qt::Key_Return));
            QTRY_VERIFY(!table->isEditing());
        }
    }
    press(QKeyCombination(Qt::Key_Return));
    QTRY_VERIFY(!table->isEditing());
    QStringList named;
    for (const auto* server : m_window->config()->webServers()) {
        named << server->description();
        QCOMPARE(tree->findIndex(Node::NodePlant, server->id()).data().toString(), server->description());
    }
    QCOMPARE(named, names);
    QCOMPARE(tree->currentIndex(), tree->findIndex(Node::NodePlantList, -1));
    QVERIFY(add->isEnabled());
}

void tst_KeyboardJourney::insertFromTheTreeNamesTheNewRow_data()
{
    QTest::addColumn<Node>("page");
    QTest::addColumn<QString>("name");
    // Each name begins with a letter that the pages tree's type-ahead
    // would jump with ("Gadget", "Plant list", "Scenarios", ...).
    QTest::newRow("Lighting") << Node::NodeLights << "Porch light";
    QTest::newRow("Sensors") << Node::NodeSensors << "Garden";
    QTest::newRow("Automation") << Node::NodeAutomation << "Study blind";
    QTest::newRow("Scenarios") << Node::NodeScenarios << "Evening";
    QTest::newRow("Thermoregulation") << Node::NodeThermoregulation << "Lounge probe";
    QTest::newRow("Sound system") << Node::NodeSoundSystem << "Gym amplifier";
    QTest::newRow("Energy data") << Node::NodeEnergy << "Solar meter";
    QTest::newRow("Load management") << Node::NodeLoad << "Heat pump";
}

// Insert pressed in the pages tree adds a row to the page and gives it the
// keyboard, as Insert in the table does: what is typed names the new row,
// twice in a row, and the tree stays on the page.
void tst_KeyboardJourney::insertFromTheTreeNamesTheNewRow()
{
    QFETCH(Node, page);
    QFETCH(QString, name);
    m_window->newFile();
    AdminConfigurator* admin = m_window->adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    DeviceTableView* table = admin->devicesTable();
    tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
    tree->setFocus(Qt::TabFocusReason);
    press(QKeyCombination(Qt::Key_Insert));
    QCOMPARE(m_window->config()->webServers().size(), 1);
    const int server = m_window->config()->webServers().constFirst()->id();
    for (int added = 0; added < 2; ++added) {
        const QString typed = name + QString::number(added + 1);
        tree->setCurrentIndex(tree->findIndex(page, server));
        tree->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusedPane(), QStringLiteral("devicesTree"));
        press(QKeyCombination(Qt::Key_Insert));
        QCOMPARE(table->devicesCount(), added + 1);
        QCOMPARE(focusedPane(), QStringLiteral("devicesTable"));
        QCOMPARE(table->currentIndex(), table->model()->index(added, 0));
        type(typed);
        press(QKeyCombination(Qt::Key_Return));
        QTRY_VERIFY(!table->isEditing());
        QCOMPARE(tree->currentIndex(), tree->findIndex(page, server));
        QCOMPARE(table->devices().at(added)->description(), typed);
    }
}

void tst_KeyboardJourney::openLightingWithKeyboardInTheTable()
{
    const QString path = m_dir.filePath("lights.vtprj");
    QVERIFY(Corvane::Devices::Serialization::XmlSerializer::write(*ConfiguratorTest::makeProject(1, 3), path));
    QVERIFY(m_window->openConfig(path));
    AdminConfigurator* view = m_window->adminConfigurator();
    DevicesTree* tree = view->devicesTree();
    tree->setCurrentIndex(tree->findIndex(Node::NodeLights, m_window->config()->webServers().constFirst()->id()));
    DeviceTableView* table = view->devicesTable();
    const QModelIndex description = table->model()->index(1, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(description).center());
    QCOMPARE(focusedPane(), QStringLiteral("devicesTable"));
}

void tst_KeyboardJourney::paneKeysAfterCtrlNInTheTable_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QStringList>("panes");

    QTest::newRow("F6") << QKeyCombination(Qt::Key_F6) << QStringList{"devicesTree", "devicesTable", "helpEdit"};
    QTest::newRow("Shift+F6") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F6)
                              << QStringList{"validationList", "helpEdit", "devicesTable"};
}

// Ctrl+N pressed in a page's table: the rows the keyboard was on are gone
// with the project, and the pane keys lead from the start, the tree first,
// as from the tool bar; twice in a row.
void tst_KeyboardJourney::paneKeysAfterCtrlNInTheTable()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QStringList, panes);
    openLightingWithKeyboardInTheTable();
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            m_window->adminConfigurator()->devicesTable()->setFocus(Qt::MouseFocusReason);
            QCOMPARE(focusedPane(), QStringLiteral("devicesTable"));
        }
        press(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
        QVERIFY2(focusedPane().isEmpty(), qPrintable(focusedPane()));
        QStringList reached;
        for (int step = 0; step < panes.size(); ++step) {
            press(key);
            reached << focusedPane();
        }
        QCOMPARE(reached, panes);
    }
}

void tst_KeyboardJourney::confirmedDialogGivesTheKeyboardBackToTheTable_data()
{
    QTest::addColumn<QString>("button");

    QTest::newRow("confirm") << "confirmButton";
    QTest::newRow("cancel") << "cancelButton";
}

// A light's address dialog, opened with a double-click in the table, a new
// address chosen, and closed with a button: the keyboard is back in the
// table, and the help pane, read-only, shows no text cursor; twice in a row.
void tst_KeyboardJourney::confirmedDialogGivesTheKeyboardBackToTheTable()
{
    QFETCH(QString, button);
    openLightingWithKeyboardInTheTable();
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    auto* help = m_window->findChild<QTextEdit*>(QStringLiteral("helpEdit"));
    QVERIFY(help);
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(ConfiguratorTest::doubleClick(table, table->model()->index(pass, 2)));
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (auto* address = qobject_cast<Editors::AddressEditor*>(dialog)) {
            const QModelIndex area = address->model()->index(0, 1, address->model()->index(0, 0));
            address->model()->setData(area, 7 + pass, Qt::DisplayRole);
        }
        ConfiguratorTest::press(dialog, button);
        QTRY_VERIFY(!dialog->isVisible());
        // The window manager gives the window back its activation.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(focusedPane(), QStringLiteral("devicesTable"));
        QCOMPARE(help->cursorWidth(), 0);
    }
}

void tst_KeyboardJourney::answerWithKeys(const char* className, const std::function<void(QWidget*)>& keys)
{
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [poll, className, keys] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits(className) || !modal->isVisible() || !modal->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        keys(modal);
    });
    poll->start();
}

void tst_KeyboardJourney::paneKeysAfterAQuestion_data()
{
    QTest::addColumn<QKeyCombination>("command");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("Ctrl+N, don't save") << QKeyCombination(Qt::ControlModifier, Qt::Key_N) << true;
    QTest::newRow("Ctrl+O, the file dialog") << QKeyCombination(Qt::ControlModifier, Qt::Key_O) << false;
    QTest::newRow("Ctrl+O, don't save, the file dialog") << QKeyCombination(Qt::ControlModifier, Qt::Key_O)
                                                         << true;
}

// A command pressed in a page's table asks first, in a box or the file
// dialog, answered with keys: once the window has the keyboard back, the
// pane keys lead from the start, the tree first, not from the table of
// the project gone; twice in a row.
void tst_KeyboardJourney::paneKeysAfterAQuestion()
{
    QFETCH(QKeyCombination, command);
    QFETCH(bool, unsaved);
    // The real boxes and dialogs.
    m_dialogs.reset();
    const QString other = m_dir.filePath("other.vtprj");
    QVERIFY(Corvane::Devices::Serialization::XmlSerializer::write(*ConfiguratorTest::makeProject(1, 2), other));
    for (int pass = 0; pass < 2; ++pass) {
        openLightingWithKeyboardInTheTable();
        const auto chooseOther = [](QWidget*) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("other.vtprj"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        if (unsaved) {
            m_window->config()->webServers().constFirst()->setDescription(QStringLiteral("Changed %1").arg(pass));
            answerWithKeys("QMessageBox", [this, command, chooseOther](QWidget* box) {
                if (command.key() == Qt::Key_O)
                    answerWithKeys("QFileDialog", chooseOther);
                QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
            });
        } else {
            answerWithKeys("QFileDialog", chooseOther);
        }
        press(command);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_window->currentFilePath(), command.key() == Qt::Key_O ? other : QString());
        // The window manager gives the window back its activation.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY2(focusedPane().isEmpty(), qPrintable(focusedPane()));
        press(QKeyCombination(Qt::Key_F6));
        QCOMPARE(focusedPane(), QStringLiteral("devicesTree"));
    }
}

void tst_KeyboardJourney::type(const QString& text) const
{
    // Each key to where the focus is: the first opens the cell's editor.
    for (const QChar letter : text)
        QTest::keyClick(QApplication::focusWidget(), letter.toLatin1());
}

QTEST_MAIN(tst_KeyboardJourney)
#include "tst_keyboardjourney.moc"
