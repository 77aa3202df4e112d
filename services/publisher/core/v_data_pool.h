#pragma once

#include "services/publisher/core/life_services.h"
#include "services/publisher/core/v_concurrent_dict.h"
#include "services/publisher/core/v_file.h"
#include "services/publisher/core/v_singleton.h"

namespace Vessa {

/// The SDK's values by key, each held as its JSON text, and written to one file when the game stops. Any
/// thread may use it. A value that isn't of the type asked for counts as missing.
class VDataPool final : public VSingleton<VDataPool>, public ITerminalService {
public:
    static constexpr const char* DataFile = "Sdk/Data";

    VDataPool();

    bool HasKey(const std::string& key) const { return cache.ContainsKey(key); }
    void Delete(const std::string& key) { cache.Remove(key); }

    template <class T>
    std::optional<T> Find(const std::string& key) const {
        return JsonUtil::TryFromJson<T>(cache.TryGetValue(key));
    }

    template <class T>
    T GetOrDefault(const std::string& key, T fallback) const {
        return Find<T>(key).value_or(std::move(fallback));
    }

    template <class T>
    T GetOrSet(const std::string& key, T fallback) {
        return ComputeIfAbsent<T>(key, [&] { return fallback; });
    }

    template <class T>
    void Save(const std::string& key, const T& value) {
        cache.Set(key, JsonUtil::ToJson(value));
    }

    /// Atomically replaces the key's optional value with what `compute` makes of it, and returns that: a `T`,
    /// or an optional one, which removes the key if it is empty.
    template <class T, class F>
    auto Compute(const std::string& key, F compute) {
        std::optional<T> result;
        cache.Compute(key, [&](const std::optional<std::string>& old) {
            result = compute(JsonUtil::TryFromJson<T>(old));
            return result ? std::optional(JsonUtil::ToJson(*result)) : std::nullopt;
        });
        if constexpr (std::is_same_v<std::invoke_result_t<F, std::optional<T>>, T>) {
            return std::move(*result);
        } else {
            return result;
        }
    }

    template <class T, class F>
    T ComputeIfAbsent(const std::string& key, F make) {
        return Compute<T>(key, [&](std::optional<T> old) -> T { return old ? std::move(*old) : make(); });
    }

    /// Adds to a counter that begins at 0, and returns the sum.
    template <std::signed_integral T>
    T Add(const std::string& key, T amount) {
        using Wrapping = std::make_unsigned_t<T>;  // the file can hold any number
        return Compute<T>(key, [&](std::optional<T> old) {
            return static_cast<T>(static_cast<Wrapping>(old.value_or(0)) + static_cast<Wrapping>(amount));
        });
    }

    void WriteFile();
    void OnPostStop() override { WriteFile(); }

private:
    VConcurrentDict<std::string, std::string> cache;
    std::mutex _fileMutex;
    VFile file{DataFile};
};

}  // namespace Vessa
