# make run     : install what is missing, build, install Corvesta into the program
#                folder PROGRAM_DIR and start it from there
# make install : the same without starting it
# make test    : install what is missing, build with sanitizers and run every test;
#                then build core and storage with ThreadSanitizer and run their
#                suites that share work among threads
# make tsan    : build everything with ThreadSanitizer and run every suite that
#                shares work among threads (tests/ThreadSanitizer.cmake)
# make bench   : build and run the benchmarks, of the same build type `make run` installs
#                (scripts/run_benchmarks.sh: 0 every goal met, 1 one not, 2 something
#                not measured)
# make clean   : remove the build tree (never the program folder)
JOBS ?= $(shell nproc)
# The program folder: the executable and every register, setting and output.
# It lies outside the build tree, so `make clean` never touches the data.
PROGRAM_DIR ?= $(HOME)/Corvesta
# Looked up when a recipe runs, after the set-up has installed ccache.
CMAKE_LAUNCHER = $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The build users run (`make run`) and the benchmarks measure (`make bench`).
# Release (-O3, no debug information) measured no faster on the benchmarks.
BUILD_TYPE = RelWithDebInfo

.PHONY: setup run install build test tsan bench clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target corvesta

install: build
	@case "$$(realpath -m "$(PROGRAM_DIR)")/" in "$$(realpath -m build)/"*) \
	  echo "PROGRAM_DIR must lie outside the build tree: make clean would delete its data."; exit 1;; esac
	cmake --install build/release --prefix "$(PROGRAM_DIR)"

run: install
	cd "$(PROGRAM_DIR)" && ./corvesta

# The ThreadSanitizer build: a tree of its own, the suites of tests/ThreadSanitizer.cmake.
TSAN_CONFIGURE = cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=ON -DCORVESTA_TSAN=ON

test: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=ON -DCORVESTA_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(TSAN_CONFIGURE)
	cmake --build build/tsan -j $(JOBS) --target test_core test_storage
	cd build/tsan && ctest --output-on-failure -j $(JOBS) -R '^(core|storage)\.'

tsan: setup
	$(TSAN_CONFIGURE)
	cmake --build build/tsan -j $(JOBS) --target tsan_tests
	cd build/tsan && ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=OFF -DCORVESTA_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@# Every benchmark program, its exit code 0, 1 or 2 (make itself ends with
	@# its own status 2 on any failure; its message names the script's code).
	scripts/run_benchmarks.sh build/bench

clean:
	rm -rf build
