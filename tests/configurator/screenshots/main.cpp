// configurator_screenshots <out folder> [talvera|corvane] [project]: renders
// the main window through the user journey (new project, a gateway and a
// light, the unset IP flagged, the light renamed, the IP set) into PNG
// files, in the brand palette named (the program settings' colours).
#include "ScreenshotPalette.h"
#include "app/MainWindow.h"
#include "devices/Configuration.h"
#include "editing/GroupsEditor.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/GatewayTreeModel.h"
#include "theme/ThemeProvider.h"
#include "tree/DevicesTree.h"
#include "windows/SplashScreen.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName("VantrelConfig");
    QCoreApplication::setApplicationVersion("2.0.93");
    Corvane::Gadgets::ThemeProvider::initResources();
    // The output folder defaults to the current directory, and the palette defaults to talvera.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString palette = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("talvera");
    QDir().mkpath(out);
    QTemporaryDir config;
    // The configuration directory points into a temporary folder, which ScreenshotPalette::use is
    // given as well.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(config.path()));
    ScreenshotPalette::use(palette, config);
    const QString prefix = out + u'/' + palette + u'-';

    MainWindow window;
    window.resize(950, 600);
    window.show();
    // An optional project path comes first and is grabbed as opened.png; the journey then
    // continues on a new file either way.
    if (argc > 3) {
        window.openConfig(QString::fromLocal8Bit(argv[3]));
        save(window, prefix + "opened.png");
    }
    window.newFile();
    AdminConfigurator* admin = window.adminConfigurator();
    DevicesTree* tree = admin->devicesTree();
    // The plant list is selected so that this addDevice adds a gateway; its id is then read back
    // for the lights node.
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodePlantList, -1));
    admin->addDevice();
    const int server = admin->configuration()->webServers().constFirst()->id();
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, server));
    admin->addDevice();
    save(window, prefix + "01-gateway-and-light.png");

    // After the light is added, the table shows the lights of that gateway; the only light, in row
    // 0, gets its name in column 0.
    QAbstractItemModel* lights = admin->devicesTable()->model();
    lights->setData(lights->index(0, 0), "Kitchen ceiling");
    save(window, prefix + "02-light-renamed.png");

    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodePlant, server));
    // For the gateway node the table's model is a GatewayTreeModel, whose fields rowOf maps to
    // rows.
    auto* gateway = qobject_cast<TableModels::GatewayTreeModel*>(admin->devicesTable()->model());
    save(window, prefix + "03-gateway-unset-ip.png");
    // Values go into column 1 of the field's row; the IP is set after the unset-IP picture, so the
    // two images differ only in that step.
    gateway->setData(gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::IpAddress), 1), "192.168.1.20");
    gateway->setData(gateway->index(gateway->rowOf(TableModels::GatewayTreeModel::Password), 1), "12345");
    save(window, prefix + "04-gateway-ip-set.png");
    window.config()->clearChanges();

    // The groups editor is built on its own with groups 3 and 12, outside the main window, and
    // sized to its hint so that nothing is cut off.
    Editors::GroupsEditor groups({3, 12});
    groups.displayHelpMessage("<b>Groups</b><br>Set groups that this device belongs to");
    groups.resize(groups.sizeHint());
    groups.show();
    save(groups, prefix + "05-groups-editor.png");
    groups.close();

    window.about();
    // The about box is looked up as a child of the window; when none is found, no 06 image is
    // written.
    auto* aboutBox = window.findChild<Corvane::Gadgets::SplashScreen*>();
    if (aboutBox)
        save(*aboutBox, prefix + "06-about.png");
    return 0;
}
