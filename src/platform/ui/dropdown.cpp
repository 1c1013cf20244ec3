/*
 * Keeps the caption in step with the chosen value, and builds the open list out of game objects
 * each time it is shown. Show puts a blocker and then the list under the canvas root; their
 * buttons call back into Hide and Choose. Choose sets the value first and closes the list after,
 * so listeners hear of a change while the list is still open.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

void DropdownOption::Describe(Type<DropdownOption>& type) {
    type.Field("text", &DropdownOption::text).Field("image", &DropdownOption::image);
}

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("listSprite", &Dropdown::listSprite)
        .Field("listColor", &Dropdown::listColor)
        .Field("listOutline", &Dropdown::listOutline)
        .Field("listOutlineColor", &Dropdown::listOutlineColor)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("itemColor", &Dropdown::itemColor)
        .Field("itemTextColor", &Dropdown::itemTextColor)
        .Field("chosenItemColor", &Dropdown::chosenItemColor)
        .Field("listPadding", &Dropdown::listPadding)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Field("value", &Dropdown::value)
        .Action("SetValue", &Dropdown::SetValue)
        .Action("Show", &Dropdown::Show)
        .Action("Hide", &Dropdown::Hide);
}

void Dropdown::Enabled() {
    Selectable::Enabled();
    RefreshShownValue();
}

void Dropdown::Disabled() {
    // This may run while the tree that holds the list is being taken down; a destroy after a moment is kept by
    // handle rather than by address, so it is safe even when the list goes first.
    if (GameObject* list = list_.get()) Destroy(*list, 1e-6f);
    if (GameObject* blocker = blocker_.get()) Destroy(*blocker, 1e-6f);
    // Dropped at once, so isShown() is false although the objects live a moment longer.
    list_ = blocker_ = nullptr;
    items_.clear();
    Selectable::Disabled();
}

void Dropdown::Frame() {
    Selectable::Frame();
    // Catches a `value` written directly, without SetValue. Edited option texts are not noticed
    // here; they need RefreshShownValue.
    if (shown_ != value) RefreshShownValue();
}

void Dropdown::Set(int wanted, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; with none the value is 0, as clamp needs a
    // range that is not empty.
    wanted = options.empty() ? 0 : std::clamp(wanted, 0, static_cast<int>(options.size()) - 1);
    bool changed = wanted != value;
    // The value and caption change before anyone is told, so a listener that reads the dropdown
    // finds the new choice.
    value = wanted;
    RefreshShownValue();
    if (changed && notify) {
        valueChanged.Raise(value);
        onValueChanged.Invoke();
    }
}

void Dropdown::RefreshShownValue() {
    shown_ = value;
    // A value out of range is left as it is and shows an empty caption and no picture.
    const DropdownOption* shown = value >= 0 && value < static_cast<int>(options.size()) ? &options[value] : nullptr;
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : "";
    if (UiImage* image = captionImage.get()) {
        image->sprite = shown ? shown->image : nullptr;
        // Without a sprite the image is switched off rather than left to draw a plain rectangle.
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// Goes back to value 0 without telling the listeners.
void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) Show();
}

GameObject* Dropdown::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[index].get();
}

void Dropdown::Show() {
    // The first test keeps a second list from being built over the open one, whose handles would
    // be overwritten.
    if (isShown() || !isActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    RectTransform& own = *GetComponent<RectTransform>();
    Canvas* canvas = own.state().canvas.get();
    if (!canvas) return;
    RectTransform& root = canvas->rectTransform();
    Transform* top = &root.transform();
    Rect rootRect = root.rect();
    // Anchors and pivot sit in the middle, so the position is an offset between centres: a root
    // centred at (200, 150) and a target at (260, 100) give (60, -50).
    auto placeInRoot = [&](RectTransform& r, const Rect& where) {
        r.anchorMin = r.anchorMax = Vec2(0.5f);
        r.pivot = Vec2(0.5f);
        r.sizeDelta = where.size;
        r.anchoredPosition = where.center() - rootRect.center();
    };

    // The blocker covers the whole canvas behind the list; a press on it closes the list.
    GameObject& blocker = GameObject::Create("dropdown blocker", top);
    auto& blockerRect = blocker.AddComponent<RectTransform>();
    blockerRect.Fill();
    // Pointers are tested against graphics, so the blocker needs an image even though it is fully
    // transparent.
    blocker.AddComponent<UiImage>().color = Color(0, 0, 0, 0);
    // The callbacks hold a handle and look it up when clicked, so they do nothing once the
    // dropdown is gone.
    Ref<Dropdown> self(this);
    blocker.AddComponent<Button>().clicked.Add(this, std::function<void()>([self] {
                                                   if (Dropdown* d = self.get()) d->Hide();
                                               }));
    blocker_ = Ref<GameObject>(&blocker);

    // The list below the control, as wide as it, turned upwards when the canvas ends below.
    Rect at = own.canvasRect();
    // Four items of height 14 with a padding of 2 make 60.
    float height = itemHeight * options.size() + listPadding * 2;
    Rect where{{at.min.x, at.min.y - height}, {at.size.x, height}};
    // Turns upwards when the list would leave the canvas below and also fits above; with room on
    // neither side it stays below. In a root from 0 to 300, a control from 40 to 54 and a height
    // of 60 would start at -20, so the list starts at 54.
    if (where.min.y < rootRect.min.y && at.max().y + height <= rootRect.max().y) where.min.y = at.max().y;
    GameObject& list = GameObject::Create("dropdown list", top);
    placeInRoot(list.AddComponent<RectTransform>(), where);
    auto& panel = list.AddComponent<UiImage>();
    panel.color = listColor;
    panel.sprite = listSprite;
    if (listSprite && listSprite->border != Vec4(0)) panel.imageType = ImageType::Sliced;
    if (listOutline > 0) {
        auto& outline = list.AddComponent<Outline>();
        outline.effectColor = listOutlineColor;
        outline.effectDistance = Vec2(listOutline);
    }
    list_ = Ref<GameObject>(&list);

    Text* caption = captionText.get();
    items_.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& item = GameObject::Create("item " + std::to_string(i), &list.transform());
        auto& itemRect = item.AddComponent<RectTransform>();
        itemRect.anchorMin = {0, 1};
        itemRect.anchorMax = {1, 1};
        itemRect.pivot = {0.5f, 1};
        // Stretched between the list's sides, so a negative width leaves the padding on both: a
        // list 100 wide gives items of 96.
        itemRect.sizeDelta = {-listPadding * 2, itemHeight};
        // Measured down from the list's top: with the default sizes, item 2 hangs at -2 - 28 =
        // -30.
        itemRect.anchoredPosition = {0, -listPadding - itemHeight * i};
        auto& background = item.AddComponent<UiImage>();
        background.color = static_cast<int>(i) == value ? chosenItemColor : itemColor;
        // Captured by value, so each button keeps its own number after the loop moves on.
        int index = static_cast<int>(i);
        item.AddComponent<Button>().clicked.Add(this, std::function<void()>([self, index] {
                                                    if (Dropdown* d = self.get()) d->Choose(index);
                                                }));
        GameObject& label = GameObject::Create("label", &item.transform());
        auto& labelRect = label.AddComponent<RectTransform>();
        labelRect.Fill();
        labelRect.SetOffsetMin({3, 0});
        auto& text = label.AddComponent<Text>();
        text.text = options[i].text;
        text.color = itemTextColor;
        text.alignment = Alignment::MiddleLeft;
        text.wrap = false;
        // The label takes no pointers, so hits land on the item's background.
        text.raycastTarget = false;
        // Without a caption the text keeps its own default font, size and weight.
        if (caption) {
            text.font = caption->font;
            text.fontSize = caption->fontSize;
            text.bold = caption->bold;
        }
        items_.push_back(Ref<GameObject>(&item));
    }
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) Destroy(*list);
    if (GameObject* blocker = blocker_.get()) Destroy(*blocker);
    list_ = nullptr;
    blocker_ = nullptr;
    items_.clear();
}

// SetValue clamps again, which matters if options were removed while the list was open. Choosing
// the current option closes the list without telling listeners.
void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}
