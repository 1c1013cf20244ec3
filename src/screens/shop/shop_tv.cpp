/*
 * Switches the television's picture through a Toggler: SetOn passes the wanted state in, and
 * OnToggle answers by setting the animator flag and the noise object, at once for on and after a
 * delay for off.
 */
#include "screens/shop/shop_tv.h"

#include "foundation/sound/simple_music_stepper.h"
#include "foundation/tween/delay.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "run/player/player.h"
#include "run/view/player_view.h"
#include "screens/localisation/localizers.h"
#include "screens/skill_tree/skill_tree.h"
#include "screens/skill_tree/skill_tree_confirmation.h"

void ShopTv::Describe(Type<ShopTv>& type) {
    type.Base<Component>()
        .Field("whiteNoise", &ShopTv::whiteNoise)
        .Field("show", &ShopTv::show)
        .Property("on", &ShopTv::on)
        .Property("pictureShown", &ShopTv::pictureShown);
}

// The toggler gets its callback here, so SetOn should come after Created.
void ShopTv::Created() {
    Ref<ShopTv> self(this);
    toggler = Toggler([self](bool on) {
        if (ShopTv* tv = self.get()) tv->OnToggle(on);
    });
    if (GameObject* noise = whiteNoise.get()) noise->SetActive(false);
}

void ShopTv::SetOn(bool on) { toggler.SetToggled(on); }

// Reads the noise object and not the toggler, so it can still be true while on() is already false,
// during the wait before the picture goes.
bool ShopTv::pictureShown() const { return whiteNoise && whiteNoise->activeSelf(); }

void ShopTv::OnToggle(bool on) {
    Ref<ShopTv> self(this);
    if (on) {
        if (Animator* animator = show.get()) animator->SetBool("on", true);
        if (GameObject* noise = whiteNoise.get()) noise->SetActive(true);
        return;
    }
    // Switching back on during the wait does not cancel it.
    offDelay_ = LumoTween::Delay::Make(6, [self] {
        // The component may be gone when the delay ends, so it is looked up again first.
        ShopTv* tv = self.get();
        if (!tv) return;
        if (Animator* animator = tv->show.get()) animator->SetBool("on", false);
        if (GameObject* noise = tv->whiteNoise.get()) noise->SetActive(false);
    });
}
