// Settings the thread-caching allocator reads at start-up (compiled only when it is linked).
// A script's tokens and nodes fill fresh memory at a great rate: backing the heap with huge
// pages where the system allows it spares most of the page faults (about a tenth of the time
// of a large script) for a few percent more peak memory. The threads that format the stretches
// of a long script share one arena, so that memory one of them freed serves the others.
extern "C" {
// NOLINTNEXTLINE: the allocator looks this symbol up by name.
const char* malloc_conf = "thp:always,metadata_thp:always,narenas:1";
}
