#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;

namespace Corvane::Sentrel {

// The ground a scene window draws under its scene where it is not to be
// translucent: the theme's solid background, as large as the window. Where
// the window may be translucent it draws none.
class SolidBackground
{
public:
    bool supportsTransparency() const { return m_supportsTransparency; }
    // The ground is made for windowSize when transparency goes.
    void setSupportsTransparency(bool supports, const QSize& windowSize);
    // Made anew for windowSize (the theme changed), or dropped where the
    // window may be translucent.
    void update(const QSize& windowSize);
    bool isDrawn() const { return !m_supportsTransparency && !m_ground.isNull(); }
    void paint(QPainter& painter) const;

private:
    bool m_supportsTransparency = true;
    QPixmap m_ground;
};

} // namespace Corvane::Sentrel
