/*
 * Runs a shop visit from arrival to departure. Created builds the character, connects the events
 * and hands over to the room, whose fade-in leads to Greet. Frame then keeps the gold, the chest
 * button, the television and the reset button in step with the save, the store and the adverts.
 * ShowAd and OnAdResult form a pair: the first darkens the screen and locks the interface, the
 * second undoes both and gives the reward. Exit and ConfirmReset are the two ways out, and
 * Destroyed notes the time so that the next greeting can tell a quick return.
 */
#include "screens/shop/shop_scene.h"

#include <limits>

#include "foundation/core/app.h"
#include "foundation/core/x_animation.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/simple_music_stepper.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/value_updater.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "run/player/player.h"
#include "run/view/player_view.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/i18n.h"
#include "screens/localisation/localizers.h"
#include "screens/settings/settings_panel.h"
#include "screens/shop/get_gold_popup.h"
#include "screens/shop/shop.h"
#include "screens/shop/shop_tv.h"
#include "screens/skill_tree/skill_tree.h"
#include "screens/skill_tree/skill_tree_confirmation.h"
#include "services/analytics/analytics.h"
#include "services/store/iap_manager.h"

void ShopScene::Describe(Type<ShopScene>& type) {
    type.Base<BaseScene>()
        .Field("quickReturnCutoff", &ShopScene::quickReturnCutoff)
        .Field("shop", &ShopScene::shop)
        .Field("skillTree", &ShopScene::skillTree)
        .Field("animation", &ShopScene::animation)
        .Field("getGoldPopup", &ShopScene::getGoldPopup)
        .Field("getGoldButton", &ShopScene::getGoldButton)
        .Field("shopTv", &ShopScene::shopTv)
        .Field("dialogueBox", &ShopScene::dialogueBox)
        .Field("quips", &ShopScene::quips)
        .Field("cameraAnimation", &ShopScene::cameraAnimation)
        .Field("shopAnimator", &ShopScene::shopAnimator)
        .Field("overlay", &ShopScene::overlay)
        .Field("uiAnimator", &ShopScene::uiAnimator)
        .Field("skillTreePanel", &ShopScene::skillTreePanel)
        .Field("getGoldPanel", &ShopScene::getGoldPanel)
        .Field("uiGroup", &ShopScene::uiGroup)
        .Field("resetButton", &ShopScene::resetButton)
        .Field("goldText", &ShopScene::goldText)
        .Field("shopMusic", &ShopScene::shopMusic)
        .Field("mainMixer", &ShopScene::mainMixer)
        .Field("ratingCard", &ShopScene::ratingCard)
        .Field("characterTemplate", &ShopScene::characterTemplate)
        .Field("showSkillTree", &ShopScene::showSkillTree_)
        .Property("exiting", &ShopScene::exiting)
        .Property("showingSkillTree", &ShopScene::showingSkillTree)
        .Action("ShowAd", &ShopScene::ShowAd)
        .Action("UnlockFreeChest", &ShopScene::UnlockFreeChest)
        .Action("ToggleGetGoldPanel", &ShopScene::ToggleGetGoldPanel)
        .Action("ShowSkillTree", &ShopScene::ShowSkillTree)
        .Action("ShowGetGoldPanel", &ShopScene::ShowGetGoldPanel)
        .Action("Exit", &ShopScene::Exit)
        .Action("ResetCharacter", &ShopScene::ResetCharacter);
}

// Serves the greeting, the button's shine and the television alike, so the three agree on when a
// free chest is on offer.
bool ShopScene::freeChestReadyAndAdReady() const {
    return Storage::instance().save().freeChestReady() && App::IsAdReady();
}

bool ShopScene::showingSkillTree() const { return showSkillTree_; }

