// first-window-time <program> [arguments...]
// Starts the program on the current X display and prints the milliseconds from its start
// to its first visible window: the first drawing inside the first top-level window the
// process maps (its _NET_WM_PID, on the window or, under a window manager, on a window
// inside the frame). The program is then ended. Exit status 0 with the time on standard
// output; 1 with a message on standard error when there is no display, the display cannot
// report drawing, or no window was drawn within the time limit.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto TimeLimit = std::chrono::seconds(60);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T *reply)
{
    return Reply<T>(reply, &std::free);
}

struct Rectangle {
    int x = 0, y = 0, width = 0, height = 0;

    bool intersects(const xcb_rectangle_t &other) const
    {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
};

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Watches the root window for windows being mapped and for every drawing on the screen.
    bool watch()
    {
        if (xcb_connection_has_error(connection_)) {
            std::fputs("first-window-time: no X display (set DISPLAY)\n", stderr);
            return false;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fputs("first-window-time: the X display has no DAMAGE extension\n", stderr);
            return false;
        }
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        Owned(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        netWmPid_ = atom("_NET_WM_PID");
        xcb_flush(connection_);
        return true;
    }

    // The next event, or nothing when none came before the deadline.
    Reply<xcb_generic_event_t> nextEvent(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
                return Owned(event);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_))
                return Owned<xcb_generic_event_t>(nullptr);
            pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(left.count()));
        }
    }

    bool isMap(const xcb_generic_event_t &event) const { return (event.response_type & 0x7f) == XCB_MAP_NOTIFY; }
    bool isDamage(const xcb_generic_event_t &event) const { return (event.response_type & 0x7f) == damageNotify_; }

    // True when the window, or a window inside it, belongs to the process.
    bool belongsTo(xcb_window_t window, pid_t pid, int depth = 0)
    {
        if (windowPid(window) == pid)
            return true;
        if (depth == 2)
            return false;
        auto tree = Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (belongsTo(children[i], pid, depth + 1))
                return true;
        }
        return false;
    }

    // The window's place on the screen, in the root window's coordinates as drawing is reported.
    std::optional<Rectangle> placeOf(xcb_window_t window)
    {
        auto geometry = Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!geometry)
            return std::nullopt;
        auto origin = Owned(xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
        if (!origin)
            return std::nullopt;
        return Rectangle{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    }

private:
    xcb_atom_t atom(const char *name)
    {
        auto reply = Owned(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    pid_t windowPid(xcb_window_t window)
    {
        auto property = Owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4)
            return 0;
        return static_cast<pid_t>(*static_cast<const uint32_t *>(xcb_get_property_value(property.get())));
    }

    xcb_connection_t *connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t netWmPid_ = XCB_ATOM_NONE;
    uint8_t damageNotify_ = 0;
};

pid_t Start(char **command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return pid;
}

void End(pid_t pid, bool exited)
{
    if (exited)
        return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Milliseconds from the start to the first drawing inside the process's first mapped window.
std::optional<double> TimeToFirstWindow(Display &display, char **command)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(command);
    if (pid < 0)
        return std::nullopt;
    std::optional<Rectangle> window;
    std::optional<double> time;
    bool exited = false;
    while (!time && !exited) {
        auto event = display.nextEvent(start + TimeLimit);
        exited = waitpid(pid, nullptr, WNOHANG) == pid;
        if (!event)
            break;
        if (!window && display.isMap(*event)) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (display.belongsTo(map->window, pid))
                window = display.placeOf(map->window);
        } else if (window && display.isDamage(*event)) {
            const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
            if (window->intersects(damage->area))
                time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    End(pid, exited);
    return time;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: first-window-time <program> [arguments...]\n", stderr);
        return 2;
    }
    Display display;
    if (!display.watch())
        return 1;
    const std::optional<double> time = TimeToFirstWindow(display, argv + 1);
    if (!time) {
        std::fprintf(stderr, "first-window-time: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", *time);
    return 0;
}
