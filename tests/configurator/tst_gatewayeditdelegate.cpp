/*
 * Tests the gateway edit delegate, shown in a QTableView over a GatewayTreeModel of the first web
 * server of a project made by makeProject. init builds the project, model, delegate and view
 * afresh before each test function, so each starts from the project's own values, such as the
 * password 12345. Tests open an editor on column 1 of a field's row, find it among the viewport's
 * children, type keys and press Return. They then check what reached the server's network address
 * and which boxes the scripted dialog service recorded. Refused input must leave the stored value
 * unchanged and, where checked, reopen the same editor on the same cell.
 */
#include "CellEditing.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "TestLocale.h"
#include "TypedKeys.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"
#include "editing/GatewayEditDelegate.h"
#include "editing/IpTypeEditor.h"
#include "tablemodels/GatewayTreeModel.h"
#include "utilities/InitSettings.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace Corvane::Configurator;
using Corvane::Configurator::TableModels::GatewayTreeModel;
using namespace Corvane::Devices;

class tst_GatewayEditDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addressTypeEditorSwapsRowsAtOnce();
    void viewerCombo();
    void ipNormalizedKeepingCursor();
    void ipAboveRangeRefused();
    void ipRefusedOnReturn();
    void numbersInTheUsersDigits_data();
    void numbersInTheUsersDigits();
    void univocalCode_data();
    void univocalCode();
    void password_data();
    void password();
    void editorsOpenOnStoredValue_data();
    void editorsOpenOnStoredValue();
    void wrongRows_data();
    void wrongRows();
    void descriptionLimit_data();
    void descriptionLimit();

private:
    // Opens the editor on column 1 of the row holding field and returns the first QLineEdit under
    // the viewport, or null when none opened. For a field whose row is absent, rowOf gives -1 (see
    // addressTypeEditorSwapsRowsAtOnce), so the index is invalid.
    QLineEdit* openLineEditor(GatewayTreeModel::FieldType field);

    // The project owns the server; the model, view and delegate are created in init and reached
    // through these raw pointers.
    std::unique_ptr<Configuration> m_project;
    WebServerDeviceProperties* m_server = nullptr;
    GatewayTreeModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    EditDelegates::GatewayEditDelegate* m_delegate = nullptr;
};

