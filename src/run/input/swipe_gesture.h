#pragma once
// Recognises a swipe: a touch of one of the chosen fingers that ends faster than `inchesPerSecond` along an axis.
// Each finger's speed is measured over the last `overTime` seconds; a touch swipes at most once.

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "run/input/generic_touch.h"

class SwipeGesture : public Component {
public:
    /// Flags; a gesture reports only the directions set in `direction`.
    enum class Direction { Left = 1, Right = 2, Up = 4, Down = 8, Horizontal = 3, Vertical = 12, Any = 15 };

    static void Describe(Type<SwipeGesture>& type);

    Direction direction = Direction::Any;
    /// The fingers listened to, distinct.
    std::vector<int> fingerIds;
    /// The speed a swipe must exceed along the deciding axis.
    float inchesPerSecond = 5;
    /// Seconds of movement kept per finger.
    float overTime = 0.1f;

    /// Raised once per recognised swipe with the velocity in inches per second.
    Event<Vec2, Direction> onSwipe;

    /// The direction a velocity in inches per second is judged to go, or none: the horizontal axis is tested first,
    /// and a direction outside `allowed` yields nothing without trying the others.
    static std::optional<Direction> Judge(Vec2 inchesPerSecond, float threshold, Direction allowed);

    bool swiped(int fingerId) const;
    const GenericVelocity* velocity(int fingerId) const;

    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void OnTouchBegan(const GenericTouch& touch);
    void OnTouchMoved(const GenericTouch& touch);
    void OnTouchEnded(const GenericTouch& touch);

    std::map<int, GenericVelocity> fingerVelocities_;
    std::map<int, bool> swiped_;
    std::shared_ptr<GenericVelocity::SamplePool> pool_;
};

template <>
struct EnumNames<SwipeGesture::Direction> {
    using D = SwipeGesture::Direction;
    static constexpr std::pair<std::string_view, D> list[] = {
        {"Left", D::Left},        {"Right", D::Right}, {"Up", D::Up},
        {"Down", D::Down},        {"Any", D::Any},     {"Horizontal", D::Horizontal},
        {"Vertical", D::Vertical}};
    static constexpr std::span<const std::pair<std::string_view, D>> values{list};
};
