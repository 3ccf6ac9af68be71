// Writes the fuzz targets' large seeds into <folder>/<target>/, made by the programs' own
// writers: files longer than the archive's 64 KiB block, so the fuzzers reach its refill, and
// arrays and strings in their long count and length forms (0xFFFF and a 32-bit count, 0xFF 0xFFFF
// and a 32-bit length). Generated at every fuzz run, never committed.
//   make_fuzz_seeds FOLDER
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArray.h"
#include "platform/base/CProfile.h"
#include "shared/CLabelSheetTemplate.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/document/CTransferReceive.h"

namespace {

// More elements than the short count form holds.
constexpr int kLongCount = 0x10000;

std::filesystem::path out;
int failures = 0;

std::string Stored(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Data();
}

// A seed that its reader cannot load would only reach the reader's first check: say so.
void Seed(const std::string& target, const std::string& name, const std::string& bytes,
          const std::function<void(CArchive&)>& read = {}) {
    if (read) {
        CMemFile file(bytes);
        try {
            CArchive ar(&file, CArchive::load);
            read(ar);
        } catch (const CException&) {
            std::fprintf(stderr, "make_fuzz_seeds: %s/%s does not load\n", target.c_str(), name.c_str());
            ++failures;
        }
    }
    std::filesystem::create_directories(out / target);
    std::ofstream(out / target / name, std::ios::binary) << bytes;
}

CString Text(const char* utf8, int n) {
    CString s = CString::FromUtf8(utf8);
    s += CString(std::to_string(n));
    return s;
}

void LabelFiles() {
    // 60 title labels of four areas and 30 content labels of three, each area with its text, font
    // and rect: a little more than one block of the archive, so that reading it refills once.
    CTessalyDoc doc;
    doc.OnNewDocument();
    doc.nRowsTitle = 4;
    doc.nRowsContents = 3;
    for (bool title : {true, false}) {
        CRectArray& labels = title ? doc.arLabelRectTitle : doc.arLabelRectContents;
        const int nLabels = title ? 60 : 30;
        labels.RemoveAll();
        for (int k = 0; k < nLabels; ++k) {
            const LONG x = 200 + (k % 10) * 200, y = -80 - (k / 10) * 60;
            labels.Add(CRect(x, y, x + 190, y - 55));
        }
    }
    doc.ResetLabelArrays();
    for (int l = 1; l <= doc.arLabelRectTitle.GetSize(); ++l) {
        for (int r = 0; r < 4; ++r) {
            doc.InsertArea(doc.TitleKind(), doc.arTextTitle.GetSize(), Text("背ラベルの文字列 ", l * 10 + r), l);
            const CRect& rc = doc.arLabelRectTitle[l - 1];
            doc.arTextRectTitle.Add(CRect(rc.left, rc.top - r * 13, rc.right, rc.top - r * 13 - 12));
            doc.arTextRectLabelNoTitle.Add(l);
        }
    }
    for (int l = 1; l <= doc.arLabelRectContents.GetSize(); ++l) {
        for (int r = 0; r < 3; ++r) {
            doc.InsertArea(doc.ContentsKind(), doc.arTextContents.GetSize(), Text("表ラベルの内容 ", l * 10 + r), l);
            const CRect& rc = doc.arLabelRectContents[l - 1];
            doc.arTextRectContents.Add(CRect(rc.left, rc.top - r * 18, rc.right, rc.top - r * 18 - 17));
            doc.arTextRectLabelNoContents.Add(l);
        }
        doc.arStartPointContents.Add(CPoint(doc.arLabelRectContents[l - 1].left, -l));
        doc.arEndPointContents.Add(CPoint(doc.arLabelRectContents[l - 1].right, -l));
    }
    CTessalyDoc reader;
    const auto read = [&](CArchive& ar) { reader.Serialize(ar); };
    Seed("fuzz_label_file", "many-labels.kzl", Stored([&](CArchive& ar) { doc.Serialize(ar); }), read);

    // The saved, always empty integers in the long count form.
    CTessalyDoc counts;
    counts.OnNewDocument();
    for (int i = 0; i < kLongCount; ++i) counts.arReservedInt1.Add(i);
    Seed("fuzz_label_file", "long-reserved-count.kzl", Stored([&](CArchive& ar) { counts.Serialize(ar); }), read);
}

void CatalogueFiles() {
    // 200 tapes of two contents each, every text column filled: about two blocks.
    CCorvaneDoc doc;
    doc.OnNewDocument();
    int column = 0;
    const auto fill = [&](auto& c, int n, const char* utf8) {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, CIntArray>) c.Add(n % 400 + column);
        else c.Add(Text(utf8, n));
        ++column;
    };
    for (int t = 0; t < 200; ++t) {
        column = 0;
        const CString no(std::to_string(100000 + t));
        doc.ForEachTapeColumn([&](auto& c) { fill(c, t, "テープ"); });
        doc.arTapeManageNo.SetAt(t, no.view());
        doc.arTapeContentsCount[t] = 2;
        for (int j = 0; j < 2; ++j) {
            column = 0;
            doc.ForEachContentsColumn([&](auto& c) { fill(c, t * 2 + j, "番組"); });
            doc.arContentsManageNo.SetAt(t * 2 + j, no.view());
        }
    }
    CCorvaneDoc reader;
    Seed("fuzz_catalogue_file", "many-tapes.kzr", Stored([&](CArchive& ar) { doc.Serialize(ar); }),
         [&](CArchive& ar) { reader.Serialize(ar); });
}

