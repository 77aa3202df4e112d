/*
 * Takes one slot of a city page through its states: empty and locked after Setup, then corrected
 * by ShowFound for a found piece, and burnt into view by Reveal when the player places it. The
 * burn radius of the slot's material hides or shows the picture, rather than switching the image
 * off. The callback given to Setup decides whether a piece may be placed, and the animation starts
 * only after it has agreed.
 */
#include "collections/city/item_on_base.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/material.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "shell/config/config_manager.h"
#include "shell/config/level_manager.h"

namespace Qelta::Game {
namespace {

constexpr float MinTouchAlpha = 0.1f;
constexpr float BurnDelay = 1.25f;
constexpr float BurnSeconds = 2;
constexpr float HopDelay = 1.5f;  // after the burn begins
constexpr float HopHeight = 200;
constexpr float HopScale = 1.2f;
constexpr float HopUpSeconds = 0.3f;
constexpr float HopDownSeconds = 0.2f;
const Vec2 RevealPivot{0.5f, 0};  // it hops from its foot

const CityConfigData::SpecialItemConfig* FindPiece(int id) {
    const auto& pieces = ConfigManager::I().GetCityConfigData().SpecialItems();
    const auto found = std::ranges::find(pieces, id, &CityConfigData::SpecialItemConfig::ID);
    return found == pieces.end() ? nullptr : &*found;
}

/// Moves the pivot without moving the picture.
void SetPivotInPlace(RectTransform& rect, Vec2 pivot) {
    // The pivot's move times the size: going from (0.5, 0.5) to (0.5, 0) on a picture 200 high
    // gives (0, -100), which cancels the jump that the new pivot alone would cause. When the pivot
    // is already there the shift is zero, so repeated reveals don't drift.
    const Vec2 shift = (pivot - rect.Pivot()) * rect.Size();
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

}  // namespace

void ItemOnBase::Describe(Type<ItemOnBase>& type) {
    type.Field("_imgItem", &ItemOnBase::_imgItem).Required();
    type.Field("_imgOutline", &ItemOnBase::_imgOutline);
    type.Field("_btnUnlock", &ItemOnBase::_btnUnlock).Required();
    type.Field("_btnShowDetail", &ItemOnBase::_btnShowDetail).Required();
    type.Field("_animator", &ItemOnBase::_animator);
    type.Field("_goLock", &ItemOnBase::_goLock).Required();
    type.Field("_particle", &ItemOnBase::_particle);
    type.Field("_starParticle", &ItemOnBase::_starParticle);
    type.Field("_sfxUnlock", &ItemOnBase::_sfxUnlock);
    // OnCreate copies this material without testing it for null, and SetBurn writes its burn
    // radius, so both the material and its shader are asked for here.
    type.Rule("_imgItem", "needs the burn material", [](const ItemOnBase& slot) {
        return slot._imgItem && slot._imgItem->GetMaterial() &&
               slot._imgItem->GetMaterial()->shader == Shader::Burn;
    });
}

void ItemOnBase::OnCreate() {
    // Each slot changes its own radius; on a shared material one reveal would burn in the other
    // slots' pictures too.
    _burn = _imgItem->GetMaterial()->Copy();
    _imgItem->SetMaterial(_burn);
    _btnUnlock->OnClick.Add(*this, &ItemOnBase::OnUnlockClick);
    _btnShowDetail->OnClick.Add(*this, &ItemOnBase::OnDetailClick);
}

void ItemOnBase::SetBurn(float radius) {
    _burn->burnRadius = radius;
}

void ItemOnBase::Setup(int pieceID, Place place, ShowDetail showDetail) {
    _itemID = pieceID;
    _onClickUnlock = std::move(place);
    _showDetail = std::move(showDetail);
    const auto* piece = FindPiece(pieceID);
    SetBurn(Material::BurnRadiusGone);
    // A piece that isn't in the configuration gets contrast 1 and no sprite, and the slot is still
    // set up.
    _burn->burnInsideContrast = piece ? piece->BurnContrast : 1;
    _imgItem->SetSprite(piece ? piece->Sprite : Asset<Sprite>());
    _imgItem->SetMinTouchAlpha(MinTouchAlpha);
    if (_imgOutline) {
        _imgOutline->SetSprite(piece ? piece->Sprite : Asset<Sprite>());
        _imgOutline->Self().SetActive(true);
    }
    _goLock->SetActive(true);
    _btnUnlock->Self().SetActive(false);
    if (_particle) _particle->Self().SetActive(false);

    // Piece 123 asks for the order of level 12. An order of 0 empties both callbacks, and that is
    // what disables the slot: the click handlers test them and do nothing beyond the click sound.
    if (LevelManager::I().GetLevelOrder(pieceID / 10) == 0) {
        _goLock->SetActive(false);
        _onClickUnlock = {};
        _showDetail = {};
    }
}

void ItemOnBase::ShowFound(bool isPlaced) {
    // A reveal still running would go on writing the radius and moving the picture over the state
    // set below. The tag is shared, so reveals in other slots are finished as well.
    Tweens::CompleteTagged(RevealTag);
    _goLock->SetActive(false);
    _btnUnlock->Self().SetActive(!isPlaced);
    SetBurn(isPlaced ? Material::BurnRadiusWhole : Material::BurnRadiusGone);
    if (_imgOutline) _imgOutline->Self().SetActive(!isPlaced);
    _imgItem->SetMinTouchAlpha(MinTouchAlpha);
    // Comes after the completion above, since a finished reveal leaves the particle switched on.
    if (_particle) _particle->Self().SetActive(false);
}

void ItemOnBase::OnUnlockClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // A refusal leaves the button in place for another try.
    if (!_onClickUnlock || !_onClickUnlock(_itemID)) return;
    _btnUnlock->Self().SetActive(false);
    Reveal();
}

void ItemOnBase::OnDetailClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    if (_showDetail) _showDetail(_itemID);
}

