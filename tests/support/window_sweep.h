#pragma once
// One sweep over a shown window's controls, found by walking its widgets: every caption, text
// box, combo box, list, option and check box, with the values the control accepts at their
// extremes (a box's from what it declares it accepts, in every mode the window's choices give
// it), judged from what it draws. A control shows its whole value (a caption all of its
// ink, a text box without scrolling, a combo box each entry inside its text field, a list that
// takes a number of registrations all of them without a scroll bar), a box holding its longest
// value takes not one character more by any way in (support/ways_in.h), option circles and check
// boxes stand out on their back colour in both states, every text as drawn has a contrast of at
// least 3 : 1 with what is drawn behind it, no drawn line touches a caption beside it (a blank
// pixel at least between their inks), every button, box and list lies whole inside its
// frame, and the window shows its whole client area inside the screen's available area, without
// scrolling.

#include "common/colors.h"
#include "common/controls.h"
#include "common/window.h"
#include "support/input_declarations.h"
#include "support/rendered_contrast.h"
#include "support/rendered_ink_gap.h"
#include "support/shown_hint.h"
#include "support/shown_whole.h"
#include "support/ways_in.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

class WindowSweep {
public:
    explicit WindowSweep(rt::Window &window) : m_window(window) {}

    // Every fault found, each naming the window and the control.
    std::vector<std::string> Run()
    {
        checkFitsScreen();
        checkAll();
        for (rt::ComboBox *combo : controls<rt::ComboBox>())
            sweepCombo(*combo);
        for (const InputControl &input : InputControls(m_window))
            sweepInput(input);
        for (rt::OptionButton *option : controls<rt::OptionButton>()) {
            sweepOption(*option);
            sweepChangedInputs();
            sweepCombosBeside(*option);
        }
        for (rt::CheckBox *check : controls<rt::CheckBox>()) {
            sweepCheckBox(*check);
            sweepChangedInputs();
            sweepCombosBeside(*check);
        }
        for (rt::ListBox *list : controls<rt::ListBox>())
            sweepRegistrations(*list);
        for (rt::StatusBar *bar : controls<rt::StatusBar>())
            sweepStatusBar(*bar);
        return m_faults;
    }

private:
    template <class T>
    std::vector<T *> controls() const
    {
        std::vector<T *> found;
        for (QWidget *widget : m_window.findChildren<QWidget *>()) {
            auto *control = dynamic_cast<T *>(widget);
            if (control && control->isVisibleTo(&m_window) && control->isEnabled())
                found.push_back(control);
        }
        return found;
    }

    std::string name(const QWidget &control) const
    {
        const auto *label = qobject_cast<const QLabel *>(&control);
        const auto *button = qobject_cast<const QAbstractButton *>(&control);
        const QString text = label ? label->text() : button ? button->text() : QString();
        return m_window.windowTitle().toStdString() + ": " + control.metaObject()->className() + " \"" +
               text.left(20).toStdString() + "\" at " + std::to_string(control.x()) + "," + std::to_string(control.y());
    }

    void fault(const QWidget &control, const std::string &what) { m_faults.push_back(name(control) + ": " + what); }

    void expect(const QWidget &control, const ::testing::AssertionResult &result)
    {
        if (!result)
            fault(control, result.message());
    }

