#pragma once

#include <any>
#include <concepts>
#include <utility>

namespace Orbkit {

/// The base of the records that views are opened with.
struct BaseViewParam {};

/// Any such record, or none. A record converts to it: `Open(path, GiftParam{.coins = 50})`.
class ViewParam {
public:
    ViewParam() = default;
    template <std::derived_from<BaseViewParam> T>
    ViewParam(T record) : _record(std::move(record)) {}

    /// Null unless it holds exactly a `T`.
    template <std::derived_from<BaseViewParam> T>
    const T* As() const {
        return std::any_cast<T>(&_record);
    }

private:
    std::any _record;
};

}  // namespace Orbkit
