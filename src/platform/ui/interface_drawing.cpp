/*
 * Turns laid-out canvases into geometry for the renderer, frame by frame. Draw refreshes the
 * canvases, batches each root, then either adds the batches to the overlay quads at once or shares
 * the batched draw with the WorldCanvasLayer components on that canvas's object, which build their
 * meshes from it later. Both routes get their textures from TextureFor, which keeps one renderer
 * texture per living CPU texture in a static table. Install connects the parts that need the
 * renderer: sprites looked up by name and the pointer's ray.
 */
#include "platform/ui/interface_drawing.h"

#include <unordered_map>

#include "platform/input/input.h"
#include "platform/render/asset_store.h"
#include "platform/render/camera.h"
#include "platform/render/immediate_geometry.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_types.h"
#include "platform/ui/ui_image.h"

namespace {

/// The renderer's copy of a CPU texture, and the change of the texels it was last sent.
struct Uploaded {
    // Weak, so that the table does not keep a texture alive; TextureFor drops the entries whose
    // source has gone.
    std::weak_ptr<UiTexture> source;
    std::shared_ptr<Texture2D> texture;
    uint64_t version = 0;
};

std::unordered_map<const UiTexture*, Uploaded>& Uploads() {
    static std::unordered_map<const UiTexture*, Uploaded> uploads;
    return uploads;
}

/// Calls `quad` for the batch's triangles in fours of corners: the two halves of a rectangle together, any other
/// triangle as a quad with its last corner twice.
template <class F>
void ForEachQuad(const CanvasDraw& draw, const UiBatch& batch, F&& quad) {
    const uint32_t* ix = draw.indices.data() + batch.firstIndex;
    // Adding to `i`, rather than subtracting from the unsigned count, keeps an empty batch from
    // wrapping round to a huge limit.
    for (uint32_t i = 0; i + 2 < batch.indexCount;) {
        uint32_t a = ix[i], b = ix[i + 1], c = ix[i + 2];
        // Indices 0 1 2 2 3 0 pass both tests and give quad(0, 1, 2, 3); 0 1 2 4 5 6 gives quad(0,
        // 1, 2, 2) and moves on by one triangle.
        if (i + 5 < batch.indexCount && ix[i + 3] == c && ix[i + 5] == a) {
            quad(a, b, c, ix[i + 4]);
            i += 6;
        } else {
            quad(a, b, c, c);
            i += 3;
        }
    }
}

}  // namespace

Texture* Interface::TextureFor(const std::shared_ptr<UiTexture>& texture) {
    if (!texture) return nullptr;
    if (auto* shared = dynamic_cast<SharedUiTexture*>(texture.get())) return shared->texture().get();
    auto* cpu = dynamic_cast<CpuTexture*>(texture.get());
    if (!cpu) return nullptr;
    auto& uploads = Uploads();
    // The key is a bare address, which a new texture can reuse, so entries of dead textures must
    // go before the lookup.
    std::erase_if(uploads, [](const auto& entry) { return entry.second.source.expired(); });
    Uploaded& up = uploads[cpu];
    // An entry just made has an empty source, so it is filled in here and its texture is created
    // below.
    if (up.source.lock() != texture) up = {texture, nullptr, 0};
    if (!up.texture) {
        up.texture = std::make_shared<Texture2D>(cpu->width(), cpu->height());
        up.texture->wrapMode = TextureWrap::Clamp;
        up.texture->filterMode = FilterMode::Bilinear;
    }
    // Unchanged texels are not sent again. A resize keeps the same Texture2D object, so a pointer
    // returned earlier stays good while the source lives.
    if (up.version != cpu->version()) {
        if (up.texture->width() != cpu->width() || up.texture->height() != cpu->height())
            up.texture->Resize(cpu->width(), cpu->height());
        const auto* texels = reinterpret_cast<const Color32*>(cpu->texels().data());
        up.texture->SetPixels({texels, static_cast<size_t>(cpu->width()) * cpu->height()});
        up.texture->Apply();
        up.version = cpu->version();
    }
    return up.texture.get();
}

std::shared_ptr<UiSprite> Interface::SpriteOf(const Sprite& sprite) {
    auto made = std::make_shared<UiSprite>();
    made->name = sprite.name;
    // SharedUiTexture reads the size through the pointer as it is constructed, so a sprite without
    // a texture must skip this.
    if (sprite.texture) made->texture = std::make_shared<SharedUiTexture>(sprite.texture);
    Vec4 r = sprite.pixelRect();
    made->rect = {{r.x, r.y}, {r.z, r.w}};
    made->border = sprite.border;
    made->pixelsPerUnit = sprite.pixelsPerUnit;
    return made;
}

void Interface::UseSpriteStore() {
    Codec<std::shared_ptr<UiSprite>>::SetLoader([](std::string_view name) -> std::shared_ptr<UiSprite> {
        // Content that names the same sprite twice shares one UiSprite, held until the program
        // ends. A failed lookup is not remembered, so a sprite added to the store later can still
        // be found.
        static std::unordered_map<std::string, std::shared_ptr<UiSprite>> made;
        std::string key(name);
        if (auto it = made.find(key); it != made.end()) return it->second;
        std::shared_ptr<Sprite> sprite = AssetStore<Sprite>::Find(name);
        if (!sprite) return nullptr;
        return made[key] = SpriteOf(*sprite);
    });
}

