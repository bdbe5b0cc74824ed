#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hue::test {

// Every byte of the file, as it stands; empty when there is no such file.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace hue::test
