/*
 * Turns a paper size in 0.01 mm into page pixels and records drawn pages into an in-memory PDF
 * through a PDF surface. Only one page DC lives at a time, and Finish closes it before the surface
 * is finished and the bytes are handed over.
 */
#include "platform/print/PrintPages.h"

#include <cmath>

CSize PrintPagePixels(CSize paper) {
    const auto pixels = [](int hundredthsMm) {
        // 2540 is hundredths of a millimetre per inch; for example, 10000 (100 mm) gives 10000 *
        // 600 / 2540 = 2362.2, which rounds to 2362.
        return static_cast<int>(std::lround(hundredthsMm * static_cast<double>(kPrintDpi) / 2540.0));
    };
    return CSize(pixels(paper.cx), pixels(paper.cy));
}

// surface_ is built from page_ and &pdf_, so both must stay declared before surface_ in the
// header.
CPdfPages::CPdfPages(CSize paper) : page_(PrintPagePixels(paper)), surface_(&pdf_, page_, kPrintDpi) {}

CDC& CPdfPages::NextPage() {
    EndPage();
    // The first call draws on the page the surface already has; every later call starts a new one.
    if (pages_++ > 0) surface_.NextPage();
    return dc_.emplace(surface_.GetContext(), page_, kPrintDpi, kPrintDpi, TRUE);
}

CDC& CPdfPages::ThisPage() {
    EndPage();
    return dc_.emplace(surface_.GetContext(), page_, kPrintDpi, kPrintDpi, TRUE);
}

std::string CPdfPages::Finish() {
    EndPage();
    surface_.Finish();
    return std::move(pdf_);
}

void CPdfPages::EndPage() {
    if (!dc_) return;
    dc_->SelectClipRgn(nullptr);
    dc_.reset();
}