void ItemOnBase::Reveal() {
    if (_animator) _animator->SetTrigger("Work");
    if (_sfxUnlock) _sfxUnlock->PlaySFX();
    if (_imgOutline) _imgOutline->Self().SetActive(false);

    Object& picture = _imgItem->Self();
    RectTransform& rect = picture.GetRect();
    // Has to come before the rest position is read, because it changes the anchored position that
    // the hop and the final settling return to.
    SetPivotInPlace(rect, RevealPivot);
    const Vec2 rest = rect.AnchoredPosition();
    const Vec3 restScale = picture.LocalScale();
    const auto settle = [this, rest, restScale] {
        if (!_imgItem) return;
        Object& settled = _imgItem->Self();
        settled.GetRect().SetAnchoredPosition(rest);
        settled.SetLocalScale(restScale);
        if (_particle) {
            _particle->Self().SetActive(true);
            _particle->Play();
        }
    };

    // 1.25 + 1.5 = 2.75 seconds from the start, while the burn runs from 1.25 to 3.25. The hop
    // rises until 3.05 and lands at 3.25, just as the burn ends and the settling step is called.
    const float hopAt = BurnDelay + HopDelay;
    Sequence(*this)
        .Wait(BurnDelay)
        .Append(Tweens::Value(*this, Material::BurnRadiusGone, Material::BurnRadiusWhole, BurnSeconds,
                              [this](float radius) { SetBurn(radius); }))
        .CallAt(hopAt,
                [this] {
                    if (_starParticle) _starParticle->Play();
                })
        .Insert(hopAt, Tweens::AnchoredMoveY(rect, rest.y + HopHeight, HopUpSeconds))
        .Insert(hopAt, Tweens::Scale(picture, restScale * HopScale, HopUpSeconds))
        .Insert(hopAt + HopUpSeconds, Tweens::AnchoredMoveY(rect, rest.y, HopDownSeconds))
        .Insert(hopAt + HopUpSeconds, Tweens::Scale(picture, restScale, HopDownSeconds))
        .Call(settle)
        .SetId(RevealTag);
}

}  // namespace Qelta::Game
