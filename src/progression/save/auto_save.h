#pragma once
// The automatic saver, a global manager: it writes a changed state once at least `saveCooldown` seconds of game time
// (scaled, so it stands still while paused) have passed since its last write, before every scene load and at quit.
// It asks the keeper for a cloud restore when the player becomes signed in and when the network comes back.
//
// At quit it writes always, and only once the scene and its cards have ended: what their teardown changes (the run
// scene completes challenges when it goes) is in the file. The world calls its Destroyed after the scene's objects;
// the host calls AfterQuit once the world has gone, for what the objects destroyed after it changed.

#include <limits>

#include "foundation/core/singleton.h"
#include "foundation/core/toggler.h"

class AutoSave : public Singleton<AutoSave> {
public:
    static void Describe(Type<AutoSave>& type);

    /// Seconds of game time between two timed writes.
    float saveCooldown = 5;
    /// Seconds of game time at the last write by this saver.
    double previousSaveTime = std::numeric_limits<float>::lowest();

    double timeSinceSave() const;
    /// Writes the state when it is marked changed.
    void TrySave();

    void Created() override;
    void Frame() override;
    void Quitting() override;
    void Destroyed() override;

    /// For the host, once the world has quit: writes what changed after the saver's own quit write.
    static void AfterQuit();

private:
    void BeforeLoadScene();
    void OnNetConnectionChange(bool hasConnection);

    Toggler authenticatedToggle_;
    bool quitting_ = false;
    static inline bool wroteAtQuit_ = false;
};
