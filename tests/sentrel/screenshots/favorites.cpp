// Renders lighting favourite windows of the demo project, in no-server mode,
// into PNG pictures for a visual check:
//     sentrel_favorite_screenshots [output folder]
// Each built-in theme gives <theme>_favorites.png: a light that is on with
// its icons shown, a light that is off, a dimmer with its ring open and a
// light whose gateway is lost, each over a dark and a light backdrop.

#include "windows/FavoriteWindow.h"
#include "app/MainWindow.h"
#include "SentrelFixture.h"
#include "home/NavigationController.h"
#include "pages/lighting/ActuatorsController.h"

#include "controls/SvgContentButton.h"
#include "favorite/FavoriteControl.h"
#include "models/NavigationIcon.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

using namespace Corvane::Sentrel;
using Controllers::ActuatorsController;
using Corvane::Gadgets::FavoriteControl;

namespace {

const int HALL = 3;
const int LIVING_DIMMER = 4;
const int KITCHEN = 2;
const int DINING = 6;

// Runs a local event loop for ms milliseconds, so timers, queued events and repaints are
// processed, which a plain sleep would block.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Captures the window as an image; the offset createWindowImage fills in is dropped, since the
// sheet below places each picture itself.
QImage gadgetImage(FavoriteWindow* window)
{
    QPoint offset;
    return window->createWindowImage(&offset);
}

// The fixture and main window are locals, so each theme starts from a new window and device states
// of its own.
void render(const QString& theme, const QString& path)
{
    SentrelFixture fixture;
    SentrelFixture::useProgramTheme(theme);
    // Set before MainWindow is built, so the window opens the demo project in no-server mode.
    Settings::s_instance->setSupportTransparency(true);
    Settings::s_instance->setNoServer(true);
    Settings::guiProperties().setTempConfigFileName(QStringLiteral(DEMO_PROJECT));
    MainWindow main;
    // The lighting controller is the first one the navigation controller holds.
    auto* lighting = qobject_cast<ActuatorsController*>(main.navigationController()->controllers().value(0));

    // The simulated gateway answers the click before it returns, so the hall light is already on
    // when its icons are shown.
    FavoriteWindow* on = lighting->addFavorite(HALL, 0, QPoint(100, 100), false, false, 50);
    lighting->handleButtonIdClicked(ActuatorsController::ON_BUTTON_ID, HALL);
    on->favoriteControl()->showIcons();

    FavoriteWindow* off = lighting->addFavorite(KITCHEN, 0, QPoint(100, 100), false, false, 50);
    lighting->handleButtonIdClicked(ActuatorsController::OFF_BUTTON_ID, KITCHEN);

    FavoriteWindow* dimmer = lighting->addFavorite(LIVING_DIMMER, 0, QPoint(100, 100), false, false, 50);
    lighting->handleButtonIdClicked(ActuatorsController::ON_BUTTON_ID, LIVING_DIMMER);
    lighting->setDeviceLevel(LIVING_DIMMER, 60);
    // Clicking the centre button opens the dimmer's ring, the way a user's click would.
    Q_EMIT dimmer->favoriteControl()->elementClick(dimmer->favoriteControl()->centerButton());

    FavoriteWindow* lost = lighting->addFavorite(DINING, 0, QPoint(100, 100), false, false, 50);
    // Setting the icon to Uninitialized draws the light as one whose gateway is lost, without any
    // real disconnect.
    lighting->setIconState(DINING, Corvane::Gadgets::Models::NavigationIcon::Uninitialized);
    // Lets pending updates run before the windows are captured.
    wait(1200);

    const QList<QImage> images {gadgetImage(on), gadgetImage(off), gadgetImage(dimmer), gadgetImage(lost)};
    int width = 0;
    int height = 0;
    // Each image takes its width plus a 20 pixel gap: images 100 and 120 wide give width 260, and
    // the extra 20 on the sheet is the left margin, 280 in all.
    for (const QImage& image : images) {
        width += image.width() + 20;
        height = std::max(height, image.height());
    }
    // Each image is drawn twice, over the dark top half and the light bottom half. With height 150
    // the sheet is 360 tall, the top copy spans y 20 to 170, the bottom copy 190 to 340, leaving
    // 20 pixel margins.
    QImage sheet(width + 20, 2 * height + 60, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    // 2 * height + 60 is always even, so the two halves together fill every row of the
    // uninitialised ARGB32 sheet.
    painter.fillRect(QRect(0, 0, sheet.width(), sheet.height() / 2), QColor(40, 44, 52));
    painter.fillRect(QRect(0, sheet.height() / 2, sheet.width(), sheet.height() / 2), QColor(225, 228, 232));
    int x = 20;
    for (const QImage& image : images) {
        painter.drawImage(x, 20, image);
        painter.drawImage(x, height + 40, image);
        x += image.width() + 20;
    }
    // The painter is ended before the save so that all drawing is on the image.
    painter.end();
    sheet.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without an argument the pictures go into the current directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // mkpath also creates any missing parent folders.
    QDir().mkpath(folder);
    render(QStringLiteral(":/CorvaneTheme"), folder + QStringLiteral("/corvane_favorites.png"));
    render(QStringLiteral(":/TalveraTheme"), folder + QStringLiteral("/talvera_favorites.png"));
    return 0;
}
