/*
 * Drives a level bar from the experience before a run, through the run's points, to the end of the
 * boosts' share. Initialize fixes these three points and must come before Play, which tweens `xp`
 * over the range and calls UpdateText at each step. UpdateText derives the level, the texts and
 * both bars from `xp` and the fixed points, so it can also run on a language change. Level-ups and
 * ticks are noticed by watchers on the texts, not by the tween, and Finish cuts the tween short.
 */
#include "screens/results/xp_bar.h"

#include <algorithm>

#include <fmt/format.h>

#include "effects/transform_pulser.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "screens/localisation/i18n.h"
#include "screens/widgets/progress_bar.h"
#include "screens/widgets/value_change_watcher.h"

void XpBar::Describe(Type<XpBar>& type) {
    type.Base<Component>()
        .Field("minDuration", &XpBar::minDuration)
        .Field("maxDuration", &XpBar::maxDuration)
        .Field("maxDurationXp", &XpBar::maxDurationXp)
        .Field("minSoundCooldown", &XpBar::minSoundCooldown)
        .Field("startSoundPitch", &XpBar::startSoundPitch)
        .Field("endSoundPitch", &XpBar::endSoundPitch)
        .Field("progressBar", &XpBar::progressBar)
        .Field("progressBarBonus", &XpBar::progressBarBonus)
        .Field("lvlText", &XpBar::lvlText)
        .Field("xpText", &XpBar::xpText)
        .Field("xpCapText", &XpBar::xpCapText)
        .Field("sound", &XpBar::sound)
        .Field("soundTextChangeWatcher", &XpBar::soundTextChangeWatcher)
        .Field("foreground", &XpBar::foreground)
        .Field("foregroundBonus", &XpBar::foregroundBonus)
        .Field("characterIcon", &XpBar::characterIcon)
        .Field("boostPanel", &XpBar::boostPanel)
        .Property("playing", &XpBar::playing)
        .Property("progress", &XpBar::progress)
        .Property("runXpProgress", &XpBar::runXpProgress)
        .Property("AtMaxXp", &XpBar::AtMaxXp)
        .Field("xp", &XpBar::xp)
        .Field("lvlString", &XpBar::lvlString)
        .Action("Finish", &XpBar::Finish)
        .Action("UpdateText", &XpBar::UpdateText)
        .Action("OnLvlChange", &XpBar::OnLvlChange);
}

void XpBar::Started() {
    if (TextChangeWatcher* watcher = soundTextChangeWatcher.get()) watcher->onChange.Add(this, &XpBar::OnTick);
    i18n::onLanguageChange.Add(this, &XpBar::UpdateText);
}

// Undoes what Started and Play registered. The level watcher is null when Play did not get to add
// one, and the language event outlives this bar, so its entry must go.
void XpBar::Destroyed() {
    if (fill_) fill_->Stop(false);
    fill_.reset();
    if (TextChangeWatcher* watcher = lvlWatcher_.get()) watcher->onChange.Remove(this, &XpBar::OnLvlChange);
    if (TextChangeWatcher* watcher = soundTextChangeWatcher.get()) watcher->onChange.Remove(this, &XpBar::OnTick);
    i18n::onLanguageChange.Remove(this, &XpBar::UpdateText);
}

void XpBar::Initialize(std::int64_t start, std::int64_t run, std::int64_t boost, const CharacterStats& stats,
                       std::shared_ptr<UiSprite> icon) {
    stats_ = stats;
    startXp = start;
    runXp = run;
    boostXp = boost;
    // With 100 before the run, 200 points and a boost of 50, the base bar fills from 100 to 300
    // and the bonus bar goes on to 350.
    endXp = start + run + boost;
    xp = start;
    if (UiImage* image = characterIcon.get()) {
        image->sprite = std::move(icon);
        // A null icon leaves the size as it was, since the size is taken from the sprite.
        if (image->sprite)
            if (auto* rect = image->GetComponent<RectTransform>())
                rect->sizeDelta = Vec2(image->preferredSize(0), image->preferredSize(1));
    }
    const float startProgress = stats_.GetLevelProgress(startXp);
    for (ProgressBar2* bar : {progressBar.get(), progressBarBonus.get()})
        if (bar) {
            bar->startProgress = startProgress;
            bar->SetProgress(startProgress);
        }
    UpdateText();
}

