#pragma once
// The sheets that the reference images and the benchmarks draw: the default document and a
// dense sheet of twelve labels × ten areas with pictures and outlines.

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "tessaly/document/CTessalyDoc.h"

namespace sheets {

inline std::unique_ptr<CTessalyDoc> DefaultDoc() {
    auto doc = std::make_unique<CTessalyDoc>();
    doc->OnNewDocument();
    return doc;
}

// A 320 × 240 picture of eight colour bands, written once per process and removed when it ends.
inline CString BenchPicture() {
    static const struct Picture {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("ostrela_sheet_picture_" + std::to_string(::getpid()) + ".png");
        Picture() {
            CImageSurface img(320, 240);
            CDC dc(img.GetContext(), CSize(320, 240), 96, 96, FALSE);
            for (int i = 0; i < 8; ++i) {
                const RECT rc{i * 40, 0, i * 40 + 40, 240};
                dc.FillSolidRect(&rc, RGB(30 * i, 255 - 30 * i, 128));
            }
            img.WritePng(path.string());
        }
        ~Picture() {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    } picture;
    return CString(picture.path.c_str());
}

// Twelve labels × ten areas, all-label mode, pictures on every label and on a third of the
// areas, outlines on half of them.
inline std::unique_ptr<CTessalyDoc> DenseDoc() {
    auto doc = DefaultDoc();
    doc->nEditMode = 1;
    for (int k = 0; k < 2; ++k) {
        const bool title = k == 0;
        CRectArray& labels = title ? doc->arLabelRectTitle : doc->arLabelRectContents;
        CStringArray& img = title ? doc->arLabelBGImageTitle : doc->arLabelBGImageContents;
        CRectArray& rects = title ? doc->arTextRectTitle : doc->arTextRectContents;
        CStringArray& text = title ? doc->arTextTitle : doc->arTextContents;
        while (text.GetSize() > 0) doc->RemoveArea(doc->KindOf(title), 0);
        rects.RemoveAll();
        const int rows = title ? 2 : 5, cols = title ? 5 : 2;
        for (int n = 1; n <= labels.GetSize(); ++n) {
            const CRect& lbl = labels[n - 1];
            img[n - 1] = BenchPicture();
            const int cw = (lbl.right - lbl.left) / cols, ch = (lbl.top - lbl.bottom) / rows;
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < rows; ++r) {
                    doc->AddArea(doc->KindOf(title), n);
                    rects.Add(CRect(lbl.left + c * cw, lbl.top - r * ch, lbl.left + (c + 1) * cw, lbl.top - (r + 1) * ch));
                }
        }
        for (int i = 0; i < text.GetSize(); ++i) {
            text[i] = CString::FromUtf8(i % 2 ? "録画テープ 第12巻" : "Recorded tape 2026");
            if (i % 3 == 0) (title ? doc->arBGImageTitle : doc->arBGImageContents)[i] = BenchPicture();
            if (i % 2 == 0) (title ? doc->arHuchidoriThicknessTitle : doc->arHuchidoriThicknessContents)[i] = 3;
        }
    }
    return doc;
}

}  // namespace sheets
