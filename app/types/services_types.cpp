#include "app/types/types.h"
#include "services/analytics/apps_flyer_integration.h"
#include "services/publisher/geo/geo_manager.h"
#include "services/publisher/update/vessa_popup_force_update.h"

namespace App {

using namespace Qelta::Logistic;

void AddServicesTypes(Engine::TypeRegistry& types) {
    types.Add<AppsFlyerConfig>();
    types.Add<AppsFlyerIntegration>();
    types.Add<Qelta::Game::GeoManager>();
    types.Add<Vessa::VessaPopupForceUpdate>();
    types.Add<Vessa::VessaPopupForceUpdateLanguage>();
}

}  // namespace App
