// The faces on a screen of scale 2: the binary starts the toolkit with GDK_SCALE=2.
#include "wxtest.h"

#include <gtest/gtest.h>
