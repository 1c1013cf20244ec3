/*
 * Collects device events in a queue and turns them, once per frame, into the state that the
 * reading functions answer from. The Queue functions drop buttons, keys and axes that have no
 * slot, and BeginFrame clears the last frame's flags and replays the rest in order; touches go
 * through a tracker of their own. The modal hold and the character-key claim are applied on
 * reading, not on storing, so the state keeps following the devices, and a key still down when a
 * hold ends reads as held.
 */
#include "platform/input/input.h"

#include <bitset>
#include <string>
#include <variant>
#include <vector>

namespace {

/// Held, pressed and released flags of a set of buttons.
template <size_t N>
struct Buttons {
    // `held` lasts from frame to frame, while `down` and `up` tell only of the current one.
    std::bitset<N> held, down, up;

    void NewFrame() {
        down.reset();
        up.reset();
    }
    // Only a change counts, so a repeated press sets no second `down`. A press and a release in
    // one frame leave `down` and `up` set and `held` clear. The index is not checked here: callers
    // must keep it below N.
    void Apply(size_t i, bool press) {
        if (press && !held[i]) {
            held[i] = down[i] = true;
        } else if (!press && held[i]) {
            held[i] = false;
            up[i] = true;
        }
    }
    // `down` is included so that a tap begun and ended between two frames still reads as held for
    // one frame. The range test comes first because indexing a bitset past its end is undefined.
    bool Held(size_t i) const { return i < N && (held[i] || down[i]); }
    bool Down(size_t i) const { return i < N && down[i]; }
    bool Up(size_t i) const { return i < N && up[i]; }
};

constexpr size_t keyCount = static_cast<size_t>(Key::Count);
constexpr size_t padButtonCount = static_cast<size_t>(PadButton::Count);
constexpr size_t padAxisCount = static_cast<size_t>(PadAxis::Count);
constexpr size_t mouseButtonCount = 3;

struct KeyEvent {
    Key key;
    bool down;
};
struct MouseButtonEvent {
    int button;
    bool down;
};
struct MouseMoveEvent {
    Vec2 position;
};
struct WheelEvent {
    Vec2 delta;
};
struct PadButtonEvent {
    PadButton button;
    bool down;
};
struct PadAxisEvent {
    PadAxis axis;
    float value;
};
struct TextEvent {
    std::string text;
};
using Event =
    std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, WheelEvent, PadButtonEvent, PadAxisEvent, TextEvent>;

struct State {
    std::vector<Event> queue;
    Buttons<keyCount> keys;
    Buttons<mouseButtonCount> mouse;
    Buttons<padButtonCount> pad;
    float axes[padAxisCount] = {};
    Vec2 mousePosition{};
    Vec2 wheel{};
    std::string text;
    TouchTracker touches;
};

State state;
bool (*characterKeysClaimed)() = nullptr;
int screenWidth = 0, screenHeight = 0;

/// The keys that type characters, as a mask over the key flags.
const std::bitset<keyCount> characterKeys = [] {
    std::bitset<keyCount> mask;
    // Asking TypesCharacter here keeps this mask and Claimed agreed on which keys a claim covers.
    for (size_t i = 0; i < keyCount; ++i) mask[i] = TypesCharacter(static_cast<Key>(i));
    return mask;
}();

bool (*modalHeld)() = nullptr;
// A count rather than a flag, so that when lifts nest, the end of the inner one leaves the outer
// one in force.
int holdLifts = 0;

/// Whether a pop-up holds all input from the reader now.
bool Held() { return modalHeld && holdLifts == 0 && modalHeld(); }

// The claim's callback is asked only about keys that type characters; Key::Escape, for one, is
// stopped by the modal hold alone.
bool Claimed(Key key) { return Held() || (characterKeysClaimed && TypesCharacter(key) && characterKeysClaimed()); }

/// The key flags that the game may read now.
std::bitset<keyCount> Readable(const std::bitset<keyCount>& flags) {
    if (Held()) return {};
    return characterKeysClaimed && characterKeysClaimed() ? flags & ~characterKeys : flags;
}
float screenDpi = 0;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

namespace Input {

bool GetKey(Key key) { return state.keys.Held(static_cast<size_t>(key)) && !Claimed(key); }
bool GetKeyDown(Key key) { return state.keys.Down(static_cast<size_t>(key)) && !Claimed(key); }
bool GetKeyUp(Key key) { return state.keys.Up(static_cast<size_t>(key)) && !Claimed(key); }

bool AnyKeyDown() {
    return !Held() && (Readable(state.keys.down).any() || state.mouse.down.any() || state.pad.down.any());
}
bool AnyKey() {
    return !Held() && (Readable(state.keys.held | state.keys.down).any() ||
                       (state.mouse.held | state.mouse.down).any() || (state.pad.held | state.pad.down).any());
}

bool GetMouseButton(int button) { return button >= 0 && !Held() && state.mouse.Held(static_cast<size_t>(button)); }
bool GetMouseButtonDown(int button) { return button >= 0 && !Held() && state.mouse.Down(static_cast<size_t>(button)); }
bool GetMouseButtonUp(int button) { return button >= 0 && !Held() && state.mouse.Up(static_cast<size_t>(button)); }
// Neither the pointer's position nor the wheel is subject to the modal hold.
Vec2 MousePosition() { return state.mousePosition; }
Vec2 MouseWheel() { return state.wheel; }

std::span<const Touch> Touches() {
    if (Held()) return {};
    return state.touches.Touches();
}

bool GetPadButton(PadButton button) { return !Held() && state.pad.Held(static_cast<size_t>(button)); }
bool GetPadButtonDown(PadButton button) { return !Held() && state.pad.Down(static_cast<size_t>(button)); }
bool GetPadButtonUp(PadButton button) { return !Held() && state.pad.Up(static_cast<size_t>(button)); }
float GetPadAxis(PadAxis axis) {
    auto i = static_cast<size_t>(axis);
    return i < padAxisCount && !Held() ? state.axes[i] : 0.0f;
}

// A view into the stored text: copy it to keep it past the next BeginFrame or Reset.
std::string_view TextThisFrame() { return state.text; }

int ScreenWidth() { return screenWidth; }
int ScreenHeight() { return screenHeight; }
float ScreenDpi() { return screenDpi; }

void BeginFrame() {
    // The flags must be cleared before the replay, which sets this frame's. Held buttons, axis
    // values and the mouse position carry over.
    state.keys.NewFrame();
    state.mouse.NewFrame();
    state.pad.NewFrame();
    state.wheel = {};
    state.text.clear();
    // One handler per event type; std::visit does not compile if one is missing. Wheel turns and
    // texts add up, while of several moves, or values of one axis, the last wins.
    auto apply = Overloaded{
        [](const KeyEvent& e) { state.keys.Apply(static_cast<size_t>(e.key), e.down); },
        [](const MouseButtonEvent& e) { state.mouse.Apply(static_cast<size_t>(e.button), e.down); },
        [](const MouseMoveEvent& e) { state.mousePosition = e.position; },
        [](const WheelEvent& e) { state.wheel += e.delta; },
        [](const PadButtonEvent& e) { state.pad.Apply(static_cast<size_t>(e.button), e.down); },
        [](const PadAxisEvent& e) { state.axes[static_cast<size_t>(e.axis)] = e.value; },
        [](const TextEvent& e) { state.text += e.text; },
    };
    for (const Event& event : state.queue) std::visit(apply, event);
    state.queue.clear();
    state.touches.BeginFrame();
}

void QueueKey(Key key, bool down) {
    // Out-of-range values are stopped here, as in the other Queue functions, because BeginFrame's
    // handlers index without a check.
    if (key != Key::None && key < Key::Count) state.queue.emplace_back(KeyEvent{key, down});
}
void QueueMouseButton(int button, bool down) {
    if (button >= 0 && static_cast<size_t>(button) < mouseButtonCount)
        state.queue.emplace_back(MouseButtonEvent{button, down});
}
void QueueMouseMove(Vec2 position) { state.queue.emplace_back(MouseMoveEvent{position}); }
void QueueMouseWheel(Vec2 delta) { state.queue.emplace_back(WheelEvent{delta}); }
void QueueTouch(int fingerId, TouchPhase phase, Vec2 position) { state.touches.Queue(fingerId, phase, position); }
void QueuePadButton(PadButton button, bool down) {
    if (button < PadButton::Count) state.queue.emplace_back(PadButtonEvent{button, down});
}
void QueuePadAxis(PadAxis axis, float value) {
    if (axis < PadAxis::Count) state.queue.emplace_back(PadAxisEvent{axis, value});
}
void QueueText(std::string_view utf8) {
    // Copied, because the caller's bytes need not live until BeginFrame.
    if (!utf8.empty()) state.queue.emplace_back(TextEvent{std::string(utf8)});
}

void SetScreen(int width, int height, float dpi) {
    screenWidth = width;
    screenHeight = height;
    screenDpi = dpi;
}

void SetCharacterKeysClaim(bool (*claimed)()) { characterKeysClaimed = claimed; }

void SetModalHold(bool (*held)()) { modalHeld = held; }
HoldLift::HoldLift() { ++holdLifts; }
HoldLift::~HoldLift() { --holdLifts; }

// Waiting events go too. Keys held until now get no `up` flag, and their later release changes
// nothing because `held` is already clear.
void Reset() { state = State(); }

// Uses the height last given to SetScreen: with 720, a y of 100 becomes 620.
Vec2 FromTopLeft(Vec2 pixels) { return {pixels.x, static_cast<float>(screenHeight) - pixels.y}; }

}  // namespace Input
