#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas_group.h"
#include "levelplay/boosters/base_item.h"

/// The guide's timings and measures, and the small helpers of its presentation.
namespace Qelta::Game::GuiderPresentation {

inline constexpr size_t VoiceCount = 4;
inline constexpr float SlideSeconds = 0.5f;
inline constexpr float OffScreenX = 10;  // world units: beyond the right edge
inline constexpr float BubbleSeconds = 0.5f;
inline constexpr float EndBubbleSeconds = 0.25f;
inline constexpr float SecondsPerLetter = 0.01f;
inline constexpr float DimSeconds = 0.5f;
inline constexpr double ContinueDelay = 1;
inline constexpr double ClosingPause = 0.5;

// The highlight's scales: its clear middle then frames these.
inline constexpr float FramesPackage = 4;
inline constexpr float FramesBooster = 3;
inline constexpr float ClearScreen = 60;

/// Drops into boxes after which the hint is due at the next throw, or throws after which it is due at once.
inline constexpr int DropsBeforeHint = 4;
inline constexpr int ThrowsBeforeHint = 6;

/// The booster's fading group, which the menu's template gives each.
inline Engine::CanvasGroup* GroupOf(const BaseItem& booster) {
    return booster.Self().Find<Engine::CanvasGroup>();
}

/// Letters, not bytes: a text is typed one whole character at a time.
inline int LetterCount(std::string_view text) {
    int count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

inline std::string FirstLetters(std::string_view text, int count) {
    size_t end = 0;
    for (int seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return std::string(text.substr(0, end));
}

}  // namespace Qelta::Game::GuiderPresentation
