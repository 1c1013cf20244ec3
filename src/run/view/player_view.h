#pragma once
// How a character looks: the component on a child of the player that holds its voxel model sets (hop, stand,
// stand-after-attack, handstand, special, death), its icons and interface colours and its death sequence. Every hop
// flips the character between upright and handstand while it shows the next hop model; the landing shows a stand,
// attack, handstand or special model; at death the death model is flung away from the killer, blinks out and bursts
// into its voxels. The flat icon, shown in place of the figure on some screens, has its own flip clips.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/index.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"

class Animation;
class Animator;
class GameObject;
class HealthEffector;
class Hole;
class Material;
class Player;
class Sprite;
class SpriteRenderer;
class Texture;
class VoxelParticles;

class PlayerView : public Component {
public:
    enum class State { Standing = 0, Attacking = 1, Special = 2 };

    static void Describe(Type<PlayerView>& type);

    static constexpr std::string_view FLIP_LEFT_CLIP = "flip_2d_left";
    static constexpr std::string_view FLIP_RIGHT_CLIP = "flip_2d_right";
    /// Seconds of one flip of the animator's clips; the playback speed stretches it over one hop.
    static constexpr float CLIP_LENGTH = 0.5f;
    /// An attack this recent (in default-clock time) makes a landing show an attack model.
    static constexpr float ATTACK_MEMORY = 0.5f;

    // Template data.
    std::vector<Color> _uiColors;
    std::vector<Ref<GameObject>> jumpModels;
    std::vector<Ref<GameObject>> standModels;
    std::vector<Ref<GameObject>> standAttackModels;
    /// May be empty: the character then never shows a handstand, though it still flips.
    std::vector<Ref<GameObject>> handstandModels;
    Ref<GameObject> specialModel;
    Ref<GameObject> deathModel;
    /// The flat icon; its parent carries the icon's flip animation.
    Ref<SpriteRenderer> icon;
    std::shared_ptr<Sprite> _smallIcon;
    std::shared_ptr<Sprite> _mediumIcon;
    /// Released in the death direction when the death move ends.
    Ref<VoxelParticles> deathParticles;
    bool useSpecialForStartView = false;
    /// Drives the flip with the bools "instant" and "flipped".
    Ref<Animator> animator;
    std::string specialSound;
    std::string deathSound;
    /// Time of the death move when the player has no life bar (with one, the bar's depletionDuration), in
    /// default-clock time.
    float deathDuration = 4;

    // Run state.
    Ref<GameObject> currentStandModel;
    int standModelIndex = 0;
    int jumpModelIndex = 0;
    int attackModelIndex = 0;
    int handstandModelIndex = 0;
    std::shared_ptr<LumoTween::Delay> flipDelay;
    State state = State::Standing;
    Ref<Animation> iconAnimation;
    LumoTween::TweenPtr scaleTween;
    LumoTween::TweenPtr deathMove;
    std::string iconClip{FLIP_LEFT_CLIP};
    /// How far the death model travels; 10 for good after a death in a hole.
    float deathMoveDistance = 0.5f;

    const std::shared_ptr<Sprite>& smallIcon() const { return _smallIcon; }
    void SetSmallIcon(std::shared_ptr<Sprite> sprite) { _smallIcon = std::move(sprite); }
    const std::shared_ptr<Sprite>& mediumIcon() const { return _mediumIcon; }
    std::span<const Color> uiColors() const { return _uiColors; }
    /// The palette texture of the first stand model.
    std::shared_ptr<Texture> skin() const;
    /// Puts the palette on every model and on the death burst; a missing texture is ignored.
    void SetSkin(std::shared_ptr<Texture> texture);
    void SetVisible(bool visible);
    bool flipped() const { return flipped_; }
    void SetFlipped(bool flipped) { flipped_ = flipped; }

    /// Binds the view: it hears the player's death and hop starts.
    void SetPlayer(Player* player);
    Player* GetPlayer() const;
    /// Shows a landing model at once; `modelIndex` -1 takes the set's next model.
    void SetState(State state, bool flipped, int modelIndex);
    /// Starts the flip of a hop by `delta`.
    void Flip(Index2 delta);
    /// Lands a running flip now.
    void FinishFlip();
    void MarkForAttack() { state = State::Attacking; }
    void SetStandIndex(int index) { standModelIndex = index; }
    /// True shows the flat icon in place of the figure; the material, when given, goes on the icon's sprite.
    void ShowIcon(bool showIcon, std::shared_ptr<Material> material);
    std::shared_ptr<Sprite> GetIconSprite() const;
    /// Tweens the view's scale to `size` on all axes, ease-out, on the default clock.
    void ScaleToSize(float size, float duration);
    void SetDeathMoveDistance(float distance) { deathMoveDistance = distance; }

    /// The death sequence; the handler of the player's kill event.
    void OnPlayerKilled(HealthEffector* killer);
    /// The death sequence without a killer, for scripts and content.
    void Die() { OnPlayerKilled(nullptr); }
    /// Hops to either side, for scripts and content.
    void FlipRight() { Flip({1, 1}); }
    void FlipLeft() { Flip({-1, 1}); }

    void Created() override;
    void Frame() override;
    void Destroyed() override;

    /// The bound player.
    Ref<Player> player;

private:
    void OnMoveStart(Index2 delta);
    void Land();
    bool flipRunning() const;
    void EndDeathMove(Vec3 direction);
    void PlayDeathSound(const Hole* pit);
    void Unsubscribe();

    bool flipped_ = false;
    /// Scaled time of the player's last attack; far in the past before the first.
    Ref<Player> subscribed_;
};

template <>
struct EnumNames<PlayerView::State> {
    static constexpr std::pair<std::string_view, PlayerView::State> list[] = {
        {"Standing", PlayerView::State::Standing},
        {"Attacking", PlayerView::State::Attacking},
        {"Special", PlayerView::State::Special}};
    static constexpr std::span<const std::pair<std::string_view, PlayerView::State>> values{list};
};
