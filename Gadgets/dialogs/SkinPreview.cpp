/*
 * Builds the skin carousel preview. Each skin, given as a folder or as a zip read once into a
 * SkinSnapshot, is first checked, either by SkinAcceptance or with a reason passed in by the
 * caller. Its main SVG and the five system icon files are then loaded into QSvgRenderers and drawn
 * once into a fixed-size pixmap, plus a faded mirror image. Skins that fail are kept as two
 * parallel lists of paths and reasons instead of being listed. Both the skin list and the refusal
 * lists are ordered by the rank given to setListOrder, so results that arrive out of order still
 * land in a stable order. The widget paints only the current skin's pixmap, centred within the
 * union of all skins' bounds, and m_wantedSkin lets a skin asked for during checking be selected
 * once it arrives.
 */
#include "dialogs/SkinPreview.h"

#include "controls/SvgControl.h"
#include "theme/SkinAcceptance.h"
#include "theme/SkinFileCheck.h"
#include "theme/SkinSnapshot.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeSettings.h"

#include "log/Logger.h"
#include "utilities/MathTools.h"
#include "utilities/Zip/Unzipper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace Corvane::Gadgets {

using Log::Logger;
namespace OutsideUtilities = Corvane::Utilities;

const QString SkinPreview::SKIN_FILE_NAME = QStringLiteral("navigation.svg");
const QString SkinPreview::SKIN_FILE_EXTENSION = QStringLiteral(".svg");
const QString SkinPreview::SKIN_CONTAINER_EXTENSION = QStringLiteral(".zip");
const QSize SkinPreview::SIZE_PREVIEW_DEFAULT = QSize(160, 160);
const QString SkinPreview::SKIN_NAME_KEY = QStringLiteral("skin_name");
const QStringList SkinPreview::SKIN_SVG_ELEMENTS_IDS = {
    QStringLiteral("background"), QStringLiteral("previous_default"), QStringLiteral("next_default"),
    QStringLiteral("move_default"), QStringLiteral("info_default"), QStringLiteral("home_default"),
    QStringLiteral("close_default"), QStringLiteral("refresh_default"), QStringLiteral("resize_default"),
};
// Starts as five empty strings. The constructor tests first() for emptiness and fills the list
// once with the system icon file names, one per placeholder segment, numbered from 1 in list
// order.
QStringList SkinPreview::SYSTEMS = QStringList(5);
const QString SkinPreview::SYSTEM_ELEMENT_NAME = QStringLiteral("default");
const QString SkinPreview::SYSTEM_ELEMENT_PLACEHOLDER_NAME = QStringLiteral("segment_%1_content_placeholder");

namespace {

// Pixels between the preview and its mirror image; sizeHintCustom and paintEvent must both add it
// so the reflection fits the widget.
constexpr int REFLECTION_GAP = 5;

bool isSkinFileName(const QString& path)
{
    // Case-insensitive, so "Skin.ZIP" counts as a skin zip; only the extension is tested, not the
    // contents.
    return path.endsWith(SkinPreview::SKIN_CONTAINER_EXTENSION, Qt::CaseInsensitive);
}

QString notASkinFile(const QString& path)
{
    return QCoreApplication::translate("Corvane::Gadgets::SkinPreview", "%1 is not a skin zip file").arg(path);
}

bool isLoadableFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// A renderer of a member of the archive as it was checked, which may be
// missing or refused; an empty renderer then.
QSvgRenderer* rendererOfZipMember(OutsideUtilities::Zip::Unzipper& zip, const QString& zipPath,
                                  const QString& fileName)
{
    QByteArray bytes;
    auto* renderer = new QSvgRenderer();
    // A member is loaded only if it can be read and SkinFileCheck::svgProblem finds nothing wrong
    // in its bytes. Otherwise the renderer stays invalid. addSkin then drops the whole skin when
    // this is the main SVG, and leaves out only that icon when it is a system file.
    if (zip.readFile(fileName, bytes) && SkinFileCheck::svgProblem(bytes).isEmpty())
        renderer->load(bytes);
    // The object name ties the renderer to both the member and the zip, so output about it can say
    // which file it came from.
    renderer->setObjectName(QStringLiteral("%1 of %2").arg(fileName, zipPath));
    return renderer;
}

QSvgRenderer* rendererOfFile(const QString& path)
{
    // A missing file gives an empty renderer instead of one built from a bad path, so callers can
    // delete every renderer the same way, and addSkin skips it as invalid.
    return isLoadableFile(path) ? new QSvgRenderer(path) : new QSvgRenderer();
}

} // namespace

