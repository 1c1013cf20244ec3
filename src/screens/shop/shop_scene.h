#pragma once
// The shop scene's controller: it places the current character in the room and lets the room walk it in, hosts the
// skill tree and the gold pop-up (one place, chosen by the interface animator's "show skill tree"), greets the
// player with a line of the keeper, offers a free brown chest for an advert on the television, asks once for a
// rating, resets the character's tree on request, and plays the shop tune with its high-pass sweep.

#include <map>
#include <memory>
#include <string>

#include "foundation/core/base_scene.h"
#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "screens/shop/old_woman_quips.h"

class Animation;
class Animator;
class AudioSource;
class AudioMixer;
class SimpleMusicStepper;
class CanvasGroup;
class CharacterStats;
class GetGoldPopup;
class Player;
class Shop;
class Text;
class ShopTv;
class SkillTree;
class SkillTreeConfirmation;
enum class IncentivizedAdResult;

class ShopScene : public BaseScene {
public:
    using VisitType = OldWomanQuips::VisitType;
    static constexpr int RATING_PROMPT_LVL_A = 3;
    static constexpr int RATING_PROMPT_LVL_B = 7;

    static void Describe(Type<ShopScene>& type);

    float quickReturnCutoff = 60;
    Ref<Shop> shop;
    Ref<SkillTree> skillTree;
    Ref<Animation> animation;
    Ref<GetGoldPopup> getGoldPopup;
    Ref<Animator> getGoldButton;
    Ref<ShopTv> shopTv;
    Ref<SkillTreeConfirmation> dialogueBox;
    Ref<OldWomanQuips> quips;
    Ref<Animation> cameraAnimation;
    Ref<Animator> shopAnimator;
    Ref<CanvasGroup> overlay;
    Ref<Animator> uiAnimator;
    /// The two panels that share one place; the shown one slides in.
    Ref<GameObject> skillTreePanel, getGoldPanel;
    Ref<CanvasGroup> uiGroup;
    Ref<GameObject> resetButton;
    /// The player's gold, kept up to date every frame.
    Ref<Text> goldText;
    Ref<SimpleMusicStepper> shopMusic;
    std::shared_ptr<AudioMixer> mainMixer;
    Ref<GameObject> ratingCard;
    Ref<GameObject> characterTemplate;

    /// Opens the gold pop-up when the shop starts; the free-chest card sets it.
    static inline bool SHOW_CHESTS_ON_START = false;
    /// Game time at which each character last left the shop, by display name.
    static inline std::map<std::string, double> characterExitTimes;

    bool freeChestReadyAndAdReady() const;
    bool exiting() const { return exiting_; }
    Player* player() const { return player_.get(); }
    bool showingSkillTree() const;

    void ShowAd();
    void UnlockFreeChest();
    void ToggleGetGoldPanel();
    void ShowSkillTree();
    void ShowGetGoldPanel();
    void Exit();
    void ResetCharacter();

    void Created() override;
    void Frame() override;
    void Destroyed() override;

private:
    void Greet();
    void OnPurchase(bool weapon);
    void TryRatingPrompt();
    void OnCreditCheckFail();
    void OnLanguageChange();
    void OnMusicSet(bool on);
    void OnAdResult(IncentivizedAdResult result);
    void ConfirmReset();
    void SetShowSkillTree(bool show);

    Ref<Player> player_;
    bool exiting_ = false;
    bool promptedThisVisit_ = false;
    bool sweptMusic_ = false;
    bool showSkillTree_ = true;
    LumoTween::TweenPtr sweep_, overlayFade_, uiFade_;
};
