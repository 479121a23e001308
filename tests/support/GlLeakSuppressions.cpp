// SDL's D-Bus connection keeps its buffers for the life of the process; LeakSanitizer reads
// this list when the program links it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

// The forgiven leaks are known; listing them after every run would only bury the real output.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
