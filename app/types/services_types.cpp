#include "app/types/types.h"
#include "services/analytics/apps_flyer_integration.h"

namespace App {

using namespace Qelta::Logistic;

void AddServicesTypes(Engine::TypeRegistry& types) {
    types.Add<AppsFlyerConfig>();
    types.Add<AppsFlyerIntegration>();
}

}  // namespace App
