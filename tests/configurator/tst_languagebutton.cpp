#include "MenuSteps.h"
#include "app/LanguageButton.h"

#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

using Corvane::Configurator::LanguageButton;

class tst_LanguageButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickGivesItTheKeyboard();
    void hoverEndsWhereThePointerIs_data();
    void hoverEndsWhereThePointerIs();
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

void tst_LanguageButton::hoverEndsWhereThePointerIs_data()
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
// pointer is over it, though no leave reached it while the menu held the
// mouse: as after any other pointer move, whichever way the menu closed,
// again and again.
void tst_LanguageButton::hoverEndsWhereThePointerIs()
{
    QFETCH(QString, close);
    QFETCH(bool, pointerAway);
    // Where the pointer goes while the menu holds the mouse, and which
    // crossings the window hears of then, is the window system's doing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run-on-x11.sh)");

    Window window;
    // Its look before the pointer ever came near it.
    const QImage plain = window.button->grab().toImage();
    QVERIFY(window.showActive());
    const QPoint onPage = window.page->rect().bottomRight() - QPoint(20, 20);
    for (int pass = 0; pass < 2; ++pass) {
        // From the page onto the button, as the mouse goes.
        QTRY_VERIFY(pointTo(window.page));
        QTRY_VERIFY(pointTo(window.button));
        const QImage hovered = window.button->grab().toImage();
        QVERIFY(hovered != plain);
        QAction* entry = window.menu->actions().at(pass + 1);
        bool closed = false;
        ConfiguratorTest::clickOpen(this, window.button, [&](QMenu* menu) {
            if (close == "click entry")
                ConfiguratorTest::clickEntry(menu, entry);
            else if (close == "click beside")
                ConfiguratorTest::clickBeside(window.page, onPage);
            else {
                // The menu has the pointer's moves, beside it too.
                if (pointerAway)
                    QCursor::setPos(window.page->mapToGlobal(onPage));
                if (close == "keys")
                    ConfiguratorTest::chooseEntryByKeys(menu, entry);
                else
                    QTest::keyClick(menu, Qt::Key_Escape);
            }
            closed = !menu->isVisible();
            menu->close();
        });
        QVERIFY(ConfiguratorTest::menuClosed(&window.widget));
        QVERIFY(closed);
        QCOMPARE(window.button->underMouse(), !pointerAway);
        QCOMPARE(window.button->grab().toImage(), pointerAway ? plain : hovered);
    }
}

QTEST_MAIN(tst_LanguageButton)
#include "tst_languagebutton.moc"
