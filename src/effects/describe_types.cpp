/*
 * Calls TypeOf once for each effect component, for the effect of the call, since the results are
 * not used. This makes the types known by name to the loader, so it has to run before content that
 * names them is loaded.
 */
#include "effects/describe_types.h"

#include "effects/animation_helpers.h"
#include "effects/better_line_renderer.h"
#include "effects/better_trail_renderer.h"
#include "effects/blob_shadow.h"
#include "effects/blob_shadow_renderer.h"
#include "effects/color_flash_mesh.h"
#include "effects/custom_line_renderer.h"
#include "effects/day_cycle.h"
#include "effects/flicker_light.h"
#include "effects/gradient_plane.h"
#include "effects/juice.h"
#include "effects/kickback.h"
#include "effects/lightning.h"
#include "effects/limit_rotation.h"
#include "effects/line_renderer_multi.h"
#include "effects/parallax_uv.h"
#include "effects/particle_clear_on_disable.h"
#include "effects/particle_collider_sphere.h"
#include "effects/particle_force_basic.h"
#include "effects/particle_force_kill_distance.h"
#include "effects/particle_force_toward.h"
#include "effects/particle_forces.h"
#include "effects/particle_line_renderer.h"
#include "effects/particle_stop_motion.h"
#include "effects/random_placement.h"
#include "effects/shaker.h"
#include "effects/simple_ccd.h"
#include "effects/transform_flipper.h"
#include "effects/transform_pulser.h"
#include "effects/transforms_line_renderer.h"
#include "effects/uv_animator.h"
#include "platform/scene/type.h"

// A new effect component needs its header included above and a line here, or this function will
// not describe it. Because each type is named at compile time, removing or renaming a class breaks
// the build here until its line is changed too.
void Effects::DescribeTypes() {
    TypeOf<TransformPulser>();
    TypeOf<TransformFlipper>();
    TypeOf<ColorFlashMesh>();
    TypeOf<BetterLineRenderer>();
    TypeOf<BetterTrailRenderer>();
    TypeOf<ParticleLineRenderer>();
    TypeOf<TransformsLineRenderer>();
    TypeOf<LineRendererMulti>();
    TypeOf<Lightning>();
    TypeOf<CustomLineRenderer>();
    // The nested ColorStop has its own Describe but no line here; it is the element type of this
    // component's colorStops field, not a component.
    TypeOf<GradientPlane>();
    TypeOf<ParticleForces>();
    TypeOf<ParticleForceGravity>();
    TypeOf<ParticleForceDrag>();
    TypeOf<ParticleForceSpin>();
    TypeOf<ParticleFaceDirection>();
    TypeOf<ParticleForceLimitAxis>();
    TypeOf<ParticleForceKillDistance>();
    TypeOf<ParticleColliderSphere>();
    TypeOf<ParticleForceToward>();
    TypeOf<ParticleClearOnDisable>();
    TypeOf<ParticleStopMotion>();
    // SkyColors is likewise left out: it is a plain value held by DayCycle's two skybox fields,
    // with a Describe of its own.
    TypeOf<DayCycle>();
    TypeOf<FlickerLight>();
    TypeOf<UvAnimator>();
    TypeOf<ParallaxUv>();
    TypeOf<LimitRotation>();
    TypeOf<RandomRotations>();
    TypeOf<RandomScale>();
    TypeOf<AnimationRandomStart>();
    TypeOf<AnimatorParameterSetter>();
    TypeOf<SetAnimationDuration>();
    TypeOf<SimpleCCD>();
    TypeOf<BlobShadow>();
    TypeOf<BlobShadowRenderer>();
    TypeOf<Shaker>();
    TypeOf<Kickback>();
    TypeOf<Juice>();
}