void XpBar::Play(Action onComplete) {
    // A run without points has nothing to fill, so it completes at once and no tween or level
    // watcher is made.
    if (runXp == 0) {
        UpdateText();
        if (onComplete) onComplete();
        return;
    }
    // With minDuration 1, maxDuration 3 and maxDurationXp 1000, a gain of 500 lasts 2 seconds;
    // gains above 1000 stay at 3.
    const float t = std::clamp(static_cast<float>(runXp + boostXp) / static_cast<float>(maxDurationXp), 0.0f, 1.0f);
    const float duration = minDuration + (maxDuration - minDuration) * t;
    // Every change of the level text from now on is a level-up.
    if (Text* level = lvlText.get(); level && !lvlWatcher_) {
        // Added once and kept for later plays; a second watcher would answer each level-up twice.
        TextChangeWatcher& watcher = level->gameObject().AddComponent<TextChangeWatcher>();
        watcher.text = level;
        watcher.onChange.Add(this, &XpBar::OnLvlChange);
        lvlWatcher_ = &watcher;
    }
    xp = startXp;
    Ref<XpBar> self(this);
    auto updater = std::make_shared<LumoTween::LongValueUpdater>(startXp, endXp, [self](std::int64_t value) {
        if (XpBar* bar = self.get()) {
            bar->xp = value;
            bar->UpdateText();
        }
    });
    fill_ = LumoTween::Tween::Make(std::move(updater), duration, EaseFunctions::easeOutQuart,
                                   [self, onComplete = std::move(onComplete)] {
                                       XpBar* bar = self.get();
                                       if (!bar) return;
                                       // A step can jump past the end of the run's part, after
                                       // which UpdateText leaves the base bar alone. If `xp` went
                                       // from 290 to 310 with the run ending at 300, the base bar
                                       // would stay at 290 without this.
                                       if (ProgressBar2* base = bar->progressBar.get())
                                           base->SetProgress(bar->stats_.GetLevelProgress(bar->startXp + bar->runXp));
                                       if (onComplete) onComplete();
                                   });
}

void XpBar::Finish() {
    if (fill_ && !fill_->IsComplete()) fill_->Finish();
}

float XpBar::runXpProgress() const {
    // Also guards the division below, which would be by zero for a run without points.
    if (!playing() || runXp == 0) return 0;
    const float from = static_cast<float>(startXp);
    const float to = static_cast<float>(startXp + runXp);
    // Starting at 100 with 200 points, an `xp` of 250 gives 0.75; anything past 300 is the boosts'
    // share and stays at 1.
    return std::clamp((static_cast<float>(xp) - from) / (to - from), 0.0f, 1.0f);
}

void XpBar::UpdateText() {
    const int level = stats_.GetLevel(xp);
    lvlString = std::to_string(level);
    const std::int64_t runEnd = startXp + runXp;
    if (AtMaxXp()) {
        if (Text* text = xpText.get()) text->gameObject().SetActive(false);
        if (Text* text = xpCapText.get()) text->gameObject().SetActive(false);
        for (ProgressBar2* bar : {progressBar.get(), progressBarBonus.get()})
            if (bar) bar->SetProgress(1);
        for (UiImage* fill : {foreground.get(), foregroundBonus.get()})
            if (fill) fill->color = Color(0, 0, 0, 1);
        lvlString += fmt::format(fmt::runtime(MAX_TEXT), i18n::GetString("breakdown_label_maximum_xp"));
    } else {
        if (Text* text = xpText.get()) {
            text->gameObject().SetActive(true);
            text->SetText(std::to_string(stats_.GetLevelXp(xp)));
        }
        if (Text* text = xpCapText.get()) {
            text->gameObject().SetActive(true);
            text->SetText(fmt::format(fmt::runtime(XP_CAP_FORMAT), stats_.levelXpRequirements()[level]));
        }
        if (xp > runEnd) {
            // The boost part: the base bar stays where the run left it, and goes once the bonus passes its level.
            if (UiImage* fill = foreground.get())
                if (stats_.GetLevel(runEnd) < level) fill->gameObject().SetActive(false);
        } else if (ProgressBar2* base = progressBar.get()) {
            base->SetProgress(stats_.GetLevelProgress(xp));
        }
        // Follows `xp` through both parts, so within one level the stretch by which it leads the
        // base bar is the boosts' share.
        if (ProgressBar2* bonus = progressBarBonus.get()) bonus->SetProgress(stats_.GetLevelProgress(xp));
    }
    if (Text* text = lvlText.get()) {
        text->SetText("LVL " + lvlString);
        text->font = i18n::font();
    }
    // Strictly greater, so the panel stays hidden at the run's exact end and for a run without a
    // boost.
    if (GameObject* panel = boostPanel.get()) panel->SetActive(xp > runEnd);
}

void XpBar::OnLvlChange() {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound("lvl up", transform().position());
    if (Text* text = lvlText.get())
        if (auto* pulser = text->GetComponent<TransformPulser>()) pulser->Pulse();
    if (auto* animation = GetComponent<Animation>()) animation->Play();
}

void XpBar::OnTick() {
    AudioSource* source = sound.get();
    // Calls come with changes of the watched text; the cooldown must have dropped below zero
    // before another tick sounds.
    if (!source || soundCooldown >= 0) return;
    soundCooldown = minSoundCooldown;
    // Cubing keeps the pitch near its start for much of the fill: at progress 0.5 it has moved one
    // eighth of the way to the end pitch.
    const float p = EaseFunctions::easeInCubic(progress());
    source->pitch = startSoundPitch + (endSoundPitch - startSoundPitch) * p;
    source->Play();
}

// Keeps falling below zero between ticks; OnTick sets it back.
void XpBar::Frame() { soundCooldown -= Time::deltaTime(); }
