#pragma once
// Windows: a top-level window with a client area that holds its controls, geometry in twips,
// the Form_Load / Form_Unload / Form_Resize hooks, a drawing of its own under its controls
// and the mouse on its client area; and the registry that keeps one instance per window
// class, created and loaded on first use.
//
//   rt::Windows::show<Form11>();          // created and loaded if needed, shown, brought to the front
//   rt::Windows::isLoaded<Form18>();      // never creates
//   rt::Windows::unload<Form203>();       // its closing work, then gone; nothing when not loaded
//   rt::UnloadAllWindows(table);          // each loaded window of a closing table, in its order, then the program ends
//   rt::Windows::unloadAll();             // every loaded window, in load order
//
// Windows live on the heap: unloading deletes them once the running event is over.

#include "common/controls_base.h"
#include "common/drawing/image_canvas.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <typeindex>
#include <vector>

class QPainter;
class QScrollArea;

namespace rt {

// Why a window is being unloaded: its close box, code (`Windows::unload`), or the program closing.
enum class UnloadMode { CloseBox, Code, AppClosing };

// The one nominal window frame through which outer sizes set from code become client sizes:
// outer width = client width + 2 borders; outer height = client height + title bar + 2 borders
// (+ the menu bar when the window has one).
struct NominalFrame {
    static constexpr double BorderTwips = 45;   // 3 pixels on each side
    static constexpr double CaptionTwips = 285; // a 19-pixel title bar
    static constexpr double MenuBarTwips = 300; // a 20-pixel menu bar

    static constexpr double Width() { return 2 * BorderTwips; }
    static constexpr double Height(bool hasMenuBar)
    {
        return CaptionTwips + 2 * BorderTwips + (hasMenuBar ? MenuBarTwips : 0);
    }
};

// The screen's size in twips.
double ScreenWidth();
double ScreenHeight();

// The largest size in pixels a window of the given screen area can take with its nominal frame
// (title bar and borders) inside it.
QSize RoomForWindow(const QRect &availableArea);

class Window : public QMainWindow {
public:
    Window();
    ~Window() override;

    // The container of the window's controls: the area below the menu bar.
    QWidget *client() const { return client_; }

    // Runs once when the registry creates the window, before it is first shown.
    virtual void Form_Load() {}
    // The window's closing work; it cannot keep the window open.
    virtual void Form_Unload(UnloadMode mode) {}
    // After the client area's size changed (from code, by the user) and when the window first shows.
    virtual void Form_Resize() {}
    // Paints on the client area each time it is shown, over the kept drawing and under the
    // controls.
    virtual void paintClient(QPainter &painter) {}

    // The window's own drawing, kept under its controls: the drawing API over the client
    // area, in the window's scale (ScaleMode, Scale(...)). It survives being covered and
    // resized, anchored at the top-left corner (a larger window adds background at the right
    // and bottom; a smaller one cuts off what falls outside), and is cleared by Cls and by a
    // new background colour.
    ImageCanvas &surface();
    const ImageCanvas &surface() const;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    QColor BackColor() const;
    // Also clears the window's drawing to the new colour.
    void setBackColor(const QColor &color);

    // The client area in twips: its size, and its top-left corner on the screen.
    double ClientWidth() const { return clientSize_.width(); }
    double ClientHeight() const { return clientSize_.height(); }
    void setClientSize(double width, double height);
    double ClientLeft() const;
    double ClientTop() const;
    // The least client area the window takes, in twips: a size set from code or dragged by the
    // user below it stops there.
    void setLeastClientSize(double width, double height);
    QSizeF LeastClientSize() const { return leastClient_; }
    void setClientPosition(double left, double top);
    void setClientGeometry(double left, double top, double width, double height);

    // A window larger than the screen's available area is drawn smaller to fit it, controls,
    // type and drawing alike, down to SmallestScale; its code still works in its own twips.
    // This is the factor it is drawn at (1 when it fits as it is).
    static constexpr double SmallestScale = 0.75;
    double Scale() const { return scale_; }
    // Draws the window at its own size, whatever the screen, while `draw` runs (a picture of it
    // taken for a sheet), then at the scale the screen gives it again.
    void atOwnSize(const std::function<void()> &draw);
    // Whether the client area is larger than the screen lets the window be even at its smallest
    // scale: the window then takes the screen's available area and its client area scrolls
    // inside it.
    bool Scrolls() const { return scroller_ != nullptr; }
    // A window that sizes itself to the screen and lays its controls out to its own size (the
    // blackboard display) keeps its client area as the window, whatever its size.
    void setScrollsBeyondScreen(bool on);

