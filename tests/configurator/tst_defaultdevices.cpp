/*
 * Checks that newly created default devices get descriptions that CatalogueTranslator reports as
 * marked, once a German catalogue is installed application-wide. This covers one device per listed
 * device node type and a new web server gateway. initTestCase has to run first so the translator
 * is in place when the devices are created, and cleanupTestCase removes it again.
 */
#include "CatalogueTranslator.h"
#include "devices/WebServerDeviceProperties.h"
#include "tree/DefaultDevices.h"

#include <QTest>

#include <memory>

using Corvane::Configurator::DefaultDevices;
using Corvane::Configurator::DevicesTreeModel;

class tst_DefaultDevices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void newDeviceNamesAreTranslated_data();
    void newDeviceNamesAreTranslated();
    void newGatewayNameIsTranslated();

private:
    // Installed as a translator by pointer, so it must outlive its installation; it lives as long
    // as the test object.
    CatalogueTranslator m_catalogue;
};

void tst_DefaultDevices::initTestCase()
{
    // A catalogue that fails to load stops the whole test case before any device is created.
    QVERIFY(m_catalogue.addCatalogue(QStringLiteral("VantrelConfig_de_DE.ts")));
    QCoreApplication::installTranslator(&m_catalogue);
}

void tst_DefaultDevices::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_catalogue);
}

void tst_DefaultDevices::newDeviceNamesAreTranslated_data()
{
    QTest::addColumn<DevicesTreeModel::NodeType>("node");
    // One row per node type, named after its enumerator through QMetaEnum.
    for (DevicesTreeModel::NodeType node :
         {DevicesTreeModel::NodeLights, DevicesTreeModel::NodeSensors, DevicesTreeModel::NodeAutomation,
          DevicesTreeModel::NodeScenarios, DevicesTreeModel::NodeThermoregulation, DevicesTreeModel::NodeSoundSystem,
          DevicesTreeModel::NodeEnergy, DevicesTreeModel::NodeLoad})
        QTest::newRow(QMetaEnum::fromType<DevicesTreeModel::NodeType>().valueToKey(node)) << node;
}

void tst_DefaultDevices::newDeviceNamesAreTranslated()
{
    QFETCH(DevicesTreeModel::NodeType, node);
    // The unique_ptr owns the created device, so it is deleted when the test function returns.
    const std::unique_ptr<Corvane::Devices::BaseDeviceProperties> device(DefaultDevices::createDevice(node));
    QVERIFY(device);
    // On failure the message shows the description that was not marked.
    QVERIFY2(CatalogueTranslator::isMarked(device->description()), qPrintable(device->description()));
}

void tst_DefaultDevices::newGatewayNameIsTranslated()
{
    const std::unique_ptr<Corvane::Devices::WebServerDeviceProperties> gateway(DefaultDevices::createWebServer());
    QVERIFY2(CatalogueTranslator::isMarked(gateway->description()), qPrintable(gateway->description()));
}

QTEST_GUILESS_MAIN(tst_DefaultDevices)
#include "tst_defaultdevices.moc"
