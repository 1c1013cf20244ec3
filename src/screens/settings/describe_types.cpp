/*
 * Requests each settings component's type once and drops the result; the calls matter only for
 * their effect.
 */
#include "screens/settings/describe_types.h"

#include "platform/scene/type.h"
#include "screens/settings/gfx_button.h"
#include "screens/settings/quit_on_escape.h"
#include "screens/settings/settings_panel.h"
#include "screens/settings/volume_slider.h"

void SettingsMenu::DescribeTypes() {
    TypeOf<SettingsPanel>();
    TypeOf<GfxButton>();
    TypeOf<VolumeSlider>();
    TypeOf<QuitOnEscape>();
}
