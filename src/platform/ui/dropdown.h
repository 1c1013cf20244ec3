#pragma once
// A control that shows the chosen one of a list of options and, when clicked, opens the list below itself (above,
// when there is no room below) on top of its canvas, with a clear blocker behind it: choosing an item sets the value
// and closes the list, and a press anywhere else closes it unchanged. The list is made from the dropdown's own
// settings; its items are buttons with texts in the caption's font.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/selectable.h"

class Text;
class UiImage;

struct DropdownOption {
    static void Describe(Type<DropdownOption>& type);
    std::string text;
    std::shared_ptr<UiSprite> image;
};

class Dropdown : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    std::vector<DropdownOption> options;
    /// The chosen option; set it through SetValue to clamp it and tell the listeners.
    int value = 0;
    /// Shows the chosen option's text.
    Ref<Text> captionText;
    /// Shows the chosen option's picture, when it has one.
    Ref<UiImage> captionImage;
    /// The list: its panel's sprite and colour, each item's height and colours, and the gap around the items.
    std::shared_ptr<UiSprite> listSprite;
    Color listColor{0.29f, 0.278f, 0.502f, 1};
    /// Canvas units of ink around the list; 0 for none.
    float listOutline = 0;
    Color listOutlineColor{0.114f, 0.106f, 0.2f, 1};
    float itemHeight = 14;
    Color itemColor{1, 1, 1, 0};
    Color itemTextColor{1, 1, 1, 1};
    Color chosenItemColor{1, 1, 1, 0.2f};
    float listPadding = 2;
    Calls onValueChanged;
    Event<int> valueChanged;

    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    /// Chooses an option (clamped to the list), showing it and telling the listeners when it changes.
    void SetValue(int wanted) { Set(wanted, true); }
    void SetValueWithoutNotify(int wanted) { Set(wanted, false); }
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    bool isShown() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    /// The list's item for an option while it is shown; null otherwise.
    GameObject* Item(int index) const;

    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(int wanted, bool notify);
    void Choose(int index);

    int shown_ = -1;
    Ref<GameObject> list_, blocker_;
    std::vector<Ref<GameObject>> items_;
};
