#pragma once
// A small photo stage for a character: a live, inert copy of its model in a chosen skin stands on a turntable (the
// holder) and turns in twelve 30-degree steps per `spinDuration`, and the stage's camera draws it into an offscreen
// texture that interface images show. On request it gives the frames of one full turn, for the animated picture
// writer, or a PNG snapshot at a fixed angle. The model goes on the "portrait" layer, which only the stage's camera
// draws.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/index.h"
#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "run/player/character.h"
#include "services/share/gif_maker.h"

class Camera;
class GameObject;
class RenderTexture;
class Texture;
class Transform;

class PortraitRenderer : public Component {
public:
    static void Describe(Type<PortraitRenderer>& type);

    /// The turntable the model stands on.
    Ref<GameObject> playerHolder;
    Ref<Camera> cam;
    Index2 textureSize{256, 256};
    /// Two samples a pixel when set; this renderer's offscreen textures take one, so it is kept for the designer.
    bool antialias = false;
    /// Seconds per full turn.
    static constexpr float spinDuration = 12;

    /// The character and its skin; they take effect when the stage starts, so set them right after making it.
    void SetCharacter(Character character, std::shared_ptr<Texture> skin);
    void SetSpinning(bool spinning);
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
    /// The frames of one full turn, the first turned by 360 / count degrees and the last by a full turn.
    std::vector<GifFrame> GetGifFrames(int count);
    /// A PNG picture of the model turned by -10 degrees.
    std::vector<std::uint8_t> GetPortraitImage();

    /// For scripts and tools: writes the frames of one turn (25 over 2.5 s) into the shared picture, as the prize
    /// card does, and shares it once written; `pictureState` follows the writer ("Processing", "Complete",
    /// "Failed").
    void WriteTurnPicture();
    std::string pictureState() const;

    GameObject* player() const { return player_.get(); }
    bool spinning() const { return spin_ && spin_->isRunning(); }

    Vec2 textureSizeValue() const { return {float(textureSize.x), float(textureSize.y)}; }
    void SetTextureSize(Vec2 size) { textureSize = Index2(int(size.x), int(size.y)); }

    void Created() override;
    void Started() override;
    void Destroyed() override;

private:
    /// Draws the camera once into the texture and reads what it drew.
    std::vector<Color32> Capture();

    Character character_ = Character::Ninja;
    std::shared_ptr<Texture> skin_;
    std::shared_ptr<RenderTexture> texture_;
    Ref<GameObject> player_;
    LumoTween::TweenPtr spin_;
    std::unique_ptr<GifMaker> picture_;
};
