ringroad_bench(bench_ads SOURCES AdsBench.cpp
  LIBS ringroad_scenes ringroad_ads ringroad_level ringroad_platform_prefs)
