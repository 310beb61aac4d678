#include "tutor/ports.h"
