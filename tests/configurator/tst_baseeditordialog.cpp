/*
 * Tests the BaseEditorDialog frame shared by the configurator's editor dialogs. It checks the
 * dialog's size, modality and help pane, the four ways of closing it, the add and remove tool bar,
 * and where keyboard focus lands on opening. CountingDialog and FieldsDialog are minimal
 * subclasses that count tool-bar clicks and nest fields inside a scroll area. PaneDialogFixture
 * builds a project and devices, opens one of five real editor dialogs by kind, and reads back the
 * value that the typed keys were meant to change. The data-driven tests pair each way of closing,
 * or each dialog kind, with its expected outcome.
 */
#include "ProjectFixture.h"
#include "devices/DeviceAddress.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationCommandProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Utilities.h"
#include "editing/BaseEditorDialog.h"
#include "editing/EconomicEvalEditor.h"
#include "editing/ScenarioItemEditor.h"
#include "editing/ScheduledScenarioEditor.h"
#include "editing/SoundSourceDeviceEditor.h"
#include "editing/SoundSystemEditor.h"
#include "editing/ThermoregAdvancedEditor.h"
#include "editing/ThermoregCommandsEditor.h"
#include "editing/ThermoregulationCommandEditor.h"
#include "tablemodels/ThermoregTemperatureEditModel.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace Corvane::Configurator::Editors;
using Corvane::Devices::DeviceAddress;

namespace {

// Built with true, which gives the dialog its tool bar, as addRemoveToolBar checks.
class CountingDialog : public BaseEditorDialog
{
public:
    using BaseEditorDialog::BaseEditorDialog;
    int adds = 0;
    int removes = 0;

protected:
    // The tool bar's Add and Remove buttons call these hooks; counting them shows each click
    // reaches its hook once.
    void onAddClicked() override { ++adds; }
    void onRemoveClicked() override { ++removes; }
};

// A content of a label and two fields in a scroll area, in an inner layout.
class FieldsDialog : public BaseEditorDialog
{
public:
    // The label comes before the fields, and the fields sit in a scroll area inside a layout
    // nested in the content layout. Focus therefore has to skip the label and search through these
    // nested levels to reach the first field.
    FieldsDialog()
        : BaseEditorDialog(true)
    {
        auto* fields = new QWidget;
        auto* row = new QHBoxLayout(fields);
        row->addWidget(new QLabel(QStringLiteral("Name"), fields));
        first = new QLineEdit(fields);
        row->addWidget(first);
        row->addWidget(new QLineEdit(fields));
        auto* scrollArea = new QScrollArea(this);
        scrollArea->setWidget(fields);
        auto* inner = new QHBoxLayout;
        inner->addWidget(scrollArea);
        contentLayout()->addLayout(inner);
    }
    // The field expected to hold focus when the dialog opens.
    QLineEdit* first = nullptr;
};

// One value per real dialog that paneDialogOpensInItsFirstValue opens.
enum class PaneDialog { EconomicEvaluation, ScheduledScenario, SoundSources, ThermoregAdvanced, ThermoregCommands };

// The devices and project a pane dialog is opened on.
struct PaneDialogFixture
{
    std::unique_ptr<Corvane::Devices::Configuration> project = ConfiguratorTest::makeProject(1, 0);
    Corvane::Devices::ScenarioDeviceProperties scenario{1, 9002, DeviceAddress::defaultAddress(), "Evening"};
    Corvane::Devices::ThermoregulationDeviceProperties airConditioner{2, 4001, DeviceAddress(4, 2, 3, 1), "AC"};

