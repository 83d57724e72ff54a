#include "common/sheet_helpers.h"

#include "common/fit_to_room.h"
#include "common/messagebox.h"
#include "common/twips.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr double HeaderTextPoints = 20.0;
// How far the name box's right edge keeps inside the printable area, its width and more.
constexpr double NameBoxEdgeClearance = 30.0;

struct HeaderLine {
    double x1, y1, x2, y2;
};

std::vector<HeaderLine> headerLines(HeaderBoxForm form, double scaleWidth)
{
    const double right = scaleWidth - 600;
    switch (form) {
    case HeaderBoxForm::Twips:
        return {{200, 100, right, 100}, {right, 100, right, 1100}, {right, 1100, 200, 1100},
                {200, 1100, 200, 100},  {6200, 1100, 6200, 100},   {4900, 1100, 4900, 100}};
    case HeaderBoxForm::MillimetrePortrait:
        return {{10, 3, 10, 23}, {10, 3, 180, 3}, {10, 23, 180, 23}, {180, 3, 180, 23}};
    case HeaderBoxForm::MillimetreLandscape:
        return {{20, 3, 20, 23}, {20, 3, 270, 3}, {20, 23, 270, 23}, {270, 3, 270, 23}};
    }
    return {};
}

void printAt(Surface &surface, double x, double y, double fontSize, const QString &text)
{
    surface.SetFontSize(fontSize);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
}

// Puts a surface's scale back as it was when the scope ends.
class KeptScale {
public:
    explicit KeptScale(Surface &surface)
        : m_surface(surface)
        , m_mode(surface.ScaleMode())
        , m_frame{surface.ScaleLeft(), surface.ScaleTop(), surface.ScaleWidth(), surface.ScaleHeight()}
    {
    }
    ~KeptScale()
    {
        m_surface.Scale(m_frame.left, m_frame.top, m_frame.left + m_frame.width, m_frame.top + m_frame.height);
        m_surface.SetScaleMode(m_mode);
    }

private:
    Surface &m_surface;
    int m_mode;
    ScaleFrame m_frame;
};

// One page with a window's picture at the top-left corner in twips, 15 to a pixel, shrunk
// evenly to fit the printable area; the printer's scale stays as it was.
void printWindowPage(Printer &printer, QSize pixels, const std::function<void(double, double)> &paintAt)
{
    {
        const KeptScale kept(printer);
        printer.SetScaleMode(ScaleTwips);
        const double shrink = WindowImageShrink(pixels, QSizeF(printer.ScaleWidth(), printer.ScaleHeight()));
        paintAt(pixels.width() * double(TwipsPerPixel) * shrink, pixels.height() * double(TwipsPerPixel) * shrink);
    }
    printer.EndDoc();
}

enum class PrintOutcome { RanThrough, KeptWhatWasDrawn, Abandoned };

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::RanThrough;
    QString failure; // what the teacher is told when the print is abandoned
    bool refused = false; // the sheet cannot be printed as asked: nothing comes out, whatever the tail
    MsgIcon icon = MsgIcon::None; // the refusal's box
    QString title = QString();
    std::shared_ptr<MsgBoxSlot> box = nullptr; // the print's own box, when its later words replace it
};

void tellFailure(const PrintResult &result)
{
    if (result.box)
        result.box->show(result.failure, MsgButtons::Ok, result.icon, result.title);
    else
        MsgBox(result.failure, MsgButtons::Ok, result.icon, result.title);
}

// A PDF that could not be saved, or a job the print system refused, says what and why; any
// other failure asks for a printer.
QString FailureMessage(const DrawError &error)
{
    const auto *explained = dynamic_cast<const ExplainedPrinterError *>(&error);
    return explained ? explained->message() : PrinterNotSetMessage;
}

PrintResult abandoned(const DrawError &error)
{
    const auto *explained = dynamic_cast<const ExplainedPrinterError *>(&error);
    return {PrintOutcome::Abandoned, FailureMessage(error), false, MsgIcon::None, QString(),
            explained ? explained->box() : nullptr};
}

