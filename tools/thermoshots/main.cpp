// Pictures of the thermoregulation page for review, in each built-in theme:
// the devices before their status is known, the page in Celsius and in
// Fahrenheit, a zone's rings, an air
// conditioner's rings and a basic air conditioner's commands, on the demo
// project in no-server mode. Runs offscreen or on any X server:
//
//     thermoshots <output folder>
//
// Writes <theme>-<step>.png.
#include "settings/Settings.h"
#include "app/MainWindow.h"

#include "home/NavigationController.h"
#include "pages/thermoregulation/ThermoregulationController.h"
#include "commandcontrol/CommandControl.h"
#include "controls/SvgContentButton.h"
#include "devices/GuiProperties.h"
#include "navigation/NavigationControl.h"
#include "theme/ThemeEngineHandler.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <cstdio>

using namespace Corvane;
using Sentrel::Controllers::ThermoregulationController;
using Buttons = Sentrel::Controllers::ThermoregulationButtons;

namespace {

// These ids are compared with NavigationIcon::id() in clickDevice, so they have to match icons of
// the demo project that main loads.
const int LIVING_ROOM_ZONE = 17;
const int LIVING_ROOM_AIR_CONDITIONER = 22;
const int BEDROOM_AIR_CONDITIONER = 23;

// Runs a nested event loop for the given time, so the window's timers, animations and queued
// events go on while main waits; a blocking sleep would stop painting as well.
void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Returns the first of the window's controllers that casts to ThermoregulationController, or
// nullptr when there is none.
ThermoregulationController* thermoregulation(Sentrel::MainWindow& window)
{
    for (auto* controller : window.navigationController()->controllers())
        if (auto* thermo = qobject_cast<ThermoregulationController*>(controller))
            return thermo;
    return nullptr;
}

// Searches the ring's odd segments, then its even ones, for the segment whose button id equals id,
// and returns nullptr when no segment matches.
Gadgets::SvgElement* button(Gadgets::CommandControl* ring, const QString& id)
{
    for (const auto& segments : {ring->oddSegments(), ring->evenSegments()})
        for (Gadgets::SvgContentButton* segment : segments)
            if (ring->getButtonId(segment) == id)
                return segment;
    return nullptr;
}

// A click on the device's icon, brought onto the carousel's first segment
// when it is not shown.
void clickDevice(Sentrel::MainWindow& window, int id)
{
    // Every icon carrying the id is clicked, not only the first one found.
    Gadgets::NavigationControl* navigation = window.navigationControl();
    const QList<Gadgets::Models::NavigationIcon> icons = navigation->icons();
    for (int i = 0; i < icons.size(); ++i) {
        if (icons.at(i).id() != id)
            continue;
        // A negative index means the icon is on no segment; making it the first icon scrolls it
        // into view.
        if (navigation->getSegmentIndexByIcon(i) < 0)
            navigation->setFirstIconIndex(i);
        // The segment index is read again after any scroll, so the click carries the segment where
        // the icon now sits.
        navigation->notifyNavigationIconClicked(icons.at(i), navigation->getSegmentIndexByIcon(i), false);
    }
}

// The 700 ms wait lets the last click or setting change finish painting before the grab.
bool capture(Sentrel::MainWindow& window, const QString& path)
{
    wait(700);
    // The painted part of the desktop-wide, transparent window, on a dark
    // background.
    const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Grows the union of every pixel whose alpha is above zero. For example, pixels painted from
    // (100,50) to (299,249) give QRect(100,50,200,200); the 20-pixel margin then makes it
    // (80,30,240,240), clipped to the window. If no pixel is painted, painted stays an empty
    // QRect, and the margin and clip leave a 20 by 20 corner at the window's origin.
    QRect painted;
    for (int y = 0; y < whole.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x)
            if (qAlpha(line[x]) > 0)
                painted |= QRect(x, y, 1, 1);
    }
    const QRect area = painted.adjusted(-20, -20, 20, 20).intersected(whole.rect());
    QImage image(area.size(), QImage::Format_ARGB32);
    // The window's transparent pixels are drawn over this fill with the painter's default
    // source-over mode, so the dark colour shows through them.
    image.fill(QColor(70, 80, 95));
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), whole, area);
    painter.end();
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

