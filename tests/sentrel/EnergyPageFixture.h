/*
 * Runs the whole main window for the energy tests. The constructor installs the manual clock and
 * the settings before it builds the window, and the destructor undoes them in reverse. The helpers
 * reach the energy controller through the window's navigation controller and drive it as clicks
 * would: they open a page from the home icons, show a meter, and pick and confirm a timespan.
 * paint() renders a control into an image.
 */
#pragma once

#include "home/NavigationController.h"
#include "pages/energy/EnergyDevicesController.h"
#include "app/MainWindow.h"
#include "SentrelFixture.h"
#include "time/ManualClock.h"

#include "energy/EnergyConsumptionChartDisplay.h"
#include "energy/EnergyConsumptionDisplay.h"
#include "energy/EnergyDataContainer.h"
#include "energy/EnergyDataViewControl.h"
#include "energy/GraphicsStackedBarChart.h"
#include "navigation/NavigationControl.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <memory>

// Sentrel in no-server mode on the demo project, on a manual clock, with the
// energy page open: the energy tests, pictures and bench drive it.
class EnergyPageFixture
{
public:
    static constexpr int MAIN_METER = 33;

    explicit EnergyPageFixture(const QString& demoProject,
                               const QDateTime& now = QDateTime(QDate(2024, 3, 10), QTime(14, 30)))
        : clock(now)
    {
        // Set before the window exists, so everything the window builds reads the manual time.
        Corvane::Time::Clock::setProgramClock(&clock);
        Corvane::Sentrel::Settings::s_instance->setSupportTransparency(true);
        Corvane::Sentrel::Settings::s_instance->setNoServer(true);
        Corvane::Sentrel::Settings::guiProperties().setTempConfigFileName(demoProject);
        window = std::make_unique<Corvane::Sentrel::MainWindow>();
    }
    ~EnergyPageFixture()
    {
        // The window goes first, while the configuration and clock it may use still exist; member
        // order would also destroy it, but only after this body had cleared them.
        window.reset();
        Corvane::Sentrel::Settings::clearConfiguration();
        Corvane::Time::Clock::setProgramClock(nullptr);
    }

    Corvane::Sentrel::Controllers::EnergyDevicesController* energy() const
    {
        // The first controller that casts to the energy type is returned; with none, nullptr comes
        // back, and the helpers that call energy() don't check for it.
        for (auto* controller : window->navigationController()->controllers())
            if (auto* energy = qobject_cast<Corvane::Sentrel::Controllers::EnergyDevicesController*>(controller))
                return energy;
        return nullptr;
    }
    Corvane::Gadgets::NavigationControl* navigation() const { return window->navigationControl(); }

    void goHome() { window->navigationController()->goHome(); }
    // Opens a page as a click on its home icon does.
    void openPage(int pageId)
    {
        // Home icons are clicked from the home page, which is taken here as page id 0.
        if (navigation()->currentPageId() != 0)
            goHome();
        for (const auto& icon : window->navigationController()->homeIcons())
            if (icon.id() == pageId)
                navigation()->notifyNavigationIconClicked(icon, 0, false);
    }
    void openEnergyPage()
    {
        openPage(Corvane::Sentrel::Controllers::BaseController::ENERGY_DATA_PAGE_ID);
        navigation()->setIcons(energy()->deviceIcons().all(), true);
    }
    // Opens the carousel on the meter, as a click on its icon does.
    void showMeter(int id)
    {
        const int position = energy()->indexOfIcon(id);
        navigation()->notifyNavigationIconClicked(energy()->deviceIcons().at(position), position, false);
    }
    Corvane::Gadgets::EnergyDataContainer* container(int id) const
    {
        // Called on every lookup so the controls exist before dataControl(); the cast assumes the
        // id's control is an energy container.
        energy()->createDataControls();
        return static_cast<Corvane::Gadgets::EnergyDataContainer*>(energy()->dataControl(id));
    }
    Corvane::Gadgets::EnergyDataViewControl* view(int id) const { return container(id)->energyDataViewControl(); }
    void stopGrowing(int id) const
    {
        view(id)->consumptionDisplayControl()->chartDisplay()->chart()->setUsesAnimation(false);
    }
    void ask(int id, Corvane::Gadgets::GadgetsCommon::TimespanView timespan)
    {
        view(id)->setTimespanView(timespan);
        Q_EMIT container(id)->energyDataViewOkClicked();
    }

    // The control as its scene shows it, painted into an image; a control
    // off any scene is painted alone.
    static QImage paint(Corvane::Gadgets::SvgControlObject* control, qreal scale = 1.0)
    {
        QGraphicsScene own;
        QGraphicsScene* scene = control->scene();
        if (!scene) {
            // A control on no scene is added to a local one for the drawing and removed before
            // that scene is destroyed, since a QGraphicsScene deletes the items it still holds.
            scene = &own;
            own.addItem(control);
        }
        const QRectF source = control->sceneBoundingRect();
        // The image is the control's scene rectangle times scale: a 200 by 80 control at scale 2
        // gives 400 by 160 pixels, and render() fits the source into the whole image.
        QImage image((source.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter, QRectF(), source);
        painter.end();
        if (scene == &own)
            own.removeItem(control);
        return image;
    }

    SentrelFixture fixture;
    Corvane::Time::ManualClock clock;
    std::unique_ptr<Corvane::Sentrel::MainWindow> window;
};
