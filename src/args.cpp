// The command line and the channels: help, version and usage, the flags' whole numbers, and the report's delivery.
#include "args.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "version.h"

namespace {

// How the program ends where memory runs out outside its tables.
struct whenout {
    int status = 1;
    FILE *channel = stderr;
    const char *line = "";
};
whenout onnomemory;

// A new handler that returned would make operator new try again, so this one ends the process
// itself.
void memoryfailed() {
    std::fputs(onnomemory.line, onnomemory.channel);
    // _Exit need not flush stdio buffers, so the line could be lost without this.
    std::fflush(onnomemory.channel);
    std::_Exit(onnomemory.status);
}

}  // namespace

// Only the pointer to line is kept, so the text must stay valid until the program ends.
void whenmemoryfails(int status, FILE *channel, const char *line) {
    onnomemory.status = status;
    onnomemory.channel = channel;
    onnomemory.line = line;
    std::set_new_handler(memoryfailed);
}

int checkargs(const char *name, int argc, char **argv, int need, const char *usage, int badstatus, FILE *bad,
              const char *brief) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s (cyclecheck) %s\n", name, CYCLECHECK_VERSION_TEXT);
        return 0;
    }
    // argc counts the program's name too: with need 3, argc 3 is refused and 4 passes, as do extra
    // arguments.
    if (argc < need + 1) {
        std::fputs(brief != nullptr ? brief : usage, bad);
        return badstatus;
    }
    return -1;
}

bool delivered(const char *name, bool out, bool err) {
    bool outok = true;
    if (out) {
        outok = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
        // Saved at once, since the fclose below may change errno.
        int why = errno;
        // Closed, so that an error the system tells only then is seen too.
        if (std::fclose(stdout) != 0 && outok) {
            outok = false;
            why = errno;
        }
        if (!outok) std::fprintf(stderr, "%s: the report could not be written to standard output: %s\n", name, std::strerror(why));
    }
    // Checked last, so that a failure to write the message above counts too.
    const bool errok = !err || (std::fflush(stderr) == 0 && std::ferror(stderr) == 0);
    return outok && errok;
}

// With have 2, count 3 and both arguments good, k reaches 2 and 2 is returned; v then holds two
// numbers.
int wholeargs(char **args, int have, int count, int *v) {
    for (int k = 0; k < count; ++k)
        if (k >= have || !wholearg(args[k], v[k])) return k < have ? k : have;
    return -1;
}

bool wholearg(const char *s, int &v) {
    char *end;
    errno = 0;
    long x = std::strtol(s, &end, 10);
    // An empty string leaves end at its NUL, so it needs its own test. Where long has 64 bits,
    // 2147483648 sets no errno and the INT_MAX comparison refuses it.
    if (*s == '\0' || *end != '\0' || errno != 0 || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}
