#include "screens/scenes/describe_types.h"

#include "platform/scene/type.h"
#include "screens/scenes/hud/currency_view.h"
#include "screens/scenes/hud/points_emitter.h"
#include "screens/scenes/hud/points_text.h"
#include "screens/scenes/hud/score_view.h"
#include "screens/scenes/hud/scoreboard.h"

void Scenes::DescribeTypes() {
    // hud: the run's counters and floating numbers
    TypeOf<PointsText>();
    TypeOf<PointsEmitter>();
    TypeOf<CoinTextEmitter>();
    TypeOf<KeyTextEmitter>();
    TypeOf<ScoreView>();
    TypeOf<CurrencyView>();
    TypeOf<Scoreboard>();
    TypeOf<WideScreenUiTop>();
}
