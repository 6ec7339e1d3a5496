/*
 * Builds a scene window for tests whose input the test scripts by hand. DiscWindow wraps a
 * DiscScene and a ScriptedCursor, both fed through pointers the test owns, so the log and the
 * point must outlive the window. The scene's 1000 x 1000 root holds one DiscControl named "main".
 * That control appends entries such as "main press" or "main hold" to the shared log and accepts
 * an event only when its takes flag is set.
 */
#pragma once

#include "scenes/Scene.h"
#include "windows/BaseSceneWindow.h"

#include "controls/SvgControlObject.h"
#include "gestures/CursorPositionProvider.h"
#include "hosting/BaseQMLWrapper.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStringList>

// A cursor the test moves by hand.
class ScriptedCursor : public Corvane::Gadgets::Gestures::CursorPositionProvider
{
public:
    // Reads through the pointer on each call, so a new value the test writes to its QPoint shows
    // at the next query.
    QPoint position() const override { return *m_position; }
    explicit ScriptedCursor(QPoint* position)
        : m_position(position)
    {
    }

private:
    // Not owned: points at the test's QPoint.
    QPoint* m_position;
};

// A 100 x 100 control drawing an opaque disc, which records the gestures
// it is handed and takes them when told to.
class DiscControl : public Corvane::Gadgets::SvgControlObject
{
public:
    explicit DiscControl(QString name, QStringList* log)
        : SvgControlObject(nullptr)
        , m_name(std::move(name))
        , m_log(log)
    {
        setBounds(QRectF(0, 0, 100, 100));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::red);
        painter->drawEllipse(boundingRect());
    }
    void handleMousePress(QGraphicsSceneMouseEvent* event, Corvane::Gadgets::Gestures::EventConsumer&) override
    {
        m_log->append(m_name + QStringLiteral(" press"));
        // The press is logged whether or not it is taken; takes only decides acceptance.
        event->setAccepted(takes);
    }

    // Public so the test can flip it at any time; all four handlers read it when they run.
    bool takes = false;

protected:
    void mouseClickEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_log->append(m_name + QStringLiteral(" click"));
        event->setAccepted(takes);
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_log->append(m_name + QStringLiteral(" double click"));
        event->setAccepted(takes);
    }
    void mousePressAndHoldEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_log->append(m_name + QStringLiteral(" hold"));
        event->setAccepted(takes);
    }

private:
    QString m_name;
    // Shared with the test, which reads the entries back in order.
    QStringList* m_log;
};

class DiscScene : public Corvane::Sentrel::Scene
{
public:
    explicit DiscScene(QStringList* log)
        : m_root(new Corvane::Gadgets::Utilities::BaseQMLWrapper)
    {
        m_root->setSize(QSizeF(1000, 1000));
        // The disc keeps its 100 x 100 bounds inside the larger root.
        m_root->setMainControl(new DiscControl(QStringLiteral("main"), log));
    }
    Corvane::Gadgets::Utilities::BaseQMLWrapper* root() const override { return m_root; }

private:
    Corvane::Gadgets::Utilities::BaseQMLWrapper* m_root;
};

// A scene window around the disc, whose hot spot is the disc's centre.
class DiscWindow : public Corvane::Sentrel::BaseSceneWindow
{
public:
    explicit DiscWindow(QStringList* log, QPoint* cursor)
        : BaseSceneWindow(std::make_unique<DiscScene>(log), nullptr, std::make_unique<ScriptedCursor>(cursor))
    {
        // Matches the disc's 100 x 100 bounds.
        setDefaultSize(QSize(100, 100));
    }
    // The centre of the 0, 0, 100, 100 bounds the disc sets for itself.
    QPointF hotSpot() const override { return QPointF(50, 50); }
    void themeChanged() override {}
};
