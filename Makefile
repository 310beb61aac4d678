# Two entry points: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test package screenshots deps build-release build-test clean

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

# A Debian package of the release build, in build/release.
package: build-release
	cd $(RELEASE_DIR) && cpack -G DEB

# The README's pictures of the main windows, into docs/screenshots.
screenshots: build-release
	bash scripts/make-screenshots $(RELEASE_DIR)/screenshots/lumetra_screenshots docs/screenshots

clean:
	rm -rf build
