#include "common/window.h"

#include "common/controls_keys.h"
#include "common/drawing/print_system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace rt {

namespace {

struct RegistryEntry {
    std::type_index type;
    QPointer<Window> window;
};

// The loaded windows, in load order.
std::vector<RegistryEntry> &Registry()
{
    static std::vector<RegistryEntry> registry;
    return registry;
}

std::function<void()> &QuitHandler()
{
    static std::function<void()> handler;
    return handler;
}

QSize PixelSize(const QSizeF &twips, double scale)
{
    return QSize(std::max(0, detail::SafePixels(twips.width(), scale)),
                 std::max(0, detail::SafePixels(twips.height(), scale)));
}

// The default size of a new window's client area.
constexpr double DefaultClientWidth = 4800;
constexpr double DefaultClientHeight = 3600;

} // namespace

double ScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? PixelsToTwips(screen->geometry().width()) : 0;
}

double ScreenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? PixelsToTwips(screen->geometry().height()) : 0;
}

QSize RoomForWindow(const QRect &availableArea)
{
    const QSize frame(TwipsToPixels(NominalFrame::Width()), TwipsToPixels(NominalFrame::Height(false)));
    return (availableArea.size() - frame).expandedTo(QSize(1, 1));
}

namespace {

// The window's size for a client area (with its menu bar) of `outer` in the room of the screen:
// its own, or as much as the room gives, with room for the scroll bar across the side that
// scrolls where the other side has it to spare.
QSize ShownSize(const QSize &outer, const QSize &room)
{
    QSize shown = outer.boundedTo(room);
    if (shown == outer)
        return outer;
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (shown.height() < outer.height())
        shown.setWidth(std::min(room.width(), outer.width() + bar));
    if (shown.width() < outer.width())
        shown.setHeight(std::min(room.height(), outer.height() + bar));
    return shown;
}

// The factor that brings a client area of `client` pixels, under a menu bar of `menuBar`, inside
// the room: 1 when it fits, never below the smallest scale.
double ScaleForRoom(const QSize &client, int menuBar, const QSize &room)
{
    double scale = 1.0;
    if (client.width() > room.width())
        scale = std::min(scale, double(room.width()) / client.width());
    if (client.height() + menuBar > room.height())
        scale = std::min(scale, double(room.height() - menuBar) / std::max(1, client.height()));
    return std::max(scale, Window::SmallestScale);
}

} // namespace

// ---- Window

// The client area is the window's drawing too: it shows the kept image under the controls
// and hands the mouse, in the drawing's scale, to the window.
class Window::ClientArea : public QWidget, public ImageCanvas {
public:
    explicit ClientArea(Window *window) : QWidget(window), window_(window)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawTo(painter);
        window_->paintClient(painter);
    }
    void resizeEvent(QResizeEvent *) override
    {
        resizePixels(size());
        window_->clientResized();
    }
    void imageChanged() override { update(); }

    void mousePressEvent(QMouseEvent *event) override { relay(window_->MouseDown, event, event->button()); }
    void mouseMoveEvent(QMouseEvent *event) override { relay(window_->MouseMove, event, event->buttons()); }
    void mouseReleaseEvent(QMouseEvent *event) override { relay(window_->MouseUp, event, event->button()); }

private:
    void relay(const MouseEvent &mouseEvent, QMouseEvent *event, Qt::MouseButtons buttons)
    {
        event->accept();
        const QPointF at = ToUnits(event->position());
        mouseEvent(MouseButtons(buttons), ShiftState(event->modifiers()), at.x(), at.y());
    }

    Window *window_;
};

Window::Window() : area_(new ClientArea(this)), client_(area_)
{
    setCentralWidget(client_);
    area_->SetBackColor(client_->palette().color(QPalette::Window));
    setClientSize(DefaultClientWidth, DefaultClientHeight);
}

Window::~Window()
{
    setKeyPreview(false);
    Windows::remove(this);
}

QColor Window::BackColor() const
{
    return client_->palette().color(QPalette::Window);
}

