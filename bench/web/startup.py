"""Start-up benchmark of the web page in headless Chromium, by hand (see
startup.sh). Three pages, each opened from file:// in turn, in an order
drawn anew each round from BENCH_SEED, with BENCH_PAUSE seconds between
two loads: a bare page with one line of text; a direct
page with the same 11 elements, style and legend picture but no WebAssembly
(the legend's pixels written into the page, the controls left unconnected);
and the page itself. Each marks "window-painted" the same way once its fonts
are ready and its legend drawn, in the frame after. A second direct page
leaves the legend blank: the floor without drawing it at all. Writes, for
each page NAME, the milliseconds from navigation to that mark, one round a
line, to OUT_DIR/NAME.painted (startup.sh sums them up), and prints the
medians of each page's steps on the way.
    BENCH_SEED=N BENCH_PAUSE=S KESTRUNE_WEB_PAGE=PAGE KESTRUNE_LEGEND_PICTURE=PROGRAM startup.py RUNS OUT_DIR"""
import base64
import os
import random
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tests/ui/web"))
from browser import PAGE, Browser, core_legend  # noqa: E402

MARK = ("document.fonts.ready.then(() => requestAnimationFrame(() => setTimeout(() =>"
        " performance.mark('window-painted'), 0)));")


def bare_page():
    return ("<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Kestrune [~] Color Name Maker"
            "</title></head>\n<body><p>Kestrune [~] Color Name Maker</p><script>" + MARK + "</script></body></html>\n")


def direct_page(draw_legend=True):
    """The page with its script swapped for one that only draws the legend
    from pixels written into it (or leaves it blank), and its policy
    dropped."""
    with open(PAGE, encoding="utf-8") as f:
        page = f.read()
    width, height, rows = core_legend(1)
    rgba = bytearray()
    for row in rows:
        for r, g, b in row:
            rgba += bytes((r, g, b, 255))
    if not draw_legend:
        script = "document.getElementById('Text1').focus();" + MARK
    else:
        script = ("const c = document.getElementById('Image1'); c.width = %d; c.height = %d;"
              "const b = atob('%s'); const d = new Uint8ClampedArray(b.length);"
              "for (let i = 0; i < b.length; ++i) d[i] = b.charCodeAt(i);"
              "c.getContext('2d').putImageData(new ImageData(d, %d, %d), 0, 0);"
                  "document.getElementById('Text1').focus();" % (
                      width, height, base64.b64encode(bytes(rgba)).decode(), width, height)) + MARK
    page = re.sub(r"<meta http-equiv=\"Content-Security-Policy\"[^>]*>\n", "", page)
    return re.sub(r"<script>.*</script>", lambda _: "<script>" + script + "</script>", page, flags=re.S)


def main(runs, out_dir):
    pages = {"bare": os.path.join(out_dir, "bare.html"), "direct": os.path.join(out_dir, "direct.html"),
             "blank": os.path.join(out_dir, "blank.html"), "page": os.path.abspath(PAGE)}
    for name, text in (("bare", bare_page()), ("direct", direct_page()), ("blank", direct_page(False))):
        with open(pages[name], "w", encoding="utf-8") as f:
            f.write(text)
    b = Browser()
    times = {name: [] for name in pages}
    steps = {}
    names = list(pages)
    order = random.Random(int(os.environ.get("BENCH_SEED", "20261218")))
    pause = float(os.environ.get("BENCH_PAUSE", "0.3"))
    try:
        for round_ in range(-1, runs):  # a warm-up round first, not counted
            round_names = list(names)
            if round_ >= 0:
                order.shuffle(round_names)
            for name in round_names:
                time.sleep(pause)
                b.driver.get("file://" + pages[name])
                b.wait_for("return performance.getEntriesByName('window-painted').length > 0")
                marks = b.js("""const n = performance.getEntriesByType('navigation')[0];
                    const at = {responseEnd: n.responseEnd, domInteractive: n.domInteractive,
                                domContentLoaded: n.domContentLoadedEventEnd};
                    for (const m of performance.getEntriesByType('mark')) at[m.name] = m.startTime;
                    for (const p of performance.getEntriesByType('paint')) at[p.name] = p.startTime;
                    return at;""")
                if round_ < 0:
                    continue
                times[name].append(marks["window-painted"])
                for step, t in marks.items():
                    steps.setdefault(name, {}).setdefault(step, []).append(t)
    finally:
        b.close()
    for name in names:
        with open(os.path.join(out_dir, name + ".painted"), "w", encoding="utf-8") as f:
            f.writelines("%.2f\n" % t for t in times[name])
    labels = {"bare": "bare page, one line of text", "direct": "direct page, 11 elements, no WebAssembly",
              "blank": "direct page, its legend left blank", "page": "the page"}
    print("Chromium %s, %d cores, page %d bytes" % (
        b.driver.capabilities.get("browserVersion", "?"), os.cpu_count(), os.path.getsize(PAGE)))
    for name in names:
        print("\n%s: steps, ms from navigation (median)" % labels[name])
        for step, values in sorted(steps[name].items(), key=lambda item: statistics.median(item[1])):
            print("  %-46s %.1f" % (step, statistics.median(values)))


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
