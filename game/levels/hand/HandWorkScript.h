#pragma once
// The hand operation's controller: the shared level frame plus the hand's own
// fields, tool bar and treatment steps.
#include <vector>

#include "engine/core/Math.h"
#include "game/core/LevelFrame.h"

namespace game {

class HandWorkScript : public LevelFrame {
 public:
  static constexpr const char* kKind = "HandWorkScript";
  const char* KindName() const override { return kKind; }
  HandWorkScript() : LevelFrame(kHandTraits) {}

  static inline eng::Ref<HandWorkScript> instance{"HandWorkScript.instance"};

  eng::List<eng::SceneObject> SkinScratchobj{"SkinScratchobj"};
  eng::List<eng::SceneObject> IceIndication{"IceIndication"};
  std::vector<eng::Vec3> StarparticlePos;
  eng::Ref<eng::SceneObject> CircleIndication{"CircleIndication"};
  eng::Ref<eng::SceneObject> CircleIndication3{"CircleIndication3"};
  eng::Ref<eng::SceneObject> StitchingObj{"StitchingObj"};
  eng::Ref<eng::SceneObject> StitchingBtn{"StitchingBtn"};
  eng::Ref<eng::SceneObject> BlueBelt{"BlueBelt"};
  eng::Ref<eng::SceneObject> SaprayCap{"SaprayCap"};
  eng::Ref<eng::SceneObject> Saprayparticle{"Saprayparticle"};

  void ToolMethod(int IndexTool);

 protected:
  void RegisterInstance() override { instance = this; }
};

}  // namespace game
