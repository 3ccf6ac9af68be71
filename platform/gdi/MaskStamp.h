#pragma once
// The compositing behind stamped text: a coverage mask composited "over" copies of itself.

#include <cstddef>

namespace gdi {

// a over b for two coverages: 255 - (255 - a)(255 - b) / 255, rounded.
inline unsigned char CoverOver(unsigned char a, unsigned char b) {
    // In 16 bits, without a division, so that the loops vectorise; every step fits.
    const unsigned short t = static_cast<unsigned short>((255u - a) * (255u - b) + 128u);
    return static_cast<unsigned char>(255u - (static_cast<unsigned short>(t + (t >> 8)) >> 8));
}

// For each of `lanes` sequences of n coverages (element j of lane l at in[j * inStep + l * inLane],
// 0 outside 0..n-1), out[o * outStep + l * outLane] = in[o - span] over ... over in[o], for the
// n + span outputs. Constant time per element whatever the span.
void StampRun(const unsigned char* in, std::ptrdiff_t inStep, std::ptrdiff_t inLane, unsigned char* out,
              std::ptrdiff_t outStep, std::ptrdiff_t outLane, int n, int span, int lanes);

}  // namespace gdi
