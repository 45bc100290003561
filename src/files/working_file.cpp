#include "files/working_file.h"
