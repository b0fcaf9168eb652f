// What the viewer calls each field of a spy record, and the two text forms of a field: as the
// screens and the page show it, and as the CSV and JSON data carry it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "zodoor/bulletins/spy_database.h"

namespace zospy {

struct FieldNames {
  bulletins::SpyField field;
  std::string_view key;    // the CSV column and JSON key
  std::string_view label;  // on the record's page
};

// Every field of the record, in its order.
inline constexpr std::array<FieldNames, bulletins::kSpyFieldCount> kFieldNames = {{
    {bulletins::kSpyBbsName, "bbs", "BBS"},
    {bulletins::kSpyEmpireName, "empire", "Empire"},
    {bulletins::kSpyMorale, "morale", "Morale"},
    {bulletins::kSpyRegions, "regions", "Regions"},
    {bulletins::kSpyTroopers, "troopers", "Troopers"},
    {bulletins::kSpyJets, "jets", "Jets"},
    {bulletins::kSpyMissileBases, "missile_bases", "Missile bases"},
    {bulletins::kSpyTanks, "tanks", "Tanks"},
    {bulletins::kSpyDefenseStrength, "defense_strength", "Defense strength"},
    {bulletins::kSpyAttackStrength, "attack_strength", "Attack strength"},
    {bulletins::kSpyCommandersRequired, "commanders_required", "Commanders required"},
    {bulletins::kSpyCarriersRequired, "carriers_required", "Carriers required"},
    {bulletins::kSpyNetWorth, "net_worth", "Net worth"},
    {bulletins::kSpyActualNetWorth, "actual_net_worth", "Actual net worth"},
    {bulletins::kSpyPossibleAgents, "possible_agents", "Possible agents"},
    {bulletins::kSpyMaxAttackPoints, "max_attack_points", "Max. attack points to send"},
    {bulletins::kSpyMinAttackPoints, "min_attack_points", "Min. attack points to send"},
    {bulletins::kSpyRecommendedAttackPoints, "recommended_attack_points",
     "Recommended attack points"},
    {bulletins::kSpyDiff, "diff", "Diff"},
}};

// A column of the list (and of the web page): its field, heading and the key that sorts by it.
struct Column {
  bulletins::SpyField field;
  std::string_view heading;
  char sortKey;  // upper case; the lower-case letter sorts too
};

inline constexpr std::array<Column, 13> kColumns = {{
    {.field = bulletins::kSpyBbsName, .heading = "BBS", .sortKey = 'B'},
    {.field = bulletins::kSpyEmpireName, .heading = "Empire", .sortKey = 'E'},
    {.field = bulletins::kSpyMorale, .heading = "Morale", .sortKey = 'M'},
    {.field = bulletins::kSpyRegions, .heading = "Regions", .sortKey = 'R'},
    {.field = bulletins::kSpyTroopers, .heading = "Troopers", .sortKey = 'T'},
    {.field = bulletins::kSpyJets, .heading = "Jets", .sortKey = 'J'},
    {.field = bulletins::kSpyMissileBases, .heading = "Missiles", .sortKey = 'I'},
    {.field = bulletins::kSpyTanks, .heading = "Tanks", .sortKey = 'K'},
    {.field = bulletins::kSpyDefenseStrength, .heading = "Defense", .sortKey = 'D'},
    {.field = bulletins::kSpyAttackStrength, .heading = "Attack", .sortKey = 'A'},
    {.field = bulletins::kSpyNetWorth, .heading = "Net worth", .sortKey = 'N'},
    {.field = bulletins::kSpyPossibleAgents, .heading = "Agents", .sortKey = 'G'},
    {.field = bulletins::kSpyRecommendedAttackPoints, .heading = "Rec. points", .sortKey = 'P'},
}};

inline bool isText(bulletins::SpyField field) {
  return bulletins::kSpyFields[field].type == bulletins::SpyFieldType::kText;
}

// A name field without its blank fill on the right, its bytes as the record holds them.
std::string_view trimmedName(std::string_view record, bulletins::SpyField field);

// The field as the screens show it, in CP437: a name trimmed, its control bytes as "?"; a
// number as the bulletins print it (a blank or "-" first, the ten-thousandths as decimals).
std::string shownText(std::string_view record, bulletins::SpyField field);

// The field as the data exports carry it: a name trimmed, in UTF-8, its control bytes as "?";
// an integer in decimal; a double in the shortest form that reads back to the same bits; the
// ten-thousandths as an exact decimal without trailing zeros ("0.3333", "9999", "-0.5").
std::string dataText(std::string_view record, bulletins::SpyField field);
// The most bytes that a data text takes.
inline constexpr size_t kDataTextMax = 3 * 32 + 4;
// A trimmed name's data text written at at, for the exports: UTF-8, its control bytes as "?";
// returns the end.
char* putNameText(char* at, std::string_view name);

}  // namespace zospy
