#pragma once
// The contrast of a control's text as the window draws it: the window is rendered once as it is
// and once with the control's text colour made transparent; the pixels that differ are the
// text's glyphs, the first picture gives their ink and the second what is really behind them
// (the control's own fill, a sibling painted behind it, the window). A text is legible when its
// strong ink (a high percentile of its glyph pixels) stands at 3 : 1 or more from what is behind.

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Whether a control draws a text of its own (a caption, a box's or a list's text).
bool ShowsText(const QWidget &control);

struct RenderedContrast {
    double strongInk = 0; // the contrast of the glyph pixels at the high percentile
    int glyphPixels = 0;  // none where the text is drawn in the colour behind it
    QColor strongInkColour; // the colour of the glyph pixel at that percentile
};

// The contrast of the control's text as drawn inside `window` (1 with no glyph pixel where its
// text is drawn in the colour behind it); nothing when the control draws no glyph pixel that
// could be seen there (an empty box, a text covered or cut away).
std::optional<RenderedContrast> MeasureRenderedContrast(QWidget &window, QWidget &control);

// The colour difference CIEDE2000 between two colours of the sRGB screen (D65 white): 2 is
// barely seen, 20 and more tells two colours apart at a glance, in dark colours as in light.
double DeltaE2000(const QColor &a, const QColor &b);

// A line naming the contrast when the control's text is under 3 : 1 as drawn, or is not seen
// at all; empty otherwise.
// Disabled controls are meant to read as greyed out and are not judged.
std::string RenderedContrastFault(QWidget &window, QWidget &control);

// Judges every text a window shows, each once for every look it takes (its text, font, size,
// place and colours and those of its container): a sweep that sets value after value in the
// window asks after each one, and only what changed or came into view is rendered again.
class RenderedContrastSweep {
public:
    explicit RenderedContrastSweep(QWidget &window) : m_window(window) {}

    // The controls shown now, in a look not judged before, whose text is under 3 : 1 as drawn,
    // each with its fault.
    std::vector<std::pair<QWidget *, std::string>> NewFaults();

private:
    QWidget &m_window;
    QHash<const QWidget *, QString> m_looksJudged;
};

} // namespace testsupport
