#pragma once
// Small hooks that turn the switching on and off of their scene object into
// ad requests: the ads manager's overlay every time, or only at fixed counts,
// or an interstitial loaded on switch-on and shown on switch-off.
#include <span>

#include "engine/core/Component.h"

namespace game {

// Every switch-on asks the ads manager for its overlay.
class showInterstitial : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "showInterstitial";
  const char* KindName() const override { return kKind; }
  void OnEnable() override;
};

// Counts switch-ons and asks for the overlay when the count reaches one of
// the thresholds. The count lives as long as the hook; it is not kept.
class CountingHook : public eng::Behaviour {
 public:
  int count = 0;
  void OnEnable() override;

 protected:
  virtual std::span<const int> Thresholds() const = 0;
};

class Intercount : public CountingHook {
 public:
  static constexpr const char* kKind = "Intercount";
  const char* KindName() const override { return kKind; }
  static constexpr int kThresholds[] = {3, 5, 7};

 protected:
  std::span<const int> Thresholds() const override { return kThresholds; }
};

class Intercount2 : public CountingHook {
 public:
  static constexpr const char* kKind = "Intercount2";
  const char* KindName() const override { return kKind; }
  static constexpr int kThresholds[] = {4, 6, 8};

 protected:
  std::span<const int> Thresholds() const override { return kThresholds; }
};

class Intercount3 : public CountingHook {
 public:
  static constexpr const char* kKind = "Intercount3";
  const char* KindName() const override { return kKind; }
  static constexpr int kThresholds[] = {4, 7, 9, 13};

 protected:
  std::span<const int> Thresholds() const override { return kThresholds; }
};

// Switch-on loads an interstitial, switch-off shows it.
class callingAdsFun : public eng::Behaviour {
 public:
  static constexpr const char* kKind = "callingAdsFun";
  const char* KindName() const override { return kKind; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
