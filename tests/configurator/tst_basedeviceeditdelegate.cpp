/*
 * Drives BaseDeviceEditDelegate through a shown DeviceTableView over a freshly built project for
 * each test. init builds the project, model, delegate and view in that order, and cleanup deletes
 * the view, then the model, then the project. The description tests type into the first cell's
 * line editor through editDescription. They answer the truncation question with a
 * ScriptedDialogService, which replays its answers and records each box it is asked to show. Other
 * tests open the type combo, tint a row marked with an error and read the colour from a grab of
 * the viewport, and check the delegate's size hint per column.
 */
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "devices/BaseDeviceProperties.h"
#include "editing/BaseDeviceEditDelegate.h"
#include "editing/DeviceTypeEditor.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/BaseTableModel.h"
#include "utilities/InitSettings.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace Corvane::Configurator;
using Corvane::Configurator::EditDelegates::BaseDeviceEditDelegate;
using Corvane::Devices::BaseDeviceProperties;
using Corvane::Devices::Configuration;
using Corvane::Utilities::InitSettings;

class tst_BaseDeviceEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void description_data();
    void description();
    void surrogatePairIsNotCut();
    void typeEditorCommitsOnChoice();
    void markedRowsAreTinted();
    void columnWidths();

private:
    void editDescription(const QString& text);

    std::unique_ptr<Configuration> m_project;
    TableModels::BaseTableModel* m_model = nullptr;
    DeviceTableView* m_view = nullptr;
    BaseDeviceEditDelegate* m_delegate = nullptr;
};

