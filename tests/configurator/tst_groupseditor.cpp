/*
 * Checks GroupsEditor, a dialog of ten combos with 256 entries each, 0 to 255, where entry 0 is
 * never returned as a group. The constructor spreads the given groups over the combos, and
 * getSelectedGroups collects the chosen ones back. The dialog's help pane follows the focused
 * combo.
 */
#include "editing/GroupsEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTextEdit>

using Corvane::Configurator::Editors::GroupsEditor;

class tst_GroupsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialValues_data();
    void initialValues();
    void selectedGroupsKeepRowOrderWithoutDuplicates();
    void helpFollowsTheKeyboard();
};

void tst_GroupsEditor::initialValues_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QList<int>>("shown");    // the ten combos
    QTest::addColumn<QList<int>>("selected"); // getSelectedGroups

    const QList<int> zeros(10, 0);
    // The duplicate 3 shows in two combos but is selected once; 300 is beyond 255 and shows as 0.
    QTest::newRow("duplicate and out of range") << QList<int>{3, 3, 300}
                                                << QList<int>{3, 3, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{3};
    // More than ten values are ignored altogether, not cut to ten.
    QTest::newRow("eleven values") << QList<int>(11, 5) << zeros << QList<int>{};
    QTest::newRow("empty") << QList<int>{} << zeros << QList<int>{};
    // -1 shows as 0 and is dropped; 255, the highest entry, is kept.
    QTest::newRow("negative") << QList<int>{-1, 255} << QList<int>{0, 255, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{255};
    QTest::newRow("ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                         << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void tst_GroupsEditor::initialValues()
{
    QFETCH(QList<int>, groups);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, selected);

    GroupsEditor editor(groups);
    // The size hint is fixed, whatever the groups.
    QCOMPARE(editor.sizeHint(), QSize(200, 380));
    for (int row = 0; row < GroupsEditor::ROWS; ++row) {
        QCOMPARE(editor.combo(row)->count(), 256);
        QCOMPARE(editor.combo(row)->currentIndex(), shown.at(row));
    }
    QList<int> out;
    editor.getSelectedGroups(out);
    QCOMPARE(out, selected);
}

void tst_GroupsEditor::selectedGroupsKeepRowOrderWithoutDuplicates()
{
    GroupsEditor editor({});
    editor.combo(0)->setCurrentIndex(9);
    editor.combo(2)->setCurrentIndex(4);
    editor.combo(5)->setCurrentIndex(9);
    // The list passed in is appended to. The 4 already there is not added again from combo 2, and
    // 9, set in two combos, is added once, giving {4, 9}.
    QList<int> out{4};
    editor.getSelectedGroups(out);
    QCOMPARE(out, (QList<int>{4, 9}));
}

// Shown, the dialog's help tells of the row with the keyboard, the first
// one first, then each Tab leads to: which group and what it holds.
void tst_GroupsEditor::helpFollowsTheKeyboard()
{
    GroupsEditor editor({4});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The first combo takes the focus when the dialog opens.
    QTRY_COMPARE(QApplication::focusWidget(), editor.combo(0));
    auto* help = editor.findChild<QTextEdit*>(QStringLiteral("helpMessage"));
    QVERIFY(help);
    for (int row = 0; row < 3; ++row) {
        if (row > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor.combo(row));
        const QStringList lines = help->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("Group %1").arg(row + 1));
        // The second line is only checked to mention 255.
        QVERIFY(lines.at(1).contains(QStringLiteral("255")));
    }
}

QTEST_MAIN(tst_GroupsEditor)
#include "tst_groupseditor.moc"
