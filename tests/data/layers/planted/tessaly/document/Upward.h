#pragma once
// The document reaching for its window.
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/viewwindow/CTessalyView.h"