// Sets the visit up in a fixed order: music, scene bookkeeping, character, skill tree, room and at
// last the panels. Each early return leaves the later steps undone, so the other methods check
// their references before use.
void ShopScene::Created() {
    Save& save = Storage::instance().save();
    // Without a character there is nobody to bring into the shop. The current scene is set to
    // Splash before character selection is loaded, and player_ stays empty, so Destroyed records
    // no exit time.
    if (!save.HasACharacter()) {
        SetCurrentScene(Scene::Splash);
        App::LoadScene(Scene::CharacterSelect);
        return;
    }
    if (GameObject* holder = World::Current().FindWithTag("music"))
        if (SimpleMusicStepper* music = holder->GetComponent<SimpleMusicStepper>()) music->VolumeTo(0, 3);
    // The music starts with its low range cut at 2000; the loop handler below later lowers the
    // cutoff to let it through.
    if (AudioMixer* mixer = mainMixer.get()) mixer->SetFloat("shop highpass cutoff", 2000);
    if (SimpleMusicStepper* music = shopMusic.get()) {
        for (Ref<AudioPlayer>& track : music->GetAudioPlayers())
            if (AudioPlayer* player = track.get())
                player->onLoop.Add(this, std::function<void()>([this] {
                                       // Each track carries this handler, and the shared flag lets
                                       // just the first loop of any of them start the sweep from
                                       // 2000 down to 10.
                                       if (sweptMusic_) return;
                                       sweptMusic_ = true;
                                       // The updater gets its own shared pointer to the mixer, so
                                       // it needs nothing from the scene while it runs.
                                       std::shared_ptr<AudioMixer> mixer = mainMixer;
                                       auto updater = std::make_shared<LumoTween::FloatValueUpdater>(
                                           2000, 10, [mixer](const float& cutoff) {
                                               if (mixer) mixer->SetFloat("shop highpass cutoff", cutoff);
                                           });
                                       sweep_ = LumoTween::Tween::Make(updater, 20);
                                   }));
        if (SettingsPanel::GetMusicEnabled()) music->Play();
        SettingsPanel::onMusicSet.Add(this, &ShopScene::OnMusicSet);
    }

    // Must be read before the next line overwrites it with Shop. The room receives it as the place
    // to return to.
    const Scene cameFrom = currentScene();
    SetCurrentScene(Scene::Shop);
    save.previousShopCombinedLvl = save.CombinedCharacterLevelsGained();

    const CharacterPrefabs::CharacterRequirements* entry = CharacterPrefabs::GetCharacter(save.currentCharacter);
    // A character without an entry or a model falls back to the common template. If that is
    // missing too, or there is no room, the visit stops here with a logged error.
    const GameObject* prefab = entry && entry->model ? entry->model.get() : characterTemplate.get();
    Shop* room = shop.get();
    if (!prefab || !room) {
        Log::Error("the shop has no room or no template for the character {}", static_cast<int>(save.currentCharacter));
        return;
    }
    Vec3 start = room->playerStartPosition();
    Vec3 direction = room->playerStartDirection();
    // Places the character 3 units behind the start point; the room's Enter then moves it onto
    // that point.
    GameObject& made = Content::Instantiate(*prefab, start - direction * 3.0f, Math::Euler(direction));
    Player* hero = made.GetComponent<Player>();
    if (!hero) {
        Log::Error("the character template {} has no Player", prefab->name);
        return;
    }
    // Stored before the room's Enter, because Greet reads it and runs inside that call when the
    // room has no canvas animation.
    player_ = hero;
    CharacterStats* stats = save.GetCurrentCharacter();
    if (PlayerView* view = made.GetComponentInChildren<PlayerView>(true); view && stats)
        view->SetSkin(CharacterPrefabs::GetCharacterSkin(hero->type, stats->selectedSkin()));
    if (stats) hero->Initialize(*stats, Scene::Shop);

    if (SkillTree* tree = skillTree.get()) {
        tree->onPurchase.Add(this, &ShopScene::OnPurchase);
        tree->Initialize(save, *hero);
    }
    Ref<ShopScene> self(this);
    room->Enter(*hero, cameFrom, [self] {
        if (ShopScene* scene = self.get()) scene->Greet();
    });
    Save::onCreditCheckFail.Add(this, &ShopScene::OnCreditCheckFail);
    i18n::onLanguageChange.Add(this, &ShopScene::OnLanguageChange);
    SetShowSkillTree(true);
    // Comes after SetShowSkillTree(true), which would otherwise cover the chests again. The flag
    // is cleared so that it works for one visit.
    if (SHOW_CHESTS_ON_START) {
        ShowGetGoldPanel();
        SHOW_CHESTS_ON_START = false;
    }
}