SkinPreview::SkinPreview(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // QStringList(5) holds empty strings, so an empty first entry means the static list has not
    // been filled yet; later instances reuse it.
    if (SYSTEMS.first().isEmpty()) {
        SYSTEMS = {
            ThemeProvider::SCENARIO_SYSTEM + ThemeProvider::FILES_SUFFIX,
            ThemeProvider::LIGHTS_SYSTEM + ThemeProvider::FILES_SUFFIX,
            ThemeProvider::AUTOMATION_SYSTEM + ThemeProvider::FILES_SUFFIX,
            ThemeProvider::THERMOREGULATION_SYSTEM + ThemeProvider::FILES_SUFFIX,
            ThemeProvider::PRESENCE_SYSTEM + ThemeProvider::FILES_SUFFIX,
        };
    }
    setHasMirrorReflection(true);
    // The built-in theme is added first so that it takes index 0. findSkin maps an empty name to
    // 0, and listPlace is called from index 1, which keeps it there. acceptsSkinPath lets this
    // folder through unchecked.
    addSkin(QString(), ThemeProvider::DefaultThemeFolder);
}

// A skin file of the same name as one listed (or refused) from a folder
// added earlier is left aside: the earlier folder (the user's own before the
// system's) wins.
void SkinPreview::addSkins(const QString& folder)
{
    // QDir's default sort is by name, ignoring case, which gives the name order the header
    // promises.
    const QDir dir(folder, QStringLiteral("*%1").arg(SKIN_CONTAINER_EXTENSION));
    for (const QFileInfo& entry : dir.entryInfoList()) {
        // Matches file names already listed or refused, so "blue.zip" from a second folder is
        // ignored when the first folder had one.
        if (hasSkinFileNamed(entry.fileName()))
            continue;
        const QString path = entry.absoluteFilePath();
        QString name;
        // The display name comes from the skin_name key of the zip's theme.ini. An empty key, or
        // no ini at all, falls back to the zip's file name.
        if (const auto settings = ThemeProvider::createThemeIniFile(path))
            name = settings->value(SKIN_NAME_KEY, QString()).toString();
        if (name.isEmpty())
            name = entry.fileName();
        addSkin(name, path);
    }
}

// Why the theme engine would fall back to the built-in theme for the skin
// path; empty when it would not.
QString SkinPreview::refusalOf(const QString& path)
{
    // Rejects directories, missing paths and non-zip names before reading any bytes.
    if (!QFileInfo(path).isFile() || !isSkinFileName(path))
        return notASkinFile(path);
    return refusalOf(SkinSnapshot::read(path));
}

QString SkinPreview::refusalOf(const SkinSnapshot& snapshot)
{
    if (!isSkinFileName(snapshot.path()))
        return notASkinFile(snapshot.path());
    return SkinAcceptance::refusalOf(snapshot);
}

QString SkinPreview::checkProblemOf(const SkinSnapshot& snapshot)
{
    if (!isSkinFileName(snapshot.path()))
        return notASkinFile(snapshot.path());
    return SkinAcceptance::checkProblemOf(snapshot);
}

bool SkinPreview::acceptsSkinPath(const QString& path)
{
    // The built-in folder is never checked; it is always offered.
    if (path == ThemeProvider::DefaultThemeFolder)
        return true;
    return acceptsSkin(path, refusalOf(path));
}

bool SkinPreview::acceptsSkin(const QString& path, const QString& reason)
{
    if (reason.isEmpty())
        return true;
    // Every refusal is logged, even one for a file name that is already in the rejected lists.
    Logger(Logger::Error) << Q_FUNC_INFO << " Skin not offered: " << reason;
    // Only the first refusal per file name is kept. Inserting at the same place in both lists
    // keeps reason i and path i together. For example, with order a=0, b=1, c=2 and rejected [a,
    // c], refusing b gives rank 1; c (rank 2) is the first greater rank, so b goes to index 1.
    if (!rejectedSkinFiles().contains(QFileInfo(path).fileName())) {
        const qsizetype place = listPlace(m_rejectedSkinPaths, 0, path);
        m_rejectedSkins.insert(place, reason);
        m_rejectedSkinPaths.insert(place, path);
    }
    return false;
}

