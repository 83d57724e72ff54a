#pragma once
// The angle and protractor sheet: an A4 portrait page in twips with the title box, then
// either the registered angles in the six cells of the sheet or six protractors of 360 or
// 180 degrees, then the workshop name.

#include "common/drawing/surface.h"
#include "tools/measuring/angle.h"

#include <QPointF>
#include <QString>

namespace measuring {

enum class AngleSheetBody {
    Angles,         // the registered angles, one a cell
    Protractors360, // six full protractors, whatever is registered
    Protractors180, // six half protractors, whatever is registered
};

inline const QString AngleSheetTitle = QStringLiteral("角の大きさ");
// Where the pupil writes the size of an angle drawn as a figure.
inline const QString AngleAnswerBlank = QStringLiteral("　　　　　度");

// Within the cell of item 0..5: the vertex of its angle, and the centre of its protractor.
QPointF SheetAngleVertex(int item);
QPointF SheetProtractorCentre(int item);

struct AngleSheetInput {
    AngleSheetBody body = AngleSheetBody::Angles;
    AngleRegistrations angles;
};

// Draws the sheet on a surface in twips with its page already set up (line width 3), all in
// black. The caller ends the page.
void DrawAngleSheet(rt::Surface &surface, const AngleSheetInput &input);

} // namespace measuring