// Picks the greeting by the first rule that fits: a first visit at level 1, then a quick return,
// then a free chest on offer, and otherwise a normal visit. A player who comes straight back while
// a chest is ready therefore hears the quick-return line.
void ShopScene::Greet() {
    Player* hero = player_.get();
    CharacterStats* stats = Storage::instance().save().GetCurrentCharacter();
    if (!hero || !stats) return;
    if (SkillTreeConfirmation* box = dialogueBox.get(); box && quips) {
        auto exit = characterExitTimes.find(hero->characterName);
        // A character with no recorded exit gets a hugely negative time, so the difference below
        // is far above any sensible cutoff. With a cutoff of 60, an exit at 100 and a return at
        // 130, the difference of 30 counts as quick.
        double exitTime = exit == characterExitTimes.end() ? -3.4028235e38 : exit->second;
        VisitType visit = VisitType::Normal;
        float hideAfter = 5;
        if (!stats->hasVisitedShop && stats->GetLevel() == 1) {
            visit = VisitType::FirstTime;
            // The first greeting passes -1 as its hiding time, where the others pass 5.
            hideAfter = -1;
        } else if (Time::time() - exitTime < quickReturnCutoff) {
            visit = VisitType::QuickReturn;
        } else if (freeChestReadyAndAdReady()) {
            visit = VisitType::AdvertAvailable;
        }
        box->Show(quips->GetQuip(*hero, visit), hideAfter);
    }
    // Comes last so that the choice above still sees the character as it was before this visit. It
    // runs even when there is no dialogue box.
    stats->OnVisitShop();
}

void ShopScene::Frame() {
    if (Text* gold = goldText.get()) gold->SetText(std::to_string(Storage::instance().save().currency));
    IAPManager* store = IAPManager::instance();
    const bool advert = freeChestReadyAndAdReady();
    // The button leads to both purchases and the free chest, so either a working store or a ready
    // advert is enough to show it. It shines just for the free chest.
    bool buttonShown = (store && store->initialized() && store->available()) || App::IsAdReady();
    if (Animator* button = getGoldButton.get()) {
        if (button->gameObject().activeSelf() != buttonShown) button->gameObject().SetActive(buttonShown);
        if (buttonShown) button->SetBool("shining", advert);
    } else {
        // Without a button the television goes off as well, since it is lit below only together
        // with a shown button.
        buttonShown = false;
    }
    if (ShopTv* tv = shopTv.get()) tv->SetOn(buttonShown && advert);
    if (GameObject* reset = resetButton.get()) {
        CharacterStats* stats = Storage::instance().save().GetCurrentCharacter();
        // Resetting is offered from the fourth used skill slot onwards.
        bool shown = stats && stats->SkillSlotsUsed() > 3;
        if (reset->activeSelf() != shown) reset->SetActive(shown);
    }
}

// Keeps the two panels opposite to each other. The chest panel is switched when its state equals
// show: with show true and the panel active, it is turned off. The comparisons avoid setting a
// state that already holds.
void ShopScene::SetShowSkillTree(bool show) {
    showSkillTree_ = show;
    if (Animator* ui = uiAnimator.get()) ui->SetBool("show skill tree", show);
    if (GameObject* panel = skillTreePanel.get(); panel && panel->activeSelf() != show) panel->SetActive(show);
    if (GameObject* panel = getGoldPanel.get(); panel && panel->activeSelf() == show) panel->SetActive(!show);
}

