/*
 * Calls TypeOf once for each listed type and drops the result, so the calls matter for their
 * effect and not for what they return. The list is kept by hand: a type that is not named here is
 * not reached by this function. Names matter later on, for example when CollisionBeatActivator
 * looks up a component type from a string through TypeInfo::Find. Call it before loading content
 * that refers to these types by name.
 */
#include "foundation/describe_types.h"

#include "foundation/clock/delay_behaviour.h"
#include "foundation/clock/lifetime.h"
#include "foundation/clock/particle_stepper.h"
#include "foundation/clock/pitch_from_time_scale.h"
#include "foundation/clock/realtime_stepper.h"
#include "foundation/clock/stepper.h"
#include "foundation/clock/time_dilation.h"
#include "foundation/clock/time_manager.h"
#include "foundation/clock/time_scale_control.h"
#include "foundation/clock/timed_component.h"
#include "foundation/core/app.h"
#include "foundation/core/base_scene.h"
#include "foundation/core/behavior2.h"
#include "foundation/core/camera_2d.h"
#include "foundation/core/clamp_position.h"
#include "foundation/core/clamp_velocity.h"
#include "foundation/core/contact_lists.h"
#include "foundation/core/dont_destroy_on_load.h"
#include "foundation/core/dont_go_through_things.h"
#include "foundation/core/event_relays.h"
#include "foundation/core/follow_mouse.h"
#include "foundation/core/follow_multi.h"
#include "foundation/core/game_object_pool.h"
#include "foundation/core/index.h"
#include "foundation/core/look_at.h"
#include "foundation/core/number_range.h"
#include "foundation/core/ray_checks.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/beat.h"
#include "foundation/sound/beat_list.h"
#include "foundation/sound/beat_sequence.h"
#include "foundation/sound/rhythm_stepper.h"
#include "foundation/sound/simple_beat_sequence.h"
#include "foundation/sound/simple_song.h"
#include "foundation/sound/sound_effect_player.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/tween_component.h"
#include "foundation/tween/tween_sequence_component.h"
#include "platform/audio/audio_mixer_control.h"
#include "platform/scene/type.h"

void Foundation::DescribeTypes() {
    // These first entries are not scene behaviours: Index2, for one, is passed by value as a pixel
    // offset in XRenderer.
    TypeOf<Index2>();
    TypeOf<Index3>();
    TypeOf<NumberRange>();
    // The class keyword makes the name mean the type even where a function or variable of the same
    // name is in scope.
    TypeOf<class DontDestroyOnLoad>();
    TypeOf<GameObjectPool>();
    TypeOf<BaseScene>();
    TypeOf<App>();
    TypeOf<Behavior2>();
    TypeOf<FollowMulti>();
    TypeOf<LookAt>();
    // The 2d variants are types of their own, here and further down, so listing LookAt does not
    // cover LookAt2d.
    TypeOf<LookAt2d>();
    TypeOf<ClampPosition>();
    TypeOf<ClampVelocity>();
    TypeOf<ClampVelocity2d>();
    TypeOf<FollowMouse>();
    TypeOf<Camera2D>();
    TypeOf<RayCheck>();
    TypeOf<RayCheck2d>();
    TypeOf<CircleCheck2d>();
    TypeOf<ColliderList>();
    TypeOf<TriggerList>();
    TypeOf<TriggerEventProvider>();
    TypeOf<CollisionEvents>();
    TypeOf<OnDestroyProvider>();
    TypeOf<ActiveStateProvider>();
    TypeOf<DontGoThroughThings>();
    TypeOf<Stepper>();
    TypeOf<RealtimeStepper>();
    TypeOf<TimeManager>();
    TypeOf<TimeDilation>();
    TypeOf<TimeScaleControl>();
    TypeOf<DelayBehaviour>();
    TypeOf<Lifetime>();
    TypeOf<TimedComponent>();
    TypeOf<PitchFromTimeScale>();
    TypeOf<ParticleStepper>();
    TypeOf<LumoTween::MoveTo>();
    TypeOf<LumoTween::MoveFrom>();
    TypeOf<LumoTween::MoveFromTo>();
    TypeOf<LumoTween::MoveBy>();
    TypeOf<LumoTween::RotateBy>();
    TypeOf<LumoTween::ScaleFromTo>();
    TypeOf<LumoTween::ColorTo>();
    TypeOf<LumoTween::ColorFrom>();
    // Unlike its neighbours, this one is named without the LumoTween qualifier; adding it for
    // symmetry would change which name is looked up.
    TypeOf<ColorFromTo>();
    TypeOf<LumoTween::VolumeTo>();
    TypeOf<LumoTween::TweenSequenceComponent>();
    // A type nested in SoundEffects has its own entry, separate from that of the enclosing type
    // below.
    TypeOf<SoundEffects::SoundEffect>();
    TypeOf<AudioSourcePool>();
    TypeOf<SoundEffects>();
    TypeOf<ValueChangeWatcher>();
    TypeOf<SoundEffectPlayer>();
    // This type's header belongs to the platform layer, yet it is listed here among the
    // foundation's sound types. Dropping the line as out of place would take it out of this pass.
    TypeOf<AudioMixerControl>();
    TypeOf<AudioPlayer>();
    TypeOf<SimpleMusicStepper>();
    TypeOf<RhythmPlayer>();
    TypeOf<RhythmStepper>();
    TypeOf<SimpleBeat>();
    TypeOf<BeatAnimation>();
    TypeOf<BeatSetEnabled>();
    TypeOf<AudioPlayerBeatList>();
    TypeOf<RhythmPlayerBeatList>();
    TypeOf<SimpleBeatSequence>();
    TypeOf<SimpleSong>();
    TypeOf<Beat>();
    TypeOf<BeatSequence>();
    TypeOf<CollisionBeatActivator>();
}
