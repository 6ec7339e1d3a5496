/*
 * Builds a collapsible pane: a vertical layout with no margins or spacing stacks the title button
 * over the property table. A click on the button reaches the virtual onShowButtonClicked through
 * showBtnClicked, so derived panes can change what a click does. Each toggle recomputes sizeHint,
 * sets it as the minimum size and resizes the table to its rows, so the parent layout gives the
 * pane just its title, or its title and rows.
 */
#include "editing/BasePropertyEditorControl.h"

#include "editing/BaseEditorDialog.h"
#include "editing/PropertyTableView.h"
#include "utilities/InitSettings.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Corvane::Configurator::Editors {

using Utilities::InitSettings;

BasePropertyEditorControl::BasePropertyEditorControl(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_expandButton(new QPushButton(title, this))
    , m_table(new PropertyTableView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_expandButton);
    layout->addWidget(m_table);

    m_expandButton->setObjectName(QStringLiteral("expandButton"));
    // The style sheet's selected="true" rule keys on this property, so starting at false gives the
    // button the plain gradient.
    m_expandButton->setProperty("selected", false);
    m_expandButton->setIcon(QIcon(QStringLiteral(":/Images/expand_collapse.png")));
    m_expandButton->setIconSize(QSize(16, 16));
    m_table->verticalHeader()->setDefaultSectionSize(22);
    m_table->setEditTriggers(BaseEditorDialog::CELL_EDIT_TRIGGERS);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    setStyleSheet(QStringLiteral("QTableView::selected {  color: red; } QTableView::item { max-height: 20; } "
                                 "#expandButton { background: qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ")
                  + InitSettings::lightGradientColor() + QStringLiteral("), stop: 1 rgba( ")
                  + InitSettings::darkGradientColor()
                  + QStringLiteral(" )); text-align: left;font-weight: bold; border: 1 solid rgba( 40,40,40,255 );   "
                                   "min-height: 20; padding: 0 0 0 5; }  #expandButton:pressed{ padding: 2 0 0 7; } "
                                   "#expandButton[selected=\"true\"]{ color: white; background: qlineargradient(x1: 0.5, "
                                   "y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ")
                  + InitSettings::selectionLightGradientColor() + QStringLiteral("), stop: 1 rgba( ")
                  + InitSettings::selectionDarkGradientColor() + QStringLiteral(" )); }"));
    connect(m_expandButton, &QPushButton::clicked, this, &BasePropertyEditorControl::showBtnClicked);
}

void BasePropertyEditorControl::setTitle(const QString& title)
{
    m_expandButton->setText(title);
}

void BasePropertyEditorControl::showBtnClicked()
{
    onShowButtonClicked();
}

void BasePropertyEditorControl::onShowButtonClicked()
{
    // isHidden is read before the change, so each click flips the table: hidden becomes shown and
    // shown becomes hidden.
    m_table->setVisible(m_table->isHidden());
    setMinimumSize(sizeHint());
    updateTableHeight();
}

QSize BasePropertyEditorControl::sizeHint() const
{
    if (m_table->isHidden())
        return m_expandButton->size();
    const int rows = m_table->model() ? m_table->model()->rowCount() : 0;
    // The height is the button less one pixel, plus row 0's height once per model row, plus three.
    // With a 21-pixel button, 22-pixel rows and 4 rows, that is 20 + 88 + 3 = 111.
    return {m_table->width(), (m_expandButton->height() - 1) + m_table->rowHeight(0) * rows + 3};
}

void BasePropertyEditorControl::updateTableHeight()
{
    if (!m_table->model())
        return;
    m_table->setMinimumHeight(m_table->rowHeight(0));
    m_table->resize(m_table->width(), m_table->model()->rowCount() * (m_table->rowHeight(0) + 1));
    updateGeometry();
}

void BasePropertyEditorControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each show sets the minimum height again, so a layout cannot squeeze the pane below its title
    // and visible rows.
    setMinimumHeight(sizeHint().height());
}

} // namespace Corvane::Configurator::Editors
