#include "tests/support/window_test.h"
