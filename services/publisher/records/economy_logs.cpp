/*
 * Builds the records for what a player owns and for what flows in or out. Each constructor hands
 * its own type table to BaseVessaLog, which fills in the shared facts first, and then moves in the
 * caller's texts.
 */
#include "services/publisher/records/economy_logs.h"

#include <algorithm>

#include "engine/content/type.h"

namespace Vessa {

using namespace Engine;

void VPropertyLog::Describe(Type<VPropertyLog>& type) {
    // Brings in the shared fields. Without it the record would carry only the ones listed below.
    type.Base<BasicLog>();
    type.Field("pName$", &VPropertyLog::pName);
    type.Field("pValue$", &VPropertyLog::pValue);
    type.Field("priority", &VPropertyLog::priority);
    type.Field("currentLevel", &VPropertyLog::currentLevel);
}

// A negative rank becomes 0, so -3 is recorded as 0. The level number is taken as given.
VPropertyLog::VPropertyLog(std::string name, std::string value, int rank, int levelNumber)
    : BaseVessaLog(TypeOf<VPropertyLog>()),
      pName(std::move(name)),
      pValue(std::move(value)),
      priority(std::max(rank, 0)),
      currentLevel(levelNumber) {}

void VResourceLog::Describe(Type<VResourceLog>& type) {
    type.Base<BasicLog>();
    type.Field("flowType$", &VResourceLog::flowType);
    type.Field("itemType$", &VResourceLog::itemType);
    type.Field("currency$", &VResourceLog::currency);
    type.Field("itemId", &VResourceLog::itemId);
    type.Field("amount", &VResourceLog::amount);
    type.Field("currentLevel", &VResourceLog::currentLevel);
}

// The direction of a flow is told by flowType alone. A quantity below 0 is recorded as 0, so
// spending 50 has to be passed as Sink with 50, not as -50.
VResourceLog::VResourceLog(FlowType flow, std::string kind, std::string currencyName, std::string id,
                           int64_t quantity, int levelNumber)
    : BaseVessaLog(TypeOf<VResourceLog>()),
      flowType(flow),
      itemType(std::move(kind)),
      currency(std::move(currencyName)),
      itemId(std::move(id)),
      amount(std::max<int64_t>(quantity, 0)),
      currentLevel(levelNumber) {}

}  // namespace Vessa
