/*
 * Builds a complete screen in the scene it is given, as soon as a Showcase is constructed. Build
 * goes through the screen area by area and calls small helpers that create an element through
 * UiScene::Element and add the components for a look or a layout role. Two generated rounded
 * sprites are shared by the sliced images, and the controls a test wants to reach are left in
 * public pointers. Nothing is laid out here: the caller has to step the scene before it reads
 * positions or draws.
 */
#pragma once
// A test screen that holds every control in the game's flat look: ink outlines, indigo panels, Latin, Cyrillic and
// CJK text. Built on an overlay canvas of a UiScene.

#include <cmath>
#include <memory>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_scene.h"

namespace Look {
// Translucent ink is made from these channels with another alpha, as for the dimmed screen and the
// cooldown, so a change here reaches those places too.
inline const Color kInk{0x1d / 255.0f, 0x1b / 255.0f, 0x33 / 255.0f, 1};
inline const Color kPanel{0x4a / 255.0f, 0x47 / 255.0f, 0x80 / 255.0f, 1};
inline const Color kRed{0.94f, 0.33f, 0.38f, 1};
inline const Color kOrange{1.0f, 0.62f, 0.2f, 1};
inline const Color kYellow{1.0f, 0.85f, 0.29f, 1};
inline const Color kGreen{0.36f, 0.78f, 0.42f, 1};
}  // namespace Look

/// A white rounded rectangle, sliced so its corners keep their size: `radius` texels of `size`, 5 texels a unit.
inline std::shared_ptr<UiSprite> RoundedSprite(int size, int radius) {
    // The texels start white with zero alpha, and the loop writes the alpha byte alone. The colour
    // therefore stays white up to the rim, and tinting the image gives no dark fringe.
    auto texture = std::make_shared<CpuTexture>(size, size, 0xffffff00u);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Clamping finds the nearest point of the inner rectangle whose corners are the
            // centres of the rounding circles. A texel in the middle clamps to itself, giving
            // distance 0. `size` must be at least twice `radius`, or the clamp's bounds cross.
            float cx = std::clamp(x + 0.5f, float(radius), float(size - radius));
            float cy = std::clamp(y + 0.5f, float(radius), float(size - radius));
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // The half added softens the rim over one texel. With size 32 and radius 12 the corner
            // texel is about 16.3 from its circle's centre, so 12 - 16.3 + 0.5 is below 0 and it
            // is clear; a texel in the middle of an edge is 11.5 away and gets exactly 1.
            texture->row(y)[x * 4 + 3] = static_cast<uint8_t>(std::lround(Math::Clamp01(radius - d + 0.5f) * 255));
        }
    auto sprite = std::make_shared<UiSprite>();
    sprite->name = "rounded";
    sprite->texture = texture;
    // The border equals the radius, so the curves lie wholly in the corners that are not
    // stretched. At 5 texels a unit a radius of 12 is 2.4 units on the canvas, and a radius of 6
    // is 1.2.
    sprite->border = Vec4(static_cast<float>(radius));
    sprite->pixelsPerUnit = 5;
    return sprite;
}

class Showcase {
public:
    // The sprites are members initialised before the body runs, so Build can already hand them
    // out.
    explicit Showcase(UiScene& ui) : ui_(ui), rounded_(RoundedSprite(32, 12)), small_(RoundedSprite(16, 6)) { Build(); }

