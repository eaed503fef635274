#ifndef PWXBENCH_PAGE_H
#define PWXBENCH_PAGE_H

namespace pwxbench {

/// The page case (100 dials and 100 bars, one update a frame) for an instruction count: after
/// 10 frames of warm-up, runs @a frames frames with callgrind's collection on, as the peer
/// page's --callgrind mode does, and prints the paints per frame. Returns the exit status.
int RunPageUnderCallgrind(int frames);

}  // namespace pwxbench

#endif  // PWXBENCH_PAGE_H
