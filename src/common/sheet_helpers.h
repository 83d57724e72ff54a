#pragma once
// Pieces shared by the printed sheets: the workshop name, the title box with the pupil's
// name field, printing a window's image as a sheet, and the failure tails of a print.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "common/window.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace rt {

// ---- Texts at a place

// Prints `text` with its top-left corner at `at`, in the surface's current font.
void PrintAt(Surface &surface, QPointF at, const QString &text);
// The same at `fontSize`, which the surface keeps.
void PrintAt(Surface &surface, QPointF at, double fontSize, const QString &text);

// ---- MakerFooter

inline const QString MakerName = QStringLiteral("TAKIBI工房");

enum class FooterForm {
    Plain,          // "TAKIBI工房"
    TwoBlanksAfter, // "TAKIBI工房  "
};

QString MakerFooterText(FooterForm form);
// Sets the font size, then prints the workshop name with its top-left corner at (x, y), moved in
// by what would run beyond the right or bottom edge of the page (the printable area).
void MakerFooter(Surface &surface, double x, double y, FooterForm form = FooterForm::Plain,
                 double fontSize = 10.0);

// ---- PupilNameField

enum class NameLabel {
    Kanji,    // "名前"
    Hiragana, // "なまえ"
};

QString PupilNameText(NameLabel label);
// Sets the font size, then prints the label beside which the pupil writes the name.
void PupilNameField(Surface &surface, double x, double y, NameLabel label = NameLabel::Kanji,
                    double fontSize = 20.0);
// A title followed by ideographic blanks (U+3000) and the name label, printed as one text.
QString TitleWithNameText(const QString &title, int blanks, NameLabel label = NameLabel::Kanji);

// ---- PrintHeaderBox

enum class HeaderBoxForm {
    // Twips, from x 200 to ScaleWidth - 600 and y 100 to 1100, the name field between the
    // dividers at x 4900 and 6200: top, right, bottom and left edge, then the dividers.
    Twips,
    // Millimetres, portrait: from x 10 to 180, y 3 to 23: left, top, bottom and right edge.
    MillimetrePortrait,
    // Millimetres, landscape: from x 20 to 270, y 3 to 23, in the same order.
    MillimetreLandscape,
};

// The box's lines only, in the current line width, style and colour, in the order and
// direction given above.
void PrintHeaderBox(Surface &surface, HeaderBoxForm form);
// The box with its texts, each at 20 points. Twips: the title at (230, 400) and the name
// label at (5000, 400). Millimetres: the title, the blanks and the name label as one text
// at (30, 10).
void PrintHeaderBox(Surface &surface, HeaderBoxForm form, const QString &title,
                    NameLabel label = NameLabel::Kanji, int blanksBeforeName = 5);

// The box around the name field alone, in twips, its right edge 600 twips inside the paper's
// width (Printer::Width, not the printable ScaleWidth), or inside the printable area where that
// ends first: from x 4900 to paperWidth - 600, y 100 to 1100, with the divider at x 6200; top,
// bottom, divider, left and right edge. Its sheet prints the title and the name label itself.
void PrintNameBox(Surface &surface, double paperWidth);

// ---- printing a window's image

// The factor by which a window's image of `pixels` is shrunk to fit a printable area of
// `printableTwips`: 1 when it fits as it is.
double WindowImageShrink(QSize pixels, QSizeF printableTwips);

// Prints the image of a window's inner area as one page in the printer's current set-up:
// at the printable area's top-left corner, each pixel 15 twips, shrunk evenly to fit the
// printable area when larger; then ends the job.
void PrintWindowImage(Printer &printer, const QImage &image);
// The same from the widget itself, drawn at the printer's resolution (texts and lines sharp):
// a window prints its client area, as shown, with its controls and its own drawing.
void PrintWindowImage(Printer &printer, QWidget &inner);
void PrintWindowImage(Printer &printer, Window &window);

// ---- failure tails

inline const QString PrinterNotSetMessage = QStringLiteral("プリンターを設定してください");

enum class PrintFailureTail {
    EndQuietly,         // abandon the job, say nothing
    ShowPrinterNotSet,  // abandon the job, show PrinterNotSetMessage (or why the PDF was not saved)
    KeepWhatWasDrawn,   // end the job with what was drawn so far, say nothing
};

// Runs one print: `draw` sets the page up, draws and ends the job (a job it leaves open is
// ended after it). A drawing or printer failure (DrawError) inside it is handled by the tail;
// `closing`, when given, runs before the job is ended with KeepWhatWasDrawn (a sheet's last
// texts), and only when a page was begun. A failure of the tail itself abandons the job
// quietly. A sheet refused on its page (SheetRefusedError: a text too long to print legibly, a
// figure beyond the printable area of the printer that will print it) abandons the job whatever
// the tail, and the teacher is told which box holds too much. Any other exception abandons
// the job and passes on. Afterwards no job is left open. Returns true when the print ran
// through.
bool RunPrint(Printer &printer, PrintFailureTail tail, const std::function<void()> &draw,
              const std::function<void()> &closing = {});

// ---- a tool window's sheet

// The set-up each sheet begins with: A4, the orientation (Printer::Portrait or Landscape),
// solid lines, the scale unit and, when given, the line width. Nothing else: the face, the
// font size, the colours, the fill and a width not given stay as the last print left them.
void PrintPageSetup(Printer &printer, int orientation, int scaleMode, std::optional<int> lineWidth = std::nullopt);

// Prints one sheet: `draw` sets the page up and draws; the job is ended after it. A failed
// print is abandoned and the teacher is told PrinterNotSetMessage (or, when the job's PDF
// could not be saved, where and why; or which box holds a text too long to print legibly),
// whatever the tail, except that with KeepWhatWasDrawn a page already begun comes out (after
// `closing`) without a message (never one refused for a text too long). Returns whether a page came out.
bool PrintSheet(Printer &printer, PrintFailureTail tail, const std::function<void(Printer &)> &draw,
                const std::function<void(Printer &)> &closing = {});

} // namespace rt