    // These point at components that belong to the scene's objects. They are not owned here and
    // are of use only while those objects live.
    Button* play = nullptr;
    Button* shop = nullptr;
    Slider* volume = nullptr;
    Dropdown* language = nullptr;
    InputField* name = nullptr;
    RectTransform* panel = nullptr;

private:
    // The anchor is a single point given as a fraction of the parent, and `at` is the offset from
    // it to the pivot. Corner items pass the same value for anchor and pivot, so `at` reads as the
    // margin from that corner.
    RectTransform& Node(const std::string& n, RectTransform* parent, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
        RectTransform& r = ui_.Element(n, at, size, parent, anchor);
        r.pivot = pivot;
        return r;
    }
    // An outline of 0 adds no Outline component at all. The small sprite is for thin bars and
    // little boxes, where the 2.4 unit corners of the large one would not fit: two of them need
    // 4.8 units, more than the 4.5 unit check mark has.
    UiImage& Panel(RectTransform& r, const Color& color, float outline = 1.2f, bool small = false) {
        auto& image = r.gameObject().AddComponent<UiImage>();
        image.sprite = small ? small_ : rounded_;
        image.imageType = ImageType::Sliced;
        image.color = color;
        if (outline > 0) {
            auto& o = r.gameObject().AddComponent<Outline>();
            o.effectColor = Look::kInk;
            o.effectDistance = Vec2(outline);
        }
        return image;
    }
    Text& Label(RectTransform& r, const std::string& s, float size, Alignment a = Alignment::MiddleCenter,
                Color color = Color(1, 1, 1, 1), float outline = 0.6f) {
        auto& text = r.gameObject().AddComponent<Text>();
        text.text = s;
        text.fontSize = size;
        text.alignment = a;
        text.color = color;
        // The text lies over its control, so it must not take the pointer from the face below.
        text.raycastTarget = false;
        if (outline > 0) {
            auto& o = r.gameObject().AddComponent<Outline>();
            o.effectColor = Look::kInk;
            o.effectDistance = Vec2(outline);
        }
        return text;
    }
    // The zero position and size are placeholders that Fill replaces. Callers narrow the result
    // afterwards with SetOffsetMin and SetOffsetMax, or by moving an anchor.
    RectTransform& Filled(const std::string& n, RectTransform* parent) {
        RectTransform& r = ui_.Element(n, {0, 0}, {0, 0}, parent);
        r.Fill();
        return r;
    }
    // Tells the parent's layout group what the element asks for. A flexible width of 1 lets it
    // share the room left over in a row, and -1 stands where no value is asked for on that axis.
    LayoutElement& Sized(RectTransform& r, Vec2 preferred, Vec2 flexible = Vec2(-1)) {
        auto& e = r.gameObject().AddComponent<LayoutElement>();
        e.preferred = preferred;
        e.flexible = flexible;
        return e;
    }
    RectTransform& Row(RectTransform& parent, float height, float spacing = 3) {
        RectTransform& row = ui_.Element("row", {0, 0}, {0, 0}, &parent);
        auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        h.spacing = spacing;
        h.childAlignment = Alignment::MiddleLeft;
        // Without forced expansion the children take their preferred sizes, and spare width goes
        // to those with a flexible width.
        h.childForceExpandWidth = h.childForceExpandHeight = false;
        Sized(row, {-1, height});
        return row;
    }
    // The label sits on a child of its own, so the face and the text remain separate graphics, and
    // the button's target is the face. The size is given twice: to the element itself and, as its
    // preferred size, to the row that lays it out.
    Button& PushButton(RectTransform& parent, const std::string& s, const Color& color, Vec2 size) {
        RectTransform& r = ui_.Element("button " + s, {0, 0}, size, &parent);
        auto& face = Panel(r, color);
        auto& shadow = r.gameObject().AddComponent<Shadow>();
        shadow.effectColor = Look::kInk;
        shadow.effectDistance = {0, -2};
        Label(Filled("label", &r), s, 7, Alignment::MiddleCenter);
        auto& b = r.gameObject().AddComponent<Button>();
        b.targetGraphic = Ref<Graphic>(&face);
        Sized(r, size, {1, -1});
        return b;
    }

