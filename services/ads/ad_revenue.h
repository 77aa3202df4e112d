#pragma once

#include <string>

#include "platform/ads/max_client.h"
#include "platform/ads/native_ad.h"

/// A paid impression goes to analytics, started or not, and to attribution.
namespace Qelta::Logistic {

/// Nothing is reported without data, or for a negative revenue.
void ReportMaxRevenue(const Platform::MaxImpression* impression);
void ReportAdMobRevenue(const std::string& format, Platform::PaidMicros micros);

}  // namespace Qelta::Logistic
