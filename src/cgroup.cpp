// The memory a process's cgroup leaves it, read from the cgroup files of either hierarchy (v1's memory controller, v2's unified one).
#include "cgroup.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sysio.h"

#ifdef __linux__
namespace {

// The files one hierarchy keeps its counters in, and the memory.stat keys
// of the page cache it can reclaim before it kills: file pages on its
// lists, less those mapped, such as a program's own code.
struct hierarchy {
    const char *base;  // where it is mounted, below the root
    const char *limit, *usage;
    const char *inactive, *active, *mapped;
};
const hierarchy v1 = {"/sys/fs/cgroup/memory", "memory.limit_in_bytes", "memory.usage_in_bytes",
                      "total_inactive_file", "total_active_file", "total_mapped_file"};
const hierarchy v2 = {"/sys/fs/cgroup", "memory.max", "memory.current", "inactive_file", "active_file", "file_mapped"};
const hierarchy v2hybrid = {"/sys/fs/cgroup/unified", "memory.max", "memory.current", "inactive_file", "active_file",
                            "file_mapped"};

// Limits from here on are no limits: v1 writes "none" as about 2^63.
const unsigned long long unlimited = 1ULL << 60;

// A path of parts joined end to end into buf; false where it does not fit.
bool joined(char *buf, size_t size, const char *a, const char *b, const char *c = "") {
    const int n = std::snprintf(buf, size, "%s%s%s", a, b, c);
    return n >= 0 && static_cast<size_t>(n) < size;
}

// A small file's whole text into buf, ended by a NUL; false where it
// cannot be read or does not fit.
bool readsmall(const char *path, char *buf, size_t size) {
    const int fd = sysio::openread(path);
    if (fd < 0) return false;
    size_t used = 0;
    long got = 0;
    while (used + 1 < size && (got = sysio::readsome(fd, buf + used, size - 1 - used)) > 0) used += static_cast<size_t>(got);
    sysio::closefd(fd);
    if (got < 0 || used + 1 >= size) return false;
    buf[used] = '\0';
    return true;
}

// The number a file of one number holds; false where there is none. "max",
// v2's word for no limit, reads as unlimited.
bool readvalue(const char *dir, const char *name, unsigned long long &v) {
    char path[4096], text[64];
    if (!joined(path, sizeof path, dir, "/", name) || !readsmall(path, text, sizeof text)) return false;
    if (std::strncmp(text, "max", 3) == 0) {
        v = unlimited;
        return true;
    }
    char *end;
    v = std::strtoull(text, &end, 10);
    return end != text;
}

// The value of key in memory.stat's text ("key value" lines); 0 where absent.
unsigned long long statvalue(const char *stat, const char *key) {
    const size_t len = std::strlen(key);
    for (const char *s = stat; s != nullptr && *s != '\0';) {
        if (std::strncmp(s, key, len) == 0 && s[len] == ' ') return std::strtoull(s + len + 1, nullptr, 10);
        s = std::strchr(s, '\n');
        if (s != nullptr) ++s;
    }
    return 0;
}

// The room the cgroup at dir leaves: its limit less what it holds that
// cannot be reclaimed. SIZE_MAX where it sets no limit or cannot be read.
size_t roomat(const hierarchy &h, const char *dir) {
    unsigned long long limit, usage;
    if (!readvalue(dir, h.limit, limit) || limit >= unlimited || !readvalue(dir, h.usage, usage)) return SIZE_MAX;
    char path[4096], stat[8192];
    unsigned long long reclaimable = 0;
    if (joined(path, sizeof path, dir, "/memory.stat") && readsmall(path, stat, sizeof stat)) {
        const unsigned long long file = statvalue(stat, h.inactive) + statvalue(stat, h.active), mapped = statvalue(stat, h.mapped);
        reclaimable = file > mapped ? file - mapped : 0;
    }
    const unsigned long long held = usage > reclaimable ? usage - reclaimable : 0;
    const unsigned long long room = limit > held ? limit - held : 0;
    return room < SIZE_MAX ? static_cast<size_t>(room) : SIZE_MAX;
}

// The least room of the cgroup at path and its ancestors up to the
// hierarchy's root. A level that cannot be read is passed over: in a
// container the path may be one the container's mount does not show.
size_t roomfrom(const char *root, const hierarchy &h, const char *path) {
    char dir[4096];
    if (!joined(dir, sizeof dir, root, h.base)) return SIZE_MAX;
    const size_t baselen = std::strlen(dir);
    if (!joined(dir + baselen, sizeof dir - baselen, path, "")) return SIZE_MAX;
    size_t least = SIZE_MAX;
    for (size_t len = std::strlen(dir);;) {
        while (len > baselen && dir[len - 1] == '/') dir[--len] = '\0';
        const size_t room = roomat(h, dir);
        if (room < least) least = room;
        if (len <= baselen) break;
        while (len > baselen && dir[len - 1] != '/') --len;
        dir[len] = '\0';
    }
    return least;
}

// Whether a line's controllers, "a,b,c", name memory.
bool namesmemory(const char *controllers) {
    for (const char *c = controllers; (c = std::strstr(c, "memory")) != nullptr; c += 6)
        if ((c == controllers || c[-1] == ',') && (c[6] == '\0' || c[6] == ',')) return true;
    return false;
}

}  // namespace

size_t cgroupbudget(const char *root) {
    // Lines "id:controllers:path": v1's memory controller names itself,
    // v2's unified hierarchy is id 0 with no controllers listed.
    char path[4096], text[4096];
    if (!joined(path, sizeof path, root, "/proc/self/cgroup") || !readsmall(path, text, sizeof text)) return SIZE_MAX;
    size_t least = SIZE_MAX;
    for (char *line = text; line != nullptr && *line != '\0';) {
        char *next = std::strchr(line, '\n');
        if (next != nullptr) *next++ = '\0';
        char *colon = std::strchr(line, ':'), *second = colon != nullptr ? std::strchr(colon + 1, ':') : nullptr;
        if (second != nullptr) {
            *second = '\0';
            const char *controllers = colon + 1, *at = second + 1;
            size_t room = SIZE_MAX;
            if (namesmemory(controllers)) {
                room = roomfrom(root, v1, at);
            } else if (*controllers == '\0' && std::strncmp(line, "0:", 2) == 0) {
                room = roomfrom(root, v2, at);
                const size_t hybrid = roomfrom(root, v2hybrid, at);
                if (hybrid < room) room = hybrid;
            }
            if (room < least) least = room;
        }
        line = next;
    }
    return least;
}
#else
size_t cgroupbudget(const char *) { return SIZE_MAX; }
#endif
