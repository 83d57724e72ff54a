#pragma once
// The blank graph forms: an A4 portrait page in twips with the header box (the kind's name in
// tiny type at its top left, the title left empty for the teacher, "名前"), one circle, band
// or bar-graph form and the workshop name.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "tools/papers/graph_forms.h"

namespace papers {

struct GraphFormInput {
    GraphKind kind = GraphKind::Circle;
    GraphSize size;
};

// The page every form needs: A4 portrait in twips, solid lines.
void SetUpGraphFormPage(rt::Printer &printer);

// Draws the whole form on a surface in twips: line width 3, the header box and its texts, the
// kind's graph, the workshop name at (ScaleWidth − 1300, 16000) in 10 points, and for the bar
// form line width 1 again.
void DrawGraphFormSheet(rt::Surface &surface, const GraphFormInput &input);

// What a failed band or bar print still puts on its page before it is ended: the workshop name
// and, for the bar form, line width 1. The circle form adds nothing.
void DrawGraphFormFailureClosing(rt::Surface &surface, GraphKind kind);

} // namespace papers