void tst_GatewayEditDelegate::init()
{
    m_project = ConfiguratorTest::makeProject(1, 0);
    m_server = m_project->webServers().constFirst();
    m_model = new GatewayTreeModel(m_server);
    m_delegate = new EditDelegates::GatewayEditDelegate(m_project.get(), m_model);
    m_view = new QTableView;
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->resize(500, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void tst_GatewayEditDelegate::cleanup()
{
    // The view goes before the model it shows, and the project, which owns the server the model
    // was built on, goes last.
    delete m_view;
    delete m_model;
    m_project.reset();
}

QLineEdit* tst_GatewayEditDelegate::openLineEditor(GatewayTreeModel::FieldType field)
{
    const QModelIndex index = m_model->index(m_model->rowOf(field), 1);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    return m_view->viewport()->findChild<QLineEdit*>();
}

void tst_GatewayEditDelegate::addressTypeEditorSwapsRowsAtOnce()
{
    // Row 1 is the address type row, the same cell wrongRows writes the type into.
    const QModelIndex index = m_model->index(1, 1);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    auto* editor = m_view->viewport()->findChild<Editors::IpTypeEditor*>();
    QVERIFY(editor);
    // On its cell, wider as far as the view has room when the cell is too
    // narrow for the entry.
    QCOMPARE(editor->geometry().topLeft(), m_view->visualRect(index).topLeft());
    QCOMPARE(editor->height(), m_view->visualRect(index).height());
    // Width is max(cell width, min(size hint, viewport width)): with a cell 100 wide, a hint of
    // 150 and a viewport of 480, the editor is 150 wide.
    QCOMPARE(editor->width(), std::max(m_view->visualRect(index).width(),
                                     std::min(editor->sizeHint().width(), m_view->viewport()->width())));
    // Picking an entry writes the type at once, with the editor still open; with type 1 row 2
    // becomes the univocal code and the IP address row disappears.
    editor->setCurrentIndex(1);
    QCOMPARE(m_server->networkAddress().ipAddressType(), 1);
    QCOMPARE(m_model->getFieldType(m_model->index(2, 1)), GatewayTreeModel::UnivocalCode);
    QCOMPARE(m_model->rowOf(GatewayTreeModel::IpAddress), -1);
}

void tst_GatewayEditDelegate::viewerCombo()
{
    const QModelIndex index = m_model->index(m_model->rowOf(GatewayTreeModel::Viewer), 1);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    auto* editor = m_view->viewport()->findChild<QComboBox*>();
    QVERIFY(editor);
    // The server starts with the viewer enabled, shown as entry 1; picking entry 0 must turn it
    // off without pressing Return.
    QCOMPARE(editor->currentIndex(), 1);
    editor->setCurrentIndex(0);
    QVERIFY(!m_server->viewerEnabled());
}

void tst_GatewayEditDelegate::ipNormalizedKeepingCursor()
{
    QLineEdit* editor = openLineEditor(GatewayTreeModel::IpAddress);
    QVERIFY(editor);
    // No input mask: its blanks and fixed dots reorder an address typed
    // in a right-to-left language, and it drops the separator typed.
    QCOMPARE(editor->inputMask(), QString());
    QCOMPARE(editor->layoutDirection(), Qt::LeftToRight);
    editor->clear();
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, "10.2.3.0");
    QCOMPARE(editor->text(), QString("10.2.3.0"));
    QTest::keyClicks(editor, "4");
    // "10.2.3.04" is written back as "10.2.3.4", the cursor after the 4.
    QCOMPARE(editor->text(), QString("10.2.3.4"));
    QCOMPARE(editor->displayText(), QString("10.2.3.4"));
    QCOMPARE(editor->cursorPosition(), 8);
    QTest::keyClick(editor, Qt::Key_Return);
    // The write-back after Return may come through the event loop, hence the retrying comparison.
    QTRY_COMPARE(m_server->networkAddress().ip(), QString("10.2.3.4"));
}

void tst_GatewayEditDelegate::ipAboveRangeRefused()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    m_server->setNetAddress(m_server->networkAddress().cloneWithIP("10.0.0.7"));
    QLineEdit* editor = openLineEditor(GatewayTreeModel::IpAddress);
    QVERIFY(editor);
    editor->clear();
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, "300.1.1.1");
    // Each digit stays as typed: nothing turns 300 into 30 unseen.
    QCOMPARE(editor->text(), QString("300.1.1.1"));
    QTest::keyClick(editor, Qt::Key_Return);
    // One warning box; the address set at the start of the function stays stored.
    QTRY_COMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes.constFirst().icon, QMessageBox::Warning);
    QVERIFY(dialogs.boxes.constFirst().text.contains("\"300.1.1.1\" is not a valid IP address"));
    QCOMPARE(m_server->networkAddress().ip(), QString("10.0.0.7"));
}

// Return refuses a wrong address at once, while the cell is still current.
void tst_GatewayEditDelegate::ipRefusedOnReturn()
{
    ConfiguratorTest::ScriptedDialogService dialogs;
    m_server->setNetAddress(m_server->networkAddress().cloneWithIP("10.0.0.7"));
    QLineEdit* editor = openLineEditor(GatewayTreeModel::IpAddress);
    QVERIFY(editor);
    editor->clear();
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, "192.168.1");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes.constFirst().icon, QMessageBox::Warning);
    QCOMPARE(dialogs.boxes.constFirst().text,
             QString("\"192.168.1\" is not a valid IP address: it has four numbers from 0 to 255, separated by dots, "
                     "such as 192.168.1.20. The address was not changed."));
    // After the refusal the IP cell is still the current index, so the user can correct it where
    // they were.
    QCOMPARE(m_view->currentIndex(), m_model->index(m_model->rowOf(GatewayTreeModel::IpAddress), 1));
    QCOMPARE(m_server->networkAddress().ip(), QString("10.0.0.7"));
}

