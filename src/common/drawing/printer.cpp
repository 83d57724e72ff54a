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
#include <QPrinter>
#include <QPrinterInfo>

namespace rt {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double PointsPerTwip = 1.0 / 20.0;
constexpr int MaxPdfCandidates = 1000;

QPageLayout::Orientation pageOrientation(int orientation)
{
    return orientation == Printer::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Who did not answer: the printer that last answered on this print server, else the server.
QString silentPrinterName(const QString &lastPrinter, const QString &lastPrinterServer)
{
    if (lastPrinter.isEmpty() || lastPrinterServer != PrintServerName())
        return QStringLiteral("印刷サーバー「%1」").arg(PrintServerName());
    return QStringLiteral("プリンター「%1」").arg(lastPrinter);
}

QString pdfNotice(const QString &path, const QString &silentPrinter)
{
    if (!silentPrinter.isEmpty())
        return QStringLiteral("%1が応答しなかったため、印刷した内容をPDFファイル「%2」に保存しました。")
            .arg(silentPrinter, QDir::toNativeSeparators(path));
    return QStringLiteral("プリンターが設定されていないため、印刷した内容をPDFファイル「%1」に保存しました。")
        .arg(QDir::toNativeSeparators(path));
}

[[noreturn]] void failPdfSave(const QDir &dir, const QString &cause)
{
    throw PdfSaveError(QStringLiteral("プリンターが設定されていないため印刷した内容をPDFファイルにしましたが、"
                                      "フォルダー「%1」に保存できませんでした。(%2)")
                           .arg(QDir::toNativeSeparators(dir.absolutePath()), cause));
}

// Writes the bytes to a new file of the folder under the first free candidate name; never
// opens an existing file. Returns the path, or throws PrinterError.
QString writeNewPdf(const QString &folder, const QDateTime &when, const QByteArray &bytes)
{
    const QDir dir(QDir(folder.isEmpty() ? RunningFolderPath() : folder).absolutePath());
    for (int candidate = 1; candidate <= MaxPdfCandidates; ++candidate) {
        const QString path = dir.filePath(PdfFileName(when, candidate));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(path))
                continue;
            failPdfSave(dir, FileFailureCause(path, FileUse::Write, file));
        }
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        const QString cause = FileFailureCause(path, FileUse::Write, file);
        file.close();
        if (!written) {
            QFile::remove(path);
            failPdfSave(dir, cause);
        }
        return path;
    }
    failPdfSave(dir, QStringLiteral("同じ時刻の名前のファイルがすでに%1個あります").arg(MaxPdfCandidates));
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
    Target target = Target::Recording;
    PageGeometry page;
    QString printerName;   // the system printer the job goes to
    int orientation = Portrait;
    QString silentPrinter; // who did not answer, when the job goes to a PDF in its place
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
    const PageGeometry page = geometryOf(target(), orientation);
    return page.printablePixels * (TwipsPerInch / page.dpi);
}

// ---- geometry of the device jobs go to

Printer::Target Printer::target() const
{
    if (!m_resolvedTarget) {
        switch (m_output) {
        case PrinterOutput::Recording: m_resolvedTarget = Target::Recording; break;
        case PrinterOutput::Pdf: m_resolvedTarget = Target::Pdf; break;
        case PrinterOutput::Automatic: m_resolvedTarget = askPrintSystem(); break;
        }
    }
    return *m_resolvedTarget;
}

// The default printer when the print system names one that Qt knows too; a PDF otherwise,
// noting who did not answer when the print system was silent.
Printer::Target Printer::askPrintSystem() const
{
    m_silentPrinter.clear();
    const DefaultPrinterAnswer answer = AskDefaultPrinter();
    switch (answer.state) {
    case DefaultPrinterAnswer::State::Printer:
        if (QPrinterInfo::printerInfo(answer.printer).isNull())
            return Target::Pdf;
        m_printerName = answer.printer;
        m_printerServer = PrintServerName();
        return Target::SystemPrinter;
    case DefaultPrinterAnswer::State::NoAnswer:
        m_silentPrinter = silentPrinterName(m_printerName, m_printerServer);
        return Target::Pdf;
    case DefaultPrinterAnswer::State::NoPrinter:
        break;
    }
    return Target::Pdf;
}

QPageLayout Printer::pdfLayout(int orientation) const
{
    const double margin = PdfMarginTwips * PointsPerTwip;
    return QPageLayout(QPageSize(QPageSize::A4), pageOrientation(orientation),
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

QPrinter &Printer::systemPrinter(int orientation) const
{
    if (!m_systemPrinter || m_systemPrinter->printerName() != m_printerName)
        m_systemPrinter =
            std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_printerName), QPrinter::HighResolution);
    m_systemPrinter->setPageSize(QPageSize(QPageSize::A4));
    m_systemPrinter->setPageOrientation(pageOrientation(orientation));
    m_systemPrinter->setColorMode(m_colorMode == Colour ? QPrinter::Color : QPrinter::GrayScale);
    return *m_systemPrinter;
}

