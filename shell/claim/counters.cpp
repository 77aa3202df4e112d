/*
 * Keeps labels in step with the shown balance, which leaves out what payouts still hold back.
 * Enabling a counter shows that number at once and subscribes it to two events, a changed balance
 * and a revealed payout. Both lead to `CountToBalance`, which starts a count only if the number
 * differs from the present goal.
 */
#include "shell/claim/counters.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "shell/claim/payout.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

template <class T>
void CounterView::DescribeCounter(Type<T>& type, std::string textField) {
    type.Field(std::move(textField), &CounterView::_text).Required();
    type.Field("_tweenDuration", &CounterView::_tweenDuration);
    if constexpr (!std::is_same_v<T, CoinView>) type.Field("_prefix", &CounterView::_prefix);
}

void CounterView::OnEnable() {
    // A count from before the counter was hidden would end on an old number.
    _tween.Kill();
    _goal = Payout::ShownBalanceOf(_goods);
    Display(_goal);
    OnBalanceChanged(_goods).WhileEnabled(*this, &CounterView::CountToBalance);
    Payout::OnRevealed.WhileEnabled(*this, &CounterView::CountToBalance);
}

void CounterView::CountToBalance() {
    const int balance = Payout::ShownBalanceOf(_goods);
    // A grant raises the balance and the held-back amount together, so the goal stays put: 100
    // coins and 50 more held back still show 100. The reveal then moves the goal to 150 and the
    // count starts.
    if (std::exchange(_goal, balance) == balance) return;
    _tween.Kill();
    // Begins at the number on display, so a count that replaces another goes on from there without
    // a jump.
    _tween = Tweens::Value(*this, _displayed, _goal, _tweenDuration, [this](int value) {
                 Display(value);
             }).OnComplete(*this, [this] { Display(_goal); });  // a tween rounds large numbers
}

void CounterView::Display(int value) {
    _displayed = value;
    _text->SetText(_prefix + std::to_string(value));
}

void CoinView::Describe(Type<CoinView>& type) {
    DescribeCounter(type, "_coinText");
}

void HintView::Describe(Type<HintView>& type) {
    DescribeCounter(type, "_text");
}

void CompassItemView::Describe(Type<CompassItemView>& type) {
    DescribeCounter(type, "_text");
}

void FreezeItemView::Describe(Type<FreezeItemView>& type) {
    DescribeCounter(type, "_text");
}

void RemoveTimerView::Describe(Type<RemoveTimerView>& type) {
    DescribeCounter(type, "_removeTimerText");
}

void BonusTimeView::Describe(Type<BonusTimeView>& type) {
    DescribeCounter(type, "_text");
}

void BattlePassStarView::Describe(Type<BattlePassStarView>& type) {
    type.Field("_starText", &BattlePassStarView::_starText).Required();
}

void BattlePassStarView::OnEnable() {
    _starText->SetText(std::to_string(UserData::I().BattlePassStar()));
}

}  // namespace Qelta::Game
