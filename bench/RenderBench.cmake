pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
ringroad_bench(bench_render SOURCES RenderBench.cpp
  LIBS ringroad_platform_render ringroad_platform_window PkgConfig::SDL2)
