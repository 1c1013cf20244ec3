/*
 * Keeps the charge in the progress bars themselves: there is no separate counter, and charges and
 * totals are worked out from the fills on demand. Frame first matches each glow to its cell's
 * fill, then adds the charge for the elapsed time, so a cell filled by that step lights up in the
 * next Frame. Spending and setting write only fills; the glows follow by the same route.
 */
#include "run/hud/charge_bar.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/x_color.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_image.h"
#include "screens/widgets/progress_bar.h"

void ChargeBar::Describe(Type<ChargeBar>& type) {
    type.Base<Component>()
        .Field("fillRate", &ChargeBar::fillRate)
        .Field("progressBars", &ChargeBar::progressBars)
        .Field("glows", &ChargeBar::glows)
        .Field("colors", &ChargeBar::colors_)
        .Field("paused", &ChargeBar::paused_)
        .Property("charges", [](const ChargeBar& bar) { return bar.charges(); })
        .Action("SetChargeAmount", &ChargeBar::SetChargeAmount);
}

// One empty slot per glow, so a fade and its glow share an index.
void ChargeBar::Created() { glowTweens_.assign(glows.size(), nullptr); }

float ChargeBar::fill(int i) const {
    if (i < 0 || i >= cellCount()) return 0;
    const ProgressBar* bar = progressBars[static_cast<size_t>(i)].get();
    return bar ? bar->progress() : 0;
}

void ChargeBar::SetFill(int i, float value) {
    if (i < 0 || i >= cellCount()) return;
    if (ProgressBar* bar = progressBars[static_cast<size_t>(i)].get()) bar->SetProgress(value);
}

// Counting stops at the first cell that is not full: fills of 1, 0.5 and 1 make one charge, though
// the total is 2.5.
int ChargeBar::charges() const {
    for (int i = 0; i < cellCount(); ++i)
        if (fill(i) < 1) return i;
    return cellCount();
}

float ChargeBar::totalChargeAmount() const {
    float total = 0;
    for (int i = 0; i < cellCount(); ++i) total += fill(i);
    return total;
}

void ChargeBar::AdjustCharges(int change, bool retainProgress) {
    if (paused_) return;
    const int cells = cellCount();
    if (cells == 0) return;
    const int have = charges();
    // With every cell full the remembered fill is the last, full cell's.
    const float partFill = fill(std::clamp(have, 0, cells - 1));
    // Fills of 1, 1 and 0.4 with a change of -1 give a count of 1: the cells become 1, 0.4 and 0
    // with retainProgress, or 1, 0 and 0 without.
    const int count = std::clamp(have + change, 0, cells);
    for (int i = 0; i < cells; ++i) {
        if (i < count)
            SetFill(i, 1);
        else if (i == count && retainProgress)
            SetFill(i, partFill);
        else
            SetFill(i, 0);
    }
}

// An amount of 2.4 on three cells fills the first two and sets the third to 0.4. Pausing does not
// block this, unlike AdjustCharges and AdjustAmount.
void ChargeBar::SetChargeAmount(float amount) {
    const int cells = cellCount();
    amount = std::clamp(amount, 0.0f, static_cast<float>(cells));
    const float whole = std::floor(amount);
    const int full = static_cast<int>(whole);
    for (int i = 0; i < full; ++i) SetFill(i, 1);
    // The cells right of the part-filled one keep what they hold.
    if (full < cells) SetFill(full, amount - whole);
}

void ChargeBar::AdjustAmount(float amount) {
    if (paused_ || (heldByPanel && heldByPanel())) return;
    // The overflow of one cell is not carried into the next.
    for (int i = 0; i < cellCount(); ++i)
        if (fill(i) < 1) {
            // The cap at exactly 1 matters: Frame lights a glow only when the fill equals 1.
            SetFill(i, std::min(fill(i) + amount, 1.0f));
            return;
        }
}

void ChargeBar::SetColors(const std::vector<Color>& newColors) {
    for (auto& tween : glowTweens_)
        if (tween) tween->Finish();
    colors_ = newColors;
    // Stops at the shorter of cells and colours; cells without a new colour keep their old one.
    for (int i = 0; i < cellCount() && i < static_cast<int>(colors_.size()); ++i) {
        const Color& color = colors_[static_cast<size_t>(i)];
        if (ProgressBar* bar = progressBars[static_cast<size_t>(i)].get())
            if (UiImage* fillImage = bar->progressPanel.get()) fillImage->color = color;
        // Only the hue changes; the glow keeps its present alpha, so a faded glow does not flare
        // up.
        if (i < static_cast<int>(glows.size()))
            if (UiImage* glow = glows[static_cast<size_t>(i)].get())
                glow->color = XColor::GetTransparent(color, glow->color.a);
    }
}

const std::vector<Color>& ChargeBar::colors() const { return colors_; }

// Needs a valid index and a glow that is set; Frame checks both before calling.
void ChargeBar::Glow(int i) {
    UiImage* glow = glows[static_cast<size_t>(i)].get();
    glow->gameObject().SetActive(true);
    if (i < static_cast<int>(colors_.size())) glow->color = colors_[static_cast<size_t>(i)];
    // The glow list may have grown since Created sized the slots.
    if (glowTweens_.size() < glows.size()) glowTweens_.resize(glows.size());
    // A fade left from an earlier filling is stopped first, or two would write the same alpha.
    if (auto& previous = glowTweens_[static_cast<size_t>(i)]) previous->Stop(true);
    Ref<UiImage> target = glow;
    auto fade = std::make_shared<LumoTween::FloatValueUpdater>(1.0f, GLOW_ALPHA, [target](const float& alpha) {
        if (UiImage* image = target.get()) image->color.a = alpha;
    });
    glowTweens_[static_cast<size_t>(i)] = LumoTween::Tween::Make(fade, 2, EaseFunctions::easeOutCubic);
    if (i == cellCount() - 1)
        if (SoundEffects* sounds = SoundEffects::instance())
            sounds->PlaySound("charge complete3", transform().position());
}

void ChargeBar::Frame() {
    const int glowCount = std::min(cellCount(), static_cast<int>(glows.size()));
    for (int i = 0; i < glowCount; ++i) {
        UiImage* glow = glows[static_cast<size_t>(i)].get();
        if (!glow) continue;
        const float cellFill = fill(i);
        // The glow's active flag doubles as the memory that this filling was already announced.
        // Glow therefore runs once per filling, and again only after the fill has dropped below 1
        // and the glow was switched off.
        const bool lit = glow->gameObject().activeSelf();
        if (cellFill == 1 && !lit)
            Glow(i);
        else if (cellFill < 1 && lit)
            glow->gameObject().SetActive(false);
    }
    // A fillRate of 0.5 over a 0.02 second frame adds 0.01 of a cell.
    AdjustAmount(fillRate * World::Current().unscaledDeltaTime());
}