void tst_BaseDeviceEditDelegate::init()
{
    // Read before anything is built, since the tests compare against
    // InitSettings::maxDescriptionChars.
    InitSettings::readSettings();
    m_project = ConfiguratorTest::makeProject(1, 3);
    m_model = new TableModels::BaseTableModel(m_project->devices());
    m_delegate = new BaseDeviceEditDelegate(m_project.get(), m_model);
    m_view = new DeviceTableView;
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->resize(800, 300);
    m_view->show();
    // Exposure must finish before the tests use visualRect, open editors or grab pixels, because
    // those need a laid-out, painted view.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void tst_BaseDeviceEditDelegate::cleanup()
{
    // The view is deleted while the model it shows still exists. The project goes last because the
    // model was built over its device list.
    delete m_view;
    delete m_model;
    m_project.reset();
}

void tst_BaseDeviceEditDelegate::editDescription(const QString& text)
{
    const QModelIndex index = m_model->index(0, 0);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    // The view parents its editors to the viewport, so the open line editor is found there.
    auto* editor = m_view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The item delegate commits a Return queued.
    QTRY_VERIFY(!m_view->viewport()->findChild<QLineEdit*>());
}

void tst_BaseDeviceEditDelegate::description_data()
{
    QTest::addColumn<int>("extra");  // characters beyond the limit
    QTest::addColumn<int>("answer"); // to the truncation question
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("written");

    // With extra 0 the text is exactly max characters, so no question is asked and all of it is
    // written. With one extra 'y' one box is shown, and its answer decides between writing the
    // first max characters and keeping "Light 1".
    QTest::newRow("exactly the limit") << 0 << int(QMessageBox::Ok) << 0 << true;
    QTest::newRow("one more, OK") << 1 << int(QMessageBox::Ok) << 1 << true;
    QTest::newRow("one more, Cancel") << 1 << int(QMessageBox::Cancel) << 1 << false;
}

void tst_BaseDeviceEditDelegate::description()
{
    QFETCH(int, extra);
    QFETCH(int, answer);
    QFETCH(int, boxes);
    QFETCH(bool, written);

    ConfiguratorTest::ScriptedDialogService dialogs;
    // The single scripted answer is used for the one truncation box a too-long text raises.
    dialogs.answers = {QMessageBox::StandardButton(answer)};
    const int max = InitSettings::maxDescriptionChars();
    // For example, with a limit of 40 the text is 40 'x' followed by extra 'y', and text.left(40)
    // is the 40 'x' alone.
    const QString text = QString(max, u'x') + QString(extra, u'y');
    editDescription(text);
    QCOMPARE(dialogs.boxes.size(), boxes);
    if (boxes) {
        QCOMPARE(dialogs.boxes.at(0).buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // The question must name the limit, so the user knows how many characters will be kept.
        QVERIFY(dialogs.boxes.at(0).text.contains(QString::number(max)));
    }
    QCOMPARE(m_project->devices().at(0)->description(), written ? text.left(max) : QString("Light 1"));
}

void tst_BaseDeviceEditDelegate::surrogatePairIsNotCut()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    // Ok is needed because the text below is one UTF-16 unit over the limit.
    dialogs.answers = {QMessageBox::Ok};
    const int max = InitSettings::maxDescriptionChars();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x92\xA1"); // two UTF-16 units
    // The text is max + 1 units long, and the pair's first unit sits at index max - 1. A plain cut
    // at max would keep half a pair, so the expected result drops the emoji whole and keeps max -
    // 1 'x'.
    const QString text = QString(max - 1, u'x') + emoji;
    editDescription(text);
    QCOMPARE(m_project->devices().at(0)->description(), QString(max - 1, u'x'));
}

void tst_BaseDeviceEditDelegate::typeEditorCommitsOnChoice()
{
    const QModelIndex index = m_model->index(1, 1);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    auto* editor = m_view->viewport()->findChild<Editors::DeviceTypeEditor*>();
    QVERIFY(editor);
    // The combo opens on the device's stored type, held as item data.
    QCOMPARE(editor->currentData().toInt(), 2003);
    // On its cell, wider as far as the view has room when the cell is too
    // narrow for the entry.
    QCOMPARE(editor->geometry().topLeft(), m_view->visualRect(index).topLeft());
    QCOMPARE(editor->height(), m_view->visualRect(index).height());
    // For example, a 100-pixel cell with a 180-pixel size hint in a 780-pixel viewport gives a
    // 180-pixel editor.
    QCOMPARE(editor->width(), std::max(m_view->visualRect(index).width(),
                                     std::min(editor->sizeHint().width(), m_view->viewport()->width())));
    // Choosing an entry alone writes the model, with no Return pressed, and then the editor closes
    // by itself.
    editor->setCurrentIndex(editor->findData(2001));
    QCOMPARE(m_project->devices().at(1)->deviceType(), 2001);
    QTRY_VERIFY(!m_view->viewport()->findChild<Editors::DeviceTypeEditor*>());
}

void tst_BaseDeviceEditDelegate::markedRowsAreTinted()
{
    // Clearing the selection and current index keeps selection highlight out of the sampled
    // pixels.
    m_view->clearSelection();
    m_view->setCurrentIndex(QModelIndex());
    const int marked = m_project->devices().at(1)->id();
    m_project->addDevicesWithError({marked}, 21);
    QVERIFY(m_delegate->isRowMarked(m_model->index(1, 0)));
    QVERIFY(!m_delegate->isRowMarked(m_model->index(0, 0)));

    // Red minus green is near zero for grey or white and large for a red tint. The pixel is taken
    // a third of the cell width right of its centre.
    auto redness = [this](int row) {
        const QImage image = m_view->viewport()->grab().toImage();
        const QRect cell = m_view->visualRect(m_model->index(row, 4));
        const QColor colour = image.pixelColor(cell.center() + QPoint(cell.width() / 3, 0));
        return colour.red() - colour.green();
    };
    QVERIFY(redness(1) > 60);
    QVERIFY(redness(0) < 10);

    m_project->clearDevicesErrors();
    // Once the errors are cleared, the next grab shows the row untinted.
    QVERIFY(redness(1) < 10);
}

void tst_BaseDeviceEditDelegate::columnWidths()
{
    // The option is only 10 pixels wide, so each width must come from the delegate per column,
    // while the height of 22 is passed through unchanged.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 10, 22);
    const QList<int> widths{150, 180, 120, 80};
    for (int column = 0; column < widths.size(); ++column)
        QCOMPARE(m_delegate->sizeHint(option, m_model->index(0, column)), QSize(widths.at(column), 22));
}

QTEST_MAIN(tst_BaseDeviceEditDelegate)
#include "tst_basedeviceeditdelegate.moc"
