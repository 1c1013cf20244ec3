#pragma once
// What a slot fires: a weapon or a special. A use is an instance of the slot's template, handed to the player, which
// pays its charges and runs it. A retained item stays at work after its use, until it completes, and may pause the
// bars, block the controls, shield the player or show an overlay meanwhile.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "run/items/purchasable.h"

class Collider;
class GameBoard;
class GameObject;
class Player;
class PlayerView;
class UiSprite;

class Item : public Component, public Purchasable {
public:
    enum class Type { Weapon = 0, Special = 1 };

    static void Describe(::Type<Item>& type);

    Type type = Type::Weapon;
    std::string useSound;
    /// The use sound moves with the item's object.
    bool parentSound = false;
    std::shared_ptr<UiSprite> icon;
    std::shared_ptr<UiSprite> iconDisabled;
    /// Whole charges that a use costs.
    int chargeCost = 0;
    /// Added to the life bar at use.
    float lifebarGain = 0;
    Ref<GameObject> view;
    std::string descriptionKey;
    std::vector<std::string> descriptionParameters;

    /// The user, set at use.
    Player* player() const;
    bool sheathed() const { return sheathed_; }

    virtual void Use(Player* player);
    virtual void SetPlayer(Player* player);
    /// Deactivates the item's object.
    virtual void OnSheath();
    /// Plays useSound at the player's position.
    void PlaySound();

    /// Finds the board (once for all items) and the item's own collider.
    void Created() override;

    const UiSprite* GetIcon() const override { return icon.get(); }
    const UiSprite* GetGrayscaleIcon() const override { return iconDisabled.get(); }
    int purchaseCost() const override { return purchaseCost_; }
    int requiredLevel() const override { return requiredLevel_; }
    std::string description() const override;
    std::string purchasableName() const override;

protected:
    /// The run's board, found once by its tag.
    static GameBoard* board();
    /// The look of the player, on one of its children; null without one.
    static PlayerView* playerView(Player* player);

    Ref<Player> player_;
    Ref<Collider> collider_;
    int purchaseCost_ = 0;
    int requiredLevel_ = 0;
    bool sheathed_ = false;
};

class RetainedItem : public Item {
public:
    static void Describe(::Type<RetainedItem>& type);

    float fadeDuration = 4;
    Color uiColor{1, 0, 0, 1};
    /// The full-screen overlay's picture; none shows no overlay.
    std::shared_ptr<UiSprite> overlaySprite;
    bool followPlayer = true;
    bool pauseLifebar = false;
    bool pauseChargebar = false;
    bool blocksPlayerControls = false;
    bool resetChargeBarOnComplete = false;
    /// False switches the player's health off while the item works.
    bool canBeHurt = true;
    /// A second use of the same kind restarts this one.
    bool canReset = true;
    /// The player's view size while the item works.
    float scale = 1;

    Event<> onComplete;

    void Use(Player* player) override;
    void Frame() override;
    virtual void Reset();
    /// Set once OnComplete has run; the object is on its way out.
    bool completed() const { return completed_; }

protected:
    /// Restores what the use changed on a living player, raises onComplete and destroys the object. Runs once.
    virtual void OnComplete();

    /// The player's canBeControlled before the item blocked it.
    bool playerCouldBeController_ = false;
    bool completed_ = false;
};

template <>
struct EnumNames<Item::Type> {
    static constexpr std::pair<std::string_view, Item::Type> list[] = {{"Weapon", Item::Type::Weapon},
                                                                       {"Special", Item::Type::Special}};
    static constexpr std::span<const std::pair<std::string_view, Item::Type>> values{list};
};
