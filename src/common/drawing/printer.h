#pragma once
// The one printer of the process. Its settings (scale, orientation, line width and style,
// colours, font) stay from one job to the next, whichever window printed last.
//
// A job starts with the first thing drawn, may add pages (NewPage), and ends with EndDoc,
// which sends it out, or KillDoc, which abandons it. Every job is drawn as a PDF at 600 dpi
// (so a line is as wide in points on paper as in the program's own PDF), on A4 within the
// printable area of the device it goes to.
//
// Each print asks the print system afresh, once when it begins, where it goes
// (common/drawing/print_system.h, never waiting beyond its bound): to the system's default
// printer when one is set, handed over as one job; otherwise the job is saved as a PDF file
// (240-twip hard margins, like a typical printer) named from the date and time, in the folder
// the program runs in, never over an existing file, and the teacher is told the file's name
// and why (no printer set, or which printer or server did not answer or could not be reached).
// A job is the printer's once the server confirmed its whole document; anything less saves the
// sheet as a PDF (and the half-made job is canceled; should it print all the same, that is told
// too). An accepted job is followed in the background until the server tells its end: one that
// then waits in its queue (held, paused printer) is told once, one that ends canceled or aborted,
// or that the server stopped or holds for something nobody here can give, saves its sheet as a
// PDF then and says so in the server's words, one whose end the server cannot tell (it forgot
// the job without a word, its queue is gone, it offers no subscription) saves its sheet too and
// says that the printer took it but its end cannot be followed, and one still followed when the
// program ends (rt::EndPrintingWithTheProgram) saves its sheet then. Each print's later word
// replaces that print's box only. During a print the teacher's input is discarded
// (common/drawing/busy_scope.h). Tests can send jobs to a PDF folder of their own or only
// record them.
//
// A failure of the printer itself (a job that cannot start or be written) abandons the job
// and throws PrinterError; nothing is left open. A job the print system refuses throws
// PrintJobRefusedError, which names the printer and the cause.
// Coordinates start at the top-left corner of the printable area; ScaleWidth and ScaleHeight
// are its size, Width and Height the paper's.

#include "common/drawing/busy_scope.h"
#include "common/drawing/print_system.h"
#include "common/drawing/surface.h"
#include "common/fonts.h"
#include "common/messagebox.h"

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

enum class PrinterOutput {
    Automatic, // the default printer when one is set, else a PDF in the current folder
    Pdf,       // a PDF in the chosen folder
    Recording, // nothing printed; each ended job is kept as its pages' logs
};

struct RecordedDocument {
    std::vector<DrawingLog> pages;
};

// The name of the n-th candidate (1, 2, ...) for a PDF finished at the given time:
// "sansu-20261214-103015.pdf", then "sansu-20261214-103015-2.pdf" and so on.
QString PdfFileName(const QDateTime &when, int candidate);

class Printer final : public Surface {
public:
    static constexpr int PaperA4 = 9;
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;
    static constexpr int Monochrome = 1;
    static constexpr int Colour = 2;
    static constexpr double PdfDpi = 600.0;
    static constexpr double PdfMarginTwips = 240.0;
    static inline const QString &DefaultFontName = PrinterFontFamily;
    static constexpr double DefaultFontSize = 10.0;

    static Printer &Instance();
    ~Printer() override;

    int PaperSize() const { return PaperA4; }
    void SetPaperSize(int paperSize); // A4 (9) only
    int Orientation() const { return m_orientation; }
    void SetOrientation(int orientation); // applies from the next page begun
    int ColorMode() const { return m_colorMode; }
    void SetColorMode(int colorMode);
    // The full paper's width and height in twips.
    double Width() const;
    double Height() const;
    // The printable width and height in twips of an A4 page in the given orientation: during a
    // print, that of where the print goes (asked when it began), so that a sheet's checks made
    // inside its print are made on the page printed; outside one, as the print system last told
    // it (A4 within the PDF's margins until it has answered), for what a window shows. Asks
    // nothing, so it never waits.
    QSizeF PrintableTwips(int orientation) const;

    // A print runs from BeginPrint to EndPrint (common/sheet_helpers.h's RunPrint brackets every
    // print): BeginPrint asks the print system where it goes, and the answer holds until its job
    // ends; the teacher's input is discarded until EndPrint. Outside a print, the page is the
    // last one the print system told. No getter asks the print system.
    void BeginPrint();
    void EndPrint();

    void NewPage();
    // Ends and sends out the job; nothing happens when no job is open.
    void EndDoc();
    // Abandons the job: nothing is printed and no file is left. Never fails.
    void KillDoc();
    bool DocumentOpen() const { return m_job != nullptr; }

