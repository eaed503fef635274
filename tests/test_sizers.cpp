// Every control laid out by sizers at its best size, and resized with its window.
#include "wxtest.h"

#include <gtest/gtest.h>
