pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
ringroad_bench(bench_level_render SOURCES LevelRenderBench.cpp
  LIBS ringroad_scenes ringroad_samples ringroad_level ringroad_platform_prefs ringroad_platform_vehicle
       ringroad_platform_render ringroad_platform_uidraw ringroad_platform_window PkgConfig::SDL2)
