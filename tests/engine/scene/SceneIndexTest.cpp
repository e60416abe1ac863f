// The scene index's refs name their field in errors even when the name was
// made on the spot and is long gone by the time the ref is used.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace {

TEST(SceneIndex, RefsKeepTheirOwnCopyOfAMadeUpName) {
  eng::World world;
  const eng::ObjectRow rows[] = {{.name = "Scratch1"}, {.name = "Scratch2"}};
  eng::SceneIndex index = eng::BuildObjects(world, rows);
  eng::List<eng::SceneObject> list("Scratches");
  for (int i = 1; i <= 3; ++i) list.push_back(index.Obj(std::string("Scratch") + std::to_string(i)));
  // Write over what the temporary names used to occupy.
  std::string noise(64, 'x');
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(std::string(list.at(2).label()), "Scratch3");
  try {
    (void)list[2]->name;
    FAIL() << "Scratch3 does not exist";
  } catch (const eng::MissingObject& e) {
    EXPECT_STREQ(e.what(), "missing object: Scratch3");
  }
  EXPECT_TRUE(list.Remove(list[0]));  // moving refs reads their labels
  EXPECT_EQ(std::string(list.at(0).label()), "Scratch2");
}

}  // namespace
