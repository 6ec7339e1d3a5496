/*
 * Checks that the longest finding in the main window's validation list is laid out whole.
 * initTestCase points the configuration directory into a temporary directory before settings are
 * read, so it must run before any window is built. Each data row then opens a MainWindow on a new
 * file and adds a device with the plant list current. It adds twelve more with the first web
 * server's lights node current, so that one long finding appears. For each width it resizes the
 * window and checks that the row has no sideways scroll range and is tall enough for its
 * word-wrapped text.
 */
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "app/MainWindow.h"
#include "common/ActionManager.h"
#include "devices/WebServerDeviceProperties.h"
#include "pages/AdminConfigurator.h"
#include "tablemodels/ValidationListModel.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QAction>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane::Configurator;
using Node = DevicesTreeModel::NodeType;

// The validation list shows every finding whole, however long, at every
// width of the window.
class tst_FindingDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void longFindingShownWhole_data();
    void longFindingShownWhole();

private:
    // Lives as long as the test object, so the directory named in the environment stays valid for
    // every data row.
    QTemporaryDir m_dir;
};

void tst_FindingDelegate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before InitSettings::readSettings below, so that call already sees this directory.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath("active")));
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
    Corvane::Utilities::InitSettings::readSettings();
}

void tst_FindingDelegate::longFindingShownWhole_data()
{
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("the window as it opens") << QList<int>{950};
    // The narrower width then the wider one check that the row height is worked out again in both
    // directions, not only at the opening width.
    QTest::newRow("narrower, then wider") << QList<int>{950, 640, 1400, 950};
}

void tst_FindingDelegate::longFindingShownWhole()
{
    QFETCH(QList<int>, widths);

    ConfiguratorTest::ScriptedDialogService dialogs;
    MainWindow window;
    // Sized before show, so the window is first exposed at the first width of the row.
    window.resize(widths.constFirst(), 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.newFile();
    AdminConfigurator* admin = window.adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    QAction* add = ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION);
    // Each trigger of the add action acts with a different tree node current: first the plant
    // list, then the lights node of the first web server.
    tree->setCurrentIndex(tree->findIndex(Node::NodePlantList, -1));
    add->trigger();
    // constFirst needs at least one web server in the configuration by this point; on an empty
    // list it is undefined.
    tree->setCurrentIndex(tree->findIndex(Node::NodeLights, window.config()->webServers().constFirst()->id()));
    // Lights added one after another share their first address: one
    // finding names them all.
    for (int light = 0; light < 12; ++light)
        add->trigger();

    QListView* list = admin->validationList();
    const TableModels::ValidationListModel* findings = admin->validationModel();
    int longest = -1;
    // The comparison is strict, so ties keep the earliest row; with text lengths 5, 9, 9 the loop
    // ends on row 1.
    for (int row = 0; row < findings->rowCount(); ++row) {
        if (longest < 0 || findings->index(row).data().toString().size() > findings->index(longest).data().toString().size())
            longest = row;
    }
    // An empty model leaves longest at -1 and stops the test here.
    QVERIFY(longest >= 0);
    const QModelIndex finding = findings->index(longest);
    const QString text = finding.data().toString();
    QVERIFY2(text.contains("(Lighting, row 12)"), qPrintable(text));

    for (int width : widths) {
        window.resize(width, 600);
        // Layout after a resize happens through the event loop, so this waits until the row fits
        // inside the viewport before anything is measured.
        QTRY_VERIFY(list->visualRect(finding).width() <= list->viewport()->width());
        // No part of a row lies behind a scroll bar to the side, and the row
        // is as high as its text needs at its width.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        const QRect row = list->visualRect(finding);
        // The rectangle is 10000 high, so only the row's width limits where the text wraps.
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, row.width(), 10000), Qt::TextWordWrap, text);
        QVERIFY2(row.height() >= needed.height(),
                 qPrintable(QStringLiteral("width %1: row %2 high, text %3").arg(width).arg(row.height()).arg(needed.height())));
        // Requiring at least two text lines means a row sized for one line cannot pass at any
        // tested width.
        QVERIFY(row.height() >= 2 * list->fontMetrics().height());
    }
}

QTEST_MAIN(tst_FindingDelegate)
#include "tst_findingdelegate.moc"
