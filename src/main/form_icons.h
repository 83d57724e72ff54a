#pragma once
// The small pictures of the start-up and main windows, drawn in code.

#include <QIcon>
#include <QPixmap>

namespace icons {

QIcon ProgramIcon();
// The main window's icon while a registered user is current.
QIcon MultiUserIcon();
QPixmap MultiUserPicture();
QPixmap ProgramPicture();
// The main window's edit icons: "start editing" and "end editing".
QPixmap EditOnPicture();
QPixmap EditOffPicture();
// The blackboard icon.
QPixmap BlackboardPicture();
// The check mark on the first-run window's "了解".
QPixmap AgreePicture();

} // namespace icons
