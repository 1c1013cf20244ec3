/*
 * Starts tweens on colours, volumes and positions, steps them by hand and compares the target with
 * the value due at that moment. Time reaches a tween through clock.Step, so half a second of a
 * one-second tween is its midpoint. world.Frame is called where a removal has to be carried out,
 * which happens at the end of a frame.
 */
#include <gtest/gtest.h>

#include "foundation/clock_kit.h"
#include "foundation/tween/tween_component.h"
#include "foundation/tween/x_audio_tween.h"
#include "foundation/tween/x_colour_tweens.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace {

using namespace LumoTween;

// Measures the length of the difference between the two colours, so errors in several channels add
// up against the one tolerance of 1e-4.
void ExpectColour(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual.vec(), expected.vec()), 0, 1e-4f)
        << what << ": " << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a;
}

class ColourAndVolume : public ClockWorld {
protected:
    GameObject& thing = GameObject::Create("thing");
    /// A source with two seconds of silence to play.
    AudioSource& Source() {
        auto& source = thing.AddComponent<AudioSource>();
        source.clip = AudioClip::Create("silence", 1, 48000, std::vector<float>(96000, 0.0f));
        return source;
    }
};

TEST_F(ColourAndVolume, MaterialColoursTweenOnTheRenderersOwnMaterial) {
    auto& renderer = thing.AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>();
    renderer.SetSharedMaterial(shared);
    XGameObjectTween::colorFromTo(thing, {0, 0, 0, 1}, {1, 1, 1, 1}, 1);
    // colorTo is given no first colour and starts from what the property holds at the call. Green
    // reads 0.5 halfway to 1, so it began at 0. Both tweens run on one material without disturbing
    // each other because they write different properties.
    XGameObjectTween::colorTo(thing, {0, 1, 0, 1}, 1, nullptr, {}, "_Glow");
    clock.Step(0.5f);
    ExpectColour(renderer.material().GetColor("_Color"), {0.5f, 0.5f, 0.5f, 1}, "no name given is _Color");
    EXPECT_EQ(shared->color, (Color{1, 1, 1, 1})) << "the shared material is untouched";
    EXPECT_NEAR(renderer.material().GetColor("_Glow").g, 0.5f, 1e-4f) << "a named colour from its value at the call";
}

TEST_F(ColourAndVolume, FadesStartAndStopTheSourceAroundTheTween) {
    auto& source = Source();
    source.volume = 0.8f;
    // fadeIn takes the volume it finds, 0.8, as its goal, then drops the source to 0 and starts
    // it. The volume therefore has to be set before the call; halfway it reads 0.4.
    XAudioTween::fadeIn(source, 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.volume, 0);
    clock.Step(0.5f);
    EXPECT_NEAR(source.volume, 0.4f, 1e-5f);
    clock.Step(0.5f);
    EXPECT_NEAR(source.volume, 0.8f, 1e-5f);

    std::vector<std::string> order;
    // Recording isPlaying inside the action makes the order visible: "off" would mean that the
    // source had been stopped first.
    auto tween = XAudioTween::fadeOut(source, 1, nullptr, [&] { order.push_back(source.isPlaying() ? "on" : "off"); });
    clock.Step(1);
    EXPECT_EQ(order, std::vector<std::string>{"on"}) << "the caller's action runs before the stop";
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.volume, 0);
}

TEST_F(ColourAndVolume, NoTimeFadesWriteNoVolume) {
    auto& source = Source();
    source.volume = 0.8f;
    XAudioTween::fadeIn(source, 0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.volume, 0) << "left playing at volume 0";

    // A volume of 0.6 differs from both 0 and the earlier 0.8, so the check below can tell an
    // untouched volume from a lowered or restored one.
    source.volume = 0.6f;
    bool done = false;
    XAudioTween::fadeOut(source, 0, nullptr, [&] { done = true; });
    // No clock.Step has run since the call: with no time to fill, the tween completes inside
    // fadeOut itself.
    EXPECT_TRUE(done);
    EXPECT_EQ(source.volume, 0.6f);
    EXPECT_TRUE(source.isPlaying()) << "neither lowered nor stopped";
}

