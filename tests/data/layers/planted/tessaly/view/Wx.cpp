// The sheet's drawing with wx's strings.
#include "platform/print/PrintVerb.h"
#include <wx/string.h>
