/*
 * The timed and scene-load triggers both go through TrySave, which writes a changed state and
 * restarts the cooldown, while the writes at quit are local ones made without it. Created hooks
 * the saver to the app's events and Destroyed unhooks it. A second instance neither listens nor
 * polls, so there is one writer at a time.
 */
#include "progression/save/auto_save.h"

#include "foundation/core/app.h"
#include "platform/host/games_service.h"
#include "platform/scene/world.h"
#include "progression/save/storage.h"

void AutoSave::Describe(Type<AutoSave>& type) {
    type.Base<Singleton<AutoSave>>()
        .Field("saveCooldown", &AutoSave::saveCooldown)
        .Property("timeSinceSave", [](const AutoSave& a) { return a.timeSinceSave(); })
        .Action("TrySave", &AutoSave::TrySave);
}

// Before the first write previousSaveTime is the lowest float, so the result is huge and the first
// change need not wait for the cooldown.
double AutoSave::timeSinceSave() const { return Time::time() - previousSaveTime; }

void AutoSave::TrySave() {
    if (!Storage::instanceExists() || !Storage::instance().save().hasSignificantChanges()) return;
    Storage::instance().Write();
    // Skipped when nothing has changed, so after a quiet spell longer than the cooldown the next
    // change is written by the next Frame.
    previousSaveTime = Time::time();
}

void AutoSave::Created() {
    Singleton<AutoSave>::Created();
    if (instance() != this) return;
    authenticatedToggle_.AddToggleListener([](bool signedIn) {
        if (signedIn && Storage::instanceExists()) Storage::instance().RestoreFromCloud();
    });
    App::onNetConnectionChange.Add(this, &AutoSave::OnNetConnectionChange);
    App::beforeLoadScene.Add(this, &AutoSave::BeforeLoadScene);
}

void AutoSave::Frame() {
    if (instance() != this) return;
    authenticatedToggle_.SetToggled(GamesService::Current().isSignedIn());
    if (saveCooldown <= timeSinceSave()) TrySave();
}

void AutoSave::Quitting() { quitting_ = true; }

void AutoSave::Destroyed() {
    App::onNetConnectionChange.Remove(this, &AutoSave::OnNetConnectionChange);
    App::beforeLoadScene.Remove(this, &AutoSave::BeforeLoadScene);
    // The world destroys the scene's objects before the lasting ones: the scene has ended by now.
    if (quitting_ && instance() == this && Storage::instanceExists()) {
        Storage::instance().WriteLocal();
        wroteAtQuit_ = true;
    }
}

void AutoSave::AfterQuit() {
    // The mark is static because the saver object is already destroyed when the host calls this.
    if (!wroteAtQuit_ || !Storage::instanceExists()) return;
    if (Storage::instance().save().hasSignificantChanges()) Storage::instance().WriteLocal();
}

void AutoSave::BeforeLoadScene() { TrySave(); }

void AutoSave::OnNetConnectionChange(bool hasConnection) {
    if (hasConnection && Storage::instanceExists()) Storage::instance().RestoreFromCloud();
}
