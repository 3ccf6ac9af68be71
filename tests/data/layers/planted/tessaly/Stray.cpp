// A source in no layer.
#include <vector>
