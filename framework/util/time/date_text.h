#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/util/time/date_time.h"

/// Times that a record keeps as text.
namespace Orbkit::DateText {

/// "2026-03-02 10:00:00", whatever the device's language: the form that every record writes.
std::string Write(DateTime time);
/// The same over `text`, reusing its memory: for a stamp that a record takes again every minute of play.
void WriteOver(std::string& text, DateTime time);
/// Reads that form, and also the general forms that a device's culture may have written: "3/2/2026 10:00:00
/// AM", "02.03.2026 10:00:00", "2026-03-02T10:00:00Z". A slash puts the month first. The kind is `kind`;
/// nothing for a text that is no time.
std::optional<DateTime> Read(std::string_view text, DateTimeKind kind = DateTimeKind::Utc);

}  // namespace Orbkit::DateText
