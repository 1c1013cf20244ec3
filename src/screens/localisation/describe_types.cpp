/*
 * Calls TypeOf for the localisation manager, the components that localise font, text and size, and
 * the language toggle.
 */
#include "screens/localisation/describe_types.h"

#include "platform/scene/type.h"
#include "screens/localisation/i18n.h"
#include "screens/localisation/language_toggle.h"
#include "screens/localisation/localizers.h"

void Localisation::DescribeTypes() {
    TypeOf<i18n>();
    TypeOf<FontLocalizer>();
    TypeOf<TextLocalizer>();
    TypeOf<SizeLocalizer>();
    TypeOf<LanguageToggle>();
}
