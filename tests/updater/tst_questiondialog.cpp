/*
 * Tests QuestionDialog, a Yes/No question with a check box and optional link text. The tests cover
 * which result each button gives, the check box's starting state and how clicking toggles it, and
 * how the window is set up. With an owner window, every show must make the dialog the active modal
 * widget that blocks clicks on the owner, with both buttons centred, and Escape must reject it.
 */
#include "QuestionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using Corvane::Updater::QuestionDialog;

class tst_QuestionDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttons_data();
    void buttons();
    void checkBox();
    void windowSetup();
};

void tst_QuestionDialog::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("yes") << "Yes" << int(QMessageBox::Yes);
    QTest::newRow("no") << "No" << int(QMessageBox::No);
}

void tst_QuestionDialog::buttons()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    // The fourth argument sets the check box's starting state, as the checkBox test shows.
    QuestionDialog dialog("Title", "Download?", "Don't show this message again", false, QPixmap());
    QPushButton* target = nullptr;
    // Buttons are found by their text, so the test depends on the labels "Yes" and "No".
    for (QAbstractButton* candidate : dialog.findChild<QDialogButtonBox*>()->buttons()) {
        if (candidate->text() == button)
            target = qobject_cast<QPushButton*>(candidate);
    }
    QVERIFY(target);
    dialog.show();
    QTest::mouseClick(target, Qt::LeftButton);
    // The dialog's result is the QMessageBox code of the clicked button, and the click also closes
    // it.
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

void tst_QuestionDialog::checkBox()
{
    QuestionDialog unchecked("", "Text", "Box", false, QPixmap());
    QVERIFY(!unchecked.isCheckBoxChecked());
    unchecked.findChild<QCheckBox*>()->click();
    QVERIFY(unchecked.isCheckBoxChecked());

    QuestionDialog checked("", "Text", "Box", true, QPixmap());
    QVERIFY(checked.isCheckBoxChecked());
}

void tst_QuestionDialog::windowSetup()
{
    // The text holds a link, so at least one label must open links externally and accept mouse
    // clicks on them.
    QuestionDialog dialog("Updater", "<a href=\"file:///tmp\">/tmp</a>", "Box", false, QPixmap(), nullptr,
                          Qt::Dialog);
    QCOMPARE(dialog.windowTitle(), QString("Updater"));
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(dialog.findChild<QDialogButtonBox*>()->centerButtons());
    bool linksEnabled = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        linksEnabled |= label->openExternalLinks() && (label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
    QVERIFY(linksEnabled);

    QuestionDialog untitled("", "Text", "Box", false, QPixmap());
    QVERIFY(untitled.windowTitle().isEmpty());

    // What a user sees of it over the updater's window, at every show: a
    // dialog that stays over that window and blocks its input until it is
    // answered, with the buttons Yes and No side by side in its middle;
    // Escape closes it without a Yes.
    QWidget owner;
    auto* behind = new QPushButton("Behind", &owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QSignalSpy behindClicks(behind, &QPushButton::clicked);
    // Through the window system, as a user's click comes, so that a modal
    // window can block it.
    const auto clickBehind = [&owner, behind] {
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, behind->mapTo(&owner, behind->rect().center()));
    };
    QuestionDialog shown("Updater", "Download?", "Box", false, QPixmap(), &owner, Qt::Dialog);
    // Shown twice to check that modality, button layout and Escape still behave the same on a
    // second show.
    for (int show = 1; show <= 2; ++show) {
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QCOMPARE(QApplication::activeModalWidget(), &shown);
        QCOMPARE(shown.windowHandle()->type(), Qt::Dialog);
        QCOMPARE(shown.windowHandle()->modality(), Qt::ApplicationModal);
        QCOMPARE(shown.windowHandle()->transientParent(), owner.windowHandle());
        clickBehind();
        // On the first show the count stays 0; on the second it keeps only the click made after
        // the first Escape, so a click made while the dialog is shown is never counted.
        QCOMPARE(behindClicks.size(), show - 1);

        const QDialogButtonBox* box = shown.findChild<QDialogButtonBox*>();
        QStringList seen;
        QRect buttons;
        for (const QAbstractButton* button : box->buttons()) {
            if (button->isVisible()) {
                seen << button->text();
                buttons |= button->geometry();
            }
        }
        seen.sort();
        QCOMPARE(seen, (QStringList { "No", "Yes" }));
        // The united geometry of the visible buttons must be centred in the box to within one
        // pixel.
        QVERIFY2(qAbs(buttons.center().x() - box->rect().center().x()) <= 1,
                 qPrintable(QStringLiteral("buttons %1..%2 in a box %3 wide")
                                .arg(buttons.left()).arg(buttons.right()).arg(box->width())));

        QTest::keyClick(&shown, Qt::Key_Escape);
        QVERIFY(!shown.isVisible());
        QCOMPARE(shown.result(), int(QDialog::Rejected));
        // Once the dialog is closed, a click reaches the owner's button again.
        clickBehind();
        QCOMPARE(behindClicks.size(), show);
    }
}

QTEST_MAIN(tst_QuestionDialog)
#include "tst_questiondialog.moc"
