# make run     : install what is missing, build, install Corvesta into the program
#                folder PROGRAM_DIR and start it from there
# make install : the same without starting it
# make test    : install what is missing, build with sanitizers and run every test,
#                then every suite that shares work among threads under
#                ThreadSanitizer (tests/ThreadSanitizer.cmake)
# make tsan    : only the ThreadSanitizer part of `make test`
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

.PHONY: setup run install build test tsan test-tree tsan-tree bench clean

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

# The two test trees: build/test with AddressSanitizer and UndefinedBehaviorSanitizer
# (every test), build/tsan with ThreadSanitizer (the suites of tests/ThreadSanitizer.cmake,
# built of only the test files they need).
TEST_CONFIGURE = cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=ON -DCORVESTA_SANITIZE=ON
TSAN_CONFIGURE = cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=ON -DCORVESTA_TSAN=ON
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

# The two trees build at once: in each, a library's code is compiled only once the
# library below it is linked, and the other tree's compilations fill the cores
# meanwhile. Then each tree's tests, with every core; the ThreadSanitizer suites
# run even when a test of the other tree failed, and either failing fails `make test`.
test: setup
	$(TEST_CONFIGURE)
	$(TSAN_CONFIGURE)
	@$(MAKE) --no-print-directory -j2 test-tree tsan-tree
	failed=0; $(CTEST) build/test || failed=1; $(CTEST) build/tsan || failed=1; exit $$failed

tsan: setup
	$(TSAN_CONFIGURE)
	@$(MAKE) --no-print-directory tsan-tree
	$(CTEST) build/tsan

# The builds of the two trees (configured by `make test` or `make tsan`); each
# progress line names its tree.
test-tree:
	NINJA_STATUS="[test %f/%t] " cmake --build build/test -j $(JOBS)

tsan-tree:
	NINJA_STATUS="[tsan %f/%t] " cmake --build build/tsan -j $(JOBS) --target tsan_tests

bench: setup
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_LAUNCHER) -DCORVESTA_TESTS=OFF -DCORVESTA_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@# Every benchmark program, its exit code 0, 1 or 2 (make itself ends with
	@# its own status 2 on any failure; its message names the script's code).
	scripts/run_benchmarks.sh build/bench

clean:
	rm -rf build
