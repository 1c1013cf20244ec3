/*
 * Each step averages the set targets, adds the offset and moves the object there axis by axis,
 * directly or by easing. The steps come from a clock joined at start, or from the frame when there
 * is no clock.
 */
#include "foundation/core/follow_multi.h"

#include "foundation/clock/stepper.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void FollowMulti::Describe(Type<FollowMulti>& type) {
    type.Base<Component>()
        .Field("targets", &FollowMulti::targets)
        .Field("offset", &FollowMulti::offset)
        .Field("followX", &FollowMulti::followX)
        .Field("followY", &FollowMulti::followY)
        .Field("followZ", &FollowMulti::followZ)
        .Field("smooth", &FollowMulti::smooth)
        .Field("smoothForce", &FollowMulti::smoothForce)
        .Field("smoothTheshold", &FollowMulti::smoothTheshold)
        .Field("stepper", &FollowMulti::stepper)
        .Field("dontRemoveOnLoad", &FollowMulti::dontRemoveOnLoad_);
}

void FollowMulti::Started() {
    if (Stepper* clock = stepper.get()) clock->Add(*this);
}

void FollowMulti::Frame() {
    // With a clock set the frame does nothing, or the object would move twice.
    if (!stepper) Step(Time::deltaTime());
}

void FollowMulti::Step(float time) {
    // The first target seeds the mean, so nothing moves while it is empty; empty later ones are
    // only skipped.
    if (!enabled() || targets.empty() || !targets.front()) return;
    // A running mean: the k-th target moves it by 1/k of the way.
    Vec3 mean = targets.front()->transform().position();
    // Counts only the set targets: 0, 6 and 9 on one axis give 3, then 3 + 6 / 3 = 5.
    int k = 1;
    for (size_t i = 1; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        ++k;
        mean += (targets[i]->transform().position() - mean) / static_cast<float>(k);
    }
    Vec3 goal = mean + offset;
    Transform& placement = transform();
    Vec3 base = placement.position();
    // Moving the base itself makes the jump reach the axes that do not follow.
    if (smoothTheshold > 0 && glm::distance(goal, base) > smoothTheshold) base = goal;
    float t = smoothForce * time;
    auto follow = [&](bool axis, int i) {
        return !axis ? base[i] : smooth ? Math::Lerp(base[i], goal[i], t) : goal[i];
    };
    placement.SetPosition({follow(followX, 0), follow(followY, 1), follow(followZ, 2)});
}
