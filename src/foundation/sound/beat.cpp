/*
 * Counts a beat through its sequence and raises its announcement, its exact moment and a single
 * judgement. Initialize puts the count at minus the lead-in; SongStep then moves it on and calls
 * LeadIn, Exact and activate as their times come. CollisionBeatActivator reaches the same activate
 * from a trigger contact, and the activated flag lets just the first of these calls judge.
 */
#include "foundation/sound/beat.h"

#include <cmath>
#include <optional>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void Beat::Describe(Type<Beat>& type) {
    type.Base<Component>()
        .Field("hitAccuracy", &Beat::hitAccuracy)
        .Field("beat", &Beat::beat)
        .Field("currentBeat", &Beat::currentBeat)
        .Field("leadIn", &Beat::leadIn)
        .Field("activated", &Beat::activated)
        .Action("activate", &Beat::activate);
}

void Beat::Initialize(float lead) {
    currentBeat = -lead;
    leadIn = lead;
}

void Beat::SongStep(float beatDelta) {
    const float before = currentBeat;
    currentBeat = before + beatDelta;
    const float announce = beat - leadIn;
    // The start of a step is included and its end is not, so a time on the border between two
    // steps fires once. With beat 4 and lead-in 2, the announcement falls at 2.
    if (before <= announce && announce < before + beatDelta) LeadIn();
    if (before <= beat && beat < before + beatDelta) Exact();
    // With beat 4 and accuracy 0.5, a beat nobody activated is judged here once the count reaches
    // 4.5; landing at 4.6 makes it a miss.
    if (!activated && beat <= currentBeat - hitAccuracy) activate();
}

void Beat::activate() {
    if (activated) return;
    const float off = std::abs(currentBeat - beat);
    // Set before the events, so a handler that calls activate again returns at once.
    activated = true;
    if (off <= hitAccuracy)
        Hit();
    else
        Miss();
}

float Beat::offByBeats(float at) const { return std::abs(currentBeat - at); }

void Beat::LeadIn() {
    gameObject().SetActive(true);
    OnLeadIn.Raise(*this);
}

namespace {
std::optional<float> NumberOf(const std::string& name) {
    size_t used = 0;
    try {
        float value = std::stof(name, &used);
        // A number followed by other text, such as "12b", parses only in part and is refused; stof
        // throws when nothing parses or the value is out of range.
        if (used == name.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
}  // namespace

int Beat::CompareTo(const Beat& other) const {
    std::optional<float> mine = NumberOf(gameObject().name), theirs = NumberOf(other.gameObject().name);
    if (!mine || !theirs) {
        Log::Error("Beat names should be a number");
        return 0;
    }
    return *mine < *theirs ? -1 : *mine > *theirs ? 1 : 0;
}

void CollisionBeatActivator::Describe(Type<CollisionBeatActivator>& type) {
    type.Base<Component>().Field("componentName", &CollisionBeatActivator::componentName);
}

void CollisionBeatActivator::TriggerEntered(Collider& other) {
    GameObject& object = other.gameObject();
    Beat* beat = object.GetComponent<Beat>();
    if (!beat) return;
    const TypeInfo* wanted = TypeInfo::Find(componentName);
    // A componentName that matches no known type activates nothing.
    if (wanted && object.GetComponent(*wanted)) beat->activate();
}
