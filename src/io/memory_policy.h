#pragma once

namespace lumo {

// Sets up how the program takes memory. Called once at start, before anything large is made.
//
// Large buffers (a working file, its records, a simulator timetable, the picture, a bitmap) are
// made on every command; taken fresh from the system, every 4 KB page of them costs a page fault,
// which on a virtual machine can cost more than the work done in the page. So:
// - memory the program frees is kept for its own reuse instead of being handed back at once;
// - where Linux offers transparent huge pages, the heap is grown ahead of need over a large span
//   of address space (no memory is used until it is touched) that the kernel may back with 2 MB
//   pages, and every block, however large, comes from that heap. One fault then brings in 2 MB.
//   (A file read whole and the picture have mappings of their own: see LargeBuffer.)
// Where the system has no huge pages, only the first holds; elsewhere nothing is done.
void SetUpProgramMemory();

// Whether the heap is put on huge pages here: Linux with transparent huge pages "always" or on
// request ("madvise"), and without strict accounting of untouched memory.
bool HugePagesOffered();

}  // namespace lumo