QPageLayout Printer::pageLayoutOf(Target target, int orientation) const
{
    return target == Target::SystemPrinter ? systemPrinter(orientation).pageLayout() : pdfLayout(orientation);
}

Printer::PageGeometry Printer::geometryOf(Target target, int orientation) const
{
    PageGeometry page;
    QPageLayout layout = pdfLayout(orientation);
    if (target == Target::SystemPrinter) {
        QPrinter &printer = systemPrinter(orientation);
        page.dpi = printer.resolution();
        layout = printer.pageLayout();
    }
    const int dpi = static_cast<int>(page.dpi);
    page.paperPixels = QSizeF(layout.fullRectPixels(dpi).size());
    page.printablePixels = QSizeF(layout.paintRectPixels(dpi).size());
    return page;
}

Printer::PageGeometry Printer::geometry() const
{
    return m_job ? m_job->page : geometryOf(target());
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
    auto job = std::make_unique<Job>();
    job->target = target();
    job->page = geometryOf(job->target);
    job->printerName = m_printerName;
    job->orientation = m_orientation;
    job->silentPrinter = m_silentPrinter;
    switch (job->target) {
    case Target::Recording:
        job->recording.pages.emplace_back();
        break;
    case Target::Pdf:
    case Target::SystemPrinter:
        // A job for the system printer is drawn on the printer's page at its resolution as a
        // PDF too, and handed to the print system whole when it ends.
        job->pdfBuffer.open(QIODevice::WriteOnly);
        job->pdfWriter = std::make_unique<QPdfWriter>(&job->pdfBuffer);
        job->pdfWriter->setResolution(static_cast<int>(job->page.dpi));
        job->pdfWriter->setPageLayout(pageLayoutOf(job->target, m_orientation));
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
    if (m_job->target == Target::Recording)
        return nullptr;
    // Nothing reaches beyond the printable area: a printer clips there, and the PDF agrees.
    const QRectF printable(QPointF(0, 0), m_job->page.printablePixels);
    if (m_job->painter.clipBoundingRect() != printable)
        m_job->painter.setClipRect(printable);
    return &m_job->painter;
}

void Printer::recorded(const DrawRecord &record)
{
    if (m_job && m_job->target == Target::Recording)
        m_job->recording.pages.back().add(record);
}

void Printer::NewPage()
{
    checkOperation();
    if (!m_job)
        openDocument();
    switch (m_job->target) {
    case Target::Recording:
        m_job->recording.pages.emplace_back();
        break;
    case Target::Pdf:
    case Target::SystemPrinter:
        m_job->pdfWriter->setPageLayout(pageLayoutOf(m_job->target, m_orientation));
        if (!m_job->pdfWriter->newPage())
            failJob(QStringLiteral("cannot begin a new page"));
        break;
    }
    m_job->page = geometryOf(m_job->target);
    resetCurrentPoint();
    if (Recorder())
        Recorder()->add(makeRecord(DrawKind::NewPage, {}, QColor()));
}

void Printer::closeJob()
{
    m_job.reset();
    m_resolvedTarget.reset();
    resetCurrentPoint();
}

void Printer::EndDoc()
{
    if (!m_job)
        return;
    checkOperation();
    const Target jobTarget = m_job->target;
    if (jobTarget == Target::Recording) {
        m_recordedDocuments.push_back(std::move(m_job->recording));
        closeJob();
        return;
    }
    const bool ended = m_job->painter.end();
    if (!ended)
        failJob(QStringLiteral("the printer did not accept the job"));
    m_job->pdfWriter.reset();
    const QByteArray pdf = m_job->pdfBuffer.data();
    const QString printerName = m_job->printerName;
    const int orientation = m_job->orientation;
    const QString silentPrinter = m_job->silentPrinter;
    closeJob();
    if (jobTarget == Target::SystemPrinter)
        sendToSystemPrinter(pdf, printerName, orientation);
    else
        finishPdf(pdf, silentPrinter);
}

// A job the print system refuses is told; one it does not answer for goes to a PDF instead.
void Printer::sendToSystemPrinter(const QByteArray &pdf, const QString &printerName, int orientation)
{
    const PrintJobRequest job{printerName, ApplicationTitle, orientation == Landscape, m_colorMode == Monochrome};
    const JobSubmission sent = SubmitPdfJob(job, pdf);
    switch (sent.state) {
    case JobSubmission::State::Accepted:
        return;
    case JobSubmission::State::Refused:
        throw PrintJobRefusedError(QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。(%2)")
                                       .arg(printerName, sent.reason));
    case JobSubmission::State::NoAnswer:
        finishPdf(pdf, QStringLiteral("プリンター「%1」").arg(printerName));
        return;
    }
}

void Printer::finishPdf(const QByteArray &pdf, const QString &silentPrinter)
{
    m_lastPdfPath = writeNewPdf(m_pdfFolder, Now(), pdf);
    MsgBox(pdfNotice(m_lastPdfPath, silentPrinter), MsgButtons::Ok, MsgIcon::Information);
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
    m_resolvedTarget.reset();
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
