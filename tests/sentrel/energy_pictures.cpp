// Paints the energy page and a meter's data face (month chart, then table)
// in both built-in themes, for looking at: energy_pictures <folder>
// [language], the language ("ar_SA", "de_DE") chosen as in the settings.
#include "EnergyPageFixture.h"

#include "settings/Settings.h"
#include "devices/GuiProperties.h"
#include "energy/EnergyDataTariffControl.h"
#include "frame/SvgWindowFrame.h"
#include "utilities/Globals.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>

namespace Common = Corvane::Gadgets::GadgetsCommon;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(Corvane::Utilities::Globals::sentrelAppName());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("energy-pictures");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);
    // The theme is set before the fixture is built, so each theme gets a freshly built page; files
    // carry the theme as a suffix, e.g. energy-page-Talvera.png.
    for (const QString& theme : { QStringLiteral("Corvane"), QStringLiteral("Talvera") }) {
        SentrelFixture::useProgramTheme(QStringLiteral(":/%1Theme").arg(theme));
        EnergyPageFixture page(QStringLiteral(DEMO_PROJECT));
        page.window->resize(1000, 800);
        page.window->show();
        if (!language.isEmpty()) {
            using Corvane::Sentrel::Settings;
            // Copied before setLanguage changes the live properties, so settingsChanged is handed
            // the state from before the change.
            const Corvane::Devices::GuiProperties previous = Settings::guiProperties();
            Settings::guiProperties().setLanguage(language);
            page.window->navigationController()->settingsChanged(previous);
        }
        page.openEnergyPage();
        const int meter = EnergyPageFixture::MAIN_METER;
        page.showMeter(meter);
        page.stopGrowing(meter);
        page.view(meter)->setConsumptionDisplay(Common::ChartDisplay);
        page.ask(meter, Common::MonthlyView);
        // Handles queued events so the whole view is grabbed only after the month view has been
        // asked for.
        application.processEvents();
        // Grabs the entire window view, while the pictures below paint only the meter's container
        // or frame.
        page.window->view()->grab().save(folder + QStringLiteral("/energy-page-%1.png").arg(theme));
        EnergyPageFixture::paint(page.container(meter)).save(folder + QStringLiteral("/energy-month-chart-%1.png").arg(theme));
        page.view(meter)->setConsumptionDisplay(Common::TableDisplay);
        EnergyPageFixture::paint(page.container(meter)).save(folder + QStringLiteral("/energy-month-table-%1.png").arg(theme));
        // The tariff frame is shown just for its own picture and hidden again, so the year chart
        // is painted without it.
        page.container(meter)->energyDataTariffFrame()->show();
        EnergyPageFixture::paint(page.container(meter)->energyDataTariffFrame())
            .save(folder + QStringLiteral("/energy-tariffs-%1.png").arg(theme));
        page.container(meter)->energyDataTariffFrame()->hide();
        // Back to the chart, since the table was the last display set, before asking for the
        // annual view.
        page.view(meter)->setConsumptionDisplay(Common::ChartDisplay);
        page.ask(meter, Common::AnnualView);
        EnergyPageFixture::paint(page.container(meter)).save(folder + QStringLiteral("/energy-year-chart-%1.png").arg(theme));
    }
    // Returns 0 whether or not each picture was saved.
    return 0;
}
