# One-word entry points: `make play` builds and starts the game, `make test` builds and passes the tests.
JOBS ?= $(shell nproc)

.PHONY: play test setup release debug bench clean

setup:
	scripts/setup

release: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

debug: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Only the game itself, so playing never waits for the benchmarks to compile.
play: setup
	cmake --preset release
	cmake --build --preset play -j $(JOBS)
	scripts/play

test: debug
	ctest --preset debug -j $(JOBS)

bench: setup
	cmake --preset release
	cmake --build --preset bench -j $(JOBS)
	scripts/bench

clean:
	rm -rf build
