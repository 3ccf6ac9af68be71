/*
 * Keeps a two-way link with its views, m_views here and each view's m_pDocument, kept in step by
 * AddView and RemoveView and cleared on the views when the document goes. ReadDocumentFile empties
 * the document, serializes it, and empties it again when the read throws.
 */
#include "platform/ui/core/CDocument.h"

#include <algorithm>
#include <exception>

#include "platform/base/Paths.h"

CDocument::~CDocument() {
    // The views may outlive the document; their pointer to it is cleared rather than left
    // dangling.
    for (CView* v : m_views) v->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // A view may add or remove views while it updates; walk a copy.
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (v != pSender) v->OnUpdate(pSender, lHint, pHint);
}

void CDocument::SetPathName(const std::filesystem::path& path) {
    m_strPathName = path;
    m_strTitle = FromFsPath(path.filename());
}

void CDocument::AddView(CView* view) {
    // A view belongs to one document: adding it moves it, and adding it twice to the same document
    // leaves one entry, now at the end.
    if (view->m_pDocument) view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    if (view->m_pDocument == this) view->m_pDocument = nullptr;
}

BOOL ReadDocumentFile(CDocument& doc, CFile& file) {
    doc.DeleteContents();
    try {
        // An empty file opens no archive and leaves the emptied document, returning TRUE.
        if (file.GetLength() != 0) {
            CArchive ar(&file, CArchive::load);
            doc.Serialize(ar);
            ar.Close();
        }
    } catch (const std::exception&) {
        // No half-read data stays; only std::exception is caught.
        doc.DeleteContents();
        return FALSE;
    }
    return TRUE;
}
