#pragma once

#include <vector>

#include "framework/ui/base_popup.h"
#include "levelplay/boosters/item_type.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

struct ConvertCoinPopupParam : BaseViewParam {
    explicit ConvertCoinPopupParam(Game::ItemType type) : ItemType(type) {}

    Game::ItemType ItemType;
};

/// Sells one booster for coins, or gives it for a rewarded ad. The level's countdown waits meanwhile.
class ConvertCoinPopup final : public BasePopup {
public:
    static void Describe(Type<ConvertCoinPopup>& type);

    /// The price of the booster of this opening.
    int CoinPerItem() const;

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

private:
    void OnCreate() override;
    void OnConvertByAdButtonClick();
    void OnConvertByCoinButtonClick();
    void OnClickCloseButton();
    /// Opens the claim popup, which credits one booster of the type.
    void GiveBooster();

    Ref<Button> btnClose;
    Ref<Button> btnConvertByAd;
    Ref<Button> btnConvertByCoin;
    Ref<Text> textCoin;
    std::vector<Ref<Object>> _items;

    Game::ItemType _itemType = Game::ItemType::Hint;
};

}  // namespace Qelta::Game
