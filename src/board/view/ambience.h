#pragma once
// Carries the air and light of the environment under construction into the scene: the fog colour, the sun's
// intensity and colour, and the ambient intensity and colour blend from the place left behind to the new one as rows of
// the new place are built (changeRate per row), and the scene's values ease towards that blend every frame, closing the
// scaled frame time's share of the gap. Intensities within 0.01 of their target are left alone.

#include "board/view/game_board_view.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Light;
class SceneLighting;

class Ambience : public Component {
public:
    static void Describe(Type<Ambience>& type);

    static constexpr float threshold = 0.01f;

    /// Share of the blend gained per row of the new environment built.
    float changeRate = 1;
    /// Fog distances written every frame, in world units.
    float fogStart = 0;
    float fogEnd = 0;
    Ref<GameBoardView> boardView;
    Ref<Light> sun;

    Color fogColor;
    float sunIntensity = 1;
    float ambientIntensity = 1;
    Color previousFogColor;
    float previousSunIntensity = 1;
    float previousAmbientIntensity = 1;
    Color sunColor{1, 1, 1, 1};
    Color ambientColor{1, 1, 1, 1};
    Color previousSunColor{1, 1, 1, 1};
    Color previousAmbientColor{1, 1, 1, 1};
    /// The sun's and the ambient colour as the scene had them, for places that keep them.
    Color sceneSunColor{1, 1, 1, 1};
    Color sceneAmbientColor{1, 1, 1, 1};

    /// Targets become `to`'s values; the start of the blend stays.
    void ChangeEnvironment(const GameBoardView::Environment& to);
    /// The blend runs from `from`'s values to `to`'s.
    void ChangeEnvironment(const GameBoardView::Environment& from, const GameBoardView::Environment& to);

    /// The blend factor now, 0..1.
    float blend() const;

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

private:
    void OnChange(const GameBoardView::Environment& from, const GameBoardView::Environment& to) {
        ChangeEnvironment(from, to);
    }
};
