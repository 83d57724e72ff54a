// write-default-patterns <folder>: writes the default pattern file into the folder, so that
// the program starts there as a teacher's usual start does, straight to the main window.

#include "common/textfile.h"
#include "patterns/default_patterns.h"
#include "patterns/pattern_store.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: write-default-patterns <folder>\n", stderr);
        return 2;
    }
    const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(PatternStore::PatternFileNameFor(QString()));
    const rt::WriteResult result = rt::WriteLinesCp932(path, DefaultPatternLines(), PatternStore::PatternFileBounds);
    if (!result.ok) {
        std::fprintf(stderr, "write-default-patterns: %s\n", qPrintable(result.error));
        return 1;
    }
    return 0;
}
