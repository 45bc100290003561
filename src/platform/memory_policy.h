#pragma once

namespace lumo {

// Keeps memory the program frees for its own reuse instead of handing it back to the system at
// once. Large buffers (a simulator timetable, a working file, their lines) are made and freed on
// every command; taken fresh from the system each time, every page of them costs a page fault,
// which on a virtual machine can cost more than the work done in the page. Called once at start.
void KeepFreedMemoryForReuse();

}  // namespace lumo
