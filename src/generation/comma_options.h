#pragma once
// The four-digit comma options of "４桁コンマ" (Frame11): "なし" (Option31, selected at
// start) writes answers as they are, "あり" (Option32) groups them by four digits. The
// options have no handlers: the problem writer reads them when it writes an answer.

#include "common/controls.h"
#include "common/panel_widgets.h"

class CommaOptions {
public:
    // Builds the frame and both options on the main window's client area; runs no
    // handler. The widgets go with the options.
    explicit CommaOptions(QWidget *client);
    CommaOptions(const CommaOptions &) = delete;
    CommaOptions &operator=(const CommaOptions &) = delete;

    // "なし" selected: answers are written without commas.
    bool NoCommasSelected() const { return Option31->Value(); }

    rt::Frame *Frame11 = nullptr;         // "４桁コンマ"
    rt::OptionButton *Option31 = nullptr; // "なし"
    rt::OptionButton *Option32 = nullptr; // "あり"

private:
    rt::PanelWidgets m_widgets; // last: the widgets go before the members above
};
