#pragma once
// The four-digit comma options of "４桁コンマ" (Frame11): "なし" (Option31, selected at
// start) writes answers as they are, "あり" (Option32) groups them by four digits. The
// options have no handlers: the problem writer reads them when it writes an answer.

#include "common/controls.h"

class CommaOptions {
public:
    // Builds both options into the frame the main window made; runs no handler.
    explicit CommaOptions(rt::Frame *Frame11);

    // "なし" selected: answers are written without commas.
    bool NoCommasSelected() const { return Option31->Value(); }

    rt::OptionButton *Option31 = nullptr; // "なし"
    rt::OptionButton *Option32 = nullptr; // "あり"
};
