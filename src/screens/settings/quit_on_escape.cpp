/*
 * Polls for the Escape press once per frame and answers it by raising the world's quit request.
 */
#include "screens/settings/quit_on_escape.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void QuitOnEscape::Describe(Type<QuitOnEscape>& type) { type.Base<Component>(); }

void QuitOnEscape::Frame() {
    if (Input::GetKeyDown(Key::Escape)) World::Current().onQuitRequested.Raise();
}
