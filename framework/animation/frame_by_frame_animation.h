#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Engine {
class Sprite;
}

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

/// Shows sprites one after the other, each for the same game time, and at most one more in a frame.
class FramePlayer : public Component {
public:
    using Frames = std::vector<Asset<Sprite>>;

    static void Describe(Type<FramePlayer>& type);

    /// Stops, and shows the first of the new frames. What isn't given stays as it is.
    void Init(Frames sprites) { Init(std::move(sprites), _interval); }
    void Init(Frames sprites, float interval) { Init(std::move(sprites), interval, _loop); }
    void Init(Frames sprites, float interval, bool loop);

    /// From the first frame.
    void Play();
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsLoop() const { return _loop; }

    /// A run that doesn't loop has shown its last frame for an interval.
    Event<> OnCompleted;

private:
    virtual void Show(const Asset<Sprite>& sprite) = 0;

    void OnEnable() override;
    void OnUpdate() override;
    void ShowFrame(size_t index);
    void BeginPass();

    bool _autoPlayWhenEnable = true;
    bool _loop = true;
    Frames _sprites;
    float _interval = 0.2f;
    Asset<SoundSO> _sfx;  // at the start of each pass

    bool _isPlaying = false;
    float _duration = 0;  // seconds on the current frame
    size_t _index = 0;
};

/// Plays on the sprite renderer of its object.
class FrameByFrameAnimation final : public FramePlayer {
public:
    static void Describe(Type<FrameByFrameAnimation>& type);

private:
    void Show(const Asset<Sprite>& sprite) override;
};

/// Plays on the image of its object.
class FrameByFrameImageAnimation final : public FramePlayer {
public:
    static void Describe(Type<FrameByFrameImageAnimation>& type);

private:
    void Show(const Asset<Sprite>& sprite) override;
};

}  // namespace Qelta::Game
