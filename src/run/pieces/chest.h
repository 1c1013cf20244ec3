#pragma once
// A chest on the board: broken open by the player, it glitters and is counted; a Vorn chest also goes into the
// saved stock of premium chests.

#include "board/pieces/chest_type.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class HealthEffector;
class Killable;
class ParticleSystem;

class Chest : public Component {
public:
    static void Describe(Type<Chest>& type);

    Ref<Killable> killable;
    Ref<ParticleSystem> glitter;

    ChestType type() const { return type_; }
    void SetType(ChestType type) { type_ = type; }
    bool collected() const { return collected_; }
    /// 1 the first time, 0 afterwards.
    int Collect();

    void Created() override;
    void Destroyed() override;

private:
    void OnKilled(HealthEffector* killer);

    ChestType type_ = ChestType::Brown;
    bool collected_ = false;
};
