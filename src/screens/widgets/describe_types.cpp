/*
 * Gathers the widget types in one function, so that a single call makes them all known to the
 * loader.
 */
#include "screens/widgets/describe_types.h"

#include "platform/scene/type.h"
#include "screens/widgets/better_button.h"
#include "screens/widgets/formatted_text.h"
#include "screens/widgets/link.h"
#include "screens/widgets/non_drawing_graphic.h"
#include "screens/widgets/number_animator.h"
#include "screens/widgets/overlay.h"
#include "screens/widgets/platform_image_source.h"
#include "screens/widgets/progress_bar.h"
#include "screens/widgets/scroll_rect_animator.h"
#include "screens/widgets/shadow_button.h"
#include "screens/widgets/special_overlay.h"
#include "screens/widgets/spinner.h"
#include "screens/widgets/text_animator.h"
#include "screens/widgets/toggle_button.h"
#include "screens/widgets/value_change_watcher.h"

// The results of TypeOf are dropped, as the calls are made for the describing alone. A widget
// added to this list needs its full definition, hence its header above; a forward declaration
// would not do, because its Describe has to be called.
void Widgets::DescribeTypes() {
    TypeOf<ProgressBar>();
    TypeOf<ProgressBar2>();
    TypeOf<TextAnimator>();
    TypeOf<TextChangeWatcher>();
    TypeOf<InteractableChangeWatcher>();
    TypeOf<ScrollRectAnimator>();
    TypeOf<Spinner>();
    TypeOf<NumberAnimator>();
    TypeOf<BetterButton>();
    TypeOf<ShadowButton>();
    TypeOf<ToggleButton>();
    TypeOf<Overlay>();
    TypeOf<SpecialOverlay>();
    TypeOf<FormattedText>();
    TypeOf<PlatformImageSource>();
    TypeOf<Link>();
    TypeOf<NonDrawingGraphic>();
}
