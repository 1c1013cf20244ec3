#include "run/hud/charge_bar.h"

#include "platform/scene/type.h"

void ChargeBar::Describe(Type<ChargeBar>& type) { type.Base<Component>(); }

int ChargeBar::charges() const { return 0; }

float ChargeBar::totalChargeAmount() const { return 0; }

void ChargeBar::AdjustCharges(int, bool) {}

void ChargeBar::SetChargeAmount(float) {}

void ChargeBar::AdjustAmount(float) {}

void ChargeBar::SetColors(const std::vector<Color>&) {}

const std::vector<Color>& ChargeBar::colors() const {
    static const std::vector<Color> none;
    return none;
}
