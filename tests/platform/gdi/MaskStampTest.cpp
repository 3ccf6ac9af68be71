/*
 * Checks the mask helpers against exact arithmetic. CoverOver joins two coverage bytes as the
 * union of independent coverages, 255 − (255 − a)(255 − b)/255. StampRun is checked for every
 * lane: each output o must be the union of the inputs from o − span to o, computed in doubles. It
 * may be off by at most two, to allow for rounding at each step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/MaskStamp.h"

namespace {

TEST(MaskStamp, CoverOverIsTheRoundedUnion) {
    EXPECT_EQ(gdi::CoverOver(0, 0), 0);
    EXPECT_EQ(gdi::CoverOver(255, 0), 255);
    EXPECT_EQ(gdi::CoverOver(0, 255), 255);
    EXPECT_EQ(gdi::CoverOver(128, 128), 192);  // 255 - 127 * 127 / 255 = 191.75
    // A tolerance of one half means the result must be the exact union rounded to the nearest
    // byte.
    for (int a = 0; a < 256; a += 5)
        for (int b = 0; b < 256; b += 7) {
            const double exact = 255.0 - (255.0 - a) * (255.0 - b) / 255.0;
            EXPECT_NEAR(gdi::CoverOver(static_cast<unsigned char>(a), static_cast<unsigned char>(b)), exact, 0.5 + 1e-9)
                << a << " " << b;
        }
}

// n inputs per lane; each output reaches span inputs back, so a lane yields n + span outputs.
struct RunCase {
    int n, span, lanes;
    bool lanesAcrossRows;  // lanes one row apart (the horizontal pass) or side by side (the vertical)
};

class StampRunTest : public ::testing::TestWithParam<RunCase> {};

// Against compositing every window element by element, in order.
TEST_P(StampRunTest, EveryOutputIsItsWindowComposited) {
    const RunCase c = GetParam();
    // The last output, n + span − 1, still sees input n − 1; with n 40 and span 3 there are 43
    // outputs per lane.
    const int outN = c.n + c.span;
    // Both strides are wider than the data, so padding lies between rows; the input padding is
    // pre-filled with 77 and the output with 1.
    const std::ptrdiff_t stride = c.lanesAcrossRows ? c.n + 3 : c.lanes + 5;
    const std::ptrdiff_t outStride = c.lanesAcrossRows ? outN + 1 : c.lanes + 2;
    std::vector<unsigned char> in(static_cast<std::size_t>(stride * (c.lanesAcrossRows ? c.lanes : c.n)), 77);
    auto at = [&](int j, int l) -> std::size_t { return c.lanesAcrossRows ? l * stride + j : j * stride + l; };
    unsigned seed = 12345;
    for (int l = 0; l < c.lanes; ++l)
        for (int j = 0; j < c.n; ++j) {
            // A linear congruential sequence with a fixed seed; bytes below 100 become 0 and above
            // 200 become 255, so runs mix empty, full and partial coverage.
            seed = seed * 1103515245u + 12345u;
            const unsigned v = (seed >> 16) & 0xFF;
            in[at(j, l)] = static_cast<unsigned char>(v < 100 ? 0 : v > 200 ? 255 : v);
        }
    std::vector<unsigned char> out(static_cast<std::size_t>(outStride * (c.lanesAcrossRows ? c.lanes : outN)), 1);
    // Across rows, elements are one byte apart and lanes a stride apart; side by side, the two
    // steps are swapped.
    if (c.lanesAcrossRows) gdi::StampRun(in.data(), 1, stride, out.data(), 1, outStride, c.n, c.span, c.lanes);
    else gdi::StampRun(in.data(), stride, 1, out.data(), outStride, 1, c.n, c.span, c.lanes);
    int wrong = 0, worst = 0;
    for (int l = 0; l < c.lanes; ++l)
        for (int o = 0; o < outN; ++o) {
            // The uncovered share is the product of each input's uncovered share; two inputs of
            // 128 leave (127/255)² ≈ 0.248 uncovered, i.e. 192.
            double uncovered = 1.0;
            for (int j = o - c.span; j <= o; ++j)
                if (j >= 0 && j < c.n) uncovered *= (255 - in[at(j, l)]) / 255.0;
            const std::size_t k = c.lanesAcrossRows ? l * outStride + o : o * outStride + l;
            const int d = std::abs(out[k] - static_cast<int>(255.0 - 255.0 * uncovered + 0.5));
            // Each compositing rounds once; a window of k composites in about log k steps.
            wrong += d > 2;
            worst = std::max(worst, d);
        }
    EXPECT_EQ(wrong, 0) << "worst " << worst;
}

// Spans run from zero, which is a plain copy, to beyond n; lane counts run from 1 to 130.
INSTANTIATE_TEST_SUITE_P(Cases, StampRunTest,
                         ::testing::Values(RunCase{1, 0, 1, true}, RunCase{10, 0, 3, false}, RunCase{40, 3, 70, true},
                                           RunCase{40, 3, 70, false}, RunCase{25, 24, 130, true},
                                           RunCase{7, 30, 64, false}, RunCase{300, 118, 65, true}));

}  // namespace
