#pragma once
// A level's contact table: which zone reacts to which other object, and how.
// One row type and one reaction signature for every level; how rows are
// matched is a column of the table, said where the table is written:
//   FirstMatch   - the first row that matches runs, no other;
//   EveryMatch   - every row that matches runs, in table order, while the
//                  other object's trigger is still there;
//   AnyThenFirst - every row of the zone that takes any object runs, then
//                  the first row that matches by name or tag.
#include <span>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxTrigger.h"

namespace game {

enum class ContactMatch { Any, Name, Tag };
enum class ContactRule { FirstMatch, EveryMatch, AnyThenFirst };

// The parties of one contact event.
template <class Level>
struct Contact {
  eng::SceneObject& zone;       // the object carrying the reacting zone
  eng::SceneObject& other;      // the object of the other trigger
  eng::BoxTrigger& otherArea;   // the other trigger
  const eng::Ref<Level>& level;  // the level being played (a missing one is named when used)
  float dt;                     // the physics step (continuing contacts; 0 when one begins)
};

template <class Level>
struct ContactRow {
  std::string_view zone;  // the zone's own object name
  ContactMatch match;
  std::string_view value;  // the other's name or tag
  void (*react)(Contact<Level>& c);
};

template <class Level>
struct ContactTable {
  ContactRule rule;
  std::span<const ContactRow<Level>> rows;
};

inline bool ContactMatches(ContactMatch match, std::string_view value, const eng::SceneObject& other) {
  switch (match) {
    case ContactMatch::Any: return true;
    case ContactMatch::Name: return other.name == value;
    case ContactMatch::Tag: return other.tag == value;
  }
  return false;
}

// Runs the rows of `table` that the contact `c` matches, by the table's rule.
template <class Level>
void RunContacts(const ContactTable<Level>& table, Contact<Level>& c) {
  const std::string_view zone = c.zone.name;
  auto matches = [&](const ContactRow<Level>& row) {
    return row.zone == zone && ContactMatches(row.match, row.value, c.other);
  };
  switch (table.rule) {
    case ContactRule::FirstMatch:
      for (const ContactRow<Level>& row : table.rows)
        if (matches(row)) return row.react(c);
      return;
    case ContactRule::EveryMatch:
      for (const ContactRow<Level>& row : table.rows)
        if (!c.otherArea.destroyed() && matches(row)) row.react(c);
      return;
    case ContactRule::AnyThenFirst:
      for (const ContactRow<Level>& row : table.rows)
        if (row.zone == zone && row.match == ContactMatch::Any) row.react(c);
      for (const ContactRow<Level>& row : table.rows)
        if (row.match != ContactMatch::Any && matches(row)) return row.react(c);
      return;
  }
}

// The contact of `zone`'s trigger with `other` in `level`, through `table`.
template <class Level>
void React(const ContactTable<Level>& table, eng::SceneObject& zone, eng::BoxTrigger& other,
           const eng::Ref<Level>& level, float dt) {
  Contact<Level> c{zone, other.owner(), other, level, dt};
  RunContacts(table, c);
}

}  // namespace game
