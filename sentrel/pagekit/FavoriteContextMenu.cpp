/*
 * Builds one popup menu with five actions for all of a controller's favourite windows. prepare()
 * is called before each popup: it records the target window and its device id, shows "Refresh"
 * only when asked to, ticks "Always on top" to match the window, and applies a style sheet that
 * updateStyleSheet() has marked stale. Action texts are set only by retranslate().
 */
#include "pagekit/FavoriteContextMenu.h"

#include "windows/FavoriteWindow.h"

#include "theme/ThemeProvider.h"
#include "utilities/WidgetUtilities.h"

#include <QMenu>

namespace Corvane::Sentrel::Controllers {

FavoriteContextMenu::FavoriteContextMenu(QObject* parent)
    : QObject(parent)
    , m_menu(new QMenu)
{
    m_menu->setObjectName(QStringLiteral("contextMenu"));
    // Actions start with empty text; retranslate() at the end of the constructor fills them, the
    // same way it does on a language change.
    m_onTop = m_menu->addAction(QString());
    m_onTop->setCheckable(true);
    m_refresh = m_menu->addAction(QString());
    m_showMainWindow = m_menu->addAction(QString());
    m_menu->addSeparator();
    m_remove = m_menu->addAction(QString());
    m_quit = m_menu->addAction(QString());
    retranslate();
}

FavoriteContextMenu::~FavoriteContextMenu()
{
    delete m_menu;
}

void FavoriteContextMenu::prepare(FavoriteWindow* window, bool canRefresh)
{
    m_window = window;
    // A null window leaves the id at -1, the same value as before the first opening.
    m_deviceId = window ? window->deviceId() : -1;
    m_refresh->setVisible(canRefresh);
    m_onTop->setChecked(Corvane::Utilities::WidgetUtilities::isWidgetOnTop(window));
    if (m_styleSheetStale)
        applyStyleSheet();
}

void FavoriteContextMenu::retranslate()
{
    m_onTop->setText(tr("Always on top"));
    m_refresh->setText(tr("Refresh"));
    m_showMainWindow->setText(tr("Show main window"));
    m_remove->setText(tr("Remove favorite"));
    m_quit->setText(tr("Quit application"));
}

void FavoriteContextMenu::updateStyleSheet()
{
    m_styleSheetStale = true;
}

void FavoriteContextMenu::applyStyleSheet()
{
    // The flag is cleared even when the theme has no "mainUI.qss". The menu then keeps its
    // previous sheet, and later openings do not try again.
    m_styleSheetStale = false;
    QString styleSheet;
    if (Gadgets::ThemeProvider::fileContentsToString(QStringLiteral("mainUI.qss"), styleSheet))
        m_menu->setStyleSheet(styleSheet);
}

} // namespace Corvane::Sentrel::Controllers
