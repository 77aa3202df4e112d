/*
 * Draws a count as a row of full and empty hearts.
 */
#include "levelplay/popups/hearts.h"

namespace Qelta::Game {

void Heart::Describe(Type<Heart>& type) {
    type.Field("bg", &Heart::bg).Required();
    type.Field("front", &Heart::front).Required();
}

void HeartManager::Describe(Type<HeartManager>& type) {
    type.Field("hearts", &HeartManager::hearts).Required();
}

void HeartManager::SetHeart(int count) {
    // With three hearts and a count of 2, indices 0 and 1 are filled and 2 is emptied.
    for (int i = 0; const Ref<Heart>& heart : hearts) heart->SetActive(i++ < count);
}

}  // namespace Qelta::Game
