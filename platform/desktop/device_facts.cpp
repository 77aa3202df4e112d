/*
 * Gathers what the game is told about its device from the settings, the environment, the kernel
 * and a kept identifier. `GatherFacts` puts it together, with a helper for each fact that takes
 * some finding.
 */
#include "platform/desktop/device_facts.h"

#include <array>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <sys/utsname.h>
#include <uuid.h>

namespace Platform::Desktop {
namespace {

// An empty file counts as none, so a new identifier replaces it. That is written before it is
// returned: if the write throws, no caller ever sees an identifier that wasn't kept.
std::string KeptIdentifier(Files& files) {
    constexpr const char* FileName = "device_id";
    if (const std::string kept = files.Read(FileName).value_or(""); !kept.empty()) return kept;

    uuid_t bytes;
    uuid_generate_random(bytes);
    std::array<char, UUID_STR_LEN> text{};
    uuid_unparse_lower(bytes, text.data());
    files.Replace(FileName, text.data());
    return text.data();
}

// Takes the first processor's line: "model name : X" gives "X". Some architectures have no such
// line, hence the fallback.
std::string ProcessorName() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        const size_t colon = line.find(": ");
        if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
    }
    return "unknown";
}

std::string LanguageOf(std::string_view locale) {
    constexpr std::pair<std::string_view, const char*> Names[] = {
        {"C", "English"},     {"POSIX", "English"}, {"en", "English"},    {"es", "Spanish"},
        {"de", "German"},     {"ru", "Russian"},    {"fr", "French"},     {"it", "Italian"},
        {"pt", "Portuguese"}, {"nl", "Dutch"},      {"pl", "Polish"},     {"tr", "Turkish"},
        {"ja", "Japanese"},   {"ko", "Korean"},     {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    for (const auto& [code, name] : Names) {
        // Compares what precedes the territory, encoding or modifier: "pt_BR.UTF-8" is cut to
        // "pt", and "C.UTF-8" to "C". Without such a mark the whole locale is compared.
        if (code == locale.substr(0, locale.find_first_of("_.@"))) return name;
    }
    return "Unknown";
}

std::string SystemLanguage() {
    // In the order of precedence that POSIX gives them. A variable that is set but empty counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return LanguageOf(locale);
    }
    return LanguageOf("C");
}

}  // namespace

DeviceFacts GatherFacts(const Settings& settings, Files& files) {
    utsname system{};
    uname(&system);
    // An identifier from the settings is used as it is, and the kept file is neither read nor
    // made.
    const std::string id = settings.deviceId ? *settings.deviceId : KeptIdentifier(files);
    return {
        .appId = "com.qelta.snug",
        .productName = "Snug",
        .appVersion = SNUG_VERSION,
        .uniqueId = id,
        .androidId = id,
        .name = system.nodename,
        .model = system.machine,
        .type = "Desktop",
        .os = fmt::format("{} {}", system.sysname, system.release),
        .cpu = ProcessorName(),
        .graphicsApi = "OpenGLES3",
        .language = SystemLanguage(),
    };
}

}  // namespace Platform::Desktop