void tst_GatewayEditDelegate::numbersInTheUsersDigits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<GatewayTreeModel::FieldType>("field");
    QTest::addColumn<QString>("typed");
    // What the editor shows once typed, in the order typed.
    QTest::addColumn<QString>("shown");
    // What the project holds afterwards; the stored value when refused.
    QTest::addColumn<QString>("stored");
    // True when Return must bring up one box and reopen the same editor instead of storing.
    QTest::addColumn<bool>("refused");

    using F = GatewayTreeModel;
    const QString arabicIp = QString::fromUtf8("\u0661\u0669\u0662.\u0661\u0666\u0668.\u0661.\u0662\u0660");
    const QString arabicMarks = QString::fromUtf8("\u0661\u0669\u0662\u066b\u0661\u0666\u0668\u066b\u0661\u066b\u0662\u0660");
    QTest::newRow("Arabic digits, points") << "ar_SA" << F::IpAddress << arabicIp << arabicIp << "192.168.1.20" << false;
    QTest::newRow("Arabic digits, Arabic marks")
        << "ar_SA" << F::IpAddress << arabicMarks << arabicMarks << "192.168.1.20" << false;
    QTest::newRow("Arabic, ASCII digits") << "ar_SA" << F::IpAddress << "10.0.0.9" << "10.0.0.9" << "10.0.0.9" << false;
    QTest::newRow("Arabic digits, leading zero")
        << "ar_SA" << F::IpAddress << QString::fromUtf8("\u0661\u0660.\u0660\u0660\u0662.\u0663.\u0664")
        << QString::fromUtf8("\u0661\u0660.\u0660\u0660\u0662.\u0663.\u0664") << "10.2.3.4" << false;
    QTest::newRow("Arabic digits, three numbers refused")
        << "ar_SA" << F::IpAddress << QString::fromUtf8("\u0661\u0669\u0662.\u0661\u0666\u0668.\u0661")
        << QString::fromUtf8("\u0661\u0669\u0662.\u0661\u0666\u0668.\u0661") << "10.0.0.7" << true;
    QTest::newRow("Arabic digits above 255 refused")
        << "ar_SA" << F::IpAddress << QString::fromUtf8("\u0663\u0660\u0660.\u0661.\u0661.\u0661")
        << QString::fromUtf8("\u0663\u0660\u0660.\u0661.\u0661.\u0661") << "10.0.0.7" << true;
    QTest::newRow("German commas") << "de_DE" << F::IpAddress << "192,168,1,20" << "192,168,1,20" << "192.168.1.20" << false;
    QTest::newRow("German points") << "de_DE" << F::IpAddress << "192.168.1.20" << "192.168.1.20" << "192.168.1.20" << false;
    // The letter is not taken while typing, so what is shown and stored lack it.
    QTest::newRow("German, letters not taken")
        << "de_DE" << F::IpAddress << "192.16x8.1.20" << "192.168.1.20" << "192.168.1.20" << false;
    // A fourth separator is not taken, so the last two digits join into the fourth number, 45.
    QTest::newRow("German, five numbers not taken")
        << "de_DE" << F::IpAddress << "1.2.3.4.5" << "1.2.3.45" << "1.2.3.45" << false;
    QTest::newRow("German, two commas refused") << "de_DE" << F::IpAddress << "192,,168,1" << "192,,168,1" << "10.0.0.7" << true;
    QTest::newRow("Arabic password") << "ar_SA" << F::Password << QString::fromUtf8("\u0661\u0662\u0663\u0664\u0665\u0666")
                                     << QString::fromUtf8("\u0661\u0662\u0663\u0664\u0665\u0666") << "123456" << false;
    // Three digits are fewer than a password needs, so the 55555 set in the test body stays.
    QTest::newRow("Arabic password too short")
        << "ar_SA" << F::Password << QString::fromUtf8("\u0661\u0662\u0663") << QString::fromUtf8("\u0661\u0662\u0663")
        << "55555" << true;
    QTest::newRow("Arabic univocal code") << "ar_SA" << F::UnivocalCode << QString::fromUtf8("\u0664\u0662")
                                          << QString::fromUtf8("\u0664\u0662") << "42" << false;
}