void Window::setBackColor(const QColor &color)
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
    area_->SetBackColor(color);
    detail::KeepTextLegible(client_);
}

ImageCanvas &Window::surface()
{
    return *area_;
}

const ImageCanvas &Window::surface() const
{
    return *area_;
}

void Window::setClientSize(double width, double height)
{
    clientSize_ = QSizeF(std::max(leastClient_.width(), width), std::max(leastClient_.height(), height));
    fitFrameToClient();
    if (clientPixels() != notifiedSize_)
        notifyResize();
}

void Window::setLeastClientSize(double width, double height)
{
    leastClient_ = QSizeF(std::max(0.0, width), std::max(0.0, height));
    if (clientSize_.width() < leastClient_.width() || clientSize_.height() < leastClient_.height())
        setClientSize(clientSize_.width(), clientSize_.height());
    else
        applyLeastSize();
}

void Window::applyLeastSize()
{
    if (fixedBorder_)
        return;
    const QSize least = PixelSize(leastClient_, scale_);
    setMinimumSize(least.width(), least.height() + menuBarPixels());
}

double Window::ClientLeft() const
{
    return detail::TwipsOrPixels(clientPos_.x(), geometry().x());
}

double Window::ClientTop() const
{
    return detail::TwipsOrPixels(clientPos_.y(), geometry().y() + menuBarPixels());
}

void Window::setClientPosition(double left, double top)
{
    clientPos_ = QPointF(left, top);
    setGeometry(QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top) - menuBarPixels()), size()));
}

void Window::setClientGeometry(double left, double top, double width, double height)
{
    setClientSize(width, height);
    setClientPosition(left, top);
}

void Window::setOuterWidth(double width)
{
    setClientSize(width - NominalFrame::Width(), ClientHeight());
}

void Window::setOuterHeight(double height)
{
    setClientSize(ClientWidth(), height - NominalFrame::Height(hasMenuBar()));
}

void Window::setOuterPosition(double left, double top)
{
    setClientPosition(left + NominalFrame::BorderTwips,
                      top + NominalFrame::Height(hasMenuBar()) - NominalFrame::BorderTwips);
}

void Window::setFixedBorder(bool fixed)
{
    fixedBorder_ = fixed;
    applyWindowFlags();
    fitFrameToClient();
}

void Window::setTopmost(bool on)
{
    topmost_ = on;
    applyWindowFlags();
}

void Window::Show()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const auto *window = dynamic_cast<Window *>(widget);
        if (window && window != this && window->topmost_ && window->isVisible())
            widget->raise();
    }
}

void Window::setKeyPreview(bool on)
{
    if (on == keyPreview_)
        return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else if (qApp)
        qApp->removeEventFilter(this);
}

void Window::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload(UnloadMode::CloseBox);
}

void Window::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    fitFrameToClient(); // a menu bar built after the size was set
    if (Scrolls())
        moveIntoScreen();
    notifyResize();
}

// A window placed for its whole size (centred on the screen, say, or grown where it stood) is
// moved the least that lays it on the screen with its title bar, at the size it takes there;
// one larger than the room keeps its top-left corner on the screen.
void Window::moveIntoScreen()
{
    const QRect room = screenRoom();
    move(std::max(room.left(), std::min(x(), room.right() + 1 - width())),
         std::max(room.top(), std::min(y(), room.bottom() + 1 - height())));
}

bool Window::liesOnScreen() const
{
    return screenRoom().contains(geometry());
}

// Where the window (its menu bar and client area) may lie on the screen with its title bar and
// borders.
QRect Window::screenRoom() const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return geometry();
    const QRect available = screen->availableGeometry();
    const int border = TwipsToPixels(NominalFrame::BorderTwips);
    const QPoint topLeft(available.left() + border, available.top() + TwipsToPixels(NominalFrame::Height(false)) - border);
    return QRect(topLeft, RoomForWindow(available));
}

