/*
 * Maps each kind of goods to its getter, setter and change event in `UserData`, so that counters
 * and payouts handle all kinds with the same code. The public functions look up the row and work
 * through it.
 */
#include "shell/claim/goods.h"

#include <array>

#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

struct Account {
    int (UserData::*get)() const;
    void (UserData::*set)(int);
    Event<int>& onChanged;
};

const Account& AccountOf(Goods goods) {
    // The rows stand in the order of `Goods`, whose value is the index, so a new kind needs its
    // row at the same place. `FreezeTimer`, for example, is 3 and picks the fourth row.
    static constexpr std::array<Account, GoodsCount> Accounts{{
        {&UserData::Coin, &UserData::SetCoin, UserData::OnCoinChanged},
        {&UserData::Hint, &UserData::SetHint, UserData::OnHintChanged},
        {&UserData::Compass, &UserData::SetCompass, UserData::OnCompassChanged},
        {&UserData::FreezeTimer, &UserData::SetFreezeTimer, UserData::OnFreezeTimerChanged},
        {&UserData::RemoveTimer, &UserData::SetRemoveTimer, UserData::OnRemoveTimerChanged},
        {&UserData::BonusTime, &UserData::SetBonusTime, UserData::OnBonusTimeChanged},
    }};
    return Accounts[static_cast<size_t>(goods)];
}

}  // namespace

int BalanceOf(Goods goods) {
    return std::invoke(AccountOf(goods).get, UserData::I());
}

void SetBalanceOf(Goods goods, int balance) {
    std::invoke(AccountOf(goods).set, UserData::I(), balance);
}

Event<int>& OnBalanceChanged(Goods goods) {
    return AccountOf(goods).onChanged;
}

}  // namespace Qelta::Game
