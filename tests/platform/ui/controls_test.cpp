/*
 * Drives the interface controls as a user would: each test builds a small scene, queues mouse,
 * touch or keyboard input, and lets ui.Step deliver it before checking the controls' state and
 * callbacks. Input that is queued but not yet stepped has not reached a control, so the order of
 * queueing and stepping is part of each test. Positions are canvas units with y pointing up,
 * turned into pixels by ui.Pixel or by the factor 768 / 144. Callbacks write to locals of the
 * test, which compares them with the values the controls hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_scene.h"

namespace {

// Makes a 30 by 12 button that counts its clicks. The counter is captured by reference, so it must
// live as long as the button can be clicked; without a parent the button goes straight under the
// canvas.
Button& MakeButton(UiScene& ui, const std::string& name, Vec2 at, int& clicks, RectTransform* parent = nullptr) {
    RectTransform& rect = ui.Panel(name, at, {30, 12}, parent);
    auto& button = rect.gameObject().AddComponent<Button>();
    button.clicked.Add(nullptr, std::function<void()>([&clicks] { ++clicks; }));
    return button;
}

TEST(Buttons, ClickNeedsThePressAndTheReleaseOverTheButton) {
    UiScene ui;
    int clicks = 0;
    Button& button = MakeButton(ui, "play", {0, 0}, clicks);
    RectTransform& rect = *button.GetComponent<RectTransform>();
    ui.Click(ui.Pixel(rect));
    EXPECT_EQ(clicks, 1);

    // Pressed inside, released outside: pressed while held, no click.
    ui.MouseTo(ui.Pixel(rect));
    ui.Mouse(true);
    ui.Step();
    EXPECT_EQ(button.state(), Selectable::State::Pressed);
    // ui.Pixel takes a fraction of the rect, measured from its lower left corner, so (3, 3) lies
    // well outside.
    ui.MouseTo(ui.Pixel(rect, {3, 3}));
    ui.Step();
    ui.Mouse(false);
    ui.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isPressed());

    // Pressed outside, released inside: no click either; nor on a button that is not interactable.
    ui.Mouse(true);
    ui.Step();
    ui.MouseTo(ui.Pixel(rect));
    ui.Step();
    ui.Mouse(false);
    ui.Step();
    button.interactable = false;
    ui.Click(ui.Pixel(rect));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.state(), Selectable::State::Disabled);
}

// Each touch id is a pointer of its own: pressing, sliding or lifting one finger must not disturb
// the button held by the other.
TEST(Buttons, TwoFingersPressTwoButtonsAtOnce) {
    UiScene ui;
    int leftClicks = 0, rightClicks = 0;
    Button& left = MakeButton(ui, "left", {-40, 0}, leftClicks);
    Button& right = MakeButton(ui, "right", {40, 0}, rightClicks);
    Vec2 l = ui.Pixel(*left.GetComponent<RectTransform>()), r = ui.Pixel(*right.GetComponent<RectTransform>());
    ui.Touch(3, TouchPhase::Began, l);
    ui.Touch(7, TouchPhase::Began, r);
    ui.Step();
    EXPECT_TRUE(left.isPressed());
    EXPECT_TRUE(right.isPressed());
    EXPECT_EQ(ui.events->pointers().size(), 2u);
    // The right finger lifts first; the left one slides a little and lifts later.
    ui.Touch(7, TouchPhase::Ended, r);
    // Three pixels keep the finger well within a button about 160 pixels wide, so the press
    // survives.
    ui.Touch(3, TouchPhase::Moved, l + Vec2(3, 0));
    ui.Step();
    EXPECT_EQ(rightClicks, 1);
    EXPECT_TRUE(left.isPressed());
    EXPECT_EQ(leftClicks, 0);
    ui.Touch(3, TouchPhase::Ended, l + Vec2(3, 0));
    ui.Step();
    EXPECT_EQ(leftClicks, 1);
    EXPECT_TRUE(ui.events->pointers().empty());
    // A lifted finger has no position left to hover with, so the button must not stay highlighted.
    EXPECT_FALSE(left.isPointerInside());
}

TEST(Buttons, CanvasGroupThatLetsPointersThroughHidesItsButtons) {
    UiScene ui;
    int backClicks = 0, frontClicks = 0;
    MakeButton(ui, "back", {0, 0}, backClicks);
    // The panel has no graphic of its own; what covers the back button is the front button, which
    // comes later in the hierarchy.
    RectTransform& panel = ui.Element("panel", {0, 0}, {60, 40});
    Button& front = MakeButton(ui, "front", {0, 0}, frontClicks, &panel);
    Vec2 at = ui.Pixel(*front.GetComponent<RectTransform>());
    ASSERT_TRUE(EventSystem::PointToClick(front.gameObject()));
    EXPECT_FALSE(EventSystem::PointToClick(*GameObject::Find("canvas/back"))) << "covered";
    ui.Click(at);
    EXPECT_EQ(frontClicks, 1);

    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    // Switching this off takes the whole group out of hit testing, so the same pixel now finds the
    // back button.
    group.blocksRaycasts = false;
    ui.Click(at);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1) << "the press goes through to what is behind";
    EXPECT_FALSE(EventSystem::PointToClick(front.gameObject()));

    group.blocksRaycasts = true;
    // A group that is not interactable still catches the press but does nothing with it, unlike
    // one that lets pointers through.
    group.interactable = false;
    ui.Click(at);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1) << "the group still covers the back button";
    EXPECT_EQ(front.state(), Selectable::State::Disabled);
}

// Where a scripted click may land: a control that shows takes it at its middle; each way of not showing there is
// refused with its reason.
TEST(Buttons, PointToClickFindsTheMiddleOfAControlThatShowsOrSaysWhyNot) {
    struct Case {
        const char* name;
        // Runs once the holder and button exist and before the point is asked for, so it can alter
        // either of them.
        std::function<void(UiScene&, RectTransform& button)> setUp;
        const char* reason;  // empty when the click gets through
    };
    const Case cases[] = {
        {"shows", [](UiScene&, RectTransform&) {}, ""},
        {"under a panel that lets pointers through",
         [](UiScene& ui, RectTransform&) {
             ui.Panel("glass", {0, 0}, {60, 40}).gameObject().GetComponent<UiImage>()->raycastTarget = false;
         },
         ""},
        {"hidden by its group",
         [](UiScene&, RectTransform& b) { b.transform().parent()->gameObject().AddComponent<CanvasGroup>().alpha = 0; },
         "the alpha of its canvas groups is 0"},
        {"covered",
         [](UiScene& ui, RectTransform&) {
             // The cover spans -10 to 20 across, so it hides the button's middle at 0 but not its
             // left end. The middle alone decides.
             ui.Panel("cover", {5, 0}, {30, 30});
         },
         "covered at pixel (512, 384) by canvas/cover"},
        {"inactive", [](UiScene&, RectTransform& b) { b.transform().parent()->gameObject().SetActive(false); },
         "it is inactive: canvas/holder is switched off"},
        {"masked out",
         [](UiScene&, RectTransform& b) {
             b.transform().parent()->gameObject().AddComponent<UiImage>();
             b.transform().parent()->gameObject().AddComponent<Mask>();
             // The holder, now the mask, reaches 20 units from its centre; the moved button spans
             // 25 to 55 and is cut away whole.
             b.anchoredPosition = {40, 0};
         },
         "masked out"},
        {"off the screen",
         [](UiScene&, RectTransform& b) {
             // The screen ends 512 pixels, or 96 units, from its centre; the button starts at 105.
             b.anchoredPosition = {120, 0};
         },
         "off the screen"},
        {"of no size",
         [](UiScene&, RectTransform& b) {
             b.sizeDelta = {30, 0};
         },
         "it has no size (30 x 0"},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one case's changes out of the next.
        UiScene ui;
        int clicks = 0;
        RectTransform& holder = ui.Element("holder", {0, 0}, {40, 20});
        Button& button = MakeButton(ui, "button", {0, 0}, clicks, &holder);
        RectTransform& rect = *button.GetComponent<RectTransform>();
        c.setUp(ui, rect);
        std::string whyNot;
        std::optional<Vec2> at = EventSystem::PointToClick(button.gameObject(), &whyNot);
        // A reason that starts with the terminating zero is empty, which marks a case where the
        // click must arrive.
        if (*c.reason) {
            EXPECT_FALSE(at) << c.name;
            EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.name << ": " << whyNot;
            continue;
        }
        ASSERT_TRUE(at) << c.name << ": " << whyNot;
        // It is not enough that some point is found: it must be the exact middle, and the click
        // there must count once.
        EXPECT_EQ(*at, ui.Pixel(rect)) << c.name;
        ui.Click(*at);
        EXPECT_EQ(clicks, 1) << c.name;
    }
}

TEST(Slider, FollowsThePressAndTheDragAndKeepsTheGrabOnTheHandle) {
    UiScene ui;
    RectTransform& track = ui.Panel("slider", {0, 0}, {100, 10});
    auto& slider = track.gameObject().AddComponent<Slider>();
    RectTransform& fill = ui.Panel("fill", {0, 0}, {0, 0}, &track);
    fill.Fill();
    RectTransform& handle = ui.Panel("handle", {0, 0}, {6, 10}, &track);
    // The slider moves and sizes these two rects itself, so the sizes given above don't matter for
    // the fill.
    slider.fillRect = Ref<RectTransform>(&fill);
    slider.handleRect = Ref<RectTransform>(&handle);
    float changes = 0;
    slider.valueChanged.Add(nullptr, std::function<void(float)>([&](float v) { changes = v; }));

    // A press on the track jumps there; a drag takes the value along.
    ui.MouseTo(ui.Pixel(track, {0.25f, 0.5f}));
    ui.Mouse(true);
    ui.Step();
    EXPECT_NEAR(slider.value, 0.25f, 0.01f);
    ui.MouseTo(ui.Pixel(track, {0.75f, 0.5f}));
    ui.Step();
    EXPECT_NEAR(slider.value, 0.75f, 0.01f);
    EXPECT_NEAR(changes, 0.75f, 0.01f);
    // The pointer runs 40 units past the track's end, and the value stops at 1 while the drag goes
    // on.
    ui.MouseTo(ui.Pixel(track, {1.4f, 0.5f}));
    ui.Step();
    EXPECT_EQ(slider.value, 1);
    ui.Mouse(false);
    ui.Step();
    // The rects are read from the last layout, so they are refreshed before the fill is measured
    // against the full 100 units and the handle against the track's right end at 50.
    Canvas::RefreshAll();
    EXPECT_NEAR(fill.canvasRect().size.x, 100, 1e-3f);
    EXPECT_NEAR(handle.canvasRect().center().x, 50, 1e-3f);

    // Took by the handle's edge, the handle keeps that offset: moving 10 units moves the value by a tenth.
    slider.wholeNumbers = false;
    slider.SetValue(0.5f);
    // The handle must be laid out at the new value before its pixel position is taken.
    Canvas::RefreshAll();
    ui.MouseTo(ui.Pixel(handle, {0.9f, 0.5f}));
    ui.Mouse(true);
    ui.Step();
    // The grab is 2.4 units right of the handle's middle. Jumping there would give about 0.524, so
    // this tight tolerance shows that a press on the handle changes nothing.
    EXPECT_NEAR(slider.value, 0.5f, 1e-4f);
    ui.MouseTo(ui.Pixel(handle, {0.9f, 0.5f}) - Vec2(10 * 768 / 144.0f, 0));
    ui.Step();
    EXPECT_NEAR(slider.value, 0.4f, 0.01f);
}

TEST(Toggles, GroupKeepsOneOn) {
    UiScene ui;
    GameObject& holder = GameObject::Create("languages", &ui.canvas->transform());
    auto& group = holder.AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    int changes = 0;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rect = ui.Panel("toggle", {-40.0f + 40 * i, 0}, {20, 20});
        RectTransform& check = ui.Panel("check", {0, 0}, {10, 10}, &rect);
        toggles[i] = &rect.gameObject().AddComponent<Toggle>();
        toggles[i]->graphic = Ref<Graphic>(check.gameObject().GetComponent<Graphic>());
        // Joining the group is what ties the toggles together; they are siblings under the canvas,
        // not children of the group's object.
        toggles[i]->SetGroup(&group);
        toggles[i]->valueChanged.Add(nullptr, std::function<void(bool)>([&](bool) { ++changes; }));
    }
    ui.Step();
    // The group allows no empty state by default, so after a step the first toggle is on without a
    // click.
    EXPECT_TRUE(toggles[0]->isOn);
    EXPECT_FALSE(toggles[1]->isOn);
    EXPECT_FALSE(toggles[2]->isOn);

    // Changes made while the group settled are not part of the count below.
    changes = 0;
    ui.Click(ui.Pixel(*toggles[2]->GetComponent<RectTransform>()));
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[2]->isOn);
    // One change for the toggle that goes off and one for the toggle that comes on.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    // The check mark follows the value through its enabled flag.
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());

    // The one that is on stays on, unless the group allows none.
    ui.Click(ui.Pixel(*toggles[2]->GetComponent<RectTransform>()));
    EXPECT_TRUE(toggles[2]->isOn);
    group.allowSwitchOff = true;
    ui.Click(ui.Pixel(*toggles[2]->GetComponent<RectTransform>()));
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST(Dropdown, OpensAListAndChoosingAnItemSetsTheValue) {
    UiScene ui;
    RectTransform& rect = ui.Panel("language", {0, 30}, {60, 12});
    RectTransform& caption = ui.Element("caption", {0, 0}, {0, 0}, &rect);
    caption.Fill();
    auto& captionText = caption.gameObject().AddComponent<Text>();
    // With the caption out of hit testing, a press on the text lands on the dropdown's own panel.
    captionText.raycastTarget = false;
    auto& dropdown = rect.gameObject().AddComponent<Dropdown>();
    dropdown.captionText = Ref<Text>(&captionText);
    dropdown.AddOptions({"English", "Русский", "日本語"});
    // No option has the index -1, so a callback that never ran can't pass for a choice.
    int chosen = -1;
    dropdown.valueChanged.Add(nullptr, std::function<void(int)>([&](int v) { chosen = v; }));
    EXPECT_EQ(captionText.text, "English");

    ui.Click(ui.Pixel(rect));
    ASSERT_TRUE(dropdown.isShown());
    GameObject* third = dropdown.Item(2);
    ASSERT_NE(third, nullptr);
    // The list's items are laid out in this step; their rects are read after it.
    ui.Step();
    Rect item = third->GetComponent<RectTransform>()->canvasRect();
    // With y pointing up, "below" means that the item's upper edge is no higher than the
    // dropdown's lower edge.
    EXPECT_LT(item.max().y, rect.canvasRect().min.y + 1e-3f) << "the list opens below";
    ui.Click(ui.Pixel(*third->GetComponent<RectTransform>()));
    EXPECT_EQ(dropdown.value, 2);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(captionText.text, "日本語");
    EXPECT_FALSE(dropdown.isShown());
    // isShown turns false with the click, while the list's object is looked for after one more
    // step.
    ui.Step();
    EXPECT_EQ(GameObject::Find("canvas/dropdown list"), nullptr);

    // A press beside the list closes it unchanged.
    ui.Click(ui.Pixel(rect));
    ASSERT_TRUE(dropdown.isShown());
    // 1.3 widths from the left edge is 18 units past the right one, clear of both the dropdown and
    // its list.
    ui.Click(ui.Pixel(rect, {1.3f, 0.5f}));
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_EQ(dropdown.value, 2);
}

TEST(InputField, FocusedFieldTakesTypingAndCapturesTheKeyboard) {
    UiScene ui;
    RectTransform& rect = ui.Panel("name", {0, 0}, {80, 12});
    RectTransform& shown = ui.Element("text", {0, 0}, {0, 0}, &rect);
    shown.Fill();
    auto& text = shown.gameObject().AddComponent<Text>();
    auto& field = rect.gameObject().AddComponent<InputField>();
    field.textComponent = Ref<Text>(&text);
    field.characterLimit = 6;
    std::string ended;
    field.endEdit.Add(nullptr, std::function<void(const std::string&)>([&](const std::string& s) { ended = s; }));

    // Text that arrives while no field has the focus is dropped, not kept for the field that gets
    // it next.
    Input::QueueText("ignored");
    ui.Step();
    EXPECT_EQ(field.text, "");
    EXPECT_FALSE(EventSystem::KeyboardCaptured());

    ui.Click(ui.Pixel(rect));
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(EventSystem::KeyboardCaptured());
    // Five characters but more bytes in UTF-8: the limit and the editing keys must count
    // characters.
    Input::QueueText("Жук 字");
    ui.Step();
    // The keys that typed it are the field's: the game sees no J, but still the keys that edit nothing.
    Input::QueueKey(Key::J, true);
    Input::QueueKey(Key::Space, true);
    Input::QueueKey(Key::D, true);
    Input::QueueKey(Key::F1, true);
    ui.Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::J));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "D steers nothing while it types";
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    Input::QueueKey(Key::J, false);
    Input::QueueKey(Key::Space, false);
    Input::QueueKey(Key::D, false);
    Input::QueueKey(Key::F1, false);
    ui.Step();
    // The releases are hidden as well, or the game would see a key go up that it never saw go
    // down.
    EXPECT_FALSE(Input::GetKeyUp(Key::J));
    EXPECT_FALSE(Input::AnyKey());
    // Backspace takes the last character whole, although it is three bytes long, and leaves four
    // of the six places filled.
    Input::QueueKey(Key::Backspace, true);
    Input::QueueKey(Key::Backspace, false);
    ui.Step();
    // Two places are free, so "12" goes in and "345" is cut.
    Input::QueueText("12345");  // cut at six characters
    ui.Step();
    EXPECT_EQ(field.text, "Жук 12");
    EXPECT_EQ(text.text, "Жук 12");
    // Home puts the caret in front, Delete removes the first letter, and the next text goes in
    // there. Each key gets a step of its own, so the edits happen in this order.
    Input::QueueKey(Key::Home, true);
    Input::QueueKey(Key::Home, false);
    ui.Step();
    Input::QueueKey(Key::Delete, true);
    Input::QueueKey(Key::Delete, false);
    ui.Step();
    Input::QueueText("<");
    ui.Step();
    EXPECT_EQ(field.text, "<ук 12");
    EXPECT_TRUE(EventSystem::KeyboardCaptured());

    // Return ends the edit: the field gives up the focus, reports its text through endEdit and
    // releases the keyboard.
    Input::QueueKey(Key::Return, true);
    Input::QueueKey(Key::Return, false);
    ui.Step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(EventSystem::KeyboardCaptured());
    EXPECT_EQ(ended, "<ук 12");
    Input::QueueKey(Key::J, true);
    ui.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::J)) << "the game has its keys back";
    Input::QueueKey(Key::J, false);
    ui.Step();

    // A press elsewhere takes the focus away.
    ui.Click(ui.Pixel(rect));
    EXPECT_TRUE(EventSystem::KeyboardCaptured());
    // Six heights above the field's lower edge there is only empty canvas.
    ui.Click(ui.Pixel(rect, {0.5f, 6}));
    EXPECT_FALSE(EventSystem::KeyboardCaptured());
}

TEST(ScrollView, ClampedContentStaysInsideTheViewport) {
    UiScene ui;
    RectTransform& view = ui.Panel("view", {0, 0}, {60, 40});
    view.gameObject().AddComponent<Mask>();
    RectTransform& content = ui.Element("content", {0, 0}, {0, 100}, &view, {0, 1});
    // Anchored from corner to corner of the view's upper edge, the content takes the view's width,
    // and its height stays 100. With the pivot on top, anchoredPosition.y is the distance
    // scrolled, from 0 to 100 - 40 = 60.
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.gameObject().AddComponent<UiImage>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(&content);
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;
    ui.Step();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f) << "the top shows first";

    // Dragging up by 30 units shows more of the content; by 200 more it stops at the end.
    float pixelsPerUnit = 768 / 144.0f;
    Vec2 start = ui.Pixel(view);
    ui.Touch(0, TouchPhase::Began, start);
    ui.Step();
    for (int i = 1; i <= 3; ++i) {
        // Each move is measured from the start point, so the three add up to 30 units, not 60.
        ui.Touch(0, TouchPhase::Moved, start + Vec2(0, 10 * i * pixelsPerUnit));
        ui.Step();
    }
    EXPECT_NEAR(content.anchoredPosition.y, 30, 0.01f);
    // The drag asks for 230 units and is held at 60, where the normalized position is 0: 1 is the
    // top and 0 the end.
    ui.Touch(0, TouchPhase::Moved, start + Vec2(0, 230 * pixelsPerUnit));
    ui.Step();
    EXPECT_NEAR(content.anchoredPosition.y, 60, 0.01f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);
    ui.Touch(0, TouchPhase::Ended, start + Vec2(0, 230 * pixelsPerUnit));
    // These steps give any leftover speed time to act after the finger lifts.
    for (int i = 0; i < 30; ++i) ui.Step();
    EXPECT_NEAR(content.anchoredPosition.y, 60, 0.01f) << "no glide past the end";

    // The wheel moves it back, but not past the top.
    Input::QueueMouseMove(start);
    Input::QueueMouseWheel({0, 100});
    ui.Step();
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.01f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    // Half of the 60 units of travel.
    EXPECT_NEAR(content.anchoredPosition.y, 30, 0.01f);
}

// A press belongs to the button until the finger moves past the drag threshold; then the scroll
// view takes it over, and the release must not count as a click.
TEST(ScrollView, DragThatStartsOnAButtonScrollsWithoutClicking) {
    UiScene ui;
    RectTransform& view = ui.Panel("view", {0, 0}, {60, 40});
    RectTransform& content = ui.Element("content", {0, 0}, {60, 100}, &view, {0.5f, 1});
    content.pivot = {0.5f, 1};
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(&content);
    scroll.movementType = MovementType::Unrestricted;
    int clicks = 0;
    Button& button = MakeButton(ui, "item", {0, -10}, clicks, &content);
    Vec2 at = ui.Pixel(*button.GetComponent<RectTransform>());
    ui.Touch(0, TouchPhase::Began, at);
    ui.Step();
    ui.Touch(0, TouchPhase::Moved, at + Vec2(0, 5));  // under the drag threshold
    ui.Step();
    EXPECT_TRUE(button.isPressed());
    // 40 pixels is past the threshold: the button lets go while the finger is still down.
    ui.Touch(0, TouchPhase::Moved, at + Vec2(0, 40));
    ui.Step();
    EXPECT_FALSE(button.isPressed());
    ui.Touch(0, TouchPhase::Ended, at + Vec2(0, 40));
    ui.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content.anchoredPosition.y, 0);
}

TEST(ScrollView, ItsScrollbarShowsThePartInViewAndMovesTheContent) {
    UiScene ui;
    RectTransform& view = ui.Panel("view", {0, 0}, {60, 40});
    RectTransform& content = ui.Element("content", {0, 0}, {0, 100}, &view, {0, 1});
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(&content);
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;
    // A bar beside the view, 40 units high, its handle filling it as far as the anchors say.
    RectTransform& track = ui.Panel("bar", {33, 0}, {4, 40});
    RectTransform& handle = ui.Panel("handle", {0, 0}, {0, 0}, &track);
    handle.anchorMin = {0, 0};
    handle.anchorMax = {1, 1};
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    // The bar sets the handle's anchors, and the scroll view in turn sets the bar's size and
    // value, so the links are made before the first step.
    bar.handleRect = Ref<RectTransform>(&handle);
    scroll.verticalScrollbar = Ref<Scrollbar>(&bar);
    ui.Step();
    // 40 of 100 units show, from the top.
    EXPECT_NEAR(bar.size, 0.4f, 1e-4f);
    EXPECT_NEAR(bar.value, 1, 1e-4f);
    // The handle covers 0.4 of the track and can travel the other 0.6. It starts at value * 0.6,
    // which is 0.6 at the top.
    EXPECT_NEAR(handle.anchorMin.y, 0.6f, 1e-4f);

    // The content moved by code moves the handle.
    scroll.SetVerticalNormalizedPosition(0.25f);
    ui.Step();
    EXPECT_NEAR(bar.value, 0.25f, 1e-4f);
    // A quarter of the travel: 0.25 * 0.6 = 0.15.
    EXPECT_NEAR(handle.anchorMin.y, 0.15f, 1e-4f);

    // A tap on the track above the handle brings the handle's middle there, and the content with it.
    // The handle's start goes to 0.5 of the track, of the 0.6 it can travel.
    ui.Click(ui.Pixel(track, {0.5f, 0.7f}));
    EXPECT_NEAR(handle.anchorMin.y + handle.anchorMax.y, 1.4f, 1e-3f);
    EXPECT_NEAR(bar.value, 0.5f / 0.6f, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), bar.value, 1e-3f);
    // The value is now 0.5 / 0.6, about 0.833; the missing sixth of the 60 units is 10 from the
    // top.
    EXPECT_NEAR(content.anchoredPosition.y, 10, 0.01f);

    // Dragging the handle keeps the pointer where it took it: down by a quarter of the track is a quarter of its
    // travel of 0.6 less.
    float before = bar.value;
    Vec2 at = ui.Pixel(handle);
    ui.Touch(0, TouchPhase::Began, at);
    ui.Step();
    // 10 units is a quarter of the 40 unit track. The value falls by 0.25 / 0.6, from about 0.833
    // to 0.417.
    ui.Touch(0, TouchPhase::Moved, at - Vec2(0, 10 * 768 / 144.0f));
    ui.Step();
    ui.Touch(0, TouchPhase::Ended, at - Vec2(0, 10 * 768 / 144.0f));
    ui.Step();
    EXPECT_NEAR(bar.value, before - 0.25f / 0.6f, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), bar.value, 1e-3f);
}

}  // namespace
