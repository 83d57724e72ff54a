#include "support/silent_print_server.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <list>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

// The address of a local socket at a path, cut to the room the address has.
sockaddr_un LocalAddress(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy_n(name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1), address.sun_path);
    return address;
}

int listenOn(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = LocalAddress(path);
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Listens on 127.0.0.1 at the port (0: one the system picks); the port taken in `port`.
int listenOnTcp(quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

int connectTo(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = LocalAddress(path);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendAll(int fd, const char *bytes, qsizetype size)
{
    while (fd >= 0 && size > 0) {
        const ssize_t sent = ::send(fd, bytes, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes += sent;
        size -= sent;
    }
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// An IPP answer with the given status to the request of the given id (four bytes), carrying
// only the attributes every answer has: no status-message.
QByteArray AnswerWithoutWords(quint16 status, const QByteArray &requestId)
{
    QByteArray ipp;
    ipp.append(char(2)).append(char(0)); // IPP 2.0
    ipp.append(char(status >> 8)).append(char(status & 0xFF));
    ipp.append(requestId);
    ipp.append(char(0x01)); // operation attributes
    const auto attribute = [&ipp](char tag, const QByteArray &name, const QByteArray &value) {
        ipp.append(tag);
        ipp.append(char(name.size() >> 8)).append(char(name.size() & 0xFF)).append(name);
        ipp.append(char(value.size() >> 8)).append(char(value.size() & 0xFF)).append(value);
    };
    attribute(char(0x47), "attributes-charset", "utf-8");
    attribute(char(0x48), "attributes-natural-language", "en");
    ipp.append(char(0x03)); // end of attributes
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(ipp.size()) +
           "\r\n\r\n" + ipp;
}

// An HTTP answer asking for a user name and password, with nothing else.
const QByteArray PasswordAsked = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\n"
                                 "Content-Length: 0\r\n\r\n";

// client-error-not-possible
constexpr quint16 RefusalStatus = 0x0404;

using RelayClock = std::chrono::steady_clock;

// Bytes of the server's answer held back until their time.
struct HeldAnswer {
    RelayClock::time_point due;
    QByteArray bytes;
};

// One client's connection and its relay to the real server: the client's bytes are read as
// HTTP requests, so that each request's IPP operation is known before its body passes.
struct Link {
    int client = -1;
    int upstream = -1;
    QByteArray held; // the client's bytes not yet relayed
    enum class Part { Headers, BodyStart, Body } part = Part::Headers;
    bool chunked = false;
    qint64 left = 0; // bytes left of the body (Content-Length) or of the chunk and its CRLF
    bool lastChunk = false;
    int operation = 0; // the IPP operation of the request being relayed
    std::vector<HeldAnswer> answers; // the server's answers held back, oldest first
    bool waiting = false; // a connection taken while new ones wait: relayed from Recover() on
    QByteArray refusal; // the answer to the request being refused, whose body is dropped

    ~Link()
    {
        closeFd(client);
        closeFd(upstream);
    }
    void relay(qsizetype bytes)
    {
        sendAll(upstream, held.constData(), bytes);
        held.remove(0, bytes);
    }
};

} // namespace

struct SilentPrintServer::Relay {
    QString socket; // empty when listening on TCP
    quint16 tcpPort = 0;
    QString upstream;
    int listener = -1;
    int wake[2] = {-1, -1};
    std::list<Link> links;
    std::thread thread;
    std::atomic<bool> stopping{false};

    std::mutex mutex; // guards the fault's settings below
    bool armed = false;
    Fault fault = Fault::Silent;
    int operation = AnyRequest;
    int documentBytes = 0;
    bool struck = false;
    bool goneNow = false; // every link is dropped once the current reads are done
    bool dropNow = false; // the links open now are dropped once the current reads are done
    bool slow = false;    // the server's answers are held back
    bool holdNew = false; // new connections wait, their requests unrelayed, until Recover()
    bool recover = false;
    std::atomic<int> closedByClients{0};
    int hookedOperation = 0;
    std::function<void()> atOperation; // runs once, when the hooked operation's request comes

    void strike(Fault what)
    {
        struck = true;
        // A server that asks for a password asks it at every request of the operation.
        armed = what == Fault::AsksPassword;
        switch (what) {
        case Fault::Gone: goneNow = true; return;
        case Fault::DropOnce: dropNow = true; return;
        case Fault::Slow: slow = true; return;
        case Fault::RefusedWithoutWords:
        case Fault::AsksPassword: return;
        case Fault::Silent: break;
        }
        for (Link &link : links)
            closeFd(link.upstream);
    }

    // Whether the request that struck goes no further.
    bool stopsTheRequest() const { return silent() || goneNow || dropNow; }

    int listen()
    {
        return socket.isEmpty() ? listenOnTcp(tcpPort) : listenOn(socket);
    }

    void goAway()
    {
        goneNow = false;
        links.clear();
        closeFd(listener);
        if (!socket.isEmpty())
            ::unlink(QFile::encodeName(socket).constData());
    }

    bool silent() const { return struck && fault == Fault::Silent; }

    // Relays the client's complete requests, up to the one the fault strikes at.
    void relayRequests(Link &link)
    {
        while (!link.held.isEmpty() && !silent()) {
            switch (link.part) {
            case Link::Part::Headers: {
                const qsizetype end = link.held.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                if (armed && operation == AnyRequest) {
                    strike(fault);
                    if (stopsTheRequest())
                        return;
                }
                const QByteArray headers = link.held.left(end + 4).toLower();
                link.chunked = headers.contains("transfer-encoding: chunked");
                const qsizetype length = headers.indexOf("content-length:");
                link.left = length < 0 ? 0 : headers.mid(length + 15, headers.indexOf("\r\n", length) - length - 15).trimmed().toLongLong();
                link.lastChunk = false;
                link.relay(end + 4);
                link.part = link.chunked || link.left > 0 ? Link::Part::BodyStart : Link::Part::Headers;
                if (link.chunked)
                    link.left = 0;
                break;
            }
            case Link::Part::BodyStart: {
                qsizetype at = 0;
                if (link.chunked) {
                    const qsizetype lineEnd = link.held.indexOf("\r\n");
                    if (lineEnd < 0)
                        return;
                    at = lineEnd + 2;
                }
                if (link.held.size() < at + 4)
                    return;
                const int op = (uchar(link.held[at + 2]) << 8) | uchar(link.held[at + 3]);
                link.operation = op;
                if (op == hookedOperation && atOperation)
                    std::exchange(atOperation, {})();
                if (armed && op == operation && fault == Fault::Slow) {
                    strike(fault);
                } else if (armed && op == operation &&
                           (fault == Fault::RefusedWithoutWords || fault == Fault::AsksPassword)) {
                    // The server has the request's headers only: its connection goes, and the
                    // body is dropped until it has passed.
                    strike(fault);
                    closeFd(link.upstream);
                    link.refusal = fault == Fault::AsksPassword ? PasswordAsked
                                                                : AnswerWithoutWords(RefusalStatus, link.held.mid(at + 4, 4));
                } else if (armed && op == operation) {
                    link.relay(std::min<qsizetype>(link.held.size(), documentBytes > 0 ? at + documentBytes : 0));
                    strike(fault);
                    return;
                }
                link.part = Link::Part::Body;
                break;
            }
            case Link::Part::Body:
                if (!relayBody(link))
                    return;
                if (!link.refusal.isEmpty()) {
                    sendAll(link.client, link.refusal.constData(), link.refusal.size());
                    link.refusal.clear();
                    link.upstream = connectTo(upstream);
                }
                break;
            }
        }
    }

    // Whether the fault strikes at the document's end: before its last chunk passes, or once
    // it has passed (the server's answer to it is then withheld).
    bool strikesAtDocumentEnd(const Link &link, int moment) const
    {
        return armed && operation == moment && link.operation == SendDocument;
    }

    // Relays what the client sent of the body; true when the body has ended.
    bool relayBody(Link &link)
    {
        if (!link.chunked) {
            const qsizetype bytes = std::min<qsizetype>(link.held.size(), link.left);
            link.relay(bytes);
            link.left -= bytes;
            if (link.left > 0)
                return false;
            link.part = Link::Part::Headers;
            return true;
        }
        if (link.left == 0) {
            const qsizetype lineEnd = link.held.indexOf("\r\n");
            if (lineEnd < 0)
                return false;
            const qint64 size = link.held.left(lineEnd).split(';').front().trimmed().toLongLong(nullptr, 16);
            if (size == 0 && strikesAtDocumentEnd(link, DocumentEnd)) {
                strike(fault);
                return false;
            }
            link.relay(lineEnd + 2);
            link.lastChunk = size == 0;
            link.left = size + 2;
        }
        const qsizetype bytes = std::min<qsizetype>(link.held.size(), link.left);
        link.relay(bytes);
        link.left -= bytes;
        if (link.left > 0)
            return false;
        if (link.lastChunk) {
            link.part = Link::Part::Headers;
            if (strikesAtDocumentEnd(link, DocumentEndAnswer))
                strike(fault);
        }
        return true;
    }

    void accept()
    {
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        Link &link = links.emplace_back();
        link.client = client;
        const std::lock_guard lock(mutex);
        link.waiting = holdNew;
        if (!silent() && !link.waiting)
            link.upstream = connectTo(upstream);
    }

    // Reads from one side; false when that side closed.
    bool readFrom(Link &link, bool fromClient)
    {
        const int fd = fromClient ? link.client : link.upstream;
        if (fd < 0)
            return true;
        char buffer[64 * 1024];
        // Without waiting: a connection replaced since the poll (a refusal reconnects upstream,
        // maybe under the same number) has nothing to read yet.
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (got <= 0)
            return false;
        if (silent())
            return true;
        if (!fromClient) {
            const std::lock_guard lock(mutex);
            if (slow || !link.answers.empty())
                link.answers.push_back({RelayClock::now() + (slow ? SlowAnswer : std::chrono::milliseconds(0)),
                                        QByteArray(buffer, got)});
            else
                sendAll(link.client, buffer, got);
            return true;
        }
        link.held.append(buffer, got);
        const std::lock_guard lock(mutex);
        if (!link.waiting)
            relayRequests(link);
        return true;
    }

    void takeUpAgain()
    {
        const std::lock_guard lock(mutex);
        if (!recover)
            return;
        recover = false;
        struck = false;
        armed = false;
        // A slow server's connections go on, answering at once again; waiting ones are relayed.
        if (!slow && !holdNew)
            links.clear();
        slow = false;
        holdNew = false;
        for (Link &link : links) {
            if (!std::exchange(link.waiting, false))
                continue;
            link.upstream = connectTo(upstream);
            relayRequests(link);
        }
        if (listener < 0)
            listener = listen();
    }

    // Passes on the answers whose time has come; how long until the next one is due.
    int passDueAnswers()
    {
        const std::lock_guard lock(mutex);
        const RelayClock::time_point now = RelayClock::now();
        auto wait = std::chrono::milliseconds(1000);
        for (Link &link : links) {
            auto due = link.answers.begin();
            for (; due != link.answers.end() && (due->due <= now || !slow); ++due)
                sendAll(link.client, due->bytes.constData(), due->bytes.size());
            link.answers.erase(link.answers.begin(), due);
            if (!link.answers.empty())
                wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(link.answers.front().due - now));
        }
        return int(std::max<qint64>(wait.count(), 1));
    }

    void run()
    {
        while (!stopping) {
            takeUpAgain();
            if (goneNow)
                goAway();
            const int waitMs = passDueAnswers();
            std::vector<pollfd> watched{{wake[0], POLLIN, 0}, {listener, POLLIN, 0}}; // -1 is left out by poll
            std::vector<std::pair<Link *, bool>> sides;
            for (Link &link : links) {
                watched.push_back({link.client, POLLIN, 0});
                sides.emplace_back(&link, true);
                if (link.upstream >= 0) {
                    watched.push_back({link.upstream, POLLIN, 0});
                    sides.emplace_back(&link, false);
                }
            }
            if (::poll(watched.data(), watched.size(), waitMs) <= 0)
                continue;
            if (watched[0].revents) {
                char drained[64];
                [[maybe_unused]] const ssize_t ignored = ::read(wake[0], drained, sizeof drained);
                continue;
            }
            if (watched[1].revents & POLLIN)
                accept();
            std::vector<Link *> closed;
            for (std::size_t i = 0; i < sides.size() && !goneNow; ++i) {
                if (watched[i + 2].revents && !readFrom(*sides[i].first, sides[i].second)) {
                    closed.push_back(sides[i].first);
                    if (sides[i].second)
                        ++closedByClients;
                }
            }
            if (goneNow) {
                goAway();
                continue;
            }
            if (dropNow) {
                dropNow = false;
                links.clear();
                continue;
            }
            for (Link *link : closed)
                links.remove_if([link](const Link &each) { return &each == link; });
        }
    }

    void poke() { [[maybe_unused]] const ssize_t ignored = ::write(wake[1], "!", 1); }
};

SilentPrintServer::SilentPrintServer(Listen listen, const QString &host)
    : m_socket(listen == Listen::LocalSocket ? QDir(m_folder.path()).filePath(QStringLiteral("silent.sock")) : QString())
    , m_relay(std::make_unique<Relay>())
{
    m_relay->socket = m_socket;
    m_relay->upstream = qEnvironmentVariable("CUPS_SERVER");
    m_relay->listener = m_relay->listen();
    m_addressText = listen == Listen::LocalSocket ? m_socket : QStringLiteral("%1:%2").arg(host).arg(m_relay->tcpPort);
    if (::pipe2(m_relay->wake, O_CLOEXEC) != 0)
        m_relay->wake[0] = m_relay->wake[1] = -1;
    m_relay->thread = std::thread([relay = m_relay.get()] { relay->run(); });
    m_address = std::make_unique<ScopedPrintServerAddress>(m_addressText);
}

SilentPrintServer::~SilentPrintServer()
{
    m_address.reset();
    m_relay->stopping = true;
    m_relay->poke();
    m_relay->thread.join();
    m_relay->links.clear();
    closeFd(m_relay->listener);
    closeFd(m_relay->wake[0]);
    closeFd(m_relay->wake[1]);
}

bool SilentPrintServer::Listening() const
{
    return m_relay->listener >= 0;
}

void SilentPrintServer::FailAt(Fault fault, int operation, int documentBytes)
{
    const std::lock_guard lock(m_relay->mutex);
    m_relay->armed = true;
    m_relay->fault = fault;
    m_relay->operation = operation;
    m_relay->documentBytes = documentBytes;
}

void SilentPrintServer::Recover()
{
    {
        const std::lock_guard lock(m_relay->mutex);
        m_relay->recover = true;
    }
    m_relay->poke();
}

void SilentPrintServer::AtOperation(int operation, std::function<void()> then)
{
    const std::lock_guard lock(m_relay->mutex);
    m_relay->hookedOperation = operation;
    m_relay->atOperation = std::move(then);
}

int SilentPrintServer::ClosedByClients() const
{
    return m_relay->closedByClients;
}

void SilentPrintServer::HoldNewConnections()
{
    const std::lock_guard lock(m_relay->mutex);
    m_relay->holdNew = true;
}

void SilentPrintServer::Vanish()
{
    {
        const std::lock_guard lock(m_relay->mutex);
        m_relay->goneNow = true;
    }
    m_relay->poke();
}

bool SilentPrintServer::Failed() const
{
    const std::lock_guard lock(m_relay->mutex);
    return m_relay->struck;
}

} // namespace testsupport
