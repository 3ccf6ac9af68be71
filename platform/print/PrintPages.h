#pragma once
// A job's pages as one PDF at the resolution of an office printer.

#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/print/PrintVerb.h"

// A4 in device pixels at 600 dpi: the paper of every sheet the programs print. The page's pixel
// (0, 0) is the paper's top-left corner.
inline constexpr int kPrintDpi = 600;
inline const CSize kPrintPage(4961, 7016);

// Each page's DC goes before the next page starts, leaving no clip behind on the surface's
// context, which outlives them.
class CPdfPages final : public CPrintPages {
public:
    CPdfPages();
    CDC& NextPage() override;
    // A DC on the page in hand that starts no page: a view's calls before and after the pages.
    CDC& ThisPage();
    std::string Finish();

private:
    void EndPage();
    std::string pdf_;
    CPdfSurface surface_;
    std::optional<CDC> dc_;
    int pages_ = 0;
};