// A failure of the printer, or of the drawing, ends the print as the tail says.
PrintResult runTail(Printer &printer, PrintFailureTail tail, const PrintResult &failure,
                    const std::function<void()> &closing)
{
    if (tail == PrintFailureTail::KeepWhatWasDrawn && printer.DocumentOpen()) {
        try {
            if (closing)
                closing();
            printer.EndDoc();
            return {PrintOutcome::KeptWhatWasDrawn, QString()};
        } catch (const DrawError &error) {
            printer.KillDoc();
            return abandoned(error);
        } catch (...) {
            printer.KillDoc();
            throw;
        }
    }
    printer.KillDoc();
    if (tail == PrintFailureTail::ShowPrinterNotSet)
        tellFailure(failure);
    return failure;
}

// Brackets a print, so that it asks the print system where it goes once, afresh.
class PrintUnderWay {
public:
    explicit PrintUnderWay(Printer &printer)
        : m_printer(printer)
    {
        m_printer.BeginPrint();
    }
    ~PrintUnderWay() { m_printer.EndPrint(); }
    PrintUnderWay(const PrintUnderWay &) = delete;
    PrintUnderWay &operator=(const PrintUnderWay &) = delete;

private:
    Printer &m_printer;
};

PrintResult runPrint(Printer &printer, PrintFailureTail tail, const std::function<void()> &draw,
                     const std::function<void()> &closing)
{
    const PrintUnderWay print(printer);
    try {
        draw();
        printer.EndDoc();
        return {PrintOutcome::RanThrough, QString()};
    } catch (const SheetRefusedError &refusal) {
        printer.KillDoc();
        return {PrintOutcome::Abandoned, refusal.message(), true, refusal.icon(), refusal.title()};
    } catch (const DrawError &error) {
        return runTail(printer, tail, abandoned(error), closing);
    } catch (...) {
        // Not a printing failure (a fault in the program, a test double's complaint): the job
        // still goes, and the exception goes on to the caller.
        printer.KillDoc();
        throw;
    }
}

} // namespace

void PrintAt(Surface &surface, QPointF at, const QString &text)
{
    surface.SetCurrentX(at.x());
    surface.SetCurrentY(at.y());
    surface.Print(text);
}

void PrintAt(Surface &surface, QPointF at, double fontSize, const QString &text)
{
    surface.SetFontSize(fontSize);
    PrintAt(surface, at, text);
}

QString MakerFooterText(FooterForm form)
{
    return form == FooterForm::TwoBlanksAfter ? MakerName + QStringLiteral("  ") : MakerName;
}

// Where a text starting at `start` along one axis begins so that it ends inside the page: moved
// back by what would run beyond, never before the page's start. A page whose axis runs backwards
// (a scale from high to low) keeps the start.
double startInside(double start, double extent, double pageStart, double pageExtent)
{
    if (pageExtent <= 0)
        return start;
    return std::max(pageStart, std::min(start, pageStart + pageExtent - extent));
}

void MakerFooter(Surface &surface, double x, double y, FooterForm form, double fontSize)
{
    // The footer stays on the printable area of whichever printer prints it, as laid out where
    // it fits there.
    const QString text = MakerFooterText(form);
    surface.SetFontSize(fontSize);
    const QString inked = text.trimmed();
    printAt(surface, startInside(x, surface.TextWidth(inked), surface.ScaleLeft(), surface.ScaleWidth()),
            startInside(y, surface.TextHeight(inked), surface.ScaleTop(), surface.ScaleHeight()), fontSize, text);
}

QString PupilNameText(NameLabel label)
{
    return label == NameLabel::Hiragana ? QStringLiteral("なまえ") : QStringLiteral("名前");
}

void PupilNameField(Surface &surface, double x, double y, NameLabel label, double fontSize)
{
    printAt(surface, x, y, fontSize, PupilNameText(label));
}

QString TitleWithNameText(const QString &title, int blanks, NameLabel label)
{
    return title + QString(std::max(blanks, 0), QChar(0x3000)) + PupilNameText(label);
}

