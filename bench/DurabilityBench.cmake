ringroad_bench(bench_durability SOURCES DurabilityBench.cpp
  LIBS ringroad_scenes ringroad_samples ringroad_level ringroad_platform_prefs SQLite::SQLite3)
