#pragma once

#include <boost/multiprecision/cpp_int.hpp>

/// A whole number of any size. It is wrapped so that headers can name it without the slow include.
struct BigInt {
    boost::multiprecision::cpp_int Value;
};
