/*
 * Calls TypeOf for the components of the results screen; a new one needs its own line here before
 * content can name it.
 */
#include "screens/results/describe_types.h"

#include "platform/scene/type.h"
#include "screens/results/boost_panel_simple.h"
#include "screens/results/high_score_breakdown.h"
#include "screens/results/results_preview.h"
#include "screens/results/stats_breakdown.h"
#include "screens/results/xp_bar.h"

void Results::DescribeTypes() {
    TypeOf<BoostPanelSimple>();
    TypeOf<HighScoreBreakdown>();
    TypeOf<ResultsPreview>();
    TypeOf<StatsBreakdown>();
    TypeOf<XpBar>();
}
