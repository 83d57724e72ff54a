#include "tools/drills/print_window_as_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace drills {

namespace {

// Runs the window's way back when the scope ends, also when taking the picture fails.
class PutBack {
public:
    explicit PutBack(const std::function<void()> &asWindow) : m_asWindow(asWindow) {}
    ~PutBack() { m_asWindow(); }
    PutBack(const PutBack &) = delete;
    PutBack &operator=(const PutBack &) = delete;

private:
    const std::function<void()> &m_asWindow;
};

// The client area's painting, kept as drawing commands so that the printer draws its texts
// and lines at its own resolution.
QPicture PictureOf(QWidget &client)
{
    QPicture picture;
    QPainter painter(&picture);
    client.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return picture;
}

// A widget that is never shown, of the client area's size, that paints the kept picture:
// what the printer draws as the window's image.
class PictureOfClient : public QWidget {
public:
    PictureOfClient(QPicture picture, QSize size) : m_picture(std::move(picture))
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPicture(0, 0, m_picture);
    }

private:
    QPicture m_picture;
};

} // namespace

void KeepPrintedLegible(rt::ToolWindow &window, rt::TextBox &box, int characters)
{
    const rt::Printer &printer = rt::Printer::Instance();
    // the window's own size: a window drawn smaller to fit the screen prints at its own size
    const QSize pixels(rt::TwipsToPixels(window.ClientWidth()), rt::TwipsToPixels(window.ClientHeight()));
    const double shrink = std::min(rt::WindowImageShrink(pixels, printer.PrintableTwips(rt::Printer::Portrait)),
                                   rt::WindowImageShrink(pixels, printer.PrintableTwips(rt::Printer::Landscape)));
    box.setMinimumFontSize(rt::LegibleFloorPoints / shrink);
    box.setAccepts(rt::InputRange::Text(characters));
}

bool PrintWindowAsSheet(rt::ToolWindow &window, const std::function<void()> &asSheet,
                        const std::function<void()> &asWindow)
{
    // The focus leaves the controls while the picture is taken: a hidden button would hand it
    // on to the title box, which would then come out selected, with its caret.
    const QPointer<QWidget> focused = window.focusWidget();
    window.client()->setFocus(Qt::OtherFocusReason);
    // A window drawn smaller to fit the screen prints at its own size.
    QPicture picture;
    QSize pixels;
    window.atOwnSize([&] {
        const PutBack putBack(asWindow);
        asSheet();
        picture = PictureOf(*window.client());
        pixels = window.client()->size();
    });
    if (focused && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
    PictureOfClient image(std::move(picture), pixels);
    return window.PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet,
                             [&](rt::Printer &printer) { rt::PrintWindowImage(printer, image); });
}

} // namespace drills