qsizetype SkinPreview::listPlace(const QStringList& paths, qsizetype first, const QString& path) const
{
    // Paths not in the order get INT_MAX. Because the loop stops only at a strictly greater rank,
    // equal ranks, including all unordered paths, keep their arrival order at the end.
    const int rank = m_listOrder.value(path, INT_MAX);
    for (qsizetype i = first; i < paths.size(); ++i) {
        if (m_listOrder.value(paths.at(i), INT_MAX) > rank)
            return i;
    }
    return paths.size();
}

void SkinPreview::setListOrder(const QStringList& paths)
{
    m_listOrder.clear();
    for (int i = 0; i < paths.size(); ++i)
        m_listOrder.insert(paths.at(i), i);
}

bool SkinPreview::hasSkinFileNamed(const QString& fileName) const
{
    // The built-in entry is excluded: its folder name is not a skin file name and must not block a
    // zip.
    for (const Skin& skin : m_skins)
        if (skin.folderName != ThemeProvider::DefaultThemeFolder && QFileInfo(skin.folderName).fileName() == fileName)
            return true;
    return rejectedSkinFiles().contains(fileName);
}

QStringList SkinPreview::rejectedSkinFiles() const
{
    QStringList files;
    for (const QString& path : m_rejectedSkinPaths)
        files.append(QFileInfo(path).fileName());
    return files;
}

void SkinPreview::retranslateRejectedSkins()
{
    for (qsizetype i = 0; i < m_rejectedSkinPaths.size(); ++i) {
        // Re-running the checks produces the reason in the current language.
        const QString reason = refusalOf(m_rejectedSkinPaths.at(i));
        // An empty result means the file would now pass. Its old reason is kept, and the entry
        // stays in the list.
        if (!reason.isEmpty())
            m_rejectedSkins[i] = reason;
    }
}

void SkinPreview::replaceRejectedReason(const QString& path, const QString& reason)
{
    const qsizetype index = m_rejectedSkinPaths.indexOf(path);
    // An unknown path or an empty reason changes nothing.
    if (index >= 0 && !reason.isEmpty())
        m_rejectedSkins[index] = reason;
}

void SkinPreview::addSkin(const QString& name, const QString& path)
{
    // Empty, already listed and missing paths are ignored silently, without a refusal entry.
    if (path.isEmpty() || findSkin(path) >= 0 || !QFileInfo::exists(path))
        return;
    // A file is read once into a snapshot, so it is checked and drawn from the same bytes. Folders
    // are checked through acceptsSkinPath and drawn from their files on disk.
    if (QFileInfo(path).isFile()) {
        addSkin(name, SkinSnapshot::read(path));
        return;
    }
    if (!acceptsSkinPath(path))
        return;

    // Avoids a doubled separator when the folder path already ends with one.
    const bool endsWithSeparator = path.endsWith(u'/') || path.endsWith(u'\\');
    std::unique_ptr<QSvgRenderer> renderer(
        rendererOfFile(path + (endsWithSeparator ? QString() : QStringLiteral("/")) + SKIN_FILE_NAME));
    QList<QSvgRenderer*> systems;
    for (const QString& system : std::as_const(SYSTEMS))
        systems.append(rendererOfFile(path + u'/' + system));
    // The renderers are needed only while the pixmap is painted. The main one is freed by
    // unique_ptr, and the system ones are deleted right after.
    addSkin(name, path, renderer.get(), systems);
    qDeleteAll(systems);
}

void SkinPreview::addSkin(const QString& name, const SkinSnapshot& snapshot)
{
    // The findSkin check comes first, so a skin already listed is neither checked again nor added
    // to the rejected lists.
    if (findSkin(snapshot.path()) >= 0 || !acceptsSkin(snapshot.path(), refusalOf(snapshot)))
        return;
    addCheckedSkin(name, snapshot);
}

