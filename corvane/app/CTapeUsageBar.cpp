#include "corvane/app/CTapeUsageBar.h"

#include <cstdio>
#include <vector>

#include "corvane/document/CRecordingTime.h"
#include "platform/gdi/CGdiObject.h"

namespace {

void Line(CDC& dc, COLORREF color, int x1, int y1, int x2, int y2) {
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(old);
}

void Fill(CDC& dc, int left, int top, int right, int bottom, COLORREF color) {
    const CRect rc(left, top, right, bottom);
    dc.FillSolidRect(&rc, color);
}

// Beyond this many minutes the marks would take longer to draw than the tape could ever hold
// (a total the tape dialog never gives, from a file written elsewhere); such a bar has no marks.
constexpr int kMaxMarkedMinutes = 100000;

}  // namespace

CString CTapeUsageBar::Caption(int used, int total) {
    char share[32];
    std::snprintf(share, sizeof share, "%.1f", static_cast<double>(used) / total * 100);
    CString s;
    s.Format("%d", used);
    CString t;
    t.Format("%d", total);
    return s + CString::FromUtf8("分（") + share + CString::FromUtf8("％）／") + t + CString::FromUtf8("分");
}

bool CTapeUsageBar::Paint(CDC& dc, const CRect& r, int separatorTop, const CRect& b, const CCorvaneDoc& doc,
                          int tape, int contentsRow) {
    for (int i = 0; i < 3; ++i) Line(dc, kSeparator[i], r.left, separatorTop + i, r.right, separatorTop + i);

    Fill(dc, b.left - 5, b.top - 5, b.right + 5, b.bottom + 5, kSurround);
    {
        CPen white(PS_SOLID, 1, RGB(255, 255, 255));
        CPen* oldPen = dc.SelectObject(&white);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(b.left - 3, b.top - 3, b.right + 3, b.bottom + 3);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    Line(dc, RGB(0, 0, 0), b.left - 2, b.top - 2, b.right + 2, b.top - 2);
    Line(dc, RGB(0, 0, 0), b.left - 2, b.top - 2, b.left - 2, b.bottom + 2);
    Line(dc, RGB(0, 0, 0), b.left - 3, b.bottom + 4, b.right + 3, b.bottom + 4);
    Line(dc, RGB(0, 0, 0), b.right + 4, b.top - 3, b.right + 4, b.bottom + 3);
    Fill(dc, b.left, b.top, b.right, b.bottom, RGB(0, 0, 0));

    if (tape < 0) return true;
    const int total = doc.arTapeRecTime[tape];
    const int used = doc.arTapeUseTime[tape];
    if (total <= 0 || used > total) return false;
    const int w = b.Width(), h = b.Height();
    const auto x = [&](long long m) { return static_cast<int>(static_cast<double>(m) / total * w + b.left); };
    Fill(dc, b.left, b.top, x(used), b.bottom, kUsed);

    if (contentsRow >= 0) {
        const std::vector<int> minutes = CRecordingTime::ContentsTimesInTapeMode(doc, tape);
        long long sum = 0;
        for (int t : minutes) {
            sum += t;
            Line(dc, kContentEnd, x(sum), b.top, x(sum), b.bottom);
        }
        long long start = 0;
        for (std::size_t k = 0; k < minutes.size() && static_cast<int>(k) < contentsRow; ++k) start += minutes[k];
        const long long end =
            start + (static_cast<std::size_t>(contentsRow) < minutes.size() ? minutes[static_cast<std::size_t>(contentsRow)] : 0);
        Fill(dc, x(start), b.top, x(end), b.bottom, kSelected);
    }

    // The caption in a fresh paint context's colours, black on opaque white: the fills above
    // leave their colour as the background colour.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    const CString caption = Caption(used, total);
    const CSize cx = dc.GetTextExtent(caption);
    dc.TextOut(b.left + w / 2 - cx.cx / 2, b.top + 1, caption);

    if (total <= kMaxMarkedMinutes) {
        // Only every fifth minute has a mark: 1/10 of the height from each edge, 2/10 at tens,
        // 3/10 at hours.
        for (int i = 5; i < total; i += 5) {
            const int m = i % 60 == 0 ? 3 : i % 10 == 0 ? 2 : 1;
            Line(dc, kMark, x(i), b.top, x(i), b.top + h * m / 10);
            Line(dc, kMark, x(i), b.top + h * (10 - m) / 10, x(i), b.bottom);
        }
    }
    return true;
}
