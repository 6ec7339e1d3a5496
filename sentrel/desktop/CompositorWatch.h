#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <optional>

namespace Corvane::Sentrel {

// Tells whether the desktop composites translucent windows on X11, and when
// that changes. A compositing manager holds the _NET_WM_CM_S<screen>
// selection while it runs: the X server reports each change of its owner
// (XFixes selection notify); nothing is polled. KWin stops and resumes
// compositing long before it gives the selection up or takes it again, and
// announces each switch at once over D-Bus only (org.kde.kwin.Compositing):
// under KWin that announcement counts. Off X11 it never reports.
class CompositorWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The watch of the application, made on first use; destroyed as the
    // application goes, the next application getting its own.
    static CompositorWatch* instance();

    // Whether a compositing manager composites the desktop now: under KWin
    // what KWin last announced, elsewhere (and until KWin answers) whether
    // the selection has an owner.
    bool isCompositing() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // A compositing manager started or stopped; reported once the event
    // loop runs again, so that the windows it concerns change together.
    void changed();

private Q_SLOTS:
    void followKWin(bool active);

private:
    CompositorWatch();
    static void release();
    void watchSelection();
    void watchKWin();
    void reportChange();

    uint32_t m_selection = 0;
    uint8_t m_firstEvent = 0;
    std::optional<bool> m_kwinCompositing;
    // What the last report told, or the start.
    bool m_compositing = false;
};

} // namespace Corvane::Sentrel
