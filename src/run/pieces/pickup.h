#pragma once
// A pick-up on the board that carries a buff, drawn from its templates when it is made and handed to the player who
// breaks it.

#include <vector>

#include "board/piece.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class Buff;

class Pickup : public Piece {
public:
    static void Describe(Type<Pickup>& type);

    std::vector<Ref<Buff>> buffs;
    Event<Pickup*> onTake;

    Buff* buff() const;
    /// Detaches the buff, switches it on, destroys the pick-up and returns the buff.
    virtual Buff* Take();

    void Created() override;

private:
    Ref<Buff> buff_;
};
