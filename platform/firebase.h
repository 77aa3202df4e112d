#pragma once

#include <boost/describe/enum.hpp>

#include "engine/task/task.h"

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired,
                        UnavailableOther)

/// What analytics, remote configuration and crash reporting stand on.
class FirebaseApp {
public:
    virtual ~FirebaseApp() = default;

    /// Ends on a later frame. Whatever thread does the checking, the caller resumes on the main one.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool areFatal) = 0;
};

}  // namespace Platform
