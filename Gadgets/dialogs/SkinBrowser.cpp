#include "dialogs/SkinBrowser.h"

#include "dialogs/SkinListCheck.h"
#include "dialogs/SkinPreview.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeSettings.h"
#include "widgets/CustomPushButton.h"

#include "utilities/Globals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace Corvane::Gadgets {

namespace {

CustomPushButton* arrowButton(const QString& rendererName, const QString& objectName, QWidget* parent)
{
    QPixmap picture;
    ThemeProvider::renderElement(picture, rendererName, QString());
    auto* button = new CustomPushButton(QIcon(picture), QString(), parent);
    button->setIconSize(picture.size());
    button->setFlat(true);
    button->setObjectName(objectName);
    return button;
}

QLabel* namedLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    return label;
}

// The built-in theme is listed under the name its theme.ini gives, as the
// skins are, so that it is told apart from an installed skin; "Default"
// when it names none.
QString builtInSkinName()
{
    const auto settings = ThemeProvider::createThemeIniFile(QString());
    const QString name = settings ? settings->value(SkinPreview::SKIN_NAME_KEY).toString() : QString();
    return name.isEmpty() ? Corvane::Utilities::Globals::defaultSkinName() : name;
}

} // namespace

SkinBrowser::SkinBrowser(QWidget* parent)
    : QWidget(parent)
{
    m_numberLabel = namedLabel(QStringLiteral("skinNumber"), this);
    m_previousButton = arrowButton(ThemeProvider::LEFT_ARROW, QStringLiteral("skinPrevious"), this);
    m_preview = new SkinPreview(this);
    m_preview->setObjectName(QStringLiteral("skinPreview"));
    m_nextButton = arrowButton(ThemeProvider::RIGHT_ARROW, QStringLiteral("skinNext"), this);
    m_nameLabel = namedLabel(QStringLiteral("skinName"), this);
    m_problemLabel = namedLabel(QStringLiteral("skinProblems"), this);
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problemArea = new QScrollArea(this);
    m_problemArea->setObjectName(QStringLiteral("skinProblemsArea"));
    m_problemArea->setFrameShape(QFrame::NoFrame);
    m_problemArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_problemArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_problemArea->setWidget(m_problemLabel);
    // The dialog's ground shows through, as behind the other texts.
    m_problemArea->viewport()->setAutoFillBackground(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_numberLabel, 0, 0, 1, 3, Qt::AlignCenter);
    layout->addWidget(m_previousButton, 1, 0, Qt::AlignCenter);
    layout->addWidget(m_preview, 1, 1, Qt::AlignCenter);
    layout->addWidget(m_nextButton, 1, 2, Qt::AlignCenter);
    layout->addWidget(m_nameLabel, 2, 0, 1, 3, Qt::AlignCenter);
    layout->addWidget(m_problemArea, 3, 0, 1, 3, Qt::AlignCenter);

    connect(m_previousButton, &QPushButton::clicked, m_preview, &SkinPreview::previousSkin);
    connect(m_nextButton, &QPushButton::clicked, m_preview, &SkinPreview::nextSkin);
    connect(m_preview, &SkinPreview::skinChangedName, m_nameLabel, &QLabel::setText);
    connect(m_preview, &SkinPreview::skinChanged, this, &SkinBrowser::skinChanged);
    connect(m_preview, &SkinPreview::skinChanged, this, &SkinBrowser::generateSetSkinNumberText);

    setObjectName(QStringLiteral("skinBrowser"));
    retranslateUi();
    setLayoutDirection(Qt::LeftToRight);
    showRejectedSkins();
}

void SkinBrowser::addSkins(const QString& folder)
{
    m_preview->addSkins(folder);
    generateSetSkinNumberText();
    showRejectedSkins();
}

void SkinBrowser::addSkin(const QString& name, const QString& path)
{
    m_preview->addSkin(name, path);
    showRejectedSkins();
}

void SkinBrowser::checkSkins(const QStringList& folders)
{
    if (m_check)
        return;
    m_check = new SkinListCheck(this);
    m_checkedFolders = folders;
    m_preview->setChecking(true);
    connect(m_check, &SkinListCheck::found, m_preview, &SkinPreview::setListOrder);
    connect(m_check, &SkinListCheck::accepted, this, [this](const QString& name, const SkinSnapshot& snapshot) {
        m_preview->addCheckedSkin(name, snapshot);
        generateSetSkinNumberText();
    });
    connect(m_check, &SkinListCheck::refused, this, [this](const QString& path, const QString& reason) {
        m_preview->addRefusedSkin(path, reason);
        generateSetSkinNumberText();
        showRejectedSkins();
    });
    connect(m_check, &SkinListCheck::finished, this, [this] {
        if (!m_check->isFinished())
            return;
        m_preview->setChecking(false);
        generateSetSkinNumberText();
    });
    connect(m_check, &SkinListCheck::finished, this, &SkinBrowser::skinsChecked);
    m_check->start(folders);
    generateSetSkinNumberText();
}

bool SkinBrowser::isChecking() const
{
    return m_check && !m_check->isFinished();
}

bool SkinBrowser::skinExists(const QString& folderName) const
{
    return m_preview->skinExists(folderName);
}

QSize SkinBrowser::previewSize() const
{
    return m_preview->previewSize();
}

