#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "shell/claim/goods.h"

namespace Engine {
class Text;
}

namespace Qelta::Game {

/// A label that shows how many of some goods the player has, and counts its way to each new number. What a
/// `Payout` holds back isn't in that number yet.
class CounterView : public Component {
public:
    /// The count that is running, if one is.
    Tween GetTween() const { return _tween; }

protected:
    explicit CounterView(Goods goods) : _goods(goods) {}

    /// The counters' tables differ in what they call the label.
    template <class T>
    static void DescribeCounter(Type<T>& type, std::string textField);

private:
    void OnEnable() override;
    void CountToBalance();
    void Display(int value);

    Goods _goods;
    Ref<Text> _text;
    float _tweenDuration = 0.2f;  // seconds of game time
    std::string _prefix;
    Tween _tween;
    int _displayed = 0;
    int _goal = 0;  // where the count ends
};

class CoinView final : public CounterView {
public:
    static void Describe(Type<CoinView>& type);
    CoinView() : CounterView(Goods::Coin) {}
};

class HintView final : public CounterView {
public:
    static void Describe(Type<HintView>& type);
    HintView() : CounterView(Goods::Hint) {}
};

class CompassItemView final : public CounterView {
public:
    static void Describe(Type<CompassItemView>& type);
    CompassItemView() : CounterView(Goods::Compass) {}
};

class FreezeItemView final : public CounterView {
public:
    static void Describe(Type<FreezeItemView>& type);
    FreezeItemView() : CounterView(Goods::FreezeTimer) {}
};

class RemoveTimerView final : public CounterView {
public:
    static void Describe(Type<RemoveTimerView>& type);
    RemoveTimerView() : CounterView(Goods::RemoveTimer) {}
};

class BonusTimeView final : public CounterView {
public:
    static void Describe(Type<BonusTimeView>& type);
    BonusTimeView() : CounterView(Goods::BonusTime) {}
};

/// Shows the stars earned in all levels, as they stand when it is enabled.
class BattlePassStarView final : public Component {
public:
    static void Describe(Type<BattlePassStarView>& type);

private:
    void OnEnable() override;

    Ref<Text> _starText;
};

}  // namespace Qelta::Game
