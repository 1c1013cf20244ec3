/*
 * Checks a health bar that makes one tick per point of maximum health and recolours the ticks as
 * health is lost. The bar copies the single tick it is given, sets the copies side by side and
 * widens its holder to fit. Damage goes to the health component, and each following frame shows
 * the result on the bar.
 */
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "run/health/has_health.h"
#include "screens/scenes/hud/health_bar.h"

namespace {

TEST(HealthBar, OneTickPerPointLitInTheColourOfTheHealthLeftAndHiddenAtZero) {
    World world;
    GameObject& piece = GameObject::Create("shield bearer");
    auto& health = piece.AddComponent<HasHealth>();
    health.maxHealth = 3;
    health.Reset();

    GameObject& holder = GameObject::Create("holder");
    holder.AddComponent<RectTransform>().sizeDelta = {5, 4};
    GameObject& barObject = GameObject::Create("bar", &holder.transform());
    // Kept inactive until health, tick and colours are set, since the bar builds its ticks from
    // them.
    barObject.SetActive(false);
    GameObject& first = GameObject::Create("tick", &barObject.transform());
    auto& tickRect = first.AddComponent<RectTransform>();
    tickRect.sizeDelta = {10, 4};
    tickRect.anchoredPosition = {2, 1};
    auto& bar = barObject.AddComponent<HealthBar>();
    bar.hasHealth = &health;
    bar.tick = &first.AddComponent<UiImage>();
    // The index is the health left: 3 points give green and 2 give yellow.
    bar.colors = {Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(1, 1, 0, 1), Color(0, 1, 0, 1)};
    barObject.SetActive(true);
    world.Frame(1 / 60.0f);

    ASSERT_EQ(bar.ticks.size(), 3u);
    EXPECT_EQ(holder.GetComponent<RectTransform>()->sizeDelta.x, 30) << "the holder widens to three ticks";
    for (int i = 0; i < 3; ++i) {
        auto* rect = bar.ticks[static_cast<size_t>(i)]->gameObject().GetComponent<RectTransform>();
        // Ticks are one tick width apart, starting from the first tick's own place: x is 2, 12 and
        // 22.
        EXPECT_EQ(rect->anchoredPosition, Vec2(2 + 10 * i, 1)) << "tick " << i;
        EXPECT_EQ(bar.ticks[static_cast<size_t>(i)]->color, Color(0, 1, 0, 1)) << "full health, tick " << i;
    }

    health.EffectHealth(-1, nullptr);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(bar.ticks[0]->color, Color(1, 1, 0, 1));
    EXPECT_EQ(bar.ticks[1]->color, Color(1, 1, 0, 1));
    EXPECT_EQ(bar.ticks[2]->color, Color(1, 1, 0, 0.2f)) << "a lost point fades";

    health.EffectHealth(-2, nullptr);
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(barObject.activeSelf());
}

}  // namespace
