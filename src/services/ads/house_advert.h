#pragma once
// The screen of one house advert: a poster of the game over the whole screen for `duration` seconds of real time,
// with a countdown ring in a corner and a close button. A rewarded advert says that the reward comes at the end; when
// the countdown runs out it grants the reward, says so, and closes by itself a moment later. The close button and the
// back key close it at any time (a rewarded advert closed early grants nothing). It tells the house advert service
// when it opens, finishes and closes.

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameObject;
class Text;
class TextLocalizer;
class UiImage;

class HouseAdvert : public Component {
public:
    static void Describe(Type<HouseAdvert>& type);

    bool rewarded = false;
    /// Seconds of real time that the advert plays.
    float duration = 5;
    /// Seconds of real time between the reward and the advert's closing by itself.
    float lingerAfterReward = 0.6f;
    /// The whole seconds left, the ring that empties with them, and the line under the poster.
    Ref<Text> countdown;
    Ref<UiImage> ring;
    Ref<TextLocalizer> line;
    /// The colour of the line once the reward is earned; the ring fills again in it.
    Color earnedColor{1, 0.85f, 0.29f, 1};

    /// Closes the advert now; the service hears that it closed. Again does nothing.
    void Close();

    float timeLeft() const { return timeLeft_; }
    bool finished() const { return finished_; }

    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void Show();

    float timeLeft_ = 0;
    float linger_ = 0;
    bool opened_ = false;
    bool finished_ = false;
    bool closed_ = false;
};
