// Skins whose drawing costs more than the trial allows, and the settings
// dialog opened on a folder of skins, run by hand (scripts/show-skin-trial.sh):
//     skin_trial_bench write-slow <zip>   the Talvera theme's files, its
//         navigation drawing made of large overlapping translucent paths
//         (legal, under the size a document may have): seconds to draw;
//     skin_trial_bench write-hungry <zip>   the Talvera theme's files, its
//         main style sheet grown to 30 MB of legal rules: gigabytes once
//         applied;
//     skin_trial_bench write-large <zip>   the Talvera theme's files, with
//         a 3840 x 2160 progressive JPEG full-screen background;
//     skin_trial_bench write-photo <zip>   the Talvera theme's files, with
//         a 3840 x 2160 photo (EmbeddedPictures::photo) as full-screen
//         background;
//     skin_trial_bench write-heavy <zip>   the Talvera theme's files, three
//         of its bitmaps 3840 x 2160 PNG pictures of grain: a legal skin of
//         some 60 MB, whose drawing costs what its size does;
//     skin_trial_bench try <zip>...   tries each skin as Sentrel does at
//         start (the trial program beside the bench, the bounds measured
//         on this computer, the verdicts kept in the user's cache) and
//         prints tried <zip> outcome=<o> bound_ms=<b> trials=<n>
//         children_cpu_ms=<c>: the trials run for it (none when a verdict
//         was kept) and the processor time they took, the built-in skin's
//         drawing with the first;
//     skin_trial_bench open-dialog <folder>   opens the settings dialog on
//         the skins of folder, trials enabled, and prints
//         dialog_shown ms=<x> listed=<n> then, once every skin is checked,
//         all_checked ms=<x> listed=<n> refused=<n>.
#include "EmbeddedPictures.h"
#include "ZipBuilder.h"

#include "dialogs/SkinBrowser.h"
#include "dialogs/SkinPreview.h"
#include "dialogs/UserConfigurationAreaDialog.h"
#include "theme/SkinFileCheck.h"
#include "theme/SkinSnapshot.h"
#include "theme/SkinTrial.h"
#include "theme/ThemeEngineHandler.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <cstdio>

#include <sys/resource.h>

using namespace Corvane::Gadgets;

namespace {

const QString Theme = QStringLiteral(":/TalveraTheme");

QByteArray slowNavigation()
{
    QRandomGenerator random(1);
    QByteArray document = "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='1000'><g id='background'>";
    while (document.size() < 3500000) {
        QByteArray path = "<path d='M0 0";
        for (int point = 0; point < 12; ++point)
            path += " L" + QByteArray::number(random.bounded(1000)) + ' ' + QByteArray::number(random.bounded(1000));
        path += " Z' fill='#" + QByteArray::number(random.bounded(0x1000000), 16).rightJustified(6, '0')
                + "' fill-opacity='0.5' stroke='#000' stroke-width='40' stroke-linejoin='round'/>";
        document += path;
    }
    return document + "</g></svg>";
}

QByteArray hungryStyleSheet()
{
    QByteArray sheet;
    for (int rule = 0; sheet.size() < 30 * 1024 * 1024; ++rule)
        sheet += "QPushButton#button" + QByteArray::number(rule) + " { color: #123456; border: 1px solid #654321; }\n";
    return sheet;
}

int write(const QString& zipPath, const QString& member, const QByteArray& contents)
{
    return ZipBuilder().addFolder(Theme, {member}).add(member, contents).write(zipPath) ? 0 : 1;
}

int writeHeavy(const QString& zipPath)
{
    const QStringList bitmaps{QStringLiteral("fullScreenBackground.png"), QStringLiteral("DownArrow.png"),
                              QStringLiteral("scrollbar_thumb.png"), QStringLiteral("slider_thumb.png")};
    ZipBuilder zip;
    zip.addFolder(Theme, bitmaps);
    for (const QString& bitmap : bitmaps.first(3))
        zip.add(bitmap, EmbeddedPictures::grainPng(QSize(3840, 2160)));
    zip.add(bitmaps.at(3), EmbeddedPictures::grainPng(QSize(256, 256)));
    return zip.write(zipPath) ? 0 : 1;
}

qint64 childrenProcessorMilliseconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

int trySkins(const QStringList& paths)
{
    SkinTrial::enable();
    const ThemeEngineHandler themeFiles;
    static constexpr const char* words[] = {"drawn", "timed-out", "out-of-memory", "failed", "interrupted", "untried"};
    int refused = 0;
    for (const QString& path : paths) {
        const int trials = SkinTrial::startedCount();
        const qint64 before = childrenProcessorMilliseconds();
        const SkinSnapshot snapshot = SkinSnapshot::read(path);
        const SkinTrialOutcome outcome = SkinTrial::outcomeOf(snapshot);
        std::printf("tried %s outcome=%s bound_ms=%lld trials=%d children_cpu_ms=%lld\n", qPrintable(path),
                    words[int(outcome)], SkinTrial::bounds(snapshot.size()).milliseconds,
                    SkinTrial::startedCount() - trials, childrenProcessorMilliseconds() - before);
        refused += outcome == SkinTrialOutcome::Drawn ? 0 : 1;
    }
    return refused == 0 ? 0 : 1;
}

int openDialog(const QString& folder)
{
    SkinTrial::enable();
    const ThemeEngineHandler themeFiles;
    QElapsedTimer timer;
    timer.start();
    UserConfigurationAreaDialog dialog;
    auto* browser = dialog.findChild<SkinBrowser*>();
    QSignalSpy checked(browser, &SkinBrowser::skinsChecked);
    dialog.loadSkins({folder});
    dialog.show();
    QCoreApplication::processEvents();
    std::printf("dialog_shown ms=%lld listed=%d\n", timer.elapsed(), browser->preview()->skinCount() - 1);
    std::fflush(stdout);
    if (browser->isChecking() && !checked.wait(600000))
        return 1;
    std::printf("all_checked ms=%lld listed=%d refused=%lld\n", timer.elapsed(),
                browser->preview()->skinCount() - 1, qint64(browser->preview()->rejectedSkins().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    SkinFileCheck::limitDecodedPictures();
    ThemeProvider::initResources();
    ThemeProvider::DefaultThemeFolder = Theme;
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 3 && arguments.at(1) == u"try")
        return trySkins(arguments.mid(2));
    if (arguments.size() != 3)
        return 2;
    const QString& target = arguments.at(2);
    if (arguments.at(1) == u"write-slow")
        return write(target, SkinPreview::SKIN_FILE_NAME, slowNavigation());
    if (arguments.at(1) == u"write-hungry")
        return write(target, QStringLiteral("mainUI.qss"), hungryStyleSheet());
    if (arguments.at(1) == u"write-large")
        return write(target, QStringLiteral("fullScreenBackground.png"),
                     EmbeddedPictures::progressiveJpeg(QSize(3840, 2160)));
    if (arguments.at(1) == u"write-photo")
        return write(target, QStringLiteral("fullScreenBackground.png"),
                     EmbeddedPictures::photo(QSize(3840, 2160)));
    if (arguments.at(1) == u"write-heavy")
        return writeHeavy(target);
    if (arguments.at(1) == u"open-dialog")
        return openDialog(target);
    return 2;
}
