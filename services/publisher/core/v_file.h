#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/publisher/core/json_util.h"

namespace Platform {
class Files;
}

namespace Vessa {

/// The text file "data/<name>.txt" of the app's data folder. A failure is only a warning in the log. Once it
/// is made, one thread at a time may use it.
class VFile {
public:
    explicit VFile(const std::string& name);

    /// Whatever happens meanwhile, the file holds either its old text or the new.
    void Save(std::string_view text) const;
    void Append(std::string_view text) const;
    std::optional<std::string> Load() const;

    template <class T>
    T Load() const {
        return JsonUtil::TryFromJson<T>(Load()).value_or(T());
    }

private:
    Platform::Files& _files;
    std::string fileName;
};

}  // namespace Vessa
