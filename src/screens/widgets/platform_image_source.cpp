/*
 * Picks an image's sprite by the platform the program was built for, once, when the component is
 * created.
 */
#include "screens/widgets/platform_image_source.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

// Decided by the preprocessor, so each build holds a single answer. Apple targets need the second
// test to tell iOS from macOS, and a target that matches no test counts as Linux.
RuntimePlatform CurrentRuntimePlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#else
    return RuntimePlatform::OSXPlayer;
#endif
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

void PlatformImageSource::PlatformSprite::Describe(Type<PlatformSprite>& type) {
    type.Field("platform", &PlatformSprite::platform).Field("sprite", &PlatformSprite::sprite);
}

void PlatformImageSource::Describe(Type<PlatformImageSource>& type) {
    type.Base<Component>().Field("platforms", &PlatformImageSource::platforms);
}

void PlatformImageSource::Created() {
    UiImage* image = gameObject().GetComponent<UiImage>();
    if (!image) return;
    RuntimePlatform running = CurrentRuntimePlatform();
    // The first entry for the platform wins and later duplicates are ignored. Without a match the
    // image keeps its own sprite.
    for (const PlatformSprite& entry : platforms)
        if (entry.platform == running) {
            image->sprite = entry.sprite;
            return;
        }
}
