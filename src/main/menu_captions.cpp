/*
 * Cuts the pattern file's first line into the operation menus' captions, and makes numbered
 * captions for when that file cannot be used.
 */
#include "main/menu_captions.h"

MenuCaptionSplit SplitMenuCaptions(const QString &line)
{
    MenuCaptionSplit split;
    split.rest = line;
    for (QString &piece : split.pieces) {
        const qsizetype comma = split.rest.indexOf(QLatin1Char(','));
        // For example, "a,b,c" gives the pieces a and b with the rest c, and the other eight
        // pieces stay empty.
        if (comma < 0)
            continue;
        piece = split.rest.left(comma);
        split.rest = split.rest.mid(comma + 1);
    }
    return split;
}

std::array<QString, OperationCount> PlaceholderMenuCaptions()
{
    std::array<QString, OperationCount> captions;
    for (int i = 0; i < OperationCount; ++i)
        captions[i] = QStringLiteral("フリー%1").arg(i + 1);
    return captions;
}
