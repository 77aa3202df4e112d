#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/task/task.h"

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct ConsentError {
    int code = 0;
    std::string message;
};

/// The consent platform: it asks the player where the law wants that, and keeps the answer. Among the
/// preferences it stores "IABTCF_AddtlConsent", the ad providers that the player has accepted.
class Consent {
public:
    /// Ends on a later frame, with the error if there was one.
    using Step = Engine::Task<std::optional<ConsentError>>;

    virtual ~Consent() = default;

    /// Finds out whether this player must be asked.
    virtual Step UpdateInfo(bool isUnderAgeOfConsent) = 0;
    /// Ends when the player has answered, or without a form if none is needed.
    virtual Step LoadAndShowFormIfRequired() = 0;
    /// Lets the player change their answer.
    virtual Step ShowPrivacyOptionsForm() = 0;
    /// Forgets the answer.
    virtual void Reset() = 0;

    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
};

}  // namespace Platform
