# make run    install what is missing, build, open the window
# make test   install what is missing, build, run the whole test suite (also under ASan+UBSan)
# make bench  build and run the benchmarks
# make measure  the window's figures under a private X server
# make fuzz   a long fuzzing run of the expression evaluator
# make test-window  the real window under Xvfb; make soak  10,000 rounds headless
# make storm  a storm of keys through every screen for STORM_SECONDS (600)
# make web    the browser program (build-web/site), copied to the ready-made page web/
# make test-kept-web  web/ against a fresh build; make web-serve  serves the page on 127.0.0.1
# make dist   tenarika-web.zip of the ready-made page
# make measure-web  the page's figures against a bare page in three browsers

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-fast test-sanitize golden test-window test-window-sanitize test-web test-kept-web web web-build web-serve dist soak storm bench measure measure-web fuzz fuzz-short screenshot format clean

deps:
	@scripts/install-deps.sh build

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTENARIKA_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/tenarika

test: test-fast test-sanitize

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTENARIKA_SANITIZE=ON -DTENARIKA_SDL=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# Rewrites the golden files of the screens (tests/golden/screens) from the
# program as it is, for a deliberate change to be reviewed as their diff.
golden: build
	TENARIKA_REWRITE_GOLDEN=1 ./$(BUILD)/tests/golden/golden_tests
	@git status --short tests/golden

# The real window under a private X server: the whole road compared with the
# headless picture, then resizing, full screen, minimising and closing.
test-window: build
	@scripts/install-deps.sh e2e
	tests/e2e/window_check.sh $(BUILD)
	tests/e2e/window_robustness.sh $(BUILD)

# The same with the window program built with ASan and UBSan.
test-window-sanitize: deps
	@scripts/install-deps.sh e2e
	cmake -S . -B $(SANITIZE_BUILD)-window -DCMAKE_BUILD_TYPE=Debug -DTENARIKA_SANITIZE=ON -DTENARIKA_TESTS=OFF
	cmake --build $(SANITIZE_BUILD)-window -j $(JOBS) --target tenarika tenarika_replay
	tests/e2e/window_check.sh $(SANITIZE_BUILD)-window
	tests/e2e/window_robustness.sh $(SANITIZE_BUILD)-window

WEB_PORT ?= 8080
# The ready-made page, kept in the repository for teachers to copy.
KEPT_SITE = web

# The browser program: build-web/site, a folder of static files for any web
# server, and the ready-made page web/ rewritten as its copy.
web: web-build
	rm -rf $(KEPT_SITE)
	cp -R build-web/site $(KEPT_SITE)

web-build:
	@scripts/install-deps.sh build web
	JOBS=$(JOBS) scripts/build-web.sh

# The ready-made page against a fresh build, byte for byte: fails when web/
# was not rewritten (make web) and committed after a change of the program.
test-kept-web: web-build
	scripts/compare-kept-site.sh build-web/site $(KEPT_SITE)

# The browser program on http://127.0.0.1:$(WEB_PORT)/ (a small Node.js server).
web-serve: web
	node scripts/serve-web.mjs build-web/site $(WEB_PORT)

# tenarika-web.zip: the ready-made page, its files stamped with the time of
# its last commit: the same zip whenever the page is.
dist:
	@scripts/install-deps.sh dist
	node scripts/make-zip.mjs tenarika-web.zip $(KEPT_SITE) tenarika-web \
	  $$(git log -1 --format=%ct -- $(KEPT_SITE) 2>/dev/null || echo 0)

# The browser program in Chromium, Firefox ESR and WebKit, compared with the
# headless side.
test-web: web
	@scripts/install-deps.sh web-test
	tests/web/run.sh

# The page's figures against a bare page, interleaved in one run: key to
# frame, load to the first title frame, idle CPU after a key, in Chromium
# (also with its CPU slowed 4 and 6 times, and on slow 3G), Firefox ESR and
# WebKit. MEASURE_WEB_OPTIONS="--compare DIR" measures another build of the
# site beside them, "--rounds N" sets the rounds (5).
MEASURE_WEB_OPTIONS ?=
measure-web: web
	tests/web/measure.sh -- $(MEASURE_WEB_OPTIONS)

# 10,000 rounds of a whole exercise on the headless side.
soak: build
	./$(BUILD)/tests/robustness/tenarika_soak --resident-memory 10000

# A storm of every key through every screen, a teacher's lessons among
# them, for STORM_SECONDS (600).
STORM_SECONDS ?= 600
storm: build
	./$(BUILD)/tests/robustness/tenarika_storm $(STORM_SECONDS)

bench: build
	scripts/bench.sh $(BUILD)

# The window's figures, under a private X server: idle CPU and memory of the
# waiting window, start to first frame, key to frame, a storm of queued keys.
measure: build
	@scripts/install-deps.sh e2e
	scripts/measure-window.sh $(BUILD) 10
	scripts/with-xvfb.sh $(BUILD)/bench/window_latency 2000 10000

fuzz: deps
	scripts/fuzz.sh 1800

fuzz-short: deps
	scripts/fuzz.sh 30

# The README's screenshots, made by the program's own headless side.
screenshot: build
	scripts/screenshots.sh $(BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(SANITIZE_BUILD)-window build-fuzz build-web build-webtest
