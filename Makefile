# Two entry points: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: run test soak bench package screenshots accessibility-check deps build-release build-test \
        build-bench clean

deps:
	@bash scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	./$(RELEASE_DIR)/app/lumetra

build-test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DLUMETRA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# The no-growth window test twenty times in a row, outside the suite so that it stays quick.
soak: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ./tests/app_tests --gtest_filter='NoGrowthRounds.*' --gtest_repeat=20

# A Debian package of the release build, in build/release.
package: build-release
	cd $(RELEASE_DIR) && cpack -G DEB

# The README's pictures of the main windows, into docs/screenshots, and the German windows and
# lesson windows, into docs/screenshots/de.
screenshots: build-release
	bash scripts/make-screenshots $(RELEASE_DIR)/screenshots/lumetra_screenshots docs/screenshots
	bash scripts/make-screenshots $(RELEASE_DIR)/screenshots/lumetra_screenshots docs/screenshots/de de
	bash scripts/make-lesson-screenshots $(RELEASE_DIR)/screenshots/lumetra_lesson_screenshots de

# A student and a teacher by keyboard with the screen reader Orca, on a virtual display.
accessibility-check: build-release
	bash scripts/accessibility-check $(RELEASE_DIR)/app/lumetra

# Every benchmark from a Release tree, printed as one table with the goals met.
build-bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLUMETRA_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

bench: build-bench
	@bash scripts/bench $(BENCH_DIR)

clean:
	rm -rf build