    PaneDialogFixture()
    {
        // The same enabled CEN item fills all four of the scenario's item slots.
        const Corvane::Devices::ScheduledScenarioItem cen(true, Corvane::Devices::ScheduledScenarioItem::Cen, 4,
                                                          DeviceAddress(2, 3, DeviceAddress::LEVEL_PRIVATE_RISER, 1));
        scenario.setItems(cen, cen, cen, cen);
        // The minimum of 16 differs from the typed 12, so a stored 12 shows that the keys reached
        // the first field.
        airConditioner.setMinTemperature(16);
        // The off command starts hidden, so typing "y" must change it to shown.
        airConditioner.setShowOffCommand(false);
        airConditioner.addCommand(new Corvane::Devices::ThermoregulationCommandProperties(
            DeviceAddress(1, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE),
            "Night"));
        const int server = project->webServers().first()->id();
        // The first web server gets sound system type 0 and a radio at area 1, which the typed "3"
        // moves to area 3.
        project->setSoundSystemType(0, server);
        project->addDevice(server, new Corvane::Devices::SoundSourceDeviceProperties(
                                       Corvane::Devices::Utilities::emtpyDeviceId(), 23001,
                                       DeviceAddress(1, 1, DeviceAddress::LEVEL_PRIVATE_RISER, 1), "Radio"));
    }

    // The caller owns the returned dialog, which takes its data from this fixture, so the fixture
    // must outlive it.
    BaseEditorDialog* open(PaneDialog kind)
    {
        switch (kind) {
        case PaneDialog::EconomicEvaluation: return new EconomicEvalEditor(false, 0, 0.5);
        case PaneDialog::ScheduledScenario: return new ScheduledScenarioEditor(scenario);
        case PaneDialog::SoundSources: return new SoundSystemEditor(project.get(), project->webServers().first()->id());
        case PaneDialog::ThermoregAdvanced: return new ThermoregAdvancedEditor(&airConditioner);
        case PaneDialog::ThermoregCommands: return new ThermoregCommandsEditor(&airConditioner);
        }
        return nullptr;
    }

    // The value the keys were to set, as the confirmed dialog holds it.
    static QVariant storedValue(BaseEditorDialog* dialog, PaneDialog kind)
    {
        switch (kind) {
        case PaneDialog::EconomicEvaluation: return static_cast<EconomicEvalEditor*>(dialog)->presence();
        case PaneDialog::ScheduledScenario:
            return static_cast<ScheduledScenarioEditor*>(dialog)->createEnableItem().presence();
        case PaneDialog::SoundSources:
            return static_cast<SoundSystemEditor*>(dialog)->deviceEditors().constFirst()->address().area();
        case PaneDialog::ThermoregAdvanced:
            return static_cast<ThermoregAdvancedEditor*>(dialog)->temperatureModel()->minTemp();
        case PaneDialog::ThermoregCommands:
            return static_cast<ThermoregCommandsEditor*>(dialog)->offCommandPresence();
        }
        return {};
    }
};

} // namespace

class tst_BaseEditorDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void frame();
    void closing_data();
    void closing();
    void addRemoveToolBar();
    void helpFollowsLayoutDirection();
    void opensInItsFirstField();
    void paneDialogOpensInItsFirstValue_data();
    void paneDialogOpensInItsFirstValue();
};

void tst_BaseEditorDialog::opensInItsFirstField()
{
    FieldsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Focus skips the label and lands in the first line edit, even though it sits inside a scroll
    // area in a nested layout.
    QCOMPARE(dialog.focusWidget(), dialog.first);
    QTest::keyClicks(dialog.focusWidget(), "Hall");
    QCOMPARE(dialog.first->text(), QString("Hall"));
}

void tst_BaseEditorDialog::initTestCase()
{
    Corvane::Utilities::InitSettings::readSettings();
    ConfiguratorTest::initResources();
}

void tst_BaseEditorDialog::paneDialogOpensInItsFirstValue_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");

    // Each row names the key text typed into the first focused value and the value expected after
    // confirming. For example, typing "12" in the advanced dialog must store a minimum of 12.0.
    QTest::newRow("economic evaluation: enabled") << int(PaneDialog::EconomicEvaluation) << "y" << QVariant(true);
    QTest::newRow("scheduled scenario: Enable absent") << int(PaneDialog::ScheduledScenario) << "n" << QVariant(false);
    QTest::newRow("sound sources: A3") << int(PaneDialog::SoundSources) << "3" << QVariant(3);
    QTest::newRow("thermoregulation advanced: minimum 12") << int(PaneDialog::ThermoregAdvanced) << "12" << QVariant(12.0);
    QTest::newRow("thermoregulation commands: off command shown") << int(PaneDialog::ThermoregCommands) << "y" << QVariant(true);
}

