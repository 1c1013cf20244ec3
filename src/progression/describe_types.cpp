#include "progression/describe_types.h"

#include "foundation/core/base_scene.h"
#include "foundation/core/live_instances.h"
#include "platform/scene/type.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/auto_save.h"
#include "progression/save/storage.h"

void Progression::DescribeTypes() {
    TypeOf<AutoSave>();
    TypeOf<CharacterPrefabs>();
    LiveInstances::Register(TypeOf<Save>(), []() -> void* { return &Storage::instance().save(); });
    LiveInstances::Register(TypeOf<CharacterStats>(),
                            []() -> void* { return Storage::instance().save().GetCurrentCharacter(); });
    // Asking for the state makes the keeper, which reads the file: the first scene's start-up step does it right
    // after making the global objects, so the roster exists for a new game.
    BaseScene::upgradeSave = [] { Storage::instance().save().UpdateTo1_1(); };
}
