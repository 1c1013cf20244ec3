/*
 * Registers the watcher with Component as base, adding no fields.
 */
#include "foundation/core/value_change_watcher.h"

#include "platform/scene/type.h"

void ValueChangeWatcher::Describe(Type<ValueChangeWatcher>& type) { type.Base<Component>(); }