void ShopScene::ShowSkillTree() { SetShowSkillTree(true); }
void ShopScene::ToggleGetGoldPanel() {
    SetShowSkillTree(!showSkillTree_);
    // A question about a skill has no place beside the chests.
    if (SkillTreeConfirmation* box = dialogueBox.get(); box && !showSkillTree_ && box->pendingSkill()) box->Hide();
}
// Unlike ToggleGetGoldPanel, this also records in the save that the player has been told of the
// free chest.
void ShopScene::ShowGetGoldPanel() {
    SetShowSkillTree(false);
    Storage::instance().save().notifiedOfFreeChest = true;
}

// Leads into the advert: the interface is locked first so that nothing can be pressed during the
// zoom, then the overlay darkens over the length of the camera clip, and the end of that fade
// starts the advert. The interface fades in half the time, so it is gone before the screen is
// dark. OnAdResult unlocks it again.
void ShopScene::ShowAd() {
    if (SkillTreeConfirmation* box = dialogueBox.get()) box->Hide();
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound("whip", transform().position());
    if (Animator* keeper = shopAnimator.get()) keeper->SetBool("in chair", true);
    if (CanvasGroup* ui = uiGroup.get()) ui->interactable = false;
    // Used when there is no camera clip to measure, so the fades still run and the advert still
    // follows.
    float length = 1;
    if (Animation* camera = cameraAnimation.get()) {
        auto timer = XAnimation::Play(*camera, "shop_camera_tv_zoom", {});
        if (timer) length = timer->GetDuration();
    }
    Ref<ShopScene> self(this);
    // The fades hold their own references to the two groups and check them at every step, so they
    // don't depend on the scene still being there.
    Ref<CanvasGroup> cover = overlay, ui = uiGroup;
    if (CanvasGroup* o = cover.get()) o->gameObject().SetActive(true);
    overlayFade_ =
        LumoTween::Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>(0, 1,
                                                                              [cover](const float& a) {
                                                                                  if (CanvasGroup* o = cover.get())
                                                                                      o->alpha = a;
                                                                              }),
                               length, EaseFunctions::easeInCubic, [self] {
                                   App::ShowAd(AdPromptType::Shop, [self](IncentivizedAdResult result) {
                                       if (ShopScene* scene = self.get()) scene->OnAdResult(result);
                                   });
                               });
    uiFade_ = LumoTween::Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>(1, 0,
                                                                                    [ui](const float& a) {
                                                                                        if (CanvasGroup* g = ui.get())
                                                                                            g->alpha = a;
                                                                                    }),
                                     length / 2, EaseFunctions::easeOutCubic);
}

