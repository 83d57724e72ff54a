/*
 * Opens web addresses through an installed opener when one is set, else a desktop opener made on
 * first use; only addresses passing IsOpenableWebUrl reach either.
 */
#include "common/urlopener.h"

#include <QDesktopServices>

namespace rt {

namespace {

class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

UrlOpener *installedOpener = nullptr;

UrlOpener &CurrentOpener()
{
    static DesktopUrlOpener realOpener;
    return installedOpener ? *installedOpener : realOpener;
}

} // namespace

bool IsOpenableWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        && !url.host().isEmpty();
}

bool OpenUrl(const QUrl &url)
{
    // A file: address or an https one without a host returns false before any opener is called.
    return IsOpenableWebUrl(url) && CurrentOpener().open(url);
}

void SetUrlOpener(UrlOpener *opener)
{
    installedOpener = opener;
}

} // namespace rt