void Interface::Install() {
    RegisterTypes();
    TypeOf<WorldCanvasLayer>();
    UseSpriteStore();
    // With no main camera the ray is refused and both outputs are left as they were.
    Canvas::SetScreenRay([](Vec2 pixel, Vec3& origin, Vec3& direction) {
        Camera* camera = Camera::main();
        if (!camera) return false;
        Ray ray = camera->ScreenPointToRay(pixel);
        origin = ray.origin;
        direction = ray.direction;
        return true;
    });
}

void Interface::Draw(Renderer& renderer) {
    Canvas::RefreshAll();
    const float height = static_cast<float>(Input::ScreenHeight());
    QuadBatch& overlay = renderer.overlay();
    static auto overlayDraw = std::make_shared<CanvasDraw>();
    for (Canvas* canvas : Canvas::Roots()) {
        // An overlay's draw is used up at once; a world canvas's lives on in its layers until the next frame.
        bool world = canvas->renderMode == CanvasMode::World;
        // World layers go on holding their draw after this loop, so each world canvas needs its
        // own; overlays can share one buffer in turn.
        std::shared_ptr<CanvasDraw> draw = world ? std::make_shared<CanvasDraw>() : overlayDraw;
        BatchCanvas(*canvas, *draw);
        if (world) {
            std::vector<WorldCanvasLayer*> layers;
            canvas->gameObject().GetComponents(layers);
            // Layers are reused from frame to frame and added only when short. With 5 layers and 3
            // batches, indices 3 and 4 lie past the end, and those layers draw nothing.
            while (layers.size() < draw->batches.size())
                layers.push_back(&canvas->gameObject().AddComponent<WorldCanvasLayer>());
            for (size_t i = 0; i < layers.size(); ++i) layers[i]->Take(draw, i);
            continue;
        }
        for (const UiBatch& batch : draw->batches) {
            Texture* texture = TextureFor(batch.texture);
            ForEachQuad(*draw, batch, [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
                const UiVertex* v[4] = {&draw->vertices[a], &draw->vertices[b], &draw->vertices[c], &draw->vertices[d]};
                Vec2 corners[4], uvs[4];
                Color32 colors[4];
                for (int k = 0; k < 4; ++k) {
                    // Canvas y runs up and overlay y runs down: on a screen 1080 high, y 100
                    // becomes 980.
                    corners[k] = {v[k]->position.x, height - v[k]->position.y};
                    uvs[k] = v[k]->uv;
                    colors[k] = Color32(v[k]->color[0], v[k]->color[1], v[k]->color[2], v[k]->color[3]);
                }
                overlay.Add(corners, uvs, colors, texture);
            });
        }
    }
}

void WorldCanvasLayer::Describe(Type<WorldCanvasLayer>& type) { type.Base<Drawable>(); }

void WorldCanvasLayer::Take(const std::shared_ptr<const CanvasDraw>& draw, size_t index) {
    castShadows = receiveShadows = false;
    draw_ = draw;
    index_ = index;
    texture_ = nullptr;
    // Starts inside out, so the first vertex sets both corners. If no vertex comes, lo.x stays
    // above hi.x, and the bounds become a point at the object's position.
    Vec3 lo(1e30f), hi(-1e30f);
    if (index < draw->batches.size()) {
        const UiBatch& batch = draw->batches[index];
        texture_ = Interface::TextureFor(batch.texture);
        for (uint32_t i = 0; i < batch.indexCount; ++i) {
            const Vec3& p = draw->vertices[draw->indices[batch.firstIndex + i]].position;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    bounds_ = lo.x <= hi.x ? Bounds::FromMinMax(lo, hi) : Bounds{transform().position(), Vec3(0)};
}

void WorldCanvasLayer::Build(ImmediateGeometry& out, const Vec3&) {
    if (!draw_ || index_ >= draw_->batches.size()) return;
    const UiBatch& batch = draw_->batches[index_];
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    // The batch's vertices that its triangles use, in the order they come; each kept once.
    std::unordered_map<uint32_t, uint32_t> moved;
    for (uint32_t i = 0; i < batch.indexCount; ++i) {
        uint32_t index = draw_->indices[batch.firstIndex + i];
        // `out` may already hold vertices, so new numbers start at `first`. With first 10, indices
        // 7 8 9 9 6 7 become 10 11 12 12 13 10; emplace leaves an index already seen with its
        // earlier number.
        auto [it, fresh] = moved.emplace(index, first + static_cast<uint32_t>(moved.size()));
        if (fresh) {
            const UiVertex& v = draw_->vertices[index];
            out.AddVertex(v.position, v.uv, Color32(v.color[0], v.color[1], v.color[2], v.color[3]), {0, 0, -1});
        }
        out.indices.push_back(it->second);
    }
}
