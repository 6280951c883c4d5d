# make run   : install what is missing, build and start Corvesta
# make test  : install what is missing, build with sanitizers and run every test
# make bench : build and run the benchmarks
JOBS ?= $(shell nproc)
# Looked up when a recipe runs, after the set-up has installed ccache.
CMAKE_LAUNCHER = $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: setup run build test bench clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target corvesta

run: build
	build/release/corvesta

test: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=ON -DCORVESTA_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=OFF -DCORVESTA_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@# Only the benchmark programs: the build also leaves bench_*_autogen folders there.
	@for b in build/bench/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; "$$b" || exit 1; \
	done

clean:
	rm -rf build
