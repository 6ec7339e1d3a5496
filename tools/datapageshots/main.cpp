// Pictures of the data pages for review, in no-server mode on a project:
// the load-management page with a load's data window in the carousel, the
// webserver page with a gateway's, and a load's data window alone, in each
// built-in theme. Runs on any platform plugin (offscreen included):
//
//     datapageshots <project file> <output folder>
//
// Writes <theme>-loads.png, <theme>-load-ring.png, <theme>-load-carousel.png, <theme>-webservers.png,
// <theme>-webserver-carousel.png, and the data windows alone:
// <theme>-load-face.png, <theme>-load-face-money.png (economic values) and
// <theme>-webserver-face.png.
#include "settings/Settings.h"
#include "app/MainWindow.h"

#include "home/NavigationController.h"
#include "windows/CarouselController.h"
#include "pages/energy/LoadManagementController.h"
#include "pages/energy/WebServersController.h"
#include "devices/BaseDevice.h"
#include "devices/GuiProperties.h"
#include "energy/LoadManagementDataControl.h"
#include "navigation/NavigationControl.h"
#include "theme/ThemeEngineHandler.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdio>

using namespace Corvane;
using Sentrel::Controllers::BaseController;

namespace {

// Runs a local event loop for the given time, so timers, animations and queued events started
// before it get to run.
void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Prints one line either way and returns the result, so callers can fold it into ok.
bool save(const QImage& image, const QString& path)
{
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

bool capture(QWidget& window, const QString& path)
{
    // Lets 700 ms of events run after the previous navigation step before the window is grabbed.
    wait(700);
    return save(window.grab().toImage(), path);
}

// Returns the first controller of the navigation controller's list that qobject_cast accepts as
// Controller, or null when none does.
template<typename Controller>
Controller* find(Sentrel::MainWindow& window)
{
    for (BaseController* controller : window.navigationController()->controllers())
        if (auto* found = qobject_cast<Controller*>(controller))
            return found;
    return nullptr;
}

void openPage(Sentrel::MainWindow& window, int pageId)
{
    // goHome comes first so the home icons are the ones shown. Every home icon whose id matches is
    // then clicked, with segment index 0.
    window.navigationController()->goHome();
    for (const Gadgets::Models::NavigationIcon& icon : window.navigationController()->homeIcons())
        if (icon.id() == pageId)
            window.navigationController()->onNavigationIconClicked(icon, 0, false);
}

// A data window drawn alone on a dark backdrop, at twice its size.
QImage renderAlone(Gadgets::SvgControlObject* frame)
{
    QGraphicsScene scene;
    scene.addItem(frame);
    frame->setVisible(true);
    const QRectF bounds = frame->mapRectToScene(frame->boundingRect()).adjusted(-10, -10, 10, 10);
    QImage image((bounds.size() * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 44, 52));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A null target rectangle means the whole image, so the bounds are scaled by 2 to fill it.
    scene.render(&painter, QRectF(), bounds);
    painter.end();
    scene.removeItem(frame);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("TalveraVantrel"));
    // QApplication is built first because it removes the Qt options it recognises from argv and
    // lowers argc, so only the tool's own arguments are counted here.
    if (argc < 3) {
        std::fprintf(stderr, "usage: datapageshots <project file> <output folder>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    // Creates the output folder and its parents. A failure is not checked here; save reports each
    // file it cannot write.
    output.mkpath(QStringLiteral("."));
    Gadgets::ThemeProvider::initResources();
    Gadgets::ThemeEngineHandler themeEngine;
    Sentrel::Settings::s_instance->setSupportTransparency(true);
    Sentrel::Settings::s_instance->setNoServer(true);
    Sentrel::Settings::guiProperties().setTempConfigFileName(QString::fromLocal8Bit(argv[1]));

    // Stays true only while every save succeeds; the exit status is 1 otherwise.
    bool ok = true;
    for (const QString& theme : {QStringLiteral("TalveraTheme"), QStringLiteral("CorvaneTheme")}) {
        // The theme cache is cleared and a new window is built on each pass, so each theme is
        // loaded from scratch. The window is destroyed at the end of the iteration.
        Gadgets::ThemeProvider::clear();
        Gadgets::ThemeProvider::DefaultThemeFolder = QStringLiteral(":/") + theme;
        Gadgets::ThemeProvider::setThemeFile(QString());
        Sentrel::MainWindow window;
        window.applyStoredSettings();
        window.showTo();
        auto* loads = find<Sentrel::Controllers::LoadManagementController>(window);
        auto* webServers = find<Sentrel::Controllers::WebServersController>(window);
        if (!loads || !webServers) {
            std::fprintf(stderr, "the data page controllers are missing\n");
            return 1;
        }

        openPage(window, BaseController::LOAD_MANAGEMENT_PAGE_ID);
        ok &= capture(window, output.filePath(theme + QStringLiteral("-loads.png")));
        // The command ring of the second load.
        Gadgets::NavigationControl* navigation = window.navigationControl();
        // Clicks the second icon on the carousel, at the segment that shows it.
        window.navigationController()->onNavigationIconClicked(navigation->icons().value(1),
                                                               navigation->getSegmentIndexByIcon(1), false);
        ok &= capture(window, output.filePath(theme + QStringLiteral("-load-ring.png")));
        // The same icon is clicked again once the ring has been captured.
        window.navigationController()->onNavigationIconClicked(navigation->icons().value(1),
                                                               navigation->getSegmentIndexByIcon(1), false);
        // Counters and the economic value of the load that has both.
        loads->createDataControls();
        // Sends Refresh to the data control of every load. The cast assumes that each of them is a
        // LoadManagementDataControl.
        for (const Devices::BaseDevice* device : loads->devices())
            loads->executeCommand(
                static_cast<Gadgets::LoadManagementDataControl*>(loads->dataControl(device->id())),
                Sentrel::Controllers::LoadManagementController::Refresh);
        loads->showCarousel();
        window.carouselController()->setCarouselCurrentIndex(1);
        ok &= capture(window, output.filePath(theme + QStringLiteral("-load-carousel.png")));
        window.carouselController()->hideCarousel();

        openPage(window, BaseController::WEB_SERVERS_PAGE_ID);
        ok &= capture(window, output.filePath(theme + QStringLiteral("-webservers.png")));
        webServers->showCarousel();
        ok &= capture(window, output.filePath(theme + QStringLiteral("-webserver-carousel.png")));
        window.carouselController()->hideCarousel();

        // value(1) is null when the project has fewer than two loads, and the face pictures are
        // then skipped.
        const Devices::BaseDevice* oven = loads->devices().value(1);
        if (oven) {
            Gadgets::SvgControlObject* frame = loads->dataControls().value(oven->id());
            ok &= save(renderAlone(frame), output.filePath(theme + QStringLiteral("-load-face.png")));
            // The Cycle command runs between the two renders, so the second picture shows the
            // frame after it.
            loads->executeCommand(static_cast<Gadgets::LoadManagementDataControl*>(loads->dataControl(oven->id())),
                                  Sentrel::Controllers::LoadManagementController::Cycle);
            ok &= save(renderAlone(frame), output.filePath(theme + QStringLiteral("-load-face-money.png")));
        }
        // Uses the first web server device, if there is one.
        if (const Devices::BaseDevice* gateway = webServers->devices().value(0)) {
            Gadgets::SvgControlObject* frame = webServers->dataControls().value(gateway->id());
            ok &= save(renderAlone(frame), output.filePath(theme + QStringLiteral("-webserver-face.png")));
        }
        // Goes home and lets events run briefly before the window is destroyed at the end of the
        // pass.
        window.navigationController()->goHome();
        wait(100);
    }
    return ok ? 0 : 1;
}
