#pragma once
// The maker's web site, opened from the help menus: a fixed address, never one built
// from input.

#include <QString>

namespace rt {

inline const QString MakerWebSiteAddress = QStringLiteral("https://takibi-kobo.example/");

// Opens MakerWebSiteAddress in the browser; the teacher is told when it cannot be opened.
void OpenMakerWebSite();

} // namespace rt
