/*
 * Mirrors one buff on screen frame by frame until it completes, then fades the entry out and
 * destroys it. SetBuff hands over the pictures and listens for the buff's completion; Frame polls
 * the stacks and the time left. From completion on Frame leaves the entry alone, so the 0 written
 * by Deactivate is not overwritten during the fade.
 */
#include "run/buffs/buff_view.h"

#include <string>

#include "effects/transform_pulser.h"
#include "foundation/tween/value_updater.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "run/buffs/buff.h"

void BuffView::Describe(Type<BuffView>& type) {
    type.Base<Component>()
        .Field("foreground", &BuffView::foreground)
        .Field("background", &BuffView::background)
        .Field("count", &BuffView::count)
        .Field("pulser", &BuffView::pulser)
        .Field("canvasGroup", &BuffView::canvasGroup)
        .Property("deactivating", &BuffView::deactivating)
        .Action("Activate", &BuffView::Activate)
        .Action("Deactivate", &BuffView::Deactivate);
}

Buff* BuffView::buff() const { return buff_.get(); }

void BuffView::SetBuff(Buff* buff) {
    buff_ = buff;
    if (!buff) return;
    if (UiImage* image = foreground.get()) image->sprite = buff->iconSprite();
    if (UiImage* image = background.get()) image->sprite = buff->iconBackgroundSprite();
    buff->onComplete.Add(this, &BuffView::Deactivate);
    // A buff that has already completed does not raise its event again, so the fade has to be
    // started here.
    if (buff->completed()) Deactivate();
}

bool BuffView::deactivating() const { return fade_ && fade_->isRunning(); }

void BuffView::Activate() {
    if (CanvasGroup* group = canvasGroup.get()) group->alpha = 1;
    if (fade_ && fade_->isRunning()) fade_->Stop(false);
    gameObject().SetActive(true);
    if (TransformPulser* pulse = pulser.get()) pulse->Pulse();
}

void BuffView::Deactivate() {
    if (Text* text = count.get()) text->SetText("0");
    if (fade_ && fade_->isRunning()) fade_->Stop(false);
    Ref<CanvasGroup> group = canvasGroup;
    // The tween's callbacks hold references instead of this, since the entry may be destroyed by
    // other means while the fade runs.
    Ref<GameObject> self(&gameObject());
    // The fade takes the pulse's duration, so the two run together; without a pulser its length is
    // 0.
    const float duration = pulser ? pulser->duration : 0;
    fade_ = LumoTween::Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>(1.0f, 0.0f,
                                                                                  [group](const float& alpha) {
                                                                                      if (CanvasGroup* g = group.get())
                                                                                          g->alpha = alpha;
                                                                                  }),
                                   duration, nullptr, [self] {
                                       if (GameObject* entry = self.get()) Destroy(*entry);
                                   });
    if (TransformPulser* pulse = pulser.get()) pulse->Pulse();
}

void BuffView::Frame() {
    Buff* shown = buff();
    if (!shown || shown->completed()) return;
    if (Text* text = count.get()) {
        text->SetText(std::to_string(shown->count()));
        text->gameObject().SetActive(shown->count() > 1);
    }
    // A quarter of the way through a stack, by eased progress, the icon is filled to 0.75; a buff
    // without a countdown stays full.
    if (UiImage* image = foreground.get()) image->fillAmount = shown->normalizedTime();
}
