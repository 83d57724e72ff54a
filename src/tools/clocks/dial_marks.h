#pragma once
// A dial's marks as a window shows them: captions (minute dots, hour numerals, minute
// numerals) centred on rings round the dial's centre, in pixels of their container. Each ring
// is a set: it moves as one, by the least that parts its inks from the others', so that it
// stays a circle; and the hands leave a gap only over the numerals (read whole where their
// digits stand close).

#include "common/controls.h"

#include <QPointF>
#include <QRect>
#include <optional>
#include <vector>

namespace clocks {

// One ring of marks: each mark's direction in degrees clockwise from 12 o'clock and the
// radius it is laid out at, in pixels.
struct MarkRing {
    std::vector<rt::Label *> marks;
    std::vector<double> degrees;
    double radius = 0;
};

// The marks of a ring placed at `radius` with every `step` degrees from `first`.
MarkRing RingOf(const rt::ControlArray<rt::Label> &labels, int count, double first, double step, double radius);

// What the marks keep clear of: a rim round the dial, the window's controls over it, and the
// edges of the window's client area.
struct DialSurroundings {
    std::optional<double> rimRadius; // the rim's middle, pixels
    double rimWidth = 0;
    std::vector<QRect> controls;
    QRect client;
    // Whether the whole dial may move to clear them (its window moves the face with it).
    bool movable = false;
};

// Where the dial's marks were placed: the share of the laid-out radius they stand on and the
// pixels their centre moved from the centre asked.
struct DialPlacement {
    double scale = 1;
    QPointF shift;
};

// Places the dial's rings round `centre`: the dots at their radius, the hour numerals inside
// them and the minute numerals (if any) outside, each ring nearer to or farther from the
// centre by the least that parts its inks from the dots', the rim's and each other's. Where a
// control or the client's edge would cover a mark, a movable dial moves sideways, else up or
// down, by the least that clears it; where no such move does, or the minute numerals find no
// room at a legible type, the whole dial is made smaller, by the least that clears it. The hands
// and the face follow the placement.
DialPlacement PlaceDialMarks(QPointF centre, const MarkRing &dots, const MarkRing &hours,
                             const std::optional<MarkRing> &minutes, const DialSurroundings &around);

// Read-outs standing on a dial, moved together by the shortest move in whole pixels (upright
// before sideways) that parts their whole boxes (frame and fill) from the marks' glyphs (a fifth
// of the smaller line, two pixels from a dot) and from the pictures' boxes; left where they
// stand, and false returned, when no move within `most` pixels either way does.
bool MoveReadOutsClear(const std::vector<rt::Label *> &readOuts, const std::vector<const rt::Label *> &marks,
                       const std::vector<QRect> &pictures, int most);

// Sets a mark's type to `points`, or to the largest smaller one, not under `least`, at which its
// glyphs keep their room from the shown marks of `others` (a fifth of the smaller line, two
// pixels from a dot), from the `controls` and from the edges of `client`; its glyphs stay centred
// where they stood.
void SizeMarkClear(rt::Label &mark, double points, double least, const std::vector<const rt::Label *> &others,
                   const std::vector<QRect> &controls, const QRect &client);

// The members 1..count of a control array.
std::vector<const rt::Label *> Marks(const rt::ControlArray<rt::Label> &labels, int count);

// Sets a hand from `from` to `to` (twips of its container), leaving a gap where its drawn edge
// would pass near the glyphs of a shown caption of `captions` (the room a line keeps from a
// text: a thirtieth of its line, a blank pixel at the least), or over the whole of a caption
// whose glyphs stand so close that the hand between them would read as a stroke of it.
void SetHandAround(rt::Line &hand, QPointF from, QPointF to, const std::vector<const rt::Label *> &captions);

} // namespace clocks
