#include "run/items/item.h"

#include "run/player/player.h"

Player* Item::player() const { return player_.get(); }

void Item::Use(Player*) {}

void Item::SetPlayer(Player*) {}

void Item::OnSheath() {}

std::string Item::description() const { return {}; }

std::string Item::purchasableName() const { return {}; }

void RetainedItem::Reset() {}

void RetainedItem::OnComplete() {}
