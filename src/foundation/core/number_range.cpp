/*
 * Exposes both ends to the type table as plain fields.
 */
#include "foundation/core/number_range.h"

#include "platform/scene/type.h"

void NumberRange::Describe(Type<NumberRange>& type) {
    type.Field("min", &NumberRange::min).Field("max", &NumberRange::max);
}