// Centred with its frame at the size it is drawn at (a window drawn smaller than its own size
// included): the title bar above, the borders about it, its menu bar above the client area.
void Window::centreOnScreen()
{
    const double top = (ScreenHeight() - PixelsToTwips(height()) + NominalFrame::CaptionTwips) / 2;
    setClientPosition((ScreenWidth() - PixelsToTwips(width())) / 2, top + PixelsToTwips(menuBarPixels()));
    moveIntoScreen();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    if (!keyPreview_)
        KeyDown(VirtualKeyCode(event->key(), event->modifiers()), ShiftState(event->modifiers()));
    QMainWindow::keyPressEvent(event);
}

// With key preview, a key pressed anywhere in the window reaches the window first.
bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const bool firstReceiver = widget == QApplication::focusWidget() || (!QApplication::focusWidget() && widget == this);
        if (firstReceiver && widget->window() == this) {
            const auto *key = static_cast<QKeyEvent *>(event);
            KeyDown(VirtualKeyCode(key->key(), key->modifiers()), ShiftState(key->modifiers()));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window::load()
{
    loadStarted_ = true;
    Form_Load();
}

void Window::unload(UnloadMode mode)
{
    if (unloading_)
        return;
    unloading_ = true;
    Form_Unload(mode);
    Windows::remove(this);
    hide();
    // Input already queued for the window (a click on its 印刷) starts nothing on it any more.
    setEnabled(false);
    deleteLater();
}

// The Qt window takes the size that gives the client area its size under the real menu bar;
// on a screen too small for that, the screen's available area, with the client area scrolling.
void Window::fitFrameToClient()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const bool keptOnScreen = screen && scrollsBeyondScreen_;
    const QSize room = keptOnScreen ? RoomForWindow(screen->availableGeometry()) : QSize();
    setScale(keptOnScreen ? ScaleForRoom(PixelSize(clientSize_, 1.0), menuBarPixels(), room) : 1.0);
    const QSize client = clientPixels();
    const QSize outer(client.width(), client.height() + menuBarPixels());
    const QSize shown = keptOnScreen ? ShownSize(outer, room) : outer;
    // a window on the screen that grows where it stands (enlarged) stays on the screen
    const bool staysOnScreen = keptOnScreen && isVisible() && liesOnScreen() &&
                               (shown.width() > width() || shown.height() > height());
    setScrolling(shown != outer);
    applyLeastSize();
    client_->resize(client);
    area_->resizePixels(client); // drawable before the window first shows
    if (fixedBorder_)
        setFixedSize(shown);
    else
        resize(shown);
    if (staysOnScreen)
        moveIntoScreen();
}

QSize Window::clientPixels() const
{
    return PixelSize(clientSize_, scale_);
}

// Controls placed from now on take the new scale from the window; those placed already are
// placed and sized again, their type too, and the drawing's units follow.
void Window::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    setProperty(detail::WindowScaleProperty, scale);
    area_->setDeviceScale(scale);
    for (QWidget *widget : client_->findChildren<QWidget *>()) {
        if (auto *scaled = dynamic_cast<detail::WindowScaled *>(widget))
            scaled->applyWindowScale();
    }
}

void Window::atOwnSize(const std::function<void()> &draw)
{
    // The client area changes size under the window's layout without telling the window's code.
    const double kept = scale_;
    const auto restore = qScopeGuard([this, kept] {
        setScale(kept);
        client_->resize(clientPixels());
        drawingAtOwnSize_ = false;
    });
    drawingAtOwnSize_ = true;
    setScale(1.0);
    client_->resize(clientPixels());
    draw();
}

void Window::setScrollsBeyondScreen(bool on)
{
    scrollsBeyondScreen_ = on;
    fitFrameToClient();
}

