#include "platform/gdi/MaskStamp.h"

#include <algorithm>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gdi {

namespace {

// Lanes run side by side in the work arrays, a fixed number at a time, so that every inner loop
// has a known length that vectorises and the work arrays stay in cache whichever way the lanes
// lie in the mask.
constexpr int kLanes = 64;

struct Work {
    std::vector<unsigned char> in, pre, suf, res;
};

// dst[c * dstStride + r] = src[r * srcStride + c] for r, c < 16 (rows × cols of bytes), where
// r < rows and c < cols.
void Transpose(const unsigned char* src, std::ptrdiff_t srcStride, unsigned char* dst, std::ptrdiff_t dstStride,
               int rows, int cols) {
#ifdef __SSE2__
    if (rows == 16 && cols == 16) {
        __m128i a[16], b[16];
        for (int r = 0; r < 16; ++r) a[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + r * srcStride));
        for (int i = 0; i < 16; i += 2) {
            b[i] = _mm_unpacklo_epi8(a[i], a[i + 1]);
            b[i + 1] = _mm_unpackhi_epi8(a[i], a[i + 1]);
        }
        for (int g = 0; g < 16; g += 4) {
            a[g] = _mm_unpacklo_epi16(b[g], b[g + 2]);
            a[g + 1] = _mm_unpackhi_epi16(b[g], b[g + 2]);
            a[g + 2] = _mm_unpacklo_epi16(b[g + 1], b[g + 3]);
            a[g + 3] = _mm_unpackhi_epi16(b[g + 1], b[g + 3]);
        }
        for (int g = 0; g < 16; g += 8)
            for (int i = 0; i < 4; ++i) {
                b[g + 2 * i] = _mm_unpacklo_epi32(a[g + i], a[g + i + 4]);
                b[g + 2 * i + 1] = _mm_unpackhi_epi32(a[g + i], a[g + i + 4]);
            }
        for (int i = 0; i < 8; ++i) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * i * dstStride), _mm_unpacklo_epi64(b[i], b[i + 8]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (2 * i + 1) * dstStride), _mm_unpackhi_epi64(b[i], b[i + 8]));
        }
        return;
    }
#endif
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) dst[c * dstStride + r] = src[r * srcStride + c];
}

// A transpose in 16 × 16 tiles.
void TransposeAll(const unsigned char* src, std::ptrdiff_t srcStride, unsigned char* dst, std::ptrdiff_t dstStride,
                  int rows, int cols) {
    for (int r = 0; r < rows; r += 16)
        for (int c = 0; c < cols; c += 16)
            Transpose(src + r * srcStride + c, srcStride, dst + c * dstStride + r, dstStride, std::min(16, rows - r),
                      std::min(16, cols - c));
}

}  // namespace

// Built for AVX2 as well where the processor has it: twice the lanes per instruction.
__attribute__((target_clones("avx2", "default"))) void StampRun(const unsigned char* in, std::ptrdiff_t inStep,
                                                               std::ptrdiff_t inLane, unsigned char* out,
              std::ptrdiff_t outStep, std::ptrdiff_t outLane, int n, int span, int lanes) {
    if (n <= 0 || lanes <= 0) return;
    // Blocks of k = span + 1: a window of k elements is the suffix of one block over the prefix
    // of the next (van Herk / Gil-Werman), three compositings per element.
    const int k = span + 1, total = n + 2 * span;
    const std::size_t size = static_cast<std::size_t>(total) * kLanes;
    thread_local Work w;
    w.in.assign(size, 0);
    w.pre.resize(size);
    w.suf.resize(size);
    w.res.resize(size);
    for (int l0 = 0; l0 < lanes; l0 += kLanes) {
        const int nl = std::min(kLanes, lanes - l0);
        // Only the n middle elements are ever written: the padding stays 0. Lanes past the
        // last keep the previous block's values and are never written out.
        if (inStep == 1) {
            // Lanes a row apart: turn the block of rows into columns.
            TransposeAll(in + l0 * inLane, inLane, &w.in[static_cast<std::size_t>(span) * kLanes], kLanes, nl, n);
        } else {
            for (int j = 0; j < n; ++j) {
                unsigned char* dst = &w.in[static_cast<std::size_t>(j + span) * kLanes];
                const unsigned char* src = in + j * inStep + l0 * inLane;
                if (inLane == 1) std::copy(src, src + nl, dst);
                else
                    for (int l = 0; l < nl; ++l) dst[l] = src[l * inLane];
            }
        }
        for (int i = 0; i < total; ++i) {
            unsigned char* p = &w.pre[static_cast<std::size_t>(i) * kLanes];
            const unsigned char* v = &w.in[static_cast<std::size_t>(i) * kLanes];
            if (i % k == 0) {
                std::copy(v, v + kLanes, p);
            } else {
                const unsigned char* q = p - kLanes;
                for (int l = 0; l < kLanes; ++l) p[l] = CoverOver(q[l], v[l]);
            }
        }
        for (int i = total - 1; i >= 0; --i) {
            unsigned char* p = &w.suf[static_cast<std::size_t>(i) * kLanes];
            const unsigned char* v = &w.in[static_cast<std::size_t>(i) * kLanes];
            if ((i + 1) % k == 0 || i + 1 == total) {
                std::copy(v, v + kLanes, p);
            } else {
                const unsigned char* q = p + kLanes;
                for (int l = 0; l < kLanes; ++l) p[l] = CoverOver(q[l], v[l]);
            }
        }
        const bool bTurn = outStep == 1;
        for (int o = 0; o < n + span; ++o) {
            const unsigned char* a = &w.suf[static_cast<std::size_t>(o) * kLanes];
            const unsigned char* b = &w.pre[static_cast<std::size_t>(o + span) * kLanes];
            unsigned char* row = bTurn ? &w.res[static_cast<std::size_t>(o) * kLanes] : w.res.data();
            // A window that starts a block is that block: its suffix alone, or it would count twice.
            if (o % k == 0) std::copy(a, a + kLanes, row);
            else
                for (int l = 0; l < kLanes; ++l) row[l] = CoverOver(a[l], b[l]);
            if (bTurn) continue;
            unsigned char* dst = out + o * outStep + l0 * outLane;
            if (outLane == 1) std::copy(row, row + nl, dst);
            else
                for (int l = 0; l < nl; ++l) dst[l * outLane] = row[l];
        }
        // Lanes a row apart: turn the results back into rows.
        if (bTurn) TransposeAll(w.res.data(), kLanes, out + l0 * outLane, outLane, n + span, nl);
    }
}

}  // namespace gdi
