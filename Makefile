# make play  — set up what is missing, build, open the game in a window
# make test  — set up what is missing, build, run every test
# make bench — set up what is missing, build, run every benchmark (JSON in build/bench-results.json)
# make fuzz  — set up what is missing, build the libFuzzer targets (build-fuzz/), run each
#              FUZZ_SECONDS (default 60)
# make gallery — set up what is missing, build, draw every stunt level into build/gallery (index.html)
# make install — set up what is missing, build, install under PREFIX (default /usr/local)
# make package — set up what is missing, build, make the Debian package build/quillhaven_VERSION_ARCH.deb
# make dist    — write the source tarball build/quillhaven-VERSION.tar.gz of the last commit
BUILD_DIR ?= build
JOBS := $(shell nproc)
PREFIX ?= /usr/local
VERSION := $(shell sed -n 's/^project.quillhaven VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

.PHONY: setup play test bench fuzz gallery install package dist clean

setup:
	@BUILD_DIR=$(BUILD_DIR) scripts/setup.sh

# play opens on the splash and the menus; PLAY_ARGS passes options (e.g. "--scene GamePlay --level 3").
PLAY_ARGS ?=

play: setup
	$(BUILD_DIR)/quillhaven $(PLAY_ARGS)

test: setup
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

bench: setup
	scripts/bench.sh $(BUILD_DIR)

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: setup
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The level checker drives every stunt level and draws it; without a display it draws on a virtual one.
gallery: setup
	scripts/gallery.sh $(BUILD_DIR)

install: setup
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: setup
	cd $(BUILD_DIR) && cpack --config CPackConfig.cmake

# git archive writes the commit into cmake/commit.txt, so a build of the tarball still knows it.
dist:
	@mkdir -p $(BUILD_DIR)
	git archive --format=tar.gz --prefix=quillhaven-$(VERSION)/ -o $(BUILD_DIR)/quillhaven-$(VERSION).tar.gz HEAD
	@echo "dist: $(BUILD_DIR)/quillhaven-$(VERSION).tar.gz (commit $$(git rev-parse --short=12 HEAD))"

clean:
	rm -rf $(BUILD_DIR)
