#pragma once
// The cast of the buff-kind tests: the item world's player, given a contact sphere, two item slots with their own
// items, a view and a three-cell charge bar; and templates of any kind, made in the world's template store.

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/buffs/buff.h"
#include "run/items/inventory.h"
#include "run/items/item_slot.h"
#include "run/items_kit.h"
#include "run/view/player_view.h"
#include "screens/widgets/progress_bar.h"

class KitItem : public Item {
public:
    static void Describe(::Type<KitItem>& type) { type.Base<Item>(); }
};

class KindWorld : public ItemWorld {
protected:
    KindWorld() {
        PhysicsScene::Install(world);
        GameObject& body = player->gameObject();
        sphere = &body.AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        health->maxHealth = 5;
        health->SetHealth(5);
        Inventory& slots = body.AddComponent<Inventory>();
        weaponSlot = &GameObject::Create("weapon", &body.transform()).AddComponent<ItemSlot>();
        specialSlot = &GameObject::Create("special", &body.transform()).AddComponent<ItemSlot>();
        slots.SetWeaponSlot(weaponSlot);
        slots.SetSpecialSlot(specialSlot);
        player->inventory = &slots;
        ownWeapon = &MakeTemplate<KitItem>("own weapon");
        ownSpecial = &MakeTemplate<KitItem>("own special");
        weaponSlot->SetItemPrefab(ownWeapon);
        specialSlot->SetItemPrefab(ownSpecial);
        view = &GameObject::Create("view", &body.transform()).AddComponent<PlayerView>();
        view->SetPlayer(player);
        for (int i = 0; i < 3; ++i) {
            GameObject& cell = GameObject::Create("cell", &chargeBar->transform());
            chargeBar->progressBars.emplace_back(&cell.AddComponent<ProgressBar>());
        }
    }

    /// A template of one component, kept out of the scene.
    template <class T>
    T& MakeTemplate(const std::string& name) {
        auto made = GameObject::CreateDetached(name);
        T& component = made->AddComponent<T>();
        world.AddRoot(std::move(made), world.templates());
        return component;
    }
    /// A fresh copy of a buff template, as a pick-up, trap or enemy hands it over.
    template <class T>
    T& Copy(const T& prefab) {
        return Content::Instantiate(prefab);
    }
    /// Writes a described number field that the kind keeps to itself (its maximum, its increase).
    template <class T>
    static void SetNumber(T& component, std::string_view field, double value) {
        const MemberInfo* member = TypeOf<T>().FindMember(field);
        ASSERT_TRUE(member && member->setNumber) << field;
        member->setNumber(&component, "", value);
    }
    void FillCharges(int cells) {
        for (int i = 0; i < chargeBar->cellCount(); ++i) chargeBar->progressBars[i]->SetProgress(i < cells ? 1 : 0);
    }

    SphereCollider* sphere = nullptr;
    ItemSlot* weaponSlot = nullptr;
    ItemSlot* specialSlot = nullptr;
    KitItem* ownWeapon = nullptr;
    KitItem* ownSpecial = nullptr;
    PlayerView* view = nullptr;
};