TEST_F(ColourAndVolume, TextFlashesLastThreeUnitsWhateverTheyAreAskedAndPulsesForever) {
    auto& text = GameObject::Create("label").AddComponent<Text>();
    auto flash = XText::Flash(text, {1, 0, 0, 1}, {0, 0, 1, 1}, 10);
    EXPECT_EQ(flash->GetDuration(), 3);
    clock.Step(3);
    EXPECT_TRUE(flash->complete);
    ExpectColour(text.color, {0, 0, 1, 1}, "flash end");

    auto pulse = XText::Pulse(text, {1, 0, 0, 1}, {0, 0, 1, 1}, 10);
    clock.Step(3);
    // The first 3 units brought the text to the second colour, and these 1.5 are half of the way
    // back. Red goes from 1 to 0 and back to 1 in 6 units; the wide bounds below ask only that it
    // is between the ends, whatever the curve.
    clock.Step(1.5f);
    EXPECT_FALSE(pulse->complete);
    EXPECT_GT(text.color.r, 0.1f) << "on its way back";
    EXPECT_LT(text.color.r, 0.9f);
    clock.Step(1.5f);
    ExpectColour(text.color, {1, 0, 0, 1}, "back at the first colour");

    auto& sprite = GameObject::Create("sprite").AddComponent<SpriteRenderer>();
    XSpriteRenderer::ColorTo(sprite, {0, 0, 0, 0}, 2);
    clock.Step(1);
    ExpectColour(sprite.color, {0.5f, 0.5f, 0.5f, 0.5f}, "sprite");
}

TEST_F(ColourAndVolume, TweensThatOutliveTheirTargetsRunOutHarmlessly) {
    auto& renderer = thing.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>());
    auto& source = thing.AddComponent<AudioSource>();
    auto& text = GameObject::Create("label").AddComponent<Text>();
    auto& sprite = GameObject::Create("sprite").AddComponent<SpriteRenderer>();
    // The checks at the end pick tweens by position: 0 is the material colour, 4 the sprite's
    // colour and 5 the pulse. A new tween belongs at the end of the list, or those indices must
    // change too.
    std::vector<TweenPtr> tweens = {XGameObjectTween::colorTo(thing, {0, 0, 0, 1}, 1),
                                    XGameObjectTween::volumeTo(thing, 0, 1),
                                    XAudioTween::fadeOut(source, 1),
                                    XImage::ColorTo(text, {0, 0, 0, 1}, 1),
                                    XSpriteRenderer::ColorTo(sprite, {0, 0, 0, 1}, 1),
                                    XText::Pulse(text, {0, 0, 0, 1}, {1, 1, 1, 1}, 1),
                                    XGameObjectTween::moveBy(thing, {1, 0, 0}, 2)};
    clock.Step(0.25f);
    Destroy(thing);
    Destroy(text.gameObject());
    Destroy(sprite.gameObject());
    // Destroy takes effect with the frame, so from here on the tweens have lost their targets a
    // quarter of a second into their run.
    world.Frame(0.01f);
    GameObject& survivor = GameObject::Create("survivor");
    XGameObjectTween::moveTo(survivor, {0, 2, 0}, 1);
    // Together with the first 0.25 these steps come to 1.25, which is past the end of the
    // one-second tweens but short of the two-second move, while the survivor's own tween gets
    // exactly its 1 second.
    clock.Step(0.5f);
    clock.Step(0.5f);
    EXPECT_EQ(survivor.transform().localPosition().y, 2) << "the clock goes on stepping its other tweens";
    EXPECT_TRUE(tweens[0]->complete && tweens[4]->complete);
    EXPECT_FALSE(tweens[5]->complete) << "the pulse loops on, writing nothing";
}

TEST_F(ColourAndVolume, ColourAndVolumeComponentsTweenFromWhatTheObjectHas) {
    auto& renderer = thing.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>());
    auto& source = thing.AddComponent<AudioSource>();
    source.volume = 1;
    auto& fade = thing.AddComponent<LumoTween::VolumeTo>();
    auto& tint = thing.AddComponent<ColorFromTo>();
    // Both components stay off while their fields are filled in, so that the tweens start from
    // these values when they are switched on. They run from that moment: the clock is stepped with
    // no frame in between.
    fade.SetEnabled(false);
    tint.SetEnabled(false);
    fade.toVolume = 0;
    fade.duration = 2;
    tint.fromColor = {1, 0, 0, 1};
    tint.toColor = {0, 0, 1, 1};
    fade.SetEnabled(true);
    tint.SetEnabled(true);
    clock.Step(1);
    EXPECT_NEAR(source.volume, 0.5f, 1e-5f);
    ExpectColour(renderer.material().color, {0, 0, 1, 1}, "the fresh duration of 1 has run out");
    world.Frame(0.01f);
    EXPECT_EQ(thing.GetComponent<ColorFromTo>(), nullptr) << "it removed itself at the end of the frame";
    EXPECT_NE(thing.GetComponent<LumoTween::VolumeTo>(), nullptr) << "still fading";
}

}  // namespace
