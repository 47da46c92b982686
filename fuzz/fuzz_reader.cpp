// Fuzz target: the number reader against fscanf("%d") and against the model, read for read.
#include <cstdio>
#include <string>

#include "harness.h"
#include "model.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    numin mine;
    memnums(mine, text.data(), text.size());
    FILE *theirs = size > 0 ? fmemopen(const_cast<char *>(text.data()), size, "r") : std::fopen("/dev/null", "r");
    model::stream slow(text);
    for (int op = 0;; ++op) {
        int a = -7, b = -7, c = -7;
        size_t before = slow.pos;
        int ra = readnum(mine, a), rb = std::fscanf(theirs, "%d", &b), rc = slow.read(c);
        std::string at = "read " + std::to_string(op) + " of " + std::to_string(size) + " bytes";
        harness::same(at + ": result against fscanf", std::to_string(rb), std::to_string(ra));
        harness::same(at + ": result against the model", std::to_string(rc), std::to_string(ra));
        harness::same(at + ": value against the model", std::to_string(c), std::to_string(a));
        // fscanf's value is defined only inside the 32-bit range: at most
        // nine significant digits, as the model's saturation cannot show.
        std::string token = text.substr(before, slow.pos - before);
        size_t first = token.find_first_of("123456789");
        bool inrange = first == std::string::npos || slow.pos - (before + first) <= 9;
        if (ra == 1 && inrange) harness::same(at + ": value against fscanf", std::to_string(b), std::to_string(a));
        // Whatever the read left behind is what the next one sees.
        int x = getbyte(mine), y = std::fgetc(theirs);
        int z = slow.pos < size ? static_cast<unsigned char>(text[slow.pos++]) : EOF;
        harness::same(at + ": next byte against fscanf", std::to_string(y), std::to_string(x));
        harness::same(at + ": next byte against the model", std::to_string(z), std::to_string(x));
        if (x == EOF) break;
    }
    std::fclose(theirs);
    closenums(mine);
    return 0;
}
