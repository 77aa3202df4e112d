/*
 * Enters the pet collection's classes, with its tutorial and gift popups, in the caller's
 * registry. The registry is only borrowed, and no call uses the result of another.
 */
#include "app/types/types.h"
#include "collections/pet/gift_popup.h"
#include "collections/pet/item_notice_popup.h"
#include "collections/pet/pet_configs.h"
#include "collections/pet/pet_emotion.h"
#include "collections/pet/pet_feed_ratio_progress_bar.h"
#include "collections/pet/pet_item_cell_views.h"
#include "collections/pet/pet_item_pooled_views.h"
#include "collections/pet/pet_item_scroller.h"
#include "collections/pet/pet_manager.h"
#include "collections/pet/pet_view.h"
#include "collections/pet/tutorial_manager.h"
#include "collections/pet/tutorial_popups.h"

namespace App {

using namespace Qelta::Game;

void AddCollectionsTypes(Engine::TypeRegistry& types) {
    types.Add<PetDataConfig>();
    types.Add<PetItemDataConfig>();
    types.Add<PetManager>();
    types.Add<PetView>();
    types.Add<PetEmotion>();
    types.Add<PetFeedRatioProgressBar>();
    types.Add<PetItemDropAnimation>();
    // The part after the underscore belongs to the class name. This view and the two cell views
    // below are three separate classes, and each needs its own line.
    types.Add<PetItemView_Equipment>();
    types.Add<PetItemScroller>();
    types.Add<PetItemCellView_Consumable>();
    types.Add<PetItemCellView_Equipment>();
    types.Add<ItemNoticePopup>();
    types.Add<TutorialManager>();
    types.Add<BaseTutorialPopup>();
    types.Add<TutorialPetPopup>();
    types.Add<TutorialHalloweenPopup>();
    types.Add<GiftPopup>();
    // StartLevelGiftPopup and EquipItemPopup have no header named after them in the list above, so
    // removing an include that looks unused can break these lines.
    types.Add<StartLevelGiftPopup>();
    types.Add<EquipItemPopup>();
}

}  // namespace App