// A number or an address typed in the digits and separators of the user's
// language is read as meant and stored in the project's form; what cannot
// be read is refused, saying what is expected in the project's form.
void tst_GatewayEditDelegate::numbersInTheUsersDigits()
{
    QFETCH(QString, language);
    QFETCH(GatewayTreeModel::FieldType, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    // The returned value is held to the end of the function, across every step that follows.
    const auto locale = TestLocale::use(QLocale(language));
    ConfiguratorTest::ScriptedDialogService dialogs;
    m_server->setNetAddress(m_server->networkAddress().cloneWithIP("10.0.0.7").cloneWithPass("55555"));
    // The univocal code row exists only when the address type is 1, so the type is set through the
    // model first.
    if (field == GatewayTreeModel::UnivocalCode) {
        const QModelIndex type = m_model->index(m_model->rowOf(GatewayTreeModel::AddressType), 1);
        QVERIFY(m_model->setData(type, 1, Qt::EditRole));
    }
    const QModelIndex cell = m_model->index(m_model->rowOf(field), 1);
    QLineEdit* editor = openLineEditor(field);
    QVERIFY(editor);
    // Everything is selected so the typed text replaces the stored value instead of being added to
    // it.
    editor->selectAll();
    TypedKeys::type(editor, typed);
    QCOMPARE(editor->displayText(), shown);
    // A guarded pointer lets editedAgain tell whether the editor typed into is the one open again
    // after a refusal.
    const QPointer<QWidget> typedInto(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    if (refused)
        QVERIFY(ConfiguratorTest::editedAgain<QLineEdit>(m_view, cell, typedInto));
    else
        QTRY_VERIFY(ConfiguratorTest::editorClosed<QLineEdit>(m_view));
    QCOMPARE(dialogs.boxes.size(), refused ? 1 : 0);
    const DeviceNetworkAddress address = m_server->networkAddress();
    // The univocal code is compared as decimal text, so every row can give its expected value as a
    // string.
    const QString value = field == GatewayTreeModel::IpAddress ? address.ip()
        : field == GatewayTreeModel::Password                  ? address.password()
                                                               : QString::number(address.uc());
    QCOMPARE(value, stored);
    // The refusal shows the expected form with ASCII digits and points, whatever language the
    // address was typed in.
    if (refused && field == GatewayTreeModel::IpAddress)
        QVERIFY(dialogs.boxes.constFirst().text.contains("such as 192.168.1.20."));
}

void tst_GatewayEditDelegate::univocalCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("refusal");

    // The gateway starts with 77.
    QTest::newRow("a number") << "4321" << 4321 << QString();
    QTest::newRow("letters refused") << "12ab" << 77
        << "\"12ab\" is not a valid univocal code: it is a whole number of up to 9 digits. "
           "The univocal code was not changed.";
    QTest::newRow("empty refused") << "" << 77
        << "\"\" is not a valid univocal code: it is a whole number of up to 9 digits. "
           "The univocal code was not changed.";
    // Ten digits are typed in full and then refused as a whole, while the password field below
    // simply stops taking a tenth digit.
    QTest::newRow("ten digits refused") << "1234567890" << 77
        << "\"1234567890\" is not a valid univocal code: it is a whole number of up to 9 digits. "
           "The univocal code was not changed.";
}

void tst_GatewayEditDelegate::univocalCode()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, refusal);

    ConfiguratorTest::ScriptedDialogService dialogs;
    // Type 1 makes the univocal code row exist, and the code is set to 77 after it, so every row
    // starts from 77.
    QVERIFY(m_model->setData(m_model->index(m_model->rowOf(GatewayTreeModel::AddressType), 1), 1));
    m_server->setNetAddress(m_server->networkAddress().cloneWithUC(77));
    QLineEdit* editor = openLineEditor(GatewayTreeModel::UnivocalCode);
    QVERIFY(editor);
    editor->selectAll();
    // Select all then Backspace empties the field, so the empty row really sends an empty code on
    // Return.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    const QPointer<QWidget> typedInto(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // An accepted value closes the line editor; a refused one must reopen the same editor on the
    // code cell.
    if (refusal.isEmpty())
        QTRY_VERIFY(!m_view->viewport()->findChild<QLineEdit*>());
    else
        QVERIFY(ConfiguratorTest::editedAgain<QLineEdit>(m_view, m_model->index(m_model->rowOf(GatewayTreeModel::UnivocalCode), 1), typedInto));
    QCOMPARE(m_server->networkAddress().uc(), stored);
    QCOMPARE(dialogs.boxes.size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty()) {
        QCOMPARE(dialogs.boxes.constFirst().icon, QMessageBox::Warning);
        QCOMPARE(dialogs.boxes.constFirst().text, refusal);
    }
}

