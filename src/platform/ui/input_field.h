#pragma once
// A control to type text into. Selecting it (by a press) gives it the keyboard: it takes the frame's typed text and
// the editing keys (Backspace, Delete, Left, Right, Home, End; Return ends a single-line field, Escape ends any),
// and while it has them the event system reports the keyboard as captured, and the game reads the keys that type
// characters as up (see Input::SetCharacterKeysClaim). It shows its text in `textComponent` (without markup), its
// `placeholder` while empty, and a blinking caret.

#include <span>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/selectable.h"

class Text;
class UiImage;

enum class ContentType { Standard, Integer, Decimal, Alphanumeric };

template <>
struct EnumNames<ContentType> {
    static constexpr std::pair<std::string_view, ContentType> list[] = {{"standard", ContentType::Standard},
                                                                        {"integer", ContentType::Integer},
                                                                        {"decimal", ContentType::Decimal},
                                                                        {"alphanumeric", ContentType::Alphanumeric}};
    static constexpr std::span<const std::pair<std::string_view, ContentType>> values{list};
};

class InputField : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<InputField>& type);

    /// What has been typed; set it through SetText to filter it and tell the listeners.
    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    /// Characters at most; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool multiLine = false;
    Color caretColor{1, 1, 1, 1};
    /// Canvas units.
    float caretWidth = 0.75f;
    Calls onEndEdit;
    Event<const std::string&> valueChanged;
    Event<const std::string&> endEdit;

    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    /// Replaces the text (filtered by the content type and the limit), telling the listeners when it changes.
    void SetText(std::string wanted);
    bool isFocused() const { return focused_; }
    /// The caret's place, in characters from the start.
    int caretPosition() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool capturesKeyboard() const override { return focused_; }

private:
    /// Whether a character may join the text at `at`.
    bool Accepts(char32_t c, const std::u32string& current, int at) const;
    void Insert(std::u32string_view typed);
    void Changed();
    void ShowText();
    void ShowCaret();

    std::u32string chars_;
    int caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
    Ref<GameObject> caretObject_;
};
