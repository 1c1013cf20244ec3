/*
 * Copies a character's model onto a holder, draws it with its own camera into an offscreen
 * texture, and reads that texture back as turn frames or a PNG. Creation builds the texture and
 * the paused spin; the start then makes the model from the character and skin stored beforehand.
 * Both reading paths pose an object, draw by hand and switch the camera's regular drawing back on
 * at the end. The turn picture hands its frames to a GIF writer and is shared from that writer's
 * callback.
 */
#include "services/share/portrait_renderer.h"

#include "foundation/core/game_layers.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "progression/characters/character_prefabs.h"
#include "run/player/player.h"
#include "run/view/player_view.h"
#include "screens/localisation/i18n.h"
#include "services/share/share.h"

namespace {

// Walks the whole subtree, because the meshes to be drawn can sit on child objects.
void PutOnLayer(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.transform().childCount(); ++i)
        PutOnLayer(object.transform().GetChild(i).gameObject(), layer);
}

}  // namespace

void PortraitRenderer::Describe(Type<PortraitRenderer>& type) {
    type.Base<Component>()
        .Field("playerHolder", &PortraitRenderer::playerHolder)
        .Field("cam", &PortraitRenderer::cam)
        .Property("textureSize", &PortraitRenderer::textureSizeValue, &PortraitRenderer::SetTextureSize)
        .Field("antialias", &PortraitRenderer::antialias)
        .Property("spinning", &PortraitRenderer::spinning)
        .Property("pictureState", &PortraitRenderer::pictureState)
        .Action("SetSpinning", &PortraitRenderer::SetSpinning)
        .Action("WriteTurnPicture", &PortraitRenderer::WriteTurnPicture);
}

// Started reads both values once. A later call leaves the model as it is, though the share text
// then uses the new character.
void PortraitRenderer::SetCharacter(Character character, std::shared_ptr<Texture> skin) {
    character_ = character;
    skin_ = std::move(skin);
}

void PortraitRenderer::SetSpinning(bool spinning) {
    if (spin_) spin_->SetPaused(!spinning);
}

void PortraitRenderer::Created() {
    if (GameObject* holder = playerHolder.get()) {
        // Each step lasts 12 / 12 = 1 second, and twelve steps of 30 degrees make 360.
        spin_ =
            LumoTween::XGameObjectTween::rotateBy(*holder, Vec3(0, 30, 0), spinDuration / 12, nullptr, {}, true, true);
        spin_->Loop(LumoTween::LoopType::Loop);
        spin_->Pause();
    }
    // The size is read here once, so a textureSize set later does not change this texture.
    texture_ = std::make_shared<RenderTexture>(textureSize.x, textureSize.y, 24);
    if (Camera* camera = cam.get()) {
        camera->targetTexture = texture_;
        // The stage's camera draws the portrait layer alone.
        if (const int layer = Layers::PORTRAIT(); layer >= 0) camera->cullingMask = 1u << layer;
    }
}

// Without a holder, a known character or its model, player_ stays empty and GetGifFrames returns
// no frames.
void PortraitRenderer::Started() {
    Transform* holder = playerHolder.get() ? &playerHolder->transform() : nullptr;
    const CharacterPrefabs::CharacterRequirements* entry = CharacterPrefabs::GetCharacter(character_);
    if (!holder || !entry || !entry->model.get()) return;
    GameObject& copy = Content::Instantiate(*entry->model, holder);
    player_ = Ref<GameObject>(&copy);
    copy.SetActive(true);
    if (auto* player = copy.GetComponent<Player>()) {
        player->SetEnabled(false);
        if (SphereCollider* collider = player->collider.get()) collider->SetEnabled(false);
    }
    if (auto* view = copy.GetComponentInChildren<PlayerView>(true)) {
        if (skin_) view->SetSkin(skin_);
        // Centred on the holder, standing on it.
        if (!view->standModels.empty() && view->standModels.front().get())
            if (auto* model = view->standModels.front()->GetComponentInChildren<MeshRenderer>(true)) {
                // With the holder at (1, 0, 0), a bounds centre at x 1.2 and a height of 2, the
                // copy is placed at (0.9, -1, 0).
                const Bounds bounds = model->worldBounds();
                const Vec3 at = holder->position();
                copy.transform().SetPosition(at - Vec3((bounds.center.x - at.x) * 0.5f, bounds.size().y * 0.5f, 0));
            }
    }
    PutOnLayer(copy, Layers::PORTRAIT());
}

void PortraitRenderer::Destroyed() {
    if (spin_ && spin_->isRunning()) spin_->Stop(false);
    if (Camera* camera = cam.get()) camera->targetTexture = nullptr;
    texture_.reset();
}

// Draws on demand, so the pixels show the pose set just before the call.
std::vector<Color32> PortraitRenderer::Capture() {
    Camera* camera = cam.get();
    if (!camera || !texture_) return {};
    camera->Render();
    return texture_->ReadPixels();
}

// Turns the model inside the holder, so the holder's own angle is added. A count of 4 gives 90,
// 180, 270 and 360 degrees; 0 is left out because it looks like 360 and would double a frame in a
// loop.
std::vector<GifFrame> PortraitRenderer::GetGifFrames(int count) {
    std::vector<GifFrame> frames;
    Camera* camera = cam.get();
    GameObject* model = player_.get();
    if (count <= 0 || !camera || !model) return frames;
    // Comes after the guard, so that no early return leaves the camera disabled.
    camera->SetEnabled(false);
    for (int i = 1; i <= count; ++i) {
        model->transform().SetLocalEulerAngles(Vec3(0, static_cast<float>(i) / static_cast<float>(count) * 360, 0));
        frames.push_back({texture_->width(), texture_->height(), Capture()});
    }
    camera->SetEnabled(true);
    return frames;
}

std::vector<std::uint8_t> PortraitRenderer::GetPortraitImage() {
    Camera* camera = cam.get();
    Transform* holder = playerHolder.get() ? &playerHolder->transform() : nullptr;
    if (!camera || !holder || !texture_) return {};
    camera->SetEnabled(false);
    // Replaces whatever angle the spin had reached, and the holder keeps -10 degrees afterwards.
    holder->SetLocalEulerAngles(Vec3(0, -10, 0));
    camera->Render();
    const Image picture = texture_->ReadImage();
    camera->SetEnabled(true);
    return picture.EncodePng();
}

void PortraitRenderer::WriteTurnPicture() {
    picture_ = std::make_unique<GifMaker>(Share::PicturePath(), 10, ThreadPriority::BelowNormal);
    // The callback captures this text by value, so it needs nothing from this object when the
    // writing ends.
    const std::string text =
        i18n::GetString("notification_skin_unlock_share", {CharacterPrefabs::GetCharacterName(character_)});
    // All 25 frames are captured before the routine starts, 360 / 25 = 14.4 degrees apart.
    StartRoutine(picture_->WriteGif(GetGifFrames(25), 2.5f, [text](bool written) {
        if (written) Share::SharePicture(Share::PicturePath(), text);
    }));
}

// Empty until the first WriteTurnPicture; the writer is kept, so its last state stays readable.
std::string PortraitRenderer::pictureState() const {
    return picture_ ? Codec<GifMaker::State>::Print(picture_->state()) : std::string();
}
