// Stands in for a test program in the check of wine-run --gtest. Each run adds a line to the tally
// file it is given, then behaves as told:
//   silent-once     fails without a word the first time, then writes "started" and succeeds
//   always-silent   fails without a word every time
//   loud-failure    writes "failed" and fails
//   quiet-failure   writes "failed" to standard error alone, and fails
//   silent-success  succeeds without a word
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string tally = argv[1];
    int runs = 0;
    std::ifstream in(tally);
    for (std::string line; std::getline(in, line);) ++runs;
    in.close();
    std::ofstream(tally, std::ios::app) << "run\n";
    const bool firstRun = runs == 0;
    if (std::strcmp(argv[2], "silent-once") == 0) {
        if (firstRun) return 3;
        std::puts("started");
        return 0;
    }
    if (std::strcmp(argv[2], "always-silent") == 0) return 3;
    if (std::strcmp(argv[2], "silent-success") == 0) return 0;
    if (std::strcmp(argv[2], "quiet-failure") == 0) {
        std::fputs("failed\n", stderr);
        return 1;
    }
    std::puts("failed");
    return 1;
}
