#pragma once
// The single-document manager: one document object and one frame for the whole run. New and Open
// reuse the document (DeleteContents, then the new contents; members outside the file keep their
// values) and run the views' initial update again. It also asks to save changes, saves through
// the safe-save file, and reports the framework's failures in Japanese. Document paths are the
// file system's, whatever characters they hold.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/ui/framework/CFrameWnd.h"

using DocFactory = std::function<CDocument*()>;
using FrameFactory = std::function<CFrameWnd*()>;
template <class T>
DocFactory DocClass() {
    return [] { return static_cast<CDocument*>(new T); };
}
template <class T>
FrameFactory FrameClass() {
    return [] { return static_cast<CFrameWnd*>(new T); };
}

class CSingleDocTemplate {
public:
    // nIDResource names the frame's menu, accelerators, icon and the document string.
    CSingleDocTemplate(UINT nIDResource, DocFactory docClass, FrameFactory frameClass, ViewFactory viewClass = {});
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    // A field of the document string, UTF-8.
    std::string GetDocString(DocStringIndex index) const;

    // A new document when pPath is null, else the file. Null when it failed (the user was told).
    CDocument* OpenDocumentFile(const std::filesystem::path* pPath, BOOL bMakeVisible = TRUE);

    // Asks to save a modified document: FALSE when the user cancelled or the save failed.
    BOOL SaveModified();
    // Save (Save As when the document has no path yet) and Save As.
    BOOL DoFileSave();
    BOOL DoSave(const std::filesystem::path* pPath, BOOL bReplace = TRUE);
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave(nullptr); }
    // The Open / Save As picker filtered by the document string; path in and out.
    BOOL PromptForFileName(std::filesystem::path& path, bool bOpen);

    // What reading a file into the document came to.
    enum OpenResult { opened, notOpened, loadFailed };
    // Opens, empties the document, reads it (a zero-length file is read as nothing); a file that
    // cannot be opened leaves the document as it was, a read that fails empties it again.
    static OpenResult ReadDocument(CDocument& doc, const std::filesystem::path& path);
    static BOOL WriteDocument(CDocument& doc, const std::filesystem::path& path);

    CDocument* GetDocument() const { return m_pOnlyDoc; }
    UINT GetResourceID() const { return m_nIDResource; }
    void OnFrameDestroyed(CFrameWnd* frame);

private:
    CFrameWnd* CreateNewFrame(CDocument* doc);
    void SetDefaultTitle(CDocument* doc) const;
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL bMakeVisible);
    void DestroyFrameAndDocument();

    UINT m_nIDResource;
    DocFactory m_docClass;
    FrameFactory m_frameClass;
    ViewFactory m_viewClass;
    CDocument* m_pOnlyDoc = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    CCreateContext m_context;
};
