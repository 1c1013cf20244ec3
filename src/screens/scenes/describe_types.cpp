/*
 * Calls TypeOf for the two scene controllers and for the run's HUD components, so that the content
 * reader knows them. A new component type for these screens needs its own line here before scene
 * content can use it.
 */
#include "screens/scenes/describe_types.h"

#include "platform/scene/type.h"
#include "screens/scenes/hud/currency_view.h"
#include "screens/scenes/hud/health_bar.h"
#include "screens/scenes/hud/points_emitter.h"
#include "screens/scenes/hud/points_text.h"
#include "screens/scenes/hud/score_view.h"
#include "screens/scenes/hud/scoreboard.h"
#include "screens/scenes/main_scene.h"
#include "screens/scenes/start_run.h"

void Scenes::DescribeTypes() {
    TypeOf<MainScene>();
    TypeOf<StartRun>();

    // hud: the run's counters and floating numbers
    TypeOf<PointsText>();
    TypeOf<PointsEmitter>();
    TypeOf<CoinTextEmitter>();
    TypeOf<KeyTextEmitter>();
    TypeOf<ScoreView>();
    TypeOf<HealthBar>();
    TypeOf<CurrencyView>();
    TypeOf<Scoreboard>();
    TypeOf<WideScreenUiTop>();
}
