#pragma once
// A test's windows in the program's fonts, as main() installs them: the Japanese faces the
// layouts name are substituted by the installed ones and every control starts in the
// proportional Gothic at 9 points. The application's font comes back at the end of the test.

#include "common/fonts.h"

#include <QApplication>
#include <QFont>

namespace testsupport {

class ProgramFonts {
public:
    ProgramFonts() : m_previous(QApplication::font())
    {
        rt::InstallFontSubstitutions();
        QApplication::setFont(QFont(rt::DefaultUiFontFamily(), 9));
    }
    ~ProgramFonts() { QApplication::setFont(m_previous); }
    ProgramFonts(const ProgramFonts &) = delete;
    ProgramFonts &operator=(const ProgramFonts &) = delete;

private:
    QFont m_previous;
};

} // namespace testsupport
