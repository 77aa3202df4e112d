/*
 * Registers the pause length, which the header hands to Finish at the start.
 */
#include "gameplay/steps/step_wait_time.h"

namespace Qelta::Template::Organization {

void Step_WaitTime::Describe(Type<Step_WaitTime>& type) {
    type.Base<State>();
    type.Field("_waitingTime", &Step_WaitTime::_waitingTime);
}

}  // namespace Qelta::Template::Organization
