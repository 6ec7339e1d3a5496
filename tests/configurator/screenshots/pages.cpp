// configurator_page_screenshots <out folder> <project> [talvera|corvane]:
// renders the device pages of a project in the main window, and the
// dialogs those pages open, into PNG files.
#include "ScreenshotPalette.h"
#include "ThermoregulationDialogs.h"
#include "app/MainWindow.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/ScenarioDeviceProperties.h"
#include "editing/AddressEditor.h"
#include "editing/EconomicEvalEditor.h"
#include "editing/ScenarioItemEditor.h"
#include "editing/ScheduledScenarioEditor.h"
#include "editing/SoundSystemEditor.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/AddressTreeModel.h"
#include "tablemodels/AmplifierAddressModel.h"
#include "tablemodels/ScenarioAddressTableModel.h"
#include "tablemodels/ScenarioPlusAddressModel.h"
#include "tablemodels/ScheduledCENAddressModel.h"
#include "theme/ThemeProvider.h"
#include "tree/DevicesTree.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

using namespace Corvane::Configurator;

namespace {

// Runs a nested event loop for ms milliseconds, so that pending layout, paint and timer events are
// handled before a grab.
void settle(int ms = 50)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget& window, const QString& path)
{
    settle();
    window.grab().save(path);
}

// The help message is set before the resize, so the size hint is taken with the message in place;
// the dialog is closed after the grab so the next one starts alone.
void saveDialog(Editors::BaseEditorDialog& dialog, const QString& help, const QString& path)
{
    dialog.displayHelpMessage(help);
    dialog.resize(dialog.sizeHint());
    dialog.show();
    save(dialog, path);
    dialog.close();
}

