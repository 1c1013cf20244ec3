/*
 * Alternates two timers to blink a mesh: `delay1` ends the shown phase, `delay2` the hidden one
 * and calls Flash again with one blink fewer.
 */
#include "effects/color_flash_mesh.h"

#include "platform/scene/type.h"

void ColorFlashMesh::Describe(Type<ColorFlashMesh>& type) {
    type.Base<Component>().Field("meshFilter", &ColorFlashMesh::meshFilter).Action("Stop", &ColorFlashMesh::Stop);
}

void ColorFlashMesh::Created() {
    if (MeshFilter* filter = meshFilter.get()) mesh = filter->mesh;
}

void ColorFlashMesh::Destroyed() { Stop(); }

void ColorFlashMesh::Flash(int times, float durationOn, float durationOff, Action onComplete) {
    // Returns before Stop, so a count of 0 leaves a running blink alone.
    if (times <= 0) return;
    Stop();
    Ref<ColorFlashMesh> self(this);
    // Flash(2, 0.1, 0.2) hides at 0.1, shows at 0.3, then hides and completes at 0.4. The
    // callbacks go through `self` because the component may be gone when they fire.
    delay1 = LumoTween::Delay::Make(durationOn, [self, times, durationOn, durationOff, onComplete] {
        ColorFlashMesh* me = self.get();
        if (!me) return;
        me->SetFlashing(true);
        if (times > 1) {
            me->delay2 = LumoTween::Delay::Make(durationOff, [self, times, durationOn, durationOff, onComplete] {
                if (ColorFlashMesh* again = self.get()) again->Flash(times - 1, durationOn, durationOff, onComplete);
            });
        } else if (onComplete) {
            onComplete();
        }
    });
}

void ColorFlashMesh::Stop() {
    if (delay1) delay1->Stop(false);
    if (delay2) delay2->Stop(false);
    SetFlashing(false);
}

void ColorFlashMesh::SetFlashing(bool flashing) {
    if (MeshFilter* filter = meshFilter.get()) filter->mesh = flashing ? nullptr : mesh;
}
