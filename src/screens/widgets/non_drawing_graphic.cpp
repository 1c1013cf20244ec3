/*
 * Clears the mesh whenever it is populated, leaving nothing to draw.
 */
#include "screens/widgets/non_drawing_graphic.h"

#include "platform/scene/type.h"

void NonDrawingGraphic::Describe(Type<NonDrawingGraphic>& type) { type.Base<Graphic>(); }

void NonDrawingGraphic::Populate(UiMesh& mesh, float) { mesh.Clear(); }
