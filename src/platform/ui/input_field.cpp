/*
 * Edits a line or block of text with the keyboard while the field is focused. The characters live
 * in `chars_` as code points, with `caret_` as an index from 0 to their count; `text` is the
 * encoded copy that content and listeners see. Typed and assigned text both pass through Accepts,
 * and a change ends in Changed, which refreshes `text`, the shown Text and the listeners in that
 * order. Focus and the event system's selection follow each other: selecting activates the field,
 * and deselecting ends the edit.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("multiLine", &InputField::multiLine)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("text", &InputField::text)
        .Property("isFocused", &InputField::isFocused)
        .Action("ActivateInputField", &InputField::ActivateInputField)
        .Action("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::Enabled() {
    Selectable::Enabled();
    SetText(text);
    // SetText returns without showing anything when the characters are unchanged, so the display
    // is brought up to date here.
    ShowText();
}

void InputField::Disabled() {
    // A field switched off while focused still ends its edit and raises the end events.
    DeactivateInputField();
    Selectable::Disabled();
}

// `current` is the text without `c`, and `at` is the index where `c` would go.
bool InputField::Accepts(char32_t c, const std::u32string& current, int at) const {
    if (c < 0x20 && !(multiLine && c == U'\n')) return false;
    if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) return false;
    bool digit = c >= U'0' && c <= U'9';
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::Alphanumeric:
            return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        case ContentType::Integer:
            // A minus passes only at the very front and only once, so "5-" loses its minus.
            return digit || (c == U'-' && at == 0 && current.find(U'-') == std::u32string::npos);
        case ContentType::Decimal:
            // Point and comma count as the same separator, and one is allowed: "1.5,2" is taken as
            // "1.52".
            return digit || (c == U'-' && at == 0 && current.find(U'-') == std::u32string::npos) ||
                   ((c == U'.' || c == U',') && current.find_first_of(U".,") == std::u32string::npos);
    }
    return false;
}

void InputField::SetText(std::string wanted) {
    std::u32string filtered;
    // Each character is judged against what has been kept so far, so the limit and the single sign
    // and separator hold for the result: "12a-3" in an Integer field becomes "123".
    for (char32_t c : RichText::Decode(wanted))
        if (Accepts(c, filtered, static_cast<int>(filtered.size()))) filtered.push_back(c);
    if (filtered == chars_) {
        // Only rejected characters differed, so `text` is put back in line and valueChanged is not
        // raised.
        text = RichText::Encode(chars_);
        return;
    }
    chars_ = std::move(filtered);
    // The caret may not pass the end: at 8 in a text cut to 3 characters, it moves to 3.
    caret_ = std::min(caret_, static_cast<int>(chars_.size()));
    Changed();
}

void InputField::Changed() {
    text = RichText::Encode(chars_);
    ShowText();
    valueChanged.Raise(text);
}

// Characters are checked one at a time against the growing text: with a limit of 5 and "abc"
// present, "xyz" adds only "xy". However many get in, valueChanged is raised once.
void InputField::Insert(std::u32string_view typed) {
    bool changed = false;
    for (char32_t c : typed) {
        if (!Accepts(c, chars_, caret_)) continue;
        chars_.insert(chars_.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    if (changed) Changed();
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before selecting the object, because OnSelect calls back into this method and must stop
    // at the check above.
    focused_ = true;
    caret_ = static_cast<int>(chars_.size());
    focusTime_ = World::Current().unscaledTime();
    if (EventSystem* system = EventSystem::current(); system && system->selected() != &gameObject())
        system->SetSelected(&gameObject());
    ShowCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first for the same reason: dropping the selection leads to OnDeselect, which must
    // not end the edit twice.
    focused_ = false;
    if (GameObject* caret = caretObject_.get()) caret->SetActive(false);
    endEdit.Raise(text);
    onEndEdit.Invoke();
    // The selection is cleared only if this field still holds it, so one that has moved to another
    // object is left alone.
    if (EventSystem* system = EventSystem::current(); system && system->selected() == &gameObject())
        system->SetSelected(nullptr);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (!focused_) ActivateInputField();
    Text* shown = textComponent.get();
    // Activation may have been refused, for instance when the field is not interactable; the caret
    // then stays put.
    if (!focused_ || !shown) return;
    // The caret goes to the character boundary nearest the pointer, on the nearest line.
    std::optional<Vec2> local = Canvas::ScreenToLocal(shown->rectTransform(), data.position);
    if (!local) return;
    const LaidText& laid = shown->Laid();
    float ppu = shown->pixelsPerUnit();
    // Caret places are in pixels from the lower left corner of the text's rectangle, so the
    // pointer is brought into the same measure.
    Vec2 pixel = (*local - shown->rectTransform().rect().min) * ppu;
    int best = caret_;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < laid.carets.size() && i <= chars_.size(); ++i) {
        Vec2 at(laid.carets[i]);
        float middle = at.y + (laid.ascent + laid.descent) * 0.5f;
        // Vertical distance counts four times, so the line under the pointer wins: a caret 30
        // pixels to the side on that line scores 30, while one 10 to the side and 20 above scores
        // 90.
        float distance = std::abs(pixel.x - at.x) + std::abs(pixel.y - middle) * 4;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    caret_ = best;
    focusTime_ = World::Current().unscaledTime();
    ShowCaret();
}

void InputField::Frame() {
    Selectable::Frame();
    // Text written into the field from outside (content, scripts) is taken as if set.
    if (text != RichText::Encode(chars_)) SetText(text);
    if (!focused_) return;
    int before = caret_;
    std::string_view typed = Input::TextThisFrame();
    // Typed text goes in before the editing keys are handled, so a Backspace in the same frame
    // removes the last character just typed.
    if (!typed.empty()) Insert(RichText::Decode(typed));
    int size = static_cast<int>(chars_.size());
    if (Input::GetKeyDown(Key::Backspace) && caret_ > 0) {
        // Steps back, then erases there: in "abc" with the caret at 2, "b" goes and the caret ends
        // at 1. Delete erases at the caret and leaves it in place.
        chars_.erase(chars_.begin() + --caret_);
        Changed();
    }
    if (Input::GetKeyDown(Key::Delete) && caret_ < static_cast<int>(chars_.size())) {
        chars_.erase(chars_.begin() + caret_);
        Changed();
    }
    // The edits above change the length, so it is read again before Right and End use it.
    size = static_cast<int>(chars_.size());
    if (Input::GetKeyDown(Key::Left)) caret_ = std::max(0, caret_ - 1);
    if (Input::GetKeyDown(Key::Right)) caret_ = std::min(size, caret_ + 1);
    if (Input::GetKeyDown(Key::Home)) caret_ = 0;
    if (Input::GetKeyDown(Key::End)) caret_ = size;
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
        if (multiLine)
            Insert(U"\n");
        else
            DeactivateInputField();
    }
    // Escape keeps what was typed and ends the edit as Return does, with the same events.
    if (Input::GetKeyDown(Key::Escape)) DeactivateInputField();
    // Restarting the blink keeps the caret visible while it moves.
    if (caret_ != before) focusTime_ = World::Current().unscaledTime();
    ShowCaret();
}

void InputField::ShowText() {
    if (Text* shown = textComponent.get()) {
        // The caret code pairs the laid out caret places with `chars_` by index, so tags typed
        // into the field must stay plain characters.
        shown->richText = false;
        shown->text = text;
    }
    // The placeholder depends on the text alone, so it stays visible in a focused field until
    // something is typed.
    if (Graphic* p = placeholder.get()) p->SetEnabled(chars_.empty());
}

void InputField::ShowCaret() {
    Text* shown = textComponent.get();
    if (!shown) return;
    GameObject* caret = caretObject_.get();
    // The caret object is made on first need, as a child of the shown text, so that it moves with
    // it.
    if (!caret) {
        caret = &GameObject::Create("caret", &shown->transform());
        auto& rect = caret->AddComponent<RectTransform>();
        // With the pivot at 0 the caret is placed by its lower left corner.
        rect.pivot = Vec2(0);
        auto& image = caret->AddComponent<UiImage>();
        // The caret must not catch the clicks meant for the field under it.
        image.raycastTarget = false;
        caretObject_ = Ref<GameObject>(caret);
    }
    caret->SetActive(focused_);
    if (!focused_) return;
    // On for half a second, off for half a second, from the last edit or move.
    bool on = std::fmod(World::Current().unscaledTime() - focusTime_, 1.0) < 0.5;
    auto* image = caret->GetComponent<UiImage>();
    image->color = caretColor;
    image->SetEnabled(on);
    const LaidText& laid = shown->Laid();
    float ppu = shown->pixelsPerUnit();
    // A caret index that has no laid out place falls back to the text's origin.
    glm::ivec2 at = caret_ < static_cast<int>(laid.carets.size()) ? laid.carets[caret_] : glm::ivec2(0);
    auto* rect = caret->GetComponent<RectTransform>();
    const Rect& box = shown->rectTransform().rect();
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
    rect->sizeDelta = {caretWidth, (laid.ascent - laid.descent) / ppu};
    // The anchors sit at the middle of the box, so the centre is taken off. With a box from (-50,
    // -10) centred on 0, 2 pixels per unit, a caret place of (40, 12) and a descent of -4, the
    // corner lands at (-30, -6).
    rect->anchoredPosition = box.min + Vec2(at.x, at.y + laid.descent) / ppu - box.center();
}
