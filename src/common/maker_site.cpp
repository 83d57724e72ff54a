/*
 * Opens the maker's fixed web address in the browser, and tells the teacher in a message box when
 * that fails.
 */
#include "common/maker_site.h"

#include "common/messagebox.h"
#include "common/urlopener.h"

#include <QUrl>

namespace rt {

void OpenMakerWebSite()
{
    if (!OpenUrl(QUrl(MakerWebSiteAddress)))
        MsgBox(QStringLiteral("ブラウザーを開けませんでした。\n%1").arg(MakerWebSiteAddress), MsgButtons::Ok,
               MsgIcon::Exclamation);
}

} // namespace rt
