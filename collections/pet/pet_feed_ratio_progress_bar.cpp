/*
 * Draws the pet's feed ratio as a bar coloured by its status. On enabling, the bar jumps to the
 * present value; after that each change of ratio or status runs Follow, which moves the bar there
 * over time. The ratio on display is kept apart from the pet's own, so a new move can start from
 * what the player sees.
 */
#include "collections/pet/pet_feed_ratio_progress_bar.h"

#include "collections/pet/pet_manager.h"
#include "engine/draw/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Qelta::Game {
namespace {

constexpr float Full = 100;

}  // namespace

void PetFeedRatioProgressBar::Describe(Type<PetFeedRatioProgressBar>& type) {
    type.Field("_glowingImage", &PetFeedRatioProgressBar::_glowingImage).Required();
    type.Field("_progressBarImage", &PetFeedRatioProgressBar::_progressBarImage).Required();
    type.Field("_tweenDuration", &PetFeedRatioProgressBar::_tweenDuration);
    type.Field("_normalGlowingSprite", &PetFeedRatioProgressBar::_normalGlowingSprite);
    type.Field("_normalColor", &PetFeedRatioProgressBar::_normalColor);
    type.Field("_normalHighlightColor", &PetFeedRatioProgressBar::_normalHighlightColor);
    type.Field("_hungryGlowingSprite", &PetFeedRatioProgressBar::_hungryGlowingSprite);
    type.Field("_hungryColor", &PetFeedRatioProgressBar::_hungryColor);
    type.Field("_hungryHighlightColor", &PetFeedRatioProgressBar::_hungryHighlightColor);
    type.Field("_veryHungryGlowingSprite", &PetFeedRatioProgressBar::_veryHungryGlowingSprite);
    type.Field("_veryHungryColor", &PetFeedRatioProgressBar::_veryHungryColor);
    type.Field("_veryHungryHighlightColor", &PetFeedRatioProgressBar::_veryHungryHighlightColor);
}

PetFeedRatioProgressBar::Look PetFeedRatioProgressBar::LookOf(EPetStatusType status) const {
    switch (status) {
        case EPetStatusType::Normal: return {_normalGlowingSprite, _normalColor, _normalHighlightColor};
        case EPetStatusType::Hungry: return {_hungryGlowingSprite, _hungryColor, _hungryHighlightColor};
        case EPetStatusType::VeryHungry:
            return {_veryHungryGlowingSprite, _veryHungryColor, _veryHungryHighlightColor};
    }
    // Reached only by a value that is none of the named statuses, which then looks normal.
    return {_normalGlowingSprite, _normalColor, _normalHighlightColor};
}

void PetFeedRatioProgressBar::SetFill(float ratio) {
    _displayFillAmount = ratio;
    _progressBarImage->SetFillAmount(ratio / Full);
}

void PetFeedRatioProgressBar::OnEnable() {
    const PetManager& pet = PetManager::I();
    // Clears a glow that a killed tween may have left half faded.
    _glowingImage->SetColor(_glowingImage->GetColor().WithAlpha(0));
    SetFill(static_cast<float>(pet.FeedRatio()));
    _progressBarImage->SetColor(LookOf(pet.PetStatusType()).color);
    PetManager::OnFeedRatioChanged.WhileEnabled(*this, &PetFeedRatioProgressBar::Follow);
    PetManager::OnPetStatusChanged.WhileEnabled(*this, &PetFeedRatioProgressBar::Follow);
}

void PetFeedRatioProgressBar::OnDisable() {
    _sequence.Kill();
}

// Serves both events, so one meal that changes ratio and status may run it twice. That does no
// harm: the second run kills the first and sets out from the ratio on display. A move from 40 to
// 70 cut short at 55 goes on from 55.
void PetFeedRatioProgressBar::Follow() {
    _sequence.Kill();
    const PetManager& pet = PetManager::I();
    const auto target = static_cast<float>(pet.FeedRatio());
    const Look look = LookOf(pet.PetStatusType());
    Sequence sequence = Sequence(*this).Append(Tweens::Value(
        *this, _displayFillAmount, target, _tweenDuration, [this](float ratio) { SetFill(ratio); }));
    // Only a rising bar glows; one that falls or stays level just takes the colour of its status.
    if (_displayFillAmount < target) {
        // The glow sprites are optional, and without one the image keeps the sprite it had.
        if (look.glow) _glowingImage->SetSprite(look.glow);
        _glowingImage->SetColor(_glowingImage->GetColor().WithAlpha(1));
        // Starts at the highlight and is tinted back to the status colour in the same time as the
        // fill.
        _progressBarImage->SetColor(look.highlight);
        sequence.Join(Tweens::Fade(*_glowingImage, 0, _tweenDuration))
            .Join(Tweens::Tint(*_progressBarImage, look.color, _tweenDuration));
    } else {
        _progressBarImage->SetColor(look.color);
    }
    _sequence = sequence;
}

}  // namespace Qelta::Game
