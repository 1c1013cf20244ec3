/*
 * Registers the three blend curves and the depth offset as named fields; the marker is plain data
 * that MainSceneCamera reads.
 */
#include "run/camera/camera_target.h"

#include "platform/scene/type.h"

void CameraTarget::Describe(Type<CameraTarget>& type) {
    type.Base<Component>()
        .Field("positionCurve", &CameraTarget::positionCurve)
        .Field("rotationCurve", &CameraTarget::rotationCurve)
        .Field("followOffsetCurve", &CameraTarget::followOffsetCurve)
        .Field("followOffset", &CameraTarget::followOffset);
}
