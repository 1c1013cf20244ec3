/*
 * Turns the player's collect events into floating numbers from a pool. SetPlayer moves the
 * subscription from the old player to the new one, the handler calls Launch, and Launch takes a
 * number, styles and plays it, and returns it to the pool when its drift completes. The gold and
 * key emitters listen to other events and fix the fraction at 1.
 */
#include "screens/scenes/hud/points_emitter.h"

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "run/player/player.h"
#include "run/view/combo_level.h"

void PointsEmitter::Describe(Type<PointsEmitter>& type) {
    type.Base<PrefabPool<PointsText>>()
        .Field("colorMin", &PointsEmitter::colorMin)
        .Field("colorMax", &PointsEmitter::colorMax)
        .Field("colorCrit", &PointsEmitter::colorCrit)
        .Field("minScale", &PointsEmitter::minScale)
        .Field("maxScale", &PointsEmitter::maxScale)
        .Field("critScale", &PointsEmitter::critScale)
        .Field("pointsCanvas", &PointsEmitter::pointsCanvas)
        .Action("Show", &PointsEmitter::Show);
}

Player* PointsEmitter::player() const { return player_.get(); }

void PointsEmitter::SetPlayer(Player* player) {
    // The old handler goes first, so binding the same player again doesn't add it twice.
    if (Player* old = player_.get()) old->onCollectPoints.Remove(this, &PointsEmitter::Emit);
    player_ = player;
    if (player) player->onCollectPoints.Add(this, &PointsEmitter::Emit);
}

float PointsEmitter::level() const {
    Player* bound = player_.get();
    // Without a player the fraction is 0, which gives minScale and colorMin.
    return bound ? ComboLevel(*bound) : 0;
}

void PointsEmitter::Emit(int points, Vec3 position, Vec3 direction, bool crit) {
    Launch(points, position, direction, crit, level());
}

void PointsEmitter::Show(int points) { Launch(points, transform().position(), {0, 1, 0}, false, level()); }

PointsText& PointsEmitter::Launch(int amount, Vec3 position, Vec3 direction, bool crit, float fraction) {
    Ref<PointsText> number = Take(false, true);
    // Parent and position are set before Play, which takes the current position as the start of
    // the drift.
    number->transform().SetParent(pointsCanvas ? &pointsCanvas->transform() : nullptr, false);
    number->transform().SetPosition(position);
    if (Text* label = number->text.get()) {
        // With the default scales a fraction of 0.5 gives 1.2; a critScale of 1.5 would make that
        // 1.8.
        float scale = (minScale + (maxScale - minScale) * fraction) * (crit ? critScale : 1);
        label->transform().SetLocalScale(Vec3(scale));
        label->color = crit ? colorCrit : Color::Lerp(colorMin, colorMax, fraction);
    }
    Ref<PointsEmitter> self = this;
    // The emitter or the number may be destroyed during the drift, so both are looked up again at
    // its end.
    number->Play(amount, direction)->OnComplete.Add(nullptr, [self, number] {
        PointsEmitter* emitter = self.get();
        PointsText* text = number.get();
        if (!emitter || !text) return;
        text->transform().SetParent(&emitter->transform(), false);
        emitter->Release(number, true);
    });
    return *number;
}

void PointsEmitter::Destroyed() {
    if (Player* bound = player_.get()) bound->onCollectPoints.Remove(this, &PointsEmitter::Emit);
}

void CoinTextEmitter::Describe(Type<CoinTextEmitter>& type) { type.Base<PointsEmitter>(); }

void CoinTextEmitter::SetPlayer(Player* player) {
    // The base version is not called, so this emitter never hears the points event.
    Unsubscribe();
    player_ = player;
    if (player) player->onCollectCurrecy.Add(this, &CoinTextEmitter::Emit);
}

void CoinTextEmitter::Unsubscribe() {
    if (Player* old = player_.get()) old->onCollectCurrecy.Remove(this, &CoinTextEmitter::Emit);
}

void CoinTextEmitter::Emit(int amount, Vec3 position, bool crit) { Launch(amount, position, {0, 1, 0}, crit, level()); }

// Unsubscribe is virtual, so a key emitter, which inherits this method, drops its key handler
// here.
void CoinTextEmitter::Destroyed() { Unsubscribe(); }

void KeyTextEmitter::Describe(Type<KeyTextEmitter>& type) { type.Base<CoinTextEmitter>(); }

void KeyTextEmitter::SetPlayer(Player* player) {
    Unsubscribe();
    player_ = player;
    if (player) player->onCollectKey.Add(this, &KeyTextEmitter::OnCollectKey);
}

void KeyTextEmitter::Unsubscribe() {
    if (Player* old = player_.get()) old->onCollectKey.Remove(this, &KeyTextEmitter::OnCollectKey);
}
