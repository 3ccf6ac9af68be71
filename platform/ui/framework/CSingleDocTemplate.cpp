/*
 * Implements the single-document template: one document and one frame, created on first use and
 * then reused by every later New and Open. OpenDocumentFile creates the document (binding Save and
 * Save As on it) and the frame through CreateNewFrame. It then runs OnNewDocument or ReadDocument,
 * and ends with InitialUpdateFrame, which runs every view's initial update again. m_pOnlyDoc and
 * m_pFrame are the shared state; the frame holds the template in m_pTemplate and reports its
 * destruction through OnFrameDestroyed. Saving runs SaveModified, DoFileSave, DoSave, then
 * WriteDocument, which writes through a CSafeSaveFile.
 */
#include "platform/ui/framework/CSingleDocTemplate.h"

#include <new>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CSafeSaveFile.h"
#include "platform/base/FrameworkTexts.h"
#include "platform/base/Paths.h"
#include "platform/ui/dialogs/CFileDialog.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CWinApp.h"
#include "platform/ui/framework/CmdMap.h"

namespace {
// The framework's own texts; Japanese whatever the locale, like everything else the user sees.
const char* const kUntitled = "無題";
// %1 is replaced by the document's title, the same title the frame shows.
const char* const kAskToSave = "%1 への変更を保存しますか?";
const char* const kCannotSave = "%1 を保存できません。";
const char* const kNoFrame = "ウィンドウを作成できません。";
const char* const kAllFiles = "すべてのファイル (*.*)|*.*||";
}  // namespace

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, DocFactory docClass, FrameFactory frameClass, ViewFactory viewClass)
    : m_nIDResource(nIDResource), m_docClass(std::move(docClass)), m_frameClass(std::move(frameClass)),
      m_viewClass(std::move(viewClass)) {}

// The frame's template pointer is cleared before Destroy, so the frame no longer refers to this
// template while it goes away; the document is owned here and deleted with the template.
CSingleDocTemplate::~CSingleDocTemplate() {
    if (m_pFrame) {
        m_pFrame->m_pTemplate = nullptr;
        m_pFrame->Destroy();
    }
    delete m_pOnlyDoc;
}

std::string CSingleDocTemplate::GetDocString(DocStringIndex index) const {
    return resources::StringField(m_nIDResource, index);
}

// Only the frame this template holds clears m_pFrame; the destruction of any other frame leaves it
// as it is.
void CSingleDocTemplate::OnFrameDestroyed(CFrameWnd* frame) {
    if (m_pFrame == frame) m_pFrame = nullptr;
}

// The docName field of the resource string titles a new document; when that field is empty, the
// fixed untitled text is used.
void CSingleDocTemplate::SetDefaultTitle(CDocument* doc) const {
    const std::string name = GetDocString(docName);
    doc->SetTitle(CString::FromUtf8(name.empty() ? kUntitled : name));
}

// The create context carries the document, the view factory and this template into LoadFrame, and
// m_pFrame is set before the load. On failure both links are undone. A frame that already got a
// native window is destroyed through the window system; one without is deleted directly.
CFrameWnd* CSingleDocTemplate::CreateNewFrame(CDocument* doc) {
    m_context.m_pCurrentDoc = doc;
    m_context.m_pNewViewClass = m_viewClass;
    m_context.m_pNewDocTemplate = this;
    CFrameWnd* frame = m_frameClass();
    frame->m_pTemplate = this;
    m_pFrame = frame;
    if (!frame->LoadFrame(m_nIDResource, &m_context)) {
        frame->m_pTemplate = nullptr;
        m_pFrame = nullptr;
        if (frame->GetHandle())
            frame->Destroy();
        else
            delete frame;
        return nullptr;
    }
    return frame;
}

