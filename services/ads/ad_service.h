#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/prelude.h"

namespace Qelta::Logistic {

using AdOptions = std::map<std::string, std::string>;
/// May be empty.
using AdClosed = std::function<void()>;

/// One format of one ad network.
class IAdService {
public:
    virtual ~IAdService() = default;

    /// The ad is on screen. Not every service keeps track of that.
    virtual bool IsShow() const = 0;
    virtual bool IsLoaded() const = 0;
    /// If there is nothing to show, `onClosed` runs inside this call.
    virtual void ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) = 0;
    virtual void HideAd() = 0;
    /// The placement that was last asked for.
    virtual const std::string& AdWhere() const = 0;
};

class BaseAdService : public IAdService, public Tracked {
public:
    static constexpr int MaxRetry = 9999;

    bool IsShow() const override { return _isShow; }
    const std::string& AdWhere() const override { return _adWhere; }
    /// Stores the request.
    void ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) override;
    virtual void LoadAd() = 0;

protected:
    explicit BaseAdService(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    /// Runs the stored callback, and never a second time.
    void RunOnClosed();
    /// After seconds of game time, in place of any reload that is pending.
    void LoadAdAfter(float seconds);

    const std::string _adUnitId;
    std::string _adWhere;
    int CountRetry = 0;  // failed loads in a row
    AdClosed OnClosed;
    AdOptions Options;
    bool _isShow = false;
    Job _crDelayLoadAd;
};

}  // namespace Qelta::Logistic
