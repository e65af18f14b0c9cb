#pragma once
// The journal's tables, and the steps that bring a journal of an earlier
// version up to this one. The schema's version is the database's
// user_version; the application id marks the file as a Tumblepip journal.
//
// A new version adds a step at the end of migrationSteps(): the step's SQL
// takes a journal of the version before to its own, and runs in the same
// transaction as the new user_version, so a journal is always wholly of one
// version. Steps are never changed once released.

#include <span>
#include <string_view>

namespace tp::journal {

// "TpJn": the application id of a journal file.
inline constexpr int kApplicationId = 0x54704A6E;

struct MigrationStep {
  int toVersion;  // the user_version the step brings the journal to
  std::string_view sql;
};

// Every step, version 1 (the tables made from nothing) first.
std::span<const MigrationStep> migrationSteps();

// The version this program writes: the last step's.
int schemaVersion();

class Database;

// Takes the journal from its user_version to the last of `steps`, one
// transaction per step. A journal of a version past the last step is left alone.
void migrate(Database& db, std::span<const MigrationStep> steps = migrationSteps());

}  // namespace tp::journal