// Brings the shop back after the advert, whatever its result, and lands on the skill tree even if
// the advert was started from the chests. The reward goes into the save at once, while the remark
// and the chest display wait for the picture to return.
void ShopScene::OnAdResult(IncentivizedAdResult result) {
    ShowSkillTree();
    if (Animator* keeper = shopAnimator.get()) keeper->SetBool("in chair", false);
    Ref<ShopScene> self(this);
    Ref<CanvasGroup> cover = overlay, ui = uiGroup;
    float length = 1;
    if (Animation* camera = cameraAnimation.get()) {
        // The interface stays locked until the camera is back, and the overlay is switched off at
        // the same moment. Without a camera the lock is lifted at once.
        auto timer = XAnimation::Play(*camera, "shop_camera_tv_zoom_out", [cover, ui] {
            if (CanvasGroup* o = cover.get()) o->gameObject().SetActive(false);
            if (CanvasGroup* g = ui.get()) g->interactable = true;
        });
        if (timer) length = timer->GetDuration();
    } else if (CanvasGroup* g = ui.get()) {
        g->interactable = true;
    }
    if (CanvasGroup* o = cover.get()) o->gameObject().SetActive(true);
    const bool complete = result == IncentivizedAdResult::Complete;
    overlayFade_ =
        LumoTween::Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>(1, 0,
                                                                              [cover](const float& a) {
                                                                                  if (CanvasGroup* o = cover.get())
                                                                                      o->alpha = a;
                                                                              }),
                               length / 2, EaseFunctions::easeInCubic, [self, complete] {
                                   ShopScene* scene = self.get();
                                   // The remark belongs to an advert watched to its end; other
                                   // results let the overlay fade without a word.
                                   if (!scene || !complete) return;
                                   if (SkillTreeConfirmation* box = scene->dialogueBox.get(); box && scene->quips)
                                       box->Show(scene->quips->GetAdWatchedQuip(), 5);
                               });
    uiFade_ = LumoTween::Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>(0, 1,
                                                                                    [ui](const float& a) {
                                                                                        if (CanvasGroup* g = ui.get())
                                                                                            g->alpha = a;
                                                                                    }),
                                     length, EaseFunctions::easeInQuart);
    Save& save = Storage::instance().save();
    save.OnShopChestOpen();
    if (result == IncentivizedAdResult::Complete) {
        save.AddBrownChests(1);
        // Waits until the remark is over. For a clip of length 2, the remark appears at 1 and
        // stays for 5, until 6, and the chests follow at 7. The callback uses no scene and checks
        // the handler when it fires.
        LumoTween::Delay::Make(length + 5, [] {
            if (IAPManager::startShowingChests) IAPManager::startShowingChests(false, {}, false);
        });
    } else if (result == IncentivizedAdResult::Failed) {
        // Only a failure is reported; a result that is neither Complete nor Failed passes without
        // a message.
        if (NotificationPanel* panel = NotificationPanel::instance()) panel->ShowError("error_show_advert_failure");
    }
}

// Gives the same chest as a completed advert but with no advert, zoom or delay, so the chest
// display is asked for right away.
void ShopScene::UnlockFreeChest() {
    Save& save = Storage::instance().save();
    save.OnShopChestOpen();
    save.AddBrownChests(1);
    if (IAPManager::startShowingChests) IAPManager::startShowingChests(false, {}, true);
}

void ShopScene::OnPurchase(bool weapon) {
    if (SkillTreeConfirmation* box = dialogueBox.get(); box && quips) box->Show(quips->GetPurchaseQuip(weapon), 5);
    TryRatingPrompt();
}

// Asks for a rating at two level thresholds, each at most once per character, and no more than
// once per visit. It holds back while the character has skill slots left to fill, and for good
// once a rating has been given.
void ShopScene::TryRatingPrompt() {
    Save& save = Storage::instance().save();
    CharacterStats* stats = save.GetCurrentCharacter();
    if (!stats) return;
    const int level = stats->GetLevel();
    const bool a = !stats->ratingPromptLvl6 && level >= RATING_PROMPT_LVL_A;
    const bool b = !stats->ratingPromptLvl10 && level >= RATING_PROMPT_LVL_B;
    if (!(a || b) || stats->SkillSlotsAvailable() != 0 || promptedThisVisit_ || save.hasGivenRating) return;
    if (GameObject* card = ratingCard.get())
        if (NotificationPanel* panel = NotificationPanel::instance())
            if (Notification* made = Content::Instantiate(*card).GetComponent<Notification>())
                panel->QueueNotification(made);
    promptedThisVisit_ = true;
    // A character that is past both thresholds with neither flag set gets one card, and both flags
    // are set together, so the lower threshold does not ask again on a later visit.
    if (a) stats->ratingPromptLvl6 = true;
    if (b) stats->ratingPromptLvl10 = true;
    // Follows the flags, so that the change it reports already includes them.
    save.MarkSignificantChange();
}

