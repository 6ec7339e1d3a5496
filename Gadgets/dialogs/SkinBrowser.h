#pragma once

#include <QWidget>

class QLabel;
class QScrollArea;

namespace Corvane::Gadgets {

class CustomPushButton;
class SkinListCheck;
class SkinPreview;

// Browses the skins of a SkinPreview with previous/next arrows, showing the
// skin's name and its position among all skins ("2/3"). It reports the
// chosen skin by its folder name (empty for the built-in theme) and applies
// nothing itself. Skins that could not be applied are not offered: lines
// below the name say which and why, in the language in use, scrolling in an
// area of a few lines when there are many.
class SkinBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit SkinBrowser(QWidget* parent = nullptr);

    // Checks the skins of folder and lists them.
    void addSkins(const QString& folder);
    // The skins of the folders, in the background (SkinListCheck): each
    // skin is listed, or named as not offered, as soon as it is checked;
    // skinsChecked() when all are. A file name found in an earlier folder is
    // not taken again from a later one.
    void checkSkins(const QStringList& folders);
    bool isChecking() const;
    void addSkin(const QString& name, const QString& path);
    bool skinExists(const QString& folderName) const;
    QSize previewSize() const;
    void setPreviewSize(const QSize& size);
    QString skin() const;
    void retranslateUi();

    SkinPreview* preview() const { return m_preview; }
    QLabel* numberLabel() const { return m_numberLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    // Names the skins of the folder that are not offered, each with the
    // reason; hidden when all are.
    QLabel* problemLabel() const { return m_problemLabel; }
    // The area the reasons scroll in.
    QScrollArea* problemArea() const { return m_problemArea; }

    // The lines of reasons the area shows at least and at most (fewer when
    // there are fewer).
    static constexpr int MIN_PROBLEM_LINES = 3;
    static constexpr int MAX_PROBLEM_LINES = 12;
    CustomPushButton* previousButton() const { return m_previousButton; }
    CustomPushButton* nextButton() const { return m_nextButton; }

public slots:
    // While the skins of folders are checked (checkSkins()), a skin file
    // outside them is checked as well, and selected once it is offered.
    void setSkin(QString folderName);
    void previousSkin();
    void nextSkin();

signals:
    void skinChanged(QString folderName);
    void skinsChecked();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void generateSetSkinNumberText();

private:
    void showRejectedSkins();
    void retranslateRejectedSkins();

    void fitRejectedSkins();

    QLabel* m_numberLabel = nullptr;
    CustomPushButton* m_previousButton = nullptr;
    SkinPreview* m_preview = nullptr;
    CustomPushButton* m_nextButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_problemLabel = nullptr;
    QScrollArea* m_problemArea = nullptr;
    SkinListCheck* m_check = nullptr;
    // Checks the refused skins again after a language change.
    SkinListCheck* m_recheck = nullptr;
    QStringList m_checkedFolders;
    // Skins chosen outside those folders, checked as well.
    QStringList m_checkedOutside;
};

} // namespace Corvane::Gadgets