void SkinPreview::addCheckedSkin(const QString& name, const SkinSnapshot& snapshot)
{
    const QString& path = snapshot.path();
    // Skips the checks, on the caller's word that they passed, but still refuses duplicates.
    if (findSkin(path) >= 0)
        return;
    // The zip is opened over the snapshot's bytes, so the picture shows exactly what was checked,
    // even if the file on disk has changed since.
    OutsideUtilities::Zip::Unzipper zip(snapshot.bytes(), path);
    std::unique_ptr<QSvgRenderer> renderer(rendererOfZipMember(zip, path, SKIN_FILE_NAME));
    QList<QSvgRenderer*> systems;
    for (const QString& system : std::as_const(SYSTEMS))
        systems.append(rendererOfZipMember(zip, path, system));
    addSkin(name, path, renderer.get(), systems);
    qDeleteAll(systems);
}

void SkinPreview::addRefusedSkin(const QString& path, const QString& reason)
{
    // A refused skin can no longer arrive, so skinFolderName must stop reporting it as the choice.
    if (path == m_wantedSkin)
        m_wantedSkin.clear();
    acceptsSkin(path, reason);
}

void SkinPreview::setChecking(bool checking)
{
    m_checking = checking;
    // When checking ends, a wanted skin that never arrived is forgotten.
    if (!checking)
        m_wantedSkin.clear();
}

void SkinPreview::addSkin(const QString& name, const QString& folderName, QSvgRenderer* renderer,
                          const QList<QSvgRenderer*>& systems)
{
    // Without a valid main SVG nothing is listed, and no refusal is recorded either.
    if (!renderer || !renderer->isValid())
        return;

    QList<QPair<QString, QRectF>> elements;
    QRectF total;
    // Only the known element ids that exist are drawn; their united bounds fix the scale and the
    // centring.
    for (const QString& id : SKIN_SVG_ELEMENTS_IDS) {
        if (!renderer->elementExists(id))
            continue;
        const QRectF bounds = SvgControl::boundsOnElement(id, renderer);
        elements.append({id, bounds});
        total = total.united(bounds);
    }
    if (elements.isEmpty() || total.width() <= 0 || total.height() <= 0)
        return;

    const qreal previewWidth = m_previewSize.width();
    const qreal previewHeight = m_previewSize.height();
    qreal scale = 1.0;
    // If the union already matches the preview size, the skin is drawn at 1:1. Otherwise its
    // larger side is fitted to the smaller preview side. For example, a union of 320x200 with a
    // 160x160 preview gives a scale of 160/320 = 0.5, which draws it at 160x100.
    if (!OutsideUtilities::MathTools::equals(total.width(), previewWidth)
        || !OutsideUtilities::MathTools::equals(total.height(), previewHeight))
        scale = qMin(previewWidth, previewHeight) / qMax(total.width(), total.height());
    // Centres the scaled union in the preview. Continuing the example with the union at (0,0): dx
    // = 80 - 160*0.5 = 0 and dy = 80 - 100*0.5 = 30, so the picture fills rows 30 to 130.
    const qreal dx = previewWidth / 2 - (total.x() + total.width() / 2) * scale;
    const qreal dy = previewHeight / 2 - (total.y() + total.height() / 2) * scale;
    const auto place = [&](const QRectF& rect) {
        return QRectF(rect.x() * scale + dx, rect.y() * scale + dy, rect.width() * scale, rect.height() * scale);
    };

    Skin skin;
    skin.folderName = folderName;
    skin.name = name;
    // Every skin's bounds are the full preview rectangle, so m_maxBounds grows only when the
    // preview size differs between additions.
    skin.bounds = QRectF(0, 0, previewWidth, previewHeight);
    skin.preview = QPixmap(m_previewSize);
    skin.preview.fill(Qt::transparent);
    {
        QPainter painter(&skin.preview);
        for (const auto& [id, bounds] : std::as_const(elements))
            renderer->render(&painter, id, place(bounds));
        for (int i = 0; i < systems.size(); ++i) {
            QSvgRenderer* system = systems.at(i);
            // System icon i goes into placeholder segment i+1. The icon or placeholder may be
            // missing, and then it is skipped alone.
            const QString placeholderId = SYSTEM_ELEMENT_PLACEHOLDER_NAME.arg(i + 1);
            if (!system || !system->isValid() || !system->elementExists(SYSTEM_ELEMENT_NAME)
                || !renderer->elementExists(placeholderId))
                continue;
            const QRectF placeholder = SvgControl::boundsOnElement(placeholderId, renderer);
            const QRectF icon = SvgControl::boundsOnElement(SYSTEM_ELEMENT_NAME, system);
            // The icon keeps its own size and is centred in the placeholder before the shared
            // scaling is applied. For example, a 40x40 placeholder at (100,20) and a 24x24 icon
            // give (108,28,24,24).
            const QRectF centred(placeholder.x() + (placeholder.width() - icon.width()) / 2,
                                 placeholder.y() + (placeholder.height() - icon.height()) / 2, icon.width(),
                                 icon.height());
            system->render(&painter, SYSTEM_ELEMENT_NAME, place(centred));
        }
    }
    skin.reflection = reflectionOf(skin.preview);

    // The built-in theme stays first.
    QStringList listed;
    for (const Skin& each : std::as_const(m_skins))
        listed.append(each.folderName);
    const int at = int(listPlace(listed, 1, folderName));
    m_skins.insert(at, skin);
    // Shifts the current index when inserting at or before it, so the skin shown stays the same.
    if (m_currentIndex >= at)
        ++m_currentIndex;
    m_maxBounds = m_maxBounds.united(skin.bounds);
    // The first skin added becomes current. A skin asked for while checking is selected as soon as
    // it is listed.
    if (m_currentIndex < 0)
        setSkin(0);
    else if (!m_wantedSkin.isEmpty() && folderName == m_wantedSkin)
        setSkin(at);
}