// Runs only for a frame made by the failing open. The frame's link is cleared before it is
// destroyed, and the document pointer is nulled so that the next open creates a fresh document.
void CSingleDocTemplate::DestroyFrameAndDocument() {
    if (m_pFrame) {
        CFrameWnd* frame = m_pFrame;
        frame->m_pTemplate = nullptr;
        m_pFrame = nullptr;
        frame->Destroy();
    }
    delete m_pOnlyDoc;
    m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::filesystem::path* pPath, BOOL bMakeVisible) {
    bool bCreated = false;
    // An existing document is reused. If it already is the requested file (compared after lexical
    // normalisation), its window is raised; otherwise its changes must first be saved or
    // discarded.
    if (m_pOnlyDoc) {
        // Opening the file that is already the document only brings its window up.
        if (pPath && !m_pOnlyDoc->GetPathName().empty() &&
            pPath->lexically_normal() == m_pOnlyDoc->GetPathName().lexically_normal()) {
            if (m_pFrame) m_pFrame->Raise();
            return m_pOnlyDoc;
        }
        // A cancelled prompt or a failed save abandons the open and leaves the document untouched.
        if (!SaveModified()) return nullptr;
    } else {
        // bCreated records that this call made the document, so a frame failure below can delete
        // it again.
        m_pOnlyDoc = m_docClass();
        bCreated = true;
        // Save and Save As belong to the document in the routing.
        m_pOnlyDoc->Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileSave(); }, WxId(ID_FILE_SAVE));
        m_pOnlyDoc->Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileSaveAs(); }, WxId(ID_FILE_SAVE_AS));
    }
    CDocument* doc = m_pOnlyDoc;
    bool bFrameCreated = false;
    // bFrameCreated marks a frame made by this call, which any later failure must tear down
    // together with the document.
    if (!m_pFrame) {
        if (!CreateNewFrame(doc)) {
            AfxMessageBox(CString::FromUtf8(kNoFrame), MB_ICONEXCLAMATION);
            if (bCreated) {
                delete m_pOnlyDoc;
                m_pOnlyDoc = nullptr;
            }
            return nullptr;
        }
        bFrameCreated = true;
    }

    if (!pPath) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            if (bFrameCreated) DestroyFrameAndDocument();
            return nullptr;
        }
    } else {
        // bWasModified lets a file that could not be opened leave the modified flag as it was
        // before.
        const BOOL bWasModified = doc->IsModified();
        const OpenResult result = ReadDocument(*doc, *pPath);
        // When this call made the frame, every failure tears down the frame and the document.
        // Otherwise, a file that would not open leaves the document as it was, and a failed read
        // resets it to a new untitled document in the existing frame. Every failure returns null.
        if (result != opened) {
            if (bFrameCreated) {
                DestroyFrameAndDocument();
            } else if (result == notOpened) {
                doc->SetModifiedFlag(bWasModified);
            } else {
                // The document was emptied for the failed read: start over with a new one.
                SetDefaultTitle(doc);
                doc->OnNewDocument();
                InitialUpdateFrame(m_pFrame, doc, bMakeVisible);
            }
            return nullptr;
        }
        // Only a successful read records the path and adds a recent-file entry.
        doc->SetPathName(*pPath);
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(*pPath);
    }
    InitialUpdateFrame(m_pFrame, doc, bMakeVisible);
    // The first frame made while the application has no main window becomes the main window, and
    // the recent-file menus are refreshed for it.
    if (bFrameCreated)
        if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd) {
            app->m_pMainWnd = m_pFrame;
            app->RefreshRecentFileMenus();
        }
    return doc;
}

// A frame without an active view gets the document's first view. The views are walked over a local
// copy, so a view that changes the document's view list in OnInitialUpdate does not disturb the
// loop.
void CSingleDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL bMakeVisible) {
    if (!frame) return;
    if (!frame->GetActiveView() && !doc->GetViews().empty()) frame->SetActiveView(doc->GetViews().front(), FALSE);
    const std::vector<CView*> views = doc->GetViews();
    for (CView* v : views) v->OnInitialUpdate();
    // Only the first frame shown uses m_nCmdShow; resetting it to -1 makes every later frame fall
    // back to SW_SHOW.
    if (bMakeVisible && !frame->IsShown()) {
        CWinApp* app = AfxGetApp();
        frame->ShowWindow(app && app->m_nCmdShow >= 0 ? app->m_nCmdShow : SW_SHOW);
        if (app) app->m_nCmdShow = -1;  // the first window only
    }
    frame->OnUpdateFrameTitle();
}

