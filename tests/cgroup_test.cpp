// The memory cgroup's room as the reader finds it in trees of cgroup files laid out as each hierarchy lays them out, read as an ordinary user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cgroup.h"

namespace {

// Each row of one table is written out as a small tree of files, cgroupbudget is asked for the
// room below that tree's root, and its answer is compared with the row's figure in bytes. Rows
// name their paths as they stand on a running system, and the tree puts its own temporary folder
// in front, so the machine's real /proc and /sys are not written to. SIZE_MAX is the answer
// expected where no limit applies.
constexpr unsigned long long mib = 1 << 20;

// A tree of files under a fresh folder: each path, from the tree's root,
// with its text; a text of "<dir>" makes a folder where a file would be.
struct tree {
    // Holds no trailing slash, since every path given to the tree starts with one.
    std::string root;
    // Folders are made as the paths call for them, so a row lists only files. An empty text still
    // makes an empty file, which is how a row gets a folder /a/b without any memory files in it.
    explicit tree(const std::vector<std::pair<std::string, std::string>> &files) {
        // A writable array, because mkdtemp replaces the X's in place.
        char dir[] = "/tmp/cgroup-tree-XXXXXX";
        root = mkdtemp(dir);
        for (const auto &f : files) {
            // Starting at 1 skips the leading slash: "/proc/self/cgroup" makes "/proc", then
            // "/proc/self", and leaves the last part for the write below. Where files share
            // parents, mkdir fails on the folder already there, and that result is ignored.
            for (size_t at = f.first.find('/', 1); at != std::string::npos; at = f.first.find('/', at + 1))
                mkdir((root + f.first.substr(0, at)).c_str(), 0755);
            // Reading a folder as a file fails for root too, which permission bits would not
            // ensure.
            if (f.second == "<dir>") mkdir((root + f.first).c_str(), 0755);
            else std::ofstream(root + f.first) << f.second;
        }
    }
    ~tree() { std::system(("rm -rf " + root).c_str()); }
};

// With 1 MiB inactive, 1 MiB active and half a MiB mapped, 1.5 MiB comes off the usage: 4 MiB held
// counts as 2.5, and a 10 MiB limit leaves 7.5.
std::string v2stat(unsigned long long inactive, unsigned long long active, unsigned long long mapped) {
    return "anon 4096\ninactive_file " + std::to_string(inactive) + "\nactive_file " + std::to_string(active) +
           "\nfile_mapped " + std::to_string(mapped) + "\n";
}

// The plain inactive_file of 1 is there to be passed over: a reader that took it for the total
// would miss the expected room. With totals of 2, 1 and 1 MiB, 2 MiB comes off the 6 held, so a 16
// MiB limit leaves 12.
std::string v1stat(unsigned long long inactive, unsigned long long active, unsigned long long mapped) {
    return "cache 0\ninactive_file 1\ntotal_inactive_file " + std::to_string(inactive) + "\ntotal_active_file " +
           std::to_string(active) + "\ntotal_mapped_file " + std::to_string(mapped) + "\n";
}

TEST(Cgroup, RoomInEveryHierarchy) {
    const std::string v2 = "/sys/fs/cgroup", v1 = "/sys/fs/cgroup/memory", hybrid = "/sys/fs/cgroup/unified";
    const std::string self = "/proc/self/cgroup";
    // Where several levels or hierarchies limit, the least room is expected: /a leaves 8 - 7 = 1
    // MiB and /a/b leaves 99, so the row wants 1. Where usage passes the limit the row wants 0, as
    // an unsigned 2 - 3 would wrap round to a huge room.
    const struct {
        const char *what;
        std::vector<std::pair<std::string, std::string>> files;
        size_t room;
    } rows[] = {
        {"v2: the limit less what is held, the page cache that is not mapped taken off",
         {{self, "0::/box\n"}, {v2 + "/box/memory.max", std::to_string(10 * mib)}, {v2 + "/box/memory.current", std::to_string(4 * mib)},
          {v2 + "/box/memory.stat", v2stat(mib, mib, mib / 2)}},
         static_cast<size_t>(10 * mib - (4 * mib - 3 * mib / 2))},
        {"v2: no memory.stat, nothing taken off",
         {{self, "0::/box\n"}, {v2 + "/box/memory.max", std::to_string(10 * mib)}, {v2 + "/box/memory.current", std::to_string(4 * mib)}},
         static_cast<size_t>(6 * mib)},
        {"v2: max is no limit", {{self, "0::/box\n"}, {v2 + "/box/memory.max", "max\n"}, {v2 + "/box/memory.current", "4096\n"}}, SIZE_MAX},
        {"v2: an ancestor tighter than the cgroup itself",
         {{self, "0::/a/b\n"}, {v2 + "/a/memory.max", std::to_string(8 * mib)}, {v2 + "/a/memory.current", std::to_string(7 * mib)},
          {v2 + "/a/b/memory.max", std::to_string(100 * mib)}, {v2 + "/a/b/memory.current", std::to_string(mib)}},
         static_cast<size_t>(mib)},
        {"v2: more held than the limit leaves no room",
         {{self, "0::/box\n"}, {v2 + "/box/memory.max", std::to_string(2 * mib)}, {v2 + "/box/memory.current", std::to_string(3 * mib)}},
         0},
        {"v1: the memory controller's files and memory.stat's totals",
         {{self, "5:cpu,cpuacct:/x\n4:memory:/box\n"}, {v1 + "/box/memory.limit_in_bytes", std::to_string(16 * mib)},
          {v1 + "/box/memory.usage_in_bytes", std::to_string(6 * mib)}, {v1 + "/box/memory.stat", v1stat(2 * mib, mib, mib)}},
         static_cast<size_t>(16 * mib - (6 * mib - 2 * mib))},
        {"v1: the controller among others on one line",
         {{self, "4:cpu,memory:/box\n"}, {v1 + "/box/memory.limit_in_bytes", std::to_string(16 * mib)},
          {v1 + "/box/memory.usage_in_bytes", std::to_string(6 * mib)}},
         static_cast<size_t>(10 * mib)},
        {"v1: a limit of about 2^63 is none",
         {{self, "4:memory:/box\n"}, {v1 + "/box/memory.limit_in_bytes", "9223372036854771712\n"},
          {v1 + "/box/memory.usage_in_bytes", std::to_string(6 * mib)}},
         SIZE_MAX},
        {"v1: a controller whose name only starts with memory is not it",
         {{self, "4:memoryfoo:/box\n"}, {v1 + "/box/memory.limit_in_bytes", std::to_string(16 * mib)},
          {v1 + "/box/memory.usage_in_bytes", std::to_string(6 * mib)}},
         SIZE_MAX},
        {"the hybrid mount: v1's controllers and v2's unified tree below /sys/fs/cgroup/unified",
         {{self, "4:cpu:/x\n0::/box\n"}, {hybrid + "/box/memory.max", std::to_string(12 * mib)},
          {hybrid + "/box/memory.current", std::to_string(2 * mib)}},
         static_cast<size_t>(10 * mib)},
        {"both hierarchies limit: the least room", {{self, "4:memory:/one\n0::/two\n"},
          {v1 + "/one/memory.limit_in_bytes", std::to_string(16 * mib)}, {v1 + "/one/memory.usage_in_bytes", std::to_string(mib)},
          {v2 + "/two/memory.max", std::to_string(4 * mib)}, {v2 + "/two/memory.current", std::to_string(mib)}},
         static_cast<size_t>(3 * mib)},
        {"a level whose files are missing is passed over", {{self, "0::/a/b\n"},
          {v2 + "/a/memory.max", std::to_string(8 * mib)}, {v2 + "/a/memory.current", std::to_string(mib)}, {v2 + "/a/b/x", ""}},
         static_cast<size_t>(7 * mib)},
        {"a limit that cannot be read (a folder in its place) is none",
         {{self, "0::/box\n"}, {v2 + "/box/memory.max", "<dir>"}, {v2 + "/box/memory.current", std::to_string(mib)}}, SIZE_MAX},
        {"no /proc/self/cgroup: no limit known", {{v2 + "/box/memory.max", std::to_string(mib)}}, SIZE_MAX},
        {"no cgroup files at all", {{self, "0::/box\n"}}, SIZE_MAX},
    };
    // The tree lives for one pass of the loop, so its folder is removed before the next row's is
    // made.
    for (const auto &r : rows) {
        tree t(r.files);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // text tells which one failed.
        EXPECT_EQ(cgroupbudget(t.root.c_str()), r.room) << r.what;
    }
}

}  // namespace
