/*
 * Draws an amount from an inclusive range and hands it out once; after Take the setters and the
 * draw leave it alone.
 */
#include "run/pieces/currency.h"

#include "platform/core/random.h"
#include "platform/scene/type.h"

void Currency::Describe(Type<Currency>& type) {
    type.Base<Component>()
        .Field("amountMin", &Currency::amountMin)
        .Field("amountMax", &Currency::amountMax)
        .Field("amount", &Currency::amount);
}

void Currency::Created() {
    // The draw leaves out its upper bound, hence the added 1: a range of 2 to 4 can give 4.
    if (!taken_) amount = Random::Range(amountMin, amountMax + 1);
}

void Currency::SetAmount(int fixed) {
    if (taken_) return;
    // Narrowing the range too means a later draw in Created still gives this amount.
    amountMin = amountMax = amount = fixed;
}

void Currency::SetAmount(int min, int max) {
    if (taken_) return;
    amountMin = min;
    amountMax = max;
    amount = Random::Range(amountMin, amountMax + 1);
}

int Currency::Take() {
    taken_ = true;
    const int given = amount;
    amount = 0;
    return given;
}
