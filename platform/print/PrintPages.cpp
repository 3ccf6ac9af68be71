#include "platform/print/PrintPages.h"

CPdfPages::CPdfPages() : surface_(&pdf_, kPrintPage, kPrintDpi) {}

CDC& CPdfPages::NextPage() {
    EndPage();
    if (pages_++ > 0) surface_.NextPage();
    return dc_.emplace(surface_.GetContext(), kPrintPage, kPrintDpi, kPrintDpi, TRUE);
}

CDC& CPdfPages::ThisPage() {
    EndPage();
    return dc_.emplace(surface_.GetContext(), kPrintPage, kPrintDpi, kPrintDpi, TRUE);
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
