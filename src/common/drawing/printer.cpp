#include "common/drawing/printer.h"

#include "common/clock.h"
#include "common/drawing/print_system.h"
#include "common/file_errors.h"
#include "common/messagebox.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace rt {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double PointsPerTwip = 1.0 / 20.0;
constexpr int MaxPdfCandidates = 1000;

QPageLayout::Orientation pageOrientation(int orientation)
{
    return orientation == Printer::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Who did not answer, or could not be reached: the printer that last answered on this print server, else the server.
QString silentPrinterName(const QString &lastPrinter, const QString &lastPrinterServer)
{
    if (lastPrinter.isEmpty() || lastPrinterServer != PrintServerName())
        return QStringLiteral("印刷サーバー「%1」").arg(PrintServerName());
    return QStringLiteral("プリンター「%1」").arg(lastPrinter);
}

// Why a print became a PDF, as the start of the notice.
const QString NoPrinterSet = QStringLiteral("プリンターが設定されていないため");

QString didNotAnswer(const QString &who)
{
    return QStringLiteral("%1が応答しなかったため").arg(who);
}

QString couldNotReach(const QString &who)
{
    return QStringLiteral("%1に接続できなかったため").arg(who);
}

QString pdfNotice(const QString &path, const QString &whyPdf, const QString &cause)
{
    const QString notice =
        QStringLiteral("%1、印刷した内容をPDFファイル「%2」に保存しました。").arg(whyPdf, QDir::toNativeSeparators(path));
    return cause.isEmpty() ? notice : notice + QStringLiteral("(%1)").arg(cause);
}

QString jobFailedReason(const QString &printer)
{
    return QStringLiteral("プリンター「%1」は印刷を受け付けましたが印刷できなかったため").arg(printer);
}

QString jobWaitingMessage(const QString &printer, const QString &cause)
{
    return QStringLiteral("印刷はプリンター「%1」の順番待ちに入っています。(%2)").arg(printer, cause);
}

// A job given up on (its sheet saved as a PDF) that the printer printed all the same.
QString printedAnywayMessage(const QString &printer, const QString &pdfPath)
{
    const QString printed = QStringLiteral("プリンター「%1」は遅れて応答し、印刷しました。").arg(printer);
    if (pdfPath.isEmpty())
        return printed;
    return printed + QStringLiteral("保存したPDFファイル「%1」もそのまま残っています。").arg(QDir::toNativeSeparators(pdfPath));
}

// Why the sheet of a job the printer took is saved: the server cannot tell how it ended.
QString untraceableReason(const QString &printer)
{
    return QStringLiteral("プリンター「%1」は印刷を受け付けましたが、印刷できたかどうかを印刷サーバーから知ることができないため")
        .arg(printer);
}

// Why the sheet of a job still followed is saved: the program ends before the job's end is known.
QString endingReason(const QString &printer)
{
    return QStringLiteral("プリンター「%1」は印刷を受け付けましたが、印刷が終わる前にプログラムを終了するため").arg(printer);
}

// A job given up on (its sheet saved as a PDF) whose end the server cannot tell.
QString givenUpUntraceableMessage(const QString &printer, const QString &pdfPath)
{
    const QString told =
        QStringLiteral("プリンター「%1」は遅れて応答しましたが、印刷できたかどうかは印刷サーバーから知ることができません。")
            .arg(printer);
    if (pdfPath.isEmpty())
        return told;
    return told + QStringLiteral("印刷した内容はPDFファイル「%1」に保存してあります。").arg(QDir::toNativeSeparators(pdfPath));
}

const QString ServerGone = QStringLiteral("印刷サーバーが見つかりませんでした");

// Why a print became a PDF with the cause, as the start of a sentence.
QString whyWithCause(const QString &whyPdf, const QString &cause)
{
    return cause.isEmpty() ? whyPdf : whyPdf + QStringLiteral("(%1)").arg(cause);
}

// The unprintable edges of a landscape page: the paper turned a quarter counter-clockwise
// under the drawing, as the print system turns a landscape job.
QMarginsF turnedMargins(const QMarginsF &portrait, int orientation)
{
    if (orientation != Printer::Landscape)
        return portrait;
    return QMarginsF(portrait.bottom(), portrait.left(), portrait.top(), portrait.right());
}

const QMarginsF PdfMargins = QMarginsF(Printer::PdfMarginTwips, Printer::PdfMarginTwips, Printer::PdfMarginTwips,
                                       Printer::PdfMarginTwips) * PointsPerTwip;

// The sheet could not be saved: why it was to be a PDF (with its cause, or nothing when PDFs
// were asked for), where, and why the saving failed.
[[noreturn]] void failPdfSave(const QString &whyPdf, const QDir &dir, const QString &cause)
{
    const QString made = QStringLiteral("印刷した内容をPDFファイルにしましたが、フォルダー「%1」に保存できませんでした。(%2)")
                             .arg(QDir::toNativeSeparators(dir.absolutePath()), cause);
    throw PdfSaveError(whyPdf.isEmpty() ? made : whyPdf + QStringLiteral("、") + made);
}

// Writes the bytes to a new file of the folder under the first free candidate name; never
// opens an existing file. Returns the path, or throws PdfSaveError saying `whyPdf` too.
QString writeNewPdf(const QString &folder, const QDateTime &when, const QByteArray &bytes, const QString &whyPdf)
{
    const QDir dir(QDir(folder.isEmpty() ? RunningFolderPath() : folder).absolutePath());
    for (int candidate = 1; candidate <= MaxPdfCandidates; ++candidate) {
        const QString path = dir.filePath(PdfFileName(when, candidate));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(path))
                continue;
            failPdfSave(whyPdf, dir, FileFailureCause(path, FileUse::Write, file));
        }
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        const QString cause = FileFailureCause(path, FileUse::Write, file);
        file.close();
        if (!written) {
            QFile::remove(path);
            failPdfSave(whyPdf, dir, cause);
        }
        return path;
    }
    failPdfSave(whyPdf, dir, QStringLiteral("同じ時刻の名前のファイルがすでに%1個あります").arg(MaxPdfCandidates));
}

} // namespace

