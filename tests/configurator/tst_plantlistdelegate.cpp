/*
 * Checks that editing a plant's name in the plant list view goes through PlantListDelegate, which
 * holds the text to InitSettings::maxDescriptionChars. The test opens the cell's line edit, types
 * a name and commits it with Return. It then counts the message boxes the scripted dialog service
 * was asked to show and reads the name stored in the project.
 */
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "devices/WebServerDeviceProperties.h"
#include "editing/PlantListDelegate.h"
#include "tablemodels/PlantListModel.h"
#include "utilities/InitSettings.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Corvane::Configurator;

class tst_PlantListDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameLimit_data();
    void nameLimit();
};

void tst_PlantListDelegate::nameLimit_data()
{
    QTest::addColumn<int>("extra");  // characters beyond the limit
    QTest::addColumn<int>("answer"); // to the truncation question
    // boxes: how many questions are expected; written: whether the project's name changes at all.
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("written");

    // With extra 0 the text fits exactly, so no question is asked and text.left(max) is the whole
    // text.
    QTest::newRow("at the limit") << 0 << int(QMessageBox::Ok) << 0 << true;
    QTest::newRow("one more, OK cuts") << 1 << int(QMessageBox::Ok) << 1 << true;
    // Cancel leaves the fixture's name "Plant 1" in place.
    QTest::newRow("one more, Cancel keeps") << 1 << int(QMessageBox::Cancel) << 1 << false;
}

// A plant named in the plant list is held to the description limit as on
// its own page: cut only when the user agrees.
void tst_PlantListDelegate::nameLimit()
{
    QFETCH(int, extra);
    QFETCH(int, answer);
    QFETCH(int, boxes);
    QFETCH(bool, written);

    const auto project = ConfiguratorTest::makeProject(1, 0);
    TableModels::PlantListModel model(project->webServers());
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new EditDelegates::PlantListDelegate(&model));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    ConfiguratorTest::ScriptedDialogService dialogs;
    // A single scripted answer, since no row of the data expects more than one question.
    dialogs.answers = {QMessageBox::StandardButton(answer)};
    const int max = Corvane::Utilities::InitSettings::maxDescriptionChars();
    // With extra 1, for example, the text is max 'x' and one 'y'; cutting it to max leaves only
    // the x's.
    const QString text = QString(max, u'x') + QString(extra, u'y');

    const QModelIndex cell = model.index(0, 0);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* editor = view.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate's editor goes away only after the commit, so waiting for it makes sure any
    // question and the write have run before the checks.
    QTRY_VERIFY(!view.viewport()->findChild<QLineEdit*>());

    QCOMPARE(dialogs.boxes.size(), boxes);
    QCOMPARE(project->webServers().constFirst()->description(), written ? text.left(max) : QStringLiteral("Plant 1"));
}

QTEST_MAIN(tst_PlantListDelegate)
#include "tst_plantlistdelegate.moc"
