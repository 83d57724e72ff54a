// Asking the print server for its default printer and that printer's printable A4 area.

#include "common/drawing/print_server.h"
#include "common/drawing/print_system.h"
#include "common/drawing/within_bound.h"

#include <QFileInfo>

namespace rt {

using namespace printserver;

namespace {

constexpr double PointsPerHundredthMillimetre = 72.0 / 2540.0;
using State = DefaultPrinterAnswer::State;

std::optional<QMarginsF> printableA4Margins(const CupsLibrary &cups, http_t *http, cups_dest_t *dest)
{
    cups_dinfo_t *info = cups.cupsCopyDestInfo(http, dest);
    if (!info)
        return std::nullopt;
    cups_size_t size{};
    const bool known =
        cups.cupsGetDestMediaByName(http, dest, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
    cups.cupsFreeDestInfo(info);
    if (!known)
        return std::nullopt;
    return QMarginsF(size.left, size.top, size.right, size.bottom) * PointsPerHundredthMillimetre;
}

// Why a question got no answer: the server's own refusal (it asks who asks, say), or the
// connection lost.
QString whyNoAnswer(const CupsLibrary &cups)
{
    return ServerSaidNo(cups) ? ServerWords(cups) : ConnectionDropped;
}

// Why no default printer came: the server answers that none is set, or it did not answer;
// std::nullopt when it now answers that one is (the first question's connection was lost).
std::optional<DefaultPrinterAnswer> whyNoDefaultPrinter(const CupsLibrary &cups, http_t *http,
                                                        const WaitOutcome &outcome)
{
    const Answer answer(outcome.ranOut ? nullptr
                                       : cups.cupsDoRequest(http, cups.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (outcome.ranOut)
        return DefaultPrinterAnswer{State::NoAnswer, {}, {}, {}};
    if (!answer)
        return DefaultPrinterAnswer{State::Unreachable, {}, {}, whyNoAnswer(cups)};
    const ipp_status_t status = cups.ippGetStatusCode(answer.get());
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return DefaultPrinterAnswer{State::NoPrinter, {}, {}, {}};
    if (status <= IPP_STATUS_OK_CONFLICTING)
        return std::nullopt;
    return DefaultPrinterAnswer{State::Unreachable, {}, {}, ServerWords(cups)};
}

DefaultPrinterAnswer askDefaultPrinter(const CupsLibrary &cups, const PrintServer &server)
{
    WaitOutcome outcome;
    const Connection http = ConnectBounded(cups, server, outcome);
    if (!http) {
        if (outcome.ranOut)
            return {State::NoAnswer, {}, {}, {}};
        if (NoServerSetUp(server))
            return {State::NoServer, {}, {}, {}};
        const bool socketMissing = server.isSocket() && !QFileInfo::exists(QString::fromLocal8Bit(server.host));
        return {State::Unreachable, {}, {}, socketMissing ? ServerNotFound : ConnectionRefused};
    }
    cups_dest_t *dest = cups.cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!dest) {
        if (std::optional<DefaultPrinterAnswer> why = whyNoDefaultPrinter(cups, http.get(), outcome))
            return *why;
        // The server answers again on a new connection: ask once more.
        dest = cups.cupsGetNamedDest(http.get(), nullptr, nullptr);
        if (!dest)
            return outcome.ranOut ? DefaultPrinterAnswer{State::NoAnswer, {}, {}, {}}
                                  : DefaultPrinterAnswer{State::Unreachable, {}, {}, whyNoAnswer(cups)};
    }
    DefaultPrinterAnswer answer{State::Printer, QString::fromUtf8(dest->name), {}, {}};
    answer.margins = printableA4Margins(cups, http.get(), dest);
    cups.cupsFreeDests(1, dest);
    if (outcome.ranOut)
        return {State::NoAnswer, {}, {}, {}};
    return answer;
}

} // namespace

DefaultPrinterAnswer AskDefaultPrinter()
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {State::NoServer, {}, {}, {}};
    const PrintServer server = ConfiguredServer(*cups);
    return ResultWithin<DefaultPrinterAnswer>([cups, server] { return askDefaultPrinter(*cups, server); },
                                              PrintSystemWait)
        .value_or(DefaultPrinterAnswer{State::NoAnswer, {}, {}, {}});
}

QString PrintServerName()
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return QString();
    const PrintServer server = ConfiguredServer(*cups);
    return QString::fromUtf8(server.isSocket() || server.port == UsualIppPort ? server.host : server.address());
}

} // namespace rt
