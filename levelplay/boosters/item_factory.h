#pragma once

#include <map>

#include "levelplay/boosters/base_item.h"

namespace Qelta::Game {

/// Makes boosters from the templates that start-up has registered.
class ItemFactory {
public:
    /// Replaces what the type had before.
    static void Register(ItemType type, TemplateOf<BaseItem> booster) {
        Service<ItemFactory>().Items[type] = std::move(booster);
    }

    /// Throws if the type isn't registered.
    static BaseItem& Create(ItemType type, Object* parent = nullptr) {
        return Service<ItemFactory>().Items[type].Instantiate(parent);
    }

private:
    std::map<ItemType, TemplateOf<BaseItem>> Items;
};

}  // namespace Qelta::Game
