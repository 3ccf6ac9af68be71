#pragma once
// The framework's document: data, the modified flag, the path and title, and the views in the
// order they were added. The path is the file system's, whatever its characters; the title is
// its file name in code page 932. It needs no display; documents are tested without one. It is
// an event handler (wx base only) so that commands routed through the frame can reach it.

#include <filesystem>
#include <vector>

#include <wx/event.h>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/Types.h"
#include "platform/ui/core/CView.h"

class CDocument : public wxEvtHandler, public CObject {
public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // Empties the document; runs before New and Open.
    virtual void DeleteContents() {}
    // The framework's new-document step: DeleteContents, no path, not modified.
    virtual BOOL OnNewDocument();
    virtual void Serialize(CArchive& ar) { (void)ar; }

    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    BOOL IsModified() const { return m_bModified; }

    // Calls OnUpdate of every view but the sender, in the order the views were added.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    const std::filesystem::path& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const std::filesystem::path& path);
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title) { m_strTitle = title; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }

private:
    BOOL m_bModified = FALSE;
    std::filesystem::path m_strPathName;
    CString m_strTitle;
    std::vector<CView*> m_views;
};

// Reads a whole document file into doc as Open does, and shows nothing: DeleteContents, then the
// document's Serialize over the file (an empty file leaves the new, empty document). FALSE when
// the reader refused the bytes; doc is then emptied again. The framework's Open, the tests and
// the fuzz targets all read document files through it.
BOOL ReadDocumentFile(CDocument& doc, CFile& file);