    // Where jobs go (abandons an open job). An empty folder means the current folder.
    void SetOutput(PrinterOutput output, const QString &pdfFolder = QString());
    PrinterOutput Output() const { return m_output; }
    // The file of the last job saved as PDF.
    QString LastPdfPath() const { return m_lastPdfPath; }
    // The jobs ended while recording, oldest first.
    const std::vector<RecordedDocument> &RecordedDocuments() const { return m_recordedDocuments; }
    void ClearRecordedDocuments() { m_recordedDocuments.clear(); }
    // Makes the printer fail, as a missing or broken one does: after the given number of
    // operations (page settings, drawing, new pages, ends of jobs) every further one throws
    // PrinterError until this is called with nullopt.
    void SimulateFailure(std::optional<int> operationsBeforeFailure);
    // Abandons any job and puts every setting back as at start-up (the output stays).
    void RestoreDefaults();

protected:
    QSizeF deviceSize() const override;
    double deviceDpi() const override;
    QPainter *beginPaint() override;
    void recorded(const DrawRecord &record) override;

private:
    enum class Target { SystemPrinter, Pdf, Recording };
    // Where a print goes, as the print system answered when it began.
    struct Destination {
        Target target = Target::Pdf;
        QString printerName;   // the system printer
        QMarginsF margins;     // unprintable edges of the portrait page, in points
        QString whyPdf;        // why a job for the automatic output becomes a PDF
        QString cause;         // the server's or the connection's word on it
    };
    struct PageGeometry {
        double dpi = PdfDpi;
        QSizeF paperPixels;
        QSizeF printablePixels;
    };
    struct Job;
    // What the teacher is told of one print: its box, which each later word on the print
    // replaces (and no other box), and the PDF its sheet was saved as.
    struct PrintNotice {
        std::shared_ptr<MsgBoxSlot> box = std::make_shared<MsgBoxSlot>();
        QString pdfPath;
        QString later;      // a later word that came while the PDF's box was being readied
        bool beingShown = false;
    };

    Printer();
    Destination outputDestination();
    Destination askPrintSystem();
    PageGeometry geometry() const;
    QPageLayout pageLayout(const QMarginsF &margins, int orientation) const;
    PageGeometry geometryOf(const QMarginsF &margins, int orientation) const;
    QMarginsF knownMargins() const;
    QMarginsF currentMargins() const;
    void checkOperation();
    void openDocument();
    void sendToSystemPrinter(const QByteArray &pdf, const QString &printerName, int orientation);
    void followInBackground(const QString &printerName, const JobSubmission &job, const QByteArray &pdf);
    void tellFollowedJob(const JobOutcome &outcome, const QString &printerName, const QByteArray &pdf,
                         const QString &pdfFolder, PrintNotice &notice);
    static void tellGivenUpJob(const JobOutcome &outcome, const QString &printerName, PrintNotice &notice);
    // Saves the sheet as a new PDF and tells the teacher, in the print's box when `notice` is given.
    void finishPdf(const QByteArray &pdf, const QString &whyPdf, const QString &cause = QString(),
                   const QString &pdfFolder = QString(), PrintNotice *notice = nullptr);
    // finishPdf for a print whose later words replace its box: a PDF that cannot be saved is
    // told in that box too.
    void finishPdfOfPrint(const QByteArray &pdf, const QString &whyPdf, const QString &cause,
                          const QString &pdfFolder, PrintNotice &notice);
    void closeJob();
    [[noreturn]] void failJob(const QString &why);

    PrinterOutput m_output = PrinterOutput::Automatic;
    QString m_pdfFolder;
    QString m_lastPdfPath;
    int m_orientation = Portrait;
    int m_colorMode = Colour;
    // The print under way: the teacher's input discarded, and where it goes.
    std::unique_ptr<BusyScope> m_busy;
    std::optional<Destination> m_destination;
    // What the print system last told: the default printer, its server and its printable
    // area. The printer is named when the server later does not answer.
    QString m_printerName;
    QString m_printerServer;
    std::optional<QMarginsF> m_printerMargins;
    std::unique_ptr<Job> m_job;
    std::vector<RecordedDocument> m_recordedDocuments;
    std::optional<int> m_operationsBeforeFailure;
};

// For tests: sends the printer's jobs to the given output for the scope, from start-up
// settings, and puts the printer back to start-up settings and automatic output after.
class ScopedPrinterOutput {
public:
    explicit ScopedPrinterOutput(PrinterOutput output, const QString &pdfFolder = QString());
    ~ScopedPrinterOutput();
    ScopedPrinterOutput(const ScopedPrinterOutput &) = delete;
    ScopedPrinterOutput &operator=(const ScopedPrinterOutput &) = delete;

    Printer &printer() const { return Printer::Instance(); }
};

} // namespace rt
