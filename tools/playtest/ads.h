#pragma once

/// What the platform lays over the game.
namespace Playtest {

/// A full-screen ad covers the game.
bool IsAdShowing();
/// Lets that ad run out, and taps its close button.
void CloseAd();
/// Closes a full-screen ad, or accepts the consent form. False if neither shows.
bool UncoverGame();

}  // namespace Playtest