void TemplateFiles() {
    CLabelSheetTemplate t;
    t.rcSheet = CRect(0, 0, 2100, -2970);
    for (int k = 0; k < 900; ++k) {
        const LONG x = 100 + (k % 20) * 100, y = -50 - (k / 20) * 30;
        t.arLabelRectTitle.Add(CRect(x, y, x + 90, y - 25));
        t.arLabelRectContents.Add(CRect(x, y - 10, x + 90, y - 28));
        t.arTextRectTitle.Add(CRect(x + 5, y - 5, x + 85, y - 20));
        t.arTextRectContents.Add(CRect(x + 5, y - 12, x + 85, y - 26));
        t.arStartPointTitle.Add(CPoint(x, y));
        t.arEndPointTitle.Add(CPoint(x + 90, y));
    }
    CLabelSheetTemplate reader;
    const auto read = [&](CArchive& ar) { reader.Serialize(ar); };
    Seed("fuzz_template", "large.kzt", Stored([&](CArchive& ar) { t.Serialize(ar); }), read);

    CLabelSheetTemplate strings;
    for (int i = 0; i < kLongCount; ++i) strings.arReserved1Str.Add(CString());
    Seed("fuzz_template", "long-string-count.kzt", Stored([&](CArchive& ar) { strings.Serialize(ar); }), read);
}

// Well-formed transfer files at the receive's bound, just over it and far over it (millions of
// empty strings, which used to take the label editor's memory and minutes).
void TransferFiles() {
    const auto transfer = [](int nTitle, int nContents, const CString& each) {
        return Stored([&](CArchive& ar) {
            CStringArray title, contents;
            for (int i = 0; i < nTitle; ++i) title.Add(each);
            for (int i = 0; i < nContents; ++i) contents.Add(each);
            title.Serialize(ar);
            contents.Serialize(ar);
        });
    };
    const auto read = [](CArchive& ar) {
        CStringArray title, contents;
        title.Serialize(ar);
        contents.Serialize(ar);
    };
    constexpr int kMax = CTransferReceive::kMaxStrings;
    Seed("fuzz_receive", "at-the-bound.dat", transfer(2, kMax - 2, CString::FromUtf8("第1話")), read);
    Seed("fuzz_receive", "over-the-bound.dat", transfer(1, kMax, CString()), read);
    Seed("fuzz_receive", "millions-of-strings.dat", transfer(8 << 20, 0, CString()), read);
}

// The archive target reads a LONG, a string, then string, rect, font and integer arrays.
void ArchiveStreams() {
    const auto stream = [](const CString& s, int nStrings, const CString& each) {
        return Stored([&](CArchive& ar) {
            ar << LONG(7) << s;
            CStringArray strings;
            for (int i = 0; i < nStrings; ++i) strings.Add(each);
            strings.Serialize(ar);
            CRectArray rects;
            rects.Add(CRect(1, 2, 3, 4));
            rects.Serialize(ar);
            CLogFontArray fonts;
            fonts.Add(LOGFONT{});
            fonts.Serialize(ar);
            CIntArray ints;
            ints.Add(-1);
            ints.Serialize(ar);
        });
    };
    Seed("fuzz_archive", "32-bit-string-length.bin", stream(CString(std::string(0x12345, 'a')), 1, CString("b")));
    Seed("fuzz_archive", "16-bit-string-lengths.bin", stream(CString(std::string(300, 'a')), 10, CString(std::string(400, 'c'))));
    Seed("fuzz_archive", "32-bit-string-count.bin", stream(CString("s"), kLongCount, CString()));
    // A UTF-16 string in the 32-bit length form, which no writer of ours makes.
    Seed("fuzz_archive", "32-bit-wide-string.bin", Stored([](CArchive& ar) {
        ar << LONG(7) << BYTE(0xFF) << WORD(0xFFFE) << BYTE(0xFF) << WORD(0xFFFF) << DWORD(0x9000);
        for (int i = 0; i < 0x9000; ++i) ar << WORD(0x3042 + i % 80);
        ar << WORD(0) << WORD(0) << WORD(0) << WORD(0);
    }));
}

void Profiles() {
    std::string text;
    for (int s = 0; s < 300; ++s) {
        text += "[Section" + std::to_string(s) + "]\n";
        for (int k = 0; k < 5; ++k)
            text += "Key" + std::to_string(k) + "=value " + std::to_string(s * 5 + k) + (k == 4 ? "\\n\\\\ \n" : "\n");
    }
    CProfile profile;
    profile.ReadText(text);
    Seed("fuzz_profile", "many-sections.ini", profile.WriteText());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
        return 2;
    }
    // The label document reads the print offset from the profile: keep the user's out of it.
    setenv("XDG_CONFIG_HOME", "/nonexistent-ostrela-fuzz", 1);
    out = argv[1];
    LabelFiles();
    CatalogueFiles();
    TemplateFiles();
    TransferFiles();
    ArchiveStreams();
    Profiles();
    return failures == 0 ? 0 : 1;
}
