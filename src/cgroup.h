// The memory a process's cgroup leaves it: under a memory cgroup a table that does not fit is no refused call but a kill, so its room is read before any table is made.
#pragma once

#include <cstddef>

// The bytes this process may still take before its memory cgroup's limit,
// or one of its ancestors', is reached: the least over them of the limit
// less what is in use there and cannot be reclaimed (page cache of files
// that are not mapped can). SIZE_MAX where no limit is set, or where the
// cgroup files cannot be read, as in a sandbox that hides them. The files
// are read below root: "" for the system's own, /proc and /sys/fs/cgroup.
size_t cgroupbudget(const char *root = "");
