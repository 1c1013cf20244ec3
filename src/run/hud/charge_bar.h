#pragma once
// The run's charge cells, filled over time and spent by items: a weapon costs one cell, a special three. The cells
// fill one after the other, left to right, over unscaled time; a cell that becomes full glows and fades its glow, and
// the last one's filling sounds. While paused nothing fills and no whole charges change; while the settings panel is
// open nothing fills.

#include <memory>
#include <vector>

#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class ProgressBar;
class UiImage;

class ChargeBar : public Component {
public:
    static void Describe(Type<ChargeBar>& type);

    /// Alpha a glow fades to after its cell filled.
    static constexpr float GLOW_ALPHA = 0.4f;

    /// Charges per second of unscaled time.
    float fillRate = 0;
    /// One bar per cell, left to right, each holding its fill 0..1.
    std::vector<Ref<ProgressBar>> progressBars;
    /// One glow per cell.
    std::vector<Ref<UiImage>> glows;

    /// Full cells counted from the left.
    int charges() const;
    /// The sum of all cells' fills.
    float totalChargeAmount() const;
    bool HasCharges(int charges) const { return this->charges() >= charges; }
    /// Adds or removes whole charges; retainProgress keeps the part-filled cell's fill.
    void AdjustCharges(int charges, bool retainProgress);
    void AdjustChargeAmount(float byAmount) { SetChargeAmount(totalChargeAmount() + byAmount); }
    void SetChargeAmount(float amount);
    /// Adds to the cell that is filling.
    void AdjustAmount(float amount);
    void SetColors(const std::vector<Color>& colors);
    const std::vector<Color>& colors() const;

    /// Whether the settings panel holds the cells (nothing fills while it is open); set by the panel, which stands
    /// above this floor.
    static inline bool (*heldByPanel)() = nullptr;

    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    int cellCount() const { return static_cast<int>(progressBars.size()); }
    /// The fill of cell i, 0 for a missing one.
    float fill(int i) const;

    void Created() override;
    void Frame() override;

private:
    void SetFill(int i, float value);
    void Glow(int i);

    std::vector<Color> colors_;
    std::vector<LumoTween::TweenPtr> glowTweens_;
    bool paused_ = false;
};