void tst_BaseEditorDialog::paneDialogOpensInItsFirstValue()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);

    PaneDialogFixture fixture;
    std::unique_ptr<BaseEditorDialog> dialog(fixture.open(PaneDialog(kind)));
    dialog->show();
    // Focus is only given inside an active window, so the test waits for activation rather than
    // exposure.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // Settled: the first value is being edited.
    QTest::qWait(0);
    QWidget* field = QApplication::focusWidget();
    QVERIFY(field && dialog->isAncestorOf(field));
    // A pane's title is a button, so focus on any button means the first value was not reached.
    QVERIFY2(!qobject_cast<QPushButton*>(field), "the focus is on a pane's title");

    QTest::keyClicks(field, typed);
    // Return may accept the dialog by itself. If it does not, Confirm is clicked, so both paths
    // end accepted.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (dialog->isVisible())
        QTest::mouseClick(dialog->findChild<QPushButton*>("confirmButton"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(dialog->accepted());
    QCOMPARE(PaneDialogFixture::storedValue(dialog.get(), PaneDialog(kind)), stored);
}

void tst_BaseEditorDialog::frame()
{
    BaseEditorDialog dialog(false);
    // The frame fixes its size hint and minimum size at the same 300 by 420.
    QCOMPARE(dialog.sizeHint(), QSize(300, 420));
    QCOMPARE(dialog.minimumSize(), QSize(300, 420));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!dialog.accepted());
    // Built with false, the dialog has no tool bar.
    QVERIFY(!dialog.findChild<QToolBar*>("toolBar"));
    QVERIFY(dialog.findChild<QLabel*>("separator"));
    auto* help = dialog.findChild<QTextEdit*>("helpMessage");
    QVERIFY(help && help->isReadOnly());
    // The help pane is styled through its object name.
    QVERIFY(dialog.styleSheet().contains("#helpMessage"));
}

void tst_BaseEditorDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("confirm") << "confirmButton" << true;
    QTest::newRow("cancel") << "cancelButton" << false;
    QTest::newRow("frame") << "" << false;
    QTest::newRow("escape") << "escape" << false;
}

void tst_BaseEditorDialog::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);

    BaseEditorDialog dialog(false);
    dialog.show();
    QSignalSpy closed(&dialog, &BaseEditorDialog::closed);
    if (how.isEmpty())
        dialog.close();
    else if (how == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog.findChild<QPushButton*>(how), Qt::LeftButton);
    // closed fires once for every way of closing, and pending events must not add a second
    // emission.
    QCOMPARE(closed.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(dialog.accepted(), accepted);
    QVERIFY(!dialog.isVisible());
}

void tst_BaseEditorDialog::addRemoveToolBar()
{
    CountingDialog dialog(true);
    auto* toolBar = dialog.findChild<QToolBar*>("toolBar");
    QVERIFY(toolBar);
    const auto buttons = toolBar->findChildren<QToolButton*>();
    QToolButton* add = nullptr;
    QToolButton* remove = nullptr;
    // The buttons are told apart by their tooltips, since the tool bar's child order is not relied
    // on.
    for (QToolButton* button : buttons) {
        if (button->toolTip() == "Add")
            add = button;
        else if (button->toolTip() == "Remove")
            remove = button;
    }
    QVERIFY(add && remove);
    add->click();
    add->click();
    remove->click();
    QCOMPARE(dialog.adds, 2);
    QCOMPARE(dialog.removes, 1);
}

void tst_BaseEditorDialog::helpFollowsLayoutDirection()
{
    BaseEditorDialog dialog(false);
    // The direction is set before the help text is shown, because the text takes it up when it is
    // displayed.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    dialog.displayHelpMessage("<b>Caption</b><br>Text");
    auto* help = dialog.findChild<QTextEdit*>("helpMessage");
    QCOMPARE(help->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    // The markup is rendered rather than shown as text: the bold tags vanish and <br> becomes a
    // line break.
    QCOMPARE(help->toPlainText(), QString("Caption\nText"));
    // The application-wide direction is restored so the tests that follow run left to right.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(tst_BaseEditorDialog)
#include "tst_baseeditordialog.moc"
