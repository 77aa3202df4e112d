/*
 * Steps through a list of sprites by adding up game time, and leaves the drawing to two subclasses
 * that pass each sprite to a sibling component. `OnUpdate` moves on by one frame, begins another
 * pass or ends the run.
 */
#include "framework/animation/frame_by_frame_animation.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Game {

void FramePlayer::Describe(Type<FramePlayer>& type) {
    type.Field("_autoPlayWhenEnable", &FramePlayer::_autoPlayWhenEnable);
    type.Field("_loop", &FramePlayer::_loop);
    type.Field("_sprites", &FramePlayer::_sprites);
    type.Field("_interval", &FramePlayer::_interval);
    type.Field("_sfx", &FramePlayer::_sfx);
    type.Rule("_sprites", "is required to play when enabled", [](const FramePlayer& player) {
        return !player._autoPlayWhenEnable || !player._sprites.empty();
    });
    type.Operation("Play", &FramePlayer::Play);
    type.Operation("Pause", &FramePlayer::Pause);
    type.Operation("Resume", &FramePlayer::Resume);
}

void FramePlayer::Init(Frames sprites, float interval, bool loop) {
    _sprites = std::move(sprites);
    _interval = interval;
    _loop = loop;
    _isPlaying = false;
    ShowFrame(0);
}

void FramePlayer::Play() {
    _isPlaying = true;
    BeginPass();
}

void FramePlayer::OnEnable() {
    if (_autoPlayWhenEnable) Play();
}

void FramePlayer::OnUpdate() {
    if (!_isPlaying) return;
    _duration += Time().Delta();
    // Time beyond the interval is dropped, not carried over: at 0.2 seconds a frame, an update of
    // 0.5 seconds still moves on by one sprite.
    if (_duration < _interval) return;

    // Adding to the index, rather than taking one from the size, keeps an empty list from wrapping
    // round.
    if (_index + 1 < _sprites.size()) {
        ShowFrame(_index + 1);
    } else if (_loop) {
        BeginPass();
    } else {
        // The index stays on the last frame, so `Resume` after the end waits one more interval and
        // completes again.
        _duration = 0;
        // Cleared before the event, so that a listener can call `Play` and the new run goes on.
        _isPlaying = false;
        OnCompleted.Raise();
    }
}

void FramePlayer::ShowFrame(size_t index) {
    _index = index;
    _duration = 0;
    if (index < _sprites.size()) Show(_sprites[index]);
}

void FramePlayer::BeginPass() {
    ShowFrame(0);
    if (_sfx) _sfx->PlaySFX();
}

void FrameByFrameAnimation::Describe(Type<FrameByFrameAnimation>& type) {
    type.Base<FramePlayer>();
    type.Requires<SpriteRenderer>();
}

void FrameByFrameAnimation::Show(const Asset<Sprite>& sprite) {
    Sibling<SpriteRenderer>().SetSprite(sprite);
}

void FrameByFrameImageAnimation::Describe(Type<FrameByFrameImageAnimation>& type) {
    type.Base<FramePlayer>();
    type.Requires<Image>();
}

void FrameByFrameImageAnimation::Show(const Asset<Sprite>& sprite) {
    Sibling<Image>().SetSprite(sprite);
}

}  // namespace Qelta::Game
