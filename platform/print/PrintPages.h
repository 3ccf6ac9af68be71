#pragma once
// A job's pages as one PDF at the resolution of an office printer.

#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/print/PrintVerb.h"

// Pages are drawn at 600 dpi; a page's pixel (0, 0) is the paper's top-left corner.
inline constexpr int kPrintDpi = 600;

// A paper in 0.01 mm as device pixels at kPrintDpi, rounded: A4 is 4961 x 7016.
CSize PrintPagePixels(CSize paper);

// Each page's DC goes before the next page starts, leaving no clip behind on the surface's
// context, which outlives them.
class CPdfPages final : public CPrintPages {
public:
    // Every page the size of paper (0.01 mm).
    explicit CPdfPages(CSize paper);
    CSize PageSize() const { return page_; }
    CDC& NextPage() override;
    // A DC on the page in hand that starts no page: a view's calls before and after the pages.
    CDC& ThisPage();
    std::string Finish();

private:
    void EndPage();
    CSize page_;
    std::string pdf_;
    CPdfSurface surface_;
    std::optional<CDC> dc_;
    int pages_ = 0;
};
