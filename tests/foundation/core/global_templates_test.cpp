#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/clock/realtime_stepper.h"
#include "foundation/clock/time_manager.h"
#include "foundation/core/app.h"
#include "foundation/describe_types.h"
#include "platform/scene/content.h"
#include "platform/scene/world.h"
#include "platform/storage/log_capture.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QM_TEST_DATA) / ".." / ".." / "assets";

std::optional<std::string> ReadAsset(const std::string& path) {
    // The saver stands on a floor above this test's; its object stays, empty.
    if (path == "templates/app/singletons_save.yaml") return "name: save\n";
    // So does the roster of heroes.
    if (path == "templates/heroes/roster.yaml") return "name: characters\n";
    // The sound's objects need the audio assets; the music play script covers them.
    if (path == "templates/app/singletons_sound.yaml") return "name: sound\n";
    // So do the advert and purchase managers.
    if (path == "templates/app/singletons_services.yaml") return "name: services\n";
    // The localisation and the settings panel stand above it as well.
    if (path == "templates/app/singletons_localisation.yaml") return "name: localisation\n";
    if (path == "templates/settings/panel.yaml") return "name: settings panel\n";
    // The chest chain stands on the screens' floor.
    if (path == "templates/chests/chain.yaml") return "name: chests\n";
    std::ifstream file(kAssets / path);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(GlobalTemplates, TheStartSceneMakesTheApplicationAndTheLastingManagers) {
    Foundation::DescribeTypes();
    World world;
    Content::SetReader(ReadAsset);
    Content::Install(world);
    LogCapture log;
    world.SetBuildList({"empty"});
    world.LoadScene(0);
    world.Frame(0.02f);
    ASSERT_TRUE(App::instanceExists());
    EXPECT_EQ(App::instance()->gameObject().scene(), &world.persistentScene());
    ASSERT_TRUE(TimeManager::instanceExists());
    Stepper* own = TimeManager::instance()->stepper();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->ignoreGlobalTimescale);
    EXPECT_EQ(own->gameObject().scene(), &world.persistentScene()) << "plain clocks only on the lasting object";
    RealtimeStepper* realtime = RealtimeStepper::instance();
    ASSERT_NE(realtime, nullptr);
    EXPECT_EQ(realtime->gameObject().transform().parent(), &BaseScene::singletons->transform())
        << "the template's clock, not one made on demand";
    EXPECT_FALSE(log.Has(LogKind::Info, {"An instance of RealtimeStepper is needed"}));
    EXPECT_EQ(log.Count(LogKind::Error), 0);

    Ref<GameObject> app = BaseScene::app;
    world.LoadScene(0);
    world.Frame(0.02f);
    EXPECT_EQ(BaseScene::app, app) << "made once";
    Content::SetReader({});
}

}  // namespace
