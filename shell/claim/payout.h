#pragma once

#include <array>
#include <initializer_list>

#include "shell/claim/goods.h"

namespace Qelta::Game {

/// Goods that are the player's already, and saved, but that the counters don't show yet. An animation holds
/// one until its icons land; dropping it in any other way shows them too. Nothing that happens to a payout
/// can change a balance.
///
///     user.SetCoin(user.Coin() - price);  // first the price, or the mark of being claimed
///     Run(Celebrate(Payout::Grant({{Goods::Hint, 1}})));
class Payout {
public:
    struct Lot {
        Goods goods;
        int amount;
    };

    /// `ShownBalanceOf` has risen although no balance has.
    static inline Event<> OnRevealed;

    /// Credits the lots and saves at once, together with whatever else has changed. An amount below 1 is
    /// ignored, and a balance stops at the largest `int`.
    static Payout Grant(std::initializer_list<Lot> lots);
    /// The balance, less what payouts hold back.
    static int ShownBalanceOf(Goods goods);

    Payout() = default;
    Payout(Payout&& other) noexcept;
    /// Reveals what this one held before.
    Payout& operator=(Payout other) noexcept;
    ~Payout() { Reveal(); }

    /// How many it still holds back.
    int AmountOf(Goods goods) const;
    /// Splits off one kind, for an animation of its own.
    Payout Take(Goods goods);
    void Add(Payout other);
    /// Lets the counters show all of it.
    void Reveal();

private:
    std::array<int, GoodsCount> _amounts{};
};

}  // namespace Qelta::Game
