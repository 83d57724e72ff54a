#pragma once
// A print server that stops answering at a chosen request: it stands in front of the print
// server the print system points at (the private CUPS server of support/private_print_server.h)
// on a socket of its own, relays every request
// and answer, and from the chosen IPP operation on takes connections and bytes but answers
// nothing (as a frozen or overloaded server does), or drops every connection and its socket
// (as a server that went away does), or refuses it without a word, or asks for a password. Points the print system at itself for its lifetime.
//
//   testsupport::SilentPrintServer silent;
//   silent.FailAt(testsupport::SilentPrintServer::Fault::Silent, IPP_OP_CREATE_JOB);
//   ... print ...
//   silent.Recover();

#include "common/drawing/print_system.h"
#include "support/private_print_server.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

class SilentPrintServer {
public:
    enum class Fault {
        Silent,   // connections and bytes are taken, nothing is answered
        Gone,     // every connection is closed and the socket removed
        DropOnce, // the connections open then are closed; later ones are relayed again
        Slow,     // every answer is relayed SlowAnswer late, until Recover()
        // the request is answered with an IPP error and no words of the server's own (no
        // status-message), as a plain server answers; later requests are relayed again
        RefusedWithoutWords,
        // every request of the operation is answered HTTP 401 asking for a password
        // (WWW-Authenticate: Basic), as a server that lets only signed-in users do it does
        AsksPassword,
    };
    // How late a slow server answers: within the print system's wait for one answer, so that
    // only the answers together outlast a print's bound.
    static constexpr std::chrono::milliseconds SlowAnswer{2000};
    // Where the server listens: a local socket, or a TCP port of 127.0.0.1.
    enum class Listen { LocalSocket, Tcp };
    // Operations named as IPP numbers them (cups/ipp.h).
    static constexpr int AnyRequest = -1;
    static constexpr int CreateJob = 0x0005;
    static constexpr int SendDocument = 0x0006;
    static constexpr int GetJobAttributes = 0x0009;
    static constexpr int CancelSubscription = 0x001B;
    static constexpr int GetNotifications = 0x001C;
    static constexpr int GetDefaultPrinter = 0x4001;
    // Moments of Send-Document rather than operations: before the document's last chunk passes
    // (all that comes before it passes), and once it has passed (its answer is withheld).
    static constexpr int DocumentEnd = -2;
    static constexpr int DocumentEndAnswer = -3;

    // Points the print system at the server's address; with a TCP port, at `host`:port.
    explicit SilentPrintServer(Listen listen = Listen::LocalSocket, const QString &host = QStringLiteral("127.0.0.1"));
    ~SilentPrintServer();
    SilentPrintServer(const SilentPrintServer &) = delete;
    SilentPrintServer &operator=(const SilentPrintServer &) = delete;

    // The socket's path, or host:port.
    QString Address() const { return m_addressText; }
    bool Listening() const;
    // The server goes away at once: its connections are closed and its socket removed.
    void Vanish();
    // Connections made from now on are taken, and their requests wait until Recover().
    void HoldNewConnections();

    // From the first request of the operation on (AnyRequest: the next request; DocumentEnd,
    // DocumentEndAnswer: that moment of a document), the server fails as said; with
    // `documentBytes`, the request's first bytes of body still pass.
    void FailAt(Fault fault, int operation, int documentBytes = 0);
    // Relays every request again, on new connections.
    void Recover();
    // Runs `then` (on the relay's thread) when the first request of the operation has come,
    // before it is relayed; every request is relayed as before. With the print server frozen
    // there, the request waits in the server's socket until it is thawed.
    void AtOperation(int operation, std::function<void()> then);
    // How many connections the clients have closed so far.
    int ClosedByClients() const;
    // Whether the fault has struck.
    bool Failed() const;

private:
    struct Relay;
    QTemporaryDir m_folder;
    QString m_socket;
    QString m_addressText;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<ScopedPrintServerAddress> m_address;
};

} // namespace testsupport
