#pragma once
// What the document tests share: a private profile and start-up folder, a view that records the
// document's refreshes, and the label file as bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tests/support/Scratch.h"

namespace doctest {

// A fresh folder for one test, removed again at the end; cp932 is its stored form.
class TempDir : public testsupport::TempFolder {
public:
    TempDir() : TempFolder("tessaly-doc") {}
    CString cp932() const { return FromFsPath(path()); }
};

struct RecordingView : CView {
    struct Call {
        CView* pSender;
        LPARAM lHint;
    };
    std::vector<Call> calls;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override { calls.push_back({pSender, lHint}); }
};

inline std::string Save(CTessalyDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.Data();
}

// Opens the bytes as the framework opens a file; false when the reader refused them.
inline bool Load(CTessalyDoc& doc, const std::string& bytes) {
    CMemFile file(bytes);
    return ReadDocumentFile(doc, file);
}

inline std::string ReadFile(const std::filesystem::path& p) {
    CFile f;
    if (!f.Open(p, CFile::modeRead)) return {};
    std::string s(static_cast<std::size_t>(f.GetLength()), '\0');
    f.Read(s.data(), static_cast<UINT>(s.size()));
    return s;
}

inline std::filesystem::path DataDir() {
    const char* d = std::getenv("OSTRELA_TEST_DATA");
    return std::filesystem::path(d ? d : "tests/data") / "tessaly" / "document";
}

// Every test binary keeps its profile in a folder of its own.
class ProfileEnvironment : public ::testing::Environment {
public:
    void SetUp() override { setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1); }

private:
    TempDir dir_;
};

}  // namespace doctest
