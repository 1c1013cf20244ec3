/*
 * Puts a baked mesh and palette texture on the component's object. Creation and both setters end
 * in Show, which looks up assets by model folder and name and remembers the pose and skin it last
 * applied, so that an unchanged one is not looked up again.
 */
#include "board/voxel/voxel_model.h"

#include <stdexcept>

#include "platform/render/asset_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_error.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void VoxelModel::Describe(Type<VoxelModel>& type) {
    type.Base<Component>()
        .Field("model", &VoxelModel::model)
        .Field("pose", &VoxelModel::pose)
        .Field("skin", &VoxelModel::skin)
        .Action("SetPose", &VoxelModel::SetPose)
        .Action("SetSkin", &VoxelModel::SetSkin);
}

void VoxelModel::Created() { Show(); }

void VoxelModel::SetPose(std::string name) {
    pose = std::move(name);
    Show();
}

void VoxelModel::SetSkin(std::string name) {
    skin = std::move(name);
    Show();
}

void VoxelModel::Show() {
    // Throws, so no code after a call to it runs; the checks below rely on that before they use a
    // pointer.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(gameObject().path() + ": the voxel model " + model + " " + what);
    };
    if (model.empty()) fail("is not named");
    GameObject& object = gameObject();
    MeshFilter* filter = object.GetComponent<MeshFilter>();
    if (!filter) filter = &object.AddComponent<MeshFilter>();
    MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer) renderer = &object.AddComponent<MeshRenderer>();

    // A filter without a mesh also needs the lookup, even when the pose name has not changed.
    if (pose != shownPose_ || !filter->mesh) {
        std::shared_ptr<Mesh> mesh;
        try {
            mesh = AssetStore<Mesh>::Find(model + "/" + pose);
        } catch (const RenderError& error) {
            fail(std::string("cannot be loaded: ") + error.what());
        }
        if (!mesh) fail("has no pose " + pose + " (no baked " + model + "/" + pose + ".mesh)");
        filter->mesh = mesh;
        // Recorded only after the mesh is in place, so a pose that failed to load is tried again
        // at the next Show.
        shownPose_ = pose;
    }
    if (skin != shownSkin_) {
        std::shared_ptr<Texture> palette;
        try {
            palette = AssetStore<Texture>::Find(model + "/" + skin);
        } catch (const RenderError& error) {
            fail(std::string("cannot be loaded: ") + error.what());
        }
        if (!palette) fail("has no skin " + skin + " (no baked " + model + "/" + skin + ".png)");
        // Clamping keeps samples at the palette's rim from wrapping round to the colours on the
        // opposite side.
        palette->wrapMode = TextureWrap::Clamp;
        renderer->material().mainTexture = palette;
        shownSkin_ = skin;
    }
}
