/*
 * Makes sure the save has a character to play, then goes straight to the run scene. A save that
 * already owns one keeps its selection.
 */
#include "screens/scenes/start_run.h"

#include "foundation/core/app.h"
#include "foundation/core/base_scene.h"
#include "platform/scene/type.h"
#include "progression/save/storage.h"

void StartRun::Describe(Type<StartRun>& type) { type.Base<Component>(); }

void StartRun::Started() {
    Save& save = Storage::instance().save();
    if (!save.HasACharacter()) {
        save.AddCharacter(Character::Ninja);
        save.SetCurrentCharacter(Character::Ninja);
        save.MarkSignificantChange();
    }
    // Set before the load, so the run scene finds the character select as the scene it came from.
    BaseScene::SetCurrentScene(BaseScene::Scene::CharacterSelect);
    App::LoadScene(BaseScene::Scene::Main);
}
