/*
 * Keeps one pre-rendered picture of the theme's solid background for a window that cannot be
 * translucent; setSupportsTransparency and update decide whether it exists, and paint only copies
 * it to the window's top-left.
 */
#include "windows/SolidBackground.h"

#include "theme/RendererContainer.h"
#include "theme/ThemeProvider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Corvane::Sentrel {

void SolidBackground::setSupportsTransparency(bool supports, const QSize& windowSize)
{
    // The same value again renders nothing anew.
    if (supports == m_supportsTransparency)
        return;
    m_supportsTransparency = supports;
    // Turning transparency on leaves the picture until the next update; isDrawn answers false at
    // once.
    if (!supports)
        update(windowSize);
}

void SolidBackground::update(const QSize& windowSize)
{
    if (m_supportsTransparency) {
        m_ground = QPixmap();
        return;
    }
    QPixmap ground(windowSize);
    // Cleared first, so where the theme draws nothing, or no renderer is found, the picture stays
    // transparent.
    ground.fill(Qt::transparent);
    QPainter painter(&ground);
    Gadgets::Utilities::RendererContainer* renderer =
        Gadgets::ThemeProvider::getRendererFor(Gadgets::ThemeProvider::SOLID_BACKGROUND_ID);
    if (renderer && renderer->renderer())
        renderer->renderer()->render(&painter);
    m_ground = ground;
}

void SolidBackground::paint(QPainter& painter) const
{
    painter.drawPixmap(0, 0, m_ground);
}

} // namespace Corvane::Sentrel