void tst_GatewayEditDelegate::password_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused");

    // The gateway starts with 12345.
    QTest::newRow("five digits") << "54321" << "54321" << false;
    QTest::newRow("nine digits") << "123456789" << "123456789" << false;
    // The editor stops taking digits after nine, so "9876543210" becomes "987654321" and is
    // accepted.
    QTest::newRow("tenth digit not taken") << "9876543210" << "987654321" << false;
    // Letters are not taken while typing, so "54ab321" reaches the project as 54321.
    QTest::newRow("letters not taken") << "54ab321" << "54321" << false;
    QTest::newRow("four digits refused") << "1234" << "12345" << true;
    QTest::newRow("empty refused") << "" << "12345" << true;
}

void tst_GatewayEditDelegate::password()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, refused);

    ConfiguratorTest::ScriptedDialogService dialogs;
    // Confirms the starting password every row's expected value depends on.
    QCOMPARE(m_server->networkAddress().password(), QString("12345"));
    QLineEdit* editor = openLineEditor(GatewayTreeModel::Password);
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    const QPointer<QWidget> typedInto(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    if (!refused)
        QTRY_VERIFY(!m_view->viewport()->findChild<QLineEdit*>());
    else
        QVERIFY(ConfiguratorTest::editedAgain<QLineEdit>(m_view, m_model->index(m_model->rowOf(GatewayTreeModel::Password), 1), typedInto));
    QCOMPARE(m_server->networkAddress().password(), stored);
    QCOMPARE(dialogs.boxes.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(dialogs.boxes.constFirst().text, QString("The password must have 5 to 9 digits. The password was not changed."));
}

void tst_GatewayEditDelegate::editorsOpenOnStoredValue_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");

    QTest::newRow("password") << int(GatewayTreeModel::Password) << "12345";
    // A stored password shorter than the typed minimum, as one read from a file can be, still
    // opens in the editor as it is.
    QTest::newRow("short password from a file") << int(GatewayTreeModel::Password) << "12";
    QTest::newRow("ip address") << int(GatewayTreeModel::IpAddress) << "192.168.1.20";
}

void tst_GatewayEditDelegate::editorsOpenOnStoredValue()
{
    QFETCH(int, field);
    QFETCH(QString, stored);

    const DeviceNetworkAddress address = m_server->networkAddress();
    m_server->setNetAddress(field == GatewayTreeModel::Password ? address.cloneWithPass(stored) : address.cloneWithIP(stored));
    QLineEdit* editor = openLineEditor(GatewayTreeModel::FieldType(field));
    QVERIFY(editor);
    QCOMPARE(editor->text(), stored);
    // The editor's text must equal the stored value exactly, while what it displays is only
    // checked on its first three characters.
    QVERIFY(editor->displayText().startsWith(stored.left(3)));
}

void tst_GatewayEditDelegate::wrongRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("uc");
    // Codes passed to addDevicesWithError for the server; as the row names show, some kinds mark
    // the address row wrong and some do not.
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<bool>("wrong");

    QTest::newRow("good ip") << 0 << "10.0.0.1" << 0 << QList<int>{} << false;
    // The all-zero address counts as wrong, however its numbers are padded with zeros.
    QTest::newRow("default ip") << 0 << "0.0.0.0" << 0 << QList<int>{} << true;
    QTest::newRow("default ip with zeros") << 0 << "000.0.0.00" << 0 << QList<int>{} << true;
    QTest::newRow("malformed ip") << 0 << "10.0.0" << 0 << QList<int>{} << true;
    QTest::newRow("duplicate ip") << 0 << "10.0.0.1" << 0 << QList<int>{1} << true;
    QTest::newRow("password error only") << 0 << "10.0.0.1" << 0 << QList<int>{3} << false;
    QTest::newRow("good uc") << 1 << "" << 55 << QList<int>{} << false;
    QTest::newRow("default uc") << 1 << "" << 0 << QList<int>{} << true;
    QTest::newRow("uc error") << 1 << "" << 55 << QList<int>{2} << true;
}

