#pragma once
// The number format of a decimal-comma country (de_DE.UTF-8, "12,5") in the C library and in
// Qt's default locale, for the time of a test, as a desktop whose formats are set to such a
// country gives the program. A machine without the locale gets it compiled from the system's
// locale sources into a folder of the test's own (LOCPATH); where even that cannot be done, the
// test is skipped, saying why.

#include "support/compiled_locale.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class DecimalCommaNumbers {
public:
    DecimalCommaNumbers() : m_before(std::setlocale(LC_NUMERIC, nullptr)), m_qtBefore(QLocale())
    {
        if (!std::setlocale(LC_NUMERIC, LocaleName) && compileLocale())
            std::setlocale(LC_NUMERIC, LocaleName);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~DecimalCommaNumbers()
    {
        std::setlocale(LC_NUMERIC, m_before.c_str());
        QLocale::setDefault(m_qtBefore);
        if (m_folder)
            qunsetenv("LOCPATH");
    }
    DecimalCommaNumbers(const DecimalCommaNumbers &) = delete;
    DecimalCommaNumbers &operator=(const DecimalCommaNumbers &) = delete;

    // Whether the C library now writes 12.5 as "12,5"; else why not.
    bool active() const { return Written() == "12,5"; }
    std::string why() const { return "no decimal-comma locale could be set: " + m_why; }

private:
    static constexpr const char *LocaleName = "de_DE.UTF-8";

    static std::string Written()
    {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 12.5);
        return buffer;
    }

    bool compileLocale()
    {
        m_folder.emplace();
        const QString why = CompileUtf8Locale(QStringLiteral("de_DE"), m_folder->path());
        if (!why.isEmpty()) {
            m_why = why.toStdString();
            return false;
        }
        qputenv("LOCPATH", QFile::encodeName(m_folder->path()));
        return true;
    }

    std::string m_before;
    QLocale m_qtBefore;
    std::optional<QTemporaryDir> m_folder;
    std::string m_why;
};

} // namespace testsupport
