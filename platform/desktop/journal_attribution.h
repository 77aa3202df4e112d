/*
 * Declares the attribution service that writes to the journal. Its one piece of state is the line
 * writer, which is reused so that frequent revenue reports needn't build a `Json` each.
 */
#pragma once

#include "engine/content/json_writer.h"
#include "platform/attribution.h"

namespace Platform::Desktop {

class JournalAttribution final : public Attribution {
public:
    void Init(std::string_view devKey, std::string_view appId) override;
    void SetConsent(const Consent& consent) override;
    void Start() override;
    void SendEvent(std::string_view name, const Values& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) override;

private:
    Engine::JsonWriter _line;  // a banner pays every half minute
};

}  // namespace Platform::Desktop
