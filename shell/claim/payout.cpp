/*
 * Credits goods at once while the counters stay on the old numbers until an animation lets go.
 * `HeldBack` sums what living payouts still hide: `Grant` adds to it and `Reveal` subtracts.
 * Moving, splitting and joining payouts leave the sum alone, so each amount is released exactly
 * once.
 */
#include "shell/claim/payout.h"

#include <algorithm>
#include <limits>

#include "framework/save/save_manager.h"

namespace Qelta::Game {
namespace {

/// The sum of all living payouts.
struct HeldBack {
    std::array<int, GoodsCount> amounts{};
};

size_t IndexOf(Goods goods) {
    return static_cast<size_t>(goods);
}

}  // namespace

Payout Payout::Grant(std::initializer_list<Lot> lots) {
    Payout payout;
    for (const auto [goods, offered] : lots) {
        const int balance = BalanceOf(goods);
        // Cut to the room that is left: with a balance 10 below the largest `int`, an offer of 50
        // becomes 10. A negative balance counts as 0 here, or the subtraction would overflow.
        const int amount = std::clamp(offered, 0, std::numeric_limits<int>::max() - std::max(balance, 0));
        // Held back before the balance changes, so that the counters, which hear of that, stand still.
        payout._amounts[IndexOf(goods)] += amount;
        Service<HeldBack>().amounts[IndexOf(goods)] += amount;
        SetBalanceOf(goods, balance + amount);
    }
    SaveManager::I().Save();
    return payout;
}

int Payout::ShownBalanceOf(Goods goods) {
    // What is held back can be spent already.
    const int heldBack = Service<HeldBack>().amounts[IndexOf(goods)];
    // With a balance of 30 and 50 held back this gives 0, not -20.
    return std::max(BalanceOf(goods), heldBack) - heldBack;
}

// The source is emptied, so its destructor doesn't release the same amounts again.
Payout::Payout(Payout&& other) noexcept : _amounts(std::exchange(other._amounts, {})) {}

Payout& Payout::operator=(Payout other) noexcept {
    // `other` leaves with the old amounts, and its destructor reveals them.
    std::swap(_amounts, other._amounts);
    return *this;
}

int Payout::AmountOf(Goods goods) const {
    return _amounts[IndexOf(goods)];
}

Payout Payout::Take(Goods goods) {
    Payout part;
    std::swap(part._amounts[IndexOf(goods)], _amounts[IndexOf(goods)]);
    return part;
}

void Payout::Add(Payout other) {
    for (size_t i = 0; i < GoodsCount; ++i) _amounts[i] += std::exchange(other._amounts[i], 0);
}

void Payout::Reveal() {
    // An empty payout, such as one moved from, raises no event.
    if (_amounts == decltype(_amounts){}) return;
    for (size_t i = 0; i < GoodsCount; ++i) Service<HeldBack>().amounts[i] -= std::exchange(_amounts[i], 0);
    OnRevealed.Raise();
}

}  // namespace Qelta::Game
