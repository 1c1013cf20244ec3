#pragma once
// A world with the game's interface types and content, a data folder and preferences of its own, and the platform
// services' types, in which the house advert, the store's sheet and the consent pop-up are made from their templates.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "platform/ui/interface_drawing.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_texture.h"
#include "progression/save/storage.h"
#include "screens/localisation/describe_types.h"
#include "screens/widgets/describe_types.h"
#include "services/describe_types.h"
#include "services/service_overlay.h"

class ServicesWorld : public ::testing::Test {
protected:
    ServicesWorld() {
        static const bool assets = [] {
            Resources::AddRoot(QM_SOURCE_ASSETS);
            // What the build baked (the buttons' click) stands beside the drive tool.
            Resources::AddRoot(std::filesystem::path(QM_DRIVE).parent_path() / "assets");
            return true;
        }();
        (void)assets;
        DataFolder::Set(folder);
        Preferences::Load(folder / "preferences.yaml");
        Storage::DropInstance();
        TypeOf<Animator>();
        TypeOf<AudioSource>();
        Interface::Install();
        AnimationSystem::Install(world);
        Widgets::DescribeTypes();
        Localisation::DescribeTypes();
        Services::DescribeTypes();
        Content::SetReader(Content::FolderReader(QM_SOURCE_ASSETS));
        // Pictures are drawn apart; any name stands for a sprite here.
        Codec<std::shared_ptr<UiSprite>>::SetLoader([](std::string_view name) {
            auto sprite = std::make_shared<UiSprite>();
            sprite->name = std::string(name);
            return sprite;
        });
    }
    ~ServicesWorld() override {
        Codec<std::shared_ptr<UiSprite>>::SetLoader({});
        Content::SetReader(nullptr);
        Storage::DropInstance();
        for (const char* key :
             {"ads.houseAdvert", "store.startFailure", "store.purchaseFailure", "consentService", "publisherSite"})
            Settings::Set(key, "");
    }

    /// Frames of `step` seconds of real time, for `seconds`.
    void Run(double seconds, float step = 1 / 20.0f) {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) world.Frame(step);
    }
    void Frame() { world.Frame(1 / 60.0f); }

    /// The component of a pop-up of that name while it is up: made and not yet dismissed (it fades out after).
    template <class T>
    static T* UpNamed(std::string_view name) {
        GameObject* object = GameObject::Find(name);
        if (!object) return nullptr;
        if (auto* overlay = object->GetComponent<ServiceOverlay>(); overlay && overlay->dismissed()) return nullptr;
        return object->GetComponent<T>();
    }

    std::filesystem::path folder = DataFolder::MakeTemporary();
    World world;
};
