/*
 * Checks that the default format settings use a comma as the decimal separator.
 */
#include <gtest/gtest.h>
#include "core/Format.h"
TEST(Format, DefaultsAreItalian) { EXPECT_EQ(core::formatSettings().decimalSeparator, u','); }
