// Writes the analog clock's chime, synthesized by the project's own code, to the file named
// on the command line. The build runs it to put "Chimes.wav" beside the executable.

#include "tools/clocks/analog_clock_chime_sound.h"

#include <QSaveFile>
#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-chime-sound <file.wav>\n");
        return 2;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray wav = analogclock::ChimeWav();
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.commit()) {
        std::fprintf(stderr, "write-chime-sound: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
