#pragma once
// The arm operation's controller: the shared level frame plus the arm's own
// fields, tool bar and treatment steps.
#include <vector>

#include "engine/core/Math.h"
#include "game/core/LevelFrame.h"

namespace game {

class ArmWorkScript : public LevelFrame {
 public:
  static constexpr const char* kKind = "ArmWorkScript";
  const char* KindName() const override { return kKind; }
  ArmWorkScript() : LevelFrame(kArmTraits) {}

  static inline eng::Ref<ArmWorkScript> instance{"ArmWorkScript.instance"};

  eng::List<eng::SceneObject> SkinScratchobj{"SkinScratchobj"};
  eng::List<eng::SceneObject> IceIndication{"IceIndication"};
  std::vector<eng::Vec3> StarparticlePos;
  eng::Ref<eng::SceneObject> CircleIndication{"CircleIndication"};
  eng::Ref<eng::SceneObject> StitchingObj{"StitchingObj"};
  eng::Ref<eng::SceneObject> StitchingBtn{"StitchingBtn"};
  eng::Ref<eng::SceneObject> Bandage2{"Bandage2"};

  void ToolMethod(int IndexTool);

 protected:
  void RegisterInstance() override { instance = this; }
};

}  // namespace game
