/*
 * Builds a row of ticks once in Started, by copying the first tick to its right, and recolours the
 * row from the current health in every Frame. Both work on the list of ticks, where index i stands
 * for health point i + 1.
 */
#include "screens/scenes/hud/health_bar.h"

#include <algorithm>

#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "run/health/has_health.h"

void HealthBar::Describe(Type<HealthBar>& type) {
    type.Base<Component>()
        .Field("hasHealth", &HealthBar::hasHealth)
        .Field("tick", &HealthBar::tick)
        .Field("colors", &HealthBar::colors);
}

void HealthBar::Started() {
    ticks.clear();
    UiImage* first = tick.get();
    HasHealth* health = hasHealth.get();
    if (!first || !health) return;
    ticks.emplace_back(first);
    auto* tickRect = first->gameObject().GetComponent<RectTransform>();
    // Without a rectangle there is no width to lay copies out by, so the row keeps its first tick
    // only.
    if (!tickRect) return;
    const float width = tickRect->sizeDelta.x;
    // The rectangle that holds the bar (its object's parent) is widened to one tick per point of health.
    if (Transform* parent = transform().parent())
        if (auto* barRect = parent->gameObject().GetComponent<RectTransform>())
            barRect->sizeDelta.x = width * static_cast<float>(health->maxHealth);
    Transform* row = first->transform().parent();
    for (int i = 1; i < health->maxHealth; ++i) {
        GameObject& copy = Content::Instantiate(first->gameObject(), row);
        // With a tick width of 10 and a maximum of 3, the copies lie 10 and 20 to the right of the
        // first.
        if (auto* rect = copy.GetComponent<RectTransform>())
            rect->anchoredPosition = tickRect->anchoredPosition + Vec2(width * static_cast<float>(i), 0);
        ticks.emplace_back(copy.GetComponent<UiImage>());
    }
}

void HealthBar::Frame() {
    HasHealth* health = hasHealth.get();
    if (!health) return;
    const int now = health->health();
    if (now <= 0) {
        gameObject().SetActive(false);
        return;
    }
    if (colors.empty()) return;
    // Health beyond the list takes the last colour: with 4 colours, a health of 5 uses index 3.
    const Color lit = colors[static_cast<size_t>(std::min<int>(now, static_cast<int>(colors.size()) - 1))];
    for (size_t i = 0; i < ticks.size(); ++i)
        if (UiImage* image = ticks[i].get())
            image->color = Color(lit.r, lit.g, lit.b, static_cast<int>(i) < now ? 1.0f : 0.2f);
}
