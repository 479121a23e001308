ringroad_bench(bench_store SOURCES StoreBench.cpp LIBS ringroad_platform_prefs SQLite::SQLite3)
