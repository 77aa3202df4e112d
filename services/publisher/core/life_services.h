#pragma once

namespace Vessa {

/// Gets ready before anybody hears that the game continues.
class IPioneerService {
public:
    virtual ~IPioneerService() = default;
    virtual void OnPreContinue() = 0;
};

/// Has the last word after everybody has heard that the game stops.
class ITerminalService {
public:
    virtual ~ITerminalService() = default;
    virtual void OnPostStop() = 0;
};

}  // namespace Vessa