QString PdfFileName(const QDateTime &when, int candidate)
{
    const QString stem = QStringLiteral("sansu-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (candidate <= 1)
        return stem + QStringLiteral(".pdf");
    return stem + QStringLiteral("-%1.pdf").arg(candidate);
}

struct Printer::Job {
    Destination destination;
    PageGeometry page;
    int orientation = Portrait;
    QBuffer pdfBuffer;
    std::unique_ptr<QPdfWriter> pdfWriter;
    QPainter painter;
    RecordedDocument recording;

    ~Job()
    {
        if (painter.isActive())
            painter.end();
    }
};

Printer &Printer::Instance()
{
    // Never destroyed: the printer must outlive every window that prints, and has nothing
    // to release at exit (a job never outlasts the handler that prints it).
    static Printer *const instance = new Printer;
    return *instance;
}

Printer::Printer()
    : Surface(DefaultFontName, DefaultFontSize)
{
}

Printer::~Printer()
{
    KillDoc();
}

// ---- page set-up

void Printer::SetPaperSize(int paperSize)
{
    checkOperation();
    if (paperSize != PaperA4)
        throw DrawError(QStringLiteral("unsupported paper size %1").arg(paperSize));
}

void Printer::SetOrientation(int orientation)
{
    checkOperation();
    if (orientation != Portrait && orientation != Landscape)
        throw DrawError(QStringLiteral("unknown orientation %1").arg(orientation));
    m_orientation = orientation;
}

void Printer::SetColorMode(int colorMode)
{
    checkOperation();
    if (colorMode != Monochrome && colorMode != Colour)
        throw DrawError(QStringLiteral("unknown colour mode %1").arg(colorMode));
    m_colorMode = colorMode;
}

double Printer::Width() const
{
    const PageGeometry page = geometry();
    return page.paperPixels.width() * TwipsPerInch / page.dpi;
}

double Printer::Height() const
{
    const PageGeometry page = geometry();
    return page.paperPixels.height() * TwipsPerInch / page.dpi;
}

QSizeF Printer::PrintableTwips(int orientation) const
{
    const PageGeometry page = geometryOf(currentMargins(), orientation);
    return page.printablePixels * (TwipsPerInch / page.dpi);
}

// ---- where a print goes

void Printer::BeginPrint()
{
    if (m_busy)
        return;
    m_busy = std::make_unique<BusyScope>();
    if (!m_job)
        m_destination = outputDestination();
}

void Printer::EndPrint()
{
    if (!m_job)
        m_destination.reset();
    m_busy.reset();
}

// Where a job goes; for the automatic output, as the print system answers now.
Printer::Destination Printer::outputDestination()
{
    switch (m_output) {
    case PrinterOutput::Recording: return {Target::Recording, {}, PdfMargins, {}, {}};
    case PrinterOutput::Pdf: return {Target::Pdf, {}, PdfMargins, {}, {}};
    case PrinterOutput::Automatic: break;
    }
    return askPrintSystem();
}

// The default printer when the print system names one; a PDF otherwise, saying why.
Printer::Destination Printer::askPrintSystem()
{
    const DefaultPrinterAnswer answer = AskDefaultPrinter();
    switch (answer.state) {
    case DefaultPrinterAnswer::State::Printer:
        m_printerName = answer.printer;
        m_printerServer = PrintServerName();
        m_printerMargins = answer.margins.value_or(PdfMargins);
        return {Target::SystemPrinter, answer.printer, *m_printerMargins, {}, {}};
    case DefaultPrinterAnswer::State::NoAnswer:
        return {Target::Pdf, {}, PdfMargins, didNotAnswer(silentPrinterName(m_printerName, m_printerServer)), {}};
    case DefaultPrinterAnswer::State::Unreachable:
        return {Target::Pdf, {}, PdfMargins, couldNotReach(silentPrinterName(m_printerName, m_printerServer)),
                answer.reason};
    case DefaultPrinterAnswer::State::NoServer:
        // A server that answered before has gone; else none is set up here.
        if (!m_printerName.isEmpty() && m_printerServer == PrintServerName())
            return {Target::Pdf, {}, PdfMargins, couldNotReach(silentPrinterName(m_printerName, m_printerServer)),
                    ServerGone};
        break;
    case DefaultPrinterAnswer::State::NoPrinter:
        break;
    }
    m_printerMargins.reset();
    return {Target::Pdf, {}, PdfMargins, NoPrinterSet, {}};
}

// The printable area the print system last told, for the automatic output.
QMarginsF Printer::knownMargins() const
{
    if (m_output == PrinterOutput::Automatic && m_printerMargins)
        return *m_printerMargins;
    return PdfMargins;
}

// The printable area of the print under way (where the print system said it goes), else the
// one it last told.
QMarginsF Printer::currentMargins() const
{
    if (m_job)
        return m_job->destination.margins;
    return m_destination ? m_destination->margins : knownMargins();
}

QPageLayout Printer::pageLayout(const QMarginsF &margins, int orientation) const
{
    return QPageLayout(QPageSize(QPageSize::A4), pageOrientation(orientation), turnedMargins(margins, orientation),
                       QPageLayout::Point);
}

Printer::PageGeometry Printer::geometryOf(const QMarginsF &margins, int orientation) const
{
    const QPageLayout layout = pageLayout(margins, orientation);
    PageGeometry page;
    const int dpi = static_cast<int>(page.dpi);
    page.paperPixels = QSizeF(layout.fullRectPixels(dpi).size());
    page.printablePixels = QSizeF(layout.paintRectPixels(dpi).size());
    return page;
}

Printer::PageGeometry Printer::geometry() const
{
    if (m_job)
        return m_job->page;
    return geometryOf(currentMargins(), m_orientation);
}

QSizeF Printer::deviceSize() const
{
    return geometry().printablePixels;
}

double Printer::deviceDpi() const
{
    return geometry().dpi;
}

// ---- jobs

void Printer::checkOperation()
{
    if (!m_operationsBeforeFailure)
        return;
    if (*m_operationsBeforeFailure > 0) {
        --*m_operationsBeforeFailure;
        return;
    }
    failJob(QStringLiteral("the printer is not available"));
}

void Printer::failJob(const QString &why)
{
    KillDoc();
    throw PrinterError(why);
}

void Printer::openDocument()
{
    // A job begun outside a print decides where it goes as a print does when it begins.
    if (!m_destination)
        m_destination = outputDestination();
    auto job = std::make_unique<Job>();
    job->destination = *m_destination;
    job->page = geometryOf(job->destination.margins, m_orientation);
    job->orientation = m_orientation;
    switch (job->destination.target) {
    case Target::Recording:
        job->recording.pages.emplace_back();
        break;
    case Target::Pdf:
    case Target::SystemPrinter:
        // A job for the system printer is drawn as a PDF too, within the printer's printable
        // area, and handed to the print system whole when it ends.
        job->pdfBuffer.open(QIODevice::WriteOnly);
        job->pdfWriter = std::make_unique<QPdfWriter>(&job->pdfBuffer);
        job->pdfWriter->setResolution(static_cast<int>(job->page.dpi));
        job->pdfWriter->setPageLayout(pageLayout(job->destination.margins, m_orientation));
        job->pdfWriter->setCreator(ApplicationTitle);
        if (!job->painter.begin(job->pdfWriter.get()))
            throw PrinterError(QStringLiteral("cannot start the PDF"));
        break;
    }
    m_job = std::move(job);
}

QPainter *Printer::beginPaint()
{
    checkOperation();
    if (!m_job)
        openDocument();
    if (m_job->destination.target == Target::Recording)
        return nullptr;
    // Nothing reaches beyond the printable area: a printer clips there, and the PDF agrees.
    const QRectF printable(QPointF(0, 0), m_job->page.printablePixels);
    if (m_job->painter.clipBoundingRect() != printable)
        m_job->painter.setClipRect(printable);
    return &m_job->painter;
}

void Printer::recorded(const DrawRecord &record)
{
    if (m_job && m_job->destination.target == Target::Recording)
        m_job->recording.pages.back().add(record);
}

void Printer::NewPage()
{
    checkOperation();
    if (!m_job)
        openDocument();
    switch (m_job->destination.target) {
    case Target::Recording:
        m_job->recording.pages.emplace_back();
        break;
    case Target::Pdf:
    case Target::SystemPrinter:
        m_job->pdfWriter->setPageLayout(pageLayout(m_job->destination.margins, m_orientation));
        if (!m_job->pdfWriter->newPage())
            failJob(QStringLiteral("cannot begin a new page"));
        break;
    }
    m_job->page = geometryOf(m_job->destination.margins, m_orientation);
    resetCurrentPoint();
    if (Recorder())
        Recorder()->add(makeRecord(DrawKind::NewPage, {}, QColor()));
}

void Printer::closeJob()
{
    m_job.reset();
    if (!m_busy)
        m_destination.reset();
    resetCurrentPoint();
}

void Printer::EndDoc()
{
    if (!m_job)
        return;
    checkOperation();
    const Destination destination = m_job->destination;
    if (destination.target == Target::Recording) {
        m_recordedDocuments.push_back(std::move(m_job->recording));
        closeJob();
        return;
    }
    const bool ended = m_job->painter.end();
    if (!ended)
        failJob(QStringLiteral("the printer did not accept the job"));
    m_job->pdfWriter.reset();
    const QByteArray pdf = m_job->pdfBuffer.data();
    const int orientation = m_job->orientation;
    closeJob();
    if (destination.target == Target::SystemPrinter)
        sendToSystemPrinter(pdf, destination.printerName, orientation);
    else
        finishPdf(pdf, destination.whyPdf, destination.cause);
}

// A job the print system refuses is told; one that cannot reach it, or whose document it does
// not confirm, goes to a PDF instead. An accepted job is the printer's, followed in the
// background.
void Printer::sendToSystemPrinter(const QByteArray &pdf, const QString &printerName, int orientation)
{
    const PrintJobRequest job{printerName, ApplicationTitle, orientation == Landscape, m_colorMode == Monochrome};
    // What the teacher was told of a job given up on, for what is told of it later.
    const auto notice = std::make_shared<PrintNotice>();
    const JobSubmission sent = SubmitPdfJob(job, pdf, [printerName, notice](const JobOutcome &outcome) {
        tellGivenUpJob(outcome, printerName, *notice);
    });
    switch (sent.state) {
    case JobSubmission::State::Accepted:
        followInBackground(printerName, sent, pdf);
        return;
    case JobSubmission::State::Refused:
        throw PrintJobRefusedError(QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。(%2)")
                                       .arg(printerName, sent.reason));
    case JobSubmission::State::Unreachable:
        finishPdfOfPrint(pdf, couldNotReach(QStringLiteral("プリンター「%1」").arg(printerName)), sent.reason, {},
                         *notice);
        return;
    case JobSubmission::State::NoAnswer:
        finishPdfOfPrint(pdf, didNotAnswer(QStringLiteral("プリンター「%1」").arg(printerName)), {}, {}, *notice);
        return;
    }
}

void Printer::finishPdfOfPrint(const QByteArray &pdf, const QString &whyPdf, const QString &cause,
                               const QString &pdfFolder, PrintNotice &notice)
{
    try {
        finishPdf(pdf, whyPdf, cause, pdfFolder, &notice);
    } catch (PdfSaveError &error) {
        error.setBox(notice.box);
        throw;
    }
}

// What became of a job given up on, whose sheet was saved as a PDF: it printed all the same,
// or nobody can tell.
// Its box replaces the one that told the sheet saved: one print, one box, telling its final
// outcome. Told before that box was shown, it is shown in its place.
void Printer::tellGivenUpJob(const JobOutcome &outcome, const QString &printerName, PrintNotice &notice)
{
    QString text;
    if (outcome.state == JobOutcome::State::PrintedAnyway)
        text = printedAnywayMessage(printerName, notice.pdfPath);
    else if (outcome.state == JobOutcome::State::Untraceable)
        text = givenUpUntraceableMessage(printerName, notice.pdfPath);
    if (text.isEmpty())
        return;
    if (notice.beingShown) {
        notice.later = text;
        return;
    }
    notice.box->show(text, MsgButtons::Ok, MsgIcon::Information);
}

// The job is the printer's: the print is over for the window. The sheet stays with the follower
// until the job ends, so that a job that fails later still leaves its PDF.
void Printer::followInBackground(const QString &printerName, const JobSubmission &job, const QByteArray &pdf)
{
    const QString pdfFolder = QDir(m_pdfFolder.isEmpty() ? RunningFolderPath() : m_pdfFolder).absolutePath();
    const auto notice = std::make_shared<PrintNotice>();
    FollowJobInBackground(printerName, job, [this, printerName, pdf, pdfFolder, notice](const JobOutcome &outcome) {
        tellFollowedJob(outcome, printerName, pdf, pdfFolder, *notice);
    });
}

// Told whatever the windows have done since the print: a job held or waiting on a paused
// printer; one that failed, or whose end cannot be known, whose sheet is saved as a PDF (its box
// replacing the one that told it waiting).
void Printer::tellFollowedJob(const JobOutcome &outcome, const QString &printerName, const QByteArray &pdf,
                              const QString &pdfFolder, PrintNotice &notice)
{
    try {
        switch (outcome.state) {
        case JobOutcome::State::Waiting:
            notice.box->show(jobWaitingMessage(printerName, outcome.reason), MsgButtons::Ok, MsgIcon::Information);
            return;
        case JobOutcome::State::PrintedAnyway:
            return;
        case JobOutcome::State::Untraceable:
            finishPdf(pdf, untraceableReason(printerName), {}, pdfFolder, &notice);
            return;
        case JobOutcome::State::Failed:
            finishPdf(pdf, jobFailedReason(printerName), outcome.reason, pdfFolder, &notice);
            return;
        case JobOutcome::State::ProgramEnding:
            finishPdf(pdf, endingReason(printerName), outcome.reason, pdfFolder, &notice);
            return;
        }
    } catch (const PdfSaveError &error) {
        notice.box->show(error.message());
    }
}

void Printer::finishPdf(const QByteArray &pdf, const QString &whyPdf, const QString &cause, const QString &pdfFolder,
                        PrintNotice *notice)
{
    m_lastPdfPath = writeNewPdf(pdfFolder.isEmpty() ? m_pdfFolder : pdfFolder, Now(), pdf, whyWithCause(whyPdf, cause));
    PrintNotice own;
    PrintNotice &told = notice ? *notice : own;
    told.pdfPath = m_lastPdfPath;
    told.beingShown = true;
    BusyScope::DiscardQueuedInput();
    told.beingShown = false;
    const QString text = told.later.isEmpty() ? pdfNotice(m_lastPdfPath, whyPdf, cause) : told.later;
    told.box->show(text, MsgButtons::Ok, MsgIcon::Information);
}

void Printer::KillDoc()
{
    if (!m_job)
        return;
    closeJob();
}

// ---- settings and test hooks

void Printer::SetOutput(PrinterOutput output, const QString &pdfFolder)
{
    KillDoc();
    m_output = output;
    m_pdfFolder = pdfFolder;
    m_destination.reset();
}

void Printer::SimulateFailure(std::optional<int> operationsBeforeFailure)
{
    m_operationsBeforeFailure = operationsBeforeFailure;
}

void Printer::RestoreDefaults()
{
    KillDoc();
    m_orientation = Portrait;
    m_colorMode = Colour;
    SetScaleMode(ScaleTwips);
    SetForeColor(Qt::black);
    SetBackColor(Qt::white);
    SetFillColor(Qt::black);
    SetFillStyle(FillTransparent);
    SetDrawWidth(1);
    SetDrawStyle(DrawSolid);
    SetFontName(DefaultFontName);
    SetFontSize(DefaultFontSize);
    SetFontBold(false);
    resetCurrentPoint();
}

ScopedPrinterOutput::ScopedPrinterOutput(PrinterOutput output, const QString &pdfFolder)
{
    Printer &printer = Printer::Instance();
    printer.SimulateFailure(std::nullopt);
    printer.RestoreDefaults();
    printer.ClearRecordedDocuments();
    printer.SetOutput(output, pdfFolder);
}

ScopedPrinterOutput::~ScopedPrinterOutput()
{
    Printer &printer = Printer::Instance();
    printer.SimulateFailure(std::nullopt);
    printer.RestoreDefaults();
    printer.ClearRecordedDocuments();
    printer.SetOutput(PrinterOutput::Automatic);
}

} // namespace rt