void SkinBrowser::setPreviewSize(const QSize& size)
{
    m_preview->setPreviewSize(size);
}

QString SkinBrowser::skin() const
{
    return m_preview->skinFolderName();
}

// A skin chosen by a path outside the folders (or shadowed there by a file
// of the same name) is checked too, so that it is offered as it is, not
// replaced by another without a word.
void SkinBrowser::setSkin(QString folderName)
{
    const bool outside = m_check && !folderName.isEmpty() && folderName != ThemeProvider::DefaultThemeFolder
                         && !m_preview->skinExists(folderName) && !m_checkedOutside.contains(folderName)
                         && QFileInfo(folderName).isFile();
    if (outside) {
        m_checkedOutside.append(folderName);
        m_preview->setChecking(true);
        m_check->checkOutside(m_checkedFolders, folderName);
        generateSetSkinNumberText();
    }
    m_preview->setSkin(folderName);
}

void SkinBrowser::previousSkin()
{
    m_preview->previousSkin();
}

void SkinBrowser::nextSkin()
{
    m_preview->nextSkin();
    if (m_nameLabel->text() != m_preview->skinName())
        m_nameLabel->setText(m_preview->skinName());
}

void SkinBrowser::retranslateUi()
{
    const QString name = builtInSkinName();
    m_preview->setSkinName(0, name);
    if (m_preview->currentIndex() == 0)
        m_nameLabel->setText(name);
}

void SkinBrowser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        generateSetSkinNumberText();
        retranslateRejectedSkins();
        showRejectedSkins();
    }
    QWidget::changeEvent(event);
}

// Skins checked in the background are checked again there, none tried, for
// their reasons in the new language: the GUI thread reads nothing. Each
// reason comes in as its check ends.
void SkinBrowser::retranslateRejectedSkins()
{
    if (!m_check) {
        m_preview->retranslateRejectedSkins();
        return;
    }
    const QStringList paths = m_preview->rejectedSkinPaths();
    delete m_recheck;
    m_recheck = nullptr;
    if (paths.isEmpty())
        return;
    m_recheck = new SkinListCheck(this);
    connect(m_recheck, &SkinListCheck::refused, this, [this](const QString& path, const QString& reason) {
        m_preview->replaceRejectedReason(path, reason);
        showRejectedSkins();
    });
    m_recheck->recheck(paths);
}

void SkinBrowser::generateSetSkinNumberText()
{
    const QString number = QStringLiteral("%1/%2").arg(m_preview->currentIndex() + 1).arg(m_preview->skinCount());
    if (!isChecking()) {
        m_numberLabel->setText(number);
        return;
    }
    m_numberLabel->setText(
        QCoreApplication::translate("Corvane::Gadgets::SkinBrowser", "%1 (checking skins...)").arg(number));
}

// Skins left out because they could not be applied are named where the user
// looks for them, below the name, each with the reason; the tooltips of the
// counter, the name and those lines name each skin by its whole path.
void SkinBrowser::showRejectedSkins()
{
    const QStringList rejected = m_preview->rejectedSkins();
    const QString tip = rejected.isEmpty()
                            ? QString()
                            : QCoreApplication::translate("Corvane::Gadgets::SkinBrowser",
                                                          "Skins not offered:")
                                  + u'\n' + rejected.join(u'\n');
    m_numberLabel->setToolTip(tip);
    m_nameLabel->setToolTip(tip);
    m_problemLabel->setToolTip(tip);
    // On screen each skin is named by its file alone: the folder is the
    // skins folder.
    const QStringList paths = m_preview->rejectedSkinPaths();
    QStringList lines;
    for (qsizetype i = 0; i < rejected.size(); ++i) {
        const QString path = paths.value(i);
        const QString reason = QString(rejected.at(i)).replace(path, QFileInfo(path).fileName());
        lines << QCoreApplication::translate("Corvane::Gadgets::SkinBrowser", "Not offered: %1").arg(reason);
    }
    m_problemLabel->setText(lines.join(u'\n'));
    m_problemLabel->setVisible(!rejected.isEmpty());
    m_problemArea->setVisible(!rejected.isEmpty());
    fitRejectedSkins();
}

// The reasons wrap within the width of the arrows and the preview, beside
// room for a scroll bar, each whole. However many skins a folder refuses,
// the area they scroll in takes a few lines of the dialog's height: at least
// MIN_PROBLEM_LINES, at most MAX_PROBLEM_LINES, as the dialog's size allows.
void SkinBrowser::fitRejectedSkins()
{
    const int spacing = layout() ? layout()->spacing() : 0;
    const int width = m_previousButton->sizeHint().width() + m_preview->sizeHint().width()
                      + m_nextButton->sizeHint().width() + 2 * spacing;
    const int textWidth = width - m_problemArea->verticalScrollBar()->sizeHint().width();
    const int height = m_problemLabel->text().isEmpty() ? 0 : m_problemLabel->heightForWidth(textWidth);
    m_problemLabel->setFixedSize(textWidth, height);
    const int line = m_problemLabel->fontMetrics().lineSpacing();
    m_problemArea->setFixedWidth(width);
    m_problemArea->setMinimumHeight(qMin(height, MIN_PROBLEM_LINES * line));
    m_problemArea->setMaximumHeight(qMin(height, MAX_PROBLEM_LINES * line));
}

} // namespace Corvane::Gadgets