void PrintHeaderBox(Surface &surface, HeaderBoxForm form)
{
    for (const HeaderLine &line : headerLines(form, surface.ScaleWidth()))
        surface.Line(line.x1, line.y1, line.x2, line.y2);
}

void PrintHeaderBox(Surface &surface, HeaderBoxForm form, const QString &title, NameLabel label,
                    int blanksBeforeName)
{
    PrintHeaderBox(surface, form);
    switch (form) {
    case HeaderBoxForm::Twips:
        printAt(surface, 230, 400, HeaderTextPoints, title);
        PupilNameField(surface, 5000, 400, label, HeaderTextPoints);
        return;
    case HeaderBoxForm::MillimetrePortrait:
    case HeaderBoxForm::MillimetreLandscape:
        printAt(surface, 30, 10, HeaderTextPoints, TitleWithNameText(title, blanksBeforeName, label));
        return;
    }
}

void PrintNameBox(Surface &surface, double paperWidth)
{
    // Its right edge stays inside the printable area of a printer with wider unprintable edges.
    const double right = std::min(paperWidth - 600, PrintableArea(surface).right() - NameBoxEdgeClearance);
    const HeaderLine lines[] = {{4900, 100, right, 100}, {4900, 1100, right, 1100}, {6200, 1100, 6200, 100},
                                {4900, 1100, 4900, 100}, {right, 1100, right, 100}};
    for (const HeaderLine &line : lines)
        surface.Line(line.x1, line.y1, line.x2, line.y2);
}

double WindowImageShrink(QSize pixels, QSizeF printableTwips)
{
    const double width = pixels.width() * double(TwipsPerPixel);
    const double height = pixels.height() * double(TwipsPerPixel);
    return std::min({1.0, printableTwips.width() / std::max(width, 1.0), printableTwips.height() / std::max(height, 1.0)});
}

void PrintWindowImage(Printer &printer, const QImage &image)
{
    printWindowPage(printer, image.size(),
                    [&](double width, double height) { printer.PaintPicture(image, 0, 0, width, height); });
}

void PrintWindowImage(Printer &printer, QWidget &inner)
{
    printWindowPage(printer, inner.size(),
                    [&](double width, double height) { printer.PaintWidget(inner, 0, 0, width, height); });
}

void PrintWindowImage(Printer &printer, Window &window)
{
    PrintWindowImage(printer, *window.client());
}

bool RunPrint(Printer &printer, PrintFailureTail tail, const std::function<void()> &draw,
              const std::function<void()> &closing)
{
    const PrintResult result = runPrint(printer, tail, draw, closing);
    if (result.refused)
        tellFailure(result);
    return result.outcome == PrintOutcome::RanThrough;
}

void PrintPageSetup(Printer &printer, int orientation, int scaleMode, std::optional<int> lineWidth)
{
    printer.SetPaperSize(Printer::PaperA4);
    printer.SetOrientation(orientation);
    printer.SetDrawStyle(DrawSolid);
    printer.SetScaleMode(scaleMode);
    if (lineWidth)
        printer.SetDrawWidth(*lineWidth);
}

bool PrintSheet(Printer &printer, PrintFailureTail tail, const std::function<void(Printer &)> &draw,
                const std::function<void(Printer &)> &closing)
{
    // Every failed sheet tells the teacher; only a kept page spares the message.
    const PrintFailureTail keepOrEnd =
        tail == PrintFailureTail::KeepWhatWasDrawn ? PrintFailureTail::KeepWhatWasDrawn : PrintFailureTail::EndQuietly;
    std::function<void()> closingStep;
    if (closing)
        closingStep = [&] { closing(printer); };
    const PrintResult result = runPrint(printer, keepOrEnd, [&] { draw(printer); }, closingStep);
    if (result.outcome == PrintOutcome::Abandoned)
        tellFailure(result);
    return result.outcome != PrintOutcome::Abandoned;
}

} // namespace rt
