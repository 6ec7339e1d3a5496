#include "MenuSteps.h"
#include "app/LanguageButton.h"

#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

using Corvane::Configurator::LanguageButton;

class tst_LanguageButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickGivesItTheKeyboard();
    void hoverEndsAfterClicksThroughTheXServer_data();
    void hoverEndsAfterClicksThroughTheXServer();
};

namespace {

// The button above a page, as in the window's tool bar: its menu opens
// over the page.
struct Window
{
    Window()
    {
        auto* layout = new QVBoxLayout(&widget);
        menu = new QMenu(&widget);
        for (const char* language : {"English", "Deutsch", "Français"})
            menu->addAction(QString::fromLatin1(language));
        button = new LanguageButton(menu, &widget);
        page = new QListWidget(&widget);
        page->addItems({"Lighting", "Sensors"});
        page->setMinimumSize(300, 300);
        layout->addWidget(button);
        layout->addWidget(page);
        // The hover look of the window's style sheet, made plain.
        widget.setStyleSheet(QStringLiteral("#languageButton { background: transparent; } #languageButton:hover { "
                                            "background: red; border: 1px solid blue; }"));
    }

    // Shown with the keyboard.
    bool showActive()
    {
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }

    QWidget widget;
    QMenu* menu;
    LanguageButton* button;
    QListWidget* page;
};

// The pointer onto the widget, as the mouse moves there (the window
// system tells the window where it went); asked again, it moves on by a
// pixel, as a hand does.
bool pointTo(QWidget* widget)
{
    static int step = 0;
    QCursor::setPos(widget->mapToGlobal(widget->rect().center() + QPoint(++step % 2, 0)));
    return widget->underMouse();
}

// The user's pointer through the X server, as xdotool moves and clicks it.
bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The X server carries out the move before the requests that follow it.
bool moveTo(const QPoint& global)
{
    return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
}

bool clickAt(const QPoint& global)
{
    return moveTo(global) && xdotool({"click", "1"});
}

} // namespace

// A click on the button takes the keyboard from the page, as Tab does, and
// the button keeps it when its menu closes; each time.
void tst_LanguageButton::clickGivesItTheKeyboard()
{
    Window window;
    QVERIFY(window.showActive());
    for (int pass = 0; pass < 2; ++pass) {
        window.page->setFocus(Qt::MouseFocusReason);
        bool closed = false;
        QTRY_VERIFY(pointTo(window.button));
        ConfiguratorTest::clickOpen(this, window.button, [&](QMenu* menu) {
            QTest::keyClick(menu, Qt::Key_Escape);
            closed = true;
        });
        QVERIFY(ConfiguratorTest::menuClosed(&window.widget));
        QVERIFY(closed);
        QCOMPARE(QApplication::focusWidget(), window.button);
    }
}

void tst_LanguageButton::hoverEndsAfterClicksThroughTheXServer_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("pointerAway");

    QTest::newRow("entry clicked") << "click entry" << true;
    QTest::newRow("entry chosen by keys, pointer moved away") << "keys" << true;
    QTest::newRow("entry chosen by keys, pointer on the button") << "keys" << false;
    QTest::newRow("Escape, pointer moved away") << "Escape" << true;
    QTest::newRow("Escape, pointer on the button") << "Escape" << false;
    QTest::newRow("click beside the menu") << "click beside" << true;
}

// When the menu closes, the button shows the hover look only while the
// pointer is over it, whichever way the menu closed, again and again: the
// user's own clicks, pointer moves and keys through the X server, where
// the window hears of the pointer's crossings only once the menu lets the
// mouse go, and no leave reaches the button.
void tst_LanguageButton::hoverEndsAfterClicksThroughTheXServer()
{
    QFETCH(QString, close);
    QFETCH(bool, pointerAway);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");
    if (!xdotool({"version"}))
        QSKIP("needs xdotool");

    Window window;
    const QImage plain = window.button->grab().toImage();
    QVERIFY(window.showActive());
    const QPoint onPage = window.page->mapToGlobal(window.page->rect().bottomRight() - QPoint(20, 20));
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(moveTo(onPage));
        QTRY_VERIFY(window.page->underMouse());
        QTRY_VERIFY(pointTo(window.button));
        const QImage hovered = window.button->grab().toImage();
        bool acted = false;
        ConfiguratorTest::whenMenuOpens(this, [&](QMenu* menu) {
            if (close == "click entry")
                acted = clickAt(menu->mapToGlobal(menu->actionGeometry(menu->actions().at(pass + 1)).center()));
            else if (close == "click beside")
                acted = clickAt(onPage);
            else
                acted = (!pointerAway || moveTo(onPage))
                    && xdotool(close == "keys" ? QStringList{"key", "Down", "Return"} : QStringList{"key", "Escape"});
        });
        QVERIFY(clickAt(window.button->mapToGlobal(window.button->rect().center())));
        QTRY_VERIFY(acted);
        QVERIFY(ConfiguratorTest::menuClosed(&window.widget));
        QTRY_COMPARE(window.button->grab().toImage(), pointerAway ? plain : hovered);
        QCOMPARE(window.button->underMouse(), !pointerAway);
    }
}

QTEST_MAIN(tst_LanguageButton)
#include "tst_languagebutton.moc"
