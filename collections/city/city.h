#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "collections/city/item_on_base.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

struct CityData;

/// One city's page in the city popup: its picture with a place for each piece, and its chest.
class City final : public Component {
public:
    struct Actions {
        std::function<bool(int pieceID)> isFound;
        ItemOnBase::Place place;
        ItemOnBase::ShowDetail showDetail;
    };
    /// With whether the city is clear.
    using OnClickChest = std::function<void(bool isClear)>;

    static void Describe(Type<City>& type);

    /// "mm:ss" of a wait, and "h:mm:ss" from an hour on; a part of a second counts as a whole one.
    static std::string CountdownText(int64_t ticks);

    const std::vector<int>& ItemRequirement() const { return itemRequirement; }
    /// Sets up every slot. Without saved data they stay empty.
    void Show(const CityData* data, Actions actions);
    void ShowChest(int reward, bool isClear, int64_t nextTimeToClaim, OnClickChest onClickChest);
    /// The chest is granted: it opens, and takes no more taps until the page is shown again.
    void OpenChest();
    bool IsReady() const { return _isReady; }

    Ref<Image> CoinImageParent() const { return _coinImageParent; }
    Ref<RectTransform> RandomRect() const { return _randomRect; }
    Ref<RectTransform> RandomRect2() const { return _randomRect2; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void BecomeReady();
    void OnChestClick();

    Ref<Button> _btnChest;
    Ref<Object> _fxReady;
    Ref<Animator> _chestAnimator;
    Ref<Object> _pnlCountDown;
    Ref<Text> _txtCountDown;
    Ref<Object> _pnlLock;
    Ref<Object> _pnlCoin;
    Ref<Text> _txtCoin;
    Ref<Image> _coinImageParent;
    Ref<RectTransform> _randomRect;
    Ref<RectTransform> _randomRect2;
    std::vector<int> itemRequirement;
    std::vector<Ref<ItemOnBase>> _itemOnBases;

    OnClickChest _onClickChest;
    int64_t _nextTimeToClaim = 0;  // local-clock ticks
    bool _isReady = false;
    bool _isOpening = false;
    bool _isUnlock = false;
};

}  // namespace Qelta::Game
