#pragma once
#include <string_view>

// Row 1 of the Help screen: the product and its version, then what it is.
constexpr std::string_view Banner = " TWYNELIST Professional v3.00   On-line reference for the merge command ";
static_assert(Banner.size() <= 80);
