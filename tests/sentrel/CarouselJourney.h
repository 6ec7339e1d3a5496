#pragma once

#include "CarouselLookup.h"
#include "NavigationFixture.h"
#include "SceneInput.h"
#include "scenes/MainScene.h"
#include "windows/CarouselController.h"

#include "carousel/CarouselView.h"
#include "controls/SvgContentButton.h"
#include "controls/SvgElement.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationControlAnimation.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>

// Sentrel started on the demo project with the gadget where the user left
// it on one of the screens, walked through by pointer events on the real
// window: the carousel journeys of the data windows drive it.
class CarouselJourney
{
public:
    enum Place { Centred, LeftEdge, RightEdge, TopEdge, BottomEdge };

    // The screens from left to right.
    static QList<QScreen*> screensInRow()
    {
        QList<QScreen*> screens = QGuiApplication::screens();
        std::sort(screens.begin(), screens.end(),
                  [](const QScreen* a, const QScreen* b) { return a->geometry().x() < b->geometry().x(); });
        return screens;
    }

    // Ends every running animation of the object's tree at once.
    static void finishAnimations(const QObject* root)
    {
        for (QAbstractAnimation* animation : root->findChildren<QAbstractAnimation*>())
            if (!animation->group() && animation->state() == QAbstractAnimation::Running)
                animation->setCurrentTime(animation->totalDuration());
    }

    template<typename T>
    T* controller() const
    {
        for (Corvane::Sentrel::Controllers::BaseController* controller : navigation()->controllers())
            if (auto* found = qobject_cast<T*>(controller))
                return found;
        return nullptr;
    }

    Corvane::Sentrel::Controllers::NavigationController* navigation() const { return fixture.navigation(); }
    Corvane::Sentrel::NavigationWindow* window() const { return fixture.window.get(); }
    Corvane::Gadgets::NavigationControl* carousel() const { return window()->navigationControl(); }
    Corvane::Gadgets::CarouselView* dataCarousel() const { return window()->mainScene()->currentView(); }

    // The program starts on the demo project with the gadget where the user
    // left it: a place beyond an edge is brought back against that edge.
    void start(int screenIndex, Place place)
    {
        using Corvane::Sentrel::Settings;
        Settings::s_instance->setSupportTransparency(true);
        Settings::s_instance->setNoServer(true);
        fixture.open(QStringLiteral(DEMO_PROJECT));
        Settings::guiProperties().setGoHomepageTimeout(0);
        window()->applyStoredSettings();
        const QRect area = screensInRow().at(screenIndex)->availableGeometry();
        const QSize gadget = window()->customRect().size();
        const QPoint centred = area.center() - QPoint(gadget.width() / 2, gadget.height() / 2);
        // A third of the gadget beyond the edge, its middle still on the screen.
        const QSize beyond = gadget / 3;
        const QPoint stored = place == LeftEdge  ? QPoint(area.left() - beyond.width(), centred.y())
                            : place == RightEdge ? QPoint(area.right() + beyond.width() - gadget.width(), centred.y())
                            : place == TopEdge   ? QPoint(centred.x(), area.top() - beyond.height())
                            : place == BottomEdge
                                ? QPoint(centred.x(), area.bottom() + beyond.height() - gadget.height())
                                : centred;
        window()->placeOnScreen(stored);
        window()->showTo();
        QVERIFY(area.contains(window()->gadgetWithLabelsRect()));
    }

    void settle() const
    {
        dataCarousel()->setHighlightMoveDuration(0);
        Corvane::Gadgets::NavigationControlAnimation* rotation = carousel()->iconsAnimation();
        if (rotation->isRunning()) {
            rotation->stop();
            rotation->onValueChanged(1.0);
        }
        finishAnimations(carousel());
        carousel()->setSegmentIconsOpacity(0.0);
        carousel()->setSegmentIconsOpacity(1.0);
        finishAnimations(window());
        finishAnimations(window()->carouselController());
    }

    // The carousel's arrow turns it until the icon shows, then the icon is
    // clicked.
    void clickIcon(int id) const
    {
        settle();
        for (int turns = 0; CarouselLookup::segmentOf(carousel(), id) < 0 && turns < carousel()->icons().size();
             ++turns) {
            SceneInput::click(window(), static_cast<Corvane::Gadgets::SvgElement*>(carousel()->nextButton()));
            settle();
        }
        const int segment = CarouselLookup::segmentOf(carousel(), id);
        QVERIFY2(segment >= 0, qPrintable(QStringLiteral("no icon %1 on the carousel").arg(id)));
        SceneInput::click(window(), static_cast<Corvane::Gadgets::SvgElement*>(carousel()->segments().at(segment)));
        settle();
    }

    void openPage(int pageId) const
    {
        clickIcon(pageId);
        QCOMPARE(carousel()->currentPageId(), pageId);
    }

    NavigationFixture fixture{true};
};
