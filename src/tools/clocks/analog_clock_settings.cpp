/*
 * Reads and writes the chime path kept in the settings file. Reading trims blanks and one pair of
 * quotes, then drops any path that is empty, too long or holds control characters. Writing refuses
 * control characters up front, then checks the written file by reading it back.
 */
#include "tools/clocks/analog_clock_settings.h"

#include <algorithm>

namespace analogclock {

namespace {

// Only space and tab count as blanks; other white space stays part of the path.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }

QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

QString WithoutEnclosingQuotes(const QString &text)
{
    // Two characters are needed so that a single quote is not taken as a pair. Only the outermost
    // pair is dropped.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

bool IsUsablePath(const QString &path)
{
    return !path.isEmpty() && path.size() <= MaxChimePathLength && std::none_of(path.begin(), path.end(), IsControl);
}

} // namespace

QString ReadChimePath(const QString &path)
{
    rt::TextFileReader reader(path, ChimeSettingsBounds);
    const QString chimePath = WithoutEnclosingQuotes(TrimBlanks(reader.readLine().value_or(QString())));
    return IsUsablePath(chimePath) ? chimePath : QString();
}

rt::WriteResult WriteChimePath(const QString &chimePath, const QString &path)
{
    if (std::any_of(chimePath.begin(), chimePath.end(), IsControl))
        return {false, QStringLiteral("パスに改行などの制御文字が含まれています。")};
    // The check reads the written file back. Any path the reader would change, such as one with
    // blanks at its ends, enclosing quotes or more than MaxChimePathLength characters, yields a
    // message instead of an empty string. An empty path reads back empty and so passes.
    return rt::WriteLinesCp932(path, {chimePath}, ChimeSettingsBounds, [&chimePath](const QString &writtenPath) {
        return ReadChimePath(writtenPath) == chimePath ? QString()
                                                       : QStringLiteral("音のファイルのパスが同じに読み込めません");
    });
}

} // namespace analogclock
