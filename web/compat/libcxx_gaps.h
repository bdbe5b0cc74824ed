#pragma once

// Debian's Emscripten 3.1.6 ships a libc++ without three C++20/C++17 pieces that hue-fade's line
// path and its option parser use: std::make_unique_for_overwrite for arrays, and std::to_chars and
// std::from_chars for double. The web build includes this before each of those sources; the pieces
// answer as the standard says, so the page writes and reads the same text as the native command.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

namespace std {

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t size) {
    return unique_ptr<T>(new remove_extent_t<T>[size]);
}
#endif

#if !defined(__cpp_lib_to_chars)
// The shortest text that reads back as the same double: %f or %e form, whichever is shorter, %f on
// a tie, as the plain std::to_chars(first, last, value) writes it.
inline to_chars_result to_chars(char* first, char* last, double value) {
    char digits[40];
    int precision = 0;
    for (; precision < 17; ++precision) {
        snprintf(digits, sizeof digits, "%.*e", precision, value);
        if (strtod(digits, nullptr) == value) break;
    }
    snprintf(digits, sizeof digits, "%.*e", precision, value);
    // digits is [-]D[.DDD]e±XX: the significant digits and the decimal exponent.
    const char* e = strchr(digits, 'e');
    const int exponent = atoi(e + 1);
    const bool negative = digits[0] == '-';
    std::string significant;
    for (const char* c = digits + (negative ? 1 : 0); c < e; ++c)
        if (*c != '.') significant += *c;
    std::string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + significant;
    } else if (static_cast<size_t>(exponent) + 1 >= significant.size()) {
        fixed += significant + std::string(static_cast<size_t>(exponent) + 1 - significant.size(), '0');
    } else {
        fixed += significant.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                 significant.substr(static_cast<size_t>(exponent) + 1);
    }
    const std::string scientific(digits);
    const std::string& shortest = scientific.size() < fixed.size() ? scientific : fixed;
    if (shortest.size() > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
    memcpy(first, shortest.data(), shortest.size());
    return {first + shortest.size(), errc()};
}

// A double in the general form: no leading blank or '+', no hexadecimal, as std::from_chars reads.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    std::string text(first, last);
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == sign || !(isdigit(static_cast<unsigned char>(text[sign])) || text[sign] == '.' ||
                                 isalpha(static_cast<unsigned char>(text[sign]))))
        return {first, errc::invalid_argument};
    // "0x..." is read as the 0 before the x.
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    char* end = nullptr;
    errno = 0;
    const double read = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = read;
    return {ptr, errc()};
}
#endif

}  // namespace std
