#ifndef PWXBENCH_MEMORY_H
#define PWXBENCH_MEMORY_H

namespace pwxbench {

/// The memory case of the control named @a name (a face's name): one control shown and painted
/// to warm the toolkit up, then 100 more at the demo's size and with its settings on the same
/// shown frame, all painted; prints one line
///   memory|NAME|W|H|KB PER CONTROL|KB OF LENT BITMAPS|PAINTS
/// with the growth of the resident set per control. RSS is per process: run one case a process.
/// Returns the process's exit status.
int RunMemory(const char* name);

}  // namespace pwxbench

#endif  // PWXBENCH_MEMORY_H
