#pragma once
#include "engine/core/Component.h"

namespace eng {

// A drawing layer: objects below a canvas draw in its sort order, after every
// layer with a lower order. The root canvas also carries the scale factor
// (window pixels per canvas pixel) that pointer deltas are divided by.
class Canvas : public Component {
 public:
  static constexpr const char* kKind = "Canvas";
  const char* KindName() const override { return kKind; }

  int sortingOrder = 0;
  bool overrideSorting = true;
  float scaleFactor() const;
};

// Switches pointer ray casts off for an object and everything below it.
class CanvasGroup : public Component {
 public:
  static constexpr const char* kKind = "CanvasGroup";
  const char* KindName() const override { return kKind; }

  bool blocksRaycasts = true;
  float alpha = 1;
};

}  // namespace eng

namespace eng {

// Clips everything below its object to the object's UI rect (a scroll view's
// window): parts outside are neither drawn nor hit by the pointer.
class RectMask : public Component {
 public:
  static constexpr const char* kKind = "RectMask";
  const char* KindName() const override { return kKind; }
};

}  // namespace eng
