#pragma once
// Names every interface component type to the member table, so that content can use them.

namespace Interface {
void RegisterTypes();
}