// The Parameters dialogs of the three scenario kinds and the CEN address.
void saveScenarioDialogs(const Corvane::Devices::Configuration& project, const QString& prefix)
{
    using Corvane::Devices::DeviceAddress;
    // Every scenario device of the project, under all gateways, goes into this list.
    QList<Corvane::Devices::BaseDeviceProperties*> scenarios;
    project.getDevicesByGroup(scenarios, Corvane::Devices::BaseDeviceProperties::Scenarios, -1, true);
    for (const Corvane::Devices::BaseDeviceProperties* device : scenarios) {
        // The static_cast requires every device in the Scenarios group to be a
        // ScenarioDeviceProperties.
        const auto& scenario = static_cast<const Corvane::Devices::ScenarioDeviceProperties&>(*device);
        // Only scenarios of type 9002 get the two scheduled-scenario pictures. Their file names do
        // not change from one device to the next, so when several match, the last one's images are
        // the ones kept.
        if (scenario.deviceType() == 9002) {
            Editors::ScheduledScenarioEditor scheduled(scenario);
            saveDialog(scheduled, "<b>Command type</b><br>Set the command type", prefix + "dialog-scheduled-scenario.png");
            // Stop made present and Enable (so Disable) absent while the dialog is
            // open: their rows appear and go.
            Editors::ScheduledScenarioEditor stopping(scenario);
            // The dialog is shown and settled first, so that the presence changes below happen on
            // an open dialog rather than during its construction.
            stopping.show();
            settle();
            stopping.stopEditor()->setPresence(true);
            stopping.enableEditor()->setPresence(false);
            saveDialog(stopping, "<b>Presence</b><br>Set whether scenario is available",
                       prefix + "dialog-scheduled-scenario-stop.png");
        }
    }
    // The three address dialogs from here on are built on fixed addresses rather than on the
    // project, so they render the same whatever project is given; each model is parented to its
    // dialog and deleted with it.
    Editors::AddressEditor command;
    command.setModel(new TableModels::ScenarioAddressTableModel(DeviceAddress(2, 5, DeviceAddress::LEVEL_LOCAL_BUS, 3), 4, &command));
    saveDialog(command, "<b>Scenario number</b><br>Set scenario number", prefix + "dialog-scenario-command.png");
    Editors::AddressEditor plus;
    plus.setModel(new TableModels::ScenarioPlusAddressModel(DeviceAddress(40, -1, -1, -1), 75, &plus));
    saveDialog(plus, "<b>Address</b><br>Set the address of the Scenario PLUS", prefix + "dialog-scenario-plus.png");
    Editors::AddressEditor cen;
    cen.setModel(new TableModels::ScheduledCENAddressModel(DeviceAddress(3, 7, DeviceAddress::LEVEL_PRIVATE_RISER, 1), &cen));
    saveDialog(cen, "<b>A</b><br>Enter value of A configurator", prefix + "dialog-cen-address.png");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName("VantrelConfig");
    Corvane::Gadgets::ThemeProvider::initResources();
    // Both the output folder and the project path are required; with fewer arguments the program
    // exits with 2 before any window opens.
    if (argc < 3)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Unlike configurator_screenshots, the palette here is the third argument, after the project.
    const QString palette = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("talvera");
    QDir().mkpath(out);
    QTemporaryDir config;
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(config.path()));
    ScreenshotPalette::use(palette, config);
    const QString prefix = out + u'/' + palette + u'-';

    MainWindow window;
    window.resize(950, 600);
    window.show();
    window.openConfig(QString::fromLocal8Bit(argv[2]));
    AdminConfigurator* admin = window.adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    // The first gateway's id is used for every device page below, so only the devices under that
    // gateway are pictured.
    const int server = admin->configuration()->webServers().constFirst()->id();
    const QList<QPair<DevicesTreeModel::NodeType, QString>> pages{
        {DevicesTreeModel::NodeGeneralParams, "general"}, {DevicesTreeModel::NodeLights, "lights"},
        {DevicesTreeModel::NodeAutomation, "automation"}, {DevicesTreeModel::NodeSensors, "sensors"},
        {DevicesTreeModel::NodeEnergy, "energy"},         {DevicesTreeModel::NodeLoad, "load"},
        {DevicesTreeModel::NodeScenarios, "scenarios"},   {DevicesTreeModel::NodeSoundSystem, "sound"},
        {DevicesTreeModel::NodeThermoregulation, "thermoregulation"},
    };
    for (const auto& [node, name] : pages) {
        // General parameters is looked up with -1 rather than under a gateway; every other page is
        // looked up under the first gateway.
        tree->setCurrentIndex(tree->findIndex(node, node == DevicesTreeModel::NodeGeneralParams ? -1 : server));
        // Row 0, column 1 of each page's table is made current; on a page with no rows, the index
        // is invalid and nothing is selected.
        admin->devicesTable()->setCurrentIndex(admin->devicesTable()->model()->index(0, 1));
        // Each page is saved as <palette>-page-<name>.png, in the order of the list above.
        save(window, prefix + "page-" + name + ".png");
    }

    using Corvane::Devices::DeviceAddress;
    Editors::AddressEditor address;
    address.setModel(new TableModels::AddressTreeModel(DeviceAddress(2, 5, DeviceAddress::LEVEL_LOCAL_BUS, 3), 1, &address));
    // This makes column 1 of the second child under the first top-level item current, so the
    // picture shows that row selected.
    address.treeView()->setCurrentIndex(address.model()->index(1, 1, address.model()->index(0, 0)));
    saveDialog(address, "<b>PL</b><br>Enter value of PL configurator", prefix + "dialog-address.png");

    // Built on fixed values rather than on the project.
    Editors::EconomicEvalEditor economic(true, 0, 0.2345);
    saveDialog(economic, "<b>Tariff</b><br>Set the tariff", prefix + "dialog-economic.png");

    // The scenario, sound and thermoregulation dialogs read the project that was opened, so a
    // project without those devices yields fewer images.
    saveScenarioDialogs(*admin->configuration(), prefix);
    // The sound sources editor is built on the first gateway, the same one as the pages above.
    Editors::SoundSystemEditor sources(admin->configuration(), server);
    saveDialog(sources, "<b>Address</b><br>Assign an address to the sound source", prefix + "dialog-sound-sources.png");
    Editors::AddressEditor amplifier;
    amplifier.setModel(new TableModels::AmplifierAddressModel(DeviceAddress(2, 5, -1, -1), 15, &amplifier));
    saveDialog(amplifier, "<b>PF</b><br>Enter value of PF configurator", prefix + "dialog-amplifier-address.png");
    // The lambda turns saveDialog into the callback by adding prefix to each file name; capturing
    // prefix by reference is valid because the call returns before main's locals go away.
    saveThermoregulationDialogs(*admin->configuration(), [&prefix](Editors::BaseEditorDialog& dialog, const QString& help,
                                                                   const QString& name) { saveDialog(dialog, help, prefix + name); });
    return 0;
}
