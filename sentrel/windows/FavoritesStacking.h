#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

namespace Corvane::Sentrel {

class NavigationWindow;
class StackingWatch;

// Keeps the gadget's shown favourites above its desktop-sized window,
// whatever order and timing the window manager raises windows in: at each
// order it publishes, and at each thing that may stack the gadget over
// them (shown, activated, clicked, a favourite shown, a project switched
// to). While a command ring is open on the gadget, the gadget goes above
// the favourites that lie over the ring instead, so that the ring shows
// whole; they go back above it once the ring closes. While the gadget is
// "Always on top", its favourites share that layer. Windows that no window
// manager manages (override-redirect) are restacked by the program itself,
// and mapped again after the gadget: some compositors show them in the
// order they were mapped, whatever the X server's stacking (Weston's
// XWayland).
//
// The program's windows that the user must answer (the settings dialog, a
// message box, a file chooser: its shown modal windows) stay above the
// favourites and the gadget: window managers keep a dialog above the
// window it belongs to, not above the favourites restacked right above
// that window (openbox and KWin put those over the dialog). Meanwhile the
// favourites are not raised over the gadget; they go back above it once
// the last window to answer is hidden.
//
// The window manager may publish several orders before the program reads
// one (the favourites raised, then the gadget raised again for its
// activation): what counts is the order read against the rule, not
// whether it looks new. It may also refuse a restack, or undo it at once:
// each order read is answered once, and an order answered before only a
// few times more (after the window manager published again) until the
// order is seen settled; and all of that a bounded number of times until
// something else happens. So no restack goes back and forth with a window
// manager, a panel or a window kept above.
class FavoritesStacking : public QObject
{
    Q_OBJECT

public:
    explicit FavoritesStacking(NavigationWindow* gadget);
    ~FavoritesStacking() override;

    // Something that may have stacked the gadget over its favourites has
    // happened, or is on its way: the order is checked now and answered
    // again.
    void expectRestack();

    // How often an order answered before is answered again before the
    // order is seen settled.
    static constexpr int ANSWERS_AGAIN_AT_MOST = 3;
    // Answers since the last thing that may have restacked the gadget; past
    // that many, the window manager is taken for one that undoes each of
    // them, and is left alone until something happens again.
    static constexpr int ANSWERS_AT_MOST = 64;

protected:
    // A favourite shown, the gadget activated or pressed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPublished(quint32 sequence);
    void scheduleCheck();
    void check();
    void keepAboveAll(const QList<QWidget*>& answering, const QList<QWidget*>& favorites);
    void settled();
    bool startAnswer();
    QList<QWidget*> shownFavorites() const;
    // The shown modal windows, in the order they were shown.
    QList<QWidget*> shownAnsweringWindows() const;
    void noteAnsweringWindow(QWidget* window, bool shown);
    void mapAgainAfterTheGadget(const QList<QWidget*>& favorites);
    void shareTheGadgetsLayer(const QList<QWidget*>& windows);
    // Those lying over the gadget's open command rings.
    QList<QWidget*> favoritesOverRing(const QList<QWidget*>& favorites) const;
    bool mayAnswer();

    NavigationWindow* m_gadget;
    StackingWatch* m_watch;
    QSet<QList<unsigned int>> m_answered;
    int m_answersAgainLeft = ANSWERS_AGAIN_AT_MOST;
    int m_answers = 0;
    bool m_publishedSinceRequest = true;
    // The mark sent on the program's connection right before the last
    // restacks (StackingWatch::markRequests).
    quint32 m_requestMark = 0;
    bool m_checkQueued = false;
    // The windows given the gadget's "Always on top" layer.
    QSet<QWidget*> m_lifted;
    QList<QPointer<QWidget>> m_answering;
    // The gadget was mapped while bypassing the window manager: the
    // favourites that do too go on being mapped after it.
    bool m_gadgetMappedUnmanaged = false;
};

} // namespace Corvane::Sentrel
