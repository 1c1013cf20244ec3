#pragma once
// Copying object trees, which both instantiation and a document's `from` start with: the copy is detached (in no
// scene, not awake), and the references inside it are re-pointed in a second step, once the whole copy exists.

#include <functional>
#include <memory>

#include "platform/scene/codec.h"
#include "platform/scene/game_object.h"

/// A detached copy of `original` and everything under it: name, tag, layer, active flag and local placement of each
/// object; each component made fresh with its fields and enabled flag copied. Every object and component of the
/// original is entered in `table` with its copy. `copied` is told of each pair of components, original first.
std::unique_ptr<GameObject> CopyTree(const GameObject& original, RemapTable& table,
                                     const std::function<void(const Component&, Component&)>& copied = {});

/// The same onto `to`, an empty object that already has its name and its place.
void CopyTreeInto(const GameObject& original, GameObject& to, RemapTable& table,
                  const std::function<void(const Component&, Component&)>& copied = {});

/// Re-points every reference held by the components of the tree through `table`; references it does not name stay.
void RemapTree(GameObject& root, const RemapTable& table);
