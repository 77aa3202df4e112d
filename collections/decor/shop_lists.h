#pragma once

#include <functional>
#include <vector>

#include "engine/ui/lists/scroll_list.h"
#include "framework/prelude.h"
#include "shell/config/free_mode_config.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

using ItemTab = FreeModeConfig::ItemTab;

/// A thing of the shop: its picture and price. Tapping it buys it.
class FreeItemCell final : public Component {
public:
    static void Describe(Type<FreeItemCell>& type);

    void ShowItem(int id, const Asset<Sprite>& sprite, int price, std::function<void(int)> select);

private:
    void OnCreate() override;

    Ref<Image> _imgItem;
    Ref<Text> _txtPrice;
    Ref<Button> _btnSelect;
    std::function<void(int)> _select;
    int _id = 0;
};

/// A kind of thing in storage: its picture and count. Tapping it takes one out.
class StorageItemCell final : public Component {
public:
    static void Describe(Type<StorageItemCell>& type);

    void ShowItem(int id, ItemTab tab, const Asset<Sprite>& sprite, int amount,
                  std::function<void(int, ItemTab)> select);

private:
    void OnCreate() override;

    Ref<Image> _imgItem;
    Ref<Text> _txtAmount;
    Ref<Button> _btnSelect;
    std::function<void(int, ItemTab)> _select;
    int _id = 0;
    ItemTab _tab = ItemTab::None;
};

/// The shop's row of things.
class ItemScrollView final : public Component, public IScrollListSource {
public:
    struct Entry {
        int id = 0;
        Asset<Sprite> sprite;
        int price = 0;
    };

    static void Describe(Type<ItemScrollView>& type);

    /// Starts again at the first.
    void ShowScroll(std::vector<Entry> items, std::function<void(int)> selectItem);

    int CellCount() const override { return static_cast<int>(_items.size()); }
    float CellSize(int) const override { return _cellSize; }
    Component& CellAt(int index) override;

private:
    void OnCreate() override;

    Ref<ScrollList> _scroller;
    TemplateOf<FreeItemCell> _cell;
    Ref<Object> _empty;  ///< shown when nothing is listed
    float _cellSize = 225;
    std::vector<Entry> _items;
    std::function<void(int)> _selectItem;
};

/// The row of what is in storage.
class StorageScrollView final : public Component, public IScrollListSource {
public:
    struct Entry {
        int id = 0;
        ItemTab tab = ItemTab::None;
        Asset<Sprite> sprite;
        int amount = 0;
    };

    static void Describe(Type<StorageScrollView>& type);

    /// Keeps the place in the row, or starts again at the first.
    void ShowScroll(std::vector<Entry> items, std::function<void(int, ItemTab)> selectItem,
                    bool keepPosition);

    int CellCount() const override { return static_cast<int>(_items.size()); }
    float CellSize(int) const override { return _cellSize; }
    Component& CellAt(int index) override;

private:
    void OnCreate() override;

    Ref<ScrollList> _scroller;
    TemplateOf<StorageItemCell> _cell;
    Ref<Object> _empty;
    float _cellSize = 225;
    std::vector<Entry> _items;
    std::function<void(int, ItemTab)> _selectItem;
};

}  // namespace Qelta::Game