    // Outer sizes and places, through NominalFrame.
    double OuterWidth() const { return ClientWidth() + NominalFrame::Width(); }
    double OuterHeight() const { return ClientHeight() + NominalFrame::Height(hasMenuBar()); }
    void setOuterWidth(double width);
    void setOuterHeight(double height);
    // The least outer size the window takes (see setLeastClientSize).
    void setLeastOuterSize(double width, double height)
    {
        setLeastClientSize(width - NominalFrame::Width(), height - NominalFrame::Height(hasMenuBar()));
    }
    double OuterLeft() const { return ClientLeft() - NominalFrame::BorderTwips; }
    double OuterTop() const { return ClientTop() - NominalFrame::Height(hasMenuBar()) + NominalFrame::BorderTwips; }
    void setOuterPosition(double left, double top);
    // Centres the window on the screen, moved the least that keeps it inside the screen's
    // available area (a window wider than a portrait screen starts at its left edge).
    void centreOnScreen();

    bool hasMenuBar() const { return menuWidget() != nullptr; }
    // A fixed border: the user cannot resize the window, and it has no minimise or maximise box.
    void setFixedBorder(bool fixed);
    // A topmost window stays in front of every window shown after it, also where no window
    // manager keeps it there.
    void setTopmost(bool on);

    bool Visible() const { return isVisible(); }
    // Whether the window has been shown since it was loaded.
    bool ShownOnce() const { return shownOnce_; }
    // Shows the window modeless and brings it to the front, behind any topmost window.
    void Show();
    void Hide() { hide(); }

    // Keys that reach the window; with key preview, every key pressed in it, before its controls.
    KeyEvent KeyDown;
    // The mouse on the client area, where no enabled control takes it (a press on a disabled
    // control comes to its container): button, shift, and x, y in the window's scale.
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;
    void setKeyPreview(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class Windows;
    class ClientArea;

    void load();
    void unload(UnloadMode mode);
    void fitFrameToClient();
    // The client area's size in pixels, at the window's scale.
    QSize clientPixels() const;
    void setScale(double scale);
    // Shows the client area inside a scroll area, for a window larger than the screen, or not.
    void setScrolling(bool on);
    void moveIntoScreen();
    bool liesOnScreen() const;
    QRect screenRoom() const;
    void clientResized();
    void notifyResize();
    void applyWindowFlags();
    // The window's least size for the window system, from the least client area at its scale.
    void applyLeastSize();
    int menuBarPixels() const;

    ClientArea *area_;
    QWidget *client_;
    QScrollArea *scroller_ = nullptr;
    QSizeF clientSize_;
    QSizeF leastClient_;
    double scale_ = 1.0;
    QPointF clientPos_;
    QSize notifiedSize_;
    bool loadStarted_ = false;
    bool unloading_ = false;
    bool shownOnce_ = false;
    bool fixedBorder_ = false;
    bool topmost_ = false;
    bool keyPreview_ = false;
    bool drawingAtOwnSize_ = false;
    bool scrollsBeyondScreen_ = true;
};

// One instance per window class.
class Windows {
public:
    // The window, created and loaded (Form_Load) if it is not loaded.
    template <class T>
    static T &get()
    {
        if (Window *window = find(typeid(T)))
            return static_cast<T &>(*window);
        auto *window = new T();
        add(typeid(T), window);
        window->load();
        return *window;
    }

    template <class T>
    static T &show()
    {
        T &window = get<T>();
        window.Show();
        return window;
    }

    template <class T>
    static bool isLoaded()
    {
        return find(typeid(T)) != nullptr;
    }

    // Runs the window's closing work and removes it; nothing when it is not loaded.
    template <class T>
    static void unload(UnloadMode mode = UnloadMode::Code)
    {
        if (Window *window = find(typeid(T)))
            window->unload(mode);
    }

    // The loaded windows, in the order they were loaded.
    static std::vector<Window *> loaded();
    // Unloads every loaded window in load order, each running its closing work once
    // (UnloadMode::AppClosing); a window that an earlier one's closing work unloaded is skipped.
    static void unloadAll();

    // Ends the program's event loop. Tests install a handler of their own; nullptr restores it.
    static void setQuitHandler(std::function<void()> handler);
    static void quit();

private:
    friend class Window;
    static Window *find(std::type_index type);
    static void add(std::type_index type, Window *window);
    static void remove(const Window *window);
};

// One line of a closing table: a window's name and how to unload it when it is loaded,
// never creating it (nullptr for a window the program does not have).
struct ClosingEntry {
    const char *name;
    void (*unloadIfLoaded)();
};

template <class T>
void UnloadIfLoaded()
{
    Windows::unload<T>(UnloadMode::AppClosing);
}

// Unloads the loaded windows of the table in its order, each running its own closing work
// (UnloadMode::AppClosing) once.
void UnloadInOrder(const std::vector<ClosingEntry> &table);
// The same, then ends the program, whatever windows are left hidden.
void UnloadAllWindows(const std::vector<ClosingEntry> &table);

// Runs the application's events until the program ends; then, before the application goes,
// the printing still under way in the background ends (each job whose end is not known has its
// sheet saved and told). Returns the application's exit code.
int RunProgramEvents();

} // namespace rt
