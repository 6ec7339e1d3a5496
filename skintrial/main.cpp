// The skin trial program: reads a skin archive from its standard input and
// draws all of it once, as the programs would (SkinDrawing). The program
// that runs it watches its time and memory and stops it past its bounds;
// "drawn" and the peak resident size in KiB on the standard output say that
// it came to the end.

#include "SkinDrawing.h"

#include "theme/SkinFileCheck.h"
#include "theme/SkinSnapshot.h"
#include "theme/ThemeEngineHandler.h"
#include "theme/ThemeProvider.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

#include <sys/resource.h>

int main(int argc, char* argv[])
{
    using namespace Corvane;
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-skin-trial <skin path> < skin archive\n");
        return 2;
    }
    Gadgets::SkinFileCheck::limitDecodedPictures();
    Gadgets::ThemeProvider::initResources();
    Gadgets::ThemeProvider::DefaultThemeFolder = QStringLiteral(":/TalveraTheme");
    QApplication application(argc, argv);
    const Gadgets::ThemeEngineHandler themeFiles;

    // The whole archive, to the end of the input, which comes in pieces.
    QByteArray archive;
    char piece[65536];
    for (std::size_t count; (count = std::fread(piece, 1, sizeof piece, stdin)) > 0;) {
        archive.append(piece, qsizetype(count));
        if (archive.size() > Gadgets::SkinSnapshot::MAX_FILE_BYTES)
            return 1;
    }

    const QString path = QFile::decodeName(argv[1]);
    QString problem;
    if (!SkinTrial::SkinDrawing::draw(path, archive, &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("drawn %ld\n", usage.ru_maxrss);
    return 0;
}
