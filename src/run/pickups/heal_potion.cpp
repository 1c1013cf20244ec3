#include "run/pickups/heal_potion.h"

#include <memory>

#include "foundation/tween/tween.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"
#include "run/hud/lifebar.h"
#include "run/player/player.h"

void HealPotion::Describe(Type<HealPotion>& type) {
    type.Base<Buff>()
        .Field("amount", &HealPotion::amount)
        .Field("highlightColor", &HealPotion::highlightColor)
        .Field("highlightDuration", &HealPotion::highlightDuration);
}

void HealPotion::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (!onPlayer) return;
    if (Lifebar* bar = onPlayer->lifebar()) {
        bar->AddAmount(amount);
        if (UiImage* shown = bar->highlight.get()) {
            shown->gameObject().SetActive(true);
            Color clear = highlightColor;
            clear.a = 0;
            // The fade belongs to the bar's image, not to the potion, which is gone by the next frame; it writes and
            // hides only while the image is there (a run that ends mid-fade takes the image with it).
            Ref<UiImage> image(shown);
            auto setter = [image](const Color& color) {
                if (UiImage* target = image.get()) target->color = color;
            };
            LumoTween::Tween::Make(std::make_shared<LumoTween::ColorValueUpdater>(highlightColor, clear, setter),
                                   highlightDuration, EaseFunctions::linear, [image] {
                                       if (UiImage* target = image.get()) target->gameObject().SetActive(false);
                                   });
        }
    }
    Complete();
}
