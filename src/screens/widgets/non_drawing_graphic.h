#pragma once
// A graphic that draws nothing but still takes pointer hits over its rectangle: an invisible press area, such as a
// whole-screen tap to skip.

#include "platform/ui/graphic.h"

class NonDrawingGraphic : public Graphic {
public:
    static void Describe(Type<NonDrawingGraphic>& type);

    /// Leaves the mesh empty.
    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
};
