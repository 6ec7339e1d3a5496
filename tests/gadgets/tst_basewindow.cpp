/*
 * Qt Test cases for BaseWindow, a frameless translucent window made of a CustomTitleBar, a content
 * widget and a resize handle. The ShownWindow fixture opens a window at START_GEOMETRY and waits
 * until it is exposed; the tests then send synthetic mouse and key events to check title dragging,
 * edge hover cursors, edge and handle resizing, maximizing, mirroring for Arabic and closing.
 * DialogsTheme::activate is called once before all tests and again where the handle's coloured
 * pixmap is inspected.
 */
#include "DialogsTheme.h"

#include "windows/BaseWindow.h"
#include "windows/CustomTitleBar.h"

#include "utilities/Localization/LanguageSettings.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Corvane::Gadgets;
using Corvane::Utilities::Localization::LanguageSettings;

namespace {

// The tests compare against this geometry; for example, its right() is 100 + 400 - 1 = 499.
const QRect START_GEOMETRY(100, 100, 400, 300);

struct ShownWindow
{
    ShownWindow()
    {
        // A 50 x 50 label put into grid cell 0, 0 gives the content area a minimum size.
        auto* filler = new QLabel(QStringLiteral("content"));
        filler->setMinimumSize(50, 50);
        window.contentLayout()->addWidget(filler, 0, 0);
        window.setGeometry(START_GEOMETRY);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    BaseWindow window;
};

} // namespace

class tst_BaseWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DialogsTheme::activate(); }

    void buildsTitleBarContentAndHandle()
    {
        BaseWindow window;
        // The names are checked because stylesheet selectors such as #content in
        // opaqueWindowPaintsOnItsGround depend on them.
        QCOMPARE(window.titleBar()->objectName(), QStringLiteral("titleBar"));
        QCOMPARE(window.contentWidget()->objectName(), QStringLiteral("content"));
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.resizable());
        QCOMPARE(window.resizeHandle()->pixmap().size(), QSize(16, 16));
        QCOMPARE(window.titleBar()->minimizeButton()->objectName(), QStringLiteral("minimizeBtn"));
        QCOMPARE(window.titleBar()->closeButton()->objectName(), QStringLiteral("closeBtn"));
        QVERIFY(!window.titleBar()->maximizeRestoreButton()->icon().isNull());
    }

    void buttonsFollowTheConfiguration()
    {
        BaseWindow window;
        window.titleBar()->setTitleBarButtonsConfig(CustomTitleBar::MaximizeRestoreButton | CustomTitleBar::CloseButton);
        // The window has to be shown, because isVisible is false for children of a hidden window.
        window.show();
        QVERIFY(!window.titleBar()->minimizeButton()->isVisible());
        QVERIFY(window.titleBar()->maximizeRestoreButton()->isVisible());
        QVERIFY(window.titleBar()->closeButton()->isVisible());
    }

    void draggingTheTitleMovesTheWindow()
    {
        ShownWindow shown;
        BaseWindow& window = shown.window;
        CustomTitleBar* title = window.titleBar();
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(30, 5));
        QTest::mouseMove(title, QPoint(50, 25));
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(50, 25));
        // Dragging from (30, 5) to (50, 25) moves the window by the same (20, 20), to (120, 120).
        QCOMPARE(window.pos(), START_GEOMETRY.topLeft() + QPoint(20, 20));
    }

    void pressOnAButtonDoesNotDrag()
    {
        ShownWindow shown;
        BaseWindow& window = shown.window;
        CustomTitleBar* title = window.titleBar();
        QToolButton* minimize = title->minimizeButton();
        const QPoint onButton = minimize->mapTo(title, minimize->rect().center());
        // The press starts on the minimize button and the move happens over the title. The release
        // at (-5, -5) lies outside the button, so Qt does not count it as a click and the window
        // is not minimized.
        QTest::mousePress(minimize, Qt::LeftButton, {}, minimize->rect().center());
        QTest::mouseMove(title, onButton + QPoint(-40, 30));
        QCOMPARE(window.pos(), START_GEOMETRY.topLeft());
        QTest::mouseRelease(minimize, Qt::LeftButton, {}, QPoint(-5, -5));

        // A plain title drag after that still works, moving the window by (10, 0).
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(30, 5));
        QTest::mouseMove(title, QPoint(40, 5));
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(40, 5));
        QCOMPARE(window.pos(), START_GEOMETRY.topLeft() + QPoint(10, 0));
    }

    void hoverShowsTheEdgeCursor_data()
    {
        QTest::addColumn<QPoint>("fromBottomRight");
        QTest::addColumn<bool>("overHandle");
        QTest::addColumn<int>("cursor");
        // Offsets are measured from the bottom-right pixel (399, 299). A point 2 px inside the
        // right edge, at x = 397, gets the edge cursor; one 4 px inside does not.
        QTest::newRow("2 px inside the right edge") << QPoint(2, 150) << false << int(Qt::SizeHorCursor);
        QTest::newRow("4 px inside the right edge") << QPoint(4, 150) << false << int(Qt::ArrowCursor);
        QTest::newRow("on the bottom edge") << QPoint(200, 1) << false << int(Qt::SizeVerCursor);
        // The offset (399, 0) lands on (0, 299), the bottom-left pixel.
        QTest::newRow("bottom left corner") << QPoint(399, 0) << false << int(Qt::SizeBDiagCursor);
        QTest::newRow("left edge") << QPoint(397, 150) << false << int(Qt::SizeHorCursor);
        QTest::newRow("over the resize handle") << QPoint() << true << int(Qt::SizeFDiagCursor);
    }

    void hoverShowsTheEdgeCursor()
    {
        QFETCH(QPoint, fromBottomRight);
        QFETCH(bool, overHandle);
        QFETCH(int, cursor);
        ShownWindow shown;
        BaseWindow& window = shown.window;
        const QPoint bottomRight(window.width() - 1, window.height() - 1);
        const QPoint point = overHandle ? window.resizeHandle()->mapTo(&window, window.resizeHandle()->rect().center())
                                        : bottomRight - fromBottomRight;
        QTest::mouseMove(&window, point);
        QCOMPARE(int(window.cursor().shape()), cursor);
    }

    void draggingTheLeftEdgeKeepsTheRightEdge()
    {
        ShownWindow shown;
        BaseWindow& window = shown.window;
        // The pointer hovers on the left edge first, then is pressed and dragged 10 px outward to
        // x = -9. The width grows to 410 and right() stays at 499.
        QTest::mouseMove(&window, QPoint(1, 150));
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(1, 150));
        QTest::mouseMove(&window, QPoint(-9, 150));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(-9, 150));
        QCOMPARE(window.geometry().right(), START_GEOMETRY.right());
        QCOMPARE(window.width(), START_GEOMETRY.width() + 10);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    void draggingTheHandleGrowsBothWays()
    {
        ShownWindow shown;
        BaseWindow& window = shown.window;
        QLabel* handle = window.resizeHandle();
        const QPoint point = handle->mapTo(&window, handle->rect().center());
        QTest::mouseMove(&window, point);
        QTest::mousePress(&window, Qt::LeftButton, {}, point);
        // Dragging the handle by (30, 20) gives a 430 x 320 window with the top-left corner
        // unchanged.
        QTest::mouseMove(&window, point + QPoint(30, 20));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, point + QPoint(30, 20));
        QCOMPARE(window.geometry(), START_GEOMETRY.adjusted(0, 0, 30, 20));
    }

    void maximizeSuspendsResizingAndDragging()
    {
        ShownWindow shown;
        BaseWindow& window = shown.window;
        CustomTitleBar* title = window.titleBar();
        title->maximizeRestoreButton()->click();
        QVERIFY(window.isMaximized());
        QVERIFY(!window.resizable());
        QVERIFY(!window.resizeHandle()->isVisible());
        const QPoint maximizedAt = window.pos();
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(30, 5));
        QTest::mouseMove(title, QPoint(80, 45));
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(80, 45));
        QCOMPARE(window.pos(), maximizedAt);

        // A double-click on the title restores the window, which brings resizing back and clears
        // the title bar's maximized flag.
        QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(30, 5));
        QVERIFY(!window.isMaximized());
        QVERIFY(window.resizable());
        QVERIFY(!title->isMaximized());
    }

    void arabicMirrorsLayoutAndHandle()
    {
        DialogsTheme::activate();
        ShownWindow shown;
        BaseWindow& window = shown.window;
        const QImage handle = window.resizeHandle()->pixmap().toImage();
        // Before mirroring, the handle's pixel at (0, 8) is red; this depends on the handle image
        // DialogsTheme provides.
        QCOMPARE(handle.pixelColor(0, 8), QColor(Qt::red));
        const int handleX = window.resizeHandle()->x();

        window.switchLayoutDirection(LanguageSettings::ARABIC_LOCALE);
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        // qWaitFor processes events until the handle has moved left, because the layout does not
        // update synchronously.
        QVERIFY(QTest::qWaitFor([&] { return window.resizeHandle()->x() < handleX; }));
        const QImage mirrored = window.resizeHandle()->pixmap().toImage();
        QCOMPARE(mirrored.pixelColor(0, 8), QColor(Qt::blue));
        // The 16 px wide pixmap is mirrored: red moves from column 0 to column 15, and blue now
        // sits at column 0.
        QCOMPARE(mirrored.pixelColor(15, 8), QColor(Qt::red));

        const qint64 cacheKey = window.resizeHandle()->pixmap().cacheKey();
        window.switchLayoutDirection(LanguageSettings::ARABIC_LOCALE);
        // Switching to the locale that is already active keeps the same pixmap, as its cacheKey
        // shows.
        QCOMPARE(window.resizeHandle()->pixmap().cacheKey(), cacheKey);

        window.switchLayoutDirection(LanguageSettings::DEFAULT_LOCALE);
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(window.resizeHandle()->pixmap().toImage().pixelColor(0, 8), QColor(Qt::red));
    }

    void escapeAndTheCloseButtonClose_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("escape") << true;
        QTest::newRow("close button") << false;
    }

    void escapeAndTheCloseButtonClose()
    {
        QFETCH(bool, byEscape);
        ShownWindow shown;
        BaseWindow& window = shown.window;
        QSignalSpy closed(&window, &BaseWindow::dialogClosed);
        // An ordinary key press is sent first to show that only Escape closes the window.
        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(window.isVisible());
        if (byEscape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.titleBar()->closeButton()->click();
        QVERIFY(!window.isVisible());
        // dialogClosed is emitted exactly once by either way of closing.
        QCOMPARE(closed.count(), 1);
    }

    // Opaque, the window is cleared to its ground before it paints:
    // translucency turned off gives back the clearing that turning it on
    // took away; on again, off again.
    void opaqueWindowPaintsOnItsGround()
    {
        BaseWindow window;
        window.setStyleSheet(QStringLiteral("#content { background-color: rgba(0, 0, 0, 100); }"));
        window.resize(200, 150);
        // The order false, true, false checks that translucency can be turned on and then off
        // again, with WA_NoSystemBackground following it each time.
        for (const bool translucent : {false, true, false}) {
            window.setTranslucent(translucent);
            QCOMPARE(window.testAttribute(Qt::WA_TranslucentBackground), translucent);
            QCOMPARE(window.testAttribute(Qt::WA_NoSystemBackground), translucent);
            QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            // Only the children are drawn (DrawChildren without DrawWindowBackground), onto white.
            // Black at alpha 100 over white gives a grey of about 155.
            window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            const QPoint inside = window.contentWidget()->geometry().center();
            // Over white, the see-through content shows grey; on the ground,
            // black.
            QCOMPARE(qGray(image.pixel(inside)) > 0, translucent);
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(tst_BaseWindow)
#include "tst_basewindow.moc"