// shareDenyWrite keeps other writers out while the file is read. Only a completed read clears the
// modified flag and returns opened, so a failed read leaves the document marked modified.
CSingleDocTemplate::OpenResult CSingleDocTemplate::ReadDocument(CDocument& doc, const std::filesystem::path& path) {
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        AfxMessageBox(AfxFormatString(framework_texts::kCannotOpenFile, FromFsPath(path)), MB_ICONEXCLAMATION);
        return notOpened;
    }
    doc.SetModifiedFlag(TRUE);  // dirty while it is read
    if (!ReadDocumentFile(doc, file)) {
        file.Abort();
        AfxMessageBox(AfxFormatString(framework_texts::kCannotReadFile, FromFsPath(path)), MB_ICONEXCLAMATION);
        return loadFailed;
    }
    doc.SetModifiedFlag(FALSE);
    return opened;
}

// The safe-save file is committed only after the archive is closed. A std::exception from
// Serialize, Close or Commit discards the file instead and reports the failure. The modified flag
// is cleared only after a commit.
BOOL CSingleDocTemplate::WriteDocument(CDocument& doc, const std::filesystem::path& path) {
    CSafeSaveFile file(CSafeSaveFile::toDisk, CSafeSaveFile::usersFile);
    CFileException fe;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &fe)) {
        AfxMessageBox(AfxFormatString(kCannotSave, FromFsPath(path)), MB_ICONEXCLAMATION);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        file.Commit();
    } catch (const std::exception&) {
        file.Discard();
        AfxMessageBox(AfxFormatString(kCannotSave, FromFsPath(path)), MB_ICONEXCLAMATION);
        return FALSE;
    }
    doc.SetModifiedFlag(FALSE);
    return TRUE;
}

// An absent or unmodified document needs no question. Yes returns the result of the save, No keeps
// the changes unsaved and goes on, and Cancel or any other answer returns FALSE so the caller
// stops.
BOOL CSingleDocTemplate::SaveModified() {
    CDocument* doc = m_pOnlyDoc;
    if (!doc || !doc->IsModified()) return TRUE;
    // The document's title, its file name or 無題, as the window's title shows it.
    switch (AfxMessageBox(AfxFormatString(kAskToSave, doc->GetTitle()), MB_YESNOCANCEL)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
    }
}

// An empty path means the document was never saved: DoSave then gets null and prompts for a name,
// as Save As does.
BOOL CSingleDocTemplate::DoFileSave() {
    if (!m_pOnlyDoc) return FALSE;
    const std::filesystem::path path = m_pOnlyDoc->GetPathName();
    return DoSave(path.empty() ? nullptr : &path);
}

// With filterName "Text files" and filterExt ".txt", the filter becomes "Text files|*.txt|"
// followed by the all-files entry; an empty extension leaves only the all-files entry. On OK, path
// receives the choice; on cancel it is left unchanged.
BOOL CSingleDocTemplate::PromptForFileName(std::filesystem::path& path, bool bOpen) {
    const std::string ext = GetDocString(filterExt);
    std::string filter;
    if (!ext.empty()) filter = GetDocString(filterName) + "|*" + ext + "|";
    filter += kAllFiles;
    CFileDialog dlg(bOpen, CString::FromUtf8(ext), path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CString::FromUtf8(filter));
    if (dlg.DoModal() != IDOK) return FALSE;
    path = dlg.GetPathName();
    return TRUE;
}

// A given path is written without asking. A null path opens the picker, starting from the
// document's path, or from its title when it has none. For example, an unsaved document titled
// Report with filterExt ".rpt" proposes Report.rpt. With bReplace FALSE, a copy is written and the
// document's path, recent files and title stay as they were.
BOOL CSingleDocTemplate::DoSave(const std::filesystem::path* pPath, BOOL bReplace) {
    CDocument* doc = m_pOnlyDoc;
    if (!doc) return FALSE;
    std::filesystem::path path;
    if (pPath) {
        path = *pPath;
    } else {
        path = doc->GetPathName();
        if (path.empty()) {
            path = ToFsPath(doc->GetTitle());
            const std::string ext = GetDocString(filterExt);
            if (!ext.empty() && !path.has_extension()) path += ext;
        }
        if (!PromptForFileName(path, false)) return FALSE;
    }
    if (!WriteDocument(*doc, path)) return FALSE;
    if (bReplace) {
        doc->SetPathName(path);
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(path);
        if (m_pFrame) m_pFrame->OnUpdateFrameTitle();
    }
    return TRUE;
}
