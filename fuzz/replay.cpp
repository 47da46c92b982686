// Runs a fuzz target over stored inputs, so that every corpus is a test in every build.
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

// Flattens the files and directories named as arguments into one sorted list, then hands each
// file's bytes to the linked target, whose mismatch aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size);

namespace {

void collect(const std::string &path, std::vector<std::string> &files) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return;
    if (!S_ISDIR(st.st_mode)) {
        files.push_back(path);
        return;
    }
    DIR *d = opendir(path.c_str());
    if (d == nullptr) return;
    // Dot names are skipped, since following "." or ".." would recurse without end.
    while (dirent *e = readdir(d))
        if (e->d_name[0] != '.') collect(path + "/" + e->d_name, files);
    closedir(d);
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) collect(argv[i], files);
    // readdir promises no order; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    for (const std::string &name : files) {
        std::ifstream in(name, std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Printed before the call, so after an abort the last name shown is the failing input.
        std::fprintf(stderr, "%s\n", name.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const unsigned char *>(data.data()), data.size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    // An empty list fails, so a mistyped corpus path cannot pass as a test.
    return files.empty() ? 1 : 0;
}