QPixmap SkinPreview::reflectionOf(const QPixmap& preview) const
{
    QPixmap reflection = preview.transformed(QTransform().scale(1, -1), Qt::FastTransformation);
    QPixmap mask(reflection.size());
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        // Half opacity caps the reflection's top at half the picture's alpha. The gradient then
        // fades to nothing 66% of the way down.
        painter.setOpacity(0.5);
        QLinearGradient fade(0, 0, 0, mask.height());
        fade.setColorAt(0.0, QColor(255, 255, 255, 255));
        fade.setColorAt(0.28, QColor(255, 255, 255, 122));
        fade.setColorAt(0.48, QColor(255, 255, 255, 34));
        fade.setColorAt(0.66, QColor(255, 255, 255, 0));
        fade.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.fillRect(mask.rect(), fade);
    }
    // The picture's own alpha is multiplied with the mask's.
    QPainter painter(&reflection);
    // DestinationIn keeps the reflection's own pixels and multiplies their alpha by the mask's
    // alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawPixmap(0, 0, mask);
    painter.end();
    return reflection;
}

void SkinPreview::setSkinName(int index, const QString& name)
{
    if (index < 0 || index >= m_skins.size())
        return;
    m_skins[index].name = name;
}

QString SkinPreview::skinName() const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_skins.size())
        return QString();
    return m_skins.at(m_currentIndex).name;
}

// The log is English: the skin as its own file names it, never a
// translation.
QString SkinPreview::skinLogName() const
{
    const Skin& skin = m_skins.at(m_currentIndex);
    if (skin.folderName == ThemeProvider::DefaultThemeFolder)
        return ThemeProvider::builtInSkinLogName();
    return skin.name.isEmpty() ? skin.folderName : skin.name;
}

QString SkinPreview::skinFolderName() const
{
    // While a wanted skin is pending, it is reported instead of the one shown, so a caller reads
    // the choice the user made.
    if (!m_wantedSkin.isEmpty())
        return m_wantedSkin;
    if (m_currentIndex < 0 || m_currentIndex >= m_skins.size())
        return QString();
    const QString folderName = m_skins.at(m_currentIndex).folderName;
    // The built-in theme is reported as empty, the same value that findSkin maps back to index 0.
    return folderName == ThemeProvider::DefaultThemeFolder ? QString() : folderName;
}

int SkinPreview::findSkin(const QString& folderName) const
{
    if (m_skins.isEmpty())
        return -1;
    // Whenever any skin is listed, an empty name and the built-in folder both map to index 0.
    if (folderName.isEmpty() || folderName == ThemeProvider::DefaultThemeFolder)
        return 0;
    for (int i = 0; i < m_skins.size(); ++i) {
        if (m_skins.at(i).folderName == folderName)
            return i;
    }
    return -1;
}

