#pragma once
// Sounds: a local sound file played without waiting, and the system beep.
// The media player is loaded with the first sound. The path is handed to it as a
// local-file source, never built into a command string or a shell line.

#include <QString>

namespace rt {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing a local file without waiting for it; false when the file is
    // missing or unreadable or the player refuses it at once. Failures found
    // while decoding come later and pass silently.
    virtual bool play(const QString &localPath) = 0;
    virtual void beep() = 0;
};

// True for a path that names an existing, readable regular file.
bool IsPlayableLocalFile(const QString &localPath);

// Plays through the installed player; false when the sound could not be started.
bool PlaySoundFile(const QString &localPath);
void Beep();

// Installs a player; nullptr restores the real one. The caller keeps ownership.
void SetSoundPlayer(SoundPlayer *player);

} // namespace rt
