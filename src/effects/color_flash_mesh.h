#pragma once
// Blinks a mesh by taking it off its mesh filter and putting it back on default-clock timers: the player's death
// model blinks out with it. Flash(n, on, off) shows the mesh for `on`, hides it for `off`, n times, and leaves it
// hidden after the last shown phase, when the completion runs.

#include <memory>

#include "foundation/core/action.h"
#include "foundation/tween/delay.h"
#include "platform/render/mesh_renderer.h"

class ColorFlashMesh : public Component {
public:
    static void Describe(Type<ColorFlashMesh>& type);

    /// Blinks `times` times (nothing when 0 or less); a running blink ends without its completion.
    void Flash(int times, float durationOn, float durationOff, Action onComplete = {});
    /// Ends a blink without its completion and shows the mesh.
    void Stop();
    /// True takes the mesh off the filter, false puts it back.
    void SetFlashing(bool flashing);

    void Created() override;
    void Destroyed() override;

    Ref<MeshFilter> meshFilter;
    /// The filter's mesh, taken at creation.
    std::shared_ptr<Mesh> mesh;
    /// Timers of the shown and the hidden phase.
    std::shared_ptr<LumoTween::Delay> delay1, delay2;
};