void setUnit(Sentrel::MainWindow& window, int unit)
{
    // The copy is taken before the unit changes, so settingsChanged receives the old properties
    // and can compare them with the new ones.
    const Devices::GuiProperties previous = Sentrel::Settings::guiProperties();
    Sentrel::Settings::guiProperties().setTemperatureUnit(unit);
    window.settingsChanged(previous);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("TalveraVantrel"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: thermoshots <output folder>\n");
        return 2;
    }
    // Only argv[1] is read, decoded with the local 8-bit encoding; any further arguments are
    // ignored.
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents; a failure here is not checked, but capture
    // reports each file it cannot write.
    output.mkpath(QStringLiteral("."));
    Gadgets::ThemeProvider::initResources();
    Gadgets::ThemeEngineHandler themeEngine;

    bool ok = true;
    for (const QString& theme : {QStringLiteral("TalveraTheme"), QStringLiteral("CorvaneTheme")}) {
        // Each window reads the user's settings anew: the project, the mode
        // and the unit are set again for each.
        Sentrel::Settings::s_instance->setSupportTransparency(true);
        Sentrel::Settings::s_instance->setNoServer(true);
        Sentrel::Settings::guiProperties().setTempConfigFileName(QStringLiteral(DEMO_PROJECT));
        Sentrel::Settings::guiProperties().setTemperatureUnit(0);
        // The theme is set before the window is constructed, after clearing what ThemeProvider
        // held for the previous theme.
        Gadgets::ThemeProvider::clear();
        Gadgets::ThemeProvider::DefaultThemeFolder = QStringLiteral(":/") + theme;
        Gadgets::ThemeProvider::setThemeFile(QString());
        Sentrel::Settings::clearConfiguration();
        Sentrel::MainWindow window;
        window.applyStoredSettings();
        window.showTo();
        ThermoregulationController* page = thermoregulation(window);
        Gadgets::NavigationControl* navigation = window.navigationControl();
        // Goes home, then opens the thermoregulation system page through its icon on segment 0.
        navigation->notifyHomeButtonClicked();
        navigation->notifyNavigationIconClicked(
            Gadgets::Models::NavigationIcon(Gadgets::ThemeProvider::THERMOREGULATION_SYSTEM, QString(), -40), 0, false);
        const QString prefix = output.filePath(theme + QStringLiteral("-"));
        // Before any answer: the plain pictures of the unknown devices.
        const auto drivers = page->drivers();
        // With the drivers emptied, updateStatus for each server key has no driver to report, so
        // the devices are painted as unknown; the saved drivers are then restored and
        // updateStatus(-1) runs before the Celsius picture.
        page->setDrivers({});
        for (int server : drivers.keys())
            page->updateStatus(server);
        ok &= capture(window, prefix + QStringLiteral("0-unknown.png"));
        page->setDrivers(drivers);
        page->updateStatus(-1);
        ok &= capture(window, prefix + QStringLiteral("1-celsius.png"));
        // Unit 1 gives the Fahrenheit picture and unit 0, set at the start of each theme, gives
        // the Celsius one.
        setUnit(window, 1);
        ok &= capture(window, prefix + QStringLiteral("2-fahrenheit.png"));
        clickDevice(window, LIVING_ROOM_ZONE);
        ok &= capture(window, prefix + QStringLiteral("3-zone-ring.png"));
        page->onCommand1ElementClick(button(page->commandControl1(), Buttons::STATUS_BUTTON_ID));
        ok &= capture(window, prefix + QStringLiteral("4-zone-status.png"));
        // The status button is clicked a second time before the fan button; the mode button is
        // handled the same way before the air conditioner's fan button.
        page->onCommand1ElementClick(button(page->commandControl1(), Buttons::STATUS_BUTTON_ID));
        page->onCommand1ElementClick(button(page->commandControl1(), Buttons::FAN_BUTTON_ID));
        ok &= capture(window, prefix + QStringLiteral("5-zone-fan.png"));
        clickDevice(window, LIVING_ROOM_ZONE);
        // Celsius is restored before the air conditioner pictures.
        setUnit(window, 0);
        clickDevice(window, LIVING_ROOM_AIR_CONDITIONER);
        page->onCommand1ElementClick(button(page->commandControl1(), Buttons::MODE_BUTTON_ID));
        ok &= capture(window, prefix + QStringLiteral("6-air-conditioner-mode.png"));
        page->onCommand1ElementClick(button(page->commandControl1(), Buttons::MODE_BUTTON_ID));
        page->onCommand1ElementClick(button(page->commandControl1(), Buttons::FAN_BUTTON_ID));
        ok &= capture(window, prefix + QStringLiteral("7-air-conditioner-speed.png"));
        clickDevice(window, LIVING_ROOM_AIR_CONDITIONER);
        clickDevice(window, BEDROOM_AIR_CONDITIONER);
        wait(700);
        // When the basic air conditioner's command list is not empty, its first command is
        // clicked, using the segment of icon 0.
        const QList<Gadgets::Models::NavigationIcon> commands = page->subDeviceIcons();
        if (!commands.isEmpty())
            navigation->notifyNavigationIconClicked(commands.first(), navigation->getSegmentIndexByIcon(0), false);
        ok &= capture(window, prefix + QStringLiteral("8-basic-air-conditioner.png"));
        // Back to the device list, with a 700 ms wait before the carousel is scrolled to icon
        // index 3 for the last picture.
        navigation->notifyBackButtonClicked();
        wait(700);
        navigation->setFirstIconIndex(3);
        ok &= capture(window, prefix + QStringLiteral("9-air-conditioners.png"));
    }
    // Returns 1 when any picture could not be saved; 2 was already returned for a missing output
    // folder.
    return ok ? 0 : 1;
}
