#pragma once
// What the print system's exchanges share (common/drawing/print_system.h): the server the
// configuration names, connections whose every wait is bounded, requests about a printer, and
// the server's own words on a failure. Used on worker threads only; each keeps its own copies.

#include "common/drawing/cups_library.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace rt::printserver {

inline constexpr int UsualIppPort = 631;

inline const QString ConnectionRefused = QStringLiteral("印刷サーバーが接続を受け付けませんでした");
inline const QString ConnectionDropped = QStringLiteral("印刷サーバーとの接続が切れました");
inline const QString ServerNotFound = QStringLiteral("印刷サーバーが見つかりませんでした");
inline const QString ServerError = QStringLiteral("印刷サーバーでエラーが起きました");
// A print the server's policy refuses, and one it lets through only to a signed-in user.
inline const QString NotAllowedByServer = QStringLiteral("印刷サーバーがこの印刷を許可していません");
inline const QString SignInAskedByServer = QStringLiteral("印刷サーバーが利用者の確認を求めました");

// The print server as the configuration names it, read on the GUI thread: a socket path, or a
// host with its port. Each thread of the library keeps its own server, so a worker is told it.
struct PrintServer {
    QByteArray host;
    int port = UsualIppPort;
    bool configured = false; // named by CUPS_SERVER or a client.conf, not the library's default

    bool isSocket() const { return host.startsWith('/'); }
    // As the library takes it: the socket path, or "host:port".
    QByteArray address() const { return isSocket() ? host : host + ':' + QByteArray::number(port); }
};

PrintServer ConfiguredServer(const CupsLibrary &cups);

// Notes whether a wait for the server ran out.
struct WaitOutcome {
    bool ranOut = false;
};

struct HttpClose {
    void operator()(http_t *http) const { Cups()->httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct IppDelete {
    void operator()(ipp_t *ipp) const { Cups()->ippDelete(ipp); }
};
using Answer = std::unique_ptr<ipp_t, IppDelete>;

// A connection to the server whose every wait ends after PrintSystemWait; a server that does
// not take the connection within the wait counts as not answering. The thread's own calls of
// the library go to the same server, and a server that asks for a password is given none (the
// request fails at once, told as the server asking who prints).
Connection ConnectBounded(const CupsLibrary &cups, const PrintServer &server, WaitOutcome &outcome);

// From now on the connection's waits go on past the bound (noted in `outcome`) until the server
// answers or the program ends: for a request whose late answer the program must still hear (a
// job the server creates after the program gave up on it, which is then canceled).
void WaitPastTheBound(const CupsLibrary &cups, http_t *http, WaitOutcome &outcome);
// The connection's waits end at the bound again.
void WaitWithinTheBound(const CupsLibrary &cups, http_t *http, WaitOutcome &outcome);

// No print server is set up here: none is configured and the library's default place (its
// local socket, or the local host's usual port) has none. Only a connection that failed says so.
bool NoServerSetUp(const PrintServer &server);

// Whether the last request failed with the server's own answer (rather than a connection that
// failed on the way, or a status left from an earlier request).
bool ServerSaidNo(const CupsLibrary &cups);

// The server's own words on the last request's failure, or the program's where the server refused
// at the HTTP level; never the library's name of a status.
QString ServerWords(const CupsLibrary &cups);

// A request about the printer, from the program's user, with the printer's address.
ipp_t *PrinterRequest(const CupsLibrary &cups, ipp_op_t operation, const QString &printer);

std::optional<int> IntegerOf(const CupsLibrary &cups, ipp_t *response, const char *name, ipp_tag_t tag);

// Whether the answer is the server's yes.
bool Succeeded(const CupsLibrary &cups, const Answer &answer);

// Runs on the GUI thread, after what was posted before it.
void OnGuiThread(std::function<void()> call);

} // namespace rt::printserver
