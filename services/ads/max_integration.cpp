#include "services/ads/max_integration.h"

#include "platform/ads/amazon_client.h"
#include "platform/ads/max_client.h"
#include "services/ads/max/max_config.h"

namespace Qelta::Logistic {

bool MAXIntegration::IsInitialized() const {
    return _config && Service<Platform::MaxClient>().IsInitialized() &&
           (_config->GetAmazonAppID().empty() || Service<Platform::AmazonClient>().IsInitialized());
}

}  // namespace Qelta::Logistic