    // The window shows its whole client area inside the screen's available area: no part of it
    // is reached only by scrolling, and the window with its frame lies inside the area.
    void checkFitsScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QWidget &client = *m_window.client();
        const std::string title = m_window.windowTitle().toStdString();
        if (m_window.Scrolls())
            m_faults.push_back(title + ": client area of " + std::to_string(client.width()) + "x" +
                               std::to_string(client.height()) + " shown scrolling in " +
                               std::to_string(m_window.width()) + "x" + std::to_string(m_window.height()));
        const QSize outer(m_window.width() + rt::TwipsToPixels(rt::NominalFrame::Width()),
                          m_window.height() + rt::TwipsToPixels(rt::NominalFrame::Height(false)));
        if (outer.width() > available.width() || outer.height() > available.height())
            m_faults.push_back(title + ": " + std::to_string(outer.width()) + "x" + std::to_string(outer.height()) +
                               " beyond the screen's " + std::to_string(available.width()) + "x" +
                               std::to_string(available.height()));
        const QRect shown(client.mapToGlobal(QPoint(0, 0)), client.size());
        if (!m_window.Scrolls() && !available.contains(shown))
            m_faults.push_back(title + ": client area at " + std::to_string(shown.x()) + "," +
                               std::to_string(shown.y()) + " of " + std::to_string(shown.width()) + "x" +
                               std::to_string(shown.height()) + " runs off the screen's " +
                               std::to_string(available.width()) + "x" + std::to_string(available.height()));
    }

    // Every caption, box and list as the window shows it now.
    void checkAll()
    {
        checkNewContrasts();
        for (rt::Label *label : controls<rt::Label>())
            checkCaption(*label);
        for (rt::TextBox *box : controls<rt::TextBox>())
            expect(*box, ShowsWholeText(*box));
        for (rt::ComboBox *combo : controls<rt::ComboBox>())
            checkCombo(*combo);
        checkLinesClearOfCaptions();
        checkControlsWhole();
    }

    // Every button, box, list and slider shown in a frame lies whole inside it: none cut by the
    // frame's edge (a window may show a band of its client on purpose; a frame shows all of it).
    void checkControlsWhole()
    {
        for (QWidget *widget : m_window.findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
                                 qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget) ||
                                 qobject_cast<QAbstractSlider *>(widget);
            QWidget *container = widget->parentWidget();
            if (!control || !dynamic_cast<rt::Frame *>(container) || !widget->isVisibleTo(&m_window) ||
                !isControlOfTheWindow(*widget))
                continue;
            if (!container->rect().contains(widget->geometry()))
                fault(*widget, std::to_string(widget->width()) + "x" + std::to_string(widget->height()) + " at " +
                                   std::to_string(widget->x()) + "," + std::to_string(widget->y()) +
                                   " cut by its container of " + std::to_string(container->width()) + "x" +
                                   std::to_string(container->height()));
        }
    }

    // Whether a widget is one the window placed, not a part of another control (a combo box's
    // list, a spin box's editor, a scroll area's bar).
    bool isControlOfTheWindow(const QWidget &widget) const
    {
        for (const QWidget *up = widget.parentWidget(); up && up != &m_window; up = up->parentWidget()) {
            if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractScrollArea *>(up) ||
                qobject_cast<const QAbstractSpinBox *>(up))
                return false;
        }
        return true;
    }

    // A line drawn by the window (a card's arm, a rule) keeps a blank pixel from the caption
    // ink of each label it passes, as the window shows it and prints its picture.
    void checkLinesClearOfCaptions()
    {
        const std::vector<rt::Label *> labels = controls<rt::Label>();
        for (QWidget *widget : m_window.findChildren<QWidget *>()) {
            auto *line = dynamic_cast<rt::Line *>(widget);
            if (!line || !line->isVisibleTo(&m_window))
                continue;
            for (rt::Label *label : labels) {
                if (label->parentWidget() != line->parentWidget() || label->text().trimmed().isEmpty() ||
                    !label->geometry().intersects(line->geometry().adjusted(-2, -2, 2, 2)))
                    continue;
                if (BlankPixelsBetween(*line, *label, 1) == 0)
                    fault(*label, "touches a line drawn from " + std::to_string(line->x()) + "," +
                                      std::to_string(line->y()));
            }
        }
    }

    // Captions whose text, size or font changed since they were last looked at, after a value
    // set elsewhere in the window (a count, a reading, a city's time).
    void checkChangedCaptions()
    {
        for (rt::Label *label : controls<rt::Label>()) {
            if (m_captionsSeen.value(label) != Look(*label))
                checkCaption(*label);
        }
        checkNewContrasts();
    }

    // What a caption shows depends on: its text, its font and its size.
    static QString Look(const QLabel &label)
    {
        return label.text() + QChar(0) + label.font().key() + QChar(0) + QString::number(label.width()) + QChar(0) +
               QString::number(label.height());
    }

    void checkCaption(rt::Label &label)
    {
        if (label.text().trimmed().isEmpty())
            return;
        m_captionsSeen.insert(&label, Look(label));
        if (label.text().contains(QLatin1Char('\n')))
            return; // several lines: each wrapped on purpose
        if (label.wordWrap() &&
            QFontMetrics(label.font()).horizontalAdvance(label.text()) > label.contentsRect().width()) {
            // A caption meant to wrap: its ink must stay inside the label.
            const QRect ink = CaptionInk(label);
            const QRect wrapped =
                QFontMetrics(label.font()).boundingRect(label.contentsRect(), Qt::TextWordWrap, label.text());
            if (!label.contentsRect().contains(ink) || wrapped.height() > label.contentsRect().height() ||
                UnbrokenInkWidth(label) > label.contentsRect().width())
                fault(label, "wrapped caption runs beyond its " + std::to_string(label.height()) + " pixels");
            return;
        }
        expect(label, ShowsWholeCaption(label));
    }

    // A caption of one Latin word cannot wrap: the room its glyphs' ink takes from the start of the
    // line, a leading blank with it (0 for a caption of several words).
    static int UnbrokenInkWidth(const QLabel &label)
    {
        const QString text = label.text().trimmed();
        const bool breaks = std::any_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c.unicode() > 0xFF; });
        if (breaks) // Japanese text breaks between any two characters
            return 0;
        const QRect ink = QFontMetrics(label.font()).tightBoundingRect(label.text());
        return ink.right() + 1 - std::min(0, ink.left());
    }

    // The text the style draws in a combo box, found as the pixels it adds to the box showing
    // nothing, lies inside the text field and is as wide as its glyphs.
    void checkCombo(rt::ComboBox &combo)
    {
        if (combo.isEditable()) {
            expect(combo, ShowsWholeText(*combo.lineEdit()));
            return;
        }
        const int index = combo.currentIndex();
        if (index < 0 || combo.currentText().trimmed().isEmpty())
            return;
        const QImage shown = combo.grab().toImage();
        combo.blockSignals(true);
        combo.setCurrentIndex(-1);
        const QImage blank = combo.grab().toImage();
        combo.setCurrentIndex(index);
        combo.blockSignals(false);
        const QRect ink = InkBetween(shown, blank);
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, &combo);
        const int glyphs = QFontMetrics(combo.font()).tightBoundingRect(combo.currentText()).width();
        if (!field.adjusted(-1, -1, 1, 1).contains(ink) || ink.width() < glyphs - 1)
            fault(combo, "\"" + combo.currentText().toStdString() + "\" drawn " + std::to_string(ink.width()) +
                             " of its " + std::to_string(glyphs) + " pixels in a field of " +
                             std::to_string(field.width()));
    }

    void sweepCombo(rt::ComboBox &combo)
    {
        const QString kept = combo.Text();
        for (int i = 0; i < combo.ListCount(); ++i) {
            combo.setListIndex(i);
            checkCombo(combo);
            checkChangedCaptions();
        }
        combo.setText(kept);
    }

    // A choice gives the combo boxes beside it (in its frame) a mode: each entry again in it (a
    // timer's target counted down rather than up).
    void sweepCombosBeside(const QWidget &choice)
    {
        for (rt::ComboBox *combo : controls<rt::ComboBox>()) {
            if (combo->parentWidget() == choice.parentWidget() && choice.parentWidget() != m_window.client())
                sweepCombo(*combo);
        }
    }

    // A box a teacher types into shows each extreme it declares whole, as typed; a box that
    // declares nothing it accepts is a fault.
    void sweepInput(const InputControl &input)
    {
        m_inputsSeen.insert(&input.widget(), InputLook(input));
        const std::optional<rt::InputRange> &accepts = input.accepts();
        if (!accepts) {
            fault(input.widget(), "declares nothing it accepts");
            return;
        }
        const QString kept = input.text();
        for (const QString &text : input.extremes()) {
            input.setText(text);
            // a row picked may stand for something else in the box ("なし": no unit, empty)
            if (input.text() != text && !accepts->IsListRows())
                fault(input.widget(), "declares \"" + text.toStdString() + "\" but holds \"" + input.text().toStdString() + "\"");
            expect(input.widget(), ShowsWholeText(input.editor()));
            checkChangedCaptions();
        }
        input.setText(kept);
        checkEveryWayIn(input);
    }

    // A box holding its longest accepted value takes not one character more by any way a
    // teacher enters text: it keeps its value and says why at the box.
    // (For a text, and a box that takes a row of its list, the longest the box takes is as many
    // characters as it declares; for a number, its longest extreme.)
    void checkEveryWayIn(const InputControl &input)
    {
        const rt::InputRange &accepts = *input.accepts();
        const QChar kanji(0x7DF4); // "練"
        QString longest(accepts.Characters(), kanji);
        if (accepts.IsNumber()) {
            const QStringList extremes = input.extremes();
            longest = *std::max_element(extremes.begin(), extremes.end(),
                                        [](const QString &a, const QString &b) { return a.size() < b.size(); });
        }
        const QString more = accepts.IsNumber() ? QStringLiteral("8") : QString(kanji);
        const QString kept = input.text();
        for (const WayIn way : WaysIn()) {
            input.setText(QString());
            input.setText(longest);
            const QString held = input.text();
            EnterBy(input.editor(), way, more);
            if (input.text() != held)
                fault(input.widget(), "holding \"" + held.toStdString() + "\" took \"" + more.toStdString() +
                                          "\" by " + WayName(way) + ": \"" + input.text().toStdString() + "\"");
            else if (HintShownAt(input.editor()).isEmpty())
                fault(input.widget(), "refused \"" + more.toStdString() + "\" by " + WayName(way) + " without a word");
        }
        checkFileCharacters(input, more);
        input.setText(kept);
    }

    // A box takes no character its file cannot hold on one line (a line break, a tab, one outside
    // code page 932) by any way in: it keeps its text and shows why. A line copied with its line
    // break is taken without it. Keys enter the character alone; the other ways, a text carrying it.
    void checkFileCharacters(const InputControl &input, const QString &accepted)
    {
        for (const WayIn way : WaysIn()) {
            for (const QString &character : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                                             QStringLiteral("\t"), QStringLiteral("é")}) {
                const QString entered = way == WayIn::Keys ? character : accepted + character + accepted;
                input.setText(QString());
                const QString held = input.text(); // a box may refill itself when emptied
                EnterBy(input.editor(), way, entered);
                if (input.text() != held)
                    fault(input.widget(), "took " + Escaped(entered) + " by " + WayName(way) + ": " + Escaped(input.text()));
                else if (HintShownAt(input.editor()).isEmpty())
                    fault(input.widget(), "refused " + Escaped(entered) + " by " + WayName(way) + " without a word");
            }
            if (way == WayIn::Keys)
                continue;
            for (const QString &lineBreak : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")}) {
                input.setText(QString());
                const QString held = input.text();
                EnterBy(input.editor(), way, accepted + lineBreak);
                // the line without its break, or nothing where the box is full
                if (input.text() != held + accepted && (input.text() != held || HintShownAt(input.editor()).isEmpty()))
                    fault(input.widget(), "given the line " + Escaped(accepted + lineBreak) + " by " + WayName(way) +
                                              " holds " + Escaped(input.text()));
            }
        }
    }

    static std::string Escaped(const QString &text)
    {
        QString shown = text;
        shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
        return "\"" + shown.toStdString() + "\"";
    }

    // After a choice (a mode of the window), the boxes it showed, moved, resized, or gave
    // another declaration.
    void sweepChangedInputs()
    {
        for (const InputControl &input : InputControls(m_window)) {
            if (m_inputsSeen.value(&input.widget()) != InputLook(input))
                sweepInput(input);
        }
    }

    static QString InputLook(const InputControl &input)
    {
        const QWidget &widget = input.widget();
        const std::optional<rt::InputRange> &accepts = input.accepts();
        const QString declared = !accepts ? QString()
                                 : accepts->IsNumber()
                                     ? accepts->LeastText() + QLatin1Char('~') + accepts->MostText() +
                                           QLatin1Char('.') + QString::number(accepts->Places())
                                     : QString::number(accepts->Characters());
        return declared + QChar(0) + widget.font().key() + QChar(0) +
               QStringLiteral("%1x%2").arg(widget.width()).arg(widget.height());
    }

    void checkIndicator(QAbstractButton &button)
    {
        expect(button, IndicatorInside(button));
        expect(button, IndicatorStandsOut(button));
    }

    void sweepOption(rt::OptionButton &option)
    {
        if (!option.isVisible())
            return;
        checkIndicator(option);
        option.setValue(true);
        checkIndicator(option);
        checkChangedCaptions();
    }

    void sweepCheckBox(rt::CheckBox &check)
    {
        if (!check.isVisible())
            return;
        const int kept = check.Value();
        for (int value : {1, 0}) {
            check.setValue(value);
            checkIndicator(check);
            checkChangedCaptions();
        }
        check.setValue(kept);
    }

    // A list that takes a number of registrations shows that many of its widest entry, each
    // whole, without a scroll bar.
    void sweepRegistrations(rt::ListBox &list)
    {
        const int most = list.MostRows();
        if (most <= 0)
            return;
        QStringList kept;
        QString widest = QStringLiteral("９９９９．９９");
        for (int i = 0; i < list.ListCount(); ++i) {
            kept.append(list.List(i));
            if (list.List(i).size() > widest.size())
                widest = list.List(i);
        }
        list.Clear();
        for (int i = 0; i < most; ++i)
            list.AddItem(widest);
        const bool scrolls = list.verticalScrollBar()->isVisible() || list.horizontalScrollBar()->isVisible();
        const QRect lastRow = list.visualItemRect(list.item(most - 1));
        if (scrolls || !list.viewport()->rect().contains(lastRow) ||
            QFontMetrics(list.font()).horizontalAdvance(widest) > list.viewport()->width())
            fault(list, std::to_string(most) + " rows of \"" + widest.toStdString() + "\" do not show whole at " +
                            std::to_string(list.font().pointSizeF()) + " pt");
        list.Clear();
        for (const QString &row : kept)
            list.AddItem(row);
    }

    // Every panel of a status bar shows a value as long as the longest it is given (a sheet title
    // of thirty full-width characters and its name field) whole, on the lines the panel holds.
    void sweepStatusBar(rt::StatusBar &bar)
    {
        const QString longest = QString(30, QChar(0x7DF4)) + QStringLiteral("　名前"); // "練"
        const QList<QLabel *> panels = bar.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        for (int panel = 1; panel <= bar.PanelCount(); ++panel) {
            const QString kept = bar.PanelText(panel);
            bar.setPanelText(panel, longest);
            const QLabel &label = *panels[panel - 1];
            const QRect room = label.contentsRect().adjusted(1, 0, -1, 0);
            const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
            const QRect needed = QFontMetrics(label.font()).boundingRect(QRect(0, 0, room.width(), 100000), flags, longest);
            if (needed.width() > room.width() || needed.height() > room.height())
                fault(label, "status bar panel " + std::to_string(panel) + " shows " + std::to_string(needed.width()) +
                                 "x" + std::to_string(needed.height()) + " of text in " + std::to_string(room.width()) +
                                 "x" + std::to_string(room.height()));
            bar.setPanelText(panel, kept);
        }
    }

    // Each text as the window draws it, against what is drawn behind it, in every look it
    // takes as the sweep sets values (an option that shows other controls, a colour that
    // changes).
    void checkNewContrasts()
    {
        for (const auto &[control, what] : m_contrasts.NewFaults())
            fault(*control, what);
    }

    rt::Window &m_window;
    std::vector<std::string> m_faults;
    QHash<const QWidget *, QString> m_captionsSeen;
    QHash<const QWidget *, QString> m_inputsSeen;
    RenderedContrastSweep m_contrasts{m_window};
};

} // namespace testsupport
