#include "common/drawing/printer.h"

#include "common/clock.h"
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

QString pdfNotice(const QString &path)
{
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
        case PrinterOutput::Automatic:
            m_resolvedTarget = QPrinterInfo::defaultPrinter().isNull() ? Target::Pdf : Target::SystemPrinter;
            break;
        }
    }
    return *m_resolvedTarget;
}

QPageLayout Printer::pdfLayout(int orientation) const
{
    const double margin = PdfMarginTwips * PointsPerTwip;
    return QPageLayout(QPageSize(QPageSize::A4), pageOrientation(orientation),
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

QPrinter &Printer::systemPrinter(int orientation) const
{
    if (!m_systemPrinter)
        m_systemPrinter = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    m_systemPrinter->setPageSize(QPageSize(QPageSize::A4));
    m_systemPrinter->setPageOrientation(pageOrientation(orientation));
    m_systemPrinter->setColorMode(m_colorMode == Colour ? QPrinter::Color : QPrinter::GrayScale);
    return *m_systemPrinter;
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
    switch (job->target) {
    case Target::Recording:
        job->recording.pages.emplace_back();
        break;
    case Target::Pdf:
        job->pdfBuffer.open(QIODevice::WriteOnly);
        job->pdfWriter = std::make_unique<QPdfWriter>(&job->pdfBuffer);
        job->pdfWriter->setResolution(static_cast<int>(PdfDpi));
        job->pdfWriter->setPageLayout(pdfLayout(m_orientation));
        job->pdfWriter->setCreator(ApplicationTitle);
        if (!job->painter.begin(job->pdfWriter.get()))
            throw PrinterError(QStringLiteral("cannot start the PDF"));
        break;
    case Target::SystemPrinter:
        systemPrinter().setDocName(ApplicationTitle);
        if (!job->painter.begin(&systemPrinter()))
            throw PrinterError(QStringLiteral("cannot start a job on the printer"));
        break;
    }
    m_job = std::move(job);
}

QPainter *Printer::beginPaint()
{
    checkOperation();
    if (!m_job)
        openDocument();
    return m_job->target == Target::Recording ? nullptr : &m_job->painter;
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
        m_job->pdfWriter->setPageLayout(pdfLayout(m_orientation));
        if (!m_job->pdfWriter->newPage())
            failJob(QStringLiteral("cannot begin a new page"));
        break;
    case Target::SystemPrinter:
        if (!systemPrinter().newPage())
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
    if (jobTarget == Target::SystemPrinter) {
        closeJob();
        return;
    }
    m_job->pdfWriter.reset();
    const QByteArray pdf = m_job->pdfBuffer.data();
    closeJob();
    finishPdf(pdf);
}

void Printer::finishPdf(const QByteArray &pdf)
{
    m_lastPdfPath = writeNewPdf(m_pdfFolder, Now(), pdf);
    MsgBox(pdfNotice(m_lastPdfPath), MsgButtons::Ok, MsgIcon::Information);
}

void Printer::KillDoc()
{
    if (!m_job)
        return;
    if (m_job->target == Target::SystemPrinter)
        systemPrinter().abort();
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
