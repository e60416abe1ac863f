/*
 * Turns linear progress p into eased progress by running the matching tweeny curve from 0 to 1, so
 * InQuad at 0.5 gives 0.25. It keeps no state.
 */
#include "engine/time/Ease.h"

#include <cstdint>  // tweeny's headers use fixed-width types without including this
#include <tweeny/tweeny.h>

namespace eng {

float ApplyEase(Ease e, float p) {
  using namespace tweeny;
  switch (e) {
    case Ease::Linear: return easing::linear.run(p, 0.0f, 1.0f);
    case Ease::InQuad: return easing::quadraticIn.run(p, 0.0f, 1.0f);
    case Ease::OutQuad: return easing::quadraticOut.run(p, 0.0f, 1.0f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(p, 0.0f, 1.0f);
    case Ease::InCubic: return easing::cubicIn.run(p, 0.0f, 1.0f);
    case Ease::OutCubic: return easing::cubicOut.run(p, 0.0f, 1.0f);
    case Ease::InOutSine: return easing::sinusoidalInOut.run(p, 0.0f, 1.0f);
    // Back and elastic curves leave the 0 to 1 range: InBack at 0.5 gives about -0.09.
    case Ease::InBack: return easing::backIn.run(p, 0.0f, 1.0f);
    case Ease::OutBack: return easing::backOut.run(p, 0.0f, 1.0f);
    case Ease::OutBounce: return easing::bounceOut.run(p, 0.0f, 1.0f);
    case Ease::OutElastic: return easing::elasticOut.run(p, 0.0f, 1.0f);
  }
  // A value matching no case falls through to plain linear progress.
  return p;
}

}  // namespace eng
