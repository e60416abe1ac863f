#pragma once
// The shape of the settings table in a file that SQLite can read: the game's
// own, none yet, another shape that still holds keys and values (an older or
// hand-made table, moved into the game's shape), or nothing usable.
#include <string>

struct sqlite3;

namespace eng::settings_schema {

enum class Shape {
  Empty,     // no table at all: a new file
  Right,     // settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)
  Variant,   // a settings table with key and value columns, declared otherwise
  Unusable,  // other tables but no settings table, or one without key and value
};

struct Inspection {
  Shape shape = Shape::Unusable;
  int rc = 0;           // an SQLite error while looking (0: none)
  std::string problem;  // for Unusable, what is wrong
};

// Reads the schema; every statement it uses is finalized before it returns,
// so the caller's transaction holds no open read.
Inspection Inspect(sqlite3* db);

// Makes the game's table in a new file; harmless when another copy of the game
// made it first. The SQLite result code.
int Create(sqlite3* db);

// Moves a Variant table into the game's shape, keeping every row with a key
// and a value (the last of duplicate keys wins). Runs inside the caller's
// transaction. The SQLite result code; KEPT and SKIPPED count the rows.
int Migrate(sqlite3* db, int& kept, int& skipped);

}  // namespace eng::settings_schema
