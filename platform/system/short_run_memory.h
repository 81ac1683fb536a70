#pragma once
// Memory for a run that ends soon after its work (a render to a file, an installation): its few
// large blocks come from the heap rather than from mappings of their own, so that a block freed
// is reused by the next one instead of being unmapped and mapped afresh (each fresh page costs a
// fault), and nothing is handed back to the system before the process ends. The heap's blocks
// from then on, up to about 16 MiB of them, lie in memory advised to be backed by 2 MiB pages:
// one fault for the half megabyte or so a render touches, a few for the megabytes of an
// installation, instead of one for each 4 KiB page.

namespace platform {

// From now on, in this process.
void KeepLargeBlocksInHeap();

}  // namespace platform
