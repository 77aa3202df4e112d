/*
 * Declares two records about the player's belongings, one for a state and one for a change. Both
 * are complete once constructed and use the plain Send() of BaseVessaLog.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "services/publisher/records/basic_log.h"

namespace Vessa {

/// Something that the player has, or is.
struct VPropertyLog final : BaseVessaLog {
    static void Describe(Engine::Type<VPropertyLog>& type);

    VPropertyLog(std::string name, std::string value, int rank, int levelNumber = 0);

    std::string Event() const override { return "v_sdk_property_data"; }

    std::string pName, pValue;
    // At least 0 after construction.
    int priority;
    int currentLevel;
};

// Boost.Describe makes the enumerators' names available to code, so renaming one can be visible
// outside this enum.
BOOST_DEFINE_ENUM_CLASS(FlowType, Source, Sink)

/// Something that the player has gained or spent.
struct VResourceLog final : BaseVessaLog {
    static void Describe(Engine::Type<VResourceLog>& type);

    VResourceLog(FlowType flow, std::string kind, std::string currencyName, std::string id, int64_t quantity,
                 int levelNumber = 0);

    std::string Event() const override { return "v_sdk_resource_data"; }

    FlowType flowType;
    std::string itemType, currency, itemId;
    // At least 0 after construction, whichever way the flow goes.
    int64_t amount;
    // Stays 0 when the caller gives no level.
    int currentLevel;
};

}  // namespace Vessa
