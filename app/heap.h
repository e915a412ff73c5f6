#pragma once

namespace vimmari {

// Tunes the C library's allocator for the game, once, first thing in main.
//
// The start of the game touches several megabytes of fresh memory (a window-sized backing store
// and a decoded picture are 3 MB each), and the first touch of every 4 KiB page is a page fault:
// tens of microseconds each on a virtual machine, which made page faults the largest single cost
// of the start. So large blocks come from the heap rather than from mappings of their own, the
// heap grows in large steps that are advised for transparent huge pages (one fault for 2 MiB),
// and memory freed by a hidden screen's scaled picture is kept for the next one instead of being
// returned and faulted in again. The game's few threads share one arena.
void prepareHeap();

// Gives the pages of freed memory back to the system, keeping a few megabytes at the heap's top
// for the next screen's pictures. Called when a full screen has been hidden: the game's memory
// then follows what the screen in front holds, not the most any screen ever held.
void releaseFreeMemory();

}  // namespace vimmari
