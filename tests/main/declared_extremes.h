#pragma once
// A tool window driven to its modes and to the extremes its boxes declare, as the sweeps
// through the windows drive it: each option button one at a time, every box at its k-th
// declared extreme, every layer the window draws switched on and what was typed registered.

#include "common/controls.h"
#include "common/window.h"
#include "support/input_declarations.h"
#include "support/window_prints.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

namespace declared {

// The choices that make the window's modes: none (as opened), then each option button shown
// and enabled.
inline std::vector<rt::OptionButton *> Modes(const rt::Window &window)
{
    std::vector<rt::OptionButton *> modes{nullptr};
    for (rt::OptionButton *option : window.findChildren<rt::OptionButton *>()) {
        if (option->isVisibleTo(&window) && option->isEnabled())
            modes.push_back(option);
    }
    return modes;
}

// The most extremes a box of the window declares; 1 when none declares any.
inline int MostExtremes(const rt::Window &window)
{
    int most = 1;
    for (const testsupport::InputControl &input : testsupport::InputControls(window)) {
        if (input.accepts())
            most = std::max<int>(most, int(input.extremes().size()));
    }
    return most;
}

// Every box at its k-th extreme (the last one where it declares fewer), then every layer
// drawn and what was typed registered; what was typed, by the box's place among the window's
// boxes. A box that declares nothing is named in `undeclared`.
inline QStringList TypeExtreme(const rt::Window &window, int k, QStringList &undeclared)
{
    QStringList typed;
    for (const testsupport::InputControl &input : testsupport::InputControls(window)) {
        if (!input.accepts()) {
            undeclared << testsupport::InputName(window, input);
            continue;
        }
        const QStringList extremes = input.extremes();
        const QString text = extremes.at(std::min<qsizetype>(k, extremes.size() - 1));
        input.setText(text);
        typed << text;
    }
    // every layer the window draws switched on ("…描画"; a value typed switches them off)
    for (rt::CommandButton *button : window.findChildren<rt::CommandButton *>()) {
        if (button->Caption().endsWith(QStringLiteral("描画")) && button->isVisibleTo(&window))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    // what was typed goes onto the sheet: registered, or given to every strip
    for (const QString &caption : {QStringLiteral("登録"), QStringLiteral("全てに登録")}) {
        for (rt::CommandButton *registration : testsupport::ButtonsCaptioned(window, caption))
            QTest::mouseClick(registration, Qt::LeftButton);
    }
    return typed;
}

} // namespace declared
