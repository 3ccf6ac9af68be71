#pragma once
// What X11 window managers understand of a main window "without a sizing border": fixed size
// hints would also forbid maximising (and some managers then place the window off the screen),
// so the window stays resizable for the toolkit and only asks the manager to offer no resizing.

class wxTopLevelWindow;

// Asks the window manager (through the Motif hints every X11 manager reads) for a border without
// resize handles; moving, minimising, maximising and closing stay. Takes effect when the window
// is realised; a manager that ignores the hint leaves the border as it is.
void OfferNoResizeBorder(wxTopLevelWindow* window);

// Whether the window asks the window manager for resize handles (it was not offered the border
// above).
bool AsksForResizeHandles(wxTopLevelWindow* window);

// Makes the native window now, at the size the toolkit has for it. Left to itself the toolkit
// makes it 2 × 1 pixels, lays the bars out in that (with warnings), and a window shown
// maximised then restores to its minimum size.
void RealizeAtItsSize(wxTopLevelWindow* window);
