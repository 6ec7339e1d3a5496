#include "app/DisplayPlatform.h"

#include <QTest>

using Corvane::Sentrel::DisplayPlatform;
using Choice = DisplayPlatform::Choice;

class tst_DisplayPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
};

void tst_DisplayPlatform::choice_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<Choice>("expected");
    QTest::newRow("X11 session") << QString() << true << Choice::UseX11;
    QTest::newRow("Wayland session with XWayland") << QString() << true << Choice::UseX11;
    QTest::newRow("Wayland asked, XWayland there") << QStringLiteral("wayland") << true << Choice::UseX11;
    QTest::newRow("Wayland with decorations asked") << QStringLiteral("wayland-egl") << true << Choice::UseX11;
    QTest::newRow("Wayland without XWayland") << QString() << false << Choice::NoX11;
    QTest::newRow("Wayland asked, no XWayland") << QStringLiteral("wayland") << false << Choice::NoX11;
    QTest::newRow("X11 asked") << QStringLiteral("xcb") << true << Choice::Keep;
    QTest::newRow("X11 asked, no display") << QStringLiteral("xcb") << false << Choice::NoX11;
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << false << Choice::Keep;
    QTest::newRow("no display at all") << QString() << false << Choice::NoX11;
}

// Off X11 the desktop-sized window could not be given its click-through
// shape and would take every click on the screen; without any X11 display
// the program says so instead of letting Qt abort.
void tst_DisplayPlatform::choice()
{
    QFETCH(QString, requested);
    QFETCH(bool, x11);
    QFETCH(Choice, expected);
    QCOMPARE(DisplayPlatform::choose(requested, x11), expected);
}

QTEST_GUILESS_MAIN(tst_DisplayPlatform)
#include "tst_displayplatform.moc"
