/*
 * Checks HelpMessage's caption, text and HTML form. It also checks that a provider adding nothing
 * to BaseMessageProvider answers an invalid index with an empty message.
 */
#include "common/BaseMessageProvider.h"
#include "common/HelpMessage.h"

#include <QModelIndex>
#include <QTest>

using Corvane::Configurator::BaseMessageProvider;
using Corvane::Configurator::HelpMessage;

namespace {

// Adds nothing, so getHelpMessage is the base class's own.
class Provider : public BaseMessageProvider
{
};

} // namespace

class tst_HelpMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toHtml_data();
    void toHtml();
    void baseProviderAnswersEmpty();
};

void tst_HelpMessage::toHtml_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    QTest::newRow("both") << "Plant list" << "Add plant" << "<b>Plant list</b><br>Add plant";
    // Without text, no line break follows the caption.
    QTest::newRow("caption only") << "Gadget" << "" << "<b>Gadget</b>";
    // Without a caption, the empty bold pair is still written.
    QTest::newRow("text only") << "" << "Add plant" << "<b></b><br>Add plant";
    // Only when both parts are empty is the HTML empty.
    QTest::newRow("empty") << "" << "" << "";
    // Caption and text go in as given, without escaping.
    QTest::newRow("markup kept") << "<i>A</i>" << "x &lt; y" << "<b><i>A</i></b><br>x &lt; y";
}

void tst_HelpMessage::toHtml()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, html);

    const HelpMessage message(caption, text);
    QCOMPARE(message.caption(), caption);
    QCOMPARE(message.text(), text);
    QCOMPARE(message.toHtml(), html);
}

void tst_HelpMessage::baseProviderAnswersEmpty()
{
    const Provider provider;
    const HelpMessage message = provider.getHelpMessage(QModelIndex());
    QVERIFY(message.caption().isEmpty());
    QVERIFY(message.text().isEmpty());
    QVERIFY(message.toHtml().isEmpty());
}

QTEST_GUILESS_MAIN(tst_HelpMessage)
#include "tst_helpmessage.moc"
