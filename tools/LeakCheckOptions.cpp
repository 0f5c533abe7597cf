// GCC 12's address sanitizer guesses where a thread's dynamic TLS block starts: when the block lies 16 bytes
// past a page boundary it reads the 16 bytes before it as a TLS header of old C libraries. Our C library
// allocates the block with malloc, so those bytes are the sanitizer's own chunk header, and the range it
// records is nonsense. The GL driver's compiler keeps such a block for the main thread, and about one run in
// a hundred the leak checker's tracer then scans that range at exit and crashes ("Tracer caught signal 11").
// Without the guess the checker still finds the blocks, since the C library's table of them is on the heap.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
