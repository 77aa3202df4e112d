#pragma once

#include <functional>

#include "framework/prelude.h"

namespace Engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
struct Material;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

/// One piece's place on a city's page: empty, waiting to be placed (with a button to place it), or burnt into
/// the picture.
class ItemOnBase final : public Component {
public:
    /// Places the piece; false when that is refused.
    using Place = std::function<bool(int pieceID)>;
    using ShowDetail = std::function<void(int pieceID)>;

    /// The tag of every reveal's tweens.
    static constexpr auto RevealTag = "city_piece_reveal";

    static void Describe(Type<ItemOnBase>& type);

    /// Empty and locked; a piece of a level that doesn't exist shows no lock, and can't be placed or opened.
    void Setup(int pieceID, Place place, ShowDetail showDetail);
    /// Found: burnt in when placed, otherwise offered with the unlock button.
    void ShowFound(bool isPlaced);

private:
    void OnCreate() override;
    void OnUnlockClick();
    void OnDetailClick();
    void SetBurn(float radius);
    void Reveal();

    Ref<Image> _imgItem;
    Ref<Image> _imgOutline;  // the piece's shape, faint, while it is missing
    Ref<Button> _btnUnlock;
    Ref<Button> _btnShowDetail;
    Ref<Animator> _animator;
    Ref<Object> _goLock;
    Ref<ParticleSystem> _particle;
    Ref<ParticleSystem> _starParticle;
    Asset<SoundSO> _sfxUnlock;

    int _itemID = 0;
    Place _onClickUnlock;
    ShowDetail _showDetail;
    Asset<Material> _burn;  // this slot's own copy
};

}  // namespace Qelta::Game
