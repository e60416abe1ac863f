#pragma once
// Easing curves by name; the curves themselves come from tweeny.
namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce, OutElastic };

// The ease a tween gets when its request names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps progress p in [0, 1] through the curve.
float ApplyEase(Ease e, float p);

}  // namespace eng
