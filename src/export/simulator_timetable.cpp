#include "export/simulator_timetable.h"
