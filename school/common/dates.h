// Moments as the database, the game and an import file write them. Local time is that of the service's machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorby::school {

/// Unix seconds.
using Time = std::int64_t;

constexpr Time kMinute = 60;
constexpr Time kHour = 60 * kMinute;
constexpr Time kDay = 24 * kHour;

/// The game's pattern, such as "3/9/2026 2:05:00 PM".
std::string LocalDateText(Time time);
std::string UtcDateText(Time time);
/// As an import file writes it, such as "2026-03-09 14:05".
std::string ImportDateText(Time time);
std::optional<Time> ParseLocalDateText(const std::string& text);

/// Which moment a day without a time stands for.
enum class DayEdge { kStart, kEnd };

/// Reads "2026-09-01", "today", "today+7" or "today-2", each with an optional time such as " 14:30".
std::optional<Time> ParseImportDate(std::string_view text, Time now, DayEdge edge);

/// The last second of the next 31 August.
Time EndOfSchoolYear(Time now);

}  // namespace vorby::school
