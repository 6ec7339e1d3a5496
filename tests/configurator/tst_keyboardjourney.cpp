#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "app/MainWindow.h"
#include "devices/WebServerDeviceProperties.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/GatewayTreeModel.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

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
    void insertOnPlantListNamesTheNewPlant();

private:
    // The pane that holds the focus, by object name; empty outside them.
    QString focusedPane() const;
    void press(QKeyCombination key) const;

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

// Insert on "Plant list" adds a plant and leaves the keyboard on its name:
// what is typed names it, twice in a row.
void tst_KeyboardJourney::insertOnPlantListNamesTheNewPlant()
{
    m_window->newFile();
    AdminConfigurator* admin = m_window->adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    DeviceTableView* table = admin->devicesTable();
    const QStringList names{"Garage", "Cellar"};
    for (int plant = 0; plant < names.size(); ++plant) {
        tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
        tree->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tree, Qt::Key_Insert);
        QCOMPARE(m_window->config()->webServers().size(), plant + 1);
        const int server = m_window->config()->webServers().at(plant)->id();
        QCOMPARE(tree->currentIndex(), tree->findIndex(Node::NodePlant, server));
        QCOMPARE(focusedPane(), QStringLiteral("devicesTable"));
        const auto* gateway = qobject_cast<const TableModels::GatewayTreeModel*>(table->model());
        QVERIFY(gateway);
        QCOMPARE(table->currentIndex(), gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::Description), 1));

        // Each key to where the focus is: the first opens the cell's editor.
        for (const QChar letter : names.at(plant))
            QTest::keyClick(QApplication::focusWidget(), letter.toLatin1());
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!table->isEditing());
        QCOMPARE(m_window->config()->webServers().at(plant)->description(), names.at(plant));
        QCOMPARE(tree->findIndex(Node::NodePlant, server).data().toString(), names.at(plant));
        // The address is the next value, a Tab away.
        press(QKeyCombination(Qt::Key_Tab));
        press(QKeyCombination(Qt::Key_Tab));
        QCOMPARE(table->currentIndex(), gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::IpAddress), 1));
        // Back to the pages.
        press(QKeyCombination(Qt::ShiftModifier, Qt::Key_F6));
        QCOMPARE(focusedPane(), QStringLiteral("devicesTree"));
    }
}

QTEST_MAIN(tst_KeyboardJourney)
#include "tst_keyboardjourney.moc"
