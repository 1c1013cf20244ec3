/*
 * Checks effects that change lights, sky and texture offsets over time, by stepping a World with
 * chosen frame times and comparing with values worked out by hand. The day cycle tests share a
 * fixture whose curves are simple straight lines, so that a position in the day can be traced
 * through to the light, ambient and fog values. The remaining tests build their own small scenes
 * for flickering light, stepped texture movement and parallax.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/day_cycle.h"
#include "effects/flicker_light.h"
#include "effects/parallax_uv.h"
#include "effects/uv_animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// One day cycle driving a sun, a moon and the scene's air, with curves chosen to make the results
// easy to compute.
class Day : public ::testing::Test {
protected:
    void SetUp() override {
        air = &GameObject::Create("air").AddComponent<SceneLighting>();
        sun = &GameObject::Create("sun").AddComponent<Light>();
        moon = &GameObject::Create("moon").AddComponent<Light>();
        GameObject& object = GameObject::Create("day");
        // Nonzero x and y let the tests see that the cycle turns the object about z and leaves the
        // other two angles alone.
        object.transform().SetEulerAngles({30, 20, 0});
        cycle = &object.AddComponent<DayCycle>();
        cycle->sun = sun;
        cycle->moon = moon;
        cycle->cycleSpeed = Curve::Constant(1);
        // Intensities equal to the amounts, so that what the lights show can be read off.
        cycle->sunIntensity = Curve::Linear(0, 0, 1, 1);
        cycle->moonIntensity = Curve::Linear(0, 0, 1, 1);
        // Falls from 1 to 0.2 over the simple cycle, hence the 1 - 0.8 * simple expected below.
        // The fog likewise runs from white to black, so its red is 1 - simple.
        cycle->ambientIntensity = Curve::Linear(0, 1, 1, 0.2f);
        cycle->fogColor = Gradient(std::vector<Gradient::ColorKey>{{{1, 1, 1, 1}, 0}, {{0, 0, 0, 1}, 1}},
                                   std::vector<Gradient::AlphaKey>{});
        cycle->skyboxNight.sky = {0, 0, 0.1f, 1};
    }
    World world;
    SceneLighting* air = nullptr;
    Light *sun = nullptr, *moon = nullptr;
    DayCycle* cycle = nullptr;
};

TEST_F(Day, ThePositionInTheDayDecidesTheLightsAmountsSkyAndTurn) {
    struct Case {
        float cycle;
        bool daytime;
        float simple, sunAmount, moonAmount;
    };
    cycle->speed = 0;  // still, but applied every frame
    // The simple cycle rises from 0 to 1 at half a day and falls back: 0.2 gives 0.4, 0.9 gives
    // 0.2. The sun's amount is 1 - 2 * simple by day (0.4 gives 0.2) and the moon's 2 * simple - 1
    // by night (0.75 gives 0.5). At exactly 0.25 both are 0 and it already counts as night.
    for (const Case& c :
         {Case{0, true, 0, 1, 0}, Case{0.2f, true, 0.4f, 0.2f, 0}, Case{0.25f, false, 0.5f, 0, 0},
          Case{0.5f, false, 1, 0, 1}, Case{0.625f, false, 0.75f, 0, 0.5f}, Case{0.9f, true, 0.2f, 0.6f, 0}}) {
        cycle->SetCycle(c.cycle);
        world.Frame(1 / 60.0f);
        EXPECT_EQ(cycle->daytime(), c.daytime) << c.cycle;
        EXPECT_NEAR(cycle->simpleCycle(), c.simple, 1e-5f) << c.cycle;
        EXPECT_NEAR(cycle->sunAmount(), c.sunAmount, 1e-5f) << c.cycle;
        EXPECT_NEAR(cycle->moonAmount(), c.moonAmount, 1e-5f) << c.cycle;
        EXPECT_EQ(sun->enabled(), c.daytime) << c.cycle;
        EXPECT_EQ(moon->enabled(), !c.daytime) << c.cycle;
        EXPECT_NEAR(sun->intensity, c.sunAmount, 1e-5f) << c.cycle;
        EXPECT_NEAR(moon->intensity, c.moonAmount, 1e-5f) << c.cycle;
        EXPECT_NEAR(air->ambientIntensity, 1 - 0.8f * c.simple, 1e-5f) << c.cycle;
        EXPECT_NEAR(air->fogColor.r, 1 - c.simple, 1e-5f) << c.cycle;
        EXPECT_EQ(air->skyColor, c.daytime ? cycle->skyboxDay.sky : cycle->skyboxNight.sky) << c.cycle;
        Vec3 turn = cycle->transform().eulerAngles();
        // A whole day turns 359.9 degrees, not 360, so half a day is 179.95; with this tolerance
        // the difference matters.
        EXPECT_NEAR(std::fmod(turn.z, 360.0f), c.cycle * 359.9f, 1e-2f) << c.cycle;
        EXPECT_NEAR(turn.x, 30, 1e-2f);
        EXPECT_NEAR(turn.y, 20, 1e-2f);
    }
    EXPECT_FLOAT_EQ(cycle->cycle, 0.9f) << "speed 0 never moves it";
}

TEST_F(Day, TheCycleMovesByOneFramesTimeOncePerIntervalAndWraps) {
    cycle->speed = 1;
    cycle->SetCycle(0.99f);
    world.Frame(0.02f);
    // 0.99 plus one frame of 0.02 is 1.01, which wraps to 0.01.
    EXPECT_NEAR(cycle->cycle, 0.01f, 1e-4f);
    // The next advance waits a whole interval, however many frames pass.
    for (int i = 0; i < 49; ++i) world.Frame(0.02f);
    EXPECT_NEAR(cycle->cycle, 0.01f, 1e-4f);
    // The 49 frames add up to 0.98 seconds. The next one lands right at a full second, where
    // rounding could fall either way, so two are run. The cycle still gains just 0.02, the time of
    // one frame and not of the whole interval.
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_NEAR(cycle->cycle, 0.03f, 1e-4f);
}

TEST(Flicker, ItWandersAboutTheStartingIntensityByHalfTheSwing) {
    World world;
    for (float swing : {0.0f, 2.0f}) {
        GameObject& object = GameObject::Create("torch");
        object.SetActive(false);
        Light& light = object.AddComponent<Light>();
        // Set before activation, since the flicker swings about the intensity that the light
        // starts with.
        light.intensity = 3;
        FlickerLight& flicker = object.AddComponent<FlickerLight>();
        flicker.intensity = swing;
        flicker.frequency = 5;
        object.SetActive(true);
        // Both extremes begin at the starting intensity. A swing of 2 allows 2 to 4, and a swing
        // of 0 must leave the light at exactly one value.
        float low = 3, high = 3;
        for (int i = 0; i < 120; ++i) {
            world.Frame(1 / 60.0f);
            low = std::min(low, light.intensity);
            high = std::max(high, light.intensity);
        }
        EXPECT_GE(low, 3 - swing / 2);
        EXPECT_LE(high, 3 + swing / 2);
        if (swing == 0)
            EXPECT_EQ(low, high);
        else
            EXPECT_GT(high - low, 0.2f);
    }
}

TEST(TextureMotion, TheUvAnimatorStepsTenTimesASecondAndResetsTheSharedMaterialWhenItGoes) {
    World world;
    auto material = std::make_shared<Material>("unlit");
    GameObject& object = GameObject::Create("water");
    UvAnimator& animator = object.AddComponent<UvAnimator>();
    animator.material = material;
    // Twenty frames of 0.05 make one second, so ten steps of 0.1 bring both offsets to 1.
    for (int i = 0; i < 20; ++i) world.Frame(0.05f);
    EXPECT_NEAR(material->mainTextureOffset.x, 1, 1e-4f);
    EXPECT_NEAR(material->mainTextureOffset.y, 1, 1e-4f);
    // The test keeps its own pointer to the material, so the offset can still be read after the
    // animator is gone.
    Destroy(object);
    world.Frame(0.05f);
    EXPECT_EQ(material->mainTextureOffset, Vec2(0, 0));
}

TEST(TextureMotion, ParallaxShiftsTheOffsetByTheReferencesTravelTimesTheAmount) {
    World world;
    GameObject& player = GameObject::Create("player");
    // Away from the origin, so that using the player's position instead of its travel would give a
    // different shift.
    player.transform().SetPosition({2, 1, 0});
    GameObject& backdrop = GameObject::Create("backdrop");
    backdrop.SetActive(false);
    backdrop.AddComponent<MeshFilter>().mesh = Mesh::Box();
    MeshRenderer& renderer = backdrop.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Material>("unlit"));
    renderer.material().mainTextureOffset = {0.5f, 0};
    backdrop.AddComponent<ParallaxUv>().relativeTo = &player;
    backdrop.SetActive(true);
    // Runs before the player moves, so the travel is measured from its starting place.
    world.Frame(1 / 60.0f);
    player.transform().Translate({10, 0, 3});
    world.Frame(1 / 60.0f);
    // Ten units of travel along x shift the offset by -1, a tenth of the distance and in the
    // opposite direction. The 3 along z must not leak into the offset's y.
    EXPECT_NEAR(renderer.material().mainTextureOffset.x, 0.5f - 1, 1e-5f);
    EXPECT_NEAR(renderer.material().mainTextureOffset.y, 0, 1e-5f);
}

}  // namespace
