#pragma once
// Opening a web address in the desktop's browser. Only http and https addresses
// with a host are opened; anything else (file:, javascript:, ftp:, relative
// addresses) is refused before it reaches the browser.

#include <QUrl>

namespace rt {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Called only with addresses that passed IsOpenableWebUrl.
    virtual bool open(const QUrl &url) = 0;
};

bool IsOpenableWebUrl(const QUrl &url);

// Opens the address through the installed opener; false when refused or not opened.
bool OpenUrl(const QUrl &url);

// Installs an opener; nullptr restores the real one. The caller keeps ownership.
void SetUrlOpener(UrlOpener *opener);

} // namespace rt
