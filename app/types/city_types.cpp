/*
 * Adds the classes of the city collection to the registry it is given, one call for each class. A
 * class has to be declared by one of the headers included here before it can be named below.
 */
#include "app/types/types.h"
#include "collections/city/chest_detail.h"
#include "collections/city/city.h"
#include "collections/city/city_collection.h"
#include "collections/city/city_item_detail_popup.h"
#include "collections/city/city_page.h"
#include "collections/city/city_popup.h"
#include "collections/city/claim_special_item_popup.h"
#include "collections/city/item_on_base.h"
#include "collections/city/special_item.h"

namespace App {

using namespace Qelta::Game;

void AddCityTypes(Engine::TypeRegistry& types) {
    types.Add<SpecialItem>();
    types.Add<ClaimSpecialItemPopup>();
    types.Add<ItemOnBase>();
    types.Add<City>();
    types.Add<ChestDetail>();
    types.Add<CityPopup>();
    types.Add<CityItemDetailPopup>();
    types.Add<CityPage>();
    types.Add<CityCollection>();
    // Neither this class nor Collection has a header of its own name above; both come in through
    // one of the other headers.
    types.Add<CityAutoFlip>();
    types.Add<Collection>();
}

}  // namespace App
