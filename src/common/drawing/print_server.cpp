/*
 * Opens connections to the configured print server within a bounded wait and reads what the server
 * answers. ConnectBounded points the library at the server, turns off password prompts, connects
 * with PrintSystemWait as the timeout, then installs giveUpWaiting through WaitWithinTheBound;
 * WaitPastTheBound swaps in waitOnUnlessEnding for a request whose late answer must still be read.
 * Both callbacks set the caller's WaitOutcome, which callers check after each request. The other
 * functions read the library's last status or a response, build requests that name a printer, and
 * queue calls on the application's thread.
 */
#include "common/drawing/print_server.h"

#include "common/drawing/background_threads.h"
#include "common/drawing/print_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <sys/socket.h>

namespace rt::printserver {

namespace {

int giveUpWaiting(http_t *, void *outcome)
{
    // Returning 0 ends the wait, so the request fails; ranOut then tells the caller that the bound
    // passed rather than that the connection dropped.
    static_cast<WaitOutcome *>(outcome)->ranOut = true;
    return 0;
}

// Waits on past the bound (noted) while the program runs.
int waitOnUnlessEnding(http_t *, void *outcome)
{
    // Each timeout period notes that the bound passed but returns 1 to keep waiting, until the
    // background threads are stopping.
    static_cast<WaitOutcome *>(outcome)->ranOut = true;
    return BackgroundThreadsStopping() ? 0 : 1;
}

// A server that asks for a password is answered with none: the library's own answer reads it
// from the terminal, which would hold the print's thread with nobody to type.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// Whether a client.conf names a server, as the library reads them.
bool clientConfNamesServer()
{
    // CUPS_SERVERROOT replaces /etc/cups as the directory of the system-wide file; the user's own
    // file is read too, and a file that cannot be opened is skipped.
    const QByteArray root = qgetenv("CUPS_SERVERROOT");
    const QStringList files = {QString::fromLocal8Bit(root.isEmpty() ? QByteArray("/etc/cups") : root) +
                                   QStringLiteral("/client.conf"),
                               QDir::homePath() + QStringLiteral("/.cups/client.conf")};
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            // Lines are trimmed first, so indentation is allowed; the keyword must be followed by
            // a space or tab, so a longer word that begins with ServerName does not count.
            if (line.startsWith("ServerName ") || line.startsWith("ServerName\t"))
                return true;
        }
    }
    return false;
}

} // namespace

PrintServer ConfiguredServer(const CupsLibrary &cups)
{
    // configured is true when CUPS_SERVER is non-empty or a client.conf names a server;
    // NoServerSetUp relies on it.
    return {QByteArray(cups.cupsServer()), cups.ippPort(), !qgetenv("CUPS_SERVER").isEmpty() || clientConfNamesServer()};
}

Connection ConnectBounded(const CupsLibrary &cups, const PrintServer &server, WaitOutcome &outcome)
{
    cups.cupsSetServer(server.address().constData());
    cups.cupsSetPasswordCB2(noPassword, nullptr);
    const int waitMs = static_cast<int>(PrintSystemWait.count());
    QElapsedTimer connecting;
    connecting.start();
    Connection http(cups.httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC, cups.cupsEncryption(),
                                      1, waitMs, nullptr));
    if (!http) {
        // A failed connect counts as running out only when the whole wait has elapsed; a quicker
        // failure, such as a refusal, leaves ranOut false.
        outcome.ranOut = connecting.elapsed() >= waitMs;
        return http;
    }
    WaitWithinTheBound(cups, http.get(), outcome);
    return http;
}

void WaitPastTheBound(const CupsLibrary &cups, http_t *http, WaitOutcome &outcome)
{
    // PrintSystemWait is in milliseconds and the library takes seconds: 1500 ms would give 1.5 s
    // per timeout period.
    cups.httpSetTimeout(http, PrintSystemWait.count() / 1000.0, waitOnUnlessEnding, &outcome);
}

void WaitWithinTheBound(const CupsLibrary &cups, http_t *http, WaitOutcome &outcome)
{
    cups.httpSetTimeout(http, PrintSystemWait.count() / 1000.0, giveUpWaiting, &outcome);
}

bool NoServerSetUp(const PrintServer &server)
{
    if (server.configured)
        return false;
    // A socket path is missing only when its file does not exist; otherwise only the default
    // localhost on the usual port counts as no server.
    if (server.isSocket())
        return !QFileInfo::exists(QString::fromLocal8Bit(server.host));
    return server.host == "localhost" && server.port == UsualIppPort;
}

bool ServerSaidNo(const CupsLibrary &cups)
{
    const ipp_status_t status = cups.cupsLastError();
    // Service-unavailable and internal errors are not counted as refusals.
    return status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
           status != IPP_STATUS_ERROR_INTERNAL;
}

QString ServerWords(const CupsLibrary &cups)
{
    const ipp_status_t status = cups.cupsLastError();
    // A refusal at the HTTP level carries only the library's status text ("Forbidden").
    if (status == IPP_STATUS_ERROR_FORBIDDEN)
        return NotAllowedByServer;
    if (status == IPP_STATUS_ERROR_NOT_AUTHENTICATED || status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
        status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        return SignInAskedByServer;
    const QString words = QString::fromUtf8(cups.cupsLastErrorString());
    // When the text is only the library's generic wording for the status, the program's own
    // ServerError is given instead.
    if (words.isEmpty() || words == QString::fromUtf8(cups.ippErrorString(status)))
        return ServerError;
    return words;
}

ipp_t *PrinterRequest(const CupsLibrary &cups, ipp_op_t operation, const QString &printer)
{
    ipp_t *request = cups.ippNewRequest(operation);
    const QByteArray uri = QStringLiteral("ipp://localhost/printers/%1").arg(printer).toUtf8();
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    return request;
}

std::optional<int> IntegerOf(const CupsLibrary &cups, ipp_t *response, const char *name, ipp_tag_t tag)
{
    ipp_attribute_t *attribute = cups.ippFindAttribute(response, name, tag);
    return attribute ? std::optional<int>(cups.ippGetInteger(attribute, 0)) : std::nullopt;
}

bool Succeeded(const CupsLibrary &cups, const Answer &answer)
{
    // A null answer fails; any status up to IPP_STATUS_OK_CONFLICTING counts as success.
    return answer && cups.ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING;
}

void OnGuiThread(std::function<void()> call)
{
    // Without an application the call is dropped; otherwise it runs later in the event loop of the
    // application's thread.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

} // namespace rt::printserver
