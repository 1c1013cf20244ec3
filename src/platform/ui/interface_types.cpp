/*
 * Passes the interface's component types to TypeOf in one list, which Interface::Install runs at
 * start-up before it sets the sprite loader.
 */
#include "platform/ui/interface_types.h"

#include "platform/scene/type.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_image.h"

// A new component type that content should name needs its line here. WorldCanvasLayer is
// registered by Install instead, beside the drawing code that defines it. LayoutGroup and
// LinearLayoutGroup have no line of their own: the concrete groups name them as bases in their
// Describe functions.
void Interface::RegisterTypes() {
    TypeOf<RectTransform>();
    TypeOf<Canvas>();
    TypeOf<CanvasGroup>();
    TypeOf<Mask>();
    TypeOf<Graphic>();
    TypeOf<UiImage>();
    TypeOf<RawImage>();
    TypeOf<Text>();
    TypeOf<Shadow>();
    TypeOf<Outline>();
    TypeOf<LayoutElement>();
    TypeOf<HorizontalLayoutGroup>();
    TypeOf<VerticalLayoutGroup>();
    TypeOf<GridLayoutGroup>();
    TypeOf<ContentSizeFitter>();
    TypeOf<EventSystem>();
    TypeOf<EventTrigger>();
    TypeOf<Selectable>();
    TypeOf<Button>();
    TypeOf<Toggle>();
    TypeOf<ToggleGroup>();
    TypeOf<Slider>();
    TypeOf<ScrollRect>();
    TypeOf<Scrollbar>();
    TypeOf<Dropdown>();
    TypeOf<InputField>();
}
