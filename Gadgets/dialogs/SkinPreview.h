#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class QSvgRenderer;

namespace Corvane::Gadgets {

class SkinSnapshot;

// The skins the user can choose: the built-in theme first, then the skin
// zips of a folder. Each skin gets, once, a small picture of the carousel
// drawn from its own files, with a faded mirror image below it; the widget
// shows the picture of the current skin.
//
// Only skins that can really be applied are listed: a zip that lacks a file
// of the built-in theme would be replaced by the built-in theme when
// applied, so it is left out, logged, and named in rejectedSkins().
class SkinPreview : public QWidget
{
    Q_OBJECT

public:
    struct Skin
    {
        QString folderName;
        QString name;
        QRectF bounds;
        QPixmap preview;
        QPixmap reflection;
    };

    static const QString SKIN_FILE_NAME;
    static const QString SKIN_FILE_EXTENSION;
    static const QString SKIN_CONTAINER_EXTENSION;
    static const QSize SIZE_PREVIEW_DEFAULT;
    static const QString SKIN_NAME_KEY;
    static const QStringList SKIN_SVG_ELEMENTS_IDS;
    static QStringList SYSTEMS;
    static const QString SYSTEM_ELEMENT_NAME;
    static const QString SYSTEM_ELEMENT_PLACEHOLDER_NAME;

    explicit SkinPreview(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Adds every skin zip of folder, in name order, but those named as a
    // skin file already listed or refused (from a folder added earlier).
    void addSkins(const QString& folder);
    void addSkin(const QString& name, const QString& path);
    // Adds a skin file as it was read once, when it passes the checks of its
    // files and, where trials are enabled, its trial; drawn from those bytes.
    void addSkin(const QString& name, const SkinSnapshot& snapshot);
    // Adds a skin file that has passed them already (SkinListCheck).
    void addCheckedSkin(const QString& name, const SkinSnapshot& snapshot);
    // Names a skin file that is not offered, with the reason.
    void addRefusedSkin(const QString& path, const QString& reason);
    // Why the skin file cannot be offered by the checks of its files alone
    // (no trial); empty when it can.
    static QString checkProblemOf(const SkinSnapshot& snapshot);
    void addSkin(const QString& name, const QString& folderName, QSvgRenderer* renderer,
                 const QList<QSvgRenderer*>& systems);

    void setSkinName(int index, const QString& name);
    QString skinName() const;
    // Empty for the built-in theme. While the skins are being checked, the
    // skin asked for (setSkin) until it is listed, refused or another is
    // chosen.
    QString skinFolderName() const;
    // Whether skins are still being checked: a skin asked for that is not
    // listed yet is then selected when it comes.
    void setChecking(bool checking);
    // The order of the skin files that are being checked: each is listed,
    // or named as not offered, in this order whenever its check ends.
    // Files not among them come after.
    void setListOrder(const QStringList& paths);
    // The current skin's name for the log, never translated.
    QString skinLogName() const;
    int findSkin(const QString& folderName) const;
    bool skinExists(const QString& folderName) const;
    int skinCount() const { return int(m_skins.size()); }
    int currentIndex() const { return m_currentIndex; }
    // One line per skin file that was not listed, saying why.
    QStringList rejectedSkins() const { return m_rejectedSkins; }
    // The file names of those skins, in the same order.
    QStringList rejectedSkinFiles() const;
    // Their paths, as the reasons name them, in the same order.
    QStringList rejectedSkinPaths() const { return m_rejectedSkinPaths; }
    // Says again why each of those skins was not listed, in the language
    // now in use.
    void retranslateRejectedSkins();
    // Says why the skin file of path is not offered with reason instead.
    void replaceRejectedReason(const QString& path, const QString& reason);

    QSize previewSize() const { return m_previewSize; }
    void setPreviewSize(const QSize& size);
    bool hasMirrorReflection() const { return m_hasMirrorReflection; }
    void setHasMirrorReflection(bool hasMirrorReflection);
    void calcMaxBounds();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setSkin(QString folderName);
    void setSkin(int index);
    void previousSkin();
    void nextSkin();

signals:
    void skinChanged(QString folderName);
    void skinChangedName(QString name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool acceptsSkinPath(const QString& path);
    bool hasSkinFileNamed(const QString& fileName) const;
    bool acceptsSkin(const QString& path, const QString& reason);
    static QString refusalOf(const QString& path);
    static QString refusalOf(const SkinSnapshot& snapshot);
    // Where a skin of that path goes among those listed from index first on.
    qsizetype listPlace(const QStringList& paths, qsizetype first, const QString& path) const;
    QSize sizeHintCustom(bool withReflection) const;
    void calcDrawOrigin();
    void onCurrentSkinChanged();
    QPixmap reflectionOf(const QPixmap& preview) const;

    QList<Skin> m_skins;
    int m_currentIndex = -1;
    QRectF m_maxBounds;
    QSize m_previewSize = SIZE_PREVIEW_DEFAULT;
    QPointF m_drawOrigin;
    bool m_hasMirrorReflection = true;
    bool m_checking = false;
    QString m_wantedSkin;
    QStringList m_rejectedSkins;
    QStringList m_rejectedSkinPaths;
    QHash<QString, int> m_listOrder;
};

} // namespace Corvane::Gadgets
