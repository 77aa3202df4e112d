#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/json.h"
#include "services/publisher/core/v_time.h"
#include "services/publisher/facts/ad_type.h"

/// What the SDK knows of the player. It all lives in the data pool.
namespace Vessa::VPlayerInfoRepo {

/// The device's id, until one is set.
std::string AccountID();
void SetAccountID(const std::string& id);

/// Stores the present as the first login, unless there has been one.
void NoteFirstLogIn();
VDateTime FirstLogInDateTime();
int64_t FirstLogInMillis();
/// "yyyy-MM-dd"
std::string FirstLoginDate();
/// Local midnights since then.
int DaysSinceFirstLogin();

int MaxPassedLevel();
/// Only ever raises it.
void SetMaxPassedLevel(int level);

/// Counts the launches in which it was asked for, from 1.
int SessionId();
void SetSessionId(int id);

std::string InstallVersion();
std::optional<std::string> AbTestingVariable();
std::string AbTestingValue();

namespace Ad {

int AdCountOf(VessaAnalytics::AdType type);
void SetAdCountOf(VessaAnalytics::AdType type, int count);
/// Returns the new count.
int IncrementAdCount(VessaAnalytics::AdType type);

std::optional<double> AdLtv();
void SetAdLtv(std::optional<double> value);

}  // namespace Ad

/// Further facts for the configuration gateway, as the members of a JSON object.
namespace SelfDefine {

Engine::Json Properties();
void AddProperty(const std::string& key, const Engine::Json& value);
void AddProperties(const Engine::Json& properties);
void RemoveProperty(const std::string& key);
void RemoveProperties(const std::vector<std::string>& keys);
void Clear();

}  // namespace SelfDefine
}  // namespace Vessa::VPlayerInfoRepo
