// Settings for the sanitizer build of every program that links the pilot.

/// Clang 14 guesses the size of a loaded library's thread-local block from the bytes before it. When the graphics
/// driver's block happens to start 16 bytes into a page the guess is wild, and the leak check crashes as it scans it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
