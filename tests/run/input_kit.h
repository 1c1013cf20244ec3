#pragma once
// A world for the run's input and enemy tests: a default clock that the test steps by hand (the clock kit's), a
// board without cells at the origin (the run kit's board maker) and a player with two item slots, and a stand-in
// controllable that records what reaches it.

#include <gtest/gtest.h>

#include <vector>

#include "board/game_board.h"
#include "foundation/clock_kit.h"
#include "platform/input/input.h"
#include "run/health/has_health.h"
#include "run/input/controllable.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"
#include "run/player/player.h"
#include "run/run_kit.h"

/// Records the hops and item questions that reach it; answers item questions with `allowItems`.
struct RecordingControllable : Component, Controllable {
    static void Describe(Type<RecordingControllable>& type) { type.Base<Component>(); }
    std::vector<Index2> moves;
    std::vector<const Item*> asked;
    bool allowItems = true;
    bool CanUseItem(const Item& item) override {
        asked.push_back(&item);
        return allowItems;
    }
    void Move(Index2 delta) override { moves.push_back(delta); }
};

struct PlainItem : Item {
    static void Describe(::Type<PlainItem>& type) { type.Base<Item>(); }
};

class InputWorld : public ClockWorld {
protected:
    InputWorld() {
        Input::Reset();
        Input::SetScreen(800, 600, 0);
        board = &MakeSharedBoard<GameBoardEmpty>([](GameBoardEmpty& empty) { empty.cellSize = 3; });

        GameObject& hero = GameObject::Create("hero");
        hero.SetTag("Player");
        hero.AddComponent<HasHealth>();
        player = &hero.AddComponent<Player>();
        Inventory& inventory = hero.AddComponent<Inventory>();
        weaponSlot = &GameObject::Create("weapon slot").AddComponent<ItemSlot>();
        specialSlot = &GameObject::Create("special slot").AddComponent<ItemSlot>();
        weapon = &GameObject::Create("shuriken").AddComponent<PlainItem>();
        special = &GameObject::Create("teleport").AddComponent<PlainItem>();
        special->type = Item::Type::Special;
        weaponSlot->SetItemPrefab(weapon);
        specialSlot->SetItemPrefab(special);
        inventory.SetWeaponSlot(weaponSlot);
        inventory.SetSpecialSlot(specialSlot);
        player->inventory = &inventory;
        Piece::SetPlayer(player);

        target = &GameObject::Create("target").AddComponent<RecordingControllable>();
    }
    ~InputWorld() override {
        Piece::SetPlayer(nullptr);
        Piece::SetBoard(nullptr);
        Input::Reset();
    }

    /// One frame of `seconds`, with the input queued since the last one.
    void Frame(float seconds = 1.0f / 60) {
        Input::BeginFrame();
        world.Frame(seconds);
    }
    void Press(Key key) {
        Input::QueueKey(key, true);
        Input::QueueKey(key, false);
    }
    /// Places the player on a cell, both its stored index and its position.
    void PutPlayer(Index2 cell) {
        player->index = cell;
        player->transform().SetPosition(board->GetCellPosition(cell, false));
    }

    GameBoard* board = nullptr;
    Player* player = nullptr;
    ItemSlot* weaponSlot = nullptr;
    ItemSlot* specialSlot = nullptr;
    Item* weapon = nullptr;
    Item* special = nullptr;
    RecordingControllable* target = nullptr;
};
