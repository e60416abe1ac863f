#pragma once
// The app-open ad manager: a persistent service the splash asks for an
// app-open ad. This is the face the splash needs; the ads room gives it its
// loading and showing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class appOpenManager : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "appOpenManager";
  const char* KindName() const override { return kKind; }

  static inline eng::Ref<appOpenManager> instance{"appOpenManager.instance"};

  void showAppOpen();
};

}  // namespace game
