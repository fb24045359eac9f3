#include "config_file.h"

ListPlaces CurrentListPlaces() { return {}; }