bool SkinPreview::skinExists(const QString& folderName) const
{
    return findSkin(folderName) >= 0;
}

void SkinPreview::setSkin(QString folderName)
{
    const int index = findSkin(folderName);
    // An unknown skin is remembered only while checking is under way; otherwise the request is
    // dropped.
    m_wantedSkin = index == -1 && m_checking ? folderName : QString();
    if (index != -1)
        setSkin(index);
}

void SkinPreview::setSkin(int index)
{
    if (index < 0 || index >= m_skins.size())
        return;
    m_wantedSkin.clear();
    // Choosing the current skin again emits nothing.
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    onCurrentSkinChanged();
}

void SkinPreview::previousSkin()
{
    m_wantedSkin.clear();
    if (m_skins.size() < 2)
        return;
    // Wraps around. For example, with 4 skins, index 0 steps back to (0 - 1 + 4) % 4 = 3.
    m_currentIndex = (m_currentIndex - 1 + int(m_skins.size())) % int(m_skins.size());
    onCurrentSkinChanged();
}

void SkinPreview::nextSkin()
{
    m_wantedSkin.clear();
    if (m_skins.size() < 2)
        return;
    m_currentIndex = (m_currentIndex + 1) % int(m_skins.size());
    onCurrentSkinChanged();
}

void SkinPreview::onCurrentSkinChanged()
{
    calcDrawOrigin();
    update();
    const QString folderName = skinFolderName();
    Logger(Logger::Trace) << "Skin changed to: \"" << skinLogName() << "\"";
    emit skinChanged(folderName);
    emit skinChangedName(skinName());
}

void SkinPreview::calcDrawOrigin()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_skins.size())
        return;
    const QRectF bounds = m_skins.at(m_currentIndex).bounds;
    // Shifts the current skin so that its centre falls on the centre of the union of all skins'
    // bounds. When all bounds are equal, as addSkin makes them, the shift is zero.
    m_drawOrigin = QPointF(m_maxBounds.x() + m_maxBounds.width() / 2 - (bounds.x() + bounds.width() / 2),
                           m_maxBounds.y() + m_maxBounds.height() / 2 - (bounds.y() + bounds.height() / 2));
}

void SkinPreview::calcMaxBounds()
{
    // Rebuilds the union from scratch, for example after skins were added at a different preview
    // size.
    m_maxBounds = QRectF();
    for (const Skin& skin : std::as_const(m_skins))
        m_maxBounds = m_maxBounds.united(skin.bounds);
    calcDrawOrigin();
}

void SkinPreview::setPreviewSize(const QSize& size)
{
    // Negative sizes are ignored. The size applies only to skins drawn afterwards.
    if (size.width() < 0 || size.height() < 0)
        return;
    m_previewSize = size;
}

void SkinPreview::setHasMirrorReflection(bool hasMirrorReflection)
{
    m_hasMirrorReflection = hasMirrorReflection;
    resize(sizeHint());
    update();
}

QSize SkinPreview::sizeHintCustom(bool withReflection) const
{
    const int width = qRound(m_maxBounds.width());
    const int height = qRound(m_maxBounds.height());
    // Room for the mirror image below. For example, 160x160 bounds give 160 by 2*160+5 = 325.
    return QSize(width, withReflection ? 2 * height + REFLECTION_GAP : height);
}

QSize SkinPreview::sizeHint() const
{
    return sizeHintCustom(m_hasMirrorReflection);
}

QSize SkinPreview::minimumSizeHint() const
{
    return sizeHintCustom(false);
}

void SkinPreview::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_currentIndex < 0 || m_currentIndex >= m_skins.size())
        return;
    const Skin& skin = m_skins.at(m_currentIndex);
    QPainter painter(this);
    painter.drawPixmap(m_drawOrigin, skin.preview);
    if (m_hasMirrorReflection)
        painter.drawPixmap(QPointF(m_drawOrigin.x(), m_drawOrigin.y() + m_maxBounds.height() + REFLECTION_GAP),
                           skin.reflection);
}

void SkinPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_skins.isEmpty())
        return;
    // The skins may have been added while the widget was hidden, so the origin and the minimum
    // size are refreshed on showing.
    calcDrawOrigin();
    setMinimumSize(minimumSizeHint());
}

} // namespace Corvane::Gadgets