void tst_GatewayEditDelegate::wrongRows()
{
    QFETCH(int, type);
    QFETCH(QString, ip);
    QFETCH(int, uc);
    QFETCH(QList<int>, errors);
    QFETCH(bool, wrong);

    m_server->setNetAddress(DeviceNetworkAddress(type, ip, uc, "12345"));
    // Writing the type through the model, not only on the server, makes the model show the IP row
    // or the code row to match.
    m_model->setData(m_model->index(1, 1), type);
    for (int error : errors)
        m_project->addDevicesWithError({m_server->id()}, error);
    const int row = m_model->rowOf(type == 0 ? GatewayTreeModel::IpAddress : GatewayTreeModel::UnivocalCode);
    // Both columns of the row are wrong or right together, and row 0 is never marked.
    QCOMPARE(m_delegate->isRowWrong(m_model->index(row, 1)), wrong);
    QCOMPARE(m_delegate->isRowWrong(m_model->index(row, 0)), wrong);
    QVERIFY(!m_delegate->isRowWrong(m_model->index(0, 1)));

    // With no selection or current cell, no highlight tints the pixel read below.
    m_view->clearSelection();
    m_view->setCurrentIndex(QModelIndex());
    const QImage image = m_view->viewport()->grab().toImage();
    const QRect cell = m_view->visualRect(m_model->index(row, 0));
    // The pixel is two points in from the right edge of the label cell, halfway down.
    const QColor colour = image.pixelColor(cell.right() - 2, cell.center().y());
    // A wrong row is reddish: the colour (230, 150, 150) gives 230 - 150 = 80, above 60, while a
    // grey near (240, 240, 240) gives 0.
    QCOMPARE(colour.red() - colour.green() > 60, wrong);
}

void tst_GatewayEditDelegate::descriptionLimit_data()
{
    QTest::addColumn<int>("extra");  // characters beyond the limit
    QTest::addColumn<int>("answer"); // to the truncation question
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("written");

    // At exactly the limit no question is asked and the text is written whole.
    QTest::newRow("at the limit") << 0 << int(QMessageBox::Ok) << 0 << true;
    QTest::newRow("one more, OK cuts") << 1 << int(QMessageBox::Ok) << 1 << true;
    // One extra character asks once; Cancel leaves the earlier description in place.
    QTest::newRow("one more, Cancel keeps") << 1 << int(QMessageBox::Cancel) << 1 << false;
}

// A plant's description is held to the device descriptions' limit when it
// is typed, with the same question, instead of being cut at save.
void tst_GatewayEditDelegate::descriptionLimit()
{
    QFETCH(int, extra);
    QFETCH(int, answer);
    QFETCH(int, boxes);
    QFETCH(bool, written);

    ConfiguratorTest::ScriptedDialogService dialogs;
    // The single scripted answer is given to the truncation question when it appears.
    dialogs.answers = {QMessageBox::StandardButton(answer)};
    const int max = Corvane::Utilities::InitSettings::maxDescriptionChars();
    // With a limit of 100 and extra 1 this is 100 x's then one y, so Ok stores only the x's.
    const QString text = QString(max, u'x') + QString(extra, u'y');
    const QString before = m_server->description();

    QLineEdit* editor = openLineEditor(GatewayTreeModel::Description);
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closes whichever answer is given.
    QTRY_VERIFY(!m_view->viewport()->findChild<QLineEdit*>());

    QCOMPARE(dialogs.boxes.size(), boxes);
    // Ok stores the first max characters; Cancel leaves the description read before editing.
    QCOMPARE(m_server->description(), written ? text.left(max) : before);
}

QTEST_MAIN(tst_GatewayEditDelegate)
#include "tst_gatewayeditdelegate.moc"
