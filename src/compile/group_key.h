#pragma once
// What a breakdown groups the included lots by: one key per breakdown, each
// lot's group read from its lot record (or, for thirds, from its own
// figures once every lot is added).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace closeout {

enum class GroupKey { year, month, gender, in_weight, age, breed, facility, origin, directory, thirds };

inline constexpr std::array<GroupKey, 10> kGroupKeys{
    GroupKey::year,     GroupKey::month,  GroupKey::gender,    GroupKey::in_weight, GroupKey::age,
    GroupKey::breed,    GroupKey::facility, GroupKey::origin, GroupKey::directory, GroupKey::thirds};

// The key as the command line names it: "year", "in-weight", ...
std::string_view group_key_name(GroupKey key);
// The key a command-line name names, as a choice is named (trimmed, case
// ignored); absent for any other text.
std::optional<GroupKey> group_key_named(std::string_view name);
// "year, month, ... or thirds".
std::string listed_group_keys();

// What the groups are, for headings and the window's box: "Year started", ...
std::string_view group_key_caption(GroupKey key);

// Where a breakdown by the key puts lots that several of its choices keep
// as criteria (each lot stands in one group), said under its table; "" for
// keys whose choices do not overlap.
std::string_view group_key_note(GroupKey key);

// The group of lots that no choice of the key fits.
inline constexpr std::string_view kNoGroup = "(none)";
// The column of every lot together: the report's own figures.
inline constexpr std::string_view kAllGroup = "All";

// A group as a breakdown's column heading: an in-weight class with its unit
// ("400 lb"), every other group as shown.
std::string group_heading(GroupKey key, std::string_view group);

}  // namespace closeout
