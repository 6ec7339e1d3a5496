// configurator_bench: opens a generated project of 1000 and one of 10000
// devices (every family, two gateways) in the main window offscreen and edits
// one description in each.
// Prints "<case> mean_ms=<x> worst_ms=<y>" over 20 runs after 2 warm-ups;
// a case ends when the window's grab() returns.
#include "app/MainWindow.h"
#include "devices/Configuration.h"
#include "devices/DeviceNetworkAddress.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "theme/ThemeProvider.h"
#include "tree/DefaultDevices.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Corvane;
using namespace Corvane::Configurator;
using Node = DevicesTreeModel::NodeType;

namespace {

// measure runs the first WARM_UPS iterations of each case and times them, but drops their results;
// only the RUNS iterations that follow feed the mean and the worst.
constexpr int WARM_UPS = 2;
constexpr int RUNS = 20;

// Builds a configuration with two web-server gateways and the given number of devices, writes it
// as XML into folder, and returns the file path; it returns an empty string when writing fails,
// which main treats as fatal.
QString writeProject(const QString& folder, int devices)
{
    Devices::Configuration project(true);
    QList<int> servers;
    for (int i = 1; i <= 2; ++i) {
        const Devices::DeviceNetworkAddress address(0, QStringLiteral("10.0.0.%1").arg(i), 0, QStringLiteral("12345"));
        // Gateway i gets host 10.0.0.i and the description "Plant i"; addDevice returns its id,
        // which is kept as the parent for the devices below.
        servers.append(project.addDevice(new Devices::WebServerDeviceProperties(-1, address, QStringLiteral("Plant %1").arg(i))));
    }
    const QList<Node> families{Node::NodeLights,    Node::NodeSensors,         Node::NodeAutomation,
                               Node::NodeScenarios, Node::NodeThermoregulation, Node::NodeSoundSystem,
                               Node::NodeEnergy,    Node::NodeLoad};
    for (int i = 0; i < devices; ++i) {
        // Because there are 8 families, an even count, i % 8 and i % 2 go together: the first
        // gateway gets only the lights, automation, thermoregulation and energy devices (even i),
        // and the second gets the other four families.
        Devices::BaseDeviceProperties* device = DefaultDevices::createDevice(families.at(i % families.size()));
        device->setDescription(QStringLiteral("Device %1").arg(i + 1));
        // The area runs from 1 to 9 and changes every 8 devices; the point runs from 1 to 9 and
        // changes every 72. For i = 100, the area is 1 + 12 % 9 = 4 and the point is 1 + 1 % 9 =
        // 2.
        device->setAddress(device->address().cloneWithAreaId(1 + (i / 8) % 9).cloneWithPointId(1 + (i / 72) % 9));
        project.addDevice(servers.at(i % 2), device);
    }
    // The device count is part of the name, so the two projects written into one folder stay
    // apart.
    const QString path = folder + QStringLiteral("/bench_%1.vtprj").arg(devices);
    return Devices::Serialization::XmlSerializer::write(project, path) ? path : QString();
}

// prepare runs outside the timing. The timed span covers run and a synchronous grab of window, so
// painting what run changed is part of each sample.
void measure(const char* name, const std::function<void()>& prepare, const std::function<void()>& run, QWidget& window)
{
    QList<double> times;
    for (int i = 0; i < WARM_UPS + RUNS; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        window.grab();
        // Nanoseconds are turned into fractional milliseconds; 12345678 ns prints as 12.35.
        const double ms = timer.nsecsElapsed() / 1e6;
        if (i >= WARM_UPS)
            times.append(ms);
    }
    double sum = 0;
    for (double t : times)
        sum += t;
    // times always holds RUNS (20) entries, so the division and max_element never see an empty
    // list.
    std::printf("%s mean_ms=%.2f worst_ms=%.2f\n", name, sum / times.size(), *std::max_element(times.begin(), times.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // This is set before QApplication is constructed, which is when Qt chooses its platform, so
    // the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    // The configuration directory is pointed into the temporary folder before InitSettings reads
    // the settings.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(dir.filePath("config")));
    QCoreApplication::setApplicationName(QStringLiteral("VantrelConfig"));
    Gadgets::ThemeProvider::initResources();
    Utilities::InitSettings::readSettings();
    QMap<int, QString> projects;
    // Both projects are written before the window exists, so the file writing is never timed; if
    // either write fails, the program exits with 1.
    for (int devices : {1000, 10000}) {
        projects.insert(devices, writeProject(dir.path(), devices));
        if (projects.value(devices).isEmpty())
            return 1;
    }

    MainWindow window;
    window.resize(950, 600);
    window.show();
    AdminConfigurator* admin = window.adminConfigurator();
    // Shows the lights page of the first gateway, so that the edit case below finds a light in row
    // 0 of the device table.
    auto selectLights = [admin] {
        DevicesTree* tree = admin->devicesTree();
        const int server = admin->configuration()->webServers().constFirst()->id();
        tree->setCurrentIndex(tree->findIndex(Node::NodeLights, server));
    };
    // config() is checked because no project may be open yet, as on the very first open run.
    auto discard = [&window] {
        if (window.config())
            window.config()->clearChanges();
    };
    // The counter makes each new value differ from the last ("Edited 1", "Edited 2", and so on),
    // so every run is a real change.
    int edit = 0;
    // QMap iterates in ascending key order, so the 1000-device cases run before the 10000-device
    // ones.
    for (auto project = projects.cbegin(); project != projects.cend(); ++project) {
        const QByteArray size = QByteArray::number(project.key());
        const QString& path = project.value();
        // The temporary QByteArray lives to the end of the full expression, so the name pointer
        // stays valid for the whole measure call.
        measure(QByteArray("open_" + size).constData(), discard, [&] {
            window.openConfig(path);
            selectLights();
        }, window);
        // There is no prepare step: every run edits the project that the last open run left
        // loaded, with its lights page selected.
        measure(QByteArray("edit_revalidate_" + size).constData(), [] {}, [&] {
            QAbstractItemModel* model = admin->devicesTable()->model();
            model->setData(model->index(0, 0), QStringLiteral("Edited %1").arg(++edit));
        }, window);
        // Clears the edits before the next project's open runs.
        discard();
    }
    return 0;
}
