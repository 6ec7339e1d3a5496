#include "ProjectFixture.h"
#include "app/MainWindow.h"
#include "common/ActionManager.h"
#include "common/DialogService.h"
#include "devices/serialization/XmlSerializer.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Corvane::Configurator;
using Corvane::Devices::Serialization::XmlSerializer;

// The program's own boxes, answered from the keyboard as the user does.
class tst_DialogService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void askToSaveAnsweredByKey_data();
    void askToSaveAnsweredByKey();

private:
    // Presses key in the next modal box once it shows; records its buttons.
    void pressInNextBox(QKeyCombination key);

    QTemporaryDir m_dir;
    QStringList m_buttons;
    bool m_unanswered = false;
};

void tst_DialogService::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath("active")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
    Corvane::Utilities::InitSettings::readSettings();
}

void tst_DialogService::pressInNextBox(QKeyCombination key)
{
    m_buttons.clear();
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Its keys work once it is the active window.
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        poll->deleteLater();
        for (const QAbstractButton* button : box->buttons())
            m_buttons << button->text();
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
        // A button's key clicks it as the mouse does, pressed and then
        // released. A key that answers nothing leaves the box open: closed
        // here, so that the test goes on to tell.
        m_unanswered = !QTest::qWaitFor([box] { return !box->isVisible(); });
        if (m_unanswered)
            box->reject();
    });
    poll->start(10);
}

void tst_DialogService::askToSaveAnsweredByKey_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("Alt+S") << QKeyCombination(Qt::AltModifier, Qt::Key_S) << "saved";
    QTest::newRow("Alt+D") << QKeyCombination(Qt::AltModifier, Qt::Key_D) << "discarded";
    QTest::newRow("Alt+C") << QKeyCombination(Qt::AltModifier, Qt::Key_C) << "kept";
    QTest::newRow("Return") << QKeyCombination(Qt::Key_Return) << "saved";
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape) << "kept";
}

// Ctrl+N with a change not saved asks whether to save it; every answer has
// its key, and the same key answers the same way the second time.
void tst_DialogService::askToSaveAnsweredByKey()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, outcome);

    const QString path = m_dir.filePath(QStringLiteral("%1.vtprj").arg(QTest::currentDataTag()).remove(u'+'));
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 1), path));
    MainWindow window;
    window.resize(950, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int pass = 1; pass <= 2; ++pass) {
        QVERIFY(window.openConfig(path));
        const QString typed = QStringLiteral("Hall %1").arg(pass);
        window.config()->devices().constFirst()->setDescription(typed);
        pressInNextBox(key);
        ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION)->trigger();
        QVERIFY(!m_unanswered);
        m_buttons.sort();
        QCOMPARE(m_buttons, (QStringList{"&Cancel", "&Don't save", "&Save"}));

        std::unique_ptr<Corvane::Devices::Configuration> stored(XmlSerializer::read(path));
        QVERIFY(stored);
        const QString storedName = stored->devices().constFirst()->description();
        if (outcome == "kept") {
            QCOMPARE(window.currentFilePath(), path);
            QCOMPARE(window.config()->devices().constFirst()->description(), typed);
            QVERIFY(window.config()->hasChanges());
        } else {
            QVERIFY(window.currentFilePath().isEmpty());
            QVERIFY(window.config()->devices().isEmpty());
        }
        QCOMPARE(storedName == typed, outcome == "saved");
        if (outcome == "kept")
            window.config()->clearChanges();
    }
}

QTEST_MAIN(tst_DialogService)
#include "tst_dialogservice.moc"
