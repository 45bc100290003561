#include "graph/redraw_graph.h"
