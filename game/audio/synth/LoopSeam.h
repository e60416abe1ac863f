#pragma once
// Two ways to close a loop so that its end runs into its start without a click.
// Both take a buffer rendered longer than the loop and shrink it to `loopFrames`.
#include <vector>

namespace game::synth {

// For material made of events that ring out (music): whatever sounds past the
// loop end is what the next pass hears at its start, so it is added there.
void FoldTail(std::vector<float>& buffer, int loopFrames);

// For material that never stops (noise beds): the part rendered past the end is
// cross-faded over the start with equal power, so the join keeps its level.
void CrossfadeTail(std::vector<float>& buffer, int loopFrames);

}  // namespace game::synth
