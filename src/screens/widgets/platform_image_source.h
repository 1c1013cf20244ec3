#pragma once
// An image whose picture depends on the device it runs on: the store badge, the games-service icon.

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_texture.h"

class UiImage;

/// The kinds of device the game is built for.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

template <>
struct EnumNames<RuntimePlatform> {
    static constexpr std::pair<std::string_view, RuntimePlatform> list[] = {
        {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
        {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
        {"OSXPlayer", RuntimePlatform::OSXPlayer},
        {"Android", RuntimePlatform::Android},
        {"IPhonePlayer", RuntimePlatform::IPhonePlayer}};
    static constexpr std::span<const std::pair<std::string_view, RuntimePlatform>> values{list};
};

/// The device this build runs on, fixed when it is compiled.
RuntimePlatform CurrentRuntimePlatform();

class PlatformImageSource : public Component {
public:
    static void Describe(Type<PlatformImageSource>& type);

    struct PlatformSprite {
        static void Describe(Type<PlatformSprite>& type);
        RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
        std::shared_ptr<UiSprite> sprite;
    };

    std::vector<PlatformSprite> platforms;

    /// The first entry for the running device sets the picture; without one the picture stays.
    void Created() override;
};
