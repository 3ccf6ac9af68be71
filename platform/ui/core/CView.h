#pragma once
// The document's side of a view: what UpdateAllViews calls. Window classes derive from it.

#include <cstdint>

#include "platform/base/CObject.h"
#include "platform/base/Types.h"

class CDC;
class CDocument;
struct CPrintInfo;
class wxEvtHandler;

using LPARAM = std::intptr_t;

class CView : public CObject {
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Runs once the view's document is new or opened; the default refreshes the view.
    virtual void OnInitialUpdate();
    // The document changed: lHint 0 for a change of data, other hints as the program defines.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    // Drawing, the same sequence on every device: the framework's paint, its print loop and
    // print preview prepare the DC (pInfo null on the screen), then draw on it.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnDraw(CDC* pDC);

    // The print loop's calls, in its order: the page range (FALSE cancels the job), the start,
    // each page (prepared, then printed; the default draws it with OnDraw), the end.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

    // Asks the window behind the view to repaint; a view without a window ignores it.
    virtual void Invalidate() {}

    // Where routed commands reach the view: a window view returns its window, so its event
    // table runs; a view without one takes no commands.
    virtual wxEvtHandler* GetCmdTarget() { return nullptr; }

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