// Draws the eye to the chest button when credit runs short, by playing its shine from the start. A
// hidden button is left alone.
void ShopScene::OnCreditCheckFail() {
    if (Animator* button = getGoldButton.get(); button && button->gameObject().activeSelf()) button->Play("shining", 0);
}

void ShopScene::OnMusicSet(bool on) {
    SimpleMusicStepper* music = shopMusic.get();
    // Once Exit has begun, the music is fading out and its object is about to be destroyed, so a
    // changed setting must not start it again.
    if (!music || exiting_) return;
    if (on)
        music->Play();
    else
        music->Stop();
}

// The text in the box was fetched in the former language and would stay in it, so the box is
// closed.
void ShopScene::OnLanguageChange() {
    if (SkillTreeConfirmation* box = dialogueBox.get()) box->Hide();
}

// Merely asks; the reset itself happens in ConfirmReset, once the box calls back and the scene
// still exists.
void ShopScene::ResetCharacter() {
    Ref<ShopScene> self(this);
    if (SkillTreeConfirmation* box = dialogueBox.get())
        box->ShowReset([self] {
            if (ShopScene* scene = self.get()) scene->ConfirmReset();
        });
}

// Locks the interface, resets the character's progress, plays the character's death and reloads
// the shop, so that Created builds everything afresh from the reset save.
void ShopScene::ConfirmReset() {
    if (CanvasGroup* ui = uiGroup.get()) ui->interactable = false;
    CharacterStats* stats = Storage::instance().save().GetCurrentCharacter();
    if (stats) stats->Reset();
    Player* hero = player_.get();
    if (hero) {
        if (PlayerView* view = hero->gameObject().GetComponentInChildren<PlayerView>(true))
            view->SetDeathMoveDistance(0.1f);
        hero->Kill(nullptr);
    }
    if (SkillTreeConfirmation* box = dialogueBox.get()) box->Hide();
    const Scene before = previousScene();
    // Created takes the current scene as the place the player came from. Putting the earlier scene
    // back before the reload preserves that origin; if it stayed at Shop, leaving would lead to
    // character selection instead.
    auto reload = [before] {
        SetCurrentScene(before);
        App::ReloadScene();
    };
    if (Animation* clips = animation.get())
        XAnimation::Play(*clips, "shop_fade_out_reset", reload);
    else
        reload();
    if (hero) Analytics::LogCharacterReset(hero->characterName);
}

void ShopScene::Exit() {
    // A second press during the fade-out would otherwise start the walk, the sound and the clip
    // again. The same flag stops OnMusicSet.
    if (exiting_) return;
    exiting_ = true;
    if (SimpleMusicStepper* music = shopMusic.get()) {
        Ref<GameObject> holder(&music->gameObject());
        // The music object is destroyed at the end of its fade, not before, so the sound does not
        // break off. The reference is checked then, as the object may already have gone.
        music->VolumeTo(0, 3, [holder] {
            if (GameObject* h = holder.get()) ::Destroy(*h);
        });
    }
    if (Shop* room = shop.get()) room->Exit();
}

// The exit time is stored under the character's name, so a quick return is judged for each
// character separately. The save, language and settings events are reached through their classes
// rather than this scene, so its handlers are taken off to keep them from being called after it is
// gone.
void ShopScene::Destroyed() {
    if (Player* hero = player_.get()) characterExitTimes[hero->characterName] = Time::time();
    if (SkillTree* tree = skillTree.get()) tree->onPurchase.Remove(this, &ShopScene::OnPurchase);
    Save::onCreditCheckFail.Remove(this, &ShopScene::OnCreditCheckFail);
    i18n::onLanguageChange.Remove(this, &ShopScene::OnLanguageChange);
    SettingsPanel::onMusicSet.Remove(this, &ShopScene::OnMusicSet);
}