void Window::setScrolling(bool on)
{
    if (on == Scrolls())
        return;
    if (on) {
        takeCentralWidget();
        scroller_ = new QScrollArea(this);
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setWidgetResizable(false);
        scroller_->setWidget(client_);
        setCentralWidget(scroller_);
        // made while the window shows (its normal size again after a narrow strip), it shows too
        scroller_->show();
    } else {
        scroller_->takeWidget();
        QScrollArea *scroller = scroller_;
        scroller_ = nullptr;
        setCentralWidget(client_);
        delete scroller;
    }
    client_->show();
}

// The user (or the window system) resized the window: the client area's pixels count.
void Window::clientResized()
{
    if (!isVisible() || Scrolls() || drawingAtOwnSize_)
        return;
    const QSize pixels = client_->size();
    if (pixels == clientPixels() && pixels == notifiedSize_)
        return;
    const QSize least = PixelSize(leastClient_, scale_);
    if (pixels.width() < least.width() || pixels.height() < least.height()) {
        // A window system that keeps no least size: the window takes its least size again.
        setClientSize(detail::TwipsOrPixels(clientSize_.width(), pixels.width(), scale_),
                      detail::TwipsOrPixels(clientSize_.height(), pixels.height(), scale_));
        return;
    }
    clientSize_ = QSizeF(detail::TwipsOrPixels(clientSize_.width(), pixels.width(), scale_),
                         detail::TwipsOrPixels(clientSize_.height(), pixels.height(), scale_));
    if (pixels != notifiedSize_)
        notifyResize();
}

void Window::notifyResize()
{
    notifiedSize_ = clientPixels();
    if (loadStarted_ && !unloading_)
        Form_Resize();
}

void Window::applyWindowFlags()
{
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = Qt::Window;
    if (fixedBorder_)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (topmost_)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (!fixedBorder_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        applyLeastSize();
    }
    if (wasVisible)
        show();
}

int Window::menuBarPixels() const
{
    const QWidget *bar = menuWidget();
    if (!bar || bar->isHidden())
        return 0;
    const int width = client_->width();
    return bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
}

// ---- Windows

void Windows::setQuitHandler(std::function<void()> handler)
{
    QuitHandler() = std::move(handler);
}

void Windows::quit()
{
    if (QuitHandler())
        QuitHandler()();
    else
        QCoreApplication::exit(0);
}

std::vector<Window *> Windows::loaded()
{
    std::vector<Window *> windows;
    for (const RegistryEntry &entry : Registry())
        if (entry.window)
            windows.push_back(entry.window.data());
    return windows;
}

void Windows::unloadAll()
{
    std::vector<QPointer<Window>> windows;
    for (Window *window : loaded())
        windows.emplace_back(window);
    for (const QPointer<Window> &window : windows) {
        const std::vector<Window *> stillLoaded = loaded();
        if (window && std::find(stillLoaded.begin(), stillLoaded.end(), window.data()) != stillLoaded.end())
            window->unload(UnloadMode::AppClosing);
    }
}

Window *Windows::find(std::type_index type)
{
    auto &registry = Registry();
    const auto found = std::find_if(registry.begin(), registry.end(),
                                    [&](const RegistryEntry &entry) { return entry.type == type; });
    if (found == registry.end())
        return nullptr;
    if (!found->window) {
        registry.erase(found);
        return nullptr;
    }
    return found->window.data();
}

void Windows::add(std::type_index type, Window *window)
{
    auto &registry = Registry();
    std::erase_if(registry, [&](const RegistryEntry &entry) { return entry.type == type; });
    registry.push_back({type, window});
}

void Windows::remove(const Window *window)
{
    std::erase_if(Registry(), [&](const RegistryEntry &entry) { return entry.window.data() == window; });
}

void UnloadInOrder(const std::vector<ClosingEntry> &table)
{
    for (const ClosingEntry &entry : table) {
        if (entry.unloadIfLoaded)
            entry.unloadIfLoaded();
    }
}

void UnloadAllWindows(const std::vector<ClosingEntry> &table)
{
    UnloadInOrder(table);
    Windows::quit();
}

int RunProgramEvents()
{
    const int code = QApplication::exec();
    EndPrintingWithTheProgram();
    return code;
}

} // namespace rt
