/*
 * Keeps the gateway's answer in memory and in the data pool, and derives the test values, their
 * text form and the typed models from it. Save builds a complete new Answer and then swaps the
 * pointer. Readers take the pointer through Current and work on that answer without the lock, so a
 * swap in the middle of a read can't mix old and new values.
 */
#include "services/publisher/config/v_config_repo.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/core/vessa_log.h"

namespace Vessa {

using namespace Engine;

namespace {

// The stored answer is found by this key; under another one, a launch starts from an empty answer
// until a fetch succeeds.
constexpr const char* PoolKey = "VESSA_CONFIG_VER_2_";

struct ConfigResponse {
    static void Describe(Type<ConfigResponse>& type) {
        type.Field("runningAbTesting", &ConfigResponse::runningAbTesting);
        type.Field("abTestingFields", &ConfigResponse::abTestingFields);
        type.Field("campaignMeta", &ConfigResponse::campaignMeta);
        type.Field("configs", &ConfigResponse::configs);
    }

    std::optional<std::string> runningAbTesting;
    std::vector<std::string> abTestingFields;
    std::map<std::string, bool> campaignMeta;
    // An empty object and not null, because erasing by name, as NonTestConfigs does, throws on a
    // null value.
    Json configs = Json::object();
};

// Strings come out without quotes and booleans capitalised: "fast" gives fast, true gives True.
// Lists and objects become JSON text.
std::string ValueAsText(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return fmt::format("{}", value.get<double>());
    return JsonUtil::ToJson(value);
}

}  // namespace

/// A new answer is a new one of these, so nothing that was derived from the old can outlast it.
struct VConfigRepo::Answer : ConfigResponse {
    explicit Answer(ConfigResponse response) : ConfigResponse(std::move(response)) {
        for (const std::string& name : abTestingFields) {
            // A name under test that has no value in configs is left out of both the object and
            // the text.
            if (configs.contains(name)) testingConfigs[name] = configs.at(name);
        }
        for (const auto& [name, value] : testingConfigs.items())
            _abTestString += name + ":" + ValueAsText(value) + "_";
        // For bg = 2 and speed = "fast" the loop leaves "bg:2_speed:fast_", and this drops the
        // last underscore.
        if (!_abTestString.empty()) _abTestString.pop_back();
    }

    Json testingConfigs = Json::object();
    std::string _abTestString;
    mutable VConcurrentDict<std::type_index, std::shared_ptr<const void>> Cache;
};

VConfigRepo::VConfigRepo()
    : _pool(VDataPool::Instance()),
      _response(std::make_shared<Answer>(_pool.GetOrSet(PoolKey, ConfigResponse()))) {}

void VConfigRepo::Save(const std::string& responseText) {
    // Parsing comes first: if it throws, both the pool and the current answer stay as they were.
    auto response = JsonUtil::FromJson<ConfigResponse>(responseText);
    _pool.Save(PoolKey, response);
    auto answer = std::make_shared<Answer>(std::move(response));
    const std::scoped_lock lock(Locker);
    _response = std::move(answer);
}

std::shared_ptr<const VConfigRepo::Answer> VConfigRepo::Current() const {
    const std::scoped_lock lock(Locker);
    return _response;
}

Json VConfigRepo::Configs() const {
    return Current()->configs;
}

Json VConfigRepo::TestingConfigs() const {
    return Current()->testingConfigs;
}

Json VConfigRepo::NonTestConfigs() const {
    const auto answer = Current();
    Json configs = answer->configs;
    for (const std::string& name : answer->abTestingFields) configs.erase(name);
    return configs;
}

Json VConfigRepo::CampaignMeta() const {
    return Current()->campaignMeta;
}

std::optional<std::string> VConfigRepo::RunningAbTesting() const {
    return Current()->runningAbTesting;
}

std::string VConfigRepo::AbTestingString() const {
    return Current()->_abTestString;
}

std::shared_ptr<const void> VConfigRepo::ModelOf(const ValueType& type) const {
    const auto answer = Current();
    // The cache belongs to the answer, so a model is built once for it and built afresh after the
    // next Save.
    return answer->Cache.ComputeIfAbsent(*type.id, [&]() -> std::shared_ptr<const void> {
        try {
            const std::shared_ptr<void> model = type.make();
            ReadStored(JsonUtil::ToJson(answer->configs), type, model.get());
            return model;
        } catch (const ContentError& error) {
            // The defaults returned below are cached too, so a bad value is logged once for each
            // answer and model, not at every read.
            CoreLogger::Error(error.what());
            return type.make();
        }
    });
}

}  // namespace Vessa