    void Build() {
        using namespace Look;
        RectTransform* none = nullptr;
        // Top left: the life bar, the score and the kills.
        RectTransform& life = Node("life", none, {0, 1}, {0, 1}, {6, -6}, {84, 9});
        Panel(life, kInk, 0, true);
        // The fill reaches as far as its upper anchor, which a bar moves with the life left.
        RectTransform& fill = Filled("fill", &life);
        // The upper anchor at 0.7 of the 84 unit bar lies at 58.8. Less the inset of 1.5 at both
        // ends, the red part is 55.8 units long and 6 high, with a rim of ink around it.
        fill.anchorMax.x = 0.7f;
        fill.SetOffsetMin({1.5f, 1.5f});
        fill.SetOffsetMax({-1.5f, -1.5f});
        Panel(fill, kRed, 0, true);
        // Items hang from the top one below another: the life bar ends at 6 + 9 = 15, the score
        // runs from 17 to 33, and the kills start there.
        Label(Node("score", none, {0, 1}, {0, 1}, {6, -17}, {60, 16}), "248", 15, Alignment::MiddleLeft, {1, 1, 1, 1},
              0.9f)
            .bold = true;
        Label(Node("kills", none, {0, 1}, {0, 1}, {6, -33}, {60, 10}), "× 17 убито", 7, Alignment::MiddleLeft);

        // Top right: coins and pause.
        RectTransform& pause = Node("pause", none, {1, 1}, {1, 1}, {-6, -6}, {16, 16});
        Panel(pause, kPanel);
        Label(Filled("bars", &pause), "II", 8).bold = true;
        pause.gameObject().AddComponent<Button>();
        // The pause button takes the strip from 6 to 22 units off the right edge, so 26 leaves a
        // gap of 4. Starting 1 unit lower with 2 units less height keeps both on one middle line.
        RectTransform& coins = Node("coins", none, {1, 1}, {1, 1}, {-26, -7}, {44, 14});
        Panel(coins, Color(kInk.r, kInk.g, kInk.b, 0.85f), 0);
        // The alignment assigned at the end replaces the one passed in, so the amount is centred.
        Label(Filled("amount", &coins), "<color=#ffd84a>● </color>1350", 9, Alignment::MiddleRight, kYellow).alignment =
            Alignment::MiddleCenter;

        // Bottom: the charge bar, and the throw and special buttons in the corners.
        RectTransform& charge = Node("charge", none, {0.5f, 0}, {0.5f, 0}, {0, 5}, {64, 8});
        Panel(charge, kInk, 0, true);
        auto& cells = charge.gameObject().AddComponent<HorizontalLayoutGroup>();
        // Padding and gaps leave 64 - 3 - 3 = 58 units, about 19.3 for each of the three cells.
        // The ink panel shows through between them as dividers.
        cells.padding = {1.5f, 1.5f, 1.5f, 1.5f};
        cells.spacing = 1.5f;
        cells.childForceExpandWidth = true;
        const Color chargeColors[] = {kRed, kOrange, kYellow};
        for (const Color& c : chargeColors) Panel(ui_.Element("cell", {0, 0}, {0, 0}, &charge), c, 0, true);

        RectTransform& special = Node("special", none, {1, 0}, {1, 0}, {-6, 6}, {26, 26});
        Panel(special, kPanel, 1.5f);
        Label(Filled("icon", &special), "★", 13);
        // Created after the icon, the sweep is drawn over it and darkens 35 percent of the square.
        RectTransform& cooldown = Filled("cooldown", &special);
        UiImage& sweep = cooldown.gameObject().AddComponent<UiImage>();
        sweep.color = Color(kInk.r, kInk.g, kInk.b, 0.55f);
        sweep.imageType = ImageType::Filled;
        sweep.fillMethod = FillMethod::Radial;
        sweep.fillOrigin = 2;
        sweep.fillAmount = 0.35f;
        special.gameObject().AddComponent<Button>();

        RectTransform& throwing = Node("throw", none, {0, 0}, {0, 0}, {6, 6}, {26, 26});
        Panel(throwing, kRed, 1.5f);
        Label(Filled("icon", &throwing), "投", 9).bold = true;
        throwing.gameObject().AddComponent<Button>();

        // The settings panel in the middle over a dimmed screen, laid out by a column.
        RectTransform& dim = ui_.Element("dim", {0, 0}, {0, 0});
        // Siblings are drawn in the order of their creation. The dim sheet must come after the
        // bars and buttons of the game and before the settings panel, or it would miss the first
        // or cover the second.
        dim.Fill();
        dim.gameObject().AddComponent<UiImage>().color = Color(kInk.r, kInk.g, kInk.b, 0.5f);
        panel = &Node("settings", none, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {142, 96});
        Panel(*panel, kPanel, 1.5f);
        auto& column = panel->gameObject().AddComponent<VerticalLayoutGroup>();
        // Inside the side padding 142 - 14 = 128 units remain, which is the width the rows below
        // are planned for.
        column.padding = {7, 7, 5, 6};
        column.spacing = 3;
        column.childForceExpandHeight = false;

        RectTransform& title = ui_.Element("title", {0, 0}, {0, 0}, panel);
        Label(title, "Настройки · Settings · 設定", 9).bold = true;
        Sized(title, {-1, 11});

        // Three toggles of 40 and two gaps of 4 fill the 128 units exactly.
        RectTransform& languages = Row(*panel, 10, 4);
        auto& group = languages.gameObject().AddComponent<ToggleGroup>();
        const char* names[] = {"English", "Русский", "日本語"};
        for (int i = 0; i < 3; ++i) {
            RectTransform& t = ui_.Element(std::string("toggle ") + names[i], {0, 0}, {0, 0}, &languages);
            auto& h = t.gameObject().AddComponent<HorizontalLayoutGroup>();
            h.spacing = 2;
            h.childAlignment = Alignment::MiddleLeft;
            // The children keep the sizes they were created with: a box of 8, a gap of 2 and a
            // label of 30 make up the toggle's 40.
            h.childControlWidth = h.childControlHeight = false;
            h.childForceExpandWidth = false;
            Sized(t, {40, 9}, {1, -1});
            RectTransform& box = ui_.Element("box", {0, 0}, {8, 8}, &t);
            UiImage& boxImage = Panel(box, Color(1, 1, 1, 1), 0.8f, true);
            // A child of the box and not of the row, so the layout group leaves it alone and it
            // stays centred with 1.75 units of box around it.
            RectTransform& mark = ui_.Element("mark", {0, 0}, {4.5f, 4.5f}, &box);
            UiImage& markImage = Panel(mark, kInk, 0, true);
            RectTransform& label = ui_.Element("label", {0, 0}, {30, 9}, &t);
            Label(label, names[i], 6.5f, Alignment::MiddleLeft);
            auto& toggle = t.gameObject().AddComponent<Toggle>();
            toggle.targetGraphic = Ref<Graphic>(&boxImage);
            toggle.graphic = Ref<Graphic>(&markImage);
            // The toggle joins its group before the second one is switched on, so the group is in
            // place when that state changes.
            toggle.SetGroup(&group);
            if (i == 1) toggle.SetIsOn(true);
        }

        RectTransform& sound = Row(*panel, 9);
        Sized(Label(ui_.Element("label", {0, 0}, {0, 0}, &sound), "Громкость 音量", 6.5f, Alignment::MiddleLeft)
                  .rectTransform(),
              {50, 9});
        RectTransform& track = ui_.Element("slider", {0, 0}, {0, 0}, &sound);
        // The label and its gap take 53 of 128 units. The track asks for 60 and, as the one
        // flexible child, also gets the 15 left over.
        Sized(track, {60, 6}, {1, -1});
        Panel(track, kInk, 0, true);
        RectTransform& fillArea = Filled("fill area", &track);
        RectTransform& sliderFill = Filled("fill", &fillArea);
        Panel(sliderFill, kOrange, 0, true);
        RectTransform& handleArea = Filled("handle area", &track);
        // The handle's centre travels within this inset area. At the lowest value it is 3 units
        // in, so the 7 unit handle sticks out just half a unit beyond the track.
        handleArea.SetOffsetMin({3, 0});
        handleArea.SetOffsetMax({-3, 0});
        RectTransform& handle = ui_.Element("handle", {0, 0}, {7, 9}, &handleArea);
        handle.anchorMin.y = 0;
        handle.anchorMax.y = 1;
        // With its anchors on both edges the handle's height is the track's plus this value, 6 + 3
        // = 9. Left at the 9 it was created with, it would be 15.
        handle.sizeDelta.y = 3;
        Panel(handle, Color(1, 1, 1, 1), 0.8f, true);
        volume = &track.gameObject().AddComponent<Slider>();
        volume->fillRect = Ref<RectTransform>(&sliderFill);
        volume->handleRect = Ref<RectTransform>(&handle);
        // The value is set last, when the fill and the handle it has to move are known to the
        // slider.
        volume->SetValue(0.6f);

        RectTransform& choices = Row(*panel, 11);
        RectTransform& drop = ui_.Element("language", {0, 0}, {0, 0}, &choices);
        Sized(drop, {60, 11}, {1, -1});
        Panel(drop, Color(1, 1, 1, 1), 0.8f, true);
        RectTransform& caption = Filled("caption", &drop);
        caption.SetOffsetMin({3, 0});
        // The 8 units kept free on the right hold the arrow, which is 6 wide and ends 2 from the
        // edge.
        caption.SetOffsetMax({-8, 0});
        Text& captionText = Label(caption, "", 6.5f, Alignment::MiddleLeft, kInk, 0);
        // One line, shrunk when a long option would not fit beside the arrow.
        captionText.wrap = false;
        captionText.bestFit = true;
        captionText.bestFitMin = 4;
        captionText.bestFitMax = 6.5f;
        Label(Node("arrow", &drop, {1, 0.5f}, {1, 0.5f}, {-2, 0}, {6, 8}), "▼", 5, Alignment::MiddleCenter, kInk, 0);
        language = &drop.gameObject().AddComponent<Dropdown>();
        language->captionText = Ref<Text>(&captionText);
        language->listSprite = small_;
        language->listOutline = 0.8f;
        // The caption must be connected before the options arrive, so that the dropdown has a text
        // to show its choice in.
        language->AddOptions({"日本語 (Japanese)", "Русский", "English", "中文"});
        RectTransform& field = ui_.Element("name", {0, 0}, {0, 0}, &choices);
        Sized(field, {60, 11}, {1, -1});
        Panel(field, Color(0.92f, 0.92f, 1, 1), 0.8f, true);
        RectTransform& typed = Filled("text", &field);
        typed.SetOffsetMin({3, 0});
        Text& typedText = Label(typed, "", 6.5f, Alignment::MiddleLeft, kInk, 0);
        RectTransform& hint = Filled("placeholder", &field);
        hint.SetOffsetMin({3, 0});
        Text& hintText =
            Label(hint, "Имя игрока…", 6.5f, Alignment::MiddleLeft, Color(kInk.r, kInk.g, kInk.b, 0.45f), 0);
        name = &field.gameObject().AddComponent<InputField>();
        name->textComponent = Ref<Text>(&typedText);
        name->placeholder = Ref<Graphic>(&hintText);
        name->caretColor = kInk;
        // Text and placeholder are both connected by now, so the field can show the one and hide
        // the other.
        name->SetText("Quill 羽根");

        // A scroll view of levels: a masked window over a column that fits its content.
        RectTransform& view = ui_.Element("levels", {0, 0}, {0, 0}, panel);
        Sized(view, {-1, 24});
        Panel(view, Color(kInk.r, kInk.g, kInk.b, 0.55f), 0, true);
        // The mask goes on the object that carries the window's panel image, and the content below
        // it is clipped to that shape.
        view.gameObject().AddComponent<Mask>();
        RectTransform& content = Node("content", &view, {0, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        // Widening the upper anchor to the right edge makes the content as wide as the window, as
        // its own width is 0. The pivot on the top edge lets the fitter grow it downwards from
        // there.
        content.anchorMax = {1, 1};
        auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
        list.padding = {2, 2, 2, 2};
        list.spacing = 1.5f;
        list.childForceExpandWidth = true;
        // Five items of 8, four gaps of 1.5 and 4 of padding come to 50 units. The window asks for
        // 24, so there is something to scroll.
        content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
        const char* levels[] = {"1  Forest — Лес — 森", "2  Cemetery — Кладбище — 墓地", "3  Cave — Пещера — 洞窟",
                                "4  Desert — Пустыня — 砂漠", "5  Castle — Замок — 城"};
        for (const char* l : levels) {
            RectTransform& item = ui_.Element("level", {0, 0}, {0, 0}, &content);
            Sized(item, {-1, 8});
            Panel(item, Color(1, 1, 1, 0.12f), 0, true);
            RectTransform& text = Filled("text", &item);
            text.SetOffsetMin({3, 0});
            Label(text, l, 6, Alignment::MiddleLeft, Color(1, 1, 1, 1), 0);
        }
        auto& scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll.content = Ref<RectTransform>(&content);
        scroll.horizontal = false;

        RectTransform& actions = Row(*panel, 14, 5);
        play = &PushButton(actions, "Play", kGreen, {40, 12});
        PushButton(actions, "Магазин", kOrange, {40, 12});
        shop = &PushButton(actions, "ショップ", kRed, {40, 12});
    }

    // Held by reference, so the scene must outlive the Showcase.
    UiScene& ui_;
    std::shared_ptr<UiSprite> rounded_, small_;
};
