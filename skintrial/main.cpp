// The skin trial program: reads a skin archive from its standard input and
// draws all of it once, as the programs would (SkinDrawing). The program
// that runs it watches its time and memory and stops it past its bounds;
// "drawn", its peak resident size in KiB and the processor time it took in
// milliseconds on the standard output say that it came to the end.
//
// With --built-in it draws the built-in skin, packed as a skin file, in
// the same way: what a skin costs on this computer is measured against it.

#include "SkinDrawing.h"

#include "theme/SkinFileCheck.h"
#include "theme/SkinSnapshot.h"
#include "theme/SkinTrialWatch.h"
#include "theme/ThemeEngineHandler.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString BuiltInSkin = QStringLiteral(":/skintrial/BuiltInSkin.zip");

// The whole archive, to the end of the input, which comes in pieces; empty
// when it is larger than a skin file may be.
QByteArray standardInput()
{
    QByteArray archive;
    char piece[65536];
    for (std::size_t count; (count = std::fread(piece, 1, sizeof piece, stdin)) > 0;) {
        archive.append(piece, qsizetype(count));
        if (archive.size() > Corvane::Gadgets::SkinSnapshot::MAX_FILE_BYTES)
            return QByteArray();
    }
    return archive;
}

qint64 milliseconds(const timeval& time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_usec / 1000;
}

// The processor time this process has taken, which a process does not
// inherit from the one that started it.
qint64 processorMilliseconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace Corvane;
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-skin-trial <skin path> < skin archive\n"
                             "       corvane-skin-trial --built-in\n");
        return 2;
    }
    Gadgets::SkinFileCheck::limitDecodedPictures();
    Gadgets::ThemeProvider::initResources();
    Gadgets::ThemeProvider::DefaultThemeFolder = QStringLiteral(":/TalveraTheme");
    QApplication application(argc, argv);
    const Gadgets::ThemeEngineHandler themeFiles;

    const bool builtIn = std::strcmp(argv[1], "--built-in") == 0;
    const QString path = builtIn ? BuiltInSkin : QFile::decodeName(argv[1]);
    QByteArray archive;
    if (builtIn) {
        QFile file(BuiltInSkin);
        if (file.open(QIODevice::ReadOnly))
            archive = file.readAll();
    } else {
        archive = standardInput();
    }
    if (archive.isEmpty())
        return 1;

    QString problem;
    if (!SkinTrial::SkinDrawing::draw(path, archive, &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    // The peak of this program alone: the kernel's count of the largest
    // resident size (getrusage) carries that of the process it was started
    // from over fork and exec.
    std::printf("drawn %lld %lld\n", Gadgets::SkinTrialWatch::peakKibibytesOf(::getpid()), processorMilliseconds());
    return 0;
}
