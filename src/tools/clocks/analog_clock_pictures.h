#pragma once
// The analog clock window's small pictures (32 x 32 pixels, shown 480 x 480 twips), drawn in code.

#include <QPixmap>

namespace analogclock {

// The centre badge: a puppy's face with its eyes shut (also the window's icon) or open.
QPixmap PuppyBadgeEyesShut();
QPixmap PuppyBadgeEyesOpen();
// The two frames of the walking puppy beside the mode button pressed last.
QPixmap WalkingPuppyFrame1();
QPixmap WalkingPuppyFrame2();
// Three music notes, on the button that chooses the chime sound.
QPixmap MusicNotes();

} // namespace analogclock
