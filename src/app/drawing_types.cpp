// The drawing components that content can name.

#include "app/game_setup.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/type.h"

// Asks for the type of each of eight components in turn. GameSetup::DescribeTypes asks for the
// same eight in the same order, so a drawing component added here belongs in both lists.
void GameSetup::DescribeDrawingTypes() {
    TypeOf<Camera>();
    TypeOf<Light>();
    TypeOf<SceneLighting>();
    TypeOf<MeshFilter>();
    TypeOf<MeshRenderer>();
    TypeOf<SpriteRenderer>();
    TypeOf<LineRenderer>();
    TypeOf<TrailRenderer>();
}
