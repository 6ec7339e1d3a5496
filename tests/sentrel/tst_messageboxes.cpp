/*
 * A message box asked for with no parent, while a window is shown, must come up as a modal window
 * whose parent is that shown window. Each row asks for one of the four kinds of box. A zero-delay
 * timer closes the box, so each row runs without anyone answering it.
 */
#include "common/MessageBoxes.h"

#include "TestSceneWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Corvane::Sentrel;

class tst_MessageBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxWithoutParentBelongsToTheShownWindow_data();
    void boxWithoutParentBelongsToTheShownWindow();
};

using Ask = std::function<QMessageBox::StandardButton()>;
// Without this, a QTest column cannot hold the function that asks for the box.
Q_DECLARE_METATYPE(Ask)

void tst_MessageBoxes::boxWithoutParentBelongsToTheShownWindow_data()
{
    QTest::addColumn<Ask>("ask");
    MessageBoxes* boxes = MessageBoxes::instance();
    QTest::newRow("critical") << Ask([boxes] { return boxes->critical(nullptr, QString(), QStringLiteral("text")); });
    QTest::newRow("warning") << Ask([boxes] { return boxes->warning(nullptr, QString(), QStringLiteral("text")); });
    QTest::newRow("information") << Ask(
        [boxes] { return boxes->information(nullptr, QString(), QStringLiteral("text")); });
    QTest::newRow("question") << Ask([boxes] { return boxes->question(nullptr, QString(), QStringLiteral("text")); });
}

// A box shown without a parent while the gadget shows is a dialog of the
// gadget's window, so that window managers keep it above the gadget (on
// top or not) instead of under it.
void tst_MessageBoxes::boxWithoutParentBelongsToTheShownWindow()
{
    QFETCH(Ask, ask);
    QStringList log;
    QPoint cursor;
    // The window has to be exposed before the box is asked for; otherwise there is no shown window
    // for the box to attach to.
    DiscWindow window(&log, &cursor);
    window.showTo();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<QWidget> parent;
    bool shown = false;
    // The timer fires only once an event loop is running. That happens while ask() waits for the
    // box to be answered. At that point the active modal widget is the box, and its parent is
    // recorded. If no box is found, shown stays false and the row fails.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = true;
        parent = box->parentWidget();
        QVERIFY(box->isWindow());
        // Ending the box with Cancel lets ask() return, so the checks after it can run.
        box->done(QMessageBox::Cancel);
    });
    ask();
    QVERIFY(shown);
    QCOMPARE(parent.data(), &window);
}

QTEST_MAIN(tst_MessageBoxes)
#include "tst_messageboxes.moc"
